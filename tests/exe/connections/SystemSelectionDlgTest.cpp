// The system selection and add-commands dialogs on the program's templates.
#include "ConnectionDialogsSupport.h"

#include "ConnectionDialogRunner.h"
#include "ConnectionDialogs.h"
#include "ConnectionDlgIds.h"
#include "VantrelAddConnectionDlg.h"
#include "ReportWindowClasses.h"
#include "VantrelAddCommandsDlg.h"
#include "VantrelSystemSelectionDlg.h"

namespace
{
struct SystemSelectionDlgTest : ConnectionDialogsFixture
{
    static std::vector<CString> Rows(CVantrelSystemSelectionDlg& dialog, int column)
    {
        std::vector<CString> rows;
        for (int row = 0; row < dialog.m_listCtrl.GetItemCount(); ++row)
            rows.push_back(dialog.m_listCtrl.GetItemText(row, column));
        return rows;
    }
    static std::vector<int> Selected(CVantrelSystemSelectionDlg& dialog)
    {
        std::vector<int> rows;
        for (int row = 0; row < dialog.m_listCtrl.GetItemCount(); ++row)
            if (dialog.m_listCtrl.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
                rows.push_back(row);
        return rows;
    }
    static void AddOwnConnection(const char* name, const char* type, const char* description)
    {
        CVantrelPreferences::SetConnectionString(name, "Type", type, TRUE);
        CVantrelPreferences::SetConnectionString(name, "Description", description, TRUE);
    }
};
} // namespace

TEST_F(SystemSelectionDlgTest, HostSystemsShowTheirReleaseAndTheCapitalisedName)
{
    AddHostSystem("ALPHA", 0x070500);
    AddHostSystem("beta", 0x060100);
    AddHostSystem("gamma", 0);
    CVantrelSystemSelectionDlg dialog(nullptr, "beta", "Pick:", "System selection", TRUE, "Halvos");
    std::vector<CString> names, releases;
    std::vector<int> preselected;
    CString title;
    RunModal(dialog,
             [&](CVantrelSystemSelectionDlg& open)
             {
                 names = Rows(open, 0);
                 releases = Rows(open, 1);
                 preselected = Selected(open);
                 open.GetWindowText(title);
             });
    EXPECT_EQ(names, (std::vector<CString>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(releases, (std::vector<CString>{"V7R5", "V6R1", ""}));
    EXPECT_EQ(preselected, std::vector<int>{1}) << "preselection ignores case";
    EXPECT_EQ(title, "System selection");
}

TEST_F(SystemSelectionDlgTest, ClickedRowsFillTheFieldAndOnlyHostNamesAreChecked)
{
    AddHostSystem("alpha", 0x070500);
    AddHostSystem("beta", 0x070400);
    AddHostSystem("gamma", 0x070400);
    m_app.m_setConnected = {"Alpha", "Gamma"};
    CVantrelSystemSelectionDlg dialog(nullptr, "", "Pick:", "System selection", TRUE, "Halvos");
    CString field;
    const INT_PTR result = RunModal(dialog,
                                    [&](CVantrelSystemSelectionDlg& open)
                                    {
                                        ClickRow(open.m_listCtrl, 0);
                                        ClickRow(open.m_listCtrl, 2, Qt::ControlModifier);
                                        field = Text(open, IDC_CONN_SYSTEM);
                                        Click(open, IDOK);
                                    });
    EXPECT_EQ(field, "Alpha, Gamma");
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strSystems, "Alpha, Gamma");
    EXPECT_EQ(m_app.m_vecChecked, (std::vector<CString>{"Alpha", "Gamma"}));
}

TEST_F(SystemSelectionDlgTest, OkRefusesNoSelectionAndAHostWithoutConnection)
{
    AddHostSystem("alpha", 0x070500);
    struct Case
    {
        const char* typed;
        const char* message; // "" closes with OK
        std::vector<CString> checked;
    };
    const Case cases[] = {
        {"   ", "A system name has not been selected.", {}},
        {"LOCAL_X, NOTES_Y", "", {}},
        {"XLOCAL_1", "No connection", {"XLOCAL_1"}},
        {"LOCAL_X, Sys1, Alpha", "No connection", {"Sys1"}},
    };
    for (const Case& c : cases)
    {
        m_app.m_vecChecked.clear();
        CVantrelSystemSelectionDlg dialog(nullptr, "", "Pick:", "System selection", TRUE, "Halvos");
        CString message;
        const INT_PTR result = RunModal(dialog,
                                        [&](CVantrelSystemSelectionDlg& open)
                                        {
                                            Type(open, IDC_CONN_SYSTEM, c.typed);
                                            Click(open, IDOK);
                                            if (open.GetSafeHwnd() && open.IsWindowVisible())
                                                message = Message(open);
                                        });
        EXPECT_EQ(result, *c.message ? IDCANCEL : IDOK) << c.typed;
        EXPECT_EQ(message, c.message) << c.typed;
        EXPECT_EQ(m_app.m_vecChecked, c.checked) << c.typed;
    }
}

TEST_F(SystemSelectionDlgTest, SingleSelectionKeepsOneRowAndAnEmptyListCancels)
{
    AddHostSystem("alpha", 0x070500);
    AddHostSystem("beta", 0x070500);
    CVantrelSystemSelectionDlg single(nullptr, "", "Pick:", "System selection", FALSE, "Halvos");
    std::vector<int> selected;
    RunModal(single,
             [&](CVantrelSystemSelectionDlg& open)
             {
                 ClickRow(open.m_listCtrl, 0);
                 ClickRow(open.m_listCtrl, 1, Qt::ControlModifier);
                 selected = Selected(open);
             });
    EXPECT_EQ(selected, std::vector<int>{1});

    CVantrelSystemSelectionDlg none(nullptr, "", "Pick:", "System selection", TRUE, "Tirvane");
    EXPECT_EQ(RunModal(none, [](CVantrelSystemSelectionDlg&) {}), IDCANCEL) << "no connection of that type";
}

TEST_F(SystemSelectionDlgTest, OwnConnectionsOfTheTypeOrAllForFtp)
{
    AddOwnConnection("VIOS1", "Tirvane", "Virtual I/O server");
    AddOwnConnection("hmc1", "Console", "Console");
    struct Case
    {
        const char* type;
        const char* systems;
        std::vector<CString> names;
    };
    const Case cases[] = {
        {"Tirvane", "", {"Vios1"}},
        {"FTP", "", {"Hmc1", "Vios1"}},
        {"Console", "PART9", {"Part9", "Hmc1"}},
    };
    for (const Case& c : cases)
    {
        CVantrelSystemSelectionDlg dialog(nullptr, c.systems, "Pick:", "System selection", TRUE, c.type);
        std::vector<CString> names, types;
        RunModal(dialog,
                 [&](CVantrelSystemSelectionDlg& open)
                 {
                     names = Rows(open, 0);
                     types = Rows(open, 1);
                 });
        std::vector<CString> sorted = names;
        if (CString(c.type) == "FTP")
            std::sort(sorted.begin(), sorted.end(), [](const CString& a, const CString& b) { return a.Q() < b.Q(); });
        EXPECT_EQ(sorted, c.names) << c.type;
        if (CString(c.type) == "Tirvane")
        {
            EXPECT_EQ(types, std::vector<CString>{"Tirvane"});
        }
    }
}

TEST_F(SystemSelectionDlgTest, TheInstalledRunnersOpenTheDialogs)
{
    AddHostSystem("alpha", 0x070500);
    AddHostSystem("beta", 0x070500);
    m_app.m_setConnected = {"Beta"};
    InstallConnectionDialogs();
    IConnectionDialogs* dialogs = GetConnectionDialogs();
    ASSERT_NE(dialogs, nullptr);
    CString edited;
    QTimer::singleShot(0,
                       [&edited]
                       {
                           CVantrelAddConnectionDlg* open = nullptr;
                           WaitFor([&] { return (open = ModalDialog<CVantrelAddConnectionDlg>()) != nullptr; });
                           if (!open)
                               return;
                           edited = Text(*open, IDC_CONN_SYSTEM);
                           Click(*open, IDCANCEL);
                       });
    EXPECT_EQ(dialogs->RunAddConnection("ALPHA", nullptr), IDCANCEL);
    EXPECT_EQ(edited, "ALPHA");
    SetConnectionDialogs(nullptr);

    const SystemSelectionPrompt& prompt = GetSystemSelectionPrompt();
    ASSERT_TRUE(prompt);
    QTimer::singleShot(0,
                       []
                       {
                           CVantrelSystemSelectionDlg* open = nullptr;
                           WaitFor([&] { return (open = ModalDialog<CVantrelSystemSelectionDlg>()) != nullptr; });
                           if (open)
                               DoubleClickRow(open->m_listCtrl, 1);
                       });
    CString system = "alpha";
    EXPECT_TRUE(prompt(nullptr, system, "Select the desired system to run SQL statements over.", "New SQL Editor", 0,
                       "Halvos"));
    EXPECT_EQ(system, "Beta");
    SetSystemSelectionPrompt(nullptr);
}

namespace
{
using AddCommandsDlgTest = ConnectionDialogsFixture;
}

TEST_F(AddCommandsDlgTest, BlankFieldsAreRefusedWithTheModesMessage)
{
    struct Case
    {
        BOOL sql;
        const char* systems;
        const char* commands;
        const char* message;
        int control;
    };
    const Case cases[] = {
        {TRUE, "   ", "SELECT 1", "A value must be provided for the System(s) field.", IDC_CONN_SYSTEM},
        {TRUE, "SYS1", "  \r\n \r\n", "An SQL statement must be provided before continuing.", IDC_ADDCMD_COMMANDS},
        {FALSE, "SYS1", " \r\n", "A command must be provided before continuing.", IDC_ADDCMD_COMMANDS},
    };
    for (const Case& c : cases)
    {
        CVantrelAddCommandsDlg dialog("SYS1", c.sql, "", nullptr);
        CString message;
        int control = 0;
        RunModal(dialog,
                 [&](CVantrelAddCommandsDlg& open)
                 {
                     Type(open, IDC_CONN_SYSTEM, c.systems);
                     Type(open, IDC_ADDCMD_COMMANDS, c.commands);
                     Click(open, IDOK);
                     message = Message(open);
                     control = open.m_nErrorCode;
                 });
        EXPECT_EQ(message, c.message) << c.commands;
        EXPECT_EQ(control, c.control) << c.commands;
    }
}

TEST_F(AddCommandsDlgTest, TextsAreRightTrimmedAndTheSqlTitleNamesTheSystem)
{
    CVantrelAddCommandsDlg sql("SYS1", TRUE, "", nullptr);
    CString title;
    const INT_PTR result = RunModal(sql,
                                    [&](CVantrelAddCommandsDlg& open)
                                    {
                                        open.GetWindowText(title);
                                        Type(open, IDC_ADDCMD_COMMANDS, "\r\n  SELECT 1 FROM T;  \r\n");
                                        Click(open, IDOK);
                                    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(title, "Add SQL Statement(s) - SYS1");
    EXPECT_EQ(sql.m_strCommands, "\r\n  SELECT 1 FROM T;") << "leading blanks and line breaks stay";

    CVantrelAddCommandsDlg commands("SYS1", FALSE, "DSPJOB", nullptr);
    RunModal(commands, [&](CVantrelAddCommandsDlg& open) { open.GetWindowText(title); });
    EXPECT_EQ(title, "Add Command(s)") << "the template's title";
}

TEST_F(AddCommandsDlgTest, ASystemTypedBeforeCancelIsTheNextDefault)
{
    {
        CVantrelAddCommandsDlg dialog("", FALSE, "", nullptr);
        RunModal(dialog,
                 [](CVantrelAddCommandsDlg& open)
                 {
                     QWidget* field = open.GetDlgItem(static_cast<int>(IDC_CONN_SYSTEM))->GetWidget();
                     field->setFocus();
                     QTest::keyClicks(field, "SYS7, SYS8");
                 });
    }
    CVantrelPreferences::Cleanup();
    CVantrelAddCommandsDlg next("", FALSE, "", nullptr);
    CString shown;
    RunModal(next, [&](CVantrelAddCommandsDlg& open) { shown = Text(open, IDC_CONN_SYSTEM); });
    EXPECT_EQ(shown, "SYS7, SYS8");
    CVantrelAddCommandsDlg given("SYS1", FALSE, "", nullptr);
    EXPECT_EQ(given.m_strSystemName, "SYS1");
}

TEST_F(AddCommandsDlgTest, TheBrowseButtonTakesTheSelectedSystems)
{
    AddHostSystem("alpha", 0x070500);
    AddHostSystem("beta", 0x070500);
    m_app.m_setConnected = {"Alpha", "Beta"};
    CVantrelAddCommandsDlg dialog("", TRUE, "SELECT 1", nullptr);
    CString field;
    RunModal(dialog,
             [&](CVantrelAddCommandsDlg& open)
             {
                 QTimer::singleShot(0,
                                    []
                                    {
                                        CVantrelSystemSelectionDlg* picker = nullptr;
                                        WaitFor([&]
                                                { return (picker = ModalDialog<CVantrelSystemSelectionDlg>()) != nullptr; });
                                        if (!picker)
                                            return;
                                        ClickRow(picker->m_listCtrl, 0);
                                        ClickRow(picker->m_listCtrl, 1, Qt::ControlModifier);
                                        Click(*picker, IDOK);
                                    });
                 Click(open, IDC_ADDCMD_BROWSE);
                 field = Text(open, IDC_CONN_SYSTEM);
             });
    EXPECT_EQ(field, "Alpha, Beta");
}
