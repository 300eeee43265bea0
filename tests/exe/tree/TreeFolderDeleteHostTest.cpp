// The tree's delete on a demo host: refused for a folder that cannot go, nothing without
// the dialog's OK, a host folder's commands queued and both workers started with the cache
// key of its component view, none for a collection, and the host's object gone after.
#include "TreeCommandsFixture.h"

#include "DeleteObjectDlg.h"
#include "ModalDialogRun.h"
#include "StoredProcedureMgrLink.h"

#include <algorithm>
#include <memory>

namespace
{
// A host file in a component view of a library and collection: its delete drops the file.
class TestHostFile : public CFolder
{
public:
    TestHostFile(CFolder* parent, const CString& library, const CString& file, const CString& collection,
                 bool deletable)
        : CFolder(parent, parent->GetSystem()), m_strFile(file), m_bDeletable(deletable)
    {
        SetValue(0, file);
        m_strLibrary = library;
        m_strCollection = collection;
        EditDocument().m_strComponentCode = "CS";
    }
    BOOL BuildList() override { return TRUE; }
    bool IsExplorable() override { return true; }
    bool CanDelete() override { return m_bDeletable; }
    int Delete() override
    {
        CRemoteCommand::AddCommand(GetSystem(), "QSYS/DLTF FILE(" + m_strLibrary + "/" + m_strFile + ")",
                                   "Deleted " + m_strFile);
        return TRUE;
    }
    CString m_strFile;
    bool m_bDeletable;
};

// A collection kept in an SQL table of its library.
class TestTableCollection : public TestCSCollection
{
public:
    TestTableCollection(CFolder* parent, const CString& library, const CString& table)
        : TestCSCollection(parent, library, table), m_strTable(table)
    {
        EditDocument().m_strComponentCode = "CS";
        m_strLibrary = library;
    }
    ~TestTableCollection() override { *m_pAlive = false; }
    bool CanDelete() override { return true; }
    int Delete() override
    {
        CRemoteDBCommand::AddCommand(GetSystem(), "DROP TABLE " + m_strCollectionLib + "/" + m_strTable,
                                     "Deleted " + m_strTable, 0, FALSE);
        return TRUE;
    }
    CString m_strTable;
    // False once deleted: a rebuilt parent's new folder may take the old one's address.
    const std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};

struct ManagerCalls
{
    std::vector<CString> routines;
    std::vector<CString> keys;
    int made = 0;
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
    void SetBatchMode(BOOL batch, BOOL combine) override { m_calls.batchOff += batch || combine ? 0 : 1; }
    void UpdateCollectionsCache(const CString& key, int) override { m_calls.keys.push_back(key); }

private:
    ManagerCalls& m_calls;
};

class TreeFolderDeleteHostTest : public TreeCommandsHostTest
{
protected:
    void SetUp() override
    {
        TreeCommandsHostTest::SetUp();
        SetStoredProcedureMgrFactory(
            [this](const StoredProcedureMgrRequest&)
            {
                ++m_calls.made;
                return std::make_unique<RecordingManager>(m_calls);
            });
    }
    void TearDown() override
    {
        SetStoredProcedureMgrFactory(nullptr);
        TreeCommandsHostTest::TearDown();
    }
    template <class Folder, class... Args> Folder* AddFolder(Args&&... args)
    {
        auto* folder = new Folder(m_tree->GetRootFolder(), std::forward<Args>(args)...);
        m_tree->GetRootFolder()->AddChild(folder, -1);
        m_tree->OnUpdate(nullptr, 0, folder);
        return folder;
    }
    // The delete command on the folder's item as its menu sends it; the dialog, when one
    // comes, answered OK or cancelled. Whether the dialog came.
    bool DeleteAnswering(CFolder* folder, bool ok)
    {
        Tree().SelectItem(folder->GetTreeItem());
        return AnswerModalDuring<CDeleteObjectDlg>(
            [ok](CDeleteObjectDlg& dialog)
            {
                if (ok)
                    ClickDialogControl(dialog, IDOK);
            },
            [&] { m_tree->SendMessage(WM_COMMAND, ID_TREE_FOLDER_DELETE, 0); });
    }
    bool Shown(size_t since, const CString& text)
    {
        const std::vector<CString> shown = m_window->GetMessageBarTexts();
        return std::find(shown.begin() + static_cast<std::ptrdiff_t>(std::min(since, shown.size())), shown.end(),
                         text) != shown.end();
    }
    ManagerCalls m_calls;
};
} // namespace

TEST_F(TreeFolderDeleteHostTest, OnlyADeletableFolderConfirmedWithOkQueuesItsDeleteAndTheCacheKeyOfItsView)
{
    struct Case
    {
        const char* name;
        bool collection;
        const char* library;
        const char* viewCollection;
        bool deletable;
        bool ok;
        bool dialog;
        std::vector<Queued> remote;
        std::vector<Queued> sql;
        std::vector<CString> keys;
    };
    const std::vector<Case> cases = {
        {"KEPT", false, "USERLIB", "", false, true, false, {}, {}, {}},
        {"ASKED", false, "USERLIB", "", true, false, true, {}, {}, {}},
        {"PLAIN", false, "USERLIB", "", true, true, true,
         {{"QSYS/DLTF FILE(USERLIB/PLAIN)", "Deleted PLAIN"}}, {}, {"CSUSERLIB   "}},
        {"NAMED", false, "USERLIB", "Q001000002", true, true, true,
         {{"QSYS/DLTF FILE(USERLIB/NAMED)", "Deleted NAMED"}}, {}, {"CSUSERLIB   Q001000002"}},
        {"LONGCOLLECTIONNAME", false, "LIBRARYNAMETOOLONG", "COLLECTIONTOOLONG", true, true, true,
         {{"QSYS/DLTF FILE(LIBRARYNAMETOOLONG/LONGCOLLECTIONNAME)", "Deleted LONGCOLLECTIONNAME"}}, {},
         {"CSLIBRARYNAMCOLLECTION"}},
        {"COLTAB", true, "USERLIB", "", true, true, true, {}, {{"DROP TABLE USERLIB/COLTAB", "Deleted COLTAB"}}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PumpUntil([] { return !CRemoteCommand::m_bRunning && !CRemoteDBCommand::m_bRunning; }, 60000);
        CRemoteCommandQueue::Install().Clear();
        CRemoteDBCommand::Clear();
        m_calls = ManagerCalls();
        CFolder* folder = nullptr;
        if (c.collection)
            folder = AddFolder<TestTableCollection>(c.library, c.name);
        else
            folder = AddFolder<TestHostFile>(c.library, c.name, c.viewCollection, c.deletable);
        const size_t before = m_window->GetMessageBarTexts().size();
        const bool dialog = DeleteAnswering(folder, c.ok);
        EXPECT_EQ(dialog, c.dialog);
        EXPECT_EQ(Shown(before, "Delete option not enabled for this folder"), !c.deletable);
        EXPECT_EQ(RemoteQueue(), c.remote);
        EXPECT_EQ(SqlQueue(), c.sql);
        EXPECT_EQ(m_calls.keys, c.keys);
        const bool host = c.deletable && c.ok;
        EXPECT_EQ(m_calls.made, host ? 1 : 0);
        EXPECT_EQ(m_calls.routines, host ? std::vector<CString>{"QZKMDRPTBL"} : std::vector<CString>{});
        EXPECT_EQ(m_calls.batchOff, host ? 1 : 0);
        if (host)
        {
            EXPECT_EQ(Tree().GetSelectedItem(), folder->GetTreeItem()) << "the deleted folder stays selected";
        }
        // The handler started the workers: what it queued completes without the test.
        EXPECT_TRUE(PumpUntil(
            []
            {
                for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
                    if (CRemoteCommand::GetCommandInfoAt(i).m_strCompleted.IsEmpty())
                        return false;
                for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
                    if (CRemoteDBCommand::GetCommandInfoAt(i).m_strCompleted.IsEmpty())
                        return false;
                return true;
            },
            60000));
    }
}

TEST_F(TreeFolderDeleteHostTest, TheDeleteKeyAndOkDropTheHostFileByTheStartedWorker)
{
    ASSERT_EQ(Run("QSYS/CRTPF FILE(USERLIB/DELME) RCDLEN(80)"), 0);
    ASSERT_EQ(Count("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'USERLIB' AND "
                    "TABLE_NAME = 'DELME'"),
              1);
    auto* folder = AddFolder<TestHostFile>("USERLIB", "DELME", "", true);
    Tree().SelectItem(folder->GetTreeItem());
    QWidget* widget = Widget();
    widget->setFocus();
    EXPECT_TRUE(AnswerModalDuring<CDeleteObjectDlg>([](CDeleteObjectDlg& dialog) { ClickDialogControl(dialog, IDOK); },
                                                    [&] { QTest::keyClick(widget, Qt::Key_Delete); }));
    EXPECT_EQ(RemoteQueue(), (std::vector<Queued>{{"QSYS/DLTF FILE(USERLIB/DELME)", "Deleted DELME"}}));
    ExpectRemoteQueueRan();
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'USERLIB' AND "
                    "TABLE_NAME = 'DELME'"),
              0);
}

// The queue of an earlier delete ends while a collection's delete dialog is up: the tree
// follows the drained queue only after the command, so the collection the dialog shows stays
// alive for its OK, and the refresh still comes.
TEST_F(TreeFolderDeleteHostTest, AQueueEndingUnderTheDialogRefreshesTheTreeOnlyAfterTheCommand)
{
    auto* file = AddFolder<TestHostFile>("USERLIB", "FIRST", "", true);
    CRemoteCommand::AddCommand(kSystem, "QSYS/DLYJOB DLY(1)", "Completed successfully");
    ASSERT_TRUE(DeleteAnswering(file, true));
    ASSERT_TRUE(CRemoteCommand::m_bRunning) << "the first delete's queue still runs";

    auto* collection = AddFolder<TestTableCollection>("USERLIB", "UNDERDLG");
    const std::shared_ptr<bool> alive = collection->m_pAlive;
    bool aliveAtOk = false;
    Tree().SelectItem(collection->GetTreeItem());
    const bool dialog = AnswerModalDuring<CDeleteObjectDlg>(
        [&](CDeleteObjectDlg& shown)
        {
            EXPECT_TRUE(PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000));
            // The drained queue's message comes now; the collection must outlive it.
            EXPECT_FALSE(PumpUntil([&] { return !*alive; }, 1500));
            aliveAtOk = *alive;
            ClickDialogControl(shown, IDOK);
        },
        [&] { m_tree->SendMessage(WM_COMMAND, ID_TREE_FOLDER_DELETE, 0); });
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(aliveAtOk);
    EXPECT_EQ(SqlQueue(), (std::vector<Queued>{{"DROP TABLE USERLIB/UNDERDLG", "Deleted UNDERDLG"}}));
    EXPECT_TRUE(PumpUntil([&] { return !*alive; }, 30000))
        << "the tree follows the drained queue once the command has ended";
}
