#pragma once
// What the collection wizards open of higher subsystems: the job scheduler's options and
// the submit-job options dialog, set by the subsystems that own them when they install.
// Unset, a wizard starts its collections at once and offers no submit options.
#include "CString.h"
#include "Hook.h"
#include "Win32Types.h"

#include <memory>

class CVantrelWizData;
class CWnd;

// The schedule of a collection start: its dialog, its readable texts and the schedule
// entries it adds on the host for a command.
class IJobScheduleOptions
{
public:
    virtual ~IJobScheduleOptions() = default;
    virtual void Initialize(const CString& system, const CString& kind) = 0;
    // Opens the scheduling dialog over the parent; the readable choice afterwards, with
    // scheduled set when a schedule was chosen.
    virtual CString GetScheduleText(CWnd* parent, BOOL& scheduled) = 0;
    virtual CString GetScheduleSummary() = 0;
    // Every day at the time (HHMMSS), without the dialog.
    virtual void SetDailyAt(const CString& time) = 0;
    // The schedule chosen: its date and time texts as the host takes them, its kind and day.
    virtual void GetSchedule(CString& date, CString& time, int& frequency, int& day) const = 0;
    // Takes a schedule as GetSchedule gave it, without the dialog.
    virtual void SetSchedule(const CString& date, const CString& time, int frequency, int day) = 0;
    // Adds the schedule entries of that name for the command; FALSE after its own message.
    virtual BOOL SubmitCommand(const CString& entryName, const CString& command, const CString& description,
                               const CString& jobOptions, BOOL resultReport, BOOL wrap) = 0;
};

using JobScheduleOptionsMaker = std::unique_ptr<IJobScheduleOptions>();
platform::Hook<JobScheduleOptionsMaker>& JobScheduleOptionsLink();

// The submit-job options dialog over the parent for the data's options: IDOK when changed.
using SubmitOptionsDialog = INT_PTR(CWnd* parent, CVantrelWizData& data);
platform::Hook<SubmitOptionsDialog>& SubmitOptionsDialogLink();
