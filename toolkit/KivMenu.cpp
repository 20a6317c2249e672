/*
 * Builds and runs pop-up menus, each a KivMenu view set as the content of its own panel window,
 * with submenus held as child KivMenu objects that are created on demand for a parent item's ID.
 * The rows are laid out again by resetItemsRect whenever the item list changes, and popMenu places
 * and shows the window; initMenu must run first, because popping, hiding and reporting all use the
 * window and parent it sets. Mouse hover and the keyboard path share m_nSelItem as the highlighted
 * row: keyDown climbs to the top menu, and handleKey acts on its innermost open menu. Choosing an
 * item hides the whole tree before sendMsg reports it, and g_menuWindows tracks every live window
 * so hideMenuWindows can order them all out.
 */
#include "toolkit/KivMenu.h"

#include <algorithm>

namespace velt {

// Filled by initMenu and pruned by the destructor, so it holds only the windows of menus that are
// still alive.
std::vector<KivWindow*> g_menuWindows;

namespace {

// Layout in points, with y growing upward. Rows are inset 1 from the left and are 15 narrower than
// the menu. The first row's bottom sits 24 below the menu's top, and captions are drawn 10 right
// of and 5 above a row's corner. A new submenu is 50 wide and overlaps its menu by 5.
constexpr double kRowHeight = 20;
constexpr double kRowInset = 1;
constexpr double kRowWidthLoss = 15;
constexpr double kMenuPadding = 8;
constexpr double kFirstRowFromTop = 24;
constexpr Point kCaptionOffset = {10, 5};
constexpr int32_t kSubMenuWidth = 50;
constexpr double kSubMenuOverlap = 5;

}  // namespace

KivMenu::~KivMenu() {
  // A window that is gone must not be ordered out later.
  if (m_Window)
    g_menuWindows.erase(std::remove(g_menuWindows.begin(), g_menuWindows.end(), m_Window.get()),
                        g_menuWindows.end());
}

void KivMenu::initMenu(KivImageView* parent, int32_t id, int32_t width) {
  Rect content{0, 0, static_cast<double>(width), kRowHeight};
  initView(parent, id, content);
  // The window starts as one row of the given width at the origin and stays hidden until popMenu
  // shows it.
  m_Window = std::make_unique<KivWindow>(content, KivWindow::Style::Panel);
  m_Window->setMovableByWindowBackground(false);
  m_Window->orderOut();
  m_Window->setContentView(this);
  // Closed by the desktop (a press outside, Escape, a Wayland compositor's dismissal):
  // the whole tree goes, as after a choice.
  m_Window->setOnCloseRequest([this] { hideMenu(); });
  m_nSelItem = -1;
  m_nHittest = -1;
  // Registered even before any item exists, so hideMenuWindows also reaches menus that never
  // popped.
  g_menuWindows.push_back(m_Window.get());
}

void KivMenu::addMenuItem(int32_t id, const Text& caption, bool selected, bool enable,
                          bool existChild) {
  for (const MenuItem& item : m_MenuItems)
    if (item.m_uID == id) return;
  // The row rectangle is left empty here; resetItemsRect fills it and grows the window by one row.
  m_MenuItems.push_back({id, {}, caption, selected, enable, existChild, {}});
  resetItemsRect();
}

void KivMenu::addSubMenuItem(int32_t id, int32_t parenID, const Text& caption, bool seleted,
                             bool enable) {
  // Only this menu's own items are searched. The flag makes the row draw its arrow and open the
  // submenu on hover.
  for (MenuItem& item : m_MenuItems) {
    if (item.m_uID != parenID) continue;
    item.m_bExistChild = true;
    getSubMenu(parenID)->addMenuItem(id, caption, seleted, enable, false);
    return;
  }
}

KivMenu* KivMenu::findSubMenu(int32_t id) const {
  for (const auto& sub : m_SubMenus)
    if (sub->menuID() == id) return sub.get();
  return nullptr;
}

KivMenu* KivMenu::getSubMenu(int32_t id) {
  if (KivMenu* sub = findSubMenu(id)) return sub;
  auto sub = std::make_unique<KivMenu>();
  // The submenu reports to the same parent view as this menu, using the item's ID as its menu ID.
  sub->initMenu(m_pParent, id, kSubMenuWidth);
  sub->setParentMenu(this);
  m_SubMenus.push_back(std::move(sub));
  return m_SubMenus.back().get();
}

MenuItem* KivMenu::getMenuItem(int32_t id) {
  for (MenuItem& item : m_MenuItems)
    if (item.m_uID == id) return &item;
  for (const auto& sub : m_SubMenus)
    if (MenuItem* item = sub->getMenuItem(id)) return item;
  return nullptr;
}

void KivMenu::removeMenuItem(int32_t id) {
  auto gone = std::remove_if(m_MenuItems.begin(), m_MenuItems.end(),
                             [id](const MenuItem& item) { return item.m_uID == id; });
  if (gone == m_MenuItems.end()) return;
  m_MenuItems.erase(gone, m_MenuItems.end());
  // The highlight is cleared because the rows that remain move to new indices.
  m_nSelItem = -1;
  resetItemsRect();
}

void KivMenu::removeMenus() {
  m_MenuItems.clear();
  m_nSelItem = -1;
  // With no items left, resetItemsRect hides the whole tree this menu belongs to.
  resetItemsRect();
}

void KivMenu::setMenuItemEnable(int32_t id, bool enable) {
  for (MenuItem& item : m_MenuItems)
    if (item.m_uID == id) item.m_bEnable = enable;
  setNeedsDisplay();
}

void KivMenu::setMenuItemSelected(int32_t id, bool selected) {
  for (MenuItem& item : m_MenuItems)
    if (item.m_uID == id) item.m_bSelected = selected;
}

void KivMenu::setMenuItemDescription(int32_t id, const Text& description) {
  if (MenuItem* item = getMenuItem(id)) item->m_strDescription = description;
}

void KivMenu::setMenuRect(const Rect& rect) {
  // The window frame is in screen coordinates; the view keeps the same size at origin zero.
  if (m_Window) m_Window->setFrame(rect);
  setFrame(rect.bounds());
}

void KivMenu::setSubMenuWidth(int32_t id, int32_t width) {
  // The one-row height lasts until the next resetItemsRect, which popMenu runs before showing the
  // submenu.
  getSubMenu(id)->setMenuRect({0, 0, static_cast<double>(width), kRowHeight});
}

void KivMenu::setLineColor(const Color& color) {
  m_lineColor = color;
  setNeedsDisplay();
}

void KivMenu::setBkColor(const Color& color) {
  m_bkColor = color;
  setNeedsDisplay();
}

void KivMenu::setTextColor(const Color& color) {
  m_textColor = color;
  setNeedsDisplay();
}

void KivMenu::setFont(const Font& font) {
  m_pFont = font;
  setNeedsDisplay();
}

void KivMenu::resetItemsRect() {
  auto n = static_cast<double>(m_MenuItems.size());
  if (m_MenuItems.empty()) {
    // With no items nothing is laid out, and the whole tree is hidden from its top menu down.
    hideMenu();
    return;
  }
  Rect frame = m_Window ? m_Window->frame() : this->frame();
  // For 3 items the height is 20*3+8 = 68, and the rows sit at y 44, 24 and 4. Row 0 is therefore
  // on top, with 4 points spare above and below. A 100-wide menu gives 85-wide rows.
  double height = kRowHeight * n + kMenuPadding;
  setMenuRect({frame.x, frame.y, frame.width, height});
  for (size_t i = 0; i < m_MenuItems.size(); ++i)
    m_MenuItems[i].m_rcItem = {kRowInset, height - kFirstRowFromTop - kRowHeight * i,
                               frame.width - kRowWidthLoss, kRowHeight};
  setNeedsDisplay();
}

void KivMenu::popMenu(const Point& position, int32_t anchor, std::optional<Rect> opener) {
  // Each opening clears the highlight and lays the rows out afresh.
  m_nSelItem = -1;
  resetItemsRect();
  if (!m_Window) return;
  Rect frame = m_Window->frame();
  bool right = anchor == kBottomRight || anchor == kTopRight;
  bool top = anchor == kTopLeft || anchor == kTopRight;
  // Other anchor values leave the frame where it was. For example, kTopRight at (300, 500) on a
  // 100 by 68 menu gives the frame origin (200, 432), so the menu's top-right corner lands on the
  // point.
  if (anchor >= kBottomLeft && anchor <= kTopRight)
    frame = {right ? position.x - frame.width : position.x,
             top ? position.y - frame.height : position.y, frame.width, frame.height};
  // An empty menu was already hidden by resetItemsRect, so it only moves and stays hidden.
  if (m_MenuItems.empty()) {
    m_Window->setFrame(frame);
    return;
  }
  // A submenu belongs to its menu's window, a menu to its opener's.
  const KivImageView* owner = m_pParentMenu ? m_pParentMenu : m_pParent;
  // Without an opener, the point itself, as an empty rectangle, is what the window keeps clear of.
  m_Window->popUp(frame, opener.value_or(Rect{position.x, position.y, 0, 0}), owner);
  becomeFirstResponder();
  setNeedsDisplay();
}

void KivMenu::hideTree() {
  // Orders out this window and, depth first, every submenu below it, whether open or not.
  if (m_Window) m_Window->orderOut();
  for (const auto& sub : m_SubMenus) sub->hideTree();
}

void KivMenu::hideMenu() {
  KivMenu* top = this;
  while (top->m_pParentMenu) top = top->m_pParentMenu;
  top->hideTree();
}

void KivMenu::hideSubMenus() {
  // Deeper submenus are closed before each child's own window, while this menu stays open.
  for (const auto& sub : m_SubMenus) {
    sub->hideSubMenus();
    if (sub->m_Window) sub->m_Window->orderOut();
  }
}

void KivMenu::hideMenuWindows() {
  // Covers every registered window, whatever tree it belongs to.
  for (KivWindow* window : g_menuWindows) window->orderOut();
}

int32_t KivMenu::rowAt(const Point& point) const {
  for (size_t i = 0; i < m_MenuItems.size(); ++i)
    if (m_MenuItems[i].m_rcItem.contains(point)) return static_cast<int32_t>(i);
  return -1;
}

int32_t KivMenu::hittest(const Point& point) {
  // This also overwrites the highlight, setting it to -1 on a miss.
  m_nSelItem = rowAt(point);
  return m_nSelItem < 0 ? -1 : m_MenuItems[m_nSelItem].m_uID;
}

// The submenu's top lines up with the row's top and overlaps this menu by 5 points.
void KivMenu::openSubMenuOf(const MenuItem& item) {
  // Created if missing, so an item flagged with a child but holding no items gets an empty
  // submenu, which popMenu keeps hidden.
  KivMenu* sub = getSubMenu(item.m_uID);
  Rect menu = m_Window ? m_Window->frame() : frame();
  double subHeight = sub->m_Window ? sub->m_Window->frame().height : sub->frame().height;
  // Beside this menu, at the row: where it does not fit on the right it opens on the left.
  const Rect row{menu.x, menu.y + item.m_rcItem.y, menu.width, item.m_rcItem.height};
  // For example, with the menu at y 100, a row at y 44 of height 20 and a 48-high submenu: y =
  // 100+44+20-48 = 116, so the submenu's top is at 164, which is the row's top.
  sub->popMenu({menu.x + menu.width - kSubMenuOverlap,
                menu.y + item.m_rcItem.y + item.m_rcItem.height - subHeight},
               kBottomLeft, row);
}

void KivMenu::hover(const Point& point) {
  int32_t row = rowAt(point);
  // Off the rows nothing changes: the highlight and any open submenu stay as they are.
  if (row < 0) return;
  const MenuItem& item = m_MenuItems[row];
  if (item.m_bExistChild && item.m_bEnable) {
    // The submenu is reopened only when the row changes, so moving within the same row does not
    // reopen it.
    if (row != m_nSelItem) {
      hideSubMenus();
      openSubMenuOf(item);
    }
  } else {
    // A disabled or childless row closes any open submenu.
    hideSubMenus();
  }
  if (row != m_nSelItem) {
    m_nSelItem = row;
    setNeedsDisplay();
    // When there is a host, it is told, so assistive tools reread the highlighted item.
    if (host()) host()->accessibilityChanged();
  }
}

void KivMenu::mouseMoved(const MouseEvent& event) {
  hover(event.location);
}

void KivMenu::mouseDragged(const MouseEvent& event) {
  hover(event.location);
}

void KivMenu::mouseDown(const MouseEvent& event) {
  m_bLBtDown = true;
  hover(event.location);
}

void KivMenu::mouseUp(const MouseEvent& event) {
  m_bLBtDown = false;
  // The highlight is cleared here, and hittest sets it again to the released row.
  m_nSelItem = -1;
  m_nHittest = hittest(event.location);
  if (m_nHittest == -1) return;
  MenuItem* item = getMenuItem(m_nHittest);
  if (!item) return;
  // Copies: the parent's handler may change this menu.
  const bool hasChild = item->m_bExistChild;
  const int32_t itemId = item->m_uID;
  if (item->m_bEnable && m_pParent && !hasChild) {
    // The tree is hidden before the report, so the parent's handler sees the menus closed. A false
    // result from sendMsg returns at once, before this menu is used again.
    hideMenu();
    if (!sendMsg(m_nID, itemId)) return;
  }
  // Also reached for disabled items, when there is no parent, or after a report; a row with a
  // submenu leaves the tree open.
  if (!hasChild) hideMenu();
}

void KivMenu::keyDown(const KeyEvent& event) {
  // Keys are handed to the top menu's handleKey, so a key reaching any menu of the tree has the
  // same effect.
  KivMenu* top = this;
  while (top->m_pParentMenu) top = top->m_pParentMenu;
  top->handleKey(event);
}

// Releases are ignored; only presses act.
void KivMenu::keyUp(const KeyEvent&) {}

KivMenu* KivMenu::openLeaf() {
  // Follows the first open submenu at each level down.
  for (const auto& sub : m_SubMenus)
    if (sub->isOpen()) return sub->openLeaf();
  return this;
}

void KivMenu::highlightRow(int32_t row) {
  // An unchanged row skips the redraw and the accessibility notice.
  if (row == m_nSelItem) return;
  m_nSelItem = row;
  setNeedsDisplay();
  if (host()) host()->accessibilityChanged();
}

void KivMenu::highlightItem(int32_t id) {
  for (size_t i = 0; i < m_MenuItems.size(); ++i)
    if (m_MenuItems[i].m_uID == id && m_MenuItems[i].m_bEnable)
      return highlightRow(static_cast<int32_t>(i));
  // With no enabled item matching, the search starts from none and steps forward to the first
  // enabled item. If no item is enabled, the highlight stays -1.
  m_nSelItem = -1;
  moveHighlight(1);
}

// To the next enabled item that way, round the ends; none when no item is enabled.
void KivMenu::moveHighlight(int32_t direction) {
  const auto n = static_cast<int32_t>(m_MenuItems.size());
  int32_t row = m_nSelItem;
  // From none, Down starts before the first row and Up after the last, so the first step lands on
  // row 0 or row n-1.
  if (row < 0) row = direction > 0 ? -1 : n;
  for (int32_t step = 0; step < n; ++step) {
    // The double modulo keeps the index within 0..n-1 for negative steps: going up from row 0 of 3
    // gives ((0-1)%3+3)%3 = 2. With n = 0 the loop never runs, so there is no modulo by zero.
    row = ((row + direction) % n + n) % n;
    if (m_MenuItems[static_cast<size_t>(row)].m_bEnable) return highlightRow(row);
  }
}

void KivMenu::chooseHighlighted() {
  // Nothing happens when nothing is highlighted or the index is out of range.
  if (m_nSelItem < 0 || m_nSelItem >= getMenuCount()) return;
  // Held by value, because hideMenu and the report may change m_MenuItems.
  const MenuItem item = m_MenuItems[static_cast<size_t>(m_nSelItem)];
  if (!item.m_bEnable) return;
  if (item.m_bExistChild) {
    hideSubMenus();
    openSubMenuOf(item);
    // The value -1 matches no item unless one has that ID, so the submenu's first enabled item is
    // highlighted.
    getSubMenu(item.m_uID)->highlightItem(-1);
    return;
  }
  hideMenu();
  if (m_pParent) sendMsg(m_nID, item.m_uID);
}

bool KivMenu::handleKey(const KeyEvent& event) {
  KivMenu* menu = openLeaf();
  // Any held modifier turns the key into 0, which falls to default and returns false.
  const uint16_t key = event.heldModifiers() == 0 ? event.keyCode : 0;
  switch (key) {
    case keys::kDown:
      menu->moveHighlight(1);
      return true;
    case keys::kUp:
      menu->moveHighlight(-1);
      return true;
    case keys::kHome:
      menu->m_nSelItem = -1;
      menu->moveHighlight(1);
      return true;
    case keys::kEnd:
      menu->m_nSelItem = -1;
      menu->moveHighlight(-1);
      return true;
    case keys::kRight: {
      const int32_t row = menu->m_nSelItem;
      // Right acts only on a highlighted row that has a submenu; otherwise the key is still
      // consumed.
      if (row >= 0 && row < menu->getMenuCount() &&
          menu->m_MenuItems[static_cast<size_t>(row)].m_bExistChild)
        menu->chooseHighlighted();
      return true;
    }
    case keys::kLeft:
      // On the top menu Left does nothing but is still consumed. On a submenu it hides that
      // submenu and everything below it, leaving the parent's highlight on the item.
      if (menu->m_pParentMenu) {
        menu->hideSubMenus();
        if (menu->m_Window) menu->m_Window->orderOut();
      }
      return true;
    case keys::kReturn:
    case keys::kKeypadEnter:
    case keys::kSpace:
      // Auto-repeat is ignored, so a held key does not choose again and again.
      if (!event.isRepeat) menu->chooseHighlighted();
      return true;
    case keys::kEscape:
    case keys::kTab:
      // Called on this menu, hideMenu still closes the whole tree.
      hideMenu();
      return true;
    default:
      return false;
  }
}

void KivMenu::drawRect(GraphicsContext& gc, const Rect&) {
  Rect all = bounds();
  // Copy mode writes the background color as is, including its alpha, over whatever was there.
  gc.fillRect(all, m_bkColor, CompositeMode::Copy);
  gc.strokeRect(all, m_lineColor);
  for (size_t i = 0; i < m_MenuItems.size(); ++i) {
    const MenuItem& item = m_MenuItems[i];
    const Rect& r = item.m_rcItem;
    if (item.m_bExistChild) {
      double right = r.x + r.width;
      // The submenu arrow is a triangle 5 points wide, with its vertical side 10 from the row's
      // right edge and its tip pointing right.
      Point a{right - 10, r.y + 5}, b{right - 10, r.y + r.height - 5};
      Point c{right - 5, r.y + r.height / 2};
      gc.strokeLine(a, b, m_lineColor);
      gc.strokeLine(b, c, m_lineColor);
      gc.strokeLine(c, a, m_lineColor);
    }
    // Only the highlighted caption changes color; no row gets a fill.
    bool lit = static_cast<int32_t>(i) == m_nSelItem;
    gc.drawText(item.m_strCaption.shown(), {r.x + kCaptionOffset.x, r.y + kCaptionOffset.y},
                m_pFont, lit ? m_selTextColor : m_textColor);
  }
}

std::string KivMenu::accessibleValue() const {
  // Returns an empty string when nothing is highlighted.
  if (m_nSelItem < 0 || m_nSelItem >= getMenuCount()) return {};
  return m_MenuItems[m_nSelItem].m_strCaption.shown();
}

std::vector<AccessibleRow> KivMenu::accessibleRows() const {
  std::vector<AccessibleRow> rows;
  for (size_t i = 0; i < m_MenuItems.size(); ++i) {
    const MenuItem& item = m_MenuItems[i];
    // Each row carries its caption, rectangle, highlight, enabled state, whether it has a submenu,
    // and the description from setMenuItemDescription.
    rows.push_back({AccessibleRole::MenuItem, item.m_strCaption.shown(), item.m_rcItem,
                    static_cast<int32_t>(i) == m_nSelItem, item.m_bEnable, item.m_bExistChild,
                    std::nullopt, item.m_strDescription.shown()});
  }
  return rows;
}

}  // namespace velt
