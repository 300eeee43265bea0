// The trace definition wizard's event selection page on the demo host, by real events:
// a statistics definition's categories and counters, adding an event twice with one
// counter and once with another, the empty-list check, and the selections Next writes.
#include "PexDfnWizEventSelection.h"
#include "PexDfnWizMIOptions.h"
#include "PexDfnWizSteps.h"

namespace
{
class PexDfnWizEventSelectionHostTest : public PexDfnWizSelectionTest
{
protected:
    // A new trace of specific events, named and sampled every 200 ms, on to the machine
    // instruction options; null after a failure.
    CPexDfnWizMIOptions* TraceToMIOptions(CPexDfnWizSheet*& sheet, const char* name)
    {
        sheet = OpenWizard(CString());
        if (!sheet)
            return nullptr;
        Click(sheet->GetButton(ID_WIZNEXT));
        auto* type = Showing<CPexDfnWizType>(*sheet);
        if (!type)
            return nullptr;
        Click(type->GetDlgItem(PexDfnWizIds::kTypeTrace));
        Click(sheet->GetButton(ID_WIZNEXT));
        auto* options = Showing<CPexDfnWizTraceOptions>(*sheet);
        if (!options)
            return nullptr;
        Type(options->GetDlgItem(PexDfnWizIds::kName), name);
        Click(options->GetDlgItem(PexDfnWizIds::kTraceSpecificEvents));
        Type(options->GetDlgItem(PexDfnWizIds::kTraceInterval), "200");
        Click(sheet->GetButton(ID_WIZNEXT));
        auto* mi = Showing<CPexDfnWizMIOptions>(*sheet);
        if (!mi)
            ADD_FAILURE() << "the machine instruction options show; " << MessageLine(*options).GetString();
        return mi;
    }
    static std::vector<CString> ComboTexts(CWnd* window)
    {
        std::vector<CString> texts;
        auto* box = dynamic_cast<CComboBox*>(window);
        for (int i = 0; box && i < box->GetCount(); ++i)
        {
            CString text;
            box->GetLBText(i, text);
            texts.push_back(text);
        }
        return texts;
    }
};
} // namespace

TEST_F(PexDfnWizEventSelectionHostTest, StatisticsOfferTheirCategoriesAndCountersAndNextWritesTheSelections)
{
    CPexDfnWizSheet* sheet = OpenWizard(CString());
    ASSERT_NE(sheet, nullptr);
    Click(sheet->GetButton(ID_WIZNEXT));
    ASSERT_NE(Showing<CPexDfnWizType>(*sheet), nullptr);
    Click(sheet->GetButton(ID_WIZNEXT));
    auto* stats = Showing<CPexDfnWizStatsOptions>(*sheet);
    ASSERT_NE(stats, nullptr);
    Type(stats->GetDlgItem(PexDfnWizIds::kName), "evtstats");
    Click(stats->GetDlgItem(PexDfnWizIds::kStatsSpecificEvents));
    Click(sheet->GetButton(ID_WIZNEXT));
    auto* page = Showing<CPexDfnWizEventSelection>(*sheet);
    ASSERT_NE(page, nullptr) << MessageLine(*stats).GetString();
    CPexDfnData* data = sheet->GetDefinitionData();

    const std::vector<CString> categories = ComboTexts(page->GetDlgItem(1746));
    ASSERT_EQ(categories.size(), 20u) << "no program events for statistics";
    EXPECT_EQ(categories.front(), "Base events");
    EXPECT_EQ(std::count(categories.begin(), categories.end(), CString("Program events")), 0);
    EXPECT_EQ(ComboTexts(page->GetDlgItem(1192)).size(), 8u) << "counters 5 to 8 from 7.1 on";

    // Next with nothing selected stays.
    Click(sheet->GetButton(ID_WIZNEXT));
    EXPECT_EQ(sheet->GetActivePage(), page);
    EXPECT_EQ(MessageLine(*page), CPexDfnWizEventSelection::kEmptyText);
    // Add without a highlighted event says so.
    Click(page->GetDlgItem(1480));
    EXPECT_EQ(MessageLine(*page), CPexDfnWizEventSelection::kNoEventText);

    CListCtrl& available = *page->GetAvailableList();
    CListCtrl& selected = *page->GetSelectedList();
    ASSERT_GT(available.GetItemCount(), 0);
    const CString event = available.GetItemText(0, 1);
    ClickRow(available, 0);
    Click(page->GetDlgItem(1480));
    Click(page->GetDlgItem(1480));
    ASSERT_EQ(selected.GetItemCount(), 1) << "the same event and counter once";
    Choose(page->GetDlgItem(1192), 1);
    ClickRow(available, 0);
    Click(page->GetDlgItem(1480));
    ASSERT_EQ(selected.GetItemCount(), 2);
    EXPECT_EQ(selected.GetItemText(0, 0), "1");
    EXPECT_EQ(selected.GetItemText(1, 0), "2");
    EXPECT_EQ(selected.GetItemText(1, 1), "Base events");
    EXPECT_EQ(selected.GetItemText(1, 3), event);

    Click(sheet->GetButton(ID_WIZNEXT));
    ASSERT_NE(Showing<CPexDfnWizJobTaskOptions>(*sheet), nullptr) << MessageLine(*page).GetString();
    const CEventInfoArray& base = data->m_arrEvents[CPexDfnData::kSlotBasEvt];
    ASSERT_EQ(base.size(), 2u);
    EXPECT_EQ(base[0].m_strEvent, event);
    EXPECT_EQ(base[0].m_strCounter, "1");
    EXPECT_EQ(base[1].m_strCounter, "2");
    EXPECT_EQ(base[1].m_iFormat, 0);
    // Back shows the record's selections again.
    Click(sheet->GetButton(ID_WIZBACK));
    ASSERT_EQ(Showing<CPexDfnWizEventSelection>(*sheet), page);
    EXPECT_EQ(selected.GetItemCount(), 2);
}

TEST_F(PexDfnWizEventSelectionHostTest, ATraceOfSpecificEventsAsksForPmcoAndReachesTheHostWithItsEventsAndJobs)
{
    Run("QSYS/RMVPEXDFN DFN(EVTTRACE)");
    CPexDfnWizSheet* sheet = nullptr;
    // No machine instructions; the event page follows.
    CPexDfnWizMIOptions* mi = TraceToMIOptions(sheet, "evttrace");
    ASSERT_NE(mi, nullptr);
    CPexDfnData* data = sheet->GetDefinitionData();
    Click(mi->GetDlgItem(CPexDfnWizMIOptions::kList));
    EXPECT_EQ(data->m_iMchInst, 2);
    EXPECT_TRUE(mi->GetDlgItem(CPexDfnWizMIOptions::kHint)->IsWindowVisible());
    Click(mi->GetDlgItem(CPexDfnWizMIOptions::kNone));
    EXPECT_EQ(data->m_iMchInst, 1);
    EXPECT_FALSE(mi->GetDlgItem(CPexDfnWizMIOptions::kHint)->IsWindowVisible());
    Click(sheet->GetButton(ID_WIZNEXT));

    auto* page = Showing<CPexDfnWizEventSelection>(*sheet);
    ASSERT_NE(page, nullptr);
    const std::vector<CString> categories = ComboTexts(page->GetDlgItem(1746));
    EXPECT_EQ(categories.size(), 21u);
    EXPECT_EQ(std::count(categories.begin(), categories.end(), CString("Program events")), 1);
    EXPECT_EQ(ComboTexts(page->GetDlgItem(1192)).size(), 4u) << "no more counters for a trace";
    CListCtrl& available = *page->GetAvailableList();
    int row = 0;
    while (row < available.GetItemCount() && available.GetItemText(row, 1) == "*PMCO")
        ++row;
    ASSERT_LT(row, available.GetItemCount());
    const CString event = available.GetItemText(row, 1);
    ClickRow(available, row);
    Click(page->GetDlgItem(1480));
    EXPECT_EQ(AnswerInline(*page, ID_MESSAGE_BAR_YES, [&] { Click(sheet->GetButton(ID_WIZNEXT)); }),
              CPexDfnWizEventSelection::kPmcoQuestion);
    auto* jobs = Showing<CPexDfnWizJobTaskOptions>(*sheet);
    ASSERT_NE(jobs, nullptr) << MessageLine(*page).GetString();
    const CEventInfoArray& base = data->m_arrEvents[CPexDfnData::kSlotBasEvt];
    ASSERT_EQ(base.size(), 2u);
    EXPECT_EQ(base[0].m_strEvent, event);
    EXPECT_EQ(base[0].m_iFormat, 1);
    EXPECT_EQ(base[1].m_strEvent, "*PMCO");
    EXPECT_EQ(base[1].m_iFormat, 2);

    Click(sheet->GetButton(ID_WIZNEXT));
    CPexDfnWizFinish* finish = Showing<CPexDfnWizFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << MessageLine(*jobs).GetString();
    Click(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedWizard() == nullptr; }, 30000))
        << "Finish closed the wizard; " << MessageLine(*finish).GetString();
    CPexDfnData stored(nullptr, CString());
    ASSERT_TRUE(stored.ReadDefinition(kSystem, "EVTTRACE"));
    const CEventInfoArray& storedBase = stored.m_arrEvents[CPexDfnData::kSlotBasEvt];
    ASSERT_EQ(storedBase.size(), 2u);
    EXPECT_EQ(storedBase[0].m_strEvent, event);
    EXPECT_EQ(storedBase[1].m_strEvent, "*PMCO");
    EXPECT_EQ(storedBase[1].m_iFormat, 2);
    Run("QSYS/RMVPEXDFN DFN(EVTTRACE)");
}

// Without a sampling interval Next asks nothing about *PMCO; a machine-interface row the
// record brought along is shown, and Next stores it in no category.
TEST_F(PexDfnWizEventSelectionHostTest, NoIntervalAsksNoPmcoQuestionAndLoadedMachineInterfaceRowsStayWhereTheyWere)
{
    CPexDfnWizSheet* sheet = nullptr;
    CPexDfnWizMIOptions* mi = TraceToMIOptions(sheet, "evtnopmco");
    ASSERT_NE(mi, nullptr);
    Click(mi->GetDlgItem(CPexDfnWizMIOptions::kNone));
    CPexDfnData* data = sheet->GetDefinitionData();
    const CEventInfo loaded{"", "Machine interface events", "*MIUSR1", "User machine interface event", 1};
    data->m_arrEvents[CPexDfnData::kSlotMiUsrEvt] = {loaded};
    Click(sheet->GetButton(ID_WIZNEXT));

    auto* page = Showing<CPexDfnWizEventSelection>(*sheet);
    ASSERT_NE(page, nullptr);
    CListCtrl& selected = *page->GetSelectedList();
    ASSERT_EQ(selected.GetItemCount(), 1);
    EXPECT_EQ(selected.GetItemText(0, 1), loaded.m_strCategory);
    EXPECT_EQ(selected.GetItemText(0, 3), loaded.m_strEvent);
    CListCtrl& available = *page->GetAvailableList();
    int row = 0;
    while (row < available.GetItemCount() && available.GetItemText(row, 1) == "*PMCO")
        ++row;
    ASSERT_LT(row, available.GetItemCount());
    ClickRow(available, row);
    Click(page->GetDlgItem(1480));
    data->m_strInterval = "0";
    Click(sheet->GetButton(ID_WIZNEXT));
    ASSERT_NE(Showing<CPexDfnWizJobTaskOptions>(*sheet), nullptr) << "no question: " << MessageLine(*page).GetString();
    EXPECT_EQ(data->m_arrEvents[CPexDfnData::kSlotBasEvt].size(), 1u) << "no *PMCO added";
    ASSERT_EQ(data->m_arrEvents[CPexDfnData::kSlotMiUsrEvt].size(), 1u);
    EXPECT_EQ(data->m_arrEvents[CPexDfnData::kSlotMiUsrEvt][0], loaded);
    int storedElsewhere = 0;
    for (int slot = CPexDfnData::kSlotBasEvt; slot <= CPexDfnData::kSlotVrtIoEvt; ++slot)
        for (const CEventInfo& info : data->m_arrEvents[slot])
            storedElsewhere += slot != CPexDfnData::kSlotMiUsrEvt && info.m_strEvent == loaded.m_strEvent;
    EXPECT_EQ(storedElsewhere, 0);
}
