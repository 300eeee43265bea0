#pragma once
// The copy of a host file to the workstation as a transfer entry of the remote-command
// queue, run later by the queue with the system's file-transfer method.
#include "CString.h"
#include "Win32Types.h"

// Queues "get " + host path + " " + local path for the system, binary, with the method
// (-1: the system's own), and starts the queue. TRUE once queued.
BOOL QueueHostFileDownload(const CString& system, const CString& hostPath, const CString& localPath, int method = -1);
