#include "HostFileDownload.h"

#include "RemoteCommand.h"
#include "VantrelPreferences.h"

BOOL QueueHostFileDownload(const CString& system, const CString& hostPath, const CString& localPath, int method)
{
    if (system.IsEmpty() || hostPath.IsEmpty() || localPath.IsEmpty())
        return FALSE;
    TransferParms parms;
    parms.m_bBinary = 1;
    parms.m_iTransferMethod = method == -1 ? CVantrelPreferences::GetConnectionFTPMethod(system, FALSE) : method;
    parms.m_strRemotePath = hostPath;
    parms.m_strLocalPath = localPath;
    CRemoteCommand::AddCommand(system, "get " + hostPath + " " + localPath, CString(), COMMAND_KIND_TRANSFER, &parms);
    CRemoteCommand::StartThread();
    return TRUE;
}
