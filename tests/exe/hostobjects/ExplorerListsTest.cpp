// The explorer lists' pure parts: the saved library filter as the library list passes it,
// the statements over a library's objects and a file's members, a row's attribute and a
// member's menu by source type, an object's delete command by its type.
#include "FolderBaseLib.h"
#include "FolderBaseLibraries.h"
#include "FolderBaseMember.h"
#include "FolderBaseObject.h"

#include <gtest/gtest.h>

TEST(ExplorerLists, TheSavedLibraryFilterAsTheListPassesIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "*ALL"},           {"*ALL", "*ALL"}, {"1*ALL\nrest", "*ALL"}, {"1QGPL", "QGPL"},
        {"QGPL\nQSYS", "QGPL"}, {"Q*", "Q*"},     {"AB*C*", "AB*"},        {"1\n", "*ALL"},
    };
    for (const auto& [saved, passed] : cases)
        EXPECT_EQ(CFolderBaseLibraries::ParseFilter(saved), passed) << saved;
    EXPECT_EQ(CFolderBaseLibraries::Statement("Q*", "LIB"), "SELECT * FROM TABLE(QZKMWRKLBF('Q*')) X ORDER BY LIB");
}

TEST(ExplorerLists, ARowsAttributeAndTheStatementsOverObjectsAndMembers)
{
    struct Case
    {
        const char* type;
        const char* attribute;
        const char* tableType;
        const char* procedure;
        const char* function;
        const char* shown;
    };
    const Case cases[] = {
        {"*FILE", "PF", "VIEW", "", "", "VIEW"},         {"*FILE", "PF", "", "", "", "PF"},
        {"*PGM", "CLLE", "", "LIB/PGM", "", "SQLPROC"},  {"*PGM", "CLLE", "", "", "X", "CLLE"},
        {"*SRVPGM", "", "", "", "LIB/SRV.F", "SQLFUNC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFolderBaseLib::RowAttribute(c.type, c.attribute, c.tableType, c.procedure, c.function), c.shown)
            << c.type << " " << c.attribute;
    const CString objects = CFolderBaseLib::Statement("*ALL", "*ALL", "O'NE", "OBJNAME");
    EXPECT_NE(objects.Find("FROM TABLE(VAVEROVEVI('*ALL', '*ALL', 'O''NE', '')) X \r\n"), -1) << objects.GetString();
    EXPECT_EQ(objects.Left(13), "SELECT X.* , ");
    EXPECT_EQ(objects.Right(18), "\r\nORDER BY OBJNAME");
    EXPECT_EQ(CFolderBaseObject::MemberStatement("USERLIB", "QCLSRC"),
              "SELECT * FROM QSYS2/SYSPSTAT WHERE SYSTEM_TABLE_SCHEMA = 'USERLIB' AND SYSTEM_TABLE_NAME = 'QCLSRC' "
              "ORDER BY TABLE_PARTITION");
}

TEST(ExplorerLists, AMembersMenuBySourceType)
{
    const std::pair<const char*, UINT> cases[] = {{"CLLE", 4891},   {"CLP", 4891}, {"RPGLE", 5327}, {"SQLC", 5327},
                                                  {"PNLGRP", 5327}, {"", 5329},    {"DSPF", 5329},  {"clle", 5329}};
    for (const auto& [type, menu] : cases)
        EXPECT_EQ(CFolderBaseMember::MenuOfSourceType(type), menu) << type;
}

TEST(ExplorerLists, AnObjectsDeleteCommandFollowsItsType)
{
    const std::pair<const char*, const char*> cases[] = {
        {"*FILE", "DLTF"},       {"*QRYDFN", "DLTQRY"}, {"*MODULE", "DLTMOD"},
        {"*DTAARA", "DLTDTAARA"}, {"*PGM", "DLTPGM"},    {"*SRVPGM", "DLTSRVPGM"},
    };
    for (const auto& [type, command] : cases)
        EXPECT_EQ(CFolderBaseObject::DeleteCommandOf(type), command) << type;
}
