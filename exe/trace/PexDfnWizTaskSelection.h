#pragma once
// The tasks a definition covers: up to 8 task names, added one at a time through the
// add-tasks dialog the page owns. "*ALL" or "*NONE" turns the task option back to all or
// no tasks and moves on at once.
#include "PexDfnWizPage.h"

#include "CListCtrl.h"
#include "PexWizKeyedRows.h"

class CListCtrl;
class CPexDfnWizAddTasksDlg;

class CPexDfnWizTaskSelection : public CPexDfnWizPage
{
    DECLARE_DYNAMIC(CPexDfnWizTaskSelection)
public:
    static constexpr const char* kEmptyText = "Add a task to the list first";
    static constexpr const char* kRemoveNothingText = "Select a task to remove from the list and try again.";

    ~CPexDfnWizTaskSelection() override;

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    void SaveToWizData() override;
    // Also enables the remove button while rows are selected.
    BOOL UpdateControls(BOOL bSave) override;

    // TRUE when a row was added; a task already listed is ignored.
    BOOL AddTask(CString name);
    BOOL IsAllTasksSelected() const;
    BOOL IsNoTasksSelected() const;
    BOOL IsTaskListFull() const;
    // The task key: the name padded or cut to 20.
    static CString TaskKey(const CString& name);

    CListCtrl* GetList() const;
    CPexDfnWizAddTasksDlg* GetAddTasksDlg() const { return m_pAddTasksDlg; }
    void OnAddTasks();

protected:
    BOOL OnInitDialog() override;
    void OnRemoveTasks();
    void OnRemoveAllTasks();
    void OnListItemChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    BOOL HasRow(const char* name) const;
    void AppendRow(const CString& name);

    CPexWizKeyedRows m_keys{[](const CListCtrl& list, int row) { return TaskKey(list.GetItemText(row, 0)); }};
    CPexDfnWizAddTasksDlg* m_pAddTasksDlg = nullptr;
};
