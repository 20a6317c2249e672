// The keyboard alone: Tab's order through a window's key views, the focus ring and its
// pixels, and the keys each control answers to, all through Qt's own key dispatch.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <string>
#include <vector>

#include "tests/support/window_driver.h"
#include "tests/toolkit/control_test_support.h"
#include "toolkit/ColorPanel.h"
#include "toolkit/KivButton.h"
#include "toolkit/KivCbnColorButton.h"
#include "toolkit/KivCheckBox.h"
#include "toolkit/KivComboxButton.h"
#include "toolkit/KivListBox.h"
#include "toolkit/KivScrollCtrl.h"
#include "toolkit/KivSliderCtrl.h"
#include "toolkit/KivSliderCtrl3D.h"
#include "toolkit/platform/ViewWidget.h"
#include "toolkit/platform/qt_accessibility.h"
#include "toolkit/platform/qt_windows.h"
#include "toolkit/slider_math.h"

namespace velt {
namespace {

using test::RecordingView;
using test::WindowDriver;

// A window of controls, the keys sent to whatever has the focus, as a person's would go.
struct Keyboard : testing::Test {
  explicit Keyboard(Size size = {300, 200}) : driver(root, size) {
    QWidget* window = widgetOf(driver.window());
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << "the window never became active";
    ViewWidget::setFocusVisible(false);
  }
  template <typename Control>
  Control& add(Control& control, int32_t id, Rect frame, KivImageView* in = nullptr) {
    control.initView(&root, id, frame);
    (in ? *in : static_cast<KivImageView&>(root)).addSubview(&control);
    return control;
  }
  static QWidget* target() { return QApplication::focusWidget(); }
  void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = target() ? target() : widgetOf(driver.window());
    QTest::keyClick(to, k, mods);
  }
  // The view with the focus and its stop, as "id" or "id.stop".
  std::string focused() const {
    KivImageView* view = viewOfWidget(QApplication::focusWidget());
    if (!view) return "none";
    std::string name = std::to_string(view->viewID());
    if (view->keyStopCount() > 1) name += "." + std::to_string(view->keyStop());
    return name;
  }
  std::vector<std::string> tabs(int count, Qt::Key k = Qt::Key_Tab) {
    std::vector<std::string> seen;
    for (int i = 0; i < count; ++i) {
      key(k);
      seen.push_back(focused());
    }
    return seen;
  }

  RecordingView root;
  WindowDriver driver;
};

// Tab visits shown, enabled key views in their order, into subviews, a slider's thumbs
// one by one, round the ends; Shift+Tab the other way. Labels and hidden or disabled
// controls are skipped.
TEST_F(Keyboard, TabVisitsShownEnabledKeyViewsInOrderRoundTheEnds) {
  KivButton first, hidden, disabled;
  KivCheckBox box;
  KivImageView group, hiddenGroup;
  KivSliderCtrl3D thumbs;
  KivScrollCtrl bar;
  KivButton inHiddenGroup;
  add(first, 1, {10, 160, 60, 20});
  add(hidden, 2, {80, 160, 60, 20}).setHidden(true);
  add(disabled, 3, {150, 160, 60, 20}).setEnable(false);
  add(box, 4, {220, 160, 20, 20});
  add(group, 5, {0, 0, 300, 150});
  add(thumbs, 6, {10, 100, 200, 30}, &group);
  add(bar, 7, {260, 10, 16, 100}, &group);
  add(hiddenGroup, 8, {0, 0, 50, 50}, &group);
  add(inHiddenGroup, 9, {0, 0, 20, 20}, &hiddenGroup);
  hiddenGroup.setHidden(true);

  EXPECT_EQ(tabs(7), (std::vector<std::string>{"1", "4", "6.0", "6.1", "6.2", "7", "1"}));
  EXPECT_EQ(tabs(3, Qt::Key_Backtab), (std::vector<std::string>{"7", "6.2", "6.1"}));
  disabled.setEnable(true);
  hiddenGroup.setHidden(false);
  EXPECT_EQ(tabs(4), (std::vector<std::string>{"6.2", "7", "9", "1"}));
  EXPECT_EQ(tabs(1), (std::vector<std::string>{"3"}));
}

// A view that takes every key while it has the focus gets Tab as a key.
struct Capture : KivImageView {
  bool canBecomeKeyView() const override { return true; }
  bool takesEveryKey() const override { return true; }
  void keyDown(const KeyEvent& event) override { codes.push_back(event.keyCode); }
  std::vector<uint16_t> codes;
};

TEST_F(Keyboard, AViewThatTakesEveryKeyGetsTabAsAKey) {
  Capture capture;
  KivButton after;
  add(capture, 1, {10, 10, 50, 20});
  add(after, 2, {70, 10, 50, 20});
  key(Qt::Key_Tab);
  ASSERT_EQ(focused(), "1");
  key(Qt::Key_Tab);
  key(Qt::Key_Backtab);
  EXPECT_EQ(focused(), "1");
  EXPECT_EQ(capture.codes, (std::vector<uint16_t>{keys::kTab, keys::kTab}));
}

// The ring shows when the keyboard moved the focus, not after a click or a programmatic
// move, and goes at the next press of a mouse button. A screen reader hears the focus.
TEST_F(Keyboard, TheRingShowsAfterTheKeyboardOnlyAndTheFocusIsAnnounced) {
  KivButton a, b;
  add(a, 1, {10, 10, 50, 20});
  add(b, 2, {70, 10, 50, 20});
  std::vector<QObject*> focusedObjects;
  setAccessibilityRecorder([&](QAccessibleEvent& event) {
    if (event.type() == QAccessible::Focus) focusedObjects.push_back(event.object());
  });
  widgetOf(a)->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(a.hasKeyFocus());
  EXPECT_FALSE(a.showsFocusRing()) << "a click's focus";
  key(Qt::Key_Tab);
  EXPECT_TRUE(b.showsFocusRing());
  EXPECT_FALSE(a.showsFocusRing());
  key(Qt::Key_Backtab);
  EXPECT_TRUE(a.showsFocusRing());
  driver.press({250, 150});
  driver.release({250, 150});
  EXPECT_FALSE(a.showsFocusRing()) << "a mouse press turns the ring off";
  EXPECT_FALSE(ViewWidget::focusVisible());
  setAccessibilityRecorder({});
  EXPECT_EQ(focusedObjects, (std::vector<QObject*>{widgetOf(a), widgetOf(b), widgetOf(a)}));
}

// The ring's pixels at a ratio: drawn for that ratio, not scaled, so that its middle
// line is the ring's colour exactly at 1, 1.5 and 2.
TEST_F(Keyboard, TheRingIsSharpAtEveryRatio) {
  KivButton button;
  add(button, 1, {10, 10, 60, 30});
  key(Qt::Key_Tab);
  ASSERT_TRUE(button.showsFocusRing());
  const QRgb ring = qRgb(179, 211, 53);
  for (double ratio : {1.0, 1.5, 2.0}) {
    QImage image(QSize(60, 30) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widgetOf(button)->render(&image);
    // The accent band runs from 1 to 3 points in from each edge; its middle, 2 points in.
    const int middle = static_cast<int>(2 * ratio);
    const int across = static_cast<int>(30 * ratio / 2);
    EXPECT_EQ(image.pixel(middle, across), ring) << "left edge at ratio " << ratio;
    EXPECT_EQ(image.pixel(static_cast<int>(60 * ratio) - 1 - middle, across), ring) << ratio;
    EXPECT_EQ(qAlpha(image.pixel(static_cast<int>(30 * ratio), across)), 0)
        << "the inside is the button's own picture (none here) at ratio " << ratio;
    EXPECT_EQ(image.pixel(0, across), qRgb(0, 0, 0)) << "the dark edge at ratio " << ratio;
  }
}

// Space and Return press a button on their release, once, and only a press that went
// down on it; a check box toggles with Space.
TEST_F(Keyboard, SpaceAndReturnPressButtonsAndSpaceTogglesCheckBoxes) {
  KivButton button;
  KivCheckBox box;
  add(button, 11, {10, 10, 50, 20});
  add(box, 12, {70, 10, 20, 20});
  key(Qt::Key_Tab);
  QTest::keyPress(target(), Qt::Key_Space);
  EXPECT_EQ(button.mouseState(), KivButton::kPressed);
  EXPECT_TRUE(root.commands.empty()) << "the press waits for the release";
  QTest::keyRelease(target(), Qt::Key_Space);
  key(Qt::Key_Return);
  key(Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyRelease(target(), Qt::Key_Return);  // a release alone
  key(Qt::Key_A);
  EXPECT_EQ(root.commands, (std::vector<int32_t>{11, 11, 11}));
  root.commands.clear();
  key(Qt::Key_Tab);
  key(Qt::Key_Space);
  EXPECT_TRUE(box.isCheck());
  key(Qt::Key_Return);
  EXPECT_TRUE(box.isCheck()) << "Return does not toggle";
  key(Qt::Key_Space);
  EXPECT_FALSE(box.isCheck());
  EXPECT_EQ(root.commands, (std::vector<int32_t>{12, 12}));
}

// The keys of a slider and a scroll bar, each reported as the mouse's changes are.
TEST(SliderKeys, MoveByStepsPagesAndToTheEnds) {
  struct Case {
    uint16_t key;
    int32_t from;
    int32_t to;
  };
  // Range 0..1000 in steps of 10: a page is 100.
  const Case cases[] = {
      {keys::kRight, 400, 410}, {keys::kUp, 400, 410},     {keys::kLeft, 400, 390},
      {keys::kDown, 400, 390},  {keys::kPageUp, 400, 500}, {keys::kPageDown, 400, 300},
      {keys::kHome, 400, 0},    {keys::kEnd, 400, 1000},   {keys::kRight, 1000, 1000},
      {keys::kPageDown, 40, 0}, {keys::kRight, 403, 410},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sliderKeyValue(c.key, c.from, 0, 1000, 10), c.to) << c.key << " from " << c.from;
  EXPECT_FALSE(sliderKeyValue(keys::kReturn, 400, 0, 1000, 10).has_value());
  EXPECT_EQ(sliderKeyValue(keys::kPageUp, 100, 100, 200, 50), 150) << "a page is a step at least";
}

TEST_F(Keyboard, SlidersAndScrollBarsMoveAndReport) {
  KivSliderCtrl slider;
  KivSliderCtrl3D thumbs;
  KivScrollCtrl bar;
  add(slider, 21, {10, 150, 200, 20}).setMinMaxValue(100, 1000, 50);
  slider.setCurValue(400, false);
  add(thumbs, 22, {10, 100, 200, 30}).setMinMaxValue(200, 3200, 100);
  thumbs.setCurValue1(400, false);
  thumbs.setCurValue2(800, false);
  add(bar, 23, {260, 10, 16, 100}).setMinMaxValue(3, 9);
  bar.setCurValue(3);
  root.messages.clear();
  key(Qt::Key_Tab);
  key(Qt::Key_Right);
  key(Qt::Key_End);
  key(Qt::Key_End);  // already there: no report
  key(Qt::Key_Tab);
  key(Qt::Key_Tab);  // the second thumb
  key(Qt::Key_Up);
  key(Qt::Key_Tab);
  key(Qt::Key_Tab);
  key(Qt::Key_Down);
  key(Qt::Key_PageDown);
  key(Qt::Key_Home);
  EXPECT_EQ(
      root.messages,
      (test::Messages{
          {21, 450}, {21, 1000}, {22, sliderThumbMessage(2, 900)}, {23, 4}, {23, 5}, {23, 3}}));
  EXPECT_EQ(thumbs.getCurValue1(), 400);
  EXPECT_EQ(bar.getCurValue(), 3);
}

// A drop-down opens with Space, Return or Alt+Down on its current item; the arrows walk
// the enabled items, Right opens a submenu and Left closes it, Return chooses, Escape
// closes and leaves the focus on the button. The same keys work when the button hands
// them on (Wayland, where the menu window has no keyboard): handleKey.
struct DropDown : Keyboard {
  DropDown() {
    add(combo, 31, {10, 150, 120, 20});
    combo.insertItem(1, "Left");
    combo.insertItem(2, "Right");
    combo.insertItem(3, "Keys");
    combo.insertItem(4, "Middle");
    combo.insertSubItem(41, 3, "A");
    combo.insertSubItem(42, 3, "B");
    combo.menu()->setMenuItemEnable(2, false);
    combo.setCurItemID(1);
    key(Qt::Key_Tab);
  }
  int32_t highlighted(KivMenu& menu) const {
    const int32_t row = menu.highlighted();
    return row < 0 ? -1 : menu.menuItems()[static_cast<size_t>(row)].m_uID;
  }
  KivComboxButton combo;
};

TEST_F(DropDown, TheArrowsWalkEnabledItemsAndReturnChooses) {
  for (Qt::Key opener : {Qt::Key_Space, Qt::Key_Return}) {
    key(opener);
    ASSERT_TRUE(combo.menu()->isOpen()) << opener;
    EXPECT_EQ(highlighted(*combo.menu()), 1);
    key(Qt::Key_Down);
    EXPECT_EQ(highlighted(*combo.menu()), 3) << "the disabled item is passed over";
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(highlighted(*combo.menu()), 4) << "round the top";
    key(Qt::Key_Escape);
    EXPECT_FALSE(combo.menu()->isOpen());
    EXPECT_TRUE(combo.hasKeyFocus());
  }
  EXPECT_TRUE(root.messages.empty());
  QTest::keyClick(target(), Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(combo.menu()->isOpen());
  key(Qt::Key_End);
  key(Qt::Key_Return);
  EXPECT_FALSE(combo.menu()->isOpen());
  EXPECT_EQ(root.messages, (test::Messages{{31, 4}}));
  EXPECT_EQ(combo.caption(), "Middle");
}

TEST_F(DropDown, RightOpensASubmenuAndLeftClosesIt) {
  KivMenu& menu = *combo.menu();
  // The button drives the menu as it does where the menu has no keyboard.
  KeyEvent down;
  down.keyCode = keys::kDown;
  key(Qt::Key_Space);
  ASSERT_TRUE(menu.handleKey(down));
  KeyEvent right;
  right.keyCode = keys::kRight;
  menu.handleKey(right);
  KivMenu* sub = menu.findSubMenu(3);
  ASSERT_TRUE(sub && sub->isOpen());
  EXPECT_EQ(highlighted(*sub), 41);
  menu.handleKey(down);
  KeyEvent left;
  left.keyCode = keys::kLeft;
  menu.handleKey(left);
  EXPECT_FALSE(sub->isOpen());
  EXPECT_TRUE(menu.isOpen());
  menu.handleKey(right);
  menu.handleKey(down);
  KeyEvent pick;
  pick.keyCode = keys::kReturn;
  menu.handleKey(pick);
  EXPECT_FALSE(menu.isOpen());
  EXPECT_EQ(root.messages, (test::Messages{{31, 42}}));
  KeyEvent letter;
  letter.keyCode = 0;
  EXPECT_FALSE(menu.handleKey(letter)) << "a key the menu does not use";
}

// A colour button's palette: opened by Return on the square of its colour, walked with
// the arrows round the rows, picked with Return; Escape closes it without a pick.
TEST_F(Keyboard, ThePaletteIsWalkedWithTheArrowsAndPickedWithReturn) {
  KivCbnColorButton button;
  add(button, 41, {10, 150, 40, 20});
  key(Qt::Key_Tab);
  key(Qt::Key_Return);
  ColorPanel& panel = *button.panel();
  ASSERT_TRUE(panel.isShowing());
  EXPECT_EQ(panel.keySquare(), 0);
  KeyEvent e;
  for (uint16_t k : {keys::kLeft, keys::kDown, keys::kRight}) {
    e.keyCode = k;
    EXPECT_TRUE(panel.handleKey(e));
  }
  EXPECT_EQ(panel.keySquare(), 5) << "left of the first is the row's last; down a row; right";
  e.keyCode = keys::kUp;
  panel.handleKey(e);
  panel.handleKey(e);
  EXPECT_EQ(panel.keySquare(), 15) << "up from the top row is the bottom row";
  e.keyCode = keys::kEscape;
  panel.handleKey(e);
  EXPECT_FALSE(panel.isShowing());
  EXPECT_TRUE(root.commands.empty());
  key(Qt::Key_Return);
  key(Qt::Key_Down);
  key(Qt::Key_Return);
  EXPECT_FALSE(panel.isShowing());
  EXPECT_EQ(root.commands, (std::vector<int32_t>{41}));
  ASSERT_TRUE(button.color().has_value());
  EXPECT_EQ(colorHexName(*button.color()), colorHexName(panel.colorInIndex(5)));
  key(Qt::Key_Space);
  EXPECT_EQ(panel.keySquare(), 5) << "opens on the square of the button's colour";
}

// A list box's Up and Down select and report, as clicks do; Delete goes on to the page.
TEST_F(Keyboard, ListBoxUpAndDownSelect) {
  KivListBox list;
  add(list, 51, {10, 10, 150, 120});
  for (const char* name : {"One", "Two", "Three"}) list.addItem(name);
  root.messages.clear();
  key(Qt::Key_Tab);
  key(Qt::Key_Up);
  key(Qt::Key_Up);
  key(Qt::Key_Up);  // at the top already
  key(Qt::Key_End);
  EXPECT_EQ(root.messages, (test::Messages{{101, 17}, {101, 16}, {101, 18}}));
  EXPECT_EQ(list.getSelItem()->m_strText, "Three");
}

}  // namespace
}  // namespace velt
