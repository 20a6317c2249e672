/*
 * Builds and drives the main window. initWithFrame makes the profile folder, loads the profiles
 * and application rules, points m_curProfile at the first profile, builds pages, tabs and the
 * bottom row, then fills the pages from that profile. Clicks and keys arrive through OnCmd and
 * keyDown, and the pointer arrays let the handlers go from an index to a page, tab or menu.
 * getUIData and setUIData carry data between the pages and m_curProfile. Problems met while
 * starting collect in m_startupNotices until reportStartupProblems shows them together.
 */
#include "config_app/main/VELTView.h"

#include <filesystem>

#include "base/file_writer.h"
#include "base/log.h"
#include "base/wording.h"
#include "config_app/host_settings/HostPointerSettings.h"
#include "model/folders.h"
#include "model/profile_load.h"
#include "toolkit/KivMenu.h"
#include "toolkit/KivWindow.h"
#include "toolkit/UiServices.h"
#include "toolkit/image_access.h"
#include "toolkit/language.h"
#include "toolkit/layout/main_layout.h"
#include "toolkit/place_control.h"

namespace velt {

namespace {

constexpr int32_t kMainBackgroundId = 0;
// Background image ids of the pages, indexed in the same order as pages_.
constexpr std::array<int32_t, VELTView::kProfiles> kPageIds = {22, 45, 57, 99, 108};
// The five items every profile menu has, then the applications that switch to it.
constexpr std::array<const char*, 6> kProfileMenuItems = {
    VELT_TR("Wording", "Rename"),         VELT_TR("Wording", "Save current settings"),
    VELT_TR("Wording", "Export profile"), VELT_TR("Wording", "Import profile"),
    VELT_TR("Wording", "Disable/Enable"), VELT_TR("Wording", "Applications...")};

}  // namespace

// The sensor and support pages get the mouse here, before initWithFrame builds their controls,
// since the support page's initCtrls is where the mouse is first opened.
VELTView::VELTView(std::unique_ptr<HostPointerSettings> hostSettings, VeltMouse& mouse)
    : pages_{&m_viewMouseSetting, &m_viewSensor, &m_viewColorSetting, &m_viewMacroSetting,
             &m_viewSupport},
      pageTabs_{&m_BnMouseSetting, &m_BnSensorPerformance, &m_BnColorSettings, &m_BnMacroSettings,
                &m_BnSupport},
      profileTabs_{&m_BnProfile1, &m_BnProfile2, &m_BnProfile3, &m_BnProfile4, &m_BnProfile5},
      profileMenus_{&m_CbnProfile1, &m_CbnProfile2, &m_CbnProfile3, &m_CbnProfile4, &m_CbnProfile5},
      m_hostSettings(std::move(hostSettings)),
      m_mouse(mouse) {
  m_viewSensor.setMouse(mouse);
  m_viewSupport.setMouse(mouse);
}

VELTView::~VELTView() {
  // The poll timer stops first, so that no tick can call updateProfileID on a view being
  // destroyed.
  m_Timer.stop();
  m_plugNotifier.reset();  // before the watch whose descriptor it watches
}

void VELTView::initWithFrame(const Rect& rect) {
  KivImageView::initWithFrame(rect);
  m_bWrittingData = false;
  std::error_code error;
  // The error code keeps a failure here from throwing; startup goes on either way.
  std::filesystem::create_directories(profileFolder(), error);
  removeStaleTempFiles(profileFolder(), isProfileFileName);
  initProfiles();
  loadApplicationRulesAtStart();
  // m_curProfile is set after the profiles are loaded, and initCtrls and setUIData both read it.
  m_curProfile = &m_Profiles[0];
  initCtrls();
  // The support page has tried to open the mouse: one it may not open is said at start.
  if (!m_mouse.isOpen() && m_mouse.isAttached())
    m_startupNotices.push_back(m_mouse.noAccessMessage());
  // The profiles' macros join the library first, so that the button page, loaded next,
  // offers them.
  resetProfileMacro();
  setUIData();
}

// The set learns its folder first; each profile is then loaded by index, and only loads that need
// telling add a notice.
void VELTView::initProfiles() {
  m_Profiles.initProfiles(profileFolder());
  for (int i = 0; i < kProfiles; ++i) {
    // A file that is there but cannot be read is moved aside, never saved over.
    ProfileLoadResult loaded = loadProfile(profile(i));
    if (loaded.needsTelling()) m_startupNotices.push_back(loaded.message());
  }
}

// Notices are joined by a blank line, so "A" and "B" become "A\n\nB"; the list is cleared first,
// so a second call shows nothing.
void VELTView::reportStartupProblems() {
  if (m_startupNotices.empty()) return;
  std::string message;
  for (const std::string& notice : m_startupNotices)
    message += (message.empty() ? "" : "\n\n") + notice;
  m_startupNotices.clear();
  alert(message);
}

void VELTView::awakeFromNib() {
  followPlugs();
  m_Timer.start(kPollInterval, [this] { updateProfileID(); });
}

void VELTView::initCtrls() {
  setBkImage(GetImage(0, kMainBackgroundId, bounds()));
  initPages();
  initTabs();
  initBottomRow();
}

void VELTView::initPages() {
  for (size_t i = 0; i < pages_.size(); ++i) {
    KivImageView& page = *pages_[i];
    page.initView(this, kPageIds[i], kMainPageFrame);
    // Only the first page shows at start: each sheet is decoded when first drawn.
    page.setBkImage(
        Image::deferred(page.bounds().size(), [id = kPageIds[i]] { return GetImage(0, id, {}); }));
    page.setAccessibleName(Text::wording(kMainPageTabs[i].wording));
    page.setHidden(i != 0);
    addSubview(&page);
  }
  // The macro page is built and its saved macros read before the mouse page, which is handed the
  // macro page in its own initCtrls.
  m_viewMacroSetting.initCtrls();
  // After a macro is deleted the mouse page's state goes into the current profile and is read
  // back, so the page is rebuilt from that data.
  m_viewMacroSetting.setOnMacroDeleted([this] {
    m_viewMouseSetting.getUIData(*m_curProfile);
    m_viewMouseSetting.setUIData(*m_curProfile);
  });
  for (std::string& notice : m_viewMacroSetting.readLocalData())
    m_startupNotices.push_back(std::move(notice));
  m_viewMouseSetting.initCtrls(&m_viewMacroSetting);
  m_viewSensor.initCtrls();
  m_viewColorSetting.initCtrls();
  // The support page reads the firmware version: the mouse is first opened here.
  m_viewSupport.initCtrls();
}

void VELTView::initTabs() {
  for (size_t i = 0; i < pageTabs_.size(); ++i)
    placeWithPictures(*this, *pageTabs_[i], kMainPageTabs[i], GetImage);
  m_BnMouseSetting.setSelected(true);
  for (int i = 0; i < kProfiles; ++i) {
    // Captions and enabled states follow the profiles in setUIData.
    placeWithPictures(*this, profileTab(i), {kFirstProfileTabId + i, profileTabFrame(i), ""},
                      GetImage);
    KivComboxButton& menu = profileMenu(i);
    // Menus are named by number from 1: index 0 gives "Profile menu 1".
    const std::string menuName = "Profile menu " + std::to_string(i + 1);
    placeWithPictures(*this, menu, {kFirstProfileMenuId + i, profileMenuFrame(i), menuName.c_str()},
                      GetImage);
    menu.showWindowCaption(false);
    menu.setMenuWidth(kProfileMenuWidthInMenu);
    // Menu item ids start at 1, so "Rename" is 1 and "Applications..." is 6.
    for (size_t item = 0; item < kProfileMenuItems.size(); ++item)
      menu.insertItem(static_cast<int32_t>(item + 1), Text::wording(kProfileMenuItems[item]));
  }
}

void VELTView::initBottomRow() {
  placeWithPictures(*this, m_BnResettoDefault, kMainReset, GetImage);
  placeWithPictures(*this, m_BnOK, kMainOK, GetImage);
  placeWithPictures(*this, m_BnApply, kMainApply, GetImage);
  placeWithPictures(*this, m_BnCancel, kMainCancel, GetImage);
  placeWithPictures(*this, m_CbnLanguage, kMainLanguage, GetImage);
  m_CbnLanguage.setPopMenuUp(true);
  m_CbnLanguage.setMenuWidth(static_cast<int32_t>(kMainLanguage.frame.width));
  // Each language in its own name, read with its English name after it.
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    // Item ids are the list index plus one; languageChosen and showLanguageChosen map them back.
    const auto item = static_cast<int32_t>(i + 1);
    m_CbnLanguage.insertItem(item, kLanguages[i].ownName);
    m_CbnLanguage.menu()->setMenuItemDescription(item, Text::wording(kLanguages[i].englishName));
  }
  showLanguageChosen();
  m_StaticFirmVer.initView(this, kMainVersionId, kMainVersionFrame);
  m_StaticFirmVer.setFont(systemFont(11));
  m_StaticFirmVer.setCurText(kApplicationVersion);
  m_StaticFirmVer.setAccessibleName(Text::wording(VELT_TR("Wording", "Version")));
  addSubview(&m_StaticFirmVer);
}

void VELTView::hidePages() {
  m_viewMacroSetting.pageHidden();
  for (KivImageView* page : pages_) page->setHidden(true);
}

void VELTView::resetSettingTabState() {
  for (KivButton* tab : pageTabs_) tab->setSelected(false);
}

void VELTView::reSelectedProfile() {
  for (KivButton* tab : profileTabs_) tab->setSelected(false);
}

// Asking for the page already shown returns at once, so its hooks do not run again; otherwise
// every page is hidden, with the macro page told first, before the new one shows.
void VELTView::showPage(int index) {
  KivImageView& shown = page(index);
  if (!shown.isHidden()) return;
  hidePages();
  resetSettingTabState();
  // The mouse page reloads its macro list each time it is shown.
  if (index == 0) m_viewMouseSetting.loadMacroList();
  shown.setHidden(false);
  pageTab(index).setSelected(true);
  // By the order of pages_, index 3 is the macro page and index 4 the support page.
  if (index == 3) m_viewMacroSetting.pageShown();
  if (index == 4) m_viewSupport.updateFirmVersion();
}

void VELTView::windowHidden() {
  m_viewMacroSetting.pageHidden();
}

void VELTView::windowShown() {
  if (!m_viewMacroSetting.isHidden()) m_viewMacroSetting.pageShown();
}

// Ids 1 to 5 are the page tabs (page id - 1), then a range of profile tab ids from
// kFirstProfileTabId; OK applies and hides the application, Cancel hides it without applying, and
// any other id is ignored.
void VELTView::OnCmd(int32_t id) {
  logf("button %d click", id);
  if (id >= 1 && id <= 5) {
    showPage(id - 1);
  } else if (id >= kFirstProfileTabId && id < kFirstProfileTabId + kProfiles) {
    clickProfile(id - kFirstProfileTabId);
  } else if (id == kMainReset.id) {
    resetToDefault();
  } else if (id == kMainOK.id) {
    applay();
    m_viewMacroSetting.pageHidden();
    uiServices().hideApplication();
  } else if (id == kMainApply.id) {
    applay();
  } else if (id == kMainCancel.id) {
    m_viewMacroSetting.pageHidden();
    uiServices().hideApplication();
  }
}

void VELTView::getUIData() {
  m_viewMouseSetting.getUIData(*m_curProfile);
  m_viewSensor.getUIData(*m_curProfile);
  m_viewColorSetting.getUIData(*m_curProfile);
}

// Every profile tab's caption and enabled state are refreshed here, not only the current
// profile's.
void VELTView::setUIData() {
  m_viewMouseSetting.setUIData(*m_curProfile);
  m_viewSensor.setUIData(*m_curProfile);
  m_viewColorSetting.setUIData(*m_curProfile);
  for (int i = 0; i < kProfiles; ++i) {
    profileTab(i).setCaption(profile(i).profileName());
    // An imported profile may come disabled: the tabs and OK and Apply follow.
    profileTab(i).setEnable(profile(i).enable() != 0);
  }
  followCurrentProfileEnable();
}

void VELTView::clickProfile(int index) {
  // The pages are written into the old profile before m_curProfile moves; loading the new one
  // first would drop the edits not yet saved.
  getUIData();
  // The page shown stays shown, and so does its tab's highlight.
  resetSettingTabState();
  // Pages are counted with kProfiles because pages_ has that many entries.
  for (int i = 0; i < kProfiles; ++i)
    if (!page(i).isHidden()) pageTab(i).setSelected(true);
  reSelectedProfile();
  profileTab(index).setSelected(true);
  m_curProfile = &profile(index);
  setUIData();
}

// OK and Apply are disabled while the current profile is disabled, so a disabled profile cannot be
// applied from them.
void VELTView::followCurrentProfileEnable() {
  bool enabled = m_curProfile->enable() != 0;
  m_BnApply.setEnable(enabled);
  m_BnOK.setEnable(enabled);
}

void VELTView::mouseDown(const MouseEvent&) {
  m_viewMouseSetting.hideMenu();
  KivMenu::hideMenuWindows();
  // The press goes on to the window, which the drag band lets the user move.
  passEvent();
}

void VELTView::mouseMoved(const MouseEvent& event) {
  if (!m_MainWindow) return;
  // The window turns draggable only where the pointer's y is above kMainDragBandBottom, and the
  // setting changes only when the pointer crosses that line.
  bool inBand = event.locationInWindow.y > kMainDragBandBottom;
  if (inBand != m_MainWindow->isMovableByWindowBackground())
    m_MainWindow->setMovableByWindowBackground(inBand);
}

std::vector<KivImageView*> VELTView::keyViewOrder() const {
  std::vector<KivImageView*> order(pageTabs_.begin(), pageTabs_.end());
  for (int i = 0; i < kProfiles; ++i) {
    order.push_back(profileTabs_[static_cast<size_t>(i)]);
    order.push_back(profileMenus_[static_cast<size_t>(i)]);
  }
  order.insert(order.end(), pages_.begin(), pages_.end());
  // The order hands out the views for the focus to move to.
  auto& self = const_cast<VELTView&>(*this);
  order.insert(order.end(), {&self.m_BnResettoDefault, &self.m_CbnLanguage, &self.m_BnOK,
                             &self.m_BnApply, &self.m_BnCancel});
  return order;
}

void VELTView::keyDown(const KeyEvent& event) {
  int shown = 0;
  // showPage keeps a single page shown, so this finds its index; page 0 is assumed if none shows.
  for (int i = 0; i < kProfiles; ++i)
    if (!page(i).isHidden()) shown = i;
  if (event.is(keys::kTab, kModifierControl) ||
      event.is(keys::kTab, kModifierControl | kModifierShift)) {
    // Shift steps by kProfiles - 1, which modulo kProfiles goes back one: from page 0 with five
    // pages, (0 + 4) % 5 = 4, the last page.
    const int step = (event.modifierFlags & kModifierShift) ? kProfiles - 1 : 1;
    const int to = (shown + step) % kProfiles;
    showPage(to);
    pageTab(to).takeKeyFocus();
    return;
  }
  constexpr std::array<uint16_t, kProfiles> kProfileKeys = {
      keys::kDigit1, keys::kDigit2, keys::kDigit3, keys::kDigit4, keys::kDigit5};
  for (int i = 0; i < kProfiles; ++i) {
    if (!event.is(kProfileKeys[static_cast<size_t>(i)], kModifierOption)) continue;
    // Alt with the digit of a disabled profile is consumed and does nothing, rather than passed
    // on.
    if (!profileTab(i).isEnabled()) return;
    clickProfile(i);
    profileTab(i).takeKeyFocus();
    return;
  }
  passEvent();
}

void VELTView::alert(const std::string& message) {
  uiServices().alert("VELTPLUS", message);
}

// Languages are matched by address, so only a reference into kLanguages marks an item; anything
// else leaves the list's choice as it was.
void VELTView::showLanguageChosen() {
  const Language& shown = currentLanguage();
  for (size_t i = 0; i < kLanguages.size(); ++i)
    if (&kLanguages[i] == &shown) m_CbnLanguage.setCurItemID(static_cast<int32_t>(i + 1));
}

void VELTView::languageChosen(int32_t item) {
  // Ids outside 1 to the language count are ignored; item 1 is kLanguages[0].
  if (item < 1 || item > static_cast<int32_t>(kLanguages.size())) return;
  chooseLanguage(uiServices(), kLanguages[static_cast<size_t>(item - 1)].code);
  showLanguageChosen();
}

}  // namespace velt
