// The frame settings: the load with its pane changes, the setters' stored values,
// saved preferences and confirmations, and texts that are not numbers.
#include "FrameSettings.h"
#include "FrameTestSupport.h"
#include "FramesResourceIds.h"
#include "RoutingTestSupport.h"
#include "TitleFormats.h"
#include "VantrelPreferences.h"

#include "CCmdUI.h"

#include <memory>

namespace
{
// Counts the pane hooks and names the active graph window's kind.
class SettingsFrame : public TestMainFrame
{
public:
    SettingsFrame() : TestMainFrame(1) {}
    void ApplyPaneStyle(BOOL captions, BOOL floating, BOOL msgBars) override
    {
        ++m_nStyleCalls;
        m_lastStyle = {captions != FALSE, floating != FALSE, msgBars != FALSE};
    }
    void SetMinPaneHeight(int height, BOOL force) override
    {
        ++m_nHeightCalls;
        m_nHeight = height;
        m_bForced = force;
    }
    int GetActiveGraphKind() override { return m_nGraphKind; }
    CWnd* GetIconPane(UINT iconId) override { return iconId == IDI_PANE_ACTIVE_JOBS ? m_pJobsPane : nullptr; }

    int m_nStyleCalls = 0;
    int m_nHeightCalls = 0;
    int m_nHeight = 0;
    BOOL m_bForced = FALSE;
    FramePaneChanges m_lastStyle;
    int m_nGraphKind = -1;
    CWnd* m_pJobsPane = nullptr;
};

struct MainFrameSettingsTest : FrameTest
{
    void SetUp() override
    {
        FrameTest::SetUp();
        FrameSettings() = CFrameSettings();
    }
    std::unique_ptr<SettingsFrame> Make()
    {
        auto frame = std::make_unique<SettingsFrame>();
        if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW))
            return nullptr;
        frame->ShowWindow(SW_SHOW);
        return frame;
    }
    static CString Shown(CMainFrame& frame) { return frame.GetMsgBar().GetMessageText(); }
};
} // namespace

TEST_F(MainFrameSettingsTest, FreshProfileTurnsThePanesOffAndAppliesThemOnceTheApplicationWindowExists)
{
    auto frame = Make();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_nStyleCalls, 0) << "no application window: nothing applied";
    EXPECT_FALSE(FrameSettings().bGrippers);
    EXPECT_FALSE(FrameSettings().bPaneMsgBar);
    EXPECT_FALSE(FrameSettings().bFloat);

    // A reload with the application window, from the values the program starts with.
    TestAppWnd app;
    FrameSettings() = CFrameSettings();
    frame->LoadSettings();
    EXPECT_EQ(frame->m_nStyleCalls, 1);
    EXPECT_TRUE(frame->m_lastStyle.captions && frame->m_lastStyle.floating && frame->m_lastStyle.msgBars);
    EXPECT_EQ(frame->m_nHeightCalls, 1);
    EXPECT_EQ(frame->m_nHeight, 200);
    EXPECT_TRUE(frame->m_bForced);

    frame->LoadSettings();
    EXPECT_EQ(frame->m_nStyleCalls, 1) << "nothing changed";
    EXPECT_EQ(frame->m_nHeightCalls, 1);

    // Floating alone does not reapply the height.
    CVantrelPreferences::SetInt("Grippers", 1, TRUE);
    CVantrelPreferences::SetInt("PaneMsgBar", 1, TRUE);
    frame->LoadSettings();
    EXPECT_EQ(frame->m_nStyleCalls, 2);
    EXPECT_EQ(frame->m_nHeightCalls, 2);
    CVantrelPreferences::SetInt("Float", 1, TRUE);
    frame->LoadSettings();
    EXPECT_EQ(frame->m_nStyleCalls, 3);
    EXPECT_TRUE(frame->m_lastStyle.floating && !frame->m_lastStyle.captions && !frame->m_lastStyle.msgBars);
    EXPECT_EQ(frame->m_nHeightCalls, 2);
    frame->DestroyWindow();
}

TEST_F(MainFrameSettingsTest, FloatNeedsCaptionsAndMessageBarsAndTextsThatAreNoNumbersLoadAsZero)
{
    CVantrelPreferences::SetInt("Float", 1, TRUE);
    CVantrelPreferences::SetInt("Grippers", 0, TRUE);
    CVantrelPreferences::SetInt("PaneMsgBar", 1, TRUE);
    CVantrelPreferences::SetString("TreeWidth", "abc", TRUE);
    CVantrelPreferences::SetString("MaxWidth", "x", TRUE);
    CVantrelPreferences::SetString("PreviewSize", "abc", TRUE);
    CFrameSettingsBlock block;
    CFrameSettings& global = FrameSettings();
    LoadFrameSettings(block, global);
    EXPECT_FALSE(global.bFloat);
    EXPECT_EQ(CVantrelPreferences::GetInt("Float", 0), 1) << "the preference stays";
    EXPECT_TRUE(global.bPaneMsgBar);
    EXPECT_EQ(global.dTreeWidth, 0.0);
    EXPECT_EQ(global.nMaxWidth, 0);
    EXPECT_EQ(global.nPreviewSize, 0);
    EXPECT_EQ(block.nJobTitleFormat, 4) << "the default report title format";
    EXPECT_EQ(block.nGraphTitleFormat[1], 4);
    EXPECT_EQ(block.nGraphKind, -1);

    CVantrelPreferences::SetString("JobTitleFormat2", "no such format", TRUE);
    LoadFrameSettings(block, global);
    EXPECT_EQ(block.nJobTitleFormat, -1) << "a text matching no format leaves no number";
}

TEST_F(MainFrameSettingsTest, TreeWidthReadsBackEqualAfterTheIndentIsSet)
{
    CVantrelPreferences::SetString("TreeWidth", ".25", TRUE);
    CVantrelPreferences::SetInt("Indent", 1, TRUE);
    auto frame = Make();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(FrameSettings().dTreeWidth, 0.25);
    TestChildFrame* child = TestChildFrame::Open(*frame, "1 Tree");
    ASSERT_NE(child, nullptr);
    frame->SetTreeIndent(FALSE);
    EXPECT_EQ(Shown(*frame), "Tree indent set to tiny.  Initial width is 25%");
    frame->SetTreeIndent(TRUE);
    EXPECT_EQ(Shown(*frame), "Tree indent set to large.  Initial width is 25%");
    EXPECT_EQ(child->m_vecTreeIndents, (std::vector<int>{8, 35})) << "the pixels reach every window";
    EXPECT_EQ(child->GetTestView()->m_nTreeIndentChanges, 2) << "and its view";
    frame->LoadSettings();
    EXPECT_EQ(FrameSettings().dTreeWidth, 0.25)
        << "saved as " << CVantrelPreferences::GetString("TreeWidth", "").GetString();
    frame->DestroyWindow();

    const struct
    {
        BOOL large;
        int indent;
        int pixels;
        const char* name;
    } cases[] = {{TRUE, 3, 35, "large"}, {FALSE, 0, 19, "small"}, {FALSE, 2, 19, "small"}, {FALSE, 3, 8, "tiny"}};
    for (const auto& c : cases)
    {
        CString name;
        EXPECT_EQ(TreeIndentPixels(c.large, c.indent, name), c.pixels) << c.indent;
        EXPECT_EQ(name, c.name);
    }
}

TEST_F(MainFrameSettingsTest, SettersStoreSaveAndConfirm)
{
    auto frame = Make();
    ASSERT_NE(frame, nullptr);
    frame->SetHeadingType(7);
    EXPECT_EQ(frame->m_settings.nHeadingType, 7);
    EXPECT_EQ(Shown(*frame), "Column labels set to Names");
    frame->SetHeadingType(2);
    EXPECT_EQ(Shown(*frame), "Column labels set to Descriptions (Names)");

    frame->SetMaxColumnWidth(60);
    EXPECT_EQ(FrameSettings().nMaxWidth, 60);
    EXPECT_EQ(CVantrelPreferences::GetString("MaxWidth", ""), "60");
    EXPECT_EQ(Shown(*frame), "Table column max width set to 60%");

    frame->SetPreviewSize(40);
    EXPECT_EQ(CVantrelPreferences::GetString("PreviewSize", ""), "40");
    EXPECT_EQ(Shown(*frame), "Tab Previews % set to 40");

    frame->SetTabbedMaxTile(6);
    EXPECT_EQ(CVantrelPreferences::GetString("TabbedMaxTile", ""), "6");
    EXPECT_EQ(Shown(*frame), "Max Tabs to Tile set to 6");

    frame->SetMouseWheelSpeed(3, TRUE);
    EXPECT_EQ(CVantrelPreferences::GetInt("MouseWheelHorz", 0), 3);
    EXPECT_EQ(Shown(*frame), "Mouse-wheel horizontal scroll speed set to 3x");

    frame->SetRetainScreenshots(50);
    EXPECT_EQ(Shown(*frame), "50 screenshots will be kept.  WARNING: These only get cleared at GUI startup.");

    frame->SetResizeMode(0);
    EXPECT_EQ(CVantrelPreferences::GetInt("ResizeMode2", -1), 0);
    EXPECT_EQ(Shown(*frame), "Resize controls mode set to Minimally 1%");

    TestChildFrame* child = TestChildFrame::Open(*frame, "1 Jobs");
    ASSERT_NE(child, nullptr);
    frame->SetJobTitleFormat(2);
    EXPECT_EQ(child->m_nTitleFormats, 1) << "every window re-titles itself";
    EXPECT_EQ(CVantrelPreferences::GetString("JobTitleFormat2", ""), GetTitleFormatText(2));
    EXPECT_EQ(Shown(*frame), "Tab/Report Title Format set to " + GetTitleFormatText(2));

    frame->SetTitleTemplate("Vantrel");
    EXPECT_EQ(frame->m_strTitleTemplate, "Vantrel <<ACTIVEVIEW>>");
    frame->DestroyWindow();
}

TEST_F(MainFrameSettingsTest, ChosenRankingFormatIsTheFramesAfterAReload)
{
    auto frame = Make();
    ASSERT_NE(frame, nullptr);
    frame->m_nGraphKind = 1;
    frame->SetGraphTitleFormat(5);
    EXPECT_EQ(Shown(*frame), "Ranking Graph Title Format set to " + GetTitleFormatText(5));
    EXPECT_EQ(CVantrelPreferences::GetString("GraphRankingsTitleFormat", ""), GetTitleFormatText(5))
        << "the key the graph views read";
    frame->LoadSettings();
    EXPECT_EQ(frame->m_settings.nGraphTitleFormat[1], 5);
    EXPECT_EQ(frame->m_settings.nGraphTitleFormat[2], 1) << "selection graphs keep theirs";

    // Without a graph window only the year flag changes.
    frame->m_nGraphKind = -1;
    const BOOL year = frame->m_settings.bTitleFormatYY;
    frame->SetGraphTitleFormat(-1);
    EXPECT_NE(frame->m_settings.bTitleFormatYY, year);
    EXPECT_EQ(CVantrelPreferences::GetInt("TitleFormatYY", -1), frame->m_settings.bTitleFormatYY);
    EXPECT_EQ(Shown(*frame), CString("Include Year (YY) when showing dates ") + (year ? "off" : "on"));
    frame->DestroyWindow();
}

TEST_F(MainFrameSettingsTest, IconSizeFollowsTheIconsSettingAtTheScreensResolution)
{
    auto frame = Make();
    ASSERT_NE(frame, nullptr);
    CWnd pane;
    ASSERT_TRUE(pane.CreateEx(0, nullptr, "jobs", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    frame->m_pJobsPane = &pane;
    // 96 DPI offscreen: automatic (0) is small, 1 large, anything else small.
    const struct
    {
        int icons;
        bool large;
    } cases[] = {{1, true}, {0, false}, {2, false}};
    for (const auto& c : cases)
    {
        pane.SetIcon(nullptr, TRUE);
        pane.SetIcon(nullptr, FALSE);
        CVantrelPreferences::SetInt("Icons", c.icons, TRUE);
        frame->ApplyIconSize();
        EXPECT_EQ(pane.GetIcon(TRUE) != nullptr, c.large) << c.icons;
        EXPECT_EQ(pane.GetIcon(FALSE) != nullptr, !c.large) << c.icons;
    }
    pane.DestroyWindow();
    frame->DestroyWindow();
}

TEST_F(MainFrameSettingsTest, AHandEditedPaneHeightLoadsAsTheDefaultNeverNegativeOrHuge)
{
    const struct
    {
        const char* stored;
        int loaded;
    } cases[] = {{"abc", 200}, {"-50", 200},   {"100000", 200}, {"", 200},   {"99", 200},
                 {"100", 100}, {"1000", 1000}, {"1001", 200},   {"300", 300}};
    for (const auto& c : cases)
    {
        CVantrelPreferences::SetString("MinPaneHeight", c.stored, TRUE);
        CFrameSettingsBlock block;
        CFrameSettings& global = FrameSettings();
        LoadFrameSettings(block, global);
        EXPECT_EQ(global.nMinPaneHeight, c.loaded) << c.stored;
    }

    // The menu check of the default height follows the bounded value.
    CVantrelPreferences::SetString("MinPaneHeight", "-50", TRUE);
    auto frame = Make();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(FrameSettings().nPaneHeight, 200) << "the row is never the stored -50";
    CCmdUI item;
    frame->OnUpdateMinPaneHeight(&item, 200);
    EXPECT_EQ(item.m_nCheck, 1);
    frame->DestroyWindow();
    CVantrelPreferences::SetInt("MinPaneHeight", 200, TRUE);
}
