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

// Where the two trace wizards' job selection pages and add-jobs dialogs differ.
struct PexWizJobRules
{
    unsigned int pageTemplate;
    unsigned int pageTitle;
    // Job name, user and number; the definition wizard adds thread ids and subsystem.
    int columnCount;
    // The collection wizard's forms: empty filters read as *ALL at once, the all-jobs row
    // appended rather than replacing the list, current user and subsystem left out, a
    // refresh reported, the dialog's buttons always enabled.
    bool collection;
    const char* dialogClass;
    const char* jobNameText;
    const char* jobUserText;
    const char* jobNumberText;
    const char* maximumSelectedText;
    // Follows "Cannot add job NAME/USER/NUMBER" on the page.
    const char* maximumAddText;
    const char* emptyText;
    // Null: Remove with nothing selected says nothing.
    const char* removeNothingText;
};

namespace PexWizJobRuleSets
{
inline constexpr PexWizJobRules kDefinition{
    575,
    5320,
    5,
    false,
    "CPexDfnWizAddJobsDlg",
    "The job name is not valid.  Enter a valid job name or blank for all jobs.",
    "The job user is not valid.  Enter a valid job user name or blank for all jobs.",
    "The job number is not valid.  Enter a 6 digit job number or blank for all jobs.",
    "The maximum number of jobs have been selected.Remove one or more jobs on the job selection window(the "
    "previous window) and try again.",
    " to the list of jobs.  The maximum is 8 jobs.",
    "Add at least one job to the list before continuing.",
    "Please select a job to remove from the list and try again."};
inline constexpr PexWizJobRules kCollection{
    490,
    5320,
    3,
    true,
    "CPexWizCollectionAddJobsDlg",
    "The job name provided is not valid.  Enter a valid job name or blank for all jobs.",
    "The job user provided is not valid.  Enter a valid job user name or blank for all jobs.",
    "The job number provided is not valid.  Enter a 6 digit job number or blank for all jobs.",
    "The maximum number of jobs have been selected.  Remove one or more jobs on the job selection window (the "
    "previous window) and try again.",
    " to the list.  The maximum is 8.",
    "Add at least one job to the list.",
    nullptr};
} // namespace PexWizJobRuleSets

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

// Where the two trace wizards' task selection pages and add-tasks dialogs differ.
struct PexWizTaskRules
{
    unsigned int pageTemplate;
    unsigned int pageTitle;
    unsigned int dialogTemplate;
    // The collection wizard's forms: the name trimmed too, a listed "*NONE" not refused, a
    // lone "*NONE" row kept when the dialog opens, the record's tasks not shown, the
    // remove button always enabled, the system in the dialog's title.
    bool collection;
    const char* removeNothingText;
    const char* emptyText;
};

namespace PexWizTaskRuleSets
{
inline constexpr PexWizTaskRules kDefinition{594,  5328, 569, false, "Select a task to remove from the list and try again.",
                                             "Add a task to the list first"};
inline constexpr PexWizTaskRules kCollection{499, 5328, 486, true, "Nothing selected", "Add a value to the list first."};
} // namespace PexWizTaskRuleSets
