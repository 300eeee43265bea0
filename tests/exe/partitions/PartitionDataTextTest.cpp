// The partition-data folders' texts: command output split into fields, marker values, the
// nmon collection record and listing, the directory-monitor and disk-mapping texts.
#include "FolderPellorMapping.h"
#include "FolderPellorSection.h"
#include "PartitionDataText.h"

#include <gtest/gtest.h>

using namespace PartitionDataText;

TEST(PartitionDataSplitFields, RunsOfBlanksAreOneDelimiterAndTheLastFieldTakesTheRest)
{
    struct Case
    {
        const char* text;
        int maximum;
        const char* delimiter;
        std::vector<CString> fields;
    };
    const Case cases[] = {
        {"one   two  three    four", 3, " ", {"one", "two", "three    four"}},
        {"a,b,,c", 10, ",", {"a", "b", "", "c"}},
        {"name\tvalue", 5, " ", {"name\tvalue"}},
        {"", 3, " ", {}},
        {"only", 1, ",", {"only"}},
        {"x, y", 0, ",", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitFields(c.text, c.maximum, c.delimiter), c.fields) << c.text;
}

TEST(PartitionDataMarkerValue, TheValueLiesBetweenTheMarkersAndAnEmptyCaptionIsTheStart)
{
    const CString text = "Memory Mode: Dedicated\nWeight,   128\nEntitled: 0.50\n";
    const auto weight = FindMarkerValue(text, "Weight,", "\n", CString());
    ASSERT_TRUE(weight.has_value());
    EXPECT_EQ(weight->caption, CString("Weight"));
    EXPECT_EQ(weight->value, CString("128"));
    const auto mode = FindMarkerValue(text, "Memory Mode:", "\n", "Mode");
    ASSERT_TRUE(mode.has_value());
    EXPECT_EQ(mode->caption, CString("Mode"));
    EXPECT_EQ(mode->value, CString("Dedicated"));
    EXPECT_FALSE(FindMarkerValue(text, "Pool:", "\n", CString()).has_value());
    EXPECT_FALSE(FindMarkerValue("Entitled: 0.50", "Entitled:", "\n", CString()).has_value());
    // The summary comes in CR LF lines: the value is the line's text, a quote's end keeps it.
    EXPECT_EQ(FindMarkerValue("AAA,host, LP01\r\nAAA,OS,AIX\r\n", "AAA,host,", "\n", "Host Name")->value,
              CString("LP01"));
    EXPECT_EQ(FindMarkerValue("\"Host Name: lp01\r\"\r\n", "Host Name:", "\"", "Host Name")->value,
              CString("lp01\r"));
}

TEST(PartitionDataRemarks, ValuesComeFromTheirPositionsAndAShortRecordGivesEmptyValues)
{
    CString record(QString(1990, ' '));
    record = CString("LP01") + record.Mid(4);
    record = record.Left(1927) + "2027-01-02-10.00.00.000000" + record.Mid(1953);
    const auto& columns = NmonRemarksColumns();
    const auto column = [&](const char* name)
    {
        for (const RemarksColumn& c : columns)
            if (CString(c.column) == name)
                return c;
        ADD_FAILURE() << name;
        return columns.front();
    };
    EXPECT_EQ(RemarksValue(record, column("HOST")), CString("LP01"));
    EXPECT_EQ(RemarksValue(record, column("STARTTIME")), CString("2027-01-02-10.00.00.000000"));
    EXPECT_EQ(RemarksValue(record, column("ENDTIME")), CString());
    // A record cut short: what lies past its end is empty, what it holds is read.
    EXPECT_EQ(RemarksValue("LP01", column("SNAPSHOTS")), CString());
    EXPECT_EQ(RemarksValue("LP01", column("HOST")), CString("LP01"));
}

TEST(PartitionDataRemarks, TheListingTakesTheLibraryAsALiteralAndRefusesAnotherName)
{
    const CString sql = NmonCollectionsStatement("NMON", "IMPORTTIME DESC");
    EXPECT_GE(sql.Find("TABLE_SCHEMA = 'NMON'"), 0) << sql.ToStdString();
    EXPECT_GE(sql.Find("TRIM(SUBSTR(REMARKS, 1928, 26)) AS STARTTIME"), 0);
    EXPECT_GE(sql.Find("NOT LIKE 'NMDB2+_%' ESCAPE '+'"), 0);
    EXPECT_EQ(sql.Right(25), CString(" ORDER BY IMPORTTIME DESC"));
    EXPECT_TRUE(NmonCollectionsStatement("NM'ON", CString()).IsEmpty());
    EXPECT_TRUE(NmonCollectionsStatement("A B", CString()).IsEmpty());
}

TEST(PartitionDataMonitors, TheRunningJobNeedsAnAAndTwentySixCharacters)
{
    const auto job = RunningMonitorJob("A123456QUSER     QZKMDIRMON");
    ASSERT_TRUE(job.has_value());
    EXPECT_EQ(job->number, CString("123456"));
    EXPECT_EQ(job->user, CString("QUSER"));
    EXPECT_EQ(job->name, CString("QZKMDIRMON"));
    EXPECT_FALSE(RunningMonitorJob("I123456QUSER     QZKMDIRMON").has_value());
    EXPECT_FALSE(RunningMonitorJob("A123456QUSER     QZKMDIR").has_value());
    EXPECT_FALSE(RunningMonitorJob("").has_value());
}

TEST(PartitionDataMonitors, RemovalQuotesBothValuesAndTheFilesPathEndsInNmon)
{
    EXPECT_EQ(RemoveMonitorCommand("/nmon/o'brien", "lp1_"),
              CString("QZKMGUI/RMVDIRMON DIR('/nmon/o''brien') IFSPFX('lp1_')"));
    EXPECT_EQ(RemoveMonitorCommand("/nmon", "x') DIR(/"), CString("QZKMGUI/RMVDIRMON DIR('/nmon') IFSPFX('x'') DIR(/')"));
    EXPECT_EQ(MonitorFilesPath("/nmon/in", "lp1_"), CString("/nmon/in/lp1_*.nmon"));
    EXPECT_EQ(MonitorFilesPath("/nmon/in/", "lp1_"), CString("/nmon/in/lp1_*.nmon"));
}

TEST(PartitionDataMappings, ProgressByPhaseAndTheDefaultValuesWidths)
{
    EXPECT_EQ(MappingProgress("FF", 0, 0), CString("Complete"));
    EXPECT_EQ(MappingProgress("10", 200, 0), CString("In progress - initializing"));
    EXPECT_EQ(MappingProgress("30", 200, 10), CString("In progress - creating SQL table"));
    EXPECT_EQ(MappingProgress("20", 200, 50), CString("In progress (25.00%)"));
    EXPECT_EQ(MappingProgress("20", 0, 50), CString("In progress (0.00%)"));
    const CString value = DefaultMappingValue("ABCDE", "QAZK");
    EXPECT_EQ(value.GetLength(), 130);
    EXPECT_EQ(value, CString("ABCDE     QAZK") + CString(QString(116, ' ')));
    EXPECT_EQ(DefaultMappingCommand(false, "V").Left(44), CString("CRTDTAARA DTAARA(QUSRSYS/QZKMDEFMAP) TYPE(*C"));
    EXPECT_EQ(DefaultMappingCommand(true, "it's"),
              CString("CHGDTAARA DTAARA(QUSRSYS/QZKMDEFMAP *ALL)  VALUE('it''s') "));
}

TEST(PartitionDataVersions, TheDataIdsMappingLevelAndHostGiveTheReportVersions)
{
    struct Case
    {
        std::vector<CString> ids;
        bool mapping;
        const char* level;
        bool host;
        const char* versions;
    };
    const Case cases[] = {
        {{"CPU_ALL", "PCPU01", "TOP", "PROC"}, false, "7.3", true, "1, 4, 9, 66, 68, 94, 95, 97"},
        {{"CPU_ALL", "PCPU01", "TOP", "PROC"}, false, "7.3", false, "1, 66, 68, 94, 95, 97"},
        {{"TOP", "PROC"}, true, "", false, "1, 3, 68, 93, 96"},
        {{"SCPU03", "NPIV", "BBBSEACHVIRCONF", "top"}, false, "", true, "1, 2, 8, 66, 85"},
        {{}, false, "", false, "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NmonVersionList(c.ids, c.mapping, c.level, c.host), CString(c.versions)) << c.versions;
}

TEST(PartitionDataOutputFiles, TheCollectionsOwnUnderscoresAndPercentsMatchOnlyThemselves)
{
    EXPECT_EQ(CFolderPellorSection::OutputTablesCondition(" c001 "), CString("TABLE_NAME LIKE 'NM%+_C001' ESCAPE '+'"));
    EXPECT_EQ(CFolderPellorSection::OutputTablesCondition("C_1%"),
              CString("TABLE_NAME LIKE 'NM%+_C+_1+%' ESCAPE '+'"));
    EXPECT_EQ(CFolderPellorSection::OutputTablesCondition("A+B'C"), CString("TABLE_NAME LIKE 'NM%+_A++B''C' ESCAPE '+'"));
}

TEST(PartitionDataMappings, OnlyAQualifiedJobOfNamesAndANumberIsEnded)
{
    EXPECT_EQ(CFolderPellorMapping::EndJobCommand("QZKMDSKMAPQUSER     000417"),
              CString("QSYS/ENDJOB JOB(000417/QUSER/QZKMDSKMAP) OPTION(*IMMED) "));
    EXPECT_EQ(CFolderPellorMapping::EndJobCommand("QZKMDSKMAPQUSER     00041"), CString());
    EXPECT_EQ(CFolderPellorMapping::EndJobCommand("A) X(     QUSER     000417"), CString());
    EXPECT_EQ(CFolderPellorMapping::EndJobCommand("QZKMDSKMAPQUSER     00A417"), CString());
}

TEST(PartitionDataCommandOutput, DiskFreeRowsAreDirectoriesUntilASecondHeader)
{
    const CString header = kDiskFreeHeader;
    const CommandOutput free = ParseCommandOutput(
        "df -kP",
        -1,
        "df: /proc/x: Permission denied\n" + header + "\n/dev/hd4 2097152 1048576 1048576 50% /\n"
                                                      "/dev/hd2 5242880 4194304 1048576 80% /usr\r\n"
                                                      "tmpfs 1024 0\n" +
            header + "\n/dev/hd9 1 1 0 100% /late   \n\n");
    EXPECT_TRUE(free.disks);
    EXPECT_EQ(free.captions,
              std::vector<CString>({"Filesystem", "1024-blocks", "Used", "Available", "Capacity", "Mounted on"}));
    ASSERT_EQ(free.rows.size(), 3u);
    EXPECT_EQ(free.rows[0].directory, CString("/"));
    EXPECT_EQ(free.rows[1].directory, CString("/usr"));
    EXPECT_EQ(free.rows[1].fields.size(), 6u);
    // Fewer than six fields: a row without a directory.
    EXPECT_EQ(free.rows[2].fields, std::vector<CString>({"tmpfs", "1024", "0"}));
    EXPECT_EQ(free.rows[2].directory, CString());
}

TEST(PartitionDataCommandOutput, TablesKeyValuesAndRawTextByTheSubKind)
{
    CString wide;
    for (int i = 1; i <= 120; ++i)
        wide += CString::Formatted("C%d ", i);
    const CommandOutput table = ParseCommandOutput("lscpu -e", -1, wide + "\n0 0 yes\nPermission denied\n");
    ASSERT_EQ(table.captions.size(), 99u);
    EXPECT_EQ(table.captions[98], CString("C99 C100 C101 C102 C103 C104 C105 C106 C107 C108 C109 C110 C111 C112 C113 C114 "
                                          "C115 C116 C117 C118 C119 C120"));
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_FALSE(table.disks);
    // A header alone: no rows.
    EXPECT_TRUE(ParseCommandOutput("lsdev", -1, "name status\n").rows.empty());

    const CommandOutput keys = ParseCommandOutput("lparstat -i", 10,
                                                  "Node Name              : lp01\nPartition Name         : LP01\n"
                                                  "Short                  :\n");
    ASSERT_EQ(keys.rows.size(), 3u);
    EXPECT_EQ(keys.rows[0].fields, std::vector<CString>({"Node Name              ", ": lp01"}));
    EXPECT_EQ(keys.rows[2].fields[1], CString(":"));
    EXPECT_TRUE(keys.cores);

    const CommandOutput raw = ParseCommandOutput("cat x", 99, "a\tb\nline two\n");
    ASSERT_EQ(raw.rows.size(), 2u);
    EXPECT_EQ(raw.rows[0].fields[0], CString("a        b"));
    EXPECT_TRUE(ParseCommandOutput("cat x", 3, "text").rows.empty());
}

TEST(PartitionDataMonitors, TheAdditionQuotesTheTextsAndTheMappingEntriesStopAtTheFirstEmptyLibrary)
{
    EXPECT_EQ(AddMonitorCommand({"/nmon/o'brien", "lp1_", "NMON", "LP", "0", "30", "", "*DAILY"}),
              CString("QZKMGUI/ADDDIRMON DIR('/nmon/o''brien') IFSPFX('lp1_') TGTLIB(NMON) TGTPFX(LP) IFSRTN(0) "
                      "DBRTN(30) MAP('') MODE(*DAILY)"));
    // A mapping of two entries keeps its blanks inside one literal.
    const CString two = "LIB1      MAP1      lib2      map2";
    EXPECT_EQ(AddMonitorCommand({"/d", "p", "L", "C", "1", "1", two, "*NORMAL"}).Find("MAP('" + two + "')") >= 0, true);
    const struct
    {
        CString mapping;
        std::vector<std::pair<CString, CString>> entries;
    } cases[] = {
        {two, {{"LIB1", "MAP1"}, {"LIB2", "MAP2"}}},
        {"", {}},
        {"          MAP1      LIB2      MAP2", {}},
        {"A         B         C         D         E         F         G         H         I         J         K",
         {{"A", "B"}, {"C", "D"}, {"E", "F"}, {"G", "H"}, {"I", "J"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MappingEntries(c.mapping), c.entries) << c.mapping.ToStdString();
}

TEST(PartitionDataImport, TheCallDoublesEachTextForSqlAndAgainForCl)
{
    EXPECT_EQ(NmonImportCommand("NMON", "P001", 0, "/tmp/lp01.nmon", "Night run", "MAPS      QAZKM00001"),
              CString("QSYS/RUNSQL SQL('Call qzkmgui/QZKMNMCRT2 (''NMON'', ''P001'', 0, ''/tmp/lp01.nmon'', ''Night "
                      "run'', ''MAPS      QAZKM00001'') ') COMMIT(*NONE) NAMING(*SYS) "));
    // An apostrophe of a path stands four times: once the CL literal is read, twice in SQL.
    EXPECT_EQ(NmonImportCommand("NMON", "C", 2, "/nmon/o'brien.nmon", "", "").Find("''/nmon/o''''brien.nmon''") >= 0,
              true);
    EXPECT_EQ(NmonImportCommand("NMON", "C", 1, "/x') CALL EVIL('", "", "").Find("''/x'''') CALL EVIL(''''''") >= 0,
              true);
}

TEST(PartitionDataImport, NamesCountFromTheStartAndWrapAfter998)
{
    const struct
    {
        int index;
        int next;
    } steps[] = {{1, 2}, {995, 996}, {997, 998}, {998, 1}};
    for (const auto& step : steps)
        EXPECT_EQ(NextCollectionIndex(step.index), step.next) << step.index;
    EXPECT_EQ(CollectionNameOf("C", 5), CString("C005"));
    EXPECT_EQ(CollectionNameOf("PRD", 998), CString("PRD998"));
    const struct
    {
        const char* path;
        const char* directory;
        const char* name;
    } paths[] = {{"/nmon/lp01/a.nmon", "/nmon/lp01/", "a.nmon"},
                 {"C:\\data\\b.nmon", "C:\\data\\", "b.nmon"},
                 {"plain.nmon", "", ""}};
    for (const auto& p : paths)
    {
        const auto [directory, name] = SplitFilePath(p.path);
        EXPECT_EQ(directory, CString(p.directory)) << p.path;
        EXPECT_EQ(name, CString(p.name)) << p.path;
    }
}
