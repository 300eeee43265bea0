#include "PexWizCollectionPgmSelection.h"

#include "CListCtrl.h"
#include "ControlMessages.h"
#include "PexWizCollectionAddPgmsDlg.h"
#include "PexWizCollectionData.h"
#include "TracePageMakers.h"
#include "VantrelWizSheet.h"

IMPLEMENT_DYNAMIC(CPexWizCollectionPgmSelection, CPexWizCollectionPage)

BEGIN_MESSAGE_MAP(CPexWizCollectionPgmSelection, CPexWizCollectionPage)
ON_BN_CLICKED(PexWizPgmIds::kAddPrograms, OnAddPrograms)
ON_BN_CLICKED(PexWizPgmIds::kRemove, OnRemovePrograms)
ON_BN_CLICKED(PexWizPgmIds::kRemoveAll, OnRemoveAllPrograms)
ON_NOTIFY(LVN_ITEMCHANGED, PexWizPgmIds::kProgramList, OnProgramItemChanged)
END_MESSAGE_MAP()

CPexWizCollectionPgmSelection::CPexWizCollectionPgmSelection()
    : m_programs(PexWizPgmRuleSets::kCollection,
                 [this] { return new CPexWizCollectionAddPgmsDlg(GetSystemName(), this, GetPropertySheet()); })
{
}

UINT CPexWizCollectionPgmSelection::GetTitleID() const
{
    return m_programs.Rules().pageTitle;
}

CListCtrl* CPexWizCollectionPgmSelection::GetList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(PexWizPgmIds::kProgramList));
}

BOOL CPexWizCollectionPgmSelection::OnInitDialog()
{
    const BOOL result = CPexWizCollectionPage::OnInitDialog();
    // The collection's rows live with the page: it starts empty.
    m_programs.Setup(GetList(), {});
    UpdateControls(FALSE);
    return result;
}

BOOL CPexWizCollectionPgmSelection::AddProgram(const CString& program, const CString& library, const CString& type,
                                               const CString& module, const CString& procedure,
                                               const CString& paneSize)
{
    if (!m_programs.Add(program, library, type, module, procedure, paneSize))
        return FALSE;
    UpdateControls(TRUE);
    return TRUE;
}

void CPexWizCollectionPgmSelection::OnAddPrograms()
{
    m_programs.OpenDialog();
}

void CPexWizCollectionPgmSelection::OnRemovePrograms()
{
    if (!m_programs.RemoveSelected())
        ShowError(m_programs.Rules().removeNothingText);
}

void CPexWizCollectionPgmSelection::OnRemoveAllPrograms()
{
    if (!m_programs.RemoveAll())
        ShowError(m_programs.Rules().removeNothingText);
}

void CPexWizCollectionPgmSelection::OnProgramItemChanged(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    m_programs.ShowSelected();
}

BOOL CPexWizCollectionPgmSelection::OnSetActive()
{
    const BOOL result = CPexWizCollectionPage::OnSetActive();
    if (m_programs.Count() == 0)
        OnAddPrograms();
    return result;
}

LRESULT CPexWizCollectionPgmSelection::OnWizardNext()
{
    UpdateControls(TRUE);
    if (m_programs.Count() == 0)
    {
        ShowError(PexWizPgmIds::kEmptyListText, PexWizPgmIds::kAddPrograms);
        OnAddPrograms();
        return -1;
    }
    return CPexWizCollectionPage::OnWizardNext();
}

void CPexWizCollectionPgmSelection::SaveToWizData()
{
    if (m_pColData)
        m_pColData->m_vecPrograms = m_programs.Rows();
}

const CRuntimeClass* CPexWizCollectionPgmSelection::GetNextPage()
{
    return PageNamed(TracePages::kColTraceOptions);
}
