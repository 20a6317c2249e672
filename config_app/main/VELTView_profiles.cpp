// The profile menus, Reset to default, import and export.
#include <string_view>

#include "config_app/dialogs/ApplicationsView.h"
#include "config_app/dialogs/PopView.h"
#include "config_app/focus/installed_applications.h"
#include "config_app/main/VELTView.h"
#include "model/MacroData.h"
#include "model/plist_file.h"
#include "toolkit/UiServices.h"
#include "toolkit/layout/dialog_layout.h"
#include "toolkit/layout/main_layout.h"

namespace velt {

namespace {

// Values as subMsg receives them in `value`: numbering starts at 1, so kRename is 1 and
// kApplications is 6, and any other value reaches the default case and does nothing.
enum ProfileMenuItem { kRename = 1, kSave, kExport, kImport, kDisableEnable, kApplications };

constexpr std::string_view kProfileExtension = ".plist";

// A suffix longer than the text gives false before substr is reached. Example: "a.plist" against
// ".plist" has sizes 7 and 6, and substr(1) is ".plist", so the result is true.
bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The file name without its folder, for messages.
std::string fileNameOf(const std::string& path) {
  // Example: "/home/u/p.plist" gives "p.plist"; a path with no slash is returned whole.
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The language menu is checked first. Any other id is taken as a profile menu, with its offset
// from kFirstProfileMenuId as the profile index. Example: kFirstProfileMenuId + 2 with value
// kExport exports the third profile. Ids that fall outside 0..kProfiles-1 are ignored.
void VELTView::subMsg(int32_t id, int32_t value) {
  if (id == kMainLanguage.id) return languageChosen(value);
  int index = id - kFirstProfileMenuId;
  if (index < 0 || index >= kProfiles) return;
  Profile& menuProfile = profile(index);
  switch (value) {
    case kRename:
      renameProfile(index);
      break;
    case kSave: {
      std::string error;
      // Saves to the profile's own path; a failure is reported with the error text instead of
      // being passed over.
      if (!menuProfile.save(menuProfile.profilePath(), error))
        alert("Could not save " + menuProfile.profileName() + ": " + error);
      break;
    }
    case kExport:
      exportProfile(menuProfile);
      break;
    case kImport:
      importProfile(menuProfile);
      break;
    case kDisableEnable:
      toggleProfileEnable(index);
      break;
    case kApplications:
      showApplications(index);
      break;
    default:
      break;
  }
}

void VELTView::showApplications(int index) {
  ApplicationsView dialog;
  dialog.initApplicationsView(*this, index, installedApplications(xdgDataFolders()));
  dialog.runModal();
}

void VELTView::renameProfile(int index) {
  PopView dialog;
  dialog.initPopView(this, kRenameDialog);
  dialog.textField().setText(profile(index).profileName());
  if (dialog.runModal() != PopView::kConfirmed) return;
  std::string name = dialog.textField().text();
  profile(index).setProfileName(name);
  profileTab(index).setCaption(name);
}

void VELTView::toggleProfileEnable(int index) {
  Profile& p = profile(index);
  p.setEnalbe(p.enable() ? 0 : 1);
  profileTab(index).setEnable(p.enable() != 0);
  followCurrentProfileEnable();
}

void VELTView::resetToDefault() {
  PopView dialog;
  dialog.initPopView(this, kResetWarnDialog);
  // Nothing changes unless the warning is confirmed.
  if (dialog.runModal() != PopView::kConfirmed) return;
  for (int i = 0; i < kProfiles; ++i) {
    Profile& p = profile(i);
    p.reset();
    p.setProfileName(ProfileSet::defaultName(i));
  }
  // Reset enables every profile: the tabs, OK and Apply follow in setUIData.
  setUIData();
  applay();
}

void VELTView::exportProfile(Profile& p) {
  auto chosen = uiServices().savePanel("Save profile", p.profileName() + ".plist");
  if (!chosen) return;
  // Pulls edits still held only in the controls into the profiles, so that the exported file holds
  // them.
  getUIData();
  // A name that already ends in ".plist" keeps it once.
  std::string path = *chosen;
  // Example: "Gaming" becomes "Gaming.plist", while "Gaming.plist" stays as it is.
  if (!endsWith(path, kProfileExtension)) path += kProfileExtension;
  std::string error;
  if (!p.save(path, error)) alert("Could not export " + p.profileName() + ": " + error);
}

void VELTView::importProfile(Profile& p) {
  auto chosen = uiServices().openPanel("Choose a profile file");
  if (!chosen) return;
  FileReadError error;
  if (!p.read(*chosen, error)) {
    alert(fileNameOf(*chosen) + " was not imported: " + error.reason);
    return;
  }
  // The imported file's macros join the macro library before setUIData shows the profile.
  resetProfileMacro(p);
  setUIData();
}

void VELTView::resetProfileMacro() {
  for (int i = 0; i < kProfiles; ++i) resetProfileMacro(profile(i));
}

void VELTView::resetProfileMacro(Profile& p) {
  // Only macros with at least one event are added; empty ones are skipped.
  for (const MacroData* macro : p.macroDatas())
    if (macro->eventCount() > 0) m_viewMacroSetting.addMacro(*macro);
}

}  // namespace velt
