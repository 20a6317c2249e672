/*
 * A two-state picture box. check sets the state without sending anything, while a mouse release or
 * a Space release toggles it and sends its ID. The picture is chosen as in KivButton, with checked
 * in place of selected.
 */
#include "toolkit/KivCheckBox.h"

namespace velt {

void KivCheckBox::setImages(const Image& normal, const Image& over, const Image& down,
                            const Image& disable) {
  m_pImageNormal = normal;
  m_pImageOver = over;
  m_pImageSelected = down;
  m_pImageDisable = disable;
  setNeedsDisplay();
}

void KivCheckBox::check(bool flag) {
  // Setting the same value does nothing: no redraw, no notice and never a command.
  if (flag == m_bCheck) return;
  m_bCheck = flag;
  setNeedsDisplay();
  if (host()) host()->accessibilityChanged();
}

Image KivCheckBox::currentImage() const {
  if (!m_bEnable && m_pImageDisable) return m_pImageDisable;
  if ((m_MouseState == kPressed || m_bCheck) && m_pImageSelected) return m_pImageSelected;
  if (m_MouseState == kOver && m_pImageOver) return m_pImageOver;
  if (m_MouseState == kNormal && m_pImageNormal) return m_pImageNormal;
  return {};
}

void KivCheckBox::drawRect(GraphicsContext& gc, const Rect&) {
  if (Image picture = currentImage()) gc.drawImage(picture, bounds(), CompositeMode::SourceIn);
}

void KivCheckBox::setMouseState(int32_t state) {
  m_MouseState = state;
  setNeedsDisplay();
}

void KivCheckBox::mouseEntered(const MouseEvent&) {
  setMouseState(kOver);
}

void KivCheckBox::mouseExited(const MouseEvent&) {
  setMouseState(kNormal);
}

void KivCheckBox::mouseDown(const MouseEvent&) {
  setMouseState(kPressed);
}

void KivCheckBox::mouseUp(const MouseEvent&) {
  // Every release toggles, with no check of a prior press or of being enabled.
  m_MouseState = kNormal;
  m_bCheck = !m_bCheck;
  setNeedsDisplay();
  if (host()) host()->accessibilityChanged();
  sendCmd(m_nID);
}

void KivCheckBox::mouseDragged(const MouseEvent&) {}

void KivCheckBox::keyDown(const KeyEvent& event) {
  // Only Space presses a check box; Return passes on.
  if (!event.is(keys::kSpace)) return passEvent();
  if (event.isRepeat) return;
  m_bKeyDown = true;
  setMouseState(kPressed);
}

void KivCheckBox::keyUp(const KeyEvent& event) {
  if (event.keyCode != keys::kSpace) return passEvent();
  if (!m_bKeyDown || event.isRepeat) return;
  m_bKeyDown = false;
  // Reusing mouseUp with an empty event makes the key toggle identical to a click, including the
  // command.
  mouseUp({});
}

std::string KivCheckBox::accessibleValue() const {
  return m_bCheck ? "checked" : "unchecked";
}

}  // namespace velt
