// The SQL editor's naming conversion and its table-creating statement.
#include "SQLNamingRules.h"

#include <gtest/gtest.h>

TEST(SQLNamingRules, SeparatorsTurnOnlyAfterTheLibraryAndAroundTheKnownLibrariesAndFiles)
{
    const struct
    {
        const char* text;
        const char* library;
        bool toSQL;
        const char* converted;
    } cases[] = {
        // The report's library in lower case before a slash; QSYS2 is no QSYS.
        {"SELECT * FROM vkdata1/qapmjobmi, QSYS2/SYSTABLES", "VKDATA1", true,
         "SELECT * FROM vkdata1.qapmjobmi, QSYS2/SYSTABLES"},
        {"SELECT * FROM VKDATA1/MYFILE", "vkdata1", true, "SELECT * FROM VKDATA1.MYFILE"},
        // The library needs a blank before it; a file of the collector's prefix does not.
        {"FROM(VKDATA1/MYFILE) JOIN X/QAPMJOBL", "VKDATA1", true, "FROM(VKDATA1/MYFILE) JOIN X.QAPMJOBL"},
        {"SELECT * FROM vkdata1.qapmjobmi", "VKDATA1", false, "SELECT * FROM vkdata1/qapmjobmi"},
        // The fixed libraries wherever they stand; the server library comes out upper-cased.
        {"x qsys/a,QSYS/b,QTEMP/c,qtemp/d,QZKMGUI/e,qzkmgui/f", "", true,
         "x qsys.a,QSYS.b,QTEMP.c,qtemp.d,QZKMGUI.e,QZKMGUI.f"},
        {"T/qazkmcsj U/QAZKMCSJ V/qaypetidx W/QAYPETIDX", "", true,
         "T.qazkmcsj U.QAZKMCSJ V.qaypetidx W.QAYPETIDX"},
        // No library: a division keeps its slash, and a point after a blank stays.
        {"SELECT A / B, C /2 FROM T", "", true, "SELECT A / B, C /2 FROM T"},
        {"SELECT A .5 FROM T", "", false, "SELECT A .5 FROM T"},
        {"", "VKDATA1", true, ""},
    };
    for (const auto& one : cases)
        EXPECT_EQ(ConvertSQLNaming(one.text, one.library, one.toSQL), one.converted) << one.text;
}

TEST(SQLNamingRules, TheCreatedTableTakesTheQueryWithItsData)
{
    EXPECT_EQ(CreateTableStatement("QGPL", "T1", "SELECT * FROM A"),
              "CREATE TABLE QGPL/T1 AS (\nSELECT * FROM A) WITH DATA");
}
