// The Frestel collection wizard's data without a window: its remembered options, the command
// lines and summary it gives, and the page checks as tables.
#include "ConnectionDialogsSupport.h"

#include "FrestelWizData.h"
#include "FrestelWizIds.h"
#include "VantrelPreferences.h"

#include <memory>

namespace
{
struct FrestelWizDataTest : ConnectionDialogsFixture
{
    static std::unique_ptr<CFrestelWizData> Make(int startMode, const char* system = "VIOS1")
    {
        return std::make_unique<CFrestelWizData>(nullptr, system, startMode, nullptr);
    }
};
} // namespace

TEST_F(FrestelWizDataTest, OptionsStartFromTheirDefaultsAndComeBackNextTime)
{
    {
        auto data = Make(0);
        EXPECT_TRUE(data->m_bCollectNMON);
        EXPECT_FALSE(data->m_bCollectAdvisor);
        EXPECT_TRUE(data->m_bSystemGiven);
        EXPECT_EQ(data->m_iComponentType, 1) << "no document";
        EXPECT_EQ(data->m_strDataPath, "/tmp/");
        EXPECT_EQ(data->m_strDuration, "1");
        EXPECT_EQ(data->m_strIntervalDuration, "60");
        EXPECT_EQ(data->m_strCPUFilter, "0.1");
        EXPECT_EQ(data->m_iProcesses, 2);
        EXPECT_EQ(data->m_iIncludeFC + data->m_iIncludeSEA + data->m_iIncludeDiskServiceTimes, 3);
        data->m_strDataPath = "/data/perf/";
        data->m_iDurationUnits = 1;
        data->m_iIncludeAsyncIO = 1;
        data->m_iProcesses = 3;
        data->m_iNameMode = 1;
        data->m_strFileName = "kept.nmon";
        data->m_strCommand = "/usr/bin/nmon";
        data->m_strDiskFilter = "hdisk1";
        data->m_strMaxIntervals = "77";
    }
    EXPECT_EQ(CVantrelPreferences::GetString("CFrestelWizData_m_strDataPath", ""), "/data/perf/");
    EXPECT_EQ(CVantrelPreferences::GetString("CFrestelWizData_m_strMaxIntervals", ""), "77") << "saved";
    EXPECT_EQ(CVantrelPreferences::GetInt("CFrestelWizData_m_iIncludeAsyncIO", 0), 1);
    auto data = Make(1, "");
    EXPECT_TRUE(data->m_bCollectAdvisor);
    EXPECT_FALSE(data->m_bCollectNMON);
    EXPECT_FALSE(data->m_bSystemGiven);
    EXPECT_EQ(data->m_strDataPath, "/data/perf/");
    EXPECT_EQ(data->m_iDurationUnits, 1);
    EXPECT_EQ(data->m_iProcesses, 3);
    EXPECT_EQ(data->m_iIncludeAsyncIO, 1);
    // What the pages start afresh every time.
    EXPECT_EQ(data->m_strMaxIntervals, "") << "not read back";
    EXPECT_EQ(data->m_iNameMode, 0);
    EXPECT_EQ(data->m_strFileName, "");
    EXPECT_EQ(data->m_strCommand, "nmon");
    EXPECT_EQ(data->m_strDiskFilter, "");
}

TEST_F(FrestelWizDataTest, TheCommandLinesFollowTheOptions)
{
    auto data = Make(0);
    ASSERT_FALSE(data->CheckBasicOptions().Refused());
    EXPECT_EQ(data->m_strMaxIntervals, "60") << "one hour at 60 seconds";
    EXPECT_EQ(data->GetNMONCommand("Pellor"), "nmon -f -s 60 -c 60 -t -I '0.1' -d -^ -O");
    EXPECT_EQ(data->GetNMONCommand("Linux"), "nmon -f -s 60 -c 60 -t -I '0.1' -^ -O") << "no disk service times";
    data->m_iProcesses = 3;
    data->m_iNameMode = 1;
    data->m_strFileName = "day one.nmon";
    data->m_iIncludeDiskVolumeGroups = 1;
    data->m_iUseDiskFilter = 1;
    data->m_strDiskFilter = "hdisk1,hdisk2";
    data->m_iUseDiskGroups = 1;
    data->m_strDiskGroupsFile = "/etc/groups'x";
    for (int CFrestelWizData::* option :
         {&CFrestelWizData::m_iUseUTCTime, &CFrestelWizData::m_iIncludeRaw, &CFrestelWizData::m_iIncludePaging,
          &CFrestelWizData::m_iIncludeMemPages, &CFrestelWizData::m_iIncludeNFS, &CFrestelWizData::m_iIncludeNFSv4,
          &CFrestelWizData::m_iIncludeWLM1, &CFrestelWizData::m_iIncludeWLM2, &CFrestelWizData::m_iIncludeLARGE,
          &CFrestelWizData::m_iIncludeAsyncIO})
        data.get()->*option = 1;
    // Typed values are single shell words whatever they hold.
    EXPECT_EQ(data->GetNMONCommand("Pellor"),
              "nmon -F 'day one.nmon' -s 60 -c 60 -Y -I '0.1' -d -V -k 'hdisk1,hdisk2' -g '/etc/groups'\\''x' -G -K -P "
              "-M -N -NN -W -S -^ -O -L -A");
    data->m_iProcesses = 0;
    data->m_iIncludeDiskServiceTimes = 0;
    data->m_iNameMode = 0;
    data->m_iUseDiskFilter = data->m_iUseDiskGroups = data->m_iIncludeDiskVolumeGroups = 0;
    data->m_strCPUFilter = "0.1; rm -rf /";
    EXPECT_EQ(data->GetNMONCommand("Pellor"), "nmon -f -s 60 -c 60 -G -K -P -M -N -NN -W -S -^ -O -L -A")
        << "no processes, no filter";

    struct AdvisorCase
    {
        const char* duration;
        int units;
        const char* minutes;
    };
    for (const AdvisorCase& c : {AdvisorCase{"1", 0, "60"}, AdvisorCase{"2", 0, "60"}, AdvisorCase{"10", 1, "10"},
                                 AdvisorCase{"30", 2, "5"}, AdvisorCase{"1500", 2, "25"}})
    {
        data->m_strDuration = c.duration;
        data->m_iDurationUnits = c.units;
        EXPECT_EQ(data->GetAdvisorCommand(),
                  CString("/tmp/vantrel/startadvisor.sh ") + c.minutes + " 1 'cd '\\''/tmp/advisor/'\\'''")
            << c.duration << " " << c.units;
    }
    data->m_strDataPath = "/data";
    data->m_bCollectAdvisor = TRUE;
    const std::vector<CString> commands = data->GetStartCommands("Pellor");
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0], "mkdir -p '/data/'") << "the data path gains its slash";
    EXPECT_EQ(commands[1], "mkdir -p '/data/nmon/'");
    EXPECT_EQ(commands[3], "mkdir -p '/data/advisor/'");
    EXPECT_EQ(commands[4], "/tmp/vantrel/startadvisor.sh 25 1 'cd '\\''/data/advisor/'\\'''");
    EXPECT_EQ(data->GetFindCommands(), (std::vector<CString>{"/tmp/vantrel/findadvisor.sh '/tmp /home /data'",
                                                             "/tmp/vantrel/findnmon.sh '/tmp /home /data'"}));
}

TEST_F(FrestelWizDataTest, TheSummaryNamesEveryChoice)
{
    auto data = Make(0);
    data->m_bCollectAdvisor = TRUE;
    ASSERT_FALSE(data->TakeSystems("VIOS1, VIOS2 ").Refused());
    data->m_strDuration = "45";
    data->m_iDurationUnits = 1;
    data->m_strDescription = "Tuesday's peak";
    EXPECT_EQ(data->GetSummaryText(), "Data to collect: \r\n  Pellor advisor\r\n  NMON\r\n\r\n"
                                      "Systems to collect on: VIOS1, VIOS2\r\n"
                                      "Data directory:  /tmp/\r\nCollection duration:  45 minute(s)\r\n"
                                      "Interval duration:  60\r\nDescription: Tuesday's peak\r\n");
    data->m_iShowAdvanced = 1;
    data->m_iNameMode = 1;
    data->m_strFileName = "peak.nmon";
    data->m_iUseDiskFilter = 1;
    data->m_strDiskFilter = "hdisk0";
    data->m_iIncludeNFS = 1;
    const CString advanced = data->GetSummaryText();
    EXPECT_EQ(advanced.Mid(advanced.Find("\r\nNMON-SPECIFIC")),
              "\r\nNMON-SPECIFIC ADVANCED OPTIONS\r\n Collection name:  peak.nmon\r\n\r\n Data collection options:\r\n"
              "  Include top processes with command arguments with min CPU filter of 0.1%\r\n"
              "  Include disk service times\r\n  Collect disks hdisk0 only\r\n  Include NFS section\r\n"
              "  Include FC section\r\n  Include SEA section (Pellor only)\r\n");
    data->m_bCollectNMON = FALSE;
    data->m_iDurationUnits = 2;
    EXPECT_EQ(data->GetSummaryText(), "Data to collect: \r\n  Pellor advisor\r\n\r\nSystems to collect on: VIOS1, "
                                      "VIOS2\r\nData directory:  /tmp/\r\nCollection duration:  45 second(s)\r\n");
}

TEST_F(FrestelWizDataTest, ThePagesRefuseWhatCannotBeCollected)
{
    struct Case
    {
        const char* name;
        int collect; // 1 nmon, 2 advisor, 3 both
        const char* duration;
        int units;
        const char* interval;
        const char* refusal;
        int control;
    };
    const Case basic[] = {
        {"0.05 hours", 1, "0.05", 0, "60", "Provide a valid collection duration (.1 - 24 hours).", FrestelWizIds::kDuration},
        {"25 hours", 1, "25", 0, "60", "Provide a valid collection duration (.1 - 24 hours).", FrestelWizIds::kDuration},
        {"no number", 1, "one", 0, "60", "Provide a valid collection duration (.1 - 24 hours).", FrestelWizIds::kDuration},
        {"0 minutes", 1, "0", 1, "60", "Provide a valid collection duration (1 - 1440 minutes).", FrestelWizIds::kDuration},
        {"86401 seconds", 1, "86401", 2, "60", "Provide a valid collection duration (1 - 86400 seconds).",
         FrestelWizIds::kDuration},
        {"2 minutes with the advisor", 2, "2", 1, "60",
         "When collecting Pellor advisor, the collection must be between 10 and 60 minutes in duration.",
         FrestelWizIds::kDuration},
        {"2 hours with the advisor", 3, "2", 0, "60",
         "When collecting Pellor advisor, the collection must be between 10 and 60 minutes in duration.",
         FrestelWizIds::kDuration},
        {"interval beyond the duration", 1, "30", 2, "60",
         "The interval duration cannot be larger than the collection duration.", FrestelWizIds::kInterval},
        {"interval 0", 1, "1", 0, "0", "Provide a valid interval duration before continuing (1 - 86400 seconds).",
         FrestelWizIds::kInterval},
        {"interval not whole", 1, "1", 0, "1.5",
         "Provide a valid interval duration before continuing (1 - 86400 seconds).", FrestelWizIds::kInterval},
        {"0.1 hours at 60 seconds", 1, "0.1", 0, "60", "", 0},
        {"10 minutes with the advisor", 3, " 10 ", 1, " 60 ", "", 0},
    };
    for (const Case& c : basic)
    {
        SCOPED_TRACE(c.name);
        auto data = Make(0);
        data->m_bCollectNMON = (c.collect & 1) != 0;
        data->m_bCollectAdvisor = (c.collect & 2) != 0;
        data->m_strDuration = c.duration;
        data->m_iDurationUnits = c.units;
        data->m_strIntervalDuration = c.interval;
        const CFrestelWizData::Refusal refusal = data->CheckBasicOptions();
        EXPECT_EQ(refusal.text, c.refusal);
        EXPECT_EQ(refusal.control, c.control);
        if (data->m_bCollectAdvisor && refusal.Refused() && refusal.control == FrestelWizIds::kDuration &&
            c.units == 1)
        {
            EXPECT_EQ(data->m_strDuration, "10") << "the advisor's duration is set to 10";
        }
    }
    auto tenth = Make(0);
    // Each data object remembers its options: the cases set all they rely on.
    tenth->m_strDuration = "0.1";
    tenth->m_iDurationUnits = 0;
    tenth->m_strIntervalDuration = "60";
    ASSERT_FALSE(tenth->CheckBasicOptions().Refused());
    EXPECT_EQ(tenth->m_strMaxIntervals, "6");

    struct NmonCase
    {
        const char* name;
        const char* fileName; // name mode 1 when given
        const char* interval;
        const char* diskFilter; // the filter on when given
        const char* groupsFile; // groups on when given
        const char* refusal;
        int control;
    };
    const NmonCase nmon[] = {
        {"interval 3601", nullptr, "3601", nullptr, nullptr,
         "Provide a valid interval duration before continuing (1 - 3600 seconds).", FrestelWizIds::kDuration},
        {"no .nmon", "day.txt", "60", nullptr, nullptr,
         "Provide a valid collection name before continuing.  File name must end with .nmon", FrestelWizIds::kFileName},
        {"empty name", " ", "60", nullptr, nullptr,
         "Provide a valid collection name before continuing.  File name must end with .nmon", FrestelWizIds::kFileName},
        {"a path", "../etc/day.nmon", "60", nullptr, nullptr,
         "Provide a valid collection name before continuing.  The file name cannot hold a \"/\".",
         FrestelWizIds::kFileName},
        {"a blank in the disks", nullptr, "60", "hdisk1, hdisk2", nullptr,
         "The disk filter is invalid, use a comma separated list with no spaces like: hdisk1,hdisk2,hdisk3.",
         FrestelWizIds::kDiskFilter},
        {"no disks", nullptr, "60", "   ", nullptr,
         "The disk filter is invalid, use a comma separated list with no spaces like: hdisk1,hdisk2,hdisk3.",
         FrestelWizIds::kDiskFilter},
        {"an empty groups file", nullptr, "60", nullptr, "  ", "The disk groups file is invalid.",
         FrestelWizIds::kDiskGroupsFile},
        {"all well", "Day.NMON", "60", "hdisk1,hdisk2", "/etc/groups", "", 0},
    };
    for (const NmonCase& c : nmon)
    {
        SCOPED_TRACE(c.name);
        auto data = Make(0);
        data->m_strDuration = "2";
        data->m_iDurationUnits = 0;
        data->m_strIntervalDuration = c.interval;
        ASSERT_FALSE(data->CheckBasicOptions().Refused()) << "the basic page takes it";
        data->m_iNameMode = c.fileName ? 1 : 0;
        data->m_strFileName = c.fileName ? c.fileName : "";
        data->m_iUseDiskFilter = c.diskFilter ? 1 : 0;
        data->m_strDiskFilter = c.diskFilter ? c.diskFilter : "";
        data->m_iUseDiskGroups = c.groupsFile ? 1 : 0;
        data->m_strDiskGroupsFile = c.groupsFile ? c.groupsFile : "";
        const CFrestelWizData::Refusal refusal = data->CheckNMONOptions();
        EXPECT_EQ(refusal.text, c.refusal);
        EXPECT_EQ(refusal.control, c.control);
    }
    auto none = Make(0);
    none->m_bCollectNMON = FALSE;
    EXPECT_EQ(none->CheckCollectChoice().text,
              "No data collection options have been checked.  Check 1 or more options in order to continue.");
    EXPECT_EQ(none->TakeSystems("   ").text, "No systems have been selected yet.");
    ASSERT_FALSE(none->TakeSystems("VIOS1 ,VIOS2").Refused());
    EXPECT_EQ(none->m_vecSystems, (std::vector<CString>{"VIOS1", "VIOS2"}));
}
