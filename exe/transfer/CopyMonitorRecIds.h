#pragma once
// The monitor record copy dialog's template and controls.

namespace CopyMonitorRecIds
{
constexpr unsigned int kTemplate = 4726;
constexpr int kHeading = 1770;
constexpr int kLibraryLabel = 2487;
constexpr int kLibrary = 4176;
constexpr int kNameLabel = 1851;
constexpr int kName = 1788;
} // namespace CopyMonitorRecIds
