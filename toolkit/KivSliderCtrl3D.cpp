/*
 * Three thumbs share one range and one track, and each has its own current and last value, chosen
 * by thumb number 1 to 3 through private accessors. On a press, hittest stores the thumb under the
 * pointer in m_nHittest. calculateCurValue then moves only that thumb until mouseUp clears it.
 * Keys move the thumb of the focused key stop (keyStop() + 1). Every change goes through report,
 * which announces it to accessibility and sends sliderThumbMessage to the parent. Drawing lays the
 * background first, then thumbs 1 to 3, then their labels.
 */
#include "toolkit/KivSliderCtrl3D.h"

#include <algorithm>
#include <optional>

#include "toolkit/layout/slider_scroll_layout.h"
#include "toolkit/slider_math.h"

namespace velt {

namespace {

// Each label is 20 wider than its thumb picture.
constexpr int32_t kLabelExtraWidth = 20;
// Indexed by thumb number. Entry 0 is never read, because labelRect returns early for thumb 0.
constexpr std::array<int32_t, 4> kLabelShift = {0, -5, -2, 2};  // by thumb number
constexpr Color kLabelColor = Color::gray(0.8);

// Callers that take any number use this check to return an empty rect or do nothing.
bool validThumb(int32_t thumb) {
  return thumb >= 1 && thumb <= 3;
}

}  // namespace

// Thumb 2 with value 300 gives 2 * 65536 + 300 = 131372. A negative value borrows from the high
// half: thumb 2 with -1 gives 131071.
int32_t sliderThumbMessage(int32_t thumb, int32_t value) {
  // Unsigned arithmetic: a value beyond 16 bits wraps instead of overflowing.
  return static_cast<int32_t>(static_cast<uint32_t>(thumb) * 65536u + static_cast<uint32_t>(value));
}

// The track becomes the background, which KivImageView::drawRect paints first.
void KivSliderCtrl3D::setImages(const Image& track, const Image& slider1, const Image& slider2,
                                const Image& slider3) {
  m_pSlider1Normal = slider1;
  m_pSlider2Normal = slider2;
  m_pSlider3Normal = slider3;
  setBkImage(track);
}

// Values already set are not clamped again to the new range.
void KivSliderCtrl3D::setMinMaxValue(int32_t min, int32_t max, int32_t step) {
  m_nMinValue = min;
  m_nMaxValue = max;
  m_nDisValue = step;
  accessibilityChanged();
}

// Any number other than 1 or 2 selects thumb 3's picture. The two curValue overloads and lastValue
// below map numbers the same way.
const Image& KivSliderCtrl3D::thumbImage(int32_t thumb) const {
  return thumb == 1 ? m_pSlider1Normal : thumb == 2 ? m_pSlider2Normal : m_pSlider3Normal;
}

int32_t& KivSliderCtrl3D::curValue(int32_t thumb) {
  return thumb == 1 ? m_nCurValue1 : thumb == 2 ? m_nCurValue2 : m_nCurValue3;
}

int32_t KivSliderCtrl3D::curValue(int32_t thumb) const {
  return thumb == 1 ? m_nCurValue1 : thumb == 2 ? m_nCurValue2 : m_nCurValue3;
}

int32_t& KivSliderCtrl3D::lastValue(int32_t thumb) {
  return thumb == 1 ? m_nLastValue1 : thumb == 2 ? m_nLastValue2 : m_nLastValue3;
}

// The accessibility change comes before sendMsg, because after sendMsg the slider may no longer
// exist. The result of sendMsg is passed back.
bool KivSliderCtrl3D::report(int32_t thumb, int32_t value) {
  if (host()) host()->accessibilityChanged();
  return sendMsg(m_nID, sliderThumbMessage(thumb, value));
}

// With a range of 0 to 100, a value of 150 is stored as 100. It is then compared with the last
// value, so setting the same value again does nothing.
void KivSliderCtrl3D::setCurValue(int32_t thumb, int32_t value, bool post) {
  value = static_cast<int32_t>(clampValue(value, m_nMinValue, m_nMaxValue));
  if (value == lastValue(thumb)) return;
  curValue(thumb) = lastValue(thumb) = value;
  setNeedsDisplay();
  // Without posting, accessibility still hears of the change, but the parent gets no message.
  if (post)
    report(thumb, value);
  else if (host())
    host()->accessibilityChanged();
}

bool KivSliderCtrl3D::calculateCurValue(const Point& point) {
  // A press that missed every thumb leaves m_nHittest at 0, so a drag over the bare track changes
  // nothing.
  if (!validThumb(m_nHittest)) return true;
  std::optional<int32_t> value =
      sliderValueAt(point.x, bounds().x, thumbImage(m_nHittest).width(), bounds().width,
                    m_nMinValue, m_nMaxValue, m_nDisValue);
  if (!value) return true;
  // The current value is stored even when it equals the last one, and only a change is reported.
  curValue(m_nHittest) = *value;
  if (*value == lastValue(m_nHittest)) return true;
  lastValue(m_nHittest) = *value;
  return report(m_nHittest, *value);
}

// Every thumb is placed with thumb 1's width.
Point KivSliderCtrl3D::getCurPoint(int32_t thumb) const {
  int tw1 = m_pSlider1Normal.width();
  double x = sliderThumbCentre(curValue(thumb), tw1, bounds().width, m_nMinValue, m_nMaxValue);
  return {bounds().x + x, bounds().y};
}

// Thumb 3 touches the top edge; the others are centred on its vertical middle.
Rect KivSliderCtrl3D::getSliderRect(int32_t thumb) const {
  if (!validThumb(thumb)) return {};
  const Image& picture = thumbImage(thumb);
  int wn = picture.width(), hn = picture.height(), h3 = m_pSlider3Normal.height();
  Point p = getCurPoint(thumb);
  double W = bounds().width, H = bounds().height;
  // x is kept within the view: with a width of 200, a thumb 10 wide and p.x 3, the result is 0;
  // with p.x 198, it is 190.
  double x = std::max(0.0, std::min(p.x - wn / 2, W - wn));
  // With H 40, hn 10, h3 16 and p.y 0, y is 30 - 3 = 27. For thumb 3, hn equals h3, so y is H -
  // h3.
  double y = truncToInt((H - hn) - ((h3 - hn) / 2 + p.y));
  return {x, y, static_cast<double>(wn), static_cast<double>(hn)};
}

int32_t KivSliderCtrl3D::hittest(const Point& point) const {
  for (int32_t thumb = 1; thumb <= 3; ++thumb)
    if (getSliderRect(thumb).contains(point)) return thumb;
  return 0;
}

Rect KivSliderCtrl3D::labelRect(int32_t thumb) const {
  if (!validThumb(thumb)) return {};
  Rect r = getSliderRect(thumb);
  double width = r.width + kLabelExtraWidth;
  // With a thumb rect at x 50 and width 10, thumb 2's label is 30 wide at x 45. It is then kept
  // within 0 to the view width minus 30.
  double x = std::max(0.0, std::min(r.x + kLabelShift[thumb], bounds().width - width));
  // The label sits directly beyond the thumb's y, at the label height set in slider_scroll_layout.
  return {x, r.y - kSlider3DLabelHeight, width, kSlider3DLabelHeight};
}

void KivSliderCtrl3D::drawRect(GraphicsContext& gc, const Rect& dirtyRect) {
  KivImageView::drawRect(gc, dirtyRect);
  // Later thumbs paint over earlier ones, and labels come last, so the numbers stay on top of
  // every thumb.
  for (int32_t thumb = 1; thumb <= 3; ++thumb)
    if (const Image& picture = thumbImage(thumb))
      gc.drawImage(picture, getSliderRect(thumb), CompositeMode::SourceOver);
  for (int32_t thumb = 1; thumb <= 3; ++thumb)
    gc.drawTextInRect(std::to_string(curValue(thumb)), labelRect(thumb), systemFont(9),
                      kLabelColor);
}

// Hover state changes even while the slider is disabled.
void KivSliderCtrl3D::mouseEntered(const MouseEvent&) {
  m_MouseState = kOver;
  setNeedsDisplay();
}

void KivSliderCtrl3D::mouseExited(const MouseEvent&) {
  m_MouseState = kNormal;
  setNeedsDisplay();
}

void KivSliderCtrl3D::mouseDown(const MouseEvent& event) {
  if (!m_bEnable) return;
  m_MouseState = kPressed;
  // The thumb is chosen only on the press. A drag keeps moving it even after the pointer leaves
  // its rect.
  m_nHittest = hittest(event.location);
  if (!calculateCurValue(event.location)) return;
  setNeedsDisplay();
}

void KivSliderCtrl3D::mouseDragged(const MouseEvent& event) {
  if (!m_bEnable || m_MouseState != kPressed) return;
  if (!calculateCurValue(event.location)) return;
  setNeedsDisplay();
}

void KivSliderCtrl3D::mouseUp(const MouseEvent& event) {
  if (!m_bEnable) return;
  // The release position still sets the value before the thumb is let go. On false the slider may
  // be gone, so nothing else is touched.
  if (!calculateCurValue(event.location)) return;
  m_nHittest = 0;
  m_MouseState = kNormal;
  setNeedsDisplay();
}

void KivSliderCtrl3D::keyDown(const KeyEvent& event) {
  // The key stop is counted from 0, and thumbs from 1.
  const int32_t thumb = keyStop() + 1;
  std::optional<int32_t> to =
      m_bEnable && event.heldModifiers() == 0
          ? sliderKeyValue(event.keyCode, curValue(thumb), m_nMinValue, m_nMaxValue, m_nDisValue)
          : std::nullopt;
  if (!to) return passEvent();
  // setCurValue clamps the new value and ignores it when unchanged, so no extra check is needed
  // here.
  setCurValue(thumb, *to, true);
}

void KivSliderCtrl3D::keyFocusChanged(bool) {
  // Focus decides which accessible row is marked selected, so screen readers must reread.
  accessibilityChanged();
}

// The focused thumb and the value written under it.
Rect KivSliderCtrl3D::focusRingRect() const {
  const int32_t thumb = keyStop() + 1;
  const Rect t = getSliderRect(thumb);
  const Rect l = labelRect(thumb);
  const double x = std::min(t.x, l.x), y = std::min(t.y, l.y);
  const double right = std::max(t.x + t.width, l.x + l.width);
  const double top = std::max(t.y + t.height, l.y + l.height);
  // This is the union of the thumb and label rects, grown by 3 on every side and cut to the
  // bounds. A union spanning x 40 to 75 gives a ring at x 37 that is 41 wide.
  return Rect{x - 3, y - 3, right - x + 6, top - y + 6}.intersected(bounds());
}

std::vector<AccessibleRow> KivSliderCtrl3D::accessibleRows() const {
  std::vector<AccessibleRow> rows;
  for (int32_t thumb = 1; thumb <= 3; ++thumb) {
    AccessibleRow row;
    row.role = AccessibleRole::Slider;
    row.name = "Thumb " + std::to_string(thumb);
    row.rect = getSliderRect(thumb);
    row.enabled = m_bEnable;
    // A row is selected only while the view itself holds key focus.
    row.selected = hasKeyFocus() && keyStop() + 1 == thumb;
    row.range =
        AccessibleRange{static_cast<double>(curValue(thumb)), static_cast<double>(m_nMinValue),
                        static_cast<double>(m_nMaxValue), static_cast<double>(m_nDisValue)};
    rows.push_back(row);
  }
  return rows;
}

std::string KivSliderCtrl3D::accessibleValue() const {
  // For example, "10, 50, 90", in thumb order.
  return std::to_string(m_nCurValue1) + ", " + std::to_string(m_nCurValue2) + ", " +
         std::to_string(m_nCurValue3);
}

}  // namespace velt
