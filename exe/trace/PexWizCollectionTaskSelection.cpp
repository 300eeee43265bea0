#include "PexWizCollectionTaskSelection.h"

#include "CListCtrl.h"
#include "PexWizCollectionAddTasksDlg.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionFinish.h"
#include "PexWizCollectionTraceOptions.h"
#include "VantrelWizSheet.h"

IMPLEMENT_DYNAMIC(CPexWizCollectionTaskSelection, CPexWizCollectionPage)

BEGIN_MESSAGE_MAP(CPexWizCollectionTaskSelection, CPexWizCollectionPage)
ON_BN_CLICKED(PexWizTaskIds::kAddTasks, OnAddTasks)
ON_BN_CLICKED(PexWizTaskIds::kRemove, OnRemoveTasks)
ON_BN_CLICKED(PexWizTaskIds::kRemoveAll, OnRemoveAllTasks)
END_MESSAGE_MAP()

CPexWizCollectionTaskSelection::CPexWizCollectionTaskSelection()
    : m_tasks(PexWizTaskRuleSets::kCollection,
              [this] { return new CPexWizCollectionAddTasksDlg(GetSystemName(), this, GetPropertySheet()); })
{
}

UINT CPexWizCollectionTaskSelection::GetTitleID() const
{
    return m_tasks.Rules().pageTitle;
}

CListCtrl* CPexWizCollectionTaskSelection::GetList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(PexWizTaskIds::kTaskList));
}

BOOL CPexWizCollectionTaskSelection::OnInitDialog()
{
    const BOOL result = CPexWizCollectionPage::OnInitDialog();
    // The collection's rows live with the page: it starts empty.
    m_tasks.Setup(GetList(), {});
    UpdateControls(FALSE);
    return result;
}

BOOL CPexWizCollectionTaskSelection::AddTask(CString name)
{
    if (!m_tasks.Add(name))
        return FALSE;
    name.TrimRight();
    if (name == "*ALL" || name == "*NONE")
    {
        if (m_pColData)
            m_pColData->m_iTaskSelection =
                name == "*ALL" ? CPexWizCollectionTraceOptions::kAll : CPexWizCollectionTraceOptions::kNone;
        m_tasks.HideDialog();
        OnWizardNext();
    }
    UpdateControls(TRUE);
    return TRUE;
}

void CPexWizCollectionTaskSelection::OnAddTasks()
{
    m_tasks.OpenDialog();
}

void CPexWizCollectionTaskSelection::OnRemoveTasks()
{
    if (!m_tasks.RemoveSelected())
        ShowError(m_tasks.Rules().removeNothingText);
}

void CPexWizCollectionTaskSelection::OnRemoveAllTasks()
{
    if (!m_tasks.RemoveAll())
        ShowError(m_tasks.Rules().removeNothingText);
}

BOOL CPexWizCollectionTaskSelection::OnSetActive()
{
    const BOOL result = CPexWizCollectionPage::OnSetActive();
    if (m_tasks.Count() == 0)
        OnAddTasks();
    return result;
}

LRESULT CPexWizCollectionTaskSelection::OnWizardNext()
{
    UpdateControls(TRUE);
    if (m_tasks.Count() == 0)
    {
        ShowError(m_tasks.Rules().emptyText, PexWizTaskIds::kAddTasks);
        OnAddTasks();
        return -1;
    }
    return CPexWizCollectionPage::OnWizardNext();
}

void CPexWizCollectionTaskSelection::SaveToWizData()
{
    if (m_pColData && GetList())
        m_pColData->m_vecTasks = m_tasks.Rows();
}

const CRuntimeClass* CPexWizCollectionTaskSelection::GetNextPage()
{
    return RUNTIME_CLASS(CPexWizCollectionFinish);
}
