// Actions 0, 2, 3 and 4 of a host's data: the selection saved on the source as needed, then
// downloaded to the PC, sent to an FTP server by the source's FTP client, or uploaded to the
// maker's support by the support tools. Everything is queued; only the FTP test runs now.
#include "VantrelTransferCollectionDlg.h"

#include "AppLog.h"
#include "CollectionTransferCommands.h"
#include "Folder.h"
#include "FolderCollection.h"
#include "FolderKinds.h"
#include "FolderLib.h"
#include "FolderMonitor.h"
#include "FolderSaveFile.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "TextHelpers.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "ZebrunHelper.h"

#include <QtCore/QFileInfo>

namespace
{
constexpr const char* kUploadCommand = "SNDSUPFIL";

bool IsSaveFileObject(IHostObjectFolder& object)
{
    const CString type = object.GetObjectType();
    return type == "SAVF" || type == "*SAVF";
}

} // namespace

void CVantrelTransferCollectionDlg::QueueExplorer(const CString& folder)
{
    TransferParms parms;
    parms.m_strLocalPath = folder;
    CRemoteCommand::AddCommand(m_strSystemName, "explorer " + folder, CString(), COMMAND_KIND_LOCAL, &parms);
}

void CVantrelTransferCollectionDlg::QueueLibrarySave(const CString& library, const CString& saveLibrary,
                                                     const CString& saveFile, const CString& readyMessage)
{
    const CString savf = saveLibrary + "/" + saveFile;
    Queue(m_strSystemName, "QSYS/DLTF FILE(" + savf + ")", "Save file deleted");
    Queue(m_strSystemName, "QSYS/CRTSAVF FILE(" + savf + ")", readyMessage);
    Queue(m_strSystemName,
          "QSYS/SAVLIB LIB(" + library + ") DEV(*SAVF) SAVF(" + savf + ") TGTRLS(" + m_strRelease + ") DTACPR(" +
              m_strDataCompression + ")  ",
          "Library saved");
}

int CVantrelTransferCollectionDlg::FTPCollectionToRmtPath()
{
    if (m_vecFolders.empty())
        return 0;
    m_vecQueued.clear();
    ClearObjectCheckCache(TRUE);
    if (!m_bSaveFiles)
    {
        m_strSaveLib = "QZKMTMP";
        m_strSaveFile = MakeTimeBasedObjectName("ZKMDATA", FALSE);
    }
    m_strWarnings.Empty();
    if (!GetRPCConnection())
        return 0;
    bool collections = false;
    for (CFolder* folder : m_vecFolders)
        collections = collections || dynamic_cast<CFolderCollection*>(folder) || dynamic_cast<CFolderMonitor*>(folder);
    if (collections && !BuildSaveFile())
        return 0;
    if (m_iAction == 0)
        return DownloadToPC();
    if ((m_iAction == 3 || m_iAction == 4) && m_bUseQZGTOOLS)
    {
        for (CFolder* folder : m_vecFolders)
            if (const CString command = SupportUploadCommand(folder); !command.IsEmpty())
                Queue(m_strSystemName, command, CString("QZGTOOLS/") + kUploadCommand + " command completed.");
        return 1;
    }
    return UploadToServer();
}

CString CVantrelTransferCollectionDlg::SupportUploadCommand(CFolder* folder)
{
    CString input;
    if (auto* file = dynamic_cast<CFolderSaveFile*>(folder))
        input = "INPUT(*SAVF) SAVEFILE(" + file->m_strSavfLibrary + "/" + file->m_strSavfName + ") ";
    else if (auto* object = dynamic_cast<IHostObjectFolder*>(folder))
    {
        if (!IsSaveFileObject(*object))
            return CString();
        input = "INPUT(*SAVF) SAVEFILE(" + object->GetObjectLibrary() + "/" + object->GetObjectName() + ") ";
    }
    else if (auto* path = dynamic_cast<IFileSystemFolder*>(folder))
        input = "INPUT(*IFS) IFSFILE(" + ClQuotedValue(path->GetFullPath()) + ") ";
    else
        input = "INPUT(*SAVF) SAVEFILE(" + m_strSaveLib + "/" + m_strSaveFile + ") ";
    const CString dropServer = CVantrelPreferences::GetString(kPrefSupportDropServer, kDefaultSupportDropServer);
    // The type goes by the server: the secure drop takes its own.
    const CString type = m_strFTPServer.CompareNoCase(dropServer) == 0 ? "*KOLBFTP " : "*SFTP ";
    CString command = CString("QZGTOOLS/") + kUploadCommand + " FTPTYPE(" + type + ") " + input + "CASENBR(" +
                      ClWord(m_strCaseNumber) + ") ";
    if (!m_strSupportID.IsEmpty())
    {
        command += "KVDID(" + ClQuotedValue(m_strSupportID) + ") ";
        if (m_strSupportID != "*STORED")
            command += "KVDPWD(" + ClQuotedValue(m_strSupportPassword) + ") ";
    }
    return command;
}

int CVantrelTransferCollectionDlg::DownloadToPC()
{
    if (const CString problem = CollectionTransfer::CheckPathWritable(m_strPath); !problem.IsEmpty())
    {
        SetError(problem, 0, 0, 0, FALSE, FALSE);
        if (CWnd* path = GetDlgItem(4297))
            path->SetFocus();
        return 0;
    }
    if (m_strPath.Right(1) != "/" && QFileInfo(m_strPath.Q()).isDir())
        m_strPath += "/";
    const bool folder = m_strPath.Right(1) == "/";
    const auto local = [&](const CString& name) { return folder ? m_strPath + name : m_strPath; };
    const std::unique_ptr<CZebrunHelper> helper = CreateZebrunHelper(GetSafeHwnd(), m_strSystemName);
    if (!helper)
    {
        SetError("No file transfer is available for " + m_strSystemName + ".", 0, 0, 0, FALSE, FALSE);
        return 0;
    }
    const int count = static_cast<int>(m_vecFolders.size());
    const auto download = [&](const CString& remote, const CString& localPath, int open, int index, double size)
    {
        helper->DownloadFileTo(remote, localPath, open, m_iFTPMethod, FALSE, index, count, m_iPause != 0,
                               m_iCmdPrompt, size);
    };
    bool librarySaveMade = false;
    bool collectionQueued = false;
    for (int index = 0; index < count; ++index)
    {
        CFolder* item = m_vecFolders[static_cast<size_t>(index)];
        if (auto* file = dynamic_cast<CFolderSaveFile*>(item))
            download(CollectionTransfer::SavfPath(file->m_strSavfLibrary, file->m_strSavfName), local(file->m_strSavfName + ".SAVF"), 0,
                     index, -1);
        else if (auto* object = dynamic_cast<IHostObjectFolder*>(item))
            download(CollectionTransfer::SavfPath(object->GetObjectLibrary(), object->GetObjectName()),
                     local(object->GetObjectName() + ".SAVF"), 0, index,
                     TextToInt(item->GetValueByName("DATA_SIZE")));
        else if (auto* path = dynamic_cast<IFileSystemFolder*>(item))
            download(path->GetFullPath(), local(CVantrelPaths::FileNamePart(path->GetFullPath())),
                     m_iOpenFiles == 1, index, TextToInt(item->GetValueByName("DATA_SIZE")));
        else if (auto* library = dynamic_cast<CFolderLib*>(item))
        {
            if (!librarySaveMade)
                Queue(m_strSystemName, "QSYS/CRTLIB " + m_strSaveLib, "Created library " + m_strSaveLib);
            librarySaveMade = true;
            QueueLibrarySave(library->GetLibraryName(), m_strSaveLib, m_strSaveFile, "Save file ready");
            download(CollectionTransfer::SavfPath(m_strSaveLib, m_strSaveFile), local(library->GetLibraryName() + ".SAVF"), 0, index, -1);
        }
        else if ((dynamic_cast<CFolderCollection*>(item) || dynamic_cast<CFolderMonitor*>(item)) && !collectionQueued)
        {
            // All collections travel in the one save file.
            collectionQueued = true;
            auto* collection = dynamic_cast<CFolderCollection*>(item);
            const CString name = count == 1 && collection && collection->m_strCollectionName.GetLength() <= 10
                                     ? collection->m_strCollectionName
                                     : m_strSaveFile;
            download(CollectionTransfer::SavfPath(m_strSaveLib, m_strSaveFile), local(name + ".SAVF"), 0, index, -1);
        }
    }
    if (m_iExplorer)
        QueueExplorer(folder ? m_strPath : CVantrelPaths::FolderPart(m_strPath));
    CRemoteCommand::StartThread();
    return 1;
}

int CVantrelTransferCollectionDlg::UploadToServer()
{
    const bool folder = m_strPath.Right(1) == "/";
    const auto remote = [&](const CString& name) { return folder ? m_strPath + name : m_strPath; };
    const auto send = [&](const CString& local, const CString& target)
    {
        if (BuildFTPFileCommand(m_strFTPServer, local, target, m_strUser, m_strPassword, TRUE).IsEmpty())
        {
            SetError("A value of the transfer holds a line break or a port that is not a number: it cannot be sent.",
                     0, 0, 0, FALSE, FALSE);
            return false;
        }
        return true;
    };
    if (m_bFiles || m_bSaveFiles)
    {
        for (CFolder* item : m_vecFolders)
        {
            bool sent = true;
            if (auto* path = dynamic_cast<IFileSystemFolder*>(item))
                sent = send(path->GetFullPath(), remote(CVantrelPaths::FileNamePart(path->GetFullPath())));
            else if (auto* file = dynamic_cast<CFolderSaveFile*>(item))
                sent = send(CollectionTransfer::SavfPath(file->m_strSavfLibrary, file->m_strSavfName), remote(file->m_strSavfName + ".SAVF"));
            else if (auto* object = dynamic_cast<IHostObjectFolder*>(item))
                sent = send(CollectionTransfer::SavfPath(object->GetObjectLibrary(), object->GetObjectName()),
                            remote(object->GetObjectName() + ".SAVF"));
            if (!sent)
            {
                CRemoteCommand::RemoveCommands(m_vecQueued);
                m_vecQueued.clear();
                return 0;
            }
        }
        return 1;
    }

    // Collections, monitors and libraries travel in the save file: tried once first.
    CVantrelRPC* session = GetRPCConnection();
    if (!LibraryExists(session, m_strSaveLib) &&
        session->RunCommand(m_strSystemName, "CRTLIB " + m_strSaveLib + "  AUT(*EXCLUDE) CRTAUT(*EXCLUDE) ") != 0)
    {
        session->DisplayHostError("Unable to create library " + m_strSaveLib + " for FTP validation test.", FALSE);
        CRemoteCommand::RemoveCommands(m_vecQueued);
        m_vecQueued.clear();
        return 0;
    }
    const CString savf = m_strSaveLib + "/" + m_strSaveFile;
    const bool madeForTest = !FileExists(session, m_strSaveLib, m_strSaveFile);
    if (madeForTest && session->RunCommand(m_strSystemName, "QSYS/CRTSAVF FILE(" + savf + ")") != 0)
    {
        session->DisplayHostError("Unable to create save file for FTP validation test.", FALSE);
        CRemoteCommand::RemoveCommands(m_vecQueued);
        m_vecQueued.clear();
        return 0;
    }
    const int slash = m_strPath.ReverseFind('/');
    const CString testRemote = slash >= 0 ? m_strPath.Left(slash) + "/" + MakeTimeBasedObjectName("ZKMTEST", FALSE) +
                                                ".savf"
                                          : m_strPath;
    const CString test =
        BuildFTPFileCommand(m_strFTPServer, CollectionTransfer::SavfPath(m_strSaveLib, m_strSaveFile), testRemote, m_strUser, m_strPassword,
                            FALSE);
    if (test.IsEmpty())
    {
        SetError("A value of the transfer holds a line break or a port that is not a number: it cannot be sent.", 0, 0,
                 0, FALSE, FALSE);
        CRemoteCommand::RemoveCommands(m_vecQueued);
        m_vecQueued.clear();
        return 0;
    }
    if (session->RunCommand(m_strSystemName, test) != 0)
        AddFTPFailure(session);
    if (madeForTest)
    {
        session->RunCommand(m_strSystemName, "QSYS/DLTF FILE(" + savf + ")");
        ClearObjectCheckCache(TRUE);
    }
    if (!ConfirmWarnings())
        return 0;
    // Libraries are saved into the save file first, one after another.
    for (CFolder* item : m_vecFolders)
        if (auto* library = dynamic_cast<CFolderLib*>(item))
        {
            QueueLibrarySave(library->GetLibraryName(), m_strSaveLib, m_strSaveFile, "Save file ready");
            send(CollectionTransfer::SavfPath(m_strSaveLib, m_strSaveFile), remote(library->GetLibraryName() + ".SAVF"));
        }
    if (!m_bLibraries)
        send(CollectionTransfer::SavfPath(m_strSaveLib, m_strSaveFile), remote(m_strSaveFile + ".SAVF"));
    return 1;
}
