#include "FTPTransferEngine.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CWnd.h"
#include "Clock.h"
#include "DocumentOpener.h"
#include "ErrorTexts.h"
#include "ExplorerTreePane.h"
#include "FTPTransfer.h"
#include "IFSFiles.h"
#include "KernelObjects.h"
#include "RemoteCommand.h"
#include "SecureFtpHelper.h"
#include "StoredProcedureMgrLink.h"
#include "TextHelpers.h"
#include "TransferMethods.h"
#include "Util.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"
#include "Workstation.h"
#include "ZebrunHelper.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

namespace
{
const char* const kFunction = "CFTPTransfer::RunCommand";

CFTPTransferEngine g_engine;

// Line breaks and NUL would end an FTP command early and let the rest act as a command
// of its own; such texts are never sent.
bool HasControlBreak(const CString& text)
{
    const QString q = text.Q();
    return q.contains(QLatin1Char('\r')) || q.contains(QLatin1Char('\n')) || q.contains(QChar(0));
}

// A raw FTP sign-on command shows no password.
CString LoggedRawCommand(const CString& command)
{
    CString shown = command;
    if (shown.GetLength() >= 5 && shown.Left(5).CompareNoCase("PASS ") == 0)
        shown = "PASS <password>";
    return MaskPasswords(shown);
}
} // namespace

struct CFTPTransferEngine::Command
{
    CFTPTransfer& transfer;
    CommandInfo& info;
    ULONGLONG started;
    CString system;
    CString local;
    CString remote;

    CString Elapsed() const
    {
        return CString::Formatted("%llu", static_cast<unsigned long long>(GetTickCount64() - started));
    }
    CString Prefix() const { return system + " - FTPTransfer::RunCommand - "; }
    // The outcome as the record's status text, logged at the level.
    void Status(const CString& text, int level) const
    {
        info.m_strStatus = text;
        VANTREL_LOG(text, level, kFunction);
    }
    void Stamp() const { transfer.m_strLastUsed = FormatLocalTimestamp(); }
    IVantrelWindow* Frame() const { return dynamic_cast<IVantrelWindow*>(transfer.GetOwnerWindow()); }
};

void CFTPTransferEngine::Install()
{
    RegisterTransferEngine(&g_engine);
}

void CFTPTransferEngine::Uninstall()
{
    if (GetTransferEngine() == &g_engine)
        RegisterTransferEngine(nullptr);
}

int CFTPTransferEngine::RunCommand(CFTPTransfer& transfer, CommandInfo& info)
{
    if (!GetAppWnd())
        return -1;
    const ULONGLONG started = GetTickCount64();
    transfer.m_dwLastError = 0;
    transfer.m_strLastErrorText.Empty();
    info.m_iTransferMethod = transfer.GetMethod();
    transfer.m_strLastUsed = FormatLocalTimestamp();
    Command command{transfer, info, started, info.m_strSystem, info.m_strLocalPath, info.m_strRemotePath};
    const CString& text = info.m_strCommand;
    if (HasControlBreak(text) || HasControlBreak(command.local) || HasControlBreak(command.remote))
    {
        command.Status(command.Prefix() + "ERROR - a line break or NUL in the command or a path; nothing was sent",
                       LOG_ERROR);
        return -1;
    }
    const auto begins = [&text](const char* word) { return text.Find(word) == 0; };
    const int length = text.GetLength();
    if (length > 3 && text.Left(3) == "get")
        return Download(command);
    if (length > 12 && text.Left(12) == "open library" && transfer.GetOwnerWindow())
        return OpenLibrary(command);
    if (begins("opensplf"))
    {
        command.Stamp();
        return OpenSpooledFile(transfer, info);
    }
    if (begins("explorer"))
        return OpenFileExplorer(command.Frame(), command.local) == 0 ? 0 : -1;
    if (begins("open"))
        return OpenTarget(command);
    if (begins("put"))
        return Upload(command);
    if (length > 11 && text.Left(11) == "NMON IMPORT")
        return ImportNmonData(command, text.Mid(12));
    return SendRawCommand(command);
}

int CFTPTransferEngine::Download(Command& command)
{
    switch (command.info.m_iTransferMethod)
    {
    case TRANSFER_WININET:
        return DownloadWinInet(command);
    case TRANSFER_SSL_PASSIVE:
    case TRANSFER_SSL_ACTIVE:
        return TransferSecure(command, true);
    case TRANSFER_SSH:
    case TRANSFER_SSH_PSCP:
        return TransferSSH(command, true);
    default:
        return DownloadSQL(command);
    }
}

int CFTPTransferEngine::Upload(Command& command)
{
    switch (command.info.m_iTransferMethod)
    {
    case TRANSFER_WININET:
        return UploadWinInet(command);
    case TRANSFER_SSL_PASSIVE:
    case TRANSFER_SSL_ACTIVE:
        return TransferSecure(command, false);
    case TRANSFER_SSH:
    case TRANSFER_SSH_PSCP:
        return TransferSSH(command, false);
    default:
        return -1;
    }
}

int CFTPTransferEngine::DownloadWinInet(Command& command)
{
    CFTPTransfer& transfer = command.transfer;
    if (!transfer.EnsureConnected())
    {
        command.Stamp();
        return -1;
    }
    // The file arrives beside the local path and replaces it only when complete.
    if (FtpGetFile(transfer.GetConnection(), command.remote.GetString(), command.local.GetString(), FALSE,
                   transfer.m_dwDownloadAttributes, transfer.m_dwTransferFlags, 0))
    {
        VANTREL_LOG(command.Prefix() + "WININET get OK " + command.remote + " to " + command.local + " (" +
                        command.Elapsed() + " ms)",
                    LOG_DEBUG, kFunction);
        command.Stamp();
        return 0;
    }
    transfer.m_dwLastError = GetLastError();
    transfer.m_strLastErrorText = GetLastErrorText();
    command.Status(command.Prefix() + "WININET get ERROR " + command.remote + " to " + command.local + " (" +
                       command.Elapsed() + " ms) - " +
                       CString::Formatted("%d", static_cast<int>(transfer.m_dwLastError)) + " - " +
                       transfer.m_strLastErrorText,
                   LOG_ERROR);
    command.Stamp();
    return -1;
}

int CFTPTransferEngine::UploadWinInet(Command& command)
{
    CFTPTransfer& transfer = command.transfer;
    if (command.info.m_strSystem.CompareNoCase(transfer.GetSystem()) != 0)
    {
        const int blank = transfer.m_strFileName.Find(' ');
        if (blank >= 0)
            transfer.m_strFileName = transfer.m_strFileName.Left(blank);
        command.Stamp();
        return CopySaveFileBetweenSystems(command);
    }
    if (!transfer.EnsureConnected())
    {
        command.Stamp();
        return -1;
    }
    if (FtpPutFile(transfer.GetConnection(), command.local.GetString(), command.remote.GetString(),
                   transfer.m_dwTransferFlags, 0))
    {
        command.Status(command.Prefix() + "WININET put OK " + command.local + " to " + command.remote + " (" +
                           command.Elapsed() + " ms)",
                       LOG_DEBUG);
        command.Stamp();
        return 0;
    }
    transfer.m_dwLastError = GetLastError();
    transfer.m_strLastErrorText = GetLastErrorText();
    // What reached the server of a cut upload is no file of the user's: it goes.
    if (transfer.m_dwLastError != ERROR_FILE_NOT_FOUND)
        FtpDeleteFile(transfer.GetConnection(), command.remote.GetString());
    command.Status(command.Prefix() + "WININET put ERROR " + command.local + " to " + command.remote + " (" +
                       command.Elapsed() + " ms) - " +
                       CString::Formatted("%d", static_cast<int>(transfer.m_dwLastError)) + " - " +
                       transfer.m_strLastErrorText,
                   LOG_DEBUG);
    command.Stamp();
    return -1;
}

int CFTPTransferEngine::TransferSecure(Command& command, bool download)
{
    CFTPTransfer& transfer = command.transfer;
    const CString verb = download ? "get" : "put";
    CString log = "Establishing FTP connection to system " + command.system + " on port " +
                  CVantrelPreferences::GetConnectionString(transfer.GetSystem(), "FTPPort", transfer.IsPartition()) +
                  "\r\n";
    if (!SecureFtpHelper::IsSecureFTPConnectionAvailable(transfer, log, FALSE, TRUE))
    {
        command.Status(command.Prefix() + "SSL " + verb + " ERROR ESTABLISHING CONNECTION - " + log,
                       download ? LOG_ERROR : LOG_DEBUG);
        return -1;
    }
    const BOOL binary = (transfer.m_dwTransferFlags & FTP_TRANSFER_TYPE_BINARY) != 0;
    if (SecureFtpHelper::Transfer(transfer, download, command.local, command.remote, binary, log))
    {
        command.Status(download ? command.Prefix() + "SSL get OK - " + command.remote + " to " + command.local + " (" +
                                      command.Elapsed() + " ms)"
                                : command.system + " -  FTPTransfer::RunCommand - SSL put OK - " + command.local +
                                      " to " + command.remote + " (" + command.Elapsed() + " ms)",
                       LOG_DEBUG);
        command.Stamp();
        return 0;
    }
    command.Status(command.Prefix() + "SSL " + verb + " ERROR - " + log, LOG_ERROR);
    command.Stamp();
    return -1;
}

int CFTPTransferEngine::TransferSSH(Command& command, bool download)
{
    const CString& local = command.local;
    const CString& remote = command.remote;
    const std::unique_ptr<CZebrunHelper> helper =
        CreateZebrunHelper(GetAppWndHwnd(), command.system, -1, command.info.m_bOwnSettingsKey);
    if (!helper)
    {
        command.Status(command.Prefix() + "SSH " + (download ? "get" : "put") + " ERROR " +
                           (download ? remote + " to " + local : local + " to " + remote) +
                           " - Not available in this version.",
                       LOG_ERROR);
        return 3;
    }
    if (command.info.m_iTransferMethod == TRANSFER_SSH_PSCP && !helper->IsPuttyAvailable())
    {
        command.Status(download ? command.Prefix() + "SSH get ERROR " + remote + " to " + local +
                                      " - PUTTY not installed or enabled"
                                : command.Prefix() + "SSH ERROR - PUTTY not installed or enabled",
                       LOG_ERROR);
        return 2;
    }
    CString errorText;
    const bool done =
        SshCopyMovedAll(helper->TransferFilesSSH({local}, {remote}, remote, errorText, download,
                                                 command.info.m_bTransferOption != 0, command.info.m_iShowWindow),
                        errorText);
    const CString paths = download ? remote + " to " + local : local + " to " + remote;
    const CString verb = download ? "get" : "put";
    if (done)
        command.Status(command.Prefix() + "SSH " + verb + " OK " + paths + " (" + command.Elapsed() + " ms)",
                       LOG_DEBUG);
    else
        command.Status(command.Prefix() + "SSH " + verb + " ERROR " + paths + " - " + errorText,
                       download ? LOG_ERROR : LOG_DEBUG);
    command.Stamp();
    return done ? 0 : 3;
}

int CFTPTransferEngine::DownloadSQL(Command& command)
{
    const CString paths = command.remote + " to " + command.local;
    // A binary file (a save file) comes byte for byte; text through the host's CLOB reader.
    if (command.transfer.m_dwTransferFlags & FTP_TRANSFER_TYPE_BINARY)
    {
        CUtil util(command.transfer.GetSystem(), 0, command.Frame());
        const BOOL copied = util.CopyIFSFileThroughSQL(command.transfer.GetSystem(), command.remote, command.local);
        CString reason;
        if (!copied)
        {
            // Why the read brought nothing: no such file, or more than one SQL read takes.
            CString changed;
            CString size;
            CString content;
            if (!util.GetIFSFileInfo(command.transfer.GetSystem(), command.remote, changed, size, content) ||
                size.Trim().IsEmpty())
                reason = " - the file was not found";
            else if (TextToInt64(size) >= kIFSFileSizeLimit)
                reason = " - the file's " + size + CString::Formatted(" bytes are more than the %d an SQL read takes",
                                                                      kIFSFileSizeLimit);
        }
        command.Status(command.Prefix() + "SQL get " + (copied ? "OK " : "ERROR ") + paths + " (" +
                           command.Elapsed() + " ms)" + reason,
                       copied ? LOG_INFO : LOG_DEBUG);
        command.Stamp();
        return copied ? 0 : -1;
    }
    const CString text = ReadHostFileViaSQL(command.Frame(), command.transfer.GetSystem(), command.remote);
    if (text.IsEmpty())
    {
        command.Status(command.Prefix() + "SQL get ERROR " + paths + " (" + command.Elapsed() + " ms)", LOG_DEBUG);
        command.Stamp();
        return -1;
    }
    QSaveFile file(command.local.Q());
    const QByteArray bytes = text.Q().toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    {
        command.Status(command.Prefix() + "SQL get ERROR " + paths + " (" + command.Elapsed() + " ms) - " +
                           CString(file.errorString()),
                       LOG_ERROR);
        command.Stamp();
        return -1;
    }
    command.Status(command.Prefix() + "SQL get OK " + paths + " (" + command.Elapsed() + " ms)", LOG_INFO);
    command.Stamp();
    return 0;
}

int CFTPTransferEngine::CopySaveFileBetweenSystems(Command& command)
{
    CFTPTransfer& transfer = command.transfer;
    if (transfer.m_strSourceFolder.IsEmpty() || transfer.m_strFileName.IsEmpty() ||
        transfer.m_strTargetLibrary.IsEmpty() || !transfer.m_hSecondConnection)
    {
        command.Status(command.system + " - save-file copy between systems is not configured", LOG_ERROR);
        return -1;
    }
    if (!transfer.EnsureConnected())
        return -1;
    const CString& fileName = transfer.m_strFileName;
    const int dot = fileName.Find('.');
    CString base = dot >= 0 ? fileName.Left(dot) : fileName;
    CString extension = dot >= 0 ? fileName.Mid(dot + 1) : CString();
    TrimUpper(extension);
    const CString type = dot < 0 ? CString() : extension == "SAVF" ? CString("SAVF") : CString("FILE");
    if (base.GetLength() > 10)
        base = base.Left(5) + base.Right(5);
    const CString local = CVantrelPaths::JoinPath(GetTempDir(), fileName);
    if (!FtpGetFile(transfer.GetConnection(), (transfer.m_strSourceFolder + fileName).GetString(), local.GetString(),
                    FALSE, transfer.m_dwDownloadAttributes, transfer.m_dwTransferFlags, 0))
        return -1;
    const CString target = "/QSYS.LIB/" + transfer.m_strTargetLibrary + ".LIB/" + base + "." + type;
    if (!FtpPutFile(transfer.m_hSecondConnection, local.GetString(), target.GetString(), transfer.m_dwTransferFlags,
                    0))
        return -1;
    QFile::remove(local.Q());
    return 0;
}

int CFTPTransferEngine::SendRawCommand(Command& command)
{
    const HINTERNET connection = command.transfer.GetConnection();
    const CString& text = command.info.m_strCommand;
    if (connection && FtpCommand(connection, FALSE, FTP_TRANSFER_TYPE_ASCII, text.GetString(), 0, nullptr))
    {
        VANTREL_LOG(command.Prefix() + "FTP command OK " + LoggedRawCommand(text), LOG_DEBUG, kFunction);
        command.Stamp();
        return 0;
    }
    VANTREL_LOG(command.Prefix() + "FTP command ERROR " + LoggedRawCommand(text) +
                    (connection ? " - " + GetLastErrorText() : CString(" - no connection")),
                LOG_DEBUG, kFunction);
    return -1;
}

int CFTPTransferEngine::OpenLibrary(Command& command)
{
    CString library = command.info.m_strCommand.Mid(13);
    library.Trim();
    auto* tree = dynamic_cast<IExplorerTreePane*>(command.transfer.GetOwnerWindow());
    if (!tree)
        return -1;
    tree->OpenLibrary(library, command.system);
    command.Stamp();
    return 0;
}

int CFTPTransferEngine::OpenTarget(Command& command)
{
    const CString target = command.info.m_strCommand.Mid(5);
    if (target.Find("http") < 0 && !QFileInfo::exists(target.Q()))
    {
        command.info.m_strExpectedResult = "File not found";
        command.Status(command.Prefix() + "File not found " + target, LOG_ERROR);
        return -1;
    }
    return OpenURLOrFile(command.Frame(), target) == 1 ? 0 : -1;
}

int CFTPTransferEngine::ImportNmonData(Command& command, const CString& parameters)
{
    command.Stamp();
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (!appWnd)
        return -1;
    StoredProcedureMgrRequest request;
    request.owner = appWnd;
    request.ownerHandle = GetAppWndHwnd();
    // The collection goes to the transfer's own system unless an import system is set.
    request.system =
        command.transfer.m_strImportSystem.IsEmpty() ? command.transfer.GetSystem() : command.transfer.m_strImportSystem;
    request.componentType = 4;
    const std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
    if (!manager)
    {
        command.Status(command.Prefix() + "NMON IMPORT ERROR - the routine manager is not available", LOG_ERROR);
        return -1;
    }
    manager->SetBatchMode(FALSE, FALSE);
    const CString routine = "QZKMNMCRT2";
    if (!manager->CreateRoutine(routine) ||
        !manager->QueueProcedureCall(routine, parameters, "NMON collection created successfully", TRUE))
    {
        command.Status(command.Prefix() + "NMON IMPORT ERROR - " + routine + " could not be created or queued",
                       LOG_ERROR);
        return -1;
    }
    return 0;
}

BOOL CFTPTransferEngine::CheckConnection(CFTPTransfer& transfer, int method, CString& details, DWORD& error)
{
    if (method != TRANSFER_SSL_PASSIVE && method != TRANSFER_SSL_ACTIVE)
        return transfer.TestConnection(method, details, error);
    error = 1;
    if (!GetAppWnd())
        return FALSE;
    if (!transfer.IsCreatedYet(method))
    {
        details += CString::Formatted("IsCreatedYet == false for mode %d\r\n", method);
        return FALSE;
    }
    // The main window's test sets the flag again after its own check.
    transfer.SetConnected(FALSE, method);
    details += "Attempting to establish a FTP connection to system " + transfer.GetSystem() + " on port " +
               CVantrelPreferences::GetConnectionString(transfer.GetSystem(), "FTPPort", transfer.IsPartition()) +
               "\r\n";
    if (!SecureFtpHelper::TestUpload(transfer, details))
        return FALSE;
    error = 0;
    return TRUE;
}

BOOL CFTPTransferEngine::IsSecureFTPConnectionAvailable(CFTPTransfer& transfer, CString& log, BOOL verbose,
                                                        BOOL keepRunning)
{
    return SecureFtpHelper::IsSecureFTPConnectionAvailable(transfer, log, verbose, keepRunning);
}

BOOL CFTPTransferEngine::DownloadSecure(CFTPTransfer& transfer, const CString& remote, const CString& local,
                                        BOOL binary, CString& log)
{
    return SecureFtpHelper::IsSecureFTPConnectionAvailable(transfer, log, FALSE, TRUE) &&
           SecureFtpHelper::Transfer(transfer, TRUE, local, remote, binary, log);
}

BOOL CFTPTransferEngine::EnsureConnected(CFTPTransfer& transfer)
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (!appWnd)
        return FALSE;
    const int method = transfer.GetMethod();
    // A connection that answers is used as it is; the main window's test signs on again
    // otherwise.
    CString details;
    DWORD error = 1;
    if (transfer.IsCreatedYet(method) && transfer.TestConnection(method, details, error))
        return TRUE;
    const ConnectionInfoPtr record = appWnd->IsFTPConnectionAvailable(transfer.GetSystem(), FALSE, &error, details,
                                                                      method, FALSE, transfer.IsPartition());
    return record && record->m_pTransferSession.get() == &transfer && transfer.GetConnection() ? TRUE : FALSE;
}
