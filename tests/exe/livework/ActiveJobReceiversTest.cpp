// The live-job pages' readers of the host's receivers, on receivers built here: every count,
// offset and length is bounded by the bytes returned, an entry length of 0 ends a walk, and the
// flags and codes read as the pages show them.
#include "ActiveJobPageOpenFiles.h"
#include "ActiveJobPageOpenIFSFiles.h"
#include "ActiveJobPageSQLCursors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A receiver in PC text: its text and raw views are the same bytes.
struct Receiver
{
    explicit Receiver(size_t size) : bytes(size, 0) {}
    Receiver& Int(size_t at, int value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<size_t>(i)] = static_cast<BYTE>(static_cast<unsigned>(value) >> (24 - 8 * i));
        return *this;
    }
    Receiver& Text(size_t at, const std::string& text)
    {
        std::copy(text.begin(), text.end(), bytes.begin() + static_cast<long>(at));
        return *this;
    }
    const BYTE* data() const { return bytes.data(); }
    int size() const { return static_cast<int>(bytes.size()); }
    std::vector<BYTE> bytes;
};

Receiver OpenFile(Receiver receiver, size_t at, const std::string& file, const std::string& group, char option)
{
    receiver.Text(at, file).Text(at + 10, "LIB").Text(at + 50, group).Text(at + 68, std::string(1, option));
    receiver.Int(at + 76, 2).Int(at + 92, 7).Int(at + 84, 3).Int(at + 108, 1).Int(at + 116, 9).Int(at + 124, 4);
    return receiver;
}
} // namespace

TEST(ActiveJobReceivers, OpenFilesReadTheirOptionsScopesAndCountersWithinTheBytesReturned)
{
    Receiver receiver(24 + 3 * 128);
    receiver.Int(12, 24).Int(16, 3).Int(20, 128);
    receiver = OpenFile(receiver, 24, "A", "*DFTACTGRP", '0');
    receiver = OpenFile(receiver, 24 + 128, "B", "MYGROUP", '1');
    receiver = OpenFile(receiver, 24 + 256, "C", "*DFTACTGRP", '7');
    std::vector<COpenFileRow> rows =
        CActiveJobPageOpenFiles::DecodeOpenFiles(receiver.data(), receiver.data(), receiver.size());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].m_texts[5], "Input");
    EXPECT_EQ(rows[0].m_texts[6], "*ACTGRPDFN");
    EXPECT_EQ(rows[1].m_texts[5], "Output");
    EXPECT_EQ(rows[1].m_texts[6], "*JOB");
    EXPECT_EQ(rows[1].m_texts[7], "MYGROUP");
    EXPECT_EQ(rows[2].m_texts[5], "Update");
    EXPECT_EQ(rows[0].m_numbers, (std::array<int, 6>{2, 9, 7, 3, 1, 4}));

    // The last entry ends one byte past what was returned; a count past the entries; bad shapes.
    EXPECT_EQ(CActiveJobPageOpenFiles::DecodeOpenFiles(receiver.data(), receiver.data(), receiver.size() - 1).size(),
              2u);
    receiver.Int(16, 1000);
    EXPECT_EQ(CActiveJobPageOpenFiles::DecodeOpenFiles(receiver.data(), receiver.data(), receiver.size()).size(), 3u);
    for (const auto& [at, value] : std::vector<std::pair<size_t, int>>{{20, 0}, {20, -128}, {12, 0}, {12, -24}})
    {
        Receiver bad = receiver;
        bad.Int(at, value);
        EXPECT_TRUE(CActiveJobPageOpenFiles::DecodeOpenFiles(bad.data(), bad.data(), bad.size()).empty())
            << at << " " << value;
    }
}

TEST(ActiveJobReceivers, IfsUsageIsTheReferenceTheCheckOutAndLocksThenTheMode)
{
    struct Case
    {
        std::vector<size_t> flags;
        std::string user;
        const char* usage;
    };
    const Case cases[] = {
        {{96, 0}, "", "Current directory, Read only, Share (readers)"},
        {{84, 40}, "", ", save lock, Read/write, Share (all)"},
        {{}, "", ""},
        {{60, 76}, "", "Execute, Share (none)"},
        {{100, 104}, "", "File server reference"},
        {{112, 80, 92}, "BOB", ", checked out by BOB, attribute lock, link changes lock"},
        {{128, 88}, "", "NFS version 4 server reference, internal save lock"},
    };
    for (const Case& c : cases)
    {
        Receiver flags(132);
        for (const size_t at : c.flags)
            flags.Int(at, 1);
        flags.Text(116, c.user);
        EXPECT_EQ(CActiveJobPageOpenIFSFiles::UsageText(flags.data(), flags.data(), flags.size()), c.usage);
    }
    // Flags cut short are not read past their end.
    Receiver flags(132);
    flags.Int(96, 1).Int(112, 1).Text(116, "BOB");
    EXPECT_EQ(CActiveJobPageOpenIFSFiles::UsageText(flags.data(), flags.data(), 100), "Current directory");
}

namespace
{
// An entry of a referenced object: fixed part, flags, path structure with its UTF-16 path.
void PutReference(Receiver& receiver, size_t at, int length, const std::u16string& path, int type)
{
    receiver.Int(at, length).Int(at + 4, 64).Int(at + 16, 196).Int(at + 48, type);
    receiver.Int(at + 64 + 96, 1);
    receiver.Int(at + 196, 1200).Int(at + 196 + 16, static_cast<int>(path.size() * 2));
    for (size_t i = 0; i < path.size(); ++i)
    {
        receiver.bytes[at + 196 + 32 + 2 * i] = static_cast<BYTE>(path[i] >> 8);
        receiver.bytes[at + 196 + 32 + 2 * i + 1] = static_cast<BYTE>(path[i] & 0xff);
    }
}
} // namespace

TEST(ActiveJobReceivers, ReferencedObjectsKeepTheirPathsWholeAndStopAtAnEmptyEntry)
{
    Receiver receiver(32 + 3 * 256);
    receiver.Int(8, 3).Int(16, 32);
    PutReference(receiver, 32, 256, u"/home/a b", 4);
    PutReference(receiver, 32 + 256, 256, u"/dev/x", 13);
    std::vector<COpenIFSFileRow> rows =
        CActiveJobPageOpenIFSFiles::DecodeReferences(receiver.data(), receiver.data(), receiver.size());
    ASSERT_EQ(rows.size(), 2u) << "the third entry's length is 0: the walk ends";
    EXPECT_EQ(rows[0][0], "/home/a b");
    EXPECT_EQ(rows[0][1], "Current directory");
    EXPECT_EQ(rows[0][2], "QSYS.LIB");
    EXPECT_EQ(rows[1][2], "13");
    EXPECT_EQ(rows[0][4].GetLength(), 32);

    // An entry past the bytes returned is left out; so is a path past its entry.
    EXPECT_EQ(CActiveJobPageOpenIFSFiles::DecodeReferences(receiver.data(), receiver.data(), 32 + 256 + 255).size(), 1u);
    receiver.Int(32 + 196 + 16, 400);
    rows = CActiveJobPageOpenIFSFiles::DecodeReferences(receiver.data(), receiver.data(), receiver.size());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "");
}

TEST(ActiveJobReceivers, CursorsAreAllOrNoneAndABlankNameIsTheLongOne)
{
    Receiver receiver(700);
    receiver.Int(76, 650).Int(80, 8).Text(650, "SELECT 1");
    receiver.Int(64, 400).Int(68, 84).Int(72, 2);
    receiver.Text(400, "PGM").Text(410, "LIB").Text(420, "*PGM").Text(430, "C1").Text(448, "S1");
    receiver.Text(484, "PGM").Text(494, "LIB").Text(504, "*PGM");
    // The second cursor's short names are blank: its long ones lie behind the entries.
    receiver.Int(484 + 76, 600).Int(484 + 80, 20).Text(600, "A_VERY_LONG_CURSOR_X");
    receiver.Int(484 + 68, 620).Int(484 + 72, 19).Text(620, "A_LONG_STATEMENT_19");
    std::vector<CSQLCursorRow> rows =
        CActiveJobPageSQLCursors::DecodeCursors(receiver.data(), receiver.data(), receiver.size());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (CSQLCursorRow{"SELECT 1", "C1", "S1", "PGM", "LIB", "*PGM"}));
    EXPECT_EQ(rows[1][1], "A_VERY_LONG_CURSOR_X");
    EXPECT_EQ(rows[1][2], "A_LONG_STATEMENT_19");

    // One byte short of the last entry: no cursor at all; a long name past the bytes stays blank.
    EXPECT_TRUE(CActiveJobPageSQLCursors::DecodeCursors(receiver.data(), receiver.data(), 567).empty());
    receiver.Int(484 + 80, 200);
    rows = CActiveJobPageSQLCursors::DecodeCursors(receiver.data(), receiver.data(), receiver.size());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][1], "");
    receiver.Int(72, 0);
    EXPECT_TRUE(CActiveJobPageSQLCursors::DecodeCursors(receiver.data(), receiver.data(), receiver.size()).empty());
}
