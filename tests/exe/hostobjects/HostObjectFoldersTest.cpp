// The host object folders' pure parts: the objects pane's statement from its saved filter, an
// object's kind (menu, whether it opens) and its bookmark over the pane's, a member's clear
// commands and a spooled file's job parts and delete.
#include "CoreTestSupport.h"
#include "FolderBaseLib.h"
#include "FolderBaseMember.h"
#include "FolderBaseObject.h"
#include "FolderBaseObjects.h"
#include "FolderBaseSQLTable.h"
#include "FolderLinks.h"
#include "ObjectListRows.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using HostObjectFoldersTest = CoreTest;

const char* const kObjectsStatementTail =
    ", NUMBER_ROWS \r\n"
    ", PROCS.EXTERNAL_NAME AS SQLPROC \r\n"
    ", FUNCS.EXTERNAL_NAME AS SQLFUNC \r\n"
    ", case WHEN SYSTEM_INDEX_NAME <> '' THEN 'INDEX' \r\n"
    "       when TABLE_TYPE = 'P' Then 'PF' \r\n"
    "       when TABLE_TYPE = 'L' Then 'LF' \r\n"
    "       WHEN TABLE_TYPE = 'A' THEN 'ALIAS' \r\n"
    "       when TABLE_TYPE = 'V' Then 'VIEW' \r\n"
    "       WHEN A.SYSTEM_TABLE_NAME <> '' THEN 'TABLE' ELSE '' END AS TABLE_TYPE \r\n";
const char* const kObjectsStatementJoins =
    "LEFT OUTER JOIN QSYS2/SYSINDEXES I ON OBJNAME = SYSTEM_INDEX_NAME AND LIB = INDEX_SCHEMA \r\n"
    "LEFT OUTER JOIN QSYS2/SYSTABLES A on OBJNAME = A.SYSTEM_TABLE_NAME AND LIB = A.SYSTEM_TABLE_SCHEMA \r\n"
    "LEFT OUTER JOIN QSYS2/SYSTABLESTAT B ON A.SYSTEM_TABLE_NAME = B.SYSTEM_TABLE_NAME AND A.TABLE_SCHEMA = "
    "B.TABLE_SCHEMA \r\n"
    "LEFT OUTER JOIN (SELECT EXTERNAL_NAME FROM QSYS2/SYSPROCS GROUP BY EXTERNAL_NAME) PROCS on X.OBJTYPE = '*PGM' "
    "AND TRIM(LIB) CONCAT '/' CONCAT TRIM(OBJNAME) = PROCS.EXTERNAL_NAME \r\n"
    "LEFT OUTER JOIN (SELECT MIN(EXTERNAL_NAME) AS EXTERNAL_NAME, SUBSTR(EXTERNAL_NAME, 1, LOCATE('(', "
    "EXTERNAL_NAME) - 1) AS PROGRAM FROM QSYS2/SYSFUNCS WHERE LOCATE('(', EXTERNAL_NAME) > 1 GROUP BY "
    "SUBSTR(EXTERNAL_NAME, 1, LOCATE('(', EXTERNAL_NAME) - 1)) FUNCS on X.OBJTYPE = '*SRVPGM' AND FUNCS.PROGRAM = "
    "TRIM(LIB) CONCAT '/' CONCAT TRIM(OBJNAME) \r\n"
    "ORDER BY OBJNAME ";
} // namespace

// The pane's defaults and three saved filters: names and types pass as literals, a generic
// library as the table function matches it, the SQL condition only as the fourth argument.
TEST(ObjectsList, TheStatementFollowsThePanesFilter)
{
    struct Case
    {
        const char* library;
        const char* name;
        const char* type;
        const char* condition;
        const char* call;
    };
    const Case cases[] = {
        {"QUSRSYS", "QAZKM*", "*FILE", "", "VAVEROVEVI('QAZKM*', '*FILE', 'QUSRSYS', '')"},
        {"*ALL", "*ALL", "*PGM", "", "VAVEROVEVI('*ALL', '*PGM', '*ALL', '')"},
        {"AB*C*", "qa*", "", "", "VAVEROVEVI('qa*', '', 'AB*', '')"},
        {"", "O'NE", "*ALL", "OBJOWNER = 'QSYS'", "VAVEROVEVI('O''NE', '*ALL', '*ALL', ' AND OBJOWNER = ''QSYS''')"},
    };
    for (const Case& c : cases)
    {
        CString message;
        const CString sql =
            CFolderBaseObjects::Statement({c.library, c.name, c.type, c.condition}, "OBJNAME ", message);
        EXPECT_EQ(sql, CString("SELECT X.* \r\n, case when NUMBER_PARTITIONS IS NOT NULL THEN NUMBER_PARTITIONS WHEN "
                               "OBJTYPE = '*FILE' THEN 1 ELSE NULL END AS NUMBER_PARTITIONS \r\n") +
                           kObjectsStatementTail + "FROM TABLE(" + c.call + ") X \r\n" + kObjectsStatementJoins)
            << c.library << " " << c.name;
        EXPECT_TRUE(message.IsEmpty());
    }
    // Nothing to filter by: no statement, the pane's advice.
    for (const char* all : {"*ALL", ""})
    {
        CString message;
        EXPECT_TRUE(
            CFolderBaseObjects::Statement({all, "*ALL", all, "OBJOWNER = 'QSYS'"}, "OBJNAME", message).IsEmpty());
        EXPECT_EQ(message, "You must filter by object, library or object type in the Objects pane before using.");
    }
}

TEST_F(HostObjectFoldersTest, TheFilterIsReadFromThePanesPreferencesWithItsDefaults)
{
    const auto defaults = CFolderBaseObjects::Filter::FromPreferences();
    EXPECT_EQ(defaults.library + "|" + defaults.name + "|" + defaults.type + "|" + defaults.sqlCondition,
              "QUSRSYS|QAZKM*|*FILE|");
    CVantrelPreferences::SetString("CVantrelWRKOBJ2Pane_m_strObjectType", "*PGM", FALSE);
    EXPECT_EQ(CFolderBaseObjects::Filter::FromPreferences().type, "*PGM");
}

// Both object lists show the same 32 columns after the name, the last twenty hidden.
TEST_F(HostObjectFoldersTest, TheObjectListsColumnsAreShownAndHiddenAsListed)
{
    CFolderBaseLib library(nullptr, "USERLIB", "User library");
    CFolderBaseObjects objects(nullptr, "SYS1");
    for (CFolder* list : {static_cast<CFolder*>(&library), static_cast<CFolder*>(&objects)})
    {
        const FolderFieldList* fields = list->GetFieldDefinitions();
        ASSERT_NE(fields, nullptr);
        ASSERT_EQ(fields->size(), 32u);
        CString shown;
        CString hidden;
        for (const CFolderField& field : *fields)
            (field.m_bShown ? shown : hidden) += field.m_strColumn + " ";
        EXPECT_EQ(shown, "LIB OBJTYPE OBJATTR OBJOWNER NUMBER_PARTITIONS OBJTEXT NUMBER_ROWS OBJDEFINER OBJCREATED "
                         "CHANGE_TIMESTAMP KBSIZE IASP_NUMBER ");
        EXPECT_EQ(hidden.Left(40), "DAYS_USED_COUNT CREATED_SYSTEM CREATED_S");
        EXPECT_EQ(hidden.Right(27), "OBJECT_AUDIT OBJECT_SIGNED ");
        EXPECT_EQ((*fields)[4].m_strCaption, "Members");
    }
    EXPECT_EQ(library.GetColumnSetVersion(), library.CFolder::GetColumnSetVersion() + "_05_06_2025B");
    EXPECT_EQ(library.CFolder::GetColumnSetVersion().Right(2), "48");
    EXPECT_EQ(objects.GetColumnSetVersion(), objects.CFolder::GetColumnSetVersion() + "_05_06_2025B");
    EXPECT_EQ(objects.CFolder::GetColumnSetVersion().Right(3), "752");
    EXPECT_EQ(objects.GetValue(0) + "|" + objects.GetValue(1), "Objects|Work with objects");
    EXPECT_EQ(objects.GetMenuId(), 5254u);
}

// A row becomes an object folder with its values by column name; the objects pane's list
// keeps only the shown ones and passes no counts.
TEST_F(HostObjectFoldersTest, ARowsValuesGoToTheirColumns)
{
    CFolderBaseLib library(nullptr, "USERLIB", "User library");
    CFolderBaseObjects objects(nullptr, "SYS1");
    const auto value = [](const char* column) -> CString
    {
        const CString name = column;
        if (name == "OBJNAME")
            return "QZKMGUI";
        if (name == "OBJTYPE")
            return "*FILE";
        if (name == "OBJATTR")
            return "PF";
        if (name == "TABLE_TYPE")
            return "VIEW";
        if (name == "NUMBER_PARTITIONS")
            return "3";
        return name.Left(4) == "OBJE" ? CString("hidden") : "v-" + name;
    };
    std::unique_ptr<CFolderBaseObject> fromLibrary(MakeObjectRow(&library, value, true, false));
    std::unique_ptr<CFolderBaseObject> fromPane(MakeObjectRow(&objects, value, false, true));
    ASSERT_TRUE(fromLibrary && fromPane);
    for (CFolderBaseObject* row : {fromLibrary.get(), fromPane.get()})
    {
        EXPECT_EQ(row->GetValue(0), "Qzkmgui");
        EXPECT_EQ(row->m_strObjectName, "QZKMGUI");
        EXPECT_EQ(row->GetValueByName("OBJATTR"), "VIEW");
        EXPECT_EQ(row->GetValueByName("OBJOWNER"), "v-OBJOWNER");
        EXPECT_EQ(row->GetValueByName("NUMBER_PARTITIONS"), "3");
    }
    EXPECT_EQ(fromLibrary->GetValueByName("OBJECT_SIGNED"), "hidden");
    EXPECT_EQ(fromPane->GetValueByName("OBJECT_SIGNED"), "");
    EXPECT_EQ(fromLibrary->m_strMemberCount, "3");
    EXPECT_EQ(fromPane->m_strMemberCount, "");
    EXPECT_EQ(MakeObjectRow(
                  &objects, [](const char*) { return CString(); }, false, true),
              nullptr);
}

// An object's kind decides its menu and whether it opens; an empty member count is taken from
// the row first.
TEST_F(HostObjectFoldersTest, AnObjectsKindDecidesItsMenuAndWhetherItOpens)
{
    struct Case
    {
        const char* type;
        const char* attribute;
        int folderType;
        UINT menu;
        bool opens;
    };
    const Case cases[] = {
        {"*FILE", "PF", 753, 4886, true},         {"*FILE", "TABLE", 753, 6500, true},
        {"*FILE", "ALIAS2", 753, 6390, false},    {"*FILE", "VIEW", 754, 6389, false},
        {"*FILE", "INDEX", 754, 6387, false},     {"*FILE", "LF", 754, 6502, true},
        {"*FILE", "SAVF", 760, 4895, false},      {"*JOBQ", "", 762, 4892, true},
        {"*OUTQ", "", 763, 5319, true},           {"*PGM", "SQLPROC", 768, 6501, false},
        {"*SRVPGM", "SQLFUNC", 769, 6501, false}, {"*PGM", "CLLE", 768, 4892, false},
        {"*DTAARA", "", 756, 5277, false},        {"*DTAQ", "", 757, 4892, false},
    };
    for (const Case& c : cases)
    {
        CFolderBaseObject object(nullptr, "LIB", "OBJ", c.type, c.attribute, "text", "OBJ", "", "");
        EXPECT_EQ(object.GetFolderType(), c.folderType) << c.type << " " << c.attribute;
        EXPECT_EQ(object.GetMenuId(), c.menu) << c.type << " " << c.attribute;
        EXPECT_EQ(object.IsExplorable(), c.opens) << c.type << " " << c.attribute;
        EXPECT_EQ(object.CanDisplay(), !c.opens) << c.type << " " << c.attribute;
        EXPECT_TRUE(object.IsLeafInTree());
    }
}

// A file of at most one member, or of a count that is no number, opens into the first data
// viewer by default; a file of more members and other objects keep the caller's default.
TEST_F(HostObjectFoldersTest, AFileOfAtMostOneMemberOpensIntoTheFirstViewerByDefault)
{
    struct Case
    {
        const char* attribute;
        const char* members;
        UINT expected;
    };
    const Case cases[] = {
        {"PF", "1", 36100}, {"PF", "", 36100},  {"LF", "0", 36100},  {"PF", "abc", 36100},
        {"PF", "3", 32863}, {"LF", "2", 32863}, {"SAVF", "", 32863}, {"TABLE", "12", 32863},
    };
    for (const Case& c : cases)
    {
        CFolderBaseObject object(nullptr, "LIB", "OBJ", "*FILE", c.attribute, "text", "OBJ", c.members, "");
        EXPECT_EQ(object.DefaultMenuCommand(32863), c.expected) << c.attribute << " " << c.members;
    }
    // The objects pane's rows pass no count: it is read from the row's NUMBER_PARTITIONS.
    CFolderBaseObjects objects(nullptr, "SYS1");
    for (const char* members : {"4", "1"})
    {
        const auto value = [members](const char* column) -> CString
        {
            const CString name = column;
            if (name == "OBJNAME")
                return "ORDERS";
            if (name == "OBJTYPE")
                return "*FILE";
            if (name == "OBJATTR")
                return "PF";
            return name == "NUMBER_PARTITIONS" ? CString(members) : CString();
        };
        std::unique_ptr<CFolderBaseObject> row(MakeObjectRow(&objects, value, false, true));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->DefaultMenuCommand(32863), CString(members) == "1" ? 36100u : 32863u) << members;
    }
}

// With the objects pane's bookmark, an object's names the pane's library, name and type
// replaced by its own, and the title says them.
TEST(ObjectViewInfo, ThePanesKeysTakeTheObjectsNames)
{
    CString title = "Objects Pane - lib=QUSRSYS, obj=QAZKM*";
    const CString text = CFolderBaseObject::ObjectViewInfo(
        "type=CVantrelWRKOBJ2Pane,sys=S1,lib=QUSRSYS,obj=QAZKM*,objtype=*FILE,sql=", title, "userlib", "orders",
        "*FILE", "PF");
    EXPECT_EQ(text, "type=CVantrelWRKOBJ2Pane,sys=S1,lib=USERLIB,obj=ORDERS,objtype=*FILE,sql=");
    EXPECT_EQ(title, "Objects Pane FILE PF - lib=USERLIB, obj=ORDERS, type=*FILE");
    // A pane's text without a library is kept as it is.
    CString other = "t";
    EXPECT_EQ(CFolderBaseObject::ObjectViewInfo("type=X,sys=S1", other, "L", "O", "*PGM", ""), "type=X,sys=S1");
    EXPECT_EQ(other, "t");
}

TEST_F(HostObjectFoldersTest, WithoutThePaneAnObjectsBookmarkIsTheFolders)
{
    CFolderBaseObject object(nullptr, "USERLIB", "ORDERS", "*FILE", "PF", "Orders", "ORDERS", "", "");
    CString title;
    const CString folders = object.CFolder::GetViewInfo(title);
    FolderReportLinks().objectsPaneViewInfo = nullptr;
    EXPECT_EQ(object.GetViewInfo(title), folders);
    FolderReportLinks().objectsPaneViewInfo = [](CString& text, CString& paneTitle)
    {
        text = "type=CVantrelWRKOBJ2Pane,lib=QGPL,obj=*ALL,objtype=*ALL";
        paneTitle = "Objects Pane - QGPL";
        return TRUE;
    };
    EXPECT_EQ(object.GetViewInfo(title), "type=CVantrelWRKOBJ2Pane,lib=USERLIB,obj=ORDERS,objtype=*FILE");
    CFolderBaseObjects objects(nullptr, "S1");
    EXPECT_EQ(objects.GetViewInfo(title), "type=CVantrelWRKOBJ2Pane,lib=QGPL,obj=*ALL,objtype=*ALL");
    FolderReportLinks().objectsPaneViewInfo = nullptr;
}

TEST(MemberClear, ThreeStatementsOverOneAliasThatReplacesALeftOverOne)
{
    const auto commands = CFolderBaseMember::ClearCommands("L", "F", "M");
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].first, "QZKMGUI/QRUNSQL SQL('CREATE OR REPLACE ALIAS QTEMP/L_F for L/F(M)')");
    EXPECT_EQ(commands[0].second, "Alias created");
    EXPECT_EQ(commands[1].first, "QZKMGUI/QRUNSQL SQL('DELETE FROM QTEMP/L_F')");
    EXPECT_EQ(commands[1].second, "All rows removed from table L/F(M)");
    EXPECT_EQ(commands[2].first, "QZKMGUI/QRUNSQL SQL('DROP ALIAS QTEMP/L_F')");
    EXPECT_EQ(commands[2].second, "Alias removed");
}

TEST(SpooledFile, ItsJobPartsAndDelete)
{
    CFolderBaseSpoolFile file(nullptr, "S1", "QSYSPRT", "3", "QPADEV0001JOHN      123456", "QPRINT    QGPL");
    EXPECT_EQ(file.GetFolderType(), 766);
    EXPECT_EQ(file.m_strQueueName + "|" + file.m_strQueueLibrary, "QPRINT|QGPL");
    EXPECT_EQ(file.GetQualifiedJobName(), "123456/JOHN/QPADEV0001");
    EXPECT_EQ(file.GetJobName() + "|" + file.GetJobUser() + "|" + file.GetJobNumber(), "QPADEV0001|JOHN|123456");
    EXPECT_EQ(CFolderBaseSpoolFile::DeleteCommand("QSYSPRT", "3", file.m_strQualifiedJob),
              "DLTSPLF FILE(QSYSPRT) JOB(123456/JOHN/QPADEV0001) SPLNBR(3) ");
    CFolderBaseSpoolFile shortJob(nullptr, "S1", "QSYSPRT", "3", "QPADEV0001JOHN      12345");
    EXPECT_EQ(shortJob.GetQualifiedJobName(), "");
    // A job that is not whole names no file to open.
    EXPECT_EQ(shortJob.CreateSpoolFileDefinition(), nullptr);
    EXPECT_TRUE(file.CanDelete() && file.HasProperties());
    EXPECT_FALSE(file.IsExplorable() || file.CanRename() || file.CanClear());
}

// An SQL table drops through the server library's QRUNSQL; found by a table search it
// bookmarks as the tables pane's search of its own library and file.
TEST(SqlTableFolder, ItsDropAndItsTableSearchBookmark)
{
    EXPECT_EQ(CFolderBaseSQLTable::DropCommand("MYLIB", "MAPTAB"), "QZKMGUI/QRUNSQL SQL('DROP TABLE MYLIB/MAPTAB')");
    CString title = "Tables Pane - OLD";
    EXPECT_EQ(CFolderBaseSQLTable::TableSearchViewInfo("type=CVantrelTablesPane,lib=OLD,file=*ALL,tables=0,PF=0,LF=0",
                                                       title, "mylib", "maptab"),
              "type=CVantrelTablesPane,lib=MYLIB,file=MAPTAB,tables=1,PF=1,LF=1");
    EXPECT_EQ(title, "Tables Pane - MYLIB, file=MAPTAB");
}
