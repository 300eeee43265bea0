#include "ReportTokens.h"

#include "HostNames.h"
#include "SqlTokenizer.h"

#include <algorithm>
#include <array>
#include <vector>

namespace
{
struct TokenKindRow
{
    const char* token;
    ReportTokenKind kind;
};

using K = ReportTokenKind;

// Every parameter the report preparation, the titles, the ASP and wait-bucket settings
// and the setters fill.
constexpr std::array kTokenKinds{
    TokenKindRow{"<<OBJVALUEVALUE>>", K::List},
    TokenKindRow{"<<OBJNAMEVALUE>>", K::Text},
    TokenKindRow{"<<OBJNAME>>", K::Expression},
    TokenKindRow{"<<OBJVALUE>>", K::Expression},
    TokenKindRow{"<<JOINTYPE>>", K::Expression},
    TokenKindRow{"<<OBJGRPBYFIELD>>", K::Expression},
    TokenKindRow{"<<OBJHAVINGFIELD>>", K::Expression},
    TokenKindRow{"<<OBJSELECTION>>", K::Expression},
    TokenKindRow{"<<POBJSELECTION>>", K::Expression},
    TokenKindRow{"<<WTGSELECTION>>", K::Expression},
    TokenKindRow{"<<DSKSELECTION>>", K::Expression},
    TokenKindRow{"<<JBTYPE>>", K::Text},
    TokenKindRow{"<<RUN#>>", K::Number},
    TokenKindRow{"<<SYSNAME>>", K::Name},
    TokenKindRow{"<<SORTY1FIELDS>>", K::Expression},
    TokenKindRow{"<<DISKSORTY1FIELDS>>", K::Expression},
    TokenKindRow{"<<SELECTION>>", K::Expression},
    TokenKindRow{"<<GENJOBFILTERING>>", K::Expression},
    TokenKindRow{"<<GENJOBNAME>>", K::Expression},
    TokenKindRow{"<<SELJOBFILTERING>>", K::Expression},
    TokenKindRow{"<<STACKEDFILTER>>", K::Expression},
    TokenKindRow{"<<STACKEDNAME>>", K::Expression},
    TokenKindRow{"<<TIMERANGEGRPBY>>", K::Expression},
    TokenKindRow{"<<TIMERANGEX>>", K::Expression},
    TokenKindRow{"<<SQLTABLEARRAY>>", K::Expression},
    TokenKindRow{"<<MBRNAME>>", K::Name},
    TokenKindRow{"<<LIBNAME>>", K::Name},
    TokenKindRow{"<<COLNAME>>", K::Name},
    TokenKindRow{"<<SQLTABLENAME>>", K::Name},
    TokenKindRow{"<<UNIONSTART>>", K::Expression},
    TokenKindRow{"<<UNIONEND>>", K::Expression},
    TokenKindRow{"<<DSKGRPTYPE>>", K::Number},
    TokenKindRow{"<<JOBGRPTYPE>>", K::Number},
    TokenKindRow{"<<MINDTETIM>>", K::Timestamp},
    TokenKindRow{"<<MAXDTETIM>>", K::Timestamp},
    TokenKindRow{"<<USERMINDTETIM>>", K::Timestamp},
    TokenKindRow{"<<USERMAXDTETIM>>", K::Timestamp},
    TokenKindRow{"<<STARTTIME>>", K::Timestamp},
    TokenKindRow{"<<ENDTIME>>", K::Timestamp},
    TokenKindRow{"<<GENJOBLEN>>", K::Number},
    TokenKindRow{"<<GENJOBSTART>>", K::Number},
    TokenKindRow{"<<SQLTABLEFILTERS>>", K::Expression},
    TokenKindRow{"<<ALTFIELDLIST>>", K::Expression},
    // The graph's columns, each an ordinary host SQL name, or "*".
    TokenKindRow{"<<GRAPHFIELDS>>", K::Expression},
    TokenKindRow{"<<MULTICOL>>", K::Expression},
    TokenKindRow{"<<BUCKETNUM>>", K::Number},
    TokenKindRow{"<<WBMETRIC>>", K::Expression},
    TokenKindRow{"<<DSASP>>", K::Number},
    TokenKindRow{"<<QDDASP>>", K::Number},
    // The ASP selection's disk types and models: lists of literals.
    TokenKindRow{"<<DSTYPE>>", K::QuotedList},
    TokenKindRow{"<<DMFLAG>>", K::Text},
    TokenKindRow{"<<DSMDLN>>", K::QuotedList},
    TokenKindRow{"<<OBJDESC>>", K::Text},
    TokenKindRow{"<<OBJTYPE>>", K::Text},
    TokenKindRow{"<<DSKDESC>>", K::Text},
    TokenKindRow{"<<DSKTYPE>>", K::Text},
    TokenKindRow{"<<DSTYPEDESCS>>", K::Expression},
    TokenKindRow{"<<GRAPHHISTASC>>", K::Expression},
    TokenKindRow{"<<CPC>>", K::Number},
    TokenKindRow{"<<TASKCOUNT>>", K::QuotedText},
    // The watched job and thread a job-wait user report asked for.
    TokenKindRow{"<<WATCHJOB>>", K::QuotedText},
    TokenKindRow{"<<THREADID>>", K::QuotedText},
    // The trace reports' parameters.
    TokenKindRow{"<<QTITY_SELECTION>>", K::Expression},
    TokenKindRow{"<<QTISTY_SELECTION>>", K::Expression},
    TokenKindRow{"<<QTITY>>", K::Number},
    TokenKindRow{"<<QTISTY>>", K::Number},
    TokenKindRow{"<<PERM_OR_TEMP>>", K::QuotedList},
    TokenKindRow{"<<SHOW_ALL_OBJECTS>>", K::Number},
    TokenKindRow{"<<MINQTITIMN>>", K::Number},
    TokenKindRow{"<<MAXQTITIMN>>", K::Number},
    TokenKindRow{"<<IOTYPEFILTER>>", K::QuotedList},
    // The plan-cache and SQL monitor reports' parameters.
    TokenKindRow{"<<STMTFILTER>>", K::Expression},
    TokenKindRow{"<<RANDOMFILE>>", K::Name},
    TokenKindRow{"<<DBMONTABLE>>", K::Name},
    // The partition-data reports' disk-name condition and the "--" or " " before their ASP
    // condition, both made by the program from its preferences.
    TokenKindRow{"<<DISKNAMEFILTER>>", K::Expression},
    TokenKindRow{"<<ASPFILTERING>>", K::Expression},
};

bool IsNumberText(const CString& value)
{
    CString text = value;
    text.Trim();
    if (text.IsEmpty())
        return false;
    int i = text[0].unicode() == '-' || text[0].unicode() == '+' ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < text.GetLength(); ++i)
    {
        const wchar_t c = text[i].unicode();
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

bool IsHostTimestampText(const CString& value)
{
    // yyyy-mm-dd-hh.mm.ss.nnnnnn
    static const char kPattern[] = "9999-99-99-99.99.99.999999";
    if (value.GetLength() != 26)
        return false;
    for (int i = 0; i < 26; ++i)
    {
        const wchar_t c = value[i].unicode();
        if (kPattern[i] == '9' ? (c < '0' || c > '9') : c != static_cast<wchar_t>(kPattern[i]))
            return false;
    }
    return true;
}

// A name, or a library and a name joined by "/" or ".".
bool IsQualifiedName(const CString& value)
{
    const int slash = value.Find('/');
    if (slash < 0)
        return IsValidObjectName(value, true);
    return IsValidObjectName(value.Left(slash), true) && IsValidObjectName(value.Mid(slash + 1), true);
}

bool IsListText(const CString& value)
{
    int position = 0;
    bool any = false;
    for (CString item = value.Tokenize(",", position); position >= 0; item = value.Tokenize(",", position))
    {
        item.Trim();
        if (!IsNumberText(item) && !IsValidObjectName(item, true))
            return false;
        any = true;
    }
    return any;
}

// A number or one literal without an apostrophe inside (nor, as a list item, a comma).
bool IsQuotedItem(const CString& text, bool listItem = false)
{
    if (IsNumberText(text))
        return true;
    // One literal: an apostrophe inside only as a doubled pair.
    CString inside = text.Mid(1, text.GetLength() - 2);
    inside.Replace("''", "");
    return text.GetLength() >= 2 && text.Left(1) == "'" && text.Right(1) == "'" && inside.Find('\'') < 0 &&
           (!listItem || inside.Find(',') < 0);
}

const CSqlTokenizer::Span* SpanAt(const std::vector<CSqlTokenizer::Span>& spans, int position)
{
    for (const CSqlTokenizer::Span& span : spans)
        if (position >= span.start && position < span.start + span.length)
            return &span;
    return nullptr;
}
} // namespace

ReportTokenKind GetReportTokenKind(const CString& token)
{
    for (const TokenKindRow& row : kTokenKinds)
        if (token == row.token)
            return row.kind;
    if (token.Right(12) == "_SELECTION>>" || token.Right(13) == "_SELECTIONN>>" || token.Right(13) == "_SELECTIONH>>")
        return K::Expression;
    return K::Text;
}

bool IsBareParameterValue(ReportTokenKind kind, const CString& value)
{
    if (kind == K::Expression)
        return true;
    CString text = value;
    text.Trim();
    // An empty value leaves nothing behind.
    if (text.IsEmpty())
        return true;
    switch (kind)
    {
    case K::Number:
        return IsNumberText(text);
    case K::Timestamp:
        return IsHostTimestampText(text);
    case K::List:
        return IsListText(text);
    case K::Name:
        return IsQualifiedName(text) || IsNumberText(text);
    case K::QuotedText:
        return IsQuotedItem(text);
    case K::QuotedList:
    {
        int position = 0;
        bool any = false;
        for (CString item = text.Tokenize(",", position); position >= 0; item = text.Tokenize(",", position))
        {
            item.Trim();
            if (!IsQuotedItem(item, true))
                return false;
            any = true;
        }
        return any;
    }
    default:
        return IsNumberText(text) || IsValidObjectName(text, true) || IsHostTimestampText(text);
    }
}

bool SubstituteReportParameter(CString& sql, const CString& token, const CString& value)
{
    if (token.IsEmpty() || sql.Find(token) < 0)
        return true;
    const ReportTokenKind kind = GetReportTokenKind(token);
    const std::vector<CSqlTokenizer::Span> spans = CSqlTokenizer::Split(sql);
    std::vector<int> hits;
    for (int at = sql.Find(token); at >= 0; at = sql.Find(token, at + token.GetLength()))
        hits.push_back(at);
    CString quoted = value;
    quoted.Replace("'", "''");
    std::vector<bool> inLiteral(hits.size(), false);
    for (size_t i = 0; i < hits.size(); ++i)
    {
        const CSqlTokenizer::Span* span = SpanAt(spans, hits[i]);
        inLiteral[i] = span && span->kind == CSqlTokenizer::Kind::StringLiteral;
        if (!inLiteral[i] && !IsBareParameterValue(kind, value))
            return false;
    }
    // From the end, so that the earlier positions stay valid.
    for (size_t i = hits.size(); i-- > 0;)
    {
        const bool literal = inLiteral[i] && kind != K::Expression;
        sql = sql.Left(hits[i]) + (literal ? quoted : value) + sql.Mid(hits[i] + token.GetLength());
    }
    return true;
}

CString FindUnfilledReportParameter(const CString& sql)
{
    for (const CSqlTokenizer::Span& span : CSqlTokenizer::Split(sql))
    {
        if (span.kind != CSqlTokenizer::Kind::Code)
            continue;
        const CString code = sql.Mid(span.start, span.length);
        const int open = code.Find("<<");
        if (open < 0)
            continue;
        const int close = code.Find(">>", open + 2);
        return close < 0 ? code.Mid(open) : code.Mid(open, close + 2 - open);
    }
    return CString();
}
