// The disk collections on the demo host (seed 1) through the real client paths: the list
// routine's rows in collection folders, saved definitions written and read back, the
// definitions list and its removal, and the cell tips of the local code tables.
#include "AppHostSuite.h"
#include "CodeLookups.h"
#include "Disk.h"
#include "FolderQuexilCol.h"
#include "FolderQuexilDefinitions.h"
#include "FolderQuexilLib.h"
#include "HostNames.h"
#include "LibraryLists.h"
#include "QXStrWizData.h"
#include "QuexilDataDefinition.h"
#include "QuexilDataManager.h"
#include "ReportDefinitionServices.h"
#include "SqlDataManagerFactory.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace
{
const char* const kDefinitionKeywords[] = {"TEXT",   "TYPE",    "COLITV", "ASP",    "ASPDEV",    "DSKUNIT",   "POOLID",
                                           "OBJINF", "COLCOND", "COLRNG", "FRCRCD", "TOASPTHLD", "SYSASPTHLD"};

class DiskHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CSqlDataManagerFactory::Install();
        InstallReportDefinitions();
        InstallDisk();
        m_library = std::make_unique<CFolderQuexilLib>(nullptr, LibraryListEntry("QXDISK"));
        // The host's messages as its error dialog would show them.
        CVantrelRPC::SetErrorDialog([this](const RPCHostError& error)
                                    { m_errors.push_back(error.m_strCaption + "\n" + error.m_strDetails); });
    }
    void TearDown() override
    {
        CVantrelRPC::SetErrorDialog(nullptr);
        m_library.reset();
        AppHostSuite::TearDown();
    }

    LookupRows Query(const CString& sql, const std::vector<CString>& parameters = {})
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, parameters, 1000, m_window.get(), rows, {0, "32000"}))
            << sql;
        return rows;
    }
    LookupRows Listed() { return Query("CALL QZKMGUI/QZKMQXGRI9('QXDISK', 500, 0, 'STARTTOD DESC')"); }
    std::unique_ptr<CFolderQuexilCol> Folder(const LookupRows& rows, size_t row)
    {
        auto folder = std::make_unique<CFolderQuexilCol>(m_library.get(), "QXDISK",
                                                         CapitalizeFirst(rows.Value(row, "MBRNAME")), kSystem);
        folder->SetOwnerWindow(m_window.get());
        folder->LoadRunInfo([&rows, row](const char* column) { return CString(rows.Value(row, column)).TrimRight(); });
        return folder;
    }
    std::unique_ptr<CQXStrWizData> WizData(BOOL definitionMode)
    {
        return std::make_unique<CQXStrWizData>(m_window.get(), kSystem, "QXDISK", definitionMode);
    }
    CString StoredCommand(const CString& name)
    {
        const LookupRows rows = Query("SELECT QXDFNCMD FROM QUSRSYS/QAPYQXDFN WHERE QXDFNNAME = ?", {name});
        return rows.rows.empty() ? CString() : rows.Value(0, "QXDFNCMD");
    }

    std::unique_ptr<CFolderQuexilLib> m_library;
    std::vector<CString> m_errors;
};
} // namespace

TEST_F(DiskHostTest, TheListRoutineGivesTheRunInformationTheFoldersRead)
{
    const LookupRows rows = Listed();
    ASSERT_GE(rows.rows.size(), 2u);
    int active = 0;
    std::set<CString> reasons;
    for (size_t i = 0; i < rows.rows.size(); ++i)
    {
        const std::unique_ptr<CFolderQuexilCol> folder = Folder(rows, i);
        const CString flags =
            Query("SELECT QZKMCNQXF(?, ?) AS FLAGS FROM SYSKVD/SYSDUMMY1", {"QXDISK", folder->m_strCollectionName})
                .Value(0, "FLAGS");
        EXPECT_EQ(CString(rows.Value(i, "FLAGS")).Trim(), CString(flags).Trim());
        EXPECT_TRUE(folder->CriticalFilesPresent()) << folder->m_strStatus.ToStdString();
        if (folder->IsActive())
        {
            ++active;
            EXPECT_EQ(folder->m_strStatus.Left(15), "Active (RUN) - ");
            EXPECT_EQ(folder->GetFolderType(), 291);
            EXPECT_EQ(CString(rows.Value(i, "CALLJOB")).GetLength(), 26);
            EXPECT_EQ(folder->GetValueByName("CALLJOB").Left(14), "Qpyqxcol/Qsys/");
            EXPECT_EQ(folder->GetValueByName("COLLSIZE"), "2.00");
        }
        else
            reasons.insert(folder->GetValueByName("ENDRSN"));
        EXPECT_FALSE(folder->GetValueByName("DEFINITION").IsEmpty());
        EXPECT_FALSE(folder->GetValueByName("DAYOFWEEK").IsEmpty());
        EXPECT_GT(TextToInt(folder->GetValueByName("INTERVAL")), 0);
    }
    EXPECT_EQ(active, 1);
    for (const CString& reason : reasons)
        EXPECT_TRUE(reason == "Interval limit" || reason == "Ended by user") << reason.ToStdString();
    // The newest first, as asked.
    for (size_t i = 1; i < rows.rows.size(); ++i)
        EXPECT_GE(rows.Value(i - 1, "STARTTOD"), rows.Value(i, "STARTTOD"));
}

TEST_F(DiskHostTest, SavedDefinitionsReplaceTheRowAndReadBack)
{
    std::unique_ptr<CQXStrWizData> data = WizData(TRUE);
    data->m_strDescription = "First";
    data->m_nCollectionType = 2;
    data->m_nDiskUnitChoice = 1;
    data->m_strUnitList = "1, 2, 3";
    ASSERT_TRUE(data->SaveDefinition("DSK1_2_3"));
    data->m_strDescription = "Second";
    data->m_nConditional = 1;
    data->m_strValue = "40";
    ASSERT_TRUE(data->SaveDefinition("DSK1_2_3"));
    EXPECT_EQ(Query("SELECT QXDFNDESCR FROM QUSRSYS/QAPYQXDFN WHERE QXDFNNAME = 'DSK1_2_3'").rows.size(), 1u);
    const CString stored = StoredCommand("DSK1_2_3");
    EXPECT_NE(stored.Find("DSKUNIT(1 2 3)"), -1) << stored.ToStdString();
    EXPECT_NE(stored.Find("TEXT('Second')"), -1) << stored.ToStdString();

    std::unique_ptr<CQXStrWizData> read = WizData(TRUE);
    ASSERT_TRUE(read->LoadDefinition("dsk1_2_3"));
    EXPECT_TRUE(read->m_bUserDefinition);
    EXPECT_EQ(read->m_strDescription, "Second");
    EXPECT_EQ(read->m_strUnitList, "1, 2, 3");
    EXPECT_EQ(read->m_nCollectionType, 2);
    EXPECT_EQ(read->m_nConditional, 1);
    EXPECT_EQ(read->m_strValue, "40");

    // A missing definition loads the defaults.
    std::unique_ptr<CQXStrWizData> missing = WizData(TRUE);
    missing->m_nDiskPoolChoice = 3;
    ASSERT_TRUE(missing->LoadDefinition("QNOSUCH"));
    EXPECT_FALSE(missing->m_bUserDefinition);
    EXPECT_EQ(missing->m_nDiskPoolChoice, 0);
    EXPECT_TRUE(missing->m_bDynamicInterval);
    EXPECT_EQ(missing->m_nObjectInformation, 1);
}

TEST_F(DiskHostTest, EveryDemoDefinitionSurvivesParseThenBuild)
{
    const LookupRows rows = Query("SELECT QXDFNNAME, QXDFNCMD FROM QUSRSYS/QAPYQXDFN ORDER BY QXDFNNAME");
    ASSERT_GE(rows.rows.size(), 4u);
    for (size_t i = 0; i < rows.rows.size(); ++i)
    {
        const CString name = CString(rows.Value(i, "QXDFNNAME")).Trim();
        CString stored = rows.Value(i, "QXDFNCMD");
        stored.Remove('\'');
        std::unique_ptr<CQXStrWizData> data = WizData(TRUE);
        ASSERT_TRUE(data->LoadDefinition(name));
        CString built = data->GetCommand();
        built.Remove('\'');
        for (const char* keyword : kDefinitionKeywords)
            EXPECT_EQ(GetCommandKeywordValue(built, keyword), GetCommandKeywordValue(stored, keyword))
                << name.ToStdString() << " " << keyword;
    }
}

TEST_F(DiskHostTest, ARefusedDefinitionShowsTheHostsMessage)
{
    std::unique_ptr<CQXStrWizData> data = WizData(TRUE);
    data->m_bFilePoolThreshold = TRUE;
    data->m_strFilePoolThreshold = "150";
    EXPECT_FALSE(data->SaveDefinition("BADTHLD"));
    EXPECT_TRUE(StoredCommand("BADTHLD").IsEmpty());
    ASSERT_EQ(m_errors.size(), 1u);
    const CString shown = m_errors.back();
    EXPECT_NE(shown.Find("Unable to save the definition"), -1) << shown.ToStdString();
    EXPECT_NE(shown.Find("150"), -1) << shown.ToStdString();
}

TEST_F(DiskHostTest, TheDefinitionsListCutsCommandsAndRemovesOnTheHost)
{
    const LookupRows rows =
        Query(CFolderQuexilDefinitions::BuildListStatement(CFolderQuexilDefinitions::CommandBytes(), "QXDFNNAME"));
    std::map<CString, size_t> byName;
    for (size_t i = 0; i < rows.rows.size(); ++i)
        byName[CString(rows.Value(i, "QXDFNNAME")).Trim()] = i;
    ASSERT_EQ(byName.count("UNTITLED"), 1u);
    EXPECT_TRUE(CString(rows.Value(byName["UNTITLED"], "QXDFNDESCR")).IsEmpty());
    ASSERT_EQ(byName.count("WIDEUNITS"), 1u);
    EXPECT_EQ(rows.Value(byName["WIDEUNITS"], "QXDFNCMD"), StoredCommand("WIDEUNITS").Left(265).Trim());
    EXPECT_GT(StoredCommand("WIDEUNITS").GetLength(), 265);
    CVantrelPreferences::SetString("SQLMaxFieldBytes3", "2000", TRUE);
    EXPECT_EQ(CFolderQuexilDefinitions::CommandBytes(), 998);
    CVantrelPreferences::SetString("SQLMaxFieldBytes3", "265", TRUE);

    std::unique_ptr<CQXStrWizData> data = WizData(TRUE);
    ASSERT_TRUE(data->SaveDefinition("GONESOON"));
    CFolderQuexilDfn definition(m_library.get(), "GONESOON");
    definition.SetSystemName(kSystem, CString());
    definition.SetOwnerWindow(m_window.get());
    EXPECT_EQ(definition.Delete(), TRUE);
    EXPECT_TRUE(StoredCommand("GONESOON").IsEmpty());
    EXPECT_EQ(definition.Delete(), FALSE);
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_NE(m_errors.back().Find("Unable to remove the definition."), -1);
    EXPECT_NE(m_errors.back().Find("GONESOON"), -1) << m_errors.back().ToStdString();
}

TEST_F(DiskHostTest, CellTipsReadEachCodeTableOncePerManager)
{
    int reads = 0;
    SetLookupQueryRunner(
        [&reads](const CString& source, const CString& sql, const std::vector<CString>& parameters, int limit,
                 IVantrelWindow* owner, LookupRows& result)
        {
            if (source == CQuexilDataManager::kCodeSource)
                ++reads;
            return RunLookupQueryOnDataManager(source, sql, parameters, limit, owner, result);
        });
    CQuexilDataDefinition definition(m_window.get(), kSystem, "QXDISK", "QAPYQXTRC", CString());
    definition.SetSQL("SELECT 'RD' AS TCIOFUNCTN, '01' AS TCSMIOTYPE, 'RD' AS OTHER FROM SYSKVD/SYSDUMMY1");
    CQuexilDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, nullptr, nullptr, FALSE);
    ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 10, FALSE, FALSE, FALSE, -1));
    EXPECT_EQ(manager.FormatValue(0, "RD", 0), "Read");
    EXPECT_EQ(manager.FormatValue(0, "WR", 0), "Write");
    EXPECT_EQ(manager.FormatValue(1, "01", 0), "Page fault");
    EXPECT_EQ(manager.FormatValue(1, "99", 0), "");
    EXPECT_EQ(manager.FormatValue(1, "99", 0), "");
    EXPECT_EQ(manager.FormatValue(2, "RD", 0), "");
    EXPECT_EQ(manager.FormatValue(7, "RD", 0), "");
    EXPECT_EQ(reads, 2);
    SetLookupQueryRunner(nullptr);
}
