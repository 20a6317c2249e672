// The main view driven through its controls, on a private home, with the emulated mouse
// or none, scripted desktop services and the manual clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "device/commands.h"
#include "device/mouse_lock.h"
#include "device/profile_image.h"
#include "model/profile_apply.h"
#include "tests/config_app/config_app_test_support.h"
#include "tests/support/screen_ratio.h"
#include "toolkit/layout/main_layout.h"
#include "toolkit/platform/qt_convert.h"

namespace velt::test {
namespace {

using MainView = MainViewFixture;

std::string shownFirmware(VELTView& v) {
  // Shows the support page's version text, or empty when it has none.
  return v.supportView().firmwareVersion().getCurText().value_or("");
}

TEST_F(MainView, WithoutAMouseItShowsTheStoredProfilesAndApplySavesThemBeforeItSaysSo) {
  useNoMouse();
  VELTView& v = start();
  // With no mouse the version shows "-.--", and a poll selects no profile tab (-1).
  EXPECT_EQ(shownFirmware(v), "-.--");
  poll();
  EXPECT_EQ(selectedProfileTab(v), -1);
  EXPECT_EQ(v.profileTab(0).caption(), "Profile1");

  click(v.applyButton());
  // Apply saves all five profile files before raising the mouse-not-found alert, and the writing
  // flag is cleared afterwards.
  for (int p = 1; p <= 5; ++p) EXPECT_TRUE(std::filesystem::exists(profileFile(p))) << p;
  EXPECT_EQ(alerts(), std::vector<std::string>{kMouseNotFoundMessage});
  EXPECT_FALSE(v.isWritingData());
}

TEST_F(MainView, StoredNamesAndDisabledProfilesComeBackAtStart) {
  useNoMouse();
  std::filesystem::create_directories(profileFolder());
  Profile stored;
  stored.setProfileName("Sniper");
  // Profile 3's file is written before start, with a name and disabled.
  stored.setEnalbe(0);
  ASSERT_TRUE(stored.save(profileFile(3)));

  VELTView& v = start();
  EXPECT_EQ(v.profileTab(2).caption(), "Sniper");
  EXPECT_FALSE(v.profileTab(2).isEnabled());
  EXPECT_EQ(v.profile(2).profileID(), 3) << "the slot is the profile's, not the file's";
}

TEST_F(MainView, TheFirstPollSelectsTheMousesProfileAndAppliesItsHostSettings) {
  useEmulatedMouse();
  VELTView& v = start();
  EXPECT_EQ(shownFirmware(v), "0.46");
  EXPECT_TRUE(commandsRun().empty());

  // Commands are run only once the first poll selects a profile. A second poll with nothing
  // changed runs none.
  poll();  // a fresh mouse is on profile 0: the fifth tab
  EXPECT_EQ(selectedProfileTab(v), 4);
  EXPECT_EQ(&v.curProfile(), &v.profile(4));
  EXPECT_FALSE(commandsRun().empty()) << "host settings of the selected profile";

  size_t commands = commandsRun().size();
  poll();
  EXPECT_EQ(commandsRun().size(), commands) << "no change, nothing done";
}

TEST_F(MainView, APollFollowsASwitchMadeByAnotherProgram) {
  useEmulatedMouse();
  VELTView& v = start();
  poll();
  ASSERT_EQ(selectedProfileTab(v), 4);

  // The command-line tool switches the emulated mouse to slot 3 from outside the app, and it must
  // exit with 0.
  std::string veltctl = std::string(VELT_BINARY_DIR) + "/cli/veltctl --emulate '" + mouseDir() +
                        "' switch 3 >/dev/null";
  ASSERT_EQ(std::system(veltctl.c_str()), 0);
  poll();
  EXPECT_EQ(selectedProfileTab(v), 2) << "slot 3 is the third profile";
}

TEST_F(MainView, ThePollStaysOutWhileAnApplyRunsOrADialogWaits) {
  useEmulatedMouse();
  VELTView& v = start();
  // The mouse is set to profile id 2 before the rename dialog opens.
  ASSERT_EQ(Set_current_profile_id(2), kResultSuccess);
  whenDialogRuns(kRenameDialog, [&](PopView& dialog) {
    // A poll run while the dialog waits must select nothing. Once the dialog is cancelled, the
    // next poll selects tab 1 for id 2.
    poll();
    EXPECT_EQ(selectedProfileTab(v), -1) << "the poll ran inside a dialog";
    dialog.clickCancel();
  });
  v.subMsg(11, 1);  // Rename opens its dialog
  poll();
  EXPECT_EQ(selectedProfileTab(v), 1);
}

TEST_F(MainView, ApplySavesEveryProfileAndWritesEachSlotThenTheCurrentProfile) {
  useEmulatedMouse();
  VELTView& v = start();
  click(v.profileTab(2));
  v.curProfile().setProfileName("Third");
  click(v.applyButton());
  EXPECT_TRUE(alerts().empty());

  // For every profile, both the saved file's name and the slot's byte image on the mouse must
  // match the profile in memory.
  for (int i = 0; i < VELTView::kProfiles; ++i) {
    Profile& p = v.profile(i);
    Profile fromFile;
    ASSERT_TRUE(fromFile.read(profileFile(i + 1)));
    EXPECT_EQ(fromFile.profileName(), p.profileName());

    PROFILE_T meant{}, stored{};
    p.toPROFILE_T(meant);
    std::array<uint8_t, kProfileImageSize> meantImage{}, storedImage{};
    Convert_pf_to_buffer(meant, meantImage);
    ASSERT_EQ(Read_profile(p.profileID(), stored, storedImage), kResultSuccess);
    EXPECT_EQ(storedImage, meantImage) << "slot " << int(p.profileID());
  }
  uint8_t current = 0;
  ASSERT_EQ(Get_current_profile_id(current), kResultSuccess);
  // The mouse's current profile becomes 3, the id of the third tab that was selected before Apply.
  EXPECT_EQ(current, 3);
  poll();
  EXPECT_EQ(selectedProfileTab(v), 2) << "the poll finds the profile the apply made current";
}

TEST_F(MainView, OKAppliesAndHidesCancelOnlyHides) {
  useEmulatedMouse();
  VELTView& v = start();
  v.curProfile().setProfileName("Edited");
  click(v.okButton());
  EXPECT_TRUE(std::filesystem::exists(profileFile(1)));
  ASSERT_FALSE(ui->calls.empty());
  EXPECT_EQ(ui->calls.back().what, "hide");

  std::filesystem::remove(profileFile(1));
  // Command 20 is Cancel: it hides the window, writes no file and keeps the edited name.
  v.OnCmd(20);
  EXPECT_EQ(ui->calls.back().what, "hide");
  EXPECT_FALSE(std::filesystem::exists(profileFile(1))) << "Cancel writes nothing";
  EXPECT_EQ(v.curProfile().profileName(), "Edited") << "and reverts nothing";
}

TEST_F(MainView, PageTabsShowOnePageAndKeepItsHighlightAcrossProfileSwitches) {
  useEmulatedMouse();
  VELTView& v = start();
  click(v.pageTab(4));
  for (int i = 0; i < VELTView::kProfiles; ++i) {
    // Only page 4 is shown and only its tab is highlighted. A profile switch keeps both.
    EXPECT_EQ(v.page(i).isHidden(), i != 4) << i;
    EXPECT_EQ(v.pageTab(i).selected(), i == 4) << i;
  }
  click(v.profileTab(1));
  EXPECT_TRUE(v.pageTab(4).selected());
  EXPECT_FALSE(v.page(4).isHidden());
}

// On a screen at scale 1.5 or 2 each page shows its sheet drawn for that scale, one to
// one, where the controls leave it to be seen, and not its 1x pixels scaled up.
TEST_F(MainView, OnAScaledScreenEveryPageShowsItsSheetDrawnForThatScale) {
  useEmulatedMouse();
  VELTView& v = start();
  QWidget& widget = *widgetOf(v);
  const QRectF page = qt::toQRect(kMainPageFrame, 600);
  for (int i = 0; i < VELTView::kProfiles; ++i) {
    click(v.pageTab(i));
    for (double ratio : {1.5, 2.0}) {
      // The page is rendered at each scale and compared with both the sheet drawn at that scale
      // and the 1x sheet scaled up, so the check can tell which one is shown.
      const QImage shown = renderAtRatio(widget, ratio);
      const Image sheet = v.page(i).bkImage();
      const QImage drawn = *qt::qImage(sheet, ratio);
      const QImage scaledUp =
          qt::qImage(sheet)->scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      // The page's origin is scaled by the ratio and rounded to whole pixels.
      const QPoint origin(std::lround(page.x() * ratio), std::lround(page.y() * ratio));
      const QRect area(origin, drawn.size());
      EXPECT_GT(shareShownAsDrawn(shown, drawn, scaledUp, area, origin), 0.6)
          << "page " << i << " at " << ratio;
      if (ratio == 2.0) {
        EXPECT_GT(nonUniformBlockShare(shown, area), 0.3) << "page " << i;
      }
    }
  }
}

TEST_F(MainView, TheSupportTabReadsTheVersionOfAMouseConnectedAfterStart) {
  useNoMouse();
  VELTView& v = start();
  ASSERT_EQ(shownFirmware(v), "-.--");
  // The mouse appears only after start. Opening the support tab reads its version, and the next
  // poll then selects tab 4.
  useEmulatedMouse();
  click(v.pageTab(4));
  EXPECT_EQ(shownFirmware(v), "0.46");
  poll();
  EXPECT_EQ(selectedProfileTab(v), 4) << "the poll runs once the mouse is open";
}

TEST_F(MainView, ApplyThatCannotSaveAFileSaysWhich) {
  useNoMouse();
  VELTView& v = start();
  // A folder where the second profile's file should be.
  std::filesystem::create_directories(profileFile(2) + "/x");
  click(v.applyButton());
  std::vector<std::string> said = alerts();
  ASSERT_EQ(said.size(), 2u);
  // The first alert names the file that failed, default2.plist. The mouse-not-found alert follows
  // it.
  EXPECT_NE(said[0].find("default2.plist"), std::string::npos) << said[0];
  EXPECT_EQ(said[1], kMouseNotFoundMessage);
}

TEST_F(MainView, AnUnreadableProfileFileIsSetAsideToldOnceAndNeverSavedOver) {
  useNoMouse();
  std::filesystem::create_directories(profileFolder());
  // A truncated plist is written in profile 2's place before start.
  std::ofstream(profileFile(2)) << "<plist><dict><key>broken";
  VELTView& v = start();
  EXPECT_EQ(v.profile(1).profileName(), "Profile2") << "starts from its defaults";
  // The broken file is moved to a name starting "default2.plist." with its bytes unchanged, and
  // profile 2 starts from its defaults.
  EXPECT_FALSE(std::filesystem::exists(profileFile(2)));
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(profileFolder()))
    if (entry.path().filename().string().starts_with("default2.plist."))
      kept.push_back(entry.path());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(test::readBytes(kept[0]), "<plist><dict><key>broken");

  // Reporting twice raises the alert only once, and the alert names the kept path.
  v.reportStartupProblems();
  v.reportStartupProblems();
  ASSERT_EQ(alerts().size(), 1u);
  EXPECT_NE(alerts()[0].find("Profile2 starts from its defaults"), std::string::npos);
  EXPECT_NE(alerts()[0].find(kept[0]), std::string::npos) << "says where the old file is";

  // Apply writes a new profile 2 file but leaves the kept copy's bytes as they were.
  click(v.applyButton());
  EXPECT_EQ(test::readBytes(kept[0]), "<plist><dict><key>broken");
}

// A macro list cut short (a crash, a full disk) loses no macro: the list is set aside
// and the user told, the macro files are offered on the macro page and in the button
// menus, and Apply writes a list naming them. A kill during an earlier save left a
// temporary profile file, which start-up clears.
TEST_F(MainView, ABrokenMacroListIsSetAsideAndEveryMacroStaysOnThePageAndInTheMenus) {
  useNoMouse();
  std::filesystem::create_directories(macroFolder());
  // Three macro files with ids 16 to 18 are saved, each holding one event.
  for (auto [id, name] : {std::pair{16, "Copy"}, {17, "Paste"}, {18, "Cut"}}) {
    Macro macro;
    macro.initMacro(nullptr, id, name, {});
    macro.addItem(1, 4, 0, 0, Macro::kAppend);
    ASSERT_TRUE(macro.save(macroFolder() + name + ".macro"));
  }
  // The macro list file is cut off mid-key, so it cannot be read.
  test::writeBytes(macroFolder() + "macroList.plist",
                   "<?xml version=\"1.0\"?><plist><dict><key>mac");
  std::filesystem::create_directories(profileFolder());
  const std::string stale = profileFolder() + ".default2.plist.tmp-Ab12Cd";
  test::writeBytes(stale, "<plist");

  VELTView& v = start();
  // Start-up removes the temporary profile file left by an earlier save.
  EXPECT_FALSE(std::filesystem::exists(stale));
  std::vector<std::string> listed;
  for (const BoxItem& item : v.macroSettingView().boxItems()) listed.push_back(item.m_strText);
  // The macros come back from their own files in this order, and all three are offered in button
  // menu 3.
  EXPECT_EQ(listed, (std::vector<std::string>{"Copy", "Paste", "Cut"}));
  KivMenu* offered =
      v.mouseSettingView().functionMenu(3).menu()->findSubMenu(MouseSettingView::kRecordMacro);
  ASSERT_NE(offered, nullptr);
  EXPECT_EQ(offered->getMenuCount(), 3);
  v.reportStartupProblems();
  ASSERT_EQ(alerts().size(), 1u);
  EXPECT_NE(alerts()[0].find("macroList.plist.corrupt-"), std::string::npos) << alerts()[0];

  // Apply writes a macro list that the library then reads with all three macros and no notices.
  click(v.applyButton());
  MacroLibrary library;
  library.setMacroPath(macroFolder());
  ASSERT_TRUE(library.readMacroItems());
  EXPECT_EQ(library.macros().size(), 3u);
  EXPECT_TRUE(library.readNotices().empty()) << "the apply wrote a list that reads";
}

TEST_F(MainView, ThePollSkipsABeatWhileAnotherHolderHasTheMouse) {
  useEmulatedMouse();
  VELTView& v = start();
  // held signals that the other thread has taken the mouse lock. release lets that thread drop the
  // lock and end.
  std::promise<void> held, release;
  std::thread other([&] {
    MouseLock mouse;
    held.set_value();
    release.get_future().wait();
  });
  held.get_future().wait();
  // A poll while the lock is held selects nothing. After the thread joins, the next poll selects
  // tab 4.
  poll();
  EXPECT_EQ(selectedProfileTab(v), -1) << "the poll waited for, or went past, the holder";
  release.set_value();
  other.join();
  poll();
  EXPECT_EQ(selectedProfileTab(v), 4);
}

}  // namespace
}  // namespace velt::test
