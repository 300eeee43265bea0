#pragma once
// Doubles of what the job-wait definition reaches through its links: a report opener that
// keeps the reports instead of showing them, and a split dialog that answers with the test's
// choice. Each registers itself while it lives.
#include "JobWaitLinks.h"
#include "VorskDataDefinition.h"

#include <memory>
#include <vector>

class RecordingReportOpener
{
public:
    RecordingReportOpener()
    {
        SetJobWaitReportOpener(
            [this](CVorskDataDefinition* definition)
            {
                if (!m_bViewer)
                    return FALSE;
                m_opened.emplace_back(definition);
                return TRUE;
            });
    }
    ~RecordingReportOpener() { SetJobWaitReportOpener(nullptr); }
    RecordingReportOpener(const RecordingReportOpener&) = delete;
    RecordingReportOpener& operator=(const RecordingReportOpener&) = delete;

    // The reports opened, in order; each is the opener's.
    std::vector<std::unique_ptr<CVorskDataDefinition>> m_opened;
    // FALSE: no viewer takes a report.
    bool m_bViewer = true;
};

class SplitDialogDouble
{
public:
    SplitDialogDouble()
    {
        SetSplitCollectionDialog(
            [this](const CSplitCollectionRequest& request, CSplitCollectionChoice& choice)
            {
                m_requests.push_back(request);
                choice = m_choice;
                return m_ok;
            });
    }
    ~SplitDialogDouble() { SetSplitCollectionDialog(nullptr); }
    SplitDialogDouble(const SplitDialogDouble&) = delete;
    SplitDialogDouble& operator=(const SplitDialogDouble&) = delete;

    // What the analyst chooses, and whether OK ends the dialog.
    CSplitCollectionChoice m_choice;
    BOOL m_ok = TRUE;
    std::vector<CSplitCollectionRequest> m_requests;
};
