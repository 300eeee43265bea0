// The copy-library and rename dialogs from the real main window on the demo host, by real
// events: a library row's "Copy library..." copies the library with its objects into the
// typed library, and its "Rename" refuses a bad and a taken name before the host renames it.
#include "HostActionsUserPath.h"

#include "CopyRenameIds.h"
#include "FolderZYVLib.h"
#include "FoldersResourceIds.h"
#include "HostActions.h"
#include "ModalDialogRun.h"
#include "NextModalDialog.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "QueueRuns.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "VantrelCopyLibDlg.h"
#include "VantrelRenameDlg.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

namespace
{
class CopyRenameUserPathTest : public HostActionsUserPath
{
protected:
    // The Libraries folder's library rows, once the list is idle.
    std::vector<int> LibraryRows()
    {
        LaunchComponentWindow();
        Open({"Zyvanth"});
        Open({"Zyvanth", "Libraries"});
        std::vector<int> rows;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                rows.clear();
                if (m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size(); ++i)
                    if (dynamic_cast<CFolderZYVLib*>(shown[i]))
                        rows.push_back(static_cast<int>(i));
                return !rows.empty();
            },
            60000));
        return rows;
    }
    CString LibraryAt(int row)
    {
        CString name = dynamic_cast<CFolderZYVLib*>(m_list->GetFolderArray()[row])->GetLibraryName();
        return name.Trim();
    }
    int SchemaCount(const CString& library)
    {
        return HostValue("SELECT COUNT(*) AS N FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = '" + library + "'", "N")
            .Q()
            .toInt();
    }
    std::vector<CString> ObjectNames(const CString& library)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                                "SELECT OBJNAME, OBJTYPE FROM TABLE(QSYS2/OBJECT_STATISTICS('" +
                                                    library + "', '*ALL')) X ORDER BY 1, 2",
                                                {}, 10000, m_window.get(), rows));
        std::vector<CString> names;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            names.push_back(CString(rows.Value(i, "OBJNAME")).Trim() + " " + CString(rows.Value(i, "OBJTYPE")).Trim());
        return names;
    }
};
} // namespace

TEST_F(CopyRenameUserPathTest, ALibraryRowsCopyLibraryCopiesItsObjectsIntoTheTypedLibrary)
{
    const std::vector<int> rows = LibraryRows();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(rows.empty());
    const CString source = LibraryAt(rows.front());
    const std::vector<CString> objects = ObjectNames(source);
    ASSERT_FALSE(objects.empty()) << source.ToStdString();
    ASSERT_EQ(SchemaCount("UPCOPY"), 0);

    CString shown;
    const auto ran = OnNextDialog<CVantrelCopyLibDlg>(
        [&](CVantrelCopyLibDlg& dialog)
        {
            dialog.GetDlgItem(static_cast<int>(IDC_CPYLIB_FROM))->GetWindowText(shown);
            Type(dialog, IDC_CPYLIB_TO, "upcopy");
            ClickDialogControl(dialog, IDOK);
        });
    ChooseFromRowMenu(rows.front(), ID_FOLDER_COPY_LIBRARY);
    ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << "the dialog opened";
    EXPECT_EQ(shown, source);
    ExpectQueueRan<CRemoteCommand>();
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 2);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand,
              "QSYS/CPYLIB FROMLIB(" + source + ") TOLIB(UPCOPY) CRTLIB(*YES) ");
    EXPECT_EQ(SchemaCount("UPCOPY"), 1);
    EXPECT_EQ(ObjectNames("UPCOPY"), objects);
    EXPECT_EQ(ObjectNames(source), objects) << "the source keeps its objects";
}

TEST_F(CopyRenameUserPathTest, ALibraryRowsRenameRefusesBadAndTakenNamesThenRenamesOnTheHost)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(UPTAKEN)"), 0);
    const std::vector<int> rows = LibraryRows();
    ASSERT_FALSE(HasFatalFailure());
    // Neither the copy's source (the first row) nor the collector's own library, whose
    // collection is in use.
    int row = -1;
    for (size_t i = 1; i < rows.size(); ++i)
        if (LibraryAt(rows[i]) != "QPFRDATA")
            row = rows[i];
    ASSERT_GE(row, 0) << "a second library is listed";
    const CString library = LibraryAt(row);
    ASSERT_EQ(SchemaCount("UPRENAMED"), 0);

    CString start;
    CString refusals[2];
    bool stayed[2] = {false, false};
    const auto ran = OnNextDialog<CVantrelRenameDlg>(
        [&](CVantrelRenameDlg& dialog)
        {
            dialog.GetDlgItem(static_cast<int>(IDC_RENAME_NEW))->GetWindowText(start);
            const char* refused[] = {"9bad", "uptaken"};
            for (int i = 0; i < 2; ++i)
            {
                Type(dialog, IDC_RENAME_NEW, refused[i]);
                ClickDialogControl(dialog, IDOK);
                stayed[i] = dialog.GetSafeHwnd() && dialog.IsWindowVisible();
                refusals[i] = dialog.m_strLastError;
            }
            Type(dialog, IDC_RENAME_NEW, "uprenamed");
            ClickDialogControl(dialog, IDOK);
        });
    ChooseFromRowMenu(row, ID_FOLDER_RENAME);
    ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << "the dialog opened";
    EXPECT_EQ(start, library) << "the new name starts as the library's";
    EXPECT_TRUE(stayed[0]);
    EXPECT_EQ(refusals[0], "The name specified is not valid.");
    EXPECT_TRUE(stayed[1]);
    EXPECT_EQ(refusals[1], "The library name specified already exists.");
    ExpectQueueRan<CRemoteCommand>();
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 1);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand,
              "QSYS/RNMOBJ OBJ(QSYS/" + library + ") OBJTYPE(*LIB) NEWOBJ(UPRENAMED)");
    EXPECT_EQ(SchemaCount("UPRENAMED"), 1);
    EXPECT_EQ(SchemaCount(library), 0);
}

// The tree offers both on a library's item too: the copy lands on the host, a cancelled
// rename queues nothing.
TEST_F(CopyRenameUserPathTest, ALibraryItemsCopyLibraryAndRenameInTheTreeOpenTheirDialogs)
{
    const std::vector<int> rows = LibraryRows();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(rows.empty());
    const CString source = LibraryAt(rows.front());
    const std::vector<QString> item{"Zyvanth", "Libraries", ChildNamed({"Zyvanth", "Libraries"}, source)};
    ASSERT_FALSE(item.back().isEmpty());
    Open(item, false);
    ASSERT_EQ(SchemaCount("UPTREECOPY"), 0);

    const auto copied = OnNextDialog<CVantrelCopyLibDlg>(
        [&](CVantrelCopyLibDlg& dialog)
        {
            Type(dialog, IDC_CPYLIB_TO, "uptreecopy");
            ClickDialogControl(dialog, IDOK);
        });
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_FOLDER_COPY_LIBRARY, &states);
    RightClickTreeItem(item);
    ASSERT_TRUE(PumpUntil([&] { return *copied; }, 30000)) << "the copy dialog opened";
    ExpectQueueRan<CRemoteCommand>();
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 2);
    EXPECT_EQ(SchemaCount("UPTREECOPY"), 1);
    EXPECT_EQ(ObjectNames("UPTREECOPY"), ObjectNames(source));

    CRemoteCommandQueue::Install().Clear();
    const auto renamed = OnNextDialog<CVantrelRenameDlg>([](CVantrelRenameDlg& dialog)
                                                         { ClickDialogControl(dialog, IDCANCEL); });
    ChooseFromPopupWhenShown(ID_FOLDER_RENAME, &states);
    RightClickTreeItem(item);
    ASSERT_TRUE(PumpUntil([&] { return *renamed && QApplication::activeModalWidget() == nullptr; }, 30000))
        << "the rename dialog opened";
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    EXPECT_EQ(SchemaCount(source), 1);
}
