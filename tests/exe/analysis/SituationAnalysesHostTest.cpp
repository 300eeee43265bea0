// The situation analyses against the demo host: with a collection's situations table dropped,
// the analysis makes it again from the catalogue's situations, with exactly the rows the demo
// planted, and a quiet collection's table stays empty.
#include "CodeLookups.h"
#include "NumberText.h"
#include "RemoteDBCommand.h"
#include "RoutineVersionCache.h"
#include "ServerRoutineMgr.h"
#include "SituationCatalog.h"
#include "SqlHostTest.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <set>

namespace
{
class SituationAnalysesHostTest : public SqlHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartSuiteHost(s_host, options);
    }
    void SetUp() override
    {
        SqlHostTest::SetUp();
        ClearAnalysisProcedureCache();
        CRemoteDBCommand::Clear();
    }

    StoredProcedureMgrRequest Request(int componentType) const
    {
        StoredProcedureMgrRequest request;
        request.system = System();
        request.release = "750";
        request.componentType = componentType;
        request.quiet = TRUE;
        return request;
    }
    std::vector<std::vector<CString>> Rows(const CString& sql)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(System(), sql, {}, 100000, nullptr, rows)) << sql.ToStdString();
        std::vector<std::vector<CString>> values;
        for (size_t row = 0; row < rows.rows.size(); ++row)
        {
            values.emplace_back();
            for (const CString& column : rows.columns)
                values.back().push_back(CString(rows.Value(row, column)).Trim());
        }
        return values;
    }
    // "ID INTERVAL" of every row of the table.
    std::set<CString> Pairs(const CString& table)
    {
        std::set<CString> pairs;
        for (const auto& row : Rows("SELECT ID, INTERVAL FROM " + table))
            pairs.insert(row[0] + " " + row[1]);
        return pairs;
    }
};

TEST_F(SituationAnalysesHostTest, TheAnalysisMakesTheTableAgainWithExactlyThePlantedRows)
{
    // The demo plants every situation of the catalogue; one of each component's ends at 730,
    // so the analysis of a 750 collection leaves its rows out.
    const struct
    {
        const char* code;
        int componentType;
        const char* routine;
        const char* prefix;
        const char* outsideWindow;
    } cases[] = {{"VK", 1, "QZKMVKA3", "QAZKMVKANL_DTL_", "7 "}, {"CS", 5, "QZKMCSA3", "QAZKMCSANL_", "6 "}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        const CString prefix = c.prefix;
        // The demo's analysed collections: planted rows, or none for a quiet one.
        struct Analysed
        {
            CString library;
            CString collection;
            std::set<CString> planted;
        };
        std::vector<Analysed> analysed;
        for (const auto& row : Rows("SELECT TABLE_SCHEMA, TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_NAME LIKE '" +
                                    prefix + "%' ORDER BY 1, 2"))
        {
            std::set<CString> planted;
            for (const CString& pair : Pairs(row[0] + "/" + row[1]))
                if (pair.Find(c.outsideWindow) != 0)
                    planted.insert(pair);
            analysed.push_back({row[0], row[1].Mid(prefix.GetLength()), planted});
        }
        ASSERT_FALSE(analysed.empty());
        bool busy = false;
        for (const Analysed& a : analysed)
            busy = busy || !a.planted.empty();
        ASSERT_TRUE(busy) << "a collection with planted situations";

        CServerRoutineMgr manager(Request(c.componentType));
        ASSERT_TRUE(manager.CreateRoutine(c.routine));
        for (const Analysed& a : analysed)
        {
            ASSERT_TRUE(RunStatementOnDataManager(System(), "DROP TABLE " + a.library + "/" + prefix + a.collection,
                                                  nullptr));
            EXPECT_TRUE(manager.RunAnalysis(c.routine, CString(), a.library + "/" + a.collection, CString()));
        }
        manager.SubmitAnalyses();
        // The queued statements in their order, as the SQL worker runs them.
        for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
        {
            CommandInfo info = CRemoteDBCommand::GetCommandInfoAt(i);
            EXPECT_TRUE(CRemoteDBCommand::RunCommand(System(), info, FALSE))
                << info.m_strCommand.Left(300).ToStdString() << ": " << info.m_strErrorText.ToStdString();
        }
        CRemoteDBCommand::Clear();
        for (const Analysed& a : analysed)
        {
            SCOPED_TRACE((a.library + "/" + a.collection).ToStdString());
            const std::set<CString> made = Pairs(a.library + "/" + prefix + a.collection);
            std::string missing;
            std::string extra;
            for (const CString& pair : a.planted)
                if (!made.count(pair))
                    missing += " [" + pair.ToStdString() + "]";
            for (const CString& pair : made)
                if (!a.planted.count(pair))
                    extra += " [" + pair.ToStdString() + "]";
            EXPECT_EQ(missing + extra, "") << "missing:" << missing << " not planted:" << extra;
        }
    }
}

// The create call, then one runner call per shipped situation in the order of their ids;
// names that are not the host's queue nothing.
TEST_F(SituationAnalysesHostTest, TheCallsCarryTheCollectionKeyAndEachSituationsPreparedStatement)
{
    CServerRoutineMgr system(Request(5));
    ASSERT_TRUE(system.RunSituations("QZKMCSA3", "csdata", "Q123456789", TRUE));
    ASSERT_GT(CRemoteDBCommand::GetCommandCount(), 2);
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand,
              "CALL QZKMGUI/QZKMCSA3 ('CSDATA    Q123456789', 'Y', 750)");
    const CString first = CRemoteDBCommand::GetCommandInfoAt(1).m_strCommand;
    EXPECT_EQ(first.Left(49), "CALL QZKMGUI/QZKMCSAU2 ('CSDATA    Q123456789', '");
    EXPECT_NE(first.Find("''SYSTEM'' AS OBJID"), -1) << first.ToStdString();
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(1).m_strExpectedResult.Left(13), "Situation #1 ");
    CRemoteDBCommand::Clear();

    CServerRoutineMgr jobWait(Request(1));
    ASSERT_TRUE(jobWait.RunSituations("QZKMVKA3", "vkdata1", "C1", TRUE));
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand, "CALL QZKMGUI/QZKMVKA3 ('VKDATA1   C1        ', 'Y')");
    CRemoteDBCommand::Clear();

    // The key's names stand in a literal and in the host's table names.
    for (const char* library : {"A'B", "", "1LIB", "LONGLIBRARYNAME"})
    {
        EXPECT_FALSE(jobWait.RunSituations("QZKMVKA3", library, "C1", TRUE)) << library;
        EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0) << library;
    }
}

// Without the create call the analyst's own situations run: only the rows of the collection's
// component that are shown, numbered, in the release and hold a statement.
TEST_F(SituationAnalysesHostTest, TheAnalystsSituationsRunOnlyTheComponentsShownRowsWithAStatement)
{
    const CString folder = CString(QDir::tempPath()) + "/analyst-situations/";
    QDir(folder.Q()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder.Q()));
    CVantrelPreferences::SetString("SituationPath", folder, TRUE);
    CVantrelDBConnectionMap::DisconnectAll(kUserSituations);
    ASSERT_TRUE(RunStatementOnDataManager(
        kUserSituations,
        "INSERT INTO SITUATIONS(ID, COMPID, HIDE, NAME, SQLSTMT, FILTERDFT, MINVRM, MAXVRM) VALUES "
        "(901, 'VK', 0, 'Runs', 'SELECT ''A'' FROM qapyvktde WHERE N > <<FILTER>>', '5', 0, 0), "
        "(902, 'CS', 0, 'Another component', 'SELECT 2 FROM QAPMJOBL', '', 0, 0), "
        "(903, 'VK', 1, 'Hidden', 'SELECT 3 FROM QAPYVKTDE', '', 0, 0), "
        "(0, 'VK', 0, 'No number', 'SELECT 4 FROM QAPYVKTDE', '', 0, 0), "
        "(904, 'VK', 0, 'No statement', '', '', 0, 0), "
        "(905, 'VK', 0, 'Older releases', 'SELECT 5 FROM QAPYVKTDE', '', 0, 730)",
        nullptr));
    CServerRoutineMgr jobWait(Request(1));
    EXPECT_TRUE(jobWait.RunSituations("QZKMVKA3", "VKDATA1", "C1", FALSE));
    std::vector<CString> queued;
    for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
        queued.push_back(CRemoteDBCommand::GetCommandInfoAt(i).m_strCommand);
    CRemoteDBCommand::Clear();
    CVantrelDBConnectionMap::DisconnectAll(kUserSituations);
    QDir(folder.Q()).removeRecursively();
    EXPECT_EQ(queued, std::vector<CString>{"CALL QZKMGUI/QZKMVKAU2 ('VKDATA1   C1        ', 'SELECT ''A'' FROM "
                                           "QAPYVKTDE WHERE N > 5')"});
}
} // namespace

namespace
{
// A trace analysis that reads the call-stack keys: each collection lacking its PEXMIKEYS_
// table gets one queued build, one that has it none; the build makes the table from the
// trace's events.
TEST_F(SituationAnalysesHostTest, EachTraceCollectionWithoutItsCallStackKeysGetsOneBuild)
{
    std::vector<std::pair<CString, CString>> traces;
    for (const auto& row : Rows("SELECT TABLE_SCHEMA, TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_NAME = "
                                "'QAYPEIAD' ORDER BY 1, 2"))
        traces.emplace_back(row[0], row[1]);
    ASSERT_FALSE(traces.empty()) << "a trace collection with call stacks";
    const auto [library, collection] = traces.front();
    RunStatementOnDataManager(System(), "DROP TABLE " + library + "/PEXMIKEYS_" + collection, nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(System(), "CREATE TABLE " + library + "/PEXMIKEYS_HASKEYS (QRECN BIGINT)",
                                          nullptr));
    const auto entry = [](const CString& owner, const CString& name)
    { return PadOrTruncate(owner, 10) + PadOrTruncate(name, 10) + "750"; };

    CServerRoutineMgr manager(Request(0));
    manager.SetBatchMode(TRUE, FALSE);
    // The parameter list's last step, after the trace dialogs' list (exe/trace's, not here).
    ASSERT_TRUE(manager.EnsureCallStackKeys(
        "QZKMGVPIO3", {entry(library, collection), entry(library, "HASKEYS"), entry(library, "NOEVENTS")}, library,
        "2000-01-01-00.00.00.000000", "2100-01-01-00.00.00.000000"));
    // An analysis that reads no keys builds none.
    ASSERT_TRUE(manager.EnsureCallStackKeys("QZKMGVEVTS", {entry(library, "NOKEYS")}, library, "", ""));
    std::vector<CString> builds;
    for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
        if (CRemoteDBCommand::GetCommandInfoAt(i).m_strCommand.Find("QZKMGVMI2") >= 0)
            builds.push_back(CRemoteDBCommand::GetCommandInfoAt(i).m_strCommand);
    EXPECT_EQ(builds, (std::vector<CString>{
                          "CALL QZKMGUI/QZKMGVMI2 ('" + library + "', '" + collection +
                              "', '2000-01-01-00.00.00.000000', '2100-01-01-00.00.00.000000', '1')",
                          "CALL QZKMGUI/QZKMGVMI2 ('" + library +
                              "', 'NOEVENTS', '2000-01-01-00.00.00.000000', '2100-01-01-00.00.00.000000', '1')"}));
    // The first build makes the trace's keys, one row per event; the host refuses the second.
    CommandInfo first = CRemoteDBCommand::GetCommandInfoAt(CRemoteDBCommand::GetCommandCount() - 2);
    CommandInfo second = CRemoteDBCommand::GetCommandInfoAt(CRemoteDBCommand::GetCommandCount() - 1);
    EXPECT_TRUE(CRemoteDBCommand::RunCommand(System(), first, FALSE))
        << first.m_strErrorText.ToStdString() << " / " << first.m_strStatus.ToStdString();
    EXPECT_FALSE(CRemoteDBCommand::RunCommand(System(), second, FALSE));
    const auto count = [this](const CString& table) { return Rows("SELECT COUNT(*) AS N FROM " + table)[0][0]; };
    ASSERT_TRUE(RunStatementOnDataManager(
        System(), "CREATE OR REPLACE ALIAS QGPL/H122IAD FOR " + library + "/QAYPEIAD(" + collection + ")", nullptr));
    EXPECT_EQ(count(library + "/PEXMIKEYS_" + collection), count("QGPL/H122IAD"));
    EXPECT_NE(count("QGPL/H122IAD"), "0");
    RunStatementOnDataManager(System(), "DROP ALIAS QGPL/H122IAD", nullptr);
    RunStatementOnDataManager(System(), "DROP TABLE " + library + "/PEXMIKEYS_HASKEYS", nullptr);
    CRemoteDBCommand::Clear();
}
} // namespace
