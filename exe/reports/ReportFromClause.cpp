#include "ReportFromClause.h"

#include "HostApiWrappers.h"
#include "HostNames.h"
#include "PathTemplates.h"
#include "ReportText.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"

#include <vector>

namespace
{
const std::vector<CString>& ClauseKeywords()
{
    static const std::vector<CString> keywords = {" THEN ",
                                                  " END ",
                                                  " ON ",
                                                  " FROM ",
                                                  " SELECT ",
                                                  " JOIN ",
                                                  " WHERE ",
                                                  " ORDER BY ",
                                                  " GROUP BY ",
                                                  " LEFT JOIN ",
                                                  " INNER JOIN ",
                                                  " RIGHT JOIN ",
                                                  " CROSS JOIN ",
                                                  " LEFT OUTER JOIN ",
                                                  " RIGHT OUTER JOIN ",
                                                  " LEFT EXCEPTION JOIN ",
                                                  " RIGHT EXCEPTION JOIN "};
    return keywords;
}

using reporttext::Upper;

// The host's member answer, asked once per key of the analysis.
int MemberAnswer(CVantrelQueryDefinition& d, CVantrelRPC* session, const CString& library, const CString& table,
                 const CString& member)
{
    const CString key = Upper(library + "_" + table + "_" + member);
    auto found = d.m_mapTableAliases.find(key);
    if (found != d.m_mapTableAliases.end())
        return found->second;
    const int answer = library == "QTEMP" ? 1 : (MemberExists(session, library, table, member) ? 1 : 0);
    d.m_mapTableAliases[key] = answer;
    return answer;
}

// The test of steps 6 and 8: with the member, then for trace definitions the collection.
int UnqualifiedAnswer(CVantrelQueryDefinition& d, CVantrelRPC* session, const CString& library, const CString& name,
                      CString* member)
{
    if (d.m_bSkipTableAliases || !IsValidObjectName(name, false))
        return 0;
    int answer = MemberAnswer(d, session, library, name, d.m_strMemberName);
    if (answer == 0 && d.m_iComponentType == 0)
    {
        answer = MemberAnswer(d, session, library, name, d.GetCollectionName());
        if (answer && member)
            *member = d.GetCollectionName();
    }
    return answer;
}

// A table function's reference, "TABLE(LIB.FUNCTION(arguments)) [AS] X": its library and
// function, of the kind the field lists do not read (its columns are no file's fields).
// False when the text does not begin with one; rest is what follows its comma.
bool TableFunctionReference(const CString& text, CTableRef& record, CString& rest)
{
    if (Upper(text.Left(5)) != "TABLE")
        return false;
    int open = 5;
    while (text[open] == ' ')
        ++open;
    if (text[open] != '(')
        return false;
    int close = -1;
    int depth = 0;
    bool quoted = false;
    for (int i = open; i < text.GetLength() && close < 0; ++i)
    {
        const QChar ch = text[i];
        if (ch == '\'')
            quoted = !quoted;
        else if (!quoted && ch == '(')
            ++depth;
        else if (!quoted && ch == ')' && --depth == 0)
            close = i;
    }
    if (close < 0)
        return false;
    CString function = text.Mid(open + 1, close - open - 1);
    if (function.Find('(') >= 0)
        function = function.Left(function.Find('('));
    function.Trim();
    int dot = function.Find('.');
    if (dot < 0)
        dot = function.Find('/');
    record.m_strTableLibrary = dot >= 0 ? Upper(function.Left(dot)) : CString();
    record.m_strTable = Upper(function.Mid(dot + 1));
    record.m_iNameKind = 1;
    const CString after = text.Mid(close + 1);
    // A correlation's column list, "X(A, B)", keeps its commas.
    int comma = -1;
    depth = 0;
    for (int i = 0; i < after.GetLength() && comma < 0; ++i)
    {
        if (after[i] == '(')
            ++depth;
        else if (after[i] == ')')
            --depth;
        else if (after[i] == ',' && depth == 0)
            comma = i;
    }
    rest = comma >= 0 ? after.Mid(comma + 1) : CString();
    rest.Trim();
    CString correlation = comma >= 0 ? after.Left(comma) : after;
    correlation.Trim();
    if (Upper(correlation.Left(3)) == "AS ")
        correlation = correlation.Mid(3);
    correlation.Trim();
    for (const char stop : {' ', '('})
        if (correlation.Find(stop) >= 0)
            correlation = correlation.Left(correlation.Find(stop));
    record.m_strCorrelation = correlation;
    return true;
}

// Every separator + find becomes separator + replacement, letter case ignored.
void QualifyAfter(CString& text, const CString& separator, const CString& find, const CString& replacement)
{
    CVantrelQueryDefinition::ReplaceNoCase(text, separator + find, separator + replacement);
}
} // namespace

BOOL CReportFromClause::AnalyseFromClause(CVantrelQueryDefinition& d, CVantrelRPC* session, CString clause)
{
    // Start.
    if (!d.m_bCheckTables || !CVantrelRPC::IsValid(session))
        return FALSE;
    clause.Trim();
    if (clause.IsEmpty())
        return FALSE;
    if (clause.Left(1) == "(")
        clause = clause.Mid(1);
    clause.Replace(";", " ");
    CString keyword;
    CString rest;
    int at = -1;
    const CString before = CVantrelQueryDefinition::SplitAtKeyword(clause, 0, ClauseKeywords(), &keyword, &rest, &at);
    CString r = at >= 0 ? before : clause;
    r.Trim();
    const CString& lib = d.m_strLibraryName;
    const CString& sep = d.m_strNamingSeparator;
    const bool rememberedLibrary = !d.GetParameterValue("<<LIBNAME>>").IsEmpty();

    while (!r.IsEmpty())
    {
        CTableRef function;
        CString afterFunction;
        if (TableFunctionReference(r, function, afterFunction))
        {
            d.AddTableRef(function);
            r = afterFunction;
            continue;
        }
        const int s = r.Find(sep);
        const int c = r.Find(',');
        const int b = r.Find(' ');
        const int p = r.Find(')');
        CTableRef record;
        CString correlation;
        const bool unqualified = (s < 0 && c < 0) || (b < s && b < c) || (p >= 0 && p < b && (s < 0 || s > p));
        const bool commaOnly = s < 0 && c >= 0 && (p < 0 || p >= b);
        if (unqualified || commaOnly)
        {
            if (unqualified)
            {
                // 5. to 7.
                if (lib.IsEmpty() || r.Find(sep) < 0)
                    return FALSE;
                record.m_strTableLibrary = lib;
                int end = r.GetLength();
                for (const char stop : {' ', ',', ')'})
                {
                    const int found = r.Find(stop);
                    if (found >= 0 && found < end)
                        end = found;
                }
                const CString name = r.Left(end);
                if (UnqualifiedAnswer(d, session, lib, name, nullptr) && !rememberedLibrary)
                {
                    const int blank = r.Find(' ');
                    const CString v = blank >= 0 ? r.Left(blank) : r;
                    QualifyAfter(d.m_strSQL, " ", v, lib + sep + v);
                    QualifyAfter(d.m_strSQL, ",", v, lib + sep + v);
                    QualifyAfter(d.m_strSQL, "(", v, lib + sep + v);
                    QualifyAfter(d.m_strFromClause, " ", v, lib + sep + v);
                    if (d.m_strFromClause == r)
                        d.m_strFromClause = lib + sep + r;
                }
            }
            // 8. The table and its correlation name.
            const CString segment = c >= 0 ? r.Left(c) : r;
            const int blank = segment.Find(' ');
            record.m_strTable = blank >= 0 ? segment.Left(blank) : segment;
            correlation = blank >= 0 ? segment.Mid(blank + 1) : CString();
            if (c >= 0)
            {
                record.m_strTableLibrary = lib;
                record.m_strTable.Trim();
                record.m_strTable.MakeUpper();
                CString member;
                if (UnqualifiedAnswer(d, session, lib, record.m_strTable, &member))
                {
                    if (!member.IsEmpty())
                        record.m_strTableText = member;
                    if (d.m_strFromClause.Left(1) != " ")
                        d.m_strFromClause = " " + d.m_strFromClause;
                    if (!rememberedLibrary)
                    {
                        CString trimmedCorrelation = correlation;
                        trimmedCorrelation.Trim();
                        if (IsValidObjectName(trimmedCorrelation, true))
                        {
                            const CString replacement = lib + sep + record.m_strTable + " " + trimmedCorrelation;
                            for (CString* text : {&d.m_strSQL, &d.m_strFromClause})
                            {
                                ReplaceText(*text, " " + segment, " " + replacement);
                                ReplaceText(*text, "," + segment, "," + replacement);
                            }
                        }
                        else
                        {
                            const CString t = segment.Find(' ') >= 0 ? segment.Left(segment.Find(' ')) : segment;
                            for (CString* text : {&d.m_strSQL, &d.m_strFromClause})
                            {
                                ReplaceText(*text, " " + t, " " + lib + sep + t + " ");
                                ReplaceText(*text, "," + t, "," + lib + sep + t + " ");
                            }
                        }
                    }
                }
            }
        }
        else
        {
            // 9. A qualified reference.
            record.m_strTableLibrary = r.Left(s);
            if (!IsValidObjectName(record.m_strTableLibrary, true))
                return FALSE;
            const CString after = r.Mid(s + sep.GetLength());
            const int blank = after.Find(' ');
            const int next = after.Find(", ");
            int end = after.GetLength();
            if (blank >= 0)
                end = blank;
            if (next >= 0 && next < end)
                end = next;
            record.m_strTable = after.Left(end);
            if (blank >= 0 && blank == end)
                correlation = next > blank ? after.Mid(blank + 1, next - blank - 1) : after.Mid(blank + 1);
        }

        // 10. Completion.
        correlation.Trim();
        const CString upperCorrelation = Upper(correlation);
        for (const char* clauseWord : {"ORDER BY", "WHERE", "GROUP BY", "SELECT", "LEFT OUTER JOIN", "RIGHT OUTER JOIN",
                                       "JOIN", "CROSS JOIN", "UNION ALL"})
            if (upperCorrelation.Left(static_cast<int>(strlen(clauseWord))) == clauseWord)
                correlation.Empty();
        if (correlation.Find(' ') >= 0)
            correlation = correlation.Left(correlation.Find(' '));
        record.m_strCorrelation = correlation;
        record.m_strTableLibrary.Trim();
        record.m_strTable.Trim();
        while (record.m_strTable.Right(1) == ")")
            record.m_strTable = record.m_strTable.Left(record.m_strTable.GetLength() - 1);

        // 11. Kind and member.
        CString& table = record.m_strTable;
        CString& library = record.m_strTableLibrary;
        if (table.GetLength() > 10 || table.Left(2) == "NM" || table.Left(3) == "PEX")
        {
            record.m_iNameKind = 2;
            record.m_strTableText.Empty();
        }
        else if (record.m_strTableText.IsEmpty())
            record.m_strTableText = d.m_strMemberName;
        if (d.m_bSkipTableAliases && (library == "QSYS2" || library == "QSYS" || library == "QUSRSYS" ||
                                      library == "SYSKVD" || IsProductLibrary(library)))
            record.m_strTableText.Empty();

        // 12. and 13. The host's answers.
        CString& member = record.m_strTableText;
        if (IsValidObjectName(library, true) && IsValidObjectName(table, true) && IsValidObjectName(member, true))
        {
            if (!d.m_bSkipTableAliases && table.GetLength() > 10)
            {
                const CString shortName = RetrieveShortName_QDBRTVSN(session, library, table);
                if (!shortName.IsEmpty() && table.Find(shortName) < 0)
                {
                    member = shortName;
                    record.m_iNameKind = 2;
                }
            }
            int answer = MemberAnswer(d, session, library, table, member);
            if (answer == 0 && library != "QTEMP")
            {
                member = table;
                answer = MemberAnswer(d, session, library, table, table);
            }
            if (answer == 0 && d.m_iComponentType == 0 &&
                MemberAnswer(d, session, library, table, d.GetCollectionName()))
                member = d.GetCollectionName();
            if (d.GetTableRefs().empty())
            {
                d.m_strFileName = table;
                d.m_strLibraryName = library == "QTEMP" ? d.m_strCollectionLib : library;
            }
        }
        else if (IsValidObjectName(library, true) && IsValidObjectName(table, true))
        {
            if (!d.m_bSkipTableAliases && library != "QTEMP" && table.GetLength() > 10)
            {
                const CString shortName = RetrieveShortName_QDBRTVSN(session, library, table);
                if (!shortName.IsEmpty() && table.Find(shortName) < 0)
                {
                    table = member = shortName;
                    record.m_iNameKind = 2;
                }
            }
            // An alias of QTEMP is not the report's library: a save would parameterise QTEMP.
            if (d.GetTableRefs().empty())
            {
                d.m_strFileName = table;
                d.m_strLibraryName = library == "QTEMP" && !d.m_strCollectionLib.IsEmpty() ? d.m_strCollectionLib : library;
            }
            const CString key = Upper(library + "_" + table);
            if (!d.m_mapTableAliases.count(key))
                d.m_mapTableAliases[key] = FileExists(session, library, table) ? 1 : 0;
        }
        else
        {
            // No record for an invalid name.
            const int comma = r.Find(',');
            if (comma < 0)
                return TRUE;
            r = r.Mid(comma + 1);
            r.Trim();
            continue;
        }
        // 14. and 15.
        d.AddTableRef(record);
        const int comma = r.Find(',');
        if (comma < 0)
            return TRUE;
        r = r.Mid(comma + 1);
        r.Trim();
    }
    return TRUE;
}
