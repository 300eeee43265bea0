// Collection management's split dialog as the job-wait split opens it, on the demo host and
// by clicks and keys: the collection's intervals come from the host, the mode and toggle
// change the fields and their labels, a series is checked against the collection's size,
// a range given by time becomes the intervals the host finds inside it, the batch box is
// remembered also when the dialog is cancelled, and the definition's split of a series
// reaches the host.
#include "AppHostSuite.h"
#include "CodeLookups.h"
#include "JobWait.h"
#include "JobWaitLinks.h"
#include "ModalDialogRun.h"
#include "PumpUntil.h"
#include "ReportDefinitionServices.h"
#include "ServerRoutineMgr.h"
#include "SingleValueQuery.h"
#include "StoredProcedureMgrLink.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelSplitCollectionDlg.h"
#include "VorskDataDefinition.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace
{
using Dlg = CVantrelSplitCollectionDlg;

class SplitCollectionDlgHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        // As the program's start: the definitions' preparation, then the component's own.
        InstallReportDefinitions();
        InstallJobWait();
        CVantrelPreferences::SetInt(Dlg::kBatchPreference, 0, TRUE);
        m_member = First("SELECT COLNAME AS V FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK' "
                         "ORDER BY COLNAME");
        RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H82CINTI", nullptr);
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem, "CREATE ALIAS QGPL/H82CINTI FOR VKDATA1/QAPYVKINTI(" + m_member + ")", nullptr));
    }
    void TearDown() override
    {
        SetSplitCollectionDialog(nullptr);
        SetStoredProcedureMgrFactory(nullptr);
        AppHostSuite::TearDown();
    }
    CString First(const CString& sql)
    {
        CString value;
        EXPECT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(), sql, 1, "V", value)) << sql.ToStdString();
        return value.Trim();
    }
    // The registered split dialog asked for VKDATA1's collection, answered by the step.
    BOOL Ask(const std::function<void(Dlg&)>& step, CSplitCollectionChoice& choice, const CString& from = CString(),
             const CString& to = CString())
    {
        const SplitCollectionDialog dialog = GetSplitCollectionDialog();
        EXPECT_TRUE(dialog) << "the job-wait install registers the split dialog";
        if (!dialog)
            return FALSE;
        const CSplitCollectionRequest request{kSystem, "VKDATA1", m_member, "750", m_window.get(), from, to, 1};
        BOOL result = FALSE;
        EXPECT_TRUE(AnswerModalDuring<Dlg>(step, [&] { result = dialog(request, choice); }));
        return result;
    }
    static void Click(Dlg& dialog, int id)
    {
        QWidget* button = dialog.GetDlgItem(id)->GetWidget();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    static void Retype(Dlg& dialog, int id, const QString& text)
    {
        QWidget* edit = dialog.GetDlgItem(id)->GetWidget();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }
    static CString Text(Dlg& dialog, int id)
    {
        CString text;
        dialog.GetDlgItem(id)->GetWindowText(text);
        return text;
    }
    static bool Shown(Dlg& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible() != FALSE; }
    CString m_member;
};
} // namespace

// No time given: the range is by intervals. The series of equal parts is refused while its
// stem is too long or its parts too many, and goes back to the caller once it is right.
TEST_F(SplitCollectionDlgHostTest, ASeriesByIntervalsIsCheckedAgainstTheCollectionsSize)
{
    ASSERT_FALSE(m_member.IsEmpty());
    const CString total = First("SELECT COUNT(*) AS V FROM QGPL/H82CINTI");
    const CString last = First("SELECT MAX(INTERVAL) AS V FROM QGPL/H82CINTI");
    const int per = (TextToInt(total) + 1) / 2;
    ASSERT_GT(per, 0);
    struct Seen
    {
        CString total, first, last, startLabel, seriesLabel, minutesLabel, toggle, longStem, noParts;
        bool endShown = false, pickerShown = true, endShownInSeries = true;
    } seen;
    CSplitCollectionChoice choice;
    const BOOL ok = Ask(
        [&](Dlg& dialog)
        {
            seen.total = Text(dialog, Dlg::IDC_SPLIT_TOTAL);
            seen.first = Text(dialog, Dlg::IDC_SPLIT_FIRST);
            seen.last = Text(dialog, Dlg::IDC_SPLIT_LAST);
            seen.startLabel = Text(dialog, Dlg::IDC_SPLIT_START_LABEL);
            seen.endShown = Shown(dialog, Dlg::IDC_SPLIT_END);
            seen.pickerShown = Shown(dialog, Dlg::IDC_SPLIT_START_PICKER);
            Click(dialog, Dlg::IDC_SPLIT_SERIES);
            seen.seriesLabel = Text(dialog, Dlg::IDC_SPLIT_START_LABEL);
            seen.endShownInSeries = Shown(dialog, Dlg::IDC_SPLIT_END_LABEL);
            Click(dialog, Dlg::IDC_SPLIT_BY_TIME);
            seen.minutesLabel = Text(dialog, Dlg::IDC_SPLIT_START_LABEL);
            seen.toggle = Text(dialog, Dlg::IDC_SPLIT_BY_TIME);
            Click(dialog, Dlg::IDC_SPLIT_BY_TIME);
            Retype(dialog, Dlg::IDC_SPLIT_NAME, "VKPARTS01");
            Retype(dialog, Dlg::IDC_SPLIT_START, QString::number(per));
            ClickDialogControl(dialog, IDOK);
            seen.longStem = dialog.m_strLastError;
            Retype(dialog, Dlg::IDC_SPLIT_NAME, "vkpart");
            Retype(dialog, Dlg::IDC_SPLIT_START, "0");
            ClickDialogControl(dialog, IDOK);
            seen.noParts = dialog.m_strLastError;
            Retype(dialog, Dlg::IDC_SPLIT_START, QString::number(per));
            ClickDialogControl(dialog, IDOK);
        },
        choice);
    EXPECT_EQ(seen.total, total) << Logged().right(2000).toStdString();
    EXPECT_EQ(seen.first, "1");
    EXPECT_EQ(seen.last, last);
    EXPECT_EQ(seen.startLabel, "Start interval:");
    EXPECT_TRUE(seen.endShown);
    EXPECT_FALSE(seen.pickerShown);
    EXPECT_EQ(seen.seriesLabel, "Intervals:");
    EXPECT_FALSE(seen.endShownInSeries);
    EXPECT_EQ(seen.minutesLabel, "Minutes:");
    EXPECT_EQ(seen.toggle, "Select interval range");
    EXPECT_EQ(seen.longStem, "The collection name is invalid.  It must be 8 characters or less.");
    EXPECT_EQ(seen.noParts, "The intervals value is invalid.  A maximum of 99 split collections can be created and "
                            "the value is too small.");
    ASSERT_TRUE(ok);
    EXPECT_TRUE(choice.bEqualParts);
    EXPECT_EQ(choice.strNewName, "VKPART");
    EXPECT_EQ(choice.strTargetLibrary, "VKDATA1");
    EXPECT_EQ(choice.iFirst, per);
    EXPECT_EQ(choice.iLastInterval, TextToInt(last));
    EXPECT_TRUE(choice.bTargetHasFiles) << "VKDATA1 holds the run information file";
    EXPECT_FALSE(choice.bBatch);
}

// A time range from the caller opens the range by time; OK hands back the intervals the
// host finds inside it.
TEST_F(SplitCollectionDlgHostTest, ARangeByTimeBecomesTheIntervalsInsideIt)
{
    ASSERT_FALSE(m_member.IsEmpty());
    const CString from = First("SELECT CHAR(ISTARTTOD) AS V FROM QGPL/H82CINTI WHERE INTERVAL = 2");
    const CString to = First("SELECT CHAR(IENDTOD) AS V FROM QGPL/H82CINTI WHERE INTERVAL = 3");
    ASSERT_EQ(from.GetLength(), 26) << from.ToStdString();
    bool pickerShown = false;
    CString label;
    CSplitCollectionChoice choice;
    const BOOL ok = Ask(
        [&](Dlg& dialog)
        {
            pickerShown = Shown(dialog, Dlg::IDC_SPLIT_START_PICKER) && !Shown(dialog, Dlg::IDC_SPLIT_START);
            label = Text(dialog, Dlg::IDC_SPLIT_START_LABEL);
            Retype(dialog, Dlg::IDC_SPLIT_NAME, "VKRANGE");
            ClickDialogControl(dialog, IDOK);
        },
        choice, from, to);
    EXPECT_TRUE(pickerShown);
    EXPECT_EQ(label, "Start time:");
    ASSERT_TRUE(ok);
    EXPECT_FALSE(choice.bEqualParts);
    EXPECT_EQ(choice.iFirst, 2);
    EXPECT_EQ(choice.iSecond, 3);
}

TEST_F(SplitCollectionDlgHostTest, TheBatchBoxIsRememberedWhenTheDialogIsCancelled)
{
    CSplitCollectionChoice choice;
    // The box is read with the other controls by a click on a mode.
    EXPECT_FALSE(Ask(
        [&](Dlg& dialog)
        {
            Click(dialog, Dlg::IDC_SPLIT_BATCH);
            Click(dialog, Dlg::IDC_SPLIT_RANGE);
        },
        choice));
    EXPECT_EQ(CVantrelPreferences::GetInt(Dlg::kBatchPreference, 0), 1);
}

// The job-wait definition's split through the dialog, by clicks, onto the host: a series of
// parts of as many intervals as asked becomes collections of the target library.
TEST_F(SplitCollectionDlgHostTest, TheJobWaitSplitsSeriesReachesTheHost)
{
    ASSERT_FALSE(m_member.IsEmpty());
    const int last = TextToInt(First("SELECT MAX(INTERVAL) AS V FROM QGPL/H82CINTI"));
    ASSERT_GT(last, 60);
    CServerRoutineMgr::Install();
    CVorskDataDefinition definition(m_window.get());
    definition.m_strSystemName = kSystem;
    definition.m_strLibraryName = definition.m_strCollectionLib = "VKDATA1";
    definition.m_strMemberName = definition.m_strCollectionName = m_member;
    const bool shown = AnswerModalDuring<Dlg>(
        [&](Dlg& dialog)
        {
            Click(dialog, Dlg::IDC_SPLIT_SERIES);
            Retype(dialog, Dlg::IDC_SPLIT_START, "60");
            Retype(dialog, Dlg::IDC_SPLIT_NAME, "h82part");
            Retype(dialog, Dlg::IDC_SPLIT_TARGET, "userlib");
            ClickDialogControl(dialog, IDOK);
        },
        [&] { definition.SplitCollection(m_window.get(), CString(), CString(), CString(), CString()); });
    ASSERT_TRUE(shown);
    const int parts = (last + 59) / 60 - (last % 60 == 1 ? 1 : 0);
    const CString lastPart = "H82PART" + PadLeftZeros(CString::Formatted("%d", parts), 2);
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            return First("SELECT COUNT(*) AS V FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'USERLIB' AND COLNAME LIKE "
                         "'H82PART%'") == CString::Formatted("%d", parts);
        },
        60000))
        << Logged().right(2000).toStdString();
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H82CPART", nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "CREATE ALIAS QGPL/H82CPART FOR USERLIB/QAPYVKINTI(" + lastPart + ")", nullptr));
    EXPECT_EQ(First("SELECT MAX(INTERVAL) AS V FROM QGPL/H82CPART"), CString::Formatted("%d", last));
}
