#pragma once
// The nodes of a tree table and what fills and orders them: a result set read through
// ITreeTableSource, nodes made through ITreeTableSink (the tree-table list, or a plain
// node store in tests), and the cumulative column's state the fill leaves behind.
#include "CString.h"

#include <functional>
#include <vector>

class CFilterCriteria;

struct TreeNode
{
    int level = 0;
    int image = 0;
    // The zero-based result row that made the node.
    int record = 0;
    // One text per list column, grown on demand.
    std::vector<CString> texts;
    int collapsed = 1;
    int leaf = 0;
    int sorted = 0;
    int summed = 0;

    CString Text(int column) const
    {
        return column >= 0 && column < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(column)] : CString();
    }
    void SetText(int column, const CString& text);
};

// The cumulative column and the level counts a fill found.
struct TreeTableState
{
    int cumulativeListColumn = -1;
    int cumulativeDataColumn = -1;
    int firstOrdinaryColumn = -1;
    int maxLevelCount = 0;
    long long cumulativeTotal = 0;
    // The name-level form (first column FULLNAME_0), else the level-number form.
    bool nameLevel = true;
    // The analyst's choice of cumulative data column, which outlasts rebuilds: a column,
    // kNoCumulative for none, or kCumulativeByName for the column named "CUMM".
    static constexpr int kCumulativeByName = -2;
    static constexpr int kNoCumulative = -1;
    int chosenCumulativeColumn = kCumulativeByName;
};

// The result set, every row in the cache.
class ITreeTableSource
{
public:
    virtual ~ITreeTableSource() = default;
    virtual int ColumnCount() const = 0;
    virtual CString ColumnName(int column) const = 0;
    virtual CString ColumnCaption(int column) const = 0;
    virtual bool IsNumericColumn(int column) const = 0;
    virtual long RowCount() const = 0;
    virtual CString Cell(long row, int column) const = 0;
    // The run behind the rows was cancelled: loops over them end.
    virtual bool IsCanceled() const { return false; }
};

class ITreeTableSink
{
public:
    virtual ~ITreeTableSink() = default;
    virtual void InsertColumn(const CString& heading, bool rightAligned, int width) = 0;
    virtual int GetColumnCount() const = 0;
    // The root's list row for level 0, else the node's index.
    virtual int AddNode(const CString& text, int image, int level, int record) = 0;
    virtual void SetCell(int level, int index, int column, const CString& text, bool leaf) = 0;
    // A row's cell and its node's text after the fill.
    virtual void SetRowCell(int row, int column, const CString& text) = 0;
    // Progress text, shown once in a while; it also lets waiting messages through.
    virtual void ThrottledStatus(const CString& text) = 0;
    virtual bool IsStopped() const = 0;
};

// The filter of a list column, null when it has none.
using TreeColumnFilter = std::function<const CFilterCriteria*(int listColumn)>;

inline constexpr const char* kTreeTableRecordColumn = "TREETABLERECORD";
inline constexpr int kTreeTableColumnWidth = 75;

// "12.50% - 1,200": the value's share of the total with two decimals and the value with
// thousands separators; the value unchanged when the total is not above 0.
CString TreePercentText(const CString& value, long long total);
// The number in a cumulative cell: after "% - " when the cell has one, "," removed.
CString TreeCumulativeValue(const CString& cell);
