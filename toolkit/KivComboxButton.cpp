/*
 * A drop-down button that keeps a lazily created KivMenu, shows the chosen item's caption and
 * reports choices to its parent page through sendMsg. Items are added through insertItem, which
 * creates the menu on first use at the button's width. Methods that read or change items return
 * quietly while no menu exists. A mouse release or Alt+Down opens the menu through popMenu, and
 * the menu's choice comes back through subMsg, which decides whether the caption follows. While
 * the menu is open, keyDown forwards keys to it.
 */
#include "toolkit/KivComboxButton.h"

namespace velt {

namespace {

constexpr int32_t kMenuID = 0;
constexpr Point kCaptionOrigin = {10, 6};
constexpr double kMenuRowHeight = 20;

}  // namespace

KivComboxButton::KivComboxButton() = default;
KivComboxButton::~KivComboxButton() = default;

// The width only counts when this call creates the menu; later calls leave an existing menu's
// width alone.
KivMenu& KivComboxButton::ensureMenu(int32_t width) {
  if (!m_menu) {
    m_menu = std::make_unique<KivMenu>();
    m_menu->initMenu(this, kMenuID, width);
  }
  return *m_menu;
}

void KivComboxButton::insertItem(int32_t id, const Text& caption) {
  ensureMenu(static_cast<int32_t>(bounds().width)).addMenuItem(id, caption, false, true, false);
}

void KivComboxButton::insertSubItem(int32_t id, int32_t parentID, const Text& caption) {
  // Sub-items need a menu built by insertItem first.
  if (!m_menu) return;
  m_menu->addSubMenuItem(id, parentID, caption, false, true);
  // Re-enables the parent item, which removeItemList disables when it empties that submenu.
  m_menu->setMenuItemEnable(parentID, true);
}

void KivComboxButton::setCurItemID(int32_t id) {
  MenuItem* item = m_menu ? m_menu->getMenuItem(id) : nullptr;
  if (!item) return;
  m_nSelItemID = id;
  setCaption(item->m_strCaption);
}

std::optional<std::string> KivComboxButton::getMenuItemString(int32_t id) const {
  MenuItem* item = m_menu ? m_menu->getMenuItem(id) : nullptr;
  if (!item) return std::nullopt;
  return item->m_strCaption.shown();
}

bool KivComboxButton::isExistItem(int32_t id) const {
  return m_menu && m_menu->getMenuItem(id) != nullptr;
}

void KivComboxButton::setButtonFunction(const Text& caption, int32_t bnID, int32_t bnValue) {
  m_nSelItemID = bnID;
  m_nButtonValue = bnValue;
  setCaption(caption);
}

void KivComboxButton::removeItemList(int32_t id) {
  if (!m_menu) return;
  // The menu's own ID is kMenuID; it clears everything, including the selection and caption.
  if (id == m_menu->menuID()) {
    m_menu->removeMenus();
    m_nSelItemID = -1;
    setCaption({});
    return;
  }
  if (KivMenu* sub = m_menu->findSubMenu(id)) {
    sub->removeMenus();
    m_menu->setMenuItemEnable(id, false);
  }
}

void KivComboxButton::setMenuWidth(int32_t width) {
  // Without a menu, this creates one at the given width instead of resizing, so items inserted
  // later keep it.
  if (!m_menu) {
    ensureMenu(width);
    return;
  }
  // Resizes to one row of the given width at the origin, then lays the items out again for the new
  // width.
  m_menu->setMenuRect({0, 0, static_cast<double>(width), kMenuRowHeight});
  m_menu->resetItemsRect();
}

void KivComboxButton::setSubMenuWidth(int32_t id, int32_t width) {
  if (m_menu) m_menu->setSubMenuWidth(id, width);
}

void KivComboxButton::select(bool flag) {
  // Calls setSelected only on a real change.
  if (flag != m_bSelected) setSelected(flag);
}

void KivComboxButton::setTextColor(const Color& color) {
  m_textColor = color;
  setNeedsDisplay();
}

void KivComboxButton::setFont(const Font& font) {
  m_pFont = font;
  setNeedsDisplay();
}

void KivComboxButton::showWindowCaption(bool flag) {
  m_bShowWindowCaption = flag;
  setNeedsDisplay();
}

void KivComboxButton::hideMenu() {
  if (m_menu) m_menu->hideMenu();
}

void KivComboxButton::subMsg(int32_t, int32_t value) {
  MenuItem* item = m_menu ? m_menu->getMenuItem(value) : nullptr;
  if (!item) return;
  // The page may change the menu while handling the report.
  const Text caption = item->m_strCaption;
  // False means the handler destroyed this button, so nothing of it may be touched.
  if (!sendMsg(m_nID, value)) return;
  // With setDone(false), the page chose the caption itself for this one choice. The flag is
  // restored, and the selection and caption stay unchanged.
  if (!m_bDone) {
    m_bDone = true;
    return;
  }
  m_nSelItemID = value;
  setCaption(caption);
}

void KivComboxButton::drawRect(GraphicsContext& gc, const Rect&) {
  // The picture for the button's current state, then the caption at (10, 6) when there is one and
  // it is shown.
  if (Image picture = currentImage()) gc.drawImage(picture, bounds(), CompositeMode::SourceIn);
  if (!m_strCaption.empty() && m_bShowWindowCaption)
    gc.drawText(m_strCaption.shown(), kCaptionOrigin, m_pFont, m_textColor);
}

// Under the button, or standing on its top edge.
void KivComboxButton::popMenu() {
  // Needs a menu and its window, whose height sets where it is placed.
  if (!m_menu || !m_menu->window()) return;
  Point anchor = convertToScreen({0, 0});
  double menuHeight = m_menu->window()->frame().height;
  // Where it does not fit on the screen it opens on the button's other side.
  const Rect opener{anchor.x, anchor.y, bounds().width, bounds().height};
  // The point and the menu corner tied to it depend on m_bPopMenuUp. The opener is the button's
  // rectangle in screen coordinates.
  if (m_bPopMenuUp)
    m_menu->popMenu({anchor.x, anchor.y + bounds().height + menuHeight - 1}, KivMenu::kTopLeft,
                    opener);
  else
    m_menu->popMenu({anchor.x, anchor.y - menuHeight}, KivMenu::kBottomLeft, opener);
}

void KivComboxButton::keyPressed() {
  popMenu();
  // Highlights the current item only if the menu really opened.
  if (m_menu && m_menu->isOpen()) m_menu->highlightItem(m_nSelItemID);
}

void KivComboxButton::keyDown(const KeyEvent& event) {
  if (m_menu && m_menu->isOpen()) {
    // Keys the menu does not handle go on to the superview.
    if (!m_menu->handleKey(event)) passEvent();
    return;
  }
  if (m_bEnable && event.is(keys::kDown, kModifierOption)) return keyPressed();
  KivButton::keyDown(event);
}

void KivComboxButton::mouseUp(const MouseEvent&) {
  if (!m_bEnable) return;
  // Resets the pressed look before the menu opens.
  setMouseState(kNormal);
  popMenu();
}

}  // namespace velt
