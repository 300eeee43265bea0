// Work-management objects of a library's list on the real main window and the demo host, by
// real events: each kind's own menu, and Delete (after its confirmation) runs the kind's
// delete command, which removes the object on the host or ends in the host's own refusal
// while the object is in use.
#include "HostObjectsUserPath.h"

#include "FolderBaseObject.h"
#include "FoldersResourceIds.h"

#include <gtest/gtest.h>

namespace
{
class WorkObjectDeleteUserPathTest : public HostObjectsUserPath
{
protected:
    // The library's objects: the first time from the launched window, then back through the
    // tree's Libraries, as a user goes.
    void ShowLibrary(const CString& library)
    {
        if (!m_list)
        {
            OpenLibraryObjects(library);
            return;
        }
        Open(kLibrariesFolder, false);
        ASSERT_FALSE(HasFatalFailure());
        const int row = RowNamed<CFolderBaseLib>(library);
        ASSERT_GE(row, 0);
        DoubleClickRow(row);
    }
    // The host's messages of one command run on the window's session.
    CString RunMessages(const CString& command)
    {
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_list, error, 0);
        if (!session)
            return "no session";
        session->RunCommand(kSystem, command);
        return session->GetHostMessages();
    }
    // The enabled commands of the row's menu.
    std::vector<UINT> MenuCommands(int row)
    {
        std::vector<std::pair<UINT, QString>> found;
        ReadRowMenu(row, 1, 0xFFFF, found);
        std::vector<UINT> commands;
        for (const auto& [id, text] : found)
            commands.push_back(id);
        return commands;
    }
    // The object's row of the library deleted from its menu: whether the queued command
    // succeeded, with its text and the host's answer.
    bool DeleteObjectRow(const CString& library, const CString& object, CString& command, CString& answer)
    {
        ShowLibrary(library);
        const int row = RowNamed<CFolderBaseObject>(object);
        EXPECT_GE(row, 0) << object.GetString();
        if (row < 0 || HasFatalFailure())
            return false;
        return DeleteRowFromMenu(row, command, answer);
    }
};
} // namespace

// An output queue's row has the output-queue menu (opens, clears) and a data area's its own
// (displays, never clears); an empty output queue, an inactive subsystem and a job description
// are deleted on the host, an output queue with a spooled file is refused and stays.
TEST_F(WorkObjectDeleteUserPathTest, WorkObjectsAreDeletedFromTheirMenusAndThoseInUseAreRefused)
{
    ShowLibrary("Qzkmgui");
    ASSERT_FALSE(HasFatalFailure());
    const int dataArea = RowNamed<CFolderBaseObject>("QPTFOVR");
    ASSERT_GE(dataArea, 0);
    const std::vector<UINT> dataAreaMenu = MenuCommands(dataArea);
    EXPECT_NE(std::find(dataAreaMenu.begin(), dataAreaMenu.end(), ID_FOLDER_DISPLAY), dataAreaMenu.end());
    EXPECT_EQ(std::find(dataAreaMenu.begin(), dataAreaMenu.end(), ID_FOLDER_CLEAR), dataAreaMenu.end());

    struct Case
    {
        const char* library;
        const char* object;
        const char* type;
        const char* command;
    };
    const Case deleted[] = {
        {"Qusrsys", "QEZDEBUG", "*OUTQ", "QSYS/DLTOUTQ QUSRSYS/QEZDEBUG"},
        {"Qzkmgui", "QZKMSBS", "*SBSD", "QSYS/DLTSBSD QZKMGUI/QZKMSBS"},
        {"Qzkmgui", "RUZEDUD", "*JOBD", "QSYS/DLTJOBD QZKMGUI/RUZEDUD"},
    };
    ASSERT_TRUE(HostQueueEntries("QUSRSYS", "QEZDEBUG").isEmpty());
    for (const Case& c : deleted)
    {
        const CString library = CString(c.library).MakeUpper();
        ASSERT_EQ(HostObjects({library}, c.object),
                  QStringList({QString(library.Q() + "/" + c.object + " " + c.type)}));
        CString command;
        CString answer;
        EXPECT_TRUE(DeleteObjectRow(c.library, c.object, command, answer)) << c.object << ": " << answer.GetString();
        EXPECT_EQ(command, c.command);
        EXPECT_TRUE(HostObjects({library}, c.object).isEmpty()) << c.object;
    }

    ASSERT_EQ(Run("DSPJOB OPTION(*STSA) OUTPUT(*PRINT)"), 0);
    ASSERT_FALSE(HostQueueEntries("QGPL", "QPRINT").isEmpty());
    ShowLibrary("Qgpl");
    ASSERT_FALSE(HasFatalFailure());
    const int queue = RowNamed<CFolderBaseObject>("QPRINT");
    ASSERT_GE(queue, 0);
    const std::vector<UINT> queueMenu = MenuCommands(queue);
    for (UINT command : {ID_FOLDER_EXPLORE, ID_FOLDER_CLEAR, ID_FOLDER_DELETE})
        EXPECT_NE(std::find(queueMenu.begin(), queueMenu.end(), command), queueMenu.end()) << command;
    CString command;
    CString answer;
    EXPECT_FALSE(DeleteObjectRow("Qgpl", "QPRINT", command, answer));
    EXPECT_EQ(command, "QSYS/DLTOUTQ QGPL/QPRINT");
    EXPECT_NE(answer.Find("CPF3360"), -1) << answer.GetString();
    EXPECT_EQ(HostObjects({"QGPL"}, "QPRINT"), QStringList({"QGPL/QPRINT *OUTQ"}));
}

// The host's own answers to the delete commands: an active subsystem, the operator's message
// queue and the signed-on user's, whose job is active, are in use; what is not there is not
// found, also once deleted; a user's queue without active jobs is deleted and then cannot be
// cleared.
TEST_F(WorkObjectDeleteUserPathTest, TheHostRefusesWhatIsInUseOrMissing)
{
    ASSERT_EQ(Control("addprofile IDLEUSR " + s_host->User()), "ok");
    struct Case
    {
        const char* command;
        const char* message;
    };
    const Case cases[] = {
        {"QSYS/DLTSBSD SBSD(QSYS/QBATCH)", "CPF1697"},     {"QSYS/DLTSBSD SBSD(QGPL/NOSUCH)", "CPF2105"},
        {"QSYS/DLTJOBD JOBD(QGPL/NOSUCH)", "CPF2105"},     {"QSYS/DLTOUTQ OUTQ(NOSUCH)", "CPF2105"},
        {"QSYS/DLTMSGQ MSGQ(QSYS/QSYSOPR)", "CPF2114"},    {"QSYS/DLTMSGQ MSGQ(TESTUSER)", "CPF2114"},
        {"QSYS/DLTMSGQ MSGQ(QUSRSYS/IDLEUSR)", "CPC2191"}, {"QSYS/DLTMSGQ MSGQ(QUSRSYS/IDLEUSR)", "CPF2105"},
        {"QSYS/CLRMSGQ MSGQ(QUSRSYS/IDLEUSR)", "CPF2403"}, {"QSYS/DLTJOBD JOBD(QGPL/QDFTJOBD)", "CPC2191"},
        {"QSYS/DLTJOBD JOBD(QGPL/QDFTJOBD)", "CPF2105"},
    };
    for (const Case& c : cases)
        EXPECT_NE(RunMessages(c.command).Find(c.message), -1) << c.command;
}
