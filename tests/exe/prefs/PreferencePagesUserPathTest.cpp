// The small pages of the preferences sheet on the real main window: each shows what the
// store holds, OK writes what was typed or clicked, and the store's other readers (a new
// list, a child process) see the new values.
#include "PreferencesSheetFixture.h"

#include "AppLog.h"
#include "ChildProcess.h"
#include "CollectionLibsSQL.h"
#include "ColorDialogAnswer.h"
#include "ComboDropDown.h"
#include "ComponentTypes.h"
#include "DimmingPanel.h"
#include "DrawingObjects.h"
#include "FrameGeometry.h"
#include "FrameSettings.h"
#include "HtmlHelpers.h"
#include "PreferencesIds.h"
#include "Registry.h"
#include "ThousandsOff.h"
#include "TimeRangeGroupNames.h"
#include "TitleFormats.h"
#include "Util.h"
#include "VantrelFont.h"
#include "VantrelPreferencesPageAdvanced.h"
#include "VantrelPreferencesPageClipboard.h"
#include "VantrelPreferencesPageDV.h"
#include "VantrelPreferencesPageFK.h"
#include "VantrelPreferencesPageFlyovers.h"
#include "VantrelPreferencesPageFonts.h"
#include "VantrelPreferencesPageGen.h"
#include "VantrelPreferencesPageResize.h"
#include "VantrelPreferencesPageSched.h"
#include "VantrelPreferencesPageTabs.h"
#include "VantrelPreferencesPageTips.h"
#include "VantrelQueryDefinition.h"
#include "VantrelReg.h"
#include "VantrelResizer.h"
#include "VirtualListCtrl.h"

#include <cstring>
#include <initializer_list>
#include <utility>

using namespace PreferencesIds;

namespace
{
class PreferencePagesUserPathTest : public PreferencesSheetFixture
{
};
} // namespace

// What the flyover lists hold is shown and written back as typed; an emptied list is stored
// empty (the store reads an empty value as the default).
TEST_F(PreferencePagesUserPathTest, FlyoverListsRoundTripThroughThePage)
{
    CVantrelPreferences::SetString("VKFlyovers", "TOTTDES, POOL, ", TRUE);
    CVantrelPreferences::SetString("GVFlyovers", "TOTTDES, ", TRUE);
    CVantrelPreferences::SetString("OtherFlyovers", "INTERVALS, ", TRUE);
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageFlyovers>(sheet, kFlyoversPageIndex);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ControlText(*page, kVKFlyovers), "TOTTDES, POOL, ");
    EXPECT_EQ(ControlText(*page, kCSFlyovers), "TOTTDES, TOTACT, TOTIDLE, JBCUSR, JBSSYS, JBPOOL, SUBMITTER, VKCOL, "
                                               "QXCOL, GVCOL, INTERVALS, MINDTETIM, MAXDTETIM, ");
    TypeKeysInto(*page, kCSFlyovers, "JBCUSR, ");
    TypeKeysInto(*page, kGVFlyovers, "MAXDTETIM, TOTTDES, ");
    TypeKeysInto(*page, kOtherFlyovers, "");
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));

    ExpectStored({{"VKFlyovers", "TOTTDES, POOL, "},
                  {"CSFlyovers", "JBCUSR, "},
                  {"GVFlyovers", "MAXDTETIM, TOTTDES, "},
                  {"OtherFlyovers", ""}});
}

// The scheduling offsets are stored as typed, numbers or not, for the host clock's reader.
TEST_F(PreferencePagesUserPathTest, SchedulingOffsetsAreStoredAsTyped)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageSched>(sheet, kSchedPageIndex);
    ASSERT_NE(page, nullptr);
    // A fresh store shows the defaults the host clock's reader uses.
    EXPECT_EQ(ControlText(*page, kSchedDays), "5");
    EXPECT_EQ(ControlText(*page, kSchedHours), "0");
    TypeKeysInto(*page, kSchedDays, "2");
    TypeKeysInto(*page, kSchedHours, "3");
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    EXPECT_EQ(StoredInChild("SchedDays"), "2");
    EXPECT_EQ(StoredInChild("SchedHours"), "3");

    page = OpenPage<CVantrelPreferencesPageSched>(sheet, kSchedPageIndex);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ControlText(*page, kSchedDays), "2");
    TypeKeysInto(*page, kSchedHours, "abc");
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    EXPECT_EQ(StoredInChild("SchedHours"), "abc");
}

// The five numbers' ranges, checked in order: the first one out of range is the message.
TEST(PreferencesTipsRanges, TheFirstNumberOutOfRangeNamesTheMessage)
{
    const CString initial = "The value for the tip initial delay time must be between 100 and 999999 milliseconds.";
    const CString visible = "The value for the tip visible delay time must be between 100 and 999999 milliseconds.";
    const CString reshow = "The value for the tip reshow delay time must be between 100 and 999999 milliseconds.";
    const CString chars = "The value of the maximum characters to display in a tooltip must be between 100 and 5000.";
    const CString width = "The value of the maximum tooltip width must be between 5 and 100.";
    const struct
    {
        const char* values[5];
        CString message;
    } cases[] = {
        {{"100", "999999", "400", "5000", "5"}, ""},
        {{"999999", "100", "100", "100", "100"}, ""},
        {{"99", "10000", "400", "2500", "50"}, initial},
        {{"1000000", "10000", "400", "2500", "50"}, initial},
        {{"", "10000", "400", "2500", "50"}, initial},
        {{"abc", "10000", "400", "2500", "50"}, initial},
        {{"1000", "99", "400", "2500", "50"}, visible},
        {{"1000", "10000", "1000000", "2500", "50"}, reshow},
        {{"1000", "10000", "400", "5001", "50"}, chars},
        {{"1000", "10000", "400", "99", "50"}, chars},
        {{"1000", "10000", "400", "2500", "4"}, width},
        {{"1000", "10000", "400", "2500", "101"}, width},
        {{"1000", "10000", "400", "2500", "99999999999"}, width},
        {{"1000", "10000", "400", "2500", "-1"}, width},
        // Both the initial delay and the width out: only the first is named.
        {{"5", "10000", "400", "2500", "101"}, initial},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVantrelPreferencesPageTips::FirstRangeError(c.values[0], c.values[1], c.values[2], c.values[3],
                                                               c.values[4]),
                  c.message)
            << c.values[0] << " " << c.values[4];
}

// A refused delay keeps the sheet open on the page and writes none of its keys; once
// mended, OK writes them and a new list takes its tip delay and switch from the store.
TEST_F(PreferencePagesUserPathTest, TipsRefuseOutOfRangeAndReachNewLists)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageTips>(sheet, kTipsPageIndex);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ControlText(*page, kTipInitialDelay), "1000");
    TypeKeysInto(*page, kTipInitialDelay, "99");
    ClickControl(*page, kHideTableTips);
    ASSERT_NO_FATAL_FAILURE(ClickPageOK(*page));
    ASSERT_TRUE(PumpUntil([&] { return page->m_strLastMessage.Find("tip initial delay") != -1; }, 10000))
        << page->m_strLastMessage.GetString();
    EXPECT_TRUE(IsWindow(sheet->GetSafeHwnd()));
    EXPECT_EQ(sheet->GetActivePageNumber(), kTipsPageIndex);
    EXPECT_EQ(StoredInChild("TipInitialDelay"), "<none>");
    EXPECT_EQ(StoredInChild("HideTableTips"), "<none>");

    TypeKeysInto(*page, kTipInitialDelay, "2000");
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    EXPECT_EQ(StoredInChild("TipInitialDelay"), "2000");
    EXPECT_EQ(StoredInChild("HideTableTips"), "1");
    EXPECT_EQ(StoredInChild("TipVisibleDelay"), "10000") << "every key of the shown page";
    CVirtualListCtrl list;
    list.LoadTipPreferences();
    EXPECT_EQ(list.m_nTipInitialDelay, 2000);
    EXPECT_TRUE(list.m_bHideTableTips);
}

// OK on a page that was never shown writes none of its keys.
TEST_F(PreferencePagesUserPathTest, OKWritesNothingOfPagesNeverShown)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageSched>(sheet, kSchedPageIndex);
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    EXPECT_EQ(StoredInChild("SchedDays"), "5");
    for (const char* key : {"TipInitialDelay", "TipMaxWidth5", "HideTableTips", "IncludeAllY2"})
        EXPECT_EQ(StoredInChild(key), "<none>") << key;
}

// The quotes box follows the CSV box and keeps its value while hidden; OK puts the copy
// switches into effect at once, and the export's table tag
// takes its own attributes.
TEST_F(PreferencePagesUserPathTest, CopyOptionsShowTheirDependentsAndTakeEffectAtOnce)
{
    CVantrelPreferences::SetInt("CopyCSV2", 1, TRUE);
    CVantrelPreferences::SetInt("CopyQuotes", 1, TRUE);
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    FrameSettings().bCopyAll = FALSE;
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageClipboard>(sheet, kClipboardPageIndex);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->GetDlgItem(kCopyQuotes)->IsWindowVisible());
    EXPECT_EQ(IsChecked(*page, kCopyVisible), 1) << "the one default of CopyVisible";
    ClickControl(*page, kCopyCSV);
    EXPECT_FALSE(page->GetDlgItem(kCopyQuotes)->IsWindowVisible());
    EXPECT_EQ(IsChecked(*page, kCopyQuotes), 1);
    ClickControl(*page, kCopyHeadings);
    EXPECT_FALSE(page->GetDlgItem(kCopyMultilines)->IsWindowVisible());
    ClickControl(*page, kCopyAll);
    TypeKeysInto(*page, kTableBorder2, "3");
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));

    ExpectStored({{"CopyCSV2", "0"},
                  {"CopyQuotes", "1"},
                  {"CopyHeadings", "0"},
                  {"CopyMultilines", "1"},
                  {"CopyAll", "1"},
                  {"CopyVisible", "1"},
                  {"TableBorder2", "3"},
                  {"TableBorder", "1"},
                  {"ExportAll", "1"},
                  {"TableSpacing2", "1"}});
    // The switch the frames' copy menu shows checked, without a restart.
    EXPECT_TRUE(FrameSettings().bCopyAll);
    EXPECT_EQ(GetHTMLTableTag(TRUE, FALSE, TRUE, FALSE).Left(20), "<TABLE BORDER = \"3\" ");
    EXPECT_EQ(GetHTMLTableTag(TRUE, TRUE, TRUE, FALSE).Left(20), "<TABLE BORDER = \"1\" ");
}

// The refresh fields follow the refresh box and the grouping buttons the reuse box, whose
// value is written all the same; a stored sort field the list lacks becomes an item.
TEST_F(PreferencePagesUserPathTest, DataViewerPageEnablesItsDependentsAndKeepsAnUnlistedSortField)
{
    CVantrelPreferences::SetString("DiskSortField", "DSKBUSY", TRUE);
    CVantrelPreferences::SetInt("SegregateDataViewer", 2, TRUE);
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageDV>(sheet, kDVPageIndex);
    ASSERT_NE(page, nullptr);
    auto* sort = dynamic_cast<CComboBox*>(page->GetDlgItem(kDiskSortField));
    ASSERT_NE(sort, nullptr);
    EXPECT_NE(sort->FindStringExact(-1, "DSKBUSY"), CB_ERR);
    EXPECT_EQ(ControlText(*page, kDiskSortField), "DSKBUSY");
    EXPECT_EQ(IsChecked(*page, kSegregateLibrary), 1);
    EXPECT_FALSE(page->GetDlgItem(kRefreshSeconds)->IsWindowEnabled());
    ClickControl(*page, kRefreshRealTime);
    EXPECT_TRUE(page->GetDlgItem(kRefreshSeconds)->IsWindowEnabled());
    EXPECT_TRUE(page->GetDlgItem(kShowNewRealTime)->IsWindowEnabled());
    ClickControl(*page, kUseExistingDV);
    for (int id : {kSegregateGroup, kSegregateNone, kSegregateLPAR, kSegregateLibrary})
        EXPECT_FALSE(page->GetDlgItem(id)->IsWindowEnabled()) << id;
    TypeKeysInto(*page, kRefreshSeconds, "abc");
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    ExpectStored({{"JobUseExistingDataViewer", "0"},
                  {"SegregateDataViewer", "2"},
                  {"RefreshRealTimeData", "1"},
                  {"RefreshSeconds", "abc"},
                  {"DiskSortField", "DSKBUSY"},
                  {"MaximizeDV", "1"},
                  {"RankingsN", "2000"}});
}

// A stored classic mode shows as grouped tabs; the status-view box shows only with grouped
// tabs; the border typed is stored as typed and the frames draw it when it lies in 1 to 8.
TEST_F(PreferencePagesUserPathTest, MDITabsPageShowsClassicAsGroupedAndStoresTheBorderAsTyped)
{
    CVantrelPreferences::SetInt("TabbedMDIMode", 0, TRUE);
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    const struct
    {
        const char* border;
        int inEffect;
    } borders[] = {{"8", 8}, {"9", 3}, {"0", 3}, {"1", 1}};
    for (const auto& b : borders)
    {
        CVantrelPreferencesSheet* sheet = nullptr;
        auto* page = OpenPage<CVantrelPreferencesPageTabs>(sheet, kTabsPageIndex);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(IsChecked(*page, kTabsGrouped), 1);
        EXPECT_TRUE(page->GetDlgItem(kTabsMoveRCViews)->IsWindowVisible());
        ClickControl(*page, kTabsUngrouped);
        EXPECT_FALSE(page->GetDlgItem(kTabsMoveRCViews)->IsWindowVisible());
        ClickControl(*page, kTabsGrouped);
        EXPECT_TRUE(page->GetDlgItem(kTabsMoveRCViews)->IsWindowVisible());
        // The classic button stores 0, which the windows apply as grouped tabs.
        ClickControl(*page, kTabsClassic);
        TypeKeysInto(*page, kTabsNCWidth, b.border);
        ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
        EXPECT_EQ(StoredInChild("TabbedMDIMode"), "0");
        EXPECT_EQ(StoredInChild("TabbedNCWidth"), b.border);
        EXPECT_EQ(ChildBorderWidth(CVantrelPreferences::GetString("TabbedNCWidth", "3")), b.inEffect) << b.border;
    }
}

// Select all turns the main-window panes on and auto-hide off, clear all turns them off and
// leaves auto-hide; neither touches the data viewers' boxes. The floating box follows the
// captions box; after OK the frames run with the stored pane look, a pane height that is no
// number (stored as 0) comes back as the frames' bounded height, and the next dimming takes
// the new opacity.
TEST_F(PreferencePagesUserPathTest, AdvancedPaneBoxesFollowTheirButtonsAndTheFramesTakeThePaneLook)
{
    CVantrelPreferences::SetInt("AutoHide", 1, TRUE);
    CVantrelPreferences::SetInt("FindPane3", 1, TRUE);
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageAdvanced>(sheet, kAdvancedPageIndex);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(IsChecked(*page, kGrippers), FrameSettings().bGrippers ? 1 : 0) << "the running value";
    const int mainPanes[] = {kGraphsPane,       kObjectsPane,    kIFSPane,         kActiveJobsPane,
                             kOutputQueuesPane, kSpoolFilesPane, kObjectLocksPane, kUserProfilesPane};
    ClickControl(*page, kSelectAllPanes);
    for (int id : mainPanes)
        EXPECT_EQ(IsChecked(*page, id), 1) << id;
    EXPECT_EQ(IsChecked(*page, kAutoHide), 0);
    EXPECT_EQ(IsChecked(*page, kFindPaneDV), 1);
    EXPECT_EQ(IsChecked(*page, kDataPaneDV), 0);
    ClickControl(*page, kAutoHide);
    ClickControl(*page, kClearAllPanes);
    for (int id : mainPanes)
        EXPECT_EQ(IsChecked(*page, id), 0) << id;
    EXPECT_EQ(IsChecked(*page, kAutoHide), 1);
    EXPECT_EQ(IsChecked(*page, kFindPaneDV), 1);

    if (!IsChecked(*page, kGrippers))
        ClickControl(*page, kGrippers);
    EXPECT_TRUE(page->GetDlgItem(kFloat)->IsWindowVisible());
    ClickControl(*page, kGrippers);
    EXPECT_FALSE(page->GetDlgItem(kFloat)->IsWindowVisible());
    ComboDropDown::Pick(*page, kDimPct, "60");
    TypeKeysInto(*page, kMinPaneHeight, "abc");
    TypeKeysInto(*page, kMinZoomBars, "12345");
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    ExpectStored({{"WRKLNKPane", "0"},
                  {"GraphsPane", "0"},
                  {"AutoHide", "1"},
                  {"FindPane3", "1"},
                  {"Grippers", "0"},
                  {"MinPaneHeight", "200"},
                  {"MinZoomBars", "123"},
                  {"DimPct", "60"}});
    EXPECT_FALSE(FrameSettings().bGrippers) << "the frames reloaded their settings after OK";
    // The next dimming over a modal window takes the new opacity.
    CDimmingPanel dimming;
    ASSERT_NE(dimming.Show(m_window.get(), m_window.get()), nullptr);
    EXPECT_EQ(dimming.GetAlpha(), CDimmingPanel::DimAlpha("60"));
    EXPECT_GT(dimming.GetAlpha(), CDimmingPanel::DimAlpha("30"));
    dimming.Hide();
}

// The four checked numbers of the display page, in order: preview size by atoi, the bars
// without thousands separators, the selection border as a number.
TEST(PreferencesDisplayRanges, TheFirstNumberOutOfRangeNamesItsControlAndMessage)
{
    const CString preview = "The show tab preview (%) must be between 10 and 100.";
    const CString vertical = "The vertical bars value must be between 1 and 5000.";
    const CString horizontal = "The horizontal bars value must be between 1 and 5000.";
    const CString selection = "The selection border width for selected colors/fields must be between 2 and 10.";
    const struct
    {
        const char* preview;
        const char* vertical;
        const char* horizontal;
        int selection;
        int control;
        CString message;
    } cases[] = {
        {"10", "1", "5000", 2, 0, ""},
        {"100", "5,000", "1", 10, 0, ""},
        {" 12", "288", "20", 2, 0, ""},
        {"9", "288", "20", 2, kPreviewSize, preview},
        {"101", "288", "20", 2, kPreviewSize, preview},
        {"", "288", "20", 2, kPreviewSize, preview},
        {"abc", "288", "20", 2, kPreviewSize, preview},
        {"99999999999", "288", "20", 2, kPreviewSize, preview},
        {"25", "5001", "20", 2, kGenBarsVert, vertical},
        {"25", "0", "20", 2, kGenBarsVert, vertical},
        {"25", "-1", "20", 2, kGenBarsVert, vertical},
        {"25", "288", "5,001", 2, kGenBarsHorz, horizontal},
        {"25", "288", "abc", 2, kGenBarsHorz, horizontal},
        {"25", "288", "20", 1, kSelectionWidth, selection},
        {"25", "288", "20", 11, kSelectionWidth, selection},
        // Several out: only the first is named.
        {"9", "0", "0", 1, kPreviewSize, preview},
    };
    for (const auto& c : cases)
    {
        const auto [control, message] =
            CVantrelPreferencesPageGen::FirstRangeError(c.preview, c.vertical, c.horizontal, c.selection);
        EXPECT_EQ(control, c.control) << c.preview << " " << c.vertical << " " << c.horizontal << " " << c.selection;
        EXPECT_EQ(message, c.message) << c.preview << " " << c.vertical;
    }
}

// A refused number keeps the sheet on the display page and writes nothing of it; once
// mended, OK writes the page, a stored title format outside the list goes back unchanged,
// the ranking format is stored under both names, and the frames take the widest column
// and the heading type at once.
TEST_F(PreferencePagesUserPathTest, DisplayPageRefusesThenWritesAndTakesEffect)
{
    const CString odd = CString("CRM %s <system>\n<report name>") + CString(QString(10000, QChar('x')));
    CVantrelPreferences::SetString("JobTitleFormat2", odd, TRUE);
    CVantrelPreferences::SetString("MaxWidth", "75", TRUE);
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = ChoosePreferences();
    ASSERT_NE(sheet, nullptr);
    auto* page = sheet->GetPageOf<CVantrelPreferencesPageGen>(kGenPageIndex);
    ASSERT_EQ(sheet->GetActivePage(), page) << "the first page";
    auto* jobFormats = dynamic_cast<CComboBox*>(page->GetDlgItem(kJobTitleFormat));
    ASSERT_NE(jobFormats, nullptr);
    EXPECT_EQ(jobFormats->GetCount(), 16) << "the fifteen formats and the stored one";
    EXPECT_EQ(ControlText(*page, kJobTitleFormat), CVantrelPreferencesPageGen::ShownTitleFormat(odd));
    EXPECT_TRUE(page->GetDlgItem(kShowMilliseconds)->IsWindowVisible());
    ComboDropDown::Pick(*page, kTimeGrouping, GetTimeRangeGroupName(13));
    EXPECT_FALSE(page->GetDlgItem(kShowMilliseconds)->IsWindowVisible());

    // Another page in front; the refused preview size brings the display page back.
    ClickPageTab<CVantrelPreferencesPageSched>(*sheet, kSchedPageIndex);
    ClickPageTab<CVantrelPreferencesPageGen>(*sheet, kGenPageIndex);
    TypeKeysInto(*page, kPreviewSize, "9");
    TypeKeysInto(*page, kGenBarsVert, "5,000");
    auto* sched = ClickPageTab<CVantrelPreferencesPageSched>(*sheet, kSchedPageIndex);
    ASSERT_NE(sched, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickPageOK(*sched));
    ASSERT_TRUE(PumpUntil([&] { return page->m_strLastMessage.Find("tab preview") != -1; }, 10000))
        << page->m_strLastMessage.GetString();
    EXPECT_EQ(sheet->GetActivePageNumber(), kGenPageIndex);
    EXPECT_EQ(StoredInChild("VKTimeRangeGroupBy"), "<none>");
    EXPECT_EQ(StoredInChild("BarsPerPageVert"), "<none>");

    TypeKeysInto(*page, kPreviewSize, "100");
    TypeKeysInto(*page, kMaxWidth, "50");
    ComboDropDown::Pick(*page, kMonthsOld, "3");
    ComboDropDown::Pick(*page, kHeadingType, "Field names");
    ComboDropDown::Pick(*page, kRankingsTitleFormat,
                        CVantrelPreferencesPageGen::ShownTitleFormat(GetTitleFormatText(6)));
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    const struct
    {
        const char* key;
        CString stored;
    } expected[] = {{"JobTitleFormat2", odd.Left(200)},
                    {"VKTimeRangeGroupBy", "13"},
                    {"BarsPerPageVert", "5,000"},
                    {"PreviewSize", "100"},
                    {"HeadingType", "0"},
                    {"MaxWidth", "50"},
                    {"MonthsOld", "3"},
                    {"GraphRankingsTitleFormat2", GetTitleFormatText(6)},
                    {"GraphRankingsTitleFormat", GetTitleFormatText(6)},
                    {"GraphSelectionTitleFormat2", GetTitleFormatText(1).Left(200)}};
    for (const auto& e : expected)
        EXPECT_EQ(StoredInChild(e.key).Left(200), e.stored) << e.key;
    EXPECT_EQ(CVantrelPreferences::GetString("JobTitleFormat2", ""), odd) << "written back unchanged";
    EXPECT_EQ(FrameSettings().nMaxWidth, 50);
    EXPECT_EQ(m_window->m_settings.nHeadingType, 0);
    const CVantrelQueryDefinition definition;
    EXPECT_EQ(definition.m_iTimeRangeID, 13) << "a new query definition's grouping";
    // The collection libraries' statement marks libraries older than the stored months.
    SetLibraryDescriptionCheck([](const CString&) { return false; });
    CUtil util("SYS1", GetComponentType("VK"));
    const CString libraries = util.BuildCollectionLibsSQL("QAPYVKRUNI", "");
    SetLibraryDescriptionCheck(nullptr);
    EXPECT_NE(libraries.Find("CURRENT TIMESTAMP - 3 MONTHS"), -1) << libraries.GetString();
}

// The redraw rate's range: 0 and 10000 pass, numbers outside and none of its digits refused.
TEST(PreferencesResizeRanges, TheRedrawRateLiesWithinZeroAndTenThousand)
{
    const CString refused = "The 'During resize redraw every' value must be between 0 and 10000 milliseconds";
    const struct
    {
        const char* rate;
        CString message;
    } cases[] = {{"0", ""}, {"10000", ""},   {"500", ""},        {"abc", ""},
                 {"", ""},  {"-1", refused}, {"10001", refused}, {"99999999999", refused}};
    for (const auto& c : cases)
        EXPECT_EQ(CVantrelPreferencesPageResize::RedrawRateError(c.rate), c.message) << c.rate;
}

// Mode 0 fixes the minimal percentage at 2 and mode 1 turns it back to 20; a refused redraw
// rate writes none of the page's keys; saved with mode 0 the page stores 2 and puts the mode
// into effect.
TEST_F(PreferencePagesUserPathTest, ResizeModesSetTheMinimalPercentAndTheModeInEffect)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageResize>(sheet, kResizePageIndex);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ControlText(*page, kResizeMinPct), "20");
    const struct
    {
        const char* mode;
        const char* minimal;
    } steps[] = {{"Minimal (2%)", "2"}, {"Minimal", "20"}, {"Minimal (2%)", "2"}, {"Compact", "2"}};
    for (const auto& step : steps)
    {
        ComboDropDown::Pick(*page, kResizeMode, step.mode);
        EXPECT_EQ(ControlText(*page, kResizeMinPct), step.minimal) << step.mode;
    }
    ComboDropDown::Pick(*page, kResizeMode, "Minimal (2%)");
    ClickControl(*page, kFullScreenMenu);
    TypeKeysInto(*page, kRedrawRate, "10001");
    ASSERT_NO_FATAL_FAILURE(ClickPageOK(*page));
    ASSERT_TRUE(PumpUntil([&] { return page->m_strLastMessage.Find("redraw every") != -1; }, 10000))
        << page->m_strLastMessage.GetString();
    EXPECT_TRUE(IsWindow(sheet->GetSafeHwnd()));
    for (const char* key : {"ResizeMode2", "ResizeMinPct", "ResizeShowMenu", "RedrawRate"})
        EXPECT_EQ(StoredInChild(key), "<none>") << key;

    TypeKeysInto(*page, kRedrawRate, "0");
    ComboDropDown::Pick(*page, kListMaxSize, "50");
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    ExpectStored({{"ResizeMode2", "0"},
                  {"ResizeMinPct", "2"},
                  {"ResizeShowMenu", "0"},
                  {"RedrawRate", "0"},
                  {"ListMaxSize", "50"},
                  {"DropDownListItems", "30"}});
    EXPECT_EQ(CVantrelResizer::GetResizeMode(), 0);
    EXPECT_DOUBLE_EQ(CVantrelResizer::GetListMaxShare(), 0.5) << "the lists' share is in effect after OK";
    CVantrelResizer::SetResizeMode(1);
    CVantrelResizer::SetListMaxShare(CVantrelResizer::kDefaultListMaxShare);
}

// Folders typed without a final "/" show with one the next time and are stored with it on
// the following OK; the session-file command is written to its key, and an emptied field
// leaves the key as it was.
TEST_F(PreferencePagesUserPathTest, TerminalFoldersGainTheirSlashAndTheLaunchCommandReachesItsKey)
{
    const QString commandKey = "Software\\Classes\\FrkFile\\Shell\\Open\\Command";
    auto storedCommand = [&] { return StoredInChild("", commandKey); };
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageFK>(sheet, kFKPageIndex);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ControlText(*page, kSessionsDir).Right(9), "/Plimbor/");
    TypeKeysInto(*page, kEmulatorDir, "/opt/emulator");
    TypeKeysInto(*page, kSessionsDir, "/srv/sessions");
    TypeKeysInto(*page, kFRKLaunch, "/opt/ferrolink/bin/launch %1");
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    EXPECT_EQ(StoredInChild("PLIMBDir2"), "/opt/emulator");
    EXPECT_EQ(storedCommand(), "/opt/ferrolink/bin/launch %1");

    page = OpenPage<CVantrelPreferencesPageFK>(sheet, kFKPageIndex);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ControlText(*page, kEmulatorDir), "/opt/emulator/");
    EXPECT_EQ(ControlText(*page, kSessionsDir), "/srv/sessions/");
    EXPECT_EQ(ControlText(*page, kFRKLaunch), "/opt/ferrolink/bin/launch %1");
    TypeKeysInto(*page, kFRKLaunch, "");
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    EXPECT_EQ(StoredInChild("PLIMBDir2"), "/opt/emulator/");
    EXPECT_EQ(StoredInChild("PLIMBSessionsDir2"), "/srv/sessions/");
    EXPECT_EQ(storedCommand(), "/opt/ferrolink/bin/launch %1");
}

// The colour rows show only with the override box; a find colour is written when picked, a
// reset writes every colour at once and stays when the sheet is closed without OK, other picks
// reach the store on OK.
TEST_F(PreferencePagesUserPathTest, ColoursAreWrittenAtOnceOrOnOKAsTheirRowsSay)
{
    auto storedColour = [](const char* name)
    {
        DWORD value = 0xFFFFFFFF;
        CVantrelReg::ReadDWORD(HKEY_CURRENT_USER, CVantrelPreferences::GeneralSettingsPath(), name, value);
        return value;
    };
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageFonts>(sheet, kFontsPageIndex);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->GetDlgItem(kOverrideFont)->IsWindowVisible());
    for (int id : {kResetColors, kColorFind, kColorHighlight2, kProgramFont})
        EXPECT_FALSE(page->GetDlgItem(id)->IsWindowVisible()) << id;
    ClickControl(*page, kOverrideFont);
    for (int id : {kResetColors, kColorFind, kColorHighlight2, kProgramFont})
        EXPECT_TRUE(page->GetDlgItem(id)->IsWindowVisible()) << id;
    EXPECT_EQ(ControlText(*page, kProgramFont), CVantrelPreferencesPageFonts::FontText(CVantrelPreferences::GetFont()));

    const auto pick = [&](int button, const QColor& colour)
    {
        bool answered = false;
        AnswerColorDialog(colour, answered);
        ClickControl(*page, button);
        EXPECT_TRUE(PumpUntil([&] { return answered; }, 10000)) << button;
    };
    pick(kColorFind, QColor(1, 2, 3));
    EXPECT_EQ(storedColour("ColorYellow"), RGB(1, 2, 3)) << "written when picked";
    pick(kColorHighlight2, QColor(10, 20, 30));
    EXPECT_EQ(g_crHighlight2, RGB(10, 20, 30)) << "in effect at once";
    EXPECT_EQ(storedColour("ColorHighlight2"), 0xFFFFFFFFu) << "stored only by OK";
    ClickControl(*page, kResetColors);
    EXPECT_EQ(storedColour("ColorYellow"), RGB(255, 255, 0));
    EXPECT_EQ(storedColour("ColorHighlight2"), RGB(217, 217, 217));
    EXPECT_EQ(storedColour("ColorHighlight"), RGB(209, 230, 250));
    pick(kColorHighlight, QColor(40, 50, 60));
    // Closed without OK, by its window's close: the reset stays, the later pick is not stored.
    const HWND handle = sheet->GetSafeHwnd();
    CWnd* frame = sheet->GetHostWindow()->GetParentFrame();
    ASSERT_NE(frame, nullptr);
    frame->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 10000));
    EXPECT_EQ(storedColour("ColorHighlight"), RGB(209, 230, 250));
    EXPECT_EQ(storedColour("ColorOrange"), RGB(255, 165, 0));

    page = OpenPage<CVantrelPreferencesPageFonts>(sheet, kFontsPageIndex);
    ASSERT_NE(page, nullptr);
    pick(kColorHighlight2, QColor(70, 80, 90));
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    EXPECT_EQ(storedColour("ColorHighlight2"), RGB(70, 80, 90));
    EXPECT_EQ(storedColour("ColorHighlight"), RGB(40, 50, 60)) << "the running colours on OK";
    CVantrelPreferences::ResetColors();
}

// A face picked through the font chooser is the program's own at once: OverrideFont is
// stored before OK, and the main window and the window holding the sheet take the font.
TEST_F(PreferencePagesUserPathTest, AFontPickedThroughTheChooserIsStoredAtOnceAndReachesEveryFrame)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageFonts>(sheet, kFontsPageIndex);
    ASSERT_NE(page, nullptr);
    auto* host = dynamic_cast<CVantrelResizer*>(sheet->GetHostWindow()->GetParentFrame());
    ASSERT_NE(host, nullptr);
    // The frames hold another font until the pick.
    CVantrelFont other;
    m_window->ApplyFontToAllFrames(&other);
    ASSERT_EQ(host->GetResizerFont(), &other);
    ClickControl(*page, kOverrideFont);
    const LOGFONT before = CVantrelPreferences::GetFont()->m_logFont;
    const int beforeSize = CVantrelPreferences::GetFont()->m_nPointSize;
    const auto answer = [](const char* face, int tenths)
    {
        CVantrelFont::SetFontDialog(
            [=](CWnd*, BOOL, LOGFONT& font, int& size, COLORREF&) -> BOOL
            {
                std::strncpy(font.lfFaceName, face, sizeof(font.lfFaceName) - 1);
                size = tenths;
                return TRUE;
            });
    };
    answer("DejaVu Sans Mono", 140);
    ClickControl(*page, kChooseProgramFont);
    CVantrelFont* font = CVantrelPreferences::GetFont();
    EXPECT_EQ(CString(font->m_logFont.lfFaceName), CString("DejaVu Sans Mono"));
    EXPECT_EQ(StoredInChild("OverrideFont"), "1") << "stored before OK";
    EXPECT_GE(ControlText(*page, kProgramFont).Find("DejaVu Sans Mono"), 0);
    EXPECT_EQ(m_window->GetResizerFont(), font);
    EXPECT_EQ(host->GetResizerFont(), font);

    // The first font back through the same chooser.
    answer(before.lfFaceName, beforeSize * 10);
    ClickControl(*page, kChooseProgramFont);
    CVantrelFont::SetFontDialog(nullptr);
    EXPECT_EQ(CString(CVantrelPreferences::GetFont()->m_logFont.lfFaceName), CString(before.lfFaceName));
}

// With the debug log on, start-up builds a sheet unshown so that every page reads once: a
// fresh store then holds nothing new, and the frames, which read after the pages, see the
// same defaults as the pages show.
TEST_F(PreferencePagesUserPathTest, TheDebugLogStartupReadsEveryPageAndWritesNothing)
{
    CVantrelLog::SetDebugLog(true);
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    EXPECT_TRUE(LogText().contains("Reading every preference through an unshown preferences sheet"));
    for (const char* key : {"Thousands", "MaxWidth", "CopyVisible", "TipInitialDelay", "SchedDays", "DiskSortField"})
        EXPECT_EQ(StoredInChild(key), "<none>") << key;
    EXPECT_TRUE(OpenSheets().empty());
    CVantrelLog::SetDebugLog(false);

    const CFrameSettings& settings = FrameSettings();
    EXPECT_TRUE(settings.bThousands);
    EXPECT_EQ(settings.nMaxWidth, 75);
    EXPECT_TRUE(settings.bCopyVisible);
    CVantrelPreferencesSheet* sheet = ChoosePreferences();
    ASSERT_NE(sheet, nullptr);
    auto* display = sheet->GetPageOf<CVantrelPreferencesPageGen>(kGenPageIndex);
    EXPECT_EQ(IsChecked(*display, kThousands), 1);
    EXPECT_EQ(ControlText(*display, kMaxWidth), "75");
    auto* copy = ClickPageTab<CVantrelPreferencesPageClipboard>(*sheet, kClipboardPageIndex);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(IsChecked(*copy, kCopyVisible), 1);
}

namespace
{
class PreferenceDefaultsTest : public CoreTest
{
};
} // namespace

// On a fresh store a shared preference reads the same whichever reader comes first: the
// copy's thousands switch that saves and restores the value, or the frames' settings load.
TEST_F(PreferenceDefaultsTest, ASharedPreferenceReadsTheSameWhicheverReaderComesFirst)
{
    for (const bool copyFirst : {true, false})
    {
        CVantrelPreferences::Cleanup();
        CFrameSettingsBlock block;
        CFrameSettings global;
        if (copyFirst)
        {
            const CThousandsOff off;
        }
        LoadFrameSettings(block, global);
        if (!copyFirst)
        {
            const CThousandsOff off;
        }
        EXPECT_TRUE(global.bThousands) << copyFirst;
        EXPECT_EQ(CVantrelPreferences::GetInt("Thousands", 0), 1) << copyFirst;
        EXPECT_EQ(global.nMaxWidth, 75) << copyFirst;
        EXPECT_TRUE(global.bCopyVisible) << copyFirst;
        EXPECT_EQ(CVantrelPreferences::GetInt("CopyVisible", 0), 1) << copyFirst;
    }
}
