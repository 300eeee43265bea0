// The "Browse collections" folder on a demo host: the collections database built for
// every collector in order, its rows as the host's routine made them, and the rebuild of
// the host's catalogue of collections queued as program calls.
#include "DemoMonitorsSuite.h"
#include "CMenu.h"
#include "CodeLookups.h"
#include "FolderColNav.h"
#include "FolderTestSupport.h"
#include "PumpUntil.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "ServerRoutineMgr.h"
#include "SqlDataManagerFactory.h"
#include "StoredProcedureMgrLink.h"
#include "TestComponentCS.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct RecordedCalls
{
    std::vector<CString> calls; // "routine(parameters) completion"
    bool batch = false;
};

class RecordingBatchMgr : public IStoredProcedureMgr
{
public:
    explicit RecordingBatchMgr(RecordedCalls& log) : m_log(log) {}
    BOOL RunRoutineStatement(CODBCDataManager*, const CString&, const CString&) override { return FALSE; }
    void SetBatchMode(BOOL batch, BOOL combine) override { m_log.batch = batch && !combine; }
    BOOL CallProcedure(const CString& routine, const CString& parameters, const CString& completion) override
    {
        m_log.calls.push_back(routine + "(" + parameters + ") " + completion);
        return TRUE;
    }

private:
    RecordedCalls& m_log;
};

class CollectionBrowserHostTest : public DemoMonitorsSuite
{
protected:
    void SetUp() override
    {
        DemoMonitorsSuite::SetUp();
        CRemoteCommandQueue::Install().Clear();
        m_root = std::make_unique<TestCSRoot>(kSystem);
        m_browse = std::make_unique<CFolderColNav>(m_root.get(), CString());
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);
        CRemoteCommandQueue::Install().Clear();
        SetStoredProcedureMgrFactory(nullptr);
        m_browse.reset();
        m_root.reset();
        AppHostSuite::TearDown();
    }

    std::unique_ptr<TestCSRoot> m_root;
    std::unique_ptr<CFolderColNav> m_browse;
};
} // namespace

TEST_F(CollectionBrowserHostTest, TheFolderIsABrowseNodeWithoutChildren)
{
    EXPECT_EQ(m_browse->GetFolderType(), 850);
    EXPECT_EQ(m_browse->GetValue(0), "Browse collections");
    EXPECT_EQ(m_browse->GetValue(1), "Look for Vantrel collections on the partition in various ways");
    EXPECT_EQ(m_browse->GetMenuId(), 4908u);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(m_browse->GetMenuId())) << "the resource library has the folder's menu";
    ASSERT_NE(menu.GetSubMenu(0), nullptr);
    EXPECT_NE(menu.GetSubMenu(0)->GetMenuState(ID_FOLDER_EXPLORE, MF_BYCOMMAND), static_cast<UINT>(-1));
    menu.DestroyMenu();
    EXPECT_EQ(m_browse->Delete(), 0);
    m_browse->Populate();
    EXPECT_EQ(m_browse->GetChildCount(), 0);
    const CString parent = m_root->GetListTitle();
    EXPECT_EQ(m_browse->GetListTitle(), parent + "\\Browse collections");
    CVantrelPreferences::SetString("BrowseCollectionsObjectOwnerFilter", "QPGMR", TRUE);
    EXPECT_EQ(m_browse->GetListTitle(), parent + "\\Browse collections\\Filter = QPGMR");
    CVantrelPreferences::SetString("BrowseCollectionsObjectOwnerFilter", "", TRUE);
}

TEST_F(CollectionBrowserHostTest, EveryCollectorsDatabaseIsBuiltInTurnInBatch)
{
    RecordedCalls log;
    SetStoredProcedureMgrFactory([&log](const StoredProcedureMgrRequest&) -> std::unique_ptr<IStoredProcedureMgr>
                                 { return std::make_unique<RecordingBatchMgr>(log); });
    ASSERT_TRUE(m_browse->BuildCollectionsDatabase(FALSE, CString()));
    const char* const done = " Collections database refreshed successfully";
    EXPECT_EQ(log.calls, (std::vector<CString>{
                             CString("QZKMCNB5('GV', 'QAYPERUNI')") + done,
                             CString("QZKMCNB5('VK', 'QAPYVKRUNI')") + done,
                             CString("QZKMCNB5('CS', 'QAPMCONF')") + done,
                             CString("QZKMCNB5('QX', 'QAPYQXRUNI')") + done,
                         }));
    EXPECT_TRUE(log.batch) << "batch, each call a job of its own";
}

TEST_F(CollectionBrowserHostTest, TheRoutineListsTheSystemCollectorsMembersInTheCache)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(CBLIB)"), 0);
    ASSERT_EQ(Run("QSYS/CRTPF FILE(CBLIB/QAPMCONF) RCDLEN(20) MBR(Q001) MAXMBRS(*NOMAX)"), 0);
    ASSERT_EQ(Run("QSYS/ADDPFM FILE(CBLIB/QAPMCONF) MBR(Q002) TEXT('Second day')"), 0);
    CServerRoutineMgr::Install();
    ASSERT_TRUE(m_browse->BuildCollectionsDatabase(TRUE, "CS"));
    LookupRows rows;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT COLNAME, COLDESC FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'CS' AND LIBNAME = 'CBLIB' ORDER BY 1",
        {}, 10, nullptr, rows));
    ASSERT_EQ(rows.rows.size(), 2u);
    EXPECT_EQ(rows.Value(0, "COLNAME").Trim(), "Q001");
    EXPECT_EQ(rows.Value(1, "COLNAME").Trim(), "Q002");
    EXPECT_EQ(rows.Value(1, "COLDESC").Trim(), "Second day");

    // A collection that is gone leaves the cache at the next build.
    ASSERT_EQ(Run("QSYS/RMVM FILE(CBLIB/QAPMCONF) MBR(Q001)"), 0);
    ASSERT_TRUE(m_browse->BuildCollectionsDatabase(FALSE, "CS"));
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'CS' AND LIBNAME = 'CBLIB'", {}, 10, nullptr,
        rows));
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.Value(0, "COLNAME").Trim(), "Q002");
}

TEST_F(CollectionBrowserHostTest, TheCatalogueRebuildQueuesAProgramCallPerKind)
{
    m_browse->RebuildCollectionCatalog("CS", CString());
    m_browse->RebuildCollectionCatalog("GV", "AVERYLONGOWNER");
    std::vector<CString> queued;
    for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
    {
        const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
        EXPECT_EQ(info.m_strExpectedResult, "Completed");
        queued.push_back(info.m_strCommand);
    }
    EXPECT_EQ(queued, (std::vector<CString>{
                          "CALL PGM(QPMCCRBD) PARM('*CSMGTCOL ' X'00000000' '*ALL      ') ",
                          "CALL PGM(QPMCCRBD) PARM('*CSFILE   ' X'00000000' '*ALL      ') ",
                          "CALL PGM(QPMCCRBD) PARM('*PEXMGTCOL' X'00000000' 'AVERYLONGO') ",
                          "CALL PGM(QPMCCRBD) PARM('*PEXFILE  ' X'00000000' 'AVERYLONGO') ",
                      }));
    // The worker runs them in order: the host takes all owners and refuses an unknown one.
    ASSERT_TRUE(PumpUntil(
        [] { return !CRemoteCommand::m_bRunning && !CRemoteCommand::GetCommandInfoAt(3).m_strCompleted.IsEmpty(); },
        60000));
    for (int i = 0; i < 4; ++i)
    {
        const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
        EXPECT_EQ(info.m_bSucceeded, i < 2 ? 1 : 0) << info.m_strCommand << ": " << info.m_strErrorText;
        if (i >= 2)
        {
            EXPECT_NE(info.m_strErrorText.Find("CPF2204"), -1) << info.m_strErrorText;
        }
    }
}
