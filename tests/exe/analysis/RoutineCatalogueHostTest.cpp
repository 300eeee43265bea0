// The routine manager over catalogue rows the demo must not hold, read from the CS catalogue
// beside this program (built with the test's own rows): a VERSION 0 routine, a missing text,
// a failing dependency, a circle, a routine queued with and without its program on the host
// a function text after a blank and the job routine, each made at once and through a queued
// list; and the analyses menu and menu positions over analysis rows of the same catalogue.
#include "CMenu.h"
#include "MenuItemTexts.h"
#include "ODBCDataManager.h"
#include "ProgramCaches.h"
#include "RemoteDBCommand.h"
#include "RoutineVersionCache.h"
#include "ServerRoutineMgr.h"
#include "SqlHostTest.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // The statements on the SQL queue, emptied: a creation as "CREATE" and its routine, the
    // others as they stand.
    static std::vector<CString> TakeQueued()
    {
        std::vector<CString> statements;
        for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
        {
            CString statement = CRemoteDBCommand::GetCommandInfoAt(i).m_strCommand;
            const int library = statement.Find("QZKMGUI/");
            if (statement.Find("CREATE ") == 0 && library > 0)
            {
                const int end = statement.Find(' ', library);
                statement = "CREATE " + statement.Mid(library + 8, end - library - 8);
            }
            statements.push_back(statement);
        }
        CRemoteDBCommand::Clear();
        return statements;
    }
    bool Run(const CString& statement)
    {
        auto definition = Definition(statement);
        CODBCDataManager manager(definition.get(), nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        return manager.CreateConnectionHandles(TRUE) && manager.ExecuteSQLStatement(statement, TRUE);
    }
};

// Each case on a fresh manager: made at once (CreateRoutine) or queued as a list
// (CreateRoutineList, not run now); what it returned, what it queued and what the host holds.
// A case whose routine the host holds first has it made at once and labelled 001 before.
TEST_F(RoutineCatalogueHostTest, TheCataloguesEdgeCasesMakeQueueOrRefuseAsTheirRowsSay)
{
    CServerRoutineMgr::LocalRoutine local;
    ASSERT_TRUE(CServerRoutineMgr(Request()).FindLocalRoutine("TSTVER0", local))
        << "the test's rows are in the catalogue beside the program";
    EXPECT_EQ(local.version, 0);
    ASSERT_TRUE(CServerRoutineMgr(Request()).FindLocalRoutine("TSTFNBLK", local));
    ASSERT_TRUE(local.contents.Find(" CREATE FUNCTION") == 0) << "the text keeps its blank";
    const struct
    {
        const char* name;
        const char* routine;
        bool held;
        bool list;
        bool result;
        std::vector<const char*> queued;
        std::map<CString, CString> host; // labels afterwards, "-" for none
    } cases[] = {
        // A list makes only what is older than its row: a routine the host never had counts as 0.
        {"version 0 in a list", "TSTVER0", false, true, true, {}, {{"TSTVER0", "-"}}},
        {"version 0 alone", "TSTVER0", false, false, true, {}, {{"TSTVER0", "000"}}},
        {"no text", "TSTNOTXT", false, false, false, {}, {{"TSTNOTXT", "-"}}},
        {"a dependency without text, alone", "TSTNEEDS", false, false, false, {}, {{"TSTNEEDS", "-"}}},
        // The list goes on past the dependency it could not make.
        {"a dependency without text, in a list",
         "TSTNEEDS",
         false,
         true,
         true,
         {"CREATE TSTNEEDS", "LABEL ON Procedure QZKMGUI/TSTNEEDS IS '001'"},
         {{"TSTNOTXT", "-"}, {"TSTNEEDS", "-"}}},
        {"a dependency nowhere, alone", "TSTBADDEP", false, false, false, {}, {{"TSTBADDEP", "-"}}},
        {"a circle, alone", "TSTCIRA", false, false, false, {}, {{"TSTCIRA", "-"}, {"TSTCIRB", "-"}}},
        {"a circle in a list", "TSTCIRA", false, true, false, {}, {{"TSTCIRA", "-"}, {"TSTCIRB", "-"}}},
        // Queued with no program on the host: no DROP, only the creation and its label.
        {"queued, no program on the host",
         "TSTQUEUE",
         false,
         true,
         true,
         {"CREATE TSTQUEUE", "LABEL ON Procedure QZKMGUI/TSTQUEUE IS '002'"},
         {{"TSTQUEUE", "-"}}},
        {"queued over an older program",
         "TSTQUEUE",
         true,
         true,
         true,
         {"DROP Procedure QZKMGUI/TSTQUEUE", "CREATE TSTQUEUE", "LABEL ON Procedure QZKMGUI/TSTQUEUE IS '002'"},
         {{"TSTQUEUE", "001"}}},
        {"made at once over an older program", "TSTQUEUE", true, false, true, {}, {{"TSTQUEUE", "002"}}},
        // Only a text that starts with the function's words makes a function.
        {"a function text after a blank, queued",
         "TSTFNBLK",
         false,
         true,
         true,
         {"CREATE TSTFNBLK", "LABEL ON Procedure QZKMGUI/TSTFNBLK IS '001'"},
         {{"TSTFNBLK", "-"}}},
        // The job routine is dropped and made at once even in a queued list; its label waits.
        {"the job routine in a list",
         "QZKMGETJOB",
         false,
         true,
         true,
         {"LABEL ON Procedure QZKMGUI/QZKMGETJOB IS '001'"},
         {{"QZKMGETJOB", ""}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CProgramCaches::ClearAll();
        if (c.held)
        {
            ASSERT_TRUE(CServerRoutineMgr(Request()).CreateRoutine(c.routine));
            ASSERT_TRUE(Run("LABEL ON PROCEDURE QZKMGUI/" + CString(c.routine) + " IS '001'"));
            TakeQueued();
            CProgramCaches::ClearAll();
        }
        CServerRoutineMgr manager(Request());
        const BOOL made = c.list ? manager.CreateRoutineList({c.routine}, FALSE) : manager.CreateRoutine(c.routine);
        EXPECT_EQ(made != FALSE, c.result);
        EXPECT_EQ(TakeQueued(), std::vector<CString>(c.queued.begin(), c.queued.end()));
        for (const auto& [routine, label] : c.host)
            EXPECT_EQ(HostLabel(routine), label) << routine.GetString();
    }
    // A routine without text says so in the manager's box, with what the catalogue holds.
    const std::vector<CString> shown = m_app->Texts();
    const CString missing = "The required stored procedure TSTNOTXT could not be found for VRM 750.  Report this "
                            "issue to ";
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [&](const CString& text)
                            { return text.Find(missing) == 0 && text.Find("\r\nVersion: 1\r\nDependencies: ") > 0; }))
        << shown.size();
    EXPECT_FALSE(std::any_of(shown.begin(), shown.end(),
                             [](const CString& text) { return text.Find("stored procedure TSTQUEUE") >= 0; }));
}

// The collection menu's analyses of the catalogue: position 12 is command 39132, an analysis of
// running collections only is left out, a row without a name ends the list before a complete
// one; position 255 finds its routine whatever the type list, other positions only in theirs.
TEST_F(RoutineCatalogueHostTest, TheAnalysesMenuAndItsPositionsFollowTheCataloguesRows)
{
    CServerRoutineMgr manager(Request());
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    manager.AppendAnalysesMenu(&menu, " AND TYPE IN(11) ", FALSE, FALSE);
    const std::vector<CString> items = MenuItemTexts(menu);
    EXPECT_EQ(items, (std::vector<CString>{"33831 Analyze Collection...", "0 ", "39375 Run ALL Default Analyses",
                                           "39119 Schedule Run ALL Default Analyses...", "39122 Situation analysis",
                                           "39123 Change sensitive user data", "39132 Position twelve"}));

    const struct
    {
        const char* types;
        const char* position;
        const char* routine;
    } positions[] = {
        {"11", "12", "TSTPOS12"}, {"1", "12", ""},          {"11", "13", "TSTACTIVE"},
        {"11", "255", "TSTANYTYPE"}, {"1, 11", "255", "TSTANYTYPE"}, {"12", "12", ""},
        {"11", "99", ""},
    };
    for (const auto& p : positions)
        EXPECT_EQ(manager.GetAnalysisProgram(p.types, p.position), p.routine) << p.types << " at " << p.position;
}
} // namespace
