// Prepared report statements run on the simulated host: values with apostrophes stay in
// their literal, an unfilled parameter never reaches the host, the filter wrapper and the
// relative record numbers select and number the host's rows.
#include "ODBCDataManager.h"
#include "OdbcTestHelpers.h"
#include "ReportDefinitionServices.h"
#include "SqlHostTest.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
class ReportPreparationHostTest : public SqlHostTest
{
protected:
    static void SetUpTestSuite()
    {
        SqlHostTest::SetUpTestSuite();
        ASSERT_TRUE(s_host);
        const std::vector<std::string> statements = {
            "CREATE TABLE QGPL/RJOBS (JBUSER CHAR(10), N INTEGER)", "INSERT INTO QGPL/RJOBS VALUES('NIGHT''S', 1)",
            "INSERT INTO QGPL/RJOBS VALUES('QPGMR', 2)", "INSERT INTO QGPL/RJOBS VALUES('QUSER', 3)",
            "INSERT INTO QGPL/RJOBS VALUES('QPGMR', 4)"};
        std::string failure;
        ASSERT_TRUE(RunStatements(s_host->DefaultConnectionString(), statements, failure)) << failure;
    }

    void SetUp() override
    {
        SqlHostTest::SetUp();
        InstallReportDefinitions();
        m_owner = std::make_unique<SqlOwnerWindow>();
    }
    void TearDown() override
    {
        m_owner.reset();
        SetReportDefinitionLink(nullptr);
        SqlHostTest::TearDown();
    }

    // The column's values of the definition's statement; *ran is false when the run failed.
    std::vector<CString> Column(CVantrelQueryDefinition& definition, const CString& column, bool* ran = nullptr,
                                CString* log = nullptr)
    {
        CODBCDataManager manager(&definition, m_owner.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        std::vector<CString> values;
        const bool ok = manager.RetrieveAllRecordsIntoCache(FALSE, 1000, FALSE, FALSE, FALSE, -1);
        if (ran)
            *ran = ok;
        if (log)
            *log = manager.GetMessageLog();
        if (!ok)
            return values;
        for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
        {
            CString value;
            manager.GetFieldValue(column, value);
            values.push_back(value);
        }
        return values;
    }

    static int StatementCount()
    {
        const std::string answer = s_host->Control("counter");
        return std::atoi(answer.substr(answer.find(' ') + 1).c_str());
    }

    std::unique_ptr<SqlOwnerWindow> m_owner;
};

TEST_F(ReportPreparationHostTest, AnApostropheInAValueStaysInItsLiteral)
{
    auto d = Definition("SELECT N FROM QGPL/RJOBS WHERE JBUSER = '<<JBUSER>>'");
    d->m_mapParameterizedSQLValues["<<JBUSER>>"] = "NIGHT'S";
    ASSERT_TRUE(d->PrepareDefinition());
    EXPECT_EQ(Column(*d, "N"), std::vector<CString>{"1"});
}

TEST_F(ReportPreparationHostTest, AnUnfilledParameterNeverReachesTheHost)
{
    auto d = Definition("SELECT N FROM QGPL/RJOBS WHERE N = <<NOSUCH>>");
    d->PrepareDefinition();
    // The connection's own set-up runs first.
    Column(*Definition("SELECT N FROM QGPL/RJOBS"), "N");
    const int before = StatementCount();
    bool ran = true;
    CString log;
    EXPECT_TRUE(Column(*d, "N", &ran, &log).empty());
    EXPECT_EQ(StatementCount(), before) << "nothing was sent";
    EXPECT_NE(log.Find("Report parameter <<NOSUCH>> has no value"), -1) << log.ToStdString();
}

TEST_F(ReportPreparationHostTest, WrappedFiltersAndRowNumbersRunOnTheHost)
{
    auto d = Definition("SELECT JBUSER, N FROM QGPL/RJOBS ORDER BY N");
    CFilterCriteria filter;
    ASSERT_TRUE(filter.ParseCondition("JBUSER = 'QPGMR'", "AND"));
    d->AddFilter(filter);
    d->ApplyFilterAndSort(false);
    EXPECT_NE(d->m_strSQL.Find("GUI_FILTER"), -1);
    EXPECT_EQ(Column(*d, "N"), (std::vector<CString>{"2", "4"}));

    auto numbered = Definition("SELECT JBUSER, N FROM QGPL/RJOBS ORDER BY N DESC");
    numbered->SetSQL(numbered->WrapRelativeRecordNumbers(numbered->m_strSQL, true, false, true));
    EXPECT_EQ(Column(*numbered, "RELRECNBR"), (std::vector<CString>{"1", "2", "3", "4"}));
    EXPECT_EQ(Column(*numbered, "N"), (std::vector<CString>{"4", "3", "2", "1"}));

    // RRN numbers the rows by the table's own records, so a filter keeps their numbers.
    auto records = Definition("SELECT JBUSER, N FROM QGPL/RJOBS ORDER BY N DESC");
    records->SetSQL(records->WrapRelativeRecordNumbers(records->m_strSQL, true, true, false));
    EXPECT_NE(records->m_strSQL.Find("RRN(GUI_FILTER)"), -1);
    EXPECT_EQ(Column(*records, "RELRECNBR"), (std::vector<CString>{"1", "2", "3", "4"}));
    EXPECT_EQ(Column(*records, "N"), (std::vector<CString>{"1", "2", "3", "4"}));
    records->AddFilter(filter);
    records->SetSQL(records->WrapRelativeRecordNumbers("SELECT JBUSER, N FROM QGPL/RJOBS", true, true, false));
    EXPECT_EQ(Column(*records, "RELRECNBR"), (std::vector<CString>{"2", "4"}));
    EXPECT_EQ(Column(*records, "JBUSER"), (std::vector<CString>{"QPGMR", "QPGMR"}));
}
} // namespace

namespace
{
TEST_F(ReportPreparationHostTest, TitlesTakeValuesOfTheSelectedRows)
{
    auto d = Definition("SELECT JBUSER, N FROM QGPL/RJOBS ORDER BY N");
    CODBCDataManager manager(d.get(), m_owner.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 100, FALSE, FALSE, FALSE, -1));
    d->m_vecSelectedRows = {1, 3};
    d->m_vecDrillDownFields = {"IN_N"};
    CString title = d->FormatTitle("Jobs of <<JBUSER>> from <<N>>", &manager);
    while (title.Replace("  ", " ") > 0)
    {
    }
    EXPECT_EQ(title, "Jobs of QPGMR from 2") << "the first selected row gives the column values";
}
} // namespace
