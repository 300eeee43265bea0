// The save file contents' and object properties' texts without a host: qualified names,
// the SAV refusal, which objects list members, the sheet's title, the object's path, the
// description command and the General page's rows.
#include "NumberText.h"
#include "SaveFileContents.h"
#include "VantrelObjectPageGen.h"
#include "VantrelObjectPropertiesSheet.h"

#include <gtest/gtest.h>

#include <array>

#include <algorithm>

TEST(SaveFileTexts, QualifiedNamesSavCommandsAndMemberLists)
{
    EXPECT_EQ(CSaveFileContents::QualifiedName("qgpl", "savf1"), "SAVF1     QGPL");
    EXPECT_EQ(CSaveFileContents::QualifiedName("QGPL", "AVERYLONGNAME"), "AVERYLONGNQGPL");
    const struct
    {
        const char* command;
        bool sav;
    } commands[] = {{"SAV DEV('/QSYS.LIB/QGPL.LIB/S.FILE') OBJ('/home')", true},
                    {"QSYS/SAV DEV('/QSYS.LIB/Q.LIB/S.FILE')", true},
                    {"SAV OBJ(XY)", true},
                    {"SAV OBJ(X)", false}, // ten characters: too short to be a SAV command
                    {"SAVLIB X", false},
                    {"SAVLIB LIB(VKDATA1) DEV(*SAVF) SAVF(QGPL/SAVF001)", false},
                    {"", false}};
    for (const auto& c : commands)
        EXPECT_EQ(CSaveFileContents::IsSavCommand(c.command), c.sav) << c.command;
    EXPECT_TRUE(CSaveFileContents::HasMembers("*FILE", "PF"));
    EXPECT_FALSE(CSaveFileContents::HasMembers("*FILE", "SAVF"));
    EXPECT_FALSE(CSaveFileContents::HasMembers("*PGM", "CLLE"));
}

TEST(ObjectPropertiesTexts, TitlesPathsAndTheDescriptionCommand)
{
    EXPECT_EQ(CVantrelObjectPropertiesSheet::DisplayName("QSYS", "QSYS", "*LIB"), "QSYS");
    EXPECT_EQ(CVantrelObjectPropertiesSheet::DisplayName("QSYS", "QCMD", "*PGM"), "QCMD *PGM");
    EXPECT_EQ(CVantrelObjectPropertiesSheet::DisplayName("qgpl", "x", "*dtaq"), "QGPL/X *DTAQ");
    EXPECT_EQ(CVantrelObjectPageGen::PathText("QGPL", "SAVF001", "*FILE"), "/QSYS.LIB/QGPL.LIB/SAVF001.FILE");
    EXPECT_EQ(CVantrelObjectPageGen::PathText("QSYS", "QCMD", "*PGM"), "/QSYS.LIB/QCMD.PGM");
    EXPECT_EQ(CVantrelObjectPageGen::ChangeDescriptionCommand("MYLIB", "ORDERS", "*FILE", "Year's end"),
              "QSYS/CHGOBJD OBJ(MYLIB/ORDERS) OBJTYPE(*FILE) TEXT('Year''s end') USECOUNT(*NORESET)");
    EXPECT_EQ(CVantrelObjectPageGen::StatisticsStatement("qgpl", "o'k", "*file"),
              "SELECT * FROM TABLE (QSYS2/OBJECT_STATISTICS('QGPL','FILE', 'O''K')) AS A");
    EXPECT_EQ(CVantrelObjectPageGen::ChangeDescriptionCommand("MYLIB", "ORDERS", "*FILE", ""),
              "QSYS/CHGOBJD OBJ(MYLIB/ORDERS) OBJTYPE(*FILE) TEXT('') USECOUNT(*NORESET)");
    // Names that are no host names build no command.
    const std::array<std::array<const char*, 3>, 4> bad = {{{"MY LIB", "ORDERS", "*FILE"},
                                                            {"MYLIB", "X) TEXT('Y", "*FILE"},
                                                            {"MYLIB", "ORDERS", "FILE"},
                                                            {"MYLIB", "ORDERSTOOLONG", "*FILE"}}};
    for (const auto& [library, object, type] : bad)
        EXPECT_TRUE(CVantrelObjectPageGen::ChangeDescriptionCommand(library, object, type, "T").IsEmpty()) << object;
}

namespace
{
using Rows = std::vector<std::pair<CString, CString>>;

CString ValueOf(const Rows& rows, const char* label)
{
    for (const auto& row : rows)
        if (row.first == label)
            return row.second;
    return "<none>";
}
} // namespace

TEST(ObjectGeneralRows, SectionsAndValueRules)
{
    ObjectAttributes plain;
    plain.name = "QCMD";
    plain.library = "QSYS";
    plain.type = "*PGM";
    plain.owner = "QSYS   ";
    plain.creator = "QSECOFR";
    plain.createdOnSystem = "MYSYS";
    plain.asp = "0";
    plain.overflowed = "NO";
    plain.domain = "System domain";
    const Rows rows = CVantrelObjectPageGen::BuildRows(plain);
    EXPECT_EQ(rows.front(), (std::pair<CString, CString>("Object", "QCMD")));
    EXPECT_EQ(ValueOf(rows, "Owner"), "QSYS") << "trailing blanks go";
    EXPECT_EQ(ValueOf(rows, "Created by"), "QSECOFR on system MYSYS ()");
    EXPECT_EQ(ValueOf(rows, "Object ASP number"), "*SYSBAS");
    EXPECT_EQ(ValueOf(rows, "Atrribute"), "<none>") << "an empty value has no row";
    EXPECT_EQ(ValueOf(rows, "------Storage Information------"), CVantrelObjectPageGen::kSeparator);
    EXPECT_EQ(ValueOf(rows, "------Service ------"), "<none>") << "no source file, no service section";
    EXPECT_EQ(ValueOf(rows, "------Save/Restore------"), "<none>") << "never saved, no save section";

    ObjectAttributes saved = plain;
    saved.asp = "-1";
    saved.sourceFile = "QRPGLESRC";
    saved.sourceLibrary = "MYLIB";
    saved.sourceMember = "ORDERS";
    saved.lastSaveSize = "2500000";
    saved.device = "Save File";
    const Rows full = CVantrelObjectPageGen::BuildRows(saved);
    EXPECT_EQ(ValueOf(full, "Object ASP number"), "*NOMAX");
    EXPECT_EQ(ValueOf(full, "Source member"), "ORDERS");
    EXPECT_EQ(ValueOf(full, "Device type"), "Save File");
    EXPECT_EQ(ValueOf(full, "Last save size"), FormatByteSize(2500000, true, false, true));
    // The sections come in their order: storage, service, then save and restore.
    const auto position = [&full](const char* label)
    {
        return std::find_if(full.begin(), full.end(), [label](const auto& row) { return row.first == label; }) -
               full.begin();
    };
    EXPECT_LT(position("------Storage Information------"), position("------Service ------"));
    EXPECT_LT(position("------Service ------"), position("------Save/Restore------"));
    EXPECT_EQ(full.back().first, "Last save size");
}

TEST(ObjectGeneralRows, WhatOnlyTheStatisticsTellOpensItsSections)
{
    ObjectAttributes a;
    a.name = "ORDERS";
    a.library = "MYLIB";
    a.type = "*FILE";
    a.sqlName = "ORDERS";
    a.size = "2048";
    a.createAuthority = "*SYSVAL";
    a.digitallySigned = "NO";
    a.trustedSource = "YES";
    a.journaled = "NO";
    a.compiler = "5770WDS";
    a.compilerVersion = "V7R5M0";
    Rows rows = CVantrelObjectPageGen::BuildRows(a);
    EXPECT_EQ(ValueOf(rows, "SQL name"), "<none>") << "the same as the object's name";
    EXPECT_EQ(ValueOf(rows, "Size"), FormatByteSize(2048, true, false, true));
    EXPECT_EQ(ValueOf(rows, "Create authority"), "*SYSVAL");
    EXPECT_EQ(ValueOf(rows, "  System-trusted source"), "<none>") << "not signed";
    EXPECT_EQ(ValueOf(rows, "------Journaling------"), "<none>");
    EXPECT_EQ(ValueOf(rows, "Compiler"), "5770WDS  V7R5M0");
    a.sqlName = "CUSTOMER_ORDERS";
    a.digitallySigned = "YES";
    a.journaled = "YES";
    a.journalName = "QSQJRN";
    rows = CVantrelObjectPageGen::BuildRows(a);
    EXPECT_EQ(ValueOf(rows, "SQL name"), "CUSTOMER_ORDERS");
    EXPECT_EQ(ValueOf(rows, "  System-trusted source"), "YES");
    EXPECT_EQ(ValueOf(rows, "Journal name"), "QSQJRN");
}
