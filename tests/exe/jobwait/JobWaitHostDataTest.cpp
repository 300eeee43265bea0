// The demo host's job-wait collections as the job-wait reports read them: the split
// routine making a new collection of a range of intervals, the call-stack and holder
// reports run on the host over the collection's own rows.
#include "ReportWindowHostSuite.h"

#include "GraphDefinitions.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "JobWait.h"
#include "JobWaitDoubles.h"
#include "ModalDialogRun.h"
#include "NLevelStackSummary.h"
#include "NumberReleaseText.h"
#include "NumberText.h"
#include "OdbcApi.h"
#include "OdbcTestHelpers.h"
#include "ReportCatalog.h"
#include "ReportDefinitionLink.h"
#include "ServerRoutineMgr.h"
#include "SplitParameters.h"
#include "StackSearchPattern.h"
#include "StoredProcedureMgrLink.h"
#include "TextHelpers.h"
#include "UiResourceIds.h"
#include "VantrelInputDlg.h"
#include "VorskDataDefinition.h"
#include "WaitObjectStatement.h"

#include <QtTest/QTest>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
const char* const kFiles[] = {"QAPYVKRUNI", "QAPYVKINTI", "QAPYVKTDE", "QAPYVKSTS", "QAPYVKSTK",
                              "QAPYVKPROC", "QAPYVKSQL",  "QAPYVKPRC", "QAPYVKSYS"};

class JobWaitHostDataTest : public ReportWindowHostSuite
{
protected:
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        InstallJobWait();
        ASSERT_TRUE(SQL_SUCCEEDED(m_sql.Connect(s_host->DefaultConnectionString()))) << m_sql.Diag().text;
        const OdbcRows rows = FetchRows(m_sql.dbc, "SELECT MIN(COLNAME) FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = "
                                                   "'VKDATA1' AND COLTYPE = 'VK'");
        ASSERT_EQ(rows.size(), 1u);
        m_member = CString(rows[0][0].c_str()).Trim();
    }
    void TearDown() override
    {
        SetStoredProcedureMgrFactory(nullptr);
        ReportWindowHostSuite::TearDown();
    }
    std::string Value(const std::string& sql)
    {
        const OdbcRows rows = FetchRows(m_sql.dbc, sql);
        return rows.empty() || rows[0].empty() ? std::string("(none)") : rows[0][0];
    }
    std::string Exec(const std::string& sql)
    {
        OdbcStatement statement(m_sql.dbc);
        return SQL_SUCCEEDED(statement.Exec(sql)) ? std::string() : statement.Diag().text;
    }
    // An alias of this connection's job over one member.
    std::string Alias(const std::string& name, const std::string& library, const std::string& file,
                      const CString& member)
    {
        Exec("DROP ALIAS QTEMP/" + name);
        const std::string made = Exec("CREATE ALIAS QTEMP/" + name + " FOR " + library + "/" + file + "(" +
                                      member.ToStdString() + ")");
        EXPECT_EQ(made, "") << name;
        return "QTEMP/" + name;
    }
    // The members QUSLMBR lists of the file.
    std::vector<CString> Listed(const CString& library, const CString& file)
    {
        UserSpaceList list;
        std::vector<CString> names;
        if (!ListMembers_QUSLMBR(Session(), list, PadOrTruncate(file, 10) + PadOrTruncate(library, 10), "MBRL0100",
                                 "*ALL"))
            return names;
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        for (int i = 0; i < list.m_iCount; ++i)
            if (RetrieveUserSpace_QUSRTVUS(Session(), list.m_strSpace, list.m_iStart + i * list.m_iSize, list.m_iSize,
                                           &text, &raw))
                names.push_back(ReadFixedText(text, 0, 10).Trim());
        DeleteUserSpace_DLTUSRSPC(Session(), list.m_strSpace);
        return names;
    }

    // The catalogue's statement of a job-wait report over this connection's aliases of the collection.
    std::string CatalogueStatement(const CString& category, const CString& id)
    {
        if (!m_aliases)
        {
            EXPECT_EQ(Exec("CALL QZKMGUI/QZKMVKCRTA('VKDATA1', '" + m_member.ToStdString() + "')"), "");
        }
        m_aliases = true;
        CVorskDataDefinition definition(m_window.get());
        definition.SetReportOSVRM("750");
        CReportCatalogFilter filter = definition.GetReportCatalogFilter();
        filter.m_strCategory = category;
        filter.m_strReportID = id;
        const CReportCatalogListPtr entries = CReportCatalog::GetReportCatalog(filter);
        EXPECT_FALSE(entries->empty()) << id.ToStdString();
        CString sql = entries->empty() ? CString() : entries->front()->m_strSQL;
        sql.Replace("<<LIBNAME>>", "VKDATA1");
        sql.Replace("<<MBRNAME>>", m_member);
        return sql.ToStdString();
    }
    std::string Table(const char* file) { return "QTEMP/" + std::string(file) + "_VKDATA1_" + m_member.ToStdString(); }

    OdbcConnection m_sql;
    CString m_member;
    bool m_aliases = false;
};

// Level i's TBT address in a stack's hexadecimal text: bytes 25-32 of its 32.
std::string LevelAddress(const std::string& hex, int level)
{
    const size_t at = static_cast<size_t>(level - 1) * 64 + 48;
    return at + 16 <= hex.size() ? hex.substr(at, 16) : std::string();
}

TEST_F(JobWaitHostDataTest, StacksResolveLevelByLevelAndThePatternFindsExactlyTheThreadsHoldingBothLevels)
{
    ASSERT_FALSE(m_member.IsEmpty());
    CatalogueStatement("CS1", "52");
    const OdbcRows stacks =
        FetchRows(m_sql.dbc, "SELECT TASKCOUNT, INTERVAL, CHAR(HEX(STACK)) FROM " + Table("QAPYVKSTK"));
    ASSERT_FALSE(stacks.empty());
    ASSERT_NE(stacks[0][0].rfind("error", 0), 0u) << stacks[0][0];
    std::set<std::string> procedures;
    for (const auto& row : FetchRows(m_sql.dbc, "SELECT CHAR(HEX(TBTADDR)), TRIM(MODEL) FROM " + Table("QAPYVKPROC")))
        procedures.insert(row[0]), procedures.insert("model " + row[1]);
    EXPECT_TRUE(procedures.count("model LIC") && procedures.count("model PASE"));

    // The 25 levels' keys the summary reads are the levels' bytes 25-32, and each resolves.
    const NLevelStackPieces pieces = BuildNLevelStackPieces(25);
    const OdbcRows keys = FetchRows(m_sql.dbc, "SELECT CHAR(HEX(STACK)), " + pieces.selection.ToStdString() +
                                                   " FROM " + Table("QAPYVKSTK") + " WHERE TASKCOUNT = 1005");
    ASSERT_FALSE(keys.empty());
    ASSERT_EQ(keys[0].size(), 1u + 3 * 25) << keys[0][0];
    for (int level = 1; level <= 25; ++level)
    {
        SCOPED_TRACE(level);
        const std::string expected = LevelAddress(keys[0][0], level);
        ASSERT_FALSE(expected.empty()) << "the deep stack has 25 levels";
        EXPECT_EQ(keys[0][static_cast<size_t>(1 + 3 * (level - 1))], expected);
        EXPECT_TRUE(procedures.count(expected)) << expected;
    }

    // Levels 3 and 6 of one thread's stack: every stack that holds both addresses three
    // levels apart, at any depth, and no other.
    std::string first;
    for (const auto& row : stacks)
        if (row[0] == "1000")
            first = row[2];
    ASSERT_FALSE(LevelAddress(first, 6).empty());
    const std::string third = LevelAddress(first, 3);
    const std::string sixth = LevelAddress(first, 6);
    std::set<std::pair<std::string, std::string>> expected;
    for (const auto& row : stacks)
        for (int level = 1; !LevelAddress(row[2], level + 3).empty(); ++level)
            if (LevelAddress(row[2], level) == third && LevelAddress(row[2], level + 3) == sixth)
                expected.insert({row[0], row[1]});
    CString pattern;
    ASSERT_EQ(BuildStackSearchPattern({CString(("003" + third).c_str()), CString(("006" + sixth).c_str())}, pattern),
              StackPatternResult::Built);
    std::string sql = CatalogueStatement("CS1", "50");
    sql.replace(sql.find("<<STACKSEARCH>>"), 15, pattern.ToStdString());
    std::set<std::pair<std::string, std::string>> found;
    for (const auto& row : FetchRows(m_sql.dbc, sql))
    {
        ASSERT_EQ(row.size(), 3u) << row[0];
        found.insert({row[0], row[1]});
    }
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(found, expected);
    EXPECT_LT(expected.size(), stacks.size()) << "some stacks lack the pair";
}

TEST_F(JobWaitHostDataTest, HolderReportsOfAHeldThreadReturnOnlyTheHoldersRows)
{
    ASSERT_FALSE(m_member.IsEmpty());
    CatalogueStatement("DTL", "40");
    const OdbcRows held = FetchRows(m_sql.dbc, "SELECT DISTINCT HTASKCNT, HTASKNAME FROM " + Table("QAPYVKTDE") +
                                                   " WHERE HTASKCNT > 0");
    ASSERT_GE(held.size(), 2u) << "threads are held by others";
    for (const auto& one : held)
    {
        const std::string holder = one[0];
        SCOPED_TRACE(holder);
        // The reports are asked for a waiting thread and its interval, as its row's menu asks.
        const OdbcRows waiter = FetchRows(m_sql.dbc, "SELECT TASKCOUNT, INTERVAL FROM " + Table("QAPYVKTDE") +
                                                         " WHERE HTASKCNT = " + holder + " ORDER BY INTERVAL DESC");
        ASSERT_FALSE(waiter.empty());
        const std::string intervals =
            Value("SELECT COUNT(*) FROM " + Table("QAPYVKTDE") + " WHERE TASKCOUNT = " + holder);
        EXPECT_EQ(Value("SELECT TDEJOBNAME FROM " + Table("QAPYVKTDE") + " WHERE TASKCOUNT = " + holder +
                        " FETCH FIRST 1 ROWS ONLY"),
                  one[1]);
        for (const char* id : {"40", "42"})
        {
            SCOPED_TRACE(id);
            std::string sql = CatalogueStatement("DTL", id);
            sql.replace(sql.find("<<TASKCOUNT>>"), 13, waiter[0][0]);
            sql.replace(sql.find("<<INTERVAL>>"), 12, waiter[0][1]);
            const OdbcRows rows = FetchRows(m_sql.dbc, sql);
            EXPECT_EQ(std::to_string(rows.size()), intervals);
            for (const auto& row : rows)
                EXPECT_EQ(row[1], one[1]) << "interval " << row[0];
        }
    }
}

TEST_F(JobWaitHostDataTest, TheSplitMakesOneMemberPerPartWithItsIntervalsInEveryFile)
{
    ASSERT_FALSE(m_member.IsEmpty());
    const std::string source = Alias("SRCINTI", "VKDATA1", "QAPYVKINTI", m_member);
    const int last = std::stoi(Value("SELECT MAX(INTERVAL) FROM " + source));
    ASSERT_GT(last, 60);
    CServerRoutineMgr::Install();
    SplitDialogDouble dialog;
    dialog.m_choice.strTargetLibrary = "USERLIB";
    dialog.m_choice.strNewName = "SPLIT";
    dialog.m_choice.iFirst = 30;
    dialog.m_choice.iLastInterval = last;
    dialog.m_choice.bEqualParts = true;
    dialog.m_choice.bTargetHasFiles = false;
    CVorskDataDefinition definition(m_window.get());
    definition.m_strSystemName = kSystem;
    definition.m_strLibraryName = definition.m_strCollectionLib = "VKDATA1";
    definition.m_strMemberName = definition.m_strCollectionName = m_member;
    definition.SplitCollection(m_window.get(), CString(), CString(), CString(), CString());
    ASSERT_EQ(dialog.m_requests.size(), 1u);
    EXPECT_EQ(dialog.m_requests[0].strMember, m_member);
    const int parts = (last + 29) / 30 - (last % 30 == 1 ? 1 : 0);
    const CString lastPart = "SPLIT" + PadLeftZeros(CString::Formatted("%d", parts), 2);
    // The calls may run on the command worker: wait until the last part is there.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Value("SELECT COUNT(*) FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'USERLIB' AND COLNAME = '" +
                           lastPart.ToStdString() + "'") == "1"; },
        60000));

    for (const char* file : kFiles)
    {
        SCOPED_TRACE(file);
        const std::vector<CString> members = Listed("USERLIB", file);
        ASSERT_FALSE(members.empty());
        EXPECT_EQ(members.front(), "SPLIT01");
        EXPECT_EQ(members.back(), lastPart);
        const std::string from = Alias("SRC", "VKDATA1", file, m_member);
        const std::string made = Alias("PART1", "USERLIB", file, "SPLIT01");
        const bool byInterval = std::string(file) != "QAPYVKRUNI" && std::string(file) != "QAPYVKPROC";
        EXPECT_EQ(Value("SELECT COUNT(*) FROM " + made),
                  Value("SELECT COUNT(*) FROM " + from + (byInterval ? " WHERE INTERVAL BETWEEN 1 AND 30" : "")));
        if (byInterval)
        {
            EXPECT_EQ(Value("SELECT COUNT(*) FROM " + made + " WHERE INTERVAL < 1 OR INTERVAL > 30"), "0");
        }
        // The host's own member list agrees with the rows read.
        EXPECT_EQ(Value("SELECT NUMBER_ROWS FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'USERLIB' AND "
                        "TABLE_NAME = '" + std::string(file) + "' AND TABLE_PARTITION = 'SPLIT01'"),
                  Value("SELECT COUNT(*) FROM " + made));
    }
    const std::string intervals = Alias("PART1", "USERLIB", "QAPYVKINTI", "SPLIT01");
    EXPECT_EQ(Value("SELECT MIN(INTERVAL) || '-' || MAX(INTERVAL) FROM " + intervals), "1-30");
    const std::string second = Alias("PART2", "USERLIB", "QAPYVKINTI", "SPLIT02");
    EXPECT_EQ(Value("SELECT MIN(INTERVAL) || '-' || MAX(INTERVAL) FROM " + second), "31-60");
    // The run information names the new collection and the times of its intervals.
    const std::string run = Alias("PART1RUN", "USERLIB", "QAPYVKRUNI", "SPLIT01");
    EXPECT_EQ(Value("SELECT TRIM(COLNAME) FROM " + run), "SPLIT01");
    EXPECT_EQ(Value("SELECT CHAR(STARTTOD) FROM " + run),
              Value("SELECT CHAR(INTSTART) FROM " + intervals + " WHERE INTERVAL = 1"));
    EXPECT_EQ(Value("SELECT CHAR(ENDTOD) FROM " + run),
              Value("SELECT CHAR(INTEND) FROM " + intervals + " WHERE INTERVAL = 30"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'USERLIB' AND COLTYPE = 'VK'"),
              std::to_string(parts));
}

TEST_F(JobWaitHostDataTest, ASplitTheHostRefusesLeavesTheTargetAsItWas)
{
    ASSERT_FALSE(m_member.IsEmpty());
    CServerRoutineMgr::Install();
    StoredProcedureMgrRequest request;
    request.system = kSystem;
    request.release = "750";
    request.componentType = 1;
    request.quiet = TRUE;
    std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
    ASSERT_TRUE(manager && manager->CreateRoutine(kSplitRoutine));
    CSplitCollectionChoice choice;
    choice.strTargetLibrary = "QXDISK";
    choice.strNewName = "ONCE";
    choice.iFirst = 1;
    choice.iSecond = 10;
    const std::vector<CString> texts = BuildSplitParameters("VKDATA1", m_member, "V7R5M0", choice);
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_TRUE(manager->CallProcedure(kSplitRoutine, texts.front(), kSplitSucceeded));
    const std::string once = Alias("ONCE", "QXDISK", "QAPYVKTDE", "ONCE");
    const std::string rows = Value("SELECT COUNT(*) FROM " + once);
    EXPECT_NE(rows, "0");

    // The same name again, a range outside the collection, a collection that is not there,
    // the files not made where none are: each refused, and nothing was added.
    const struct
    {
        CString library, member, target, name;
        int from, to;
        bool targetHasFiles;
    } refused[] = {
        {"VKDATA1", m_member, "QXDISK", "ONCE", 1, 10, true},
        {"VKDATA1", m_member, "QXDISK", "LATE", 9000, 9010, true},
        {"VKDATA1", "NOSUCHCOL", "QXDISK", "NONE", 1, 10, true},
        {"VKDATA1", m_member, "PEXDATA", "NOFILES", 1, 10, true},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.name.ToStdString());
        CSplitCollectionChoice again;
        again.strTargetLibrary = c.target;
        again.strNewName = c.name;
        again.iFirst = c.from;
        again.iSecond = c.to;
        again.bTargetHasFiles = c.targetHasFiles;
        EXPECT_FALSE(manager->CallProcedure(kSplitRoutine, BuildSplitParameters(c.library, c.member, "V7R5M0", again)
                                                                .front(),
                                            kSplitSucceeded));
        EXPECT_EQ(Listed(c.target, "QAPYVKTDE").size(), c.target == "QXDISK" ? 1u : 0u);
    }
    EXPECT_EQ(Value("SELECT COUNT(*) FROM " + once), rows);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'QXDISK' AND COLTYPE = 'VK'"), "1");
}
} // namespace

TEST_F(JobWaitHostDataTest, WaitObjectReportsReturnTheCountsOfTheThreadFilesOwnRows)
{
    ASSERT_FALSE(m_member.IsEmpty());
    CatalogueStatement("CS1", "52");
    const std::string table = Table("QAPYVKTDE");
    // Every row's interval, task count and wait object, counted here.
    const OdbcRows rows = FetchRows(m_sql.dbc, "SELECT INTERVAL, TASKCOUNT, TRIM(WOOBJNAM), TRIM(WOOBJTYP), "
                                               "CHAR(HEX(LICWOHNDL)) FROM " + table);
    ASSERT_FALSE(rows.empty());
    ASSERT_NE(rows[0][0].rfind("error", 0), 0u) << rows[0][0];
    std::map<std::string, int> byName;
    for (const auto& row : rows)
        if (!row[2].empty())
            ++byName[row[2]];
    ASSERT_FALSE(byName.empty()) << "the busy collection's threads wait on named objects";
    std::string name, type, handle, task, interval;
    for (const auto& [objectName, seen] : byName)
        if (name.empty() || seen > byName[name])
            name = objectName;
    for (const auto& row : rows)
        if (row[2] == name)
        {
            interval = row[0], task = row[1], type = row[3], handle = row[4];
            break;
        }
    auto countWhere = [&](const std::function<bool(const std::vector<std::string>&)>& keep)
    {
        std::map<std::string, int> perInterval;
        for (const auto& row : rows)
            if (keep(row))
                ++perInterval[row[0]];
        return perInterval;
    };
    auto total = [](const std::map<std::string, int>& perInterval)
    {
        int sum = 0;
        for (const auto& entry : perInterval)
            sum += entry.second;
        return sum;
    };
    auto run = [&](int id, CString& title)
    {
        CWaitObjectQuery query;
        query.strName = name.c_str();
        query.strType = type.c_str();
        query.strHandle = handle.c_str();
        int subChoice = 0;
        EXPECT_TRUE(DecodeWaitObjectCommand(id, interval.c_str(), query, subChoice)) << id;
        CString sql, refused;
        EXPECT_TRUE(BuildWaitObjectStatement(query, table.c_str(), 750, task.c_str(), sql, title, refused))
            << refused.ToStdString();
        return FetchRows(m_sql.dbc, sql.ToStdString());
    };
    CString title;

    // Total occurrences in the interval by type, and over all intervals by handle.
    OdbcRows result = run(29002, title);
    ASSERT_EQ(result.size(), 1u) << (result.empty() ? "" : result[0][0]);
    EXPECT_EQ(result[0][0], std::to_string(total(countWhere([&](const auto& r) { return r[0] == interval && r[3] == type; }))));
    EXPECT_EQ(CString(result[0][2].c_str()).Trim(), CString(type.c_str()));
    EXPECT_FALSE(result[0][1].empty()) << "the object type's description from QAZKMOT";
    result = run(29053, title);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0][0], std::to_string(total(countWhere([&](const auto& r) { return r[4] == handle; }))));

    // Occurrences by interval of the name, for all jobs and for the task alone.
    for (const auto& [id, thisJob] : {std::pair{29401, false}, std::pair{29451, true}})
    {
        const auto expected =
            countWhere([&, thisJob = thisJob](const auto& r) { return r[2] == name && (!thisJob || r[1] == task); });
        result = run(id, title);
        std::map<std::string, int> got;
        for (const auto& row : result)
            got[row[0]] = std::stoi(row[1]);
        EXPECT_EQ(got, expected) << id;
    }

    // The jobs with it in its interval: one row per thread, in task-count order.
    result = run(29201, title);
    const auto jobs = countWhere([&](const auto& r) { return r[0] == interval && r[2] == name; });
    ASSERT_EQ(static_cast<int>(result.size()), total(jobs));
    for (size_t i = 1; i < result.size(); ++i)
        EXPECT_LE(std::stoll(result[i - 1][1]), std::stoll(result[i][1]));
}

TEST_F(JobWaitHostDataTest, ARefusedCallStackDepthSendsTheHostNothing)
{
    ASSERT_FALSE(m_member.IsEmpty());
    CVorskDataDefinition definition(m_window.get());
    definition.m_strSystemName = kSystem;
    definition.m_strLibraryName = "VKDATA1";
    definition.m_strMemberName = m_member;
    definition.SetSQL("WITH FINAL_data AS (SELECT <<NSTACK_FIELDS>>, <<NSTACK_GROUPING>> FROM (SELECT "
                      "<<NSTACK_SELECTION>> FROM QTEMP/QAPYVKSTK_<<LIBNAME>>_<<MBRNAME>>)), PROC_DATA AS (SELECT * "
                      "FROM QTEMP/QAPYVKPROC_<<LIBNAME>>_<<MBRNAME>>) <<NSTACK_OUTPUT>>");
    const int before = StatementsRun();
    ASSERT_GE(before, 0);
    BOOL prepared = TRUE;
    ASSERT_TRUE(AnswerModalDuring<CVantrelInputDlg>(
        [](CVantrelInputDlg& prompt)
        {
            QWidget* edit = prompt.GetDlgItem(IDC_VALUE)->GetWidget();
            prompt.SetDlgItemText(IDC_VALUE, "");
            QTest::keyClicks(edit, "4");
            ClickDialogControl(prompt, IDOK);
        },
        [&] { prepared = definition.PrepareDefinition(); }));
    EXPECT_FALSE(prepared);
    EXPECT_EQ(StatementsRun(), before) << "nothing reached the host";
    EXPECT_GE(definition.m_strSQL.Find("<<NSTACK_FIELDS>>"), 0) << "the statement keeps its parameters";
}

TEST_F(JobWaitHostDataTest, TheNLevelSummaryGivesEveryStacksLevelsTheirOwnTbtAddresses)
{
    ASSERT_FALSE(m_member.IsEmpty());
    const std::string sql = CatalogueStatement("CS1", "53");
    ASSERT_NE(sql.find("<<NSTACK_OUTPUT>>"), std::string::npos);
    CVorskDataDefinition definition(m_window.get());
    definition.SetSQL(sql.c_str());
    // Unattended: 25 levels without a prompt.
    g_bGeneratingReports = true;
    const BOOL prepared = definition.PrepareDefinition();
    g_bGeneratingReports = false;
    ASSERT_TRUE(prepared);
    std::map<std::string, std::string> stackOf;
    for (const auto& row : FetchRows(m_sql.dbc, "SELECT RRN(S), CHAR(HEX(STACK)) FROM " + Table("QAPYVKSTK") + " S"))
        stackOf[row[0]] = row[1];
    ASSERT_FALSE(stackOf.empty());
    const OdbcRows rows = FetchRows(m_sql.dbc, definition.m_strSQL.ToStdString());
    ASSERT_FALSE(rows.empty());
    ASSERT_NE(rows[0][0].rfind("error", 0), 0u) << rows[0][0];
    std::set<int> levels;
    for (const auto& row : rows)
    {
        // TOTAL, LEVEL, MODEL, PGMNAM, MODNAME, PROCNAME, ADDR_OFFSET, STMTNBR, INST_ADDR, QPRSAD,
        // QPREAD, TBT_ADDR, STACK_RRN, RANKID, GRPBYMODE, TASKCOUNT
        ASSERT_EQ(row.size(), 16u);
        const int level = std::stoi(row[1]);
        levels.insert(level);
        EXPECT_EQ(row[11], LevelAddress(stackOf[row[12]], level)) << "stack " << row[12] << " level " << level;
    }
    EXPECT_EQ(*levels.begin(), 1);
    EXPECT_EQ(*levels.rbegin(), 25) << "the deepest stack reaches the last level";
}

TEST_F(JobWaitHostDataTest, AThreadsWaitsOfInterestGraphHasASeriesPerWaitPastTheProcessorAndRunsOnTheHost)
{
    ASSERT_FALSE(m_member.IsEmpty());
    CatalogueStatement("ODG", "66");
    InstallGraphDefinitions();
    RecordingReportOpener opener;
    CVorskDataDefinition definition(m_window.get());
    definition.m_strSystemName = kSystem;
    definition.m_strLibraryName = definition.m_strCollectionLib = "VKDATA1";
    definition.m_strMemberName = definition.m_strCollectionName = m_member;
    definition.SetReportOSVRM("750");
    definition.m_strSelectedInterval = "1";
    definition.m_strTaskCount = Value("SELECT MIN(TASKCOUNT) FROM " + Table("QAPYVKTDE")).c_str();
    definition.InstantiateReport(3008, {}, nullptr);
    ASSERT_EQ(opener.m_opened.size(), 1u) << "the thread's graph 8 opened";
    CVorskDataDefinition& graph = *opener.m_opened[0];
    const std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink();
    ASSERT_TRUE(link && graph.m_pGraphDefinition);
    const std::vector<CGraphField>* fields = link->GetFields(graph.m_pGraphDefinition, GraphFieldList::Y1);
    ASSERT_TRUE(fields && !fields->empty()) << "one series per wait of interest";
    std::vector<std::string> names;
    for (const CGraphField& field : *fields)
    {
        names.push_back(field.m_strName.ToStdString());
        ASSERT_EQ(field.m_strName.Left(5), "WBSEC") << field.m_strName.ToStdString();
    }
    ASSERT_GE(names.size(), 2u);
    // The demo's waits of interest are buckets 1, 6 and 9; the processor's is left to the
    // graph's own bucket.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 2),
              (std::vector<std::string>{"WBSEC06", "WBSEC09"}));
    ASSERT_TRUE(graph.PrepareDefinition());
    const OdbcRows rows = FetchRows(m_sql.dbc, graph.m_strSQL.ToStdString());
    ASSERT_FALSE(rows.empty());
    ASSERT_NE(rows[0][0].rfind("error", 0), 0u) << rows[0][0];
    EXPECT_EQ(rows[0].size(), 10u + 32u) << "the interval's columns and every bucket's seconds";
}
