#pragma once
// Doubles of what the job-wait definition reaches through its links: a report opener that
// keeps the reports instead of showing them, and a split dialog that answers with the test's
// choice. Each registers itself while it lives.
#include "CHeaderCtrl.h"
#include "CListCtrl.h"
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

// The host's job list behind the job-wait wizard's add-jobs dialog: every fill shows the
// test's rows (name, user, number) and is counted.
class ScriptedJobPicker : public IActiveJobPicker
{
public:
    explicit ScriptedJobPicker(std::vector<std::vector<CString>> rows, int& fills) : m_rows(std::move(rows)), m_fills(fills)
    {
    }
    void SetListCtrl(CListCtrl* list) override { m_pList = list; }
    BOOL FillList(BOOL, BOOL, const CString&, const CString&, const CString&, const CString&, const CString&) override
    {
        ++m_fills;
        if (!m_pList)
            return FALSE;
        m_pList->DeleteAllItems();
        if (m_pList->GetHeaderCtrl() && m_pList->GetHeaderCtrl()->GetItemCount() == 0)
            for (const char* column : {"Job", "User", "Number"})
                m_pList->InsertColumn(m_pList->GetHeaderCtrl()->GetItemCount(), column, LVCFMT_LEFT, 80);
        for (size_t row = 0; row < m_rows.size(); ++row)
        {
            const int item = m_pList->InsertItem(static_cast<int>(row), m_rows[row][0].GetString());
            for (int column = 1; column < static_cast<int>(m_rows[row].size()); ++column)
                m_pList->SetItemText(item, column, m_rows[row][static_cast<size_t>(column)].GetString());
        }
        return TRUE;
    }
    CString GetError() const override { return CString(); }
    void Release() override { m_pList = nullptr; }

private:
    std::vector<std::vector<CString>> m_rows;
    int& m_fills;
    CListCtrl* m_pList = nullptr;
};
