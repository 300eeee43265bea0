#include "FindRules.h"

#include "TextHelpers.h"

#include <algorithm>
#include <iterator>

namespace FindRules
{
Matcher::Matcher(const CString& findText, const Options& options)
    : m_strText(findText.Q()), m_case(options.bMatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive),
      m_options(options)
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
        text += CString::Formatted(" in %ld out of %ld rows", facts.lCachedRows, facts.lRecordCount);
        text += facts.strColumnName.IsEmpty() ? CString(", all columns") : ", column " + facts.strColumnName;
    }
    if (facts.options.bMatchCell)
        text += "  Try unchecking 'Match cell'.";
    else if (facts.options.bStartsWith)
        text += "  Try unchecking 'Starts with'.";
    else if (facts.options.bMatchCase)
        text += "  Try unchecking 'Match case'.";
    if (facts.bHasDataManager && facts.bLoadMore && facts.llMemoryBytes >= 0)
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
