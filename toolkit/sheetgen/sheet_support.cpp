// The support page's sheets "Support_Normal.bmp" to "Support_Disable.bmp": the versions,
// what the page offers, and the four buttons to the support site.
#include "base/wording.h"
#include "toolkit/layout/support_layout.h"
#include "toolkit/sheetgen/sheet_style.h"

namespace velt::sheetgen {

namespace {

// Only the button faces depend on the state; panels, labels and help text are identical on all
// four sheets, over a kPanel fill rather than the background colour.
void paintSupport(QPainter& painter, QSize size, SheetState state) {
  int h = size.height();
  painter.fillRect(QRect(QPoint(0, 0), size), kPanel);
  paintPanel(painter, sheetRect(kSupportVersionPanel, h), VELT_TR("Wording", "Versions"));
  paintPanel(painter, sheetRect(kSupportLinksPanel, h),
             VELT_TR("Wording", "VELT support on the web"));
  // Each label draws its layout wording at 12 pixels; no version number is drawn into the sheet.
  for (const ControlLayout& label : {kSupportSoftwareVersion, kSupportFirmwareVersion})
    paintText(painter, sheetRect(label.label, h), label.wording, kTextDim, 12);
  // Inset 16 pixels at each side, wrapped from the top left.
  paintWrappedText(
      painter, sheetRect(kSupportHelpText, h).adjusted(16, 0, -16, 0),
      VELT_TR("Wording",
              "The buttons on the right open the VELT support site in your web browser: "
              "help with the mouse, product registration, software and manuals, and "
              "answers to frequently asked questions.\n\nThe firmware version is read from "
              "the mouse each time this page opens; \"-.--\" means no mouse was found."),
      kTextDim, 12);
  for (const SupportLink& link : kSupportButtons)
    paintButtonFace(painter, sheetRect(link.button.frame, h), state, link.button.wording);
}

// A namespace-scope object, so the family is registered as this file's statics are initialized,
// sized from the support layout, with one state name per sheet.
const RegisterSheetFamily kSupportSheets{"Support",
                                         QSize(kSupportPageSize.width, kSupportPageSize.height),
                                         {"Normal", "Over", "Down", "Disable"},
                                         paintSupport};

}  // namespace

}  // namespace velt::sheetgen
