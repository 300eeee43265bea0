// The grouping expressions run on the simulated host over fixture tables that hold the
// columns they name: the system-collection job and disk groupings and the time-range keys.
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
            "INSERT INTO QGPL/QXH VALUES('DC01', '6B22', '21-ABCDE')"};
        for (int i = 0; i < 96; ++i)
        {
            char stamp[32];
            std::snprintf(stamp, sizeof stamp, "2024-03-05-%02d.%02d.00.000000", i / 4, (i % 4) * 15);
            statements.push_back("INSERT INTO QGPL/INTV VALUES(" + std::to_string(i + 1) + ", '" + stamp + "')");
        }
        std::string failure;
        ASSERT_TRUE(RunStatements(s_host->DefaultConnectionString(), statements, failure)) << failure;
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
        for (size_t i = 0; i < rows.size(); ++i)
        {
            CString value = rows[i].at("OBJVALUE");
            CString name = rows[i].at("OBJNAME");
            value.TrimRight();
            name.TrimRight();
            EXPECT_EQ(value, c.values[i]) << i;
            EXPECT_EQ(name, c.names[i]) << i;
        }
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
        for (size_t i = 0; i < rows.size(); ++i)
        {
            CString value = rows[i].at("OBJVALUE");
            value.TrimRight();
            EXPECT_EQ(value, c.values[i]) << i;
        }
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
        for (size_t i = 0; i < rows.size(); ++i)
        {
            CString value = rows[i].at("OBJVALUE");
            value.TrimRight();
            EXPECT_EQ(value, c.values[i]) << i;
        }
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
