#pragma once
// The system tasks a collection covers: up to 8 task names, added one at a time through
// the add-tasks dialog the page owns. "*ALL" or "*NONE" turns the task choice back to all
// or no tasks and moves on at once.
#include "PexWizCollectionPage.h"
#include "PexWizTaskList.h"
#include "PexWizTaskTarget.h"

class CListCtrl;

class CPexWizCollectionTaskSelection : public CPexWizCollectionPage, public IPexWizTaskTarget
{
    DECLARE_DYNAMIC(CPexWizCollectionTaskSelection)
public:
    CPexWizCollectionTaskSelection();

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    void SaveToWizData() override;

    BOOL AddTask(CString name) override;
    BOOL IsAllTasksSelected() const override { return m_tasks.Has("*ALL"); }
    BOOL IsNoTasksSelected() const override { return m_tasks.Has("*NONE"); }
    BOOL IsTaskListFull() const override { return m_tasks.IsFull(); }

    CListCtrl* GetList() const;
    CPexWizAddTasksDlg* GetAddTasksDlg() const { return m_tasks.Dialog(); }
    void OnAddTasks();

protected:
    BOOL OnInitDialog() override;
    void OnRemoveTasks();
    void OnRemoveAllTasks();
    DECLARE_MESSAGE_MAP()

private:
    CPexWizTaskList m_tasks;
};
