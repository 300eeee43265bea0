// The job-wait add wizard's job selection dialogs and advanced options sheet on the demo
// host, by real events: each kind's dialog checks its value before the page lists it, the
// subsystem list is the host's, and the sheet's OK keeps a page that refuses in front.
#include "VKWizSelectionSteps.h"

#include "CButton.h"
#include "CComboBox.h"
#include "CListCtrl.h"
#include "CTabCtrl.h"
#include "ChildProcess.h"
#include "VantrelPreferences.h"
#include "CodeLookups.h"
#include "HostApiWrappers.h"
#include "JobWait.h"
#include "JobWaitDoubles.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "PumpUntil.h"
#include "SqlDataManagerFactory.h"
#include "VKWizAddJobsDlg.h"
#include "VKWizAddSubsystemDlg.h"
#include "VKWizAddValueDlg.h"
#include "VKWizAdvOptionsConditionsPage.h"
#include "VKWizAdvOptionsIds.h"
#include "VKWizAdvOptionsSheet.h"
#include "VKWizBasicOptions.h"
#include "VKWizIds.h"
#include "VKWizJobOptions.h"
#include "VKWizJobSelection.h"
#include "VKWizSheet.h"
#include "VKWizV6Data.h"
#include "VKWizWelcome.h"
#include "VantrelCaptionBar.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelRPC.h"
#include "VantrelWizSheetView.h"
#include "WindowRouting.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class VKWizSelectionHostTest : public VKWizSelectionSteps
{
protected:
    // The value typed and added; the refusal's text, empty when the page took it.
    static CString Add(CVKWizAddValueDlg& dialog, const QString& value)
    {
        TypeText(dialog.GetDlgItem(VKWizIds::kAddField), value);
        ClickControl(dialog.GetDlgItem(VKWizIds::kAddValue));
        return dialog.m_strRefusal;
    }
    // Every add dialog shows icon 4720 in its caption bar and its title with the system's name.
    static void ExpectAddDialogLook(CVantrelDlg& dialog)
    {
        const HICON icon = dialog.GetIcon(FALSE);
        EXPECT_NE(icon, nullptr);
        EXPECT_EQ(icon, LoadSmallIcon(4720));
        auto* caption = dynamic_cast<CVantrelMFCCaptionBar*>(dialog.GetDlgItem(CVantrelMFCCaptionBar::kBarId));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->m_hIcon, icon) << "the caption bar shows the dialog's icon, not the program's";
        CString title;
        dialog.GetWindowText(title);
        EXPECT_EQ(title.Right(3 + CString(kSystem).GetLength()), CString(" - ") + kSystem) << title;
    }
    static std::vector<CString> Rows(CVKWizJobSelection& page)
    {
        std::vector<CString> rows;
        for (int row = 0; row < page.GetList()->GetItemCount(); ++row)
            rows.push_back(page.GetList()->GetItemText(row, 0) + ": " + page.GetList()->GetItemText(row, 1));
        return rows;
    }
};

// The same wizard on a host with the job-wait server library, which holds the model of the
// rule conditions file.
class VKWizConditionsHostTest : public VKWizSelectionHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
};

// A host where so many libraries hold the rule conditions file that its object list takes
// more than one 50,000-byte read.
class VKWizManyConditionsHostTest : public VKWizConditionsHostTest
{
};
} // namespace

TEST_F(VKWizSelectionHostTest, EachKindsDialogChecksItsValueBeforeThePageListsIt)
{
    // A subsystem ended before its dialog first opens is not in the dialog's list.
    ASSERT_EQ(Run("QSYS/ENDSBS SBS(QINTER) OPTION(*IMMED)"), 0) << Session()->GetHostMessages().GetString();
    CVKWizJobSelection* page = SelectionPage();
    ASSERT_NE(page, nullptr) << Logged().right(1500).toStdString();

    struct Case
    {
        int type;
        const char* value;
        const char* refusal;
        const char* row;
    };
    const Case cases[] = {
        {CVKWizData::kSelectTask, "QZ*", "", "Task name: QZ*"},
        {CVKWizData::kSelectTask, "A*B", "The task name specified is invalid.  Please enter a valid task name.", ""},
        {CVKWizData::kSelectTask, "O'BRIEN", "The task name specified is invalid.  Please enter a valid task name.", ""},
        {CVKWizData::kSelectTask, "  ", "The taskname cannot be blank.", ""},
        {CVKWizData::kSelectTask, "*all", "", "Task name: *all"},
        {CVKWizData::kSelectUser, "qsecofr", "", "Current user profile: QSECOFR"},
        {CVKWizData::kSelectUser, "1BAD", "Invalid name", ""},
        {CVKWizData::kSelectTaskCount, "0", "Task count value must be a decimal number", ""},
        {CVKWizData::kSelectTaskCount, "abc", "Task count value must be a decimal number", ""},
        {CVKWizData::kSelectTaskCount, "12", "", "Task count: 12"},
        {CVKWizData::kSelectSubsystem, "QBAD NAME", "Subsystem name is invalid.", ""},
        {CVKWizData::kSelectPool, "0", "Value must between 1 and 64", ""},
        {CVKWizData::kSelectPool, "65", "Value must between 1 and 64", ""},
        {CVKWizData::kSelectPool, "7", "", "Pool ID: 7"},
    };
    std::vector<CString> expected;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(CVKWizData::SelectionTypeText(c.type)) + " " + c.value);
        CVKWizAddValueDlg* dialog = OpenDialog<CVKWizAddValueDlg>(*page, c.type);
        ASSERT_NE(dialog, nullptr);
        ExpectAddDialogLook(*dialog);
        EXPECT_EQ(Add(*dialog, c.value), c.refusal);
        if (*c.row)
            expected.push_back(c.row);
        EXPECT_EQ(Rows(*page), expected);
        ClickControl(dialog->GetDlgItem(VKWizIds::kAddClose));
        EXPECT_FALSE(dialog->IsWindowVisible()) << "Close only hides the dialog";
    }

    // The pool dialog takes 20 entries, the 21st is refused; a repeated one is dropped.
    auto* pools = OpenDialog<CVKWizAddValueDlg>(*page, CVKWizData::kSelectPool);
    ASSERT_NE(pools, nullptr);
    EXPECT_EQ(Add(*pools, "7"), "");
    EXPECT_EQ(page->CountEntriesOfType("Pool ID"), 1) << "the same pool is listed once";
    for (int pool = 1; pool <= 20; ++pool)
        EXPECT_EQ(pool == 7 ? CString() : Add(*pools, QString::number(pool)), "");
    EXPECT_EQ(page->CountEntriesOfType("Pool ID"), 20);
    EXPECT_EQ(Add(*pools, "21"), "20 max entries allowed");
    EXPECT_EQ(pools->m_strRefusalCaption, "Maximum entries reached");
    EXPECT_EQ(page->CountEntriesOfType("Pool ID"), 20);

    // The subsystem list is the host's active subsystems, read through QWCLASBS.
    auto* subsystems = OpenDialog<CVKWizAddSubsystemDlg>(*page, CVKWizData::kSelectSubsystem);
    Run("QSYS/STRSBS SBSD(QSYS/QINTER)");
    ASSERT_NE(subsystems, nullptr);
    auto* combo = dynamic_cast<CComboBox*>(subsystems->GetDlgItem(VKWizIds::kAddField));
    ASSERT_NE(combo, nullptr);
    std::vector<CString> listed;
    for (int i = 0; i < combo->GetCount(); ++i)
    {
        CString name;
        combo->GetLBText(i, name);
        listed.push_back(name);
    }
    // The demo's subsystems but the inactive QZKMSBS and the ended QINTER.
    EXPECT_EQ(listed, (std::vector<CString>{"QBATCH", "QCTL", "QSERVER", "QSPL", "QSYSWRK", "QUSRWRK", "QZKMVK"}));
    CString first;
    combo->GetLBText(0, first);
    EXPECT_EQ(Add(*subsystems, QString(first.GetString()).toLower()), "");
    EXPECT_EQ(page->CountEntriesOfType("Subsystem name"), 1);
    EXPECT_EQ(page->GetList()->GetItemText(page->GetList()->GetItemCount() - 1, 1), first);
}

TEST_F(VKWizSelectionHostTest, TheJobsDialogChecksItsFiltersAndKeepsTheLimitOfTwentyJobs)
{
    CVKWizJobSelection* page = SelectionPage();
    ASSERT_NE(page, nullptr);
    auto* jobs = OpenDialog<CVKWizAddJobsDlg>(*page, CVKWizData::kSelectJob);
    ASSERT_NE(jobs, nullptr);
    ExpectAddDialogLook(*jobs);
    struct Case
    {
        const char* name;
        const char* user;
        const char* number;
        const char* message;
        const char* row;
    };
    const Case cases[] = {
        {"QZ*", "", "", "", "QZ* / *ALL / *ALL"},
        {"*ALL", "QUSER", "123456", "", " / QUSER / 123456"},
        {"QZ*", "", "12345", "The job number is not valid.  Enter a 6 digit job number or *ALL for all jobs.", ""},
        {"*QZ", "", "", "The job name is not valid.  Enter a valid job name or *ALL for all jobs.", ""},
        {"QZ*", "Q*X", "", "The job user is not valid.  Enter a valid job user name or *ALL for all jobs.", ""},
        {"QZ*", "", "", "", ""},
    };
    std::vector<CString> expected;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + "/" + c.user + "/" + c.number);
        TypeText(jobs->GetDlgItem(VKWizIds::kJobsJobName), c.name);
        TypeText(jobs->GetDlgItem(VKWizIds::kJobsJobUser), c.user);
        TypeText(jobs->GetDlgItem(VKWizIds::kJobsJobNumber), c.number);
        ClickControl(jobs->GetDlgItem(VKWizIds::kJobsAddFilter));
        EXPECT_EQ(jobs->m_strMessage, c.message);
        if (*c.row)
            expected.push_back(CString("Job name: ") + c.row);
        EXPECT_EQ(Rows(*page), expected);
    }
    // Refresh refuses the short number too; without a job list the list stays empty.
    TypeText(jobs->GetDlgItem(VKWizIds::kJobsJobNumber), "12345");
    ClickControl(jobs->GetDlgItem(VKWizIds::kJobsRefresh));
    EXPECT_EQ(jobs->m_strMessage, "The job number is not valid.  Enter a 6 digit job number or blank for all jobs.");
    TypeText(jobs->GetDlgItem(VKWizIds::kJobsJobNumber), "");
    ClickControl(jobs->GetDlgItem(VKWizIds::kJobsRefresh));
    EXPECT_EQ(jobs->m_strMessage, kNoActiveJobListText);
    EXPECT_EQ(jobs->GetJobList()->GetItemCount(), 0);
    ClickControl(jobs->GetDlgItem(VKWizIds::kJobsAddSelected));
    EXPECT_EQ(jobs->m_strMessage, "Nothing selected");

    // Twenty job entries fill the kind.
    for (int i = 0; page->CountEntriesOfType("Job name") < 20; ++i)
    {
        TypeText(jobs->GetDlgItem(VKWizIds::kJobsJobName), QString("JOB%1").arg(i));
        TypeText(jobs->GetDlgItem(VKWizIds::kJobsJobNumber), "");
        ClickControl(jobs->GetDlgItem(VKWizIds::kJobsAddFilter));
        ASSERT_EQ(jobs->m_strMessage, "");
    }
    TypeText(jobs->GetDlgItem(VKWizIds::kJobsJobName), "ONEMORE");
    ClickControl(jobs->GetDlgItem(VKWizIds::kJobsAddFilter));
    EXPECT_EQ(jobs->m_strMessage, "The maximum of 20 job entries have already been selected.");

    // Back and Next keep the rows, in order.
    const std::vector<CString> rows = Rows(*page);
    ClickControl(jobs->GetDlgItem(VKWizIds::kJobsClose));
    ClickControl(m_sheet->GetButton(ID_WIZBACK));
    ASSERT_NE(ShowingPage<CVKWizJobOptions>(*m_sheet), nullptr);
    ClickControl(m_sheet->GetButton(ID_WIZNEXT));
    CVKWizJobSelection* again = ShowingPage<CVKWizJobSelection>(*m_sheet);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Rows(*again), rows);
    ClickControl(again->GetDlgItem(VKWizIds::kRemoveAll));
    EXPECT_TRUE(Rows(*again).empty());
}

TEST_F(VKWizSelectionHostTest, PickedJobsPastTwentyAreRefusedForTheCollectorsCommandAndTheRestAreAdded)
{
    int fills = 0;
    std::vector<std::vector<CString>> listed;
    for (int job = 1; job <= 6; ++job)
        listed.push_back({CString::Formatted("QZDASOIN%02d", job), "QUSER", CString::Formatted("100,%03d", job)});
    SetActiveJobPickerMaker([&](const CString&) -> IActiveJobPicker* { return new ScriptedJobPicker(listed, fills); });
    struct Unregister
    {
        ~Unregister() { SetActiveJobPickerMaker(nullptr); }
    } unregister;
    CVKWizJobSelection* page = SelectionPage();
    ASSERT_NE(page, nullptr);
    for (int job = 1; job <= 17; ++job)
        page->AddJobEntry(CString::Formatted("OLD%d", job), "ANALYST", CString::Formatted("200%03d", job));
    auto* jobs = OpenDialog<CVKWizAddJobsDlg>(*page, CVKWizData::kSelectJob);
    ASSERT_NE(jobs, nullptr);
    TypeText(jobs->GetDlgItem(VKWizIds::kJobsJobNumber), "");
    ClickControl(jobs->GetDlgItem(VKWizIds::kJobsRefresh));
    ASSERT_GE(fills, 1);
    auto* list = dynamic_cast<CListCtrl*>(jobs->GetDlgItem(VKWizIds::kJobsList));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetItemCount(), 6);

    // Five picked with seventeen present pass the twenty of the command.
    ListRowMouse::ClickRow(*list, 0);
    for (int row = 1; row < 5; ++row)
        ListRowMouse::ClickRow(*list, row, Qt::ControlModifier);
    ASSERT_EQ(list->GetSelectedCount(), 5u);
    ClickControl(jobs->GetDlgItem(VKWizIds::kJobsAddSelected));
    EXPECT_EQ(jobs->m_strMessage, "Too many jobs selected.  20 is the maximum on the ADDVKDFN command.");
    EXPECT_EQ(page->CountEntriesOfType("Job name"), 17);

    ListRowMouse::ClickRow(*list, 0);
    for (int row = 1; row < 3; ++row)
        ListRowMouse::ClickRow(*list, row, Qt::ControlModifier);
    ClickControl(jobs->GetDlgItem(VKWizIds::kJobsAddSelected));
    EXPECT_EQ(jobs->m_strMessage, "");
    EXPECT_EQ(page->CountEntriesOfType("Job name"), 20);
    const std::vector<CString> rows = Rows(*page);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[17], "Job name: QZDASOIN01 / QUSER / 100001") << "the number's separators are dropped";
    ClickControl(jobs->GetDlgItem(VKWizIds::kJobsClose));
}

TEST_F(VKWizSelectionHostTest, TheAdvancedSheetWritesTheWizardDataOnlyWhenEveryShownPagePasses)
{
    CVKWizBasicOptions* basic = BasicPage("advdef");
    ASSERT_NE(basic, nullptr);
    CVKWizV6Data* data = m_sheet->GetVKData();

    // OK without visiting a page but the first changes nothing.
    ASSERT_TRUE(AnswerModalDuring<CVKWizAdvOptionsSheet>(
        [](CVKWizAdvOptionsSheet& sheet) { ClickDialogControl(sheet.m_callStackPage, IDOK); },
        [&] { ClickControl(basic->GetDlgItem(VKWizIds::kDataConfigure)); }));
    EXPECT_EQ(data->m_iCallStack, 0);
    EXPECT_EQ(data->m_iSQLLevel, 0);
    EXPECT_EQ(data->m_strConflictMicroseconds, "1");

    const auto clickTab = [](CVKWizAdvOptionsSheet& sheet, int index, CAppPropertyPage& page)
    {
        CRect tab;
        ASSERT_TRUE(sheet.GetTabControl()->GetItemRect(index, &tab));
        QTest::mouseClick(sheet.GetTabControl()->GetWidget(), Qt::LeftButton, {},
                          QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
        ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone && sheet.GetActivePage() == &page; }, 30000));
    };
    bool refusedOnSQL = false;
    bool hiddenFrequency = false;
    bool communicationsRefused = false;
    ASSERT_TRUE(AnswerModalDuring<CVKWizAdvOptionsSheet>(
        [&](CVKWizAdvOptionsSheet& sheet)
        {
            using namespace VKWizAdvIds;
            // SQL currently running, every Nth with an empty N: refused on the SQL tab.
            clickTab(sheet, 1, sheet.m_sqlPage);
            ClickBox(sheet.m_sqlPage.GetDlgItem(kChoice1));
            ClickBox(sheet.m_sqlPage.GetDlgItem(kEveryNth));
            EXPECT_TRUE(sheet.m_sqlPage.GetDlgItem(kN)->IsWindowVisible());
            TypeText(sheet.m_sqlPage.GetDlgItem(kN), "");
            // Activation groups: none hides the frequency; counters and every Nth show N at "5".
            clickTab(sheet, 3, sheet.m_actGrpPage);
            hiddenFrequency = !sheet.m_actGrpPage.GetDlgItem(kEveryNth)->IsWindowVisible();
            ClickBox(sheet.m_actGrpPage.GetDlgItem(kChoice1));
            ClickBox(sheet.m_actGrpPage.GetDlgItem(kEveryNth));
            EXPECT_EQ(sheet.m_actGrpPage.m_strEveryN, "5");
            ClickDialogControl(sheet.m_actGrpPage, IDOK);
            refusedOnSQL = sheet.GetActivePage() == &sheet.m_sqlPage &&
                           sheet.m_sqlPage.m_strRefusal == "The value for N is invalid.  Enter a number between 2 "
                                                           "and 1000";
            TypeText(sheet.m_sqlPage.GetDlgItem(kN), "7");
            // Communications every Nth with N 1: it stays and OK is refused there.
            clickTab(sheet, 4, sheet.m_socketsPage);
            ClickBox(sheet.m_socketsPage.GetDlgItem(kChoice2));
            TypeText(sheet.m_socketsPage.GetDlgItem(kN), "1");
            ClickDialogControl(sheet.m_socketsPage, IDOK);
            communicationsRefused = sheet.GetSafeHwnd() && sheet.GetActivePage() == &sheet.m_socketsPage &&
                                    sheet.m_socketsPage.m_strRefusal == "The value for N must be between 2 and 1000";
            TypeText(sheet.m_socketsPage.GetDlgItem(kN), "3");
            // Call stacks: a conflict count of 0 is refused, focus on the count.
            clickTab(sheet, 0, sheet.m_callStackPage);
            TypeText(sheet.m_callStackPage.GetDlgItem(kConflictCount), "0");
            ClickDialogControl(sheet.m_callStackPage, IDOK);
            EXPECT_EQ(sheet.m_callStackPage.m_strRefusal, "The value for jobs in conflicts must be 1 or higher");
            TypeText(sheet.m_callStackPage.GetDlgItem(kConflictCount), "250");
            ClickDialogControl(sheet.m_callStackPage, IDOK);
        },
        [&] { ClickControl(basic->GetDlgItem(VKWizIds::kDataConfigure)); }));
    EXPECT_TRUE(refusedOnSQL);
    EXPECT_TRUE(hiddenFrequency);
    EXPECT_TRUE(communicationsRefused);
    EXPECT_EQ(data->m_iSQLLevel, 1);
    EXPECT_TRUE(data->m_bSQLEveryN);
    EXPECT_EQ(data->m_strSQLEveryN, "7");
    EXPECT_EQ(data->m_iActGrpLevel, 1);
    EXPECT_EQ(data->m_iSockets, 2);
    EXPECT_EQ(data->m_strSocketsEveryN, "3");
    EXPECT_EQ(data->m_strConflictMicroseconds, "250");
    const CString command = data->BuildCommand();
    EXPECT_GE(command.Find("(*SQLCURSTMT 7) "), 0) << command.GetString();
    EXPECT_GE(command.Find("(*ACTGRPSUM 5) "), 0) << command.GetString();
    EXPECT_GE(command.Find("(*SOCKETTCP 3) (*SOCKETJOBS 3) "), 0) << command.GetString();
    EXPECT_GE(command.Find("(*CONFLICT 250) "), 0) << command.GetString();
    EXPECT_GE(basic->m_strDataSummary.Find("SQL"), 0) << "the page shows the new summary";

    // Cancel leaves the data as it is.
    ASSERT_TRUE(AnswerModalDuring<CVKWizAdvOptionsSheet>(
        [](CVKWizAdvOptionsSheet& sheet) { ClickBox(sheet.m_callStackPage.GetDlgItem(VKWizAdvIds::kChoice1)); },
        [&] { ClickControl(basic->GetDlgItem(VKWizIds::kDataConfigure)); }));
    EXPECT_EQ(data->m_iCallStack, 0);
}

TEST_F(VKWizConditionsHostTest, TheConditionsPageSavesLoadsAndDeletesItsMemberOnTheHost)
{
    CVKWizBasicOptions* basic = BasicPage("cnddef");
    ASSERT_NE(basic, nullptr);
    CVKWizV6Data* data = m_sheet->GetVKData();
    using Page = CVKWizAdvOptionsConditionsPage;
    std::vector<std::string> steps;
    Page* sheetPage = nullptr;
    const auto note = [&](bool passed, const char* step)
    {
        if (!passed)
            steps.push_back(std::string(step) + " [type " + std::to_string(data->m_iConditionType) + " kind " +
                            std::to_string(data->m_iTimeoutKind) + " status " +
                            sheetPage->m_strStatus.GetString() + " refusal " + sheetPage->m_strRefusal.GetString() +
                            " lib " + data->m_strConditionsLibrary.GetString() + "]");
    };
    const auto clickTab = [](CVKWizAdvOptionsSheet& sheet, int index, CAppPropertyPage& page)
    {
        CRect tab;
        ASSERT_TRUE(sheet.GetTabControl()->GetItemRect(index, &tab));
        QTest::mouseClick(sheet.GetTabControl()->GetWidget(), Qt::LeftButton, {},
                          QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
        ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone && sheet.GetActivePage() == &page; }, 30000));
    };
    ASSERT_TRUE(AnswerModalDuring<CVKWizAdvOptionsSheet>(
        [&](CVKWizAdvOptionsSheet& sheet)
        {
            Page& page = sheet.m_conditionsPage;
            sheetPage = &page;
            clickTab(sheet, 5, page);
            const auto shown = [&](int id) { return page.GetDlgItem(id)->IsWindowVisible() != FALSE; };
            note(!shown(Page::kLibrary) && !shown(Page::kRules) && shown(Page::kUseConditions), "off hides all");
            ClickBox(page.GetDlgItem(Page::kUseConditions));
            note(shown(Page::kLibrary) && shown(Page::kRules) && !shown(Page::kTimeoutKind), "on shows the file");
            // Condition type 1: the timeout kind and the history show, the value once a kind is chosen.
            ClickBox(page.GetDlgItem(Page::kType1));
            note(shown(Page::kTimeoutKind) && shown(Page::kHistory) && !shown(Page::kTimeout), "type 1");
            QWidget* kinds = page.GetDlgItem(Page::kTimeoutKind)->GetWidget();
            kinds->setFocus();
            QTest::keyClick(kinds, Qt::Key_Down);
            note(shown(Page::kTimeout) && data->m_iTimeoutKind == 1, "seconds shows the value");
            note(!shown(Page::kExitProgramName), "exit program hidden");
            ClickBox(page.GetDlgItem(Page::kExitProgram));
            note(shown(Page::kExitProgramName), "exit program shown");
            ClickBox(page.GetDlgItem(Page::kExitProgram));

            // A name the host cannot have and the product's library are refused; an empty text is
            // not saved.
            TypeText(page.GetDlgItem(Page::kLibrary), "1BAD");
            ClickControl(page.GetDlgItem(Page::kLoad));
            note(page.m_strRefusal == "The conditional control file library name is an invalid name.  Enter a valid "
                                      "library name.",
                 "invalid library name");
            TypeText(page.GetDlgItem(Page::kLibrary), "QZKMGUI");
            TypeText(page.GetDlgItem(Page::kMember), "RULES1");
            ClickControl(page.GetDlgItem(Page::kSave));
            note(page.m_strRefusal == "The conditions file cannot be saved in one of the Vantrel libraries.  Choose "
                                      "a different library.",
                 "product library refused");
            TypeText(page.GetDlgItem(Page::kLibrary), "userlib");
            ClickControl(page.GetDlgItem(Page::kSave));
            note(page.m_strStatus == "Error: Add conditions before trying to save.", "empty text");

            // Three lines, the middle one empty, and a description with an apostrophe.
            TypeText(page.GetDlgItem(Page::kDescription), "Ops' rules");
            QWidget* rules = page.GetDlgItem(Page::kRules)->GetWidget();
            QTest::mouseClick(rules, Qt::LeftButton);
            QTest::keyClicks(rules, "CPU > 'X'");
            QTest::keyClick(rules, Qt::Key_Return);
            QTest::keyClick(rules, Qt::Key_Return);
            QTest::keyClicks(rules, "B");
            ClickControl(page.GetDlgItem(Page::kSave));
            note(page.m_strStatus == "Conditions RULES1 saved successfully.", "saved");

            // Load gives the lines back in their order, with the description as stored.
            TypeText(page.GetDlgItem(Page::kDescription), "");
            QTest::mouseClick(rules, Qt::LeftButton);
            QTest::keyClick(rules, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(rules, Qt::Key_Delete);
            ClickControl(page.GetDlgItem(Page::kLoad));
            note(page.m_strStatus == "Loaded conditions RULES1 successfully.", "loaded");
            note(data->m_strConditionsText == "CPU > 'X'\r\n\r\nB\r\n", "text read back");
            note(data->m_strConditionsMemberText == "Ops' rules", "description with its apostrophe");

            // Delete takes the member off the host; a load then finds nothing.
            ClickControl(page.GetDlgItem(Page::kDelete));
            note(page.m_strStatus == "Deleted conditions RULES1 successfully.", "deleted");
            ClickControl(page.GetDlgItem(Page::kLoad));
            note(page.m_strStatus == "Error: File, member not found!", "gone");
            TypeText(page.GetDlgItem(Page::kLibrary), "rovadez");
            ClickControl(page.GetDlgItem(Page::kDelete));
            note(page.m_strRefusal == "The definition specified does not exist.", "nothing to delete");

            // An exit program that is not on the host keeps the sheet on this page.
            TypeText(page.GetDlgItem(Page::kLibrary), "USERLIB");
            ClickBox(page.GetDlgItem(Page::kExitProgram));
            TypeText(page.GetDlgItem(Page::kExitProgramName), "USERLIB/NOPGM   ");
            clickTab(sheet, 0, sheet.m_callStackPage);
            ClickDialogControl(sheet.m_callStackPage, IDOK);
            note(sheet.GetSafeHwnd() && sheet.GetActivePage() == &page &&
                     page.m_strRefusal == "Program NOPGM in library USERLIB does not exist",
                 "missing program keeps the page");
            // Without a "/" nothing is checked; OK saves the member again.
            TypeText(page.GetDlgItem(Page::kExitProgramName), "NOPGM");
            ClickDialogControl(page, IDOK);
        },
        [&] { ClickControl(basic->GetDlgItem(VKWizIds::kDataConfigure)); }));
    EXPECT_TRUE(steps.empty()) << [&]
    {
        std::string text;
        for (const std::string& step : steps)
            text += step + "; ";
        return text;
    }() << data->m_strConditionsText.GetString() << Logged().right(4000).toStdString();
    EXPECT_EQ(data->m_strExitProgram, "NOPGM");
    EXPECT_TRUE(MemberExists(Session(), "USERLIB", "QAZKMVKRD", "RULES1")) << "OK saved the member again";
    const CString command = data->BuildCommand();
    EXPECT_GE(command.Find("CONDCTLF(USERLIB/QAZKMVKRD) CONDCTLMBR(RULES1)"), 0) << command.GetString();
    EXPECT_GE(command.Find("CONDTYPE(*TRIGGER)"), 0) << command.GetString();

    // Opened again, the library list offers the libraries that hold the file, not the model's.
    std::vector<CString> libraries;
    ASSERT_TRUE(AnswerModalDuring<CVKWizAdvOptionsSheet>(
        [&](CVKWizAdvOptionsSheet& sheet)
        {
            clickTab(sheet, 5, sheet.m_conditionsPage);
            auto* combo = dynamic_cast<CComboBox*>(sheet.m_conditionsPage.GetDlgItem(Page::kLibrary));
            ASSERT_NE(combo, nullptr);
            for (int i = 0; i < combo->GetCount(); ++i)
            {
                CString library;
                combo->GetLBText(i, library);
                libraries.push_back(library);
            }
        },
        [&] { ClickControl(basic->GetDlgItem(VKWizIds::kDataConfigure)); }));
    EXPECT_EQ(libraries, (std::vector<CString>{"USERLIB", "VKRULES"}));
}

TEST_F(VKWizConditionsHostTest, RuleLinesAreStoredEveryOtherSequenceNumberAndReadBackAsSaved)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(SEQLIB)"), 0) << Session()->GetHostMessages().GetString();
    CVKWizV6Data data(m_window.get(), kSystem, CString(), CString(), TRUE);
    data.m_strConditionsLibrary = "SEQLIB";
    data.m_strConditionsMember = "SEQRULES";
    data.m_strConditionsMemberText = "Bob's rules";
    data.m_strConditionsText = "A\r\n\r\nIT'S B";
    ASSERT_TRUE(data.SaveConditionsFile());
    LookupRows rows;
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/SEQRULES FOR SEQLIB/QAZKMVKRD(SEQRULES)", nullptr));
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT SRCSEQ, SRCDTA FROM QGPL/SEQRULES ORDER BY SRCSEQ", {}, 10,
                                            nullptr, rows));
    ASSERT_EQ(rows.rows.size(), 3u);
    const char* lines[] = {"A", "", "IT'S B"};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(std::atof(CString(rows.Value(i, "SRCSEQ")).Trim().GetString()), 1.0 + 2.0 * static_cast<double>(i));
        EXPECT_EQ(CString(rows.Value(i, "SRCDTA")).TrimRight(), lines[i]);
    }
    data.m_strConditionsText.Empty();
    ASSERT_TRUE(data.LoadConditionsFile());
    EXPECT_EQ(data.m_strConditionsText, "A\r\n\r\nIT'S B\r\n");
}

TEST_F(VKWizConditionsHostTest, TheDemoRuleLibrarysTwoRuleSetsLoadAsTheWizardSavesThem)
{
    const struct
    {
        const char* member;
        const char* text;
    } sets[] = {{"CPUHIGH", "CPU_UTILIZATION > 85\r\n\r\nELAPSED_INTERVALS >= 2\r\n"},
                {"LOCKWAIT", "WAIT_BUCKET(7) > 500\r\nOR WAIT_BUCKET(8) > 500\r\n"}};
    for (const auto& set : sets)
    {
        EXPECT_TRUE(MemberExists(Session(), "VKRULES", "QAZKMVKRD", set.member)) << set.member;
        CVKWizV6Data data(m_window.get(), kSystem, CString(), CString(), TRUE);
        data.m_strConditionsLibrary = "VKRULES";
        data.m_strConditionsMember = set.member;
        ASSERT_TRUE(data.LoadConditionsFile()) << set.member;
        EXPECT_EQ(data.m_strConditionsText, set.text);
    }
}

TEST_F(VKWizConditionsHostTest, TheConditionsHelpOpensItsTextBesideTheProgramInTheTextEditor)
{
    QTemporaryDir folder;
    const QString record = folder.filePath(QStringLiteral("runs.txt"));
    qputenv("VANTREL_PROCTOOL_RECORD", record.toUtf8());
    CVantrelPreferences::SetString("TextEditorPath", CString(ProgramPath(QStringLiteral("vantrel_proctool"))), FALSE);
    CVKWizBasicOptions* basic = BasicPage("helpdef");
    ASSERT_NE(basic, nullptr);
    using Page = CVKWizAdvOptionsConditionsPage;
    ASSERT_TRUE(AnswerModalDuring<CVKWizAdvOptionsSheet>(
        [&](CVKWizAdvOptionsSheet& sheet)
        {
            Page& page = sheet.m_conditionsPage;
            CRect tab;
            ASSERT_TRUE(sheet.GetTabControl()->GetItemRect(5, &tab));
            QTest::mouseClick(sheet.GetTabControl()->GetWidget(), Qt::LeftButton, {},
                              QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
            ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone && sheet.GetActivePage() == &page; }, 30000));
            ClickBox(page.GetDlgItem(Page::kUseConditions));
            ClickControl(page.GetDlgItem(Page::kHelp));
            PumpUntil([&] { return !ProcToolRuns(record).isEmpty(); }, 30000);
            ClickDialogControl(sheet, IDCANCEL);
        },
        [&] { ClickControl(basic->GetDlgItem(VKWizIds::kDataConfigure)); }));
    const QList<QStringList> runs = ProcToolRuns(record);
    qunsetenv("VANTREL_PROCTOOL_RECORD");
    CVantrelPreferences::SetString("TextEditorPath", CString(), FALSE);
    ASSERT_EQ(runs.size(), 1);
    ASSERT_EQ(runs[0].size(), 2) << runs[0].join('|').toStdString();
    EXPECT_TRUE(runs[0][1].endsWith(QStringLiteral("/Conditions Help.txt"))) << runs[0][1].toStdString();
    EXPECT_TRUE(QFileInfo::exists(runs[0][1])) << "the help file lies beside the program";
}

TEST_F(VKWizManyConditionsHostTest, TheLibraryListOffersEveryHolderOnceAcrossSeveralReads)
{
    // OBJL0100 entries are 30 bytes: 1,700 of them do not fit in one read.
    constexpr int kHolders = 1700;
    for (int i = 1; i <= kHolders; ++i)
    {
        const CString library = CString::Formatted("RULE%05d", i);
        ASSERT_EQ(Run("QSYS/CRTLIB LIB(" + library + ")"), 0) << Session()->GetHostMessages().GetString();
        ASSERT_EQ(Run("QSYS/CRTSRCPF FILE(" + library + "/QAZKMVKRD) RCDLEN(92)"), 0)
            << Session()->GetHostMessages().GetString();
    }
    ASSERT_EQ(Run("QSYS/CRTSRCPF FILE(QZKMGUI/QAZKMVKRD) RCDLEN(92)"), 0) << Session()->GetHostMessages().GetString();
    CVKWizBasicOptions* basic = BasicPage("manydef");
    ASSERT_NE(basic, nullptr);
    using Page = CVKWizAdvOptionsConditionsPage;
    std::vector<CString> libraries;
    int reads = 0;
    ASSERT_TRUE(AnswerModalDuring<CVKWizAdvOptionsSheet>(
        [&](CVKWizAdvOptionsSheet& sheet)
        {
            Page& page = sheet.m_conditionsPage;
            CRect tab;
            ASSERT_TRUE(sheet.GetTabControl()->GetItemRect(5, &tab));
            const int before = ProgramCalls("QUSRTVUS");
            QTest::mouseClick(sheet.GetTabControl()->GetWidget(), Qt::LeftButton, {},
                              QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
            ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone && sheet.GetActivePage() == &page; }, 30000));
            reads = ProgramCalls("QUSRTVUS") - before;
            auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(Page::kLibrary));
            ASSERT_NE(combo, nullptr);
            for (int i = 0; i < combo->GetCount(); ++i)
            {
                CString library;
                combo->GetLBText(i, library);
                libraries.push_back(library);
            }
            ClickDialogControl(sheet, IDCANCEL);
        },
        [&] { ClickControl(basic->GetDlgItem(VKWizIds::kDataConfigure)); }));
    EXPECT_GE(reads, 2) << "more than one read";
    std::vector<CString> expected;
    for (int i = 1; i <= kHolders; ++i)
        expected.push_back(CString::Formatted("RULE%05d", i));
    expected.push_back("VKRULES");
    std::sort(libraries.begin(), libraries.end());
    EXPECT_EQ(libraries.size(), expected.size());
    EXPECT_TRUE(libraries == expected) << "each holder once, the model's library and the product's never";
}
