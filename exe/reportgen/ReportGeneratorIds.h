#pragma once
// The report generator dialog's template and control ids.

namespace ReportGeneratorIds
{
constexpr unsigned int kTemplate = 3270;
constexpr int kCollectionsList = 7007;
constexpr int kAvailableList = 2705;
constexpr int kIncludedList = 2706;
constexpr int kFolderFilter = 1208;
constexpr int kTypeFilter = 1209;
constexpr int kSearchText = 2401;
constexpr int kListName = 2713;
constexpr int kSelectAll = 1150;
constexpr int kDeselectAll = 1075;
constexpr int kAddSelected = 1158;
constexpr int kSaveList = 2104;
constexpr int kDeleteList = 1072;
constexpr int kMoveUp = 7052;
constexpr int kMoveDown = 7053;
constexpr int kRemoveAll = 2708;
constexpr int kRemove = 1137;
constexpr int kConfigure = 3034;
// The preferences sheet's page of the report generator.
constexpr int kPreferencesPage = 16;
} // namespace ReportGeneratorIds

// The report generator's schedule and the report tasks dialog.
namespace ReportGeneratorIds
{
constexpr int kSchedule = 1146;
constexpr int kTasks = 7425;
constexpr int kScheduleText = 3763;
constexpr int kNewestCollection = 2967;
constexpr unsigned int kTasksTemplate = 4755;
constexpr int kTasksList = 2348;
constexpr int kTasksNote = 1770;
} // namespace ReportGeneratorIds
