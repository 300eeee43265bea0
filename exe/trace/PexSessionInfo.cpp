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
        if (ReadBinary4(raw, 0) == 0)
            return sessions;
        const int first = ReadBinary4(raw, 8);
        const int count = ReadBinary4(raw, 12);
        const int length = ReadBinary4(raw, 16);
        if (first <= 0 || length <= 0)
            return sessions;
        for (int i = 0; i < count; ++i)
        {
            const long long at = static_cast<long long>(first) + static_cast<long long>(i) * length;
            // Only entries that lie wholly inside the receiver.
            if (at + length > size)
                break;
            sessions.emplace_back(format, raw, text, static_cast<int>(at), size);
        }
        return sessions;
    }
    return sessions;
}
