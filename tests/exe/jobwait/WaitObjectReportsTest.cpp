// The wait-object reports: the statements the menus' commands build, the options dialog's
// checks, and the reports the definition opens, caught by a recording opener.
#include "VorskDataDefinition.h"

#include "CMenu.h"
#include "JobWaitLinks.h"
#include "ModalDialogRun.h"
#include "PopupChooser.h"
#include "ReportDefinitionServices.h"
#include "SqlTestSupport.h"
#include "VKWaitObjectOptionsDlg.h"
#include "VantrelDBConnectionMap.h"
#include "WaitBuckets.h"
#include "WaitObjectStatement.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <memory>

namespace
{
const CString kTable = "QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>>";
const CString kJoin = " A LEFT OUTER JOIN QZKMGUI/QAZKMOT B ON A.WOOBJTYP = B.HEXSOBJYP ";

struct StatementCase
{
    const char* what;
    int id;
    const char* name;
    const char* type;
    const char* handle;
    int release;
    CString sql;
    CString title;
};

TEST(WaitObjectStatementTest, CommandsBuildTheirStatements)
{
    const CString jobs = "SELECT INTERVAL, TASKCOUNT, TDEJOBNAME, THREADID, THRDSTATUS, CURRUP, WOOBJLIB, WOOBJNAM, "
                         "OBJDESC, WOOBJTYP, LICWOHNDL, BLOCKBCKT, BLOCKENUM, LICWO, CURRWTDUR FROM " +
                         kTable + kJoin;
    const StatementCase cases[] = {
        {"29002: the type alone, two blanks before WHERE", 29002, "ORDERS", "0D50", "80000000A3F10003", 750,
         "SELECT COUNT(*) AS total, OBJDESC, WOOBJTYP FROM " + kTable + kJoin +
             " WHERE INTERVAL >= 3 AND INTERVAL <= 3 AND WOOBJTYP = '0D50' GROUP BY OBJDESC, WOOBJTYP",
         "Total occurrences having INTERVAL >= 3 AND INTERVAL <= 3 AND WOOBJTYP = '0D50'"},
        {"29401 at 710: no object library", 29401, "ORDERS", "0D50", "", 710,
         "SELECT INTERVAL, COUNT(*) AS total, WOOBJNAM FROM " + kTable +
             "  WHERE WOOBJNAM = 'ORDERS' GROUP BY INTERVAL, WOOBJNAM ORDER BY INTERVAL",
         "Occurrences by interval having WOOBJNAM = 'ORDERS'"},
        {"29401 at 720: the library before the name", 29401, "ORDERS", "", "", 720,
         "SELECT INTERVAL, COUNT(*) AS total, WOOBJLIB, WOOBJNAM FROM " + kTable +
             "  WHERE WOOBJNAM = 'ORDERS' GROUP BY INTERVAL, WOOBJLIB, WOOBJNAM ORDER BY INTERVAL",
         "Occurrences by interval having WOOBJNAM = 'ORDERS'"},
        {"29451: this job's task count", 29451, "ORDERS", "", "", 720,
         "SELECT INTERVAL, COUNT(*) AS total, WOOBJLIB, WOOBJNAM FROM " + kTable +
             "  WHERE TASKCOUNT = 12 AND WOOBJNAM = 'ORDERS' GROUP BY INTERVAL, WOOBJLIB, WOOBJNAM ORDER BY INTERVAL",
         "Occurrences by interval having TASKCOUNT = 12 AND WOOBJNAM = 'ORDERS'"},
        {"29253: jobs by handle", 29253, "ORDERS", "0D50", "80000000A3F10003", 720,
         jobs + " WHERE LICWOHNDL = x'80000000A3F10003' ORDER BY INTERVAL, TASKCOUNT",
         "Jobs having LICWOHNDL = x'80000000A3F10003'"},
        {"29053: a handle groups by every object column", 29053, "", "", "80000000A3F10003", 710,
         "SELECT COUNT(*) AS total, LICWOHNDL, WOOBJNAM, OBJDESC, WOOBJTYP FROM " + kTable + kJoin +
             " WHERE LICWOHNDL = x'80000000A3F10003' GROUP BY LICWOHNDL, WOOBJNAM, OBJDESC, WOOBJTYP",
         "Total occurrences having LICWOHNDL = x'80000000A3F10003'"},
        {"29201: a name's apostrophes are doubled", 29201, "O'HARA", "", "", 720,
         jobs + " WHERE INTERVAL >= 3 AND INTERVAL <= 3 AND WOOBJNAM = 'O''HARA' ORDER BY INTERVAL, TASKCOUNT",
         "Jobs having INTERVAL >= 3 AND INTERVAL <= 3 AND WOOBJNAM = 'O''HARA'"},
    };
    for (const StatementCase& c : cases)
    {
        CWaitObjectQuery query;
        query.strName = c.name;
        query.strType = c.type;
        query.strHandle = c.handle;
        int subChoice = 0;
        ASSERT_TRUE(DecodeWaitObjectCommand(c.id, "3", query, subChoice)) << c.what;
        CString sql, title, refused;
        ASSERT_TRUE(BuildWaitObjectStatement(query, kTable, c.release, "12", sql, title, refused))
            << c.what << ": " << refused.ToStdString();
        EXPECT_EQ(sql, c.sql) << c.what;
        EXPECT_EQ(title, c.title) << c.what;
    }
}

TEST(WaitObjectStatementTest, TheAnalystsCriteriaFilterAndGroup)
{
    CWaitObjectQuery query;
    query.iKind = kTotalOccurrences;
    query.strName = "ORDERS";
    query.strType = "0D50";
    query.strEnum = "55";
    query.strBucket = "05";
    CString sql, title, refused;
    ASSERT_TRUE(BuildWaitObjectStatement(query, kTable, 750, "12", sql, title, refused));
    EXPECT_EQ(sql, "SELECT COUNT(*) AS total, OBJDESC, WOOBJTYP FROM " + kTable + kJoin +
                       " WHERE WOOBJNAM = 'ORDERS' AND WOOBJTYP = '0D50' AND BLOCKENUM = 55 AND BLOCKBCKT = 05 "
                       "GROUP BY OBJDESC, WOOBJTYP")
        << "a type groups by the type columns only; the name still filters";

    // Numbers and handles enter the statement only as digits.
    const struct
    {
        const char* what;
        CWaitObjectQuery query;
    } refusals[] = {
        {"a handle with a quote", {kTotalOccurrences, false, "", "", "", "", "80' OR '1", "", ""}},
        {"an interval that is not a number", {kJobsWithOccurrence, false, "1 OR 1=1", "3", "ORDERS", "", "", "", ""}},
        {"an open end", {kJobsWithOccurrence, false, "1", "", "ORDERS", "", "", "", ""}},
        {"this job without a task count", {kOccurrencesByInterval, true, "", "", "ORDERS", "", "", "", ""}},
        {"an enum of text", {kTotalOccurrences, false, "", "", "", "", "", "5 OR 1=1", ""}},
    };
    for (const auto& r : refusals)
    {
        CString refusedText;
        EXPECT_FALSE(BuildWaitObjectStatement(r.query, kTable, 750, "", sql, title, refusedText)) << r.what;
        EXPECT_FALSE(refusedText.IsEmpty()) << r.what;
    }

    int subChoice = 0;
    for (const int outside : {28999, 29000, 29005, 29100, 29300, 29455, 29500})
        EXPECT_FALSE(DecodeWaitObjectCommand(outside, "3", query, subChoice)) << outside;
}

TEST(WaitObjectOptionsChecksTest, FirstFailingCheckInOrder)
{
    const CString none;
    const CString atLeastOne = "Select at least one type of filter (object name, type, address, enum, bucket) for "
                               "this query and try again.";
    const CString address = "The object address does not contain valid characters";
    const CString type = "The object type does not contain valid characters or is of incorrect length.  Object "
                         "type must be specified as a 4 byte hexadecimal number.";
    const CString waitEnum = "The current wait enum specified is invalid.";
    const CString bucket = "The current wait bucket specified is invalid.";
    const struct
    {
        const char* name;
        const char* type;
        const char* address;
        const char* waitEnum;
        const char* bucket;
        CString message;
        const char* cutBucket;
    } cases[] = {
        {"", "", "", "", "", atLeastOne, ""},
        {"  ", " ", "", "", "", atLeastOne, ""},
        {"", "", "", "", "05 - Disk page faults", none, "05"},
        {"", "", "", "", "33", bucket, "33"},
        {"", "", "", "", "0", bucket, "0"},
        {"", "", "", "", "5 ", bucket, "5 "},
        {"", "", "", "1000", "", waitEnum, ""},
        {"", "", "", "12a", "", waitEnum, ""},
        {"", "", "", "1,2", "", waitEnum, ""},
        {"", "", "", "999 - Last", "", none, ""},
        {"", "0d5a", "", "", "", none, ""},
        {"", "0D5", "", "", "", type, ""},
        {"", "*ABC", "", "", "", none, ""},
        {"", "", "80 00", "", "", address, ""},
        {"", "", "****", "", "", none, ""},
        {"", "0D5", "80 00", "", "", address, ""},
        {"orders", "", "", "", "99", bucket, "99"},
    };
    for (const auto& c : cases)
    {
        CString name = c.name, objectType = c.type, objectAddress = c.address, enumText = c.waitEnum,
                bucketText = c.bucket;
        EXPECT_EQ(CVKWaitObjectOptionsDlg::CheckFilters(name, objectType, objectAddress, enumText, bucketText),
                  c.message)
            << c.name << "|" << c.type << "|" << c.address << "|" << c.waitEnum << "|" << c.bucket;
        if (c.message.IsEmpty() || c.message == bucket)
        {
            EXPECT_EQ(bucketText, c.cutBucket);
        }
    }
    CString name = " orders ", objectType = "0d50", objectAddress = "", enumText = "55 - Database record lock",
            bucketText = "";
    EXPECT_EQ(CVKWaitObjectOptionsDlg::CheckFilters(name, objectType, objectAddress, enumText, bucketText), none);
    EXPECT_EQ(name, "ORDERS");
    EXPECT_EQ(objectType, "0D50");
    EXPECT_EQ(enumText, "55");
}

class WaitObjectReportsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app = std::make_unique<SqlTestAppWnd>("", "");
        InstallReportDefinitions();
        SetJobWaitReportOpener(
            [this](CVorskDataDefinition* definition)
            {
                if (!m_bViewer)
                    return FALSE;
                m_opened.emplace_back(definition);
                return TRUE;
            });
        m_definition.m_strSystemName = "LOCAL_HOSTLESS";
        m_definition.SetReportOSVRM("750");
        m_definition.m_strSelectedInterval = "3";
        m_definition.m_strTaskCount = "12";
        m_buckets.resize(6);
        for (int n = 1; n < 6; ++n)
            m_buckets[static_cast<size_t>(n)].m_strDescription = CString::Formatted("Bucket %d", n);
        m_definition.SetWaitBucketTable(&m_buckets);
        m_definition.SetEnums({"55 - Database record lock", "56 - Object lock"});
    }
    void TearDown() override
    {
        QCoreApplication::processEvents();
        SetJobWaitReportOpener(nullptr);
        m_opened.clear();
        SetReportDefinitionLink(nullptr);
        CVantrelDBConnectionMap::DisconnectAll(CString());
        m_app.reset();
    }
    // Opens the combo's list by its key and picks the row by keys.
    static void PickListRow(CComboBox& combo, int row)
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
    std::unique_ptr<SqlTestAppWnd> m_app;
    CVorskDataDefinition m_definition;
    CWaitBucketList m_buckets;
    std::vector<std::unique_ptr<CVorskDataDefinition>> m_opened;
    bool m_bViewer = true;
};

TEST_F(WaitObjectReportsTest, TheMenuHoldsThreeQuestionsOfFourChoicesEach)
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

TEST_F(WaitObjectReportsTest, ACommandOpensItsReportOnACopy)
{
    EXPECT_TRUE(m_definition.DisplayWaitObjectReport(29002, "ORDERS", "0D50", "80000000A3F10003"));
    ASSERT_EQ(m_opened.size(), 1u);
    const CVorskDataDefinition& report = *m_opened[0];
    EXPECT_EQ(report.m_strReportCategory, "DTL");
    EXPECT_TRUE(report.m_strReportSubType.IsEmpty());
    EXPECT_FALSE(report.m_bGraphMode);
    EXPECT_EQ(report.m_strReportDesc, "Total occurrences having INTERVAL >= 3 AND INTERVAL <= 3 AND WOOBJTYP = '0D50'");
    EXPECT_GE(report.m_strSQL.Find("GROUP BY OBJDESC, WOOBJTYP"), 0) << report.m_strSQL.ToStdString();
    EXPECT_EQ(report.m_strTaskCount, "12");

    // A handle that is not hexadecimal opens nothing; neither does a missing viewer, which says so.
    EXPECT_FALSE(m_definition.DisplayWaitObjectReport(29003, "ORDERS", "0D50", "80' OR '1"));
    EXPECT_EQ(m_opened.size(), 1u);
    m_bViewer = false;
    EXPECT_FALSE(m_definition.DisplayWaitObjectReport(29451, "ORDERS", "0D50", ""));
    EXPECT_EQ(m_app->Texts().back(), "Unable to create report because a Data Viewer window could not be created");
}

TEST_F(WaitObjectReportsTest, TheAnalystsCriteriaComeFromTheOptionsDialog)
{
    // The bucket picked from its list, the report form and scope changed by clicks.
    bool answered = AnswerModalDuring<CVKWaitObjectOptionsDlg>(
        [&](CVKWaitObjectOptionsDlg& dialog)
        {
            ASSERT_EQ(dialog.GetScope(), 1) << "29454 asks for this job";
            CComboBox* buckets = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CVKWaitObjectOptionsDlg::kWaitBucketCombo));
            ASSERT_NE(buckets, nullptr);
            ASSERT_EQ(buckets->GetCount(), 6) << "an empty item, then buckets 1 to 5";
            CString item;
            buckets->GetLBText(5, item);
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
            PickListRow(*buckets, 5);
            ClickDialogControl(dialog, CVKWaitObjectOptionsDlg::kAllJobsRadio);
            ClickDialogControl(dialog, IDOK);
        },
        [&] { m_definition.DisplayWaitObjectReport(29454, "ORDERS", "0D50", "80000000A3F10003"); });
    ASSERT_TRUE(answered);
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0]->m_strSQL, "SELECT INTERVAL, COUNT(*) AS total FROM " + kTable +
                                         "  WHERE BLOCKBCKT = 05 GROUP BY INTERVAL ORDER BY INTERVAL")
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
    EXPECT_EQ(m_opened.size(), 1u);
}
} // namespace
