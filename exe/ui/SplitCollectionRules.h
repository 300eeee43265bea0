#pragma once
// The answer checks of the collection split dialog, apart from its window: the new name
// by the split mode, and for job-wait collections the interval range or the size of the
// parts of a series.
#include "CString.h"

struct CSplitAnswer
{
    bool bJobWait = false;
    // 0: one range; 1: a series of equal collections.
    int iMode = 0;
    // Job-wait: the range or the parts are given by time (minutes) instead of intervals.
    bool bByTime = true;
    CString strNewCollection;
    // Range: first interval; series: intervals or minutes per collection. A series by
    // minutes gets the intervals per collection written back.
    CString strStartInterval;
    CString strEndInterval;
    CString strMinInterval;
    CString strMaxInterval;
    CString strTotal;
    double dLengthMinutes = 0;
};

struct CSplitRefusal
{
    CString strText;
    CString strHeading;
    // Which field the text is about: 0 the name, 1 the first value, 2 the second.
    int iField = 0;
    bool IsRefused() const { return !strText.IsEmpty(); }
};

// The first check the answer fails, or an empty refusal.
CSplitRefusal CheckSplitAnswer(CSplitAnswer& answer);
