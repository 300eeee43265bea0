#pragma once
// FTP over TLS through the helper program VantrelFTPHelper: the secure connection check,
// whose helper may keep running signed on for the system, and the secure transfers, each
// run by a helper of its own. The operations go in an input file, the report comes back
// in an output file, the password on the helper's standard input.
#include "CString.h"
#include "Win32Types.h"

class CFTPTransfer;

namespace SecureFtpHelper
{
// TRUE when the system can be reached by FTP over TLS; with keepRunning a helper stays
// signed on for the system and a later check answers at once while it runs. The attempt
// and any failure are appended to the log (with verbose the helper's report too).
BOOL IsSecureFTPConnectionAvailable(CFTPTransfer& transfer, CString& log, BOOL verbose, BOOL keepRunning);
// One download (or upload) of the paths by a helper of its own; TRUE with the helper's
// report in it, else the reason appended to the log.
BOOL Transfer(CFTPTransfer& transfer, BOOL download, const CString& local, const CString& remote, BOOL binary,
              CString& log);
// The connection test of a secure session: a small file of the temporary folder uploaded
// and deleted again by a helper of its own; FALSE with the reason appended to the log.
BOOL TestUpload(CFTPTransfer& transfer, CString& log);
// Starts a helper of its own over an input file the caller wrote, its report going to
// the output file, and returns at once with the process; FALSE when the system has no
// sign-on or the helper did not start. The command line is the helper's, for logs.
BOOL StartBatch(const CFTPTransfer& transfer, const CString& input, const CString& output, HANDLE& process,
                CString& commandLine);
// Ends the helpers kept running for the system, or for every system.
void EndFTPHelpersOfSystem(const CString& system);
void EndAllFTPHelpers();
// The key of the system's kept helper.
CString HelperKey(const CString& system);
} // namespace SecureFtpHelper
