#include "VantrelAddConnectionDlg.h"

#include "AppWndLink.h"
#include "ConnectionDialogParts.h"
#include "ConnectionDlgIds.h"
#include "ConnectionKeys.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "TransferMethods.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "Workstation.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "CEdit.h"

#include <cstdlib>
#include <initializer_list>

IMPLEMENT_DYNAMIC(CVantrelAddConnectionDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelAddConnectionDlg, CVantrelDlg)
ON_CBN_SELCHANGE(IDC_ADDCONN_SIGNON_MODE, OnSelectionChange)
ON_CBN_SELCHANGE(IDC_ADDCONN_METHOD, OnSelectionChange)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kAddConnectionCaption = "KVD Vantrel for Halvos";
constexpr const char* kAddConnectionFirstCharacters =
    "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ$@#abcdefghijklmnopqrstuvwxyz";

// The port as typed: a number above 0, else "0", the method's own port.
CString AddConnectionPortFromText(CString typed)
{
    typed.Trim();
    if (typed == "Default")
        return "0";
    const long number = std::strtol(typed.GetString(), nullptr, 10);
    return number > 0 ? CString::Formatted("%ld", number) : CString("0");
}
} // namespace

CVantrelAddConnectionDlg::CVantrelAddConnectionDlg(const CString& system, CWnd* parent)
    : CVantrelDlg(IDD_ADD_CONNECTION, system, parent, FALSE), m_strSystem(system),
      m_strUser(CVantrelPreferences::GetString("DefaultHalvosUser", "QSECOFR")), m_strOriginalSystem(system),
      m_bEdit(!system.IsEmpty())
{
    if (!m_bEdit)
        return;
    const auto text = [&system](const char* name)
    { return CVantrelPreferences::GetConnectionString(system, name, FALSE); };
    m_strDescription = text("Description");
    m_strASPGroup = text("ASPGroup");
    m_strRDBName = text("RDBName");
    m_strMethod = text("FTPMethod");
    m_strAlias = text("Server Alias");
    m_strUser = text("User ID");
    m_nSignonMode = static_cast<int>(CVantrelPreferences::GetConnectionDWORD(system, "Signon Mode", FALSE));
    m_bSSL = CVantrelPreferences::GetConnectionDWORD(system, "Secure Sockets Layer", FALSE) != 0;
    m_strPort = text("FTPPort");
    const CString protocol = text("SSLProtocol");
    if (!protocol.IsEmpty())
        m_strSSLProtocol = protocol;
}

BOOL CVantrelAddConnectionDlg::IsValidName(const CString& name)
{
    if (name.IsEmpty())
        return FALSE;
    const CString first(kAddConnectionFirstCharacters);
    const CString further = first + "_.";
    const QString& text = name.Q();
    if (first.Find(CString(QString(text[0]))) < 0)
        return FALSE;
    for (qsizetype i = 1; i < text.size(); ++i)
        if (further.Find(CString(QString(text[i]))) < 0)
            return FALSE;
    return TRUE;
}

CString CVantrelAddConnectionDlg::GetViewInfo(CString& strSecond)
{
    strSecond.Empty();
    CString text = "vantrel:///viewinfo1[type=CVantrelAddConnectionDlg";
    if (!m_strSystemName.IsEmpty())
        text += ",sys=" + m_strSystemName;
    return text + "]";
}

BOOL CVantrelAddConnectionDlg::OnInitDialog()
{
    SetSmallIcon(IDI_ADD_CONNECTION);
    CVantrelDlg::OnInitDialog();
    SetWindowText(m_bEdit ? "Edit Halvos Connection" : "Add Halvos Connection");
    FillComboEntries(*this, IDC_ADDCONN_SIGNON_MODE, kSignonModeEntries);
    FillComboEntries(*this, IDC_ADDCONN_SSL_PROTOCOL, kSSLProtocolEntries);
    FillComboEntries(*this, IDC_ADDCONN_PORT, {"Default"});
    if (auto* methods = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_ADDCONN_METHOD))))
    {
        FillTransferMethods(*methods);
        if (m_strMethod.IsEmpty() || methods->FindStringExact(-1, m_strMethod.GetString()) < 0)
        {
            methods->GetLBText(0, m_strMethod);
        }
    }
    const struct
    {
        UINT id;
        int limit;
    } limits[] = {{IDC_CONN_SYSTEM, 50}, {IDC_ADDCONN_DESCRIPTION, 500}, {IDC_ADDCONN_ASP_GROUP, 10}};
    for (const auto& limit : limits)
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(limit.id))))
            edit->LimitText(limit.limit);
    AddControlTips(*this, {
        {IDC_CONN_SYSTEM, IDC_CONN_SYSTEM_LABEL, "Enter a system name or valid IP address."},
        {IDC_ADDCONN_ALIAS, IDC_ADDCONN_ALIAS_LABEL,
         "This option will display this value instead of the system name in window titles and graph titles in the "
         "Data Viewer."},
        {IDC_ADDCONN_SIGNON_MODE, IDC_ADDCONN_SIGNON_MODE_LABEL,
         "Indicates how the user name to use when making connections will be determined."},
        {IDC_ADDCONN_USER, 0, "This value is the default user name to use when connecting."},
        {IDC_ADDCONN_DESCRIPTION, IDC_ADDCONN_DESCRIPTION_LABEL,
         "This is an optional value to display in the Halvos Connections view."},
        {IDC_ADDCONN_ASP_GROUP, IDC_ADDCONN_ASP_GROUP_LABEL,
         "To view data stored in an IASP, you will need to run the command WRKDEVD *ASP to determine this value and "
         "provide it here.  You will need to specify the relational DB name as well."},
        {IDC_ADDCONN_RDB_NAME, IDC_ADDCONN_RDB_NAME_LABEL,
         "If using an ASP group, this specifies the relational DB name associated with it.  You can find this within "
         "Halvos Navigator under the Database option."},
        {IDC_ADDCONN_METHOD, IDC_ADDCONN_METHOD_LABEL,
         "This specifies the method for transferring files.  Typically for a secure connection using SSL (passive) on "
         "the default port is recommended, but this must be enabled properly on the server."},
        {IDC_ADDCONN_PORT, IDC_ADDCONN_PORT_LABEL, "This is the port to use for file transfers."},
        {IDC_ADDCONN_SSL_PROTOCOL, IDC_ADDCONN_SSL_PROTOCOL_LABEL,
         "Select the desired SSL protocol to use on the secure connection (if applicable.)  In most cases, Tls12 is "
         "recommended."},
        {IDC_ADDCONN_SSL, 0, "Check this box to enable SSL for Vantrel's Ferrolink connections."},
    });
    UpdateData(FALSE);
    ApplyVisibility();
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelAddConnectionDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_CONN_SYSTEM), m_strSystem);
    DDX_Text(dx, static_cast<int>(IDC_ADDCONN_ALIAS), m_strAlias);
    DDX_Text(dx, static_cast<int>(IDC_ADDCONN_DESCRIPTION), m_strDescription);
    DDX_Text(dx, static_cast<int>(IDC_ADDCONN_ASP_GROUP), m_strASPGroup);
    DDX_Text(dx, static_cast<int>(IDC_ADDCONN_RDB_NAME), m_strRDBName);
    DDX_CBIndex(dx, static_cast<int>(IDC_ADDCONN_SIGNON_MODE), m_nSignonMode);
    DDX_Text(dx, static_cast<int>(IDC_ADDCONN_USER), m_strUser);
    DDX_CBString(dx, static_cast<int>(IDC_ADDCONN_METHOD), m_strMethod);
    DDX_CBString(dx, static_cast<int>(IDC_ADDCONN_SSL_PROTOCOL), m_strSSLProtocol);
    DDX_Check(dx, static_cast<int>(IDC_ADDCONN_SSL), m_bSSL);
    if (dx->m_bSaveAndValidate)
    {
        CString typed;
        DDX_CBString(dx, static_cast<int>(IDC_ADDCONN_PORT), typed);
        m_strPort = AddConnectionPortFromText(typed);
        // Above the range stays as typed, for OK to refuse.
        typed.Trim();
        if (std::strtol(typed.GetString(), nullptr, 10) > 65535)
            m_strPort = typed;
    }
    else
    {
        CString shown = m_strPort == "0" || m_strPort.IsEmpty() ? CString("Default") : m_strPort;
        DDX_CBString(dx, static_cast<int>(IDC_ADDCONN_PORT), shown);
    }
}

void CVantrelAddConnectionDlg::ApplyVisibility()
{
    if (CWnd* user = GetDlgItem(static_cast<int>(IDC_ADDCONN_USER)))
        user->ShowWindow(m_nSignonMode == 1 ? SW_SHOW : SW_HIDE);
    const bool ssl = m_strMethod.Find("SSL") >= 0;
    for (UINT id : {IDC_ADDCONN_SSL_PROTOCOL, IDC_ADDCONN_SSL_PROTOCOL_LABEL})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(ssl ? SW_SHOW : SW_HIDE);
}

void CVantrelAddConnectionDlg::OnSelectionChange()
{
    UpdateData(TRUE);
    ApplyVisibility();
}

BOOL CVantrelAddConnectionDlg::Refuse(const CString& text, UINT control, const CString& caption)
{
    ShowMessageBox(GetSafeHwnd(), text, MB_OK, caption.IsEmpty() ? CString(kAddConnectionCaption) : caption, 1,
                   static_cast<int>(control), FALSE);
    return FALSE;
}

void CVantrelAddConnectionDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    for (CString* name : {&m_strSystem, &m_strASPGroup, &m_strAlias, &m_strUser, &m_strRDBName})
        TrimUpper(*name);
    UpdateData(FALSE);
    if (GetClientAccessVersion().IsEmpty())
    {
        Refuse("Connections cannot be added because Ferrolink with the WINDOWS APPLICATION PACKAGE is not installed",
               0);
        return;
    }
    if (m_strSystem.IsEmpty())
    {
        Refuse("You must provide a system name for the new connection.", IDC_CONN_SYSTEM);
        return;
    }
    if (!IsValidName(m_strSystem))
    {
        Refuse("The system name contains invalid characters.", IDC_CONN_SYSTEM);
        return;
    }
    if (!m_strAlias.IsEmpty() && !IsValidName(m_strAlias))
    {
        Refuse("The alias name contains invalid characters.", IDC_ADDCONN_ALIAS);
        return;
    }
    if (!m_strRDBName.IsEmpty() && !IsValidName(m_strRDBName))
    {
        Refuse("The relational database name contains invalid characters.", IDC_ADDCONN_RDB_NAME);
        return;
    }
    if (!m_strASPGroup.IsEmpty() && m_strASPGroup != "*NONE" && !IsValidName(m_strASPGroup))
    {
        Refuse("The ASP group is invalid.  It must be blank or the name of the IASP group.", IDC_ADDCONN_ASP_GROUP);
        return;
    }
    if (m_nSignonMode == 1 && !IsValidName(m_strUser))
    {
        Refuse("If default user mode is 'set specific user' then a valid user name must be provided.",
               IDC_ADDCONN_USER);
        return;
    }
    if (std::strtol(m_strPort.GetString(), nullptr, 10) > 65535)
    {
        Refuse("The FTP port must be 'Default' or a value between 0 and 65535.", IDC_ADDCONN_PORT,
               "FTP Port value not valid");
        return;
    }
    if (!m_strUser.IsEmpty())
        CVantrelPreferences::SetString("DefaultHalvosUser", m_strUser, TRUE);

    const std::vector<CString>* systems = CSystemCache::GetCache(FALSE);
    CString original = m_strOriginalSystem;
    TrimUpper(original);
    if (m_bEdit || !systems)
    {
        if (!original.IsEmpty() && original != m_strSystem)
        {
            if (CVantrelAppWndLink* app = GetAppWnd())
                app->ForgetConnectionInfo(original);
            CVantrelDBConnectionMap::DisconnectAll(original);
            CVantrelRPCMgr::DisconnectAll(original, TRUE);
            DeleteConnectionKeys(CVantrelPreferences::GetActiveEnvironmentName(), m_strOriginalSystem);
        }
    }
    else
    {
        for (const CString& entry : *systems)
        {
            CString name = entry;
            const int release = name.Find(" - V");
            if (release >= 0)
                name = name.Left(release);
            TrimUpper(name);
            if (name == m_strSystem)
            {
                Refuse("A connection to " + CapitalizeFirst(m_strSystem) + " already exists.", IDC_CONN_SYSTEM);
                return;
            }
        }
    }
    WriteValues();
    CSystemCache::GetCache(TRUE);
    CVantrelDlg::OnOK();
}

void CVantrelAddConnectionDlg::WriteValues()
{
    const CString& system = m_strSystem;
    CVantrelPreferences::SetConnectionDWORD(system, "Connect Timeout", 1000, FALSE);
    CVantrelPreferences::SetConnectionString(system, "Server Alias", m_strAlias, FALSE);
    CVantrelPreferences::SetConnectionString(system, "Description", m_strDescription, FALSE);
    CVantrelPreferences::SetConnectionDWORD(system, "Signon Mode", static_cast<DWORD>(m_nSignonMode), FALSE);
    CVantrelPreferences::SetConnectionString(system, "FTPMethod", m_strMethod, FALSE);
    CVantrelPreferences::SetConnectionString(system, "FTPPort", m_strPort, FALSE);
    CVantrelPreferences::SetConnectionString(system, "SSLProtocol", m_strSSLProtocol, FALSE);
    if (m_nSignonMode == 1)
        CVantrelPreferences::SetConnectionString(system, "User ID", m_strUser, FALSE);
    CVantrelPreferences::SetConnectionString(system, "ASPGroup", m_strASPGroup, FALSE);
    CVantrelPreferences::SetConnectionString(system, "RDBName", m_strRDBName, FALSE);
    CVantrelPreferences::SetConnectionDWORD(system, "Secure Sockets Layer", m_bSSL ? 1 : 0, FALSE);
}

void CVantrelAddConnectionDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 13;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto row = [&](UINT id, double left, double right, double top)
    { PlaceInRows(id, left, right, r + top, r + top + 1, bFirstPass); };
    row(IDC_CONN_TOP_LABEL, 0, Break(6), 0);
    row(IDOK, Break(6), 1, 0);
    row(IDCANCEL, Break(6), 1, 1);
    row(IDC_CONN_SYSTEM_LABEL, 0, Break(2), 2);
    row(IDC_CONN_SYSTEM, Break(2), Break(6), 2);
    row(IDC_ADDCONN_ALIAS_LABEL, 0, Break(2), 3);
    row(IDC_ADDCONN_ALIAS, Break(2), Break(6), 3);
    row(IDC_ADDCONN_SIGNON_MODE_LABEL, 0, Break(2), 4);
    row(IDC_ADDCONN_SIGNON_MODE, Break(2), Break(5), 4);
    row(IDC_ADDCONN_USER, Break(5), 1, 4);
    row(IDC_ADDCONN_DESCRIPTION_LABEL, 0, Break(2), 5);
    row(IDC_ADDCONN_DESCRIPTION, Break(2), 1, 5);
    row(IDC_ADDCONN_ASP_GROUP_LABEL, 0, Break(2), 6);
    row(IDC_ADDCONN_ASP_GROUP, Break(2), Break(5), 6);
    row(IDC_ADDCONN_RDB_NAME_LABEL, 0, Break(2), 7);
    row(IDC_ADDCONN_RDB_NAME, Break(2), Break(5), 7);
    row(IDC_ADDCONN_METHOD_LABEL, 0, Break(2), 8);
    row(IDC_ADDCONN_METHOD, Break(2), Break(5), 8);
    row(IDC_ADDCONN_PORT_LABEL, Break(5), Break(6), 8);
    row(IDC_ADDCONN_PORT, Break(6), 1, 8);
    row(IDC_ADDCONN_SSL_PROTOCOL_LABEL, 0, Break(2), 9);
    row(IDC_ADDCONN_SSL_PROTOCOL, Break(2), Break(5), 9);
    row(IDC_ADDCONN_SSL, 0, 1, 10);
}
