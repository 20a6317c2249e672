// What the main view does with the mouse and the host: the poll, following the mouse
// as it is plugged in and out, the apply sequence and the host pointer settings.
#include <string>
#include <utility>
#include <vector>

#include "config_app/host_settings/HostPointerSettings.h"
#include "config_app/main/VELTView.h"
#include "model/profile_apply.h"
#include "toolkit/UiServices.h"
#include "toolkit/main_loop.h"

namespace velt {

namespace {

constexpr const char* kStatusNoMouse = VELT_TR("Wording", "VELTPLUS\nNo mouse connected");
constexpr const char* kStatusNoAccess =
    VELT_TR("Wording", "VELTPLUS\nThe mouse is attached but cannot be opened");

}  // namespace

void VELTView::updateProfileID() {
  // Never inside an apply or while a dialog, panel or alert waits for the user.
  if (m_bWrittingData || modalSessionRunning()) return;
  reloadApplicationRulesIfChanged();
  if (!m_mouse.isOpen()) {
    openArrivedMouse();
    return;
  }
  // A switch the focus asked for while the mouse was busy or a dialog waited.
  switchForFocus();
  const ProfilePoll polled = m_mouse.pollCurrentProfile();
  // Another program (veltctl, VELTUpdate) has the mouse: skip a beat rather than wait.
  if (polled.outcome == ProfilePoll::Outcome::kBusy) return;
  if (polled.outcome == ProfilePoll::Outcome::kFailed) {
    // Gone, or not answering: let go of it, and look once at the next beat. A mouse that
    // is there is opened afresh; one that left waits for the notice of its return.
    m_mouse.close();
    m_lookForMouse = true;
    m_nLastProfileID = 255;
    setMouseStatus(kStatusNoMouse);
    return;
  }
  const uint8_t id = polled.id;
  if (id == m_nLastProfileID) return;
  m_nLastProfileID = id;
  m_focusMatch.clear();  // the mouse's own button, another program or an apply
  for (int i = 0; i < kProfiles; ++i)
    if (profile(i).profileID() == id) {
      clickProfile(i);
      setMouseStatus(connectedStatus(i));
      break;
    }
  systemSetting();
}

void VELTView::followPlugs() {
  m_plugWatch = m_mouse.watchPlugs();
  if (m_plugWatch) {
    m_plugNotifier =
        std::make_unique<DescriptorWatch>(m_plugWatch->fd(), [this] { plugNoticesArrived(); });
  }
  if (!m_mouse.isOpen()) setMouseStatus(m_mouse.isAttached() ? kStatusNoAccess : kStatusNoMouse);
}

void VELTView::plugNoticesArrived() {
  const PlugNotices notices = m_plugWatch->read();
  if (notices.openMouseLeft) mouseLeft();
  if (notices.arrived) {
    m_lookForMouse = true;
    openArrivedMouse();
  }
}

// Opens a mouse that arrived and follows it as at start: its profile's tab, that
// profile's host pointer settings, its firmware version. Inside an apply or a dialog
// it waits for the poll's next beat. Where the host tells no arrivals, every beat
// without a mouse looks for one.
void VELTView::openArrivedMouse() {
  if (m_plugWatch && !m_lookForMouse) return;
  if (m_bWrittingData || modalSessionRunning()) return;
  m_lookForMouse = false;
  if (!m_mouse.open()) {
    setMouseStatus(m_mouse.isAttached() ? kStatusNoAccess : kStatusNoMouse);
    return;
  }
  m_viewSupport.updateFirmVersion();
  m_nLastProfileID = 255;
  updateProfileID();
}

void VELTView::mouseLeft() {
  m_nLastProfileID = 255;
  m_viewSupport.clearFirmVersion();
  setMouseStatus(kStatusNoMouse);
}

void VELTView::setMouseStatus(std::string status) {
  if (status == m_mouseStatus) return;
  m_mouseStatus = std::move(status);
  if (m_onMouseStatus) m_onMouseStatus(m_mouseStatus);
}

void VELTView::systemSetting() {
  if (!m_curProfile || !m_hostSettings) return;
  m_hostSettings->apply(pointerSettingsOf(*m_curProfile), uiServices());
}

void VELTView::applay() {
  m_bWrittingData = true;
  getUIData();
  systemSetting();
  std::vector<std::string> unsaved;
  for (int i = 0; i < kProfiles; ++i)
    if (!profile(i).save()) unsaved.push_back(profile(i).profilePath());
  bool macrosSaved = m_viewMacroSetting.saveMacros();
  ApplyOutcome outcome = m_mouse.apply(m_Profiles.all(), m_curProfile->profileID());
  // A file that could not be written is said, not passed over: the settings would be
  // gone at the next start.
  for (const std::string& path : unsaved)
    alert(withArgument(wording(VELT_TR("Wording", "Could not save the profile file %1")), path));
  if (!macrosSaved)
    alert(withArgument(wording(VELT_TR("Wording", "Could not save the macro library in %1")),
                       m_viewMacroSetting.library().macroPath()));
  // A mouse this user may not open is not "not found": the alert says what to do.
  const bool noAccess = outcome.failure == ApplyFailure::kMouseNotFound && m_mouse.isAttached();
  if (!outcome.success)
    alert(noAccess ? m_mouse.noAccessMessage() : wording(outcome.message.c_str()));
  m_bWrittingData = false;
}

}  // namespace velt
