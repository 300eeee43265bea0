#include "InstallServerFTPParmsPage.h"

#include "BusyGuard.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "InstallPageIds.h"
#include "InstallWizardSheet.h"
#include "InstallerPageRoute.h"
#include "Processes.h"
#include "VantrelRPC.h"
#include "VantrelWizData.h"
#include "WizardData.h"
#include "globals.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <mutex>

IMPLEMENT_DYNAMIC(CInstallServerFTPParmsPage, CVantrelWizPage)

BEGIN_MESSAGE_MAP(CInstallServerFTPParmsPage, CVantrelWizPage)
ON_CBN_SELCHANGE(IDC_FTP_METHOD, OnMethodChanged)
ON_CBN_SELCHANGE(IDC_FTP_PORT, OnMethodChanged)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kTestFile = "FTPTEST.SAVF";
constexpr const char* kDefaultPort = "Default";

std::mutex g_testerLock;
CInstallServerFTPParmsPage::TransferTester& Tester()
{
    static CInstallServerFTPParmsPage::TransferTester tester;
    return tester;
}

void SelectStartingWith(CWnd* page, UINT id, const CString& text)
{
    auto* combo = dynamic_cast<CComboBox*>(page->GetDlgItem(static_cast<int>(id)));
    if (!combo)
        return;
    for (int index = 0; index < combo->GetCount(); ++index)
    {
        CString entry;
        combo->GetLBText(index, entry);
        if (!text.IsEmpty() && entry.Left(text.GetLength()).CompareNoCase(text) == 0)
        {
            combo->SetCurSel(index);
            return;
        }
    }
}
} // namespace

CInstallServerFTPParmsPage::CInstallServerFTPParmsPage(CVantrelWizData* data)
    : CVantrelWizPage(data, IDD_INSTALL_FTP_PARMS)
{
    SetPageTitle("Transfer Options");
}

void CInstallServerFTPParmsPage::SetTransferTester(TransferTester tester)
{
    const std::lock_guard<std::mutex> guard(g_testerLock);
    Tester() = std::move(tester);
}

CString CInstallServerFTPParmsPage::MethodHelpText(const CString& method)
{
    if (method == "SSL (passive)")
        return "Secure SSL passive mode FTP (recommended setting).  An FTP server of this type must be started.";
    if (method == "SSL (active)")
        return "Secure SSL active mode FTP.  Sometimes needed if using a VPN.  An FTP server of this type must be started.";
    if (method == "SSH (PSCP.exe)")
        return "SSH file transfers using Putty's PSCP.exe.  Putty must be installed.  The SSH server on the Halvos must "
               "be started.";
    if (method == "SSH (SCP.exe)")
        return "SSH file transfers using SCP.exe.  Passwordless authentication using an SSH key required.  The SSH "
               "server on the Halvos must be started.";
    return "Fastest transfer method but not secure.  FTP must be started.";
}

bool CInstallServerFTPParmsPage::IsValidPort(const CString& port)
{
    CString text = port;
    text.Trim();
    if (text == kDefaultPort)
        return true;
    // A negative number taken as unsigned is far above 65535.
    if (text.Left(1) == "-")
        return false;
    CString digits = text.SpanIncluding("0123456789");
    digits.TrimLeft('0');
    return digits.GetLength() <= 5 && (digits.IsEmpty() || digits.Q().toInt() <= 65535);
}

BOOL CInstallServerFTPParmsPage::OnInitDialog()
{
    CVantrelWizPage::OnInitDialog();
    CVantrelWizData* data = GetWizData();
    if (!data)
        return FALSE;
    AddToolTip(IDC_FTP_PORT,
               "This is the port number to use when making the FTP connection to each Halvos system you wish to "
               "install on.");
    AddToolTip(IDC_FTP_CHECK_CONNECTION,
               "If checked, this option will attempt to send a small file to the first system specified in your "
               "list of systems to install to.  Uncheck this box if you wish to skip this step.");
    if (auto* methods = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FTP_METHOD)))
    {
        methods->ResetContent();
        for (int index = 0; index <= 4; ++index)
            methods->AddString(GetInstallTransferMethodName(index).GetString());
    }
    if (auto* ports = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FTP_PORT)))
    {
        ports->ResetContent();
        ports->AddString(kDefaultPort);
    }
    if (auto* protocols = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FTP_SSL_PROTOCOL)))
    {
        protocols->ResetContent();
        for (const char* protocol : {"None", "Ssl2", "Ssl3", "Tls", "Tls11", "Tls12"})
            protocols->AddString(protocol);
    }
    SelectStartingWith(this, IDC_FTP_METHOD, data->m_strTransferMethod);
    if (data->m_strTransferPort == "0")
        data->m_strTransferPort = kDefaultPort;
    SelectStartingWith(this, IDC_FTP_PORT, data->m_strTransferPort);
    UpdateData(FALSE);
    ShowMethodControls();
    return TRUE;
}

void CInstallServerFTPParmsPage::DoDataExchange(CDataExchange* dx)
{
    CVantrelWizPage::DoDataExchange(dx);
    DDX_Text(dx, IDC_FTP_HELP, m_strHelp);
    DDX_Check(dx, IDC_FTP_CHECK_CONNECTION, m_bCheckConnection);
    if (CVantrelWizData* data = GetWizData())
    {
        DDX_CBString(dx, IDC_FTP_METHOD, data->m_strTransferMethod);
        DDX_CBString(dx, IDC_FTP_PORT, data->m_strTransferPort);
        DDX_CBString(dx, IDC_FTP_SSL_PROTOCOL, data->m_strSSLProtocol);
        DDX_Text(dx, IDC_FTP_SSH_KEY, data->m_strSSHKeyFile);
        DDX_Text(dx, IDC_FTP_PUTTY_DIR, data->m_strPuttyDir);
    }
}

void CInstallServerFTPParmsPage::ShowMethodControls()
{
    CVantrelWizData* data = GetWizData();
    if (!data)
        return;
    const CString& method = data->m_strTransferMethod;
    const bool ssl = method == "SSL (passive)" || method == "SSL (active)";
    struct Group
    {
        UINT control;
        UINT label;
        bool shown;
    };
    const Group groups[] = {
        {IDC_FTP_SSL_PROTOCOL, IDC_FTP_SSL_PROTOCOL_LABEL, ssl},
        {IDC_FTP_SSH_KEY, IDC_FTP_SSH_KEY_LABEL, method == "SSH (SCP.exe)"},
        {IDC_FTP_PUTTY_DIR, IDC_FTP_PUTTY_DIR_LABEL, method == "SSH (PSCP.exe)"},
    };
    for (const Group& group : groups)
        for (UINT id : {group.control, group.label})
            if (CWnd* control = GetDlgItem(static_cast<int>(id)))
                control->ShowWindow(group.shown ? SW_SHOW : SW_HIDE);
    m_strHelp = MethodHelpText(method);
    UpdateData(FALSE);
}

void CInstallServerFTPParmsPage::OnMethodChanged()
{
    UpdateData(TRUE);
    ShowMethodControls();
}

BOOL CInstallServerFTPParmsPage::OnSetActive()
{
    CVantrelWizData* data = GetWizData();
    if (!data)
        return FALSE;
    if (data->m_strTransferPort == "0")
        data->m_strTransferPort = kDefaultPort;
    UpdateData(FALSE);
    const BOOL active = CVantrelWizPage::OnSetActive();
    ShowMethodControls();
    return active;
}

bool CInstallServerFTPParmsPage::IsTestFileVerified(const CString& folder, CString& reason)
{
    QFile sums((folder + "SHA256SUMS").Q());
    QFile file((folder + kTestFile).Q());
    if (!file.open(QIODevice::ReadOnly))
    {
        reason = "The test save file " + folder + kTestFile + " is missing.";
        return false;
    }
    const QByteArray digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
    if (sums.open(QIODevice::ReadOnly))
        while (!sums.atEnd())
        {
            // "<digest> <name>", or "<digest> *<name>" for a binary file.
            const QList<QByteArray> fields = sums.readLine().simplified().split(' ');
            if (fields.size() != 2)
                continue;
            const QByteArray name = fields[1].startsWith('*') ? fields[1].mid(1) : fields[1];
            if (name == kTestFile)
            {
                if (fields[0].toLower() == digest)
                    return true;
                break;
            }
        }
    reason = CString("The test save file ") + kTestFile + " does not match its line in the image's SHA256SUMS.";
    return false;
}

BOOL CInstallServerFTPParmsPage::TestTransfer(const CString& system)
{
    CVantrelWizData* data = GetWizData();
    auto* sheet = dynamic_cast<CInstallWizardSheet*>(GetPropertySheet());
    if (!data || !sheet)
        return FALSE;
    SetError("Verifying connection", 1);
    BeginWaitCursorOnUIThread(this);
    const CString folder = GetProgramDirectory();
    CString reason;
    if (!IsTestFileVerified(folder, reason))
    {
        EndWaitCursorOnUIThread(this);
        SetError(reason, 0);
        return FALSE;
    }
    CVantrelRPC* connection = sheet->GetRPCConnection(system);
    if (connection)
        connection->RunCommand(system, "QSYS/DLTF FILE(QGPL/FTPTEST)");
    TransferTester tester;
    {
        const std::lock_guard<std::mutex> guard(g_testerLock);
        tester = Tester();
    }
    // Unless a test put its own in place, the sheet's test transfer sends the file.
    if (!tester)
        tester = [sheet](const CString& target, const CString& localFile, const CString& library,
                         const CString& saveFile, CString& outputFile)
        { return sheet->TestTransferSaveFile(target, localFile, library, saveFile, outputFile); };
    CString output;
    const CString method = data->m_strTransferMethod;
    if (!tester || !tester(system, folder + kTestFile, "QGPL", "FTPTEST", output))
    {
        EndWaitCursorOnUIThread(this);
        SetError(method + " verification to " + system + " failed. " + (output.IsEmpty() ? CString() : ReadLocalTextFile(output)),
                 0);
        return FALSE;
    }
    if (!connection || !connection->CheckObject("QGPL", "FTPTEST", "*FILE"))
    {
        EndWaitCursorOnUIThread(this);
        SetError(method + " verification to " + system + " failed.  ", 0);
        return FALSE;
    }
    EndWaitCursorOnUIThread(this);
    SetError(CString(), 1);
    return TRUE;
}

LRESULT CInstallServerFTPParmsPage::OnWizardNext()
{
    if (!m_view.IsValid() || m_view.IsBusy())
        return -1;
    {
        CBusyGuard busy(m_view, this);
        CVantrelWizData* data = GetWizData();
        if (!data)
            return -1;
        UpdateData(TRUE);
        if (!IsValidPort(data->m_strTransferPort))
        {
            SetError("The port is invalid.", 0);
            return -1;
        }
        if (data->m_strTransferPort == kDefaultPort)
        {
            data->m_strTransferPort = "0";
            UpdateData(FALSE);
        }
        const CString system = data->m_vecSystems.empty() ? CString() : data->m_vecSystems.front();
        if (data->m_strTransferMethod == "SSH (SCP.exe)")
        {
            SetError("Checking for scp.exe...", 1);
            if (platform::FindProgram("scp.exe").empty())
            {
                SetError("scp.exe not found.  OpenSSH must be installed on your Windows system", 0);
                return -1;
            }
            if (!QFileInfo(MapInstallerPath(data->m_strSSHKeyFile).Q()).isFile())
            {
                SetError("The specified SSH key file was not found.  See the Vantrel FAQ.", 0);
                return -1;
            }
        }
        if (m_bCheckConnection && !TestTransfer(system))
            return -1;
    }
    return CVantrelWizPage::OnWizardNext();
}

const CRuntimeClass* CInstallServerFTPParmsPage::GetNextPage()
{
    CVantrelWizData* data = GetWizData();
    if (!data)
        return nullptr;
    return RoutePageClass(this, data->m_nInstallType == 1 ? "CInstallSummaryPage" : "CInstallClientPathPage");
}

void CInstallServerFTPParmsPage::InitResizeLayout()
{
    AnchorControl(IDC_INSTALL_PAGE_LABEL, 0, 0, 1, 0);
    AnchorControl(IDC_FTP_HELP, 0, 0, 1, 0);
    AnchorControl(IDC_FTP_SSH_KEY, 0, 0, 1, 0);
    AnchorControl(IDC_FTP_PUTTY_DIR, 0, 0, 1, 0);
}
