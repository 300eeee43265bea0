// Component windows over a signed-on simulated host, and the precreation worker that
// opens a system's numbered connections ahead of need.
#include "AppHostSuite.h"

#include "CButton.h"
#include "CDocument.h"
#include "CListCtrl.h"
#include "ComponentRootDoubles.h"
#include "ComponentTypes.h"
#include "ComponentsDlgIds.h"
#include "ConnectionInfo.h"
#include "DestroyChildFrames.h"
#include "DockingPaneClasses.h"
#include "ExplorerViewClasses.h"
#include "Globals.h"
#include "HelperProcesses.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "CodeLookups.h"
#include "Processes.h"
#include "PumpUntil.h"
#include "RemoteDBCommand.h"
#include "ReportWindowClasses.h"
#include "ServerRoutineMgr.h"
#include "StoredProcedureMgrLink.h"
#include "SystemCache.h"
#include "SystemPane.h"
#include "VantrelApp.h"
#include "VantrelComponentDoc.h"
#include "VantrelComponentsDlg.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPane.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelSplitterChildWnd.h"
#include "VirtualListView.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtGui/QFontMetrics>

#include <atomic>
#include <memory>
#include <thread>

namespace
{
// The ODBC connections sign on by themselves, as the program's client jobs do.
void UseDirectODBC()
{
    CVantrelPreferences::SetInt("FKLLOGON", 0, TRUE);
    LoadClientJobOptions();
}

// The child frame the explorer subsystem would register: it keeps the document it shows.
class TestComponentFrame : public CVantrelMDIChildWndEx
{
public:
    WindowKind GetWindowKind() const override { return WindowKind::SplitterChildWnd; }
    BOOL Reconnect(CString) override { return TRUE; }
    BOOL OwnsView(CView*) override { return FALSE; }
    std::unique_ptr<CDocument> m_pDocument;
    CString Title()
    {
        CString text;
        GetWindowText(text);
        return text;
    }
};

// A routine manager that records what it was asked to create and can fail one routine.
struct RoutineLog
{
    std::vector<CString> created;
    CString failing;
    std::vector<CString> called;
    std::vector<BOOL> lastSet;
};
class RecordingRoutines : public IStoredProcedureMgr
{
public:
    explicit RecordingRoutines(RoutineLog& log) : m_log(log) {}
    BOOL RunRoutineStatement(CODBCDataManager*, const CString&, const CString&) override { return FALSE; }
    BOOL CreateRoutine(const CString& routine) override
    {
        m_log.created.push_back(routine);
        return routine == m_log.failing ? FALSE : TRUE;
    }
    BOOL CallProcedure(const CString& routine, const CString& parameters, const CString& expectedText) override
    {
        m_log.called.push_back(routine + "|" + parameters + "|" + expectedText);
        return TRUE;
    }

private:
    RoutineLog& m_log;
};

class ComponentViewsTest : public AppHostSuite
{
protected:
    void SetUp() override
    {
        AppHostSuite::SetUp();
        UseDirectODBC();
        CReportWindowClass windowClass;
        windowClass.makeFrame = [](const CReportWindowRequest&) { return new TestComponentFrame; };
        windowClass.initialUpdate = [](CVantrelMDIChildWndEx& frame, const CReportWindowRequest& request)
        {
            dynamic_cast<TestComponentFrame&>(frame).m_pDocument.reset(request.pDocument);
            frame.InitialUpdateFrame(request.pDocument, TRUE);
            return TRUE;
        };
        RegisterReportWindowClass("CVantrelSplitterChildWnd", windowClass);
        SetStoredProcedureMgrFactory(
            [this](const StoredProcedureMgrRequest& request)
            {
                m_routines.lastSet.push_back(request.lastSet);
                return std::make_unique<RecordingRoutines>(m_routines);
            });
    }
    void TearDown() override
    {
        DestroyChildFrames(*m_window);
        SetStoredProcedureMgrFactory(nullptr);
        RegisterReportWindowClass("CVantrelSplitterChildWnd", {});
        CVantrelDBConnectionMap::DisconnectAll(kSystem);
        AppHostSuite::TearDown();
    }
    TestComponentFrame* Open(int type, const CString& library = CString())
    {
        return dynamic_cast<TestComponentFrame*>(m_window->CreateComponentView(
            m_window.get(), kSystem, type, 0, "TESTUSER", nullptr, library, "", "", "Halvos"));
    }
    bool Said(const CString& text)
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown.Find(text) >= 0)
                return true;
        return false;
    }
    int ChildCount()
    {
        std::vector<CVantrelMDIChildWndEx*> children;
        m_window->GetChildWnds(&children);
        return static_cast<int>(children.size());
    }
    RoutineLog m_routines;
};

// With the application object, a Vorsker window starts the system's precreation.
class PrecreatingComponentViewsTest : public ComponentViewsTest
{
protected:
    void SetUp() override
    {
        static CVantrelApp* const app = []
        {
            auto* created = new CVantrelApp;
            created->SetRegistryKey("KVD.Vantrel");
            return created;
        }();
        m_pApp = app;
        ComponentViewsTest::SetUp();
        CVantrelPreferences::SetString("PreCreate", "3", TRUE);
    }
    void TearDown() override
    {
        m_pApp->JoinStartupThreads(60000);
        g_bAppShuttingDown = false;
        ComponentViewsTest::TearDown();
    }
    int Count(const CString& text)
    {
        int count = 0;
        for (const CString& shown : m_window->GetMessageBarTexts())
            count += shown == text ? 1 : 0;
        return count;
    }
    CVantrelApp* m_pApp = nullptr;
};

class OldReleaseComponentViewsTest : public ComponentViewsTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.release = "V7R1M0";
        StartHost(options);
    }
};
} // namespace

TEST_F(OldReleaseComponentViewsTest, AHostBelowSevenTwoOpensNoWindow)
{
    EXPECT_EQ(Open(1), nullptr);
    EXPECT_TRUE(
        Said(CString(kSystem) + " (0) - Halvos systems running versions older than 7.2 (V7R2) cannot be used."));
    EXPECT_EQ(ChildCount(), 0);
    EXPECT_TRUE(m_routines.created.empty());
}

TEST_F(ComponentViewsTest, TwoOpeningsGiveTwoNumberedFramesAndTheLaterIsFound)
{
    TestComponentFrame* first = Open(1);
    ASSERT_NE(first, nullptr);
    TestComponentFrame* second = Open(1, "MYLIB");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(ChildCount(), 2);
    EXPECT_TRUE(Said(CString(kSystem) + " (0) - Creating component view"));

    const CString one = first->Title();
    const CString two = second->Title();
    EXPECT_NE(one.Find(CString(kSystem) + ":  Vorsker"), -1) << one.ToStdString();
    EXPECT_NE(two.Find("  Library: MYLIB"), -1) << two.ToStdString();
    EXPECT_NE(one.Left(one.Find(" ")), two.Left(two.Find(" "))) << "the window numbers differ";

    // The tabs take the new windows once the queued layout ran.
    EXPECT_TRUE(PumpUntil([&] { return m_window->FindComponentView("SIMHOST", 1) == second; }));
    EXPECT_EQ(m_window->FindComponentView(kSystem, 0), nullptr);
    auto* document = dynamic_cast<CVantrelComponentDoc*>(second->m_pDocument.get());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->m_strLibraryFilter, "MYLIB");
    EXPECT_EQ(document->m_iComponentType, 1u);

    // The server routines: the gateway routine first, the common list, then Vorsker's own.
    ASSERT_FALSE(m_routines.created.empty());
    EXPECT_EQ(m_routines.created.front(), "QZKMIODBC");
    EXPECT_NE(std::find(m_routines.created.begin(), m_routines.created.end(), "QZKMNMCRT2"), m_routines.created.end());
    EXPECT_EQ(m_routines.created.back(), "QZKMCSPCR2");

    second->DestroyWindow();
    EXPECT_TRUE(PumpUntil([&] { return m_window->FindComponentView(kSystem, 1) == first; }));
}

TEST_F(PrecreatingComponentViewsTest, ASecondOpeningDuringTheRunStartsNoSecondWorker)
{
    ASSERT_NE(Open(1), nullptr);
    ASSERT_NE(Open(1), nullptr);
    const CString done = "Precreated 5 Data Viewer connections successfully for system simhost";
    EXPECT_TRUE(PumpUntil([&] { return Count(done) == 1; }, 60000));
    EXPECT_EQ(Count("Precreating 5 connections for simhost"), 1);
    EXPECT_EQ(m_window->GetConnectionInfo(kSystem)->m_bPrecreating, 0);

    // Once it has ended, the next opening starts one again; the Halvos Explorer none.
    ASSERT_NE(Open(11), nullptr);
    ASSERT_NE(Open(1), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return Count(done) == 2; }, 60000));
    EXPECT_EQ(Count("Precreating 5 connections for simhost"), 2);
}

TEST_F(ComponentViewsTest, RequestsComponentIsRefusedOnAnOrdinarySystem)
{
    EXPECT_EQ(Open(18), nullptr);
    EXPECT_TRUE(Said(CString(kSystem) + " (0) - The Vantrel Requests component cannot be opened on this system"));
    EXPECT_EQ(ChildCount(), 0);
}

TEST_F(ComponentViewsTest, NoToTheGatewayRoutineQuestionStillOpensTheWindow)
{
    m_routines.failing = "QZKMIODBC";
    m_window->m_iAnswer = ID_MESSAGE_BAR_NO;
    TestComponentFrame* frame = Open(7);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(m_window->m_questions.size(), 1u);
    EXPECT_EQ(m_window->m_questions[0],
              "An error occurred while trying to a load stored procedure QZKMIODBC. Continue loading stored "
              "procedures?");
    EXPECT_EQ(m_routines.created.size(), 1u) << "No skips the other routines";
}

// The program's own manager on a sound host: the gateway routine is there, nothing is asked.
TEST_F(ComponentViewsTest, WithTheRegisteredManagerASoundHostOpensTheExplorerAskingNothing)
{
    CServerRoutineMgr::Install();
    TestComponentFrame* frame = Open(kDefaultComponentType);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(m_window->m_questions.empty()) << m_window->m_questions.front().GetString();
    EXPECT_FALSE(Said("An error occurred while trying to a load stored procedure"));
}

namespace
{
// The library filter pane as its subsystem makes one: it counts its applications.
class CountingFilterPane : public CVantrelPane, public ILibFilterPane, public ISystemPane
{
public:
    void SetSystem(const CString&) override {}
    BOOL IsWorking() const override { return FALSE; }
    void SetComponent(const CString&) override {}
    void SyncWithSelection() override {}
    void SetRememberedTexts(const CString&, const CString&) override {}
    BOOL Apply(BOOL openWindow) override
    {
        ++s_nApplied;
        s_bOpenWindow = openWindow;
        return TRUE;
    }
    BOOL UpdateData(BOOL) override { return TRUE; }
    void SetField(SystemPaneField, const CString&) override {}
    void SetChoice(SystemPaneChoice, int) override {}
    void SetNewWindow(BOOL) override {}
    void Search() override { ++s_nSearched; }
    static inline int s_nApplied = 0;
    static inline BOOL s_bOpenWindow = TRUE;
    static inline int s_nSearched = 0;
};
} // namespace

TEST_F(ComponentViewsTest, TheShownFilterPaneIsAppliedBeforeTheWindowOpens)
{
    CountingFilterPane::s_nApplied = 0;
    RegisterDockingPaneClass("CVantrelLibFilterPane",
                             [](const DockingPaneRequest& request) -> CVantrelPane*
                             {
                                 auto* pane = new CountingFilterPane;
                                 pane->SetDeleteWithWindow(true);
                                 if (!pane->Create(request.strTitle.GetString(), request.pParent, CRect(0, 0, 300, 150),
                                                   request.bGripper, request.nCommandId, request.dwStyle))
                                 {
                                     delete pane;
                                     return nullptr;
                                 }
                                 return pane;
                             });
    ASSERT_NE(Open(11), nullptr);
    EXPECT_EQ(CountingFilterPane::s_nApplied, 0) << "no filter pane: nothing applied";
    m_window->CreatePanes(); // the filter pane is always made
    m_window->ShowFilterPane();
    CVantrelPane* pane = m_window->m_LibFilterPane.Get();
    RegisterDockingPaneClass("CVantrelLibFilterPane", nullptr);
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->IsPaneShown());
    ASSERT_NE(Open(11), nullptr);
    EXPECT_EQ(CountingFilterPane::s_nApplied, 1);
    EXPECT_FALSE(CountingFilterPane::s_bOpenWindow) << "the window that opens is the only one";

    // The start-up's reopen searches again only when the preference asks for it.
    CountingFilterPane::s_nSearched = 0;
    m_window->ReopenLastSearch();
    EXPECT_EQ(CountingFilterPane::s_nSearched, 0);
    CVantrelPreferences::SetInt("Reopen", 1, TRUE);
    m_window->ReopenLastSearch();
    CVantrelPreferences::SetInt("Reopen", 0, TRUE);
    EXPECT_EQ(CountingFilterPane::s_nSearched, 1);
}

TEST_F(ComponentViewsTest, TheKnowledgeBaseCreatesItsTablesOnlyWhenTheyAreMissing)
{
    ASSERT_NE(Open(19), nullptr);
    ASSERT_EQ(m_routines.called.size(), 1u);
    EXPECT_EQ(m_routines.called[0], "QZKMKBCRT|'QZKMGUI', 'VANTREL'|Tables created successfully");
    EXPECT_EQ(m_routines.created.back(), "QZKMKBCRT");

    ASSERT_EQ(Run("CRTPF FILE(QUSRSYS/QAZKMKBFLD) RCDLEN(80)"), 0);
    ClearObjectCheckCache(FALSE); // the first opening's check remembered the table as missing
    ASSERT_NE(Open(19), nullptr);
    EXPECT_EQ(m_routines.called.size(), 1u) << "the table exists: no second call";
    ASSERT_EQ(Run("DLTF FILE(QUSRSYS/QAZKMKBFLD)"), 0);
}

// The real routine manager finds the creation routine in the knowledge base's catalogue,
// and the host's routine makes the tables the launch found missing.
TEST_F(ComponentViewsTest, TheKnowledgeBasesLaunchMakesItsTablesByTheCataloguesRoutine)
{
    CServerRoutineMgr::Install();
    ClearObjectCheckCache(FALSE);
    ASSERT_FALSE(FileExists(Session(), "QUSRSYS", "QAZKMKBFLD"));
    ASSERT_NE(Open(19), nullptr);
    EXPECT_EQ(m_window->TakeLaunchWarning().Find("QZKMKBCRT"), -1);
    LookupRows made;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT ROUTINE_NAME FROM QSYS2/SYSPROCS WHERE ROUTINE_SCHEMA = 'QZKMGUI' "
                                            "AND ROUTINE_NAME = 'QZKMKBCRT'",
                                            {}, 0, nullptr, made));
    EXPECT_EQ(made.rows.size(), 1u) << "the routine was made from the local catalogue";
    ClearObjectCheckCache(FALSE);
    for (const char* table : {"QAZKMKB1", "QAZKMKBFLD", "QAZKMKBVK", "QAZKMUSERS"})
    {
        EXPECT_TRUE(FileExists(Session(), "QUSRSYS", table)) << table;
        Run(CString("DLTF FILE(QUSRSYS/") + table + ")");
    }
    ClearObjectCheckCache(FALSE);
}

TEST_F(ComponentViewsTest, WithoutAnInstallStateTheProcedureFolderMarksTheLastRoutineSet)
{
    ASSERT_NE(Open(11), nullptr);
    ASSERT_EQ(m_routines.lastSet.size(), 2u);
    EXPECT_FALSE(m_routines.lastSet[0]) << "the demo host's install state has no fifth mark";

    // The install check's answer is lost: the host's folder of the procedures decides.
    const QString folder = s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/tmp";
    QDir(folder).removeRecursively();
    const auto openWithoutInstallState = [&]
    {
        CSystemCache::SetCHKINSTALL(kSystem, "");
        ASSERT_EQ(Control("dropafter CHKINSTALL"), "ok");
        ASSERT_NE(Open(11), nullptr);
    };
    openWithoutInstallState();
    ASSERT_EQ(m_routines.lastSet.size(), 4u);
    EXPECT_FALSE(m_routines.lastSet[2]);
    ASSERT_TRUE(QDir().mkpath(folder));
    openWithoutInstallState();
    ASSERT_EQ(m_routines.lastSet.size(), 6u);
    EXPECT_TRUE(m_routines.lastSet[4]);
}

TEST_F(ComponentViewsTest, TheOwnerChangeIsQueuedOnlyBehindShownStatements)
{
    CVantrelPreferences::SetInt("UpdateQZKMGUIOwner", 1, TRUE);
    CVantrelPreferences::SetInt("ShowSQLScriptsAtStartup", 1, TRUE);
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 0);
    ASSERT_NE(Open(11), nullptr);
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0) << "an empty queue gets no owner change";

    CRemoteDBCommand::AddCommand(kSystem, "VALUES 1", "", 0, FALSE);
    ASSERT_NE(Open(11), nullptr);
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 2);
    const CommandInfo queued = CRemoteDBCommand::GetCommandInfoAt(1);
    EXPECT_EQ(queued.m_strCommand,
              CRemoteDBCommand::BuildQcmdexcStatement("CALL PGM(QZKMGUI/CHGOBJOWN) PARM('QZKMGUI')"));
    EXPECT_EQ(queued.m_strExpectedResult, "Object owner for all objects in QZKMGUI set to QSECOFR");
    // The opening started the queue's worker, which runs both.
    EXPECT_TRUE(PumpUntil(
        [] { return !CRemoteDBCommand::m_bRunning && CRemoteDBCommand::GetCommandInfoAt(1).m_strStatus != "Waiting"; },
        60000));
    CRemoteDBCommand::Clear();
}

TEST_F(ComponentViewsTest, WithSeveralTabGroupsTheNewWindowGoesOneGroupBack)
{
    CMDIClientAreaWnd& area = m_window->GetClientArea();
    if (!area.IsMDITabbedGroup())
        GTEST_SKIP() << "the window is not in tab-group mode";
    TestComponentFrame* first = Open(11);
    TestComponentFrame* second = Open(11);
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(PumpUntil([&] { return area.FindTabGroup(second->GetSafeHwnd()) != nullptr; }));
    EXPECT_EQ(area.GetMDITabGroups().size(), 1u);
    area.MDITabNewGroup(TRUE);
    ASSERT_EQ(area.GetMDITabGroups().size(), 2u);
    ASSERT_EQ(area.FindTabGroup(second->GetSafeHwnd()), area.GetMDITabGroups().back());

    TestComponentFrame* third = Open(11);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return area.FindTabGroup(third->GetSafeHwnd()) == area.GetMDITabGroups().front(); }));
    EXPECT_EQ(area.GetMDITabGroups().size(), 2u);
}

TEST_F(ComponentViewsTest, AnOutputDocumentIsShownAgainOnItsQueuesOrItsSpooledFiles)
{
    EXPECT_EQ(m_window->ReopenOutputView(nullptr), nullptr);
    for (const char* kind : {"WRKOUTQ", "WRKSPLF", ""})
    {
        auto document = std::make_unique<CVantrelComponentDoc>();
        ComponentDocInit init;
        init.m_iComponentType = 11;
        init.m_strSystemName = kSystem;
        document->Initialize(init);
        document->m_strWorkWithKind = kind;
        CVantrelComponentDoc* shown = document.get();
        auto* frame = dynamic_cast<TestComponentFrame*>(m_window->ReopenOutputView(document.release()));
        ASSERT_NE(frame, nullptr) << kind;
        EXPECT_EQ(frame->m_pDocument.get(), shown) << kind;
        EXPECT_EQ(shown->m_strWorkWithKind, CString(kind) == "WRKOUTQ" ? "WRKOUTQ" : "WRKSPLF") << kind;
        EXPECT_TRUE(m_window->m_strPendingView.IsEmpty());
    }
}

// The Reports window's title names the folder it lists, the setting's Windows form mapped.
TEST_F(ComponentViewsTest, TheReportsWindowsTitleNamesTheMappedFolderItLists)
{
    CVantrelPreferences::SetString("RGReportDir", "C:\\Vantrel\\reports", TRUE);
    TestComponentFrame* frame = Open(23);
    ASSERT_NE(frame, nullptr);
    const CString folder = CVantrelPaths::MapWindowsPath("C:\\Vantrel\\reports");
    EXPECT_NE(frame->Title().Find(" - " + folder), -1) << frame->Title().ToStdString();
    EXPECT_EQ(frame->Title().Find("C:\\"), -1) << frame->Title().ToStdString();
}

TEST_F(ComponentViewsTest, TheSSHExplorerOpensOverAKeptConsoleWithoutHostRoutines)
{
    PROCESS_INFORMATION console;
    ASSERT_TRUE(CreateProcess("/bin/sleep", {"60"}, 0, nullptr, nullptr, &console));
    KeepHelperProcess(CString(kSystem) + "_0", console.hProcess);
    TestComponentFrame* frame = Open(12);
    TerminateProcess(console.hProcess, 1);
    KeepHelperProcess(CString(kSystem) + "_0", nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(m_routines.created.empty()) << "no analysis system: no routines";
    EXPECT_NE(frame->Title().Find(CString(kSystem) + ":  SSH Explorer"), -1) << frame->Title().ToStdString();
}

namespace
{
class ComponentTestTree : public CView
{
    DECLARE_DYNCREATE(ComponentTestTree)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(ComponentTestTree, CView)
class ComponentTestList : public CVirtualListView
{
    DECLARE_DYNCREATE(ComponentTestList)
};
IMPLEMENT_DYNCREATE(ComponentTestList, CVirtualListView)
} // namespace

TEST_F(ComponentViewsTest, TheRegisteredSplitterChildFrameShowsTheComponentsViewsOverItsDocument)
{
    RegisterSplitterChildWindowClass();
    ASSERT_TRUE(RegisterExplorerViewClasses(1, RUNTIME_CLASS(ComponentTestTree), RUNTIME_CLASS(ComponentTestList)));
    auto* frame = dynamic_cast<CVantrelSplitterChildWnd*>(
        m_window->CreateComponentView(m_window.get(), kSystem, 1, 0, "TESTUSER", nullptr, "MYLIB", "", "", "Halvos"));
    RegisterExplorerViewClasses(1, nullptr, nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_nComponentType, 1);
    EXPECT_EQ(frame->m_strSystem, kSystem);
    auto* list = dynamic_cast<ComponentTestList*>(frame->GetRightPane());
    ASSERT_TRUE(list);
    ASSERT_TRUE(dynamic_cast<ComponentTestTree*>(frame->GetLeftPane()));
    auto* document = dynamic_cast<CVantrelComponentDoc*>(list->GetDocument());
    ASSERT_TRUE(document) << "the list shows the component document";
    EXPECT_EQ(document, frame->m_pDocument.get()) << "which goes with the window";
    EXPECT_EQ(document->m_strLibraryFilter, "MYLIB");
    EXPECT_TRUE(PumpUntil([&] { return m_window->FindComponentView(kSystem, 1) == frame; }));
}

TEST_F(ComponentViewsTest, AParentThatIsNoWindowOpensNothing)
{
    CWnd stray;
    m_window->m_strPendingView = "TABLES";
    EXPECT_EQ(m_window->CreateComponentView(&stray, kSystem, 1, 0, "", nullptr, "", "", "", "Halvos"), nullptr);
    EXPECT_TRUE(Said(CString(kSystem) + " (0) - Can't create component view.  Parent window provided not valid"));
    // The failed opening used up its view: the next window opens on none.
    TestComponentFrame* next = Open(11);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(dynamic_cast<CVantrelComponentDoc&>(*next->m_pDocument).m_strWorkWithKind.IsEmpty());
}

namespace
{
class PrecreationTest : public AppHostSuite
{
protected:
    void SetUp() override
    {
        AppHostSuite::SetUp();
        UseDirectODBC();
    }
    void TearDown() override
    {
        g_bAppShuttingDown = false;
        CVantrelDBConnectionMap::DisconnectAll(kSystem);
        AppHostSuite::TearDown();
    }
    // Runs the worker on its own thread while the user-interface thread pumps.
    UINT RunWorker(const std::function<void()>& whileRunning = {})
    {
        auto* parms = new SignonParms;
        parms->m_strSystem = kSystem;
        std::atomic<bool> done{false};
        UINT result = 99;
        std::thread worker(
            [&]
            {
                result = CVantrelAppWnd::PrecreateConnectionsProc(parms);
                done = true;
            });
        if (whileRunning)
            whileRunning();
        EXPECT_TRUE(PumpUntil([&] { return done.load(); }, 60000));
        worker.join();
        return result;
    }
    bool Said(const CString& text)
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown == text)
                return true;
        return false;
    }
    std::string Shown()
    {
        std::string texts;
        for (const CString& text : m_window->GetMessageBarTexts())
            texts += text.ToStdString() + "\n";
        return texts;
    }
    int HostJobs()
    {
        const std::string jobs = Control("jobs");
        int lines = 0;
        for (char c : jobs)
            lines += c == '\n' ? 1 : 0;
        return lines;
    }
};
} // namespace

TEST_F(PrecreationTest, TheDefaultOpensTwelveConnections)
{
    CVantrelPreferences::SetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 1, TRUE);
    const int before = HostJobs();
    EXPECT_EQ(RunWorker(), 0u);
    EXPECT_TRUE(Said("Precreating 12 connections for simhost"));
    EXPECT_TRUE(Said("simhost (19) - Connecting to Halvos, please wait.  If connection has been LOST, it may take a "
                     "minute to reestablish connection."));
    EXPECT_FALSE(Said("simhost (20) - Connecting to Halvos, please wait.  If connection has been LOST, it may take a "
                      "minute to reestablish connection."));
    EXPECT_TRUE(Said("Precreated 12 Data Viewer connections successfully for system simhost")) << Shown();
    EXPECT_GT(HostJobs(), before);
    EXPECT_FALSE(CVantrelAppWnd::IsPrecreatingConnections());
    EXPECT_EQ(m_window->GetConnectionInfo(kSystem)->m_bPrecreating, 0);
}

TEST_F(PrecreationTest, APreferenceOfThreeAnnouncesFive)
{
    CVantrelPreferences::SetString("PreCreate", "3", TRUE);
    EXPECT_EQ(RunWorker(), 0u);
    EXPECT_TRUE(Said("Precreating 5 connections for simhost"));
    EXPECT_FALSE(Said("simhost (13) - Connecting to Halvos, please wait.  If connection has been LOST, it may take a "
                      "minute to reestablish connection."));
    EXPECT_TRUE(Said("Precreated 5 Data Viewer connections successfully for system simhost"));
}

TEST_F(PrecreationTest, ARefusedFirstConnectionFailsAll)
{
    CVantrelPreferences::SetString("PreCreate", "3", TRUE);
    ASSERT_EQ(Control("disable TESTUSER"), "ok");
    EXPECT_EQ(RunWorker(), 0u);
    ASSERT_EQ(Control("enable TESTUSER"), "ok");
    EXPECT_TRUE(Said("Failed to precreate 5 FRK connection(s) for system simhost"));
    EXPECT_FALSE(Said("simhost (11) - Connecting to Halvos, please wait.  If connection has been LOST, it may take a "
                      "minute to reestablish connection."));
}

TEST_F(PrecreationTest, ShutDownDuringTheRunCancels)
{
    CVantrelPreferences::SetString("PreCreate", "10", TRUE);
    EXPECT_EQ(RunWorker(
                  [&]
                  {
                      PumpUntil([&] { return CVantrelAppWnd::IsPrecreatingConnections() == TRUE; });
                      g_bAppShuttingDown = true;
                  }),
              1u);
    EXPECT_TRUE(Said("Canceled precreating connections for system simhost"));
    EXPECT_FALSE(CVantrelAppWnd::IsPrecreatingConnections());
}

namespace
{
// The dialog with its message-line questions answered as the test says.
class AnsweringComponentsDlg : public CVantrelComponentsDlg
{
public:
    using CVantrelComponentsDlg::CVantrelComponentsDlg;
    int ShowMessageBox(HWND, const CString& text, UINT, const CString&, int, int, BOOL) override
    {
        m_questions.push_back(text);
        return ID_MESSAGE_BAR_NO;
    }
    std::vector<CString> m_questions;
};

class ComponentsDlgTest : public ComponentViewsTest
{
protected:
    void TearDown() override
    {
        if (m_pDialog && m_pDialog->GetSafeHwnd())
            m_pDialog->DestroyWindow();
        m_pDialog.reset();
        ComponentViewsTest::TearDown();
    }
    // The host's install state with one field replaced.
    CString InstallWith(int position, const CString& field)
    {
        CString install = CSystemCache::GetCHKINSTALL(kSystem);
        EXPECT_GT(install.GetLength(), position);
        while (install.GetLength() < position + field.GetLength())
            install += " ";
        return install.Left(position) + field + install.Mid(position + field.GetLength());
    }
    AnsweringComponentsDlg& OpenDialog()
    {
        m_pDialog = std::make_unique<AnsweringComponentsDlg>(kSystem, "TESTUSER", m_window.get());
        EXPECT_TRUE(m_pDialog->DoModeless());
        return *m_pDialog;
    }
    std::vector<std::pair<int, CString>> Rows()
    {
        std::vector<std::pair<int, CString>> rows;
        CListCtrl* list = m_pDialog->GetList();
        for (int i = 0; list && i < list->GetItemCount(); ++i)
            rows.emplace_back(static_cast<int>(list->GetItemData(i)), list->GetItemText(i, 2));
        return rows;
    }
    std::unique_ptr<AnsweringComponentsDlg> m_pDialog;
    // The subsystems of the components the program's start-up installs.
    ComponentRootDoubles m_landed{kLandedComponentTypes};
};
} // namespace

TEST(ComponentsDlgBuildTest, ClientBuildAgainstTheLowestAcceptedBuild)
{
    const CString install = CString(' ', 142) + "1500";
    struct Case
    {
        const char* client;
        BOOL lab;
        BOOL fits;
        const char* message;
    } cases[] = {
        {"C01234", FALSE, FALSE, "Build 1234 is not compatible with this server build.  Use client 1500 or higher."},
        {"C01234", TRUE, FALSE,
         "Build 1234 is not compatible with this server build.  Do not install this yourself and contact vantrel "
         "support."},
        {"C00000", FALSE, TRUE, ""},
        {"C01500", FALSE, TRUE, ""},
    };
    for (const Case& item : cases)
    {
        CString message;
        EXPECT_EQ(CVantrelComponentsDlg::CheckClientBuild(item.client, install, item.lab, message), item.fits)
            << item.client;
        EXPECT_EQ(message, item.message) << item.client;
    }
    CString message;
    EXPECT_TRUE(CVantrelComponentsDlg::CheckClientBuild("C01234", CString(' ', 142) + "0000", FALSE, message));
    EXPECT_EQ(CVantrelComponentsDlg::BuildDateText(CString(' ', 33) + "2022-07-15-10.20.30", 11), "07/15/22");
}

TEST_F(ComponentsDlgTest, WithoutServerBuildsThreeRowsAreListed)
{
    CSystemCache::SetCHKINSTALL(kSystem, InstallWith(0, "0"));
    AnsweringComponentsDlg& dialog = OpenDialog();
    const std::vector<std::pair<int, CString>> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], std::make_pair(1, CString("Vantrel server builds are not installed")));
    EXPECT_EQ(rows[1], std::make_pair(0, CString("Vantrel server builds are not installed")));
    EXPECT_EQ(rows[2], std::make_pair(11, CString("Available")));
    EXPECT_FALSE(dialog.RefreshComponentList());
    EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(ComponentsDlgTest, AMissingN100KMarksOnlyTheTraceAndDiskRows)
{
    // Both collectors' server libraries are installed.
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(QZKMGV)"), 0);
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(ROVADEZ)"), 0);
    CSystemCache::SetCHKINSTALL(kSystem, InstallWith(9, "0"));
    AnsweringComponentsDlg& dialog = OpenDialog();
    ASSERT_GE(dialog.m_iServerVRM, 720);
    const CString n100k = "ERROR: QZKMGUI/N100K not found.  Reinstall client/server builds";
    bool sawTrace = false;
    bool sawDisk = false;
    for (const auto& [type, status] : Rows())
    {
        if (type == 0 || type == 7)
        {
            EXPECT_EQ(status, n100k) << type;
            (type == 0 ? sawTrace : sawDisk) = true;
        }
        else
            EXPECT_NE(status, n100k) << type;
    }
    CListCtrl* list = dynamic_cast<CListCtrl*>(dialog.GetDlgItem(IDC_COMPONENTS_LIST));
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->GetColumnWidth(2), QFontMetrics(list->GetWidget()->font()).horizontalAdvance(n100k.Q()))
        << "the status column shows its whole text";
    EXPECT_TRUE(sawTrace && sawDisk) << [&]
    {
        std::string text;
        for (const auto& [type, status] : Rows())
            text += std::to_string(type) + " " + status.ToStdString() + "\n";
        return text;
    }();

    // A host release of 7.1 shows no row with it.
    dialog.m_iServerVRM = 710;
    EXPECT_TRUE(dialog.RefreshComponentList());
    EXPECT_GE(Rows().size(), 9u);
    for (const auto& row : Rows())
        EXPECT_NE(row.second, n100k) << row.first;
    Run("QSYS/DLTLIB LIB(QZKMGV)");
    Run("QSYS/DLTLIB LIB(ROVADEZ)");
}

TEST_F(ComponentsDlgTest, LaunchRefusesReleasesBelowSevenOneAndOpensTheSelectedComponent)
{
    AnsweringComponentsDlg& dialog = OpenDialog();
    auto* launch = dynamic_cast<CButton*>(dialog.GetDlgItem(IDC_COMPONENTS_LAUNCH));
    ASSERT_NE(launch, nullptr);
    ASSERT_GT(dialog.GetList()->GetItemCount(), 0);
    // The Halvos Explorer row.
    int explorer = -1;
    for (int i = 0; i < dialog.GetList()->GetItemCount(); ++i)
        if (dialog.GetList()->GetItemData(i) == 11)
            explorer = i;
    ASSERT_GE(explorer, 0);
    dialog.GetList()->SetItemState(0, 0, LVIS_SELECTED);
    dialog.GetList()->SetItemState(explorer, LVIS_SELECTED, LVIS_SELECTED);
    dynamic_cast<CButton*>(dialog.GetDlgItem(IDC_COMPONENTS_CLOSE_OPTION))->SetCheck(0);

    dialog.m_iServerVRM = 709;
    launch->Click();
    ASSERT_EQ(dialog.m_questions.size(), 1u);
    EXPECT_EQ(dialog.m_questions[0], "This version of the Vantrel GUI is unable to connect to systems running Halvos "
                                     "709.  Download an older version now?");
    EXPECT_EQ(ChildCount(), 0);

    dialog.m_iServerVRM = 710;
    launch->Click();
    EXPECT_EQ(dialog.m_questions.size(), 1u);
    EXPECT_EQ(ChildCount(), 1);
    EXPECT_TRUE(PumpUntil([&] { return m_window->FindComponentView(kSystem, 11) != nullptr; }));
    EXPECT_TRUE(dialog.IsWindowVisible()) << "the dialog stays open with the close option off";
}

TEST_F(ComponentsDlgTest, AWindowOpenedWithoutItsRoutinesSaysSoOnTheDialogsErrorLine)
{
    // The component's server library is installed; one routine cannot be created.
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(ROVADEZ)"), 0);
    m_routines.failing = "QZKMRUNQSH";
    AnsweringComponentsDlg& dialog = OpenDialog();
    CListCtrl* list = dialog.GetList();
    int vorsker = -1;
    for (int i = 0; i < list->GetItemCount(); ++i)
    {
        list->SetItemState(i, 0, LVIS_SELECTED);
        if (list->GetItemData(i) == 1)
            vorsker = i;
    }
    ASSERT_GE(vorsker, 0);
    list->SetItemState(vorsker, LVIS_SELECTED, LVIS_SELECTED);
    dynamic_cast<CButton*>(dialog.GetDlgItem(IDC_COMPONENTS_CLOSE_OPTION))->SetCheck(0);
    dynamic_cast<CButton*>(dialog.GetDlgItem(IDC_COMPONENTS_LAUNCH))->Click();
    ASSERT_TRUE(PumpUntil([&] { return m_window->FindComponentView(kSystem, 1) != nullptr; }))
        << dialog.m_strLastError.GetString() << " | " << list->GetItemText(vorsker, 2).GetString();
    EXPECT_TRUE(dialog.m_strLastError.Find("1 stored procedure could not be created: QZKMRUNQSH.") > 0)
        << dialog.m_strLastError.GetString();
    EXPECT_TRUE(dialog.m_strLastError.Find("the log names each one") > 0);
    EXPECT_TRUE(m_window->TakeLaunchWarning().IsEmpty()) << "the dialog took the warning";
}
