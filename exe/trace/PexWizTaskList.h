#pragma once
// The rows of a trace wizard's task selection page and the add-tasks dialog it owns,
// shared by both wizards' pages: the one-column list, the keys of the rows, adding up to 8
// names ("*ALL" or "*NONE" replacing the rest), removing, and the rows read back.
#include "PexWizJobIds.h"
#include "PexWizKeyedRows.h"
#include "PexWizOwnedDialog.h"
#include "PexWizAddTasksDlg.h"
#include "TaskData.h"

#include <functional>
#include <vector>

class CListCtrl;

class CPexWizTaskList
{
public:
    using DialogMaker = std::function<CPexWizAddTasksDlg*()>;

    CPexWizTaskList(const PexWizTaskRules& rules, DialogMaker makeDialog);

    // The column and the loaded rows; their keys are entered too, so that a loaded task is
    // never added twice.
    void Setup(CListCtrl* list, const std::vector<CTaskData>& loaded);
    // FALSE for a task listed already or a full list. "*ALL" and "*NONE" stand alone.
    BOOL Add(CString name);
    BOOL Has(const char* name) const;
    BOOL IsFull() const;
    int Count() const;
    // FALSE when no row is selected.
    BOOL RemoveSelected();
    BOOL RemoveAll();
    std::vector<CTaskData> Rows() const;
    CPexWizAddTasksDlg* OpenDialog() { return m_dialog.Open(); }
    CPexWizAddTasksDlg* Dialog() const { return m_dialog.Get(); }
    void HideDialog();

    // The name padded or cut to 20.
    static CString Key(const CString& name);

    const PexWizTaskRules& Rules() const { return m_rules; }

private:
    void Append(const CString& name);

    const PexWizTaskRules& m_rules;
    CListCtrl* m_pList = nullptr;
    CPexWizKeyedRows m_keys;
    CPexWizOwnedDialog<CPexWizAddTasksDlg> m_dialog;
};
