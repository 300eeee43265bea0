// The object and library pages' statements and commands without a host: outside names reach
// SQL and CL only as literals, and the field list's type texts and numeric types.
#include "VantrelLibPageGen.h"
#include "VantrelObjectPageDetails.h"
#include "VantrelObjectPageFields.h"
#include "VantrelObjectPageFile.h"

#include <cstring>
#include <map>
#include <vector>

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

namespace
{
// A FILD0100 receiver of that many bytes, its physical section at 400.
std::vector<BYTE> FileReceiver(int length, int physicalOffset)
{
    std::vector<BYTE> bytes(static_cast<size_t>(length), 0);
    // A field past a short receiver's end is not in it.
    const auto put2 = [&](int at, int value)
    {
        if (at + 2 > length)
            return;
        bytes[at] = static_cast<BYTE>((value >> 8) & 0xFF);
        bytes[at + 1] = static_cast<BYTE>(value & 0xFF);
    };
    const auto put4 = [&](int at, int value)
    {
        put2(at, (value >> 16) & 0xFFFF);
        put2(at + 2, value & 0xFFFF);
    };
    put4(0, length);
    put2(41, 0);
    put2(43, -1);
    put2(45, 0);
    put2(58, -2);
    bytes[65] = 0x2C;
    put4(364, physicalOffset);
    if (length > 88)
        std::memcpy(&bytes[84], "Orders", 6);
    if (physicalOffset + 2 <= length)
        std::memcpy(&bytes[physicalOffset], "IC", 2);
    return bytes;
}

std::map<CString, CString> ShownRows(const std::vector<BYTE>& receiver, int length)
{
    std::map<CString, CString> shown;
    for (const CVantrelObjectPageFile::Row& row :
         CVantrelObjectPageFile::DescriptionRows("L", "F", receiver.data(), receiver.data(), length))
        if (!row.value.IsEmpty())
            shown[row.label] = row.value;
    return shown;
}
} // namespace

// The description's special values, and a receiver whose sections or fields lie beyond the
// bytes returned: those rows are left out and nothing past the bytes is read.
TEST(ObjectPageTexts, TheFileDescriptionMapsTheHostsSpecialValuesAndReadsOnlyTheBytesReturned)
{
    const std::vector<BYTE> whole = FileReceiver(464, 400);
    const std::map<CString, CString> rows = ShownRows(whole, 464);
    for (const auto& [label, value] : std::vector<std::pair<const char*, const char*>>{
             {"  Maximum members", "*NOMAX"},
             {"  Maximum file wait time", "*CLS"},
             {"  Records to force a write", "*NONE"},
             {"  Maximum record wait time", "*NOMAX"},
             {"  First supported version, release, mod level", "V4R4M0 file"},
             {"  Allocate storage", "*YES"},
             {"  Contiguous storage", "*YES"},
             {"  File text description", "Orders"},
             {"  Auxiliary storage pool ID", "1"}})
    {
        ASSERT_TRUE(rows.count(label)) << label;
        EXPECT_EQ(rows.at(label), value) << label;
    }
    // The section named past the end, and a receiver cut before the text.
    const std::vector<BYTE> outside = FileReceiver(464, 100000);
    EXPECT_FALSE(ShownRows(outside, 464).count("  Allocate storage"));
    const std::vector<BYTE> cut = FileReceiver(120, 400);
    const std::map<CString, CString> short_ = ShownRows(cut, 120);
    EXPECT_FALSE(short_.count("  File text description"));
    EXPECT_FALSE(short_.count("    Initial number of records "));
    EXPECT_EQ(short_.at("  Maximum members"), "*NOMAX");
}
