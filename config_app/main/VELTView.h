#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config_app/focus/focus_rules.h"
#include "config_app/focus/focus_source.h"
#include "config_app/mouse/VeltMouse.h"
#include "config_app/pages/ColorSettingView.h"
#include "config_app/pages/MacroSettingView.h"
#include "config_app/pages/MouseSettingView.h"
#include "config_app/pages/SensorView.h"
#include "config_app/pages/SupportView.h"
#include "model/Profile.h"
#include "model/profile_set.h"
#include "toolkit/KivButton.h"
#include "toolkit/KivComboxButton.h"
#include "toolkit/KivStatic.h"
#include "toolkit/KivTimer.h"
#include "toolkit/descriptor_watch.h"

namespace velt {

class HostPointerSettings;
class KivWindow;

// The main view of VELTPLUS. It owns the five profiles and the five pages, moves data
// between the pages and the current profile, applies every profile to the mouse, and
// follows the mouse's own profile switches with a one-second poll.
class VELTView : public KivImageView {
 public:
  static constexpr int kProfiles = ProfileSet::kCount;
  static constexpr std::chrono::milliseconds kPollInterval{1000};

  // `mouse` is the program's one way to the mouse; the view hands it to its pages.
  explicit VELTView(std::unique_ptr<HostPointerSettings> hostSettings,
                    VeltMouse& mouse = deviceMouse());
  ~VELTView() override;

  // Builds the whole main window state: profiles from their files, pages and controls,
  // the pages loaded from the current profile, the profile macros in the library.
  void initWithFrame(const Rect& rect) override;
  // Starts the poll.
  void awakeFromNib();
  // Tells the user, once and in one alert, which profiles start from their defaults
  // because their files could not be read, and where the old files are now.
  void reportStartupProblems();
  // The window the view is the content of: the drag band makes it movable.
  void setWindow(KivWindow* window) { m_MainWindow = window; }

  // The window went off screen (closed to the tray) or came back on. A keyboard grab
  // ends with its window on every desktop, so a recording that goes on takes the keys
  // again when the window is shown.
  void windowHidden();
  void windowShown();

  void OnCmd(int32_t id) override;
  void subMsg(int32_t id, int32_t value) override;
  void mouseDown(const MouseEvent& event) override;
  void mouseMoved(const MouseEvent& event) override;
  // Ctrl+Tab and Ctrl+Shift+Tab show the next and previous page, Alt+1 to Alt+5 switch
  // to profile 1 to 5 (an enabled one); the focus goes to the tab.
  void keyDown(const KeyEvent& event) override;
  // Tab's reading order: the page tabs, each profile tab with its menu, the page shown,
  // then the bottom row from left to right.
  std::vector<KivImageView*> keyViewOrder() const override;

  void getUIData();
  void setUIData();
  void clickProfile(int index);  // 0..4, profile tab 1..5
  // The poll's tick. With no mouse open it opens one that was told to arrive (or, where
  // the host tells nothing, looks for one).
  void updateProfileID();
  // The mouse as the tray's tooltip says it: connected and on which profile, not
  // connected, or attached but closed to this user. The listener hears every change.
  const std::string& mouseStatus() const { return m_mouseStatus; }
  void setMouseStatusListener(std::function<void(const std::string&)> listener) {
    m_onMouseStatus = std::move(listener);
  }
  // Following the focused application: the desktop's source of focus changes (none
  // where the desktop gives none), the rules from "applications.plist", and the
  // windows focused so far, the latest first, for the applications dialog to offer.
  static constexpr std::chrono::milliseconds kSteadyFocus{300};
  void setFocusSource(std::unique_ptr<FocusSource> source);
  FocusSource* focusSource() const { return m_focusSource.get(); }
  const ApplicationRules& applicationRules() const { return m_applicationRules; }
  // Keeps the rules and writes them; false, after telling the user, when the file
  // could not be written (the rules stay in effect for this run).
  bool setApplicationRules(const ApplicationRules& rules);
  const std::vector<FocusedWindow>& focusedWindows() const { return m_focusedWindows; }
  // Whether each switch made for the focus is told in a desktop notification.
  bool notifiesFocusSwitches() const;
  void setNotifiesFocusSwitches(bool notify);
  // A focus change as the source tells it; the switch follows once it held kSteadyFocus.
  void focusMoved(const FocusedWindow& window);
  void applay();
  void systemSetting();
  void importProfile(Profile& profile);
  void exportProfile(Profile& profile);
  void resetProfileMacro();
  void resetProfileMacro(Profile& profile);

  MouseSettingView& mouseSettingView() { return m_viewMouseSetting; }
  SensorView& sensorView() { return m_viewSensor; }
  ColorSettingView& colorSettingView() { return m_viewColorSetting; }
  MacroSettingView& macroSettingView() { return m_viewMacroSetting; }
  SupportView& supportView() { return m_viewSupport; }
  Profile& curProfile() { return *m_curProfile; }
  Profile& profile(int index) { return m_Profiles[index]; }
  KivButton& profileTab(int index) { return *profileTabs_[static_cast<size_t>(index)]; }
  KivButton& pageTab(int index) { return *pageTabs_[static_cast<size_t>(index)]; }
  KivComboxButton& profileMenu(int index) { return *profileMenus_[static_cast<size_t>(index)]; }
  KivComboxButton& languageList() { return m_CbnLanguage; }
  KivImageView& page(int index) { return *pages_[static_cast<size_t>(index)]; }
  KivButton& okButton() { return m_BnOK; }
  KivButton& applyButton() { return m_BnApply; }
  bool isWritingData() const { return m_bWrittingData; }

 private:
  void initProfiles();
  void initCtrls();
  void initPages();
  void initTabs();
  void initBottomRow();
  void hidePages();
  void resetSettingTabState();
  void reSelectedProfile();
  void showPage(int index);
  void renameProfile(int index);
  // The applications dialog of profile `index` (its profile menu's "Applications...").
  void showApplications(int index);
  void toggleProfileEnable(int index);
  void resetToDefault();
  void followCurrentProfileEnable();
  void alert(const std::string& message);
  // The language list: an item chosen is kept and shown at once; the list shows the
  // language in use.
  void languageChosen(int32_t item);
  void showLanguageChosen();
  // Hot-plug: notices read, a mouse that arrived opened and followed, one that left let go.
  void followPlugs();
  void plugNoticesArrived();
  void openArrivedMouse();
  void mouseLeft();
  void setMouseStatus(std::string status);
  // The status for the mouse on profile `index`, and why when the focus chose it.
  std::string connectedStatus(int index) const;
  void loadApplicationRulesAtStart();
  void reloadApplicationRulesIfChanged();
  void switchForFocus();

  MouseSettingView m_viewMouseSetting;
  SensorView m_viewSensor;
  ColorSettingView m_viewColorSetting;
  MacroSettingView m_viewMacroSetting;
  SupportView m_viewSupport;
  KivButton m_BnMouseSetting, m_BnSensorPerformance, m_BnColorSettings, m_BnMacroSettings,
      m_BnSupport;
  KivComboxButton m_CbnProfile1, m_CbnProfile2, m_CbnProfile3, m_CbnProfile4, m_CbnProfile5;
  KivButton m_BnProfile1, m_BnProfile2, m_BnProfile3, m_BnProfile4, m_BnProfile5;
  KivButton m_BnResettoDefault;
  KivButton m_BnOK, m_BnApply, m_BnCancel;
  KivComboxButton m_CbnLanguage;
  KivStatic m_StaticFirmVer;
  ProfileSet m_Profiles;
  Profile* m_curProfile = &m_Profiles[0];
  bool m_bWrittingData = false;
  KivTimer m_Timer;
  // The last profile number the poll read; 255 until the first read, so that the first
  // successful poll always selects the mouse's profile.
  uint8_t m_nLastProfileID = 255;
  std::unique_ptr<MousePlugWatch> m_plugWatch;
  std::unique_ptr<DescriptorWatch> m_plugNotifier;
  // A mouse may have arrived (or a transfer failed): the next chance opens it.
  bool m_lookForMouse = false;
  std::string m_mouseStatus = "VELTPLUS";
  std::unique_ptr<FocusSource> m_focusSource;
  ApplicationRules m_applicationRules;
  // The rules file as last read or written (its time and size), to see it change.
  std::optional<std::pair<std::filesystem::file_time_type, std::uintmax_t>> m_rulesStamp;
  std::vector<FocusedWindow> m_focusedWindows;
  KivTimer m_focusTimer;
  // The focus' choice, once it held steady, until a switch could be made.
  std::optional<FocusChoice> m_focusDue;
  // The rule's match behind the mouse's current profile; empty when not the focus'.
  std::string m_focusMatch;
  std::function<void(const std::string&)> m_onMouseStatus;

  // The same fields in the order of their IDs, for the handlers.
  std::array<KivImageView*, kProfiles> pages_;
  std::array<KivButton*, kProfiles> pageTabs_;
  std::array<KivButton*, kProfiles> profileTabs_;
  std::array<KivComboxButton*, kProfiles> profileMenus_;

  std::unique_ptr<HostPointerSettings> m_hostSettings;
  VeltMouse& m_mouse;
  std::vector<std::string> m_startupNotices;
  KivWindow* m_MainWindow = nullptr;
};

}  // namespace velt
