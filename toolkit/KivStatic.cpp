/*
 * Shows one picture from a list and one text from a list over its background, each chosen by an
 * index that may lie outside its list. itemAt turns an out-of-range index into no item, so nothing
 * is drawn and the accessible name and value fall back to empty. The texts are kept as Text and
 * put into words only when shown, so a language change shows up at the next draw.
 */
#include "toolkit/KivStatic.h"

namespace velt {
namespace {

// Text is drawn from 5 in from the left edge.
constexpr Point kTextOrigin = {5, 0};

template <typename T>
const T* itemAt(const std::vector<T>& list, int32_t index) {
  // Both a negative index and one past the end give no item.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(index)];
}

}  // namespace

int32_t KivStatic::clampToLast(int32_t index, size_t count) {
  // Only the upper end is limited: with 3 entries, index 7 becomes 2. With an empty list the last
  // index is -1, so any index becomes -1.
  const auto last = static_cast<int32_t>(count) - 1;
  return index > last ? last : index;
}

void KivStatic::addImage(const Image& image) {
  m_imageList.push_back(image);
}

void KivStatic::addText(const Text& text) {
  m_textList.push_back(text);
}

void KivStatic::setImageItem(int32_t index) {
  m_nImageItem = clampToLast(index, m_imageList.size());
  setNeedsDisplay();
}

void KivStatic::setTextItem(int32_t index) {
  m_nTextItem = clampToLast(index, m_textList.size());
  setNeedsDisplay();
  if (host()) host()->accessibilityChanged();
}

void KivStatic::setCurText(const Text& text) {
  if (m_textList.empty()) {
    m_textList.push_back(text);
  } else {
    m_textList.front() = text;
  }
  // The index is reset, so the replaced first entry is the one shown.
  m_nTextItem = 0;
  setNeedsDisplay();
  if (host()) host()->accessibilityChanged();
}

std::optional<std::string> KivStatic::getCurText() const {
  if (const Text* text = itemAt(m_textList, m_nTextItem)) return text->shown();
  return std::nullopt;
}

Image KivStatic::currentImage() const {
  const Image* image = itemAt(m_imageList, m_nImageItem);
  return image ? *image : Image();
}

void KivStatic::drawRect(GraphicsContext& gc, const Rect& dirtyRect) {
  KivImageView::drawRect(gc, dirtyRect);
  // The picture is stretched over the whole bounds.
  if (Image picture = currentImage()) gc.drawImage(picture, bounds(), CompositeMode::SourceIn);
  if (std::optional<std::string> text = getCurText())
    gc.drawText(*text, kTextOrigin, m_font, m_textColor);
}

AccessibleRole KivStatic::accessibleRole() const {
  // With no texts at all, the label is read as a picture.
  return m_textList.empty() ? AccessibleRole::Graphic : AccessibleRole::StaticText;
}

std::string KivStatic::accessibleName() const {
  // A name set for accessibility takes the place of the shown text.
  if (!m_strAccessibleName.empty()) return m_strAccessibleName.shown();
  return getCurText().value_or(std::string());
}

std::string KivStatic::accessibleValue() const {
  return getCurText().value_or(std::string());
}

}  // namespace velt
