/*
 * Draws the sheets' shared elements (background, titled panels, button faces, arrows and titles)
 * and routes translated text through drawWording, which translates it, fits it with fitText,
 * reports it to the recorder and draws it. fitText tries smaller sizes and line breaks until the
 * text fits its rectangle. Layout rectangles are bottom-left and y-up, so they go through
 * sheetRect before any painting. The recorder is one function-local static shared by every draw,
 * so it must be set before the drawing it should capture.
 */
#include "toolkit/sheetgen/sheet_style.h"

#include <QFontMetrics>
#include <QPainterPath>

#include <QLocale>

#include <algorithm>
#include <cmath>

#include "base/wording.h"

namespace velt::sheetgen {

QString shownWording(const std::string& source) {
  return QString::fromStdString(wording(source.c_str()));
}

// Tries each whole pixel size from pixelSize down: with pixelSize 11 the smallest is lround(8.8) =
// 9, so 11, 10 and 9 are tried. A non-wrapping text is taken on one line as soon as its advance
// fits the width; otherwise it is measured broken into lines.
FittedText fitText(const QString& text, const QRect& area, int pixelSize, bool bold,
                   int alignment) {
  const int smallest = std::max(1, static_cast<int>(std::lround(pixelSize * kSmallestShrink)));
  const bool wraps = (alignment & Qt::TextWordWrap) != 0;
  for (int size = pixelSize; size >= smallest; --size) {
    const QFont font = sheetFont(size, bold);
    const QFontMetrics metrics(font);
    if (!wraps && metrics.horizontalAdvance(text) <= area.width()) return {font, alignment, true};
    // Broken into lines where the rectangle has room for them.
    const int flags = alignment | Qt::TextWordWrap;
    const QRect needed = metrics.boundingRect(area, flags, text);
    // Set when breaking a non-wrapping text gave it more than one line; that break is accepted
    // only where the rectangle is at least two line spacings tall, otherwise the next smaller size
    // is tried.
    const bool oneLineTooWide = !wraps && needed.height() > metrics.height();
    if (needed.height() <= area.height() && needed.width() <= area.width() &&
        !(oneLineTooWide && area.height() < 2 * metrics.lineSpacing()))
      return {font, flags, true};
  }
  // Nothing fitted: the text is drawn at the smallest size with the caller's alignment and no
  // added wrapping.
  return {sheetFont(smallest, bold), alignment, false};
}

namespace {

// Empty until setWordingRecorder is called; being function-local, it exists before any static
// sheet family draws.
std::function<void(const DrawnWording&)>& wordingRecorder() {
  static std::function<void(const DrawnWording&)> recorder;
  return recorder;
}

bool rightToLeft() {
  return QLocale(QString::fromStdString(wordingLanguage())).textDirection() == Qt::RightToLeft;
}

// The wording drawn fitted to its rectangle, from the right in a right-to-left language.
void drawWording(QPainter& painter, const QRect& area, const std::string& source, QColor color,
                 int pixelSize, bool bold, int alignment) {
  const QString text = shownWording(source);
  const FittedText fitted = fitText(text, area, pixelSize, bold, alignment);
  // Reports the requested pixel size, not the size chosen.
  if (wordingRecorder()) wordingRecorder()({source, text, area, pixelSize, fitted.fits});
  // Saving and restoring keeps this font, pen and layout direction from reaching the caller's
  // later drawing.
  painter.save();
  // With a right-to-left layout direction Qt swaps left and right alignment unless
  // Qt::AlignAbsolute is given, as paintTitle does.
  if (rightToLeft()) painter.setLayoutDirection(Qt::RightToLeft);
  painter.setFont(fitted.font);
  painter.setPen(color);
  painter.drawText(area, fitted.flags, text);
  painter.restore();
}

}  // namespace

void setWordingRecorder(std::function<void(const DrawnWording&)> recorder) {
  wordingRecorder() = std::move(recorder);
}

// Each field is rounded on its own and y is flipped: on a sheet 400 high, a rect at y 10 with
// height 30 gets top 360, so its lower edge lies 10 rows above the sheet's bottom.
QRect sheetRect(const Rect& r, int sheetHeight) {
  int x = static_cast<int>(std::lround(r.x));
  int width = static_cast<int>(std::lround(r.width));
  int height = static_cast<int>(std::lround(r.height));
  int top = sheetHeight - static_cast<int>(std::lround(r.y)) - height;
  return QRect(x, top, width, height);
}

QFont sheetFont(int pixelSize, bool bold) {
  QFont font("DejaVu Sans");
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

void paintBackground(QPainter& painter, QSize size) {
  painter.fillRect(QRect(QPoint(0, 0), size), kBackground);
}

// A one-pixel outline on the area's edge pixels.
static void outline(QPainter& painter, const QRect& area, QColor color) {
  painter.setPen(QPen(color, 1));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel pen draws a QRect one pixel wider and taller than given, so shrinking by one keeps
  // the outline inside the area.
  painter.drawRect(area.adjusted(0, 0, -1, -1));
}

// An empty title draws nothing and records nothing; the title strip is inset 10 pixels at each
// side and 6 from the top.
void paintPanel(QPainter& painter, const QRect& area, const std::string& title) {
  painter.fillRect(area, kPanel);
  outline(painter, area, kOutline);
  if (!title.empty())
    paintText(painter, QRect(area.left() + 10, area.top() + 6, area.width() - 20, 14), title,
              kTextDim, 11);
}

void paintButtonFace(QPainter& painter, const QRect& area, SheetState state,
                     const std::string& wording) {
  QColor face = state == kOver      ? kFaceOver
                : state == kDown    ? kFaceDown
                : state == kDisable ? kFaceDisable
                                    : kFace;
  QColor edge = state == kOver ? kOutlineOver : state == kDown ? kAccent : kOutline;
  QColor text = state == kDown ? kAccent : state == kDisable ? kTextDisable : kText;
  painter.fillRect(area, face);
  outline(painter, area, edge);
  if (state == kDown)  // a lit bar along the bottom edge
    painter.fillRect(QRect(area.left() + 1, area.bottom() - 1, area.width() - 2, 1), kAccent);
  paintText(painter, area, wording, text, 11, Qt::AlignCenter);
}

void paintText(QPainter& painter, const QRect& area, const std::string& text, QColor color,
               int pixelSize, int alignment, bool bold) {
  drawWording(painter, area, text, color, pixelSize, bold, alignment);
}

// In Qt's y-down coordinates dy is negative for up, so the 6-pixel base lies 2 below the centre
// and the tip 2 above.
void paintArrow(QPainter& painter, const QRect& area, bool up, QColor color) {
  QPointF c = QRectF(area).center();
  double dy = up ? -2 : 2;
  QPainterPath arrow;
  arrow.moveTo(c.x() - 3, c.y() - dy);
  arrow.lineTo(c.x() + 3, c.y() - dy);
  arrow.lineTo(c.x(), c.y() + dy);
  arrow.closeSubpath();
  painter.fillPath(arrow, color);
}

void paintWrappedText(QPainter& painter, const QRect& area, const std::string& text, QColor color,
                      int pixelSize) {
  drawWording(painter, area, text, color, pixelSize, false,
              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
}

void paintTitle(QPainter& painter, const QRect& area, const std::string& name,
                const std::string& subtitle, int pixelSize) {
  // The program's name is the same in every language, and stands at the left.
  const QFont bold = sheetFont(pixelSize, true);
  painter.setFont(bold);
  painter.setPen(kText);
  QString qName = QString::fromStdString(name);
  // Drawn straight through the painter rather than drawWording, so the name is neither fitted nor
  // recorded, and the painter keeps this font and pen afterwards.
  painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::AlignAbsolute, qName);
  const QFontMetrics metrics(bold);
  int nameWidth = metrics.horizontalAdvance(qName);
  painter.fillRect(QRect(area.left(), area.bottom() + 2, nameWidth, 2), kAccent);
  // The subtitle starts one space's width after the name and goes through paintText, so it is
  // translated, fitted and recorded.
  if (!subtitle.empty())
    paintText(painter, area.adjusted(nameWidth + metrics.horizontalAdvance(" "), 0, 0, 0), subtitle,
              kTextDim, pixelSize);
}

}  // namespace velt::sheetgen
