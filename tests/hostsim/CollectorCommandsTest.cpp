// The always-on collector's STRPFRCOL and ENDPFRCOL and the product's monitor hold and
// release commands, on a demo host of the test's own: what each leaves in the host's state.
#include "CommandInterpreter.h"
#include "HostCollector.h"
#include "CommandJobHost.h"
#include "HostJob.h"
#include "HostJobTable.h"
#include "HostObjectDirectory.h"
#include "HostObjectTable.h"
#include "HostProfiles.h"
#include "HostSql.h"
#include "HostStore.h"

#include <QtCore/QTemporaryDir>

#include <iterator>
#include <map>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace
{
class CollectorCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HostCreateOptions create;
        create.systemName = "COLSYS";
        create.demoSeed = 7;
        create.demoRows = 20;
        create.allServerLibraries = true;
        ASSERT_EQ(OpenCommandJobHost(m_folder, create, m_store, m_job), "");
    }
    void TearDown() override { sqlite3_close(m_job.db); }

    CommandOutcome Run(const std::string& text)
    {
        CommandInterpreter interpreter(m_job);
        return interpreter.Run(text);
    }
    std::string Text(const char* sql, const std::string& bound = std::string())
    {
        HostSql row(m_job.db, sql);
        if (!bound.empty())
            row.Bind(1, bound);
        return row.Step() ? row.Text(0) : std::string("<none>");
    }
    std::string CurrentCollection() { return Text("SELECT CURCOL FROM \"QSYS2/COLLECTION_SERVICES_INFO\""); }
    bool Active() { return HostCollector::Settings(m_store).Text("ACTIVE") == "1"; }

    QTemporaryDir m_folder;
    HostStore m_store;
    HostJob m_job;
};
} // namespace

TEST_F(CollectorCommandsTest, CyclingStartsANewCurrentCollectionAndEndingLeavesNone)
{
    ASSERT_TRUE(Active());
    const std::string first = HostCollector::Settings(m_store).Text("OBJECT");

    // Starting a running collector changes nothing.
    CommandOutcome outcome = Run("STRPFRCOL COLPRF(*CFG) CYCCOL(*NO)");
    ASSERT_TRUE(outcome.ok) << outcome.text;
    EXPECT_EQ(HostCollector::Settings(m_store).Text("OBJECT"), first);

    outcome = Run("STRPFRCOL COLPRF(*CFG) CYCCOL(*YES)");
    ASSERT_TRUE(outcome.ok) << outcome.text;
    const std::string cycled = HostCollector::Settings(m_store).Text("OBJECT");
    EXPECT_NE(cycled, first);
    EXPECT_EQ(CurrentCollection(), cycled);
    const auto ended = HostCollector::FindCollection(m_store, "QPFRDATA", first);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(ended->active);
    EXPECT_FALSE(ended->ended.empty());
    ASSERT_TRUE(HostCollector::FindCollection(m_store, "QPFRDATA", cycled));
    EXPECT_TRUE(HostCollector::FindCollection(m_store, "QPFRDATA", cycled)->active);

    // A second cycle in the same minute still gets a collection of its own.
    ASSERT_TRUE(Run("STRPFRCOL CYCCOL(*YES)").ok);
    EXPECT_NE(HostCollector::Settings(m_store).Text("OBJECT"), cycled);

    outcome = Run("ENDPFRCOL FRCCOLEND(*YES)");
    ASSERT_TRUE(outcome.ok) << outcome.text;
    EXPECT_FALSE(Active());
    EXPECT_EQ(CurrentCollection(), "");

    // Ending it again is the host's escape; starting makes a current collection again.
    outcome = Run("ENDPFRCOL FRCCOLEND(*NO)");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.messageId, "CPF0A44");
    ASSERT_TRUE(Run("STRPFRCOL COLPRF(*CFG) CYCCOL(*NO)").ok);
    EXPECT_TRUE(Active());
    EXPECT_EQ(CurrentCollection(), HostCollector::Settings(m_store).Text("OBJECT"));
}

// A cycle's new collection keeps its objects as long as the configuration says: for ever
// when the retention is -1, else its hours; an unset one gets a day.
TEST_F(CollectorCommandsTest, ACycledCollectionTakesTheConfiguredRetention)
{
    const struct
    {
        const char* configured;
        int kept;
    } cases[] = {{"-1", -1}, {"48", 48}, {"0", 24}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.configured);
        ASSERT_TRUE(HostCollector::Change(m_store, {{"RETENTION", c.configured}}, nullptr));
        ASSERT_TRUE(Run("STRPFRCOL COLPRF(*CFG) CYCCOL(*YES)").ok);
        const auto cycled =
            HostCollector::FindCollection(m_store, "QPFRDATA", HostCollector::Settings(m_store).Text("OBJECT"));
        ASSERT_TRUE(cycled);
        EXPECT_EQ(cycled->retention, c.kept);
    }
}

TEST_F(CollectorCommandsTest, BadValuesAreRefusedAndChangeNothing)
{
    const std::string before = HostCollector::Settings(m_store).Text("OBJECT");
    for (const char* command : {"STRPFRCOL CYCCOL(*MAYBE)", "STRPFRCOL COLPRF(NOPROFILE)", "ENDPFRCOL FRCCOLEND(2)",
                                "ENDPFRCOL DELAY(10)"})
    {
        const CommandOutcome outcome = Run(command);
        EXPECT_FALSE(outcome.ok) << command;
    }
    EXPECT_TRUE(Active());
    EXPECT_EQ(HostCollector::Settings(m_store).Text("OBJECT"), before);
}

TEST_F(CollectorCommandsTest, HoldingAMonitorMarksItHeldAndItsJobHeldUntilReleased)
{
    const char* status = "SELECT STATUS FROM \"QUSRSYS/QAZKMMON\" WHERE COLTYPE = 'VK' AND MONITOR = ?";
    const char* wait = "SELECT state FROM job_wait_states WHERE number = '000101'";
    ASSERT_EQ(Text(status, "M"), "A");

    CommandOutcome outcome = Run("ROVADEZ/HLDVKMON MONITOR(M) ");
    ASSERT_TRUE(outcome.ok) << outcome.text;
    EXPECT_EQ(Text(status, "M"), "H");
    std::string held;
    m_store.WithState(false,
                      [&](sqlite3* db)
                      {
                          HostSql row(db, wait);
                          held = row.Step() ? row.Text(0) : "";
                          return true;
                      });
    EXPECT_EQ(held, "HLD");

    struct Case
    {
        const char* command;
        const char* escape;
    };
    const Case refused[] = {
        {"ROVADEZ/HLDVKMON MONITOR(M)", "CPF0A48"},     // held already
        {"ROVADEZ/RLSVKMON MONITOR(NOSUCH)", "CPF9898"}, // no such monitor
        {"ROVADEZ/RLSQXMON MONITOR(M)", "CPF9898"},      // M is a job-wait monitor
        {"ROVADEZ/HLDXXMON MONITOR(M)", "CPF0006"},      // no such command
        {"QGPL/HLDVKMON MONITOR(M)", "CPF0006"},         // not the product's library
    };
    for (const Case& c : refused)
    {
        outcome = Run(c.command);
        EXPECT_FALSE(outcome.ok) << c.command;
        EXPECT_EQ(outcome.messageId, c.escape) << c.command;
    }

    outcome = Run("ROVADEZ/RLSVKMON MONITOR(M) ");
    ASSERT_TRUE(outcome.ok) << outcome.text;
    EXPECT_EQ(Text(status, "M"), "A");
    EXPECT_EQ(Run("ROVADEZ/RLSVKMON MONITOR(M)").messageId, "CPF0A49");
}

TEST_F(CollectorCommandsTest, EndingASubsystemEndsItAndItsJobs)
{
    const auto monitorJob = [&] { return HostJobTable::Find(m_store, "QZKMVKMON", "QSECOFR", "000101"); };
    ASSERT_TRUE(monitorJob());
    ASSERT_EQ(monitorJob()->status, "*ACTIVE");
    ASSERT_TRUE(Run("STRSBS SBSD(QZKMGUI/QZKMSBS)").ok);

    for (const char* command : {"ENDSBS SBS(QZKMSBS) OPTION(*SOON)", "ENDSBS SBS(QZKMSBS) DELAY(0)",
                                "ENDSBS SBS(QZKMSBS) ENDSBSOPT(*ALL)", "ENDSBS SBS(NOSUCHSBS)"})
        EXPECT_FALSE(Run(command).ok) << command;
    EXPECT_EQ(monitorJob()->status, "*ACTIVE");

    const CommandOutcome outcome = Run("QSYS/ENDSBS SBS(QZKMSBS) OPTION(*CNTRLD) DELAY(30) ENDSBSOPT(*DFT)");
    ASSERT_TRUE(outcome.ok) << outcome.text;
    EXPECT_NE(monitorJob()->status, "*ACTIVE");
    bool active = true;
    for (const HostSubsystem& subsystem : HostObjectTable::Subsystems(m_store))
        if (subsystem.name == "QZKMSBS")
            active = subsystem.active;
    EXPECT_FALSE(active);
    EXPECT_EQ(Run("ENDSBS SBS(QZKMSBS) OPTION(*IMMED)").messageId, "CPF1054");
}

// A host made for a collecting user lets its user use the collector functions, as
// ADDZKMUSR would; any other host leaves them at the functions' default, denied.
TEST(HostCreateUserTest, TheCreatedUserMayUseTheCollectorFunctionsOnlyWhenTheHostIsMadeSo)
{
    for (const bool collects : {true, false})
    {
        SCOPED_TRACE(collects ? "collects" : "does not collect");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const std::string directory = folder.path().toStdString() + "/host";
        HostCreateOptions create{directory, "COLSYS", "tuser", "tpassword"};
        create.lightHashing = true;
        create.userCollects = collects;
        std::string error;
        ASSERT_TRUE(HostStore::Create(create, error)) << error;
        HostStore store;
        ASSERT_TRUE(store.Open(directory, error)) << error;
        for (const char* function : HostProfiles::kCollectorFunctions)
            EXPECT_EQ(HostProfiles::FunctionUsage(store, function, "TUSER"), collects ? 1 : 0) << function;
        EXPECT_EQ(HostProfiles::FunctionUsage(store, "QIBM_SERVICE_TRACE", "TUSER"), 0);
        for (const auto& object : HostProfiles::kCollectorObjects)
            EXPECT_EQ(HostObjectDirectory::PrivateAuthority(store, object.library, object.name, object.type, "TUSER"),
                      collects ? object.authority : "")
                << object.name;
    }
}

// ADDZKMUSR gives the profile what the collectors' commands and the wizards check: the
// collector functions, *USE to the commands (over an *EXCLUDE it had) and *ALL to the
// definition and filter files. Only a security administrator may run it, and a refused
// run grants nothing.
TEST_F(CollectorCommandsTest, AddzkmusrGrantsTheCollectorFunctionsCommandsAndFilesToASecurityAdministratorsAsking)
{
    ASSERT_TRUE(m_store.AddProfileLike("COLUSER", "TUSER"));
    ASSERT_TRUE(HostObjectDirectory::GrantAuthority(m_store, "QSYS", "ADDPEXDFN", "*CMD", "COLUSER", "*EXCLUDE"));
    const auto granted = [&]
    {
        int held = 0;
        for (const char* function : HostProfiles::kCollectorFunctions)
            held += HostProfiles::FunctionUsage(m_store, function, "COLUSER") == 1;
        for (const auto& object : HostProfiles::kCollectorObjects)
            held += HostObjectDirectory::PrivateAuthority(m_store, object.library, object.name, object.type,
                                                          "COLUSER") == object.authority;
        return held;
    };

    CommandOutcome outcome = Run("QZKMGUI/ADDZKMUSR USERNAME(COLUSER)");
    EXPECT_EQ(outcome.messageId, "CPF2217") << outcome.text;
    EXPECT_EQ(granted(), 0);
    EXPECT_EQ(HostObjectDirectory::PrivateAuthority(m_store, "QSYS", "ADDPEXDFN", "*CMD", "COLUSER"), "*EXCLUDE");

    ASSERT_TRUE(HostProfiles::SetSpecialAuthorities(m_store, "TUSER", {"*SECADM"}));
    EXPECT_EQ(Run("QZKMGUI/ADDZKMUSR USERNAME(NOSUCHUSR)").messageId, "CPF2204");
    outcome = Run("QZKMGUI/ADDZKMUSR USERNAME(COLUSER)");
    ASSERT_TRUE(outcome.ok) << outcome.text;
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].text, "User profile COLUSER changed.");
    EXPECT_EQ(granted(), static_cast<int>(std::size(HostProfiles::kCollectorFunctions) +
                                          std::size(HostProfiles::kCollectorObjects)));
}

// The product's FTP transfer definitions: ADDFTPDFN checks its values and adds a row that
// holds them all but the password, RMVFTPDFN removes only what is there.
TEST_F(CollectorCommandsTest, TransferDefinitionsAreAddedCheckedAndRemoved)
{
    const std::string good = "ROVADEZ/ADDFTPDFN DFN(TOSYS2) TEXT('Nightly copy') RMTSYS('sys2.example.com') "
                             "PORT(2121) SECCNN(*SSL) TGTRLS(V7R4M0) TGTLIB(*SYSNAME) COLOFFSET('-5') DLTLOCAL(*YES) "
                             "DTACPR(*HIGH) USR(COPIER) PWD('Se cret') APPID(*DFT) CMD8('DLYJOB DLY(1)') CMD20('')";
    const struct
    {
        std::string command;
        const char* escape;
    } refused[] = {
        {"ROVADEZ/ADDFTPDFN DFN(TOSYS2) USR(COPIER) PWD('x')", "CPF0006"},            // no remote system
        {"ROVADEZ/ADDFTPDFN DFN(TOSYS2) RMTSYS(S2) PWD('x')", "CPF0006"},             // no user
        {"ROVADEZ/ADDFTPDFN DFN(TOSYS2) RMTSYS(S2) USR(U)", "CPF0006"},               // no password
        {"ROVADEZ/ADDFTPDFN DFN(1BAD) RMTSYS(S2) USR(U) PWD('x')", "CPF0006"},        // not a name
        {"ROVADEZ/ADDFTPDFN DFN(TOSYS2) RMTSYS(S2) USR(U) PWD('x') PORT(0)", "CPF0006"},
        {"ROVADEZ/ADDFTPDFN DFN(TOSYS2) RMTSYS(S2) USR(U) PWD('x') COLOFFSET(901)", "CPF0006"},
        {"ROVADEZ/ADDFTPDFN DFN(TOSYS2) RMTSYS(S2) USR(U) PWD('x') DLTLOCAL(*MAYBE)", "CPF0006"},
        {"ROVADEZ/ADDFTPDFN DFN(TOSYS2) RMTSYS(S2) USR(U) PWD('x') CMD1('X')", "CPF0006"}, // no such keyword
        {"ROVADEZ/ADDFTPDFN DFN(TOBACKUP) RMTSYS(S2) USR(U) PWD('x')", "CPF9898"},    // the demo's, taken
        {"ROVADEZ/RMVFTPDFN DFN(NOSUCH)", "CPF9898"},
    };
    for (const auto& c : refused)
    {
        const CommandOutcome outcome = Run(c.command);
        EXPECT_FALSE(outcome.ok) << c.command;
        EXPECT_EQ(outcome.messageId, c.escape) << c.command;
    }
    const char* count = "SELECT count(*) FROM \"QUSRSYS/QAZKMXDFN\" WHERE DFN = ?";
    EXPECT_EQ(Text(count, "TOSYS2"), "0");

    CommandOutcome outcome = Run(good);
    ASSERT_TRUE(outcome.ok) << outcome.text;
    const char* const columns[] = {"TEXT",     "RMTSYSTEM", "PORT",      "SECCNN",   "TGTRLS", "TGTLIB", "COLOFFSET",
                                   "DLTLOCAL", "DTACPR",    "CHGTIME",   "LOGOUTPUT", "FUNCTION", "USR", "APPID",
                                   "CMD8",     "CMD9",      "CMD10",     "CMD18",    "CMD19",  "CMD20"};
    std::string select;
    for (const char* column : columns)
        select += std::string(select.empty() ? "" : ", ") + "IFNULL(" + column + ", '')";
    HostSql row(m_job.db, ("SELECT " + select + " FROM \"QUSRSYS/QAZKMXDFN\" WHERE DFN = 'TOSYS2'").c_str());
    ASSERT_TRUE(row.Step());
    std::map<std::string, std::string> stored;
    for (size_t i = 0; i < std::size(columns); ++i)
        stored[columns[i]] = row.Text(static_cast<int>(i));
    EXPECT_EQ(stored["TEXT"], "Nightly copy");
    EXPECT_EQ(stored["RMTSYSTEM"], "sys2.example.com");
    EXPECT_EQ(stored["PORT"], "2121");
    EXPECT_EQ(stored["SECCNN"], "*SSL");
    EXPECT_EQ(stored["TGTRLS"], "V7R4M0");
    EXPECT_EQ(stored["COLOFFSET"], "-5");
    EXPECT_EQ(stored["DLTLOCAL"], "*YES");
    EXPECT_EQ(stored["DTACPR"], "*HIGH");
    EXPECT_EQ(stored["USR"], "COPIER");
    EXPECT_EQ(stored["CMD8"], "DLYJOB DLY(1)");
    EXPECT_EQ(stored["CHGTIME"].size(), 26u);
    for (const auto& [column, value] : stored)
        EXPECT_EQ(value.find("Se cret"), std::string::npos) << column;
    EXPECT_EQ(Run(good).messageId, "CPF9898") << "added once";

    outcome = Run("ROVADEZ/RMVFTPDFN DFN(TOSYS2) ");
    ASSERT_TRUE(outcome.ok) << outcome.text;
    EXPECT_EQ(Text(count, "TOSYS2"), "0");
    EXPECT_EQ(Text(count, "TOBACKUP"), "1");
}

// The server's default analyses of a library's newest collection of each type, run by
// STRZKMSUM in the calling job: each type's summary tables of that collection; values the
// command refuses change nothing.
TEST_F(CollectorCommandsTest, DefaultAnalysesSummariseTheNewestCollectionOfTheType)
{
    const struct
    {
        const char* type;
        const char* file;
        std::vector<const char*> tables;
    } types[] = {{"*VK", "QAPYVKINTI", {"QAZKMVKSUM_"}},
                 {"*CS", "QAPMJOBMI", {"QAZKMCSJ_"}},
                 {"*QX", "QAPYQXSTAT", {"QAZKMQXINTI_", "QAZKMQXTSUM_"}}};
    const auto hasTable = [this](const std::string& library, const std::string& name)
    {
        const std::string sql = "SELECT COUNT(*) FROM hostsim_objects WHERE library = ? AND name = '" + name + "'";
        return Text(sql.c_str(), library) == "1";
    };
    for (const auto& t : types)
    {
        SCOPED_TRACE(t.type);
        std::string library;
        std::string collection;
        {
            HostSql newest(m_job.db, "SELECT library, member FROM hostsim_members WHERE file = ? "
                                     "ORDER BY created DESC, member DESC LIMIT 1");
            ASSERT_TRUE(newest.Bind(1, std::string(t.file)).Step()) << "the demo has a collection of the type";
            library = newest.Text(0);
            collection = newest.Text(1);
        }
        // The demo's summaries go first (the job summary's index before its table).
        std::vector<const char*> made = t.tables;
        if (std::string(t.type) == "*CS")
            made.insert(made.begin(), "QAZKMCSX_");
        for (const char* prefix : made)
        {
            if (hasTable(library, prefix + collection))
            {
                ASSERT_TRUE(Run("QSYS/DLTF FILE(" + library + "/" + prefix + collection + ")").ok) << prefix;
            }
        }
        const CommandOutcome outcome =
            Run("QZKMGUI/STRZKMSUM LIB(" + library + ") COL(*LATEST) COLTYPE(" + t.type + ")");
        ASSERT_TRUE(outcome.ok) << outcome.text;
        EXPECT_NE(m_job.log.back().find(collection), std::string::npos) << m_job.log.back();
        for (const char* prefix : t.tables)
        {
            EXPECT_TRUE(hasTable(library, prefix + collection)) << prefix << collection;
        }
    }
    const struct
    {
        const char* command;
        const char* escape;
    } refused[] = {
        {"QZKMGUI/STRZKMSUM COL(*LATEST) COLTYPE(*VK)", "CPD0074"},
        {"QZKMGUI/STRZKMSUM LIB('A''B') COLTYPE(*VK)", "CPD0071"},
        {"QZKMGUI/STRZKMSUM LIB(VKDATA1) COLTYPE(*ZZ)", "CPD0071"},
        {"QZKMGUI/STRZKMSUM LIB(VKDATA1) COL('X;Y') COLTYPE(*VK)", "CPD0071"},
        {"QZKMGUI/STRZKMSUM LIB(NOSUCHLIB) COLTYPE(*VK)", "CPF9810"},
        {"QZKMGUI/STRZKMSUM LIB(VKDATA1) COL(NOSUCHCOL) COLTYPE(*VK)", "CPF9898"},
        {"QZKMGUI/STRZKMSUM LIB(QGPL) COLTYPE(*VK)", "CPF9898"},
        {"QZKMGUI/STRZKMSUM LIB(VKDATA1) COLTYPE(*GV)", "CPF9898"},
        {"QZKMGUI/STRZKMSUM LIB(VKDATA1) COLTYPE(*VK) EXTRA(1)", "CPD0043"},
    };
    for (const auto& c : refused)
    {
        const CommandOutcome outcome = Run(c.command);
        EXPECT_FALSE(outcome.ok) << c.command;
        // A parameter refused is the diagnostic before CPF0006.
        const std::string id = outcome.messageId == "CPF0006" && !outcome.messages.empty() ? outcome.messages.front().id
                                                                                           : outcome.messageId;
        EXPECT_EQ(id, c.escape) << c.command << ": " << outcome.text;
    }
}
