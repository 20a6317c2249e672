// A profile's applications dialog, opened from its profile menu: what it lists, what
// each control changes in the rules file, and what it says about following the focus.
// The desktop's installed applications come from desktop entries in a folder of the
// test's own.
#include <gtest/gtest.h>

#include <filesystem>

#include "config_app/dialogs/ApplicationsView.h"
#include "config_app/focus/installed_applications.h"
#include "tests/config_app/config_app_test_support.h"
#include "toolkit/layout/applications_layout.h"
#include "toolkit/main_loop.h"

namespace velt::test {
namespace {

// A focus source that never reports a window: start drops its callback, and problem() returns the
// constructor's text, which the dialog shows in place of its "Following" status. name() supplies
// the "X11" in that status.
class FixedFocusSource : public FocusSource {
 public:
  explicit FixedFocusSource(std::string problem) : problem_(std::move(problem)) {}
  std::string name() const override { return "X11"; }
  std::string problem() const override { return problem_; }
  void start(std::function<void(const FocusedWindow&)>) override {}

 private:
  std::string problem_;
};

// Writes <folder>/applications/<id>.desktop with the "[Desktop Entry]" header put in front of
// `body`, creating the folder if needed.
void writeDesktopEntry(const std::string& folder, const std::string& id, const std::string& body) {
  std::filesystem::create_directories(folder + "/applications");
  writeBytes(folder + "/applications/" + id + ".desktop", "[Desktop Entry]\n" + body);
}

// Of the seven entries written, the NoDisplay one, the Type=Link one, the four zero bytes and the
// missing folder give nothing. The rest come back sorted by name.
TEST(InstalledApplications, EntriesAreReadAsTheDesktopMenuShowsThem) {
  TempFolder data;
  const std::string user = data.path() + "user";
  const std::string system = data.path() + "system";
  writeDesktopEntry(system, "gameone",
                    "Type=Application\nName=Game One\nExec=/opt/gameone/gameone.x86_64 %u\n");
  writeDesktopEntry(system, "org.example.Racer", "Type=Application\nName=Racer\nExec=racer\n");
  writeDesktopEntry(system, "steam_app_570",
                    "Type=Application\nName=Dota 2\nExec=steam steam://rungameid/570\n"
                    "StartupWMClass=dota2\n");
  writeDesktopEntry(system, "helper", "Type=Application\nName=Helper\nExec=h\nNoDisplay=true\n");
  writeDesktopEntry(system, "link", "Type=Link\nName=Web\nURL=https://example.com\n");
  writeDesktopEntry(system, "editor", "Type=Application\nName=Editor (system)\nExec=edit\n");
  // The same id in the user folder replaces the system entry. The identifier comes from the quoted
  // Exec path without its folder ("my edit").
  writeDesktopEntry(user, "editor", "Type=Application\nName=Editor\nExec=\"/usr/bin/my edit\"\n");
  writeBytes(system + "/applications/broken.desktop", std::string(4, '\0'));

  // Each identifier comes from a different field: StartupWMClass when present (dota2), otherwise
  // the file name of the Exec program without its arguments (gameone.x86_64). For
  // org.example.Racer it is the entry's id, not its Exec "racer".
  EXPECT_EQ(installedApplications({user, system, data.path() + "missing"}),
            (std::vector<InstalledApplication>{{"Dota 2", "dota2"},
                                               {"Editor", "my edit"},
                                               {"Game One", "gameone.x86_64"},
                                               {"Racer", "org.example.Racer"}}));
}

class ApplicationsDialog : public MainViewFixture {
 protected:
  void SetUp() override {
    MainViewFixture::SetUp();
    useNoMouse();
    start();
  }
  // Opens profile `profile`'s dialog from its menu, runs `act` in it, and closes it.
  void inDialog(int profile, const std::function<void(ApplicationsView&)>& act) {
    bool ran = false;
    postToMainThread([&] {
      ApplicationsView* dialog = ApplicationsView::running();
      ASSERT_NE(dialog, nullptr) << "the applications dialog did not open";
      act(*dialog);
      ran = true;
      dialog->close();
    });
    view->subMsg(10 + profile, 6);
    EXPECT_TRUE(ran) << "the dialog never ran";
  }
  // Reads the rules back from the file rather than from the view, and expects no notice from
  // loading it.
  ApplicationRules storedRules() {
    ApplicationRules rules;
    EXPECT_EQ(loadApplicationRules(applicationRulesPath(), rules).notice, "");
    return rules;
  }
  // Both variables point at a folder with no entries, so the installed list is empty unless a test
  // writes entries there.
  ScopedEnv noUserApps{"XDG_DATA_HOME", home.path() + "nothing"};
  ScopedEnv noSystemApps{"XDG_DATA_DIRS", home.path() + "nothing"};
};

// Added text is trimmed ("  gameone " is stored as "gameone"), the field is cleared after each
// add, and blank text adds nothing.
TEST_F(ApplicationsDialog, ATypedNameIsBoundToThisProfileAndKept) {
  inDialog(3, [&](ApplicationsView& dialog) {
    EXPECT_EQ(dialog.accessibleName(), "Applications for Profile3");
    dialog.field().setText("  gameone ");
    dialog.OnCmd(kApplicationsAdd.id);
    dialog.field().setText("org.example.Racer");
    dialog.OnCmd(kApplicationsAdd.id);
    EXPECT_EQ(dialog.shownMatches(), (std::vector<std::string>{"gameone", "org.example.Racer"}));
    EXPECT_EQ(dialog.field().text(), "");
    dialog.field().setText("   ");
    dialog.OnCmd(kApplicationsAdd.id);  // nothing to add
  });
  EXPECT_EQ(storedRules().applications,
            (std::vector<ApplicationRule>{{"gameone", 3}, {"org.example.Racer", 3}}));

  inDialog(2, [&](ApplicationsView& dialog) {
    EXPECT_TRUE(dialog.shownMatches().empty()) << "profile 2 has none";
    dialog.field().setText("GAMEONE");
    dialog.OnCmd(kApplicationsAdd.id);
  });
  // "GAMEONE" under profile 2 removed "gameone" from profile 3. The match ignores case, while the
  // new rule keeps the text as typed.
  EXPECT_EQ(storedRules().matchesOf(3), std::vector<std::string>{"org.example.Racer"})
      << "an application belongs to one profile";
  EXPECT_EQ(storedRules().matchesOf(2), std::vector<std::string>{"GAMEONE"});
}

// Home selects the first row and End the last. Forward-delete works when pressed on the dialog
// itself, not only on the list. Every removal reaches the rules file.
TEST_F(ApplicationsDialog, RemoveTakesTheSelectedApplicationAndDeleteDoesTheSame) {
  ApplicationRules rules;
  rules.bind("gameone", 1);
  rules.bind("gametwo", 1);
  rules.bind("gamethree", 1);
  view->setApplicationRules(rules);
  auto press = [](KivImageView& view, uint16_t key) {
    KeyEvent event;
    event.keyCode = key;
    view.keyDown(event);
  };
  inDialog(1, [&](ApplicationsView& dialog) {
    press(dialog.list(), keys::kHome);  // the first row selected
    dialog.OnCmd(kApplicationsRemove.id);
    EXPECT_EQ(dialog.shownMatches(), (std::vector<std::string>{"gametwo", "gamethree"}));
    press(dialog.list(), keys::kEnd);
    press(dialog, keys::kForwardDelete);
    EXPECT_EQ(dialog.shownMatches(), std::vector<std::string>{"gametwo"});
  });
  EXPECT_EQ(storedRules().applications, (std::vector<ApplicationRule>{{"gametwo", 1}}));
}

TEST_F(ApplicationsDialog, TheAddMenuOffersFocusedAndInstalledApplications) {
  // Both XDG variables point at this folder, so this one entry becomes the dialog's only installed
  // application.
  writeDesktopEntry(home.path() + "nothing", "steam_app_570",
                    "Type=Application\nName=Dota 2\nExec=steam\nStartupWMClass=dota2\n");
  view->focusMoved({"org.example.Racer", "", "", "", false});
  inDialog(5, [&](ApplicationsView& dialog) {
    KivComboxButton& add = dialog.pickMenu();
    EXPECT_EQ(add.getMenuItemString(ApplicationsView::kFocusedItems), "org.example.Racer");
    EXPECT_EQ(add.getMenuItemString(ApplicationsView::kInstalledItems), "Dota 2");
    dialog.subMsg(kApplicationsPick.id, ApplicationsView::kInstalledItems);
    dialog.subMsg(kApplicationsPick.id, ApplicationsView::kFocusedItems);
    // The stored order dota2, then org.example.Racer, follows the order of the picks. The
    // out-of-range index adds nothing.
    dialog.subMsg(kApplicationsPick.id, ApplicationsView::kInstalledItems + 9);  // no such item
  });
  EXPECT_EQ(storedRules().matchesOf(5), (std::vector<std::string>{"dota2", "org.example.Racer"}));
}

// Opening the dialog for profile 4 shows the choices made under profile 1, so both settings hold
// for all profiles. Menu item 3 ("Profile2") is stored as 2.
TEST_F(ApplicationsDialog, OtherApplicationsAndTheNotificationChoiceAreKept) {
  inDialog(1, [&](ApplicationsView& dialog) {
    EXPECT_EQ(dialog.othersMenu().caption(), "Leave the mouse as it is");
    EXPECT_TRUE(dialog.notifyBox().isCheck());
    dialog.subMsg(kApplicationsOthers.id, 3);  // Profile2
    dialog.notifyBox().check(false);
    dialog.OnCmd(kApplicationsNotify.id);
  });
  EXPECT_EQ(storedRules().otherApplications, 2);
  EXPECT_FALSE(view->notifiesFocusSwitches());
  inDialog(4, [&](ApplicationsView& dialog) {
    EXPECT_EQ(dialog.othersMenu().caption(), "Profile2");
    EXPECT_FALSE(dialog.notifyBox().isCheck());
  });
}

TEST_F(ApplicationsDialog, ItSaysWhetherAndWhereTheFocusIsFollowed) {
  struct Case {
    std::unique_ptr<FocusSource> source;
    std::string said;
  };
  std::vector<Case> cases;
  cases.push_back({nullptr, "This desktop does not tell VELTPLUS which window has the focus"});
  cases.push_back(
      {std::make_unique<FixedFocusSource>(""), "Following the focused application on X11."});
  cases.push_back(
      {std::make_unique<FixedFocusSource>("Turn the extension on."), "Turn the extension on."});
  for (Case& c : cases) {
    view->setFocusSource(std::move(c.source));
    inDialog(1, [&](ApplicationsView& dialog) {
      const std::string shown = dialog.status().getCurText().value_or("");
      // rfind(..., 0) == 0 means the status begins with the expected text.
      EXPECT_EQ(shown.rfind(c.said, 0), 0u) << shown;
    });
  }
}

// Escape closes the dialog on its own, without a command. subMsg(11, 6) opens it as inDialog(1)
// does, and running() is null once it has closed.
TEST_F(ApplicationsDialog, EscapeClosesIt) {
  bool closed = false;
  postToMainThread([&] {
    ApplicationsView* dialog = ApplicationsView::running();
    ASSERT_NE(dialog, nullptr);
    KeyEvent escape;
    escape.keyCode = keys::kEscape;
    dialog->keyDown(escape);
    closed = true;
  });
  view->subMsg(11, 6);
  EXPECT_TRUE(closed);
  EXPECT_EQ(ApplicationsView::running(), nullptr);
}

}  // namespace
}  // namespace velt::test
