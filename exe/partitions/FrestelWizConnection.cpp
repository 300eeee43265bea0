#include "FrestelWizConnection.h"

#include "CDataExchange.h"
#include "FrestelWizBasicOptions.h"
#include "FrestelWizData.h"
#include "FrestelWizIds.h"
#include "MessageMap.h"
#include "VantrelPreferences.h"

#include <vector>

IMPLEMENT_DYNAMIC(CFrestelWizConnection, CFrestelWizPage)

BEGIN_MESSAGE_MAP(CFrestelWizConnection, CFrestelWizPage)
ON_NOTIFY(LVN_ITEMCHANGED, FrestelWizIds::kPartitionList, OnListItemChanged)
END_MESSAGE_MAP()

BOOL CFrestelWizConnection::OnInitDialog()
{
    const BOOL result = CFrestelWizPage::OnInitDialog();
    UpdateControls(FALSE);
    FillList();
    m_strSystems = SelectedSystemsText();
    UpdateControls(FALSE);
    return result;
}

void CFrestelWizConnection::FillList()
{
    if (!m_list.GetSafeHwnd())
        return;
    m_list.Init(this);
    m_list.BeginFill();
    m_list.InsertColumn(0, "System", LVCFMT_LEFT, 120);
    m_list.InsertColumn(1, "Type", LVCFMT_LEFT, 80);
    m_list.InsertColumn(2, "Description", LVCFMT_LEFT, 200);
    std::vector<CString> systems;
    // The names as their keys spell them: the partition's files and sessions go by them.
    CVantrelPreferences::ListConnectionsOfType("Pellor", systems, false);
    for (const CString& system : systems)
    {
        const int row = m_list.InsertItem(m_list.GetItemCount(), system.GetString());
        m_list.SetItemText(row, 1, "Pellor");
        m_list.SetItemText(row, 2, CVantrelPreferences::GetConnectionString(system, "Description", TRUE).GetString());
    }
    m_list.EndFill(TRUE);
    CFrestelWizData* data = GetData();
    CString wanted = data ? data->m_strSystem : CString();
    wanted.Trim();
    wanted.MakeUpper();
    for (int row = 0; row < m_list.GetItemCount(); ++row)
    {
        CString name = m_list.GetItemText(row, 0);
        name.Trim();
        if (name.MakeUpper() == wanted && !wanted.IsEmpty())
        {
            m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            break;
        }
    }
}

void CFrestelWizConnection::DoDataExchange(CDataExchange* pDX)
{
    CFrestelWizPage::DoDataExchange(pDX);
    if (!GetDlgItem(FrestelWizIds::kSelectedSystems))
        return;
    if (!m_list.GetSafeHwnd())
        DDX_Control(pDX, FrestelWizIds::kPartitionList, m_list);
    DDX_Text(pDX, FrestelWizIds::kSelectedSystems, m_strSystems);
}

CString CFrestelWizConnection::SelectedSystemsText() const
{
    CString text;
    if (!m_list.GetSafeHwnd())
        return text;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
            text += (text.IsEmpty() ? CString() : CString(", ")) + m_list.GetItemText(row, 0);
    return text;
}

void CFrestelWizConnection::OnListItemChanged(NMHDR*, LRESULT* pResult)
{
    UpdateControls(TRUE);
    m_strSystems = SelectedSystemsText();
    UpdateControls(FALSE);
    if (pResult)
        *pResult = 0;
}

LRESULT CFrestelWizConnection::OnWizardNext()
{
    UpdateControls(TRUE);
    CFrestelWizData* data = GetData();
    if (!data)
        return -1;
    if (const CFrestelWizData::Refusal refusal = data->TakeSystems(m_strSystems); refusal.Refused())
    {
        ShowError(refusal.text, refusal.control);
        return -1;
    }
    return CFrestelWizPage::OnWizardNext();
}

const CRuntimeClass* CFrestelWizConnection::GetNextPage()
{
    return RUNTIME_CLASS(CFrestelWizBasicOptions);
}
