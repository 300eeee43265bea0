// The system panes' checks of their searches (output queues, spooled files, tables, objects, IFS
// links, user profiles and active jobs), the titles of their reports and their bookmarks.
#include "ActiveJobsSearch.h"
#include "LinkSearch.h"
#include "ObjectSearch.h"
#include "OutputQueueSearch.h"
#include "SpoolFileSearch.h"
#include "TableSearch.h"
#include "UserProfileSearch.h"

#include <gtest/gtest.h>

#include <tuple>

TEST(OutputQueueSearch, TheCriteriaAreNormalisedThenTheLibraryAndTheNameChecked)
{
    const struct
    {
        const char* name;
        const char* library;
        const char* savedName;
        const char* savedLibrary;
        int focus; // 0: accepted
    } cases[] = {
        {"", "  ", "*ALL", "*ALL", 0},
        {" prt* ", "qgpl", "PRT*", "QGPL", 0},
        {"QPRINT", "QGPL", "QPRINT", "QGPL", 0},
        {"*all", "*ALL", "*ALL", "*ALL", 0},
        {"PRT01", "Q*X", "PRT01", "Q*X", IDC_OUTQPANE_LIBRARY}, // "*" only at the end
        {"PRT01", "*LIBL", "PRT01", "*LIBL", IDC_OUTQPANE_LIBRARY},
        {"P*1", "Q*X", "P*1", "Q*X", IDC_OUTQPANE_LIBRARY}, // the library is checked first
        {"P*1", "QGPL", "P*1", "QGPL", IDC_OUTQPANE_NAME},
        {"O'Q", "QGPL", "O'Q", "QGPL", IDC_OUTQPANE_NAME},
        {"MY QUEUE", "QGPL", "MY QUEUE", "QGPL", IDC_OUTQPANE_NAME},
        {"**", "QGPL", "**", "QGPL", IDC_OUTQPANE_NAME},
    };
    for (const auto& c : cases)
    {
        OutputQueueFilter filter{c.name, c.library};
        int focus = -1;
        const CString error = CheckOutputQueueFilter(filter, focus);
        EXPECT_EQ(focus, c.focus) << c.name << " " << c.library << ": " << error.GetString();
        EXPECT_EQ(error.IsEmpty(), c.focus == 0) << error.GetString();
        EXPECT_EQ(filter.name, c.savedName);
        EXPECT_EQ(filter.library, c.savedLibrary);
    }
    int focus = 0;
    OutputQueueFilter library{"X", "Q*X"};
    EXPECT_EQ(CheckOutputQueueFilter(library, focus), "The output queue library name is not valid.   It must be *ALL, "
                                                      "a specific library name or a generic library name.");
    OutputQueueFilter name{"Q*X", "QGPL"};
    EXPECT_EQ(CheckOutputQueueFilter(name, focus),
              "The output queue name is not valid.   It must be *ALL, a specific name or a generic name.");
}

TEST(OutputQueueSearch, TheReportTitleAndTheBookmarkNameWhatWasSearched)
{
    const std::tuple<const char*, const char*, bool, const char*> titles[] = {
        {"*ALL", "*ALL", false, "Output queues report "},
        {"PRT*", "*ALL", false, "Output queues report PRT% "},
        {"QPRINT", "QGPL", false, "Output queues report QGPL QPRINT "},
        {"*ALL", "Q*", true, "Output queues report Q% last 24 hours"},
    };
    for (const auto& [name, library, last24, title] : titles)
        EXPECT_EQ(OutputQueueReportDescription({name, library}, last24), title) << name << " " << library;

    CString description;
    EXPECT_EQ(OutputQueueBookmark("Zyvanth", {"PRT01", "*ALL"}, description),
              "type=CVantrelWRKOUTQPane,sys=Zyvanth,outq=PRT01,lib=*ALL");
    EXPECT_EQ(description, "Output queues Pane - Zyvanth, outq=PRT01");
    OutputQueueBookmark("Zyvanth", {"*ALL", "QGPL"}, description);
    EXPECT_EQ(description, "Output queues Pane - Zyvanth, lib=QGPL");
}

TEST(UserProfileSearch, ANameOfMoreThanTenCharactersIsRefusedAfterTrimming)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {" testuser ", "TESTUSER", true},
        {"abcdefghij", "ABCDEFGHIJ", true},
        {"  ABCDEFGHIJ  ", "ABCDEFGHIJ", true},
        {"ABCDEFGHIJK", "ABCDEFGHIJK", false},
        {"o'brien", "O'BRIEN", true}, // a literal in the statement, not refused
        {"", "", true},
    };
    for (const auto& [typed, saved, accepted] : cases)
    {
        UserProfileFilter filter{typed, ""};
        const CString error = CheckUserProfileFilter(filter);
        EXPECT_EQ(filter.userName, saved);
        EXPECT_EQ(error.IsEmpty(), accepted) << typed;
        EXPECT_EQ(error, accepted ? "" : "The user name value is invalid.");
    }
    EXPECT_EQ(UserProfileStatement({"O'BRIEN", ""}, "AUTHORIZATION_NAME"),
              "SELECT * FROM QSYS2/USER_INFO WHERE 1=1  AND AUTHORIZATION_NAME = 'O''BRIEN' ORDER BY "
              "AUTHORIZATION_NAME");
}

TEST(UserProfileSearch, TheReportTitleAndTheBookmarkNameWhatWasSearched)
{
    const std::tuple<const char*, const char*, const char*> titles[] = {
        {"", "", "User profiles report"},
        {"*ALL", "", "User profiles report"},
        {"T*", "", "User profiles report T%"},
        {"*", "", "User profiles report *"},
        {"TESTUSER", "STATUS = '*ENABLED'", "User profiles report TESTUSER STATUS = '*ENABLED'"},
    };
    for (const auto& [name, condition, title] : titles)
        EXPECT_EQ(UserProfileReportDescription({name, condition}), title) << name;

    CString description;
    EXPECT_EQ(UserProfileBookmark("Zyvanth", {"T*", "STATUS = '*ENABLED'"}, description),
              "type=CVantrelWRKUSRPRFPane,sys=Zyvanth,user=T*");
    EXPECT_EQ(description, "User profiles Pane - Zyvanth, user=T*");
    UserProfileBookmark("Zyvanth", {"*ALL", ""}, description);
    EXPECT_EQ(description, "User profiles Pane - Zyvanth");
}

TEST(SpoolFileSearch, TheCriteriaAreNormalisedAndOnlyTheQueueAndItsLibraryChecked)
{
    SpoolFileFilter blank;
    blank.user = " ";
    blank.jobNumber = " 12 ";
    blank.userData = "o'k";
    int focus = -1;
    EXPECT_EQ(CheckSpoolFileFilter(blank, focus), "");
    EXPECT_EQ(focus, 0);
    EXPECT_EQ(blank.outputQueue, "*ALL");
    EXPECT_EQ(blank.library, "*ALL");
    EXPECT_EQ(blank.user, "*CURRENT");
    EXPECT_EQ(blank.jobNumber, "12") << "a two-digit job number is taken as typed";
    EXPECT_EQ(blank.userData, "O'K");

    const std::tuple<const char*, const char*, int> refused[] = {
        {"*", "QGPL", IDC_SPLFPANE_OUTQ}, // nothing is left once the "*" is taken off
        {"PRT01", "1LIB", IDC_SPLFPANE_LIBRARY},
        {"*", "Q-LIB", IDC_SPLFPANE_LIBRARY}, // the library first: the queue is not looked at
        {"PRT*", "QGPL", 0},
    };
    for (const auto& [queue, library, expectedFocus] : refused)
    {
        SpoolFileFilter filter;
        filter.outputQueue = queue;
        filter.library = library;
        const CString error = CheckSpoolFileFilter(filter, focus);
        EXPECT_EQ(focus, expectedFocus) << queue << " " << library << ": " << error.GetString();
    }
}

TEST(SpoolFileSearch, TheStatementTitleAndBookmarkOfTheDefaultsAndOfEveryCriterion)
{
    SpoolFileFilter defaults;
    int focus = 0;
    CheckSpoolFileFilter(defaults, focus);
    const CString head = "SELECT Y.* FROM (SELECT X.*, SUBSTR(JOB_NAME, INSTR(JOB_NAME, '/', 8) + 1) AS JOBNAME, "
                         "SUBSTR(JOB_NAME, 8, INSTR(JOB_NAME, '/', 8) - 8 ) AS JOBUSER,  \r\nLEFT(JOB_NAME, 6) AS "
                         "JOBNBR FROM QSYS2/OUTPUT_QUEUE_ENTRIES X) Y WHERE 1=1 \r\n";
    EXPECT_EQ(SpoolFileStatement(defaults, "BOB", "CREATE_TIMESTAMP DESC"),
              head + "AND USER_NAME = 'BOB' AND CREATE_TIMESTAMP >= CURRENT TIMESTAMP - 1 DAY  order by "
                     "CREATE_TIMESTAMP DESC");
    EXPECT_EQ(SpoolFileReportDescription(defaults, "BOB"), "Spool files report *ALL *ALL BOB last 24 hours");
    CString description;
    EXPECT_EQ(SpoolFileBookmark("S1", defaults, description),
              "type=CVantrelWRKSPLFPane,sys=S1,outq=*ALL,lib=*ALL,user=*CURRENT,userdata=,splf=,job=,jobuser=,jobnbr=,"
              "last24=1");
    EXPECT_EQ(description, "Spool files Pane - S1, user=*CURRENT, userdata=, splf=, job=, jobuser=, jobnbr=");

    SpoolFileFilter every;
    every.outputQueue = "PRT*";
    every.library = "QUSRSYS";
    every.user = "*";
    every.userData = "O'K";
    every.spoolFile = "QSYSPRT";
    every.jobName = "DAY*";
    every.jobUser = "TESTUSER";
    every.jobNumber = "12";
    every.lastDay = false;
    EXPECT_EQ(SpoolFileStatement(every, "BOB", "X"),
              head + "AND OUTPUT_QUEUE_NAME LIKE 'PRT%' AND OUTPUT_QUEUE_LIBRARY_NAME = 'QUSRSYS' AND "
                     "SPOOLED_FILE_NAME = 'QSYSPRT' AND USER_NAME = 'BOB' AND USER_DATA = 'O''K' AND JOBNAME LIKE "
                     "'DAY%' AND JOBUSER = 'TESTUSER' AND JOBNBR = '12'  order by X");
    EXPECT_EQ(SpoolFileReportDescription(every, ""), "Spool files report PRT* QUSRSYS * O'K QSYSPRT DAY* TESTUSER 12 ")
        << "without a connection the user stays as typed";
    EXPECT_EQ(SpoolFileBookmark("S1", every, description),
              "type=CVantrelWRKSPLFPane,sys=S1,outq=PRT*,lib=QUSRSYS,user=*,userdata=O'K,splf=QSYSPRT,job=DAY*,"
              "jobuser=TESTUSER,jobnbr=12,last24=0");
}

TEST(TableSearch, BlankNamesAreEveryNameButNotBothAndTheTitleAndBookmarkNameTheSearch)
{
    const std::tuple<const char*, const char*, const char*, const char*, bool> cases[] = {
        {" qgpl ", "", "QGPL", "*ALL", true},
        {"", "qazkm*", "*ALL", "QAZKM*", true},
        {"*LIBL", "ORDERS", "*LIBL", "ORDERS", true},
        {" ", "*all", "*ALL", "*ALL", false},
    };
    for (const auto& [library, file, savedLibrary, savedFile, accepted] : cases)
    {
        TableSearchCriteria criteria;
        criteria.library = library;
        criteria.file = file;
        const CString error = CheckTableSearch(criteria);
        EXPECT_EQ(criteria.library, savedLibrary);
        EXPECT_EQ(criteria.file, savedFile);
        EXPECT_EQ(error, accepted ? "" : "Specify a generic table and/or library name to continue.") << library;
    }

    TableSearchCriteria criteria;
    criteria.library = "*ALL";
    criteria.file = "QAZKM*";
    EXPECT_EQ(TableSearchReportDescription(criteria), "Tables report  QAZKM*");
    criteria.library = "*LIBL";
    criteria.file = "*ALL";
    EXPECT_EQ(TableSearchReportDescription(criteria), "Tables report  ");
    criteria.library = "USERLIB";
    criteria.file = "ORD*";
    criteria.logicalFiles = false;
    criteria.views = true;
    CString description;
    EXPECT_EQ(TableSearchBookmark("S1", criteria, description),
              "type=CVantrelTABLESPane,sys=S1,tables=1,PF=1,LF=0,aliases=0,views=1,lib=USERLIB,file=ORD*");
    EXPECT_EQ(description, "Tables Pane - S1, lib=USERLIB, file=ORD*");

    // Every kind cleared still lists nothing rather than failing.
    TableSearchCriteria none;
    none.library = "QGPL";
    none.file = "O'K";
    none.tables = none.physicalFiles = none.logicalFiles = false;
    const CString sql = TableSearchStatement(none, "TABLE_NAME");
    EXPECT_GE(sql.Find("AND TABLE_TYPE IN('1' ) "), 0) << sql.GetString();
    EXPECT_GE(sql.Find("'O''K'"), 0) << sql.GetString();
}

TEST(ObjectSearch, TheNamesAreCheckedTheTypeSavedAsItsWordAndTheReportIsTheObjectList)
{
    const std::tuple<const char*, const char*, int> cases[] = {
        {" qusrsys ", "qazkm*", 0},        {"QZKM*", "", 0}, // generic: no existence test, passes as QZKM
        {"Q*X", "A", IDC_OBJPANE_LIBRARY}, {"O'K", "A", IDC_OBJPANE_LIBRARY},
        {"QGPL", "A B", IDC_OBJPANE_NAME}, {"QGPL", "*", IDC_OBJPANE_NAME},
    };
    for (const auto& [library, name, expectedFocus] : cases)
    {
        ObjectSearchCriteria criteria{library, name, "*FILE", ""};
        NormaliseObjectSearch(criteria);
        int focus = -1;
        const CString error = CheckObjectSearchNames(criteria, focus);
        EXPECT_EQ(focus, expectedFocus) << library << " " << name << ": " << error.GetString();
    }
    ObjectSearchCriteria blank{"", " ", "", "OBJOWNER = 'QSYS'  "};
    NormaliseObjectSearch(blank);
    EXPECT_EQ(blank.library, "*ALL");
    EXPECT_EQ(blank.name, "*ALL");
    EXPECT_EQ(blank.sqlFilter, "OBJOWNER = 'QSYS'");
    EXPECT_TRUE(IsEveryObject(blank)) << "a blank type is every type";
    blank.type = "*PGM  Program";
    EXPECT_FALSE(IsEveryObject(blank));
    EXPECT_EQ(ObjectTypeWord(blank.type), "*PGM");

    const ObjectSearchCriteria defaults{"QUSRSYS", "QAZKM*", "*FILE  File", ""};
    EXPECT_EQ(ObjectSearchStatement(defaults),
              "SELECT * FROM TABLE(VAVEROVEVI('QAZKM*', '*FILE', 'QUSRSYS', '')) X ORDER BY OBJNAME");
    EXPECT_EQ(ObjectSearchReportDescription(defaults), "Objects report QAZKM* *FILE QUSRSYS");
    EXPECT_GE(ObjectSearchStatement({"QGPL", "O'K", "*FILE", ""}).Find("VAVEROVEVI('O''K'"), 0);
    CString description;
    EXPECT_EQ(ObjectSearchBookmark("S1", {"*ALL", "QAZKM*", "*FILE", ""}, "OBJNAME", description),
              "type=CVantrelWRKOBJ2Pane,sys=S1,lib=*ALL,obj=QAZKM*,objtype=*FILE,orderby=OBJNAME");
    EXPECT_EQ(description, "Objects Pane - S1, obj=QAZKM*, type=*FILE");
}

TEST(LinkSearch, TheDirectoryBeforeTheLastSlashIsCheckedAndListedAndTheHistoryKeepsEachPathOnce)
{
    const std::tuple<const char*, const char*, bool> paths[] = {
        {"/home/qsecofr/x.txt", "/HOME/QSECOFR", true},
        {"/home", "/", true}, // no directory part: the root
        {"/", "/", true},
        {"x.txt", "/", true},
        {"/home/a b.txt", "/HOME", true}, // the file name is not checked
        {"/my dir/x", "/MY DIR", false},
        {"/o'k/x", "/O'K", false},
    };
    for (const auto& [path, directory, accepted] : paths)
    {
        EXPECT_EQ(LinkDirectory(path), directory) << path;
        EXPECT_EQ(CheckLinkPath(path), accepted ? "" : "The object contains 1 or more invalid characters") << path;
    }
    EXPECT_EQ(LinkStatement("/home/qsecofr/x.txt", "OBJECT_TYPE = '*STMF'"),
              "SELECT PATH2, OBJECT_TYPE, DEC(DOUBLE(DATA_SIZE) / 1024, 15, 2) AS DATA_SIZE, OBJECT_OWNER, "
              "TEXT_DESCRIPTION, CREATE_TIMESTAMP, ACCESS_TIMESTAMP, DATA_CHANGE_TIMESTAMP, OBJECT_CHANGE_TIMESTAMP, "
              "LAST_USED_TIMESTAMP, CCSID, SYMBOLIC_LINK FROM (SELECT TRIM(CHAR(CAST(PATH_NAME AS CHAR(1024) CCSID "
              "37))) AS PATH2, X.* FROM TABLE (QSYS2/IFS_OBJECT_STATISTICS(START_PATH_NAME => '/HOME/QSECOFR', "
              "SUBTREE_DIRECTORIES => 'NO')) X ) Y WHERE PATH2 NOT IN('/')  AND OBJECT_TYPE = '*STMF' order by PATH2");
    EXPECT_EQ(LinkReportDescription("/home/qsecofr/x.txt"), "IFS report /HOME/QSECOFR");
    CString description;
    EXPECT_EQ(LinkBookmark("S1", "/home/x", description), "type=CVantrelWRKLNKPane,sys=S1,obj=/home/x");
    EXPECT_EQ(description, "IFS Pane - S1, /home/x");

    // 41 paths, one of them twice: the history reads back the first 40 positions, each once.
    std::vector<CString> history;
    for (int i = 0; i < 41; ++i)
        history.push_back(CString::Formatted("/p%d", i == 7 ? 3 : i));
    SaveLinkHistory(history);
    const std::vector<CString> read = ReadLinkHistory();
    ASSERT_EQ(read.size(), 39u);
    EXPECT_EQ(read.front(), "/p0");
    EXPECT_EQ(read.back(), "/p39");
}

TEST(ActiveJobsSearch, EachJobTypeAndPerspectiveShowsItsControls)
{
    const struct
    {
        const char* type;
        int perspective;
        bool activeFilters;
        bool jobStatus;
        bool activeOnly;
        bool sqlText;
    } cases[] = {
        {"*ACTIVE", 1, true, true, true, false}, {"*ACTIVE", 0, true, true, true, false},
        {"*ACTIVE", 7, true, true, true, true},  {"*ACTIVE", 11, true, true, true, true},
        {"*ACTIVE", 6, true, true, true, false}, {"*ACTIVE", 12, false, false, true, false},
        {"*ALL", 1, false, true, false, false},  {"*JOBQ", 1, false, false, false, false},
        {"*OUTQ", 8, false, false, false, true}, {"*JOBQ", 12, false, false, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CString::Formatted("%s %d", c.type, c.perspective).ToStdString());
        const ActiveJobsControlState state = ActiveJobsControlsFor(c.type, c.perspective);
        EXPECT_EQ(state.activeFilters, c.activeFilters);
        EXPECT_EQ(state.jobStatus, c.jobStatus);
        EXPECT_EQ(state.activeOnly, c.activeOnly);
        EXPECT_EQ(state.sqlText, c.sqlText);
    }
    EXPECT_EQ(ActiveJobsPerspectiveName(1), "DETAILED");
    EXPECT_EQ(ActiveJobsPerspectiveName(12), "JVM");
    EXPECT_EQ(ActiveJobsPerspectiveName(13), "");
    EXPECT_EQ(ActiveJobsPerspectiveName(-1), "");
}

TEST(ActiveJobsSearch, TheCriteriaAreTrimmedUpperCasedAndBlankNamesAreEveryName)
{
    ActiveJobsCriteria c;
    c.jobName = " qz* ";
    c.jobUser = "";
    c.jobNumber = " ";
    c.jobType = "";
    c.currentUser = " qsecofr";
    c.subsystem = "qusrwrk ";
    c.minimumCpu = " 2.5 ";
    c.sqlText = " Select ";
    NormalizeActiveJobsCriteria(c);
    EXPECT_EQ(c.jobName, "QZ*");
    EXPECT_EQ(c.jobUser, "*ALL");
    EXPECT_EQ(c.jobNumber, "*ALL");
    EXPECT_EQ(c.jobType, "*ALL");
    EXPECT_EQ(c.currentUser, "QSECOFR");
    EXPECT_EQ(c.subsystem, "QUSRWRK");
    EXPECT_EQ(c.minimumCpu, "2.5");
    EXPECT_EQ(c.sqlText, " Select ") << "the SQL substring as typed";
}

// The report's parameters and conditions: the defaults ask for QTEMP figures; names, users and
// numbers are literals; a threshold counts only as a number above 0; the SQL substring only in
// the SQL perspectives.
TEST(ActiveJobsSearch, TheParametersAndFiltersOfEachCriterion)
{
    ActiveJobsCriteria defaults;
    NormalizeActiveJobsCriteria(defaults);
    EXPECT_EQ(ActiveJobsParameterList(defaults),
              "JOB_NAME_FILTER => 'QZ*', DETAILED_INFO => 'QTEMP', RESET_STATISTICS => 'NO'");
    EXPECT_EQ(ActiveJobsFilterList(defaults), "1=1");

    const struct
    {
        const char* field;
        CString ActiveJobsCriteria::*member;
        const char* value;
        int perspective;
        const char* parameters; // empty: the defaults'
        const char* filters;
    } cases[] = {
        {"user generic", &ActiveJobsCriteria::jobUser, "QSYS*", 1, "", "1=1 AND JBUSER LIKE 'QSYS%'"},
        {"user", &ActiveJobsCriteria::jobUser, "QSYS", 1, "", "1=1 AND JBUSER = 'QSYS'"},
        {"user apostrophe", &ActiveJobsCriteria::jobUser, "O'NEIL", 1, "", "1=1 AND JBUSER = 'O''NEIL'"},
        {"number", &ActiveJobsCriteria::jobNumber, "12", 1, "", "1=1 AND JBNBR = '12'"},
        {"status", &ActiveJobsCriteria::jobStatus, "MSGW", 1, "", "1=1 AND JOB_STATUS = 'MSGW'"},
        {"cpu", &ActiveJobsCriteria::minimumCpu, "2.5", 1, "", "1=1 AND ELAPSED_CPU_PERCENTAGE >= 2.5"},
        {"cpu text", &ActiveJobsCriteria::minimumCpu, "abc", 1, "", "1=1"},
        {"cpu zero", &ActiveJobsCriteria::minimumCpu, "0", 1, "", "1=1"},
        {"cpu negative", &ActiveJobsCriteria::minimumCpu, "-5", 1, "", "1=1"},
        {"io", &ActiveJobsCriteria::minimumIo, "1000", 1, "", "1=1 AND ELAPSED_TOTAL_DISK_IO_COUNT >= 1000"},
        {"io trailing text", &ActiveJobsCriteria::minimumIo, "10x", 1, "", "1=1"},
        {"sql", &ActiveJobsCriteria::sqlText, "Select 'x'", 8,
         "JOB_NAME_FILTER => 'QZ*', DETAILED_INFO => 'ALL', RESET_STATISTICS => 'NO'",
         "1=1 AND SQL_STATEMENT_TEXT LIKE '%Select ''x''%'"},
        {"sql outside its perspectives", &ActiveJobsCriteria::sqlText, "Select", 3,
         "JOB_NAME_FILTER => 'QZ*', DETAILED_INFO => 'ALL', RESET_STATISTICS => 'NO'", "1=1"},
        {"basic", &ActiveJobsCriteria::sqlText, "", 0,
         "JOB_NAME_FILTER => 'QZ*', DETAILED_INFO => 'NONE', RESET_STATISTICS => 'NO'", "1=1"},
        {"current user", &ActiveJobsCriteria::currentUser, "QUSER", 1,
         "JOB_NAME_FILTER => 'QZ*', CURRENT_USER_LIST_FILTER => 'QUSER', DETAILED_INFO => 'QTEMP', "
         "RESET_STATISTICS => 'NO'",
         "1=1"},
        {"subsystem", &ActiveJobsCriteria::subsystem, "QUSR'WRK", 1,
         "JOB_NAME_FILTER => 'QZ*', SUBSYSTEM_LIST_FILTER => 'QUSR''WRK', DETAILED_INFO => 'QTEMP', "
         "RESET_STATISTICS => 'NO'",
         "1=1"},
        {"every name", &ActiveJobsCriteria::jobName, "*ALL", 1, "DETAILED_INFO => 'QTEMP', RESET_STATISTICS => 'NO'",
         "1=1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.field);
        ActiveJobsCriteria criteria = defaults;
        criteria.*c.member = c.value;
        criteria.perspective = c.perspective;
        EXPECT_EQ(ActiveJobsParameterList(criteria),
                  *c.parameters ? CString(c.parameters) : ActiveJobsParameterList(defaults));
        EXPECT_EQ(ActiveJobsFilterList(criteria), c.filters);
    }
}

TEST(ActiveJobsSearch, TheReportFillsItsMarkersSortsJvmJobsByCollectionTimeAndItsTitleDropsTheFixedParameters)
{
    const CString entry = "SELECT * FROM TABLE(QSYS2.ACTIVE_JOB_INFO(<<PARMLIST>>)) A WHERE <<ACTIVEJOBFILTERS>> "
                          "ORDER BY <<SORTY1FIELDS>> DESC";
    ActiveJobsCriteria c;
    NormalizeActiveJobsCriteria(c);
    c.jobUser = "QUSER";
    EXPECT_EQ(ActiveJobsReportSql(entry, c, false),
              "SELECT * FROM TABLE(QSYS2.ACTIVE_JOB_INFO(JOB_NAME_FILTER => 'QZ*', DETAILED_INFO => 'QTEMP', "
              "RESET_STATISTICS => 'NO')) A WHERE 1=1 AND JBUSER = 'QUSER' ORDER BY ETCPU DESC");
    c.perspective = kActiveJobsJvmPerspective;
    EXPECT_TRUE(ActiveJobsReportSql(entry, c, false).Right(27) == "ORDER BY ACCUM_GC_TIME DESC");
    EXPECT_TRUE(ActiveJobsReportSql(entry, c, true).Right(30) == "ORDER BY <<SORTY1FIELDS>> DESC") << "a graph's own";

    EXPECT_EQ(ActiveJobsReportTitle("Active jobs - detailed", ActiveJobsParameterList(c), c.jobName),
              "Active jobs - detailed - JOB_NAME_FILTER => 'QZ*', ");
    EXPECT_EQ(ActiveJobsReportTitle("Basic",
                                    "CURRENT_USER_LIST_FILTER => '*ALL', DETAILED_INFO => 'NONE', "
                                    "RESET_STATISTICS => 'NO'",
                                    "X"),
              "Basic - ");
}

TEST(ActiveJobsSearch, TheBookmarkCarriesEveryCriterionButTheSqlAndTheDescriptionTheGivenOnes)
{
    ActiveJobsCriteria c;
    NormalizeActiveJobsCriteria(c);
    CString description;
    EXPECT_EQ(ActiveJobsBookmark("Simhost", c, description),
              "type=CVantrelWRKACTJOBPane,sys=Simhost,job=QZ*,jobuser=*ALL,jobnbr=*ALL,curuser=,status=*ACTIVE,"
              "activestatus=,sbs=,minCPU=,minIO=,perspective=1,graph=0,resultsDV=0,count=1");
    EXPECT_EQ(description, "Active jobs - Simhost QZ* *ACTIVE");
    c.jobUser = "QUSER";
    c.jobNumber = "123456";
    c.jobStatus = "MSGW";
    c.currentUser = "QSECOFR";
    c.subsystem = "QUSRWRK";
    c.perspective = 12;
    c.graph = 2;
    c.sqlText = "SELECT";
    const CString bookmark = ActiveJobsBookmark("Simhost", c, description);
    EXPECT_EQ(bookmark.Find("SELECT"), -1);
    EXPECT_EQ(description, "Active jobs - Simhost QZ*/QUSER/123456 *ACTIVE MSGW, curuser=QSECOFR, sbs=QUSRWRK, "
                           "perspective=12, graph=2");
}
