// The trace component's folders on the demo host through the real client paths: the
// running sessions from QYPERPEX, the stored definitions and filters from QUSLMBR with
// their removes, and the filter's properties.
#include "CProgressCtrl.h"
#include "CWnd.h"
#include "ExplorerDoubleClick.h"
#include "FolderGavrex.h"
#include "FolderPexDefinitions.h"
#include "FolderPexDfn.h"
#include "FolderPexFtr.h"
#include "FolderPexLib.h"
#include "FolderPexSubRoot.h"
#include "HostApiWrappers.h"
#include "JobHelpers.h"
#include "PexFtrData.h"
#include "PumpUntil.h"
#include "ODBCDataManager.h"
#include "PexCollection.h"
#include "PexDfnSheet.h"
#include "RemoteDBCommand.h"
#include "TraceHostSuite.h"
#include "TraceIds.h"
#include "TraceLinks.h"
#include "TraceResourceIds.h"
#include "Util.h"
#include "VantrelRPC.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <map>

namespace
{
class TraceFoldersHostTest : public TraceHostSuite
{
protected:
    void SetUp() override
    {
        TraceHostSuite::SetUp();
        m_root = std::make_unique<CFolderGavrex>(nullptr, kSystem);
        m_root->SetSystemName(kSystem, CString());
        m_root->SetOwnerWindow(m_window.get());
        CVantrelRPC::SetErrorDialog([this](const RPCHostError& error)
                                    { m_errors.push_back(error.m_strCaption + "\n" + error.m_strDetails); });
    }
    void TearDown() override
    {
        CVantrelRPC::SetErrorDialog(nullptr);
        m_root.reset();
        TraceHostSuite::TearDown();
    }
    template <class Folder> std::map<CString, Folder*> Children(CFolder& parent)
    {
        std::map<CString, Folder*> found;
        parent.m_bChildrenLoaded = TRUE;
        for (int i = 0; i < parent.GetChildCount(); ++i)
            if (auto* child = dynamic_cast<Folder*>(parent.GetChild(i)))
                found[child->GetValue(0)] = child;
        return found;
    }

    std::unique_ptr<CFolderGavrex> m_root;
    std::vector<CString> m_errors;
};
} // namespace

TEST_F(TraceFoldersHostTest, TheActiveSessionsAreTheHostsWithTheirStatusTexts)
{
    CFolderPexSubRoot active(m_root.get(), TraceIds::kActiveSessionsKind, CString());
    ASSERT_TRUE(active.BuildList());
    std::map<CString, CPexCollection*> sessions = Children<CPexCollection>(active);
    ASSERT_EQ(sessions.size(), 2u);
    CPexCollection* live = sessions["LIVE1"];
    CPexCollection* host = sessions["HOSTSSN"];
    ASSERT_NE(live, nullptr);
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(live->IsActive());
    EXPECT_EQ(live->GetValueByName("STATUS"), "In Progress");
    EXPECT_EQ(host->GetValueByName("STATUS"), "Suspended (Wrapped)");
    EXPECT_EQ(host->GetValueByName("TYPE"), "Trace");
    EXPECT_EQ(host->GetValueByName("EVENTS"), "5,400");
    EXPECT_EQ(host->GetValueByName("DFN"), "HOSTDFN");
    EXPECT_EQ(host->GetValueByName("JOB"), "000007/QSECOFR/QPADEV0001");
    EXPECT_EQ(host->GetValueByName("INTERVAL"), "20");

    // Start times are the host's conversions of the sessions' system timestamps: LIVE1's is
    // the start its product row records, HOSTSSN's two hours before; neither was resumed.
    const CString recorded = Query("SELECT PACSTRT FROM PEXLAB/QAZKMGVCI WHERE PACNAM = 'LIVE1'").Value(0, "PACSTRT");
    ASSERT_GE(recorded.GetLength(), 19) << recorded.ToStdString();
    EXPECT_EQ(live->GetValueByName("STARTTIME").Left(19), recorded.Left(19));
    EXPECT_EQ(live->m_strRecordedStart, live->GetValueByName("STARTTIME"));
    EXPECT_EQ(host->GetValueByName("STARTTIME").GetLength(), 26) << host->GetValueByName("STARTTIME").ToStdString();
    EXPECT_LT(host->GetValueByName("STARTTIME").Compare(live->GetValueByName("STARTTIME")), 0);
    EXPECT_TRUE(live->GetValueByName("RESUMETIME").IsEmpty());

    // The collector's session takes its description from its user space's text; the
    // host's own session has none.
    EXPECT_EQ(live->m_strDescription, "Order entry, live");
    EXPECT_TRUE(host->m_strDescription.IsEmpty()) << host->m_strDescription.ToStdString();
}

TEST_F(TraceFoldersHostTest, TheStoredDefinitionsAndFiltersAreListedAndRemovedOnTheHost)
{
    CFolderPexDefinitions definitions(m_root.get());
    ASSERT_TRUE(definitions.BuildList());
    std::map<CString, CFolderPexDfn*> listed = Children<CFolderPexDfn>(definitions);
    for (const char* name : {"PGMSTATS", "TASKSWITCH", "OLDBIN"})
        ASSERT_EQ(listed.count(name), 1u) << name;
    // The status bar's progress counted the members and is gone once they are listed.
    CProgressCtrl* progress = m_window->GetStatusProgress();
    ASSERT_NE(progress, nullptr);
    int lower = 0;
    int upper = 0;
    progress->GetRange(lower, upper);
    EXPECT_EQ(upper, definitions.GetChildCount());
    EXPECT_FALSE(progress->IsWindowVisible());
    // A member row is no folder to explore: a double click opens its properties.
    EXPECT_EQ(ChooseDoubleClickAction(DoubleClickTraitsOf(*listed["PGMSTATS"], true)), DoubleClickAction::Properties);
    EXPECT_EQ(listed["PGMSTATS"]->GetValue(2).GetLength(), 26) << listed["PGMSTATS"]->GetValue(2).ToStdString();
    EXPECT_EQ(listed["PGMSTATS"]->GetValueByName("CREATEDON"), listed["PGMSTATS"]->GetValue(2));

    EXPECT_EQ(listed["TASKSWITCH"]->RemoveCommand(), "QSYS/RMVPEXDFN DFN(TASKSWITCH) ");
    EXPECT_EQ(listed["TASKSWITCH"]->Delete(), TRUE);
    CFolderPexDefinitions again(m_root.get());
    ASSERT_TRUE(again.BuildList());
    EXPECT_EQ(Children<CFolderPexDfn>(again).count("TASKSWITCH"), 0u) << "the member is gone";
    EXPECT_EQ(Children<CFolderPexDfn>(again).count("PGMSTATS"), 1u);

    CFolderPexSubRoot filters(m_root.get(), TraceIds::kFiltersKind, CString());
    ASSERT_TRUE(filters.BuildList());
    std::map<CString, CFolderPexFtr*> stored = Children<CFolderPexFtr>(filters);
    for (const char* name : {"PGMFLT", "IPFLT", "MIXFLT"})
        ASSERT_EQ(stored.count(name), 1u) << name;
    EXPECT_EQ(ChooseDoubleClickAction(DoubleClickTraitsOf(*stored["PGMFLT"], true)), DoubleClickAction::Properties);

    // A filter the host does not have: the refused remove keeps the node and shows why.
    CFolderPexFtr missing(&filters, "NOFLT");
    EXPECT_EQ(missing.RemoveCommand(), "QSYS/RMVPEXFTR FTR(NOFLT) ");
    EXPECT_EQ(missing.Delete(), FALSE);
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_NE(m_errors.back().Find("Unable to remove the filter."), -1) << m_errors.back().ToStdString();
    EXPECT_NE(m_errors.back().Find("NOFLT"), -1) << m_errors.back().ToStdString();
}

TEST_F(TraceFoldersHostTest, AFiltersPropertiesShowItsBlockAndAMissingFilterSaysSo)
{
    CFolderPexSubRoot filters(m_root.get(), TraceIds::kFiltersKind, CString());
    CFolderPexFtr filter(&filters, "PGMFLT");
    CString shown;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         auto* sheet = dynamic_cast<CPexDfnSheet*>(CWnd::FromWidget(QApplication::activeModalWidget()));
                         if (!sheet || !sheet->m_pageGeneral.m_bInitDone)
                             return;
                         sheet->m_pageGeneral.GetDlgItemText(IDC_PEX_DFN_INFO, shown);
                         sheet->EndDialog(IDOK);
                     });
    timer.start();
    EXPECT_EQ(filter.DisplayProperties(m_window.get()), TRUE);
    timer.stop();
    CPexFtrData stored;
    stored.m_strFilterName = "PGMFLT";
    ASSERT_TRUE(stored.ReadFilter(kSystem, "PGMFLT", m_window.get()));
    EXPECT_EQ(shown, stored.GetDescription());

    CFolderPexFtr missing(&filters, "NOFLT");
    EXPECT_EQ(missing.DisplayProperties(m_window.get()), FALSE);
    EXPECT_TRUE(m_window->ShowsMessageBarText("An unexpected error occurred while trying to load PEX filter 'NOFLT'"));
}

TEST_F(TraceFoldersHostTest, TheLibraryDeletesAskFirstAndNeedTheCleaner)
{
    CFolderPexLib library(m_root.get(), LibraryListEntry("PEXLAB"));
    library.SetOwnerWindow(m_window.get());
    std::vector<CString> calls;
    const auto recording = [&calls](const char* step, BOOL result)
    {
        return [&calls, step, result](const CString& system, IVantrelWindow*, const CString& name)
        {
            calls.push_back(CString(step) + " " + system + " " + name);
            return result;
        };
    };

    m_window->m_iAnswer = ID_MESSAGE_BAR_NO;
    EXPECT_FALSE(library.DeleteAllAnalyses());
    ASSERT_EQ(m_window->m_questions.size(), 1u);
    EXPECT_EQ(m_window->m_questions.back(),
              "This option will delete all PEX Analyses (i.e. SQL tables) from library PEXLAB.  Continue?");
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    EXPECT_FALSE(library.DeleteAllCollections()) << "no cleaner is registered";
    EXPECT_EQ(m_window->m_questions.back(),
              "This option will delete all PEX collections and analyses from library PEXLAB.  Continue?");
    EXPECT_TRUE(m_window->ShowsMessageBarText("This option is not available"));

    GetTraceLinks().deleteCollectionFiles = recording("files", FALSE);
    GetTraceLinks().deleteAnalyses = recording("analyses", TRUE);
    EXPECT_FALSE(library.DeleteAllCollections()) << "a failed file delete is no success";
    GetTraceLinks().deleteCollectionFiles = recording("files", TRUE);
    EXPECT_TRUE(library.DeleteAllCollections());
    EXPECT_TRUE(library.DeleteAllAnalyses());
    GetTraceLinks() = TraceLinks();
    const std::vector<CString> expected = {"files simhost PEXLAB", "analyses simhost PEXLAB", "files simhost PEXLAB",
                                           "analyses simhost PEXLAB", "analyses simhost PEXLAB"};
    EXPECT_EQ(calls, expected);
}

TEST_F(TraceFoldersHostTest, ACollectionsFlagsRefreshIsQueuedOnThisHost)
{
    CRemoteDBCommand::Clear();
    CPexCollection trace(m_root.get(), "TRACE1", "PEXLAB", kSystem);
    EXPECT_EQ(trace.GetUpdateFlagsStatement(),
              "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = QZKMCNGVF2('PEXLAB', 'TRACE1') WHERE LIBNAME = 'PEXLAB' AND "
              "COLNAME = 'TRACE1' AND COLTYPE = 'GV'");
    ASSERT_GT(trace.GetServerVRMNumber(), 719);
    EXPECT_TRUE(trace.UpdateFlags(CString()));
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 1);
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand, trace.GetUpdateFlagsStatement());
    CRemoteDBCommand::Clear();
}

TEST(TraceLibraryRules, MemberFiltersSuspensionsAndSessionTexts)
{
    struct FilterCase
    {
        const char* filter;
        const char* member;
        bool kept;
    };
    for (const FilterCase& c : std::initializer_list<FilterCase>{{"ABC*", "ABC1", true},
                                                                 {"ABC*", "ABCX", true},
                                                                 {"ABC*", "XABC", false},
                                                                 {"*X", "ANY", true},
                                                                 {"ABC", "ABC", true},
                                                                 {"ABC", "ABC1", false},
                                                                 {"A*B", "AXB", true},
                                                                 {"A*B", "BXA", false},
                                                                 {"*ALL", "ANY", true}})
        EXPECT_EQ(CFolderPexLib::PassesMemberFilter(c.member, c.filter), c.kept) << c.filter << " " << c.member;

    struct SuspendCase
    {
        const char* start;
        const char* end;
        const char* suspendStart;
        const char* suspendEnd;
        const char* wantStart;
        const char* wantEnd;
    };
    const char* s1 = "2026-01-05-10.00.00.000000";
    const char* s2 = "2026-01-05-10.10.00.000000";
    const char* s3 = "2026-01-05-10.20.00.000000";
    const char* s4 = "2026-01-05-10.30.00.000000";
    for (const SuspendCase& c :
         std::initializer_list<SuspendCase>{{s1, s4, "", "", s1, s4},
                                            {s1, s4, "1-01-01-00.00.00.000000", "", s1, s4},
                                            // Suspended and resumed: the resume starts it.
                                            {s1, s4, s2, s3, s3, s4},
                                            // Resumed before the suspension: the two swap.
                                            {s1, s4, s3, s2, s2, s3},
                                            // Suspended at once and never resumed: no effective period.
                                            {s1, s4, s1, "", "", ""},
                                            {s1, s4, s2, "", s1, s2}})
    {
        CString start = c.start;
        CString end = c.end;
        CFolderPexLib::AdjustForSuspension(start, end, c.suspendStart, c.suspendEnd);
        EXPECT_EQ(start, c.wantStart) << c.suspendStart << " " << c.suspendEnd;
        EXPECT_EQ(end, c.wantEnd) << c.suspendStart << " " << c.suspendEnd;
    }

    EXPECT_EQ(CFolderPexSubRoot::SessionTypeText(1), "Trace");
    EXPECT_EQ(CFolderPexSubRoot::SessionTypeText(3), "Stats");
    EXPECT_EQ(CFolderPexSubRoot::SessionTypeText(6), "Profile");
    EXPECT_EQ(CFolderPexSubRoot::SessionTypeText(9), "Unknown");
}

// PEX objects: DSPOBJD writes the job's QTEMP outfile before the statement reads it; the
// host's *PEX objects newest first, the server library's own left out, and a second build
// reads a replaced outfile, not a grown one.
TEST_F(TraceFoldersHostTest, ThePexObjectsAreTheHostsTraceManagementCollectionsNewestFirst)
{
    CFolderPexSubRoot objects(m_root.get(), TraceIds::kPexObjectsKind, CString());
    CUtil util(kSystem, TraceIds::kComponentType, m_window.get());
    objects.m_pUtil = &util;
    for (int build = 0; build < 2; ++build)
    {
        SCOPED_TRACE(build);
        objects.DeleteChildren();
        ASSERT_TRUE(objects.BuildList()) << objects.GetDataManager()->GetMessageLog().GetString();
        objects.m_bChildrenLoaded = TRUE;
        std::vector<CPexCollection*> listed;
        for (int i = 0; i < objects.GetChildCount(); ++i)
            if (auto* child = dynamic_cast<CPexCollection*>(objects.GetChild(i));
                child && child->GetValue(0) != "KEPT1") // the end-session test's own object
                listed.push_back(child);
        // The server library's object (QZKMGUI/QZKMGVSMP) is not among them.
        ASSERT_EQ(listed.size(), 2u);
        CPexCollection* newer = listed[0];
        CPexCollection* older = listed[1];
        EXPECT_EQ(newer->GetValue(0), "MGTPEX2");
        EXPECT_EQ(older->GetValue(0), "MGTPEX1");
        EXPECT_GT(newer->GetValue(8), older->GetValue(8)) << "newest first";
        // Values 0 to 8 in the list's column order.
        const std::vector<CString> expected = {
            "MGTPEX1", "PEXLAB", "50", "ANALYST", "V7R5M0", CString(kSystem).MakeUpper(), "Overnight batch trace",
            "ANALYST"};
        for (int i = 0; i < static_cast<int>(expected.size()); ++i)
            EXPECT_EQ(older->GetValue(i), expected[i]) << i;
        // The change time as the statement builds it: yyyy-mm-dd-hh.mm.ss.000000.
        const CString changed = older->GetValue(8);
        EXPECT_EQ(changed.GetLength(), 26) << changed.GetString();
        EXPECT_EQ(changed.Mid(4, 1) + changed.Mid(7, 1) + changed.Mid(10, 1), "---") << changed.GetString();
        EXPECT_EQ(changed.Right(7), ".000000");
        EXPECT_EQ(older->GetLibraryName(), "PEXLAB");
        EXPECT_EQ(older->GetFolderType(), CPexCollection::kServiceFile);
        EXPECT_FALSE(older->IsActive());
        EXPECT_TRUE(older->m_bMgtColObject);
    }
}

TEST_F(TraceFoldersHostTest, DisplayObjectDescriptionsRefusesWhatItCannotWrite)
{
    CFolderPexSubRoot objects(m_root.get(), TraceIds::kPexObjectsKind, CString());
    CUtil util(kSystem, TraceIds::kComponentType, m_window.get());
    objects.m_pUtil = &util;
    CODBCDataManager* manager = objects.GetDataManager();
    ASSERT_NE(manager, nullptr);
    struct Case
    {
        const char* command;
        const char* message;
    };
    const Case cases[] = {
        {"DSPOBJD OBJ(NOSUCHLIB/*ALL) OBJTYPE(*MGTCOL) OUTPUT(*OUTFILE) OUTFILE(QTEMP/MGTCOL)", "CPF2110"},
        {"DSPOBJD OBJ(PEXLAB/NOSUCH*) OBJTYPE(*MGTCOL) OUTPUT(*OUTFILE) OUTFILE(QTEMP/MGTCOL)", "CPF2123"},
        {"DSPOBJD OBJ(*ALL/*ALL) OBJTYPE(*NOTATYPE) OUTPUT(*OUTFILE) OUTFILE(QTEMP/MGTCOL)", "CPF0006"},
        {"DSPOBJD OBJ(*ALL/*ALL) OBJTYPE(*MGTCOL) OUTPUT(*OUTFILE)", "CPF0006"},
        {"DSPOBJD OBJ(*ALL/*ALL) OBJTYPE(*MGTCOL) OUTPUT(*OUTFILE) OUTFILE(NOSUCHLIB/MGTCOL)", "CPF2110"},
    };
    for (const Case& test : cases)
    {
        manager->ClearMessageLog();
        EXPECT_FALSE(manager->RunCLCommand(test.command, TRUE, TRUE, "Command executed successfully")) << test.command;
        EXPECT_NE(manager->GetMessageLog().Find(test.message), -1) << test.command << "\n"
                                                                   << manager->GetMessageLog().GetString();
    }
    // Into a library the outfile is a file of it, found by the catalogue.
    EXPECT_TRUE(
        manager->RunCLCommand("DSPOBJD OBJ(PEXLAB/MGTPEX*) OBJTYPE(*MGTCOL) OUTPUT(*OUTFILE) OUTFILE(QGPL/PEXOBJS)",
                              TRUE, TRUE, "Command executed successfully"))
        << manager->GetMessageLog().GetString();
    CVantrelRPC* session = objects.GetRPCConnection();
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(FileExists(session, "QGPL", "PEXOBJS"));
}

// ENDPEX DTAOPT(*MGTCOL) keeps the session's data as a *PEX object that the PEX objects list
// shows first; the same object again is refused unless replaced, and a missing library too.
TEST_F(TraceFoldersHostTest, AnEndedSessionsObjectIsListedFirstAmongThePexObjects)
{
    CFolderPexSubRoot objects(m_root.get(), TraceIds::kPexObjectsKind, CString());
    CUtil util(kSystem, TraceIds::kComponentType, m_window.get());
    objects.m_pUtil = &util;
    CODBCDataManager* manager = objects.GetDataManager();
    ASSERT_NE(manager, nullptr);
    const auto run = [manager](const CString& command)
    {
        manager->ClearMessageLog();
        return manager->RunCLCommand(command, TRUE, TRUE, "Command executed successfully");
    };
    ASSERT_TRUE(run("QSYS/STRPEX SSNID(KEEPME) DFN(PGMSTATS)")) << manager->GetMessageLog().GetString();
    const CString end = "QSYS/ENDPEX SSNID(KEEPME) DTAOPT(*MGTCOL) MGTCOL(PEXLAB/KEPT1) TEXT('Night''s run')";
    ASSERT_TRUE(run(end)) << manager->GetMessageLog().GetString();
    EXPECT_FALSE(run(end)) << "the same object again";
    EXPECT_NE(manager->GetMessageLog().Find("CPF2112"), -1) << manager->GetMessageLog().GetString();
    ASSERT_TRUE(run(end + " RPLDTA(*YES)")) << manager->GetMessageLog().GetString();
    EXPECT_FALSE(run("QSYS/ENDPEX SSNID(KEEPME) DTAOPT(*MGTCOL) MGTCOL(NOSUCHLIB/KEPT2)"));
    EXPECT_NE(manager->GetMessageLog().Find("CPF2110"), -1) << manager->GetMessageLog().GetString();
    // The stopped session goes, so the other lists of this host stay as the demo made them.
    ASSERT_TRUE(run("QSYS/ENDPEX SSNID(KEEPME) DTAOPT(*DLT)")) << manager->GetMessageLog().GetString();

    ASSERT_TRUE(objects.BuildList()) << manager->GetMessageLog().GetString();
    objects.m_bChildrenLoaded = TRUE;
    ASSERT_EQ(objects.GetChildCount(), 3);
    CFolder* newest = objects.GetChild(0);
    EXPECT_EQ(newest->GetValue(0), "KEPT1");
    EXPECT_EQ(newest->GetValue(1), "PEXLAB");
    EXPECT_EQ(newest->GetValue(6), "Night's run");
    EXPECT_EQ(objects.GetChild(1)->GetValue(0), "MGTPEX2");
}

// The General page's job check of a collection whose job is gone: the answer is FALSE and
// nothing reaches the message bar, while a failing job retrieve of its own still shows why.
TEST_F(TraceFoldersHostTest, AGoneCollectionJobIsCheckedWithoutAnError)
{
    std::unique_ptr<CPexCollection> trace = ListedFolder("TRACE1");
    ASSERT_NE(trace, nullptr);
    const CString job = trace->GetColData().m_strCollectionJob;
    ASSERT_EQ(job.GetLength(), 26) << job.ToStdString();
    CVantrelRPC* session = trace->GetRPCConnection();
    ASSERT_NE(session, nullptr);
    session->m_hOwner = m_window->GetSafeHwnd();
    const auto shownText = [this](const char* text)
    {
        QCoreApplication::processEvents();
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown.Find(text) >= 0)
                return true;
        return false;
    };
    EXPECT_FALSE(JobExists(session, job));
    EXPECT_FALSE(shownText("RetrieveJobInformation"));
    EXPECT_FALSE(RetrieveJobInformation_QUSRJOBI(session, job, "JOBI0100", 1000, nullptr, nullptr));
    EXPECT_TRUE(PumpUntil([&] { return shownText("RetrieveJobInformation API (JOBI0100) failed"); }, 10000));
}
