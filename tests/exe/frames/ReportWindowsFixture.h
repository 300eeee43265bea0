// The fixture of the report window tests: a data viewer frame over the simulated host whose
// registered SQL and graph windows are real child frames running their statements on the host.
#pragma once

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

namespace reportwindows
{
class ReportTestListView : public CVirtualListView
{
    DECLARE_DYNCREATE(ReportTestListView)
};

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
    CVantrelGraphDefinition* Load(IVantrelWindow*, CReportCatalogEntry&, const CString&) override { return nullptr; }
    void SetText(CVantrelGraphDefinition* graph, const CString& member, const CString& value) override
    {
        m_texts[{graph, member}] = value;
    }
    void SetGraphDesc(CVantrelGraphDefinition*, const CString&) override {}
    void SetXAxisTitle(CVantrelGraphDefinition*, const CString&) override {}
    std::vector<CGraphField>* GetFields(CVantrelGraphDefinition*, GraphFieldList) override { return nullptr; }
    void ExpandWaitBucketFields(CVantrelGraphDefinition*, CVantrelQueryDefinition*, const CString&, bool,
                                const CString&) override
    {
    }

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

// The temporary-storage component's definition class, which only joined graphs are copied to.
class ReportTestTmpStgDefinition : public CVantrelQueryDefinition
{
    DECLARE_DYNAMIC(ReportTestTmpStgDefinition)
public:
    explicit ReportTestTmpStgDefinition(CVantrelQueryDefinition* source) : CVantrelQueryDefinition(source) {}
};

// The new views a merged window makes of a joined window.
class ReportTestEditorView : public CView
{
    DECLARE_DYNCREATE(ReportTestEditorView)
};
class ReportTestTableView : public CView
{
    DECLARE_DYNCREATE(ReportTestTableView)
};
class ReportTestGraphView : public CView
{
    DECLARE_DYNCREATE(ReportTestGraphView)
};
class ReportTestLegendView : public CView
{
    DECLARE_DYNCREATE(ReportTestLegendView)
};
class ReportTestGraphDataView : public CView
{
    DECLARE_DYNCREATE(ReportTestGraphDataView)
};

// Injected: the next report windows cannot be made.
extern bool s_bReportTestRefuseWindows;

inline CTableRef ReportTestTable(const CString& file)
{
    CTableRef table;
    table.m_strTableLibrary = "QGPL";
    table.m_strTable = file;
    return table;
}

inline CReportWindowClass ReportTestWindowClass(bool graph)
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
    ~ReportTestCSVDoc() override { m_bDeleted = true; }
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

inline CReportWindowClass ReportTestCSVWindowClass()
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
        statements.push_back(
            "INSERT INTO QGPL/RANKED_WORK_FOR_VIEW_COPIES SELECT N, 100 - N FROM QGPL/BIG WHERE N < 40");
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
    std::vector<std::unique_ptr<CountingFrame>>& Viewers()
    {
        return static_cast<ReportTestAppWnd&>(*m_app).m_vecViewers;
    }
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
        return PumpUntil(
            [window] { return !window->m_pManager || (!window->m_pManager->IsBusy() && window->Rows() >= 0); }, 30000);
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

inline int ReportTestColumnWidth(CSplitterWnd& splitter, int column)
{
    int current = 0;
    int minimum = 0;
    splitter.GetColumnInfo(column, current, minimum);
    return current;
}

inline void ReportTestResize(CWnd& window, int width, int height)
{
    window.MoveWindow(0, 0, width, height);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
} // namespace reportwindows
