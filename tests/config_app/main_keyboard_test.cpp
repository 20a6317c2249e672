// VELTPLUS with the keyboard alone: Tab reaches every control a person operates on each
// page, in reading order; Ctrl+Tab changes the page and Alt+1 to Alt+5 the profile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/config_app/config_app_test_support.h"
#include "toolkit/platform/ViewWidget.h"

namespace velt::test {
namespace {

class MainKeyboard : public MainViewFixture {
 protected:
  // The window must be active for key clicks to reach a focus widget, so the fixture stops if it
  // never becomes active.
  void SetUp() override {
    MainViewFixture::SetUp();
    useNoMouse();
    start();
    window->makeKeyAndOrderFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widgetOf(*view)->window()))
        << "the main window never became active";
  }
  void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // A key goes to the focused widget, or to the main view's widget when nothing has focus.
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : widgetOf(*view);
    QTest::keyClick(to, k, mods);
  }
  // Maps the Qt focus widget back to its toolkit view.
  static KivImageView* focused() { return viewOfWidget(QApplication::focusWidget()); }
  // The views Tab stops at, once round from the first.
  std::vector<KivImageView*> tabRound() {
    std::vector<KivImageView*> seen;
    // Capped at 200 presses, so a focus cycle that never returns ends in a failure instead of
    // looping forever.
    for (int i = 0; i < 200; ++i) {
      key(Qt::Key_Tab);
      KivImageView* now = focused();
      // The round ends on returning to the first view at its stop 0. A view that keeps the focus
      // for consecutive presses is listed once.
      if (!seen.empty() && now == seen.front() && now->keyStop() == 0) return seen;
      if (seen.empty() || now != seen.back()) seen.push_back(now);
    }
    ADD_FAILURE() << "Tab never came round";
    return seen;
  }
};

// Only roles a person operates count; every other role is left out.
bool operable(const KivImageView& view) {
  switch (view.accessibleRole()) {
    case AccessibleRole::Button:
    case AccessibleRole::CheckBox:
    case AccessibleRole::Slider:
    case AccessibleRole::ScrollBar:
    case AccessibleRole::ComboBox:
    case AccessibleRole::List:
    case AccessibleRole::EditableText:
      return true;
    default:
      return false;
  }
}

// What a screen reader lists as operable in the window: shown, enabled controls.
void collectOperable(KivImageView& view, std::set<KivImageView*>& out) {
  // A hidden view is skipped along with all its subviews. A disabled view is left out, but its
  // subviews are still visited.
  if (view.isHidden()) return;
  if (operable(view) && view.isEnabled()) out.insert(&view);
  for (KivImageView* sub : view.subviews()) collectOperable(*sub, out);
}

TEST_F(MainKeyboard, OnEveryPageTabReachesEveryOperableControlInReadingOrder) {
  for (int page = 0; page < VELTView::kProfiles; ++page) {
    // Ctrl+Tab moves to the next page before each round after the first.
    if (page > 0) key(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_FALSE(view->page(page).isHidden()) << page;
    std::vector<KivImageView*> round = tabRound();
    // From the first page tab, wherever the focus started.
    const auto first = std::find(round.begin(), round.end(), &view->pageTab(0));
    ASSERT_NE(first, round.end()) << "Tab never reaches the first page tab";
    // The round is rotated to start at the first page tab, whatever view had focus when the round
    // began.
    std::rotate(round.begin(), first, round.end());
    std::set<KivImageView*> reached(round.begin(), round.end());
    std::set<KivImageView*> expected;
    collectOperable(*view, expected);
    for (KivImageView* control : expected)
      EXPECT_TRUE(reached.count(control))
          << "page " << page << ": Tab never reaches " << control->accessibleName();
    // The page tabs, each profile tab with its menu, the page, the bottom row.
    ASSERT_GE(round.size(), 20u);
    const std::vector<int32_t> top = {1, 2, 3, 4, 5, 6, 11, 7, 12, 8, 13, 9, 14, 10, 15};
    for (size_t i = 0; i < top.size(); ++i) EXPECT_EQ(round[i]->viewID(), top[i]) << i;
    const std::vector<int32_t> bottom = {16, 17, 18, 19, 20};
    for (size_t i = 0; i < bottom.size(); ++i)
      EXPECT_EQ(round[round.size() - bottom.size() + i]->viewID(), bottom[i]) << i;
    // Every stop between the top and bottom rows must lie inside the shown page's view tree.
    for (size_t i = top.size(); i < round.size() - bottom.size(); ++i) {
      bool inPage = false;
      for (KivImageView* v = round[i]; v; v = v->superview()) inPage |= v == &view->page(page);
      EXPECT_TRUE(inPage) << "page " << page << " stop " << i << " " << round[i]->accessibleName();
    }
  }
}

TEST_F(MainKeyboard, CtrlTabChangesThePageAndAltDigitsTheProfile) {
  key(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_FALSE(view->page(1).isHidden());
  EXPECT_EQ(focused(), &view->pageTab(1));
  EXPECT_TRUE(view->pageTab(1).showsFocusRing()) << "a key's shortcut moved the focus";
  // Two Ctrl+Shift+Backtab presses go from page 1 to page 0, then wrap round to page 4.
  key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(view->page(4).isHidden()) << "round the first page to the last";
  EXPECT_EQ(focused(), &view->pageTab(4));

  // Alt+3 picks profile index 2, selects its tab and moves the focus there.
  key(Qt::Key_3, Qt::AltModifier);
  EXPECT_EQ(&view->curProfile(), &view->profile(2));
  EXPECT_TRUE(view->profileTab(2).selected());
  EXPECT_EQ(focused(), &view->profileTab(2));
  view->profileTab(3).setEnable(false);
  // With profile 3 disabled, Alt+4 leaves profile 2 current.
  key(Qt::Key_4, Qt::AltModifier);
  EXPECT_EQ(&view->curProfile(), &view->profile(2)) << "a disabled profile is not chosen";
}

}  // namespace
}  // namespace velt::test
