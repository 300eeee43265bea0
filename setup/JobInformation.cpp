// The installer's job information: QUSRJOBI without messages, the job's status and the
// job-log viewer of the client-access package.
#include "HostApiWrappers.h"

#include "ApiFormats.h"
#include "HostApiFrame.h"
#include "InstallerClientAccess.h"
#include "Processes.h"
#include "VantrelRPC.h"
#include "WindowStyles.h"
#include "fklrc.h"
#include "globals.h"

#include <QtCore/QFileInfo>

#include <unistd.h>

namespace
{
using namespace hostfmt;

constexpr int kJobReceiverLength = 1000;
constexpr const char* kJobLogViewer = "fkljoblog";

bool CallLinkLost(int code)
{
    return code == static_cast<int>(FKL_RC_NOT_SENT) || code == static_cast<int>(FKL_RC_LINK_DROPPED);
}

// The viewer's folder: the client's install folder with the newer package, else the
// package's own; the installer's folder holds it beside the package's other programs.
CString JobLogViewerFolder()
{
    const CString first = IsNewClientAccessInUse() ? GetLastInstallDirectory() : GetClientAccessInstallPath();
    for (const CString& folder : {first, GetClientAccessInstallPath(), GetProgramDirectory()})
        if (!folder.IsEmpty() &&
            QFileInfo(MapInstallerPath(folder).Q() + QStringLiteral("/") + kJobLogViewer).isExecutable())
            return MapInstallerPath(folder);
    return MapInstallerPath(first);
}
} // namespace

BOOL RetrieveJobInformation_QUSRJOBI(CVantrelRPC* session, CString job, CString format, BYTE** text, BYTE** bytes,
                                     int length)
{
    if (!session || length <= 0)
        return FALSE;
    format.MakeUpper();
    job.MakeUpper();
    std::vector<BYTE> receiverLength = Binary4(length);
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        if (!session->InitProgramCall("QUSRJOBI", "QSYS", 6, CString()))
            return FALSE;
        session->AddParm(kApiBytes, static_cast<ULONG>(length), 0, CString(), TRUE);
        session->AddParmBytes(kApiBytes, 4, 1, receiverLength.data());
        session->AddParm(kApiTextIn, 8, 2, format, FALSE);
        session->AddParm(kApiTextIn, 26, 3, job, FALSE);
        session->AddParm(kApiTextIn, 16, 4, CString(), FALSE);
        session->AddParm(kApiTextInOut, kApiErrorCodeLength, 5, CString(), FALSE);
        const int code = session->CallProgram_GetReturnCode();
        if (code == 0)
        {
            *text = session->GetParmBuffer(0, TRUE);
            *bytes = session->GetParmBuffer(0, FALSE);
            CString id = ReadFixedText(session->GetParmBuffer(5, TRUE), kApiErrorCodeLength,
                                       ErrorCode::ExceptionId.offset, ErrorCode::ExceptionId.length);
            id.TrimLeft();
            return id.IsEmpty() ? TRUE : FALSE;
        }
        // -1: the session made no call; only a lost link that came back is tried again.
        if (!CallLinkLost(code) || !session->WasReconnected())
            return FALSE;
    }
    return FALSE;
}

CString GetJobStatus(CVantrelRPC* session, const CString& name, const CString& user, const CString& number)
{
    if (!session)
        return CString();
    const CString job =
        PadOrTruncate(TrimUpper(name), 10) + PadOrTruncate(TrimUpper(user), 10) + PadOrTruncate(number, 6);
    BYTE* text = nullptr;
    BYTE* bytes = nullptr;
    if (!RetrieveJobInformation_QUSRJOBI(session, job, "JOBI0200", &text, &bytes, kJobReceiverLength))
        return CString();
    return ReadFixedText(text, kJobReceiverLength, JOBI0100::Status.offset, JOBI0100::Status.length);
}

BOOL IsJobActive(CVantrelRPC* session, const CString& name, const CString& user, const CString& number)
{
    const CString status = GetJobStatus(session, name, user, number);
    return !status.IsEmpty() && status != "*OUTQ" ? TRUE : FALSE;
}

BOOL DisplayJobLogOfJob(CVantrelRPC* session, CString& message, CString name, CString user, CString number,
                        const CString&, BOOL)
{
    if (!session)
    {
        message = "No connection";
        return FALSE;
    }
    name = TrimUpper(name);
    user = TrimUpper(user);
    number.Trim();
    if (name == "*")
    {
        BYTE* text = nullptr;
        BYTE* bytes = nullptr;
        const BOOL found = RetrieveJobInformation_QUSRJOBI(session, "*", "JOBI0100", &text, &bytes, kJobReceiverLength);
        if (found)
        {
            name = ReadFixedText(text, kJobReceiverLength, JOBI0100::JobName.offset, JOBI0100::JobName.length);
            user = ReadFixedText(text, kJobReceiverLength, JOBI0100::UserName.offset, JOBI0100::UserName.length);
            number = ReadFixedText(text, kJobReceiverLength, JOBI0100::JobNumber.offset, JOBI0100::JobNumber.length);
        }
        if (!found || number.GetLength() != 6 || TextToInt(number) == 0)
        {
            message = "Unable to determine job number of the current job";
            return FALSE;
        }
    }
    else if (!IsJobActive(session, name, user, number))
    {
        message = "Job " + name + "/" + user + "/" + number + " has ended";
        return FALSE;
    }
    CString system = session->GetSystem();
    system.MakeUpper();
    const CString job = number + "/" + user + "/" + name;
    message = "> " + CString(kJobLogViewer) + " /system " + system + " /job " + job + "\r\n\r\n";
    if (RunProcess(kJobLogViewer, {"/system", system, "/job", job}, JobLogViewerFolder(), SW_SHOWNORMAL, nullptr,
                   nullptr, FALSE))
        return TRUE;
    message += GetLastError() == ERROR_FILE_NOT_FOUND
                   ? CString("The job log viewer program ") + kJobLogViewer + " is missing."
                   : CString("The job log viewer could not be started: ") + GetLastErrorText();
    return FALSE;
}

BOOL IsProcessElevated()
{
    return geteuid() == 0 ? TRUE : FALSE;
}

void SplitQualifiedJob(const CString& job, CString& name, CString& user, CString& number)
{
    name = job.Left(10);
    user = job.Mid(10, 10);
    number = job.Mid(20, 6);
    name.Trim();
    user.Trim();
}
