#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>

#include <functional>
#include <string>

#include "toolkit/geometry.h"
#include "toolkit/sheetgen/sheet_registry.h"

namespace velt::sheetgen {

// The look of every sheet: a dark, quiet panel with thin outlines; the accent marks what
// is selected or pressed.
inline const QColor kBackground(16, 17, 19);
inline const QColor kPanel(24, 26, 29);
inline const QColor kFace(34, 36, 40);
inline const QColor kFaceOver(46, 49, 54);
inline const QColor kFaceDown(44, 52, 24);
inline const QColor kFaceDisable(26, 27, 30);
inline const QColor kOutline(58, 61, 67);
inline const QColor kOutlineOver(86, 90, 98);
inline const QColor kAccent(179, 211, 53);
inline const QColor kText(190, 190, 190);
inline const QColor kTextDim(170, 170, 170);
inline const QColor kTextDisable(92, 94, 98);

// A layout rectangle (bottom left, y up) on a sheet of the given height, as Qt's.
QRect sheetRect(const Rect& rect, int sheetHeight);

// DejaVu Sans at a size in pixels: a point of the toolkit is a pixel of the sheet.
QFont sheetFont(int pixelSize, bool bold = false);

// The wording drawn into the sheets is in the language chosen (base/wording.h): every
// helper below draws its text through `wording`, so a painter hands over the English source
// (from a layout table, or a literal marked VELT_TR("Wording", ...)). Right-to-left
// languages are aligned from the right within their rectangles; the sheets themselves are
// not mirrored.
//
// A text fits its rectangle: where it is too wide at its size, it is drawn smaller, down to
// kSmallestShrink of it, and where the rectangle has room for a second line, broken there.
inline constexpr double kSmallestShrink = 0.8;
struct FittedText {
  QFont font;
  int flags = 0;      // alignment, with Qt::TextWordWrap where it takes more lines
  bool fits = false;  // false: still too wide or too tall at the smallest size
};
FittedText fitText(const QString& text, const QRect& area, int pixelSize, bool bold, int alignment);
// The text in the language chosen, as the helpers draw it.
QString shownWording(const std::string& source);

// What a helper drew, for the tests that check that every text fits its frame in every
// language: the English source, the text drawn, its rectangle (y down on the sheet) and
// whether it fitted.
struct DrawnWording {
  std::string source;
  QString shown;
  QRect area;
  int pixelSize = 0;
  bool fits = false;
};
// Every wording drawn while a recorder is set is handed to it (null: none).
void setWordingRecorder(std::function<void(const DrawnWording&)> recorder);

// Fills the sheet with the background.
void paintBackground(QPainter& painter, QSize size);
// A titled panel: a slightly lighter area, a one-pixel outline and its title at top left.
void paintPanel(QPainter& painter, const QRect& area, const std::string& title);
// A push button's face in a state, wording centred.
void paintButtonFace(QPainter& painter, const QRect& area, SheetState state,
                     const std::string& wording);
// A small triangle in the middle of the area, pointing up or down.
void paintArrow(QPainter& painter, const QRect& area, bool up, QColor color);
// Text broken into lines within the area, from its top left.
void paintWrappedText(QPainter& painter, const QRect& area, const std::string& text, QColor color,
                      int pixelSize);
// The program's name in bold over an accent bar of its width, then what the window is
// in the quieter grey.
void paintTitle(QPainter& painter, const QRect& area, const std::string& name,
                const std::string& subtitle, int pixelSize);
void paintText(QPainter& painter, const QRect& area, const std::string& text, QColor color,
               int pixelSize, int alignment = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false);

}  // namespace velt::sheetgen
