// Save and restore from the host object explorer's rows, on the real main window and the
// demo host by real events: the save dialogs fill save files the host then lists, and the
// restore dialogs bring their objects and members back into a library they create.
#include "HostObjectsUserPath.h"

#include "CoreMessages.h"
#include "FolderBaseMember.h"
#include "FolderBaseObject.h"
#include "ModalDialogRun.h"
#include "RestoreIds.h"
#include "SaveLibraryIds.h"
#include "VantrelPreferences.h"
#include "VantrelRestoreLibDlg.h"
#include "VantrelRestoreObjectDlg.h"
#include "VantrelSaveMemberDlg.h"
#include "VantrelSaveObjectDlg.h"

#include <QtCore/QTimer>

#include <gtest/gtest.h>

namespace
{
constexpr UINT kSaveObjects = 33036;
constexpr UINT kSaveMembers = 33043;
constexpr UINT kRestore = 33044;

class SaveRestoreUserPathTest : public HostObjectsUserPath
{
protected:
    QStringList Members(const CString& library, const CString& file)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(
            kSystem,
            "SELECT SYSTEM_TABLE_MEMBER FROM QSYS2/SYSPARTITIONSTAT WHERE "
            "SYSTEM_TABLE_SCHEMA = " +
                SqlLiteral(library) + " AND SYSTEM_TABLE_NAME = " + SqlLiteral(file) + " ORDER BY SYSTEM_TABLE_MEMBER",
            {}, 1000, m_window.get(), rows));
        QStringList names;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            names << CString(rows.Value(i, "SYSTEM_TABLE_MEMBER")).Trim().Q();
        return names;
    }
};
} // namespace

// Two files saved from their menu: the dialog names them and their one type, keeps the save
// file's library as typed less its trailing blanks, clears the existing save file after Yes,
// and the queued SAVOBJ fills it. Deleted, they come back from the save file's menu into a new library that the
// restore dialog creates, after it refused a name that is no library name.
TEST_F(SaveRestoreUserPathTest, ObjectsSavedFromTheirMenuAreRestoredIntoANewLibrary)
{
    for (const char* command : {"QSYS/CRTPF FILE(USERLIB/SVONE) RCDLEN(80)",
                                "QSYS/CRTPF FILE(USERLIB/SVTWO) RCDLEN(80)", "QSYS/CRTSAVF FILE(USERLIB/OBJSAV)"})
        ASSERT_EQ(Run(command), 0) << command;
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "INSERT INTO USERLIB/SVONE VALUES('kept')", nullptr));
    OpenLibraryObjects("Userlib");
    ASSERT_FALSE(HasFatalFailure());
    const int one = RowNamed<CFolderBaseObject>("SVONE");
    const int two = RowNamed<CFolderBaseObject>("SVTWO");
    ASSERT_GE(std::min(one, two), 0);

    CString objects;
    CString types;
    CString question;
    ChooseOnRows<CVantrelSaveObjectDlg>({one, two}, kSaveObjects,
                                        [&](CVantrelSaveObjectDlg& dialog)
                                        {
                                            objects = Text(dialog, IDC_SAVEOBJ_OBJECTS);
                                            types = Text(dialog, IDC_SAVEOBJ_TYPES);
                                            Type(dialog, IDC_SAVELIB_SAVF_LIBRARY, "userlib  ");
                                            Type(dialog, IDC_SAVELIB_SAVF, "objsav");
                                            question = OkAnswering(dialog, ID_MESSAGE_BAR_YES);
                                        });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(objects, "Svone Svtwo");
    EXPECT_EQ(types, "*FILE");
    EXPECT_EQ(question, "The save file has data.  Clear it?");
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true})) << Logged().right(2000).toStdString();
    ASSERT_EQ(Queued().size(), 1u);
    EXPECT_EQ(Queued().front().Left(60),
              CString("QSYS/SAVOBJ OBJ(Svone Svtwo) OBJTYPE(*FILE) LIB(USERLIB) DEV(*SAVF) ").Left(60));
    EXPECT_TRUE(Queued().front().Find("SAVF(userlib/objsav)") >= 0) << Queued().front().GetString();
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strExpectedResult, "Saved objects to save file userlib/objsav");
    EXPECT_EQ(CVantrelPreferences::GetString("SaveLib", ""), "userlib");
    // One save of one library; the restore below shows both files are in it.
    EXPECT_EQ(SaveFileRecords("USERLIB", "OBJSAV"), 1);

    for (const char* command : {"QSYS/DLTF FILE(USERLIB/SVONE)", "QSYS/DLTF FILE(USERLIB/SVTWO)"})
        ASSERT_EQ(Run(command), 0) << command;
    CRemoteCommandQueue::Install().Clear();
    const int saveFile = RowNamed<CFolderBaseObject>("OBJSAV");
    ASSERT_GE(saveFile, 0);
    CString refused;
    CString savedLibrary;
    CString savedFile;
    ChooseOnRows<CVantrelRestoreObjectDlg>({saveFile}, kRestore,
                                           [&](CVantrelRestoreObjectDlg& dialog)
                                           {
                                               savedLibrary = Text(dialog, IDC_RESTORE_SAVED_LIBRARY);
                                               savedFile = Text(dialog, IDC_RESTORE_SAVE_FILE);
                                               Type(dialog, IDC_RESTORE_TO_OBJECTS_LIBRARY, "1bad");
                                               ClickDialogControl(dialog, IDOK);
                                               refused = IsUp(dialog) ? MessageLine(dialog) : CString("closed");
                                               Type(dialog, IDC_RESTORE_TO_OBJECTS_LIBRARY, "rstnew");
                                               ClickDialogControl(dialog, IDOK);
                                           });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(savedLibrary, "Userlib");
    EXPECT_EQ(savedFile, "USERLIB/OBJSAV");
    EXPECT_EQ(refused, "The restore to library name '1BAD' is invalid.");
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true})) << Logged().right(2000).toStdString();
    EXPECT_EQ(Queued(), std::vector<CString>({"QSYS/RSTOBJ OBJ(*ALL) SAVLIB(Userlib) DEV(*SAVF) OBJTYPE(*ALL) "
                                              "SAVF(USERLIB/OBJSAV)  OPTION(*ALL) MBROPT(*ALL) ALWOBJDIF(*NONE) "
                                              "RSTLIB(RSTNEW) RSTASP(1) "}));
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strExpectedResult, "Restored objects to library RSTNEW");
    EXPECT_EQ(HostObjects({"RSTNEW"}, "SVONE") + HostObjects({"RSTNEW"}, "SVTWO"),
              QStringList({"RSTNEW/SVONE *FILE", "RSTNEW/SVTWO *FILE"}));
    EXPECT_TRUE(HostObjects({"USERLIB"}, "SVONE").isEmpty());
    LookupRows rows;
    ASSERT_TRUE(
        RunLookupQueryOnDataManager(kSystem, "SELECT COUNT(*) AS N FROM RSTNEW/SVONE", {}, 10, m_window.get(), rows));
    EXPECT_EQ(CString(rows.Value(0, "N")).Trim(), "1");
}

// Two source members saved from their menu: the queued SAVOBJ's FILEMBR names only them, so
// restoring the save file into a new library brings that file back with those two members.
TEST_F(SaveRestoreUserPathTest, MembersSavedFromTheirMenuAreTheOnlyOnesTheSaveFileRestores)
{
    const QStringList all = Members("USERLIB", "QRPGLESRC");
    ASSERT_GE(all.size(), 3) << all.join(" ").toStdString();
    OpenLibraryObjects("Userlib");
    ASSERT_FALSE(HasFatalFailure());
    const int file = RowNamed<CFolderBaseObject>("Qrpglesrc");
    ASSERT_GE(file, 0);
    DoubleClickRow(file);
    const int first = RowNamed<CFolderBaseMember>("ORDENTRY");
    const int second = RowNamed<CFolderBaseMember>("INVCALC");
    ASSERT_GE(std::min(first, second), 0);

    CString members;
    CString savedFile;
    ChooseOnRows<CVantrelSaveMemberDlg>({first, second}, kSaveMembers,
                                        [&](CVantrelSaveMemberDlg& dialog)
                                        {
                                            members = Text(dialog, IDC_SAVEMBR_MEMBERS);
                                            savedFile = Text(dialog, IDC_SAVEMBR_FILE);
                                            Type(dialog, IDC_SAVELIB_SAVF_LIBRARY, "USERLIB");
                                            Type(dialog, IDC_SAVELIB_SAVF, "MBRSAV");
                                            ClickDialogControl(dialog, IDOK);
                                        });
    ASSERT_FALSE(HasFatalFailure());
    // In the list's order, whatever order they were clicked in.
    const CString named = first < second ? "Ordentry Invcalc" : "Invcalc Ordentry";
    EXPECT_EQ(members, named);
    EXPECT_EQ(savedFile, "QRPGLESRC");
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true})) << Logged().right(2000).toStdString();
    EXPECT_EQ(Queued(), std::vector<CString>({"QSYS/SAVOBJ OBJ(QRPGLESRC) OBJTYPE(*FILE) LIB(USERLIB) DEV(*SAVF) "
                                              "SAVF(USERLIB/MBRSAV) FILEMBR((*ALL (" +
                                              named +
                                              "))) "
                                              "TGTRLS(*CURRENT) DTACPR(*LOW) "}));
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strExpectedResult,
              "Saved members to save file MBRSAV in library USERLIB");

    ASSERT_EQ(Run("QSYS/RSTOBJ OBJ(*ALL) SAVLIB(USERLIB) DEV(*SAVF) SAVF(USERLIB/MBRSAV) RSTLIB(MBRRST)"), 0);
    EXPECT_EQ(Members("MBRRST", "QRPGLESRC"), QStringList({"INVCALC", "ORDENTRY"}));
}

// A library's save file restored from its menu: the library dialog creates the library it is
// told to restore into in the ASP given, and the queued RSTLIB brings the library's files in.
// Asked to delete an existing library first, it asks, and No keeps the dialog and the library.
TEST_F(SaveRestoreUserPathTest, ALibrarysSaveFileIsRestoredIntoTheLibraryTheDialogMakes)
{
    for (const char* command :
         {"QSYS/CRTLIB LIB(RLIB)", "QSYS/CRTPF FILE(RLIB/RFILE) RCDLEN(80)", "QSYS/CRTSAVF FILE(USERLIB/RLIBSAV)",
          "QSYS/SAVLIB LIB(RLIB) DEV(*SAVF) SAVF(USERLIB/RLIBSAV)"})
        ASSERT_EQ(Run(command), 0) << command;
    OpenLibraryObjects("Userlib");
    ASSERT_FALSE(HasFatalFailure());
    const int saveFile = RowNamed<CFolderBaseObject>("RLIBSAV");
    ASSERT_GE(saveFile, 0);

    CString question;
    bool stayedOnNo = false;
    ChooseOnRows<CVantrelRestoreLibDlg>(
        {saveFile}, kRestore,
        [&](CVantrelRestoreLibDlg& dialog)
        {
            // An existing library with delete first: No keeps the dialog open.
            Type(dialog, IDC_RESTORE_TO_LIBRARY, "rlib");
            QTest::mouseClick(dialog.GetDlgItem(static_cast<int>(IDC_RESTORE_DELETE_FIRST))->GetWidget(),
                              Qt::LeftButton);
            question = OkAnswering(dialog, ID_MESSAGE_BAR_NO);
            stayedOnNo = IsUp(dialog);
            QTest::mouseClick(dialog.GetDlgItem(static_cast<int>(IDC_RESTORE_DELETE_FIRST))->GetWidget(),
                              Qt::LeftButton);
            Type(dialog, IDC_RESTORE_TO_LIBRARY, "rlib2");
            ClickDialogControl(dialog, IDOK);
        });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(question, "Library RLIB will now be DELETED!  Continue?");
    EXPECT_TRUE(stayedOnNo);
    EXPECT_EQ(HostObjects({"RLIB"}, "RFILE"), QStringList({"RLIB/RFILE *FILE"}));
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true})) << Logged().right(2000).toStdString();
    EXPECT_EQ(Queued(),
              std::vector<CString>({"QSYS/RSTLIB SAVLIB(Rlib) DEV(*SAVF) SAVF(USERLIB/RLIBSAV)  RSTLIB(RLIB2) "
                                    "RSTASP(1) "}));
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strExpectedResult, "Restored library Rlib to library RLIB2");
    EXPECT_EQ(HostObjects({"RLIB2"}, "RFILE"), QStringList({"RLIB2/RFILE *FILE"}));
}
