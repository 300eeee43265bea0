// Report windows of a data viewer frame over the simulated host: the frame opens them
// through the window classes registered by class name; the registered SQL and graph
// windows here are real child frames whose owner-data list views run their
// definitions' statements on the host.
#include "FrameTestSupport.h"
#include "HostFrameTest.h"

#include "CMenu.h"
#include "CSVGraphDocLink.h"
#include "ClientAccessInstall.h"
#include "ComponentTypes.h"
#include "FramesResourceIds.h"
#include "Globals.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostLayer.h"
#include "HostSimSignOn.h"
#include "ListCtrlView.h"
#include "MessageRouting.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "OdbcTestHelpers.h"
#include "PopupChooser.h"
#include "ReportDefinitionLink.h"
#include "ReportWindowClasses.h"
#include "SqlHostTest.h"
#include "SystemCache.h"
#include "UiResourceIds.h"
#include "VantrelDlg.h"
#include "VantrelMergedWnd.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "VantrelWindowsManagerDlg.h"
#include "VirtualListView.h"
#include "WindowsManagerIds.h"
#include "fklco.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace
{
class ReportTestListView : public CVirtualListView
{
    DECLARE_DYNCREATE(ReportTestListView)
};
IMPLEMENT_DYNCREATE(ReportTestListView, CVirtualListView)

// A report window that owns its definition and the manager its list runs.
class ReportTestWnd : public CVantrelMDIChildWndEx
{
public:
    explicit ReportTestWnd(bool graph) : m_bGraph(graph) {}
    WindowKind GetWindowKind() const override { return m_bGraph ? WindowKind::GraphWnd : WindowKind::SQLChildWnd; }
    BOOL Reconnect(CString) override { return TRUE; }
    BOOL OwnsView(CView*) override { return TRUE; }
    ReportTestListView* List() { return dynamic_cast<ReportTestListView*>(GetDlgItem(AFX_IDW_PANE_FIRST)); }
    long Rows() { return m_pManager ? m_pManager->GetRecordCount() : -1; }
    CString Title()
    {
        CString text;
        GetWindowText(text);
        return text;
    }

    bool m_bGraph;
    std::unique_ptr<CVantrelQueryDefinition> m_pDefinition;
    std::unique_ptr<CODBCDataManager> m_pManager;
};

// Graph definitions as plain handles: the frame copies and deletes them through the link.
class ReportTestGraphLink : public GraphDefinitionLink
{
public:
    CVantrelGraphDefinition* Make()
    {
        auto* handle = reinterpret_cast<CVantrelGraphDefinition*>(new int(++m_nMade));
        m_live.insert(handle);
        return handle;
    }
    CGraphDefinitionIds GetIds(const CVantrelGraphDefinition*) override { return {7, 8, 9, 0}; }
    void Delete(CVantrelGraphDefinition* graph) override
    {
        if (m_live.erase(graph))
            delete reinterpret_cast<int*>(graph);
    }
    CVantrelGraphDefinition* Copy(const CVantrelGraphDefinition*) override { return Make(); }
    CString GetText(const CVantrelGraphDefinition* graph, const CString& member) override
    {
        const auto found = m_texts.find({graph, member});
        return found == m_texts.end() ? CString() : found->second;
    }
    CVantrelGraphDefinition* Load(const CReportCatalogEntry&, const CString&) override { return nullptr; }
    void SetText(CVantrelGraphDefinition* graph, const CString& member, const CString& value) override
    {
        m_texts[{graph, member}] = value;
    }
    void SetGraphDesc(CVantrelGraphDefinition*, const CString&) override {}
    void SetXAxisTitle(CVantrelGraphDefinition*, const CString&) override {}
    std::vector<CGraphField>* GetFields(CVantrelGraphDefinition*, GraphFieldList) override { return nullptr; }
    void ExpandWaitBucketFields(CVantrelGraphDefinition*, const CString&, bool) override {}

    int m_nMade = 0;
    std::set<CVantrelGraphDefinition*> m_live;
    std::map<std::pair<const CVantrelGraphDefinition*, CString>, CString> m_texts;
};

// The disk component's definition class, registered for copies of type-7 definitions.
class ReportTestQuexilDefinition : public CVantrelQueryDefinition
{
    DECLARE_DYNAMIC(ReportTestQuexilDefinition)
public:
    explicit ReportTestQuexilDefinition(CVantrelQueryDefinition* source) : CVantrelQueryDefinition(source) {}
};
IMPLEMENT_DYNAMIC(ReportTestQuexilDefinition, CVantrelQueryDefinition)

// The temporary-storage component's definition class, which only joined graphs are copied to.
class ReportTestTmpStgDefinition : public CVantrelQueryDefinition
{
    DECLARE_DYNAMIC(ReportTestTmpStgDefinition)
public:
    explicit ReportTestTmpStgDefinition(CVantrelQueryDefinition* source) : CVantrelQueryDefinition(source) {}
};
IMPLEMENT_DYNAMIC(ReportTestTmpStgDefinition, CVantrelQueryDefinition)

// The new views a merged window makes of a joined window.
class ReportTestEditorView : public CView
{
    DECLARE_DYNCREATE(ReportTestEditorView)
};
IMPLEMENT_DYNCREATE(ReportTestEditorView, CView)
class ReportTestTableView : public CView
{
    DECLARE_DYNCREATE(ReportTestTableView)
};
IMPLEMENT_DYNCREATE(ReportTestTableView, CView)
class ReportTestGraphView : public CView
{
    DECLARE_DYNCREATE(ReportTestGraphView)
};
IMPLEMENT_DYNCREATE(ReportTestGraphView, CView)
class ReportTestLegendView : public CView
{
    DECLARE_DYNCREATE(ReportTestLegendView)
};
IMPLEMENT_DYNCREATE(ReportTestLegendView, CView)
class ReportTestGraphDataView : public CView
{
    DECLARE_DYNCREATE(ReportTestGraphDataView)
};
IMPLEMENT_DYNCREATE(ReportTestGraphDataView, CView)

// Injected: the next report windows cannot be made.
bool s_bReportTestRefuseWindows = false;

CTableRef ReportTestTable(const CString& file)
{
    CTableRef table;
    table.m_strTableLibrary = "QGPL";
    table.m_strTable = file;
    return table;
}

CReportWindowClass ReportTestWindowClass(bool graph)
{
    CReportWindowClass windowClass;
    windowClass.makeFrame = [graph](const CReportWindowRequest&) -> CVantrelMDIChildWndEx*
    { return s_bReportTestRefuseWindows ? nullptr : new ReportTestWnd(graph); };
    windowClass.pViewClass = RUNTIME_CLASS(ReportTestListView);
    windowClass.isWindowOfClass = [graph](CWnd* window) -> BOOL
    {
        auto* own = dynamic_cast<ReportTestWnd*>(window);
        return own && own->m_bGraph == graph;
    };
    windowClass.shownDefinition = [](CVantrelMDIChildWndEx& frame) -> CVantrelQueryDefinition*
    { return dynamic_cast<ReportTestWnd&>(frame).m_pDefinition.get(); };
    windowClass.dataBusy = [](CVantrelMDIChildWndEx& frame) -> BOOL
    {
        auto& child = dynamic_cast<ReportTestWnd&>(frame);
        return child.m_pManager && child.m_pManager->IsBusy();
    };
    windowClass.reportConnectionInUse = [](CVantrelMDIChildWndEx& frame, const CString& operation)
    { dynamic_cast<ReportTestWnd&>(frame).List()->ReportConnectionInUse(operation); };
    windowClass.pEditorView = RUNTIME_CLASS(ReportTestEditorView);
    windowClass.pTableView = RUNTIME_CLASS(ReportTestTableView);
    windowClass.pGraphView = RUNTIME_CLASS(ReportTestGraphView);
    windowClass.pLegendView = RUNTIME_CLASS(ReportTestLegendView);
    windowClass.pGraphDataView = RUNTIME_CLASS(ReportTestGraphDataView);
    windowClass.initialUpdate = [](CVantrelMDIChildWndEx& frame, const CReportWindowRequest& request) -> BOOL
    {
        auto& child = dynamic_cast<ReportTestWnd&>(frame);
        ReportTestListView* view = child.List();
        if (!view)
            return FALSE;
        child.m_pDefinition.reset(request.pDefinition);
        child.m_pManager = std::make_unique<CODBCDataManager>(request.pDefinition, view, FALSE, 0, CString(), TRUE,
                                                              TRUE, nullptr, nullptr, FALSE);
        view->SetDataManager(child.m_pManager.get());
        child.InitialUpdateFrame(nullptr, TRUE);
        return TRUE;
    };
    return windowClass;
}

// A CSV graph document that tells when it goes; its title names its system.
class ReportTestCSVDoc : public CCSVGraphDocLink
{
public:
    explicit ReportTestCSVDoc(bool& deleted) : m_bDeleted(deleted) {}
    ~ReportTestCSVDoc() override
    {
        m_bDeleted = true;
        if (std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink())
            link->Delete(m_pGraphDefinition);
    }
    CString FormatTitle(const CString& title) override
    {
        CString text = title;
        text.Replace("<<SYSTEM>>", "HOST1");
        return text;
    }

private:
    bool& m_bDeleted;
};

// The CSV graph window owns its document once its first update ran.
class ReportTestCSVWnd : public CVantrelMDIChildWndEx
{
public:
    WindowKind GetWindowKind() const override { return WindowKind::CSVGraphWnd; }
    BOOL Reconnect(CString) override { return TRUE; }
    BOOL OwnsView(CView*) override { return TRUE; }
    std::unique_ptr<CCSVGraphDocLink> m_pDocument;
};

CReportWindowClass ReportTestCSVWindowClass()
{
    CReportWindowClass windowClass;
    windowClass.makeFrame = [](const CReportWindowRequest&) -> CVantrelMDIChildWndEx*
    { return s_bReportTestRefuseWindows ? nullptr : new ReportTestCSVWnd; };
    windowClass.pViewClass = RUNTIME_CLASS(ReportTestGraphView);
    windowClass.initialUpdate = [](CVantrelMDIChildWndEx& frame, const CReportWindowRequest& request) -> BOOL
    {
        dynamic_cast<ReportTestCSVWnd&>(frame).m_pDocument.reset(request.pCSVDocument);
        frame.InitialUpdateFrame(nullptr, TRUE);
        return TRUE;
    };
    return windowClass;
}

// The main window makes real data viewer frames for moves and copies.
class ReportTestAppWnd : public SqlTestAppWnd
{
public:
    ReportTestAppWnd(const HostSimFixture& host)
        : SqlTestAppWnd(CString(host.User()), CString(host.Password())), m_host(host)
    {
    }
    // The host calls sign on with the simulated host's user.
    BOOL CreateNewConnection(SignonParms* parms) override { return SignOnAsHostUser(m_host, parms); }
    CMainFrameLink* CreateNewDataViewer(const CString& system, const CString&, const CString&, const CString&, int,
                                        int) override
    {
        auto frame = std::make_unique<CountingFrame>();
        frame->m_bOpenReportWindows = true;
        if (!frame->LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW))
            return nullptr;
        frame->MoveWindow(0, 0, 900, 600);
        frame->m_strSystem = system;
        frame->m_nFrameNumber = static_cast<int>(m_vecViewers.size()) + 2;
        m_vecViewers.push_back(std::move(frame));
        return m_vecViewers.back().get();
    }
    std::vector<CMainFrameLink*> GetDataViewerFrames() override
    {
        std::vector<CMainFrameLink*> frames;
        for (auto& viewer : m_vecViewers)
            frames.push_back(viewer.get());
        return frames;
    }
    CMainFrameLink* GetDataViewerForReport(const CString& system, int number, const CString& key, const CString&,
                                           const CString&, int) override
    {
        for (auto& viewer : m_vecViewers)
            if (viewer->m_nFrameNumber == number && IsWindow(viewer->GetSafeHwnd()))
                return viewer.get();
        return m_bNoNewViewers ? nullptr : CreateNewDataViewer(system, key, CString(), CString(), 1, 0);
    }
    bool m_bNoNewViewers = false;
    std::vector<std::unique_ptr<CountingFrame>> m_vecViewers;

private:
    const HostSimFixture& m_host;
};

class ReportWindowsTest : public HostFrameTest
{
protected:
    static void SetUpTestSuite()
    {
        HostFrameTest::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        std::vector<std::string> statements = NumberTableStatements();
        statements.push_back("CREATE TABLE QGPL/T5000 (N INTEGER)");
        statements.push_back("INSERT INTO QGPL/T5000 SELECT N FROM QGPL/BIG WHERE N < 5000");
        statements.push_back("CREATE TABLE QGPL/RANKED_WORK_FOR_VIEW_COPIES (N INTEGER, M INTEGER)");
        statements.push_back("INSERT INTO QGPL/RANKED_WORK_FOR_VIEW_COPIES SELECT N, 100 - N FROM QGPL/BIG WHERE N < 40");
        statements.push_back("CREATE TABLE QGPL/TWOMBR (N INTEGER)");
        std::string failure;
        ASSERT_TRUE(RunStatements(s_host->DefaultConnectionString(), statements, failure)) << failure;
    }
    void SetUp() override
    {
        SqlHostTest::SetUp();
        m_app = std::make_unique<ReportTestAppWnd>(*s_host);
        CVantrelPreferences::SetInt("TabbedMDIMode", 2, TRUE);
        g_bMainWndClosing = false;
        CMainFrame::SetElevatedCheck([] { return false; });
        m_pGraphs = std::make_shared<ReportTestGraphLink>();
        SetGraphDefinitionLink(m_pGraphs);
        RegisterReportWindowClass(kSQLChildWndClass, ReportTestWindowClass(false));
        RegisterReportWindowClass(kGraphWndClass, ReportTestWindowClass(true));
        m_pFrame = std::make_unique<CountingFrame>();
        m_pFrame->m_bOpenReportWindows = true;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW));
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFrame->MoveWindow(0, 0, 1000, 700);
        m_pFrame->m_strSystem = System();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        for (ReportTestWnd* window : Windows())
            WaitForRows(window);
        QCoreApplication::processEvents();
        for (auto& viewer : Viewers())
        {
            for (CVantrelMDIChildWndEx* child : ChildrenOf(*viewer))
                if (auto* window = dynamic_cast<ReportTestWnd*>(child))
                    WaitForRows(window);
            if (viewer->GetSafeHwnd())
                viewer->DestroyWindow();
        }
        Viewers().clear();
        if (m_pFrame && m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        m_pFrame.reset();
        s_bReportTestRefuseWindows = false;
        RegisterReportWindowClass(kSQLChildWndClass, {});
        RegisterReportWindowClass(kGraphWndClass, {});
        RegisterDefinitionCopier("CQuexilDataDefinition", nullptr);
        RegisterDefinitionCopier("CTmpStgDataDefinition", nullptr);
        RegisterReportWindowClass(kWizSheetWndClass, {});
        RegisterReportWindowClass(kCSVGraphWndClass, {});
        SetSystemSelectionPrompt(nullptr);
        if (CVantrelWindowsManagerDlg* manager = GetWindowsManager())
            manager->DestroyWindow();
        SetGraphDefinitionLink(nullptr);
        CMainFrame::SetElevatedCheck(nullptr);
        ClearObjectCheckCache(FALSE);
        CVantrelRPCMgr::DisconnectAll(System(), TRUE);
        SqlHostTest::TearDown();
    }

    // A ranking report over the statement, as the report catalogue gives it.
    CVantrelQueryDefinition* Ranking(const CString& sql, const CString& description = "Ranked work")
    {
        auto* definition = new CVantrelQueryDefinition(System(), "", "", "");
        definition->SetSQL(sql);
        definition->m_strDescription = description;
        definition->m_strReportRankings = "1";
        return definition;
    }
    std::vector<std::unique_ptr<CountingFrame>>& Viewers() { return static_cast<ReportTestAppWnd&>(*m_app).m_vecViewers; }
    static std::vector<CVantrelMDIChildWndEx*> ChildrenOf(CMainFrame& frame)
    {
        std::vector<CVantrelMDIChildWndEx*> children;
        frame.GetChildWnds(&children);
        return children;
    }
    std::vector<ReportTestWnd*> Windows()
    {
        std::vector<CVantrelMDIChildWndEx*> children;
        m_pFrame->GetChildWnds(&children);
        std::vector<ReportTestWnd*> windows;
        for (CVantrelMDIChildWndEx* child : children)
            if (auto* window = dynamic_cast<ReportTestWnd*>(child))
                windows.push_back(window);
        return windows;
    }
    static bool WaitForRows(ReportTestWnd* window)
    {
        return PumpUntil([window]
                         { return !window->m_pManager || (!window->m_pManager->IsBusy() && window->Rows() >= 0); },
                         30000);
    }
    bool Said(const CString& part) const
    {
        for (const CString& text : m_pFrame->m_vecTexts)
            if (text.Find(part) >= 0)
                return true;
        return false;
    }
    // Posted copies reach the frame's queue and open one at a time.
    bool WaitForWindows(size_t count)
    {
        return PumpUntil([&] { return Windows().size() >= count; }, 10000);
    }

    // A finished report window over the digits: a graph when graph is set.
    ReportTestWnd* Open(const CString& description, bool graph)
    {
        CVantrelQueryDefinition* definition = Ranking("SELECT D FROM QGPL/DIGITS", description);
        definition->m_strReportRankings = "0";
        if (graph)
        {
            definition->m_bGraphMode = true;
            definition->SetGraphDefinition(m_pGraphs->Make());
        }
        auto* window = dynamic_cast<ReportTestWnd*>(m_pFrame->CreateReportWindow(definition));
        if (window)
            WaitForRows(window);
        return window;
    }
    CVantrelMergedWnd* Join(std::vector<CVantrelMDIChildWndEx*> windows, BOOL horizontal)
    {
        CVantrelMDIChildWndEx* joined = m_pFrame->CreateJoinedWindow(&windows, horizontal, FALSE);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return dynamic_cast<CVantrelMergedWnd*>(joined);
    }
    int ChildCount() { return m_pFrame->GetChildCount(); }

    std::unique_ptr<CountingFrame> m_pFrame;
    std::shared_ptr<ReportTestGraphLink> m_pGraphs;
};

int ReportTestColumnWidth(CSplitterWnd& splitter, int column)
{
    int current = 0;
    int minimum = 0;
    splitter.GetColumnInfo(column, current, minimum);
    return current;
}

void ReportTestResize(CWnd& window, int width, int height)
{
    window.MoveWindow(0, 0, width, height);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
} // namespace

TEST_F(ReportWindowsTest, RankingReportsGainTheRowLimitUnlessTheirStatementAlreadyEndsTheRows)
{
    struct
    {
        const char* sql;
        long rows;
        bool limited;
    } cases[] = {
        {"SELECT N FROM QGPL/T5000 ORDER BY N;", 2000, true},
        {"SELECT N FROM QGPL/T5000 fetch first 10 rows only", 10, false},
        {"SELECT N FROM QGPL/T5000 -- FETCH FIRST 5 ROWS ONLY", 2000, true},
        {"SELECT N FROM QGPL/T5000 FOR READ ONLY", 2000, true},
        {"SELECT N FROM QGPL/T5000 OPTIMIZE FOR 10 ROWS", 2000, true},
    };
    for (const auto& c : cases)
    {
        m_pFrame->m_vecTexts.clear();
        CVantrelQueryDefinition* definition = Ranking(c.sql);
        auto* window = dynamic_cast<ReportTestWnd*>(m_pFrame->CreateReportWindow(definition));
        ASSERT_TRUE(window) << c.sql;
        ASSERT_TRUE(WaitForRows(window)) << c.sql;
        EXPECT_EQ(window->Rows(), c.rows) << c.sql << "\n" << window->m_pManager->GetMessageLog().ToStdString();
        EXPECT_EQ(window->m_pDefinition->m_iNumberOfRows, 2000) << c.sql;
        EXPECT_EQ(m_pFrame->m_strNotice.Right(23) == "  Limited to 2000 rows.", c.limited) << c.sql;
        EXPECT_EQ(window->m_pDefinition->m_strSQL.Find("FETCH FIRST 2000 ROWS ONLY") >= 0, c.limited) << c.sql;
        EXPECT_EQ(window->m_pDefinition->m_strSQL.Find(";"), -1);
        EXPECT_FALSE(window->m_pDefinition->m_bCreatingWindow);
    }
}

TEST_F(ReportWindowsTest, StatementsThatAreNoRankedSelectKeepTheirText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"CALL QGPL/NOPROC('A')", "2000"}, {"SELECT 12345", "2000"}, {"SELECT N FROM QGPL/T5000", "0"},
        {"SELECT N FROM QGPL/T5000", "abc"}};
    for (const auto& [sql, setting] : cases)
    {
        CVantrelPreferences::SetString("RankingsN", setting, TRUE);
        CVantrelQueryDefinition* definition = Ranking(sql);
        // The window owns the definition once it exists; it is read before that.
        const CString before = definition->m_strSQL;
        auto* window = dynamic_cast<ReportTestWnd*>(m_pFrame->CreateReportWindow(definition));
        ASSERT_TRUE(window) << sql;
        EXPECT_EQ(window->m_pDefinition->m_strSQL.ToStdString(), before.ToStdString()) << sql << " " << setting;
        EXPECT_EQ(m_pFrame->m_strNotice.Find("Limited"), -1);
        WaitForRows(window);
    }
}

TEST_F(ReportWindowsTest, WindowsAreNumberedPerFrameAndARefusedGraphKeepsItsNumber)
{
    for (const char* description : {"First", "Second", "Third"})
        ASSERT_TRUE(m_pFrame->CreateReportWindow(Ranking("SELECT D FROM QGPL/DIGITS", description)));
    CVantrelQueryDefinition* graph = Ranking("SELECT D FROM QGPL/DIGITS", "Graph");
    graph->m_bGraphMode = true;
    EXPECT_EQ(m_pFrame->CreateReportWindow(graph), nullptr);
    EXPECT_TRUE(Said("Graph definition for Graph "));
    ASSERT_TRUE(m_pFrame->CreateReportWindow(Ranking("SELECT D FROM QGPL/DIGITS", "Fourth")));
    std::vector<CString> titles;
    std::set<int> sequence;
    for (ReportTestWnd* window : Windows())
    {
        titles.push_back(window->Title());
        sequence.insert(window->m_nWindowNumber);
    }
    EXPECT_EQ(titles, (std::vector<CString>{"1 First", "2 Second", "3 Third", "5 Fourth"}));
    EXPECT_EQ(sequence.size(), 4u);
    EXPECT_TRUE(m_pFrame->FindChildWindow("2 Second"));
    EXPECT_FALSE(m_pFrame->FindChildWindow("2 second"));
    // Tab groups are searched from their last tab.
    CVantrelMDIChildWndEx* withList = m_pFrame->FindChildWithView(RUNTIME_CLASS(ReportTestListView));
    const std::vector<ReportTestWnd*> windows = Windows();
    EXPECT_NE(std::find(windows.begin(), windows.end(), withList), windows.end());
    EXPECT_EQ(m_pFrame->FindChildWithView(RUNTIME_CLASS(ReportTestEditorView)), nullptr);
}

TEST_F(ReportWindowsTest, AFailedFirstUpdateOrAMissingWindowClassLeavesNoWindow)
{
    CVantrelQueryDefinition* definition = Ranking("SELECT D FROM QGPL/DIGITS", "Lost");
    definition->m_strReportCategory = "CAT";
    RegisterReportWindowClass(kSQLChildWndClass, {});
    EXPECT_EQ(m_pFrame->CreateReportWindow(definition), nullptr);
    EXPECT_TRUE(Said("Unable to create Lost "));
    EXPECT_TRUE(Said(" CAT  : LoadFrame() failed."));
    CReportWindowClass failing = ReportTestWindowClass(false);
    failing.initialUpdate = [](CVantrelMDIChildWndEx& frame, const CReportWindowRequest& request)
    {
        dynamic_cast<ReportTestWnd&>(frame).m_pDefinition.reset(request.pDefinition);
        return FALSE;
    };
    RegisterReportWindowClass(kSQLChildWndClass, failing);
    EXPECT_EQ(m_pFrame->CreateReportWindow(Ranking("SELECT D FROM QGPL/DIGITS", "Failing")), nullptr);
    EXPECT_TRUE(Said(": InitialUpdateFrame() failed."));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(m_pFrame->CreateReportWindow(nullptr), nullptr);
    EXPECT_TRUE(Said("Unable to create new report, definition is NULL"));
}

TEST_F(ReportWindowsTest, CopiesAreOfTheComponentsClassAndQtempIsRefusedInAnyCase)
{
    RegisterDefinitionCopier("CQuexilDataDefinition",
                             [](CVantrelQueryDefinition* source) { return new ReportTestQuexilDefinition(source); });
    std::vector<CVantrelQueryDefinition*> posted;
    m_pFrame->m_bOpenReportWindows = false;
    m_pFrame->m_onReport = [&posted](CVantrelQueryDefinition* definition) { posted.push_back(definition); };

    CVantrelQueryDefinition disk(System(), "QGPL", "T5000", "");
    disk.SetSQL("SELECT N FROM QGPL/T5000");
    disk.m_iComponentType = 7;
    disk.SetGraphDefinition(m_pGraphs->Make());
    ASSERT_TRUE(m_pFrame->OpenGraphCopy(&disk));
    CVantrelQueryDefinition plain(System(), "QGPL", "T5000", "");
    plain.SetSQL("SELECT N FROM QGPL/T5000");
    plain.m_iComponentType = 1;
    ASSERT_TRUE(m_pFrame->OpenTableCopy(&plain, FALSE));
    ASSERT_TRUE(PumpUntil([&] { return posted.size() == 2; }));
    EXPECT_STREQ(posted[0]->GetRuntimeClass()->m_lpszClassName, "ReportTestQuexilDefinition");
    EXPECT_TRUE(posted[0]->m_bGraphMode);
    EXPECT_NE(posted[0]->m_pGraphDefinition, disk.m_pGraphDefinition);
    EXPECT_TRUE(posted[0]->m_pGraphDefinition);
    EXPECT_STREQ(posted[1]->GetRuntimeClass()->m_lpszClassName, "CVantrelQueryDefinition");
    EXPECT_FALSE(posted[1]->m_bGraphMode);
    EXPECT_FALSE(posted[1]->m_bInteractiveSQL);
    for (CVantrelQueryDefinition* definition : posted)
        delete definition;
    posted.clear();

    for (const char* library : {"QTEMP", "qtemp"})
    {
        m_pFrame->m_vecTexts.clear();
        CVantrelQueryDefinition temporary(System(), library, "T5000", "");
        EXPECT_FALSE(m_pFrame->OpenGraphCopy(&temporary)) << library;
        EXPECT_FALSE(m_pFrame->OpenTableCopy(&temporary, TRUE)) << library;
        EXPECT_FALSE(m_pFrame->CreateViewFromGraph(&temporary)) << library;
        EXPECT_EQ(m_pFrame->m_vecTexts.size(), 3u);
        EXPECT_TRUE(Said("This option not available for tables defined in library QTEMP"));
    }
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(posted.empty());
}

TEST_F(ReportWindowsTest, AViewCopyOfALongNamedTableRunsInItsOwnJobWithTheSourcesOrder)
{
    CVantrelQueryDefinition source(System(), "QGPL", "RANKED_WORK_FOR_VIEW_COPIES", "");
    source.SetSQL("SELECT N, M FROM QGPL/RANKED_WORK_FOR_VIEW_COPIES WHERE N < 30 ORDER BY M");
    source.m_vecTableRefs.push_back(ReportTestTable(source.m_strFileName));
    source.SetGraphDefinition(m_pGraphs->Make());
    ASSERT_FALSE(source.m_vecTableRefs.empty());
    ASSERT_TRUE(m_pFrame->CreateViewFromGraph(&source));
    ASSERT_TRUE(WaitForWindows(1));
    ReportTestWnd* window = Windows().front();
    ASSERT_TRUE(WaitForRows(window));
    const CVantrelQueryDefinition& copy = *window->m_pDefinition;
    EXPECT_TRUE(window->m_bGraph);
    EXPECT_EQ(window->Rows(), 30) << window->m_pManager->GetMessageLog().ToStdString();
    // The source ordered by M descending in N: the copy's first row is the source's.
    CString first;
    EXPECT_TRUE(window->m_pManager->GetCellText(0, first, 0));
    EXPECT_EQ(first.ToStdString(), "29");
    EXPECT_EQ(copy.m_strCreateViewSQL.Find("RANKED_WORK_FOR_VIEW_COPIES"), -1) << copy.m_strCreateViewSQL.ToStdString();
    EXPECT_EQ(copy.m_strCreateViewSQL.Find("ORDER BY"), -1);
    EXPECT_EQ(copy.m_strSQL.Right(11).ToStdString(), " ORDER BY M");
    EXPECT_EQ(copy.m_strLibraryName, "QTEMP");
    // The view exists in the window's job only.
    std::string failure;
    EXPECT_FALSE(RunStatements(s_host->DefaultConnectionString(),
                               {"SELECT * FROM QTEMP/" + copy.m_strFileName.ToStdString()}, failure));
    EXPECT_NE(failure.find("SQL0204"), std::string::npos) << failure;
}

TEST_F(ReportWindowsTest, AViewCopyKeepsALowerCaseOrderByAndRefusesMultiMemberFiles)
{
    std::vector<CVantrelQueryDefinition*> posted;
    m_pFrame->m_bOpenReportWindows = false;
    m_pFrame->m_onReport = [&posted](CVantrelQueryDefinition* definition) { posted.push_back(definition); };
    CVantrelQueryDefinition lower(System(), "QGPL", "T5000", "");
    lower.SetSQL("SELECT N FROM QGPL/T5000 order by N");
    lower.m_vecTableRefs.push_back(ReportTestTable(lower.m_strFileName));
    ASSERT_TRUE(m_pFrame->CreateViewFromGraph(&lower));
    ASSERT_TRUE(PumpUntil([&] { return posted.size() == 1; }));
    EXPECT_NE(posted[0]->m_strCreateViewSQL.Find("order by N) "), -1) << posted[0]->m_strCreateViewSQL.ToStdString();
    EXPECT_EQ(posted[0]->m_strSQL.Right(1), " ");
    EXPECT_EQ(posted[0]->m_vecPreSQLStatements.front(), posted[0]->m_strCreateViewSQL);
    delete posted[0];

    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(System(), m_pFrame.get(), error, 0);
    ASSERT_TRUE(session) << error.ToStdString();
    ASSERT_TRUE(AddMember_ADDPFM(session, "QGPL", "TWOMBR", "SECOND"));
    CVantrelQueryDefinition twoMembers(System(), "QGPL", "TWOMBR", "");
    twoMembers.SetSQL("SELECT N FROM QGPL/TWOMBR");
    twoMembers.m_vecTableRefs.push_back(ReportTestTable(twoMembers.m_strFileName));
    EXPECT_FALSE(m_pFrame->CreateViewFromGraph(&twoMembers));
    EXPECT_TRUE(Said("This option is not available from graphs defined over multi-member database files."));
}

TEST_F(ReportWindowsTest, JoinedGraphAndSQLWindowsFindTheirOwnPartnersInEitherOrder)
{
    for (bool graphFirst : {false, true})
    {
        ReportTestWnd* graph = Open("Graph", true);
        ReportTestWnd* sql = Open("Table", false);
        ASSERT_TRUE(graph && sql);
        CVantrelMergedWnd* merged =
            Join(graphFirst ? std::vector<CVantrelMDIChildWndEx*>{graph, sql} : std::vector<CVantrelMDIChildWndEx*>{sql, graph},
                 FALSE);
        ASSERT_TRUE(merged) << graphFirst;
        ASSERT_EQ(merged->m_vecPanes.size(), 2u);
        const CMergedPane& graphPane = merged->m_vecPanes[graphFirst ? 0 : 1];
        const CMergedPane& sqlPane = merged->m_vecPanes[graphFirst ? 1 : 0];
        CWnd* graphEditor = graphPane.pColumn->GetPane(0, 0);
        CWnd* graphView = graphPane.pGraph->GetPane(0, 0);
        CWnd* legend = graphPane.pGraph->GetPane(0, 1);
        CWnd* data = graphPane.pColumn->GetPane(2, 0);
        EXPECT_TRUE(graphView->IsKindOf(RUNTIME_CLASS(ReportTestGraphView)));
        EXPECT_EQ(merged->GetLegendView(graphEditor), legend);
        EXPECT_EQ(merged->GetLegendView(data), legend);
        EXPECT_EQ(merged->GetGraphView(legend), graphView);
        EXPECT_EQ(merged->GetGraphDataView(graphView), data);
        EXPECT_EQ(merged->GetSQLView(graphView), graphEditor);
        EXPECT_EQ(merged->GetGraphSplitter(graphView), graphPane.pGraph);
        EXPECT_EQ(merged->GetColumnSplitter(graphView), graphPane.pColumn);
        CWnd* sqlEditor = sqlPane.pColumn->GetPane(0, 0);
        CWnd* table = sqlPane.pColumn->GetPane(1, 0);
        EXPECT_TRUE(table->IsKindOf(RUNTIME_CLASS(ReportTestTableView)));
        EXPECT_EQ(merged->GetSQLView(table), sqlEditor);
        EXPECT_EQ(merged->GetPaneBelow(sqlEditor), table);
        EXPECT_EQ(merged->GetLegendView(sqlEditor), nullptr);
        EXPECT_EQ(merged->GetGraphDataView(table), nullptr);
        // A graph column shows only its graph row until the user drags the others open.
        int height = 0;
        int minimum = 0;
        graphPane.pColumn->GetRowInfo(0, height, minimum);
        EXPECT_EQ(height, 0);
        // The joined windows closed; the merged window is all that is left.
        EXPECT_EQ(ChildCount(), 1);
        merged->SendMessage(WM_CLOSE, 0, 0);
        QCoreApplication::processEvents();
    }
}

TEST_F(ReportWindowsTest, TwoJoinedGraphsEachKeepTheirOwnColumn)
{
    CVantrelMergedWnd* merged = Join({Open("First graph", true), Open("Second graph", true)}, TRUE);
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->m_vecPanes.size(), 2u);
    EXPECT_EQ(merged->m_nRows, 2);
    for (const CMergedPane& pane : merged->m_vecPanes)
    {
        CWnd* editor = pane.pColumn->GetPane(0, 0);
        EXPECT_EQ(merged->GetLegendView(editor), pane.pGraph->GetPane(0, 1));
        EXPECT_EQ(merged->GetGraphDataView(editor), pane.pColumn->GetPane(2, 0));
        EXPECT_EQ(merged->GetSQLView(pane.pGraph->GetPane(0, 0)), editor);
    }
}

TEST_F(ReportWindowsTest, TheJoinLimitCutsTheListAndAMergedWindowIsNotJoinedAgain)
{
    std::vector<CVantrelMDIChildWndEx*> windows;
    for (const char* description : {"A", "B", "C", "D"})
        windows.push_back(Open(description, false));
    CVantrelMergedWnd* merged = Join(windows, FALSE);
    ASSERT_TRUE(merged);
    CString title;
    merged->GetWindowText(title);
    EXPECT_EQ(title.ToStdString(), "1 A / 2 B");
    EXPECT_EQ(merged->m_strPositionKey, "MergedView");
    EXPECT_EQ(ChildCount(), 3);
    EXPECT_FALSE(m_pFrame->FindChildWindow("1 A"));
    EXPECT_TRUE(m_pFrame->FindChildWindow("3 C"));

    m_pFrame->m_vecTexts.clear();
    EXPECT_EQ(Join({merged, m_pFrame->FindChildWindow("3 C")}, FALSE), nullptr);
    EXPECT_TRUE(Said("Already joined windows cannot use the Join function a 2nd time."));
    EXPECT_EQ(ChildCount(), 3);

    for (const char* setting : {"1", "0", "abc"})
    {
        CVantrelPreferences::SetString("TabbedMaxJoin", setting, TRUE);
        m_pFrame->m_vecTexts.clear();
        EXPECT_EQ(Join({m_pFrame->FindChildWindow("3 C"), m_pFrame->FindChildWindow("4 D")}, FALSE), nullptr);
        EXPECT_TRUE(Said("Cannot join windows.  Less than 2 windows exist or were selected")) << setting;
    }
    EXPECT_EQ(ChildCount(), 3);
}

TEST_F(ReportWindowsTest, AMergedWindowSharesItsWidthAndKeepsTheLegendWidthRule)
{
    CVantrelPreferences::SetString("TabbedMaxJoin", "3", TRUE);
    CVantrelMergedWnd* merged = Join({Open("G1", true), Open("G2", true), Open("G3", true)}, FALSE);
    ASSERT_TRUE(merged);
    // Before the join has finished a resize changes nothing.
    merged->m_bLayoutLive = false;
    const int before = ReportTestColumnWidth(merged->m_wndSplitter, 0);
    ReportTestResize(*merged, 900, 500);
    EXPECT_EQ(ReportTestColumnWidth(merged->m_wndSplitter, 0), before);
    merged->m_bLayoutLive = true;
    ReportTestResize(*merged, 690, 500);
    ReportTestResize(*merged, 690, 480);
    CRect client;
    merged->GetClientRect(client);
    EXPECT_EQ(ReportTestColumnWidth(merged->m_wndSplitter, 0), client.Width() / 3);
    EXPECT_EQ(ReportTestColumnWidth(merged->m_wndSplitter, 1), client.Width() / 3);

    CSplitterWndEx& graph = *merged->m_vecPanes[0].pGraph;
    CRect graphClient;
    graph.GetClientRect(graphClient);
    const int width = graphClient.Width();
    ASSERT_LT(width, 250);
    // 20 % of under 250 pixels is raised to a 50-pixel legend.
    EXPECT_EQ(ReportTestColumnWidth(graph, 0), width - 50);

    CVantrelPreferences::SetInt("EnforceLegendWidth", 0, TRUE);
    graph.SetColumnInfo(0, width - 90, 10);
    graph.RecalcLayout();
    const int widened = ReportTestColumnWidth(graph, 1);
    ReportTestResize(*merged, 690, 470);
    EXPECT_EQ(ReportTestColumnWidth(graph, 1), widened);
    graph.SetColumnInfo(0, width, 10);
    graph.RecalcLayout();
    ASSERT_EQ(ReportTestColumnWidth(graph, 1), 0);
    ReportTestResize(*merged, 690, 460);
    EXPECT_EQ(ReportTestColumnWidth(graph, 0), width - 50);
    EXPECT_GT(ReportTestColumnWidth(graph, 1), 0);
}

TEST_F(ReportWindowsTest, AMovedWindowGoesOnlyOnceItsCopyRunsInTheNewDataViewer)
{
    ReportTestWnd* source = Open("Moved graph", true);
    ASSERT_TRUE(source);
    m_pFrame->MDIActivate(source);
    s_bReportTestRefuseWindows = true;
    m_pFrame->MoveCopyWindows(FALSE, FALSE, TRUE);
    QCoreApplication::processEvents();
    ASSERT_EQ(Viewers().size(), 1u);
    EXPECT_TRUE(ChildrenOf(*Viewers()[0]).empty());
    EXPECT_EQ(Windows().size(), 1u);

    s_bReportTestRefuseWindows = false;
    m_pFrame->MoveCopyWindows(FALSE, FALSE, TRUE);
    QCoreApplication::processEvents();
    ASSERT_EQ(Viewers().size(), 2u);
    std::vector<CVantrelMDIChildWndEx*> moved = ChildrenOf(*Viewers()[1]);
    ASSERT_EQ(moved.size(), 1u);
    auto* copy = dynamic_cast<ReportTestWnd*>(moved.front());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->m_bGraph);
    EXPECT_TRUE(copy->m_pDefinition->m_pGraphDefinition);
    EXPECT_TRUE(Windows().empty());
    ASSERT_TRUE(WaitForRows(copy));
    EXPECT_EQ(copy->Rows(), 10);
    EXPECT_TRUE(Viewers()[1]->IsWindowVisible());
}

TEST_F(ReportWindowsTest, ACopiedWindowStaysAndABusyOneReportsItsConnection)
{
    ReportTestWnd* source = Open("Copied table", false);
    ASSERT_TRUE(source);
    m_pFrame->MDIActivate(source);
    m_pFrame->MoveCopyWindows(TRUE, FALSE, TRUE);
    ASSERT_EQ(Viewers().size(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return ChildrenOf(*Viewers()[0]).size() == 1; }));
    EXPECT_EQ(Windows().size(), 1u);
    auto* copy = dynamic_cast<ReportTestWnd*>(ChildrenOf(*Viewers()[0]).front());
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->m_bGraph);
    EXPECT_FALSE(copy->m_pDefinition->m_bInteractiveSQL);
    ASSERT_TRUE(WaitForRows(copy));

    // The host holds the next statement, so the window is surely busy when it is moved.
    ASSERT_EQ(s_host->Control("delay 30000"), "ok");
    CVantrelQueryDefinition* slow = Ranking("SELECT A.N FROM QGPL/BIG A, QGPL/DIGITS B", "Still fetching");
    slow->m_strReportRankings = "0";
    auto* busy = dynamic_cast<ReportTestWnd*>(m_pFrame->CreateReportWindow(slow));
    ASSERT_TRUE(busy);
    m_pFrame->MDIActivate(busy);
    ASSERT_TRUE(busy->m_pManager->IsBusy());
    m_pFrame->MoveCopyWindows(FALSE, FALSE, TRUE);
    // A window that moved after all is gone: nothing below may touch it.
    ASSERT_TRUE(PumpUntil([&] { return Said("MoveToNewDVHelper2 failed - Connection in use."); }));
    EXPECT_EQ(Windows().size(), 2u);
    EXPECT_TRUE(ChildrenOf(*Viewers()[1]).empty());
    busy->m_pManager->CancelSQL(TRUE);
}

TEST_F(ReportWindowsTest, TheManagersSelectionIsCopiedInItsOrderAndTheDialogGoesAlong)
{
    ReportTestWnd* first = Open("First table", false);
    ReportTestWnd* second = Open("Second table", false);
    ReportTestWnd* third = Open("Third graph", true);
    ASSERT_TRUE(first && second && third);
    m_pFrame->CreateWindowManager(TRUE);
    CVantrelWindowsManagerDlg* manager = GetWindowsManager();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->GetRowTitles(), (std::vector<CString>{first->Title(), second->Title(), third->Title()}))
        << "every report window announced itself";
    // The third first: the dialog's order is the order of the copies.
    auto* view = dynamic_cast<ListCtrlView*>(manager->GetList().GetWidget());
    const auto clickRow = [view](int row, Qt::KeyboardModifiers keys)
    { QTest::mouseClick(view->viewport(), Qt::LeftButton, keys, view->visualRect(view->model()->index(row, 0)).center()); };
    const auto clickButton = [manager](unsigned int id)
    {
        QWidget* button = manager->GetDlgItem(static_cast<int>(id))->GetWidget();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    };
    EXPECT_EQ(m_pFrame->FindChildWindow(third->Title()), third) << "a new graph window is found by its title";
    clickRow(2, {});
    clickButton(IDC_WM_MOVE_UP);
    clickButton(IDC_WM_MOVE_UP);
    clickButton(IDC_WM_SELECT_ALL);
    ASSERT_EQ(manager->GetSelectedRows().size(), 3u);

    auto& app = static_cast<ReportTestAppWnd&>(*m_app);
    app.m_bNoNewViewers = true;
    m_pFrame->SendMessage(WM_COMMAND, ID_COPY_GRAPH_FIRST + 2, 0);
    EXPECT_TRUE(Said("Unable to locate Data Viewer.  Copy graph operation failed"));
    app.m_bNoNewViewers = false;

    ASSERT_TRUE(app.CreateNewDataViewer(System(), "", "", "", 1, 0));
    CountingFrame& target = *Viewers()[0];
    ASSERT_EQ(target.m_nFrameNumber, 2);
    m_pFrame->SendMessage(WM_COMMAND, ID_COPY_GRAPH_FIRST + 2, 0);
    ASSERT_TRUE(PumpUntil([&] { return ChildrenOf(target).size() == 3; }, 10000));
    std::vector<CString> arrived;
    for (CVantrelMDIChildWndEx* child : ChildrenOf(target))
    {
        CString text;
        child->GetWindowText(text);
        arrived.push_back(text);
    }
    ASSERT_EQ(arrived.size(), 3u);
    EXPECT_GE(arrived[0].Find("Third graph"), 0);
    EXPECT_GE(arrived[1].Find("First table"), 0);
    EXPECT_GE(arrived[2].Find("Second table"), 0);
    EXPECT_EQ(Windows().size(), 3u) << "copies leave their sources";
    EXPECT_EQ(manager->GetOwnerFrame(), &target);
    EXPECT_EQ(manager->GetRowTitles(), arrived);
}

TEST_F(ReportWindowsTest, AnSQLEditorOpensOnTheChosenSystemAndAWizardSheetInANumberedWindow)
{
    // The editor's window keeps its definition without running it.
    CReportWindowClass editorClass = ReportTestWindowClass(false);
    editorClass.initialUpdate = [](CVantrelMDIChildWndEx& frame, const CReportWindowRequest& request)
    {
        dynamic_cast<ReportTestWnd&>(frame).m_pDefinition.reset(request.pDefinition);
        frame.InitialUpdateFrame(nullptr, TRUE);
        return TRUE;
    };
    RegisterReportWindowClass(kSQLChildWndClass, editorClass);
    CString offered;
    bool choose = false;
    SetSystemSelectionPrompt(
        [&](CWnd*, CString& system, const CString&, const CString& title, int, const CString& kind) -> BOOL
        {
            offered = system + "|" + title + "|" + kind;
            system = "LOCAL_VANTREL_UI, ";
            return choose;
        });
    EXPECT_EQ(m_pFrame->CreateSQLView(), nullptr);
    EXPECT_EQ(offered, System() + "|New SQL Editor|Halvos");
    EXPECT_EQ(ChildCount(), 0);

    choose = true;
    CVantrelPreferences::SetInt("ExcludeSystemNames", 1, TRUE);
    auto* editor = dynamic_cast<ReportTestWnd*>(m_pFrame->CreateSQLView());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->Title().ToStdString(), "1 SQL Query View");
    EXPECT_EQ(editor->m_pDefinition->m_strSystemName, "LOCAL_VANTREL_UI");
    EXPECT_TRUE(editor->m_pDefinition->m_bInteractiveSQL);
    EXPECT_EQ(editor->m_pDefinition->m_iComponentType, 11);

    CWnd sheet;
    CWnd* hosted = nullptr;
    CReportWindowClass sheetClass;
    sheetClass.makeFrame = [&hosted](const CReportWindowRequest& request) -> CVantrelMDIChildWndEx*
    {
        hosted = request.pSheet;
        return new ReportTestWnd(false);
    };
    sheetClass.pViewClass = RUNTIME_CLASS(ReportTestEditorView);
    sheetClass.sheetTitle = [](CWnd*) { return CString("Collection wizard"); };
    RegisterReportWindowClass(kWizSheetWndClass, sheetClass);
    auto* wizard = dynamic_cast<ReportTestWnd*>(m_pFrame->CreateWizSheetView(&sheet));
    ASSERT_TRUE(wizard);
    EXPECT_EQ(hosted, &sheet);
    EXPECT_EQ(wizard->Title().ToStdString(), "2 Collection wizard");
    EXPECT_GT(wizard->m_nWindowNumber, editor->m_nWindowNumber);
}

TEST_F(ReportWindowsTest, ACSVGraphOpensInANumberedWindowAndARefusedDocumentIsDeleted)
{
    RegisterReportWindowClass(kCSVGraphWndClass, ReportTestCSVWindowClass());
    bool shownDeleted = false;
    auto* shown = new ReportTestCSVDoc(shownDeleted);
    shown->m_strTitleText = "Workstation load on <<SYSTEM>>";
    shown->m_strCategory = "PC";
    shown->m_strSubType = "CPU";
    shown->m_strReportID = "R17";
    shown->m_pGraphDefinition = m_pGraphs->Make();
    auto* window = dynamic_cast<ReportTestCSVWnd*>(m_pFrame->CreateCSVGraphWindow(shown));
    ASSERT_TRUE(window);
    CString title;
    window->GetWindowText(title);
    EXPECT_EQ(title.ToStdString(), "1 Workstation load on HOST1");
    EXPECT_EQ(m_pFrame->m_strNotice.ToStdString(),
              ("Creating Workstation load on HOST1 " + GetComponentCode(0) + " PC CPU 7 8 9 R17").ToStdString());
    EXPECT_EQ(window->m_pDocument.get(), shown);
    EXPECT_FALSE(shown->m_bCreatingWindow);
    EXPECT_GT(window->m_nWindowNumber, 0);

    // Refused before its window's first update, a document is the frame's to delete.
    bool bareDeleted = false;
    auto* bare = new ReportTestCSVDoc(bareDeleted);
    bare->m_strTitleText = "Bare";
    EXPECT_EQ(m_pFrame->CreateCSVGraphWindow(bare), nullptr);
    EXPECT_TRUE(bareDeleted);
    EXPECT_TRUE(Said("Graph definition for Bare " + GetComponentCode(0) + "    not set."));
    bool lostDeleted = false;
    auto* lost = new ReportTestCSVDoc(lostDeleted);
    lost->m_strTitleText = "Lost";
    lost->m_pGraphDefinition = m_pGraphs->Make();
    s_bReportTestRefuseWindows = true;
    EXPECT_EQ(m_pFrame->CreateCSVGraphWindow(lost), nullptr);
    s_bReportTestRefuseWindows = false;
    EXPECT_TRUE(lostDeleted);
    EXPECT_TRUE(Said(": LoadFrame() failed."));
    EXPECT_EQ(m_pFrame->CreateCSVGraphWindow(nullptr), nullptr);
    EXPECT_EQ(ChildCount(), 1);

    // The refused documents took their numbers; the next report window shows it.
    auto* next =
        dynamic_cast<ReportTestWnd*>(m_pFrame->CreateReportWindow(Ranking("SELECT D FROM QGPL/DIGITS", "Next")));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Title().ToStdString(), "4 Next");
    EXPECT_GT(next->m_nWindowNumber, window->m_nWindowNumber);
    WaitForRows(next);

    // A real close of the window frees the document with it.
    window->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return shownDeleted; }, 5000));
}

TEST_F(ReportWindowsTest, AShownModelessDialogIsKeptByItsHandleAndSubmenusAreFoundByTheirExactText)
{
    CVantrelDlg shown(IDD_CONFIRM, m_pFrame.get());
    ASSERT_TRUE(m_pFrame->RegisterModelessDialog(&shown, TRUE));
    EXPECT_TRUE(shown.IsWindowVisible());
    ASSERT_EQ(m_pFrame->m_mapOpenDialogs.count(shown.GetSafeHwnd()), 1u);
    EXPECT_EQ(m_pFrame->m_mapOpenDialogs[shown.GetSafeHwnd()], &shown);
    CVantrelDlg quiet(IDD_CONFIRM, m_pFrame.get());
    ASSERT_TRUE(m_pFrame->RegisterModelessDialog(&quiet, FALSE));
    EXPECT_TRUE(IsWindow(quiet.GetSafeHwnd()));
    EXPECT_EQ(m_pFrame->m_mapOpenDialogs.count(quiet.GetSafeHwnd()), 0u);
    EXPECT_FALSE(m_pFrame->RegisterModelessDialog(nullptr, TRUE));
    m_pFrame->m_mapOpenDialogs.erase(shown.GetSafeHwnd());
    shown.DestroyWindow();
    quiet.DestroyWindow();

    CMenu bars;
    bars.CreatePopupMenu();
    bars.AppendMenu(MF_STRING, 100, "Stacked");
    CMenu graphs;
    graphs.CreatePopupMenu();
    graphs.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&bars), "Bars");
    CMenu top;
    top.CreatePopupMenu();
    top.AppendMenu(MF_STRING, 101, "Tables");
    top.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&graphs), "Graphs");
    CMenu* found = CMainFrame::FindSubMenu(&top, "Graphs");
    ASSERT_TRUE(found);
    CMenu* inner = CMainFrame::FindSubMenu(found, "Bars");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->GetMenuItemID(0), 100u);
    EXPECT_EQ(CMainFrame::FindSubMenu(&top, "graphs"), nullptr);
    EXPECT_EQ(CMainFrame::FindSubMenu(&top, "Tables"), nullptr) << "a plain item has no submenu";
    EXPECT_EQ(CMainFrame::FindSubMenu(nullptr, "Graphs"), nullptr);
}

TEST_F(ReportWindowsTest, AJoinTakesAtMostSixWindowsAndClosesOnlyTheWindowsItShows)
{
    int opened = 0;
    for (const char* setting : {"-1", "99"})
    {
        CVantrelPreferences::SetString("TabbedMaxJoin", setting, TRUE);
        std::vector<CVantrelMDIChildWndEx*> windows;
        for (int i = 0; i < 7; ++i)
            windows.push_back(Open(CString::Formatted("W%d", ++opened), false));
        CVantrelMergedWnd* merged = Join(windows, FALSE);
        ASSERT_TRUE(merged) << setting;
        EXPECT_EQ(merged->m_vecPanes.size(), 6u) << setting;
        EXPECT_EQ(ChildCount(), 2) << "the seventh stays beside the merged window";
        EXPECT_TRUE(m_pFrame->FindChildWindow(windows.back()->GetTitle()));
        for (CVantrelMDIChildWndEx* child : ChildrenOf(*m_pFrame))
            child->SendMessage(WM_CLOSE, 0, 0);
        ASSERT_TRUE(PumpUntil([&] { return ChildCount() == 0; }, 5000));
    }

    // A window without a view gets no pane: it is neither joined nor closed.
    CReportWindowClass viewless = ReportTestCSVWindowClass();
    viewless.pViewClass = nullptr;
    RegisterReportWindowClass(kCSVGraphWndClass, viewless);
    bool deleted = false;
    auto* document = new ReportTestCSVDoc(deleted);
    document->m_strTitleText = "Viewless";
    document->m_pGraphDefinition = m_pGraphs->Make();
    auto* bare = dynamic_cast<CVantrelMDIChildWndEx*>(m_pFrame->CreateCSVGraphWindow(document));
    ASSERT_TRUE(bare);
    ReportTestWnd* first = Open("First", false);
    ASSERT_TRUE(first);
    CVantrelPreferences::SetString("TabbedMaxJoin", "3", TRUE);
    m_pFrame->m_vecTexts.clear();
    EXPECT_EQ(Join({first, bare}, FALSE), nullptr);
    EXPECT_TRUE(Said("Cannot join windows.  Less than 2 windows exist or were selected"));
    EXPECT_EQ(ChildCount(), 2);

    ReportTestWnd* second = Open("Second", false);
    ASSERT_TRUE(second);
    const CString expected = first->Title() + " / " + second->Title();
    CVantrelMergedWnd* merged = Join({first, bare, second}, FALSE);
    ASSERT_TRUE(merged);
    CString title;
    merged->GetWindowText(title);
    EXPECT_EQ(title.ToStdString(), expected.ToStdString());
    EXPECT_EQ(merged->m_vecPanes.size(), 2u);
    EXPECT_EQ(ChildCount(), 2);
    EXPECT_TRUE(IsWindow(bare->GetSafeHwnd()));
    EXPECT_FALSE(deleted);
    // The window deletes its document, which writes the flag: close it while the flag lives.
    bare->DestroyWindow();
    EXPECT_TRUE(deleted);
}

TEST_F(ReportWindowsTest, AJoinedGraphIsShownOnACopyOfItsComponentsClassAndItsGraphsCompareTogether)
{
    RegisterDefinitionCopier("CTmpStgDataDefinition",
                             [](CVantrelQueryDefinition* source) { return new ReportTestTmpStgDefinition(source); });
    std::map<CView*, CViewCompareFlags> flags;
    std::map<CView*, int> reloads;
    std::map<CView*, long> positions;
    std::map<CView*, long> records;
    CReportWindowClass graphClass = ReportTestWindowClass(true);
    graphClass.viewCompareFlags = [&](CView& view) { return flags[&view]; };
    graphClass.reloadView = [&](CView& view) { ++reloads[&view]; };
    graphClass.syncViewPosition = [&](CView& view, long position, long, long) { positions[&view] = position; };
    RegisterReportWindowClass(kGraphWndClass, graphClass);
    CReportWindowClass sqlClass = ReportTestWindowClass(false);
    sqlClass.viewRecord = [&](CView& view) { return records[&view]; };
    sqlClass.syncViewRecord = [&](CView& view, long record) { records[&view] = record + 1000; };
    RegisterReportWindowClass(kSQLChildWndClass, sqlClass);
    CVantrelPreferences::SetString("TabbedMaxJoin", "4", TRUE);

    CVantrelQueryDefinition* storage = Ranking("SELECT D FROM QGPL/DIGITS", "Storage graph");
    storage->m_strReportRankings = "0";
    storage->m_iComponentType = 16;
    storage->m_bGraphMode = true;
    storage->SetGraphDefinition(m_pGraphs->Make());
    auto* storageWindow = dynamic_cast<ReportTestWnd*>(m_pFrame->CreateReportWindow(storage));
    ASSERT_TRUE(storageWindow);
    WaitForRows(storageWindow);
    // Only a join knows the component's class; a frame's copy of it is a plain one.
    std::unique_ptr<CVantrelQueryDefinition> plain(CopyReportDefinition(storageWindow->m_pDefinition.get()));
    EXPECT_STREQ(plain->GetRuntimeClass()->m_lpszClassName, "CVantrelQueryDefinition");

    CVantrelMergedWnd* merged = Join({storageWindow, Open("G2", true), Open("G3", true), Open("Table", false)}, FALSE);
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->m_vecPanes.size(), 4u);
    std::vector<CView*> graphs;
    for (int i = 0; i < 3; ++i)
        graphs.push_back(dynamic_cast<CView*>(merged->m_vecPanes[static_cast<size_t>(i)].pGraph->GetPane(0, 0)));
    auto* table = dynamic_cast<CView*>(merged->m_vecPanes[3].pColumn->GetPane(1, 0));
    ASSERT_TRUE(graphs[0] && graphs[1] && graphs[2] && table);
    auto graphOf = [](CView* view)
    { return dynamic_cast<CVantrelQueryDefinition&>(*view->GetDocument()).m_pGraphDefinition; };
    EXPECT_STREQ(graphs[0]->GetDocument()->GetRuntimeClass()->m_lpszClassName, "ReportTestTmpStgDefinition");
    EXPECT_STREQ(graphs[1]->GetDocument()->GetRuntimeClass()->m_lpszClassName, "CVantrelQueryDefinition");

    flags[graphs[0]] = {TRUE, TRUE, TRUE, FALSE};
    flags[graphs[1]] = {TRUE, FALSE, TRUE, TRUE};
    flags[graphs[2]] = {FALSE, TRUE, TRUE, TRUE};
    const char* maxima[3][2] = {{"12.5", "3"}, {"40", "7.25"}, {"99", "99"}};
    for (int i = 0; i < 3; ++i)
    {
        m_pGraphs->SetText(graphOf(graphs[static_cast<size_t>(i)]), "m_strY1CurrentPageMax", maxima[i][0]);
        m_pGraphs->SetText(graphOf(graphs[static_cast<size_t>(i)]), "m_strY2CurrentPageMax", maxima[i][1]);
    }
    double y1 = 20;
    double y2 = 0;
    merged->GetCompareMaxima(&y1, &y2);
    EXPECT_DOUBLE_EQ(y1, 40) << "a graph out of compare mode does not count";
    EXPECT_DOUBLE_EQ(y2, 7.25);

    merged->ApplyCompareMaxima(y1, y2);
    EXPECT_EQ(m_pGraphs->GetText(graphOf(graphs[0]), "m_strY1ScaleMax"), FormatDouble(40, 3));
    EXPECT_EQ(m_pGraphs->GetText(graphOf(graphs[0]), "m_strY2ScaleMax"), "") << "its Y2 is not synchronised";
    EXPECT_EQ(m_pGraphs->GetText(graphOf(graphs[1]), "m_strY2ScaleMax"), FormatDouble(7.25, 3));
    EXPECT_EQ(m_pGraphs->GetText(graphOf(graphs[2]), "m_strY1ScaleMax"), "");
    EXPECT_EQ(reloads[graphs[0]], 1);
    EXPECT_EQ(reloads[graphs[1]], 1);
    EXPECT_EQ(reloads[graphs[2]], 0);

    merged->SyncGraphPositions(17, 0, 0);
    EXPECT_EQ(positions.count(graphs[0]), 1u);
    EXPECT_EQ(positions[graphs[0]], 17);
    EXPECT_EQ(positions.count(graphs[1]), 0u) << "it does not synchronise scrolling";
    EXPECT_EQ(positions.count(graphs[2]), 0u);

    records[table] = 5;
    merged->SyncTablePositions(5);
    EXPECT_EQ(records[table], 5) << "a table on the record is not moved";
    merged->SyncTablePositions(9);
    EXPECT_EQ(records[table], 1009);
}

TEST_F(ReportWindowsTest, TheManagersMenuOffersTheOtherTwoDataViewersAndCopiesASelectedGraphThere)
{
    ReportTestWnd* graph = Open("Menu graph", true);
    ASSERT_TRUE(graph);
    auto& app = static_cast<ReportTestAppWnd&>(*m_app);
    ASSERT_TRUE(app.CreateNewDataViewer(System(), "", "", "", 1, 0));
    ASSERT_TRUE(app.CreateNewDataViewer(System(), "", "", "", 1, 0));
    Viewers()[0]->SetWindowText("Viewer two");
    Viewers()[1]->SetWindowText("Viewer three");
    m_pFrame->CreateWindowManager(TRUE);
    CVantrelWindowsManagerDlg* manager = GetWindowsManager();
    ASSERT_TRUE(manager);
    auto* view = dynamic_cast<ListCtrlView*>(manager->GetList().GetWidget());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
    ASSERT_EQ(manager->GetSelectedRows().size(), 1u);

    PopupItemStates states;
    ChooseFromNextPopup(ID_COPY_GRAPH_FIRST + 3, &states);
    QWidget* button = manager->GetDlgItem(static_cast<int>(IDC_WM_MENU))->GetWidget();
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    // The copy submenu opened for the choice: one entry per other data viewer.
    for (UINT id : {ID_COPY_GRAPH_FIRST + 2, ID_COPY_GRAPH_FIRST + 3})
        EXPECT_TRUE(states.enabled.count(id) && states.enabled[id]) << id;
    EXPECT_FALSE(states.enabled.count(ID_COPY_TABLE_FIRST + 2)) << "a graph is offered as a graph";
    CountingFrame& target = *Viewers()[1];
    ASSERT_TRUE(PumpUntil([&] { return ChildrenOf(target).size() == 1; }, 10000));
    auto* copy = dynamic_cast<ReportTestWnd*>(ChildrenOf(target).front());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->m_bGraph);
    EXPECT_TRUE(ChildrenOf(*Viewers()[0]).empty());
    EXPECT_EQ(Windows().size(), 1u) << "a copy leaves its source";
    WaitForRows(copy);
}
