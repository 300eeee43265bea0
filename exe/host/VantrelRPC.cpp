#include "VantrelRPC.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "HostApi.h"
#include "HostCodePages.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "MessageCore.h"
#include "MessageRouting.h"
#include "TextHelpers.h"
#include "TimedTryLock.h"
#include "VantrelPreferences.h"
#include "fklnl.h"
#include "fklrc.h"
#include "fklsv.h"

#include <QtCore/QElapsedTimer>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

#define RPC_LOG(text, level, function) CVantrelLog::AddToLog((text), (level), "VantrelRPC", __LINE__, (function))
#define RPC_LOG_TO(text, level, function, target)                                                                      \
    CVantrelLog::AddToLog((text), (level), "VantrelRPC", __LINE__, (function), (target))

namespace
{
constexpr const char* kDefaultSignonKey = "DEFAULT_VANTREL_SIGNON";
constexpr ULONG kHostMessageSize = 260;

std::mutex g_dialogMutex;
RPCErrorDialog g_errorDialog;

CString Decimal(long long value)
{
    return CString(QString::number(value));
}

// "QSYS/" in front of a command name that has no library.
CString QualifyCommand(const CString& command)
{
    QString text = command.Q().trimmed();
    const qsizetype end = text.indexOf(QLatin1Char(' '));
    const QString name = end < 0 ? text : text.left(end);
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return CString(text);
    return CString(QStringLiteral("QSYS/") + text);
}

int32_t BigEndian(const BYTE* bytes)
{
    return static_cast<int32_t>(uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 |
                                bytes[3]);
}
} // namespace

CVantrelRPC::CVantrelRPC() = default;

CVantrelRPC::~CVantrelRPC()
{
    Cleanup();
    m_dwSignature = kDestroyedSignature;
}

void CVantrelRPC::SetErrorDialog(RPCErrorDialog dialog)
{
    std::lock_guard<std::mutex> guard(g_dialogMutex);
    g_errorDialog = std::move(dialog);
}

void CVantrelRPC::SetActivity(const CString& text)
{
    // Shown in status views and error details: a command's password stays out.
    const CString masked = MaskPasswords(text);
    const CString now = FormatLocalTimestamp();
    std::lock_guard<std::mutex> guard(m_activityMutex);
    m_strLastActivityTime = now;
    m_strLastActivity = masked;
}

void CVantrelRPC::SetActivityText(const CString& text)
{
    std::lock_guard<std::mutex> guard(m_activityMutex);
    m_strLastActivity = text;
}

void CVantrelRPC::GetActivity(CString& text, CString& time) const
{
    std::lock_guard<std::mutex> guard(m_activityMutex);
    text = m_strLastActivity;
    time = m_strLastActivityTime;
}

void CVantrelRPC::MarkActivityTime()
{
    const CString now = FormatLocalTimestamp();
    std::lock_guard<std::mutex> guard(m_activityMutex);
    m_strLastActivityTime = now;
}

void CVantrelRPC::Initialize(const CString& system)
{
    if (!IsValid(this) || m_bInitialized)
        return;
    CTimedTryLock lock(&m_lock, 25000, 100, "CVantrelRPC::Initialize");
    if (!lock.m_bLocked || m_bInitialized)
        return;
    m_strSystem = system;
    m_strSystem.MakeLower();
    m_strLogPrefix.Format("%s (%d) - ", m_strSystem, m_iThread);
    if (!m_hMessages)
        fklSV_CreateErrHandle(&m_hMessages);

    const std::string systemName = m_strSystem.GetString();
    ULONG ccsid = kFklDefaultHostCcsid;
    const UINT ccsidRc = fklNL_GetHostCCSID(systemName.c_str(), &ccsid);
    if (ccsidRc == FKL_NL_HOST_CCSID_DEFAULTED)
        RPC_LOG(
            "fklNL_GetHostCCSID failed:  Unable to determine the server CCSID.  Using the default host CCSID of 500.",
            LOG_RPCER, "CVantrelRPC::Initialize");
    else if (ccsidRc != 0)
        RPC_LOG(m_strLogPrefix + "fklNL_GetHostCCSID failed with rc " + Decimal(ccsidRc), LOG_RPCER,
                "CVantrelRPC::Initialize");
    ULONG hostCodePage = 37;
    const UINT pageRc = fklNL_CCSIDToCodePage(ccsid, &hostCodePage, 0);
    if (pageRc != 0)
        RPC_LOG(m_strLogPrefix + "fklNL_CCSIDToCodePage failed with rc " + Decimal(pageRc) +
                    ".  Host CCSID = " + Decimal(ccsid),
                LOG_RPCER, "CVantrelRPC::Initialize");
    ULONG pcCodePage = 0;
    const UINT pcRc = fklNL_GetCodePage(&pcCodePage, m_hMessages);
    if (pcRc != 0)
        RPC_LOG(m_strLogPrefix + "fklNL_GetCodePage failed with rc " + Decimal(pcRc) +
                    ".  Client code page = " + Decimal(pcCodePage),
                LOG_RPCER, "CVantrelRPC::Initialize");
    const FklConverterSetup setup = fklNL_ConverterSetup(ccsid, hostCodePage);
    if (setup.hostPageReplaced)
        RPC_LOG("ERROR:  ulHostCodePage should NOT be 1252, changing to 37", LOG_WARN, "CVantrelRPC::Initialize");
    const UINT toRc = fklNL_CreateConverter(kFklPcCodePage, setup.hostCodePage, &m_hToHost, m_hMessages,
                                            setup.shiftInOut, setup.padLength, setup.pad);
    if (toRc != 0)
        RPC_LOG(m_strLogPrefix + "fklNL_CreateConverter A2E rc=" + Decimal(toRc) +
                    ", source=1252, host=" + Decimal(setup.hostCodePage),
                LOG_RPCER, "CVantrelRPC::Initialize");
    const UINT fromRc = fklNL_CreateConverter(setup.hostCodePage, kFklPcCodePage, &m_hFromHost, m_hMessages,
                                              setup.shiftInOut, setup.padLength, setup.pad);
    if (fromRc != 0)
        RPC_LOG(m_strLogPrefix + "fklNL_CreateConverter E2A rc=" + Decimal(fromRc) +
                    ", source=" + Decimal(setup.hostCodePage) + ", host=1252",
                LOG_RPCER, "CVantrelRPC::Initialize");
    m_bInitialized = TRUE;
}

BOOL CVantrelRPC::Connect(RPCConnectInfo* info)
{
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app || !IsValid(this) || !info)
        return FALSE;
    CTimedTryLock lock(&m_lock, 25000, 100, "CVantrelRPC::Connect");
    if (!lock.m_bLocked)
        return FALSE;
    m_strSystem = info->m_strSystem;
    m_strSystem.MakeLower();
    m_pOwner = info->m_pOwner;
    m_hOwner = info->m_hOwner;
    m_iThread = info->m_iThread;
    m_strUserID = info->m_strUserID;
    m_strPassword = info->m_strPassword;
    m_hSysObject = info->m_hSysObject;
    m_strLogPrefix.Format("%s (%d)", m_strSystem, m_iThread);
    if (m_sysHandle)
        return TRUE;

    if (!m_hSysObject)
    {
        if (!info->m_bAllowPrompt)
        {
            m_strConnectError = m_strLogPrefix + " - not signed on and no sign-on allowed";
            return FALSE;
        }
        CString user = m_strUserID;
        CString password = m_strPassword;
        if (user.IsEmpty() && password.IsEmpty())
            if (const ConnectionInfoPtr signon = app->GetConnectionInfo(kDefaultSignonKey))
            {
                user = signon->m_strUserID;
                password = signon->m_strPassword;
            }
        SignonParms parms;
        parms.m_strSystem = m_strSystem;
        parms.m_iConnectionNumber = m_iThread;
        parms.m_strUserID = user;
        parms.m_strPassword = password;
        parms.m_bNeedPassword = TRUE;
        parms.m_hWndOwner = GetAppWndHwnd();
        parms.m_hWndCaller = m_hOwner;
        const BOOL signedOn = app->CreateNewConnection(&parms);
        if (m_bGivenUp)
            return FALSE;
        m_hSysObject = signedOn ? parms.m_hSystem : 0;
        m_strUserID = parms.m_strUserID;
        m_strPassword = parms.m_strPassword;
        if (!m_hSysObject)
        {
            m_strConnectError = m_strLogPrefix + " - sign-on to " + m_strSystem + " failed or was canceled";
            return FALSE;
        }
    }

    const UINT rc = fklRC_StartSysEx(m_hSysObject, &m_sysHandle);
    if (rc != 0)
    {
        m_sysHandle = 0;
        CString text;
        text.Format("%s - fklRC_StartSysEx failed, return code %u", m_strLogPrefix, rc);
        RPC_LOG_TO(text, LOG_RPCER, "CVantrelRPC::Connect", m_hOwner);
        m_strConnectError = text;
        return FALSE;
    }
    if (m_bGivenUp)
    {
        // Nobody will use or end this job: the manager gave the session up meanwhile.
        fklRC_StopSys(m_sysHandle);
        m_sysHandle = 0;
        return FALSE;
    }
    m_strConnectError.Empty();
    InitializeJob();
    return TRUE;
}

void CVantrelRPC::InitializeJob()
{
    // A call prepared before the connect (CallProgram connects first) survives the
    // job's own program calls: its program object and buffers are set aside meanwhile.
    struct PreparedCall
    {
        CVantrelRPC& session;
        CString program = session.m_strProgram;
        CString library = session.m_strLibrary;
        int count = session.m_iParmCount;
        FKLHANDLE handle = std::exchange(session.m_hProgram, 0);
        std::vector<CVantrelRPCParm> parms = std::move(session.m_parms);
        ~PreparedCall()
        {
            if (session.m_hProgram)
                fklRC_DeletePgm(session.m_hProgram);
            session.m_hProgram = handle;
            session.m_parms = std::move(parms);
            session.m_strProgram = program;
            session.m_strLibrary = library;
            session.m_iParmCount = count;
        }
    } prepared{*this};
    m_parms.clear();
    const CString removeLibraries =
        Decimal(CVantrelPreferences::GetInt("InstallRemoveLibsAboveQSYS", 0, HKEY_CURRENT_USER));
    m_lJobCCSID = 37;
    CVantrelAppWndLink* app = GetAppWnd();
    const ConnectionInfoPtr record = app ? app->GetConnectionInfo(m_strSystem) : nullptr;
    const CString aspGroup = record ? record->m_strASPGroup : CString();
    CString text;
    if (CheckObject("QZKMGUI", "INITJOB2", "*PGM") && InitProgramCall("INITJOB2", "QZKMGUI", 4, CString()))
    {
        AddParm(kParmText, 1, 0, removeLibraries, FALSE);
        AddParm(kParmText, 26, 1, CString(), FALSE);
        AddParm(kParmText, 10, 2, aspGroup, FALSE);
        AddParm(kParmText, 10, 3, CString(), FALSE);
        if (CallProgram())
        {
            m_strJob = GetParm(1, TRUE);
            const int ccsid = TextToInt(GetParm(3, TRUE));
            if (ccsid > 0)
            {
                m_lJobCCSID = ccsid;
                text.Format("%sCCSID is %d", m_strLogPrefix, ccsid);
            }
            else
                text.Format("%sCALL PGM(QZKMGUI/INITJOB2) - CCSID is <=0.  Assuming CCSID is %d and continuing.",
                            m_strLogPrefix, 37);
        }
        else
            text.Format("%sCALL PGM(QZKMGUI/INITJOB2) failed - can't determine job information or CCSID.  Assuming "
                        "CCSID is %d and continuing.",
                        m_strLogPrefix, 37);
        FreeParms();
        RPC_LOG(text, LOG_RPCDG, "CVantrelRPC::Connect");
        return;
    }

    const int rc = RunCommand(m_strSystem, "CALL PGM(QZKMGUI/INITJOB) PARM('" + removeLibraries + "')");
    if (rc != 0)
    {
        m_strJob = GetHostMessages();
        const int at = m_strJob.Find("CPF9898 -");
        if (m_strJob.Find("CPD0170") >= 0)
            RPC_LOG_TO("CALL PGM(QZKMGUI/INITJOB) failed (not found)", LOG_RPCER, "CVantrelRPC::Connect", m_hOwner);
        else if (at >= 0)
        {
            m_strJob = m_strJob.Mid(at);
            if (m_strJob.Left(7) == "CPF9898" && m_strJob.GetLength() > 35)
            {
                m_strJob = m_strJob.Mid(10, 26);
                RPC_LOG("Connected", LOG_RPCDG, "CVantrelRPC::Connect");
            }
        }
        else
            RPC_LOG("CALL PGM(QZKMGUI/INITJOB) failed - can't determine job information", LOG_RPCDG,
                    "CVantrelRPC::Connect");
    }
    const CString setAspGroup = GetSetASPGrpCmd(m_strSystem);
    if (!setAspGroup.IsEmpty())
    {
        const int aspRc = RunCommand(m_strSystem, setAspGroup);
        if (aspRc != 0 && aspRc != static_cast<int>(FKL_RC_COMMAND_FAILED))
            DisplayHostError(CString(), TRUE);
    }
    if (m_iThread == 0)
    {
        if (InitProgramCall("QUSRJOBI", "QSYS", 6, CString()))
        {
            BYTE length[4] = {0, 0, 0x03, 0xE8};
            AddParm(kParmBinary, 1000, 0, CString(), TRUE);
            AddParmBytes(kParmBinary, 4, 1, length);
            AddParm(kParmTextInput, 8, 2, "JOBI0400", FALSE);
            AddParm(kParmTextInput, 26, 3, m_strJob, FALSE);
            AddParm(kParmTextInput, 16, 4, CString(), FALSE);
            AddParm(kParmText, 250, 5, CString(), FALSE);
            if (CallProgram())
            {
                const int ccsid = BigEndian(GetParmBuffer(0, FALSE) + 300);
                if (ccsid > 0)
                {
                    m_lJobCCSID = ccsid;
                    text.Format("%sCCSID is %d", m_strLogPrefix, ccsid);
                }
                else
                {
                    m_lJobCCSID = 37;
                    text.Format("%sRetrieveJobInformation - CCSID is <= 0.  Assuming CCSID is 37 and continuing.",
                                m_strLogPrefix);
                }
            }
            FreeParms();
        }
    }
    else
    {
        m_lJobCCSID = GetAppWnd() ? GetAppWnd()->GetCCSID(m_strSystem) : 0;
        text.Format("%sCCSID is ASSUMED TO BE %d for thread %d (via thread 0) and was not checked", m_strLogPrefix,
                    static_cast<int>(m_lJobCCSID), m_iThread);
    }
    RPC_LOG(text, LOG_RPCDG, "CVantrelRPC::Connect");
}

void CVantrelRPC::Disconnect(BOOL endServerJob)
{
    if (!IsValid(this))
        return;
    CTimedTryLock lock(&m_lock, 2500, 100, "CVantrelRPC::Disconnect");
    if (!lock.m_bLocked)
        return;
    Cleanup();
    if (m_sysHandle)
    {
        if (endServerJob)
            fklRC_StopSys(m_sysHandle);
        m_sysHandle = 0;
        RPC_LOG(m_strLogPrefix + "Disconnected", LOG_RPCDG, "CVantrelRPC::Disconnect");
    }
    m_bReconnected = FALSE;
    m_bInitialized = FALSE;
}

void CVantrelRPC::Cleanup()
{
    CTimedTryLock lock(&m_lock, 2500, 100, "CVantrelRPC::Cleanup");
    if (!lock.m_bLocked)
        return;
    if (m_hToHost)
        fklNL_DeleteConverter(m_hToHost, 0);
    if (m_hFromHost)
        fklNL_DeleteConverter(m_hFromHost, 0);
    if (m_hProgram)
        fklRC_DeletePgm(m_hProgram);
    if (m_hMessages)
        fklSV_DeleteErrHandle(m_hMessages);
    m_hToHost = m_hFromHost = m_hProgram = m_hMessages = 0;
    FreeParms();
}

BOOL CVantrelRPC::IsInUse()
{
    if (!IsValid(this))
        return TRUE;
    if (!m_lock.TryLock())
        return TRUE;
    m_lock.Unlock();
    return FALSE;
}

BOOL CVantrelRPC::CheckObject(const CString& library, const CString& object, const CString& type)
{
    // Without a connection nothing can be checked: the call, which connects, reports a
    // program that is missing.
    if (!m_sysHandle)
        return TRUE;
    return CheckObject_CHKOBJ(this, library, object, type, CString(), FALSE);
}

BOOL CVantrelRPC::InitProgramCall(const CString& program, const CString& library, int count, const CString& caller)
{
    if (!IsValid(this))
        return FALSE;
    CString failure =
        caller + " " + m_strLogPrefix + "CVantrelRPC::InitProgramCall(" + library + " / " + program + ") failed";
    CString activity;
    {
        CTimedTryLock lock(&m_lock, 5000, 100, "CVantrelRPC::InitProgramCall");
        if (!lock.m_bLocked)
            return FALSE;
        m_strSystem.MakeLower();
        Initialize(m_strSystem);
        if (!CheckObject(library, program, "*PGM"))
        {
            failure += " - not found";
            if (IsWindow(m_hOwner))
                MsgBoxHWnd(m_hOwner, failure, MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
            else
                RPC_LOG(failure, LOG_RPCER, "CVantrelRPC::InitProgramCall");
            return FALSE;
        }
        m_strProgram = program;
        m_strLibrary = library;
        m_iParmCount = count;
        if (m_hProgram)
            fklRC_DeletePgm(m_hProgram);
        m_hProgram = 0;
        FreeParms();
        m_parms.resize(static_cast<size_t>(std::max(count, 0)));
        activity = "InitProgramCall for " + library + "/" + program + " with " + Decimal(count) + " parameters";
        SetActivity(activity);
        const std::string programName = program.GetString();
        const std::string libraryName = library.GetString();
        m_lLastRC = fklRC_CreatePgm(programName.c_str(), libraryName.c_str(), &m_hProgram);
    }
    if (m_lLastRC != 0)
    {
        activity += " failed with rc = " + Decimal(m_lLastRC);
        if (IsWindow(m_hOwner))
            MsgBoxHWnd(m_hOwner, activity, MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        else
            RPC_LOG(activity, LOG_RPCER, "CVantrelRPC::InitProgramCall");
    }
    else
    {
        activity += " OK";
        RPC_LOG(activity, LOG_RPCIF, "CVantrelRPC::InitProgramCall");
    }
    SetActivityText(activity);
    return m_lLastRC == 0;
}

void CVantrelRPC::AddParm(USHORT kind, ULONG length, int index, const CString& value, BOOL convert)
{
    if (!IsValid(this) || index < 0)
        return;
    CVantrelRPCParm parm;
    parm.m_ulLength = length;
    parm.m_bConvert = convert;
    parm.m_textBuffer.assign(length, 0x20);
    const std::vector<BYTE> bytes = TextToAnsiBytes(value);
    std::copy_n(bytes.begin(), std::min<size_t>(bytes.size(), length), parm.m_textBuffer.begin());
    parm.m_rawBuffer = parm.m_textBuffer;
    if (static_cast<size_t>(index) >= m_parms.size())
        m_parms.resize(static_cast<size_t>(index) + 1);
    m_parms[static_cast<size_t>(index)] = std::move(parm);
    CVantrelRPCParm& stored = m_parms[static_cast<size_t>(index)];
    fklRC_SetParm(m_hProgram, static_cast<ULONG>(index), kind, length,
                  convert ? stored.m_rawBuffer.data() : stored.m_textBuffer.data());
}

void CVantrelRPC::AddParmBytes(USHORT kind, ULONG length, int index, BYTE* bytes)
{
    if (!IsValid(this) || index < 0 || (!bytes && length > 0))
        return;
    CVantrelRPCParm parm;
    parm.m_ulLength = length;
    parm.m_textBuffer.assign(bytes, bytes + length);
    parm.m_rawBuffer = parm.m_textBuffer;
    if (static_cast<size_t>(index) >= m_parms.size())
        m_parms.resize(static_cast<size_t>(index) + 1);
    m_parms[static_cast<size_t>(index)] = std::move(parm);
    fklRC_SetParm(m_hProgram, static_cast<ULONG>(index), kind, length, bytes);
}

void CVantrelRPC::FreeParms()
{
    m_parms.clear();
}

CString CVantrelRPC::GetParm(int index, BOOL text)
{
    const BYTE* buffer = GetParmBuffer(index, text);
    return buffer ? AnsiBytesToText(buffer, m_parms[static_cast<size_t>(index)].m_ulLength) : CString();
}

BYTE* CVantrelRPC::GetParmBuffer(int index, BOOL text)
{
    if (!IsValid(this) || index < 0 || index >= m_iParmCount || static_cast<size_t>(index) >= m_parms.size())
        return nullptr;
    CVantrelRPCParm& parm = m_parms[static_cast<size_t>(index)];
    std::vector<BYTE>& buffer = text ? parm.m_textBuffer : parm.m_rawBuffer;
    return buffer.empty() ? nullptr : buffer.data();
}

BOOL CVantrelRPC::CallProgram()
{
    if (!IsValid(this))
        return FALSE;
    const CString noConnection = m_strLogPrefix + "CallProgram failed - no connection";
    if (m_strSystem.IsEmpty())
    {
        RPC_LOG(noConnection, LOG_RPCER, "CVantrelRPC::CallProgram");
        return FALSE;
    }
    if (!m_sysHandle)
    {
        CVantrelAppWndLink* app = GetAppWnd();
        const ConnectionInfoPtr record = app ? app->GetConnectionInfo(m_strSystem) : nullptr;
        if (!record || record->m_strUserID.IsEmpty())
        {
            RPC_LOG(noConnection, LOG_RPCER, "CVantrelRPC::CallProgram");
            return FALSE;
        }
        RPCConnectInfo info;
        info.m_strSystem = m_strSystem;
        info.m_pOwner = m_pOwner;
        info.m_hOwner = m_hOwner;
        info.m_iThread = m_iThread;
        info.m_strUserID = record->m_strUserID;
        info.m_strPassword = record->m_strPassword;
        if (!Connect(&info))
        {
            RPC_LOG(noConnection, LOG_RPCER, "CVantrelRPC::CallProgram");
            return FALSE;
        }
    }
    QElapsedTimer elapsed;
    elapsed.start();
    CString activity = "Program call " + m_strLibrary + "/" + m_strProgram;
    SetActivity(activity);
    UINT rc = 0;
    {
        CTimedTryLock lock(&m_lock, 25000, 100, "CVantrelRPC::CallProgram");
        if (!lock.m_bLocked)
            return FALSE;
        rc = fklRC_CallPgm(m_sysHandle, m_hProgram, m_hMessages);
    }
    activity += " took (" + Decimal(elapsed.elapsed()) + " ms)";
    SetActivityText(activity);
    if (rc == 0)
    {
        SetPendingError(CString());
        for (CVantrelRPCParm& parm : m_parms)
            if (parm.m_bConvert)
                ConvertToASCII(parm.m_rawBuffer.data(), parm.m_ulLength, parm.m_textBuffer.data(), parm.m_ulLength,
                               FALSE);
        RPC_LOG(m_strLogPrefix + activity, LOG_RPCIF, "CVantrelRPC::CallProgram");
        return TRUE;
    }
    if (rc == FKL_RC_NOT_SENT || rc == FKL_RC_LINK_DROPPED)
    {
        if (!GetAppWnd())
            return FALSE;
        const bool connected = Reconnect(rc);
        Initialize(m_strSystem);
        RPC_LOG(m_strLogPrefix + (connected ? "" : "NOT ") + "Reconnected", LOG_RPCER, "CVantrelRPC::CallProgram");
        return FALSE;
    }
    RPC_LOG(m_strLogPrefix + activity + " failed with rc = " + Decimal(rc), LOG_RPCER, "CVantrelRPC::CallProgram");
    // A program found gone is checked again next time instead of being taken as there.
    if (GetHostMessages().Find("CPD0170") >= 0)
        ForgetObjectCheck(m_strSystem, m_strLibrary, m_strProgram, "*PGM");
    CString system = m_strSystem;
    system.MakeUpper();
    DisplayHostError("An error occurred while attempting to call program " + m_strLibrary + "/" + m_strProgram +
                         " on system " + system,
                     FALSE);
    SetPendingError(CString());
    return FALSE;
}

bool CVantrelRPC::Reconnect(ULONG code)
{
    CString text;
    text.Format("%sQZRCSRVS CONNECTION LOST!  %u", m_strLogPrefix, static_cast<unsigned>(code));
    RPC_LOG(text, LOG_RPCER, "CVantrelRPC::Reconnect");
    Disconnect(TRUE);
    CVantrelAppWndLink* app = GetAppWnd();
    const ConnectionInfoPtr record = app ? app->GetConnectionInfo(m_strSystem) : nullptr;
    if (!record)
    {
        m_bReconnected = FALSE;
        return false;
    }
    RPCConnectInfo info;
    info.m_strSystem = m_strSystem;
    info.m_pOwner = m_pOwner;
    info.m_iThread = m_iThread;
    info.m_strUserID = record->m_strUserID;
    info.m_strPassword = record->m_strPassword;
    m_bReconnected = Connect(&info) ? TRUE : FALSE;
    return m_bReconnected != FALSE;
}

int CVantrelRPC::RunCommand(const CString& system, const CString& command)
{
    if (!IsValid(this))
        return -1;
    ULONG rc = 0;
    CString qualified;
    {
        CTimedTryLock lock(&m_lock, 25000, 100, "CVantrelRPC::RunCommand");
        if (!lock.m_bLocked)
            return -1;
        CString lower = system;
        lower.MakeLower();
        Initialize(lower);
        if (!m_sysHandle)
        {
            CString text;
            text.Format("%sRunCommand(%s) failed - no connection (m_sysHandle is NULL)", m_strLogPrefix, command);
            RPC_LOG(text, LOG_RPCER, "CVantrelRPC::RunCommand");
            return -1;
        }
        qualified = QualifyCommand(command);
        SetActivity(qualified);
        RPC_LOG(m_strLogPrefix + "fklRC_RunCmd " + qualified, LOG_RPCDG, "CVantrelRPC::RunCommand");
        const std::string text = qualified.GetString();
        rc = fklRC_RunCmd(m_sysHandle, text.c_str(), m_hMessages);
        m_lLastRC = rc;
    }
    if (!(qualified.Find("INITJOB") >= 0 && rc == FKL_RC_COMMAND_FAILED))
    {
        CString text;
        text.Format("%sCL command: %s returned %u", m_strLogPrefix, qualified, static_cast<unsigned>(rc));
        RPC_LOG(text, LOG_RPCDG, "CVantrelRPC::RunCommand");
    }
    if (rc == FKL_RC_NOT_SENT || rc == FKL_RC_LINK_DROPPED)
    {
        if (!GetAppWnd())
            return -1;
        const bool connected = Reconnect(rc);
        if (!connected)
        {
            RPC_LOG(m_strLogPrefix + "NOT Reconnected", LOG_RPCER, "CVantrelRPC::RunCommand");
            return static_cast<int>(rc);
        }
        CTimedTryLock lock(&m_lock, 25000, 100, "CVantrelRPC::RunCommand");
        if (!lock.m_bLocked)
            return -1;
        Initialize(m_strSystem);
        RPC_LOG(m_strLogPrefix + "Reconnected", LOG_RPCER, "CVantrelRPC::RunCommand");
        // 25420: the command reached the host and may have run; it is not run twice.
        if (rc == FKL_RC_LINK_DROPPED)
            return static_cast<int>(rc);
        SetActivity(qualified);
        RPC_LOG(m_strLogPrefix + "fklRC_RunCmd " + qualified, LOG_RPCDG, "CVantrelRPC::RunCommand");
        const std::string text = qualified.GetString();
        return static_cast<int>(fklRC_RunCmd(m_sysHandle, text.c_str(), m_hMessages));
    }
    if (rc == FKL_RC_REJECTED_USER_EXIT)
        RPC_LOG(m_strLogPrefix + "QZRCSRVS FKLRC_REJECTED_USER_EXIT", LOG_RPCER, "CVantrelRPC::RunCommand");
    else if (rc == FKL_RC_USER_EXIT_ERROR)
        RPC_LOG(m_strLogPrefix + "QZRCSRVS FKLRC_USER_EXIT_ERROR", LOG_RPCER, "CVantrelRPC::RunCommand");
    return static_cast<int>(rc);
}

CString CVantrelRPC::ConvertToEBCDIC(const BYTE* source, ULONG sourceLength, BYTE* target, ULONG targetLength,
                                     BOOL quiet)
{
    if (!IsValid(this) || !target)
        return CString();
    std::memset(target, 0x40, targetLength);
    ULONG needed = 0;
    const UINT rc = fklNL_Convert(m_hToHost, sourceLength, targetLength, reinterpret_cast<const char*>(source),
                                  reinterpret_cast<char*>(target), &needed, m_hMessages);
    if (rc == 0 || rc == FKL_NL_TRUNCATED)
        return CString();
    if (!quiet)
        DisplayHostError("Error converting parameter of program " + m_strProgram + " in library " + m_strLibrary +
                             " from ASCII to EBCDIC.",
                         FALSE);
    return GetHostMessages();
}

CString CVantrelRPC::ConvertToASCII(const BYTE* source, ULONG sourceLength, BYTE* target, ULONG targetLength,
                                    BOOL quiet)
{
    if (!IsValid(this) || !target)
        return CString();
    std::memset(target, 0, targetLength);
    ULONG needed = 0;
    const UINT rc = fklNL_Convert(m_hFromHost, sourceLength, targetLength, reinterpret_cast<const char*>(source),
                                  reinterpret_cast<char*>(target), &needed, m_hMessages);
    if (rc == 0 || rc == FKL_NL_TRUNCATED)
        return CString();
    if (!quiet)
        DisplayHostError("Error converting parameter of program " + m_strProgram + " in library " + m_strLibrary +
                             " from EBCDIC to ASCII.",
                         FALSE);
    return GetHostMessages();
}

int CVantrelRPC::GetHostMessageCount()
{
    ULONG count = 0;
    if (!IsValid(this) || fklSV_GetErrCount(m_hMessages, &count) != 0)
        return 0;
    return static_cast<int>(count);
}

CString CVantrelRPC::GetHostMessageText(int index)
{
    if (!IsValid(this) || index < 0)
        return CString();
    char text[kHostMessageSize] = {};
    ULONG needed = 0;
    const UINT rc = fklSV_GetErrText(m_hMessages, static_cast<ULONG>(index) + 1, text, sizeof text, &needed);
    if (rc != 0 && rc != FKL_SV_BUFFER_OVERFLOW)
        return CString();
    return CString(text);
}

CString CVantrelRPC::GetHostMessages()
{
    CString all;
    CString previous;
    const int count = GetHostMessageCount();
    for (int i = 0; i < count; ++i)
    {
        const CString text = GetHostMessageText(i);
        if (i == 0 || text != previous)
            all += text + "\r\n";
        previous = text;
    }
    return all;
}

CString CVantrelRPC::GetHostMessageData(int index)
{
    if (!IsValid(this) || index < 0)
        return CString();
    BYTE data[kHostMessageSize] = {};
    ULONG returned = 0;
    ULONG needed = 0;
    const UINT rc =
        fklSV_GetErrSubstText(m_hMessages, static_cast<ULONG>(index) + 1, data, sizeof data, &returned, &needed);
    if ((rc != 0 && rc != FKL_SV_BUFFER_OVERFLOW) || returned == 0)
        return CString();
    BYTE text[kHostMessageSize + 1] = {};
    ConvertToASCII(data, returned, text, returned, TRUE);
    return AnsiBytesToText(text, returned);
}

void CVantrelRPC::SetPendingError(const CString& text)
{
    if (IsValid(this))
        m_strPendingError = text;
}

void CVantrelRPC::DisplayHostError(CString caption, BOOL includeLastActivity)
{
    if (!IsValid(this))
        return;
    if (caption.IsEmpty())
        caption = "An error has occurred.";
    CString details;
    CString activity;
    CString activityTime;
    GetActivity(activity, activityTime);
    if (includeLastActivity && !activity.IsEmpty())
        details = activity + "\r\n\r\n";
    details += GetHostMessages();
    if (!m_strPendingError.IsEmpty())
    {
        details = caption + "\r\n\r\n" + details + "\r\n";
        caption = m_strPendingError;
        m_strPendingError.Empty();
    }
    if (platform::IsMainThread())
    {
        RPC_LOG(m_strLogPrefix + caption + details, LOG_RPCER, "CVantrelRPC::DisplayHostError");
        RPCErrorDialog dialog;
        {
            std::lock_guard<std::mutex> guard(g_dialogMutex);
            dialog = g_errorDialog;
        }
        if (dialog)
            dialog({caption, details, m_pOwner, m_strSystem, m_strJob});
        else if (CVantrelAppWndLink* app = GetAppWnd())
            app->ShowMessageBarText(m_strLogPrefix + caption + details, GetAppWndHwnd(), 0);
        return;
    }
    if (CVantrelAppWndLink* app = GetAppWnd())
        app->ShowMessageBarText(m_strLogPrefix + caption + details, GetAppWndHwnd(), 0);
}
