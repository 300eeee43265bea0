#include "CString.h"

#include "ResourceStrings.h"

#include <cstdio>
#include <cstring>

namespace
{
bool IsSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r';
}
} // namespace

void CString::Changed()
{
    // Only a string whose UTF-8 form was asked for has one to drop.
    if (Side* side = m_side.load(std::memory_order_acquire); side && side->utf8.load(std::memory_order_acquire))
        delete side->utf8.exchange(nullptr, std::memory_order_acq_rel);
}

CString::Side& CString::EnsureSide() const
{
    Side* side = m_side.load(std::memory_order_acquire);
    if (!side)
    {
        auto* fresh = new Side;
        if (m_side.compare_exchange_strong(side, fresh, std::memory_order_acq_rel))
            side = fresh;
        else
            delete fresh;
    }
    return *side;
}

CString& CString::operator=(const CString& other)
{
    if (this != &other)
    {
        m_text = other.m_text;
        Changed();
    }
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    if (this != &other)
    {
        m_text = std::move(other.m_text);
        other.m_text.clear();
        other.Changed();
        Changed();
    }
    return *this;
}

CString& CString::operator=(const char* utf8)
{
    m_text = utf8 ? QString::fromUtf8(utf8) : QString();
    Changed();
    return *this;
}

CString& CString::operator=(const QString& text)
{
    m_text = text;
    Changed();
    return *this;
}

CString& CString::operator=(QChar ch)
{
    m_text = QString(ch);
    Changed();
    return *this;
}

CString& CString::operator=(char ch) { return *this = QChar(static_cast<unsigned char>(ch)); }

void CString::Empty()
{
    m_text.clear();
    Changed();
}

void CString::SetText(QStringView text)
{
    const QChar* own = m_text.constData();
    const bool inside = text.data() >= own && text.data() < own + m_text.size();
    // A shared or small buffer gets a new one of the text's own size.
    if (inside || !m_text.isDetached() || m_text.capacity() < text.size())
        m_text = text.toString();
    else
    {
        m_text.resize(text.size());
        if (!text.isEmpty())
            std::memcpy(m_text.data(), text.data(), static_cast<size_t>(text.size()) * sizeof(QChar));
    }
    Changed();
}

void CString::SetAt(int index, QChar ch)
{
    if (index >= 0 && index < GetLength())
    {
        m_text[index] = ch;
        Changed();
    }
}

bool CString::EqualsUtf8(const char* utf8) const
{
    if (!utf8)
        return m_text.isEmpty();
    // While the bytes are ASCII, byte i is code unit i: a difference there settles it.
    const QChar* own = m_text.constData();
    const qsizetype size = m_text.size();
    qsizetype i = 0;
    for (; utf8[i] != '\0'; ++i)
    {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte >= 0x80)
            return m_text == QString::fromUtf8(utf8);
        if (i >= size || own[i].unicode() != byte)
            return false;
    }
    return i == size;
}

const char* CString::GetString() const
{
    // Lazily cached; several threads may read one text at once, so the cache is
    // installed with a compare-exchange and the loser frees its copy.
    std::atomic<QByteArray*>& utf8 = EnsureSide().utf8;
    QByteArray* cached = utf8.load(std::memory_order_acquire);
    if (!cached)
    {
        auto* fresh = new QByteArray(m_text.toUtf8());
        if (utf8.compare_exchange_strong(cached, fresh, std::memory_order_acq_rel))
            cached = fresh;
        else
            delete fresh;
    }
    return cached->constData();
}

CString CString::Left(int count) const
{
    if (count <= 0)
        return CString();
    return CString(m_text.left(count));
}

CString CString::Right(int count) const
{
    if (count <= 0)
        return CString();
    return CString(m_text.right(count));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const
{
    if (first < 0)
        first = 0;
    if (count < 0)
        count = 0;
    if (first >= GetLength() || count == 0)
        return CString();
    if (count > GetLength() - first)
        count = GetLength() - first;
    return CString(m_text.mid(first, count));
}

CString CString::SpanIncluding(const CString& chars) const
{
    int n = 0;
    while (n < GetLength() && chars.m_text.contains(m_text.at(n)))
        ++n;
    return Left(n);
}

CString CString::SpanExcluding(const CString& chars) const
{
    int n = 0;
    while (n < GetLength() && !chars.m_text.contains(m_text.at(n)))
        ++n;
    return Left(n);
}

CString CString::Tokenize(const CString& tokens, int& start) const
{
    if (start < 0)
        return CString();
    int pos = start;
    while (pos < GetLength() && tokens.m_text.contains(m_text.at(pos)))
        ++pos;
    if (pos >= GetLength())
    {
        start = -1;
        return CString();
    }
    int end = pos;
    while (end < GetLength() && !tokens.m_text.contains(m_text.at(end)))
        ++end;
    start = end + 1;
    return Mid(pos, end - pos);
}

int CString::Find(QChar ch, int start) const
{
    if (start < 0)
        start = 0;
    if (start >= GetLength())
        return -1;
    return static_cast<int>(m_text.indexOf(ch, start));
}

int CString::Find(const CString& sub, int start) const
{
    if (start < 0)
        start = 0;
    if (start > GetLength())
        return -1;
    return static_cast<int>(m_text.indexOf(sub.m_text, start));
}

int CString::ReverseFind(QChar ch) const { return static_cast<int>(m_text.lastIndexOf(ch)); }

int CString::FindOneOf(const CString& chars) const
{
    for (int i = 0; i < GetLength(); ++i)
        if (chars.m_text.contains(m_text.at(i)))
            return i;
    return -1;
}

int CString::Compare(const CString& other) const
{
    const int c = QString::compare(m_text, other.m_text, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CString::CompareNoCase(const CString& other) const
{
    const int c = QString::compare(m_text, other.m_text, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CString::Collate(const CString& other) const
{
    const int c = QString::localeAwareCompare(m_text, other.m_text);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

namespace
{
// ASCII text changes case in place (untouched when nothing changes); any other by the full
// case rules.
void ChangeAsciiCase(QString& text, char16_t first, char16_t last, bool upper)
{
    const QChar* data = text.constData();
    const qsizetype size = text.size();
    qsizetype change = -1;
    for (qsizetype i = 0; i < size; ++i)
    {
        const char16_t c = data[i].unicode();
        if (c >= 0x80)
        {
            text = upper ? text.toUpper() : text.toLower();
            return;
        }
        if (change < 0 && c >= first && c <= last)
            change = i;
    }
    if (change < 0)
        return;
    QChar* own = text.data();
    for (qsizetype i = change; i < size; ++i)
        if (own[i].unicode() >= first && own[i].unicode() <= last)
            own[i] = QChar(static_cast<char16_t>(own[i].unicode() ^ 0x20));
}
} // namespace

CString& CString::MakeUpper()
{
    ChangeAsciiCase(m_text, u'a', u'z', true);
    Changed();
    return *this;
}

CString& CString::MakeLower()
{
    ChangeAsciiCase(m_text, u'A', u'Z', false);
    Changed();
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_text.begin(), m_text.end());
    Changed();
    return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(const CString& chars) { return TrimRight(chars).TrimLeft(chars); }

CString& CString::TrimLeft()
{
    int n = 0;
    while (n < GetLength() && IsSpace(m_text.at(n)))
        ++n;
    if (n)
    {
        m_text.remove(0, n);
        Changed();
    }
    return *this;
}

CString& CString::TrimLeft(const CString& chars)
{
    int n = 0;
    while (n < GetLength() && chars.m_text.contains(m_text.at(n)))
        ++n;
    if (n)
    {
        m_text.remove(0, n);
        Changed();
    }
    return *this;
}

CString& CString::TrimRight()
{
    int n = GetLength();
    while (n > 0 && IsSpace(m_text.at(n - 1)))
        --n;
    if (n != GetLength())
    {
        m_text.truncate(n);
        Changed();
    }
    return *this;
}

CString& CString::TrimRight(const CString& chars)
{
    int n = GetLength();
    while (n > 0 && chars.m_text.contains(m_text.at(n - 1)))
        --n;
    if (n != GetLength())
    {
        m_text.truncate(n);
        Changed();
    }
    return *this;
}

int CString::Replace(const CString& oldText, const CString& newText)
{
    if (oldText.IsEmpty())
        return 0;
    const int count = static_cast<int>(m_text.count(oldText.m_text, Qt::CaseSensitive));
    if (count)
    {
        m_text.replace(oldText.m_text, newText.m_text, Qt::CaseSensitive);
        Changed();
    }
    return count;
}

int CString::Replace(QChar oldCh, QChar newCh)
{
    const int count = static_cast<int>(m_text.count(oldCh));
    if (count && oldCh != newCh)
    {
        m_text.replace(oldCh, newCh);
        Changed();
    }
    return count;
}

int CString::Remove(QChar ch)
{
    const int count = static_cast<int>(m_text.count(ch));
    if (count)
    {
        m_text.remove(ch);
        Changed();
    }
    return count;
}

int CString::Insert(int index, const CString& text)
{
    index = std::clamp(index, 0, GetLength());
    m_text.insert(index, text.m_text);
    Changed();
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index < 0)
        index = 0;
    if (count > 0 && index < GetLength())
    {
        if (count > GetLength() - index)
            count = GetLength() - index;
        m_text.remove(index, count);
        Changed();
    }
    return GetLength();
}

BOOL CString::LoadString(UINT id)
{
    QString text;
    if (!resources::LoadStringText(id, text))
        return FALSE;
    *this = text;
    return TRUE;
}

char* CString::GetBuffer(int minLength)
{
    std::string& buffer = EnsureSide().buffer;
    buffer = m_text.toStdString();
    if (static_cast<int>(buffer.size()) < minLength)
        buffer.resize(static_cast<size_t>(minLength), '\0');
    buffer.push_back('\0');
    return buffer.data();
}

char* CString::GetBufferSetLength(int length)
{
    GetBuffer(length);
    std::string& buffer = EnsureSide().buffer;
    buffer.resize(static_cast<size_t>(std::max(length, 0)) + 1, '\0');
    buffer[static_cast<size_t>(std::max(length, 0))] = '\0';
    return buffer.data();
}

void CString::ReleaseBuffer(int length)
{
    const std::string empty;
    Side* side = m_side.load(std::memory_order_acquire);
    const std::string& buffer = side ? side->buffer : empty;
    if (length < 0)
        length = static_cast<int>(std::strlen(buffer.c_str()));
    length = std::min<int>(length, static_cast<int>(buffer.size()));
    m_text = QString::fromUtf8(buffer.data(), length);
    if (side)
        std::string().swap(side->buffer);
    Changed();
}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    Changed();
    return *this;
}

CString& CString::operator+=(QChar ch)
{
    m_text += ch;
    Changed();
    return *this;
}

namespace mfc_detail
{
namespace
{
long long SignedValue(const FormatArg& arg, char length)
{
    long long v = 0;
    switch (arg.kind)
    {
    case FormatArg::Kind::Signed:
        v = arg.i;
        break;
    case FormatArg::Kind::Unsigned:
        v = arg.bits <= 32 ? static_cast<long long>(static_cast<std::int32_t>(arg.u)) : static_cast<long long>(arg.u);
        break;
    case FormatArg::Kind::Double:
        v = static_cast<long long>(arg.d);
        break;
    case FormatArg::Kind::Pointer:
        v = static_cast<long long>(reinterpret_cast<std::intptr_t>(arg.p));
        break;
    case FormatArg::Kind::Text:
        v = 0;
        break;
    }
    if (length == 'h')
        v = static_cast<short>(v);
    else if (length == 'H')
        v = static_cast<signed char>(v);
    return v;
}

unsigned long long UnsignedValue(const FormatArg& arg, char length)
{
    unsigned long long v = 0;
    switch (arg.kind)
    {
    case FormatArg::Kind::Signed:
        // A negative 32-bit value prints as its 32-bit pattern, as on Windows.
        v = arg.bits <= 32 ? static_cast<unsigned long long>(static_cast<std::uint32_t>(arg.i))
                           : static_cast<unsigned long long>(arg.i);
        break;
    case FormatArg::Kind::Unsigned:
        v = arg.u;
        break;
    case FormatArg::Kind::Double:
        v = static_cast<unsigned long long>(static_cast<long long>(arg.d));
        break;
    case FormatArg::Kind::Pointer:
        v = static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(arg.p));
        break;
    case FormatArg::Kind::Text:
        v = 0;
        break;
    }
    if (length == 'h')
        v = static_cast<unsigned short>(v);
    else if (length == 'H')
        v = static_cast<unsigned char>(v);
    return v;
}

double DoubleValue(const FormatArg& arg)
{
    switch (arg.kind)
    {
    case FormatArg::Kind::Double:
        return arg.d;
    case FormatArg::Kind::Signed:
        return static_cast<double>(arg.i);
    case FormatArg::Kind::Unsigned:
        return static_cast<double>(arg.u);
    default:
        return 0;
    }
}

QString TextValue(const FormatArg& arg)
{
    switch (arg.kind)
    {
    case FormatArg::Kind::Text:
        return arg.nullText ? QStringLiteral("(null)") : arg.text;
    case FormatArg::Kind::Signed:
        return QString::number(arg.i);
    case FormatArg::Kind::Unsigned:
        return QString::number(arg.u);
    case FormatArg::Kind::Double:
        return QString::number(arg.d);
    case FormatArg::Kind::Pointer:
        return arg.p ? QString::number(reinterpret_cast<std::uintptr_t>(arg.p), 16) : QStringLiteral("(null)");
    }
    return QString();
}

QString Pad(const QString& text, int width, bool left)
{
    if (width <= text.size())
        return text;
    const QString fill(width - static_cast<int>(text.size()), QLatin1Char(' '));
    return left ? text + fill : fill + text;
}
} // namespace

QString FormatText(const QString& format, const FormatArg* args, size_t count)
{
    QString out;
    out.reserve(format.size() + 16);
    size_t next = 0;
    auto take = [&]() -> const FormatArg* { return next < count ? &args[next++] : nullptr; };
    const int n = static_cast<int>(format.size());
    for (int i = 0; i < n; ++i)
    {
        const QChar c = format.at(i);
        if (c != QLatin1Char('%'))
        {
            out += c;
            continue;
        }
        if (i + 1 < n && format.at(i + 1) == QLatin1Char('%'))
        {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        // %[flags][width][.precision][length]conversion
        std::string spec = "%";
        int j = i + 1;
        bool leftAlign = false;
        while (j < n && QStringLiteral("-+ #0").contains(format.at(j)))
        {
            if (format.at(j) == QLatin1Char('-'))
                leftAlign = true;
            spec += static_cast<char>(format.at(j).unicode());
            ++j;
        }
        int width = -1;
        if (j < n && format.at(j) == QLatin1Char('*'))
        {
            const FormatArg* a = take();
            width = a ? static_cast<int>(SignedValue(*a, 0)) : 0;
            if (width < 0)
            {
                leftAlign = true;
                spec += '-';
                width = -width;
            }
            spec += std::to_string(width);
            ++j;
        }
        else
        {
            int w = 0;
            bool any = false;
            while (j < n && format.at(j).isDigit())
            {
                w = w * 10 + format.at(j).digitValue();
                any = true;
                ++j;
            }
            if (any)
            {
                width = w;
                spec += std::to_string(w);
            }
        }
        int precision = -1;
        if (j < n && format.at(j) == QLatin1Char('.'))
        {
            ++j;
            int p = 0;
            if (j < n && format.at(j) == QLatin1Char('*'))
            {
                const FormatArg* a = take();
                p = a ? static_cast<int>(SignedValue(*a, 0)) : 0;
                ++j;
            }
            else
                while (j < n && format.at(j).isDigit())
                {
                    p = p * 10 + format.at(j).digitValue();
                    ++j;
                }
            precision = std::max(p, 0);
            spec += "." + std::to_string(precision);
        }
        char length = 0;
        while (j < n)
        {
            const QChar m = format.at(j);
            if (m == QLatin1Char('h'))
            {
                length = length == 'h' ? 'H' : 'h';
                ++j;
            }
            else if (m == QLatin1Char('l') || m == QLatin1Char('L') || m == QLatin1Char('z') ||
                     m == QLatin1Char('j') || m == QLatin1Char('t') || m == QLatin1Char('q') || m == QLatin1Char('w'))
                ++j;
            else if (m == QLatin1Char('I'))
            {
                ++j;
                if (j + 1 < n && ((format.at(j) == QLatin1Char('6') && format.at(j + 1) == QLatin1Char('4')) ||
                                  (format.at(j) == QLatin1Char('3') && format.at(j + 1) == QLatin1Char('2'))))
                    j += 2;
            }
            else
                break;
        }
        if (j >= n)
        {
            out += format.mid(i);
            break;
        }
        const char conversion = static_cast<char>(format.at(j).unicode());
        const int specStart = i;
        i = j;
        char buffer[512];
        switch (conversion)
        {
        case 'd':
        case 'i':
        {
            const FormatArg* a = take();
            std::snprintf(buffer, sizeof buffer, (spec + "lld").c_str(), a ? SignedValue(*a, length) : 0LL);
            out += QString::fromLatin1(buffer);
            break;
        }
        case 'u':
        case 'x':
        case 'X':
        case 'o':
        {
            const FormatArg* a = take();
            std::snprintf(buffer, sizeof buffer, (spec + "ll" + conversion).c_str(),
                          a ? UnsignedValue(*a, length) : 0ULL);
            out += QString::fromLatin1(buffer);
            break;
        }
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
        {
            const FormatArg* a = take();
            std::snprintf(buffer, sizeof buffer, (spec + conversion).c_str(), a ? DoubleValue(*a) : 0.0);
            out += QString::fromLatin1(buffer);
            break;
        }
        case 'c':
        case 'C':
        {
            const FormatArg* a = take();
            const auto code = a ? static_cast<char32_t>(UnsignedValue(*a, 0)) : U' ';
            out += Pad(QString::fromUcs4(&code, 1), width, leftAlign);
            break;
        }
        case 's':
        case 'S':
        {
            const FormatArg* a = take();
            QString text = a ? TextValue(*a) : QString();
            if (precision >= 0 && text.size() > precision)
                text.truncate(precision);
            out += Pad(text, width, leftAlign);
            break;
        }
        case 'p':
        {
            const FormatArg* a = take();
            std::snprintf(buffer, sizeof buffer, "%016llX", a ? UnsignedValue(*a, 0) : 0ULL);
            out += QString::fromLatin1(buffer);
            break;
        }
        case 'n':
            take();
            break;
        default:
            // Not a conversion: kept as written.
            out += format.mid(specStart, j - specStart + 1);
            break;
        }
    }
    return out;
}
} // namespace mfc_detail
