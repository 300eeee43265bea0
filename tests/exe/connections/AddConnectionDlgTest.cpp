// The add/edit connection dialog: what it refuses, what it writes into the system's
// Communication key, and a rename.
#include "ConnectionDialogsSupport.h"

#include "CComboBox.h"
#include "ConnectionDlgIds.h"
#include "ConnectionKeys.h"
#include "RegistryRawValue.h"
#include "VantrelAddConnectionDlg.h"

namespace
{
struct AddConnectionDlgTest : ConnectionDialogsFixture
{
    void SetUp() override
    {
        ConnectionDialogsFixture::SetUp();
        ASSERT_TRUE(RegisterClientAccessInstall("/opt/ferrolink/"));
    }
    static std::string CommunicationKey(const char* system)
    {
        return FerrolinkSystemKey(kFerrolinkDefaultEnvironment, system) + "\\Communication";
    }
    // The registry's own value, past the preference cache; "<none>" when missing.
    static CString RawText(const char* system, const char* name)
    {
        return RegistryRawValue(CommunicationKey(system), name);
    }
    static void SetPort(CWnd& dialog, const char* text)
    {
        auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(static_cast<int>(IDC_ADDCONN_PORT)));
        combo->SetWindowText(text);
    }
    static bool Shown(CWnd& dialog, UINT id) { return dialog.GetDlgItem(static_cast<int>(id))->IsWindowVisible(); }
};
} // namespace

TEST_F(AddConnectionDlgTest, EachRefusalNamesItsField)
{
    struct Case
    {
        const char* system;
        const char* alias;
        const char* rdb;
        const char* asp;
        const char* user;
        const char* port;
        const char* message;
        UINT control;
    };
    const Case cases[] = {
        {" ", "", "", "", "QSECOFR", "Default", "You must provide a system name for the new connection.",
         IDC_CONN_SYSTEM},
        {"SYS/1", "", "", "", "QSECOFR", "Default", "The system name contains invalid characters.", IDC_CONN_SYSTEM},
        {"_SYS", "", "", "", "QSECOFR", "Default", "The system name contains invalid characters.", IDC_CONN_SYSTEM},
        {"SYS1", "MY ALIAS", "", "", "QSECOFR", "Default", "The alias name contains invalid characters.",
         IDC_ADDCONN_ALIAS},
        {"SYS1", "", "RDB;1", "", "QSECOFR", "Default", "The relational database name contains invalid characters.",
         IDC_ADDCONN_RDB_NAME},
        {"SYS1", "", "", "IASP/1", "QSECOFR", "Default",
         "The ASP group is invalid.  It must be blank or the name of the IASP group.", IDC_ADDCONN_ASP_GROUP},
        {"SYS1", "", "", "", " ", "Default",
         "If default user mode is 'set specific user' then a valid user name must be provided.", IDC_ADDCONN_USER},
        {"SYS1", "", "", "", "QSECOFR", "70000", "The FTP port must be 'Default' or a value between 0 and 65535.",
         IDC_ADDCONN_PORT},
    };
    for (const Case& c : cases)
    {
        CVantrelAddConnectionDlg dialog("", nullptr);
        CString message;
        int control = 0;
        RunModal(dialog,
                 [&](CVantrelAddConnectionDlg& open)
                 {
                     Type(open, IDC_CONN_SYSTEM, c.system);
                     Type(open, IDC_ADDCONN_ALIAS, c.alias);
                     Type(open, IDC_ADDCONN_RDB_NAME, c.rdb);
                     Type(open, IDC_ADDCONN_ASP_GROUP, c.asp);
                     Type(open, IDC_ADDCONN_USER, c.user);
                     SetPort(open, c.port);
                     Click(open, IDOK);
                     message = Message(open);
                     control = open.m_nErrorCode;
                 });
        EXPECT_EQ(message, c.message) << c.system;
        EXPECT_EQ(control, static_cast<int>(c.control)) << c.system;
        EXPECT_EQ(RawText("SYS1", "Connect Timeout"), "<none>") << "nothing written";
    }
}

TEST_F(AddConnectionDlgTest, AddWritesTheValuesUpperCased)
{
    CVantrelAddConnectionDlg dialog("", nullptr);
    CString title;
    bool sslProtocolShown = true;
    const INT_PTR result = RunModal(dialog,
                                    [&](CVantrelAddConnectionDlg& open)
                                    {
                                        open.GetWindowText(title);
                                        sslProtocolShown = Shown(open, IDC_ADDCONN_SSL_PROTOCOL);
                                        Type(open, IDC_CONN_SYSTEM, " sys1 ");
                                        Type(open, IDC_ADDCONN_ALIAS, "prod");
                                        Type(open, IDC_ADDCONN_ASP_GROUP, "*none");
                                        Type(open, IDC_ADDCONN_RDB_NAME, "1rdb");
                                        Type(open, IDC_ADDCONN_USER, "analyst");
                                        Type(open, IDC_ADDCONN_DESCRIPTION, "Test host");
                                        SetPort(open, "2021");
                                        Click(open, IDC_ADDCONN_SSL);
                                        Click(open, IDOK);
                                    });
    ASSERT_EQ(result, IDOK) << dialog.m_strLastError;
    EXPECT_EQ(title, "Add Halvos Connection");
    EXPECT_FALSE(sslProtocolShown) << "the first method is not an SSL one";
    const struct
    {
        const char* name;
        const char* value;
    } expected[] = {{"Connect Timeout", "1000"}, {"Server Alias", "PROD"}, {"Description", "Test host"},
                    {"Signon Mode", "1"},         {"FTPMethod", "WININET (unsecure)"},
                    {"FTPPort", "2021"},          {"SSLProtocol", "Tls12"},
                    {"User ID", "ANALYST"},       {"ASPGroup", "*NONE"},
                    {"RDBName", "1RDB"},          {"Secure Sockets Layer", "1"}};
    for (const auto& e : expected)
        EXPECT_EQ(RawText("SYS1", e.name), e.value) << e.name;
    EXPECT_EQ(CVantrelPreferences::GetString("DefaultHalvosUser", ""), "ANALYST");
    EXPECT_EQ(CSystemCache::GetCache(FALSE)->size(), 1u) << "the system list was reloaded";
}

TEST_F(AddConnectionDlgTest, PortAndPromptModeEdits)
{
    CVantrelPreferences::SetConnectionString("SYS1", "FTPPort", "2021", FALSE);
    CVantrelPreferences::SetConnectionString("SYS1", "User ID", "OLDUSER", FALSE);
    CVantrelPreferences::SetConnectionDWORD("SYS1", "Signon Mode", 1, FALSE);
    CVantrelPreferences::SetConnectionString("SYS1", "FTPMethod", "SSL (passive)", FALSE);
    struct Case
    {
        const char* typed;
        const char* stored;
    };
    for (const Case& c : {Case{"", "0"}, Case{"-1", "0"}, Case{"abc", "0"}, Case{"0", "0"}, Case{"990", "990"}})
    {
        CVantrelAddConnectionDlg dialog("SYS1", nullptr);
        bool userShown = true;
        bool sslShown = false;
        CString title;
        CString caption;
        const INT_PTR result = RunModal(dialog,
                                        [&](CVantrelAddConnectionDlg& open)
                                        {
                                            open.GetWindowText(title);
                                            caption = open.m_wndCaptionBar.GetText();
                                            sslShown = Shown(open, IDC_ADDCONN_SSL_PROTOCOL);
                                            ChooseEntry(open, IDC_ADDCONN_SIGNON_MODE, 2);
                                            userShown = Shown(open, IDC_ADDCONN_USER);
                                            SetPort(open, c.typed);
                                            Click(open, IDOK);
                                        });
        ASSERT_EQ(result, IDOK) << c.typed << ": " << dialog.m_strLastError;
        EXPECT_EQ(title, "Edit Halvos Connection");
        EXPECT_EQ(caption, "Edit Halvos Connection") << "the caption bar shows the window's own text";
        EXPECT_TRUE(sslShown) << "an SSL method shows its protocol";
        EXPECT_FALSE(userShown) << "only the specific-user mode shows the user";
        EXPECT_EQ(RawText("SYS1", "FTPPort"), c.stored) << c.typed;
        EXPECT_EQ(RawText("SYS1", "Signon Mode"), "2");
        EXPECT_EQ(RawText("SYS1", "User ID"), "OLDUSER") << "the prompt mode writes no user";
    }
    CVantrelAddConnectionDlg reopened("SYS1", nullptr);
    CString shown;
    RunModal(reopened, [&](CVantrelAddConnectionDlg& open) { shown = Text(open, IDC_ADDCONN_PORT); });
    EXPECT_EQ(shown, "990");
    CVantrelPreferences::SetConnectionString("SYS1", "FTPPort", "0", FALSE);
    CVantrelAddConnectionDlg cleared("SYS1", nullptr);
    RunModal(cleared, [&](CVantrelAddConnectionDlg& open) { shown = Text(open, IDC_ADDCONN_PORT); });
    EXPECT_EQ(shown, "Default");
}

TEST_F(AddConnectionDlgTest, AListedSystemIsNotAddedTwice)
{
    AddHostSystem("SYS1", 0x070500);
    ASSERT_EQ(CSystemCache::GetCache(FALSE)->front(), "Sys1 - V7R5");
    CVantrelAddConnectionDlg dialog("", nullptr);
    CString message;
    const INT_PTR result = RunModal(dialog,
                                    [&](CVantrelAddConnectionDlg& open)
                                    {
                                        Type(open, IDC_CONN_SYSTEM, "sys1");
                                        Click(open, IDOK);
                                        message = Message(open);
                                    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(message, "A connection to Sys1 already exists.");
    EXPECT_EQ(RawText("SYS1", "Connect Timeout"), "<none>");
}

TEST_F(AddConnectionDlgTest, ARenameLeavesNoKeyOfTheOldName)
{
    AddHostSystem("OLDSYS", 0x070500);
    CVantrelPreferences::SetConnectionString("OLDSYS", "Description", "Kept", FALSE);
    const std::string stamps = ConnectionTimeStampsKeyPath("OLDSYS").GetString();
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, (stamps + "\\Sub").c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    CVantrelAddConnectionDlg dialog("OLDSYS", nullptr);
    const INT_PTR result = RunModal(dialog,
                                    [&](CVantrelAddConnectionDlg& open)
                                    {
                                        Type(open, IDC_CONN_SYSTEM, "newsys");
                                        Click(open, IDOK);
                                    });
    ASSERT_EQ(result, IDOK) << dialog.m_strLastError;
    EXPECT_FALSE(KeyExists(FerrolinkSystemKey(kFerrolinkDefaultEnvironment, "OLDSYS")));
    EXPECT_FALSE(KeyExists(stamps));
    EXPECT_EQ(RawText("NEWSYS", "Description"), "Kept");
    EXPECT_EQ(*CSystemCache::GetCache(FALSE), std::vector<CString>{"Newsys"});
}

TEST_F(AddConnectionDlgTest, TheBookmarkNamesTheSystem)
{
    CString second;
    CVantrelAddConnectionDlg edit("SYS1", nullptr);
    EXPECT_EQ(edit.GetViewInfo(second), "vantrel:///viewinfo1[type=CVantrelAddConnectionDlg,sys=SYS1]");
    CVantrelAddConnectionDlg add("", nullptr);
    EXPECT_EQ(add.GetViewInfo(second), "vantrel:///viewinfo1[type=CVantrelAddConnectionDlg]");
    const struct
    {
        const char* name;
        BOOL valid;
    } names[] = {{"1SYS", TRUE}, {"-A.B_C", TRUE}, {"$@#", TRUE}, {"", FALSE}, {".A", FALSE}, {"A B", FALSE}};
    for (const auto& n : names)
        EXPECT_EQ(CVantrelAddConnectionDlg::IsValidName(n.name), n.valid) << n.name;
}
