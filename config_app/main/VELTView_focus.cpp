// Following the focused application: the rules file, the steady-focus wait and the
// profile switch it makes.
#include <algorithm>
#include <chrono>
#include <string>
#include <system_error>
#include <utility>

#include "config_app/main/VELTView.h"
#include "model/folders.h"
#include "toolkit/UiServices.h"
#include "toolkit/main_loop.h"

namespace velt {
namespace {

constexpr size_t kFocusedWindowsKept = 20;
// Another program holding the mouse (veltctl, VELTUpdate) usually lets go within a few
// transfers: the switch looks again this soon rather than at the poll's next beat.
constexpr std::chrono::milliseconds kBusyRetry{100};
constexpr const char* kNotifySetting = "notifyFocusSwitches";

// The rules file's time and size, to tell a change on disk; nothing when it is absent.
std::optional<std::pair<std::filesystem::file_time_type, std::uintmax_t>> stampOf(
    const std::string& path) {
  std::error_code error;
  const auto time = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  return std::make_pair(time, size);
}

}  // namespace

void VELTView::setFocusSource(std::unique_ptr<FocusSource> source) {
  m_focusSource = std::move(source);
  if (m_focusSource)
    m_focusSource->start([this](const FocusedWindow& window) { focusMoved(window); });
}

void VELTView::loadApplicationRulesAtStart() {
  const std::string path = applicationRulesPath();
  const ApplicationRulesLoad load = loadApplicationRules(path, m_applicationRules);
  if (!load.notice.empty()) m_startupNotices.push_back(load.notice);
  m_rulesStamp = stampOf(path);
}

// Another program, or the user's editor, may change the file while VELTPLUS runs.
void VELTView::reloadApplicationRulesIfChanged() {
  const std::string path = applicationRulesPath();
  const auto stamp = stampOf(path);
  if (stamp == m_rulesStamp) return;
  const ApplicationRulesLoad load = loadApplicationRules(path, m_applicationRules);
  m_rulesStamp = stampOf(path);
  if (!load.notice.empty()) alert(load.notice);
}

bool VELTView::setApplicationRules(const ApplicationRules& rules) {
  m_applicationRules = rules;
  std::error_code ignored;
  std::filesystem::create_directories(veltplusFolder(), ignored);
  std::string error;
  const bool saved = saveApplicationRules(applicationRulesPath(), rules, error);
  m_rulesStamp = stampOf(applicationRulesPath());
  if (!saved) alert("Could not save the application rules: " + error);
  return saved;
}

bool VELTView::notifiesFocusSwitches() const {
  return uiServices().setting(kNotifySetting, "1") != "0";
}

void VELTView::setNotifiesFocusSwitches(bool notify) {
  uiServices().setSetting(kNotifySetting, notify ? "1" : "0");
}

void VELTView::focusMoved(const FocusedWindow& window) {
  // VELTPLUS's own windows never switch the mouse, and leave a wait under way alone:
  // a look at VELTPLUS between two games does not count as leaving the first. Nor does
  // the moment with no window focused that window managers publish between two.
  if (window.ownWindow || bestMatchFor(window).empty()) return;
  std::erase(m_focusedWindows, window);
  m_focusedWindows.insert(m_focusedWindows.begin(), window);
  if (m_focusedWindows.size() > kFocusedWindowsKept) m_focusedWindows.pop_back();
  const FocusChoice choice = chooseProfile(m_applicationRules, window);
  m_focusDue.reset();
  m_focusTimer.start(kSteadyFocus, [this, choice] {
    m_focusTimer.stop();
    m_focusDue = choice;
    switchForFocus();
  });
}

// Makes the focus' choice the mouse's current profile, as the poll would follow it:
// the tab, the host pointer settings, the tooltip, and a notification. Inside an
// apply, while a dialog waits or while another program holds the mouse it waits for
// the poll's next beat.
void VELTView::switchForFocus() {
  if (!m_focusDue || m_bWrittingData || modalSessionRunning()) return;
  const FocusChoice choice = *m_focusDue;
  if (choice.profile < 1 || choice.profile > kProfiles || !m_mouse.isOpen()) {
    m_focusDue.reset();
    return;
  }
  const int index = choice.profile - 1;
  // A disabled profile is one the user took out of use: the focus does not bring it.
  if (!profile(index).enable()) {
    m_focusDue.reset();
    return;
  }
  const uint8_t id = profile(index).profileID();
  if (id != m_nLastProfileID) {
    const SwitchOutcome outcome = m_mouse.switchProfile(id);
    if (outcome == SwitchOutcome::kBusy) {
      m_focusTimer.start(kBusyRetry, [this] {
        m_focusTimer.stop();
        switchForFocus();
      });
      return;
    }
    m_focusDue.reset();
    if (outcome == SwitchOutcome::kFailed) return;
    m_nLastProfileID = id;
    m_focusMatch = choice.match;
    clickProfile(index);
    systemSetting();
    if (notifiesFocusSwitches()) {
      uiServices().notify(
          "VELTPLUS", profile(index).profileName() + (choice.match.empty()
                                                          ? std::string(", for other applications")
                                                          : ", for " + choice.match));
    }
  } else {
    m_focusDue.reset();
    m_focusMatch = choice.match;
  }
  setMouseStatus(connectedStatus(index));
}

std::string VELTView::connectedStatus(int index) const {
  std::string status = "VELTPLUS\nMouse connected, on " + m_Profiles[index].profileName();
  if (!m_focusMatch.empty()) status += ", for " + m_focusMatch;
  return status;
}

}  // namespace velt
