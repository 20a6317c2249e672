#pragma once

#include <cstdint>

#include "toolkit/geometry.h"
#include "toolkit/layout/control_layout.h"

namespace velt {

// The applications dialog of a profile: which applications switch the mouse to it when
// they take the focus, and what every other application does. One sheet family,
// "Applications", in the dialog's own coordinates (bottom left, y up).
inline constexpr Size kApplicationsSize = {420, 380};
inline constexpr int32_t kApplicationsDialog = 160;  // the background's image ID

inline constexpr Rect kApplicationsHeadline = {20, 344, 350, 24};
inline constexpr ControlLayout kApplicationsClose = {161, {386, 346, 24, 24}, "Close"};
// Which desktop the focus is followed on, or what is missing; two lines.
inline constexpr Rect kApplicationsStatus = {20, 300, 380, 34};
inline constexpr Rect kApplicationsListNote = {20, 276, 380, 18};
inline constexpr const char* kApplicationsListWording =
    "When one of these has the focus, the mouse switches to this profile:";
inline constexpr ControlLayout kApplicationsList = {
    0, {20, 156, 270, 116}, "Applications of this profile"};
inline constexpr ControlLayout kApplicationsRemove = {162, {302, 244, 98, 28}, "Remove"};
inline constexpr ControlLayout kApplicationsPick = {
    163, {302, 206, 98, 28}, "Add a running or installed application", {}, {}, "Add..."};
inline constexpr Rect kApplicationsFieldNote = {20, 130, 380, 18};
inline constexpr const char* kApplicationsFieldWording =
    "Or type its name (app id, window class or program):";
inline constexpr ControlLayout kApplicationsField = {0, {20, 98, 270, 26}, "Application name"};
inline constexpr ControlLayout kApplicationsAdd = {164, {302, 97, 98, 28}, "Add"};
inline constexpr ControlLayout kApplicationsOthers = {
    165, {200, 56, 200, 28}, "Every other application", {20, 60, 170, 20}};
inline constexpr ControlLayout kApplicationsNotify = {
    166, {20, 16, 260, 24}, "Tell me when the profile switches"};
inline constexpr ControlLayout kApplicationsDone = {167, {316, 14, 84, 28}, "Close"};
// The list's rows and the field's text.
inline constexpr double kApplicationsFontSize = 12;

// "Every other application": its first item leaves the mouse alone, the others name
// profiles 1 to 5.
inline constexpr const char* kApplicationsLeaveAlone = "Leave the mouse as it is";

}  // namespace velt
