// The reports the job-wait menus open, caught by a recording opener instead of a viewer.
#include "VorskDataDefinition.h"

#include "JobWaitIds.h"
#include "JobWaitDoubles.h"
#include "ReportDefinitionServices.h"
#include "SqlTestSupport.h"
#include "StackSearchPattern.h"
#include "VantrelDBConnectionMap.h"
#include "VorskDataManager.h"
#include "VKWaitObjectOptionsDlg.h"
#include "WaitBuckets.h"
#include "CMenu.h"
#include "ModalDialogRun.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <memory>

namespace
{
class VorskDrillDownTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app = std::make_unique<SqlTestAppWnd>("", "");
        InstallReportDefinitions();
        m_definition.m_strSystemName = "LOCAL_HOSTLESS";
        m_definition.SetReportOSVRM("750");
        m_definition.m_strSelectedInterval = "3";
        m_definition.m_strTaskCount = "12";
        m_definition.m_strHolderTaskCount = "99";
        // A pool grouping: the copies take their identity from the rows, not from a host.
        m_definition.m_iJobGroupType = 6;
    }
    void TearDown() override
    {
        // Texts posted to the message bar are delivered before the window goes.
        QCoreApplication::processEvents();
        m_opener.m_opened.clear();
        SetReportDefinitionLink(nullptr);
        CVantrelDBConnectionMap::DisconnectAll(CString());
        m_app.reset();
    }
    std::unique_ptr<SqlTestAppWnd> m_app;
    RecordingReportOpener m_opener;
    CVorskDataDefinition m_definition;
};

TEST(StackSearchPatternTest, LevelsAtTheirDistance)
{
    const CString gap24 = " '________________________' || ";
    const CString gap32 = " '________________________________' || ";
    CString pattern;
    ASSERT_EQ(BuildStackSearchPattern({"006BBBB", "003AAAA"}, pattern), StackPatternResult::Built);
    EXPECT_EQ(pattern, "'%' || x'AAAA' ||" + gap24 + gap32 + gap32 + "x'BBBB' ||'%'");
    ASSERT_EQ(BuildStackSearchPattern({"004AA", "005BB"}, pattern), StackPatternResult::Built);
    EXPECT_EQ(pattern, "'%' || x'AA' ||" + gap24 + "x'BB' ||'%'");
    const struct
    {
        std::vector<CString> selection;
        StackPatternResult result;
    } cases[] = {{{"001AA", "040BB"}, StackPatternResult::RangeTooWide},
                 {{"001AA", "031BB"}, StackPatternResult::Built},
                 {{"001AA", "002B'"}, StackPatternResult::NotHexadecimal},
                 {{"00xAA"}, StackPatternResult::NotHexadecimal}};
    for (const auto& c : cases)
        EXPECT_EQ(BuildStackSearchPattern(c.selection, pattern), c.result) << c.selection.back().ToStdString();
}

TEST_F(VorskDrillDownTest, CallStackReports)
{
    m_definition.m_strTBTAddress = "8000000000001234";
    m_definition.m_strProcName = "procA";
    m_definition.m_strOffset = "0040";
    m_definition.RunCallStackReport(6051);
    ASSERT_EQ(m_opener.m_opened.size(), 1u);
    EXPECT_GE(m_opener.m_opened[0]->m_strSQL.Find("X'8000000000001234'"), 0) << m_opener.m_opened[0]->m_strSQL.ToStdString();
    EXPECT_EQ(m_opener.m_opened[0]->m_strReportDesc, "Threads calling this procedure for procedure procA offset 0040");
    EXPECT_EQ(m_opener.m_opened[0]->m_strReportSubType, "TBT");

    const char* refused[] = {"12' OR 1=1", "", "80G0"};
    for (const char* address : refused)
    {
        m_definition.m_strTBTAddress = address;
        m_definition.RunCallStackReport(6051);
    }
    EXPECT_EQ(m_opener.m_opened.size(), 1u) << "no report with an address that is not hexadecimal";

    m_definition.m_strSelectedInterval = "3 OR 1=1";
    m_definition.RunCallStackReport(6052);
    EXPECT_EQ(m_opener.m_opened.size(), 1u);
    m_definition.m_strSelectedInterval = "3";
    m_definition.RunCallStackReport(6052);
    ASSERT_EQ(m_opener.m_opened.size(), 2u);
    EXPECT_GE(m_opener.m_opened[1]->m_strSQL.Find("WHERE INTERVAL = 3"), 0);

    m_definition.m_arrStackSelection = {"003AAAA", "006BBBB"};
    m_definition.RunCallStackReport(6050);
    ASSERT_EQ(m_opener.m_opened.size(), 3u);
    EXPECT_GE(m_opener.m_opened[2]->m_strSQL.Find("WHERE STACK LIKE '%' || x'AAAA' ||"), 0);
    const size_t messages = m_app->Texts().size();
    m_definition.m_arrStackSelection = {"001AAAA", "040BBBB"};
    m_definition.RunCallStackReport(6050);
    EXPECT_EQ(m_opener.m_opened.size(), 3u);
    ASSERT_EQ(m_app->Texts().size(), messages + 1);
    EXPECT_EQ(m_app->Texts().back(), kStackRangeTooWide);
    m_definition.RunCallStackReport(6099);
    EXPECT_EQ(m_opener.m_opened.size(), 3u) << "no catalogue entry";
}

TEST_F(VorskDrillDownTest, HolderReportsWithoutRows)
{
    // Opened from a thread report: the holder report is found whatever the report's own subcategory.
    m_definition.m_ReportRecord.m_strReportSubType = "THREADS";
    EXPECT_FALSE(m_definition.InstantiateReport(49040, {}, nullptr));
    ASSERT_EQ(m_opener.m_opened.size(), 1u);
    const CVorskDataDefinition& holder = *m_opener.m_opened[0];
    EXPECT_EQ(holder.m_strReportDesc, "Holder by interval for interval 3");
    EXPECT_EQ(holder.m_strTaskCount, "12") << "commands from 3000 on carry the row's own task count";
    EXPECT_GE(holder.m_strParameterizedSQL.Find("WHERE W.TASKCOUNT = <<TASKCOUNT>> AND W.INTERVAL = <<INTERVAL>>"), 0)
        << "the holder of the row's wait in the row's interval";

    const size_t messages = m_app->Texts().size();
    m_definition.InstantiateReport(56899, {}, nullptr);
    const std::vector<CString> texts = m_app->Texts();
    EXPECT_NE(std::find(texts.begin() + static_cast<std::ptrdiff_t>(messages), texts.end(),
                        CString("Unable to retrieve graph definition for graph ID = 55899")),
              texts.end())
        << "56899 is no holder report";
    m_definition.InstantiateReport(49999, {}, nullptr);
    EXPECT_EQ(m_app->Texts().back(), "Unable to retrieve SQL statement for this report; SREFNO 999");
    EXPECT_EQ(m_opener.m_opened.size(), 1u) << "a report that could not be prepared does not open";

    m_opener.m_bViewer = false;
    const size_t before = m_opener.m_opened.size();
    m_definition.InstantiateReport(49040, {}, nullptr);
    EXPECT_EQ(m_opener.m_opened.size(), before);
    EXPECT_EQ(m_app->Texts().back(), "Unable to create report because a Data Viewer window could not be created");
}

TEST_F(VorskDrillDownTest, OneReportPerRowAskingFromSixRows)
{
    CVorskDataDefinition rowsDefinition("LOCAL_VANTREL_UI", "", "", "");
    rowsDefinition.m_iDataSourceKind = 5;
    rowsDefinition.SetSQL("SELECT 12 AS TASKCOUNT, '' AS INTERVAL, 7 AS MININT, 'JOB' AS TDEJOBNAME FROM QAZKMOT "
                          "LIMIT 6");
    CVorskDataManager manager(&rowsDefinition, nullptr, FALSE, 5, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 6, FALSE, FALSE, FALSE, -1));
    const std::vector<int> five{0, 1, 2, 3, 4};
    m_definition.InstantiateReport(49040, five, &manager);
    ASSERT_EQ(m_opener.m_opened.size(), 5u);
    EXPECT_EQ(m_opener.m_opened[0]->m_strReportDesc, "Holder by interval for interval 7") << "MININT when INTERVAL is empty";
    EXPECT_EQ(m_opener.m_opened[0]->m_strTaskCount, "12");

    const size_t messages = m_app->Texts().size();
    const std::vector<int> six{0, 1, 2, 3, 4, 5};
    m_definition.InstantiateReport(49040, six, &manager);
    EXPECT_EQ(m_opener.m_opened.size(), 5u) << "the question was not answered Yes";
    ASSERT_GT(m_app->Texts().size(), messages);
    EXPECT_EQ(m_app->Texts()[messages], "This action will produce 6 reports.  Are you sure you wish to do this?");
}
// Opens the combo's list by its key and picks the row by keys.
void PickListRow(CComboBox& combo, int row)
{
    auto* box = qobject_cast<QComboBox*>(combo.GetWidget());
    ASSERT_NE(box, nullptr);
    QWidget* target = box->lineEdit() ? static_cast<QWidget*>(box->lineEdit()) : box;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    QTest::keyClick(target, Qt::Key_F4);
    ASSERT_TRUE(PumpUntil([&] { return box->view()->isVisible(); }, 15000));
    while (box->view()->currentIndex().row() < row)
        QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return !box->view()->isVisible(); }, 15000));
}

TEST_F(VorskDrillDownTest, TheWaitObjectMenuHoldsThreeQuestionsOfFourChoicesEach)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 100, "Other");
    m_definition.BuildWaitObjectMenu(menu.GetSafeHmenu(), "ORDERS", "0D50", "80000000A3F10003");
    ASSERT_EQ(menu.GetMenuItemCount(), 4);
    const struct
    {
        const char* question;
        const char* firstSet;
        int firstBase;
        const char* secondSet;
        int secondBase;
    } expected[] = {
        {"Total occurrences", "for interval 3", 29000, "for all intervals", 29050},
        {"Jobs with this occurrence", "for interval 3", 29200, "for all intervals", 29250},
        {"Occurrences by interval", "for this job/task/thread", 29450, "for all jobs", 29400},
    };
    for (int i = 0; i < 3; ++i)
    {
        CString text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        EXPECT_EQ(text, expected[i].question);
        CMenu* question = menu.GetSubMenu(i);
        ASSERT_NE(question, nullptr);
        ASSERT_EQ(question->GetMenuItemCount(), 2);
        for (int s = 0; s < 2; ++s)
        {
            question->GetMenuString(static_cast<UINT>(s), text, MF_BYPOSITION);
            EXPECT_EQ(text, s == 0 ? expected[i].firstSet : expected[i].secondSet);
            CMenu* set = question->GetSubMenu(s);
            ASSERT_NE(set, nullptr);
            const int base = s == 0 ? expected[i].firstBase : expected[i].secondBase;
            const char* labels[] = {"by object name ORDERS", "by object type 0D50",
                                    "by object handle 80000000A3F10003", "by user-defined criteria"};
            ASSERT_EQ(set->GetMenuItemCount(), 4);
            for (int k = 0; k < 4; ++k)
            {
                EXPECT_EQ(set->GetMenuItemID(k), static_cast<UINT>(base + k + 1));
                set->GetMenuString(static_cast<UINT>(k), text, MF_BYPOSITION);
                EXPECT_EQ(text, labels[k]);
            }
        }
    }
}

TEST_F(VorskDrillDownTest, AWaitObjectCommandOpensItsReportOnACopy)
{
    EXPECT_TRUE(m_definition.DisplayWaitObjectReport(29002, "ORDERS", "0D50", "80000000A3F10003"));
    ASSERT_EQ(m_opener.m_opened.size(), 1u);
    const CVorskDataDefinition& report = *m_opener.m_opened[0];
    EXPECT_EQ(report.m_strReportCategory, "DTL");
    EXPECT_TRUE(report.m_strReportSubType.IsEmpty());
    EXPECT_FALSE(report.m_bGraphMode);
    EXPECT_EQ(report.m_strReportDesc, "Total occurrences having INTERVAL >= 3 AND INTERVAL <= 3 AND WOOBJTYP = '0D50'");
    EXPECT_GE(report.m_strSQL.Find("GROUP BY OBJDESC, WOOBJTYP"), 0) << report.m_strSQL.ToStdString();
    EXPECT_EQ(report.m_strTaskCount, "12");

    // A handle that is not hexadecimal opens nothing; neither does a missing viewer, which says so.
    EXPECT_FALSE(m_definition.DisplayWaitObjectReport(29003, "ORDERS", "0D50", "80' OR '1"));
    EXPECT_EQ(m_opener.m_opened.size(), 1u);
    m_opener.m_bViewer = false;
    EXPECT_FALSE(m_definition.DisplayWaitObjectReport(29451, "ORDERS", "0D50", ""));
    EXPECT_EQ(m_app->Texts().back(), "Unable to create report because a Data Viewer window could not be created");
}

TEST_F(VorskDrillDownTest, TheAnalystsWaitObjectCriteriaComeFromTheOptionsDialog)
{
    CWaitBucketList buckets;
    buckets.resize(6);
    for (int n = 1; n < 6; ++n)
        buckets[static_cast<size_t>(n)].m_strDescription = CString::Formatted("Bucket %d", n);
    m_definition.SetWaitBucketTable(&buckets);
    m_definition.SetEnums({"55 - Database record lock", "56 - Object lock"});
    // The bucket picked from its list, the report form and scope changed by clicks.
    bool answered = AnswerModalDuring<CVKWaitObjectOptionsDlg>(
        [&](CVKWaitObjectOptionsDlg& dialog)
        {
            ASSERT_EQ(dialog.GetScope(), 1) << "29454 asks for this job";
            auto* bucketCombo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CVKWaitObjectOptionsDlg::kWaitBucketCombo));
            ASSERT_NE(bucketCombo, nullptr);
            ASSERT_EQ(bucketCombo->GetCount(), 6) << "an empty item, then buckets 1 to 5";
            CString item;
            bucketCombo->GetLBText(5, item);
            EXPECT_EQ(item, "05 - Bucket 5");
            CComboBox* enums = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CVKWaitObjectOptionsDlg::kWaitEnumCombo));
            ASSERT_NE(enums, nullptr);
            EXPECT_EQ(enums->GetCount(), 3);
            CComboBox* names = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CVKWaitObjectOptionsDlg::kObjectNameCombo));
            ASSERT_NE(names, nullptr);
            ASSERT_EQ(names->GetCount(), 1);
            names->GetLBText(0, item);
            EXPECT_EQ(item, "ORDERS") << "the suggestion is only in the list";
            for (const int id : {CVKWaitObjectOptionsDlg::kObjectNameCombo, CVKWaitObjectOptionsDlg::kObjectTypeCombo,
                                 CVKWaitObjectOptionsDlg::kObjectAddressCombo})
            {
                CString shown;
                dialog.GetDlgItem(id)->GetWindowText(shown);
                EXPECT_TRUE(shown.IsEmpty()) << id;
            }
            PickListRow(*bucketCombo, 5);
            ClickDialogControl(dialog, CVKWaitObjectOptionsDlg::kAllJobsRadio);
            ClickDialogControl(dialog, IDOK);
        },
        [&] { m_definition.DisplayWaitObjectReport(29454, "ORDERS", "0D50", "80000000A3F10003"); });
    ASSERT_TRUE(answered);
    ASSERT_EQ(m_opener.m_opened.size(), 1u);
    EXPECT_EQ(m_opener.m_opened[0]->m_strSQL, "SELECT INTERVAL, COUNT(*) AS total FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>>  WHERE "
                                         "BLOCKBCKT = 05 GROUP BY INTERVAL ORDER BY INTERVAL")
        << "all jobs: no task count";

    // A bucket out of range keeps the dialog up with its message; Cancel then opens nothing.
    CString message;
    answered = AnswerModalDuring<CVKWaitObjectOptionsDlg>(
        [&](CVKWaitObjectOptionsDlg& dialog)
        {
            QWidget* edit = dialog.GetDlgItem(CVKWaitObjectOptionsDlg::kWaitBucketCombo)->GetWidget();
            if (auto* box = qobject_cast<QComboBox*>(edit); box && box->lineEdit())
                edit = box->lineEdit();
            QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
            QTest::keyClicks(edit, "33");
            ClickDialogControl(dialog, IDOK);
            EXPECT_TRUE(dialog.IsWindowVisible());
            if (dialog.m_pMessageBar)
                dialog.m_pMessageBar->GetWindowText(message);
        },
        [&] { EXPECT_FALSE(m_definition.DisplayWaitObjectReport(29004, "ORDERS", "0D50", "")); });
    ASSERT_TRUE(answered);
    EXPECT_EQ(message, "The current wait bucket specified is invalid.");
    EXPECT_EQ(m_opener.m_opened.size(), 1u);
}
} // namespace
