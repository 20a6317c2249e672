#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config_app/focus/installed_applications.h"
#include "toolkit/KivButton.h"
#include "toolkit/KivCheckBox.h"
#include "toolkit/KivComboxButton.h"
#include "toolkit/KivEdit.h"
#include "toolkit/KivListBox.h"
#include "toolkit/KivStatic.h"
#include "toolkit/KivWindow.h"

namespace velt {

class VELTView;

// Text over several lines within its frame, for what is said rather than pictured.
class WrappedText : public KivStatic {
 public:
  void drawRect(GraphicsContext& gc, const Rect& dirtyRect) override;
};

// The applications of one profile: those whose focus switches the mouse to it (a list,
// with Add from the applications focused lately and the desktop's installed ones, Add
// of a typed name, and Remove), the profile for every other application, and whether
// a switch is told in a notification. Each change is kept in the rules file at once.
// Which desktop the focus is followed on, or what is missing, is said at the top.
class ApplicationsView : public KivImageView {
 public:
  ApplicationsView() = default;
  ~ApplicationsView() override;

  // The dialog for profile `index` (0..4) of `main`; `installed` as the desktop lists
  // them (installedApplications), for the Add menu.
  void initApplicationsView(VELTView& main, int index, std::vector<InstalledApplication> installed);
  // Runs the dialog in a modal loop of its own until Close or Esc.
  void runModal();
  void close();
  // The dialog whose run is under way; nullptr when none.
  static ApplicationsView* running();

  void OnCmd(int32_t id) override;
  void subMsg(int32_t id, int32_t value) override;
  void keyDown(const KeyEvent& event) override;
  bool acceptsFirstResponder() const override { return true; }

  KivWindow* window() const { return m_window.get(); }
  KivListBox& list() { return m_list; }
  KivEdit& field() { return m_field; }
  KivComboxButton& pickMenu() { return m_pick; }
  KivComboxButton& othersMenu() { return m_others; }
  KivCheckBox& notifyBox() { return m_notify; }
  const WrappedText& status() const { return m_status; }
  // The matches the list shows, in order.
  std::vector<std::string> shownMatches() const;

  // The Add menu's item IDs: the applications focused lately, then the installed ones in
  // submenus of at most kInstalledPerSubmenu.
  static constexpr int32_t kFocusedItems = 1000;
  static constexpr int32_t kInstalledGroups = 1500;
  static constexpr int32_t kInstalledItems = 2000;
  static constexpr size_t kInstalledPerSubmenu = 20;

 private:
  void buildControls();
  void fillPickMenu();
  void fillOthersMenu();
  void refreshList();
  void bind(const std::string& match);
  void removeSelected();
  Rect windowFrame() const;

  VELTView* m_main = nullptr;
  int m_index = 0;
  std::vector<std::string> m_focusedMatches;
  std::vector<InstalledApplication> m_installed;
  std::unique_ptr<KivWindow> m_window;
  bool m_running = false;
  KivStatic m_headline;
  WrappedText m_status;
  KivListBox m_list;
  KivButton m_remove, m_add, m_done, m_close;
  KivComboxButton m_pick, m_others;
  KivEdit m_field;
  KivCheckBox m_notify;
};

}  // namespace velt
