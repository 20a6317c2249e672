/*
 * Lays out the macro page and runs its key recorder. initCtrls places the name list, the event
 * list, the buttons and the two check boxes; readLocalData then fills the name list from the
 * library the event list owns. A recording starts in recordStart, from the Start button or from
 * the event list's insert message. Each key event then flows through keyDown, keyUp or
 * flagsChanged into recordKey, which holds Esc back, and on to recordAt, which turns the tick gap
 * since m_nLastRecordTime into a delay and adds a row. The recording ends through kStopRecord, on
 * three Esc presses, on the Stop button or on a full macro.
 */
#include "config_app/pages/MacroSettingView.h"

#include <string>
#include <utility>

#include "base/clock.h"
#include "base/log.h"
#include "config_app/dialogs/PopView.h"
#include "config_app/pages/scroll_pictures.h"
#include "model/MacroData.h"
#include "model/folders.h"
#include "model/limits.h"
#include "toolkit/UiServices.h"
#include "toolkit/image_access.h"
#include "toolkit/keyboard_grab.h"
#include "toolkit/layout/dialog_layout.h"
#include "toolkit/layout/macro_setting_layout.h"
#include "toolkit/layout/slider_scroll_layout.h"
#include "toolkit/place_control.h"

namespace velt {

namespace {

// Command IDs that the page's buttons and check boxes send to OnCmd.
enum Command {
  kNewMacro = 102,
  kDeleteMacro = 103,
  kRecordDelay = 104,
  kHoldRecord = 105,
  kStartRecord = 106,
  kStopRecord = 107
};

}  // namespace

void MacroSettingView::initCtrls() {
  placeControl(*this, m_ListBox, kMacroList);
  m_ListBox.setBkImage(GetImage(0, kMacroList.id, kMacroList.piece));
  setScrollPictures(m_ListBox);
  placeControl(*this, m_MacroCtrl, kMacroEvents);
  m_MacroCtrl.setBkImage(GetImage(0, kMacroEvents.id, kMacroEvents.piece));
  m_MacroCtrl.initMenu();
  setScrollPictures(m_MacroCtrl);
  const std::pair<KivButton*, ControlLayout> buttons[] = {{&m_BnNewMacro, kNewMacroButton},
                                                          {&m_BnDeleteMacro, kDeleteMacroButton},
                                                          {&m_BnStartRecord, kStartRecordingButton},
                                                          {&m_BnStopRecord, kStopRecordingButton}};
  for (const auto& [button, layout] : buttons) {
    placeWithPictures(*this, *button, layout, GetImage);
  }
  m_BnStopRecord.setAccessibleDescription(Text::wording(kStopRecordingText));
  // Both buttons carry the same description, so a screen reader hears how to stop before and
  // during a recording.
  m_BnStartRecord.setAccessibleDescription(Text::wording(kStopRecordingText));
  placeWithPictures(*this, m_CheckRecordDelay, kRecordDelaysBox, GetImage);
  placeWithPictures(*this, m_CheckHoldRecord, kRecordPressesBox, GetImage);
  m_BnStopRecord.setHidden(true);
}

std::vector<std::string> MacroSettingView::readLocalData() {
  // When the folder cannot be made, nothing is read or listed and no notices are returned.
  if (!m_MacroCtrl.setMacroPath(macroFolder())) {
    logLine("cannot create the macro folder " + macroFolder());
    return {};
  }
  m_MacroCtrl.readMacroItems();
  // The name list follows library order, and each row carries the macro's ID, which later messages
  // use.
  for (const auto& macro : m_MacroCtrl.macros()) m_ListBox.addItem(macro->strName(), macro->nID());
  return m_MacroCtrl.library().readNotices();
}

bool MacroSettingView::saveMacros() {
  return m_MacroCtrl.saveMacroItems();
}

void MacroSettingView::addMacro(const MacroData& data) {
  // newMacro returns nullptr when a macro with that ID is already in the library, and the list
  // then stays as it was.
  if (Macro* added = m_MacroCtrl.newMacro(data)) m_ListBox.addItem(added->strName(), added->nID());
}

std::optional<MacroData> MacroSettingView::macroData(int64_t id) const {
  return m_MacroCtrl.getMacroData(static_cast<int32_t>(id));
}

std::vector<BoxItem> MacroSettingView::boxItems() const {
  return m_ListBox.boxItems();
}

void MacroSettingView::OnCmd(int32_t id) {
  logf("button %d click", id);
  switch (id) {
    case kNewMacro:
      newMacro();
      break;
    case kDeleteMacro:
      deleteMacro();
      break;
    case kRecordDelay:
    case kHoldRecord: {
      KivCheckBox& clicked = id == kRecordDelay ? m_CheckRecordDelay : m_CheckHoldRecord;
      // A check box toggles even while disabled; while a recording runs it stays as it was.
      if (!clicked.isEnabled()) {
        clicked.check(!clicked.isCheck());
        break;
      }
      (id == kRecordDelay ? m_CheckHoldRecord : m_CheckRecordDelay).check(false);
      break;
    }
    case kStartRecord:
      recordStart();
      // Starting from the button clears the current macro's rows first. A start through
      // kMsgRecordAt keeps them and inserts at the event list's insert mode.
      m_MacroCtrl.removeItems();
      // The boxes stay disabled until stopRecord, so the recording options cannot change
      // mid-recording.
      m_CheckRecordDelay.enable(false);
      m_CheckHoldRecord.enable(false);
      break;
    case kStopRecord:
      // Esc events still held back are flushed before recording ends, so a lone Esc or two is kept
      // as keys.
      recordHeldEscapes();
      stopRecord();
      break;
    default:
      break;
  }
}

void MacroSettingView::alertRecording() {
  uiServices().alert("VELTPLUS", wording(VELT_TR("Wording", "Please stop recording")));
}

void MacroSettingView::newMacro() {
  if (isRecording()) return alertRecording();
  m_ListBox.addItem();
  if (KivEdit* field = m_ListBox.textField())
    field->setAccessibleName(Text::wording(VELT_TR("Wording", "New macro name")));
}

void MacroSettingView::deleteMacro() {
  if (isRecording()) return alertRecording();
  PopView confirm;
  confirm.initPopView(this, kDeleteMacroDialog);
  // Only a confirmed dialog deletes. The library side of a deletion happens in subMsg when the
  // list reports kListItemDeleting.
  if (confirm.runModal() != PopView::kConfirmed) return;
  m_ListBox.deleteCurItem();
  if (m_onMacroDeleted) m_onMacroDeleted();
}

void MacroSettingView::subMsg(int32_t id, int32_t value) {
  switch (id) {
    case KivListBox::kListSelChanged:
      selectMacro(value);
      break;
    case KivListBox::kListItemDeleting:
      m_MacroCtrl.deleteItem(value);
      break;
    case KivMacroCtrl::kMsgRecordAt:
      recordStart();
      break;
    default:
      break;
  }
}

void MacroSettingView::selectMacro(int32_t id) {
  BoxItem* selected = m_ListBox.getSelItem();
  if (!selected) return;
  m_MacroCtrl.setCurMacro(id, selected->m_strText);
  // A hold macro forces the hold box on and the delay box off. Otherwise only the hold box is
  // cleared, and the delay box keeps the user's choice.
  if (m_MacroCtrl.isHoldMacro()) {
    m_CheckRecordDelay.check(false);
    m_CheckHoldRecord.check(true);
  } else {
    m_CheckHoldRecord.check(false);
  }
}

void MacroSettingView::recordStart() {
  m_BnStartRecord.setHidden(true);
  m_BnStopRecord.setHidden(false);
  m_ListBox.editInput();
  m_MacroCtrl.setRecord(true);
  takeKeyboard();  // before the clock starts: it may say so in an alert
  // Timing starts here, so the first recorded key's delay counts from the start of the recording.
  m_nLastRecordTime = tickCount();
  m_nHeldKey = -1;
  m_heldEscapes.clear();
  m_nEscapePresses = 0;
  // The page must be first responder for the key events to reach keyDown, keyUp and flagsChanged.
  becomeFirstResponder();
}

void MacroSettingView::stopRecord() {
  m_BnStartRecord.setHidden(false);
  m_BnStopRecord.setHidden(true);
  m_CheckRecordDelay.enable(true);
  m_CheckHoldRecord.enable(true);
  m_MacroCtrl.setRecord(false);
  // Releases the keyboard grab that recordStart took.
  pageHidden();
}

void MacroSettingView::pageShown() {
  becomeFirstResponder();
  if (isRecording()) takeKeyboard();
}

void MacroSettingView::takeKeyboard() {
  if (m_bKeyboardGrabbed) return;
  const KeyboardGrab grab = grabKeyboard(*this);
  // A grab that was not fully taken leaves the flag false, so the next pageShown tries again.
  m_bKeyboardGrabbed = grab == KeyboardGrab::Taken;
  // The shortcuts notice shows at most once for the page's lifetime.
  if (grab != KeyboardGrab::ShortcutsNotOffered || m_bShortcutsNoticeGiven) return;
  m_bShortcutsNoticeGiven = true;
  uiServices().alert("VELTPLUS", wording(kShortcutsNotKeptText));
}

void MacroSettingView::pageHidden() {
  if (m_bKeyboardGrabbed) releaseKeyboard(*this);
  m_bKeyboardGrabbed = false;
}

void MacroSettingView::keyDown(const KeyEvent& event) {
  // Delete asks to delete the selected macro, as the Delete button does.
  if (!isRecording()) {
    // Outside a recording, keys other than the delete keys go on to the rest of the view chain.
    if (event.is(keys::kForwardDelete) || event.is(keys::kBackspace)) return deleteMacro();
    return passEvent();
  }
  // A held key repeats: only its first press counts.
  if (event.isRepeat || event.keyCode == m_nHeldKey) return;
  m_nHeldKey = event.keyCode;
  recordKey(event.keyCode, 0);
}

void MacroSettingView::keyUp(const KeyEvent& event) {
  if (!isRecording()) return passEvent();
  if (event.isRepeat) return;
  // Clearing the held key lets the same key be recorded again on its next press.
  m_nHeldKey = -1;
  recordKey(event.keyCode, 1);
}

// A modifier's own event carries its flag while the key is down.
void MacroSettingView::flagsChanged(const KeyEvent& event) {
  if (!isRecording()) return passEvent();
  if (event.isRepeat) return;
  // The modifier's own flag is set while it is down, so a set bit records a press (0) and a clear
  // bit a release (1).
  bool down = (event.modifierFlags & modifierFlagOfKey(event.keyCode)) != 0;
  recordKey(event.keyCode, down ? 0 : 1);
}

void MacroSettingView::recordKey(int32_t code, int32_t state) {
  if (!isRecording()) return;
  if (code != keys::kEscape) {
    recordHeldEscapes();
    return keyMessage(code, state);
  }
  // Only presses count toward the stop. The held Esc events are cleared before kStopRecord,
  // because kStopRecord flushes the held list, and the stopping presses must not be recorded.
  if (state == 0 && ++m_nEscapePresses == kStopRecordingEscapes) {
    m_heldEscapes.clear();
    m_nEscapePresses = 0;
    OnCmd(kStopRecord);
    m_BnStartRecord.takeKeyFocus();
    return;
  }
  // Each Esc event keeps its own tick, so a later flush records it with its true delay.
  m_heldEscapes.emplace_back(state, tickCount());
}

void MacroSettingView::recordHeldEscapes() {
  // The list is emptied before recording. A full macro stops recording from inside recordAt, which
  // reaches this method again and must find nothing left to flush.
  const auto held = std::exchange(m_heldEscapes, {});
  m_nEscapePresses = 0;
  for (const auto& [state, tick] : held) recordAt(keys::kEscape, state, tick);
}

void MacroSettingView::keyMessage(int32_t code, int32_t state) {
  recordAt(code, state, tickCount());
}

void MacroSettingView::recordAt(int32_t code, int32_t state, int32_t now) {
  if (!isRecording()) return;
  // Ticks are 1/60 s and are widened before the multiply. Example: 15 ticks → 15*1000/60 = 250 ms.
  int32_t delay = static_cast<int32_t>(static_cast<int64_t>(now - m_nLastRecordTime) * 1000 / 60);
  // The clock moves on even for events dropped below, so the next delay counts from this one.
  m_nLastRecordTime = now;
  if (!m_CheckRecordDelay.isCheck()) delay = 0;
  // With the hold box checked, releases are not recorded, and the macro holds presses only.
  if (state == 1 && m_CheckHoldRecord.isCheck()) return;
  // addItem answers false when the macro is full, and the recording then stops.
  if (!m_MacroCtrl.addItem(1, static_cast<uint64_t>(code), static_cast<uint64_t>(state),
                           static_cast<uint64_t>(static_cast<uint32_t>(delay))))
    stopAtLimit();
}

void MacroSettingView::stopAtLimit() {
  OnCmd(kStopRecord);
  uiServices().alert("VELTPLUS", "This macro holds " + std::to_string(kMaxMacroEvents) +
                                     " events, the most a macro can keep. Recording stopped.");
}

}  // namespace velt
