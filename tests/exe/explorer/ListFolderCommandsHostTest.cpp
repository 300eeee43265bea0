// The explorer list's folder commands on a demo host: a delete confirmed in its dialog
// queues the folders' deletes, runs both queues and hands every deleted folder's cache key
// to the stored-procedure manager; the host no longer holds them afterwards.
#include "ListCommandsFixture.h"

#include "DeleteObjectDlg.h"
#include "ModalDialogRun.h"
#include "StoredProcedureMgrLink.h"
#include "UiResourceIds.h"
#include "VantrelPreferences.h"

namespace
{
// A collection kept in an SQL table: its delete drops the table.
class TableCollection : public TestCSCollection
{
public:
    TableCollection(CFolder* parent, const CString& library, const CString& table)
        : TestCSCollection(parent, library, table), m_strTable(table)
    {
        EditDocument().m_strComponentCode = "CS";
    }
    bool CanDelete() override { return true; }
    int Delete() override
    {
        CRemoteDBCommand::AddCommand(m_strSystem, "DROP TABLE " + m_strCollectionLib + "/" + m_strTable,
                                     "Deleted " + m_strTable, 0, FALSE);
        return 2;
    }
    CString m_strTable;
};

class CodedLib : public TestCSLib
{
public:
    CodedLib(CFolder* parent, const CString& library) : TestCSLib(parent, LibraryListEntry(library))
    {
        EditDocument().m_strComponentCode = "CS";
    }
};

struct ManagerCalls
{
    std::vector<CString> routines;
    std::vector<CString> keys;
    // Each key's act flag: the update does nothing without it.
    std::vector<int> acts;
    int batchOff = 0;
};

class RecordingManager : public IStoredProcedureMgr
{
public:
    explicit RecordingManager(ManagerCalls& calls) : m_calls(calls) {}
    BOOL RunRoutineStatement(CODBCDataManager*, const CString&, const CString&) override { return FALSE; }
    BOOL CreateRoutine(const CString& routine) override
    {
        m_calls.routines.push_back(routine);
        return TRUE;
    }
    void SetBatchMode(BOOL batch, BOOL) override { m_calls.batchOff += batch ? 0 : 1; }
    void UpdateCollectionsCache(const CString& key, int act) override
    {
        m_calls.keys.push_back(key);
        m_calls.acts.push_back(act);
    }

private:
    ManagerCalls& m_calls;
};

class ListFolderCommandsHostTest : public ListCommandsHostTest
{
protected:
    void TearDown() override
    {
        SetStoredProcedureMgrFactory(nullptr);
        ListCommandsHostTest::TearDown();
    }
    static std::vector<bool> DrainedSqlQueue()
    {
        PumpUntil(
            []
            {
                const int count = CRemoteDBCommand::GetCommandCount();
                return !CRemoteDBCommand::m_bRunning && count > 0 &&
                       !CRemoteDBCommand::GetCommandInfoAt(count - 1).m_strCompleted.IsEmpty();
            },
            60000);
        std::vector<bool> succeeded;
        for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
            succeeded.push_back(CRemoteDBCommand::GetCommandInfoAt(i).m_bSucceeded == 1);
        return succeeded;
    }
};
} // namespace

TEST_F(ListFolderCommandsHostTest, DeletingALibraryAndACollectionRunsBothQueuesAndUpdatesBothCacheKeys)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(DELLIB)"), 0);
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(COLLIB)"), 0);
    ASSERT_EQ(Run("QSYS/CRTPF FILE(COLLIB/COLTAB) RCDLEN(80)"), 0);
    ManagerCalls calls;
    SetStoredProcedureMgrFactory([&](const StoredProcedureMgrRequest&)
                                 { return std::make_unique<RecordingManager>(calls); });
    ShowRows([](TestRowsFolder& parent)
             {
                 parent.AddChild(new CodedLib(&parent, "DELLIB"), -1);
                 parent.AddChild(new TableCollection(&parent, "COLLIB", "COLTAB"), -1);
             });
    Select({0, 1});

    // Cancel deletes nothing and asks the manager for nothing.
    EXPECT_TRUE(AnswerModalDuring<CDeleteObjectDlg>([](CDeleteObjectDlg&) {}, [&] { Command(37713); }));
    EXPECT_TRUE(RemoteQueue().empty());
    EXPECT_TRUE(calls.keys.empty());

    EXPECT_TRUE(AnswerModalDuring<CDeleteObjectDlg>([](CDeleteObjectDlg& dialog) { ClickDialogControl(dialog, IDOK); },
                                                    [&] { Command(37713); }));
    EXPECT_EQ(calls.routines, std::vector<CString>{"QZKMDRPTBL"});
    EXPECT_EQ(calls.batchOff, 1);
    EXPECT_EQ(calls.keys, (std::vector<CString>{"CSCOLLIB    ", "CSDELLIB    "}));
    EXPECT_EQ(calls.acts, (std::vector<int>{TRUE, TRUE})) << "the deleted folders' rows leave the cache";
    EXPECT_EQ(RemoteQueue(), (std::vector<ListQueued>{{"QSYS/DLTLIB LIB(DELLIB)", "Deleted library 'DELLIB'"}}));
    EXPECT_EQ(DrainedRemoteQueue(), std::vector<bool>{true});
    EXPECT_EQ(DrainedSqlQueue(), std::vector<bool>{true});
    EXPECT_EQ(Rows("SELECT COUNT(*) AS N FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = 'DELLIB'", "N"),
              std::vector<CString>{"0"});
    EXPECT_EQ(Rows("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'COLLIB' AND TABLE_NAME = 'COLTAB'",
                   "N"),
              std::vector<CString>{"0"});
}

TEST_F(ListFolderCommandsHostTest, MemberPropertiesOnALibraryIsNotAvailable)
{
    ShowRows([](TestRowsFolder& parent) { parent.AddChild(new CodedLib(&parent, "USERLIB"), -1); });
    const size_t shown = m_window->GetMessageBarTexts().size();
    Command(37178);
    EXPECT_TRUE(ShownSince(shown, "Nothing selected"));
    Select({0});
    Command(37178);
    EXPECT_TRUE(ShownSince(shown, "This function is not available for the selected folder type."));
}

TEST_F(ListFolderCommandsHostTest, TheDeleteDialogsRefreshOptionRebuildsTheCollectionsDatabaseAfterTheDelete)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(REFLIB)"), 0);
    ASSERT_EQ(Run("QSYS/CRTPF FILE(REFLIB/REFTAB) RCDLEN(80)"), 0);
    ManagerCalls calls;
    SetStoredProcedureMgrFactory([&](const StoredProcedureMgrRequest&)
                                 { return std::make_unique<RecordingManager>(calls); });
    ShowRows([](TestRowsFolder& parent) { parent.AddChild(new TableCollection(&parent, "REFLIB", "REFTAB"), -1); });
    Select({0});
    EXPECT_TRUE(AnswerModalDuring<CDeleteObjectDlg>(
        [](CDeleteObjectDlg& dialog)
        {
            ClickDialogControl(dialog, IDC_REFRESH_CCA);
            ClickDialogControl(dialog, IDOK);
        },
        [&] { Command(37713); }));
    CVantrelPreferences::SetInt("RefreshCCA", 0, TRUE);
    EXPECT_EQ(calls.keys, std::vector<CString>{"CSREFLIB    "});
    const std::vector<ListQueued> queued = RemoteQueue();
    // The system collections' two catalogues: management collections and database files.
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].command.Left(36), "CALL PGM(QPMCCRBD) PARM('*CSMGTCOL '");
    EXPECT_EQ(queued[1].command.Left(36), "CALL PGM(QPMCCRBD) PARM('*CSFILE   '");
    EXPECT_EQ(DrainedSqlQueue(), std::vector<bool>{true});
    EXPECT_EQ(DrainedRemoteQueue(), (std::vector<bool>{true, true}));
    EXPECT_EQ(Rows("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'REFLIB' AND TABLE_NAME = 'REFTAB'",
                   "N"),
              std::vector<CString>{"0"});
}
