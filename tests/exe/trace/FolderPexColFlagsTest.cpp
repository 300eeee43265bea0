// The trace flags decoder: options, report versions, event types, files and status lines
// of flags texts built position by position.
#include "FolderPexColFlags.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace
{
// A flags text of the length with "1" at the positions.
CString Flags(std::initializer_list<int> positions, int length = 139)
{
    QString text(length, QChar('0'));
    for (int position : positions)
        if (position < length)
            text[position] = QChar('1');
    return CString(text);
}

bool HasVersion(CFolderPexColFlags& flags, int version)
{
    const CString list = flags.GetReportVersionList() + ",";
    return list.Find(CString::Formatted(", %d,", version)) >= 0;
}
} // namespace

TEST(FolderPexColFlagsTest, FlagsTextsDecodeToTheirOptionsVersionsAndStatus)
{
    struct Case
    {
        const char* what;
        CString flags;
        int type;
        const char* level;
        const char* letters;
        std::initializer_list<int> versions;
        std::initializer_list<int> absent;
        const char* status;
    };
    const Case cases[] = {
        {"empty", CString(), -1, "", "", {}, {1, 2, 84}, "Ready"},
        {"critical files of a trace", Flags({1, 3}), 0, "", "", {1}, {}, "CRITICAL FILES MISSING: EVENT"},
        {"all critical files", Flags({1, 2, 3}), 0, "", "", {1}, {},
         "Ready - Missing: IAD, PROCI, BASE"},
        {"every trace file", Flags({1, 2, 3, 39, 41, 42}), 0, "", "", {1, 14, 107, 108}, {}, "Ready"},
        {"detail options without the detail flag", Flags({1, 2, 3, 6, 26, 30}), 0, "", "", {1}, {25, 84, 91},
         "Ready - Missing: IAD, PROCI, BASE"},
        {"detail options with the detail flag", Flags({1, 2, 3, 6, 26, 30, 31}), 0, "", "ACTG, CPU, LCK",
         {25, 84, 91}, {}, "Ready - Missing: IAD, PROCI, BASE"},
        {"call stacks alone add 102", Flags({5}), 1, "", "STK", {40, 102, 104}, {99}, "Ready"},
        {"position 35 adds 99 and 102", Flags({35}), 1, "", "", {99, 102}, {}, "Ready"},
        {"ASM only with trace details", Flags({40}), 1, "", "", {}, {106}, "Ready"},
        {"ASM with trace details", Flags({21, 40}), 1, "", "ASM, TRC", {46, 106}, {}, "Ready"},
        {"flat statistics with its file", Flags({17, 38}, 70), 2, "", "FLAT", {44, 17}, {18}, "Ready"},
        {"hierarchical statistics", Flags({19, 38}, 70), 4, "", "HIER", {45, 17, 18}, {}, "Ready"},
        {"statistics without their file", Flags({17}, 70), 3, "", "FLAT", {44}, {17},
         "CRITICAL FILES MISSING: STATS"},
        {"a level-9 trace", Flags({1, 2, 3, 39, 41, 42}), 0, "9", "", {94, 105}, {92, 93}, "Ready"},
        {"the PMCO events", Flags({1, 2, 3, 39, 41, 42, 116}), 0, "", "", {103}, {47},
         "Ready - Contains: PMCO2"},
        {"dumped twice", Flags({1, 2, 3, 45}), 0, "", "", {1}, {}, "Error: Data dumped twice.  RUNI has 2 or more records."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CFolderPexColFlags flags;
        flags.m_strLevel = c.level;
        flags.ParseFlags(c.flags, "750", "COL1", c.type);
        EXPECT_EQ(flags.GetOptionLetters(), c.letters);
        EXPECT_EQ(flags.GetReportVersionList().Left(1), "0");
        for (int version : c.versions)
            EXPECT_TRUE(HasVersion(flags, version)) << version << " in " << flags.GetReportVersionList().ToStdString();
        for (int version : c.absent)
            EXPECT_FALSE(HasVersion(flags, version)) << version << " in " << flags.GetReportVersionList().ToStdString();
        EXPECT_EQ(flags.GetStatusText(), c.status);
    }
}

TEST(FolderPexColFlagsTest, EventTypesOfATraceAreListedNamedAndDescribed)
{
    CFolderPexColFlags flags;
    // PGM, DSKSVR (with 110), the mutex clean-up and MI entry/exit groups, RMTPDIO.
    flags.ParseFlags(Flags({1, 2, 3, 39, 41, 42, 92, 101, 115 + 16, 115 + 22, 115 + 23}), "750", "COL1", 0);
    EXPECT_EQ(flags.GetEventTypes(), "PGM, DSKSVR, RMTPDIO, MTXCLNUP, MIEE");
    EXPECT_TRUE(HasVersion(flags, 61));
    EXPECT_TRUE(HasVersion(flags, 110));
    EXPECT_TRUE(HasVersion(flags, 86));
    EXPECT_EQ(flags.GetStatusText(), "Ready - Contains: PGM, DSKSVR, RMTPDIO, MTXCLNUP, MIEE");
    // A text search: PDIO is found inside RMTPDIO.
    EXPECT_EQ(flags.GetEventTypeDescriptions(),
              CString("PGM - Program events\nDSKSVR - Disk server events\nRMTPDIO - Remote physical disk I/O\n"
                      "PDIO - Physical disk I/O\nMTXCLNUP - Mutex cleanup\nMIEE - MI entry/exit\n"));
    EXPECT_EQ(flags.GetMissingFilesText(), CString("Event types include: ") + flags.GetEventTypeDescriptions());
}

TEST(FolderPexColFlagsTest, MissingFilesAreExplainedAndAnUnavailableCollectionSaysSo)
{
    CFolderPexColFlags flags;
    flags.ParseFlags(Flags({1, 2, 3}), "750", "COL1", 0);
    EXPECT_EQ(flags.GetMissingFilesText(),
              CString("Files are missing or empty and related graphs and reports will either not be available or "
                      "won't work.\nQAYPEIAD - call stacks\nQAYPEPROCI - call stacks procedure resolution\nQAYPEBASE - "
                      "call stack level 0, taskswitch, PMCO, activation groups, CPU Switch, workload capping and "
                      "more\n"));
    flags.m_bUnavailable = true;
    EXPECT_FALSE(flags.GetStatusText().IsEmpty());
    EXPECT_EQ(flags.GetStatusText().Find("Ready"), -1);
}

TEST(FolderPexColFlagsTest, PositionsPastTheEndOfAShortTextAreNotSet)
{
    for (const CString& text : {CString("1"), CString("21"), CString("311"), Flags({1, 2, 3}, 4), CString("x1y")})
    {
        SCOPED_TRACE(text.ToStdString());
        CFolderPexColFlags flags;
        flags.ParseFlags(text, "750", "COL1", 0);
        EXPECT_TRUE(flags.GetOptionLetters().IsEmpty());
        EXPECT_TRUE(flags.GetEventTypes().IsEmpty());
    }
    CFolderPexColFlags scaled;
    scaled.ParseFlags("2", "750", "C", 1);
    EXPECT_EQ(scaled.m_strScale, ".1");
    scaled.ParseFlags("3", "750", "C", 1);
    EXPECT_EQ(scaled.m_strScale, ".01");
}
