// Saves of reports and graphs into a local user-defined reports database: the SQL turned
// back into parameters, the numbering with its unique key and limit, replace, and a
// graph save that stores both rows or neither.
#include "GraphCatalogFixture.h"

#include "GraphDefinitions.h"
#include "PumpUntil.h"
#include "ReportCatalog.h"
#include "ReportDefinitionServices.h"
#include "UserDefinitionSaves.h"
#include "UserGraphRow.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QFile>

namespace
{
// A system collection's report as it runs for collection C1 of QPFRDATA.
const char* const kPreparedSQL = "SELECT A.INTNUM, A.CPU FROM QPFRDATA/QAPMSYSTEM A, QTEMP/QAPMJOBMI_QPFRDATA_C1 B "
                                 "WHERE A.INTNUM = B.INTNUM AND B.MBR = 'C1' AND B.NAME <> 'it''s'";

class UserDefinitionSavesTest : public GraphCatalogFixture
{
protected:
    void SetUp() override
    {
        GraphCatalogFixture::SetUp();
        InstallReportDefinitions();
        InstallGraphDefinitions();
        CReportCatalog::Install();
        m_db = CString(std::getenv("VANTREL_TEST_ROOT")) + "/data/UserSaves.mdb";
        QFile::remove(m_db.Q());
        m_created.push_back(m_db);
        CVantrelPreferences::SetString("LocalReportsDB", m_db, TRUE);
        CVantrelPreferences::SetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 1, TRUE);
        CVantrelDBConnectionMap::DisconnectAll(CString());
    }
    void TearDown() override
    {
        CVantrelDBConnectionMap::DisconnectAll(CString());
        SetReportDefinitionLink(nullptr);
        SetGraphDefinitionLink(nullptr);
        GraphCatalogFixture::TearDown();
    }
    static std::unique_ptr<CVantrelQueryDefinition> Prepared()
    {
        auto d = std::make_unique<CVantrelQueryDefinition>("SYS1", "QPFRDATA", "QAPMSYSTEM", "C1");
        d->m_iComponentType = 5;
        d->SetCollectionAndLibrary("C1", "QPFRDATA");
        d->m_strSQL = kPreparedSQL;
        d->m_strDescription = "CPU on SYS1's intervals";
        d->m_mapParameterizedSQLValues["<<HOST>>"] = "SYS1";
        d->m_strCreatedBy = "analyst";
        return d;
    }
    // The rows of the user database, the columns joined by "|".
    std::vector<CString> Rows(const char* sql)
    {
        CVantrelDBConnectionMap::DisconnectAll(CString());
        std::vector<CString> rows;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(m_db.ToStdString().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            return rows;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        while (statement && sqlite3_step(statement) == SQLITE_ROW)
        {
            CString row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
            {
                const unsigned char* text = sqlite3_column_text(statement, i);
                row += (i ? "|" : "") + CString(text ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }
    void Exec(const char* sql)
    {
        CVantrelDBConnectionMap::DisconnectAll(CString());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(m_db.ToStdString().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    bool Save(CVantrelQueryDefinition& d, bool replace = false)
    {
        return CUserDefinitionSaves::SaveQueryDefinition(m_app.get(), d, replace, false);
    }
    bool Posted(const CString& text)
    {
        PumpUntil([&] { return !m_app->Texts().empty(); }, 2000);
        for (const CString& shown : m_app->Texts())
            if (shown == text)
                return true;
        return false;
    }

    CString m_db;
};
} // namespace

TEST(UserDefinitionParameterTest, CollectionValuesBecomeParameters)
{
    const struct
    {
        const char* library;
        const char* member;
        const char* run;
        const char* sql;
        const char* expected;
    } cases[] = {
        // The library pass ignores case; the member pass does not.
        {"QZKM1", "Q1", "", "SELECT * FROM qzkm1/qapmjobmi WHERE X = 'q1'",
         "SELECT * FROM <<LIBNAME>>/qapmjobmi WHERE X = ''q1''"},
        {"QPFRDATA", "C1", "", kPreparedSQL,
         "SELECT A.INTNUM, A.CPU FROM <<LIBNAME>>/QAPMSYSTEM A, QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> B WHERE "
         "A.INTNUM = B.INTNUM AND B.MBR = ''<<MBRNAME>>'' AND B.NAME <> ''it''''s''"},
        // A library at the start of a line keeps one blank before it; a tab counts as one.
        {"LIB", "M", "", "SELECT *\r\nFROM X\r\nLIB/T,\tLIB/U", "SELECT *\r\n FROM X\r\n <<LIBNAME>>/T, <<LIBNAME>>/U"},
        {"LIB", "Q2", "7", "SELECT * FROM QTEMP/T_Q2_7 WHERE (Q2) = 1",
         "SELECT * FROM QTEMP/T_<<MBRNAME>>_<<RUN#>> WHERE (<<MBRNAME>>) = 1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.sql);
        CVantrelQueryDefinition d("SYS1", c.library, "", c.member);
        d.SetCollectionAndLibrary(c.member, c.library);
        d.m_strRunNumber = c.run;
        d.m_strSQL = c.sql;
        EXPECT_EQ(CUserDefinitionSaves::ParameterizeSQL(d), c.expected);
    }
    CVantrelQueryDefinition timed("SYS1", "L", "", "M");
    timed.m_strSQL = "SELECT T0 AS TIMEINT FROM X WHERE D < '2026-01-02' GROUP BY T0";
    timed.m_mapParameterizedSQLValues = {
        {"<<MAXDTETIM>>", "2026-01-02"}, {"<<TIMERANGEX>>", "T0"}, {"<<TIMERANGEGRPBY>>", "T0"}};
    EXPECT_EQ(CUserDefinitionSaves::ParameterizeSQL(timed),
              "SELECT <<TIMERANGEX>> AS TIMEINT FROM X WHERE D < ''<<MAXDTETIM>>'' GROUP BY <<TIMERANGEGRPBY>>");
}

TEST(UserDefinitionParameterTest, StackedFilterIsWrittenAsANumberText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"5", "5"}, {"2.5", "2.50"}, {"0.5", ".50"}, {"", "0"}, {"0", "0"}};
    for (const auto& [filter, text] : cases)
        EXPECT_EQ(StackedFilterText(filter), text) << filter;
}

TEST_F(UserDefinitionSavesTest, ReportsAreNumberedReplacedAndRefusedPastTheLimit)
{
    auto first = Prepared();
    ASSERT_TRUE(Save(*first));
    EXPECT_EQ(first->m_strReportID, "1");
    const auto rows =
        Rows("SELECT SIDCOMP, SQRYCAT, SREFNO, MINVRM, SQLSTMT, SDESC, SCRTUSR FROM QAZKMSQL WHERE SIDCOMP = 'CS'");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], "CS|DTL|1|710|SELECT A.INTNUM, A.CPU FROM <<LIBNAME>>/QAPMSYSTEM A, QTEMP/QAPMJOBMI_<<LIBNAME>>_"
                       "<<MBRNAME>> B WHERE A.INTNUM = B.INTNUM AND B.MBR = '<<MBRNAME>>' AND B.NAME <> 'it''s'|CPU on "
                       "<<HOST>>'s intervals|analyst");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QAZKMSQL WHERE SIDCOMP = 'CS' AND MODIFIEDON > '2020'"),
              std::vector<CString>{"1"});

    // The next save gets 2; replace removes the old row once the new one is in.
    auto second = Prepared();
    ASSERT_TRUE(Save(*second));
    EXPECT_EQ(second->m_strReportID, "2");
    ASSERT_TRUE(Save(*second, true));
    EXPECT_EQ(second->m_strReportID, "3");
    EXPECT_EQ(Rows("SELECT SREFNO FROM QAZKMSQL WHERE SIDCOMP = 'CS' ORDER BY SREFNO"),
              (std::vector<CString>{"1", "3"}));

    // A number taken between the count and the insert: the next one is used.
    Exec("CREATE TRIGGER TAKEN BEFORE INSERT ON QAZKMSQL WHEN NEW.SREFNO = 4 BEGIN "
         "INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SREFNO) VALUES ('CS', 'DTL', 4); END;");
    auto raced = Prepared();
    ASSERT_TRUE(Save(*raced));
    EXPECT_EQ(raced->m_strReportID, "5");
    Exec("DROP TRIGGER TAKEN");

    // Each user menu range holds 2000 ids.
    Exec("INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SREFNO) VALUES ('CS', 'DTL', 1999)");
    auto late = Prepared();
    EXPECT_FALSE(Save(*late));
    EXPECT_TRUE(late->m_strReportID.IsEmpty());
    EXPECT_TRUE(Posted("Cannot save query definition; User-defined report numbers are exhausted"));
    EXPECT_EQ(Rows("SELECT SREFNO FROM QAZKMSQL WHERE SIDCOMP = 'CS' ORDER BY SREFNO"),
              (std::vector<CString>{"1", "3", "5", "1999"}));
}

TEST_F(UserDefinitionSavesTest, GraphSaveStoresBothRowsOrNeither)
{
    auto d = Prepared();
    auto* graph = new CVantrelGraphDefinition;
    d->SetGraphDefinition(graph);
    graph->m_strGraphDesc = "CPU of SYS1's jobs";
    graph->m_strXTitle = "Interval's end";
    graph->m_strY1Title = "CPU";
    graph->m_vecXFields = {CVantrelGraphDefinition::MakeGraphField("INTNUM", "Interval")};
    graph->m_vecY1Fields = {CVantrelGraphDefinition::MakeGraphField("CPU", "CPU"),
                            CVantrelGraphDefinition::MakeGraphField("WAIT", "Wait")};
    graph->m_strY1ScaleMax = "100";
    graph->m_strStackedFilter = "2.5";
    graph->m_iBarsPerPage = -1;
    ASSERT_TRUE(CUserDefinitionSaves::SaveGraphDefinition(m_app.get(), *d, false));
    EXPECT_EQ(graph->m_lGraphID, 1);
    EXPECT_EQ(d->m_strReportID, "1");
    EXPECT_EQ(Rows("SELECT SQRYCAT, SREFNO, SDESC FROM QAZKMSQL WHERE SIDCOMP = 'CS'"),
              std::vector<CString>{"SUM|1|CPU on <<HOST>>'s intervals"});
    EXPECT_EQ(
        Rows("SELECT SIDCOMP, SQRYCAT, GRAPHID, SREFNO, GRAPHDESC, XFIELDS, XTITLE, Y1FIELDS, Y1MAXSCALE, "
             "BARSPERPAGE, STACKEDFILTER, MODIFIEDBY FROM QAZKMGPH"),
        std::vector<CString>{"CS|SUM|1|1|CPU of <<HOST>>'s jobs|INTNUM|Intervals end|CPU, WAIT|100|0|2.5|ANALYST"})
        << "the filter goes as the number 2.50 into a text column";

    // A graph row that cannot be stored takes its report row with it.
    Exec("CREATE TRIGGER NOGRAPH BEFORE INSERT ON QAZKMGPH BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    auto failing = Prepared();
    auto* second = new CVantrelGraphDefinition(*graph);
    failing->SetGraphDefinition(second);
    EXPECT_FALSE(CUserDefinitionSaves::SaveGraphDefinition(m_app.get(), *failing, false));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QAZKMSQL WHERE SIDCOMP = 'CS'"), std::vector<CString>{"1"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QAZKMGPH"), std::vector<CString>{"1"});
    Exec("DROP TRIGGER NOGRAPH");

    // Replace: the new rows are in, the old graph and its report are gone.
    d->m_strReportCategory = "SUM";
    ASSERT_TRUE(CUserDefinitionSaves::SaveGraphDefinition(m_app.get(), *d, true));
    EXPECT_EQ(graph->m_lGraphID, 2);
    EXPECT_EQ(Rows("SELECT GRAPHID, SREFNO FROM QAZKMGPH"), std::vector<CString>{"2|2"});
    EXPECT_EQ(Rows("SELECT SREFNO FROM QAZKMSQL WHERE SIDCOMP = 'CS'"), std::vector<CString>{"2"});
}

TEST_F(UserDefinitionSavesTest, SaveWithoutAWindowWritesNothing)
{
    auto d = Prepared();
    EXPECT_FALSE(CUserDefinitionSaves::SaveQueryDefinition(nullptr, *d, false, false));
    EXPECT_FALSE(QFile::exists(m_db.Q()) && !Rows("SELECT * FROM QAZKMSQL WHERE SIDCOMP = 'CS'").empty());
    // The refusal goes to the main window's message bar.
    ASSERT_TRUE(PumpUntil([&] { return !m_app->Texts().empty(); }, 10000));
    EXPECT_GE(m_app->Texts().back().Find("parent window is NULL"), 0) << m_app->Texts().back().ToStdString();
}

TEST_F(UserDefinitionSavesTest, TableLackingAColumnRefusesTheRowWithItsError)
{
    auto first = Prepared();
    ASSERT_TRUE(Save(*first));
    Exec("ALTER TABLE QAZKMSQL DROP COLUMN ALTFIELDS");
    auto d = Prepared();
    EXPECT_FALSE(Save(*d));
    EXPECT_TRUE(d->m_strReportID.IsEmpty());
    PumpUntil([&] { return !m_app->Texts().empty(); }, 2000);
    bool shown = false;
    for (const CString& text : m_app->Texts())
        shown = shown || (text.Find("Cannot save query definition; ") == 0 && text.Find("columns") > 0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Rows("SELECT SREFNO FROM QAZKMSQL WHERE SIDCOMP = 'CS'"), std::vector<CString>{"1"})
        << "nothing half-written";
}
