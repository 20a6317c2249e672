/*
 * A push button that picks one of four pictures from its enabled, selected and mouse state, draws
 * it with an optional caption, and sends its ID as a command. Mouse enter, exit and down change
 * the state only while the button is enabled, and mouseUp sends the command. Space or Return press
 * it in keyDown and act through keyPressed in keyUp. m_bKeyDown ties each release to a press made
 * here, and keyFocusChanged cancels a press when focus leaves.
 */
#include "toolkit/KivButton.h"

namespace velt {

void KivButton::setImages(const Image& normal, const Image& over, const Image& down,
                          const Image& disable) {
  m_pImageNormal = normal;
  m_pImageOver = over;
  m_pImageSelected = down;
  m_pImageDisable = disable;
  setNeedsDisplay();
}

void KivButton::setCaption(const Text& caption) {
  m_strCaption = caption;
  setNeedsDisplay();
  accessibilityChanged();
}

void KivButton::setSelected(bool flag) {
  m_bSelected = flag;
  setNeedsDisplay();
  accessibilityChanged();
}

Image KivButton::currentImage() const {
  // The disabled picture wins, then pressed or selected, then over, then normal. A missing picture
  // falls through, and because the last test needs kNormal, the over state with no over picture
  // shows nothing.
  if (!m_bEnable && m_pImageDisable) return m_pImageDisable;
  if ((m_MouseState == kPressed || m_bSelected) && m_pImageSelected) return m_pImageSelected;
  if (m_MouseState == kOver && m_pImageOver) return m_pImageOver;
  if (m_MouseState == kNormal && m_pImageNormal) return m_pImageNormal;
  return {};
}

Color buttonCaptionColor(bool enabled, bool selected) {
  if (!enabled) return Color::gray(150 / 255.0);
  return selected ? kAccentColor : kWhiteColor;
}

void KivButton::drawRect(GraphicsContext& gc, const Rect&) {
  if (Image picture = currentImage()) gc.drawImage(picture, bounds(), CompositeMode::SourceIn);
  if (!m_strCaption.empty())
    gc.drawText(m_strCaption.shown(), kButtonCaptionOrigin, systemFont(9),
                buttonCaptionColor(m_bEnable, m_bSelected));
}

void KivButton::setMouseState(int32_t state) {
  m_MouseState = state;
  setNeedsDisplay();
}

void KivButton::mouseEntered(const MouseEvent&) {
  if (m_bEnable) setMouseState(kOver);
}

void KivButton::mouseExited(const MouseEvent&) {
  if (m_bEnable) setMouseState(kNormal);
}

void KivButton::mouseDown(const MouseEvent&) {
  // Taken even while disabled, so that a press on a dead button does not drag the window.
  if (m_bEnable) setMouseState(kPressed);
}

void KivButton::mouseUp(const MouseEvent&) {
  // Releasing a disabled button does nothing. An enabled one goes back to normal, not over, before
  // it sends the command.
  if (!m_bEnable) return;
  setMouseState(kNormal);
  sendCmd(m_nID);
}

void KivButton::mouseDragged(const MouseEvent&) {}

bool isPressKey(const KeyEvent& event) {
  return event.is(keys::kSpace) || event.isReturn();
}

void KivButton::keyDown(const KeyEvent& event) {
  // Other keys, and any key while the button is disabled, go on to passEvent.
  if (!m_bEnable || !isPressKey(event)) return passEvent();
  // A repeat keeps the press without restarting it.
  if (event.isRepeat) return;
  m_bKeyDown = true;
  setMouseState(kPressed);
}

// Only a key that went down here acts: the release of a key that opened this button's
// dialog or moved the focus here does nothing.
void KivButton::keyUp(const KeyEvent& event) {
  // Every release of these three keys is taken here and not passed on, even one that had no press.
  if (event.keyCode != keys::kSpace && event.keyCode != keys::kReturn &&
      event.keyCode != keys::kKeypadEnter)
    return passEvent();
  if (!m_bKeyDown || event.isRepeat) return;
  m_bKeyDown = false;
  setMouseState(kNormal);
  // When the button was disabled between press and release, only the pressed look is undone.
  if (m_bEnable) keyPressed();
}

void KivButton::keyFocusChanged(bool focused) {
  // Losing focus in mid-press clears the pressed look, and the later release then does nothing.
  if (focused || !m_bKeyDown) return;
  m_bKeyDown = false;
  setMouseState(kNormal);
}

std::string KivButton::accessibleName() const {
  // An explicit accessible name wins over the caption.
  return (m_strAccessibleName.empty() ? m_strCaption : m_strAccessibleName).shown();
}

}  // namespace velt
