// Object commands on the simulated host: each command's success and a host failure, the
// state read back through a second connection and the program-call API.
#include "OdbcApi.h"

#include "ApiFormats.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "HostSimFixture.h"
#include "HostTestSupport.h"
#include "OdbcTestHelpers.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

#include <string>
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
        OdbcStatement statement(connection.dbc);
        const SQLRETURN rc = statement.Exec(sql);
        return SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA ? std::string() : statement.Diag().text;
    }

    static Rows Select(OdbcConnection& connection, const std::string& sql) { return FetchRows(connection.dbc, sql); }

    // The host's message that a command failed with is in its messages.
    void ExpectFails(const std::string& command, const char* message)
    {
        const std::string messages = Command(command);
        EXPECT_NE(messages.find(message), std::string::npos) << command << ": " << messages;
    }

    std::string Owner(const CString& qualified, const CString& type)
    {
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        if (!RetrieveObjectDescription_QUSROBJD(m_session, qualified, type, "OBJD0100", &text, &raw))
            return "not found";
        return ReadFixedText(text, hostfmt::OBJD0100::Owner.offset, 10).ToStdString();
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

    // A library renamed takes its objects and their rows with it.
    ASSERT_EQ(Command("RNMOBJ OBJ(MOVETO) OBJTYPE(*LIB) NEWOBJ(MOVEDLIB)"), "");
    EXPECT_EQ(Command("CHKOBJ OBJ(MOVEDLIB) OBJTYPE(*LIB)"), "");
    ExpectFails("CHKOBJ OBJ(MOVETO) OBJTYPE(*LIB)", "CPF9801");
    EXPECT_EQ(Select(second, "SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'MOVEDLIB' ORDER BY 1"),
              (Rows{{"RENAMED"}, {"TAKEN"}}));
    EXPECT_EQ(Select(second, "SELECT COUNT(*) FROM MOVEDLIB/RENAMED"), (Rows{{"3"}}));
    ExpectFails("RNMOBJ OBJ(MOVEDLIB) OBJTYPE(*LIB) NEWOBJ(QGPL)", "CPF2182");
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
} // namespace
