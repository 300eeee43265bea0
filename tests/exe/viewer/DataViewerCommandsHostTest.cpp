// The report table's and the Data Viewer's own commands, reached from the viewer's menu
// bar, the row menu and a double click on the real main window signed on to a demo host.
#include "AppWndTestSupport.h"
#include "CodeLookups.h"
#include "ReportWindowHostSuite.h"

#include "AppPropertySheet.h"
#include "SheetResourceIds.h"
#include "VantrelReportPageRecordQuickView.h"
#include "VantrelReportPageSQL.h"
#include "CComboBox.h"
#include "CFileDialogEx.h"
#include "GraphDefFieldChoices.h"
#include "GraphDefinitions.h"
#include "GraphDefSheet.h"
#include "GraphViews.h"
#include "FramesResourceIds.h"
#include "ListCommandIds.h"
#include "ListCtrlView.h"
#include "MenuBarClick.h"
#include "NextModalDialog.h"
#include "PopupChooser.h"
#include "UiIds.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "CDocument.h"
#include "CRuntimeClass.h"
#include "CToolTipCtrl.h"
#include "CView.h"
#include "SpoolFileDocument.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelDropDownButton.h"
#include "VantrelFont.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelGraphWnd.h"
#include "VantrelSRGraphView.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "ViewerCommandIds.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtGui/QCursor>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <functional>

namespace
{
class DataViewerCommandsHostTest : public ReportWindowHostSuite
{
protected:
    void TearDown() override
    {
        CFileDialogEx::SetHandler({});
        CVantrelPreferences::SetInt("RefreshRealTimeData", 0, TRUE);
        CVantrelPreferences::SetString("RefreshSeconds", "10", TRUE);
        CVantrelPreferences::SetInt("CreateJobSumFilterMode", 1, TRUE);
        ReportWindowHostSuite::TearDown();
    }

    // "Jobs by CPU" of the running collection, loaded, its viewer the active window.
    CVantrelSQLChildWnd* OpenJobsByCPU(CVantrelDataViewerFrm*& frame)
    {
        frame = HandOver("3");
        CVantrelSQLChildWnd* window = frame ? LoadedWindow(*frame) : nullptr;
        if (window && !PumpUntil([&] { return QApplication::activeWindow() == frame->GetWidget(); }))
            return nullptr;
        return window;
    }

    static int SelectedRow(CVantrelDataView& view) { return view.GetListCtrl().GetNextItem(-1, LVNI_SELECTED); }

    // The row menu's Properties > Record Quick View on the first row: its sheet, else null.
    static CAppPropertySheet* OpenRowSheet(ListCtrlView& table)
    {
        if (!ChooseFromRowMenu(table, "Properties",
                               [](QAction* action) { return action->text() == "Record Quick View"; }))
            return nullptr;
        return ShownSheet();
    }

    // A table command is refused while the table fetches rows, as for any report command:
    // the analyst clicks again once it is idle, until the command took effect.
    static bool ClickUntil(CVantrelDataViewerFrm& frame, CVantrelDataView& view, UINT command,
                           const std::function<bool()>& done)
    {
        // The menu's command follows its close: a click counts once it had time to arrive.
        for (int attempt = 0; attempt < 10 && !done(); ++attempt)
        {
            if (!PumpUntil([&] { return !view.IsListBusy(); }) || !ClickMenuBarCommand(frame, "&Report", command))
                return false;
            PumpUntil(done, 2000);
        }
        return done();
    }
};
} // namespace

TEST_F(DataViewerCommandsHostTest, TheReportMenuPagesTheTableAndKeepsTheJobFilterModeAsThePreference)
{
    CVantrelDataViewerFrm* frame = nullptr;
    CVantrelSQLChildWnd* window = OpenJobsByCPU(frame);
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    const int rows = view->GetListCtrl().GetItemCount();
    ASSERT_GT(rows, 2);

    EXPECT_TRUE(ClickUntil(*frame, *view, ID_DATAVIEW_LAST_PAGE, [&] { return SelectedRow(*view) == rows - 1; }))
        << SelectedRow(*view);
    EXPECT_EQ(view->GetRecPosition(), rows - 1);
    EXPECT_TRUE(ClickUntil(*frame, *view, ID_DATAVIEW_FIRST_PAGE, [&] { return SelectedRow(*view) == 0; }))
        << SelectedRow(*view);
    EXPECT_EQ(view->GetRecPosition(), 0);

    // Each mode is the table's, the report's and the preference's.
    for (const auto& [command, mode] : {std::pair{ID_DATAVIEW_JOB_FILTER_ALL, 0},
                                        std::pair{ID_DATAVIEW_JOB_FILTER_PROMPT, 2},
                                        std::pair{ID_DATAVIEW_JOB_FILTER_SELECTED, 1}})
    {
        ASSERT_TRUE(ClickUntil(*frame, *view, command, [&, mode = mode] { return view->m_iJobFilterMode == mode; }))
            << command;
        EXPECT_EQ(window->GetDefinition()->m_iJobSumFilterMode, mode);
        EXPECT_EQ(CVantrelPreferences::GetInt("CreateJobSumFilterMode", -1), mode);
    }
}

TEST_F(DataViewerCommandsHostTest, RealTimeRefreshTurnedOnFromTheMenuRunsTheReportAgainAtEachTick)
{
    CVantrelPreferences::SetString("RefreshSeconds", "1", TRUE);
    CVantrelDataViewerFrm* frame = nullptr;
    CVantrelSQLChildWnd* window = OpenJobsByCPU(frame);
    ASSERT_NE(window, nullptr);
    const int before = JobsByCPURuns();
    ASSERT_GE(before, 1);

    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&Report", ID_DATAVIEW_AUTO_REFRESH));
    EXPECT_TRUE(PumpUntil([] { return CVantrelPreferences::GetInt("RefreshRealTimeData", 0) == 1; }));
    EXPECT_TRUE(PumpUntil([&] { return JobsByCPURuns() >= before + 2; }, 15000)) << JobsByCPURuns() - before;

    // Off again. A click while a run is going is refused, as for any report command, so
    // the analyst clicks again once the table is idle.
    EXPECT_TRUE(ClickUntil(*frame, *window->GetDataView(), ID_DATAVIEW_AUTO_REFRESH,
                           [] { return CVantrelPreferences::GetInt("RefreshRealTimeData", 1) == 0; }));
    ASSERT_TRUE(PumpUntil([&] { return !window->GetDataView()->IsListBusy(); }));
    const int stopped = JobsByCPURuns();
    EXPECT_FALSE(PumpUntil([&] { return JobsByCPURuns() > stopped; }, 2500)) << "no tick after the refresh is off";

    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&Report", ID_DATAVIEW_SHOW_NEW_DATA));
    // The menu's command follows its close.
    EXPECT_TRUE(PumpUntil([] { return CVantrelPreferences::GetInt("ShowNewRealTimeData", 0) == 1; }));
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&Report", ID_DATAVIEW_SHOW_NEW_DATA));
    EXPECT_TRUE(PumpUntil([] { return CVantrelPreferences::GetInt("ShowNewRealTimeData", 1) == 0; }));
}

TEST_F(DataViewerCommandsHostTest, ADoubleClickOnARowOpensTheRowMenusFirstReportAboutThatRow)
{
    CVantrelDataViewerFrm* frame = nullptr;
    CVantrelSQLChildWnd* report = OpenJobsByCPU(frame);
    ASSERT_NE(report, nullptr);
    CVantrelDataView* view = report->GetDataView();
    ListCtrlView* table = Table(*view);
    ASSERT_NE(table, nullptr);
    const QString job =
        table->model()->data(table->model()->index(1, view->GetManager()->FindColumn("JBNAME"))).toString().trimmed();
    ASSERT_FALSE(job.isEmpty());

    const QPoint row = table->visualRect(table->model()->index(1, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row);
    CVantrelSQLChildWnd* opened = OtherLoadedWindow(report);
    ASSERT_NE(opened, nullptr) << frame->m_strNotice.ToStdString();
    // The first report entry of the job's row menu: the collection overview of its intervals.
    CVantrelQueryDefinition* child = opened->GetDefinition();
    EXPECT_EQ(child->m_ReportRecord.m_strReportCategory, "SUM");
    EXPECT_EQ(child->m_ReportRecord.m_strReportID, "1");
    EXPECT_EQ(child->GetParameterValue("<<IN_JBNAME>>"), CString("IN('" + job + "')"));
}

// The row menu's Record Quick View opens the row's sheet; its Copy screen puts the picture of
// the report's window on the clipboard.
TEST_F(DataViewerCommandsHostTest, TheRowMenusRecordQuickViewOpensTheRowsSheetAndCopyScreenCopiesTheWindow)
{
    CVantrelDataViewerFrm* frame = nullptr;
    CVantrelSQLChildWnd* window = OpenJobsByCPU(frame);
    ASSERT_NE(window, nullptr);
    ListCtrlView* table = Table(*window->GetDataView());
    ASSERT_NE(table, nullptr);
    CAppPropertySheet* sheet = OpenRowSheet(*table);
    ASSERT_NE(sheet, nullptr);
    // The row on its side: a line per field, its value as the host gave it.
    CVantrelReportPageRecordQuickView* page = nullptr;
    for (int i = 0; i < sheet->GetPageCount() && !page; ++i)
        page = dynamic_cast<CVantrelReportPageRecordQuickView*>(sheet->GetPage(i));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return page->GetRecordList() && page->GetRecordList()->GetItemCount() > 0; }));
    CListCtrl& records = *page->GetRecordList();
    EXPECT_EQ(records.GetColumnHeading(1), "Description");
    EXPECT_EQ(records.GetColumnHeading(2), "Record 1");
    EXPECT_EQ(records.GetColumnCount(), 3);
    EXPECT_FALSE(page->GetDlgItem(IDC_RECORD_MIN)->IsWindowVisible()) << "one record has no statistics";
    CVantrelDataView* view = window->GetDataView();
    const int jobColumn = view->GetManager()->FindColumn("JBNAME");
    const QString job = table->model()->data(table->model()->index(0, jobColumn)).toString().trimmed();
    int jobLine = -1;
    for (int line = 0; line < records.GetItemCount(); ++line)
        if (records.GetItemText(line, 0) == "JBNAME")
            jobLine = line;
    ASSERT_GE(jobLine, 0);
    EXPECT_EQ(QString(records.GetItemText(jobLine, 2).GetString()).trimmed(), job);
    sheet->DestroyWindow();

    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(ChooseFromRowMenu(*table, QString(),
                                  [](QAction* action) { return action->data().toUInt() == ID_COPY_SCREEN; }));
    EXPECT_TRUE(PumpUntil([] { return !QGuiApplication::clipboard()->image().isNull(); }, 10000));
}

// The sheet's Report SQL page: the report's description, Apply's texts, a new statement and
// a new title, and the statement opened again as a list of its own.
TEST_F(DataViewerCommandsHostTest, TheReportSqlPageAppliesADescriptionAndAStatementAndOpensTheStatementAsAList)
{
    CVantrelDataViewerFrm* frame = nullptr;
    CVantrelSQLChildWnd* window = OpenJobsByCPU(frame);
    ASSERT_NE(window, nullptr);
    ListCtrlView* table = Table(*window->GetDataView());
    ASSERT_NE(table, nullptr);
    CVantrelQueryDefinition* definition = window->GetDefinition();
    CAppPropertySheet* sheet = OpenRowSheet(*table);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(ClickSheetTabByCaption(*sheet, "Report SQL"));
    CVantrelReportPageSQL* page = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            page = dynamic_cast<CVantrelReportPageSQL*>(sheet->GetCurrentPage());
            return page && page->m_bInitDone;
        }));
    const CString expected =
        !definition->m_strDescription.IsEmpty() ? definition->m_strDescription : definition->m_strReportDesc;
    ASSERT_FALSE(expected.IsEmpty());
    CString shown;
    page->GetDlgItemText(IDC_REPORT_DESCRIPTION, shown);
    EXPECT_EQ(shown, expected);
    CString information;
    page->GetDlgItemText(IDC_REPORT_INFORMATION, information);
    EXPECT_NE(information.Find("SQL tables and/or physical file members:"), -1) << information.ToStdString();
    auto barText = [&]
    {
        CString text;
        if (CWnd* bar = page->GetMessageBarWnd())
            bar->GetWindowText(text);
        return text;
    };
    auto click = [&](UINT id)
    {
        QWidget* button = page->GetDlgItem(static_cast<int>(id))->GetWidget();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    };
    auto type = [&](UINT id, const QString& text)
    {
        QWidget* box = page->GetDlgItem(static_cast<int>(id))->GetWidget();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    };

    // Open in data viewer: a new report window over a copy of the report, as a list.
    std::vector<CVantrelSQLChildWnd*> before;
    for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
        for (CVantrelSQLChildWnd* w : SQLWindows(*viewer))
            before.push_back(w);
    click(IDC_REPORT_OPEN_IN_DV);
    CVantrelSQLChildWnd* opened = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                for (CVantrelSQLChildWnd* w : SQLWindows(*viewer))
                    if (std::find(before.begin(), before.end(), w) == before.end() && w->GetDefinition())
                        opened = w;
            return opened != nullptr;
        }))
        << barText().ToStdString();
    EXPECT_NE(opened->GetDefinition(), definition);
    EXPECT_FALSE(opened->GetDefinition()->m_bGraphMode);
    EXPECT_FALSE(opened->GetDefinition()->m_bParseSQL);
    EXPECT_EQ(opened->GetDefinition()->m_strSQL, definition->m_strSQL);

    // A statement typed over a host table opens in a new window with the host's rows.
    const CString plain =
        "SELECT TABLE_SCHEMA, TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_NAME = 'QAPMCONF'";
    LookupRows host;
    ASSERT_TRUE(RunLookupQueryOnDataManager(definition->m_strSystemName, plain, {}, 10000, window, host));
    ASSERT_FALSE(host.rows.empty());
    std::multiset<QString> expectedRows;
    for (const std::vector<CString>& row : host.rows)
    {
        QStringList cells;
        for (CString cell : row)
            cells << cell.Trim().Q();
        expectedRows.insert(cells.join("|"));
    }
    before.push_back(opened);
    type(IDC_REPORT_SQL, QString(plain.GetString()));
    click(IDC_REPORT_OPEN_IN_DV);
    std::multiset<QString> shownRows;
    CVantrelSQLChildWnd* copy = nullptr;
    const bool loaded = PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                for (CVantrelSQLChildWnd* w : SQLWindows(*viewer))
                    if (std::find(before.begin(), before.end(), w) == before.end() && w->GetDefinition())
                        copy = w;
            CVantrelDataView* view = copy ? copy->GetDataView() : nullptr;
            QAbstractItemModel* model = view && !view->IsListBusy() ? Model(*view) : nullptr;
            if (!model || model->rowCount() < static_cast<int>(expectedRows.size()))
                return false;
            shownRows.clear();
            for (int row = 0; row < model->rowCount(); ++row)
            {
                QStringList cells;
                for (int column = 0; column < model->columnCount(); ++column)
                    cells << model->data(model->index(row, column)).toString().trimmed();
                shownRows.insert(cells.join("|"));
            }
            return true;
        },
        60000);
    ASSERT_TRUE(loaded) << (copy ? "the copy's window shows no rows" : "no window opened") << " "
                        << barText().ToStdString() << "\n"
                        << (copy ? copy->GetDefinition()->m_strSQL.ToStdString() : std::string()) << "\n"
                        << Logged().right(3000).toStdString();
    EXPECT_EQ(copy->GetDefinition()->m_strSQL, plain);
    EXPECT_EQ(shownRows, expectedRows);

    // Apply with nothing changed, then with only the statement changed.
    CString title;
    window->GetWindowText(title);
    click(IDC_REPORT_APPLY);
    EXPECT_TRUE(PumpUntil([&] { return barText() == "The description has not changed"; }));
    const CString sql = definition->m_strSQL + " FETCH FIRST 3 ROWS ONLY";
    type(IDC_REPORT_SQL, QString(sql.GetString()));
    page->SetError("", 1, 0, 0, FALSE, FALSE);
    click(IDC_REPORT_APPLY);
    EXPECT_TRUE(PumpUntil([&] { return barText() == "The description has not changed"; }));
    EXPECT_EQ(definition->m_strSQL, sql);
    CString unchanged;
    window->GetWindowText(unchanged);
    EXPECT_EQ(unchanged, title);

    // A new description becomes the window's title and the report's.
    type(IDC_REPORT_DESCRIPTION, "Busiest jobs   ");
    click(IDC_REPORT_APPLY);
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            CString now;
            window->GetWindowText(now);
            return now == "Busiest jobs";
        }));
    EXPECT_EQ(definition->m_strDescription, "Busiest jobs");
    sheet->DestroyWindow();
}

TEST_F(DataViewerCommandsHostTest, TheReportsShortcutIsItsBookmarkTextAndCloseWindowClosesOnlyTheActiveOne)
{
    CVantrelDataViewerFrm* frame = nullptr;
    CVantrelSQLChildWnd* window = OpenJobsByCPU(frame);
    ASSERT_NE(window, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("jobs.zkm");
    CString offered;
    CFileDialogEx::SetHandler(
        [&](CFileDialogEx& dialog)
        {
            offered = dialog.m_strFileName;
            dialog.SetResult({CString(path)});
            return INT_PTR{IDOK};
        });
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&File", ID_DATAVIEW_CREATE_SHORTCUT));
    ASSERT_TRUE(PumpUntil([&] { return QFile::exists(path); }));
    EXPECT_EQ(offered.Find('/'), -1) << offered.ToStdString();
    EXPECT_NE(offered.Find("Jobs by CPU"), -1) << offered.ToStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    CString dump = window->GetDefinition()->DumpViewInfo();
    dump.Replace("\r\n", "\n");
    dump.Replace("\n", "\r\n");
    EXPECT_EQ(bytes, dump.Q().toLocal8Bit());
    EXPECT_EQ(bytes.count("\r\r"), 0);

    const HWND viewer = frame->GetSafeHwnd();
    const HWND closed = window->GetSafeHwnd();
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&Report", ID_FRAME_CLOSE_ACTIVE));
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(closed); }));
    EXPECT_TRUE(IsWindow(viewer)) << "the viewer stays, and asked nothing";
    EXPECT_TRUE(SQLWindows(*frame).empty());
}

TEST_F(DataViewerCommandsHostTest, ClosingAWindowWhileItsStatementRunsStopsTheStatementOnTheHost)
{
    CVantrelDataViewerFrm* frame = nullptr;
    CVantrelSQLChildWnd* window = OpenJobsByCPU(frame);
    ASSERT_NE(window, nullptr);
    // The host holds the refreshed report's next statement for 20 s.
    ASSERT_EQ(Control("delay 20000"), "ok");
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&View", ID_LIST_VIEW_REFRESH));
    ASSERT_TRUE(PumpUntil([&] { return window->GetDataView()->GetManager()->IsRunning(); }, 15000));
    QElapsedTimer closing;
    closing.start();
    window->GetWidget()->close();
    CODBCDataManager* manager = window->GetDataView()->GetManager();
    EXPECT_TRUE(PumpUntil([&] { return !manager->IsRunning(); }, 15000));
    EXPECT_LT(closing.elapsed(), 10000) << "the statement was cancelled, not waited for";
    const HWND handle = window->GetSafeHwnd();
    if (IsWindow(handle))
        window->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(handle); }));
}

namespace
{
// Stand-ins of the host object actions' spooled-file document and view, registered by the
// test only: without them no spooled file opens in a data viewer.
class CSpoolFileDefinition : public CDocument, public ISpoolFileDocument
{
    DECLARE_DYNCREATE(CSpoolFileDefinition)
public:
    void SetSpooledFile(const CString& system, const CString& fileName, const CString& qualifiedJob,
                        int fileNumber) override
    {
        m_strSystem = system, m_strFile = fileName, m_strJob = qualifiedJob, m_iNumber = fileNumber;
    }
    CString GetSpooledFileName() const override { return m_strFile; }
    CString GetQualifiedJob() const override { return m_strJob; }
    void SetSpoolTitle(const CString& title) override { m_strTitle = title; }
    CString m_strSystem, m_strFile, m_strJob, m_strTitle;
    int m_iNumber = 0;
};

class CSpoolFileEditView : public CView
{
    DECLARE_DYNCREATE(CSpoolFileEditView)
public:
    // The spooled-file document lives as long as its views, as the real view's does.
    ~CSpoolFileEditView() override
    {
        if (CDocument* document = m_pDocument)
        {
            document->RemoveView(this);
            if (!document->GetFirstViewPosition())
                delete document;
        }
    }
    void OnDraw(CDC*) override {}
};

// As IMPLEMENT_DYNCREATE, but registered by the test when it asks for it.
CObject* CSpoolFileDefinition::CreateObject() { return new CSpoolFileDefinition; }
const CRuntimeClass CSpoolFileDefinition::classCSpoolFileDefinition = {
    "CSpoolFileDefinition", static_cast<int>(sizeof(CSpoolFileDefinition)), 0xFFFF, CSpoolFileDefinition::CreateObject,
    RUNTIME_CLASS(CDocument)};
const CRuntimeClass* CSpoolFileDefinition::GetRuntimeClass() const { return RUNTIME_CLASS(CSpoolFileDefinition); }
CObject* CSpoolFileEditView::CreateObject() { return new CSpoolFileEditView; }
const CRuntimeClass CSpoolFileEditView::classCSpoolFileEditView = {
    "CSpoolFileEditView", static_cast<int>(sizeof(CSpoolFileEditView)), 0xFFFF, CSpoolFileEditView::CreateObject,
    RUNTIME_CLASS(CView)};
const CRuntimeClass* CSpoolFileEditView::GetRuntimeClass() const { return RUNTIME_CLASS(CSpoolFileEditView); }
} // namespace

TEST(SpoolFileViewTitle, TheFileJobAndUserShowTheirFirstLetterOnlyInUpperCase)
{
    const std::pair<const char*, const char*> cases[][2] = {
        {{"QPJOBLOG", "QZDASOINITQUSER     123456"}, {"Spool File:  Qpjoblog for job Qzdasoinit/Quser/123456", ""}},
        {{"qprint", "PAY       ANNA      000042"}, {"Spool File:  Qprint for job Pay/Anna/000042", ""}},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(SpoolFileViewTitle(given.first, given.second), CString(expected.first)) << given.second;
}

TEST_F(DataViewerCommandsHostTest, AJobsSpooledFileOpensAsADataViewerWindowOnlyWithTheSpooledFileClasses)
{
    const CString job = "QZDASOINITQUSER     300001";
    EXPECT_FALSE(m_window->OpenSpooledFileView(m_window.get(), kSystem, "QPJOBLOG", job, -1))
        << "no subsystem registered the spooled-file view";
    EXPECT_TRUE(ProgramTestApp().GetDataViewers().empty());

    AfxClassInit(RUNTIME_CLASS(CSpoolFileDefinition));
    AfxClassInit(RUNTIME_CLASS(CSpoolFileEditView));
    ASSERT_TRUE(m_window->OpenSpooledFileView(m_window.get(), kSystem, "QPJOBLOG", job, -1));
    CMainFrame* viewer = nullptr;
    CMDIChildWnd* shown = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, frame] : ProgramTestApp().GetDataViewers())
                for (CMDIChildWnd* child : frame->m_wndClientArea.GetChildrenInTabOrder())
                    if (dynamic_cast<CSpoolFileEditView*>(child->GetActiveView()))
                        viewer = frame, shown = child;
            return shown != nullptr;
        }));
    EXPECT_NE(dynamic_cast<CVantrelDataViewerFrm*>(viewer), nullptr);
    CString title;
    shown->GetWindowText(title);
    EXPECT_NE(title.Find(" Spool File:  Qpjoblog for job Qzdasoinit/Quser/300001"), -1) << title.ToStdString();
    auto* document = dynamic_cast<CSpoolFileDefinition*>(shown->GetActiveView()->GetDocument());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->m_strSystem, kSystem);
    EXPECT_EQ(document->m_strJob, job);
    EXPECT_EQ(document->m_iNumber, -1);
    EXPECT_EQ(document->m_strTitle, "Spool File:  Qpjoblog for job Qzdasoinit/Quser/300001");
}

TEST_F(DataViewerCommandsHostTest, WaitingForTheActiveViewReturnsOnceItsStatementHasRun)
{
    CVantrelDataViewerFrm* frame = nullptr;
    CVantrelSQLChildWnd* window = OpenJobsByCPU(frame);
    ASSERT_NE(window, nullptr);
    const int rows = window->GetDataView()->GetListCtrl().GetItemCount();
    ASSERT_EQ(Control("delay 1500"), "ok");
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&View", ID_LIST_VIEW_REFRESH));
    CODBCDataManager* manager = window->GetDataView()->GetManager();
    ASSERT_TRUE(PumpUntil([&] { return manager->IsRunning(); }));
    QElapsedTimer waited;
    waited.start();
    CString system = "unchanged";
    EXPECT_TRUE(frame->WaitForActiveView(FALSE, system));
    EXPECT_GE(waited.elapsed(), 1000) << "it waited for the host's answer";
    EXPECT_TRUE(system.IsEmpty());
    EXPECT_FALSE(manager->IsRunning());
    EXPECT_TRUE(PumpUntil([&] { return window->GetDataView()->GetListCtrl().GetItemCount() == rows; }));

    // Without an active window there is nothing to wait for.
    const HWND closed = window->GetSafeHwnd();
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&Report", ID_FRAME_CLOSE_ACTIVE));
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(closed); }));
    EXPECT_FALSE(frame->WaitForActiveView(FALSE, system));
}

namespace
{
std::vector<CVantrelGraphWnd*> GraphWindows(CMainFrame& frame)
{
    std::vector<CVantrelGraphWnd*> graphs;
    for (CMDIChildWnd* child : frame.m_wndClientArea.GetChildrenInTabOrder())
        if (auto* graph = dynamic_cast<CVantrelGraphWnd*>(child))
            graphs.push_back(graph);
    return graphs;
}

// The page's own OK and Cancel: the sheet's are hidden.
void ClickPageButton(CWnd& page, int id)
{
    CWnd* button = page.GetDlgItem(id);
    ASSERT_TRUE(button && button->IsWindowVisible()) << id;
    QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
}

// The page of that index shown and initialised.
bool ShowPage(CGraphDefSheet& sheet, int index, CAppPropertyPage& page)
{
    sheet.SetActivePageIndex(index);
    return PumpUntil([&] { return page.m_bInitDone != FALSE; }, 10000);
}

void Choose(CAppPropertyPage& page, int id, const CString& field)
{
    auto* box = dynamic_cast<CComboBox*>(page.GetDlgItem(id));
    ASSERT_TRUE(box) << id;
    const int entry = FindGraphFieldChoice(*box, field);
    ASSERT_GE(entry, 0) << field.ToStdString();
    box->SetCurSel(entry);
}
} // namespace

TEST_F(DataViewerCommandsHostTest, NewGraphOfTheViewMenuOpensTheGraphDefinedInItsSheetOverTheReportsRows)
{
    // As the program's start installs the graph windows.
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    CVantrelDataViewerFrm* frame = nullptr;
    CVantrelSQLChildWnd* window = OpenJobsByCPU(frame);
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    const CString sql = view->GetDefinition()->m_strSQL;

    // Cancelled, the sheet leaves the viewer as it was.
    bool cancelled = false;
    OnNextModal<CGraphDefSheet>([](CGraphDefSheet& sheet) { return sheet.m_pageGen.m_bInitDone != FALSE; },
                                [&](CGraphDefSheet& sheet)
                                {
                                    cancelled = true;
                                    QTest::keyClick(sheet.GetActivePage()->GetWidget(), Qt::Key_Escape);
                                });
    ASSERT_TRUE(PumpUntil([&] { return !view->IsListBusy(); }));
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&View", ID_DATAVIEW_CREATE_GRAPH));
    ASSERT_TRUE(PumpUntil([&] { return cancelled && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(GraphWindows(*frame).empty());

    // Over a file in QTEMP no sheet opens.
    view->GetDefinition()->m_strLibraryName = "QTEMP";
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&View", ID_DATAVIEW_CREATE_GRAPH));
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            for (const CString& line : frame->GetMsgBar().GetHistory().Entries())
                if (line.Find("Unable to create a graph over files in QTEMP") >= 0)
                    return true;
            return false;
        }));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(GraphWindows(*frame).empty());
    view->GetDefinition()->m_strLibraryName = "QPFRDATA";

    // Defined with jobs on the X axis and their CPU as bars, it opens beside the table.
    CString shownFile;
    CString shownStatement;
    OnNextModal<CGraphDefSheet>([](CGraphDefSheet& sheet) { return sheet.m_pageGen.m_bInitDone != FALSE; },
                                [&](CGraphDefSheet& sheet)
                                {
                                    shownFile = sheet.m_pGraphDef->m_strFile;
                                    shownStatement = sheet.m_pGraphDef->m_strSelectStmt;
                                    const auto finish = [&]
                                    {
                                        ASSERT_TRUE(ShowPage(sheet, CGraphDefSheet::kXAxisPage, sheet.m_pageX));
                                        Choose(sheet.m_pageX, IDC_GRAPHDEF_X_FIELD1, "JBNAME");
                                        ASSERT_TRUE(ShowPage(sheet, CGraphDefSheet::kPrimaryPage, sheet.m_pageY1));
                                        Choose(sheet.m_pageY1, IDC_GRAPHDEF_FIELD_CHOICE, "JBCPU");
                                        ClickPageButton(sheet.m_pageY1, IDC_GRAPHDEF_ADD);
                                        ClickPageButton(*sheet.GetActivePage(), IDOK);
                                    };
                                    finish();
                                    // A failed step must not leave the modal sheet up.
                                    if (sheet.GetSafeHwnd() && sheet.IsWindowVisible())
                                        sheet.EndDialog(IDCANCEL);
                                });
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&View", ID_DATAVIEW_CREATE_GRAPH));
    ASSERT_TRUE(PumpUntil([&] { return GraphWindows(*frame).size() == 1; }, 20000));
    EXPECT_EQ(shownFile, view->GetDefinition()->m_strFileName);
    EXPECT_EQ(shownStatement, sql) << "the sheet starts from the report";
    CVantrelQueryDefinition* graphReport = GraphWindows(*frame)[0]->GetPaneDefinition(0);
    ASSERT_NE(graphReport, nullptr);
    EXPECT_NE(graphReport, view->GetDefinition()) << "the window owns a copy";
    EXPECT_TRUE(graphReport->m_bGraphMode);
    EXPECT_EQ(graphReport->m_bIsUserDefined, 1);
    EXPECT_EQ(graphReport->m_strSQL, sql);
    ASSERT_NE(graphReport->m_pGraphDefinition, nullptr);
    ASSERT_EQ(graphReport->m_pGraphDefinition->m_vecXFields.size(), 1u);
    EXPECT_EQ(graphReport->m_pGraphDefinition->m_vecXFields[0].m_strName, "JBNAME");
    ASSERT_EQ(graphReport->m_pGraphDefinition->m_vecY1Fields.size(), 1u);
    EXPECT_EQ(graphReport->m_pGraphDefinition->m_vecY1Fields[0].m_strName, "JBCPU");
    EXPECT_FALSE(view->GetDefinition()->m_bGraphMode) << "the table stays a table";
    // The graph charts the report's rows.
    auto* graphView = dynamic_cast<CVantrelSRGraphView*>(GraphWindows(*frame)[0]->GetGraphView(0));
    ASSERT_NE(graphView, nullptr);
    const int rows = view->GetListCtrl().GetItemCount();
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            return graphView->GetDataManager() && !graphView->IsSQLRunning() &&
                   graphView->GetDataManager()->GetRecordCount() == rows;
        },
        20000));
}

namespace
{
// A click on the toolbar button of the command, on its drop-down arrow or beside it.
bool ClickToolbarButton(CVantrelDataViewerFrm& frame, UINT command, bool arrow)
{
    CMFCToolBar& bar = frame.m_wndToolBar;
    const int index = bar.CommandToIndex(command);
    auto* button = index >= 0 ? dynamic_cast<CVantrelDropDownButton*>(bar.GetButton(index)) : nullptr;
    if (!button)
        return false;
    const CRect rect = button->Rect();
    const QPoint point(arrow ? rect.right - 3 : rect.left + 4, rect.top + rect.Height() / 2);
    for (QToolButton* widget : bar.GetWidget()->findChildren<QToolButton*>())
        if (widget->isVisible() && widget->geometry().contains(point))
        {
            // The frame enables its buttons on its idle pass, as a user waits to see it.
            if (!PumpUntil([&] { return widget->isEnabled(); }))
                return false;
            const QPoint local = widget->mapFrom(bar.GetWidget(), point);
            QCursor::setPos(widget->mapToGlobal(local));
            QTest::mouseClick(widget, Qt::LeftButton, {}, local);
            return true;
        }
    return false;
}
} // namespace

TEST_F(DataViewerCommandsHostTest, TheToolbarsDropDownArrowsShowTheReportsPropertiesAndSavesMenus)
{
    CVantrelDataViewerFrm* frame = nullptr;
    CVantrelSQLChildWnd* window = OpenJobsByCPU(frame);
    ASSERT_NE(window, nullptr);
    ListCtrlView* table = Table(*window->GetDataView());
    ASSERT_NE(table, nullptr);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
    ASSERT_TRUE(PumpUntil([&] { return SelectedRow(*window->GetDataView()) == 0; }));

    // The arrow of quick view: the report's Properties menu; its Record Quick View opens
    // the row's sheet.
    PopupItemStates properties;
    ChooseFromPopupWhenShown(CVantrelDataViewerFrm::kQuickViewButton, &properties);
    ASSERT_TRUE(ClickToolbarButton(*frame, CVantrelDataViewerFrm::kQuickViewButton, true));
    CAppPropertySheet* sheet = ShownSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(properties.texts[ID_DATAVIEW_SQL_PROPERTIES], "Report &SQL");
    EXPECT_TRUE(properties.enabled[ID_DATAVIEW_COLLECTION_PROPERTIES]);
    // The sheet's window closed from the Report menu, the report's table is active again.
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&Report", ID_FRAME_CLOSE_ACTIVE));
    ASSERT_TRUE(PumpUntil([&] { return frame->MDIGetActive() == window; }, 5000));

    // The arrow of save: the saves menu; its report shortcut writes the report's file.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("jobs.zkm");
    CFileDialogEx::SetHandler(
        [&](CFileDialogEx& dialog)
        {
            dialog.SetResult({CString(path)});
            return INT_PTR{IDOK};
        });
    PopupItemStates saves;
    ChooseFromPopupWhenShown(ID_DATAVIEW_CREATE_SHORTCUT, &saves);
    ASSERT_TRUE(ClickToolbarButton(*frame, CVantrelDataViewerFrm::kSaveAsButton, true));
    EXPECT_TRUE(PumpUntil([&] { return QFile::exists(path); }));
    EXPECT_TRUE(saves.enabled[CVantrelDataViewerFrm::kSaveAsButton]);
    EXPECT_EQ(saves.texts.size(), 4u);

    // Beside the arrow the button is its command: quick view opens the row's sheet at once.
    ASSERT_TRUE(ClickToolbarButton(*frame, CVantrelDataViewerFrm::kQuickViewButton, false));
    sheet = ShownSheet();
    ASSERT_NE(sheet, nullptr);
    sheet->DestroyWindow();
}

TEST_F(DataViewerCommandsHostTest, TheViewMenusFontWithNoViewToTakeItGoesToTheMainWindowsBars)
{
    CVantrelDataViewerFrm* frame = nullptr;
    CVantrelSQLChildWnd* window = OpenJobsByCPU(frame);
    ASSERT_NE(window, nullptr);
    // The report's window closed, no view is there to take the command: the viewer does.
    const HWND closed = window->GetSafeHwnd();
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&Report", ID_FRAME_CLOSE_ACTIVE));
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(closed); }));
    const HFONT menuBarFont = m_window->GetMenuBar().GetFontHandle();

    std::vector<CWnd*> owners;
    // The program font as it was and no dialog double, however the test ends.
    struct FontRestore
    {
        CString font = CVantrelPreferences::GetString("Font", "");
        CString size = CVantrelPreferences::GetString("FontSize", "");
        int overrideFont = CVantrelPreferences::GetInt("OverrideFont", 0);
        ~FontRestore()
        {
            CVantrelFont::SetFontDialog({});
            CVantrelPreferences::SetString("Font", font, TRUE);
            CVantrelPreferences::SetString("FontSize", size, TRUE);
            CVantrelPreferences::SetInt("OverrideFont", overrideFont, TRUE);
            CVantrelPreferences::UpdateFonts(96);
        }
    } restore;
    CVantrelFont::SetFontDialog(
        [&owners](CWnd* owner, BOOL, LOGFONT& font, int& tenths, COLORREF&) -> BOOL
        {
            owners.push_back(owner);
            std::strcpy(font.lfFaceName, "DejaVu Sans");
            font.lfHeight = -32;
            tenths = 240;
            return TRUE;
        });
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&View", CVantrelDataViewerFrm::kChooseFontCommand));
    ASSERT_TRUE(PumpUntil([&] { return !owners.empty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(owners, std::vector<CWnd*>{frame}) << "asked once, over the viewer";
    CVantrelFont* font = CVantrelPreferences::GetFont();
    EXPECT_STREQ(font->m_logFont.lfFaceName, "DejaVu Sans");
    const auto chosen = static_cast<HFONT>(*font);
    EXPECT_NE(menuBarFont, chosen);
    for (CWnd* bar : std::initializer_list<CWnd*>{&m_window->GetMenuBar(), &m_window->GetToolBar(),
                                                  &m_window->GetCaptionBar(), &m_window->GetStatusBar()})
    {
        EXPECT_EQ(bar->GetFontHandle(), chosen);
        EXPECT_EQ(bar->GetWidget()->font().family(), "DejaVu Sans");
    }
    EXPECT_NE(frame->GetMenuBar().GetFontHandle(), chosen) << "the viewer's own bars keep their font";
}

TEST_F(DataViewerCommandsHostTest, AHoveredToolbarButtonsTipIsItsCommandsAndTheViewerShowsTheWholeCommandText)
{
    CVantrelDataViewerFrm* frame = nullptr;
    ASSERT_NE(OpenJobsByCPU(frame), nullptr);
    // The viewer opened over the main window's client area. The offscreen platform gives a
    // cursor move to the older of two overlapping windows: the viewer's toolbar is moved
    // above the main window.
    CRect placed;
    frame->GetWindowRect(&placed);
    frame->MoveWindow(0, 0, placed.Width(), placed.Height());
    ASSERT_TRUE(PumpUntil([&] { return frame->GetWidget()->geometry().top() <= 0; }));
    CMFCToolBar& bar = frame->m_wndToolBar;
    const int index = bar.CommandToIndex(ID_FRAME_CASCADE);
    ASSERT_GE(index, 0);
    const CPoint centre = bar.GetButton(index)->Rect().CenterPoint();
    const QPoint point(centre.x, centre.y);
    QToolButton* button = nullptr;
    for (QToolButton* widget : bar.GetWidget()->findChildren<QToolButton*>())
        if (widget->isVisible() && widget->geometry().contains(point))
            button = widget;
    ASSERT_NE(button, nullptr);
    CToolTipCtrl* tip = bar.GetToolTip();
    ASSERT_NE(tip, nullptr);

    const QPoint local = button->mapFrom(bar.GetWidget(), point);
    QCursor::setPos(button->mapToGlobal(local));
    QTest::mouseMove(button, local);
    ASSERT_FALSE(tip->IsTipShown());
    // The move's own prompt taken away: what the pane shows once the tip is up is the tip's.
    frame->SetStatusBarText("", 0, TRUE);
    ASSERT_TRUE(PumpUntil([&] { return tip->IsTipShown() != FALSE; }));
    EXPECT_EQ(tip->GetTipText(), "Cascade");
    EXPECT_EQ(frame->GetPaneText0(), "Arrange the windows so they overlap\nCascade");
}
