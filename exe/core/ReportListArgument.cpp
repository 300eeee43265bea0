#include "ReportListArgument.h"

#include <QtCore/QByteArray>

namespace
{
bool IsCoded(unsigned char c)
{
    switch (c)
    {
    case '"':
    case '%':
    case ',':
    case ':':
    case '[':
    case '\\':
    case ']':
    case 0x7F:
        return true;
    default:
        return c <= ' ';
    }
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

CString ReportListArgument::Encode(const CString& name)
{
    // Lowercase digits: the command line's "%5B"/"%5D" reading is case-sensitive.
    static constexpr char kDigits[] = "0123456789abcdef";
    const QByteArray bytes = name.Q().toUtf8();
    QByteArray coded;
    coded.reserve(bytes.size());
    for (const char byte : bytes)
    {
        const auto c = static_cast<unsigned char>(byte);
        if (!IsCoded(c))
        {
            coded += byte;
            continue;
        }
        coded += '%';
        coded += kDigits[c >> 4];
        coded += kDigits[c & 0x0F];
    }
    return CString(QString::fromUtf8(coded));
}

CString ReportListArgument::Decode(const CString& value)
{
    const QByteArray bytes = value.Q().toUtf8();
    QByteArray plain;
    plain.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i)
    {
        const int high = i + 2 < bytes.size() && bytes[i] == '%' ? HexValue(bytes[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(bytes[i + 2]) : -1;
        if (low < 0)
        {
            plain += bytes[i];
            continue;
        }
        plain += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return CString(QString::fromUtf8(plain));
}
