/*
 * Connects each KivImageView to a Qt widget: QtViewHost owns a ViewWidget that paints the view
 * through QtGraphicsContext and turns Qt mouse, key and focus events into calls on the view. Views
 * use a bottom-left origin with y growing upward while Qt uses top-left with y downward, so every
 * conversion here subtracts y from a widget, window or screen height. Handlers run through
 * deliver, which holds a Dispatch for the call and reports whether the view passed the event on; a
 * passed event is ignored so Qt offers it to the parent widget. Tab moves focus along a flat list
 * of key stops built by walking the window's content view tree. A widget disposed while
 * dispatching is hidden, unparented and deleted later.
 */
#include "toolkit/platform/ViewWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "toolkit/platform/QtGraphicsContext.h"
#include "toolkit/platform/WindowWidget.h"
#include "toolkit/platform/qt_accessibility.h"
#include "toolkit/platform/qt_convert.h"
#include "toolkit/platform/qt_keys.h"

namespace velt {

// Used to flip global y into bottom-up screen coordinates; with no primary screen it is 0 and the
// y comes out negated.
double screenHeight() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 0;
}

// Mouse tracking lets moves without a button reach mouseMoved; the focus policy stays NoFocus
// until the host's keyViewChanged or makeFirstResponder sets one.
ViewWidget::ViewWidget(KivImageView& view) : view_(&view) {
  installAccessibilityFactory();
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_NoSystemBackground);
}

void ViewWidget::paintEvent(QPaintEvent* event) {
  if (!view_) return;
  QPainter painter(this);
  QtGraphicsContext gc(painter, height());
  // The dirty rectangle is flipped into view coordinates; view_ is checked again below because
  // drawing may detach the view.
  view_->drawRect(gc, qt::fromQRect(event->rect(), height()));
  if (view_ && view_->showsFocusRing()) view_->drawFocusRing(gc);
}

MouseEvent ViewWidget::toMouseEvent(QPointF local, const QMouseEvent* event) const {
  MouseEvent result;
  // For example, in a widget 100 high a local y of 30 becomes a view y of 70; with a null event,
  // as for enter and exit, button and modifiers keep MouseEvent's defaults.
  result.location = {local.x(), height() - local.y()};
  QPoint inWindow = mapTo(window(), local.toPoint());
  result.locationInWindow = {static_cast<double>(inWindow.x()),
                             window()->height() - static_cast<double>(inWindow.y())};
  QPointF global = mapToGlobal(local);
  result.screenLocation = {global.x(), screenHeight() - global.y()};
  if (event) {
    result.button = event->button() == Qt::RightButton  ? MouseButton::Right
                    : event->button() == Qt::LeftButton ? MouseButton::Left
                                                        : MouseButton::Other;
    result.modifierFlags = hostModifierFlags(event->modifiers());
  }
  return result;
}

template <typename Call>
bool ViewWidget::deliver(Call&& call) {
  if (!view_) return false;
  {
    Dispatch running;
    // Clears any leftover passed flag so that the result reflects only this call; view_ is checked
    // again after it because the handler may detach the view.
    view_->takeEventPassed();
    call(*view_);
  }
  return view_ && view_->takeEventPassed();
}

void ViewWidget::deliverMouse(QMouseEvent* event, void (KivImageView::*handler)(const MouseEvent&),
                              int clickCount) {
  MouseEvent e = toMouseEvent(event->position(), event);
  e.clickCount = clickCount;
  if (deliver([&](KivImageView& view) { (view.*handler)(e); }))
    event->ignore();
  else
    event->accept();
}

// pointerInside_ makes enter and exit report only on a change, so Qt's enter and leave and the
// crossings found during a drag never tell the view twice.
void ViewWidget::pointerEntered(QPointF local) {
  if (pointerInside_) return;
  pointerInside_ = true;
  MouseEvent e = toMouseEvent(local, nullptr);
  deliver([&](KivImageView& view) { view.mouseEntered(e); });
}

void ViewWidget::pointerExited(QPointF local) {
  if (!pointerInside_) return;
  pointerInside_ = false;
  MouseEvent e = toMouseEvent(local, nullptr);
  deliver([&](KivImageView& view) { view.mouseExited(e); });
}

void ViewWidget::enterEvent(QEnterEvent* event) {
  pointerEntered(event->position());
}

// After a drag that ended outside, Qt sends the held-back leave: it is one already told.
void ViewWidget::leaveEvent(QEvent*) {
  // Qt gives a leave no position, so the cursor's current one is mapped in.
  pointerExited(mapFromGlobal(QCursor::pos()));
}

void ViewWidget::mousePressEvent(QMouseEvent* event) {
  setFocusVisible(false);
  // A press is inside: a drag from here must not report an enter first.
  pointerInside_ = true;
  if (event->button() == Qt::RightButton)
    deliverMouse(event, &KivImageView::rightMouseDown);
  else
    deliverMouse(event, &KivImageView::mouseDown);
}

void ViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  setFocusVisible(false);
  // Qt replaces the second press by this event; the views see a press with count 2.
  pointerInside_ = true;
  if (event->button() == Qt::RightButton)
    deliverMouse(event, &KivImageView::rightMouseDown, 2);
  else
    deliverMouse(event, &KivImageView::mouseDown, 2);
}

void ViewWidget::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) {
    // This widget holds the mouse: the crossing comes first, so a drag that leaves
    // reaches a view that already knows the pointer is out.
    QPointF local = event->position();
    if (rect().contains(local.toPoint()))
      pointerEntered(local);
    else
      pointerExited(local);
    // The crossing calls above run view handlers, which may detach the view.
    if (!view_) return;
    deliverMouse(event, &KivImageView::mouseDragged);
  } else {
    deliverMouse(event, &KivImageView::mouseMoved);
  }
}

void ViewWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    // No view handler is called for a right release; Qt may offer it to the parent widget.
    event->ignore();
    return;
  }
  deliverMouse(event, &KivImageView::mouseUp);
}

void ViewWidget::keyPressEvent(QKeyEvent* event) {
  KeyEvent e = toKeyEvent(*event);
  bool modifier = isModifierKey(*event);
  // Raised for the handler's duration so focus changes it makes are known to come from a key;
  // makeKeyFocus then shows the focus ring.
  ++keyDepth_;
  const bool passed =
      deliver([&](KivImageView& view) { modifier ? view.flagsChanged(e) : view.keyDown(e); });
  --keyDepth_;
  if (passed) event->ignore();
}

void ViewWidget::keyReleaseEvent(QKeyEvent* event) {
  KeyEvent e = toKeyEvent(*event);
  bool modifier = isModifierKey(*event);
  ++keyDepth_;
  const bool passed =
      deliver([&](KivImageView& view) { modifier ? view.flagsChanged(e) : view.keyUp(e); });
  --keyDepth_;
  if (passed) event->ignore();
}

// Tab and Shift+Tab reach a view that takes every key and holds the focus itself (a key
// capture, the macro recorder while it records) as keys; elsewhere they move the focus
// through the window's key views.
bool ViewWidget::focusNextPrevChild(bool next) {
  // Returning false lets Qt deliver the Tab to this widget as an ordinary key press.
  if (view_ && view_->takesEveryKey() && window()->focusWidget() == this) return false;
  return moveKeyFocus(window(), next);
}

void ViewWidget::setFocusVisible(bool visible) {
  if (visible == focusVisible_) return;
  focusVisible_ = visible;
  // Only the view that now holds the focus is told, so it can redraw its ring in the new state.
  if (KivImageView* focused = viewOfWidget(QApplication::focusWidget()))
    if (focused->hasKeyFocus()) focused->setKeyFocusState(true, visible);
}

void ViewWidget::focusInEvent(QFocusEvent* event) {
  // Keyboard reasons show the focus ring, a click hides it, and any other reason keeps the
  // previous choice.
  switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
      focusVisible_ = true;
      break;
    case Qt::MouseFocusReason:
      focusVisible_ = false;
      break;
    default:
      break;
  }
  if (!view_) return;
  view_->setKeyFocusState(true, focusVisible_);
  announceFocus(this);
}

void ViewWidget::focusOutEvent(QFocusEvent*) {
  if (view_) view_->setKeyFocusState(false, focusVisible_);
}

KivImageView* viewOfWidget(QWidget* widget) {
  // Climbs from the widget to its window and returns the first ViewWidget's view; a null widget or
  // none found gives nullptr.
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (auto* view = dynamic_cast<ViewWidget*>(w)) return view->view();
    if (w->isWindow()) break;
  }
  return nullptr;
}

namespace {

struct KeyStop {
  KivImageView* view;
  int stop;
};

// The key stops under `view` in Tab's order; `anchor` becomes the number of stops before
// `focused` when the walk meets it.
void collectKeyStops(KivImageView& view, const KivImageView* focused, std::vector<KeyStop>& stops,
                     std::optional<size_t>& anchor) {
  // A hidden view skips its whole subtree; anchor is taken before the view's own stops, so for a
  // focused view with no stops it counts the stops before it.
  if (view.isHidden()) return;
  if (&view == focused) anchor = stops.size();
  if (view.canBecomeKeyView() && view.isEnabled())
    for (int i = 0; i < view.keyStopCount(); ++i) stops.push_back({&view, i});
  for (KivImageView* sub : view.keyViewOrder())
    if (sub) collectKeyStops(*sub, focused, stops, anchor);
}

}  // namespace

bool moveKeyFocus(QWidget* window, bool next) {
  auto* windowWidget = dynamic_cast<WindowWidget*>(window);
  if (!windowWidget || !windowWidget->contentWidget || !windowWidget->contentView) return false;
  KivImageView* focused = viewOfWidget(QApplication::focusWidget());
  std::vector<KeyStop> stops;
  std::optional<size_t> anchor;
  collectKeyStops(*windowWidget->contentView, focused, stops, anchor);
  if (stops.empty()) return false;
  const auto count = stops.size();
  // With no match and no anchor, next goes to the first stop and previous to the last.
  size_t target = next ? 0 : count - 1;
  auto at = std::find_if(stops.begin(), stops.end(), [focused](const KeyStop& s) {
    return s.view == focused && s.stop == focused->keyStop();
  });
  if (at != stops.end()) {
    const auto index = static_cast<size_t>(at - stops.begin());
    // With 3 stops and the focus at index 2, next gives (2+1)%3 = 0 and wraps; previous from index
    // 0 gives (0+3-1)%3 = 2.
    target = next ? (index + 1) % count : (index + count - 1) % count;
  } else if (anchor) {
    // From a view that is no stop (a page holding the focus): the next stop after it.
    target = next ? *anchor % count : (*anchor + count - 1) % count;
  }
  const KeyStop& to = stops[target];
  // Moving between stops of the same view changes no Qt focus and so brings no focusInEvent; the
  // state and ring are set here instead.
  if (to.view == focused) {
    ViewWidget::setFocusVisible(true);
    to.view->setKeyFocusState(true, true);
    to.view->setKeyStop(to.stop);
    return true;
  }
  // The stop is set before setFocus so that focusInEvent finds the view already on its new stop.
  if (to.view->keyStop() != to.stop) to.view->setKeyStop(to.stop);
  if (QWidget* widget = widgetOf(*to.view))
    widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void ViewWidget::dispose(QWidget* widget) {
  if (!dispatching()) {
    delete widget;
    return;
  }
  // Inside a handler, perhaps one of this widget's own: Qt and the handler's caller still
  // use the widget, so it stays, hidden and out of its window, until the event is over.
  widget->hide();
  // Unparented so it leaves its window's children at once; deleteLater frees it once control is
  // back in Qt's event loop.
  if (widget->parentWidget()) widget->setParent(nullptr);
  widget->deleteLater();
}

QtViewHost::QtViewHost(KivImageView& view) : widget_(new ViewWidget(view)) {}

QtViewHost::~QtViewHost() {
  if (!widget_) return;
  // Detached first so that a paint or event arriving before a deferred delete finds no view.
  widget_->detachView();
  ViewWidget::dispose(widget_.data());
}

void QtViewHost::setFrame(const Rect& frame) {
  frame_ = frame;
  if (!widget_) return;
  QWidget* parent = widget_->parentWidget();
  double parentHeight = parent ? parent->height() : frame.height;
  // Example: parent height 200, frame y 50 and height 30 give a Qt top of 200 - 80 = 120; without
  // a parent the top is 0.
  double top = parent ? parentHeight - (frame.y + frame.height) : 0;
  widget_->setGeometry(static_cast<int>(std::lround(frame.x)), static_cast<int>(std::lround(top)),
                       static_cast<int>(std::lround(frame.width)),
                       static_cast<int>(std::lround(frame.height)));
  // A subview's Qt position depends on this view's height.
  for (KivImageView* sub : widget_->view()->subviews())
    if (sub->host()) sub->host()->setFrame(sub->frame());
}

void QtViewHost::setNeedsDisplay() {
  if (widget_) widget_->update();
}

void QtViewHost::setParentWidget(QWidget* parent) {
  if (!widget_) return;
  widget_->setParent(parent);
  // The frame is reapplied because its Qt top depends on the new parent's height; a parentless
  // widget is left as is so it never appears as a window.
  setFrame(frame_);
  if (parent) {
    widget_->raise();
    widget_->setVisible(!hidden_);
  }
}

void QtViewHost::setSuperHost(ViewHost* superHost) {
  auto* super = static_cast<QtViewHost*>(superHost);
  setParentWidget(super ? super->widget() : nullptr);
}

void QtViewHost::setHidden(bool hidden) {
  hidden_ = hidden;
  // A widget without parent would become a window of its own when shown.
  if (widget_ && widget_->parentWidget()) widget_->setVisible(!hidden);
}

bool QtViewHost::inHiddenWindow() const {
  if (!widget_) return false;
  const QWidget* window = widget_->window();
  // A widget that is its own window does not count as being in a hidden one.
  return window != widget_ && !window->isVisible();
}

Point QtViewHost::convertToScreen(const Point& inView) const {
  if (!widget_) return inView;
  // Flips the view y into widget y, maps globally, then flips again against the screen height.
  QPointF global = widget_->mapToGlobal(QPointF(inView.x, widget_->height() - inView.y));
  return {global.x(), screenHeight() - global.y()};
}

Point QtViewHost::convertToWindow(const Point& inView) const {
  if (!widget_) return inView;
  QWidget* window = widget_->window();
  QPointF local(inView.x, widget_->height() - inView.y);
  QPointF inWindow = widget_->mapTo(window, local);
  return {inWindow.x(), window->height() - inWindow.y()};
}

void QtViewHost::setAcceptsKeyboardFocus(bool accepts) {
  acceptsFocus_ = accepts;
  keyViewChanged();
}

// Views that take the focus themselves get it from clicks too; key views from the
// keyboard only, while enabled (screen readers read the policy as "focusable").
void QtViewHost::keyViewChanged() {
  if (!widget_ || !widget_->view()) return;
  const KivImageView& view = *widget_->view();
  if (acceptsFocus_)
    widget_->setFocusPolicy(Qt::StrongFocus);
  else if (view.canBecomeKeyView() && view.isEnabled())
    widget_->setFocusPolicy(Qt::TabFocus);
  else
    widget_->setFocusPolicy(Qt::NoFocus);
}

// Inside a key delivery the ring is made visible and ShortcutFocusReason makes focusInEvent keep
// it so; otherwise OtherFocusReason leaves the ring as it was.
bool QtViewHost::makeKeyFocus() {
  if (!widget_) return false;
  if (ViewWidget::deliveringKey()) ViewWidget::setFocusVisible(true);
  widget_->setFocus(ViewWidget::deliveringKey() ? Qt::ShortcutFocusReason : Qt::OtherFocusReason);
  return true;
}

bool QtViewHost::makeFirstResponder() {
  if (!widget_) return false;
  acceptsFocus_ = true;
  // Forces StrongFocus so setFocus takes effect even when the policy had been NoFocus or TabFocus.
  widget_->setFocusPolicy(Qt::StrongFocus);
  widget_->setFocus(Qt::OtherFocusReason);
  return true;
}

void QtViewHost::resignFirstResponder() {
  if (widget_) widget_->clearFocus();
}

void QtViewHost::accessibilityChanged() {
  if (!widget_ || !widget_->view()) return;
  // With nobody listening the last snapshot is dropped, so a later listener is told everything
  // against an empty snapshot.
  if (!accessibilityListening()) {
    announced_.reset();
    return;
  }
  AccessibleSnapshot now = accessibleSnapshot(*widget_->view());
  announceAccessibilityChanges(widget_.data(), announced_.value_or(AccessibleSnapshot{}), now);
  announced_ = std::move(now);
}

std::unique_ptr<ViewHost> createViewHost(KivImageView& view) {
  return std::make_unique<QtViewHost>(view);
}

QWidget* widgetOf(const KivImageView& view) {
  // The static_cast relies on every host being a QtViewHost, as createViewHost makes them.
  auto* host = static_cast<QtViewHost*>(view.host());
  return host ? host->widget() : nullptr;
}

}  // namespace velt
