/*
 * Draws and edits the event list of the current macro and drives the control's right-click menu.
 * Macros are owned by library_, and m_pCurMacro points at one of them; most editing calls do
 * nothing while it is null. Menu choices come back through subMsg, and menuCommand turns them into
 * recording, delay editing, deletion or inserted mouse button and wheel events. Delays are typed
 * into a text field that is created on first use and closed by Return or the next click. Arrow
 * keys move the selection by sending clicks to rows, and eventRowText feeds both the accessible
 * value and the accessible rows.
 */
#include "config_app/pages/KivMacroCtrl.h"

#include <algorithm>
#include <charconv>

#include "base/clock.h"
#include "base/wording.h"
#include "device/keycodes.h"
#include "model/limits.h"
#include "toolkit/slider_math.h"

namespace velt {

namespace {

constexpr int32_t kMenuWidth = 170;
constexpr int32_t kMouseSubMenuWidth = 120;
// Horizontal offset, within a row, of the delay text and of the delay field.
constexpr double kDelayColumn = 120;
constexpr double kDelayFieldWidth = 52;
// The menu's ID is the tick count at its creation, but never so small that it could be
// taken for one of the codes this control receives (100, 110, 114, 115, the submenus).
constexpr int32_t kLowestMenuID = 1000;

// The IDs are spaced four apart because each button's Down, Up and Click items take submenu+1, +2
// and +3. Example: the right button's items are 12, 13 and 14.
struct MouseButtonItems {
  int32_t submenu;
  const char* caption;
  uint16_t action;
};

constexpr MouseButtonItems kMouseButtons[] = {
    {7, VELT_TR("Wording", "Left button"), mouse_action::kLeft},
    {11, VELT_TR("Wording", "Right button"), mouse_action::kRight},
    {15, VELT_TR("Wording", "Middle button"), mouse_action::kMiddle},
    {19, VELT_TR("Wording", "Forward button"), mouse_action::kForward},
    {23, VELT_TR("Wording", "Back button"), mouse_action::kBack},
};

}  // namespace

// A mouse event uses its own name. A key uses its key name, or "key N" when it has none, with "
// press" added for state 0 and " release" for state 1. Example: an unnamed key with action 200 and
// state 0 gives "key 200 press, " followed by its delay string.
std::string eventRowText(const EventItem& item) {
  std::string name = item.mouseEventString();
  if (name.empty()) {
    name = std::string(keyName(item.eventAction()));
    if (name.empty()) name = "key " + std::to_string(item.eventAction());
    if (item.state() == 0) name += " press";
    if (item.state() == 1) name += " release";
  }
  return name + ", " + item.delayString();
}

KivMacroCtrl::KivMacroCtrl() = default;
KivMacroCtrl::~KivMacroCtrl() = default;

bool KivMacroCtrl::setMacroPath(const std::string& folder) {
  // The layout is set to the current bounds before loading, so the macros that are built take the
  // control's present size.
  library_.setLayout(this, {0, 0, bounds().width, bounds().height});
  return library_.setMacroPath(folder);
}

bool KivMacroCtrl::readMacroItems() {
  library_.setLayout(this, {0, 0, bounds().width, bounds().height});
  return library_.readMacroItems();
}

Macro& KivMacroCtrl::newMacro(int32_t id, const std::string& name) {
  auto macro = std::make_unique<Macro>();
  macro->initMacro(this, id, name, {0, 0, bounds().width, bounds().height});
  // Taken before the move: moving the unique_ptr into the library keeps the Macro at the same
  // address.
  Macro& added = *macro;
  library_.addMacro(std::move(macro));
  // Scrolls the list back to its top.
  if (m_scroll) m_scroll->setCurValue(m_scroll->minValue());
  return added;
}

Macro* KivMacroCtrl::newMacro(const MacroData& data) {
  library_.setLayout(this, {0, 0, bounds().width, bounds().height});
  if (!library_.addMacro(data)) return nullptr;
  // After a successful add, the new macro is taken to be the library's last entry.
  return library_.macros().back().get();
}

void KivMacroCtrl::setCurMacro(int32_t id, const std::string& name) {
  Macro* macro = getMacro(id);
  // Reuses the macro with this id if there is one; otherwise it creates it.
  m_pCurMacro = macro ? macro : &newMacro(id, name);
  if (m_scroll) m_scroll->setCurValue(m_scroll->minValue());
  redraw();
}

void KivMacroCtrl::deleteItem(int32_t id) {
  // The pointer is cleared before removal, so m_pCurMacro is never left on a removed macro.
  if (m_pCurMacro && m_pCurMacro->nID() == id) m_pCurMacro = nullptr;
  library_.removeMacro(id);
  redraw();
}

bool KivMacroCtrl::isFull() const {
  return m_pCurMacro && static_cast<int64_t>(m_pCurMacro->eventItems().size()) >= kMaxMacroEvents;
}

bool KivMacroCtrl::addItem(uint64_t type, uint64_t action, uint64_t state, uint64_t delay) {
  // With no current macro this returns true without adding anything. It returns false only when
  // the macro already holds kMaxMacroEvents events.
  if (!m_pCurMacro) return true;
  if (isFull()) return false;
  m_pCurMacro->addItem(type, action, state, delay, m_nInsertMode);
  redraw();
  return true;
}

void KivMacroCtrl::deleteSelItem() {
  if (!m_pCurMacro) return;
  m_pCurMacro->deleteSelItem();
  redraw();
}

EventItem* KivMacroCtrl::getSelItem() {
  return m_pCurMacro ? m_pCurMacro->getSelItem() : nullptr;
}

void KivMacroCtrl::removeItems() {
  if (!m_pCurMacro) return;
  m_pCurMacro->removeItems();
  redraw();
}

bool KivMacroCtrl::isHoldMacro() const {
  // An empty macro is never a hold macro, and it is not converted to MacroData just to check.
  return m_pCurMacro && !m_pCurMacro->eventItems().empty() &&
         m_pCurMacro->toMacroData().isHoldMacro();
}

void KivMacroCtrl::editDelay() {
  if (!m_pCurMacro) return;
  // The field is built once and then reused; later calls only move it and show it again.
  if (!m_delayField) {
    m_delayField = std::make_unique<KivEdit>();
    m_delayField->initView(this, 0, {kDelayColumn, 2, kDelayFieldWidth, 0});
    m_delayField->setFont(systemFont(13));
    m_delayField->setAccessibleName(Text::wording(VELT_TR("Wording", "Delay")));
    m_delayField->setOnReturn([this] { editInput(); });
    addSubview(m_delayField.get());
  }
  Rect place = {kDelayColumn, 2, kDelayFieldWidth, 0};
  // Placed on the selected row's delay column, or at the list's top with zero height when no row
  // is selected.
  if (const EventItem* row = getSelItem())
    place = {row->rect().x + kDelayColumn, row->rect().y + 2, kDelayFieldWidth, row->rect().height};
  m_delayField->setFrame(place);
  m_delayField->setHidden(false);
  m_delayField->becomeFirstResponder();
}

bool KivMacroCtrl::editInput() {
  // Returns false when the field is closed, so that mouseDown goes on to handle the click.
  if (!isDelayFieldOpen()) return false;
  std::string text = m_delayField->text();
  size_t start = text.find_first_not_of(" \t");
  int64_t delay = 0;
  // Leading spaces and tabs are skipped. from_chars stops at the first non-digit and leaves delay
  // at 0 when there are no digits. Example: "  250ms" gives 250.
  if (start != std::string::npos)
    std::from_chars(text.data() + start, text.data() + text.size(), delay);
  // A negative delay is refused: it would be stored as a wait of about 49 days.
  if (delay > 0 && delay <= UINT32_MAX) {
    if (EventItem* row = getSelItem()) row->setDelay(static_cast<uint64_t>(delay));
    m_delayField->setText({});
  }
  m_delayField->resignFirstResponder();
  m_delayField->setHidden(true);
  redraw();
  return true;
}

void KivMacroCtrl::initMenu() {
  m_menu = std::make_unique<KivMenu>();
  // Raises a small tick count to kLowestMenuID.
  m_menu->initMenu(this, std::max(tickCount(), kLowestMenuID), kMenuWidth);
  const std::pair<int32_t, const char*> top[] = {
      {kRecordBefore, VELT_TR("Wording", "Start record before event")},
      {kRecordAfter, VELT_TR("Wording", "Start record after event")},
      {kInsertMouseEvent, VELT_TR("Wording", "Insert mouse event")},
      {kInsertDelay, VELT_TR("Wording", "Insert delay")},
      {kEditDelay, VELT_TR("Wording", "Edit delay")},
      {kDeleteEvent, VELT_TR("Wording", "Delete")}};
  for (const auto& [id, caption] : top)
    m_menu->addMenuItem(id, Text::wording(caption), false, true, id == kInsertMouseEvent);
  for (const MouseButtonItems& button : kMouseButtons) {
    m_menu->addSubMenuItem(button.submenu, kInsertMouseEvent, Text::wording(button.caption), false,
                           true);
    KivMenu* sub = m_menu->getSubMenu(kInsertMouseEvent);
    //: A mouse button event: the button goes down (is pressed).
    const char* down = VELT_TR3("Wording", "Down", "button pressed");
    //: A mouse button event: the button comes up (is released).
    const char* up = VELT_TR3("Wording", "Up", "button released");
    // Down, Up and Click are submenu+1, +2 and +3, the offsets menuCommand decodes.
    sub->addSubMenuItem(button.submenu + 1, button.submenu,
                        Text::wording(down, kWordingContext, "button pressed"), false, true);
    sub->addSubMenuItem(button.submenu + 2, button.submenu,
                        Text::wording(up, kWordingContext, "button released"), false, true);
    sub->addSubMenuItem(button.submenu + 3, button.submenu,
                        Text::wording(VELT_TR("Wording", "Click")), false, true);
  }
  // The scroll wheel item hangs in the same Insert mouse event submenu as the buttons, with
  // kWheelDown and kWheelUp under it.
  m_menu->addSubMenuItem(kScrollWheel, kInsertMouseEvent,
                         Text::wording(VELT_TR("Wording", "Scroll wheel")), false, true);
  KivMenu* sub = m_menu->getSubMenu(kInsertMouseEvent);
  //: The scroll wheel turned down (towards the user).
  const char* wheelDown = VELT_TR3("Wording", "Down", "wheel turned");
  //: The scroll wheel turned up (away from the user).
  const char* wheelUp = VELT_TR3("Wording", "Up", "wheel turned");
  sub->addSubMenuItem(kWheelDown, kScrollWheel,
                      Text::wording(wheelDown, kWordingContext, "wheel turned"), false, true);
  sub->addSubMenuItem(kWheelUp, kScrollWheel,
                      Text::wording(wheelUp, kWordingContext, "wheel turned"), false, true);
  m_menu->setSubMenuWidth(kInsertMouseEvent, kMouseSubMenuWidth);
}

void KivMacroCtrl::setScrollImage(const Image& track, const Image& sliderNormal,
                                  const Image& sliderOver, const Image& lastNormal,
                                  const Image& lastOver, const Image& nextNormal,
                                  const Image& nextOver) {
  KivScrollCtrl::placeInList(m_scroll, *this, kScrollID, Macro::kRowHeight, track, sliderNormal,
                             sliderOver, lastNormal, lastOver, nextNormal, nextOver)
      .setAccessibleName(Text::wording(VELT_TR("Wording", "Events scroll bar")));
}

bool KivMacroCtrl::isMenuMessage(int32_t id) const {
  if (m_menu && id == m_menu->menuID()) return true;
  if (id == kScrollWheel) return true;
  // A message counts as a menu command when it comes from the menu itself, from the wheel submenu
  // or from any button submenu.
  return std::any_of(std::begin(kMouseButtons), std::end(kMouseButtons),
                     [id](const MouseButtonItems& b) { return b.submenu == id; });
}

void KivMacroCtrl::subMsg(int32_t id, int32_t value) {
  if (isMenuMessage(id)) {
    menuCommand(value);
    redraw();
    return;
  }
  switch (id) {
    case kScrollID:
      // The scroll bar's value moves the macro's visible rows.
      if (m_pCurMacro) m_pCurMacro->moveto(value);
      redraw();
      break;
    case kMsgItemAdded:
      if (m_scroll) m_scroll->setCurValue(value);
      break;
    case kMsgItemsOverflow:
      // The maximum only grows while the scroll bar is shown. It is then set to the reported value
      // and scrolled there, so the newest rows come into view.
      if (m_scroll && !m_scroll->isHidden()) {
        m_scroll->setMinMaxValue(m_scroll->minValue(), value);
        m_scroll->setCurValue(value);
        m_scroll->setNeedsDisplay();
      }
      break;
    default:
      break;
  }
}

void KivMacroCtrl::menuCommand(int32_t item) {
  if (item == kRecordBefore || item == kRecordAfter) {
    // Both record items insert after the selection. Record-before first moves the selection up one
    // row, then kMsgRecordAt tells the parent which item was chosen.
    m_nInsertMode = Macro::kInsertAfterSelection;
    // Recording after the row above the selected one is recording before it.
    if (item == kRecordBefore && m_pCurMacro) m_pCurMacro->selMoveUp();
    sendMsg(kMsgRecordAt, item);
    return;
  }
  if (item == kInsertDelay || item == kEditDelay) return editDelay();
  if (item == kDeleteEvent) return deleteSelItem();
  if (item == kWheelDown) return addMouseEvent(mouse_action::kWheelDown, true, false);
  if (item == kWheelUp) return addMouseEvent(mouse_action::kWheelUp, true, false);
  for (const MouseButtonItems& button : kMouseButtons) {
    int32_t choice = item - button.submenu;
    // A choice of 1 adds Down only, 2 adds Up only and 3 adds both (a click). Example: item 13
    // gives 6 against button 7, out of range, then 2 against button 11, so it adds a right button
    // up event.
    if (choice >= 1 && choice <= 3) return addMouseEvent(button.action, choice != 2, choice != 1);
  }
}

// Mouse events go after the selected row, whatever the recording's insert mode.
void KivMacroCtrl::addMouseEvent(uint16_t action, bool down, bool up) {
  if (!m_pCurMacro) return;
  // Each half checks isFull on its own, so a click one event below the limit adds only the down
  // event. Down is state 0 and up is state 1, both with delay 0.
  if (down && !isFull())
    m_pCurMacro->addItem(kMouseEventType, action, 0, 0, Macro::kInsertAfterSelection);
  if (up && !isFull())
    m_pCurMacro->addItem(kMouseEventType, action, 1, 0, Macro::kInsertAfterSelection);
}

void KivMacroCtrl::redraw() {
  setNeedsDisplay();
  accessibilityChanged();
}

void KivMacroCtrl::drawRect(GraphicsContext& gc, const Rect& dirtyRect) {
  KivImageView::drawRect(gc, dirtyRect);
  if (!m_pCurMacro) return;
  for (const EventItem& row : m_pCurMacro->eventItems()) {
    const ItemRect& r = row.rect();
    double x0 = truncToInt(r.x + 2), yb = truncToInt(r.y), yt = truncToInt(r.y + r.height);
    Color text = row.selected() ? m_selColor : m_normalColor;
    std::string mouse = row.mouseEventString();
    if (!mouse.empty()) {
      // The sum is truncated to an integer before halving, so the midpoint is computed in integer
      // arithmetic. Example: 10 + 31 gives 20 rather than 20.5.
      double m = static_cast<int32_t>(yb + yt) / 2;
      gc.strokeLine({x0, m}, {x0 + 10, m}, m_normalColor);
      gc.drawText(mouse, {x0 + 15, yb}, m_font, text);
    } else {
      // A press (state 0) draws a downward chevron and a release (state 1) an upward one; any
      // other state draws no mark.
      if (row.state() == 0) {
        gc.strokeLine({x0, yt - 9}, {x0 + 5, yb + 3}, m_normalColor);
        gc.strokeLine({x0 + 5, yb + 3}, {x0 + 10, yt - 9}, m_normalColor);
      } else if (row.state() == 1) {
        gc.strokeLine({x0, yb + 3}, {x0 + 5, yt - 9}, m_normalColor);
        gc.strokeLine({x0 + 5, yt - 9}, {x0 + 10, yb + 3}, m_normalColor);
      }
      gc.drawText(std::string(keyName(row.eventAction())), {x0 + 15, yb}, m_font, text);
    }
    gc.drawText(row.delayString(), {x0 + kDelayColumn, yb}, m_font, text);
  }
}

void KivMacroCtrl::mouseDown(const MouseEvent& event) {
  if (!m_bEnable) return;
  // A click while the delay field is open only commits or closes the field.
  if (editInput()) return;
  if (m_pCurMacro) m_pCurMacro->OnLBtDown({event.location.x, event.location.y});
  redraw();
}

void KivMacroCtrl::mouseUp(const MouseEvent& event) {
  if (!m_bEnable) return;
  if (m_pCurMacro) m_pCurMacro->OnLBtUp({event.location.x, event.location.y});
  redraw();
}

void KivMacroCtrl::rightMouseDown(const MouseEvent& event) {
  // No menu while recording.
  if (m_bRecord || !m_menu) return;
  m_menu->popMenu(event.screenLocation, KivMenu::kTopLeft);
}

void KivMacroCtrl::keyDown(const KeyEvent& event) {
  // Where the menu window has no keyboard of its own (Wayland) its opener drives it.
  if (m_menu && m_menu->isOpen()) {
    if (!m_menu->handleKey(event)) passEvent();
    return;
  }
  if (m_bRecord || !m_pCurMacro) return passEvent();
  const auto& rows = m_pCurMacro->eventItems();
  // `at` is the index of the first selected row, or -1 when no row is selected.
  int32_t at = -1;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].selected() && at < 0) at = static_cast<int32_t>(i);
  const auto count = static_cast<int32_t>(rows.size());
  constexpr uint16_t kF10 = 109;
  if (event.is(keys::kUp) || event.is(keys::kDown)) {
    // The target is clamped to the list's ends. Example: at 2 with Up gives 1, and Down with no
    // selection and at least one row gives row 0. The new row is then selected by a simulated
    // click at its centre.
    const int32_t to =
        event.keyCode == keys::kUp ? std::max(at - 1, 0) : std::min(at + 1, count - 1);
    if (to < 0 || to == at) return;
    const ItemRect& r = rows[static_cast<size_t>(to)].rect();
    m_pCurMacro->OnLBtDown({r.x + r.width / 2, r.y + r.height / 2});
    accessibilityChanged();
    setNeedsDisplay();
  } else if (event.is(keys::kForwardDelete) || event.is(keys::kBackspace)) {
    // Delete and Backspace do nothing when no row is selected.
    if (at < 0) return;
    deleteSelItem();
    accessibilityChanged();
    setNeedsDisplay();
  } else if (event.is(kF10, kModifierShift) && m_menu) {
    // Shift+F10 opens the menu 20 points right of the selected row's top-left corner, or near the
    // bottom-left corner when no row is selected.
    Point corner{4, bounds().height - 4};
    if (at >= 0)
      corner = {rows[static_cast<size_t>(at)].rect().x + 20,
                rows[static_cast<size_t>(at)].rect().y};
    m_menu->popMenu(convertToScreen(corner), KivMenu::kTopLeft);
    m_menu->highlightItem(-1);
  } else {
    passEvent();
  }
}

std::string KivMacroCtrl::accessibleValue() const {
  // The accessible value is the first selected row's text, or empty.
  if (!m_pCurMacro) return {};
  for (const EventItem& row : m_pCurMacro->eventItems())
    if (row.selected()) return eventRowText(row);
  return {};
}

std::vector<AccessibleRow> KivMacroCtrl::accessibleRows() const {
  std::vector<AccessibleRow> rows;
  if (!m_pCurMacro) return rows;
  // One list item for each event row, with its frame and selection state.
  for (const EventItem& row : m_pCurMacro->eventItems()) {
    const ItemRect& r = row.rect();
    rows.push_back({AccessibleRole::ListItem,
                    eventRowText(row),
                    {r.x, r.y, r.width, r.height},
                    row.selected() != 0});
  }
  return rows;
}

}  // namespace velt
