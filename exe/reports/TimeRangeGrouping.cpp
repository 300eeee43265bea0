#include "TimeRangeGrouping.h"

#include "CComboBox.h"
#include "CMenu.h"
#include "ReportIds.h"
#include "TimeRangeGroupNames.h"
#include "VantrelPreferences.h"

#include <cmath>

namespace
{
static_assert(CTimeRangeGrouping::kMaxGroup + 1 == kTimeRangeGroupCount);

struct SizeRange
{
    double low;
    double high;
    int number;
};

const SizeRange kSizes[] = {
    {0.009, 0.011, 1},  {0.09, 0.11, 2},       {0.9, 1.1, 3},    {4.9, 5.1, 4},      {9.9, 10.1, 5},
    {14.9, 15.1, 6},    {29.9, 30.1, 7},       {59, 61, 8},      {299, 301, 9},      {595, 605, 10},
    {890, 910, 11},     {1750, 1850, 12},      {3500, 3700, 13}, {14000, 15000, 14}, {28200, 29400, 15},
    {42500, 43500, 16}, {83000, INFINITY, 17},
};

// The key keeps a prefix of the timestamp's character form; a bucket form adds the
// index of the bucket within the next larger unit.
struct GroupByRow
{
    int number;
    const char* middle; // the prefix form's closing, or the bucket form's middle
    const char* tail;   // nullptr for the prefix form
};

const GroupByRow kGroupBy[] = {
    {1, "), 1, 22)", nullptr},
    {2, "), 1, 21)", nullptr},
    {3, "), 1, 19)", nullptr},
    {5, "), 1, 18)", nullptr},
    {8, "), 1, 16)", nullptr},
    {10, "), 1, 15)", nullptr},
    {13, "), 1, 14)", nullptr},
    {17, "), 1, 10)", nullptr},
    {18, "), 1, 7)", nullptr},
    {4, "), 1, 16) CONCAT CHAR(INTEGER(INTEGER(SUBSTR(CHAR(", "), 18, 2)) / DOUBLE(5)))"},
    {6, "), 1, 16) CONCAT CHAR(INTEGER(INTEGER(SUBSTR(CHAR(", "), 18, 2)) / DOUBLE(15)))"},
    {7, "), 1, 16) CONCAT CHAR(INTEGER(INTEGER(SUBSTR(CHAR(", "), 18, 2)) / DOUBLE(30)))"},
    {9, "), 1, 15) CONCAT CHAR(INTEGER(INTEGER(SUBSTR(CHAR(", "), 16, 1)) / DOUBLE(5)))"},
    {11, "), 1, 14) CONCAT CHAR(INTEGER(INTEGER(SUBSTR(CHAR(", "), 15, 2)) / DOUBLE(15)))"},
    {12, "), 1, 14) CONCAT CHAR(INTEGER(INTEGER(SUBSTR(CHAR(", "), 15, 2)) / DOUBLE(30)))"},
    {14, "), 1, 10) CONCAT CHAR(INTEGER(INTEGER(SUBSTR(CHAR(", "), 12, 2)) / DOUBLE(4)))"},
    {15, "), 1, 10) CONCAT CHAR(INTEGER(INTEGER(SUBSTR(CHAR(", "), 12, 2)) / DOUBLE(8)))"},
    {16, "), 1, 10) CONCAT CHAR(INTEGER(INTEGER(SUBSTR(CHAR(", "), 12, 2)) / DOUBLE(12)))"},
};

// SUBSTR(CHAR(<agg>(INTENDSTR)), at, length)
CString Part(const char* aggregate, int at, const CString& length)
{
    return CString("SUBSTR(CHAR(") + aggregate + "(INTENDSTR)), " + CString::Formatted("%d", at) + ", " + length + ")";
}

CString MonthDay(const char* aggregate)
{
    return Part(aggregate, 6, "2") + " CONCAT '/' CONCAT " + Part(aggregate, 9, "2") + " CONCAT ' ' CONCAT ";
}
} // namespace

void CTimeRangeGrouping::FillTimeRangeGroupList(CComboBox* list) const
{
    if (!list)
        return;
    for (int number = 0; number <= kMaxGroup; ++number)
        list->AddString(::GetTimeRangeGroupName(number).GetString());
}

void CTimeRangeGrouping::BuildTimeRangeGroupMenu(CMenu* menu, int current, int intervalSeconds) const
{
    if (!menu)
        return;
    if (current != -1)
    {
        menu->AppendMenu(MF_STRING, ID_TIMERANGE_SET_DEFAULT, "Set current as default");
        menu->AppendMenu(MF_SEPARATOR);
    }
    else
        current = CVantrelPreferences::GetInt("VKTimeRangeGroupBy", 0);
    const int finest = GetMinTimeRangeGroup(static_cast<double>(intervalSeconds));
    menu->AppendMenu(MF_STRING, ID_TIMERANGE_GROUP_FIRST, ::GetTimeRangeGroupName(0).GetString());
    for (int k = 1; k <= kMaxGroup; ++k)
    {
        if (k >= finest)
            menu->AppendMenu(MF_STRING, ID_TIMERANGE_GROUP_FIRST + static_cast<UINT>(k),
                             ::GetTimeRangeGroupName(k).GetString());
    }
    // A finer grouping than the collection allows falls back to the finest offered; 0 stays.
    if (finest > current && current != 0)
        current = finest;
    if (current >= 0 && current <= kMaxGroup)
        menu->SetMenuDefaultItem(ID_TIMERANGE_GROUP_FIRST + static_cast<UINT>(current), FALSE);
}

CString CTimeRangeGrouping::GetTimeRangeGroupName(int number, bool axisTitle)
{
    // The texts are the core's, which the routing helpers read too.
    return ::GetTimeRangeGroupName(number, axisTitle);
}

int CTimeRangeGrouping::GetMinTimeRangeGroup(double intervalSeconds)
{
    for (const SizeRange& range : kSizes)
    {
        if (range.low <= intervalSeconds && intervalSeconds < range.high)
            return range.number;
    }
    return 0;
}

CString CTimeRangeGrouping::BuildTimeRangeGroupBy(int number, const CString& column) const
{
    CString key;
    if (number == 0)
        key = column;
    else if (number == kMaxGroup)
        key = "1";
    else
    {
        for (const GroupByRow& row : kGroupBy)
        {
            if (row.number != number)
                continue;
            key = "SUBSTR(CHAR(" + column + row.middle;
            if (row.tail)
                key += column + row.tail;
        }
    }
    if (m_iDatabaseKind == 2)
    {
        key.Replace("CHAR(", "TO_CHAR(");
        key.Replace("DOUBLE", "");
        key.Replace("INTEGER", "");
    }
    else if (m_iDatabaseKind == 1)
    {
        key.Replace("CHAR", "");
        key.Replace("DOUBLE", "");
        key.Replace("INTEGER", "");
        key.Replace("CONCAT", "||");
    }
    return key;
}

CString CTimeRangeGrouping::BuildTimeRangeLabel(int number) const
{
    const bool dates = CVantrelPreferences::GetInt("XAxisDates", 1) != 0;
    CString label;
    if (number >= 0 && number <= 2)
    {
        const CString digits = number == 0 && CVantrelPreferences::GetInt("ShowMilliseconds", 0) == 0 ? "2" : "6";
        label = "'[' CONCAT TRIM(CHAR(MIN(INTNBR))) CONCAT '] ' CONCAT ";
        if (dates)
            label += MonthDay("MIN");
        label += Part("MIN", 12, "2") + " CONCAT ':' CONCAT " + Part("MIN", 15, "2") + " CONCAT ':' CONCAT " +
                 Part("MIN", 18, digits) + " ";
    }
    else if (number >= 3 && number <= 8)
    {
        if (dates)
            label = MonthDay("MAX");
        label += Part("MAX", 12, "2") + " CONCAT ':' CONCAT " + Part("MAX", 15, "2") + " CONCAT ':' CONCAT " +
                 Part("MAX", 18, "2") + " ";
    }
    else if (number >= 9 && number <= 12)
        label = MonthDay("MAX") + Part("MAX", 12, "2") + " CONCAT ':' CONCAT " + Part("MAX", 15, "2") + " ";
    else if (number >= 13 && number <= 16)
        label = MonthDay("MAX") + Part("MAX", 12, "2") + " CONCAT ':59' ";
    else if (number >= 17 && number <= kMaxGroup)
        label = Part("MAX", 1, "7") + " CONCAT '/' CONCAT " + Part("MAX", 9, "2") + " ";
    if (m_iDatabaseKind == 1)
    {
        label.Replace("CHAR", "");
        label.Replace("CONCAT", "||");
    }
    return label;
}
