// The trace definition wizard's pages on the demo host, through the hosted sheet: the
// checks of Next on the trace options page by host release, the job and task page's
// placeholder entries, the statistics type's emptied selections, Finish replacing a
// stored definition or keeping it when the host refuses the new one, and the authority
// check before a new definition.
#include "HostApi.h"
#include "PexDfnWizPgmSelection.h"
#include "PexDfnWizSteps.h"

#include <utility>

namespace
{
class PexDfnWizPagesHostTest : public PexDfnWizTest
{
protected:
    static void Choose(CWnd* comboWindow, int index)
    {
        ChooseRowByKeys(comboWindow, index);
    }
    // From the welcome page through the type page to the options of the type.
    template <typename Options> Options* ToOptions(CPexDfnWizSheet& sheet, int typeButton)
    {
        Click(sheet.GetButton(ID_WIZNEXT));
        CPexDfnWizType* type = Showing<CPexDfnWizType>(sheet);
        EXPECT_NE(type, nullptr);
        if (!type)
            return nullptr;
        if (typeButton)
            Click(type->GetDlgItem(typeButton));
        Click(sheet.GetButton(ID_WIZNEXT));
        return Showing<Options>(sheet);
    }
    void TearDown() override
    {
        while (CPexDfnWizSheet* sheet = HostedWizard())
        {
            sheet->GetParentFrame()->SendMessage(WM_CLOSE);
            if (!PumpUntil([&] { return HostedWizard() != sheet; }, 10000))
                break;
        }
        PexDfnWizTest::TearDown();
    }
};
} // namespace

TEST_F(PexDfnWizPagesHostTest, TheTraceOptionsNextChecksNameDataIntervalAndTypesByRelease)
{
    struct Case
    {
        const char* release;
        const char* name;
        const char* maxStg;
        const char* interval;
        bool callReturn;
        const char* message; // empty: the next page shows
        int answer = 0;      // the button that answers the interval question
    };
    const Case cases[] = {
        {"750", "TRC1", "500000", "0.1", true, ""},
        {"750", "TRC1", "500000", "10000", true, "", ID_MESSAGE_BAR_YES},
        {"750", "TRC1", "500000", "600", true, CPexDfnWizPage::kIntervalQuestion, ID_MESSAGE_BAR_NO},
        {"750", "TRC1", "500000", "10000.01", true,
         "Provide a valid CPU interval sample.  .1 - 10000 ms.  <= 200 ms is highly recommended."},
        {"750", "TRC1", "500000", "0.09", true,
         "Provide a valid CPU interval sample.  .1 - 10000 ms.  <= 200 ms is highly recommended."},
        {"750", "TRC1", "500000", "", true,
         "Provide a valid CPU interval sample.  .1 - 10000 ms.  <= 200 ms is highly recommended."},
        {"710", "TRC1", "500000", "200", true, ""},
        {"710", "TRC1", "500000", "200.01", true,
         "Provide a valid CPU interval sample.  .1 - 200 ms.  <= 200 ms is highly recommended."},
        {"750", "TRC1", "1023", "100", true, CPexDfnWizTraceOptions::kInvalidMaxStg},
        {"750", "TRC1", "250000001", "100", true, CPexDfnWizTraceOptions::kInvalidMaxStg},
        {"750", "TRC1", "1024", "100", true, ""},
        {"750", "*STATS", "500000", "100", true, CPexDfnWizTraceOptions::kInvalidName},
        {"750", "", "500000", "100", true, CPexDfnWizTraceOptions::kInvalidName},
        {"750", "TRC1", "500000", "100", false, CPexDfnWizTraceOptions::kNoGroup},
    };
    CPexDfnWizSheet* sheet = OpenWizard(CString());
    ASSERT_NE(sheet, nullptr);
    auto* options = ToOptions<CPexDfnWizTraceOptions>(*sheet, PexDfnWizIds::kTypeTrace);
    ASSERT_NE(options, nullptr);
    CPexDfnData* data = sheet->GetDefinitionData();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.release) + " " + c.name + " " + c.maxStg + " " + c.interval);
        data->m_strHostVRM = c.release;
        Type(options->GetDlgItem(PexDfnWizIds::kName), c.name);
        Type(options->GetDlgItem(PexDfnWizIds::kMaxStg), c.maxStg);
        Type(options->GetDlgItem(PexDfnWizIds::kTraceInterval), c.interval);
        auto* callReturn = dynamic_cast<CButton*>(options->GetDlgItem(PexDfnWizIds::kTrcCallRtn));
        ASSERT_NE(callReturn, nullptr);
        if ((callReturn->GetCheck() == BST_CHECKED) != c.callReturn)
            Click(callReturn);
        if (c.answer)
            EXPECT_EQ(AnswerInline(*options, c.answer, [&] { Click(sheet->GetButton(ID_WIZNEXT)); }),
                      CPexDfnWizPage::kIntervalQuestion);
        else
            Click(sheet->GetButton(ID_WIZNEXT));
        if (*c.message)
        {
            EXPECT_EQ(sheet->GetActivePage(), options);
            // An answered question leaves the line empty.
            EXPECT_EQ(MessageLine(*options), c.answer ? "" : c.message);
            continue;
        }
        ASSERT_NE(Showing<CPexDfnWizJobTaskOptions>(*sheet), nullptr) << MessageLine(*options).GetString();
        EXPECT_EQ(data->m_strTrcType, "*CALLRTN ");
        Click(sheet->GetButton(ID_WIZBACK));
        ASSERT_EQ(Showing<CPexDfnWizTraceOptions>(*sheet), options) << "Back returns to the trace options";
    }
    // The name takes ten characters: an eleventh typed is not kept.
    Type(options->GetDlgItem(PexDfnWizIds::kName), "TRACENAME11");
    CString typed;
    options->GetDlgItemText(PexDfnWizIds::kName, typed);
    EXPECT_EQ(typed.MakeUpper(), "TRACENAME1");
}

TEST_F(PexDfnWizPagesHostTest, TheProfileIntervalLimitFollowsTheReleaseAndAGoodIntervalLeadsToTheProgramPage)
{
    CPexDfnWizSheet* sheet = OpenWizard(CString());
    ASSERT_NE(sheet, nullptr);
    CPexDfnData* data = sheet->GetDefinitionData();
    ASSERT_GE(data->HostRelease(), 720) << "the demo host's release";
    auto* profile = ToOptions<CPexDfnWizProfileOptions>(*sheet, PexDfnWizIds::kTypeProfile);
    ASSERT_NE(profile, nullptr);
    CString range;
    profile->GetDlgItemText(PexDfnWizIds::kProfileRange, range);
    EXPECT_EQ(range, "0.1 - 1000.0 ms");
    const std::pair<const char*, const char*> cases[] = {
        {"0.1", nullptr},
        // The field takes 5 characters, so "1000.5" cannot be typed.
        {"1001", "Provide a valid CPU interval sample.  This must be at .1 - 1000 milliseconds."},
        {"0.09", "Provide a valid CPU interval sample.  This must be at .1 - 1000 milliseconds."},
        {"1000", nullptr},
    };
    Type(profile->GetDlgItem(PexDfnWizIds::kName), "prof1");
    data->m_strHostVRM = "710";
    Type(profile->GetDlgItem(PexDfnWizIds::kProfileInterval), "200.5");
    Click(sheet->GetButton(ID_WIZNEXT));
    EXPECT_EQ(MessageLine(*profile), "Provide a valid CPU interval sample.  This must be at .1 - 200 milliseconds.");
    data->m_strHostVRM = "750";
    for (const auto& [interval, message] : cases)
    {
        SCOPED_TRACE(interval);
        Type(profile->GetDlgItem(PexDfnWizIds::kProfileInterval), interval);
        if (CString(interval) == "1000")
            EXPECT_EQ(AnswerInline(*profile, ID_MESSAGE_BAR_YES, [&] { Click(sheet->GetButton(ID_WIZNEXT)); }),
                      CPexDfnWizPage::kIntervalQuestion);
        else
            Click(sheet->GetButton(ID_WIZNEXT));
        if (!message)
        {
            // A good interval moves on to the programs; Back returns.
            ASSERT_NE(Showing<CPexDfnWizPgmSelection>(*sheet), nullptr) << MessageLine(*profile).GetString();
            Click(sheet->GetButton(ID_WIZBACK));
            ASSERT_EQ(Showing<CPexDfnWizProfileOptions>(*sheet), profile);
            continue;
        }
        EXPECT_EQ(sheet->GetActivePage(), profile);
        EXPECT_EQ(MessageLine(*profile), message);
    }
    EXPECT_EQ(data->m_strName, "PROF1");
}

TEST_F(PexDfnWizPagesHostTest, TheJobAndTaskChoicesWriteTheirPlaceholdersAndAListStartsEmpty)
{
    CPexDfnWizSheet* sheet = OpenWizard(CString());
    ASSERT_NE(sheet, nullptr);
    auto* stats = ToOptions<CPexDfnWizStatsOptions>(*sheet, 0);
    ASSERT_NE(stats, nullptr);
    CPexDfnData* data = sheet->GetDefinitionData();
    Type(stats->GetDlgItem(PexDfnWizIds::kName), "jobtest");
    Click(sheet->GetButton(ID_WIZNEXT));
    CPexDfnWizJobTaskOptions* jobs = Showing<CPexDfnWizJobTaskOptions>(*sheet);
    ASSERT_NE(jobs, nullptr) << MessageLine(*stats).GetString();
    EXPECT_EQ(data->m_strName, "JOBTEST");
    EXPECT_EQ(data->m_strDtaOrg, "FLAT");
    EXPECT_EQ(data->m_iJobOption, 1) << "a statistics definition starts with a list of jobs";

    struct Case
    {
        int job;
        int task;
        const char* jobName;
        const char* taskName;
    };
    for (const Case& c : {Case{2, 2, "*", "*NONE"}, Case{0, 0, "*ALL", "*ALL"}})
    {
        SCOPED_TRACE(c.jobName);
        Choose(jobs->GetDlgItem(PexDfnWizIds::kJobOption), c.job);
        Choose(jobs->GetDlgItem(PexDfnWizIds::kTaskOption), c.task);
        Click(sheet->GetButton(ID_WIZNEXT));
        ASSERT_NE(Showing<CPexDfnWizFinish>(*sheet), nullptr) << MessageLine(*jobs).GetString();
        ASSERT_EQ(data->m_arrJobs.size(), 1u);
        EXPECT_EQ(data->m_arrJobs[0].m_strJobName, c.jobName);
        ASSERT_EQ(data->m_arrTasks.size(), 1u);
        EXPECT_EQ(data->m_arrTasks[0].m_strTaskName, c.taskName);
        Click(sheet->GetButton(ID_WIZBACK));
        ASSERT_EQ(Showing<CPexDfnWizJobTaskOptions>(*sheet), jobs);
        // A list of jobs drops the placeholder; the job selection page follows, empty.
        Choose(jobs->GetDlgItem(PexDfnWizIds::kJobOption), 1);
        Click(sheet->GetButton(ID_WIZNEXT));
        CPexDfnWizJobSelection* selection = Showing<CPexDfnWizJobSelection>(*sheet);
        ASSERT_NE(selection, nullptr) << MessageLine(*jobs).GetString();
        EXPECT_TRUE(data->m_arrJobs.empty());
        EXPECT_TRUE(selection->IsJobListEmpty());
        Click(sheet->GetButton(ID_WIZBACK));
        ASSERT_EQ(Showing<CPexDfnWizJobTaskOptions>(*sheet), jobs);
    }
}

TEST_F(PexDfnWizPagesHostTest, StatisticsEmptiesTheTraceSelectionsOnlyOfANewDefinition)
{
    const CEventInfo event{"1", "BASEVT", "*PMCO", "", 0};
    CPexDfnWizSheet* sheet = OpenWizard(CString());
    ASSERT_NE(sheet, nullptr);
    CPexDfnData* data = sheet->GetDefinitionData();
    data->m_arrEvents[CPexDfnData::kSlotBasEvt] = {event};
    data->m_arrEvents[CPexDfnData::kSlotMiUsrEvt] = {event};
    ASSERT_NE(ToOptions<CPexDfnWizStatsOptions>(*sheet, 0), nullptr);
    EXPECT_TRUE(data->m_arrEvents[CPexDfnData::kSlotBasEvt].empty());
    EXPECT_EQ(data->m_arrEvents[CPexDfnData::kSlotMiUsrEvt].size(), 1u) << "the later slots stay";

    // A stored statistics definition keeps its selections.
    CPexDfnWizSheet* edit = OpenWizard("PGMSTATS");
    ASSERT_NE(edit, nullptr);
    CPexDfnData* stored = edit->GetDefinitionData();
    EXPECT_EQ(stored->m_iLoadedType, CPexDfnData::kTypeStats);
    const auto before = stored->m_arrEvents[CPexDfnData::kSlotBasEvt];
    ASSERT_FALSE(before.empty());
    ASSERT_NE(ToOptions<CPexDfnWizStatsOptions>(*edit, 0), nullptr);
    EXPECT_EQ(stored->m_arrEvents[CPexDfnData::kSlotBasEvt], before);
}

TEST_F(PexDfnWizPagesHostTest, FinishReplacesTheStoredDefinitionAndARefusedOneLeavesTheOldInPlace)
{
    Run("QSYS/RMVPEXDFN DFN(EDITME)");
    ASSERT_EQ(Run("QSYS/ADDPEXDFN DFN(EDITME) TYPE(*TRACE) TEXT('Edit me') INTERVAL(100 *FIXED) MAXSTG(100000) "
                  "TRCFULL(*STOPTRC) TRCTYPE(*BASIC) JOB(*) TASK(*ALL) SLTEVT(*NO)"),
              0)
        << Session()->GetHostMessages().GetString();
    const auto storedCommand = []
    {
        CPexDfnData stored(nullptr, CString());
        return stored.ReadDefinition(kSystem, "EDITME") ? stored.GetAddCommand() : CString();
    };
    const CString original = storedCommand();
    ASSERT_FALSE(original.IsEmpty());

    for (const bool refused : {false, true})
    {
        SCOPED_TRACE(refused ? "refused" : "unchanged");
        CPexDfnWizSheet* sheet = OpenWizard("EDITME");
        ASSERT_NE(sheet, nullptr);
        CPexDfnWizWelcome* welcome = Showing<CPexDfnWizWelcome>(*sheet);
        EXPECT_GE(welcome->m_strWelcome.Find("from definition 'EDITME'"), 0);
        ASSERT_NE(ToOptions<CPexDfnWizTraceOptions>(*sheet, 0), nullptr) << "the stored type is chosen";
        Click(sheet->GetButton(ID_WIZNEXT));
        CPexDfnWizJobTaskOptions* jobs = Showing<CPexDfnWizJobTaskOptions>(*sheet);
        ASSERT_NE(jobs, nullptr);
        Click(sheet->GetButton(ID_WIZNEXT));
        CPexDfnWizFinish* finish = Showing<CPexDfnWizFinish>(*sheet);
        ASSERT_NE(finish, nullptr) << MessageLine(*jobs).GetString();
        // A value only the host refuses.
        if (refused)
            sheet->GetDefinitionData()->m_strMaxStg = "0";
        Click(sheet->GetButton(ID_WIZFINISH));
        if (!refused)
        {
            ASSERT_TRUE(PumpUntil([&] { return HostedWizard() == nullptr; }, 30000))
                << MessageLine(*finish).GetString();
            EXPECT_EQ(storedCommand(), original);
            continue;
        }
        EXPECT_EQ(HostedWizard(), sheet) << "a refused Finish keeps the wizard";
        EXPECT_EQ(MessageLine(*finish).Find("An error occurred while attempting to create the PEX definition."), 0)
            << MessageLine(*finish).GetString();
        EXPECT_EQ(storedCommand(), original) << "the old definition is back";
    }
}

TEST_F(PexDfnWizPagesHostTest, ANewDefinitionNeedsAllAuthorityToTheDefinitionsFile)
{
    const std::pair<const char*, bool> steps[] = {
        {"QSYS/GRTOBJAUT OBJ(QUSRSYS/QAPEXDFN) OBJTYPE(*FILE) USER(TESTUSER) AUT(*ALL)", true},
        {"QSYS/GRTOBJAUT OBJ(QSYS/ADDPEXDFN) OBJTYPE(*CMD) USER(TESTUSER) AUT(*USE)", true},
        {"QSYS/GRTOBJAUT OBJ(QUSRSYS/QAPEXDFN) OBJTYPE(*FILE) USER(TESTUSER) AUT(*USE)", false},
        {"QSYS/GRTOBJAUT OBJ(QUSRSYS/QAPEXDFN) OBJTYPE(*FILE) USER(TESTUSER) AUT(*ALL)", true},
        // Without the definitions file the command's *USE is enough: the first save makes it.
        {"QSYS/GRTOBJAUT OBJ(QUSRSYS/QAPEXDFN) OBJTYPE(*FILE) USER(TESTUSER) AUT(*USE)", false},
        {"QSYS/RNMOBJ OBJ(QUSRSYS/QAPEXDFN) OBJTYPE(*FILE) NEWOBJ(QAPEXDFNSV)", true},
        {"QSYS/RNMOBJ OBJ(QUSRSYS/QAPEXDFNSV) OBJTYPE(*FILE) NEWOBJ(QAPEXDFN)", false},
        {"QSYS/GRTOBJAUT OBJ(QUSRSYS/QAPEXDFN) OBJTYPE(*FILE) USER(TESTUSER) AUT(*ALL)", true},
    };
    for (const auto& [command, allowed] : steps)
    {
        SCOPED_TRACE(command);
        ASSERT_EQ(Run(command), 0) << Session()->GetHostMessages().GetString();
        // Changed behind the workbench's back: what it knew of the host's objects is stale.
        ClearObjectCheckCache(TRUE);
        CPexDfnWizSheet sheet(nullptr, kSystem, CString(), TRUE);
        EXPECT_EQ(sheet.CheckAuthority() != FALSE, allowed);
    }
    // *ALLOBJ special authority holds every authority, over a weaker private one too.
    const std::pair<const char*, bool> special[] = {{"", false}, {"*ALLOBJ", true}, {"*SECADM", false}};
    ASSERT_EQ(Run("QSYS/GRTOBJAUT OBJ(QUSRSYS/QAPEXDFN) OBJTYPE(*FILE) USER(TESTUSER) AUT(*USE)"), 0);
    for (const auto& [authorities, allowed] : special)
    {
        SCOPED_TRACE(authorities);
        ASSERT_EQ(Control(std::string("special TESTUSER ") + authorities), "ok");
        ClearObjectCheckCache(TRUE);
        CPexDfnWizSheet sheet(nullptr, kSystem, CString(), TRUE);
        EXPECT_EQ(sheet.CheckAuthority() != FALSE, allowed);
    }
    EXPECT_EQ(Control("special TESTUSER"), "ok");
    EXPECT_EQ(Run("QSYS/GRTOBJAUT OBJ(QUSRSYS/QAPEXDFN) OBJTYPE(*FILE) USER(TESTUSER) AUT(*ALL)"), 0);
}

TEST_F(PexDfnWizPagesHostTest, AWizardForSelectedJobsListsThemWithoutTasksAndNamesTheDefinitionAfterTheFirst)
{
    CPexDfnWizSheet* sheet = CPexDfnWizSheet::Open(nullptr, nullptr, kSystem, CString(),
                                                   "qzdasoinit / quser / 123456, BATCH1 / ANALYST / 200001, ");
    ASSERT_NE(sheet, nullptr);
    CPexDfnWizWelcome* welcome = Showing<CPexDfnWizWelcome>(*sheet);
    ASSERT_NE(welcome, nullptr);
    const CPexDfnData* data = sheet->GetDefinitionData();
    EXPECT_EQ(data->m_strName, "JBQZDASOIN");
    EXPECT_GE(welcome->m_strWelcome.Find("from definition 'JBQZDASOIN'"), 0) << welcome->m_strWelcome.GetString();
    EXPECT_EQ(data->m_iJobOption, 1);
    EXPECT_EQ(data->m_iTaskOption, 2);
    ASSERT_EQ(data->m_arrJobs.size(), 2u);
    EXPECT_EQ(data->m_arrJobs[0].m_strJobName, "QZDASOINIT");
    EXPECT_EQ(data->m_arrJobs[1].m_strJobNumber, "200001");
}

TEST_F(PexDfnWizPagesHostTest, HierarchicalStatisticsOfAllJobsAskFirst)
{
    CPexDfnWizSheet* sheet = OpenWizard(CString());
    ASSERT_NE(sheet, nullptr);
    auto* stats = ToOptions<CPexDfnWizStatsOptions>(*sheet, 0);
    ASSERT_NE(stats, nullptr);
    Type(stats->GetDlgItem(PexDfnWizIds::kName), "HIERALL");
    Click(stats->GetDlgItem(PexDfnWizIds::kDtaOrgHier));
    Click(sheet->GetButton(ID_WIZNEXT));
    CPexDfnWizJobTaskOptions* jobs = Showing<CPexDfnWizJobTaskOptions>(*sheet);
    ASSERT_NE(jobs, nullptr) << MessageLine(*stats).GetString();
    EXPECT_EQ(sheet->GetDefinitionData()->m_strDtaOrg, "HIER");
    Choose(jobs->GetDlgItem(PexDfnWizIds::kJobOption), 0);
    EXPECT_EQ(AnswerInline(*jobs, ID_MESSAGE_BAR_NO, [&] { Click(sheet->GetButton(ID_WIZNEXT)); }),
              CPexDfnWizJobTaskOptions::kAllJobsQuestion);
    EXPECT_EQ(sheet->GetActivePage(), jobs) << "No keeps the page";
    EXPECT_EQ(AnswerInline(*jobs, ID_MESSAGE_BAR_YES, [&] { Click(sheet->GetButton(ID_WIZNEXT)); }),
              CPexDfnWizJobTaskOptions::kAllJobsQuestion);
    EXPECT_NE(Showing<CPexDfnWizFinish>(*sheet), nullptr) << "Yes goes on";
}
