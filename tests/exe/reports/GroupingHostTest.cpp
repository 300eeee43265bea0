// The grouping expressions run on the simulated host over fixture tables that hold the
// columns they name: the job, disk and trace groupings' values and names, and the time-range keys.
#include "DiskGroupTypes.h"
#include "GroupTypes.h"
#include "ODBCDataManager.h"
#include "OdbcTestHelpers.h"
#include "SqlHostTest.h"
#include "TimeRangeGrouping.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
class GroupingHostTest : public SqlHostTest
{
protected:
    static void SetUpTestSuite()
    {
        SqlHostTest::SetUpTestSuite();
        ASSERT_TRUE(s_host);
        std::vector<std::string> statements = {
            "CREATE TABLE QGPL/QMI (JBTDE CHAR(8) FOR BIT DATA, JBPTDE CHAR(8) FOR BIT DATA, JBTYPE CHAR(1), "
            "JBNAME CHAR(10), JBUSER CHAR(10), JBNBR CHAR(6), JBTHID CHAR(8), JBCUSR CHAR(10), JBPOOL INTEGER, "
            "JBPRTY INTEGER, JBSSYS CHAR(10), JBSVRT CHAR(30), JBGRUP CHAR(3))",
            "INSERT INTO QGPL/QMI VALUES(X'00000000000000A1', X'0000000000000001', 'B', 'PAYROLL01', 'QPGMR', "
            "'000123', '0000000A', 'ANNA', 2, 50, 'QBATCH', '', 'BCH')",
            "INSERT INTO QGPL/QMI VALUES(X'00000000000000B2', X'0000000000000002', 'V', 'SMPOL001', 'QSYS', "
            "'000000', '00000001', '', 1, 0, '', '', '')",
            "INSERT INTO QGPL/QMI VALUES(X'00000000000000C3', X'0000000000000003', 'B', 'QZDASOINIT', 'QUSER', "
            "'000456', '0000000C', NULL, 2, 20, 'QUSRWRK', 'QKVD_SQL', 'PJ ')",
            "CREATE TABLE QGPL/DSK (DSARM CHAR(4), DMFLAG CHAR(1), DSDRN CHAR(4), DSIOARN CHAR(10), IOPRN CHAR(10), "
            "DSASP CHAR(3), DSTYPE CHAR(4))",
            "INSERT INTO QGPL/DSK VALUES('0001', 'A', 'DD01', 'DC01', 'CMB01', '001', '6B22')",
            "INSERT INTO QGPL/DSK VALUES('0002', ' ', 'DD02', 'DC01', 'CMB01', '033', '59E0')",
            "CREATE TABLE QGPL/LOC (DSIOARN CHAR(10), LOCCOD VARCHAR(80))",
            "INSERT INTO QGPL/LOC VALUES('DC07', 'U78D3.001.WZS0ABC-P1-C7-T1-W500507680C529ABC-L4000000000000000')",
            "CREATE TABLE QGPL/INTV (INTNBR INTEGER, INTENDSTR TIMESTAMP)",
            // The columns the job-wait groupings read from their joined files.
            "CREATE TABLE QGPL/VKG (TASKCOUNT INTEGER, ITASKCOUNT INTEGER, TDEJOBNAME CHAR(26), CURRUP CHAR(10), "
            "POOL INTEGER, PRIORITY INTEGER, JOBSBS CHAR(10), JOBTYPE CHAR(1), JOBFNCTN CHAR(10), CLIENT CHAR(10), "
            "ICLIENT CHAR(10), IWORKER CHAR(10), WORKER CHAR(10), WOOBJNAM CHAR(10))",
            "INSERT INTO QGPL/VKG VALUES(11, 0, 'SMPOL001  QSYS      000000', NULL, 1, 0, '', 'S', '', 'C1', 'IC1', "
            "'IW1', 'W1', 'OBJ1')",
            "INSERT INTO QGPL/VKG VALUES(12, 3, 'PAYROLL01 QPGMR     000123', 'ANNA', 2, 50, 'QBATCH', 'B', "
            "'PGM-X', 'C2', 'IC2', 'IW2', 'W2', 'OBJ2')",
            "INSERT INTO QGPL/VKG VALUES(13, NULL, 'QZDASOINITQUSER     000456', NULL, 3, NULL, 'QUSRWRK', NULL, "
            "NULL, 'C3', 'IC3', 'IW3', 'W3', 'OBJ3')",
            // The columns the trace groupings read.
            "CREATE TABLE QGPL/GVG (QTIFTC CHAR(4) FOR BIT DATA, QTSMI CHAR(1), QTSJUS CHAR(10), QTSPL INTEGER, "
            "QTSSBS CHAR(10), OBJTYPE CHAR(7), IFSPATH VARCHAR(100), QLIB CHAR(10), QNAME CHAR(10))",
            "INSERT INTO QGPL/GVG VALUES(X'000000A1', 'N', 'QSYS', 1, '', '', '', 'QSYS', 'QSYSARB')",
            "INSERT INTO QGPL/GVG VALUES(X'0000B2C3', 'Y', 'QPGMR', 2, 'QBATCH', '*PGM', '/home/a', 'APPLIB', "
            "'PAYROLL')",
            // The columns the disk-collection groupings read, with the hardware file as HDWR.
            "CREATE TABLE QGPL/QXG (STUNITNUM CHAR(4), DEVRNAME CHAR(10), STASPNUM CHAR(3), ORCONTEXT CHAR(10), "
            "OROBJNAME CHAR(10), PRMPGMLIB CHAR(10), PRMPGMNAME CHAR(10), PRNAME CHAR(20), TRTDENAME CHAR(26))",
            "CREATE TABLE QGPL/QXH (DORPAR CHAR(10), DORTYP CHAR(4), DORSER CHAR(10))",
            "INSERT INTO QGPL/QXG VALUES('0001', 'DD001', '001', 'APPLIB', 'ORDERS', 'PGMLIB', 'MAIN', '', "
            "'PAYROLL01 QPGMR     000123')",
            "INSERT INTO QGPL/QXH VALUES('DC01', '6B22', '21-ABCDE')",
            // The columns the job-wait names aggregate over, one thread per task count.
            "CREATE TABLE QGPL/VKN (TASKCOUNT INTEGER, ITASKCOUNT INTEGER, TDEJOBNAME CHAR(26), THREADID CHAR(16), "
            "CURRUP CHAR(10), JOBTYPE CHAR(1))",
            "INSERT INTO QGPL/VKN VALUES(11, 0, 'SMPOL001  QSYS      000000', '0000000000000001', NULL, 'S')",
            "INSERT INTO QGPL/VKN VALUES(12, 3, 'PAYROLL01 QPGMR     000123', '000000000000000A', 'ANNA', 'B')",
            "INSERT INTO QGPL/VKN VALUES(13, NULL, 'QZDASOINITQUSER     000456', '000000000000000C', NULL, NULL)",
            "INSERT INTO QGPL/VKN VALUES(14, 5, NULL, NULL, 'BOB', 'I')",
            "INSERT INTO QGPL/VKN VALUES(15, 6, 'SHORTTASK', NULL, NULL, 'X')",
            // The columns the trace names read.
            "CREATE TABLE QGPL/GVN (ORD INTEGER, QTSMI CHAR(1), QTSJNM CHAR(10), QTSJUS CHAR(10), QTSJNB CHAR(6), "
            "QTSTHI CHAR(8) FOR BIT DATA, QTSNM CHAR(16), QSLRRN INTEGER, CTTHREAD VARCHAR(30), JTTHREAD VARCHAR(30))",
            "INSERT INTO QGPL/GVN VALUES(1, 'Y', 'PAYROLL01', 'QPGMR', '000123', X'000000000000001F', '', 7, 'C-T1', "
            "'J-T1')",
            "INSERT INTO QGPL/GVN VALUES(2, 'N', '', '', '', X'0000000000000000', 'SMPOL001', 8, 'C-T2', 'J-T2')",
            // The disk collections' traced threads and tasks.
            "CREATE TABLE QGPL/QXT (ORD INTEGER, TRTDETYPE CHAR(1), TRTDENAME CHAR(26), TRTHREADID CHAR(8) FOR BIT "
            "DATA, TCTASKCNT BIGINT)",
            "INSERT INTO QGPL/QXT VALUES(1, 'T', 'PAYROLL01 QPGMR     000123', X'000000000000002B', 77)",
            "INSERT INTO QGPL/QXT VALUES(2, 'K', 'QZDASOINITQUSER     000456', X'000000000000002C', 78)"};
        for (int i = 0; i < 96; ++i)
        {
            char stamp[32];
            std::snprintf(stamp, sizeof stamp, "2024-03-05-%02d.%02d.00.000000", i / 4, (i % 4) * 15);
            statements.push_back("INSERT INTO QGPL/INTV VALUES(" + std::to_string(i + 1) + ", '" + stamp + "')");
        }
        std::string failure;
        ASSERT_TRUE(RunStatements(s_host->DefaultConnectionString(), statements, failure)) << failure;
    }

    // Each row's column, trailing blanks cut, against the expected texts in row order.
    template <typename Texts>
    static void ExpectColumn(const std::vector<std::map<CString, CString>>& rows, const CString& column,
                             const Texts& expected)
    {
        for (size_t i = 0; i < rows.size() && i < std::size(expected); ++i)
        {
            CString text = rows[i].at(column);
            text.TrimRight();
            EXPECT_EQ(text, CString(expected[i])) << column.ToStdString() << " of row " << i;
        }
    }

    // The rows of the statement, each a map of column to text; empty and a failure when
    // the host refuses it.
    std::vector<std::map<CString, CString>> Rows(const CString& sql, const std::vector<CString>& columns)
    {
        auto definition = Definition(sql);
        CODBCDataManager manager(definition.get(), m_owner.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 TRUE);
        std::vector<std::map<CString, CString>> rows;
        if (!manager.RetrieveAllRecordsIntoCache(FALSE, 1000, FALSE, FALSE, FALSE, -1))
        {
            ADD_FAILURE() << sql.ToStdString() << "\n" << manager.GetMessageLog().ToStdString();
            return rows;
        }
        for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
        {
            std::map<CString, CString> row;
            for (const CString& column : columns)
                manager.GetFieldValue(column, row[column]);
            rows.push_back(row);
        }
        return rows;
    }

    static CString WithGenericJob(CString expression)
    {
        expression.Replace("<<GENJOBSTART>>", "1");
        expression.Replace("<<GENJOBLEN>>", "6");
        return expression;
    }

    void SetUp() override
    {
        SqlHostTest::SetUp();
        m_owner = std::make_unique<SqlOwnerWindow>();
    }
    void TearDown() override
    {
        m_owner.reset();
        SqlHostTest::TearDown();
    }

    std::unique_ptr<SqlOwnerWindow> m_owner;
};

TEST_F(GroupingHostTest, SystemCollectionJobGroupingsRun)
{
    const CGroupTypes cs("CS");
    struct Case
    {
        int type;
        std::vector<const char*> values; // per fixture row, in JBTDE order
        std::vector<const char*> names;
    };
    const Case cases[] = {
        {0,
         {"00000000000000A1", "00000000000000B2", "00000000000000C3"},
         {"PAYROLL01 / QPGMR / 000123: 0000000A", "SMPOL001", "QZDASOINIT / QUSER / 000456: 0000000C"}},
        {1,
         {"0000000000000001", "00000000000000B2", "0000000000000003"},
         {"PAYROLL01 / QPGMR / 000123", "SMPOL001", "QZDASOINIT / QUSER / 000456"}},
        {2, {"QPGMR", "System tasks", "QUSER"}, {"QPGMR", "System tasks", "QUSER"}},
        {3, {"PAYROL*", "SMPOL0*", "QZDASO*"}, {"PAYROL*", "SMPOL0*", "QZDASO*"}},
        {4, {"ANNA", "System tasks", "No current user"}, {"ANNA", "System tasks", "No current user"}},
        {5, {"2", "1", "2"}, {"2", "1", "2"}},
        {6, {"50", "0", "20"}, {"50", "0", "20"}},
        {7, {"QBATCH", "System tasks", "QUSRWRK"}, {"QBATCH", "System tasks", "QUSRWRK"}},
        {14, {"No server type", "System tasks", "QKVD_SQL"}, {"No server type", "System tasks", "QKVD_SQL"}},
        {18,
         {"PAYROL* | ANNA", "System tasks", "No current user"},
         {"PAYROL* - ANNA", "System tasks", "No current user"}},
        {19,
         {"PAYROLL01 / QPGMR / 000123: 0000000A | ANNA", "System tasks", "No current user"},
         {"PAYROLL01 / QPGMR / 000123: 0000000A - ANNA", "System tasks", "No current user"}},
        {73, {"Batch", "System task", "SQL"}, {"Batch", "System task", "SQL"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        const CString sql =
            WithGenericJob("SELECT " + cs.GetValueExpression(c.type, "") + " AS OBJVALUE, " +
                           cs.GetNameExpression(c.type) + " AS OBJNAME FROM QGPL/QMI QMI ORDER BY QMI.JBTDE");
        const auto rows = Rows(sql, {"OBJVALUE", "OBJNAME"});
        ASSERT_EQ(rows.size(), 3u);
        ExpectColumn(rows, "OBJVALUE", c.values);
        ExpectColumn(rows, "OBJNAME", c.names);
    }

    // A selection keeps its rows, and a value with SQL in it selects nothing.
    const CString selected =
        "SELECT QMI.JBNAME FROM QGPL/QMI QMI WHERE " + cs.GetSelectionClause(2, "QPGMR, QUSER", "");
    EXPECT_EQ(Rows(selected, {"JBNAME"}).size(), 2u);
    const CString injected =
        "SELECT QMI.JBNAME FROM QGPL/QMI QMI WHERE " + cs.GetSelectionClause(2, "x') OR ('1'='1", "");
    EXPECT_EQ(Rows(injected, {"JBNAME"}).size(), 0u);
}

TEST_F(GroupingHostTest, JobWaitGroupingsRun)
{
    const CGroupTypes vk("VK");
    struct Case
    {
        int type;
        std::vector<const char*> values; // per fixture row, in TASKCOUNT order
    };
    const Case cases[] = {
        {0, {"11", "12", "13"}},
        {2, {"System tasks", "QPGMR", "Always idle work"}},
        {3, {"SMPOL0*", "PAYROL*", "Always idle work"}},
        {4, {"System tasks", "ANNA", "Always idle work"}},
        {5, {"1", "2", "0"}},
        {6, {"0", "50", "-1"}},
        {7, {"System tasks", "QBATCH", "Always idle work"}},
        {15, {"S", "B", "No job type"}},
        {16, {"No job function", "PGM-X", "No job function"}},
        {17, {"C1", "C2", "C3"}},
        {18, {"No current user", "PAYROL* | ANNA", "Always idle work"}},
        {19, {"No current user", "12 | ANNA", "Always idle work"}},
        {49, {"No current user", "3 | ANNA", "Always idle work"}},
        {47, {"IC1", "IC2", "IC3"}},
        {55, {"IW1", "IW2", "IW3"}},
        {67, {"W1", "W2", "W3"}},
        {85, {"OBJ1", "OBJ2", "OBJ3"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        // The names aggregate over the grouped rows; the values are read row by row.
        const CString sql = WithGenericJob("SELECT " + vk.GetValueExpression(c.type, "") +
                                           " AS OBJVALUE FROM QGPL/VKG GAP ORDER BY GAP.TASKCOUNT");
        const auto rows = Rows(sql, {"OBJVALUE"});
        ASSERT_EQ(rows.size(), 3u);
        ExpectColumn(rows, "OBJVALUE", c.values);
    }
}

TEST_F(GroupingHostTest, JobWaitNamesAggregateOverTheGroupedRows)
{
    const CGroupTypes vk("VK");
    struct Case
    {
        int type;
        std::vector<const char*> names; // per task count 11 to 15; "-" is null
    };
    const Case cases[] = {
        {0,
         {"SMPOL001 / QSYS / 000000: 00000001", "PAYROLL01 / QPGMR / 000123: 0000000A",
          "QZDASOINIT / QUSER / 000456: 0000000C", "Task count 14", "SHORTTASK: 15"}},
        {1,
         {"SMPOL001  QSYS      000000", "PAYROLL01 / QPGMR / 000123", "Always idle work", "Task count 14",
          "SHORTTASK: 15"}},
        {19,
         {"No current user", "PAYROLL01 / QPGMR / 000123: 0000000A | ANNA", "Always idle work",
          "Task count 14 | BOB", "No current user"}},
        // Joined to a null current user the whole name is null.
        {49, {"-", "PAYROLL01 / QPGMR / 000123 | ANNA", "-", "Task count 14 | BOB", "-"}},
        {15, {"System", "Batch", "No job type", "Interactive", "SCPF"}},
        {8, {"", "", "", "", ""}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        const CString sql = "SELECT GAP.TASKCOUNT AS K, COALESCE(" + vk.GetNameExpression(c.type) +
                            ", '-') AS OBJNAME FROM QGPL/VKN GAP GROUP BY GAP.TASKCOUNT ORDER BY 1";
        const auto rows = Rows(sql, {"OBJNAME"});
        ASSERT_EQ(rows.size(), 5u);
        ExpectColumn(rows, "OBJNAME", c.names);
    }
}

TEST_F(GroupingHostTest, TraceAndDiskCollectionNamesRun)
{
    const CGroupTypes gv("GV");
    const std::pair<int, std::vector<const char*>> traceCases[] = {
        {0, {"PAYROLL01 / QPGMR / 000123: 0000001F", "SMPOL001"}},
        {1, {"PAYROLL01 / QPGMR / 000123", "System tasks"}},
        {77, {"7", "8"}},
        {78, {"C-T1", "C-T2"}},
        {79, {"J-T1, 7", "J-T2, 8"}},
    };
    for (const auto& [type, names] : traceCases)
    {
        SCOPED_TRACE(type);
        const auto rows =
            Rows("SELECT " + gv.GetNameExpression(type) + " AS OBJNAME FROM QGPL/GVN ORDER BY ORD", {"OBJNAME"});
        ASSERT_EQ(rows.size(), 2u);
        ExpectColumn(rows, "OBJNAME", names);
    }
    // A traced thread is named by its job; a task by its own name; its value is the task count.
    const auto threads = Rows("SELECT " + GetDiskNameExpression("QX", 38) + " AS OBJNAME, " +
                                  GetDiskValueExpression("QX", 38) + " AS OBJVALUE FROM QGPL/QXT ORDER BY ORD",
                              {"OBJNAME", "OBJVALUE"});
    ASSERT_EQ(threads.size(), 2u);
    EXPECT_EQ(threads[0].at("OBJNAME"), "PAYROLL01 QPGMR     000123");
    EXPECT_EQ(threads[1].at("OBJNAME"), "QZDASOINIT / QUSER / 000456: 0000002C");
    EXPECT_EQ(threads[0].at("OBJVALUE"), "77");
    // Every other disk-collection name is its value.
    for (const unsigned type : {0u, 1u, 2u, 4u, 5u, 35u, 36u, 40u})
    {
        SCOPED_TRACE(type);
        const auto rows = Rows("SELECT " + GetDiskNameExpression("QX", type) + " AS OBJNAME, " +
                                   GetDiskValueExpression("QX", type) + " AS OBJVALUE FROM QGPL/QXG, QGPL/QXH HDWR",
                               {"OBJNAME", "OBJVALUE"});
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_FALSE(rows[0].at("OBJNAME").IsEmpty());
        EXPECT_EQ(rows[0].at("OBJNAME"), rows[0].at("OBJVALUE"));
    }
}

TEST_F(GroupingHostTest, TraceGroupingsRun)
{
    const CGroupTypes gv("GV");
    struct Case
    {
        int type;
        std::vector<const char*> values; // per fixture row, in QTSPL order
    };
    const Case cases[] = {
        {0, {"000000A1", "0000B2C3"}},
        {2, {"System tasks", "QPGMR"}},
        {5, {"1", "2"}},
        {7, {"System tasks", "QBATCH"}},
        {22, {"*", "*PGM"}},
        {32, {"*", "/home/a"}},
        {39, {"QSYS/QSYSARB", "APPLIB/PAYROLL"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        const auto rows = Rows(
            "SELECT " + gv.GetValueExpression(c.type, "") + " AS OBJVALUE FROM QGPL/GVG ORDER BY QTSPL", {"OBJVALUE"});
        ASSERT_EQ(rows.size(), 2u);
        ExpectColumn(rows, "OBJVALUE", c.values);
    }
}

TEST_F(GroupingHostTest, DiskCollectionGroupingsRun)
{
    struct Case
    {
        unsigned type;
        const char* value;
    };
    const Case cases[] = {{0, "0001"},
                          {1, "DD001"},
                          {2, "DC01"},
                          {4, "001"},
                          {5, "6B22"},
                          {15, "ABCD-0001"},
                          {16, "ABCD-0001-DD001"},
                          {35, "APPLIB/ORDERS"},
                          {36, "PGMLIB/MAIN"},
                          {40, "APPLIB"},
                          {47, "PAYROL*"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        const auto rows = Rows(WithGenericJob("SELECT " + GetDiskValueExpression("QX", c.type) +
                                              " AS OBJVALUE FROM QGPL/QXG, QGPL/QXH HDWR"),
                               {"OBJVALUE"});
        ASSERT_EQ(rows.size(), 1u);
        CString value = rows[0].at("OBJVALUE");
        value.TrimRight();
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(GroupingHostTest, SystemCollectionDiskGroupingsRun)
{
    const std::vector<std::vector<const char*>> expected = {
        {"0001A", "0002"}, {"0001A-DD01", "0002 -DD02"}, {"DC01", "DC01"}, {"CMB01", "CMB01"}, {"001", "033"},
        {"6B22", "59E0"},
    };
    for (unsigned type = 0; type <= 5; ++type)
    {
        SCOPED_TRACE(type);
        const CString sql = "SELECT " + GetDiskValueExpression("CS", type) + " AS OBJVALUE, " +
                            GetDiskNameExpression("CS", type) + " AS OBJNAME FROM QGPL/DSK A ORDER BY A.DSARM";
        const auto rows = Rows(sql, {"OBJVALUE", "OBJNAME"});
        ASSERT_EQ(rows.size(), 2u);
        for (size_t i = 0; i < rows.size(); ++i)
        {
            CString value = rows[i].at("OBJVALUE");
            value.TrimRight();
            EXPECT_EQ(value, expected[type][i]) << i;
            EXPECT_EQ(rows[i].at("OBJNAME"), rows[i].at("OBJVALUE"));
        }
    }
    // The adapter ports of a location code, found from its end.
    const auto ports = Rows("SELECT " + GetDiskValueExpression("CS", 28) + " AS P, " +
                                GetDiskValueExpression("CS", 29) + " AS W FROM QGPL/LOC A",
                            {"P", "W"});
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports[0].at("P"), "DC07-T1");
    EXPECT_EQ(ports[0].at("W"), "DC07-T1-500507680C529ABC");
    const CString selected = "SELECT A.DSARM FROM QGPL/DSK A WHERE " + GetDiskSelectionClause("CS", 4, "'001', '002'");
    EXPECT_EQ(Rows(selected, {"DSARM"}).size(), 1u);
}

TEST_F(GroupingHostTest, TimeRangeKeysBucketOneDayOfQuarterHours)
{
    const CTimeRangeGrouping grouping(0);
    const std::map<int, size_t> groups = {{0, 96}, {11, 96}, {12, 48}, {13, 24}, {14, 6},
                                          {15, 3}, {16, 2},  {17, 1},  {18, 1},  {19, 1}};
    for (const auto& [number, count] : groups)
    {
        SCOPED_TRACE(number);
        const CString key = grouping.BuildTimeRangeGroupBy(number, "INTENDSTR");
        const CString sql = "SELECT " + key + " AS K, COUNT(*) AS N, " + grouping.BuildTimeRangeLabel(number) +
                            " AS LABEL FROM QGPL/INTV GROUP BY " + key + " ORDER BY 1";
        const auto rows = Rows(sql, {"K", "N", "LABEL"});
        EXPECT_EQ(rows.size(), count);
        if (number == 13 && rows.size() == 24)
        {
            EXPECT_EQ(rows.front().at("N"), "4");
            EXPECT_EQ(rows.front().at("LABEL"), "03/05 00:59");
            EXPECT_EQ(rows.back().at("LABEL"), "03/05 23:59");
        }
        if (number == 17 && rows.size() == 1)
        {
            EXPECT_EQ(rows.front().at("LABEL"), "2024-03/05");
        }
    }
}
} // namespace
