// The connection list's health tasks on simulated hosts of several releases: the PTF
// report, the support tools' fix lists and version, and the cache battery report.
#include "AppHostSuite.h"
#include "BackgroundChecks.h"
#include "CListCtrl.h"
#include "CView.h"
#include "ConnectionStatusHost.h"
#include "ConnectionsIds.h"
#include "HostApi.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "ReportWindowClasses.h"
#include "TaskEntry.h"
#include "TaskGroup.h"
#include "TaskWork.h"
#include "VantrelChildWnd.h"
#include "VantrelConnectionListView.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

#include <QtCore/QDateTime>
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <thread>

namespace
{
const char* const kGroupText = "SF99747 Performance Group PTF group level 12 detected. ";
const char* const kBatteryHeader = "RESOURCE  SERIAL         TYPE      FRAME     CARD      TO WARNING    TO ERROR";
const char* const kBatteryMacro = "RUNNING MACRO: BATTERYINFO                   -INFO -ALL";

CString FixList(const std::vector<CString>& fixes)
{
    CString list;
    list.Format("%06d", static_cast<int>(fixes.size()));
    for (const CString& fix : fixes)
        list += fix + CString(' ', 10 - fix.GetLength());
    return list;
}

bool EndsWith(const CString& text, const CString& end)
{
    return text.GetLength() >= end.GetLength() && text.Right(end.GetLength()) == end;
}

// The tasks window as the main window makes it from its registered class: it answers
// the workers' questions for a task's group and keeps each task's last status.
class HealthTasksTestTasksWnd : public CVantrelChildWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_VANTREL_TASK_STARTED || message == WM_VANTREL_TASK_STATUS)
        {
            std::unique_ptr<CTaskEntry> entry(reinterpret_cast<CTaskEntry*>(lParam));
            if (message == WM_VANTREL_TASK_STARTED)
                s_groups[static_cast<DWORD>(entry->m_llTaskId)] = entry->m_llGroupId;
            else if (wParam != 2)
                s_finals.push_back({entry->m_strStatus, entry->m_strMessage});
            return 0;
        }
        if (message == WM_VANTREL_TASK_GROUP)
        {
            std::unique_ptr<CTaskGroup> group(reinterpret_cast<CTaskGroup*>(lParam));
            return 0;
        }
        if (message == WM_VANTREL_TASK_GROUP_ID)
        {
            const auto found = s_groups.find(static_cast<DWORD>(lParam));
            return found == s_groups.end() ? -1 : static_cast<LRESULT>(found->second);
        }
        return CVantrelChildWnd::WindowProc(message, wParam, lParam);
    }
    static inline std::map<DWORD, LONGLONG> s_groups;
    static inline std::vector<std::pair<CString, CString>> s_finals; // status, text
};

class HealthTasksTestView : public CView
{
    DECLARE_DYNCREATE(HealthTasksTestView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(HealthTasksTestView, CView)

class HealthTasksSuite : public AppHostSuite
{
protected:
    static void StartAt(const char* release)
    {
        HostSimFixture::Options options;
        options.release = release;
        StartHost(options);
    }
    CString StoredVersion() { return CVantrelPreferences::GetConnectionString(kSystem, "QZGTOOLSVersion", FALSE); }
    // The connection list's task of that kind, as its worker runs it.
    int RunTask(int kind, CString& result)
    {
        CTaskWork work;
        work.m_iKind = kind;
        work.m_strSystem = kSystem;
        work.m_llTaskId = 7;
        return RunBackgroundCheck(GetConnectionStatusHost(), work, result);
    }
};

class HealthTasksTest : public HealthTasksSuite
{
protected:
    static void SetUpTestSuite() { StartAt("V7R4M0"); }
    void SetUp() override
    {
        HealthTasksSuite::SetUp();
        // The collectors' server libraries, which the component checks look for.
        ASSERT_EQ(Run("QSYS/CRTLIB LIB(ROVADEZ)"), 0);
        ASSERT_EQ(Run("QSYS/CRTLIB LIB(QZKMGV)"), 0);
        for (const char* code : {"CS", "VK", "GV", "QX", "BA", "PC"})
            CVantrelPreferences::SetString(CString(code) + "740PTFs", "0000", TRUE);
        const CString key = CVantrelPreferences::ProductKeyPath();
        CVantrelPreferences::SetString("Perf740Group", "SF99747", TRUE, HKEY_CURRENT_USER, key);
        CVantrelPreferences::SetString("Perf740GroupLevel", "12", TRUE, HKEY_CURRENT_USER, key);
        ASSERT_EQ(Control("ptf 4120VT4 SI74913 APPLIED V7R4M0"), "ok");
        Control("counter reset");
    }
    void TearDown() override
    {
        Run("QSYS/DLTLIB LIB(ROVADEZ)");
        Run("QSYS/DLTLIB LIB(QZKMGV)");
        Run("QSYS/DLTLIB LIB(QZGTOOLS)");
        Control("ptf 4120VT4 SI74913 NONE V7R4M0");
        HealthTasksSuite::TearDown();
    }
};
} // namespace

TEST_F(HealthTasksTest, ThePTFReportNamesWhatIsMissing)
{
    CString result;
    EXPECT_EQ(RunTask(5, result), 0);
    EXPECT_TRUE(result.Left(10) == "simhost - ") << result.ToStdString();
    EXPECT_TRUE(EndsWith(result, CString(kGroupText) + "\n" + "All PTFs loaded and applied.\n"))
        << result.ToStdString();

    // One missing trace fix: a status line per component, in the report's order.
    CVantrelPreferences::SetString("GV740PTFs", FixList({"SI74999"}), TRUE);
    result.Empty();
    EXPECT_EQ(m_window->CheckAllPTFs(kSystem, &result, 7, 0), 0);
    EXPECT_TRUE(EndsWith(result, CString(kGroupText) + "\n" +
                                     "simhost: all Zyvanth PTFs loaded and applied.\r\n"
                                     "simhost: all Vorsker PTFs loaded and applied.\r\n"
                                     "simhost: missing Gavrex PTFs are SI74999\r\n"
                                     "simhost: all Quexil PTFs loaded and applied.\r\n"
                                     "simhost: all Halvos Explorer PTFs loaded and applied.\r\n"
                                     "simhost: all Nesquor PTFs loaded and applied.\r\n"))
        << result.ToStdString();
    EXPECT_EQ(CVantrelPreferences::GetConnectionString(kSystem, "GVMissingPTFs", FALSE), "SI74999");

    // Without the security fix, and with a group below its level, the report says so.
    ASSERT_EQ(Control("ptf 4120VT4 SI74913 LOADED V7R4M0"), "ok");
    CVantrelPreferences::SetString("Perf740GroupLevel", "13", TRUE, HKEY_CURRENT_USER,
                                   CVantrelPreferences::ProductKeyPath());
    CVantrelPreferences::SetString("GV740PTFs", "0000", TRUE);
    result.Empty();
    EXPECT_EQ(m_window->CheckAllPTFs(kSystem, &result, 7, 0), 0);
    EXPECT_GE(result.Find("Missing VT4 (security fix) PTF: SI74913. See https://"), 0) << result.ToStdString();
    EXPECT_GE(result.Find(" The recommended level is 13 or higher.\n"), 0);
    EXPECT_LT(result.Find("All PTFs loaded and applied."), 0);

    // Only the job-wait component's check fails the task.
    CVantrelPreferences::SetString("VK740PTFs", "", TRUE);
    result.Empty();
    EXPECT_EQ(m_window->CheckAllPTFs(kSystem, &result, 7, 0), -1);
    EXPECT_TRUE(EndsWith(result, "Check PTFs function failed!\n")) << result.ToStdString();
}

TEST_F(HealthTasksTest, OnlyTheHiperListFailsTheToolsPTFs)
{
    struct Case
    {
        const char* hiper;
        const char* defect;
        int rc;
        const char* end;
    };
    const Case cases[] = {
        {nullptr, "0000", -1, "Check QZGTOOLS PTFs function failed!\n"},
        {"0000", "0000", 0, "\r\nsimhost: all PTFs loaded and applied.\r\n"},
    };
    for (const char* kind : {"HA", "PEX", "TAP", "TMP"})
        CVantrelPreferences::SetString(CString("ZG") + kind + "740PTFs", "0000", TRUE);
    for (const Case& c : cases)
    {
        CVantrelPreferences::SetString("ZGHIPER740PTFs", c.hiper ? c.hiper : "", TRUE);
        CVantrelPreferences::SetString("ZGDEFECT740PTFs", c.defect ? c.defect : "", TRUE);
        CString result;
        EXPECT_EQ(RunTask(9, result), c.rc) << c.end;
        EXPECT_TRUE(EndsWith(result, c.end)) << result.ToStdString();
        EXPECT_TRUE(result.Left(12) == "simhost - \r\n") << result.ToStdString();
    }
    // With the DEFECT list missing the lines come in the report's order.
    CVantrelPreferences::SetString("ZGDEFECT740PTFs", "", TRUE);
    CString result;
    ASSERT_EQ(m_window->CheckZGToolsPTFs(kSystem, &result, 7, 0), 0);
    EXPECT_EQ(result, "simhost - \r\n"
                      "simhost: all QZGTOOLS HIPER PTFs loaded and applied.\r\n"
                      "simhost: missing QZGTOOLS DEFECT PTFs are ERROR\r\n"
                      "simhost: all QZGTOOLS PEX PTFs loaded and applied.\r\n"
                      "simhost: all QZGTOOLS TAP PTFs loaded and applied.\r\n"
                      "simhost: all QZGTOOLS TMP PTFs loaded and applied.\r\n"
                      "simhost: all QZGTOOLS HA PTFs loaded and applied.\r\n");
}

TEST_F(HealthTasksTest, TheToolsVersionComesFromTheirLibrary)
{
    CString result;
    EXPECT_EQ(RunTask(6, result), -1);
    EXPECT_EQ(result, "simhost - QZGTOOLS library not found  \r\n");
    EXPECT_EQ(StoredVersion(), "QZGTOOLS library not found");

    ASSERT_EQ(Run("QSYS/CRTLIB LIB(QZGTOOLS)"), 0);
    result.Empty();
    EXPECT_EQ(m_window->CheckZGToolsVersion(kSystem, &result, 7, 0), 0);
    EXPECT_EQ(result, "simhost - V5R2 2025-11-03  \r\n");
    EXPECT_EQ(StoredVersion(), "V5R2 2025-11-03");

    // A shorter QZGTOOLVER left in the task's job holds less than the version: nothing
    // more is reported and the stored version stays.
    CString error;
    CVantrelRPC* taskSession = CVantrelRPCMgr::GetConnection(kSystem, m_window->GetSafeHwnd(), error, 5);
    ASSERT_NE(taskSession, nullptr) << error.ToStdString();
    ASSERT_EQ(taskSession->RunCommand(kSystem, "QSYS/DLTDTAARA DTAARA(QTEMP/QZGTOOLVER)"), 0);
    ASSERT_EQ(taskSession->RunCommand(kSystem, "QSYS/CRTDTAARA DTAARA(QTEMP/QZGTOOLVER) TYPE(*CHAR) LEN(20)"), 0);
    result.Empty();
    EXPECT_EQ(m_window->CheckZGToolsVersion(kSystem, &result, 7, 0), 0);
    EXPECT_EQ(result, "simhost - ");
    EXPECT_EQ(StoredVersion(), "V5R2 2025-11-03");
    // The data area is the task job's own: another job of the host has none.
    EXPECT_NE(Run("QSYS/CHKOBJ OBJ(QTEMP/QZGTOOLVER) OBJTYPE(*DTAARA)"), 0);

    // A decimal one cannot take the text: the call fails with the host's message.
    ASSERT_EQ(taskSession->RunCommand(kSystem, "QSYS/DLTDTAARA DTAARA(QTEMP/QZGTOOLVER)"), 0);
    ASSERT_EQ(taskSession->RunCommand(kSystem, "QSYS/CRTDTAARA DTAARA(QTEMP/QZGTOOLVER) TYPE(*DEC)"), 0);
    result.Empty();
    EXPECT_EQ(m_window->CheckZGToolsVersion(kSystem, &result, 7, 0), -1);
    EXPECT_TRUE(result.Left(18) == "simhost - error - ") << result.ToStdString();
    EXPECT_TRUE(EndsWith(result, "\r\n"));
    EXPECT_GT(result.GetLength(), 20);
}

TEST_F(HealthTasksTest, TheBatteryReportShowsItsTableOrAll)
{
    CString table;
    EXPECT_EQ(RunTask(7, table), 0);
    ASSERT_TRUE(table.Left(10 + static_cast<int>(strlen(kBatteryHeader))) == CString("simhost - ") + kBatteryHeader)
        << table.ToStdString();
    EXPECT_GE(table.Find("\r\nDC01      YL1234567      2D26      1         C14       "), 0) << table.ToStdString();
    EXPECT_LT(table.Find(kBatteryMacro), 0);
    EXPECT_LT(table.Find("DD001"), 0) << "a disk unit has no battery";

    CString full;
    EXPECT_EQ(RunTask(8, full), 0);
    EXPECT_GE(full.Find("Cache Battery Pack Information"), 0) << full.ToStdString();
    EXPECT_GT(full.Find(kBatteryMacro), full.Find(kBatteryHeader));
    EXPECT_GE(full.Find("Battery pack type . . . . . . . . . . : 2D26"), 0);
    // The work file holds the last report.
    EXPECT_EQ(Run("QSYS/CHKOBJ OBJ(QZKMGUI/QSMBTTCC) OBJTYPE(*FILE)"), 0);
}

TEST_F(HealthTasksTest, TwoBatteryChecksOfOneHostRunOneAfterTheOther)
{
    CString alone;
    ASSERT_EQ(m_window->CheckCacheBattery(kSystem, &alone, FALSE, 7, 0), 0);
    Control("counter reset");
    // The first check's read of the work file is held up on the host: the second check
    // has to wait for it.
    ASSERT_EQ(Control("delay 1500"), "ok");
    CString results[2];
    int codes[2] = {-2, -2};
    std::atomic<int> finished{0};
    std::thread workers[2];
    for (int i = 0; i < 2; ++i)
        workers[i] = std::thread(
            [&, i]
            {
                codes[i] = m_window->CheckCacheBattery(kSystem, &results[i], FALSE, 7, 0);
                ++finished;
            });
    EXPECT_TRUE(PumpUntil([&] { return finished == 2; }, 60000));
    for (std::thread& worker : workers)
        worker.join();
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(codes[i], 0);
        EXPECT_EQ(results[i], alone) << "each read its own copy whole";
    }
    EXPECT_EQ(Control("counter command CPYSPLF"), "CPYSPLF 2");
    // The task job's log: each check's commands on the work file come together.
    CString error;
    CVantrelRPC* taskSession = CVantrelRPCMgr::GetConnection(kSystem, m_window->GetSafeHwnd(), error, 5);
    ASSERT_NE(taskSession, nullptr) << error.ToStdString();
    const CString job = taskSession->m_strJob;
    CString name = job.Left(10);
    CString user = job.Mid(10, 10);
    name.Trim();
    user.Trim();
    CVantrelQueryDefinition definition(kSystem, "QSYS2", CString(), CString());
    definition.SetSQL("SELECT MESSAGE_TEXT, MESSAGE_TIMESTAMP FROM TABLE(QSYS2.JOBLOG_INFO('" + job.Right(6) + "/" +
                      user + "/" + name + "')) A WHERE MESSAGE_TYPE = 'REQUEST' ORDER BY ORDINAL_POSITION");
    CODBCDataManager manager(&definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 1000, FALSE, FALSE, FALSE, -1));
    std::vector<CString> order;
    std::vector<QDateTime> times;
    for (long row = 0; row < manager.GetRecordCount(); ++row)
    {
        CString text;
        CString time;
        manager.GetFieldValue("MESSAGE_TEXT", text, row);
        manager.GetFieldValue("MESSAGE_TIMESTAMP", time, row);
        if (text.Find("QSMBTTCC") < 0)
            continue;
        for (const char* command : {"CALL", "DLTF", "CRTPF", "CPYSPLF"})
            if (text.Find(command) >= 0)
            {
                order.push_back(command);
                times.push_back(QDateTime::fromString(time.Q().left(23), "yyyy-MM-dd-HH.mm.ss.zzz"));
                break;
            }
    }
    // A call shows once, as its request.
    const std::vector<CString> oneCheck = {"CALL", "DLTF", "CRTPF", "CPYSPLF"};
    std::vector<CString> twoChecks = oneCheck;
    twoChecks.insert(twoChecks.end(), oneCheck.begin(), oneCheck.end());
    ASSERT_GE(order.size(), twoChecks.size());
    EXPECT_EQ(std::vector<CString>(order.end() - static_cast<long>(twoChecks.size()), order.end()), twoChecks);
    // The second check's call came after the first one's held-up read.
    const QDateTime firstCopy = times[times.size() - oneCheck.size() - 1];
    const QDateTime secondCall = times[times.size() - oneCheck.size()];
    ASSERT_TRUE(firstCopy.isValid() && secondCall.isValid());
    EXPECT_GE(firstCopy.msecsTo(secondCall), 1000);
}

namespace
{
class Release770HealthTasksTest : public HealthTasksSuite
{
protected:
    static void SetUpTestSuite() { StartAt("V7R7M0"); }
};

class Release709HealthTasksTest : public HealthTasksSuite
{
protected:
    static void SetUpTestSuite() { StartAt("V7R0M9"); }
};

class Release710HealthTasksTest : public HealthTasksSuite
{
protected:
    static void SetUpTestSuite() { StartAt("V7R1M0"); }
};
} // namespace

TEST_F(Release770HealthTasksTest, PTFChecksAreNotSupported)
{
    for (int kind : {5, 9})
    {
        CString result;
        EXPECT_EQ(RunTask(kind, result), -1);
        EXPECT_EQ(result, "simhost - PTF checking not supported at release 770\n");
    }
    // -1 is what the connection list shows as "Failed"; nothing was checked.
    EXPECT_EQ(ProgramCalls("QZKMPTFCHK"), 0);
}

TEST_F(Release709HealthTasksTest, TheBatteryCheckNeedsRelease710)
{
    CString result;
    EXPECT_EQ(RunTask(7, result), -1);
    EXPECT_EQ(result, "simhost - Check - Cache battery status not supported at release 709\n");
    EXPECT_EQ(Control("counter command CPYSPLF"), "CPYSPLF 0");
}

TEST_F(Release710HealthTasksTest, AHostWithoutCacheBatteries)
{
    ASSERT_EQ(Control("resource remove DC01"), "ok");
    CString result;
    EXPECT_EQ(RunTask(7, result), 0);
    EXPECT_EQ(result, "simhost -  No resources found that have cache batteries.\n");
    result.Empty();
    EXPECT_EQ(RunTask(8, result), 0);
    EXPECT_GT(result.Find("\r\n No cache battery packs were found."), result.Find(kBatteryMacro))
        << result.ToStdString();
    EXPECT_LT(result.Find(kBatteryHeader), 0);
}

TEST_F(Release770HealthTasksTest, TheConnectionListsTasksShowFailedAndDoneInTheTasksWindow)
{
    CReportWindowClass tasksClass;
    tasksClass.makeFrame = [](const CReportWindowRequest&) -> CVantrelMDIChildWndEx*
    { return new HealthTasksTestTasksWnd; };
    tasksClass.pViewClass = RUNTIME_CLASS(HealthTasksTestView);
    RegisterReportWindowClass("CVantrelTasksWnd", tasksClass);
    HealthTasksTestTasksWnd::s_finals.clear();

    ASSERT_TRUE(m_window->CreateConnections());
    auto* frame = dynamic_cast<CFrameWnd*>(m_window->GetHalvosConnectionsFrame());
    ASSERT_NE(frame, nullptr);
    auto* list = dynamic_cast<CVantrelConnectionListView*>(frame->GetActiveView());
    ASSERT_NE(list, nullptr);
    CListCtrl& rows = list->GetListCtrl();
    int row = -1;
    for (int i = 0; i < rows.GetItemCount(); ++i)
        if (rows.GetItemText(i, 0).CompareNoCase(kSystem) == 0)
            row = i;
    ASSERT_GE(row, 0) << rows.GetItemCount() << " rows";
    // The list's name of the system begins each task's text.
    const CString name = rows.GetItemText(row, 0);
    const auto runTask = [&](UINT command)
    {
        const size_t before = HealthTasksTestTasksWnd::s_finals.size();
        rows.SetItemState(-1, 0, LVIS_SELECTED);
        rows.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        list->SendMessage(WM_COMMAND, command, 0);
        EXPECT_TRUE(PumpUntil([&] { return HealthTasksTestTasksWnd::s_finals.size() > before; }, 60000));
    };

    // The PTF report at 770 fails; the tools version of a host with the tools is done.
    runTask(ID_CONNECTION_CHECK_PTFS);
    ASSERT_NE(m_window->GetTasksFrame(), nullptr) << "the main window made the tasks window";
    ASSERT_EQ(HealthTasksTestTasksWnd::s_finals.size(), 1u);
    EXPECT_EQ(HealthTasksTestTasksWnd::s_finals[0].first, "Failed");
    EXPECT_EQ(HealthTasksTestTasksWnd::s_finals[0].second, name + " - PTF checking not supported at release 770\n");

    ASSERT_EQ(Run("QSYS/CRTLIB LIB(QZGTOOLS)"), 0);
    runTask(ID_CONNECTION_CHECK_TOOLS_VERSION);
    ASSERT_EQ(HealthTasksTestTasksWnd::s_finals.size(), 2u);
    EXPECT_EQ(HealthTasksTestTasksWnd::s_finals[1].first, "Done");
    EXPECT_EQ(HealthTasksTestTasksWnd::s_finals[1].second, name + " - V5R2 2025-11-03  \r\n");
    Run("QSYS/DLTLIB LIB(QZGTOOLS)");
    RegisterReportWindowClass("CVantrelTasksWnd", CReportWindowClass());
}
