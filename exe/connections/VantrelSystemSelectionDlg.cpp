#include "VantrelSystemSelectionDlg.h"

#include "AppWndLink.h"
#include "ConnectionDlgIds.h"
#include "ReportWindowClasses.h"
#include "NumberReleaseText.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "fklco.h"
#include "fklsv.h"

#include "CDataExchange.h"
#include "Registry.h"

IMPLEMENT_DYNAMIC(CVantrelSystemSelectionDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelSystemSelectionDlg, CVantrelDlg)
ON_NOTIFY(NM_CLICK, IDC_CONN_LIST, OnListChanged)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_CONN_LIST, OnListChanged)
ON_NOTIFY(NM_DBLCLK, IDC_CONN_LIST, OnListDoubleClick)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kSystemSelectionCaption = "KVD Vantrel for Halvos";
}

CVantrelSystemSelectionDlg::CVantrelSystemSelectionDlg(CWnd* owner, const CString& systems, const CString& prompt,
                                                       const CString& title, BOOL multiSelect, const CString& type)
    : CVantrelDlg(IDD_SYSTEM_SELECTION, CString(), owner, FALSE), m_strSystems(systems), m_strPrompt(prompt),
      m_strTitle(title), m_bMultiSelect(multiSelect), m_strType(type)
{
}

void CVantrelSystemSelectionDlg::InstallAsSystemPrompt()
{
    SetSystemSelectionPrompt(
        [](CWnd* parent, CString& system, const CString& prompt, const CString& title, int option, const CString& kind)
        {
            CVantrelSystemSelectionDlg dialog(parent, system, prompt, title, option != 0, kind);
            if (dialog.DoModal() != IDOK)
                return FALSE;
            system = dialog.m_strSystems;
            return TRUE;
        });
}

BOOL CVantrelSystemSelectionDlg::OnInitDialog()
{
    SetSmallIcon(IDI_SYSTEM_SELECTION);
    CVantrelDlg::OnInitDialog();
    SetTitleWithSystem(m_strTitle);
    return TRUE;
}

void CVantrelSystemSelectionDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_SYSSEL_PROMPT), m_strPrompt);
    DDX_Control(dx, static_cast<int>(IDC_CONN_LIST), m_listCtrl);
    DDX_Text(dx, static_cast<int>(IDC_CONN_SYSTEM), m_strSystems);
}

BOOL CVantrelSystemSelectionDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    m_listCtrl.Init(this);
    if (m_strType.IsEmpty() || m_strType == "Halvos")
        FillHostSystems();
    else
        FillConnectionsOfType();
    if (m_bMultiSelect)
        m_listCtrl.ModifyStyle(LVS_SINGLESEL, 0);
    else
        m_listCtrl.ModifyStyle(0, LVS_SINGLESEL);
    CString wanted = m_strSystems;
    wanted.MakeUpper();
    for (int row = 0; row < m_listCtrl.GetItemCount(); ++row)
    {
        CString name = GetListCellText(&m_listCtrl, row, 0);
        name.MakeUpper();
        if (name == wanted)
        {
            m_listCtrl.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            break;
        }
    }
    m_listCtrl.EndFill(TRUE);
    if (m_listCtrl.GetItemCount() == 0)
    {
        OnCancel();
        return FALSE;
    }
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelSystemSelectionDlg::FillHostSystems()
{
    m_listCtrl.AddColumn("System name", LVCFMT_LEFT);
    m_listCtrl.AddColumn("OS VRM", LVCFMT_LEFT);
    FKLHANDLE messages = 0;
    fklSV_CreateErrHandle(&messages);
    char environment[100] = {};
    ULONG length = sizeof environment;
    CString environmentName;
    if (fklCO_GetActiveEnvironment(environment, &length) == FKL_NO_ACTIVE_ENVIRONMENT)
        environmentName = kFerrolinkDefaultEnvironment;
    else
        environmentName = environment;
    FKLHANDLE list = 0;
    ULONG size = 0;
    fklCO_CreateSysListHandleEnv(&list, messages, environmentName.GetString());
    fklCO_GetSysListSize(list, &size);
    for (ULONG i = 0; i < size; ++i)
    {
        char name[100] = {};
        ULONG nameLength = sizeof name;
        if (fklCO_GetNextSysName(list, name, &nameLength) != FKL_OK)
            break;
        const CString system(name);
        const DWORD level = CVantrelPreferences::GetDWORD("Version Release Level", 0, HKEY_CURRENT_USER,
                                                          CVantrelPreferences::GetConnectionKeyPath(system, FALSE));
        const int row = m_listCtrl.InsertItem(m_listCtrl.GetItemCount(), CapitalizeFirst(system).GetString());
        if (row >= 0)
            m_listCtrl.SetItemText(row, 1, ReleaseLevelText(level).GetString());
    }
    fklCO_DeleteSysListHandle(list);
    fklSV_DeleteErrHandle(messages);
}

void CVantrelSystemSelectionDlg::FillConnectionsOfType()
{
    m_listCtrl.AddColumn("System", LVCFMT_LEFT);
    m_listCtrl.AddColumn("Type", LVCFMT_LEFT);
    m_listCtrl.AddColumn("Description", LVCFMT_LEFT);
    if (!m_strSystems.IsEmpty())
        m_listCtrl.InsertItem(0, CapitalizeFirst(m_strSystems).GetString());
    CString connections = CVantrelPreferences::GetConnectionKeyPath("", TRUE);
    connections = connections.Left(connections.GetLength() - 1);
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, connections.GetString(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    for (DWORD index = 0;; ++index)
    {
        char name[256] = {};
        DWORD nameLength = sizeof name;
        if (RegEnumKeyExA(key, index, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        const CString subKey(name);
        const CString path = CVantrelPreferences::GetConnectionKeyPath(subKey, TRUE);
        const CString type = CVantrelPreferences::GetString("Type", "", HKEY_CURRENT_USER, path);
        if (type != m_strType && m_strType != "FTP")
            continue;
        const CString description = CVantrelPreferences::GetString("Description", "", HKEY_CURRENT_USER, path);
        const int row = m_listCtrl.InsertItem(m_listCtrl.GetItemCount(), CapitalizeFirst(subKey).GetString());
        if (row < 0)
            continue;
        m_listCtrl.SetItemText(row, 1, type.GetString());
        m_listCtrl.SetItemText(row, 2, description.GetString());
    }
    RegCloseKey(key);
}

void CVantrelSystemSelectionDlg::UpdateSystemsField()
{
    CString systems;
    for (int row = 0; row < m_listCtrl.GetItemCount(); ++row)
        if (m_listCtrl.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
            systems += GetListCellText(&m_listCtrl, row, 0) + ", ";
    if (systems.GetLength() >= 2)
        systems = systems.Left(systems.GetLength() - 2);
    m_strSystems = systems;
    SetDlgItemText(static_cast<int>(IDC_CONN_SYSTEM), m_strSystems.GetString());
}

void CVantrelSystemSelectionDlg::OnListChanged(NMHDR*, LRESULT* result)
{
    UpdateSystemsField();
    if (result)
        *result = 0;
}

void CVantrelSystemSelectionDlg::OnListDoubleClick(NMHDR*, LRESULT* result)
{
    UpdateSystemsField();
    if (result)
        *result = 0;
    OnOK();
}

void CVantrelSystemSelectionDlg::OnOK()
{
    ResetMessageBar();
    UpdateData(TRUE);
    m_strSystems.TrimRight();
    if (m_strSystems.IsEmpty())
    {
        ShowMessageBox(GetSafeHwnd(), "A system name has not been selected.", MB_OK, kSystemSelectionCaption, 0,
                       static_cast<int>(IDC_CONN_SYSTEM), FALSE);
        return;
    }
    for (const CString& name : SplitDelimitedString(m_strSystems, ','))
    {
        if (name.Left(6) == "LOCAL_" || name.Left(6) == "NOTES_")
            continue;
        CVantrelAppWndLink* app = GetAppWnd();
        CString user;
        CString password;
        if (!app || !app->CheckConnectionForWindow(this, name, user, password, FALSE, FALSE, -1))
        {
            ShowMessageBox(GetSafeHwnd(), "No connection", MB_OK, kSystemSelectionCaption, 0, 0, FALSE);
            return;
        }
    }
    // The closing data exchange reads the field again.
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
}

void CVantrelSystemSelectionDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 14;
    m_grid.m_dColumns = 6;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const double rows = m_grid.m_dRows;
    PlaceInRows(IDC_SYSSEL_PROMPT, 0, 1, r, r + 2, bFirstPass);
    PlaceInRows(IDC_CONN_TOP_LABEL, 0, 1, r + 2, r + 3, bFirstPass);
    // The list takes what the fixed rows below it leave.
    PlaceControl(static_cast<int>(IDC_CONN_LIST), 0, (r + 3) / rows, 1, (rows - 3) / rows, bFirstPass, r + 3, nullptr,
                 1);
    PlaceInRows(IDC_CONN_SYSTEM_LABEL, 0, 1, rows - 3, rows - 2, bFirstPass);
    PlaceInRows(IDC_CONN_SYSTEM, 0, 1, rows - 2, rows - 1, bFirstPass);
    PlaceInRows(IDOK, Break(4), Break(5), rows - 1, rows, bFirstPass);
    PlaceInRows(IDCANCEL, Break(5), 1, rows - 1, rows, bFirstPass);
}
