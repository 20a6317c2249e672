/*
 * Lays out the support page and routes its button commands. initCtrls places the four buttons with
 * pictures from kSupportButtons and the two version labels, then fills the firmware label through
 * updateFirmVersion, which shows "-.--" when the mouse gives no version. OnCmd looks the command
 * ID up in the same table and opens the support site address joined with that entry's path.
 */
#include "config_app/pages/SupportView.h"

#include <array>
#include <cstdio>

#include "toolkit/UiServices.h"
#include "toolkit/image_access.h"
#include "toolkit/layout/support_layout.h"
#include "toolkit/place_control.h"

namespace velt {

namespace {

void placeLabel(KivImageView& page, KivStatic& label, const ControlLayout& layout) {
  placeControl(page, label, layout);
  label.setFont(systemFont(12));
}

}  // namespace

void SupportView::initCtrls() {
  std::array<KivButton*, 4> buttons = {&m_BnOnlineSupport, &m_BnProductRegistration, &m_BnDownloads,
                                       &m_BnFQA};
  // The array's order must match kSupportButtons, because entry i supplies button i's layout and
  // the ID that OnCmd later matches.
  for (size_t i = 0; i < buttons.size(); ++i)
    placeWithPictures(*this, *buttons[i], kSupportButtons[i].button, GetImage,
                      DisabledPicture::kNone);
  placeLabel(*this, m_StaticSoftVersion, kSupportSoftwareVersion);
  m_StaticSoftVersion.setCurText(kApplicationVersion);
  placeLabel(*this, m_StaticFirmVersion, kSupportFirmwareVersion);
  updateFirmVersion();
}

void SupportView::clearFirmVersion() {
  m_StaticFirmVersion.setCurText("-.--");
}

void SupportView::updateFirmVersion() {
  // A version never read is unknown, not "0.00".
  m_StaticFirmVersion.setCurText(m_mouse->firmwareVersion().value_or("-.--"));
}

void SupportView::OnCmd(int32_t id) {
  // A command ID that no table entry carries falls through and opens nothing.
  for (const SupportLink& link : kSupportButtons)
    if (link.button.id == id) {
      uiServices().openUrl(std::string(kSupportSiteAddress) + link.path);
      return;
    }
}

}  // namespace velt
