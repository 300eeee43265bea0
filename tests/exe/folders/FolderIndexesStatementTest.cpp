// The explorer indexes folder's catalogue query: its conditions per library, file and kinds.
#include "FolderIndexesStatement.h"

#include <gtest/gtest.h>

namespace
{
struct Case
{
    const char* library;
    const char* file;
    FolderIndexKinds kinds;
    const char* present;
    const char* absent;
};
} // namespace

TEST(FolderIndexesStatementTest, TheConditionsFollowTheLibraryFileAndKinds)
{
    const Case cases[] = {
        {"QSYS2",
         "",
         {},
         " AND A.SYSTEM_TABLE_SCHEMA = 'QSYS2' AND INDEX_TYPE IN('1', 'INDEX', 'PHYSICAL') ",
         "SYSTEM_TABLE_NAME ="},
        {"QZKM*", "", {}, " AND A.SYSTEM_TABLE_SCHEMA LIKE 'QZKM%'", "SYSTEM_TABLE_SCHEMA = "},
        {"", "abc", {}, " AND (A.SYSTEM_TABLE_NAME = 'ABC' OR A.TABLE_NAME = 'ABC') ", "SYSTEM_TABLE_SCHEMA ="},
        {"", "ORD*", {}, " AND (A.SYSTEM_TABLE_NAME LIKE 'ORD%' OR A.TABLE_NAME LIKE 'ORD%') ", "SCHEMA LIKE"},
        {"O'B", "", {}, "SCHEMA = 'O''B'", "'O'B'"},
        {"LIB", "", {false, false, false, false}, " AND INDEX_TYPE IN('1')  ORDER BY", "'INDEX'"},
        {"LIB",
         "",
         {false, false, true, true},
         "IN('1', 'LOGICAL', 'PRIMARY KEY', 'UNIQUE', 'FOREIGN KEY', 'TEMPORARY') ",
         "'PHYSICAL'"},
    };
    for (const Case& c : cases)
    {
        const CString sql = FolderIndexesStatement(c.library, c.file, c.kinds, "QUERY_USE_COUNT DESC");
        SCOPED_TRACE(std::string(c.library) + "/" + c.file);
        EXPECT_GE(sql.Find(c.present), 0) << sql;
        EXPECT_LT(sql.Find(c.absent), 0) << sql;
        EXPECT_TRUE(sql.Right(30) == CString(" ORDER BY QUERY_USE_COUNT DESC"));
        EXPECT_GE(sql.Find("FROM QSYS2/SYSTABLES A INNER JOIN QSYS2/SYSPARTITIONINDEXES B ON "), 0);
    }
}
