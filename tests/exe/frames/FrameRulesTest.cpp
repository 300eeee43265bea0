// The frames' rules as plain functions: report-title templates and the caption, the
// 12 %–88 % restore, tab widths, hit tests, border widths, load warnings and placements.
#include "ArrangementRules.h"
#include "FrameGeometry.h"
#include "LoadThresholdRuns.h"
#include "NonClientMessages.h"
#include "TitleFormats.h"
#include "WindowPlacementText.h"

#include <gtest/gtest.h>

TEST(TitleFormatsTest, CodesAndTemplatesRoundTripAndUnknownsGiveNothing)
{
    for (int code = 1; code <= 15; ++code)
    {
        const CString text = GetTitleFormatText(code);
        ASSERT_FALSE(text.IsEmpty()) << code;
        EXPECT_EQ(GetTitleFormatCode(text), code);
    }
    EXPECT_EQ(GetTitleFormatText(0), "");
    EXPECT_EQ(GetTitleFormatText(16), "");
    EXPECT_EQ(GetTitleFormatCode("<report name> "), -1);
    EXPECT_EQ(GetTitleFormatText(1),
              "<system>/<library>/<collection> \n[<collection system>: <collection start> to <collection end>]\n"
              "<report name>");
}

TEST(TitleFormatsTest, CaptionGetsOnePrefixAndModeWord)
{
    struct Case
    {
        const char* templ;
        bool view;
        bool elevated;
        int mode;
        const char* title;
    };
    for (const Case& c : {
             Case{"word <<ACTIVEVIEW>>", false, true, 1, "(ADMIN) INTERMEDIATE - word "},
             Case{"(ADMIN) INTERMEDIATE - word ", false, true, 1, "(ADMIN) INTERMEDIATE - word "},
             Case{"(ADMIN) BASIC - word ", false, true, 2, "(ADMIN) ADVANCED - word "},
             Case{"Vantrel <<ACTIVEVIEW>>", true, false, 0, "BASIC - Vantrel [1 Jobs]"},
             Case{"Vantrel", false, false, 7, "ADVANCED - Vantrel"},
         })
        EXPECT_EQ(ComposeFrameTitle(c.templ, c.view, "1 Jobs", c.elevated, c.mode), c.title) << c.templ;
}

TEST(FrameGeometryTest, NarrowFramesGoToTheMiddleOfTheDesktop)
{
    bool moved = false;
    EXPECT_EQ(RestoredFrameRect(CRect(100, 50, 500, 450), CRect(0, 0, 2000, 1000), moved),
              CRect(240, 120, 1760, 880));
    EXPECT_TRUE(moved);
    EXPECT_EQ(RestoredFrameRect(CRect(100, 50, 900, 450), CRect(0, 0, 2000, 1000), moved), CRect(0, 50, 2000, 450));
    EXPECT_TRUE(moved);
    EXPECT_EQ(RestoredFrameRect(CRect(0, 0, 2000, 900), CRect(0, 0, 2000, 1000), moved), CRect(0, 0, 2000, 900));
    EXPECT_FALSE(moved);
}

TEST(FrameGeometryTest, TabWidthsFollowTheShareOnlyForUsableShares)
{
    struct Case
    {
        const char* share;
        int width;
        int tabs;
        BOOL set;
        int max;
    };
    for (const Case& c : {Case{"50", 1032, 10, TRUE, 500}, Case{"5", 1032, 10, TRUE, 100},
                          Case{"5", 1032, 0, FALSE, 0}, Case{"100", 1032, 4, FALSE, 0}, Case{"abc", 1032, 10, FALSE, 0},
                          Case{"-5", 1032, 10, FALSE, 0}, Case{"150", 1032, 10, FALSE, 0}})
    {
        int max = 0;
        EXPECT_EQ(ComputeTabMaxWidth(c.share, c.width, c.tabs, max), c.set) << c.share;
        EXPECT_EQ(max, c.max) << c.share;
    }
}

TEST(FrameGeometryTest, HitTestsUseTheirBorders)
{
    const CRect window(100, 100, 600, 400);
    struct Case
    {
        int x, y;
        LRESULT main;
    };
    for (const Case& c : {Case{100, 100, HTTOPLEFT}, Case{107, 250, HTLEFT}, Case{108, 250, HTCLIENT},
                          Case{599, 105, HTTOPRIGHT}, Case{592, 250, HTCLIENT}, Case{593, 250, HTRIGHT},
                          Case{300, 399, HTBOTTOM}, Case{100, 399, HTBOTTOMLEFT}, Case{300, 120, HTCLIENT}})
        EXPECT_EQ(MainFrameHitTest(window, CPoint(c.x, c.y)), c.main) << c.x << "," << c.y;
    EXPECT_EQ(ChildFrameHitTest(window, CPoint(102, 250), 3, 32), HTLEFT);
    EXPECT_EQ(ChildFrameHitTest(window, CPoint(103, 250), 3, 32), HTCLIENT);
    EXPECT_EQ(ChildFrameHitTest(window, CPoint(300, 110), 3, 32), HTCAPTION);
    EXPECT_EQ(ChildFrameHitTest(window, CPoint(300, 132), 3, 32), HTCLIENT);
    EXPECT_EQ(ChildFrameHitTest(window, CPoint(597, 397), 3, 32), HTBOTTOMRIGHT);
    for (const char* bad : {"0", "9", "x", ""})
        EXPECT_EQ(ChildBorderWidth(bad), 3) << bad;
    EXPECT_EQ(ChildBorderWidth("8"), 8);
}

TEST(LoadThresholdRunsTest, AWarningNeedsMoreThanSixtySecondsAtTheThreshold)
{
    CLoadThresholdRuns runs;
    for (int i = 0; i < 6; ++i)
        runs.AddSample(95, 10, 75);
    EXPECT_EQ(runs.GetText(CLoadThresholdRuns::kProcessor), "");
    runs.AddSample(95, 10, 75);
    EXPECT_EQ(runs.GetText(CLoadThresholdRuns::kProcessor), "CPU 95.0% (70 secs)");
    EXPECT_EQ(runs.GetText(CLoadThresholdRuns::kDisk), "Disk active 75.0% (70 secs)");
    EXPECT_EQ(runs.GetText(CLoadThresholdRuns::kMemory), "");
    // Falling to 85 ends the 90 run; the 80 run goes on and names the warning.
    runs.AddSample(85, 10, 75);
    EXPECT_EQ(runs.GetText(CLoadThresholdRuns::kProcessor), "CPU 85.0% (80 secs)");
    EXPECT_EQ(runs.GetRun(CLoadThresholdRuns::kProcessor, 90), 0);
    runs.AddSample(50, 10, 75);
    EXPECT_EQ(runs.GetText(CLoadThresholdRuns::kProcessor), "");
}

TEST(WindowPlacementTextTest, TenWholeNumbersOrNothing)
{
    WINDOWPLACEMENT placement{};
    ASSERT_TRUE(ParseWindowPlacement("2,3,0,0,-1,-1,10,10,400,300", placement));
    EXPECT_EQ(placement.length, 44u);
    EXPECT_EQ(placement.flags, 2u);
    EXPECT_EQ(placement.showCmd, 3u);
    EXPECT_EQ(placement.ptMaxPosition.x, -1);
    EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(10, 10, 400, 300));
    EXPECT_EQ(FormatWindowPlacement(placement), "2,3,0,0,-1,-1,10,10,400,300");
    for (const char* bad : {"1,2,3", "", "2,3,0,0,-1,-1,10,10,400,3x0", "2,3,0,0,-1,-1,10,10,400",
                            "2,3,0,0,-1,-1,10,10,400,300,7", "2,3,0,0,-1,-1,10,10,400,3000000000",
                            "-2,3,0,0,-1,-1,10,10,400,300"})
    {
        WINDOWPLACEMENT other{};
        EXPECT_FALSE(ParseWindowPlacement(bad, other)) << bad;
        EXPECT_EQ(other.length, 0u) << bad;
    }
}

TEST(ArrangementRulesTest, TileLayoutsOfOneToSixWindowsOnA900By600Area)
{
    struct Case
    {
        int count;
        bool horizontal;
        std::vector<CRect> cells;
    };
    const Case cases[] = {
        {1, true, {CRect(0, 0, 900, 600)}},
        {2, true, {CRect(0, 0, 900, 300), CRect(0, 300, 900, 600)}},
        {2, false, {CRect(0, 0, 450, 600), CRect(450, 0, 900, 600)}},
        {3, true, {CRect(0, 0, 900, 200), CRect(0, 200, 900, 400), CRect(0, 400, 900, 600)}},
        {3, false, {CRect(0, 0, 300, 600), CRect(300, 0, 600, 600), CRect(600, 0, 900, 600)}},
        {4,
         false,
         {CRect(0, 0, 450, 300), CRect(450, 0, 900, 300), CRect(0, 300, 450, 600), CRect(450, 300, 900, 600)}},
        {5,
         false,
         {CRect(0, 0, 450, 300), CRect(0, 300, 450, 600), CRect(450, 0, 900, 200), CRect(450, 200, 900, 400),
          CRect(450, 400, 900, 600)}},
        {6,
         true,
         {CRect(0, 0, 450, 200), CRect(0, 200, 450, 400), CRect(0, 400, 450, 600), CRect(450, 0, 900, 200),
          CRect(450, 200, 900, 400), CRect(450, 400, 900, 600)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TileLayout(c.count, c.horizontal, 900, 600), c.cells) << c.count << " " << c.horizontal;
    EXPECT_EQ(TileLayout(5, true, 900, 600), TileLayout(5, false, 900, 600)) << "five ignores the orientation";
    for (const int count : {0, -2, 7})
        EXPECT_TRUE(TileLayout(count, true, 900, 600).empty()) << count;
    // Odd sizes divide as integers: thirds of 601 are 200.
    EXPECT_EQ(TileLayout(3, true, 900, 601)[2], CRect(0, 400, 900, 600));
}

TEST(ArrangementRulesTest, StatusPanesAndTheMaximisedFrame)
{
    EXPECT_EQ(StatusPaneWidths(1000), (std::vector<int>{600, 150, 150, 100}));
    EXPECT_EQ(StatusPaneWidths(999), (std::vector<int>{599, 149, 149, 99}));
    EXPECT_EQ(MaximizedFrameRect(CRect(1920, 0, 3840, 1040)), CRect(1920, 0, 3840, 1038));
}
