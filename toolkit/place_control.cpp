/*
 * Turns a ControlLayout into a placed control: statePictures cuts the state images at the layout's
 * picture rectangle, and placeControl sets the control's ID, frame and accessible name, then adds
 * it to a superview.
 */
#include "toolkit/place_control.h"

namespace velt {

StatePictures statePictures(PictureSource pictures, const ControlLayout& layout,
                            DisabledPicture disabled) {
  const Rect rect = layout.pictureRect();
  StatePictures p{pictures(0, layout.id, rect), pictures(1, layout.id, rect),
                  pictures(2, layout.id, rect), Image()};
  // kNone leaves the empty Image() in place. kNormal reuses the normal picture, so no state-3
  // picture is requested.
  switch (disabled) {
    case DisabledPicture::kOwn:
      p.disable = pictures(3, layout.id, rect);
      break;
    case DisabledPicture::kNone:
      break;
    case DisabledPicture::kNormal:
      p.disable = p.normal;
      break;
  }
  return p;
}

void placeControl(KivImageView& parent, KivImageView& control, const ControlLayout& layout) {
  placeControl(parent, control, layout, parent);
}

void placeControl(KivImageView& parent, KivImageView& control, const ControlLayout& layout,
                  KivImageView& superview) {
  control.initView(&parent, layout.id, layout.frame);
  control.setAccessibleName(Text::wording(layout.wording));
  superview.addSubview(&control);
}

}  // namespace velt
