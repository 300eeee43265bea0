// What the configuration's property pages read: vital product data keywords, the lines of
// the version text and each page's table.
#include "TovkConfigTexts.h"
#include "TovkSheet.h"

#include <gtest/gtest.h>

using namespace TovkConfigTexts;

TEST(TovkConfigTexts, VpdKeywordsRunToTheNextStar)
{
    const CString vpd = "*TM 7042-cr9*SE 21abcde*PN 01AF123*SZ 2097152*";
    EXPECT_EQ(VpdValue(vpd, "*TM"), "7042-CR9");
    EXPECT_EQ(VpdValue(vpd, "*SE"), "21ABCDE");
    EXPECT_EQ(VpdValue(vpd, "*PN"), "01AF123");
    EXPECT_EQ(VpdSize(vpd), "2.00");
    EXPECT_EQ(VpdSize("*TM 7042-CR9*SZ 2097152"), "") << "no closing star";
    EXPECT_EQ(VpdValue("*TM 7042-CR9*", "*SE"), "") << "no such keyword";
    EXPECT_EQ(VpdSize("*SZ many*"), "0.00");
}

TEST(TovkConfigTexts, VersionLinesEndAtTheirLineFeed)
{
    const CString version = "Version: 10\nRelease: 2\nService Pack: 1\nTovk Build level 20261101.1\nMF1\nMF2\n";
    EXPECT_EQ(VersionLine(version, "Version:", 9), "10");
    EXPECT_EQ(VersionLine(version, "Release:", 9), "2");
    EXPECT_EQ(VersionLine(version, "Service ", 14), "1");
    EXPECT_EQ(BuildLevel(version), "20261101.1");
    EXPECT_EQ(Fixes(version), "MF1\nMF2\n");
    const CString last = "Version: 10\nTovk Build level 20261101.1";
    EXPECT_EQ(BuildLevel(last), "") << "the build line is the last without a line feed";
    EXPECT_EQ(Fixes(last), "");
    EXPECT_EQ(VersionLine("Release: 2", "Release:", 9), "");
}

TEST(TovkConfigTexts, APageReadsItsTableQualifiedOnlyOnAHost)
{
    EXPECT_EQ(CTovkPageGen("S", " lib1 ", "c1", 1).Statement(), "SELECT * FROM TOVKCFGINFO_C1");
    EXPECT_EQ(CTovkPageGen("S", "lib1", "c1", 0).Statement(), "SELECT * FROM LIB1/TOVKCFGINFO_C1");
    EXPECT_EQ(CTovkPageNetwork("S", "LIB1", "C1", 0).Statement(), "SELECT * FROM LIB1/TOVKCFGNET_C1");
    EXPECT_EQ(CTovkPageRemote("S", "LIB1", "C1", 1).Statement(), "SELECT * FROM TOVKCFGREMOTE_C1");
}
