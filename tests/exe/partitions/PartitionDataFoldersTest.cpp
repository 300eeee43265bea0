// The partition-data folders without a window: the roots of code "ZR" by component type,
// the import folder's listed rows, the repository and analysis folders on a partition.
#include "CoreTestSupport.h"

#include "FolderDQAnalyze.h"
#include "FolderDQDir.h"
#include "FolderDQFile.h"
#include "FolderDQImport.h"
#include "FolderDQRepository.h"
#include "FolderDQRoot.h"
#include "FolderDQSubRoot.h"
#include "FolderDevices.h"
#include "FolderMakers.h"
#include "FolderNMONCol.h"
#include "FolderPellor.h"
#include "PartitionDataText.h"
#include "Partitions.h"
#include "RecordingProcedureMgr.h"
#include "RecordingZebrunHelper.h"
#include "VantrelPreferences.h"
#include "ZebrunHelper.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <memory>

namespace
{
class PartitionDataFoldersTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        InstallPartitions();
        CVantrelPreferences::SetString("VantrelAnalysisSystem", "SIMHOST", TRUE);
        // The partitions are known by their connections' types, not as hosts.
        CVantrelPreferences::SetConnectionString("LP01", "Type", "Zebrun", TRUE);
        CVantrelPreferences::SetConnectionString("VIOS1", "Type", "Pellor", TRUE);
    }
    // As the tree builds a folder: its children then count as loaded.
    static BOOL Build(CFolder& folder)
    {
        const BOOL built = folder.BuildList();
        folder.m_bChildrenLoaded = TRUE;
        return built;
    }
    static QStringList Names(const CFolder& folder)
    {
        QStringList names;
        for (int i = 0; i < folder.GetChildCount(); ++i)
            names << folder.GetChild(i)->GetValue(0).Q();
        return names;
    }
    static std::unique_ptr<CFolder> MakeRoot(int componentType, const CString& system)
    {
        FolderMakeArgs args;
        args.system = system;
        args.componentType = componentType;
        return std::unique_ptr<CFolder>(CFolderMakers::Make(FolderRole::ComponentRoot, "ZR", args));
    }
};

TEST_F(PartitionDataFoldersTest, EachComponentsRootHasItsFoldersInOrder)
{
    struct Case
    {
        int componentType;
        QStringList children;
    };
    const Case cases[] = {
        {4, {"Configuration summary", "nmon", "General functions"}},
        {14, {"Configuration summary", "nmon", "General functions"}},
        {10,
         {"Configuration summary", "Pellor Advisor", "nmon", "Ovelk", "Pellor disk mappings  (SIMHOST)",
          "General functions"}},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CFolder> root = MakeRoot(c.componentType, "VIOS1");
        ASSERT_NE(root, nullptr) << c.componentType;
        // As the partition's window names the connection's type.
        root->SetComponentType(c.componentType, c.componentType == 10 ? "Pellor" : "Zebrun");
        EXPECT_EQ(dynamic_cast<CFolderPellor*>(root.get()) != nullptr, c.componentType == 10);
        ASSERT_TRUE(Build(*root));
        EXPECT_EQ(Names(*root), c.children) << c.componentType;
    }
    // The Frestel connections' root: the general functions alone.
    CFolderDQRoot connections(nullptr, "VIOS1", 3);
    ASSERT_TRUE(Build(connections));
    EXPECT_EQ(Names(connections), QStringList({"General functions"}));
    // The Pellor root's folder type and the imports' kinds.
    std::unique_ptr<CFolder> pellor = MakeRoot(10, "VIOS1");
    Build(*pellor);
    EXPECT_EQ(pellor->GetFolderType(), 350);
    EXPECT_EQ(dynamic_cast<CFolderDQImport*>(pellor->GetChild(1))->GetKind(), 5);
    EXPECT_EQ(dynamic_cast<CFolderDQImport*>(pellor->GetChild(3))->GetKind(), 4);
}

TEST_F(PartitionDataFoldersTest, ListedRowsBecomeFilesOrOvelkDirectoriesAndOddRowsAreLeftOut)
{
    CFolderDQRoot root(nullptr, "LP01", 4);
    root.SetComponentType(4, "Zebrun");
    auto* import = new CFolderDQImport(&root, 0);
    root.AddChild(import, -1);
    const auto rows = PartitionDataText::ParseCommaRows("Name,Size (bytes),Modified date,Time\r\n"
                                                        "/tmp/vantrel/data/lp01_a.nmon,1024,Jan 02,Jan 02 2027\r\n"
                                                        "[1] Done,x\r\n"
                                                        "#,0,,\r\n"
                                                        " ,0,,\r\n"
                                                        "short,row\r\n"
                                                        "noslash.nmon,12,Jan 03,Jan 03 2027\r\n");
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 5u);
    import->AddListedRows(*rows, "LP02", true);
    import->m_bChildrenLoaded = TRUE;
    EXPECT_EQ(import->m_vecCaptions, std::vector<CString>({"Name", "Size (bytes)", "Modified date", "Time"}));
    ASSERT_EQ(import->GetChildCount(), 2);
    auto* file = dynamic_cast<CFolderDQFile*>(import->GetChild(0));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetFullPath(), CString("/tmp/vantrel/data/lp01_a.nmon"));
    EXPECT_EQ(file->GetSystem(), CString("LP02"));
    EXPECT_EQ(file->GetValue(0), CString("/tmp/vantrel/data/lp01_a.nmon"));
    EXPECT_EQ(file->GetValue(3).GetLength(), 26) << file->GetValue(3).ToStdString();
    // A first field without "/": a file of no name in no directory.
    EXPECT_EQ(import->GetChild(1)->GetValue(0), CString("noslash.nmon"));
    EXPECT_EQ(dynamic_cast<CFolderDQFile*>(import->GetChild(1))->GetFullPath(), CString());

    auto* ovelk = new CFolderDQImport(&root, 4);
    root.AddChild(ovelk, -1);
    ovelk->AddListedRows({{"Directory", "Date"}, {"/tmp/vantrel/ovelk/run1", "Jan 02"}}, "LP01", true);
    ovelk->m_bChildrenLoaded = TRUE;
    ASSERT_EQ(ovelk->GetChildCount(), 1);
    auto* directory = dynamic_cast<CFolderDQDir*>(ovelk->GetChild(0));
    ASSERT_NE(directory, nullptr);
    EXPECT_EQ(directory->GetValue(1), CString("Jan 02"));
    EXPECT_EQ(ovelk->GetValue(0), CString("Ovelk"));
    EXPECT_EQ(ovelk->GetValue(1), CString("Work with available Ovelk data found on this system."));
    EXPECT_FALSE(PartitionDataText::ParseCommaRows("\r\n").has_value());
}

TEST_F(PartitionDataFoldersTest, RepositoriesAndAnalysisFoldersOnAPartition)
{
    CFolderDQRoot root(nullptr, "LP01", 4);
    root.SetComponentType(4, "Zebrun");
    auto* ovelk = new CFolderDQRepository(&root, 4);
    root.AddChild(ovelk, -1);
    ASSERT_TRUE(Build(*ovelk));
    ASSERT_EQ(ovelk->GetChildCount(), 1);
    EXPECT_EQ(ovelk->GetFolderType(), 608);
    EXPECT_EQ(dynamic_cast<CFolderDQDir*>(ovelk->GetChild(0))->GetDirPath(), CString("/tmp/vantrel/repository/ovelk/"));

    auto* nmon = new CFolderDQRepository(&root, 0);
    root.AddChild(nmon, -1);
    ASSERT_TRUE(Build(*nmon));
    EXPECT_EQ(Names(*nmon), QStringList({"Import", "Libraries"}));
    auto* analysis = dynamic_cast<CFolderDQAnalyze*>(nmon->GetChild(1));
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(analysis->GetValue(1), CString("Analyze nmon data on analysis system SIMHOST"));
    EXPECT_EQ(analysis->GetSystem(), CString("SIMHOST"));

    CVantrelPreferences::SetInt("AnalysisDBType", 1, TRUE);
    CFolderDQAnalyze local(&root, 0, 0);
    EXPECT_EQ(local.GetValue(1), CString());
    auto* unbound = new CFolderDQRepository(&root, 0);
    root.AddChild(unbound, -1);
    ASSERT_TRUE(Build(*unbound));
    EXPECT_EQ(Names(*unbound), QStringList({"Import"}));

    // No analysis system: nothing, and success.
    CFolderDQRoot nameless(nullptr, CString(), 4);
    nameless.SetComponentType(4, "Zebrun");
    auto* empty = new CFolderDQRepository(&nameless, 5);
    nameless.AddChild(empty, -1);
    EXPECT_TRUE(Build(*empty));
    EXPECT_EQ(empty->GetChildCount(), 0);
}
} // namespace

TEST_F(PartitionDataFoldersTest, CommandOutputRowsAndTheCoresFolderAfterKeyValues)
{
    CFolderDQRoot root(nullptr, "LP01", 4);
    root.SetComponentType(4, "Zebrun");
    auto* free = new CFolderDQSubRoot(&root, 606, CString(), CString(), false, -1, false);
    root.AddChild(free, -1);
    free->AddCommandOutput(PartitionDataText::ParseCommandOutput(
        "df -kP", -1, CString(PartitionDataText::kDiskFreeHeader) + "\n/dev/hd4 2097152 1048576 1048576 50% /home\n"));
    free->m_bChildrenLoaded = TRUE;
    ASSERT_EQ(free->GetChildCount(), 1);
    auto* disk = dynamic_cast<CFolderDQDir*>(free->GetChild(0));
    ASSERT_NE(disk, nullptr);
    EXPECT_EQ(disk->GetDirPath(), CString("/home/"));
    EXPECT_EQ(disk->GetValue(4), CString("50%"));
    EXPECT_EQ(free->m_vecCaptions.size(), 6u);

    auto* config = new CFolderDQSubRoot(&root, 606, CString(), CString(), false, 10, false);
    root.AddChild(config, -1);
    config->AddCommandOutput(PartitionDataText::ParseCommandOutput("lparstat -i", 10, "Node Name              : lp01\n"));
    config->m_bChildrenLoaded = TRUE;
    EXPECT_EQ(Names(*config), QStringList({"Node Name              ", "Cores"}));
    auto* cores = dynamic_cast<CFolderDQSubRoot*>(config->GetChild(1));
    ASSERT_NE(cores, nullptr);
    EXPECT_EQ(cores->m_strCommand, CString("lscpu -e"));
    EXPECT_EQ(cores->GetSystem(), CString("LP01"));
}

TEST_F(PartitionDataFoldersTest, TheConfigurationSummaryReadsItsMarkersByComponent)
{
    // Each build fetches the summary again: the partition answers with the text.
    CZebrunRecorder peer;
    const auto summaryOf = [&](int component, const CString& text)
    {
        peer.SetCaptures(text, CString());
        auto root = std::make_unique<CFolderDQRoot>(nullptr, "VIOS1", component);
        root->SetComponentType(component, component == 10 ? "Pellor" : "Zebrun");
        auto* summary = new CFolderDQSubRoot(root.get(), 605, CString(), CString(), false, -1, false);
        root->AddChild(summary, -1);
        root->m_bChildrenLoaded = TRUE;
        EXPECT_TRUE(Build(*summary));
        EXPECT_EQ(summary->m_strCaptured, text);
        return root;
    };
    const auto rows = [](const CFolder& folder)
    {
        QStringList shown;
        for (int i = 0; i < folder.GetChildCount(); ++i)
            shown << folder.GetChild(i)->GetValue(0).Q() + "=" + folder.GetChild(i)->GetValue(1).Q();
        return shown;
    };
    // A Pellor: quoted values up to their quote; a value without its closing quote gives no row.
    const auto pellor = summaryOf(10, "nmon version: TOPAS-NMON\n"
                                      "BBBP,010,lsconfig,\"Host Name: vios1\"\n"
                                      "BBBP,012,lsconfig,\"System Model: IBM,9009-42A\"\n"
                                      "AAA,PELLOR,3.1.4.10\n"
                                      "AAA,SerialNumber,78AB12C\n"
                                      "BBBP,015,lsconfig,\"Firmware Version: FW950\n");
    EXPECT_EQ(rows(*pellor->GetChild(0)).mid(0, 5),
              QStringList({"nmon Version:=TOPAS-NMON", "Host Name=vios1", "Machine Type=IBM,9009-42A",
                           "Pellor=3.1.4.10", "Serial Number=78AB12C"}));
    EXPECT_EQ(Names(*pellor->GetChild(0)).mid(5), QStringList({"LPAR configuration", "NPIV", "Physical volumes", "SEA"}));
    // A Unix partition: the five AAA markers of its own table, in the table's order.
    const auto unix = summaryOf(4, "AAA,disks,3\nAAA,host,lp01\nAAA,version,16f\nAAA,OS,Linux 5.14\nAAA,cpus,4\n"
                                   "AAA,PELLOR,none\n");
    EXPECT_EQ(Names(*unix->GetChild(0)), QStringList({"nmon Version", "Host Name", "OS Information", "CPUs", "Disks",
                                                      "LPAR configuration", "NPIV", "Physical volumes", "SEA"}));
    // The nmon component: the LPAR configuration alone; without a text, nothing.
    EXPECT_EQ(Names(*summaryOf(22, "AAA,host,lp01\n")->GetChild(0)), QStringList({"Host Name", "LPAR configuration"}));
    EXPECT_EQ(summaryOf(4, CString())->GetChild(0)->GetChildCount(), 0);

    // The LPAR configuration: BBBL lines on a partition, the BBBP block elsewhere.
    const CString lines = "BBBL,01,lparno,3\nBBBL,02,lparname,LP01\nBBBL,05,Virtual CPU,2\nBBBL,21,Flags,LPARed\n"
                          "AAA,x\nBBBP,000,uname,\"-a\"\nBBBP,001,uname,\"Linux lp01\"\nZZZZ,T0001\n";
    auto partition = summaryOf(4, lines);
    auto* lpar = dynamic_cast<CFolderDQSubRoot*>(partition->GetChild(0)->GetChild(0));
    ASSERT_NE(lpar, nullptr);
    EXPECT_EQ(lpar->GetFolderType(), 515);
    ASSERT_TRUE(Build(*lpar));
    EXPECT_EQ(rows(*lpar), QStringList({"LPAR number=3", "LPAR name=LP01", "Virtual CPU=2", "LPAR Flags=LPARed"}));
    auto nmon = summaryOf(22, lines);
    auto* block = dynamic_cast<CFolderDQSubRoot*>(nmon->GetChild(0)->GetChild(0));
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(Build(*block));
    EXPECT_EQ(rows(*block), QStringList({"BBBP,000,=uname,\"-a\"", "BBBP,001,=uname,\"Linux lp01\""}));
}

TEST_F(PartitionDataFoldersTest, ConfigurationAndCommandFoldersHaveTheirColumnsBySubKind)
{
    CFolderDQRoot root(nullptr, "VIOS1", 10);
    struct Case
    {
        int folderType;
        int subKind;
        std::vector<CString> columns;
    };
    const Case cases[] = {
        {605, -1, {"Description", "Value"}},
        {605, 1, {"Name", "Description", "Physical volume ID", "Size (GB)", "Device status", "Device location",
                  "Physical location"}},
        {513, 2, {"Physical fiber channel", "Virtual fiber channels"}},
        {605, 99, {"Results"}},
        {516, -1, {"Name", "Description", "Status", "Location"}},
        {607, -1, {"Name", "Description"}},
        {616, -1, {}},
    };
    for (const Case& c : cases)
    {
        CFolderDQSubRoot folder(&root, c.folderType, CString(), CString(), false, c.subKind, false);
        EXPECT_EQ(folder.DefaultColumns(), c.columns) << c.folderType << "/" << c.subKind;
    }
}

namespace
{
// A partition that answers every script with one text, or does not run it, and whose
// captures are the texts given.
class CannedHelper : public CZebrunHelper
{
public:
    CannedHelper(const CString& system, int kind, QString file, const CString& output, bool runs,
                 const CString& summary = CString(), const CString& fibreChannels = CString())
        : CZebrunHelper(nullptr, system, kind, FALSE), m_file(std::move(file)), m_output(output), m_runs(runs),
          m_summary(summary), m_fibreChannels(fibreChannels)
    {
    }
    CString GetConfigurationSummary(BOOL) override { return m_summary; }
    CString GetFibreChannelConfig(BOOL) override { return m_fibreChannels; }
    bool TransferFilesSSH(const std::vector<CString>&, const std::vector<CString>&, const CString&, CString&, bool,
                          bool, int) override
    {
        return false;
    }
    bool TransferFilesSSL(const std::vector<CString>&, const std::vector<CString>&, const CString&, CString&, bool,
                          bool, int, bool) override
    {
        return false;
    }
    bool RunSSHCommands(const std::vector<CString>&, CString&, CString&, BOOL, BOOL, int) override { return false; }
    void SplitCommandOutput(const std::vector<CString>&, const CString&, const CString&, BOOL) override {}
    CString ReadRemoteFile(const CString&, int, BOOL) override { return CString(); }
    bool RunSSHCommands(const std::vector<CString>& commands, CString&, CString& outputFile, bool, bool, bool, int,
                        bool, bool) override
    {
        if (!m_runs)
            return false;
        CString text;
        for (const CString& command : commands)
            text += "> " + command + "\r\n";
        text += m_output;
        QFile file(m_file);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(text.Q().toUtf8());
        outputFile = CString(m_file);
        return true;
    }

private:
    QString m_file;
    CString m_output;
    bool m_runs;
    CString m_summary;
    CString m_fibreChannels;
};
} // namespace

TEST_F(PartitionDataFoldersTest, DeviceListsParseTheirOutputAndAFailedRunListsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CString output;
    bool runs = true;
    CString fibreChannels;
    SetZebrunHelperFactory(
        [&](HWND, const CString& system, int kind, BOOL) -> std::unique_ptr<CZebrunHelper>
        {
            return std::make_unique<CannedHelper>(system, kind, dir.filePath("out.txt"), output, runs, CString(),
                                                  fibreChannels);
        });
    const auto volumes = [&](const char* type, const CString& text, bool ran)
    {
        output = text;
        runs = ran;
        auto root = MakeRoot(10, "VIOS1");
        root->EditDocument().SetSystem("VIOS1", type);
        auto folder = std::make_unique<CFolderDQSubRoot>(root.get(), 514, CString(), "VIOS1", false, 1, false);
        const BOOL built = Build(*folder);
        QStringList rows;
        for (int i = 0; i < folder->GetChildCount(); ++i)
            rows << folder->GetChild(i)->GetValue(0).Q() + "|" + folder->GetChild(i)->GetValue(2).Q() + "|" +
                        folder->GetChild(i)->GetValue(3).Q();
        return std::make_pair(built, rows);
    };
    struct Case
    {
        const char* type;
        const char* text;
        bool runs;
        BOOL built;
        QStringList rows;
    };
    const Case cases[] = {
        // An exact name match only; a disk missing from the size table keeps empty id and size.
        {"PELLOR",
         "hdisk0;Available;;p0;Disk\nhdisk1;Available;;p1;Disk\nhdisk10;Defined;;;Disk\nshort;line\n"
         "NAME  PVID  SIZE(megabytes)\nhdisk1  00ab  140013\nhdisk1x 00cd 10\n",
         true, TRUE, {"hdisk0||", "hdisk1|00ab|136.73", "hdisk10||"}},
        // A size table without the header's NAME is a failed run.
        {"Pellor", "hdisk0;Available;;p0;Disk\nSIZE(megabytes)\nhdisk0 00ab 10\n", true, FALSE, {}},
        {"Pellor", "", false, FALSE, {}},
        // A blank line inside is skipped; a Unix partition has no size command.
        {"Zebrun", "hdisk0;Available;;p0;Disk\n\nhdisk1;Available;;p1;Disk\n", true, TRUE, {"hdisk0||", "hdisk1||"}},
    };
    for (const Case& c : cases)
    {
        const auto [built, rows] = volumes(c.type, c.text, c.runs);
        EXPECT_EQ(built, c.built) << c.text;
        EXPECT_EQ(rows.join(",").toStdString(), c.rows.join(",").toStdString()) << c.text;
    }

    // Fibre channel text: adapters by their first word; a line without a blank ends one; the
    // last line without a line feed is lost.
    auto root = MakeRoot(10, "VIOS1");
    CFolderDQSubRoot npiv(root.get(), 513, CString(), "VIOS1", false, 2, false);
    fibreChannels = "fcs0 vfchost0 LP01 c0507601\nfcs0 vfchost1 LP02\nlonely\nfcs0 vfchost2 LP03 c0507603\n"
                    "fcs1 vfchost3 LP04 c0507604";
    ASSERT_TRUE(Build(npiv));
    ASSERT_EQ(npiv.GetChildCount(), 2);
    EXPECT_EQ(npiv.GetChild(0)->GetValue(1), "2");
    EXPECT_EQ(npiv.GetChild(1)->GetValue(0), "fcs0");
    EXPECT_EQ(npiv.GetChild(1)->GetValue(1), "1");
    CFolder& adapter = *npiv.GetChild(0);
    ASSERT_TRUE(Build(adapter));
    ASSERT_EQ(adapter.GetChildCount(), 3);
    EXPECT_EQ(adapter.GetChild(0)->GetValue(2), "c0507601");
    // Three words: only the virtual adapter is shown.
    EXPECT_EQ(adapter.GetChild(1)->GetValue(0), "vfchost1");
    EXPECT_EQ(adapter.GetChild(1)->GetValue(1), "");
    EXPECT_EQ(adapter.GetChild(2)->GetValue(1), "LP03");

    // An NPIV mapping of a single line gives one row; a run that fails gives none.
    output = "one line\r\n";
    auto* channel = dynamic_cast<CFolderVFC*>(adapter.GetChild(0));
    ASSERT_TRUE(channel);
    ASSERT_TRUE(Build(*channel));
    ASSERT_EQ(channel->GetChildCount(), 1);
    EXPECT_EQ(channel->GetChild(0)->GetValue(0), "one line");
    runs = false;
    CFolderSEA sea(root.get(), {"ent6", "Available", "", "Shared Ethernet Adapter"});
    EXPECT_TRUE(Build(sea));
    EXPECT_EQ(sea.GetChildCount(), 0);
    SetZebrunHelperFactory(nullptr);
}

TEST_F(PartitionDataFoldersTest, ACollectionsCopyCallsItsRoutineWithTheTargetOnlyWhenTheRoutineIsThere)
{
    RecordedRun run;
    RecordAnalysesInto(run);
    CFolderNMONCol collection(nullptr, "NMON", "C001");
    // Trimmed and upper-cased; an empty name keeps the collection's; values as literals.
    collection.CopyCollection(" nmon2 ", "", 0, 0);
    collection.CopyCollection("NMON2", "o'c9", 0, 0);
    EXPECT_EQ(run.calls, (std::vector<CString>{"QZKMZRNMCP('NMON', 'C001', 'NMON2', 'C001')",
                                               "QZKMZRNMCP('NMON', 'C001', 'NMON2', 'O''C9')"}));
    run.refuseCreate = true;
    collection.CopyCollection("NMON3", "C002", 0, 0);
    EXPECT_EQ(run.calls.size(), 2u) << "without its routine nothing is called";
    SetStoredProcedureMgrFactory(nullptr);
}
