// A partition's files: packed into a tar file on the partition, or, on a virtual I/O
// server, downloaded or sent on by the partition's own ftp client. Everything is queued;
// the queue runs the partition's commands over its shell connection.
#include "VantrelTransferCollectionDlg.h"

#include "CollectionTransferCommands.h"
#include "Folder.h"
#include "FolderKinds.h"
#include "RemoteCommand.h"
#include "VantrelPaths.h"
#include "ZebrunHelper.h"

namespace
{
constexpr const char* kLineBreakRefusal = "A path holds a line break: it cannot be sent to the partition.";
} // namespace

BOOL CVantrelTransferCollectionDlg::BuildTarFile()
{
    if (m_vecFolders.empty())
        return FALSE;
    m_strSavedLib.Empty();
    std::vector<CString> paths;
    for (CFolder* folder : m_vecFolders)
        if (auto* file = dynamic_cast<IFileSystemFolder*>(folder))
        {
            // A link is saved as what it points to.
            const CString target = file->GetLinkTarget();
            paths.push_back(target.IsEmpty() ? file->GetFullPath() : target);
        }
    const CString command = CollectionTransfer::TarCommand(m_strSaveLib, paths);
    if (command.IsEmpty())
    {
        SetError(kLineBreakRefusal, 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    CRemoteCommand::AddCommand(m_strSystemName, command, "Saved data successfully to tar file " + m_strSaveLib,
                               COMMAND_KIND_PARTITION);
    return TRUE;
}

int CVantrelTransferCollectionDlg::TransferPartitionFiles()
{
    if (m_vecFolders.empty())
        return 0;
    if (m_iAction != 0)
    {
        CollectionTransfer::PartitionFtp ftp;
        ftp.server = m_strFTPServer;
        ftp.user = m_strUser;
        ftp.password = m_strPassword;
        ftp.path = m_strPath;
        ftp.port = m_strRmtPort;
        ftp.security = m_strRmtConn;
        ftp.createSubDir = m_bCreateSubDir != 0;
        for (CFolder* folder : m_vecFolders)
            if (auto* file = dynamic_cast<IFileSystemFolder*>(folder))
                ftp.files.emplace_back(file->GetFullPath(), CVantrelPaths::FileNamePart(file->GetFullPath()));
        const CString command = CollectionTransfer::PartitionFtpCommand(ftp);
        if (command.IsEmpty())
        {
            SetError(kLineBreakRefusal, 0, 0, 0, FALSE, FALSE);
            return 0;
        }
        CRemoteCommand::AddCommand(m_strSystemName, command, "Success", COMMAND_KIND_PARTITION);
        return 1;
    }
    return DownloadPartitionFiles();
}

int CVantrelTransferCollectionDlg::DownloadPartitionFiles()
{
    if (m_vecFolders.empty())
        return 0;
    // Only the download to the PC is offered for a partition's files (the dialog refuses the others).
    if (m_iAction != 0)
        return 0;
    const std::unique_ptr<CZebrunHelper> helper = CreateZebrunHelper(GetSafeHwnd(), m_strSystemName);
    if (!helper)
    {
        SetError("No partition connection is available for " + m_strSystemName + ".", 0, 0, 0, FALSE, FALSE);
        return 0;
    }
    std::vector<IFileSystemFolder*> files;
    for (CFolder* folder : m_vecFolders)
        if (auto* file = dynamic_cast<IFileSystemFolder*>(folder))
            files.push_back(file);
    const int count = static_cast<int>(files.size());
    for (int index = 0; index < count; ++index)
    {
        IFileSystemFolder* file = files[static_cast<size_t>(index)];
        const CString name = CVantrelPaths::FileNamePart(file->GetFullPath());
        helper->DownloadFile(name, m_strPath, file->GetDirectoryPath(), m_iOpenFiles, m_iFTPMethod,
                             CZebrunHelper::IsBinaryTransfer(name), index, count, m_iPause != 0, m_iCmdPrompt, -1);
    }
    if (m_iExplorer)
    {
        const CString folder =
            m_strPath.Right(1) == "/" || m_strPath.Right(1) == "\\" ? m_strPath : CVantrelPaths::FolderPart(m_strPath);
        QueueExplorer(folder);
    }
    CRemoteCommand::StartThread();
    return 1;
}
