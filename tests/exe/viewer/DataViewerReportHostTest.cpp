// Catalogue reports handed to the real main window signed on to a demo host open in a
// Data Viewer frame as SQL windows whose tables show the host's rows; from the hand-over
// on, the windows are driven by real events only.
#include "ReportWindowHostSuite.h"
#include "AppWndTestSupport.h"

#include "CListCtrl.h"
#include "Globals.h"
#include "ComponentTypes.h"
#include "ReportCatalog.h"
#include "ListCtrlView.h"
#include "MenuBarClick.h"
#include "MessageRouting.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "ReportWindowClasses.h"
#include "ReportDefinitionServices.h"
#include "SingleValueQuery.h"
#include "SqlDataManagerFactory.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VantrelChangeParametersDlg.h"
#include "NumberReleaseText.h"
#include "VantrelConfirmDlg.h"
#include "VantrelDataView.h"
#include "VantrelReportPageSQLColumns.h"
#include "VantrelReportPageSQLStmt.h"
#include "ReportPropSheetLink.h"
#include "VantrelReportPropSheet.h"
#include "VantrelDataViewerEditBoxButton.h"
#include "VantrelDataViewerEditCtrl.h"
#include "VantrelDataViewerFrm.h"
#include "Registry.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelSQLView.h"
#include "ViewerCommandIds.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace
{
class DataViewerReportHostTest : public ReportWindowHostSuite
{
protected:
    static double Number(QString text)
    {
        return text.remove(',').trimmed().toDouble();
    }
};
} // namespace

TEST_F(DataViewerReportHostTest, JobsByCPUOpensWithTheBusiestJobsFirstAndAHeadingClickResortsItOnTheHost)
{
    CVantrelDataViewerFrm* frame = HandOver("3");
    ASSERT_NE(frame, nullptr);
    CVantrelSQLChildWnd* window = LoadedWindow(*frame);
    ASSERT_NE(window, nullptr) << frame->m_strNotice.ToStdString();
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(window->IsSQLPaneShown()) << "a report opens with its table only";

    CString title;
    window->GetWindowText(title);
    EXPECT_NE(title.Find("QPFRDATA/" + RunningCollection() + " Jobs by CPU"), -1) << title.ToStdString();

    QAbstractItemModel* model = Model(*view);
    ASSERT_NE(model, nullptr);
    const int cpu = view->GetManager()->FindColumn("JBCPU");
    const int name = view->GetManager()->FindColumn("JBNAME");
    ASSERT_GE(cpu, 0);
    ASSERT_GE(name, 0);
    ASSERT_GT(model->rowCount(), 2);
    double previous = Number(model->data(model->index(0, cpu)).toString());
    EXPECT_GT(previous, 0.0);
    for (int row = 0; row < model->rowCount(); ++row)
    {
        EXPECT_FALSE(model->data(model->index(row, name)).toString().trimmed().isEmpty()) << row;
        const double value = Number(model->data(model->index(row, cpu)).toString());
        EXPECT_LE(value, previous) << "row " << row;
        previous = value;
    }

    // A heading click re-runs the report ordered by that column and ends as a run does: the
    // finished line goes to the log and the running text leaves the bar, the columns stay and
    // the host ran the new order.
    ListCtrlView* table = Table(*view);
    ASSERT_NE(table, nullptr);
    const int columns = table->model()->columnCount();
    QHeaderView* header = table->horizontalHeader();
    const QPoint heading(header->sectionViewportPosition(name) + header->sectionSize(name) / 2, header->height() / 2);

    const qsizetype finishedBefore = Logged().count(" - CVirtualListView SQL finished in ");
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, heading);
    ASSERT_TRUE(
        PumpUntil([&] { return Logged().count(" - CVirtualListView SQL finished in ") > finishedBefore; }, 30000))
        << Logged().right(2000).toStdString();
    const CString shown = frame->GetMsgBar().GetMessageText();
    EXPECT_EQ(shown.Find("SQL finished in"), -1) << "a developer line: " << shown.ToStdString();
    EXPECT_EQ(shown.Find("Running SQL statement"), -1) << shown.ToStdString();
    EXPECT_EQ(table->model()->columnCount(), columns) << "a re-sort keeps the columns";
    EXPECT_TRUE(QString::fromStdString(Control("statements")).contains("ORDER BY JBNAME ASC"))
        << Logged().right(2000).toStdString();
    QStringList names;
    for (int row = 0; row < table->model()->rowCount() && row < 20; ++row)
        names << table->model()->data(table->model()->index(row, name)).toString().trimmed();
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(names, sorted);
}

TEST_F(DataViewerReportHostTest, ANewSQLWindowRunsTheStatementTypedIntoItsEditorOnRefresh)
{
    CMainFrameLink* link = m_window->GetDataViewerForReport(kSystem, 0, CString(), CString(), CString(), 1);
    auto* frame = dynamic_cast<CVantrelDataViewerFrm*>(link);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&View", ID_FRAME_NEW_SQL_VIEW));
    CVantrelSQLChildWnd* window = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const std::vector<CVantrelSQLChildWnd*> windows = SQLWindows(*frame);
            window = windows.empty() ? nullptr : windows.front();
            return window != nullptr;
        }));
    CVantrelSQLView* editor = window->GetSQLView();
    CVantrelDataView* table = window->GetDataView();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(window->IsSQLPaneShown());
    EXPECT_TRUE(editor->GetSQLText().IsEmpty());
    EXPECT_EQ(table->GetListCtrl().GetItemCount(), 0) << "nothing runs before a statement is typed";

    QWidget* edit = editor->GetEditor().GetWidget();
    ASSERT_NE(edit, nullptr);
    // Keys reach the frame's commands once it is the active window, as for a user.
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == frame->GetWidget(); }));
    edit->setFocus();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, "SELECT CURCOL_LIB, CURCOL FROM QSYS2/COLLECTION_SERVICES_INFO");
    QTest::keyClick(edit, Qt::Key_F5);
    ASSERT_TRUE(PumpUntil([&] { return !table->IsListBusy() && table->GetListCtrl().GetItemCount() == 1; }, 20000))
        << frame->m_strNotice.ToStdString();
    QAbstractItemModel* model = Model(*table);
    ASSERT_NE(model, nullptr);
    const int library = table->GetManager()->FindColumn("CURCOL_LIB");
    const int collection = table->GetManager()->FindColumn("CURCOL");
    ASSERT_GE(library, 0);
    ASSERT_GE(collection, 0);
    EXPECT_EQ(model->data(model->index(0, library)).toString().trimmed(), "QPFRDATA");
    EXPECT_EQ(model->data(model->index(0, collection)).toString().trimmed(), RunningCollection().Q());

    // A second statement replaces the first on the next refresh.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "SELECT CURCOL FROM QSYS2/COLLECTION_SERVICES_INFO UNION ALL SELECT CURCOL_LIB FROM "
                          "QSYS2/COLLECTION_SERVICES_INFO");
    QTest::keyClick(edit, Qt::Key_F5);
    EXPECT_TRUE(PumpUntil([&] { return !table->IsListBusy() && table->GetListCtrl().GetItemCount() == 2; }, 20000))
        << window->GetDefinition()->m_strSQL.ToStdString() << "\n" << table->GetManager()->GetMessageLog().ToStdString();
}

TEST_F(DataViewerReportHostTest, TheRecordBoxMovesTheReportTableToTheTypedRecordOnly)
{
    CVantrelDataViewerFrm* frame = HandOver("3");
    ASSERT_NE(frame, nullptr);
    CVantrelSQLChildWnd* window = LoadedWindow(*frame);
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    const auto type = [&](const char* text) { TypeRecord(*frame, text); };
    type("5");
    EXPECT_EQ(view->GetRecPosition(), 4);
    EXPECT_EQ(view->GetListCtrl().GetNextItem(-1, LVNI_SELECTED), 4);
    for (const char* wrong : {"abc", "0", "-5"})
    {
        type(wrong);
        EXPECT_EQ(view->GetRecPosition(), 4) << wrong;
        EXPECT_EQ(view->GetListCtrl().GetNextItem(-1, LVNI_SELECTED), 4) << wrong;
    }
}

TEST_F(DataViewerReportHostTest, AReportOnTheRunningCollectionRunsAgainAtEachTickWhileRealTimeDataRefreshes)
{
    CVantrelPreferences::SetInt("RefreshRealTimeData", 1, TRUE);
    CVantrelPreferences::SetString("RefreshSeconds", "1", TRUE);
    CVantrelDataViewerFrm* frame = HandOver("3");
    ASSERT_NE(frame, nullptr);
    CVantrelSQLChildWnd* window = LoadedWindow(*frame);
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    const auto runs = [&] { return JobsByCPURuns(); };
    const int first = runs();
    ASSERT_GE(first, 1);
    EXPECT_TRUE(PumpUntil([&] { return runs() >= first + 2; }, 15000)) << "two ticks, two runs " << first << " " << runs() << " running " << window->GetDefinition()->IsRunning() << view->GetManager()->GetMessageLog().ToStdString();

    CVantrelPreferences::SetInt("RefreshRealTimeData", 0, TRUE);
    CVantrelPreferences::SetString("RefreshSeconds", "10", TRUE);
}

TEST_F(DataViewerReportHostTest, DuplicateTableCopiesTheReportRowsIntoAHostTableShownInANewWindow)
{
    CVantrelDataViewerFrm* frame = HandOver("3");
    ASSERT_NE(frame, nullptr);
    CVantrelSQLChildWnd* report = LoadedWindow(*frame);
    ASSERT_NE(report, nullptr);
    const int rows = report->GetDataView()->GetListCtrl().GetItemCount();
    const CString reportSql = report->GetDefinition()->m_strSQL;

    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == frame->GetWidget(); }));
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&View", ID_DATAVIEW_DUPLICATE_TABLE));
    CVantrelSQLChildWnd* copy = OtherLoadedWindow(report);
    ASSERT_NE(copy, nullptr) << frame->m_strNotice.ToStdString();
    EXPECT_EQ(report->GetDefinition()->m_strSQL, reportSql) << "the report keeps its statement";
    const CString copySql = copy->GetDefinition()->m_strSQL;
    const int from = copySql.Find("QPFRDATA/QAZKMCSDUP_D");
    ASSERT_GE(from, 0) << copySql.ToStdString();
    CString table = copySql.Mid(from);
    table = table.Left(table.Find(' ') < 0 ? table.GetLength() : table.Find(' '));
    EXPECT_EQ(copy->GetDataView()->GetListCtrl().GetItemCount(), rows);
    CString count;
    ASSERT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(), "SELECT COUNT(*) AS N FROM " + table, 1, "N", count));
    EXPECT_EQ(count.Trim(), CString::Formatted("%d", rows));

    // A table of several statements is not duplicated.
    PumpUntil([&] { return QApplication::activeWindow() == frame->GetWidget(); });
    frame->MDIActivate(report);
    report->GetDefinition()->SetSQL(reportSql + ";\r\nSELECT 1 FROM QSYS2/COLLECTION_SERVICES_INFO");
    ASSERT_TRUE(PumpUntil([&] { return frame->MDIGetActive() == report; }));
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&View", ID_DATAVIEW_DUPLICATE_TABLE));
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            return frame->ShowsMessageBarText(
                "The Duplicate option is NOT allowed for tables built from multiple SQL statements.");
        }))
        << frame->m_strNotice.ToStdString();
    report->GetDefinition()->SetSQL(reportSql);
}

TEST_F(DataViewerReportHostTest, ASubQueryBlockOfTheRowMenuOpensItsDetailReportOfTheCollection)
{
    CVantrelDataViewerFrm* frame = HandOver("16");
    ASSERT_NE(frame, nullptr);
    CVantrelSQLChildWnd* report = LoadedWindow(*frame);
    ASSERT_NE(report, nullptr);
    CVantrelDataView* view = report->GetDataView();
    auto* table = dynamic_cast<ListCtrlView*>(view->GetListCtrl().GetWidget());
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == frame->GetWidget(); }));
    // The popup of the first block holds the others; its "Pool faults of the intervals" is clicked.
    ASSERT_TRUE(ChooseFromRowMenu(*table, "Interval details", [](QAction* action)
                                  { return action->data().isValid() &&
                                           action->data().toUInt() == ID_DATAVIEW_FIRST_SUBQUERY + 1; }));
    CVantrelSQLChildWnd* detail = OtherLoadedWindow(report);
    ASSERT_NE(detail, nullptr);
    CVantrelQueryDefinition* child = detail->GetDefinition();
    EXPECT_EQ(child->m_ReportRecord.m_strReportCategory, "DTL");
    EXPECT_EQ(child->m_ReportRecord.m_strReportID, "1");
    EXPECT_NE(child->m_strSQL.Find("QAPMPOOLB_QPFRDATA_" + RunningCollection()), -1) << child->m_strSQL.ToStdString();
    EXPECT_EQ(child->m_strSQL.Find("<<"), -1) << child->m_strSQL.ToStdString();
    for (const char* column : {"INTNUM", "POOL", "PONAME", "PODBF"})
        EXPECT_GE(detail->GetDataView()->GetManager()->FindColumn(column), 0) << column;
}

TEST_F(DataViewerReportHostTest, ComparedReportTablesFollowTheRecordTheActiveOneMovesTo)
{
    CVantrelDataViewerFrm* frame = HandOver("3");
    ASSERT_NE(frame, nullptr);
    CVantrelSQLChildWnd* first = LoadedWindow(*frame);
    ASSERT_NE(first, nullptr);
    CVantrelPreferences::SetInt("JobUseExistingDataViewer", 1, TRUE);
    ASSERT_EQ(HandOver("3", -1), frame) << "the second report joins the frame";
    CVantrelSQLChildWnd* second = OtherLoadedWindow(first);
    ASSERT_NE(second, nullptr);
    CString firstTitle, secondTitle;
    first->GetWindowText(firstTitle);
    second->GetWindowText(secondTitle);
    // As the windows manager hands over its compared windows with its compare box ticked.
    CVantrelPreferences::SetInt("CVantrelWindowsManagerDlg_m_iSideBySide", 1, TRUE);
    frame->SetComparedWindows({firstTitle, secondTitle}, nullptr);
    ASSERT_TRUE(first->GetDataView()->IsCompared());
    ASSERT_TRUE(second->GetDataView()->IsCompared());
    ASSERT_TRUE(PumpUntil([&] { return frame->MDIGetActive() == second; }));
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == frame->GetWidget(); }));

    TypeRecord(*frame, "7");
    EXPECT_EQ(second->GetDataView()->GetRecPosition(), 6);
    EXPECT_EQ(first->GetDataView()->GetRecPosition(), 6) << "the compared table follows";
    EXPECT_EQ(first->GetDataView()->GetListCtrl().GetNextItem(-1, LVNI_SELECTED), 6);

    // Out of the compared set, a table stays where it is.
    first->GetDataView()->SetCompared(FALSE);
    TypeRecord(*frame, "3");
    EXPECT_EQ(second->GetDataView()->GetRecPosition(), 2);
    EXPECT_EQ(first->GetDataView()->GetRecPosition(), 6);
    CVantrelPreferences::SetInt("JobUseExistingDataViewer", 0, TRUE);
    CVantrelPreferences::SetInt("CVantrelWindowsManagerDlg_m_iSideBySide", 0, TRUE);
}

TEST_F(DataViewerReportHostTest, TheViewMenuShowsAndHidesTheReportsSQLEditorWhoseEditedStatementRunsOnRefresh)
{
    CVantrelDataViewerFrm* frame = HandOver("3");
    ASSERT_NE(frame, nullptr);
    CVantrelSQLChildWnd* window = LoadedWindow(*frame);
    ASSERT_NE(window, nullptr);
    const int rows = window->GetDataView()->GetListCtrl().GetItemCount();
    ASSERT_GT(rows, 3);
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == frame->GetWidget(); }));
    ASSERT_FALSE(window->IsSQLPaneShown());
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&View", ID_DATAVIEW_VIEW_SQL));
    ASSERT_TRUE(PumpUntil([&] { return window->IsSQLPaneShown(); }));
    CVantrelSQLView* editor = window->GetSQLView();
    EXPECT_NE(editor->GetSQLText().Find("QAPMJOBMI_QPFRDATA_" + RunningCollection()), -1)
        << "the editor holds the prepared statement";
    EXPECT_GT(editor->GetEditor().GetWidget()->height(), 0);

    // The edited statement runs on refresh.
    QWidget* edit = editor->GetEditor().GetWidget();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(edit, " FETCH FIRST 3 ROWS ONLY");
    QTest::keyClick(edit, Qt::Key_F5);
    EXPECT_TRUE(PumpUntil([&]
                          { return !window->GetDataView()->IsListBusy() &&
                                   window->GetDataView()->GetListCtrl().GetItemCount() == 3; },
                          20000));

    // A busy table refuses the command: wait until the table is idle.
    ASSERT_TRUE(PumpUntil([&] { return !window->GetDataView()->IsListBusy(); }, 20000));
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&View", ID_DATAVIEW_VIEW_SQL));
    EXPECT_TRUE(PumpUntil([&] { return !window->IsSQLPaneShown(); }));
}

TEST_F(DataViewerReportHostTest, AJobsRowsDrillDownOpensTheCollectionOverviewOfThatJob)
{
    CVantrelDataViewerFrm* frame = HandOver("3");
    ASSERT_NE(frame, nullptr);
    CVantrelSQLChildWnd* report = LoadedWindow(*frame);
    ASSERT_NE(report, nullptr);
    CVantrelDataView* view = report->GetDataView();
    auto* table = dynamic_cast<ListCtrlView*>(view->GetListCtrl().GetWidget());
    ASSERT_NE(table, nullptr);
    const QString job =
        table->model()->data(table->model()->index(0, view->GetManager()->FindColumn("JBNAME"))).toString().trimmed();
    ASSERT_FALSE(job.isEmpty());
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == frame->GetWidget(); }));
    std::vector<unsigned> ids;
    ASSERT_TRUE(ChooseFromRowMenu(*table, "Intervals of the job",
                                  [](QAction* action) { return action->text() == "Collection overview"; }, &ids));
    ASSERT_FALSE(ids.empty());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "a command id shows twice in the row menu";

    CVantrelSQLChildWnd* overview = OtherLoadedWindow(report);
    ASSERT_NE(overview, nullptr);
    CVantrelQueryDefinition* child = overview->GetDefinition();
    EXPECT_EQ(child->m_ReportRecord.m_strReportCategory, "SUM");
    EXPECT_EQ(child->m_ReportRecord.m_strReportSubType, "SYS");
    EXPECT_EQ(child->m_ReportRecord.m_strReportID, "1");
    EXPECT_EQ(child->GetParameterValue("<<IN_JBNAME>>"), CString("IN('" + job + "')"));
    EXPECT_NE(child->m_strSQL.Find("QAPMSYSTEM_QPFRDATA_" + RunningCollection()), -1) << child->m_strSQL.ToStdString();

    // The collection's intervals.
    CVirtualDataManager* rows = overview->GetDataView()->GetManager();
    EXPECT_GT(rows->GetRecordCount(), 1);
    CString first;
    EXPECT_TRUE(rows->GetFieldValue("INTNUM", first, 0));
    EXPECT_GT(TextToInt(first), 0);
}

TEST_F(DataViewerReportHostTest, AReportPromptingForAGenericJobAsksItBeforeItsFirstRunAndShowsThatJobsIntervals)
{
    // The collection filters its job reports by a generic job name the analyst gives.
    const auto prompt = [](CVantrelQueryDefinition& d) { d.m_iJobSumFilterMode = 2; };
    CString label;
    bool answered = false;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout,
                     [&]
                     {
                         auto* dialog =
                             dynamic_cast<CVantrelChangeParametersDlg*>(CWnd::FromWidget(QApplication::activeModalWidget()));
                         if (!dialog || !dialog->m_bInitDone || answered)
                             return;
                         answered = true;
                         dialog->GetDlgItem(3679)->GetWindowText(label);
                         QWidget* edit = dialog->GetDlgItem(2732)->GetWidget();
                         edit->setFocus();
                         QTest::keyClicks(edit, "QZDA");
                         QWidget* ok = dialog->GetDlgItem(IDOK)->GetWidget();
                         QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
                     });
    answer.start();
    CVantrelDataViewerFrm* frame = HandOver("21", 0, prompt);
    ASSERT_NE(frame, nullptr);
    CVantrelSQLChildWnd* window = LoadedWindow(*frame);
    answer.stop();
    ASSERT_TRUE(answered) << "the dialog came up before the first run";
    EXPECT_EQ(label, "Generic job name");
    ASSERT_NE(window, nullptr) << frame->m_strNotice.ToStdString();
    CVantrelDataView* view = window->GetDataView();
    QAbstractItemModel* model = Model(*view);
    const int name = view->GetManager()->FindColumn("JBNAME");
    ASSERT_GE(name, 0);
    ASSERT_GT(model->rowCount(), 0);
    for (int row = 0; row < model->rowCount(); ++row)
        EXPECT_TRUE(model->data(model->index(row, name)).toString().startsWith("QZDA")) << row;
    EXPECT_EQ(window->GetDefinition()->GetParameterValue("<<GENJOBNAME>>"), "QZDA");
    EXPECT_NE(QString::fromStdString(Control("statements")).indexOf("LIKE 'QZDA%'"), -1);
}

TEST_F(DataViewerReportHostTest, TheRowMenusODBCPropertiesListTheResultColumnsOfTheReport)
{
    CVantrelDataViewerFrm* frame = HandOver("3");
    ASSERT_NE(frame, nullptr);
    CVantrelSQLChildWnd* window = LoadedWindow(*frame);
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    auto* table = dynamic_cast<ListCtrlView*>(view->GetListCtrl().GetWidget());
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(ChooseFromRowMenu(*table, "Properties", [](QAction* action) { return action->text() == "ODBC"; }));
    CVantrelReportPageSQLColumns* page = nullptr;
    const size_t columns = view->GetManager()->GetColumns().size();
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* found = dynamic_cast<CVantrelReportPageSQLColumns*>(CWnd::FromWidget(widget));
                    found && found->m_bInitDone && found->IsWindowVisible())
                    page = found;
            return page && static_cast<size_t>(page->m_lstColumns.GetItemCount()) == columns;
        },
        15000)) << (page ? page->m_lstColumns.GetItemCount() : -1) << " of " << columns;
    EXPECT_EQ(page->m_lstColumns.GetColumnHeading(0), "Column");
    EXPECT_EQ(page->m_lstColumns.GetColumnHeading(8), "Display size");
    const int cpu = view->GetManager()->FindColumn("JBCPU");
    ASSERT_GE(cpu, 0);
    EXPECT_EQ(GetListCellText(&page->m_lstColumns, cpu, 0), "JBCPU");
    EXPECT_EQ(GetListCellText(&page->m_lstColumns, cpu, 1), CString::Formatted("%d", cpu));
    CString tables;
    page->GetDlgItem(4057)->GetWindowText(tables);
    EXPECT_NE(tables.Find("SQL tables and/or physical file members:\r\n  QTEMP/QAPMJOBMI_"), -1)
        << tables.ToStdString();
    if (CWnd* sheet = page->GetParent())
        sheet->DestroyWindow();
}

namespace
{
// A sheet that shows one statement page, as a sheet of statements hosts it.
class StatementSheet : public CAppPropertySheet
{
public:
    StatementSheet(CWnd* parent, CODBCDataManager* manager)
        : CAppPropertySheet("Statement", parent, manager, 0, nullptr, CString(), nullptr), m_page(manager, true)
    {
        m_page.SetStatementTexts("SELECT JBNAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QPFRDATA'",
                                 "SELECT JBNAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = ?");
    }
    ~StatementSheet() override { DestroyWithMemberPages(); }
    void AddPages() override
    {
        AddPropertyPage(&m_page, 0, "SQL Statement");
        CAppPropertySheet::AddPages();
    }
    CVantrelReportPageSQLStmt m_page;
};
} // namespace

TEST_F(DataViewerReportHostTest, TheStatementPageSwitchesBetweenValuesAndMarkersAndOpensTheStatementInADataViewer)
{
    CVantrelQueryDefinition definition(kSystem, "", "", "");
    definition.SetSQL("SELECT 1 FROM SYSIBM/SYSDUMMY1");
    CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    auto* sheet = new StatementSheet(m_window.get(), &manager);
    SheetMap map;
    sheet->AddPages();
    ASSERT_TRUE(sheet->OpenPropertySheet(m_window.get(), &map));
    CVantrelReportPageSQLStmt& page = sheet->m_page;
    ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone != FALSE; }));
    const auto statement = [&]
    {
        CString text;
        page.GetDlgItem(CVantrelReportPageSQLStmt::kStatementID)->GetWindowText(text);
        return text;
    };
    const auto click = [&](UINT id)
    {
        // On the box's own mark and text, which a wide check box does not fill.
        QWidget* control = page.GetDlgItem(static_cast<int>(id))->GetWidget();
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
    };
    EXPECT_EQ(statement(), "SELECT JBNAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QPFRDATA'");
    click(CVantrelReportPageSQLStmt::kShowValuesID);
    EXPECT_EQ(statement(), "SELECT JBNAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = ?");
    click(CVantrelReportPageSQLStmt::kShowValuesID);
    EXPECT_EQ(statement(), "SELECT JBNAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QPFRDATA'");

    click(CVantrelReportPageSQLStmt::kOpenInDataViewerID);
    CVantrelSQLChildWnd* opened = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                for (CVantrelSQLChildWnd* window : SQLWindows(*viewer))
                    if (window->GetDefinition() &&
                        window->GetDefinition()->m_strSQL.Find("TABLE_SCHEMA = 'QPFRDATA'") >= 0)
                        opened = window;
            return opened != nullptr;
        },
        15000));
    EXPECT_TRUE(opened->GetDefinition()->m_bIsEditMode) << "it opens for editing";
    EXPECT_FALSE(opened->GetDefinition()->m_bParseSQL);
    CAppPropertySheet::CleanupMap(&map);
}

TEST_F(DataViewerReportHostTest, ClosingADataViewerWithViewsAsksOnceAndARememberedAnswerOrAReportRunAsksNothing)
{
    CVantrelPreferences::SetInt("ConfirmDataViewerShutdown", CVantrelConfirmDlg::kAskAlways, TRUE);
    std::vector<CString> questions;
    int answer = IDCANCEL;
    QTimer answerer;
    answerer.setInterval(20);
    QObject::connect(&answerer, &QTimer::timeout,
                     [&]
                     {
                         auto* confirm =
                             dynamic_cast<CVantrelConfirmDlg*>(CWnd::FromWidget(QApplication::activeModalWidget()));
                         if (!confirm || !confirm->m_bInitDone || !confirm->IsWindowVisible())
                             return;
                         questions.push_back(confirm->m_strMessage);
                         QWidget* button = confirm->GetDlgItem(answer)->GetWidget();
                         QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                     });
    answerer.start();
    const auto open = [&]
    {
        CVantrelDataViewerFrm* frame = HandOver("3");
        return frame && LoadedWindow(*frame) ? frame : nullptr;
    };

    CVantrelDataViewerFrm* frame = open();
    ASSERT_NE(frame, nullptr);
    const HWND first = frame->GetSafeHwnd();
    frame->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return questions.size() == 1; }));
    EXPECT_EQ(questions[0], "Do you want to close all views within this Data Viewer?");
    EXPECT_TRUE(IsWindow(first)) << "No keeps the frame";
    EXPECT_EQ(SQLWindows(*frame).size(), 1u);
    answer = IDOK;
    frame->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(first); }));
    EXPECT_EQ(questions.size(), 2u);

    // Remembered as yes: no question.
    CVantrelPreferences::SetInt("ConfirmDataViewerShutdown", CVantrelConfirmDlg::kAskNever, TRUE);
    CVantrelPreferences::SetInt("ConfirmDataViewerShutdownYesNo", 1, TRUE);
    frame = open();
    ASSERT_NE(frame, nullptr);
    const HWND second = frame->GetSafeHwnd();
    frame->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(second); }));
    EXPECT_EQ(questions.size(), 2u);

    // While reports are generated the first close only lowers the flag.
    frame = open();
    ASSERT_NE(frame, nullptr);
    const HWND third = frame->GetSafeHwnd();
    g_bGeneratingReports = true;
    frame->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return !g_bGeneratingReports.load(); }));
    EXPECT_TRUE(IsWindow(third));
    frame->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(third); }));
    EXPECT_EQ(questions.size(), 2u);

    // Also between two reports, when the run's frame holds no view.
    frame = open();
    ASSERT_NE(frame, nullptr);
    const HWND fourth = frame->GetSafeHwnd();
    SQLWindows(*frame).front()->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return SQLWindows(*frame).empty(); }));
    g_bGeneratingReports = true;
    frame->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return !g_bGeneratingReports.load(); }));
    EXPECT_TRUE(IsWindow(fourth)) << "the run closes its own frame";
    frame->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(fourth); }));
    CVantrelPreferences::SetInt("ConfirmDataViewerShutdown", CVantrelConfirmDlg::kAskAlways, TRUE);
}

// Without a setting of the user's, the collection's reports go to the Data Viewer already open.
TEST_F(DataViewerReportHostTest, ByDefaultReportsShareTheDataViewerAlreadyOpen)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, CVantrelPreferences::GeneralSettingsPath().GetString(), 0, KEY_ALL_ACCESS,
                     &key) == ERROR_SUCCESS)
    {
        RegDeleteValue(key, "JobUseExistingDataViewer");
        RegCloseKey(key);
    }
    CVantrelPreferences::Cleanup();
    ASSERT_EQ(CVantrelPreferences::GetInt("JobUseExistingDataViewer", 7), 7) << "no setting of the user's";
    // The look-up above cached its default.
    CVantrelPreferences::Cleanup();

    CVantrelDataViewerFrm* frame = HandOver("3", -1);
    ASSERT_NE(frame, nullptr);
    CVantrelSQLChildWnd* window = LoadedWindow(*frame);
    ASSERT_NE(window, nullptr) << frame->m_strNotice.ToStdString();
    EXPECT_EQ(HandOver("3", -1), frame) << "the next report goes to the same Data Viewer";
    EXPECT_EQ(ProgramTestApp().GetDataViewers().size(), 1u);
}
