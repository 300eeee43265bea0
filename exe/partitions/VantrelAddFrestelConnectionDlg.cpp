#include "VantrelAddFrestelConnectionDlg.h"

#include "ConnectionDialogParts.h"
#include "FrestelConnectionIds.h"
#include "TextHelpers.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "CFileDialogEx.h"

#include <cstdlib>
#include <initializer_list>
#include <utility>

IMPLEMENT_DYNAMIC(CVantrelAddFrestelConnectionDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelAddFrestelConnectionDlg, CVantrelDlg)
ON_CBN_SELCHANGE(FrestelIds::IDC_FRESTEL_TYPE, OnSelectionChange)
ON_CBN_SELCHANGE(FrestelIds::IDC_FRESTEL_SIGNON, OnSelectionChange)
ON_CBN_SELCHANGE(FrestelIds::IDC_FRESTEL_METHOD, OnSelectionChange)
ON_BN_CLICKED(FrestelIds::IDC_FRESTEL_KEY_FILE_BROWSE, OnBrowseKeyFile)
END_MESSAGE_MAP()

using namespace FrestelIds;

namespace
{
constexpr const char* kFrestelDialogCaption = "KVD Vantrel for Halvos";
constexpr const char* kFrestelTypes[] = {"Pellor", "Tovk"};
constexpr const char* kPuttyDownload = "https://www.chiark.greenend.org.uk/~sgtatham/putty/";
} // namespace

CVantrelAddFrestelConnectionDlg::CVantrelAddFrestelConnectionDlg(FrestelConnectionInfo record, CWnd* parent)
    : CVantrelDlg(IDD_ADD_FRESTEL_CONNECTION, record.m_strName, parent, FALSE), m_info(std::move(record))
{
    m_strGivenName = m_info.m_strName;
    m_bEdit = !m_strGivenName.IsEmpty();
    const CString& system = m_strGivenName;
    const auto text = [&system](const char* value)
    { return CVantrelPreferences::GetConnectionString(system, value, TRUE); };
    m_info.m_dwSignonMode = CVantrelPreferences::GetConnectionDWORD(system, "Signon Mode", TRUE);
    m_nSignonMode = static_cast<int>(m_info.m_dwSignonMode);
    m_info.m_strUser = text("User ID");
    m_info.m_strFTPPort = text("FTPPort");
    m_info.m_strSSLProtocol = text("SSLProtocol");
    if (m_info.m_strSSLProtocol.IsEmpty())
        m_info.m_strSSLProtocol = "Tls12";
    m_info.m_strSSHPort = text("SSHPort");
    m_info.m_strSSHHostKey = text("SSHHostKey");
}

BOOL CVantrelAddFrestelConnectionDlg::IsValidSystemName(const CString& name)
{
    return FrestelConnections::IsValidSystemName(name) ? TRUE : FALSE;
}

bool CVantrelAddFrestelConnectionDlg::IsHostKeyPin(const CString& pin)
{
    const QString& text = pin.Q();
    static const QString prefix = QStringLiteral("SHA256:");
    if (text.size() != prefix.size() + 43 || !text.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < text.size(); ++i)
    {
        const QChar c = text[i];
        const bool base64 =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!base64)
            return false;
    }
    return true;
}

bool CVantrelAddFrestelConnectionDlg::IsSSHPortText(const CString& port)
{
    if (port.IsEmpty())
        return true;
    bool number = false;
    const int value = port.Q().toInt(&number);
    return number && value >= 1 && value <= 65535;
}

bool CVantrelAddFrestelConnectionDlg::IsFTPPortRefused(const CString& port)
{
    CString text = port;
    text.Trim();
    return std::strtoul(text.GetString(), nullptr, 10) > 65535;
}

CString CVantrelAddFrestelConnectionDlg::GetViewInfo(CString& strSecond)
{
    strSecond.Empty();
    CString text = "vantrel:///viewinfo1[type=CVantrelAddFrestelConnectionDlg";
    if (!m_strSystemName.IsEmpty())
        text += ",sys=" + m_strSystemName;
    return text + "]";
}

BOOL CVantrelAddFrestelConnectionDlg::OnInitDialog()
{
    SetSmallIcon(IDI_ADD_FRESTEL_CONNECTION);
    CVantrelDlg::OnInitDialog();
    SetWindowText(m_bEdit ? "Edit Frestel Connection" : "Add Frestel Connection");
    SetTitleWithSystem(CString());
    if (m_info.m_strType == "Pellor")
        m_nTypeIndex = 0;
    else if (m_info.m_strType == "Tovk")
        m_nTypeIndex = 1;
    FillComboEntries(*this, IDC_FRESTEL_TYPE, {kFrestelTypes[0], kFrestelTypes[1]});
    FillComboEntries(*this, IDC_FRESTEL_SIGNON, kSignonModeEntries);
    FillComboEntries(*this, IDC_FRESTEL_SSL, kSSLProtocolEntries);
    FillComboEntries(*this, IDC_FRESTEL_PORT, {"Default"});
    if (auto* methods = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_FRESTEL_METHOD))))
    {
        FillTransferMethods(*methods);
        // The first entry that begins with the stored text, as a combo box selects a string.
        int index =
            m_info.m_strTransferMethod.IsEmpty() ? 0 : methods->FindString(-1, m_info.m_strTransferMethod.GetString());
        if (index < 0)
            index = 0;
        if (methods->GetCount() > 0)
            methods->GetLBText(index, m_info.m_strTransferMethod);
    }
    for (const auto& [id, limit] : {std::pair{IDC_FRESTEL_NAME, 50}, std::pair{IDC_FRESTEL_DESCRIPTION, 500}})
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(id))))
            edit->LimitText(limit);
    const CString keyTip = CString("An SSH key file can be used on a connection to help ensure a secure connection to "
                                   "this system.  Typically these have a passphrase that must be entered when making "
                                   "the connection.  You can use the Putty tool to generate this: ") +
                           CVantrelPreferences::GetString("PuttyDownloadURL", kPuttyDownload);
    AddControlTips(
        *this,
        {
            {IDC_FRESTEL_NAME, IDC_FRESTEL_NAME_LABEL, "Enter the host name or IP address of the system."},
            {IDC_FRESTEL_TYPE, IDC_FRESTEL_TYPE_LABEL,
             "Specify the type of connection here.  This will control the various options available in Vantrel for "
             "this "
             "connection."},
            {IDC_FRESTEL_SIGNON, IDC_FRESTEL_SIGNON_LABEL,
             "Indicates how the value for the user name to use when making connections to this system will be "
             "determined."},
            {IDC_FRESTEL_USER, 0, "This value is the default user name to use when connecting to this system."},
            {IDC_FRESTEL_KEY_FILE, IDC_FRESTEL_KEY_FILE_LABEL, keyTip},
            {IDC_FRESTEL_KEY_FILE_BROWSE, 0,
             "Click this button to specify your SSH keyfile to use on this connection."},
            {IDC_FRESTEL_METHOD, 0,
             "This option allows you to specify which method to use when transfering files to this "
             "system."},
            {IDC_FRESTEL_SSL, IDC_FRESTEL_SSL_LABEL,
             "Select the desired SSL protocol to use on the secure connection (if applicable.)  In most cases Tls12 is "
             "recommended."},
            {IDC_FRESTEL_SSH_PORT, IDC_FRESTEL_SSH_PORT_LABEL,
             "The port of the system's SSH server; empty for the standard port 22."},
            {IDC_FRESTEL_HOST_KEY, IDC_FRESTEL_HOST_KEY_LABEL,
             "The SHA256 fingerprint of the system's SSH host key (\"SHA256:\" and 43 characters), as ssh-keygen -l "
             "shows it.  Without it no SSH session is started to this system."},
        });
    UpdateData(FALSE);
    ApplyVisibility();
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelAddFrestelConnectionDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    const auto text = [dx](UINT id, CString& value) { DDX_Text(dx, static_cast<int>(id), value); };
    text(IDC_FRESTEL_NAME, m_info.m_strName);
    DDX_CBIndex(dx, static_cast<int>(IDC_FRESTEL_TYPE), m_nTypeIndex);
    text(IDC_FRESTEL_DESCRIPTION, m_info.m_strDescription);
    text(IDC_FRESTEL_KEY_FILE, m_info.m_strKeyFile);
    DDX_CBIndex(dx, static_cast<int>(IDC_FRESTEL_SIGNON), m_nSignonMode);
    text(IDC_FRESTEL_USER, m_info.m_strUser);
    DDX_CBStringExact(dx, static_cast<int>(IDC_FRESTEL_METHOD), m_info.m_strTransferMethod);
    if (dx->m_bSaveAndValidate)
    {
        DDX_CBString(dx, static_cast<int>(IDC_FRESTEL_PORT), m_strPortText);
        // A stored "0" stays unless a positive number was chosen.
        if (m_info.m_strFTPPort != "0")
            m_info.m_strFTPPort = m_strPortText;
        else if (m_strPortText != "Default" && std::strtol(m_strPortText.GetString(), nullptr, 10) > 0)
            m_info.m_strFTPPort = m_strPortText;
    }
    else
    {
        m_strPortText = m_info.m_strFTPPort == "0" ? CString("Default") : m_info.m_strFTPPort;
        DDX_CBString(dx, static_cast<int>(IDC_FRESTEL_PORT), m_strPortText);
    }
    text(IDC_FRESTEL_CONSOLE, m_info.m_strConsole);
    text(IDC_FRESTEL_MSYSTEM, m_info.m_strManagedSystem);
    text(IDC_FRESTEL_LPAR_ID, m_info.m_strLPARID);
    DDX_CBStringExact(dx, static_cast<int>(IDC_FRESTEL_SSL), m_info.m_strSSLProtocol);
    text(IDC_FRESTEL_SSH_PORT, m_info.m_strSSHPort);
    text(IDC_FRESTEL_HOST_KEY, m_info.m_strSSHHostKey);
}

void CVantrelAddFrestelConnectionDlg::ApplyVisibility()
{
    const auto show = [this](UINT id, bool visible)
    {
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(visible ? SW_SHOW : SW_HIDE);
    };
    show(IDC_FRESTEL_USER, m_nSignonMode == 1);
    for (UINT id : {IDC_FRESTEL_SIGNON_LABEL, IDC_FRESTEL_SIGNON, IDC_FRESTEL_KEY_FILE_LABEL, IDC_FRESTEL_KEY_FILE,
                    IDC_FRESTEL_KEY_FILE_BROWSE, IDC_FRESTEL_METHOD_LABEL, IDC_FRESTEL_METHOD})
        show(id, true);
    const bool ssl = m_info.m_strTransferMethod.Find("SSL") >= 0;
    show(IDC_FRESTEL_SSL_LABEL, ssl);
    show(IDC_FRESTEL_SSL, ssl);
    for (UINT id :
         {IDC_FRESTEL_DESCRIPTION_EXTRA, IDC_FRESTEL_GROUP, IDC_FRESTEL_CONSOLE_LABEL, IDC_FRESTEL_MSYSTEM_LABEL,
          IDC_FRESTEL_LPAR_ID_LABEL, IDC_FRESTEL_CONSOLE, IDC_FRESTEL_MSYSTEM, IDC_FRESTEL_LPAR_ID})
        show(id, false);
}

void CVantrelAddFrestelConnectionDlg::OnSelectionChange()
{
    UpdateData(TRUE);
    ApplyVisibility();
}

void CVantrelAddFrestelConnectionDlg::OnBrowseKeyFile()
{
    UpdateData(TRUE);
    CString folder = CVantrelPaths::AppDataDir();
    if (!m_info.m_strKeyFile.IsEmpty())
    {
        const int slash = std::max(m_info.m_strKeyFile.ReverseFind('/'), m_info.m_strKeyFile.ReverseFind('\\'));
        folder = slash >= 0 ? m_info.m_strKeyFile.Left(slash) : m_info.m_strKeyFile;
    }
    CFileDialogEx dialog(FALSE, "ppk", "*.ppk", OFN_EXPLORER | OFN_PATHMUSTEXIST, "PPK files(*.ppk)|*.ppk||", this);
    dialog.m_strInitialDir = folder;
    dialog.m_strTitle = "Select Putty generated .ppk file";
    if (dialog.DoModal() != IDOK)
        return;
    m_info.m_strKeyFile = dialog.GetPathName().TrimRight();
    UpdateData(FALSE);
}

void CVantrelAddFrestelConnectionDlg::Refuse(const CString& text, UINT control, const CString& caption)
{
    ShowMessageBox(GetSafeHwnd(), text, MB_OK, caption, 1, static_cast<int>(control), FALSE);
}

void CVantrelAddFrestelConnectionDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    TrimUpper(m_info.m_strName);
    m_info.m_strUser.Trim();
    for (CString* value : {&m_info.m_strConsole, &m_info.m_strManagedSystem, &m_info.m_strLPARID})
        TrimUpper(*value);
    m_info.m_strDescription.TrimRight();
    m_info.m_strSSHPort.Trim();
    m_info.m_strSSHHostKey.Trim();
    if (m_nTypeIndex < 0 || m_nTypeIndex > 1)
        return;
    m_info.m_strType = kFrestelTypes[m_nTypeIndex];
    m_info.m_dwSignonMode = static_cast<DWORD>(m_nSignonMode);
    if (m_info.m_strName.IsEmpty())
        return Refuse("You must provide a system name for the new connection.", IDC_FRESTEL_NAME,
                      kFrestelDialogCaption);
    if (!IsValidSystemName(m_info.m_strName))
        return Refuse("The system name contains invalid characters.", IDC_FRESTEL_NAME, kFrestelDialogCaption);
    if (m_nSignonMode == 1 && !IsValidSystemName(m_info.m_strUser))
        return Refuse("If default user mode is 'set specific user' then a valid user name must be provided.",
                      IDC_FRESTEL_USER, kFrestelDialogCaption);
    if (IsFTPPortRefused(m_strPortText))
        return Refuse("The FTP port must be 'Default' or a value between 0 and 65535.", IDC_FRESTEL_PORT,
                      "FTP Port value not valid");
    if (!IsSSHPortText(m_info.m_strSSHPort))
        return Refuse("The SSH port must be empty or a value between 1 and 65535.", IDC_FRESTEL_SSH_PORT,
                      kFrestelDialogCaption);
    if (!m_info.m_strSSHHostKey.IsEmpty() && !IsHostKeyPin(m_info.m_strSSHHostKey))
        return Refuse("The SSH host key must be \"SHA256:\" followed by the 43 characters of the key's fingerprint.",
                      IDC_FRESTEL_HOST_KEY, kFrestelDialogCaption);
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
}

void CVantrelAddFrestelConnectionDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 15;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto row = [&](UINT id, double left, double right, double top, double height = 1)
    { PlaceInRows(static_cast<int>(id), left, right, r + top, r + top + height, bFirstPass); };
    row(IDC_FRESTEL_HEADING, 0, Break(6), 0, 2);
    row(IDOK, Break(6), 1, 0);
    row(IDCANCEL, Break(6), 1, 1);
    row(IDC_FRESTEL_NAME_LABEL, 0, Break(2), 2);
    row(IDC_FRESTEL_NAME, Break(2), Break(6), 2);
    row(IDC_FRESTEL_TYPE_LABEL, 0, Break(2), 3);
    row(IDC_FRESTEL_TYPE, Break(2), Break(5), 3);
    row(IDC_FRESTEL_SIGNON_LABEL, 0, Break(2), 4);
    row(IDC_FRESTEL_SIGNON, Break(2), Break(5), 4);
    row(IDC_FRESTEL_USER, Break(5), 1, 4);
    row(IDC_FRESTEL_DESCRIPTION_LABEL, 0, Break(2), 5);
    row(IDC_FRESTEL_DESCRIPTION, Break(2), Break(7), 5);
    row(IDC_FRESTEL_DESCRIPTION_EXTRA, Break(7), 1, 5);
    row(IDC_FRESTEL_KEY_FILE_LABEL, 0, Break(2), 6);
    row(IDC_FRESTEL_KEY_FILE, Break(2), Break(7), 6);
    row(IDC_FRESTEL_KEY_FILE_BROWSE, Break(7), 1, 6);
    row(IDC_FRESTEL_METHOD_LABEL, 0, Break(2), 7);
    row(IDC_FRESTEL_METHOD, Break(2), Break(5), 7);
    row(IDC_FRESTEL_PORT_LABEL, Break(5), Break(6), 7);
    row(IDC_FRESTEL_PORT, Break(6), 1, 7);
    row(IDC_FRESTEL_SSL_LABEL, 0, Break(2), 8);
    row(IDC_FRESTEL_SSL, Break(2), Break(5), 8);
    row(IDC_FRESTEL_SSH_PORT_LABEL, 0, Break(2), 9);
    row(IDC_FRESTEL_SSH_PORT, Break(2), Break(3), 9);
    row(IDC_FRESTEL_HOST_KEY_LABEL, 0, Break(2), 10);
    row(IDC_FRESTEL_HOST_KEY, Break(2), 1, 10);
    row(IDC_FRESTEL_GROUP, 0, 1, 11, 4);
    row(IDC_FRESTEL_CONSOLE_LABEL, 0, Break(2), 11);
    row(IDC_FRESTEL_CONSOLE, Break(2), Break(5), 11);
    row(IDC_FRESTEL_MSYSTEM_LABEL, 0, Break(2), 12);
    row(IDC_FRESTEL_MSYSTEM, Break(2), Break(5), 12);
    row(IDC_FRESTEL_LPAR_ID_LABEL, 0, Break(2), 13);
    row(IDC_FRESTEL_LPAR_ID, Break(2), Break(5), 13);
}
