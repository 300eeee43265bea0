// A collection library's actions on a demo host: the host commands it queues, what they
// did once the remote-command worker ran them, and the analyses it runs through the
// stored-procedure manager over its collections.
#include "CodeLookups.h"
#include "DemoMonitorsSuite.h"
#include "FolderLinks.h"
#include "FolderTestSupport.h"
#include "HostLayer.h"
#include "OdbcApi.h"
#include "OdbcTestHelpers.h"
#include "PumpUntil.h"
#include "RecordingProcedureMgr.h"
#include "RemoteCommandQueue.h"
#include "SqlDataManagerFactory.h"
#include "StoredProcedureMgrLink.h"
#include "SystemCacheHost.h"
#include "TestComponentCS.h"
#include "Util.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
class LibraryActionsHostTest : public DemoMonitorsSuite
{
protected:
    void SetUp() override
    {
        DemoMonitorsSuite::SetUp();
        CRemoteCommandQueue::Install().Clear();
        m_root = std::make_unique<TestCSRoot>(kSystem);
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);
        CRemoteCommandQueue::Install().Clear();
        CopyLibraryDialogLink().Set(nullptr);
        RenameObjectDialogLink().Set(nullptr);
        SetStoredProcedureMgrFactory(nullptr);
        m_root.reset();
        AppHostSuite::TearDown();
    }

    std::unique_ptr<TestCSLib> Library(const char* name)
    {
        return std::make_unique<TestCSLib>(m_root.get(), LibraryListEntry(name));
    }
    struct Queued
    {
        CString command;
        CString expected;
        bool operator==(const Queued&) const = default;
    };
    static std::vector<Queued> QueuedCommands()
    {
        std::vector<Queued> queued;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
        {
            const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
            queued.push_back({info.m_strCommand, info.m_strExpectedResult});
        }
        return queued;
    }
    void RunQueue()
    {
        const int last = CRemoteCommand::GetCommandCount() - 1;
        ASSERT_GE(last, 0);
        CRemoteCommand::StartThread(FALSE);
        ASSERT_TRUE(PumpUntil(
            [last] {
                return !CRemoteCommand::m_bRunning && !CRemoteCommand::GetCommandInfoAt(last).m_strCompleted.IsEmpty();
            },
            60000));
        for (int i = 0; i <= last; ++i)
            EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(i).m_bSucceeded, 1)
                << CRemoteCommand::GetCommandInfoAt(i).m_strCommand << ": "
                << CRemoteCommand::GetCommandInfoAt(i).m_strErrorText;
    }
    std::vector<CString> Tables(const char* library)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(
            kSystem, "SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = ? ORDER BY TABLE_NAME", {library},
            100, nullptr, rows));
        std::vector<CString> names;
        for (size_t row = 0; row < rows.rows.size(); ++row)
            names.push_back(rows.Value(row, "TABLE_NAME").Trim());
        return names;
    }
    RecordedRun& RecordAnalyses()
    {
        RecordAnalysesInto(m_run);
        return m_run;
    }

    std::unique_ptr<TestCSRoot> m_root;
    RecordedRun m_run;
};
} // namespace

TEST_F(LibraryActionsHostTest, TheActionsQueueTheirHostCommandsWithTheirCompletionTexts)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(SAVED)"), 0);
    CopyLibraryDialogLink().Set([](const CString&, const CString&, CString& target)
                                { return target = " saved ", true; });
    RenameObjectDialogLink().Set([](const CString&, const CString&, const CString& type, CString& name)
                                 { return name = "newlib", type == "*LIB"; });
    auto library = Library("COLLIB");
    EXPECT_EQ(library->Clear(), 1);
    EXPECT_EQ(library->Delete(), 1);
    EXPECT_EQ(library->CopyLibrary(), 3);
    EXPECT_EQ(library->Rename(CString()), 3);
    EXPECT_EQ(Library("")->Delete(), 1) << "nothing to delete";
    const std::vector<Queued> expected = {
        {"QSYS/CLRLIB LIB(COLLIB)", "Cleared library 'COLLIB'"},
        {"QSYS/DLTLIB LIB(COLLIB)", "Deleted library 'COLLIB'"},
        {"QSYS/CPYLIB FROMLIB(COLLIB) TOLIB(SAVED) CRTLIB(*NO) ", "Copied 'COLLIB' to library 'SAVED'"},
        {"QSYS/GRTOBJAUT OBJ(QSYS/SAVED) OBJTYPE(*LIB) USER(*PUBLIC) AUT(*EXCLUDE)",
         "Authority set to *PUBLIC *EXCLUDE on copied library"},
        {"QSYS/RNMOBJ OBJ(QSYS/COLLIB) OBJTYPE(*LIB) NEWOBJ(NEWLIB)", "Renamed library 'COLLIB' to 'NEWLIB'"},
    };
    EXPECT_EQ(QueuedCommands(), expected);

    CopyLibraryDialogLink().Set([](const CString&, const CString&, CString&) { return false; });
    EXPECT_EQ(library->CopyLibrary(), 0) << "cancelled";
    CopyLibraryDialogLink().Set(nullptr);
    EXPECT_EQ(library->CopyLibrary(), 0) << "no dialog";
    // Only a host name reaches a command: a text that would change the command queues nothing.
    CopyLibraryDialogLink().Set([](const CString&, const CString&, CString& target)
                                { return target = "X) CRTLIB(*NO", true; });
    EXPECT_EQ(library->CopyLibrary(), 0) << "not a library name";
    RenameObjectDialogLink().Set([](const CString&, const CString&, const CString&, CString& name)
                                 { return name = "NEW) OBJTYPE(*FILE", true; });
    EXPECT_EQ(library->Rename(CString()), 0) << "not a library name";
    EXPECT_EQ(QueuedCommands().size(), expected.size());
}

TEST_F(LibraryActionsHostTest, AfterTheWorkerRanTheCopyIsClosedAndTheLibraryIsEmpty)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(COLLIB2)"), 0);
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(SAVED2)"), 0);
    ASSERT_EQ(Run("QSYS/CRTPF FILE(COLLIB2/ORDERS) RCDLEN(20)"), 0);
    ASSERT_EQ(Tables("COLLIB2"), (std::vector<CString>{"ORDERS"}));
    CopyLibraryDialogLink().Set([](const CString&, const CString&, CString& target) { return target = "SAVED2", true; });
    auto library = Library("COLLIB2");
    ASSERT_EQ(library->CopyLibrary(), 3);
    ASSERT_EQ(library->Clear(), 1);
    EXPECT_GE(QueuedCommands()[0].command.Find("CRTLIB(*NO)"), 0) << "SAVED2 exists";
    RunQueue();
    EXPECT_EQ(Tables("COLLIB2"), std::vector<CString>()) << "cleared";
    EXPECT_EQ(Tables("SAVED2"), (std::vector<CString>{"ORDERS"})) << "copied";

    // *PUBLIC *EXCLUDE: a user with no authority of its own is kept out.
    ASSERT_EQ(Control("addprofile LIBREADER " + s_host->User()), "ok");
    std::string other = s_host->DefaultConnectionString();
    other.replace(other.find("UID=" + s_host->User()), 4 + s_host->User().size(), "UID=LIBREADER");
    OdbcConnection outsider;
    ASSERT_TRUE(SQL_SUCCEEDED(outsider.Connect(other))) << outsider.Diag().text;
    OdbcStatement refused(outsider.dbc);
    EXPECT_EQ(refused.Exec("SELECT * FROM SAVED2/ORDERS"), SQL_ERROR);
    EXPECT_NE(refused.Diag().text.find("SQL0551"), std::string::npos) << refused.Diag().text;
}

TEST_F(LibraryActionsHostTest, TemplatesRunPerCollectionOrOnceAndRefreshEachLibrarysCacheOnce)
{
    RecordedRun& run = RecordAnalyses();
    auto library = Library("QPFRDATA");
    std::vector<CString> entries = {"QPFRDATA  Q001000000750", "QPFRDATA  Q002000000750"};
    run.parmList = "'<<LIBRARYXYZ>>', '<<COLLECTION>>', <<VRM>>\r\n'<<LIBRARYXYZ>>', '<<COLLECTION>>', '<<COLTYPE>>'";
    ASSERT_TRUE(library->RunLibraryAnalysis(77, &entries, CString(), CString()));
    // Analysis 77 takes library names: here the entries as they stand.
    EXPECT_EQ(run.calls.size(), 4u);
    EXPECT_TRUE(run.submitted);

    run = RecordedRun();
    run.parmList = "'<<LIBRARYXYZ>>', '<<COLLECTION>>', <<VRM>>\r\n'<<LIBRARYXYZ>>', '<<COLLECTION>>', '<<COLTYPE>>'";
    std::vector<CString> libraries = {"QPFRDATA"};
    ASSERT_TRUE(library->RunLibraryAnalysis(20, &libraries, CString(), CString()));
    ASSERT_GE(libraries.size(), 1u);
    EXPECT_EQ(run.calls.size(), 2 * libraries.size()) << "both lines for every collection";
    const CString first = libraries.front();
    EXPECT_EQ(run.calls[0], "QZKMA20('QPFRDATA', '" + first.Mid(10, 10).TrimRight() + "', " + first.Right(3) + ")");
    EXPECT_EQ(run.calls[1], "QZKMA20('QPFRDATA', '" + first.Mid(10, 10).TrimRight() + "', '*CS')");
    EXPECT_EQ(run.cacheKeys, (std::vector<CString>{"CSQPFRDATA  "})) << "component code, then the library padded";
    EXPECT_EQ(run.release, first.Right(3));

    run = RecordedRun();
    run.parmList = "'*ALL', '<<COLTYPE>>'";
    std::vector<CString> again = {"QPFRDATA"};
    ASSERT_TRUE(library->RunLibraryAnalysis(20, &again, CString(), CString()));
    EXPECT_EQ(run.calls, (std::vector<CString>{"QZKMA20('*ALL', '*CS')"})) << "one call stands for all";

    // An entry that names its collection is analysed as it stands, not widened to the
    // library's collections.
    run = RecordedRun();
    const CString named = first.Left(10) + "Q999000000" + first.Right(3);
    std::vector<CString> one = {named};
    ASSERT_TRUE(library->RunLibraryAnalysis(20, &one, CString(), CString()));
    EXPECT_EQ(one, std::vector<CString>{named});
    EXPECT_EQ(run.entries, std::vector<CString>{named});
}

namespace
{
// The host's answers, except a job-wait library's release, which is the test's.
class ReleaseOfLibrary : public CSystemCacheHost
{
public:
    ReleaseOfLibrary(const CString& library, const CString& release) : m_library(library), m_release(release) {}
    CString QueryLibraryRelease(int component, const CString& system, const CString& library,
                                IVantrelWindow* owner) override
    {
        return component == 1 && library == m_library
                   ? m_release
                   : CSystemCacheHost::QueryLibraryRelease(component, system, library, owner);
    }

private:
    CString m_library;
    CString m_release;
};
} // namespace

TEST_F(LibraryActionsHostTest, TheJobSummaryOfAJobWaitLibraryNeedsRelease540AndRefreshesItsVKCacheEntry)
{
    auto library = Library("VKDATA1");
    library->EditDocument().m_iComponentType = 1;
    library->EditDocument().m_strComponentCode = "VK";
    CVantrelQueryDefinition definition;
    definition.m_vecOfCollections = {"VKDATA1/M007(530)", "VKDATA1/M006"};
    auto Refusals = [this]
    {
        const std::vector<CString> shown = m_window->GetMessageBarTexts();
        return static_cast<size_t>(std::count(shown.begin(), shown.end(),
                                              CString("This function is not available for collections created at "
                                                      "release 530")));
    };
    struct Case
    {
        const char* release;
        bool runs;
    };
    for (const Case& c : {Case{"530", false}, Case{"540", true}})
    {
        SCOPED_TRACE(c.release);
        ReleaseOfLibrary host("VKDATA1", c.release);
        CSystemCache::SetHost(&host);
        CSystemCache::RemoveLibVRM(1, kSystem, "VKDATA1");
        RecordedRun& run = RecordAnalyses();
        run = RecordedRun();
        run.parmList = "'<<LIBRARYXYZ>>', '<<COLLECTION>>', <<VRM>>";
        const size_t refusalsBefore = Refusals();
        library->RunDefinitionAnalysis(201, &definition);
        CSystemCache::RemoveLibVRM(1, kSystem, "VKDATA1");
        InstallHostLayer();
        EXPECT_EQ(Refusals(), refusalsBefore + (c.runs ? 0 : 1))
            << "the refusal shows in the main window's message bar";
        if (!c.runs)
        {
            EXPECT_TRUE(run.calls.empty());
            EXPECT_FALSE(run.submitted);
            continue;
        }
        // The members sorted, each with the library's release; the cache entry of the
        // library keyed by the component code first.
        EXPECT_EQ(run.calls,
                  (std::vector<CString>{"QZKMA201('VKDATA1', 'M006', 540)", "QZKMA201('VKDATA1', 'M007', 540)"}));
        EXPECT_EQ(run.cacheKeys, (std::vector<CString>{"VKVKDATA1   "}));
        EXPECT_TRUE(run.submitted);
    }
}
