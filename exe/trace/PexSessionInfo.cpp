#include "PexSessionInfo.h"

#include "HostApi.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VantrelRPCMgr.h"

#include <algorithm>

namespace
{
constexpr int kReceiverSize = 3000;
// A receiver never grows past this, whatever the host says is available.
constexpr int kLargestReceiver = 16 * 1024 * 1024;
} // namespace

CPexSessionInfo::CPexSessionInfo(const CString& format, const BYTE* raw, const BYTE* text, int entryOffset,
                                 int receiverSize)
    : CReceiverReader(raw, text, entryOffset, receiverSize)
{
    m_strSessionId = Text(0, 10);
    m_iCollectionType = Int(12);
    m_iStatus = Int(16);
    m_iReason = Int(20);
    m_iValue24 = Int(24);
    m_iValue28 = Int(28);
    m_startStamp = RawBytes(32, 9);
    m_resumeStamp = RawBytes(40, 9);
    m_iStorage = Int(48);
    m_strJobName = Text(52, 10);
    m_strJobUser = Text(62, 10);
    m_strJobNumber = Text(72, 6);
    if (format == "PEXI0200")
    {
        m_strDefinitionName = Text(78, 10);
        m_strSecondName = Text(88, 10);
        m_iPMCOInterval = Int(100);
    }
}

std::vector<BYTE> CPexSessionInfo::RawBytes(int offset, int length) const
{
    std::vector<BYTE> bytes(static_cast<size_t>(length), 0);
    const long long at = static_cast<long long>(EntryOffset()) + offset;
    for (int i = 0; i < length && at + i < static_cast<long long>(m_raw.size()); ++i)
        bytes[static_cast<size_t>(i)] = m_raw[static_cast<size_t>(at + i)];
    return bytes;
}

CString PexSessionStatusText(int status, int reason)
{
    static const char* const kWords[] = {"Created", "In Progress", "Suspended", "Deleted",
                                         "Stopped", "Stopping",    "Starting"};
    CString text = status >= 0 && status <= 6 ? CString(kWords[status]) : CString();
    switch (reason)
    {
    case 2:
        return text + " (Wrapped)";
    case 4096:
        return text + " (Storage limit reached)";
    case 4098:
        return text + " (ASP storage limit reached)";
    case 4099:
        return text + " (User profile storage limit reached)";
    case 4100:
        return text + " (Byte stream file storage limit reached)";
    case 8193:
        return text + " (Internal error)";
    case 8194:
        return text + " (Damage encountered)";
    default:
        return text;
    }
}

CString PexReceiverStatusText(const BYTE* raw, int size)
{
    if (!raw || size < 12)
        return CString();
    const int returned = ReadBinary4(raw, 0);
    const int entry = ReadBinary4(raw, 8);
    // The entry's fields up to the event count must lie inside the receiver.
    if (returned < 1 || entry < 1 || entry > size - 1 || entry + 28 > size)
        return CString();
    return PexSessionStatusText(ReadBinary4Signed(raw, entry + 16), ReadBinary4Signed(raw, entry + 20)) +
           " - Events:  " + CString::Formatted("%d", ReadBinary4Signed(raw, entry + 24));
}

std::vector<CPexSessionInfo> ReadPexSessions(const CString& format, const BYTE* raw, const BYTE* text, int size)
{
    std::vector<CPexSessionInfo> sessions;
    if (!raw || size < 20 || ReadBinary4(raw, 0) == 0)
        return sessions;
    const int first = ReadBinary4(raw, 8);
    const int count = ReadBinary4(raw, 12);
    const int length = ReadBinary4(raw, 16);
    if (first <= 0 || length <= 0)
        return sessions;
    for (int i = 0; i < count; ++i)
    {
        const long long at = static_cast<long long>(first) + static_cast<long long>(i) * length;
        if (at + length > size)
            break;
        sessions.emplace_back(format, raw, text, static_cast<int>(at), size);
    }
    return sessions;
}

std::vector<CPexSessionInfo> RetrievePexInformation_QYPERPEX(const CString& system, HWND owner, const CString& format,
                                                             const CString& sessionId)
{
    std::vector<CPexSessionInfo> sessions;
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, owner, error, 0);
    if (!session)
        return sessions;
    int size = kReceiverSize;
    // A second call, with a receiver of the size the host says it needs, when the
    // sessions do not fit: none is left out.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        CHostApiCall call(session, "QYPERPEX", "QSYS");
        const int receiver = call.Receiver(static_cast<ULONG>(size));
        call.Binary(size);
        call.Text(format, 8);
        call.Text(PadOrTruncate(sessionId, 10), 10);
        call.ErrorCode(250);
        if (!call.Run("Retrieve PEX information API failed (QYPERPEX)"))
            return sessions;
        const BYTE* raw = call.RawView(receiver);
        const BYTE* text = call.TextView(receiver);
        const int available = ReadBinary4(raw, 4);
        if (available > size && attempt == 0 && available <= kLargestReceiver)
        {
            size = available;
            continue;
        }
        return ReadPexSessions(format, raw, text, size);
    }
    return sessions;
}
