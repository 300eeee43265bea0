// The input rules of the graph definition pages, as tables of texts and their refusals.
#include "GraphDefPageRules.h"

#include <gtest/gtest.h>

TEST(GraphDefPageRulesTest, TitlesHoldAtMostThreeLines)
{
    struct Case
    {
        const char* title;
        bool refused;
    };
    for (const Case& c : {Case{"One", false}, Case{"One\r\nTwo\r\nThree", false}, Case{"One\r\nTwo\r\n", false},
                          Case{"One\r\nTwo\r\nThree\r\nFour", true}, Case{"One\r\nTwo\r\nThree\r\n", true}})
    {
        SCOPED_TRACE(c.title);
        const CGraphDefRefusal refusal = CheckGraphTitleLines(c.title);
        EXPECT_EQ(refusal.IsRefused(), c.refused);
        if (c.refused)
        {
            EXPECT_EQ(refusal.strText, "The graph description can only contain a maximum of 3 lines.");
            EXPECT_EQ(refusal.nControl, 4073);
        }
    }
}

TEST(GraphDefPageRulesTest, UserReleasesLieBetween710And999WithZeroForNoMaximum)
{
    struct Case
    {
        const char* minimum;
        const char* maximum;
        const char* text;
        int control;
    };
    const char* low = "The minimum VRM value must be between 710 and 999.";
    const char* range = "The maximum VRM value must be between 0 and 999";
    const char* order = "The maximum VRM value must be either 0 (= no max) or >= the minimum VRM value";
    for (const Case& c : {Case{"710", "710", "", 0}, Case{"750", "0", "", 0}, Case{"999", "999", "", 0},
                          Case{"709", "0", low, 1779}, Case{"", "0", low, 1779}, Case{"abc", "0", low, 1779},
                          Case{"1000", "0", low, 1779}, Case{"710", "", range, 1780}, Case{"710", "1000", range, 1780},
                          Case{"750", "740", order, 1780}, Case{"750", "00", order, 1780}})
    {
        SCOPED_TRACE(std::string(c.minimum) + "/" + c.maximum);
        const CGraphDefRefusal refusal = CheckUserReleaseRange(c.minimum, c.maximum);
        EXPECT_EQ(refusal.strText, c.text);
        EXPECT_EQ(refusal.nControl, c.control);
    }
}

TEST(GraphDefPageRulesTest, BarsPerPageDropThousandsCommasAndStayWithin1To5000)
{
    struct Case
    {
        const char* text;
        bool refused;
        int value;
    };
    for (const Case& c : {Case{"", false, -1}, Case{"1,000", false, 1000}, Case{"1", false, 1},
                          Case{"5000", false, 5000}, Case{"0", true, 77}, Case{"5001", true, 77},
                          Case{"abc", true, 77}})
    {
        SCOPED_TRACE(c.text);
        int value = 77;
        EXPECT_EQ(ParseBarsPerPage(c.text, value).IsRefused(), c.refused);
        EXPECT_EQ(value, c.value);
    }
}

TEST(GraphDefPageRulesTest, ScaleTextsMustReadAsNumbersAndAMinimumAboveTheMaximumAsksToFlip)
{
    struct Case
    {
        const char* minimum;
        const char* maximum;
        bool primary;
        int type;
        const char* text;
        bool flip;
    };
    const char* badMax = "The maximum value for the primary Y-axis is invalid.";
    const char* badMin = "The minimum value for the primary Y-axis is invalid.";
    for (const Case& c :
         {Case{"", "0", true, 1, "", false}, Case{"", "0.0", true, 1, badMax, false},
          Case{"", "abc", true, 1, badMax, false}, Case{"", "-5", true, 0, badMax, false},
          Case{"", "-5", true, 2, badMax, false}, Case{"", "-5", true, 1, "", false},
          Case{"", "-5", false, 0, "", false}, Case{"x", "10", true, 1, badMin, false},
          Case{"5", "", true, 1, "Both a maximum and minimum value must be specified for the primary Y-axis.", false},
          Case{"10", "5", true, 1, "", true}, Case{"10", "5", false, 1, "", true}, Case{"", "20", true, 1, "", false}})
    {
        SCOPED_TRACE(std::string(c.minimum) + "/" + c.maximum);
        const CScaleRangeCheck check = CheckScaleRange(c.minimum, c.maximum, c.primary, c.type);
        EXPECT_EQ(check.refusal.strText, c.text);
        EXPECT_EQ(check.bFlip, c.flip);
    }
    EXPECT_EQ(CheckScaleRange("", "abc", false, 1).refusal.strText,
              "The maximum value for the secondary Y-axis is invalid.");
}

TEST(GraphDefPageRulesTest, FieldEntriesNameTheirColumnAtTheLastParentheses)
{
    struct Case
    {
        const char* entry;
        const char* name;
        const char* caption;
    };
    for (const Case& c : {Case{"CPU used (ms) (SYSPTU)", "SYSPTU", "CPU used (ms)"},
                          Case{"Interval  (DTETIM)", "DTETIM", "Interval "}, Case{"", "", ""},
                          Case{"PLAIN", "PLAIN", ""}})
    {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(FieldNameOfEntry(c.entry), c.name);
        EXPECT_EQ(CaptionOfEntry(c.entry), c.caption);
    }
}

TEST(GraphDefPageRulesTest, TypeKeywordsLineDefaultsAndTheApplyChoice)
{
    EXPECT_EQ(GraphTypeKeyword(0), "STRATAVBAR");
    EXPECT_EQ(GraphTypeKeyword(9), "LINE");
    EXPECT_EQ(GraphTypeKeyword(10), "GANTT");
    EXPECT_EQ(GraphTypeKeyword(11), "STRATAVBAR");
    EXPECT_EQ(GraphTypeKeyword(-1), "STRATAVBAR");

    CString color, width = "1", widget, widgetColor;
    ApplyLineDefaults(color, width, widget, widgetColor);
    EXPECT_EQ(color + "|" + width + "|" + widget + "|" + widgetColor, "0,0,0|2|NONE|0,0,255");
    CString kept = "255,0,0", wide = "3", diamond = "DIAMOND", red = "255,0,0";
    ApplyLineDefaults(kept, wide, diamond, red);
    EXPECT_EQ(kept + "|" + wide + "|" + diamond + "|" + red, "255,0,0|3|DIAMOND|255,0,0");

    EXPECT_EQ(ApplyAfterSheet(false, false, "POOL", "POOL", "", ""), GraphDefinitionApply::Redraw);
    EXPECT_EQ(ApplyAfterSheet(false, true, "POOL", "POOL", "", ""), GraphDefinitionApply::Rerun);
    EXPECT_EQ(ApplyAfterSheet(true, true, "POOL", "JOB", "", ""), GraphDefinitionApply::Rerun);
    EXPECT_EQ(ApplyAfterSheet(true, true, "POOL", "POOL", "1", "2"), GraphDefinitionApply::Rerun);
}
