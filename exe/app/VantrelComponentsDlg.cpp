#include "VantrelComponentsDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CButton.h"
#include "CListCtrl.h"
#include "ComponentTypes.h"
#include "ComponentsDlgIds.h"
#include "CoreMessages.h"
#include "DocumentOpener.h"
#include "FolderMakers.h"
#include "HostApi.h"
#include "HostNames.h"
#include "NotAvailable.h"
#include "NumberText.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VantrelAppWnd.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "Workstation.h"

#include <QtCore/QFile>

#include <cstdlib>

BEGIN_MESSAGE_MAP(CVantrelComponentsDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_COMPONENTS_LAUNCH, OnLaunch)
ON_COMMAND(ID_COMPONENTS_LAUNCH_COMMAND, OnLaunch)
ON_BN_CLICKED(IDC_COMPONENTS_CHANGE_USER, OnChangeUser)
ON_NOTIFY(NM_DBLCLK, IDC_COMPONENTS_LIST, OnListDoubleClick)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kCaption = "KVD Vantrel for Halvos";
constexpr const char* kComponentNotInstalled = "Vantrel server builds are not installed";
constexpr const char* kN100KMissing = "ERROR: QZKMGUI/N100K not found.  Reinstall client/server builds";
constexpr int kStatusColumn = 2;
constexpr int kTirvaneType = 10;
constexpr int kSSHExplorerType = 12;

bool IsUsableStatus(const CString& status)
{
    return status == "Available" || status.Left(9) == "Suggested" || status.Left(7) == "WARNING";
}

// The entries of a ";"-separated setting, lower-cased.
std::vector<CString> SettingEntries(const char* name, const char* defaultValue)
{
    std::vector<CString> entries;
    const QStringList parts = CVantrelPreferences::GetString(name, defaultValue).Q().split(QLatin1Char(';'));
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            entries.emplace_back(part.trimmed().toLower());
    return entries;
}

CVantrelAppWnd* MainWindow()
{
    return dynamic_cast<CVantrelAppWnd*>(GetAppWnd());
}
} // namespace

CVantrelComponentsDlg::CVantrelComponentsDlg(const CString& system, const CString& user, CWnd* parent)
    : CVantrelDlg(IDD_COMPONENTS, system, parent, FALSE), m_strSystemName(system), m_strUser(user)
{
    m_strPartitionType = CSystemCache::GetConsolePartitionType(system);
    if (!m_strPartitionType.IsEmpty())
    {
        // Nothing is connected yet: the launch checks the console.
        m_strConnectionText = m_strPartitionType + " partition " + system + " with user " + user;
        return;
    }
    m_strConnectionText = "Connected to system " + system + " with user " + user;
    m_iServerVRM = std::atoi(GetServerVRMBySystem(system).GetString());
    m_iCloseOption = CVantrelPreferences::GetInt("ComponentsDlgCloseOption", 1);
}

CListCtrl* CVantrelComponentsDlg::GetList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(IDC_COMPONENTS_LIST));
}

BOOL CVantrelComponentsDlg::OnInitDialog()
{
    SetSmallIcon(IDI_COMPONENTS);
    CVantrelDlg::OnInitDialog();
    CBusyGuard<CVantrelDlg> busy(this, FALSE);
    AddToolTip(IDC_COMPONENTS_CHANGE_USER, "This prompts you to signon with a different user id/password.", 0);
    AddToolTip(IDC_COMPONENTS_LABEL, "This is the list of Vantrel components.  Double-click to launch one.", 0);
    AddToolTip(IDC_COMPONENTS_LIST, "This is the list of Vantrel components.  Double-click to launch one.", 0);
    AddToolTip(IDC_COMPONENTS_CLOSE_OPTION, "Uncheck this option if you want to launch multiple components at once.",
               0);
    AddToolTip(IDC_COMPONENTS_LAUNCH,
               "This will open the selected component(s).  Or you can double-click it from the list instead.", 0);
    SetDlgItemText(IDC_COMPONENTS_LABEL, ("Component list for system " + m_strSystemName + ":").GetString());
    if (CListCtrl* list = GetList())
    {
        list->InsertColumn(0, "Component", LVCFMT_LEFT, 200);
        list->InsertColumn(1, "Build Date", LVCFMT_LEFT, 80);
        list->InsertColumn(2, "Status", LVCFMT_LEFT, 300);
    }
    const BOOL filled = RefreshComponentList();
    SetDlgItemText(IDC_COMPONENTS_CONNECTION, m_strConnectionText.GetString());
    if (auto* check = dynamic_cast<CButton*>(GetDlgItem(IDC_COMPONENTS_CLOSE_OPTION)))
        check->SetCheck(m_iCloseOption ? 1 : 0);
    // A partition's user is its console's: there is no host sign-on to change.
    if (CWnd* change = GetDlgItem(IDC_COMPONENTS_CHANGE_USER); change && !m_strPartitionType.IsEmpty())
        change->EnableWindow(FALSE);
    ClearLoadingMessage();
    CListCtrl* list = GetList();
    if (list && list->GetItemCount() == 0 && (filled || m_nErrorKind != 0 || m_strLastError.IsEmpty()))
        SetError(CString(kComponentNotInstalled) + " on " + m_strSystemName, 0, 0, 0, FALSE, FALSE);
    return TRUE;
}

void CVantrelComponentsDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 14;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInRows(IDC_COMPONENTS_CONNECTION, 0, Break(6), r, r + 1, bFirstPass);
    PlaceInRows(IDC_COMPONENTS_CHANGE_USER, Break(6), Break(8), r, r + 1, bFirstPass);
    PlaceInRows(IDC_COMPONENTS_LABEL, 0, Break(8), r + 1, r + 2, bFirstPass);
    PlaceInRows(IDC_COMPONENTS_LIST, 0, Break(8), r + 2, r + 12, bFirstPass);
    PlaceInRows(IDC_COMPONENTS_CLOSE_OPTION, 0, Break(6), r + 12, r + 13, bFirstPass);
    PlaceInRows(IDC_COMPONENTS_LAUNCH, Break(6), Break(8), r + 12, r + 13, bFirstPass);
    PlaceInRows(IDOK, Break(6), Break(8), r + 13, r + 14, bFirstPass);
}

CString CVantrelComponentsDlg::BuildDateText(const CString& install, int type)
{
    const int position = type == 1 ? 75 : type == 0 ? 117 : 33;
    const CString text = install.Mid(position, 19);
    if (text.GetLength() <= 11)
        return text;
    return text.Mid(5, 2) + "/" + text.Mid(8, 2) + "/" + text.Mid(2, 2);
}

BOOL CVantrelComponentsDlg::CheckClientBuild(const CString& clientBuild, const CString& install, BOOL labSystem,
                                             CString& message)
{
    const CString requiredText = install.Mid(142, 4);
    const int required = std::atoi(requiredText.GetString());
    CString client = clientBuild;
    if (client.GetLength() == 6)
        client = client.Right(4);
    const int build = std::atoi(client.GetString());
    if (required > 0 && build > 1000 && build < 9999 && build < required)
    {
        message = "Build " + client + " is not compatible with this server build.  " +
                  (labSystem ? CString("Do not install this yourself and contact vantrel support.")
                             : "Use client " + requiredText + " or higher.");
        return FALSE;
    }
    message.Empty();
    return TRUE;
}

BOOL CVantrelComponentsDlg::IsInternalSystem() const
{
    const std::vector<CString> entries = SettingEntries("InternalSystemList", "kvddev;10.1.1.10");
    CString system = m_strSystemName;
    system.MakeLower();
    return (!entries.empty() && system.Left(entries[0].GetLength()) == entries[0]) ||
                   (entries.size() > 1 && system == entries[1])
               ? TRUE
               : FALSE;
}

BOOL CVantrelComponentsDlg::IsLabSystem() const
{
    CString system = m_strSystemName;
    system.MakeLower();
    for (const CString& prefix : SettingEntries("LabSystemPrefixes", "kvdlab1;kvdlab2;kvdlab3;kvdlab4;kvdlab5"))
        if (system.Left(prefix.GetLength()) == prefix)
            return TRUE;
    return FALSE;
}

void CVantrelComponentsDlg::AddRow(int type, const CString& status)
{
    CListCtrl* list = GetList();
    if (!list)
        return;
    CString shown = status;
    const QChar flag = m_strInstall.GetLength() > 9 ? m_strInstall.Q().at(9) : QChar();
    if ((type == 0 || type == 7) && status == "Available" && m_iServerVRM > 710 && !(flag >= '1' && flag <= '9'))
        shown = kN100KMissing;
    // Without its subsystem's root folder the component's window would open empty.
    if (!CFolderMakers::IsRegistered(FolderRole::ComponentRoot, GetComponentCode(type)))
        shown = NotAvailableText(GetComponentName(type));
    const int row = list->InsertItem(list->GetItemCount(), GetComponentName(type).GetString());
    list->SetItemData(row, static_cast<DWORD_PTR>(type));
    list->SetItemText(row, 1, BuildDateText(m_strInstall, type).GetString());
    list->SetItemText(row, kStatusColumn, shown.GetString());
    // The status is the row's reason: it is shown whole.
    list->SetColumnWidth(kStatusColumn, LVSCW_AUTOSIZE_USEHEADER);
}

BOOL CVantrelComponentsDlg::RefreshComponentList()
{
    CListCtrl* list = GetList();
    CVantrelAppWnd* window = MainWindow();
    if (!list || !window)
        return FALSE;
    list->DeleteAllItems();
    const auto fail = [&](const CString& text)
    {
        SetError(text, 0, 0, 0, FALSE, FALSE);
        return FALSE;
    };
    if (!m_strPartitionType.IsEmpty())
    {
        // A Pellor server is investigated by Tirvane; any other partition is browsed by the
        // SSH Explorer.
        AddRow(m_strPartitionType == "Pellor" ? kTirvaneType : kSSHExplorerType, "Available");
        list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        return TRUE;
    }
    if (!window->CheckConnectionForWindow(this, m_strSystemName, m_strUser, m_strPassword, TRUE, TRUE, 0))
        return fail("No connection");
    ClearObjectCheckCache(TRUE);
    CString errorText;
    if (!CVantrelRPCMgr::GetConnection(m_strSystemName, static_cast<CWnd*>(this), errorText, 0))
        return fail("No connection");
    m_strInstall = CSystemCache::GetCHKINSTALL(m_strSystemName);
    if (m_strInstall.IsEmpty())
        return fail("CHKINSTALL cached data is empty");
    const BOOL internal = IsInternalSystem();

    if (m_iServerVRM >= 720)
    {
        const BOOL lab = IsLabSystem();
        if (m_strInstall.Mid(138, 4) != "1112")
        {
            const CString text = "July 15th, 2022 or later server builds were not found on system " + m_strSystemName;
            if (lab)
                ShowMessageBox(GetSafeHwnd(), text + ".  Do not install this yourself and contact vantrel support.",
                               MB_OK | MB_ICONINFORMATION, kCaption, 1, 0, FALSE);
            else if (ShowMessageBox(GetSafeHwnd(), text + ".  Download the latest version now?", MB_YESNO,
                                    "Required server build levels not found", 0, 0, FALSE) == ID_MESSAGE_BAR_YES)
                OpenURLOrFile(this, CVantrelPreferences::GetString(
                                        "DownloadOptionsURL", "https://www.kvd-vantrel.example/downloads/options"));
            return FALSE;
        }
        CString message;
        if (!CheckClientBuild(GetClientBuild(), m_strInstall, lab, message))
            return fail(message);
    }

    if (m_strInstall.Left(1) != "1")
    {
        AddRow(1, kComponentNotInstalled);
        AddRow(0, kComponentNotInstalled);
        AddRow(11, "Available");
        list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        return FALSE;
    }

    CString base;
    if (window->CheckServerBuild(m_strSystemName, 11, base))
        base.Empty();
    CString vk;
    m_bVKFeatures = window->CheckVKServerLibrary(m_strSystemName, m_strUser, &vk, nullptr) ? TRUE : FALSE;
    if (vk == "Available" && !base.IsEmpty())
        vk = base;
    const bool usable = !vk.IsEmpty() && IsUsableStatus(vk);
    if (!vk.IsEmpty())
    {
        AddRow(1, vk);
        if (usable)
            for (const int type : {5, 9, 7})
                AddRow(type, vk);
    }
    CString gv;
    m_bGVFeatures = window->CheckGVServerLibrary(m_strSystemName, m_strUser, &gv, nullptr) ? TRUE : FALSE;
    if (gv == "Available" && !base.IsEmpty())
        gv = base;
    AddRow(0, gv);
    AddRow(11, "Available");
    if (usable)
        for (const int type : {15, 16})
            AddRow(type, gv);
    for (const int type : {22, 24, 19})
        AddRow(type, gv);
    if (internal)
        AddRow(18, gv);
    if (IsInternalMode())
        AddRow(6, "Available");
    if (list->GetItemCount() > 0)
        list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return TRUE;
}

void CVantrelComponentsDlg::OnListDoubleClick(NMHDR*, LRESULT* result)
{
    CWnd* launch = GetDlgItem(IDC_COMPONENTS_LAUNCH);
    if (launch && launch->IsWindowEnabled())
        OnLaunch();
    if (result)
        *result = 0;
}

void CVantrelComponentsDlg::OnLaunch()
{
    if (!IsValid())
        return;
    if (IsBusy())
    {
        SetError("Interface already in use.CVantrelComponentsDlg::OnLaunch", 0, 0, 0, FALSE, FALSE);
        VANTREL_LOG("Interface already in use.CVantrelComponentsDlg::OnLaunch", LOG_ERROR, "VantrelComponentsDlg");
        return;
    }
    CVantrelAppWnd* window = MainWindow();
    CListCtrl* list = GetList();
    CWnd* launchButton = GetDlgItem(IDC_COMPONENTS_LAUNCH);
    if (!window || !list)
        return;
    if (auto* check = dynamic_cast<CButton*>(GetDlgItem(IDC_COMPONENTS_CLOSE_OPTION)))
        m_iCloseOption = check->GetCheck() ? 1 : 0;
    bool close = false;
    {
        CBusyGuard<CVantrelDlg> busy(this, FALSE);
        if (launchButton)
            launchButton->EnableWindow(FALSE);
        if (list->GetItemCount() == 0)
        {
            if (launchButton)
                launchButton->EnableWindow(TRUE);
            return;
        }
        if (list->GetNextItem(-1, LVNI_SELECTED) < 0)
        {
            SetError("Nothing selected", 0, 0, 0, FALSE, FALSE);
            if (launchButton)
                launchButton->EnableWindow(TRUE);
            return;
        }
        if (m_iServerVRM <= 709 && m_strPartitionType.IsEmpty())
        {
            if (m_iServerVRM == 0)
                SetError("Unable to determine the OS VRM.  Connect with a user profile with CCSID set to 37 to "
                         "potentially resolve.",
                         0, 0, 0, FALSE, FALSE);
            else if (ShowMessageBox(GetSafeHwnd(),
                                    "This version of the Vantrel GUI is unable to connect to systems running Halvos " +
                                        IntToString(m_iServerVRM) + ".  Download an older version now?",
                                    MB_YESNO, kCaption, 0, 0, FALSE) == ID_MESSAGE_BAR_YES)
                OpenURLOrFile(this, CVantrelPreferences::GetString("OlderVersionsURL",
                                                                   "https://www.kvd-vantrel.example/downloads/older"));
            if (launchButton)
                launchButton->EnableWindow(TRUE);
            return;
        }
        SetError("Loading interface, please wait...", 2, 0, 0, FALSE, FALSE);
        bool walked = true;
        // A refused row's reason stays on the error line.
        bool refused = false;
        for (int row = list->GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list->GetNextItem(row, LVNI_SELECTED))
        {
            const int type = static_cast<int>(list->GetItemData(row));
            CString status = list->GetItemText(row, kStatusColumn);
            if (status != "Available")
            {
                if (status.Find("Suggested level of server code") >= 0 ||
                    status.Find("Current client build level") >= 0 || status.Find("WARNING") >= 0)
                {
                    status.Replace("Launch", "Yes");
                    status += "\r\n\r\nContinue anyway?  Some functions may not work properly.";
                    if (ShowMessageBox(GetSafeHwnd(), status, MB_YESNO, kCaption, 0, 0, FALSE) != ID_MESSAGE_BAR_YES)
                    {
                        walked = false;
                        break;
                    }
                }
                else
                {
                    SetError("Unable to launch " + GetComponentName(type) + "\r\n\r\n" + status, 0, 0, 0, FALSE, FALSE);
                    walked = false;
                    refused = true;
                    break;
                }
            }
            const CString systemType = m_strPartitionType.IsEmpty() ? CString("Halvos") : m_strPartitionType;
            if (!window->CreateComponentView(this, m_strSystemName, type, 0, m_strUser, nullptr, "", "", "",
                                             systemType))
            {
                walked = false;
                break;
            }
        }
        if (launchButton)
            launchButton->EnableWindow(TRUE);
        close = walked && m_iCloseOption;
        // A window that opened without all it needs says so on the error line that stays.
        const CString warning = window->TakeLaunchWarning();
        if (!close && !refused)
        {
            ResetMessageBar();
            if (!warning.IsEmpty())
                SetError(warning, 0, 0, 0, FALSE, FALSE);
        }
    }
    ClearLoadingMessage();
    if (close)
        OnOK();
}

void CVantrelComponentsDlg::OnChangeUser()
{
    if (!IsValid() || !m_strPartitionType.IsEmpty())
        return;
    if (IsBusy())
    {
        SetError("Interface already in use.CVantrelComponentsDlg::OnChangeUser", 0, 0, 0, FALSE, FALSE);
        VANTREL_LOG("Interface already in use.CVantrelComponentsDlg::OnChangeUser", LOG_ERROR, "VantrelComponentsDlg");
        return;
    }
    CVantrelAppWnd* window = MainWindow();
    if (m_bChangingUser || !window)
        return;
    CBusyGuard<CVantrelDlg> busy(this, FALSE);
    CWnd* button = GetDlgItem(IDC_COMPONENTS_CHANGE_USER);
    if (button)
        button->EnableWindow(FALSE);
    SetError("Disconnecting from " + m_strSystemName + " to change user", 2, 0, 0, FALSE, FALSE);
    m_bChangingUser = TRUE;
    m_strSystemName.MakeLower();
    CVantrelDBConnectionMap::Disconnect(m_strSystemName, 0);
    CVantrelRPCMgr::Disconnect(m_strSystemName, 0, TRUE);
    window->ClearGUICache();
    CSystemCache::SetCHKINSTALL(m_strSystemName, "");
    CVantrelAppWnd::RemoveConnectionInfo(m_strSystemName);
    QFile::remove((GetTempDir() + "/" + m_strSystemName + "_" + m_strUser + ".info").Q());
    m_strUser.Empty();
    m_strPassword.Empty();
    CVantrelPreferences::SetConnectionString(m_strSystemName, "User ID", "", FALSE);
    if (window->CheckConnectionForWindow(this, m_strSystemName, m_strUser, m_strPassword, TRUE, TRUE, 0))
    {
        m_strConnectionText = "Connected to system " + m_strSystemName + " with user " + m_strUser;
        SetDlgItemText(IDC_COMPONENTS_CONNECTION, m_strConnectionText.GetString());
        RefreshComponentList();
    }
    else
    {
        m_strConnectionText = "Not connected to system " + m_strSystemName;
        SetDlgItemText(IDC_COMPONENTS_CONNECTION, m_strConnectionText.GetString());
        if (CListCtrl* list = GetList())
            list->DeleteAllItems();
    }
    ResetMessageBar();
    m_bChangingUser = FALSE;
    if (button)
        button->EnableWindow(TRUE);
}

void CVantrelComponentsDlg::OnOK()
{
    ResetMessageBar();
    if (auto* check = dynamic_cast<CButton*>(GetDlgItem(IDC_COMPONENTS_CLOSE_OPTION)))
        m_iCloseOption = check->GetCheck() ? 1 : 0;
    CVantrelPreferences::SetInt("ComponentsDlgCloseOption", m_iCloseOption, TRUE);
    CVantrelDlg::OnOK();
}
