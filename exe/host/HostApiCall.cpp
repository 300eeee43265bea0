// The program call of a wrapper and of a service-program procedure.
#include "HostApi.h"

#include "HostReceivers.h"
#include "NumberText.h"
#include "TimedTryLock.h"
#include "VantrelRPC.h"

#include <unistd.h>

#include <mutex>

namespace
{
constexpr ULONG kErrorCodeLength = 250;
// QZRUCLSP's return value formats.
constexpr int kNoReturnValue = 0;
constexpr int kIntegerWithErrno = 3;
constexpr int kFixedProcedureParameters = 7;
} // namespace

CHostApiCall::CHostApiCall(CVantrelRPC* session, const CString& program, const CString& library)
    : m_pSession(session), m_strProgram(program), m_strLibrary(library)
{
}

CHostApiCall::~CHostApiCall()
{
    // A session freed meanwhile has no lock left to give back.
    if (m_use && !CVantrelRPC::IsValid(m_pSession))
        m_use->m_bLocked = false;
}
CHostApiCall::CHostApiCall(CHostApiCall&&) noexcept = default;

int CHostApiCall::Add(Parm parm)
{
    m_parms.push_back(std::move(parm));
    return static_cast<int>(m_parms.size()) - 1;
}

int CHostApiCall::Receiver(ULONG length)
{
    Parm parm;
    parm.kind = CVantrelRPC::kParmBinary;
    parm.length = length;
    parm.convert = true;
    return Add(std::move(parm));
}

int CHostApiCall::Binary(int value)
{
    std::vector<BYTE> bytes(4);
    WriteBinary4(bytes.data(), value);
    return Bytes(std::move(bytes));
}

int CHostApiCall::Bytes(std::vector<BYTE> bytes)
{
    Parm parm;
    parm.kind = CVantrelRPC::kParmBinary;
    parm.length = static_cast<ULONG>(bytes.size());
    parm.bytes = true;
    parm.buffer = std::move(bytes);
    return Add(std::move(parm));
}

int CHostApiCall::Text(const CString& text, ULONG length)
{
    Parm parm;
    parm.kind = CVantrelRPC::kParmTextInput;
    parm.length = length;
    parm.text = text;
    return Add(std::move(parm));
}

int CHostApiCall::Output(ULONG length, const CString& initial)
{
    Parm parm;
    parm.kind = CVantrelRPC::kParmText;
    parm.length = length;
    parm.text = initial;
    return Add(std::move(parm));
}

int CHostApiCall::Indicator(ULONG length)
{
    Parm parm;
    parm.kind = CVantrelRPC::kParmIndicator;
    parm.length = length;
    return Add(std::move(parm));
}

int CHostApiCall::ErrorCode(ULONG length)
{
    m_iErrorCode = Output(length);
    return m_iErrorCode;
}

BOOL CHostApiCall::Call()
{
    if (!CVantrelRPC::IsValid(m_pSession))
        return FALSE;
    if (!m_use)
    {
        m_use = std::make_unique<CTimedTryLock>(&m_pSession->m_useLock, 120000, 100, "CHostApiCall::Call");
        if (!m_use->m_bLocked)
        {
            m_use.reset();
            return FALSE;
        }
    }
    // The flag tells this call's own reconnect apart from an earlier one.
    m_pSession->m_bReconnected = FALSE;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        if (!m_pSession->InitProgramCall(m_strProgram, m_strLibrary, Count(), CString()))
            return FALSE;
        for (int i = 0; i < Count(); ++i)
        {
            Parm& parm = m_parms[static_cast<size_t>(i)];
            if (parm.bytes)
                m_pSession->AddParmBytes(parm.kind, parm.length, i, parm.buffer.data());
            else
                m_pSession->AddParm(parm.kind, parm.length, i, parm.text, parm.convert ? TRUE : FALSE);
        }
        if (m_pSession->CallProgram())
            return TRUE;
        if (!m_pSession->m_bReconnected)
            return FALSE;
    }
    return FALSE;
}

BOOL CHostApiCall::Run(const CString& failureText, BOOL quiet)
{
    if (!Call())
        return FALSE;
    return m_iErrorCode < 0 || CheckAPIError(m_pSession, m_iErrorCode, failureText, quiet);
}

BYTE* CHostApiCall::TextView(int index) const
{
    return CVantrelRPC::IsValid(m_pSession) ? m_pSession->GetParmBuffer(index, TRUE) : nullptr;
}

BYTE* CHostApiCall::RawView(int index) const
{
    return CVantrelRPC::IsValid(m_pSession) ? m_pSession->GetParmBuffer(index, FALSE) : nullptr;
}

BYTE* CHostApiCall::Buffer(int index)
{
    return const_cast<BYTE*>(static_cast<const CHostApiCall*>(this)->Buffer(index));
}

const BYTE* CHostApiCall::Buffer(int index) const
{
    if (index < 0 || index >= Count() || !m_parms[static_cast<size_t>(index)].bytes)
        return nullptr;
    return m_parms[static_cast<size_t>(index)].buffer.data();
}

CString CHostApiCall::OutputText(int index) const
{
    return CVantrelRPC::IsValid(m_pSession) ? m_pSession->GetParm(index, TRUE) : CString();
}

std::vector<BYTE> ApiErrorCodeBuffer(bool blankRest)
{
    std::vector<BYTE> buffer(kErrorCodeLength, blankRest ? 0x40 : 0x00);
    WriteBinary4(buffer.data(), static_cast<int>(kErrorCodeLength));
    return buffer;
}

CProcedureCall::CProcedureCall(CVantrelRPC* session, const CString& serviceProgram, const CString& exportName,
                               bool withErrno, const std::vector<int>& parameterFormats, ErrorCodes errorCodes)
    : m_call(session, "QZRUCLSP", "QSYS"), m_errorCodes(errorCodes)
{
    m_call.Text(PadOrTruncate(serviceProgram, 20), 20);
    m_call.Text(exportName, static_cast<ULONG>(exportName.GetLength()));
    m_call.Binary(withErrno ? kIntegerWithErrno : kNoReturnValue);
    std::vector<BYTE> formats(4 * parameterFormats.size());
    for (size_t i = 0; i < parameterFormats.size(); ++i)
        WriteBinary4(formats.data() + 4 * i, parameterFormats[i]);
    m_call.Bytes(std::move(formats));
    m_call.Binary(static_cast<int>(parameterFormats.size()));
    m_iCallerError = ProcedureErrorCode();
    m_iProcedureError = -1;
    m_iReturnValue = m_call.Bytes(std::vector<BYTE>(withErrno ? 8 : 4, 0));
}

int CProcedureCall::ProcedureErrorCode()
{
    m_iProcedureError =
        m_errorCodes.text ? m_call.Output(kErrorCodeLength) : m_call.Bytes(ApiErrorCodeBuffer(m_errorCodes.blankRest));
    return m_iProcedureError;
}

BOOL CProcedureCall::Run(const CString& viaText, const CString& procedureText, BOOL quiet)
{
    static_assert(kFixedProcedureParameters == 7, "QZRUCLSP takes seven parameters before the procedure's");
    if (!m_call.Call())
        return FALSE;
    CVantrelRPC* session = m_call.Session();
    auto check = [&](int index, const CString& text)
    {
        return m_errorCodes.text ? CheckAPIError(session, index, text, quiet)
                                 : CheckAPIErrorBuffer(session, m_call.Buffer(index), text, quiet);
    };
    if (!check(m_iCallerError, viaText))
        return FALSE;
    return m_iProcedureError < 0 || check(m_iProcedureError, procedureText);
}

int CProcedureCall::ReturnValue() const
{
    return ReadBinary4(m_call.Buffer(m_iReturnValue), 0);
}

int CProcedureCall::ErrorNumber() const
{
    const BYTE* value = m_call.Buffer(m_iReturnValue);
    return value ? ReadBinary4(value, 4) : 0;
}

CString MakeTimeBasedObjectName(const CString& prefix, BOOL fullLength)
{
    return MakeTimeBasedObjectName(prefix, fullLength, QDateTime::currentDateTimeUtc());
}

CString MakeTimeBasedObjectName(const CString& prefix, BOOL fullLength, const QDateTime& utc)
{
    const QTime time = utc.time();
    CString name = prefix;
    for (const int part : {utc.date().day(), time.hour(), time.minute(), time.second(), time.msec()})
        name += IntToString(part);
    if (!fullLength && name.GetLength() > 10)
        name = prefix + name.Right(10 - prefix.GetLength());
    return name;
}

namespace
{
std::mutex g_elevatedLock;
std::function<bool()> g_elevatedCheck;
} // namespace

BOOL IsProcessElevated()
{
    std::function<bool()> check;
    {
        std::lock_guard<std::mutex> guard(g_elevatedLock);
        check = g_elevatedCheck;
    }
    if (check)
        return check() ? TRUE : FALSE;
    return geteuid() == 0 ? TRUE : FALSE;
}

void SetProcessElevatedCheck(std::function<bool()> check)
{
    std::lock_guard<std::mutex> guard(g_elevatedLock);
    g_elevatedCheck = std::move(check);
}
