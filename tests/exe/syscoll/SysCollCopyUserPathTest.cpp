// Copy... and Move... of a system collection on the real main window and the demo host, by
// real events only: the collection's row in the collector's library opens the copy or move
// dialog from its menu, a target typed into it goes to the host's command queue, and after
// the queue's worker the host holds the copy's members in the target library, while a move
// leaves none in the source.
#include "ComponentWindowUserPath.h"

#include "CodeLookups.h"
#include "CopyCollectionIds.h"
#include "DeleteObjectDlg.h"
#include "FolderZYVCol.h"
#include "FolderZYVLib.h"
#include "FoldersResourceIds.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "TreeCommandIds.h"
#include "TextHelpers.h"
#include "VantrelCopyCollectionDlg.h"
#include "VantrelPreferences.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace
{
constexpr int kCopySysCollType = 5;

class SysCollCopyUserPathTest : public ComponentWindowUserPath<CZYVTreeView, CZYVListView>
{
protected:
    SysCollCopyUserPathTest() : ComponentWindowUserPath(kCopySysCollType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSysColl();
        ResetSysCollFilters(kSystem);
        CFolderCollection::FreeMenuCache();
        CVantrelPreferences::SetInt("RefreshCCA", 0, TRUE);
    }

    // Rows of members of the file in the library's member, -1 when the host has no such member.
    int MemberRows(const CString& library, const CString& file, const CString& member)
    {
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(kSystem,
                                         "SELECT NUMBER_ROWS AS N FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = ? "
                                         "AND TABLE_NAME = ? AND TABLE_PARTITION = ?",
                                         {library, file, member}, 10, m_window.get(), rows) ||
            rows.rows.empty())
            return -1;
        return TextToInt(CString(rows.Value(0, "N")).Trim());
    }

    // The list's row of the collection of that name once the list shows it; -1 when it does not.
    int RowOf(const CString& name)
    {
        if (m_list->IsListBusy())
            return -1;
        const auto& shown = m_list->GetFolderArray();
        for (size_t i = 0; i < shown.size(); ++i)
            if (auto* found = dynamic_cast<CFolderZYVCol*>(shown[i]); found && found->m_strCollectionName == name)
                return static_cast<int>(i);
        return -1;
    }

    // The list's rows of QPFRDATA's ended collections once the library is shown.
    std::vector<int> EndedCollectionRows()
    {
        std::vector<int> rows;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                rows.clear();
                if (!dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size(); ++i)
                    if (auto* found = dynamic_cast<CFolderZYVCol*>(shown[i]);
                        found && !found->IsActive() && found->GetFolderType() != CFolderZYVCol::kMgtCol &&
                        found->GetFolderType() != CFolderZYVCol::kActiveMgtCol)
                        rows.push_back(static_cast<int>(i));
                return !rows.empty();
            },
            60000));
        return rows;
    }

    // The row's menu command opens the dialog; the step answers it.
    bool ChooseOnRow(int listRow, UINT command, const std::function<void(CVantrelCopyCollectionDlg&)>& step)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
        PopupItemStates states;
        const bool shown = AnswerModalDuring<CVantrelCopyCollectionDlg>(
            step,
            [&]
            {
                ChooseFromPopupWhenShown(command, &states);
                RightClickRow(listRow);
                PumpUntil([&] { return states.enabled.count(command) > 0; }, 60000);
            });
        EXPECT_TRUE(states.enabled[command]) << command;
        return shown;
    }

    static void TypeInto(CWnd* control, const QString& text)
    {
        QWidget* widget = control->GetWidget();
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
            widget = combo->lineEdit();
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, text);
    }

    // Types the target into the dialog and clicks OK; the refusal, if it stayed open.
    static CString Answer(CVantrelCopyCollectionDlg& dialog, const QString& library, const QString& name)
    {
        TypeInto(dialog.GetDlgItem(IDC_CC_LIBRARY), library);
        TypeInto(dialog.GetDlgItem(IDC_CC_NAME), name);
        ClickDialogControl(dialog, IDOK);
        return dialog.GetSafeHwnd() && dialog.IsWindowVisible() ? dialog.m_strLastError : CString();
    }

    // The tree's item of the collection under the collector's library; null while none shows.
    QTreeWidgetItem* CollectionItem(const CString& name)
    {
        QTreeWidgetItem* library = Find({"Zyvanth", "Libraries", "Qpfrdata"});
        for (int i = 0; library && i < library->childCount(); ++i)
            if (library->child(i)->text(0).startsWith(name.GetString(), Qt::CaseInsensitive))
                return library->child(i);
        return nullptr;
    }
};

struct QueueInstall
{
    QueueInstall() { CRemoteCommandQueue::Install().Clear(); }
    ~QueueInstall()
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);
        CRemoteCommand::SetQueue(nullptr);
    }
};
} // namespace

TEST_F(SysCollCopyUserPathTest, CopyAndMoveFromACollectionsMenuChangeTheHostAfterTheWorker)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"});
    const std::vector<int> rows = EndedCollectionRows();
    ASSERT_FALSE(rows.empty());
    auto* copied = dynamic_cast<CFolderZYVCol*>(m_list->GetFolderArray()[static_cast<size_t>(rows[0])]);
    const CString copiedName = copied->m_strCollectionName;
    const int sourceRows = MemberRows("QPFRDATA", "QAPMCONF", copiedName);
    ASSERT_GT(sourceRows, 0);
    QueueInstall queue;

    // Cancel queues nothing.
    CString startLibrary;
    ASSERT_TRUE(ChooseOnRow(rows[0], ID_COLLECTION_COPY,
                            [&](CVantrelCopyCollectionDlg& d) { startLibrary = d.m_strTargetLibrary; }));
    EXPECT_EQ(startLibrary, "QPFRDATA");
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);

    // Copy, into its own library under a new name: a refused name first, then the target;
    // the worker copies the members and the list shows the copy.
    CString refusal;
    CString accepted;
    ASSERT_TRUE(ChooseOnRow(rows[0], ID_COLLECTION_COPY,
                            [&](CVantrelCopyCollectionDlg& d)
                            {
                                refusal = Answer(d, "qpfrdata", "9bad");
                                accepted = Answer(d, "qpfrdata", "cpycol1");
                            }));
    EXPECT_EQ(refusal, "The collection name specified is not valid.");
    EXPECT_TRUE(accepted.IsEmpty()) << accepted.ToStdString();
    ASSERT_TRUE(PumpUntil([&] { return MemberRows("QPFRDATA", "QAPMCONF", "CPYCOL1") == sourceRows; }, 120000))
        << Logged().right(3000).toStdString();
    EXPECT_GT(MemberRows("QPFRDATA", "QAPMSYSTEM", "CPYCOL1"), 0);
    EXPECT_EQ(MemberRows("QPFRDATA", "QAPMCONF", copiedName), sourceRows) << "a copy keeps the source";
    ASSERT_TRUE(PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000));
    int copyRow = -1;
    ASSERT_TRUE(PumpUntil([&] { return (copyRow = RowOf("CPYCOL1")) >= 0; }, 60000)) << "the list shows the copy";

    // Move the copy: the host has the server library's move command, so the dialog lists it;
    // after the worker its members are in the target and none are left in the source.
    int listed = -1;
    ASSERT_TRUE(ChooseOnRow(copyRow, ID_COLLECTION_MOVE,
                            [&](CVantrelCopyCollectionDlg& d)
                            {
                                listed = dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_CC_LIST))->GetItemCount();
                                accepted = Answer(d, "PERFLIB", "MOVCOL1");
                            }));
    EXPECT_EQ(listed, 1);
    EXPECT_TRUE(accepted.IsEmpty()) << accepted.ToStdString();
    ASSERT_TRUE(PumpUntil([&] { return MemberRows("PERFLIB", "QAPMCONF", "MOVCOL1") == sourceRows; }, 120000))
        << Logged().right(3000).toStdString();
    for (const char* file : {"QAPMCONF", "QAPMSYSTEM", "QAPMJOBMI"})
        EXPECT_EQ(MemberRows("QPFRDATA", file, "CPYCOL1"), -1) << file << ": the move leaves nothing in the source";
    EXPECT_EQ(MemberRows("QPFRDATA", "QAPMCONF", copiedName), sourceRows);
}

TEST_F(SysCollCopyUserPathTest, CopyFromTheTreeWithTheRefreshOptionRebuildsTheHostsCatalogueAfterTheCopy)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"});
    const std::vector<int> rows = EndedCollectionRows();
    ASSERT_FALSE(rows.empty());
    const CString name =
        dynamic_cast<CFolderZYVCol*>(m_list->GetFolderArray()[static_cast<size_t>(rows[0])])->m_strCollectionName;
    const int sourceRows = MemberRows("QPFRDATA", "QAPMCONF", name);
    QueueInstall queue;

    // The collection's item in the tree, chosen and right-clicked as a user does.
    QTreeWidget* tree = TreeWidget();
    const auto itemOf = [&] { return CollectionItem(name); };
    QTreeWidgetItem* item = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (item = itemOf()) != nullptr; }, 30000));
    // Scrolling opens a closed library, whose children the tree may list anew.
    tree->scrollToItem(item);
    ASSERT_NE(item = itemOf(), nullptr);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(PumpUntil([&] { return tree->currentItem() == item; }, 15000));
    PopupItemStates states;
    CString accepted;
    const bool shown = AnswerModalDuring<CVantrelCopyCollectionDlg>(
        [&](CVantrelCopyCollectionDlg& d)
        {
            ClickDialogControl(d, IDC_CC_REFRESH);
            accepted = Answer(d, "QPFRDATA", "TREECOL");
        },
        [&]
        {
            ChooseFromPopupWhenShown(ID_COLLECTION_COPY, &states);
            QWidget* viewport = tree->viewport();
            // The tree finds the item under the cursor, as on a real right click.
            QCursor::setPos(viewport->mapToGlobal(at));
            QTest::mouseClick(viewport->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                              viewport->mapTo(viewport->window(), at));
            PumpUntil([&] { return states.enabled.count(ID_COLLECTION_COPY) > 0; }, 60000);
        });
    EXPECT_TRUE(states.enabled[ID_COLLECTION_COPY]);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(accepted.IsEmpty()) << accepted.ToStdString();
    EXPECT_EQ(CVantrelPreferences::GetInt("RefreshCCA", 0), 1);
    ASSERT_TRUE(PumpUntil([&] { return MemberRows("QPFRDATA", "QAPMCONF", "TREECOL") == sourceRows; }, 120000))
        << Logged().right(3000).toStdString();
    ASSERT_TRUE(PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000));

    // The copy first, then the catalogue of both kinds of system collections, each run.
    std::vector<CString> commands;
    for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
    {
        const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
        commands.push_back(info.m_strCommand);
        EXPECT_TRUE(info.m_bSucceeded) << info.m_strCommand.ToStdString() << ": " << info.m_strErrorText.ToStdString();
    }
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].Left(16), "ROVADEZ/CPYCSCOL");
    EXPECT_EQ(commands[1], "CALL PGM(QPMCCRBD) PARM('*CSMGTCOL ' X'00000000' '*ALL      ') ");
    EXPECT_EQ(commands[2], "CALL PGM(QPMCCRBD) PARM('*CSFILE   ' X'00000000' '*ALL      ') ");
}

TEST_F(SysCollCopyUserPathTest, DeleteFromACollectionsTreeMenuRemovesItFromTheHostAndThenFromTheTree)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"});
    const std::vector<int> rows = EndedCollectionRows();
    ASSERT_FALSE(rows.empty());
    const CString name =
        dynamic_cast<CFolderZYVCol*>(m_list->GetFolderArray()[static_cast<size_t>(rows.back())])->m_strCollectionName;
    ASSERT_GT(MemberRows("QPFRDATA", "QAPMCONF", name), 0);
    QueueInstall queue;

    QTreeWidget* tree = TreeWidget();
    const auto itemOf = [&] { return CollectionItem(name); };
    QTreeWidgetItem* item = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (item = itemOf()) != nullptr; }, 30000));
    tree->scrollToItem(item);
    ASSERT_NE(item = itemOf(), nullptr);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(PumpUntil([&] { return tree->currentItem() == item && !m_list->IsListBusy(); }, 30000));

    // The menu's Delete asks first; Cancel queues nothing, OK the collection's delete.
    const auto chooseDelete = [&](bool ok, PopupItemStates& states)
    {
        return AnswerModalDuring<CDeleteObjectDlg>(
            [ok](CDeleteObjectDlg& dialog)
            {
                if (ok)
                    ClickDialogControl(dialog, IDOK);
            },
            [&]
            {
                ChooseFromPopupWhenShown(ID_TREE_FOLDER_DELETE, &states);
                QWidget* viewport = tree->viewport();
                QCursor::setPos(viewport->mapToGlobal(at));
                QTest::mouseClick(viewport->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                                  viewport->mapTo(viewport->window(), at));
                PumpUntil([&] { return states.enabled.count(ID_TREE_FOLDER_DELETE) > 0; }, 60000);
            });
    };
    PopupItemStates cancelled;
    ASSERT_TRUE(chooseDelete(false, cancelled));
    EXPECT_TRUE(cancelled.enabled[ID_TREE_FOLDER_DELETE]);
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);

    PopupItemStates confirmed;
    ASSERT_TRUE(chooseDelete(true, confirmed));
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 1);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand,
              "ROVADEZ/DLTCSCOL COL(" + name + ") LIB(QPFRDATA) ");

    // The started worker deletes its members on the host; the tree then lists the library
    // again without it.
    ASSERT_TRUE(PumpUntil([&] { return MemberRows("QPFRDATA", "QAPMCONF", name) == -1; }, 120000))
        << Logged().right(3000).toStdString();
    ASSERT_TRUE(PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000));
    EXPECT_TRUE(CRemoteCommand::GetCommandInfoAt(0).m_bSucceeded)
        << CRemoteCommand::GetCommandInfoAt(0).m_strErrorText.ToStdString();
    EXPECT_TRUE(PumpUntil([&] { return Find({"Zyvanth", "Libraries", "Qpfrdata"}) && !itemOf(); }, 60000))
        << "the tree no longer lists " << name.ToStdString();
}
