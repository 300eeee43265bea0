// The partition helper's FTPS batches through the helper program, its queued uploads and
// its plain-FTP text reads.
#include "PartitionHelper.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "ConnectionInfo.h"
#include "ErrorTexts.h"
#include "FTPTransfer.h"
#include "HostApi.h"
#include "HostNames.h"
#include "KernelObjects.h"
#include "LocalFileHelpers.h"
#include "NumberText.h"
#include "PartitionTexts.h"
#include "SecureFtpHelper.h"
#include "TransferMethods.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include <QtCore/QFile>

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int kPollMs = 500;

// The text after the last "/", the whole text when it has none.
CString FileNameOf(const CString& path)
{
    const int slash = path.ReverseFind('/');
    return slash < 0 ? path : path.Mid(slash + 1);
}

// The text up to and with the last "/", "" when it has none.
CString FolderOf(const CString& path)
{
    const int slash = path.ReverseFind('/');
    return slash < 0 ? CString() : path.Left(slash + 1);
}

// A download's remote entry without its ",size" suffix (a number after the last comma),
// and the size it gave; an entry without one stays whole.
CString CutSizeSuffix(const CString& remote, double& size)
{
    const int comma = remote.ReverseFind(',');
    const CString suffix = comma < 0 ? CString() : remote.Mid(comma + 1).Trim();
    bool number = !suffix.IsEmpty();
    for (int i = 0; number && i < suffix.GetLength(); ++i)
        number = suffix[i].isDigit() || suffix[i] == QLatin1Char('.');
    if (!number)
        return remote;
    size = atof(suffix.GetString());
    return remote.Left(comma);
}

bool HoldsLineBreakOrComma(const CString& path)
{
    return path.Find(',') >= 0 || path.Find('\r') >= 0 || path.Find('\n') >= 0;
}

// The percentage, remote and local file of the output's last "PROGRESS=" line; false when
// it has none or the line is cut short.
bool LastProgress(const CString& output, CString& percent, CString& remote, CString& local)
{
    const int at = static_cast<int>(output.Q().lastIndexOf(QLatin1String("PROGRESS=")));
    if (at < 0)
        return false;
    CString line = output.Mid(at + 9);
    const int end = line.FindOneOf("\r\n");
    if (end >= 0)
        line = line.Left(end);
    const int first = line.Find(',');
    const int second = first < 0 ? -1 : line.Find(',', first + 1);
    if (second < 0)
        return false;
    percent = line.Left(first);
    remote = line.Mid(first + 1, second - first - 1);
    local = line.Mid(second + 1);
    return true;
}

// A host connection keeps its settings on the host side, any other on the partition side;
// a system without a record takes the helper's flag.
BOOL PartitionSide(const ConnectionInfoPtr& record, BOOL helperFlag)
{
    return record ? (record->m_bIsHalvos ? FALSE : TRUE) : helperFlag;
}

void LogFtpError(const CString& text)
{
    VANTREL_LOG(text, LOG_FTPER, "CZebrunHelper::TransferFilesSSL");
}
} // namespace

bool CPartitionHelper::MakeSSLTransferLine(bool download, const CString& localEntry, const CString& remoteEntry,
                                           bool hostConnection, bool binary, CString& line, CString& file)
{
    double size = 0;
    CString local = localEntry;
    CString remote = download ? CutSizeSuffix(remoteEntry, size) : remoteEntry;
    if (download)
    {
        if (remote.Right(1) == "/")
        {
            remote += "*";
            local = FolderOf(local);
        }
        else
            local = FolderOf(local) + FileNameOf(remote);
    }
    else if (local.Right(1) == "/")
        local += "*";
    else if (hostConnection && remote.Left(1) != "/" && remote.Right(1) == "/" && remote.GetLength() <= 11 &&
             IsValidObjectName(remote.Left(remote.GetLength() - 1), true))
        remote = "/QSYS.LIB/" + remote.Left(remote.GetLength() - 1) + ".LIB/" + FileNameOf(local);
    else
        remote = FolderOf(remote) + FileNameOf(local);
    file = download ? remote : local;
    if (HoldsLineBreakOrComma(local) || HoldsLineBreakOrComma(remote))
        return false;
    line = CString(download ? "0," : "1,") + local + "," + remote + "," + FormatDouble(size, 0) + "," +
           (binary ? "1" : "0");
    return true;
}

bool CPartitionHelper::TransferFilesSSL(const std::vector<CString>& localPaths, const std::vector<CString>& remotePaths,
                                        const CString&, CString& status, bool download, bool, int, bool binary)
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    const ConnectionInfoPtr record = appWnd ? appWnd->GetConnectionInfo(m_strSystem) : nullptr;
    const BOOL partition = PartitionSide(record, m_bSettingsFlag);
    CString port = CVantrelPreferences::GetConnectionString(m_strSystem, "FTPPort", partition);
    port.Trim();
    const int method = CVantrelPreferences::GetConnectionFTPMethod(m_strSystem, partition);
    const CString header = CString::Formatted("%s: %s - %s", m_strSystem.GetString(), port.GetString(),
                                              GetTransferMethodName(method).GetString());
    if (!record)
    {
        status =
            CString::Formatted("%s - TransferFilesSSL() - Could not determine connection info", header.GetString());
        LogFtpError(status);
        return false;
    }
    if (method != TRANSFER_SSL_PASSIVE && method != TRANSFER_SSL_ACTIVE)
    {
        status = CString::Formatted(
            "%s - TransferFilesSSL() - The transfer method must be set to SSL in order to use this function.",
            header.GetString());
        LogFtpError(status);
        return false;
    }
    VANTREL_LOG(CString::Formatted("%s - Setting up VantrelFTPHelper script", header.GetString()), LOG_FTPIF,
                "CZebrunHelper::TransferFilesSSL");
    const CString name = "VantrelTransferFilesSSL_" + m_strSystem + "_" + MakeTimeBasedObjectName("T", TRUE);
    const CString input = MakeFreshLocalFileName(GetTempDir(), name + "_In", ".txt");
    const CString output = MakeFreshLocalFileName(GetTempDir(), name + "_Out", ".txt");

    CString lines;
    CString refused;
    CString localFolder;
    CString remoteFolder;
    const size_t count = std::min(localPaths.size(), remotePaths.size());
    for (size_t i = 0; i < count; ++i)
    {
        if (i == 0)
        {
            double size = 0;
            localFolder = FolderOf(localPaths[i]);
            remoteFolder = FolderOf(download ? CutSizeSuffix(remotePaths[i], size) : remotePaths[i]);
        }
        CString line;
        CString file;
        if (!MakeSSLTransferLine(download, localPaths[i], remotePaths[i], !partition, binary, line, file))
        {
            // A comma or a line break would split the helper's line: that pair alone fails.
            refused += CString::Formatted("%s Not transferred: %s - the path holds a comma or a line break\r\n",
                                          header.GetString(), file.GetString());
            continue;
        }
        VANTREL_LOG(line, LOG_FTPDG, "CZebrunHelper::TransferFilesSSL");
        lines += line + "\n";
    }
    if (!refused.IsEmpty())
        LogFtpError(refused);
    if (!WriteStringToFile(input, lines, false))
    {
        status =
            "TransferFilesSSL() + " + CString::Formatted("Unable to create FTP input file %s\r\n", input.GetString());
        LogFtpError(status);
        return false;
    }
    LogFtpError(download
                    ? CString::Formatted("%s Downloading %d file(s) from %s to %s", header.GetString(),
                                         static_cast<int>(count), remoteFolder.GetString(), localFolder.GetString())
                    : CString::Formatted("%s Uploading %d file(s) to %s from %s", header.GetString(),
                                         static_cast<int>(count), remoteFolder.GetString(), localFolder.GetString()));

    CFTPTransfer transfer(m_strSystem, partition);
    HANDLE process = nullptr;
    CString commandLine;
    if (!SecureFtpHelper::StartBatch(transfer, input, output, process, commandLine))
    {
        QFile::remove(input.Q());
        status = "RUNDOSCommand returned FALSE\r\nUnable to perform file transfer using the command " + commandLine +
                 ". \r\n";
        LogFtpError(status);
        return false;
    }
    CString shown;
    for (;;)
    {
        const bool ended = WaitForSingleObject(process, kPollMs) != WAIT_TIMEOUT;
        const CString text = ReadFileIntoString(output, true);
        if (ended)
        {
            CloseHandle(process);
            QFile::remove(output.Q());
            status = CString::Formatted(text.Find("PROGRESS=") >= 0 ? "%s Transfer completed: %s"
                                                                    : "%s Transfer completed but may have failed: %s",
                                        header.GetString(), text.GetString()) +
                     refused;
            LogFtpError(status);
            return true;
        }
        CString percent, remote, local;
        if (LastProgress(text, percent, remote, local) && text != shown)
        {
            shown = text;
            LogFtpError(download ? CString::Formatted("%s Downloading %s to %s... (%s%%)", header.GetString(),
                                                      remote.GetString(), local.GetString(), percent.GetString())
                                 : CString::Formatted("%s Uploading %s to %s... (%s%%)", header.GetString(),
                                                      local.GetString(), remote.GetString(), percent.GetString()));
        }
    }
}

CString CPartitionHelper::ReadRemoteFile(const CString& remotePath, int, BOOL quiet)
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    const CString local = CVantrelPaths::JoinPath(GetTempDir(), m_strSystem + "ReadFTPFile.out");
    QFile::remove(local.Q());
    const BOOL partition = m_bSettingsFlag;
    const int method = CVantrelPreferences::GetConnectionFTPMethod(m_strSystem, partition);
    DWORD error = 0;
    CString details;
    const ConnectionInfoPtr record =
        appWnd ? appWnd->IsFTPConnectionAvailable(m_strSystem, FALSE, &error, details, -1, quiet, partition) : nullptr;
    if (!record || !record->m_pTransferSession)
        return CString();
    if (method != TRANSFER_WININET)
    {
        if (!quiet)
            MsgBox(GetOwnerWnd(),
                   "Unable to download file " + remotePath + " because Transfer method " +
                       GetTransferMethodName(method) + " has not been implemented yet.",
                   MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return CString();
    }
    CFTPTransfer& transfer = *record->m_pTransferSession;
    if (!FtpGetFile(transfer.GetConnection(), remotePath.GetString(), local.GetString(), FALSE, FILE_ATTRIBUTE_NORMAL,
                    INTERNET_FLAG_RELOAD | FTP_TRANSFER_TYPE_ASCII, 0))
    {
        if (!quiet)
            MsgBox(GetOwnerWnd(),
                   "Unable to download file " + remotePath + ".  The destination file was " + local + "\r\n" +
                       GetLastErrorText(),
                   MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return CString();
    }
    return ReadFileIntoString(local, true);
}
