// A data manager's cells by their column's name: the name matches whatever its case, under
// the full case rules for letters outside ASCII, and the first column of a name wins.
#include "CachedRow.h"
#include "ODBCDataManager.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

TEST(FieldValueByName, NamesMatchWithoutCaseAndTheFirstOfANameWins)
{
    CVantrelQueryDefinition definition("", "", "", "");
    CODBCDataManager manager(&definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    manager.m_vecColumnNames = {"OBJNAME", "objtype", "Größe", "LIB", "LIB", "A_1", "\u212Aind", "A@B"};
    manager.m_mapRowCache.emplace(0, CCachedRow{"OBJ1", "*PGM", "12", "first", "second", "x", "kelvin", "at"});
    manager.m_lRecordCount = 1;
    const struct
    {
        const char* name;
        bool found;
        const char* value;
    } cases[] = {
        {"OBJNAME", true, "OBJ1"},
        {"objname", true, "OBJ1"},
        {"ObjType", true, "*PGM"},
        {"GRÖSSE", false, ""},
        {"GRÖßE", true, "12"},
        {"größe", true, "12"},
        {"LIB", true, "first"},
        {"lib", true, "first"},
        {"A_1", true, "x"},
        {"a_1", true, "x"},
        {"A-1", false, ""},
        {"a\x7f"
         "1",
         false, ""},
        {"KIND", true, "kelvin"},
        {"kind", true, "kelvin"},
        {"OBJNAM", false, ""},
        {"OBJNAMEX", false, ""},
        {"a@b", true, "at"},
        {"A`B", false, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CString value = "unchanged";
        EXPECT_EQ(manager.GetFieldValue(CString(c.name), value, 0) != FALSE, c.found);
        EXPECT_EQ(value, CString(c.value));
    }
}
