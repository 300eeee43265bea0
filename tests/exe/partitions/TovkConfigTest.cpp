// The console configuration capture's texts: its command list per console and managed
// system, the host program's parameter and CALL, and the console's managed systems.
#include "TovkConfig.h"
#include "NumberText.h"
#include "TovkConfigLoader.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace
{
QStringList CaptureTexts(const std::vector<CString>& list)
{
    QStringList texts;
    for (const CString& text : list)
        texts << text.Q();
    return texts;
}
} // namespace

TEST(TovkConfigTest, TheCommandListHasTheConsolesSevenThenThirteenPerManagedSystemInOrder)
{
    CTovkConfig config("TOVK1");
    std::vector<CString> commands;
    config.BuildCommandList(commands);
    EXPECT_EQ(CaptureTexts(commands), QStringList({"lssyscfg -r sys", "lstovk -v", "lstovk  -V", "lstovk -b",
                                                   "lstovk -l", "lstovk -n", "lstovk -r"}));

    config.m_vecManagedSystems = {"SYS1", "My System"};
    commands.clear();
    config.BuildCommandList(commands);
    ASSERT_EQ(commands.size(), 7u + 2 * 13);
    EXPECT_EQ(
        CaptureTexts(std::vector<CString>(commands.begin() + 7, commands.begin() + 20)),
        QStringList({"lshwres -r mem -m SYS1 --level sys", "lshwres -r proc -m SYS1 --level sys",
                     "lslic -t syspower -m SYS1", "lshwres -r mempool -m SYS1", "lshwres -r mem -m SYS1 --level lpar",
                     "lshwres -r proc -m SYS1 --level lpar", "lssyscfg -r lpar -m SYS1", "lshwres -r procpool -m SYS1",
                     "lshwres -r io --rsubtype slot -m SYS1", "lshwres -r virtualio --rsubtype vswitch -m SYS1",
                     "lshwres -r virtualio --rsubtype scsi -m SYS1",
                     "lshwres -r virtualio --rsubtype fc -m SYS1 --level lpar",
                     "lshwres -r virtualio --rsubtype eth -m SYS1 --level lpar"}));
    // A name with a blank stays one word of the console's command line.
    EXPECT_EQ(commands[20], "lshwres -r mem -m \"My System\" --level sys");
}

TEST(TovkConfigTest, ConsoleWordsQuoteOnlyWhatTheShellWouldSplit)
{
    const struct
    {
        const char* name;
        const char* word;
    } cases[] = {
        {"SYS1", "SYS1"},
        {"Server-9009-42A-SN78A1B2C", "Server-9009-42A-SN78A1B2C"},
        {"My System", "\"My System\""},
        {"a\"b", "\"a\\\"b\""},
        {"it's", "\"it's\""},
        // The shell's other syntax is quoted too; what it still reads within quotes is escaped.
        {"SYS1;reboot", "\"SYS1;reboot\""},
        {"A|B", "\"A|B\""},
        {"$(id)", "\"\\$(id)\""},
        {"`id`", "\"\\`id\\`\""},
        {"back\\slash", "\"back\\\\slash\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTovkConfig::ConsoleWord(c.name), c.word) << c.name;
}

TEST(TovkConfigTest, TheHostProgramTextIsAlways265CharactersAndItsLiteralsAreDoubled)
{
    const CString shortText = CTovkConfig::HostProgramText("TOVK1", "SYS1, SYS2");
    ASSERT_EQ(shortText.GetLength(), 265);
    EXPECT_EQ(shortText.Left(65).TrimRight(), "TOVK1");
    EXPECT_EQ(shortText.Mid(65).TrimRight(), "SYS1, SYS2");

    const CString longText = CTovkConfig::HostProgramText(CString('C', 70), CString('F', 210));
    ASSERT_EQ(longText.GetLength(), 265);
    EXPECT_EQ(longText, CString('C', 65) + CString('F', 200));

    TovkCaptureParms parms;
    parms.m_strConsole = "TOVK1";
    parms.m_strSchema = "TOVKDATA";
    parms.m_strCollection = "CAP1";
    parms.m_strFilter = "O'Brien";
    EXPECT_EQ(CTovkConfig::HostProgramCall(parms), "CALL QZKMHWCRTC ('TOVKDATA', 'CAP1', '" +
                                                       PadOrTruncate("TOVK1", 65) + PadOrTruncate("O''Brien", 201) +
                                                       "')");
}

TEST(TovkConfigTest, ManagedSystemsAreSplitAtTheirFirstCommaAndOnlyActiveOnesKeptWithoutStates)
{
    // The console's answer holds a name and a state per line: a third field is dropped, so a
    // line "SYS,5,Operating" names "SYS" in state "5".
    const CString output = "SYS-A,Operating\r\nSYS-B,No Connection\nSYS-C,Standby\nSYS-D,operating\n\nno state\n"
                           ",Operating\nSYS,5,Operating\nSYS-E,Operating,extra  \n";
    EXPECT_EQ(CaptureTexts(CPartitionHelper::ManagedSystemsOf(output, false)),
              QStringList({"SYS-A", "SYS-C", "SYS-E"}));
    EXPECT_EQ(CaptureTexts(CPartitionHelper::ManagedSystemsOf(output, true)),
              QStringList({"SYS-A, Operating", "SYS-B, No Connection", "SYS-C, Standby", "SYS-D, operating",
                           "SYS, 5", "SYS-E, Operating"}));
    EXPECT_TRUE(CPartitionHelper::ManagedSystemsOf("", false).empty());
    EXPECT_EQ(CTovkConfig::ImportCommand("/home/u/TOVK/TOVK1/", "CAP1"), "import /home/u/TOVK/TOVK1/, CAP1");
}

TEST(TovkConfigLoaderTest, ConsoleLinesKeepQuotedCommasAndUpperCaseTheirNames)
{
    using Record = CTovkConfigLoader::Record;
    const struct
    {
        const char* line;
        Record record;
    } cases[] = {
        {"name=SYS1,state=Operating", {{"NAME", "SYS1"}, {"STATE", "Operating"}}},
        {"name=Pool,\"lpar_names=A,B\",lpar_ids=\"1,2\"",
         {{"NAME", "Pool"}, {"LPAR_NAMES", "A,B"}, {"LPAR_IDS", "1,2"}}},
        {"description=PCIe3 4-port 1GbE Adapter,x=", {{"DESCRIPTION", "PCIe3 4-port 1GbE Adapter"}, {"X", ""}}},
        {"No results were found.", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTovkConfigLoader::ParseLine(c.line), c.record) << c.line;
    EXPECT_EQ(CTovkConfigLoader::ParseLines("a=1\r\nno equals\n\nb=2\n").size(), 2u);

    CString folder;
    CString collection;
    ASSERT_TRUE(CTovkConfigLoader::ParseImportCommand("import /home/u/TOVK/TOVK1/, CAP1", folder, collection));
    EXPECT_EQ(folder, "/home/u/TOVK/TOVK1/");
    EXPECT_EQ(collection, "CAP1");
    for (const char* text : {"importx /a, C", "import /a", "import , C", "DLTLIB X"})
        EXPECT_FALSE(CTovkConfigLoader::ParseImportCommand(text, folder, collection)) << text;
}
