// The indexes pane on the real main window and the demo host, by real events: a table's
// Table information menu in the explorer list shows the pane on its library and name, and
// the pane's Open as table view lists the table's indexes as the host's catalogue has them.
#include "HostObjectsUserPath.h"

#include "CodeLookups.h"
#include "DockingPaneClasses.h"
#include "FolderBaseLib.h"
#include "FolderBaseObject.h"
#include "IndexesPaneRules.h"
#include "ListCtrlView.h"
#include "Search.h"
#include "VantrelDataView.h"
#include "VantrelIndexesPane.h"
#include "VantrelSQLChildWnd.h"

#include <gtest/gtest.h>

namespace
{
constexpr UINT kIndexesPaneCommand = 38230;
constexpr int kLibraryEdit = 4182;
constexpr int kTableEdit = 4102;
constexpr int kTableViewButton = 5;

class IndexesPaneUserPathTest : public HostObjectsUserPath
{
protected:
    void SetUp() override
    {
        // As the program's start: the pane classes are there before the main window docks them.
        InstallSearch();
        HostObjectsUserPath::SetUp();
    }
    void TearDown() override
    {
        HostObjectsUserPath::TearDown();
        for (const char* pane : {"CVantrelLibFilterPane", "CVantrelFindPane", "CVantrelDATAPane", "CVantrelIndexesPane"})
            RegisterDockingPaneClass(pane, nullptr);
    }
};

TEST_F(IndexesPaneUserPathTest, ATablesIndexesPaneOpensItsIndexesAsTheHostListsThem)
{
    const int table = ClickObjectRow("Userlib", "Orders");
    ASSERT_GE(table, 0);
    ChooseFromRowMenu(table, kIndexesPaneCommand);
    ASSERT_FALSE(HasFatalFailure());

    CVantrelIndexesPane* pane = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            pane = dynamic_cast<CVantrelIndexesPane*>(m_window->m_IndexesPane.Get());
            return pane && pane->IsInitComplete() && pane->IsWindowVisible();
        },
        15000))
        << "the main window shows its indexes pane";
    CString text;
    pane->GetDlgItem(kLibraryEdit)->GetWindowText(text);
    EXPECT_EQ(text, "USERLIB");
    pane->GetDlgItem(kTableEdit)->GetWindowText(text);
    EXPECT_EQ(text, "ORDERS");

    QWidget* button = pane->GetDlgItem(kTableViewButton)->GetWidget();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    // The report opens as a window of the main window.
    CVantrelDataView* view = LoadedDataView(LoadedWindow(*m_window));
    ASSERT_NE(view, nullptr);
    const CString sql = IndexesReportStatement("USERLIB", "ORDERS", IndexKinds{});
    EXPECT_EQ(view->GetDefinition()->m_strSQL, sql) << "the pane's default kinds: SQL indexes and keyed files";
    EXPECT_EQ(view->GetDefinition()->m_strReportDesc, "Indexes report USERLIB ORDERS");

    LookupRows rows;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 100, m_window.get(), rows));
    QStringList hostIndexes;
    for (size_t i = 0; i < rows.rows.size(); ++i)
        hostIndexes << CString(rows.Value(i, "SYSTEM_INDEX_NAME")).Trim().Q();
    EXPECT_TRUE(hostIndexes.contains(QStringLiteral("ORDERSIX"))) << hostIndexes.join(' ').toStdString();
    QAbstractItemModel* model = ListRowMouse::Table(view->GetListCtrl())->model();
    ASSERT_EQ(model->rowCount(), static_cast<int>(rows.rows.size()));
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            if (const QString cell = model->data(model->index(row, column), Qt::DisplayRole).toString().trimmed();
                hostIndexes.contains(cell))
                shown << cell;
    EXPECT_EQ(shown, hostIndexes) << "each row names its index, in the host's order";
}
} // namespace
