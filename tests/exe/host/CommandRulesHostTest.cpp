// The keywords of the host's commands through the command server: each command applies
// the keywords it takes, refuses any other with CPD0043 and a malformed value with CPD0071,
// and a refused command changes nothing.
#include "OdbcApi.h"

#include "HostSimFixture.h"
#include "HostTestSupport.h"
#include "OdbcTestHelpers.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace
{
using Rows = OdbcRows;

class CommandRulesHostTest : public HostSuite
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

    // The host messages of a command that failed; empty when it ran.
    std::string Command(const std::string& command)
    {
        if (m_session->RunCommand(kSystem, CString(command)) == 0)
            return std::string();
        const std::string messages = m_session->GetHostMessages().ToStdString();
        return messages.empty() ? std::string("failed") : messages;
    }

    std::string Exec(const std::string& sql)
    {
        OdbcStatement statement(m_sql.dbc);
        const SQLRETURN rc = statement.Exec(sql);
        return SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA ? std::string() : statement.Diag().text;
    }

    CVantrelRPC* m_session = nullptr;
    OdbcConnection m_sql;
};

TEST_F(CommandRulesHostTest, EachCommandAppliesItsKeywordsAndRefusesAnyOther)
{
    const std::string user = s_host->User();
    const std::string home = s_host->Control("profile " + user);
    ASSERT_EQ(home.rfind("home ", 0), 0u) << home;
    ASSERT_EQ(s_host->Control("special " + user + " *SECADM *IOSYSCFG"), "ok");
    ASSERT_EQ(s_host->Control("addprofile KWOTHER " + user), "ok");
    ASSERT_EQ(Command("CRTPF FILE(QGPL/KWFILE) RCDLEN(10)"), "");
    ASSERT_EQ(Command("CRTPF FILE(QGPL/KWSPL) RCDLEN(132)"), "");
    ASSERT_EQ(Command("CRTPF FILE(QGPL/KWSQL) RCDLEN(80)"), "");
    ASSERT_EQ(Exec("INSERT INTO QGPL/KWSQL VALUES('CREATE TABLE QGPL/KWRUN (A INTEGER)')"), "");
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
        {"RMVENVVAR ENVVAR(KWVAR)", "RMVENVVAR ENVVAR(KWVAR) CCSID(37)", "RMVENVVAR ENVVAR(KWVAR) LEVEL(*SYS)"},
        {"CHGUSRPRF USRPRF(" + user + ") HOMEDIR('/home/kwhome')",
         "CHGUSRPRF USRPRF(" + user + ") HOMEDIR('/home/kwbad') TEXT('Changed')",
         "CHGUSRPRF USRPRF(" + user + ") HOMEDIR('home/kwbad')",
         [&] { return s_host->Control("profile " + user) == home; }},
        // A password is not the host's to change by command: refused once the profile is found.
        {"", "CHGUSRPRF USRPRF(KWOTHER) PASSWORD(NEWER9PW)", ""},
        {"DSPJOB JOB(*) OPTION(*SPLF)", "DSPJOB JOB(*) DUPJOBOPT(*MSG)", "DSPJOB JOB(*) OPTION(*EVERYTHING)"},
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
         "GRTOBJAUT OBJ(QGPL/KWFILE) OBJTYPE(*FILE) USER(KWOTHER) AUT(*USE) REPLACE(*YES)",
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
    EXPECT_EQ(s_host->Control("tcpserver *SSHD"), "inactive");
    const Rows listing = FetchRows(m_sql.dbc, "SELECT COUNT(*) FROM QGPL/KWSPL WHERE KWSPL LIKE '%Spooled files:%'");
    EXPECT_EQ(listing, (Rows{{"1"}})) << "DSPJOB printed its job's spooled files";
    EXPECT_EQ(FetchRows(m_sql.dbc, "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND "
                                   "TABLE_NAME IN ('KWDUP', 'KWRUN')"),
              (Rows{{"2"}}));

    ASSERT_EQ(Command("CHGUSRPRF USRPRF(" + user + ") HOMEDIR('" + home.substr(5) + "')"), "");
    ASSERT_EQ(s_host->Control("special " + user), "ok");
}

// A library that excludes the public keeps another user's object and file commands out as
// it keeps their SQL out, until the owner grants authority; a private *EXCLUDE to one
// object keeps that user's commands off the object.
TEST_F(CommandRulesHostTest, ExcludedUsersObjectCommandsAreRefusedAndGrantedUsersRunThem)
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
    EXPECT_EQ(FetchRows(m_sql.dbc, "SELECT COUNT(*) FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'KWPRIV'"),
              (Rows{{"1"}}));
    EXPECT_EQ(Command("CHKOBJ OBJ(QGPL/KWTAKEN) OBJTYPE(*FILE)").find("CPF9801") != std::string::npos, true);
    EXPECT_EQ(Command("CHKOBJ OBJ(KWPRIV/AREA) OBJTYPE(*DTAARA)"), "") << "the owner still reaches it";

    ASSERT_EQ(Command("GRTOBJAUT OBJ(KWPRIV) OBJTYPE(*LIB) USER(KWOUT) AUT(*CHANGE)"), "");
    for (const char* command : commands)
        EXPECT_EQ(run(command), "") << command;
    EXPECT_EQ(FetchRows(m_sql.dbc, "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'KWPRIV'"),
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
} // namespace
