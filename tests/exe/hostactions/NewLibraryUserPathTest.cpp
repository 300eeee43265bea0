// The new-library dialog from the real main window on the demo host, by real events: a
// library row's "New library..." in the list and the Libraries folder's in the tree open it
// with its defaults and tips; OK queues the library's creation, which the host then holds
// with the typed description, and Cancel queues nothing.
#include "HostActionsUserPath.h"

#include "ModalDialogRun.h"
#include "ObjectInputIds.h"
#include "VantrelNewLibDlg.h"

#include <gtest/gtest.h>

namespace
{
constexpr UINT kNewLibrary = 32954;

class NewLibraryUserPathTest : public HostActionsUserPath
{
protected:
    static std::shared_ptr<bool> OnNextDialog(std::function<void(CVantrelNewLibDlg&)> step)
    {
        return HostActionsUserPath::OnNextDialog<CVantrelNewLibDlg>(std::move(step));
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
    int listRow = -1;
    CString library;
    OpenLibraries(listRow, library);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(SchemaCount("UPATHLIB"), 0);

    CString defaults[4];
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
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(kNewLibrary) > 0; }, 60000)) << "the folder's menu opened";
    EXPECT_TRUE(states.enabled[kNewLibrary]);
    ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << "the dialog opened";
    ASSERT_TRUE(PumpUntil([] { return QApplication::activeModalWidget() == nullptr; }, 15000));
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    EXPECT_EQ(SchemaCount("MYLIB"), 0);
}
