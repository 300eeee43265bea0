// The data viewer's find pane over a job-wait report on the real main window and the demo
// host, by real events: the column headings searched with Header ticked, the history kept
// across a start, Last after a new text, a column the list no longer has, and the busy
// refusal naming each command.
#include "JobWaitReportUserPath.h"

#include "CComboBox.h"
#include "DockingPaneClasses.h"
#include "FindPaneLink.h"
#include "MainFrm.h"
#include "Search.h"
#include "TextHelpers.h"
#include "VantrelFindPane.h"
#include "VantrelPreferences.h"
#include "VantrelSQLChildWnd.h"
#include "VirtualHeaderCtrl.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace
{
constexpr int kFindBox = 1298;
constexpr int kHeaderBox = 1370;

class FindPaneUserPathTest : public JobWaitReportUserPath
{
protected:
    void SetUp() override
    {
        InstallSearch();
        JobWaitReportUserPath::SetUp();
    }
    void TearDown() override
    {
        RegisterDockingPaneClass("CVantrelFindPane", nullptr);
        SetFindPaneSource(nullptr);
        CVantrelPreferences::SetString("CVantrelFindPane_History", "", TRUE);
        JobWaitReportUserPath::TearDown();
    }
    // The thread intervals report by clicks, then F3 in its table: the viewer's find pane
    // shown for it (null when the way failed).
    CVantrelFindPane* OpenPaneOverReport()
    {
        m_report = OpenReport(FirstMember(), "Thread intervals");
        if (!m_report)
            return nullptr;
        auto* viewer = dynamic_cast<CMainFrame*>(m_report->GetChildMainFrame());
        auto* pane = viewer ? dynamic_cast<CVantrelFindPane*>(viewer->m_findPane.Get()) : nullptr;
        if (!pane)
            return nullptr;
        viewer->GetWidget()->resize(900, 600);
        CListCtrl& rows = Rows();
        ListRowMouse::ClickRow(rows, 0);
        QTest::keyClick(ListRowMouse::Table(rows), Qt::Key_F3);
        if (!PumpUntil([&] { return pane->IsPaneVisible() != FALSE && pane->IsInitComplete(); }, 10000))
            return nullptr;
        return pane;
    }
    CListCtrl& Rows() { return m_report->GetDataView()->GetListCtrl(); }
    static QLineEdit* FindEdit(CVantrelFindPane& pane)
    {
        auto* combo = qobject_cast<QComboBox*>(pane.GetComboBox(kFindBox)->GetWidget());
        return combo ? combo->lineEdit() : nullptr;
    }
    // The text typed over what the box held, then Enter.
    static void Find(CVantrelFindPane& pane, const CString& text)
    {
        QLineEdit* edit = FindEdit(pane);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text.Q());
        QTest::keyClick(edit, Qt::Key_Return);
    }
    static void Click(CVantrelFindPane& pane, int id)
    {
        QWidget* control = pane.GetDlgItem(id)->GetWidget();
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(6, control->height() / 2));
    }

    CVantrelSQLChildWnd* m_report = nullptr;
};

// Header ticked: a letter some headings hold finds those columns in order and steps
// through them with wrap-around; the list's cells are not searched. Unticked again the
// same text searches the cells.
TEST_F(FindPaneUserPathTest, HeaderSearchesTheColumnHeadingsInsteadOfTheList)
{
    CVantrelFindPane* pane = OpenPaneOverReport();
    ASSERT_NE(pane, nullptr);
    CListCtrl& rows = Rows();
    auto* header = dynamic_cast<CVirtualHeaderCtrl*>(rows.GetHeaderCtrl());
    ASSERT_NE(header, nullptr);
    QWidget* box = pane->GetDlgItem(kHeaderBox)->GetWidget();
    ASSERT_TRUE(box->isVisible()) << "a report's list offers the Header option: " << pane->m_strTargetCaption.GetString();

    CString letter;
    std::vector<int> expected;
    for (const char* candidate : {"u", "e", "a", "i", "o", "t", "n"})
    {
        expected.clear();
        for (int column = 0; column < header->GetItemCount(); ++column)
            if (CString(header->GetHeadingText(column)).MakeLower().Find(candidate) >= 0)
                expected.push_back(column);
        if (expected.size() >= 2 && static_cast<int>(expected.size()) < header->GetItemCount())
        {
            letter = candidate;
            break;
        }
    }
    ASSERT_FALSE(letter.IsEmpty()) << "a letter that two headings but not all hold";

    Click(*pane, kHeaderBox);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_iHeader == 1; }, 5000));
    EXPECT_FALSE(pane->GetDlgItem(7312)->GetWidget()->isVisible()) << "Column N only hides while Header is ticked";
    Find(*pane, letter);
    const CString total = CString::Formatted("/%d", static_cast<int>(expected.size()));
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "1" + total; }, 10000)) << pane->m_strStatus.GetString();
    EXPECT_EQ(header->GetFindColumns(), expected);
    EXPECT_TRUE(rows.GetSafeHwnd() && m_report->GetDataView()->GetFindHits().empty()) << "the cells are not searched";
    for (size_t step = 1; step <= expected.size(); ++step)
    {
        QTest::keyClick(FindEdit(*pane), Qt::Key_Return);
        const CString shown = CString::Formatted("%d", static_cast<int>(step % expected.size()) + 1) + total;
        EXPECT_TRUE(PumpUntil([&] { return pane->m_strStatus == shown; }, 10000))
            << pane->m_strStatus.GetString() << " for " << shown.GetString();
    }

    // Nothing in the headings: the pane says how to search the list instead.
    Find(*pane, "zzqqxx");
    EXPECT_TRUE(PumpUntil([&] { return pane->m_strStatus == "No hits"; }, 10000));
    EXPECT_EQ(pane->m_strLastError,
              "Nothing found in the column headings.  To search the list, uncheck the \"Header\" checkbox.");

    Click(*pane, kHeaderBox);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_iHeader == 0; }, 5000));
    const CString cell = CString(rows.GetItemText(0, 1)).Trim();
    ASSERT_FALSE(cell.IsEmpty());
    Find(*pane, cell);
    EXPECT_TRUE(PumpUntil([&] { return pane->m_strStatus.Find("1/") == 0; }, 10000)) << pane->m_strStatus.GetString();
    EXPECT_FALSE(m_report->GetDataView()->GetFindHits().empty());
}

// The history: 25 stored entries give the first 20 at the start; a find moves its text to
// the top, and the stored list keeps every entry, commas taken out, each followed by ",".
TEST_F(FindPaneUserPathTest, TheHistoryLoadsTwentyAndSavesEveryEntryWithoutCommas)
{
    std::vector<CString> stored;
    CString text;
    for (int i = 1; i <= 25; ++i)
    {
        stored.push_back(CString::Formatted("entry%d", i));
        text += stored.back() + ",";
    }
    CVantrelPreferences::SetString("CVantrelFindPane_History", text, TRUE);
    CVantrelFindPane* pane = OpenPaneOverReport();
    ASSERT_NE(pane, nullptr);
    CComboBox* box = pane->GetComboBox(kFindBox);
    ASSERT_EQ(box->GetCount(), 20);
    CString first;
    box->GetLBText(0, first);
    EXPECT_EQ(first, "entry1");

    // An entry found again moves to the top; a text with commas is stored without them.
    Find(*pane, "entry7");
    ASSERT_TRUE(PumpUntil([&] { return !pane->m_strStatus.IsEmpty() && pane->m_strStatus != "Reset"; }, 10000));
    Find(*pane, "a,b");
    ASSERT_TRUE(PumpUntil(
        [&] { return CVantrelPreferences::GetString("CVantrelFindPane_History", "").Find("ab,entry7,") == 0; }, 10000))
        << CVantrelPreferences::GetString("CVantrelFindPane_History", "").GetString();
    const auto saved = SplitDelimitedString(CVantrelPreferences::GetString("CVantrelFindPane_History", ""), ',');
    EXPECT_EQ(saved.size(), 21u) << "the 20 loaded entries and the new text";
    EXPECT_EQ(std::count(saved.begin(), saved.end(), CString("entry7")), 1);
    box->GetLBText(0, first);
    EXPECT_EQ(first, "a,b") << "the list itself keeps the text as typed";
}

// Last with a new text starts a new search at hit 1; Last again goes to the last hit. A
// selected column the list no longer has switches Column N only off.
TEST_F(FindPaneUserPathTest, LastStartsANewTextAtItsFirstHitAndAColumnPastTheListIsDropped)
{
    CVantrelFindPane* pane = OpenPaneOverReport();
    ASSERT_NE(pane, nullptr);
    CListCtrl& rows = Rows();
    const CString common = CString(rows.GetItemText(0, 0)).Trim().Left(1);
    ASSERT_FALSE(common.IsEmpty());
    QLineEdit* edit = FindEdit(*pane);
    edit->setFocus();
    QTest::keyClicks(edit, common.Q());
    Click(*pane, 2407);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus.Find("1/") == 0; }, 10000))
        << pane->m_strStatus.GetString() << " " << pane->m_strLastError.GetString();
    const CString total = pane->m_strStatus.Mid(pane->m_strStatus.Find('/') + 1);
    Click(*pane, 2407);
    EXPECT_TRUE(PumpUntil([&] { return pane->m_strStatus == total + "/" + total; }, 10000))
        << pane->m_strStatus.GetString();

    const int columns = rows.GetHeaderCtrl()->GetItemCount();
    pane->SetSelectedColumn(columns + 2, "Gone\n(GONE)");
    Click(*pane, 7312);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_iSelectedColumnOnly == 1; }, 5000));
    Find(*pane, common);
    EXPECT_TRUE(PumpUntil([&] { return pane->m_iSelectedColumnOnly == 0; }, 10000));
    EXPECT_TRUE(PumpUntil([&] { return pane->m_strStatus == "1/" + total; }, 10000))
        << "every column searched: " << pane->m_strStatus.GetString();
}

// While the pane is busy each command refuses with its own name after the busy text.
TEST_F(FindPaneUserPathTest, ABusyPaneNamesTheRefusedCommand)
{
    CVantrelFindPane* pane = OpenPaneOverReport();
    ASSERT_NE(pane, nullptr);
    pane->SetBusy(TRUE, FALSE);
    const struct
    {
        int id;
        const char* name;
    } buttons[] = {{2406, "CVantrelFindPane::OnFirst"},
                   {2407, "CVantrelFindPane::OnLast"},
                   {2402, "CVantrelFindPane::OnReset"}};
    for (const auto& button : buttons)
    {
        Click(*pane, button.id);
        EXPECT_TRUE(PumpUntil([&] { return pane->m_strLastError == CString("Interface already in use.") + button.name; },
                              5000))
            << pane->m_strLastError.GetString();
    }
    QTest::keyClick(FindEdit(*pane), Qt::Key_Return);
    EXPECT_TRUE(PumpUntil(
        [&] { return pane->m_strLastError == CString("Interface already in use.CVantrelFindPane::OnFindNext"); }, 5000));
    pane->SetBusy(FALSE, FALSE);
}
} // namespace
