#include "SplitCollectionRules.h"

#include "HostNames.h"
#include "NumberText.h"
#include "TextHelpers.h"

namespace
{
constexpr int kMaximumParts = 99;

bool IsNameOfAtMost(const CString& name, int length)
{
    return !name.IsEmpty() && name.GetLength() <= length && IsValidObjectName(name, false);
}

CSplitRefusal Refused(const char* text, const char* heading, int field)
{
    return CSplitRefusal{text, heading, field};
}

CSplitRefusal CheckIntervalRange(const CSplitAnswer& answer)
{
    const int start = TextToInt(answer.strStartInterval);
    const int end = TextToInt(answer.strEndInterval);
    const int first = TextToInt(answer.strMinInterval);
    const int last = TextToInt(answer.strMaxInterval);
    if (start < first || start > last || start > end)
        return Refused("The start interval value is invalid.", "Invalid starting interval", 1);
    if (end < first || end > last)
        return Refused("The end interval value is invalid.", "Invalid ending interval", 2);
    return {};
}

CSplitRefusal CheckIntervalsPerPart(const CSplitAnswer& answer)
{
    const int per = TextToInt(answer.strStartInterval);
    const int total = TextToInt(answer.strTotal);
    if (per < 0 || per > total)
        return Refused("The intervals value is invalid.", "Invalid intervals value", 1);
    // No parts of zero intervals: the count of parts has no bound.
    if (per == 0 || static_cast<double>(total) / per > kMaximumParts)
        return Refused("The intervals value is invalid.  A maximum of 99 split collections can be created and the "
                       "value is too small.",
                       "Invalid intervals per collection value", 1);
    return {};
}

CSplitRefusal CheckMinutesPerPart(CSplitAnswer& answer)
{
    const int minutes = TextToInt(answer.strStartInterval);
    const double length = answer.dLengthMinutes;
    if (minutes < 1 || (minutes > length && length >= 1))
        return Refused("The minutes value is invalid.", "Invalid minutes per collection value", 1);
    const double parts = length / minutes;
    const double total = TextToInt(answer.strTotal);
    // Less than one part's worth of time: one collection takes every interval.
    double per = parts > 0 ? total / parts : total;
    if (per < 1)
        per = total;
    if (parts > kMaximumParts)
        return Refused("The minutes value is invalid.  A maximum of 99 collections can be created.",
                       "Invalid intervals per collection value", 1);
    answer.strStartInterval = FormatDouble(per, 0);
    return {};
}
} // namespace

CSplitRefusal CheckSplitAnswer(CSplitAnswer& answer)
{
    if (answer.iMode == 0)
    {
        if (!IsNameOfAtMost(answer.strNewCollection, 10))
            return Refused("The collection name is invalid.  It must be 10 characters or less.",
                           "Invalid collection name", 0);
        // A job-wait range by time is looked up on the host by the dialog.
        if (!answer.bJobWait || answer.bByTime)
            return {};
        return CheckIntervalRange(answer);
    }
    if (!IsNameOfAtMost(answer.strNewCollection, 8))
        return Refused("The collection name is invalid.  It must be 8 characters or less.", "Invalid collection name",
                       0);
    if (!answer.bJobWait)
        return {};
    return answer.bByTime ? CheckMinutesPerPart(answer) : CheckIntervalsPerPart(answer);
}
