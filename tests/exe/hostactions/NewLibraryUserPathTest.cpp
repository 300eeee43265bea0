// The new-library dialog from the real main window on the demo host, by real events: a
// library row's "New library..." in the list and the Libraries folder's in the tree open it
// with its defaults and tips; OK queues the library's creation, which the host then holds
// with the typed description, and Cancel queues nothing.
#include "ComponentWindowUserPath.h"

#include "FolderZYVLib.h"
#include "HostActions.h"
#include "ModalDialogRun.h"
#include "NextModalDialog.h"
#include "ObjectInputIds.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "VantrelNewLibDlg.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

namespace
{
constexpr int kSysCollType = 5;
constexpr UINT kNewLibrary = 32954;

class NewLibraryUserPathTest : public ComponentWindowUserPath<CZYVTreeView, CZYVListView>
{
protected:
    NewLibraryUserPathTest() : ComponentWindowUserPath(kSysCollType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSysColl();
        InstallHostActions();
        ResetSysCollFilters(kSystem);
        CRemoteCommandQueue::Install().Clear();
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);
        CRemoteCommandQueue::Install().Clear();
        ComponentWindowUserPath::TearDown();
    }
    // The command chosen from the row's menu, which offers it enabled.
    void ChooseFromRowMenu(int listRow, UINT command)
    {
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        RightClickRow(listRow);
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }, 15000));
        EXPECT_TRUE(states.enabled[command]);
    }
    static QString Text(CWnd& dialog, UINT id)
    {
        CString text;
        dialog.GetDlgItem(static_cast<int>(id))->GetWindowText(text);
        return text.Q();
    }
    // The edit emptied and typed into as a user does.
    static void Type(CWnd& dialog, UINT id, const QString& text)
    {
        QWidget* edit = dialog.GetDlgItem(static_cast<int>(id))->GetWidget();
        if (auto* combo = qobject_cast<QComboBox*>(edit); combo && combo->lineEdit())
            edit = combo->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // The step run on the next new-library dialog once it is up; whether it ran.
    static std::shared_ptr<bool> OnNextDialog(std::function<void(CVantrelNewLibDlg&)> step)
    {
        auto ran = std::make_shared<bool>(false);
        OnNextModal<CVantrelNewLibDlg>([](CVantrelNewLibDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                       [ran, step](CVantrelNewLibDlg& dialog)
                                       {
                                           *ran = true;
                                           step(dialog);
                                       });
        return ran;
    }
    CString SchemaText(const CString& library)
    {
        return HostValue("SELECT SCHEMA_TEXT FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = '" + library + "'",
                         "SCHEMA_TEXT");
    }
    int SchemaCount(const CString& library)
    {
        return HostValue("SELECT COUNT(*) AS N FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = '" + library + "'", "N")
            .Q()
            .toInt();
    }
};
} // namespace

TEST_F(NewLibraryUserPathTest, ALibraryRowsNewLibraryMakesTheTypedLibraryOnTheHost)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    int listRow = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size() && listRow < 0; ++i)
                if (dynamic_cast<CFolderZYVLib*>(shown[i]))
                    listRow = static_cast<int>(i);
            return listRow >= 0;
        },
        60000));
    ASSERT_EQ(SchemaCount("UPATHLIB"), 0);

    QString defaults[4];
    QString nameTip;
    QString labelTip;
    const auto ran = OnNextDialog(
        [&](CVantrelNewLibDlg& dialog)
        {
            defaults[0] = Text(dialog, IDC_NEWLIB_NAME);
            defaults[1] = Text(dialog, IDC_NEWLIB_DESCRIPTION);
            defaults[2] = Text(dialog, IDC_NEWLIB_ASP);
            defaults[3] = Text(dialog, IDC_NEWLIB_ASPDEV);
            nameTip = dialog.GetDlgItem(static_cast<int>(IDC_NEWLIB_NAME))->GetWidget()->toolTip();
            labelTip = dialog.GetDlgItem(static_cast<int>(IDC_NEWLIB_NAME_LABEL))->GetWidget()->toolTip();
            Type(dialog, IDC_NEWLIB_NAME, "upathlib");
            Type(dialog, IDC_NEWLIB_DESCRIPTION, "Analyst's test library");
            ClickDialogControl(dialog, IDOK);
        });
    ChooseFromRowMenu(listRow, kNewLibrary);
    ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << "the dialog opened";
    EXPECT_EQ(defaults[0], "MYLIB");
    EXPECT_EQ(defaults[1], "");
    EXPECT_EQ(defaults[2], "1");
    EXPECT_EQ(defaults[3], "*ASP");
    EXPECT_TRUE(nameTip.startsWith("The name of the new library to create.")) << nameTip.toStdString();
    EXPECT_EQ(labelTip, nameTip) << "the label carries its field's tip";

    ASSERT_TRUE(PumpUntil(
        []
        {
            return !CRemoteCommand::m_bRunning && CRemoteCommand::GetCommandCount() == 1 &&
                   !CRemoteCommand::GetCommandInfoAt(0).m_strCompleted.IsEmpty();
        },
        60000));
    const auto info = CRemoteCommand::GetCommandInfoAt(0);
    EXPECT_EQ(info.m_bSucceeded, 1) << info.m_strCommand.ToStdString();
    EXPECT_GE(info.m_strCommand.Find("LIB(UPATHLIB)"), 0) << info.m_strCommand.ToStdString();
    EXPECT_EQ(SchemaText("UPATHLIB"), "Analysts test library");
}

TEST_F(NewLibraryUserPathTest, TheLibrariesFoldersNewLibraryInTheTreeQueuesNothingOnCancel)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    // The folder's libraries are listed before its menu is asked for.
    ASSERT_TRUE(PumpUntil([&] { return Find({"Zyvanth", "Libraries", "Qpfrdata"}) && !m_list->IsListBusy(); }, 30000));
    const auto ran = OnNextDialog([](CVantrelNewLibDlg& dialog) { ClickDialogControl(dialog, IDCANCEL); });
    PopupItemStates states;
    ChooseFromPopupWhenShown(kNewLibrary, &states);
    RightClickTreeItem({"Zyvanth", "Libraries"});
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(kNewLibrary) > 0; }, 15000)) << "the folder's menu opened";
    EXPECT_TRUE(states.enabled[kNewLibrary]);
    ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << "the dialog opened";
    ASSERT_TRUE(PumpUntil([] { return QApplication::activeModalWidget() == nullptr; }, 15000));
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    EXPECT_EQ(SchemaCount("MYLIB"), 0);
}
