// The collectors' aliases on the demo host: made once per connection and collection,
// again after the connection is re-made, and never for a collection that is not there.
#include "FolderRoot.h"
#include "FolderSubRoot.h"
#include "HostTestSupport.h"
#include "ODBCConnection.h"
#include "ODBCDataManager.h"
#include "OdbcTestHelpers.h"
#include "ReportAliases.h"
#include "ReportCatalog.h"
#include "ReportDefinitionServices.h"
#include "SqlDataManagerFactory.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <tuple>

namespace
{
class ReportAliasesHostTest : public HostSqlSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }

    void SetUp() override
    {
        HostSqlSuite::SetUp();
        InstallReportDefinitions();
        s_host->Control("counter reset");
    }
    void TearDown() override
    {
        SetReportDefinitionLink(nullptr);
        HostSqlSuite::TearDown();
    }

    static std::unique_ptr<CVantrelQueryDefinition> Definition(const CString& sql)
    {
        auto definition = std::make_unique<CVantrelQueryDefinition>(kSystem, "", "", "");
        definition->SetSQL(sql);
        return definition;
    }

    // A statement without a result set, on a connection of its own.
    static bool Execute(const CString& statement)
    {
        auto definition = Definition(statement);
        CODBCDataManager manager(definition.get(), nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        return manager.CreateConnectionHandles(TRUE) && manager.ExecuteSQLStatement(statement, TRUE);
    }

    static int Calls(const std::string& routine)
    {
        const std::string answer = s_host->Control("counter program " + routine);
        return std::atoi(answer.substr(answer.find(' ') + 1).c_str());
    }

    // The members of a collection file, oldest first.
    std::vector<CString> Members(const CString& library, const CString& file)
    {
        auto d = Definition("SELECT TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = '" + library +
                            "' AND TABLE_NAME = '" + file + "' ORDER BY TABLE_PARTITION");
        return Column(*d, "TABLE_PARTITION");
    }

    std::vector<CString> Column(CVantrelQueryDefinition& definition, const CString& column, CString* log = nullptr)
    {
        CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 TRUE);
        std::vector<CString> values;
        const bool ok = manager.RetrieveAllRecordsIntoCache(FALSE, 10000, FALSE, FALSE, FALSE, -1);
        if (log)
            *log = manager.GetMessageLog();
        if (!ok)
            return values;
        for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
        {
            CString value;
            manager.GetFieldValue(column, value);
            value.TrimRight();
            values.push_back(value);
        }
        return values;
    }

    std::unique_ptr<CVantrelQueryDefinition> Report(const CString& sql, const CString& member,
                                                    const CString& library = "QPFRDATA")
    {
        auto d = Definition(sql);
        d->m_iComponentType = 5;
        d->m_strLibraryName = d->m_strCollectionLib = library;
        d->m_strMemberName = d->m_strCollectionName = member;
        d->PrepareDefinition();
        return d;
    }
};

TEST_F(ReportAliasesHostTest, AliasesAreMadeOncePerConnection)
{
    const std::vector<CString> members = Members("QPFRDATA", "QAPMCONF");
    ASSERT_GE(members.size(), 1u);
    const CString sql = "SELECT GKEY, GDES FROM QTEMP/QAPMCONF_<<LIBNAME>>_<<MBRNAME>>";
    CString log;
    auto first = Report(sql, members[0]);
    EXPECT_EQ(first->m_strSQL, "SELECT GKEY, GDES FROM QTEMP/QAPMCONF_QPFRDATA_" + members[0]);
    const std::vector<CString> keys = Column(*first, "GKEY", &log);
    EXPECT_FALSE(keys.empty()) << log.ToStdString();
    EXPECT_EQ(Calls("QZKMCSCRT1"), 1);

    auto second = Report(sql, members[0]);
    EXPECT_EQ(Column(*second, "GKEY"), keys);
    EXPECT_EQ(Calls("QZKMCSCRT1"), 1) << "a second report on the connection calls nothing";

    // The daemon ends the server jobs; the link is made again and the aliases with it.
    s_host->Control("endjob *ALL");
    CVantrelDBConnectionMap::DisconnectAll(CString());
    auto third = Report(sql, members[0]);
    EXPECT_EQ(Column(*third, "GKEY", &log), keys) << log.ToStdString();
    EXPECT_EQ(Calls("QZKMCSCRT1"), 2);
}

TEST_F(ReportAliasesHostTest, RowNumbersThroughAnAliasAreTheMembersOwn)
{
    // Each member numbers its own records from 1, whichever table holds them.
    const std::vector<CString> members = Members("QPFRDATA", "QAPMSYSTEM");
    ASSERT_FALSE(members.empty());
    for (const CString& member : members)
    {
        SCOPED_TRACE(member.ToStdString());
        auto own = Definition("SELECT RRN(S) AS R, INTNUM FROM QPFRDATA/QAPMSYSTEM (" + member +
                              ") S WHERE INTNUM > 3 ORDER BY INTNUM");
        const std::vector<CString> expected = Column(*own, "R");
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(expected.front(), "4");

        // The wrapper numbers the rows of a nested select that filters and sorts them.
        auto report = Report(
            "SELECT INTNUM FROM QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>> WHERE INTNUM > 3 ORDER BY INTNUM DESC", member);
        report->SetSQL(report->WrapRelativeRecordNumbers(report->m_strSQL, true, true, false));
        ASSERT_NE(report->m_strSQL.Find("RRN(GUI_FILTER)"), -1);
        CString log;
        EXPECT_EQ(Column(*report, "RELRECNBR", &log), expected) << log.ToStdString();
        auto direct = Definition("SELECT RRN(A) AS R FROM QTEMP/QAPMSYSTEM_QPFRDATA_" + member +
                                 " A WHERE INTNUM > 3 ORDER BY INTNUM");
        EXPECT_EQ(Column(*direct, "R"), expected);
    }
}

// The catalogues' routine texts bind procedures to the host's programs.
class RoutineProceduresHostTest : public ReportAliasesHostTest
{
protected:
    // "" when the statement runs, else the host's message.
    std::string Exec(const std::string& sql)
    {
        CVantrelQueryDefinition definition(kSystem, "", "", "");
        CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 TRUE);
        EXPECT_TRUE(manager.CreateConnectionHandles(TRUE));
        if (!manager.GetConnection())
            return "no connection";
        OdbcStatement statement(manager.GetConnection()->m_conHandle);
        if (SQL_SUCCEEDED(statement.Exec(sql)))
            return std::string();
        const std::string text = statement.Diag().text;
        return text.empty() ? std::string("failed") : text;
    }
};

TEST_F(RoutineProceduresHostTest, TheCataloguesRoutinesBindTheCollectorsPrograms)
{
    const struct
    {
        const char* code;
        const char* library;
        const char* runFile;
        int parameters;
    } kinds[] = {{"CS", "QPFRDATA", "QAPMCONF", 3},
                 {"VK", "VKDATA1", "QAPYVKRUNI", 2},
                 {"QX", "QXDISK", "QAPYQXRUNI", 2},
                 {"GV", "PEXDATA", "QAYPERUNI", 2}};
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.code);
        LookupRows rows;
        // The component's own alias routine, QZKM + code + CRT…: other routines may share the catalogue.
        ASSERT_TRUE(CReportCatalog::RunCatalogQuery("LOCAL_VANTREL_" + CString(kind.code),
                                                    "SELECT PROGRAM, VERSION, PROCCONTENTS FROM PROCEDURES WHERE "
                                                    "DBTYPE = 0 AND PROGRAM LIKE 'QZKM" +
                                                        CString(kind.code) + "CRT%'",
                                                    100, rows));
        ASSERT_EQ(rows.rows.size(), 1u);
        const std::string program = rows.Value(0, "PROGRAM").Trim().ToStdString();
        const CString version = CString::Formatted("%03d", rows.Value(0, "VERSION").Trim().Q().toInt());
        ASSERT_EQ(Exec(rows.Value(0, "PROCCONTENTS").ToStdString()), "");
        ASSERT_EQ(Exec("LABEL ON PROCEDURE QZKMGUI/" + program + " IS '" + version.ToStdString() + "'"), "");
        auto listed = Definition(("SELECT EXTERNAL_NAME, ROUTINE_TEXT, IN_PARMS FROM QSYS2/SYSPROCS WHERE "
                                  "ROUTINE_SCHEMA = 'QZKMGUI' AND ROUTINE_NAME = '" +
                                  program + "'")
                                     .c_str());
        EXPECT_EQ(Column(*listed, "EXTERNAL_NAME"), std::vector<CString>{("QZKMGUI/" + program).c_str()});
        EXPECT_EQ(Column(*listed, "ROUTINE_TEXT"), std::vector<CString>{version});
        EXPECT_EQ(Column(*listed, "IN_PARMS"), std::vector<CString>{CString::Formatted("%d", kind.parameters)});

        // A report's aliases come through the procedure.
        const std::vector<CString> members = Members(kind.library, kind.runFile);
        ASSERT_FALSE(members.empty());
        const std::string call = "CALL QZKMGUI/" + program + "('" + kind.library + "', '" +
                                 members[0].ToStdString() + "'" + (kind.parameters == 3 ? ", 750)" : ")");
        const int before = Calls(program);
        EXPECT_EQ(Exec(call), "");
        EXPECT_EQ(Calls(program), before + 1);
        auto read = Definition(("SELECT COUNT(*) AS N FROM QTEMP/" + std::string(kind.runFile) + "_" + kind.library +
                                "_" + members[0].ToStdString())
                                   .c_str());
        CString log;
        EXPECT_EQ(Column(*read, "N", &log).size(), 1u) << log.ToStdString();
    }

    // A procedure of another name runs the program it names, until it is dropped.
    const std::vector<CString> members = Members("VKDATA1", "QAPYVKRUNI");
    ASSERT_FALSE(members.empty());
    const std::string call = "CALL QGPL/MYALIASES('VKDATA1', '" + members[0].ToStdString() + "')";
    ASSERT_EQ(Exec("CREATE PROCEDURE QGPL/MYALIASES (IN L CHAR(10), IN M CHAR(10)) LANGUAGE C EXTERNAL NAME "
                   "QZKMGUI/QZKMVKCRTA"),
              "");
    const int before = Calls("QZKMVKCRTA");
    EXPECT_EQ(Exec(call), "");
    EXPECT_EQ(Calls("QZKMVKCRTA"), before + 1);
    EXPECT_EQ(Exec("DROP PROCEDURE QGPL/MYALIASES"), "");
    EXPECT_NE(Exec(call), "");
    EXPECT_EQ(Calls("QZKMVKCRTA"), before + 1);
}

TEST_F(RoutineProceduresHostTest, TheSearchRoutineGathersTheRowsOfEveryCollection)
{
    LookupRows rows;
    ASSERT_TRUE(CReportCatalog::RunCatalogQuery(
        "LOCAL_VANTREL_CS", "SELECT PROCCONTENTS FROM PROCEDURES WHERE PROGRAM = 'QZKMSEARCH'", 10, rows));
    ASSERT_EQ(rows.rows.size(), 1u);
    ASSERT_EQ(Exec(rows.Value(0, "PROCCONTENTS").ToStdString()), "");
    std::vector<CString> members = Members("QPFRDATA", "QAPMCONF");
    ASSERT_FALSE(members.empty());

    auto search = [this](const std::string& statement, const std::string& output, const std::string& filter)
    {
        std::string quoted = statement;
        for (size_t at = quoted.find('\''); at != std::string::npos; at = quoted.find('\'', at + 2))
            quoted.insert(at, 1, '\'');
        return Exec("CALL QZKMGUI/QZKMSEARCH('" + quoted + "', '" + output + "', '" + filter +
                    "', 'QAPMCONF', 'Configuration rows')");
    };
    const std::string statement =
        "SELECT '<<MBRNAME>>' AS COLL, COUNT(*) AS N FROM <<LIBNAME>>/QAPMCONF (<<MBRNAME>>)";
    ASSERT_EQ(search(statement, "QGPL", "QPFR*"), "");
    auto results = Definition("SELECT COLL, N FROM QGPL/QZKMSR0001 ORDER BY COLL");
    EXPECT_EQ(Column(*results, "COLL"), members);
    for (const CString& count : Column(*results, "N"))
        EXPECT_GT(count.Q().toInt(), 0);
    auto text = Definition("SELECT TABLE_TEXT FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = "
                           "'QZKMSR0001'");
    EXPECT_EQ(Column(*text, "TABLE_TEXT"), std::vector<CString>{"Configuration rows"});
    ASSERT_EQ(search(statement, "QGPL", "QPFRDATA"), "");
    auto second = Definition("SELECT COUNT(*) AS N FROM QGPL/QZKMSR0002");
    EXPECT_EQ(Column(*second, "N"), std::vector<CString>{CString::Formatted("%d", static_cast<int>(members.size()))});

    // Bad input ends before any table is made.
    for (const auto& [sql, output, filter] : {std::tuple<std::string, std::string, std::string>{
                                                  "SELECT 1 AS N FROM QGPL/QAPMCONF", "QGPL", "QPFR*"},
                                              {statement, "NOSUCHLIB", "QPFR*"},
                                              {statement, "QGPL", "NOMATCH*"}})
        EXPECT_NE(search(sql, output, filter).find("SQL0443"), std::string::npos) << sql << " " << output;
    auto none = Definition("SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = "
                           "'QZKMSR0003'");
    EXPECT_TRUE(Column(*none, "TABLE_NAME").empty());
}

TEST_F(RoutineProceduresHostTest, BadRoutineStatementsGetTheHostsErrors)
{
    ASSERT_EQ(Exec("CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMGVCRTA (IN L CHAR(10), IN M CHAR(10)) LANGUAGE C "
                   "EXTERNAL NAME 'QZKMGUI/QZKMGVCRTA'"),
              "");
    const struct
    {
        const char* sql;
        const char* message;
    } cases[] = {
        {"CREATE PROCEDURE NOSUCHLIB/P (IN L CHAR(10)) LANGUAGE C EXTERNAL NAME QZKMGUI/QZKMGVCRTA", "SQL0204"},
        {"CREATE PROCEDURE QZKMGUI/BODY (IN L CHAR(10)) LANGUAGE SQL BEGIN END", "SQL7032"},
        {"CREATE PROCEDURE QZKMGUI/QZKMGVCRTA (IN L CHAR(10), IN M CHAR(10)) EXTERNAL NAME QZKMGUI/QZKMGVCRTA",
         "SQL0454"},
        {"CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMRUNSQ2 (IN S VARCHAR(100)) EXTERNAL NAME QZKMGUI/QZKMRUNSQ2",
         "SQL0454"},
        {"CALL QZKMGUI/QZKMGVCRTA('PEXDATA')", "SQL0440"},
        {"DROP PROCEDURE QZKMGUI/NOSUCH", "SQL0204"},
        {"LABEL ON PROCEDURE QZKMGUI/NOSUCH IS '001'", "SQL0204"},
        {"CREATE PROCEDURE QZKMGUI/P (IN L CHAR(10)) EXTERNAL NAME ''", "SQL0104"},
    };
    for (const auto& c : cases)
    {
        const std::string message = Exec(c.sql);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.sql << ": " << message;
    }
    auto listed = Definition("SELECT ROUTINE_NAME FROM QSYS2/SYSPROCS WHERE ROUTINE_NAME IN ('NOPGM', 'P', 'BODY')");
    EXPECT_TRUE(Column(*listed, "ROUTINE_NAME").empty()) << "nothing refused was made";
    // A procedure over a program that is not there is made; its call is what fails.
    for (const char* program : {"'QZKMGUI/NOSUCH'", "OTHERLIB/QZKMGVCRTA"})
    {
        ASSERT_EQ(Exec(std::string("CREATE OR REPLACE PROCEDURE QZKMGUI/NOPGM (IN L CHAR(10)) LANGUAGE C EXTERNAL "
                                   "NAME ") +
                       program),
                  "")
            << program;
        const std::string call = Exec("CALL QZKMGUI/NOPGM('X')");
        EXPECT_NE(call.find("SQL0204"), std::string::npos) << program << ": " << call;
        EXPECT_NE(call.find("type *PGM not found"), std::string::npos) << program << ": " << call;
    }
    EXPECT_EQ(Exec("DROP PROCEDURE QZKMGUI/NOPGM"), "");
}

TEST_F(ReportAliasesHostTest, EveryCollectorMakesTheAliasesOfItsFiles)
{
    struct Case
    {
        int componentType;
        std::string routine;
        CString runFile;
        CString dataFile; // another file of the collector, read through its alias
    };
    const std::vector<Case> cases = {
        {5, "QZKMCSCRT1", "QAPMCONF", "QAPMJOBMI"},
        {1, "QZKMVKCRTA", "QAPYVKRUNI", "QAPYVKINTI"},
        {7, "QZKMQXCRTA", "QAPYQXRUNI", "QAPYQXINTI"},
        {0, "QZKMGVCRTA", "QAYPERUNI", "QAYPERUNI"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.routine);
        auto where =
            Definition("SELECT TABLE_SCHEMA, TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_NAME = '" +
                       c.dataFile + "' ORDER BY TABLE_SCHEMA, TABLE_PARTITION");
        const std::vector<CString> libraries = Column(*where, "TABLE_SCHEMA");
        const std::vector<CString> members = Column(*where, "TABLE_PARTITION");
        ASSERT_FALSE(members.empty()) << "a demo collection of the collector";
        auto direct =
            Definition("SELECT COUNT(*) AS N FROM " + libraries[0] + "/" + c.dataFile + " (" + members[0] + ")");
        const std::vector<CString> expected = Column(*direct, "N");
        ASSERT_EQ(expected.size(), 1u);

        auto d = Definition("SELECT COUNT(*) AS N FROM QTEMP/" + c.dataFile + "_<<LIBNAME>>_<<MBRNAME>>");
        d->m_iComponentType = c.componentType;
        d->m_strLibraryName = d->m_strCollectionLib = libraries[0];
        d->m_strMemberName = d->m_strCollectionName = members[0];
        ASSERT_TRUE(d->PrepareDefinition());
        CString log;
        EXPECT_EQ(Column(*d, "N", &log), expected) << log.ToStdString();
        EXPECT_EQ(Calls(c.routine), 1);
    }
}

TEST_F(ReportAliasesHostTest, TwoReportsStartingTogetherCallOnce)
{
    const std::vector<CString> members = Members("QPFRDATA", "QAPMCONF");
    ASSERT_GE(members.size(), 1u);
    CVantrelDBConnectionMap::DisconnectAll(CString());
    const CString sql = "SELECT GKEY FROM QTEMP/QAPMCONF_<<LIBNAME>>_<<MBRNAME>>";
    auto first = Report(sql, members.back());
    auto second = Report(sql, members.back());
    CODBCDataManager one(first.get(), m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    CODBCDataManager two(second.get(), m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    ASSERT_TRUE(one.CreateConnectionHandles(TRUE));
    ASSERT_TRUE(two.CreateConnectionHandles(TRUE));
    ASSERT_EQ(one.GetConnection(), two.GetConnection()) << "both reports share the connection";

    std::atomic<int> done{0};
    std::atomic<int> succeeded{0};
    auto start = [&](CVantrelQueryDefinition* definition, CODBCDataManager* manager)
    {
        return std::thread(
            [&, definition, manager]
            {
                if (CReportAliases::PrepareAliases(*definition, manager, "CS"))
                    ++succeeded;
                ++done;
            });
    };
    // The first report's next host request waits, so the second starts while it runs.
    ASSERT_EQ(s_host->Control("delay 1000"), "ok");
    std::thread a = start(first.get(), &one);
    std::thread b = start(second.get(), &two);
    const QDeadlineTimer deadline(60000);
    while (done.load() < 2 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    a.join();
    b.join();
    EXPECT_EQ(succeeded.load(), 2);
    EXPECT_EQ(Calls("QZKMCSCRT1"), 1) << "the second waits for the first and finds its aliases";
}

TEST_F(ReportAliasesHostTest, FromClauseTablesAreCheckedOnceAndQualified)
{
    const std::vector<CString> members = Members("QPFRDATA", "QAPMJOBOS");
    ASSERT_GE(members.size(), 1u);
    auto d = Definition("SELECT A.JBNAME FROM QAPMJOBOS A, QAPMJOBMI B WHERE A.JBNBR = B.JBNBR");
    d->m_strLibraryName = d->m_strCollectionLib = "QPFRDATA";
    d->m_strMemberName = members[0];
    d->m_bSkipTableAliases = false;
    d->m_bNoCollectionTokens = true;
    const int before = CommandCalls(*s_host);
    d->AnalyseSQL(d->m_strSQL);
    EXPECT_EQ(d->m_strSQL, "SELECT A.JBNAME FROM QPFRDATA/QAPMJOBOS A, QAPMJOBMI B WHERE A.JBNBR = B.JBNBR");
    ASSERT_EQ(d->GetTableRefCount(), 1) << "the walk stops at the name without a separator";
    EXPECT_EQ(d->GetTableRef(0).m_strTable, "QAPMJOBOS");
    EXPECT_EQ(d->GetTableRef(0).m_strCorrelation, "A");
    EXPECT_EQ(d->GetTableRef(0).m_strTableText, members[0]);
    EXPECT_EQ(CommandCalls(*s_host) - before, 1) << "the member is asked for once";

    auto system = Definition("SELECT * FROM QSYS2/SYSTABLES T WHERE 1 = 1");
    system->m_strLibraryName = "QPFRDATA";
    system->m_strMemberName = members[0];
    system->m_bNoCollectionTokens = true;
    system->AnalyseSQL(system->m_strSQL);
    ASSERT_EQ(system->GetTableRefCount(), 1);
    EXPECT_EQ(system->GetTableRef(0).m_strTableLibrary, "QSYS2");
    EXPECT_EQ(system->GetTableRef(0).m_strTableText, "") << "no member while alias handling is off";
    EXPECT_EQ(system->m_strFileName, "SYSTABLES");
}

// A trace collection's statement that names its library only as a value reads the tables
// of its FROM clauses: their fields are described and the rows are those of the statement
// with the library written in.
TEST_F(ReportAliasesHostTest, TablesBesideTheCollectionNamedAsAValueAreRead)
{
    struct Reference
    {
        const char* table;
        const char* correlation;
    };
    struct Case
    {
        const char* sql;
        std::vector<Reference> references;
    } cases[] = {
        {"SELECT TABLE_NAME, TABLE_TEXT FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = '<<LIBNAME>>' AND TABLE_NAME LIKE "
         "'QAYPE%' ORDER BY TABLE_NAME",
         {{"SYSTABLES", ""}}},
        {"SELECT T.TABLE_NAME FROM QSYS2/SYSTABLES T\r\nWHERE T.TABLE_SCHEMA = '<<LIBNAME>>'\r\nORDER BY T.TABLE_NAME",
         {{"SYSTABLES", "T"}}},
        {"SELECT A.TABLE_NAME, B.COLUMN_NAME FROM QSYS2/SYSTABLES A INNER JOIN QSYS2/SYSCOLUMNS B ON A.TABLE_SCHEMA = "
         "B.TABLE_SCHEMA AND A.TABLE_NAME = B.TABLE_NAME WHERE A.TABLE_SCHEMA = '<<LIBNAME>>' ORDER BY A.TABLE_NAME, "
         "B.COLUMN_NAME",
         {{"SYSTABLES", "A"}, {"SYSCOLUMNS", "B"}}},
        {"SELECT X.TABLE_NAME FROM (SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = '<<LIBNAME>>') X "
         "ORDER BY X.TABLE_NAME",
         {{"SYSTABLES", ""}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sql);
        CString written = c.sql;
        written.Replace("<<LIBNAME>>", "PEXLAB");
        const std::vector<CString> expected = Column(*Definition(written), "TABLE_NAME");
        ASSERT_FALSE(expected.empty());

        auto d = Report(c.sql, "STATFLAT", "PEXLAB");
        d->m_iComponentType = 0;
        CODBCDataManager manager(d.get(), m_window.get(), TRUE, 0, CString(), FALSE, TRUE, nullptr, nullptr, TRUE);
        ASSERT_TRUE(manager.InitializeFieldDefinitions()) << d->m_strSQL.GetString();
        const std::vector<CTableRef>& references = d->GetTableRefs();
        ASSERT_EQ(references.size(), c.references.size());
        for (size_t i = 0; i < references.size(); ++i)
        {
            EXPECT_EQ(references[i].m_strTableLibrary, "QSYS2");
            EXPECT_EQ(references[i].m_strTable, c.references[i].table);
            EXPECT_EQ(references[i].m_strCorrelation, c.references[i].correlation);
        }
        EXPECT_GT(d->GetFieldDefCount(), 0);
        EXPECT_EQ(d->m_strSQL.Find("<<LIBNAME>>"), -1) << d->m_strSQL.GetString();
        ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(TRUE, -1, FALSE, FALSE, FALSE, -1))
            << manager.GetLastErrorText().GetString();
        std::vector<CString> shown;
        for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
        {
            CString value;
            manager.GetFieldValue("TABLE_NAME", value);
            shown.push_back(value.TrimRight());
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(ReportAliasesHostTest, AUnionReadsEveryCollection)
{
    // Two collections of one library and one of another.
    CString library;
    std::vector<CString> members;
    for (const char* name : {"QPFRDATA", "CSHIST", "NEWCOLS", "MIXEDLIB"})
    {
        members = Members(name, "QAPMCONF");
        library = name;
        if (members.size() >= 2)
            break;
    }
    ASSERT_GE(members.size(), 2u);
    const std::vector<CString> other = Members(library == "QPFRDATA" ? "CSHIST" : "QPFRDATA", "QAPMCONF");
    ASSERT_GE(other.size(), 1u);
    const CString otherLibrary = library == "QPFRDATA" ? "CSHIST" : "QPFRDATA";
    auto one = Report("SELECT GKEY FROM QTEMP/QAPMCONF_<<LIBNAME>>_<<MBRNAME>>", members[0], library);
    auto two = Report("SELECT GKEY FROM QTEMP/QAPMCONF_<<LIBNAME>>_<<MBRNAME>>", members[1], library);
    auto three = Report("SELECT GKEY FROM QTEMP/QAPMCONF_<<LIBNAME>>_<<MBRNAME>>", other[0], otherLibrary);
    const size_t expected = Column(*one, "GKEY").size() + Column(*two, "GKEY").size() + Column(*three, "GKEY").size();

    auto d = Definition("<<UNIONSTART>>SELECT GKEY FROM QTEMP/QAPMCONF_<<LIBNAME>>_<<MBRNAME>><<UNIONEND>>");
    d->m_iComponentType = 5;
    d->m_strLibraryName = d->m_strCollectionLib = library;
    d->m_vecOfCollections = {library + "/" + members[0], library + "/" + members[1], otherLibrary + "/" + other[0]};
    d->PrepareDefinition();
    CString log;
    EXPECT_EQ(Column(*d, "GKEY", &log).size(), expected) << log.ToStdString() << d->m_strSQL.ToStdString();
}

TEST_F(ReportAliasesHostTest, NoCallWithoutTheCollectionOrForBadNames)
{
    auto missing = Report("SELECT GKEY FROM QTEMP/QAPMCONF_<<LIBNAME>>_<<MBRNAME>>", "Q999999999");
    CODBCDataManager manager(missing.get(), m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    ASSERT_TRUE(manager.CreateConnectionHandles(TRUE));
    EXPECT_TRUE(CReportAliases::PrepareAliases(*missing, &manager, "CS"));
    EXPECT_EQ(Calls("QZKMCSCRT1"), 0);

    for (const CString& library : {CString("PERF'LIB"), CString("Q1) OR (1=1")})
    {
        auto bad = Definition("SELECT GKEY FROM QTEMP/QAPMCONF_" + library + "_Q1");
        bad->m_iComponentType = 5;
        bad->m_strLibraryName = library;
        bad->m_strMemberName = "Q1";
        bad->m_strParameterizedSQL = "SELECT GKEY FROM QTEMP/QAPMCONF_<<LIBNAME>>_<<MBRNAME>>";
        EXPECT_FALSE(CReportAliases::PrepareAliases(*bad, &manager, "CS"));
    }
    EXPECT_EQ(Calls("QZKMCSCRT1"), 0);
    EXPECT_TRUE(CReportAliases::PrepareAliases(*missing, &manager, "SQ")) << "other codes have no aliases";

    // A statement that makes its own QTEMP alias and names no collection.
    auto own = Definition("CREATE OR REPLACE ALIAS QTEMP/USERLIB_QCLSRC_A for USERLIB/QCLSRC(A);\r\n"
                          "SELECT * FROM QTEMP/USERLIB_QCLSRC_A");
    own->m_strLibraryName.Empty();
    own->m_strMemberName.Empty();
    own->m_vecOfCollections.clear();
    EXPECT_TRUE(CReportAliases::PrepareAliases(*own, &manager, "CS"));
    EXPECT_EQ(Calls("QZKMCSCRT1"), 0);
}
} // namespace

namespace
{
class SyntaxCheckHostTest : public HostSqlSuite
{
protected:
    static void SetUpTestSuite()
    {
        StartHost(HostSimFixture::Options());
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        HostSqlSuite::SetUp();
        InstallReportDefinitions();
    }
    void TearDown() override
    {
        SetReportDefinitionLink(nullptr);
        HostSqlSuite::TearDown();
    }

    // The offset the driver reports for the statement's error on the workbench's own
    // connection; 0 when it runs.
    int OdbcErrorOffset(const std::string& sql)
    {
        CVantrelQueryDefinition definition(kSystem, "", "", "");
        CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 TRUE);
        EXPECT_TRUE(manager.CreateConnectionHandles(TRUE));
        if (!manager.GetConnection())
            return 0;
        OdbcStatement statement(manager.GetConnection()->m_conHandle);
        if (SQL_SUCCEEDED(statement.Exec(sql)))
            return 0;
        SQLINTEGER offset = 0;
        SQLGetStmtAttr(statement.stmt, 2114, &offset, sizeof offset, nullptr);
        return offset;
    }
};

TEST_F(SyntaxCheckHostTest, TheCheckGivesTheOffsetTheDriverReports)
{
    // An error the dialect's parser finds, and one only SQLite's parser finds.
    CVantrelQueryDefinition definition(kSystem, "", "", "");
    for (const std::string bad : {"SELECT * FROM SYSKVD/SYSDUMMY1 WHERE (IBMREQD = 'IT''S' OR 1 = 2",
                                  "SELECT IBMREQD, FROM SYSKVD/SYSDUMMY1 WHERE IBMREQD <> 'IT''S'"})
    {
        SCOPED_TRACE(bad);
        const int expected = OdbcErrorOffset(bad);
        ASSERT_GT(expected, 0);
        BYTE* out = nullptr;
        BYTE* in = nullptr;
        definition.SetSQLErrorPosition(-1, "");
        ASSERT_TRUE(definition.CheckSQLSyntax(bad.c_str(), &out, &in));
        EXPECT_NE(out, nullptr);
        EXPECT_EQ(definition.m_iSQLErrorPosition, expected);

        // The same statement inside the run-SQL procedure's call, its quotes doubled.
        CString inner = bad.c_str();
        inner.Replace("'", "''");
        definition.SetSQLErrorPosition(-1, "");
        ASSERT_TRUE(definition.CheckSQLSyntax("CALL QZKMGUI/QZKMRUNSQ('" + inner + "')", nullptr, nullptr));
        EXPECT_EQ(definition.m_iSQLErrorPosition, expected);
        definition.SetSQLErrorPosition(-1, "");
        ASSERT_TRUE(definition.CheckSQLSyntax("CALL QZKMGUI/QZKMRUNSQ2('" + inner + "', ?)", nullptr, nullptr));
        EXPECT_EQ(definition.m_iSQLErrorPosition, expected);
    }

    ASSERT_TRUE(definition.CheckSQLSyntax("SELECT A FROM QGPL/T", nullptr, nullptr));
    EXPECT_EQ(definition.m_iSQLErrorPosition, 0) << "a sound statement";
    definition.SetSQLErrorPosition(7, "");
    EXPECT_FALSE(definition.CheckSQLSyntax("CALL QSYS/QCMDEXC('X', 1)", nullptr, nullptr));
    EXPECT_FALSE(definition.CheckSQLSyntax("", nullptr, nullptr));
    EXPECT_EQ(definition.m_iSQLErrorPosition, 7) << "kept when nothing was examined";
}

TEST_F(SyntaxCheckHostTest, ALinkDroppedDuringTheCheckIsMadeAgainOnce)
{
    CVantrelQueryDefinition definition(kSystem, "", "", "");
    ASSERT_TRUE(definition.CheckSQLSyntax("SELECT 1 FROM SYSKVD/SYSDUMMY1", nullptr, nullptr));
    s_host->Control("dropafter QSQCHKS");
    const int before = ProgramCalls(*s_host, "QSQCHKS");
    definition.SetSQLErrorPosition(-1, "");
    // The dropped link is re-made and the check made once more.
    EXPECT_TRUE(definition.CheckSQLSyntax("SELECT * FROM SYSKVD/SYSDUMMY1 WHERE (1 = 2", nullptr, nullptr));
    EXPECT_GT(definition.m_iSQLErrorPosition, 0);
    EXPECT_EQ(ProgramCalls(*s_host, "QSQCHKS") - before, 2);
}
} // namespace

namespace
{
class KeyOrderHostTest : public HostSqlSuite
{
protected:
    static void SetUpTestSuite()
    {
        StartHost(HostSimFixture::Options());
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        HostSqlSuite::SetUp();
        InstallReportDefinitions();
    }
    void TearDown() override
    {
        SetReportDefinitionLink(nullptr);
        HostSqlSuite::TearDown();
    }
    CString Run(const CString& sql)
    {
        CVantrelQueryDefinition definition(kSystem, "", "", "");
        definition.SetSQL(sql);
        CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 TRUE);
        EXPECT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 100, FALSE, FALSE, FALSE, -1))
            << manager.GetMessageLog().ToStdString();
        CString values;
        for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
        {
            CString value;
            manager.GetFieldValue("B", value);
            values += value + " ";
        }
        return values;
    }
};

TEST_F(KeyOrderHostTest, KeysOfAHostFileAreAppendedAsWritten)
{
    ASSERT_EQ(m_session->RunCommand(kSystem, "QSYS/CRTLIB LIB(KEYLIB)"), 0);
    Run("CREATE TABLE KEYLIB/KEYED (\"DATE\" CHAR(10), B INTEGER, C CHAR(5), PRIMARY KEY(\"DATE\", B))");
    Run("INSERT INTO KEYLIB/KEYED VALUES('2', 1, 'x'), ('1', 9, 'x'), ('1', 3, 'y')");

    CVantrelQueryDefinition definition(kSystem, "KEYLIB", "KEYED", "");
    definition.SetOwnerWnd(m_window.get());
    definition.SetSQL("SELECT * FROM KEYLIB/KEYED WHERE C = 'x'");
    definition.AddKeyOrderBy();
    EXPECT_EQ(definition.m_strSQL, "SELECT * FROM KEYLIB/KEYED WHERE C = 'x' ORDER BY \"DATE\", B");
    EXPECT_EQ(definition.m_strSingleTableOrderBy, "\"DATE\", B");
    EXPECT_EQ(Run(definition.m_strSQL), "9 1 ");

    CVantrelQueryDefinition plain(kSystem, "KEYLIB", "NOKEYS", "");
    Run("CREATE TABLE KEYLIB/NOKEYS (B INTEGER)");
    plain.SetSQL("select * from KEYLIB/NOKEYS");
    plain.AddKeyOrderBy();
    EXPECT_EQ(plain.m_strSQL, "select * from KEYLIB/NOKEYS") << "a file without keys keeps its statement";
}

TEST_F(KeyOrderHostTest, TitlesNameTheLibraryAsTheHostDescribesIt)
{
    ASSERT_EQ(m_session->RunCommand(kSystem, "QSYS/CRTLIB LIB(DESCLIB) TEXT('Month-end data')"), 0);
    CVantrelQueryDefinition definition(kSystem, "DESCLIB", "", "");
    definition.SetSQL("SELECT 1 FROM SYSKVD/SYSDUMMY1");
    EXPECT_EQ(definition.FormatTitle("<library> (<library desc>)", nullptr), "DESCLIB (Month-end data)");
    CVantrelQueryDefinition missing(kSystem, "NOSUCHLIB", "", "");
    EXPECT_EQ(missing.FormatTitle("<library> (<library desc>)", nullptr), "NOSUCHLIB ( )");
}
} // namespace

// The SQL tables folder's Delete of one collection's analysis tables and index on the demo
// host: the host drops exactly those, and the system collection's next aliased report
// makes its alias again.
TEST_F(ReportAliasesHostTest, DeletingACollectionsAnalysisTablesMakesTheNextReportMakeItsAliasAgain)
{
    const std::vector<CString> members = Members("QPFRDATA", "QAPMCONF");
    ASSERT_GE(members.size(), 1u);
    const CString member = members.back();
    const CString sql = "SELECT GKEY, GDES FROM QTEMP/QAPMCONF_<<LIBNAME>>_<<MBRNAME>>";
    auto first = Report(sql, member);
    const std::vector<CString> keys = Column(*first, "GKEY");
    ASSERT_FALSE(keys.empty());
    ASSERT_EQ(Calls("QZKMCSCRT1"), 1);

    // The demo's job summary table and index of the newest collection, a second table of
    // it, and another collection's whose name the first one's starts.
    auto listTables = [&]
    {
        auto d = Definition("SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QPFRDATA' AND "
                            "TABLE_NAME LIKE 'QAZKMCSJ%' ORDER BY TABLE_NAME");
        return Column(*d, "TABLE_NAME");
    };
    auto listIndexes = [&]
    {
        auto d = Definition("SELECT INDEX_NAME FROM QSYS2/SYSINDEXES WHERE INDEX_SCHEMA = 'QPFRDATA' AND "
                            "INDEX_NAME LIKE 'QAZKMCSX%' ORDER BY INDEX_NAME");
        return Column(*d, "INDEX_NAME");
    };
    const CString other = member.Left(9) + "X";
    for (const CString& statement : {"CREATE TABLE QPFRDATA/QAZKMCSJ_" + member + "_SUM (N INTEGER)",
                                     "CREATE TABLE QPFRDATA/QAZKMCSJ_" + other + " (N INTEGER)",
                                     "CREATE INDEX QPFRDATA/QAZKMCSX_" + other + " ON QPFRDATA/QAZKMCSJ_" + other +
                                         " (N)"})
        ASSERT_TRUE(Execute(statement)) << statement.ToStdString();
    std::vector<CString> tablesBefore = listTables();
    std::vector<CString> indexesBefore = listIndexes();
    ASSERT_NE(std::find(tablesBefore.begin(), tablesBefore.end(), "QAZKMCSJ_" + member), tablesBefore.end())
        << "the demo's own";
    ASSERT_NE(std::find(indexesBefore.begin(), indexesBefore.end(), "QAZKMCSX_" + member), indexesBefore.end());

    CFolderRoot root(nullptr, kSystem, 5);
    CFolderSubRoot tables(&root, CFolderSubRoot::kSQLTables, TRUE, "QPFRDATA");
    tables.m_strCollection = member;
    ASSERT_TRUE(tables.Delete());

    auto without = [&](std::vector<CString> names)
    {
        names.erase(std::remove_if(names.begin(), names.end(),
                                   [&](const CString& name)
                                   {
                                       // The collection's own tables carry its name whole, alone or
                                       // before a suffix ("_SUM", a run's "_1").
                                       for (const CString& prefix : {"QAZKMCSJ_" + member, "QAZKMCSX_" + member})
                                           if (name == prefix || name.Left(prefix.GetLength() + 1) == prefix + "_")
                                               return true;
                                       return false;
                                   }),
                    names.end());
        return names;
    };
    EXPECT_EQ(listTables(), without(tablesBefore));
    EXPECT_EQ(listIndexes(), without(indexesBefore));
    EXPECT_GE(tablesBefore.size() - without(tablesBefore).size(), 2u);

    auto again = Report(sql, member);
    EXPECT_EQ(Column(*again, "GKEY"), keys);
    EXPECT_EQ(Calls("QZKMCSCRT1"), 2) << "the alias is made again on the same connection";
    EXPECT_TRUE(Execute("DROP TABLE QPFRDATA/QAZKMCSJ_" + other));
}
