#pragma once
// The upload dialog's template, icon and controls.

namespace FTPUploadIds
{
constexpr unsigned int kTemplate = 731;
constexpr unsigned int kIcon = 6360;
constexpr int kTargetLabel = 1770;
constexpr int kTarget = 4125;
constexpr int kNameOptionLabel = 3542;
constexpr int kNameOption = 1248;
constexpr int kBinary = 1363;
constexpr int kSaveList = 2986;
constexpr int kCommandPrompt = 1616;
constexpr int kPause = 1365;
constexpr int kListLabel = 1771;
constexpr int kClear = 2708;
constexpr int kRemove = 1137;
constexpr int kAdd = 1480;
constexpr int kList = 2348;
} // namespace FTPUploadIds
