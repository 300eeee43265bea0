// The FTP transfer definition dialog on the real main window and the demo host, by real
// events: a monitor row's "Transfer definition..." shows the monitor's definition from the
// host, refuses bad values and a wrong remote password with the dialog up, and OK replaces
// the definition on the host; "Add FTP definition..." on the Monitors item of the tree adds
// a new one; the root's "FTP Definitions" lists, shows and deletes them. The host's
// definition file is read back each time.
#include "HostActionsUserPath.h"

#include "CButton.h"
#include "CodeLookups.h"
#include "FTPDefinitionIds.h"
#include "FoldersResourceIds.h"
#include "FolderFTPDefinitions.h"
#include "FolderMonitor.h"
#include "MonitorResourceIds.h"
#include "Transfer.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelShowFTPDefinitionDlg.h"

#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace
{
class FTPDefinitionUserPathTest : public HostActionsUserPath
{
protected:
    void SetUp() override
    {
        HostActionsUserPath::SetUp();
        InstallTransfer();
    }
    void TearDown() override
    {
        RunOnHost("ROVADEZ/RMVFTPDFN DFN(SIMHOST)");
        // The demo's definition as the demo host has it.
        RunOnHost("ROVADEZ/RMVFTPDFN DFN(TOBACKUP)");
        RunOnHost("ROVADEZ/ADDFTPDFN DFN(TOBACKUP) TEXT('Trace collections to the backup system') "
                  "RMTSYS('backup.example.com') USR(QPERFUSR) PWD('x')");
        UninstallTransfer();
        HostActionsUserPath::TearDown();
    }
    int RunOnHost(const CString& command)
    {
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_list, error, 0);
        return session ? session->RunCommand(kSystem, command) : -1;
    }
    // The host's row of the definition, empty when it has none.
    LookupRows Definition(const CString& name)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT * FROM QUSRSYS/QAZKMXDFN WHERE DFN = ?", {name}, 10,
                                                m_list, rows));
        return rows;
    }
    static bool Checked(CWnd& dialog, UINT id)
    {
        return dynamic_cast<CButton*>(dialog.GetDlgItem(static_cast<int>(id)))->GetCheck() == BST_CHECKED;
    }
    static bool Enabled(CWnd& dialog, UINT id) { return dialog.GetDlgItem(static_cast<int>(id))->IsWindowEnabled() != FALSE; }
    // The window launched and the Monitors item opened by clicks: the trace monitor's item,
    // empty when it never shows.
    QString ShowGvMonitor()
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return {};
        Open({"Zyvanth"});
        if (!PumpUntil([&] { return Find({"Zyvanth", "Monitors"}) != nullptr; }, 30000))
            return {};
        Open({"Zyvanth", "Monitors"});
        return HasFatalFailure() ? QString() : ChildNamed({"Zyvanth", "Monitors"}, "GVMON");
    }
    // "Transfer definition..." chosen on the monitor's tree item by a right click; true once
    // the dialog ran and no modal window is left.
    template <class Ran> bool ChooseTransferDefinitionOn(const QString& monitor, const Ran& ran)
    {
        PopupItemStates states;
        ChooseFromPopupWhenShown(ID_MONITOR_TRANSFER_DEFINITION, &states);
        RightClickTreeItem({"Zyvanth", "Monitors", monitor});
        return PumpUntil([&] { return *ran; }, 30000) &&
               PumpUntil([&] { return QApplication::activeModalWidget() == nullptr; }, 30000);
    }
    static CString Password() { return CString(s_host->Password().c_str()); }
    static CString User() { return CString(s_host->User().c_str()); }
};
} // namespace

TEST_F(FTPDefinitionUserPathTest, AMonitorRowsTransferDefinitionShowsTheHostsDefinitionAndOKReplacesIt)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth"});
    Open({"Zyvanth", "Monitors"});
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            row = static_cast<int>(ListedNames().indexOf("GVMON"));
            return row >= 0;
        },
        60000));
    const CString before = Definition("TOBACKUP").Value(0, "CHGTIME");
    ASSERT_FALSE(before.IsEmpty()) << "the demo's definition";

    struct Shown
    {
        CString title, name, description, remote, password, info;
        bool match = true, remoteEnabled = false;
    } shown;
    std::vector<CString> refusals;
    bool stillUp = true;
    const auto ran = OnNextDialog<CVantrelShowFTPDefinitionDlg>(
        [&](CVantrelShowFTPDefinitionDlg& dialog)
        {
            dialog.GetWindowText(shown.title);
            shown.name = Text(dialog, IDC_FTPDFN_NAME);
            shown.description = Text(dialog, IDC_FTPDFN_DESCRIPTION);
            shown.remote = Text(dialog, IDC_FTPDFN_REMOTE_SYSTEM);
            shown.password = Text(dialog, IDC_FTPDFN_PASSWORD);
            shown.info = Text(dialog, IDC_FTPDFN_INFO);
            shown.match = Checked(dialog, IDC_FTPDFN_MATCH);
            shown.remoteEnabled = Enabled(dialog, IDC_FTPDFN_REMOTE_SYSTEM);

            // The password must be typed again; then a bad port; then a password the remote
            // system refuses: each keeps the dialog and the host's definition.
            ClickDialogControl(dialog, IDOK);
            refusals.push_back(MessageLine(dialog));
            Type(dialog, IDC_FTPDFN_REMOTE_SYSTEM, kSystem);
            Type(dialog, IDC_FTPDFN_USER, User().Q());
            Type(dialog, IDC_FTPDFN_PASSWORD, "not-the-password");
            Type(dialog, IDC_FTPDFN_PORT, "abc");
            ClickDialogControl(dialog, IDOK);
            refusals.push_back(MessageLine(dialog));
            Type(dialog, IDC_FTPDFN_PORT, "2121");
            ClickDialogControl(dialog, IDOK);
            refusals.push_back(MessageLine(dialog));
            stillUp = IsUp(dialog);

            Type(dialog, IDC_FTPDFN_DESCRIPTION, "To the test host's backup");
            Type(dialog, IDC_FTPDFN_PASSWORD, Password().Q());
            Type(dialog, IDC_FTPDFN_COMMANDS[3], "SNDMSG MSG('sent') TOUSR(QSYSOPR)");
            ClickDialogControl(dialog, IDOK);
        });
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_MONITOR_TRANSFER_DEFINITION, &states);
    RightClickRow(row);
    ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << Logged().right(2000).toStdString();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    EXPECT_TRUE(states.enabled[ID_MONITOR_TRANSFER_DEFINITION]);

    // The list's system as the window names it.
    EXPECT_EQ(shown.title.MakeLower(), "ftp definition 'tobackup' properties - simhost");
    EXPECT_EQ(shown.name, "TOBACKUP");
    EXPECT_EQ(shown.description, "Trace collections to the backup system");
    EXPECT_EQ(shown.remote, "backup.example.com");
    EXPECT_FALSE(shown.match);
    EXPECT_TRUE(shown.remoteEnabled);
    EXPECT_TRUE(shown.password.IsEmpty());
    EXPECT_EQ(shown.info, "The FTP definition's settings are shown below.  The password must be re-entered in order to "
                          "make changes.\r\nDefinition last changed " +
                              before);
    ASSERT_EQ(refusals.size(), 3u);
    EXPECT_EQ(refusals[0], "Password on remote system cannot be blank.");
    EXPECT_EQ(refusals[1], "The port value must be *DFT, *SECURE or a number between 1 and 65535.");
    EXPECT_EQ(refusals[2].Find("Unable to sign on to simhost as " + User()), 0) << refusals[2];
    EXPECT_TRUE(stillUp);

    const LookupRows after = Definition("TOBACKUP");
    ASSERT_EQ(after.rows.size(), 1u) << "removed and added again";
    EXPECT_EQ(after.Value(0, "TEXT"), "To the test hosts backup");
    EXPECT_EQ(after.Value(0, "RMTSYSTEM"), "SIMHOST");
    EXPECT_EQ(after.Value(0, "PORT"), "2121");
    EXPECT_EQ(after.Value(0, "USR"), User());
    EXPECT_EQ(after.Value(0, "CMD18"), "SNDMSG MSG('sent') TOUSR(QSYSOPR)");
    EXPECT_NE(after.Value(0, "CHGTIME"), before);
    EXPECT_EQ(Logged().indexOf(Password().Q()), -1) << "the password is never logged";
}

TEST_F(FTPDefinitionUserPathTest, AddFTPDefinitionOnTheMonitorsItemStoresANewDefinitionNamedAsItsSystem)
{
    ASSERT_TRUE(Definition("SIMHOST").rows.empty());
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Zyvanth", "Monitors"}) != nullptr; }, 30000));
    CString title, remote;
    bool remoteEnabled = true;
    const auto ran = OnNextDialog<CVantrelShowFTPDefinitionDlg>(
        [&](CVantrelShowFTPDefinitionDlg& dialog)
        {
            dialog.GetWindowText(title);
            // The match box is ticked: the remote system follows the name as it is typed.
            Type(dialog, IDC_FTPDFN_NAME, "simhost");
            remote = Text(dialog, IDC_FTPDFN_REMOTE_SYSTEM);
            remoteEnabled = Enabled(dialog, IDC_FTPDFN_REMOTE_SYSTEM);
            Type(dialog, IDC_FTPDFN_DESCRIPTION, "Back to the same host");
            Type(dialog, IDC_FTPDFN_USER, User().Q());
            Type(dialog, IDC_FTPDFN_PASSWORD, Password().Q());
            ClickDialogControl(dialog, IDOK);
        });
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_MONITOR_ADD_TRANSFER_DEFINITION, &states);
    RightClickTreeItem({"Zyvanth", "Monitors"});
    ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << Logged().right(2000).toStdString();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    EXPECT_TRUE(states.enabled[ID_MONITOR_ADD_TRANSFER_DEFINITION]);
    EXPECT_EQ(title.MakeLower(), "add ftp definition - simhost");
    EXPECT_EQ(remote, "simhost");
    EXPECT_FALSE(remoteEnabled);

    const LookupRows added = Definition("SIMHOST");
    ASSERT_EQ(added.rows.size(), 1u);
    EXPECT_EQ(added.Value(0, "RMTSYSTEM"), "SIMHOST");
    EXPECT_EQ(added.Value(0, "TEXT"), "Back to the same host");
    EXPECT_EQ(added.Value(0, "TGTRLS"), "*CURRENT");
    EXPECT_EQ(added.Value(0, "DTACPR"), "*LOW");
    for (size_t column = 0; column < added.rows[0].size(); ++column)
        EXPECT_NE(added.rows[0][column], Password()) << "the host keeps no readable password";
}

// The root's "FTP Definitions" lists the host's definitions newest first; a row's
// Properties shows its definition read-only and OK stores nothing; Delete on a row, its
// question answered, removes the definition on the host.
TEST_F(FTPDefinitionUserPathTest, TheFTPDefinitionsFolderListsTheHostsDefinitionsShowsOneReadOnlyAndDeletesOne)
{
    ASSERT_EQ(RunOnHost("ROVADEZ/ADDFTPDFN DFN(SIMHOST) TEXT('Newest') RMTSYS(simhost) USR(QPERFUSR) PWD('x') "
                        "DLTLOCAL(*YES)"),
              0);
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Zyvanth", "FTP Definitions"}) != nullptr; }, 30000));
    Open({"Zyvanth", "FTP Definitions"}, false);
    QStringList names;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            names = ListedNames();
            return names.size() >= 2;
        },
        60000));
    EXPECT_EQ(names, QStringList({"SIMHOST", "TOBACKUP"})) << "newest change first";
    auto* row = dynamic_cast<CFolderFTPDefinition*>(m_list->GetFolderArray().at(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetValueByName("RMTSYSTEM"), "backup.example.com");
    const CString changed = Definition("TOBACKUP").Value(0, "CHGTIME");

    bool readOnly = false, portEnabled = true, closedByOK = false;
    CString name;
    const auto ran = OnNextDialog<CVantrelShowFTPDefinitionDlg>(
        [&](CVantrelShowFTPDefinitionDlg& dialog)
        {
            name = Text(dialog, IDC_FTPDFN_NAME);
            readOnly = (dialog.GetDlgItem(static_cast<int>(IDC_FTPDFN_DESCRIPTION))->GetStyle() & ES_READONLY) != 0;
            portEnabled = Enabled(dialog, IDC_FTPDFN_PORT);
            ClickDialogControl(dialog, IDOK);
            closedByOK = !IsUp(dialog);
        });
    ListRowMouse::ClickRow(m_list->GetListCtrl(), 1);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_FOLDER_PROPERTIES, &states);
    RightClickRow(1);
    ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << Logged().right(2000).toStdString();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    EXPECT_EQ(name, "TOBACKUP");
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(portEnabled);
    EXPECT_TRUE(closedByOK) << "OK closes a definition shown read-only without a password";
    EXPECT_EQ(Definition("TOBACKUP").Value(0, "CHGTIME"), changed) << "nothing stored";

    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy(); }, 30000));
    ASSERT_TRUE(RemoveRowAnsweringDelete(0));
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return !CRemoteCommand::m_bRunning && CRemoteCommand::GetCommandCount() == 1 &&
                   !CRemoteCommand::GetCommandInfoAt(0).m_strCompleted.IsEmpty();
        },
        60000));
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand, "ROVADEZ/RMVFTPDFN DFN(SIMHOST) ");
    EXPECT_TRUE(Definition("SIMHOST").rows.empty());
    EXPECT_EQ(Definition("TOBACKUP").rows.size(), 1u);
}

// "Transfer definition..." on the trace monitor's item in the tree opens the dialog over the
// monitor's definition; Cancel leaves the host's definition as it was.
TEST_F(FTPDefinitionUserPathTest, AMonitorItemsTransferDefinitionInTheTreeOpensItsDefinition)
{
    const QString monitor = ShowGvMonitor();
    ASSERT_FALSE(monitor.isEmpty());
    const CString changed = Definition("TOBACKUP").Value(0, "CHGTIME");
    CString name, remote;
    const auto ran = OnNextDialog<CVantrelShowFTPDefinitionDlg>(
        [&](CVantrelShowFTPDefinitionDlg& dialog)
        {
            name = Text(dialog, IDC_FTPDFN_NAME);
            remote = Text(dialog, IDC_FTPDFN_REMOTE_SYSTEM);
            ClickDialogControl(dialog, IDCANCEL);
        });
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_MONITOR_TRANSFER_DEFINITION, &states);
    RightClickTreeItem({"Zyvanth", "Monitors", monitor});
    ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << Logged().right(2000).toStdString();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    EXPECT_TRUE(states.enabled[ID_MONITOR_TRANSFER_DEFINITION]);
    EXPECT_EQ(name, "TOBACKUP");
    EXPECT_EQ(remote, "backup.example.com");
    EXPECT_EQ(Definition("TOBACKUP").Value(0, "CHGTIME"), changed);
}

// A change whose add the host refuses, after the old definition was removed, keeps the
// dialog up; the corrected OK adds the definition instead of failing on the removal again.
TEST_F(FTPDefinitionUserPathTest, AChangeTheHostRefusesCanBeCorrectedAndStoredInTheSameDialog)
{
    const QString monitor = ShowGvMonitor();
    ASSERT_FALSE(monitor.isEmpty());
    bool upAfterRefusal = false, goneMeanwhile = false, closed = false;
    const auto ran = OnNextDialog<CVantrelShowFTPDefinitionDlg>(
        [&](CVantrelShowFTPDefinitionDlg& dialog)
        {
            Type(dialog, IDC_FTPDFN_REMOTE_SYSTEM, kSystem);
            Type(dialog, IDC_FTPDFN_USER, User().Q());
            Type(dialog, IDC_FTPDFN_PASSWORD, Password().Q());
            Type(dialog, IDC_FTPDFN_TARGET_LIBRARY, "BAD LIB");
            ClickDialogControl(dialog, IDOK);
            upAfterRefusal = IsUp(dialog);
            goneMeanwhile = Definition("TOBACKUP").rows.empty();
            Type(dialog, IDC_FTPDFN_TARGET_LIBRARY, "BACKUPS");
            ClickDialogControl(dialog, IDOK);
            closed = !IsUp(dialog);
        });
    ASSERT_TRUE(ChooseTransferDefinitionOn(monitor, ran)) << Logged().right(2000).toStdString();
    EXPECT_TRUE(upAfterRefusal);
    EXPECT_TRUE(goneMeanwhile) << "the add came after the removal";
    EXPECT_TRUE(closed) << Logged().right(2000).toStdString();
    const LookupRows stored = Definition("TOBACKUP");
    ASSERT_EQ(stored.rows.size(), 1u);
    EXPECT_EQ(stored.Value(0, "TGTLIB"), "BACKUPS");
}

// A remote system that is no host name is refused before anything is sent. A change whose
// add the host refuses leaves the definition removed; Cancel then adds it back as it was
// loaded with the password entered and says so, or says that it is gone when the host
// refuses that add too.
TEST_F(FTPDefinitionUserPathTest, CancelAfterARefusedChangePutsTheLoadedDefinitionBack)
{
    const QString monitor = ShowGvMonitor();
    ASSERT_FALSE(monitor.isEmpty());
    const CString loadedText = Definition("TOBACKUP").Value(0, "TEXT");
    ASSERT_FALSE(loadedText.IsEmpty());
    for (const bool restoreRefused : {false, true})
    {
        SCOPED_TRACE(restoreRefused);
        m_window->ClearMessageBarTexts();
        std::vector<CString> refusals;
        bool goneMeanwhile = false;
        const auto ran = OnNextDialog<CVantrelShowFTPDefinitionDlg>(
            [&](CVantrelShowFTPDefinitionDlg& dialog)
            {
                Type(dialog, IDC_FTPDFN_USER, User().Q());
                Type(dialog, IDC_FTPDFN_PASSWORD, Password().Q());
                for (const char* remote : {"a b", "x;y"})
                {
                    Type(dialog, IDC_FTPDFN_REMOTE_SYSTEM, remote);
                    ClickDialogControl(dialog, IDOK);
                    refusals.push_back(MessageLine(dialog));
                }
                Type(dialog, IDC_FTPDFN_REMOTE_SYSTEM, kSystem);
                Type(dialog, IDC_FTPDFN_DESCRIPTION, "Changed but refused");
                s_host->Control("failnth ADDFTPDFN 1");
                ClickDialogControl(dialog, IDOK);
                goneMeanwhile = IsUp(dialog) && Definition("TOBACKUP").rows.empty();
                if (restoreRefused)
                    s_host->Control("failnth ADDFTPDFN 1");
                ClickDialogControl(dialog, IDCANCEL);
            });
        ASSERT_TRUE(ChooseTransferDefinitionOn(monitor, ran)) << Logged().right(2000).toStdString();
        ASSERT_EQ(refusals.size(), 2u);
        for (const CString& refusal : refusals)
            EXPECT_EQ(refusal, "Remote system must be a host name or address: letters, digits, \".\" and \"-\" only.");
        EXPECT_TRUE(goneMeanwhile) << "the refused add came after the removal";
        const LookupRows stored = Definition("TOBACKUP");
        const CString said = restoreRefused ? "is no longer on the system" : "was added back as it was loaded";
        const auto shown = [&]
        {
            for (const CString& text : m_window->GetMessageBarTexts())
                if (text.Find(said) >= 0)
                    return true;
            return m_window->GetErrorText().Find(said) >= 0;
        };
        EXPECT_TRUE(PumpUntil(shown, 10000)) << m_window->GetErrorText().GetString();
        if (restoreRefused)
        {
            EXPECT_TRUE(stored.rows.empty());
            break;
        }
        ASSERT_EQ(stored.rows.size(), 1u);
        EXPECT_EQ(stored.Value(0, "TEXT"), loadedText);
        EXPECT_EQ(stored.Value(0, "RMTSYSTEM").MakeLower(), "backup.example.com") << "a host name in any case";
        // The root's FTP Definitions folder lists the definition again, with its loaded values.
        ASSERT_TRUE(PumpUntil([&] { return Find({"Zyvanth", "FTP Definitions"}) != nullptr; }, 30000));
        Open({"Zyvanth", "FTP Definitions"}, false);
        CFolderFTPDefinition* listed = nullptr;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                listed = nullptr;
                if (m_list->IsListBusy() || !ListedNames().contains("TOBACKUP"))
                    return false;
                for (CFolder* folder : m_list->GetFolderArray())
                    if (auto* definition = dynamic_cast<CFolderFTPDefinition*>(folder);
                        definition && definition->GetValue(0) == "TOBACKUP")
                        listed = definition;
                return listed != nullptr;
            },
            60000))
            << ListedNames().join(",").toStdString();
        EXPECT_EQ(listed->GetValueByName("RMTSYSTEM").MakeLower(), "backup.example.com");
        EXPECT_EQ(listed->GetValueByName("TEXT"), loadedText);
    }
}

// "Add FTP definition..." on a definition's row of the list opens the add dialog with no
// definition; OK adds the new one on the host beside the row's.
TEST_F(FTPDefinitionUserPathTest, AddFTPDefinitionOnADefinitionsListRowStoresANewDefinition)
{
    ASSERT_TRUE(Definition("SIMHOST").rows.empty());
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Zyvanth", "FTP Definitions"}) != nullptr; }, 60000));
    Open({"Zyvanth", "FTP Definitions"}, false);
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("TOBACKUP"); }, 60000));
    const int row = static_cast<int>(ListedNames().indexOf("TOBACKUP"));
    const CString changed = Definition("TOBACKUP").Value(0, "CHGTIME");

    CString name;
    const auto ran = OnNextDialog<CVantrelShowFTPDefinitionDlg>(
        [&](CVantrelShowFTPDefinitionDlg& dialog)
        {
            name = Text(dialog, IDC_FTPDFN_NAME);
            Type(dialog, IDC_FTPDFN_NAME, "simhost");
            Type(dialog, IDC_FTPDFN_DESCRIPTION, "Added from a row");
            Type(dialog, IDC_FTPDFN_USER, User().Q());
            Type(dialog, IDC_FTPDFN_PASSWORD, Password().Q());
            ClickDialogControl(dialog, IDOK);
        });
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_MONITOR_ADD_TRANSFER_DEFINITION, &states);
    RightClickRow(row);
    ASSERT_TRUE(PumpUntil([&] { return *ran; }, 60000)) << Logged().right(2000).toStdString();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeModalWidget() == nullptr; }, 60000));
    EXPECT_TRUE(states.enabled[ID_MONITOR_ADD_TRANSFER_DEFINITION]);
    EXPECT_TRUE(name.IsEmpty()) << "a new definition, not the row's";

    const LookupRows added = Definition("SIMHOST");
    ASSERT_EQ(added.rows.size(), 1u);
    EXPECT_EQ(added.Value(0, "TEXT"), "Added from a row");
    EXPECT_EQ(Definition("TOBACKUP").Value(0, "CHGTIME"), changed) << "the row's definition is left as it was";
}
