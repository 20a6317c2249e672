/*
 * Runs the dialog that binds applications to one profile. The profile's matches live in the main
 * view's ApplicationRules under profile number m_index + 1. Every edit copies the rules, changes
 * the copy, writes it back with setApplicationRules and rebuilds the list. Matches come from the
 * typed field, from the focused windows' best matches and from installed applications in the pick
 * menu. The "others" menu picks what any unbound application gets. runModal() blocks in a nested
 * loop until close() or the destructor stops it, and gRunning names the innermost running dialog
 * for running().
 */
#include "config_app/dialogs/ApplicationsView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config_app/focus/focus_rules.h"
#include "config_app/main/VELTView.h"
#include "config_app/pages/scroll_pictures.h"
#include "toolkit/image_access.h"
#include "toolkit/layout/applications_layout.h"
#include "toolkit/main_loop.h"
#include "toolkit/place_control.h"

namespace velt {

namespace {

// The innermost dialog inside runModal(), or null; runModal() saves and restores the outer one.
ApplicationsView* gRunning = nullptr;

// What the top of the dialog says about following the focus.
std::string followingStatus(const FocusSource* source) {
  if (!source) {
    return "This desktop does not tell VELTPLUS which window has the focus: the profiles "
           "do not follow applications here.";
  }
  const std::string problem = source->problem();
  // A source's problem replaces the status text whenever there is one.
  if (!problem.empty()) return problem;
  return "Following the focused application on " + source->name() + ".";
}

}  // namespace

void WrappedText::drawRect(GraphicsContext& gc, const Rect&) {
  if (std::optional<std::string> text = getCurText())
    gc.drawTextInRect(*text, bounds(), font(), textColor());
}

// A dialog destroyed while its loop runs stops that loop, so runModal() can return.
ApplicationsView::~ApplicationsView() {
  if (gRunning == this) gRunning = nullptr;
  if (m_running) stopModalLoop();
}

ApplicationsView* ApplicationsView::running() {
  return gRunning;
}

void ApplicationsView::initApplicationsView(VELTView& main, int index,
                                            std::vector<InstalledApplication> installed) {
  m_main = &main;
  m_index = index;
  m_installed = std::move(installed);
  // Windows that bestMatchFor leaves without a match are left out of the pick menu.
  for (const FocusedWindow& window : main.focusedWindows())
    if (std::string match = bestMatchFor(window); !match.empty()) m_focusedMatches.push_back(match);
  Image background = GetImage(0, kApplicationsDialog, {});
  // Without a background image, the dialog takes the layout's fixed size.
  const Size size = background ? background.size() : kApplicationsSize;
  initView(&main, kApplicationsDialog, {0, 0, size.width, size.height});
  setBkImage(background);
  const std::string headline = "Applications for " + main.profile(index).profileName();
  // The window is created after initView because windowFrame() centres it using bounds().
  m_window = std::make_unique<KivWindow>(windowFrame());
  m_window->setContentView(this);
  m_window->setMovableByWindowBackground(true);
  m_window->setTitle(headline);
  m_window->setAccessibleName(headline);
  setAccessibleName(headline);
  m_headline.initView(this, 0, kApplicationsHeadline);
  m_headline.setFont(systemFont(14));
  m_headline.setCurText(headline);
  addSubview(&m_headline);
  buildControls();
  refreshList();
}

// Over the middle of the main window.
Rect ApplicationsView::windowFrame() const {
  // For example, a centre at (800, 450) with a 400 by 300 dialog gives a frame at (600, 300). A
  // main view without a host is centred on the screen instead.
  Point middle = m_main->convertToScreen({m_main->bounds().width / 2, m_main->bounds().height / 2});
  if (!m_main->host()) {
    const Rect screen = KivWindow::screenFrame();
    middle = {screen.x + screen.width / 2, screen.y + screen.height / 2};
  }
  const Size size = bounds().size();
  return {std::round(middle.x - size.width / 2), std::round(middle.y - size.height / 2), size.width,
          size.height};
}

void ApplicationsView::buildControls() {
  m_status.initView(this, 0, kApplicationsStatus);
  m_status.setFont(systemFont(11));
  m_status.setTextColor(Color::gray(0.75));
  m_status.setCurText(followingStatus(m_main->focusSource()));
  m_status.setAccessibleName("Following the focus");
  addSubview(&m_status);

  placeControl(*this, m_list, kApplicationsList);
  m_list.setBkImage(GetImage(0, kApplicationsClose.id, kApplicationsList.frame));
  setScrollPictures(m_list);
  m_list.setAccessibleDescription(kApplicationsListWording);

  for (auto [button, layout] :
       {std::pair{&m_remove, kApplicationsRemove}, std::pair{&m_add, kApplicationsAdd},
        std::pair{&m_done, kApplicationsDone}, std::pair{&m_close, kApplicationsClose}}) {
    placeWithPictures(*this, *button, layout, GetImage);
  }
  placeWithPictures(*this, m_pick, kApplicationsPick, GetImage);
  m_pick.showWindowCaption(false);
  fillPickMenu();
  placeWithPictures(*this, m_others, kApplicationsOthers, GetImage);
  m_others.setMenuWidth(static_cast<int32_t>(kApplicationsOthers.frame.width));
  fillOthersMenu();

  placeControl(*this, m_field, kApplicationsField);
  m_field.setFont(systemFont(kApplicationsFontSize));
  m_field.setColors(kWhiteColor, Color::gray(0));
  m_field.setAccessibleDescription(kApplicationsFieldWording);
  // Return in the field works like the Add button.
  m_field.setOnReturn([this] { OnCmd(kApplicationsAdd.id); });

  placeWithPictures(*this, m_notify, kApplicationsNotify, GetImage);
  m_notify.check(m_main->notifiesFocusSwitches());
}

void ApplicationsView::fillPickMenu() {
  m_pick.removeItemList(0);
  m_pick.setMenuWidth(260);
  // The focused matches come first, with ids from kFocusedItems upward.
  for (size_t i = 0; i < m_focusedMatches.size(); ++i)
    m_pick.insertItem(kFocusedItems + static_cast<int32_t>(i), m_focusedMatches[i]);
  // Installed applications in submenus small enough for any screen, each named by its
  // first and last application.
  for (size_t first = 0; first < m_installed.size(); first += kInstalledPerSubmenu) {
    // For example, with 20 per submenu and 45 applications, the groups cover indices 0–19, 20–39
    // and 40–44, so last is first + 20 − 1 except for the final, shorter group.
    const size_t last = std::min(first + kInstalledPerSubmenu, m_installed.size()) - 1;
    const auto group = kInstalledGroups + static_cast<int32_t>(first / kInstalledPerSubmenu);
    m_pick.insertItem(
        group, "Installed: " + m_installed[first].name + " \u2013 " + m_installed[last].name);
    m_pick.setSubMenuWidth(group, 260);
    for (size_t i = first; i <= last; ++i)
      m_pick.insertSubItem(kInstalledItems + static_cast<int32_t>(i), group, m_installed[i].name);
  }
}

void ApplicationsView::fillOthersMenu() {
  // Item 1 leaves other applications alone and profile i is item i + 2, so the current item is
  // otherApplications + 1.
  m_others.insertItem(1, kApplicationsLeaveAlone);
  for (int i = 0; i < VELTView::kProfiles; ++i)
    m_others.insertItem(i + 2, m_main->profile(i).profileName());
  m_others.setCurItemID(m_main->applicationRules().otherApplications + 1);
}

void ApplicationsView::refreshList() {
  m_list.removeItems();
  // Rules number profiles from 1, hence m_index + 1. List item ids also start at 1.
  const std::vector<std::string> matches = m_main->applicationRules().matchesOf(m_index + 1);
  for (size_t i = 0; i < matches.size(); ++i)
    m_list.addItem(matches[i], static_cast<int32_t>(i + 1));
  m_remove.setEnable(!matches.empty());
}

std::vector<std::string> ApplicationsView::shownMatches() const {
  std::vector<std::string> matches;
  for (const BoxItem& item : m_list.boxItems()) matches.push_back(item.m_strText);
  return matches;
}

void ApplicationsView::bind(const std::string& match) {
  ApplicationRules rules = m_main->applicationRules();
  // When bind reports no change, nothing is written back and the list is not rebuilt.
  if (!rules.bind(match, m_index + 1)) return;
  m_main->setApplicationRules(rules);
  refreshList();
}

void ApplicationsView::removeSelected() {
  BoxItem* selected = m_list.getSelItem();
  if (!selected) return;
  ApplicationRules rules = m_main->applicationRules();
  rules.unbind(selected->m_strText);
  m_main->setApplicationRules(rules);
  refreshList();
}

void ApplicationsView::OnCmd(int32_t id) {
  if (id == kApplicationsAdd.id) {
    std::string typed = m_field.text();
    // Trims spaces and tabs at both ends, so "  steam\t" becomes "steam". A field holding only
    // blanks ends up empty and adds nothing.
    typed.erase(0, typed.find_first_not_of(" \t"));
    typed.erase(typed.find_last_not_of(" \t") + 1);
    if (typed.empty()) return;
    bind(typed);
    m_field.setText("");
  } else if (id == kApplicationsRemove.id) {
    removeSelected();
  } else if (id == kApplicationsNotify.id) {
    m_main->setNotifiesFocusSwitches(m_notify.isCheck());
  } else if (id == kApplicationsDone.id || id == kApplicationsClose.id) {
    close();
  }
}

void ApplicationsView::subMsg(int32_t id, int32_t value) {
  if (id == kApplicationsPick.id) {
    // Each value is checked against the range of its own id block. Any other value, such as a
    // submenu heading, binds nothing.
    if (value >= kInstalledItems &&
        value - kInstalledItems < static_cast<int32_t>(m_installed.size())) {
      bind(m_installed[static_cast<size_t>(value - kInstalledItems)].match);
    } else if (value >= kFocusedItems &&
               value - kFocusedItems < static_cast<int32_t>(m_focusedMatches.size())) {
      bind(m_focusedMatches[static_cast<size_t>(value - kFocusedItems)]);
    }
  } else if (id == kApplicationsOthers.id && value >= 1 && value <= VELTView::kProfiles + 1) {
    ApplicationRules rules = m_main->applicationRules();
    rules.otherApplications = value - 1;
    m_main->setApplicationRules(rules);
  }
}

void ApplicationsView::keyDown(const KeyEvent& event) {
  // Escape closes the dialog, and Forward Delete removes only when an item is selected. Any other
  // key goes on.
  if (event.is(keys::kEscape)) return close();
  if (event.is(keys::kForwardDelete) && m_list.getSelItem()) return removeSelected();
  passEvent();
}

void ApplicationsView::runModal() {
  if (!m_window) return;
  m_running = true;
  // Saving the outer dialog lets nested runs restore it when they return.
  ApplicationsView* outer = std::exchange(gRunning, this);
  m_window->setModal(true);
  m_window->makeKeyAndOrderFront();
  // Typing a name is the quickest way to add one, as in the rename dialog.
  m_field.becomeFirstResponder();
  // Returns once close() or the destructor calls stopModalLoop().
  runModalLoop();
  gRunning = outer;
  m_running = false;
  m_window->orderOut();
}

void ApplicationsView::close() {
  if (m_window) m_window->orderOut();
  // Outside runModal(), close only hides the window.
  if (m_running) {
    m_running = false;
    stopModalLoop();
  }
}

}  // namespace velt
