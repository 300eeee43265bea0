// The plan-cache folders without a host: the snapshot and monitor list statements line by
// line, the root a folder stands for in the root's commands, and what a snapshot's or a
// monitor's list row makes of its creator and its link to a job-wait collection.
#include "FolderPlanCache.h"
#include "FolderPlanCacheCol.h"
#include "FolderPlanCacheSubRoot.h"
#include "FolderRAZOVCol.h"
#include "PlanCacheCommands.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace
{
QStringList StatementLines(const CString& sql)
{
    return sql.Q().split(QStringLiteral("\r\n"));
}

const char* const kTimes = "MIN(STARTTIME) AS STARTTIME, MAX(ENDTIME) AS ENDTIME FROM ( ";
const char* const kCatalogueRows =
    "FROM (SELECT NAME_00001 AS NAME, DATA_00001 AS SYSNAME, char(strip(SAVED00001), 10) as datafile, "
    "char(strip(SAVE_00001), 10) as datalib, CREAT00001 AS CREATEDBY, ";
const char* const kJoin = " AND SAVE_00001 <> 'QTEMP') X INNER JOIN QSYS2/SYSTABLES Y ON TABLE_SCHEMA = DATALIB AND "
                          "TABLE_NAME = DATAFILE) Z ";
// The start and end as timestamp texts; the monitor list writes two blanks where the snapshot list has one.
QString StartPiece(const char* gap)
{
    return QString("case when trim(STRDT) = '' then '' else LEFT(STRDT, 4) CONCAT '-' CONCAT SUBSTR(STRDT, 5, 2) "
                   "CONCAT '-' CONCAT SUBSTR(STRDT, 7, 2) CONCAT '-' CONCAT SUBSTR(STRTM, 1, 2) CONCAT '.' CONCAT "
                   "SUBSTR(STRTM, 3, 2) CONCAT '.' CONCAT SUBSTR(STRTM, 5, 2) CONCAT '.000000' END%1AS STARTTIME, ")
        .arg(gap);
}
QString EndPiece(const char* gap)
{
    return QString("case when trim(enddt) = '' then '' else LEFT(ENDDT, 4) CONCAT '-' CONCAT SUBSTR(ENDDT, 5, 2) "
                   "CONCAT '-' CONCAT SUBSTR(ENDDT, 7, 2) CONCAT '-' CONCAT SUBSTR(ENDTM, 1, 2) CONCAT '.' CONCAT "
                   "SUBSTR(ENDTM, 3, 2) CONCAT '.' CONCAT SUBSTR(ENDTM, 5, 2) CONCAT '.000000'%1end AS ENDTIME, ")
        .arg(gap);
}
} // namespace

TEST(PlanCacheListStatement, TheSnapshotListReadsEachPieceInItsLine)
{
    const QString filter = " AND \"Save Library\" IN ('SQLPERF')";
    const QStringList expected = {
        "SELECT * FROM (SELECT MAX(SNAPSHOT) AS SNAPSHOT, case when INSTR(MAX(LONG_COMMENT), 'VK:') > 0 THEN "
        "SUBSTR(MAX(LONG_COMMENT), INSTR(MAX(LONG_COMMENT), 'VK:')+3) ELSE '' END AS VKCOL, MAX(TABLE_TEXT) AS "
        "TABLE_TEXT, MAX(SYSNAME) AS CREATED_SYSTEM, TABLE_NAME, ",
        "TABLE_SCHEMA AS LIB, MAX(GETLIBDESC(TABLE_SCHEMA CONCAT REPEAT(' ', 10 - LENGTH(TRIM(TABLE_SCHEMA))) CONCAT "
        "'QSYS')) AS LIBDESC, MAX(CREATEDBY) AS CREATEDBY, MAX(LAST_ALTERED_TIMESTAMP) AS LAST_ALTERED_TIMESTAMP, ",
        kTimes,
        "SELECT X.NAME AS SNAPSHOT, LONG_COMMENT, case when SYSNAME = 'R' OR SYSNAME LIKE '0000%' THEN '' ELSE "
        "SYSNAME END AS SYSNAME, TABLE_NAME, TABLE_SCHEMA, CREATEDBY, LAST_ALTERED_TIMESTAMP, TABLE_TEXT, ",
        StartPiece(" "),
        EndPiece(" "),
        "STRDT, STRTM ",
        kCatalogueRows,
        "DATE_00001 AS STRDT, TIME_00001 AS STRTM, ",
        "DATE_00002 AS ENDDT, TIME_00002 AS ENDTM FROM QUSRSYS/QAUGDBPMD2 X WHERE NAME_00001 NOT IN ('QDBPM') AND "
        "FREE_00001 = 'PLAN' and MEMOR00001 <> 'EVENT' ",
        filter + kJoin,
        "GROUP BY TABLE_NAME, TABLE_SCHEMA ",
        ") X ",
    };
    EXPECT_EQ(StatementLines(CFolderPlanCacheSubRoot::BuildListStatement(false, CString(filter), true)), expected);

    // With the old-data switch off, snapshots that started over a year ago are left out.
    QStringList recent = expected;
    recent.last() += " where ((STARTTIME >= CURRENT TIMESTAMP - 1 YEAR) OR STARTTIME IS NULL) ";
    EXPECT_EQ(StatementLines(CFolderPlanCacheSubRoot::BuildListStatement(false, CString(filter), false)), recent);
}

TEST(PlanCacheListStatement, TheMonitorListReadsEachPieceInItsLine)
{
    const QStringList expected = {
        "SELECT MAX(SNAPSHOT) AS SNAPSHOT, case when INSTR(MAX(LONG_COMMENT), 'VK:') > 0 THEN "
        "SUBSTR(MAX(LONG_COMMENT), INSTR(MAX(LONG_COMMENT), 'VK:')+3) ELSE '' END AS VKCOL, MAX(SYSNAME) AS "
        "CREATED_SYSTEM, TABLE_NAME, TABLE_SCHEMA AS LIB, ",
        "MAX(GETLIBDESC(TABLE_SCHEMA CONCAT REPEAT(' ', 10 - LENGTH(TRIM(TABLE_SCHEMA))) CONCAT 'QSYS')) AS LIBDESC, "
        "MAX(CREATEDBY) AS CREATEDBY, MAX(LAST_ALTERED_TIMESTAMP) AS LAST_ALTERED_TIMESTAMP, ",
        kTimes,
        "SELECT X.NAME AS SNAPSHOT, LONG_COMMENT, case when SYSNAME = 'R' OR SYSNAME LIKE '0000%' THEN '' ELSE "
        "SYSNAME END AS SYSNAME, TABLE_NAME, TABLE_SCHEMA, CREATEDBY, LAST_ALTERED_TIMESTAMP, ",
        StartPiece("  "),
        EndPiece("  "),
        "STRDT, STRTM ",
        kCatalogueRows,
        "DATE_00001 AS STRDT, TIME_00001 AS STRTM, ",
        "DATE_00002 AS ENDDT, TIME_00002 AS ENDTM FROM QUSRSYS/QAUGDBPMD2 X WHERE NAME_00001 NOT IN ('QDBPM') AND "
        "FREE_00001 <> 'PLAN' and MEMOR00001 <> 'EVENT' ",
        kJoin,
        "GROUP BY TABLE_NAME, TABLE_SCHEMA ",
        "",
    };
    // The old-data switch is the snapshot list's alone.
    for (const bool keepOld : {true, false})
        EXPECT_EQ(StatementLines(CFolderPlanCacheSubRoot::BuildListStatement(true, CString(), keepOld)), expected)
            << keepOld;
}

// The root's commands act on the plan-cache root, which a list of its stands for too.
TEST(PlanCacheRootCommands, OnlyTheRootAndItsListsStandForTheRoot)
{
    CFolderPlanCache root(nullptr, CString());
    auto* snapshots = new CFolderPlanCacheSubRoot(&root, 0, CString());
    auto* monitors = new CFolderPlanCacheSubRoot(&root, 4, CString());
    auto* live = new CFolderPlanCacheCol(&root);
    for (CFolder* child :
         {static_cast<CFolder*>(snapshots), static_cast<CFolder*>(monitors), static_cast<CFolder*>(live)})
        root.AddChild(child, -1);
    auto* snapshot =
        new CFolderPlanCacheCol(snapshots, "SQLPERF", "Nightly", "PCSNAP2", "SIMHOST", "PERFADM", "", "", "", "");
    snapshots->AddChild(snapshot, -1);
    const struct
    {
        const char* folder;
        CFolder* given;
        CFolderPlanCache* root;
    } cases[] = {{"root", &root, &root},
                 {"snapshot list", snapshots, &root},
                 {"monitor list", monitors, &root},
                 {"live plan cache", live, nullptr},
                 {"snapshot", snapshot, nullptr},
                 {"none", nullptr, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(PlanCacheRootOf(c.given), c.root) << c.folder;
    EXPECT_FALSE(RunPlanCacheRootCommand(snapshot, 37279)) << "a collection's row runs no root command";
    EXPECT_FALSE(RunPlanCacheRootCommand(nullptr, 37281));
}

// A listed snapshot (with its creator) takes its link from VKCOL; one linked from a job-wait
// collection (no creator) is named by its table; a monitor takes its link after "VK: ".
TEST(PlanCacheCollectionRows, TheCreatorAndTheLinkTextDecideNameAndLink)
{
    CFolderPlanCache root(nullptr, CString());
    const struct
    {
        const char* creator;
        const char* vkcol;
        const char* name;
        const char* description;
        const char* linkLibrary;
        const char* linkMember;
    } snapshots[] = {
        {"PERFADM", "VKDATA1/Q001", "Nightly", "", "VKDATA1", "Q001"},
        {"PERFADM", "VKDATA1", "Nightly", "", "", ""},
        {"PERFADM", "", "Nightly", "", "", ""},
        {"", "VKDATA1/Q001", "SQLPERF/PCSNAP2", "Linked Plan Cache snapshot Nightly", "", ""},
    };
    for (const auto& c : snapshots)
    {
        SCOPED_TRACE(std::string(c.creator) + " " + c.vkcol);
        CFolderPlanCacheCol snapshot(&root, "SQLPERF", "Nightly", "PCSNAP2", "SIMHOST", c.creator, "",
                                     "2026-12-01-10.00.00.000000", "2026-12-01-11.00.00.000000", c.vkcol);
        EXPECT_EQ(snapshot.GetValue(0), c.name);
        if (*c.description)
        {
            EXPECT_EQ(snapshot.GetValue(1), c.description);
        }
        EXPECT_EQ(snapshot.m_strLinkLibrary, c.linkLibrary);
        EXPECT_EQ(snapshot.m_strLinkCollection, c.linkMember);
        EXPECT_EQ(snapshot.m_strCollectionName, "NIGHTLY");
    }

    const struct
    {
        const char* link;
        const char* shown;
        const char* linkLibrary;
        const char* linkMember;
    } monitors[] = {
        {"VK: VKDATA1/Q001", "VKDATA1/Q001", "VKDATA1", "Q001"},
        {"VK: VKDATA1", "VKDATA1", "", ""},
        {" VKDATA1/Q002", "VKDATA1/Q002", "VKDATA1", "Q002"},
        {"", "", "", ""},
    };
    for (const auto& c : monitors)
    {
        SCOPED_TRACE(c.link);
        CFolderRAZOVCol monitor(&root, "SQLPERF", "Order entry monitor", "DBMON2", "SIMHOST", "PERFADM", "",
                                "2026-12-01-10.00.00.000000", "2026-12-01-11.00.00.000000", c.link);
        EXPECT_EQ(monitor.GetValue(8), c.shown);
        EXPECT_EQ(monitor.m_strCollectionEnd.Left(19), "2026-12-01-11.00.00") << "the end is the monitor's end";
        EXPECT_EQ(monitor.m_strLinkLibrary, c.linkLibrary);
        EXPECT_EQ(monitor.m_strLinkCollection, c.linkMember);
    }
}
