// The job-wait wizard's definitions on the demo host: the add wizard's Finish on a host
// without the definitions table adds twice with a removal between, a refused add keeps
// the definition it would replace, and the data's save, load and delete change and read
// QUSRSYS/QAPYVKDFN.
#include "DestroyChildFrames.h"
#include "ReportWindowHostSuite.h"
#include "VKWizPageSteps.h"

#include "CButton.h"
#include "CComboBox.h"
#include "CodeLookups.h"
#include "CoreMessages.h"
#include "StoredProcedureMgrLink.h"
#include "JobWait.h"
#include "FolderLinks.h"
#include "JobWaitLinks.h"
#include "PumpUntil.h"
#include "RecordingScheduleOptions.h"
#include "SingleValueQuery.h"
#include "SqlDataManagerFactory.h"
#include "VKWizBasicOptions.h"
#include "VKWizEveryOption.h"
#include "VKWizFinish.h"
#include "VKWizIds.h"
#include "VKWizJobOptions.h"
#include "VKWizSheet.h"
#include "VKWizStartOptions.h"
#include "VKWizTermOptions.h"
#include "WizardLinks.h"
#include "VKWizV6Data.h"
#include "VKWizWelcome.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelRPC.h"
#include "VantrelWizSheetView.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class VKWizDefinitionsHostTest : public ReportWindowHostSuite
{
protected:
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        InstallJobWait();
        InstallWizSheetWindows();
        // The host errors shown, as the program's error dialog would show them.
        CVantrelRPC::SetErrorDialog([this](const RPCHostError& error) { m_hostErrors.push_back(error); });
    }
    void TearDown() override
    {
        CVantrelRPC::SetErrorDialog(nullptr);
        DestroyChildFrames(*m_window);
        ReportWindowHostSuite::TearDown();
    }
    int Count(const char* command) const
    {
        const std::string answer = Control(std::string("counter command ") + command);
        return std::atoi(answer.substr(answer.find(' ') + 1).c_str());
    }
    CString Stored(const CString& name)
    {
        CString command;
        RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(),
                           "SELECT VKDFNCMD FROM QUSRSYS/QAPYVKDFN WHERE VKDFNNAME = '" + name + "'", 1, "VKDFNCMD",
                           command, CVKWizV6Data::kCommandFieldBytes);
        return command.Trim();
    }
    int Rows(const CString& name)
    {
        CString count;
        RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(),
                           "SELECT COUNT(*) AS N FROM QUSRSYS/QAPYVKDFN WHERE VKDFNNAME = '" + name + "'", 1, "N",
                           count);
        return std::atoi(count.Trim().GetString());
    }
    // A start wizard opened and passed to its start page; null when a step fails.
    CVKWizStartOptions* StartWizardAtStartPage(CVKWizSheet*& sheet)
    {
        sheet = CVKWizSheet::Open(m_window.get(), kSystem, "QVKDATA", CString(), FALSE, FALSE);
        if (!sheet || !ShowingPage<CVKWizWelcome>(*sheet))
            return nullptr;
        ClickControl(sheet->GetButton(ID_WIZNEXT));
        return ShowingPage<CVKWizStartOptions>(*sheet);
    }
    // The add wizard opened, the name typed on its basic page and the pages passed to its
    // finish page with their defaults.
    CVKWizSheet* AddWizardAtFinish(const QString& name)
    {
        CVKWizSheet* sheet = CVKWizSheet::Open(m_window.get(), kSystem, CString(), CString(), TRUE, FALSE);
        if (!sheet || !ShowingPage<CVKWizWelcome>(*sheet))
            return nullptr;
        ClickControl(sheet->GetButton(ID_WIZNEXT));
        CVKWizBasicOptions* basic = ShowingPage<CVKWizBasicOptions>(*sheet);
        if (!basic)
            return nullptr;
        auto* combo = qobject_cast<QComboBox*>(basic->GetDlgItem(VKWizIds::kDefinitionCombo)->GetWidget());
        if (!combo || !combo->lineEdit())
            return nullptr;
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
        QTest::keyClicks(combo->lineEdit(), name);
        ClickControl(sheet->GetButton(ID_WIZNEXT));
        if (!ShowingPage<CVKWizJobOptions>(*sheet))
            return nullptr;
        ClickControl(sheet->GetButton(ID_WIZNEXT));
        return ShowingPage<CVKWizFinish>(*sheet) ? sheet : nullptr;
    }

    std::vector<RPCHostError> m_hostErrors;
};
} // namespace

TEST_F(VKWizDefinitionsHostTest, FinishAddsTheDefinitionAndARefusedAddKeepsTheOneItWouldReplace)
{
    // A host without the definitions table (the demo host keeps one, gone first): the first
    // add makes it, and the add runs again after a removal.
    ASSERT_EQ(Run("QSYS/DLTF FILE(QUSRSYS/QAPYVKDFN)"), 0) << Session()->GetHostMessages().GetString();
    ASSERT_EQ(Control("counter reset"), "ok");
    CVKWizSheet* sheet = AddWizardAtFinish("mydef");
    ASSERT_NE(sheet, nullptr) << Logged().right(1500).toStdString();
    ClickControl(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return !(HostedVKWizard(*m_window) != nullptr); }, 30000));
    EXPECT_EQ(Count("ADDVKDFN"), 2);
    EXPECT_EQ(Count("RMVVKDFN"), 1);
    EXPECT_EQ(Rows("MYDEF"), 1);
    EXPECT_EQ(Stored("MYDEF"), "QSYS/ADDVKDFN DFN(MYDEF) COLITV(10) ADDDTACGY((*CALLSTACK *ALWAYS) ) "
                               "WAITSTK((*CONFLICT 1) (*ABNWAIT 1) ) JOB((*ALL)) TASKNAME(*ALL) FRCRCD(*ITVEND)");

    // The same name again, now with rule conditions in a file the host does not have: the
    // host refuses the add, the wizard says so and stays, and MYDEF is as it was.
    sheet = AddWizardAtFinish("MYDEF");
    ASSERT_NE(sheet, nullptr);
    CVKWizV6Data* data = sheet->GetVKData();
    data->m_bUseConditions = TRUE;
    data->m_strConditionsLibrary = "NOSUCHLIB";
    data->m_strConditionsMember = "RULES";
    const CString before = Stored("MYDEF");
    ClickControl(sheet->GetButton(ID_WIZFINISH));
    ASSERT_EQ(m_hostErrors.size(), 1u);
    EXPECT_EQ(m_hostErrors[0].m_strCaption, "Unable to add the definition to the system.");
    EXPECT_GE(m_hostErrors[0].m_strDetails.Find("CPF9812"), 0) << m_hostErrors[0].m_strDetails.GetString();
    EXPECT_TRUE((HostedVKWizard(*m_window) != nullptr));
    EXPECT_EQ(Rows("MYDEF"), 1);
    EXPECT_EQ(Stored("MYDEF"), before);
}

TEST_F(VKWizDefinitionsHostTest, FinishAddsADefinitionOfEveryOptionThatReadsBackByNameAsItWasBuilt)
{
    // The rule file and member the conditions name are on the host.
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(RULELIB)"), 0) << Session()->GetHostMessages().GetString();
    ASSERT_EQ(Run("QSYS/CRTSRCPF FILE(RULELIB/QAZKMVKRD) RCDLEN(92) MBR(RULES1)"), 0)
        << Session()->GetHostMessages().GetString();
    // And so is the exit program.
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(EXITLIB)"), 0) << Session()->GetHostMessages().GetString();
    ASSERT_EQ(Run("QSYS/CRTDUPOBJ OBJ(QWCRDTAA) FROMLIB(QSYS) OBJTYPE(*PGM) TOLIB(EXITLIB) NEWOBJ(EXITPGM)"), 0)
        << Session()->GetHostMessages().GetString();
    CVKWizSheet* sheet = AddWizardAtFinish("ALLOPT");
    ASSERT_NE(sheet, nullptr);
    SetEveryOption(*sheet->GetVKData());
    ClickControl(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedVKWizard(*m_window) == nullptr; }, 30000))
        << (m_hostErrors.empty() ? std::string() : m_hostErrors[0].m_strDetails.ToStdString());
    // The host keeps the command as its command analyser wrote it: single blanks between groups.
    CString kept = kEveryOptionCommand;
    kept.Replace("  ", " ");
    EXPECT_EQ(Stored("ALLOPT"), kept.TrimRight()) << "the whole command, longer than a default field";

    CVKWizV6Data read(m_window.get(), kSystem, CString(), "ALLOPT", TRUE);
    ASSERT_TRUE(read.m_bParsed);
    CVKWizV6Data built(m_window.get(), kSystem, CString(), CString(), TRUE);
    SetEveryOption(built);
    EXPECT_EQ(read.m_arrJobSelections, built.m_arrJobSelections);
    EXPECT_EQ(read.BuildCommand(), kEveryOptionCommand) << "read back by name, every field builds the same command";
}

TEST_F(VKWizDefinitionsHostTest, NoToTheResourceQuestionLeavesTheStoredDefinitionAndTheWizardOpen)
{
    ASSERT_EQ(Run("QSYS/ADDVKDFN DFN(HEAVY) COLITV(5)"), 0) << Session()->GetHostMessages().GetString();
    CVKWizSheet* sheet = AddWizardAtFinish("HEAVY");
    ASSERT_NE(sheet, nullptr);
    // The last executed statements of every job at every interval.
    CVKWizV6Data* data = sheet->GetVKData();
    data->m_iJobOption = 0;
    data->m_iSQLLevel = 2;
    data->m_bSQLEveryN = FALSE;
    ASSERT_EQ(Control("counter reset"), "ok");
    // Asked in the main window's line, answered No there.
    m_window->m_iAnswer = ID_MESSAGE_BAR_NO;
    m_window->m_questions.clear();
    ClickControl(sheet->GetButton(ID_WIZFINISH));
    ASSERT_EQ(m_window->m_questions.size(), 1u);
    EXPECT_EQ(m_window->m_questions[0].Find("The options selected\r\n\r\n - last executed sql statement information "
                                            "for all jobs every interval\r\n\r\nare resource intensive"),
              0)
        << m_window->m_questions[0].GetString();
    EXPECT_NE(HostedVKWizard(*m_window), nullptr) << "the wizard stays";
    EXPECT_EQ(Count("RMVVKDFN"), 0);
    EXPECT_EQ(Count("ADDVKDFN"), 0);
    EXPECT_EQ(Stored("HEAVY"), "QSYS/ADDVKDFN DFN(HEAVY) COLITV(5)");
}

TEST_F(VKWizDefinitionsHostTest, TheBasicPagesActionsSaveViewAndDeleteTheUsersDefinitions)
{
    std::vector<CString> viewed;
    DefinitionSheetLink().Set(
        [&](CWnd*, const CString& system, int kind, const CString& name, CFolder*)
        {
            viewed.push_back(system + CString::Formatted("|%d|", kind) + name);
            return true;
        });
    struct Unregister
    {
        ~Unregister() { DefinitionSheetLink().Set(nullptr); }
    } unregister;
    ASSERT_EQ(Run("QSYS/ADDVKDFN DFN(LISTED) COLITV(5)"), 0) << Session()->GetHostMessages().GetString();
    CVKWizSheet* sheet = CVKWizSheet::Open(m_window.get(), kSystem, CString(), CString(), TRUE, FALSE);
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(ShowingPage<CVKWizWelcome>(*sheet), nullptr);
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    CVKWizBasicOptions* basic = ShowingPage<CVKWizBasicOptions>(*sheet);
    ASSERT_NE(basic, nullptr);
    auto listed = [&]
    {
        std::vector<CString> names;
        auto* combo = static_cast<CComboBox*>(basic->GetDlgItem(VKWizIds::kDefinitionCombo));
        for (int i = 0; i < combo->GetCount(); ++i)
        {
            CString name;
            combo->GetLBText(i, name);
            names.push_back(name.Trim());
        }
        return names;
    };
    std::vector<CString> names = listed();
    EXPECT_NE(std::find(names.begin(), names.end(), CString("LISTED")), names.end());
    EXPECT_TRUE(std::none_of(names.begin(), names.end(), [](const CString& n) { return n.Left(1) == "Q"; }))
        << "the supplied definitions are not offered for editing";

    TypeText(basic->GetDlgItem(VKWizIds::kDefinitionCombo), "saveas1");
    TypeText(basic->GetDlgItem(VKWizIds::kInterval), "30");
    CWnd* actions = basic->GetDlgItem(VKWizIds::kDefinitionActions);
    ChooseFromButtonMenu(actions, VKWizIds::kMenuSaveAs);
    ASSERT_TRUE(PumpUntil([&] { return Rows("SAVEAS1") == 1 && !basic->IsBusy(); }, 30000));
    EXPECT_GE(Stored("SAVEAS1").Find("QSYS/ADDVKDFN DFN(SAVEAS1) COLITV(30) "), 0) << Stored("SAVEAS1").GetString();
    names = listed();
    EXPECT_NE(std::find(names.begin(), names.end(), CString("SAVEAS1")), names.end()) << "the list was read again";

    ChooseFromButtonMenu(actions, VKWizIds::kMenuView);
    ASSERT_TRUE(PumpUntil([&] { return !viewed.empty() && !basic->IsBusy(); }, 30000));
    EXPECT_EQ(viewed, std::vector<CString>{CString(kSystem) + "|1|SAVEAS1"});

    ChooseFromButtonMenu(actions, VKWizIds::kMenuDeleteBasic);
    ASSERT_TRUE(PumpUntil([&] { return Rows("SAVEAS1") == 0 && !basic->IsBusy(); }, 30000));
    EXPECT_EQ(Rows("LISTED"), 1);
    EXPECT_TRUE(sheet->GetVKData()->m_strName.IsEmpty());
}

TEST_F(VKWizDefinitionsHostTest, SaveLoadAndDeleteChangeAndReadTheHostsDefinitions)
{
    CVKWizV6Data data(m_window.get(), kSystem, CString(), CString(), TRUE);
    data.m_strInterval = "30";
    data.m_iSQLLevel = 2;
    data.m_iJobOption = 3;
    data.m_arrJobSelections.push_back({0, "Job name", "PAY / JOE / 000123", CString()});
    data.m_arrJobSelections.push_back({4, "Subsystem name", "QBATCH", CString()});
    ASSERT_TRUE(data.SaveDefinition("SAVED1"));
    EXPECT_EQ(Rows("SAVED1"), 1);

    CVKWizV6Data read(m_window.get(), kSystem, CString(), "SAVED1", TRUE);
    EXPECT_TRUE(read.m_bParsed) << "the add wizard's data loads the named definition";
    EXPECT_EQ(read.m_strInterval, "30");
    EXPECT_EQ(read.m_iSQLLevel, 2);
    // Without a task in the selection the command says TASKNAME(*NONE), which reads back as one task entry.
    const std::vector<vkWizJobSelection> expected = {data.m_arrJobSelections[0], {1, "Task name", "*NONE", CString()},
                                                     data.m_arrJobSelections[1]};
    EXPECT_EQ(read.m_arrJobSelections, expected);

    // A save the host refuses keeps the definition it replaces.
    const CString before = Stored("SAVED1");
    data.m_bUseConditions = TRUE;
    data.m_strConditionsLibrary = "NOSUCHLIB";
    data.m_strConditionsMember = "RULES";
    EXPECT_FALSE(data.SaveDefinition("SAVED1"));
    ASSERT_EQ(m_hostErrors.size(), 1u);
    EXPECT_EQ(m_hostErrors[0].m_strCaption, "Unable to save the definition");
    EXPECT_EQ(Stored("SAVED1"), before);

    // Supplied definitions are never removed; a user one is.
    ASSERT_EQ(Control("counter reset"), "ok");
    EXPECT_FALSE(data.DeleteDefinition("q10sec"));
    const std::vector<CString> shown = m_window->GetMessageBarTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        "Definitions that begin with Q (KVD-supplied) cannot be deleted with this interface."),
              shown.end());
    EXPECT_EQ(Count("RMVVKDFN"), 0) << "nothing was sent for a supplied definition";
    EXPECT_FALSE(data.DeleteDefinition("*none"));
    EXPECT_TRUE(data.DeleteDefinition("saved1"));
    EXPECT_EQ(Rows("SAVED1"), 0);
    EXPECT_FALSE(data.DeleteDefinition("SAVED1")) << "the host has no such definition any more";
    EXPECT_FALSE(data.LoadDefinitionByName("SAVED1"));
}

TEST_F(VKWizDefinitionsHostTest, TheCollectorsCommandsRefuseWhatTheCollectorRefuses)
{
    ASSERT_EQ(Run("QSYS/ADDVKDFN DFN(KEEPME) COLITV(5)"), 0) << Session()->GetHostMessages().GetString();
    const std::pair<const char*, const char*> refused[] = {
        {"QSYS/ADDVKDFN DFN(KEEPME) COLITV(5)", "already exists"},
        {"QSYS/ADDVKDFN DFN(BADKWD) NOSUCH(1)", "CPD0043"},
        {"QSYS/ADDVKDFN DFN(BADITV) COLITV(3600.5)", "CPD0071"},
        {"QSYS/ADDVKDFN DFN(BADITV) COLITV(0.09)", "CPD0071"},
        {"QSYS/ADDVKDFN DFN(BADOCC) CONDCTLF(QGPL/QAZKMVKRD) CONDCTLMBR(R) OCCURS(2X)", "CPD0071"},
        {"QSYS/ADDVKDFN DFN(NOFILE) CONDCTLF(QGPL/QAZKMVKRD) CONDCTLMBR(R)", "CPF9812"},
        {"QSYS/ADDVKDFN DFN(1BAD)", "CPD0071"},
        {"QSYS/RMVVKDFN DFN(NOSUCH)", "not found"},
        {"QSYS/STRVK DFN(NOSUCH) LIB(VKDATA1)", "not found"},
        {"QSYS/STRVK DFN(KEEPME) LIB(NOSUCHLIB)", "CPF2110"},
    };
    for (const auto& [command, message] : refused)
    {
        EXPECT_NE(Run(command), 0) << command;
        EXPECT_GE(Session()->GetHostMessages().Find(message), 0) << command << ": " << Session()->GetHostMessages().GetString();
    }
    EXPECT_EQ(Rows("KEEPME"), 1);
    EXPECT_EQ(Stored("KEEPME"), "QSYS/ADDVKDFN DFN(KEEPME) COLITV(5)") << "the host keeps the command as given";
    ASSERT_EQ(Run("QSYS/RMVVKDFN DFN(KEEPME)"), 0);
    EXPECT_EQ(Rows("KEEPME"), 0);
}

TEST_F(VKWizDefinitionsHostTest, TheStartPagesNextRefusesNamesLibrariesAndIntervalsTheCollectorCannotTake)
{
    Run("QSYS/ADDVKDFN DFN(NEXTDEF) COLITV(10)");
    CVKWizSheet* sheet = nullptr;
    CVKWizStartOptions* start = StartWizardAtStartPage(sheet);
    ASSERT_NE(start, nullptr);
    ClickControl(start->GetDlgItem(VKWizIds::kSpecificName));
    auto type = [&](int id, const QString& text)
    {
        QWidget* widget = start->GetDlgItem(id)->GetWidget();
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, text);
    };
    struct Case
    {
        const char* name;
        const char* library;
        const char* interval;
        const char* message;
    };
    const Case cases[] = {
        {"1BAD", "VKDATA1", "10", "Collection name is invalid."},
        {"GOOD", "QSYS2", "10", "Library name is invalid."},
        {"GOOD", "QTEMP", "10", "Library name is invalid."},
        {"GOOD", "QZKMGUI", "10", "Library name is invalid."},
        {"GOOD", "VKDATA1", "0.09", "Interval duration must be between .1 - 3600 seconds."},
        {"GOOD", "VKDATA1", "3600.5", "Interval duration must be between .1 - 3600 seconds."},
    };
    for (const Case& c : cases)
    {
        type(VKWizIds::kCollectionName, c.name);
        type(VKWizIds::kLibrary, c.library);
        type(VKWizIds::kInterval, c.interval);
        ClickControl(sheet->GetButton(ID_WIZNEXT));
        const CString line = LineOnceShown(*start, 10000);
        EXPECT_EQ(line, c.message) << c.name << " " << c.library << " " << c.interval;
        EXPECT_EQ(sheet->GetActivePage(), start) << "the page stays";
        EXPECT_EQ(sheet->GetVKData()->m_strLibrary, c.library) << "the Next of this case saved the page";
    }
}



TEST_F(VKWizDefinitionsHostTest, ADemoCollectionsDefinitionReadsBackAsTheSummaryOfItsDefinitionCommand)
{
    CString collection;
    ASSERT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(),
                                   "SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = 'VKDATA1' "
                                   "ORDER BY COLNAME",
                                   1, "COLNAME", collection));
    collection.Trim();
    ASSERT_FALSE(collection.IsEmpty());
    CVKWizV6Data read(m_window.get(), kSystem, CString(), CString(), TRUE);
    ASSERT_TRUE(read.LoadDefinitionFromCollection("VKDATA1", collection)) << collection.GetString();
    // The collection's own DFNCMD, read whole, is the definition it was started with.
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/DEMORUNI FOR VKDATA1/QAPYVKRUNI(" + collection + ")",
                                          nullptr));
    CString command;
    ASSERT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(), "SELECT DFNCMD FROM QGPL/DEMORUNI", 1, "DFNCMD",
                                   command, CVKWizV6Data::kCommandFieldBytes));
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/DEMORUNI", nullptr);
    ASSERT_EQ(command.Trim().Left(21), "ADDVKDFN DFN(Q10SEC) ") << "the demo's collections were started from Q10SEC";
    CVKWizV6Data stored(m_window.get(), kSystem, CString(), CString(), TRUE);
    ASSERT_TRUE(stored.LoadDefinition(command, TRUE));
    const CString summary = read.GetSummary();
    EXPECT_EQ(summary, stored.GetSummary());
    EXPECT_TRUE(summary.Find("Definition name:  Q10SEC\r\nDescription:  Job-wait collection every 10 seconds\r\n"
                             "Interval duration:  10 seconds") == 0)
        << summary.GetString();
}

TEST_F(VKWizDefinitionsHostTest, TheStartPagesDeleteRefusesASuppliedDefinitionAndSendsTheHostNothing)
{
    // Other cases of the suite replace the definitions file: this one stores its own Q name.
    if (Rows("QOWNDEF") == 0)
    {
        ASSERT_EQ(Run("QSYS/ADDVKDFN DFN(QOWNDEF) COLITV(10)"), 0) << Session()->GetHostMessages().GetString();
    }
    CVKWizSheet* sheet = nullptr;
    CVKWizStartOptions* start = StartWizardAtStartPage(sheet);
    ASSERT_NE(start, nullptr);
    auto* combo = static_cast<CComboBox*>(start->GetDlgItem(VKWizIds::kDefinitionCombo));
    const int supplied = combo->FindString(-1, "QOWNDEF");
    ASSERT_GE(supplied, 0);
    ChooseRowByKeys(combo, supplied);
    ASSERT_EQ(combo->GetCurSel(), supplied);
    const int rows = Rows("QOWNDEF");
    ASSERT_EQ(rows, 1);
    ASSERT_EQ(Control("counter reset"), "ok");
    ChooseFromButtonMenu(start->GetDlgItem(VKWizIds::kDefinitionActions), VKWizIds::kMenuDeleteStart);
    const CString line = LineOnceShown(*start, 10000);
    EXPECT_EQ(line, "Definition QOWNDEF could not be deleted");
    const std::vector<CString> shown = m_window->GetMessageBarTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        "Definitions that begin with Q (KVD-supplied) cannot be deleted with this interface."),
              shown.end());
    EXPECT_EQ(Count("RMVVKDFN"), 0) << "nothing was sent for a supplied definition";
    EXPECT_EQ(Rows("QOWNDEF"), 1);
    EXPECT_GE(combo->FindString(-1, "QOWNDEF"), 0) << "the list keeps the row";
    EXPECT_EQ(sheet->GetActivePage(), start);
}

TEST_F(VKWizDefinitionsHostTest, AScheduledStartHandsItsCommandToTheSchedulerAndSubmitsNothing)
{
    RecordedSchedule record;
    record.scheduleText = "Every 2 hours at 10";
    record.summaryText = "Scheduled: every 2 hours";
    JobScheduleOptionsLink().Set([&] { return std::make_unique<RecordingScheduleOptions>(record); });
    Run("QSYS/ADDVKDFN DFN(NEXTDEF) COLITV(10)");
    CVKWizSheet* sheet = nullptr;
    CVKWizStartOptions* start = StartWizardAtStartPage(sheet);
    ASSERT_NE(start, nullptr);
    ClickControl(start->GetDlgItem(VKWizIds::kScheduleConfigure));
    CVKWizV6Data* data = sheet->GetVKData();
    ASSERT_TRUE(PumpUntil([&] { return data->m_bScheduled == TRUE; }));
    CString shown;
    start->GetDlgItem(VKWizIds::kScheduleText)->GetWindowText(shown);
    EXPECT_EQ(shown, "Every 2 hours at 10");
    ClickControl(start->GetDlgItem(VKWizIds::kSpecificName));
    QWidget* name = start->GetDlgItem(VKWizIds::kCollectionName)->GetWidget();
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClicks(name, "HOURLY01");
    QWidget* library = start->GetDlgItem(VKWizIds::kLibrary)->GetWidget();
    QTest::mouseClick(library, Qt::LeftButton);
    QTest::keyClick(library, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(library, "VKDATA1");
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    ASSERT_NE(ShowingPage<CVKWizTermOptions>(*sheet), nullptr);
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    CVKWizFinish* finish = ShowingPage<CVKWizFinish>(*sheet);
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->m_strSummary.Find("You have selected to start a collection with the following options:\r\n\r\n"
                                        "Scheduled: every 2 hours\r\n"),
              0);

    ASSERT_EQ(Control("counter reset"), "ok");
    ClickControl(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedVKWizard(*m_window) == nullptr; }, 30000));
    JobScheduleOptionsLink().Set(nullptr);
    EXPECT_EQ(record.kind, "collection start");
    EXPECT_EQ(record.submits, 1);
    EXPECT_EQ(record.entry, "QZKMSCDVK");
    EXPECT_EQ(record.command.Left(31), "QSYS/SBMJOB CMD(QSYS/STRVK DFN(") << record.command.GetString();
    EXPECT_GE(record.command.Find(" COL(HOURLY01<<NN>>) LIB(VKDATA1) "), 0) << record.command.GetString();
    EXPECT_EQ(record.jobOptions.Left(28), " JOBD(QZKMGUI/RUZEDUD) JOBQ(") << record.jobOptions.GetString();
    EXPECT_EQ(Count("SBMJOB"), 0) << "a scheduled start runs nothing at Finish";
}

TEST_F(VKWizDefinitionsHostTest, WithoutAScheduleOrSubmitOptionsTheStartRunsAtOnceAndOffersNeither)
{
    JobScheduleOptionsLink().Set(nullptr);
    SubmitOptionsDialogLink().Set(nullptr);
    Run("QSYS/ADDVKDFN DFN(NEXTDEF) COLITV(10)");
    CVKWizSheet* sheet = nullptr;
    CVKWizStartOptions* start = StartWizardAtStartPage(sheet);
    ASSERT_NE(start, nullptr);
    CString text;
    start->GetDlgItem(VKWizIds::kScheduleText)->GetWindowText(text);
    EXPECT_EQ(text, "Immediate");
    ClickControl(start->GetDlgItem(VKWizIds::kScheduleConfigure));
    const CString line = LineOnceShown(*start, 10000);
    EXPECT_EQ(line, "Scheduling a collection start is not available here.");
    EXPECT_FALSE(sheet->GetVKData()->m_bScheduled);
    TypeText(start->GetDlgItem(VKWizIds::kLibrary), "VKDATA1");
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    ASSERT_NE(ShowingPage<CVKWizTermOptions>(*sheet), nullptr);
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    CVKWizFinish* finish = ShowingPage<CVKWizFinish>(*sheet);
    ASSERT_NE(finish, nullptr);
    EXPECT_FALSE(finish->GetDlgItem(VKWizIds::kSubmitOptions)->IsWindowEnabled());
    EXPECT_EQ(finish->m_strSummary.Find("You have selected to start a collection with the following options:\r\n\r\n"
                                        "Definition name:  "),
              0)
        << "no schedule line";
}

TEST_F(VKWizDefinitionsHostTest, StartAfterAddOpensNoStartWizardWhenTheHostChecksFail)
{
    // Without the collector's function usage the authority check fails: the definition is
    // added, this wizard closes and no start wizard follows.
    ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_VORSKER denied"), "ok");
    CVKWizSheet* sheet = AddWizardAtFinish("AFTERADD");
    ASSERT_NE(sheet, nullptr);
    CVKWizFinish* finish = ShowingPage<CVKWizFinish>(*sheet);
    ASSERT_NE(finish, nullptr);
    ClickControl(finish->GetDlgItem(VKWizIds::kStartAfterAdd));
    const auto seen = AnswerDialogs(IDOK, [&] { ClickControl(sheet->GetButton(ID_WIZFINISH)); });
    EXPECT_EQ(Rows("AFTERADD"), 1);
    ASSERT_EQ(seen.size(), 1u) << "the ticked box ran the checks";
    EXPECT_GE(seen[0].m_strMessage.Find("lacks the required authorities"), 0) << seen[0].m_strMessage.GetString();
    EXPECT_TRUE(PumpUntil([&] { return HostedVKWizard(*m_window) == nullptr; }, 30000));
}

namespace
{
// The start page on a host whose definitions table is empty, on a host of its own.
class VKWizEmptyDefinitionsHostTest : public VKWizDefinitionsHostTest
{
};

// A stored-procedure manager that makes no routine and runs nothing, and counts what it is asked.
class CountingProcedureMgr : public IStoredProcedureMgr
{
public:
    explicit CountingProcedureMgr(std::vector<CString>& asked) : m_asked(asked) {}
    BOOL RunRoutineStatement(CODBCDataManager*, const CString& routine, const CString& parameters) override
    {
        m_asked.push_back("run " + routine + "(" + parameters + ")");
        return TRUE;
    }
    BOOL CreateRoutine(const CString& routine) override
    {
        m_asked.push_back("create " + routine);
        return TRUE;
    }
    CString GetAnalysisProgram(const CString&, const CString&) override { return CString(); }
    BOOL CallProcedure(const CString&, const CString&, const CString&) override { return FALSE; }
    BOOL GetDefaultParmList(const CString&, const std::vector<CString>&, const CString&, CString&, CString&, int,
                            const CString&, const CString&, CString&) override
    {
        return FALSE;
    }
    void UpdateCollectionsCache(const CString&, int) override {}
    void SubmitAnalyses() override {}

private:
    std::vector<CString>& m_asked;
};
} // namespace

TEST_F(VKWizEmptyDefinitionsHostTest, AnEmptyDefinitionsTableIsReloadedOnceAndThenThePageSaysNoneExist)
{
    std::vector<CString> asked;
    CString release;
    SetStoredProcedureMgrFactory(
        [&](const StoredProcedureMgrRequest& request) -> std::unique_ptr<IStoredProcedureMgr>
        {
            release = request.release;
            return std::make_unique<CountingProcedureMgr>(asked);
        });
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "DELETE FROM QUSRSYS/QAPYVKDFN", nullptr));
    ASSERT_EQ(Rows("Q10SEC"), 0);
    CVKWizSheet* sheet = nullptr;
    CVKWizStartOptions* start = StartWizardAtStartPage(sheet);
    ASSERT_NE(start, nullptr);
    // What the page says while it initialises reaches the main window's message bar.
    const std::vector<CString> shown = m_window->GetMessageBarTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), CString("No definitions exist.  Contact KVD support.")), shown.end());
    SetStoredProcedureMgrFactory(nullptr);
    const std::vector<CString> once = {"create QZKMVKCDFN", "run QZKMVKCDFN(" + release + ")"};
    EXPECT_EQ(asked, once);
    EXPECT_FALSE(release.IsEmpty());
    EXPECT_EQ(static_cast<CComboBox*>(start->GetDlgItem(VKWizIds::kDefinitionCombo))->GetCount(), 0);
}
