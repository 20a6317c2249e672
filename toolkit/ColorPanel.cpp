/*
 * The colour palette view lives in a panel window of its own: initView creates that window hidden,
 * and popPanel places it at a screen point and builds the squares from the layout table the first
 * time it opens. A mouse release, or Return or Space, on a square sends that square's index to the
 * parent through sendMsg. The palette then hides only when sendMsg returns true. The key square
 * (m_nKeySquare) is reset to -1 on hide, drawn as a ring in drawRect and reported in
 * accessibleRows. popPanel uses m_window without a check, so initView must run first.
 */
#include "toolkit/ColorPanel.h"

#include <cstdio>

#include "toolkit/color_panel_layout.h"

namespace velt {

ColorPanel::ColorPanel() = default;

// The view leaves the window before the window goes.
ColorPanel::~ColorPanel() {
  if (m_window) m_window->setContentView(nullptr);
}

void ColorPanel::initView(KivImageView* parent, int32_t id, const Rect& rect) {
  // The window takes the full rectangle as its frame, while the view gets only its bounds, at
  // origin zero.
  m_window = std::make_unique<KivWindow>(rect, KivWindow::Style::Panel);
  // A press on the palette picks a colour; it never drags the window.
  m_window->setMovableByWindowBackground(false);
  // The window stays off screen until popPanel.
  m_window->orderOut();
  KivImageView::initView(parent, id, rect.bounds());
  m_window->setContentView(this);
  // Closed by the desktop (a press outside, Escape, a Wayland compositor's dismissal).
  m_window->setOnCloseRequest([this] { hidePanel(); });
  // Starts hidden so isShowing is false until the first popPanel.
  setHidden(true);
}

void ColorPanel::popPanel(const Point& screenPoint, std::optional<Rect> opener) {
  Size size = m_bkImage.size();
  // Without its picture the palette still opens at the size its squares assume.
  if (size.isEmpty()) size = {kColorPanelWidth, kColorPanelHeight};
  // Screen coordinates grow upward, so the frame's y is the point minus the height, which puts the
  // palette's top edge at the point. Example: point (100, 500) and size 200x150 give (100, 350,
  // 200, 150). With no opener, a zero-sized rectangle at the point stands in.
  m_window->popUp({screenPoint.x, screenPoint.y - size.height, size.width, size.height},
                  opener.value_or(Rect{screenPoint.x, screenPoint.y, 0, 0}), m_pParent);
  // The view is resized to the window on every open, so a new background picture takes effect on
  // the next pop-up.
  setFrame({0, 0, size.width, size.height});
  // Runs after setFrame because logicRect flips edges with bounds().height, so the height at the
  // first open fixes the squares' positions.
  if (m_clButtons.empty()) createButtons();
  setHidden(false);
  setNeedsDisplay();
}

void ColorPanel::hidePanel() {
  // Forgetting the key square means the next open starts with no ring.
  m_nKeySquare = -1;
  setHidden(true);
  if (m_window) m_window->orderOut();
}

// Converts top-down pixel edges to the view's bottom-up rectangle. Example: height 150 and edges
// (10, 20, 30, 40) give (10, 110, 20, 20).
Rect ColorPanel::logicRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
  const double h = bounds().height;
  return {static_cast<double>(left), h - bottom, static_cast<double>(right - left),
          static_cast<double>(bottom - top)};
}

void ColorPanel::addButton(const Rect& rect, const Color& color) {
  m_clButtons.emplace_back(rect, color);
}

void ColorPanel::createButtons() {
  // Square i takes layout entry i and colour i, so its index in m_clButtons is the value that
  // sendMsg reports and colorInIndex looks up.
  for (int i = 0; i < kColorPanelSquareCount; ++i) {
    const PanelSquareEdges e = colorPanelSquare(i);
    const PanelColor c = kColorPanelColors[static_cast<size_t>(i)];
    addButton(logicRect(e.left, e.top, e.right, e.bottom), Color::fromRgb8(c.red, c.green, c.blue));
  }
}

Color ColorPanel::colorInIndex(int32_t index) const {
  // This also covers any index asked for before the first pop-up, while m_clButtons is still
  // empty.
  if (index < 0 || static_cast<size_t>(index) >= m_clButtons.size()) return {0, 0, 0, 1};
  return m_clButtons[static_cast<size_t>(index)].color();
}

// Taken, so that the release comes back to the panel.
void ColorPanel::mouseDown(const MouseEvent&) {}

void ColorPanel::mouseDragged(const MouseEvent&) {}

void ColorPanel::mouseUp(const MouseEvent& event) {
  for (size_t i = 0; i < m_clButtons.size(); ++i) {
    if (!m_clButtons[i].hit(event.location)) continue;
    // Only the first square under the point counts; when the parent refuses the pick, the palette
    // stays open.
    if (!sendMsg(m_nID, static_cast<int32_t>(i))) return;
    hidePanel();
    return;
  }
}

void ColorPanel::setKeySquare(int32_t index) {
  const auto count = static_cast<int32_t>(m_clButtons.size());
  // An out-of-range index is dropped, so only hidePanel sets -1 again. Repeating the current index
  // skips the redraw and the accessibility notice.
  if (index < 0 || index >= count || index == m_nKeySquare) return;
  m_nKeySquare = index;
  setNeedsDisplay();
  accessibilityChanged();
}

bool ColorPanel::handleKey(const KeyEvent& event) {
  const auto count = static_cast<int32_t>(m_clButtons.size());
  if (!isShowing() || count == 0) return false;
  // With no key square yet, every key acts as if it were on square 0.
  const int32_t at = m_nKeySquare < 0 ? 0 : m_nKeySquare;
  const int32_t column = at % kColorPanelColumns;
  // Any held modifier turns the key into 0, which falls to default and returns false.
  switch (event.heldModifiers() == 0 ? event.keyCode : 0) {
    case keys::kLeft:
      // Left wraps inside the row. Example with 6 columns: at 6 (column 0) gives 6 - 0 + 5 = 11.
      // An index past the last square is dropped by setKeySquare.
      setKeySquare(at - column + (column + kColorPanelColumns - 1) % kColorPanelColumns);
      return true;
    case keys::kRight:
      setKeySquare(at - column + (column + 1) % kColorPanelColumns);
      return true;
    case keys::kUp:
      // Up wraps through the whole list. Example with 6 columns and 24 squares: at 2 gives (2 - 6
      // + 24) % 24 = 20.
      setKeySquare((at - kColorPanelColumns + count) % count);
      return true;
    case keys::kDown:
      // Down wraps the same way: at 20 gives 26 % 24 = 2.
      setKeySquare((at + kColorPanelColumns) % count);
      return true;
    case keys::kHome:
      setKeySquare(0);
      return true;
    case keys::kEnd:
      setKeySquare(count - 1);
      return true;
    case keys::kReturn:
    case keys::kKeypadEnter:
    case keys::kSpace:
      // Auto-repeat is swallowed, so holding Return picks only once.
      if (event.isRepeat) return true;
      // The pick is `at`, so with no key square yet this picks square 0.
      if (!sendMsg(m_nID, at)) return true;
      hidePanel();
      return true;
    case keys::kEscape:
    case keys::kTab:
      hidePanel();
      return true;
    default:
      return false;
  }
}

void ColorPanel::keyDown(const KeyEvent& event) {
  handleKey(event);
}

void ColorPanel::drawRect(GraphicsContext& gc, const Rect& dirtyRect) {
  KivImageView::drawRect(gc, dirtyRect);
  // No ring is drawn when there is no key square.
  if (m_nKeySquare < 0 || m_nKeySquare >= static_cast<int32_t>(m_clButtons.size())) return;
  const Rect square = m_clButtons[static_cast<size_t>(m_nKeySquare)].rect();
  // Around the square, which keeps its colour: the accent, then a dark point outside it.
  gc.strokeRect(square.insetBy(-kFocusRingWidth - 1, -kFocusRingWidth - 1), kFocusRingEdgeColor, 1);
  gc.strokeRect(square.insetBy(-kFocusRingWidth, -kFocusRingWidth), kFocusRingColor,
                kFocusRingWidth);
}

std::vector<AccessibleRow> ColorPanel::accessibleRows() const {
  std::vector<AccessibleRow> rows;
  // Each row is marked selected when it is the key square.
  for (size_t i = 0; i < m_clButtons.size(); ++i)
    rows.push_back({AccessibleRole::ListItem, colorHexName(m_clButtons[i].color()),
                    m_clButtons[i].rect(), static_cast<int32_t>(i) == m_nKeySquare});
  return rows;
}

std::string colorHexName(const Color& color) {
  // "#RRGGBB" needs 8 bytes with its terminator, which fits in 16.
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", toByte(color.red), toByte(color.green),
                toByte(color.blue));
  return text;
}

}  // namespace velt
