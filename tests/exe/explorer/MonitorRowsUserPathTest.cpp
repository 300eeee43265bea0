// A monitor of one collector listed in another collector's window, on the real main window and
// the demo host by real events: the job-wait window's Monitors list shows every collector's
// monitors, the trace monitor opens to the management collections it ended, and the
// collector commands on those rows are the explorer list's own, their work done on the host.
#include "ComponentWindowUserPath.h"

#include "JobWait.h"
#include "MessageBarYes.h"
#include "PexCollection.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "Trace.h"
#include "TraceResourceIds.h"
#include "VantrelListView.h"
#include "VantrelTreeView.h"

#include <QtCore/QCoreApplication>

namespace
{
constexpr int kJobWaitType = 1;

class MonitorRowsUserPathTest : public ComponentWindowUserPath<CVantrelTreeView, CVantrelListView>
{
protected:
    MonitorRowsUserPathTest() : ComponentWindowUserPath(kJobWaitType) {}
    // The demo monitors with the collections they made.
    static void SetUpTestSuite() { StartDemoHost(true); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallJobWait();
        InstallTrace();
        CRemoteCommandQueue::Install().Clear();
    }
    void TearDown() override
    {
        CRemoteCommandQueue& queue = CRemoteCommandQueue::Install();
        if (HANDLE thread = queue.GetThreadHandle())
            WaitForSingleObject(thread, 60000);
        queue.Clear();
        ComponentWindowUserPath::TearDown();
    }
    // The list's rows of the trace collections of those names, once the idle list shows all of
    // them; a list that has not shown them for a while is refreshed (F5), as a user does.
    std::vector<int> TraceRows(const std::vector<CString>& names)
    {
        std::vector<int> rows;
        int idle = 0;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                rows.clear();
                if (m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (const CString& name : names)
                    for (size_t i = 0; i < shown.size(); ++i)
                        if (auto* trace = dynamic_cast<CPexCollection*>(shown[i]);
                            trace && trace->GetCollectionName() == name)
                            rows.push_back(static_cast<int>(i));
                if (rows.size() == names.size())
                    return true;
                if (++idle % 500 == 0)
                    QTest::keyClick(ListRowMouse::Table(m_list->GetListCtrl()), Qt::Key_F5);
                return false;
            },
            120000))
            << "listed: " << ListedNames().join(" | ").toStdString() << "\n"
            << Logged().right(2000).toStdString();
        return rows;
    }
    // The run information's description of the trace member of the library, "none" when the
    // library's trace files lack the member.
    CString TraceRunDescription(const CString& library, const CString& member)
    {
        const CString alias = "QGPL/MR" + member;
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
        if (!RunStatementOnDataManager(
                kSystem, "CREATE ALIAS " + alias + " FOR " + library + "/QAYPERUNI(" + member + ")", nullptr))
            return "none";
        LookupRows rows;
        const bool read = RunLookupQueryOnDataManager(kSystem, "SELECT QRNDSC FROM " + alias, {}, 1, nullptr, rows);
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
        return read && rows.rows.size() == 1 ? CString(rows.Value(0, "QRNDSC")).Trim() : CString("none");
    }
};
} // namespace

// The trace monitor GVMON under the job-wait window's Monitors: its two management collections
// selected and "Create PEX database files" chosen ask once in the message bar; Yes makes the
// host write both into the trace files of the monitor's library, each under its own name.
TEST_F(MonitorRowsUserPathTest, TraceMonitorsManagementCollectionsInTheJobWaitWindowBecomeTraceFilesOnTheHost)
{
    for (const char* member : {"GVMON001", "GVMON002"})
        ASSERT_EQ(TraceRunDescription("PEXDATA", member), "none") << member << " has no trace files yet";
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    Open({root});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return Find({root, "Monitors"}) != nullptr; }, 60000));
    Open({root, "Monitors"});
    ASSERT_FALSE(HasFatalFailure());
    // Every collector's monitors are listed, the trace monitor's among the job-wait ones.
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const QStringList names = ListedNames();
            return names.contains("GVMON") && names.contains("M") && names.contains("CSMON");
        },
        60000))
        << ListedNames().join(" | ").toStdString();
    Open({root, "Monitors", "GVMON"}, false);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<int> rows = TraceRows({"GVMON001", "GVMON002"});
    ASSERT_EQ(rows.size(), 2u);

    ListRowMouse::ClickRow(m_list->GetListCtrl(), rows[0]);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), rows[1], Qt::ControlModifier);
    ASSERT_EQ(m_list->GetListCtrl().GetSelectedCount(), 2u);
    ASSERT_TRUE(PumpUntil([] { return !CVantrelAppWnd::IsPrecreatingConnections(); }, 60000));
    QCoreApplication::sendPostedEvents();
    m_window->m_bAskInMessageBar = true;
    MessageBarYes yes(m_window->GetMsgBar(),
                      "This option will create the PEX database file collections for all selected *MGTCOL objects "
                      "with the default settings.  The resulting data will reside in the same library and collection "
                      "as the existing *MGTCOL object.  Continue?");
    ListRowMouse::ChooseOnRow(m_list->GetListCtrl(), rows[1], ID_PEX_CREATE_COLLECTION);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return yes.Clicked() && !CRemoteCommand::m_bRunning && CRemoteCommand::GetCommandCount() == 2 &&
                   !CRemoteCommand::GetCommandInfoAt(1).m_strCompleted.IsEmpty();
        },
        120000))
        << "clicked " << yes.Clicked() << ", queued " << CRemoteCommand::GetCommandCount() << ", bar "
        << m_window->GetMsgBar().GetMessageText().GetString() << "\n"
        << Logged().right(3000).toStdString();
    QStringList sent;
    for (int i = 0; i < 2; ++i)
    {
        const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
        EXPECT_EQ(info.m_bSucceeded, 1) << info.m_strCommand.GetString() << ": " << info.m_strErrorText.GetString();
        sent << info.m_strCommand.Q().section(' ', 0, 1);
    }
    sent.sort();
    EXPECT_EQ(sent, QStringList({"QSYS/CRTPEXDTA FROMMGTCOL(PEXDATA/GVMON001)",
                                 "QSYS/CRTPEXDTA FROMMGTCOL(PEXDATA/GVMON002)"}));
    for (const char* member : {"GVMON001", "GVMON002"})
        EXPECT_EQ(TraceRunDescription("PEXDATA", member), "Trace monitor GVMON") << member;
}
