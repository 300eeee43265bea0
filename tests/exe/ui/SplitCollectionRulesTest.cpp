// The split dialog's answer checks: the new name by mode, a job-wait interval range, and
// the size of the parts of a job-wait series by intervals or by minutes.
#include "SplitCollectionRules.h"

#include <gtest/gtest.h>

namespace
{
struct RuleCase
{
    const char* what;
    bool jobWait;
    int mode;
    bool byTime;
    const char* name;
    const char* start;
    const char* end;
    const char* total;
    double minutes;
    // The refusal's text; "" accepted.
    const char* refusal;
    // Accepted: what the first value reads afterwards.
    const char* startAfter;
};

constexpr const char* kMax99 =
    "The intervals value is invalid.  A maximum of 99 split collections can be created and the value is too small.";
constexpr const char* kName10 = "The collection name is invalid.  It must be 10 characters or less.";
constexpr const char* kName8 = "The collection name is invalid.  It must be 8 characters or less.";

const RuleCase kCases[] = {
    {"7 of 600 intervals makes 86 parts", true, 1, false, "PART", "7", "", "600", 0, "", "7"},
    {"6 of 600 makes exactly 100 parts", true, 1, false, "PART", "6", "", "600", 0, kMax99, ""},
    {"0 intervals a part has no bound", true, 1, false, "PART", "0", "", "600", 0, kMax99, ""},
    {"more intervals a part than the collection has", true, 1, false, "PART", "601", "", "600", 0,
     "The intervals value is invalid.", ""},
    {"60 minutes of 240 gives 4 parts of 120 intervals", true, 1, true, "PART", "60", "", "480", 240, "", "120"},
    {"more minutes than the collection lasts", true, 1, true, "PART", "241", "", "480", 240,
     "The minutes value is invalid.", ""},
    {"no minutes", true, 1, true, "PART", "0", "", "480", 240, "The minutes value is invalid.", ""},
    {"a collection of no measurable length is one part of every interval", true, 1, true, "PART", "5", "", "480", 0, "",
     "480"},
    {"1 minute of 240 makes more than 99 parts", true, 1, true, "PART", "1", "", "480", 240,
     "The minutes value is invalid.  A maximum of 99 collections can be created.", ""},
    {"9 characters name a range", true, 0, false, "ABCDEFGHI", "2", "9", "600", 0, "", "2"},
    {"9 characters are too long for a series stem", true, 1, false, "ABCDEFGHI", "10", "", "600", 0, kName8, ""},
    {"11 characters name no range", true, 0, false, "ABCDEFGHIJK", "2", "9", "600", 0, kName10, ""},
    {"11 characters name no trace range", false, 0, true, "ABCDEFGHIJK", "", "", "3000", 0, kName10, ""},
    {"a name that is no object name", false, 0, true, "1PART", "", "", "3000", 0, kName10, ""},
    {"no name", false, 0, true, "", "", "", "3000", 0, kName10, ""},
    {"a trace range needs no intervals", false, 0, true, "T1PART", "", "", "3000", 0, "", ""},
    {"a job-wait range by time is left to the host", true, 0, true, "PART", "", "", "600", 0, "", ""},
    {"one interval: start equal to end", true, 0, false, "PART", "9", "9", "600", 0, "", "9"},
    {"start after end", true, 0, false, "PART", "10", "9", "600", 0, "The start interval value is invalid.", ""},
    {"start before the first interval", true, 0, false, "PART", "0", "9", "600", 0,
     "The start interval value is invalid.", ""},
    {"end past the last interval", true, 0, false, "PART", "9", "601", "600", 0, "The end interval value is invalid.",
     ""},
};
} // namespace

TEST(SplitCollectionRulesTest, AnswersAreCheckedAsTheirModeAndKindAsk)
{
    for (const RuleCase& c : kCases)
    {
        SCOPED_TRACE(c.what);
        CSplitAnswer answer;
        answer.bJobWait = c.jobWait;
        answer.iMode = c.mode;
        answer.bByTime = c.byTime;
        answer.strNewCollection = c.name;
        answer.strStartInterval = c.start;
        answer.strEndInterval = c.end;
        answer.strMinInterval = "1";
        answer.strMaxInterval = c.total;
        answer.strTotal = c.total;
        answer.dLengthMinutes = c.minutes;
        const CSplitRefusal refusal = CheckSplitAnswer(answer);
        EXPECT_EQ(refusal.strText, c.refusal);
        if (!refusal.IsRefused())
        {
            EXPECT_EQ(answer.strStartInterval, c.startAfter);
        }
    }
}
