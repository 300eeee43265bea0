#pragma once
// The time-range groupings (0 the collected interval size to 19 all data): their texts,
// the drop-down list and menu that offer them, and the SQL of "<<TIMERANGEGRPBY>>" and
// "<<TIMERANGEX>>" for a data-source kind (0 the host, 1 the local SQLite database, 2
// a dialect with TO_CHAR and no DOUBLE or INTEGER casts, others as 0).
#include "CString.h"

class CComboBox;
class CMenu;

class CTimeRangeGrouping
{
public:
    static constexpr int kMaxGroup = 19;

    explicit CTimeRangeGrouping(int databaseKind) : m_iDatabaseKind(databaseKind) {}

    // The 20 choices, so that the list index is the grouping number.
    void FillTimeRangeGroupList(CComboBox* list) const;
    // Appends the groupings a collection of that interval size offers and marks the
    // default; current -1 takes the preference VKTimeRangeGroupBy.
    void BuildTimeRangeGroupMenu(CMenu* menu, int current, int intervalSeconds) const;
    // The choice text, or the axis title; "" outside 0 to 19.
    static CString GetTimeRangeGroupName(int number, bool axisTitle);
    // The finest grouping that suits the interval size; 0 when the size is none known.
    static int GetMinTimeRangeGroup(double intervalSeconds);
    static int GetMaxTimeRangeGroup() { return kMaxGroup; }
    CString BuildTimeRangeGroupBy(int number, const CString& column) const;
    CString BuildTimeRangeLabel(int number) const;

    int m_iDatabaseKind;
};
