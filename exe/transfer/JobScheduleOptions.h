#pragma once
// When and how a CL command starts on a host later or on a repeating schedule: the
// schedule the scheduling dialog chose, the host's date format and server job queue, and
// the submit-job options; SubmitCommand turns them into the host's job schedule entries.
#include "CString.h"
#include "WizardLinks.h"

#include <array>
#include <ctime>

class CWnd;

class CJobScheduleOptions : public IJobScheduleOptions
{
public:
    static constexpr const char* kScheduleError = "An error occurred while attempting to schedule the collection.";
    static constexpr const char* kPastText = "The scheduled date and time has already passed.";
    static constexpr const char* kTooLongText = "The command is longer than 6500 characters.";
    static constexpr int kLongCommand = 500;
    static constexpr int kStoredCommand = 6500;

    explicit CJobScheduleOptions(CWnd* owner = nullptr);

    // The wizards' view of the record.
    void Initialize(const CString& system, const CString& label) override { Initialize(system, label, TRUE, 0); }
    CString GetScheduleText(CWnd* parent, BOOL& scheduled) override
    {
        return GetScheduleText(&scheduled, parent, TRUE);
    }
    CString GetScheduleSummary() override { return GetConfirmationText(); }
    void SetDailyAt(const CString& time) override;
    void GetSchedule(CString& date, CString& time, int& frequency, int& day) const override
    {
        date = m_strScheduleDate;
        time = m_strScheduleTime;
        frequency = m_iFrequency;
        day = m_iDayOfWeek;
    }
    void SetSchedule(const CString& date, const CString& time, int frequency, int day) override
    {
        m_strScheduleDate = date;
        m_strScheduleTime = time;
        m_iFrequency = frequency;
        m_iDayOfWeek = day;
    }
    BOOL SubmitCommand(const CString& jobName, const CString& command, const CString& description,
                       const CString& extraParameters, BOOL showResult, BOOL wrapInSubmitJob) override;

    // The host facts and a default start time: now on the host plus the preferences'
    // lead, or plus the minutes.
    void Initialize(const CString& system, const CString& label, BOOL useDefaultLead, int minutes);
    // Opens the scheduling dialog over the record's values; the readable schedule after.
    CString GetScheduleText(BOOL* scheduled, CWnd* parent, BOOL interactive);
    void FormatSchedule(CString& date, CString& time, BOOL raw) const;
    CString GetConfirmationText() const;
    BOOL StoreLongCommand(const CString& entry, const CString& command);
    void RemoveScheduleEntry(const CString& jobName, const CString& entry);

    CWnd* m_pOwner = nullptr;
    CString m_strSystem;
    CString m_strDateFormat;
    CString m_strScheduleDate;
    CString m_strScheduleTime;
    CString m_strActionLabel = "collection start";
    std::time_t m_tmDate = 0;
    std::time_t m_tmTime = 0;
    int m_iFrequency = 0;
    int m_iDayOfWeek = 0;
    BOOL m_bFirstPrompt = TRUE;
    CString m_strSubsystemLib;
    CString m_strSubsystem;
    CString m_strJobQueueLib;
    CString m_strJobQueue;
    CString m_strJobD;
    CString m_strJobDLib;
    CString m_strUser;
    CString m_strJobName;
    CString m_strSysLibl;
    CString m_strCurLib;
    CString m_strInlLibl;
    CString m_strAlwMltThd;
    CString m_strSplfAcn;

private:
    // The command as the entries run it: partitions named, wrapped in SBMJOB when asked.
    CString PrepareCommand(const CString& jobName, const CString& command, BOOL wrapInSubmitJob) const;
    // A once schedule whose moment is before the host's current second.
    bool OnceHasPassed() const;
};
