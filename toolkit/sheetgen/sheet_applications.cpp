// The applications dialog's sheets: "Applications_Normal.bmp" to
// "Applications_Disable.bmp", the dialog with its notes and the faces of its controls.
#include "toolkit/layout/applications_layout.h"
#include "toolkit/sheetgen/sheet_controls.h"
#include "toolkit/sheetgen/sheet_style.h"

namespace velt::sheetgen {

namespace {

// The outline is drawn on the area shrunk by one pixel at the right and bottom, because a 1-pixel
// pen on a QRect reaches one pixel past its width and height; this keeps the rim inside the area.
void paintWell(QPainter& painter, const QRect& area) {
  painter.fillRect(area, kBackground);
  painter.setPen(QPen(kOutline, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(area.adjusted(0, 0, -1, -1));
}

// Only the control faces depend on `state`; the panel, the 40-pixel top band, the notes and the
// wells are the same in every state's sheet.
void paintApplications(QPainter& painter, QSize size, SheetState state) {
  // Each layout rectangle is placed in the sheet with the sheet's height h.
  const int h = size.height();
  const QRect whole(QPoint(0, 0), size);
  painter.fillRect(whole, kPanel);
  painter.fillRect(QRect(0, 0, size.width(), 40), kFace);
  painter.setPen(QPen(kOutlineOver, 1));
  painter.drawRect(whole.adjusted(0, 0, -1, -1));
  paintText(painter, sheetRect(kApplicationsListNote, h), kApplicationsListWording, kText, 12);
  paintText(painter, sheetRect(kApplicationsFieldNote, h), kApplicationsFieldWording, kTextDim, 11);
  paintText(painter, sheetRect(kApplicationsOthers.label, h), kApplicationsOthers.wording, kText,
            12);
  paintWell(painter, sheetRect(kApplicationsList.frame, h));
  paintWell(painter, sheetRect(kApplicationsField.frame, h));
  paintButtonFace(painter, sheetRect(kApplicationsClose.frame, h), state, "\u00d7");
  // Remove, Add and Done share one face painter, each showing its own wording.
  for (const ControlLayout& button : {kApplicationsRemove, kApplicationsAdd, kApplicationsDone})
    paintButtonFace(painter, sheetRect(button.frame, h), state, button.wording);
  paintMenuFace(painter, sheetRect(kApplicationsPick.frame, h), state, false,
                kApplicationsPick.drawnWording());
  // The others menu gets no wording on its face; its label is painted beside it on the line above.
  paintMenuFace(painter, sheetRect(kApplicationsOthers.frame, h), state, false);
  paintCheckBox(painter, sheetRect(kApplicationsNotify.frame, h), state,
                kApplicationsNotify.wording);
}

// Registers one sheet per state name, at the dialog's layout size cast to whole pixels.
const RegisterSheetFamily kApplicationsSheets{
    "Applications",
    QSize(static_cast<int>(kApplicationsSize.width), static_cast<int>(kApplicationsSize.height)),
    {"Normal", "Over", "Down", "Disable"},
    paintApplications};

}  // namespace

}  // namespace velt::sheetgen
