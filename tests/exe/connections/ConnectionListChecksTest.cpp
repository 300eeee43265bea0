// The connection list's background checks over two simulated hosts, one of them
// stopped, started from the list's context menu over real clicks: the group and tasks
// the tasks view receives, each system's worker and result, the check results posted
// back to the list.
#include "ConnectionTestSupport.h"

#include "BackgroundChecks.h"
#include "ConnectionStatusHost.h"
#include "ConnectionsIds.h"
#include "HostLayer.h"
#include "HostSimFixture.h"
#include "ListCtrlView.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "SystemCache.h"
#include "TaskEntry.h"
#include "TaskGroup.h"
#include "TaskWork.h"
#include "VantrelConnectionListView.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "fklco.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <thread>

namespace
{
struct SeenTask
{
    CString system;
    LONGLONG group = -1;
    LONGLONG task = -1;
    bool hasThread = false;
};
struct SeenStatus
{
    LONGLONG task = -1;
    WPARAM state = 9;
    CString status;
    CString message;
    int result = -2;
};

// The background tasks view as the checks reach it: what it receives is kept.
class ChecksTestTasksView : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_VANTREL_TASK_STARTED)
        {
            std::unique_ptr<CTaskEntry> entry(reinterpret_cast<CTaskEntry*>(lParam));
            m_vecStarted.push_back(
                {entry->m_strSystem, entry->m_llGroupId, entry->m_llTaskId, entry->m_hThread != nullptr});
            m_mapGroups[static_cast<DWORD>(entry->m_llTaskId)] = entry->m_llGroupId;
            return 0;
        }
        if (message == WM_VANTREL_TASK_STATUS)
        {
            std::unique_ptr<CTaskEntry> entry(reinterpret_cast<CTaskEntry*>(lParam));
            m_vecStatuses.push_back(
                {entry->m_llTaskId, wParam, entry->m_strStatus, entry->m_strMessage, entry->m_iResult});
            return 0;
        }
        if (message == WM_VANTREL_TASK_GROUP)
        {
            m_vecGroups.emplace_back(reinterpret_cast<CTaskGroup*>(lParam));
            return 0;
        }
        if (message == WM_VANTREL_TASK_GROUP_ID)
        {
            ++m_nAsked;
            const auto found = m_mapGroups.find(static_cast<DWORD>(lParam));
            return found == m_mapGroups.end() ? -1 : static_cast<LRESULT>(found->second);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override {}

    std::vector<SeenTask> m_vecStarted;
    std::vector<SeenStatus> m_vecStatuses;
    std::vector<std::unique_ptr<CTaskGroup>> m_vecGroups;
    std::map<DWORD, LONGLONG> m_mapGroups;
    int m_nAsked = 0;
};

// The main window's checks: "Check Connection" signs on to the system's simulated host
// with its user and creates a data area there, then posts its result to the list.
class ChecksTestHost : public IConnectionStatusHost
{
public:
    HWND CreateTasksView(BOOL) override { return m_hTasks; }
    int PingSystem(const CString& system, CString& result, ULONGLONG taskId, int echoes, int waitMs) override
    {
        ++m_nPings;
        m_nEchoes = echoes;
        m_nWaitMs = waitMs;
        CString key = system;
        key.MakeLower();
        const auto found = m_mapHosts.find(key);
        if (found == m_mapHosts.end())
        {
            result = "Unknown system";
            return -1;
        }
        FKLHANDLE handle = 0;
        if (fklCO_CreateSystem(system.GetString(), &handle) != 0)
            return -1;
        fklCO_SetUserIDEx(handle, found->second->User().c_str());
        fklCO_SetPassword(handle, found->second->Password().c_str());
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, static_cast<HWND>(nullptr), error, 3, CString(),
                                                             CString(), handle, FALSE);
        int rc = -1;
        if (!session)
            result = system + ": no connection";
        else if (session->RunCommand(system, "CRTDTAARA DTAARA(QGPL/CHECKED) TYPE(*CHAR) LEN(4) VALUE(DONE)") != 0)
            result = system + ": " + session->GetHostMessages();
        else
        {
            result = system + " answered task " + CString::Formatted("%d", static_cast<int>(taskId));
            rc = 0;
        }
        if (m_hList)
            if (!::PostMessage(m_hList, WM_VANTREL_CHECK_RESULT, 1, reinterpret_cast<LPARAM>(new CString(result))))
                ADD_FAILURE() << "the result could not be posted";
        return rc;
    }

    HWND m_hTasks = nullptr;
    HWND m_hList = nullptr;
    std::map<CString, HostSimFixture*> m_mapHosts;
    std::atomic<int> m_nPings{0};
    std::atomic<int> m_nEchoes{0};
    std::atomic<int> m_nWaitMs{0};
};

class ConnectionListChecksTest : public ConnectionViewTest
{
protected:
    static void SetUpTestSuite()
    {
        ConnectionViewTest::SetUpTestSuite();
        InstallHostLayer();
    }
    void SetUp() override
    {
        ConnectionViewTest::SetUp();
        ASSERT_TRUE(m_tasks.CreateEx(0, nullptr, "tasks", WS_CHILD, CRect(0, 0, 10, 10), &m_app, 0));
        m_host.m_hTasks = m_tasks.GetSafeHwnd();
        SetConnectionStatusHost(&m_host);
    }
    void TearDown() override
    {
        SetConnectionStatusHost(nullptr);
        for (const auto& [name, host] : m_host.m_mapHosts)
            CVantrelRPCMgr::DisconnectAll(name, FALSE);
        if (m_tasks.GetSafeHwnd())
            m_tasks.DestroyWindow();
        ConnectionViewTest::TearDown();
        m_hosts.clear();
    }
    HostSimFixture* StartHost(const char* name)
    {
        HostSimFixture::Options options;
        options.systemName = name;
        auto host = std::make_unique<HostSimFixture>(options);
        QString error;
        if (!host->Start(&error))
        {
            ADD_FAILURE() << error.toStdString();
            return nullptr;
        }
        m_host.m_mapHosts[CString(name)] = host.get();
        m_hosts.push_back(std::move(host));
        AddSystem(name, 0x070500);
        return m_hosts.back().get();
    }
    bool Shown(const std::string& text) const
    {
        return std::find(m_app.m_vecMessages.begin(), m_app.m_vecMessages.end(), text) != m_app.m_vecMessages.end();
    }
    bool ShownStartingWith(const std::string& start) const
    {
        return std::any_of(m_app.m_vecMessages.begin(), m_app.m_vecMessages.end(),
                           [&start](const std::string& text) { return text.rfind(start, 0) == 0; });
    }

    ChecksTestTasksView m_tasks;
    ChecksTestHost m_host;
    std::vector<std::unique_ptr<HostSimFixture>> m_hosts;
};

TEST(BackgroundChecksTest, CommandsKindsAndDescriptions)
{
    struct Case
    {
        UINT command;
        int kind;
        BOOL option;
        const char* description;
    };
    for (const Case& c :
         {Case{37100, 0, FALSE, "Check Transfer Methods"}, Case{37101, 0, TRUE, "Check Transfer Methods"},
          Case{37117, 1, FALSE, "Check Connection"}, Case{37118, 2, FALSE, "Check IP Address"},
          Case{38309, 3, FALSE, "Set QZKMVRM to match OS"}, Case{33313, 5, FALSE, "Check PTFs"},
          Case{37604, 6, FALSE, "Check QZGTOOLS version"}, Case{33662, 7, FALSE, "Check cache battery status"},
          Case{33663, 8, FALSE, "Check cache battery status"}, Case{37613, 9, FALSE, "Check QZGTOOLS PTFs"}})
    {
        const BackgroundCheck* check = FindBackgroundCheck(c.command);
        ASSERT_NE(check, nullptr) << c.command;
        EXPECT_EQ(check->m_iKind, c.kind) << c.command;
        EXPECT_EQ(check->m_bOption, c.option) << c.command;
        EXPECT_EQ(BackgroundCheckDescription(c.kind), c.description) << c.command;
    }
    EXPECT_EQ(FindBackgroundCheck(37269), nullptr);

    // Without a main window's checks every kind fails, and so does a kind without a check.
    IConnectionStatusHost notAvailable;
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1})
    {
        CTaskWork work;
        work.m_iKind = kind;
        work.m_strSystem = "SYS1";
        CString result;
        EXPECT_EQ(RunBackgroundCheck(notAvailable, work, result), -1) << kind;
    }
}

TEST_F(ConnectionListChecksTest, EachSystemRunsItsOwnCheckAndOnlyTheStoppedHostFails)
{
    HostSimFixture* live = StartHost("checka");
    HostSimFixture* stopped = StartHost("checkb");
    ASSERT_TRUE(live && stopped);
    stopped->Stop();
    CreateList();
    m_host.m_hList = m_pList->GetSafeHwnd();
    ASSERT_EQ(m_pList->GetListCtrl().GetItemCount(), 2);
    ClickRow(0);
    ClickRow(1, Qt::ControlModifier);
    ASSERT_EQ(m_pList->GetListCtrl().GetSelectedCount(), 2u);

    ChooseOnRow(0, ID_CONNECTION_CHECK_CONNECTION);
    ASSERT_TRUE(PumpUntil([this] { return m_tasks.m_vecStatuses.size() >= 4 && !m_tasks.m_vecGroups.empty(); }, 60000))
        << m_tasks.m_vecStatuses.size() << " status messages";
    QCoreApplication::processEvents();

    ASSERT_EQ(m_tasks.m_vecGroups.size(), 1u);
    const CTaskGroup& group = *m_tasks.m_vecGroups.front();
    EXPECT_EQ(group.m_iKind, 1);
    EXPECT_EQ(group.m_strDescription, "Check Connection");
    EXPECT_EQ(group.m_iResult, -2);
    EXPECT_EQ(group.m_vecSystems, (std::vector<CString>{"Checka", "Checkb"}));

    ASSERT_EQ(m_tasks.m_vecStarted.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        const SeenTask& task = m_tasks.m_vecStarted[i];
        EXPECT_EQ(task.system, group.m_vecSystems[i]);
        EXPECT_EQ(task.group, group.m_llGroupId);
        EXPECT_EQ(task.task, group.m_llGroupId + 1 + static_cast<LONGLONG>(i)) << "task ids follow the group id";
        EXPECT_TRUE(task.hasThread) << "each task runs on a thread of its own";
    }
    EXPECT_GE(m_tasks.m_nAsked, 2);

    const auto finalOf = [this](LONGLONG task) -> const SeenStatus*
    {
        const SeenStatus* last = nullptr;
        for (const SeenStatus& status : m_tasks.m_vecStatuses)
            if (status.task == task)
                last = &status;
        return last;
    };
    for (const SeenStatus& status : m_tasks.m_vecStatuses)
        if (status.state == 2)
        {
            EXPECT_EQ(status.status, "Running");
            EXPECT_EQ(status.message, "Connecting to Halvos, please wait.  If connection has been LOST, it may take a "
                                      "minute to reestablish connection.");
        }
    const SeenStatus* done = finalOf(m_tasks.m_vecStarted[0].task);
    const SeenStatus* failed = finalOf(m_tasks.m_vecStarted[1].task);
    ASSERT_TRUE(done && failed);
    EXPECT_EQ(done->state, 1u);
    EXPECT_EQ(done->status, "Done");
    EXPECT_EQ(done->result, 0);
    EXPECT_EQ(done->message.Find("Checka answered task"), 0) << done->message.GetString();
    EXPECT_EQ(failed->state, 0u);
    EXPECT_EQ(failed->status, "Failed");
    EXPECT_EQ(failed->result, -1);
    EXPECT_EQ(m_host.m_nPings, 2);
    EXPECT_EQ(m_host.m_nEchoes, 4);
    EXPECT_EQ(m_host.m_nWaitMs, 1000);

    // The live host holds what its check created.
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection("checka", static_cast<HWND>(nullptr), error, 3);
    ASSERT_NE(session, nullptr) << error.GetString();
    EXPECT_EQ(session->RunCommand("checka", "DLTDTAARA DTAARA(QGPL/CHECKED)"), 0);

    // Each result came back to the list: its completion message, or the busy list's
    // refusal while the command was still starting the workers.
    const auto answered = [this](const std::string& start)
    { return ShownStartingWith(start) || Shown("Interface already in use.CVantrelConnectionListView::OnDataReady"); };
    EXPECT_TRUE(PumpUntil([&] { return answered("Check Connection completed: Checkb"); }, 5000));
    EXPECT_TRUE(answered("Check Connection completed: Checka answered task"));
}

TEST_F(ConnectionListChecksTest, AWorkerWhoseListHasClosedEndsWithoutAMessage)
{
    CreateList();
    CWnd gone;
    ASSERT_TRUE(gone.CreateEx(0, nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &m_app, 0));
    const HWND goneHandle = gone.GetSafeHwnd();
    gone.DestroyWindow();
    ASSERT_FALSE(IsWindow(goneHandle));

    auto* work = new CTaskWork;
    work->m_iKind = 1;
    work->m_llGroupId = 70;
    work->m_llTaskId = 71;
    work->m_hList = goneHandle;
    work->m_strSystem = "Checka";
    std::thread worker([work] { CVantrelConnectionListView::RunCheckThread(work); });
    while (!PumpUntil([] { return false; }, 20))
        if (worker.joinable())
        {
            worker.join();
            break;
        }
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(m_tasks.m_nAsked, 0);
    EXPECT_TRUE(m_tasks.m_vecStatuses.empty());
    EXPECT_EQ(m_host.m_nPings, 0) << "no check ran";
}

TEST_F(ConnectionListChecksTest, ResultsOfTheValueChecksRefillTheList)
{
    AddSystem("SYSA", 0x070500);
    CreateList();
    EXPECT_EQ(Cell(0, 15), "");
    CVantrelPreferences::SetConnectionString("SYSA", "IP Address", "10.1.2.3", FALSE);
    // The main window's IP address check stores the address and posts its result.
    ASSERT_TRUE(m_pList->PostMessage(WM_VANTREL_CHECK_RESULT, 2, reinterpret_cast<LPARAM>(new CString("10.1.2.3"))));
    ASSERT_TRUE(PumpUntil([this] { return Shown("Check IP Address completed: 10.1.2.3"); }, 5000));
    EXPECT_EQ(Cell(0, 15), "10.1.2.3");

    // A check that stores nothing leaves the rows as they were.
    CVantrelPreferences::SetConnectionString("SYSA", "IP Address", "10.9.9.9", FALSE);
    ASSERT_TRUE(m_pList->PostMessage(WM_VANTREL_CHECK_RESULT, 1, reinterpret_cast<LPARAM>(new CString("4 echoes"))));
    ASSERT_TRUE(PumpUntil([this] { return Shown("Check Connection completed: 4 echoes"); }, 5000));
    EXPECT_EQ(Cell(0, 15), "10.1.2.3");
}

TEST_F(ConnectionListChecksTest, NothingSelectedOrNoTasksViewStartsNoWorker)
{
    AddSystem("SYSA", 0x070500);
    CreateList();
    m_pList->OnStartWorker(1, FALSE);
    EXPECT_TRUE(Shown("Nothing selected"));
    ClickRow(0);
    m_host.m_hTasks = nullptr;
    ChooseOnRow(0, ID_CONNECTION_CHECK_CONNECTION);
    EXPECT_TRUE(Shown("Unable to create Tasks View"));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(m_tasks.m_vecStarted.empty());
    EXPECT_EQ(m_host.m_nPings, 0);
}
} // namespace
