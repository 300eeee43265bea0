// The sheet's wait object and holder: the locks the job waits for, from the host's job locks,
// and who holds the last of them, from the host's lock information.
#include "ActiveJobSheet.h"

#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "SystemFormats.h"
#include "TimedTryLock.h"
#include "VantrelRPC.h"

#include <algorithm>

namespace
{
constexpr int kJobLocksReceiverLength = 10000;
constexpr int kLockInformationReceiverLength = 3000;
constexpr int kJobLocksHeader = 24;
// The last field an entry of the job's locks holds: its status at 116.
constexpr int kJobLockMinimum = 120;
constexpr int kQualifiedJobLength = 26;

struct LockWait
{
    CString object;
    CString library;
    CString asp;
    CString type;
    CString member;
};

// The text's characters in a field of the width, blank-padded.
void PutPcText(std::vector<BYTE>& block, size_t offset, const CString& text, int width)
{
    const std::string bytes = PadOrTruncate(text, width).ToStdString();
    std::copy_n(bytes.begin(), std::min<size_t>(bytes.size(), static_cast<size_t>(width)), block.begin() + offset);
}
} // namespace

void CActiveJobSheet::LoadWaits(CVantrelRPC* session, BOOL threadScope)
{
    std::vector<BYTE> thread;
    if (const CActiveJobThreadEntry* entry = threadScope ? FindThreadEntry() : nullptr)
        thread.assign(entry->m_threadId, entry->m_threadId + sizeof entry->m_threadId);
    // A receiver is the session's until its next call: a page's worker calls through it too.
    CTimedTryLock use(&session->m_useLock, 120000, 100, "CActiveJobSheet::LoadWaits");
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!use.m_bLocked || !RetrieveJobLocks_QWCRJBLK(session, m_strQualifiedJob, thread, &text, &raw) || !text ||
        !raw)
        return;
    const int size = std::min(ReadBinary4(raw, 0), kJobLocksReceiverLength);
    const int first = ReadBinary4Signed(raw, 12);
    const int count = ReadBinary4Signed(raw, 16);
    const int length = ReadBinary4Signed(raw, 20);
    std::vector<LockWait> waits;
    for (int i = 0; size >= kJobLocksHeader && first >= kJobLocksHeader && length >= kJobLockMinimum && i < count; ++i)
    {
        const long long at = first + static_cast<long long>(i) * length;
        if (at + length > size)
            break;
        const int entry = static_cast<int>(at);
        // Status 1 is a lock held; above it one waited for.
        if (ReadBinary4Signed(raw, entry + 116) <= 1)
            continue;
        LockWait wait{ReadFixedText(text, entry + 4, 30), ReadFixedText(text, entry + 34, 10),
                      ReadFixedText(text, entry + 44, 10), ReadFixedText(text, entry + 72, 10),
                      ReadFixedText(text, entry + 92, 10)};
        if (wait.type == "*QDDS")
            wait.type = "*FILE";
        m_info.m_strWaitObject = wait.library.IsEmpty() ? wait.object : wait.library + "/" + wait.object;
        waits.push_back(wait);
    }
    for (const LockWait& wait : waits)
    {
        namespace lobj = hostfmt::LOBJ0100;
        std::vector<BYTE> identification(lobj::kSize, ' ');
        WriteBinary4(identification.data() + lobj::Length.offset, static_cast<int>(lobj::kSize));
        PutPcText(identification, lobj::ObjectName.offset, wait.object, 10);
        PutPcText(identification, lobj::Library.offset, wait.library, 10);
        PutPcText(identification, lobj::ObjectType.offset, wait.type == "*MEM" ? CString("*FILE") : wait.type, 10);
        PutPcText(identification, lobj::Member.offset, wait.member.IsEmpty() ? CString("*NONE") : wait.member, 10);
        PutPcText(identification, lobj::AspDevice.offset, wait.asp.IsEmpty() ? CString("*") : wait.asp, 10);
        if (!RetrieveLockInformation_QWCRLCKI(session, "LOBJ0100", identification.data(), &text, &raw) || !text ||
            !raw)
            continue;
        namespace lcki = hostfmt::LCKI0100;
        const int returned = std::min(ReadBinary4(raw, 0), kLockInformationReceiverLength);
        const int holders = ReadBinary4Signed(raw, static_cast<int>(lcki::EntriesOffset.offset));
        const int holderCount = ReadBinary4Signed(raw, static_cast<int>(lcki::EntriesReturned.offset));
        const int holderLength = ReadBinary4Signed(raw, static_cast<int>(lcki::EntryLength.offset));
        const int minimum = static_cast<int>(lcki::JobName.offset) + kQualifiedJobLength;
        for (int i = 0; holders > 0 && holderLength >= minimum && i < holderCount; ++i)
        {
            const long long at = holders + static_cast<long long>(i) * holderLength;
            if (at + holderLength > returned)
                break;
            const int entry = static_cast<int>(at);
            const int nameAt = entry + static_cast<int>(lcki::JobName.offset);
            if (ReadBinary4Signed(raw, entry + static_cast<int>(lcki::HolderType.offset)) != 0)
            {
                m_info.m_strHolder = ReadFixedText(text, nameAt, static_cast<int>(lcki::HolderName.length));
                continue;
            }
            // The 26 characters as they stand: a holder's name keeps its blanks.
            const CString holder = CString(std::string(reinterpret_cast<const char*>(text + nameAt),
                                                       static_cast<size_t>(kQualifiedJobLength)));
            if (holder.CompareNoCase(m_strQualifiedJob) != 0)
                m_info.m_strHolder = holder;
        }
    }
}
