/*
 * Base view for controls and pages: it holds a frame, a hidden flag and a list of subviews, and it
 * mirrors each of them onto a lazily created platform ViewHost. Setters store the value and pass
 * it to the host when there is one. addSubview copies the stored state onto a new host, so state
 * set before a view joins a tree still applies. Events pass to the superview by default, with a
 * flag the platform reads once per event. sendCmd and sendMsg report to m_pParent and use a shared
 * token, whose weak copies expire when the view is destroyed, to tell callers whether the view
 * survived.
 */
#include "toolkit/KivImageView.h"

#include <algorithm>
#include <utility>

#include "base/log.h"

namespace velt {

KivImageView::KivImageView() = default;

KivImageView::~KivImageView() {
  // Unlinks the view both ways, so neither its superview nor its subviews keep a pointer to it.
  removeFromSuperview();
  for (KivImageView* sub : subviews_) sub->superview_ = nullptr;
  // The subviews' hosts hang below ours; let them go first so that ours is not asked
  // to destroy what their views still own.
  for (KivImageView* sub : subviews_)
    if (sub->host_) sub->host_->setSuperHost(nullptr);
}

void KivImageView::initView(KivImageView* parent, int32_t id, const Rect& rect) {
  m_pParent = parent;
  m_nID = id;
  m_bEnable = true;
  // initWithFrame sets m_bEnable as well, so the view is enabled either way.
  initWithFrame(rect);
  setNeedsDisplay();
}

void KivImageView::initWithFrame(const Rect& rect) {
  // The host is created once; initialising a view again keeps it.
  if (!host_) host_ = createHost();
  // The host tracks enter and exit over the bounds from the start.
  setFrame(rect);
  m_bEnable = true;
}

std::unique_ptr<ViewHost> KivImageView::createHost() {
  return createViewHost(*this);
}

void KivImageView::setBkImage(const Image& image) {
  m_bkImage = image;
  setNeedsDisplay();
}

void KivImageView::enable(bool flag) {
  m_bEnable = flag;
  // The host is told so that Tab order can skip or include the view.
  if (host_) host_->keyViewChanged();
  setNeedsDisplay();
  accessibilityChanged();
}

void KivImageView::OnCmd(int32_t id) {
  logf("NSKivImageView button %d click", id);
}

void KivImageView::subMsg(int32_t id, int32_t value) {
  logf("%d send message:%d", id, value);
}

bool KivImageView::sendCmd(int32_t id) {
  // With no parent, there is nothing that could destroy the view, so it counts as alive.
  if (!m_pParent) return true;
  // Taken before the call; once the parent's handler deletes this view, lifeToken_ is freed and
  // the copy expires.
  const ViewLife alive = life();
  m_pParent->OnCmd(id);
  return alive.alive();
}

bool KivImageView::sendMsg(int32_t id, int32_t value) {
  if (!m_pParent) return true;
  const ViewLife alive = life();
  m_pParent->subMsg(id, value);
  return alive.alive();
}

void KivImageView::drawRect(GraphicsContext& gc, const Rect&) {
  // With no background image, nothing is drawn.
  if (m_bkImage) gc.drawImage(m_bkImage, bounds(), CompositeMode::SourceIn);
}

void KivImageView::mouseEntered(const MouseEvent&) {
  passEvent();
}
void KivImageView::mouseExited(const MouseEvent&) {
  passEvent();
}
void KivImageView::mouseDown(const MouseEvent&) {
  passEvent();
}
void KivImageView::mouseUp(const MouseEvent&) {
  passEvent();
}
void KivImageView::mouseDragged(const MouseEvent&) {
  passEvent();
}
void KivImageView::mouseMoved(const MouseEvent&) {
  passEvent();
}
void KivImageView::rightMouseDown(const MouseEvent&) {
  passEvent();
}
void KivImageView::keyDown(const KeyEvent&) {
  passEvent();
}
void KivImageView::keyUp(const KeyEvent&) {
  passEvent();
}
void KivImageView::flagsChanged(const KeyEvent&) {
  passEvent();
}

bool KivImageView::takeEventPassed() {
  // Reads and clears the flag, so a pass reported for one event does not carry into the next.
  return std::exchange(eventPassed_, false);
}

bool KivImageView::becomeFirstResponder() {
  // Needs both a view willing to take the focus and a host to give it.
  return acceptsFirstResponder() && host_ && host_->makeFirstResponder();
}

void KivImageView::resignFirstResponder() {
  if (host_) host_->resignFirstResponder();
}

void KivImageView::setKeyStop(int stop) {
  keyStop_ = stop;
  setNeedsDisplay();
  accessibilityChanged();
}

bool KivImageView::takeKeyFocus() {
  if (!canBecomeKeyView() || !m_bEnable || !host_) return false;
  // A hidden ancestor means the view is not on screen, so it cannot take the focus.
  for (const KivImageView* view = this; view; view = view->superview())
    if (view->isHidden()) return false;
  return host_->makeKeyFocus();
}

void KivImageView::setKeyFocusState(bool focused, bool ringVisible) {
  const bool changed = focused != keyFocus_;
  // Nothing changes when both the focus and the ring are as before. A change of the ring alone
  // redraws without calling keyFocusChanged.
  if (!changed && ringVisible == focusRingVisible_) return;
  keyFocus_ = focused;
  focusRingVisible_ = ringVisible;
  setNeedsDisplay();
  if (changed) keyFocusChanged(focused);
}

void KivImageView::drawFocusRing(GraphicsContext& gc) const {
  // Strokes lie inside their rectangle: a dark point at the edge, the accent within it.
  const Rect ring = focusRingRect();
  // A 1-point dark edge at the rectangle, then a 2-point accent stroke inset by 1, inside it.
  gc.strokeRect(ring, kFocusRingEdgeColor, 1);
  gc.strokeRect(ring.insetBy(1, 1), kFocusRingColor, kFocusRingWidth);
}

void KivImageView::addSubview(KivImageView* view) {
  // A null view or the view itself is ignored.
  if (!view || view == this) return;
  // A view that already has a superview leaves it first, so it is never listed twice.
  view->removeFromSuperview();
  if (!host_) host_ = createHost();
  if (!view->host_) view->host_ = view->createHost();
  view->superview_ = this;
  subviews_.push_back(view);
  // Both hosts exist by now. The child's host is hung below this one and takes the frame, focus
  // acceptance and hidden state stored on the view.
  view->host_->setSuperHost(host_.get());
  view->host_->setFrame(view->frame_);
  view->host_->setAcceptsKeyboardFocus(view->acceptsFirstResponder());
  view->host_->setHidden(view->hidden_);
  view->host_->keyViewChanged();
}

void KivImageView::removeFromSuperview() {
  if (!superview_) return;
  auto& siblings = superview_->subviews_;
  // Removes every entry for this view from the old superview's list.
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  superview_ = nullptr;
  if (host_) host_->setSuperHost(nullptr);
}

void KivImageView::setFrame(const Rect& frame) {
  // Stored even without a host, so addSubview can apply it later.
  frame_ = frame;
  if (host_) host_->setFrame(frame);
}

void KivImageView::setHidden(bool hidden) {
  hidden_ = hidden;
  if (host_) host_->setHidden(hidden);
}

bool KivImageView::isShownOnScreen() const {
  for (const KivImageView* view = this; view; view = view->superview())
    if (view->isHidden()) return false;
  // A view without a host counts as shown once no ancestor is hidden.
  return !host_ || !host_->inHiddenWindow();
}

void KivImageView::setNeedsDisplay() {
  if (host_) host_->setNeedsDisplay();
}

Point KivImageView::convertToScreen(const Point& inView) const {
  // Without a host, the point comes back unchanged.
  return host_ ? host_->convertToScreen(inView) : inView;
}

Point KivImageView::convertToWindow(const Point& inView) const {
  return host_ ? host_->convertToWindow(inView) : inView;
}

void KivImageView::setAccessibleName(const Text& name) {
  m_strAccessibleName = name;
  accessibilityChanged();
}

void KivImageView::setAccessibleDescription(const Text& description) {
  m_strAccessibleDescription = description;
  accessibilityChanged();
}

void KivImageView::accessibilityChanged() {
  if (host_) host_->accessibilityChanged();
}

}  // namespace velt
