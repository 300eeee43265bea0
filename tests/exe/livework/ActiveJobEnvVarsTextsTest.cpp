#include "ActiveJobPageEnvVars.h"

#include <gtest/gtest.h>

namespace
{
// One listing line: name in 41 columns, the value field in 82, the CCSID in the last 5.
CString Line(const CString& name, const CString& value, const CString& ccsid)
{
    CString line = name;
    while (line.GetLength() < 41)
        line += ' ';
    line += value;
    while (line.GetLength() < 123)
        line += ' ';
    CString right = ccsid;
    while (right.GetLength() < 5)
        right = " " + right;
    return line + right;
}
} // namespace

TEST(ActiveJobEnvVarsTexts, TheListingWalkJoinsContinuationsAndSkipsWhatIsNotAVariable)
{
    const std::vector<CActiveJobPageEnvVars::ListingLine> lines = {
        {"1", "Display Job"},
        {"2", Line("", "'orphan'", "")}, // a continuation before any variable starts one with no name
        {"3", "Environment variables"},
        {"4", Line("CLASSPATH", "'/a/b:'", "1208")},
        {"5", Line("", "'/c/d:'", "")},
        {"6", Line("", "'/e'", "")},
        {"7", Line("EMPTY", "'", "37")},
        {"8", Line("UNQUOTED", "value", "37")},
        {"9", "short"},
        {"10", Line("LANG", "'de'", "37")},
        {"11", Line("Lang", "'x'", "37")},
        {"12", "* * * * *  E N D  O F  L I S T I N G  * * * * *"},
    };
    const auto map = CActiveJobPageEnvVars::ParseListing(lines);
    ASSERT_EQ(map.count("CLASSPATH"), 1u);
    EXPECT_EQ(map.at("CLASSPATH").m_strValue, "/a/b:/c/d:/e");
    EXPECT_EQ(map.at("CLASSPATH").m_strSequence, "4");
    EXPECT_EQ(map.at("CLASSPATH").m_strCCSID, "1208");
    ASSERT_EQ(map.count("EMPTY"), 1u);
    EXPECT_EQ(map.at("EMPTY").m_strValue, "");
    EXPECT_EQ(map.count("UNQUOTED"), 0u);
    EXPECT_EQ(map.at("LANG").m_strValue, "de");
    EXPECT_EQ(map.at("Lang").m_strValue, "x");
    // The orphan line starts a variable without a name, which the page does not list.
    EXPECT_EQ(map.count(""), 1u);
}

TEST(ActiveJobEnvVarsTexts, TheComparisonMarksEachNameByItsSides)
{
    CActiveJobPageEnvVars::EntryMap system, job;
    const auto put = [](CActiveJobPageEnvVars::EntryMap& map, const char* name, const char* value)
    { map[name] = CEnvVarEntry{CString(), name, value, "37"}; };
    put(system, "A", "1");
    put(job, "A", "1");
    put(system, "LANG", "en");
    put(job, "LANG", "de");
    put(job, "Lang", "x");
    put(system, "TZ", "UTC");
    const std::vector<std::array<CString, 4>> expected = {
        {"Match", "A", "1", "1"},
        {"Changed", "LANG", "de", "en"},
        {"Added", "Lang", "x", ""},
        {"Removed", "TZ", "", "UTC"},
    };
    EXPECT_EQ(CActiveJobPageEnvVars::Compare(system, job), expected);
}

#include "ActiveJobPageJVMArgsList.h"

TEST(ActiveJobJvmReportTexts, CreationOptionsSplitByTheirKind)
{
    const std::vector<CString> lines = {"wrapped before any row", "-Xmx512m", "-Xshareclasses:name=cache", "-Xint",
                                        "-Dfile.encoding=UTF-8", "-Dno.value", "-javaagent:/a.jar=x:1",
                                        "-agentpath:/lib/agent.so", "-Dlong=part1", "part2", "-verbose"};
    const std::vector<std::vector<CString>> expected = {
        {"-X", "mx", "512m"},       {"-X", "shareclasses", "name=cache"}, {"-X", "int", ""},
        {"-D", "file.encoding", "UTF-8"}, {"-D", "no.value", ""},         {"", "javaagent", "/a.jar=x:1"},
        {"", "agentpath", "/lib/agent.so"}, {"-D", "long", "part1part2"}, {"", "-verbose", ""},
    };
    EXPECT_EQ(CActiveJobPageJVMArgsList::ParseOptions(lines), expected);
}

TEST(ActiveJobJvmReportTexts, EntriesEndAtTheirDashAndTheLastWithoutOneIsLeftOut)
{
    const std::vector<CString> lines = {"Report of *PASEENVVAR", "PATH=/a:", "/b", "-", "NOEQUALS", "-",
                                        "LANG=C", "-", "LAST=never shown"};
    const std::vector<std::pair<CString, CString>> expected = {{"PATH", "/a:/b"}, {"", "NOEQUALS"}, {"LANG", "C"}};
    EXPECT_EQ(CActiveJobPageJVMArgsList::ParseEntries(lines), expected);
    // A first line with "=" starts the first entry.
    EXPECT_EQ(CActiveJobPageJVMArgsList::ParseEntries({"A=1", "-"}),
              (std::vector<std::pair<CString, CString>>{{"A", "1"}}));
}

TEST(ActiveJobJvmReportTexts, TheReportTextDropsHeadingsAndJoinsWrappedListItems)
{
    const std::vector<CActiveJobPageReport::ReportLine> lines = {
        {"1", "5770JV1 V7R5M0 4120KX2   Print JVM Job   Page  1"}, {"2", "Title"}, {"3", " -item one"},
        {"4", "   continued"}, {"5", "x  Page  2"}, {"6", " -item two"}};
    EXPECT_EQ(CActiveJobPageJVMArgs::ReportText(lines), "\r\nTitle\r\n -item one   continued\r\n -item two");
    const auto content = CActiveJobPageJVMArgsList::ContentLines(
        {{"1", "Job  . . . . . . :   QJVACMDSRV"}, {"2", "  -Xint  "}, {"3", "4120KX2 heading"}});
    EXPECT_EQ(content, std::vector<CString>{"-Xint"});
}
