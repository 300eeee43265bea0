// The collection wizard's guided pages and its options page on the main window and the demo
// host, by real clicks and keys: the answers choose the collection type, the welcome page
// remembers its path, and Next on the options page checks its fields in order, asking the
// host where it must.
#include "NextModalDialog.h"
#include "PexDfnSheet.h"
#include "PexFtrData.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionEvents.h"
#include "PexWizCollectionIds.h"
#include "PexWizCollectionOptions.h"
#include "PexWizCollectionOptionsAdvDlg.h"
#include "PexWizCollectionSheet.h"
#include "PexWizCollectionSteps.h"
#include "PexWizCollectionTypeSelection.h"
#include "PexWizCollectionWelcome.h"
#include "TraceResourceIds.h"
#include "VantrelPreferences.h"

#include <QtWidgets/QComboBox>

namespace
{
class PexWizCollectionOptionsHostTest : public PexWizCollectionTest
{
protected:
    void SetUp() override
    {
        PexWizCollectionTest::SetUp();
        if (HasFatalFailure())
            return;
        LaunchComponentWindow();
    }
    // A wizard over the Pexlab library, hosted in the main window, on its welcome page.
    CPexWizCollectionSheet* OpenWizard()
    {
        if (!CPexWizCollectionSheet::Open(nullptr, kSystem, "PEXLAB", CString()))
            return nullptr;
        CPexWizCollectionSheet* sheet = HostedCollectionWizard();
        return sheet && Shown<CPexWizCollectionWelcome>(*sheet) ? sheet : nullptr;
    }
    // The same, straight on to its options page; null after a failure.
    CPexWizCollectionOptions* OpenOptions()
    {
        CPexWizCollectionSheet* sheet = OpenWizard();
        if (!sheet)
            return nullptr;
        Click(sheet->GetActivePage()->GetDlgItem(PexWizCollectionIds::kModeOptions));
        Click(sheet->GetButton(ID_WIZNEXT));
        return Shown<CPexWizCollectionOptions>(*sheet);
    }
    void CloseWizard(CPexWizCollectionSheet* sheet)
    {
        sheet->GetParentFrame()->SendMessage(WM_CLOSE);
        ASSERT_TRUE(PumpUntil([&] { return HostedCollectionWizard() != sheet; }, 10000));
    }
};

// The radio buttons of the guided pages, top to bottom, as the pages lay them out.
constexpr int kProblemCPU = 2665;
constexpr int kProblemDisk = 2709;
constexpr int kProblemDiskSpace = 2710;
constexpr int kProblemHeap = 2722;
constexpr int kCPUFlat = 2832;
constexpr int kCPUHotspots = 2723;
constexpr int kHotspotNamed = 2911;
constexpr int kHotspotAll = 2763;
constexpr int kDiskHier = 2834;
} // namespace

TEST_F(PexWizCollectionOptionsHostTest, TheGuidedAnswersChooseTheTypeAndTheWelcomePageRemembersItsPath)
{
    struct Case
    {
        std::vector<int> answers;
        const char* definition;
        int type;
        const char* duration;
    };
    const Case cases[] = {
        {{kProblemCPU, kCPUFlat}, "*STATSFLAT", 2, "10"},
        {{kProblemCPU, kCPUHotspots, kHotspotNamed}, "*PROFILE", 1, "10"},
        {{kProblemCPU, kCPUHotspots, kHotspotAll}, "*CPU", 0, "10"},
        {{kProblemDisk, kDiskHier}, "*STATSHIER", 2, "10"},
        {{kProblemDiskSpace}, "*ASM", 0, "240"},
        {{kProblemHeap}, "*HEAPALL", 0, "5"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.definition);
        CPexWizCollectionSheet* sheet = OpenWizard();
        ASSERT_NE(sheet, nullptr);
        CWnd* page = sheet->GetActivePage();
        Click(page->GetDlgItem(PexWizCollectionIds::kModeGuided));
        for (int answer : c.answers)
        {
            Click(sheet->GetButton(ID_WIZNEXT));
            // The page that asks it, once it is ready for the user.
            ASSERT_TRUE(PumpUntil(
                [&]
                {
                    auto* shown = dynamic_cast<CVantrelWizPage*>(page = sheet->GetActivePage());
                    return shown && shown->GetDlgItem(answer) && shown->m_bInitDialogDone && !shown->IsBusy();
                },
                10000))
                << "the page with answer " << answer << " shows";
            Click(page->GetDlgItem(answer));
        }
        Click(sheet->GetButton(ID_WIZNEXT));
        ASSERT_NE(Shown<CPexWizCollectionTypeSelection>(*sheet), nullptr);
        const CPexWizCollectionData* data = sheet->GetCollectionData();
        EXPECT_EQ(data->m_strName, c.definition);
        EXPECT_EQ(data->m_iDefinitionType, c.type);
        EXPECT_EQ(data->m_strDuration, c.duration);
        CloseWizard(sheet);
    }

    // The path chosen in one run is where the next run starts.
    CPexWizCollectionSheet* sheet = OpenWizard();
    ASSERT_NE(sheet, nullptr);
    Click(sheet->GetActivePage()->GetDlgItem(PexWizCollectionIds::kModeOptions));
    Click(sheet->GetButton(ID_WIZNEXT));
    ASSERT_NE(Shown<CPexWizCollectionOptions>(*sheet), nullptr);
    CloseWizard(sheet);
    EXPECT_EQ(CVantrelPreferences::GetDWORD(CPexWizCollectionWelcome::kModePreference, 0), 1u);
    sheet = OpenWizard();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetCollectionData()->m_iWizardMode, 1);
    Click(sheet->GetButton(ID_WIZNEXT));
    EXPECT_NE(Shown<CPexWizCollectionOptions>(*sheet), nullptr) << "straight to the options";
    CloseWizard(sheet);
}

TEST_F(PexWizCollectionOptionsHostTest, NextChecksTheOptionsInOrderAndAsksTheHostWhereItMust)
{
    Run("QSYS/DLTLIB LIB(WIZNEWLIB)");
    Run("QSYS/DLTLIB LIB(WIZOLDREL)");
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(WIZOLDREL)"), 0);
    ASSERT_TRUE(Execute("CREATE TABLE WIZOLDREL/QAYPERUNI (QRNAME CHAR(10), QRNVRM CHAR(6))"));
    ASSERT_TRUE(Execute("INSERT INTO WIZOLDREL/QAYPERUNI (QRNAME, QRNVRM) VALUES ('OLDTRC', 'V7R4M0')"));
    CString otherRelease;
    otherRelease.LoadString(PexWizCollectionIds::kReleaseMismatch);
    ASSERT_FALSE(otherRelease.IsEmpty());
    otherRelease = CString::Formatted(otherRelease, "Gavrex");

    CPexWizCollectionOptions* options = OpenOptions();
    ASSERT_NE(options, nullptr);
    CPexWizCollectionSheet* sheet = HostedCollectionWizard();
    CPexWizCollectionData* data = sheet->GetCollectionData();
    ASSERT_GE(data->HostRelease(), 720) << "the demo host's release";
    Click(options->GetDlgItem(PexWizCollectionIds::kShipped));
    ASSERT_EQ(data->m_strName, "*ASM") << "the first supplied type is chosen";

    enum Outcome
    {
        Refused,  // the message shows and the page stays
        Declined, // the question shows, No keeps the page
        Accepted, // the question shows, Yes goes on to the events page
        Passed,   // on to the events page (a message may have shown on the way)
    };
    struct Case
    {
        int field;
        const char* text;
        Outcome outcome;
        CString shown;
        int focus;
    };
    const CString intervalRange =
        "The CPU interval sample must be between .1 and 10000 milliseconds.  Note: <= 200 ms is highly recommended.";
    const Case cases[] = {
        {PexWizCollectionIds::kName, "", Refused, "The collection name is invalid.", PexWizCollectionIds::kName},
        {PexWizCollectionIds::kName, "9wiz", Refused, "The collection name is invalid.", PexWizCollectionIds::kName},
        {PexWizCollectionIds::kLibrary, "9lib", Refused, "The collection library is invalid.",
         PexWizCollectionIds::kLibrary},
        {PexWizCollectionIds::kLibrary, "QSYS", Refused,
         "The collection library cannot be a system or Vantrel library name.", PexWizCollectionIds::kLibrary},
        {PexWizCollectionIds::kLibrary, "QZKMGV", Refused,
         "The collection library cannot be a system or Vantrel library name.", PexWizCollectionIds::kLibrary},
        {PexWizCollectionIds::kDuration, "0", Refused, "The duration must be between 1 and 1440.",
         PexWizCollectionIds::kDuration},
        {PexWizCollectionIds::kDuration, "1441", Refused, "The duration must be between 1 and 1440.",
         PexWizCollectionIds::kDuration},
        {PexWizCollectionIds::kDuration, "abc", Refused, "The duration must be between 1 and 1440.",
         PexWizCollectionIds::kDuration},
        {PexWizCollectionIds::kDuration, "1440", Passed, "", 0},
        {PexWizCollectionIds::kMaxData, "0.5", Refused, "The maximum data value must be between 1 and 250 GBs.",
         PexWizCollectionIds::kMaxData},
        {PexWizCollectionIds::kMaxData, "251", Refused, "The maximum data value must be between 1 and 250 GBs.",
         PexWizCollectionIds::kMaxData},
        {PexWizCollectionIds::kMaxEvents, "2147483648", Refused,
         "The maximum events value specified is greater than the maximum allowed. (2147483647)",
         PexWizCollectionIds::kMaxEvents},
        {PexWizCollectionIds::kMaxEvents, "2147483647", Passed, "", 0},
        {PexWizCollectionIds::kInterval, "0.09", Refused, intervalRange, PexWizCollectionIds::kInterval},
        {PexWizCollectionIds::kInterval, "10000.1", Refused, intervalRange, PexWizCollectionIds::kInterval},
        {PexWizCollectionIds::kInterval, "0.1", Passed, "", 0},
        {PexWizCollectionIds::kInterval, "600", Declined,
         "CPU interval sample values > 500 ms may not work (depending on hardware.)  Continue anyway?",
         PexWizCollectionIds::kInterval},
        {PexWizCollectionIds::kInterval, "10000", Accepted,
         "CPU interval sample values > 500 ms may not work (depending on hardware.)  Continue anyway?", 0},
        {PexWizCollectionIds::kLibrary, "WIZOLDREL", Refused, otherRelease, PexWizCollectionIds::kLibrary},
        {PexWizCollectionIds::kName, "TRACE1", Declined,
         "A collection named 'TRACE1' already exists in the library specified.  Overwrite the existing collection?",
         PexWizCollectionIds::kName},
        {PexWizCollectionIds::kLibrary, "WIZNEWLIB", Accepted,
         "Library WIZNEWLIB does not exist on the host.  Create it now?", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.text);
        const std::pair<int, const char*> good[] = {
            {PexWizCollectionIds::kName, "WIZOPT"}, {PexWizCollectionIds::kLibrary, "PEXLAB"},
            {PexWizCollectionIds::kDuration, "5"},  {PexWizCollectionIds::kMaxData, "4"},
            {PexWizCollectionIds::kMaxEvents, ""},  {PexWizCollectionIds::kInterval, "200"}};
        for (const auto& field : good)
            Type(options->GetDlgItem(field.first), field.first == c.field ? c.text : field.second);
        CString question;
        if (c.outcome == Declined || c.outcome == Accepted)
            question = AnswerInline(*options, c.outcome == Accepted ? ID_MESSAGE_BAR_YES : ID_MESSAGE_BAR_NO,
                                    [&] { Click(sheet->GetButton(ID_WIZNEXT)); });
        else
            Click(sheet->GetButton(ID_WIZNEXT));
        if (c.outcome == Passed || c.outcome == Accepted)
        {
            EXPECT_EQ(question, c.shown);
            ASSERT_NE(Shown<CPexWizCollectionEvents>(*sheet), nullptr) << MessageLine(*options).GetString();
            Click(sheet->GetButton(ID_WIZBACK));
            ASSERT_NE(Shown<CPexWizCollectionOptions>(*sheet), nullptr);
            continue;
        }
        EXPECT_EQ(sheet->GetActivePage(), options);
        EXPECT_EQ(c.outcome == Declined ? question : MessageLine(*options), c.shown);
        if (c.focus)
        {
            EXPECT_EQ(QApplication::focusWidget(), options->GetDlgItem(c.focus)->GetWidget());
        }
    }
    EXPECT_EQ(Run("QSYS/CHKOBJ OBJ(QSYS/WIZNEWLIB) OBJTYPE(*LIB)"), 0) << "Yes made the library";

    // More than 10 GB warns, stores the data as a management collection and goes on.
    Type(options->GetDlgItem(PexWizCollectionIds::kLibrary), "PEXLAB");
    Type(options->GetDlgItem(PexWizCollectionIds::kMaxData), "20");
    Click(sheet->GetButton(ID_WIZNEXT));
    EXPECT_NE(Shown<CPexWizCollectionEvents>(*sheet), nullptr);
    EXPECT_EQ(data->m_strCvtPex, "N");
    Click(sheet->GetButton(ID_WIZBACK));
    ASSERT_NE(Shown<CPexWizCollectionOptions>(*sheet), nullptr);

    // A job queue the host lacks opens the advanced options over the page.
    Type(options->GetDlgItem(PexWizCollectionIds::kMaxData), "4");
    data->m_strJobQueue = "NOSUCHQ";
    bool advancedShown = false;
    OnNextModal<CPexWizCollectionOptionsAdvDlg>([](CPexWizCollectionOptionsAdvDlg& dialog)
                                                { return dialog.IsWindowVisible() != FALSE; },
                                                [&](CPexWizCollectionOptionsAdvDlg& dialog)
                                                {
                                                    advancedShown = true;
                                                    Click(dialog.GetDlgItem(IDCANCEL));
                                                });
    Click(sheet->GetButton(ID_WIZNEXT));
    EXPECT_TRUE(PumpUntil([&] { return advancedShown && !QApplication::activeModalWidget(); }, 10000));
    CancelPendingModalSteps();
    EXPECT_EQ(sheet->GetActivePage(), options);
    EXPECT_EQ(MessageLine(*options), "The job queue name and library specified on the advanced option dialog does not "
                                     "exist. (" +
                                         data->m_strJobQueueLibrary + "/NOSUCHQ)");
    CloseWizard(sheet);
    Run("QSYS/DLTLIB LIB(WIZNEWLIB)");
    Run("QSYS/DLTLIB LIB(WIZOLDREL)");
}

// The advanced options' checks that ask the host for the filter and the queue's library,
// the host's stored filters offered, and the end-data choice kept over a reopening.
TEST_F(PexWizCollectionOptionsHostTest, TheAdvancedOptionsCheckFilterAndQueueOnTheHostAndKeepTheEndDataForm)
{
    CPexWizCollectionData data(nullptr, kSystem, "PEXLAB");
    data.m_strJobQueue = "QBATCH";
    data.m_strJobQueueLibrary = "QGPL";
    // Set by the options page for *STATSOPEN; the demo host stores no such filter.
    data.m_strPexFilter = "QSTATSOPEN";
    const auto line = [](CPexWizCollectionOptionsAdvDlg& dialog)
    {
        CString shown;
        if (CWnd* bar = dialog.GetMessageBar())
            bar->GetWindowText(shown);
        return shown;
    };
    {
        CPexWizCollectionOptionsAdvDlg dialog(data, nullptr);
        ASSERT_TRUE(dialog.DoModeless());
        QCoreApplication::processEvents();
        Click(dialog.GetDlgItem(IDOK));
        EXPECT_EQ(line(dialog), "The filter provided does not exist on system " + CString(kSystem));
        EXPECT_EQ(data.m_strPexFilter, "QSTATSOPEN") << "a refused OK keeps the record";
        Type(dialog.GetDlgItem(PexWizCollectionIds::kJobQueueLib), "NOSUCHLIB");
        Click(dialog.GetDlgItem(IDOK));
        EXPECT_EQ(line(dialog), "The job queue name and library specified does not exist. (NOSUCHLIB/QBATCH)");
        dialog.DestroyWindow();
    }
    EXPECT_EQ(data.m_strJobQueueLibrary, "QGPL");

    // The stored filter, chosen by keys, OK with the second end-data form.
    {
        CPexWizCollectionOptionsAdvDlg dialog(data, nullptr);
        ASSERT_TRUE(dialog.DoModeless());
        QCoreApplication::processEvents();
        auto* filters = qobject_cast<QComboBox*>(dialog.GetDlgItem(PexWizCollectionIds::kFilter)->GetWidget());
        ASSERT_NE(filters, nullptr);
        ASSERT_GE(filters->findText(QStringLiteral("PGMFLT")), 0) << "the host's stored filters are offered";
        EXPECT_EQ(filters->itemText(0), QStringLiteral("*NONE"));
        filters->setFocus();
        QTest::keyClick(filters, Qt::Key_Home);
        QTest::keyClicks(filters, "PGMFLT");
        ASSERT_EQ(filters->currentText(), QStringLiteral("PGMFLT"));

        Choose(dialog.GetDlgItem(PexWizCollectionIds::kEndData), 1);
        Click(dialog.GetDlgItem(IDOK));
        EXPECT_EQ(line(dialog), "");
        dialog.DestroyWindow();
    }
    EXPECT_EQ(data.m_strPexFilter, "PGMFLT");
    EXPECT_EQ(data.m_strCvtPex, "N");
    CPexWizCollectionOptionsAdvDlg reopened(data, nullptr);
    ASSERT_TRUE(reopened.DoModeless());
    QCoreApplication::processEvents();
    auto* endData = dynamic_cast<CComboBox*>(reopened.GetDlgItem(PexWizCollectionIds::kEndData));
    ASSERT_NE(endData, nullptr);
    EXPECT_EQ(endData->GetCurSel(), 1);
    reopened.DestroyWindow();
}

// The options page's advanced options over the wizard, where a stored filter chosen by
// keys shows in the definition properties sheet.
TEST_F(PexWizCollectionOptionsHostTest, TheAdvancedOptionsShowAStoredFilterInThePropertiesSheet)
{
    CPexFtrData filter;
    filter.m_strFilterName = "PGMFLT";
    ASSERT_TRUE(filter.ReadFilter(kSystem, "PGMFLT", nullptr));
    CPexWizCollectionOptions* options = OpenOptions();
    ASSERT_NE(options, nullptr);
    CPexWizCollectionSheet* sheet = HostedCollectionWizard();

    CString shown;
    bool closed = false;
    OnNextModal<CPexWizCollectionOptionsAdvDlg>(
        [](CPexWizCollectionOptionsAdvDlg& dialog) { return dialog.IsWindowVisible() != FALSE; },
        [&](CPexWizCollectionOptionsAdvDlg& dialog)
        {
            auto* filters = qobject_cast<QComboBox*>(dialog.GetDlgItem(PexWizCollectionIds::kFilter)->GetWidget());
            if (filters)
            {
                filters->setFocus();
                QTest::keyClick(filters, Qt::Key_Home);
                QTest::keyClicks(filters, "PGMFLT");
            }
            OnNextModal<CPexDfnSheet>(
                [](CPexDfnSheet& properties)
                {
                    CButton* ok = properties.m_pageGeneral.m_pOKButton;
                    return properties.m_pageGeneral.m_bInitDone && ok && ok->GetSafeHwnd() && ok->IsWindowVisible();
                },
                [&](CPexDfnSheet& properties)
                {
                    properties.m_pageGeneral.GetDlgItemText(IDC_PEX_DFN_INFO, shown);
                    QTest::mouseClick(properties.m_pageGeneral.m_pOKButton->GetWidget(), Qt::LeftButton);
                });
            Click(dialog.GetDlgItem(PexWizCollectionIds::kViewFilter));
            Click(dialog.GetDlgItem(IDCANCEL));
            closed = true;
        });
    Click(options->GetDlgItem(PexWizCollectionIds::kAdvanced));
    EXPECT_TRUE(PumpUntil([&] { return closed && !QApplication::activeModalWidget(); }, 30000));
    CancelPendingModalSteps();
    EXPECT_EQ(shown, filter.GetDescription());
    EXPECT_EQ(sheet->GetCollectionData()->m_strPexFilter, "*NONE") << "Cancel keeps the record";
    CloseWizard(sheet);
}
