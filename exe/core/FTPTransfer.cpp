#include "FTPTransfer.h"

#include "AnalyzeOnHostLink.h"
#include "AppLog.h"
#include "AppWndLink.h"
#include "CWnd.h"
#include "Clock.h"
#include "ErrorTexts.h"
#include "KernelObjects.h"
#include "MessageCore.h"
#include "RemoteCommand.h"
#include "SystemAddress.h"
#include "TransferEngineLink.h"
#include "TransferMethods.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "TextHelpers.h"
#include "LocalFileHelpers.h"
#include "ZebrunHelper.h"
#include "WindowRouting.h"
#include "WindowStyles.h"
#include "Workstation.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryFile>

namespace
{
const char* const kReadFunction = "CFTPTransfer::ReadRemoteTextFile";
const char* const kTrustedCertificatesValue = "SSLTrustedCertificates";

bool IsSecureMethod(int method)
{
    return method == TRANSFER_SSL_PASSIVE || method == TRANSFER_SSL_ACTIVE;
}

CString ElapsedText(ULONGLONG started)
{
    return CString::Formatted("%llu", static_cast<unsigned long long>(GetTickCount64() - started));
}
} // namespace

CFTPTransfer::CFTPTransfer(const CString& system, BOOL partition)
    : m_strSystem(system), m_bPartition(partition),
      m_iMethod(CVantrelPreferences::GetConnectionFTPMethod(system, partition))
{
}

CFTPTransfer::~CFTPTransfer()
{
    Close();
}

BOOL CFTPTransfer::IsCreatedYet(int method) const
{
    if (m_iConnectedMethod != method)
        return FALSE;
    // The secure methods may run through the transfer engine's helper, without a handle.
    return method == TRANSFER_WININET ? m_hConnection != nullptr : m_bConnected;
}

BOOL CFTPTransfer::OpenSession()
{
    Close();
    m_hSession = InternetOpen("Vantrel", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    return m_hSession != nullptr;
}

BOOL CFTPTransfer::Connect(int method, int port, const CString& user, const CString& password)
{
    if (!IsFtpTransferMethod(method))
    {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    if (m_hConnection || !m_hSession)
    {
        if (!OpenSession())
            return FALSE;
    }
    if (IsSecureMethod(method))
    {
        std::string trusted =
            CVantrelPreferences::GetConnectionString(m_strSystem, kTrustedCertificatesValue, m_bPartition).GetString();
        if (!trusted.empty())
            InternetSetOption(m_hSession, INTERNET_OPTION_TRUSTED_CERTIFICATES, trusted.data(),
                              static_cast<DWORD>(trusted.size()));
    }
    SystemAddress address;
    std::string failure;
    const std::string host = ResolveSystemAddress(m_strSystem.GetString(), address, failure)
                                 ? address.host
                                 : std::string(m_strSystem.GetString());
    DWORD flags = INTERNET_FLAG_NO_CACHE_WRITE;
    if (method != TRANSFER_SSL_ACTIVE)
        flags |= INTERNET_FLAG_PASSIVE;
    if (IsSecureMethod(method))
        flags |= INTERNET_FLAG_SECURE;
    const INTERNET_PORT used = static_cast<INTERNET_PORT>(port > 0 && port <= 65535 ? port : INTERNET_DEFAULT_FTP_PORT);
    m_hConnection = InternetConnect(m_hSession, host.c_str(), used, user.GetString(), password.GetString(),
                                    INTERNET_SERVICE_FTP, flags, 0);
    if (!m_hConnection)
    {
        const DWORD error = GetLastError();
        Close();
        SetLastError(error);
        return FALSE;
    }
    m_iPort = used;
    m_iMethod = method;
    m_iConnectedMethod = method;
    m_bConnected = TRUE;
    return TRUE;
}

BOOL CFTPTransfer::TestSecureConnection(int method, int port, const CString& user, const CString& password,
                                        CString& details, DWORD& error)
{
    const int used = port > 0 ? port : INTERNET_DEFAULT_FTP_PORT;
    details += "  Attempting to establish an ftp connection to the server " + m_strSystem +
               CString::Formatted(" port %d", used) + " with user " + user +
               " (ssl=1, passive=" + (method == TRANSFER_SSL_PASSIVE ? "1" : "0") + ")...";
    if (Connect(method, port, user, password))
    {
        error = 0;
        details += "\r\n";
        return TRUE;
    }
    error = GetLastError();
    char response[1024] = {};
    DWORD code = 0;
    DWORD length = sizeof response;
    InternetGetLastResponseInfo(&code, response, &length);
    details += "\r\n    " + GetLastErrorText();
    if (error != ERROR_INTERNET_EXTENDED_ERROR && response[0])
        details += "    " + CString(response) + "\r\n";
    return FALSE;
}

BOOL CFTPTransfer::TestConnection(int method, CString& details, DWORD& error)
{
    error = 1;
    if (!GetAppWnd())
        return FALSE;
    if (!IsCreatedYet(method))
    {
        details += CString::Formatted("IsCreatedYet == false for mode %d\r\n", method);
        return FALSE;
    }
    if (IsFtpTransferMethod(method))
    {
        char folder[1000] = {};
        DWORD length = sizeof folder;
        if (FtpGetCurrentDirectory(m_hConnection, folder, &length))
        {
            error = 0;
            details += "FtpGetCurrentDirectory() OK\r\n";
            return TRUE;
        }
        const DWORD failure = GetLastError();
        details += "FtpGetCurrentDirectory() failed\r\n";
        details += CString::Formatted("error = %u - ", failure) + GetLastErrorText() + "\r\n";
        // The next connection test sets the session up again.
        Close();
        return FALSE;
    }
    if (method == TRANSFER_SSH || method == TRANSFER_SSH_PSCP)
    {
        details += "Not checked (not supported)\r\n";
        error = method == TRANSFER_SSH ? 70004 : 70005;
        return TRUE;
    }
    details += CString::Formatted("FTP Connection mode #%d - ", method) + GetTransferMethodName(method) +
               " NOT YET SUPPORTED\r\n";
    error = 70000;
    return TRUE;
}

BOOL CFTPTransfer::CheckConnection(int method, CString& details, DWORD& error)
{
    ITransferEngine* engine = GetTransferEngine();
    return engine ? engine->CheckConnection(*this, method, details, error) : TestConnection(method, details, error);
}

BOOL CFTPTransfer::EnsureConnected()
{
    ITransferEngine* engine = GetTransferEngine();
    return engine ? engine->EnsureConnected(*this) : m_hConnection != nullptr;
}

BOOL CFTPTransfer::IsConnected(int method) const
{
    return method == TRANSFER_WININET ? m_hSession && m_hConnection : m_bConnected;
}

void CFTPTransfer::ClearHandles()
{
    m_hSession = nullptr;
    m_hConnection = nullptr;
    m_hSecondSession = nullptr;
    m_hSecondConnection = nullptr;
    m_bConnected = FALSE;
    m_iConnectedMethod = -1;
}

void CFTPTransfer::Close()
{
    if (m_hConnection)
        InternetCloseHandle(m_hConnection);
    if (m_hSession)
        InternetCloseHandle(m_hSession);
    m_hConnection = nullptr;
    m_hSession = nullptr;
    m_bConnected = FALSE;
    m_iConnectedMethod = -1;
}

void CFTPTransfer::UseMethod(int method)
{
    if (method == m_iMethod)
        return;
    Close();
    m_iMethod = method;
}

void CFTPTransfer::SetConnected(BOOL connected, int method)
{
    m_bConnected = connected;
    m_iConnectedMethod = connected ? method : -1;
    if (connected)
        m_iMethod = method;
}

BOOL CFTPTransfer::GetFile(const CString& remotePath, const CString& localPath, BOOL binary)
{
    if (!m_hConnection)
    {
        SetLastError(ERROR_INTERNET_INCORRECT_HANDLE_STATE);
        return FALSE;
    }
    return FtpGetFile(m_hConnection, remotePath.GetString(), localPath.GetString(), FALSE, FILE_ATTRIBUTE_NORMAL,
                      INTERNET_FLAG_RELOAD | (binary ? FTP_TRANSFER_TYPE_BINARY : FTP_TRANSFER_TYPE_ASCII), 0);
}

BOOL CFTPTransfer::PutFile(const CString& localPath, const CString& remotePath, BOOL binary)
{
    if (!m_hConnection)
    {
        SetLastError(ERROR_INTERNET_INCORRECT_HANDLE_STATE);
        return FALSE;
    }
    return FtpPutFile(m_hConnection, localPath.GetString(), remotePath.GetString(),
                      INTERNET_FLAG_RELOAD | (binary ? FTP_TRANSFER_TYPE_BINARY : FTP_TRANSFER_TYPE_ASCII), 0);
}

CString CFTPTransfer::ReadRemoteTextFile(const CString& remotePath)
{
    const ULONGLONG started = GetTickCount64();
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (!appWnd)
        return CString();
    DWORD error = 0;
    CString details;
    const ConnectionInfoPtr record =
        appWnd->IsFTPConnectionAvailable(m_strSystem, FALSE, &error, details, -1, FALSE, m_bPartition);
    if (!record)
        return CString();
    CFTPTransfer* session = record->m_pTransferSession.get();
    if (!session)
    {
        MsgBox(appWnd, CString::Formatted("FTP mode %d not supported", m_iMethod), MB_ICONINFORMATION,
               "KVD Vantrel for Halvos");
        return CString();
    }
    const CString prefix = m_strSystem + " - FTPTransfer::RunCommand - ";
    const int method = session->GetMethod();
    // A file of its own for each read, so that reads at once on two threads cannot mix.
    QTemporaryFile working(CVantrelPaths::JoinPath(GetTempDir(), "temp_XXXXXX.txt").Q());
    if (!working.open())
        return CString();
    working.close();
    const CString local(working.fileName());
    if (method == TRANSFER_SSH || method == TRANSFER_SSH_PSCP)
        return ReadRemoteTextFileSSH(remotePath, local, started);
    if (!IsFtpTransferMethod(method))
        return CString();
    const CString kind = method == TRANSFER_WININET ? "WININET" : "SSL";
    ITransferEngine* engine = GetTransferEngine();
    if (engine && IsSecureMethod(method))
    {
        // Always a text transfer, whatever the file holds.
        CString log = CString::Formatted("Establish a secure FTP connection to %s on port %d\n", m_strSystem.GetString(),
                                         session->GetPort());
        if (!engine->DownloadSecure(*session, remotePath, local, FALSE, log))
        {
            VANTREL_LOG(prefix + "SSL ReadRemoteTextFile ERROR " + remotePath + " - " + log, LOG_ERROR, kReadFunction);
            return CString();
        }
        VANTREL_LOG(prefix + "SSL ReadRemoteTextFile OK " + remotePath + " - " + local + " (" + ElapsedText(started) +
                        " ms)",
                    LOG_DEBUG, kReadFunction);
        return ReadLocalTextFile(local);
    }
    if (!session->GetFile(remotePath, local, FALSE))
    {
        const CString reason = GetLastErrorText();
        VANTREL_LOG(prefix + kind + " ReadRemoteTextFile ERROR " + remotePath + " to " + local + " (" +
                        ElapsedText(started) + " ms) - " + reason,
                    LOG_ERROR, kReadFunction);
        return CString();
    }
    VANTREL_LOG(prefix + kind + " ReadRemoteTextFile OK " + remotePath + " to " + local + " (" + ElapsedText(started) +
                    " ms)",
                LOG_DEBUG, kReadFunction);
    QFile file(working.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return CString();
    return CString(QString::fromUtf8(file.readAll()));
}

CString CFTPTransfer::ReadRemoteTextFileSSH(CString remotePath, const CString& local, ULONGLONG started)
{
    const CString prefix = m_strSystem + " - FTPTransfer::RunCommand - ";
    // Over SSH a save file is reached as the file it is in the host's file system.
    ReplaceText(remotePath, ".SAVF", ".FILE");
    const std::unique_ptr<CZebrunHelper> helper = CreateZebrunHelper(GetAppWndHwnd(), m_strSystem, -1, m_bPartition);
    if (!helper || (m_iMethod == TRANSFER_SSH_PSCP && !helper->IsPuttyAvailable()))
    {
        VANTREL_LOG(prefix + "SSH ReadRemoteTextFile ERROR - " +
                        (helper ? CString("PUTTY not installed or enabled") : CString("Not available in this version.")),
                    LOG_ERROR, kReadFunction);
        return CString();
    }
    CString errorText;
    if (!helper->TransferFilesSSH({local}, {remotePath}, local, errorText, true, false, -1))
    {
        VANTREL_LOG(prefix + "SSH ReadRemoteTextFile ERROR " + remotePath + " to " + local + " - " + errorText,
                    LOG_ERROR, kReadFunction);
        return CString();
    }
    VANTREL_LOG(prefix + "SSH ReadRemoteTextFile OK " + remotePath + " - " + local + " (" +
                    ElapsedText(started) + " ms)",
                LOG_DEBUG, kReadFunction);
    return ReadLocalTextFile(local);
}

void CFTPTransfer::SetFrameWindow(CWnd* window, HWND handle)
{
    const bool valid = window && IsWindow(handle);
    m_pFrameWnd = valid ? window : nullptr;
    m_hFrameWnd = valid ? handle : nullptr;
}

CWnd* CFTPTransfer::GetOwnerWindow() const
{
    return IsWindow(m_hFrameWnd) ? m_pFrameWnd : nullptr;
}

void CFTPTransfer::SetMainFramePointer(CWnd* window)
{
    SetFrameWindow(window, window ? window->GetSafeHwnd() : nullptr);
}

void CFTPTransfer::AnalyzeOnHalvos(const std::vector<CString>& files, const CString& systemType)
{
    CWnd* owner = GetOwnerWindow();
    if (!owner)
        return;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFTPTransfer::AnalyzeOnHalvos");
    const AnalyzeOnHostDialog dialog = GetAnalyzeOnHostDialog();
    if (!dialog)
    {
        VANTREL_LOG("No import dialog is registered", LOG_ERROR, "CFTPTransfer::AnalyzeOnHalvos");
        return;
    }
    dialog(owner, m_strSystem, files, systemType);
}

int CFTPTransfer::RunCommand(CommandInfo* info)
{
    if (!info)
        return -1;
    if (ITransferEngine* engine = GetTransferEngine())
        return engine->RunCommand(*this, *info);
    const BOOL binary = (m_dwTransferFlags & FTP_TRANSFER_TYPE_BINARY) != 0;
    const QString command = info->m_strCommand.Q();
    BOOL done = FALSE;
    if (command.startsWith(QLatin1String("get")))
        done = GetFile(info->m_strRemotePath, info->m_strLocalPath, binary);
    else if (command.startsWith(QLatin1String("put")))
        done = PutFile(info->m_strLocalPath, info->m_strRemotePath, binary);
    else
    {
        VANTREL_LOG(m_strSystem + " - " + info->m_strCommand + " - not available", LOG_FTPER,
                    "CFTPTransfer::RunCommand");
        return -1;
    }
    if (done)
        return 0;
    const DWORD error = GetLastError();
    info->m_strErrorText = CString::Formatted(" Error %lu", static_cast<unsigned long>(error));
    VANTREL_LOG(m_strSystem + " - " + info->m_strCommand + info->m_strErrorText, LOG_FTPER, "CFTPTransfer::RunCommand");
    return static_cast<int>(error ? error : 1);
}
