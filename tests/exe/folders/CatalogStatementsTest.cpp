// The catalogue lists' statements as the catalogue and the host read them, the texts run
// sections take from their tables, and the command ids of catalogue entries in menus.
#include "CatalogListStatements.h"
#include "CatalogMenuIds.h"
#include "ReportCatalogEntry.h"

#include <gtest/gtest.h>

TEST(CatalogStatementsTest, LevelStatementsOfCollectionsSectionsAndLibraries)
{
    CatalogLevelQuery collection;
    collection.category = "SUM";
    collection.release = "750";
    collection.versionFilter = " AND (SQRYVER IS NULL OR SQRYVER = 0)";
    EXPECT_EQ(BuildCatalogLevelStatement(collection),
              "SELECT DISTINCT A.*, FILTER FROM  QAZKMCATS A LEFT OUTER JOIN PROCEDURES P ON A.PROGRAM = P.PROGRAM "
              "WHERE  A.SQRYCAT = 'SUM' AND A.MINVRM <= 750 AND (A.MAXVRM = 0 OR A.MAXVRM >= 750)  AND (INTERNAL IS "
              "NULL OR INTERNAL = 0)  AND (MODE IS NULL OR MODE <= 2)  AND A.SPARENTID IS NULL AND (A.SQRYVER IS NULL "
              "OR A.SQRYVER = 0) ORDER BY SORDER");

    // A section below a library: its parent id, no release window, internal mode and the library's default filter.
    CatalogLevelQuery library;
    library.category = "O'BRIEN";
    library.internalMode = true;
    library.reportMode = 3;
    library.topLevel = false;
    library.parentID = "12";
    library.versionFilter = " AND SQRYVER = 999 ";
    EXPECT_EQ(BuildCatalogLevelStatement(library),
              "SELECT DISTINCT A.*, FILTER FROM  QAZKMCATS A LEFT OUTER JOIN PROCEDURES P ON A.PROGRAM = P.PROGRAM "
              "WHERE  A.SQRYCAT = 'O''BRIEN' AND (MODE IS NULL OR MODE <= 3)  AND A.SPARENTID = 12 AND A.SQRYVER = "
              "999  ORDER BY SORDER");
}

TEST(CatalogStatementsTest, UserDefinedStatementsLocallyAndOnTheHost)
{
    UserCatalogQuery local;
    local.categoriesTable = "QAZKMCATS";
    local.reportsTable = "QAZKMSQL";
    local.componentCode = "CS";
    local.category = "SUM";
    local.release = "750";
    local.excludeInternal = true;
    EXPECT_EQ(BuildUserCatalogStatement(local),
              "SELECT CATS.*, IIF(TOTAL IS NULL, 0, TOTAL) AS TOTAL2 FROM (SELECT DISTINCT A.*  FROM  QAZKMCATS A  "
              "WHERE SIDCOMP = 'CS'  AND A.SQRYCAT = 'SUM' AND A.MINVRM <= 750 AND (A.MAXVRM = 0 OR A.MAXVRM >= 750)  "
              "AND (INTERNAL IS NULL OR INTERNAL = 0)  AND (MODE IS NULL OR MODE <= 2)  AND A.SPARENTID IS NULL) CATS "
              "LEFT OUTER JOIN (SELECT COUNT(*) as total, SQRYCAT FROM QAZKMSQL WHERE SIDCOMP = 'CS' GROUP BY SQRYCAT "
              ") X ON CATS.SQRYCAT = X.SQRYCAT ORDER BY SGRAPH DESC, SORDER");

    UserCatalogQuery host;
    host.onHost = true;
    host.categoriesTable = "ZKMREPORTS/QAZKMCATS";
    host.reportsTable = "ZKMREPORTS/QAZKMSQL";
    host.componentCode = "VK";
    host.topLevel = false;
    host.parentID = "7";
    EXPECT_EQ(BuildUserCatalogStatement(host),
              "SELECT CATS.*, case when TOTAL is null then 0 else total end as total2 FROM (SELECT DISTINCT A.*  FROM  "
              "ZKMREPORTS/QAZKMCATS A  WHERE SIDCOMP = 'VK'  AND (MODE IS NULL OR MODE <= 2)  AND A.SPARENTID = 7) "
              "CATS LEFT OUTER JOIN (SELECT COUNT(*) as total, SQRYCAT FROM ZKMREPORTS/QAZKMSQL WHERE SIDCOMP = 'VK' "
              "GROUP BY SQRYCAT ) X ON CATS.SQRYCAT = X.SQRYCAT ORDER BY SGRAPH DESC, SORDER");
}

TEST(CatalogStatementsTest, RunTablesOfACollectionAndOfEveryLibrary)
{
    const CString select = "SELECT DISTINCT SYSTEM_TABLE_SCHEMA AS DBXLIB, TABLE_NAME AS DBXLFI, SYSTEM_TABLE_NAME AS "
                           "DBXFIL, TABLE_TEXT AS DBXTXT, LAST_ALTERED_TIMESTAMP AS DBXATS, LONG_COMMENT AS DBXREM FROM "
                           "QSYS2/SYSTABLES WHERE (TABLE_NAME LIKE 'QAZKMCSJ%')";
    EXPECT_EQ(BuildRunTablesStatement("TABLE_NAME LIKE 'QAZKMCSJ%'", "LIB'A", "Q1", false),
              select + " AND SYSTEM_TABLE_SCHEMA = 'LIB''A' AND TABLE_NAME LIKE '%_Q1_%'  ORDER BY "
                       "LAST_ALTERED_TIMESTAMP Desc");
    EXPECT_EQ(BuildRunTablesStatement("TABLE_NAME LIKE 'QAZKMCSJ%'", "LIB", "Q1", true),
              select + " ORDER BY LAST_ALTERED_TIMESTAMP Desc");
}

TEST(CatalogStatementsTest, RunSectionTextsFromTheTable)
{
    const CString pex = "PEXLIB    PEXCOL    RUN01 XXXXXXXX12:30:45TRAILING";
    const struct
    {
        const char* table;
        CString comment;
        CString expected;
    } comments[] = {
        {"PEXSTATSHIER_3", pex, "PEXLIB/PEXCOL/RUN01: 12:30:45"},
        {"PEXSTATSHIER_3", pex.Left(42), pex.Left(42)},
        {"QAZKMCSJ_Q1_3", pex, pex},
    };
    for (const auto& c : comments)
        EXPECT_EQ(RunSectionComment(c.table, c.comment), c.expected) << c.table;

    const struct
    {
        const char* table;
        long run;
    } runs[] = {{"QAZKMCSJ_Q1_3", 3}, {"QAZKMCSJ", 0}, {"QAZKMCSJ_Q1_", 0}, {"QAZKMCSJ_Q1_12", 12}};
    for (const auto& r : runs)
        EXPECT_EQ(RunNumberOfTable(r.table), r.run) << r.table;

    EXPECT_TRUE(RunTableNamesCollection("QAZKMCSJ_C1_1", "C1"));
    EXPECT_FALSE(RunTableNamesCollection("QAZKMCSJ_C12_1", "C1"));
    EXPECT_EQ(DeveloperSectionName("3", "Disk", "SUM", "DISK", "12", "0"), "3-Disk (SUM/DISK) 12, 0");
}

TEST(CatalogStatementsTest, CommandIdsStayInTheirRanges)
{
    const struct
    {
        CatalogMenuKind kind;
        const char* graph;
        const char* report;
        const char* alternate;
        int id;
    } cases[] = {
        {CatalogMenuKind::CatalogGraph, "12", "", "3", 40015},
        {CatalogMenuKind::CatalogReport, "", "105", "", 49105},
        {CatalogMenuKind::CatalogReport, "", "abc", "", 49000},
        {CatalogMenuKind::UserGraph, "12", "", "0", 27012},
        {CatalogMenuKind::UserReport, "", "1999", "", 26999},
        // These would open another report or a sub-query block.
        {CatalogMenuKind::UserReport, "", "2001", "", -1},
        {CatalogMenuKind::UserGraph, "9001", "", "", -1},
        {CatalogMenuKind::CatalogGraph, "8000", "", "1000", -1},
        {CatalogMenuKind::CatalogReport, "", "7000", "", -1},
        {CatalogMenuKind::CatalogReport, "", "-5", "", -1},
    };
    for (const auto& c : cases)
    {
        CReportCatalogEntry entry;
        entry.m_strGraphID = c.graph;
        entry.m_strReportID = c.report;
        entry.m_strAltID = c.alternate;
        EXPECT_EQ(CatalogMenuCommandId(c.kind, entry, "CatalogStatementsTest"), c.id) << c.graph << c.report;
    }
}
