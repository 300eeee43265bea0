// The host's integrated file system on the real main window and the demo host: the
// components dialog opens the Halvos Explorer, whose IFS folder lists the remembered root
// directory by SQL; a directory row opens by a double click and lists its entries after its
// ".." row, whose double click goes back up; the IFS pane's filter narrows the listing; the
// rows' menus remove, clear and rename exactly the objects named on the host.
#include "ComponentWindowUserPath.h"

#include "CopyRenameIds.h"
#include "FileDialogAnswer.h"
#include "PartitionDialogIds.h"
#include "PartitionHelper.h"
#include "PartitionImportIds.h"
#include "PartitionMenuIds.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "VantrelCopyFileDlg.h"
#include "VantrelCreateDirDlg.h"
#include "VantrelFindPellorDataDlg.h"
#include "VantrelImportFrestelDataDlg.h"
#include "VantrelRenameFileDlg.h"
#include "ViewerDialogSteps.h"

#include "AppWndTestSupport.h"
#include "CodeLookups.h"
#include "FTPFileViewIds.h"
#include "FTPReportPropSheet.h"
#include "FTPTreeView.h"
#include "FTPUploadDlg.h"
#include "FTPUploadIds.h"
#include "FolderDQDir.h"
#include "FolderDQFile.h"
#include "FolderDQIFSRoot.h"
#include "FolderMakers.h"
#include "HostActions.h"
#include "HostObjects.h"
#include "InlineAnswer.h"
#include "LinkSearch.h"
#include "MainFrameLink.h"
#include "NMONSheet.h"
#include "ODBCDataManager.h"
#include "Partitions.h"
#include "PropertySheetOwner.h"
#include "RemoteTextRules.h"
#include "RightClick.h"
#include "SheetFactories.h"
#include "Transfer.h"
#include "VantrelDataView.h"
#include "VantrelObjectPropertiesSheet.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "VirtualListCtrl.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>

namespace
{
class IfsUserPathTest : public ComponentWindowUserPath<CFTPTreeView, CFTPListView>
{
protected:
    IfsUserPathTest() : ComponentWindowUserPath(CFTPTreeView::kComponentType) {}
    static void SetUpTestSuite()
    {
        StartDemoHost();
        const QString ifs = s_host->IfsDirectory();
        ASSERT_TRUE(QDir().mkpath(ifs + "/home/o'brien/inner dir"));
        ASSERT_TRUE(QDir().mkpath(ifs + "/home/other"));
        QFile file(ifs + "/home/o'brien/notes.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3072, 'x'));
        file.close();
        ASSERT_TRUE(QFile::link(ifs + "/home/o'brien/inner dir", ifs + "/home/o'brien/to inner"));
        // A program of the library file system, and a link to a member.
        ASSERT_TRUE(QDir().mkpath(ifs + "/QSYS.LIB/QZKMGUI.LIB"));
        QFile program(ifs + "/QSYS.LIB/QZKMGUI.LIB/INITJOB.PGM");
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        ASSERT_TRUE(QDir().mkpath(ifs + "/home/links"));
        ASSERT_TRUE(QFile::link(ifs + "/QSYS.LIB/IFSLIB.LIB/MYFILE.FILE/MBR1.MBR", ifs + "/home/links/member"));
        // Names the shell, CL and SQL quote, each beside a near twin that must stay.
        for (const char* directory : {"/home/cmds/it's a $x;y", "/home/cmds/it's a $x;yz"})
            ASSERT_TRUE(QDir().mkpath(ifs + directory));
        for (const char* name :
             {"/home/cmds/it's a $x;y/f1", "/home/cmds/it's a $x;y/f 2", "/home/cmds/it's a $x;yz/f1",
              "/home/cmds/it's a $x;y.txt", "/home/cmds/it's a $x;y.txt2"})
        {
            QFile made(ifs + name);
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        }
    }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallHostObjects();
        InstallTransfer();
        InstallHostActions();
        InstallPartitions();
        CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/home/", TRUE);
        CVantrelPreferences::SetString(LinkSearchKeys::kSqlFilter, "", TRUE);
    }
    void TearDown() override
    {
        for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
            if ((dynamic_cast<CVantrelObjectPropertiesSheet*>(sheet) || dynamic_cast<CFTPReportPropSheet*>(sheet)) &&
                sheet->GetSafeHwnd())
                sheet->DestroyWindow();
        CFolderMakers::Register(FolderRole::FileSystemRoot, CString(), nullptr);
        UninstallTransfer();
        ComponentWindowUserPath::TearDown();
    }
    // The list's row of the name once the list is idle; -1 when it never shows.
    int RowOf(const QString& name)
    {
        int row = -1;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                row = static_cast<int>(ListedNames().indexOf(name));
                return row >= 0 && !m_list->IsListBusy();
            },
            30000))
            << name.toStdString() << " in " << ListedNames().join(" | ").toStdString();
        return row;
    }
    void DoubleClickRow(int row)
    {
        CListCtrl& list = m_list->GetListCtrl();
        QTest::mouseDClick(ListRowMouse::Table(list)->viewport(), Qt::LeftButton, Qt::NoModifier,
                           ListRowMouse::RowCenter(list, row));
    }
    // The queued commands' texts, in their order.
    static std::vector<CString> QueuedCommands()
    {
        std::vector<CString> commands;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
            commands.push_back(CRemoteCommand::GetCommandInfoAt(i).m_strCommand);
        return commands;
    }
    static bool InIfs(const QString& path) { return QFileInfo(s_host->IfsDirectory() + path).exists(); }
    // The open text viewer once its page has read the file.
    static CFTPReportPropSheet* ShownViewer()
    {
        for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
            if (auto* sheet = dynamic_cast<CFTPReportPropSheet*>(open);
                sheet && IsWindow(sheet->GetSafeHwnd()) && sheet->m_pageQuickView.m_bInitDone)
                return sheet;
        return nullptr;
    }
    // The row's Quick view from its menu; the viewer, or null when none opens.
    CFTPReportPropSheet* QuickViewOfRow(int row, PopupItemStates* states = nullptr)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        ChooseFromPopupWhenShown(PartitionMenuIds::kQuickViewCommand, states);
        RightClickRow(row);
        CFTPReportPropSheet* sheet = nullptr;
        EXPECT_TRUE(PumpUntil([&] { return (sheet = ShownViewer()) != nullptr; }, 60000))
            << m_window->GetErrorText().GetString();
        return sheet;
    }
    static CString PageText(CWnd& page, UINT id)
    {
        CString text;
        page.GetDlgItem(static_cast<int>(id))->GetWindowText(text);
        return text;
    }
    static bool PageReadOnly(CWnd& page, UINT id)
    {
        return (page.GetDlgItem(static_cast<int>(id))->GetStyle() & ES_READONLY) != 0;
    }
    static void WriteIfsFile(const QString& path, const QByteArray& content)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(s_host->IfsDirectory() + path).path()));
        QFile file(s_host->IfsDirectory() + path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    static QByteArray IfsFile(const QString& path)
    {
        QFile file(s_host->IfsDirectory() + path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    CFolder* RowFolder(const QString& name)
    {
        for (CFolder* folder : m_list->GetFolderArray())
            if (folder && folder->GetValue(0).Q() == name)
                return folder;
        return nullptr;
    }
};
} // namespace

TEST_F(IfsUserPathTest, TheExplorersIfsFolderListsDirectoriesThatOpenAndLeadBackUp)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    Open({root});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return Find({root, "IFS"}) != nullptr; }, 30000));
    Open({root, "IFS"}, false);
    ASSERT_FALSE(HasFatalFailure());
    auto* ifs = dynamic_cast<CFolderDQIFSRoot*>(m_list->GetCurrentFolder());
    ASSERT_NE(ifs, nullptr);
    EXPECT_EQ(ifs->GetRootPath(), "/home/");

    // /home/ itself is the ".." row to /, first; a directory with an apostrophe follows.
    const int brien = RowOf("o'brien");
    ASSERT_GE(brien, 0);
    ASSERT_GE(RowOf(".."), 0);
    EXPECT_EQ(ListedNames().front(), "..");
    EXPECT_TRUE(ListedNames().contains("other"));
    auto* up = dynamic_cast<CFolderDQIFSRoot*>(RowFolder(".."));
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(up->IsParentLink());
    EXPECT_EQ(up->GetRootPath(), "/");
    auto* directory = dynamic_cast<CFolderDQDir*>(RowFolder("o'brien"));
    ASSERT_NE(directory, nullptr);
    EXPECT_EQ(directory->GetDirPath(), "/home/o'brien/");
    EXPECT_EQ(directory->GetValueByName("OBJECT_TYPE"), "*DIR");
    EXPECT_TRUE(directory->GetValueByName("DATA_SIZE").IsEmpty());

    // The directory opens by a double click and lists its file, directory and link.
    DoubleClickRow(brien);
    ASSERT_TRUE(PumpUntil([&] { return dynamic_cast<CFolderDQDir*>(m_list->GetCurrentFolder()) != nullptr; }, 30000));
    ASSERT_GE(RowOf("notes.txt"), 0);
    ASSERT_GE(RowOf("inner dir"), 0);
    ASSERT_GE(RowOf("to inner"), 0);
    EXPECT_EQ(ListedNames().front(), "..");
    auto* notes = dynamic_cast<CFolderDQFile*>(RowFolder("notes.txt"));
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->GetFullPath(), "/home/o'brien/notes.txt");
    EXPECT_EQ(notes->GetValueByName("DATA_SIZE").Q().toDouble(), 3.0);
    EXPECT_EQ(notes->GetValueByName("OBJECT_TYPE"), "*STMF");
    auto* link = dynamic_cast<CFolderDQDir*>(RowFolder("to inner"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetFolderType(), CFolderDQCore::kLinkType);
    EXPECT_EQ(link->GetDirPath(), "/home/o'brien/inner dir/");
    EXPECT_EQ(link->GetValueByName("SYMBOLIC_LINK"), "/home/o'brien/inner dir");

    // The ".." row goes up to /home/ again.
    DoubleClickRow(RowOf(".."));
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            auto* shown = dynamic_cast<IFileSystemFolder*>(m_list->GetCurrentFolder());
            return shown && shown->GetFullPath() == "/home/" && ListedNames().contains("o'brien") &&
                   !m_list->IsListBusy();
        },
        30000))
        << ListedNames().join(" | ").toStdString();
}

// The pane's filter is a condition of the listing, after the path's: the directory's own row
// and the entries it does not take stay out.
TEST_F(IfsUserPathTest, AFilterOnTheOwnerLeavesOutWhatTheUserMade)
{
    // A directory the user made is the user's; the filter on QSYS leaves it out.
    ASSERT_EQ(Run("QSYS/MKDIR DIR('/home/o''brien/mine')"), 0);
    CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/home/o'brien/", TRUE);
    CVantrelPreferences::SetString(LinkSearchKeys::kSqlFilter, "OBJECT_OWNER = 'QSYS'", TRUE);
    ASSERT_GE(ShowFolderRow("IFS", "notes.txt"), 0);
    EXPECT_FALSE(ListedNames().contains("mine")) << ListedNames().join(" | ").toStdString();
    EXPECT_TRUE(ListedNames().contains("inner dir")) << ListedNames().join(" | ").toStdString();
}

TEST_F(IfsUserPathTest, AConditionOnThePathKeepsOnlyItsEntries)
{
    CVantrelPreferences::SetString(LinkSearchKeys::kSqlFilter, "OBJECT_OWNER = 'QSYS' AND PATH2 LIKE '/home/o''%'",
                                   TRUE);
    ASSERT_GE(ShowFolderRow("IFS", "o'brien"), 0);
    EXPECT_EQ(ListedNames(), QStringList({"o'brien"}));
}

TEST_F(IfsUserPathTest, RowMenusRemoveClearAndRenameExactlyTheNamedObjects)
{
    CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/home/cmds/", TRUE);
    const QString odd = "it's a $x;y";
    ASSERT_GE(ShowFolderRow("IFS", odd), 0);

    // The file, after the delete dialog's OK: a queued RMVLNK.
    CRemoteCommandQueue::Install().Clear();
    ASSERT_TRUE(RemoveRowAnsweringDelete(RowOf(odd + ".txt")));
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true}));
    EXPECT_EQ(QueuedCommands(), std::vector<CString>({"QSYS/RMVLNK OBJLNK('/home/cmds/it''s a $x;y.txt')"}));
    EXPECT_FALSE(InIfs("/home/cmds/it's a $x;y.txt"));
    EXPECT_TRUE(InIfs("/home/cmds/it's a $x;y.txt2"));

    // The directory cleared after the question: its files go, it stays.
    CRemoteCommandQueue::Install().Clear();
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    const int directory = RowOf(odd);
    ASSERT_GE(directory, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), directory);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_FOLDER_CLEAR, &states);
    RightClickRow(directory);
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true}));
    EXPECT_TRUE(states.enabled[ID_FOLDER_CLEAR]);
    EXPECT_EQ(QueuedCommands(), std::vector<CString>({"QSYS/QSH CMD('rm ''/home/cmds/it''\\''''s a $x;y/''*')"}));
    EXPECT_TRUE(InIfs("/home/cmds/it's a $x;y"));
    EXPECT_FALSE(InIfs("/home/cmds/it's a $x;y/f1"));
    EXPECT_FALSE(InIfs("/home/cmds/it's a $x;y/f 2"));
    EXPECT_TRUE(InIfs("/home/cmds/it's a $x;yz/f1"));

    // Renamed at once by the dialog's name; the list shows the new name.
    ASSERT_TRUE(RunRowCommandDialog<CVantrelRenameFileDlg>(RowOf(odd), ID_FOLDER_RENAME,
                                                           [](CVantrelRenameFileDlg& dialog)
                                                           {
                                                               RetypeInto(dialog, IDC_RENAME_FILE_NEW, "-renamed $x");
                                                               ClickDialogControl(dialog, IDOK);
                                                           }));
    ASSERT_TRUE(PumpUntil([] { return InIfs("/home/cmds/-renamed $x"); }, 30000));
    EXPECT_FALSE(InIfs("/home/cmds/it's a $x;y"));
    ASSERT_GE(RowOf("-renamed $x"), 0);

    // The renamed tree removed with what it holds: a queued RMVDIR of its subtree.
    ASSERT_TRUE(QDir().mkpath(s_host->IfsDirectory() + "/home/cmds/-renamed $x/sub/deeper"));
    CRemoteCommandQueue::Install().Clear();
    ASSERT_TRUE(RemoveRowAnsweringDelete(RowOf("-renamed $x")));
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true}));
    EXPECT_EQ(QueuedCommands(), std::vector<CString>({"QSYS/RMVDIR DIR('/home/cmds/-renamed $x/') SUBTREE(*ALL)"}));
    EXPECT_FALSE(InIfs("/home/cmds/-renamed $x"));
    EXPECT_TRUE(InIfs("/home/cmds/it's a $x;yz/f1"));
}

// Copy from the row menu: one row offers its path as source and target, two rows "Multiple
// selections" and no target; each row's copy is a queued QShell cp to the typed target, its
// case and blanks kept.
TEST_F(IfsUserPathTest, ACopyFromTheRowMenuCopiesEachRowToTheTargetTyped)
{
    const QString ifs = s_host->IfsDirectory();
    ASSERT_TRUE(QDir().mkpath(ifs + "/home/copies"));
    ASSERT_TRUE(QDir().mkpath(ifs + "/tmp/Two"));
    for (const char* name : {"/home/copies/a.txt", "/home/copies/B file's.txt"})
    {
        QFile made(ifs + name);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write(name);
    }
    CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/home/copies/", TRUE);
    ASSERT_GE(ShowFolderRow("IFS", "a.txt"), 0);

    CRemoteCommandQueue::Install().Clear();
    CString source;
    CString target;
    auto answer = [&](const QString& typed)
    {
        return [&, typed](CVantrelCopyFileDlg& dialog)
        {
            dialog.GetDlgItem(PartitionDialogIds::kCopySourceEdit)->GetWindowText(source);
            dialog.GetDlgItem(PartitionDialogIds::kCopyTargetEdit)->GetWindowText(target);
            RetypeInto(dialog, PartitionDialogIds::kCopyTargetEdit, typed);
            ClickDialogControl(dialog, IDOK);
        };
    };
    ASSERT_TRUE(RunRowCommandDialog<CVantrelCopyFileDlg>(RowOf("a.txt"), 33644, answer("  /tmp/Copied A.txt ")));
    EXPECT_EQ(source, "/home/copies/a.txt");
    EXPECT_EQ(target, "/home/copies/a.txt");
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true}));
    EXPECT_EQ(QueuedCommands(),
              std::vector<CString>({"QSYS/QSH CMD('cp -r ''/home/copies/a.txt'' ''/tmp/Copied A.txt''')"}));
    QFile copied(ifs + "/tmp/Copied A.txt");
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("/home/copies/a.txt"));

    CRemoteCommandQueue::Install().Clear();
    CListCtrl& list = m_list->GetListCtrl();
    // The queue's refresh may rebuild the list between the clicks: a user then picks again.
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            if (list.GetSelectedCount() == 2)
                return true;
            ListRowMouse::ClickRow(list, RowOf("a.txt"));
            ListRowMouse::ClickRow(list, RowOf("B file's.txt"), Qt::ControlModifier);
            return false;
        },
        30000))
        << list.GetSelectedCount();
    bool ran = false;
    PopupItemStates states;
    ChooseFromPopupWhenShown(33644, &states);
    const auto step = answer("/tmp/Two");
    ASSERT_TRUE(AnswerModalDuring<CVantrelCopyFileDlg>(
        [&](CVantrelCopyFileDlg& dialog)
        {
            ran = true;
            step(dialog);
        },
        [&]
        {
            RightClickRow(RowOf("B file's.txt"));
            PumpUntil([&] { return ran; }, 30000);
        }));
    EXPECT_EQ(source, "Multiple selections");
    EXPECT_TRUE(target.IsEmpty());
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true, true}));
    EXPECT_TRUE(InIfs("/tmp/Two/a.txt"));
    EXPECT_TRUE(InIfs("/tmp/Two/B file's.txt"));
    EXPECT_TRUE(InIfs("/home/copies/a.txt")) << "a copy leaves its source";
}

// The tree's menu on a directory item copies the directory with what it holds to the target
// typed, and deletes it after the delete dialog's OK.
TEST_F(IfsUserPathTest, ADirectoryItemsTreeMenuCopiesAndDeletesTheDirectory)
{
    const QString ifs = s_host->IfsDirectory();
    ASSERT_TRUE(QDir().mkpath(ifs + "/home/treeops/Sub Dir"));
    ASSERT_TRUE(QDir().mkpath(ifs + "/tmp"));
    QFile inside(ifs + "/home/treeops/Sub Dir/kept.txt");
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/home/treeops/", TRUE);
    ASSERT_GE(ShowFolderRow("IFS", "Sub Dir"), 0);
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    Open({root, "IFS"});
    ASSERT_FALSE(HasFatalFailure());
    Open({root, "IFS", "Sub Dir"}, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(dynamic_cast<CFolderDQDir*>(m_tree->GetSelectedFolder()), nullptr);
    QTreeWidget* tree = TreeWidget();
    auto rightClickItem = [&]
    {
        QTreeWidgetItem* item = Find({root, "IFS", "Sub Dir"});
        ASSERT_NE(item, nullptr);
        RightClickThroughWindow(tree->viewport(), tree->visualItemRect(item).center());
    };

    CRemoteCommandQueue::Install().Clear();
    bool copied = false;
    PopupItemStates copy;
    ChooseFromPopupWhenShown(33644, &copy);
    ASSERT_TRUE(AnswerModalDuring<CVantrelCopyFileDlg>(
        [&](CVantrelCopyFileDlg& dialog)
        {
            copied = true;
            RetypeInto(dialog, PartitionDialogIds::kCopyTargetEdit, "/tmp/Tree Copy");
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            rightClickItem();
            PumpUntil([&] { return copied; }, 30000);
        }));
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true}));
    EXPECT_TRUE(InIfs("/tmp/Tree Copy/kept.txt"));

    CRemoteCommandQueue::Install().Clear();
    bool confirmed = false;
    PopupItemStates remove;
    ChooseFromPopupWhenShown(ID_FOLDER_DELETE, &remove);
    ASSERT_TRUE(AnswerModalDuring<CDeleteObjectDlg>(
        [&](CDeleteObjectDlg& dialog)
        {
            confirmed = true;
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            rightClickItem();
            PumpUntil([&] { return confirmed; }, 30000);
        }));
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true}));
    EXPECT_EQ(QueuedCommands(), std::vector<CString>({"QSYS/RMVDIR DIR('/home/treeops/Sub Dir/') SUBTREE(*ALL)"}));
    EXPECT_FALSE(InIfs("/home/treeops/Sub Dir"));
    EXPECT_TRUE(InIfs("/tmp/Tree Copy/kept.txt"));
}

// The directory row's menu asks for the new directory's path, refuses a blank one, and
// queues the MKDIR of exactly the path typed, its case kept.
TEST_F(IfsUserPathTest, ADirectoryRowsMenuCreatesTheDirectoryTyped)
{
    CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/home/", TRUE);
    ASSERT_GE(ShowFolderRow("IFS", "o'brien"), 0);
    CRemoteCommandQueue::Install().Clear();
    CString offered;
    CString refusal;
    bool stayed = false;
    ASSERT_TRUE(RunRowCommandDialog<CVantrelCreateDirDlg>(
        RowOf("o'brien"), PartitionDialogIds::kCreateDirectoryCommand,
        [&](CVantrelCreateDirDlg& dialog)
        {
            dialog.GetDlgItem(PartitionDialogIds::kDirectoryEdit)->GetWindowText(offered);
            RetypeInto(dialog, PartitionDialogIds::kDirectoryEdit, "   ");
            ClickDialogControl(dialog, IDOK);
            stayed = dialog.GetSafeHwnd() && dialog.IsWindowVisible();
            refusal = dialog.m_strLastError;
            RetypeInto(dialog, PartitionDialogIds::kDirectoryEdit, "  /home/o'brien/New $Dir;x  ");
            ClickDialogControl(dialog, IDOK);
        }));
    EXPECT_EQ(offered, "/home/o'brien/");
    EXPECT_TRUE(stayed);
    EXPECT_EQ(refusal, "The new directory cannot be blank.");
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true}));
    EXPECT_EQ(QueuedCommands(), std::vector<CString>({"QSYS/MKDIR DIR('/home/o''brien/New $Dir;x')"}));
    EXPECT_TRUE(QFileInfo(s_host->IfsDirectory() + "/home/o'brien/New $Dir;x").isDir());
    // The host lists it as its maker's.
    CString owner = HostValue("SELECT OBJECT_OWNER FROM TABLE(QSYS2/IFS_OBJECT_STATISTICS(START_PATH_NAME => "
                              "'/home/o''brien/New $Dir;x', SUBTREE_DIRECTORIES => 'NO')) X",
                              "OBJECT_OWNER");
    EXPECT_EQ(owner, CString(s_host->User().c_str()).MakeUpper());
}

// The explorer's IFS row creates a directory below its root path from its own menu.
TEST_F(IfsUserPathTest, TheIfsRowsMenuCreatesADirectoryBelowItsRoot)
{
    CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/home/", TRUE);
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({TreeWidget()->topLevelItem(0)->text(0)});
    ASSERT_FALSE(HasFatalFailure());
    const int row = RowOf("IFS");
    ASSERT_GE(row, 0);
    CRemoteCommandQueue::Install().Clear();
    CString offered;
    ASSERT_TRUE(RunRowCommandDialog<CVantrelCreateDirDlg>(row, PartitionDialogIds::kCreateDirectoryCommand,
                                                          [&](CVantrelCreateDirDlg& dialog)
                                                          {
                                                              dialog.GetDlgItem(PartitionDialogIds::kDirectoryEdit)
                                                                  ->GetWindowText(offered);
                                                              RetypeInto(dialog, PartitionDialogIds::kDirectoryEdit,
                                                                         "/home/From Root");
                                                              ClickDialogControl(dialog, IDOK);
                                                          }));
    EXPECT_EQ(offered, "/home/");
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true}));
    EXPECT_TRUE(InIfs("/home/From Root"));
}

// A double click on a program row opens the program's properties sheet.
TEST_F(IfsUserPathTest, ADoubleClickOnAProgramOpensItsPropertiesSheet)
{
    CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/QSYS.LIB/QZKMGUI.LIB/", TRUE);
    const int program = ShowFolderRow("IFS", "INITJOB.PGM");
    ASSERT_GE(program, 0);
    DoubleClickRow(program);
    CVantrelObjectPropertiesSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                if (auto* found = dynamic_cast<CVantrelObjectPropertiesSheet*>(open); found && found->GetSafeHwnd())
                    sheet = found;
            return sheet != nullptr;
        },
        30000))
        << Logged().right(2000).toStdString();
    EXPECT_EQ(sheet->m_strObjectName, "INITJOB");
    EXPECT_EQ(sheet->m_strLibraryName, "QZKMGUI");
    EXPECT_EQ(sheet->m_strObjectType, "*PGM");
}

// A double click on a link to a member opens the member's rows, not the file's first member's,
// in a data viewer over its QTEMP alias.
TEST_F(IfsUserPathTest, ADoubleClickOnALinkToAMemberOpensItsRows)
{
    for (const char* statement : {"CREATE SCHEMA IFSLIB", "CREATE TABLE IFSLIB/MYFILE (NAME CHAR(8))",
                                  "INSERT INTO IFSLIB/MYFILE VALUES('first')"})
        ASSERT_TRUE(RunStatementOnDataManager(kSystem, statement, nullptr)) << statement;
    ASSERT_EQ(Run("QSYS/ADDPFM FILE(IFSLIB/MYFILE) MBR(MBR1)"), 0);
    for (const char* statement :
         {"CREATE ALIAS IFSLIB/LOADMBR1 FOR IFSLIB/MYFILE(MBR1)", "INSERT INTO IFSLIB/LOADMBR1 VALUES('second')"})
        ASSERT_TRUE(RunStatementOnDataManager(kSystem, statement, nullptr)) << statement;

    CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/home/links/", TRUE);
    const int link = ShowFolderRow("IFS", "member");
    ASSERT_GE(link, 0);
    auto* member = dynamic_cast<CFolderDQFile*>(RowFolder("member"));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->GetValueByName("SYMBOLIC_LINK"), "/QSYS.LIB/IFSLIB.LIB/MYFILE.FILE/MBR1.MBR");
    DoubleClickRow(link);
    // The report opens in a data viewer's window.
    CVantrelSQLChildWnd* report = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                if (!SQLWindows(*viewer).empty())
                    report = LoadedWindow(*viewer);
            return report != nullptr;
        },
        30000))
        << m_window->GetErrorText().GetString() << "\n"
        << Logged().right(3000).toStdString();
    CVantrelDataView* view = report->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDefinition()->m_strSQL, "SELECT * FROM QTEMP/MYFILE_IFSLIB_MBR1");
    QAbstractItemModel& model = *Model(*view);
    const int name = view->GetManager()->FindColumn("NAME");
    ASSERT_GE(name, 0);
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.data(model.index(row, name), Qt::DisplayRole).toString().trimmed();
    EXPECT_EQ(shown, QStringList({"second"}));
}

namespace
{
// A host before release 7.3, whose IFS folder lists over the host's own FTP server.
class IfsOldReleaseUserPathTest : public IfsUserPathTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        options.release = "V7R2M0";
        options.ftpServer = true;
        StartHost(options);
        CSqlDataManagerFactory::Install();
        const QString folder = s_host->IfsDirectory() + "/ftpmany";
        ASSERT_TRUE(QDir().mkpath(folder));
        for (int i = 0; i < 6000; ++i)
        {
            QFile file(folder + QStringLiteral("/entry%1.txt").arg(i, 4, 10, QLatin1Char('0')));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    void SetUp() override
    {
        IfsUserPathTest::SetUp();
        CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", "WININET (unsecure)", FALSE);
        CVantrelPreferences::SetConnectionString(kSystem, "FTPPort", CString::Formatted("%u", s_host->FtpPort()),
                                                 FALSE);
        CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/ftpmany/", TRUE);
    }
};
} // namespace

// 6,000 entries over FTP give the ".." row and the first 5,000, and the folder's name says
// that the limit was reached.
TEST_F(IfsOldReleaseUserPathTest, TheRootListsOverFtpUpToTheLimit)
{
    ASSERT_GE(ShowFolderRow("IFS", ".."), 0);
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().size() == 5001; }, 60000)) << ListedNames().size();
    EXPECT_EQ(ListedNames().front(), "..");
    EXPECT_TRUE(ListedNames().contains("entry0000.txt"));
    auto* entry = dynamic_cast<CFolderDQFile*>(RowFolder("entry0000.txt"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetFullPath(), "/ftpmany/entry0000.txt");
    auto* ifs = dynamic_cast<CFolderDQIFSRoot*>(m_list->GetCurrentFolder());
    ASSERT_NE(ifs, nullptr);
    EXPECT_FALSE(ifs->m_bUsesSQL);
    EXPECT_EQ(ifs->GetValue(0), "IFS (5000 only)");
}

// A local file dropped on the list of an IFS folder goes up into the directory it shows,
// through the transfer queue and the host's FTP server.
TEST_F(IfsOldReleaseUserPathTest, AFileDroppedOnTheListGoesUpIntoTheShownDirectory)
{
    const QString local = QDir::tempPath() + "/y147drop";
    ASSERT_TRUE(QDir().mkpath(local));
    QFile source(local + "/dropped it's.txt");
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("dropped\n");
    source.close();
    CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/home/", TRUE);
    ASSERT_GE(ShowFolderRow("IFS", ".."), 0);
    CRemoteCommandQueue::Install().Clear();

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(source.fileName())});
    QWidget* viewport = ListRowMouse::Table(m_list->GetListCtrl())->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    const auto queued = []
    {
        std::string text;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
        {
            const CommandInfo& info = CRemoteCommand::GetCommandInfoAt(i);
            text += std::string(info.m_strCommand.GetString()) + " | " + info.m_strStatus.GetString() + " | " +
                    info.m_strErrorText.GetString() + "\n";
        }
        return text;
    };
    EXPECT_TRUE(PumpUntil([] { return InIfs("/home/dropped it's.txt"); }, 30000))
        << queued() << m_window->GetErrorText().GetString();
    QFile arrived(s_host->IfsDirectory() + "/home/dropped it's.txt");
    ASSERT_TRUE(PumpUntil([&] { return arrived.size() == 8; }, 30000)) << arrived.size();
    ASSERT_TRUE(arrived.open(QIODevice::ReadOnly));
    EXPECT_EQ(arrived.readAll(), QByteArray("dropped\n"));
    QDir(local).removeRecursively();
}

// Upload from the PC from a directory row's menu: the dialog starts at the directory and each
// chosen file lands in it under its own name; two files that the name option would cut to one
// member of a library are refused before anything is queued.
TEST_F(IfsOldReleaseUserPathTest, AnUploadFromADirectoryRowPutsEachFileIntoItAndRefusesOneMemberForTwo)
{
    QTemporaryDir local;
    ASSERT_TRUE(local.isValid());
    const QStringList names = {"a.nmon", "b file's.txt", "collection_monday.nmon", "collection_tuesday.nmon"};
    for (const QString& name : names)
    {
        QFile made(local.filePath(name));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write(name.toUtf8());
    }
    FileDialogAnswer answer({});
    ASSERT_TRUE(QDir().mkpath(s_host->IfsDirectory() + "/home/other"));
    CVantrelPreferences::SetInt("FTPUploadDlg_SaveList", 0, TRUE);
    CVantrelPreferences::SetInt("FTPUploadDlg_NameOption", 0, TRUE);
    CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/home/", TRUE);
    ASSERT_GE(ShowFolderRow("IFS", "other"), 0);

    CRemoteCommandQueue::Install().Clear();
    answer.Choose({CString(local.filePath(names[0])), CString(local.filePath(names[1]))});
    CString offered;
    ASSERT_TRUE(RunRowCommandDialog<CFTPUploadDlg>(RowOf("other"), 33312,
                                                   [&](CFTPUploadDlg& dialog)
                                                   {
                                                       dialog.GetDlgItem(FTPUploadIds::kTarget)->GetWindowText(offered);
                                                       ClickDialogControl(dialog, FTPUploadIds::kAdd);
                                                       ClickDialogControl(dialog, IDOK);
                                                   }));
    EXPECT_EQ(offered, "/home/other/");
    for (const QString& name : {names[0], names[1]})
    {
        QFile arrived(s_host->IfsDirectory() + "/home/other/" + name);
        EXPECT_TRUE(PumpUntil([&] { return arrived.exists() && arrived.size() == name.toUtf8().size(); }, 30000))
            << name.toStdString();
    }
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true, true}));

    CRemoteCommandQueue::Install().Clear();
    answer.Choose({CString(local.filePath(names[2])), CString(local.filePath(names[3]))});
    ASSERT_TRUE(RunRowCommandDialog<CFTPUploadDlg>(RowOf("other"), 33312,
                                                   [&](CFTPUploadDlg& dialog)
                                                   {
                                                       ClickDialogControl(dialog, FTPUploadIds::kAdd);
                                                       RetypeInto(dialog, FTPUploadIds::kTarget, "QGPL");
                                                       ClickDialogControl(dialog, IDOK);
                                                   }));
    const CString refusal = "The files collection_tuesday.nmon and another of the list would both be uploaded as "
                            "/QSYS.LIB/QGPL.LIB/COLLECTION.FILE.";
    EXPECT_TRUE(PumpUntil([&] { return m_list->GetMainFrame()->ShowsMessageBarText(refusal); }, 15000))
        << Logged().right(1500).toStdString();
    EXPECT_EQ(QueuedCommands(), std::vector<CString>()) << "nothing is queued";
}

// An nmon collection's properties sheet on the host: the attribute record of its NMDB_ table,
// the CPU summary of its two intervals (a wait of 0 gives 0 in Max:Avg), the disk totals with
// thousands separators and their ratio; its view-information and bookmark texts.
TEST_F(IfsUserPathTest, TheNmonSheetShowsTheRecordTheCpuSummaryAndTheDiskTotals)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    QByteArray record(1926, ' ');
    const auto put = [&record](int position, const char* value)
    { record.replace(position - 1, static_cast<int>(strlen(value)), value); };
    put(1, "lpar01");
    put(256, "2027-01-02-10.00.00.000000");
    put(292, "3600");
    put(557, "Nightly nmon");
    put(707, "16g");
    put(717, "nmon -f -s 60 -c 60");
    put(1401, "2027-01-02-12.00.00.000000");
    put(1427, "/tmp/lpar01.nmon");
    const char* statements[] = {
        "CREATE TABLE QGPL/NMDB_C001 (DATAID VARCHAR(10), F1 VARCHAR(40), F2 VARCHAR(40))",
        "INSERT INTO QGPL/NMDB_C001 VALUES('AAA', 'interval', '60')",
        "CREATE TABLE QGPL/NMINTI_C001 (INTERVAL INTEGER)",
        "INSERT INTO QGPL/NMINTI_C001 VALUES(1), (2)",
        "CREATE TABLE QGPL/NMISUM_C001 (INTERVAL INTEGER, INTENDSTR TIMESTAMP, INTUSECS INTEGER, USRCPUPCT DECIMAL(7, "
        "2), SYSCPUPCT DECIMAL(7, 2), WAITPCT DECIMAL(7, 2), IDLEPCT DECIMAL(7, 2), TOTCPUPCT DECIMAL(7, 2), CPUCOUNT "
        "INTEGER)",
        "INSERT INTO QGPL/NMISUM_C001 VALUES(1, '2027-01-02-10.01.00.000000', 60000000, 10, 5, 0, 85, 15, 4), "
        "(2, '2027-01-02-10.02.00.000000', 60000000, 30, 15, 0, 55, 45, 4)",
        "CREATE TABLE QGPL/NMDISK_C001 (INTERVAL INTEGER, INTENDSTR TIMESTAMP, DISKNAME VARCHAR(10), DISKREAD "
        "DECIMAL(11, 2), DISKWRITE DECIMAL(11, 2), DISKXFER DECIMAL(11, 2))",
        "INSERT INTO QGPL/NMDISK_C001 VALUES(1, '2027-01-02-10.01.00.000000', 'hdisk0', 10240, 5120, 1000), "
        "(1, '2027-01-02-10.01.00.000000', 'hdisk1', 10240, 5120, 500), "
        "(2, '2027-01-02-10.02.00.000000', 'hdisk0', 20480, 10240, 2500)",
    };
    for (const char* sql : statements)
        ASSERT_TRUE(ExecuteOnHost(sql)) << sql;
    ASSERT_TRUE(ExecuteOnHost("COMMENT ON TABLE QGPL/NMDB_C001 IS '" + CString(QString::fromLatin1(record)) + "'"));

    const TypedSheetFactory factory = GetTypedSheetFactory("CNMONSheet");
    ASSERT_TRUE(factory);
    SheetRequest request;
    request.m_strSystem = kSystem;
    request.m_strLibrary = "qgpl";
    request.m_strObject = "c001";
    auto* sheet = dynamic_cast<CNMONSheet*>(factory(m_window.get(), request));
    ASSERT_NE(sheet, nullptr);
    SheetMap open;
    ASSERT_TRUE(sheet->OpenPropertySheet(m_window.get(), &open));
    CNMONPageGen& page = sheet->m_pageGeneral;
    ASSERT_TRUE(PumpUntil([&] { return page.m_list.GetSafeHwnd() && page.m_list.GetItemCount() == 3; }, 30000))
        << Logged().right(2000).toStdString();
    EXPECT_EQ(page.m_strLibrary, "QGPL");
    EXPECT_EQ(page.m_strCollection, "C001");
    const std::pair<int, const char*> shown[] = {{4073, "Nightly nmon"}, {3826, "lpar01"},
                                                 {3822, "16g"},          {4016, "nmon -f -s 60 -c 60"},
                                                 {2454, "3600"},         {2456, "2"},
                                                 {3180, "2027-01-02-10.00.00.000000"}};
    for (const auto& [id, text] : shown)
    {
        CString value;
        page.GetDlgItem(id)->GetWindowText(value);
        EXPECT_EQ(value, text) << id;
    }
    // Avg, Max and Max:Avg of user, system, wait and idle.
    const char* labels[] = {"Avg", "Max", "Max:Avg"};
    const double figures[3][4] = {{20, 10, 0, 70}, {30, 15, 0, 85}, {1.5, 1.5, 0, 85.0 / 70}};
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(GetListCellText(&page.m_list, row, 0).Trim(), labels[row]);
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(GetListCellText(&page.m_list, row, column + 1).Q().toDouble(), figures[row][column], 0.01)
                << labels[row] << " " << column;
    }
    EXPECT_EQ(page.m_strDisk[0], "2,000.00");
    EXPECT_EQ(page.m_strDisk[1], "2,500.00");
    EXPECT_EQ(page.m_strDisk[3], "2,400");
    EXPECT_EQ(page.m_strDisk[4], "1,200");
    EXPECT_EQ(page.m_strDisk[5].Q().toDouble(), 2.0) << page.m_strDisk[5].ToStdString();
    EXPECT_EQ(sheet->GetViewInfoText(), "CNMONSheet\r\n<page=0>*;\r\n");
    EXPECT_EQ(sheet->GetBookmarkText(), CString("vantrel:///viewinfo1[type=CNMONSheet,sys=") + kSystem +
                                            ",comp=ZG,page=0]");
    sheet->DestroyWindow();

    // Without any disk writes the read/write ratio is 0.
    ASSERT_TRUE(ExecuteOnHost("UPDATE QGPL/NMDISK_C001 SET DISKWRITE = 0"));
    auto* again = dynamic_cast<CNMONSheet*>(factory(m_window.get(), request));
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(again->OpenPropertySheet(m_window.get(), &open));
    CNMONPageGen& unwritten = again->m_pageGeneral;
    ASSERT_TRUE(PumpUntil([&] { return unwritten.m_list.GetSafeHwnd() && !unwritten.IsLoading(); }, 30000));
    EXPECT_EQ(unwritten.m_strDisk[3], "2,400");
    EXPECT_EQ(unwritten.m_strDisk[4].Q().toDouble(), 0.0) << unwritten.m_strDisk[4].ToStdString();
    EXPECT_FALSE(unwritten.m_strDisk[5].IsEmpty());
    EXPECT_EQ(unwritten.m_strDisk[5].Q().toDouble(), 0.0) << unwritten.m_strDisk[5].ToStdString();
    again->DestroyWindow();
}

// A collection whose tables are not there shows its library and name and leaves the rest empty.
TEST_F(IfsUserPathTest, TheNmonSheetOfAMissingCollectionLeavesItsFiguresEmpty)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    SheetRequest request;
    request.m_strSystem = kSystem;
    request.m_strLibrary = "QGPL";
    request.m_strObject = "NONE01";
    auto* sheet = dynamic_cast<CNMONSheet*>(GetTypedSheetFactory("CNMONSheet")(m_window.get(), request));
    ASSERT_NE(sheet, nullptr);
    SheetMap open;
    ASSERT_TRUE(sheet->OpenPropertySheet(m_window.get(), &open));
    CNMONPageGen& page = sheet->m_pageGeneral;
    ASSERT_TRUE(PumpUntil([&] { return page.m_list.GetSafeHwnd() && !page.IsLoading(); }, 30000));
    CString library;
    page.GetDlgItem(3556)->GetWindowText(library);
    EXPECT_EQ(library, "QGPL");
    EXPECT_TRUE(page.GetDlgItem(3556)->IsWindowVisible());
    EXPECT_TRUE(page.Attribute("HOST").IsEmpty());
    EXPECT_EQ(page.m_list.GetItemCount(), 0);
    for (const CString& text : page.m_strDisk)
        EXPECT_TRUE(text.IsEmpty()) << text.ToStdString();
    sheet->DestroyWindow();

    // Without a library its label and text are hidden.
    request.m_strLibrary.Empty();
    auto* bare = dynamic_cast<CNMONSheet*>(GetTypedSheetFactory("CNMONSheet")(m_window.get(), request));
    ASSERT_NE(bare, nullptr);
    ASSERT_TRUE(bare->OpenPropertySheet(m_window.get(), &open));
    ASSERT_TRUE(PumpUntil([&] { return bare->m_pageGeneral.m_bInitDone; }, 30000));
    EXPECT_FALSE(bare->m_pageGeneral.GetDlgItem(3556)->IsWindowVisible());
    EXPECT_FALSE(bare->m_pageGeneral.GetDlgItem(2180)->IsWindowVisible());
    bare->DestroyWindow();
}

// Two of LP01's nmon files in the host's own file system, analysed from their rows' menu:
// nothing is transferred, each call names the file's own path and the import makes the
// collections with their records.
TEST_F(IfsUserPathTest, NmonFilesOfTheHostAreImportedWhereTheyLie)
{
    const QStringList files = QDir(s_host->IfsDirectory() + "/nmon/lp01").entryList({"*.nmon"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 3);
    CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/nmon/lp01/", TRUE);
    CVantrelPreferences::SetInt("CVantrelImportFrestelDataDlg_m_iRadioType", 0, TRUE);
    CVantrelPreferences::SetInt("CVantrelImportFrestelDataDlg_m_iOverwrite", 1, TRUE);
    ASSERT_GE(ShowFolderRow("IFS", files[0]), 0);
    const int first = RowOf(files[0]);
    const int second = RowOf(files[1]);
    CRemoteCommandQueue::Install().Clear();
    CListCtrl& list = m_list->GetListCtrl();
    ListRowMouse::ClickRow(list, first);
    ListRowMouse::ClickRow(list, second, Qt::ControlModifier);
    CString from;
    bool ran = false;
    ChooseFromPopupWhenShown(PartitionImportIds::kAnalyzeFilesCommand);
    const bool shown = AnswerModalDuring<CVantrelImportFrestelDataDlg>(
        [&](CVantrelImportFrestelDataDlg& dialog)
        {
            ran = true;
            dialog.GetDlgItem(static_cast<int>(PartitionImportIds::kImportDataFrom))->GetWindowText(from);
            EXPECT_FALSE(dialog.GetDlgItem(static_cast<int>(PartitionImportIds::kImportAddFiles))->IsWindowVisible());
            RetypeInto(dialog, PartitionImportIds::kImportLibraryEdit, "NMON");
            RetypeInto(dialog, PartitionImportIds::kImportNameEdit, "H");
            RetypeInto(dialog, PartitionImportIds::kImportIndexEdit, "7");
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            RightClickRow(second);
            PumpUntil([&] { return ran; }, 30000);
        });
    ASSERT_TRUE(shown && ran);
    EXPECT_TRUE(from.Q().startsWith("Data to analyze from ", Qt::CaseInsensitive)) << from.ToStdString();
    const std::vector<CString> queued = QueuedCommands();
    ASSERT_EQ(queued.size(), 2u) << "no transfer: the calls only";
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(queued[static_cast<size_t>(i)].Find("(''NMON'', ''H00" + CString::Formatted("%d", 7 + i) +
                                                        "'', 0, ''/nmon/lp01/" + CString(files[i]) + "''") >= 0)
            << queued[static_cast<size_t>(i)].ToStdString();
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true, true}));
    EXPECT_EQ(HostValue("SELECT TRIM(SUBSTR(REMARKS, 1427, 500)) AS V FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = "
                        "'NMON' AND TABLE_NAME = 'NMDB_H008'",
                        "V"),
              "/nmon/lp01/" + CString(files[1]));
    EXPECT_TRUE(InIfs("/nmon/lp01/" + files[0])) << "the file stays where it lies";
}

// A cut-off nmon file of the host, analysed from its row: its call fails in the queue with
// the host's message and leaves no table of the collection.
TEST_F(IfsUserPathTest, ATruncatedNmonFileFailsWithTheHostsMessageAndLeavesNoTables)
{
    const QString directory = s_host->IfsDirectory() + "/nmon/cut";
    ASSERT_TRUE(QDir().mkpath(directory));
    const QString whole = QDir(s_host->IfsDirectory() + "/nmon/lp01").entryList({"*.nmon"}, QDir::Files).front();
    QFile source(s_host->IfsDirectory() + "/nmon/lp01/" + whole);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QFile cut(directory + "/lp01_cut.nmon");
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(source.readAll().chopped(9));
    cut.close();
    CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/nmon/cut/", TRUE);
    CVantrelPreferences::SetInt("CVantrelImportFrestelDataDlg_m_iRadioType", 0, TRUE);
    ASSERT_GE(ShowFolderRow("IFS", "lp01_cut.nmon"), 0);
    CRemoteCommandQueue::Install().Clear();
    ASSERT_TRUE(RunRowCommandDialog<CVantrelImportFrestelDataDlg>(
        RowOf("lp01_cut.nmon"), PartitionImportIds::kAnalyzeFilesCommand,
        [](CVantrelImportFrestelDataDlg& dialog)
        {
            RetypeInto(dialog, PartitionImportIds::kImportLibraryEdit, "NMON");
            RetypeInto(dialog, PartitionImportIds::kImportNameEdit, "CUT");
            RetypeInto(dialog, PartitionImportIds::kImportIndexEdit, "1");
            ClickDialogControl(dialog, IDOK);
        }));
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({false}));
    const CommandInfo failed = CRemoteCommand::GetCommandInfoAt(0);
    EXPECT_TRUE((failed.m_strErrorText + failed.m_strStatus).Find("truncated") >= 0)
        << failed.m_strErrorText.ToStdString() << " " << failed.m_strStatus.ToStdString();
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'NMON' AND TABLE_NAME LIKE "
                        "'NM%_CUT001'",
                        "N"),
              CString("0"));
}

// A file read by SQL that the fetch cut (6 MB) opens read-only with the cut text, and OK
// closes the viewer without a question or a transfer: the part never replaces the file.
TEST_F(IfsUserPathTest, AFileCutByTheSqlReadOpensReadOnlyAndOkSendsNothing)
{
    QByteArray big;
    big.reserve(6000000);
    while (big.size() < 6000000)
        big += "0123456789 a line of a large remote file that the SQL read cannot bring whole.\n";
    WriteIfsFile("/home/big/six.log", big);
    CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/home/big/", TRUE);
    const int row = ShowFolderRow("IFS", "six.log");
    ASSERT_GE(row, 0);
    CRemoteCommandQueue::Install().Clear();
    CFTPReportPropSheet* sheet = QuickViewOfRow(row);
    ASSERT_NE(sheet, nullptr);
    CFTPReportPageQuickView& page = sheet->m_pageQuickView;
    EXPECT_EQ(PageText(page, IDC_FTP_REPORT_STATUS), RemoteTextRules::kCut);
    EXPECT_TRUE(PageReadOnly(page, IDC_FTP_REPORT_TEXT));
    EXPECT_EQ(page.m_strLoadedText.GetLength(), 5242880);
    const HWND handle = sheet->GetSafeHwnd();
    ClickDialogControl(page, IDOK);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 15000));
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    EXPECT_EQ(IfsFile("/home/big/six.log"), big);
}

// Quick view of a text file with LF ends over the host's FTP server: opened and OK'd unchanged
// it sends nothing; its bookmark reopens it through the main window's opener; an edit asks
// first, No keeps the sheet with the edit, and Yes sends it back by the queue with LF ends.
TEST_F(IfsOldReleaseUserPathTest, AFilesQuickViewEditsItOnTheHostInItsOwnLineEnds)
{
    WriteIfsFile("/home/viewer/lf notes.txt", "first\nsecond\n");
    WriteIfsFile("/home/viewer/data.bin", "x");
    CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/home/viewer/", TRUE);
    ASSERT_GE(ShowFolderRow("IFS", "lf notes.txt"), 0);
    CRemoteCommandQueue::Install().Clear();
    PopupItemStates states;
    CFTPReportPropSheet* sheet = QuickViewOfRow(RowOf("lf notes.txt"), &states);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(states.enabled[PartitionMenuIds::kQuickViewCommand]);
    EXPECT_EQ(sheet->GetCaptionText(), "/home/viewer/lf notes.txt Properties");
    // The system as the window names it.
    const CString system = m_list->GetCurrentFolder()->m_strSystem;
    EXPECT_EQ(system.CompareNoCase(kSystem), 0);
    EXPECT_EQ(sheet->GetViewInfoText(),
              "CFTPReportPropSheet\r\n<m_iComponentType=11>*;\r\n<m_strSystemName=" + system +
                  ">*;\r\n<m_strPath=/home/viewer/>*;\r\n<m_strFileName=lf notes.txt>*;\r\n<page=0>*;\r\n");
    EXPECT_NE(dynamic_cast<CFolderDQFile*>(sheet->m_pOwnerFolder), nullptr) << "the file's folder keeps it";
    CFTPReportPageQuickView* page = &sheet->m_pageQuickView;
    EXPECT_EQ(PageText(*page, IDC_FTP_REPORT_STATUS), RemoteTextRules::kLoaded);
    EXPECT_EQ(PageText(*page, IDC_FTP_REPORT_TEXT), "first\r\nsecond\r\n");
    EXPECT_FALSE(PageReadOnly(*page, IDC_FTP_REPORT_TEXT));
    const CString link = sheet->GetBookmarkText();
    HWND handle = sheet->GetSafeHwnd();
    ClickDialogControl(*page, IDOK);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 15000));
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0) << "an unchanged file goes nowhere";

    // A file of another kind has no quick view.
    PopupItemStates binary;
    ListRowMouse::ClickRow(m_list->GetListCtrl(), RowOf("data.bin"));
    ChooseFromPopupWhenShown(PartitionMenuIds::kQuickViewCommand, &binary);
    RightClickRow(RowOf("data.bin"));
    EXPECT_TRUE(binary.enabled.count(PartitionMenuIds::kQuickViewCommand));
    EXPECT_FALSE(binary.enabled[PartitionMenuIds::kQuickViewCommand]);
    EXPECT_EQ(ShownViewer(), nullptr);

    ProgramTestApp().m_pMainWnd = m_window.get();
    struct Unset
    {
        ~Unset() { ProgramTestApp().m_pMainWnd = nullptr; }
    } unset;
    ASSERT_TRUE(ProgramTestApp().OpenBookmarkLink(link, "lf notes.txt"));
    ASSERT_TRUE(PumpUntil([&] { return (sheet = ShownViewer()) != nullptr; }, 30000));
    EXPECT_EQ(sheet->GetBookmarkText(), link);
    page = &sheet->m_pageQuickView;
    QWidget* edit = page->GetDlgItem(static_cast<int>(IDC_FTP_REPORT_TEXT))->GetWidget();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(edit, "third");

    const CString question =
        AnswerInlineQuestion(*page, ID_MESSAGE_BAR_NO, [&] { ClickDialogControl(*page, IDOK); });
    EXPECT_EQ(question, RemoteTextRules::kReplaceQuestion);
    handle = sheet->GetSafeHwnd();
    EXPECT_TRUE(IsWindow(handle)) << "No keeps the sheet";
    EXPECT_EQ(PageText(*page, IDC_FTP_REPORT_TEXT), "first\r\nsecond\r\nthird");
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);

    AnswerInlineQuestion(*page, ID_MESSAGE_BAR_YES, [&] { ClickDialogControl(*page, IDOK); });
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 15000));
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true}));
    const std::vector<CString> queued = QueuedCommands();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].Left(4), "put ");
    EXPECT_EQ(IfsFile("/home/viewer/lf notes.txt"), QByteArray("first\nsecond\nthird"));
}

// Over FTP nothing cuts a file below the transfer read's limit: 9,999,999 characters are
// read whole and may be edited.
TEST_F(IfsOldReleaseUserPathTest, AFileJustBelowTheTransferLimitIsReadWholeAndEditable)
{
    QByteArray text;
    text.reserve(9999999);
    while (text.size() < 9999999 - 100)
        text += "a line of a long remote file, read whole by the host's FTP server in one transfer....\n";
    text += QByteArray(9999999 - text.size(), 'z');
    WriteIfsFile("/home/long/long.txt", text);
    CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/home/long/", TRUE);
    const int row = ShowFolderRow("IFS", "long.txt");
    ASSERT_GE(row, 0);
    CFTPReportPropSheet* sheet = QuickViewOfRow(row);
    ASSERT_NE(sheet, nullptr);
    CFTPReportPageQuickView& page = sheet->m_pageQuickView;
    EXPECT_EQ(PageText(page, IDC_FTP_REPORT_STATUS), RemoteTextRules::kLoaded);
    EXPECT_EQ(page.m_strLoadedText.GetLength(), 9999999);
    EXPECT_FALSE(PageReadOnly(page, IDC_FTP_REPORT_TEXT));
}

// Find nmon data from a directory row of the host: the dialog offers the remembered
// directories, and the host's installed find script runs through the queue with the typed
// ones as its one argument, the whole command a CL literal.
TEST_F(IfsUserPathTest, ADirectoryRowsFindRunsTheHostsFindScriptWithTheTypedDirectories)
{
    WriteIfsFile("/QKVD/ProdData/Vantrel/scripts/findnmon.sh", "#!/bin/sh\n");
    WriteIfsFile("/home/o'brien/runs/lp01_270101_0000.nmon", "AAA,host,LP01\n");
    const int row = ShowFolderRow("IFS", "o'brien");
    ASSERT_GE(row, 0);
    CRemoteCommandQueue::Install().Clear();
    CString offered;
    ASSERT_TRUE(RunRowCommandDialog<CVantrelFindPellorDataDlg>(
        row, PartitionDialogIds::kFindNmonCommand,
        [&](CVantrelFindPellorDataDlg& dialog)
        {
            offered = ControlText(dialog, PartitionDialogIds::kFindPathEdit);
            RetypeInto(dialog, PartitionDialogIds::kFindPathEdit, "/home/o'brien");
            ClickDialogControl(dialog, IDOK);
        }));
    EXPECT_EQ(offered, "/home /tmp");
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true}));
    EXPECT_EQ(QueuedCommands(), std::vector<CString>({"QSH CMD('/QKVD/ProdData/Vantrel/scripts/findnmon.sh "
                                                      "''/home/o''\\''''brien''')"}));
    // The host's repository links the file found.
    const QFileInfo link(s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/repository/nmon/lp01_270101_0000.nmon");
    EXPECT_TRUE(link.isSymLink() && link.exists());

    // Without the installed script the host says so.
    QFile::remove(s_host->IfsDirectory() + "/QKVD/ProdData/Vantrel/scripts/findnmon.sh");
    CRemoteCommandQueue::Install().Clear();
    ASSERT_TRUE(RunRowCommandDialog<CVantrelFindPellorDataDlg>(RowOf("o'brien"), PartitionDialogIds::kFindNmonCommand,
                                                               [&](CVantrelFindPellorDataDlg& dialog)
                                                               { ClickDialogControl(dialog, IDOK); }));
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({false}));
}

// No view offers the Ovelk search: the helper starts it as its callers do, with the saved
// directories; the host's script links each collection directory, not what lies inside it.
TEST_F(IfsUserPathTest, TheHostsOvelkFindLinksTheCollectionsBelowTheSavedDirectories)
{
    const CString key = CVantrelFindPellorDataDlg::PathKey(static_cast<int>(PartitionDialogIds::kFindOvelkKind), kSystem);
    WriteIfsFile("/QKVD/ProdData/Vantrel/scripts/findovelk.sh", "#!/bin/sh\n");
    WriteIfsFile("/perf/it's/lp02_270101_0000.ovelk/cpu.dat", "cpu\n");
    WriteIfsFile("/perf/it's/lp02_270101_0000.ovelk/inner.ovelk/x.dat", "x\n");
    WriteIfsFile("/perf/it's/notes.ovelk", "a file\n");
    CVantrelPreferences::SetString(key, "/perf/it's /nowhere", TRUE);
    CRemoteCommandQueue::Install().Clear();
    CPartitionHelper helper(nullptr, kSystem, 3, FALSE);
    ASSERT_TRUE(helper.FindData(static_cast<int>(PartitionDialogIds::kFindOvelkKind), true, false, nullptr));
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true}));
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 1);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand,
              "QSH CMD('/QKVD/ProdData/Vantrel/scripts/findovelk.sh ''/perf/it''\\''''s /nowhere''')");
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strExpectedResult, "Find completed");
    const QDir repository(s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/repository/ovelk");
    EXPECT_EQ(repository.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"lp02_270101_0000.ovelk"});
    const QFileInfo link(repository.filePath("lp02_270101_0000.ovelk"));
    EXPECT_TRUE(link.isSymLink() && link.isDir());
    EXPECT_EQ(link.canonicalFilePath(),
              QFileInfo(s_host->IfsDirectory() + "/perf/it's/lp02_270101_0000.ovelk").canonicalFilePath());
    CVantrelPreferences::SetString(key, CVantrelFindPellorDataDlg::kDefaultPath, TRUE);
}

// The dialog's other two modes, chosen by their buttons on files of the host's own file
// system: Update adds to the named collection only the snapshots newer than its end, Combine
// makes one collection of two files. Six mappings chosen for such files are refused.
TEST_F(IfsUserPathTest, UpdateAndCombineChosenInTheDialogGrowOneCollection)
{
    const QStringList days = QDir(s_host->IfsDirectory() + "/nmon/lp01").entryList({"*.nmon"}, QDir::Files, QDir::Name);
    ASSERT_EQ(days.size(), 3);
    const QByteArray whole = IfsFile("/nmon/lp01/" + days[0]);
    const qsizetype seventh = whole.indexOf("\nZZZZ,T0007,");
    ASSERT_GT(seventh, 0);
    // The morning's file as nmon left it at its sixth snapshot.
    WriteIfsFile("/nmon/modes/lp01_grow.nmon", whole.left(seventh + 1));
    WriteIfsFile("/nmon/modes/lp01_day1.nmon", IfsFile("/nmon/lp01/" + days[1]));
    WriteIfsFile("/nmon/modes/lp01_day2.nmon", IfsFile("/nmon/lp01/" + days[2]));
    CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/nmon/modes/", TRUE);
    CVantrelPreferences::SetInt("CVantrelImportFrestelDataDlg_m_iRadioType", 0, TRUE);
    CVantrelPreferences::SetInt("CVantrelImportFrestelDataDlg_m_iOverwrite", 1, TRUE);
    ASSERT_GE(ShowFolderRow("IFS", "lp01_grow.nmon"), 0);
    const auto typed = [](UINT mode, const char* name, const char* index)
    {
        return [=](CVantrelImportFrestelDataDlg& dialog)
        {
            // On the button's mark, where a user clicks: the wide button takes no click past its text.
            QWidget* button = dialog.GetDlgItem(static_cast<int>(mode))->GetWidget();
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
            EXPECT_EQ(dialog.IsDlgButtonChecked(static_cast<int>(mode)), BST_CHECKED) << mode;
            RetypeInto(dialog, PartitionImportIds::kImportLibraryEdit, "NMON");
            RetypeInto(dialog, PartitionImportIds::kImportNameEdit, name);
            RetypeInto(dialog, PartitionImportIds::kImportIndexEdit, index);
            ClickDialogControl(dialog, IDOK);
        };
    };
    const CString snapshots = "SELECT COUNT(*) || '|' || COUNT(DISTINCT INTENDSTR) AS N FROM NMON/NMINTI_";

    CRemoteCommandQueue::Install().Clear();
    ASSERT_TRUE(RunRowCommandDialog<CVantrelImportFrestelDataDlg>(
        RowOf("lp01_grow.nmon"), PartitionImportIds::kAnalyzeFilesCommand,
        typed(PartitionImportIds::kImportModeNormal, "U", "1")));
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true}));
    EXPECT_EQ(HostValue(snapshots + "U001", "N"), CString("6|6"));

    // The file has grown to the day's end: Update takes the eighteen new snapshots only.
    WriteIfsFile("/nmon/modes/lp01_grow.nmon", whole);
    CRemoteCommandQueue::Install().Clear();
    ASSERT_TRUE(RunRowCommandDialog<CVantrelImportFrestelDataDlg>(
        RowOf("lp01_grow.nmon"), PartitionImportIds::kAnalyzeFilesCommand,
        typed(PartitionImportIds::kImportModeUpdate, "U001", "1")));
    ASSERT_EQ(QueuedCommands().size(), 1u);
    EXPECT_TRUE(QueuedCommands()[0].Find("(''NMON'', ''U001'', 1, ''/nmon/modes/lp01_grow.nmon''") >= 0)
        << QueuedCommands()[0].ToStdString();
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true}))
        << CRemoteCommand::GetCommandInfoAt(0).m_strErrorText.ToStdString() << " "
        << CRemoteCommand::GetCommandInfoAt(0).m_strStatus.ToStdString();
    EXPECT_EQ(HostValue(snapshots + "U001", "N"), CString("24|24"));

    // Two days' files, both selected, into one collection.
    CRemoteCommandQueue::Install().Clear();
    CListCtrl& list = m_list->GetListCtrl();
    const int first = RowOf("lp01_day1.nmon");
    const int second = RowOf("lp01_day2.nmon");
    ListRowMouse::ClickRow(list, first);
    ListRowMouse::ClickRow(list, second, Qt::ControlModifier);
    bool ran = false;
    ChooseFromPopupWhenShown(PartitionImportIds::kAnalyzeFilesCommand);
    const auto combine = typed(PartitionImportIds::kImportModeCombine, "BOTH", "1");
    const bool shown = AnswerModalDuring<CVantrelImportFrestelDataDlg>(
        [&](CVantrelImportFrestelDataDlg& dialog)
        {
            ran = true;
            combine(dialog);
        },
        [&]
        {
            RightClickRow(second);
            PumpUntil([&] { return ran; }, 30000);
        });
    ASSERT_TRUE(shown && ran);
    const std::vector<CString> calls = QueuedCommands();
    ASSERT_EQ(calls.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(calls[i].Find(CString("(''NMON'', ''BOTH'', 2, ''/nmon/modes/lp01_day") +
                                  CString::Formatted("%d", static_cast<int>(i) + 1) + ".nmon''") >= 0)
            << calls[i].ToStdString();
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true, true}));
    EXPECT_EQ(HostValue(snapshots + "BOTH", "N"), CString("48|48"));
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'NMON' AND TABLE_NAME LIKE "
                        "'NMDB_BOTH%'",
                        "N"),
              CString("1"));

    // More than five mappings chosen for the files: OK is refused and nothing is queued.
    for (int i = 1; i <= 6; ++i)
        ASSERT_TRUE(ExecuteOnHost(CString::Formatted("CREATE TABLE NMON/QAZKMCORR_M%d (VIOSDISK VARCHAR(20))", i)));
    CRemoteCommandQueue::Install().Clear();
    CString tooMany;
    int listed = 0;
    ASSERT_TRUE(RunRowCommandDialog<CVantrelImportFrestelDataDlg>(
        RowOf("lp01_grow.nmon"), PartitionImportIds::kAnalyzeFilesCommand,
        [&](CVantrelImportFrestelDataDlg& dialog)
        {
            listed = dialog.m_mappingList.GetItemCount();
            for (int row = 0; row < listed; ++row)
                ListRowMouse::ClickRow(dialog.m_mappingList, row, row == 0 ? Qt::NoModifier : Qt::ControlModifier);
            ClickDialogControl(dialog, IDOK);
            tooMany = dialog.m_strLastError;
        }));
    EXPECT_GE(listed, 6);
    EXPECT_EQ(tooMany, CString("A maximum of 5 disk mappings may be selected.  Too many are currently selected."));
    EXPECT_TRUE(QueuedCommands().empty());
    for (int i = 1; i <= 6; ++i)
        ExecuteOnHost(CString::Formatted("DROP TABLE NMON/QAZKMCORR_M%d", i));
}
