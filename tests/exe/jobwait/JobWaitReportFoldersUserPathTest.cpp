// The job-wait repository and the user reports that ask for a watched job, from the real
// main window and the demo host by real events: the repository lists the collections of
// both QZKMDR libraries, and a user report's job choice reads the library's watched jobs.
#include "JobWaitReportUserPath.h"

#include "CodeLookups.h"
#include "FolderVorsk.h"
#include "FolderVorskerRepository.h"
#include "FolderVorskerUserReport.h"
#include "ListRowMouse.h"
#include "NextModalDialog.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "ReportWindowHostSuite.h"
#include "TextHelpers.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VorskerSelectJobDlg.h"

#include <QtCore/QTimer>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

#include <algorithm>
#include <set>
#include <utility>

namespace
{
constexpr const char* kJobExample = "Example: intervals of a watched job";
constexpr const char* kThreadExample = "Example: intervals of a watched thread";

class JobWaitReportFoldersUserPathTest : public JobWaitReportUserPath
{
protected:
    LookupRows Rows(const CString& sql)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 1000, nullptr, rows)) << sql.ToStdString();
        return rows;
    }
    CString Count(const CString& sql)
    {
        const LookupRows rows = Rows(sql);
        return rows.rows.empty() ? CString("<failed>") : CString(rows.Value(0, "N")).Trim();
    }
    // By clicks: the tables of the collection's user-defined reports in the list, and the row
    // of the report of that title (-1 when the way failed).
    int OpenUserReports(const CString& library, const CString& collection, const CString& title)
    {
        if (!OpenCollectionFolder(library, collection, std::vector<CString>{"USER DEFINED REPORTS", "TABLES"}))
            return -1;
        int found = -1;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                if (m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size(); ++i)
                    if (auto* report = CFolder::IsValidFolder(shown[i])
                                           ? dynamic_cast<CFolderVorskerUserReport*>(shown[i])
                                           : nullptr;
                        report && report->GetEntry() && report->GetEntry()->m_strTitle == title)
                        found = static_cast<int>(i);
                return found >= 0;
            },
            30000))
            << title.ToStdString();
        return found;
    }
    void DoubleClickRow(int row)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        QTest::mouseDClick(ListRowMouse::Table(m_list->GetListCtrl())->viewport(), Qt::LeftButton, Qt::NoModifier,
                           ListRowMouse::RowCenter(m_list->GetListCtrl(), row));
    }
    static void Click(CWnd& dialog, UINT id)
    {
        QWidget* widget = dialog.GetDlgItem(static_cast<int>(id))->GetWidget();
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    int ReportRows(CVantrelSQLChildWnd& window)
    {
        CVantrelDataView* view = window.GetDataView();
        return view ? ReportWindowHostSuite::Model(*view)->rowCount() : -1;
    }
};

// The repository under the root lists the collections of both QZKMDR libraries, each with
// its own library; the libraries sub-root lists them among the job-wait libraries.
TEST_F(JobWaitReportFoldersUserPathTest, TheRepositoryListsTheCollectionsOfEveryRepositoryLibraryWithItsOwnLibrary)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return TreeWidget()->topLevelItemCount() > 0; }));
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    Open({root});
    Open({root, "Libraries"});
    EXPECT_FALSE(ChildNamed({root, "Libraries"}, "QZKMDR01").isEmpty());
    EXPECT_FALSE(ChildNamed({root, "Libraries"}, "QZKMDR02").isEmpty());
    const QString repository = ChildNamed({root}, "DATA REPOSITORY");
    ASSERT_FALSE(repository.isEmpty());
    Open({root, repository}, false);

    std::set<std::pair<CString, CString>> shown;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            CFolder* current = m_list->GetCurrentFolder();
            if (m_list->IsListBusy() || !CFolder::IsValidFolder(current) ||
                !dynamic_cast<CFolderVorskerRepository*>(current))
                return false;
            shown.clear();
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* collection = CFolder::IsValidFolder(folder) ? dynamic_cast<CFolderVorsk*>(folder) : nullptr)
                {
                    // The row shows the collection's own library, as the list column reads it.
                    EXPECT_EQ(collection->GetValueByName("LIBNAME"), collection->m_strCollectionLib);
                    shown.emplace(collection->m_strCollectionLib, collection->GetValue(0));
                }
            return !shown.empty();
        },
        60000));
    const LookupRows host = Rows("SELECT LIBNAME, COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME "
                                 "LIKE 'QZKMDR%' ORDER BY 1, 2");
    std::set<std::pair<CString, CString>> expected;
    for (size_t r = 0; r < host.rows.size(); ++r)
        expected.emplace(CString(host.Value(r, "LIBNAME")).Trim(), CString(host.Value(r, "COLNAME")).Trim());
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(shown, expected);
}

// A user report over a watched job asks for the job among the library's several watched
// jobs; the chosen one's rows are the report's.
TEST_F(JobWaitReportFoldersUserPathTest, AWatchedJobReportShowsTheRowsOfTheJobChosenFromTheLibrarysWatchedJobs)
{
    const int row = OpenUserReports("QZKMDR01", "VKR01A", kJobExample);
    ASSERT_GE(row, 0);
    const LookupRows watched = Rows("SELECT DISTINCT NAME FROM QZKMDR01/QPYRTSWLG2");
    ASSERT_GT(watched.rows.size(), 1u);
    bool asked = false;
    int listed = 0;
    CString chosen;
    OnNextModal<CVorskerSelectJobDlg>(
        [](CVorskerSelectJobDlg& dialog) { return dialog.m_bInitDone != FALSE; },
        [&](CVorskerSelectJobDlg& dialog)
        {
            asked = true;
            PumpUntil([&] { return dialog.m_list.GetItemCount() > 1; }, 15000);
            listed = dialog.m_list.GetItemCount();
            if (listed < 2)
            {
                dialog.EndDialog(IDCANCEL);
                return;
            }
            ListRowMouse::ClickRow(dialog.m_list, 1);
            chosen = GetListCellText(&dialog.m_list, 1, 0);
            Click(dialog, IDOK);
            const HWND handle = dialog.GetSafeHwnd();
            QTimer::singleShot(20000,
                               [handle]
                               {
                                   if (IsWindow(handle))
                                       if (auto* open = dynamic_cast<CVorskerSelectJobDlg*>(CWnd::FromHandle(handle)))
                                           open->EndDialog(IDCANCEL);
                               });
        });
    DoubleClickRow(row);
    ASSERT_TRUE(PumpUntil([&] { return asked; }, 30000));
    EXPECT_EQ(listed, static_cast<int>(watched.rows.size()));
    ASSERT_FALSE(CString(chosen).Trim().IsEmpty());

    CVantrelSQLChildWnd* window = LoadedReportWindow(60000);
    ASSERT_NE(window, nullptr);
    const CString sql = window->GetDataView()->GetDefinition()->m_strSQL;
    EXPECT_NE(sql.Find("TRIM(" + SqlLiteral(chosen)), -1) << sql.ToStdString();
    const CString expected = Count("SELECT COUNT(*) AS N FROM QZKMDR01/QAPYVKTDE (VKR01A) WHERE TRIM(TDEJOBNAME) = " +
                                   SqlLiteral(CString(chosen).Trim()));
    ASSERT_GT(TextToInt(expected), 0);
    EXPECT_EQ(IntToString(ReportRows(*window)), expected);
}

// A library with one watched job and thread takes it at once, without showing the choice.
TEST_F(JobWaitReportFoldersUserPathTest, ASingleWatchedThreadIsTakenAtOnceAndItsRowsShown)
{
    const int row = OpenUserReports("QZKMDR02", "VKR02A", kThreadExample);
    ASSERT_GE(row, 0);
    const LookupRows watched = Rows("SELECT NAME, THREADID FROM QZKMDR02/QPYRTSWLG2");
    ASSERT_EQ(watched.rows.size(), 1u);
    bool shown = false;
    OnNextModal<CVorskerSelectJobDlg>([](CVorskerSelectJobDlg& dialog) { return dialog.m_list.GetItemCount() > 0; },
                                      [&](CVorskerSelectJobDlg& dialog)
                                      {
                                          shown = true;
                                          dialog.EndDialog(IDCANCEL);
                                      });
    DoubleClickRow(row);
    CVantrelSQLChildWnd* window = LoadedReportWindow(60000);
    CancelPendingModalSteps();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(shown) << "the only thread needs no choice";
    const CString sql = window->GetDataView()->GetDefinition()->m_strSQL;
    const CString thread = CString(watched.Value(0, "THREADID")).Trim();
    EXPECT_NE(sql.Find("= " + SqlLiteral(thread)), -1) << sql.ToStdString();
    const CString expected =
        Count("SELECT COUNT(*) AS N FROM QZKMDR02/QAPYVKTDE (VKR02A) WHERE TRIM(TDEJOBNAME) = " +
              SqlLiteral(CString(watched.Value(0, "NAME")).Trim()) + " AND HEX(THREADID) = " + SqlLiteral(thread));
    ASSERT_GT(TextToInt(expected), 0);
    EXPECT_EQ(IntToString(ReportRows(*window)), expected);
}

// A library without the watched jobs file says so in the main window and opens nothing.
TEST_F(JobWaitReportFoldersUserPathTest, AWatchedJobReportOfALibraryWithoutTheFileSaysSoAndOpensNothing)
{
    const int row = OpenUserReports("VKDATA1", FirstMember(), kJobExample);
    ASSERT_GE(row, 0);
    const CString text = CString(CVorskerSelectJobDlg::kMissingFile) + CVorskerSelectJobDlg::kJobFile;
    DoubleClickRow(row);
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            for (const CString& shown : m_window->GetMessageBarTexts())
                if (shown.Find(text) >= 0)
                    return true;
            return false;
        },
        30000))
        << text.ToStdString();
    // The choice was cancelled before any report window was asked for.
    for (const auto& viewer : ProgramTestApp().GetDataViewers())
    {
        std::vector<CVantrelMDIChildWndEx*> children;
        viewer.second->GetChildWnds(&children);
        EXPECT_TRUE(children.empty());
    }
}
} // namespace

// A wait table titled by the time grouping shows the default grouping in its list row and in
// its window's title, and opens with the host's rows.
TEST_F(JobWaitReportFoldersUserPathTest, AReportTitledByTheTimeGroupingShowsTheDefaultGroupingAndOpens)
{
    const CString title = "Waits by " + CVantrelPreferences::GetDefaultTimeRangeGrouping();
    ASSERT_NE(title, "Waits by ");
    ASSERT_TRUE(OpenCollectionFolder("VKDATA1", FirstMember(), "WAIT TABLES"));
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; !m_list->IsListBusy() && i < shown.size(); ++i)
                if (auto* report =
                        CFolder::IsValidFolder(shown[i]) ? dynamic_cast<CFolderVantrelReport*>(shown[i]) : nullptr;
                    report && report->GetEntry().m_strSQL.Find("<<TIMERANGEX>>") >= 0)
                    row = static_cast<int>(i);
            return row >= 0;
        },
        30000));
    EXPECT_EQ(m_list->GetFolderArray()[static_cast<size_t>(row)]->GetValue(0), title);
    DoubleClickRow(row);
    CVantrelSQLChildWnd* window = LoadedReportWindow();
    ASSERT_NE(window, nullptr);
    CString caption;
    window->GetWindowText(caption);
    EXPECT_NE(caption.Find(title), -1) << caption.ToStdString();
    EXPECT_GT(ReportRows(*window), 0);
    // The rows stand in interval order, [2] before [10], as the screen shows them.
    CVantrelDataView* view = window->GetDataView();
    QAbstractItemModel* model = ReportWindowHostSuite::Model(*view);
    const int column = view->GetManager()->FindColumn("INTERVALTIME");
    ASSERT_GE(column, 0);
    const QRegularExpression first(R"(^\s*\[(\d+)\])");
    std::vector<int> intervals;
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row)
    {
        const QString text = model->data(model->index(row, column)).toString();
        shown << text;
        if (const QRegularExpressionMatch match = first.match(text); match.hasMatch())
            intervals.push_back(match.captured(1).toInt());
    }
    ASSERT_EQ(static_cast<int>(intervals.size()), model->rowCount()) << shown.join(" | ").toStdString();
    EXPECT_GE(intervals.size(), 10u) << "the demo's collection has ten intervals or more";
    EXPECT_TRUE(std::is_sorted(intervals.begin(), intervals.end())) << shown.join(" | ").toStdString();
}
