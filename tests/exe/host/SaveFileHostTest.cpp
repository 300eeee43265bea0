// Save files on the simulated host: what SAVLIB and SAVOBJ save comes back whole with
// RSTLIB and RSTOBJ, QSRLSAVF lists exactly what was saved, a stream that was altered
// restores nothing, and a copy of the stream restores on a second host.
#include "OdbcApi.h"

#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "HostSimFixture.h"
#include "HostTestSupport.h"
#include "NumberText.h"
#include "OdbcTestHelpers.h"
#include "SaveFileFormats.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
using Rows = OdbcRows;

class SaveFileHostTest : public HostSuite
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

    void ExpectFails(const std::string& command, const char* message)
    {
        const std::string messages = Command(command);
        EXPECT_NE(messages.find(message), std::string::npos) << command << ": " << messages;
    }

    static std::string Exec(OdbcConnection& connection, const std::string& sql)
    {
        return ExecError(connection.dbc, sql);
    }

    static Rows Select(OdbcConnection& connection, const std::string& sql) { return FetchRows(connection.dbc, sql); }

    // The entries of QSRLSAVF in a format, each as the texts at the given fields.
    Rows Listed(const CString& format, const CString& saveFile, const std::vector<hostfmt::Field>& fields)
    {
        Rows entries;
        UserSpaceList list;
        if (!ListSaveFile_QSRLSAVF(m_session, list, format, saveFile, "*ALL", "*ALL"))
            return {{"list failed"}};
        for (int i = 0; i < list.m_iCount; ++i)
        {
            BYTE* text = nullptr;
            BYTE* raw = nullptr;
            if (!RetrieveUserSpace_QUSRTVUS(m_session, list.m_strSpace, list.m_iStart + i * list.m_iSize, list.m_iSize,
                                            &text, &raw))
                return {{"read failed"}};
            std::vector<std::string> entry;
            for (const hostfmt::Field& field : fields)
                entry.push_back(
                    field.kind == hostfmt::Kind::Binary
                        ? std::to_string(ReadBinary4(raw, static_cast<int>(field.offset)))
                        : ReadFixedText(text, static_cast<int>(field.offset), static_cast<int>(field.length))
                              .ToStdString());
            entries.push_back(entry);
        }
        DeleteUserSpace_DLTUSRSPC(m_session, list.m_strSpace);
        return entries;
    }

    // A collection's members in its library: each file, member and its rows.
    Rows CollectionState(const std::string& library, const std::string& member)
    {
        Rows state = Select(m_sql, "SELECT TABLE_NAME, TABLE_PARTITION, NUMBER_ROWS, PARTITION_TEXT FROM "
                                   "QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = '" +
                                       library + "' AND TABLE_PARTITION = '" + member + "' ORDER BY TABLE_NAME");
        for (const auto& row :
             Select(m_sql, "SELECT TRIM(GKEY), HEX(GDES) FROM " + library + "/QAPMCONF(" + member + ") ORDER BY GKEY"))
            state.push_back(row);
        for (const auto& row :
             Select(m_sql, "SELECT COUNT(*), SUM(INTSEC), SUM(SYSCTA) FROM " + library + "/QAPMSYSTEM(" + member + ")"))
            state.push_back(row);
        // The demo data's golden statistics: intervals, processor time used (sum and largest),
        // the heaviest job and the disk reads.
        for (const auto& row : Select(m_sql, "SELECT COUNT(*), SUM(SYSPTU), MAX(SYSPTU) FROM " + library +
                                                 "/QAPMSYSTEM(" + member + ")"))
            state.push_back(row);
        for (const auto& row : Select(m_sql, "SELECT JBNAME FROM " + library + "/QAPMJOBMI(" + member +
                                                 ") GROUP BY JBNAME, JBNBR ORDER BY SUM(JBCPU) DESC FETCH FIRST 1 "
                                                 "ROWS ONLY"))
            state.push_back(row);
        for (const auto& row :
             Select(m_sql, "SELECT SUM(DSRDS) FROM " + library + "/QAPMDISK(" + member + ")"))
            state.push_back(row);
        return state;
    }

    CVantrelRPC* m_session = nullptr;
    OdbcConnection m_sql;
};

TEST_F(SaveFileHostTest, SavedMembersOfACollectionComeBackAfterTheyWereRemoved)
{
    // A library of several collections: a member's save leaves the others' members out.
    const Rows collection = Select(m_sql, "SELECT LIBNAME, MIN(COLNAME) FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'CS' "
                                          "GROUP BY LIBNAME HAVING COUNT(*) > 1 ORDER BY LIBNAME FETCH FIRST 1 ROWS "
                                          "ONLY");
    ASSERT_EQ(collection.size(), 1u);
    const std::string library = collection[0][0];
    const std::string member = collection[0][1];
    const Rows before = CollectionState(library, member);
    ASSERT_GT(before.size(), 5u);
    for (const auto& row : before)
        ASSERT_NE(row.front().rfind("error:", 0), 0u) << row.front();
    const Rows files = Select(m_sql, "SELECT TABLE_NAME FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = '" + library +
                                         "' AND TABLE_PARTITION = '" + member + "' ORDER BY TABLE_NAME");

    ASSERT_EQ(Command("CRTSAVF FILE(QGPL/COLSAVF) TEXT('One collection')"), "");
    ExpectFails("CRTSAVF FILE(QGPL/COLSAVF)", "CPF5813");
    ASSERT_EQ(Command("SAVOBJ OBJ(QAPM*) LIB(" + library +
                      ") DEV(*SAVF) OBJTYPE(*FILE) SAVF(QGPL/COLSAVF) "
                      "FILEMBR((*ALL (" +
                      member + ")))"),
              "");
    // QSRLSAVF lists the saved member of each file, and nothing else.
    Rows expected;
    for (const auto& file : files)
        expected.push_back({file[0], library, member});
    EXPECT_EQ(Listed("SAVF0300", "COLSAVF   QGPL",
                     {hostfmt::SAVF0300::File, hostfmt::SAVF0300::Library, hostfmt::SAVF0300::Member}),
              expected);

    for (const auto& file : files)
        ASSERT_EQ(Command("RMVM FILE(" + library + "/" + file[0] + ") MBR(" + member + ")"), "") << file[0];
    ExpectFails("CHKOBJ OBJ(" + library + "/QAPMCONF) OBJTYPE(*FILE) MBR(" + member + ")", "CPF9815");
    ASSERT_EQ(Command("RSTOBJ OBJ(*ALL) SAVLIB(" + library +
                      ") DEV(*SAVF) OBJTYPE(*ALL) SAVF(QGPL/COLSAVF) "
                      "MBROPT(*NEW) ALWOBJDIF(*NONE)"),
              "");
    EXPECT_EQ(CollectionState(library, member), before);

    // MBROPT(*MATCH) refuses a file whose members differ from the saved ones; nothing changes.
    ExpectFails("RSTOBJ OBJ(*ALL) SAVLIB(" + library + ") DEV(*SAVF) OBJTYPE(*ALL) SAVF(QGPL/COLSAVF)", "CPF3773");
    EXPECT_EQ(CollectionState(library, member), before);
    // A save into a save file that holds one needs CLEAR(*ALL).
    ExpectFails("SAVOBJ OBJ(QAPMCONF) LIB(" + library + ") DEV(*SAVF) SAVF(QGPL/COLSAVF)", "CPF3782");
    EXPECT_EQ(Command("SAVOBJ OBJ(QAPMCONF) LIB(" + library + ") DEV(*SAVF) SAVF(QGPL/COLSAVF) CLEAR(*ALL)"), "");
    ExpectFails("RSTOBJ OBJ(*ALL) SAVLIB(OTHERLIB) DEV(*SAVF) OBJTYPE(*ALL) SAVF(QGPL/COLSAVF)", "CPF3781");
    EXPECT_EQ(Command("CLRSAVF FILE(QGPL/COLSAVF)"), "");
    // A cleared save file holds nothing to restore and takes a save without CLEAR.
    ExpectFails("RSTOBJ OBJ(*ALL) SAVLIB(" + library + ") DEV(*SAVF) OBJTYPE(*ALL) SAVF(QGPL/COLSAVF)", "CPF3743");
    EXPECT_EQ(Command("SAVOBJ OBJ(QAPMCONF) LIB(" + library + ") DEV(*SAVF) SAVF(QGPL/COLSAVF)"), "");
    EXPECT_EQ(Command("DLTF FILE(QGPL/COLSAVF)"), "");
    ExpectFails("CHKOBJ OBJ(QGPL/COLSAVF) OBJTYPE(*FILE)", "CPF9801");
}

TEST_F(SaveFileHostTest, SavlibDltlibRstlibGiveTheLibraryBackWithOwnersTextsAndRows)
{
    ASSERT_EQ(s_host->Control("addprofile SAVEOWNER " + s_host->User()), "ok");
    ASSERT_EQ(Command("CRTLIB LIB(SAVME) TEXT('Library to save')"), "");
    ASSERT_EQ(Exec(m_sql, "CREATE TABLE SAVME/ORDERS (ID INTEGER, NOTE VARCHAR(20), PRICE DECIMAL(9,2))"), "");
    ASSERT_EQ(Exec(m_sql, "INSERT INTO SAVME/ORDERS VALUES(1, 'first', 10.5), (2, NULL, 3.25), (3, 'third', 0)"), "");
    ASSERT_EQ(Exec(m_sql, "LABEL ON TABLE SAVME/ORDERS IS 'Orders of the day'"), "");
    ASSERT_EQ(Command("CRTPF FILE(SAVME/TWOMBRS) RCDLEN(12) MAXMBRS(*NOMAX) TEXT('Two members')"), "");
    ASSERT_EQ(Command("ADDPFM FILE(SAVME/TWOMBRS) MBR(SECOND) TEXT('Second member')"), "");
    ASSERT_EQ(Exec(m_sql, "CREATE ALIAS QTEMP/SECONDA FOR SAVME/TWOMBRS(SECOND)"), "");
    ASSERT_EQ(Exec(m_sql, "INSERT INTO QTEMP/SECONDA VALUES('a'), ('b')"), "");
    ASSERT_EQ(Command("CRTDTAARA DTAARA(SAVME/SETTING) TYPE(*CHAR) LEN(8) VALUE('kept')"), "");
    ASSERT_EQ(Command("CHGOBJOWN OBJ(SAVME/ORDERS) OBJTYPE(*FILE) NEWOWN(SAVEOWNER)"), "");
    ASSERT_EQ(Command("GRTOBJAUT OBJ(SAVME/ORDERS) OBJTYPE(*FILE) USER(SAVEOWNER) AUT(*EXCLUDE)"), "");
    const auto state = [&]
    {
        Rows rows = Select(m_sql, "SELECT TABLE_NAME, TABLE_TEXT, TABLE_OWNER FROM QSYS2/SYSTABLES WHERE "
                                  "TABLE_SCHEMA = 'SAVME' ORDER BY 1");
        for (const auto& row : Select(m_sql, "SELECT TABLE_NAME, TABLE_PARTITION, NUMBER_ROWS, PARTITION_TEXT FROM "
                                             "QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'SAVME' ORDER BY 1, 2"))
            rows.push_back(row);
        for (const auto& row : Select(m_sql, "SELECT ID, NOTE, PRICE FROM SAVME/ORDERS ORDER BY ID"))
            rows.push_back(row);
        for (const auto& row : Select(m_sql, "SELECT SCHEMA_TEXT FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = 'SAVME'"))
            rows.push_back(row);
        return rows;
    };
    const Rows before = state();
    ASSERT_EQ(before.size(), 2u + 3u + 3u + 1u);

    ASSERT_EQ(Command("CRTSAVF FILE(QGPL/LIBSAVF)"), "");
    ASSERT_EQ(Command("SAVLIB LIB(SAVME) DEV(*SAVF) SAVF(QGPL/LIBSAVF) TGTRLS(*CURRENT) DTACPR(*YES)"), "");
    EXPECT_EQ(Listed("SAVF0100", "LIBSAVF   QGPL",
                     {hostfmt::SAVF0100::Library, hostfmt::SAVF0100::Command, hostfmt::SAVF0100::Objects,
                      hostfmt::SAVF0100::Records, hostfmt::SAVF0100::PrivateAuthorities}),
              (Rows{{"SAVME", "SAVLIB", "3", "5", "YES"}}));
    EXPECT_EQ(
        Listed("SAVF0200", "LIBSAVF   QGPL",
               {hostfmt::SAVF0200::Object, hostfmt::SAVF0200::Type, hostfmt::SAVF0200::Owner}),
        (Rows{{"ORDERS", "*FILE", "SAVEOWNER"}, {"SETTING", "*DTAARA", s_host->User()}, {"TWOMBRS", "*FILE", s_host->User()}}));

    ASSERT_EQ(Command("DLTLIB LIB(SAVME)"), "");
    ExpectFails("CHKOBJ OBJ(SAVME/SETTING) OBJTYPE(*DTAARA)", "CPF98");
    ASSERT_EQ(Command("RSTLIB SAVLIB(SAVME) DEV(*SAVF) SAVF(QGPL/LIBSAVF) MBROPT(*ALL) ALWOBJDIF(*NONE)"), "");
    EXPECT_EQ(state(), before);
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    ASSERT_TRUE(RetrieveDataArea_QWCRDTAA(m_session, "SETTING   SAVME", -1, 8, "*CHAR", &text, &raw));
    EXPECT_EQ(ReadFixedText(text, 36, 8), "kept");
    CString indicator;
    ASSERT_TRUE(CheckUserAuthority_QSYCUSRA(m_session, "SAVEOWNER", "ORDERS    SAVME", "*FILE", "*USE", 1, indicator));
    EXPECT_EQ(indicator, "N") << "the private authority came back";

    // Into another library, beside the original.
    ASSERT_EQ(Command("RSTLIB SAVLIB(SAVME) DEV(*SAVF) SAVF(QGPL/LIBSAVF) RSTLIB(SAVCOPY)"), "");
    EXPECT_EQ(Select(m_sql, "SELECT COUNT(*) FROM SAVCOPY/TWOMBRS(SECOND)"), (Rows{{"2"}}));

    // The ASP of the restore: a pool or device the host lacks is refused before anything
    // is restored; the system ASP is taken.
    ExpectFails("RSTLIB SAVLIB(SAVME) DEV(*SAVF) SAVF(QGPL/LIBSAVF) RSTLIB(SAVASP) RSTASPDEV(NOSUCHASP)", "CPF9814");
    ExpectFails("RSTLIB SAVLIB(SAVME) DEV(*SAVF) SAVF(QGPL/LIBSAVF) RSTLIB(SAVASP) RSTASP(7)", "CPD0071");
    ExpectFails("CHKOBJ OBJ(SAVASP) OBJTYPE(*LIB)", "CPF9801");
    ASSERT_EQ(Command("RSTLIB SAVLIB(SAVME) DEV(*SAVF) SAVF(QGPL/LIBSAVF) RSTLIB(SAVASP) RSTASP(1)"), "");
    ASSERT_EQ(Command("CHKOBJ OBJ(SAVASP/SETTING) OBJTYPE(*DTAARA)"), "");
    ASSERT_EQ(Command("DLTLIB LIB(SAVASP)"), "");

    // A stream that was altered or cut restores nothing.
    ASSERT_EQ(Command("DLTLIB LIB(SAVCOPY)"), "");
    const std::string path = (s_host->IfsDirectory() + "/QSYS.LIB/QGPL.LIB/LIBSAVF.SAVF").toStdString();
    const auto size = std::filesystem::file_size(path);
    {
        std::fstream stream(path, std::ios::in | std::ios::out | std::ios::binary);
        stream.seekp(static_cast<std::streamoff>(size - 5));
        stream.put('#');
    }
    ExpectFails("RSTLIB SAVLIB(SAVME) DEV(*SAVF) SAVF(QGPL/LIBSAVF) RSTLIB(SAVCOPY)", "CPF3743");
    std::filesystem::resize_file(path, size / 2);
    ExpectFails("RSTLIB SAVLIB(SAVME) DEV(*SAVF) SAVF(QGPL/LIBSAVF) RSTLIB(SAVCOPY)", "CPF3743");
    ExpectFails("CHKOBJ OBJ(SAVCOPY) OBJTYPE(*LIB)", "CPF9801");

    ExpectFails("SAVLIB LIB(SAVME) DEV(*SAVF) SAVF(SAVME/ORDERS)", "CPF3793");
    ExpectFails("CRTPF FILE(QGPL/LIBSAVF) RCDLEN(10)", "CPF5813");
    ExpectFails("SAVLIB LIB(SAVME) DEV(*SAVF) SAVF(QGPL/NOSUCHSAVF)", "CPF9812");
    ExpectFails("SAVLIB LIB(SAVME) DEV(TAP01) SAVF(QGPL/LIBSAVF)", "CPD0071");
    ExpectFails("SAVLIB LIB(SAVME) SAVF(QGPL/LIBSAVF)", "CPD0074");
    ExpectFails("RSTLIB SAVLIB(SAVME) DEV(*SAVF) SAVF(QGPL/LIBSAVF) MBROPT(*SOME)", "CPD0071");
}

TEST_F(SaveFileHostTest, ASaveFileCopiedToASecondHostRestoresThere)
{
    ASSERT_EQ(Command("CRTLIB LIB(MOVING) TEXT('Travels')"), "");
    ASSERT_EQ(Exec(m_sql, "CREATE TABLE MOVING/FACTS (K INTEGER, V VARCHAR(10))"), "");
    ASSERT_EQ(Exec(m_sql, "INSERT INTO MOVING/FACTS VALUES(1, 'one'), (2, 'two')"), "");
    ASSERT_EQ(Command("CRTSAVF FILE(QGPL/TRAVEL)"), "");
    ASSERT_EQ(Command("SAVLIB LIB(MOVING) DEV(*SAVF) SAVF(QGPL/TRAVEL)"), "");

    // The second host points the process's ODBC settings at its own; they come back after.
    const QByteArray systemIni = qgetenv("ODBCSYSINI");
    const QByteArray userIni = qgetenv("ODBCINI");
    struct Restore
    {
        QByteArray system, user;
        ~Restore()
        {
            qputenv("ODBCSYSINI", system);
            qputenv("ODBCINI", user);
        }
    } settingsBack{systemIni, userIni};
    HostSimFixture::Options options;
    options.systemName = QStringLiteral("simtwo");
    HostSimFixture second(options);
    QString error;
    ASSERT_TRUE(second.Start(&error)) << error.toStdString();
    const std::filesystem::path target = (second.IfsDirectory() + "/QSYS.LIB/QGPL.LIB/TRAVEL.SAVF").toStdString();
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file((s_host->IfsDirectory() + "/QSYS.LIB/QGPL.LIB/TRAVEL.SAVF").toStdString(), target);

    OdbcConnection there;
    ASSERT_TRUE(SQL_SUCCEEDED(there.Connect(second.DefaultConnectionString()))) << there.Diag().text;
    const std::string restore = "RSTLIB SAVLIB(MOVING) DEV(*SAVF) SAVF(QGPL/TRAVEL)";
    EXPECT_EQ(Exec(there, "CALL QSYS/QCMDEXC('" + restore + "', " + std::to_string(restore.size()) + ")"), "");
    EXPECT_EQ(Select(there, "SELECT K, V FROM MOVING/FACTS ORDER BY K"), (Rows{{"1", "one"}, {"2", "two"}}));
    EXPECT_EQ(Select(there, "SELECT SCHEMA_TEXT FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = 'MOVING'"),
              (Rows{{"Travels"}}));
}

// A save file copied in by secure copy (SFTP writes the stream straight into the IFS, as
// NAME.FILE in any case) into a library that exists is that save file and restores; into a
// library that does not exist it is none.
TEST_F(SaveFileHostTest, AStreamCopiedIntoALibraryAsItsFileIsThatSaveFile)
{
    ASSERT_EQ(Command("CRTLIB LIB(COPIED) TEXT('By scp')"), "");
    ASSERT_EQ(Exec(m_sql, "CREATE TABLE COPIED/FACTS (K INTEGER)"), "");
    ASSERT_EQ(Exec(m_sql, "INSERT INTO COPIED/FACTS VALUES(7)"), "");
    ASSERT_EQ(Command("CRTSAVF FILE(QGPL/SOURCE)"), "");
    ASSERT_EQ(Command("SAVLIB LIB(COPIED) DEV(*SAVF) SAVF(QGPL/SOURCE)"), "");
    const std::string ifs = s_host->IfsDirectory().toStdString();
    std::filesystem::copy_file(ifs + "/QSYS.LIB/QGPL.LIB/SOURCE.SAVF", ifs + "/QSYS.LIB/QGPL.LIB/Arrived.file");
    std::filesystem::create_directories(ifs + "/QSYS.LIB/NOSUCH.LIB");
    std::filesystem::copy_file(ifs + "/QSYS.LIB/QGPL.LIB/SOURCE.SAVF", ifs + "/QSYS.LIB/NOSUCH.LIB/LOST.FILE");

    EXPECT_EQ(Command("CHKOBJ OBJ(QGPL/ARRIVED) OBJTYPE(*FILE)"), "");
    EXPECT_NE(Command("CHKOBJ OBJ(NOSUCH/LOST) OBJTYPE(*FILE)"), "");
    ASSERT_EQ(Command("DLTLIB LIB(COPIED)"), "");
    EXPECT_EQ(Command("RSTLIB SAVLIB(COPIED) DEV(*SAVF) SAVF(QGPL/ARRIVED)"), "");
    EXPECT_EQ(Select(m_sql, "SELECT K FROM COPIED/FACTS"), (Rows{{"7"}}));
    // The copy is the save file's own now: a second one of that name cannot be made.
    EXPECT_NE(Command("CRTSAVF FILE(QGPL/ARRIVED)"), "");
    Command("DLTLIB LIB(COPIED)");
    Command("DLTF FILE(QGPL/ARRIVED)");
    Command("DLTF FILE(QGPL/SOURCE)");
    std::filesystem::remove_all(ifs + "/QSYS.LIB/NOSUCH.LIB");
}

// What each way of saving and restoring brings back, as one table of cases over the same
// library: its objects with type, attribute, owner and text, its members with their rows,
// a file's rows and a data area's value, against the golden state.
TEST_F(SaveFileHostTest, EachSaveAndRestoreBringsBackItsGoldenState)
{
    ASSERT_EQ(s_host->Control("addprofile GOLDOWNER " + s_host->User()), "ok");
    const std::string user = s_host->User();
    const auto fill = [&](const std::string& library)
    {
        ASSERT_EQ(Command("CRTLIB LIB(" + library + ") TEXT('Golden library')"), "");
        ASSERT_EQ(Exec(m_sql, "CREATE TABLE " + library + "/ORDERS (ID INTEGER, NOTE VARCHAR(20))"), "");
        ASSERT_EQ(Exec(m_sql, "INSERT INTO " + library + "/ORDERS VALUES(1, 'first'), (2, NULL), (3, 'third')"), "");
        ASSERT_EQ(Exec(m_sql, "LABEL ON TABLE " + library + "/ORDERS IS 'Orders of the day'"), "");
        ASSERT_EQ(Command("CHGOBJOWN OBJ(" + library + "/ORDERS) OBJTYPE(*FILE) NEWOWN(GOLDOWNER)"), "");
        ASSERT_EQ(Command("CRTPF FILE(" + library + "/TWOMBRS) RCDLEN(12) MAXMBRS(*NOMAX) TEXT('Two members')"), "");
        ASSERT_EQ(Command("ADDPFM FILE(" + library + "/TWOMBRS) MBR(SECOND) TEXT('Second member')"), "");
        ASSERT_EQ(Exec(m_sql, "CREATE ALIAS QTEMP/" + library + "A FOR " + library + "/TWOMBRS(SECOND)"), "");
        ASSERT_EQ(Exec(m_sql, "INSERT INTO QTEMP/" + library + "A VALUES('a'), ('b')"), "");
        ASSERT_EQ(Command("CRTDTAARA DTAARA(" + library + "/SETTING) TYPE(*CHAR) LEN(8) VALUE('kept')"), "");
    };
    const auto state = [&](const std::string& library)
    {
        Rows rows = Select(m_sql, "SELECT OBJNAME, OBJTYPE, OBJATTRIBUTE, OBJOWNER, OBJTEXT FROM "
                                  "TABLE(QSYS2.OBJECT_STATISTICS('" +
                                      library + "', '*ALL')) X ORDER BY OBJNAME, OBJTYPE");
        for (const auto& row : Select(m_sql, "SELECT TABLE_NAME, TABLE_PARTITION, NUMBER_ROWS, PARTITION_TEXT FROM "
                                             "QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = '" +
                                                 library + "' ORDER BY 1, 2"))
            rows.push_back(row);
        for (const auto& row : Select(m_sql, "SELECT ID, NOTE FROM " + library + "/ORDERS ORDER BY ID"))
            rows.push_back(row);
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        CString qualified = PadOrTruncate(CString("SETTING"), 10) + CString(library);
        rows.push_back({RetrieveDataArea_QWCRDTAA(m_session, qualified, -1, 8, "*CHAR", &text, &raw)
                            ? ReadFixedText(text, 36, 8).Trim().ToStdString()
                            : std::string("no data area")});
        return rows;
    };
    const auto golden = [&](const std::string& setting)
    {
        return Rows{{"ORDERS", "*FILE", "PF", "GOLDOWNER", "Orders of the day"},
                    {"SETTING", "*DTAARA", "", user, ""},
                    {"TWOMBRS", "*FILE", "PF", user, "Two members"},
                    {"ORDERS", "ORDERS", "3", ""},
                    {"TWOMBRS", "SECOND", "2", "Second member"},
                    {"TWOMBRS", "TWOMBRS", "0", "Two members"},
                    {"1", "first"},
                    {"2", "null"},
                    {"3", "third"},
                    {setting}};
    };
    struct Case
    {
        const char* name;
        const char* save;    // {L}: the library, {S}: the save file
        const char* damage;  // run after the save, one command or none
        const char* damage2; // a second one or none
        const char* restore;
        const char* looked;  // the library restored into; null: {L}
        const char* setting; // the data area's value after the restore
    };
    const Case cases[] = {
        {"whole library", "SAVLIB LIB({L}) DEV(*SAVF) SAVF({S})", "DLTLIB LIB({L})", nullptr,
         "RSTLIB SAVLIB({L}) DEV(*SAVF) SAVF({S})", nullptr, "kept"},
        {"whole library, compressed", "SAVLIB LIB({L}) DEV(*SAVF) SAVF({S}) DTACPR(*HIGH)", "DLTLIB LIB({L})", nullptr,
         "RSTLIB SAVLIB({L}) DEV(*SAVF) SAVF({S}) MBROPT(*ALL) ALWOBJDIF(*NONE)", nullptr, "kept"},
        {"into another library", "SAVLIB LIB({L}) DEV(*SAVF) SAVF({S})", nullptr, nullptr,
         "RSTLIB SAVLIB({L}) DEV(*SAVF) SAVF({S}) RSTLIB({L}C)", "C", "kept"},
        {"one file: only it comes back", "SAVOBJ OBJ(ORDERS) LIB({L}) OBJTYPE(*FILE) DEV(*SAVF) SAVF({S})",
         "DLTF FILE({L}/ORDERS)", "CHGDTAARA DTAARA({L}/SETTING) VALUE(CHANGED)",
         "RSTOBJ OBJ(*ALL) SAVLIB({L}) OBJTYPE(*ALL) DEV(*SAVF) SAVF({S})", nullptr, "CHANGED"},
        {"one member", "SAVOBJ OBJ(TWOMBRS) LIB({L}) DEV(*SAVF) SAVF({S}) FILEMBR((TWOMBRS (SECOND)))",
         "RMVM FILE({L}/TWOMBRS) MBR(SECOND)", nullptr,
         "RSTOBJ OBJ(*ALL) SAVLIB({L}) OBJTYPE(*ALL) DEV(*SAVF) SAVF({S}) MBROPT(*NEW)", nullptr, "kept"},
        {"data areas", "SAVOBJ OBJ(*ALL) LIB({L}) OBJTYPE(*DTAARA) DEV(*SAVF) SAVF({S})", "DLTDTAARA DTAARA({L}/SETTING)",
         nullptr, "RSTOBJ OBJ(SETTING) SAVLIB({L}) OBJTYPE(*DTAARA) DEV(*SAVF) SAVF({S})", nullptr, "kept"},
    };
    int number = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string library = "GOLD" + std::to_string(++number);
        const std::string saveFile = "QGPL/GOLDSAVF" + std::to_string(number);
        const auto filled = [&](std::string text)
        {
            for (size_t at = text.find("{L}"); at != std::string::npos; at = text.find("{L}"))
                text.replace(at, 3, library);
            for (size_t at = text.find("{S}"); at != std::string::npos; at = text.find("{S}"))
                text.replace(at, 3, saveFile);
            return text;
        };
        fill(library);
        ASSERT_EQ(state(library), golden("kept")) << "the library as made";
        ASSERT_EQ(Command("CRTSAVF FILE(" + saveFile + ")"), "");
        ASSERT_EQ(Command(filled(c.save)), "");
        for (const char* damage : {c.damage, c.damage2})
        {
            if (damage)
            {
                ASSERT_EQ(Command(filled(damage)), "") << damage;
            }
        }
        if (c.damage)
        {
            EXPECT_NE(state(library), golden(c.setting)) << "the damage shows";
        }
        ASSERT_EQ(Command(filled(c.restore)), "");
        const std::string looked = c.looked ? library + c.looked : library;
        EXPECT_EQ(state(looked), golden(c.setting));
    }
}
} // namespace
