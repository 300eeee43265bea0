// The routine versions a system's first manager learns, against a simulated host reached
// through the program's sessions: a full install answer names the labelled routines, so a
// current routine costs the host no statement; an old build's short answer makes the manager
// read the host's routine catalogue instead, once.
#include "AppHostSuite.h"

#include "HostLayer.h"
#include "ProgramCaches.h"
#include "RoutineVersionCache.h"
#include "ServerRoutineMgr.h"
#include "SystemCache.h"

#include <gtest/gtest.h>

namespace
{
class RoutineVersionsHostTest : public AppHostSuite
{
protected:
    void SetUp() override
    {
        AppHostSuite::SetUp();
        // As the program's start does: the system cache asks the host through its sessions.
        InstallHostLayer();
    }
    StoredProcedureMgrRequest Request() const
    {
        StoredProcedureMgrRequest request;
        request.system = kSystem;
        request.release = "750";
        request.componentType = 5;
        request.quiet = TRUE;
        return request;
    }
    // Statements and install checks of a current routine's creation by a fresh system's manager.
    std::pair<int, int> CostOfCurrentRoutine()
    {
        CProgramCaches::ClearAll();
        // The install state is asked on the thread's session.
        EXPECT_NE(Session(), nullptr);
        CSystemCache::SetCHKINSTALL(kSystem, CString());
        EXPECT_EQ(Control("counter reset"), "ok");
        const int checks = ProgramCalls("CHKINSTALL");
        EXPECT_TRUE(CServerRoutineMgr(Request()).CreateRoutine("QZKMCSCRT1"));
        return {StatementsRun(), ProgramCalls("CHKINSTALL") - checks};
    }
};

TEST_F(RoutineVersionsHostTest, AFullInstallAnswerGivesTheVersionsAndAnOldBuildsAnswerTheCatalogue)
{
    // Four labelled routines: the answer's entries then reach past position 250, the length
    // from which the answer carries versions.
    for (const char* routine : {"QZKMCSCRT1", "QZKMVKCRTA", "QZKMQXCRTA", "QZKMGVCRTA"})
        ASSERT_TRUE(CServerRoutineMgr(Request()).CreateRoutine(routine)) << routine;
    const struct
    {
        const char* level;
        int statements;
    } cases[] = {{"20220715", 0}, {"20180101", 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.level);
        ASSERT_EQ(Run(CString("CHGDTAARA DTAARA(QZKMGUI/QZKMBLDLVL) VALUE(") + c.level + ")"), 0);
        const auto [statements, checks] = CostOfCurrentRoutine();
        EXPECT_EQ(statements, c.statements) << Logged().right(2000).toStdString();
        EXPECT_GE(checks, 1) << "the install state was asked";
    }
    ASSERT_EQ(Run("CHGDTAARA DTAARA(QZKMGUI/QZKMBLDLVL) VALUE(20220715)"), 0);
    CProgramCaches::ClearAll();
}
} // namespace
