#pragma once
// The tasks a definition covers: up to 8 task names, added one at a time through the
// add-tasks dialog the page owns. "*ALL" or "*NONE" turns the task option back to all or
// no tasks and moves on at once.
#include "PexDfnWizPage.h"

#include "PexWizTaskList.h"
#include "PexWizTaskTarget.h"

class CListCtrl;
class CPexWizAddTasksDlg;

class CPexDfnWizTaskSelection : public CPexDfnWizPage, public IPexWizTaskTarget
{
    DECLARE_DYNAMIC(CPexDfnWizTaskSelection)
public:
    static constexpr const char* kEmptyText = PexWizTaskRuleSets::kDefinition.emptyText;
    static constexpr const char* kRemoveNothingText = PexWizTaskRuleSets::kDefinition.removeNothingText;

    CPexDfnWizTaskSelection();

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    void SaveToWizData() override;
    // Also enables the remove button while rows are selected.
    BOOL UpdateControls(BOOL bSave) override;

    BOOL AddTask(CString name) override;
    BOOL IsAllTasksSelected() const override { return m_tasks.Has("*ALL"); }
    BOOL IsNoTasksSelected() const override { return m_tasks.Has("*NONE"); }
    BOOL IsTaskListFull() const override { return m_tasks.IsFull(); }
    static CString TaskKey(const CString& name) { return CPexWizTaskList::Key(name); }

    CListCtrl* GetList() const;
    CPexWizAddTasksDlg* GetAddTasksDlg() const { return m_tasks.Dialog(); }
    void OnAddTasks();

protected:
    BOOL OnInitDialog() override;
    void OnRemoveTasks();
    void OnRemoveAllTasks();
    void OnListItemChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CPexWizTaskList m_tasks;
};
