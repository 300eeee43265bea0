// Action 1's work: the selection saved on the source, sent by the source's FTP client to
// the target and restored there. The target is prepared and the sending tried once while
// the dialog is open; the warnings decide whether the transfer is queued.
#include "VantrelTransferCollectionDlg.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CodeLookups.h"
#include "CollectionTransferCommands.h"
#include "Folder.h"
#include "FolderKinds.h"
#include "FolderLib.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostListAPI.h"
#include "HostReceivers.h"
#include "FolderSaveFile.h"
#include "HostNames.h"
#include "NumberText.h"
#include "RemoteCommand.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelTransferValidationDlg.h"

#include <QtCore/QDateTime>

namespace
{
constexpr const char* kHeading =
    "Please READ the following confirmations and warnings (if present) before continuing this transfer.  Depending "
    "on the warnings shown, the transfer MAY NOT BE POSSIBLE and it is best to resolve the issue(s) before "
    "continuing.";
constexpr int kFtpLogRows = 10000;
} // namespace

void CVantrelTransferCollectionDlg::Queue(const CString& system, const CString& command, const CString& message)
{
    if (const std::uint64_t id = CRemoteCommand::AddCommand(system, command, message))
        m_vecQueued.push_back(id);
}

CString CVantrelTransferCollectionDlg::BuildFTPFileCommand(const CString& remoteSystem, const CString& localFile,
                                                           const CString& remoteFile, const CString& user,
                                                           const CString& password, BOOL queue)
{
    CollectionTransfer::FtpSettings settings;
    settings.action = m_iAction;
    settings.createSubDir = m_bCreateSubDir != 0;
    settings.port = m_strRmtPort;
    settings.security = m_strRmtConn;
    settings.appId = m_strAppID;
    settings.sourceRelease = m_strSourceVRM;
    const CString command =
        CollectionTransfer::FTPFileCommand(settings, remoteSystem, localFile, remoteFile, user, password);
    if (queue && !command.IsEmpty())
        Queue(m_strSystemName, command, "Transfer completed successfully.");
    return command;
}

void CVantrelTransferCollectionDlg::AddFTPFailure(CVantrelRPC* session)
{
    m_strWarnings += "ERROR: FTP validation to the target system has failed with the following messages returned:\r\n";
    for (int i = 0; i < session->GetHostMessageCount(); ++i)
        m_strWarnings += session->GetHostMessageText(i) + "\r\n";
    if (!FileExists(session, "QZKMGUI", "FTPLOG"))
        return;
    m_strWarnings += "\r\n\r\nBelow is a log of the FTP script results:\r\n";
    LookupRows log;
    if (RunLookupQueryOnDataManager(m_strSystemName, "SELECT FTPLOG FROM QZKMGUI/FTPLOG", {}, kFtpLogRows, this, log))
        for (size_t row = 0; row < log.rows.size(); ++row)
            m_strWarnings += MaskPasswords(log.Value(row, "FTPLOG")) + "\r\n";
}

BOOL CVantrelTransferCollectionDlg::ConfirmWarnings()
{
    if (m_strWarnings.IsEmpty())
        return TRUE;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelTransferCollectionDlg::ConfirmWarnings");
    CVantrelTransferValidationDlg validation(kHeading, m_strWarnings, this);
    if (validation.DoModal() == IDOK)
        return TRUE;
    // Only this operation's entries go; other windows' commands stay queued.
    if (!m_vecQueued.empty() && !CRemoteCommand::RemoveCommands(m_vecQueued))
        VANTREL_LOG("The queued preparation steps could not be removed: the queue is busy", LOG_RPCER,
                    "CVantrelTransferCollectionDlg::ConfirmWarnings");
    m_vecQueued.clear();
    return FALSE;
}

void CVantrelTransferCollectionDlg::CheckASPUsage(const CString& targetSystem, const CString& asp)
{
    CString error;
    if (!CVantrelRPCMgr::GetConnection(targetSystem, this, error, 0))
        return;
    CHostListAPI api(targetSystem, this);
    int number = TextToInt(asp);
    if (!CollectionTransfer::IsNumberASP(asp))
    {
        COpenListResult pools;
        number = 0;
        if (!api.ListASPs("YASP0100", -3, nullptr, pools) || !pools.m_pText)
            return;
        for (int i = 0; i < pools.m_iRecordsReturned && pools.m_iRecordLength > 0; ++i)
        {
            const BYTE* raw = pools.m_pRaw + i * pools.m_iRecordLength;
            const int entry = ReadBinary4(raw, 0);
            if (entry < 1)
                break;
            CString name(QString::fromLatin1(reinterpret_cast<const char*>(pools.m_pText + i * pools.m_iRecordLength +
                                                                            14),
                                             10));
            name.TrimRight();
            if (name == asp)
            {
                number = entry;
                break;
            }
        }
        api.CloseList(pools.m_iHandle);
        if (number == 0)
            return;
    }
    COpenListResult usage;
    if (!api.ListASPs("YASP0200", number, nullptr, usage) || !usage.m_pRaw)
        return;
    for (int i = 0; i < usage.m_iRecordsReturned && usage.m_iRecordLength > 0; ++i)
    {
        const BYTE* raw = usage.m_pRaw + i * usage.m_iRecordLength;
        const int total = ReadBinary4(raw, 8);
        const int available = ReadBinary4(raw, 12);
        const int threshold = ReadBinary4(raw, 60);
        const double used =
            total > 0 && available > 0 ? static_cast<double>(total - available) / static_cast<double>(total) * 100.0 : 0;
        if (used + 5 >= threshold)
            m_strWarnings += "WARNING: On system " + targetSystem + " the disk space used on ASP " + asp + " is " +
                             FormatDouble(used, 3) + "%.  The warning threshold is " + CString::Formatted("%d", threshold) +
                             "%.  \r\n\r\n";
    }
    api.CloseList(usage.m_iHandle);
}

int CVantrelTransferCollectionDlg::FTPCollectionToLib()
{
    if (m_vecFolders.empty())
        return 0;
    m_vecQueued.clear();
    const CString target = GetTargetSystemName();
    m_strTargetLib.Trim();
    m_strTargetLib.MakeUpper();
    const CString asp = m_strTargetASP;
    // Library and ASP go into the commands as names: nothing else passes.
    if (!IsValidObjectName(m_strTargetLib, false))
    {
        SetError("The target library '" + m_strTargetLib + "' is not a valid library name.", 0, 0, 0, FALSE, FALSE);
        return 0;
    }
    if (!CollectionTransfer::IsUsableASP(asp))
    {
        SetError("The target system's remote ASP '" + asp + "' is not a valid ASP name or number.", 0, 0, 0, FALSE,
                 FALSE);
        return 0;
    }
    ClearObjectCheckCache(TRUE);
    CVantrelAppWndLink* app = GetAppWnd();
    CString user;
    CString password;
    if (!app || !app->CheckConnectionForWindow(this, target, user, password, TRUE, FALSE, 0))
        return 0;
    CString error;
    CVantrelRPC* targetSession = CVantrelRPCMgr::GetConnection(target, this, error, 0);
    CVantrelRPC* session = GetRPCConnection();
    if (!targetSession || !session)
        return 0;
    user.Trim();
    if (password.IsEmpty())
        return 0;

    m_strWarnings.Empty();
    const bool system = CollectionTransfer::IsSystemASP(asp);
    if (!CollectionTransfer::IsNumberASP(asp))
        targetSession->RunCommand(target, "SETASPGRP " + asp);
    if (!system)
        Queue(target, "QSYS/SETASPGRP ASPGRP(" + asp + ")", "Set IASP group for current job to " + asp);

    std::vector<CString> recreate;
    for (CFolder* folder : m_vecFolders)
        if (auto* library = dynamic_cast<CFolderLib*>(folder); library && m_bLibraries)
            recreate.push_back(library->GetLibraryName());
    if (!m_bLibraries && m_bClearRemoteLib && LibraryExists(targetSession, m_strTargetLib))
        recreate.push_back(m_strTargetLib);
    if (!recreate.empty())
    {
        CString names;
        for (const CString& name : recreate)
            names += (names.IsEmpty() ? CString() : CString(", ")) + name;
        m_strWarnings += "WARNING: On system " + target + " the library(s) " + names +
                         " will be DELETED and recreated.\r\n\r\n";
        for (const CString& name : recreate)
            Queue(target, "DLTLIB " + name, "Library deleted");
        for (const CString& name : recreate)
            Queue(target, CollectionTransfer::CreateLibraryCommand(name, asp), "Library created");
    }
    CheckASPUsage(target, asp);

    CString saveLibrary = "QTEMP";
    CString saveFile = MakeTimeBasedObjectName("ZKMDATA", FALSE);
    if (m_bSaveFiles)
        SaveFileOfFolder(m_vecFolders.front(), saveLibrary, saveFile);
    m_strSaveLib = saveLibrary;
    m_strSaveFile = saveFile;
    if (!m_bLibraries && !BuildSaveFile())
    {
        if (!m_vecQueued.empty())
            CRemoteCommand::RemoveCommands(m_vecQueued);
        m_vecQueued.clear();
        return 0;
    }

    // The test: the save file, empty or not, sent once on the dialog's own connection. One
    // made only for it goes again afterwards, so that the queued steps find things as they
    // were when they were queued.
    const CString testFile = saveLibrary + "/" + saveFile;
    const bool madeForTest = !FileExists(session, saveLibrary, saveFile);
    if (madeForTest && session->RunCommand(m_strSystemName, "QSYS/CRTSAVF FILE(" + testFile + ")") != 0)
    {
        session->DisplayHostError("Unable to create save file for FTP validation test.", FALSE);
        CRemoteCommand::RemoveCommands(m_vecQueued);
        m_vecQueued.clear();
        return 0;
    }
    const CString test = BuildFTPFileCommand(target, CollectionTransfer::SavfPath(saveLibrary, saveFile),
                                             CollectionTransfer::SavfPath(m_strTargetLib, saveFile), user, password, FALSE);
    if (test.IsEmpty())
    {
        SetError("A value of the transfer holds a line break or a port that is not a number: it cannot be sent.", 0,
                 0, 0, FALSE, FALSE);
        CRemoteCommand::RemoveCommands(m_vecQueued);
        m_vecQueued.clear();
        return 0;
    }
    if (session->RunCommand(m_strSystemName, test) != 0)
    {
        m_strWarnings += MaskPasswords(test) + "\r\n";
        AddFTPFailure(session);
    }
    if (madeForTest)
    {
        session->RunCommand(m_strSystemName, "QSYS/DLTF FILE(" + testFile + ")");
        ClearObjectCheckCache(TRUE);
    }
    if (!ConfirmWarnings())
        return 0;

    const CString aspGroup =
        CollectionTransfer::IsNumberASP(asp) ? CString() : " CMD5('QUOTE RCMD SETASPGRP " + asp + "') ";
    const CString restore = CollectionTransfer::RestoreParameters(asp);
    const auto send = [&](const CString& local, const CString& remote, const CString& message)
    {
        const CString command = BuildFTPFileCommand(target, local, remote, user, password, FALSE);
        Queue(m_strSystemName, command + aspGroup, message);
    };
    if (m_bSaveFiles)
    {
        for (CFolder* folder : m_vecFolders)
            if (CString library, name; SaveFileOfFolder(folder, library, name))
                send(CollectionTransfer::SavfPath(library, name), CollectionTransfer::SavfPath(m_strTargetLib, name), "FTP of collection(s) successful");
    }
    else if (m_bLibraries)
    {
        const CString savf = saveLibrary + "/" + saveFile;
        for (CFolder* folder : m_vecFolders)
        {
            auto* library = dynamic_cast<CFolderLib*>(folder);
            if (!library)
                continue;
            const CString name = library->GetLibraryName();
            Queue(m_strSystemName, "QSYS/DLTF FILE(" + savf + ")", "Save file deleted");
            Queue(m_strSystemName, "QSYS/CRTSAVF FILE(" + savf + ")", "Save file created");
            Queue(m_strSystemName,
                  "QSYS/SAVLIB LIB(" + name + ") DEV(*SAVF) SAVF(" + savf + ") TGTRLS(" + m_strRelease + ") DTACPR(" +
                      m_strDataCompression + ")  ",
                  "Library saved");
            if (m_bClearRemoteLib)
                Queue(target, "CLRLIB " + name, "Remote library cleared");
            send(CollectionTransfer::SavfPath(saveLibrary, saveFile), CollectionTransfer::SavfPath(m_strTargetLib, saveFile), "FTP of library successful");
            Queue(target,
                  "QSYS/RSTLIB SAVLIB(" + name + ") DEV(*SAVF) MBROPT(*NEW) ALWOBJDIF(*NONE) " + restore + "SAVF(" +
                      m_strTargetLib + "/" + saveFile + ") RSTLIB(" + name + ") ",
                  "Restore of library successful");
            Queue(target, "QSYS/DLTF FILE(" + m_strTargetLib + "/" + saveFile + ")", "Temporary save file removed");
        }
    }
    else
    {
        send(CollectionTransfer::SavfPath(saveLibrary, saveFile), CollectionTransfer::SavfPath(m_strTargetLib, saveFile), "FTP of collection(s) successful");
        if (!m_bFiles)
        {
            Queue(target,
                  "QSYS/RSTOBJ OBJ(*ALL) SAVLIB(" + m_strSavedLib + ") DEV(*SAVF) MBROPT(*NEW) ALWOBJDIF(*NONE) " +
                      restore + "SAVF(" + m_strTargetLib + "/" + saveFile + ") RSTLIB(" + m_strTargetLib + ") ",
                  "Restoration of data successful");
            Queue(target, "QSYS/DLTF FILE(" + m_strTargetLib + "/" + saveFile + ")", "Temporary save file removed");
        }
    }
    return 1;
}
