// The column descriptions of the local databases from the main window's Edit menu, by real
// events: searched by name and by description, moved into the UI database and deleted, on
// copies of the catalogue files read back afterwards.
#include "ReportWindowHostSuite.h"

#include "AppCommandIds.h"
#include "CatalogueCopies.h"
#include "CodeLookups.h"
#include "ColumnSearchDlg.h"
#include "ExplorerViews.h"
#include "MenuBarClick.h"
#include "ModalDialogRun.h"
#include "PumpUntil.h"
#include "SheetFactories.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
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
        // The dialog changes the catalogue files: it works on copies.
        ASSERT_TRUE(m_catalogues.Make());
    }
    std::vector<CString> FileRows(const char* code, const char* sql) const { return m_catalogues.Rows(code, sql); }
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
    // Types the description, searches, and gives the rows found.
    static std::vector<CString> SearchText(CColumnSearchDlg& dialog, const QString& text)
    {
        Type(dialog, kDescriptionEdit, text);
        ClickDialogControl(dialog, kSearch);
        return Rows(dialog);
    }

    CatalogueCopies m_catalogues;
};
} // namespace

TEST_F(ColumnSearchUserPathTest, EditColumnSearchFindsMovesAndDeletesTheDescriptionsAsTypedAndNeverTheUIDatabasesRows)
{
    ASSERT_NE(GetDialogFactory("CColumnSearchDlg"), nullptr);
    std::vector<CString> bothEmpty, byText, byName, percent, quoted, quotedMoved, utilization, deleted, queued,
        queuedMoved, uiMoved, uiDeleted;
    CString title;
    const bool shown = AnswerModalDuring<CColumnSearchDlg>(
        [&](CColumnSearchDlg& dialog)
        {
            dialog.GetWindowText(title);
            ClickDialogControl(dialog, kSearch);
            bothEmpty = Rows(dialog);
            byText = SearchText(dialog, "cpu");
            Type(dialog, kDescriptionEdit, "");
            Type(dialog, kNameEdit, "sysptu");
            ClickDialogControl(dialog, kSearch);
            byName = Rows(dialog);
            Type(dialog, kNameEdit, "");
            // A typed % or _ is no wildcard; an apostrophe does not break the statement.
            percent = SearchText(dialog, "B%y");
            percent.push_back(CString::Formatted("%d", static_cast<int>(SearchText(dialog, "Busy (%)").size())));
            quoted = SearchText(dialog, "o'b");
            // A description with an apostrophe is moved, one with "%" deleted.
            quoted = SearchText(dialog, "server's");
            SelectRows(dialog, {"RMTDBCPU"});
            ClickDialogControl(dialog, kMove);
            quotedMoved = Rows(dialog);
            utilization = SearchText(dialog, "utilization (%)");
            SelectRows(dialog, {"CPUPCTINT"});
            ClickDialogControl(dialog, kDelete);
            deleted = Rows(dialog);
            queued = SearchText(dialog, "cpu queued");
            SelectRows(dialog, {"CPUQUEUED"});
            ClickDialogControl(dialog, kMove);
            queuedMoved = Rows(dialog);
            // The UI database's own rows are neither copied nor deleted.
            SearchText(dialog, "cpu used");
            SelectRows(dialog, {"SYSPTU"});
            ClickDialogControl(dialog, kMove);
            uiMoved = Rows(dialog);
            SelectRows(dialog, {"SYSPTU"});
            ClickDialogControl(dialog, kDelete);
            uiDeleted = Rows(dialog);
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
    for (const char* row : {"UI SYSCTA 2", "UI SYSPTU 2", "CS CPUQUEUED 2"})
        EXPECT_NE(std::find(byText.begin(), byText.end(), CString(row)), byText.end())
            << row << ": both databases, a line width of 1 shown as 2";
    EXPECT_EQ(byName, (std::vector<CString>{"UI SYSPTU 2"})) << "a name typed in lower case";
    EXPECT_EQ(percent, (std::vector<CString>{"1"})) << "B%y finds nothing, Busy (%) its one row";
    EXPECT_EQ(quoted, (std::vector<CString>{"CS RMTDBCPU 2"}));
    EXPECT_EQ(quotedMoved, (std::vector<CString>{"UI RMTDBCPU 2"}));
    EXPECT_EQ(utilization, (std::vector<CString>{"CS CPUPCTINT 2"}));
    EXPECT_TRUE(deleted.empty());
    EXPECT_EQ(queued, (std::vector<CString>{"CS CPUQUEUED 2"}));
    EXPECT_EQ(queuedMoved, (std::vector<CString>{"UI CPUQUEUED 2"}));
    EXPECT_EQ(uiMoved, (std::vector<CString>{"UI SYSPTU 2"}));
    EXPECT_EQ(uiDeleted, uiMoved);

    // Read back from the files: the moved rows are the UI database's alone, as typed.
    EXPECT_EQ(FileRows("UI", "SELECT LINEWIDTH FROM COLUMNDESCS WHERE RCNAM = 'CPUQUEUED'"), std::vector<CString>{"2"});
    EXPECT_EQ(FileRows("UI", "SELECT RCDESC || '|' || COALESCE(PATTERNINDEX, '<null>') || '|' || BORDERWIDTH FROM "
                             "COLUMNDESCS WHERE RCNAM = 'RMTDBCPU'"),
              std::vector<CString>{"Remote database server's CPU (ms)|<null>|1"});
    EXPECT_EQ(FileRows("CS", "SELECT RCNAM FROM COLUMNDESCS ORDER BY RCNAM"), std::vector<CString>{});
    EXPECT_EQ(FileRows("UI", "SELECT COUNT(*) FROM COLUMNDESCS WHERE RCNAM IN ('SYSPTU', 'CPUPCTINT')"),
              std::vector<CString>{"1"});
}
