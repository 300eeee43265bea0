// The trace collection folder's state: the session status from the host, the collection
// job's state, the status code of the session table and the flags of the collections table.
#include "PexCollection.h"

#include "AppLog.h"
#include "CodeLookups.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "PexSessionInfo.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelRPCMgr.h"
#include "VantrelWindow.h"

namespace
{
constexpr int kStatusReceiver = 300;
constexpr int kJobReceiver = 1000;
constexpr int kFlagsRowLimit = 10;

HWND OwnerHandle(IVantrelWindow* owner)
{
    return owner ? owner->GetWindowHandle() : nullptr;
}

// Library and collection names go into SQL and CL only as host object names.
bool NamesUsable(const CString& library, const CString& collection, const char* function)
{
    if (IsValidObjectName(library, false) && IsValidObjectName(collection, false))
        return true;
    CVantrelLog::AddToLog("Library " + library + " or collection " + collection + " is no host object name", LOG_ERROR,
                          "pexcol", __LINE__, function);
    return false;
}
} // namespace

CString CPexCollection::GetSessionStatusText()
{
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystem, OwnerHandle(GetOwnerWindow()), error, 0);
    if (!session)
        return CString();
    CString text;
    CHostApiCall call(session, "QYPERPEX", "QSYS");
    const int receiver = call.Receiver(kStatusReceiver);
    call.Binary(kStatusReceiver);
    call.Text("PEXI0100", 8);
    call.Text(GetCollectionName(), 10);
    call.ErrorCode(250);
    if (call.Call())
        text = PexReceiverStatusText(call.RawView(receiver), kStatusReceiver);
    if (text.IsEmpty())
        text = "Could not retrieve status";
    return text;
}

void CPexCollection::CheckCollectionJob()
{
    if (m_strJob.IsEmpty() || m_strStatusCode == "C" || m_strStatusCode == "E")
        return;
    m_strSystem.MakeLower();
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystem, OwnerHandle(GetOwnerWindow()), error, 0);
    if (!session)
        return;
    BYTE* text = nullptr;
    bool running = false;
    // A job the host no longer knows has ended: that is the answer, not an error to show.
    if (RetrieveJobInformation_QUSRJOBI(session, m_strJob, "JOBI0200", kJobReceiver, &text, nullptr, TRUE) && text)
    {
        m_bJobInfoRetrieved = TRUE;
        const CString status = ReadFixedText(text, 50, 10);
        const CString active = ReadFixedText(text, 107, 4);
        const CString job = FormatQualifiedJobName(m_strJob);
        if (status != "*ACTIVE")
        {
            if (status == "*JOBQ")
            {
                m_strStatus = "Waiting on job queue";
                running = true;
            }
        }
        else
        {
            running = true;
            if (active == "HLD" || active == "HLDT")
                m_strStatus = "Collection job " + job + " held";
            else if (active == "MSGW")
            {
                m_strStatus = "Message waiting on collection job " + job;
                m_bMessageWait = TRUE;
            }
            else if (active == "LCKW")
                m_strStatus = "Collection job " + job + " waiting for a lock";
            else if (active == "END")
                m_strStatus = "Collection job " + job + " ending";
            else
                m_strStatus = GetSessionStatusText();
        }
    }
    m_bIsActive = running ? TRUE : FALSE;
    m_bActive = running;
    if (running)
    {
        SetFolderType(kActive);
        SetValueByName("STATUS", m_strStatus);
        return;
    }
    const CString code = !m_bMessageWait && m_strStatusCode != "9" && !m_strStatusCode.IsEmpty() ? "C" : "E";
    if (SetCollectionInfoStatus(code))
    {
        m_strStatusCode = code;
        if (GetFolderType() == kActive)
            SetFolderType(kDatabaseFiles);
    }
}

BOOL CPexCollection::SetCollectionInfoStatus(const CString& statusCode)
{
    CString library = m_strLib;
    library.Trim();
    const CString name = GetCollectionName();
    if (!NamesUsable(library, name, "CPexCollection::SetCollectionInfoStatus") || statusCode.GetLength() != 1)
        return FALSE;
    const CString sql = "UPDATE " + library + "/" + "QAZKMGVCI" + " SET PACSTS=" + SqlLiteral(statusCode) +
                        " WHERE PACNAM=" + SqlLiteral(name);
    return RunStatementOnDataManager(m_strSystem, sql, GetOwnerWindow()) ? TRUE : FALSE;
}

void CPexCollection::RefreshStatusFlags(const CString& flags)
{
    if (!flags.IsEmpty() || m_bSQLTable || m_bSQLIndex)
        m_strFlagsText = flags;
    else if (NamesUsable(m_strLib, GetCollectionName(), "CPexCollection::RefreshStatusFlags"))
    {
        LookupRows rows;
        if (RunLookupQueryOnDataManager(m_strSystem, "SELECT QZKMCNGVF2(?, ?) AS FLAGS FROM SYSKVD/SYSDUMMY1",
                                        {m_strLib, GetCollectionName()}, kFlagsRowLimit, GetOwnerWindow(), rows) &&
            !rows.rows.empty())
        {
            CString value = rows.Value(0, "FLAGS");
            value.TrimRight();
            if (!value.IsEmpty())
                m_strFlagsText = value;
        }
        if (!m_strFlagsText.IsEmpty())
            RunStatementOnDataManager(m_strSystem,
                                      "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = " + SqlLiteral(m_strFlagsText) +
                                          " WHERE LIBNAME = " + SqlLiteral(m_strLib) +
                                          " AND COLNAME = " + SqlLiteral(GetCollectionName()) + " AND COLTYPE = 'GV'",
                                      GetOwnerWindow());
    }
    RefreshStatusFromFlags();
    m_bAnalysesAllowed = m_flags.m_bReady && !IsActive();
    m_bFilesMissing = m_flags.m_bFilesMissing != FALSE;
}

void CPexCollection::RefreshStatusFromFlags()
{
    if (IsSanitised())
        SetFolderType(kSanitised);
    const CString prefix = m_bConverted ? GetValueByName("STATUS") : CString();
    m_flags.m_bUnavailable = m_llEvents == 0;
    m_flags.m_strLevel = m_strPMULevel;
    m_flags.m_bSanitized = IsSanitised();
    m_flags.m_bConverted = m_bConverted ? TRUE : FALSE;
    m_flags.ParseFlags(m_strFlagsText, m_strVRM, GetCollectionName(), m_iKind);
    m_strStatus = prefix + m_flags.GetStatusText();
    if (m_flags.m_bDumpedTwice)
        SetFolderType(kDumpedTwice);
    if (m_bOld && m_strStatus.Find("Old") < 0)
        m_strStatus = "Old - " + m_strStatus;
    SetValueByName("STATUS", m_strStatus);
    SetValueByName("ANALYSES", m_flags.GetOptionLetters());
}
