// A job's JVM analysed on the real main window and the demo host, by real events: Work
// management's "Active JVM jobs" lists the host's JVM jobs; Analyze JVM from a job's row in
// the list or its item in the tree asks for the output library, makes it, and the queued
// server program writes the JVM's garbage collection tables there.
#include "HostObjectsUserPath.h"

#include "FolderJVMLib.h"
#include "FolderJob.h"
#include "RemoteDBCommand.h"
#include "ServerRoutineMgr.h"
#include "UiResourceIds.h"
#include "VantrelInputDlg.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>

namespace
{
constexpr UINT kAnalyzeJvm = 37263;
const char* const kJvmJob = "QJVACMDSRV";

class JvmAnalysisUserPathTest : public HostObjectsUserPath
{
protected:
    void SetUp() override
    {
        HostObjectsUserPath::SetUp();
        CServerRoutineMgr::Install();
        CRemoteDBCommand::Clear();
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteDBCommand::m_bRunning; }, 60000);
        CRemoteDBCommand::Clear();
        HostObjectsUserPath::TearDown();
    }
    // The next input dialog answered with the library; whether it came.
    static std::shared_ptr<bool> AnswerLibrary(const QString& library)
    {
        return OnNextDialog<CVantrelInputDlg>(
            [library](CVantrelInputDlg& dialog)
            {
                EXPECT_EQ(dialog.m_strTitle, "Analyze JVM");
                Type(dialog, IDC_VALUE, library);
                ClickDialogControl(dialog, IDOK);
            });
    }
    // The one queued statement once it ran; whether it succeeded.
    static bool DrainedStatement(CString& statement)
    {
        EXPECT_TRUE(PumpUntil(
            []
            {
                return !CRemoteDBCommand::m_bRunning && CRemoteDBCommand::GetCommandCount() == 1 &&
                       !CRemoteDBCommand::GetCommandInfoAt(0).m_strCompleted.IsEmpty();
            },
            120000))
            << CRemoteDBCommand::GetCommandCount();
        if (CRemoteDBCommand::GetCommandCount() != 1)
            return false;
        const CommandInfo info = CRemoteDBCommand::GetCommandInfoAt(0);
        statement = info.m_strCommand;
        return info.m_bSucceeded == 1;
    }
    // The cycles of the job's garbage collection table in the library, as the host counts them.
    CString TableCycles(const CString& library)
    {
        return CString(
            HostValue("SELECT COUNT(*) AS N FROM " + library + "/QAZKMJVMGC_QJVACMDSRV_QSECOFR_000008", "N"));
    }
    CString JvmCycles()
    {
        return HostValue("SELECT GC_CYCLE_NUMBER FROM TABLE(QSYS2.JVM_INFO()) X WHERE JOB_NAME_SHORT = 'QJVACMDSRV'",
                         "GC_CYCLE_NUMBER");
    }
};
} // namespace

// The JVM list shows the host's JVM jobs, the analysed one with its heap; Analyze JVM on its row, answered with a
// library in lower case, makes the library and leaves the JVM's cycles in its table there.
TEST_F(JvmAnalysisUserPathTest, AnalyzeJvmFromTheJvmListWritesTheJobsGarbageCollectionTable)
{
    OpenWorkList("Active JVM jobs");
    ASSERT_FALSE(HasFatalFailure());
    const int row = RowNamed<CFolderJob>(kJvmJob);
    ASSERT_GE(row, 0);
    auto* job = dynamic_cast<CFolderJob*>(m_list->GetFolderArray()[static_cast<size_t>(row)]);
    ASSERT_NE(job, nullptr);
    EXPECT_TRUE(job->IsJVM());
    EXPECT_EQ(job->GetValueByName("MAX_HEAP_SIZE"), "2097152");
    // Only jobs that run a JVM: the demo's two.
    QStringList names;
    for (CFolder* shown : m_list->GetFolderArray())
        names << shown->GetValue(0).Q();
    names.sort();
    EXPECT_EQ(names, (QStringList{"QJVACMDSRV", "QJVAEXEC"}));

    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    const auto answered = AnswerLibrary("jvmlist");
    ChooseFromRowMenu(row, kAnalyzeJvm);
    ASSERT_FALSE(HasFatalFailure());
    CString statement;
    EXPECT_TRUE(DrainedStatement(statement)) << Logged().right(2000).toStdString();
    EXPECT_TRUE(*answered);
    EXPECT_EQ(statement, "CALL QZKMGUI/QZKMJVMDMP('QJVACMDSRV', 'QSECOFR', '000008', '', 'JVMLIST')");
    EXPECT_EQ(TableCycles("JVMLIST"), JvmCycles());
    EXPECT_EQ(TableCycles("JVMLIST"), "42");
    // The JVM analysis library's own statement lists the table as the job's collection.
    LookupRows collections;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, CFolderJVMLib::CollectionsStatement("JVMLIST"), {}, 10,
                                            m_window.get(), collections));
    ASSERT_EQ(collections.rows.size(), 1u);
    EXPECT_EQ(CString(collections.Value(0, "COLNAME")).Trim(), "QJVACMDSRV_QSECOFR_000008");
}

// The job's item under "Active JVM jobs" in the tree analyses its JVM from its menu too.
TEST_F(JvmAnalysisUserPathTest, AnalyzeJvmFromTheJobsTreeItemWritesTheTableToo)
{
    OpenWorkList("Active JVM jobs");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(RowNamed<CFolderJob>(kJvmJob), 0);
    std::vector<QString> path = kWorkManagement;
    path.push_back("Active JVM jobs");
    Open(path);
    ASSERT_FALSE(HasFatalFailure());
    path.push_back(kJvmJob);
    ASSERT_FALSE(ChildNamed({path.begin(), path.end() - 1}, kJvmJob).isEmpty());
    Open(path, false);
    ASSERT_FALSE(HasFatalFailure());

    const auto answered = AnswerLibrary("JVMTREE");
    PopupItemStates states;
    ChooseFromPopupWhenShown(kAnalyzeJvm, &states);
    // A busy tree refuses the click: it is repeated while no menu has come, as a user does.
    QElapsedTimer sinceClick;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (states.enabled.count(kAnalyzeJvm) > 0)
                return true;
            if (!sinceClick.isValid() || sinceClick.elapsed() > 3000)
            {
                RightClickTreeItem(path);
                sinceClick.start();
            }
            return false;
        },
        60000));
    EXPECT_TRUE(states.enabled[kAnalyzeJvm]);
    CString statement;
    EXPECT_TRUE(DrainedStatement(statement)) << Logged().right(2000).toStdString();
    EXPECT_TRUE(*answered);
    EXPECT_EQ(statement, "CALL QZKMGUI/QZKMJVMDMP('QJVACMDSRV', 'QSECOFR', '000008', '', 'JVMTREE')");
    EXPECT_EQ(TableCycles("JVMTREE"), "42");
}

// No menu but a JVM job's offers Analyze JVM, so the command goes to the list itself here: on
// a job without a JVM the job says so, on another row the list does (in the frame's message
// bar, which the log keeps), and neither reaches the host.
TEST_F(JvmAnalysisUserPathTest, AnalyzeJvmOnOtherRowsSaysItIsForJvmJobsOnly)
{
    OpenWorkList("Active jobs");
    ASSERT_FALSE(HasFatalFailure());
    const int job = RowNamed<CFolderJob>("QPADEV0001");
    ASSERT_GE(job, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), job);
    EXPECT_TRUE(m_list->OnCmdMsg(kAnalyzeJvm, 0, nullptr, nullptr));
    EXPECT_TRUE(PumpUntil([&] { return Logged().contains("This option only applies to jobs running a JVM"); }, 30000));

    Open({"Zyvanth", "Halvos Explorer", "Work management", "All job queues"}, false);
    const int queue = RowNamed<CFolder>("QBATCH");
    ASSERT_GE(queue, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), queue);
    EXPECT_TRUE(m_list->OnCmdMsg(kAnalyzeJvm, 0, nullptr, nullptr));
    EXPECT_TRUE(PumpUntil([&] { return Logged().contains("The option only applies to jobs running a JVM"); }, 30000));
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0);
}
