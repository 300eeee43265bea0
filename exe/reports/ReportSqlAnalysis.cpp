#include "ReportSqlAnalysis.h"

#include "HostNames.h"
#include "ReportFromClause.h"
#include "ReportText.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"

#include <algorithm>
#include <vector>

namespace
{
using reporttext::Upper;

// The last position of the keyword, or -1 when the text after it does not balance.
int LastBalanced(const CString& upper, const CString& keyword)
{
    const int at = ReverseFindString(upper, keyword);
    if (at < 0 || !CVantrelQueryDefinition::HasBalancedParentheses(upper.Mid(at)))
        return -1;
    return at;
}

bool IsNameEnd(wchar_t c)
{
    return c == ' ' || c == ')' || c == '\r' || c == '\n';
}

CString ReadName(const CString& text, int from, int limit, int* end)
{
    int i = from;
    while (i < text.GetLength() && i - from < limit && !IsNameEnd(text[i].unicode()))
        ++i;
    *end = i;
    return text.Mid(from, i - from);
}

// False when the statement names no table of the collection ("<<LIBNAME>>" only as a value).
bool AddCollectionTables(CVantrelQueryDefinition& d, CString p)
{
    const CString& sep = d.m_strNamingSeparator;
    std::vector<CString> collections;
    if (p.Find("<<UNIONSTART>>") >= 0)
    {
        for (const CString& entry : d.m_vecOfCollections)
            if (std::find(collections.begin(), collections.end(), entry) == collections.end())
                collections.push_back(entry);
    }
    else
    {
        CString entry;
        if (!d.m_strLibraryName.IsEmpty())
            entry = d.m_strLibraryName + sep;
        entry += d.m_strCollectionName.IsEmpty() ? d.m_strMemberName : d.m_strCollectionName;
        if (d.m_ReportRecord.m_strReportCreatedOnVRM.GetLength() == 3)
            entry += "(" + d.m_ReportRecord.m_strReportCreatedOnVRM + ")";
        collections.push_back(entry);
    }
    if (collections.size() < 2)
        d.SetParameter("<<MULTICOL>>", "--", 1);
    else if (p.Find("<<UNIONSTART>>") >= 0)
        d.SetParameter("<<MULTICOL>>", d.m_iTimeRangeID < 17 ? CString() : CString("--"), 1);

    const CString libraryRef = "<<LIBNAME>>" + sep;
    const CString aliasRef = "_<<LIBNAME>>_<<MBRNAME>>";
    bool named = false;
    int from = 0;
    for (int guard = 0; guard < 10000; ++guard)
    {
        const int lib = p.Find(libraryRef, from);
        const int alias = p.Find(aliasRef, from);
        if (lib < 0 && alias < 0)
            break;
        named = true;
        CString templ;
        bool viaAlias = false;
        int end = 0;
        if (lib >= 0 && (alias < 0 || lib < alias))
        {
            int i = lib + libraryRef.GetLength();
            while (i < p.GetLength() && (p[i].unicode() == ' ' || p.Mid(i, 1) == sep))
                ++i;
            templ = ReadName(p, i, 128, &end);
        }
        else
        {
            viaAlias = true;
            int start = alias;
            for (int back = alias - 1; back >= 0 && back >= alias - 50; --back)
                if (p.Mid(back, 1) == sep)
                {
                    start = back + 1;
                    break;
                }
            templ = ReadName(p, start, 128, &end);
            if (end <= alias)
                end = alias + aliasRef.GetLength();
        }
        from = std::max(end, from + 1);
        for (const CString& entry : collections)
        {
            const int at = entry.Find(sep);
            CString library = at >= 0 ? entry.Left(at) : d.m_strLibraryName;
            CString collection = at >= 0 ? entry.Mid(at + sep.GetLength()) : entry;
            if (collection != d.m_strCollectionName)
            {
                const int open = collection.Find('(');
                if (open >= 0)
                    collection = collection.Left(open);
                else if (collection.Find('_') >= 0)
                    collection = collection.Mid(collection.Find('_') + 1);
            }
            CString table = templ;
            table.Replace(" ", "");
            if (table.Left(sep.GetLength()) == sep)
                table = table.Mid(sep.GetLength());
            table.Replace("<<LIBNAME>>", library);
            table.Replace("<<MBRNAME>>", collection);
            if (table == "<<SQLTABLENAME>>")
            {
                table = d.m_strSQLObjectName;
                if (table.IsEmpty() && d.IsZyvanthComponent())
                    table = "QAZKMZYVSUM_" + collection;
                else if (table.IsEmpty() && d.IsVorskerComponent())
                    table = "QAZKMVKSUM_" + collection;
                if (table.IsEmpty())
                    continue;
                const int own = table.Find(sep);
                if (own >= 0)
                {
                    library = table.Left(own);
                    table = table.Mid(own + sep.GetLength());
                }
            }
            library.Replace(";", "");
            table.Replace(";", "");
            CTableRef reference;
            reference.m_strTableLibrary = viaAlias ? CString("QTEMP") : library;
            reference.m_strTable = table;
            if (table.GetLength() > 10 || table.Left(2) == "NM" || table.Left(3) == "PEX")
                reference.m_iNameKind = 2;
            else
                reference.m_strTableText = collection;
            d.AddTableRef(reference);
        }
    }
    const CString library = d.GetCollectionLibrary(d.GetMemberName());
    if (!library.IsEmpty())
    {
        ReplaceText(d.m_strSQL, "<<LIBNAME>>", library);
        d.m_strLibraryName = library;
    }
    return named;
}

// The tables of each FROM and join clause, past the SELECT of a derived table. The position
// of the first "FROM ", or -1 when there is none.
int AnalyseFromClauses(CVantrelQueryDefinition& d, const CString& sql, const CString& u, int fromEnd)
{
    const int fromAt = u.Find("FROM ", 1);
    if (fromAt < 0)
        return -1;
    if (d.m_strFromClause.IsEmpty())
    {
        CString from = sql.Mid(fromAt + 4, std::max(0, fromEnd - fromAt - 4));
        from.Trim();
        d.m_strFromClause = from;
    }
    static const std::vector<CString> joins = {" FROM ",
                                               " JOIN ",
                                               " LEFT JOIN ",
                                               " INNER JOIN ",
                                               " RIGHT JOIN ",
                                               " CROSS JOIN ",
                                               " LEFT OUTER JOIN ",
                                               " RIGHT OUTER JOIN ",
                                               " LEFT EXCEPTION JOIN ",
                                               " RIGHT EXCEPTION JOIN "};
    CVantrelRPC* session = CVantrelRPCMgr::FindConnection(d.m_strSystemName, 0, FALSE);
    // Line ends part words as blanks do, or a correlation name would run into the next clause.
    CString flat = " " + sql;
    for (const char* end : {"\r", "\n", "\t"})
        flat.Replace(end, " ");
    int from = 0;
    for (int guard = 0; guard < 1000; ++guard)
    {
        CString keyword;
        CString rest;
        int at = -1;
        CVantrelQueryDefinition::SplitAtKeyword(flat, from, joins, &keyword, &rest, &at);
        if (at < 0)
            break;
        from = at + keyword.GetLength();
        CString clause = rest;
        auto strip = [](CString& text)
        {
            text.TrimLeft();
            while (text.Left(1) == "(")
            {
                text = text.Mid(1);
                text.TrimLeft();
            }
        };
        strip(clause);
        while (Upper(clause).Left(6) == "SELECT")
        {
            const int next = Upper(clause).Find(" FROM ");
            if (next < 0)
                break;
            clause = clause.Mid(next + 6);
            strip(clause);
        }
        CReportFromClause::AnalyseFromClause(d, session, clause);
    }
    return fromAt;
}
} // namespace

BOOL CReportSqlAnalysis::ParameterizeSQL(CVantrelQueryDefinition& d)
{
    if (!d.PrepareDefinition())
        return 0;
    if (d.m_strSystemName.Left(13) == "LOCAL_VANTREL" || d.m_strSystemName.Left(5) == "NOTES" || d.m_bLocalData)
        return 1;
    d.m_bCriteria = true;
    if (d.m_strParameterizedSQL.IsEmpty())
    {
        d.m_strParameterizedSQL = d.m_strSQL;
        if (d.m_strParameterizedSQL.Find("<<LIBNAME>>") < 0 && !d.m_strCollectionName.IsEmpty() &&
            !d.m_strCollectionLib.IsEmpty())
        {
            ReplaceText(d.m_strParameterizedSQL, "'" + d.m_strCollectionName + "'", "'<<MBRNAME>>'");
            ReplaceText(d.m_strParameterizedSQL, "_" + d.m_strCollectionLib + "_" + d.m_strCollectionName,
                        "_<<LIBNAME>>_<<MBRNAME>>");
        }
    }
    const CString& p = d.m_strParameterizedSQL;
    d.m_bNoCollectionTokens =
        p.Find("<<MULTICOL>>") < 0 && !(p.Find("<<LIBNAME>>") >= 0 && !d.m_strLibraryName.IsEmpty());
    d.m_mapTableAliases.clear();
    if (d.m_bRebuildTableRefs)
        d.ClearTableRefs();
    d.ClearFilters();
    d.ClearSorts();
    d.m_strFieldList.Empty();
    d.m_strFromClause.Empty();
    d.m_strWhereClause.Empty();
    d.m_strOrderByClause.Empty();
    if (d.m_strSQL.IsEmpty() && !d.m_strLibraryName.IsEmpty() && !d.m_strFileName.IsEmpty() && !d.BuildTableSQL())
        return 1;
    if (d.m_strSQL.IsEmpty())
        return 0;
    const CString stripped = StripSQLComments(d.m_strSQL);
    CString work = stripped;
    work.Trim();
    work.MakeUpper();
    d.m_strWorkSQL = work;
    if (d.m_strSystemName.Find("LOCAL_") < 0)
    {
        if (d.AnalyseSQL(stripped))
        {
            CString head = stripped;
            head.Trim();
            head.MakeUpper();
            if (head.GetLength() > 6 && head.Left(6) == "SELECT")
                d.m_bCriteria = true;
        }
        else
        {
            d.ResetCriteria();
            d.m_bCriteria = false;
        }
    }
    return 1;
}

BOOL CReportSqlAnalysis::AnalyseSQL(CVantrelQueryDefinition& d, const CString& sql)
{
    CString u = Upper(sql);
    u.Replace("\t", " ");
    // 1. and 2.
    const int w = LastBalanced(u, "WHERE");
    const int o = LastBalanced(u, "ORDER BY");
    int g = LastBalanced(u, "GROUP BY");
    if (g >= 0 && g < w)
        g = -1;
    const int fromEnd = w >= 0 ? w : o >= 0 && (g < 0 || o < g) ? o : g >= 0 ? g : sql.GetLength() + 1;
    // 3. The tables.
    int fromAt = -1;
    if (d.m_bParseSQL)
    {
        if (d.m_bNoCollectionTokens)
        {
            fromAt = AnalyseFromClauses(d, sql, u, fromEnd);
            if (fromAt < 0)
                return FALSE;
        }
        else
        {
            if (d.m_strNamingSeparator == ".")
            {
                ReplaceText(d.m_strParameterizedSQL, "<<LIBNAME>>/", "<<LIBNAME>>.");
                ReplaceText(d.m_strParameterizedSQL, "QTEMP/", "QTEMP.");
                ReplaceText(d.m_strSQL, "<<LIBNAME>>/", "<<LIBNAME>>.");
                ReplaceText(d.m_strSQL, "QTEMP/", "QTEMP.");
            }
            // A statement that uses the collection only as a value reads the tables it names.
            if (!AddCollectionTables(d, d.m_strParameterizedSQL))
                fromAt = AnalyseFromClauses(d, sql, u, fromEnd);
        }
    }
    // 4. WHERE text.
    if (w >= 0)
    {
        CString rest;
        CString where =
            CVantrelQueryDefinition::SplitAtKeyword(sql, w + 5, {"ORDER BY", "GROUP BY"}, nullptr, &rest, nullptr);
        if (where.IsEmpty())
        {
            where = sql.Mid(w + 5);
            where.Trim();
        }
        d.SetBaseClauseText(where);
    }
    // 5. ORDER BY text.
    if (o >= 0)
    {
        CString order = sql.Mid(o + 8);
        order.Trim();
        if (order.Find("<<MULTICOL>>") >= 0 && order.Find("\r\n") >= 0)
        {
            ReplaceText(order, "<<MULTICOL>>", d.GetParameterValue("<<MULTICOL>>"));
            const int line = order.Find("\r\n");
            const int dash = order.Find("--");
            if (dash >= 0 && dash < line)
                order = order.Mid(line + 2);
        }
        d.m_strOrderByClause = order;
    }
    // 6. Select list.
    if (fromAt >= 0)
    {
        CString list = sql.Left(fromAt);
        list.Trim();
        if (Upper(list).Left(6) == "SELECT")
            list = list.Mid(7);
        list.Trim();
        if (Upper(list).Left(4) == "ALL ")
            list = list.Mid(4);
        else if (Upper(list).Left(9) == "DISTINCT ")
            list = list.Mid(9);
        list.Trim();
        d.m_strFieldList = list;
    }
    else
        d.m_strFieldList.Empty();
    // 7.
    d.m_strFromClauseCopy = d.m_strFromClause;
    return TRUE;
}

BOOL CReportSqlAnalysis::DeriveLibraryFromTables(CVantrelQueryDefinition& d, bool force)
{
    if (!force && (d.m_bSkipTableAliases || d.m_strSystemName.Find("LOCAL_VANTREL") >= 0))
        return TRUE;
    if (d.GetTableRefs().empty())
        d.ParameterizeSQL();
    const std::vector<CTableRef>& tables = d.GetTableRefs();
    int type = d.m_iComponentType;
    if (!tables.empty())
    {
        const CString& first = tables.front().m_strTable;
        if (first.Left(6) == "QAPYVK")
            type = 1;
        else if (first.Left(6) == "QAPYQX")
            type = 7;
        else if (first.Left(5) == "QAYPE")
            type = 0;
        else if (first.Left(4) == "QAPM")
            type = 5;
    }
    const CString prefix = type == 1 ? "QAPYVK" : type == 7 ? "QAPYQX" : type == 0 ? "QAYPE" : type == 5 ? "QAPM" : "";
    bool passed = true;
    for (const CTableRef& table : tables)
    {
        if (table.m_strTableLibrary == "QZKMGUI" || table.m_strTableLibrary == "ROVADEZ" ||
            (!prefix.IsEmpty() && table.m_strTable.Left(prefix.GetLength()) != prefix &&
             table.m_strTable.Find("QAZKM") < 0))
        {
            passed = false;
            break;
        }
    }
    if (passed && (d.m_strLibraryName == "QTEMP" || d.m_strLibraryName.IsEmpty()))
        d.m_strLibraryName = d.GetParameterValue("<<LIBNAME>>");
    if (d.m_strMemberName.IsEmpty() && !tables.empty())
        d.m_strMemberName = Upper(tables.front().m_strTableText);
    return TRUE;
}

BOOL CReportSqlAnalysis::RecoverSortCriteria(CVantrelQueryDefinition& d)
{
    if (d.m_strOrderByClause.IsEmpty() || d.GetSortCount() > 0)
        return TRUE;
    CString text = d.m_strOrderByClause;
    while (!text.IsEmpty())
    {
        const int c = text.Find(',');
        const int s = text.Find(' ');
        CString column;
        CString direction;
        if (c < 0)
        {
            column = s < 0 ? text : text.Left(s);
            direction = s < 0 ? CString("ASC") : text.Mid(s + 1);
            direction.TrimLeft();
            text.Empty();
        }
        else if (s < 0)
            break;
        else if (s < c)
        {
            column = text.Left(s);
            direction = text.Mid(s + 1, c - s - 1);
            direction.TrimLeft();
            text = text.Mid(c + 1);
            text.Trim();
        }
        else
        {
            column = text.Left(s - 1);
            direction = "ASC";
            text = text.Mid(s);
            text.Trim();
        }
        column.MakeUpper();
        direction.TrimRight();
        CSortCriteria sort;
        sort.m_strFieldName = column;
        sort.SetAscending(direction == "ASC");
        int index = -1;
        const CFieldDefCriteria field = d.FindFieldDef(column, &index);
        sort.m_strDescription = index >= 0 && field.m_strFieldName == column ? field.m_strDescription : column;
        if (sort.m_strDescription.IsEmpty())
            sort.m_strDescription = column;
        d.AddSort(sort);
    }
    return TRUE;
}

BOOL CReportSqlAnalysis::RecoverFilterCriteria(CVantrelQueryDefinition& d)
{
    if (d.m_strWhereClause.IsEmpty() || d.GetFilterCount() > 0 || d.m_strSQL.Find("GUI_FILTER ") < 0)
        return TRUE;
    CString text = d.m_strWhereClause;
    text.Trim();
    for (int guard = 0; !text.IsEmpty() && guard < 1000; ++guard)
    {
        CString keyword;
        CString rest;
        int at = -1;
        CString part = CVantrelQueryDefinition::SplitAtKeyword(text, 0, {" CASE ", " AND ", " OR ", " BETWEEN "},
                                                               &keyword, &rest, &at);
        CString condition;
        CString connector = "AND";
        if (at < 0)
        {
            condition = text;
            text.Empty();
        }
        else if (keyword == " CASE " || keyword == " BETWEEN ")
        {
            // The END or the BETWEEN's own AND, then up to the next connector.
            const CString middle = keyword == " CASE " ? CString(" END ") : CString(" AND ");
            CString afterMiddle;
            int middleAt = -1;
            const CString inner =
                CVantrelQueryDefinition::SplitAtKeyword(rest, 0, {middle}, nullptr, &afterMiddle, &middleAt);
            if (middleAt < 0)
            {
                condition = text;
                text.Empty();
            }
            else
            {
                CString tail;
                CString next;
                int nextAt = -1;
                const CString last =
                    CVantrelQueryDefinition::SplitAtKeyword(afterMiddle, 0, {" AND ", " OR "}, &next, &tail, &nextAt);
                const CString head = keyword == " CASE " ? CString() : part + " BETWEEN ";
                if (nextAt < 0)
                {
                    CString whole = afterMiddle;
                    whole.Trim();
                    condition = head + inner + middle + whole;
                    text.Empty();
                }
                else
                {
                    condition = head + inner + middle + last;
                    connector = next;
                    connector.Trim();
                    text = tail;
                    text.Trim();
                }
            }
        }
        else
        {
            condition = part;
            connector = keyword;
            connector.Trim();
            connector.MakeUpper();
            text = rest;
            text.Trim();
        }
        condition.Trim();
        CFilterCriteria filter;
        if (!filter.ParseCondition(condition, connector))
        {
            d.m_bCriteria = false;
            return TRUE;
        }
        CString column = filter.m_strFieldName;
        if (column.Find('"') < 0)
            column.MakeUpper();
        int index = -1;
        const CFieldDefCriteria field = d.FindFieldDef(column, &index);
        CString caption;
        if (index >= 0 && field.m_strFieldName == column)
        {
            caption = field.m_strDescription;
            // The field definitions know a numeric column before the first run.
            if (field.m_bNumeric)
                filter.m_bNumeric = 1;
        }
        filter.m_strDescription = caption;
        d.GetFilters().push_back(filter);
    }
    return TRUE;
}

void CReportSqlAnalysis::ChangeCollection(CVantrelQueryDefinition& d, const CString& l, const CString& m,
                                          const CString& m2, const CString& l2)
{
    d.m_iNumberOfRows = 0;
    CString s = d.m_strParameterizedSQL.IsEmpty() ? d.m_strSQL : d.m_strParameterizedSQL;
    if (s.Find("<<LIBNAME>>") < 0 && !l.IsEmpty() && !m.IsEmpty())
    {
        ReplaceText(s, "'" + m + "'", "'<<MBRNAME>>'");
        ReplaceText(s, "'" + l + "'", "'<<LIBNAME>>'");
        ReplaceText(s, "_" + l + "_" + m, "_<<LIBNAME>>_<<MBRNAME>>");
        ReplaceText(s, "_" + m, "_<<MBRNAME>>");
        ReplaceText(s, l + "/", "<<LIBNAME>>/");
    }
    d.SetSQL(s);
    d.SetParameter("<<LIBNAME>>", l2, 1);
    d.SetParameter("<<MBRNAME>>", m2, 1);
    if (d.m_strSQLObjectName.Find('_') >= 0)
    {
        CString name = d.m_strSQLObjectName;
        ReplaceText(name, "_" + m, "_" + m2);
        d.SetSQLObjectName(name);
    }
    d.SetCollectionAndLibrary(m2, l2);
    d.m_vecOfCollections.clear();
    d.m_vecOfCollections.push_back(l2 + d.m_strNamingSeparator + m2);
    d.ParameterizeSQL();
}

void CReportSqlAnalysis::SetNewSQL(CVantrelQueryDefinition& d, const CString& sql)
{
    d.m_iNumberOfRows = 0;
    d.m_iPagePosition = -1;
    d.m_strPageText.Empty();
    d.m_strOriginalSQL = d.m_strParameterizedSQL = sql;
    d.SetSQL(sql);
    d.ParameterizeSQL();
    d.DeriveLibraryFromTables(false);
    d.RecoverFilterCriteria();
}
