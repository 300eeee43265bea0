// The routine manager over catalogue rows the demo must not hold, read from the CS catalogue
// beside this program (built with the test's own rows): a VERSION 0 routine, a missing text,
// a failing dependency and a circle, each made at once and through a queued list.
#include "ProgramCaches.h"
#include "RemoteDBCommand.h"
#include "RoutineVersionCache.h"
#include "ServerRoutineMgr.h"
#include "SqlHostTest.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{
class RoutineCatalogueHostTest : public SqlHostTest
{
protected:
    void SetUp() override
    {
        SqlHostTest::SetUp();
        ClearAnalysisProcedureCache();
        CRemoteDBCommand::Clear();
    }
    void TearDown() override
    {
        CRemoteDBCommand::Clear();
        SqlHostTest::TearDown();
    }
    static StoredProcedureMgrRequest Request()
    {
        StoredProcedureMgrRequest request;
        request.system = System();
        request.release = "750";
        request.componentType = 5;
        request.quiet = TRUE;
        return request;
    }
    // The routine's version label in QZKMGUI; "-" when the host lists no such routine.
    static CString HostLabel(const CString& routine)
    {
        std::map<CString, CString> routines;
        CServerRoutineMgr lister(Request());
        EXPECT_TRUE(lister.ListServerRoutines(routines));
        const auto found = routines.find(routine);
        return found == routines.end() ? CString("-") : found->second;
    }
    // The statements on the SQL queue, emptied.
    static std::vector<CString> TakeQueued()
    {
        std::vector<CString> statements;
        for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
            statements.push_back(CRemoteDBCommand::GetCommandInfoAt(i).m_strCommand);
        CRemoteDBCommand::Clear();
        return statements;
    }
};

// Each case on a fresh manager: made at once (CreateRoutine) or queued as a list
// (CreateRoutineList, not run now); what it returned, what it queued and what the host holds.
TEST_F(RoutineCatalogueHostTest, TheCataloguesEdgeCasesMakeQueueOrRefuseAsTheirRowsSay)
{
    CServerRoutineMgr::LocalRoutine local;
    ASSERT_TRUE(CServerRoutineMgr(Request()).FindLocalRoutine("TSTVER0", local))
        << "the test's rows are in the catalogue beside the program";
    EXPECT_EQ(local.version, 0);
    const struct
    {
        const char* name;
        const char* routine;
        bool list;
        bool result;
        std::vector<const char*> queuedCreates; // the routines whose CREATE is queued, in order
        std::map<CString, CString> host;        // labels afterwards, "-" for none
    } cases[] = {
        // A list makes only what is older than its row: a routine the host never had counts as 0.
        {"version 0 in a list", "TSTVER0", true, true, {}, {{"TSTVER0", "-"}}},
        {"version 0 alone", "TSTVER0", false, true, {}, {{"TSTVER0", "000"}}},
        {"no text", "TSTNOTXT", false, false, {}, {{"TSTNOTXT", "-"}}},
        {"a dependency without text, alone", "TSTNEEDS", false, false, {}, {{"TSTNEEDS", "-"}}},
        // The list goes on past the dependency it could not make.
        {"a dependency without text, in a list", "TSTNEEDS", true, true, {"TSTNEEDS"}, {{"TSTNOTXT", "-"}}},
        {"a dependency nowhere, alone", "TSTBADDEP", false, false, {}, {{"TSTBADDEP", "-"}}},
        {"a circle, alone", "TSTCIRA", false, false, {}, {{"TSTCIRA", "-"}, {"TSTCIRB", "-"}}},
        {"a circle in a list", "TSTCIRA", true, false, {}, {{"TSTCIRA", "-"}, {"TSTCIRB", "-"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CProgramCaches::ClearAll();
        CServerRoutineMgr manager(Request());
        const BOOL made = c.list ? manager.CreateRoutineList({c.routine}, FALSE) : manager.CreateRoutine(c.routine);
        EXPECT_EQ(made != FALSE, c.result);
        std::vector<CString> creates;
        for (const CString& statement : TakeQueued())
            if (statement.Find("CREATE OR REPLACE PROCEDURE QZKMGUI/") == 0)
                creates.push_back(statement.Mid(36, statement.Find(' ', 36) - 36));
        EXPECT_EQ(creates, std::vector<CString>(c.queuedCreates.begin(), c.queuedCreates.end()));
        for (const auto& [routine, label] : c.host)
            EXPECT_EQ(HostLabel(routine), label) << routine.GetString();
    }
}
} // namespace
