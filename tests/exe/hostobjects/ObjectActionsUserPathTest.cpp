// The explorer list's actions on the host object explorer's rows, on the real main window
// and the demo host by real events: a library's objects copied and moved through the
// objects dialog land in the target library; the objects compiled from a source member are
// deleted after one question, outside the system's libraries; a library's menu offers the
// library commands.
#include "HostObjectsUserPath.h"

#include "VantrelAddMbrDlg.h"
#include "ViewerDialogSteps.h"

#include "FolderBaseLib.h"
#include "FolderBaseMember.h"
#include "FolderBaseObject.h"
#include "CopyRenameIds.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "ModalDialogRun.h"
#include "ObjectTargetIds.h"
#include "RemoteDBCommand.h"
#include "Quoting.h"
#include "UiResourceIds.h"
#include "VantrelCopyObjectsDlg.h"
#include "VantrelInputDlg.h"
#include "VantrelMoveObjectsDlg.h"
#include "VantrelRenameDlg.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

#include <gtest/gtest.h>

namespace
{
constexpr UINT kCopyObjects = 32961;
constexpr UINT kMoveObjects = 38218;
constexpr UINT kDeleteAllCompiled = 37698;
constexpr UINT kDeleteModules = 37704;

class ObjectActionsUserPathTest : public HostObjectsUserPath
{
protected:
    static void TypeTarget(CVantrelCopyObjectsDlg& dialog, const QString& library, const QString& newName)
    {
        Type(dialog, IDC_OBJ_LIBRARY, library);
        if (!newName.isEmpty())
            Type(dialog, IDC_OBJ_NAME, newName);
        ClickDialogControl(dialog, IDOK);
    }
    int Rows(const CString& table)
    {
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(kSystem, "SELECT COUNT(*) AS N FROM " + table, {}, 10, m_window.get(), rows))
            return -1;
        return CString(rows.Value(0, "N")).Trim().Q().toInt();
    }
};
} // namespace

// Copy of one file under a new name keeps its rows; a move of two files leaves them only in
// the target. Both go through the objects dialog opened from a row's menu.
TEST_F(ObjectActionsUserPathTest, CopyAndMoveFromAnObjectsMenuLandInTheTargetLibrary)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(OBJTGT)"), 0);
    for (const char* file : {"CPYME", "MOVA", "MOVB"})
        ASSERT_EQ(Run(CString("QSYS/CRTPF FILE(USERLIB/") + file + ") RCDLEN(80)"), 0) << file;
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "INSERT INTO USERLIB/CPYME VALUES('one'), ('two')", nullptr));
    OpenLibraryObjects("Userlib");
    ASSERT_FALSE(HasFatalFailure());

    struct Case
    {
        std::vector<CString> objects;
        UINT command;
        QString newName;
        QStringList inTarget;
        QStringList leftInSource;
    };
    const std::vector<Case> cases = {
        {{"CPYME"}, kCopyObjects, "cpynew", {"OBJTGT/CPYNEW *FILE"}, {"USERLIB/CPYME *FILE"}},
        {{"MOVA", "MOVB"}, kMoveObjects, QString(), {"OBJTGT/MOVA *FILE", "OBJTGT/MOVB *FILE"}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.objects.front().GetString());
        CRemoteCommandQueue::Install().Clear();
        std::vector<int> rows;
        for (const CString& object : c.objects)
            rows.push_back(RowNamed<CFolderBaseObject>(object));
        ASSERT_GE(*std::min_element(rows.begin(), rows.end()), 0);
        ListRowMouse::ClickRow(m_list->GetListCtrl(), rows.front());
        for (size_t i = 1; i < rows.size(); ++i)
            ListRowMouse::ClickRow(m_list->GetListCtrl(), rows[i], Qt::ControlModifier);
        std::shared_ptr<bool> ran;
        if (c.command == kMoveObjects)
            ran = OnNextDialog<CVantrelMoveObjectsDlg>([](CVantrelMoveObjectsDlg& dialog)
                                                       { TypeTarget(dialog, "objtgt", QString()); });
        else
            ran = OnNextDialog<CVantrelCopyObjectsDlg>([&](CVantrelCopyObjectsDlg& dialog)
                                                       { TypeTarget(dialog, "objtgt", c.newName); });
        ChooseFromRowMenu(rows.back(), c.command);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << "the dialog opened";
        EXPECT_EQ(DrainedQueue(), std::vector<bool>(c.objects.size(), true)) << Logged().right(2000).toStdString();
        QStringList target;
        QStringList source;
        for (const CString& object : c.objects)
        {
            target << HostObjects({"OBJTGT"}, c.newName.isEmpty() ? object : CString(c.newName.toUpper()));
            source << HostObjects({"USERLIB"}, object);
        }
        EXPECT_EQ(target, c.inTarget);
        EXPECT_EQ(source, c.leftInSource);
    }
    // The copy took the file's data along.
    EXPECT_EQ(Rows("OBJTGT/CPYNEW"), 2);
}

// "Delete objects compiled from this member" asks once with the objects it found; No changes
// nothing, Yes deletes the user library's objects and leaves those of a library with QSYS in
// its name.
TEST_F(ObjectActionsUserPathTest, TheObjectsCompiledFromAMemberAreDeletedAfterOneQuestion)
{
    OpenLibraryObjects("Userlib");
    ASSERT_FALSE(HasFatalFailure());
    const int file = RowNamed<CFolderBaseObject>("Qrpglesrc");
    ASSERT_GE(file, 0);
    DoubleClickRow(file);
    const int member = RowNamed<CFolderBaseMember>("CUSTUTIL");
    ASSERT_GE(member, 0);
    const QStringList before = HostObjects({"USERLIB", "APPQSYS"}, "CUSTUTIL");
    ASSERT_EQ(before, QStringList({"APPQSYS/CUSTUTIL *MODULE", "USERLIB/CUSTUTIL *MODULE", "USERLIB/CUSTUTIL *SRVPGM"}));

    ListRowMouse::ClickRow(m_list->GetListCtrl(), member);
    m_window->m_iAnswer = ID_MESSAGE_BAR_NO;
    m_window->m_questions.clear();
    ChooseFromRowMenu(member, kDeleteAllCompiled);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !m_window->m_questions.empty(); }, 30000));
    const CString question = m_window->m_questions.front();
    EXPECT_TRUE(question.Find("Delete the following 2 objects?") >= 0) << question.GetString();
    EXPECT_TRUE(question.Find("USERLIB/CUSTUTIL *SRVPGM") >= 0) << question.GetString();
    EXPECT_TRUE(question.Find("APPQSYS") < 0) << question.GetString();
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    EXPECT_EQ(HostObjects({"USERLIB", "APPQSYS"}, "CUSTUTIL"), before);

    // Modules only, answered Yes: the service program stays.
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    m_window->m_questions.clear();
    ChooseFromRowMenu(member, kDeleteModules);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true})) << Logged().right(2000).toStdString();
    ASSERT_EQ(m_window->m_questions.size(), 1u);
    EXPECT_EQ(HostObjects({"USERLIB", "APPQSYS"}, "CUSTUTIL"),
              QStringList({"APPQSYS/CUSTUTIL *MODULE", "USERLIB/CUSTUTIL *SRVPGM"}));
}

// A library of the host object explorer offers the library commands; its clear asks, and Yes
// empties it on the host.
TEST_F(ObjectActionsUserPathTest, ALibrarysMenuOffersTheLibraryCommandsAndItsClearEmptiesIt)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(CLRME)"), 0);
    for (const char* file : {"ONE", "TWO"})
        ASSERT_EQ(Run(CString("QSYS/CRTPF FILE(CLRME/") + file + ") RCDLEN(80)"), 0) << file;
    OpenLibrariesFolder();
    ASSERT_FALSE(HasFatalFailure());
    const int row = RowNamed<CFolderBaseLib>("Clrme");
    ASSERT_GE(row, 0);
    ASSERT_EQ(HostObjects({"CLRME"}, "ONE").size() + HostObjects({"CLRME"}, "TWO").size(), 2);

    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    m_window->m_questions.clear();
    constexpr UINT kClear = 33037;
    PopupItemStates states;
    ChooseFromPopupWhenShown(kClear, &states);
    RightClickRow(row);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(kClear) > 0; }, 60000));
    // Copy library, save, clear, new library, rename and delete.
    for (const UINT command : {33038u, 33035u, 33037u, 32954u, 32953u, 37713u})
        EXPECT_TRUE(states.enabled[command]) << command;
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true})) << Logged().right(2000).toStdString();
    ASSERT_EQ(m_window->m_questions.size(), 1u);
    EXPECT_TRUE(m_window->m_questions.front().Find("Are you sure you wish to clear the selected library?") >= 0)
        << m_window->m_questions.front().GetString();
    EXPECT_TRUE(HostObjects({"CLRME"}, "ONE").isEmpty());
    EXPECT_TRUE(HostObjects({"CLRME"}, "TWO").isEmpty());
}

// Delete from an object's menu, confirmed in the delete dialog: a native file goes through
// its delete command on the remote-command queue, an SQL view is dropped on the SQL queue;
// both are gone from the host.
TEST_F(ObjectActionsUserPathTest, DeleteFromAnObjectsMenuRemovesFilesAndDropsViewsOnTheHost)
{
    ASSERT_EQ(Run("QSYS/CRTPF FILE(USERLIB/DELME) RCDLEN(80)"), 0);
    ASSERT_TRUE(
        RunStatementOnDataManager(kSystem, "CREATE VIEW USERLIB/DELVIEW AS SELECT * FROM USERLIB/ORDERS", nullptr));
    OpenLibraryObjects("Userlib");
    ASSERT_FALSE(HasFatalFailure());
    struct Case
    {
        const char* object;
        const char* queued;
        bool sql;
    };
    const Case cases[] = {
        {"DELME", "QSYS/DLTF USERLIB/DELME", false},
        {"DELVIEW", "DROP VIEW USERLIB/DELVIEW", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.object);
        CRemoteCommandQueue::Install().Clear();
        CRemoteDBCommand::Clear();
        const int row = RowNamed<CFolderBaseObject>(c.object);
        ASSERT_GE(row, 0);
        ASSERT_TRUE(RemoveRowAnsweringDelete(row));
        if (c.sql)
        {
            ASSERT_TRUE(PumpUntil(
                []
                {
                    return !CRemoteDBCommand::m_bRunning && CRemoteDBCommand::GetCommandCount() == 1 &&
                           !CRemoteDBCommand::GetCommandInfoAt(0).m_strCompleted.IsEmpty();
                },
                60000));
            EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand, c.queued);
            EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_bSucceeded, 1);
            EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
        }
        else
        {
            EXPECT_EQ(DrainedQueue(), std::vector<bool>({true})) << Logged().right(2000).toStdString();
            EXPECT_EQ(Queued(), std::vector<CString>({c.queued}));
        }
        EXPECT_TRUE(HostObjects({"USERLIB"}, c.object).isEmpty()) << HostObjects({"USERLIB"}, c.object).join(" ").toStdString();
    }
}

// Rename from a file's menu: a name the library already holds keeps the dialog open, a free
// one renames the file on the host at once and the list shows it. Clear on a save file
// empties it after the question.
TEST_F(ObjectActionsUserPathTest, RenameAndClearFromAnObjectsMenuChangeTheHostsObject)
{
    for (const char* command :
         {"QSYS/CRTPF FILE(USERLIB/RNMME) RCDLEN(80)", "QSYS/CRTSAVF FILE(USERLIB/CLRSV)",
          "QSYS/CRTDTAARA DTAARA(USERLIB/DA1) TYPE(*CHAR) LEN(10)",
          "QSYS/SAVOBJ OBJ(DA1) LIB(USERLIB) OBJTYPE(*DTAARA) DEV(*SAVF) SAVF(USERLIB/CLRSV)"})
        ASSERT_EQ(Run(command), 0) << command;
    ASSERT_GT(SaveFileRecords("USERLIB", "CLRSV"), 0);
    OpenLibraryObjects("Userlib");
    ASSERT_FALSE(HasFatalFailure());

    int row = RowNamed<CFolderBaseObject>("RNMME");
    ASSERT_GE(row, 0);
    bool stayedOnTaken = false;
    const auto ran = OnNextDialog<CVantrelRenameDlg>(
        [&](CVantrelRenameDlg& dialog)
        {
            Type(dialog, IDC_RENAME_NEW, "ordersl");
            ClickDialogControl(dialog, IDOK);
            stayedOnTaken = dialog.GetSafeHwnd() && dialog.IsWindowVisible();
            Type(dialog, IDC_RENAME_NEW, "rnmnew");
            ClickDialogControl(dialog, IDOK);
        });
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ChooseFromRowMenu(row, ID_FOLDER_RENAME);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return *ran && QApplication::activeModalWidget() == nullptr; }, 30000));
    EXPECT_TRUE(stayedOnTaken);
    EXPECT_EQ(HostObjects({"USERLIB"}, "RNMNEW"), QStringList({"USERLIB/RNMNEW *FILE"}));
    EXPECT_TRUE(HostObjects({"USERLIB"}, "RNMME").isEmpty());
    EXPECT_GE(RowNamed<CFolderBaseObject>("RNMNEW"), 0);

    CRemoteCommandQueue::Install().Clear();
    row = RowNamed<CFolderBaseObject>("CLRSV");
    ASSERT_GE(row, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    m_window->m_questions.clear();
    ChooseFromRowMenu(row, ID_FOLDER_CLEAR);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true})) << Logged().right(2000).toStdString();
    EXPECT_EQ(Queued(), std::vector<CString>({"QSYS/CLRSAVF FILE(USERLIB/CLRSV)"}));
    ASSERT_EQ(m_window->m_questions.size(), 1u);
    EXPECT_TRUE(m_window->m_questions.front().Find("Are you sure you wish to clear the selected object?") >= 0)
        << m_window->m_questions.front().GetString();
    // The save file stays, without records to list.
    EXPECT_EQ(HostObjects({"USERLIB"}, "CLRSV"), QStringList({"USERLIB/CLRSV *FILE"}));
    EXPECT_LE(SaveFileRecords("USERLIB", "CLRSV"), 0);
}

// A source member renamed from its menu gets the new name on the host at once; one deleted
// from its menu and confirmed in the delete dialog is removed from the file; the file's
// other members stay.
TEST_F(ObjectActionsUserPathTest, AMemberIsRenamedAndRemovedFromItsMenuOnTheHost)
{
    for (const char* command : {"QSYS/ADDPFM FILE(USERLIB/QRPGLESRC) MBR(RNMMBR)",
                                "QSYS/ADDPFM FILE(USERLIB/QRPGLESRC) MBR(RMVMBR)"})
        ASSERT_EQ(Run(command), 0) << command;
    const auto members = [&]
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                                "SELECT SYSTEM_TABLE_MEMBER FROM QSYS2/SYSPARTITIONSTAT WHERE "
                                                "SYSTEM_TABLE_SCHEMA = 'USERLIB' AND SYSTEM_TABLE_NAME = 'QRPGLESRC' "
                                                "ORDER BY SYSTEM_TABLE_MEMBER",
                                                {}, 1000, m_window.get(), rows));
        QStringList names;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            names << CString(rows.Value(i, "SYSTEM_TABLE_MEMBER")).Trim().Q();
        return names;
    };
    QStringList expected = members();
    OpenLibraryObjects("Userlib");
    ASSERT_FALSE(HasFatalFailure());
    const int file = RowNamed<CFolderBaseObject>("Qrpglesrc");
    ASSERT_GE(file, 0);
    DoubleClickRow(file);

    int row = RowNamed<CFolderBaseMember>("RNMMBR");
    ASSERT_GE(row, 0);
    const auto ran = OnNextDialog<CVantrelRenameDlg>(
        [](CVantrelRenameDlg& dialog)
        {
            Type(dialog, IDC_RENAME_NEW, "newmbr");
            ClickDialogControl(dialog, IDOK);
        });
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ChooseFromRowMenu(row, ID_FOLDER_RENAME);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return *ran && QApplication::activeModalWidget() == nullptr; }, 30000));
    expected.replace(expected.indexOf("RNMMBR"), "NEWMBR");
    expected.sort();
    EXPECT_EQ(members(), expected);
    EXPECT_GE(RowNamed<CFolderBaseMember>("NEWMBR"), 0);

    CRemoteCommandQueue::Install().Clear();
    row = RowNamed<CFolderBaseMember>("RMVMBR");
    ASSERT_GE(row, 0);
    ASSERT_TRUE(RemoveRowAnsweringDelete(row));
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true})) << Logged().right(2000).toStdString();
    EXPECT_EQ(Queued(), std::vector<CString>({"RMVM FILE(USERLIB/QRPGLESRC) MBR(RMVMBR)"}));
    expected.removeAll("RMVMBR");
    EXPECT_EQ(members(), expected);
}

// "Add member..." of a native physical file asks for the name and adds the member on the
// host at once, upper-cased.
TEST_F(ObjectActionsUserPathTest, AMemberAddedToAPhysicalFileFromItsMenuIsOnTheHost)
{
    ASSERT_EQ(Run("QSYS/CRTPF FILE(USERLIB/ADDTO) RCDLEN(80) MAXMBRS(*NOMAX)"), 0);
    OpenLibraryObjects("Userlib");
    ASSERT_FALSE(HasFatalFailure());
    const int row = RowNamed<CFolderBaseObject>("ADDTO");
    ASSERT_GE(row, 0);
    // A name the host cannot take keeps the dialog open on its error line; the text loses its
    // apostrophes.
    CString refused;
    bool stayedOpen = false;
    const auto ran = OnNextDialog<CVantrelAddMbrDlg>(
        [&](CVantrelAddMbrDlg& dialog)
        {
            Type(dialog, IDC_ADD_MEMBER_NAME, "1bad");
            Type(dialog, IDC_ADD_MEMBER_TEXT, "Bob's text");
            ClickDialogControl(dialog, IDOK);
            stayedOpen = dialog.GetSafeHwnd() && dialog.IsWindowVisible();
            refused = DialogMessage(dialog);
            Type(dialog, IDC_ADD_MEMBER_NAME, " newone ");
            ClickDialogControl(dialog, IDOK);
        });
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ChooseFromRowMenu(row, ID_FOLDER_ADD_MEMBER);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return *ran && QApplication::activeModalWidget() == nullptr; }, 30000));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(refused, "The name specified is not valid.");
    LookupRows rows;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT SYSTEM_TABLE_MEMBER, PARTITION_TEXT FROM QSYS2/SYSPARTITIONSTAT "
                                            "WHERE SYSTEM_TABLE_SCHEMA = 'USERLIB' AND SYSTEM_TABLE_NAME = 'ADDTO'",
                                            {}, 10, m_window.get(), rows));
    QStringList members;
    for (size_t i = 0; i < rows.rows.size(); ++i)
        members << (CString(rows.Value(i, "SYSTEM_TABLE_MEMBER")).Trim().Q() + " " +
                    CString(rows.Value(i, "PARTITION_TEXT")).Trim().Q())
                       .trimmed();
    members.sort();
    EXPECT_EQ(members.join(", ").toStdString(), "ADDTO, NEWONE Bobs text");
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0) << "added at once, not queued";
}

// An object whose type's delete command the host does not have is told so and left alone.
TEST_F(ObjectActionsUserPathTest, AnObjectWithoutADeleteCommandOnTheHostIsToldAndKept)
{
    // A schema's journal: the host has no command that deletes journals.
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE SCHEMA JRNKEEP", nullptr));
    OpenLibraryObjects("Jrnkeep");
    ASSERT_FALSE(HasFatalFailure());
    const int row = RowNamed<CFolderBaseObject>("QSQJRN");
    ASSERT_GE(row, 0);
    ASSERT_TRUE(RemoveRowAnsweringDelete(row));
    const auto told = [&]
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown.Find("Unable to locate command to delete objects of type *JRN") >= 0)
                return true;
        return false;
    };
    EXPECT_TRUE(PumpUntil(told, 10000));
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    EXPECT_EQ(HostObjects({"JRNKEEP"}, "QSQJRN"), QStringList({"JRNKEEP/QSQJRN *JRN"}));
}
