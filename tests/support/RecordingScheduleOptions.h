#pragma once
// The job scheduler's options as a double for the collection wizards: its dialog chooses
// the schedule given, and it records what it was initialised with and handed to submit.
// Installed for a scope; wizard data made meanwhile gets one each.
#include "WizardLinks.h"

#include <memory>

struct RecordedSchedule
{
    CString scheduleText = "Every hour at 10 minutes past";
    // The summary the finish page shows; the schedule's text when empty.
    CString summaryText;
    CString system, kind;
    CString entry, command, description, jobOptions;
    // The time of a daily schedule set without the dialog.
    CString dailyAt;
    // What GetSchedule answers.
    CString date, time;
    int frequency = 0, day = 0;
    int submits = 0;
};

class RecordingScheduleOptions : public IJobScheduleOptions
{
public:
    explicit RecordingScheduleOptions(RecordedSchedule& record) : m_record(record) {}
    void Initialize(const CString& system, const CString& kind) override
    {
        m_record.system = system;
        m_record.kind = kind;
    }
    CString GetScheduleText(CWnd*, BOOL& scheduled) override
    {
        scheduled = TRUE;
        return m_record.scheduleText;
    }
    CString GetScheduleSummary() override
    {
        return m_record.summaryText.IsEmpty() ? m_record.scheduleText : m_record.summaryText;
    }
    void SetDailyAt(const CString& time) override { m_record.dailyAt = time; }
    void GetSchedule(CString& date, CString& time, int& frequency, int& day) const override
    {
        date = m_record.date;
        time = m_record.time;
        frequency = m_record.frequency;
        day = m_record.day;
    }
    void SetSchedule(const CString& date, const CString& time, int frequency, int day) override
    {
        m_record.date = date;
        m_record.time = time;
        m_record.frequency = frequency;
        m_record.day = day;
    }
    BOOL SubmitCommand(const CString& entryName, const CString& command, const CString& description,
                       const CString& jobOptions, BOOL, BOOL) override
    {
        m_record.entry = entryName;
        m_record.command = command;
        m_record.description = description;
        m_record.jobOptions = jobOptions;
        ++m_record.submits;
        return TRUE;
    }

    // Registers the double while the scope lives.
    class Installed
    {
    public:
        explicit Installed(RecordedSchedule& record)
        {
            JobScheduleOptionsLink().Set([&record]() -> std::unique_ptr<IJobScheduleOptions>
                                         { return std::make_unique<RecordingScheduleOptions>(record); });
        }
        ~Installed() { JobScheduleOptionsLink().Set(nullptr); }
        Installed(const Installed&) = delete;
        Installed& operator=(const Installed&) = delete;
    };

private:
    RecordedSchedule& m_record;
};
