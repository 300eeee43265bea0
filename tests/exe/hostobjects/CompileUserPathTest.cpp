// Compile from a source member's menu on the real main window and the demo host, by real
// events: the create program dialog gets the selected members and queues one create command
// a member and library, and the host then holds the programs. Opened on one member it
// proposes the libraries that already hold its program.
#include "HostObjectsUserPath.h"

#include "CompileIds.h"
#include "FolderBaseMember.h"
#include "FolderBaseObject.h"
#include "ModalDialogRun.h"
#include "VantrelCRTCLPGMDlg.h"

#include <gtest/gtest.h>

namespace
{
constexpr UINT kCompile = 37685;

class CompileUserPathTest : public HostObjectsUserPath
{
protected:
    // Compile chosen from the last row's menu with the rows selected; the step runs on the
    // dialog, which is cancelled when the step left it up.
    void CompileRows(const std::vector<int>& rows, const std::function<void(CVantrelCRTCLPGMDlg&)>& step)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), rows.front());
        for (size_t i = 1; i < rows.size(); ++i)
            ListRowMouse::ClickRow(m_list->GetListCtrl(), rows[i], Qt::ControlModifier);
        const auto ran = OnNextDialog<CVantrelCRTCLPGMDlg>(
            [step](CVantrelCRTCLPGMDlg& dialog)
            {
                step(dialog);
                if (dialog.GetSafeHwnd() && dialog.IsWindowVisible())
                    ClickDialogControl(dialog, IDCANCEL);
            });
        ChooseFromRowMenu(rows.back(), kCompile);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << "the dialog opened";
        ASSERT_TRUE(PumpUntil([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    }
};
} // namespace

// Two RPG members compiled into a new library: one dialog names both, titled by their one
// compiler; OK queues a CRTBNDRPG for each, and the library then holds both programs.
TEST_F(CompileUserPathTest, TwoMembersCompiledFromTheirMenuAreProgramsInTheTypedLibrary)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(CMPLIB)"), 0);
    OpenObject("Userlib", "Qrpglesrc");
    ASSERT_FALSE(HasFatalFailure());
    const int orders = RowNamed<CFolderBaseMember>("ORDERS");
    const int entry = RowNamed<CFolderBaseMember>("ORDENTRY");
    ASSERT_GE(std::min(orders, entry), 0);

    CString names;
    CString title;
    CompileRows({orders, entry},
                [&](CVantrelCRTCLPGMDlg& dialog)
                {
                    names = Text(dialog, IDC_CRT_NAMES);
                    dialog.GetWindowText(title);
                    Type(dialog, IDC_CRT_LIBRARIES, "CMPLIB");
                    ClickDialogControl(dialog, IDOK);
                });
    ASSERT_FALSE(HasFatalFailure());
    const CString listed = orders < entry ? "ORDERS, ORDENTRY" : "ORDENTRY, ORDERS";
    EXPECT_EQ(names, listed);
    EXPECT_TRUE(title.Find("Create Bound RPG Program(CRTBNDRPG)") >= 0) << title.GetString();
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true, true})) << Logged().right(2000).toStdString();
    const CString first = orders < entry ? "ORDERS" : "ORDENTRY";
    EXPECT_EQ(Queued().front(), "QSYS/CRTBNDRPG PGM(CMPLIB/" + first + ") SRCFILE(USERLIB/QRPGLESRC) SRCMBR(" + first +
                                    ") REPLACE(*YES)");
    EXPECT_EQ(HostObjects({"CMPLIB"}, "ORDERS") + HostObjects({"CMPLIB"}, "ORDENTRY"),
              QStringList({"CMPLIB/ORDERS *PGM", "CMPLIB/ORDENTRY *PGM"}));
}

// A CL member compiled alone: no library holds its program yet, so none is proposed; once
// compiled into the typed library, the next dialog on it proposes that library.
TEST_F(CompileUserPathTest, AMemberCompiledOnceIsProposedItsLibraryTheNextTime)
{
    OpenObject("Userlib", "Qclsrc");
    ASSERT_FALSE(HasFatalFailure());
    const int member = RowNamed<CFolderBaseMember>("STARTAPP");
    ASSERT_GE(member, 0);
    ASSERT_TRUE(HostObjects({"USERLIB"}, "STARTAPP").isEmpty());

    CString proposed = "<not read>";
    CompileRows({member},
                [&](CVantrelCRTCLPGMDlg& dialog)
                {
                    proposed = Text(dialog, IDC_CRT_LIBRARIES);
                    Type(dialog, IDC_CRT_LIBRARIES, "USERLIB");
                    ClickDialogControl(dialog, IDOK);
                });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(proposed, "");
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true})) << Logged().right(2000).toStdString();
    EXPECT_EQ(Queued(), std::vector<CString>({"QSYS/CRTBNDCL PGM(USERLIB/STARTAPP) SRCFILE(USERLIB/QCLSRC) "
                                              "SRCMBR(STARTAPP) REPLACE(*YES)  ALWRTVSRC(*NO)"}));
    EXPECT_EQ(HostObjects({"USERLIB"}, "STARTAPP"), QStringList({"USERLIB/STARTAPP *PGM"}));

    CRemoteCommandQueue::Install().Clear();
    CompileRows({member}, [&](CVantrelCRTCLPGMDlg& dialog) { proposed = Text(dialog, IDC_CRT_LIBRARIES); });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(proposed, "USERLIB");
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0) << "cancelled";
}

// A member list typed longer than the list of its source types: OK says so in the dialog's
// own line and queues nothing, the typed pre-compile command neither; a bad activation
// group is refused by its field's name.
TEST_F(CompileUserPathTest, MismatchedMemberAndTypeListsQueueNothing)
{
    OpenObject("Userlib", "Qclsrc");
    ASSERT_FALSE(HasFatalFailure());
    const int member = RowNamed<CFolderBaseMember>("STARTAPP");
    ASSERT_GE(member, 0);
    CRemoteCommandQueue::Install().Clear();
    CString refused;
    CString badGroup;
    bool stayed = false;
    CompileRows({member},
                [&](CVantrelCRTCLPGMDlg& dialog)
                {
                    Type(dialog, IDC_CRT_NAMES, "STARTAPP, OTHER");
                    Type(dialog, IDC_CRT_LIBRARIES, "USERLIB");
                    Type(dialog, IDC_CRT_PRECOMPILE, "QSYS/DLTPGM PGM(USERLIB/STARTAPP)");
                    ClickDialogControl(dialog, IDOK);
                    stayed = dialog.GetSafeHwnd() && dialog.IsWindowVisible();
                    if (CWnd* bar = dialog.GetMessageBar())
                        bar->GetWindowText(refused);
                    Type(dialog, IDC_CRT_NAMES, "STARTAPP");
                    Type(dialog, IDC_CRT_ACTIVATION_GROUP, "A B");
                    ClickDialogControl(dialog, IDOK);
                    if (CWnd* bar = dialog.GetMessageBar())
                        bar->GetWindowText(badGroup);
                });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(stayed);
    EXPECT_EQ(refused, "The members and their source types differ in number: nothing was compiled.");
    EXPECT_TRUE(badGroup.Find("Activation group:") == 0) << badGroup.GetString();
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
}
