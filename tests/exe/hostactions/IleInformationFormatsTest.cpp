// The ILE details pages' formats without a window or host: receivers built byte by byte and
// read through the format tables, the module lists' walk by entry sizes and the chunked
// reading of fixed-size lists.
#include "IleInformationFormats.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace
{
using namespace ileinfo;

// A receiver whose text and raw views are the same bytes.
struct IleReceiver
{
    explicit IleReceiver(size_t size) : bytes(size, '\0') {}
    IleReceiver& Text(int offset, const std::string& text)
    {
        std::memcpy(bytes.data() + offset, text.data(), text.size());
        return *this;
    }
    IleReceiver& Int(int offset, int value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[static_cast<size_t>(offset + i)] =
                static_cast<char>((static_cast<unsigned>(value) >> (24 - 8 * i)) & 0xff);
        return *this;
    }
    IleReceiver& Byte(int offset, int value)
    {
        bytes[static_cast<size_t>(offset)] = static_cast<char>(value);
        return *this;
    }
    View view() const
    {
        const auto* data = reinterpret_cast<const BYTE*>(bytes.data());
        return {data, data, static_cast<int>(bytes.size())};
    }
    std::string bytes;
};

// Label to value; a label met twice keeps its first value.
std::map<std::string, std::string> IleRows(const InfoFormat& format, const IleReceiver& receiver)
{
    std::map<std::string, std::string> rows;
    for (const ValueRow& row : ReadRows(format, receiver.view()))
        rows.emplace(row.label.ToStdString(), row.value.ToStdString());
    return rows;
}

bool HasIleRow(const std::map<std::string, std::string>& rows, const char* label)
{
    return rows.count(label) > 0;
}
} // namespace

// A module: the always-shown text row, the SQL section by its count, the code tables with
// their byte values, -1 as 0, kilobyte fields scaled before formatting, and the entry
// procedure's name by its offset and length.
TEST(IleInformationFormats, ModuleRowsFollowTheirConversionsAndSections)
{
    IleReceiver receiver(700);
    receiver.Text(28, "CLE       ")
        .Int(116, -1)
        .Byte(225, 'U')
        .Byte(254, 0)
        .Int(256, 600)
        .Int(260, 4)
        .Text(600, "main");
    auto rows = IleRows(Modi0100(), receiver);
    EXPECT_EQ(rows.at("Module attribute"), "CLE");
    EXPECT_EQ(rows.at("Text description"), "");
    EXPECT_EQ(rows.at("Module CCSID"), "0");
    EXPECT_EQ(rows.at("Module domain"), "U");
    EXPECT_EQ(rows.at("Enable performance collection"), "*NONE");
    EXPECT_EQ(rows.at("Teraspace storage enabled"), "*NO");
    EXPECT_EQ(rows.at("Program entry procedure name"), "main");
    EXPECT_FALSE(HasIleRow(rows, "Jovane module attributes"));
    for (const ValueRow& row : ReadRows(Modi0100(), receiver.view()))
    {
        if (row.label == "Text description" || row.label.IsEmpty() || row.label == "Module compatibility")
        {
            EXPECT_TRUE(row.always) << row.label.ToStdString();
        }
    }

    // A byte the table does not list shows as its character; "S" domain as *SYSTEM.
    receiver.Byte(254, 'Q').Byte(225, 'S').Byte(276, 'x').Int(356, 2).Text(439, ":");
    receiver.Int(260, 200); // the name would reach past the receiver
    rows = IleRows(Modi0100(), receiver);
    EXPECT_EQ(rows.at("Enable performance collection"), "Q");
    EXPECT_EQ(rows.at("Module domain"), "*SYSTEM");
    EXPECT_EQ(rows.at("Teraspace storage enabled"), "*YES");
    EXPECT_EQ(rows.at("Program entry procedure name"), "");
    EXPECT_EQ(rows.at("  Number of SQL statements"), "2");
    EXPECT_EQ(rows.at("  Time separator"), ":");
    receiver.Byte(254, 0xD0);
    EXPECT_EQ(IleRows(Modi0100(), receiver).at("Enable performance collection"), "*FULL *NONLEAF");

    IleReceiver sizes(420);
    sizes.Int(28, 3).Int(32, -1).Int(44, 3);
    const std::vector<ValueRow> sizeRows = ReadRows(Modi0200(), sizes.view());
    ASSERT_GE(sizeRows.size(), 7u);
    EXPECT_EQ(sizeRows[0].label, "Module size and limit information");
    EXPECT_EQ(sizeRows[1].label, "  Total module size:");
    EXPECT_EQ(sizeRows[2].label, "    Current");
    EXPECT_EQ(sizeRows[2].value, FormatByteSize(3000, false, false, true)) << "3 kilobytes are 3,000 bytes";
    EXPECT_EQ(sizeRows[3].value, "0 bytes");
    EXPECT_EQ(sizeRows[8].label, "    Current");
    EXPECT_EQ(sizeRows[8].value, "3 bytes") << "the debug space counts bytes";
}

// A program: OPM shows the two PASA rows and no ILE section; ILE the other way round; the
// SQL section only with statements; the teraspace byte's table; counts stay counts.
TEST(IleInformationFormats, ProgramRowsDependOnTheProgramType)
{
    IleReceiver opm(800);
    opm.Byte(160, ' ').Byte(327, 'U').Byte(328, 'N');
    auto rows = IleRows(Pgmi0200(), opm);
    EXPECT_FALSE(IsIleProgram(Pgmi0200(), opm.view()));
    EXPECT_EQ(rows.at("Type of program"), "OPM program");
    EXPECT_EQ(rows.at("  Update program automatic storage area (PASA)"), "*UPDPASA");
    EXPECT_EQ(rows.at("  Clear program automatic storage area (PASA)"), "*NOCLRPASA");
    EXPECT_FALSE(HasIleRow(rows, "ILE information"));
    EXPECT_FALSE(HasIleRow(rows, "Program SQL information"));

    IleReceiver ile(800);
    ile.Byte(160, 'B').Text(452, "MODA").Int(516, 2).Byte(731, 0x80).Int(348, 1).Text(442, "*READ");
    rows = IleRows(Pgmi0200(), ile);
    EXPECT_EQ(rows.at("Type of program"), "ILE program");
    EXPECT_FALSE(HasIleRow(rows, "  Update program automatic storage area (PASA)"));
    EXPECT_EQ(rows.at("  Program entry procedure module"), "MODA");
    EXPECT_EQ(rows.at("  Number of modules"), "2");
    EXPECT_EQ(rows.at("  Teraspace storage-enabled modules"), "*SOME");
    EXPECT_EQ(rows.at("  Allow blocking"), "*READ");
    EXPECT_EQ(ReadRows(Pgmi0200(), ile.view()).back().label, "  Storage model");
    ile.Byte(731, 'k');
    EXPECT_EQ(IleRows(Pgmi0200(), ile).at("  Teraspace storage-enabled modules"), "k");

    IleReceiver sizes(100);
    sizes.Int(68, 3).Int(72, 7);
    bool seen = false;
    for (const ValueRow& row : ReadRows(Pgmi0300(), sizes.view()))
    {
        if (row.label == "  Number of auxiliary storage segments:")
            seen = true;
        else if (seen && row.label == "    Current")
        {
            EXPECT_EQ(row.value, "3");
            break;
        }
    }
    EXPECT_TRUE(seen);
}

// A service program's code tables map every other value.
TEST(IleInformationFormats, ServiceProgramCodesHaveAValueForAnyOther)
{
    IleReceiver receiver(440);
    receiver.Byte(137, 'Z').Byte(432, 'Z').Byte(433, 'Z').Byte(224, 0x40).Text(121, "0123456789ABCDEF");
    const auto rows = IleRows(Spgi0100(), receiver);
    EXPECT_EQ(rows.at("User profile"), "*USER");
    EXPECT_EQ(rows.at("  Paging pool"), "*MACHINE");
    EXPECT_EQ(rows.at("  Paging amount"), "*BLOCK");
    EXPECT_EQ(rows.at("Teraspace storage-enabled modules"), "*ALL");
    EXPECT_EQ(rows.at("Current export signature"), "0123456789ABCDEF");
    receiver.Byte(137, 'O').Byte(224, 0xC0);
    EXPECT_EQ(IleRows(Spgi0100(), receiver).at("User profile"), "*OWNER");
    EXPECT_EQ(IleRows(Spgi0100(), receiver).at("Teraspace storage-enabled modules"), "*SOME");
}

// The list formats' columns: seventeen for a service program's modules with the source
// columns last; entry texts and integers read from their offsets.
TEST(IleInformationFormats, ListColumnsAndEntries)
{
    const ListFormat* modules = FindListFormat("SPGL0100");
    ASSERT_NE(modules, nullptr);
    ASSERT_EQ(modules->columns.size(), 17u);
    EXPECT_STREQ(modules->columns[0].heading, "Module");
    EXPECT_STREQ(modules->columns[12].heading, "Number of SQL statements");
    EXPECT_STREQ(modules->columns[16].heading, "Source Change Date");
    EXPECT_EQ(FindListFormat("SPGL0900"), nullptr);

    IleReceiver entry(508);
    entry.Text(20, "MODA").Text(80, "1260102030405").Int(324, 3);
    const std::vector<CString> texts = ReadEntry(*modules, entry.view(), 0, 508, 0);
    EXPECT_EQ(texts[0], "MODA");
    EXPECT_EQ(texts[3], "2026-01-02-03.04.05.000000");
    EXPECT_EQ(texts[12], "3");

    IleReceiver imports(300);
    imports.Int(20, 16).Int(24, 37).Text(32, "counter");
    const std::vector<CString> item = ReadEntry(*FindListFormat("PGML0400"), imports.view(), 0, 300, 0);
    EXPECT_EQ(item, (std::vector<CString>{"counter", "37", "16"}));
}

// Module entries walked by their sizes: names by offsets from the start of the space; an
// entry of size 0, one reaching past the piece and a count beyond the data end the walk; a
// name outside the piece is empty.
TEST(IleInformationFormats, VaryingEntriesStopAtBadSizesAndTheEndOfThePiece)
{
    const ListFormat& procedures = *FindListFormat("MODL0300");
    const int listOffset = 1000;
    const auto entries = [&](const IleReceiver& piece, int count)
    {
        std::vector<std::vector<CString>> rows;
        WalkVaryingEntries(piece.view(), count,
                           [&](int position, int size)
                           { rows.push_back(ReadEntry(procedures, piece.view(), position, size, listOffset)); });
        return rows;
    };
    IleReceiver piece(200);
    piece.Int(0, 56).Byte(24, 'P').Int(28, listOffset + 48).Int(32, 4).Text(48, "main");
    piece.Int(56, 56).Int(84, listOffset + 104).Int(88, 4).Text(104, "calc");
    piece.Int(112, 48).Int(140, listOffset + 5000).Int(144, 4);
    auto rows = entries(piece, 10);
    ASSERT_EQ(rows.size(), 3u) << "the fourth entry's size is 0";
    EXPECT_EQ(rows[0], (std::vector<CString>{"main", "Entry point", ""}));
    EXPECT_EQ(rows[1][0], "calc");
    EXPECT_EQ(rows[1][1], "Regular");
    EXPECT_EQ(rows[2][0], "") << "a name outside the piece";
    EXPECT_EQ(entries(piece, 2).size(), 2u);
    piece.Int(112, 100);
    EXPECT_EQ(entries(piece, 10).size(), 2u) << "the third entry reaches past the piece";
}

// Fixed-size lists in chunks of whole entries of at most 50,000 bytes: 600 entries of 100
// bytes are read as 500 and 100; an empty first column ends only its own chunk.
TEST(IleInformationFormats, FixedEntriesAreReadInChunks)
{
    EXPECT_EQ(ChunkEntries(600, 100), (std::vector<int>{500, 100}));
    EXPECT_EQ(ChunkEntries(500, 100), (std::vector<int>{500}));
    EXPECT_EQ(ChunkEntries(3, 60000), (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(ChunkEntries(0, 100).empty());
    EXPECT_TRUE(ChunkEntries(5, 0).empty());

    const int size = 300;
    const int count = 400; // 166 a chunk
    IleReceiver space(static_cast<size_t>(size) * count + 1);
    for (int i = 0; i < count; ++i)
        space.Text(1 + i * size + 28, i == 10 ? std::string() : "proc" + std::to_string(i));
    std::vector<std::pair<int, int>> reads;
    std::vector<std::string> shown;
    const ListFormat& exports = *FindListFormat("SPGL0600");
    const bool read = ReadFixedEntries(
        2, count, size,
        [&](int start, int length, View& chunk)
        {
            reads.emplace_back(start, length);
            const View whole = space.view();
            chunk = {whole.text + start - 1, whole.raw + start - 1, length};
            return true;
        },
        [&](const View& chunk, int base)
        {
            const std::vector<CString> texts = ReadEntry(exports, chunk, base, size, 0);
            if (texts[0].IsEmpty())
                return false;
            shown.push_back(texts[0].ToStdString());
            return true;
        });
    EXPECT_TRUE(read);
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_EQ(reads[0], std::make_pair(2, 166 * size));
    EXPECT_EQ(reads[1], std::make_pair(2 + 166 * size, 166 * size));
    EXPECT_EQ(reads[2], std::make_pair(2 + 332 * size, 68 * size));
    ASSERT_EQ(shown.size(), 10u + 234u) << "entries 11 to 166 are not shown";
    EXPECT_EQ(shown[9], "proc9");
    EXPECT_EQ(shown[10], "proc166");
    EXPECT_FALSE(ReadFixedEntries(
        1, 5, 10, [](int, int, View&) { return false; }, [](const View&, int) { return true; }));
}
