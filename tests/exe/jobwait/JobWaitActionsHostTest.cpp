// A job-wait collection's actions run on the demo host by the queues' workers: copy, move
// with its analysis table, delete and the description, each checked in the host's state;
// the refusals of the folder and of the host; and the collection's properties sheet from
// its folder against the host's run information.
#include "AppHostSuite.h"
#include "AppWndTestSupport.h"
#include "CodeLookups.h"
#include "NumberText.h"
#include "FolderLinks.h"
#include "FolderSubRoot.h"
#include "FolderTestSupport.h"
#include "FolderVorsk.h"
#include "FolderVorskFlags.h"
#include "FolderVorskLib.h"
#include "HostNames.h"
#include "FolderVorsker.h"
#include "InputDialogAnswer.h"
#include "JobWait.h"
#include "ModalDialogRun.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "QueueRuns.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "RemoteDBCommand.h"
#include "ReportCatalog.h"
#include "ReportDefinitionServices.h"
#include "SqlDataManagerFactory.h"
#include "TextHelpers.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VKJobSearchBrowseDlg.h"
#include "VirtualListCtrl.h"
#include "VorskCollectionSheet.h"
#include "VorskDataDefinition.h"
#include "SourcePath.h"

#include <algorithm>
#include <cmath>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtTest/QTest>
#include <QtWidgets/QTabBar>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace
{
class JobWaitActionsHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        // The server library's collection commands are installed.
        options.allServerLibraries = true;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CSqlDataManagerFactory::Install();
        InstallReportDefinitions();
        InstallJobWait();
        CRemoteCommandQueue::Install().Clear();
        CRemoteDBCommand::Clear();
        CVantrelPreferences::SetString("MaxCollectionsVK", "500", TRUE);
        CVantrelPreferences::SetString(CString("CVantrelLibFilterPane_m_strColn_VK_") + kSystem, "*ALL", TRUE);
        m_util = std::make_unique<CUtil>(kSystem, 1, &m_view);
        m_view.m_pUtil = m_util.get();
        m_view.m_iLast = 50;
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteDBCommand::m_bRunning && !CRemoteCommand::m_bRunning; }, 60000);
        CRemoteCommandQueue::Install().Clear();
        CRemoteDBCommand::Clear();
        m_root.reset();
        m_view.m_pUtil = nullptr;
        m_util.reset();
        AppHostSuite::TearDown();
    }

    // The collections of the library as its folder lists them, fresh from the host.
    std::vector<CFolderVorsk*> Collections(const char* name)
    {
        m_root = std::make_unique<CFolderVorsker>(nullptr, kSystem);
        m_root->SetListView(&m_view);
        m_root->SetTreeView(&m_tree);
        m_root->Populate();
        std::vector<CFolderVorsk*> found;
        auto* libraries = dynamic_cast<CFolderSubRoot*>(m_root->GetChild(0));
        if (!libraries)
            return found;
        libraries->SetListView(&m_view);
        libraries->SetTreeView(&m_tree);
        libraries->Populate();
        for (int i = 0; i < libraries->GetChildCount(); ++i)
            if (auto* library = dynamic_cast<CFolderVorskLib*>(libraries->GetChild(i));
                library && library->GetLibraryName() == name)
            {
                library->SetListView(&m_view);
                library->SetTreeView(&m_tree);
                library->Populate();
                for (int j = 0; j < library->GetChildCount(); ++j)
                    if (auto* collection = dynamic_cast<CFolderVorsk*>(library->GetChild(j)))
                    {
                        collection->SetOwnerWindow(m_window.get());
                        found.push_back(collection);
                    }
            }
        return found;
    }
    LookupRows Query(const CString& sql, const std::vector<CString>& parameters = {})
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, parameters, 1000, m_window.get(), rows)) << sql;
        return rows;
    }
    int Members(const CString& library, const CString& collection)
    {
        return TextToInt(Query("SELECT COUNT(*) AS N FROM QSYS2/SYSPARTITIONSTAT WHERE SYSTEM_TABLE_SCHEMA = ? AND "
                               "SYSTEM_TABLE_MEMBER = ? AND SYSTEM_TABLE_NAME LIKE 'QAPYVK%'",
                               {library, collection})
                             .Value(0, "N"));
    }
    int CacheRows(const CString& library, const CString& collection)
    {
        return TextToInt(Query("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = ? AND "
                               "COLNAME = ?",
                               {library, collection})
                             .Value(0, "N"));
    }
    // Aliases over the member of each file, made anew; TRUE when every one was created.
    static bool AliasMembers(const CString& library, const CString& member,
                             const std::vector<std::pair<CString, CString>>& aliasesAndFiles)
    {
        bool created = true;
        for (const auto& aliasAndFile : aliasesAndFiles)
        {
            RunStatementOnDataManager(kSystem, "DROP ALIAS " + aliasAndFile.first, nullptr);
            created = RunStatementOnDataManager(kSystem,
                                                "CREATE ALIAS " + aliasAndFile.first + " FOR " + library + "/" +
                                                    aliasAndFile.second + "(" + member + ")",
                                                nullptr) &&
                      created;
        }
        return created;
    }
    // One column of the collection's run information, read through an alias over its member.
    CString RunInfo(const CString& library, const CString& member, const CString& columns, const char* column)
    {
        const CString alias = "QGPL/H80" + member.Right(7);
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
        EXPECT_TRUE(RunStatementOnDataManager(
            kSystem, "CREATE ALIAS " + alias + " FOR " + library + "/QAPYVKRUNI(" + member + ")", nullptr));
        CString value = Query("SELECT " + columns + " FROM " + alias).Value(0, column);
        return value.Trim();
    }
    static void RunRemoteQueue()
    {
        CRemoteCommand::StartThread();
        ExpectQueueRan<CRemoteCommand>();
    }

    // The catalogue statement of a job-wait graph over the test's own aliases of the collection's
    // members (QGPL/H80S…, H80E…, H80I…), the selection filled in.
    // The catalogue statement of the graph for the collection, over aliases of its files; a
    // summarised collection's graphs are those of its flags' report versions.
    CString JobWaitGraphStatement(const char* category, const char* graph, const CString& name, const CString& selection,
                                  const CString& versions = CString())
    {
        CVorskDataDefinition definition(kSystem, "VKDATA1", CString(), name);
        CReportCatalogFilter filter = definition.GetReportCatalogFilter();
        if (!versions.IsEmpty())
            filter.m_strVersionCondition = versions;
        filter.m_strCategory = category;
        filter.m_strSubType.Empty();
        filter.m_strGraphID = graph;
        const CReportCatalogListPtr graphs = CReportCatalog::GetGraphCatalog(filter);
        EXPECT_TRUE(graphs && graphs->size() == 1) << graph;
        if (!graphs || graphs->empty())
            return CString();
        const CReportCatalogListPtr reports = CReportCatalog::GetReportCatalog(filter);
        const CReportCatalogEntry* entry =
            CReportCatalog::FindReportCatalogEntryByID(graphs->front()->m_strReportID, reports.get());
        EXPECT_NE(entry, nullptr) << graph;
        if (!entry)
            return CString();
        CString sql = entry->m_strSQL;
        for (const char* file : {"QAPYVKSTS", "QAPYVKTDE", "QAPYVKINTI"})
        {
            const CString alias = "QGPL/H80" + CString(file).Right(1) + name.Right(5);
            RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
            EXPECT_TRUE(RunStatementOnDataManager(
                kSystem, "CREATE ALIAS " + alias + " FOR VKDATA1/" + CString(file) + "(" + name + ")", nullptr));
            sql.Replace("QTEMP/" + CString(file) + "_<<LIBNAME>>_<<MBRNAME>>", alias);
        }
        sql.Replace("<<OBJSELECTION>>", selection);
        sql.Replace("<<LIBNAME>>", "VKDATA1");
        sql.Replace("<<MBRNAME>>", name);
        return sql;
    }

    static CString SummaryVersions(CFolderVorsk& collection)
    {
        return collection.IsSummarized() && collection.GetFlags() ? collection.GetFlags()->GetReportVersions()
                                                                   : CString();
    }

    void DropJobWaitGraphAliases(const CString& name)
    {
        for (const char* file : {"S", "E", "I"})
            RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H80" + CString(file) + name.Right(5), nullptr);
    }

    TestListView m_view;
    TestTreeView m_tree;
    std::unique_ptr<CUtil> m_util;
    std::unique_ptr<CFolderVorsker> m_root;
};
} // namespace

TEST_F(JobWaitActionsHostTest, CopyMoveAndDeleteChangeTheHostsMembersAndCacheRows)
{
    // An ended collection of the month-end library goes to VKDATA1 and back.
    std::vector<CFolderVorsk*> collections = Collections("MIXEDLIB");
    ASSERT_FALSE(collections.empty());
    CFolderVorsk* source = nullptr;
    for (CFolderVorsk* folder : collections)
        if (!folder->IsActive())
            source = folder;
    ASSERT_NE(source, nullptr) << [&]
    {
        std::string states;
        for (CFolderVorsk* folder : collections)
            states += folder->m_strCollectionName.ToStdString() + " " + folder->GetValueByName("STATUS").ToStdString() + "; ";
        return states;
    }();
    const CString name = source->m_strCollectionName;
    const int files = Members("MIXEDLIB", name);
    ASSERT_GT(files, 1);

    // A copy keeps its name without a target collection; the source stays.
    source->CopyCollection("vkdata1", CString(), 0, 1);
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 1);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand.Find("SUM(Y)"), -1) << "a copy takes no summary";
    RunRemoteQueue();
    EXPECT_EQ(Members("VKDATA1", name), files);
    EXPECT_EQ(Members("MIXEDLIB", name), files);
    EXPECT_EQ(CacheRows("VKDATA1", name), 1);

    // The copy moved back under a new name takes its members and cache row along.
    CRemoteCommandQueue::Install().Clear();
    std::vector<CFolderVorsk*> copies = Collections("VKDATA1");
    CFolderVorsk* copy = nullptr;
    for (CFolderVorsk* folder : copies)
        if (folder->m_strCollectionName == name)
            copy = folder;
    ASSERT_NE(copy, nullptr);
    copy->CopyCollection("MIXEDLIB", "h80moved", 1, 1);
    EXPECT_GE(CRemoteCommand::GetCommandInfoAt(0).m_strCommand.Find(") SUM(Y)"), 0);
    RunRemoteQueue();
    EXPECT_EQ(Members("VKDATA1", name), 0);
    EXPECT_EQ(CacheRows("VKDATA1", name), 0);
    EXPECT_EQ(Members("MIXEDLIB", "H80MOVED"), files);
    EXPECT_EQ(CacheRows("MIXEDLIB", "H80MOVED"), 1);

    // Its delete removes the members and the cache row; the source is untouched.
    CRemoteCommandQueue::Install().Clear();
    CFolderVorsk* moved = nullptr;
    for (CFolderVorsk* folder : Collections("MIXEDLIB"))
        if (folder->m_strCollectionName == "H80MOVED")
            moved = folder;
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(moved->Delete());
    RunRemoteQueue();
    EXPECT_EQ(Members("MIXEDLIB", "H80MOVED"), 0);
    EXPECT_EQ(CacheRows("MIXEDLIB", "H80MOVED"), 0);
    EXPECT_EQ(Members("MIXEDLIB", name), files);
}

// A definition command longer than the default field size (265 bytes) reaches the library's
// collection whole: the properties pages and the wizard read it from there.
TEST_F(JobWaitActionsHostTest, ALibraryKeepsADefinitionCommandLongerThanTheDefaultFieldWhole)
{
    CFolderVorsk* source = nullptr;
    for (CFolderVorsk* folder : Collections("MIXEDLIB"))
        if (!folder->IsActive())
            source = folder;
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(Run("ROVADEZ/CPYVKCOL FROMLIB(MIXEDLIB) FROMCOL(" + source->m_strCollectionName +
                  ") TOLIB(MIXEDLIB) TOCOL(H80LONG)"),
              0)
        << Session()->GetHostMessages().GetString();
    CString command = "QSYS/ADDVKDFN DFN(H80LONG) JOB(";
    for (int i = 0; i < 30; ++i)
        command += CString::Formatted("(*ALL/*ALL/QZDAS%05d) ", i);
    command.TrimRight();
    command += ") COLITV(15) TEXT('Long selection')";
    ASSERT_GT(command.GetLength(), 600);
    ASSERT_TRUE(AliasMembers("MIXEDLIB", "H80LONG", {{"QGPL/H80LONGR", "QAPYVKRUNI"}}));
    CString literal = command;
    literal.Replace("'", "''");
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "UPDATE QGPL/H80LONGR SET DFNCMD = '" + literal + "'", nullptr));
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H80LONGR", nullptr);

    CFolderVorsk* copy = nullptr;
    for (CFolderVorsk* folder : Collections("MIXEDLIB"))
        if (folder->m_strCollectionName == "H80LONG")
            copy = folder;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_strDefinitionCommand, command);
    EXPECT_EQ(Run("ROVADEZ/DLTVKCOL WCHNAME(H80LONG) LIB(MIXEDLIB)"), 0) << Session()->GetHostMessages().GetString();
}

TEST_F(JobWaitActionsHostTest, RefusedActionsQueueNothingAndTheHostRefusesWhatItCannotDo)
{
    std::vector<CFolderVorsk*> collections = Collections("VKDATA1");
    ASSERT_FALSE(collections.empty());
    CFolderVorsk* collection = collections.front();
    const CString name = collection->m_strCollectionName;

    // Targets that are no object names are refused before anything is queued.
    for (const char* target : {"ABC-1", "ABCDEFGHIJK", ""})
    {
        SCOPED_TRACE(target);
        m_window->m_questions.clear();
        collection->CopyCollection(target, CString(), 0, 0);
        EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    }
    // An active collection is not deleted.
    collection->SetActive(true);
    EXPECT_FALSE(collection->Delete());
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    bool told = false;
    for (const CString& text : m_window->GetMessageBarTexts())
        told = told || text.Find("You must stop the collection '" + name + "' before deleting it.") >= 0;
    EXPECT_TRUE(told);
    collection->SetActive(false);

    // The host's own refusals, from its state.
    ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                          "UPDATE QUSRSYS/QAZKMCOLS SET ENDTOD = NULL WHERE COLTYPE = 'VK' AND "
                                          "LIBNAME = 'VKDATA1' AND COLNAME = '" + name + "'",
                                          nullptr));
    struct Case
    {
        CString command;
        const char* message;
    };
    const Case cases[] = {
        {"ROVADEZ/DLTVKCOL WCHNAME(" + name + ") LIB(VKDATA1)", "CPF9898"},
        {"ROVADEZ/MOVVKCOL FROMLIB(VKDATA1) FROMCOL(" + name + ") TOLIB(MIXEDLIB) TOCOL(X)", "CPF9898"},
        {"ROVADEZ/DLTVKCOL WCHNAME(NOSUCHCOL) LIB(VKDATA1)", "CPF9898"},
        {"ROVADEZ/DLTVKCOL WCHNAME(X) LIB(NOSUCHLIB)", "CPF2110"},
        {"ROVADEZ/CPYVKCOL FROMLIB(VKDATA1) FROMCOL(NOSUCHCOL) TOLIB(MIXEDLIB) TOCOL(X)", "CPF9898"},
        {"ROVADEZ/CPYVKCOL FROMLIB(VKDATA1) FROMCOL(X) TOLIB(NOSUCHLIB) TOCOL(X)", "CPF2110"},
        {"ROVADEZ/CPYVKCOL FROMLIB(VKDATA1) FROMCOL(X) TOLIB(MIXEDLIB) TOCOL(X) SUM(Y)", "CPD0043"},
    };
    const int files = Members("VKDATA1", name);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.command.ToStdString());
        EXPECT_NE(Run(c.command), 0);
        EXPECT_GE(Session()->GetHostMessages().Find(c.message), 0) << Session()->GetHostMessages().GetString();
    }
    EXPECT_EQ(Members("VKDATA1", name), files) << "the active collection keeps its members";
    RunStatementOnDataManager(kSystem,
                              "UPDATE QUSRSYS/QAZKMCOLS SET ENDTOD = STARTTOD WHERE COLTYPE = 'VK' AND "
                              "LIBNAME = 'VKDATA1' AND COLNAME = '" + name + "'",
                              nullptr);
}

TEST_F(JobWaitActionsHostTest, ANewDescriptionReachesTheRunInformationAndTheCache)
{
    std::vector<CFolderVorsk*> collections = Collections("VKDATA1");
    ASSERT_FALSE(collections.empty());
    CFolderVorsk* collection = collections.front();
    const CString name = collection->m_strCollectionName;
    struct Case
    {
        const char* typed;
        const char* stored;
    };
    // The description dialog takes the apostrophes out; the comma stays, and so do all of
    // the fifty characters the run information holds.
    const Case cases[] = {{"Night's run, late", "Nights run, late"},
                          {"Fifty characters, exactly: 0123456789 ABCDEFGHIJKL",
                           "Fifty characters, exactly: 0123456789 ABCDEFGHIJKL"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        ASSERT_LE(CString(c.stored).GetLength(), 50);
        CString title;
        AnswerNextInputDialog(c.typed, &title);
        ASSERT_TRUE(collection->ChangeDescription());
        EXPECT_NE(title.Find("Collection Description"), -1) << title.ToStdString();
        EXPECT_EQ(RunInfo("VKDATA1", name, "COLLDESC", "COLLDESC"), c.stored);
        EXPECT_EQ(CString(Query("SELECT COLDESC FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = 'VKDATA1' "
                                "AND COLNAME = ?",
                                {name})
                              .Value(0, "COLDESC"))
                      .Trim(),
                  c.stored);
        EXPECT_EQ(collection->GetValueByName("COLLDESC"), c.stored);
    }
}

TEST_F(JobWaitActionsHostTest, TheFolderOpensThePropertiesSheetWithTheHostsRunInformation)
{
    ProgramTestApp().m_pMainWnd = m_window.get();
    std::vector<CFolderVorsk*> collections = Collections("VKDATA1");
    ASSERT_FALSE(collections.empty());
    // The running collection of the library.
    CFolderVorsk* collection = collections.front();
    ASSERT_TRUE(collection->IsActive());
    const CString name = collection->m_strCollectionName;
    EXPECT_EQ(collection->DisplayProperties(m_window.get()), 0);
    SheetMap& opened = *collection->GetOpenSheets();
    ASSERT_EQ(opened.size(), 1u);
    auto* sheet = dynamic_cast<CVorskCollectionSheet*>(opened.begin()->second);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->m_bOwnsDefinition);
    ASSERT_NE(sheet->m_pCollectionDefinition, nullptr);
    EXPECT_EQ(sheet->m_pCollectionDefinition->GetMemberName(), name);
    EXPECT_TRUE(sheet->m_pCollectionDefinition->m_bIsRunning);
    CTabCtrl* tabs = sheet->GetTabControl();
    ASSERT_NE(tabs, nullptr);
    auto* bar = qobject_cast<QTabBar*>(tabs->GetWidget());
    ASSERT_NE(bar, nullptr);
    QStringList tabTexts;
    for (int i = 0; i < bar->count(); ++i)
        tabTexts << bar->tabText(i);
    // The report pages of the folder's list follow the collection's own.
    ASSERT_GE(bar->count(), 6) << tabTexts.join(", ").toStdString();
    EXPECT_EQ(tabTexts.mid(0, 6), (QStringList{"General", "Creation settings", "Definition", "Wait buckets",
                                               "Situations", "LPAR CPU"}));

    // The General page: every row from the host's run information and interval file.
    CVorskPageGen& general = sheet->m_pageGen;
    ASSERT_TRUE(PumpUntil([&] { return general.m_bInitDone && general.m_list.GetItemCount() > 0; }, 30000))
        << general.m_strLastMessage.ToStdString();
    std::map<CString, CString> shown;
    for (int i = 0; i < general.m_list.GetItemCount(); ++i)
        shown[general.m_list.GetItemText(i, 0)] = general.m_list.GetItemText(i, 1);
    const std::pair<const char*, const char*> fromRunInfo[] = {
        {"Collection system", "SYSTNAME"}, {"Collection system VRM", "OSVRM"}, {"System serial", "SYSTSERIAL"},
        {"Number of processors", "NUMPROC"}, {"Cycles per microsecond", "CYCUSEC"}, {"File level", "FILELEVEL"},
        {"Collector status", "COLLSTAT"}, {"Conditional criteria status", "CRITSTAT"}};
    for (const auto& [row, column] : fromRunInfo)
        EXPECT_EQ(shown[row], RunInfo("VKDATA1", name, column, column)) << row;
    const CString sizeKB = RunInfo("VKDATA1", name, "COLLSIZE", "COLLSIZE");
    EXPECT_EQ(shown["Size"], CString::Formatted("%.3f", TextToDouble(sizeKB) / 1024) + " megabytes");
    EXPECT_EQ(shown["Intervals"], shown["Last interval"]);
    EXPECT_EQ(shown["First interval"], "1");
    EXPECT_FALSE(shown["Total time"].IsEmpty());
    EXPECT_EQ(shown.count("Initialization time"), 1u);
    EXPECT_GE(shown["Status"].Find("Active"), 0) << shown["Status"].ToStdString();
    // A running collection offers its job log and a refresh.
    for (const UINT id : {IDC_VK_JOB_LOG, IDC_VK_REFRESH})
        EXPECT_TRUE(general.GetDlgItem(id)->IsWindowVisible()) << id;

    // The Creation settings page, chosen by a click on its tab: the summary of the host's start
    // command, then the command as stored.
    const CString startCommand = RunInfo("VKDATA1", name, "STRCMD", "STRCMD");
    const CString definitionCommand = RunInfo("VKDATA1", name, "DFNCMD", "DFNCMD");
    ASSERT_EQ(startCommand.Find("STRVK DFN(Q10SEC) COL(" + name + ")"), 0) << startCommand.ToStdString();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    CVorskPageCreation& creation = sheet->m_pageCreation;
    ASSERT_TRUE(PumpUntil([&] { return creation.m_bInitDone; }, 30000));
    const CString heading = "\r\nRemote Command String:\r\n\r\n";
    const CString creationText = creation.m_strText;
    ASSERT_GT(creationText.Find(heading), 0) << creationText.ToStdString();
    EXPECT_EQ(creationText.Mid(creationText.Find(heading) + heading.GetLength()), startCommand);
    EXPECT_EQ(creationText.Find("Definition name:  Q10SEC\r\n"), 0) << creationText.ToStdString();
    EXPECT_GE(creationText.Find("Collection name:  " + name + "\r\n"), 0);
    const CString seconds = GetCommandKeywordValue(startCommand, "COLITV");
    EXPECT_GE(creationText.Find("Interval duration:  " + seconds + " seconds"), 0) << creationText.ToStdString();
    CString shownText;
    creation.GetDlgItem(IDC_VK_CREATION_TEXT)->GetWindowText(shownText);
    EXPECT_EQ(shownText, creationText);

    // The Definition page: the summary of the definition the collection used and the add
    // command made from it, which names what the stored command names.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    CVorskPageDefinition& definitionPage = sheet->m_pageDefinition;
    ASSERT_TRUE(PumpUntil([&] { return definitionPage.m_bInitDone; }, 30000));
    const CString definitionText = definitionPage.m_strText;
    ASSERT_GT(definitionText.Find(heading), 0) << definitionText.ToStdString();
    EXPECT_EQ(definitionText.Find("Definition name:  Q10SEC\r\n"), 0) << definitionText.ToStdString();
    const CString rebuilt = definitionText.Mid(definitionText.Find(heading) + heading.GetLength());
    EXPECT_EQ(rebuilt.Find("QSYS/ADDVKDFN DFN(Q10SEC) "), 0) << rebuilt.ToStdString();
    for (const char* keyword : {"COLITV", "WAITSTK", "JOB", "TASKNAME", "FRCRCD"})
        EXPECT_EQ(GetCommandKeywordValue(rebuilt, keyword).Trim(),
                  GetCommandKeywordValue(definitionCommand, keyword).Trim())
            << keyword << ": " << rebuilt.ToStdString();
    EXPECT_GE(definitionText.Find("Interval duration:  10 seconds"), 0) << definitionText.ToStdString();

    // The Wait buckets page: the release's buckets with their enums from the local database,
    // then by a click on "Buckets only" each bucket once.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
    CVorskPageEnumMappings& buckets = sheet->m_pageEnumMappings;
    const CString release = sheet->m_pCollectionDefinition->GetReportVRM();
    LookupRows expected;
    ASSERT_TRUE(RunLookupQuery("LOCAL_VANTREL_UI",
                               "SELECT BUCKETNUM, ENUMID FROM BUCKETS A LEFT JOIN ENUMMAP B ON A.OSVRM = B.OSVRM AND "
                               "A.BUCKETNUM = B.BUCKET WHERE A.OSVRM = ? ORDER BY BUCKETNUM, ENUMID",
                               {release}, 1000, m_window.get(), expected));
    ASSERT_FALSE(expected.rows.empty()) << release.ToStdString();
    ASSERT_TRUE(PumpUntil([&] { return buckets.m_bInitDone && buckets.m_list.GetItemCount() > 0; }, 30000))
        << buckets.m_strLastMessage.ToStdString();
    ASSERT_EQ(buckets.m_list.GetItemCount(), static_cast<int>(expected.rows.size()));
    EXPECT_EQ(buckets.m_list.CListCtrl::GetColumnCount(), 5);
    for (size_t i = 0; i < expected.rows.size(); ++i)
    {
        EXPECT_EQ(buckets.m_list.GetItemText(static_cast<int>(i), 0), expected.Value(i, "BUCKETNUM")) << i;
        EXPECT_EQ(buckets.m_list.GetItemText(static_cast<int>(i), 3), expected.Value(i, "ENUMID")) << i;
        // Every wait type a bucket counts is named.
        if (!expected.Value(i, "ENUMID").IsEmpty())
        {
            EXPECT_FALSE(buckets.m_list.GetItemText(static_cast<int>(i), 4).IsEmpty())
                << "wait type " << expected.Value(i, "ENUMID").ToStdString();
        }
    }
    CWnd* only = buckets.GetDlgItem(IDC_VK_BUCKETS_ONLY);
    ASSERT_NE(only, nullptr);
    QTest::mouseClick(only->GetWidget(), Qt::LeftButton, {}, only->GetWidget()->rect().center());
    std::set<CString> distinct;
    for (size_t i = 0; i < expected.rows.size(); ++i)
        distinct.insert(expected.Value(i, "BUCKETNUM"));
    ASSERT_TRUE(PumpUntil([&] { return buckets.m_list.CListCtrl::GetColumnCount() == 2; }, 30000));
    EXPECT_EQ(buckets.m_bBucketsOnly, 1);
    ASSERT_EQ(buckets.m_list.GetItemCount(), static_cast<int>(distinct.size()));
    EXPECT_EQ(buckets.m_list.GetColumnHeading(1), "Wait bucket description");
    for (int i = 1; i < buckets.m_list.GetItemCount(); ++i)
        EXPECT_LT(TextToInt(buckets.m_list.GetItemText(i - 1, 0)), TextToInt(buckets.m_list.GetItemText(i, 0)));

    // Releases the local database has no buckets for, a quote inside the release among them,
    // list nothing and say nothing; a bucket no enum falls into keeps its row with empty enum
    // cells, and an enum without a description shows an empty one.
    struct ReleaseCase
    {
        const char* release;
        int bucketsOnly;
        int rows;
    };
    const ReleaseCase releases[] = {{"610", 0, 0}, {"7'4", 0, 0}, {"7'4", 1, 0}, {"740", 1, 32}};
    for (const ReleaseCase& c : releases)
    {
        buckets.m_strReportVRM = c.release;
        buckets.m_bBucketsOnly = c.bucketsOnly;
        buckets.UpdateData(FALSE);
        sheet->DoRefresh(&buckets);
        EXPECT_EQ(buckets.m_list.GetItemCount(), c.rows) << c.release;
        EXPECT_EQ(buckets.m_list.CListCtrl::GetColumnCount(), c.bucketsOnly ? 2 : 5) << c.release;
        EXPECT_TRUE(buckets.m_strLastMessage.IsEmpty()) << c.release << ": " << buckets.m_strLastMessage.ToStdString();
    }
    EXPECT_GE(CVorskPageEnumMappings::BuildStatement("7'4", FALSE).Find("WHERE A.OSVRM = '7''4' ORDER BY"), 0);
    buckets.m_strReportVRM = "740";
    buckets.m_bBucketsOnly = 0;
    buckets.UpdateData(FALSE);
    sheet->DoRefresh(&buckets);
    std::map<CString, std::vector<int>> rowsOfBucket;
    for (int i = 0; i < buckets.m_list.GetItemCount(); ++i)
        rowsOfBucket[buckets.m_list.GetItemText(i, 0)].push_back(i);
    ASSERT_EQ(rowsOfBucket["3"].size(), 1u);
    EXPECT_EQ(buckets.m_list.GetItemText(rowsOfBucket["3"].front(), 3), "");
    ASSERT_EQ(rowsOfBucket["5"].size(), 4u);
    EXPECT_EQ(buckets.m_list.GetItemText(rowsOfBucket["5"][0], 1), buckets.m_list.GetItemText(rowsOfBucket["5"][3], 1));
    EXPECT_EQ(buckets.m_list.GetItemText(rowsOfBucket["5"][3], 3), "13");
    EXPECT_EQ(buckets.m_list.GetItemText(rowsOfBucket["5"][3], 4), "Page fault read, other");
    EXPECT_EQ(buckets.m_list.GetItemText(rowsOfBucket["5"][0], 4), "Page fault read");

    // The LPAR CPU page, chosen by a click on its tab: the interval file's record count and
    // the partition's figures.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(5).center());
    CVorskPageCPU& cpu = sheet->m_pageCPU;
    ASSERT_TRUE(PumpUntil([&] { return cpu.m_bInitDone && cpu.m_list.GetItemCount() == 5; }, 30000))
        << cpu.m_strLastMessage.ToStdString();
    EXPECT_EQ(cpu.m_strIntervalCount, shown["Intervals"]);
    EXPECT_EQ(cpu.m_list.GetItemText(0, 0), "Interval delta time (seconds)");
    EXPECT_EQ(cpu.m_list.GetItemText(2, 0), "System % CPU utilization");
    EXPECT_TRUE(cpu.m_list.GetItemText(2, 1).Right(1) == "%");
    EXPECT_LE(TextToDouble(cpu.m_list.GetItemText(2, 2)), 100.0);
    // Every row's average, maximum and minimum as an aggregate of the member's own rows.
    const CString sys = "QGPL/H80C" + name.Right(6);
    const CString inti = "QGPL/H80D" + name.Right(6);
    ASSERT_TRUE(AliasMembers("VKDATA1", name, {{sys, "QAPYVKSYS"}, {inti, "QAPYVKINTI"}}));
    const char* const measures[] = {"INTUSECS * DOUBLE(.000001)", "JSTOTAL * DOUBLE(.001)",
                                    "JSTOTAL / DOUBLE(JSCFGAV) * 100", "JSTOTAL / DOUBLE(JSUNCAV) * 100",
                                    "JSCPC * DOUBLE(.01)"};
    for (int row = 0; row < 5; ++row)
    {
        const CString m = measures[row];
        const LookupRows direct = Query("SELECT AVG(" + m + ") AS A, MAX(" + m + ") AS X, MIN(" + m + ") AS N FROM " +
                                        sys + " S, " + inti + " I WHERE I.INTERVAL = S.INTERVAL");
        ASSERT_EQ(direct.rows.size(), 1u) << row;
        const char* const columns[] = {"A", "X", "N"};
        for (int column = 1; column <= 3; ++column)
        {
            double expected = TextToDouble(CString(direct.Value(0, columns[column - 1])).Trim());
            if (row == 2 || row == 3)
                expected = column == 2 ? std::min(expected, 100.0) : expected;
            const double shownValue = TextToDouble(CString(cpu.m_list.GetItemText(row, column)).Trim());
            // Percentages are cut to two decimals.
            EXPECT_NEAR(shownValue, expected, row == 2 || row == 3 ? 0.011 : 1e-6 + std::abs(expected) * 1e-6)
                << cpu.m_list.GetItemText(row, 0).ToStdString() << " column " << column;
        }
    }
    for (const CString& alias : {sys, inti})
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);

    // The bookmark names the sheet, the collection and the active page.
    const CString bookmark = sheet->GetBookmarkText();
    EXPECT_EQ(bookmark.Find("vantrel:///viewinfo1[type=CVorskPropertiesSheet,sys=" + CString(kSystem) +
                            ",comp=VK,lib=VKDATA1,col=" + name + ",page=5,summarized="),
              0)
        << bookmark.ToStdString();
    EXPECT_EQ(bookmark.Right(1), "]");
    EXPECT_EQ(sheet->DumpViewInfo().Find("CVorskPropertiesSheet\r\n"), 0);
    EXPECT_GE(sheet->DumpViewInfo().Find("<page=5>*;\r\n"), 0);

    for (const auto& [handle, open] : SheetMap(opened))
        if (IsWindow(handle))
            open->DestroyWindow();
    QCoreApplication::processEvents();

    // An ended collection's General page has neither button.
    std::vector<CFolderVorsk*> others = Collections("MIXEDLIB");
    ASSERT_FALSE(others.empty());
    CFolderVorsk* ended = others.back();
    ASSERT_FALSE(ended->IsActive());
    EXPECT_EQ(ended->DisplayProperties(m_window.get()), 0);
    ASSERT_EQ(ended->GetOpenSheets()->size(), 1u);
    auto* endedSheet = dynamic_cast<CVorskCollectionSheet*>(ended->GetOpenSheets()->begin()->second);
    ASSERT_NE(endedSheet, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return endedSheet->m_pageGen.m_bInitDone; }, 30000));
    for (const UINT id : {IDC_VK_JOB_LOG, IDC_VK_REFRESH})
        EXPECT_FALSE(endedSheet->m_pageGen.GetDlgItem(id)->IsWindowVisible()) << id;
    for (const auto& [handle, open] : SheetMap(*ended->GetOpenSheets()))
        if (IsWindow(handle))
            open->DestroyWindow();
    QCoreApplication::processEvents();
    ProgramTestApp().m_pMainWnd = nullptr;
}

CString ReadGolden(const char* name)
{
    QFile file(QString::fromStdString(SourcePath(VANTREL_JOBWAIT_GOLDEN_DIR "/")) + name);
    if (!file.open(QIODevice::ReadOnly))
        return CString();
    CString text(QString::fromUtf8(file.readAll()));
    // The golden files keep one fragment line per line; the fragments' own breaks are CR LF.
    text.Replace("\n", "\r\n");
    return text.TrimRight();
}

TEST_F(JobWaitActionsHostTest, ThePropertiesFragmentsOfTheReportGeneratorComeFromTheHostsCommandsAndRunInformation)
{
    std::vector<CFolderVorsk*> collections = Collections("VKDATA1");
    ASSERT_FALSE(collections.empty());
    CFolderVorsk* collection = collections.front();
    const CString name = collection->m_strCollectionName;
    const CString creation = collection->GetPropertiesHTML("0");
    const CString definition = collection->GetPropertiesHTML("1");
    EXPECT_EQ(creation, ReadGolden("vorsk-properties-creation.html")) << creation.ToStdString();
    EXPECT_EQ(definition, ReadGolden("vorsk-properties-definition.html")) << definition.ToStdString();
    EXPECT_EQ(creation.Right(RunInfo("VKDATA1", name, "STRCMD", "STRCMD").GetLength() + 8),
              RunInfo("VKDATA1", name, "STRCMD", "STRCMD") + "<BR><BR>");

    // The header and data rows: the collection first, then each run-information value that
    // has one, with its column's caption.
    const CString header = collection->GetPropertiesHTML("3");
    const CString row = collection->GetPropertiesHTML("2");
    CString expectedHeader = "<TR><TH>Collection</TH>";
    CString expectedRow = "<TR><TD>" + name + "</TD>";
    int cells = 0;
    for (const char* field :
         {"SYSTNAME", "OSVRM", "SYSTSERIAL", "SYSTTYPE", "SYSTMODEL", "NUMPROC", "CYCUSEC", "FILELEVEL"})
    {
        const CString value = RunInfo("VKDATA1", name, field, field);
        if (value.IsEmpty())
            continue;
        ++cells;
        expectedRow += "<TD>" + value + "</TD>";
    }
    EXPECT_EQ(row, expectedRow + "</TR>");
    ASSERT_EQ(header.Left(expectedHeader.GetLength()), expectedHeader) << header.ToStdString();
    int headings = 0;
    for (int at = header.Find("<TH>"); at >= 0; at = FindFrom(header, "<TH>", at + 1))
        ++headings;
    EXPECT_EQ(headings, cells + 1) << header.ToStdString();
    EXPECT_GE(header.Find("<TH>System name</TH>"), 0) << header.ToStdString();
    EXPECT_EQ(collection->GetPropertiesHTML("9"), "");

    // A collection the host does not have: no command, no definition, no row.
    CFolderVorsk missing(nullptr, "VKDATA1", "NOSUCHCOL", kSystem, CString());
    missing.SetOwnerWindow(m_window.get());
    EXPECT_EQ(missing.GetPropertiesHTML("0"), "");
    EXPECT_EQ(missing.GetPropertiesHTML("1"), "<BR><B>Definition</B><BR>");
    EXPECT_EQ(missing.GetPropertiesHTML("2"), "");
}

// Run information whose system name and machine type are blank: the data row and its
// header leave out those fields and the collection's leading cell, which only a system
// name brings.
TEST_F(JobWaitActionsHostTest, APropertiesRowWithoutASystemNameHasNeitherItsCellNorTheCollections)
{
    const CString name = "VKWORK1";
    const CString alias = "QGPL/H80BLANK";
    RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS " + alias + " FOR VKDATA1/QAPYVKRUNI(" + name + ")",
                                          nullptr));
    const CString system = RunInfo("VKDATA1", name, "SYSTNAME", "SYSTNAME");
    const CString type = RunInfo("VKDATA1", name, "SYSTTYPE", "SYSTTYPE");
    ASSERT_FALSE(system.IsEmpty());
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "UPDATE " + alias + " SET SYSTNAME = '', SYSTTYPE = ''", nullptr));
    CFolderVorsk collection(nullptr, "VKDATA1", name, kSystem, CString());
    collection.SetOwnerWindow(m_window.get());
    const CString row = collection.GetPropertiesHTML("2");
    const CString header = collection.GetPropertiesHTML("3");
    RunStatementOnDataManager(kSystem, "UPDATE " + alias + " SET SYSTNAME = '" + system + "', SYSTTYPE = '" + type + "'",
                              nullptr);
    RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);

    CString expected = "<TR>";
    int cells = 0;
    for (const char* field : {"OSVRM", "SYSTSERIAL", "SYSTMODEL", "NUMPROC", "CYCUSEC", "FILELEVEL"})
        if (const CString value = RunInfo("VKDATA1", name, field, field); !value.IsEmpty())
        {
            expected += "<TD>" + value + "</TD>";
            ++cells;
        }
    EXPECT_EQ(row, expected + "</TR>");
    EXPECT_EQ(header.Find("<TH>Collection</TH>"), -1) << header.ToStdString();
    EXPECT_EQ(header.Find("<TH>System name</TH>"), -1) << header.ToStdString();
    int headings = 0;
    for (int at = header.Find("<TH>"); at >= 0; at = FindFrom(header, "<TH>", at + 1))
        ++headings;
    EXPECT_EQ(headings, cells) << header.ToStdString();
    EXPECT_EQ(RunInfo("VKDATA1", name, "SYSTNAME", "SYSTNAME"), system) << "the run information is put back";
}

TEST(VorskPageGenTimes, DurationsAndSizeFollowWhetherTheLastIntervalIsTheCount)
{
    struct Case
    {
        const char* intervals;
        const char* last;
        const char* size;
        const char* total;
        const char* init;
        const char* shownSize;
    };
    const char* start = "2026-12-01-10.00.00.000000";
    const char* first = "2026-12-01-10.00.05.000000";
    const char* end = "2026-12-01-11.00.00.000000";
    const Case cases[] = {
        {"12", "12", "2048", "00-01.00.00.000000", "00-00.00.05.000000", "2.000 megabytes"},
        {"6", "12", "2048", "00-00.59.55.000000", "Not applicable", "1.00 megabytes"},
        // No last interval number: the size stays unscaled.
        {"6", "0", "2048", "00-00.59.55.000000", "Not applicable", "2.00 megabytes"},
        {"6", "", "1024", "00-00.59.55.000000", "Not applicable", "1.00 megabytes"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.intervals) + "/" + c.last);
        const CVorskPageGen::CRunTimes times = CVorskPageGen::DeriveRunTimes(start, first, end, c.size, c.intervals, c.last);
        EXPECT_EQ(times.strTotalTime, c.total);
        EXPECT_EQ(times.strInitTime, c.init);
        EXPECT_EQ(times.strSize, c.shownSize);
    }
    // More than 99 days.
    EXPECT_EQ(CVorskPageGen::DeriveRunTimes("2026-01-01-00.00.00.000000", "2026-01-01-00.00.00.000000",
                                            "2026-06-01-00.00.00.000000", "0", "1", "1")
                  .strTotalTime,
              "overflow error");
}

namespace
{
// A host below the release whose collector keeps its commands.
class JobWaitOldHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.release = "V6R0M0";
        StartHost(options);
    }
};
} // namespace

TEST_F(JobWaitOldHostTest, ACollectionBelowRelease610GivesTheReportGeneratorNoFragments)
{
    InstallJobWait();
    CFolderVorsk collection(nullptr, "VKDATA1", "VKV1716", kSystem, CString());
    collection.SetOwnerWindow(m_window.get());
    ASSERT_EQ(collection.GetServerVRMNumber(), 600);
    for (const char* kind : {"0", "1", "2", "3"})
        EXPECT_EQ(collection.GetPropertiesHTML(kind), "") << kind;
}

TEST_F(JobWaitActionsHostTest, AJobLookupFindsTheHostsTasksOfTheJobOrOfOneThread)
{
    std::vector<CFolderVorsk*> collections = Collections("VKDATA1");
    ASSERT_FALSE(collections.empty());
    CFolderVorsk* collection = collections.front();
    const CString name = collection->m_strCollectionName;
    const CString alias = "QGPL/H80J" + name.Right(6);
    RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS " + alias + " FOR VKDATA1/QAPYVKTDE(" + name + ")",
                                          nullptr));
    // The host's tasks: a job of several threads, one of its threads, and the count of all.
    const LookupRows jobs = Query("SELECT TRIM(SUBSTR(TDEJOBNAME, 1, 16)) CONCAT '/' CONCAT TRIM(SUBSTR(TDEJOBNAME, "
                                  "17, 10)) CONCAT '/' CONCAT TRIM(SUBSTR(TDEJOBNAME, 27, 6)) AS JOB, COUNT(DISTINCT "
                                  "TASKCOUNT) AS TASKS, MIN(CHAR(HEX(THREADID))) AS THREAD FROM " +
                                  alias + " GROUP BY TDEJOBNAME ORDER BY 2 DESC");
    ASSERT_FALSE(jobs.rows.empty());
    const CString job = CString(jobs.Value(0, "JOB")).Trim();
    const int tasks = TextToInt(jobs.Value(0, "TASKS"));
    const CString thread = CString(jobs.Value(0, "THREAD")).Trim();
    const int all = TextToInt(Query("SELECT COUNT(DISTINCT TASKCOUNT) AS N FROM " + alias).Value(0, "N"));
    const int ofThread = TextToInt(
        Query("SELECT COUNT(DISTINCT TASKCOUNT) AS N FROM " + alias +
                  " WHERE CHAR(HEX(THREADID)) = ? AND TRIM(SUBSTR(TDEJOBNAME, 1, 16)) CONCAT '/' CONCAT "
                  "TRIM(SUBSTR(TDEJOBNAME, 17, 10)) CONCAT '/' CONCAT TRIM(SUBSTR(TDEJOBNAME, 27, 6)) = ?",
              {thread, job})
            .Value(0, "N"));

    // The job in the host's form, as a monitor names its collector: name, user and number in 10, 10 and 6.
    const QStringList parts = job.Q().split('/');
    ASSERT_EQ(parts.size(), 3);
    const CString hostForm(parts[0].leftJustified(10) + parts[1].leftJustified(10) + parts[2]);
    ASSERT_EQ(hostForm.GetLength(), 26);

    struct Case
    {
        CString text;
        int tasks;
    };
    const Case cases[] = {
        {"", all},
        {job, tasks},
        {job + ":" + thread, ofThread},
        {hostForm, tasks},
        {hostForm + ":" + thread, ofThread},
        {"NOSUCH/QUSER/000001", 0},
        {"NOSUCH    QUSER     000001", 0},
        {"O'BRIEN/X/1", 0},
        {"O'BRIEN   X         000001", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text.ToStdString());
        const size_t before = m_window->GetMessageBarTexts().size();
        EXPECT_EQ(collection->LoadJobTaskCounts(c.text), c.tasks > 0);
        EXPECT_EQ(static_cast<int>(collection->m_vecTaskCounts.size()), c.tasks);
        for (const CString& object : collection->m_vecObjectNames)
        {
            if (!c.text.IsEmpty())
            {
                EXPECT_EQ(object.Find(job), 0) << object.ToStdString();
            }
            if (c.text.Find(':') >= 0)
            {
                EXPECT_GE(object.Find(": " + thread), 0) << object.ToStdString();
            }
        }
        // Only a named job that has no tasks says so.
        bool told = false;
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        for (size_t i = before; i < texts.size(); ++i)
            told = told || texts[i].Find("No data found for job " + c.text + " in Vorsker collection VKDATA1/" +
                                         name + ".") >= 0;
        EXPECT_EQ(told, c.tasks == 0);
    }
    RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
}

TEST_F(JobWaitActionsHostTest, TheThreadSignatureGraphGivesTheTasksBucketTimesOfEveryInterval)
{
    std::vector<CFolderVorsk*> collections = Collections("VKDATA1");
    ASSERT_FALSE(collections.empty());
    const CString name = collections.front()->m_strCollectionName;
    CString sql = JobWaitGraphStatement("ODG", "6", name, "<<OBJSELECTION>>");
    ASSERT_FALSE(sql.IsEmpty());
    const CString waiter = CString(Query("SELECT MIN(TASKCOUNT) AS T FROM QGPL/H80E" + name.Right(5) +
                                         " WHERE HTASKCNT > 0")
                                       .Value(0, "T"))
                               .Trim();
    ASSERT_FALSE(waiter.IsEmpty());
    sql.Replace("<<OBJSELECTION>>", "GAP.TASKCOUNT IN (" + waiter + ")");
    const LookupRows signature = Query(sql);
    const LookupRows status = Query("SELECT S.INTERVAL, S.QTIME16, T.HTASKCNT FROM QGPL/H80S" + name.Right(5) +
                                    " S JOIN QGPL/H80E" + name.Right(5) +
                                    " T ON T.INTERVAL = S.INTERVAL AND T.TASKCOUNT = S.TASKCOUNT WHERE S.TASKCOUNT = " +
                                    waiter + " ORDER BY S.INTERVAL");
    ASSERT_FALSE(status.rows.empty());
    ASSERT_EQ(signature.rows.size(), status.rows.size());
    for (size_t i = 0; i < status.rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(CString(signature.Value(i, "INTERVAL")).Trim(), CString(status.Value(i, "INTERVAL")).Trim());
        EXPECT_EQ(CString(signature.Value(i, "TASKCOUNT")).Trim(), waiter);
        EXPECT_EQ(CString(signature.Value(i, "HTASKCNT")).Trim(), CString(status.Value(i, "HTASKCNT")).Trim());
        EXPECT_NEAR(std::atof(signature.Value(i, "TIME16").GetString()),
                    std::atof(status.Value(i, "QTIME16").GetString()) / 1000000.0, 1e-6);
    }
    DropJobWaitGraphAliases(name);
}

// A job's waits by interval (SUM graph 1870, 1885 of a summarised collection): the selected
// task's wait count and seconds of every bucket together, interval by interval, with the
// interval's times for a selection.
TEST_F(JobWaitActionsHostTest, AJobsWaitsGraphSumsItsTasksBucketsInEveryInterval)
{
    std::vector<CFolderVorsk*> collections = Collections("VKDATA1");
    ASSERT_GE(collections.size(), 2u);
    for (const bool summarised : {false, true})
    {
        const auto found = std::find_if(collections.begin(), collections.end(), [&](CFolderVorsk* c)
                                        { return c->IsSummarized() == summarised; });
        ASSERT_NE(found, collections.end()) << summarised;
        const CString name = (*found)->m_strCollectionName;
        SCOPED_TRACE(name.ToStdString());
        const CString sql = JobWaitGraphStatement("SUM", summarised ? "1885" : "1870", name, "GAP.TASKCOUNT IN (1001)",
                                                  SummaryVersions(**found));
        ASSERT_FALSE(sql.IsEmpty());
        EXPECT_EQ(sql.Find("QAZKMVKGAP") >= 0, summarised);
        const LookupRows waits = Query(sql);
        CString times;
        CString counts;
        for (int bucket = 1; bucket <= 32; ++bucket)
        {
            times += CString::Formatted("%sS.QTIME%02d", bucket > 1 ? " + " : "", bucket);
            counts += CString::Formatted("%sS.QCOUNT%02d", bucket > 1 ? " + " : "", bucket);
        }
        const LookupRows status = Query("SELECT S.INTERVAL, " + times + " AS W, " + counts +
                                        " AS C, CHAR(I.INTSTART) AS B FROM QGPL/H80S" + name.Right(5) +
                                        " S JOIN QGPL/H80I" + name.Right(5) +
                                        " I ON I.INTERVAL = S.INTERVAL WHERE S.TASKCOUNT = 1001 ORDER BY S.INTERVAL");
        ASSERT_FALSE(status.rows.empty());
        ASSERT_EQ(waits.rows.size(), status.rows.size());
        for (size_t i = 0; i < status.rows.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(CString(waits.Value(i, "INTERVAL")).Trim(), CString(status.Value(i, "INTERVAL")).Trim());
            EXPECT_EQ(CString(waits.Value(i, "TASKCOUNT")).Trim(), "1001");
            EXPECT_EQ(CString(waits.Value(i, "WAITCOUNT")).Trim(), CString(status.Value(i, "C")).Trim());
            EXPECT_NEAR(std::atof(waits.Value(i, "WAITSECS").GetString()),
                        std::atof(status.Value(i, "W").GetString()) / 1000000.0, 1e-6);
            EXPECT_EQ(CString(waits.Value(i, "MINDTETIM")).Left(19), CString(status.Value(i, "B")).Left(19));
        }
        DropJobWaitGraphAliases(name);
    }
}

// Every thread's waits by interval of a summarised collection (SUM graph 500): the summary's
// totals equal every task's waits of the interval together.
TEST_F(JobWaitActionsHostTest, ASummarisedCollectionsWaitsGraphIsEveryTasksWaitsOfTheInterval)
{
    std::vector<CFolderVorsk*> collections = Collections("VKDATA1");
    const auto found =
        std::find_if(collections.begin(), collections.end(), [](CFolderVorsk* c) { return c->IsSummarized(); });
    ASSERT_NE(found, collections.end());
    const CString name = (*found)->m_strCollectionName;
    const CString sql = JobWaitGraphStatement("SUM", "500", name, CString(), SummaryVersions(**found));
    ASSERT_FALSE(sql.IsEmpty());
    const LookupRows waits = Query(sql);
    CString times;
    for (int bucket = 1; bucket <= 32; ++bucket)
        times += CString::Formatted("%sS.QTIME%02d", bucket > 1 ? " + " : "", bucket);
    const LookupRows status = Query("SELECT S.INTERVAL, SUM(" + times + ") AS W, COUNT(*) AS N FROM QGPL/H80S" +
                                    name.Right(5) + " S GROUP BY S.INTERVAL ORDER BY S.INTERVAL");
    ASSERT_GT(status.rows.size(), 1u);
    ASSERT_EQ(waits.rows.size(), status.rows.size());
    for (size_t i = 0; i < status.rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(CString(waits.Value(i, "INTERVAL")).Trim(), CString(status.Value(i, "INTERVAL")).Trim());
        EXPECT_EQ(CString(waits.Value(i, "WAITTIME")).Trim(), CString(status.Value(i, "W")).Trim());
        EXPECT_EQ(CString(waits.Value(i, "TASKS")).Trim(), CString(status.Value(i, "N")).Trim());
    }
    DropJobWaitGraphAliases(name);
}

// The active collection's job commands open the job-pair dialog of the collection with the
// category and graph of each; only a named job is looked up first.
TEST_F(JobWaitActionsHostTest, TheJobGraphCommandsChooseTheirCategoryAndGraph)
{
    std::vector<CFolderVorsk*> collections = Collections("VKDATA1");
    ASSERT_FALSE(collections.empty());
    CFolderVorsk* collection = collections.front();
    ASSERT_FALSE(collection->IsSummarized());
    const CJobPairLinks saved = JobPairLinks();
    std::vector<std::pair<CString, CString>> opened;
    // The task counts and job keys the dialog is preset with.
    std::vector<std::vector<CString>> filters;
    std::vector<std::vector<CString>> keys;
    JobPairLinks().runDialog = [&](CFolderCollection* folder, const std::vector<CString>*, IVantrelWindow*,
                                   const CString& category, const CString& graph) -> BOOL
    {
        EXPECT_EQ(folder, collection);
        opened.emplace_back(category, graph);
        filters.push_back(folder->GetExtras().m_vecJobPairList1);
        keys.push_back(folder->GetExtras().m_vecJobPairList2);
        return TRUE;
    };
    collection->GraphAllJobs();
    collection->m_vecTaskCounts = {"stale"};
    collection->GraphJobSummary(CString());
    EXPECT_EQ(collection->m_vecTaskCounts, std::vector<CString>{"stale"}) << "no lookup without a job";
    collection->GraphJobSummary("NOSUCH/QUSER/000001");
    EXPECT_TRUE(collection->m_vecTaskCounts.empty()) << "a named job is looked up";
    collection->GraphJob("NOSUCH/QUSER/000001");
    collection->GraphJob(CString());
    JobPairLinks() = saved;
    const std::vector<std::pair<CString, CString>> expected = {
        {"SUM", "1"}, {"SUM", "1870"}, {"SUM", "1870"}, {"ODG", "6"}};
    EXPECT_EQ(opened, expected) << "an unknown job's objects graph opens nothing";
    // Only the found tasks preset the graph's filter; the others graph every task.
    ASSERT_EQ(filters.size(), 4u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(filters[i].empty() && keys[i].empty()) << i;
    ASSERT_FALSE(collection->m_vecTaskCounts.empty());
    EXPECT_EQ(filters[3], collection->m_vecTaskCounts);
    EXPECT_EQ(keys[3], collection->m_vecObjectNames);
}

// The browse of each kind the job-pair dialog offers lists the collection's values as the
// host counts them; OK without a row stays with its message, a picked row is returned.
TEST_F(JobWaitActionsHostTest, EachBrowseKindListsTheCollectionsValuesAndOKReturnsThePickedRow)
{
    const std::vector<CFolderVorsk*> collections = Collections("VKDATA1");
    ASSERT_FALSE(collections.empty());
    const CString member = collections.front()->m_strCollectionName;
    const CString tasks = "QGPL/H90T" + member.Right(5);
    const CString jobs = "QGPL/H90P" + member.Right(5);
    ASSERT_TRUE(AliasMembers("VKDATA1", member, {{tasks, "QAPYVKTDE"}, {jobs, "QAPYVKPRC"}}));
    struct Case
    {
        int kind;
        const char* text;
        CString count;
    } cases[] = {
        {6, "", "SELECT COUNT(*) AS N FROM (SELECT DISTINCT TASKCOUNT, TDEJOBNAME, THREADID FROM " + tasks + ") X"},
        {11, "", "SELECT COUNT(*) AS N FROM (SELECT DISTINCT ITASKCOUNT, TDEJOBNAME FROM " + tasks + ") X"},
        {12, "", "SELECT COUNT(DISTINCT TRIM(SUBSTR(TDEJOBNAME, 1, 16))) AS N FROM " + tasks},
        {3, "", "SELECT COUNT(DISTINCT TRIM(CURRUP)) AS N FROM " + tasks + " WHERE TRIM(CURRUP) <> ''"},
        {1, "", "SELECT COUNT(DISTINCT TRIM(JOBSBS)) AS N FROM " + jobs + " WHERE TRIM(JOBSBS) <> ''"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        const int expected = TextToInt(CString(Query(c.count).Value(0, "N")).Trim());
        ASSERT_GT(expected, 0);
        CVKJobSearchBrowseDlg dialog(m_window.get(), kSystem, {"VKDATA1/" + member}, collections.front()->m_strVRM,
                                     c.kind, 1, 0, c.text);
        int listed = -1;
        CString first;
        CString refusal;
        const INT_PTR result = RunModalWithStep<CVKJobSearchBrowseDlg>(
            dialog,
            [&](CVKJobSearchBrowseDlg& shown)
            {
                listed = shown.m_list.GetItemCount();
                ClickDialogControl(shown, IDOK);
                if (shown.m_pMessageBar)
                    shown.m_pMessageBar->GetWindowText(refusal);
                first = GetListCellText(&shown.m_list, 0, 0).Trim();
                shown.m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
                ClickDialogControl(shown, IDOK);
            },
            [](CVKJobSearchBrowseDlg& shown)
            {
                return shown.GetListDataManager() && !shown.GetListDataManager()->IsRunning() &&
                       shown.m_list.GetItemCount() > 0;
            });
        EXPECT_EQ(result, IDOK) << Logged().right(2000).toStdString();
        EXPECT_EQ(listed, expected);
        EXPECT_EQ(refusal, CVKJobSearchBrowseDlg::kSelectOne);
        EXPECT_EQ(dialog.m_strValue, first);
        EXPECT_FALSE(dialog.m_strValue2.IsEmpty()) << "every browse statement has a second column";
    }
    for (const CString& alias : {tasks, jobs})
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
}

// A summarised collection's job commands open its summary's graphs.
TEST_F(JobWaitActionsHostTest, ASummarisedCollectionsJobGraphsAreItsSummarysGraphs)
{
    std::vector<CFolderVorsk*> collections = Collections("VKDATA1");
    const auto found =
        std::find_if(collections.begin(), collections.end(), [](CFolderVorsk* c) { return c->IsSummarized(); });
    ASSERT_NE(found, collections.end());
    const CJobPairLinks saved = JobPairLinks();
    std::vector<std::pair<CString, CString>> opened;
    JobPairLinks().runDialog = [&](CFolderCollection*, const std::vector<CString>*, IVantrelWindow*,
                                   const CString& category, const CString& graph) -> BOOL
    {
        opened.emplace_back(category, graph);
        return TRUE;
    };
    (*found)->GraphAllJobs();
    (*found)->GraphJobSummary(CString());
    JobPairLinks() = saved;
    const std::vector<std::pair<CString, CString>> expected = {{"SUM", "500"}, {"SUM", "1885"}};
    EXPECT_EQ(opened, expected);
}
