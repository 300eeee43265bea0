#include "AnsiText.h"

#include <QtCore/QIODevice>

namespace
{
// Windows-1252's characters at 0x80..0x9F; 0 where the code page has none.
constexpr char16_t kAnsiHighBlock[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

QByteArray ToAnsiBytes(const CString& text)
{
    const QString& q = text.Q();
    QByteArray bytes;
    bytes.reserve(q.size());
    for (const QChar c : q)
    {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        {
            bytes.append(static_cast<char>(u));
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < 32; ++i)
        {
            if (kAnsiHighBlock[i] == u)
            {
                mapped = static_cast<char>(0x80 + i);
                break;
            }
        }
        bytes.append(mapped);
    }
    return bytes;
}

BOOL WriteAnsiText(QIODevice& file, const CString& text)
{
    if (text.IsEmpty())
        return TRUE;
    const QByteArray bytes = ToAnsiBytes(text);
    return file.write(bytes) == bytes.size() ? TRUE : FALSE;
}
