// Members of physical files on the simulated host: the commands that make and change
// them, aliases over them through the driver, and the APIs and catalogue views that
// describe them, all agreeing after each change.
#include "OdbcApi.h"

#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "HostSimFixture.h"
#include "HostTestSupport.h"
#include "NumberText.h"
#include "OdbcTestHelpers.h"
#include "SortStringArray.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <algorithm>
#include <vector>

namespace
{
class MemberHostTest : public HostSuite
{
protected:
    void SetUp() override
    {
        HostSuite::SetUp();
        m_session = Session(0);
        ASSERT_NE(m_session, nullptr);
        ASSERT_TRUE(SQL_SUCCEEDED(m_writer.Connect(s_host->DefaultConnectionString()))) << m_writer.Diag().text;
        ASSERT_TRUE(SQL_SUCCEEDED(m_reader.Connect(s_host->DefaultConnectionString()))) << m_reader.Diag().text;
    }

    // The command's host messages when it failed; empty when it ran.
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

    // The first column of the first row as text; the diagnostic when the statement fails.
    static std::string Value(OdbcConnection& connection, const std::string& sql)
    {
        OdbcStatement statement(connection.dbc);
        if (!SQL_SUCCEEDED(statement.Exec(sql)))
            return "error: " + statement.Diag().text;
        if (!SQL_SUCCEEDED(SQLFetch(statement.stmt)))
            return "no row";
        char text[256] = {};
        SQLLEN length = 0;
        SQLGetData(statement.stmt, 1, SQL_C_CHAR, text, sizeof text, &length);
        return length == SQL_NULL_DATA ? "null" : text;
    }

    std::vector<CString> Members(const CString& file)
    {
        std::vector<CString> members;
        GetMemberList(m_session, "QGPL", file, members);
        return members;
    }

    int MemberCount(const CString& file)
    {
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        return RetrieveFileInformation_QDBRTVFD(m_session, PadOrTruncate(file, 10) + "QGPL", "FILD0100", "0", &text,
                                                &raw)
                   ? ReadBinary2(raw, 47)
                   : -1;
    }

    // Rows and text of a member as QUSRMBRD gives them.
    std::pair<int, CString> Described(const CString& file, const CString& member)
    {
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        if (!RetrieveMemberDescription_QUSRMBRD(m_session, PadOrTruncate(file, 10) + "QGPL", "MBRD0300", member, "0",
                                                &text, &raw))
            return {-1, CString()};
        return {ReadBinary4(raw, 140), ReadFixedText(text, 84, 50)};
    }

    CVantrelRPC* m_session = nullptr;
    OdbcConnection m_writer;
    OdbcConnection m_reader;
};

TEST_F(MemberHostTest, AMemberAddedThroughTheCommandApiIsWrittenReadListedCountedAndRemoved)
{
    ASSERT_EQ(Command("QSYS/CRTPF FILE(QGPL/MBRFILE) RCDLEN(20) MAXMBRS(*NOMAX) TEXT('Members')"), "");
    ASSERT_TRUE(AddMember_ADDPFM(m_session, "QGPL", "MBRFILE", "M2"));
    ASSERT_EQ(Command("QSYS/CHGPFM FILE(QGPL/MBRFILE) MBR(M2) TEXT('Second member')"), "");

    ASSERT_EQ(Exec(m_writer, "CREATE ALIAS QTEMP/M2A FOR QGPL/MBRFILE(M2)"), "");
    for (const char* row : {"one", "two", "three"})
        ASSERT_EQ(Exec(m_writer, std::string("INSERT INTO QTEMP/M2A VALUES('") + row + "')"), "");
    ASSERT_EQ(Exec(m_writer, "INSERT INTO QGPL/MBRFILE VALUES('first')"), "");
    EXPECT_EQ(Value(m_reader, "SELECT COUNT(*) FROM QGPL/MBRFILE(M2)"), "3");
    EXPECT_EQ(Value(m_reader, "SELECT COUNT(*) FROM QGPL/MBRFILE"), "1");
    EXPECT_EQ(Value(m_reader, "SELECT COUNT(*) FROM QGPL/MBRFILE(MBRFILE)"), "1");

    auto agree = [&](const CString& second)
    {
        EXPECT_EQ(Members("MBRFILE"), (std::vector<CString>{"Mbrfile", second}));
        EXPECT_EQ(MemberCount("MBRFILE"), 2);
        EXPECT_EQ(Described("MBRFILE", second), (std::pair<int, CString>{3, "Second member"}));
        MemberInfo info;
        ASSERT_TRUE(RetrieveMemberInfo_QZKMGETMD(m_session, "QGPL", "MBRFILE", second, info));
        EXPECT_EQ(info.m_strRecordCount, "3");
        EXPECT_EQ(info.m_strText, "Second member");
        EXPECT_FALSE(info.m_strDateTimes[1].IsEmpty());
        EXPECT_EQ(Value(m_reader, "SELECT NUMBER_ROWS FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'QGPL' AND "
                                  "TABLE_NAME = 'MBRFILE' AND TABLE_PARTITION = '" +
                                      second.ToStdString() + "'"),
                  "3");
        EXPECT_EQ(Value(m_reader, "SELECT PARTITION_TEXT FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'QGPL' "
                                  "AND TABLE_NAME = 'MBRFILE' AND TABLE_PARTITION = '" +
                                      second.ToStdString() + "'"),
                  "Second member");
        EXPECT_EQ(Value(m_reader, "SELECT NUMBER_ROWS FROM QSYS2/SYSTABLESTAT WHERE TABLE_SCHEMA = 'QGPL' AND "
                                  "TABLE_NAME = 'MBRFILE'"),
                  "4");
        EXPECT_EQ(Value(m_reader, "SELECT NUMBER_PARTITIONS FROM QSYS2/SYSTABLESTAT WHERE TABLE_SCHEMA = 'QGPL' AND "
                                  "TABLE_NAME = 'MBRFILE'"),
                  "2");
    };
    agree("M2");
    EXPECT_EQ(Value(m_reader, "SELECT INSERT_OPERATIONS FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'QGPL' AND "
                              "TABLE_PARTITION = 'M2'"),
              "3");

    ASSERT_EQ(Command("QSYS/RNMM FILE(QGPL/MBRFILE) MBR(M2) NEWMBR(M3)"), "");
    agree("M3");
    EXPECT_EQ(Described("MBRFILE", "M2").first, -1);
    EXPECT_NE(Value(m_reader, "SELECT COUNT(*) FROM QTEMP/M2A").find("SQL0204"), std::string::npos)
        << "a QTEMP alias belongs to its own job";
    EXPECT_EQ(Value(m_writer, "SELECT COUNT(*) FROM QTEMP/M2A"), "3") << "the alias follows the renamed member";

    // A member an alias reads stays; dropping the alias leaves the member.
    ASSERT_EQ(Exec(m_writer, "CREATE ALIAS QGPL/M3ALIAS FOR QGPL/MBRFILE(M3)"), "");
    EXPECT_NE(Command("QSYS/RMVM FILE(QGPL/MBRFILE) MBR(M3)").find("CPF3202"), std::string::npos);
    EXPECT_EQ(MemberCount("MBRFILE"), 2);
    ASSERT_EQ(Exec(m_writer, "DROP ALIAS QGPL/M3ALIAS"), "");
    EXPECT_EQ(Described("MBRFILE", "M3").first, 3);
    ASSERT_EQ(Command("QSYS/RMVM FILE(QGPL/MBRFILE) MBR(M3*)"), "");
    EXPECT_EQ(Members("MBRFILE"), std::vector<CString>{"Mbrfile"});
    EXPECT_EQ(MemberCount("MBRFILE"), 1);
    EXPECT_EQ(Value(m_reader, "SELECT COUNT(*) FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'QGPL' AND "
                              "TABLE_NAME = 'MBRFILE'"),
              "1");
    EXPECT_EQ(Value(m_reader, "SELECT NUMBER_ROWS FROM QSYS2/SYSTABLESTAT WHERE TABLE_SCHEMA = 'QGPL' AND "
                              "TABLE_NAME = 'MBRFILE'"),
              "1");

    ASSERT_EQ(Command("QSYS/DLTF FILE(QGPL/MBRFILE)"), "");
    EXPECT_NE(Command("QSYS/CHKOBJ OBJ(QGPL/MBRFILE) OBJTYPE(*FILE)").find("CPF9801"), std::string::npos);
    EXPECT_NE(Value(m_reader, "SELECT COUNT(*) FROM QGPL/MBRFILE").find("SQL0204"), std::string::npos);
    EXPECT_EQ(Value(m_reader, "SELECT COUNT(*) FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'QGPL' AND "
                              "TABLE_NAME = 'MBRFILE'"),
              "0");
}

TEST_F(MemberHostTest, WrongMemberRequestsAnswerTheHostsMessageAndChangeNothing)
{
    ASSERT_EQ(Command("QSYS/CRTPF FILE(QGPL/ONEMBR) RCDLEN(10)"), "");
    ASSERT_EQ(Command("QSYS/CRTPF FILE(QGPL/TWOMBR) RCDLEN(10) MAXMBRS(3)"), "");
    ASSERT_EQ(Command("QSYS/ADDPFM FILE(QGPL/TWOMBR) MBR(SECOND)"), "");
    const struct
    {
        const char* command;
        const char* message;
    } cases[] = {
        {"QSYS/ADDPFM FILE(QGPL/TWOMBR) MBR(ELEVENCHARS)", "CPD0071"},
        {"QSYS/ADDPFM FILE(QGPL/ONEMBR) MBR(MORE)", "CPF3213"},
        {"QSYS/ADDPFM FILE(QGPL/TWOMBR) MBR(SECOND)", "CPF5812"},
        {"QSYS/ADDPFM FILE(QGPL/NOFILE) MBR(SECOND)", "CPF9812"},
        {"QSYS/RNMM FILE(QGPL/TWOMBR) MBR(SECOND) NEWMBR(TWOMBR)", "CPF5812"},
        {"QSYS/RNMM FILE(QGPL/TWOMBR) MBR(NONE) NEWMBR(OTHER)", "CPF9815"},
        {"QSYS/RMVM FILE(QGPL/TWOMBR) MBR(X*)", "CPF9815"},
        {"QSYS/CHKOBJ OBJ(QGPL/TWOMBR) OBJTYPE(*FILE) MBR(NONE)", "CPF9815"},
        {"QSYS/CHKOBJ OBJ(QGPL/NOFILE) OBJTYPE(*FILE) MBR(SECOND)", "CPF9801"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.command);
        EXPECT_NE(Command(c.command).find(c.message), std::string::npos) << Command(c.command);
    }
    EXPECT_EQ(Command("QSYS/CHKOBJ OBJ(QGPL/TWOMBR) OBJTYPE(*FILE) MBR(SECOND)"), "");
    EXPECT_EQ(Members("TWOMBR"), (std::vector<CString>{"Twombr", "Second"}));
    EXPECT_EQ(Members("ONEMBR"), std::vector<CString>{"Onembr"});
    EXPECT_NE(Exec(m_writer, "CREATE ALIAS QTEMP/NOMBR FOR QGPL/TWOMBR(NONE)").find("SQL0204"), std::string::npos);
    EXPECT_NE(Exec(m_writer, "CREATE ALIAS QTEMP/NOFILE FOR QGPL/NOFILE(SECOND)").find("SQL0204"), std::string::npos);

    // A file made without members reads nothing until one is added.
    ASSERT_EQ(Command("QSYS/CRTPF FILE(QGPL/NOMBRS) RCDLEN(10) MBR(*NONE)"), "");
    EXPECT_EQ(MemberCount("NOMBRS"), 0);
    EXPECT_NE(Value(m_reader, "SELECT COUNT(*) FROM QGPL/NOMBRS").find("SQL0204"), std::string::npos);
    ASSERT_EQ(Command("QSYS/ADDPFM FILE(QGPL/NOMBRS) MBR(LATE)"), "");
    EXPECT_EQ(Value(m_reader, "SELECT COUNT(*) FROM QGPL/NOMBRS"), "0");
    for (const char* file : {"ONEMBR", "TWOMBR", "NOMBRS"})
        Command(std::string("QSYS/DLTF FILE(QGPL/") + file + ")");
}

// A keyword the host would apply and this one does not is refused, and the command does nothing;
// the keywords it does apply show in the catalogue.
TEST_F(MemberHostTest, KeywordsNotAppliedAreRefusedNotReportedDone)
{
    ASSERT_EQ(Command("QSYS/CRTPF FILE(QGPL/KEYWORDS) RCDLEN(10) MAXMBRS(*NOMAX) SIZE(*NOMAX) LVLCHK(*NO)"), "");
    const struct
    {
        const char* command;
        const char* message;
    } cases[] = {
        {"QSYS/CHGPFM FILE(QGPL/KEYWORDS) MBR(KEYWORDS) UNIT(*FAST) TEXT('Changed')", "CPD0071"},
        {"QSYS/CHGPFM FILE(QGPL/KEYWORDS) MBR(KEYWORDS) EXPDATE(*NONE) TEXT('Changed')", "CPD0071"},
        {"QSYS/CHGPFM FILE(QGPL/KEYWORDS) MBR(KEYWORDS) SRCTYPE(1TXT) TEXT('Changed')", "CPD0071"},
        {"QSYS/CHGPFM FILE(QGPL/KEYWORDS) MBR(KEYWORDS) RCDFMT(X) TEXT('Changed')", "CPD0043"},
        {"QSYS/CRTPF FILE(QGPL/KEYWORDS2) RCDLEN(10) SIZE(100 10 3)", "CPD0071"},
        {"QSYS/CRTPF FILE(QGPL/KEYWORDS2) RCDLEN(10) LVLCHK(*YES)", "CPD0071"},
        {"QSYS/CRTPF FILE(QGPL/KEYWORDS2) RCDLEN(10) WAITRCD(30)", "CPD0043"},
        {"QSYS/ADDPFM FILE(QGPL/KEYWORDS) MBR(M2) EXPDATE(*NONE)", "CPD0043"},
        // DLTF knows RMVCST but takes only *REMOVE: constraints go with the file here.
        {"QSYS/DLTF FILE(QGPL/KEYWORDS) RMVCST(*KEEP)", "CPD0071"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.command);
        const std::string messages = Command(c.command);
        EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
    }
    EXPECT_EQ(Members("KEYWORDS"), std::vector<CString>{"Keywords"});
    EXPECT_EQ(Value(m_reader, "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = "
                              "'KEYWORDS2'"),
              "0");
    EXPECT_EQ(Value(m_reader, "SELECT COUNT(*) FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'QGPL' AND "
                              "TABLE_NAME = 'KEYWORDS' AND PARTITION_TEXT = 'Changed'"),
              "0");

    // The keywords it applies: UNIT is the member's media preference, *SAME changes nothing.
    const char* const media = "SELECT MEDIA_PREFERENCE || '|' || PARTITION_TEXT FROM QSYS2/SYSPARTITIONSTAT WHERE "
                              "TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = 'KEYWORDS'";
    ASSERT_EQ(Command("QSYS/CHGPFM FILE(QGPL/KEYWORDS) MBR(KEYWORDS) UNIT(*SSD)"), "");
    EXPECT_EQ(Value(m_reader, media), "255|");
    ASSERT_EQ(Command("QSYS/CHGPFM FILE(QGPL/KEYWORDS) MBR(KEYWORDS) SRCTYPE(*SAME) EXPDATE(*SAME) SHARE(*SAME) "
                      "TEXT('Kept')"),
              "");
    EXPECT_EQ(Value(m_reader, media), "255|Kept");
    ASSERT_EQ(Command("QSYS/CHGPFM FILE(QGPL/KEYWORDS) MBR(KEYWORDS) UNIT(*ANY)"), "");
    EXPECT_EQ(Value(m_reader, media), "0|Kept");

    // The preference is the member's: it goes with the file when it is renamed or moved.
    ASSERT_EQ(Command("QSYS/CHGPFM FILE(QGPL/KEYWORDS) MBR(KEYWORDS) UNIT(*SSD)"), "");
    ASSERT_EQ(Command("QSYS/RNMOBJ OBJ(QGPL/KEYWORDS) OBJTYPE(*FILE) NEWOBJ(KEYWORDR)"), "");
    ASSERT_EQ(Command("QSYS/CRTLIB LIB(KEYWORDL)"), "");
    ASSERT_EQ(Command("QSYS/MOVOBJ OBJ(QGPL/KEYWORDR) OBJTYPE(*FILE) TOLIB(KEYWORDL)"), "");
    EXPECT_EQ(Value(m_reader, "SELECT MEDIA_PREFERENCE || '|' || PARTITION_TEXT || '|' || TABLE_PARTITION FROM "
                              "QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'KEYWORDL' AND TABLE_NAME = 'KEYWORDR'"),
              "255|Kept|KEYWORDS");
    ASSERT_EQ(Command("QSYS/DLTLIB LIB(KEYWORDL)"), "");
}

// CRTLIB puts the library on the ASP it names and gives it the authorities it names;
// what it cannot apply it refuses, and nothing is created then.
TEST_F(MemberHostTest, CreateLibraryAppliesItsAspAndAuthoritiesOrRefusesThem)
{
    ASSERT_EQ(Command("QSYS/CRTLIB KWLIB1 ASP(1) ASPDEV(*ASP)   AUT(*EXCLUDE) CRTAUT(*EXCLUDE) "), "");
    EXPECT_EQ(Value(m_reader, "SELECT IASP_NAME || '|' || IASP_NUMBER || '|' || CREATE_AUTHORITY FROM "
                              "TABLE(QSYS2.LIBRARY_INFO('KWLIB1')) AS B"),
              "*SYSBAS|1|*EXCLUDE");
    ASSERT_EQ(Command("QSYS/CRTLIB LIB(KWLIB3)"), "");
    EXPECT_EQ(Value(m_reader, "SELECT CREATE_AUTHORITY FROM TABLE(QSYS2.LIBRARY_INFO('KWLIB3')) AS B"), "*SYSVAL");

    const struct
    {
        const char* command;
        const char* message;
    } cases[] = {
        {"QSYS/CRTLIB LIB(KWLIB2) ASP(7)", "CPD0071"},
        {"QSYS/CRTLIB LIB(KWLIB2) ASP(X1)", "CPD0071"},
        {"QSYS/CRTLIB LIB(KWLIB2) ASP(*ASPDEV) ASPDEV(NOSUCHDEV)", "CPF9814"},
        {"QSYS/CRTLIB LIB(KWLIB2) ASP(*ASPDEV)", "CPD0071"},
        {"QSYS/CRTLIB LIB(KWLIB2) ASP(1) ASPDEV(IASP1)", "CPD0071"},
        {"QSYS/CRTLIB LIB(KWLIB2) AUT(*BOGUS)", "CPD0071"},
        {"QSYS/CRTLIB LIB(KWLIB2) CRTAUT(*LIBCRTAUT)", "CPD0071"},
        {"QSYS/CRTLIB LIB(KWLIB2) CRTOBJAUD(*NONE)", "CPD0043"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.command);
        const std::string messages = Command(c.command);
        EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
    }
    EXPECT_EQ(Value(m_reader, "SELECT COUNT(*) FROM TABLE(QSYS2.LIBRARY_INFO('KWLIB2')) AS B"), "0");

    // A library deleted and made again starts from its new command's values.
    ASSERT_EQ(Command("QSYS/DLTLIB KWLIB1"), "");
    ASSERT_EQ(Command("QSYS/CRTLIB KWLIB1"), "");
    EXPECT_EQ(Value(m_reader, "SELECT CREATE_AUTHORITY FROM TABLE(QSYS2.LIBRARY_INFO('KWLIB1')) AS B"), "*SYSVAL");
    EXPECT_EQ(Command("QSYS/DLTLIB KWLIB1"), "");
    EXPECT_EQ(Command("QSYS/DLTLIB KWLIB3"), "");
}
} // namespace

namespace
{
TEST_F(MemberHostTest, TheCatalogueListsTheRoutinesAndDeclaresTheHostsTypes)
{
    auto all = [&](const std::string& sql)
    {
        std::vector<std::string> rows;
        OdbcStatement statement(m_reader.dbc);
        EXPECT_TRUE(SQL_SUCCEEDED(statement.Exec(sql))) << statement.Diag().text;
        char text[256] = {};
        SQLLEN length = 0;
        while (SQL_SUCCEEDED(SQLFetch(statement.stmt)))
        {
            SQLGetData(statement.stmt, 1, SQL_C_CHAR, text, sizeof text, &length);
            rows.emplace_back(text);
        }
        return rows;
    };
    EXPECT_EQ(all("SELECT TRIM(ROUTINE_SCHEMA) || '/' || TRIM(ROUTINE_NAME) FROM QSYS2/SYSPROCS ORDER BY 1"),
              (std::vector<std::string>{"QSYS/QCMDEXC", "QSYS2/QCMDEXC", "QZKMGUI/QZKMCNB5", "QZKMGUI/QZKMCSGRIA", "QZKMGUI/QZKMGVGRI9",
                                        "QZKMGUI/QZKMIODBC", "QZKMGUI/QZKMRNMCOL",
                                        "QZKMGUI/QZKMRUNSQ2", "QZKMGUI/QZKMVKGRIA"}))
        << "the collectors' alias programs are listed once a procedure binds them";
    const std::vector<std::string> functions =
        all("SELECT TRIM(ROUTINE_SCHEMA) || '/' || TRIM(ROUTINE_NAME) || ' ' || FUNCTION_TYPE FROM QSYS2/SYSFUNCS");
    for (const char* function : {"QSYS2/IFS_OBJECT_STATISTICS T", "QZKMGUI/QZKMWRKLBF T", "QZKMGUI/GETLIBDESC S"})
        EXPECT_NE(std::find(functions.begin(), functions.end(), function), functions.end()) << function;

    // Declared as the host declares them, whatever the rows hold (here none).
    const struct
    {
        const char* sql;
        SQLSMALLINT type;
        SQLULEN size;
    } columns[] = {
        {"SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE 1 = 0", SQL_VARCHAR, 128},
        {"SELECT SYSTEM_TABLE_NAME FROM QSYS2/SYSTABLES WHERE 1 = 0", SQL_CHAR, 10},
        {"SELECT TABLE_TYPE FROM QSYS2/SYSTABLES WHERE 1 = 0", SQL_CHAR, 1},
        {"SELECT CCSID FROM QSYS2/SYSCOLUMNS WHERE 1 = 0", SQL_INTEGER, 10},
        {"SELECT NUMBER_ROWS FROM QSYS2/SYSPARTITIONSTAT WHERE 1 = 0", SQL_BIGINT, 19},
        {"SELECT TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE 1 = 0", SQL_VARCHAR, 128},
        {"SELECT LAST_CHANGE_TIMESTAMP FROM QSYS2/SYSTABLESTAT WHERE 1 = 0", SQL_TYPE_TIMESTAMP, 26},
        {"SELECT EXTERNAL_NAME FROM QSYS2/SYSPROCS WHERE 1 = 0", SQL_VARCHAR, 279},
    };
    for (const auto& c : columns)
    {
        SCOPED_TRACE(c.sql);
        OdbcStatement statement(m_reader.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec(c.sql))) << statement.Diag().text;
        SQLCHAR name[64] = {};
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT type = 0;
        SQLULEN size = 0;
        SQLSMALLINT digits = 0;
        SQLSMALLINT nullable = 0;
        ASSERT_TRUE(SQL_SUCCEEDED(
            SQLDescribeCol(statement.stmt, 1, name, sizeof name, &nameLength, &type, &size, &digits, &nullable)));
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(size, c.size);
    }
}
} // namespace

namespace
{
TEST_F(MemberHostTest, LibraryInfoAndObjectStatisticsDescribeTheLibrarysObjects)
{
    ASSERT_EQ(Command("QSYS/CRTPF FILE(QGPL/STATFILE) RCDLEN(30) TEXT('Statistics file')"), "");
    ASSERT_EQ(Exec(m_writer, "INSERT INTO QGPL/STATFILE VALUES('one')"), "");
    const std::string objects =
        Value(m_reader, "SELECT COUNT(*) FROM TABLE(QSYS2.OBJECT_STATISTICS('QGPL', '*ALL')) AS A");
    EXPECT_EQ(Value(m_reader, "SELECT OBJECT_COUNT FROM TABLE(QSYS2.LIBRARY_INFO('QGPL')) AS B"), objects);
    // Every object of the library: its files and the job queues, descriptions and output queues beside them.
    const std::string files =
        Value(m_reader, "SELECT COUNT(*) FROM TABLE(QSYS2.OBJECT_STATISTICS('QGPL', '*FILE')) AS A");
    EXPECT_EQ(files, Value(m_reader, "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL'"));
    EXPECT_EQ(Value(m_reader, "SELECT COUNT(*) FROM TABLE(QSYS2.OBJECT_STATISTICS('QGPL', '*JOBQ')) A"), "3");
    EXPECT_GT(std::stoi(objects), std::stoi(files));
    EXPECT_EQ(Value(m_reader, "SELECT OBJTYPE FROM TABLE(QSYS2.OBJECT_STATISTICS('QGPL', '*ALL', 'QPRINT')) A"),
              "*OUTQ");
    EXPECT_EQ(Value(m_reader, "SELECT OBJOWNER || '|' || OBJTEXT || '|' || OBJATTRIBUTE FROM "
                              "TABLE(QSYS2.OBJECT_STATISTICS('QGPL', 'FILE', 'STATFILE')) AS A"),
              "TESTUSER|Statistics file|PF");
    EXPECT_EQ(Value(m_reader, "SELECT COUNT(*) FROM QSYS2/SYSTABLES T JOIN TABLE(QSYS2.OBJECT_STATISTICS('QGPL', "
                              "'*FILE')) AS S ON S.OBJNAME = T.SYSTEM_TABLE_NAME WHERE T.TABLE_SCHEMA = 'QGPL'"),
              files);
    EXPECT_EQ(Value(m_reader, "SELECT OBJTEXT FROM TABLE(QSYS2.OBJECT_STATISTICS('QSYS', '*LIB', 'QGPL')) AS L"),
              "General Purpose Library");
    EXPECT_EQ(Value(m_reader, "SELECT COUNT(*) FROM TABLE(QSYS2.LIBRARY_INFO('NOSUCHLIB')) AS B"), "0");
    Command("QSYS/DLTF FILE(QGPL/STATFILE)");
}

// A table function whose arguments name columns of an earlier FROM item runs per row.
TEST_F(MemberHostTest, LateralObjectStatisticsRunsPerRowOfTheEarlierTable)
{
    ASSERT_EQ(Exec(m_writer, "CREATE TABLE QGPL/LATONE (A INTEGER)"), "");
    ASSERT_EQ(Exec(m_writer, "CREATE TABLE QGPL/LATTWO (A INTEGER)"), "");
    ASSERT_EQ(Exec(m_writer, "LABEL ON TABLE QGPL/LATONE IS 'First'"), "");
    ASSERT_EQ(Exec(m_writer, "LABEL ON TABLE QGPL/LATTWO IS 'Second'"), "");
    auto rows = [&](const std::string& sql)
    {
        OdbcStatement statement(m_reader.dbc);
        if (!SQL_SUCCEEDED(statement.Exec(sql)))
            return "error: " + statement.Diag().text;
        std::string all;
        char text[128] = {};
        SQLLEN length = 0;
        while (SQL_SUCCEEDED(SQLFetch(statement.stmt)))
        {
            SQLGetData(statement.stmt, 1, SQL_C_CHAR, text, sizeof text, &length);
            all += std::string(all.empty() ? "" : ";") + text;
        }
        return all;
    };
    EXPECT_EQ(rows("SELECT TRIM(T.TABLE_NAME) || '|' || TRIM(S.OBJOWNER) || '|' || S.OBJTEXT FROM QSYS2/SYSTABLES T, "
                   "TABLE(QSYS2.OBJECT_STATISTICS(T.TABLE_SCHEMA, '*FILE', T.TABLE_NAME)) AS S WHERE T.TABLE_SCHEMA = "
                   "'QGPL' AND T.TABLE_NAME LIKE 'LAT%' ORDER BY 1"),
              "LATONE|TESTUSER|First;LATTWO|TESTUSER|Second"); // owned by the user who made them
    // The library list's form: one row per library the earlier table names.
    EXPECT_EQ(rows("SELECT L.OBJTEXT FROM (VALUES 'QGPL', 'QSYS2') AS N(LIB) JOIN "
                   "TABLE(QSYS2.OBJECT_STATISTICS('QSYS', '*LIB', LIB)) AS L ORDER BY N.LIB"),
              "General Purpose Library;System Library for CPI's");
    // INNER JOIN and LEFT JOIN forms, with the join's own ON condition applied beside the arguments'.
    const struct
    {
        const char* join;
        const char* on;
        const char* rows;
    } joins[] = {
        {"INNER JOIN", "ON 1=1", "QGPL|General Purpose Library;QSYS2|System Library for CPI's"},
        {"JOIN", "ON L.OBJNAME = 'QGPL' OR 1 = 0", "QGPL|General Purpose Library"},
        {"LEFT OUTER JOIN", "ON L.OBJNAME <> 'QGPL'", "NOSUCHLIB|-;QGPL|-;QSYS2|System Library for CPI's"},
        {"CROSS JOIN", "", "QGPL|General Purpose Library;QSYS2|System Library for CPI's"},
    };
    for (const auto& c : joins)
    {
        SCOPED_TRACE(c.join);
        EXPECT_EQ(rows(std::string("SELECT TRIM(N.LIB) || '|' || COALESCE(L.OBJTEXT, '-') FROM (VALUES 'QGPL', "
                                   "'QSYS2', 'NOSUCHLIB') AS N(LIB) ") +
                       c.join + " TABLE (QSYS2/OBJECT_STATISTICS('QSYS', '*LIB', LIB) ) AS L " + c.on +
                       " WHERE N.LIB <> 'QSYS' ORDER BY N.LIB"),
                  c.rows);
    }
    // Its columns are the function's own, as without the join.
    auto columnCount = [&](const std::string& sql)
    {
        OdbcStatement statement(m_reader.dbc);
        SQLSMALLINT count = -1;
        if (SQL_SUCCEEDED(statement.Exec(sql)))
            SQLNumResultCols(statement.stmt, &count);
        return count;
    };
    const SQLSMALLINT own = columnCount("SELECT * FROM TABLE(QSYS2.OBJECT_STATISTICS('QGPL', '*FILE', 'LATONE')) X");
    EXPECT_GT(own, 5);
    EXPECT_EQ(columnCount("SELECT S.* FROM QSYS2/SYSTABLES T, TABLE(QSYS2.OBJECT_STATISTICS(T.TABLE_SCHEMA, '*FILE', "
                          "T.TABLE_NAME)) AS S WHERE T.TABLE_NAME = 'LATONE'"),
              own);
    const std::string unknown = rows("SELECT S.OBJNAME FROM QSYS2/SYSTABLES T, TABLE(QSYS2.OBJECT_STATISTICS("
                                     "T.TABLE_SCHEMA, '*FILE', T.NOSUCHCOLUMN)) AS S");
    EXPECT_NE(unknown.find("SQL0206"), std::string::npos) << unknown;
    Exec(m_writer, "DROP TABLE QGPL/LATONE");
    Exec(m_writer, "DROP TABLE QGPL/LATTWO");
}

// SYSTABLES and SYSCOLUMNS with the host's columns: a file CRTPF made is a physical file,
// one CREATE TABLE made an SQL table, each with its record length and column details.
TEST_F(MemberHostTest, TablesAndColumnsCarryTheHostsColumnSets)
{
    ASSERT_EQ(Command("QSYS/CRTPF FILE(QGPL/PFFILE) RCDLEN(30)"), "");
    ASSERT_EQ(Exec(m_writer, "CREATE TABLE QGPL/SQLTAB (A INTEGER, B VARCHAR(10), C DECIMAL(7, 2) NOT NULL, "
                             "D CHAR(4) FOR BIT DATA)"),
              "");
    const char* const tables = "SELECT TABLE_TYPE || '|' || ROW_LENGTH || '|' || COLUMN_COUNT || '|' || FILE_TYPE || "
                               "'|' || (LAST_ALTERED_TIMESTAMP IS NOT NULL) FROM QSYS2/SYSTABLES WHERE "
                               "TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = '%s'";
    char sql[512];
    std::snprintf(sql, sizeof sql, tables, "PFFILE");
    EXPECT_EQ(Value(m_reader, sql), "P|30|1|D|1");
    std::snprintf(sql, sizeof sql, tables, "SQLTAB");
    EXPECT_EQ(Value(m_reader, sql), "T|24|4|D|1");
    const struct
    {
        const char* column;
        const char* expected; // type, length, scale, precision, maximum length, CCSID, storage, nullable
    } columns[] = {
        {"A", "INTEGER|4|0|10|-|-|4|Y"},
        {"B", "VARCHAR|10|-|-|10|37|12|Y"},
        {"C", "DECIMAL|7|2|7|-|-|4|N"},
        {"D", "CHAR|4|-|-|4|65535|4|Y"},
    };
    for (const auto& c : columns)
        EXPECT_EQ(
            Value(m_reader, std::string("SELECT DATA_TYPE || '|' || LENGTH || '|' || COALESCE(CHAR(NUMERIC_SCALE), "
                                        "'-') || '|' || COALESCE(CHAR(NUMERIC_PRECISION), '-') || '|' || "
                                        "COALESCE(CHAR(CHARACTER_MAXIMUM_LENGTH), '-') || '|' || "
                                        "COALESCE(CHAR(CCSID), '-') || '|' || STORAGE || '|' || IS_NULLABLE "
                                        "FROM QSYS2/SYSCOLUMNS WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = "
                                        "'SQLTAB' AND COLUMN_NAME = '") +
                                c.column + "'"),
            c.expected)
            << c.column;
    Exec(m_writer, "DROP TABLE QGPL/SQLTAB");
    Command("QSYS/DLTF FILE(QGPL/PFFILE)");
}
} // namespace

// A file's member list in an array: every member once in the host's order, read in
// slices when the entries pass one, with the texts padded apart, and its space gone.
TEST_F(MemberHostTest, TheMemberListArrayHoldsEachMemberOnceInListOrderAndLeavesNoSpace)
{
    constexpr int kMembers = 3000;
    ASSERT_EQ(Command("QSYS/CRTPF FILE(QGPL/MANYMBR) RCDLEN(20) MAXMBRS(*NOMAX) TEXT('Many')"), "");
    ASSERT_EQ(Command("QSYS/CHGPFM FILE(QGPL/MANYMBR) MBR(MANYMBR) TEXT('Same text')"), "");
    std::vector<CString> expected{"MANYMBR"};
    for (int i = 1; i < kMembers; ++i)
    {
        const CString member = CString::Formatted("M%04d", i);
        ASSERT_TRUE(AddMember_ADDPFM(m_session, "QGPL", "MANYMBR", member));
        expected.push_back(member);
    }
    ASSERT_EQ(Command("QSYS/CHGPFM FILE(QGPL/MANYMBR) MBR(M0001) TEXT('Same text')"), "");
    // In the sixth slice of the hundred-byte entries.
    ASSERT_EQ(Command("QSYS/CHGPFM FILE(QGPL/MANYMBR) MBR(M2999) TEXT('Last one')"), "");
    const auto spacesInQtemp = [&]
    {
        UserSpaceList list;
        ListObjects_QUSLOBJ(m_session, list, "*ALL      QTEMP     ", "*USRSPC", "OBJL0100");
        DeleteUserSpace_DLTUSRSPC(m_session, list.m_strSpace);
        return list.m_iCount;
    };
    const int spaces = spacesInQtemp();

    const CSortStringArray names(kSystem, "QGPL", "MANYMBR", FALSE);
    EXPECT_EQ(std::vector<CString>(names), expected);
    EXPECT_EQ(spacesInQtemp(), spaces);
    const CSortStringArray described(kSystem, "QGPL", "MANYMBR", TRUE);
    ASSERT_EQ(described.size(), expected.size()) << "3,000 hundred-byte entries take six slices";
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(CString(described[i]).Left(10).Trim(), expected[i]) << "entry " << i;
    EXPECT_EQ(described[0], "MANYMBR   Same text");
    EXPECT_EQ(described[1], "M0001     Same text");
    EXPECT_EQ(described[2], "M0002     ");
    EXPECT_EQ(described[499], "M0499     ");
    EXPECT_EQ(described[500], "M0500     ");
    EXPECT_EQ(described[2999], "M2999     Last one");
    EXPECT_EQ(spacesInQtemp(), spaces);

    EXPECT_TRUE(CSortStringArray(kSystem, "QGPL", "NOSUCHFILE", FALSE).empty());
    EXPECT_EQ(spacesInQtemp(), spaces);
}

// A file's relations: the view over it as its dependent, "*NONE" for a file without one;
// the file cannot be deleted while the view stands.
TEST_F(MemberHostTest, TheRelationsListNamesTheDependentsThatKeepAFileFromBeingDeleted)
{
    ASSERT_EQ(Exec(m_writer, "CREATE TABLE QGPL/RELBASE (N INTEGER)"), "");
    ASSERT_EQ(Exec(m_writer, "CREATE VIEW QGPL/RELVIEW AS SELECT N FROM QGPL/RELBASE"), "");
    const auto relations = [&](const char* file)
    {
        std::vector<CString> found;
        UserSpaceList list;
        if (ListDatabaseRelations_QDBLDBR(m_session, list, "DBRL0100", PadOrTruncate(file, 10) + "QGPL      ", ""))
            ReadUserSpaceList(m_session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                              [&](const BYTE* text, const BYTE*)
                              {
                                  found.push_back(ReadFixedText(text, 0, 10) + "/" + ReadFixedText(text, 20, 10) +
                                                  "/" + ReadFixedText(text, 30, 10) + "/" + ReadFixedText(text, 40, 1));
                                  return true;
                              });
        DeleteUserSpace_DLTUSRSPC(m_session, list.m_strSpace);
        return found;
    };
    EXPECT_EQ(relations("RELBASE"), (std::vector<CString>{"RELBASE/RELVIEW/QGPL/V"}));
    EXPECT_EQ(relations("RELVIEW"), (std::vector<CString>{"RELVIEW/*NONE//"}));
    EXPECT_NE(Command("QSYS/DLTF FILE(QGPL/RELBASE) RMVCST(*REMOVE)").find("CPF3220"), std::string::npos);
    EXPECT_EQ(Command("QSYS/DLTF FILE(QGPL/RELVIEW) RMVCST(*REMOVE)"), "");
    EXPECT_EQ(Command("QSYS/DLTF FILE(QGPL/RELBASE) RMVCST(*REMOVE)"), "");
    EXPECT_EQ(Value(m_reader, "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME LIKE "
                              "'REL%'"),
              "0");
}
