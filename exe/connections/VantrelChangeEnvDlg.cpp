#include "VantrelChangeEnvDlg.h"

#include "AppLog.h"
#include "ConnectionDlgIds.h"
#include "VantrelInputDlg.h"
#include "VantrelPreferences.h"
#include "RegistryKeyTree.h"
#include "VantrelReg.h"
#include "WindowRouting.h"
#include "fklco.h"

#include "CDataExchange.h"
#include "CoreMessages.h"

#include <vector>

IMPLEMENT_DYNAMIC(CVantrelChangeEnvDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelChangeEnvDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_ENV_NEW, OnCreate)
ON_BN_CLICKED(IDC_ENV_DELETE, OnDelete)
ON_NOTIFY(NM_DBLCLK, IDC_CONN_LIST, OnListDoubleClick)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kChangeEnvCaption = "KVD Vantrel for Halvos";
constexpr int kMaxEnvironmentName = 250;

CString ChangeEnvActiveName()
{
    char buffer[kMaxEnvironmentName + 1] = {};
    ULONG length = sizeof buffer;
    return fklCO_GetActiveEnvironment(buffer, &length) == FKL_OK ? CString(buffer) : CString();
}

std::vector<CString> ChangeEnvNames()
{
    std::vector<CString> names;
    ULONG count = 0;
    fklCO_GetNumberOfEnvironments(&count);
    for (ULONG index = 0; index < count; ++index)
    {
        char buffer[kMaxEnvironmentName + 1] = {};
        ULONG length = sizeof buffer;
        names.emplace_back(fklCO_GetEnvironmentName(buffer, &length, index) == FKL_OK ? CString(buffer) : CString());
    }
    return names;
}
} // namespace

CVantrelChangeEnvDlg::CVantrelChangeEnvDlg(CWnd* parent) : CVantrelDlg(IDD_CHANGE_ENVIRONMENT, CString(), parent, FALSE)
{
}

BOOL CVantrelChangeEnvDlg::IsValidEnvironmentName(const CString& name)
{
    return !name.IsEmpty() && name.GetLength() <= kMaxEnvironmentName && name.Find('\\') < 0;
}

BOOL CVantrelChangeEnvDlg::OnInitDialog()
{
    SetSmallIcon(IDI_SYSTEM_SELECTION);
    CVantrelDlg::OnInitDialog();
    m_listCtrl.Init(this);
    m_listCtrl.AddColumn("Environment", LVCFMT_LEFT);
    FillEnvironmentList();
    BOOL canModify = FALSE;
    fklCO_CanModifyEnvironmentList(&canModify);
    if (canModify)
        for (UINT id : {IDC_ENV_NEW, IDC_ENV_DELETE})
            if (CWnd* button = GetDlgItem(static_cast<int>(id)))
                button->ShowWindow(SW_SHOW);
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelChangeEnvDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_CONN_LIST), m_listCtrl);
}

void CVantrelChangeEnvDlg::FillEnvironmentList()
{
    const CString active = ChangeEnvActiveName();
    const std::vector<CString> names = ChangeEnvNames();
    CWaitCursorOnUIThread wait(this);
    SuspendRedraw(this);
    m_listCtrl.DeleteAllItems();
    int current = 0;
    for (size_t index = 0; index < names.size(); ++index)
    {
        m_listCtrl.InsertItem(static_cast<int>(index), names[index].GetString());
        if (names[index] == active)
            current = static_cast<int>(index);
    }
    if (m_listCtrl.GetItemCount() > 0)
        m_listCtrl.SetItemState(current, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_listCtrl.EndFill(TRUE);
    ResumeRedraw(this);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CVantrelChangeEnvDlg::OnCreate()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelChangeEnvDlg::OnCreate");
    CVantrelInputDlg input("Add new environment",
                           "This option will create a new environment on your PC to store Halvos connections.",
                           "Environment name:", "My New Environment", this, 0, TRUE, FALSE, 0);
    if (input.DoModal() != IDOK)
        return;
    const CString name = input.m_strValue;
    if (!IsValidEnvironmentName(name))
    {
        ShowMessageBox(GetSafeHwnd(), "The environment name '" + name + "' is invalid.", MB_OK, kChangeEnvCaption, 0, 0,
                       FALSE);
        return;
    }
    for (const CString& existing : ChangeEnvNames())
        if (existing.CompareNoCase(name) == 0)
        {
            FillEnvironmentList();
            return;
        }
    LONG status = 0;
    CVantrelReg::WriteString(HKEY_CURRENT_USER, FerrolinkEnvironmentKey(name.GetString()).c_str(), "(Default)", "",
                             status);
    FillEnvironmentList();
}

void CVantrelChangeEnvDlg::OnDelete()
{
    if (ShowMessageBox(GetSafeHwnd(), "Are you sure you wish to remove the selected environment(s)?", MB_YESNO,
                       kChangeEnvCaption, 0, 0, TRUE) != ID_MESSAGE_BAR_YES)
        return;
    for (int row = m_listCtrl.GetItemCount() - 1; row >= 0; --row)
    {
        if (!(m_listCtrl.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED))
            continue;
        const CString name = m_listCtrl.GetItemText(row, 0);
        if (!name.IsEmpty())
            DeleteRegistryKeyTree(HKEY_CURRENT_USER, FerrolinkEnvironmentKey(name.GetString()).c_str());
        m_listCtrl.DeleteItem(row);
    }
    FillEnvironmentList();
}

void CVantrelChangeEnvDlg::OnListDoubleClick(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    OnOK();
}

void CVantrelChangeEnvDlg::OnOK()
{
    UpdateData(TRUE);
    const int row = m_listCtrl.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
    {
        ShowMessageBox(GetSafeHwnd(), "Nothing selected", MB_OK, kChangeEnvCaption, 0, 0, FALSE);
        return;
    }
    m_strSelected = m_listCtrl.GetItemText(row, 0);
    if (!m_strSelected.IsEmpty())
        CVantrelPreferences::SetString(kFerrolinkCurrentEnvironmentValue, m_strSelected, TRUE, HKEY_CURRENT_USER,
                                       kFerrolinkCurrentVersionKey);
    CVantrelDlg::OnOK();
}

void CVantrelChangeEnvDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 12;
    m_grid.m_dColumns = 6;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const double rows = m_grid.m_dRows;
    PlaceInRows(IDC_CONN_TOP_LABEL, 0, 1, r, r + 1, bFirstPass);
    PlaceInRows(IDOK, Break(4), Break(5), r + 1, r + 2, bFirstPass);
    PlaceInRows(IDCANCEL, Break(5), 1, r + 1, r + 2, bFirstPass);
    PlaceInRows(IDC_CONN_SECOND_LABEL, 0, Break(3), r + 2, r + 3, bFirstPass);
    PlaceInRows(IDC_ENV_NEW, Break(3), Break(4) + (Break(5) - Break(4)) / 2, r + 2, r + 3, bFirstPass);
    PlaceInRows(IDC_ENV_DELETE, Break(4) + (Break(5) - Break(4)) / 2, 1, r + 2, r + 3, bFirstPass);
    PlaceControl(static_cast<int>(IDC_CONN_LIST), 0, (r + 3) / rows, 1, 1, bFirstPass, r + 3, nullptr, 1);
}
