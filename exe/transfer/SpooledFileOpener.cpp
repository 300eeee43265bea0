// The "opensplf" command: a spooled file of the product's output queue found by name and
// user data, copied on the host to a stream file, downloaded and opened.
#include "FTPTransferEngine.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "FTPTransfer.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostFileHelpers.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "ListFormats.h"
#include "LocalFileHelpers.h"
#include "NumberText.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "TextHelpers.h"
#include "VantrelPaths.h"
#include "VantrelRPCMgr.h"
#include "Workstation.h"

namespace
{
const char* const kOpenerFunction = "CFTPTransfer::RunCommand";
// The session of the queue's worker, on which the queue's host commands run too.
constexpr int kOpenerThread = 2;
constexpr int kPdfRelease = 710;
} // namespace

int CFTPTransferEngine::OpenSpooledFile(CFTPTransfer& transfer, CommandInfo& info)
{
    const CString system = transfer.GetSystem();
    const CString prefix = info.m_strSystem + " - FTPTransfer::RunCommand - ";
    const auto fail = [&info](const CString& text)
    {
        info.m_strStatus = text;
        VANTREL_LOG(text, LOG_ERROR, kOpenerFunction);
        return -1;
    };
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, GetAppWndHwnd(), error, kOpenerThread);
    if (!session)
        return fail(prefix + "opensplf ERROR - no host connection " + error);
    const CString& text = info.m_strCommand;
    const int first = text.Find(' ');
    const int second = first < 0 ? -1 : text.Find(' ', first + 1);
    if (second < 0)
        return fail(prefix + "opensplf ERROR - the command names no spooled file and user data");
    CString name = text.Mid(first + 1, second - first - 1);
    name.TrimRight();
    const CString userData = text.Mid(second + 1);

    const CString notFound =
        prefix + "Spooled file " + name + " with user data '" + userData + "' not found in QZKMGUI/VANTREL";
    UserSpaceList list;
    // An empty list counts as failed; the list's own failures are reported by the call.
    if (!ListSpooledFiles_QUSLSPL(session, list, "SPLF0300", "*ALL", "VANTREL   QZKMGUI", "*ALL", userData))
    {
        if (!list.m_strSpace.IsEmpty())
            DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        return fail(notFound);
    }
    CString jobName;
    CString user;
    CString jobNumber;
    CString number;
    const BOOL read = ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                                        [&](const BYTE* entry, const BYTE* raw)
                                        {
                                            const CString file = ReadText(entry, hostfmt::SPLF0300::FileName);
                                            if (file == name &&
                                                ReadText(entry, hostfmt::SPLF0300::UserData) == userData)
                                            {
                                                // The last listed of the matching files is the one.
                                                jobName = ReadText(entry, hostfmt::SPLF0300::JobName);
                                                user = ReadText(entry, hostfmt::SPLF0300::UserName);
                                                jobNumber = ReadText(entry, hostfmt::SPLF0300::JobNumber);
                                                number = IntToString(ReadInt(raw, hostfmt::SPLF0300::FileNumber));
                                            }
                                            return true;
                                        });
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    if (!read)
        return fail(prefix + "opensplf ERROR - the spooled-file list could not be read");
    if (jobName.IsEmpty())
        return fail(notFound);
    // Each value goes in as one CL word.
    const CString job = ClWord(jobNumber) + "/" + ClWord(user) + "/" + ClWord(jobName);

    const bool pdf = TextToInt(GetServerVRM(session)) >= kPdfRelease;
    const CString extension = pdf ? ".pdf" : ".txt";
    // A suffix of its own for each use, so that a file an open viewer shows is never written over.
    const CString suffix = MakeUseStamp();
    const CString hostFile = "/tmp/tmpGUI_" + suffix + extension;
    const CString localFile = CVantrelPaths::JoinPath(GetTempDir(), "tmpGUI_" + suffix + extension);
    const CString file = ClWord(name);
    const CString copy = "QSYS/CPYSPLF FILE(" + file + ") TOFILE(*TOSTMF) JOB(" + job + ") SPLNBR(" + number +
                         ") TOSTMF('" + hostFile + "') WSCST(*PDF) STMFOPT(*REPLACE)";
    if (pdf)
        CRemoteCommand::AddCommand(system, copy, "File copied successfully");
    else
    {
        // Older releases copy no spooled file to a stream file: through a database file of
        // the queue's own job, whose QTEMP the three commands share.
        const CString qualifiedJob = PadOrTruncate(jobName, 10) + PadOrTruncate(user, 10) + PadOrTruncate(jobNumber, 6);
        if (!CopySpooledFileToDatabaseFile(session, qualifiedJob, name, number, "QTEMP", "TMPGUI", FALSE))
            return fail(prefix + "opensplf ERROR - the record length of spooled file " + name + " could not be read");
        CRemoteCommand::AddCommand(system,
                                   "QSYS/CPYTOIMPF FROMFILE(QTEMP/TMPGUI) TOSTMF('" + hostFile + "') RCDDLM(*CRLF)",
                                   "File copied successfully");
    }
    TransferParms parms;
    parms.m_bBinary = pdf ? 1 : 0;
    parms.m_bOwnSettingsKey = transfer.IsPartition() ? 1 : 0;
    parms.m_iTransferMethod = transfer.GetMethod();
    parms.m_iBatchIndex = 0;
    parms.m_iBatchCount = 1;
    parms.m_bTransferOption = 0;
    parms.m_iShowWindow = -1;
    parms.m_dSizeKB = -1.0;
    parms.m_strLocalPath = localFile;
    parms.m_strRemotePath = hostFile;
    CRemoteCommand::AddCommand(system, "get " + hostFile + " " + localFile, CString(), COMMAND_KIND_LOCAL, &parms);
    CRemoteCommand::AddCommand(system, "open " + localFile, CString(), COMMAND_KIND_LOCAL, &parms);
    CRemoteCommand::StartThread();
    return 0;
}
