// The explorer lists' pure parts: the saved library filter as the library list passes it,
// the statements over a library's objects and a file's members, a row's attribute and a
// member's menu by source type, an object's delete command by its type; the lock list's
// statement from the saved search, work management's children by release, a job's end commands;
// the indexes search from the pane's saved criteria and an index row's delete.
#include "CoreTestSupport.h"
#include "FolderBaseLib.h"
#include "FolderBaseLibraries.h"
#include "FolderBaseMember.h"
#include "FolderBaseObject.h"
#include "FolderIndex.h"
#include "FolderIndexes.h"
#include "FolderJob.h"
#include "FolderTableSearch.h"
#include "FolderWRKOBJLCK.h"
#include "FolderWorkMgmt.h"
#include "RemoteDBCommand.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

TEST(ExplorerLists, TheSavedLibraryFilterAsTheListPassesIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "*ALL"},           {"*ALL", "*ALL"}, {"1*ALL\nrest", "*ALL"}, {"1QGPL", "QGPL"},
        {"QGPL\nQSYS", "QGPL"}, {"Q*", "Q*"},     {"AB*C*", "AB*"},        {"1\n", "*ALL"},
    };
    for (const auto& [saved, passed] : cases)
        EXPECT_EQ(CFolderBaseLibraries::ParseFilter(saved), passed) << saved;
    EXPECT_EQ(CFolderBaseLibraries::Statement("Q*", "LIB"), "SELECT * FROM TABLE(QZKMWRKLBF('Q*')) X ORDER BY LIB");
}

TEST(ExplorerLists, ARowsAttributeAndTheStatementsOverObjectsAndMembers)
{
    struct Case
    {
        const char* type;
        const char* attribute;
        const char* tableType;
        const char* procedure;
        const char* function;
        const char* shown;
    };
    const Case cases[] = {
        {"*FILE", "PF", "VIEW", "", "", "VIEW"},         {"*FILE", "PF", "", "", "", "PF"},
        {"*PGM", "CLLE", "", "LIB/PGM", "", "SQLPROC"},  {"*PGM", "CLLE", "", "", "X", "CLLE"},
        {"*SRVPGM", "", "", "", "LIB/SRV.F", "SQLFUNC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFolderBaseLib::RowAttribute(c.type, c.attribute, c.tableType, c.procedure, c.function), c.shown)
            << c.type << " " << c.attribute;
    const CString objects = CFolderBaseLib::Statement("*ALL", "*ALL", "O'NE", "OBJNAME");
    EXPECT_NE(objects.Find("FROM TABLE(VAVEROVEVI('*ALL', '*ALL', 'O''NE', '')) X \r\n"), -1) << objects.GetString();
    EXPECT_EQ(objects.Left(13), "SELECT X.* , ");
    EXPECT_EQ(objects.Right(18), "\r\nORDER BY OBJNAME");
    EXPECT_EQ(CFolderBaseObject::MemberStatement("USERLIB", "QCLSRC"),
              "SELECT * FROM QSYS2/SYSPSTAT WHERE SYSTEM_TABLE_SCHEMA = 'USERLIB' AND SYSTEM_TABLE_NAME = 'QCLSRC' "
              "ORDER BY TABLE_PARTITION");
}

TEST(ExplorerLists, AMembersMenuBySourceType)
{
    const std::pair<const char*, UINT> cases[] = {{"CLLE", 4891},   {"CLP", 4891}, {"RPGLE", 5327}, {"SQLC", 5327},
                                                  {"PNLGRP", 5327}, {"", 5329},    {"DSPF", 5329},  {"clle", 5329}};
    for (const auto& [type, menu] : cases)
        EXPECT_EQ(CFolderBaseMember::MenuOfSourceType(type), menu) << type;
}

TEST(ExplorerLists, AnObjectsDeleteCommandFollowsItsType)
{
    const std::pair<const char*, const char*> cases[] = {
        {"*FILE", "DLTF"},       {"*QRYDFN", "DLTQRY"}, {"*MODULE", "DLTMOD"},
        {"*DTAARA", "DLTDTAARA"}, {"*PGM", "DLTPGM"},    {"*SRVPGM", "DLTSRVPGM"},
    };
    for (const auto& [type, command] : cases)
        EXPECT_EQ(CFolderBaseObject::DeleteCommandOf(type), command) << type;
}

TEST(ExplorerLists, TheLockListsStatementFollowsTheSavedSearch)
{
    using Filter = CFolderWRKOBJLCK::Filter;
    const CString head = "SELECT * FROM (SELECT SUBSTR(JOB_NAME, INSTR(JOB_NAME, '/', 8) + 1) AS JOBNAME, "
                         "SUBSTR(JOB_NAME, 8, INSTR(JOB_NAME, '/', 8) - 8 ) AS JOBUSER, LEFT(JOB_NAME, 6) AS JOBNBR, "
                         "X.* FROM QSYS2/OBJECT_LOCK_INFO X where 1=1 ";
    struct Case
    {
        const char* what;
        Filter filter;
        const char* conditions;
        const char* outer;
    };
    const Case cases[] = {
        {"defaults",
         {"QAZKMCOLS", "*LIBL", "*FILE", "", "*", ""},
         " AND SYSTEM_OBJECT_NAME = 'QAZKMCOLS'  AND SYSTEM_OBJECT_SCHEMA = '*LIBL'  AND OBJECT_TYPE = '*FILE' ",
         ""},
        {"generic names, member and group",
         {"QAPM*", "MY*LIB", "*ALL", "M*", "IASP1", ""},
         " AND SYSTEM_OBJECT_NAME LIKE 'QAPM%'  AND SYSTEM_OBJECT_SCHEMA LIKE 'MY%LIB'  AND SYSTEM_TABLE_MEMBER LIKE "
         "'M%'  AND ASPGRP = 'IASP1' ",
         ""},
        {"member *NONE and group *",
         {"A", "*ALL", "*PGM", "*NONE", "*", ""},
         " AND SYSTEM_OBJECT_NAME = 'A'  AND "
         "OBJECT_TYPE = '*PGM' ",
         ""},
        {"a quote in a name", {"O'NE", "*ALL", "*ALL", "*ALL", "*", ""}, " AND SYSTEM_OBJECT_NAME = 'O''NE' ", ""},
        {"an SQL condition",
         {"*ALL", "*ALL", "*ALL", "", "*", "LOCK_STATE = 'EXCLRD'"},
         "",
         " AND LOCK_STATE = 'EXCLRD' "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFolderWRKOBJLCK::Statement(c.filter, "JOBNAME"),
                  head + c.conditions + ") X  WHERE 1=1 " + c.outer + " order by JOBNAME")
            << c.what;
}

using LockSearchTest = CoreTest;

TEST_F(LockSearchTest, TheLockListReadsTheSearchTrimmedAndUpperCasedAndRefusesNoFilter)
{
    const auto save = [](const char* object, const char* library, const char* filter)
    {
        CVantrelPreferences::SetString("CVantrelWRKOBJLCKPane_m_strObjectName", object, FALSE);
        CVantrelPreferences::SetString("CVantrelWRKOBJLCKPane_m_strLibraryName", library, FALSE);
        CVantrelPreferences::SetString("CVantrelWRKOBJLCKPane_m_strSQLFilter", filter, FALSE);
    };
    save(" ", " ", "");
    CFolderWRKOBJLCK::Filter filter = CFolderWRKOBJLCK::ReadFilter();
    EXPECT_EQ(filter.object, "*ALL");
    EXPECT_EQ(filter.library, "*ALL");
    EXPECT_TRUE(CFolderWRKOBJLCK::IsRefused(filter));
    save("*ALL", "*all", " lock_state = 'exclrd' ");
    filter = CFolderWRKOBJLCK::ReadFilter();
    EXPECT_EQ(filter.sqlFilter, "LOCK_STATE = 'EXCLRD'");
    EXPECT_FALSE(CFolderWRKOBJLCK::IsRefused(filter));
    save(" qazkmcols ", "qusrsys", "");
    filter = CFolderWRKOBJLCK::ReadFilter();
    EXPECT_EQ(filter.object, "QAZKMCOLS");
    EXPECT_EQ(filter.library, "QUSRSYS");
    EXPECT_FALSE(CFolderWRKOBJLCK::IsRefused(filter));
}

TEST(ExplorerLists, WorkManagementShowsTheLockListFromANewRelease)
{
    using Child = CFolderWorkMgmt::Child;
    EXPECT_EQ(CFolderWorkMgmt::PlanChildren(0), std::vector<Child>{Child::ScheduledJobs});
    EXPECT_EQ(CFolderWorkMgmt::PlanChildren(710), std::vector<Child>{Child::ScheduledJobs});
    EXPECT_EQ(CFolderWorkMgmt::PlanChildren(720), (std::vector<Child>{Child::ScheduledJobs, Child::ObjectLocks}));
}

TEST(ExplorerLists, AJobsQualifiedNameAndItsEndCommands)
{
    const CString qualified = CFolderJob::QualifiedJobName("qpadev0001", "QSECOFR", "000007");
    EXPECT_EQ(qualified, "qpadev0001QSECOFR   000007");
    EXPECT_EQ(CFolderJob::QualifiedJobName("AVERYLONGJOBNAME", "U", "1234567"), "AVERYLONGJU         123456");
    EXPECT_EQ(CFolderJob::EndJobCommand(qualified, false),
              "QSYS/ENDJOB JOB(000007/QSECOFR/QPADEV0001) OPTION(*CNTRLD) DELAY(30)");
    EXPECT_EQ(CFolderJob::EndJobCommand(qualified, true), "QSYS/ENDJOB JOB(000007/QSECOFR/QPADEV0001) OPTION(*IMMED)");
    EXPECT_EQ(CFolderJob::EndJobDescription(qualified), "Job QPADEV0001/QSECOFR/000007 ending");
}

using IndexesSearchTest = CoreTest;

TEST_F(IndexesSearchTest, TheSearchReadsThePanesCriteriaAndListsBusiestFirst)
{
    // Nothing saved yet: SQL indexes and keyed physical files of QSYS2.
    CFolderIndexes::Criteria criteria = CFolderIndexes::ReadCriteria();
    EXPECT_EQ(criteria.library, "QSYS2");
    EXPECT_EQ(criteria.file, "*ALL");
    EXPECT_TRUE(criteria.kinds.sqlIndexes && criteria.kinds.physicalFiles);
    EXPECT_FALSE(criteria.kinds.logicalFiles || criteria.kinds.others);
    const CString statement = CFolderIndexes::Statement(criteria, "QUERY_USE_COUNT DESC");
    EXPECT_EQ(statement, FolderIndexesStatement("QSYS2", CString(), {}, "QUERY_USE_COUNT DESC"));
    EXPECT_NE(statement.Find(" AND A.SYSTEM_TABLE_SCHEMA = 'QSYS2'"), -1) << statement.GetString();
    EXPECT_EQ(statement.Find("SYSTEM_TABLE_NAME ="), -1) << "no file condition";
    EXPECT_EQ(statement.Find("SYSTEM_TABLE_NAME LIKE"), -1) << "no file condition";
    EXPECT_NE(statement.Find("INDEX_TYPE IN('1', 'INDEX', 'PHYSICAL') "), -1);
    EXPECT_EQ(statement.Right(30), " ORDER BY QUERY_USE_COUNT DESC");

    CVantrelPreferences::SetString("CVantrelIndexesPane_m_strLibraryName", "*LIBL", FALSE);
    CVantrelPreferences::SetString("CVantrelIndexesPane_m_strFileName", "orders", FALSE);
    CVantrelPreferences::SetInt("CVantrelIndexesPane_m_iPF", 0, FALSE);
    CVantrelPreferences::SetInt("CVantrelIndexesPane_m_iOthers", 1, FALSE);
    criteria = CFolderIndexes::ReadCriteria();
    EXPECT_EQ(CFolderIndexes::Statement(criteria, "SYSTEM_INDEX_NAME"),
              FolderIndexesStatement(CString(), "orders", {true, false, false, true}, "SYSTEM_INDEX_NAME"))
        << "*LIBL puts no condition on the library";
    criteria.library = "*ALL";
    criteria.file = "*ALL";
    EXPECT_EQ(CFolderIndexes::Statement(criteria, "X"),
              FolderIndexesStatement(CString(), CString(), criteria.kinds, "X"));

    // Only a specific library is looked up on the host.
    const std::pair<const char*, bool> checks[] = {
        {"QSYS2", true}, {"QZKM*", false}, {"*ALL", false}, {"*LIBL", false}, {"", false}};
    for (const auto& [library, checked] : checks)
        EXPECT_EQ(CFolderIndexes::NeedsLibraryCheck(library), checked) << library;
}

TEST_F(IndexesSearchTest, OnlyAnSqlIndexRowIsDeletedAndItsDropIsQueued)
{
    CFolderIndexes indexes(nullptr);
    EXPECT_EQ(indexes.GetFolderType(), 107);
    EXPECT_EQ(indexes.GetMenuId(), 5268u);
    ASSERT_EQ(indexes.GetFieldDefinitions()->size(), 12u);
    struct Case
    {
        const char* indexType;
        bool deletable;
    };
    const Case cases[] = {
        {"INDEX", true}, {"PHYSICAL", false}, {"LOGICAL", false}, {"PRIMARY KEY", false}, {"", false}};
    for (const Case& c : cases)
    {
        CFolderIndex index(&indexes, "MYLIB", "MYIDX", "*FILE", "TABLE", "Orders", "MYIDX");
        index.SetValueByName("INDEX_TYPE", c.indexType);
        EXPECT_EQ(index.GetMenuId(), 6387u);
        EXPECT_FALSE(index.IsExplorable());
        CString title;
        EXPECT_TRUE(index.GetViewInfo(title).IsEmpty());
        EXPECT_EQ(index.CanDelete(), c.deletable) << c.indexType;
        const int queued = CRemoteDBCommand::GetCommandCount();
        EXPECT_EQ(index.Delete(), c.deletable ? 1 : 0) << c.indexType;
        ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), queued + (c.deletable ? 1 : 0)) << c.indexType;
        if (!c.deletable)
            continue;
        const CommandInfo drop = CRemoteDBCommand::GetCommandInfoAt(queued);
        EXPECT_EQ(drop.m_strCommand, "DROP INDEX MYLIB/MYIDX");
        EXPECT_EQ(drop.m_strExpectedResult, "Deleted MYIDX in library MYLIB");
        EXPECT_EQ(drop.m_strStatus, "Waiting");
        CRemoteDBCommand::RemoveCommandInfoAt(queued);
    }
}

TEST(ExplorerLists, TheTableSearchSelectsTheSavedLibraryFileAndKinds)
{
    using Criteria = CFolderTableSearch::Criteria;
    Criteria defaults;
    defaults.library = "QUSRSYS";
    defaults.file = "QAZKM*";
    Criteria any;
    any.library = "*ALL";
    any.file = "*ALL";
    any.aliases = any.views = true;
    Criteria listed;
    listed.library = "*LIBL";
    listed.file = "O'B";
    listed.tables = listed.physicalFiles = listed.logicalFiles = false;
    const struct
    {
        const char* what;
        Criteria criteria;
        const char* conditions;
    } cases[] = {
        {"defaults", defaults,
         " WHERE 1=1  AND A.SYSTEM_TABLE_SCHEMA = 'QUSRSYS' AND (A.SYSTEM_TABLE_NAME LIKE 'QAZKM%' OR A.TABLE_NAME "
         "LIKE 'QAZKM%')  AND TABLE_TYPE IN('1' , 'T', 'P', 'L')  ORDER BY SYSTEM_TABLE_NAME "},
        {"any library and file, every kind", any,
         " WHERE 1=1  AND TABLE_TYPE IN('1' , 'T', 'P', 'L', 'A', 'V')  ORDER BY SYSTEM_TABLE_NAME "},
        {"the library list, a quoted name, no kind", listed,
         " WHERE 1=1  AND (A.SYSTEM_TABLE_NAME = 'O''B' OR A.TABLE_NAME = 'O''B')  AND TABLE_TYPE IN('1' )  ORDER BY "
         "SYSTEM_TABLE_NAME "},
    };
    for (const auto& c : cases)
    {
        const CString sql = CFolderTableSearch::Statement(c.criteria, "system_table_name ");
        EXPECT_EQ(sql.Left(22), "SELECT A.SYSTEM_TABLE_") << c.what;
        EXPECT_NE(sql.Find("FROM QSYS2/SYSTABLES A LEFT OUTER JOIN \r\nQSYS2/SYSTABLESTAT B ON "), -1) << c.what;
        EXPECT_EQ(sql.Mid(sql.Find(" WHERE 1=1 ")), c.conditions) << c.what;
    }
}
