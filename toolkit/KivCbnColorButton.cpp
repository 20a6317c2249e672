/*
 * A colour button that owns a ColorPanel, which reports picks back to it through subMsg. The panel
 * is created in initWithFrame and gets its picture from the five-picture setImages. A mouse
 * release opens or closes the panel. Space or Return open it with the key square on the current
 * colour and then route keys to it. A pick stores the colour of the chosen square and sends the
 * button's ID as a command.
 */
#include "toolkit/KivCbnColorButton.h"

namespace velt {

KivCbnColorButton::KivCbnColorButton() = default;
KivCbnColorButton::~KivCbnColorButton() = default;

void KivCbnColorButton::initWithFrame(const Rect& rect) {
  KivButton::initWithFrame(rect);
  m_MouseState = kNormal;
  m_bSelected = false;
  // The palette is created once and takes m_nID as it is now. Its 20x20 rectangle is replaced by
  // popPanel on each open.
  if (!m_clPanel) {
    m_clPanel = std::make_unique<ColorPanel>();
    m_clPanel->initView(this, m_nID, {0, 0, 20, 20});
  }
}

void KivCbnColorButton::setImages(const Image& normal, const Image& over, const Image& down,
                                  const Image& disable, const Image& panel) {
  // Calling this before initWithFrame leaves the palette without its picture.
  if (m_clPanel) m_clPanel->setBkImage(panel);
  KivButton::setImages(normal, over, down, disable);
}

void KivCbnColorButton::setColor(const Color& color) {
  m_curColor = color;
  if (host()) host()->accessibilityChanged();
}

void KivCbnColorButton::subMsg(int32_t, int32_t value) {
  // The value is the square index; an out-of-range one gives black through colorInIndex.
  if (m_clPanel) setColor(m_clPanel->colorInIndex(value));
  sendCmd(m_nID);
}

Image KivCbnColorButton::currentImage() const {
  if (!m_bEnable && m_pImageDisable) return m_pImageDisable;
  // Unlike KivButton, the selected flag plays no part here, and every other state falls back to
  // the normal picture.
  if (m_MouseState == kPressed && m_pImageSelected) return m_pImageSelected;
  if (m_MouseState == kOver && m_pImageOver) return m_pImageOver;
  return m_pImageNormal;
}

void KivCbnColorButton::drawRect(GraphicsContext& gc, const Rect&) {
  if (Image picture = currentImage()) gc.drawImage(picture, bounds(), CompositeMode::SourceIn);
}

void KivCbnColorButton::mouseUp(const MouseEvent&) {
  // A release only toggles the palette; the command comes from subMsg after a pick.
  if (!m_bEnable || !m_clPanel) return;
  setMouseState(kNormal);
  if (m_clPanel->isShowing()) {
    m_clPanel->hidePanel();
    return;
  }
  openPanel();
}

// The palette's top-left corner at the button's bottom-left corner, on the screen.
void KivCbnColorButton::openPanel() {
  const Point corner = convertToScreen({0, 0});
  // Passing the button's screen rectangle as the opener lets popPanel flip the palette to the
  // other side of the button.
  m_clPanel->popPanel(corner, Rect{corner.x, corner.y, bounds().width, bounds().height});
}

void KivCbnColorButton::keyPressed() {
  // While the palette is showing, a released press key does nothing here.
  if (!m_clPanel || m_clPanel->isShowing()) return;
  openPanel();
  int32_t square = 0;
  const auto& squares = m_clPanel->buttons();
  // Colours are compared by hex name, so colours equal at 8-bit precision match and the last match
  // wins. With no colour, the key square stays 0.
  for (size_t i = 0; m_curColor && i < squares.size(); ++i)
    if (colorHexName(squares[i].color()) == colorHexName(*m_curColor))
      square = static_cast<int32_t>(i);
  m_clPanel->setKeySquare(square);
}

void KivCbnColorButton::keyDown(const KeyEvent& event) {
  if (m_clPanel && m_clPanel->isShowing()) {
    // Keys the palette does not use go on to passEvent.
    if (!m_clPanel->handleKey(event)) passEvent();
    return;
  }
  KivButton::keyDown(event);
}

std::string KivCbnColorButton::accessibleValue() const {
  return m_curColor ? colorHexName(*m_curColor) : std::string();
}

}  // namespace velt
