// Save and restore from the explorer list on a demo host: several libraries into save files
// of a prompted library, and the restore of save files read on the host, with an unreadable
// one reported while the others are restored.
#include "ListCommandsFixture.h"

#include "FolderSaveFile.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "InputDialogAnswer.h"
#include "ModalDialogRun.h"
#include "UiResourceIds.h"
#include "VantrelPreferences.h"

namespace
{
class ListSaveRestoreHostTest : public ListCommandsHostTest
{
protected:
    // The save command and saved library the host lists for the save file.
    CString SavedBy(const CString& library, const CString& name)
    {
        UserSpaceList listed;
        CString padded = name;
        while (padded.GetLength() < 10)
            padded += " ";
        if (!ListSaveFile_QSRLSAVF(Session(), listed, "SAVF0100", padded + library, "*ALL", "*ALL") ||
            listed.m_iCount <= 0)
            return "<none>";
        SaveFileEntry entry;
        const BOOL read = GetSaveFileInfo(Session(), listed.m_strSpace, listed.m_iStart, listed.m_iSize, entry);
        DeleteUserSpace_DLTUSRSPC(Session(), listed.m_strSpace);
        return read ? entry.m_strTexts[1].Trim() + " " + entry.m_strTexts[0].Trim() : CString("<unread>");
    }
};
} // namespace

TEST_F(ListSaveRestoreHostTest, SavingThreeLibrariesMakesASaveFileOfEachInThePromptedLibrary)
{
    for (const char* library : {"MYSAVE", "ORDLIB", "TOOLS", "DATA"})
        ASSERT_EQ(Run(CString("QSYS/CRTLIB LIB(") + library + ")"), 0);
    // One save file is there already: it is cleared, not created again.
    ASSERT_EQ(Run("QSYS/CRTSAVF FILE(MYSAVE/TOOLS)"), 0);
    ShowRows([](TestRowsFolder& parent)
             {
                 for (const char* library : {"ORDLIB", "TOOLS", "DATA"})
                     parent.AddChild(new TestCSLib(&parent, LibraryListEntry(library)), -1);
             });
    Select({0, 1, 2});
    CString title;
    AnswerNextInputDialog("mysave", &title);
    Command(33035);
    EXPECT_EQ(title, "Save Library");
    EXPECT_EQ(RemoteQueue(),
              (std::vector<ListQueued>{
                  {"QSYS/CRTSAVF FILE(MYSAVE/ORDLIB)", "Save file MYSAVE/ORDLIB created"},
                  {"QSYS/SAVLIB LIB(ORDLIB) DEV(*SAVF) SAVF(MYSAVE/ORDLIB) TGTRLS(*CURRENT) DTACPR(*LOW) CLEAR(*ALL)",
                   "Saved library successfully to MYSAVE/ORDLIB"},
                  {"QSYS/SAVLIB LIB(TOOLS) DEV(*SAVF) SAVF(MYSAVE/TOOLS) TGTRLS(*CURRENT) DTACPR(*LOW) CLEAR(*ALL)",
                   "Saved library successfully to MYSAVE/TOOLS"},
                  {"QSYS/CRTSAVF FILE(MYSAVE/DATA)", "Save file MYSAVE/DATA created"},
                  {"QSYS/SAVLIB LIB(DATA) DEV(*SAVF) SAVF(MYSAVE/DATA) TGTRLS(*CURRENT) DTACPR(*LOW) CLEAR(*ALL)",
                   "Saved library successfully to MYSAVE/DATA"}}));
    EXPECT_EQ(DrainedRemoteQueue(), std::vector<bool>(5, true));
    for (const char* library : {"ORDLIB", "TOOLS", "DATA"})
        EXPECT_EQ(SavedBy("MYSAVE", library), CString("SAVLIB ") + library);

    // The next save proposes the library used; a name that is no host name stays in the prompt.
    CString proposed;
    CString refused;
    EXPECT_TRUE(AnswerModalDuring<CVantrelInputDlg>(
        [&](CVantrelInputDlg& input)
        {
            input.GetDlgItemText(IDC_VALUE, proposed);
            input.SetDlgItemText(IDC_VALUE, "9BAD");
            ClickDialogControl(input, IDOK);
            if (input.GetSafeHwnd() && input.IsWindowVisible())
                refused = "stays";
        },
        [&]
        {
            CRemoteCommandQueue::Install().Clear();
            Command(33035);
        }));
    EXPECT_EQ(proposed, "MYSAVE");
    EXPECT_EQ(refused, "stays");
    EXPECT_TRUE(RemoteQueue().empty());
}

TEST_F(ListSaveRestoreHostTest, RestoringSaveFilesBringsBackTheirLibraryAndObjectsAndReportsAnUnreadableOne)
{
    for (const char* command :
         {"QSYS/CRTLIB LIB(RSTSAVES)", "QSYS/CRTLIB LIB(PERFDATA)", "QSYS/CRTLIB LIB(OBJLIB)",
          "QSYS/CRTDTAARA DTAARA(PERFDATA/DA1) TYPE(*CHAR) LEN(10)", "QSYS/CRTDTAARA DTAARA(OBJLIB/DA2) TYPE(*CHAR) LEN(10)",
          "QSYS/CRTSAVF FILE(RSTSAVES/PERFSAVE)", "QSYS/CRTSAVF FILE(RSTSAVES/OBJSAVE)",
          "QSYS/SAVLIB LIB(PERFDATA) DEV(*SAVF) SAVF(RSTSAVES/PERFSAVE)",
          "QSYS/SAVOBJ OBJ(DA2) LIB(OBJLIB) OBJTYPE(*DTAARA) DEV(*SAVF) SAVF(RSTSAVES/OBJSAVE)",
          "QSYS/DLTLIB LIB(PERFDATA)", "QSYS/DLTDTAARA DTAARA(OBJLIB/DA2)"})
        ASSERT_EQ(Run(command), 0) << command;
    ShowRows([](TestRowsFolder& parent)
             {
                 parent.AddChild(new CFolderSaveFile(&parent, "RSTSAVES", "PERFSAVE", "PERFDATA", "SAVLIB"), -1);
                 parent.AddChild(new CFolderSaveFile(&parent, "RSTSAVES", "NOSUCH", "X", "SAVLIB"), -1);
                 parent.AddChild(new CFolderSaveFile(&parent, "RSTSAVES", "OBJSAVE", "OBJLIB", "SAVOBJ"), -1);
             });
    Select({0, 1, 2});
    const size_t shown = m_window->GetMessageBarTexts().size();
    Command(33044);
    EXPECT_EQ(RemoteQueue(),
              (std::vector<ListQueued>{
                  {"QSYS/RSTLIB SAVLIB(Perfdata) DEV(*SAVF) SAVF(RSTSAVES/PERFSAVE)  RSTLIB(Perfdata)",
                   "Restored library Perfdata"},
                  {"QSYS/RSTOBJ OBJ(*ALL) SAVLIB(Objlib) DEV(*SAVF) OBJTYPE(*ALL) SAVF(RSTSAVES/OBJSAVE)  OPTION(*ALL) "
                   "MBROPT(*ALL) ALWOBJDIF(*NONE) ",
                   "Restored objects to library Objlib"}}));
    EXPECT_TRUE(ShownSince(shown, "No records in save file RSTSAVES/NOSUCH or save file cannot be accessed.\r\n"));
    EXPECT_EQ(DrainedRemoteQueue(), (std::vector<bool>{true, true}));
    EXPECT_EQ(Rows("SELECT COUNT(*) AS N FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = 'PERFDATA'", "N"),
              std::vector<CString>{"1"});
    EXPECT_EQ(Run("QSYS/CHKOBJ OBJ(PERFDATA/DA1) OBJTYPE(*DTAARA)"), 0);
    EXPECT_EQ(Run("QSYS/CHKOBJ OBJ(OBJLIB/DA2) OBJTYPE(*DTAARA)"), 0);
}
