#include "FindRules.h"

#include "TextHelpers.h"

#include <algorithm>
#include <iterator>

namespace FindRules
{
Matcher::Matcher(const CString& findText, const Options& options)
    : m_strText(findText.Q()), m_case(options.bMatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive), m_options(options)
{
}

bool Matcher::operator()(QStringView value) const
{
    if (m_options.bMatchCell)
        return value.compare(m_strText, m_case) == 0;
    if (m_options.bStartsWith)
        return value.startsWith(m_strText, m_case);
    return value.contains(m_strText, m_case);
}

bool Matches(const CString& value, const CString& findText, const Options& options)
{
    return Matcher(findText, options)(value.Q());
}

int StepHit(int current, int count, bool forward)
{
    if (count <= 0)
        return -1;
    if (current < 0 || current >= count)
        return forward ? 0 : count - 1;
    return forward ? (current + 1) % count : (current + count - 1) % count;
}

CString HitStatus(int current, int count)
{
    if (count <= 0)
        return "No hits";
    return CString::Formatted("%d/%d", current + 1, count);
}

CString SelectedColumnCaption(int column, const CString& heading, CString& sqlName)
{
    CString caption = CString::Formatted("Column %d only", column + 1);
    sqlName.Empty();
    if (heading.IsEmpty())
        return caption;
    CString shown = heading;
    shown.Replace("\r\n", " ");
    shown.Replace("\n", " ");
    shown.Replace("\r", " ");
    const int open = shown.ReverseFind('(');
    const int close = shown.ReverseFind(')');
    if (open >= 0 && close > open)
        sqlName = shown.Mid(open + 1, close - open - 1);
    return caption + " (" + shown + ")";
}

CString KindName(int kind)
{
    static const char* const names[] = {"List",
                                        "List",
                                        "SQL editor",
                                        "List",
                                        "Tree",
                                        "Graph",
                                        "List",
                                        "Legend",
                                        "SQL editor",
                                        "Property page",
                                        "Property page's list",
                                        "Property page's edit box",
                                        "Property page's rich edit box",
                                        "Wizard page",
                                        "Wizard page's list",
                                        "Wizard page's edit box",
                                        "Wizard page's rich edit box",
                                        "Dialog",
                                        "Dialog's list",
                                        "Dialog's edit box",
                                        "Dialog's rich edit box",
                                        "Tree table",
                                        "Window"};
    if (kind < 0 || kind >= static_cast<int>(std::size(names)))
        return "List";
    return names[kind];
}

OptionShow ShownOptions(const OptionFacts& facts)
{
    OptionShow shown;
    const int kind = facts.iKind;
    shown.bHeader = KindName(kind) == "List" || kind == 10 || kind == 14 || kind == 18;
    shown.bSelectedColumnOnly = shown.bHeader && !facts.bHeaderChecked && facts.bHasDataManager;
    shown.bLoadMore = facts.bHasDataManager && KindName(kind) == "List";
    shown.bRowCount = shown.bLoadMore && facts.bLoadChecked;
    shown.bDuplicate = facts.bHasDataManager && facts.bHasDataView;
    shown.bAllData = shown.bDuplicate;
    if (shown.bAllData && facts.bAllDataChecked)
        shown.bLoadMore = shown.bRowCount = false;
    if (kind == 2)
    {
        shown.pszMatchCellCaption = "Match word";
        shown.bMatchCell = true;
        return shown;
    }
    const int editKinds[] = {11, 12, 15, 16, 19, 20};
    if (std::find(std::begin(editKinds), std::end(editKinds), kind) != std::end(editKinds))
        return shown;
    shown.bMatchCell = true;
    shown.bStartsWith = !facts.bMatchCellChecked;
    return shown;
}

CString NoHitsMessage(const NoHitsFacts& facts)
{
    CString text = "No hits";
    if (facts.bHasDataManager)
    {
        text += facts.bAllData ? CString::Formatted(" in %ld rows", facts.lRecordCount)
                               : CString::Formatted(" in %ld out of %ld rows", facts.lCachedRows, facts.lRecordCount);
        text += facts.strColumnName.IsEmpty() ? CString(", all columns") : ", column " + facts.strColumnName;
        if (facts.bAllDataOffered && !facts.bLoadMore && !facts.bAllData)
            text += "  Try the 'All data' option.";
    }
    if (facts.options.bMatchCell)
        text += "  Try unchecking 'Match cell'.";
    else if (facts.options.bStartsWith)
        text += "  Try unchecking 'Starts with'.";
    else if (facts.options.bMatchCase)
        text += "  Try unchecking 'Match case'.";
    if (facts.bHasDataManager && facts.bLoadMore && !facts.bAllData && facts.llMemoryBytes >= 0)
        text += CString::Formatted(" Vantrel.exe memory consumed %.2f MBs",
                                   static_cast<double>(facts.llMemoryBytes >> 20));
    return text;
}

CString FetchingMessage(long from, long to, long total)
{
    return CString::Formatted("Fetching %ld to %ld of %ld.  GUI may hang.  Please wait...", from, to, total);
}

CString HistoryText(const std::vector<CString>& entries)
{
    CString text;
    for (CString entry : entries)
    {
        entry.Remove(',');
        text += entry + ",";
    }
    return text;
}

std::vector<CString> LoadedHistory(const CString& stored, size_t most)
{
    std::vector<CString> entries;
    for (const CString& entry : SplitDelimitedString(stored, ','))
        if (!entry.IsEmpty() && entries.size() < most)
            entries.push_back(entry);
    return entries;
}

bool BeginsWithWithClause(const CString& sql)
{
    CString upper = sql;
    upper.Trim();
    upper.MakeUpper();
    const int with = upper.Find("WITH");
    const int select = upper.Find("SELECT");
    return with >= 0 && select >= 0 && with < select;
}

namespace
{
// A plain name as it is; any other in double quotes.
CString SqlName(const CString& name)
{
    const QString& text = name.Q();
    const bool plain = !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                                      [](QChar c)
                                                      {
                                                          return c.isLetterOrNumber() || c == QLatin1Char('_') ||
                                                                 c == QLatin1Char('$') || c == QLatin1Char('#') ||
                                                                 c == QLatin1Char('@');
                                                      });
    if (plain)
        return name;
    CString quoted = name;
    quoted.Replace("\"", "\"\"");
    return "\"" + quoted + "\"";
}

CString HitCondition(const CString& name, const CString& findText, const Options& options)
{
    CString literal = findText;
    if (!options.bMatchCase)
        literal.MakeLower();
    literal.Replace("'", "''");
    const CString column = SqlName(name);
    // Match cell wins over Starts with, as in the matching rule.
    if (options.bStartsWith && !options.bMatchCell)
        return options.bMatchCase ? " POSITION(CHAR(" + column + "), CHAR('" + literal + "')) = 1 "
                                  : " POSITION(LOWER(CHAR(" + column + ")), LOWER(CHAR('" + literal + "'))) = 1 ";
    const CString value = options.bMatchCase ? " CHAR(" + column + ") " : " LOWER(CHAR(" + column + ")) ";
    if (options.bMatchCell)
        return value + " = '" + literal + "' ";
    // "%" and "_" of the text are its own characters, not LIKE's wildcards.
    if (literal.FindOneOf("%_\\") < 0)
        return value + " LIKE '%" + literal + "%' ";
    literal.Replace("\\", "\\\\");
    literal.Replace("%", "\\%");
    literal.Replace("_", "\\_");
    return value + " LIKE '%" + literal + "%' ESCAPE '\\' ";
}
} // namespace

CString HitSearchStatement(const CString& reportSQL, const std::vector<HitSearchColumn>& columns, const CString& column,
                           const CString& findText, const Options& options)
{
    CString fields;
    CString where;
    if (!column.IsEmpty())
        where = HitCondition(column, findText, options);
    else
    {
        std::vector<CString> characters;
        std::vector<CString> conditions;
        for (const HitSearchColumn& one : columns)
        {
            if (!one.bTakesPart)
            {
                characters.push_back("'0'");
                continue;
            }
            const CString condition = HitCondition(one.strName, findText, options);
            characters.push_back("CASE WHEN " + condition + " THEN '1' ELSE '0' END");
            conditions.push_back(condition);
        }
        if (conditions.empty())
            return CString();
        fields = ", ";
        for (size_t i = 0; i < characters.size(); ++i)
            fields += (i ? " CONCAT " : "") + characters[i];
        fields += " AS FIELDLIST";
        for (size_t i = 0; i < conditions.size(); ++i)
            where += (i ? "OR " : "") + conditions[i];
    }
    return "SELECT RELRECNBR " + fields + " FROM (" + reportSQL + ") X WHERE " + where + "ORDER BY RELRECNBR";
}

int FirstMatchingColumn(const CString& fieldList)
{
    return fieldList.Find('1');
}

std::vector<int> TextHits(const CString& text, const CString& findText, bool matchCase, bool wholeWord)
{
    std::vector<int> hits;
    QString searched = text.Q();
    QString wanted = findText.Q();
    if (wanted.isEmpty())
        return hits;
    if (!matchCase)
    {
        searched = searched.toLower();
        wanted = wanted.toLower();
    }
    qsizetype begin = 0;
    qsizetype end = searched.size();
    while (begin < end && searched.at(begin).isSpace())
        ++begin;
    while (end > begin && searched.at(end - 1).isSpace())
        --end;
    const auto wordChar = [&searched, begin, end](qsizetype at)
    { return at >= begin && at < end && (searched.at(at).isLetterOrNumber() || searched.at(at) == QLatin1Char('_')); };
    for (qsizetype at = searched.indexOf(wanted, begin); at >= 0 && at + wanted.size() <= end;
         at = searched.indexOf(wanted, at + 1))
        if (!wholeWord || (!wordChar(at - 1) && !wordChar(at + wanted.size())))
            hits.push_back(static_cast<int>(at));
    return hits;
}
} // namespace FindRules
