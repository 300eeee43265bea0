// The wait-bucket sheet from the main window's Edit menu: OK writes only changed pages to
// the user's workbench database (made on the first write), a failed write keeps the sheet
// open with the driver's text, and the reset goes back to the shipped values.
#include "PreferencesSheetFixture.h"

#include "ChildProcess.h"

#include "ColorDialogAnswer.h"
#include "ComboDropDown.h"
#include "CoreMessages.h"
#include "ListCtrlView.h"
#include "NextModalDialog.h"
#include "PreferencesIds.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPatternSelectionDlg.h"
#include "VantrelPreferencesBucketsSheet.h"
#include "WaitBucketTables.h"

#include <QtCore/QFile>

namespace
{
class WaitBucketSheetUserPathTest : public PreferencesSheetFixture
{
protected:
    static constexpr UINT kBucketPreferences = 33240;

    void SetUp() override
    {
        PreferencesSheetFixture::SetUp();
        RemoveUserDatabase();
    }
    void TearDown() override
    {
        RemoveUserDatabase();
        PreferencesSheetFixture::TearDown();
    }
    static void RemoveUserDatabase()
    {
        FreeWaitBucketCache();
        CVantrelDBConnectionMap::DisconnectAll(CString());
        QFile::remove(CWaitBucketTables::UserDatabasePath().Q());
    }
    static CVantrelPreferencesBucketsSheet* OpenBucketSheet()
    {
        for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
            if (auto* found = dynamic_cast<CVantrelPreferencesBucketsSheet*>(sheet); found && found->GetSafeHwnd())
                return found;
        return nullptr;
    }
    // Edit > Wait bucket preferences..., and the sheet once its colours page shows its rows.
    CVantrelPreferencesBucketsSheet* ChooseBucketPreferences()
    {
        EXPECT_TRUE(ClickMenuBarCommand(*m_window, "&Edit", kBucketPreferences));
        CVantrelPreferencesBucketsSheet* sheet = nullptr;
        PumpUntil(
            [&]
            {
                sheet = OpenBucketSheet();
                return sheet && PageReady(&sheet->m_colors);
            },
            10000);
        return sheet;
    }
    static void ClickRow(CListCtrl& list, int row, int column = 1, Qt::KeyboardModifiers keys = {})
    {
        auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
        ASSERT_NE(view, nullptr);
        const QRect cell = view->visualRect(view->model()->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, keys, cell.center());
    }
    // A click on the page's tab, and the page once it shows.
    template <class Page> static Page* ClickTab(CVantrelPreferencesBucketsSheet& sheet, Page& page, int tab)
    {
        CTabCtrl* tabs = sheet.GetTabControl();
        CRect rect;
        if (!tabs || !tabs->GetItemRect(tab, &rect))
            return nullptr;
        QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(rect.CenterPoint().x, rect.CenterPoint().y));
        return PumpUntil([&] { return PageReady(&page); }, 10000) ? &page : nullptr;
    }
    static std::vector<CWaitBucket> Stored()
    {
        std::vector<CWaitBucket> rows;
        CWaitBucketTables(nullptr).LoadAllBuckets(rows);
        return rows;
    }
    static bool UserDatabaseExists() { return QFile::exists(CWaitBucketTables::UserDatabasePath().Q()); }
    // What a new run of the program reads: the tool's lines, after its exit code 0.
    static QStringList NewRunReads(const QStringList& arguments)
    {
        const ChildResult run = RunChild(ProgramPath("vantrel_buckettool"), arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return run.out.split('\n', Qt::SkipEmptyParts);
    }
};
} // namespace

TEST_F(WaitBucketSheetUserPathTest, OKWritesChangedPagesOnlyAndTellsToRestart)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesBucketsSheet* sheet = ChooseBucketPreferences();
    ASSERT_NE(sheet, nullptr) << m_window->GetErrorText().GetString();
    ASSERT_EQ(sheet->m_colors.m_list.GetItemCount(), 3);
    EXPECT_EQ(sheet->m_colors.m_list.GetItemText(0, 1), "Disk page faults");

    // Looked at only: nothing is written, the notice is shown.
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, sheet->m_colors));
    EXPECT_FALSE(UserDatabaseExists());
    EXPECT_EQ(m_window->GetErrorText(), CVantrelPreferencesBucketsSheet::kRestartNotice);

    // A colour picked for the second row: every row is written back in list order.
    sheet = ChooseBucketPreferences();
    ASSERT_NE(sheet, nullptr);
    ClickRow(sheet->m_colors.m_list, 1);
    ASSERT_TRUE(PumpUntil([&] { return sheet->m_colors.m_strColor == "64,64,255"; }, 10000))
        << sheet->m_colors.m_strColor.GetString();
    bool answered = false;
    AnswerColorDialog(QColor(255, 0, 0), answered);
    ClickControl(sheet->m_colors, PreferencesIds::kBucketColor);
    ASSERT_TRUE(PumpUntil([&] { return sheet->m_colors.m_list.GetItemText(1, 2) == "255,0,0"; }, 10000));
    EXPECT_TRUE(answered);
    // And pattern 3 from the pattern dialog, by a click on its row and on OK.
    bool picked = false;
    OnNextModal<CVantrelPatternSelectionDlg>(
        [](CVantrelPatternSelectionDlg& dialog) { return dialog.GetSafeHwnd() && dialog.m_bInitDone; },
        [&](CVantrelPatternSelectionDlg& dialog)
        {
            ClickRow(*dialog.GetPatternList(), 3, 0);
            QTest::mouseClick(dialog.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
            picked = true;
        });
    ClickControl(sheet->m_colors, PreferencesIds::kBucketPattern);
    ASSERT_TRUE(PumpUntil([&] { return picked && sheet->m_colors.m_list.GetItemText(1, 3) == "3"; }, 10000))
        << sheet->m_colors.m_list.GetItemText(1, 3).GetString();
    m_window->SetError("", 0, 0, 0, FALSE, FALSE);
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, sheet->m_colors));
    EXPECT_TRUE(UserDatabaseExists()) << "the first write makes the user's copy";
    std::vector<CWaitBucket> rows = Stored();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].m_strColor, "0,0,160");
    EXPECT_EQ(rows[1].m_strColor, "255,0,0");
    EXPECT_EQ(rows[1].m_iPattern, 3);
    EXPECT_EQ(rows[2].m_strDescription, "Seize contention");
    EXPECT_EQ(m_window->GetErrorText(), CVantrelPreferencesBucketsSheet::kRestartNotice);
    // A new process draws the bucket in the new colour and pattern in every release; the
    // other buckets keep theirs.
    const QStringList releases{"710", "720", "730", "740", "750"};
    const QStringList buckets = NewRunReads(QStringList{"buckets"} + releases);
    for (const QString& release : releases)
    {
        SCOPED_TRACE(release.toStdString());
        EXPECT_TRUE(buckets.contains(release + "|5|Disk page faults|255,0,0|3")) << buckets.join(" / ").toStdString();
        EXPECT_TRUE(buckets.contains(release + "|1|Dispatched CPU|0,128,0|0"));
        EXPECT_TRUE(buckets.contains(release + "|15|Seize contention|255,96,96|4"));
    }

    // Its second page: a wait added to the end is stored in the list's order; the dump
    // names the page.
    sheet = ChooseBucketPreferences();
    ASSERT_NE(sheet, nullptr);
    auto* waits = ClickTab(*sheet, sheet->m_waits, 1);
    ASSERT_NE(waits, nullptr);
    EXPECT_EQ(sheet->DumpViewInfo(), "CVantrelPreferencesBucketsSheet\r\n<page=1>*;\r\n");
    ASSERT_EQ(waits->m_list.GetItemCount(), 3);
    EXPECT_FALSE(waits->GetDlgItem(PreferencesIds::kBucketRemove)->IsWindowEnabled());
    ComboDropDown::Pick(*waits, PreferencesIds::kBucketCombo, "Seize contention");
    ClickControl(*waits, PreferencesIds::kBucketAdd);
    ASSERT_EQ(waits->m_list.GetItemCount(), 4);
    ClickControl(*waits, PreferencesIds::kBucketAdd);
    EXPECT_EQ(waits->m_list.GetItemCount(), 4) << "a listed wait is not added twice";
    // Two rows selected with the control key go together.
    ClickRow(waits->m_list, 0, 0);
    EXPECT_TRUE(waits->GetDlgItem(PreferencesIds::kBucketRemove)->IsWindowEnabled());
    ClickRow(waits->m_list, 2, 0, Qt::ControlModifier);
    ClickControl(*waits, PreferencesIds::kBucketRemove);
    ASSERT_EQ(waits->m_list.GetItemCount(), 2);
    EXPECT_FALSE(waits->GetDlgItem(PreferencesIds::kBucketRemove)->IsWindowEnabled());
    // One more at the end: the list's order is no sorted one.
    ComboDropDown::Pick(*waits, PreferencesIds::kBucketCombo, "Disk page faults");
    ClickControl(*waits, PreferencesIds::kBucketAdd);
    ASSERT_EQ(waits->m_list.GetItemCount(), 3);
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *waits));
    FreeWaitBucketCache();
    CVantrelDBConnectionMap::DisconnectAll(CString());
    const CWaitBucketList* stored = GetWaitsOfInterest(nullptr);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->size(), 3u);
    EXPECT_EQ((*stored)[0].m_strDescription, "Disk non fault reads");
    EXPECT_EQ((*stored)[1].m_strDescription, "Seize contention");
    EXPECT_EQ((*stored)[2].m_strDescription, "Disk page faults");
    // And so in a new process, from rows numbered in the list's order.
    EXPECT_EQ(NewRunReads({"waits"}),
              QStringList({"Disk non fault reads", "Seize contention", "Disk page faults", "0=Disk non fault reads",
                           "1=Seize contention", "2=Disk page faults"}));
    EXPECT_EQ(Stored().size(), 3u) << "the colours page was not changed and kept its rows";
}

TEST_F(WaitBucketSheetUserPathTest, AFailedWriteKeepsTheSheetOpenAndTheResetRemovesTheUsersFile)
{
    CString error;
    ASSERT_TRUE(CWaitBucketTables::EnsureUserDatabase(error)) << error.GetString();
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesBucketsSheet* sheet = ChooseBucketPreferences();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->m_colors.m_list.GetItemCount(), 3);

    // The user's file stops being a database while the sheet is open.
    CVantrelDBConnectionMap::DisconnectAll(CString());
    const QByteArray garbage(2048, 'g');
    {
        QFile file(CWaitBucketTables::UserDatabasePath().Q());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(garbage);
    }
    bool answered = false;
    AnswerColorDialog(QColor(1, 2, 3), answered);
    ClickControl(sheet->m_colors, PreferencesIds::kBucketColor);
    ASSERT_TRUE(PumpUntil([&] { return sheet->m_colors.m_list.GetItemText(0, 2) == "1,2,3"; }, 10000));
    m_window->SetError("", 0, 0, 0, FALSE, FALSE);
    const HWND handle = sheet->GetSafeHwnd();
    sheet->m_colors.m_strLastMessage.Empty();
    ASSERT_NO_FATAL_FAILURE(ClickPageOK(sheet->m_colors));
    ASSERT_TRUE(PumpUntil([&] { return !sheet->m_colors.m_strLastMessage.IsEmpty(); }, 10000));
    EXPECT_TRUE(IsWindow(handle)) << "a failed write keeps the sheet open";
    EXPECT_NE(m_window->GetErrorText(), CVantrelPreferencesBucketsSheet::kRestartNotice);
    {
        QFile file(CWaitBucketTables::UserDatabasePath().Q());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), garbage) << "nothing is overwritten";
    }

    // Reset after Yes: the file goes, the sheet closes without saving or notice.
    auto* colors = ClickTab(*sheet, sheet->m_colors, 0);
    ASSERT_NE(colors, nullptr);
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, colors]
                     {
                         CWnd* yes = colors->GetSafeHwnd() ? colors->GetDlgItem(ID_MESSAGE_BAR_YES) : nullptr;
                         if (!yes || !yes->IsWindowVisible())
                             return;
                         poll->stop();
                         poll->deleteLater();
                         QTest::mouseClick(yes->GetWidget(), Qt::LeftButton);
                     });
    poll->start(20);
    ClickControl(*colors, PreferencesIds::kBucketReset);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 10000));
    EXPECT_FALSE(UserDatabaseExists());
    EXPECT_NE(m_window->GetErrorText(), CVantrelPreferencesBucketsSheet::kRestartNotice);

    sheet = ChooseBucketPreferences();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->m_colors.m_list.GetItemCount(), 3) << "the shipped rows again";
    EXPECT_EQ(sheet->m_colors.m_list.GetItemText(0, 2), "0,0,160");
}
