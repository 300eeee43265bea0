// The connection list's commands, chosen from its context menu over real right clicks:
// deleting connections, the sign-on mode of all systems, the default system, the
// password cache of one system, the export, the web page addresses and the ending of
// the workstation programs that the list started.
#include "ConnectionTestSupport.h"

#include "CFileDialogEx.h"
#include "ConnectionKeys.h"
#include "ConnectionPrograms.h"
#include "ConnectionsIds.h"
#include "ListCtrlView.h"
#include "PopupChooser.h"
#include "ProgramRunner.h"
#include "PumpUntil.h"
#include "Registry.h"
#include "SignonPrompt.h"
#include "SystemCache.h"
#include "VantrelConnectionListView.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "fklco.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QTest>

namespace
{
CString ConnectionsProcTool()
{
    return CString(QCoreApplication::applicationDirPath() + "/vantrel_proctool");
}

// The sign-on dialog: answers OK with its user and password.
class CommandsTestSignonPrompt : public ISignonPrompt
{
public:
    int Run(SignonPrompt& prompt) override
    {
        ++m_nRuns;
        m_strSystemAsked = prompt.m_strSystem;
        prompt.m_strUserID = m_strUser;
        prompt.m_strPassword = "secret";
        return IDOK;
    }
    void ClearSavedSignon(const CString&, const CString&) override {}
    CString m_strUser = "NEWUSER";
    CString m_strSystemAsked;
    int m_nRuns = 0;
};

class ConnectionListCommandsTest : public ConnectionViewTest
{
protected:
    void TearDown() override
    {
        CFileDialogEx::SetHandler(nullptr);
        SetConnectionProgramStarter(nullptr);
        ForgetStartedConnectionPrograms();
        RegisterSignonPrompt(nullptr);
        ConnectionViewTest::TearDown();
    }
    static bool KeyExists(const CString& path)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, path.GetString(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }
    static void AddTimeStamps(const char* system)
    {
        WriteRegText((ConnectionTimeStampsKeyPath(system) + "\\Inner").GetString(), "Stamp", "1");
    }
};

TEST_F(ConnectionListCommandsTest, DeletingThreeConnectionsAsksOnceAndRemovesTheirKeys)
{
    for (const char* name : {"SYSA", "SYSB", "SYSC", "SYSD"})
    {
        AddSystem(name, 0x070500);
        AddTimeStamps(name);
    }
    CreateList();
    ASSERT_EQ(m_pList->GetListCtrl().GetItemCount(), 4);
    ClickRow(0);
    ClickRow(1, Qt::ControlModifier);
    ClickRow(3, Qt::ControlModifier);
    ASSERT_EQ(m_pList->GetListCtrl().GetSelectedCount(), 3u);

    m_app.m_nAnswer = IDNO;
    ChooseOnRow(0, ID_CONNECTION_DELETE);
    EXPECT_EQ(m_app.m_vecQuestions.size(), 1u);
    EXPECT_EQ(m_pList->GetListCtrl().GetItemCount(), 4) << "No keeps every connection";

    m_app.m_nAnswer = IDYES;
    m_app.m_vecQuestions.clear();
    ChooseOnRow(0, ID_CONNECTION_DELETE);
    ASSERT_EQ(m_app.m_vecQuestions,
              std::vector<std::string>{"Are you sure you want to delete the selected connection(s)?"});
    const CString environment = FerrolinkActiveEnvironment().c_str();
    for (const char* name : {"SYSA", "SYSB", "SYSD"})
    {
        EXPECT_FALSE(KeyExists(ConnectionSystemKeyPath(environment, name))) << name;
        EXPECT_FALSE(KeyExists(ConnectionTimeStampsKeyPath(name))) << name;
    }
    EXPECT_TRUE(KeyExists(ConnectionSystemKeyPath(environment, "SYSC")));
    EXPECT_TRUE(KeyExists(ConnectionTimeStampsKeyPath("SYSC")));
    ASSERT_EQ(m_pList->GetListCtrl().GetItemCount(), 1);
    EXPECT_EQ(Cell(0, 0), "Sysc");
    EXPECT_EQ(m_app.m_nPaneRefreshes, 1);
}

TEST_F(ConnectionListCommandsTest, TheDeleteKeyDeletesLikeTheCommand)
{
    AddSystem("SYSA", 0x070500);
    AddSystem("SYSB", 0x070500);
    CreateList();
    ClickRow(1);
    QTest::keyClick(Table(), Qt::Key_Delete);
    EXPECT_TRUE(PumpUntil([this] { return m_pList->GetListCtrl().GetItemCount() == 1; }));
    EXPECT_EQ(Cell(0, 0), "Sysa");
}

TEST_F(ConnectionListCommandsTest, DefaultUserForAllSystemsWritesEveryListedSystem)
{
    AddSystem("SYSA", 0x070500, {}, {{"Signon Mode", 2}});
    AddSystem("SYSB", 0x070500, {}, {{"Signon Mode", 0}});
    AddSystem("SYSC", 0x070500, {}, {{"Signon Mode", 4}});
    CommandsTestSignonPrompt prompt;
    RegisterSignonPrompt(&prompt);
    CreateList();
    ClickRow(1);
    ChooseOnRow(1, ID_CONNECTION_SIGNON_ALL_DIALOG);
    EXPECT_EQ(prompt.m_nRuns, 1);
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(Cell(row, 3), "Set specific user ID") << row;
        EXPECT_EQ(Cell(row, 4), "NEWUSER") << row;
        EXPECT_EQ(CVantrelPreferences::GetConnectionDWORD(Cell(row, 0).c_str(), "Signon Mode", FALSE), 1u);
    }
    EXPECT_EQ(m_pList->GetFirstSelectedText(), "Sysb") << "the selection is kept";

    // Prompt for every system: mode 2 and no user, without a dialog.
    ChooseOnRow(1, ID_CONNECTION_PROMPT_ALL);
    EXPECT_EQ(prompt.m_nRuns, 1);
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(Cell(row, 3), "Prompt every time") << row;
        EXPECT_EQ(Cell(row, 4), "") << row;
    }
    // The prompt of the selection only refreshes and keeps the selection.
    ChooseOnRow(1, ID_CONNECTION_PROMPT);
    EXPECT_EQ(m_pList->GetFirstSelectedText(), "Sysb");
    EXPECT_EQ(m_pList->GetListCtrl().GetSelectedCount(), 1u);
}

TEST_F(ConnectionListCommandsTest, TheDefaultSystemMovesItsIcon)
{
    AddSystem("SYSA", 0x070500);
    AddSystem("SYSB", 0x070500);
    CreateList();
    ClickRow(1);
    ChooseOnRow(1, ID_CONNECTION_SET_DEFAULT);
    EXPECT_EQ(CSystemCache::GetDefaultSystem(TRUE).MakeUpper(), "SYSB");
    EXPECT_EQ(m_pList->GetListCtrl().GetItemImage(1), 1);
}

TEST_F(ConnectionListCommandsTest, ASystemWithABlankCannotBeOpened)
{
    AddSystem("MY SYS", 0x070500);
    CreateList();
    ClickRow(0);
    ChooseOnRow(0, ID_CONNECTION_OPEN);
    EXPECT_TRUE(m_app.m_vecOpened.empty());
    ASSERT_FALSE(m_app.m_vecMessages.empty());
    EXPECT_EQ(m_app.m_vecMessages.back(), "The system 'My sys' contains blank characters and must be corrected.");
}

TEST_F(ConnectionListCommandsTest, ClearingOneSystemsCacheLeavesTheSignonFilesOfOtherSystems)
{
    AddSystem("SYS1", 0x070500);
    AddSystem("SYS10", 0x070500);
    CreateList();
    QDir().mkpath(CVantrelPaths::AppDataDir().Q());
    const QStringList names = {"sys1_u.info", "sys1_other.info", "sys10_u.info", "default_vantrel_signon_u.info"};
    for (const QString& name : names)
    {
        QFile file(CVantrelPaths::AppDataDir().Q() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    ClickRow(0);
    ASSERT_EQ(m_pList->GetFirstSelectedText(), "Sys1");
    ChooseOnRow(0, ID_CONNECTION_CLEAR_PASSWORDS);
    const QDir folder(CVantrelPaths::AppDataDir().Q());
    EXPECT_FALSE(folder.exists("sys1_u.info"));
    EXPECT_FALSE(folder.exists("sys1_other.info"));
    EXPECT_TRUE(folder.exists("sys10_u.info"));
    EXPECT_TRUE(folder.exists("default_vantrel_signon_u.info"));

    ChooseOnRow(0, ID_CONNECTION_CLEAR_ALL_PASSWORDS);
    EXPECT_TRUE(folder.entryList({"*.info"}, QDir::Files).isEmpty());
}

TEST_F(ConnectionListCommandsTest, ExportWritesTheEnvironmentsAsRegistryText)
{
    AddSystem("SYSA", 0x070500, {{"Description", "exported"}});
    CreateList();
    const CString path = CVantrelPaths::AppDataDir() + "/connections.reg";
    QDir().mkpath(CVantrelPaths::AppDataDir().Q());
    CString title;
    CFileDialogEx::SetHandler(
        [&](CFileDialogEx& dialog)
        {
            title = dialog.m_strTitle;
            dialog.SetResult({path});
            return static_cast<INT_PTR>(IDOK);
        });
    ChooseOnRow(0, ID_CONNECTION_EXPORT_SYSTEMS);
    EXPECT_EQ(title, "Select output file for Vantrel connections");
    QFile file(path.Q());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.startsWith("REGEDIT4"));
    EXPECT_TRUE(text.contains("\"Description\"=\"exported\""));
    ASSERT_FALSE(m_app.m_vecMessages.empty());
    EXPECT_EQ(m_app.m_vecMessages.back(),
              "Export OK of HKEY_CURRENT_USER\\Software\\KVD\\Ferrolink Express\\CurrentVersion\\Environments to " +
                  path.ToStdString());
}

TEST_F(ConnectionListCommandsTest, WebPageAddressesFollowTheRelease)
{
    struct Case
    {
        UINT command;
        int release;
        const char* address;
    };
    for (const Case& c :
         {Case{ID_CONNECTION_CERTIFICATES, 730, "http://Sys1:2006/dcm"},
          Case{ID_CONNECTION_CERTIFICATES, 720, "http://Sys1:2001/QKVD/ICSS/Cert/Admin/qycucm1.ndm/main0"},
          Case{ID_CONNECTION_HTTP_ADMIN, 750, "http://Sys1:2001/HTTPAdmin"},
          Case{ID_CONNECTION_WEB_CONSOLE, 750, "http://Sys1:2002/Navigator/login"}})
        EXPECT_EQ(CVantrelConnectionListView::WebPageAddress(c.command, "Sys1", c.release), c.address) << c.release;
}

TEST_F(ConnectionListCommandsTest, EndingPuttySessionsEndsOnlyThoseTheListStarted)
{
    AddSystem("SYSA", 0x070500);
    CreateList();
    std::vector<std::vector<CString>> calls;
    // PuTTY is a stand-in that waits; the list records what it was asked to start.
    SetConnectionProgramStarter(
        [&calls](const CString& program, const std::vector<CString>& arguments, const CString&,
                 PROCESS_INFORMATION* information)
        {
            std::vector<CString> call{program};
            call.insert(call.end(), arguments.begin(), arguments.end());
            calls.push_back(call);
            return RunProcess(ConnectionsProcTool(), {"sleep", "60000"}, CString(), SW_SHOWNORMAL, nullptr,
                              information);
        });
    PROCESS_INFORMATION outside;
    ASSERT_TRUE(RunProcess(ConnectionsProcTool(), {"sleep", "60000"}, CString(), SW_SHOWNORMAL, nullptr, &outside));

    ClickRow(0);
    // Without PuTTY's folder the command explains and starts nothing.
    ChooseOnRow(0, ID_CONNECTION_PUTTY_TELNET);
    EXPECT_TRUE(calls.empty());
    ASSERT_FALSE(m_app.m_vecMessages.empty());
    EXPECT_EQ(m_app.m_vecMessages.back().rfind("Putty is not installed", 0), 0u);

    m_app.m_strPuttyFolder = "/opt/putty";
    ChooseOnRow(0, ID_CONNECTION_PUTTY_TELNET);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::vector<CString>{"putty", "-telnet", "Sysa"}));

    ChooseOnRow(0, ID_CONNECTION_END_EMULATORS);
    EXPECT_EQ(EndStartedConnectionPrograms("PLBWS.EXE"), 0) << "no emulator was started";
    ChooseOnRow(0, ID_CONNECTION_END_PUTTY);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeProcess(outside.hProcess, &code));
    EXPECT_EQ(code, STILL_ACTIVE) << "a process the list did not start keeps running";
    EXPECT_EQ(EndStartedConnectionPrograms("PUTTY.EXE"), 0) << "the started one is gone";
    TerminateProcess(outside.hProcess, 1);
    WaitForSingleObject(outside.hProcess, 5000);
    CloseHandle(outside.hProcess);
}
} // namespace
