// The data viewer's find pane over a job-wait report on the real main window and the demo
// host, by real events: the column headings searched with Header ticked, the history kept
// across a start, Last after a new text, a column the list no longer has, and the busy
// refusal naming each command.
#include "JobWaitReportUserPath.h"

#include "AppCommandIds.h"
#include "AppLog.h"
#include "AppPropertyPage.h"
#include "AppPropertySheet.h"
#include "ColumnDialogIds.h"
#include "ListCommandIds.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "DockingPaneClasses.h"
#include "DrawingObjects.h"
#include "FindPaneLink.h"
#include "FindPaneTyping.h"
#include "Globals.h"
#include "ListCtrlView.h"
#include "MainFrm.h"
#include "MenuBarClick.h"
#include "ODBCDataManager.h"
#include "PopupChooser.h"
#include "RightClick.h"
#include "Search.h"
#include "TextHelpers.h"
#include "VantrelCStatic.h"
#include "VantrelDataView.h"
#include "VantrelDebugLogSheet.h"
#include "VantrelFilterDlg.h"
#include "VantrelFindPane.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelSQLView.h"
#include "ViewerCommandIds.h"
#include "VirtualHeaderCtrl.h"
#include "VirtualListCtrl.h"
#include "VKWizPageSteps.h"
#include "VKWizWelcome.h"
#include "VantrelWizSheetView.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>

#include <algorithm>
#include <memory>
#include <set>

namespace
{
constexpr int kFindBox = 1298;
constexpr int kHeaderBox = 1370;
constexpr UINT kStatementBox = 4333;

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
        CVantrelPreferences::SetString("CVantrelFindPane_N", "1000", TRUE);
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
    // The first row's Properties > Record Quick View from its menu: the sheet shown, else null.
    CAppPropertySheet* OpenQuickViewSheet()
    {
        ListCtrlView* table = ListRowMouse::Table(Rows());
        if (!table || !ChooseFromRowMenu(*table, "Properties",
                                         [](QAction* action) { return action->text() == "Record Quick View"; }))
            return nullptr;
        return ShownSheet();
    }
    static QLineEdit* FindEdit(CVantrelFindPane& pane) { return FindPaneEdit(pane); }
    // The text typed over what the box held, then Enter.
    static void Find(CVantrelFindPane& pane, const CString& text)
    {
        ASSERT_NE(FindEdit(pane), nullptr);
        TypeFindText(pane, text);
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
    // The cells, read from the cached rows: the last column too.
    CODBCDataManager* manager = m_report->GetDataView()->GetOwnerManager();
    ASSERT_NE(manager, nullptr);
    const int lastColumn = header->GetItemCount() - 1;
    ASSERT_FALSE(manager->m_mapRowCache.empty());
    const auto& firstRow = manager->m_mapRowCache.begin()->second;
    ASSERT_GT(firstRow.size(), static_cast<size_t>(lastColumn));
    const CString cell = CString(firstRow.View(static_cast<size_t>(lastColumn)).toString()).Trim();
    ASSERT_FALSE(cell.IsEmpty());
    Find(*pane, cell);
    EXPECT_TRUE(PumpUntil([&] { return pane->m_strStatus.Find("1/") == 0; }, 10000)) << pane->m_strStatus.GetString();
    const auto& hits = m_report->GetDataView()->GetFindHits();
    EXPECT_TRUE(std::any_of(hits.begin(), hits.end(), [&](const auto& hit) { return hit.m_nColumn == lastColumn; }))
        << cell.GetString() << " in column " << lastColumn;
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
    EXPECT_TRUE(PumpUntil([&] { return pane->m_strStatus.Find("1/") == 0; }, 10000)) << pane->m_strStatus.GetString();
    std::set<int> searched;
    for (const auto& hit : m_report->GetDataView()->GetFindHits())
        searched.insert(hit.m_nColumn);
    EXPECT_GT(searched.size(), 1u) << "every column searched";
}

// Load more with no hits: one fetch of the typed row count past the cached rows, then the
// search once more over them; the line counts the rows and gives the memory in use, and the
// row count is stored. The next find fetches the next block.
TEST_F(FindPaneUserPathTest, LoadMoreFetchesOneBlockPerFindWhenNothingIsFound)
{
    CVantrelFindPane* pane = OpenPaneOverReport();
    ASSERT_NE(pane, nullptr);
    CODBCDataManager* manager = m_report->GetDataView()->GetOwnerManager();
    ASSERT_NE(manager, nullptr);
    const auto fetchedEnd = [&]
    {
        long end = 0;
        for (const auto& [row, values] : manager->m_mapRowCache)
            if (values.size() > 0)
                end = row + 1;
        return end;
    };
    const long total = manager->GetRecordCount();
    const long before = fetchedEnd();
    ASSERT_GT(total, before + 20) << "the report has rows past its cache";

    QWidget* load = pane->GetDlgItem(7313)->GetWidget();
    ASSERT_TRUE(load->isVisible());
    QWidget* count = pane->GetDlgItem(1299)->GetWidget();
    EXPECT_FALSE(count->isVisible()) << "the row count shows only with Load more";
    Click(*pane, 7313);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_iLoad == 1 && count->isVisible(); }, 5000));
    auto* rowsBox = qobject_cast<QComboBox*>(count);
    ASSERT_NE(rowsBox, nullptr);
    rowsBox->lineEdit()->setFocus();
    QTest::keyClick(rowsBox->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(rowsBox->lineEdit(), "20");

    Find(*pane, "zzqqxx");
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "No hits" && fetchedEnd() >= before + 20; }, 15000))
        << pane->m_strStatus.GetString() << ", rows to " << fetchedEnd() << " from " << before;
    const long first = fetchedEnd();
    long cached = 0;
    for (const auto& entry : manager->m_mapRowCache)
        cached += entry.second.size() > 0 ? 1 : 0;
    const CString line = pane->m_strLastError;
    EXPECT_EQ(line.Find(CString::Formatted("No hits in %ld out of %ld rows, all columns Vantrel.exe memory consumed ",
                                           cached, total)),
              0)
        << line.GetString();
    EXPECT_EQ(line.Right(4), " MBs") << line.GetString();
    EXPECT_EQ(CVantrelPreferences::GetString("CVantrelFindPane_N", ""), "20");

    QTest::keyClick(FindEdit(*pane), Qt::Key_Return);
    EXPECT_TRUE(PumpUntil([&] { return fetchedEnd() > first || fetchedEnd() == total; }, 15000))
        << "rows to " << fetchedEnd();
}

// Duplicate on a report's table: the table's own duplicate opens a second window of the rows.
TEST_F(FindPaneUserPathTest, DuplicateCopiesTheReportTableIntoANewWindow)
{
    CVantrelFindPane* pane = OpenPaneOverReport();
    ASSERT_NE(pane, nullptr);
    auto* viewer = dynamic_cast<CMainFrame*>(m_report->GetChildMainFrame());
    ASSERT_NE(viewer, nullptr);
    QWidget* duplicate = pane->GetDlgItem(2404)->GetWidget();
    ASSERT_TRUE(PumpUntil([&] { return duplicate->isVisible(); }, 5000)) << "a report table can be duplicated";
    const size_t before = SQLWindows(*viewer).size();
    QTest::mouseClick(duplicate, Qt::LeftButton, Qt::NoModifier, duplicate->rect().center());
    EXPECT_TRUE(PumpUntil([&] { return SQLWindows(*viewer).size() == before + 1; }, 30000))
        << pane->m_strLastError.GetString();
}

// Ctrl+C in the find box: the selected characters, or the whole text when none are selected.
TEST_F(FindPaneUserPathTest, ControlCCopiesTheSelectionOrTheWholeFindText)
{
    CVantrelFindPane* pane = OpenPaneOverReport();
    ASSERT_NE(pane, nullptr);
    QLineEdit* edit = FindEdit(*pane);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, "abcdef");
    edit->setSelection(2, 2);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(PumpUntil([] { return QGuiApplication::clipboard()->text() == "cd"; }, 5000))
        << QGuiApplication::clipboard()->text().toStdString();
    edit->deselect();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(PumpUntil([] { return QGuiApplication::clipboard()->text() == "abcdef"; }, 5000))
        << QGuiApplication::clipboard()->text().toStdString();
}

// The status: one typed character resets the find, in the error colour; a find with hits
// shows its number in the normal colour, one without hits "No hits" in the error colour.
TEST_F(FindPaneUserPathTest, TheStatusShowsResetAndNoHitsInTheErrorColour)
{
    CVantrelFindPane* pane = OpenPaneOverReport();
    ASSERT_NE(pane, nullptr);
    auto* status = dynamic_cast<CVantrelCStatic*>(pane->GetDlgItem(1770));
    ASSERT_NE(status, nullptr);
    const CString cell = CString(Rows().GetItemText(0, 0)).Trim().Left(1);
    ASSERT_FALSE(cell.IsEmpty());
    QLineEdit* edit = FindEdit(*pane);
    edit->setFocus();
    QTest::keyClicks(edit, cell.Q());
    ASSERT_TRUE(PumpUntil([&] { return status->GetText() == "Reset"; }, 5000)) << status->GetText().GetString();
    EXPECT_EQ(status->GetTextColor(), g_crRed);
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return status->GetText().Find("1/") == 0; }, 10000)) << status->GetText().GetString();
    EXPECT_NE(status->GetTextColor(), g_crRed);
    Find(*pane, "zzqqxx");
    ASSERT_TRUE(PumpUntil([&] { return status->GetText() == "No hits"; }, 10000)) << status->GetText().GetString();
    EXPECT_EQ(status->GetTextColor(), g_crRed);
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
// The SQL editor by clicks: View > SQL, a click into the editor and typed text make it the
// target; "aa" in "aaa" gives two hits that Enter steps through with wrap-around, Last goes
// to the last, Match word keeps only whole words, and a click into the table makes the
// table the target again.
TEST_F(FindPaneUserPathTest, TheSQLEditorsTextIsSearchedOverlappingHitsIncluded)
{
    CVantrelFindPane* pane = OpenPaneOverReport();
    ASSERT_NE(pane, nullptr);
    auto* viewer = dynamic_cast<CMainFrame*>(m_report->GetChildMainFrame());
    CVantrelSQLView* editor = m_report->GetSQLView();
    ASSERT_NE(editor, nullptr);
    auto* text = qobject_cast<QTextEdit*>(editor->GetEditor().GetWidget());
    ASSERT_NE(text, nullptr);
    if (!text->isVisible())
    {
        ASSERT_TRUE(ClickMenuBarCommand(*viewer, "&View", ID_DATAVIEW_VIEW_SQL));
    }
    ASSERT_TRUE(PumpUntil([&] { return text->isVisible(); }, 10000));
    QTest::mouseClick(text->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Delete);
    QTest::keyClicks(text, "SELECT 'aaa' AS X");
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, "FROM SYSIBM/SYSDUMMY1");
    const CString sql = editor->GetSQLText();
    ASSERT_EQ(sql, "SELECT 'aaa' AS X\r\nFROM SYSIBM/SYSDUMMY1");
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strTargetCaption.Right(13) == " - SQL editor"; }, 5000))
        << pane->m_strTargetCaption.GetString();
    EXPECT_EQ(pane->m_iKind, 2);
    EXPECT_EQ(pane->GetDlgItem(1280)->GetWidget()->property("text").toString(), "Match word");

    const auto selection = [&]
    {
        int start = 0;
        int end = 0;
        editor->GetEditor().GetSel(start, end);
        return std::pair{start, end};
    };
    const int first = sql.Find("aaa");
    Find(*pane, "aa");
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "1/2"; }, 10000)) << pane->m_strStatus.GetString();
    EXPECT_EQ(editor->m_vecFindHits, (std::vector<int>{first, first + 1}));
    EXPECT_EQ(selection(), std::pair(first, first + 2));
    for (const auto& [status, at] : {std::pair{"2/2", first + 1}, std::pair{"1/2", first}})
    {
        FindEdit(*pane)->setFocus();
        QTest::keyClick(FindEdit(*pane), Qt::Key_Return);
        EXPECT_TRUE(PumpUntil([&] { return pane->m_strStatus == status; }, 10000))
            << pane->m_strStatus.GetString() << " for " << status;
        EXPECT_EQ(selection(), std::pair(at, at + 2)) << status;
    }
    Click(*pane, 2407);
    EXPECT_TRUE(PumpUntil([&] { return pane->m_strStatus == "2/2"; }, 10000)) << pane->m_strStatus.GetString();
    EXPECT_EQ(selection(), std::pair(first + 1, first + 3));

    // A line break counts as two: the hit on the second line is selected where it stands.
    Find(*pane, "sysibm/");
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "1/1"; }, 10000)) << pane->m_strStatus.GetString();
    EXPECT_EQ(editor->GetEditor().GetSelText(), "SYSIBM/");

    Click(*pane, 1280);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_iMatchCell == 1; }, 5000));
    Find(*pane, "aa");
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "No hits"; }, 10000)) << pane->m_strStatus.GetString();
    EXPECT_EQ(pane->m_strLastError, "No hits in the SQL editor   Click another view to search that instead.");
    Find(*pane, "AAA");
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "1/1"; }, 10000)) << pane->m_strStatus.GetString();
    EXPECT_EQ(selection(), std::pair(first, first + 3));
    Click(*pane, 1280);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_iMatchCell == 0; }, 5000));

    // Back in the table, the table's rows are searched.
    CListCtrl& rows = Rows();
    const CString cell = rows.GetItemText(0, 0);
    ListRowMouse::ClickRow(rows, 0);
    Find(*pane, cell);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus.Find("1/") == 0; }, 10000)) << pane->m_strStatus.GetString();
    EXPECT_EQ(pane->m_iKind, 1);
    EXPECT_FALSE(m_report->GetDataView()->GetFindHits().empty());
}
// All data by clicks on a report without RELRECNBR: the report gets the column and runs
// again, and the hits are the rows that the report's own statement, run directly, holds the
// text in, one per row at its first matching column; a report whose statement begins with
// WITH is refused.
TEST_F(FindPaneUserPathTest, AllDataFindsTheMatchingRowsOfTheWholeResultByAStatement)
{
    CVantrelFindPane* pane = OpenPaneOverReport();
    ASSERT_NE(pane, nullptr);
    CVantrelDataView* view = m_report->GetDataView();
    CODBCDataManager* manager = view->GetManager();
    CVantrelQueryDefinition* definition = m_report->GetDefinition();
    ASSERT_TRUE(PumpUntil([&] { return !manager->IsRunning() && !view->IsListBusy(); }, 20000));
    ASSERT_LT(manager->FindColumn("RELRECNBR"), 0) << "the report has no row numbers yet";
    const CString original = definition->m_strSQL;

    // The report's rows by its own statement, and a text of letters some rows hold.
    const std::unique_ptr<CVantrelQueryDefinition> direct(definition->CreateNewDefinition());
    ASSERT_NE(direct, nullptr);
    direct->SetSQL(original);
    CODBCDataManager reader(direct.get(), nullptr, FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr, FALSE);
    ASSERT_TRUE(reader.RetrieveAllRecordsIntoCache(FALSE, 100000, FALSE, FALSE, FALSE, -1))
        << reader.GetMessageLog().ToStdString();
    std::vector<std::vector<CString>> table;
    for (reader.MoveFirstRow(); !reader.IsEOF(); reader.MoveNextRow())
    {
        std::vector<CString> row;
        for (const CString& name : reader.m_vecColumnNames)
        {
            CString value;
            reader.GetFieldValue(name, value);
            row.push_back(value.Trim());
        }
        table.push_back(row);
    }
    ASSERT_GT(table.size(), 3u);
    const auto matching = [&](const CString& text)
    {
        std::vector<std::pair<int, int>> found;
        for (size_t row = 0; row < table.size(); ++row)
            for (size_t column = 0; column < table[row].size(); ++column)
                if (table[row][column].Q().contains(text.Q(), Qt::CaseInsensitive))
                {
                    // RELRECNBR comes first in the report that gets it.
                    found.emplace_back(static_cast<int>(row), static_cast<int>(column) + 1);
                    break;
                }
        return found;
    };
    CString text;
    std::vector<std::pair<int, int>> expected;
    for (const std::vector<CString>& row : table)
        for (const CString& value : row)
            if (text.IsEmpty() && value.GetLength() >= 4 && value.Q().at(1).isLetter() && value.Q().at(2).isLetter())
                if (const auto found = matching(value.Mid(1, 2)); found.size() >= 2 && found.size() < table.size())
                {
                    text = value.Mid(1, 2).MakeLower();
                    expected = found;
                }
    ASSERT_FALSE(text.IsEmpty()) << "two letters some rows hold";

    QWidget* box = pane->GetDlgItem(1371)->GetWidget();
    ASSERT_TRUE(box->isVisible()) << "a report's table offers All data";
    // The statement's run reads its first row only: the table's own fetches read the rest.
    pane->m_iAllDataRows = 0;
    Click(*pane, 1371);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_iAllData == 1; }, 5000));
    EXPECT_FALSE(pane->GetDlgItem(7313)->GetWidget()->isVisible()) << "Load more hides while All data is ticked";
    Find(*pane, text);
    const CString total = CString::Formatted("/%d", static_cast<int>(expected.size()));
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "1" + total; }, 20000))
        << pane->m_strStatus.GetString() << " for " << text.GetString() << ": " << pane->m_strLastError.GetString()
        << "\n"
        << definition->m_strSQL.GetString();
    std::vector<std::pair<int, int>> hits;
    const auto shownHits = [&]
    {
        hits.clear();
        for (const auto& hit : view->GetFindHits())
            hits.emplace_back(hit.m_nRow, hit.m_nColumn);
        return hits;
    };
    // A taller window shows more rows: the table fetches them, and the hits of those rows
    // are read without a step.
    m_report->GetChildMainFrame()->GetWidget()->resize(900, 760);
    const auto shownRows = [&] { return static_cast<size_t>(Rows().GetTopIndex() + Rows().GetCountPerPage()); };
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const size_t read = std::min(expected.size(), shownRows());
            return shownHits().size() == expected.size() && read > 1 &&
                   std::equal(expected.begin(), expected.begin() + static_cast<long>(read), hits.begin());
        },
        20000))
        << shownRows() << " rows shown";
    EXPECT_EQ(pane->m_strStatus, "1" + total);
    EXPECT_GE(definition->m_strSQL.Find("RELRECNBR"), 0) << definition->m_strSQL.GetString();
    EXPECT_TRUE(PumpUntil([&] { return !manager->IsRunning() && manager->FindColumn("RELRECNBR") == 0; }, 20000))
        << "the report ran again with its row numbers first";
    QTest::keyClick(FindEdit(*pane), Qt::Key_Return);
    EXPECT_TRUE(PumpUntil([&] { return pane->m_strStatus == "2" + total; }, 10000)) << pane->m_strStatus.GetString();
    EXPECT_EQ(view->GetFindIndex(), 1);

    // A text no row holds.
    Find(*pane, "zzqqxx");
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "No hits"; }, 20000)) << pane->m_strStatus.GetString();
    EXPECT_EQ(pane->m_strLastError, CString::Formatted("No hits in %ld rows, all columns", manager->GetRecordCount()));

    // A statement that begins with WITH, run from the editor, is refused.
    auto* viewer = dynamic_cast<CMainFrame*>(m_report->GetChildMainFrame());
    CVantrelSQLView* editor = m_report->GetSQLView();
    if (!m_report->IsSQLPaneShown())
    {
        ASSERT_TRUE(ClickMenuBarCommand(*viewer, "&View", ID_DATAVIEW_VIEW_SQL));
    }
    auto* typed = qobject_cast<QTextEdit*>(editor->GetEditor().GetWidget());
    ASSERT_TRUE(PumpUntil([&] { return typed->isVisible(); }, 10000));
    QTest::mouseClick(typed->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(typed, Qt::Key_Delete);
    QTest::keyClicks(typed, "WITH J AS (SELECT JBNAME FROM QPFRDATA/QAPMJOBMI) SELECT * FROM J");
    QTest::keyClick(typed, Qt::Key_F5);
    ASSERT_TRUE(PumpUntil([&] { return definition->m_strSQL.Left(4) == "WITH" && !manager->IsRunning(); }, 20000))
        << definition->m_strSQL.GetString();
    ListRowMouse::ClickRow(Rows(), 0);
    Find(*pane, "q");
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            return pane->m_strLastError ==
                   "The 'All data' option does not support 'WITH' SQL statements.  Use the Duplicate option first.";
        },
        10000))
        << pane->m_strLastError.GetString();
}
// A report sheet's page by clicks: Record Quick View from the row menu, the Report SQL
// tab, a press on the page: a text that only the statement box holds is one hit of the page;
// the next step narrows the search to that box, whose every occurrence is then a hit.
TEST_F(FindPaneUserPathTest, APagesOneHitInItsStatementBoxNarrowsTheSearchToThatBox)
{
    CVantrelFindPane* pane = OpenPaneOverReport();
    ASSERT_NE(pane, nullptr);
    CAppPropertySheet* sheet = OpenQuickViewSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(ClickSheetTabByCaption(*sheet, "Report SQL"));
    CAppPropertyPage* page = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            page = dynamic_cast<CAppPropertyPage*>(sheet->GetCurrentPage());
            return page && page->GetDlgItem(kStatementBox) && page->m_bInitDone;
        },
        10000));
    auto* statement = dynamic_cast<CEdit*>(page->GetDlgItem(kStatementBox));
    ASSERT_NE(statement, nullptr);
    CString sql;
    statement->GetWindowText(sql);
    const int occurrences = static_cast<int>(sql.Q().count(QStringLiteral("TASKCOUNT"), Qt::CaseInsensitive));
    ASSERT_GE(occurrences, 2) << sql.GetString();
    QWidget* surface = page->GetWidget();
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(surface->width() - 3, surface->height() - 3));

    Find(*pane, "taskcount");
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "1/1"; }, 10000))
        << pane->m_strStatus.GetString() << " " << pane->m_strTargetCaption.GetString() << ": "
        << pane->m_strLastError.GetString();
    EXPECT_EQ(pane->m_iKind, 9);
    ASSERT_EQ(page->GetFindHits().size(), 1u);
    EXPECT_EQ(page->GetFindHits()[0].m_nRow, static_cast<int>(kStatementBox));
    const int first = static_cast<int>(sql.Q().indexOf(QStringLiteral("TASKCOUNT"), 0, Qt::CaseInsensitive));
    const auto selection = [&]
    {
        int start = 0;
        int end = 0;
        statement->GetSel(start, end);
        return std::pair{start, end};
    };
    EXPECT_EQ(selection(), std::pair(first, first + 9));

    QTest::keyClick(FindEdit(*pane), Qt::Key_Return);
    const CString total = CString::Formatted("/%d", occurrences);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "1" + total; }, 10000)) << pane->m_strStatus.GetString();
    EXPECT_EQ(pane->m_iKind, 11);
    EXPECT_EQ(pane->m_strTargetCaption.Right(27), " - Property page's edit box")
        << pane->m_strTargetCaption.GetString();
    QTest::keyClick(FindEdit(*pane), Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "2" + total; }, 10000)) << pane->m_strStatus.GetString();
    const int second = static_cast<int>(sql.Q().indexOf(QStringLiteral("TASKCOUNT"), first + 1, Qt::CaseInsensitive));
    EXPECT_EQ(selection(), std::pair(second, second + 9));
    EXPECT_EQ(pane->m_iKind, 11) << "the box stays the target";
    sheet->DestroyWindow();
}
// A click on the list of a report sheet's start page makes that list the target (a page's
// list, kind 10): a text its cells hold is found in them.
TEST_F(FindPaneUserPathTest, APagesListIsSearchedAsAList)
{
    CVantrelFindPane* pane = OpenPaneOverReport();
    ASSERT_NE(pane, nullptr);
    CAppPropertySheet* sheet = OpenQuickViewSheet();
    ASSERT_NE(sheet, nullptr);
    CVirtualListCtrl* list = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            list = sheet->GetActivePageList();
            return list && list->GetSafeHwnd() && list->IsWindowVisible() && list->GetItemCount() > 2;
        },
        10000));
    const int columns = list->GetHeaderCtrl()->GetItemCount();
    CString text;
    std::vector<std::pair<int, int>> expected;
    for (int row = 0; row < list->GetItemCount() && text.IsEmpty(); ++row)
        for (int column = 0; column < columns && text.IsEmpty(); ++column)
            if (const CString cell = list->GetItemText(row, column); cell.GetLength() >= 3 && cell.Q().at(0).isLetter())
                text = cell.Left(3);
    ASSERT_FALSE(text.IsEmpty());
    for (int row = 0; row < list->GetItemCount(); ++row)
        for (int column = 0; column < columns; ++column)
            if (list->GetItemText(row, column).Q().contains(text.Q(), Qt::CaseInsensitive))
                expected.emplace_back(row, column);

    // A press below the rows: a row's click asks the page's own question.
    QWidget* viewport = ListRowMouse::Table(*list)->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(4, viewport->height() - 4));
    Find(*pane, text);
    const CString total = CString::Formatted("/%d", static_cast<int>(expected.size()));
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "1" + total; }, 10000))
        << pane->m_strStatus.GetString() << " " << pane->m_strTargetCaption.GetString() << " for " << text.GetString();
    EXPECT_EQ(pane->m_iKind, 10);
    EXPECT_EQ(pane->m_strTargetCaption.Right(23), " - Property page's list") << pane->m_strTargetCaption.GetString();
    std::vector<std::pair<int, int>> hits;
    for (const auto& hit : list->GetFindHits())
        hits.emplace_back(hit.m_nRow, hit.m_nColumn);
    EXPECT_EQ(hits, expected);
    sheet->DestroyWindow();
}

// The table heading's filter dialog, pressed in: its controls are searched (a dialog,
// kind 17), the field box's hit selected first; once the dialog is closed the next find
// searches the table again.
TEST_F(FindPaneUserPathTest, ADialogPressedInIsSearchedUntilItCloses)
{
    CVantrelFindPane* pane = OpenPaneOverReport();
    ASSERT_NE(pane, nullptr);
    CVantrelDataView* view = m_report->GetDataView();
    QHeaderView* header = ListRowMouse::Table(Rows())->horizontalHeader();
    ChooseFromPopupWhenShown(ID_LIST_COLUMN_FILTER);
    RightClickThroughWindow(header->viewport(), QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    CVantrelFilterDlg* dialog = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            dialog = view->GetFilterDialog();
            return dialog && dialog->m_bInitDone;
        },
        10000));
    CString field;
    dialog->GetDlgItemText(static_cast<int>(IDC_FILTER_FIELD), field);
    ASSERT_GE(field.GetLength(), 3);
    const CString text = field.Left(3);
    // What a user sees holding the text: the dialog's controls in their order.
    std::vector<int> expected;
    for (CWnd* control = dialog->GetWindow(GW_CHILD); control; control = control->GetWindow(GW_HWNDNEXT))
    {
        CString shown;
        control->GetWindowText(shown);
        if (shown.Q().contains(text.Q(), Qt::CaseInsensitive))
            expected.push_back(control->GetDlgCtrlID());
    }
    ASSERT_FALSE(expected.empty());
    QWidget* surface = dialog->GetWidget();
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(surface->width() - 2, surface->height() - 2));

    Find(*pane, text);
    const CString total = CString::Formatted("/%d", static_cast<int>(expected.size()));
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "1" + total; }, 10000))
        << pane->m_strStatus.GetString() << " " << pane->m_strTargetCaption.GetString() << ": "
        << pane->m_strLastError.GetString();
    EXPECT_EQ(pane->m_iKind, 17);
    EXPECT_EQ(pane->m_strTargetCaption.Right(9), " - Dialog") << pane->m_strTargetCaption.GetString();
    std::vector<int> hits;
    for (const auto& hit : dialog->GetFindHits())
        hits.push_back(hit.m_nRow);
    EXPECT_EQ(hits, expected);
    if (expected.size() > 1)
    {
        QTest::keyClick(FindEdit(*pane), Qt::Key_Return);
        EXPECT_TRUE(PumpUntil([&] { return pane->m_strStatus == "2" + total; }, 10000)) << pane->m_strStatus.GetString();
    }

    // Closed: the table is the target again.
    dialog->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return view->GetFilterDialog() == nullptr; }, 10000));
    const CString cell = Rows().GetItemText(0, 0).Left(2);
    ASSERT_FALSE(cell.IsEmpty());
    Find(*pane, cell);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus.Left(2) == "1/"; }, 10000))
        << pane->m_strStatus.GetString() << ": " << pane->m_strLastError.GetString();
    EXPECT_EQ(pane->m_iKind, 1);
}
} // namespace

// The job-wait start wizard from the component root's menu: a press on its welcome page,
// Ctrl+F, a text one of the page's controls shows, Enter: that control is the hit (a
// wizard page, kinds 13 to 16).
TEST_F(FindPaneUserPathTest, AWizardsPagePressedInIsSearched)
{
    InstallWizSheetWindows();
    ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_VORSKER allowed"), "ok");
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    CRect label;
    ASSERT_TRUE(m_tree->GetTreeCtrl().GetItemRect(m_tree->GetRootItem(), label, TRUE));
    // The root's menu is built from the host while the click is handled: the choice waits for it.
    PopupItemStates states;
    ChooseFromPopupWhenShown(32936, &states);
    RightClickThroughWindow(TreeWidget()->viewport(),
                            TreeWidget()->viewport()->mapFrom(TreeWidget(), QPoint(label.CenterPoint().x, label.CenterPoint().y)));
    EXPECT_TRUE(states.enabled[32936]);
    CVKWizSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (sheet = HostedVKWizard(*m_window)) != nullptr; }, 30000))
        << Logged().right(2000).toStdString();
    struct WizardClose
    {
        CVKWizSheet* sheet;
        ~WizardClose() { sheet->GetParentFrame()->SendMessage(WM_CLOSE); }
    } closing{sheet};
    CVKWizWelcome* page = ShowingPage<CVKWizWelcome>(*sheet);
    ASSERT_NE(page, nullptr);

    // A word of the first control with a text, and every control that shows it.
    CString word;
    for (CWnd* control = page->GetWindow(GW_CHILD); control && word.IsEmpty(); control = control->GetWindow(GW_HWNDNEXT))
    {
        CString shown;
        control->GetWindowText(shown);
        for (const QString& part : shown.Q().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (part.size() >= 6 && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isLetter(); }))
            {
                word = CString(part);
                break;
            }
    }
    ASSERT_FALSE(word.IsEmpty());
    int holding = 0;
    for (CWnd* control = page->GetWindow(GW_CHILD); control; control = control->GetWindow(GW_HWNDNEXT))
    {
        CString shown;
        control->GetWindowText(shown);
        holding += shown.Q().contains(word.Q(), Qt::CaseInsensitive) ? 1 : 0;
    }

    auto* pane = dynamic_cast<CVantrelFindPane*>(m_window->m_findPane.Get());
    ASSERT_NE(pane, nullptr);
    QWidget* surface = page->GetWidget();
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(surface->width() - 3, surface->height() - 3));
    QTest::keyClick(surface, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(PumpUntil([&] { return pane->IsPaneVisible() != FALSE && pane->IsInitComplete(); }, 10000));
    Find(*pane, word);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus.Left(2) == "1/"; }, 10000))
        << pane->m_strStatus.GetString() << " " << pane->m_strTargetCaption.GetString() << ": "
        << pane->m_strLastError.GetString() << " for " << word.GetString();
    EXPECT_GE(pane->m_iKind, 13);
    EXPECT_LE(pane->m_iKind, 16);
    EXPECT_EQ(pane->m_strStatus, CString::Formatted("1/%d", holding));
    ASSERT_FALSE(page->GetFindHits().empty());
    CString found;
    page->GetDlgItem(page->GetFindHits()[0].m_nRow)->GetWindowText(found);
    EXPECT_TRUE(found.Q().contains(word.Q(), Qt::CaseInsensitive)) << found.GetString();
}

// The main window's debug log: a press in its log text, then Ctrl+F, makes that rich edit
// box the target (a property page's rich edit box, kind 12); every occurrence of a text
// the log holds is a hit, stepped in order.
TEST_F(FindPaneUserPathTest, ThePressedRichEditBoxOfAPageIsSearchedOnItsOwn)
{
    // A log of the test's own with a marker line three times.
    QTemporaryDir folder;
    const CString previous = g_strLogFilePath;
    CVantrelLog::Close();
    g_strLogFilePath = CString(folder.filePath(QStringLiteral("find.log")));
    struct LogBack
    {
        CString path;
        ~LogBack()
        {
            CVantrelLog::Close();
            g_strLogFilePath = path;
        }
    } back{previous};
    for (int i = 0; i < 3; ++i)
        VANTREL_LOG("Marker line for the log search", LOG_ERROR, "FindPaneUserPathTest");
    CVantrelLog::Close();

    auto* pane = dynamic_cast<CVantrelFindPane*>(m_window->m_findPane.Get());
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(ClickMenuBarCommand(*m_window, "&View", ID_VIEW_DEBUG_LOG));
    auto* sheet = dynamic_cast<CVantrelDebugLogSheet*>(ShownSheet());
    ASSERT_NE(sheet, nullptr);
    auto* log = qobject_cast<QTextEdit*>(sheet->m_page.m_wndLog.GetWidget());
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return log->toPlainText().count(QStringLiteral("Marker line")) >= 3; }, 10000));
    CString text;
    sheet->m_page.m_wndLog.GetWindowText(text);
    std::vector<int> expected;
    for (int at = static_cast<int>(text.Q().indexOf(QStringLiteral("marker line"), 0, Qt::CaseInsensitive)); at >= 0;
         at = static_cast<int>(text.Q().indexOf(QStringLiteral("marker line"), at + 1, Qt::CaseInsensitive)))
        expected.push_back(at);
    ASSERT_GE(expected.size(), 3u);

    QTest::mouseClick(log->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::keyClick(log, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(PumpUntil([&] { return pane->IsPaneVisible() != FALSE && pane->IsInitComplete(); }, 10000));
    // Ctrl+F brings the find tab in front of the other panes of its group.
    ASSERT_TRUE(FindEdit(*pane)->isVisible());
    // The text typed and Enter in the find box: the first hit; Enter again the next one.
    Find(*pane, "marker line");
    const CString total = CString::Formatted("/%d", static_cast<int>(expected.size()));
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "1" + total; }, 10000))
        << pane->m_strStatus.GetString() << " " << pane->m_strTargetCaption.GetString() << ": "
        << pane->m_strLastError.GetString();
    EXPECT_EQ(pane->m_iKind, 12);
    EXPECT_EQ(pane->m_strTargetCaption.Right(32), " - Property page's rich edit box") << pane->m_strTargetCaption.GetString();
    std::vector<int> hits;
    for (const auto& hit : sheet->m_page.GetFindHits())
        hits.push_back(hit.m_nColumn);
    EXPECT_EQ(hits, expected);
    const auto selection = [&]
    {
        int start = 0;
        int end = 0;
        sheet->m_page.m_wndLog.GetSel(start, end);
        return std::pair(start, end);
    };
    EXPECT_EQ(selection(), std::pair(expected[0], expected[0] + 11));
    QTest::keyClick(FindEdit(*pane), Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "2" + total; }, 10000)) << pane->m_strStatus.GetString();
    EXPECT_EQ(selection(), std::pair(expected[1], expected[1] + 11));
    // Then First and Last.
    Click(*pane, 2406);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "1" + total; }, 10000)) << pane->m_strStatus.GetString();
    Click(*pane, 2407);
    const int last = static_cast<int>(expected.size());
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == CString::Formatted("%d", last) + total; }, 10000))
        << pane->m_strStatus.GetString();
    EXPECT_EQ(selection(), std::pair(expected.back(), expected.back() + 11));
    sheet->DestroyWindow();
}
