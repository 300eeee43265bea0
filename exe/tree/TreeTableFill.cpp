#include "TreeTableFill.h"

#include "FilterCriteria.h"
#include "NumberReleaseText.h"
#include "NumberText.h"
#include "TextHelpers.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr const char* kUnknownCell = "UNKNOWN.UNKNOWN";
constexpr const char* kGroupCountColumn = "TREETABLEGRPCNT";
constexpr const char* kFullNameBase = "FULLNAME_";
constexpr const char* kCumulativeMark = "CUMM";
constexpr const char* kFillStep = "RebuildTree: Filling the tree [%d/%ld] Step 3/6";

bool Keeps(const TreeColumnFilter& filter, int listColumn, const TreeTableState& state, const CString& text)
{
    const CFilterCriteria* criteria = filter ? filter(listColumn) : nullptr;
    if (!criteria)
        return true;
    return criteria->Matches(listColumn == state.cumulativeListColumn ? TreeCumulativeValue(text) : text) != FALSE;
}

int FindColumnByName(const ITreeTableSource& source, const char* name)
{
    for (int column = 0; column < source.ColumnCount(); ++column)
        if (source.ColumnName(column).CompareNoCase(name) == 0)
            return column;
    return -1;
}

// "KEY2" names level 2's FULLNAME column, "KEY" level 0's.
int KeyLevel(const CString& name)
{
    int level = 0;
    for (int i = 3; i < name.GetLength() && name[i].isDigit(); ++i)
        level = level * 10 + name[i].digitValue();
    return level;
}

CString WithThousands(const CString& text)
{
    if (!IsNumericText(text) || text.IsEmpty() || std::llabs(TextToInt64(text)) <= 999)
        return text;
    return FormatNumberText(text, FALSE);
}

void InsertNameLevelColumns(const ITreeTableSource& source, ITreeTableSink& sink, TreeTableState& state)
{
    state.cumulativeListColumn = -1;
    state.cumulativeDataColumn = -1;
    for (int column = 0; column < source.ColumnCount(); ++column)
    {
        const CString name = source.ColumnName(column);
        const CString heading = source.ColumnCaption(column) + " \n(" + name + ")";
        const bool right = source.IsNumericColumn(column);
        if (name.Find('_') < 0)
        {
            sink.InsertColumn(heading, right, kTreeTableColumnWidth);
            if (state.firstOrdinaryColumn == -1)
                state.firstOrdinaryColumn = sink.GetColumnCount() - 1;
        }
        else if (name.Right(2) == "_0")
            sink.InsertColumn(heading, right, kTreeTableColumnWidth);
        const bool cumulative = state.chosenCumulativeColumn == TreeTableState::kCumulativeByName
                                    ? name.Find(kCumulativeMark) >= 0
                                    : column == state.chosenCumulativeColumn;
        if (cumulative)
        {
            state.cumulativeDataColumn = column;
            state.cumulativeListColumn = sink.GetColumnCount() - 1;
            // A cumulative column before every other ordinary one shows on every row.
            if (sink.GetColumnCount() == state.firstOrdinaryColumn + 1)
                ++state.firstOrdinaryColumn;
        }
    }
    sink.InsertColumn(kTreeTableRecordColumn, false, kTreeTableColumnWidth);
}

// One row's level names, its extra sets' per-level texts and its ordinary values.
struct NameLevelRow
{
    std::vector<CString> levels;
    std::vector<std::vector<CString>> extras;
    std::vector<CString> ordinary;
    bool dropped = false;
};

void SetAt(std::vector<CString>& texts, int index, const CString& text)
{
    if (index < 0)
        return;
    if (index >= static_cast<int>(texts.size()))
        texts.resize(static_cast<size_t>(index) + 1);
    texts[static_cast<size_t>(index)] = text;
}

NameLevelRow ReadNameLevelRow(const ITreeTableSource& source, long row, const TreeTableState& state,
                              const TreeColumnFilter& filter)
{
    NameLevelRow result;
    int listColumn = -1;
    int level = -1;
    bool inBase = false;
    CString mainBase;
    CString base;
    for (int column = 0; column < source.ColumnCount(); ++column)
    {
        const CString name = source.ColumnName(column);
        CString text = source.Cell(row, column);
        if (text == kUnknownCell)
            continue;
        const int underscore = name.Find('_');
        if (underscore < 0)
        {
            inBase = false;
            ++listColumn;
        }
        else
        {
            level = TextToLong(name.Mid(underscore + 1));
            if (name.Right(2) == "_0")
            {
                base = name.Left(name.GetLength() - 2);
                if (mainBase.IsEmpty())
                    mainBase = base;
                else
                    result.extras.emplace_back();
                inBase = true;
                ++listColumn;
            }
        }
        if (name.Left(3) == "KEY" && (text.IsEmpty() || text == "0"))
        {
            const int full = FindColumnByName(
                source, (CString(kFullNameBase) + CString::Formatted("%d", KeyLevel(name))).GetString());
            text = full >= 0 ? source.Cell(row, full) : CString();
        }
        if (!Keeps(filter, listColumn, state, text))
        {
            result.dropped = true;
            return result;
        }
        if (!inBase)
            result.ordinary.push_back(text);
        else if (name.Left(mainBase.GetLength() + 1) == mainBase + "_")
            SetAt(result.levels, level, text);
        else if (!result.extras.empty() && name.Left(base.GetLength() + 1) == base + "_")
            SetAt(result.extras.back(), level, text);
    }
    return result;
}
} // namespace

void TreeNode::SetText(int column, const CString& text)
{
    if (column < 0)
        return;
    if (column >= static_cast<int>(texts.size()))
        texts.resize(static_cast<size_t>(column) + 1);
    texts[static_cast<size_t>(column)] = text;
}

CString TreeCumulativeValue(const CString& cell)
{
    const int percent = cell.Find("% - ");
    CString value = percent >= 0 ? cell.Mid(percent + 4) : cell;
    value.Remove(',');
    return value.Trim();
}

CString TreePercentText(const CString& value, long long total)
{
    if (total <= 0)
        return value;
    CString plain = value;
    plain.Remove(',');
    const double share = static_cast<double>(TextToInt64(plain)) / static_cast<double>(total) * 100.0;
    return FormatDouble(share, 2) + "% - " + FormatNumberText(plain.Trim(), FALSE);
}

bool FillNameLevelTree(const ITreeTableSource& source, ITreeTableSink& sink, TreeTableState& state,
                       const TreeColumnFilter& filter)
{
    state.nameLevel = true;
    InsertNameLevelColumns(source, sink, state);
    const int recordColumn = sink.GetColumnCount() - 1;
    const int groupColumn = FindColumnByName(source, kGroupCountColumn);
    const long rows = source.RowCount();
    std::vector<CString> previous;
    bool first = true;
    for (long row = 0; row < rows; ++row)
    {
        sink.ThrottledStatus(CString::Formatted(kFillStep, static_cast<int>(row) - 1, rows));
        if (sink.IsStopped())
            return false;
        if (state.cumulativeDataColumn >= 0)
            state.cumulativeTotal += TextToInt64(TreeCumulativeValue(source.Cell(row, state.cumulativeDataColumn)));
        NameLevelRow values = ReadNameLevelRow(source, row, state, filter);
        if (values.dropped)
            continue;
        if (groupColumn >= 0 && TextToInt(source.Cell(row, groupColumn)) == 1 && values.levels.size() > 2)
            values.levels.resize(2);
        const int levels = static_cast<int>(values.levels.size());
        state.maxLevelCount = std::max(state.maxLevelCount, levels);
        // The first row has no path to share: every level is new.
        bool differs = first;
        first = false;
        for (int i = 0; i < levels; ++i)
        {
            if (!differs)
            {
                if (i >= static_cast<int>(previous.size()) ||
                    values.levels[static_cast<size_t>(i)] == previous[static_cast<size_t>(i)])
                    continue;
                differs = true;
            }
            const bool leaf = i == levels - 1;
            const int index = sink.AddNode(values.levels[static_cast<size_t>(i)], 0, i, static_cast<int>(row));
            for (size_t j = 0; j < values.extras.size(); ++j)
                if (i < static_cast<int>(values.extras[j].size()))
                    sink.SetCell(i, index, static_cast<int>(j) + 1, values.extras[j][static_cast<size_t>(i)], leaf);
            for (size_t k = 0; k < values.ordinary.size(); ++k)
                sink.SetCell(i, index, static_cast<int>(values.extras.size() + k + 1), values.ordinary[k], leaf);
            sink.SetCell(i, index, recordColumn, CString::Formatted("%ld", row), leaf);
        }
        previous = std::move(values.levels);
    }
    return true;
}

bool FillLevelNumberTree(const ITreeTableSource& source, ITreeTableSink& sink, TreeTableState& state,
                         const TreeColumnFilter& filter, bool thousands)
{
    state.nameLevel = false;
    std::vector<int> cumulative;
    std::vector<double> totals;
    const long rows = source.RowCount();
    for (int column = 0; column < source.ColumnCount(); ++column)
    {
        const CString caption = source.ColumnCaption(column);
        sink.InsertColumn(caption, source.IsNumericColumn(column), kTreeTableColumnWidth);
        if (caption.Find("Cumulative") >= 0 && rows > 0 && TextToDouble(source.Cell(0, column)) > 0)
            cumulative.push_back(column);
    }
    sink.InsertColumn(kTreeTableRecordColumn, false, kTreeTableColumnWidth);
    const int recordColumn = sink.GetColumnCount() - 1;
    for (long row = 0; row < rows && !source.IsCanceled(); ++row)
    {
        sink.ThrottledStatus(CString::Formatted(kFillStep, static_cast<int>(row), rows));
        if (sink.IsStopped())
            return false;
        int node = -1;
        int level = 0;
        for (int column = 0; column < source.ColumnCount(); ++column)
        {
            CString text = source.Cell(row, column);
            if (!Keeps(filter, column, state, text))
                break;
            if (column == 0)
            {
                text.TrimLeft();
                level = std::max(0, TextToLong(text));
                node = sink.AddNode(text, 0, level, static_cast<int>(row));
                sink.SetCell(level, node, recordColumn, CString::Formatted("%ld", row), false);
                if (level == 0)
                    totals.clear();
                continue;
            }
            const auto found = std::find(cumulative.begin(), cumulative.end(), column);
            const double value = TextToDouble(text);
            if (thousands)
                text = WithThousands(text);
            if (found != cumulative.end())
            {
                const size_t position = static_cast<size_t>(found - cumulative.begin());
                if (level == 0)
                {
                    totals.push_back(value);
                    text = "100% - " + text;
                }
                // A level-0 row of 0 has no shares to give.
                else if (position < totals.size() && totals[position] != 0)
                    text = CString(QString::number(value / totals[position] * 100.0, 'f', 1)) + "% - " + text;
            }
            sink.SetCell(level, node, column, text, false);
        }
    }
    return true;
}
