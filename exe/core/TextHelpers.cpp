#include "TextHelpers.h"

#include <charconv>
#include <cstdint>

#include <QtCore/QFileInfo>
#include <QtCore/QIODevice>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

CString FormatLocalTimestamp()
{
    // Every log line carries one: the C runtime's local time, without the zone being read
    // again for each line (a program that changes TZ calls tzset, as the runtime asks).
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    if (!localtime_r(&now.tv_sec, &local))
        return FormatLocalTimestamp(QDateTime::currentDateTime());
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d.%02d.%02d.%03d", local.tm_year + 1900,
                                     local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                                     static_cast<int>(now.tv_nsec / 1000000));
    return CString(QString::fromLatin1(text, std::clamp(length, 0, static_cast<int>(sizeof text) - 1)));
}

CString FormatLocalTimestamp(const QDateTime& local)
{
    const QDate d = local.date();
    const QTime t = local.time();
    return CString::Formatted("%04d-%02d-%02d-%02d.%02d.%02d.%03d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                              t.second(), t.msec());
}

CString CapitalizeFirst(CString text)
{
    // As Left(1).MakeUpper() + Mid(1).MakeLower(): only ASCII letters change, in one copy at most.
    const auto changes = [](qsizetype at, char16_t c)
    { return at == 0 ? c >= u'a' && c <= u'z' : c >= u'A' && c <= u'Z'; };
    const QString& in = text.Q();
    qsizetype at = 0;
    while (at < in.size() && !changes(at, in[at].unicode()))
        ++at;
    if (at == in.size())
        return text;
    QString out = in;
    QChar* chars = out.data();
    for (; at < out.size(); ++at)
        if (const char16_t c = chars[at].unicode(); changes(at, c))
            chars[at] = QChar(static_cast<char16_t>(at == 0 ? c - u'a' + u'A' : c - u'A' + u'a'));
    return CString(std::move(out));
}

CString MaskPasswords(CString text)
{
    if (!text.Q().contains(QLatin1String("PWD"), Qt::CaseInsensitive) &&
        !text.Q().contains(QLatin1String("PASS"), Qt::CaseInsensitive))
        return text;
    // Sign-on keywords of connection strings: PWD=secret; PASSWORD=secret; or a braced
    // value PWD={se;cr}}et} whose "}}" stands for one brace.
    static const QRegularExpression keyword(QStringLiteral("((?:PWD|PASSWORD)\\s*=\\s*)(\\{(?:[^}]|\\}\\})*\\}|[^;]*)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // CL parameters: PWD(secret) PASSWORD('secret') NEWPWD(x) CURPWD(x), to the end when
    // unclosed; a command inside a string literal doubles its quotes: PASSWORD(''secret'').
    static const QRegularExpression parameter(
        QStringLiteral("((?:PWD|PASSWORD)\\s*\\()(''(?:[^']|'''')*''|'(?:[^']|'')*'|[^)]*)"),
        QRegularExpression::CaseInsensitiveOption);
    // An ftp script's sign-on line as a shell word: 'quote PASS secret' (its quotes '\'').
    static const QRegularExpression ftpPass(QStringLiteral("(quote PASS )((?:[^']|'\\\\'')*)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString masked = text.Q();
    masked.replace(ftpPass, QStringLiteral("\\1<password>"));
    masked.replace(keyword, QStringLiteral("\\1<password>"));
    masked.replace(parameter, QStringLiteral("\\1<password>"));
    return CString(masked);
}

int FindFrom(const CString& text, const CString& find, int start)
{
    if (start == -1)
        start = 0;
    if (start < 0 || start > text.GetLength())
        return -1;
    return text.Find(find, start);
}

int ReverseFindString(const CString& text, const CString& find)
{
    int last = -1;
    for (int hit = text.Find(find, 0); hit >= 0; hit = text.Find(find, hit + 1))
    {
        last = hit;
        if (find.IsEmpty())
            break;
    }
    return last;
}

CString& TrimUpper(CString& text)
{
    return text.Trim().MakeUpper();
}

void KeepText(CString& kept, QStringView text)
{
    if (kept.Q() != text)
        kept.SetText(text);
}

CString RemoveApostrophes(CString text)
{
    text.Remove('\'');
    return text;
}

CString StripLeadingZeros(CString text)
{
    int i = 0;
    while (i < text.GetLength() && text[i] == QLatin1Char('0'))
        ++i;
    return text.Mid(i);
}

CString PadLeftZeros(CString numberText, int width)
{
    numberText.TrimLeft();
    if (numberText.GetLength() >= width)
        return numberText;
    return CString('0', width - numberText.GetLength()) + numberText;
}

void ReplaceText(CString& text, const CString& find, const CString& replacement)
{
    text.Replace(find, replacement);
}

void ReplaceNoCase(CString& text, const CString& find, const CString& replacement)
{
    if (find.IsEmpty())
        return;
    const QString lowerText = text.Q().toLower();
    const QString lowerFind = find.Q().toLower();
    // Positions come from the lower-cased copy; the shift corrects them for the
    // replacements already made.
    int shift = 0;
    QString result = text.Q();
    for (qsizetype hit = lowerText.indexOf(lowerFind); hit >= 0;
         hit = lowerText.indexOf(lowerFind, hit + lowerFind.size()))
    {
        result.replace(hit + shift, find.GetLength(), replacement.Q());
        shift += replacement.GetLength() - find.GetLength();
    }
    text = CString(result);
}

bool IsNumericText(const CString& text)
{
    if (text.GetLength() == 26 && text[4] == QLatin1Char('-') && text[7] == QLatin1Char('-'))
        return false;
    return text.SpanIncluding("-.0123456789").GetLength() == text.GetLength();
}

CString MakeUpperIdentifier(CString text)
{
    QString out;
    out.reserve(text.GetLength());
    for (QChar ch : text.Q())
    {
        const QChar mapped = ch.isLetterOrNumber() ? ch.toUpper() : QLatin1Char('_');
        if (mapped == QLatin1Char('_') && !out.isEmpty() && out.back() == QLatin1Char('_'))
            continue;
        out.append(mapped);
    }
    CString result(out);
    result.Trim('_');
    return result;
}

CString MakeValidFileName(CString text)
{
    for (char ch : {'"', '|', '/', '*', '?', '<', '>'})
        text.Replace(ch, '_');
    return text;
}

namespace
{
struct Entity
{
    const char* from;
    const char* to;
};

// Decoding order matters: "&amp;lt;" comes out as "<".
const Entity kFromHtml[] = {
    {"&#32;", " "},  {"&#33;", "!"},  {"&#34;", "\""},  {"&quot;", "\""}, {"&#35;", "#"},     {"&#36;", "$"},
    {"&#37;", "%"},  {"&#38;", "&"},  {"&amp;", "&"},   {"&#39;", "'"},   {"&#40;", "("},     {"&#41;", ")"},
    {"&#42;", "*"},  {"&#43;", "+"},  {"&#44;", ","},   {"&#45;", "-"},   {"&#47;", "/"},     {"&#58;", ":"},
    {"&#59;", ";"},  {"&#60;", "<"},  {"&lt;", "<"},    {"&#61;", "="},   {"&#62;", ">"},     {"&gt;", ">"},
    {"&#63;", "?"},  {"&#64;", "@"},  {"&#91;", "["},   {"&#92;", "\\"},  {"&#93;", "]"},     {"&#94;", "^"},
    {"&#95;", "_"},  {"&#96;", "`"},  {"&#123;", "{"},  {"&#124;", "|"},  {"&#125;", "}"},    {"&#126;", "~"},
    {"&apos;", "'"}, {"&nbsp;", " "}, {"&cent;", "¢"},  {"&pound;", "£"}, {"&yen;", "¥"},     {"&euro;", "€"},
    {"&copy;", "©"}, {"&reg;", "®"},  {"&#8217;", "'"}, {"<br>", "\r\n"}, {"<br />", "\r\n"}, {"<br/>", "\r\n"},
    {"</td>", ""},   {"</tr>", ""},   {"</table>", ""},
};

const Entity kToHtml[] = {
    {"&", "&amp;"},   {"<", "&lt;"},  {">", "&gt;"},   {"'", "&apos;"}, {"\"", "&quot;"}, {"¢", "&cent;"},
    {"£", "&pound;"}, {"¥", "&yen;"}, {"€", "&euro;"}, {"©", "&copy;"}, {"®", "&reg;"},   {"\r\n", "<br>"},
};

void RemoveSpanTags(CString& text)
{
    // Each distinct opening tag is removed at all its places; an unterminated one stays.
    for (int start = text.Find("<SPAN"); start >= 0; start = text.Find("<SPAN"))
    {
        const int end = text.Find('>', start);
        if (end < 0)
            break;
        text.Replace(text.Mid(start, end - start + 1), CString());
    }
    text.Replace("</SPAN>", "");
}
} // namespace

void ConvertHtmlEntities(CString& text, bool toHtml)
{
    if (toHtml)
    {
        for (const Entity& e : kToHtml)
            text.Replace(e.from, e.to);
        return;
    }
    const CString mailto("<a href='mailto:");
    const int link = text.Find(mailto);
    const int close = text.Find("'>");
    if (link >= 0 && close >= 0)
    {
        const int from = link + mailto.GetLength();
        text = text.Mid(from, close - from);
    }
    for (const Entity& e : kFromHtml)
        text.Replace(e.from, e.to);
    RemoveSpanTags(text);
}

int TextToInt(CString text)
{
    return TextViewToInt(text.Q());
}

double TextToDouble(CString text)
{
    text.Remove(',');
    return std::atof(text.GetString());
}

namespace
{
// A plain decimal ("-1234.5000", thousands commas skipped) of at most 15 digits, read as
// the integer of its digits divided by a power of ten: both exact as doubles, so the one
// division rounds as the library's reading does. False for any other text.
bool ReadPlainDecimal(QStringView text, double& value)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                         1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char16_t* c = text.utf16();
    const char16_t* const end = c + text.size();
    while (c < end && (*c == u' ' || *c == u'\t'))
        ++c;
    if (c < end && *c == u'+' && !(c + 1 < end && c[1] == u'-'))
        ++c;
    const bool negative = c < end && *c == u'-';
    c += negative;
    int64_t digits = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (; c < end; ++c)
    {
        if (*c >= u'0' && *c <= u'9')
        {
            if (++count > 15)
                return false;
            digits = digits * 10 + (*c - u'0');
            decimals += point;
        }
        else if (*c == u'.' && !point)
            point = true;
        else if (*c != u',')
            return false;
    }
    if (count == 0)
        return false;
    const double magnitude = static_cast<double>(digits) / kPowers[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

constexpr size_t kLibraryBytes = 64;

// The bytes the C library reads of the text, its commas left out, ended by a zero; a
// character beyond ASCII ends them as it ends the library's reading. False when they do
// not fit.
bool LibraryBytes(QStringView text, char (&buffer)[kLibraryBytes], size_t& n)
{
    n = 0;
    for (const QChar c : text)
    {
        if (c == u',')
            continue;
        if (c.unicode() > 0x7F || n + 1 >= kLibraryBytes)
            break;
        buffer[n++] = static_cast<char>(c.unicode());
    }
    if (n + 1 >= kLibraryBytes)
        return false;
    buffer[n] = '\0';
    return true;
}
} // namespace

double TextViewToDouble(QStringView text)
{
    if (double plain = 0; ReadPlainDecimal(text, plain))
        return plain;
    char buffer[kLibraryBytes];
    size_t n = 0;
    if (!LibraryBytes(text, buffer, n))
        return TextToDouble(CString(text.toString()));
    // Decimal texts read as atof reads them, without its locale work; anything else (hex
    // forms) goes to atof itself.
    const char* begin = buffer;
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    if (*begin == '+' && begin[1] != '-')
        ++begin;
    double value = 0;
    const auto [end, error] = std::from_chars(begin, buffer + n, value);
    if (error == std::errc() && !(end - begin == 1 && *begin == '0' && (*end == 'x' || *end == 'X')))
        return value;
    return std::atof(buffer);
}

int TextViewToInt(QStringView text)
{
    char buffer[kLibraryBytes];
    size_t n = 0;
    if (!LibraryBytes(text, buffer, n))
    {
        QString whole = text.toString();
        whole.remove(u',');
        return std::atoi(whole.toUtf8().constData());
    }
    return std::atoi(buffer);
}

int TextToLong(const CString& text)
{
    return static_cast<int>(std::strtol(text.GetString(), nullptr, 10));
}

LONGLONG TextToInt64(const CString& text)
{
    return std::strtoll(text.GetString(), nullptr, 10);
}

CString IntToHexText(int value)
{
    if (value < 0)
        return CString();
    return CString(QString::number(value, 16).toUpper());
}

CString EnabledText(bool enabled)
{
    return enabled ? "enabled" : "disabled";
}

bool LocalFileExists(const CString& path)
{
    const QFileInfo info(path.Q());
    return !path.IsEmpty() && info.exists() && !info.isDir();
}

bool DirectoryExists(const CString& path)
{
    return !path.IsEmpty() && QFileInfo(path.Q()).isDir();
}

void WriteTextLine(QIODevice& file, CString text, bool lineEnd)
{
    if (text.IsEmpty())
        return;
    if (lineEnd && !text.Q().endsWith(QLatin1Char('\n')))
        text += '\n';
    const QByteArray bytes = text.ToUtf8();
    file.write(bytes.constData(), bytes.size());
}

std::vector<CString> SplitDelimitedString(const CString& text, char delimiter)
{
    std::vector<CString> parts;
    QString current;
    bool quoted = false;
    auto flush = [&parts, &current]()
    {
        CString part(current.trimmed());
        if (!part.IsEmpty())
            parts.push_back(part);
        current.clear();
    };
    for (QChar ch : text.Q())
    {
        if (ch == QLatin1Char('"'))
            quoted = !quoted;
        if (ch == QLatin1Char(delimiter) && !quoted)
            flush();
        else
            current += ch;
    }
    flush();
    return parts;
}
