// The main view switching the mouse's profile for the focused application: the rules,
// the steady-focus wait, the guards and what the user is told. A scripted focus source
// stands in for the desktop.
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <thread>

#include "device/mouse_lock.h"

#include "config_app/focus/focus_rules.h"
#include "model/folders.h"
#include "tests/config_app/config_app_test_support.h"
#include "tests/emulator/raw_mouse.h"
#include "toolkit/main_loop.h"

namespace velt::test {
namespace {

// Keeps the callback the view hands to start and calls it with each window a test passes to focus,
// at once and on the test's own thread, so a test sets the focus exactly when it chooses.
class ScriptedFocusSource : public FocusSource {
 public:
  std::string name() const override { return "scripted"; }
  std::string problem() const override { return ""; }
  void start(std::function<void(const FocusedWindow&)> onFocus) override {
    onFocus_ = std::move(onFocus);
  }
  void focus(const FocusedWindow& window) {
    // An ASSERT in a void function fails the test and returns, so no window is delivered when
    // start was never called.
    ASSERT_TRUE(onFocus_) << "the view never started its focus source";
    onFocus_(window);
  }

 private:
  std::function<void(const FocusedWindow&)> onFocus_;
};

// The fields run app ID, instance, class, executable, then the own-window flag; an X11 window
// leaves the app ID empty, and a Wayland window has only its app ID.
FocusedWindow x11Window(std::string instance, std::string wmClass, std::string executable) {
  return {{}, std::move(instance), std::move(wmClass), std::move(executable), false};
}
FocusedWindow waylandWindow(std::string appId) {
  return {std::move(appId), {}, {}, {}, false};
}

// Any of the instance, class or executable can match a rule, with case ignored, and the choice
// carries the rule's name as it was bound: "org.example.racer" gives {2, "org.example.Racer"}. A
// window no rule names gives otherApplications and an empty name, and this program's own window
// gives 0.
TEST(ChooseProfile, AnyNameOfTheWindowMatchesWithoutRegardToCase) {
  ApplicationRules rules;
  rules.bind("gameone", 3);
  rules.bind("org.example.Racer", 2);
  rules.otherApplications = 1;
  struct Case {
    FocusedWindow window;
    FocusChoice choice;
  } cases[] = {
      {x11Window("gameone", "GameOne", "gameone.x86_64"), {3, "gameone"}},
      {x11Window("main", "GAMEONE", ""), {3, "gameone"}},
      {x11Window("", "", "gameone"), {3, "gameone"}},
      {waylandWindow("org.example.racer"), {2, "org.example.Racer"}},
      {waylandWindow("org.example.racer.beta"), {1, ""}},  // whole names, not prefixes
      {x11Window("firefox", "firefox", "firefox-esr"), {1, ""}},
      {{"gameone", "", "", "", true}, {0, ""}},  // this program's own window
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chooseProfile(rules, c.window), c.choice)
        << c.window.appId << "|" << c.window.wmInstance << "|" << c.window.wmClass << "|"
        << c.window.executable;
  }
}

class FocusFollow : public MainViewFixture {
 protected:
  // The rules are saved before start so the view can find them; the scripted source is given after
  // start, and the fixture keeps a plain pointer to it while the view owns it.
  VELTView& startFollowing(const ApplicationRules& rules) {
    std::filesystem::create_directories(veltplusFolder());
    std::string error;
    EXPECT_TRUE(saveApplicationRules(applicationRulesPath(), rules, error)) << error;
    useEmulatedMouse();
    VELTView& v = start();
    auto source = std::make_unique<ScriptedFocusSource>();
    focus = source.get();
    v.setFocusSource(std::move(source));
    poll();  // a fresh mouse is on slot 0: the fifth profile
    return v;
  }
  // The slot the emulated mouse has stored; slot n is ProfileN, at index n - 1 of the view, so
  // slot 3 is profile(2), and slot 0 is the fifth.
  int mouseSlot() { return velt::storedState(mouseDir()).currentProfile; }
  // Only the calls the services recorded as "notify", by their message.
  std::vector<std::string> notifications() const {
    std::vector<std::string> shown;
    for (const auto& call : ui->calls)
      if (call.what == "notify") shown.push_back(call.second);
    return shown;
  }
  static ApplicationRules twoGamesAndOthers() {
    ApplicationRules rules;
    rules.bind("gameone", 3);
    rules.bind("org.example.Racer", 2);
    rules.otherApplications = 1;
    return rules;
  }
  ScriptedFocusSource* focus = nullptr;
};

TEST_F(FocusFollow, ASteadyFocusSwitchesTheMouseAndTheViewFollowsAndSaysWhy) {
  VELTView& v = startFollowing(twoGamesAndOthers());
  const size_t commandsBefore = commandsRun().size();
  focus->focus(x11Window("gameone", "GameOne", "gameone"));
  // One millisecond short of the steady wait the mouse stays on slot 0; the last millisecond
  // brings the switch.
  advanceTimers(VELTView::kSteadyFocus - std::chrono::milliseconds(1));
  EXPECT_EQ(mouseSlot(), 0) << "switched before the focus held";
  advanceTimers(std::chrono::milliseconds(1));
  EXPECT_EQ(mouseSlot(), 3);
  EXPECT_EQ(&v.curProfile(), &v.profile(2));
  EXPECT_GT(commandsRun().size(), commandsBefore) << "the profile's host pointer settings";
  EXPECT_EQ(v.mouseStatus(), "VELTPLUS\nMouse connected, on Profile3, for gameone");
  EXPECT_EQ(notifications(), std::vector<std::string>{"Profile3, for gameone"});

  poll();
  EXPECT_EQ(notifications().size(), 1u) << "the poll reads the switch it made: no second";
  focus->focus(waylandWindow("org.gnome.TextEditor"));
  advanceTimers(VELTView::kSteadyFocus);
  EXPECT_EQ(mouseSlot(), 1) << "other applications: profile 1";
  EXPECT_EQ(notifications().back(), "Profile1, for other applications");
}

TEST_F(FocusFollow, AFocusThatDoesNotHoldOrIsOurOwnSwitchesNothing) {
  startFollowing(twoGamesAndOthers());
  focus->focus(x11Window("gameone", "GameOne", "gameone"));
  advanceTimers(std::chrono::milliseconds(100));
  focus->focus(waylandWindow("org.example.Racer"));
  advanceTimers(std::chrono::milliseconds(100));
  // The racer was the last application focused before this look at VELTPLUS's own window, and the
  // mouse ends on its slot 2, with one notification.
  focus->focus({"VELTPLUS", "", "", "VELTPLUS", true});  // a look at VELTPLUS in between
  advanceTimers(VELTView::kSteadyFocus);
  EXPECT_EQ(mouseSlot(), 2) << "only the last application that held the focus counts";
  EXPECT_EQ(notifications().size(), 1u);
}

TEST_F(FocusFollow, NoWindowFocusedBetweenTwoIsNotAnotherApplication) {
  startFollowing(twoGamesAndOthers());
  focus->focus(x11Window("gameone", "GameOne", "gameone"));
  advanceTimers(VELTView::kSteadyFocus);
  ASSERT_EQ(mouseSlot(), 3);
  // X11 window managers publish "no window" between two windows, here on the way to
  // VELTPLUS's own.
  focus->focus({});
  // The wait runs twice its length, so a switch to other applications would have had time to land.
  focus->focus({"", "VELTPLUS", "VELTPLUS", "VELTPLUS", true});
  advanceTimers(VELTView::kSteadyFocus * 2);
  EXPECT_EQ(mouseSlot(), 3) << "the mouse went to the profile for other applications";
}

TEST_F(FocusFollow, AMouseHeldByAnotherProgramIsSwitchedSoonAfterItIsLetGo) {
  startFollowing(twoGamesAndOthers());
  // held makes sure the other thread has the lock before the focus arrives; release and join free
  // it before the clock moves on.
  std::promise<void> held, release;
  std::thread other([&] {
    MouseLock mouse;
    held.set_value();
    release.get_future().wait();
  });
  held.get_future().wait();
  focus->focus(x11Window("gameone", "GameOne", "gameone"));
  advanceTimers(VELTView::kSteadyFocus);
  EXPECT_EQ(mouseSlot(), 0) << "switched through another holder";
  release.set_value();
  other.join();
  // A hundred milliseconds after the lock is freed, the deferred switch has landed.
  advanceTimers(std::chrono::milliseconds(100));
  EXPECT_EQ(mouseSlot(), 3) << "the switch waited for the poll's next beat";
}

TEST_F(FocusFollow, OtherApplicationsZeroAndADisabledProfileLeaveTheMouseAlone) {
  // otherApplications is left unset, so the editor window brings no switch.
  ApplicationRules rules;
  rules.bind("gameone", 3);
  VELTView& v = startFollowing(rules);
  focus->focus(waylandWindow("org.gnome.TextEditor"));
  advanceTimers(VELTView::kSteadyFocus);
  EXPECT_EQ(mouseSlot(), 0);

  // Profile3, at index 2, is the one bound to gameone.
  v.profile(2).setEnalbe(0);
  focus->focus(x11Window("gameone", "GameOne", "gameone"));
  advanceTimers(VELTView::kSteadyFocus);
  EXPECT_EQ(mouseSlot(), 0) << "a disabled profile is not brought by the focus";
  EXPECT_TRUE(notifications().empty());
}

TEST_F(FocusFollow, WhileADialogWaitsTheSwitchWaitsForThePollsNextBeat) {
  startFollowing(twoGamesAndOthers());
  // The posted step runs inside the modal loop, as if a dialog were waiting; stopModalLoop ends
  // that loop and lets runModalLoop return.
  postToMainThread([&] {
    focus->focus(x11Window("gameone", "GameOne", "gameone"));
    advanceTimers(VELTView::kSteadyFocus);
    EXPECT_EQ(mouseSlot(), 0) << "switched while a dialog waited";
    stopModalLoop();
  });
  runModalLoop();
  // Once the loop has ended, a poll carries out the deferred switch.
  poll();
  EXPECT_EQ(mouseSlot(), 3);
}

TEST_F(FocusFollow, NotificationsCanBeTurnedOffAndTheChoiceIsKept) {
  VELTView& v = startFollowing(twoGamesAndOthers());
  EXPECT_TRUE(v.notifiesFocusSwitches());
  v.setNotifiesFocusSwitches(false);
  // The choice is kept in the services' settings as "0"; the switch still happens, only its
  // notification is left out.
  EXPECT_EQ(ui->settings.at("notifyFocusSwitches"), "0");
  focus->focus(x11Window("gameone", "GameOne", "gameone"));
  advanceTimers(VELTView::kSteadyFocus);
  EXPECT_EQ(mouseSlot(), 3);
  EXPECT_TRUE(notifications().empty());
}

TEST_F(FocusFollow, RulesChangedOnDiskAreReadAtTheNextBeat) {
  startFollowing(twoGamesAndOthers());
  ApplicationRules changed;
  changed.bind("gameone", 4);
  std::string error;
  // The first save binds gameone alone to slot 4; the second adds gametwo.
  ASSERT_TRUE(saveApplicationRules(applicationRulesPath(), changed, error)) << error;
  // The same size and, on a coarse clock, the same time would hide the change: a
  // second rule makes sure the file differs in size.
  changed.bind("gametwo", 4);
  ASSERT_TRUE(saveApplicationRules(applicationRulesPath(), changed, error)) << error;
  // The poll reads the rules again from disk, so gameone now brings slot 4 instead of 3.
  poll();
  focus->focus(x11Window("gameone", "GameOne", "gameone"));
  advanceTimers(VELTView::kSteadyFocus);
  EXPECT_EQ(mouseSlot(), 4);
}

TEST_F(FocusFollow, ABrokenRulesFileIsSetAsideAndToldAtStart) {
  std::filesystem::create_directories(veltplusFolder());
  // Bytes that are not a property list, written before the view starts.
  writeBytes(applicationRulesPath(), "not a property list");
  useEmulatedMouse();
  VELTView& v = start();
  // The problem found at start is told as a single alert naming the rules.
  v.reportStartupProblems();
  ASSERT_EQ(alerts().size(), 1u);
  EXPECT_NE(alerts()[0].find("The application rules could not be read"), std::string::npos)
      << alerts()[0];
  // The rules file is gone from its path and the view's rules are empty.
  EXPECT_FALSE(std::filesystem::exists(applicationRulesPath()));
  EXPECT_TRUE(v.applicationRules().applications.empty());
}

}  // namespace
}  // namespace velt::test
