#pragma once
// The class library's text class on QString (Unicode), with the members the program
// uses. Indexes count UTF-16 code units. GetString() gives UTF-8, valid until the
// text changes. Format is printf-style and type-safe: each argument is converted by
// its own type, so a CString may be passed for "%s".
#include "Win32Types.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <type_traits>

class CString;

namespace mfc_detail
{
struct FormatArg
{
    enum class Kind
    {
        Signed,
        Unsigned,
        Double,
        Text,
        Pointer
    };
    Kind kind = Kind::Signed;
    long long i = 0;
    unsigned long long u = 0;
    double d = 0;
    QString text;
    const void* p = nullptr;
    bool nullText = false;
    int bits = 32;
};

template <typename T> FormatArg MakeFormatArg(const T& value)
{
    FormatArg arg;
    using U = std::decay_t<T>;
    if constexpr (std::is_same_v<U, bool>)
    {
        arg.kind = FormatArg::Kind::Signed;
        arg.i = value ? 1 : 0;
    }
    else if constexpr (std::is_enum_v<U>)
    {
        arg.kind = FormatArg::Kind::Signed;
        arg.i = static_cast<long long>(value);
        arg.bits = static_cast<int>(sizeof(U) * 8);
    }
    else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>)
    {
        arg.kind = FormatArg::Kind::Signed;
        arg.i = value;
        arg.bits = static_cast<int>(sizeof(U) * 8);
    }
    else if constexpr (std::is_integral_v<U>)
    {
        arg.kind = FormatArg::Kind::Unsigned;
        arg.u = value;
        arg.bits = static_cast<int>(sizeof(U) * 8);
    }
    else if constexpr (std::is_floating_point_v<U>)
    {
        arg.kind = FormatArg::Kind::Double;
        arg.d = static_cast<double>(value);
    }
    else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>)
    {
        arg.kind = FormatArg::Kind::Text;
        arg.nullText = value == nullptr;
        arg.text = value ? QString::fromUtf8(value) : QString();
    }
    else if constexpr (std::is_same_v<U, QString>)
    {
        arg.kind = FormatArg::Kind::Text;
        arg.text = value;
    }
    else if constexpr (std::is_same_v<U, std::string>)
    {
        arg.kind = FormatArg::Kind::Text;
        arg.text = QString::fromStdString(value);
    }
    else if constexpr (std::is_same_v<U, QChar>)
    {
        arg.kind = FormatArg::Kind::Unsigned;
        arg.u = value.unicode();
        arg.bits = 16;
    }
    else if constexpr (std::is_same_v<U, CString>)
    {
        arg.kind = FormatArg::Kind::Text;
        arg.text = value.Q();
    }
    else if constexpr (std::is_pointer_v<U>)
    {
        arg.kind = FormatArg::Kind::Pointer;
        arg.p = static_cast<const void*>(value);
    }
    else
    {
        static_assert(!sizeof(U*), "unsupported Format argument type");
    }
    return arg;
}

// Char arrays (string literals) decay to const char*.
template <size_t N> FormatArg MakeFormatArg(const char (&value)[N]) { return MakeFormatArg<const char*>(value); }

QString FormatText(const QString& format, const FormatArg* args, size_t count);
} // namespace mfc_detail

class CString
{
public:
    CString() = default;
    CString(const char* utf8) : m_text(utf8 ? QString::fromUtf8(utf8) : QString()) {}
    CString(const char* utf8, int length) : m_text(QString::fromUtf8(utf8, length)) {}
    CString(const std::string& utf8) : m_text(QString::fromStdString(utf8)) {}
    CString(const QString& text) : m_text(text) {}
    CString(QString&& text) : m_text(std::move(text)) {}
    explicit CString(QChar ch, int repeat = 1) : m_text(repeat > 0 ? QString(repeat, ch) : QString()) {}
    explicit CString(char ch, int repeat = 1) : CString(QChar(static_cast<unsigned char>(ch)), repeat) {}
    CString(const CString& other) : m_text(other.m_text) {}
    CString(CString&& other) noexcept : m_text(std::move(other.m_text)) { other.Changed(); }
    ~CString() { delete m_side.load(std::memory_order_acquire); }

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    CString& operator=(const char* utf8);
    CString& operator=(const QString& text);
    CString& operator=(QChar ch);
    CString& operator=(char ch);

    // Access
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.isEmpty(); }
    void Empty();
    // The text becomes a copy of these characters, in its own buffer where that has room
    // and is not shared.
    void SetText(QStringView text);
    QChar GetAt(int index) const { return index >= 0 && index < GetLength() ? m_text.at(index) : QChar(); }
    QChar operator[](int index) const { return GetAt(index); }
    void SetAt(int index, QChar ch);
    void SetAt(int index, char ch) { SetAt(index, QChar(static_cast<unsigned char>(ch))); }
    const QString& Q() const { return m_text; }
    const char* GetString() const;
    std::string ToStdString() const { return m_text.toStdString(); }
    QByteArray ToUtf8() const { return m_text.toUtf8(); }

    // Extraction
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(const CString& chars) const;
    CString SpanExcluding(const CString& chars) const;
    CString Tokenize(const CString& tokens, int& start) const;

    // Searching
    int Find(QChar ch, int start = 0) const;
    int Find(char ch, int start = 0) const { return Find(QChar(static_cast<unsigned char>(ch)), start); }
    int Find(const CString& sub, int start = 0) const;
    int Find(const char* sub, int start = 0) const { return Find(CString(sub), start); }
    int ReverseFind(QChar ch) const;
    int ReverseFind(char ch) const { return ReverseFind(QChar(static_cast<unsigned char>(ch))); }
    int FindOneOf(const CString& chars) const;

    // Comparison: Compare is ordinal by code unit, CompareNoCase folds case, Collate follows the locale.
    int Compare(const CString& other) const;
    int CompareNoCase(const CString& other) const;
    int Collate(const CString& other) const;

    // Changing
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& Trim(const CString& chars);
    CString& Trim(char ch) { return Trim(CString(ch)); }
    CString& TrimLeft();
    CString& TrimLeft(const CString& chars);
    CString& TrimLeft(char ch) { return TrimLeft(CString(ch)); }
    CString& TrimRight();
    CString& TrimRight(const CString& chars);
    CString& TrimRight(char ch) { return TrimRight(CString(ch)); }
    int Replace(const CString& oldText, const CString& newText);
    int Replace(const char* oldText, const char* newText) { return Replace(CString(oldText), CString(newText)); }
    int Replace(QChar oldCh, QChar newCh);
    int Replace(char oldCh, char newCh)
    {
        return Replace(QChar(static_cast<unsigned char>(oldCh)), QChar(static_cast<unsigned char>(newCh)));
    }
    int Remove(QChar ch);
    int Remove(char ch) { return Remove(QChar(static_cast<unsigned char>(ch))); }
    int Insert(int index, const CString& text);
    int Insert(int index, QChar ch) { return Insert(index, CString(ch)); }
    int Insert(int index, char ch) { return Insert(index, CString(ch)); }
    int Delete(int index, int count = 1);
    void Append(const CString& text) { *this += text; }
    void AppendChar(QChar ch) { *this += CString(ch); }

    // printf-style formatting with the class library's conversions.
    template <typename... Args> void Format(const CString& format, const Args&... args)
    {
        std::array<mfc_detail::FormatArg, sizeof...(Args)> converted{mfc_detail::MakeFormatArg(args)...};
        *this = CString(mfc_detail::FormatText(format.Q(), converted.data(), converted.size()));
    }
    template <typename... Args> void AppendFormat(const CString& format, const Args&... args)
    {
        std::array<mfc_detail::FormatArg, sizeof...(Args)> converted{mfc_detail::MakeFormatArg(args)...};
        *this += CString(mfc_detail::FormatText(format.Q(), converted.data(), converted.size()));
    }
    template <typename... Args> static CString Formatted(const CString& format, const Args&... args)
    {
        CString text;
        text.Format(format, args...);
        return text;
    }

    // The resource library's string; FALSE (text unchanged) when it has none.
    BOOL LoadString(UINT id);

    // A UTF-8 buffer of at least minLength bytes holding the text; ReleaseBuffer takes
    // it back (length -1: up to the first zero byte).
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int length = -1);

    CString& operator+=(const CString& text);
    CString& operator+=(const char* text) { return *this += CString(text); }
    CString& operator+=(QChar ch);
    CString& operator+=(char ch) { return *this += QChar(static_cast<unsigned char>(ch)); }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_text + QString::fromUtf8(b)); }
    friend CString operator+(const char* a, const CString& b) { return CString(QString::fromUtf8(a) + b.m_text); }
    friend CString operator+(const CString& a, QChar b) { return CString(a.m_text + b); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_text + QChar(static_cast<unsigned char>(b))); }
    friend CString operator+(QChar a, const CString& b) { return CString(a + b.m_text); }
    friend CString operator+(char a, const CString& b) { return CString(QChar(static_cast<unsigned char>(a)) + b.m_text); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.EqualsUtf8(b); }
    friend bool operator==(const char* a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
    friend bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
    friend bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
    friend bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
    friend bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }

private:
    void Changed();
    // Compares with UTF-8 text without decoding it while it is ASCII.
    bool EqualsUtf8(const char* utf8) const;

    // What few strings need: the cached UTF-8 form (GetString) and GetBuffer's bytes. One
    // pointer for both keeps every string, and so every row of values, small.
    struct Side
    {
        std::atomic<QByteArray*> utf8{nullptr};
        std::string buffer;
        ~Side() { delete utf8.load(std::memory_order_acquire); }
    };
    // Made at most once per string, installed with a compare-exchange: readers on several
    // threads may ask for the UTF-8 form at once.
    Side& EnsureSide() const;

    QString m_text;
    mutable std::atomic<Side*> m_side{nullptr};
};

using CStringW = CString;
using CStringA = CString;

template <> struct std::hash<CString>
{
    size_t operator()(const CString& text) const noexcept { return qHash(text.Q()); }
};

// Gtest and stream output.
#include <ostream>
inline std::ostream& operator<<(std::ostream& out, const CString& text) { return out << text.GetString(); }
