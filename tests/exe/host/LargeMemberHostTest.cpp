// A demo collection whose job file holds a million rows: the member's description, the
// catalogue and the rows themselves agree, and the driver reads them all while the daemon
// stays within its memory bound (its cursors stream).
#include "OdbcApi.h"

#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "HostSimFixture.h"
#include "HostTestSupport.h"
#include "NumberText.h"
#include "OdbcTestHelpers.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr long long kRows = 1000000;
// The daemon's peak resident memory may not pass this, whatever a cursor's size.
constexpr long long kPeakKb = 150 * 1024;

class LargeMemberHostTest : public HostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoRows = kRows;
        StartHost(options);
    }
};

std::string Value(SQLHDBC dbc, const std::string& sql)
{
    OdbcStatement statement(dbc);
    if (!SQL_SUCCEEDED(statement.Exec(sql)) || !SQL_SUCCEEDED(SQLFetch(statement.stmt)))
        return "error: " + statement.Diag().text;
    char text[128] = {};
    SQLLEN length = 0;
    SQLGetData(statement.stmt, 1, SQL_C_CHAR, text, sizeof text, &length);
    return text;
}

TEST_F(LargeMemberHostTest, AMillionRowMemberIsCountedAlikeAndReadWhole)
{
    CVantrelRPC* session = Session(0);
    ASSERT_NE(session, nullptr);
    OdbcConnection sql;
    ASSERT_TRUE(SQL_SUCCEEDED(sql.Connect(s_host->DefaultConnectionString()))) << sql.Diag().text;
    const std::string member = Value(sql.dbc, "SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'QPFRDATA' AND "
                                              "ENDTOD IS NULL");
    ASSERT_EQ(member.rfind("Q", 0), 0u) << member;

    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    ASSERT_TRUE(RetrieveMemberDescription_QUSRMBRD(session, "QAPMJOBMI QPFRDATA  ", "MBRD0200", CString(member), "0",
                                                   &text, &raw));
    EXPECT_EQ(ReadBinary4(raw, 140), kRows);
    EXPECT_EQ(Value(sql.dbc, "SELECT NUMBER_ROWS FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'QPFRDATA' AND "
                             "TABLE_NAME = 'QAPMJOBMI' AND TABLE_PARTITION = '" +
                                 member + "'"),
              std::to_string(kRows));
    ASSERT_EQ(Value(sql.dbc, "CREATE OR REPLACE ALIAS QTEMP/QAPMJOBMI_QPFRDATA_" + member + " FOR QPFRDATA/QAPMJOBMI(" +
                                 member + ")")
                  .rfind("error", 0),
              0u)
        << "CREATE ALIAS has no result row";
    EXPECT_EQ(Value(sql.dbc, "SELECT COUNT(*) FROM QTEMP/QAPMJOBMI_QPFRDATA_" + member), std::to_string(kRows));

    OdbcStatement all(sql.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(all.Exec("SELECT * FROM QTEMP/QAPMJOBMI_QPFRDATA_" + member))) << all.Diag().text;
    long long rows = 0;
    while (SQL_SUCCEEDED(SQLFetch(all.stmt)))
        ++rows;
    EXPECT_EQ(rows, kRows);
    const long long peakKb = s_host->DaemonPeakResidentKb();
    ASSERT_GT(peakKb, 0);
    EXPECT_LT(peakKb, kPeakKb) << "the daemon's peak resident memory";
}
} // namespace
