/*
 * Runs the program's modal dialogs and the key-capturing field of the key-assign dialog.
 * initPopView sizes the view to its background picture, puts it in a new window centred over the
 * parent, and adds the layout's buttons and the type's own controls. runModal presets the type,
 * records the dialog on a shared list of running dialogs and spins a nested loop until endRun
 * stops it. Every answer (OK, Cancel, Close, Esc, the countdown's end) goes through clickOK or
 * clickCancel. Confirming an analysis step opens the next step's dialog from inside the current
 * confirm, so runs nest.
 */
#include "config_app/dialogs/PopView.h"

#include "base/wording.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>

#include "base/log.h"
#include "device/keycodes.h"
#include "model/KeyButton.h"
#include "toolkit/image_access.h"
#include "toolkit/layout/dialog_layout.h"
#include "toolkit/main_loop.h"
#include "toolkit/place_control.h"

namespace velt {

namespace {

// A function-local static, so the list exists on first use; runModal pushes and erases, and the
// destructor erases, so it holds dialogs in a run, innermost last.
std::vector<PopView*>& running() {
  static std::vector<PopView*> dialogs;
  return dialogs;
}

// Zero stands for a button the layout lacks, so an id of 0 matches nothing even when a listed id
// is also 0.
bool isOneOf(int32_t id, std::initializer_list<int32_t> ids) {
  return id != 0 && std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The number a countdown text starts with; 0 when it starts with none.
int leadingNumber(const std::string& text) {
  // from_chars leaves value untouched when the text does not start with digits, so "7 s" gives 7
  // and "" gives 0.
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

// Setting onKey_ turns the field from a label into a capturing control; each override below tests
// it first.
void KeyCaptureField::setCapturing(std::function<void(uint16_t)> onKey,
                                   std::function<void()> onReleased) {
  onKey_ = std::move(onKey);
  onReleased_ = std::move(onReleased);
}

AccessibleRole KeyCaptureField::accessibleRole() const {
  return onKey_ ? AccessibleRole::EditableText : KivStatic::accessibleRole();
}

void KeyCaptureField::keyDown(const KeyEvent& event) {
  // Without a capture callback, keys go on down the responder chain as for any label.
  if (!onKey_) return passEvent();
  // Remembered so that only this key's release counts in keyUp.
  taken_ = event.keyCode;
  onKey_(event.keyCode);
}

void KeyCaptureField::keyUp(const KeyEvent& event) {
  if (!onKey_) return passEvent();
  // Only the last key pressed counts, and not its repeats: press A, then B, release A and nothing
  // happens; releasing B calls onReleased.
  if (event.isRepeat || taken_ != event.keyCode) return;
  taken_.reset();
  if (onReleased_) onReleased_();
}

// A modifier's own event: its flag tells its press from its release.
void KeyCaptureField::flagsChanged(const KeyEvent& event) {
  if (!onKey_) return passEvent();
  // A set flag for the modifier's own bit means it went down, so a modifier alone can be captured;
  // a clear flag means it came up.
  if ((event.modifierFlags & modifierFlagOfKey(event.keyCode)) != 0) return keyDown(event);
  keyUp(event);
}

const std::vector<PopView*>& PopView::runningDialogs() {
  return running();
}

// The countdown is stopped first so no further steps are scheduled; erase does nothing when the
// dialog is not on the running list.
PopView::~PopView() {
  m_countdown.stop();
  std::erase(running(), this);
}

void PopView::initPopView(KivImageView* parent, int32_t type) {
  m_nPopType = type;
  const DialogLayout* layout = dialogLayout(type);
  // The background picture sets the dialog's size; a type without one falls back to kDialogSize.
  Image background = GetImage(0, type, {});
  Size size = background ? background.size() : kDialogSize;
  initView(parent, type, {0, 0, size.width, size.height});
  setBkImage(background);
  // windowFrame reads bounds(), so the window is made only after initView has set the size.
  m_Window = std::make_unique<KivWindow>(windowFrame());
  m_Window->setContentView(this);
  m_Window->setMovableByWindowBackground(true);
  // A type without a layout gets no title or buttons, and OnCmd then ignores every command, so
  // only Esc through keyDown ends its run.
  if (!layout) return;
  m_Window->setTitle(Text::wording(layout->headline));
  m_Window->setAccessibleName(Text::wording(layout->headline));
  m_Window->setAccessibleDescription(Text::wording(layout->wording));
  setAccessibleName(Text::wording(layout->headline));
  setAccessibleDescription(Text::wording(layout->wording));
  buildControls(*layout);
}

// Over the middle of the parent's window, or of the screen.
Rect PopView::windowFrame() const {
  Rect screen = KivWindow::screenFrame();
  Point middle = {screen.x + screen.width / 2, screen.y + screen.height / 2};
  // The parent's centre in screen points, used only when the parent is hosted in a window.
  if (m_pParent && m_pParent->host())
    middle =
        m_pParent->convertToScreen({m_pParent->bounds().width / 2, m_pParent->bounds().height / 2});
  Size size = bounds().size();
  // Rounded onto whole points: a middle x of 500 and width 301 give x 350.
  return {std::round(middle.x - size.width / 2), std::round(middle.y - size.height / 2), size.width,
          size.height};
}

void PopView::buildControls(const DialogLayout& layout) {
  const DisabledPicture disabled =
      layout.hasDisableSheet ? DisabledPicture::kOwn : DisabledPicture::kNone;
  // Each button is placed only when the layout gives it an id.
  if (layout.okId)
    placeWithPictures(*this, m_BnOK, {layout.okId, dialogOKRect(layout), VELT_TR("Wording", "OK")},
                      GetImage, disabled);
  if (layout.cancelId)
    placeWithPictures(*this, m_BnCancel,
                      {layout.cancelId, kDialogCancel, VELT_TR("Wording", "Cancel")}, GetImage,
                      disabled);
  if (layout.closeId)
    placeWithPictures(*this, m_BnClose, {layout.closeId, kDialogClose, VELT_TR("Wording", "Close")},
                      GetImage, disabled);
  switch (m_nPopType) {
    case kRenameDialog:
      m_EditRename.initView(this, 0, kRenameField);
      m_EditRename.setFont(systemFont(13));
      m_EditRename.setAccessibleName(Text::wording(VELT_TR("Wording", "Profile name")));
      // Return in the field confirms as OK does.
      m_EditRename.setOnReturn([this] { clickOK(); });
      addSubview(&m_EditRename);
      break;
    case kAssignKeyDialog:
      m_StaticString.initView(this, kAssignKeyNameId, kAssignKeyName.insetBy(8, 4));
      m_StaticString.setFont(systemFont(10));
      m_StaticString.setAccessibleName(Text::wording(VELT_TR("Wording", "Key")));
      m_StaticString.setAccessibleDescription(Text::wording(kAssignKeyFieldDescription));
      // Keys go to captureKey; releasing the captured key moves the focus to OK, where Return then
      // confirms.
      m_StaticString.setCapturing([this](uint16_t code) { captureKey(code); },
                                  [this] { m_BnOK.takeKeyFocus(); });
      addSubview(&m_StaticString);
      break;
    case kAnalysisRunDialog:
      // OK stays disabled until updateImageList reaches the last step.
      m_BnOK.setEnable(false);
      m_StaticString.initView(this, kAnalysisCountdownId, kAnalysisCountdown.insetBy(20, 12));
      m_StaticString.setFont(systemFont(18));
      // updateImageList counts down by reading this number back from the text.
      m_StaticString.setCurText(std::to_string(SurfaceCountdown::kSteps));
      m_StaticString.setAccessibleName(Text::wording(VELT_TR("Wording", "Seconds left")));
      addSubview(&m_StaticString);
      m_StaticImage.initView(this, kAnalysisAnimationId, kAnalysisAnimation);
      for (const char* frame : kAnalysisFrames) m_StaticImage.addImage(GetNamedImage(frame));
      m_StaticImage.setImageItem(0);
      m_StaticImage.setAccessibleName(Text::wording(VELT_TR("Wording", "Analysis running")));
      addSubview(&m_StaticImage);
      break;
    default:
      break;
  }
}

int PopView::runModal() {
  // Without initPopView there is no window, and the dialog answers kCancelled without showing.
  if (!m_Window) return kCancelled;
  switch (m_nPopType) {
    case kAssignKeyDialog:
      // The menu's current caption stands as the key until another is pressed.
      if (m_CbnButton) {
        m_StaticString.setCurText(m_CbnButton->caption());
        m_CbnButton->setDone(false);
      }
      break;
    case kAnalysisRunDialog:
      // A step still queued when the run ends belongs to nobody.
      m_countdown.start([life = life(), this] {
        if (life && m_running) updateImageList();
      });
      break;
    default:
      break;
  }
  // Cleared so that only this run's answers count.
  m_modalCode = 0;
  m_answered = false;
  m_running = true;
  // On the list before the loop starts, so nested dialogs and runningDialogs see it for the whole
  // run.
  running().push_back(this);
  m_Window->setModal(true);
  m_Window->makeKeyAndOrderFront();
  focusFirstControl();
  // Returns once endRun calls stopModalLoop, or when the loop is ended from outside.
  runModalLoop();
  std::erase(running(), this);
  m_running = false;
  // No countdown step may follow the end of the run.
  m_countdown.stop();
  m_Window->orderOut();
  // A loop ended from outside (the program quitting) counts as cancelled.
  return m_modalCode == kConfirmed || m_modalCode == kFailed ? m_modalCode : kCancelled;
}

void PopView::endRun(int code) {
  // Stored before the loop is stopped, for runModal to read once runModalLoop returns.
  m_modalCode = code;
  if (m_Window) m_Window->orderOut();
  // Outside a run this only records the code and hides the window.
  if (m_running) stopModalLoop(code);
}

// The first answer is the dialog's answer. A person's Cancel and the countdown's last
// step can land in the same moment: whichever comes second is dropped, so a cancelled
// analysis never goes on to its next step.
void PopView::clickOK() {
  if (m_answered) return;
  m_answered = true;  // before confirm, which may run the next step's loop
  endRun(confirm());
}

void PopView::clickCancel() {
  if (m_answered) return;
  m_answered = true;
  endRun(kCancelled);
}

bool PopView::runNextStep(int32_t type) {
  // Hidden while the next step shows; this dialog's loop still waits underneath it.
  if (m_Window) m_Window->orderOut();
  // The next step lives only for its own run, nested inside this dialog's confirm.
  PopView next;
  next.initPopView(m_pParent, type);
  return next.runModal() == kConfirmed;
}

int PopView::confirm() {
  switch (m_nPopType) {
    case kAssignKeyDialog:
      // Confirming before any key was pressed assigns nothing.
      if (m_CbnButton && m_capturedKey) {
        m_CbnButton->setDone(false);
        // The key's name becomes the menu's caption, bound as a single-key function with its code.
        m_CbnButton->setButtonFunction(std::string(keyName(*m_capturedKey)), kSingleKeyFunction,
                                       *m_capturedKey);
      }
      return kConfirmed;
    case kAnalysisStartDialog:
      // A countdown with nothing analysing would end in a level never measured.
      if (!m_mouse->open() || !m_mouse->startSurfaceAnalysis()) return kFailed;
      // The first step reports kConfirmed only when the countdown step was confirmed, which in
      // turn needs the done step confirmed.
      if (runNextStep(kAnalysisRunDialog)) return kConfirmed;
      // A cancelled countdown sets SurfaceCountdown's shared stop flag before the first step
      // reports kCancelled.
      SurfaceCountdown::stopFlag() = true;
      return kCancelled;
    case kAnalysisRunDialog:
      return runNextStep(kAnalysisDoneDialog) ? kConfirmed : kCancelled;
    default:
      return kConfirmed;
  }
}

void PopView::OnCmd(int32_t id) {
  const DialogLayout* layout = dialogLayout(m_nPopType);
  if (!layout) return;
  // OK is tested first; Cancel and Close both cancel.
  if (id == layout->okId)
    clickOK();
  else if (isOneOf(id, {layout->cancelId, layout->closeId}))
    clickCancel();
}

void PopView::captureKey(uint16_t code) {
  // Only the key-assign dialog captures; other types drop the key.
  if (m_nPopType != kAssignKeyDialog) return;
  m_StaticString.setCurText(std::string(keyName(code)));
  // The last key pressed wins; confirm assigns it.
  m_capturedKey = code;
  logf("key:%x", code);
}

void PopView::focusFirstControl() {
  if (m_nPopType == kRenameDialog && m_EditRename.becomeFirstResponder()) return;
  if (m_nPopType == kAssignKeyDialog && m_StaticString.takeKeyFocus()) return;
  // The first of OK, Cancel and Close that takes the focus; if none does, the dialog itself
  // becomes first responder so Esc still reaches keyDown.
  for (KivButton* button : {&m_BnOK, &m_BnCancel, &m_BnClose})
    if (button->takeKeyFocus()) return;
  becomeFirstResponder();
}

void PopView::keyDown(const KeyEvent& event) {
  // Esc cancels from any control.
  if (event.is(keys::kEscape)) return clickCancel();
  // Return, Space and Tab are left to the focused button and focus movement rather than captured.
  if (event.isReturn() || event.is(keys::kSpace) || event.keyCode == keys::kTab) return;
  captureKey(event.keyCode);
}

void PopView::updateImageList() {
  // Steps that arrive after the answer, or in another type, do nothing.
  if (m_nPopType != kAnalysisRunDialog || m_answered) return;
  int n = leadingNumber(m_StaticString.getCurText().value_or(""));
  // Nothing more happens at 0 or with unreadable text.
  if (n < 1) return;
  m_StaticString.setCurText(std::to_string(n - 1));
  // The animation's frames in turn, one a second: with `n` left, kSeconds - n have gone.
  const int gone = SurfaceCountdown::kSeconds - n;
  // The frame index wraps, so the frames cycle: with 4 frames and 5 seconds gone, frame 1 shows.
  m_StaticImage.setImageItem(gone % static_cast<int>(kAnalysisFrames.size()));
  // The text just reached 0: OK is enabled and clicked, and its confirm opens the done step.
  if (n == 1) {
    m_BnOK.setEnable(true);
    clickOK();
  }
}

}  // namespace velt
