// Explorer windows, the session history window and the program's splitter in a real data
// viewer frame: views of the registered classes, the close rules of the list pane (its
// statement held by the simulated host), the hints beside hidden graph panes, the marked
// pane of a merged window's splitter and the bookmark placeholders of an explorer.
#include "FrameTestSupport.h"
#include "HostFrameTest.h"

#include "Bookmarks.h"
#include "CDocument.h"
#include "CaptionBarOwner.h"
#include "Cursor.h"
#include "ExplorerTreePane.h"
#include "ExplorerViewClasses.h"
#include "FrameCommandHooks.h"
#include "FramesResourceIds.h"
#include "GraphSplitterHints.h"
#include "ODBCDataManager.h"
#include "OdbcTestHelpers.h"
#include "ReportWindowClasses.h"
#include "SqlHostTest.h"
#include "VantrelMergedWnd.h"
#include "VantrelPreferences.h"
#include "VantrelSessionHistoryWnd.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelSplitterWnd.h"
#include "VirtualListView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <memory>

namespace
{
constexpr int kBookmarkType = 21;
constexpr int kSessionType = 20;
constexpr int kNoViewsType = 2;
constexpr DWORD kExplorerChildStyle = 0x41CF0000;

class ExplorerTestTree : public CView, public IExplorerTreePane
{
    DECLARE_DYNCREATE(ExplorerTestTree)
public:
    void OnDraw(CDC*) override {}
    void LoadTipPreferences() override { ++m_nTipLoads; }
    void RefreshTree() override { ++m_nRefreshes; }
    BOOL SelectFirstRootChild() override { return FALSE; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == TVM_SETINDENT)
            m_nIndent = static_cast<int>(wParam);
        return CView::WindowProc(message, wParam, lParam);
    }
    int m_nTipLoads = 0;
    int m_nRefreshes = 0;
    int m_nIndent = -1;
};
IMPLEMENT_DYNCREATE(ExplorerTestTree, CView)

class ExplorerTestList : public CVirtualListView
{
    DECLARE_DYNCREATE(ExplorerTestList)
};
IMPLEMENT_DYNCREATE(ExplorerTestList, CVirtualListView)

class ExplorerPlainView : public CView
{
    DECLARE_DYNCREATE(ExplorerPlainView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(ExplorerPlainView, CView)

// A graph window whose column splitter has its SQL editor over the graph over the table.
class HintGraphFrame : public CVantrelMDIChildWndEx, public IGraphSplitterHints
{
public:
    WindowKind GetWindowKind() const override { return WindowKind::GraphWnd; }
    BOOL Reconnect(CString) override { return TRUE; }
    BOOL OwnsView(CView*) override { return TRUE; }
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* context) override
    {
        if (!m_wndColumn.CreateStatic(this, 3, 1))
            return FALSE;
        for (int row = 0; row < 3; ++row)
            if (!m_wndColumn.CreateView(row, 0, RUNTIME_CLASS(ExplorerPlainView), CSize(100, row == 1 ? 150 : 40),
                                        context))
                return FALSE;
        return TRUE;
    }
    BOOL HasSingleGraphView() override { return m_bSingle; }
    BOOL IsSQLEditorHidden() override { return m_bEditorHidden; }
    BOOL IsTableHidden() override { return m_bTableHidden; }
    BOOL IsLegendFrozen() override { return m_bFrozen; }
    CVantrelSplitterWnd m_wndColumn{CVantrelSplitterWnd::kGraphColumnStyle};
    BOOL m_bSingle = TRUE;
    BOOL m_bEditorHidden = TRUE;
    BOOL m_bTableHidden = FALSE;
    BOOL m_bFrozen = FALSE;
};

class ExplorerTestFilterPane : public IBookmarkFilterPane
{
public:
    void SetSystem(const CString&) override {}
    void SetFilterTexts(const CString&, const CString&) override {}
    void UpdateControls() override {}
    void OnOpen() override {}
};

class ExplorerWindowsTest : public HostFrameTest
{
protected:
    static void SetUpTestSuite()
    {
        HostFrameTest::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        std::string failure;
        ASSERT_TRUE(RunStatements(s_host->DefaultConnectionString(), NumberTableStatements(), failure)) << failure;
    }
    void SetUp() override
    {
        SqlHostTest::SetUp();
        CVantrelPreferences::SetInt("TabbedMDIMode", 2, TRUE);
        RegisterSplitterChildWindowClass();
        ASSERT_TRUE(RegisterExplorerViewClasses(kBookmarkType, RUNTIME_CLASS(ExplorerTestTree),
                                                RUNTIME_CLASS(ExplorerTestList)));
        ASSERT_TRUE(RegisterExplorerViewClasses(kSessionType, RUNTIME_CLASS(ExplorerTestTree),
                                                RUNTIME_CLASS(ExplorerTestList)));
        m_pFrame = std::make_unique<CountingFrame>();
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW));
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFrame->MoveWindow(0, 0, 1000, 700);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        if (m_pManager)
            PumpUntil([&] { return !m_pManager->IsRunning(); }, 30000);
        QCoreApplication::processEvents();
        if (m_pFrame && m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        m_pFrame.reset();
        m_pManager.reset();
        m_pDefinition.reset();
        RegisterExplorerViewClasses(kBookmarkType, nullptr, nullptr);
        RegisterExplorerViewClasses(kSessionType, nullptr, nullptr);
        RegisterReportWindowClass("CVantrelSplitterChildWnd", {});
        SqlHostTest::TearDown();
    }
    // An explorer window as the component windows make it, through the registered class;
    // with a statement its list runs it in the first update.
    CVantrelSplitterChildWnd* OpenExplorer(int type, const CString& system, const CString& sql = CString())
    {
        const CReportWindowClass* windowClass = FindReportWindowClass("CVantrelSplitterChildWnd");
        if (!windowClass || !windowClass->makeFrame)
            return nullptr;
        CReportWindowRequest request;
        request.iComponentType = type;
        request.strSystem = system;
        request.pDocument = new CDocument;
        auto* child = dynamic_cast<CVantrelSplitterChildWnd*>(windowClass->makeFrame(request));
        CCreateContext context;
        context.m_pCurrentDoc = request.pDocument;
        context.m_pCurrentFrame = m_pFrame.get();
        child->m_bDeleteWithWindow = FALSE;
        if (!child->LoadFrame(IDR_MAINFRAME, kExplorerChildStyle, m_pFrame.get(), &context, "Explorer", 0))
        {
            delete child;
            delete request.pDocument;
            return nullptr;
        }
        child->m_bDeleteWithWindow = TRUE;
        if (!sql.IsEmpty())
            BindStatement(child->GetRightPane(), sql);
        windowClass->initialUpdate(*child, request);
        child->ShowWindow(SW_SHOW);
        QCoreApplication::processEvents();
        return child;
    }
    void BindStatement(CWnd* pane, const CString& sql)
    {
        auto* list = dynamic_cast<ExplorerTestList*>(pane);
        ASSERT_TRUE(list);
        m_pDefinition = Definition(sql);
        m_pManager = std::make_unique<CODBCDataManager>(m_pDefinition.get(), list, FALSE, 0, CString(), TRUE, TRUE,
                                                        nullptr, nullptr, FALSE);
        list->SetDataManager(m_pManager.get());
    }
    HintGraphFrame* OpenGraph()
    {
        auto* graph = new HintGraphFrame;
        CCreateContext context;
        context.m_pCurrentFrame = m_pFrame.get();
        graph->m_bDeleteWithWindow = FALSE;
        if (!graph->LoadFrame(IDR_MAINFRAME, kExplorerChildStyle, m_pFrame.get(), &context, "Graph", 0))
        {
            delete graph;
            return nullptr;
        }
        graph->m_bDeleteWithWindow = TRUE;
        graph->ShowWindow(SW_SHOW);
        QCoreApplication::processEvents();
        return graph;
    }
    static void CloseByUser(CWnd& window)
    {
        window.GetWidget()->close();
        QCoreApplication::processEvents();
    }
    bool HostHolds(const std::string& part)
    {
        return PumpUntil([&] { return s_host->Control("statements").find(part) != std::string::npos; }, 10000);
    }

    std::unique_ptr<CountingFrame> m_pFrame;
    std::unique_ptr<CVantrelQueryDefinition> m_pDefinition;
    std::unique_ptr<CODBCDataManager> m_pManager;
};
} // namespace

TEST_F(ExplorerWindowsTest, AComponentTypeWithoutViewsGivesAnEmptySplitterAndARegisteredOneItsTreeAndList)
{
    EXPECT_FALSE(
        RegisterExplorerViewClasses(kNoViewsType, RUNTIME_CLASS(ExplorerTestTree), RUNTIME_CLASS(ExplorerTestList)))
        << "a type without explorer views keeps none";
    CVantrelSplitterChildWnd* empty = OpenExplorer(kNoViewsType, "SYSA");
    ASSERT_TRUE(empty) << "no failure";
    EXPECT_TRUE(IsWindow(empty->m_wndSplitter.GetSafeHwnd()));
    EXPECT_EQ(empty->GetLeftPane(), nullptr);
    EXPECT_EQ(empty->GetRightPane(), nullptr);
    EXPECT_FALSE(empty->SelectFirstTreeItem());
    const HWND hEmpty = empty->GetSafeHwnd();
    CloseByUser(*empty);
    EXPECT_FALSE(IsWindow(hEmpty)) << "an empty explorer closes";

    CVantrelSplitterChildWnd* explorer = OpenExplorer(kBookmarkType, "SYSA");
    ASSERT_TRUE(explorer);
    auto* tree = dynamic_cast<ExplorerTestTree*>(explorer->GetLeftPane());
    auto* list = dynamic_cast<ExplorerTestList*>(explorer->GetRightPane());
    ASSERT_TRUE(tree && list);
    EXPECT_EQ(explorer->GetWindowKind(), WindowKind::SplitterChildWnd);
    EXPECT_EQ(explorer->GetFrameView(FrameViewRole::SplitterPaneB), list);
    EXPECT_TRUE(explorer->OwnsView(tree));
    EXPECT_TRUE(explorer->OwnsView(list));
    explorer->SetTreeIndent(24);
    EXPECT_EQ(tree->m_nIndent, 24);
    explorer->RefreshViews();
    EXPECT_EQ(tree->m_nTipLoads, 1);
    explorer->SetHeadingType(0);
    EXPECT_EQ(list->m_nHeadingType, 0);
    explorer->SetWindowTitle("12 Bookmarks");
    EXPECT_EQ(explorer->m_strWindowTitle, "12 Bookmarks");
}

TEST_F(ExplorerWindowsTest, ClosingWhileTheListsStatementRunsStartsTheCancelAndACloseAfterTheEndCloses)
{
    // The host holds the list's first statement (no other job's request takes the delay).
    ASSERT_EQ(s_host->Control("delay 5000 WHERE N < 50"), "ok");
    CVantrelSplitterChildWnd* explorer = OpenExplorer(kBookmarkType, System(), "SELECT N FROM QGPL/BIG WHERE N < 50");
    ASSERT_TRUE(explorer);
    const HWND hExplorer = explorer->GetSafeHwnd();
    ASSERT_TRUE(HostHolds("WHERE N < 50"));
    ASSERT_TRUE(m_pManager->IsRunning());

    CloseByUser(*explorer);
    ASSERT_TRUE(IsWindow(hExplorer)) << "the window stays while the cancel runs";
    if (m_pManager->IsCanceling() || m_pManager->m_bCancelRequested.load())
    {
        CloseByUser(*explorer);
        EXPECT_TRUE(IsWindow(hExplorer));
        // The close is refused while the cancel runs; a cancel that ended between the look
        // above and this close lets the close start the next one instead.
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                return LogText().contains("CVantrelSplitterChildWnd::OnClose() - abort, cancel already in progress") ||
                       m_pManager->GetMessageLog().Q().count("RunSQLCancel at") >= 2;
            },
            5000))
            << m_pManager->GetMessageLog().ToStdString();
    }
    ASSERT_TRUE(PumpUntil([&] { return !m_pManager->IsRunning() && !m_pManager->IsCanceling(); }, 20000));
    EXPECT_TRUE(IsWindow(hExplorer)) << "the end of the statement closes nothing by itself";
    // The cancel thread clears the request once the driver took it, so the log is what stays.
    EXPECT_GE(m_pManager->GetMessageLog().Find("RunSQLCancel at"), 0)
        << "the close started the cancel: " << m_pManager->GetMessageLog().ToStdString();
    ASSERT_TRUE(PumpUntil([&] { return !m_pManager->m_bCancelRequested.load(); }, 5000));
    CloseByUser(*explorer);
    EXPECT_FALSE(IsWindow(hExplorer)) << "a close after the end closes";
}

TEST_F(ExplorerWindowsTest, ReconnectResetsTheListOfTheSameSystemWhateverItsCaseAndBlanks)
{
    CVantrelSplitterChildWnd* explorer = OpenExplorer(kBookmarkType, System(), "SELECT D FROM QGPL/DIGITS");
    ASSERT_TRUE(explorer);
    ASSERT_TRUE(PumpUntil([&] { return !m_pManager->IsBusy() && m_pManager->GetRecordCount() == 10; }, 30000));
    ASSERT_TRUE(PumpUntil([&] { return m_pManager->GetCachedRowCount() > 0; }));
    const int cached = m_pManager->GetCachedRowCount();
    CString other = System() + "X";
    EXPECT_TRUE(explorer->Reconnect(other));
    EXPECT_EQ(m_pManager->GetCachedRowCount(), cached) << "another system's reset keeps the rows";
    CString spelled = System();
    spelled.MakeLower();
    EXPECT_TRUE(explorer->Reconnect(spelled + " "));
    EXPECT_EQ(m_pManager->GetCachedRowCount(), 0) << "the same system in lower case with a blank resets the manager";
}

TEST_F(ExplorerWindowsTest, ABookmarkWithSysAtOpenedOverAnExplorerOfSYSAOpensWithSYSA)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        QFile file(folder.path() + "/Bookmark_Jobs.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("vantrel:///viewinfo1[type=CFolderJobs,sys=@,lib=MYLIB,id=5]");
    }
    ReloadBookmarks(folder.path());
    ASSERT_EQ(g_vecBookmarks.size(), 1u);
    std::vector<CString> opened;
    SetBookmarkLinkOpener(
        [&](const CString& resolved, const CString&)
        {
            opened.push_back(resolved);
            return TRUE;
        });
    ExplorerTestFilterPane pane;
    SetBookmarkFilterPane(&pane);
    CVantrelSplitterChildWnd* explorer = OpenExplorer(kBookmarkType, "SYSA");
    ASSERT_TRUE(explorer);
    m_pFrame->MDIActivate(explorer);
    ASSERT_TRUE(PumpUntil([&] { return m_pFrame->GetActiveChild() == explorer; }));
    m_pFrame->SendMessage(WM_COMMAND, ID_BOOKMARK_FIRST, 0);
    SetBookmarkLinkOpener(nullptr);
    SetBookmarkFilterPane(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "vantrel:///viewinfo1[type=CFolderJobs,sys=SYSA,lib=MYLIB,id=5]");
}

TEST_F(ExplorerWindowsTest, TheBarAboveAGraphWithItsEditorHiddenExplainsItselfAndRefusesTheDrag)
{
    HintGraphFrame* graph = OpenGraph();
    ASSERT_TRUE(graph);
    CVantrelSplitterWnd& column = graph->m_wndColumn;
    QWidget* widget = column.GetWidget();
    CRect client;
    column.GetClientRect(client);
    ASSERT_GT(client.Height(), 3 * 50) << "the bar lies in the top third";
    const QPoint onBar(100, 40 + column.m_cySplitterGap / 2);
    ASSERT_TRUE(column.IsOnSplitterBar(CPoint(onBar.x(), onBar.y())));
    EXPECT_FALSE(column.IsOnSplitterBar(CPoint(100, 20)));

    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, onBar);
    QTest::mouseMove(widget, QPoint(100, 120));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(100, 120));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pFrame->GetPaneText0(), "SQL Editor is disabled.  Use CTRL+E to enable.\nSQL Editor disabled");
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_NO));
    int height = 0;
    int minimum = 0;
    column.GetRowInfo(0, height, minimum);
    EXPECT_EQ(height, 40) << "the drag did not start";
    EXPECT_FALSE(column.IsTracking());

    // With the editor shown the same bar is dragged.
    graph->m_bEditorHidden = FALSE;
    m_pFrame->SetStatusBarText("Ready", 0, TRUE);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, onBar);
    QTest::mouseMove(widget, QPoint(100, 80 + column.m_cySplitterGap / 2));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(100, 80 + column.m_cySplitterGap / 2));
    column.GetRowInfo(0, height, minimum);
    EXPECT_EQ(height, 80);
    EXPECT_EQ(m_pFrame->GetPaneText0(), "Ready");
}

TEST_F(ExplorerWindowsTest, TheHintsFollowThePaneStyleTheRowAndTheGraphsState)
{
    HintGraphFrame* graph = OpenGraph();
    ASSERT_TRUE(graph);
    CVantrelSplitterWnd& column = graph->m_wndColumn;
    CRect client;
    column.GetClientRect(client);
    // The bar below the graph, in the bottom third once the graph row is made taller.
    column.SetRowInfo(1, client.Height() - 80, 0);
    column.RecalcLayout();
    CRect table;
    column.GetPane(2, 0)->GetWindowRect(table);
    column.ScreenToClient(table);
    const CPoint upperBar(100, 40 + column.m_cySplitterGap / 2);
    const CPoint lowerBar(100, table.top - column.m_cySplitterGap / 2);
    const CPoint inPane(100, 20);

    struct HintCase
    {
        int style;
        BOOL single, editorHidden, tableHidden, frozen;
        CPoint point;
        int expected;
        const char* text;
    };
    const HintCase cases[] = {
        {3, TRUE, TRUE, FALSE, FALSE, upperBar, 1, "SQL Editor disabled"},
        {3, TRUE, FALSE, FALSE, FALSE, upperBar, 0, nullptr},
        {3, FALSE, TRUE, FALSE, FALSE, upperBar, 0, nullptr},
        {3, TRUE, TRUE, FALSE, FALSE, inPane, -1, nullptr},
        {3, TRUE, FALSE, TRUE, FALSE, lowerBar, 1, "Table disabled"},
        {3, TRUE, FALSE, FALSE, TRUE, lowerBar, 0, nullptr},
        {4, TRUE, FALSE, FALSE, TRUE, lowerBar, 1, "Legend frozen"},
        {4, TRUE, TRUE, TRUE, FALSE, lowerBar, 0, nullptr},
        {6, TRUE, TRUE, TRUE, TRUE, upperBar, 0, nullptr},
    };
    for (const HintCase& c : cases)
    {
        column.m_nPaneStyle = c.style;
        graph->m_bSingle = c.single;
        graph->m_bEditorHidden = c.editorHidden;
        graph->m_bTableHidden = c.tableHidden;
        graph->m_bFrozen = c.frozen;
        m_pFrame->SetStatusBarText("Ready", 0, TRUE);
        EXPECT_EQ(column.ShowDisabledPaneHint(c.point), c.expected) << c.style << " at " << c.point.y;
        if (c.text)
            EXPECT_GE(m_pFrame->GetPaneText0().Find(c.text), 0) << c.text;
        else
            EXPECT_EQ(m_pFrame->GetPaneText0(), "Ready");
    }
}

TEST_F(ExplorerWindowsTest, ACtrlClickMarksAPaneAndTheReleaseLeavesNoMouseGrab)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
    host.ShowWindow(SW_SHOW);
    host.GetWidget()->resize(400, 300);
    QCoreApplication::processEvents();
    CVantrelSplitterWnd splitter(CVantrelSplitterWnd::kMarkingStyle);
    ASSERT_TRUE(splitter.CreateStatic(&host, 1, 2));
    ASSERT_TRUE(splitter.CreateView(0, 0, RUNTIME_CLASS(ExplorerPlainView), CSize(150, 100), nullptr));
    ASSERT_TRUE(splitter.CreateView(0, 1, RUNTIME_CLASS(ExplorerPlainView), CSize(100, 100), nullptr));
    QWidget* widget = splitter.GetWidget();
    const QPoint onBar(152, 50);

    QTest::mousePress(widget, Qt::LeftButton, Qt::ControlModifier, onBar);
    EXPECT_TRUE(splitter.IsMarking());
    EXPECT_EQ(splitter.GetMarkedPane(), splitter.GetPane(0, 0));
    EXPECT_EQ(splitter.m_rectMark, CRect(0, 0, 150, 300));
    EXPECT_EQ(QWidget::mouseGrabber(), widget) << "the marking holds the mouse";
    QTest::mouseMove(widget, QPoint(250, 50));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::ControlModifier, QPoint(250, 50));
    QCoreApplication::processEvents();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "no mouse grab remains";
    EXPECT_FALSE(splitter.IsMarking());
    EXPECT_EQ(splitter.GetMarkedPane(), nullptr);
    int width = 0;
    int minimum = 0;
    splitter.GetColumnInfo(0, width, minimum);
    EXPECT_EQ(width, 150) << "a marking moves no bar";

    // Without CTRL the bar is dragged as ever.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, onBar);
    EXPECT_FALSE(splitter.IsMarking());
    QTest::mouseMove(widget, QPoint(202, 50));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(202, 50));
    splitter.GetColumnInfo(0, width, minimum);
    EXPECT_EQ(width, 200);
    host.DestroyWindow();
}

TEST_F(ExplorerWindowsTest, TheSessionHistoryClosedWhileItsListLoadsStaysUntilLoaded)
{
    CCreateContext context;
    context.m_pCurrentFrame = m_pFrame.get();
    auto* history = new CVantrelSessionHistoryWnd(kSessionType, CString());
    history->m_bDeleteWithWindow = FALSE;
    ASSERT_TRUE(history->LoadFrame(IDR_MAINFRAME, kExplorerChildStyle, m_pFrame.get(), &context, "History", 0));
    history->m_bDeleteWithWindow = TRUE;
    history->InitialUpdateFrame(nullptr, TRUE);
    history->ShowWindow(SW_SHOW);
    QCoreApplication::processEvents();
    const HWND hHistory = history->GetSafeHwnd();
    auto* tree = dynamic_cast<ExplorerTestTree*>(history->GetLeftPane());
    auto* list = dynamic_cast<ExplorerTestList*>(history->GetRightPane());
    ASSERT_TRUE(tree && list);
    CWnd* sheetRow = history->m_wndOuterSplitter.GetPane(1, 0);
    ASSERT_TRUE(sheetRow) << "the thumbnail sheet's view";
    EXPECT_FALSE(sheetRow->IsWindowVisible()) << "the sheet row is collapsed";
    history->RefreshViews();
    EXPECT_EQ(tree->m_nRefreshes, 1);

    list->SetLoading(TRUE);
    CloseByUser(*history);
    ASSERT_TRUE(IsWindow(hHistory)) << "the window stays while the list loads";
    EXPECT_TRUE(list->IsCloseWhenLoaded());
    list->SetLoading(FALSE);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(hHistory); })) << "the end of the load closes it";
}

TEST_F(ExplorerWindowsTest, JoinedExplorersBecomeTreeAndListPairsThatFindEachOther)
{
    std::vector<CDocument*> copiedFrom;
    SetExplorerDocumentCopier(
        [&](CDocument* source) -> CDocument*
        {
            copiedFrom.push_back(source);
            return new CDocument;
        });
    CVantrelSplitterChildWnd* first = OpenExplorer(kBookmarkType, "SYSA");
    CVantrelSplitterChildWnd* second = OpenExplorer(kBookmarkType, "SYSB");
    CVantrelSplitterChildWnd* empty = OpenExplorer(kNoViewsType, "SYSC");
    ASSERT_TRUE(first && second && empty);
    auto* firstList = dynamic_cast<CView*>(first->GetRightPane());
    ASSERT_TRUE(firstList);
    CDocument* firstDocument = firstList->GetDocument();
    CVantrelPreferences::SetString("TabbedMaxJoin", "3", TRUE);
    std::vector<CVantrelMDIChildWndEx*> windows{first, empty, second};
    auto* merged = dynamic_cast<CVantrelMergedWnd*>(m_pFrame->CreateJoinedWindow(&windows, TRUE, FALSE));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    SetExplorerDocumentCopier(nullptr);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->m_wndSplitter.GetPaneStyle(), CVantrelSplitterWnd::kMarkingStyle);
    ASSERT_EQ(merged->m_vecPanes.size(), 2u) << "an explorer without views gets no pane";
    ASSERT_EQ(copiedFrom.size(), 2u);
    EXPECT_EQ(copiedFrom[0], firstDocument) << "the pane's document is made from the list's";
    for (const CMergedPane& pane : merged->m_vecPanes)
    {
        ASSERT_TRUE(pane.pColumn);
        EXPECT_EQ(pane.nStyle, 1);
        EXPECT_EQ(pane.pColumn->GetPaneStyle(), CVantrelSplitterWnd::kTreeListStyle);
        EXPECT_EQ(pane.pGraph, nullptr);
        CWnd* tree = pane.pColumn->GetPane(0, 0);
        CWnd* list = pane.pColumn->GetPane(0, 1);
        ASSERT_TRUE(dynamic_cast<ExplorerTestTree*>(tree));
        ASSERT_TRUE(dynamic_cast<ExplorerTestList*>(list));
        EXPECT_NE(dynamic_cast<CView*>(list)->GetDocument(), firstDocument) << "a new document";
        EXPECT_EQ(merged->GetListView(tree), list);
        EXPECT_EQ(merged->GetTreeView(list), tree);
        EXPECT_EQ(merged->GetListView(list), nullptr);
        EXPECT_EQ(merged->GetTreeView(tree), nullptr);
    }
    EXPECT_NE(merged->m_vecPanes[0].pColumn->GetPane(0, 0), merged->m_vecPanes[1].pColumn->GetPane(0, 0));
    EXPECT_EQ(merged->GetListView(nullptr), nullptr);
}
