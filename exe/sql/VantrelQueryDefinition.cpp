#include "VantrelQueryDefinition.h"

#include "SqlTokenizer.h"

namespace
{
bool IsWordChar(QChar ch)
{
    return ch.isLetterOrNumber() || ch == QLatin1Char('_') || ch == QLatin1Char('$') || ch == QLatin1Char('#') ||
           ch == QLatin1Char('@');
}

// The statement's code in upper case, with literals, quoted names and comments as
// blanks, so that keyword searches see only code.
QString CodeMask(const CString& sql)
{
    QString mask(sql.GetLength(), QLatin1Char(' '));
    for (const CSqlTokenizer::Span& span : CSqlTokenizer::Split(sql))
    {
        if (span.kind == CSqlTokenizer::Kind::Code)
            mask.replace(span.start, span.length, sql.Q().mid(span.start, span.length).toUpper());
    }
    return mask;
}

bool KeywordAt(const QString& mask, int at, const char* keyword)
{
    const QString word = QString::fromLatin1(keyword);
    if (at + word.size() > mask.size() || mask.mid(at, word.size()) != word)
        return false;
    const bool before = at == 0 || !IsWordChar(mask.at(at - 1));
    const int end = at + static_cast<int>(word.size());
    const bool after = end >= mask.size() || !IsWordChar(mask.at(end));
    return before && after;
}

bool AnyWhitespaceKeyword(const QString& mask, int at, std::initializer_list<const char*> keywords)
{
    for (const char* keyword : keywords)
    {
        if (KeywordAt(mask, at, keyword))
            return true;
    }
    return false;
}
} // namespace

CVantrelQueryDefinition::CVantrelQueryDefinition(const CString& system, const CString& library, const CString& file,
                                                 const CString& member)
    : m_strSystemName(system), m_strLibraryName(library), m_strFileName(file), m_strMemberName(member)
{
}

CVantrelQueryDefinition::~CVantrelQueryDefinition()
{
    m_dwSignature = 0xDEADBEEF;
}

CString CVantrelQueryDefinition::GetLibraryName() const
{
    return m_strLibraryName.IsEmpty() ? m_strCollectionLibrary : m_strLibraryName;
}

CString CVantrelQueryDefinition::GetMemberName() const
{
    if (!m_strMemberName.IsEmpty())
        return m_strMemberName;
    if (!m_strCollectionName.IsEmpty())
        return m_strCollectionName;
    return m_strCurrentMember;
}

void CVantrelQueryDefinition::SetSQL(const CString& sql)
{
    m_strSQL = sql;
    if (m_strFirstSQL.IsEmpty())
        m_strFirstSQL = sql;
}

void CVantrelQueryDefinition::SetReportOSVRM(const CString& release)
{
    if (!release.IsEmpty())
        m_strReportVRM = release;
}

void CVantrelQueryDefinition::SetColumnList(CString columns)
{
    if (columns.GetLength() >= 3 && columns.Left(2) == ", ")
        columns = columns.Mid(2);
    if (columns.GetLength() >= 3 && columns.Right(2) == ", ")
        columns = columns.Left(columns.GetLength() - 2);
    m_strColumnList = columns;
}

void CVantrelQueryDefinition::SetParameter(const CString& token, const CString& value)
{
    const CString marker = "<<" + token + ">>";
    m_strSQL.Replace(marker, value);
    m_strReportDesc.Replace(marker, value);
    m_mapParameters[token] = value;
}

void CVantrelQueryDefinition::BuildSortCriteria()
{
    if (m_strSortText.IsEmpty() || !m_vecSortCriteria.empty())
        return;
    int position = 0;
    int column = 0;
    for (CString part = m_strSortText.Tokenize(",", position); position >= 0;
         part = m_strSortText.Tokenize(",", position))
    {
        part.Trim();
        if (part.IsEmpty())
            continue;
        CString name = part;
        BOOL ascending = TRUE;
        const int blank = part.Find(' ');
        if (blank > 0)
        {
            name = part.Left(blank);
            CString direction = part.Mid(blank + 1);
            direction.Trim();
            ascending = direction.CompareNoCase("DESC") != 0;
        }
        AddSortCriteria(CSortCriteria(column++, name, name, CString(), ascending));
    }
}

BOOL CVantrelQueryDefinition::PrepareAliases(CODBCDataManager*, const CString&)
{
    return TRUE;
}

BOOL CVantrelQueryDefinition::WrapPagingSQL(int)
{
    ApplySortCriteria();
    return TRUE;
}

CString CVantrelQueryDefinition::LookupColumnDescription(const CString& name) const
{
    const CString description = GetColumnDescription(name);
    return description.IsEmpty() ? name : description;
}

void CVantrelQueryDefinition::ApplySortCriteria()
{
    if (m_vecSortCriteria.empty())
        return;
    CString keys;
    for (const CSortCriteria& criterion : m_vecSortCriteria)
    {
        if (!keys.IsEmpty())
            keys += ", ";
        keys += criterion.m_strName + (criterion.m_bAscending ? " ASC" : " DESC");
    }
    m_strOrderBy = "ORDER BY " + keys;
    m_strSQL = ReplaceOrderBy(m_strSQL, m_strOrderBy);
}

CString CVantrelQueryDefinition::ReplaceOrderBy(const CString& sql, const CString& orderBy)
{
    const QString mask = CodeMask(sql);
    const int n = static_cast<int>(mask.size());
    int depth = 0;
    int orderAt = -1;
    int tailAt = -1;
    for (int i = 0; i < n; ++i)
    {
        const QChar ch = mask.at(i);
        if (ch == QLatin1Char('('))
            ++depth;
        else if (ch == QLatin1Char(')'))
            --depth;
        if (depth != 0)
            continue;
        if (KeywordAt(mask, i, "ORDER"))
        {
            int by = i + 5;
            while (by < n && mask.at(by).isSpace())
                ++by;
            if (KeywordAt(mask, by, "BY"))
            {
                orderAt = i;
                tailAt = -1;
            }
        }
        else if (tailAt < 0 &&
                 (ch == QLatin1Char(';') || AnyWhitespaceKeyword(mask, i, {"FETCH", "OPTIMIZE", "LIMIT"}) ||
                  (KeywordAt(mask, i, "FOR") && (mask.mid(i).startsWith(QLatin1String("FOR FETCH")) ||
                                                 mask.mid(i).startsWith(QLatin1String("FOR READ"))))))
            tailAt = i;
        else if (orderAt >= 0 && tailAt < 0 && AnyWhitespaceKeyword(mask, i, {"UNION", "EXCEPT", "INTERSECT"}))
            orderAt = -1;
    }
    const int end = tailAt >= 0 ? tailAt : n;
    CString head = sql.Left(orderAt >= 0 ? orderAt : end);
    head.TrimRight();
    CString tail = sql.Mid(end);
    tail.TrimLeft();
    return head + " " + orderBy + (tail.IsEmpty() ? CString() : " " + tail);
}

BOOL CVantrelQueryDefinition::ResolveLibraries(int, IVantrelWindow*)
{
    return TRUE;
}

void CVantrelQueryDefinition::OnSQLError(const CString&) {}
