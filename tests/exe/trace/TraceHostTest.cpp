// Trace collections on the demo host through the real client paths: the flags function
// and the collections cache, folders of the list routine's rows, session status and the
// session list from QYPERPEX, the collection job's end, and the data manager's tips.
#include "TraceHostSuite.h"

#include "CodeLookups.h"
#include "FolderPexAnalysisSection.h"
#include "FolderPexColFlags.h"
#include "FolderSection.h"
#include "HostTimestamps.h"
#include "PexDataDefinition.h"
#include "PexDataManager.h"
#include "PexSessionInfo.h"
#include "TextHelpers.h"
#include "TraceResourceIds.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

#include <map>

namespace
{
class TraceHostTest : public TraceHostSuite
{
};

class TraceJobEndHostTest : public TraceHostSuite
{
};

LONGLONG EventsOf(const CString& status)
{
    const int at = status.Find(" - Events:  ");
    return at < 0 ? -1 : TextToInt64(status.Mid(at + 12));
}
} // namespace

TEST_F(TraceHostTest, TheCachedFlagsAreTheFunctionsAndDecodeToEachCollectionsState)
{
    const LookupRows cached = Query("SELECT COLNAME, FLAGS FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'GV' AND LIBNAME = "
                                    "'PEXLAB' ORDER BY COLNAME");
    ASSERT_EQ(cached.rows.size(), 7u);
    std::map<CString, CString> flagsOf;
    for (size_t i = 0; i < cached.rows.size(); ++i)
    {
        const CString name = CString(cached.Value(i, "COLNAME")).Trim();
        const LookupRows computed =
            Query("SELECT QZKMCNGVF2('PEXLAB', ?) AS FLAGS FROM SYSKVD/SYSDUMMY1", {name});
        EXPECT_EQ(CString(computed.Value(0, "FLAGS")).Trim(), CString(cached.Value(i, "FLAGS")).Trim()) << name.ToStdString();
        flagsOf[name] = CString(cached.Value(i, "FLAGS")).Trim();
    }
    CFolderPexColFlags trace;
    trace.ParseFlags(flagsOf["TRACE1"], "750", "TRACE1", 0);
    EXPECT_EQ(trace.GetStatusText().Left(18), "Ready - Contains: ") << trace.GetStatusText().ToStdString();
    EXPECT_GE(trace.GetOptionLetters().Find("STK"), 0);
    // The TCP/IP trace: its communications file is the TCP option, its events the COM and TCP types.
    CFolderPexColFlags communications;
    communications.ParseFlags(flagsOf["TCPIP1"], "750", "TCPIP1", 0);
    EXPECT_TRUE(communications.m_bReady) << communications.GetStatusText().ToStdString();
    EXPECT_GE((", " + communications.GetOptionLetters() + ",").Find(", TCP,"), 0)
        << communications.GetOptionLetters().ToStdString();
    for (const char* type : {"COM", "TCP"})
        EXPECT_GE((", " + communications.GetEventTypes() + ",").Find(CString(", ") + type + ","), 0)
            << communications.GetEventTypes().ToStdString();
    CFolderPexColFlags noEvent;
    noEvent.ParseFlags(flagsOf["NOEVENT"], "750", "NOEVENT", 0);
    EXPECT_EQ(noEvent.GetStatusText(), "CRITICAL FILES MISSING: EVENT");
    CFolderPexColFlags flat;
    flat.ParseFlags(flagsOf["STATFLAT"], "750", "STATFLAT", 3);
    EXPECT_TRUE(flat.m_bReady);
    EXPECT_GE((flat.GetReportVersionList() + ",").Find(", 17,"), 0) << flat.GetReportVersionList().ToStdString();
    EXPECT_TRUE(Query("SELECT QZKMCNGVF2('PEXLAB', 'NOSUCH') AS FLAGS FROM SYSKVD/SYSDUMMY1").Value(0, "FLAGS").IsEmpty());
    // The trace library's own collections have their event and metric files: ready to analyse.
    const LookupRows library =
        Query("SELECT COLNAME, FLAGS FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'GV' AND LIBNAME = 'PEXDATA'");
    ASSERT_FALSE(library.rows.empty());
    for (size_t i = 0; i < library.rows.size(); ++i)
    {
        CFolderPexColFlags collection;
        collection.ParseFlags(CString(library.Value(i, "FLAGS")).Trim(), "750", CString(library.Value(i, "COLNAME")).Trim(), 0);
        EXPECT_TRUE(collection.m_bReady) << collection.GetStatusText().ToStdString();
        EXPECT_EQ(collection.GetStatusText().Find("CRITICAL"), -1) << collection.GetStatusText().ToStdString();
    }
}

TEST_F(TraceHostTest, FoldersOfTheListRoutinesRowsKnowTheirCollection)
{
    auto trace = ListedFolder("TRACE1");
    ASSERT_TRUE(trace);
    EXPECT_EQ(trace->GetRelease(), "750");
    EXPECT_EQ(trace->GetFolderType(), CPexCollection::kDatabaseFiles);
    ASSERT_EQ(trace->m_strStart.GetLength(), 26);
    ASSERT_EQ(trace->m_strEnd.GetLength(), 26);
    EXPECT_EQ(trace->m_llElapsed, TimestampDiffMicroseconds(trace->m_strStart, trace->m_strEnd));
    EXPECT_GT(trace->m_llElapsed, 0);
    CString traceText;
    traceText.LoadString(IDS_PEX_TRACE);
    EXPECT_EQ(trace->m_strTypeText, traceText);
    EXPECT_EQ(trace->GetMenuId(), IDR_MENU_PEX_COLLECTION);
    EXPECT_TRUE(trace->CanOpen());
    EXPECT_EQ(trace->m_llEvents, 3000);
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/T1STACKS", nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/T1STACKS FOR PEXLAB/QAYPEIAD(TRACE1)", nullptr));
    EXPECT_EQ(CString(Query("SELECT COUNT(*) AS N FROM QGPL/T1STACKS").Value(0, "N")).Trim(), "600")
        << "600 of the 3,000 events have a call stack";
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/T1STACKS", nullptr);
    EXPECT_EQ(trace->m_strStatus.Left(18), "Ready - Contains: ");
    EXPECT_GE(trace->GetReportVersionFilter().Find("SQRYVER IN(0, 1"), 0) << trace->GetReportVersionFilter().ToStdString();

    const CPexColData record = trace->GetColData();
    CPexCollection copy(nullptr, CString(), CString(), CString());
    copy.SetFromColData(record);
    EXPECT_TRUE(copy.GetColData() == record);

    auto sanitised = ListedFolder("SYCOL");
    ASSERT_TRUE(sanitised);
    EXPECT_EQ(sanitised->GetFolderType(), CPexCollection::kSanitised);
    auto profile = ListedFolder("PROFILE1");
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->m_iKind, 1);
    auto hierarchical = ListedFolder("STATHIER");
    ASSERT_TRUE(hierarchical);
    EXPECT_EQ(hierarchical->m_iKind, 4);
    EXPECT_TRUE(hierarchical->Flags().m_bReady);
}

TEST_F(TraceHostTest, ACollectionListsItsCatalogueSectionsAndItsNamedUserReports)
{
    auto trace = ListedFolder("TRACE1");
    ASSERT_TRUE(trace);
    trace->Populate();
    ASSERT_TRUE(trace->GetChildrenLoaded());
    ASSERT_GE(trace->GetChildCount(), 2);
    for (int i = 0; i < trace->GetChildCount(); ++i)
    {
        ASSERT_TRUE(trace->GetChild(i));
        EXPECT_FALSE(trace->GetChild(i)->GetValue(0).IsEmpty()) << "section " << i << " has no name";
    }
    // Last the user database's node: its graphs and tables are trace sections of this
    // collection, beside the column overrides and the host's other repositories.
    CFolder* user = trace->GetChild(trace->GetChildCount() - 1);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->GetFolderType(), CFolderSection::kUserCategories);
    EXPECT_EQ(user->GetValue(0), "User defined reports");
    user->Populate();
    ASSERT_EQ(user->GetChildCount(), 4);
    const std::pair<int, CString> nodes[] = {{CFolderSection::kUserGraphs, "Graphs"},
                                             {CFolderSection::kUserReports, "Tables"},
                                             {-1, "Column settings overrides"},
                                             {-1, "Other repositories on " + CString(kSystem)}};
    for (int i = 0; i < 4; ++i)
    {
        CFolder* node = user->GetChild(i);
        EXPECT_EQ(node->GetValue(0), nodes[i].second);
        if (nodes[i].first < 0)
            continue;
        EXPECT_EQ(node->GetFolderType(), nodes[i].first);
        EXPECT_NE(dynamic_cast<CFolderPexAnalysisSection*>(node), nullptr) << "the collection's own section";
    }
}

TEST_F(TraceHostTest, SessionsShowTheHostsStatusAndEvents)
{
    auto live = SessionFolder("LIVE1", TRUE);
    ASSERT_TRUE(live);
    EXPECT_TRUE(live->IsActive());
    EXPECT_EQ(live->GetFolderType(), CPexCollection::kActive);
    EXPECT_EQ(live->m_strStatus.Left(23), "In Progress - Events:  ") << live->m_strStatus.ToStdString();
    const std::vector<CPexSessionInfo> sessions =
        RetrievePexInformation_QYPERPEX(kSystem, m_window->GetWindowHandle(), "PEXI0200", "*ALL");
    ASSERT_EQ(sessions.size(), 2u);
    const LONGLONG shown = EventsOf(live->m_strStatus);
    EXPECT_GE(shown, 1200);
    EXPECT_LE(shown, sessions[1].m_iValue24) << "the session counts on with the host clock";
    EXPECT_EQ(sessions[1].m_strSessionId, "LIVE1");
    EXPECT_EQ(sessions[1].m_iPMCOInterval, 10);
    EXPECT_EQ(sessions[1].m_strJobName, "QZKMGVCOL");
    EXPECT_EQ(sessions[0].m_strSessionId, "HOSTSSN");
    EXPECT_EQ(sessions[0].m_iPMCOInterval, 20);
    EXPECT_EQ(sessions[0].m_strDefinitionName, "HOSTDFN");

    auto suspended = SessionFolder("HOSTSSN", FALSE);
    ASSERT_TRUE(suspended);
    EXPECT_EQ(suspended->GetSessionStatusText(), "Suspended (Wrapped) - Events:  5400");
    auto missing = std::make_unique<CPexCollection>(nullptr, "NOSUCH", "PEXLAB", kSystem);
    missing->SetOwnerWindow(m_window.get());
    EXPECT_EQ(missing->GetSessionStatusText(), "Could not retrieve status");

    // An hour later the running session has counted on; the format without the PMCO leaves it 0.
    Control("clock 3600");
    const std::vector<CPexSessionInfo> later =
        RetrievePexInformation_QYPERPEX(kSystem, m_window->GetWindowHandle(), "PEXI0100", "LIVE1");
    Control("clock 0");
    ASSERT_EQ(later.size(), 1u);
    EXPECT_GE(later[0].m_iValue24, sessions[1].m_iValue24 + 50 * 3600);
    EXPECT_EQ(later[0].m_iPMCOInterval, 0);
    EXPECT_TRUE(later[0].m_strDefinitionName.IsEmpty());
}

// With the host's clock held the running session counts no further: the folder's status is
// the host's word and exactly the count the host reports, read twice alike.
TEST_F(TraceHostTest, WithTheClockHeldTheStatusIsTheHostsWordAndItsCount)
{
    ASSERT_EQ(Control("clock hold"), "ok");
    auto live = SessionFolder("LIVE1", TRUE);
    const std::vector<CPexSessionInfo> sessions =
        RetrievePexInformation_QYPERPEX(kSystem, m_window->GetWindowHandle(), "PEXI0200", "LIVE1");
    auto again = SessionFolder("LIVE1", TRUE);
    auto suspended = SessionFolder("HOSTSSN", FALSE);
    Control("clock 0");
    ASSERT_TRUE(live && again && suspended);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_GE(sessions[0].m_iValue24, 1200);
    EXPECT_EQ(live->m_strStatus, CString::Formatted("In Progress - Events:  %d", sessions[0].m_iValue24));
    EXPECT_EQ(again->m_strStatus, live->m_strStatus) << "a held clock counts no events";
    EXPECT_EQ(suspended->GetSessionStatusText(), "Suspended (Wrapped) - Events:  5400");
}

TEST_F(TraceHostTest, ASessionListLongerThanTheFirstReceiverComesBackWhole)
{
    for (int i = 0; i < 58; ++i)
        ASSERT_EQ(Run(CString::Formatted("QSYS/STRPEX SSNID(SSN%02d) DFN(DFN%02d)", i, i)), 0) << i;
    const std::vector<CPexSessionInfo> sessions =
        RetrievePexInformation_QYPERPEX(kSystem, m_window->GetWindowHandle(), "PEXI0200", "*ALL");
    EXPECT_EQ(sessions.size(), 60u) << "24 + 60 x 104 bytes do not fit 3,000";
    for (int i = 0; i < 58; ++i)
        ASSERT_EQ(Run(CString::Formatted("QSYS/ENDPEX SSNID(SSN%02d) DTAOPT(*DLT)", i)), 0) << i;
    EXPECT_EQ(RetrievePexInformation_QYPERPEX(kSystem, m_window->GetWindowHandle(), "PEXI0200", "*ALL").size(), 2u);
    EXPECT_TRUE(RetrievePexInformation_QYPERPEX(kSystem, m_window->GetWindowHandle(), "PEXI0100", "NOSUCH").empty());
    EXPECT_NE(Run("QSYS/STRPEX SSNID('A''B') DFN(X)"), 0) << "no host name, no session";
}

TEST_F(TraceHostTest, TheDataManagerExplainsEventsInstructionsAndLocalOperations)
{
    CPexDataManager::ForgetEventNames();
    CPexDataDefinition definition(kSystem, "PEXLAB", "TRACE1");
    definition.SetCollectionAndLibrary("TRACE1", "PEXLAB");
    definition.SetSQL("SELECT QRECN, TRIM(CHAR(QTITY)) || '-' || TRIM(CHAR(QTISTY)) AS EVENT, QTITSP FROM "
                      "QTEMP/QAYPETIDX_PEXLAB_TRACE1 ORDER BY QRECN FETCH FIRST 40 ROWS ONLY");
    CPexDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, nullptr, nullptr, TRUE);
    ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 0, FALSE, FALSE, FALSE, -1));
    ASSERT_EQ(manager.GetRecordCount(), 40);
    const int event = manager.FindColumn("EVENT");
    ASSERT_GE(event, 0);
    // Record 3 is of type 6, subtype 1: a disk read.
    CString value;
    manager.GetFieldValue("EVENT", value, 2);
    EXPECT_EQ(value, "6-1");
    ASSERT_EQ(manager.FormatValue(event, value, 2), "6-1/DASD Disk events - READ");
    for (int i = 0; i < 10000; ++i)
    {
        CString cell;
        manager.GetFieldValue("EVENT", cell, i % 40);
        EXPECT_FALSE(manager.FormatValue(event, cell, i % 40).IsEmpty());
    }
    EXPECT_EQ(CPexDataManager::EventTableReads(), 1) << "the event table is read once";
    struct EventCase
    {
        const char* value;
        const char* text;
    };
    for (const EventCase c : {EventCase{" 1 - 3 ", "PGM Program events - CALL"}, EventCase{"1-3", "PGM Program events - CALL"},
                              EventCase{"50-30", "EVT50 Event group 50 - SUB30"}, EventCase{"13", ""},
                              EventCase{"99-1", ""}, EventCase{"", ""}})
        EXPECT_EQ(manager.GetEventName(c.value), c.text) << c.value;
    EXPECT_EQ(CPexDataManager::EventTableReads(), 1) << "keys the table lacks are not read again";

    EXPECT_EQ(manager.GetMIComplexInstructionName("CRTS"), "Create space");
    EXPECT_EQ(manager.GetMIComplexInstructionName("MATPG   "), "Materialize program");
    EXPECT_EQ(manager.GetMIComplexInstructionName("A'B"), "") << "a literal that matches nothing";
    EXPECT_EQ(manager.GetMIComplexInstructionName(CString(QChar('X'), 64)), "");
    EXPECT_EQ(manager.GetMIComplexInstructionName(""), "");

    CPexDataDefinition local(kSystem, "PEXLAB", "TRACE1");
    local.SetSQL("SELECT 'RDAL' AS OPRLCLRMT FROM SYSKVD/SYSDUMMY1 UNION ALL SELECT 'DQRL' FROM SYSKVD/SYSDUMMY1 "
                 "UNION ALL SELECT 'CDAL' FROM SYSKVD/SYSDUMMY1 UNION ALL SELECT 'DQSL' FROM SYSKVD/SYSDUMMY1 "
                 "UNION ALL SELECT 'XXXX' FROM SYSKVD/SYSDUMMY1");
    CPexDataManager codes(&local, m_window.get(), FALSE, 0, CString(), FALSE, nullptr, nullptr, TRUE);
    ASSERT_TRUE(codes.RetrieveAllRecordsIntoCache(FALSE, 0, FALSE, FALSE, FALSE, -1));
    const int column = codes.FindColumn("OPRLCLRMT");
    const char* const expected[] = {"Receive Local", "Receive Local", "Change Local", "Send Local", ""};
    for (int row = 0; row < 5; ++row)
    {
        CString code;
        codes.GetFieldValue("OPRLCLRMT", code, row);
        EXPECT_EQ(codes.FormatValue(column, code, row), expected[row]) << code.ToStdString();
    }
    // Another statement on the manager: its first column's tips are that column's own.
    local.SetSQL("SELECT 'RDAL' AS EVENT FROM SYSKVD/SYSDUMMY1 UNION ALL SELECT '6-1' FROM SYSKVD/SYSDUMMY1");
    ASSERT_TRUE(codes.RetrieveAllRecordsIntoCache(FALSE, 0, FALSE, FALSE, FALSE, -1));
    ASSERT_EQ(codes.FindColumn("EVENT"), column);
    EXPECT_EQ(codes.FormatValue(column, "RDAL", 0), "") << "no event has that name";
    EXPECT_EQ(codes.FormatValue(column, "6-1", 1), "6-1/DASD Disk events - READ");
}

TEST_F(TraceHostTest, TheStatusFlagsAreComputedAndStoredInTheCollectionsTable)
{
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = '' WHERE COLTYPE = 'GV' AND "
                                                   "LIBNAME = 'PEXLAB' AND COLNAME = 'TRACE1'",
                                          m_window.get()));
    auto trace = std::make_unique<CPexCollection>(nullptr, "TRACE1", "PEXLAB", kSystem);
    trace->SetOwnerWindow(m_window.get());
    trace->m_llEvents = 3000;
    trace->RefreshStatusFlags(CString());
    const CString computed =
        CString(Query("SELECT QZKMCNGVF2('PEXLAB', 'TRACE1') AS FLAGS FROM SYSKVD/SYSDUMMY1").Value(0, "FLAGS")).Trim();
    EXPECT_EQ(trace->m_strFlagsText, computed);
    EXPECT_EQ(CString(Query("SELECT FLAGS FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'GV' AND LIBNAME = 'PEXLAB' AND "
                            "COLNAME = 'TRACE1'")
                          .Value(0, "FLAGS"))
                  .Trim(),
              computed);
    EXPECT_EQ(trace->m_strStatus.Left(18), "Ready - Contains: ");

    // A name that is no host object name reaches no statement.
    auto hostile = std::make_unique<CPexCollection>(nullptr, "X' OR '1'='1", "PEXLAB", kSystem);
    hostile->SetOwnerWindow(m_window.get());
    hostile->RefreshStatusFlags(CString());
    EXPECT_TRUE(hostile->m_strFlagsText.IsEmpty());
    EXPECT_FALSE(hostile->SetCollectionInfoStatus("C"));
    EXPECT_EQ(CString(Query("SELECT COUNT(*) AS N FROM PEXLAB/QAZKMGVCI WHERE PACSTS = 'C'").Value(0, "N")).Trim(), "1");
}

TEST_F(TraceJobEndHostTest, WhenTheCollectionJobEndsItsRowIsCompletedAndTheFolderLeavesTheActiveType)
{
    auto live = SessionFolder("LIVE1", TRUE);
    ASSERT_TRUE(live);
    ASSERT_EQ(live->GetFolderType(), CPexCollection::kActive);
    ASSERT_EQ(Run("QSYS/ENDJOB JOB(100201/ANALYST/QZKMGVCOL) OPTION(*IMMED)"), 0);
    live->CheckCollectionJob();
    EXPECT_FALSE(live->IsActive());
    EXPECT_NE(live->GetFolderType(), CPexCollection::kActive);
    EXPECT_EQ(CString(Query("SELECT PACSTS FROM PEXLAB/QAZKMGVCI WHERE PACNAM = 'LIVE1'").Value(0, "PACSTS")).Trim(), "C");

    // A job the host no longer knows has ended too, and that is no error for the message bar.
    auto gone = SessionFolder("LIVE1", FALSE);
    ASSERT_TRUE(gone);
    gone->m_strJob = "QZKMGVCOL ANALYST   999998";
    gone->m_strStatusCode.Empty();
    gone->CheckCollectionJob();
    EXPECT_FALSE(gone->IsActive());
    QCoreApplication::processEvents();
    for (const CString& text : m_window->GetMessageBarTexts())
        EXPECT_EQ(text.Find("RetrieveJobInformation"), -1) << text.GetString();

    // A row in error keeps its code and says why.
    auto failed = SessionFolder("ERRCOL", TRUE);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->m_strStatus, "Job that created collection ended in error");
    EXPECT_EQ(failed->GetFolderType(), CPexCollection::kJobError);
    EXPECT_EQ(CString(Query("SELECT PACSTS FROM PEXLAB/QAZKMGVCI WHERE PACNAM = 'ERRCOL'").Value(0, "PACSTS")).Trim(), "E");
    auto mgtcol = SessionFolder("MGTROW", TRUE);
    ASSERT_TRUE(mgtcol);
    EXPECT_EQ(mgtcol->GetFolderType(), CPexCollection::kServiceFile);
    EXPECT_FALSE(mgtcol->CanOpen());
}
