// The change-environment and connection properties dialogs.
#include "ConnectionDialogsSupport.h"

#include "ConnectionDlgIds.h"
#include "UiResourceIds.h"
#include "VantrelChangeEnvDlg.h"
#include "VantrelConnPropertiesDlg.h"
#include "VantrelInputDlg.h"
#include "VantrelReg.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace
{
struct ChangeEnvDlgTest : ConnectionDialogsFixture
{
    void SetUp() override
    {
        ConnectionDialogsFixture::SetUp();
        for (const char* environment : {"Halvos Connections", "Lab", "Production"})
            AddHostSystem("SYS1", 0x070500, environment);
        SetCurrent("Lab");
    }
    static void SetCurrent(const char* environment)
    {
        LONG status = 0;
        CVantrelReg::WriteString(HKEY_CURRENT_USER, kFerrolinkCurrentVersionKey, kFerrolinkCurrentEnvironmentValue,
                                 environment, status);
    }
    static std::vector<CString> Names(CVantrelChangeEnvDlg& dialog)
    {
        std::vector<CString> names;
        for (int row = 0; row < dialog.m_listCtrl.GetItemCount(); ++row)
            names.push_back(dialog.m_listCtrl.GetItemText(row, 0));
        return names;
    }
    static int SelectedRow(CVantrelChangeEnvDlg& dialog) { return dialog.m_listCtrl.GetNextItem(-1, LVNI_SELECTED); }
    // Answers the next input dialog with the text.
    static void AnswerInput(const CString& text)
    {
        QTimer::singleShot(0,
                           [text]
                           {
                               CVantrelInputDlg* input = nullptr;
                               WaitFor([&] { return (input = ModalDialog<CVantrelInputDlg>()) != nullptr; });
                               if (!input)
                                   return;
                               Type(*input, IDC_VALUE, text.GetString());
                               Click(*input, IDOK);
                           });
    }
    static std::string EnvironmentKey(const CString& name) { return FerrolinkEnvironmentKey(name.GetString()); }
};
} // namespace

TEST_F(ChangeEnvDlgTest, ListsTheEnvironmentsAndOkMakesTheChosenOneCurrent)
{
    CVantrelChangeEnvDlg dialog(nullptr);
    std::vector<CString> names;
    int selected = -1;
    bool buttonsShown = false;
    const INT_PTR result = RunModal(dialog,
                                    [&](CVantrelChangeEnvDlg& open)
                                    {
                                        names = Names(open);
                                        selected = SelectedRow(open);
                                        buttonsShown = open.GetDlgItem(IDC_ENV_NEW)->IsWindowVisible() &&
                                                       open.GetDlgItem(IDC_ENV_DELETE)->IsWindowVisible();
                                        DoubleClickRow(open.m_listCtrl, 2);
                                    });
    ASSERT_EQ(names, (std::vector<CString>{"Halvos Connections", "Lab", "Production"}));
    EXPECT_EQ(selected, 1) << "the active environment";
    EXPECT_TRUE(buttonsShown);
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(CString(FerrolinkActiveEnvironment().c_str()), "Production");
}

TEST_F(ChangeEnvDlgTest, ButtonsStayHiddenWhenTheProductRefusesChanges)
{
    LONG status = 0;
    CVantrelReg::WriteDWORD(HKEY_CURRENT_USER, kFerrolinkCurrentVersionKey, kFerrolinkAllowEnvironmentChangesValue, 0,
                            status);
    CVantrelChangeEnvDlg dialog(nullptr);
    bool anyShown = true;
    RunModal(dialog,
             [&](CVantrelChangeEnvDlg& open)
             {
                 anyShown = open.GetDlgItem(IDC_ENV_NEW)->IsWindowVisible() ||
                            open.GetDlgItem(IDC_ENV_DELETE)->IsWindowVisible();
             });
    EXPECT_FALSE(anyShown);
}

TEST_F(ChangeEnvDlgTest, NewEnvironmentNamesAreCheckedAndExistingOnesKept)
{
    const CString longest(QString(250, QLatin1Char('E')));
    struct Case
    {
        CString name;
        CString message;
        bool created;
    };
    const Case cases[] = {
        {"Test \\ Lab", "The environment name 'Test \\ Lab' is invalid.", false},
        {longest + "F", "The environment name '" + longest + "F' is invalid.", false},
        {longest, "", true},
        {"lab", "", false},
    };
    for (const Case& c : cases)
    {
        CVantrelChangeEnvDlg dialog(nullptr);
        CString message;
        size_t before = 0;
        size_t after = 0;
        RunModal(dialog,
                 [&](CVantrelChangeEnvDlg& open)
                 {
                     before = Names(open).size();
                     AnswerInput(c.name);
                     Click(open, IDC_ENV_NEW);
                     message = Message(open);
                     after = Names(open).size();
                 });
        EXPECT_EQ(message, c.message) << c.name;
        EXPECT_EQ(after, before + (c.created ? 1 : 0)) << c.name;
        EXPECT_EQ(KeyExists(EnvironmentKey(c.name)), c.created || c.name == "lab") << c.name;
    }
}

TEST_F(ChangeEnvDlgTest, DeletingTheCurrentEnvironmentSelectsTheFirst)
{
    CVantrelChangeEnvDlg dialog(nullptr);
    std::vector<CString> names;
    int selected = -1;
    RunModal(dialog,
             [&](CVantrelChangeEnvDlg& open)
             {
                 ClickRow(open.m_listCtrl, 1);
                 QTimer::singleShot(0,
                                    [&open]
                                    {
                                        if (WaitFor([&] { return open.GetDlgItem(ID_MESSAGE_BAR_YES) != nullptr; }))
                                            Click(open, ID_MESSAGE_BAR_YES);
                                    });
                 Click(open, IDC_ENV_DELETE);
                 names = Names(open);
                 selected = SelectedRow(open);
             });
    EXPECT_EQ(names, (std::vector<CString>{"Halvos Connections", "Production"}));
    EXPECT_EQ(selected, 0);
    EXPECT_FALSE(KeyExists(EnvironmentKey("Lab")));
    EXPECT_FALSE(KeyExists(FerrolinkSystemKey("Lab", "SYS1"))) << "with everything below it";
    EXPECT_TRUE(KeyExists(FerrolinkSystemKey("Production", "SYS1")));
}

TEST_F(ChangeEnvDlgTest, OkWithoutASelectionStaysOpen)
{
    CVantrelChangeEnvDlg dialog(nullptr);
    CString message;
    RunModal(dialog,
             [&](CVantrelChangeEnvDlg& open)
             {
                 open.m_listCtrl.SetItemState(-1, 0, LVIS_SELECTED);
                 Click(open, IDOK);
                 message = Message(open);
             });
    EXPECT_EQ(message, "Nothing selected");
    EXPECT_EQ(CString(FerrolinkActiveEnvironment().c_str()), "Lab");
}

namespace
{
using ConnPropertiesDlgTest = ConnectionDialogsFixture;
}

TEST_F(ConnPropertiesDlgTest, ADroppedRecordShowsEmptyValuesAndTheCopyKeepsFiveLines)
{
    CVantrelConnPropertiesDlg dialog("ODBC", "SYS1", 3, nullptr);
    CString job = "x";
    CString number;
    RunModal(dialog,
             [&](CVantrelConnPropertiesDlg& open)
             {
                 job = Text(open, IDC_CONNPROP_JOB);
                 number = Text(open, IDC_CONNPROP_NUMBER);
                 Click(open, IDC_CONNPROP_COPY);
             });
    EXPECT_EQ(job, "");
    EXPECT_EQ(number, "3");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("SYS1\r\nODBC\r\n3\r\n\r\n\r\n"));
    CVantrelConnPropertiesDlg other("TCP", "SYS1", 0, nullptr);
    other.m_strJob = "QZRCSRVS  QUSER     000123";
    EXPECT_EQ(other.GetCopyText(), "SYS1\r\nTCP\r\n0\r\nQZRCSRVS  QUSER     000123\r\n\r\n");
}
