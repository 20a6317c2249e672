#pragma once

#include "toolkit/image_access.h"
#include "toolkit/layout/slider_scroll_layout.h"

namespace velt {

// A list's scroll bar pictures (track, thumb, the two arrows, normal and hovered), from
// the shared scroll sheets.
template <typename List>
void setScrollPictures(List& list) {
  list.setScrollImage(
      GetImage(0, kScrollTrackId, {}), GetImage(0, kScrollThumbId, kScrollThumbPiece),
      GetImage(1, kScrollThumbId, kScrollThumbPiece), GetImage(0, kScrollLastId, kScrollLastPiece),
      GetImage(1, kScrollLastId, kScrollLastPiece), GetImage(0, kScrollNextId, kScrollNextPiece),
      GetImage(1, kScrollNextId, kScrollNextPiece));
}

}  // namespace velt
