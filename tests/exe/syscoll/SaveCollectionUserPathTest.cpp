// Saving a system collection into a host save file from the real main window on the demo
// host, by real events: the tree's and the list's "Save collection", the dialog filled in
// and confirmed, the queued save run, and the save file on the host with its record listed.
#include "TransferDialogUserPath.h"

#include "CComboBox.h"
#include "CodeLookups.h"
#include "FolderCollection.h"
#include "SaveFileContents.h"
#include "FolderSaveFile.h"
#include "FolderSubRoot.h"
#include "FolderZYVLib.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelTransferCollectionDlg.h"
#include "VantrelTransferValidationDlg.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace
{
constexpr UINT kSaveCollection = 33314;
constexpr int kSaveFileEdit = 4314;
constexpr int kSaveLibraryEdit = 4313;

class SaveCollectionUserPathTest : public TransferDialogUserPath
{
protected:
    // Every queued command has run; whether each succeeded.
    static std::vector<bool> Drained()
    {
        PumpUntil(&AllRan, 60000);
        std::vector<bool> succeeded;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
            succeeded.push_back(CRemoteCommand::GetCommandInfoAt(i).m_bSucceeded == 1);
        return succeeded;
    }
    static std::vector<CString> Queued()
    {
        std::vector<CString> commands;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
            commands.push_back(CRemoteCommand::GetCommandInfoAt(i).m_strCommand);
        return commands;
    }
    // The save files the "Saved collections" folder lists: its records whose file is on the host.
    std::vector<CString> SavedCollections()
    {
        CFolderSubRoot files(m_tree->GetRootFolder(), CFolderSubRoot::kSavedCollections, TRUE, CString());
        files.SetListView(m_list);
        files.Populate();
        std::vector<CString> listed;
        for (int i = 0; i < files.GetChildCount(); ++i)
            if (auto* file = dynamic_cast<CFolderSaveFile*>(files.GetChild(i)))
                listed.push_back(file->m_strSavfLibrary + "/" + file->m_strSavfName + " from " +
                                 file->m_strSavedLibrary);
        return listed;
    }
    bool SaveFileOnHost(const CString& library, const CString& name)
    {
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_list, error, 0);
        return session && FileExists(session, library, name);
    }
};
} // namespace

TEST_F(SaveCollectionUserPathTest, ACollectionSavedFromTheTreesMenuIsInItsSaveFileOnTheHostAndListed)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"});

    // The library's first collection in the tree, clicked.
    QTreeWidget* tree = TreeWidget();
    CFolderCollection* collection = nullptr;
    QTreeWidgetItem* item = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            QTreeWidgetItem* library = Find({"Zyvanth", "Libraries", "Qpfrdata"});
            for (int i = 0; library && !collection && i < library->childCount(); ++i)
            {
                tree->scrollToItem(library->child(i));
                // Scrolling opens a closed library, whose children the tree may list anew.
                if (i >= library->childCount())
                    break;
                item = library->child(i);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
                collection = dynamic_cast<CFolderCollection*>(m_tree->GetSelectedFolder());
                // A collection still running cannot be saved.
                if (collection && collection->IsActive())
                    collection = nullptr;
            }
            return collection != nullptr;
        },
        60000));
    const CString name = collection->m_strCollectionName;

    // Its menu's "Save collection...": a bad name is refused in the dialog, then the save file is named.
    CString refusal;
    CString title;
    PopupItemStates states;
    const bool shown = AnswerModalDuring<CVantrelTransferCollectionDlg>(
        [&](CVantrelTransferCollectionDlg& dialog)
        {
            dialog.GetWindowText(title);
            Type(dialog, kSaveLibraryEdit, "savtstlib");
            Type(dialog, kSaveFileEdit, "1BAD");
            ClickDialogControl(dialog, IDOK);
            if (CWnd* line = dialog.GetMessageBar())
                line->GetWindowText(refusal);
            Type(dialog, kSaveFileEdit, "csave1");
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            ChooseFromPopupWhenShown(kSaveCollection, &states);
            QWidget* viewport = tree->viewport();
            const QPoint at = tree->visualItemRect(item).center();
            QCursor::setPos(viewport->mapToGlobal(at));
            QTest::mouseClick(viewport->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                              viewport->mapTo(viewport->window(), at));
            PumpUntil([&] { return states.enabled.count(kSaveCollection) > 0; }, 60000);
        });
    ASSERT_TRUE(shown) << "menu items seen " << states.enabled.size() << " save "
                       << (states.enabled.count(kSaveCollection) ? states.enabled[kSaveCollection] : -1) << "\n"
                       << Logged().right(2000).toStdString();
    EXPECT_TRUE(states.enabled[kSaveCollection]);
    EXPECT_EQ(refusal, "The save file name specified is not a valid name.");
    EXPECT_EQ(title.Find("Save Collection(s)"), 0) << title.GetString();
    // Save mode keeps its save library, not the transfer settings.
    EXPECT_EQ(CVantrelPreferences::GetString("TransferCollectionDlgSAVFLib2", "").CompareNoCase("SAVTSTLIB"), 0);

    // The save file is made, then the collection's members of the QAPM files go into it.
    const std::vector<CString> expected{
        "QSYS/CRTSAVF FILE(SAVTSTLIB/CSAVE1)",
        "QSYS/SAVOBJ LIB(QPFRDATA) DEV(*SAVF) OBJ( QAPM* ) OBJTYPE(*FILE) FILEMBR((*ALL ( " + name +
            "))) SAVF(SAVTSTLIB/CSAVE1) TGTRLS(*CURRENT) DTACPR(*MEDIUM) "};
    EXPECT_EQ(Queued(), expected);
    EXPECT_EQ(Drained(), (std::vector<bool>{true, true})) << Logged().right(2000).toStdString();
    EXPECT_TRUE(SaveFileOnHost("SAVTSTLIB", "CSAVE1"));
    // The host lists what the save file holds: the collection's files, each with the
    // collection's member only.
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_list, error, 0);
    ASSERT_NE(session, nullptr);
    const CString qualified = CSaveFileContents::QualifiedName("SAVTSTLIB", "CSAVE1");
    std::vector<SaveFileObject> objects;
    ASSERT_TRUE(CSaveFileContents::ReadObjects(session, qualified, objects));
    EXPECT_GE(objects.size(), 3u);
    for (const SaveFileObject& object : objects)
    {
        SCOPED_TRACE(object.name.GetString());
        EXPECT_EQ(object.name.Left(4).CompareNoCase("QAPM"), 0);
        EXPECT_EQ(object.type, "*FILE");
        std::vector<CString> members;
        ASSERT_TRUE(CSaveFileContents::ReadMembers(session, qualified, object.name, members));
        EXPECT_EQ(members, std::vector<CString>{name});
    }
    const std::vector<CString> listed = SavedCollections();
    EXPECT_NE(std::find(listed.begin(), listed.end(), CString("SAVTSTLIB/CSAVE1 from QPFRDATA")), listed.end())
        << listed.size();
}

TEST_F(SaveCollectionUserPathTest, TheListsRowsAreSavedIntoAnExistingSaveFileAndASendingStoppedAtItsWarningsQueuesNothing)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"});
    std::vector<int> rows;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            rows.clear();
            auto* library = dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder());
            if (!library || library->GetLibraryName() != "QPFRDATA" || m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (auto* collection = dynamic_cast<CFolderCollection*>(shown[i]); collection && !collection->IsActive())
                    rows.push_back(static_cast<int>(i));
            return !rows.empty();
        },
        60000));
    const int row = rows.front();
    const CString name = dynamic_cast<CFolderCollection*>(m_list->GetFolderArray()[static_cast<size_t>(row)])
                             ->m_strCollectionName;

    // A save file that holds an earlier save is cleared first, then saved into again.
    CString afterOK;
    const auto saveFromMenu =
        [&](const QString& file, UINT command, const std::function<void(CVantrelTransferCollectionDlg&)>& fill)
    {
        PopupItemStates states;
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        const bool shown = AnswerModalDuring<CVantrelTransferCollectionDlg>(
            [&](CVantrelTransferCollectionDlg& dialog)
            {
                if (!file.isEmpty())
                    Type(dialog, kSaveFileEdit, file);
                fill(dialog);
                ClickDialogControl(dialog, IDOK);
                if (CWnd* line = dialog.IsWindowVisible() ? dialog.GetMessageBar() : nullptr)
                    line->GetWindowText(afterOK);
            },
            [&]
            {
                ChooseFromPopupWhenShown(command, &states);
                RightClickRow(row);
                PumpUntil([&] { return states.enabled.count(command) > 0; }, 60000);
            });
        EXPECT_TRUE(states.enabled[command]);
        return shown;
    };
    for (int round = 0; round < 2; ++round)
    {
        CRemoteCommandQueue::Install().Clear();
        ASSERT_TRUE(saveFromMenu("csave2", kSaveCollection, [](CVantrelTransferCollectionDlg&) {}));
        ASSERT_EQ(Queued().size(), 2u) << round;
        EXPECT_EQ(Queued()[0], round == 0 ? "QSYS/CRTSAVF FILE(QZKMTMP/CSAVE2)" : "QSYS/CLRSAVF FILE(QZKMTMP/CSAVE2)");
        EXPECT_NE(Queued()[1].Find("FILEMBR((*ALL ( " + name + "))) SAVF(QZKMTMP/CSAVE2)"), -1) << Queued()[1].GetString();
        EXPECT_EQ(Drained(), (std::vector<bool>{true, true})) << round << Logged().right(2000).toStdString();
    }
    EXPECT_TRUE(SaveFileOnHost("QZKMTMP", "CSAVE2"));
    LookupRows records;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT SAVEDLIB, CMDSTR FROM QUSRSYS/QAZKMSF1 WHERE SAVFNAME = 'CSAVE2'",
                                            {}, 10, nullptr, records));
    ASSERT_EQ(records.rows.size(), 1u) << "one record however often the file is saved into";
    EXPECT_EQ(records.Value(0, "SAVEDLIB").Trim(), "QPFRDATA");
    EXPECT_EQ(records.Value(0, "CMDSTR").Trim(), Queued()[1].Trim());

    // Sending to an FTP server checks the settings, then tries the sending once; stopped at
    // its warnings, nothing stays queued and the dialog stays open.
    CRemoteCommandQueue::Install().Clear();
    constexpr UINT kSendCollection = 33040;
    constexpr int kActionCombo = 1273;
    CString refusal;
    CString warnings;
    int warned = 0;
    // The warnings of the sending's try, whenever they show: the user stops there.
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout,
                     [&]
                     {
                         for (QWidget* top : QApplication::allWidgets())
                             if (auto* validation = dynamic_cast<CVantrelTransferValidationDlg*>(CWnd::FromWidget(top));
                                 validation && top->isWindow() && top->isVisible() && validation->m_bInitDone)
                             {
                                 validation->GetRichEditCtrl().GetWindowText(warnings);
                                 ++warned;
                                 ClickDialogControl(*validation, IDCANCEL);
                                 return;
                             }
                     });
    answer.start();
    afterOK = "(closed)";
    ASSERT_TRUE(saveFromMenu(QString(), kSendCollection,
                             [&](CVantrelTransferCollectionDlg& dialog)
                             {
                                 // From the last action used (an upload to another system) one down.
                                 auto* action = qobject_cast<QComboBox*>(dialog.GetDlgItem(kActionCombo)->GetWidget());
                                 ASSERT_NE(action, nullptr);
                                 action->setFocus();
                                 QTest::keyClick(action, Qt::Key_Down, Qt::AltModifier);
                                 QAbstractItemView* view = action->view();
                                 ASSERT_TRUE(PumpUntil([&] { return view->isVisible(); }, 10000));
                                 const QModelIndex upload = view->model()->index(2, 0);
                                 QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(upload).center());
                                 PumpUntil([&] { return !view->isVisible(); }, 10000);
                                 EXPECT_EQ(dialog.m_iAction, 2);
                                 Type(dialog, 4301, "");
                                 ClickDialogControl(dialog, IDOK);
                                 if (CWnd* line = dialog.GetMessageBar())
                                     line->GetWindowText(refusal);
                                 EXPECT_EQ(refusal.Left(31), "In order to perform the transfe") << refusal.GetString();
                                 Type(dialog, 4301, "analyst");
                                 Type(dialog, 4300, "secret");
                             }));
    answer.stop();
    const bool stayedOpen = afterOK != "(closed)";
    EXPECT_EQ(warned, 1);
    EXPECT_TRUE(stayedOpen) << "the dialog's own line was read after its OK";
    EXPECT_NE(warnings.Find("ERROR: FTP validation to the target system has failed"), -1) << warnings.GetString();
    EXPECT_EQ(warnings.Find("secret"), -1);
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
}

// Last in the suite: it takes the host's save records away.
TEST_F(SaveCollectionUserPathTest, WithoutItsRecordTableAndNoTemplateToCopyNothingIsQueued)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    {
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_list, error, 0);
        ASSERT_NE(session, nullptr);
        ASSERT_EQ(session->RunCommand(kSystem, "QSYS/DLTF FILE(QUSRSYS/QAZKMSF1)"), 0);
        ClearObjectCheckCache(FALSE);
    }
    const int row = EndedCollectionRow();
    ASSERT_GE(row, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    bool stayedOpen = false;
    PopupItemStates states;
    ASSERT_TRUE(AnswerModalDuring<CVantrelTransferCollectionDlg>(
        [&](CVantrelTransferCollectionDlg& dialog)
        {
            Type(dialog, kSaveFileEdit, "csave3");
            ClickDialogControl(dialog, IDOK);
            stayedOpen = dialog.IsWindowVisible() != FALSE;
        },
        [&]
        {
            ChooseFromPopupWhenShown(kSaveCollection, &states);
            RightClickRow(row);
            PumpUntil([&] { return states.enabled.count(kSaveCollection) > 0; }, 60000);
        }));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0) << "no save is queued that nothing would record";
    EXPECT_TRUE(Logged().contains("Unable to create file to keep track of saved collections"))
        << Logged().right(1500).toStdString();
    EXPECT_FALSE(SaveFileOnHost("QZKMTMP", "CSAVE3"));
}
