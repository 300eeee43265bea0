// Collection actions and caches from the explorer list on a demo host: the end of the
// running job-wait collection, the collections cache cleared for one library and type and
// shown as a report, the summary records of SQL snapshots recomputed, and the advised
// indexes cleared only as asked; each read back from the host. Copy and move hand every
// selected collection to its own copy with the dialog's choice.
#include "ListCommandsFixture.h"
#include "TestComponentCS.h"
#include "TreeLinks.h"

#include "ExplorerAnalysisEntries.h"
#include "ExplorerLinks.h"
#include "FolderCollection.h"
#include "FolderKinds.h"
#include "FolderLib.h"
#include "FolderMonitor.h"
#include "FolderScheduledJob.h"
#include "HostApiWrappers.h"
#include "InputDialogAnswer.h"
#include "JobHelpers.h"
#include "ModalDialogRun.h"
#include "NextModalDialog.h"
#include "NumberText.h"
#include "Quoting.h"
#include "RecordingScheduleOptions.h"
#include "ScheduleEntryList.h"
#include "ServerRoutineMgr.h"
#include "StoredProcedureMgrLink.h"
#include "TextHelpers.h"
#include "VantrelConfirmDlg.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>

namespace
{
// What the test keeps of a job-wait collection across the list's refresh, which makes
// its rows again.
struct CollectingState
{
    bool collecting = true;
    std::vector<bool> marks;
};

class TestJobWaitCollection : public CFolder, public IJobWaitCollectionFolder
{
public:
    TestJobWaitCollection(CFolder* parent, const CString& library, const CString& collection, const CString& job,
                          CollectingState& state)
        : CFolder(parent, parent->GetSystem()), m_strLibrary(library), m_strCollection(collection), m_strJob(job),
          m_state(state)
    {
        SetValue(0, collection);
    }
    BOOL BuildList() override { return TRUE; }
    bool IsCollecting() const override { return m_state.collecting; }
    void SetCollecting(bool collecting) override
    {
        m_state.collecting = collecting;
        m_state.marks.push_back(collecting);
    }
    CString GetCollectionLibrary() override { return m_strLibrary; }
    CString GetCollectionName() override { return m_strCollection; }
    CString GetCollectionJob() override { return m_strJob; }

    CString m_strLibrary, m_strCollection, m_strJob;
    CollectingState& m_state;
};

// A collection that records the searches and splits asked of it.
struct SearchSplitAsks
{
    std::vector<CString> searches; // "connection|entry, entry"
    int splits = 0;
};
class AskedCollection : public CFolderCollection
{
public:
    AskedCollection(CFolder* parent, const CString& library, const CString& collection, const CString& release,
                        SearchSplitAsks& asks)
        : CFolderCollection(parent, library, collection), m_asks(asks)
    {
        m_strSystem = parent->GetSystem();
        m_strVRM = release;
        SetValue(0, collection);
    }
    BOOL BuildList() override { return TRUE; }
    void SearchCollections(const CString& connection, const std::vector<CString>* collections,
                           const CString&) override
    {
        CString entries;
        for (const CString& entry : *collections)
            entries += (entries.IsEmpty() ? "" : ", ") + entry;
        m_asks.searches.push_back(GetValue(0) + ":" + connection + "|" + entries);
    }
    void SplitCollection() override { m_asks.splits += GetValue(0) == "C2" ? 1 : 100; }

    SearchSplitAsks& m_asks;
};

// A collection library as its component lists it, with the component's code.
class TestCollectionLibrary : public CFolderLib
{
public:
    TestCollectionLibrary(CFolder* parent, const CString& library, const CString& code)
        : CFolderLib(parent, library, CString())
    {
        m_strSystem = parent->GetSystem();
        EditDocument().m_strComponentCode = code;
    }
    BOOL BuildCollections() override { return TRUE; }
};

class TestSnapshot : public CFolder, public ISqlSnapshotFolder
{
public:
    TestSnapshot(CFolder* parent, const CString& library, const CString& file)
        : CFolder(parent, parent->GetSystem()), m_strLibrary(library), m_strFile(file)
    {
        SetValue(0, file);
    }
    BOOL BuildList() override { return TRUE; }
    CString GetSnapshotLibrary() override { return m_strLibrary; }
    CString GetSnapshotFile() override { return m_strFile; }
    CString m_strLibrary, m_strFile;
};

class TestIndexAdvisor : public CFolder, public IIndexAdvisorFolder
{
public:
    explicit TestIndexAdvisor(CFolder* parent) : CFolder(parent, parent->GetSystem()) { SetValue(0, "SQL"); }
    BOOL BuildList() override { return TRUE; }
    void ClearAdvisedIndexes(const CString& library) override
    {
        m_cleared.push_back(library);
        CRemoteDBCommand::AddCommand(
            GetSystem(),
            "delete from qsys2/sysixadv " +
                (library.IsEmpty() ? CString() : " WHERE TABLE_SCHEMA = " + SqlLiteral(library)),
            "Table updated successfully", CRemoteDBCommand::kQueueConnection, FALSE);
        CRemoteDBCommand::StartThread();
    }
    std::vector<CString> m_cleared;
};

class ListCollectionCommandsHostTest : public ListCommandsHostTest
{
protected:
    static int Count(const CString& sql)
    {
        const std::vector<CString> rows = Rows("SELECT COUNT(*) AS N FROM " + sql, "N");
        return rows.size() == 1 ? TextToInt(rows.front()) : -1;
    }
    static std::vector<ListQueued> SqlQueue()
    {
        std::vector<ListQueued> queued;
        for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
            queued.push_back({CRemoteDBCommand::GetCommandInfoAt(i).m_strCommand,
                              CRemoteDBCommand::GetCommandInfoAt(i).m_strExpectedResult});
        return queued;
    }
    // The job the demo host runs for its running job-wait collection of VKDATA1.
    static CString RunningJobWaitCollection()
    {
        const std::vector<CString> names = Rows("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND "
                                                "LIBNAME = 'VKDATA1' AND ENDTOD IS NULL",
                                                "COLNAME");
        return names.size() == 1 ? names.front() : CString("<none>");
    }
    static CString Job(const CString& name, const CString& number)
    {
        return PadOrTruncate(name, 10) + PadOrTruncate("QSECOFR", 10) + number;
    }
};
} // namespace

TEST_F(ListCollectionCommandsHostTest, StoppingAJobWaitCollectionEndsItOnlyWhileItsJobRunsAndMarksItEndedOnlyThen)
{
    const CString running = RunningJobWaitCollection();
    ASSERT_NE(running, "<none>");
    ASSERT_TRUE(IsJobActive(Session(), running, "QSECOFR", "200105"));
    struct Case
    {
        const char* name;
        CString collection;
        CString job;
        bool collecting;
        const char* shown; // "" when nothing is said
        std::vector<ListQueued> queued;
        bool collectingAfter;
    };
    const Case cases[] = {
        {"not running", "C1", Job("C1", "200105"), false, "Collection is not running", {}, false},
        // The job cannot be told: the collection is not shown ended.
        {"no number", "C1", Job("C1", "      "), true, "Unable to determine job number.", {}, true},
        {"job ended", "C1", Job("C1", "999999"), true, "", {}, false},
        {"running",
         running,
         Job(running, "200105"),
         true,
         "",
         {{"QSYS/ENDVK COL(" + running + ") LIB(VKDATA1) ", "Collection ended successfully"}},
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRemoteCommandQueue::Install().Clear();
        CollectingState state;
        state.collecting = c.collecting;
        int listings = 0;
        ShowRows(
            [&](TestRowsFolder& parent)
            {
                ++listings;
                parent.AddChild(new TestJobWaitCollection(&parent, "VKDATA1", c.collection, c.job, state), -1);
            });
        const int shownListings = listings;
        Select({0});
        const size_t before = m_window->GetMessageBarTexts().size();
        Command(33083);
        EXPECT_EQ(RemoteQueue(), c.queued);
        EXPECT_EQ(*c.shown != 0, ShownSince(before, c.shown));
        EXPECT_EQ(state.collecting, c.collectingAfter);
        // Only an end that was decided relists the rows.
        EXPECT_EQ(listings > shownListings, !c.collectingAfter && c.collecting);
        if (!c.queued.empty())
        {
            EXPECT_EQ(DrainedRemoteQueue(), std::vector<bool>{true});
        }
    }
    EXPECT_FALSE(IsJobActive(Session(), running, "QSECOFR", "200105"));
    EXPECT_EQ(Count("QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = 'VKDATA1' AND ENDTOD IS NULL"), 0);
}

TEST_F(ListCollectionCommandsHostTest, ClearingTheServerCacheOfALibraryRemovesOnlyItsRowsOfTheLibrarysType)
{
    const CString mixedVK = "QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'MIXEDLIB' AND COLTYPE = 'VK'";
    const CString mixedCS = "QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'MIXEDLIB' AND COLTYPE = 'CS'";
    const CString libsVK = "QUSRSYS/QAZKMLIBS WHERE LIBNAME = 'MIXEDLIB' AND COLTYPE = 'VK'";
    const CString otherVK = "QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK'";
    ASSERT_GT(Count(mixedVK), 0);
    ASSERT_GT(Count(mixedCS), 0);
    ASSERT_GT(Count(libsVK), 0);
    const int others = Count(otherVK);
    ASSERT_GT(others, 0);
    ShowRows([](TestRowsFolder& parent) { parent.AddChild(new TestCollectionLibrary(&parent, "MIXEDLIB", "VK"), -1); });
    Select({0});
    Command(37366);
    const CString completion = "Table cleared successfully for library MIXEDLIB";
    EXPECT_EQ(SqlQueue(),
              (std::vector<ListQueued>{
                  {"DELETE FROM QUSRSYS/QAZKMLIBS WHERE LIBNAME = 'MIXEDLIB' AND COLTYPE = 'VK'", completion},
                  {"DELETE FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'MIXEDLIB' AND COLTYPE = 'VK'", completion}}));
    DrainSql();
    EXPECT_EQ(Count(mixedVK), 0);
    EXPECT_EQ(Count(libsVK), 0);
    EXPECT_GT(Count(mixedCS), 0);
    EXPECT_EQ(Count(otherVK), others);
}

TEST_F(ListCollectionCommandsHostTest, ReloadingTheSuppliedDefinitionsFromTheListPutsBackTheCollectorsOwn)
{
    CServerRoutineMgr::Install();
    const CString supplied = "QUSRSYS/QAPYVKDFN WHERE VKDFNNAME = 'Q10SEC'";
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "DELETE FROM " + supplied, nullptr, false));
    ASSERT_EQ(Count(supplied), 0);
    ShowRows([](TestRowsFolder& parent) { parent.AddChild(new TestCollectionLibrary(&parent, "VKDATA1", "VK"), -1); });
    Command(33271);
    EXPECT_EQ(SqlQueue(),
              (std::vector<ListQueued>{{"CALL QZKMGUI/QZKMVKCDFN(750)", "KVD-supplied Vorsker definitions reloaded"}}));
    DrainSql();
    EXPECT_EQ(Count(supplied), 1);
    CRemoteDBCommand::Clear();
    const CString disk = "QUSRSYS/QAPYQXDFN WHERE QXDFNNAME IN ('QDSKSTATS', 'QDSKRESP')";
    Command(33273);
    EXPECT_EQ(SqlQueue(),
              (std::vector<ListQueued>{{"CALL QZKMGUI/QZKMQXCDFN(750)", "KVD-supplied Quexil definitions reloaded"}}));
    DrainSql();
    EXPECT_EQ(Count(disk), 2);
    // The trace collector's, through the host's own definition commands: beside the user's
    // definitions, twice over without doubling.
    const CString trace = "QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'QUSRSYS' AND TABLE_NAME = 'QAPEXDFN' AND "
                          "TABLE_PARTITION IN ('KVDPGMSTAT', 'KVDTSKSWT')";
    const CString own = "QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'QUSRSYS' AND TABLE_NAME = 'QAPEXDFN' AND "
                        "TABLE_PARTITION = 'PGMSTATS'";
    ASSERT_EQ(Count(trace), 0);
    for (int round = 0; round < 2; ++round)
    {
        CRemoteDBCommand::Clear();
        Command(33272);
        EXPECT_EQ(SqlQueue(),
                  (std::vector<ListQueued>{{"CALL QZKMGUI/QZKMGVCDFN(750)", "KVD-supplied PEX definitions reloaded"}}));
        DrainSql();
        EXPECT_EQ(Count(trace), 2);
        EXPECT_EQ(Count(own), 1);
    }
    SetStoredProcedureMgrFactory(nullptr);
}

TEST_F(ListCollectionCommandsHostTest, TheCacheTablesOpenAsReportsOrderedByTypeFirst)
{
    std::vector<CString> statements;
    m_window->m_reportTaker = [&](CVantrelQueryDefinition* definition)
    {
        statements.push_back(definition->m_strSQL + " | " + definition->m_strReportDesc);
        delete definition;
    };
    ShowRows([](TestRowsFolder& parent) { parent.AddChild(new TestCollectionLibrary(&parent, "VKDATA1", "VK"), -1); });
    Select({0});
    for (const UINT id : {37365u, 37267u, 37364u})
        Command(id);
    // The reports are handed to the main window through its message queue.
    PumpUntil([&] { return statements.size() >= 3; }, 30000);
    m_window->m_reportTaker = nullptr;
    EXPECT_EQ(statements,
              (std::vector<CString>{
                  "SELECT * FROM QUSRSYS/QAZKMCOLS ORDER BY COLTYPE, LIBNAME, COLNAME | Vantrel collections cache",
                  "SELECT * FROM QUSRSYS/QAZKMCOLS ORDER BY COLTYPE, LIBNAME, COLNAME | Vantrel collections database",
                  "SELECT * FROM QUSRSYS/QAZKMLIBS ORDER BY COLTYPE, LIBNAME | Vantrel libraries cache"}));
}

TEST_F(ListCollectionCommandsHostTest, FixingTheSummaryRecordsFillsEachSnapshotsSystemAndTimesFromItsOwnRows)
{
    // A library row between the two snapshots is skipped; a name that is no host name is too.
    ShowRows(
        [](TestRowsFolder& parent)
        {
            parent.AddChild(new TestSnapshot(&parent, "SQLPERF", "PCSNAP1"), -1);
            parent.AddChild(new TestCollectionLibrary(&parent, "SQLPERF", "QS"), -1);
            parent.AddChild(new TestSnapshot(&parent, "SQLPERF", "DBMON1"), -1);
            parent.AddChild(new TestSnapshot(&parent, "SQLPERF", "X), (SELECT"), -1);
        });
    Select({0, 1, 2, 3});
    Command(37371);
    ASSERT_EQ(SqlQueue().size(), 2u);
    for (const ListQueued& queued : SqlQueue())
        EXPECT_EQ(queued.completion, "Fixed summary records in table QUSRSYS/QAUGDBPMD2");
    EXPECT_EQ(SqlQueue()[0].command.Find("update qusrsys/qaugdbpmd2 set DATA_00001 = (SELECT MAX(QQSYS) FROM "
                                         "SQLPERF/PCSNAP1), "),
              0);
    DrainSql();
    for (const char* file : {"PCSNAP1", "DBMON1"})
    {
        SCOPED_TRACE(file);
        const CString where = CString(" WHERE SAVED00001 = '") + file + "' AND SAVE_00001 = 'SQLPERF'";
        const std::vector<CString> first = Rows(CString("SELECT MIN(QQTIME) AS T FROM SQLPERF/") + file, "T");
        const std::vector<CString> last = Rows(CString("SELECT MAX(QQTIME) AS T FROM SQLPERF/") + file, "T");
        const std::vector<CString> system = Rows(CString("SELECT MAX(QQSYS) AS S FROM SQLPERF/") + file, "S");
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(last.size(), 1u);
        ASSERT_EQ(system.size(), 1u);
        EXPECT_FALSE(system.front().IsEmpty());
        // "2026-12-28-17.04.05.000000" gives 20261228 and 170405.
        const auto date = [](const CString& stamp) { return stamp.Left(4) + stamp.Mid(5, 2) + stamp.Mid(8, 2); };
        const auto time = [](const CString& stamp) { return stamp.Mid(11, 2) + stamp.Mid(14, 2) + stamp.Mid(17, 2); };
        EXPECT_EQ(Rows("SELECT DATA_00001 FROM QUSRSYS/QAUGDBPMD2" + where, "DATA_00001"), system);
        EXPECT_EQ(Rows("SELECT DATE_00001 FROM QUSRSYS/QAUGDBPMD2" + where, "DATE_00001"),
                  std::vector<CString>{date(first.front())});
        EXPECT_EQ(Rows("SELECT TIME_00001 FROM QUSRSYS/QAUGDBPMD2" + where, "TIME_00001"),
                  std::vector<CString>{time(first.front())});
        EXPECT_EQ(Rows("SELECT DATE_00002 FROM QUSRSYS/QAUGDBPMD2" + where, "DATE_00002"),
                  std::vector<CString>{date(last.front())});
        EXPECT_EQ(Rows("SELECT TIME_00002 FROM QUSRSYS/QAUGDBPMD2" + where, "TIME_00002"),
                  std::vector<CString>{time(last.front())});
    }
}

TEST_F(ListCollectionCommandsHostTest, AdvisedIndexesAreClearedForALibraryOrAllOnlyAfterTheQuestionsYes)
{
    const CString all = "QSYS2/SYSIXADV";
    const CString system = all + " WHERE TABLE_SCHEMA = 'QPFRDATA'";
    ASSERT_GT(Count(system), 0);
    ASSERT_GT(Count(all), Count(system));
    TestIndexAdvisor* advisor = nullptr;
    ShowRows([&](TestRowsFolder& parent) { parent.AddChild(advisor = new TestIndexAdvisor(&parent), -1); });
    const std::vector<CString> question{"All advised indexes will be removed from table QSYS2/SYSIXADV.  Continue?"};

    // An empty library entry asks as the all-indexes command does; No clears nothing.
    CString title;
    Select({0});
    AnswerNextInputDialog("", &title);
    Command(37350, ID_MESSAGE_BAR_NO);
    EXPECT_EQ(title, "Clear advised indexes for library");
    EXPECT_EQ(m_window->m_questions, question);
    Select({0});
    Command(37349, ID_MESSAGE_BAR_NO);
    EXPECT_EQ(m_window->m_questions, question);
    EXPECT_TRUE(advisor->m_cleared.empty());

    // A library clears only its rows.
    Select({0});
    AnswerNextInputDialog("qpfrdata", &title);
    Command(37350, ID_MESSAGE_BAR_NO);
    EXPECT_TRUE(m_window->m_questions.empty());
    EXPECT_EQ(advisor->m_cleared, std::vector<CString>{"QPFRDATA"});
    DrainSql();
    EXPECT_EQ(Count(system), 0);
    EXPECT_GT(Count(all), 0);

    // Yes clears them all.
    CRemoteDBCommand::Clear();
    Select({0});
    Command(37349, ID_MESSAGE_BAR_YES);
    EXPECT_EQ(advisor->m_cleared, (std::vector<CString>{"QPFRDATA", ""}));
    DrainSql();
    EXPECT_EQ(Count(all), 0);
}

TEST_F(ListCollectionCommandsHostTest, TheWorkbenchCachesAreClearedByTheMainWindow)
{
    ShowRows([](TestRowsFolder& parent) { parent.AddChild(new TestCollectionLibrary(&parent, "VKDATA1", "VK"), -1); });
    const size_t before = m_window->GetMessageBarTexts().size();
    Command(33225);
    EXPECT_TRUE(ShownSince(before, "GUI cache cleared"));
    // The field selections are reset only after the main window's own question: No, then Yes.
    // The command returns once its question is answered: the button is clicked while the
    // question waits and the bar shows the button, again should a click come before the bar's
    // layout took the button; the timer goes with the command.
    const auto commandAnswered = [this](UINT command, int button)
    {
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout,
                         [this, button]
                         {
                             CVantrelMsgBar& bar = m_window->GetMsgBar();
                             const CRect rect = bar.GetElement(button).m_rect;
                             if (!m_window->m_bWaitingForAnswer || rect.IsRectEmpty() || !bar.GetWidget()->isVisible())
                                 return;
                             QTest::mouseClick(bar.GetWidget(), Qt::LeftButton, Qt::NoModifier,
                                               QPoint(rect.CenterPoint().x, rect.CenterPoint().y));
                         });
        timer.start(50);
        Command(command);
    };
    const CString question = "All Field Selection interface changes will be reset to the Vantrel defaults.  Continue?";
    commandAnswered(37228, 1);
    EXPECT_TRUE(ShownSince(before, question));
    EXPECT_FALSE(ShownSince(before, "Field Selections reset"));
    commandAnswered(37228, 0);
    EXPECT_TRUE(ShownSince(before, "Field Selections reset"));
}

namespace
{
class TestUserProfile : public CFolder, public IUserProfileFolder
{
public:
    TestUserProfile(CFolder* parent, const CString& name) : CFolder(parent, parent->GetSystem()), m_strName(name)
    {
        SetValue(0, name);
    }
    BOOL BuildList() override { return TRUE; }
    CString GetUserName() override { return m_strName; }
    CString m_strName;
};
} // namespace

TEST_F(ListCollectionCommandsHostTest, GrantingTheProductsAuthoritiesLetsEachSelectedProfileRunTheCollectors)
{
    for (const char* profile : {"COLUSER1", "COLUSER2"})
        ASSERT_EQ(Control(std::string("addprofile ") + profile + " TESTUSER"), "ok");
    const auto allowed = [this](const char* profile)
    {
        return CheckUserFunctionUsage_QSYCKUFU(Session(), profile, "QKVD_SERVICE_VORSKER") != FALSE &&
               CheckUserFunctionUsage_QSYCKUFU(Session(), profile, "QKVD_SERVICE_TRACE") != FALSE &&
               CheckUserFunctionUsage_QSYCKUFU(Session(), profile, "QKVD_SERVICE_QUEXIL") != FALSE;
    };
    ASSERT_FALSE(allowed("COLUSER1"));
    ShowRows(
        [](TestRowsFolder& parent)
        {
            parent.AddChild(new TestUserProfile(&parent, "COLUSER1"), -1);
            parent.AddChild(new TestCollectionLibrary(&parent, "VKDATA1", "VK"), -1);
            parent.AddChild(new TestUserProfile(&parent, "COLUSER2"), -1);
        });

    // Without security administrator authority the host refuses, and nothing is granted.
    Select({0});
    Command(37561);
    EXPECT_EQ(DrainedRemoteQueue(), std::vector<bool>{false});
    EXPECT_FALSE(allowed("COLUSER1"));

    CRemoteCommandQueue::Install().Clear();
    ASSERT_EQ(Control("special TESTUSER *SECADM"), "ok");
    Select({0, 1, 2});
    Command(37561);
    EXPECT_EQ(RemoteQueue(), (std::vector<ListQueued>{
                                 {"QZKMGUI/ADDZKMUSR USERNAME(COLUSER1) ", "Authorities granted to user COLUSER1"},
                                 {"QZKMGUI/ADDZKMUSR USERNAME(COLUSER2) ", "Authorities granted to user COLUSER2"}}));
    EXPECT_EQ(DrainedRemoteQueue(), (std::vector<bool>{true, true}))
        << CRemoteCommand::GetCommandInfoAt(0).m_strStatus.ToStdString();
    ASSERT_EQ(Control("special TESTUSER"), "ok");
    EXPECT_TRUE(allowed("COLUSER1"));
    EXPECT_TRUE(allowed("COLUSER2"));

    // No selection says so.
    CRemoteCommandQueue::Install().Clear();
    Select({});
    const size_t before = m_window->GetMessageBarTexts().size();
    Command(37561);
    EXPECT_TRUE(ShownSince(before, "Nothing selected"));
    EXPECT_TRUE(RemoteQueue().empty());
}

TEST(ExplorerAnalysisEntries, EntriesPadNamesAndCutTheReleaseOnlyForANumberedAnalysis)
{
    struct Case
    {
        const char* library;
        const char* collection;
        const char* release;
        bool numbered;
        const char* entry;
    };
    const Case cases[] = {
        {"LIB1", "C1", "750", true, "LIB1      C1        750"},
        {"lib1", "c1", "7500", true, "LIB1      C1        750"},
        {"lib1", "c1", "V7R5M0", false, "lib1      c1        V7R5M0"},
        {"LONGLIBRARY1", "COLLECTION12", "75", true, "LONGLIBRARCOLLECTION75 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnalysisEntry(c.library, c.collection, c.release, c.numbered), c.entry) << c.entry;

    // The span runs from the earliest start to the latest end; empty texts change nothing.
    AnalysisSelection selection;
    AddToAnalysisSelection(selection, "L", "C2", "750", "2026-12-02-10.00.00", "", true);
    AddToAnalysisSelection(selection, "L", "C1", "750", "2026-12-01-10.00.00", "2026-12-01-12.00.00", true);
    AddToAnalysisSelection(selection, "L", "C3", "750", "", "2026-12-03-12.00.00", true);
    EXPECT_EQ(selection.earliestStart, "2026-12-01-10.00.00");
    EXPECT_EQ(selection.latestEnd, "2026-12-03-12.00.00");
    EXPECT_EQ(selection.entries.size(), 3u);
}

namespace
{
// A collection whose analyses the test records.
class TestAnalysedCollection : public CFolderCollection
{
public:
    struct Run
    {
        int analysis;
        std::vector<CString> entries;
        CString start, end;
    };
    TestAnalysedCollection(CFolder* parent, const CString& library, const CString& collection, const CString& start,
                           const CString& end, std::vector<Run>& runs)
        : CFolderCollection(parent, library, collection), m_runs(runs)
    {
        m_strSystem = parent->GetSystem();
        m_strVRM = "750";
        m_strCollectionStart = start;
        m_strCollectionEnd = end;
        SetValue(0, collection);
    }
    BOOL BuildList() override { return TRUE; }
    BOOL Summarize(int analysis, std::vector<CString>& entries, const CString& start, const CString& end) override
    {
        m_runs.push_back({analysis, entries, start, end});
        return TRUE;
    }
    // The chooser's runs are recorded with the mode as their number.
    BOOL AnalyzeCollection(const CString&, int, const CString&, std::vector<CString>& entries, const CString& start,
                           const CString& end, int mode, const CString&) override
    {
        m_runs.push_back({mode, entries, start, end});
        return TRUE;
    }
    std::vector<Run>& m_runs;
};
} // namespace

TEST_F(ListCollectionCommandsHostTest, ANumberedAnalysisRunsOnTheLastSelectedCollectionWithEveryCollectionsEntry)
{
    std::vector<TestAnalysedCollection::Run> runs;
    ShowRows(
        [&](TestRowsFolder& parent)
        {
            parent.AddChild(
                new TestAnalysedCollection(&parent, "LIB1", "C1", "2026-12-01-10.00.00", "2026-12-01-12.00.00", runs),
                -1);
            parent.AddChild(
                new TestAnalysedCollection(&parent, "LIB1", "C2", "2026-12-02-10.00.00", "2026-12-02-12.00.00", runs),
                -1);
            parent.AddChild(new TestCollectionLibrary(&parent, "LIB1", "CS"), -1);
        });
    Select({0, 1});
    for (const UINT id : {39120u, 39376u, 39377u})
        Command(id);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].analysis, 0);
    EXPECT_EQ(runs[1].analysis, 256);
    EXPECT_EQ(runs[0].entries, (std::vector<CString>{"LIB1      C1        750", "LIB1      C2        750"}));
    EXPECT_EQ(runs[0].start, "2026-12-01-10.00.00");
    EXPECT_EQ(runs[0].end, "2026-12-02-12.00.00");

    // A selection that holds a row of another kind runs nothing.
    runs.clear();
    Select({0, 2});
    Command(39121);
    EXPECT_TRUE(runs.empty());

    // The chooser keeps each release whole and skips the library row.
    static_cast<CFolderCollection*>(m_rows->GetChild(1))->m_strVRM = "V7R5M0";
    Command(33831);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].analysis, 0) << "mode 0 from the list";
    EXPECT_EQ(runs[0].entries, (std::vector<CString>{"LIB1      C1        750"}));
    runs.clear();
    Select({0, 1, 2});
    Command(33831);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].entries, (std::vector<CString>{"LIB1      C1        750", "LIB1      C2        V7R5M0"}));
}

namespace
{
// A collection whose default analyses go through the collection's own summary operation.
class TestDefaultsCollection : public TestAnalysedCollection
{
public:
    using TestAnalysedCollection::TestAnalysedCollection;
    BOOL Summarize(int analysis, std::vector<CString>& entries, const CString& start, const CString& end) override
    {
        return CFolderCollection::Summarize(analysis, entries, start, end);
    }
};
} // namespace

// Run all default analyses, when the analyst asks to see and control them first, opens the
// list's chooser in mode 1 over the selected collections.
TEST_F(ListCollectionCommandsHostTest, DefaultAnalysesShownFirstOpenTheChooserInModeOneOverTheSelection)
{
    std::vector<TestAnalysedCollection::Run> runs;
    ShowRows(
        [&](TestRowsFolder& parent)
        {
            parent.AddChild(
                new TestDefaultsCollection(&parent, "LIB1", "C1", "2026-12-01-10.00.00", "2026-12-01-12.00.00", runs),
                -1);
            parent.AddChild(
                new TestDefaultsCollection(&parent, "LIB1", "C2", "2026-12-02-10.00.00", "2026-12-02-12.00.00", runs),
                -1);
        });
    // The rows are the test's own folders: they take the list as their window, as the tree's do.
    for (int i = 0; i < m_rows->GetChildCount(); ++i)
    {
        m_rows->GetChild(i)->SetOwnerWindow(m_list);
        m_rows->GetChild(i)->SetListView(m_list);
    }
    CString asked;
    OnNextModal<CVantrelConfirmDlg>([](CVantrelConfirmDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                    [&asked](CVantrelConfirmDlg& dialog)
                                    {
                                        asked = dialog.m_strMessage;
                                        ClickDialogControl(dialog, IDOK);
                                    });
    Select({0, 1});
    Command(39120 + 255);
    ASSERT_TRUE(PumpUntil([&] { return !runs.empty(); }, 60000)) << asked.GetString();
    EXPECT_EQ(asked, "Would you like to see and control which analyses will be started when using this option?");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].analysis, 1) << "the chooser's mode";
    EXPECT_EQ(runs[0].entries, (std::vector<CString>{"LIB1      C1        750", "LIB1      C2        750"}));
    EXPECT_EQ(runs[0].start, "2026-12-01-10.00.00");
    EXPECT_EQ(runs[0].end, "2026-12-02-12.00.00");
}

namespace
{
MonitorRecord MonitorRow(const char* name, const char* status)
{
    MonitorRecord record;
    record.m_strMonitor = name;
    record.m_strMonitorLibrary = "VKDATA1";
    record.m_strCollector = "VK";
    record.m_strStatusText = status;
    return record;
}
} // namespace

TEST_F(ListCollectionCommandsHostTest, AMonitorIsHeldReleasedAndEndedOnTheHost)
{
    const auto status = [](const char* name)
    {
        const std::vector<CString> rows =
            Rows(CString("SELECT STATUS FROM QUSRSYS/QAZKMMON WHERE MONITOR = '") + name + "'", "STATUS");
        return rows.size() == 1 ? rows.front() : CString("<none>");
    };
    const CString running = status("M");
    ASSERT_NE(running, "<none>");
    ASSERT_NE(status("WAITMON"), "<none>");
    ASSERT_NE(status("WAITMON"), "C");

    // Held while its status is not "Held", released once it is; each read back after the drain.
    for (const char* shown : {"Active - DLYW", "Held"})
    {
        SCOPED_TRACE(shown);
        CRemoteCommandQueue::Install().Clear();
        ShowRows([&](TestRowsFolder& parent)
                 { parent.AddChild(new CFolderMonitor(&parent, MonitorRow("M", shown)), -1); });
        Select({0});
        Command(33143);
        const bool hold = CString(shown) != "Held";
        EXPECT_EQ(RemoteQueue(),
                  (std::vector<ListQueued>{{hold ? "ROVADEZ/HLDVKMON MONITOR(M) " : "ROVADEZ/RLSVKMON MONITOR(M) ",
                                            hold ? "Monitor held successfully" : "Monitor released successfully"}}));
        EXPECT_EQ(DrainedRemoteQueue(), std::vector<bool>{true});
        if (hold)
            EXPECT_NE(status("M"), running);
        else
            EXPECT_EQ(status("M"), running);
    }

    // Two selected monitors end at once, each on the list's system (no systems file names them).
    ShowRows(
        [&](TestRowsFolder& parent)
        {
            parent.AddChild(new CFolderMonitor(&parent, MonitorRow("WAITMON", "Active - DLYW")), -1);
            parent.AddChild(new TestCollectionLibrary(&parent, "VKDATA1", "VK"), -1);
        });
    Select({0, 1});
    Command(33141);
    EXPECT_EQ(SqlQueue(), (std::vector<ListQueued>{{"CALL QZKMGUI/QZKMVKENDM ('WAITMON', '*IMMED', '*NO') ",
                                                    "Monitor ended successfully"}}));
    DrainSql();
    EXPECT_EQ(status("WAITMON"), "C");
}

TEST_F(ListCollectionCommandsHostTest, EndingOneSystemCollectionMonitorLeavesTheOtherRunning)
{
    const auto status = [](const char* name)
    {
        const std::vector<CString> rows =
            Rows(CString("SELECT STATUS FROM QUSRSYS/QAZKMMON WHERE MONITOR = '") + name + "'", "STATUS");
        return rows.size() == 1 ? rows.front() : CString("<none>");
    };
    ASSERT_EQ(status("CSMON"), "A");
    ASSERT_EQ(status("CSNIGHT"), "A");
    MonitorRecord night = MonitorRow("CSNIGHT", "Active - RUN");
    night.m_strMonitorLibrary = "QPFRDATA";
    night.m_strCollector = "CS";
    ShowRows([&](TestRowsFolder& parent) { parent.AddChild(new CFolderMonitor(&parent, night), -1); });
    Select({0});
    Command(33142);
    EXPECT_EQ(SqlQueue(),
              (std::vector<ListQueued>{{CRemoteDBCommand::BuildQcmdexcStatement("ROVADEZ/ENDCSMON MONITOR(CSNIGHT)"),
                                        "Ended successfully"}}));
    DrainSql();
    EXPECT_EQ(status("CSNIGHT"), "C");
    EXPECT_EQ(status("CSMON"), "A") << "the other system-collection monitor runs on";
}

TEST_F(ListCollectionCommandsHostTest, AMonitorListedOnMoreThanAHundredSystemsEndsOnTheFirstHundred)
{
    // The file names the host a hundred times and, first of all, a system that sorts after it.
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "CREATE TABLE QUSRSYS/DURIREZAZ (SYSTEM VARCHAR(255), MONITOR VARCHAR(10))", nullptr, false));
    ASSERT_TRUE(
        RunStatementOnDataManager(kSystem, "INSERT INTO QUSRSYS/DURIREZAZ VALUES('ZZLAST', 'NOMON')", nullptr, false));
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem, CString("INSERT INTO QUSRSYS/DURIREZAZ VALUES('") + kSystem + "', 'NOMON')", nullptr, false));
    CRemoteDBCommand::Clear();
    ShowRows([&](TestRowsFolder& parent)
             { parent.AddChild(new CFolderMonitor(&parent, MonitorRow("NOMON", "Active - DLYW")), -1); });
    Select({0});
    Command(33142);
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 100);
    for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
    {
        const CommandInfo queued = CRemoteDBCommand::GetCommandInfoAt(i);
        EXPECT_EQ(queued.m_strCommand, "CALL QZKMGUI/QZKMVKENDM ('NOMON', '*DELAYED', '*NO') ");
        EXPECT_EQ(CString(queued.m_strSystem).MakeUpper(), CString(kSystem).MakeUpper()) << i;
    }
    // The host knows no such monitor: each end is refused.
    DrainSql();
    EXPECT_LT(CRemoteDBCommand::GetCommandInfoAt(0).m_strStatus.Find("Monitor ended successfully"), 0);
    CRemoteDBCommand::Clear();
    EXPECT_TRUE(RunStatementOnDataManager(kSystem, "DROP TABLE QUSRSYS/DURIREZAZ", nullptr, false));
}

namespace
{
// A schedule entry row of the list's system, its status column as the list shows it.
class TestScheduleEntry : public CFolderScheduledJob
{
public:
    TestScheduleEntry(CFolder* parent, const CString& job, const CString& number, const CString& command,
                      const CString& status)
        : CFolderScheduledJob(parent, job, number, command)
    {
        m_strSystem = parent->GetSystem();
        SetValue(0, job);
        SetValue(3, status);
    }
};
} // namespace

TEST_F(ListCollectionCommandsHostTest, ScheduleEntriesAreHeldOrReleasedByTheirStatusAndSubmittedNow)
{
    const auto status = [this](const char* number)
    {
        std::vector<ScheduleEntryRow> rows;
        CScheduleEntryList::ReadEntries(Session(), rows);
        for (const ScheduleEntryRow& row : rows)
            if (CString(row.m_strJob).Trim() == "QZKMSCDVKM" && TextToInt(row.m_strEntryNumber) == TextToInt(number))
                return CString(row.m_strStatus).Trim();
        return CString("<none>");
    };
    ASSERT_EQ(status("000041"), "SCD");
    ASSERT_EQ(Control("special TESTUSER *JOBCTL"), "ok");
    // Entry 41 shows as scheduled, 42 as saved: the first is held, the second released.
    ShowRows(
        [](TestRowsFolder& parent)
        {
            parent.AddChild(
                new TestScheduleEntry(&parent, "QZKMSCDVKM", "000041", "CALL QZKMGUI/QZKMSTRSCD", "Scheduled"), -1);
            parent.AddChild(new TestScheduleEntry(&parent, "QZKMSCDVKM", "000042", "CALL QZKMGUI/QZKMSTRSCD", "Saved"),
                            -1);
        });
    ASSERT_EQ(Run("QSYS/HLDJOBSCDE JOB(QZKMSCDVKM) ENTRYNBR(000042)"), 0);
    ASSERT_EQ(status("000042"), "HLD");
    Select({0, 1});
    Command(33176);
    EXPECT_EQ(status("000041"), "HLD");
    EXPECT_EQ(status("000042"), "SCD");

    // Submitted now: the entry's command runs on the host, or the list says it could not.
    ShowRows(
        [](TestRowsFolder& parent)
        {
            parent.AddChild(new TestScheduleEntry(&parent, "QZKMREPOS", "3",
                                                  "QSYS/SBMJOB CMD(QSYS/DLYJOB DLY(1)) JOB(SUBNOW)", "Scheduled"),
                            -1);
            parent.AddChild(new TestScheduleEntry(&parent, "QZKMREPOS", "4", "QSYS/NOSUCHCMD", "Scheduled"), -1);
        });
    size_t before = m_window->GetMessageBarTexts().size();
    Select({0});
    Command(33178);
    EXPECT_TRUE(ShownSince(before, "The command for entry number 3 has been submitted successfully."));
    before = m_window->GetMessageBarTexts().size();
    Select({1});
    Command(33178);
    EXPECT_TRUE(ShownSince(before, "Unable to execute command QSYS/NOSUCHCMD"));
    ASSERT_EQ(Control("special TESTUSER"), "ok");
}

namespace
{
class TestLiveJob : public CFolder, public IJobFolder
{
public:
    TestLiveJob(CFolder* parent, int number) : CFolder(parent, parent->GetSystem()), m_iNumber(number)
    {
        SetValue(0, CString::Formatted("JOB%d", number));
    }
    BOOL BuildList() override { return TRUE; }
    // What a real job row gives: the trimmed parts, not the qualified name.
    CString GetJobText() const override
    {
        return CString::Formatted("JOB%d / ANALYST / %06d", m_iNumber, 100000 + m_iNumber);
    }
    BOOL EndJobImmediately() override { return FALSE; }
    int m_iNumber;
};
} // namespace

TEST_F(ListCollectionCommandsHostTest, ATraceStartedOnTenJobsTakesTheFirstEightOnceTheMainWindowsChecksPass)
{
    std::vector<CString> opened;
    StartTraceCollectionWizardLink().Set(
        [&](CWnd*, const CString& system, const CString& library, const CString& definition, const CString& jobs)
        {
            opened.push_back(system + "|" + library + "|" + definition + "|" + jobs);
            return true;
        });
    ShowRows(
        [](TestRowsFolder& parent)
        {
            for (int job = 1; job <= 10; ++job)
                parent.AddChild(new TestLiveJob(&parent, job), -1);
        });
    Select({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});

    // The authority check refuses first and explains itself: no wizard, no jobs message.
    const auto refused = AnswerDialogs(IDOK, [&] { Command(32981, ID_MESSAGE_BAR_YES); });
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].m_strMessage.Find("The user TESTUSER lacks the required authorities needed to run Gavrex."), 0)
        << refused[0].m_strMessage;
    EXPECT_TRUE(opened.empty());

    ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_TRACE allowed"), "ok");
    const size_t before = m_window->GetMessageBarTexts().size();
    const auto seen = AnswerDialogs(IDOK, [&] { Command(32981, ID_MESSAGE_BAR_YES); });
    ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_TRACE denied"), "ok");
    StartTraceCollectionWizardLink().Set(nullptr);
    ASSERT_EQ(opened.size(), 1u) << (seen.empty() ? std::string() : seen.front().m_strMessage.ToStdString());
    CString jobs;
    for (int job = 1; job <= 8; ++job)
        jobs += CString::Formatted("JOB%d / ANALYST / %06d, ", job, 100000 + job);
    EXPECT_EQ(opened[0], CString(kSystem) + "|QGVDATA||" + jobs);
    const std::vector<CString> shown = m_window->GetMessageBarTexts();
    EXPECT_EQ(std::count(shown.begin() + static_cast<std::ptrdiff_t>(std::min(before, shown.size())), shown.end(),
                         CString("Only the first 8 jobs can be included.")),
              1);
}

// A new trace definition over nine selected jobs: the limit is told once and the wizard takes
// the first eight; one selected job gives one.
TEST_F(ListCollectionCommandsHostTest, ANewTraceDefinitionOverNineJobsTakesTheFirstEightAndSaysSoOnce)
{
    std::vector<CString> opened;
    AddTraceDefinitionWizardLink().Set(
        [&](CWnd*, const CString& system, const CString& jobs)
        {
            opened.push_back(system + "|" + jobs);
            return true;
        });
    ShowRows(
        [](TestRowsFolder& parent)
        {
            for (int job = 1; job <= 9; ++job)
                parent.AddChild(new TestLiveJob(&parent, job), -1);
        });
    Select({0, 1, 2, 3, 4, 5, 6, 7, 8});
    size_t before = m_window->GetMessageBarTexts().size();
    Command(32985);
    ASSERT_EQ(opened.size(), 1u);
    const std::vector<CString> shown = m_window->GetMessageBarTexts();
    EXPECT_EQ(std::count(shown.begin() + static_cast<std::ptrdiff_t>(std::min(before, shown.size())), shown.end(),
                         CString("Only the first 8 jobs can be included.")),
              1);
    CString jobs;
    for (int job = 1; job <= 8; ++job)
        jobs += CString::Formatted("JOB%d / ANALYST / %06d, ", job, 100000 + job);
    EXPECT_EQ(opened[0], CString(kSystem) + "|" + jobs);

    Select({3});
    before = m_window->GetMessageBarTexts().size();
    Command(32985);
    AddTraceDefinitionWizardLink().Set(nullptr);
    EXPECT_FALSE(ShownSince(before, "Only the first 8 jobs can be included."));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], CString(kSystem) + "|JOB4 / ANALYST / 100004, ");
}

TEST_F(ListCollectionCommandsHostTest,
       ANewJobWaitDefinitionOverTwentyFiveJobsTakesTheFirstTwentyAndChangeWantsADefinition)
{
    std::vector<CString> opened;
    AddVKDefinitionWizardLink().Set(
        [&](CWnd*, const CString& system, const CString& definition, const CString& jobs)
        {
            opened.push_back(system + "|" + definition + "|" + jobs);
            return true;
        });
    ShowRows(
        [](TestRowsFolder& parent)
        {
            for (int job = 1; job <= 25; ++job)
                parent.AddChild(new TestLiveJob(&parent, job), -1);
        });
    Select({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
    size_t before = m_window->GetMessageBarTexts().size();
    Command(33200);
    ASSERT_EQ(opened.size(), 1u);
    CString jobs;
    for (int job = 1; job <= 20; ++job)
        jobs += CString::Formatted("JOB%d / ANALYST / %06d, ", job, 100000 + job);
    EXPECT_EQ(opened[0], CString(kSystem) + "||" + jobs);
    EXPECT_TRUE(ShownSince(before, "Only the first 20 jobs can be included."));

    // A live job is no definition to change: nothing opens.
    before = m_window->GetMessageBarTexts().size();
    Command(33258);
    AddVKDefinitionWizardLink().Set(nullptr);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(ShownSince(before, "This function is not available for the selected folder type."));
}

namespace
{
class RecordingCollection : public TestCSCollection
{
public:
    RecordingCollection(CFolder* parent, const CString& library, const CString& collection)
        : TestCSCollection(parent, library, collection)
    {
        EditDocument().m_strComponentCode = "VK";
    }
    void CopyCollection(const CString& library, const CString& collection, int move, int option) override
    {
        m_copies.push_back(library + "/" + collection + CString::Formatted(" %d %d", move, option));
    }
    std::vector<CString> m_copies;
};
} // namespace

TEST_F(ListCollectionCommandsHostTest, CopyAndMoveTakeEverySelectedCollectionAndRefreshTheCatalogueWhenAsked)
{
    struct Case
    {
        UINT command;
        CopyCollectionChoice choice;
        INT_PTR answer;
        std::vector<CString> copies;
        std::vector<ListQueued> queued;
    };
    const Case cases[] = {
        {33039, {"TGTLIB", "", 0, 0}, IDCANCEL, {}, {}},
        {33039, {"TGTLIB", "", 0, 0}, IDOK, {"TGTLIB/ 0 0"}, {}},
        {38320,
         {"TGTLIB", "", 1, 1},
         IDOK,
         {"TGTLIB/ 1 1"},
         {{"CALL PGM(QPMCCRBD) PARM('*VKFILE   ' X'00000000' '*ALL      ') ", "Completed"}}},
    };
    for (const Case& c : cases)
    {
        CRemoteCommandQueue::Install().Clear();
        std::vector<RecordingCollection*> shown;
        ShowRows(
            [&](TestRowsFolder& parent)
            {
                shown.clear();
                for (const char* name : {"C1", "C2"})
                {
                    auto* collection = new RecordingCollection(&parent, "VKDATA1", name);
                    shown.push_back(collection);
                    parent.AddChild(collection, -1);
                }
                parent.AddChild(new TestCollectionLibrary(&parent, "VKDATA1", "VK"), -1);
            });
        Select({0, 1, 2});
        std::vector<CopyCollectionRequest> requests;
        SetCopyCollectionDialog(
            [&](const CopyCollectionRequest& request, CopyCollectionChoice& choice)
            {
                requests.push_back(request);
                choice = c.choice;
                return c.answer;
            });
        Command(c.command);
        SetCopyCollectionDialog(nullptr);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].move, c.command == 38320 ? TRUE : FALSE);
        EXPECT_EQ(requests[0].folders, (std::vector<CFolder*>{shown[0], shown[1]})) << "only the collections";
        EXPECT_EQ(requests[0].parent, static_cast<CWnd*>(m_list));
        for (RecordingCollection* collection : shown)
            EXPECT_EQ(collection->m_copies, c.copies);
        EXPECT_EQ(RemoteQueue(), c.queued);
        if (!c.queued.empty())
            DrainedRemoteQueue();
    }
}

TEST_F(ListCollectionCommandsHostTest,
       TheDefaultAnalysesAreScheduledForALibrarysNewestCollectionAndImmediateSubmitsNothing)
{
    std::vector<TestAnalysedCollection::Run> runs;
    ShowRows(
        [&](TestRowsFolder& parent)
        {
            parent.AddChild(new TestCollectionLibrary(&parent, "ZYVLIB", "CS"), -1);
            auto* collection = new TestAnalysedCollection(&parent, "LIB1", "C1", "", "", runs);
            collection->EditDocument().m_strComponentCode = "VK";
            parent.AddChild(collection, -1);
            parent.AddChild(new TestCollectionLibrary(&parent, "BAD LIB", "CS"), -1);
        });
    RecordedSchedule record;
    const RecordingScheduleOptions::Installed installed(record);
    const CString title = "Run all default analyses (newest collection only)";
    struct Case
    {
        int row;
        const char* scheduleText;
        const char* command; // "" when nothing is submitted
    };
    const Case cases[] = {
        {0, "Every day at 03:00", "QZKMGUI/STRZKMSUM LIB(ZYVLIB) COL(*LATEST) COLTYPE(*CS)"},
        {1, "Every day at 03:00", "QZKMGUI/STRZKMSUM LIB(LIB1) COL(*LATEST) COLTYPE(*VK)"},
        {0, "Immediate", ""},
        {2, "Every day at 03:00", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.command);
        record.command.Empty();
        record.scheduleText = c.scheduleText;
        const int submits = record.submits;
        Select({c.row});
        Command(39119);
        EXPECT_EQ(record.command, c.command);
        EXPECT_EQ(record.submits - submits, *c.command ? 1 : 0);
        if (*c.command)
        {
            EXPECT_EQ(record.entry, "QZKMSTRSUM");
            EXPECT_EQ(record.description, title);
            EXPECT_EQ(record.system + "|" + record.kind, CString(kSystem) + "|" + title);
        }
    }
    EXPECT_TRUE(runs.empty()) << "scheduling runs no analysis now";
}

namespace
{
// A job-wait collection whose status refresh queues the recompute of its cached flags.
class TestFlaggedCollection : public CFolderCollection
{
public:
    TestFlaggedCollection(CFolder* parent, const CString& collection) : CFolderCollection(parent, "VKDATA1", collection)
    {
        m_strSystem = parent->GetSystem();
        SetValue(0, collection);
    }
    BOOL BuildList() override { return TRUE; }
    bool RefreshStatusFlags(int update) override
    {
        if (update != 1)
            return false;
        CRemoteDBCommand::AddCommand(GetSystem(),
                                     "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = QZKMCNVKF4('VKDATA1', '" +
                                         m_strCollectionName + "') WHERE LIBNAME = 'VKDATA1' AND COLNAME = '" +
                                         m_strCollectionName + "' AND COLTYPE = 'VK'",
                                     "Updated status flags successfully", CRemoteDBCommand::kQueueConnection, FALSE);
        return true;
    }
};
} // namespace

TEST_F(ListCollectionCommandsHostTest, TheStatusRefreshRecomputesTheCachedFlagsOnTheHostUpToARowThatIsNoCollection)
{
    const CString cached = "QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK'";
    const std::vector<CString> names = Rows("SELECT COLNAME FROM " + cached + " ORDER BY COLNAME", "COLNAME");
    ASSERT_GE(names.size(), 3u);
    const auto flags = [&](const CString& name)
    { return Rows("SELECT FLAGS FROM " + cached + " AND COLNAME = " + SqlLiteral(name), "FLAGS"); };
    const auto computed = [&](const CString& name) {
        return Rows("SELECT QZKMCNVKF4(LIBNAME, COLNAME) AS F FROM " + cached + " AND COLNAME = " + SqlLiteral(name),
                    "F");
    };
    ASSERT_FALSE(computed(names[0]).front().IsEmpty());
    // Spoilt flags, as a copy from another host would leave them.
    CRemoteDBCommand::AddCommand(
        kSystem,
        "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = 'X' WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK' "
        "AND COLNAME IN (" +
            SqlLiteral(names[0]) + ", " + SqlLiteral(names[1]) + ", " + SqlLiteral(names[2]) + ")",
        "Spoilt", CRemoteDBCommand::kQueueConnection, FALSE);
    CRemoteDBCommand::StartThread();
    DrainSql();
    ASSERT_EQ(flags(names[0]), std::vector<CString>{"X"});
    CRemoteDBCommand::Clear();

    ShowRows(
        [&](TestRowsFolder& parent)
        {
            parent.AddChild(new TestFlaggedCollection(&parent, names[0]), -1);
            parent.AddChild(new TestFlaggedCollection(&parent, names[1]), -1);
            parent.AddChild(new TestCollectionLibrary(&parent, "VKDATA1", "VK"), -1);
            parent.AddChild(new TestFlaggedCollection(&parent, names[2]), -1);
        });
    // The library row ends the walk: what was queued waits for the worker's next start.
    Select({0, 1, 2, 3});
    Command(37377);
    ASSERT_EQ(SqlQueue().size(), 2u);
    EXPECT_EQ(SqlQueue()[0].completion, "Updated status flags successfully");
    EXPECT_FALSE(CRemoteDBCommand::m_bRunning);
    EXPECT_EQ(flags(names[0]), std::vector<CString>{"X"});
    Select({3});
    Command(37377);
    ASSERT_EQ(SqlQueue().size(), 3u);
    DrainSql();
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(flags(names[i]), computed(names[i])) << names[i];
}

TEST_F(ListCollectionCommandsHostTest, TheCollectionCatalogueOfTheRowsKindIsRefreshedForEveryOwner)
{
    ShowRows(
        [](TestRowsFolder& parent)
        {
            parent.AddChild(new TestCollectionLibrary(&parent, "VKDATA1", "VK"), -1);
            parent.AddChild(new RecordingCollection(&parent, "VKDATA1", "C1"), -1);
        });
    // The host's catalogue program takes an owner: a library row refreshes every owner's too.
    for (const int row : {0, 1})
    {
        CRemoteCommandQueue::Install().Clear();
        Select({row});
        Command(37672);
        EXPECT_EQ(RemoteQueue(),
                  (std::vector<ListQueued>{
                      {"CALL PGM(QPMCCRBD) PARM('*VKFILE   ' X'00000000' '*ALL      ') ", "Completed"}}));
        EXPECT_EQ(DrainedRemoteQueue(), std::vector<bool>{true});
    }
}

// Search (33100) hands every selected collection to the last one; split (33099) asks the
// first; a row that is no collection, or none, is told and nothing is asked.
TEST_F(ListCollectionCommandsHostTest, SearchAndSplitAskTheSelectedCollectionsOrSayWhyNot)
{
    SearchSplitAsks asks;
    ShowRows(
        [&](TestRowsFolder& parent)
        {
            parent.AddChild(new AskedCollection(&parent, "LIB1", "C1", "750", asks), -1);
            parent.AddChild(new AskedCollection(&parent, "LIB2", "C2", "740x", asks), -1);
            parent.AddChild(new TestCollectionLibrary(&parent, "VKDATA1", "VK"), -1);
        });
    const CString connection = m_list->GetConnectionText();

    Select({0, 1});
    Command(33100);
    EXPECT_EQ(asks.searches, std::vector<CString>{"C2:" + connection + "|LIB1/C1(750), LIB2/C2(740)"});
    EXPECT_TRUE(m_list->m_vecCollections.empty());

    const struct
    {
        std::initializer_list<int> rows;
        UINT command;
        const char* told;
    } refused[] = {
        {{0, 2}, 33100, "Search only available for collections"},
        {{}, 33100, "Nothing selected"},
        {{2}, 33099, "Split only available for collections"},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.told);
        Select(c.rows);
        const size_t before = m_window->GetMessageBarTexts().size();
        Command(c.command);
        EXPECT_TRUE(ShownSince(before, c.told));
    }
    EXPECT_EQ(asks.searches.size(), 1u);
    EXPECT_EQ(asks.splits, 0);

    Select({1, 2});
    Command(33099);
    EXPECT_EQ(asks.splits, 1) << "the first selected row only";
}

namespace
{
// What the collector rows below were asked, "row:operation|entries".
using CollectorAsks = std::vector<CString>;

class TestManagementCollection : public CFolder, public IManagementCollectionFolder
{
public:
    TestManagementCollection(CFolder* parent, const CString& name, Collector collector, bool management,
                             CollectorAsks& asks)
        : CFolder(parent, parent->GetSystem()), m_collector(collector), m_management(management), m_asks(asks)
    {
        SetValue(0, name);
    }
    BOOL BuildList() override { return TRUE; }
    Collector GetCollector() const override { return m_collector; }
    bool IsManagementCollection() const override { return m_management; }
    CString GetManagementEntry() override { return PadOrTruncate("LIB", 10) + PadOrTruncate(GetValue(0), 10); }
    void CreateCollectionsFrom(const std::vector<CString>& entries) override
    {
        CString text;
        for (const CString& entry : entries)
            text += (text.IsEmpty() ? "" : ",") + entry.Mid(10).Trim();
        m_asks.push_back(GetValue(0) + ":create|" + text);
    }

    Collector m_collector;
    bool m_management;
    CollectorAsks& m_asks;
};

class TestTraceSession : public CFolder, public ITraceSessionFolder
{
public:
    TestTraceSession(CFolder* parent, const CString& name, bool active, CollectorAsks& asks)
        : CFolder(parent, parent->GetSystem()), m_active(active), m_asks(asks)
    {
        SetValue(0, name);
    }
    BOOL BuildList() override { return TRUE; }
    bool IsActiveSession() const override { return m_active; }
    BOOL RestartCollection() override { return Ask("restart"); }
    BOOL ResumeCollection() override { return Ask("resume"); }
    BOOL CreatePexFiles() override { return Ask("files"); }
    BOOL CreateServiceFile() override { return Ask("service"); }

    BOOL Ask(const char* operation)
    {
        m_asks.push_back(GetValue(0) + ":" + operation);
        return TRUE;
    }
    bool m_active;
    CollectorAsks& m_asks;
};

class TestCcsidLibrary : public CFolder, public ICcsidRepairFolder
{
public:
    TestCcsidLibrary(CFolder* parent, CollectorAsks& asks) : CFolder(parent, parent->GetSystem()), m_asks(asks)
    {
        SetValue(0, "ZYVLIB");
    }
    BOOL BuildList() override { return TRUE; }
    BOOL FixCCSIDs() override
    {
        m_asks.push_back("ZYVLIB:ccsids");
        return TRUE;
    }
    CollectorAsks& m_asks;
};
} // namespace

// The collectors' commands are the explorer list's own, so that a component window's
// monitors and collections of another collector find them: the creates take every
// selected management collection of their collector, ask for two or more and hand the
// entries to the last; the trace session commands take the first row when it runs.
TEST_F(ListCollectionCommandsHostTest, CollectorCommandsReachTheRowsOfTheirOwnCollectorFromAnyList)
{
    using M = IManagementCollectionFolder;
    CollectorAsks asks;
    ShowRows(
        [&](TestRowsFolder& parent)
        {
            parent.AddChild(new TestManagementCollection(&parent, "CS1", M::kSystemCollector, true, asks), -1);
            parent.AddChild(new TestManagementCollection(&parent, "CS2", M::kSystemCollector, true, asks), -1);
            parent.AddChild(new TestManagementCollection(&parent, "CSDB", M::kSystemCollector, false, asks), -1);
            parent.AddChild(new TestManagementCollection(&parent, "PX1", M::kTraceCollector, true, asks), -1);
            parent.AddChild(new TestManagementCollection(&parent, "PX2", M::kTraceCollector, true, asks), -1);
            parent.AddChild(new TestTraceSession(&parent, "RUN", true, asks), -1);
            parent.AddChild(new TestTraceSession(&parent, "ENDED", false, asks), -1);
            parent.AddChild(new TestCcsidLibrary(&parent, asks), -1);
        });
    const CString csQuestion =
        "This option will create the Collection Services database file collections for all selected *MGTCOL "
        "objects with the default settings.  The resulting data will reside in the same library and collection "
        "as the existing *MGTCOL object.  Continue?";
    const CString pexQuestion =
        "This option will create the PEX database file collections for all selected *MGTCOL objects with the "
        "default settings.  The resulting data will reside in the same library and collection as the existing "
        "*MGTCOL object.  Continue?";
    const struct
    {
        std::initializer_list<int> rows;
        UINT command;
        int answer;
        std::vector<CString> questions;
        CollectorAsks asked;
    } cases[] = {
        {{0, 1, 2, 3}, 33274, ID_MESSAGE_BAR_YES, {csQuestion}, {"CS2:create|CS1,CS2"}},
        {{0, 1}, 33274, ID_MESSAGE_BAR_NO, {csQuestion}, {}},
        {{1, 3}, 33274, ID_MESSAGE_BAR_NO, {}, {"CS2:create|CS2"}},
        {{2}, 33274, ID_MESSAGE_BAR_YES, {}, {}},
        {{3, 0, 4}, 32955, ID_MESSAGE_BAR_YES, {pexQuestion}, {"PX2:create|PX1,PX2"}},
        {{4}, 33059, ID_MESSAGE_BAR_NO, {}, {"PX2:create|PX2"}},
        {{}, 32955, ID_MESSAGE_BAR_YES, {}, {}},
        {{5, 6}, 32991, ID_MESSAGE_BAR_NO, {}, {"RUN:restart"}},
        {{5}, 33014, ID_MESSAGE_BAR_NO, {}, {"RUN:resume"}},
        {{5}, 32988, ID_MESSAGE_BAR_NO, {}, {"RUN:files"}},
        {{5}, 32989, ID_MESSAGE_BAR_NO, {}, {"RUN:service"}},
        {{6}, 32991, ID_MESSAGE_BAR_NO, {}, {}},
        {{0, 5}, 32988, ID_MESSAGE_BAR_NO, {}, {}},
        {{0}, 33014, ID_MESSAGE_BAR_NO, {}, {}},
        {{7}, 37329, ID_MESSAGE_BAR_NO, {}, {"ZYVLIB:ccsids"}},
        {{0}, 37329, ID_MESSAGE_BAR_NO, {}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.command << " on " << c.rows.size() << " rows, first "
                                        << (c.rows.size() ? *c.rows.begin() : -1));
        asks.clear();
        Select(c.rows);
        Command(c.command, c.answer);
        EXPECT_EQ(m_window->m_questions, c.questions);
        EXPECT_EQ(asks, c.asked);
    }
}
