// The owner-data list control over a result of the simulated host: the row count and
// 1054 after each run, cells from the row cache, cache hints as windows of the visible
// rows while scrolling, the refresh re-running the statement, and copies and exports of
// every row through the list.
#include "ListHostWindow.h"
#include "CopyOptions.h"
#include "ODBCDataManager.h"
#include "ODBCDialogDataSource.h"
#include "OdbcTestHelpers.h"
#include "PumpUntil.h"
#include "ResourceLibrary.h"
#include "SampleResourceIds.h"
#include "SqlHostTest.h"
#include "UiIds.h"
#include "VantrelDlg.h"
#include "VantrelPreferences.h"
#include "VirtualListCtrl.h"

#include "CWnd.h"
#include "ListCtrlView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The dialog around the list: it records the row counts the list reports.
class RowCountHost : public ListHostWindow
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_VANTREL_LIST_ROW_COUNT)
            m_vecCounts.push_back(static_cast<int>(lParam));
        return ListHostWindow::WindowProc(message, wParam, lParam);
    }
    std::vector<int> m_vecCounts;
};

// Records the windows the list asks the cache for, apart from exports.
class CountingManager : public CODBCDataManager
{
public:
    using CODBCDataManager::CODBCDataManager;
    void PrepareCache(long first, long last, BOOL exportRows, BOOL backward, BOOL keepCache) override
    {
        if (!exportRows)
            m_vecWindows.emplace_back(first, last);
        CODBCDataManager::PrepareCache(first, last, exportRows, backward, keepCache);
    }
    std::vector<std::pair<long, long>> m_vecWindows;
};

// A dialog of the sample library whose list shows the rows of the dialog's own data
// manager: the manager reports to the dialog, the dialog fills the list.
class CListDlg : public CVantrelDlg
{
public:
    CListDlg() : CVantrelDlg(IDD_SAMPLE) {}
    IDialogDataSource* GetDataManager() override { return m_pSource.get(); }
    BOOL DoInit() override
    {
        if (!CVantrelDlg::DoInit())
            return FALSE;
        if (!m_list.SubclassDlgItem(IDC_SAMPLE_LIST, this))
            return FALSE;
        AddControl(IDC_SAMPLE_LIST, 0, 0, 1, 1, -1, &m_list);
        return TRUE;
    }
    CVirtualListCtrl m_list;
    std::unique_ptr<CODBCDialogDataSource> m_pSource;
};

class OwnerDataListTest : public SqlHostTest
{
protected:
    static void TearDownTestSuite()
    {
        resources::UnloadResourceLibrary();
        SqlHostTest::TearDownTestSuite();
    }
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(
            resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelSampleMRI.so", error))
            << error.toStdString();
        SqlHostTest::SetUpTestSuite();
        ASSERT_TRUE(s_host);
        std::vector<std::string> statements = NumberTableStatements();
        std::string failure;
        ASSERT_TRUE(RunStatements(s_host->DefaultConnectionString(), statements, failure)) << failure;
    }

    void SetUp() override
    {
        SqlHostTest::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        m_list.m_bOwnerData = TRUE;
        ASSERT_TRUE(m_list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 380, 280), &m_host,
                                  2348));
    }
    void TearDown() override
    {
        if (m_host.GetSafeHwnd())
            m_host.DestroyWindow();
        SqlHostTest::TearDown();
    }
    // A manager on its own SQL worker, as the dialogs make them.
    std::unique_ptr<CountingManager> Manager(CVantrelQueryDefinition* definition)
    {
        return std::make_unique<CountingManager>(definition, &m_list, FALSE, 0, CString(), TRUE, TRUE, nullptr,
                                                 nullptr, FALSE);
    }
    bool WaitForCounts(size_t n)
    {
        return PumpUntil([&] { return m_host.m_vecCounts.size() >= n; }, 30000);
    }
    ListCtrlView* View() { return dynamic_cast<ListCtrlView*>(m_list.GetWidget()); }

    RowCountHost m_host;
    CVirtualListCtrl m_list;
};

TEST_F(OwnerDataListTest, FiftyThousandRowsScrollThroughVisibleWindowsAndExportWhole)
{
    auto definition = Definition("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 50000 ORDER BY N");
    auto manager = Manager(definition.get());
    ASSERT_TRUE(m_list.AttachDataManager(manager.get(), nullptr, &m_host));
    ASSERT_TRUE(WaitForCounts(1)) << manager->GetMessageLog().ToStdString();
    EXPECT_EQ(m_host.m_vecCounts, std::vector<int>{50000});
    ASSERT_EQ(m_list.GetItemCount(), 50000);
    ASSERT_EQ(m_list.CListCtrl::GetColumnCount(), 2);
    EXPECT_EQ(m_list.GetColumnHeading(1), "M") << "a column without a caption of its own is headed by its name once";
    EXPECT_FALSE(m_list.IsBusy());
    EXPECT_EQ(m_list.GetItemText(3, 1), "6");

    // To the end with the keyboard: the cache is asked for windows of the rows shown.
    const int perPage = std::max(1, m_list.GetCountPerPage());
    manager->m_vecWindows.clear();
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, View()->visualRect(View()->model()->index(0, 0)).center());
    QTest::keyClick(View(), Qt::Key_End, Qt::ControlModifier);
    ASSERT_TRUE(PumpUntil([&] { return m_list.GetItemText(49999, 0) == "49999"; }))
        << m_list.CListCtrl::GetTopIndex() << " " << manager->m_vecWindows.size() << " " << perPage;
    EXPECT_EQ(m_list.GetItemText(49999, 1), "99998");
    ASSERT_FALSE(manager->m_vecWindows.empty());
    for (const auto& [first, last] : manager->m_vecWindows)
    {
        EXPECT_LE(last - first, perPage + 8) << first << "-" << last;
        EXPECT_GE(last, 49999 - perPage) << first << "-" << last;
    }
    EXPECT_FALSE(manager->IsRowInCache(1000));
    // The same rows painted again ask nothing more.
    const size_t asked = manager->m_vecWindows.size();
    m_list.GetWidget()->repaint();
    EXPECT_EQ(manager->m_vecWindows.size(), asked);

    // Every row into a CSV file through the list's selection.
    CVantrelPreferences::SetInt("CopyAll", 1, FALSE);
    CCopyOptions csv;
    ASSERT_TRUE(CVantrelPreferences::GetCSVOutputFormat(csv));
    manager->SetCopyOptions(&csv);
    QTemporaryDir folder;
    QFile file(folder.filePath("rows.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    manager->GetItemText(&file, &m_list);
    file.close();
    CVantrelPreferences::SetInt("CopyAll", 0, FALSE);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    ASSERT_GE(lines.size(), 50000);
    // Columns without captions of their own are headed by their names once: one heading line.
    EXPECT_EQ(lines.size(), 50001) << "one heading line and every row";
    EXPECT_EQ(lines[0].trimmed(), "N,M,");
    EXPECT_EQ(lines.last().trimmed(), "49999,99998,");
    EXPECT_EQ(lines[1].trimmed(), "0,0,");
}

TEST_F(OwnerDataListTest, RefreshRunsTheStatementAgainAndReportsTheNewCount)
{
    auto definition = Definition("SELECT N FROM QGPL/BIG WHERE N < 25 ORDER BY N");
    auto manager = Manager(definition.get());
    ASSERT_TRUE(m_list.AttachDataManager(manager.get(), nullptr, &m_host));
    ASSERT_TRUE(WaitForCounts(1));
    EXPECT_EQ(m_list.GetItemCount(), 25);

    definition->SetSQL("SELECT N FROM QGPL/BIG WHERE N < 7 ORDER BY N");
    m_list.Refresh();
    ASSERT_TRUE(WaitForCounts(2)) << manager->GetMessageLog().ToStdString();
    EXPECT_EQ(m_host.m_vecCounts, (std::vector<int>{25, 7}));
    EXPECT_EQ(m_list.GetItemCount(), 7);
    EXPECT_EQ(m_list.GetItemText(6, 0), "6");
    EXPECT_EQ(m_list.GetItemText(7, 0), "");

    // The window copy writes every row in the options' markup, headings first.
    CCopyOptions html;
    ASSERT_TRUE(CVantrelPreferences::GetHTMLOutputFormat(html));
    const CString rows = m_list.CopyRows(html, true);
    EXPECT_EQ(rows.Q().count(html.m_strRowStart.Q()), 8);
    EXPECT_TRUE(rows.Q().contains(html.m_strCellStart.Q() + "6" + html.m_strCellEnd.Q()));
}

TEST_F(OwnerDataListTest, ADialogsOwnRunFillsTheListOnItsTemplate)
{
    CListDlg dialog;
    ASSERT_TRUE(dialog.DoModeless());
    ASSERT_TRUE(PumpUntil([&] { return dialog.m_bInitDone == TRUE; }));
    auto definition = Definition("SELECT N, N * 3 AS T FROM QGPL/BIG WHERE N < 12 ORDER BY N");
    CODBCDataManager manager(definition.get(), &dialog, FALSE, 0, CString(), TRUE, TRUE, nullptr, nullptr, FALSE);
    dialog.m_pSource = std::make_unique<CODBCDialogDataSource>(&manager);
    ASSERT_TRUE(dialog.m_list.AttachDataManager(&manager, nullptr, &dialog));
    EXPECT_EQ(manager.m_hOwnerWnd, dialog.GetSafeHwnd()) << "the dialog keeps the run's end";
    ASSERT_TRUE(PumpUntil([&] { return dialog.m_list.GetItemCount() == 12 && !manager.IsRunning(); }, 30000))
        << manager.GetMessageLog().ToStdString();
    EXPECT_EQ(dialog.m_list.GetColumnHeading(1), "T");
    EXPECT_EQ(dialog.m_list.GetItemText(11, 1), "33");
    dialog.DestroyWindow();
}
} // namespace
