// The profile menus and Reset to default, with dialogs answered through their buttons
// and file panels answered by the scripted services.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/profile_apply.h"
#include "tests/config_app/config_app_test_support.h"
#include "toolkit/layout/dialog_layout.h"

namespace velt::test {
namespace {

// Item numbers are the positions subMsg receives from a profile's drop-down, starting at 1, so
// kDisableEnable is 5; the out-of-range test shows that 0 and anything past the last handled item
// are ignored.
enum Item { kRename = 1, kSave, kExport, kImport, kDisableEnable };

class ProfileMenu : public MainViewFixture {
 protected:
  // The base fixture is set up first, then the view starts with no mouse at all, so any apply in
  // these tests ends in the mouse-not-found alert.
  void SetUp() override {
    MainViewFixture::SetUp();
    useNoMouse();
    start();
  }
  // The menu of profile 1..5 chooses an item, as its drop-down button reports it.
  void choose(int profile, Item item) { view->subMsg(10 + profile, item); }
  // The handler runs later, when a dialog of `type` opens, so the lambda captures by value to keep
  // `typed` alive after this returns; only the rename dialog gets the text typed before the button
  // is clicked.
  void answerDialog(int32_t type, int32_t buttonId, std::string typed = {}) {
    whenDialogRuns(type, [=](PopView& dialog) {
      if (type == kRenameDialog) dialog.textField().setText(typed);
      clickDialogButton(dialog, buttonId);
    });
  }
};

TEST_F(ProfileMenu, RenameTakesTheTypedNameOnlyWhenConfirmed) {
  // Button 126 confirms the rename dialog. The name is longer than sixteen characters and holds a
  // tilde and quotes, to show it is stored unchanged.
  whenDialogRuns(kRenameDialog, [](PopView& dialog) {
    EXPECT_EQ(dialog.textField().text(), "Profile2") << "preset to the current name";
    dialog.textField().setText("Long range ~ \"quoted\" name over sixteen");
    clickDialogButton(dialog, 126);
  });
  choose(2, kRename);
  // Menus count from 1 but profile() and profileTab() count from 0: choose(2, …) sends subMsg(12,
  // …) and changes profile(1).
  EXPECT_EQ(view->profile(1).profileName(), "Long range ~ \"quoted\" name over sixteen");
  EXPECT_EQ(view->profileTab(1).caption(), view->profile(1).profileName());

  // Both 127 and 128 dismiss the dialog without taking the typed text.
  for (int32_t cancel : {127, 128}) {
    answerDialog(kRenameDialog, cancel, "Not taken");
    choose(2, kRename);
    EXPECT_EQ(view->profile(1).profileName(), "Long range ~ \"quoted\" name over sixteen");
  }
  // Confirming an empty field still renames, so the tab's caption becomes empty.
  answerDialog(kRenameDialog, 126, "");
  choose(2, kRename);
  EXPECT_EQ(view->profileTab(1).caption(), "") << "an empty name is a name";
}

// profileFile() counts from 1 like the menus, so renaming profile(3) and saving through menu 4
// must write profileFile(4) and no other slot's file.
TEST_F(ProfileMenu, SaveWritesTheMenusProfileAsItIsInMemory) {
  view->profile(3).setProfileName("Four");
  choose(4, kSave);
  Profile fromFile;
  ASSERT_TRUE(fromFile.read(profileFile(4)));
  EXPECT_EQ(fromFile.profileName(), "Four");
  EXPECT_FALSE(std::filesystem::exists(profileFile(1)));
}

TEST_F(ProfileMenu, ExportAddsTheExtensionOnlyWhenTheNameLacksIt) {
  struct Case {
    std::string chosen, written;
  } cases[] = {{"a", "a.plist"}, {"b.plist", "b.plist"}, {"c.PLIST", "c.PLIST.plist"}};
  for (const Case& c : cases) {
    // Each queued answer is consumed by the next save panel, one per export.
    ui->panelAnswers.push_back(home.path() + c.chosen);
    choose(1, kExport);
    EXPECT_TRUE(std::filesystem::exists(home.path() + c.written)) << c.chosen;
  }
  EXPECT_FALSE(std::filesystem::exists(home.path() + "b.plist.plist"));
  // The first panel call records its kind, title and the default file name built from the
  // profile's name.
  EXPECT_EQ(ui->calls[0], (ScriptedUiServices::Call{"save", "Save profile", "Profile1.plist"}));

  choose(1, kExport);  // cancelled: nothing written, nothing said
  EXPECT_TRUE(alerts().empty());
}

// The file carries ID 0, but after import into the second slot the profile keeps ID 2, and the
// macro bound to key3 is registered with the library under its own ID 4242.
TEST_F(ProfileMenu, ImportReadsIntoTheProfileKeepsItsSlotAndHandsItsMacrosToTheLibrary) {
  Profile exported;
  exported.setProfileName("Imported");
  exported.setProfileID(0);
  MacroData macro(4242, "Combo");
  macro.addEvent(1, 4, 0, 0);
  macro.addEvent(1, 4, 1, 30);
  KeyButton& key = exported.key3();
  key.setKeyMappingTable(kMacroFunction);
  exported.setButtonMacro(key, &macro);
  ASSERT_TRUE(exported.save(home.path() + "in.plist"));

  ui->panelAnswers.push_back(home.path() + "in.plist");
  choose(2, kImport);
  EXPECT_EQ(view->profile(1).profileName(), "Imported");
  EXPECT_EQ(view->profile(1).profileID(), 2);
  EXPECT_EQ(view->profileTab(1).caption(), "Imported");
  EXPECT_NE(view->macroSettingView().library().macroWithID(4242), nullptr);
  EXPECT_FALSE(std::filesystem::exists(profileFile(2))) << "saved only by the next apply";
}

// setEnalbe(0) writes the profile as disabled; importing it into profile 1, the current one in
// this fixture, must disable its tab and both Apply and OK.
TEST_F(ProfileMenu, ImportingADisabledProfileDisablesItsTabAndApplyWhenCurrent) {
  Profile exported;
  exported.setEnalbe(0);
  ASSERT_TRUE(exported.save(home.path() + "off.plist"));
  ui->panelAnswers.push_back(home.path() + "off.plist");
  choose(1, kImport);
  EXPECT_FALSE(view->profileTab(0).isEnabled());
  EXPECT_FALSE(view->applyButton().isEnabled());
  EXPECT_FALSE(view->okButton().isEnabled());
}

TEST_F(ProfileMenu, ImportOfAFileThatIsNoProfileChangesNothingAndSaysSo) {
  // The file has a plist name but no plist content; the import must leave the profile's name
  // unchanged and raise exactly one alert that names the file.
  std::ofstream(home.path() + "junk.plist") << "not a property list";
  ui->panelAnswers.push_back(home.path() + "junk.plist");
  choose(1, kImport);
  EXPECT_EQ(view->profile(0).profileName(), "Profile1");
  ASSERT_EQ(alerts().size(), 1u);
  EXPECT_NE(alerts()[0].find("junk.plist"), std::string::npos);
}

TEST_F(ProfileMenu, DisablingTheCurrentProfileDisablesItsTabApplyAndOK) {
  choose(1, kDisableEnable);
  EXPECT_FALSE(view->profileTab(0).isEnabled());
  EXPECT_FALSE(view->applyButton().isEnabled());
  EXPECT_FALSE(view->okButton().isEnabled());
  choose(3, kDisableEnable);  // another profile: Apply follows the current one
  EXPECT_FALSE(view->profileTab(2).isEnabled());
  EXPECT_FALSE(view->applyButton().isEnabled());
  choose(1, kDisableEnable);
  EXPECT_TRUE(view->profileTab(0).isEnabled());
  EXPECT_TRUE(view->applyButton().isEnabled());
  EXPECT_TRUE(view->okButton().isEnabled());
}

// Item 0 and item 7 lie outside the handled items, and menu 16 would be a sixth profile; none of
// these may open a panel or a dialog.
TEST_F(ProfileMenu, ItemsAndMenusOutsideTheRangeDoNothing) {
  view->subMsg(11, 0);
  view->subMsg(11, 7);  // after "Applications..."
  view->subMsg(16, 1);
  EXPECT_TRUE(ui->calls.empty());
  EXPECT_TRUE(PopView::runningDialogs().empty());
}

// Command 16 is Reset to default; on its warning dialog, 151 confirms and 152 cancels.
TEST_F(ProfileMenu, ResetRestoresNamesAndTabsThenApplies) {
  view->profile(1).setProfileName("Custom");
  view->profile(1).setDPIXaxis1(3200);
  choose(4, kDisableEnable);

  answerDialog(kResetWarnDialog, 152);  // Cancel keeps everything
  view->OnCmd(16);
  EXPECT_EQ(view->profile(1).profileName(), "Custom");

  answerDialog(kResetWarnDialog, 151);
  view->OnCmd(16);
  EXPECT_EQ(view->profile(1).profileName(), "Profile2");
  EXPECT_EQ(view->profileTab(1).caption(), "Profile2");
  // Profile 4 was disabled above; the reset enables it again along with restoring names and
  // default settings.
  EXPECT_TRUE(view->profileTab(3).isEnabled());
  EXPECT_EQ(view->profile(1).DPIXaxis1(), Profile().DPIXaxis1());
  EXPECT_TRUE(std::filesystem::exists(profileFile(5))) << "the reset is applied";
  // This fixture starts with no mouse, so applying the reset ends in the not-found alert.
  EXPECT_EQ(alerts().back(), kMouseNotFoundMessage);
}

}  // namespace
}  // namespace velt::test
