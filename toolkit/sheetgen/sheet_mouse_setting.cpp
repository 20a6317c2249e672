// The button page's sheets "MouseSetting_Normal.bmp" to "MouseSetting_Disable.bmp": the
// seven function menus with their button names, the polling buttons, and the host
// pointer settings with their sliders and check box.
#include "base/wording.h"
#include "toolkit/layout/mouse_setting_layout.h"
#include "toolkit/sheetgen/sheet_controls.h"
#include "toolkit/sheetgen/sheet_style.h"

namespace velt::sheetgen {

namespace {

// Draws a control's wording in its label rectangle, dimmed, at 12 points.
void paintLabel(QPainter& painter, const ControlLayout& control, int h) {
  paintText(painter, sheetRect(control.label, h), control.wording, kTextDim, 12);
}

// Panels, labels, slider grooves and the note are the same in every state; only the menu, button
// and check box faces follow `state`.
void paintMouseSetting(QPainter& painter, QSize size, SheetState state) {
  int h = size.height();
  painter.fillRect(QRect(QPoint(0, 0), size), kPanel);
  paintPanel(painter, sheetRect(kMouseFunctionsPanel, h), VELT_TR("Wording", "Button functions"));
  paintPanel(painter, sheetRect(kMousePollingPanel, h), VELT_TR("Wording", "Polling rate"));
  paintPanel(painter, sheetRect(kMousePointerPanel, h), VELT_TR("Wording", "Desktop pointer"));
  // The seven function menus take their frame and label from functionMenuLayout(0) to
  // functionMenuLayout(6); their faces carry no wording.
  for (int i = 0; i < 7; ++i) {
    ControlLayout menu = functionMenuLayout(i);
    paintLabel(painter, menu, h);
    paintMenuFace(painter, sheetRect(menu.frame, h), state, false);
  }
  for (const ControlLayout& button : kPollingButtons)
    paintButtonFace(painter, sheetRect(button.frame, h), state, button.wording);
  for (const ControlLayout& slider : {kDoubleClickSlider, kScrollSpeedSlider}) {
    paintLabel(painter, slider, h);
    // paintSliderGroove is given the layout frame and the height, not a converted rectangle.
    paintSliderGroove(painter, slider.frame, h);
  }
  // The acceleration slider has no label of its own here; the check box next to it carries the
  // wording.
  paintSliderGroove(painter, kAccelerationSlider.frame, h);
  paintCheckBox(painter, sheetRect(kAccelerationCheck.frame, h), state, kAccelerationCheck.wording);
  paintWrappedText(
      painter, sheetRect(kMousePointerNote, h),
      VELT_TR("Wording",
              "These three settings are your desktop's: they follow the profile in use "
              "but are not stored in the mouse."),
      kTextDim, 11);
}

// Registers Normal, Over, Down and Disable sheets at the page size.
const RegisterSheetFamily kMouseSettingSheets{
    "MouseSetting",
    QSize(kMouseSettingPageSize.width, kMouseSettingPageSize.height),
    {"Normal", "Over", "Down", "Disable"},
    paintMouseSetting};

}  // namespace

}  // namespace velt::sheetgen
