#pragma once
// The records of a stored trace definition as copied out of its user space: the text
// and the raw view of the same bytes. A field that does not lie inside the data marks
// the bytes failed and reads as empty or 0, so no reader goes past the data.
#include "CString.h"
#include "HostReceivers.h"
#include "Win32Types.h"

#include <vector>

class CPexDfnBytes
{
public:
    CPexDfnBytes(const BYTE* text, const BYTE* raw, int length)
        : m_text(text, text + length), m_raw(raw, raw + length), m_length(length)
    {
    }

    int Length() const { return m_length; }
    bool Failed() const { return m_failed; }
    void Fail() { m_failed = true; }

    // Trimmed on the right, ended early by a zero byte; the width is cut at the data's end.
    CString Text(int position, int width)
    {
        if (!Inside(position, 1))
            return CString();
        return ReadFixedText(m_text.data(), position, std::min(width, m_length - position));
    }
    int Binary(int position)
    {
        return Inside(position, 4) ? ReadBinary4(m_raw.data(), position) : 0;
    }
    BYTE TextByte(int position) { return Inside(position, 1) ? m_text[static_cast<size_t>(position)] : 0; }
    BYTE RawByte(int position) { return Inside(position, 1) ? m_raw[static_cast<size_t>(position)] : 0; }

private:
    bool Inside(int position, int width)
    {
        if (position >= 0 && width <= m_length && position <= m_length - width)
            return true;
        m_failed = true;
        return false;
    }

    std::vector<BYTE> m_text;
    std::vector<BYTE> m_raw;
    int m_length;
    bool m_failed = false;
};
