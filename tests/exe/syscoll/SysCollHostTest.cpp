// System collections on the demo host through the real client paths: the flags function
// against the cached flags, the collection information of every demo collection, the
// folder's status, flags refresh and queued update, on a current and an old release.
#include "SysCollHostSuite.h"

#include "CMenu.h"
#include "ConfMemberWriter.h"
#include "HostApi.h"
#include "HostTimestamps.h"
#include "ModalDialogRun.h"
#include "NumberText.h"
#include "VantrelJobSummaryDlg.h"
#include "FolderTestSupport.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "ZYVDataDefinition.h"
#include "FolderSubRoot.h"
#include "FolderUserDefinedReport.h"
#include "FolderZYVColFlags.h"
#include "FolderZYVHstCol.h"
#include "FolderVantrelReport.h"
#include "FolderZYVSection.h"
#include "FolderZYVVantrelReport.h"
#include "CodeLookups.h"
#include "VantrelQueryDefinition.h"
#include "WaitBuckets.h"
#include "PumpUntil.h"
#include "RemoteDBCommand.h"
#include "TextHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <algorithm>
#include <set>

namespace
{
class SysCollHostTest : public SysCollHostSuite
{
protected:
    static void SetUpTestSuite() { StartDemoHost(QString()); }
};

class SysCollOldReleaseHostTest : public SysCollHostSuite
{
protected:
    static void SetUpTestSuite() { StartDemoHost(QStringLiteral("V7R1M0")); }
};

// The collections list a listed folder takes its columns from.
class CollectionsList : public CFolder
{
public:
    CollectionsList() : CFolder(nullptr, CString())
    {
        auto fields = std::make_shared<FolderFieldList>();
        for (const char* column : {"COLLDESC", "TYPE", "IDLESINCOL", "INTERVALSIZE", "STATUS", "STARTTOD", "ENDTOD",
                                   "SYSTNAME", "TOTALTIME", "DAYOFWEEK", "PTYPE", "ANALYSES"})
            fields->emplace_back(column, column, FALSE, CString(), TRUE);
        m_pFieldDefs = fields;
    }
    BOOL BuildList() override { return TRUE; }
};

bool HasUpdateOfCollections(const std::vector<CString>& statements)
{
    for (CString statement : statements)
    {
        statement.MakeUpper();
        if (statement.Find("UPDATE") >= 0 && statement.Find("QAZKMCOLS") >= 0)
            return true;
    }
    return false;
}
} // namespace

TEST_F(SysCollHostTest, TheFlagsFunctionEqualsTheCachedFlagsOfEveryDemoCollection)
{
    const auto collections = DemoCollections();
    ASSERT_GE(collections.size(), 4u);
    int summarised = 0;
    for (const auto& row : collections)
    {
        SCOPED_TRACE((row.library + "/" + row.name).ToStdString());
        const LookupRows computed = Query("SELECT QZKMCNCSF4(?, ?) AS FLAGS FROM SYSKVD/SYSDUMMY1", {row.library, row.name});
        ASSERT_EQ(computed.rows.size(), 1u);
        EXPECT_EQ(computed.Value(0, "FLAGS"), row.flags);
        EXPECT_EQ(row.flags.GetLength(), 100);
        CFolderZYVColFlags record;
        record.SetFlags(row.flags, "750", row.name);
        summarised += record.m_bSummarized ? 1 : 0;
        EXPECT_TRUE(record.HasFreeSpaceMap());
    }
    EXPECT_EQ(summarised, 1) << "one QPFRDATA collection is summarised";
}

TEST_F(SysCollHostTest, TheCollectionWithoutItsIdleWaitsFileShowsItCriticallyMissing)
{
    bool seen = false;
    for (const auto& row : DemoCollections())
    {
        if (row.library != "CSHIST")
            continue;
        auto folder = Folder(row);
        const CString status = folder->GetStatusText(row.flags, "750", FALSE, CString());
        if (status.Find("CRITICAL") < 0)
            continue;
        seen = true;
        EXPECT_EQ(status, "CRITICAL FILES MISSING: JOBWTG");
        EXPECT_GE(folder->GetStatusWarnings().Find("QAPMJOBWTG - Wait buckets (idle) statistics - CRITICAL FILE\n"),
                  0);
    }
    EXPECT_TRUE(seen) << "CSHIST holds a collection without QAPMJOBWTG";
}

TEST_F(SysCollHostTest, LoadReadsWhatTheGeneratorWroteIntoEveryCollectionsConfiguration)
{
    int shared = 0;
    for (const auto& row : DemoCollections())
    {
        SCOPED_TRACE((row.library + "/" + row.name).ToStdString());
        CZYVColInfo info(m_window.get(), kSystem, row.library, row.name);
        ASSERT_TRUE(info.Load(CString(), CString(), CString(), CString(), CString(), CString(), true));
        const LookupRows times = Query("SELECT STARTTOD, ENDTOD FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'CS' AND "
                                       "LIBNAME = ? AND COLNAME = ?",
                                       {row.library, row.name});
        EXPECT_EQ(info.m_strVersion, row.release);
        EXPECT_EQ(info.m_strRelease, row.release.Mid(1, 1) + row.release.Mid(3, 1) + "0");
        EXPECT_EQ(info.m_strStart, times.Value(0, "STARTTOD").Left(19) + ".000000");
        if (!row.running)
        {
            EXPECT_EQ(info.m_strEnd, times.Value(0, "ENDTOD").Left(19) + ".000000");
        }
        EXPECT_FALSE(info.m_strEnd.IsEmpty());
        EXPECT_FALSE(info.m_strDuration.IsEmpty());
        EXPECT_TRUE(info.m_strIntervalMinutes == "5" || info.m_strIntervalMinutes == "15") << info.m_strIntervalMinutes;
        EXPECT_EQ(info.m_strModel, "9009");
        EXPECT_EQ(info.m_strType, "41G");
        EXPECT_EQ(info.m_strSerialNumber, "78ABC12");
        EXPECT_EQ(info.m_strAssignedCores, "4");
        EXPECT_EQ(info.m_iFileLevel, 38);
        EXPECT_EQ(info.m_strSystemName, "SIMHOST");
        EXPECT_EQ(info.m_strMultitasking, "System controlled");
        EXPECT_EQ(info.m_strNominalFrequency, "3.900");
        EXPECT_EQ(info.m_strInteractiveLimit, "100%");
        EXPECT_EQ(info.m_strInteractiveThreshold, "90%");
        if (info.m_strPartitionCount == "3")
        {
            ++shared;
            EXPECT_EQ(info.m_strSharedProcessors, "Yes");
            EXPECT_EQ(info.m_strCapped, "No");
            EXPECT_EQ(info.m_dOnDemandCoresMaximum, 8);
            EXPECT_EQ(info.m_dOnDemandMemoryAvailable, 16);
        }
        else
        {
            EXPECT_EQ(info.m_strPartitionCount, "1");
            EXPECT_EQ(info.m_strCapped, "Yes");
        }
    }
    EXPECT_GE(shared, 1);
}

TEST_F(SysCollHostTest, TheJobSummaryTakesEachCollectionsRangeAndReleaseFromItsConfiguration)
{
    std::vector<DemoCollectionRow> collections;
    std::vector<CString> keys;
    for (const auto& row : DemoCollections())
        if (row.library == "QPFRDATA")
        {
            collections.push_back(row);
            // The key's release is only a default: the member's own release replaces it.
            keys.push_back(PadOrTruncate(row.library, 10) + PadOrTruncate(row.name, 10) + "710");
        }
    ASSERT_GE(collections.size(), 2u);
    CVantrelJobSummaryDlg dialog(kSystem, "QPFRDATA", "750", m_window.get(), &keys,
                                 CVantrelJobSummaryDlg::kSystemCollections);
    std::vector<CJobSummaryCollection> records;
    std::time_t shownStart = 0;
    std::time_t shownEnd = 0;
    RunModalWithStep<CVantrelJobSummaryDlg>(dialog,
                                            [&](CVantrelJobSummaryDlg& d)
                                            {
                                                records = d.m_vecCollections;
                                                shownStart = d.m_timeStart;
                                                shownEnd = d.m_timeEnd;
                                                ClickDialogControl(d, IDCANCEL);
                                            });
    ASSERT_EQ(records.size(), collections.size());
    CString earliest;
    CString latest;
    for (size_t i = 0; i < records.size(); ++i)
    {
        SCOPED_TRACE(collections[i].name.ToStdString());
        CZYVColInfo info(m_window.get(), kSystem, collections[i].library, collections[i].name);
        ASSERT_TRUE(info.Load(CString(), CString(), CString(), CString(), CString(), CString(), true));
        EXPECT_EQ(records[i].m_strCollection, collections[i].name);
        EXPECT_FALSE(records[i].m_strStart.IsEmpty());
        EXPECT_EQ(records[i].m_strStart, info.m_strStart);
        EXPECT_EQ(records[i].m_strEnd, info.m_strEnd);
        EXPECT_EQ(records[i].m_strVRM, info.m_strRelease);
        EXPECT_NE(records[i].m_strVRM, "710");
        if (earliest.IsEmpty() || info.m_strStart < earliest)
            earliest = info.m_strStart;
        if (info.m_strEnd > latest)
            latest = info.m_strEnd;
    }
    EXPECT_EQ(shownStart, ParseTimestampText(earliest)) << "the range the chosen collections span";
    EXPECT_EQ(shownEnd, ParseTimestampText(latest));
}

TEST_F(SysCollHostTest, TheRunningCollectionIsActiveAndItsQueuedUpdateStoresTheFunctionsValue)
{
    DemoCollectionRow running;
    for (const auto& row : DemoCollections())
        if (row.library == "QPFRDATA" && row.running)
            running = row;
    ASSERT_FALSE(running.name.IsEmpty());
    auto folder = Folder(running);
    const CString status = folder->GetStatusText(CString(), "750", TRUE, CString());
    EXPECT_EQ(status.Left(9), "Active - ") << status.ToStdString();

    // A stored value that differs, then the queued recomputation on the SQL queue.
    ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                          "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = 'X' WHERE COLTYPE = 'CS' AND "
                                          "LIBNAME = 'QPFRDATA' AND COLNAME = '" + running.name + "'",
                                          m_window.get()));
    CRemoteDBCommand::Clear();
    EXPECT_TRUE(folder->UpdateFlags(CString()));
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 1);
    const CommandInfo queued = CRemoteDBCommand::GetCommandInfoAt(0);
    CString upper = queued.m_strCommand;
    upper.MakeUpper();
    EXPECT_EQ(queued.m_strCommand, upper);
    EXPECT_EQ(queued.m_strCommand, "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = QZKMCNCSF4('QPFRDATA', '" + running.name +
                                       "') WHERE LIBNAME = 'QPFRDATA' AND COLNAME = '" + running.name +
                                       "' AND COLTYPE = 'CS'");
    ASSERT_TRUE(PumpUntil([] { return !CRemoteDBCommand::GetCommandInfoAt(0).m_strCompleted.IsEmpty(); }));
    EXPECT_TRUE(CRemoteDBCommand::GetCommandInfoAt(0).m_bSucceeded) << CRemoteDBCommand::GetCommandInfoAt(0).m_strErrorText;
    const LookupRows stored = Query("SELECT FLAGS FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'CS' AND LIBNAME = "
                                    "'QPFRDATA' AND COLNAME = ?",
                                    {running.name});
    const LookupRows computed =
        Query("SELECT QZKMCNCSF4('QPFRDATA', ?) AS FLAGS FROM SYSKVD/SYSDUMMY1", {running.name});
    EXPECT_EQ(stored.Value(0, "FLAGS"), computed.Value(0, "FLAGS"));
    EXPECT_EQ(stored.Value(0, "FLAGS").GetLength(), 100);
}

TEST_F(SysCollHostTest, ALibraryQualifiedCollectionAndAShortTextAreComputedAndPadded)
{
    const auto collections = DemoCollections();
    ASSERT_FALSE(collections.empty());
    const DemoCollectionRow& row = collections.back();
    DemoCollectionRow qualified{"ELSEWHERE", row.library + "/" + row.name, CString(), row.release, false};
    auto folder = Folder(qualified);
    const CString status = folder->GetStatusText(CString(), "750", FALSE, CString());
    EXPECT_EQ(folder->m_strFlagsText, row.flags) << "computed for " << row.library.ToStdString();
    EXPECT_EQ(folder->GetZYVFlags()->m_strFlags.GetLength(), 100);
    EXPECT_EQ(status.Find("Status cannot"), -1);

    auto shortText = Folder(row);
    shortText->GetStatusText(row.flags.Left(60), "750", FALSE, CString());
    EXPECT_EQ(shortText->GetZYVFlags()->m_strFlags, row.flags.Left(60) + CString(' ', 40));
}

TEST_F(SysCollOldReleaseHostTest, AnOldHostNeverHasItsCollectionsTableWrittenOrQueued)
{
    const auto collections = DemoCollections();
    ASSERT_FALSE(collections.empty());
    auto folder = Folder(collections.front());
    ResetHostStatements();
    folder->GetStatusText(CString(), "710", TRUE, CString());
    EXPECT_FALSE(folder->m_strFlagsText.IsEmpty()) << "the flags were computed on the host";
    CRemoteDBCommand::Clear();
    EXPECT_TRUE(folder->UpdateFlags(CString()));
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0);
    const std::vector<CString> statements = HostStatements();
    EXPECT_FALSE(statements.empty());
    EXPECT_FALSE(HasUpdateOfCollections(statements));
}

TEST_F(SysCollHostTest, FolderTypesChooseMenusBrowsingAndCommands)
{
    const auto collections = DemoCollections();
    ASSERT_FALSE(collections.empty());
    struct Case
    {
        int type;
        bool active;
        const char* release;
        UINT menu;
        bool explorable;
        UINT command;
        bool grayed;
    } cases[] = {
        {CFolderZYVCol::kMgtCol, false, "750", 4927, false, 37713, false},
        {CFolderZYVCol::kActiveMgtCol, true, "750", 4927, false, 37713, true},
        {CFolderZYVCol::kActiveListed, false, "750", 4923, true, 33348, false},
        {CFolderZYVCol::kListed, false, "530", 4923, true, 33348, true},
        {CFolderZYVCol::kAnalysisOutputRow, false, "750", 4923, true, 33348, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        auto folder = Folder(collections.front());
        folder->SetActive(c.active);
        folder->SetFolderType(c.type);
        folder->m_strVRM = c.release;
        EXPECT_EQ(folder->GetMenuId(), c.menu);
        EXPECT_EQ(folder->IsExplorable(), c.explorable);
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(folder->GetMenuId()));
        CMenu* popup = menu.GetSubMenu(0);
        ASSERT_NE(popup, nullptr);
        folder->EnableMenuItems(&menu, TRUE);
        const UINT state = popup->GetMenuState(c.command, MF_BYCOMMAND);
        ASSERT_NE(state, static_cast<UINT>(-1)) << "the menu holds the command";
        EXPECT_EQ((state & MF_GRAYED) != 0, c.grayed);
    }
}

TEST_F(SysCollHostTest, CollectionRowsOfOldReleasesAreNeverShownSummarised)
{
    const DemoCollectionRow summarised = SummarisedCollection();
    ASSERT_FALSE(summarised.name.IsEmpty());
    const std::pair<const char*, const char*> cases[] = {{"710", "No"}, {"740", "Yes"}};
    for (const auto& [release, shown] : cases)
    {
        SCOPED_TRACE(release);
        CollectionsList list;
        auto folder = std::make_unique<CFolderZYVCol>(&list, summarised.library, summarised.name, kSystem, false);
        folder->SetOwnerWindow(m_window.get());
        folder->m_colInfo = CZYVColInfo(m_window.get(), kSystem, summarised.library, summarised.name);
        folder->SetCollectionRow(CFolderZYVCol::kListed, "Peak hours", summarised.flags, release, "38", "15",
                                 "2026-03-01-08.00.00.000000", "2026-03-01-10.00.00.000000", "SIMHOST", "P10", false,
                                 "Sunday");
        EXPECT_EQ(folder->GetValueByName("TYPE"), shown);
        EXPECT_EQ(folder->IsZYVSummarized(), CString(shown) == "Yes");
        EXPECT_EQ(folder->GetFolderType(), CFolderZYVCol::kListed);
        EXPECT_EQ(folder->m_colInfo.m_strDuration, "00-02.00.00.000000");
        EXPECT_EQ(folder->m_strDuration, "900");
        EXPECT_EQ(folder->GetValueByName("IDLESINCOL"), shown);
        EXPECT_EQ(folder->GetValueByName("STARTTOD"), "2026-03-01-08.00.00.000000");
        EXPECT_EQ(folder->GetValueByName("TOTALTIME"), "00-02.00.00.000000");
        EXPECT_EQ(folder->GetValueByName("DAYOFWEEK"), "Sunday");
        EXPECT_EQ(folder->GetValueByName("STATUS").Left(5), "Ready");
    }
}

TEST_F(SysCollHostTest, TheVersionFilterListsTheDataAndIsKeptOnceBuilt)
{
    const DemoCollectionRow summarised = SummarisedCollection();
    auto folder = Folder(summarised);
    EXPECT_EQ(folder->GetReportVersionFilter(), "") << "no flags record yet";
    folder->m_strProcessorType = "P10";
    folder->SetReleaseLevels("740", "740");
    folder->GetStatusText(summarised.flags, "740", FALSE, CString());
    folder->m_strVRMText = "V7R4M0";
    const CString filter = folder->GetReportVersionFilter();
    const CString head = " AND (SQRYVER IS NULL OR SQRYVER IN(-1, 0, 4, 17, 37, 89";
    EXPECT_EQ(filter.Left(head.GetLength()), head) << filter.ToStdString();
    EXPECT_EQ(filter.Mid(head.GetLength()), folder->GetZYVFlags()->GetReportVersions() + "))");
    folder->m_strProcessorType = "P7";
    EXPECT_EQ(folder->GetReportVersionFilter(), filter) << "the filter is computed once";
}

TEST_F(SysCollHostTest, ChildrenComeInBuildListOrder)
{
    auto folder = Folder(DemoCollections().front());
    folder->SetConnection(kSystem, 0, kSystem);
    folder->GetStatusText(CString(), "750", FALSE, CString());
    folder->Populate();
    ASSERT_TRUE(folder->GetChildrenLoaded());
    ASSERT_GE(folder->GetChildCount(), 3);
    ASSERT_NE(folder->GetChild(0), nullptr);
    EXPECT_EQ(folder->GetChild(0)->GetFolderType(), CFolderSubRoot::kSQLTables);
    EXPECT_EQ(folder->GetChild(0)->GetValue(0), "SQL tables");
    EXPECT_EQ(folder->GetChild(0)->m_strCollection, folder->m_strCollectionName);
    const int count = folder->GetChildCount();
    auto* output = dynamic_cast<CFolderZYVSection*>(folder->GetChild(count - 2));
    auto* user = dynamic_cast<CFolderUserDefinedReports*>(folder->GetChild(count - 1));
    ASSERT_NE(output, nullptr);
    ASSERT_NE(user, nullptr) << "the user database's node comes last";
    EXPECT_EQ(output->GetFolderType(), CFolderSection::kOutputFiles);
    EXPECT_EQ(user->GetFolderType(), CFolderSection::kUserCategories);
    for (int i = 1; i < count - 2; ++i)
        EXPECT_NE(dynamic_cast<CFolderZYVSection*>(folder->GetChild(i)), nullptr) << "catalogue section " << i;
    // Its graphs and tables are the collection's own sections.
    user->Populate();
    ASSERT_GE(user->GetChildCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(dynamic_cast<CFolderZYVSection*>(user->GetChild(i)), nullptr) << user->GetChild(i)->GetValue(0);
}

namespace
{
// The component root a graph-history folder hangs under, with the list view whose data
// manager its lists run on.
class HistoryParent : public CFolder
{
public:
    HistoryParent(const CString& system, IVantrelWindow* owner) : CFolder(nullptr, CString())
    {
        SetSystemName(system, CString());
        SetConnection(system, 0, system);
        SetOwnerWindow(owner);
        m_util = std::make_unique<CUtil>(system, CFolderZYVCol::kComponentType, &m_view);
        m_view.m_pUtil = m_util.get();
    }
    ~HistoryParent() override { m_view.m_pUtil = nullptr; }
    BOOL BuildList() override { return TRUE; }
    void Bind(CFolder& folder) { folder.SetListView(&m_view); }

    TestListView m_view;
    std::unique_ptr<CUtil> m_util;
};
} // namespace

TEST_F(SysCollHostTest, GraphHistoryFoldersNameTheirLibraryAndFilterByTheirDiskSummaries)
{
    HistoryParent root(kSystem, m_window.get());
    struct Case
    {
        const char* library;
        const char* name;
        const char* filter;
    } cases[] = {
        {"QPFRHIST", "Graph History", " AND (SQRYVER IS NULL OR SQRYVER IN(0, 3, 5))"},
        {"HIST2", "Graph History - HIST2", " AND (SQRYVER IS NULL OR SQRYVER IN(0))"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.library);
        CFolderZYVHstCol folder(&root, c.library);
        folder.SetOwnerWindow(m_window.get());
        root.Bind(folder);
        EXPECT_EQ(folder.GetValue(0), c.name);
        EXPECT_EQ(folder.GetValue(1), CString("Work with the graph history data in library ") + c.library);
        EXPECT_EQ(folder.GetFolderType(), CFolderZYVCol::kGraphHistory);
        EXPECT_FALSE(folder.CanDelete());
        EXPECT_EQ(folder.GetMenuId(), 4925u);
        EXPECT_EQ(folder.GetReportVersionFilter(), "") << "nothing before the first list";
        folder.Populate();
        EXPECT_EQ(folder.GetReportVersionFilter(), c.filter);
        ASSERT_GE(folder.GetChildCount(), 3);
        // Its sections are graph-history ones; the user database's node comes last.
        for (int i = 0; i + 1 < folder.GetChildCount(); ++i)
        {
            auto* section = dynamic_cast<CFolderZYVSection*>(folder.GetChild(i));
            ASSERT_NE(section, nullptr);
            EXPECT_TRUE(section->IsGraphHistory());
        }
        EXPECT_NE(dynamic_cast<CFolderUserDefinedReports*>(folder.GetChild(folder.GetChildCount() - 1)), nullptr);
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(folder.GetMenuId()));
        folder.EnableMenuItems(&menu, TRUE);
        EXPECT_NE(menu.GetSubMenu(0)->GetMenuState(32778, MF_BYCOMMAND) & MF_GRAYED, 0u);
        const size_t before = m_window->GetMessageBarTexts().size();
        AnswerDialogs(IDOK, [&] { folder.CopyCollection("X", "Y", 0, 0); });
        AnswerDialogs(IDOK, [&] { folder.SearchCollection("X", 0, "Y"); });
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        ASSERT_EQ(texts.size(), before + 2);
        EXPECT_NE(texts.back().Find("This option is not yet available"), -1) << texts.back().ToStdString();
    }
}

TEST_F(SysCollHostTest, AGraphHistoryWithoutItsDiskSummaryFallsBackAndListsOnTheNextExpansion)
{
    ASSERT_EQ(Run("DLTF FILE(HIST2/QAPMHMDSK)"), 0);
    HistoryParent root(kSystem, m_window.get());
    CFolderZYVHstCol folder(&root, "HIST2");
    folder.SetOwnerWindow(m_window.get());
    root.Bind(folder);
    folder.Populate();
    EXPECT_EQ(folder.GetReportVersionFilter(), " AND (SQRYVER IS NULL OR SQRYVER IN(0, 1, 2))");
    EXPECT_EQ(folder.GetChildCount(), 0);
    folder.DeleteChildren();
    folder.Populate();
    EXPECT_GE(folder.GetChildCount(), 2) << "the sections come on the next expansion";
    EXPECT_EQ(folder.GetReportVersionFilter(), " AND (SQRYVER IS NULL OR SQRYVER IN(0, 1, 2))");
}

TEST_F(SysCollHostTest, AGraphHistoryWhoseDiskSummaryVersionIsNoNumberFallsBack)
{
    // INT() of the version fails on the host: the library falls back to the first versions.
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "INSERT INTO QPFRHIST/QAPMHMDSK(SMDATE, SMDBDD, SMDSKU) VALUES('2026-01-05-00.00.00.000000', 'ABC', 1)",
        m_window.get()));
    HistoryParent root(kSystem, m_window.get());
    CFolderZYVHstCol folder(&root, "QPFRHIST");
    folder.SetOwnerWindow(m_window.get());
    root.Bind(folder);
    folder.Populate();
    const CString filter = folder.GetReportVersionFilter();
    const int children = folder.GetChildCount();
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "DELETE FROM QPFRHIST/QAPMHMDSK WHERE SMDBDD = 'ABC'", m_window.get()));
    EXPECT_EQ(filter, " AND (SQRYVER IS NULL OR SQRYVER IN(0, 1, 2))");
    EXPECT_EQ(children, 0);
}

TEST_F(SysCollHostTest, ASystemCollectionReportWithItsOwnParametersRunsOnTheHost)
{
    struct Case
    {
        int ascending;
        bool firstIsLowest;
    } cases[] = {{1, true}, {0, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ascending);
        CVantrelPreferences::SetInt("GraphHistAsc", c.ascending, FALSE);
        CZYVDataDefinition definition(kSystem, "QPFRDATA", "QAPMDISK", "");
        definition.m_strSQL = "SELECT DSARM, DSTYPE, <<DSTYPEDESCS>> AS DSKTYPE, <<TASKCOUNT>> AS TDE, <<CPC>> AS CPC "
                              "FROM QPFRDATA/QAPMDISK WHERE INTNUM = 1 ORDER BY DSARM <<GRAPHHISTASC>>";
        definition.SetTDE("TASK01");
        definition.m_strCPC = "4";
        ASSERT_TRUE(definition.PrepareDefinition());
        const LookupRows rows = Query(definition.m_strSQL);
        ASSERT_GE(rows.rows.size(), 2u) << definition.m_strSQL.ToStdString();
        const CString first = CString(rows.Value(0, "DSARM")).Trim();
        const CString last = CString(rows.Value(rows.rows.size() - 1, "DSARM")).Trim();
        EXPECT_EQ(first < last, c.firstIsLowest) << first.ToStdString() << " " << last.ToStdString();
        for (size_t i = 0; i < rows.rows.size(); ++i)
        {
            const CString type = CString(rows.Value(i, "DSTYPE")).Trim();
            EXPECT_EQ(CString(rows.Value(i, "DSKTYPE")).Trim(), type == "6B22" ? "Virtual" : "Other") << type;
            EXPECT_EQ(CString(rows.Value(i, "TDE")).Trim(), "TASK01");
            EXPECT_EQ(CString(rows.Value(i, "CPC")).Trim(), "4");
        }
    }
    CVantrelPreferences::SetInt("GraphHistAsc", 0, FALSE);
}

namespace
{
// An earlier case of this suite drops HIST2's disk summary: its first expansion then lists
// nothing and the next one the sections of the fallback versions, which hold version 0.
void PopulateHistory(CFolderZYVHstCol& folder)
{
    folder.Populate();
    if (folder.GetChildCount() > 0)
        return;
    folder.DeleteChildren();
    folder.Populate();
}
} // namespace

TEST_F(SysCollHostTest, GraphHistorySectionsOfferOnlyTheLayoutsTheLibraryHolds)
{
    // QPFRHIST's disk summaries have versions 3 and 5, HIST2's none: the configuration
    // section, of version 0, is in both.
    struct Case
    {
        const char* library;
        std::set<CString> sections;
    } cases[] = {
        {"QPFRHIST", {"History configuration", "System history", "Disk history"}},
        {"HIST2", {"History configuration"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.library);
        HistoryParent root(kSystem, m_window.get());
        CFolderZYVHstCol folder(&root, c.library);
        folder.SetOwnerWindow(m_window.get());
        root.Bind(folder);
        PopulateHistory(folder);
        // Beside the collection's own output files and user reports.
        std::set<CString> names;
        for (int i = 0; i < folder.GetChildCount(); ++i)
            if (CFolder* child = folder.GetChild(i); child->GetFolderType() != CFolderSection::kOutputFiles &&
                                                      child->GetFolderType() != CFolderSection::kUserCategories)
                names.insert(child->GetValue(0));
        EXPECT_EQ(names, c.sections) << "version 7 is in no demo library";
    }
}

namespace
{
std::vector<CString> RowsWithKey(const std::vector<CString>& rows, const CString& key)
{
    std::vector<CString> found;
    for (const CString& row : rows)
        if (row.Right(key.GetLength() + 1) == "," + key)
            found.push_back(row);
    return found;
}
} // namespace

TEST_F(SysCollHostTest, ConfigurationRowsJoinTheProcessorReferenceOfTheCollectionsCores)
{
    DemoCollectionRow newest;
    for (const auto& row : DemoCollections())
        if (row.library == "QPFRDATA" && newest.name.IsEmpty())
            newest = row;
    CZYVColInfo info(m_window.get(), kSystem, newest.library, newest.name);
    std::vector<CString> rows{"kept"};
    info.BuildConfigurationRows(&rows);
    EXPECT_EQ(rows, std::vector<CString>{"kept"}) << "a record not loaded gives no rows";
    ASSERT_TRUE(info.Load(CString(), CString(), CString(), CString(), CString(), CString(), true));

    info.BuildConfigurationRows(&rows);
    ASSERT_GE(rows.size(), 55u);
    EXPECT_EQ(rows[0], "System name,SIMHOST,S");
    EXPECT_EQ(rows[1], "Version," + newest.release + ",R");
    EXPECT_EQ(rows[2], "Type-Model,41G-9009,3");
    EXPECT_EQ(rows[3], "Serial number,78ABC12,6");
    EXPECT_EQ(RowsWithKey(rows, "PCRM"),
              (std::vector<CString>{"Frestel type,P9,PCRM", "Marketing model,Frestel S924,PCRM",
                                    "Energy management mode,nominal,PCRM",
                                    "Processor nominal frequency (GHz via PCRM),3.900,PCRM",
                                    "Processor minimum observed frequency (GHz),3.500,PCRM",
                                    "Processor maximum observed frequency (GHz),4.000,PCRM",
                                    "Commercial Processing Workload (CPW),128000,PCRM"}));
    EXPECT_TRUE(RowsWithKey(rows, "FL").empty()) << "the reference names the processor";
    EXPECT_TRUE(RowsWithKey(rows, "FC").empty()) << "the feature code equals the feature";
    EXPECT_EQ(RowsWithKey(rows, "FP"), std::vector<CString>{"Processor feature,EP5M,FP"});
    EXPECT_EQ(rows.back(), " Summary data created,N,XS");

    // No reference row for the cores: the last row's values stay, without its CPW.
    info.m_strAssignedCores = "6";
    info.BuildConfigurationRows(&rows);
    const std::vector<CString> unmatched = RowsWithKey(rows, "PCRM");
    ASSERT_EQ(unmatched.size(), 6u);
    EXPECT_EQ(unmatched.front(), "Frestel type,P9,PCRM");

    // Without the reference table the collection's own rows remain, the firmware with them.
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "DROP TABLE QZKMGUI/QAZKMPCRM", m_window.get()));
    ClearObjectCheckCache(FALSE);
    info.BuildConfigurationRows(&rows);
    EXPECT_TRUE(RowsWithKey(rows, "PCRM").empty());
    EXPECT_EQ(RowsWithKey(rows, "FL"), std::vector<CString>{"Firmware,FW950.10,FL"});
}

// A graph-history section lists its catalogue reports over the library's history files; a
// report's prepared statement reads the library's rows.
TEST_F(SysCollHostTest, AGraphHistorySectionListsItsCatalogueReports)
{
    struct Case
    {
        const char* library;
        const char* section;
        std::vector<CString> reports;
    } cases[] = {
        {"QPFRHIST", "System history", {"Processor use by day"}},
        {"HIST2", "History configuration", {"Configuration of the history", "Wait buckets of the history"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.library);
        HistoryParent root(kSystem, m_window.get());
        CFolderZYVHstCol folder(&root, c.library);
        folder.SetOwnerWindow(m_window.get());
        root.Bind(folder);
        PopulateHistory(folder);
        CFolderZYVSection* found = nullptr;
        for (int i = 0; i < folder.GetChildCount(); ++i)
            if (auto* section = dynamic_cast<CFolderZYVSection*>(folder.GetChild(i));
                section && section->GetValue(0) == c.section)
                found = section;
        ASSERT_NE(found, nullptr);
        found->Populate();
        std::vector<CString> names;
        for (int i = 0; i < found->GetChildCount(); ++i)
            names.push_back(found->GetChild(i)->GetValue(0));
        std::sort(names.begin(), names.end());
        ASSERT_EQ(names, c.reports) << Logged().right(2000).toStdString();
        for (int i = 0; i < found->GetChildCount(); ++i)
        {
            auto* report = dynamic_cast<CFolderVantrelReport*>(found->GetChild(i));
            ASSERT_NE(report, nullptr);
            std::unique_ptr<CVantrelQueryDefinition> definition(report->CreateDefinition());
            ASSERT_NE(definition, nullptr);
            EXPECT_EQ(CString(definition->m_strLibraryName).Trim(), c.library);
            // The statement with the library in place reads the demo's history rows.
            CString sql = definition->m_strSQL;
            sql.Replace("<<LIBNAME>>", c.library);
            sql.Replace("<<GRAPHHISTASC>>", "DESC");
            LookupRows rows;
            ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 100, m_window.get(), rows))
                << sql.ToStdString();
            EXPECT_GT(rows.rows.size(), 0u) << sql.ToStdString();
        }
    }
}

TEST_F(SysCollHostTest, ProductReportsOfASummarisedCollectionOpenAsSummaryReports)
{
    DemoCollectionRow plain;
    const DemoCollectionRow summarised = SummarisedCollection();
    for (const auto& row : DemoCollections())
    {
        CFolderZYVColFlags record;
        record.SetFlags(row.flags, "750", row.name);
        if (!record.m_bSummarized && !row.running)
            plain = row;
    }
    ASSERT_FALSE(plain.name.IsEmpty());
    struct Case
    {
        DemoCollectionRow row;
        bool summarised;
        int reportType;
    } cases[] = {{summarised, true, 4}, {plain, false, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row.name.ToStdString());
        auto folder = Folder(c.row);
        folder->SetConnection(kSystem, 0, kSystem);
        folder->GetStatusText(c.row.flags, "750", FALSE, CString());
        ASSERT_TRUE(folder->m_colInfo.Load(CString(), CString(), CString(), CString(), CString(), CString(), true));
        folder->Populate();
        // The first catalogue table of the collection's sections, as the tree lists it.
        CFolderZYVVantrelReport* report = nullptr;
        for (int i = 0; i < folder->GetChildCount() && !report; ++i)
        {
            auto* section = dynamic_cast<CFolderZYVSection*>(folder->GetChild(i));
            if (!section || section->GetFolderType() == CFolderSection::kOutputFiles ||
                section->GetFolderType() == CFolderSection::kUserReports)
                continue;
            section->Populate();
            for (int j = 0; j < section->GetChildCount() && !report; ++j)
                if (auto* child = dynamic_cast<CFolderZYVVantrelReport*>(section->GetChild(j));
                    child && !child->m_bIsGraph)
                    report = child;
        }
        ASSERT_NE(report, nullptr);
        std::unique_ptr<CVantrelQueryDefinition> made(report->CreateDefinition());
        auto* definition = dynamic_cast<CZYVDataDefinition*>(made.get());
        ASSERT_NE(definition, nullptr) << report->GetValue(0).ToStdString() << Logged().right(1500).toStdString();
        EXPECT_EQ(definition->m_bSummarized != FALSE, c.summarised);
        EXPECT_EQ(definition->m_iReportType, c.reportType);
        EXPECT_EQ(definition->m_strCPC, "4") << "the collection's assigned cores";
    }
}

TEST_F(SysCollHostTest, WrittenConfigurationMembersReadAsTheirKeysSay)
{
    using namespace ConfMember;
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(CONFLIB)"), 0);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, CreateFileStatement("CONFLIB").c_str(), m_window.get()));
    const std::string cores = Packed("8", 2) + Binary(16, 2) + Binary(12, 2);
    struct Case
    {
        const char* name;
        std::vector<Record> records;
        CString CZYVColInfo::*member;
        const char* expected;
        bool loads;
    } cases[] = {
        {"no records", {}, &CZYVColInfo::m_strSystemName, "", false},
        {"typical", {Text("1", "2603011"), Text("2", "081500"), Text("S", "SIMHOST"), Release(7, 4)},
         &CZYVColInfo::m_strStart, "2026-03-01-08.15.00.000000", true},
        {"6-character start date", {Text("1", "260301"), Text("2", "081500")}, &CZYVColInfo::m_strStart, "", true},
        {"8-character start date", {Text("1", "26030112"), Text("2", "081500")}, &CZYVColInfo::m_strEnd, "", true},
        {"13 before R", {Raw("13", cores), Release(7, 4)}, &CZYVColInfo::m_strActiveProcessors, "", true},
        {"13 after R", {Release(7, 4), Raw("13", cores)}, &CZYVColInfo::m_strActiveProcessors, "12", true},
        {"PM after 4", {Raw("4", Zoned(1048576, 10)), Raw("PM", Zoned(2048, 10))}, &CZYVColInfo::m_strPartitionMemory,
         "2 GB", true},
        {"PM before 4", {Raw("PM", Zoned(2048, 10)), Raw("4", Zoned(1048576, 10))},
         &CZYVColInfo::m_strPartitionMemory, "2 GB", true},
        {"R version 0", {Release(0, 4)}, &CZYVColInfo::m_strRelease, "", true},
        {"R version 10", {Release(10, 4)}, &CZYVColInfo::m_strVersion, "", true},
        {"HM 0", {Raw("HM", Binary(0, 4))}, &CZYVColInfo::m_strHypervisorMemory, "", true},
        {"IL with zero four-byte part", {Raw("IL", Binary(255, 2) + Binary(0, 4))},
         &CZYVColInfo::m_strInteractiveLimit, "25.50%", true},
        {"unknown and repeated keys", {Text("ZZ", "JUNK"), Text("6", "FIRST"), Text("6", "SECOND")},
         &CZYVColInfo::m_strSerialNumber, "SECOND", true},
        {"zoned field without digits", {Raw("11", std::string(10, '\x40'))}, &CZYVColInfo::m_strSystemASPCapacity,
         "0 bytes", true},
        {"packed field without digits", {Raw("IS", std::string(3, '\x40'))}, &CZYVColInfo::m_strIntervalMinutes, "",
         true},
    };
    int number = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        char member[8];
        std::snprintf(member, sizeof member, "C%02d", ++number);
        ASSERT_EQ(Run(AddMemberCommand("CONFLIB", member).c_str()), 0);
        const std::string alias = std::string("CONFLIB/A") + (member + 1);
        ASSERT_TRUE(RunStatementOnDataManager(kSystem, AliasStatement(alias, "CONFLIB", member).c_str(),
                                              m_window.get()));
        for (const std::string& insert : InsertStatements(alias, c.records))
            ASSERT_TRUE(RunStatementOnDataManager(kSystem, insert.c_str(), m_window.get())) << insert;
        CZYVColInfo info(m_window.get(), kSystem, "CONFLIB", member);
        EXPECT_EQ(info.Load(CString(), CString(), CString(), CString(), CString(), CString(), true), c.loads);
        EXPECT_EQ(info.*c.member, c.expected);
    }
}

TEST_F(SysCollHostTest, WaitBucketsFollowTheFirstReleaseTheFolderKnowsAndAreKept)
{
    struct Case
    {
        const char* name;
        const char* libRelease;
        const char* createdOn;
        const char* release;
        const char* used;
    } cases[] = {
        {"no release at all", "", "", "", "720"},
        {"the collection's release", "", "", "740", "740"},
        {"the created-on release first", "", "730", "740", "730"},
        {"the library's release before all", "750", "730", "740", "750"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFolderZYVCol folder(nullptr, "QPFRDATA", "Q001000000", kSystem, false);
        folder.SetOwnerWindow(m_window.get());
        folder.m_colInfo.m_strLibRelease = c.libRelease;
        folder.m_strCreatedOnVRM = c.createdOn;
        folder.m_strVRM = c.release;
        const CWaitBucketList* buckets = folder.GetWaitBuckets();
        ASSERT_NE(buckets, nullptr);
        EXPECT_EQ(buckets, GetWaitBuckets(c.used, m_window.get()));
        folder.m_strVRM = "710";
        folder.m_colInfo.m_strLibRelease = "710";
        EXPECT_EQ(folder.GetWaitBuckets(), buckets) << "the table is read once";
    }
}
