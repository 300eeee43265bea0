// The least stored-procedure manager against a simulated host: routines made from the
// local catalogues' texts, kept while current, made again when outdated, and refused when
// no catalogue and no host has them.
#include "ODBCDataManager.h"
#include "ServerRoutineMgr.h"
#include "SqlHostTest.h"

#include <gtest/gtest.h>

namespace
{
class ServerRoutineMgrHostTest : public SqlHostTest
{
protected:
    void TearDown() override
    {
        SetStoredProcedureMgrFactory(nullptr);
        SqlHostTest::TearDown();
    }

    StoredProcedureMgrRequest Request() const
    {
        StoredProcedureMgrRequest request;
        request.system = System();
        request.release = "750";
        request.componentType = 5;
        request.quiet = TRUE;
        return request;
    }

    // The version label of the routine in QZKMGUI; "-" when the host lists no such routine.
    CString HostLabel(const CString& routine)
    {
        std::map<CString, CString> routines;
        CServerRoutineMgr lister(Request());
        EXPECT_TRUE(lister.ListServerRoutines(routines));
        const auto found = routines.find(routine);
        return found == routines.end() ? CString("-") : found->second;
    }

    bool Run(const CString& statement)
    {
        auto definition = Definition(statement);
        CODBCDataManager manager(definition.get(), nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        return manager.CreateConnectionHandles(TRUE) && manager.ExecuteSQLStatement(statement, TRUE);
    }
};

TEST_F(ServerRoutineMgrHostTest, ARoutineIsMadeFromItsCatalogueAndMadeAgainOnlyWhenOutdated)
{
    CServerRoutineMgr::LocalRoutine local;
    CServerRoutineMgr manager(Request());
    ASSERT_TRUE(manager.FindLocalRoutine("QZKMCSCRT1", local));
    EXPECT_NE(local.contents.Find("CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMCSCRT1"), -1);
    const CString current = CString::Formatted("%03d", local.version);

    ASSERT_EQ(HostLabel("QZKMCSCRT1"), "-");
    ASSERT_TRUE(manager.CreateRoutine("QZKMCSCRT1"));
    EXPECT_EQ(HostLabel("QZKMCSCRT1"), current);

    // The host's label tells a fresh manager whether the routine is made again.
    const struct
    {
        const char* hostLabel;
        const char* after;
    } cases[] = {{"999", "999"}, {"000", nullptr}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.hostLabel);
        ASSERT_TRUE(Run(CString("LABEL ON PROCEDURE QZKMGUI/QZKMCSCRT1 IS '") + c.hostLabel + "'"));
        CServerRoutineMgr fresh(Request());
        EXPECT_TRUE(fresh.CreateRoutine("qzkmcscrt1 "));
        EXPECT_EQ(HostLabel("QZKMCSCRT1"), c.after ? CString(c.after) : current);
    }
}

TEST_F(ServerRoutineMgrHostTest, TheHostsOwnRoutinesNeedNoTextAndUnknownOrBadNamesFail)
{
    CServerRoutineMgr manager(Request());
    EXPECT_TRUE(manager.CreateRoutine("QZKMIODBC"));
    for (const char* name : {"NOSUCHRTN", "", "QZKM'; DROP", "TOOLONGNAME1", "1QZKM"})
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(manager.CreateRoutine(name));
    }
    // A routine whose text is not in the release's range is not made.
    StoredProcedureMgrRequest old = Request();
    old.release = "540";
    CServerRoutineMgr older(old);
    EXPECT_FALSE(older.CreateRoutine("QZKMVKCRTA"));
    EXPECT_EQ(HostLabel("QZKMVKCRTA"), "-");
}

TEST_F(ServerRoutineMgrHostTest, APatternMakesEveryMatchingRoutineOfEveryCatalogue)
{
    StoredProcedureMgrRequest request = Request();
    request.componentType = 0;
    CServerRoutineMgr manager(request);
    EXPECT_TRUE(manager.CreateRoutines("QZKMVK%"));
    EXPECT_EQ(HostLabel("QZKMVKCRTA"), "001");
    EXPECT_FALSE(manager.CreateRoutines("NOMATCH%"));
    EXPECT_FALSE(manager.CreateRoutines("QZKM' OR 1=1"));
}

// Routines that every host component's opening makes sure of: made from the catalogue and
// bound to the server library's programs, or the host's own functions.
TEST_F(ServerRoutineMgrHostTest, TheOpeningsRoutinesAreMadeOrFoundAndAnswerFromTheHostsState)
{
    CServerRoutineMgr manager(Request());
    const struct
    {
        const char* routine;
        const char* label;
    } cases[] = {{"QZKMNMCRT2", "001"}, {"QZKMDRPTBL", "001"}, {"QZKMVKDLTM", "001"}, {"QZKMQXDLTM", "001"},
                 {"QZKMGVDLTM", "001"}, {"QZKMVKGMN3", "001"}, {"QZKMCNCSF4", ""}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.routine);
        EXPECT_TRUE(manager.CreateRoutine(c.routine));
        EXPECT_EQ(HostLabel(c.routine), c.label);
    }
    // Bound programs run: the monitor list answers; the nmon import's program is not on the
    // host, so its call gets the host's own error.
    EXPECT_TRUE(manager.CallProcedure("QZKMVKGMN3", "' ', 750, ''", CString()));
    EXPECT_FALSE(manager.CallProcedure("QZKMNMCRT2", "'NMONLIB', 'NM1', 1, '/tmp/x.nmon', 'd', ''", CString()));
    EXPECT_TRUE(LogText().contains(QStringLiteral("QZKMNMCRT2 in QZKMGUI type *PGM not found")))
        << LogText().toStdString();
}

TEST_F(ServerRoutineMgrHostTest, TheInstalledManagerCallsRoutinesWithTheHostsAnswer)
{
    CServerRoutineMgr::Install();
    std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(Request());
    ASSERT_NE(dynamic_cast<CServerRoutineMgr*>(manager.get()), nullptr);
    EXPECT_TRUE(manager->CallProcedure("QZKMIODBC",
                                       "'*SAME', '*SAME', '*SAME', '*SAME', '0', '0', '*SAME', '*SAME', '*SAME', "
                                       "'*SAME', '1'",
                                       "Job set up"));
    EXPECT_FALSE(manager->CallProcedure("QZKMIODBC", "'20', '*SAME'", CString())) << "SQL0440 on the host";
    EXPECT_FALSE(manager->CallProcedure("NOSUCHRTN", "'A'", CString()));
}
} // namespace
