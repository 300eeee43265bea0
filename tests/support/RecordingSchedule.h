#pragma once
// A job scheduler for the collection wizards' tests: it records what a wizard hands it, and
// its dialog chooses an hourly start.
#include "WizardLinks.h"

// A scheduler that records what the wizard hands it; its dialog chooses an hourly start.
struct RecordedSchedule
{
    CString system;
    CString kind;
    CString entry;
    CString command;
    CString options;
    int submits = 0;
};

class RecordingSchedule : public IJobScheduleOptions
{
public:
    explicit RecordingSchedule(RecordedSchedule& record) : m_record(record) {}
    void Initialize(const CString& system, const CString& kind) override
    {
        m_record.system = system;
        m_record.kind = kind;
    }
    CString GetScheduleText(CWnd*, BOOL& scheduled) override
    {
        scheduled = TRUE;
        return "Every 2 hours at 10";
    }
    CString GetScheduleSummary() override { return "Scheduled: every 2 hours"; }
    BOOL SubmitCommand(const CString& entryName, const CString& command, const CString&, const CString& jobOptions,
                       BOOL, BOOL) override
    {
        m_record.entry = entryName;
        m_record.command = command;
        m_record.options = jobOptions;
        ++m_record.submits;
        return TRUE;
    }

private:
    RecordedSchedule& m_record;
};
