#pragma once
// A binary file transfer queued on the remote-command queue as the product queues one.
#include "RemoteCommand.h"
#include "VantrelPreferences.h"

// "get remote local" or "put local remote" by the system's own transfer method.
inline void QueueTransfer(const CString& system, const CString& verb, const CString& local, const CString& remote)
{
    TransferParms parms;
    parms.m_bBinary = 1;
    parms.m_iTransferMethod = CVantrelPreferences::GetConnectionFTPMethod(system, FALSE);
    parms.m_iBatchIndex = 0;
    parms.m_iBatchCount = 1;
    parms.m_iShowWindow = -1;
    parms.m_dSizeKB = -1.0;
    parms.m_strLocalPath = local;
    parms.m_strRemotePath = remote;
    CRemoteCommand::AddCommand(system, verb + " " + (verb == "get" ? remote + " " + local : local + " " + remote),
                               CString(), COMMAND_KIND_TRANSFER, &parms);
}
