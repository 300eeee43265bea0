// Object commands on the simulated host: each command's success and a host failure, the
// state read back through a second connection and the program-call API; the keywords the
// commands take and the authority they need.
#include "OdbcApi.h"

#include "ApiFormats.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "HostSimFixture.h"
#include "HostTestSupport.h"
#include "OdbcTestHelpers.h"
#include "PumpUntil.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QtCore/QDateTime>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Rows = OdbcRows;

class ObjectCommandHostTest : public HostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartHost(options);
    }
    void SetUp() override
    {
        HostSuite::SetUp();
        m_session = Session(0);
        ASSERT_NE(m_session, nullptr);
        ASSERT_TRUE(SQL_SUCCEEDED(m_sql.Connect(s_host->DefaultConnectionString()))) << m_sql.Diag().text;
    }

    std::string Command(const std::string& command)
    {
        if (m_session->RunCommand(kSystem, CString(command)) == 0)
            return std::string();
        const std::string messages = m_session->GetHostMessages().ToStdString();
        return messages.empty() ? std::string("failed") : messages;
    }

    static std::string Exec(OdbcConnection& connection, const std::string& sql)
    {
        return ExecError(connection.dbc, sql);
    }

    static Rows Select(OdbcConnection& connection, const std::string& sql) { return FetchRows(connection.dbc, sql); }

    // The host's message that a command failed with is in its messages.
    void ExpectFails(const std::string& command, const char* message)
    {
        const std::string messages = Command(command);
        EXPECT_NE(messages.find(message), std::string::npos) << command << ": " << messages;
    }

    // Created and changed as QUSROBJD gives them (CYYMMDDHHMMSS); empty when not found.
    std::pair<std::string, std::string> Times(const CString& qualified, const CString& type)
    {
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        if (!RetrieveObjectDescription_QUSROBJD(m_session, qualified, type, "OBJD0100", &text, &raw))
            return {};
        return {ReadFixedText(text, hostfmt::OBJD0100::Created.offset, 13).ToStdString(),
                ReadFixedText(text, hostfmt::OBJD0100::Changed.offset, 13).ToStdString()};
    }

    static QDateTime HostTime(const std::string& text)
    {
        if (text.size() == 13)
            return QDateTime::fromString(QString::fromStdString("20" + text.substr(1)), QStringLiteral("yyyyMMddHHmmss"));
        return QDateTime::fromString(QString::fromStdString(text).left(19), QStringLiteral("yyyy-MM-dd-HH.mm.ss"));
    }

    std::string Owner(const CString& qualified, const CString& type)
    {
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        if (!RetrieveObjectDescription_QUSROBJD(m_session, qualified, type, "OBJD0100", &text, &raw))
            return "not found";
        return ReadFixedText(text, hostfmt::OBJD0100::Owner.offset, 10).ToStdString();
    }

    void TearDown() override
    {
        s_host->Control("clock 0");
        HostSuite::TearDown();
    }

    CVantrelRPC* m_session = nullptr;
    OdbcConnection m_sql;
};

TEST_F(ObjectCommandHostTest, CrtdupobjWithDataCopiesACollectionsFilesWithEveryMembersRows)
{
    const Rows libraries =
        Select(m_sql, "SELECT LIBNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'CS' GROUP BY LIBNAME ORDER BY LIBNAME");
    ASSERT_FALSE(libraries.empty());
    const std::string source = libraries.front()[0];
    const auto members = [&](const std::string& library)
    {
        return Select(m_sql, "SELECT TABLE_NAME, TABLE_PARTITION, NUMBER_ROWS FROM QSYS2/SYSPARTITIONSTAT WHERE "
                             "TABLE_SCHEMA = '" +
                                 library + "' AND TABLE_NAME LIKE 'QAPM%' ORDER BY TABLE_NAME, TABLE_PARTITION");
    };
    const Rows before = members(source);
    ASSERT_GT(before.size(), 3u);
    ASSERT_EQ(Command("CRTLIB LIB(DUPCOLS)"), "");
    ASSERT_EQ(Command("QSYS/CRTDUPOBJ OBJ(QAPM*) FROMLIB(" + source + ") OBJTYPE(*FILE) TOLIB(DUPCOLS) DATA(*YES)"),
              "");
    EXPECT_EQ(members("DUPCOLS"), before);
    EXPECT_EQ(members(source), before) << "the originals stay";
    EXPECT_EQ(Owner("QAPMCONF  DUPCOLS", "*FILE"), s_host->User()) << "a duplicate belongs to who made it";

    // Without data the members are there, empty.
    ASSERT_EQ(Command("CRTLIB LIB(DUPEMPTY)"), "");
    ASSERT_EQ(Command("CRTDUPOBJ OBJ(QAPMCONF) FROMLIB(" + source + ") OBJTYPE(*FILE) TOLIB(DUPEMPTY)"), "");
    const Rows empty = Select(m_sql, "SELECT SUM(NUMBER_ROWS), COUNT(*) FROM QSYS2/SYSPARTITIONSTAT WHERE "
                                     "TABLE_SCHEMA = 'DUPEMPTY'");
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0][0], "0");
    EXPECT_NE(empty[0][1], "0");

    // Some not duplicated: those already there.
    ExpectFails("CRTDUPOBJ OBJ(QAPM*) FROMLIB(" + source + ") OBJTYPE(*FILE) TOLIB(DUPEMPTY) DATA(*YES)", "CPF2130");
    EXPECT_EQ(Select(m_sql, "SELECT NUMBER_ROWS FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'DUPEMPTY' AND "
                            "TABLE_NAME = 'QAPMCONF' FETCH FIRST 1 ROWS ONLY"),
              (Rows{{"0"}}))
        << "a file that was there stays as it was";
    ExpectFails("CRTDUPOBJ OBJ(NOSUCHFILE) FROMLIB(QGPL) OBJTYPE(*FILE) TOLIB(DUPCOLS)", "CPF2105");
    ExpectFails("CRTDUPOBJ OBJ(Q*) FROMLIB(QSYS) OBJTYPE(*ALL) TOLIB(DUPCOLS)", "CPF2182");
    ExpectFails("CRTDUPOBJ OBJ(QAPMCONF) FROMLIB(" + source + ") OBJTYPE(*FILE) TOLIB(NOSUCHLIB)", "CPF2110");
    ExpectFails("CRTDUPOBJ OBJ(QAPMCONF) FROMLIB(" + source + ") OBJTYPE(*WHAT) TOLIB(DUPCOLS)", "CPD0071");

    // Objects of the state file duplicate too.
    ASSERT_EQ(Command("CRTDUPOBJ OBJ(RUZEDUD) FROMLIB(QZKMGUI) OBJTYPE(*JOBD) TOLIB(DUPCOLS)"), "");
    EXPECT_EQ(Command("CHKOBJ OBJ(DUPCOLS/RUZEDUD) OBJTYPE(*JOBD)"), "");
}

TEST_F(ObjectCommandHostTest, MovedAndRenamedObjectsShowInTheCatalogueAndTheObjectCheck)
{
    ASSERT_EQ(Command("CRTLIB LIB(MOVETO)"), "");
    ASSERT_EQ(Exec(m_sql, "CREATE TABLE QGPL/MOVEME (A INTEGER)"), "");
    ASSERT_EQ(Exec(m_sql, "INSERT INTO QGPL/MOVEME VALUES(1), (2), (3)"), "");
    ASSERT_EQ(Exec(m_sql, "LABEL ON TABLE QGPL/MOVEME IS 'Moved file'"), "");

    ASSERT_EQ(Command("MOVOBJ OBJ(QGPL/MOVEME) OBJTYPE(*FILE) TOLIB(MOVETO)"), "");
    OdbcConnection second;
    ASSERT_TRUE(SQL_SUCCEEDED(second.Connect(s_host->DefaultConnectionString())));
    EXPECT_EQ(Select(second, "SELECT TABLE_SCHEMA, TABLE_TEXT FROM QSYS2/SYSTABLES WHERE TABLE_NAME = 'MOVEME'"),
              (Rows{{"MOVETO", "Moved file"}}));
    EXPECT_EQ(Select(second, "SELECT OBJNAME FROM TABLE(QSYS2.OBJECT_STATISTICS('MOVETO', '*FILE')) X"),
              (Rows{{"MOVEME"}}));
    EXPECT_EQ(Select(second, "SELECT COUNT(*) FROM MOVETO/MOVEME"), (Rows{{"3"}}));
    EXPECT_EQ(Command("CHKOBJ OBJ(MOVETO/MOVEME) OBJTYPE(*FILE)"), "");
    ExpectFails("CHKOBJ OBJ(QGPL/MOVEME) OBJTYPE(*FILE)", "CPF9801");
    ExpectFails("MOVOBJ OBJ(QGPL/MOVEME) OBJTYPE(*FILE) TOLIB(MOVETO)", "CPF2105");

    ASSERT_EQ(Command("RNMOBJ OBJ(MOVETO/MOVEME) OBJTYPE(*FILE) NEWOBJ(RENAMED)"), "");
    EXPECT_EQ(Select(second, "SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'MOVETO'"),
              (Rows{{"RENAMED"}}));
    EXPECT_EQ(Select(second, "SELECT OBJNAME FROM TABLE(QSYS2.OBJECT_STATISTICS('MOVETO', '*FILE')) X"),
              (Rows{{"RENAMED"}}));
    EXPECT_EQ(Command("CHKOBJ OBJ(MOVETO/RENAMED) OBJTYPE(*FILE)"), "");
    ASSERT_EQ(Exec(m_sql, "CREATE TABLE MOVETO/TAKEN (A INTEGER)"), "");
    ExpectFails("RNMOBJ OBJ(MOVETO/RENAMED) OBJTYPE(*FILE) NEWOBJ(TAKEN)", "CPF2112");
    ExpectFails("MOVOBJ OBJ(MOVETO/TAKEN) OBJTYPE(*FILE) TOLIB(NOSUCHLIB)", "CPF2110");

    // A library renamed takes its objects and their rows with it, its views and indexes too.
    ASSERT_EQ(Exec(m_sql, "CREATE INDEX MOVETO/RENAMEDIX ON MOVETO/RENAMED (A)"), "");
    ASSERT_EQ(Exec(m_sql, "CREATE VIEW MOVETO/RENAMEDV AS SELECT A FROM MOVETO/RENAMED WHERE A > 1"), "");
    // Long-named files and a long-named index go with it under their own names.
    ASSERT_EQ(Exec(m_sql, "CREATE TABLE MOVETO/LONGNAMED_FIRST_TABLE (B INTEGER)"), "");
    ASSERT_EQ(Exec(m_sql, "CREATE INDEX MOVETO/LONGNAMED_FIRST_INDEX ON MOVETO/LONGNAMED_FIRST_TABLE (B)"), "");
    ASSERT_EQ(Exec(m_sql, "CREATE TABLE MOVETO/LONGNAMED_SECOND_TABLE (C INTEGER)"), "");
    ASSERT_EQ(Exec(m_sql, "INSERT INTO MOVETO/LONGNAMED_SECOND_TABLE VALUES(7)"), "");
    ASSERT_EQ(Command("RNMOBJ OBJ(MOVETO) OBJTYPE(*LIB) NEWOBJ(MOVEDLIB)"), "");
    EXPECT_EQ(
        Select(second, "SELECT OBJNAME FROM TABLE(QSYS2.OBJECT_STATISTICS('MOVEDLIB', '*FILE')) X ORDER BY 1"),
        (Rows{{"LONGN00001"}, {"LONGN00002"}, {"LONGN00003"}, {"RENAMED"}, {"RENAMEDIX"}, {"RENAMEDV"}, {"TAKEN"}}));
    EXPECT_EQ(Select(second, "SELECT COUNT(*) FROM MOVEDLIB/RENAMEDV"), (Rows{{"2"}}));
    EXPECT_EQ(Select(second, "SELECT C FROM MOVEDLIB/LONGNAMED_SECOND_TABLE"), (Rows{{"7"}}));
    EXPECT_EQ(Select(second, "SELECT COUNT(*) FROM TABLE(QSYS2.OBJECT_STATISTICS('MOVETO', '*ALL')) X"), (Rows{{"0"}}));
    EXPECT_EQ(Command("CHKOBJ OBJ(MOVEDLIB) OBJTYPE(*LIB)"), "");
    ExpectFails("CHKOBJ OBJ(MOVETO) OBJTYPE(*LIB)", "CPF9801");
    EXPECT_EQ(Select(second, "SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'MOVEDLIB' ORDER BY 1"),
              (Rows{{"LONGNAMED_FIRST_TABLE"}, {"LONGNAMED_SECOND_TABLE"}, {"RENAMED"}, {"RENAMEDV"}, {"TAKEN"}}));
    EXPECT_EQ(Select(second, "SELECT COUNT(*) FROM MOVEDLIB/RENAMED"), (Rows{{"3"}}));
    ExpectFails("RNMOBJ OBJ(MOVEDLIB) OBJTYPE(*LIB) NEWOBJ(QGPL)", "CPF2182");
}

// A library created with public authority *EXCLUDE keeps other users out of its files,
// not its owner, and not a user granted authority to the library.
TEST_F(ObjectCommandHostTest, ALibraryThatExcludesThePublicKeepsOtherUsersOut)
{
    s_host->Control("addprofile LIBOTHER " + s_host->User());
    ASSERT_EQ(Command("QSYS/CRTLIB PRIVLIB ASP(1) ASPDEV(*ASP) AUT(*EXCLUDE) CRTAUT(*EXCLUDE)"), "");
    ASSERT_EQ(Command("QSYS/CRTLIB OPENLIB"), "");
    for (const char* library : {"PRIVLIB", "OPENLIB"})
    {
        ASSERT_EQ(Exec(m_sql, std::string("CREATE TABLE ") + library + "/T (A INTEGER)"), "");
        ASSERT_EQ(Exec(m_sql, std::string("INSERT INTO ") + library + "/T VALUES(5)"), "");
    }
    std::string other = s_host->DefaultConnectionString();
    other.replace(other.find("UID=" + s_host->User()), 4 + s_host->User().size(), "UID=LIBOTHER");
    OdbcConnection outsider;
    ASSERT_TRUE(SQL_SUCCEEDED(outsider.Connect(other))) << outsider.Diag().text;

    OdbcStatement refused(outsider.dbc);
    EXPECT_EQ(refused.Exec("SELECT A FROM PRIVLIB/T"), SQL_ERROR);
    EXPECT_NE(refused.Diag().text.find("SQL0551"), std::string::npos) << refused.Diag().text;
    EXPECT_EQ(Select(outsider, "SELECT A FROM OPENLIB/T"), (Rows{{"5"}}));
    EXPECT_EQ(Select(m_sql, "SELECT A FROM PRIVLIB/T"), (Rows{{"5"}})) << "the owner still reads it";

    ASSERT_EQ(Command("GRTOBJAUT OBJ(PRIVLIB) OBJTYPE(*LIB) USER(LIBOTHER) AUT(*USE)"), "");
    EXPECT_EQ(Select(outsider, "SELECT A FROM PRIVLIB/T"), (Rows{{"5"}}));
    EXPECT_EQ(Command("DLTLIB PRIVLIB"), "");
    EXPECT_EQ(Command("DLTLIB OPENLIB"), "");
}
TEST_F(ObjectCommandHostTest, AnExcludedUsersSqlIsRefusedUntilTheAuthorityIsRevoked)
{
    ASSERT_EQ(s_host->Control("addprofile OTHERUSR " + s_host->User()), "ok");
    ASSERT_EQ(Exec(m_sql, "CREATE TABLE QGPL/SECRET (A INTEGER)"), "");
    ASSERT_EQ(Exec(m_sql, "INSERT INTO QGPL/SECRET VALUES(7)"), "");
    std::string other = s_host->DefaultConnectionString();
    other.replace(other.find("UID=" + s_host->User()), 4 + s_host->User().size(), "UID=OTHERUSR");
    OdbcConnection excluded;
    ASSERT_TRUE(SQL_SUCCEEDED(excluded.Connect(other))) << excluded.Diag().text;
    EXPECT_EQ(Select(excluded, "SELECT A FROM QGPL/SECRET"), (Rows{{"7"}}));

    ASSERT_EQ(Command("GRTOBJAUT OBJ(QGPL/SECRET) OBJTYPE(*FILE) USER(OTHERUSR) AUT(*EXCLUDE)"), "");
    OdbcStatement refused(excluded.dbc);
    EXPECT_EQ(refused.Exec("SELECT A FROM QGPL/SECRET"), SQL_ERROR);
    EXPECT_EQ(refused.Diag().state, "42501");
    EXPECT_NE(refused.Diag().text.find("SQL0551"), std::string::npos) << refused.Diag().text;
    EXPECT_EQ(Select(m_sql, "SELECT A FROM QGPL/SECRET"), (Rows{{"7"}})) << "the owner still reads it";
    CString indicator;
    ASSERT_TRUE(CheckUserAuthority_QSYCUSRA(m_session, "OTHERUSR", "SECRET    QGPL", "*FILE", "*USE", 1, indicator));
    EXPECT_EQ(indicator, "N");

    ASSERT_EQ(Command("RVKOBJAUT OBJ(QGPL/SECRET) OBJTYPE(*FILE) USER(OTHERUSR) AUT(*ALL)"), "");
    EXPECT_EQ(Select(excluded, "SELECT A FROM QGPL/SECRET"), (Rows{{"7"}}));
    ASSERT_TRUE(CheckUserAuthority_QSYCUSRA(m_session, "OTHERUSR", "SECRET    QGPL", "*FILE", "*USE", 1, indicator));
    EXPECT_EQ(indicator, "Y");

    // A *USE grant reads but does not change.
    ASSERT_EQ(Command("GRTOBJAUT OBJ(QGPL/SECRET) OBJTYPE(*FILE) USER(OTHERUSR) AUT(*USE)"), "");
    ASSERT_TRUE(CheckUserAuthority_QSYCUSRA(m_session, "OTHERUSR", "SECRET    QGPL", "*FILE", "*CHANGE", 1, indicator));
    EXPECT_EQ(indicator, "N");

    ExpectFails("GRTOBJAUT OBJ(QGPL/SECRET) OBJTYPE(*FILE) USER(NOBODY) AUT(*USE)", "CPF2204");
    ExpectFails("GRTOBJAUT OBJ(QGPL/NOSUCH) OBJTYPE(*FILE) USER(OTHERUSR) AUT(*USE)", "CPF2105");
    ExpectFails("GRTOBJAUT OBJ(QGPL/SECRET) OBJTYPE(*FILE) USER(OTHERUSR) AUT(*MOST)", "CPD0071");
    ExpectFails("RVKOBJAUT OBJ(QGPL/SECRET) OBJTYPE(*FILE)", "CPD0074");
    EXPECT_FALSE(CheckUserAuthority_QSYCUSRA(m_session, "NOBODY", "SECRET    QGPL", "*FILE", "*USE", 1, indicator));
}

// The keywords of the host's commands: each command applies the keywords it takes,
// refuses any other with CPD0043 and a malformed value with CPD0071, and a refused command
// changes nothing.
TEST_F(ObjectCommandHostTest, EachCommandAppliesItsKeywordsAndRefusesAnyOther)
{
    const std::string user = s_host->User();
    const std::string home = s_host->Control("profile " + user);
    ASSERT_EQ(home.rfind("home ", 0), 0u) << home;
    ASSERT_EQ(s_host->Control("special " + user + " *SECADM *IOSYSCFG"), "ok");
    ASSERT_EQ(s_host->Control("addprofile KWOTHER " + user), "ok");
    const std::string otherSpecial =
        "SELECT SPECIAL_AUTHORITIES FROM QSYS2/USER_INFO WHERE AUTHORIZATION_NAME = 'KWOTHER'";
    const Rows otherSpecialBefore = Select(m_sql, otherSpecial);
    ASSERT_EQ(Command("CRTPF FILE(QGPL/KWFILE) RCDLEN(10)"), "");
    ASSERT_EQ(Command("CRTPF FILE(QGPL/KWSPL) RCDLEN(132)"), "");
    ASSERT_EQ(Command("CRTPF FILE(QGPL/KWSQL) RCDLEN(80)"), "");
    ASSERT_EQ(Exec(m_sql, "INSERT INTO QGPL/KWSQL VALUES('CREATE TABLE QGPL/KWRUN (A INTEGER)')"), "");
    ASSERT_EQ(Command("QSYS/SBMJOB CMD(DLYJOB DLY(600)) JOB(KWEND)"), "");
    std::smatch parts;
    const std::string submitted = m_session->GetHostMessages().ToStdString();
    ASSERT_TRUE(std::regex_search(submitted, parts, std::regex(R"(Job (\d{6})/(\w+)/KWEND submitted)"))) << submitted;
    const std::string endJob = std::string(parts[1]) + "/" + std::string(parts[2]) + "/KWEND";

    struct Case
    {
        std::string good;      // runs; empty when another test covers it
        std::string unknown;   // a keyword the command does not take: CPD0043
        std::string malformed; // a value its keyword does not take: CPD0071; empty when it has none
        // After the refused forms: true when they changed nothing.
        std::function<bool()> unchanged = {};
    };
    const Case cases[] = {
        {"ADDENVVAR ENVVAR(KWVAR) VALUE('one')", "ADDENVVAR ENVVAR(KWVAR) VALUE('one') CCSID(37)",
         "ADDENVVAR ENVVAR(KWVAR) VALUE('one') REPLACE(*MAYBE)"},
        {"RMVENVVAR ENVVAR(KWVAR)", "RMVENVVAR ENVVAR(KWVAR) CCSID(37)", "RMVENVVAR ENVVAR(KWVAR) LEVEL(*MAYBE)"},
        {"CHGUSRPRF USRPRF(" + user + ") HOMEDIR('/home/kwhome')",
         "CHGUSRPRF USRPRF(" + user + ") HOMEDIR('/home/kwbad') TEXT('Changed')",
         "CHGUSRPRF USRPRF(" + user + ") HOMEDIR('home/kwbad')",
         [&] { return s_host->Control("profile " + user) == home; }},
        // Special authorities replace the profile's, only those the changing user holds.
        {"CHGUSRPRF USRPRF(KWOTHER) SPCAUT(*IOSYSCFG)", "CHGUSRPRF USRPRF(KWOTHER) SPCAUT(*IOSYSCFG) TEXT('Changed')",
         "CHGUSRPRF USRPRF(KWOTHER) SPCAUT(*NOSUCH)",
         [&] { return Select(m_sql, otherSpecial) == otherSpecialBefore; }},
        // A password is not the host's to change by command: refused once the profile is found.
        {"", "CHGUSRPRF USRPRF(KWOTHER) PASSWORD(NEWER9PW)", ""},
        {"DSPJOB JOB(*) OPTION(*SPLF)", "DSPJOB JOB(*) CCSID(37)", "DSPJOB JOB(*) OPTION(*EVERYTHING)"},
        {"CPYSPLF FILE(QPDSPJOB) TOFILE(QGPL/KWSPL) JOB(*) SPLNBR(*LAST)",
         "CPYSPLF FILE(QPDSPJOB) TOFILE(QGPL/KWSPL) JOB(*) SPLNBR(*LAST) CTLCHAR(*PRTCTL)",
         "CPYSPLF FILE(QPDSPJOB) TOFILE(QGPL/KWSPL) JOB(*) SPLNBR(*LAST) MBROPT(*MERGE)"},
        {"DLTSPLF FILE(QPDSPJOB) JOB(*) SPLNBR(*LAST)", "DLTSPLF FILE(QPDSPJOB) JOB(*) SPLNBR(*LAST) ASPDEV(*)",
         "DLTSPLF FILE(QPDSPJOB) JOB(*) SPLNBR(LAST1)"},
        {"DSPLNK OBJ('/home')", "DSPLNK OBJ('/home') OUTPUT(*PRINT)", "DSPLNK OBJ('/home' '/tmp')"},
        {"CRTDUPOBJ OBJ(KWFILE) FROMLIB(QGPL) OBJTYPE(*FILE) TOLIB(QGPL) NEWOBJ(KWDUP)",
         "CRTDUPOBJ OBJ(KWFILE) FROMLIB(QGPL) OBJTYPE(*FILE) TOLIB(QGPL) NEWOBJ(KWDUP) CST(*NO)",
         "CRTDUPOBJ OBJ(KWFILE) FROMLIB(QGPL) OBJTYPE(*FILE) TOLIB(QGPL) NEWOBJ(KWDUP) DATA(*SOME)"},
        {"GRTOBJAUT OBJ(QGPL/KWFILE) OBJTYPE(*FILE) USER(KWOTHER) AUT(*USE)",
         "GRTOBJAUT OBJ(QGPL/KWFILE) OBJTYPE(*FILE) USER(KWOTHER) AUT(*USE) ASPDEV(*)",
         "GRTOBJAUT OBJ(QGPL/KWFILE) OBJTYPE(*FILE) USER(KWOTHER) AUT(*MOST)"},
        {"RVKOBJAUT OBJ(QGPL/KWFILE) OBJTYPE(*FILE) USER(KWOTHER) AUT(*ALL)",
         "RVKOBJAUT OBJ(QGPL/KWFILE) OBJTYPE(*FILE) USER(KWOTHER) AUT(*ALL) ASPDEV(*)",
         "RVKOBJAUT OBJ(QGPL/KWFILE) OBJTYPE(*FILE) USER(KWOTHER) AUT(*MOST)"},
        {"RUNSQLSTM SRCFILE(QGPL/KWSQL) SRCMBR(KWSQL) COMMIT(*NONE)",
         "RUNSQLSTM SRCFILE(QGPL/KWSQL) SRCMBR(KWSQL) COMMIT(*NONE) OUTPUT(*NONE)",
         "RUNSQLSTM SRCFILE(QGPL/KWSQL) SRCMBR(KWSQL) COMMIT(*MAYBE)"},
        {"SNDPGMMSG MSG('Keyword table') MSGTYPE(*INFO)", "SNDPGMMSG MSG('Keyword table') TOPGMQ(*PRV)",
         "SNDPGMMSG MSG('Keyword table') MSGTYPE(*LOUD)"},
        {"STRQSH CMD('mkdir -p /home/kwqsh')", "STRQSH CMD('mkdir -p /home/kwqshbad') CCSID(37)", "",
         [&] { return Command("DSPLNK OBJ('/home/kwqshbad')").find("CPFA0A9") != std::string::npos; }},
        {"QSH CMD('mkdir -p /home/kwqsh2')", "QSH CMD('mkdir -p /home/kwqshbad') CCSID(37)", ""},
        {"STRTCPSVR SERVER(*SSHD)", "STRTCPSVR SERVER(*SSHD) INSTANCE(*DFT)", "STRTCPSVR SERVER(*TELNETD)",
         [&] { return s_host->Control("tcpserver *SSHD") == "inactive"; }},
        {"ENDTCPSVR SERVER(*SSHD)", "ENDTCPSVR SERVER(*SSHD) INSTANCE(*DFT)", "ENDTCPSVR SERVER(*TELNETD)",
         [&] { return s_host->Control("tcpserver *SSHD") == "active"; }},
        {"ENDJOB JOB(" + endJob + ") OPTION(*IMMED)", "ENDJOB JOB(" + endJob + ") OPTION(*IMMED) LOGLMT(0)",
         "ENDJOB JOB(" + endJob + ") OPTION(*NOW)"},
        {"", "CALL PGM(QZKMGUI/QZKMCKQSYS) PARMS('X')", "CALL PGM(QZKMGUI/1QZKM)"},
        {"SETASPGRP ASPGRP(*NONE)", "SETASPGRP ASPGRP(*NONE) ADDLIBLE(QGPL)", "SETASPGRP ASPGRP(*SYSBAS)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.unknown);
        std::string messages = Command(c.unknown);
        EXPECT_NE(messages.find("CPD0043"), std::string::npos) << messages;
        if (!c.malformed.empty())
        {
            messages = Command(c.malformed);
            EXPECT_NE(messages.find("CPD0071"), std::string::npos) << c.malformed << ": " << messages;
        }
        if (c.unchanged)
        {
            EXPECT_TRUE(c.unchanged());
        }
        // Had a refused form done its work, most of these would now fail (already there,
        // already gone, already ended).
        if (!c.good.empty())
        {
            EXPECT_EQ(Command(c.good), "") << c.good;
        }
    }
    EXPECT_EQ(s_host->Control("profile " + user), "home /home/kwhome");
    EXPECT_EQ(Select(m_sql, otherSpecial), (Rows{{"*IOSYSCFG"}}));
    ExpectFails("CHGUSRPRF USRPRF(KWOTHER) SPCAUT(*ALLOBJ)", "CPF2217");
    EXPECT_EQ(s_host->Control("tcpserver *SSHD"), "inactive");
    const Rows listing = Select(m_sql, "SELECT COUNT(*) FROM QGPL/KWSPL WHERE KWSPL LIKE '%Spooled files:%'");
    EXPECT_EQ(listing, (Rows{{"1"}})) << "DSPJOB printed its job's spooled files";
    EXPECT_EQ(Select(m_sql, "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND "
                                   "TABLE_NAME IN ('KWDUP', 'KWRUN')"),
              (Rows{{"2"}}));

    ASSERT_EQ(Command("CHGUSRPRF USRPRF(" + user + ") HOMEDIR('" + home.substr(5) + "')"), "");
    ASSERT_EQ(s_host->Control("special " + user), "ok");
}

// A library that excludes the public keeps another user's object and file commands out as
// it keeps their SQL out, until the owner grants authority; a private *EXCLUDE to one
// object keeps that user's commands off the object.
TEST_F(ObjectCommandHostTest, ExcludedUsersObjectCommandsAreRefusedAndGrantedUsersRunThem)
{
    const std::string user = s_host->User();
    ASSERT_EQ(s_host->Control("addprofile KWOUT " + user), "ok");
    for (const char* command :
         {"QSYS/CRTLIB KWPRIV AUT(*EXCLUDE) CRTAUT(*EXCLUDE)", "CRTPF FILE(KWPRIV/DATA) RCDLEN(10) MAXMBRS(*NOMAX)",
          "CRTDTAARA DTAARA(KWPRIV/AREA) TYPE(*CHAR) LEN(8) VALUE(OWNER)",
          "CRTDTAARA DTAARA(QGPL/KWSECRET) TYPE(*CHAR) LEN(8) VALUE(OWNER)"})
        ASSERT_EQ(Command(command), "") << command;
    std::string other = s_host->DefaultConnectionString();
    other.replace(other.find("UID=" + user), 4 + user.size(), "UID=KWOUT");
    OdbcConnection outsider;
    ASSERT_TRUE(SQL_SUCCEEDED(outsider.Connect(other))) << outsider.Diag().text;
    // The host's message for a command of the outsider's; empty when it ran.
    const auto run = [&](const std::string& command)
    {
        std::string quoted;
        for (char c : command)
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        OdbcStatement statement(outsider.dbc);
        return SQL_SUCCEEDED(statement.Exec("CALL QSYS2.QCMDEXC('" + quoted + "')")) ? std::string()
                                                                                      : statement.Diag().text;
    };
    const char* const commands[] = {
        "CHKOBJ OBJ(KWPRIV/DATA) OBJTYPE(*FILE)",
        "ADDPFM FILE(KWPRIV/DATA) MBR(SECOND)",
        "CHGDTAARA DTAARA(KWPRIV/AREA) VALUE(OUTSIDER)",
        "CRTPF FILE(KWPRIV/MINE) RCDLEN(10)",
        "CRTDUPOBJ OBJ(DATA) FROMLIB(KWPRIV) OBJTYPE(*FILE) TOLIB(QGPL) NEWOBJ(KWTAKEN)",
        "MOVOBJ OBJ(KWPRIV/AREA) OBJTYPE(*DTAARA) TOLIB(QGPL)",
        "DLTF FILE(KWPRIV/DATA)",
    };
    for (const char* command : commands)
    {
        const std::string message = run(command);
        EXPECT_NE(message.find("CPF2182"), std::string::npos) << command << ": " << message;
    }
    // Nothing of it was done.
    EXPECT_EQ(Select(m_sql, "SELECT COUNT(*) FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'KWPRIV'"),
              (Rows{{"1"}}));
    EXPECT_EQ(Command("CHKOBJ OBJ(QGPL/KWTAKEN) OBJTYPE(*FILE)").find("CPF9801") != std::string::npos, true);
    EXPECT_EQ(Command("CHKOBJ OBJ(KWPRIV/AREA) OBJTYPE(*DTAARA)"), "") << "the owner still reaches it";

    ASSERT_EQ(Command("GRTOBJAUT OBJ(KWPRIV) OBJTYPE(*LIB) USER(KWOUT) AUT(*CHANGE)"), "");
    for (const char* command : commands)
        EXPECT_EQ(run(command), "") << command;
    EXPECT_EQ(Select(m_sql, "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'KWPRIV'"),
              (Rows{{"1"}}))
        << "MINE is made, DATA deleted";

    // One object of an open library, kept from one user.
    ASSERT_EQ(Command("GRTOBJAUT OBJ(QGPL/KWSECRET) OBJTYPE(*DTAARA) USER(KWOUT) AUT(*EXCLUDE)"), "");
    for (const char* command : {"CHGDTAARA DTAARA(QGPL/KWSECRET) VALUE(OUTSIDER)",
                                "CRTDUPOBJ OBJ(KWSECRET) FROMLIB(QGPL) OBJTYPE(*DTAARA) TOLIB(KWPRIV)"})
    {
        const std::string message = run(command);
        EXPECT_NE(message.find("CPF2189"), std::string::npos) << command << ": " << message;
    }
    EXPECT_EQ(run("CHKOBJ OBJ(QGPL/KWSECRET) OBJTYPE(*DTAARA)").find("CPF2189") != std::string::npos, true);
    EXPECT_EQ(Command("CHGDTAARA DTAARA(QGPL/KWSECRET) VALUE(OWNER2)"), "") << "the owner is not excluded";
    ASSERT_EQ(Command("RVKOBJAUT OBJ(QGPL/KWSECRET) OBJTYPE(*DTAARA) USER(KWOUT) AUT(*ALL)"), "");
    EXPECT_EQ(run("CHGDTAARA DTAARA(QGPL/KWSECRET) VALUE(OUTSIDER)"), "");
    for (const char* command : {"DLTLIB LIB(KWPRIV)", "DLTDTAARA DTAARA(QGPL/KWSECRET)", "DLTDTAARA DTAARA(QGPL/AREA)"})
        EXPECT_EQ(Command(command), "") << command;
}

TEST_F(ObjectCommandHostTest, ChgobjownShowsInTheObjectDescriptionAndTheCatalogue)
{
    ASSERT_EQ(s_host->Control("addprofile NEWOWNER " + s_host->User()), "ok");
    ASSERT_EQ(Exec(m_sql, "CREATE TABLE QGPL/OWNED (A INTEGER)"), "");
    ASSERT_EQ(Command("CHGOBJOWN OBJ(QGPL/OWNED) OBJTYPE(*FILE) NEWOWN(NEWOWNER)"), "");
    EXPECT_EQ(Owner("OWNED     QGPL", "*FILE"), "NEWOWNER");
    OdbcConnection second;
    ASSERT_TRUE(SQL_SUCCEEDED(second.Connect(s_host->DefaultConnectionString())));
    EXPECT_EQ(Select(second, "SELECT TABLE_OWNER FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = "
                             "'OWNED'"),
              (Rows{{"NEWOWNER"}}));
    EXPECT_EQ(Select(second, "SELECT OBJOWNER FROM TABLE(QSYS2.OBJECT_STATISTICS('QGPL', '*FILE', 'OWNED')) X"),
              (Rows{{"NEWOWNER"}}));
    // A data area keeps its owner in the state file.
    ASSERT_EQ(Command("CHGOBJOWN OBJ(QZKMGUI/QZKMJOBQ) OBJTYPE(*DTAARA) NEWOWN(NEWOWNER)"), "");
    EXPECT_EQ(Owner("QZKMJOBQ  QZKMGUI", "*DTAARA"), "NEWOWNER");
    ExpectFails("CHGOBJOWN OBJ(QGPL/OWNED) OBJTYPE(*FILE) NEWOWN(NOBODY)", "CPF2204");
    ExpectFails("CHGOBJOWN OBJ(QGPL/NOSUCH) OBJTYPE(*FILE) NEWOWN(NEWOWNER)", "CPF2105");
    EXPECT_EQ(Owner("OWNED     QGPL", "*FILE"), "NEWOWNER") << "a failed change changes nothing";
}

TEST_F(ObjectCommandHostTest, ObjectTimesAndSizesComeFromTheObjectsState)
{
    // Made two days ahead on the host's clock, changed a day after that.
    ASSERT_EQ(s_host->Control("clock 172800"), "ok");
    ASSERT_EQ(Command("CRTDTAARA DTAARA(QGPL/TIMED) TYPE(*CHAR) LEN(100)"), "");
    const auto [created, changed] = Times("TIMED     QGPL", "*DTAARA");
    ASSERT_TRUE(HostTime(created).isValid()) << created;
    EXPECT_LE(std::abs(HostTime(created).secsTo(QDateTime::currentDateTime().addSecs(172800))), 120) << created;
    EXPECT_EQ(changed, created);
    ASSERT_EQ(s_host->Control("clock 259200"), "ok");
    ASSERT_EQ(Command("CHGDTAARA DTAARA(QGPL/TIMED) VALUE(LATER)"), "");
    const auto [createdAfter, changedAfter] = Times("TIMED     QGPL", "*DTAARA");
    EXPECT_EQ(createdAfter, created) << "a change keeps the creation";
    EXPECT_GE(HostTime(created).secsTo(HostTime(changedAfter)), 86400 - 120) << changedAfter;

    // The catalogue reads the same times, and sizes that follow the content.
    ASSERT_EQ(Command("CRTDTAARA DTAARA(QGPL/TIMEDBIG) TYPE(*CHAR) LEN(2000)"), "");
    OdbcConnection second;
    ASSERT_TRUE(SQL_SUCCEEDED(second.Connect(s_host->DefaultConnectionString())));
    const Rows statistics = Select(second, "SELECT OBJNAME, OBJCREATED, CHANGE_TIMESTAMP, OBJSIZE FROM "
                                           "TABLE(QSYS2.OBJECT_STATISTICS('QGPL', '*DTAARA')) X WHERE OBJNAME LIKE "
                                           "'TIMED%' ORDER BY OBJNAME");
    ASSERT_EQ(statistics.size(), 2u) << (statistics.empty() ? "" : statistics[0][0]);
    EXPECT_EQ(HostTime(statistics[0][1]), HostTime(created)) << statistics[0][1];
    EXPECT_EQ(HostTime(statistics[0][2]), HostTime(changedAfter)) << statistics[0][2];
    EXPECT_EQ(statistics[0][3], "4608");
    EXPECT_EQ(statistics[1][3], "6144");

    // A save file grows with what it holds and changes with each save.
    ASSERT_EQ(Command("CRTSAVF FILE(QGPL/TIMESAVF)"), "");
    const auto savfSize = [&]
    {
        const Rows rows = Select(second, "SELECT OBJSIZE, OBJATTRIBUTE FROM TABLE(QSYS2.OBJECT_STATISTICS('QGPL', "
                                         "'*FILE', 'TIMESAVF')) X");
        return rows.size() == 1 && rows[0][1] == "SAVF" ? std::atoll(rows[0][0].c_str()) : -1;
    };
    EXPECT_EQ(savfSize(), 4096);
    const std::string savfCreated = Times("TIMESAVF  QGPL", "*FILE").first;
    ASSERT_EQ(s_host->Control("clock 345600"), "ok");
    ASSERT_EQ(Command("SAVOBJ OBJ(TIMED*) LIB(QGPL) OBJTYPE(*DTAARA) DEV(*SAVF) SAVF(QGPL/TIMESAVF)"), "");
    EXPECT_GT(savfSize(), 4096);
    const auto [savfCreatedAfter, savfChanged] = Times("TIMESAVF  QGPL", "*FILE");
    EXPECT_EQ(savfCreatedAfter, savfCreated);
    EXPECT_GE(HostTime(savfCreated).secsTo(HostTime(savfChanged)), 86400 - 120) << savfChanged;

    // A restored object keeps when it was made.
    ASSERT_EQ(Command("DLTDTAARA DTAARA(QGPL/TIMED)"), "");
    ASSERT_EQ(Command("RSTOBJ OBJ(TIMED) SAVLIB(QGPL) OBJTYPE(*DTAARA) DEV(*SAVF) SAVF(QGPL/TIMESAVF)"), "");
    EXPECT_EQ(Times("TIMED     QGPL", "*DTAARA").first, created);

    // A library made on the host's clock, and the objects the host came with: made at its installation.
    ASSERT_EQ(Command("CRTLIB LIB(TIMEDLIB)"), "");
    EXPECT_LE(std::abs(HostTime(Times("TIMEDLIB  QSYS", "*LIB").first)
                           .secsTo(QDateTime::currentDateTime().addSecs(345600))),
              120);
    const std::string installed = Times("RUZEDUD   QZKMGUI", "*JOBD").first;
    EXPECT_LE(HostTime(installed), QDateTime::currentDateTime()) << installed;
    EXPECT_NE(installed, "1260101000000") << "no fixed date";
    for (auto* command : {"DLTDTAARA DTAARA(QGPL/TIMED)", "DLTDTAARA DTAARA(QGPL/TIMEDBIG)", "DLTF FILE(QGPL/TIMESAVF)",
                          "DLTLIB LIB(TIMEDLIB)"})
        Command(command);
}

// A file is its creator's, by CRTPF or CREATE TABLE, and keeps when it was made through
// RNMOBJ and MOVOBJ.
TEST_F(ObjectCommandHostTest, FilesAreTheCreatorsAndKeepTheirCreationThroughRenameAndMove)
{
    ASSERT_EQ(Command("CRTPF FILE(QGPL/OWNEDPF) RCDLEN(20)"), "");
    ASSERT_EQ(Exec(m_sql, "CREATE TABLE QGPL/OWNEDSQL (A INTEGER)"), "");
    const std::string user = s_host->User();
    for (const char* file : {"OWNEDPF", "OWNEDSQL"})
    {
        const Rows rows = Select(m_sql, std::string("SELECT OBJOWNER, OBJDEFINER FROM TABLE(QSYS2.OBJECT_STATISTICS("
                                                    "'QGPL', '*FILE', '") +
                                            file + "')) X");
        ASSERT_EQ(rows.size(), 1u) << file;
        EXPECT_EQ(rows[0][0], user) << file;
        EXPECT_EQ(rows[0][1], user) << file;
        EXPECT_EQ(Owner(CString(file) + CString(' ', 10 - static_cast<int>(std::strlen(file))) + "QGPL", "*FILE"),
                  user)
            << file;
    }
    EXPECT_EQ(Select(m_sql, "SELECT TABLE_OWNER FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = "
                            "'OWNEDSQL'"),
              (Rows{{user}}));

    const std::string created = Times("OWNEDPF   QGPL", "*FILE").first;
    ASSERT_TRUE(HostTime(created).isValid()) << created;
    // A day later on the host's clock the file is renamed, then moved.
    ASSERT_EQ(s_host->Control("clock 86400"), "ok");
    ASSERT_EQ(Command("RNMOBJ OBJ(QGPL/OWNEDPF) OBJTYPE(*FILE) NEWOBJ(RENAMEDPF)"), "");
    EXPECT_EQ(Times("RENAMEDPF QGPL", "*FILE").first, created);
    ASSERT_EQ(Command("CRTLIB LIB(MOVEDTO)"), "");
    ASSERT_EQ(Command("MOVOBJ OBJ(QGPL/RENAMEDPF) OBJTYPE(*FILE) TOLIB(MOVEDTO)"), "");
    EXPECT_EQ(Times("RENAMEDPF MOVEDTO", "*FILE").first, created);
    EXPECT_EQ(Owner("RENAMEDPF MOVEDTO", "*FILE"), user);
    for (auto* command : {"DLTF FILE(MOVEDTO/RENAMEDPF)", "DLTF FILE(QGPL/OWNEDSQL)", "DLTLIB LIB(MOVEDTO)"})
        Command(command);
}

TEST_F(ObjectCommandHostTest, OutputQueuesAreObjectsOfTheHost)
{
    OdbcConnection second;
    ASSERT_TRUE(SQL_SUCCEEDED(second.Connect(s_host->DefaultConnectionString())));
    EXPECT_EQ(Select(second, "SELECT OBJNAME, OBJTYPE, OBJTEXT FROM TABLE(QSYS2.OBJECT_STATISTICS('QUSRSYS', "
                             "'*OUTQ')) X ORDER BY OBJNAME"),
              (Rows{{"PRT01", "*OUTQ", "Printer PRT01"},
                    {"QEZDEBUG", "*OUTQ", "Problem determination output"},
                    {"QEZJOBLOG", "*OUTQ", "Job logs"}}));
    EXPECT_EQ(Command("CHKOBJ OBJ(QGPL/QPRINT) OBJTYPE(*OUTQ)"), "");
    ExpectFails("CHKOBJ OBJ(QGPL/NOSUCHQ) OBJTYPE(*OUTQ)", "CPF9801");
    EXPECT_EQ(Owner("QPRINT    QGPL", "*OUTQ"), "QSYS");
    // An output queue's size follows the spooled files on it: a job's log lands on QEZJOBLOG.
    const auto size = [&]
    {
        const Rows rows = Select(second, "SELECT OBJSIZE FROM TABLE(QSYS2.OBJECT_STATISTICS('QUSRSYS', '*OUTQ', "
                                         "'QEZJOBLOG')) X");
        return rows.size() == 1 ? std::atoll(rows[0][0].c_str()) : -1;
    };
    const long long before = size();
    ASSERT_GT(before, 0);
    ASSERT_EQ(Command("SBMJOB CMD(DLYJOB DLY(1)) JOB(OUTQSIZE) OUTQ(QGPL/QPRINT)"), "");
    EXPECT_TRUE(PumpUntil([&] { return size() > before; }, 20000)) << size();

    // Jobs go only to output queues the host has.
    ExpectFails("SBMJOB CMD(DLYJOB DLY(1)) JOB(NOOUTQ) OUTQ(QGPL/NOSUCHQ)", "CPF3357");
    ExpectFails("CHGJOB OUTQ(QGPL/NOSUCHQ)", "CPF3357");
    EXPECT_EQ(Command("CHGJOB OUTQ(*LIBL/QPRINT)"), "");
}

TEST_F(ObjectCommandHostTest, DuplicatedProgramsRunWhatTheyWereMadeFromAndTheUninstallRunsFromQtemp)
{
    ASSERT_EQ(Command("CRTLIB LIB(PGMCOPY)"), "");
    ASSERT_EQ(Command("CRTDUPOBJ OBJ(CHKINSTALL) FROMLIB(QZKMGUI) OBJTYPE(*PGM) TOLIB(PGMCOPY)"), "");
    EXPECT_EQ(Command("CHKOBJ OBJ(PGMCOPY/CHKINSTALL) OBJTYPE(*PGM)"), "");
    EXPECT_EQ(Command("CALL PGM(PGMCOPY/CHKINSTALL) PARM(' ')"), "") << "the copy runs the install check";
    OdbcConnection second;
    ASSERT_TRUE(SQL_SUCCEEDED(second.Connect(s_host->DefaultConnectionString())));
    EXPECT_EQ(Select(second, "SELECT OBJNAME, OBJOWNER FROM TABLE(QSYS2.OBJECT_STATISTICS('PGMCOPY', '*PGM')) X"),
              (Rows{{"CHKINSTALL", s_host->User()}}));
    ExpectFails("CRTDUPOBJ OBJ(CHKINSTALL) FROMLIB(QZKMGUI) OBJTYPE(*PGM) TOLIB(PGMCOPY)", "CPF2130");
    ExpectFails("CRTDUPOBJ OBJ(NOSUCHPGM) FROMLIB(QZKMGUI) OBJTYPE(*PGM) TOLIB(PGMCOPY)", "CPF2105");
    ExpectFails("CALL PGM(PGMCOPY/NOSUCHPGM)", "CPD0170");
    ExpectFails("CRTDUPOBJ OBJ(RUZEDUD) FROMLIB(QZKMGUI) OBJTYPE(*JOBD) TOLIB(QTEMP)", "CPF2130");

    // The uninstall as the connection list sends it: checked, copied into QTEMP, called there.
    EXPECT_EQ(Command("QSYS/CHKOBJ OBJ(QZKMGUI/QZKMUNINST) OBJTYPE(*PGM)"), "");
    ASSERT_EQ(Command("CRTDUPOBJ OBJ(QZKMUNINST) FROMLIB(QZKMGUI) OBJTYPE(*PGM) TOLIB(QTEMP)"), "");
    ExpectFails("QSYS/RMVLIBLE QZKMGUI", "CPF2104"); // not on this job's list
    ASSERT_EQ(Command("CALL PGM(QTEMP/QZKMUNINST)"), "");
    ExpectFails("CHKOBJ OBJ(QZKMGUI) OBJTYPE(*LIB)", "CPF9801");
    for (const char* gone : {"CHKOBJ OBJ(QZKMGUI/QZKMUNINST) OBJTYPE(*PGM)", "CHKOBJ OBJ(QZKMGUI/QZKMJOBQ) OBJTYPE(*DTAARA)",
                             "CHKOBJ OBJ(QZKMGUI/QZKMSBS) OBJTYPE(*SBSD)"})
        ExpectFails(gone, "CPF9810");
    // Its subsystem went with it, not only out of reach.
    EXPECT_EQ(Command("CRTLIB LIB(QZKMGUI)"), "");
    ExpectFails("CHKOBJ OBJ(QZKMGUI/QZKMSBS) OBJTYPE(*SBSD)", "CPF9801");
    EXPECT_EQ(Command("DLTLIB LIB(QZKMGUI)"), "");
    EXPECT_EQ(Command("CHKOBJ OBJ(QTEMP/QZKMUNINST) OBJTYPE(*PGM)"), "") << "the job's copy stays with the job";
    EXPECT_EQ(Select(second, "SELECT COUNT(*) FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = 'QZKMGUI'"), (Rows{{"0"}}));
    ExpectFails("CALL PGM(QTEMP/QZKMUNINST)", "CPF2110"); // nothing is left to remove

    // RMVLIBLE takes a library off the job's list once.
    EXPECT_EQ(Command("RMVLIBLE LIB(QGPL)"), "");
    ExpectFails("RMVLIBLE LIB(QGPL)", "CPF2104");
    ExpectFails("RMVLIBLE LIB(QSYS)", "CPF2104");
}
} // namespace

// Each compiler makes its object from a member of the source type it reads, and refuses, with
// the host's messages, another type, a missing member, library or compiler, and a program that
// exists when told not to replace it.
TEST_F(ObjectCommandHostTest, ACompilerMakesItsObjectOnlyFromASourceMemberOfItsType)
{
    for (const char* command : {"CRTLIB LIB(CMPHOST)", "CRTSRCPF FILE(QGPL/CMPSRC) RCDLEN(92) MAXMBRS(*NOMAX)",
                                "ADDPFM FILE(QGPL/CMPSRC) MBR(CLONE) SRCTYPE(CLLE)",
                                "ADDPFM FILE(QGPL/CMPSRC) MBR(RPGONE) SRCTYPE(RPGLE)"})
        ASSERT_EQ(Command(command), "") << command;
    ExpectFails("CHKOBJ OBJ(CMPHOST/CLONE) OBJTYPE(*PGM)", "CPF9801");
    ASSERT_EQ(Command("CRTBNDCL PGM(CMPHOST/CLONE) SRCFILE(QGPL/CMPSRC) SRCMBR(CLONE) REPLACE(*YES) ALWRTVSRC(*NO)"), "");
    ASSERT_EQ(Command("CHKOBJ OBJ(CMPHOST/CLONE) OBJTYPE(*PGM)"), "");
    ASSERT_EQ(Command("CRTBNDRPG PGM(CMPHOST/RPGONE) SRCFILE(QGPL/CMPSRC)"), "");
    ASSERT_EQ(Command("CHKOBJ OBJ(CMPHOST/RPGONE) OBJTYPE(*PGM)"), "");

    const struct
    {
        const char* command;
        const char* message;
    } refused[] = {
        {"CRTBNDRPG PGM(CMPHOST/CLTWO) SRCFILE(QGPL/CMPSRC) SRCMBR(CLONE)", "RNS9310"},
        {"CRTSQLRPGI OBJ(CMPHOST/SQLONE) SRCFILE(QGPL/CMPSRC) SRCMBR(RPGONE)", "RNS9310"},
        {"CRTBNDRPG PGM(CMPHOST/NOMBR) SRCFILE(QGPL/CMPSRC)", "CPF9815"},
        {"CRTBNDRPG PGM(NOSUCHLIB/RPGONE) SRCFILE(QGPL/CMPSRC)", "CPF9810"},
        {"CRTBNDRPG PGM(CMPHOST/RPGONE) SRCFILE(QGPL/NOSUCHSRC)", "CPF9812"},
        {"CRTBNDCL PGM(CMPHOST/CLONE) SRCFILE(QGPL/CMPSRC) REPLACE(*NO)", "CPF2112"},
        {"CRTBNDCL PGM(CMPHOST/CLONE) SRCFILE(QGPL/CMPSRC) USRPRF(*OWNER)", "CPD0071"},
        {"CRTBNDC PGM(CMPHOST/CONE) SRCFILE(QGPL/CMPSRC)", "CPD0030"},
    };
    for (const auto& r : refused)
        ExpectFails(r.command, r.message);
    ExpectFails("CHKOBJ OBJ(CMPHOST/CLTWO) OBJTYPE(*PGM)", "CPF9801");
    ExpectFails("CHKOBJ OBJ(CMPHOST/SQLONE) OBJTYPE(*PGM)", "CPF9801");
}

// The lock view lists the host's locks with each holder's qualified job, which a statement
// can split into its number, user and name; a waiting job shows as waiting.
TEST_F(ObjectCommandHostTest, TheObjectLockViewListsTheLocksTheHostsJobsHoldOrWaitFor)
{
    Rows rows = Select(m_sql,
                       "SELECT JOBNBR, JOBUSER, JOBNAME, COALESCE(SYSTEM_TABLE_MEMBER, '-'), LOCK_STATE, LOCK_STATUS "
                       "FROM (SELECT SUBSTR(JOB_NAME, INSTR(JOB_NAME, '/', 8) + 1) AS JOBNAME, SUBSTR(JOB_NAME, 8, "
                       "INSTR(JOB_NAME, '/', 8) - 8 ) AS JOBUSER, LEFT(JOB_NAME, 6) AS JOBNBR, X.* FROM "
                       "QSYS2/OBJECT_LOCK_INFO X where 1=1  AND SYSTEM_OBJECT_NAME = 'QAZKMCOLS'  AND "
                       "SYSTEM_OBJECT_SCHEMA = 'QUSRSYS'  AND OBJECT_TYPE = '*FILE' ) X  WHERE 1=1  order by JOB_NAME");
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (Rows{{"000005", "QSYS", "QPFRADJ", "QAZKMCOLS", "*EXCL", "WAITING"},
                          {"000007", "QSECOFR", "QPADEV0001", "-", "*SHRRD", "HELD"},
                          {"000007", "QSECOFR", "QPADEV0001", "QAZKMCOLS", "*SHRUPD", "HELD"}}));
    EXPECT_EQ(Select(m_sql, "SELECT COUNT(*) FROM QSYS2/OBJECT_LOCK_INFO WHERE OBJECT_TYPE = '*LIB' AND "
                            "SYSTEM_OBJECT_NAME = 'QGPL'"),
              (Rows{{"1"}}));
    EXPECT_EQ(Select(m_sql, "SELECT COUNT(*) FROM QSYS2/OBJECT_LOCK_INFO WHERE MEMBER_LOCK_TYPE = 'MEMBER' AND "
                            "SYSTEM_OBJECT_NAME = 'QAZKMCOLS'"),
              (Rows{{"2"}}));
}
