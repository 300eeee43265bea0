// The page, the series and the group starts of graphs over tables of a demo host: bars
// per page, the values the SELECT of the rows gives, flattened pools past a thousand
// bars, dynamic F-columns and situation rows.
#include "GraphHostSuite.h"

#include "NumberReleaseText.h"
#include "ReportDefinitionServices.h"
#include "NumberText.h"
#include "ReportWindowClasses.h"
#include "SituationCatalog.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// A job-wait report under the job-wait folder's class name, for the class its copies take.
class CVorskDataDefinition : public CVantrelQueryDefinition
{
    DECLARE_DYNAMIC(CVorskDataDefinition)
public:
    using CVantrelQueryDefinition::CVantrelQueryDefinition;
};
IMPLEMENT_DYNAMIC(CVorskDataDefinition, CVantrelQueryDefinition)

class GraphSeriesHostTest : public GraphHostSuite
{
protected:
    // 45 intervals: INTNUM 1..45, DTETIM a text per interval, V = INTNUM * 10.
    void MakeT45()
    {
        ASSERT_TRUE(EnsureTable(
            "GT45", {"CREATE TABLE QGPL/GT45 (INTNUM INTEGER, DTETIM VARCHAR(20), V INTEGER)",
                     "INSERT INTO QGPL/GT45 SELECT N, 'I' || N, N * 10 FROM (SELECT P.D + 10 * Q.D AS N FROM "
                     "QGPL/GDIGITS P, QGPL/GDIGITS Q) X WHERE N BETWEEN 1 AND 45"}));
    }
    // The running collection's member, its QAPMSYSTEM member aliased as QGPL/GSYS.
    CString RunningSystemMember()
    {
        const auto rows = Rows("SELECT CURCOL_LIB, CURCOL FROM QSYS2/COLLECTION_SERVICES_INFO");
        if (rows.size() != 1 || rows[0][0] != "QPFRDATA")
            return CString();
        EnsureTable("GSYS", {"CREATE ALIAS QGPL/GSYS FOR " + rows[0][0] + "/QAPMSYSTEM(" + rows[0][1] + ")"});
        return rows[0][1];
    }
};
} // namespace

TEST_F(GraphSeriesHostTest, PagesFollowTheBarsPerPageOverAFortyFiveRowReport)
{
    MakeT45();
    struct Case
    {
        const char* type;
        int barsPerPage, requested, firstRow, lastRow, firstRecord, lastRecord;
    };
    for (const Case& c :
         {Case{"VBAR", 20, 21, 21, 40, 20, 40}, Case{"VBAR", 20, 41, 41, 45, 40, 45}, Case{"VBAR", 20, 1, 1, 20, 0, 20},
          Case{"VBAR", 100, 30, 1, 45, 0, 45}, Case{"HBAR", 20, 21, 21, 40, 20, 40}})
    {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.requested));
        auto g =
            Open("SELECT INTNUM, DTETIM, V FROM QGPL/GT45 ORDER BY INTNUM", c.type, "DTETIM", "V", "", c.barsPerPage);
        ASSERT_EQ(g->manager->GetBarCount(), 45) << g->manager->GetMessageLog().ToStdString();
        ASSERT_TRUE(g->manager->BuildSeries(g->view.get(), c.requested));
        EXPECT_EQ(g->manager->m_iFirstRow, c.firstRow);
        EXPECT_EQ(g->manager->m_iLastRow, c.lastRow);
        EXPECT_EQ(g->manager->m_iFirstRecord, c.firstRecord);
        EXPECT_EQ(g->manager->m_iLastRecord, c.lastRecord);
        const bool horizontal = CString(c.type) == "HBAR";
        // Vertical pages start at their first record; horizontal ones at the last record - 1.
        const int barOneRecord = horizontal ? c.lastRecord - 1 : c.firstRecord;
        EXPECT_EQ(g->manager->GetXLabel(1), "I" + IntToString(barOneRecord + 1));
        EXPECT_EQ(g->manager->GetY1Value(0, 1), (barOneRecord + 1) * 10.0);
        EXPECT_EQ(g->manager->BarToRecord(1), horizontal ? c.lastRow - 1 : c.firstRecord);
    }
}

// A report given more rows in advance than its statement returns (a grouped report over a
// collection counted by its intervals) draws only the rows it got, not empty bars after them.
TEST_F(GraphSeriesHostTest, ARowCountGivenInAdvanceShrinksToTheRowsTheStatementReturns)
{
    MakeT45();
    auto g = Open("SELECT INTNUM, DTETIM, V FROM QGPL/GT45 WHERE INTNUM <= 8 ORDER BY V DESC", "VBAR", "DTETIM", "V",
                  "", -1, nullptr, 45);
    // As a run that ends before its first fetch leaves it: the bars counted from the count
    // given in advance.
    g->manager->m_lBarCount = 45;
    ASSERT_TRUE(g->manager->BuildSeries(g->view.get(), 1));
    EXPECT_EQ(g->manager->GetBarCount(), 8);
    EXPECT_EQ(g->manager->m_iFirstRow, 1);
    EXPECT_EQ(g->manager->m_iLastRow, 8);
    EXPECT_EQ(g->manager->GetPageBarCount(), 8);
    EXPECT_EQ(g->manager->GetXLabel(1), "I8");
    EXPECT_EQ(g->manager->GetXLabel(8), "I1");
}

TEST_F(GraphSeriesHostTest, CpuByIntervalOverTheRunningCollectionPlotsTheMembersRows)
{
    const CString member = RunningSystemMember();
    ASSERT_FALSE(member.IsEmpty());
    const CString alias = "QGPL/GSYS";
    // With automatic scaling off the build fixes the axis at the page's maximum plus 10 %.
    CVantrelPreferences::SetInt("AutoScaling", 0, TRUE);
    // The catalogue's "CPU by interval" over the collection, its statement prepared as the
    // report prepares it, the collection's alias in place of the report's.
    InstallReportDefinitions();
    const CatalogueGraph catalogue = Catalogue("CS", 2, 1);
    ASSERT_EQ(catalogue.x, "INTENDSTR");
    ASSERT_EQ(catalogue.y1, "SYSPTU,SYSIFUS");
    CVantrelQueryDefinition report(kSystem, "QPFRDATA", "", member);
    report.m_iComponentType = 5;
    report.m_strLibraryName = report.m_strCollectionLib = "QPFRDATA";
    report.m_strMemberName = report.m_strCollectionName = member;
    report.SetSQL(catalogue.sql);
    ASSERT_TRUE(report.PrepareDefinition());
    CString sql = report.m_strSQL;
    ASSERT_EQ(sql.Replace("QTEMP/QAPMSYSTEM_QPFRDATA_" + member, alias), 1) << sql.ToStdString();
    const auto rows = Rows("SELECT INTNUM, DTETIM, SYSPTU, SYSIFUS FROM " + alias + " ORDER BY INTNUM");
    ASSERT_EQ(rows.size(), 220u);
    auto g = Open(sql, catalogue.type, catalogue.x, catalogue.y1);
    ASSERT_TRUE(g->manager->BuildSeries(g->view.get(), 1)) << g->manager->m_strBuildError.ToStdString();
    EXPECT_EQ(g->manager->m_iFirstRow, 1);
    EXPECT_EQ(g->manager->m_iLastRow, 220);
    double maximum = 0;
    for (int bar = 1; bar <= 220; ++bar)
    {
        const std::vector<CString>& row = rows[static_cast<size_t>(bar - 1)];
        // The label is the interval's number and end, as the time grouping of single
        // intervals shows them: its DTETIM's month, day and time.
        const CString& d = row[1];
        ASSERT_EQ(g->manager->GetXLabel(bar).Trim(), "[" + row[0] + "] " + d.Mid(2, 2) + "/" + d.Mid(4, 2) + " " +
                                                         d.Mid(6, 2) + ":" + d.Mid(8, 2) + ":" + d.Mid(10, 2))
            << bar;
        ASSERT_EQ(g->manager->GetFieldText(bar, "DTETIM").Trim(), d) << bar;
        ASSERT_DOUBLE_EQ(g->manager->GetY1Value(0, bar), TextToDouble(row[2])) << bar;
        ASSERT_DOUBLE_EQ(g->manager->GetY1Value(1, bar), TextToDouble(row[3])) << bar;
        maximum = std::max({maximum, TextToDouble(row[2]), TextToDouble(row[3])});
    }
    EXPECT_GT(maximum, 0);
    EXPECT_EQ(g->graph->m_strY1ScaleMax, FormatDouble(maximum + static_cast<float>(maximum * 0.1), 3));
    EXPECT_EQ(g->graph->m_iY1FieldsWithData, 2);

    // A page without one value keeps one tiny value for the chart to scale by.
    auto zero = Open("SELECT INTNUM, DTETIM, SYSPTU * 0 AS SYSPTU FROM " + alias + " ORDER BY INTNUM", "LINE", "DTETIM",
                     "SYSPTU");
    ASSERT_TRUE(zero->manager->BuildSeries(zero->view.get(), 1));
    EXPECT_EQ(zero->manager->GetY1Value(0, 1), 1e-15);
    EXPECT_EQ(zero->manager->GetY1Value(0, 2), 0.0);
}

// The catalogue's "CPU share of the interval" forces normalisation: each value is its share
// of the interval's processor time, DELTATIME, in percent.
TEST_F(GraphSeriesHostTest, ANormalisedAreaPlotsEachValueAsAShareOfItsIntervalTime)
{
    const CString member = RunningSystemMember();
    ASSERT_FALSE(member.IsEmpty());
    InstallReportDefinitions();
    const CatalogueGraph catalogue = Catalogue("CS", 43, 8);
    ASSERT_EQ(catalogue.type, "AREA");
    CString sql = catalogue.sql;
    ASSERT_EQ(sql.Replace("QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>>", "QGPL/GSYS"), 1);
    const auto rows = Rows(sql);
    ASSERT_EQ(rows.size(), 220u);
    auto g = Open(sql, catalogue.type, catalogue.x, catalogue.y1, "", -1,
                  [](CVantrelGraphDefinition& graph) { graph.m_bForceNormalization = TRUE; });
    EXPECT_TRUE(g->manager->m_bNormalize);
    ASSERT_TRUE(g->manager->BuildSeries(g->view.get(), 1));
    for (int bar = 1; bar <= 220; ++bar)
    {
        const std::vector<CString>& row = rows[static_cast<size_t>(bar - 1)];
        ASSERT_GT(TextToDouble(row[3]), 0) << bar;
        ASSERT_NEAR(g->manager->GetY1Value(0, bar), TextToDouble(row[2]) / TextToDouble(row[3]) * 100, 1e-9) << bar;
    }
}

TEST_F(GraphSeriesHostTest, MissingFieldsAndBadTextsFailOrReadAsZero)
{
    MakeT45();
    struct Case
    {
        const char* x;
        const char* y1;
        const char* y2;
        const char* error;
    };
    for (const Case& c :
         {Case{"NOPE", "V", "",
               "Graph definition error: X-axis field 'NOPE' does not exist in the current SQL statement."},
          Case{"DTETIM", "NOPE", "",
               "Graph definition error: Primary Y-axis field 'NOPE' does not exist in the current SQL statement."},
          Case{"DTETIM", "V", "NOPE",
               "Graph definition error: Secondary Y-axis field 'NOPE' does not exist in the current SQL statement."}})
    {
        auto g = Open("SELECT INTNUM, DTETIM, V FROM QGPL/GT45 ORDER BY INTNUM", "VBAR", c.x, c.y1, c.y2);
        EXPECT_FALSE(g->manager->BuildSeries(g->view.get(), 1));
        EXPECT_EQ(g->manager->m_strBuildError, c.error);
        EXPECT_EQ(g->manager->GetPageBarCount(), 0);
    }
    // A label text is no number: it reads as 0; a scaling text of 0 divides nothing.
    auto g = Open("SELECT INTNUM, DTETIM, V FROM QGPL/GT45 ORDER BY INTNUM", "VBAR", "INTNUM", "DTETIM,V", "", -1,
                  [](CVantrelGraphDefinition& graph) { graph.m_strY1Scaling = "zero"; });
    ASSERT_TRUE(g->manager->BuildSeries(g->view.get(), 1));
    EXPECT_EQ(g->manager->GetY1Value(0, 3), 0.0);
    EXPECT_EQ(g->manager->GetY1Value(1, 3), 30.0);
    // A report text without a SELECT counts no bars and builds nothing.
    auto none = Open("VALUES 1", "VBAR", "INTNUM", "V", "", -1,
                     [](CVantrelGraphDefinition& graph)
                     {
                         graph.m_bFlattened = TRUE;
                         graph.m_strStackedField = "K";
                     });
    EXPECT_EQ(none->manager->GetBarCount(), 0);
    EXPECT_FALSE(none->manager->BuildSeries(none->view.get(), 1));
}

TEST_F(GraphSeriesHostTest, AFlattenedPoolGraphKeepsEveryBarPastAThousand)
{
    // 1,440 intervals of three pools, numbered by ROW_NUM as the report's paging does.
    ASSERT_TRUE(EnsureTable(
        "GPOOLS", {"CREATE TABLE QGPL/GPOOLS (ROW_NUM INTEGER, INTNUM INTEGER, POOL INTEGER, PODBF INTEGER)",
                   "INSERT INTO QGPL/GPOOLS SELECT (N - 1) * 3 + PL.D, N, PL.D, N * 10 + PL.D FROM (SELECT P.D + 10 * "
                   "Q.D + 100 * R.D + 1000 * S.D AS N FROM QGPL/GDIGITS P, QGPL/GDIGITS Q, QGPL/GDIGITS R, "
                   "QGPL/GDIGITS S) X, QGPL/GDIGITS PL WHERE N BETWEEN 1 AND 1440 AND PL.D BETWEEN 1 AND 3"}));
    // The group-start query runs on a copy made in the class of the report's component.
    int copies = 0;
    RegisterDefinitionCopier("CZYVDataDefinition",
                             [&copies](CVantrelQueryDefinition* source)
                             {
                                 ++copies;
                                 return new CVantrelQueryDefinition(source);
                             });
    auto g = Open("SELECT ROW_NUM, INTNUM, POOL, PODBF FROM QGPL/GPOOLS ORDER BY ROW_NUM", "STACKVBAR", "INTNUM",
                  "PODBF", "", 288,
                  [](CVantrelGraphDefinition& graph)
                  {
                      graph.m_bFlattened = TRUE;
                      graph.m_strStackedField = "POOL";
                  });
    ASSERT_EQ(g->manager->GetBarCount(), 1440) << g->manager->GetMessageLog().ToStdString();
    EXPECT_EQ(g->manager->GetGroupStartRow(1300), 3901);
    RegisterDefinitionCopier("CZYVDataDefinition", nullptr);
    EXPECT_EQ(copies, 1);
    // A job-wait report's copy is made in the job-wait definitions' class.
    int jobWaitCopies = 0;
    RegisterDefinitionCopier("CVorskDataDefinition",
                             [&jobWaitCopies](CVantrelQueryDefinition* source)
                             {
                                 ++jobWaitCopies;
                                 return new CVantrelQueryDefinition(source);
                             });
    m_iComponentType = 1;
    m_makeReport = [] { return std::make_unique<CVorskDataDefinition>(kSystem, "", "", ""); };
    auto jobWait = Open("SELECT ROW_NUM, INTNUM, POOL, PODBF FROM QGPL/GPOOLS ORDER BY ROW_NUM", "STACKVBAR", "INTNUM",
                        "PODBF", "", 288,
                        [](CVantrelGraphDefinition& graph)
                        {
                            graph.m_bFlattened = TRUE;
                            graph.m_strStackedField = "POOL";
                        });
    m_iComponentType = 5;
    m_makeReport = nullptr;
    RegisterDefinitionCopier("CVorskDataDefinition", nullptr);
    EXPECT_EQ(jobWaitCopies, 1);
    EXPECT_EQ(jobWait->manager->GetBarCount(), 1440);

    ASSERT_TRUE(g->manager->BuildSeries(g->view.get(), 1201));
    EXPECT_EQ(g->manager->m_iFirstRow, 1201);
    EXPECT_EQ(g->manager->m_iLastRow, 1440);
    EXPECT_EQ(g->manager->m_iFirstRecord, 3600);
    ASSERT_EQ(g->graph->m_vecY1Fields.size(), 3u) << "one series per pool";
    const auto bar1 = Rows("SELECT POOL, PODBF FROM QGPL/GPOOLS WHERE INTNUM = 1201 ORDER BY POOL");
    ASSERT_EQ(bar1.size(), 3u);
    for (const auto& row : bar1)
    {
        const int series = g->graph->FindField(row[0], g->manager->FindColumn("PODBF"), true);
        ASSERT_GE(series, 0) << row[0].ToStdString();
        EXPECT_EQ(g->manager->GetY1Value(series, 1), TextToDouble(row[1]));
        EXPECT_EQ(g->manager->GetY1Value(series, 240), 1440 * 10.0 + TextToDouble(row[0]));
    }
    EXPECT_EQ(g->manager->GetXLabel(1).Trim(), "1201");

    // A primary template without its column fails the build as a secondary one does.
    auto missing = Open("SELECT ROW_NUM, INTNUM, POOL, PODBF FROM QGPL/GPOOLS ORDER BY ROW_NUM", "STACKVBAR", "INTNUM",
                        "PODBF,NOPE", "", 288,
                        [](CVantrelGraphDefinition& graph)
                        {
                            graph.m_bFlattened = TRUE;
                            graph.m_strStackedField = "POOL";
                        });
    EXPECT_FALSE(missing->manager->BuildSeries(missing->view.get(), 1));
    EXPECT_EQ(missing->manager->m_strBuildError,
              "Graph definition error: Primary Y-axis field 'NOPE' does not exist in the current SQL statement.");
}

TEST(GraphGroupStartStatement, SplitsWithPartsAndScripts)
{
    EXPECT_EQ(CVantrelGraphDataManager::BuildGroupStartStatement(
                  "WITH W AS (SELECT 1 AS A FROM T)\r\n--ENDWITH\r\nSELECT A, B, ROW_NUM FROM W;\r\n", "A, B"),
              "WITH W AS (SELECT 1 AS A FROM T)\r\n\r\n--ENDWITH\r\nselect MIN(ROW_NUM) from (\r\nSELECT A, B, ROW_NUM "
              "FROM W) X GROUP BY A, B ORDER BY 1");
    EXPECT_EQ(CVantrelGraphDataManager::BuildGroupStartStatement("SET PATH = X; SELECT A, ROW_NUM FROM T;", "A"),
              "select MIN(ROW_NUM) from (SELECT A, ROW_NUM FROM T) X GROUP BY A ORDER BY 1");
    EXPECT_EQ(CVantrelGraphDataManager::BuildGroupStartStatement("SELECT A, ROW_NUM FROM T;", "A"),
              "select MIN(ROW_NUM) from (SELECT A, ROW_NUM FROM T) X GROUP BY A ORDER BY 1");
}

TEST_F(GraphSeriesHostTest, DynamicFColumnsKeepTheColumnsWhoseFirstRowHoldsTheFilter)
{
    ASSERT_TRUE(EnsureTable("GFCOLS", {"CREATE TABLE QGPL/GFCOLS (N INTEGER, F1 VARCHAR(20), F2 VARCHAR(20), "
                                       "F3 VARCHAR(20), F4 VARCHAR(20))",
                                       "INSERT INTO QGPL/GFCOLS VALUES (0, 'x', 'CPU busy', 'Disk', 'CPU wait'), "
                                       "(1, '5', '6', '7', '8'), (2, '9', '10', '11', '12')"}));
    auto g = Open("SELECT N, F1, F2, F3, F4 FROM QGPL/GFCOLS ORDER BY N", "VBAR", "N", "<<FNNN_CPU>>");
    ASSERT_TRUE(g->manager->BuildSeries(g->view.get(), 1));
    ASSERT_EQ(g->graph->m_vecY1Fields.size(), 2u);
    EXPECT_EQ(g->graph->m_vecY1Fields[0].m_strName, "F2");
    EXPECT_EQ(g->graph->m_vecY1Fields[0].m_strDesc, "CPU busy");
    EXPECT_EQ(g->graph->m_vecY1Fields[1].m_strName, "F4");
    EXPECT_FALSE(g->graph->m_vecY1Fields[0].m_strColor.IsEmpty());
    EXPECT_EQ(g->manager->GetY1Value(0, 2), 6.0);
    EXPECT_EQ(g->manager->GetY1Value(1, 3), 12.0);
}

TEST_F(GraphSeriesHostTest, SelectionKeysAndMemberBreaks)
{
    MakeT45();
    auto g = Open("SELECT INTNUM, DTETIM, V, CASE WHEN INTNUM < 11 THEN 'M1' ELSE 'M2' END AS MBRNAME FROM QGPL/GT45 "
                  "ORDER BY INTNUM",
                  "VBAR", "DTETIM", "V");
    ASSERT_TRUE(g->manager->BuildSeries(g->view.get(), 1));
    EXPECT_EQ(g->manager->IsXValueMarked(11), 1);
    EXPECT_EQ(g->manager->IsXValueMarked(10), 0);

    CVantrelGraphDataManager& m = *g->manager;
    m.Select(3, 0);
    EXPECT_TRUE(m.IsSelected(3, 0));
    EXPECT_FALSE(m.IsSelected(3, 1));
    m.Deselect(7, 0);
    EXPECT_EQ(m.m_iLastSelectedRow, 3) << "deselecting a row that is not selected changes nothing";
    m.SelectRange(5, 2);
    ASSERT_EQ(m.GetSelection().size(), 1u);
    EXPECT_EQ(m.GetSelection().begin()->first, "RANGE_2_5");
    EXPECT_TRUE(m.IsSelected(4, 7));
    std::vector<int> rows;
    ASSERT_TRUE(m.GetSelectedRows(rows));
    EXPECT_EQ(rows, (std::vector<int>{2, 3, 4, 5}));
    ASSERT_TRUE(m.GetSelectedRange(rows));
    EXPECT_EQ(rows, (std::vector<int>{2, 5}));
    // Once the chart has its legend, a selection cleared with redrawing clears the legend's
    // filter values; one cleared without does not.
    m.BuildGraph(g->view.get(), FALSE, FALSE);
    const int clears = g->view->m_legend.m_iFilterClears;
    m.ClearSelection(false);
    EXPECT_EQ(g->view->m_legend.m_iFilterClears, clears);
    m.Select(3, 0);
    m.ClearSelection(true);
    EXPECT_EQ(g->view->m_legend.m_iFilterClears, clears + 1);
    EXPECT_FALSE(m.GetSelectedRows(rows));

    // A bar's share of its record's TOTALTIME, in percent with two decimals.
    auto shares = Open("SELECT INTNUM, DTETIM, V, CASE WHEN INTNUM = 2 THEN 0 ELSE 4000 END AS TOTALTIME FROM "
                       "QGPL/GT45 ORDER BY INTNUM",
                       "VBAR", "DTETIM", "V");
    ASSERT_TRUE(shares->manager->BuildSeries(shares->view.get(), 1));
    EXPECT_EQ(shares->manager->GetPercentOfTotalTime(1, "1,500"), "37.50");
    EXPECT_EQ(shares->manager->GetPercentOfTotalTime(2, "1000"), "") << "no total time";
}

TEST_F(GraphSeriesHostTest, SituationRowsAreKeyedByIntervalEndAndNamedFromTheGlobalList)
{
    const std::string flags3 = std::string(2, '0') + "1" + std::string(67, '0');
    const std::string flags1and3 = "101" + std::string(67, '0');
    ASSERT_TRUE(EnsureTable(
        "GSIT", {"CREATE TABLE QGPL/GSIT (INTNUM INTEGER, INTENDSTR VARCHAR(26), SITID VARCHAR(4), SITFLAGS "
                 "VARCHAR(80), SITSTRTIME VARCHAR(26), SITENDTIME VARCHAR(26), V INTEGER)",
                 CString("INSERT INTO QGPL/GSIT VALUES (1, 'T1', '1', '', 'S1', '', 5), (2, 'T2', 'X', '") +
                     flags3.c_str() + "', '', '', 6), (3, 'T3', 'X', '" + std::string(60, '1').c_str() +
                     "', '', '', 7), (4, 'T4', 'X', '" + flags1and3.c_str() +
                     "', '', '', 8), (5, 'T5', '', '', '', "
                     "'', 9)"}));
    const CString sql = "SELECT INTNUM, INTENDSTR, SITID, SITFLAGS, SITSTRTIME, SITENDTIME, V FROM QGPL/GSIT ORDER BY "
                        "INTNUM";
    ASSERT_FALSE(LoadSituations().empty()) << "the maker's catalogues beside the program";

    auto all = Open(sql, "VBAR", "INTNUM", "V");
    ASSERT_TRUE(all->manager->BuildSeries(all->view.get(), 1));
    CSituationRecord record;
    ASSERT_TRUE(all->manager->GetSituation("T1", record));
    EXPECT_EQ(record.m_strID, "CS1");
    EXPECT_EQ(record.m_strName, "CPU utilization above 90 percent");
    EXPECT_EQ(record.m_strColor, "255,0,0");
    EXPECT_EQ(record.m_strStartTime, "S1");
    // A row in several situations: red with every situation shown, its flags listed.
    ASSERT_TRUE(all->manager->GetSituation("T4", record));
    EXPECT_EQ(record.m_vecFlaggedIDs, (std::vector<CString>{"1", "3"}));
    // Flags under 70 characters are ignored; a row without a situation adds none.
    ASSERT_TRUE(all->manager->GetSituation("T3", record));
    EXPECT_TRUE(record.m_vecFlaggedIDs.empty());
    EXPECT_FALSE(all->manager->GetSituation("T5", record));

    auto third = Open(sql, "VBAR", "INTNUM", "V", "", -1,
                      [](CVantrelGraphDefinition& graph) { graph.m_iSelectedSituation = 3; });
    ASSERT_TRUE(third->manager->BuildSeries(third->view.get(), 1));
    ASSERT_TRUE(third->manager->GetSituation("T2", record));
    EXPECT_EQ(record.m_strID, "CS3") << "an X row with selected 3 takes the key of situation 3";
    EXPECT_EQ(record.m_vecFlaggedIDs, std::vector<CString>{"3"});
    EXPECT_FALSE(third->manager->GetSituation("T1", record)) << "another situation's row has no end time";
}

TEST_F(GraphSeriesHostTest, PagingThroughAHundredThousandIntervalsKeepsTheCacheBounded)
{
    ASSERT_TRUE(EnsureTable(
        "GWALK", {"CREATE TABLE QGPL/GWALK (N INTEGER, INTENDSTR VARCHAR(32), V1 INTEGER, V2 INTEGER)",
                  "INSERT INTO QGPL/GWALK SELECT N, 'E' || N, N, N - (N / 13) * 13 FROM (SELECT P.D + 10 * Q.D + 100 * "
                  "R.D + 1000 * S.D + 10000 * T.D AS N FROM QGPL/GDIGITS P, QGPL/GDIGITS Q, QGPL/GDIGITS R, "
                  "QGPL/GDIGITS S, QGPL/GDIGITS T) X"}));
    auto g = Open("SELECT N, INTENDSTR, V1, V2 FROM QGPL/GWALK ORDER BY N", "VBAR", "INTENDSTR", "V1,V2", "", 288);
    ASSERT_EQ(g->manager->GetBarCount(), 100000);
    // One page is 289 rows: its bars and the first record of the next page.
    const int bound = CVirtualDataManager::MaxCacheSize + 289;
    int pages = 0;
    int peak = 0;
    for (int first = 1; first <= 100000; first += 288, ++pages)
    {
        ASSERT_TRUE(g->manager->BuildSeries(g->view.get(), first)) << first;
        ASSERT_EQ(g->manager->GetXLabel(1), "E" + IntToString(first - 1)) << first;
        ASSERT_EQ(g->manager->GetY1Value(0, 1), first - 1.0);
        peak = std::max(peak, g->manager->GetCachedRowCount());
        ASSERT_LE(g->manager->GetCachedRowCount(), bound) << "page " << pages;
    }
    EXPECT_EQ(pages, 348);
    EXPECT_GE(peak, CVirtualDataManager::MaxCacheSize - 400) << "the walk reached the trimming";
    EXPECT_FALSE(g->manager->IsRowInCache(0));
    EXPECT_EQ(g->manager->m_iLastRow, 100000);
}

// Bars per page: the graph's own count, else the preference of its orientation, read in its
// report-generation form while reports are being generated.
TEST_F(GraphSeriesHostTest, BarsPerPageFollowTheGraphOrThePreferenceOfItsOrientation)
{
    CVantrelPreferences::SetString("BarsPerPageVert", "100", TRUE);
    CVantrelPreferences::SetString("RGBarsPerPageVert", "50", TRUE);
    CVantrelPreferences::SetString("RGBarsPerPageHorz", "7", TRUE);
    struct Case
    {
        const char* type;
        int graphBars;
        bool generating;
        int expected;
    };
    for (const Case& c : {Case{"VBAR", -1, false, 100}, Case{"HBAR", -1, false, 20}, Case{"VBAR", -1, true, 50},
                          Case{"PIE", -1, true, 7}, Case{"GANTT", -1, false, 20}, Case{"HBAR", 30, true, 30}})
    {
        SCOPED_TRACE(std::string(c.type) + (c.generating ? " generating" : ""));
        g_bGeneratingReports = c.generating;
        CVantrelQueryDefinition report(kSystem, "", "", "");
        CVantrelGraphDefinition graph;
        graph.m_strGraphType = c.type;
        graph.m_iGraphType = CVantrelGraphDefinition::GraphTypeIndex(c.type);
        graph.m_iBarsPerPage = c.graphBars;
        report.SetGraphDefinition(&graph);
        {
            const CVantrelGraphNewDataManager manager(&report, m_window.get(), 0, CString(), FALSE, FALSE, nullptr,
                                                      nullptr, TRUE, 0);
            EXPECT_EQ(manager.m_iBarsPerPage, c.expected);
        }
        report.m_pGraphDefinition = nullptr;
    }
    g_bGeneratingReports = false;
    CVantrelPreferences::SetString("BarsPerPageVert", "288", TRUE);
    CVantrelPreferences::SetString("RGBarsPerPageVert", "288", TRUE);
    CVantrelPreferences::SetString("RGBarsPerPageHorz", "20", TRUE);
}
