#include "VantrelRPC.h"

#include "ApiFormats.h"
#include "Clock.h"
#include "HostApiFrame.h"
#include "HostApiWrappers.h"
#include "InstallerLinks.h"
#include "LogLevels.h"
#include "MessageCore.h"
#include "VantrelPreferences.h"
#include "VantrelSetupApp.h"
#include "WindowStyles.h"
#include "fklnl.h"
#include "fklrc.h"
#include "fklsv.h"
#include "globals.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cstring>

namespace
{
constexpr const char* kMessageTitle = "KVD Vantrel for Halvos";

bool LinkLost(UINT code)
{
    return code == FKL_RC_NOT_SENT || code == FKL_RC_LINK_DROPPED;
}

// PC code-page bytes (1252) as text, up to the first NUL.
CString PcText(const char* bytes, size_t length)
{
    const size_t end = std::find(bytes, bytes + length, '\0') - bytes;
    return CString(QString::fromLatin1(bytes, static_cast<qsizetype>(end)));
}

QByteArray PcBytes(const CString& text)
{
    return text.Q().toLatin1();
}

} // namespace

CString QualifiedCommand(const CString& command)
{
    CString trimmed = command;
    trimmed.TrimLeft();
    const int end = trimmed.FindOneOf(" (");
    const CString name = end < 0 ? trimmed : trimmed.Left(end);
    return name.Find('/') >= 0 ? trimmed : CString("QSYS/") + trimmed;
}

bool IsHostObjectName(const CString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Z$#@][A-Z0-9$#@_.]{0,9}$"));
    return pattern.match(name.Q()).hasMatch();
}

CVantrelRPC::CVantrelRPC()
{
    InitializeCriticalSection(&m_lock);
}

CVantrelRPC::~CVantrelRPC()
{
    Cleanup();
    delete m_request;
    DeleteCriticalSection(&m_lock);
}

bool CVantrelRPC::Lock(DWORD budgetMs)
{
    const ULONGLONG start = GetTickCount64();
    while (!TryEnterCriticalSection(&m_lock))
    {
        if (GetTickCount64() - start >= budgetMs)
            return false;
        Sleep(10);
    }
    return true;
}

void CVantrelRPC::Unlock()
{
    LeaveCriticalSection(&m_lock);
}

void CVantrelRPC::Log(const CString& text, int level, const char* function) const
{
    CVantrelSetupApp::AddToLog(text, level, __FILE__, __LINE__, function);
}

void CVantrelRPC::SetPrefix(const CString& system, bool withJob)
{
    m_logPrefix = system;
    if (m_connectionNumber >= 1)
        m_logPrefix.AppendFormat(" (%d)", m_connectionNumber);
    if (withJob)
    {
        if (!m_job.IsEmpty())
            m_logPrefix += " " + m_job;
        m_logPrefix += " - ";
    }
}

BOOL CVantrelRPC::Connect(const CRPCConnectRequest& request)
{
    if (!Lock(100000))
    {
        Log(m_logPrefix + "Connect failed - in use", LOG_RPCER, "Connect");
        return FALSE;
    }
    m_system = request.system;
    m_ownerWindow = request.ownerWindow;
    m_ownerHwnd = request.ownerHwnd;
    m_connectionNumber = request.connectionNumber;
    m_userId = request.userId;
    m_password = request.password;
    m_systemObject = request.systemObject;
    SetPrefix(request.system, false);
    m_signOnFailed = FALSE;
    m_system.MakeLower();
    const Held held{this};

    if (m_request)
        return TRUE;
    if (!m_systemObject)
    {
        if (!request.signOn)
            return FALSE;
        if (m_userId.IsEmpty() && m_password.IsEmpty())
        {
            ConnectionInfo defaults;
            if (installer_links::GetConnectionInfo("DEFAULT_VANTREL_SIGNON", defaults))
            {
                m_userId = defaults.userId;
                m_password = defaults.password;
            }
        }
        const IInstallMainWindow* sheet = GetAppWnd();
        ULONG systemObject = 0;
        if (!installer_links::CreateNewConnection(m_system, m_connectionNumber, m_userId, m_password,
                                                  sheet ? sheet->GetSafeHwnd() : m_ownerHwnd, systemObject))
            return FALSE;
        m_systemObject = systemObject;
        if (!m_systemObject)
        {
            m_signOnFailed = TRUE;
            return FALSE;
        }
    }

    auto* cell = new ULONG(0);
    const UINT started = fklRC_StartSysEx(m_systemObject, cell);
    if (started != FKL_RC_OK)
    {
        delete cell;
        CString text = "Unable to obtain connection to %1, return code %2";
        text.Replace("%1", m_system);
        text.Replace("%2", CString(std::to_string(started)));
        if (IsWindow(m_ownerHwnd))
            MsgBoxHWnd(m_ownerHwnd, text, MB_ICONINFORMATION, kMessageTitle);
        else
            Log(m_logPrefix + text, LOG_RPCER, "Connect");
        return FALSE;
    }
    m_request = cell;

    CString removeAboveQsys;
    removeAboveQsys.Format("%d", CVantrelPreferences::GetInt("InstallRemoveLibsAboveQSYS", 0));
    if (CheckObject("QZKMGUI", "INITJOB2", "*PGM") && InitProgramCall("INITJOB2", "QZKMGUI", 4, CString()))
    {
        ConnectionInfo record;
        installer_links::GetConnectionInfo(m_system, record);
        AddParm(51, 1, 0, removeAboveQsys, FALSE);
        AddParm(51, 26, 1, CString(), FALSE);
        AddParm(51, 10, 2, record.aspGroup, FALSE);
        AddParm(51, 10, 3, CString(), FALSE);
        if (CallProgram())
        {
            m_job = GetParm(1, TRUE);
            bool number = false;
            const int ccsid = GetParm(3, TRUE).Q().trimmed().toInt(&number);
            if (number && ccsid > 0)
                m_jobCcsid = ccsid;
        }
        else
            Log(m_logPrefix + "CALL PGM(QZKMGUI/INITJOB2) failed - can't determine job information", LOG_RPCDG,
                "Connect");
        return TRUE;
    }

    const int called = RunCommand(m_system, "CALL PGM(QZKMGUI/INITJOB) PARM('" + removeAboveQsys + "')");
    const CString messages = GetHostMessages();
    // The host ends the CALL of a missing program with an escape after its CPD0170.
    if (messages.Find("CPD0170") >= 0)
        Log(m_logPrefix + "CALL PGM(QZKMGUI/INITJOB) failed (not found)", LOG_RPCER, "Connect");
    else if (called == 0)
    {
        const int at = messages.Find("CPF9898 -");
        if (at >= 0 && messages.Mid(at).GetLength() > 35)
        {
            m_job = messages.Mid(at + 10, 26);
            Log(m_logPrefix + "Connected", LOG_RPCDG, "Connect");
        }
        else
            Log(m_logPrefix + "CALL PGM(QZKMGUI/INITJOB) failed - can't determine job information", LOG_RPCDG,
                "Connect");
    }
    constexpr int kJobReceiverLength = 1000;
    // A host without the product's library yet (before its first install) has no INITJOB:
    // the job names itself through the job API, as its rows and setup logs show it.
    if (m_job.IsEmpty())
    {
        BYTE* text = nullptr;
        BYTE* bytes = nullptr;
        if (RetrieveJobInformation_QUSRJOBI(this, "*", "JOBI0100", &text, &bytes, kJobReceiverLength))
        {
            using hostfmt::JOBI0100::JobName;
            using hostfmt::JOBI0100::JobNumber;
            using hostfmt::JOBI0100::UserName;
            const CString name = ReadFixedText(text, kJobReceiverLength, JobName.offset, JobName.length);
            const CString user = ReadFixedText(text, kJobReceiverLength, UserName.offset, UserName.length);
            const CString number = ReadFixedText(text, kJobReceiverLength, JobNumber.offset, JobNumber.length);
            if (!name.IsEmpty() && number.GetLength() == 6)
                m_job = PadOrTruncate(name, 10) + PadOrTruncate(user, 10) + number;
        }
    }
    if (m_connectionNumber == 0)
    {
        BYTE* text = nullptr;
        BYTE* bytes = nullptr;
        if (RetrieveJobInformation_QUSRJOBI(this, "*", "JOBI0400", &text, &bytes, kJobReceiverLength))
            m_jobCcsid = ReadBinary4(bytes, kJobReceiverLength, hostfmt::JOBI0400::Ccsid.offset);
    }
    return TRUE;
}

void CVantrelRPC::Initialize(const CString& system)
{
    if (m_initialised)
        return;
    if (!Lock(50000))
    {
        Log("Initialize failed - in use", LOG_RPCER, "Initialize");
        return;
    }
    m_system = system;
    m_system.MakeLower();
    SetPrefix(m_system, true);
    // A new list and new converters each time: the earlier ones are released first.
    if (m_messages)
        fklSV_DeleteErrHandle(m_messages);
    m_messages = 0;
    fklSV_CreateErrHandle(&m_messages);
    DeleteConverters();

    ULONG ccsid = 0;
    const UINT ccsidCode = fklNL_GetHostCCSID(m_system.GetString(), &ccsid);
    if (ccsidCode == FKL_NL_HOST_CCSID_DEFAULTED)
        Log("fklNL_GetHostCCSID failed:  Unable to determine the server CCSID.  Using the default host CCSID of 500.",
            LOG_RPCER, "Initialize");
    else if (ccsidCode != 0)
        Log(CString("fklNL_GetHostCCSID failed with rc ") + CString(std::to_string(ccsidCode)), LOG_RPCER,
            "Initialize");
    ULONG hostPage = 0;
    if (const UINT code = fklNL_CCSIDToCodePage(ccsid, &hostPage, m_messages); code != 0)
    {
        CString text;
        text.Format("fklNL_CCSIDToCodePage failed with rc %u.  Host CCSID = %u", code, ccsid);
        Log(text, LOG_RPCER, "Initialize");
    }
    ULONG pcPage = 0;
    if (const UINT code = fklNL_GetCodePage(&pcPage, m_messages); code != 0)
    {
        CString text;
        text.Format("fklNL_GetCodePage failed with rc %u.  Client code page = %u", code, pcPage);
        Log(text, LOG_RPCER, "Initialize");
    }
    if (hostPage == kFklPcCodePage)
    {
        Log("ERROR:  ulHostCodePage should NOT be 1252, changing to 37", LOG_WARN, "Initialize");
        hostPage = 37;
    }
    const bool shifts = fklNL_IsDoubleByteCCSID(ccsid);
    const ULONG shiftInOut = shifts ? 1 : 0;
    const ULONG padLength = shifts ? 1 : 0;
    const char* pad = shifts ? "0" : nullptr;
    const UINT toHost =
        fklNL_CreateConverter(kFklPcCodePage, hostPage, &m_toHost, m_messages, shiftInOut, padLength, pad);
    if (toHost != 0)
    {
        CString text;
        text.Format("fklNL_CreateConverter A2E rc=%u, source=1252, host=%u", toHost, hostPage);
        Log(text, LOG_RPCER, "Initialize");
    }
    const UINT fromHost =
        fklNL_CreateConverter(hostPage, kFklPcCodePage, &m_fromHost, m_messages, shiftInOut, padLength, pad);
    if (fromHost != 0)
    {
        CString text;
        text.Format("fklNL_CreateConverter E2A rc=%u, source=%u, host=1252", fromHost, hostPage);
        Log(text, LOG_RPCER, "Initialize");
    }
    m_convertersMade = toHost == 0 && fromHost == 0;
    m_initialised = TRUE;
    Unlock();
}

BOOL CVantrelRPC::InitProgramCall(const CString& program, const CString& library, int count, const CString& context)
{
    CString text = context + " " + m_logPrefix + "CVantrelRPC::InitProgramCall(" + library + " / " + program +
                   ") failed";
    if (!CheckObject(library, program, "*PGM"))
    {
        text += " - not found";
        if (IsWindow(m_ownerHwnd))
            MsgBoxHWnd(m_ownerHwnd, text, MB_ICONINFORMATION, kMessageTitle);
        else
            Log(text, LOG_RPCER, "InitProgramCall");
        return FALSE;
    }
    m_system.MakeLower();
    m_initialised = FALSE;
    Initialize(m_system);

    m_program = program;
    m_library = library;
    m_parmCount = std::max(count, 0);
    if (m_programHandle)
        fklRC_DeletePgm(m_programHandle);
    m_programHandle = 0;
    FreeParms();
    m_parms.resize(m_parmCount);

    m_lastActivity.Format("InitProgramCall for %s/%s with %d parameters", library, program, m_parmCount);
    m_lastActivityTime = FormatLocalTimestamp();
    const QByteArray programName = PcBytes(program);
    const QByteArray libraryName = PcBytes(library);
    m_lastCreateResult =
        static_cast<int>(fklRC_CreatePgm(programName.constData(), libraryName.constData(), &m_programHandle));
    if (m_lastCreateResult != 0)
    {
        text.AppendFormat(" failed with rc = %d", m_lastCreateResult);
        if (IsWindow(m_ownerHwnd))
            MsgBoxHWnd(m_ownerHwnd, text, MB_ICONINFORMATION, kMessageTitle);
        else
            Log(text, LOG_RPCER, "InitProgramCall");
    }
    else
        Log(m_logPrefix + text + " OK", LOG_RPCIF, "InitProgramCall");
    m_lastActivity = text;
    return m_lastCreateResult == 0;
}

void CVantrelRPC::AddParm(USHORT type, ULONG length, int index, const CString& value, BOOL convert)
{
    if (index < 0)
        return;
    CVantrelRPCParm parm;
    parm.length = length;
    parm.convert = convert;
    parm.input = new BYTE[length + 1];
    parm.output = new BYTE[length + 1];
    std::memset(parm.input, ' ', length);
    std::memset(parm.output, ' ', length);
    parm.input[length] = parm.output[length] = 0;
    const QByteArray bytes = PcBytes(value);
    const size_t copied = std::min<size_t>(length, static_cast<size_t>(bytes.size()));
    std::memcpy(parm.input, bytes.constData(), copied);
    std::memcpy(parm.output, bytes.constData(), copied);
    if (m_programHandle)
        fklRC_SetParm(m_programHandle, static_cast<ULONG>(index), type, length, convert ? parm.output : parm.input);
    if (static_cast<size_t>(index) >= m_parms.size())
        m_parms.resize(index + 1);
    delete[] m_parms[index].input;
    delete[] m_parms[index].output;
    m_parms[index] = parm;
}

void CVantrelRPC::AddParmBytes(USHORT type, ULONG length, int index, BYTE* data)
{
    if (index < 0 || !data)
        return;
    CVantrelRPCParm parm;
    parm.length = length;
    parm.input = new BYTE[length + 1];
    parm.output = new BYTE[length + 1];
    std::memcpy(parm.input, data, length);
    std::memcpy(parm.output, data, length);
    parm.input[length] = parm.output[length] = 0;
    if (m_programHandle)
        fklRC_SetParm(m_programHandle, static_cast<ULONG>(index), type, length, data);
    if (static_cast<size_t>(index) >= m_parms.size())
        m_parms.resize(index + 1);
    delete[] m_parms[index].input;
    delete[] m_parms[index].output;
    m_parms[index] = parm;
}

BOOL CVantrelRPC::CallProgram(void*)
{
    return Call("CallProgram", true) == 0;
}

int CVantrelRPC::CallProgram_GetReturnCode(void*)
{
    return Call("CallProgram_GetReturnCode", false);
}

int CVantrelRPC::Call(const char* name, bool showErrors)
{
    if (!Lock(200000))
    {
        Log(m_logPrefix + name + " failed - in use", LOG_RPCER, name);
        return -1;
    }
    const Held held{this};
    if (!EnsureConnected())
    {
        Log(m_logPrefix + name + " failed - no connection", LOG_RPCER, name);
        return -1;
    }
    if (!m_programHandle)
        return -1;
    const ULONGLONG start = GetTickCount64();
    m_lastActivityTime = FormatLocalTimestamp();
    CString text = "Program call " + m_library + "/" + m_program;
    const UINT code = fklRC_CallPgm(*m_request, m_programHandle, m_messages);
    text.AppendFormat(" took (%llu ms)", GetTickCount64() - start);
    m_lastActivity = text;
    if (code == 0)
    {
        m_pendingError.Empty();
        for (CVantrelRPCParm& parm : m_parms)
            if (parm.convert && parm.input && parm.output)
            {
                std::vector<char> raw(parm.output, parm.output + parm.length);
                ConvertToASCII(reinterpret_cast<char*>(parm.input), parm.length, raw.data(), parm.length, FALSE);
            }
        Log(m_logPrefix + text, LOG_RPCIF, name);
        return 0;
    }
    if (LinkLost(code))
    {
        Log((showErrors ? m_system + " " : m_logPrefix) + text + " failed with FKL_COMMUNICATIONS_ERROR", LOG_RPCER,
            name);
        Disconnect(TRUE);
        m_reconnected = ReconnectFromRecord();
        return static_cast<int>(code);
    }
    text.AppendFormat(" failed with rc = %u", code);
    Log(m_logPrefix + text, LOG_RPCER, name);
    if (showErrors)
    {
        CString system = m_system;
        DisplayHostError("An error occurred while attempting to call program " + m_library + "/" + m_program +
                             " on system " + system.MakeUpper(),
                         FALSE);
        m_pendingError.Empty();
    }
    return static_cast<int>(code);
}

BOOL CVantrelRPC::ConnectWithRecord(const ConnectionInfo& record)
{
    CRPCConnectRequest request;
    request.system = m_system;
    request.ownerWindow = m_ownerWindow;
    request.ownerHwnd = m_ownerHwnd;
    request.connectionNumber = m_connectionNumber;
    request.userId = record.userId;
    request.password = record.password;
    return Connect(request);
}

BOOL CVantrelRPC::ReconnectFromRecord()
{
    ConnectionInfo record;
    if (!installer_links::GetConnectionInfo(m_system, record))
        return FALSE;
    const BOOL reconnected = ConnectWithRecord(record);
    Log(m_logPrefix + (reconnected ? "Reconnected" : "NOT Reconnected"), LOG_RPCER, "Reconnect");
    return reconnected;
}

CString CVantrelRPC::GetParm(int index, BOOL converted) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_parms.size() || !m_parms[index].input)
        return CString();
    const CVantrelRPCParm& parm = m_parms[index];
    const BYTE* bytes = converted ? parm.input : parm.output;
    return PcText(reinterpret_cast<const char*>(bytes), parm.length);
}

BYTE* CVantrelRPC::GetParmBuffer(int index, BOOL input) const
{
    if (index < 0 || index >= m_parmCount || static_cast<size_t>(index) >= m_parms.size())
        return nullptr;
    return input ? m_parms[index].input : m_parms[index].output;
}

ULONG CVantrelRPC::GetParmLength(int index) const
{
    if (index < 0 || index >= m_parmCount || static_cast<size_t>(index) >= m_parms.size())
        return 0;
    return m_parms[index].length;
}

int CVantrelRPC::RunCommand(const CString& system, const CString& command, BOOL retry)
{
    CString lower = system;
    lower.MakeLower();
    Initialize(lower);
    if (!Lock(100000))
    {
        Log(m_logPrefix + "RunCommand(" + command + ") failed - in use", LOG_RPCER, "RunCommand");
        return -1;
    }
    const Held held{this};
    if (!EnsureConnected())
    {
        Log(m_logPrefix + "RunCommand(" + command + ") failed - no connection", LOG_RPCER, "RunCommand");
        return -1;
    }
    const CString qualified = QualifiedCommand(command);
    m_lastActivity = qualified;
    m_lastActivityTime = FormatLocalTimestamp();
    const QByteArray bytes = PcBytes(qualified);
    const UINT code = fklRC_RunCmd(*m_request, bytes.constData(), m_messages);
    if (command.Find("INITJOB") >= 0 && code == FKL_RC_COMMAND_FAILED)
        return static_cast<int>(code);
    Log(m_logPrefix + "CL command: " + qualified + " returned " + CString(std::to_string(code)), LOG_RPCDG,
        "RunCommand");
    if (LinkLost(code))
    {
        Log("QZRCSRVS CONNECTION LOST!", LOG_RPCER, "RunCommand");
        Disconnect(TRUE);
        m_reconnected = ReconnectFromRecord();
        if (m_reconnected && !retry)
        {
            Log("QZRCSRVS CONNECTION RECONNECTED OK!", LOG_RPCER, "RunCommand");
            return RunCommand(lower, command, TRUE);
        }
        return static_cast<int>(code);
    }
    if (code == FKL_RC_REJECTED_USER_EXIT)
        Log("QZRCSRVS FKLRC_REJECTED_USER_EXIT", LOG_RPCER, "RunCommand");
    else if (code == FKL_RC_USER_EXIT_ERROR)
        Log("QZRCSRVS FKLRC_USER_EXIT_ERROR", LOG_RPCER, "RunCommand");
    return static_cast<int>(code);
}

BOOL CVantrelRPC::CheckObject(const CString& library, const CString& object, const CString& type)
{
    CString lib = library;
    CString name = object;
    CString kind = type;
    lib.Trim().MakeUpper();
    name.Trim().MakeUpper();
    kind.Trim().MakeUpper();
    // Only names: no value may add a keyword to the command.
    if ((!IsHostObjectName(lib) && lib != "*LIBL") || !IsHostObjectName(name) || kind.GetLength() < 2 || kind[0] != '*' ||
        !IsHostObjectName(kind.Mid(1)))
        return FALSE;
    return RunCommand(m_system, "CHKOBJ OBJ(" + lib + "/" + name + ") OBJTYPE(" + kind + ")") == 0;
}

int CVantrelRPC::GetHostMessageCount() const
{
    ULONG count = 0;
    if (!m_messages || fklSV_GetErrCount(m_messages, &count) != FKL_SV_OK)
        return 0;
    return static_cast<int>(count);
}

CString CVantrelRPC::GetHostMessageText(int index) const
{
    char text[kFklMessageTextSize] = {};
    if (index < 0 || !m_messages)
        return CString();
    const UINT code = fklSV_GetErrText(m_messages, static_cast<ULONG>(index) + 1, text, sizeof text, nullptr);
    if (code != FKL_SV_OK && code != FKL_SV_BUFFER_OVERFLOW)
        return CString();
    return PcText(text, sizeof text);
}

CString CVantrelRPC::GetHostMessageID(int index) const
{
    return GetHostMessageText(index).Left(7);
}

CString CVantrelRPC::GetHostMessageData(int index)
{
    BYTE data[kFklMessageTextSize] = {};
    ULONG returned = 0;
    if (index < 0 || !m_messages)
        return CString();
    const UINT code =
        fklSV_GetErrSubstText(m_messages, static_cast<ULONG>(index) + 1, data, sizeof data, &returned, nullptr);
    if ((code != FKL_SV_OK && code != FKL_SV_BUFFER_OVERFLOW) || returned == 0)
        return CString();
    std::vector<char> text(returned + 1, '\0');
    if (!ConvertToASCII(text.data(), returned, reinterpret_cast<const char*>(data), returned, TRUE).IsEmpty())
        return CString();
    return PcText(text.data(), returned);
}

CString CVantrelRPC::GetHostMessages() const
{
    CString all;
    CString previous;
    const int count = GetHostMessageCount();
    for (int i = 0; i < count; ++i)
    {
        const CString text = GetHostMessageText(i);
        if (i > 0 && text == previous)
            continue;
        all += text + "\r\n";
        previous = text;
    }
    return all;
}

void CVantrelRPC::DisplayHostError(const CString& headline, BOOL withLastActivity)
{
    CString title = headline.IsEmpty() ? CString("An error has occurred.") : headline;
    CString details;
    if (withLastActivity && !m_lastActivity.IsEmpty())
        details = m_lastActivity + "\r\n\r\n";
    details += GetHostMessages();
    if (!m_pendingError.IsEmpty())
    {
        details = title + "\r\n\r\n" + details + "\r\n" + m_pendingErrorDetail;
        title = m_pendingError;
        m_pendingError.Empty();
        m_pendingErrorDetail.Empty();
    }
    Log(m_logPrefix + title + " " + details, LOG_RPCER, "DisplayHostError");
    if (IsUIThread())
        installer_links::RunErrorDialog(title, details, 557, GetAppWnd(), m_system, m_job);
}

CString CVantrelRPC::Convert(ULONG converter, char* target, ULONG targetLength, const char* source,
                             ULONG sourceLength, BOOL quiet, const char* direction)
{
    ULONG needed = 0;
    // Without its converters a session converts nothing.
    const UINT code = m_convertersMade ? fklNL_Convert(converter, sourceLength, targetLength, source, target, &needed,
                                                       m_messages)
                                       : FKL_NL_INVALID_HANDLE;
    if (code == 0 || code == FKL_NL_TRUNCATED)
        return CString();
    if (!quiet)
        DisplayHostError("Error converting parameter of program " + m_program + " in library " + m_library + direction,
                         FALSE);
    const CString messages = GetHostMessages();
    return messages.IsEmpty() ? CString("Conversion failed with rc ") + CString(std::to_string(code)) : messages;
}

CString CVantrelRPC::ConvertToEBCDIC(char* target, ULONG targetLength, const char* source, ULONG sourceLength,
                                     BOOL quiet)
{
    std::memset(target, ' ', targetLength);
    return Convert(m_toHost, target, targetLength, source, sourceLength, quiet, " from ASCII to EBCDIC.");
}

CString CVantrelRPC::ConvertToASCII(char* target, ULONG targetLength, const char* source, ULONG sourceLength,
                                    BOOL quiet)
{
    std::memset(target, 0, targetLength);
    return Convert(m_fromHost, target, targetLength, source, sourceLength, quiet, " from EBCDIC to ASCII.");
}

BOOL CVantrelRPC::EnsureConnected()
{
    if (m_system.IsEmpty())
        return FALSE;
    if (m_request)
        return TRUE;
    ConnectionInfo record;
    if (!installer_links::GetConnectionInfo(m_system, record) || record.userId.IsEmpty())
        return FALSE;
    return ConnectWithRecord(record);
}

BOOL CVantrelRPC::IsInUse()
{
    if (!TryEnterCriticalSection(&m_lock))
        return TRUE;
    LeaveCriticalSection(&m_lock);
    return FALSE;
}

void CVantrelRPC::Disconnect(BOOL endJob)
{
    if (!Lock(250))
    {
        Log("Disconnect failed - in use", LOG_RPCER, "Disconnect");
        return;
    }
    Cleanup();
    if (m_request)
    {
        if (endJob)
            fklRC_StopSys(*m_request);
        delete m_request;
        m_request = nullptr;
        Log(m_logPrefix + "Disconnected", LOG_RPCDG, "Disconnect");
    }
    m_reconnected = FALSE;
    m_initialised = FALSE;
    Unlock();
}

void CVantrelRPC::DeleteConverters()
{
    if (m_toHost)
        fklNL_DeleteConverter(m_toHost, 0);
    if (m_fromHost)
        fklNL_DeleteConverter(m_fromHost, 0);
    m_toHost = m_fromHost = 0;
    m_convertersMade = FALSE;
}

void CVantrelRPC::FreeParms()
{
    for (CVantrelRPCParm& parm : m_parms)
    {
        delete[] parm.input;
        delete[] parm.output;
    }
    m_parms.clear();
}

void CVantrelRPC::Cleanup()
{
    if (!Lock(250))
    {
        Log("Cleanup failed - in use", LOG_RPCER, "Cleanup");
        return;
    }
    DeleteConverters();
    if (m_programHandle)
        fklRC_DeletePgm(m_programHandle);
    m_programHandle = 0;
    if (m_messages)
        fklSV_DeleteErrHandle(m_messages);
    m_messages = 0;
    FreeParms();
    Unlock();
}
