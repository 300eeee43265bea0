// The restore dialogs' ASP button on the real main window and the demo host by real events:
// the host's pools listed with their use and type, an independent pool chosen by its name,
// and the restore into it; a delete the host refuses keeps the dialog and the library.
#include "HostObjectsUserPath.h"

#include "CoreMessages.h"
#include "FolderBaseObject.h"
#include "RestoreIds.h"
#include "VantrelRestoreLibDlg.h"
#include "VantrelSelectASPDlg.h"

#include <gtest/gtest.h>

namespace
{
constexpr UINT kRestore = 33044;

class RestoreAspUserPathTest : public HostObjectsUserPath
{
protected:
    // A library of one file saved with SAVLIB into USERLIB's save file of that name.
    void SaveLibrary(const CString& library, const CString& saveFile)
    {
        for (const CString& command :
             {"QSYS/CRTLIB LIB(" + library + ")", "QSYS/CRTPF FILE(" + library + "/AFILE) RCDLEN(80)",
              "QSYS/CRTSAVF FILE(USERLIB/" + saveFile + ")",
              "QSYS/SAVLIB LIB(" + library + ") DEV(*SAVF) SAVF(USERLIB/" + saveFile + ")"})
            ASSERT_EQ(Run(command), 0) << command.GetString();
    }
    // The save file's row's Restore and the step on the restore dialog.
    void Restore(const CString& saveFile, const std::function<void(CVantrelRestoreLibDlg&)>& step)
    {
        OpenLibraryObjects("Userlib");
        ASSERT_FALSE(HasFatalFailure());
        const int row = RowNamed<CFolderBaseObject>(saveFile);
        ASSERT_GE(row, 0);
        ChooseOnRows<CVantrelRestoreLibDlg>({row}, kRestore, step);
    }
    static std::vector<std::vector<CString>> Rows(CVantrelSelectASPDlg& dialog)
    {
        std::vector<std::vector<CString>> rows;
        for (int row = 0; row < dialog.m_list.GetItemCount(); ++row)
        {
            rows.emplace_back();
            for (int column = 0; column < 7; ++column)
                rows.back().push_back(GetListCellText(&dialog.m_list, row, column));
        }
        return rows;
    }
    QStringList LibraryPool(const CString& library)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                                "SELECT IASP_NAME, IASP_NUMBER FROM TABLE(QSYS2/LIBRARY_INFO(" +
                                                    SqlLiteral(library) + ")) X",
                                                {}, 10, m_window.get(), rows));
        if (rows.rows.empty())
            return {};
        return {CString(rows.Value(0, "IASP_NAME")).Trim().Q(), CString(rows.Value(0, "IASP_NUMBER")).Trim().Q()};
    }
};
} // namespace

// The ASP button lists the system pool, user pool 2 and the independent pools by name with
// their status; IASP1 chosen goes into the field, the library is created in it and the
// queued RSTLIB restores the library's file there.
TEST_F(RestoreAspUserPathTest, TheAspButtonListsThePoolsAndTheRestoreGoesIntoTheChosenIndependentPool)
{
    SaveLibrary("RASPLIB", "RASPSAV");
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::vector<CString>> listed;
    CString title;
    CString refused;
    CString chosen;
    CString kept;
    Restore("RASPSAV",
            [&](CVantrelRestoreLibDlg& dialog)
            {
                // First: OK without a row keeps the list up; Cancel leaves the field alone.
                OnNextDialog<CVantrelSelectASPDlg>(
                    [&](CVantrelSelectASPDlg& list)
                    {
                        ListRowMouse::ClickRow(list.m_list, 0, Qt::ControlModifier);
                        ClickDialogControl(list, IDOK);
                        refused = IsUp(list) ? MessageLine(list) : CString("closed");
                        ClickDialogControl(list, IDCANCEL);
                    });
                ClickDialogControl(dialog, IDC_RESTORE_BROWSE_ASP);
                kept = Text(dialog, IDC_RESTORE_ASP);
                OnNextDialog<CVantrelSelectASPDlg>(
                    [&](CVantrelSelectASPDlg& list)
                    {
                        listed = Rows(list);
                        list.GetWindowText(title);
                        for (size_t row = 0; row < listed.size(); ++row)
                            if (listed[row][0] == "IASP1")
                                ListRowMouse::ClickRow(list.m_list, static_cast<int>(row));
                        ClickDialogControl(list, IDOK);
                    });
                ClickDialogControl(dialog, IDC_RESTORE_BROWSE_ASP);
                chosen = Text(dialog, IDC_RESTORE_ASP);
                Type(dialog, IDC_RESTORE_TO_LIBRARY, "RASPNEW");
                ClickDialogControl(dialog, IDOK);
            });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(refused, CVantrelSelectASPDlg::kNoneSelected);
    EXPECT_EQ(kept, "1");
    EXPECT_EQ(title, "Select desired ASP on Simhost");
    ASSERT_EQ(listed.size(), 4u);
    // Number or name, status, units, size, used, threshold and type; the demo's units are
    // 283.8 GB of 1024 MB each, used as the host's storage says.
    EXPECT_EQ(listed[0][0], CString("1"));
    EXPECT_EQ(listed[0][1], CString());
    EXPECT_EQ(listed[0][2], CString("4"));
    EXPECT_EQ(listed[0][6], CString("System ASP"));
    EXPECT_EQ(listed[1], (std::vector<CString>{"2", "", "1", "290.61", "61", "90", "User ASP (no libraries)"}));
    EXPECT_EQ(listed[2], (std::vector<CString>{"IASP1", "Available", "1", "290.61", "22.5", "90", "User ASP"}));
    EXPECT_EQ(listed[3][0], CString("IASP2"));
    EXPECT_EQ(listed[3][1], CString("Off"));
    EXPECT_EQ(chosen, "IASP1");

    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true})) << Logged().right(2000).toStdString();
    EXPECT_EQ(Queued(), std::vector<CString>({"QSYS/RSTLIB SAVLIB(Rasplib) DEV(*SAVF) SAVF(USERLIB/RASPSAV)  "
                                              "RSTLIB(RASPNEW) RSTASPDEV(IASP1) "}));
    EXPECT_TRUE(Logged().contains(
        "CL command: QSYS/CRTLIB RASPNEW ASP(*ASPDEV) ASPDEV(IASP1)   AUT(*EXCLUDE) CRTAUT(*EXCLUDE) returned 0"))
        << Logged().mid(Logged().indexOf("CRTLIB RASPNEW") - 200, 600).toStdString();
    EXPECT_EQ(LibraryPool("RASPNEW"), QStringList({"IASP1", "33"}));
    EXPECT_EQ(HostObjects({"RASPNEW"}, "AFILE"), QStringList({"RASPNEW/AFILE *FILE"}));
}

// Delete first over a library the host will not delete: its messages show, the dialog stays
// open and nothing is created or queued; the library keeps its objects.
TEST_F(RestoreAspUserPathTest, ADeleteTheHostRefusesKeepsTheDialogAndCreatesNothing)
{
    SaveLibrary("RDELLIB", "RDELSAV");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Run("QSYS/CRTPF FILE(QGPL/RDELKEEP) RCDLEN(80)"), 0);
    CString question;
    bool stayed = false;
    Restore("RDELSAV",
            [&](CVantrelRestoreLibDlg& dialog)
            {
                Type(dialog, IDC_RESTORE_TO_LIBRARY, "QGPL");
                QTest::mouseClick(dialog.GetDlgItem(static_cast<int>(IDC_RESTORE_DELETE_FIRST))->GetWidget(),
                                  Qt::LeftButton);
                question = OkAnswering(dialog, ID_MESSAGE_BAR_YES);
                stayed = IsUp(dialog);
            });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(question, "Library QGPL will now be DELETED!  Continue?");
    EXPECT_TRUE(stayed);
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    bool shown = false;
    for (const CString& text : m_window->GetMessageBarTexts())
        shown = shown || (text.Find("Unable to delete library QGPL") >= 0 && text.Find("CPF9898") >= 0);
    EXPECT_TRUE(shown) << Logged().right(2000).toStdString();
    EXPECT_EQ(HostObjects({"QGPL"}, "RDELKEEP"), QStringList({"QGPL/RDELKEEP *FILE"}));
    Run("QSYS/DLTF FILE(QGPL/RDELKEEP)");
}

// An ASP typed that is neither a pool number nor a device name is refused in the error line
// naming it: the dialog stays, no library is made and nothing is queued.
TEST_F(RestoreAspUserPathTest, ATypedAspThatIsNoPoolNumberOrDeviceNameIsRefused)
{
    SaveLibrary("RBADLIB", "RBADSAV");
    ASSERT_FALSE(HasFatalFailure());
    const char* const typed[] = {"0", "33", "IASP 1", "IASP1) RSTLIB(QSYS", ""};
    std::vector<CString> said;
    std::vector<bool> stayed;
    Restore("RBADSAV",
            [&](CVantrelRestoreLibDlg& dialog)
            {
                Type(dialog, IDC_RESTORE_TO_LIBRARY, "RBADNEW");
                for (const char* asp : typed)
                {
                    Type(dialog, IDC_RESTORE_ASP, asp);
                    ClickDialogControl(dialog, IDOK);
                    said.push_back(MessageLine(dialog));
                    stayed.push_back(IsUp(dialog));
                }
                ClickDialogControl(dialog, IDCANCEL);
            });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(said.size(), std::size(typed));
    for (size_t i = 0; i < said.size(); ++i)
    {
        EXPECT_EQ(said[i], "The ASP '" + CString(typed[i]).Trim() +
                               "' is neither an ASP number from 1 to 32 nor an ASP device name.")
            << typed[i];
        EXPECT_TRUE(stayed[i]) << typed[i];
    }
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    EXPECT_NE(Run("QSYS/CHKOBJ OBJ(QSYS/RBADNEW) OBJTYPE(*LIB)"), 0);
}
