#pragma once
// The time range of the trace analysis dialogs: the range passed in, the range handed back
// and the two pickers' values. The range handed back is the picked one, to the whole
// second of its end, only when a picker was moved; else the texts passed in, micro parts
// included.
#include "CString.h"

#include <ctime>

class CWnd;

class CPexTimeRange
{
public:
    static constexpr const char* kFirstStart = "2000-01-01-00.00.00.000000";
    static constexpr const char* kLastEnd = "2100-01-01-00.00.00.000000";
    static constexpr int kStartPicker = 2477;
    static constexpr int kEndPicker = 2478;
    static constexpr const char* kPickerFormat = "yyy-MM-dd-HH.mm.ss";
    // The switch that makes the dialogs with a time range accept at once ("0").
    static constexpr const char* kAskPreference = "PEXTimeFiltering";

    CPexTimeRange(const CString& start, const CString& end);

    // The pickers' values from the texts passed in and the pickers' format.
    void InitPickers(CWnd& dialog);
    // The result from the pickers' values.
    void Take();
    // Whether the dialogs with a time range accept without asking.
    static bool AcceptsAtOnce();

    CString m_strStartTime;
    CString m_strEndTime;
    CString m_strNewStartTime;
    CString m_strNewEndTime;
    std::time_t m_timeStart = 0;
    std::time_t m_timeEnd = 0;
};
