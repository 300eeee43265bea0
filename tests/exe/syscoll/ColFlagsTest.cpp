#include "FolderZYVCol.h"
#include "FolderZYVColFlags.h"
#include "SysColl.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A flags text with "1" at the positions, other places "0", and the disk digit.
CString FlagsText(std::initializer_list<int> positions, char disk = '0', int length = 69)
{
    std::string text(static_cast<size_t>(length), '0');
    for (int position : positions)
        text[static_cast<size_t>(position)] = '1';
    if (length > 7)
        text[7] = disk;
    return CString(text.c_str());
}

// The six critical files present.
const std::initializer_list<int> kCritical = {0, 2, 3, 4, 18, 54};

CFolderZYVColFlags Decoded(const CString& flags, const CString& release = "740", const CString& name = "Q123")
{
    CFolderZYVColFlags record;
    record.SetFlags(flags, release, name);
    return record;
}
} // namespace

TEST(ZYVColFlags, EmptyTextMissesEveryCriticalFileAndOffersOnlyThePlanCacheFallback)
{
    CFolderZYVColFlags record = Decoded("");
    EXPECT_EQ(record.GetStatusText(), "CRITICAL FILES MISSING: SYSTEM, CONF, JOBWT, JOBWTG, JOBMI, JOBOS");
    EXPECT_FALSE(record.m_bReady);
    EXPECT_EQ(record.GetReportVersions(), ", 79");
    EXPECT_EQ(record.GetAnalysesRun(), "");
    EXPECT_EQ(record.GetAnalysesDescription(), "");
}

TEST(ZYVColFlags, OnlyOneIsTrueAndTheDiskDigitCountsAsANumber)
{
    struct Case
    {
        const char* flags;
        bool system;
        bool disk;
        bool freeSpace;
    } cases[] = {
        {"001", true, false, false},       {"00Y", false, false, false},     {"00x0000", false, false, false},
        {"0010000200", true, true, false}, {"0000000300", false, true, true}, {"000000030", false, true, true},
        {"0000000A", false, false, false}, {"00100009", true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.flags);
        CFolderZYVColFlags record = Decoded(c.flags);
        EXPECT_EQ(record.Has(CFolderZYVColFlags::kSystem), c.system);
        EXPECT_EQ(record.HasDisk(), c.disk);
        EXPECT_EQ(record.HasFreeSpaceMap(), c.freeSpace);
    }
}

TEST(ZYVColFlags, StatusTextsFollowTheFilesPresent)
{
    struct Case
    {
        CString flags;
        const char* status;
    } cases[] = {
        {FlagsText({0, 2, 3, 4, 18, 54, 6, 8, 19}, '3'), "Ready"},
        {FlagsText({0, 2, 3, 4, 18, 54}), "Ready - Missing: ISUM, DISK, DISKRB, POOLB"},
        {FlagsText({0, 2, 3, 4, 18}, '3'), "CRITICAL FILES MISSING: JOBWTG"},
        {FlagsText({0, 2, 3, 4, 18, 54, 6, 8, 19, 53}, '3'), "Ready - QAPMSYSTEM is missing intervals"},
        {FlagsText({0, 2, 3, 4, 18, 54, 6, 8, 19, 48}, '3'), "SANITIZED - Ready"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(Decoded(c.flags).GetStatusText(), c.status);
    }
}

TEST(ZYVColFlags, SummarisedNeedsTheNewerPartsFrom720On)
{
    struct Case
    {
        const char* release;
        std::initializer_list<int> positions;
        bool summarised;
    } cases[] = {
        {"710", {14, 15, 16, 17}, true},
        {"720", {14, 15, 16, 17}, false},
        {"720", {14, 15, 16, 17, 62, 67}, true},
        {"740", {14, 15, 17, 62, 67}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.release);
        EXPECT_EQ(Decoded(FlagsText(c.positions), c.release).m_bSummarized != FALSE, c.summarised);
    }
}

TEST(ZYVColFlags, AnalysisCodesTakeTheCombinedFormsWhereTheirPartsMeet)
{
    struct Case
    {
        CString flags;
        const char* release;
        const char* codes;
    } cases[] = {
        {FlagsText({14, 15, 16, 17, 62, 67}), "740", "SUM, SIT"},
        {FlagsText({13, 36}), "730", "XA"},
        {FlagsText({52, 58, 59, 60}), "750", "XA"},
        {FlagsText({52, 58, 59}), "750", "XCSN"},
        {FlagsText({9, 10}), "730", "XSTGV, XSTGD"},
        {FlagsText({9, 10}), "740", ""},
        {FlagsText({56, 12, 28, 24}), "740", "SA"},
        {FlagsText({56, 12}), "740", "IT, LH"},
        {FlagsText({12, 28}), "740", "LH, TL"},
        {FlagsText({61, 64}), "740", "DM"},
        {FlagsText({64}), "740", "TP"},
        {FlagsText({61, 43, 20}), "740", "LK, PC, Q7"},
        {FlagsText({}, '3'), "730", "FS"},
        {FlagsText({}, '3'), "740", ""},
        {FlagsText({63, 26, 25, 57, 42}), "750", "WLC, IA, SP, VP, XC"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.codes);
        EXPECT_EQ(Decoded(c.flags, c.release).GetAnalysesRun(), c.codes);
    }
    EXPECT_EQ(Decoded(FlagsText({63, 43}), "750").GetAnalysesDescription(),
              CString("XC - Disk -> ") + CFolderZYVColFlags::StorageVirtualisationNames() +
                  "\nPC - SQL plan cache\n");
}

TEST(ZYVColFlags, ReportVersionsListWhatTheDataSupports)
{
    struct Case
    {
        CString flags;
        const char* release;
        const char* versions;
    } cases[] = {
        {FlagsText({6}, '3'), "740", ", 13, 71, 102, 83, 79"},
        {FlagsText({26, 14, 15, 16, 17, 62, 67}), "740", ", 51, 52, 64, 79"},
        {FlagsText({51}), "740", ", 51, 84, 79"},
        {FlagsText({51, 6}), "740", ", 102, 51, 85, 79"},
        {FlagsText({13, 36, 43, 44, 32, 66, 68}), "730", ", 12, 58, 62, 95, 77, 76, 101, 103, 104"},
        {FlagsText({58, 59, 60, 28}), "750", ", 53, 54, 82, 62, 79"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.versions);
        EXPECT_EQ(Decoded(c.flags, c.release).GetReportVersions(), c.versions);
    }
    CFolderZYVColFlags extra;
    extra.m_strExtraReportVersions = "105";
    extra.SetFlags(FlagsText({43}), "740", "Q1");
    EXPECT_EQ(extra.GetReportVersions(), ", 76, 105");
}

TEST(ZYVColFlags, MissingFilesTextNamesOptionalFilesUnlessTheCollectionIsRNamed)
{
    const CString ready = FlagsText({0, 2, 3, 4, 18, 54, 6, 8, 19, 12, 24, 27, 28, 41, 42, 43, 56, 20}, '2');
    const CString sv = CString("QAPMXSCACH - Disk -> ") + CFolderZYVColFlags::StorageVirtualisationNames() + "\n";
    struct Case
    {
        const char* name;
        const char* release;
        CString expected;
    } cases[] = {
        {"Q123", "730",
         "The optional files listed below are missing or empty and related graphs/reports will not appear.\n"
         "QAPMDISK - Disk -> free space map columns missing\n"
         "QAPMXSTGV - Disk -> DS cache statistcs \n"
         "QAPMXSTGD - Disk -> SCSI links, PPRC links, DS ranks\n"},
        {"R123", "730",
         "The optional files listed below are missing or empty and related graphs/reports will not appear.\n"
         "QAPMDISK - Disk -> free space map columns missing\n"},
        {"R123", "750",
         "The optional files listed below are missing or empty and related graphs/reports will not appear.\n" + sv},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CString(c.name) + c.release);
        EXPECT_EQ(Decoded(ready, c.release, c.name).GetStatusExplanation(), c.expected);
    }
    // Without the critical files the base's warning leads and no heading is added.
    const CString missing = Decoded(FlagsText({0, 2, 3, 4, 18}, '3'), "740", "R1").GetStatusExplanation();
    EXPECT_TRUE(missing.Find("CRITICAL FILES are missing") == 0) << missing.GetString();
    EXPECT_GE(missing.Find("QAPMJOBWTG - Wait buckets (idle) statistics - CRITICAL FILE\n"), 0);
    EXPECT_LT(missing.Find("The optional files"), 0);
}

TEST(ZYVColFlags, CopyKeepsTheDecodedFlags)
{
    CFolderZYVColFlags record = Decoded(FlagsText({0, 2, 3, 4, 18, 54, 13, 36}, '3'), "730");
    const CFolderZYVColFlags copy(record);
    EXPECT_EQ(const_cast<CFolderZYVColFlags&>(copy).GetAnalysesRun(), "FS, XA");
    EXPECT_TRUE(copy.Has(CFolderZYVColFlags::kJobWTG));
}

TEST(ZYVColFlags, ReleaseTextsThatAreNoThreeDigitsTakeTheOlderRules)
{
    InstallSysColl();
    for (const char* release : {"V7R4M0", "7.4", "abc", ""})
    {
        SCOPED_TRACE(release);
        // Below 720 the first four summary parts suffice, and the lines of 720 on (free
        // space map, virtual processors) are not asked for.
        CFolderZYVColFlags record = Decoded(FlagsText({0, 2, 3, 4, 18, 54, 6, 8, 19, 14, 15, 16, 17}, '2'), release);
        EXPECT_TRUE(record.m_bSummarized);
        const CString explanation = record.GetStatusExplanation();
        EXPECT_EQ(explanation.Find("free space map"), -1) << explanation.ToStdString();
        EXPECT_EQ(explanation.Find("QAPMSYSVP"), -1) << explanation.ToStdString();
        EXPECT_EQ(record.GetAnalysesRun().Find("FS"), -1);

        // A listed row of that release is never shown summarised, and its version filter
        // takes the detail versions.
        CFolderZYVCol folder(nullptr, "QPFRDATA", "Q001000000", "SIMHOST", false);
        folder.SetCollectionRow(CFolderZYVCol::kListed, "text", FlagsText({0, 2, 3, 4, 18, 54, 14, 15, 16, 17, 62, 67}),
                                release, "38", "15", "2026-12-01-00.00.00.000000", "2026-12-01-01.00.00.000000",
                                "SIMHOST", "P9", false, "Tuesday");
        EXPECT_FALSE(folder.IsZYVSummarized());
        folder.m_strVRMText = release;
        const CString filter = folder.GetReportVersionFilter();
        EXPECT_EQ(filter.Left(45), " AND (SQRYVER IS NULL OR SQRYVER IN(-1, 0, 32") << filter.ToStdString();
        EXPECT_EQ(filter.Right(2), "))");
    }
}
