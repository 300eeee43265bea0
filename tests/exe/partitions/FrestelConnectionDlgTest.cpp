// The Frestel connection dialog on the program's template: what it refuses and where it
// puts the focus, what its OK hands back, and how it opens an existing connection.
#include "ConnectionDialogsSupport.h"

#include "CComboBox.h"
#include "FrestelConnectionIds.h"
#include "VantrelAddFrestelConnectionDlg.h"

using namespace FrestelIds;

namespace
{
constexpr const char* kPin = "SHA256:abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQ";

struct FrestelConnectionDlgTest : ConnectionDialogsFixture
{
    static CComboBox* Combo(CWnd& dialog, UINT id)
    {
        return dynamic_cast<CComboBox*>(dialog.GetDlgItem(static_cast<int>(id)));
    }
    static void TypeKeys(CWnd& dialog, UINT id, const QString& text)
    {
        QWidget* edit = dialog.GetDlgItem(static_cast<int>(id))->GetWidget();
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }
    static bool Shown(CWnd& dialog, UINT id) { return dialog.GetDlgItem(static_cast<int>(id))->IsWindowVisible(); }
};
} // namespace

TEST_F(FrestelConnectionDlgTest, EachRefusalNamesItsFieldAndKeepsTheDialogOpen)
{
    struct Case
    {
        const char* name;
        int signon;
        const char* user;
        const char* port;
        const char* sshPort;
        const char* pin;
        const char* message;
        UINT control;
    };
    const Case cases[] = {
        {" ", 0, "", "Default", "", "", "You must provide a system name for the new connection.", IDC_FRESTEL_NAME},
        {"_x", 0, "", "Default", "", "", "The system name contains invalid characters.", IDC_FRESTEL_NAME},
        {".x", 0, "", "Default", "", "", "The system name contains invalid characters.", IDC_FRESTEL_NAME},
        {"tovk 1", 0, "", "Default", "", "", "The system name contains invalid characters.", IDC_FRESTEL_NAME},
        {"TOVK1", 1, "", "Default", "", "",
         "If default user mode is 'set specific user' then a valid user name must be provided.", IDC_FRESTEL_USER},
        {"TOVK1", 0, "", "65536", "", "", "The FTP port must be 'Default' or a value between 0 and 65535.",
         IDC_FRESTEL_PORT},
        {"TOVK1", 0, "", "-1", "", "", "The FTP port must be 'Default' or a value between 0 and 65535.",
         IDC_FRESTEL_PORT},
        {"TOVK1", 0, "", "Default", "0", "", "The SSH port must be empty or a value between 1 and 65535.",
         IDC_FRESTEL_SSH_PORT},
        {"TOVK1", 0, "", "Default", "65536", "", "The SSH port must be empty or a value between 1 and 65535.",
         IDC_FRESTEL_SSH_PORT},
        {"TOVK1", 0, "", "Default", "", "SHA256:short",
         "The SSH host key must be \"SHA256:\" followed by the 43 characters of the key's fingerprint.",
         IDC_FRESTEL_HOST_KEY},
        {"TOVK1", 0, "", "Default", "", "MD5:abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQ",
         "The SSH host key must be \"SHA256:\" followed by the 43 characters of the key's fingerprint.",
         IDC_FRESTEL_HOST_KEY},
    };
    for (const Case& c : cases)
    {
        CVantrelAddFrestelConnectionDlg dialog(FrestelConnectionInfo{}, nullptr);
        CString message;
        int control = 0;
        bool open = false;
        const INT_PTR result = RunModal(dialog,
                                        [&](CVantrelAddFrestelConnectionDlg& shown)
                                        {
                                            Type(shown, IDC_FRESTEL_NAME, c.name);
                                            ChooseEntry(shown, IDC_FRESTEL_SIGNON, c.signon);
                                            Type(shown, IDC_FRESTEL_USER, c.user);
                                            Combo(shown, IDC_FRESTEL_PORT)->SetWindowText(c.port);
                                            Type(shown, IDC_FRESTEL_SSH_PORT, c.sshPort);
                                            Type(shown, IDC_FRESTEL_HOST_KEY, c.pin);
                                            Click(shown, IDOK);
                                            message = Message(shown);
                                            control = shown.m_nErrorCode;
                                            open = shown.IsWindowVisible() != FALSE;
                                        });
        EXPECT_EQ(result, IDCANCEL) << c.name;
        EXPECT_TRUE(open) << c.name;
        EXPECT_EQ(message, c.message) << c.name << " " << c.port << " " << c.sshPort;
        EXPECT_EQ(control, static_cast<int>(c.control)) << c.name;
    }
}

TEST_F(FrestelConnectionDlgTest, OkHandsBackTheTypedRecordUpperCased)
{
    struct Case
    {
        const char* port;
        const char* storedPort;
        const char* sshPort;
    };
    // "Default" keeps the method's own port; 65535 and an empty SSH port are accepted.
    const Case cases[] = {{"Default", "0", ""}, {"65535", "65535", "2222"}};
    for (const Case& c : cases)
    {
        CVantrelAddFrestelConnectionDlg dialog(FrestelConnectionInfo{}, nullptr);
        CString title;
        bool userShown = true;
        bool sslShown = true;
        bool sslShownForActive = false;
        const INT_PTR result = RunModal(dialog,
                                        [&](CVantrelAddFrestelConnectionDlg& shown)
                                        {
                                            shown.GetWindowText(title);
                                            userShown = Shown(shown, IDC_FRESTEL_USER);
                                            sslShown = Shown(shown, IDC_FRESTEL_SSL);
                                            TypeKeys(shown, IDC_FRESTEL_NAME, " vios_1.a ");
                                            ChooseEntry(shown, IDC_FRESTEL_TYPE, 0);
                                            ChooseEntry(shown, IDC_FRESTEL_SIGNON, 1);
                                            Type(shown, IDC_FRESTEL_USER, " padmin ");
                                            Type(shown, IDC_FRESTEL_DESCRIPTION, "Virtual I/O server  ");
                                            Type(shown, IDC_FRESTEL_KEY_FILE, "/home/analyst/vios.ppk");
                                            ChooseEntry(shown, IDC_FRESTEL_METHOD, 2);
                                            sslShownForActive = Shown(shown, IDC_FRESTEL_SSL);
                                            ChooseEntry(shown, IDC_FRESTEL_METHOD, 3);
                                            Combo(shown, IDC_FRESTEL_PORT)->SetWindowText(c.port);
                                            Type(shown, IDC_FRESTEL_SSH_PORT, c.sshPort);
                                            Type(shown, IDC_FRESTEL_HOST_KEY, kPin);
                                            Click(shown, IDOK);
                                        });
        ASSERT_EQ(result, IDOK) << dialog.m_strLastError;
        EXPECT_EQ(title, "Add Frestel Connection");
        EXPECT_FALSE(userShown) << "sign-on mode 0 hides the user";
        EXPECT_FALSE(sslShown) << "the first method is not an SSL one";
        EXPECT_TRUE(sslShownForActive) << "SSL (active) shows its protocol";
        const FrestelConnectionInfo info = dialog.GetConnectionInfo();
        EXPECT_FALSE(dialog.IsEdit());
        EXPECT_EQ(info.m_strName, "VIOS_1.A");
        EXPECT_EQ(info.m_strType, "Pellor");
        EXPECT_EQ(info.m_dwSignonMode, 1u);
        EXPECT_EQ(info.m_strUser, "padmin");
        EXPECT_EQ(info.m_strDescription, "Virtual I/O server");
        EXPECT_EQ(info.m_strKeyFile, "/home/analyst/vios.ppk");
        EXPECT_EQ(info.m_strTransferMethod, "SSH");
        EXPECT_EQ(info.m_strFTPPort, c.storedPort);
        EXPECT_EQ(info.m_strSSLProtocol, "Tls12");
        EXPECT_EQ(info.m_strSSHPort, c.sshPort);
        EXPECT_EQ(info.m_strSSHHostKey, kPin);
    }
}

TEST_F(FrestelConnectionDlgTest, TheNameStopsAtFiftyCharacters)
{
    CVantrelAddFrestelConnectionDlg dialog(FrestelConnectionInfo{}, nullptr);
    CString typed;
    RunModal(dialog,
             [&](CVantrelAddFrestelConnectionDlg& shown)
             {
                 TypeKeys(shown, IDC_FRESTEL_NAME, QString(51, QLatin1Char('A')));
                 typed = Text(shown, IDC_FRESTEL_NAME);
             });
    EXPECT_EQ(typed, CString(QString(50, QLatin1Char('A'))));
}

TEST_F(FrestelConnectionDlgTest, AnEditOpensWithTheStoredSignonPortAndProtocol)
{
    CVantrelPreferences::SetConnectionDWORD("TOVK1", "Signon Mode", 1, TRUE);
    CVantrelPreferences::SetConnectionString("TOVK1", "User ID", "hscroot", TRUE);
    CVantrelPreferences::SetConnectionString("TOVK1", "FTPPort", "2121", TRUE);
    CVantrelPreferences::SetConnectionString("TOVK1", "SSHHostKey", kPin, TRUE);
    FrestelConnectionInfo record;
    record.m_strName = "Tovk1";
    record.m_strType = "Tovk";
    record.m_strTransferMethod = "ssl (p";
    CVantrelAddFrestelConnectionDlg dialog(record, nullptr);
    CString title;
    CString port;
    CString method;
    CString protocol;
    CString pin;
    int type = -1;
    bool userShown = false;
    RunModal(dialog,
             [&](CVantrelAddFrestelConnectionDlg& shown)
             {
                 shown.GetWindowText(title);
                 port = Text(shown, IDC_FRESTEL_PORT);
                 method = Text(shown, IDC_FRESTEL_METHOD);
                 protocol = Text(shown, IDC_FRESTEL_SSL);
                 pin = Text(shown, IDC_FRESTEL_HOST_KEY);
                 type = Combo(shown, IDC_FRESTEL_TYPE)->GetCurSel();
                 userShown = Shown(shown, IDC_FRESTEL_USER);
             });
    EXPECT_TRUE(dialog.IsEdit());
    EXPECT_EQ(title, "Edit Frestel Connection - Tovk1");
    EXPECT_EQ(type, 1) << "Tovk";
    EXPECT_TRUE(userShown);
    EXPECT_EQ(port, "2121");
    EXPECT_EQ(method, "SSL (passive)") << "the first entry beginning with the stored text";
    EXPECT_EQ(protocol, "Tls12") << "none stored";
    EXPECT_EQ(pin, kPin);
}
