#pragma once
// The text of SNA character string (SCS) print data: position orders become blanks, line
// ends become CR LF, form feeds LF, and the other controls are dropped. Each read of the
// data is fed as its host bytes and the same bytes in the workstation's code page. A
// control split between two reads is completed by the next one, and the line being built
// carries on into it.
#include "CString.h"
#include "Win32Types.h"

#include <functional>
#include <vector>

class CScsTextDecoder
{
public:
    // Called before the first byte, then every 4,096 bytes or 50 ms; false stops the walk
    // (the read was cancelled).
    using KeepGoing = std::function<bool()>;

    // Walks the bytes of one read; FALSE when keepGoing stopped it.
    BOOL Feed(const BYTE* raw, const BYTE* text, int length, const KeepGoing& keepGoing = {});
    // Walks what a read left held as the data's last bytes.
    void Finish();
    // The text so far, with the line being built at its end without a line end.
    CString GetText() const { return CString(m_text + m_line); }
    // The text after Finish, taken out of the decoder.
    CString TakeText() { return CString(std::move(m_text)); }

private:
    // Walks the held bytes; with final, nothing is held for a next read.
    BOOL Walk(bool final, const KeepGoing& keepGoing);
    void EndLine(bool trimLeadingBlanks);
    // The converted bytes as characters at the end of the line, up to a zero byte.
    void AppendToLine(const BYTE* text, size_t length);

    QString m_text;
    QString m_line;
    std::vector<BYTE> m_vecRaw;
    std::vector<BYTE> m_vecText;
};
