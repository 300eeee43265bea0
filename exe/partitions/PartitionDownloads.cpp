// Downloads and uploads of the partition helper as entries of the remote-command queue.
#include "PartitionHelper.h"

#include "TransferMethods.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"
#include "WindowStyles.h"

TransferParms CPartitionHelper::MakeTransferParms(bool binary, int transferMethod, int batchIndex, int batchCount,
                                                  int option, int showWindow, double size) const
{
    TransferParms parms;
    parms.m_bBinary = binary ? 1 : 0;
    parms.m_bOwnSettingsKey = m_bSettingsFlag ? 1 : 0;
    parms.m_iTransferMethod =
        transferMethod == -1 ? CVantrelPreferences::GetConnectionFTPMethod(m_strSystem, m_bSettingsFlag)
                             : transferMethod;
    parms.m_iBatchIndex = batchIndex;
    parms.m_iBatchCount = batchCount;
    parms.m_bTransferOption = option;
    parms.m_iShowWindow = showWindow;
    parms.m_dSizeKB = size;
    return parms;
}

void CPartitionHelper::QueueTransfer(const CString& command, const TransferParms& parms, int runNow) const
{
    CRemoteCommand::AddCommand(m_strSystem, command, CString(), COMMAND_KIND_LOCAL, &parms, runNow ? TRUE : FALSE);
}

bool CPartitionHelper::DownloadFile(const CString& file, const CString& localDirectory,
                                    const CString& remoteDirectory, int open, int transferMethod, int runNow,
                                    int batchIndex, int batchCount, int option, int showWindow, double size)
{
    TransferParms parms =
        MakeTransferParms(IsBinaryTransfer(file), transferMethod, batchIndex, batchCount, option, showWindow, size);
    parms.m_strLocalPath = localDirectory + file;
    parms.m_strRemotePath = remoteDirectory + file;
    QueueTransfer("get " + parms.m_strRemotePath + " " + parms.m_strLocalPath, parms, runNow);
    if (open)
    {
        QueueTransfer("open " + parms.m_strLocalPath, parms, runNow);
        if (!runNow)
            CRemoteCommand::StartThread();
    }
    return true;
}

bool CPartitionHelper::DownloadFileTo(const CString& remotePath, const CString& localPath, int open,
                                      int transferMethod, int runNow, int batchIndex, int batchCount, int option,
                                      int showWindow, double size)
{
    TransferParms parms = MakeTransferParms(true, transferMethod, batchIndex, batchCount, option, showWindow, size);
    parms.m_strLocalPath = localPath;
    parms.m_strRemotePath = remotePath;
    QueueTransfer("get " + remotePath + " " + localPath, parms, runNow);
    if (open)
    {
        QueueTransfer("open " + localPath, parms, runNow);
        if (!runNow)
            CRemoteCommand::StartThread();
    }
    return true;
}

bool CPartitionHelper::UploadFile(const CString& file, const CString& localDirectory, const CString& remoteDirectory,
                                  int transferMethod, int runNow, int batchIndex, int batchCount, int option,
                                  int showWindow, double size)
{
    TransferParms parms =
        MakeTransferParms(IsBinaryTransfer(file), transferMethod, batchIndex, batchCount, option, showWindow, size);
    // A disabled method moves nothing.
    if (parms.m_iTransferMethod == TRANSFER_DISABLED)
    {
        MsgBox(GetOwnerWnd(),
               "FTP use has been disabled to this system within Vantrel.  Edit the connection and set the Transfer "
               "Method to another in order to use this feature.",
               MB_OK | MB_ICONINFORMATION, "FTP use disabled to " + m_strSystem);
        return false;
    }
    // Callers may pass full paths: the folders lose the file name first.
    const auto folderOnly = [&file](const CString& folder)
    { return folder.Right(file.GetLength()) == file ? folder.Left(folder.GetLength() - file.GetLength()) : folder; };
    parms.m_strLocalPath = folderOnly(localDirectory) + file;
    parms.m_strRemotePath = folderOnly(remoteDirectory) + file;
    QueueTransfer("put " + parms.m_strLocalPath + " " + parms.m_strRemotePath, parms, runNow);
    return true;
}
