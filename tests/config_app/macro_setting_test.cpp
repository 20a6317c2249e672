// The macro page and its event list: recording with the manual clock and synthetic key
// events, the name list, the context menu, the delay field and the scroll range.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "device/commands.h"
#include "device/profile_image.h"
#include "model/limits.h"
#include "tests/config_app/config_app_test_support.h"
#include "tests/support/window_driver.h"
#include "tests/toolkit/render_support.h"
#include "toolkit/keyboard_grab.h"
#include "toolkit/layout/dialog_layout.h"
#include "toolkit/layout/main_layout.h"

namespace velt::test {
namespace {

using namespace std::chrono_literals;

// One macro event flattened into four ints, so whole event lists compare with == and a failing
// check can print them.
struct Row {
  int type, action, state, delay;
  bool operator==(const Row&) const = default;
};
// Prints a row as a tuple, e.g. "(1, 0, 0, 100)", so a failed EXPECT_EQ shows every row of both
// lists.
std::ostream& operator<<(std::ostream& out, const Row& r) {
  return out << "(" << r.type << ", " << r.action << ", " << r.state << ", " << r.delay << ")";
}

// A null macro yields an empty list, so a test can still compare after the current macro is gone.
// The delay is narrowed to int to match Row.
std::vector<Row> rowsOf(const Macro* macro) {
  std::vector<Row> rows;
  if (!macro) return rows;
  for (const EventItem& item : macro->eventItems())
    rows.push_back(
        {item.eventType(), item.eventAction(), item.state(), static_cast<int>(item.delay())});
  return rows;
}

// The action values the recorded rows are expected to carry for these keys. The modifier keys are
// listed because one test checks a press and a release for each.
constexpr int kA = 0, kB = 11, kShift = 56, kControl = 59, kCommand = 55, kCapsLock = 57;

// Before each test the main view is started without a mouse and switched to the macro page.
class MacroPage : public MainViewFixture {
 protected:
  void SetUp() override {
    MainViewFixture::SetUp();
    useNoMouse();
    start();
    view->OnCmd(4);  // the macro page's tab
  }
  MacroSettingView& page() { return view->macroSettingView(); }
  KivMacroCtrl& events() { return page().eventList(); }
  Macro* current() { return events().curMacro(); }
  // A new macro, named and current, as the name list's entry field makes it.
  void createMacro(const std::string& name) {
    // This command opens the name list's entry field. ASSERT_* here ends only this helper, not the
    // calling test.
    page().OnCmd(102);
    ASSERT_TRUE(page().nameList().isEntryOpen());
    page().nameList().textField()->setText(name);
    // Committing the typed name creates the macro and makes it the event list's current one, as
    // the next check requires.
    page().nameList().editInput();
    ASSERT_NE(current(), nullptr);
  }
  // Every synthetic key event goes to the page's own widget.
  QWidget* keyTarget() { return widgetOf(page()); }
  void press(Qt::Key key) { QTest::keyPress(keyTarget(), key); }
  void release(Qt::Key key) { QTest::keyRelease(keyTarget(), key); }
  // QTest::keyPress cannot set the auto-repeat flag, so the event is built by hand with autorepeat
  // true and delivered synchronously.
  void repeat(Qt::Key key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, {}, true);
    QApplication::sendEvent(keyTarget(), &down);
  }
  // Advances the fixture's manual clock instead of sleeping, so a recorded delay equals the wait
  // exactly: wait(100ms) before a press gives that press delay 100.
  void wait(std::chrono::milliseconds time) { timers.clock().advance(time); }
  // Start (106) and Stop (107) bracket the keys. Start also empties the current macro, so each
  // recording replaces the last.
  void record(std::function<void()> keys) {
    page().OnCmd(106);
    keys();
    page().OnCmd(107);
  }
};

// With the delay box checked, each row's delay is the time since the previous step: 100 ms from
// Start to the press, then 500 ms to the release. State 0 is the press and 1 the release.
TEST_F(MacroPage, RecordsPressesAndReleasesWithDelaysOnlyWhenAsked) {
  createMacro("Fire");
  page().delayBox().check(true);
  record([&] {
    wait(100ms);
    press(Qt::Key_A);
    wait(500ms);
    release(Qt::Key_A);
  });
  EXPECT_EQ(rowsOf(current()), (std::vector<Row>{{1, kA, 0, 100}, {1, kA, 1, 500}}));

  page().delayBox().check(false);
  // The 300 ms wait is still run on the clock, but it is dropped because the box is unchecked.
  record([&] {
    press(Qt::Key_A);
    wait(300ms);
    release(Qt::Key_A);
  });
  EXPECT_EQ(rowsOf(current()), (std::vector<Row>{{1, kA, 0, 0}, {1, kA, 1, 0}}))
      << "Start clears the macro; without the box every delay is 0";
}

// Neither the auto-repeat event nor the plain second press of a key already held adds a row, so
// one press and one release remain.
TEST_F(MacroPage, AHeldKeyRepeatingRecordsOnePressAndHoldRecordingKeepsPressesOnly) {
  createMacro("Run");
  record([&] {
    press(Qt::Key_A);
    repeat(Qt::Key_A);
    press(Qt::Key_A);  // the held code again, without the repeat flag
    release(Qt::Key_A);
  });
  EXPECT_EQ(rowsOf(current()), (std::vector<Row>{{1, kA, 0, 0}, {1, kA, 1, 0}}));

  // With the hold box checked, releases are dropped and only the presses of A and B are stored, in
  // order.
  page().holdBox().check(true);
  record([&] {
    press(Qt::Key_A);
    release(Qt::Key_A);
    press(Qt::Key_B);
    release(Qt::Key_B);
  });
  EXPECT_EQ(rowsOf(current()), (std::vector<Row>{{1, kA, 0, 0}, {1, kB, 0, 0}}));
}

// Each modifier gives its own press and release in the order they happen, so Shift wraps the A
// rows. Key_Meta is expected to record as kCommand.
TEST_F(MacroPage, ModifiersAloneAndAroundKeysGiveAPressAndAReleaseEach) {
  createMacro("Mods");
  record([&] {
    press(Qt::Key_Shift);
    press(Qt::Key_A);
    release(Qt::Key_A);
    release(Qt::Key_Shift);
    for (Qt::Key alone : {Qt::Key_Control, Qt::Key_Meta, Qt::Key_CapsLock}) {
      press(alone);
      release(alone);
    }
  });
  EXPECT_EQ(rowsOf(current()), (std::vector<Row>{{1, kShift, 0, 0},
                                                 {1, kA, 0, 0},
                                                 {1, kA, 1, 0},
                                                 {1, kShift, 1, 0},
                                                 {1, kControl, 0, 0},
                                                 {1, kControl, 1, 0},
                                                 {1, kCommand, 0, 0},
                                                 {1, kCommand, 1, 0},
                                                 {1, kCapsLock, 0, 0},
                                                 {1, kCapsLock, 1, 0}}));
}

// Clicking delay checks it. Clicking hold checks hold and unchecks delay. Clicking delay again
// unchecks hold, so at most one box is checked.
TEST_F(MacroPage, TheTwoBoxesExcludeEachOtherAndHoldStillWhileRecording) {
  click(page().delayBox());
  EXPECT_TRUE(page().delayBox().isCheck());
  click(page().holdBox());
  EXPECT_TRUE(page().holdBox().isCheck());
  EXPECT_FALSE(page().delayBox().isCheck());
  click(page().delayBox());
  EXPECT_FALSE(page().holdBox().isCheck());

  createMacro("Locked");
  page().OnCmd(106);
  // While recording, Stop is shown and Start hidden.
  EXPECT_TRUE(page().stopButton().isHidden() == false && page().startButton().isHidden());
  // Both boxes are disabled during recording, so this click leaves hold unchecked and delay still
  // checked.
  click(page().holdBox());
  EXPECT_FALSE(page().holdBox().isCheck()) << "a disabled box does not change";
  EXPECT_TRUE(page().delayBox().isCheck());
  page().OnCmd(107);
  // Stopping enables the boxes again.
  EXPECT_TRUE(page().holdBox().isEnabled());
}

TEST_F(MacroPage, SelectingAHoldMacroChecksHoldAndAnotherMacroUnchecksIt) {
  // Macros are added straight to the page with ids 20 and 21. "Hold" holds a press only, while
  // "Tap" holds a press and a release.
  MacroData hold(20, "Hold");
  hold.addEvent(1, kA, 0, 0);
  page().addMacro(hold);
  MacroData tap(21, "Tap");
  tap.addEvent(1, kA, 0, 0);
  tap.addEvent(1, kA, 1, 0);
  page().addMacro(tap);
  page().delayBox().check(true);

  // The selection is set on the items directly and then announced with kListSelChanged, without a
  // click.
  page().nameList().getItem(20)->m_bSelected = true;
  page().nameList().getItem(21)->m_bSelected = false;
  page().subMsg(KivListBox::kListSelChanged, 20);
  // Selecting the press-only macro checks hold and unchecks delay, keeping the boxes exclusive.
  EXPECT_TRUE(page().holdBox().isCheck());
  EXPECT_FALSE(page().delayBox().isCheck());

  page().delayBox().check(true);
  page().subMsg(KivListBox::kListSelChanged, 21);
  EXPECT_FALSE(page().holdBox().isCheck());
  EXPECT_TRUE(page().delayBox().isCheck()) << "left as it was";
}

TEST_F(MacroPage, DeletingTheLastMacroLeavesNoneAndItsButtonsFallBack) {
  createMacro("Only");
  record([&] {
    press(Qt::Key_A);
    release(Qt::Key_A);
  });
  // The macro is bound to button menu 1 first, so the fallback after deleting it can be checked.
  int32_t id = current()->nID();
  MouseSettingView& buttons = view->mouseSettingView();
  buttons.loadMacroList();
  buttons.functionMenu(1).subMsg(0, id);
  ASSERT_EQ(buttons.functionMenu(1).caption(), "Only");

  // The dialog's answer is registered before the delete command opens it. Button 134 goes ahead
  // with the delete.
  whenDialogRuns(kDeleteMacroDialog, clickButton(134));
  page().OnCmd(103);
  EXPECT_TRUE(page().nameList().boxItems().empty());
  EXPECT_EQ(page().nameList().getSelItem(), nullptr);
  EXPECT_EQ(current(), nullptr);
  EXPECT_FALSE(page().macroData(id).has_value());
  // The deleted macro's binding falls back: the menu shows "Right click" and the current profile's
  // key2 mapping table is 1.
  EXPECT_EQ(buttons.functionMenu(1).caption(), "Right click");
  EXPECT_EQ(view->curProfile().key2().keyMappingTable(), 1);

  page().keyMessage(kA, 0);  // nothing current: nothing recorded, nothing breaks
}

// While recording, both New and Delete each raise the same alert. No entry field opens and the one
// macro stays in the list.
TEST_F(MacroPage, NewAndDeleteAreRefusedWhileRecording) {
  createMacro("Busy");
  page().OnCmd(106);
  page().OnCmd(102);
  page().OnCmd(103);
  EXPECT_FALSE(page().nameList().isEntryOpen());
  EXPECT_EQ(alerts(), (std::vector<std::string>{"Please stop recording", "Please stop recording"}));
  EXPECT_EQ(page().nameList().boxItems().size(), 1u);
  page().OnCmd(107);
}

TEST_F(MacroPage, RecordingStopsAtTheEventLimitWithAMessage) {
  createMacro("Long");
  page().OnCmd(106);
  // Fills the macro to one short of the limit, alternating state 0 and 1 through i % 2. With limit
  // N this stores N-1 rows.
  for (int64_t i = 0; i + 1 < kMaxMacroEvents; ++i) events().addItem(1, kA, i % 2, 0);
  press(Qt::Key_B);  // the last event that fits
  EXPECT_TRUE(page().isRecording());
  // The release would be event N+1, so instead of being stored it stops the recording and raises
  // one alert.
  release(Qt::Key_B);
  EXPECT_FALSE(page().isRecording());
  // The size equals the limit exactly, which shows the release was not stored.
  EXPECT_EQ(current()->eventItems().size(), static_cast<size_t>(kMaxMacroEvents));
  ASSERT_EQ(alerts().size(), 1u);
  EXPECT_NE(alerts()[0].find("2000 events"), std::string::npos) << alerts()[0];
}

// Answers every grab as told and records what the page asked.
class ScriptedGrabber : public KeyboardGrabber {
 public:
  // The log is held by reference, so the vector it names must outlive the grabber.
  explicit ScriptedGrabber(KeyboardGrab answer, std::vector<std::string>& calls)
      : answer_(answer), calls_(calls) {}
  // Every grab is logged and answered with the same fixed value.
  KeyboardGrab grab(KivImageView&) override {
    calls_.push_back("grab");
    return answer_;
  }
  void release(KivImageView&) override { calls_.push_back("release"); }

 private:
  KeyboardGrab answer_;
  std::vector<std::string>& calls_;
};

class MacroPageGrab : public MacroPage {
 protected:
  // The log is cleared before a new grabber is installed, so each round's expected calls start
  // from nothing.
  void answerGrabs(KeyboardGrab answer) {
    grabs.clear();
    setKeyboardGrabber(std::make_unique<ScriptedGrabber>(answer, grabs));
  }
  // The grabber refers to grabs, so it is removed before the fixture goes away.
  void TearDown() override {
    setKeyboardGrabber(nullptr);
    MacroPage::TearDown();
  }
  std::vector<std::string> grabs;
};

using Calls = std::vector<std::string>;

// The desktop's keys are the recording's from Start until Stop, another page, OK or
// Cancel; coming back to the page while it still records takes them again.
TEST_F(MacroPageGrab, TheKeyboardIsHeldFromStartUntilStopAnotherPageOkOrCancel) {
  // Each entry is a way to end a recording or leave the page. backToThePage marks the one where
  // recording continues and the page is shown again.
  const struct {
    const char* what;
    std::function<void()> end;
    bool backToThePage;
  } ends[] = {
      {"Stop", [&] { page().OnCmd(107); }, false},
      {"another page", [&] { view->OnCmd(1); }, true},
      {"OK", [&] { view->OnCmd(kMainOK.id); }, false},
      {"Cancel", [&] { view->OnCmd(kMainCancel.id); }, false},
  };
  createMacro("Keys");
  for (const auto& end : ends) {
    answerGrabs(KeyboardGrab::Taken);
    page().OnCmd(106);
    EXPECT_EQ(grabs, (Calls{"grab"})) << end.what;
    // Each way of ending logs exactly one release after the grab.
    end.end();
    EXPECT_EQ(grabs, (Calls{"grab", "release"})) << end.what;
    if (end.backToThePage) {
      view->OnCmd(4);
      EXPECT_EQ(grabs, (Calls{"grab", "release", "grab"})) << end.what << ", then back";
    }
    // A final Stop; for rounds that already stopped this is a second Stop. The last logged call
    // must be a release, so no grab is left open.
    page().OnCmd(107);
    EXPECT_EQ(grabs.back(), "release") << end.what;
  }
}

// Closed to the tray while recording, the window lets the keys go (the desktop ends the
// grab with the window anyway) and takes them again when it is shown; a page that does
// not record takes nothing on showing.
TEST_F(MacroPageGrab, ARecordingTakesTheKeysAgainWhenItsWindowIsShownAgain) {
  createMacro("Keys");
  answerGrabs(KeyboardGrab::Taken);
  page().OnCmd(106);
  // Hiding the window while recording logs a release, and showing it grabs again.
  view->windowHidden();
  view->windowShown();
  EXPECT_EQ(grabs, (Calls{"grab", "release", "grab"}));
  page().OnCmd(107);
  // After Stop, hiding and showing add nothing: the log still ends with the release from Stop.
  view->windowHidden();
  view->windowShown();
  EXPECT_EQ(grabs, (Calls{"grab", "release", "grab", "release"}));
  page().OnCmd(106);
  // Switching page while recording releases the keys, and showing the window while on another page
  // takes none.
  view->OnCmd(1);  // recording, on another page
  view->windowShown();
  EXPECT_EQ(grabs.back(), "release") << "the Buttons page takes no keys";
}

// Where the compositor keeps its shortcuts the first recording says so, once: not again
// on the next recording nor on coming back to the page. Elsewhere nothing is said.
TEST_F(MacroPageGrab, WithoutTheCompositorsShortcutsTheFirstRecordingSaysSoOnce) {
  createMacro("Keys");
  // Taken and Unavailable both record without any alert.
  for (KeyboardGrab answer : {KeyboardGrab::Taken, KeyboardGrab::Unavailable}) {
    answerGrabs(answer);
    record([] {});
    EXPECT_TRUE(alerts().empty()) << static_cast<int>(answer);
  }
  answerGrabs(KeyboardGrab::ShortcutsNotOffered);
  // The press is stored while the alert is shown, so the macro ends with one row.
  record([&] { press(Qt::Key_A); });
  EXPECT_EQ(alerts(), (std::vector<std::string>{kShortcutsNotKeptText}));
  EXPECT_EQ(rowsOf(current()).size(), 1u) << "the recording goes on after the message";
  // A grab that did not take the keys is never released.
  EXPECT_EQ(grabs, (Calls{"grab"})) << "nothing to let go";
  // A second recording, with a trip to another page and back, raises no second alert.
  page().OnCmd(106);
  view->OnCmd(1);
  view->OnCmd(4);
  page().OnCmd(107);
  EXPECT_EQ(alerts().size(), 1u);
}

TEST_F(MacroPage, ControlsHaveTheNamesAPersonReads) {
  std::pair<KivImageView*, const char*> names[] = {{&page().nameList(), "Macros"},
                                                   {&events(), "Macro events"},
                                                   {&page().newButton(), "New macro"},
                                                   {&page().deleteButton(), "Delete macro"},
                                                   {&page().delayBox(), "Record delays"},
                                                   {&page().holdBox(), "Record presses only"},
                                                   {&page().startButton(), "Start recording"},
                                                   {&page().stopButton(), "Stop recording"}};
  for (const auto& [control, name] : names) EXPECT_EQ(control->accessibleName(), name);
  createMacro("Read");
  EXPECT_EQ(page().nameList().textField()->accessibleName(), "New macro name");
  // Each added row becomes the selected one, so the second row is selected. The accessible name
  // spells out the event and its delay.
  events().addItem(1, kA, 0, 250);
  events().addItem(16, 242, 1, 0);
  std::vector<AccessibleRow> rows = events().accessibleRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "A press, 250 ms");
  EXPECT_EQ(rows[1].name, "Right button up, 0 ms");
  EXPECT_TRUE(rows[1].selected);
}

// The event list on its own, in a window, with the shared scroll pictures.
class EventList : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 300×180 list sits in a 400×300 parent. initMenu builds the context menu the later tests
    // open.
    parent.initView(nullptr, 0, {0, 0, 400, 300});
    list.initView(&parent, 101, {0, 0, 300, 180});
    parent.addSubview(&list);
    list.initMenu();
    Image track = Image::blank({12, 600}), piece = Image::blank({12, 12});
    // Blank images are enough for the scroll bar to exist.
    list.setScrollImage(track, piece, piece, piece, piece, piece, piece);
    // Gives the list a current macro, id 16, for add to append to; a later test deletes it by that
    // id.
    list.setCurMacro(16, "Test");
  }
  void add(Row r) {
    list.addItem(static_cast<uint64_t>(r.type), static_cast<uint64_t>(r.action),
                 static_cast<uint64_t>(r.state), static_cast<uint64_t>(r.delay));
  }
  // Clicks 5 px inside the row's rectangle, on the macro itself, to select that row.
  void select(size_t index) {
    const ItemRect& r = list.curMacro()->eventItems()[index].rect();
    list.curMacro()->OnLBtDown({r.x + 5, r.y + 5});
  }
  // Sends the submenu and item ids the context menu would send when an entry is chosen.
  void chooseFromMenu(int32_t submenu, int32_t item) { list.subMsg(submenu, item); }
  RecordingView parent;
  KivMacroCtrl list;
};

// Pixels drawn at all in the rectangle (bottom left).
int inkIn(const QImage& image, const Rect& r) {
  // A pixel counts if its alpha is above 0. The rectangle's bounds are truncated to whole pixels.
  int count = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.maxY()); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.maxX()); ++x)
      if (qAlpha(pixelAt(image, x, y)) > 0) ++count;
  return count;
}

TEST_F(EventList, DrawsKeyRowsWithMarkersAndMouseRowsWithADash) {
  add({1, 0, 0, 250});
  add({16, 242, 1, 0});
  QImage picture = render(list);
  const ItemRect key = list.curMacro()->eventItems()[0].rect();
  const ItemRect mouse = list.curMacro()->eventItems()[1].rect();
  // Text is expected in grey on an unselected row and in green on the selected one. The last added
  // row, the mouse row, is selected.
  const QRgb normal = qRgb(190, 190, 190), selected = qRgb(179, 211, 53);
  // Column areas are offsets from the row's left edge plus 2: name from 15 to 45, delay from 120
  // to 170, marker from 0 to 11.
  auto area = [](const ItemRect& r, double from, double width) {
    return Rect{r.x + 2 + from, r.y, width, r.height};
  };
  EXPECT_GT(inkIn(picture, area(key, 15, 30)), 10) << "A";
  EXPECT_GT(pixelsNear(picture, area(key, 15, 30), normal), 0) << "A, unselected";
  EXPECT_EQ(pixelsNear(picture, area(key, 15, 30), selected), 0);
  EXPECT_GT(inkIn(picture, area(key, 120, 50)), 20) << "250 ms";
  EXPECT_GT(inkIn(picture, area(key, 0, 11)), 8) << "the V marker";
  EXPECT_GT(pixelsNear(picture, area(mouse, 15, 90), selected), 5) << "Right button up";
  // The row's midline comes from its truncated top and bottom. For y=20 and height=20, m=30, so
  // the dash band is rows 29 to 31 and rows 20 to 27 above it must stay empty.
  const double m = (static_cast<int>(mouse.y) + static_cast<int>(mouse.y + mouse.height)) / 2;
  EXPECT_GT(inkIn(picture, {mouse.x + 2, m - 1, 11, 3}), 8) << "the dash";
  EXPECT_EQ(inkIn(picture, {mouse.x + 2, mouse.y, 11, m - 2 - mouse.y}), 0) << "a dash, no marker";
}

TEST_F(EventList, MouseEventsGoAfterTheSelectedRowAndClickAddsDownThenUp) {
  add({1, 0, 0, 0});
  add({1, 1, 0, 0});
  add({1, 2, 0, 0});
  // With row 1 selected, a Click inserts a down and an up after it, at indices 2 and 3, and
  // selects the up.
  select(1);
  chooseFromMenu(7, 10);  // Left button, Click
  EXPECT_EQ(rowsOf(list.curMacro()),
            (std::vector<Row>{
                {1, 0, 0, 0}, {1, 1, 0, 0}, {16, 241, 0, 0}, {16, 241, 1, 0}, {1, 2, 0, 0}}));
  EXPECT_TRUE(list.curMacro()->eventItems()[3].selected());
  // Later inserts go after the new selection, landing at index 4 and then index 5.
  chooseFromMenu(27, 28);  // Scroll wheel, Down
  EXPECT_EQ(rowsOf(list.curMacro())[4], (Row{16, 152, 0, 0}));
  chooseFromMenu(19, 21);  // Forward button, Up
  EXPECT_EQ(rowsOf(list.curMacro())[5], (Row{16, 177, 1, 0}));
}

TEST_F(EventList, TheDelayFieldSetsTheSelectedRowsDelayOnlyToAPositiveNumber) {
  add({1, 0, 0, 40});
  add({1, 0, 1, 40});
  select(0);
  struct Case {
    const char* typed;
    uint32_t delay;
  } cases[] = {{"300", 300}, {"0", 300}, {"abc", 300}, {"-5", 300}, {" 75 ms", 75}};
  for (const Case& c : cases) {
    // Each case opens the field afresh from the menu's Insert delay item.
    list.subMsg(list.menu()->menuID(), KivMacroCtrl::kInsertDelay);
    ASSERT_TRUE(list.isDelayFieldOpen());
    list.delayField()->setText(c.typed);
    list.mouseDown({});  // a click into the list commits the field
    EXPECT_FALSE(list.isDelayFieldOpen());
    EXPECT_EQ(list.curMacro()->eventItems()[0].delay(), c.delay) << c.typed;
  }
  // Only the selected row changes; row 1 keeps its 40.
  EXPECT_EQ(list.curMacro()->eventItems()[1].delay(), 40u);
}

TEST_F(EventList, TheScrollRangeFollowsTheRowsAndMenuIdsNeverMeetMessageCodes) {
  ASSERT_NE(list.scroll(), nullptr);
  // The empty list already has a range of 10 to 11.
  EXPECT_EQ(list.scroll()->minValue(), 10);
  EXPECT_EQ(list.scroll()->maxValue(), 11);
  for (int i = 0; i < 20; ++i) add({1, i, 0, 0});
  EXPECT_EQ(list.scroll()->minValue(), 10);
  // After 20 rows the range grows to 19 and the value sits at the maximum, so the list shows its
  // end.
  EXPECT_EQ(list.scroll()->maxValue(), 19);
  EXPECT_EQ(list.scroll()->getCurValue(), 19);
  // Even with the manual clock at tick 0, the menu id is at least 1000, which keeps it apart from
  // the small codes subMsg receives.
  EXPECT_GE(list.menu()->menuID(), 1000) << "the manual clock starts at tick 0";
}

TEST_F(EventList, TheContextMenuOpensOnlyWhileNotRecording) {
  const KivMenu& menu = *list.menu();
  ASSERT_EQ(menu.getMenuCount(), 6);
  // The third of the six entries is the mouse-event submenu.
  EXPECT_EQ(menu.menuItems()[2].m_strCaption, "Insert mouse event");
  list.setRecord(true);
  // A right click while recording leaves the menu closed.
  list.rightMouseDown({});
  EXPECT_FALSE(menu.isOpen());
  list.setRecord(false);
  list.rightMouseDown({});
  EXPECT_TRUE(menu.isOpen());
  // The menu is closed again so it does not stay open after the test.
  list.menu()->hideMenu();
}

TEST_F(EventList, RecordBeforeMovesTheSelectionUpAndAsksThePageToRecord) {
  add({1, 0, 0, 0});
  add({1, 1, 0, 0});
  // Rows [0, 1] with row 1 selected. Record-before moves the selection to row 0 and sets
  // insert-after mode, so the next row lands at index 1: [0, 2, 1].
  select(1);
  list.subMsg(list.menu()->menuID(), KivMacroCtrl::kRecordBefore);
  EXPECT_EQ(list.insertMode(), Macro::kInsertAfterSelection);
  // The parent receives exactly one message, (116, 1), asking it to record.
  EXPECT_EQ(parent.messages, (std::vector<std::pair<int32_t, int32_t>>{{116, 1}}));
  add({1, 2, 0, 0});
  EXPECT_EQ(rowsOf(list.curMacro())[1], (Row{1, 2, 0, 0})) << "before the selected row";

  // Deleting macro 16 clears the current macro. The add that follows is ignored and no data
  // remains under that id.
  list.deleteItem(16);
  EXPECT_EQ(list.curMacro(), nullptr);
  add({1, 3, 0, 0});  // ignored without a current macro
  EXPECT_EQ(list.getMacroData(16), std::nullopt);
}

// From the keyboard to the mouse: a macro recorded on the page, bound to a button on the
// button page and applied lands in the slot as the saved profile file describes it.
TEST_F(MainViewFixture, ARecordedMacroBoundToAButtonReachesTheMouseAsSaved) {
  useEmulatedMouse();
  VELTView& v = start();
  // The macro page is page tab 3 here.
  click(v.pageTab(3));
  MacroSettingView& macros = v.macroSettingView();
  macros.OnCmd(102);
  macros.nameList().textField()->setText("Shift A");
  macros.nameList().editInput();
  macros.delayBox().check(true);
  QWidget* keys = widgetOf(macros);
  macros.OnCmd(106);
  timers.clock().advance(std::chrono::milliseconds(200));
  // With delays recorded, Shift lands at 200 ms, A at 50 ms and A's release at 100 ms. Shift's
  // release follows at once with 0 ms.
  QTest::keyPress(keys, Qt::Key_Shift);
  timers.clock().advance(std::chrono::milliseconds(50));
  QTest::keyPress(keys, Qt::Key_A);
  timers.clock().advance(std::chrono::milliseconds(100));
  QTest::keyRelease(keys, Qt::Key_A);
  QTest::keyRelease(keys, Qt::Key_Shift);
  macros.OnCmd(107);
  const int32_t id = macros.eventList().curMacro()->nID();

  click(v.pageTab(0));
  // Binds the macro to button menu 3. The saved profile checks it as key4 with macroData4.
  v.mouseSettingView().functionMenu(3).subMsg(0, id);
  click(v.applyButton());
  // The streamed message runs only on failure, and then at least one alert exists.
  ASSERT_TRUE(alerts().empty()) << alerts()[0];

  Profile fromFile;
  ASSERT_TRUE(fromFile.read(profileFile(1)));
  EXPECT_EQ(fromFile.key4().keyMappingTable(), kMacroFunction);
  EXPECT_EQ(fromFile.key4().keyMacro(), id);
  const MacroData& saved = fromFile.macroData4();
  EXPECT_EQ(saved.macroName(), "Shift A");
  EXPECT_EQ(saved.events(),
            (std::vector<MacroEvent>{
                {1, kShift, 0, 200}, {1, kA, 0, 50}, {1, kA, 1, 100}, {1, kShift, 1, 0}}));
  // The profile read back is given the current profile's id, so its byte image can be compared
  // with the slot the mouse stores under that id.
  fromFile.setProfileID(v.curProfile().profileID());
  PROFILE_T meant{}, stored{};
  fromFile.toPROFILE_T(meant);
  std::array<uint8_t, kProfileImageSize> meantImage{}, storedImage{};
  Convert_pf_to_buffer(meant, meantImage);
  ASSERT_EQ(Read_profile(v.curProfile().profileID(), stored, storedImage), kResultSuccess);
  EXPECT_EQ(storedImage, meantImage);

  MacroLibrary library;
  library.setMacroPath(macroFolder());
  ASSERT_TRUE(library.readMacroItems());
  ASSERT_EQ(library.macros().size(), 1u);
  // The saved macro must equal the one the macro library reads from the macro folder.
  EXPECT_EQ(library.macros()[0]->toMacroData(), saved) << "the library file holds it too";
}

// The recording takes every key, Tab too; Esc three times in a row stops it from the
// keyboard and is not recorded, while one or two Esc presses followed by another key are
// recorded in place with their delays. The focus then goes to Start.
TEST_F(MacroPage, ThreeEscPressesInARowStopTheRecordingAndAreNotRecorded) {
  constexpr int kEsc = 53, kTab = 48;
  // Each click is a press, 100 ms, a release, 100 ms, so every row after the first carries a delay
  // of 100.
  auto click = [&](Qt::Key key) {
    press(key);
    wait(100ms);
    release(key);
    wait(100ms);
  };
  createMacro("Keys");
  page().delayBox().check(true);
  page().OnCmd(106);
  ASSERT_TRUE(page().takesEveryKey());
  // The two Esc clicks followed by Tab are stored in place: the first press has delay 0, and every
  // later row has 100.
  click(Qt::Key_Escape);
  click(Qt::Key_Escape);
  click(Qt::Key_Tab);
  click(Qt::Key_Escape);
  click(Qt::Key_Escape);
  // The third Esc press in a row stops the recording. The two Esc clicks held back just before it
  // are never stored.
  press(Qt::Key_Escape);
  EXPECT_FALSE(page().isRecording()) << "the third Esc in a row stops";
  EXPECT_FALSE(page().takesEveryKey());
  EXPECT_FALSE(page().startButton().isHidden());
  EXPECT_EQ(widgetOf(page())->window()->focusWidget(), widgetOf(page().startButton()));
  // The release after the stop adds no row.
  release(Qt::Key_Escape);
  EXPECT_EQ(rowsOf(current()), (std::vector<Row>{{1, kEsc, 0, 0},
                                                 {1, kEsc, 1, 100},
                                                 {1, kEsc, 0, 100},
                                                 {1, kEsc, 1, 100},
                                                 {1, kTab, 0, 100},
                                                 {1, kTab, 1, 100}}));
}

TEST_F(MacroPage, EscPressesHeldBackAreRecordedWhenStopIsClicked) {
  constexpr int kEsc = 53;
  createMacro("Esc");
  // Stop itself releases the held-back Esc press and release, so both are stored.
  record([&] {
    press(Qt::Key_Escape);
    release(Qt::Key_Escape);
  });
  EXPECT_EQ(rowsOf(current()), (std::vector<Row>{{1, kEsc, 0, 0}, {1, kEsc, 1, 0}}));
  EXPECT_NE(std::string(kStopRecordingText).find("three"), std::string::npos);
  EXPECT_EQ(page().stopButton().accessibleDescription(), kStopRecordingText);
}

}  // namespace
}  // namespace velt::test
