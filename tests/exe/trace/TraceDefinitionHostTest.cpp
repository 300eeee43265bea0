// Stored trace definitions and filters on the demo host, through the real client paths:
// saving and reading back, the binary layout of an older release, a refused save, a
// definition rebuilt from a collection's files, the stored filters and the properties
// sheet shown over the real main window.
#include "CButton.h"
#include "HostApiWrappers.h"
#include "PexColData.h"
#include "PexCollection.h"
#include "PexDfnData.h"
#include "PexDfnFixtures.h"
#include "PexDfnSheet.h"
#include "PexFtrData.h"
#include "TraceHostSuite.h"
#include "TraceResourceIds.h"
#include "SourcePath.h"

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace
{
std::unique_ptr<CPexDfnData> Stored(const CString& name)
{
    auto record = std::make_unique<CPexDfnData>(nullptr, CString());
    EXPECT_TRUE(record->ReadDefinition("simhost", name)) << name.GetString();
    return record;
}

int CountOf(const std::string& answer)
{
    return std::atoi(answer.substr(answer.rfind(' ') + 1).c_str());
}

// A golden file keeps one line per line; the text's own line ends are CR LF.
CString Golden(const char* name)
{
    QFile file(QString::fromStdString(SourcePath(VANTREL_TRACE_GOLDEN_DIR "/")) + name);
    if (!file.open(QIODevice::ReadOnly))
        return CString();
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return CString(text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

CString Events(const CEventInfoArray& list)
{
    CString text;
    for (const CEventInfo& event : list)
        text += event.m_strEvent + CString::Formatted("/%d ", event.m_iFormat);
    return text;
}
} // namespace

class TraceDefinitionHostTest : public TraceHostSuite
{
protected:
    // The user spaces in the QTEMP of the session's job, the listing's own space among them.
    int SpacesInQTemp()
    {
        CVantrelRPC* session = Session();
        if (!session || !ListObjects_QUSLOBJ(session, m_spaces, "*ALL      QTEMP     ", "*USRSPC", "OBJL0100"))
            return -1;
        return m_spaces.m_iCount;
    }

    UserSpaceList m_spaces;
};

TEST_F(TraceDefinitionHostTest, ASavedDefinitionReadsBackToTheSameCommand)
{
    std::vector<std::unique_ptr<CPexDfnData>> records;
    records.push_back(PexDfnFixtures::Statistics("750"));
    records.push_back(PexDfnFixtures::Trace("750"));
    records.push_back(PexDfnFixtures::Profile("750"));
    for (const auto& record : records)
    {
        record->m_strSystem = kSystem;
        CString error;
        ASSERT_TRUE(record->SaveDefinition(record->m_strName, error)) << error.GetString();
        const int deletes = CountOf(Control("counter command DLTUSRSPC"));
        const auto read = Stored(record->m_strName);
        EXPECT_EQ(CountOf(Control("counter command DLTUSRSPC")), deletes + 1) << "the space goes after a text read";
        // An empty task list reads back as the single entry *NONE.
        auto expected = [&record]
        {
            CString command = record->GetAddCommand();
            if (record->m_arrTasks.empty())
                command.Replace("TASK() ", "TASK(*NONE ) ");
            return command;
        };
        EXPECT_EQ(read->GetAddCommand(), expected());
        EXPECT_EQ(read->m_strDefinedBy, "TESTUSER");
        // Saving again replaces it.
        record->m_strMaxStg = "777";
        ASSERT_TRUE(record->SaveDefinition(record->m_strName, error)) << error.GetString();
        EXPECT_EQ(Stored(record->m_strName)->GetAddCommand(), expected());
        EXPECT_EQ(Run("QSYS/RMVPEXDFN DFN(" + record->m_strName + ")"), 0);
    }
}

TEST_F(TraceDefinitionHostTest, ARefusedSaveKeepsThePreviousDefinition)
{
    auto record = PexDfnFixtures::Trace("750");
    record->m_strSystem = kSystem;
    record->m_strName = "KEEPME";
    CString error;
    ASSERT_TRUE(record->SaveDefinition("KEEPME", error)) << error.GetString();
    const CString kept = record->GetAddCommand();
    record->m_strMaxStg = "0";
    EXPECT_FALSE(record->SaveDefinition("KEEPME", error));
    EXPECT_EQ(error.Find("Unable to save the definition.  The previous definition was put back."), 0)
        << error.GetString();
    EXPECT_EQ(Stored("KEEPME")->GetAddCommand(), kept);
    EXPECT_NE(Run("QSYS/ADDPEXDFN DFN(KEEPME2) TYPE(*TRACE) INTERVAL(abc)"), 0);
    EXPECT_NE(Run("QSYS/ADDPEXDFN DFN(KEEPME2) NOSUCH(1)"), 0);
    auto missing = std::make_unique<CPexDfnData>(nullptr, CString());
    EXPECT_FALSE(missing->ReadDefinition(kSystem, "KEEPME2")) << "nothing was stored";
    EXPECT_TRUE(m_window->ShowsMessageBarText("The PEX definition selected does not exist"));
    EXPECT_FALSE(missing->ReadDefinition(kSystem, "A'B"));
    const int deletes = CountOf(Control("counter command DLTUSRSPC"));
    Stored("OLDBIN");
    EXPECT_EQ(CountOf(Control("counter command DLTUSRSPC")), deletes + 1);
    EXPECT_EQ(Run("QSYS/RMVPEXDFN DFN(KEEPME)"), 0);
    EXPECT_NE(Run("QSYS/RMVPEXDFN DFN(KEEPME)"), 0) << "gone";
    // A name given by position is the definition's name too.
    ASSERT_EQ(Run("QSYS/ADDPEXDFN BYPOS TYPE(*PROFILE) TEXT('Positional')"), 0);
    EXPECT_EQ(Stored("BYPOS")->m_strName, "BYPOS");
    EXPECT_EQ(Run("QSYS/RMVPEXDFN BYPOS"), 0);
}

TEST_F(TraceDefinitionHostTest, EveryReadDeletesItsSpaceAndABrokenMemberSaysSoInTheMessageBar)
{
    // BROKEN: one record of the binary layout whose body position (90000) lies far past its 80 bytes.
    ASSERT_EQ(Run("QSYS/ADDPFM FILE(QUSRSYS/QAPEXDFN) MBR(BROKEN)"), 0);
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H83BROKEN", nullptr);
    ASSERT_TRUE(
        RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/H83BROKEN FOR QUSRSYS/QAPEXDFN(BROKEN)", nullptr));
    const CString record = CString(QString(64, QLatin1Char('0'))) + "00015F90" + CString(QString(88, QLatin1Char('0')));
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "INSERT INTO QGPL/H83BROKEN VALUES(X'" + record + "')", nullptr));
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H83BROKEN", nullptr);

    const int spaces = SpacesInQTemp();
    ASSERT_GT(spaces, 0);
    const struct
    {
        const char* name;
        BOOL read;
        const char* message;
    } cases[] = {
        {"PGMSTATS", TRUE, nullptr},
        {"OLDBIN", TRUE, nullptr},
        {"BROKEN", FALSE, CPexDfnData::kUnreadable},
        {"NOSUCHDFN", FALSE, "The PEX definition selected does not exist"},
    };
    for (const auto& c : cases)
    {
        m_window->ClearMessageBarTexts();
        CPexDfnData record(nullptr, CString());
        EXPECT_EQ(record.ReadDefinition(kSystem, c.name), c.read) << c.name;
        if (c.message)
        {
            EXPECT_TRUE(m_window->ShowsMessageBarText(c.message)) << c.name;
        }
        EXPECT_EQ(SpacesInQTemp(), spaces) << c.name << ": no user space of the read stays in QTEMP";
    }
    EXPECT_EQ(Run("QSYS/RMVPEXDFN DFN(BROKEN)"), 0);
}

TEST_F(TraceDefinitionHostTest, TheDemoDefinitionsRead)
{
    const auto statistics = Stored("PGMSTATS");
    EXPECT_EQ(statistics->m_iType, CPexDfnData::kTypeStats);
    EXPECT_EQ(statistics->m_strText, "Program statistics trace");
    EXPECT_EQ(statistics->m_iPgmBktEvt, 2);
    EXPECT_EQ(Events(statistics->m_arrEvents[CPexDfnData::kSlotBasEvt]), "*PMCO/1 *TASKSWTIN/1 ");
    const auto trace = Stored("TASKSWITCH");
    EXPECT_EQ(trace->m_iType, CPexDfnData::kTypeTrace);
    EXPECT_TRUE(trace->m_bTrcFullWrap);
    EXPECT_EQ(trace->m_iJobOption, 0);
    EXPECT_EQ(trace->m_iMchInst, 1);
    EXPECT_EQ(Events(trace->m_arrEvents[CPexDfnData::kSlotBasEvt]), "*TASKSWTIN/2 *TASKSWTOUT/2 ");

    const auto old = Stored("OLDBIN");
    EXPECT_EQ(old->m_strName, "OLDBIN");
    EXPECT_EQ(old->m_strDefinedBy, "ANALYST");
    EXPECT_EQ(old->m_strText, "Old release trace");
    ASSERT_EQ(old->m_arrJobs.size(), 2u);
    EXPECT_EQ(old->m_arrJobs[0].m_strJobName, "ORDENTRY");
    EXPECT_EQ(old->m_arrJobs[0].m_strJobNumber, "100200");
    EXPECT_EQ(old->m_arrJobs[0].m_strThreadIDs, "000000FF00001000");
    EXPECT_FALSE(old->m_arrJobs[0].m_bAllThreads);
    EXPECT_EQ(old->m_arrJobs[0].m_strSubsystem, "QBATCH");
    EXPECT_EQ(old->m_arrJobs[1].m_strJobName, "QZDASOINIT");
    EXPECT_TRUE(old->m_arrJobs[1].m_bAllThreads);
    EXPECT_EQ(old->m_iJobOption, 1);
    ASSERT_EQ(old->m_arrTasks.size(), 2u);
    EXPECT_EQ(old->m_arrTasks[1].m_strTaskName, "DBL3CMP");
    EXPECT_EQ(old->m_iTaskOption, 1);
    EXPECT_EQ(old->m_iMchInst, 2);
    EXPECT_EQ(old->m_arrEvents[CPexDfnData::kSlotMchInst].size(), 3u);
    EXPECT_EQ(Events(old->m_arrEvents[CPexDfnData::kSlotBasEvt]), "*SERVICE/4 *TASKSWTIN/1 *PMCO/2 ");
    EXPECT_EQ(Events(old->m_arrEvents[CPexDfnData::kSlotOsEvt]), "*USRTNS/0 *DBIO/3 ");
    EXPECT_EQ(old->m_arrEvents[CPexDfnData::kSlotBasEvt][1].m_strDescription, "Task Switch In");
    EXPECT_EQ(old->m_arrEvents[CPexDfnData::kSlotBasEvt][1].m_strCategory, "Base events");
    EXPECT_TRUE(old->m_bSltEvt);
    EXPECT_TRUE(old->m_bTrcFullWrap);
    EXPECT_EQ(old->m_strMaxStg, "64000");
    EXPECT_EQ(old->m_strInterval, "5");
    EXPECT_EQ(old->m_iAddThdOpt, 1);
    EXPECT_TRUE(old->m_bLstAllJob);
    // The program section makes it a profile with both modules and the second procedure.
    EXPECT_EQ(old->m_iType, CPexDfnData::kTypeProfile);
    ASSERT_EQ(old->m_arrPrograms.size(), 3u);
    EXPECT_EQ(old->m_arrPrograms[0].m_strModule + "/" + old->m_arrPrograms[0].m_strProcedure + "/" +
                  old->m_arrPrograms[0].m_strPaneSize,
              "MODA/main/4");
    EXPECT_EQ(old->m_arrPrograms[1].m_strModule + "/" + old->m_arrPrograms[1].m_strProcedure + "/" +
                  old->m_arrPrograms[1].m_strPaneSize,
              "MODA/calc/8");
    EXPECT_EQ(old->m_arrPrograms[2].m_strModule + "/" + old->m_arrPrograms[2].m_strProcedure + "/" +
                  old->m_arrPrograms[2].m_strPaneSize,
              "MODB/*ALL/16");
    EXPECT_EQ(old->m_arrPrograms[2].m_strLibrary, "APPLIB");
}

TEST_F(TraceDefinitionHostTest, ADefinitionIsRebuiltFromItsCollection)
{
    const auto folder = ListedFolder("TRACE1");
    ASSERT_NE(folder, nullptr);
    CPexColData collection = folder->GetColData();
    collection.m_strSystemName = kSystem;
    CPexDfnData trace(m_window.get(), CString());
    Control("counter reset");
    ASSERT_TRUE(trace.CreateFromCollection(collection));
    EXPECT_EQ(QString::fromStdString(Control("statements")).count("QAYPELMI"), 0) << "a trace reads no program list";
    EXPECT_TRUE(trace.m_bFromCollection);
    EXPECT_EQ(trace.m_iType, CPexDfnData::kTypeTrace);
    ASSERT_EQ(trace.m_arrJobs.size(), 8u) << "eight of twelve";
    EXPECT_EQ(trace.m_arrJobs[0].m_strJobName, "ORDJOB01");
    EXPECT_EQ(trace.m_arrJobs[0].m_strThreadIDs, "0000010100000301");
    EXPECT_EQ(trace.m_arrTasks.size(), 3u);
    EXPECT_EQ(trace.m_iMchInst, 2);
    EXPECT_EQ(trace.m_arrEvents[CPexDfnData::kSlotMchInst].size(), 2u);
    EXPECT_EQ(trace.m_strDefinedBy, "ANALYST");
    EXPECT_EQ(trace.m_strMaxStg, "64000");
    EXPECT_TRUE(trace.m_bTrcFullWrap);
    EXPECT_EQ(Events(trace.m_arrEvents[CPexDfnData::kSlotPgmEvt]), "*MIENTRY/1 *MIEXIT/2 ");
    EXPECT_EQ(trace.m_arrEvents[CPexDfnData::kSlotPgmEvt][0].m_strCounter, "0");
    EXPECT_EQ(Events(trace.m_arrEvents[CPexDfnData::kSlotBasEvt]), "*PMCO/3 *PMCO/4 *TASKSWTIN/4 *TASKCRT/4 ");
    EXPECT_EQ(Events(trace.m_arrEvents[CPexDfnData::kSlotDskEvt]), "READSTR/4 ");
    EXPECT_EQ(Events(trace.m_arrEvents[CPexDfnData::kSlotJobEvt]), "*LWSTR/2 ");
    EXPECT_TRUE(trace.m_arrEvents[CPexDfnData::kSlotMiUsrEvt].empty());
    EXPECT_TRUE(trace.m_bSltEvt);
    EXPECT_EQ(trace.GetSummary().Left(6), "Type: ");

    const auto hierarchical = ListedFolder("STATHIER");
    ASSERT_NE(hierarchical, nullptr);
    CPexColData statistics = hierarchical->GetColData();
    statistics.m_strSystemName = kSystem;
    CPexDfnData stats(m_window.get(), CString());
    ASSERT_TRUE(stats.CreateFromCollection(statistics));
    EXPECT_EQ(stats.m_iType, CPexDfnData::kTypeStats);
    EXPECT_EQ(stats.m_strDtaOrg, "HIER");
    EXPECT_FALSE(stats.m_bTrcFullWrap);

    const auto profileFolder = ListedFolder("PROFILE1");
    ASSERT_NE(profileFolder, nullptr);
    CPexColData profileData = profileFolder->GetColData();
    profileData.m_strSystemName = kSystem;
    CPexDfnData profile(m_window.get(), CString());
    Control("counter reset");
    ASSERT_TRUE(profile.CreateFromCollection(profileData));
    EXPECT_GT(QString::fromStdString(Control("statements")).count("QAYPELMI"), 0);
    EXPECT_EQ(profile.m_iType, CPexDfnData::kTypeProfile);
    ASSERT_EQ(profile.m_arrPrograms.size(), 2u);
    EXPECT_EQ(profile.m_arrPrograms[0].m_strProcedure, "main");

    CPexColData missing = collection;
    missing.m_strCollectionName = "NOEVENT";
    CPexDfnData broken(m_window.get(), CString());
    EXPECT_FALSE(broken.CreateFromCollection(missing)) << "NOEVENT has no configuration files";

    // A member name that is no object name reaches no statement.
    CPexColData quoted = collection;
    quoted.m_strCollectionName = "TR'1";
    CPexDfnData refused(m_window.get(), CString());
    Control("counter reset");
    EXPECT_FALSE(refused.CreateFromCollection(quoted));
    EXPECT_EQ(QString::fromStdString(Control("statements")).count("TR'1"), 0);
}

TEST_F(TraceDefinitionHostTest, TheDemoFiltersRead)
{
    CPexFtrData programs;
    ASSERT_TRUE(programs.ReadFilter(kSystem, "PGMFLT", m_window.get()));
    EXPECT_EQ(programs.m_strText, "Order entry programs");
    EXPECT_EQ(programs.GetAddFilterCommand(),
              "QSYS/ADDPEXFTR FTR()  PGMFTR(*EQ ((APPLIB/ORDENTRY *N 'main' *PGM) (APPLIB/PRICING PRC 'calc' "
              "*SRVPGM) ))  TEXT('Order entry programs') ");
    CPexFtrData ip;
    ip.m_strFilterName = "IPFLT";
    ASSERT_TRUE(ip.ReadFilter(kSystem, "IPFLT", m_window.get()));
    ASSERT_EQ(ip.m_arrCriteria.size(), 1u);
    EXPECT_EQ(ip.m_arrCriteria[0].m_strValue, "*INET6 *STREAM ::1 fe80::1 *ALL *ALL");
    CPexFtrData mixed;
    mixed.m_strFilterName = "MIXFLT";
    ASSERT_TRUE(mixed.ReadFilter(kSystem, "MIXFLT", m_window.get()));
    EXPECT_EQ(mixed.m_arrCriteria.size(), 6u);
    EXPECT_EQ(mixed.GetDescription(), Golden("mixflt-description.txt"));

    // A filter of its header row alone: the command holds the name and the text only.
    ASSERT_EQ(Run("QSYS/ADDPEXFTR FTR(HDRONLY) TEXT('Header only')"), 0);
    CPexFtrData header;
    header.m_strFilterName = "HDRONLY";
    ASSERT_TRUE(header.ReadFilter(kSystem, "HDRONLY", m_window.get()));
    EXPECT_TRUE(header.m_arrCriteria.empty());
    EXPECT_EQ(header.GetAddFilterCommand(), "QSYS/ADDPEXFTR FTR(HDRONLY)  TEXT('Header only') ");
    EXPECT_EQ(header.GetDescription().Find("filter:"), -1);
    EXPECT_EQ(Run("QSYS/RMVPEXFTR FTR(HDRONLY)"), 0);

    // A filter the command adds reads back as it was given.
    ASSERT_EQ(Run("QSYS/ADDPEXFTR FTR(NEWFLT) PGMTRG(L/P M 'init' *PGM *ENTRY) MEMFTR(*NE (2 3)) "
                  "IPFTR(*EQ ((*INET *DGRAM 1.2.3.4 5.6.7.8 80 *ALL))) TEXT('New one')"),
              0);
    CPexFtrData added;
    added.m_strFilterName = "NEWFLT";
    ASSERT_TRUE(added.ReadFilter(kSystem, "NEWFLT", m_window.get()));
    EXPECT_EQ(added.GetAddFilterCommand(), "QSYS/ADDPEXFTR FTR(NEWFLT)  PGMTRG(L/P M 'init' *PGM *ENTRY)  "
                                           "MEMFTR(*NE (2 3 ))  IPFTR(*EQ ((*INET *DGRAM 1.2.3.4 5.6.7.8 80 *ALL) ))  "
                                           "TEXT('New one') ");
    EXPECT_NE(Run("QSYS/ADDPEXFTR FTR(BADFLT) MEMFTR(*XX (2))"), 0);
    EXPECT_NE(Run("QSYS/RMVPEXFTR FTR(BADFLT)"), 0) << "nothing was stored";

    CPexFtrData absent;
    absent.m_strFilterName = "NOFLT";
    EXPECT_FALSE(absent.ReadFilter(kSystem, "NOFLT", m_window.get()));
    EXPECT_TRUE(m_window->ShowsMessageBarText("The filter 'NOFLT' could not be found"));
    // A name that is no object name is never put into the alias statement.
    Control("counter reset");
    CPexFtrData quoted;
    quoted.m_strFilterName = "A'B";
    EXPECT_FALSE(quoted.ReadFilter(kSystem, "A'B", m_window.get()));
    EXPECT_TRUE(m_window->ShowsMessageBarText("The filter 'A'B' could not be found"));
    EXPECT_EQ(QString::fromStdString(Control("statements")).count("QAPEXFTR_A"), 0);
}

TEST_F(TraceDefinitionHostTest, TheSheetShowsAStoredDefinitionOverTheMainWindow)
{
    const auto record = Stored("PGMSTATS");
    record->m_strSystem = kSystem;
    CPexDfnSheet sheet(record.get(), m_window.get());
    CString shown;
    bool clicked = false;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         if (clicked || !sheet.m_pageGeneral.m_bInitDone)
                             return;
                         sheet.m_pageGeneral.GetDlgItemText(IDC_PEX_DFN_INFO, shown);
                         CButton* ok = sheet.m_pageGeneral.m_pOKButton;
                         if (!ok || !ok->GetSafeHwnd() || !ok->IsWindowVisible())
                             return;
                         clicked = true;
                         QTest::mouseClick(ok->GetWidget(), Qt::LeftButton);
                     });
    // A sheet the click did not close must not hold the suite; tied to the poll, it goes with the test.
    QTimer::singleShot(20000, &timer, [&] {
        if (sheet.GetSafeHwnd())
            sheet.EndDialog(IDCANCEL);
    });
    timer.start();
    sheet.DoModal();
    timer.stop();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(shown, record->GetSummary());
    EXPECT_EQ(sheet.GetCaptionText(), "simhost: PEX Definition PGMSTATS Properties");
}

// A host of release V5R2M0 stores no event formats: every event of the binary layout gets 1.
class TraceDefinitionOldHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.release = "V5R2M0";
        StartHost(options);
    }
};

TEST_F(TraceDefinitionOldHostTest, EveryEventOfTheBinaryLayoutGetsFormatOne)
{
    auto old = std::make_unique<CPexDfnData>(nullptr, CString());
    ASSERT_TRUE(old->ReadDefinition(kSystem, "OLDBIN"));
    EXPECT_EQ(old->m_strHostVRM, "520");
    EXPECT_EQ(Events(old->m_arrEvents[CPexDfnData::kSlotBasEvt]), "*SERVICE/1 *TASKSWTIN/1 *PMCO/1 ");
    EXPECT_EQ(Events(old->m_arrEvents[CPexDfnData::kSlotOsEvt]), "*USRTNS/1 *DBIO/1 ");
}
