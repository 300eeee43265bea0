// Stopping collections from the tree on a demo host: what the stop command queues for each
// kind of collection and state, and, after the worker ran, the host's collection and its
// job ended on a current and on an old release.
#include "TreeCommandsFixture.h"

#include "FoldersResourceIds.h"
#include "JobHelpers.h"
#include "RemoteCommand.h"

namespace
{
// A job-wait collection as a collection library lists it.
class TestJobWaitCollection : public CFolder, public IJobWaitCollectionFolder
{
public:
    TestJobWaitCollection(CFolder* parent, const CString& library, const CString& collection, const CString& job,
                          bool collecting)
        : CFolder(parent, parent->GetSystem()), m_strLibrary(library), m_strCollection(collection), m_strJob(job),
          m_bCollecting(collecting)
    {
        SetValue(0, collection);
    }
    BOOL BuildList() override { return TRUE; }
    bool IsExplorable() override { return true; }
    bool IsCollecting() const override { return m_bCollecting; }
    void SetCollecting(bool collecting) override
    {
        m_bCollecting = collecting;
        if (m_pMarks)
            m_pMarks->push_back(collecting);
    }
    CString GetCollectionLibrary() override { return m_strLibrary; }
    CString GetCollectionName() override { return m_strCollection; }
    CString GetCollectionJob() override { return m_strJob; }

    CString m_strLibrary;
    CString m_strCollection;
    CString m_strJob;
    bool m_bCollecting;
    // The marks the command set, kept by the test: the parent's refresh deletes the folder.
    std::vector<bool>* m_pMarks = nullptr;
};

// A disk-wait collection whose end its folder queues.
class TestDiskCollection : public CFolder, public IDiskCollectionFolder
{
public:
    explicit TestDiskCollection(CFolder* parent) : CFolder(parent, parent->GetSystem()) { SetValue(0, "QXQ1"); }
    BOOL BuildList() override { return TRUE; }
    bool IsExplorable() override { return true; }
    BOOL EndCollection() override
    {
        CRemoteCommand::AddCommand(GetSystem(), "QSYS/ENDQX COL(QXQ1) LIB(QXDISK)", "Collection ending");
        return TRUE;
    }
    BOOL CreateSummaryTables() override { return FALSE; }
};

// The padded collection job the demo host runs for a running job-wait collection.
CString CollectionJob(const CString& collection, const CString& number)
{
    CString name = collection;
    while (name.GetLength() < 10)
        name += " ";
    return name + "QSECOFR   " + number;
}

// VKDATA1 as its job-wait collections stand in the host's collections table; a running
// one's job is the collection job of the demo host.
class TestJobWaitLibrary : public CFolder
{
public:
    explicit TestJobWaitLibrary(CFolder* parent) : CFolder(parent, parent->GetSystem()) { SetValue(0, "VKDATA1"); }
    bool IsExplorable() override { return true; }
    BOOL BuildList() override
    {
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(GetSystem(),
                                         "SELECT COLNAME, CASE WHEN ENDTOD IS NULL THEN 'Y' ELSE 'N' END AS RUNNING "
                                         "FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = 'VKDATA1' ORDER "
                                         "BY COLNAME",
                                         {}, 100, nullptr, rows))
            return FALSE;
        for (size_t i = 0; i < rows.rows.size(); ++i)
        {
            CString name = rows.Value(static_cast<int>(i), "COLNAME");
            name.Trim();
            CString running = rows.Value(static_cast<int>(i), "RUNNING");
            AddChild(new TestJobWaitCollection(this, "VKDATA1", name, CollectionJob(name, "200105"),
                                               running.Trim() == "Y"),
                     -1);
        }
        return TRUE;
    }
};

class TreeCollectionStopHostTest : public TreeCommandsHostTest
{
protected:
    template <class Folder, class... Args> Folder* AddFolder(Args&&... args)
    {
        auto* folder = new Folder(m_tree->GetRootFolder(), std::forward<Args>(args)...);
        m_tree->GetRootFolder()->AddChild(folder, -1);
        m_tree->OnUpdate(nullptr, 0, folder);
        return folder;
    }
    static CString RunningCollection()
    {
        return Lookup("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = 'VKDATA1' AND "
                      "ENDTOD IS NULL",
                      "COLNAME");
    }
    // Stops the running collection of VKDATA1 from its item; its library's item is then
    // selected and relisted.
    TestJobWaitCollection* StopRunningCollection(const CString& collection, std::vector<Queued>& queued)
    {
        auto* library = AddFolder<TestJobWaitLibrary>();
        Tree().SelectItem(library->GetTreeItem());
        EXPECT_TRUE(m_tree->RefreshSelected());
        const HTREEITEM item = Child(library->GetTreeItem(), collection);
        if (!item)
            return nullptr;
        Tree().SelectItem(item);
        Command(ID_COLLECTION_STOP, ID_MESSAGE_BAR_NO);
        queued = RemoteQueue();
        EXPECT_EQ(Tree().GetSelectedItem(), library->GetTreeItem());
        ExpectRemoteQueueRan();
        Tree().SelectItem(library->GetTreeItem());
        EXPECT_TRUE(m_tree->RefreshSelected());
        const HTREEITEM relisted = Child(library->GetTreeItem(), collection);
        return relisted ? dynamic_cast<TestJobWaitCollection*>(m_tree->GetFolderFromItem(relisted)) : nullptr;
    }
    bool JobActive(const CString& collection)
    {
        return IsJobActive(Session(), collection, "QSECOFR", "200105") != FALSE;
    }
};

// A fresh demo host for the collection job's end by ENDJOB.
class TreeCollectionJobEndTest : public TreeCollectionStopHostTest
{
};
} // namespace

TEST_F(TreeCollectionStopHostTest, TheStopQueuesPerCollectionKindAndStateAndMarksEndedOnlyOnceQueued)
{
    struct Case
    {
        const char* name;
        bool collecting;
        const char* job;
        const char* shown; // "" when nothing is shown
        std::vector<Queued> queued;
        bool collectingAfter;
    };
    // An active monitor job stands in for a collection job: its ENDVK names no collection
    // the host has, so nothing of the demo's collections changes.
    const Case cases[] = {
        {"ENDED", false, "QZKMVKMON QSECOFR   000101", "Collection is not running", {}, false},
        {"NONUMBER", true, "QZKMVKMON QSECOFR         ", "Unable to determine job number.", {}, true},
        {"SHORTJOB", true, "QZKMVKMON", "Unable to determine job number.", {}, true},
        {"JOBGONE", true, "NOSUCHJOB QSECOFR   999999", "", {}, false},
        {"RUNNING", true, "QZKMVKMON QSECOFR   000101", "",
         {{"QSYS/ENDVK COL(RUNNING) LIB(VKDATA1) ", "Collection ended successfully"}}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRemoteCommandQueue::Install().Clear();
        const size_t before = m_window->GetMessageBarTexts().size();
        std::vector<bool> marks;
        auto* folder = AddFolder<TestJobWaitCollection>("VKDATA1", c.name, c.job, c.collecting);
        folder->m_pMarks = &marks;
        Tree().SelectItem(folder->GetTreeItem());
        Command(ID_COLLECTION_STOP, ID_MESSAGE_BAR_NO);
        EXPECT_EQ(RemoteQueue(), c.queued);
        const std::vector<CString> shown = m_window->GetMessageBarTexts();
        const bool said = std::find(shown.begin() + static_cast<std::ptrdiff_t>(std::min(before, shown.size())),
                                    shown.end(), CString(c.shown)) != shown.end();
        EXPECT_EQ(said, *c.shown != 0);
        EXPECT_EQ(marks.empty() ? c.collecting : marks.back(), c.collectingAfter);
        EXPECT_TRUE(m_window->m_questions.empty());
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);
    }

    // A disk-wait collection ends through its folder, and the worker runs it.
    CRemoteCommandQueue::Install().Clear();
    Tree().SelectItem(AddFolder<TestDiskCollection>()->GetTreeItem());
    Command(ID_COLLECTION_STOP, ID_MESSAGE_BAR_NO);
    EXPECT_EQ(RemoteQueue(), (std::vector<Queued>{{"QSYS/ENDQX COL(QXQ1) LIB(QXDISK)", "Collection ending"}}));
    ASSERT_TRUE(PumpUntil(
        [] { return !CRemoteCommand::m_bRunning && !CRemoteCommand::GetCommandInfoAt(0).m_strCompleted.IsEmpty(); },
        60000));

    // Other folders queue nothing.
    CRemoteCommandQueue::Install().Clear();
    Tree().SelectItem(m_tree->GetRootItem());
    Command(ID_COLLECTION_STOP, ID_MESSAGE_BAR_NO);
    EXPECT_TRUE(RemoteQueue().empty());
}

TEST_F(TreeCollectionStopHostTest, StoppingTheRunningJobWaitCollectionEndsItByTheCollectorsEndCommand)
{
    const CString collection = RunningCollection();
    ASSERT_NE(collection, "<none>");
    ASSERT_TRUE(JobActive(collection));
    std::vector<Queued> queued;
    TestJobWaitCollection* relisted = StopRunningCollection(collection, queued);
    EXPECT_EQ(queued, (std::vector<Queued>{{"QSYS/ENDVK COL(" + collection + ") LIB(VKDATA1) ",
                                            "Collection ended successfully"}}));
    ASSERT_NE(relisted, nullptr);
    EXPECT_FALSE(relisted->IsCollecting());
    EXPECT_NE(Lookup("SELECT ENDTOD FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = 'VKDATA1' AND "
                     "COLNAME = '" + collection + "'",
                     "ENDTOD"),
              "");
    EXPECT_FALSE(JobActive(collection));
    // The host refuses to end it twice, and knows no collection it does not hold.
    EXPECT_NE(Run("QSYS/ENDVK COL(" + collection + ") LIB(VKDATA1)"), 0);
    EXPECT_NE(Run("QSYS/ENDQX COL(NOSUCHCOL) LIB(QXDISK)"), 0);
}

TEST(TreeCollectionStopCommand, FromReleaseSixOneTheCollectorEndsItElseItsJobEnds)
{
    const CString job = "VKV1234   QSECOFR   200105";
    struct Case
    {
        const char* release;
        const char* command;
    };
    const Case cases[] = {
        {"750", "QSYS/ENDVK COL(VKV1234) LIB(VKDATA1) "},
        {"610", "QSYS/ENDVK COL(VKV1234) LIB(VKDATA1) "},
        {"540", "QSYS/ENDJOB JOB(200105/QSECOFR/VKV1234) OPTION(*IMMED)"},
        {"V7R", "QSYS/ENDJOB JOB(200105/QSECOFR/VKV1234) OPTION(*IMMED)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVantrelTreeView::BuildStopJobWaitCommand("VKDATA1", "VKV1234", job,
                                                            TreeCommands::ReleaseNumber(c.release)),
                  c.command)
            << c.release;
}

// What an old release's stop sends: the collection job ends, and the collection with it.
TEST_F(TreeCollectionJobEndTest, EndingTheCollectionJobEndsTheCollection)
{
    const CString collection = RunningCollection();
    ASSERT_NE(collection, "<none>");
    ASSERT_TRUE(JobActive(collection));
    EXPECT_EQ(Run(CVantrelTreeView::BuildStopJobWaitCommand("VKDATA1", collection,
                                                            CollectionJob(collection, "200105"), 540)),
              0);
    EXPECT_FALSE(JobActive(collection));
    EXPECT_NE(Lookup("SELECT ENDTOD FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = 'VKDATA1' AND "
                     "COLNAME = '" + collection + "'",
                     "ENDTOD"),
              "");
}
