#pragma once
// The fields of one entry of a host API receiver: a copy of the raw receiver (for
// integers) and of the converted one (for texts), and the entry's offset. A field that
// does not lie wholly inside the receiver reads as 0 or "".
#include "CString.h"
#include "Win32Types.h"

#include <vector>

class CReceiverReader
{
public:
    CReceiverReader() = default;
    CReceiverReader(const BYTE* raw, const BYTE* text, int entryOffset, int receiverSize);

    // A 4-byte big-endian integer at the offset into the entry.
    int Int(int offset) const;
    // Text of the length at the offset into the entry, trailing blanks removed.
    CString Text(int offset, int length) const;
    int EntryOffset() const { return m_iEntryOffset; }

protected:
    std::vector<BYTE> m_raw;
    std::vector<BYTE> m_text;
    int m_iEntryOffset = 0;
};
