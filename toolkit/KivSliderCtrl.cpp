/*
 * Draws a one-thumb slider and turns pointer and key input into an integer value. Mouse handlers
 * pass the pointer to calculateCurValue, which converts its x with sliderValueAt, stores it in
 * m_nCurValue and compares it with m_nLastValue, so that only a change is announced to
 * accessibility and sent to the parent. setCurValue is the path for code and keys, and it shares
 * m_nLastValue with the mouse path. Drawing picks the thumb picture from m_bEnable and
 * m_MouseState and places it with getCurPoint.
 */
#include "toolkit/KivSliderCtrl.h"

#include <optional>

#include "base/log.h"
#include "toolkit/slider_math.h"

namespace velt {

void KivSliderCtrl::setImages(const Image& track, const Image& normal, const Image& over,
                              const Image& disable) {
  m_pBKImage = track;
  m_pSliderNormal = normal;
  m_pSliderOver = over;
  m_pSliderDisable = disable;
  setNeedsDisplay();
}

void KivSliderCtrl::setMinMaxValue(int32_t min, int32_t max, int32_t step) {
  m_nMinValue = min;
  m_nMaxValue = max;
  m_nDisValue = step;
  accessibilityChanged();
}

void KivSliderCtrl::setCurValue(int32_t value, bool postUpdateMsg) {
  // A value equal to the last one set or reported returns here, with no redraw, no accessibility
  // change and no message.
  if (value == m_nLastValue) return;
  m_nCurValue = m_nLastValue = value;
  setNeedsDisplay();
  if (host()) host()->accessibilityChanged();
  // The result of sendMsg is not checked here, so nothing after this line may touch members.
  if (postUpdateMsg) sendMsg(m_nID, value);
}

bool KivSliderCtrl::calculateCurValue(const Point& point) {
  // Here x is measured from the view's own left edge (origin 0). When no value comes back, nothing
  // changes and the call still returns true.
  std::optional<int32_t> value = sliderValueAt(point.x, 0, m_pSliderNormal.width(), bounds().width,
                                               m_nMinValue, m_nMaxValue, m_nDisValue);
  if (value) {
    m_nCurValue = *value;
    if (*value != m_nLastValue) {
      m_nLastValue = *value;
      if (host()) host()->accessibilityChanged();
      // Returning at once keeps the log line below from reading members of a slider that is gone.
      if (!sendMsg(m_nID, *value)) return false;
    }
  }
  logf("Slider Current Value:%d", m_nCurValue);
  return true;
}

Point KivSliderCtrl::getCurPoint() const {
  int tw = m_pSliderNormal.width();
  double x = sliderThumbCentre(m_nCurValue, tw, bounds().width, m_nMinValue, m_nMaxValue);
  // The thumb's height is taken from the bottom of the bounds: with a height of 20 and a thumb 8
  // high, y is 12.
  return {x, bounds().height - m_pSliderNormal.height()};
}

Rect KivSliderCtrl::thumbRect() const {
  Point p = getCurPoint();
  int tw = m_pSliderNormal.width();
  // tw / 2 is integer division: with a thumb 9 wide, the rect starts 4 left of the centre.
  return {p.x - tw / 2, p.y, static_cast<double>(tw),
          static_cast<double>(m_pSliderNormal.height())};
}

Image KivSliderCtrl::currentThumb() const {
  // When disabled but no disabled picture is set, it falls through to the mouse state. kPressed
  // shows the over picture.
  if (!m_bEnable && m_pSliderDisable) return m_pSliderDisable;
  return m_MouseState == kNormal ? m_pSliderNormal : m_pSliderOver;
}

void KivSliderCtrl::drawRect(GraphicsContext& gc, const Rect&) {
  if (m_pBKImage) gc.drawImage(m_pBKImage, bounds(), CompositeMode::SourceIn);
  if (Image thumb = currentThumb()) gc.drawImage(thumb, thumbRect(), CompositeMode::SourceOver);
}

void KivSliderCtrl::setMouseState(int32_t state) {
  m_MouseState = state;
  setNeedsDisplay();
}

// Enter and exit count while disabled too; the rest waits for enabling.
void KivSliderCtrl::mouseEntered(const MouseEvent&) {
  setMouseState(kOver);
}

void KivSliderCtrl::mouseExited(const MouseEvent&) {
  setMouseState(kNormal);
}

void KivSliderCtrl::mouseDown(const MouseEvent& event) {
  // The state must be kPressed before any drag, because mouseDragged ignores moves in any other
  // state.
  if (!m_bEnable) return;
  m_MouseState = kPressed;
  if (!calculateCurValue(event.location)) return;
  setNeedsDisplay();
}

void KivSliderCtrl::mouseDragged(const MouseEvent& event) {
  if (!m_bEnable || m_MouseState != kPressed) return;
  if (!calculateCurValue(event.location)) return;
  setNeedsDisplay();
}

void KivSliderCtrl::mouseUp(const MouseEvent& event) {
  if (!m_bEnable) return;
  // After the release the normal picture shows, even with the pointer still over the slider, until
  // the next enter event.
  m_MouseState = kNormal;
  if (!calculateCurValue(event.location)) return;
  setNeedsDisplay();
}

void KivSliderCtrl::keyDown(const KeyEvent& event) {
  // When the slider is disabled or a modifier is held, there is no value and the key goes on to
  // passEvent.
  std::optional<int32_t> to =
      m_bEnable && event.heldModifiers() == 0
          ? sliderKeyValue(event.keyCode, m_nCurValue, m_nMinValue, m_nMaxValue, m_nDisValue)
          : std::nullopt;
  if (!to) return passEvent();
  if (*to == m_nCurValue) return;
  setCurValue(*to, true);
}

std::string KivSliderCtrl::accessibleValue() const {
  // For example, "42", read as the slider's value.
  return std::to_string(m_nCurValue);
}

}  // namespace velt
