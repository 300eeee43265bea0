// The call-stack generation dialog on the demo host, driven by clicks and keys: the call
// levels it takes and refuses, the range it hands back, the option text, the parameter
// list built from it and the choices remembered for the next use.
#include "AppHostSuite.h"
#include "CDateTimeCtrl.h"
#include "HostTimestamps.h"
#include "JobWaitResourceIds.h"
#include "ModalDialogRun.h"
#include "VKGenerateCallStacksDlg.h"
#include "VantrelPreferences.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace
{
class VKGenerationDialogsHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        for (const char* name : {"CVKGenerateCallStacksDlg_m_iIncludeJobsTable",
                                 "CVKGenerateCallStacksDlg_m_iIncludeJobsTable2", "KelvStackGrpDefault",
                                 "CVKGenerateCallStacksDlg_m_iIncludeIntWaits"})
            CVantrelPreferences::SetInt(name, 0, TRUE);
        CVantrelPreferences::SetString("CVKGenerateCallStacksDlg_m_strCallLevels", "16", TRUE);
    }
    // A check box takes a click on its box, at its left.
    static void Tick(CWnd& dialog, int id)
    {
        QWidget* box = dialog.GetDlgItem(id)->GetWidget();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    static void Retype(CWnd* control, const QString& text)
    {
        QWidget* widget = control->GetWidget();
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, text);
    }
};

const char* const kStart = "2024-03-01-08.00.00.123456";
const char* const kEnd = "2024-03-01-09.00.00.654321";
} // namespace

TEST_F(VKGenerationDialogsHostTest, CallLevelsAreWholeNumbersFromOneToFifty)
{
    struct Case
    {
        const char* levels;
        bool accepted;
    };
    // Typed into the combo box, whose list completes a typed prefix of its entries.
    for (const Case& c : {Case{"50", true}, Case{"7", true}, Case{"51", false}, Case{"0", false}, Case{"", false},
                          Case{"12); DROP", false}, Case{"4.5", false}})
    {
        CVKGenerateCallStacksDlg dialog(kSystem, kStart, kEnd, m_window.get());
        CString refusal;
        bool open = false;
        const INT_PTR result = RunModalWithStep<CVKGenerateCallStacksDlg>(dialog,
                                                                         [&](CVKGenerateCallStacksDlg& d)
                                                                         {
                                                                             Retype(d.GetDlgItem(1217), c.levels);
                                                                             ClickDialogControl(d, IDOK);
                                                                             refusal = d.m_strLastError;
                                                                             open = d.IsWindowVisible();
                                                                         });
        EXPECT_EQ(result == IDOK, c.accepted) << c.levels;
        EXPECT_EQ(open, !c.accepted) << c.levels;
        EXPECT_EQ(refusal, c.accepted ? CString() : CString(CVKGenerateCallStacksDlg::kTooManyLevels)) << c.levels;
        if (c.accepted)
        {
            EXPECT_EQ(dialog.GetCallLevels(), c.levels);
        }
    }
    for (const auto& [levels, accepted] : {std::pair{"1", true}, {"01", true}, {" 9 ", true}, {"-1", false},
                                           {"100", false}, {"1e1", false}})
        EXPECT_EQ(CVKGenerateCallStacksDlg::IsAcceptedCallLevels(levels), accepted) << levels;
}

TEST_F(VKGenerationDialogsHostTest, TheRangeComesBackAsGivenUnlessTheAnalystChangesIt)
{
    struct Case
    {
        const char* what;
        CString start;
        CString end;
        std::time_t movedEnd;
        CString effectiveStart;
        CString effectiveEnd;
    };
    const Case cases[] = {
        {"untouched", kStart, kEnd, 0, kStart, kEnd},
        {"end moved", kStart, kEnd, ParseTimestampText("2024-03-01-09.30.00"), "2024-03-01-08.00.00.000000",
         "2024-03-01-09.30.00.999999"},
        {"no range", "", "", 0, CVKGenerateCallStacksDlg::kDefaultStart, CVKGenerateCallStacksDlg::kDefaultEnd}};
    for (const Case& c : cases)
    {
        CVKGenerateCallStacksDlg dialog(kSystem, c.start, c.end, m_window.get());
        const INT_PTR result =
            RunModalWithStep<CVKGenerateCallStacksDlg>(dialog,
                                                       [&](CVKGenerateCallStacksDlg& d)
                                                       {
                                                           if (c.movedEnd)
                                                               dynamic_cast<CDateTimeCtrl*>(d.GetDlgItem(2478))
                                                                   ->SetTime(c.movedEnd);
                                                           ClickDialogControl(d, IDOK);
                                                       });
        ASSERT_EQ(result, IDOK) << c.what;
        EXPECT_EQ(dialog.m_strStart, c.effectiveStart) << c.what;
        EXPECT_EQ(dialog.m_strEnd, c.effectiveEnd) << c.what;
    }
}

TEST_F(VKGenerationDialogsHostTest, TheOptionsMakeTheParameterListAndAreRememberedForTheNextUse)
{
    {
        CVKGenerateCallStacksDlg dialog(kSystem, kStart, kEnd, m_window.get());
        bool groupingShown = false;
        CString untouched;
        ASSERT_EQ(RunModalWithStep<CVKGenerateCallStacksDlg>(dialog,
                                                             [&](CVKGenerateCallStacksDlg& d)
                                                             {
                                                                 // The demo host's release has the stack grouping.
                                                                 groupingShown = d.GetDlgItem(1216)->IsWindowVisible();
                                                                 untouched = d.GetOptions();
                                                                 Tick(d, 2980);
                                                                 Tick(d, 2982);
                                                                 Retype(d.GetDlgItem(1217), "24");
                                                                 ClickDialogControl(d, IDOK);
                                                             }),
                  IDOK);
        EXPECT_TRUE(groupingShown);
        EXPECT_EQ(untouched, "NN00000000");
        EXPECT_EQ(dialog.GetOptions(), "YN01000000");
        EXPECT_EQ(BuildCallStackParameters(dialog), "'<<LIBRARYXYZ>>', '<<COLLECTION>>', 24, 'YN01000000', '" +
                                                        CString(kStart) + "', '" + CString(kEnd) + "'");
        EXPECT_EQ(dialog.GetHelpTopicID(), IDS_VK_GENERATE_CALL_STACKS_HELP);
    }
    // Cancelled, the next dialog still starts from the last choices.
    CVKGenerateCallStacksDlg next(kSystem, kStart, kEnd, m_window.get());
    EXPECT_EQ(next.GetCallLevels(), "24");
    EXPECT_EQ(next.GetOptions(), "YN01000000");
    EXPECT_EQ(RunModalWithStep<CVKGenerateCallStacksDlg>(next, [](CVKGenerateCallStacksDlg&) {}), IDCANCEL);
}
