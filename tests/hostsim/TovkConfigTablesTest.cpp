// QZKMHWCRTC makes a console configuration's nineteen tables in a library, labels them with
// the console and managed-system filter, and lists the collection in QUSRSYS/TOVK_COLS; a
// collection that is there, a library that is not or a name that is no object name changes
// nothing.
#include "HostSimFixture.h"
#include "OdbcTestHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class TovkConfigTablesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartSuiteHost(s_host, options);
    }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(SQL_SUCCEEDED(m_connection.Connect(s_host->DefaultConnectionString()))) << m_connection.Diag().text;
    }
    std::string Rows(const std::string& sql) { return RowsText(m_connection.dbc, sql); }
    std::string Run(const std::string& sql)
    {
        return ExecError(m_connection.dbc, sql, true);
    }
    static std::string Text(const std::string& console, const std::string& filter)
    {
        std::string text = console;
        text.resize(65, ' ');
        text += filter;
        text.resize(265, ' ');
        return text;
    }
    std::string Tables(const std::string& collection)
    {
        return Rows("SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'TOVKDATA' AND TABLE_NAME LIKE "
                    "'TOVKCFG%\\_" +
                    collection + "' ESCAPE '\\'");
    }

    static HostSimFixture* s_host;
    OdbcConnection m_connection;
};

HostSimFixture* TovkConfigTablesTest::s_host = nullptr;
} // namespace

TEST_F(TovkConfigTablesTest, ACaptureGetsItsTablesLabelledAndListed)
{
    ASSERT_EQ(Run("CALL QZKMHWCRTC ('TOVKDATA', 'CAP1', '" + Text("TOVK1", "SYS1, SYS2") + "')"), "");
    EXPECT_EQ(Tables("CAP1"), "19");
    // The same tables and columns as a configuration the folders already read.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSCOLUMNS WHERE TABLE_SCHEMA = 'TOVKDATA' AND TABLE_NAME LIKE "
                   "'TOVKCFG%CAP1'"),
              Rows("SELECT COUNT(*) FROM QSYS2/SYSCOLUMNS WHERE TABLE_SCHEMA = 'TOVKDATA' AND TABLE_NAME LIKE "
                   "'TOVKCFG%CFG1'"));
    EXPECT_EQ(Rows("SELECT SUBSTR(LONG_COMMENT, 1, 65), SUBSTR(LONG_COMMENT, 66, 200) FROM QSYS2/SYSTABLES WHERE "
                   "TABLE_SCHEMA = 'TOVKDATA' AND TABLE_NAME = 'TOVKCFGINFO_CAP1'"),
              std::string("TOVK1") + std::string(60, ' ') + ",SYS1, SYS2");
    EXPECT_EQ(Rows("SELECT TRIM(TOVK), TRIM(COLNAME), TYPE FROM QUSRSYS/TOVK_COLS WHERE COLNAME = 'CAP1'"),
              "TOVK1,CAP1,0");
    // The new tables take rows as the capture's loader writes them.
    ASSERT_EQ(Run("INSERT INTO TOVKDATA/TOVKCFGMSYS_CAP1 (NAME, STATE, CFG_SYS_MEM) VALUES('SYS1', 'Operating', "
                  "'65536')"),
              "");
    EXPECT_EQ(Rows("SELECT NAME, CFG_SYS_MEM FROM TOVKDATA/TOVKCFGMSYS_CAP1"), "SYS1,65536");
}

TEST_F(TovkConfigTablesTest, RefusedCallsChangeNothing)
{
    const struct
    {
        const char* schema;
        const char* collection;
        const char* fault;
    } cases[] = {
        {"TOVKDATA", "CFG1", "already exists"},
        {"NOSUCHLIB", "CAP2", "not found"},
        {"TOVKDATA", "BAD NAME", "not valid"},
        {"TOVKDATA", "X''); DROP", "not valid"},
    };
    const std::string before = Rows("SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'TOVKDATA'");
    const std::string listed = Rows("SELECT COUNT(*) FROM QUSRSYS/TOVK_COLS");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.collection);
        const std::string fault = Run(std::string("CALL QZKMHWCRTC ('") + c.schema + "', '" + c.collection + "', '" +
                                      Text("TOVK1", "") + "')");
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'TOVKDATA'"), before);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QUSRSYS/TOVK_COLS"), listed);
    EXPECT_EQ(Tables("CFG1"), "19");
}
