// The column descriptions of the local databases from the main window's Edit menu, by real
// events: searched by name and by description, moved into the UI database and deleted.
#include "ReportWindowHostSuite.h"

#include "AppCommandIds.h"
#include "CodeLookups.h"
#include "ColumnSearchDlg.h"
#include "ExplorerViews.h"
#include "MenuBarClick.h"
#include "ModalDialogRun.h"
#include "PumpUntil.h"
#include "SheetFactories.h"

#include <QtTest/QTest>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace
{
constexpr int kNameEdit = 4179;
constexpr int kDescriptionEdit = 4073;
constexpr int kSearch = 7058;
constexpr int kMove = 7061;
constexpr int kDelete = 1071;

class ColumnSearchUserPathTest : public ReportWindowHostSuite
{
protected:
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        InstallExplorerViews();
    }
    static void Type(CColumnSearchDlg& dialog, int id, const QString& text)
    {
        QWidget* edit = dialog.GetDlgItem(id)->GetWidget();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // The list's rows as "DB RCNAM LINEWIDTH".
    static std::vector<CString> Rows(CColumnSearchDlg& dialog)
    {
        std::vector<CString> rows;
        for (int i = 0; i < dialog.m_listCtrl.GetItemCount(); ++i)
            rows.push_back(dialog.m_listCtrl.GetItemText(i, 0) + " " + dialog.m_listCtrl.GetItemText(i, 1) + " " +
                               dialog.m_listCtrl.GetItemText(i, 7));
        return rows;
    }
    static void SelectRows(CColumnSearchDlg& dialog, const std::vector<CString>& names)
    {
        auto* view = qobject_cast<QAbstractItemView*>(dialog.m_listCtrl.GetWidget());
        ASSERT_NE(view, nullptr);
        bool first = true;
        for (int i = 0; i < dialog.m_listCtrl.GetItemCount(); ++i)
            if (std::find(names.begin(), names.end(), dialog.m_listCtrl.GetItemText(i, 1)) != names.end())
            {
                view->scrollTo(view->model()->index(i, 1));
                QTest::mouseClick(view->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier,
                                  view->visualRect(view->model()->index(i, 1)).center());
                first = false;
            }
    }
};
} // namespace

TEST_F(ColumnSearchUserPathTest, EditColumnSearchFindsTheDescriptionsAsTypedAndNeverDeletesTheUIDatabasesRows)
{
    ASSERT_NE(GetDialogFactory("CColumnSearchDlg"), nullptr);
    std::vector<CString> bothEmpty, byText, byName, percent, quoted, afterMove, afterDelete;
    CString title;
    const bool shown = AnswerModalDuring<CColumnSearchDlg>(
        [&](CColumnSearchDlg& dialog)
        {
            dialog.GetWindowText(title);
            ClickDialogControl(dialog, kSearch);
            bothEmpty = Rows(dialog);
            Type(dialog, kDescriptionEdit, "cpu");
            ClickDialogControl(dialog, kSearch);
            byText = Rows(dialog);
            Type(dialog, kDescriptionEdit, "");
            Type(dialog, kNameEdit, "sysptu");
            ClickDialogControl(dialog, kSearch);
            byName = Rows(dialog);
            Type(dialog, kNameEdit, "");
            // A typed % or _ is no wildcard; an apostrophe does not break the statement.
            Type(dialog, kDescriptionEdit, "B%y");
            ClickDialogControl(dialog, kSearch);
            percent = Rows(dialog);
            Type(dialog, kDescriptionEdit, "Busy (%)");
            ClickDialogControl(dialog, kSearch);
            percent.push_back(CString::Formatted("%d", dialog.m_listCtrl.GetItemCount()));
            Type(dialog, kDescriptionEdit, "o'b");
            ClickDialogControl(dialog, kSearch);
            quoted = Rows(dialog);
            // The UI database's own rows are neither copied nor deleted.
            Type(dialog, kDescriptionEdit, "cpu used");
            ClickDialogControl(dialog, kSearch);
            SelectRows(dialog, {"SYSPTU"});
            ClickDialogControl(dialog, kMove);
            afterMove = Rows(dialog);
            SelectRows(dialog, {"SYSPTU"});
            ClickDialogControl(dialog, kDelete);
            afterDelete = Rows(dialog);
        },
        [&]
        {
            ASSERT_TRUE(ClickMenuBarCommand(*m_window, "&Edit", ID_EDIT_COLUMN_SEARCH));
            // The chosen command may reach the window after the menu has closed.
            PumpUntil([&] { return !title.IsEmpty(); }, 60000);
        });
    ASSERT_TRUE(shown) << "37064 is enabled and opens the dialog";
    EXPECT_EQ(title, "Column Descriptions");
    EXPECT_TRUE(bothEmpty.empty());
    ASSERT_GE(byText.size(), 3u);
    EXPECT_NE(std::find(byText.begin(), byText.end(), CString("UI SYSCTA 2")), byText.end())
        << "a line width of 1 shows as 2";
    EXPECT_NE(std::find(byText.begin(), byText.end(), CString("UI SYSPTU 2")), byText.end());
    EXPECT_EQ(byName, (std::vector<CString>{"UI SYSPTU 2"})) << "a name typed in lower case";
    EXPECT_EQ(percent, (std::vector<CString>{"1"})) << "B%y finds nothing, Busy (%) its one row";
    EXPECT_TRUE(quoted.empty());
    EXPECT_EQ(afterMove, (std::vector<CString>{"UI SYSPTU 2"}));
    EXPECT_EQ(afterDelete, afterMove);
}
