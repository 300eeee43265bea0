// The view mixin's data model over real windows: pairs that read null once their window
// is gone, the child frames by class, pages and their sheets, the list setters, the
// busy state in the windows manager, find state and timing notes.
#include "AppLog.h"
#include "CFrameWnd.h"
#include "CListCtrl.h"
#include "ChildFrameViews.h"
#include "FakeClock.h"
#include "FindPaneLink.h"
#include "Globals.h"
#include "MainFrameLink.h"
#include "VantrelView.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <thread>

namespace
{
// A window of a given kind.
class KindWnd : public CWnd, public IVantrelWindow
{
public:
    explicit KindWnd(WindowKind kind, bool alsoListView = false) : m_kind(kind), m_bAlsoListView(alsoListView) {}
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return m_kind; }
    bool IsWindowKind(WindowKind kind) const override
    {
        return IVantrelWindow::IsWindowKind(kind) || (m_bAlsoListView && kind == WindowKind::VirtualListView);
    }
    BOOL Make(CWnd* parent) { return CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 80), parent, 0); }

private:
    WindowKind m_kind;
    bool m_bAlsoListView;
};

class MainFrame : public CFrameWnd, public CMainFrameLink
{
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    int ShowMessageBox(HWND, const CString&, UINT, const CString&, int, int, BOOL) override { return 0; }
    int SetError(const CString&, int, int, UINT, BOOL, BOOL) override { return 0; }
    void SetStatusBarText(const CString&, int, BOOL) override {}
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition*) override { return nullptr; }
    void NotifyActiveViewKind(int kind) override { m_vecKinds.push_back(kind); }
    void NotifyWindowStateChanged(HWND child, const CString& state) override
    {
        m_vecStates.emplace_back(child, state.ToStdString());
    }
    std::vector<int> m_vecKinds;
    std::vector<std::pair<HWND, std::string>> m_vecStates;
};

// A child frame of a given class, with the views it hands out.
class ChildFrame : public CFrameWnd, public IVantrelWindow, public IChildFrameViews
{
public:
    ChildFrame(WindowKind kind, MainFrame* main) : m_kind(kind), m_pMain(main) {}
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return m_kind; }
    CWnd* GetChildMainFrame() override { return m_pMain; }
    CWnd* GetFrameView(FrameViewRole role) override
    {
        auto it = m_mapViews.find(role);
        return it == m_mapViews.end() ? nullptr : it->second;
    }
    BOOL Make() { return CreateEx(0, nullptr, "child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), m_pMain, 0); }
    std::map<FrameViewRole, CWnd*> m_mapViews;

private:
    WindowKind m_kind;
    MainFrame* m_pMain;
};

class ViewMixinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            main.CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0));
        // Error lines reach the message bar's sink once they are written to a log file.
        CVantrelLog::Close();
        g_strLogFilePath = CString(std::string(std::getenv("VANTREL_TEST_ROOT")) + "/view-mixin.log");
        CVantrelLog::SetMessageBarSink([this](HWND, const CString& text, int)
                                       { m_vecErrors.push_back(text.ToStdString()); });
    }
    void TearDown() override
    {
        CVantrelLog::SetMessageBarSink(nullptr);
        CVantrelLog::Close();
        main.DestroyWindow();
    }
    MainFrame main;
    std::vector<std::string> m_vecErrors;
};
} // namespace

TEST_F(ViewMixinTest, APairReadsNullOnceItsWindowIsDestroyed)
{
    CVantrelView view;
    KindWnd sql(WindowKind::SQLView);
    KindWnd legend(WindowKind::LegendView);
    ASSERT_TRUE(sql.Make(&main));
    ASSERT_TRUE(legend.Make(&main));
    view.SetSQLView(&sql);
    view.SetLegendView(&legend);
    EXPECT_EQ(view.GetSQLView(), &sql);
    sql.DestroyWindow();
    EXPECT_EQ(view.GetSQLView(), nullptr);
    EXPECT_EQ(view.GetLegendView(), &legend) << "the other pair stays";
    view.SetLegendView(&sql);
    EXPECT_EQ(view.GetLegendView(), nullptr) << "a window that is gone clears the pair";
}

TEST_F(ViewMixinTest, EachChildFrameKindSetsItsPairAndAnotherChildFails)
{
    for (WindowKind kind :
         {WindowKind::ChildWnd, WindowKind::SQLChildWnd, WindowKind::GraphWnd, WindowKind::CSVGraphWnd,
          WindowKind::SplitterChildWnd, WindowKind::MergedWnd, WindowKind::SessionHistoryWnd})
    {
        SCOPED_TRACE(static_cast<int>(kind));
        ChildFrame frame(kind, &main);
        ASSERT_TRUE(frame.Make());
        CVantrelView view;
        EXPECT_TRUE(view.SetFramePointers(&frame));
        EXPECT_EQ(view.GetChildFrame(kind), &frame);
        EXPECT_EQ(view.GetMDIChild(), &frame);
        EXPECT_EQ(view.GetMainFrameWnd(), &main);
        EXPECT_EQ(view.GetMainFrame(), static_cast<CMainFrameLink*>(&main));
        for (WindowKind other : {WindowKind::ChildWnd, WindowKind::MergedWnd})
        {
            if (other != kind)
            {
                EXPECT_EQ(view.GetChildFrame(other), nullptr);
            }
        }
        frame.DestroyWindow();
    }
    ChildFrame plain(WindowKind::MDIChildWndEx, &main);
    ASSERT_TRUE(plain.Make());
    CVantrelView view;
    m_vecErrors.clear();
    EXPECT_FALSE(view.SetFramePointers(&plain));
    EXPECT_EQ(view.GetMDIChild(), &plain);
    KindWnd dialog(WindowKind::Dialog);
    ASSERT_TRUE(dialog.Make(&main));
    EXPECT_FALSE(view.SetFramePointers(&dialog));
    EXPECT_TRUE(view.SetFramePointers(&main));
    EXPECT_THAT(m_vecErrors,
                ::testing::ElementsAre(
                    ::testing::HasSubstr("CVantrelView::SetFramePointers(CWnd* pWnd) failed - unexpected pWnd type"),
                    ::testing::HasSubstr("CVantrelView::SetFramePointers(CWnd* pWnd) failed - pWnd !CMainFrame and "
                                         "!CVantrelMDIChildWndEx")));
    plain.DestroyWindow();
}

TEST_F(ViewMixinTest, CreationFindsTheDialogOrTheSheetAndAPageWithoutItsSheetFails)
{
    ChildFrame frame(WindowKind::ChildWnd, &main);
    ASSERT_TRUE(frame.Make());
    KindWnd sheet(WindowKind::PropertySheet);
    ASSERT_TRUE(sheet.Make(&frame));
    KindWnd page(WindowKind::PropertyPage);
    ASSERT_TRUE(page.Make(&sheet));
    KindWnd control(WindowKind::VirtualListCtrl);
    ASSERT_TRUE(control.Make(&page));

    CVantrelView onPage;
    EXPECT_TRUE(onPage.OnCreateHelper(nullptr, &page));
    EXPECT_EQ(onPage.GetOwnWnd(), &page);
    EXPECT_EQ(onPage.GetPropertySheet(), &sheet);
    EXPECT_EQ(onPage.GetChildFrame(WindowKind::ChildWnd), &frame);
    // Off the user-interface thread the sheet comes only with permission.
    CWnd* allowed = nullptr;
    CWnd* refused = &page;
    std::thread(
        [&]
        {
            allowed = onPage.GetPropertySheet(TRUE);
            refused = onPage.GetPropertySheet(FALSE);
        })
        .join();
    EXPECT_EQ(allowed, &sheet);
    EXPECT_EQ(refused, nullptr);
    CVantrelView onControl;
    EXPECT_TRUE(onControl.OnCreateHelper(nullptr, &control)) << "its parent is a page with a sheet";
    EXPECT_EQ(onControl.GetPropertySheet(), &sheet);

    KindWnd orphan(WindowKind::PropertyPage);
    ASSERT_TRUE(orphan.Make(&frame));
    CVantrelView onOrphan;
    m_vecErrors.clear();
    EXPECT_FALSE(onOrphan.OnCreateHelper(nullptr, &orphan)) << "the page's parent is no sheet";
    EXPECT_THAT(m_vecErrors, ::testing::ElementsAre(::testing::HasSubstr("CVantrelView::OnCreateHelper failed!")));
    EXPECT_FALSE(CVantrelView().OnCreateHelper(nullptr, nullptr));

    KindWnd dialog(WindowKind::Dialog);
    ASSERT_TRUE(dialog.Make(&main));
    KindWnd edit(WindowKind::Other);
    ASSERT_TRUE(edit.Make(&dialog));
    CVantrelView inDialog;
    EXPECT_TRUE(inDialog.OnCreateHelper(nullptr, &edit));
    EXPECT_EQ(inDialog.GetDialog(), &dialog);
    frame.DestroyWindow();
    dialog.DestroyWindow();
}

TEST_F(ViewMixinTest, ListSettersCheckTheClassAndAFailedListCtrlClearsFourPairs)
{
    KindWnd listView(WindowKind::VirtualListView);
    KindWnd data(WindowKind::DataView, true);
    KindWnd tree(WindowKind::TreeDataView);
    CListCtrl list;
    ASSERT_TRUE(listView.Make(&main));
    ASSERT_TRUE(data.Make(&main));
    ASSERT_TRUE(tree.Make(&main));
    ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 100, 100), &main, 7));

    CVantrelView view;
    view.SetDataView(&data);
    EXPECT_EQ(view.GetDataView(), &data);
    EXPECT_EQ(view.GetListView(), &data) << "a data view that is also a list view";
    view.SetDataView(&tree);
    EXPECT_EQ(view.GetDataView(), nullptr) << "not a data view";
    EXPECT_EQ(view.GetListView(), nullptr);

    view.SetDataView(&data);
    view.SetListView(&listView);
    view.SetTreeDataView(&tree);
    view.SetListCtrl(&list);
    EXPECT_EQ(view.GetListCtrl(), &list);
    EXPECT_EQ(view.GetListView(), &listView);
    view.SetListCtrl(&tree);
    EXPECT_EQ(view.GetListCtrl(), nullptr);
    EXPECT_EQ(view.GetListView(), nullptr);
    EXPECT_EQ(view.GetVirtualListCtrl(), nullptr);
    EXPECT_EQ(view.GetDataView(), nullptr);
    EXPECT_EQ(view.GetTreeDataView(), nullptr);
}

TEST_F(ViewMixinTest, SiblingViewsComeFromTheChildFrame)
{
    ChildFrame frame(WindowKind::GraphWnd, &main);
    ASSERT_TRUE(frame.Make());
    KindWnd graph(WindowKind::GraphView);
    KindWnd legend(WindowKind::LegendView);
    KindWnd cache(WindowKind::GraphCacheView, true);
    for (KindWnd* w : {&graph, &legend, &cache})
        ASSERT_TRUE(w->Make(&frame));
    frame.m_mapViews = {
        {FrameViewRole::GraphView, &graph}, {FrameViewRole::LegendView, &legend}, {FrameViewRole::CachePane, &cache}};
    CVantrelView view;
    ASSERT_TRUE(view.SetFramePointers(&frame));
    view.SetViewPointers();
    EXPECT_EQ(view.GetGraphView(), &graph);
    EXPECT_EQ(view.GetLegendView(), &legend);
    EXPECT_EQ(view.GetGraphCacheView(), &cache);
    EXPECT_EQ(view.GetListView(), &cache);
    EXPECT_EQ(view.GetListObject(), &cache);
    frame.DestroyWindow();
}

TEST_F(ViewMixinTest, BusyStateReachesTheWindowsManagerAndTheActiveKindTheFrame)
{
    ChildFrame frame(WindowKind::SQLChildWnd, &main);
    ASSERT_TRUE(frame.Make());
    KindWnd own(WindowKind::Other);
    ASSERT_TRUE(own.Make(&frame));
    CVantrelView view;
    view.SetOwnWnd(&own);
    view.SetMainFramePointer(&main);
    view.m_nViewKind = CVantrelView::kViewTable;
    view.SetBusy(TRUE, TRUE);
    view.SetBusy(FALSE, FALSE);
    EXPECT_THAT(main.m_vecStates, ::testing::ElementsAre(std::pair{frame.GetSafeHwnd(), std::string("Busy")},
                                                         std::pair{frame.GetSafeHwnd(), std::string("Ready")}));
    view.NotifyActiveViewKind();
    EXPECT_THAT(main.m_vecKinds, ::testing::ElementsAre(CVantrelView::kViewTable));
    own.DestroyWindow();
    view.SetBusy(TRUE, TRUE);
    EXPECT_TRUE(view.IsBusy()) << "the flag follows whatever happens";
    EXPECT_EQ(main.m_vecStates.size(), 2u) << "a window that is gone reports nothing";
    frame.DestroyWindow();
}

// The frame's find pane: what it was told, in order.
class FakeFindPane : public IFindPane
{
public:
    BOOL IsPaneVisible() const override { return m_bVisible; }
    void Reset() override { m_vecCalls.push_back("reset"); }
    void SetSearchText(const CString& text) override { m_vecCalls.push_back("text=" + text.ToStdString()); }
    void SetSearchedWindow(int kind, const CString& text) override
    {
        m_vecCalls.push_back("window=" + std::to_string(kind) + "," + text.ToStdString());
    }
    BOOL m_bVisible = FALSE;
    std::vector<std::string> m_vecCalls;
};

TEST_F(ViewMixinTest, TheFindPaneIsResetOnlyWhenShownAndAttachingNeedsAFrame)
{
    FakeFindPane pane;
    std::vector<BOOL> creates;
    SetFindPaneSource(
        [&](CMainFrameLink* frame, BOOL bCreate) -> IFindPane*
        {
            creates.push_back(bCreate);
            if (bCreate)
                pane.m_bVisible = TRUE;
            return frame == static_cast<CMainFrameLink*>(&main) ? &pane : nullptr;
        });
    CVantrelView view;
    view.m_nViewKind = CVantrelView::kViewPage;
    // No frame: nothing asked, nothing attached.
    view.AttachFindPane();
    EXPECT_TRUE(creates.empty());
    view.SetMainFramePointer(&main);
    // Hidden: left alone.
    EXPECT_EQ(view.ResetFindPane(), 0);
    EXPECT_TRUE(pane.m_vecCalls.empty());
    const std::vector<std::string> pointed = {"reset", "text=", "window=9,"};
    view.AttachFindPane();
    EXPECT_EQ(pane.m_vecCalls, pointed);
    pane.m_vecCalls.clear();
    view.m_nViewKind = CVantrelView::kViewDialog;
    view.ResetFindPane();
    EXPECT_EQ(pane.m_vecCalls, (std::vector<std::string>{"reset", "text=", "window=17,"}));
    EXPECT_EQ(creates, (std::vector<BOOL>{FALSE, TRUE, FALSE}));
    SetFindPaneSource(nullptr);
}

TEST_F(ViewMixinTest, FindIndexStaysWithinTheHitsAndClearingMayKeepThem)
{
    CVantrelView view;
    view.GetFindHits() = {{1, 0}, {4, 2}};
    view.SetFindIndex(1);
    EXPECT_EQ(view.GetFindIndex(), 1);
    view.SetFindIndex(2);
    EXPECT_EQ(view.GetFindIndex(), -1);
    view.SetFindIndex(0);
    view.ClearFindState(FALSE, TRUE);
    EXPECT_EQ(view.GetFindIndex(), 0);
    EXPECT_EQ(view.GetFindHits().size(), 2u);
    view.ClearFindState(FALSE, FALSE);
    EXPECT_EQ(view.GetFindIndex(), -1);
    EXPECT_TRUE(view.GetFindHits().empty());
}

TEST_F(ViewMixinTest, TimingNotesOfZeroTwelveAndThirtyMillisecondsGiveTwoEntries)
{
    FakeClock clock;
    CVantrelView view;
    view.AddTiming("before", FALSE);
    EXPECT_TRUE(view.GetTimings().empty()) << "timing is off";
    view.m_nTimingStart = GetTickCount64();
    view.AddTiming("nothing", TRUE);
    clock.Sleep(12);
    view.AddTiming("connect", TRUE);
    clock.Sleep(30);
    view.AddTiming("fetch", TRUE);
    EXPECT_EQ(view.GetTimings().size(), 3u);
    EXPECT_EQ(view.GetTimingText(TRUE), "connect (12 ms)  fetch (30 ms)  ");
    EXPECT_TRUE(view.GetTimings().empty());
}
