#pragma once
// Templates, titles and controls of the trace wizards' job and task selection pages and
// their add dialogs.

namespace PexWizJobIds
{
constexpr unsigned int kAddJobsTemplate = 3206;
constexpr unsigned int kTitleDfnJobSelection = 5320;
constexpr unsigned int kIcon = 4720;

// Page.
constexpr int kJobList = 2348;
constexpr int kAddJobs = 1480;
constexpr int kRemove = 1137;
constexpr int kRemoveAll = 1138;

// Add-jobs dialog.
constexpr int kJobName = 1665;
constexpr int kJobUser = 4164;
constexpr int kJobNumber = 4160;
constexpr int kCurrentUser = 4051;
constexpr int kSubsystem = 4352;
constexpr int kJobKind = 1318;
constexpr int kLiveList = 2436;
constexpr int kAddFilter = 1480;
constexpr int kAddSelected = 1669;
constexpr int kRefresh = 1767;
constexpr int kReset = 2402;
constexpr int kResetDefaults = 1768;
constexpr int kClose = 1668;

constexpr int kMostJobs = 8;
} // namespace PexWizJobIds

// Templates, titles and controls of the task selection pages and their add-tasks dialogs.
namespace PexWizTaskIds
{
constexpr unsigned int kDfnAddTasksTemplate = 569;
constexpr unsigned int kTitleDfnTaskSelection = 5328;
constexpr unsigned int kNameTip = 5826;

constexpr int kTaskList = 2348;
constexpr int kAddTasks = 1480;
constexpr int kRemove = 1137;
constexpr int kRemoveAll = 1138;
constexpr int kTaskName = 4363;
constexpr int kAddTask = 1480;

constexpr int kMostTasks = 8;
constexpr int kMostCharacters = 16;
} // namespace PexWizTaskIds
