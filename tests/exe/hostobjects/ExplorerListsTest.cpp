// The explorer lists' pure parts: the saved library filter as the library list passes it,
// the statements over a library's objects and a file's members, a row's attribute and a
// member's menu by source type, an object's delete command by its type; the lock list's
// statement from the saved search, work management's children by release, the output-queue,
// spooled-file and user-profile statements, a job's end commands;
// the indexes search from the pane's saved criteria and an index row's delete.
#include "CoreTestSupport.h"
#include "FolderBaseLib.h"
#include "FolderBaseLibraries.h"
#include "FolderBaseMember.h"
#include "FolderBaseObject.h"
#include "FolderFindColResults.h"
#include "FolderGraphSearch.h"
#include "FolderIndex.h"
#include "FolderIndexes.h"
#include "FolderJob.h"
#include "FolderJobQueue.h"
#include "FolderJobQueues.h"
#include "FolderSubsystem.h"
#include "FolderSubsystems.h"
#include "FolderTableSearch.h"
#include "FolderThread.h"
#include "FolderUser.h"
#include "FolderWRKACTJOB.h"
#include "FolderWRKOBJLCK.h"
#include "FolderWRKOUTQ.h"
#include "FolderWRKSPLF.h"
#include "FolderWRKUSRPRF.h"
#include "FolderWorkMgmt.h"
#include "RemoteDBCommand.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <tuple>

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
        {"*FILE", "DLTF"},        {"*QRYDFN", "DLTQRY"}, {"*MODULE", "DLTMOD"},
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

TEST(ExplorerLists, WorkManagementShowsTheLiveListsFromANewRelease)
{
    using Child = CFolderWorkMgmt::Child;
    const std::vector<Child> older = {Child::ScheduledJobs, Child::OutputQueues, Child::SpoolFiles,
                                      Child::MessageQueues};
    EXPECT_EQ(CFolderWorkMgmt::PlanChildren(0), older);
    EXPECT_EQ(CFolderWorkMgmt::PlanChildren(710), older);
    EXPECT_EQ(CFolderWorkMgmt::PlanChildren(719), older);
    for (const int release : {720, 730})
        EXPECT_EQ(
            CFolderWorkMgmt::PlanChildren(release),
            (std::vector<Child>{Child::ActiveJobs, Child::ServerJobs, Child::ScheduledJobs, Child::ActiveSubsystems,
                                Child::AllSubsystems, Child::JvmJobs, Child::ActiveJobQueues, Child::AllJobQueues,
                                Child::OutputQueues, Child::SpoolFiles, Child::ObjectLocks, Child::MessageQueues}))
            << release;
}

// The output-queue, spooled-file and user-profile lists' statements from the panes' saved
// filters: generic values compare with LIKE, *ALL and empty add nothing, an apostrophe stays
// inside its literal.
TEST(ExplorerLists, TheOutputQueueSpoolFileAndUserProfileStatements)
{
    const CString queues = "SELECT * FROM QSYS2/OUTPUT_QUEUE_INFO WHERE 1=1 \r\n";
    const std::tuple<const char*, const char*, CString> queueCases[] = {
        {"", "", queues + " order by NUMBER_OF_FILES DESC"},
        {"*ALL", "", queues + " order by NUMBER_OF_FILES DESC"},
        {"PRT*", "", queues + "AND OUTPUT_QUEUE_NAME LIKE 'PRT%'  order by NUMBER_OF_FILES DESC"},
        {"QPRINT", "QGPL",
         queues + "AND OUTPUT_QUEUE_NAME = 'QPRINT' AND OUTPUT_QUEUE_LIBRARY_NAME = 'QGPL'  order by "
                  "NUMBER_OF_FILES DESC"},
        {"O'Q", "*",
         queues + "AND OUTPUT_QUEUE_NAME = 'O''Q' AND OUTPUT_QUEUE_LIBRARY_NAME LIKE '%'  order by "
                  "NUMBER_OF_FILES DESC"},
    };
    for (const auto& [name, library, statement] : queueCases)
        EXPECT_EQ(CFolderWRKOUTQ::Statement({name, library}, "NUMBER_OF_FILES DESC"), statement) << name;

    const CString files = "SELECT Y.* FROM (SELECT X.*, SUBSTR(JOB_NAME, INSTR(JOB_NAME, '/', 8) + 1) AS JOBNAME, "
                          "SUBSTR(JOB_NAME, 8, INSTR(JOB_NAME, '/', 8) - 8 ) AS JOBUSER,  \r\nLEFT(JOB_NAME, 6) AS "
                          "JOBNBR FROM QSYS2/OUTPUT_QUEUE_ENTRIES X) Y WHERE 1=1 \r\n";
    CFolderWRKSPLF::Filter filter;
    EXPECT_EQ(CFolderWRKSPLF::Statement(filter, "BOB", "CREATE_TIMESTAMP DESC"),
              files + "AND USER_NAME = 'BOB' AND CREATE_TIMESTAMP >= CURRENT TIMESTAMP - 1 DAY  order by "
                      "CREATE_TIMESTAMP DESC");
    // Without a connection "*CURRENT" stays, as a generic value.
    filter.lastDay = false;
    EXPECT_EQ(CFolderWRKSPLF::Statement(filter, "", "X"), files + "AND USER_NAME LIKE '%CURRENT'  order by X");
    filter.user = "*ALL";
    filter.spoolFile = "QPJOB*";
    filter.jobNumber = "*ALL";
    filter.jobName = "it's";
    EXPECT_EQ(CFolderWRKSPLF::Statement(filter, "BOB", "X"),
              files + "AND SPOOLED_FILE_NAME LIKE 'QPJOB%' AND JOBNAME = 'it''s'  order by X");
    filter.user = "*";
    EXPECT_EQ(CFolderWRKSPLF::Statement(filter, "BOB", "X").Find("AND USER_NAME = 'BOB' ") > 0, true);

    const CString users = "SELECT * FROM QSYS2/USER_INFO WHERE 1=1 ";
    const std::tuple<const char*, const char*, CString> userCases[] = {
        {"", "", users + "ORDER BY AUTHORIZATION_NAME "},
        {"Q*", "", users + " AND AUTHORIZATION_NAME LIKE 'Q%' ORDER BY AUTHORIZATION_NAME "},
        {"*", "", users + " AND AUTHORIZATION_NAME = '*' ORDER BY AUTHORIZATION_NAME "},
        {"*ALL", "", users + "ORDER BY AUTHORIZATION_NAME "},
        {"A*B", "", users + " AND AUTHORIZATION_NAME = 'A*B' ORDER BY AUTHORIZATION_NAME "},
        {"", "STATUS = '*ENABLED'", users + " AND STATUS = '*ENABLED' ORDER BY AUTHORIZATION_NAME "},
    };
    for (const auto& [name, condition, statement] : userCases)
        EXPECT_EQ(CFolderWRKUSRPRF::Statement({name, condition}, "AUTHORIZATION_NAME "), statement) << name;
    EXPECT_EQ(CFolderUser::DeleteCommand("USER01"), "QSYS/DLTUSRPRF USRPRF(USER01) ");
}

TEST(ExplorerLists, TheSubsystemAndJobQueueListsStatements)
{
    EXPECT_EQ(CFolderSubsystems::Statement(true, "SUBSYSTEM_DESCRIPTION ASC"),
              "SELECT * FROM QSYS2/SUBSYSTEM_INFO  order by SUBSYSTEM_DESCRIPTION ASC");
    EXPECT_EQ(CFolderSubsystems::Statement(false, "SUBSYSTEM_DESCRIPTION ASC"),
              "SELECT * FROM QSYS2/SUBSYSTEM_INFO  WHERE STATUS = 'ACTIVE'  order by SUBSYSTEM_DESCRIPTION ASC");
    const CString queues = "SELECT X.*, CASE WHEN MAXIMUM_ACTIVE_JOBS = -1 THEN 'No max' ELSE "
                           "TRIM(CHAR(MAXIMUM_ACTIVE_JOBS)) END AS MAX_ACT FROM QSYS2/JOB_QUEUE_INFO X ";
    EXPECT_EQ(CFolderJobQueues::Statement(true, "JOB_QUEUE_NAME ASC"), queues + " order by JOB_QUEUE_NAME ASC");
    EXPECT_EQ(CFolderJobQueues::Statement(false, "JOB_QUEUE_NAME ASC"),
              queues + "WHERE ACTIVE_JOBS IS NOT NULL  order by JOB_QUEUE_NAME ASC");
}

// Names and libraries reach the host trimmed and upper-cased, each command ending in a blank.
TEST(ExplorerLists, SubsystemAndJobQueueCommandsAndTheirDescriptions)
{
    EXPECT_EQ(CFolderSubsystem::StartCommand("qbatch ", " qsys"), "QSYS/STRSBS SBSD(QSYS/QBATCH) ");
    EXPECT_EQ(CFolderSubsystem::StartDescription("qbatch ", " qsys"), "Subsystem QBATCH in library QSYS starting");
    using Operation = CFolderJobQueue::Operation;
    const struct
    {
        Operation operation;
        const char* command;
        const char* description;
    } cases[] = {
        {Operation::Hold, "QSYS/HLDJOBQ JOBQ(QGPL/QBATCH) ", "Job queue QBATCH held"},
        {Operation::Release, "QSYS/RLSJOBQ JOBQ(QGPL/QBATCH) ", "Job queue QBATCH released"},
        {Operation::Clear, "QSYS/CLRJOBQ JOBQ(QGPL/QBATCH) ", "Job queue QBATCH cleared"},
    };
    for (const auto& expected : cases)
    {
        EXPECT_EQ(CFolderJobQueue::QueueCommand(expected.operation, " qbatch", "qgpl "), expected.command);
        EXPECT_EQ(CFolderJobQueue::QueueDescription(expected.operation, " qbatch"), expected.description);
    }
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

// A socket row's connection ends by its addresses and ports as the row shows them; a text
// that is not "address: port" with a numeric port ends nothing.
// A thread listed by 16 hexadecimal digits is its last 8 and named under its job; its
// percentages come in tenths.
TEST(ExplorerLists, AThreadIsItsLastEightDigitsUnderItsJobAndItsPercentagesAreTenths)
{
    CFolderJob job(nullptr, "QZDASOINIT", "QUSER", "300342", FALSE);
    CFolderThread listed(&job, "00000000000001A4");
    EXPECT_EQ(listed.GetThreadId(), "000001A4");
    EXPECT_EQ(listed.GetQualifiedName(), "QZDASOINITQUSER     300342:000001A4");
    EXPECT_EQ(listed.GetValue(0), "00000000000001A4");
    for (const char* other : {"1A4", "000000000000001A4"})
        EXPECT_EQ(CFolderThread(&job, other).GetThreadId(), other);
    EXPECT_EQ(CFolderThread(nullptr, "00000000000001A4").GetQualifiedName(), "");

    const std::pair<const char*, const char*> percents[] = {
        {"125", "12.5"}, {"0", "0"}, {"7", "0.7"}, {"1000", "100.0"}};
    for (const auto& [tenths, shown] : percents)
        EXPECT_EQ(CFolderJob::TenthsText(tenths), shown) << tenths;
}

TEST(ExplorerLists, ASocketRowsConnectionEndsByItsAddressesAndPorts)
{
    EXPECT_EQ(CFolderJob::EndConnectionCommand("10.1.1.10: 23", "10.1.1.77: 50123"),
              "QSYS/ENDTCPCNN PROTOCOL(*TCP) LCLINTNETA('10.1.1.10') LCLPORT(23) RMTINTNETA('10.1.1.77') "
              "RMTPORT(50123) ");
    EXPECT_EQ(CFolderJob::EndConnectionCommand("fe80::1: 23", "2001:db8::7: 50123"),
              "QSYS/ENDTCPCNN PROTOCOL(*TCP) LCLINTNETA('fe80::1') LCLPORT(23) RMTINTNETA('2001:db8::7') "
              "RMTPORT(50123) ");
    for (const char* local : {"", "10.1.1.10", "10.1.1.10: 23) RMTPORT(1", "10.1.1.10') X(: 23", "fe80::1"})
        EXPECT_EQ(CFolderJob::EndConnectionCommand(local, "10.1.1.77: 50123"), "") << local;
    EXPECT_EQ(CFolderJob::EndConnectionDescription(CFolderJob::QualifiedJobName("QPADEV0001", "QSECOFR", "000007")),
              "Socket within job QPADEV0001/QSECOFR   /000007 ended");
}

// The active jobs statement by filter: each case's texts are in it, its absent ones are not.
TEST(ExplorerLists, TheActiveJobsStatementFollowsItsFilter)
{
    using Filter = CFolderWRKACTJOB::Filter;
    const auto with = [](auto change)
    {
        Filter filter;
        change(filter);
        return filter;
    };
    const struct
    {
        const char* name;
        Filter filter;
        bool reset;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    } cases[] = {
        {"defaults",
         Filter(),
         false,
         {"FROM TABLE(QSYS2 / ACTIVE_JOB_INFO(DETAILED_INFO => 'QTEMP')) AS X LEFT OUTER JOIN QSYS2/NETSTAT_JOB_INFO Y",
          " WHERE 1=1  ORDER BY CPUPCT DESC, JOB_ENTERED_SYSTEM_TIME DESC"},
         {"RESET_STATISTICS", "_FILTER", "SERVER_TYPE IS NOT NULL", "SQL_STATEMENT_TEXT,"}},
        {"generic job name",
         with([](Filter& f) { f.jobName = "QZDA*"; }),
         false,
         {", JOB_NAME_FILTER => 'QZDA*'", " AND JBNAME like 'QZDA%'"},
         {}},
        {"reset, subsystem and current user",
         with(
             [](Filter& f)
             {
                 f.subsystem = "QBATCH";
                 f.currentUser = "QSECOFR";
             }),
         true,
         {"'QTEMP', RESET_STATISTICS => 'YES', SUBSYSTEM_LIST_FILTER => 'QBATCH', CURRENT_USER_LIST_FILTER => "
          "'QSECOFR'))"},
         {}},
        {"jobs on output queues",
         with(
             [](Filter& f)
             {
                 f.status = "*OUTQ ";
                 f.jobUser = "";
             }),
         false,
         {"FROM TABLE(JOB_INFO('*OUTQ', '*ALL', '*ALL', '*ALL', '*ALL')) A) X  WHERE 1=1 "},
         {"ACTIVE_JOB_INFO"}},
        {"a job queue's jobs",
         with(
             [](Filter& f)
             {
                 f.status = "*JOBQ";
                 f.jobQueue = "Q";
                 f.jobQueueLibrary = "L";
             }),
         false,
         {"JOB_INFO('*JOBQ', '*ALL', '*ALL', '*ALL', '*ALL')",
          " AND JOB_QUEUE_NAME = 'Q' and JOB_QUEUE_LIBRARY = 'L' "},
         {}},
        {"minimum CPU",
         with([](Filter& f) { f.minimumCpu = "0.5"; }),
         false,
         {" AND ELAPSED_CPU_PERCENTAGE >= 0.5"},
         {}},
        {"a minimum that is not a number",
         with([](Filter& f) { f.minimumCpu = "half"; }),
         false,
         {},
         {"ELAPSED_CPU_PERCENTAGE >="}},
        {"minimums enter as the numbers read",
         with(
             [](Filter& f)
             {
                 f.minimumCpu = "0.5x";
                 f.minimumIo = "12; DROP";
             }),
         false,
         {" AND ELAPSED_CPU_PERCENTAGE >= 0.5 AND ELAPSED_TOTAL_DISK_IO_COUNT >= 12"},
         {"0.5x", "DROP"}},
        {"apostrophes stay inside their literals",
         with(
             [](Filter& f)
             {
                 f.jobName = "O'B*";
                 f.jobNumber = "1'2";
                 f.perspective = 2;
                 f.sqlText = "it's";
             }),
         false,
         {"JOB_NAME_FILTER => 'O''B*'", " AND JBNAME like 'O''B%'", " AND JBNBR = '1''2'",
          " AND SQL_STATEMENT_TEXT LIKE '%it''s%'"},
         {}},
        {"SQL perspective",
         with([](Filter& f) { f.perspective = 7; }),
         false,
         {"DETAILED_INFO => 'ALL'", " AND SQL_STATEMENT_STATUS <> ''"},
         {"SQL_STATEMENT_TEXT LIKE"}},
        {"JVM perspective",
         with([](Filter& f) { f.perspective = 12; }),
         false,
         {"FROM TABLE(JVM_INFO()) A) X  WHERE 1=1  ORDER BY CPUPCT DESC"},
         {"JOB_ENTERED_SYSTEM_TIME"}},
        {"server jobs",
         with([](Filter& f) { f.serverJobs = true; }),
         false,
         {" AND SERVER_TYPE IS NOT NULL  ORDER BY"},
         {}},
    };
    for (const auto& c : cases)
    {
        const CString sql = CFolderWRKACTJOB::Statement(c.filter, false, c.reset, "CPUPCT DESC");
        for (const char* text : c.present)
            EXPECT_GE(sql.Find(text), 0) << c.name << ": " << text << "\n" << sql.GetString();
        for (const char* text : c.absent)
            EXPECT_LT(sql.Find(text), 0) << c.name << ": " << text;
    }
    // The job picker leaves out the subsystem library, the interactions and the entry order.
    const CString picked = CFolderWRKACTJOB::Statement(Filter(), true, false, "CPUPCT DESC");
    EXPECT_LT(picked.Find("SUBSYSTEM_LIBRARY_NAME"), 0);
    EXPECT_LT(picked.Find("ELAPSED_INTERACTION_COUNT"), 0);
    EXPECT_TRUE(picked.Right(20) == "ORDER BY CPUPCT DESC") << picked.GetString();
}

using ActiveJobsTest = CoreTest;

// The pane's perspective is read as saved; one it does not have reads as the standard one.
TEST_F(ActiveJobsTest, APerspectiveOutsideThePanesReadsAsTheStandardOne)
{
    CFolderWRKACTJOB jobs(nullptr, false, CString(), false, CString(), CString());
    for (const auto& [saved, read] : {std::pair{2, 2}, {0, 0}, {12, 12}, {13, 1}, {-1, 1}, {99, 1}})
    {
        CVantrelPreferences::SetInt("CVantrelWRKACTJOBPane_m_iPerspective", saved, FALSE);
        EXPECT_EQ(jobs.ReadFilter().perspective, read) << saved;
    }
}

// A subsystem's list ignores the pane's filters; after Reset statistics the next statement
// asks the host for a reset and the one after does not.
TEST_F(ActiveJobsTest, ASubsystemsJobsAskForAResetOnceAfterResetStatistics)
{
    CVantrelPreferences::SetString("ActiveJobsJobName", "QZDA*", FALSE);
    CFolderWRKACTJOB subsystem(nullptr, false, "QBATCH", false, CString(), CString());
    CString sql = subsystem.BuildSQL(false);
    EXPECT_GE(sql.Find("DETAILED_INFO => 'QTEMP', SUBSYSTEM_LIST_FILTER => 'QBATCH'))"), 0) << sql.GetString();
    EXPECT_LT(sql.Find("QZDA"), 0);
    subsystem.m_strResetStats.Empty();
    EXPECT_GE(subsystem.BuildSQL(false).Find("RESET_STATISTICS => 'YES'"), 0);
    EXPECT_FALSE(subsystem.m_strResetStats.IsEmpty());
    EXPECT_LT(subsystem.BuildSQL(false).Find("RESET_STATISTICS"), 0);
    CVantrelPreferences::SetString("ActiveJobsJobName", "*ALL", FALSE);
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

// The find-collections results statement: the library as a literal (generic with "%"), none
// for empty or *ALL; the whole text upper case, its table pattern and direction too.
TEST(FindCollectionResults, TheStatementFollowsTheLibrary)
{
    struct Case
    {
        const char* library;
        const char* condition; // empty: no library condition
    };
    const Case cases[] = {
        {"MYLIB", " AND A.SYSTEM_TABLE_SCHEMA = 'MYLIB'"},
        {"MY*", " AND A.SYSTEM_TABLE_SCHEMA LIKE 'MY%'"},
        {"my*lib*", " AND A.SYSTEM_TABLE_SCHEMA LIKE 'MY%LIB%'"},
        {"O'LIB", " AND A.SYSTEM_TABLE_SCHEMA = 'O''LIB'"},
        {"*ALL", ""},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.library);
        const CString sql = CFolderFindColResults::Statement(c.library);
        EXPECT_EQ(sql, CString(sql).MakeUpper());
        const int where = sql.Find(" WHERE 1=1 ");
        ASSERT_GE(where, 0);
        const CString tail = " AND A.TABLE_NAME LIKE 'QAZKMSEARCH%' ORDER BY LAST_ALTERED_TIMESTAMP DESC";
        EXPECT_EQ(sql.Mid(where + 11), CString(c.condition) + tail);
    }
}

// A found graph's renumbering: the offset added to the graph of its category, the category a
// literal; an id that is no whole number gives no statement, so nothing changes.
TEST(GraphSearch, TheRenumberingStatementAddsTheOffsetToTheEntrysGraph)
{
    struct Case
    {
        const char* category;
        const char* id;
        int offset;
        const char* statement;
    };
    const Case cases[] = {
        {"SUM", "120", 10, "UPDATE QAZKMGPH SET GRAPHID = (GRAPHID + 10) WHERE SQRYCAT = 'SUM' AND GRAPHID = 120"},
        {"SUM", " 12 ", -5, "UPDATE QAZKMGPH SET GRAPHID = (GRAPHID + -5) WHERE SQRYCAT = 'SUM' AND GRAPHID = 12"},
        {"O'K", "7", 1, "UPDATE QAZKMGPH SET GRAPHID = (GRAPHID + 1) WHERE SQRYCAT = 'O''K' AND GRAPHID = 7"},
        {"SUM", "12a", 5, ""},
        {"SUM", "", 5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFolderGraphSearchData::ShiftStatement(c.category, c.id, c.offset), c.statement) << c.id;
}
