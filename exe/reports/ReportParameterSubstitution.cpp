#include "ReportParameterSubstitution.h"

#include "AppLog.h"
#include "ComponentTypes.h"
#include "DiskGroupTypes.h"
#include "GraphField.h"
#include "GroupTypes.h"
#include "HostNames.h"
#include "NumberText.h"
#include "PathTemplates.h"
#include "PreferenceDefaults.h"
#include "ReportDefinitionLink.h"
#include "ReportText.h"
#include "ReportTokens.h"
#include "TextHelpers.h"
#include "TimeRangeGrouping.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace
{
using reporttext::kDefaultEnd;
using reporttext::kDefaultStart;

using reporttext::Number;

// A plain replacement through the one checked substitution.
void Replace(CVantrelQueryDefinition& d, const CString& token, const CString& value)
{
    if (!SubstituteReportParameter(d.m_strSQL, token, value) && d.m_strRefusedParameter.IsEmpty())
        d.m_strRefusedParameter = token;
}

// The 12-digit DTETIM column as a timestamp text; breaks go between "SUBSTR(c, " and "11, 2)".
CString DateTimeText(const CString& c, const CString& breaks)
{
    return "'20' CONCAT SUBSTR(" + c + ", 1, 2) CONCAT '-' CONCAT SUBSTR(" + c + ", 3, 2) CONCAT '-' CONCAT SUBSTR(" +
           c + ", 5, 2) CONCAT '-' CONCAT SUBSTR(" + c + ", 7, 2) CONCAT '.' CONCAT SUBSTR(" + c +
           ", 9, 2) CONCAT '.' CONCAT SUBSTR(" + c + ", " + breaks + "11, 2) CONCAT '.000000'";
}

// The time range filters of the collection intervals that a ranking drops: over QSY.DTETIM
// and followed by AND, once as one line and once with the line breaks some statements
// carry inside it, and over the unqualified column.
CString QualifiedTimeRangeFilter()
{
    const CString t = DateTimeText("QSY.DTETIM", "");
    return "WHERE " + t + " >= '<<MINDTETIM>>' \r\nAND " + t + " <= '<<MAXDTETIM>>' AND";
}

CString QualifiedTimeRangeFilterWithBreaks()
{
    const CString t = DateTimeText("QSY.DTETIM", "\r\n\r\n");
    return "WHERE " + t + " >= '<<MINDTETIM>>'\r\nAND " + t + " <= '<<MAXDTETIM>>' AND";
}

CString TimeRangeFilter()
{
    const CString t = DateTimeText("DTETIM", "");
    return "WHERE " + t + " >= '<<MINDTETIM>>' \r\nAND " + t + " <= '<<MAXDTETIM>>'";
}

bool IsDiskSQL(const CVantrelQueryDefinition& d)
{
    CString upper = d.m_strSQL;
    upper.MakeUpper();
    return (upper.Find("QAPMDISK") >= 0 && d.m_strReportDesc.Find("temporary") < 0) || upper.Find("QAPMXSTG") >= 0 ||
           upper.Find(" AS DSKGRPTYPE") >= 0 || upper.Find("QAPYQX") >= 0 || upper.Find("QAYPEDASD") >= 0;
}

// The grouping kind and the group type an earlier preparation wrote into the statement.
bool ReadGroupingAnchor(CVantrelQueryDefinition& d)
{
    const int a = d.m_strSQL.Find(" AS JOBGRPTYPE");
    const int b = d.m_strSQL.Find(" AS DSKGRPTYPE");
    const int anchor = a >= 0 ? a : b;
    const bool disk = a < 0 && (b >= 0 || IsDiskSQL(d));
    if (anchor < 0)
        return disk;
    CString t = d.m_strSQL.Mid(std::max(0, anchor - 3), std::min(anchor, 3));
    t.Replace(",", "");
    t.Trim();
    t.MakeUpper();
    const bool validRange = d.m_iCurMenuRange >= 0 && d.m_iCurMenuRange < static_cast<int>(d.m_vecOfMenuRanges.size());
    if (!t.IsEmpty() && t != "E>>" && d.m_iCurMenuRange == -1)
    {
        if (!d.m_bChangingParameters)
            d.m_iParentJobGroupType = d.m_iJobGroupType;
        d.m_iJobGroupType = d.m_iDiskGroupType = Number(t);
    }
    else if (t != "E>>" && validRange)
    {
        const CReportMenuRange& range = d.m_vecOfMenuRanges[static_cast<size_t>(d.m_iCurMenuRange)];
        if (!range.m_strGroupType.IsEmpty())
        {
            ReplaceText(d.m_strSQL, t + " AS JOBGRPTYPE", range.m_strGroupType + " AS JOBGRPTYPE");
            d.m_iJobGroupType = Number(range.m_strGroupType);
            d.m_strGroupName = range.m_strGroupName;
            d.m_strGroupValue = range.m_strGroupValue;
            Replace(d, "<<OBJVALUEVALUE>>", d.m_strGroupValue);
            Replace(d, "<<OBJNAMEVALUE>>", d.m_strGroupName);
        }
        else
        {
            if (!d.m_bChangingParameters)
                d.m_iParentJobGroupType = d.m_iJobGroupType;
            d.m_iJobGroupType = Number(t);
            d.m_iDiskGroupType = d.m_iJobGroupType;
        }
    }
    return disk;
}

// The text between the union markers once per collection, table or selected row.
void ExpandUnionBlocks(CVantrelQueryDefinition& d)
{
    const CString start = "<<UNIONSTART>>";
    const CString end = "<<UNIONEND>>";
    CString& sql = d.m_strSQL;
    const CString& sep = d.m_strNamingSeparator;
    if (sql.Find(start) < 0 || sql.Find(end) < 0)
    {
        if (sql.Find("<<SQLTABLENAME>>") < 0)
            return;
        CString t = d.m_strSQLObjectName;
        if (t.IsEmpty() && d.IsZyvanthComponent())
            t = "QAZKMZYVSUM_" + d.GetMemberName();
        else if (t.IsEmpty() && d.IsVorskerComponent())
            t = "QAZKMVKSUM_" + d.GetMemberName();
        if (t.IsEmpty() && !d.GetTableRefs().empty())
            t = d.GetTableRefs().front().m_strTable;
        if (t.Find(sep) < 0)
            t = d.m_strLibraryName + sep + t;
        Replace(d, "<<SQLTABLENAME>>", t);
        return;
    }
    const bool perCollection = sql.Find("<<MBRNAME>>") >= 0 || sql.Find("<<SQLTABLENAME>>") >= 0;
    const bool perRow = !perCollection && !d.m_vecSelectedRows.empty() && sql.Find("<<UNIONSELECTION") >= 0;
    if (!perCollection && !perRow)
        return;
    const bool tableEntries = sql.Find("<<SQLTABLENAME>>") >= 0 && sql.Find("<<MBRNAME>>") < 0;
    const std::vector<CString>& entries = tableEntries ? d.m_vecOfSQLTables : d.m_vecOfCollections;
    int from = 0;
    for (;;)
    {
        const int s = sql.Find(start, from);
        if (s < 0)
            break;
        const int e = sql.Find(end, s + start.GetLength());
        if (e < 0)
            break;
        // Nested blocks are not expanded.
        if (perCollection && sql.Find(start, s + start.GetLength()) >= 0 && sql.Find(start, s + start.GetLength()) < e)
            break;
        const int bodyAt = s + start.GetLength();
        const CString block = sql.Mid(bodyAt, e - bodyAt);
        CString joined;
        if (perCollection)
        {
            for (size_t i = 0; i < entries.size(); ++i)
            {
                CString lib = d.m_strLibraryName;
                CString name = entries[i];
                const int at = name.Find(sep);
                if (at >= 0)
                {
                    lib = name.Left(at);
                    name = name.Mid(at + sep.GetLength());
                }
                const int open = name.Find('(');
                if (open >= 0)
                    name = name.Left(open);
                CString b = block;
                if (b.Find("<<MBRNAME>>") < 0 && !d.m_strMemberName.IsEmpty())
                {
                    ReplaceText(b, "_" + d.m_strMemberName, "_<<MBRNAME>>");
                    ReplaceText(b, "'" + d.m_strMemberName + "'", "'<<MBRNAME>>'");
                }
                bool ok = SubstituteReportParameter(b, "<<MBRNAME>>", name) &&
                          SubstituteReportParameter(b, "<<LIBNAME>>", lib);
                if (b.Find("<<SQLTABLENAME>>") >= 0)
                {
                    CString t;
                    if (tableEntries)
                        t = entries[i];
                    else
                        t = i < d.m_vecOfSQLTables.size() ? d.m_vecOfSQLTables[i] : d.m_strSQLObjectName;
                    if (t.IsEmpty() && d.IsZyvanthComponent())
                        t = "QAZKMZYVSUM_" + name;
                    else if (t.IsEmpty() && d.IsVorskerComponent())
                        t = "QAZKMVKSUM_" + name;
                    if (t.Find(sep) < 0)
                        t = lib + sep + t;
                    ok = ok && SubstituteReportParameter(b, "<<SQLTABLENAME>>", t);
                }
                if (!ok)
                {
                    if (d.m_strRefusedParameter.IsEmpty())
                        d.m_strRefusedParameter = "<<MBRNAME>>";
                    return;
                }
                joined += (joined.IsEmpty() ? CString() : CString(" UNION ALL ")) + b;
            }
        }
        else
        {
            for (int row : d.m_vecSelectedRows)
            {
                CString b = block;
                const CString suffix = ">>_" + IntToString(row);
                for (const auto& [key, value] : d.m_mapParameterizedSQLValues)
                {
                    if (key.GetLength() < suffix.GetLength() || key.Right(suffix.GetLength()) != suffix)
                        continue;
                    CString name = key.Mid(2);
                    name = name.Left(name.Find(">>"));
                    if (!SubstituteReportParameter(b, "<<UNIONSELECTION_" + name + ">>", value))
                    {
                        if (d.m_strRefusedParameter.IsEmpty())
                            d.m_strRefusedParameter = "<<" + name + ">>";
                        return;
                    }
                }
                joined += (joined.IsEmpty() ? CString() : CString(" UNION ALL ")) + b;
            }
        }
        int next = e + end.GetLength();
        if (!joined.IsEmpty())
        {
            sql = sql.Left(bodyAt) + joined + sql.Mid(e);
            next = bodyAt + joined.GetLength() + end.GetLength();
        }
        from = next;
    }
}

// One copy of the repeated selection per item of the group value.
void ExpandRepeatedSelections(CVantrelQueryDefinition& d)
{
    const int s = d.m_strSQL.Find("<<N_SELECTIONS_START>>");
    const int e = d.m_strSQL.Find("<<N_SELECTIONS_END>>");
    const CString value = d.GetGroupValue();
    if (s < 0 || e < 0 || value.IsEmpty() || e - s - 25 < 0)
        return;
    d.GetWaitBucketTable();
    const CString body = d.m_strSQL.Mid(s + 22, e - s - 25);
    std::vector<CString> items;
    CString rest = value;
    for (int comma = rest.Find(','); comma >= 0; comma = rest.Find(','))
    {
        items.push_back(rest.Left(comma));
        rest = rest.Mid(comma + 1);
        rest.Trim();
    }
    items.push_back(rest);
    std::stable_sort(items.begin(), items.end(),
                     [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    CString joined;
    for (const CString& item : items)
    {
        CString copy = body;
        if (!SubstituteReportParameter(copy, "<<N>>", item))
        {
            if (d.m_strRefusedParameter.IsEmpty())
                d.m_strRefusedParameter = "<<N>>";
            return;
        }
        joined += (joined.IsEmpty() ? CString() : CString(", ")) + copy;
    }
    d.m_strSQL = d.m_strSQL.Left(s + 22) + joined + d.m_strSQL.Mid(s + 22 + body.GetLength());
}

// The graph's field names, list by list in the given order, each once; false when one is no
// ordinary host SQL name.
bool AddGraphFieldNames(CVantrelQueryDefinition& d, std::initializer_list<GraphFieldList> order,
                        std::vector<CString>& names)
{
    std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink();
    bool valid = true;
    for (GraphFieldList list : order)
        if (const std::vector<CGraphField>* fields = link ? link->GetFields(d.m_pGraphDefinition, list) : nullptr)
            for (const CGraphField& field : *fields)
            {
                if (field.m_strName.IsEmpty() || std::find(names.begin(), names.end(), field.m_strName) != names.end())
                    continue;
                valid = valid && IsValidObjectName(field.m_strName, false);
                names.push_back(field.m_strName);
            }
    return valid;
}

CString JoinNames(const std::vector<CString>& names)
{
    CString text;
    for (const CString& name : names)
        text += (text.IsEmpty() ? "" : ", ") + name;
    return text;
}

// The graph's own orderings of the table: its fields in the choice's order, then every other
// column of the report. Empty when a name is no ordinary host SQL name.
CString GraphOrderedFieldList(CVantrelQueryDefinition& d, const CString& choice)
{
    using L = GraphFieldList;
    std::vector<CString> names;
    bool valid = choice == "1"   ? AddGraphFieldNames(d, {L::X, L::Y1, L::Y2, L::Flyover}, names)
                 : choice == "2" ? AddGraphFieldNames(d, {L::X, L::Y2, L::Y1, L::Flyover}, names)
                                 : AddGraphFieldNames(d, {L::X, L::Flyover, L::Y1, L::Y2}, names);
    for (const CFieldDefCriteria& field : d.GetFieldDefs())
        if (!field.m_strFieldName.IsEmpty() &&
            std::find(names.begin(), names.end(), field.m_strFieldName) == names.end())
        {
            valid = valid && IsValidObjectName(field.m_strFieldName, false);
            names.push_back(field.m_strFieldName);
        }
    if (valid)
        return JoinNames(names);
    if (d.m_strRefusedParameter.IsEmpty())
        d.m_strRefusedParameter = "<<ALTFIELDLIST>>";
    return CString();
}

// The field list of the chosen alternate SQL, or of the graph's ordering when a graph is attached.
CString AlternateFieldList(CVantrelQueryDefinition& d)
{
    const CReportCatalogEntry& entry = d.m_ReportRecord;
    CString c = entry.m_strAltFieldChoice;
    if ((c == "1" || c == "2" || c == "4") && d.m_pGraphDefinition && GetGraphDefinitionLink())
        return GraphOrderedFieldList(d, c);
    if (c == "3")
        return "GUI_FILTER.* ";
    if (c.IsEmpty())
    {
        c = entry.m_strAltFields;
        const int comma = c.Find(',');
        if (comma >= 0)
            c = c.Left(comma);
    }
    CString f;
    for (const CAltSQLRecord& alternate : entry.m_vecAltSQL)
        if (alternate.m_strAltSQLID == c)
        {
            f = alternate.m_strFields;
            break;
        }
    if (f.Right(2) == ", ")
        f = f.Left(f.GetLength() - 2);
    return f;
}

// The "<<" + name + suffix tokens that no substitution filled, each made "1=1".
void FillUnfilledSelections(CVantrelQueryDefinition& d, const CString& suffix, int span)
{
    for (int guard = 0; guard < 1000; ++guard)
    {
        const int at = d.m_strSQL.Find(suffix);
        if (at < 0)
            return;
        const int from = std::max(0, at - 15);
        CString token = d.m_strSQL.Mid(from, span - (from - (at - 15)));
        const int open = token.Find("<<");
        if (open < 0)
            return;
        token = token.Mid(open);
        const int close = token.Find(">>");
        if (close < 0)
            return;
        token = token.Left(close + 2);
        const CString before = d.m_strSQL;
        d.SetParameter(token, "1=1", 0);
        if (d.m_strSQL == before)
            return;
    }
}
} // namespace

void CReportParameterSubstitution::RemoveRankingTimeFilter(CVantrelQueryDefinition& d)
{
    std::vector<std::pair<CString, CString>> rows;
    if (d.IsVorskerComponent())
        rows = {{"WHERE ISTARTTOD >= '<<MINDTETIM>>' AND ISTARTTOD <= '<<MAXDTETIM>>' AND", "WHERE "},
                {"WHERE ISTARTTOD >= '<<MINDTETIM>>' AND ISTARTTOD <= '<<MAXDTETIM>>'", " "}};
    else if (d.IsZyvanthComponent())
        rows = {{"WHERE INTENDSTR >= '<<MINDTETIM>>' AND INTENDSTR <= '<<MAXDTETIM>>'", "WHERE 1=1 "},
                {QualifiedTimeRangeFilterWithBreaks(), "WHERE "},
                {QualifiedTimeRangeFilter(), "WHERE "},
                {TimeRangeFilter(), " "}};
    else if (d.IsQuexilComponent())
        rows = {{"WHERE IIENDTOD >= '<<MINDTETIM>>' AND IIENDTOD <= '<<MAXDTETIM>>'", "WHERE 1=1 "},
                {"WHERE RISTARTTOD >= '<<MINDTETIM>>' AND RISTARTTOD <= '<<MAXDTETIM>>'", "WHERE 1=1 "}};
    else if (d.IsGavrexComponent())
        rows = {{"WHERE INTENDSTR >= '<<MINDTETIM>>' AND INTENDSTR <= '<<MAXDTETIM>>'", "WHERE 1=1 "},
                {"WHERE QTITSP >= '<<MINDTETIM>>' AND QTITSP <= '<<MAXDTETIM>>'", "WHERE 1=1 "},
                {"WHERE A.QTITSP >= '<<MINDTETIM>>' AND A.QTITSP <= '<<MAXDTETIM>>'", "WHERE 1=1 "}};
    for (const auto& [text, replacement] : rows)
    {
        if (d.m_strSQL.Find(text) < 0)
            continue;
        ReplaceText(d.m_strOriginalSQL, text, replacement);
        ReplaceText(d.m_strParameterizedSQL, text, replacement);
        ReplaceText(d.m_strSQL, text, replacement);
        return;
    }
}

void CReportParameterSubstitution::SetTitles(CVantrelQueryDefinition& d)
{
    using PreferenceDefaults::kGraphTitleFormats;
    const CString f =
        CVantrelPreferences::GetString("JobTitleFormat2", GetTitleFormat(PreferenceDefaults::kJobTitleFormat));
    d.m_strParameterizedTitle = f;
    const CReportCatalogEntry& entry = d.m_ReportRecord;
    if (entry.m_strReportRankings == "1")
        d.m_strParameterizedTitle2 =
            CVantrelPreferences::GetString("GraphRankingsTitleFormat2", GetTitleFormat(kGraphTitleFormats[1]));
    else if (entry.m_strReportCategory == "SUM")
        d.m_strParameterizedTitle2 =
            CVantrelPreferences::GetString("GraphTitleFormat2", GetTitleFormat(kGraphTitleFormats[0]));
    else
        d.m_strParameterizedTitle2 =
            CVantrelPreferences::GetString("GraphSelectionTitleFormat2", GetTitleFormat(kGraphTitleFormats[2]));
    d.m_strDescription = f;
    d.m_strReportDesc = d.FormatTitle(d.m_strReportDesc, nullptr);
    d.m_strDescription = d.FormatTitle(d.m_strDescription, nullptr);
}

namespace
{
// The columns a graph draws (X, Y1, Y2 and flyover fields, each once) as the select list of
// a statement that names them through <<GRAPHFIELDS>>; without a graph every column ("*").
// A name that is no ordinary host SQL name leaves the token, and the run is refused.
void SetGraphFieldList(CVantrelQueryDefinition& d)
{
    std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink();
    if (!d.m_pGraphDefinition || !link)
    {
        d.SetParameter("<<GRAPHFIELDS>>", "*", 1);
        return;
    }
    std::vector<CString> names;
    const bool valid = AddGraphFieldNames(
        d, {GraphFieldList::X, GraphFieldList::Y1, GraphFieldList::Y2, GraphFieldList::Flyover}, names);
    const CString text = JoinNames(names);
    if (valid && !text.IsEmpty())
        d.SetParameter("<<GRAPHFIELDS>>", text, 1);
    else if (d.m_strRefusedParameter.IsEmpty())
        d.m_strRefusedParameter = "<<GRAPHFIELDS>>";
}
} // namespace

BOOL CReportParameterSubstitution::PrepareDefinition(CVantrelQueryDefinition& d)
{
    d.m_strRefusedParameter.Empty();
    if (d.m_strParameterizedSQL.IsEmpty())
        d.m_strParameterizedSQL = d.m_strSQL;
    const CString code = GetComponentCode(d.m_iComponentType);
    if (d.m_strSQL.Find("<<") >= 0)
    {
        // 3. Grouping objects and the generic-job numbers.
        CGroupTypes jobGroups(code);
        CString genLength = d.GetParameterValue("<<GENJOBLEN>>");
        CString genStart = d.GetParameterValue("<<GENJOBSTART>>");
        if (d.GetParameterValue("<<GENJOBPARMSCHANGED>>") != "1")
        {
            genLength = CVantrelPreferences::GetString("GenericJobPrecision", "6");
            genStart = CVantrelPreferences::GetString("GenJobStart", "1");
        }
        if (!genLength.IsEmpty())
        {
            jobGroups.m_iGenericJobLength = Number(genLength);
            jobGroups.m_iGenericJobStart = Number(genStart);
        }

        // 4. and 5. The grouping kind and the current selection.
        const bool disk = ReadGroupingAnchor(d);
        int n = d.m_iJobGroupType;
        const int p = d.m_iParentJobGroupType;
        CString v = d.GetGroupValue();
        if (d.m_iCurMenuRange >= 0 && d.m_iCurMenuRange < static_cast<int>(d.m_vecOfMenuRanges.size()) &&
            !d.m_vecOfMenuRanges[static_cast<size_t>(d.m_iCurMenuRange)].m_strGroupType.IsEmpty())
        {
            const CReportMenuRange& range = d.m_vecOfMenuRanges[static_cast<size_t>(d.m_iCurMenuRange)];
            n = Number(range.m_strGroupType);
            v = range.m_strGroupValue;
        }
        if ((d.m_iLastGroupKind == 0 && disk) || (d.m_iLastGroupKind == 1 && !disk))
        {
            d.m_strGroupName.Empty();
            d.m_strGroupValue.Empty();
            v.Empty();
        }
        const CString bare = RemoveApostrophes(d.GetGroupValue());
        if (!bare.IsEmpty())
        {
            d.SetParameter("<<OBJVALUEVALUE>>", bare, 1);
            d.SetParameter("<<OBJNAMEVALUE>>", d.GetGroupName(), 1);
        }

        // 6. Grouping expressions.
        if (!disk)
        {
            // A type the component has no expression for is replaced only where the
            // statement needs the expression; an invalid one always is.
            const bool grouped = d.m_strSQL.Find("<<OBJVALUE>>") >= 0 || d.m_strSQL.Find("<<OBJNAME>>") >= 0 ||
                                 d.m_strSQL.Find("<<OBJGRPBYFIELD>>") >= 0;
            const int resolved = !jobGroups.IsValidGroupType(n) ? jobGroups.GetDefaultGroupType()
                                 : grouped                      ? jobGroups.ResolveGroupType(n)
                                                                : n;
            if (resolved != n)
            {
                VANTREL_LOG(CString::Formatted("Grouping type %d has no expression for component ", n) + code +
                                CString::Formatted("; the report groups by type %d", resolved),
                            LOG_WARN, "CVantrelQueryDefinition::PrepareDefinition");
                d.m_iJobGroupType = n = resolved;
            }
            d.m_iLastGroupKind = 0;
            d.SetParameter("<<OBJNAME>>", jobGroups.GetNameExpression(n), 1);
            d.SetParameter("<<OBJVALUE>>", jobGroups.GetValueExpression(n, CString()), 1);
            d.SetParameter("<<JOINTYPE>>", GetJoinType(n), 1);
            d.SetParameter("<<OBJGRPBYFIELD>>", jobGroups.GetGroupByField(n), 1);
            d.SetParameter("<<OBJHAVINGFIELD>>", jobGroups.GetHavingClause(n), 1);
            d.SetParameter("<<OBJSELECTION>>", jobGroups.GetSelectionClause(n, v, d.m_strSQL), 1);
            d.SetParameter("<<POBJSELECTION>>", jobGroups.GetSelectionClause(p, v, d.m_strSQL), 1);
            d.SetParameter("<<WTGSELECTION>>", jobGroups.GetWaitSelectionClause(n, v), 1);
        }
        else
        {
            d.m_iLastGroupKind = 1;
            const unsigned dn = static_cast<unsigned>(std::max(0, n));
            d.SetParameter("<<OBJNAME>>", GetDiskNameExpression(code, dn), 1);
            d.SetParameter("<<OBJVALUE>>", GetDiskValueExpression(code, dn), 1);
            d.SetParameter("<<JOINTYPE>>", GetJoinType(n), 1);
            d.SetParameter("<<OBJGRPBYFIELD>>", GetDiskGroupByField(), 1);
            d.SetParameter("<<OBJHAVINGFIELD>>", GetDiskHavingClause(), 1);
            d.SetParameter("<<OBJSELECTION>>", GetDiskSelectionClause(code, dn, v), 1);
            d.SetParameter("<<POBJSELECTION>>", GetDiskSelectionClause(code, static_cast<unsigned>(std::max(0, p)), v),
                           1);
            d.SetParameter("<<DSKSELECTION>>", GetDiskSelectionClause(code, dn, v), 1);
        }

        // 7. and 8.
        if (d.GetParameterValue("<<JBTYPE>>").IsEmpty())
            d.SetParameter("<<JBTYPE>>", "", 1);
        d.SetParameter("<<RUN#>>", d.m_ReportRecord.m_strRunNumber, 1);
        d.SetParameter("<<SYSNAME>>", d.m_strCollectionSystem, 1);

        // 9. needs the graph definition's fields; none is attached without the graph link.

        // 10. and 11.
        d.SetParameter("<<SELECTION>>", "'" + RemoveApostrophes(d.GetGroupValue()) + "'", 1);
        const int mode = d.m_iMenuID == -1 ? d.m_iJobSumFilterMode : 0;
        if (mode == 2)
            d.SetParameter("<<GENJOBFILTERING>>", "", 0);
        else
        {
            d.SetParameter("<<GENJOBFILTERING>>", "--", 0);
            d.SetParameter("<<GENJOBNAME>>", " ", 0);
        }
        d.SetParameter("<<SELJOBFILTERING>>",
                       mode == 1 && d.m_strSQL.Find("<<SELJOBFILTERING>>") >= 0 ? CString(" ") : CString("--"), 1);

        // 12. Time-range grouping.
        int g = d.m_iTimeRangeID;
        if (d.m_bOpenAsGraph)
        {
            const CString& category = d.m_ReportRecord.m_strReportCategory;
            if (CVantrelPreferences::GetInt("TimeGroupingOverride", 1) == 1 && (category == "DTG" || category == "ODG"))
                g = d.m_iTimeRangeID = 0;
            else if (category == "CPS" && CVantrelPreferences::GetInt("VKTimeRangeGroupBy", 0) < 13)
                g = d.m_iTimeRangeID = 13;
        }
        const int interval = static_cast<int>(TextToDouble(d.m_strDuration));
        const int least = CTimeRangeGrouping::GetMinTimeRangeGroup(interval);
        if (g < least && (g != 0 || interval == 86400))
            g = d.m_iTimeRangeID = least;
        if (g > CTimeRangeGrouping::GetMaxTimeRangeGroup())
            g = d.m_iTimeRangeID = CTimeRangeGrouping::GetMaxTimeRangeGroup();
        const CTimeRangeGrouping grouping(d.m_iDataSourceKind);
        d.SetParameter("<<TIMERANGEGRPBY>>", grouping.BuildTimeRangeGroupBy(g, "INTENDSTR"), 1);
        d.SetParameter("<<TIMERANGEX>>", grouping.BuildTimeRangeLabel(g), 1);

        // 13. Table array.
        if (d.m_strSQL.Find("<<SQLTABLEARRAY>") >= 0 && !d.m_vecOfSQLTables.empty())
        {
            CString joined;
            for (CString table : d.m_vecOfSQLTables)
            {
                const int open = table.Find('(');
                if (open >= 0)
                    table = table.Left(open);
                joined += (joined.IsEmpty() ? CString() : CString(" UNION ALL ")) + "SELECT * FROM " + table;
            }
            Replace(d, "<<SQLTABLEARRAY>>", joined);
        }

        // 14. to 17.
        ExpandUnionBlocks(d);
        CString member = !d.m_strCollectionName.IsEmpty() ? d.m_strCollectionName : d.m_strMemberName;
        const int at = member.Find(d.m_strNamingSeparator);
        if (at >= 0)
            member = member.Mid(at + d.m_strNamingSeparator.GetLength());
        d.SetParameter("<<MBRNAME>>", member, 0);
        ExpandRepeatedSelections(d);
        d.SetParameter("<<UNIONSTART>>", "", 0);
        d.SetParameter("<<UNIONEND>>", "", 0);

        // 18. Library, table and grouping defaults.
        CString library;
        if (!d.m_strCollectionName.IsEmpty())
            library = d.GetCollectionLibrary(d.m_strCollectionName);
        else if (!d.m_strMemberName.IsEmpty())
            library = d.GetCollectionLibrary(d.m_strMemberName);
        else
            library = d.m_strLibraryName;
        if (!library.IsEmpty())
            d.SetParameter("<<LIBNAME>>", library, 0);
        d.SetParameter("<<SQLTABLENAME>>", d.m_strFileName, 0);
        d.SetParameter("<<DSKGRPTYPE>>", "-1", 0);
        d.SetParameter("<<JOBGRPTYPE>>", "0", 0);

        // 19. Time range.
        const CString lo = d.m_strCollectionStart.GetLength() == 26 ? d.m_strCollectionStart : kDefaultStart;
        const CString hi = d.m_strCollectionEnd.GetLength() == 26 ? d.m_strCollectionEnd : kDefaultEnd;
        if (d.m_ReportRecord.m_strReportRankings == "1" && d.GetParameterValue("<<MINDTETIM>>").IsEmpty() &&
            d.m_strSQL.Find("<<MINDTETIM>>") >= 0)
            RemoveRankingTimeFilter(d);
        d.SetParameter("<<MINDTETIM>>", lo, 0);
        d.SetParameter("<<MAXDTETIM>>", hi, 0);
        d.SetParameter("<<USERMINDTETIM>>", lo, 0);
        d.SetParameter("<<USERMAXDTETIM>>", hi, 0);

        // 20. Generic-job parameters and job selections.
        if (d.GetParameterValue("<<GENJOBPARMSCHANGED>>") != "1")
        {
            d.SetParameter("<<GENJOBLEN>>", CVantrelPreferences::GetString("GenericJobPrecision", "6"), 1);
            d.SetParameter("<<GENJOBSTART>>", CVantrelPreferences::GetString("GenJobStart", "1"), 1);
        }
        if (!d.GetParameterValue("<<GENJOBLEN>>").IsEmpty())
        {
            jobGroups.m_iGenericJobLength = Number(d.GetParameterValue("<<GENJOBLEN>>"));
            jobGroups.m_iGenericJobStart = Number(d.GetParameterValue("<<GENJOBSTART>>"));
        }
        d.SetParameter("<<OBJSELECTION>>", jobGroups.GetSelectionClause(d.m_iJobGroupType, v, d.m_strSQL), 1);
        d.SetParameter("<<POBJSELECTION>>", jobGroups.GetSelectionClause(d.m_iParentJobGroupType, v, d.m_strSQL), 1);
        d.SetParameter("<<SQLTABLEFILTERS>>", "1=1", 0);

        // 21. Unfilled selections, the alternate field list, then the remembered values.
        FillUnfilledSelections(d, "_SELECTION>>", 27);
        FillUnfilledSelections(d, "_SELECTIONN>>", 28);
        FillUnfilledSelections(d, "_SELECTIONH>>", 28);
        if (d.m_strSQL.Find("<<ALTFIELDLIST>>") >= 0)
            d.SetParameter("<<ALTFIELDLIST>>", AlternateFieldList(d), 1);
        if (d.m_strSQL.Find("<<GRAPHFIELDS>>") >= 0)
            SetGraphFieldList(d);
        const std::map<CString, CString> remembered = d.m_mapParameterizedSQLValues;
        for (const auto& [token, value] : remembered)
            if (token != "<<OBJNAME>>" && token != "<<OBJVALUE>>")
                Replace(d, token, value);
    }
    // 22.
    SetTitles(d);
    if (!d.m_strRefusedParameter.IsEmpty())
    {
        d.HandleError("Report parameter " + d.m_strRefusedParameter + " has an invalid value");
        return FALSE;
    }
    return TRUE;
}
