// SCS print data to text: line ends, empty lines, page breaks, position orders, the
// controls dropped, EBCDIC text of the upper half of the code page, and controls and
// lines that a read boundary cuts in two.
#include "ScsTextDecoder.h"

#include "HostCodePages.h"

#include <QtCore/QElapsedTimer>

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <string>
#include <vector>

namespace
{
// A run of print data: text (PC characters to EBCDIC 037) or control bytes as they stand.
struct Chunk
{
    std::string text;
    std::vector<BYTE> bytes;
};
Chunk T(const char* text)
{
    return {text, {}};
}
Chunk B(std::initializer_list<int> bytes)
{
    Chunk chunk;
    for (int b : bytes)
        chunk.bytes.push_back(static_cast<BYTE>(b));
    return chunk;
}

BYTE ToEbcdic(char32_t ch)
{
    const unsigned char* table = EbcdicToLatin1Table(37);
    for (int e = 0x40; e < 256; ++e)
        if (table[e] == ch)
            return static_cast<BYTE>(e);
    ADD_FAILURE() << "no EBCDIC 037 byte for " << static_cast<int>(ch);
    return 0x6F;
}

std::vector<BYTE> Raw(const std::vector<Chunk>& chunks)
{
    std::vector<BYTE> raw;
    for (const Chunk& chunk : chunks)
    {
        for (const char32_t ch : QString::fromUtf8(chunk.text.c_str()).toUcs4())
            raw.push_back(ToEbcdic(ch));
        raw.insert(raw.end(), chunk.bytes.begin(), chunk.bytes.end());
    }
    return raw;
}

// The host bytes in the workstation's code page, as the program-call layer converts them.
std::vector<BYTE> Converted(const std::vector<BYTE>& raw)
{
    const unsigned char* table = EbcdicToLatin1Table(37);
    std::vector<BYTE> text;
    for (BYTE b : raw)
        text.push_back(CodePointToAnsi(table[b]));
    return text;
}

// The data fed in reads cut at the given offsets.
CString Decode(const std::vector<Chunk>& chunks, std::vector<size_t> cuts = {})
{
    const std::vector<BYTE> raw = Raw(chunks);
    const std::vector<BYTE> text = Converted(raw);
    cuts.push_back(raw.size());
    CScsTextDecoder decoder;
    size_t from = 0;
    for (size_t cut : cuts)
    {
        EXPECT_TRUE(decoder.Feed(raw.data() + from, text.data() + from, static_cast<int>(cut - from)));
        from = cut;
    }
    decoder.Finish();
    return decoder.GetText();
}

constexpr int NL = 0x15;
constexpr int FF = 0x0C;
constexpr int CR = 0x0D;
constexpr int NUL = 0x00;
constexpr int PP = 0x34;
constexpr int AHPP = 0xC0;
constexpr int AVPP = 0xC4;
} // namespace

TEST(ScsTextDecoder, TurnsPrintDataIntoLines)
{
    const struct
    {
        const char* what;
        std::vector<Chunk> data;
        const char* text;
    } cases[] = {
        {"a pair of new lines ends a line, leading blanks removed",
         {T("  Job log"), B({NL, NL}), T("CPF1124"), B({NL, NL})},
         "Job log\r\nCPF1124\r\n"},
        {"a null and a new line end a line; an empty line stays",
         {T("A"), B({NUL, NL, NUL, NL}), T("B"), B({NUL, NL})},
         "A\r\n\r\nB\r\n"},
        {"a single new line and a carriage return are dropped", {T("A"), B({NL}), T("B"), B({CR}), T("C")}, "ABC"},
        {"a form feed starts the next page on a line of its own",
         {T("Page 1"), B({NUL, NL, FF, CR}), T("Page 2"), B({NUL, NL})},
         "Page 1\r\n\nPage 2\r\n"},
        {"a position order on an empty line gives blanks the line end removes",
         {B({PP, AHPP, 10, NL, NL}), T("X"), B({NUL, NL})},
         "\r\nX\r\n"},
        {"a position order in a line aligns what follows",
         {T("AB"), B({PP, AHPP, 10}), T("C"), B({NL, NL})},
         "AB        C\r\n"},
        {"a position at or before the line's end adds nothing", {T("ABCDEF"), B({PP, AHPP, 3}), T("G")}, "ABCDEFG"},
        {"a vertical position order is read as a position too", {T("A"), B({PP, AVPP, 4}), T("B")}, "A   B"},
        {"controls of the converted text are dropped", {T("A"), B({0x27, 0x2F, 0x37, 0x3F}), T("B")}, "AB"},
        {"the upper half of the code page shows as text",
         {T("Prüfung für Señor Ærø"), B({NL, NL})},
         "Prüfung für Señor Ærø\r\n"},
        {"the escape with a vertical order ends a line and keeps its blanks",
         {T("  X"), B({0xAE, AVPP}), T("Y")},
         "  X\r\nY"},
        {"the escape alone is dropped", {T("A"), B({0xAE}), T("B")}, "AB"},
        {"an empty file is no text", {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decode(c.data), CString(c.text)) << c.what;
}

TEST(ScsTextDecoder, APositionToColumn150PadsTheLineTo150Characters)
{
    const CString text = Decode({T("A"), B({PP, AHPP, 150}), T("B")});
    ASSERT_EQ(text.GetLength(), 151);
    EXPECT_EQ(text, "A" + CString(std::string(149, ' ').c_str()) + "B");
}

// Each read's bytes go on from where the last read stopped: a control cut in two by the
// read boundary is completed by the next read, and the line goes on.
TEST(ScsTextDecoder, AControlOrLineCutByAReadBoundaryIsCompletedByTheNextRead)
{
    const std::vector<Chunk> data = {T("AB"), B({PP, AHPP, 6}), T("CD"), B({NUL, NL}), T("  EF"), B({NL, NL})};
    const CString whole = Decode(data);
    ASSERT_EQ(whole, "AB    CD\r\nEF\r\n");
    const size_t size = Raw(data).size();
    for (size_t cut = 1; cut < size; ++cut)
        EXPECT_EQ(Decode(data, {cut}), whole) << "cut after byte " << cut;
    EXPECT_EQ(Decode(data, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), whole) << "a read of each byte";
}

// The caller is asked before the first byte and then every 4,096 bytes (or 50 ms): a walk
// stopped at the second question keeps the text of the bytes walked before it, at most 4,096.
TEST(ScsTextDecoder, AStoppedWalkKeepsTheTextReadSoFar)
{
    std::vector<Chunk> data;
    for (int line = 0; line < 500; ++line)
    {
        data.push_back(T("Line of the spooled file"));
        data.push_back(B({NL, NL}));
    }
    const std::vector<BYTE> raw = Raw(data);
    const std::vector<BYTE> text = Converted(raw);
    const CString whole = Decode(data);

    CScsTextDecoder stopped;
    int calls = 0;
    EXPECT_FALSE(stopped.Feed(raw.data(), text.data(), static_cast<int>(raw.size()), [&] { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
    const CString kept = stopped.GetText();
    EXPECT_TRUE(kept.GetLength() > 0 && kept.GetLength() <= 4096) << kept.GetLength();
    EXPECT_EQ(whole.Left(kept.GetLength()), kept);

    CScsTextDecoder full;
    calls = 0;
    QElapsedTimer took;
    took.start();
    EXPECT_TRUE(full.Feed(raw.data(), text.data(), static_cast<int>(raw.size()), [&] { return ++calls > 0; }));
    full.Finish();
    EXPECT_EQ(full.GetText(), whole);
    // 13,000 bytes: asked at 0, 4,096, 8,192 and 12,288, and once for each 50 ms the walk took.
    EXPECT_GE(calls, 4);
    EXPECT_LE(calls, 4 + static_cast<int>(took.elapsed() / 50) + 1);
}
