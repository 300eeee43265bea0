// Work management from the explorer list on a demo host: a job ended immediately only
// after Yes, three subsystems ended from one dialog and one started again, and two job
// queues held and released, each read back from the host.
#include "ListCommandsFixture.h"

#include "ApiFormats.h"
#include "ExplorerLinks.h"
#include "FolderKinds.h"
#include "FolderStats.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "TreeLinks.h"

namespace
{
// Live work as its subsystem's folders act: each queues the host command of its operation.
class TestJob : public CFolder, public IJobFolder
{
public:
    TestJob(CFolder* parent, const CString& name, const CString& user, const CString& number)
        : CFolder(parent, parent->GetSystem()), m_strName(name), m_strUser(user), m_strNumber(number)
    {
        SetValue(0, name);
    }
    BOOL BuildList() override { return TRUE; }
    CString GetJobName() override { return PadOrTruncate(m_strName, 10) + PadOrTruncate(m_strUser, 10) + m_strNumber; }
    CString GetJobText() const override { return m_strName + " / " + m_strUser + " / " + m_strNumber; }
    BOOL EndJobImmediately() override
    {
        const CString job = m_strNumber + "/" + m_strUser + "/" + m_strName;
        CRemoteCommand::AddCommand(GetSystem(), "QSYS/ENDJOB JOB(" + job + ") OPTION(*IMMED)", "Job " + job + " ending");
        return TRUE;
    }
    CString m_strName, m_strUser, m_strNumber;
};

// A socket row of a job: its local and remote ends as the row shows them, "address:port".
class TestSocket : public TestJob
{
public:
    TestSocket(CFolder* parent, const CString& name, const CString& user, const CString& number, const CString& local,
               const CString& remote)
        : TestJob(parent, name, user, number), m_strLocal(local), m_strRemote(remote)
    {
    }
    BOOL EndTCPConnection() override
    {
        const auto end = [](const CString& host, const char* address, const char* port)
        {
            const int colon = host.ReverseFind(':');
            return CString(address) + "('" + host.Left(colon) + "') " + port + "(" + host.Mid(colon + 1) + ")";
        };
        CRemoteCommand::AddCommand(GetSystem(),
                                   "QSYS/ENDTCPCNN PROTOCOL(*TCP) " + end(m_strLocal, "LCLINTNETA", "LCLPORT") + " " +
                                       end(m_strRemote, "RMTINTNETA", "RMTPORT"),
                                   "Socket within job " + m_strName + " / " + m_strUser + " / " + m_strNumber +
                                       " ended");
        return TRUE;
    }
    CString m_strLocal, m_strRemote;
};

class TestSubsystem : public CFolder, public ISubsystemFolder
{
public:
    TestSubsystem(CFolder* parent, const CString& library, const CString& listed)
        : CFolder(parent, parent->GetSystem()), m_strLibrary(library), m_strListed(listed)
    {
        SetValue(0, listed);
    }
    BOOL BuildList() override { return TRUE; }
    CString GetSubsystemName() override { return m_strListed; }
    BOOL StartSubsystem() override
    {
        CString name = m_strListed;
        name.Trim().MakeUpper();
        CRemoteCommand::AddCommand(GetSystem(), "QSYS/STRSBS SBSD(" + m_strLibrary + "/" + name + ")",
                                   "Subsystem " + name + " in library " + m_strLibrary + " starting");
        return TRUE;
    }
    CString m_strLibrary, m_strListed;
};

class TestJobQueue : public CFolder, public IJobQueueFolder
{
public:
    TestJobQueue(CFolder* parent, const CString& queue) : CFolder(parent, parent->GetSystem()), m_strQueue(queue)
    {
        SetValue(0, queue);
    }
    BOOL BuildList() override { return TRUE; }
    BOOL HoldJobQueue() override
    {
        CRemoteCommand::AddCommand(GetSystem(), "QSYS/HLDJOBQ JOBQ(" + m_strQueue + ")", "Job queue " + m_strQueue + " held");
        return TRUE;
    }
    BOOL ReleaseJobQueue() override
    {
        CRemoteCommand::AddCommand(GetSystem(), "QSYS/RLSJOBQ JOBQ(" + m_strQueue + ")",
                                   "Job queue " + m_strQueue + " released");
        return TRUE;
    }
    CString m_strQueue;
};

class TestStats : public CFolderStats
{
public:
    explicit TestStats(CFolder* parent) : CFolderStats(parent, "List test statistics") { SetValue(0, "Statistics"); }
    BOOL BuildList() override { return TRUE; }
};

class ListWorkMgmtHostTest : public ListCommandsHostTest
{
protected:
    CString JobStatus(const CString& qualified)
    {
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        if (!RetrieveJobInformation_QUSRJOBI(Session(), qualified, "JOBI0100", 1000, &text, &raw))
            return "<none>";
        return ReadFixedText(text, static_cast<int>(hostfmt::JOBI0100::Status.offset), 10).Trim();
    }
};
} // namespace

TEST_F(ListWorkMgmtHostTest, EndingAJobImmediatelyAsksFirstAndYesEndsIt)
{
    const CString qualified = "QPADEV0001QSECOFR   000007";
    ASSERT_EQ(JobStatus(qualified), "*ACTIVE");
    ShowRows([](TestRowsFolder& parent) { parent.AddChild(new TestJob(&parent, "QPADEV0001", "QSECOFR", "000007"), -1); });
    Select({0});
    Command(37085, ID_MESSAGE_BAR_NO);
    EXPECT_EQ(m_window->m_questions,
              std::vector<CString>{"Are you sure you wish to end all selected job(s) immediately on system " +
                                   m_list->GetListSystemName() + "?"});
    EXPECT_TRUE(RemoteQueue().empty());
    EXPECT_EQ(JobStatus(qualified), "*ACTIVE");

    Command(37085, ID_MESSAGE_BAR_YES);
    EXPECT_EQ(RemoteQueue(), (std::vector<ListQueued>{{"QSYS/ENDJOB JOB(000007/QSECOFR/QPADEV0001) OPTION(*IMMED)",
                                                      "Job 000007/QSECOFR/QPADEV0001 ending"}}));
    EXPECT_EQ(DrainedRemoteQueue(), std::vector<bool>{true});
    EXPECT_NE(JobStatus(qualified), "*ACTIVE");
}

TEST_F(ListWorkMgmtHostTest, ThreeSubsystemsEndFromOneDialogAndOneStartsAgain)
{
    ShowRows([](TestRowsFolder& parent)
             {
                 parent.AddChild(new TestSubsystem(&parent, "QSYS", "QSPL"), -1);
                 parent.AddChild(new TestSubsystem(&parent, "QSYS", " qusrwrk "), -1);
                 parent.AddChild(new TestJobQueue(&parent, "QGPL/QBATCH"), -1);
                 parent.AddChild(new TestSubsystem(&parent, "QSYS", "QSERVER"), -1);
             });
    int dialogs = 0;
    std::vector<CString> shown;
    EndSubsystemsDialogLink().Set(
        [&](CWnd*, const CString&, const std::vector<CFolder*>& subsystems, CString& command)
        {
            ++dialogs;
            for (CFolder* subsystem : subsystems)
                shown.push_back(subsystem->GetValue(0));
            command = "QSYS/ENDSBS SBS(<<NAME>>) OPTION(*IMMED) ENDSBSOPT(*DFT)";
            return true;
        });
    Select({0, 1, 2, 3});
    Command(33425);
    EndSubsystemsDialogLink().Set(nullptr);
    EXPECT_EQ(dialogs, 1);
    // The dialog shows the subsystem rows only, as listed.
    EXPECT_EQ(shown, (std::vector<CString>{"QSPL", " qusrwrk ", "QSERVER"}));
    EXPECT_EQ(RemoteQueue(),
              (std::vector<ListQueued>{
                  {"QSYS/ENDSBS SBS(QSPL) OPTION(*IMMED) ENDSBSOPT(*DFT)", "Ending of subsystem QSPL in progress"},
                  {"QSYS/ENDSBS SBS(QUSRWRK) OPTION(*IMMED) ENDSBSOPT(*DFT)", "Ending of subsystem QUSRWRK in progress"},
                  {"QSYS/ENDSBS SBS(QSERVER) OPTION(*IMMED) ENDSBSOPT(*DFT)",
                   "Ending of subsystem QSERVER in progress"}}));
    EXPECT_EQ(DrainedRemoteQueue(), std::vector<bool>(3, true));
    // An inactive subsystem cannot be ended again.
    for (const char* subsystem : {"QSPL", "QUSRWRK", "QSERVER"})
        EXPECT_NE(Run(CString("QSYS/ENDSBS SBS(") + subsystem + ") OPTION(*IMMED)"), 0) << subsystem;

    CRemoteCommandQueue::Install().Clear();
    Select({1});
    Command(33424);
    EXPECT_EQ(DrainedRemoteQueue(), std::vector<bool>{true});
    // An active one cannot be started again.
    EXPECT_NE(Run("QSYS/STRSBS SBSD(QSYS/QUSRWRK)"), 0);
}

TEST_F(ListWorkMgmtHostTest, TwoJobQueuesAreHeldThenReleased)
{
    ShowRows([](TestRowsFolder& parent)
             {
                 parent.AddChild(new TestJobQueue(&parent, "QGPL/QBATCH"), -1);
                 parent.AddChild(new TestSubsystem(&parent, "QSYS", "QSPL"), -1);
                 parent.AddChild(new TestJobQueue(&parent, "QGPL/QZKMVK"), -1);
             });
    Select({0, 1, 2});
    Command(37382);
    EXPECT_EQ(RemoteQueue().size(), 2u) << "the subsystem row is passed over";
    EXPECT_EQ(DrainedRemoteQueue(), std::vector<bool>(2, true));
    // A held queue cannot be held again.
    EXPECT_NE(Run("QSYS/HLDJOBQ JOBQ(QGPL/QBATCH)"), 0);
    EXPECT_NE(Run("QSYS/HLDJOBQ JOBQ(QGPL/QZKMVK)"), 0);

    CRemoteCommandQueue::Install().Clear();
    Command(37383);
    EXPECT_EQ(DrainedRemoteQueue(), std::vector<bool>(2, true));
    EXPECT_NE(Run("QSYS/RLSJOBQ JOBQ(QGPL/QBATCH)"), 0);
    EXPECT_NE(Run("QSYS/RLSJOBQ JOBQ(QGPL/QZKMVK)"), 0);

    // Release without a selection says so; hold says nothing and queues nothing.
    CRemoteCommandQueue::Install().Clear();
    Select({});
    const size_t shown = m_window->GetMessageBarTexts().size();
    Command(37383);
    EXPECT_TRUE(ShownSince(shown, "Nothing selected"));
    Command(37382);
    EXPECT_TRUE(RemoteQueue().empty());
}

TEST_F(ListWorkMgmtHostTest, EndingTcpConnectionsEndsTheSocketRowsConnectionsOnTheHost)
{
    ShowRows([](TestRowsFolder& parent)
             {
                 parent.AddChild(
                     new TestSocket(&parent, "QYPSPFRCOL", "QSYS", "000006", "10.1.1.10:8810", "10.1.1.20:41002"), -1);
                 parent.AddChild(new TestJobQueue(&parent, "QGPL/QBATCH"), -1);
                 // A connection the host does not hold.
                 parent.AddChild(
                     new TestSocket(&parent, "QYPSPFRCOL", "QSYS", "000006", "10.1.1.10:8810", "10.1.1.99:1"), -1);
             });
    Select({0, 1, 2});
    Command(38401);
    const std::vector<ListQueued> queued = RemoteQueue();
    ASSERT_EQ(queued.size(), 2u) << "the job queue row is passed over";
    EXPECT_EQ(queued[0], (ListQueued{"QSYS/ENDTCPCNN PROTOCOL(*TCP) LCLINTNETA('10.1.1.10') LCLPORT(8810) "
                                     "RMTINTNETA('10.1.1.20') RMTPORT(41002)",
                                     "Socket within job QYPSPFRCOL / QSYS / 000006 ended"}));
    EXPECT_EQ(DrainedRemoteQueue(), (std::vector<bool>{true, false}));
    EXPECT_GE(CRemoteCommand::GetCommandInfoAt(1).m_strStatus.Find("TCP2A0C"), 0);
    // The ended connection is gone: ending it again is refused.
    EXPECT_NE(Run("QSYS/ENDTCPCNN PROTOCOL(*TCP) LCLINTNETA('10.1.1.10') LCLPORT(8810) RMTINTNETA('10.1.1.20') "
                  "RMTPORT(41002)"),
              0);
    // An ended job's connections close with it.
    Run("QSYS/ENDJOB JOB(000007/QSECOFR/QPADEV0001) OPTION(*IMMED)");
    EXPECT_NE(Run("QSYS/ENDTCPCNN PROTOCOL(*TCP) LCLINTNETA('10.1.1.10') LCLPORT(23) RMTINTNETA('10.1.1.77') "
                  "RMTPORT(50123)"),
              0);
    // What the host refuses before it looks: a port out of range, a TCP end without its remote side.
    for (const char* refused : {"QSYS/ENDTCPCNN PROTOCOL(*TCP) LCLINTNETA('10.1.1.10') LCLPORT(70000) "
                                "RMTINTNETA('10.1.1.77') RMTPORT(50123)",
                                "QSYS/ENDTCPCNN PROTOCOL(*TCP) LCLINTNETA('10.1.1.10') LCLPORT(23)"})
        EXPECT_NE(Run(refused), 0) << refused;
}

// Reset statistics empties the marker of the first selected row when it is a statistics list,
// and of no other; the list is not rebuilt here.
TEST_F(ListWorkMgmtHostTest, ResetStatisticsEmptiesOnlyTheFirstSelectedStatisticsListsMarker)
{
    std::vector<TestStats*> stats;
    ShowRows(
        [&](TestRowsFolder& parent)
        {
            for (int i = 0; i < 2; ++i)
            {
                stats.push_back(new TestStats(&parent));
                parent.AddChild(stats.back(), -1);
            }
            parent.AddChild(new TestJob(&parent, "QPADEV0001", "QSECOFR", "000007"), -1);
        });
    ASSERT_EQ(stats.size(), 2u);
    Select({2});
    Command(33293, ID_MESSAGE_BAR_NO);
    EXPECT_FALSE(stats[0]->m_strResetStats.IsEmpty()) << "a job row is no statistics list";
    EXPECT_FALSE(stats[1]->m_strResetStats.IsEmpty());
    Select({1, 2});
    Command(33293, ID_MESSAGE_BAR_NO);
    EXPECT_TRUE(stats[1]->m_strResetStats.IsEmpty());
    EXPECT_FALSE(stats[0]->m_strResetStats.IsEmpty());
    EXPECT_TRUE(RemoteQueue().empty());
}
