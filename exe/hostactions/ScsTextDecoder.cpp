#include "ScsTextDecoder.h"

#include "HostCodePages.h"

#include <QtCore/QElapsedTimer>

#include <algorithm>

namespace
{
// Host bytes.
constexpr BYTE kNull = 0x00;
constexpr BYTE kFormFeed = 0x0C;
constexpr BYTE kCarriageReturn = 0x0D;
constexpr BYTE kNewLine = 0x15;
constexpr BYTE kPositionOrder = 0x34;
// Converted bytes: the position order and its horizontal and vertical kinds, and the
// escape that either positions or ends a line.
constexpr BYTE kConvertedPositionOrder = 0x94;
constexpr BYTE kHorizontal = 0x7B;
constexpr BYTE kVertical = 0x44;
constexpr BYTE kEscape = 0xDE;

bool IsDroppedControl(BYTE converted)
{
    return converted <= 0x08 || (converted >= 0x0E && converted <= 0x1B);
}

// The bytes the walk copies as they stand (no control nor the start of one), by their host
// and their converted value, and the characters of the converted bytes: tables made once.
struct PlainBytes
{
    bool raw[256];
    bool converted[256];
    char16_t character[256];
    PlainBytes()
    {
        for (int b = 0; b < 256; ++b)
        {
            const auto byte = static_cast<BYTE>(b);
            raw[b] = byte != kPositionOrder && byte != kNewLine && byte != kNull && byte != kCarriageReturn &&
                     byte != kFormFeed;
            converted[b] = byte != kConvertedPositionOrder && byte != kEscape && !IsDroppedControl(byte);
            character[b] = static_cast<char16_t>(AnsiToCodePoint(byte));
        }
    }
};

const PlainBytes& Plain()
{
    static const PlainBytes tables;
    return tables;
}


// How often the walk lets the caller pump messages and cancel: every so many bytes, or
// once so long has passed (the clock read every kClockStep bytes).
constexpr size_t kCheckBytes = 4096;
constexpr size_t kClockStep = 256;
constexpr qint64 kCheckMilliseconds = 50;
} // namespace

BOOL CScsTextDecoder::Feed(const BYTE* raw, const BYTE* text, int length, const KeepGoing& keepGoing)
{
    if (raw && text && length > 0)
    {
        m_vecRaw.insert(m_vecRaw.end(), raw, raw + length);
        m_vecText.insert(m_vecText.end(), text, text + length);
    }
    return Walk(false, keepGoing);
}

void CScsTextDecoder::Finish()
{
    Walk(true, {});
    m_text += m_line;
    m_line.truncate(0);
}

void CScsTextDecoder::EndLine(bool trimLeadingBlanks)
{
    qsizetype first = 0;
    if (trimLeadingBlanks)
        while (first < m_line.size() && m_line.at(first) == QLatin1Char(' '))
            ++first;
    m_text += QStringView(m_line).mid(first);
    m_text += QLatin1String("\r\n");
    m_line.truncate(0);
}

void CScsTextDecoder::AppendToLine(const BYTE* text, size_t length)
{
    const qsizetype at = m_line.size();
    m_line.resize(at + static_cast<qsizetype>(length));
    QChar* out = m_line.data() + at;
    const char16_t* characters = Plain().character;
    size_t i = 0;
    for (; i < length && text[i] != 0; ++i)
        out[i] = QChar(characters[text[i]]);
    m_line.truncate(at + static_cast<qsizetype>(i));
}

BOOL CScsTextDecoder::Walk(bool final, const KeepGoing& keepGoing)
{
    const std::vector<BYTE>& b = m_vecRaw;
    const std::vector<BYTE>& t = m_vecText;
    const size_t n = b.size();
    size_t i = 0;
    BOOL walked = TRUE;
    // The first check comes before the first byte.
    size_t nextCheck = 0;
    size_t nextClock = kClockStep;
    QElapsedTimer sinceCheck;
    sinceCheck.start();
    while (i < n)
    {
        if (keepGoing && i >= nextClock)
        {
            nextClock = i + kClockStep;
            if (sinceCheck.elapsed() >= kCheckMilliseconds)
                nextCheck = i;
        }
        if (keepGoing && i >= nextCheck)
        {
            if (!keepGoing())
            {
                walked = FALSE;
                break;
            }
            nextCheck = i + kCheckBytes;
            sinceCheck.restart();
        }
        const bool second = i + 1 < n;
        const bool positionStart = t[i] == kConvertedPositionOrder || b[i] == kPositionOrder || t[i] == kEscape;
        const bool mayPair = positionStart || b[i] == kNewLine || b[i] == kNull;
        // The control's next byte comes with the next read.
        if (!second && mayPair && !final)
            break;
        const bool position = second && (((t[i] == kConvertedPositionOrder || b[i] == kPositionOrder) &&
                                          (t[i + 1] == kHorizontal || t[i + 1] == kVertical)) ||
                                         (t[i] == kEscape && t[i + 1] == kHorizontal));
        if (position)
        {
            if (i + 2 >= n)
            {
                if (!final)
                    break;
                i = n;
                continue;
            }
            const int column = b[i + 2];
            if (m_line.size() < column)
                m_line.resize(column, QLatin1Char(' '));
            i += 3;
        }
        else if (second && (((b[i] == kNewLine || b[i] == kNull) && b[i + 1] == kNewLine) ||
                            (t[i] == kNull && t[i + 1] == kFormFeed && !m_line.isEmpty())))
        {
            EndLine(true);
            i += 2;
        }
        else if (b[i] == kNewLine || b[i] == kCarriageReturn)
            ++i;
        else if (b[i] == kFormFeed)
        {
            m_line += QLatin1Char('\n');
            ++i;
        }
        else if (t[i] == kEscape)
        {
            if (second && t[i + 1] == kVertical)
            {
                EndLine(false);
                i += 2;
            }
            else
                ++i;
        }
        else if (IsDroppedControl(t[i]))
            ++i;
        else
        {
            // The plain run up to the next control, or the next check, copied at once.
            size_t end = i + 1;
            const size_t limit = keepGoing ? std::min(n, std::max(i + 1, std::min(nextCheck, nextClock))) : n;
            const PlainBytes& plain = Plain();
            while (end < limit && plain.raw[b[end]] && plain.converted[t[end]])
                ++end;
            AppendToLine(&t[i], end - i);
            i = end;
        }
    }
    m_vecRaw.erase(m_vecRaw.begin(), m_vecRaw.begin() + static_cast<std::ptrdiff_t>(i));
    m_vecText.erase(m_vecText.begin(), m_vecText.begin() + static_cast<std::ptrdiff_t>(i));
    if (final)
    {
        m_vecRaw.clear();
        m_vecText.clear();
    }
    return walked;
}
