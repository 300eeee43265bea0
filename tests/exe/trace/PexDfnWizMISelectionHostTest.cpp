// The trace definition wizard's machine-instruction selection page on the demo host, by
// real events: the host's instruction table listed in its order without index 0 and the
// reserved slots, the at-least-one check, ticks kept over Back and Next, and a list of
// instructions the host stores from the definitions menu to Finish.
#include "PexDfnWizEventSelection.h"
#include "PexDfnWizMIOptions.h"
#include "PexDfnWizMISelection.h"
#include "PexDfnWizSteps.h"


namespace
{
class PexDfnWizMISelectionHostTest : public PexDfnWizSelectionTest
{
protected:
    // From the welcome page through a trace of specific events to the MI options page.
    CPexDfnWizMIOptions* ToMIOptions(CPexDfnWizSheet& sheet, const char* name)
    {
        Click(sheet.GetButton(ID_WIZNEXT));
        auto* type = Showing<CPexDfnWizType>(sheet);
        EXPECT_NE(type, nullptr);
        if (!type)
            return nullptr;
        Click(type->GetDlgItem(PexDfnWizIds::kTypeTrace));
        Click(sheet.GetButton(ID_WIZNEXT));
        auto* options = Showing<CPexDfnWizTraceOptions>(sheet);
        EXPECT_NE(options, nullptr);
        if (!options)
            return nullptr;
        Type(options->GetDlgItem(PexDfnWizIds::kName), name);
        Click(options->GetDlgItem(PexDfnWizIds::kTraceSpecificEvents));
        Click(sheet.GetButton(ID_WIZNEXT));
        auto* mi = Showing<CPexDfnWizMIOptions>(sheet);
        EXPECT_NE(mi, nullptr) << MessageLine(*options).GetString();
        return mi;
    }
    CPexDfnWizMISelection* ToSelection(CPexDfnWizSheet& sheet, CPexDfnWizMIOptions& mi)
    {
        Click(mi.GetDlgItem(CPexDfnWizMIOptions::kList));
        Click(sheet.GetButton(ID_WIZNEXT));
        auto* page = Showing<CPexDfnWizMISelection>(sheet);
        EXPECT_NE(page, nullptr) << MessageLine(mi).GetString();
        return page;
    }
    static int RowOf(CListCtrl& list, const char* shortName)
    {
        for (int row = 0; row < list.GetItemCount(); ++row)
            if (list.GetItemText(row, 0) == shortName)
                return row;
        return -1;
    }
    // A click on the row's check box.
    static void Tick(CListCtrl& list, const char* shortName)
    {
        const int row = RowOf(list, shortName);
        ASSERT_GE(row, 0) << shortName;
        TickRow(list, row);
    }
    static std::vector<CString> Ticked(CListCtrl& list)
    {
        std::vector<CString> names;
        for (int row = 0; row < list.GetItemCount(); ++row)
            if (list.GetCheck(row))
                names.push_back(list.GetItemText(row, 0));
        return names;
    }
    static std::vector<CString> Names(const CEventInfoArray& events)
    {
        std::vector<CString> names;
        for (const CEventInfo& event : events)
            names.push_back(event.m_strEvent);
        return names;
    }
    // Clicks Yes on every inline question while the action runs; the questions asked.
    static std::vector<CString> AnswerAllYes(CWnd& page, const std::function<void()>& action)
    {
        std::vector<CString> questions;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout,
                         [&]
                         {
                             CWnd* yes = page.GetDlgItem(ID_MESSAGE_BAR_YES);
                             if (!yes || !yes->IsWindowVisible())
                                 return;
                             questions.push_back(MessageLine(page));
                             QTest::mouseClick(yes->GetWidget(), Qt::LeftButton);
                         });
        timer.start();
        action();
        timer.stop();
        return questions;
    }
};
} // namespace

TEST_F(PexDfnWizMISelectionHostTest, TheDefinitionsMenuLeadsThroughTickedInstructionsToADefinitionTheHostStores)
{
    Run("QSYS/RMVPEXDFN DFN(WIZMI)");
    CPexDfnWizSheet* sheet = OpenFromDefinitionsMenu();
    ASSERT_NE(sheet, nullptr);
    CPexDfnWizMIOptions* mi = ToMIOptions(*sheet, "wizmi");
    ASSERT_NE(mi, nullptr);
    CPexDfnWizMISelection* page = ToSelection(*sheet, *mi);
    ASSERT_NE(page, nullptr);

    // The host's 120 rows less two of index 0 and three reserved slots, in the host's order.
    CListCtrl& list = *page->GetList();
    ASSERT_EQ(list.GetItemCount(), 115);
    EXPECT_EQ(list.GetItemText(0, 0), "*ACTBPGM");
    EXPECT_EQ(list.GetItemText(0, 1), "Activate bound program");
    EXPECT_EQ(list.GetItemText(9, 0), "*LOCKMTX");
    EXPECT_EQ(list.GetItemText(10, 0), "*UNLKMTX");
    EXPECT_EQ(list.GetItemText(114, 0), "*CRTCRS");
    for (const char* absent : {"*ZERO0", "*INVALID", "*RESERVED", "*RESERVED2", "*RESERVED3"})
        EXPECT_EQ(RowOf(list, absent), -1) << absent;
    EXPECT_TRUE(Ticked(list).empty());

    // None ticked: the wizard stays.
    Click(sheet->GetButton(ID_WIZNEXT));
    EXPECT_EQ(sheet->GetActivePage(), page);
    EXPECT_EQ(MessageLine(*page), CPexDfnWizMISelection::kNoneTickedText);

    Tick(list, "*CRTCRS");
    Tick(list, "*CRTS");
    EXPECT_EQ(Ticked(list), (std::vector<CString>{"*CRTS", "*CRTCRS"}));
    Click(sheet->GetButton(ID_WIZNEXT));
    auto* events = Showing<CPexDfnWizEventSelection>(*sheet);
    ASSERT_NE(events, nullptr) << MessageLine(*page).GetString();
    CPexDfnData* data = sheet->GetDefinitionData();
    ASSERT_EQ(Names(data->m_arrEvents[CPexDfnData::kSlotMchInst]), (std::vector<CString>{"*CRTS", "*CRTCRS"}));
    EXPECT_EQ(data->m_arrEvents[CPexDfnData::kSlotMchInst][1].m_strDescription, "Create cursor");

    // One base event; Next asks for the program events the list needs.
    CListCtrl& available = *events->GetAvailableList();
    int row = 0;
    while (row < available.GetItemCount() && available.GetItemText(row, 1) == "*PMCO")
        ++row;
    ASSERT_LT(row, available.GetItemCount());
    ClickRow(available, row);
    Click(events->GetDlgItem(1480));
    CPexDfnWizJobTaskOptions* jobs = nullptr;
    const std::vector<CString> asked = AnswerAllYes(
        *events,
        [&]
        {
            Click(sheet->GetButton(ID_WIZNEXT));
            jobs = Showing<CPexDfnWizJobTaskOptions>(*sheet);
        });
    ASSERT_NE(jobs, nullptr) << MessageLine(*events).GetString();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), CString(CPexDfnWizEventSelection::kMiQuestion)), 1);

    Click(sheet->GetButton(ID_WIZNEXT));
    CPexDfnWizFinish* finish = Showing<CPexDfnWizFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << MessageLine(*jobs).GetString();
    Click(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedWizard() == nullptr; }, 30000))
        << "Finish closed the wizard; " << MessageLine(*finish).GetString();

    CPexDfnData stored(nullptr, CString());
    ASSERT_TRUE(stored.ReadDefinition(kSystem, "WIZMI"));
    EXPECT_EQ(stored.m_iMchInst, 2);
    EXPECT_EQ(Names(stored.m_arrEvents[CPexDfnData::kSlotMchInst]), (std::vector<CString>{"*CRTS", "*CRTCRS"}));
    const std::vector<CString> programEvents = Names(stored.m_arrEvents[CPexDfnData::kSlotPgmEvt]);
    EXPECT_EQ(std::count(programEvents.begin(), programEvents.end(), CString("*MISTR")), 1);
    EXPECT_EQ(std::count(programEvents.begin(), programEvents.end(), CString("*MIEND")), 1);
    Run("QSYS/RMVPEXDFN DFN(WIZMI)");
}

TEST_F(PexDfnWizMISelectionHostTest, StoredInstructionsAreTickedKeptOverBackAndOnesTheHostLacksGoAfterNext)
{
    Run("QSYS/RMVPEXDFN DFN(MILIST)");
    ASSERT_EQ(Run("QSYS/ADDPEXDFN DFN(MILIST) TYPE(*TRACE) TEXT('Instruction list') JOB(*) TASK() SLTEVT(*YES) "
                  "MCHINST(*NOSUCH *MATPG) BASEVT(*PMCO)"),
              0);
    CPexDfnWizSheet* sheet = OpenWizard("MILIST");
    ASSERT_NE(sheet, nullptr);
    CPexDfnData* data = sheet->GetDefinitionData();
    ASSERT_EQ(data->m_iMchInst, 2);
    Click(sheet->GetButton(ID_WIZNEXT));
    ASSERT_NE(Showing<CPexDfnWizType>(*sheet), nullptr);
    Click(sheet->GetButton(ID_WIZNEXT));
    auto* options = Showing<CPexDfnWizTraceOptions>(*sheet);
    ASSERT_NE(options, nullptr);
    Click(sheet->GetButton(ID_WIZNEXT));
    auto* mi = Showing<CPexDfnWizMIOptions>(*sheet);
    ASSERT_NE(mi, nullptr) << MessageLine(*options).GetString();
    Click(sheet->GetButton(ID_WIZNEXT));
    auto* page = Showing<CPexDfnWizMISelection>(*sheet);
    ASSERT_NE(page, nullptr);
    CListCtrl& list = *page->GetList();
    EXPECT_EQ(Ticked(list), (std::vector<CString>{"*MATPG"}));
    Tick(list, "*CRTS");

    // Back and Next again: the list is not read again and the ticks stay.
    Click(sheet->GetButton(ID_WIZBACK));
    ASSERT_EQ(Showing<CPexDfnWizMIOptions>(*sheet), mi);
    Click(sheet->GetButton(ID_WIZNEXT));
    ASSERT_EQ(Showing<CPexDfnWizMISelection>(*sheet), page);
    EXPECT_EQ(Ticked(list), (std::vector<CString>{"*CRTS", "*MATPG"}));
    Click(sheet->GetButton(ID_WIZNEXT));
    ASSERT_NE(Showing<CPexDfnWizEventSelection>(*sheet), nullptr) << MessageLine(*page).GetString();
    EXPECT_EQ(Names(data->m_arrEvents[CPexDfnData::kSlotMchInst]), (std::vector<CString>{"*CRTS", "*MATPG"}));

    // Choosing no instructions keeps the list in the record but not in the command.
    Click(sheet->GetButton(ID_WIZBACK));
    ASSERT_EQ(Showing<CPexDfnWizMISelection>(*sheet), page);
    Click(sheet->GetButton(ID_WIZBACK));
    ASSERT_EQ(Showing<CPexDfnWizMIOptions>(*sheet), mi);
    Click(mi->GetDlgItem(CPexDfnWizMIOptions::kNone));
    EXPECT_EQ(data->m_arrEvents[CPexDfnData::kSlotMchInst].size(), 2u);
    const CString command = data->GetAddCommand();
    EXPECT_NE(command.Find("MCHINST(*NONE)"), -1) << command.GetString();
    EXPECT_EQ(command.Find("MATPG"), -1) << command.GetString();
    Run("QSYS/RMVPEXDFN DFN(MILIST)");
}
