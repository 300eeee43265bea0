#include "ReceiverReader.h"

#include "HostReceivers.h"

CReceiverReader::CReceiverReader(const BYTE* raw, const BYTE* text, int entryOffset, int receiverSize)
    : m_iEntryOffset(entryOffset)
{
    if (receiverSize <= 0)
        return;
    if (raw)
        m_raw.assign(raw, raw + receiverSize);
    if (text)
        m_text.assign(text, text + receiverSize);
}

int CReceiverReader::Int(int offset) const
{
    const long long at = static_cast<long long>(m_iEntryOffset) + offset;
    if (offset < 0 || at < 0 || at + 4 > static_cast<long long>(m_raw.size()))
        return 0;
    return ReadBinary4Signed(m_raw.data(), static_cast<int>(at));
}

CString CReceiverReader::Text(int offset, int length) const
{
    const long long at = static_cast<long long>(m_iEntryOffset) + offset;
    if (offset < 0 || length <= 0 || at < 0 || at + length > static_cast<long long>(m_text.size()))
        return CString();
    return ReadFixedText(m_text.data(), static_cast<int>(at), length);
}
