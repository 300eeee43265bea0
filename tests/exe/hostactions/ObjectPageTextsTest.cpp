// The object and library pages' statements and commands without a host: outside names reach
// SQL and CL only as literals, and the field list's type texts and numeric types.
#include "VantrelLibPageGen.h"
#include "VantrelObjectPageDetails.h"
#include "VantrelObjectPageFields.h"

#include <gtest/gtest.h>

TEST(ObjectPageTexts, NamesWithApostrophesReachTheStatementsAsLiterals)
{
    EXPECT_EQ(CVantrelObjectPageDetails::DataQueueStatement("o'lib", "q"),
              "SELECT * FROM QSYS2/DATA_QUEUE_INFO WHERE DATA_QUEUE_LIBRARY = 'O''LIB' AND DATA_QUEUE_NAME = 'Q' ");
    const CString subsystem = CVantrelObjectPageDetails::SubsystemStatement("L", "S') OR ('1'='1");
    EXPECT_TRUE(subsystem.Q().endsWith("WHERE SBSD = 'S'') OR (''1''=''1' AND SBSD_LIB = 'L' ")) << subsystem.GetString();
    const CString keys = CVantrelObjectPageFields::KeyColumnsStatement("L'B", "F");
    EXPECT_NE(keys.Find("A.system_table_schema = 'L''B' AND A.system_table_name = 'F'"), -1) << keys.GetString();
}

TEST(ObjectPageTexts, TheLibraryDescriptionCommandQuotesTheTextAndRefusesOtherNames)
{
    const struct
    {
        const char* library;
        const char* text;
        const char* command;
    } cases[] = {
        {"OPSLIB", "Ops' lib", "QSYS/CHGLIB LIB(OPSLIB) TYPE(*SAME) TEXT('Ops'' lib')"},
        {"OPSLIB", "", "QSYS/CHGLIB LIB(OPSLIB) TYPE(*SAME) TEXT('')"},
        {"OPSLIB", "''''", "QSYS/CHGLIB LIB(OPSLIB) TYPE(*SAME) TEXT('''''''''')"},
        {"OPS) TEXT(X", "a", ""},
        {"", "a", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVantrelLibPageGen::ChangeDescriptionCommand(c.library, c.text), c.command) << c.library;
}

TEST(ObjectPageTexts, FieldTypesShowTheirTextsAndNumericOnesTheirDigits)
{
    const struct
    {
        const char* letter;
        const char* text;
        bool numeric;
    } cases[] = {
        {"A", "Character", false},
        {"P", "Packed decimal", true},
        {"S", "Zoned decimal", true},
        {"B", "Binary", true},
        {"J", "Double-byte character set (DBCS) data only ", false},
        {"Z", "Timestamp", false},
        {"2", "Character large object (CLOB)", false},
        {"V", "V", false},
        {"", "", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CVantrelObjectPageFields::TypeText(c.letter), c.text) << c.letter;
        EXPECT_EQ(CVantrelObjectPageFields::IsNumericType(c.letter), c.numeric) << c.letter;
    }
}
