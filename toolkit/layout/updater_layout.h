/*
 * Tables for the updater's dialogs, one UpdaterDialogLayout for each number the update flow uses:
 * 0, then 1 to 7, 9 and 10. Each entry ties a sheet family and a background image ID to a title
 * and to two spans over static arrays in updater_layout, one of controls and one of wording lines,
 * so the sheet generator and the view read the same data. Rectangles that several dialogs share
 * are named once at namespace level, and the rest are written inline. updaterDialog finds an entry
 * by its number.
 */
#pragma once

#include <cstdint>
#include <span>

#include "base/wording.h"
#include "toolkit/geometry.h"

namespace velt {

// The updater's window and its dialogs. The sheet generator draws each dialog's sheet
// from these tables (the wording, and the controls' faces under their rectangles), and
// the updater's view places its controls by the same tables. Rectangles are in view
// coordinates, bottom left, y up.

inline constexpr Size kUpdaterSize = {376, 177};

// Controls are told apart by kind, not by ID, because the same control has a different ID in each
// dialog: OK is 1 in dialog 1, 5 in dialog 2 and 9 in dialog 3.
enum class UpdaterControlKind {
  kOk,
  kCancel,
  kClose,
  kSoftwareVersion,  // "V1.05"
  kMouseVersion,
  kPackageVersion,
  kProgress,
  // Text known only at run time, in the sheet's face over its background: what went
  // wrong (dialogs 1, 2 and 6) and the package folder (dialog 1). No picture of its own.
  kProblem,
  kPackageFolder,
};

// One placed control. Across all dialogs and backgrounds no ID repeats, so each one names a single
// picture.
struct UpdaterControl {
  UpdaterControlKind kind;
  int32_t id;  // control ID and image ID
  Rect rect;
};

// One line of a dialog's wording; the title is drawn larger. Lines that lead up to a
// version label end at its left edge.
struct UpdaterLine {
  Rect rect;
  const char* text;
  // When true, the text ends at the rectangle's right edge. That edge stops 4 points short of the
  // version label: in dialog 3 it is 14 + 226 = 240, and the label starts at 244.
  bool alignRight = false;
};

struct UpdaterDialogLayout {
  int32_t number;      // as the update flow numbers its dialogs; 0 while searching
  const char* family;  // sheets "<family>_Normal.bmp", "_Hover.bmp", "_Push.bmp"
  // This ID comes from the same numbering as the control IDs. It comes just before its dialog's
  // buttons: dialog 2 has background 4 and controls 5, 6, 7 and 50.
  int32_t backgroundId;
  const char* title;
  // The searching entry has no controls at all, so this span may be empty.
  std::span<const UpdaterControl> controls;
  std::span<const UpdaterLine> lines;
};

// Every dialog places its version label at this spot, and every dialog except 10 places its close
// box here.
inline constexpr Rect kUpdaterCloseRect = {348, 156, 27, 23};
inline constexpr Rect kUpdaterSoftwareVersionRect = {265, 159, 42, 15};
inline constexpr Rect kUpdaterTitleRect = {14, 154, 240, 18};
// The single OK of dialogs 1, 2 and 3.
inline constexpr Rect kUpdaterOkRect = {317, 5, 56, 24};
// Dialogs 4 and 5 place their OK button here, beside Cancel.
inline constexpr Rect kUpdaterOfferOkRect = {256, 5, 55, 23};
inline constexpr Rect kUpdaterOfferCancelRect = {318, 5, 55, 23};
// The OK of dialogs 6 and 9, which report a result.
inline constexpr Rect kUpdaterResultOkRect = {316, 4, 58, 26};
inline constexpr Rect kUpdaterProgressRect = {22, 57, 334, 17};

inline constexpr const char* kUpdaterSoftwareVersion = "V1.05";

namespace updater_layout {

using K = UpdaterControlKind;
constexpr double kLeft = 14;
constexpr double kWidth = 348;
constexpr Rect line(double y) {
  return {kLeft, y, kWidth, 14};
}

// clang-format off
inline constexpr UpdaterControl kDlg1Controls[] = {
  {K::kOk, 1, kUpdaterOkRect}, {K::kClose, 2, kUpdaterCloseRect},
  {K::kSoftwareVersion, 3, kUpdaterSoftwareVersionRect},
  {K::kPackageFolder, 48, {kLeft, 94, kWidth, 30}}, {K::kProblem, 49, {kLeft, 62, kWidth, 30}}};
// The first line, at 126, sits just above the package folder text, which reaches 94 + 30 = 124.
// The problem text fills 62 to 92 below it, and the remedy lines follow.
inline constexpr UpdaterLine kDlg1Lines[] = {
  {line(126), VELT_TR("Wording", "VELTUpdate cannot use the firmware package in")},
  {line(40), VELT_TR("Wording", "Nothing was sent. Start VELTUpdate with --package DIR")},
  {{kLeft, 24, 290, 14}, VELT_TR("Wording", "naming a folder that holds a firmware package.")}};

// Dialog 2 has no folder text, so its problem rectangle runs from 62 up to 140.
inline constexpr UpdaterControl kDlg2Controls[] = {
  {K::kOk, 5, kUpdaterOkRect}, {K::kClose, 6, kUpdaterCloseRect},
  {K::kSoftwareVersion, 7, kUpdaterSoftwareVersionRect},
  {K::kProblem, 50, {kLeft, 62, kWidth, 78}}};
inline constexpr UpdaterLine kDlg2Lines[] = {
  {line(38), VELT_TR("Wording", "Nothing was sent to the mouse.")}};

inline constexpr UpdaterControl kDlg3Controls[] = {
  {K::kOk, 9, kUpdaterOkRect}, {K::kClose, 11, kUpdaterCloseRect},
  {K::kSoftwareVersion, 12, kUpdaterSoftwareVersionRect},
  {K::kMouseVersion, 10, {244, 105, 27, 12}}};
inline constexpr UpdaterLine kDlg3Lines[] = {
  {{kLeft, 104, 226, 14}, VELT_TR("Wording", "Firmware version of your mouse:"), true},
  {line(80), VELT_TR("Wording", "The package holds the same version:")},
  {line(64), VELT_TR("Wording", "there is nothing to update.")}};

inline constexpr UpdaterControl kDlg4Controls[] = {
  {K::kOk, 14, kUpdaterOfferOkRect}, {K::kCancel, 15, kUpdaterOfferCancelRect},
  {K::kClose, 18, kUpdaterCloseRect}, {K::kSoftwareVersion, 19, kUpdaterSoftwareVersionRect},
  {K::kMouseVersion, 16, {283, 104, 26, 12}}, {K::kPackageVersion, 17, {264, 89, 28, 11}}};
// Both version lines are right-aligned. They end at 279 and 260, each 4 points before its label,
// at 283 and 264.
inline constexpr UpdaterLine kDlg4Lines[] = {
  {line(122), VELT_TR("Wording", "The firmware of your mouse is newer than this package's.")},
  {{kLeft, 103, 265, 14}, VELT_TR("Wording", "Your mouse runs firmware version:"), true},
  {{kLeft, 87, 246, 14}, VELT_TR("Wording", "This package holds the older version:"), true},
  {line(62), VELT_TR("Wording", "OK installs the package's firmware anyway;")},
  {line(46), VELT_TR("Wording", "Cancel leaves the mouse as it is.")}};

inline constexpr UpdaterControl kDlg5Controls[] = {
  {K::kOk, 21, kUpdaterOfferOkRect}, {K::kCancel, 22, kUpdaterOfferCancelRect},
  {K::kClose, 25, kUpdaterCloseRect}, {K::kSoftwareVersion, 26, kUpdaterSoftwareVersionRect},
  {K::kMouseVersion, 23, {113, 89, 26, 11}}, {K::kPackageVersion, 24, {221, 89, 24, 11}}};
// Both labels share one row at y = 89. "Update from" ends at 109, before the mouse version at 113
// to 139. "to version" runs from 143 to 217, before the package version at 221.
inline constexpr UpdaterLine kDlg5Lines[] = {
  {line(118), VELT_TR("Wording", "A new firmware is available for your mouse.")},
  {{kLeft, 87, 95, 14}, VELT_TR("Wording", "Update from"), true},
  {{143, 87, 74, 14}, VELT_TR("Wording", "to version"), true},
  {line(62), VELT_TR("Wording", "Keep the mouse connected during the update.")},
  {line(46), VELT_TR("Wording", "OK starts it; Cancel leaves the mouse as it is.")}};

// The problem rectangle fills 46 to 124, under the title line at 126.
inline constexpr UpdaterControl kDlg6Controls[] = {
  {K::kOk, 28, kUpdaterResultOkRect}, {K::kClose, 29, kUpdaterCloseRect},
  {K::kSoftwareVersion, 30, kUpdaterSoftwareVersionRect},
  {K::kProblem, 51, {kLeft, 46, kWidth, 78}}};
inline constexpr UpdaterLine kDlg6Lines[] = {
  {line(126), VELT_TR("Wording", "The update ran into a problem:")}};

// This dialog has no OK button; the close box is its only control that takes a press.
inline constexpr UpdaterControl kDlg7Controls[] = {
  {K::kClose, 32, kUpdaterCloseRect}, {K::kSoftwareVersion, 33, kUpdaterSoftwareVersionRect}};
inline constexpr UpdaterLine kDlg7Lines[] = {
  {line(118), VELT_TR("Wording", "The firmware was sent to the mouse.")},
  {line(102), VELT_TR("Wording", "The mouse restarts now: keep it connected")},
  {line(86), VELT_TR("Wording", "for about ten seconds.")}};

inline constexpr UpdaterControl kDlg9Controls[] = {
  {K::kOk, 39, kUpdaterResultOkRect}, {K::kClose, 41, kUpdaterCloseRect},
  {K::kSoftwareVersion, 42, kUpdaterSoftwareVersionRect},
  {K::kMouseVersion, 40, {171, 89, 30, 11}}};
inline constexpr UpdaterLine kDlg9Lines[] = {
  {line(118), VELT_TR("Wording", "The firmware update has finished.")},
  {{kLeft, 87, 153, 14}, VELT_TR("Wording", "Now running version:"), true},
  {line(62), VELT_TR("Wording", "Click OK to close VELTUpdate.")}};

// This dialog has no OK button and no close box: it shows only the progress bar, from x = 22 to
// 356, and the version label.
inline constexpr UpdaterControl kDlg10Controls[] = {
  {K::kProgress, 44, kUpdaterProgressRect},
  {K::kSoftwareVersion, 46, kUpdaterSoftwareVersionRect}};
inline constexpr UpdaterLine kDlg10Lines[] = {
  {line(118), VELT_TR("Wording", "Sending the firmware to the mouse.")},
  {line(102), VELT_TR("Wording", "Do not disconnect the mouse until it has finished.")},
  {line(30), VELT_TR("Wording", "This takes about half a minute.")}};

// Shown from the start until the flow's first dialog: the search for the mouse runs.
inline constexpr UpdaterLine kSearchingLines[] = {
  {line(118), VELT_TR("Wording", "Reading the firmware package and looking")},
  {line(102), VELT_TR("Wording", "for the mouse. This can take a moment.")}};

}  // namespace updater_layout

// Entries are looked up by their number field, not by index. Index 8 holds dialog 9, so
// updaterDialog(9) returns that entry and updaterDialog(8) returns nullptr.
inline constexpr UpdaterDialogLayout kUpdaterDialogs[] = {
  {0, "Searching", 47, VELT_TR("Wording", "Looking for the mouse"), {}, updater_layout::kSearchingLines},
  {1, "Firmware_incorrect", 0, VELT_TR("Wording", "Firmware package incorrect"),
   updater_layout::kDlg1Controls, updater_layout::kDlg1Lines},
  {2, "Can_not_find", 4, VELT_TR("Wording", "Cannot reach the mouse"),
   updater_layout::kDlg2Controls, updater_layout::kDlg2Lines},
  {3, "Firmware_up_to_date", 8, VELT_TR("Wording", "Firmware up to date"),
   updater_layout::kDlg3Controls, updater_layout::kDlg3Lines},
  {4, "Firmware_Newer", 13, VELT_TR("Wording", "Mouse firmware is newer"),
   updater_layout::kDlg4Controls, updater_layout::kDlg4Lines},
  {5, "Update_firmware", 20, VELT_TR("Wording", "Update firmware"),
   updater_layout::kDlg5Controls, updater_layout::kDlg5Lines},
  {6, "encountered_problem", 27, VELT_TR("Wording", "Update problem"),
   updater_layout::kDlg6Controls, updater_layout::kDlg6Lines},
  {7, "Update_Completed", 31, VELT_TR("Wording", "Update completed"),
   updater_layout::kDlg7Controls, updater_layout::kDlg7Lines},
  {9, "Successfully_update", 38, VELT_TR("Wording", "Update successful"),
   updater_layout::kDlg9Controls, updater_layout::kDlg9Lines},
  {10, "Firmware_update", 43, VELT_TR("Wording", "Updating firmware"),
   updater_layout::kDlg10Controls, updater_layout::kDlg10Lines},
};
// clang-format on

// The layout of dialog `number`; nullptr for a number no dialog has.
constexpr const UpdaterDialogLayout* updaterDialog(int32_t number) {
  // A linear scan, usable at compile time. Numbers are distinct, so the first match is the only
  // one.
  for (const UpdaterDialogLayout& dialog : kUpdaterDialogs)
    if (dialog.number == number) return &dialog;
  return nullptr;
}

}  // namespace velt
