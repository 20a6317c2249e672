// The pop-up dialogs' sheets, one family per dialog type ("ReName_Normal.bmp" ...), with
// the dialog's headline and wording drawn in, and the running analysis' three frames.
#include <string>

#include "base/wording.h"
#include "toolkit/layout/dialog_layout.h"
#include "toolkit/sheetgen/sheet_style.h"

namespace velt::sheetgen {

namespace {

// Converts the layout's dialog size to whole pixels; every dialog family shares it.
QSize dialogSize() {
  return QSize(static_cast<int>(kDialogSize.width), static_cast<int>(kDialogSize.height));
}

// A box the dialog shows text in (the key name, the countdown, the rename field).
void paintWell(QPainter& painter, const QRect& area) {
  // Unlike the wells of the applications dialog, these are filled black.
  painter.fillRect(area, QColor(0, 0, 0));
  painter.setPen(QPen(kOutline, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(area.adjusted(0, 0, -1, -1));
}

// Paints one dialog type in one state; `layout` decides the headline, the wording, which buttons
// appear and which well is drawn.
void paintDialog(const DialogLayout& layout, QPainter& painter, QSize size, SheetState state) {
  int h = size.height();
  QRect whole(QPoint(0, 0), size);
  painter.fillRect(whole, kPanel);
  painter.fillRect(QRect(0, 0, size.width(), 40), kFace);
  painter.setPen(QPen(kOutlineOver, 1));
  painter.drawRect(whole.adjusted(0, 0, -1, -1));
  paintText(painter, sheetRect(kDialogHeadline, h), layout.headline, kText, 14,
            Qt::AlignLeft | Qt::AlignVCenter, true);
  paintWrappedText(painter, sheetRect(dialogWordingRect(layout.type), h), layout.wording, kTextDim,
                   12);

  paintButtonFace(painter, sheetRect(kDialogClose, h), state, "\u00d7");
  // OK is drawn only when the layout gives it an id; its rectangle comes from
  // dialogOKRect(layout), while Cancel always sits at kDialogCancel.
  if (layout.okId)
    paintButtonFace(painter, sheetRect(dialogOKRect(layout), h), state, VELT_TR("Wording", "OK"));
  if (layout.cancelId)
    paintButtonFace(painter, sheetRect(kDialogCancel, h), state, VELT_TR("Wording", "Cancel"));
  // Only the rename, assign-key and running-analysis dialogs get a well; every other type falls
  // through with none.
  switch (layout.type) {
    case kRenameDialog:
      paintWell(painter, sheetRect(kRenameField, h));
      break;
    case kAssignKeyDialog:
      paintWell(painter, sheetRect(kAssignKeyName, h));
      break;
    case kAnalysisRunDialog:
      paintWell(painter, sheetRect(kAnalysisCountdown, h));
      break;
    default:
      break;
  }
}

// One sheet family per dialog type, registered at start.
struct DialogSheets {
  // Runs during the static initialisation of kDialogSheets, so every dialog family is registered
  // before the program's main code runs.
  DialogSheets() {
    for (const DialogLayout& layout : kDialogLayouts) {
      std::string disable = layout.hasDisableSheet ? "Disable" : "";
      RegisterSheetFamily(layout.family, dialogSize(), {"Normal", "Over", "Down", disable},
                          [&layout](QPainter& painter, QSize size, SheetState state) {
                            paintDialog(layout, painter, size, state);
                          });
    }
  }
};
const DialogSheets kDialogSheets;

// A sweep around the sensor, a third further round in each frame.
void paintAnalysisFrame(QPainter& painter, QSize size, int frame) {
  painter.fillRect(QRect(QPoint(0, 0), size), kPanel);
  painter.setRenderHint(QPainter::Antialiasing);
  // The ring is the frame inset by 8 pixels on each side.
  QRectF ring = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(8, 8, -8, -8);
  painter.setPen(QPen(kOutline, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(ring);
  painter.setPen(QPen(kAccent, 4, Qt::SolidLine, Qt::RoundCap));
  // Qt measures angles in sixteenths of a degree, counter-clockwise from three o'clock. Frame 0
  // starts at 1440 (twelve o'clock), frame 1 at -480 and frame 2 at -2400. The negative span then
  // draws a quarter circle clockwise from each start.
  int start = 90 * 16 - frame * 120 * 16;
  painter.drawArc(ring, start, -90 * 16);
  painter.setBrush(kAccent);
  painter.setPen(Qt::NoPen);
  // A dot of radius 5 at the ring's centre.
  painter.drawEllipse(ring.center(), 5, 5);
}

QSize frameSize() {
  return QSize(static_cast<int>(kAnalysisFrameSize.width),
               static_cast<int>(kAnalysisFrameSize.height));
}

// The three frames differ only in the index passed to paintAnalysisFrame.
const RegisterSheet kFrame1{kAnalysisFrames[0], frameSize(),
                            [](QPainter& p, QSize s, SheetState) { paintAnalysisFrame(p, s, 0); }};
const RegisterSheet kFrame2{kAnalysisFrames[1], frameSize(),
                            [](QPainter& p, QSize s, SheetState) { paintAnalysisFrame(p, s, 1); }};
const RegisterSheet kFrame3{kAnalysisFrames[2], frameSize(),
                            [](QPainter& p, QSize s, SheetState) { paintAnalysisFrame(p, s, 2); }};

}  // namespace

}  // namespace velt::sheetgen
