#pragma once
// The rows of a trace wizard's job selection page and the add-jobs dialog it owns, shared
// by both wizards' pages: the list's columns, the keys of the rows, adding up to 8 jobs,
// removing, and the rows read back as job entries.
#include "JobData.h"
#include "PexWizJobIds.h"
#include "PexWizKeyedRows.h"
#include "PexWizOwnedDialog.h"
#include "PexWizAddJobsDlg.h"

#include <functional>
#include <vector>

class CListCtrl;

class CPexWizJobList
{
public:
    using DialogMaker = std::function<CPexWizAddJobsDlg*()>;
    using Shower = std::function<void(const CString& text)>;

    CPexWizJobList(const PexWizJobRules& rules, DialogMaker makeDialog, Shower showError);

    // The list's columns and the loaded rows; their keys are entered too, so that a loaded
    // job is never added twice.
    void Setup(CListCtrl* list, const std::vector<CJobData>& loaded);
    // Empty name, user or number read as "*ALL" (and an empty subsystem as "*ALLSBS" where
    // the wizard keeps one). FALSE for a job listed already (silently) or a full list.
    BOOL Add(CString name, CString user, CString number, CString threadIDs, CString subsystem);
    BOOL IsAllJobsSelected() const;
    BOOL IsFull() const;
    BOOL IsEmpty() const;
    // FALSE when no row is selected.
    BOOL RemoveSelected();
    BOOL RemoveAll();
    std::vector<CJobData> Rows() const;
    CPexWizAddJobsDlg* OpenDialog() { return m_dialog.Open(); }
    CPexWizAddJobsDlg* Dialog() const { return m_dialog.Get(); }

    // Name, user and number blank-padded or cut to 10, 10 and 6.
    static CString Key(const CString& name, const CString& user, const CString& number);
    static bool IsAllJobsRow(const CString& name, const CString& user, const CString& number);

    const PexWizJobRules& Rules() const { return m_rules; }

private:
    void Append(const CJobData& job);

    const PexWizJobRules& m_rules;
    Shower m_showError;
    CListCtrl* m_pList = nullptr;
    CPexWizKeyedRows m_keys;
    CPexWizOwnedDialog<CPexWizAddJobsDlg> m_dialog;
};
