#pragma once
// Ids of the job-wait collection wizard: its page templates, title messages, menus and
// the controls the pages exchange with the wizard data.

namespace VKWizIds
{
// Page templates.
constexpr unsigned int kWelcomeTemplate = 3349;
constexpr unsigned int kBasicTemplate = 3350;
constexpr unsigned int kAdvancedTemplate = 3351;
constexpr unsigned int kJobOptionsTemplate = 3352;
constexpr unsigned int kFinishAddTemplate = 3353;
constexpr unsigned int kStartTemplate = 3355;
constexpr unsigned int kJobSelectionTemplate = 3356;
constexpr unsigned int kTermTemplate = 3365;
constexpr unsigned int kFinishStartTemplate = 3367;

// The sheet's caption and the pages' title messages (the system name is their insert).
constexpr unsigned int kCaption = 5843;
constexpr unsigned int kTitleWelcomeAdd = 5596;
constexpr unsigned int kTitleAdvanced = 5597;
constexpr unsigned int kTitleBasic = 5598;
constexpr unsigned int kTitleFinishAdd = 5599;
constexpr unsigned int kTitleJobOptionsAdd = 5600;
constexpr unsigned int kTitleStart = 5603;
constexpr unsigned int kTitleFinishStart = 5604;
constexpr unsigned int kTitleJobOptionsStart = 5605;
constexpr unsigned int kTitleTerm = 5606;
constexpr unsigned int kTitleWelcomeStart = 5607;
constexpr unsigned int kTitleJobSelection = 646;
constexpr unsigned int kDescriptionTip = 5804;
constexpr unsigned int kFullSpeedTip = 5806;

// The definition action menus of the start and basic options pages.
constexpr unsigned int kStartActionsMenu = 5020;
constexpr unsigned int kBasicActionsMenu = 5248;
constexpr unsigned int kMenuView = 33248;
constexpr unsigned int kMenuChange = 33249;
constexpr unsigned int kMenuAdd = 33250;
constexpr unsigned int kMenuReloadSupplied = 33271;
constexpr unsigned int kMenuDeleteStart = 33378;
constexpr unsigned int kMenuDeleteBasic = 37713;
constexpr unsigned int kMenuSaveAs = 57603;

// Controls.
constexpr int kHeading = 1770;
constexpr int kDefinitionLabel = 1741;
constexpr int kDefinitionCombo = 1196;
constexpr int kDefinitionActions = 2695;
constexpr int kCollectionNameLabel = 1414;
constexpr int kGeneratedName = 2647;
constexpr int kSpecificName = 2664;
constexpr int kCollectionName = 4024;
constexpr int kLibraryLabel = 1415;
constexpr int kLibrary = 4181;
constexpr int kDescriptionLabel = 3379;
constexpr int kDescription = 4075;
constexpr int kIntervalLabel = 3395;
constexpr int kInterval = 4082;
constexpr int kIntervalUnit = 1911;
constexpr int kFullSpeed = 1428;
constexpr int kScheduleLabel = 1915;
constexpr int kScheduleConfigure = 1146;
constexpr int kScheduleText = 3763;
constexpr int kShowAdvanced = 1350;
constexpr int kDataOptionsLabel = 3542;
constexpr int kDataConfigure = 2035;
constexpr int kDataSummary = 4060;

constexpr int kEndOnDisk = 1650;
constexpr int kMaxDisk = 2594;
constexpr int kDiskUnit = 2592;
constexpr int kEndOnIntervals = 1467;
constexpr int kMaxIntervals = 4154;
constexpr int kEndOnTime = 1679;
constexpr int kMaxTime = 1880;
constexpr int kTimeUnit = 2593;
constexpr int kTermText = 1731;

constexpr int kForceNotEvery = 2605;
constexpr int kForceEvery = 2608;
constexpr int kCollectionASPHost = 2607;
constexpr int kCollectionASPOverride = 2719;
constexpr int kCollectionASPLabel = 3420;
constexpr int kCollectionASP = 4103;
constexpr int kSystemASPHost = 2841;
constexpr int kSystemASPOverride = 2842;
constexpr int kSystemASPLabel = 3824;
constexpr int kSystemASP = 4357;

constexpr int kJobOptionsText = 2030;
constexpr int kAllJobsAndTasks = 2639;
constexpr int kJobsOnly = 2023;
constexpr int kTasksOnly = 2026;
constexpr int kSpecificSelection = 2792;
constexpr int kIdleJobs = 2363;

constexpr int kTypeLabel = 7292;
constexpr int kTypeCombo = 2222;
constexpr int kAdd = 1480;
constexpr int kRemoveAll = 1138;
constexpr int kRemove = 1137;
constexpr int kSelectionList = 2348;

constexpr int kFinishHeader = 1643;
constexpr int kFinishSummary = 4109;
constexpr int kStartAfterAdd = 2659;
constexpr int kSubmitOptions = 2800;

// The sheet's one timer: brings its child window to the front once.
constexpr unsigned int kActivateTimer = 1;
constexpr unsigned int kActivateDelay = 1000;
} // namespace VKWizIds

// The job selection page's add dialogs.
namespace VKWizIds
{
constexpr unsigned int kAddJobsTemplate = 3206;
constexpr unsigned int kAddTasksTemplate = 3208;
constexpr unsigned int kAddUserTemplate = 3209;
constexpr unsigned int kAddTaskCountTemplate = 3210;
constexpr unsigned int kAddSubsystemTemplate = 3211;
constexpr unsigned int kAddPoolTemplate = 3212;
// The small icon all of them show.
constexpr unsigned int kAddDialogIcon = 4720;
constexpr int kAddLabel = 3001;
constexpr int kAddField = 4363;
constexpr int kAddValue = 1480;
constexpr int kAddClose = 1668;
// The add-jobs dialog's controls (its template is shared with the trace definition wizard).
constexpr int kJobsJobName = 1665;
constexpr int kJobsJobUser = 4164;
constexpr int kJobsJobNumber = 4160;
constexpr int kJobsCurrentUser = 4051;
constexpr int kJobsSubsystem = 4352;
constexpr int kJobsStatus = 1318;
constexpr int kJobsList = 2436;
constexpr int kJobsAddFilter = 1480;
constexpr int kJobsAddSelected = 1669;
constexpr int kJobsRefresh = 1767;
constexpr int kJobsReset = 2402;
constexpr int kJobsResetFilters = 1768;
constexpr int kJobsClose = 1668;
} // namespace VKWizIds
