/*
 * Keeps one Sheet per distinct sheet name, registered from the table at construction or on demand
 * by namedImage, and makes each sheet's pixels lazily for each device pixel ratio. getImage maps
 * an ID to its table family. It then returns either the whole sheet or an image whose pixels for
 * each ratio come from Sheet::piece. piece draws a few pieces alone before drawing the full sheet
 * and cutting from it. A drawn sheet drops its cached pixels when the wording generation changes,
 * but a loaded file keeps them.
 */
#include "toolkit/ImageManager.h"

#include "base/log.h"
#include "base/wording.h"
#include "toolkit/drawn_sheets.h"

namespace velt {

// Empty names are skipped, and a name used by several families shares one Sheet through addSheet.
ImageManager::ImageManager(std::span<const ImageFamily> table, std::string folder)
    : table_(table), folder_(std::move(folder)) {
  for (const ImageFamily& family : table_) {
    if (!family.whole.empty()) addSheet(family.whole);
    for (std::string_view name : family.states)
      if (!name.empty()) addSheet(name);
  }
}

// sheets_ compares with std::less<>, so the string_view is looked up without building a string; a
// string is built only on insertion.
std::shared_ptr<ImageManager::Sheet> ImageManager::addSheet(std::string_view name) {
  auto it = sheets_.find(name);
  if (it == sheets_.end())
    it = sheets_.emplace(name, std::make_shared<Sheet>(std::string(name), folder_)).first;
  return it->second;
}

void ImageManager::Sheet::followWording() {
  // Only drawn sheets are cleared; a sheet loaded from the folder keeps its pixels across wording
  // changes.
  if (wordingGeneration == velt::wordingGeneration() || !folder.empty()) return;
  byRatio.clear();
  piecesDrawnAlone.clear();
  wordingGeneration = velt::wordingGeneration();
}

const Image& ImageManager::Sheet::at(double ratio) {
  // A file has one set of pixels, whatever the ratio.
  if (!folder.empty()) ratio = 1;
  followWording();
  auto it = byRatio.find(ratio);
  // The result is cached whatever it is, a null image from a failed load included, so made() turns
  // true and the load is not retried.
  if (it == byRatio.end())
    it =
        byRatio.emplace(ratio, folder.empty() ? drawSheet(name, ratio) : Image::load(folder + name))
            .first;
  return it->second;
}

// Past this many pieces of a sheet at one ratio, drawing the sheet once costs less.
constexpr int kPiecesDrawnAlone = 6;

Image ImageManager::Sheet::piece(double ratio, const Rect& rect) {
  followWording();
  // A piece is drawn alone only for a drawn sheet not yet made whole at this ratio, and only while
  // fewer than 6 have been drawn at that ratio; operator[] starts the count at 0.
  if (folder.empty() && !byRatio.count(ratio) && piecesDrawnAlone[ratio] < kPiecesDrawnAlone)
    if (Image alone = drawSheetPiece(name, rect, ratio)) {
      ++piecesDrawnAlone[ratio];
      // When drawSheetPiece yields a null image, the count stays and the piece is cut from the
      // whole sheet instead.
      return alone;
    }
  const Image& whole = at(ratio);
  // A missing sheet still gives the control a picture of its size, an empty one.
  return whole.isNull() ? Image::blank(rect.size()) : getImageFromRect(whole, rect);
}

Image ImageManager::Sheet::whole(const std::shared_ptr<Sheet>& sheet) {
  // A file sheet has pixels only at ratio 1.
  if (!sheet->folder.empty()) return sheet->at(1);
  // The lambda holds the shared_ptr, so the Sheet outlives the manager for as long as this image
  // does.
  return Image::atEachRatio(drawnSheetSize(sheet->name),
                            [sheet](double ratio) { return sheet->at(ratio); });
}

void ImageManager::initImages(double ratio) {
  for (const auto& entry : sheets_) entry.second->at(ratio);
}

bool ImageManager::sheetLoaded(std::string_view name) const {
  std::shared_ptr<Sheet> found = sheet(name);
  return found && found->made();
}

size_t ImageManager::sheetsLoaded() const {
  size_t loaded = 0;
  for (const auto& entry : sheets_)
    if (entry.second->made()) ++loaded;
  return loaded;
}

const ImageFamily* ImageManager::familyOf(int32_t id) const {
  for (const ImageFamily& family : table_)
    if (id >= family.firstId && id <= family.lastId) return &family;
  return nullptr;
}

std::shared_ptr<ImageManager::Sheet> ImageManager::sheet(std::string_view name) const {
  auto it = sheets_.find(name);
  return it == sheets_.end() ? nullptr : it->second;
}

Image ImageManager::getImage(int32_t state, int32_t id, const Rect& rect) {
  const ImageFamily* family = familyOf(id);
  // A whole-sheet family ignores both the state and the rectangle.
  if (family && !family->whole.empty()) return Sheet::whole(sheet(family->whole));
  // This check keeps state inside the four-entry states array.
  if (!family || state < 0 || state > 3 || family->states[state].empty()) {
    logf("getNSImage is nil %d", id);
    return {};
  }
  // The lambda captures the Sheet and the rectangle, so each ratio's piece is made only when that
  // ratio is asked for.
  return Image::atEachRatio(rect.size(), [source = sheet(family->states[state]), rect](
                                             double ratio) { return source->piece(ratio, rect); });
}

Image ImageManager::namedImage(std::string_view fileName) {
  return Sheet::whole(addSheet(fileName));
}

Image ImageManager::getImageFromRect(const Image& sheet, const Rect& rect) {
  return sheet.cut(rect);
}

}  // namespace velt
