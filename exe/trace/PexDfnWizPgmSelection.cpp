#include "PexDfnWizPgmSelection.h"

#include "CListCtrl.h"
#include "ControlMessages.h"
#include "PexDfnWizAddPgmsDlg.h"
#include "PexDfnWizJobTaskOptions.h"
#include "VantrelWizSheet.h"

IMPLEMENT_DYNAMIC(CPexDfnWizPgmSelection, CPexDfnWizPage)

BEGIN_MESSAGE_MAP(CPexDfnWizPgmSelection, CPexDfnWizPage)
ON_BN_CLICKED(PexWizPgmIds::kAddPrograms, OnAddPrograms)
ON_BN_CLICKED(PexWizPgmIds::kRemove, OnRemovePrograms)
ON_BN_CLICKED(PexWizPgmIds::kRemoveAll, OnRemoveAllPrograms)
ON_NOTIFY(LVN_ITEMCHANGED, PexWizPgmIds::kProgramList, OnProgramItemChanged)
END_MESSAGE_MAP()

CPexDfnWizPgmSelection::CPexDfnWizPgmSelection()
    : m_programs(PexWizPgmRuleSets::kDefinition,
                 [this] { return new CPexDfnWizAddPgmsDlg(GetSystemName(), this, GetPropertySheet()); })
{
}

UINT CPexDfnWizPgmSelection::GetTitleID() const
{
    return m_programs.Rules().pageTitle;
}

CListCtrl* CPexDfnWizPgmSelection::GetList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(PexWizPgmIds::kProgramList));
}

BOOL CPexDfnWizPgmSelection::OnInitDialog()
{
    const BOOL result = CPexDfnWizPage::OnInitDialog();
    if (!m_pDfnData)
        return FALSE;
    m_programs.Setup(GetList(), m_pDfnData->m_arrPrograms);
    UpdateControls(FALSE);
    return result;
}

BOOL CPexDfnWizPgmSelection::AddProgram(const CString& program, const CString& library, const CString& type,
                                        const CString& module, const CString& procedure, const CString& paneSize)
{
    if (!m_programs.Add(program, library, type, module, procedure, paneSize))
        return FALSE;
    UpdateControls(TRUE);
    return TRUE;
}

void CPexDfnWizPgmSelection::OnAddPrograms()
{
    if (!m_pDfnData || !m_programs.OpenDialog())
        return;
    m_programs.ShowSelected();
}

void CPexDfnWizPgmSelection::OnRemovePrograms()
{
    if (!m_programs.RemoveSelected())
        ShowError(m_programs.Rules().removeNothingText);
}

void CPexDfnWizPgmSelection::OnRemoveAllPrograms()
{
    if (!m_programs.RemoveAll())
        ShowError(m_programs.Rules().removeNothingText);
}

void CPexDfnWizPgmSelection::OnProgramItemChanged(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    m_programs.ShowSelected();
}

BOOL CPexDfnWizPgmSelection::OnSetActive()
{
    const BOOL result = CPexDfnWizPage::OnSetActive();
    if (m_programs.Count() == 0)
        OnAddPrograms();
    return result;
}

LRESULT CPexDfnWizPgmSelection::OnWizardNext()
{
    UpdateControls(TRUE);
    if (m_programs.Count() == 0)
    {
        ShowError(PexWizPgmIds::kEmptyListText, PexWizPgmIds::kAddPrograms);
        OnAddPrograms();
        return -1;
    }
    return CPexDfnWizPage::OnWizardNext();
}

void CPexDfnWizPgmSelection::SaveToWizData()
{
    if (m_pDfnData)
        m_pDfnData->m_arrPrograms = m_programs.Rows();
}

const CRuntimeClass* CPexDfnWizPgmSelection::GetNextPage()
{
    return RUNTIME_CLASS(CPexDfnWizJobTaskOptions);
}
