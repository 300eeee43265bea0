// The PTF search: its statement run through the driver against the simulated host's
// PTF catalogue view, and the command's path from the selection to the report windows.
#include "ConnectionDialogsSupport.h"

#include "HostSimFixture.h"
#include "OdbcApi.h"
#include "OdbcTestHelpers.h"
#include "PTFSearch.h"
#include "UiResourceIds.h"
#include "VantrelInputDlg.h"
#include "VantrelQueryDefinition.h"

#include <memory>

namespace
{
class PTFSearchHostTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StartSuiteHost(s_host); }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(SQL_SUCCEEDED(m_connection.Connect(s_host->DefaultConnectionString()))) << m_connection.Diag().text;
    }
    // The identifiers the statement finds, in order; "error: ..." when it fails.
    std::vector<std::string> Found(const PTFSearchStatement& search)
    {
        OdbcStatement statement(m_connection.dbc);
        const std::string sql = search.m_strSQL.GetString();
        if (!SQL_SUCCEEDED(SQLPrepare(statement.stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS)))
            return {"error: " + statement.Diag().text};
        std::vector<std::string> values;
        for (const CString& value : search.m_vecValues)
            values.emplace_back(value.GetString());
        std::vector<SQLLEN> lengths(values.size(), SQL_NTS);
        for (size_t i = 0; i < values.size(); ++i)
            SQLBindParameter(statement.stmt, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                             values[i].size() + 1, 0, values[i].data(), 0, &lengths[i]);
        if (!SQL_SUCCEEDED(SQLExecute(statement.stmt)))
            return {"error: " + statement.Diag().text};
        std::vector<std::string> found;
        while (SQL_SUCCEEDED(SQLFetch(statement.stmt)))
        {
            char text[64] = {};
            SQLLEN length = 0;
            SQLGetData(statement.stmt, 1, SQL_C_CHAR, text, sizeof text, &length);
            std::string identifier(text);
            identifier.erase(identifier.find_last_not_of(' ') + 1);
            found.push_back(identifier);
        }
        return found;
    }
    static HostSimFixture* s_host;
    OdbcConnection m_connection;
};
HostSimFixture* PTFSearchHostTest::s_host = nullptr;
} // namespace

TEST(PTFSearchStatementTest, TypedIdentifiersBecomeMarkers)
{
    const CString select =
        "SELECT PTF_IDENTIFIER, PTF_RELEASE_LEVEL, PTF_LOADED_STATUS FROM QSYS2/PTF_INFO WHERE PTF_IDENTIFIER ";
    struct Case
    {
        const char* typed;
        const char* condition;
        std::vector<CString> values;
        const char* answer;
    };
    const Case cases[] = {
        {"A B\r\nC", "IN(?, ?, ?)", {"A", "B", "C"}, "A,B,C"},
        {"SI1*", "LIKE ?", {"SI1%"}, "SI1*"},
        {"A* B", "LIKE ?", {"A%,B"}, "A*,B"},
        {"SI'1 x')--", "IN(?, ?)", {"SI'1", "x')--"}, "SI'1,x')--"},
        {"  \n ", "IN(NULL)", {}, ",,,,"},
    };
    for (const Case& c : cases)
    {
        const PTFSearchStatement statement = BuildPTFSearchStatement(c.typed);
        EXPECT_EQ(statement.m_strSQL, select + c.condition + " ORDER BY PTF_IDENTIFIER") << c.typed;
        EXPECT_EQ(statement.m_vecValues, c.values) << c.typed;
        EXPECT_EQ(statement.m_strAnswer, c.answer) << c.typed;
    }
}

TEST_F(PTFSearchHostTest, TheHostAnswersFromItsPTFState)
{
    CString thousand = "SI75101";
    for (int i = 0; i < 999; ++i)
        thousand += CString::Formatted(" SI%05d", i);
    struct Case
    {
        CString typed;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"SI75101 SI99999\nSI75201", {"SI75101", "SI75201"}},
        {"SI751*", {"SI75101", "SI75102", "SI75103", "SI75104"}},
        {"SI75'101", {}},
        {"SI75101') OR ('1'='1", {}},
        {"\"SI75101\"", {}},
        {thousand, {"SI75101"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Found(BuildPTFSearchStatement(c.typed)), c.found) << c.typed.Left(40);
}

namespace
{
struct PTFSearchCommandTest : ConnectionDialogsFixture
{
    // Answers the PTF prompt with the text once it shows.
    static void AnswerPrompt(const char* text, CString* title)
    {
        QTimer::singleShot(0,
                           [text, title]
                           {
                               CVantrelInputDlg* input = nullptr;
                               WaitFor([&] { return (input = ModalDialog<CVantrelInputDlg>()) != nullptr; });
                               if (!input)
                                   return;
                               input->GetWindowText(*title);
                               Type(*input, IDC_VALUE, text);
                               Click(*input, IDOK);
                           });
    }
    static CString Release(const CString& system) { return system == "OLD" ? "700" : "750"; }
    CString LastShown() const
    {
        const auto shown = m_view.ShownTexts();
        return shown.empty() ? CString() : shown.back().text;
    }
    RoutedTestWindow m_view{WindowKind::ConnectionListView, true, &m_app};
};
} // namespace

TEST_F(PTFSearchCommandTest, OneReportWindowPerSystemAtSevenOneOrLater)
{
    m_app.m_setConnected = {"SYS1", "OLD"};
    CString title;
    AnswerPrompt("SI75101 SI75201", &title);
    RunPTFSearch(&m_view, {"SYS1", "OLD"}, &Release);
    EXPECT_EQ(title, "PTF Search on 2 systems");
    const std::vector<CVantrelQueryDefinition*> reports = m_app.OpenedReports();
    ASSERT_EQ(reports.size(), 1u) << "the 7.0 system is skipped";
    std::unique_ptr<CVantrelQueryDefinition> report(reports[0]);
    EXPECT_EQ(report->m_strSystemName, "SYS1");
    EXPECT_EQ(report->m_vecSQLMarkerValues, (std::vector<CString>{"SI75101", "SI75201"}));
    EXPECT_NE(report->m_strSQL.Find("IN(?, ?)"), -1);
    EXPECT_EQ(report->m_strReportDesc, "PTF search on SI75101,SI75201");
}

TEST_F(PTFSearchCommandTest, RefusalsStopBeforeAnyWindow)
{
    RunPTFSearch(&m_view, {}, &Release);
    EXPECT_EQ(LastShown(), "Nothing selected");
    RunPTFSearch(&m_view, {"OLD"}, &Release);
    EXPECT_EQ(LastShown(), "This option is not supported for OS VRM 700");
    m_app.m_setConnected = {"SYS2"};
    CString title;
    AnswerPrompt("SI75101", &title);
    RunPTFSearch(&m_view, {"SYS1", "SYS2"}, &Release);
    EXPECT_EQ(LastShown(), "SYS1: No connection");
    EXPECT_TRUE(m_app.OpenedReports().empty()) << "the search stops at the first system without a connection";
}
