// Host names, command texts, SQL comments and the per-system and internal-system values.
#include "HostNames.h"
#include "CoreTestSupport.h"
#include "PathTemplates.h"
#include "RoutingTestSupport.h"
#include "VantrelPreferences.h"

#include <QtCore/QSysInfo>

namespace
{
using HostNamesTest = CoreTest;

TEST_F(HostNamesTest, ObjectAndLibraryNames)
{
    struct NameCase
    {
        const char* name;
        bool upperOnly;
        bool lowerAllowed;
    };
    const NameCase names[] = {
        {"#LIB_1.A", true, true}, {"1LIB", false, false}, {"lib", false, true},  {"ABCDEFGHIJK", true, true},
        {"", false, false},       {"_LIB", false, false}, {"A-B", false, false}, {"$@#", true, true},
        {"LIB 1", false, false},  {".A", false, false},   {"Lib9", false, true},
    };
    for (const NameCase& c : names)
    {
        EXPECT_EQ(IsValidObjectName(c.name, false), c.upperOnly) << c.name;
        EXPECT_EQ(IsValidObjectName(c.name, true), c.lowerAllowed) << c.name;
    }
    // What the host takes as an object's name: ten characters at most, no special value.
    for (const char* name : {"ABCDEFGHIJ", "#LIB_1.A", "Q"})
        EXPECT_TRUE(IsHostObjectName(name)) << name;
    for (const char* name : {"ABCDEFGHIJK", "", "lib", "*LIBL", "X) CRTLIB(*NO"})
        EXPECT_FALSE(IsHostObjectName(name)) << name;

    for (const char* library : {"QSYS", "QSYS2", "QSYSINC", "MYQSYSLIB", "QTEMP"})
        EXPECT_TRUE(IsSystemLibrary(library)) << library;
    for (const char* library : {"QGPL", "QTEMPX", "qsys", "QSY"})
        EXPECT_FALSE(IsSystemLibrary(library)) << library;

    for (const char* library : {"QZKMGUI", "ROVADEZ", "QZKMGV", "QZGTOOLS"})
        EXPECT_TRUE(IsProductLibrary(library)) << library;
    for (const char* library : {"qzkmgui", "QZKMGUI ", "QZKMGUI2", "QGPL"})
        EXPECT_FALSE(IsProductLibrary(library)) << library;

    EXPECT_TRUE(IsUpperAlnumOrStar(""));
    EXPECT_TRUE(IsUpperAlnumOrStar("QPFR*9"));
    EXPECT_FALSE(IsUpperAlnumOrStar("QPFr"));
    EXPECT_FALSE(IsUpperAlnumOrStar("A B"));
    EXPECT_FALSE(IsUpperAlnumOrStar("A,B"));
}

TEST_F(HostNamesTest, CommandTexts)
{
    EXPECT_EQ(QualifyCommandWithQSYS("CHGJOB JOB(123456/USER/NAME)"), "QSYS/CHGJOB JOB(123456/USER/NAME)");
    EXPECT_EQ(QualifyCommandWithQSYS("QSYS/CHGJOB LOG(4)"), "QSYS/CHGJOB LOG(4)");
    EXPECT_EQ(QualifyCommandWithQSYS("DSPJOB OUTPUT(*PRINT)"), "DSPJOB OUTPUT(*PRINT)");
    EXPECT_EQ(QualifyCommandWithQSYS("MYLIB/CMD"), "MYLIB/CMD");

    struct KeywordCase
    {
        const char* command;
        const char* keyword;
        const char* value;
    };
    const KeywordCase cases[] = {
        {"CHGJOB JOB(A) LOG(4 00 *SECLVL)", "LOG", "4 00 *SECLVL"},
        {"SBMJOB CMD(CALL PGM(X)) JOB(J)", "CMD", "CALL PGM(X)"},
        {"SBMJOB CMD(CALL PGM(X)) JOB(J)", "JOB", "J"},
        {"LOG(4)", "LOG", ""},
        {"CHGJOB LOG(4  )", "LOG", "4"},
        {"CHGJOB JOB(A)", "LOG", ""},
        {"CHGJOB log(4)", "LOG", ""},
        // Parentheses and keywords inside quoted values are text.
        {"SBMJOB CMD(SNDMSG MSG('a ) b')) JOB(J)", "CMD", "SNDMSG MSG('a ) b')"},
        {"SNDMSG MSG('see JOB(X) now') TOUSR(QSYSOPR)", "JOB", ""},
        {"SNDMSG MSG('it''s (1') TOUSR(A)", "MSG", "'it''s (1'"},
        {"SBMJOB CMD(SNDMSG MSG(' LOG(9)')) LOG(4)", "LOG", "4"},
        // Unclosed: up to the last closing parenthesis seen.
        {"CHGJOB LOG((4) 00", "LOG", "(4"},
        {"CHGJOB LOG(4", "LOG", ""},
    };
    for (const KeywordCase& c : cases)
        EXPECT_EQ(GetCommandKeywordValue(c.command, c.keyword), c.value) << c.command << " / " << c.keyword;

    EXPECT_EQ(FormatQualifiedJobName("qzdasoinitquser     123456"), "QZDASOINIT / QUSER / 123456");
    EXPECT_EQ(FormatQualifiedJobName("QPADEV0001QSECOFR   000007"), "QPADEV0001 / QSECOFR / 000007");
    EXPECT_EQ(FormatQualifiedJobName("123456/QUSER/QZDASOINIT"), "123456/QUSER/QZDASOINIT");
}

TEST_F(HostNamesTest, SqlCommentsAreStrippedOutsideLiteralsAndMarkersStay)
{
    struct Case
    {
        const char* sql;
        const char* stripped;
    };
    const Case cases[] = {
        {"SELECT 1 --x\r\nFROM T --y\r\nWHERE 1=1\r\n", "SELECT 1 \nFROM T \nWHERE 1=1\r\n"},
        {"SELECT A FROM T", "SELECT A FROM T"},
        {"  \r\n-- heading\r\nSELECT 1", "SELECT 1"},
        {"SELECT 1 -- to the end", "SELECT 1 "},
        // A "--" inside a literal or a quoted name is text.
        {"SELECT '--not a comment' AS \"a--b\" FROM T -- c\nWHERE X = 'it''s -- x'",
         "SELECT '--not a comment' AS \"a--b\" FROM T \nWHERE X = 'it''s -- x'"},
        // The marker lines stay, first or later, each once.
        {"--ENDWITH\r\nSELECT 1 -- c\r\nFROM T", "--ENDWITH\r\nSELECT 1 \nFROM T"},
        {"WITH A AS (SELECT 1 FROM T) -- cte\r\n--ENDWITH\r\nSELECT * FROM A -- all",
         "WITH A AS (SELECT 1 FROM T) \n--ENDWITH\r\nSELECT * FROM A "},
        {"with a as (select 1 from t)\n--endwith\nselect * from a",
         "with a as (select 1 from t)\n--endwith\nselect * from a"},
        // Block comments are no "--" comments.
        {"SELECT /* -- kept */ 1", "SELECT /* -- kept */ 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StripSQLComments(c.sql), c.stripped) << c.sql;
}

class ConnectionRecordWnd : public TestAppWnd
{
public:
    ConnectionInfoPtr GetConnectionInfo(const CString& system) override
    {
        auto record = std::make_shared<ConnectionInfo>();
        record->m_strASPGroup = system == "SYSA" ? "IASP1" : "";
        return record;
    }
};

TEST_F(HostNamesTest, SystemConnectionValues)
{
    CVantrelPreferences::SetConnectionString("SYSA", "ASPGroup", " iasp1 ", FALSE);
    CVantrelPreferences::SetConnectionString("SYSA", "RDBName", "\tsysa_rdb ", FALSE);
    EXPECT_EQ(GetSystemASPGroup("SYSA"), "IASP1");
    EXPECT_EQ(GetSystemRDBName("SYSA"), "SYSA_RDB");
    EXPECT_EQ(GetSystemASPGroup("SYSB"), "");

    EXPECT_EQ(GetSetASPGrpCmd("SYSA"), "");
    {
        ConnectionRecordWnd window;
        EXPECT_EQ(GetSetASPGrpCmd("SYSA"), "QSYS/SETASPGRP ASPGRP(IASP1) ");
        EXPECT_EQ(GetSetASPGrpCmd("SYSB"), "");
    }

    EXPECT_EQ(GetQQCColumnForVRM(750), "QQC83");
    EXPECT_EQ(GetQQCColumnForVRM(760), "QQC301");
    EXPECT_EQ(GetQQCColumnForVRM(0), "QQC83");

    CString table = "QAZKMUSR";
    QualifyUserDBTable(table);
    EXPECT_EQ(table, "QAZKMUSR");
    EXPECT_EQ(GetUserDBSystemName(), g_strLocalUserDsn);
    CVantrelPreferences::SetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 0, TRUE);
    CVantrelPreferences::SetString("CVantrelChangeUserDBDlg_m_strSystemName", "SYSA", TRUE);
    QualifyUserDBTable(table);
    EXPECT_EQ(table, g_strUserReportsLibDefault + "/QAZKMUSR");
    CVantrelPreferences::SetString("CVantrelChangeUserDBDlg_m_strLibraryName", "MYREPORTS", TRUE);
    table = "QAZKMUSR";
    QualifyUserDBTable(table);
    EXPECT_EQ(table, "MYREPORTS/QAZKMUSR");
    EXPECT_EQ(GetUserDBSystemName(), "SYSA");
}

TEST_F(HostNamesTest, ConnectionCheckNames)
{
    const std::vector<const char*> names = {"Check Transfer Methods",
                                            "Check Connection",
                                            "Check IP Address",
                                            "Set QZKMVRM to match OS",
                                            nullptr,
                                            "Check PTFs",
                                            "Check QZGTOOLS version",
                                            "Check cache battery status",
                                            "Check cache battery status",
                                            "Check QZGTOOLS PTFs",
                                            nullptr};
    for (int check = 0; check < static_cast<int>(names.size()); ++check)
    {
        CString name = "unchanged";
        EXPECT_EQ(GetConnectionCheckName(check, name), names[static_cast<size_t>(check)] != nullptr) << check;
        EXPECT_EQ(name, names[static_cast<size_t>(check)] ? names[static_cast<size_t>(check)] : "unchanged");
    }
    CString name = "unchanged";
    EXPECT_FALSE(GetConnectionCheckName(-1, name));
}

TEST_F(HostNamesTest, TheMakersOwnSystemsAreSettings)
{
    // Nothing is internal until the settings name it.
    EXPECT_FALSE(IsInternalTestSystem("LAB1"));
    EXPECT_FALSE(IsInternalWorkstation());
    EXPECT_FALSE(IsInternalBuildSystem(""));
    EXPECT_FALSE(IsInternalBuildSystem("MYHOST"));
    EXPECT_TRUE(IsInternalBuildSystem(" kvdinternal2 "));

    CVantrelPreferences::SetString("InternalTestSystems", "lab1.example.com, LAB1,10.0.0.7", TRUE);
    for (const char* system : {"LAB1", " lab1 ", "LAB1.EXAMPLE.COM", "10.0.0.7"})
        EXPECT_TRUE(IsInternalTestSystem(system)) << system;
    for (const char* system : {"LAB", "LAB12", "", "10.0.0.70"})
        EXPECT_FALSE(IsInternalTestSystem(system)) << system;

    CVantrelPreferences::SetString("InternalSystemName", "BUILDER", TRUE);
    CVantrelPreferences::SetString("InternalBuildSystemAddress", "10.0.0.9", TRUE);
    EXPECT_TRUE(IsInternalBuildSystem("builder01"));
    EXPECT_TRUE(IsInternalBuildSystem("10.0.0.9"));
    EXPECT_FALSE(IsInternalBuildSystem("MYBUILDER"));
    EXPECT_FALSE(IsInternalBuildSystem("10.0.0.99"));

    const CString workstation = CString(QSysInfo::machineHostName()).MakeUpper();
    ASSERT_FALSE(workstation.IsEmpty());
    CVantrelPreferences::SetString("InternalWorkstationPrefix", workstation.Left(1).MakeLower(), TRUE);
    EXPECT_TRUE(IsInternalWorkstation());
    CVantrelPreferences::SetString("InternalWorkstationPrefix", workstation + "X", TRUE);
    EXPECT_FALSE(IsInternalWorkstation());
}
} // namespace
