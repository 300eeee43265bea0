// The trace definition wizard's event selection page on the demo host, by real events:
// a statistics definition's categories and counters, adding an event twice with one
// counter and once with another, the empty-list check, and the selections Next writes.
#include "PexDfnWizEventSelection.h"
#include "PexDfnWizSteps.h"

#include "ListCtrlView.h"

namespace
{
class PexDfnWizEventSelectionHostTest : public PexDfnWizTest
{
protected:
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
    static void Choose(CWnd* comboWindow, int index)
    {
        ASSERT_NE(comboWindow, nullptr);
        QWidget* widget = comboWindow->GetWidget();
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(widget, Qt::Key_Down);
    }
    static void ClickRow(CListCtrl& list, int row)
    {
        auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
        ASSERT_NE(view, nullptr);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(view->model()->index(row, 0)).center());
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
