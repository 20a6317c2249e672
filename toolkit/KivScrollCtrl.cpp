/*
 * Draws and drives a scroll bar made of two buttons and a track with a thumb, mapping an integer
 * position in [min, max] to the thumb's place and pointer positions back to a position. setImage
 * lays the parts out from the bounds, whose shape decides the orientation. After that,
 * setCurValue, the keys and the mouse keep m_nCurValue clamped and the thumb placed, reporting
 * through sendMsg to the parent. A press or drag on the track reports only a position that differs
 * from the process-wide lastValue. The mouse handlers share m_MouseState and m_nHittest: a press
 * records the part, drags follow only while pressed inside the track, and the release acts and
 * resets both.
 */
#include "toolkit/KivScrollCtrl.h"

#include <algorithm>
#include <cmath>

#include "toolkit/slider_math.h"

namespace velt {

// Written only by trackPointer when it reports a new position.
int32_t lastValue = 0;

namespace {

// The value m_MouseState holds while the button is down after a press on the bar; it is 0
// otherwise.
constexpr int32_t kPressed = 2;

}  // namespace

KivScrollCtrl& KivScrollCtrl::placeInList(std::unique_ptr<KivScrollCtrl>& bar, KivImageView& owner,
                                          int32_t id, double rowHeight, const Image& track,
                                          const Image& sliderNormal, const Image& sliderOver,
                                          const Image& lastNormal, const Image& lastOver,
                                          const Image& nextNormal, const Image& nextOver) {
  const double W = owner.bounds().width, H = owner.bounds().height;
  if (!bar) {
    bar = std::make_unique<KivScrollCtrl>();
    const double width = track.width();
    bar->initView(&owner, id, {W - width, 0, width, H});
    owner.addSubview(bar.get());
  }
  bar->setImage(track, sliderNormal, sliderOver, lastNormal, lastOver, nextNormal, nextOver);
  // For example, a 180-high owner with 18-point rows gives rows = 10, a range of 10..11 and a
  // position of 10, which setCurValue reports to the owner.
  const int32_t rows = truncToInt(H / rowHeight);
  bar->setMinMaxValue(rows, rows + 1);
  bar->setCurValue(rows);
  return *bar;
}

void KivScrollCtrl::setImage(const Image& track, const Image& sliderNormal, const Image& sliderOver,
                             const Image& lastNormal, const Image& lastOver,
                             const Image& nextNormal, const Image& nextOver) {
  m_sliderNormal = sliderNormal;
  m_sliderOver = sliderOver;
  m_bnLastNormal = lastNormal;
  m_bnLastOver = lastOver;
  m_bnNextNormal = nextNormal;
  m_bnNextOver = nextOver;
  layoutParts();
  setBkImage(track);
}

void KivScrollCtrl::layoutParts() {
  // Bounds are truncated to whole points, and equal sides count as vertical.
  double W = truncToInt(bounds().width), H = truncToInt(bounds().height);
  if (H >= W) {
    m_nScroll = 2;
    double lh = m_bnLastNormal.height(), th = m_sliderNormal.height();
    // With y growing upward, the last button is at the top and the next button at y 0, with the
    // track between them. The thumb starts just below the last button, at the minimum.
    m_rcBnLast = {0, H - lh, W, lh};
    m_rcSlier = {0, lh, W, H - 2 * lh};
    m_rcBnNext = {0, 0, W, lh};
    m_rcThumb = {0, H - lh - th, W, th};
  } else {
    // Mirrored along x: the "last" button on the left, the minimum at the left end.
    m_nScroll = 1;
    double lw = m_bnLastNormal.width(), tw = m_sliderNormal.width();
    m_rcBnLast = {0, 0, lw, H};
    m_rcSlier = {lw, 0, W - 2 * lw, H};
    m_rcBnNext = {W - lw, 0, lw, H};
    m_rcThumb = {lw, 0, tw, H};
  }
}

double KivScrollCtrl::trackLength() const {
  return vertical() ? m_rcSlier.height : m_rcSlier.width;
}

double KivScrollCtrl::thumbLength() const {
  return vertical() ? m_sliderNormal.height() : m_sliderNormal.width();
}

void KivScrollCtrl::setMinMaxValue(int32_t min, int32_t max) {
  m_nMinValue = min;
  m_nMaxValue = max;
  accessibilityChanged();
}

// The thumb's place follows the value alone: at the start of the track for the
// minimum, at its end for the maximum.
void KivScrollCtrl::placeThumb() {
  // thumbTravel gives the offset within the free length, which is the track's length less the
  // thumb's.
  int32_t travel =
      thumbTravel(m_nCurValue, trackLength() - thumbLength(), m_nMinValue, m_nMaxValue);
  if (vertical()) {
    m_rcThumb.x = m_rcSlier.x;
    // For example, with H 200, 16-high buttons and a 20-high thumb, the track is 168 high. Travel
    // 0 puts the thumb at y 164, its top just under the last button, and the full 148 puts it at y
    // 16.
    m_rcThumb.y = truncToInt(m_rcSlier.height - travel - thumbLength() + m_rcBnLast.height);
  } else {
    m_rcThumb.x = m_rcSlier.x + travel;
    m_rcThumb.y = m_rcSlier.y;
  }
}

void KivScrollCtrl::setCurValue(int32_t value) {
  // An out-of-range value is clamped before the thumb moves.
  m_nCurValue = static_cast<int32_t>(clampValue(value, m_nMinValue, m_nMaxValue));
  placeThumb();
  setNeedsDisplay();
  if (host()) host()->accessibilityChanged();
  // The parent's handler runs before this method returns.
  sendMsg(m_nID, m_nCurValue);
}

void KivScrollCtrl::keyDown(const KeyEvent& event) {
  // Computed in 64 bits so the range and steps cannot overflow: a range of 0..100 gives a page of
  // 10, and 0..5 gives a page of 1.
  const int64_t page = std::max<int64_t>(1, (int64_t{m_nMaxValue} - m_nMinValue) / 10);
  int64_t to = m_nCurValue;
  switch (event.heldModifiers() == 0 ? event.keyCode : 0) {
    case keys::kUp:
    case keys::kLeft:
      to -= 1;
      break;
    case keys::kDown:
    case keys::kRight:
      to += 1;
      break;
    case keys::kPageUp:
      to -= page;
      break;
    case keys::kPageDown:
      to += page;
      break;
    case keys::kHome:
      to = m_nMinValue;
      break;
    case keys::kEnd:
      to = m_nMaxValue;
      break;
    default:
      // Keys held with modifiers, and keys not used here, go on to the parent.
      return passEvent();
  }
  to = clampValue(to, m_nMinValue, m_nMaxValue);
  // Only a real move reports.
  if (to != m_nCurValue) setCurValue(static_cast<int32_t>(to));
}

void KivScrollCtrl::addCurValue(int32_t delta) {
  m_nCurValue =
      static_cast<int32_t>(clampValue(int64_t{m_nCurValue} + delta, m_nMinValue, m_nMaxValue));
  setNeedsDisplay();
}

bool KivScrollCtrl::trackPointer(const Point& point) {
  // Distance of the pointer from the track's start, less half a thumb.
  double along = vertical() ? (bounds().height - point.y) - m_rcSlier.y : point.x - m_rcSlier.x;
  int32_t halfThumb = static_cast<int32_t>(thumbLength()) / 2;
  // For example, with a range of 0..100, a 168 track, a 20 thumb and along = 84: 100*(84-10)/148 =
  // 50.
  float v =
      static_cast<float>(m_nMinValue) + static_cast<float>(int64_t{m_nMaxValue} - m_nMinValue) *
                                            static_cast<float>(along - halfThumb) /
                                            static_cast<float>(trackLength() - thumbLength());
  // A zero free length, with the thumb as long as the track, makes the quotient non-finite; the
  // position is then left as it is and the call counts as handled.
  if (!std::isfinite(v)) return true;
  // The limit keeps the int64 conversion defined. A fraction above 0.5 rounds up, so 49.5 stays
  // 49, and negative values truncate toward zero before the clamp.
  v = std::fmax(std::fmin(v, 4.0e9f), -4.0e9f);
  auto whole = static_cast<int64_t>(v);
  if (v - static_cast<float>(whole) > 0.5f) ++whole;
  m_nCurValue = static_cast<int32_t>(clampValue(whole, m_nMinValue, m_nMaxValue));
  placeThumb();
  if (host()) host()->accessibilityChanged();
  if (m_nCurValue != lastValue) {
    lastValue = m_nCurValue;
    return sendMsg(m_nID, m_nCurValue);
  }
  return true;
}

int32_t KivScrollCtrl::hittest(const Point& point) const {
  // Buttons are tested first, so they win wherever they overlap the track.
  if (m_rcBnLast.contains(point)) return kLastButton;
  if (m_rcBnNext.contains(point)) return kNextButton;
  if (m_rcSlier.contains(point)) return kTrack;
  return kNone;
}

void KivScrollCtrl::drawRect(GraphicsContext& gc, const Rect& dirtyRect) {
  KivImageView::drawRect(gc, dirtyRect);
  auto draw = [&gc](const Image& picture, const Rect& rect) {
    // Empty images are skipped; the thumb shows its over image while the track is the recorded
    // part.
    if (picture) gc.drawImage(picture, rect, CompositeMode::SourceOver);
  };
  draw(m_nHittest == kLastButton ? m_bnLastOver : m_bnLastNormal, m_rcBnLast);
  draw(m_nHittest == kNextButton ? m_bnNextOver : m_bnNextNormal, m_rcBnNext);
  draw(m_nHittest == kTrack ? m_sliderOver : m_sliderNormal, m_rcThumb);
}

// The bar follows the mouse whether or not it is enabled.
void KivScrollCtrl::mouseExited(const MouseEvent&) {
  // Leaving the bar drops the press, so later drags are ignored until a new press.
  m_MouseState = 0;
  m_nHittest = kNone;
  setNeedsDisplay();
}

void KivScrollCtrl::mouseDown(const MouseEvent& event) {
  m_MouseState = kPressed;
  m_nHittest = hittest(event.location);
  // A press on a button only records the part; the value changes on release.
  if (m_nHittest == kTrack && !trackPointer(event.location)) return;
  setNeedsDisplay();
}

void KivScrollCtrl::mouseDragged(const MouseEvent& event) {
  // Drags outside the track, or after the press was dropped, are ignored.
  if (m_MouseState != kPressed || !m_rcSlier.contains(event.location)) return;
  if (!trackPointer(event.location)) return;
  setNeedsDisplay();
}

void KivScrollCtrl::mouseUp(const MouseEvent& event) {
  if (m_rcSlier.contains(event.location) && !trackPointer(event.location)) return;
  // Captured before setCurValue, whose report may destroy the bar; once that happens, nothing is
  // touched.
  const ViewLife alive = life();
  // The buttons jump to the ends instead of stepping, acting on the part recorded at the press
  // rather than where the release happens.
  if (m_nHittest == kLastButton) setCurValue(m_nMinValue);
  if (alive && m_nHittest == kNextButton) setCurValue(m_nMaxValue);
  if (!alive) return;
  m_MouseState = 0;
  m_nHittest = kNone;
  setNeedsDisplay();
}

}  // namespace velt
