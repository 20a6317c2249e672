// The macro page's sheets: "MacroSetting_BK.bmp", the page with its three panels, and
// "MacroSetting_Normal.bmp" to "MacroSetting_Disable.bmp", the same page with the faces
// of its controls, and under it the band with the Stop recording button's faces.
#include "base/wording.h"
#include "toolkit/layout/macro_setting_layout.h"
#include "toolkit/sheetgen/sheet_controls.h"
#include "toolkit/sheetgen/sheet_style.h"

namespace velt::sheetgen {

namespace {

// The page is the top part of a taller sheet, and every item on the page is placed against the
// page's own height.
const int kPageHeight = static_cast<int>(kMacroSettingPageSize.height);

// Draws the page at its own size, whatever sheet it is painted into, so the background and the
// control sheets match pixel for pixel.
void paintPage(QPainter& painter) {
  const int h = kPageHeight;
  painter.fillRect(QRect(0, 0, static_cast<int>(kMacroSettingPageSize.width), h), kPanel);
  paintPanel(painter, sheetRect(kMacroListPanel, h), VELT_TR("Wording", "Macros"));
  paintPanel(painter, sheetRect(kMacroEventsPanel, h), VELT_TR("Wording", "Events"));
  paintPanel(painter, sheetRect(kMacroRecordPanel, h), VELT_TR("Wording", "Recording"));
  // Both list frames are filled with the background colour and outlined one pixel inside their
  // edge.
  for (const Rect& list : {kMacroListFrame, kMacroEventsFrame}) {
    QRect area = sheetRect(list, h);
    painter.fillRect(area, kBackground);
    painter.setPen(kOutline);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
  }
  paintWrappedText(
      painter, sheetRect(kMacroRecordNote, h),
      VELT_TR("Wording",
              "Choose a macro, then start recording and type the keys; Esc three times "
              "in a row stops. Right-click an event to insert mouse buttons or delays."),
      kTextDim, 11);
}

// The background always has the page's size, so size and state go unused.
void paintMacroBackground(QPainter& painter, QSize, SheetState) {
  paintPage(painter);
}

void paintControls(QPainter& painter, QSize size, SheetState state) {
  paintPage(painter);
  const int h = kPageHeight;
  for (const ControlLayout& control : {kNewMacroButton, kDeleteMacroButton, kStartRecordingButton})
    paintButtonFace(painter, sheetRect(control.frame, h), state, control.wording);
  for (const ControlLayout& box : {kRecordDelaysBox, kRecordPressesBox})
    paintCheckBox(painter, sheetRect(box.frame, h), state, box.wording);
  // The Stop recording face lies in the band below the page, so its piece is placed against the
  // whole sheet's height, not the page's.
  paintButtonFace(painter, sheetRect(kStopRecordingButton.piece, size.height()), state,
                  kStopRecordingButton.wording);
}

// The sheet is the page plus the band that holds the Stop recording faces.
const QSize kSheetSize(static_cast<int>(kMacroSettingSheetSize.width),
                       static_cast<int>(kMacroSettingSheetSize.height));

// Registered at the page's size, without the band.
const RegisterSheet kMacroBackground{
    "MacroSetting_BK.bmp", QSize(static_cast<int>(kMacroSettingPageSize.width), kPageHeight),
    paintMacroBackground};
const RegisterSheetFamily kMacroSheets{
    "MacroSetting", kSheetSize, {"Normal", "Over", "Down", "Disable"}, paintControls};

}  // namespace

}  // namespace velt::sheetgen
