#pragma once
// The schedule of a report task and the three operations on the PC's task scheduler that
// the report generator needs: create (or replace) a task that starts the workbench with a
// "reportgen[" argument, delete one, and list the program's tasks. Every task lies in the
// scheduler's folder "Vantrel"; failures come back as text.
#include "CString.h"

#include <ctime>
#include <vector>

class CWnd;

// One listed task.
struct CReportTaskInfo
{
    CString m_strName;
    CString m_strPath;
    CString m_strSpare1;
    CString m_strSpare2;
    CString m_strProgram;
    CString m_strArguments;
    CString m_strNextRun;
    CString m_strLastRun;
    bool m_bEnabled = false;
};

class CVantrelWindowsScheduler
{
public:
    static constexpr const char* kFolder = "Vantrel";
    static constexpr const char* kImmediate = "Immediate";

    // Starts five minutes from now, once, not chosen yet.
    CVantrelWindowsScheduler();

    // The scheduling options over the schedule; the schedule's description after, or
    // "Immediate" with the flag 0 when cancelled. The first call switches scheduling on.
    CString ChooseSchedule(CWnd* owner, int& scheduled);
    // The description of the chosen schedule, by frequency.
    CString Description(int scheduled) const;
    // The date text as MM/DD/YY and the time text as HH:MM.
    void FormatDateTime();

    BOOL CreateTask(const CString& name, const CString& program, const CString& arguments, int frequency,
                    const CString& startBoundary, CString& error, int day);
    BOOL DeleteTask(const CString& name, CString& error);
    BOOL GetTasks(const CString& folder, const CString& prefix, std::vector<CReportTaskInfo>& tasks, CString& error);
    // "<frequency> - <step>: <code>" added to the error text.
    void AppendError(CString& error, const CString& step, long code) const;
    // A run time for the list: "Never" for an automation date in 1899 (or none).
    static CString RunText(double automationDate);

    std::time_t m_tmStartDate;
    std::time_t m_tmStartTime;
    int m_iFrequency = 0;
    int m_iDay = 0;
    bool m_bFirstUse = true;
    CString m_strDateFormat = "MDY";
    CString m_strDateText;
    CString m_strTimeText;
    CString m_strSpare;
    CString m_strFormattedDate;
    CString m_strFormattedTime;
};
