// The list commands of a catalogue report opened in a Data Viewer frame of the real main
// window signed on to a demo host, driven by real clicks and menu picks.
#include "ReportWindowHostSuite.h"

#include "AppCommandIds.h"
#include "ColumnDialogIds.h"
#include "ColumnStatisticsMenu.h"
#include "CommandStatusText.h"
#include "DocumentOpener.h"
#include "ComponentTypes.h"
#include "FilterCriteria.h"
#include "FilterDialogClicks.h"
#include "JobHelpers.h"
#include "ListCommandIds.h"
#include "ListCtrlView.h"
#include "ListRowMouse.h"
#include "MenuBarClick.h"
#include "ModalDialogRun.h"
#include "NextModalDialog.h"
#include "ODBCDataManager.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "QuerySheetClicks.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "RemoteDBCommand.h"
#include "ReportDefinitionLink.h"
#include "ReportDefinitionServices.h"
#include "RightClick.h"
#include "SheetIds.h"
#include "SheetViewIds.h"
#include "UiIds.h"
#include "VantrelDataView.h"
#include "VantrelFont.h"
#include "VantrelFontDlg.h"
#include "VantrelPreferences.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelDBCommandView.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSaveQueryDlg.h"
#include "VantrelSQLChildWnd.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QFontDatabase>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace
{
// The command is picked in the next popup menu once it shows.
void PickWhenMenuShows(UINT command, PopupItemStates* states = nullptr)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, command, states]
                     {
                         auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                         if (!popup || !popup->isVisible())
                             return;
                         poll->stop();
                         poll->deleteLater();
                         ChooseFromNextPopup(command, states);
                     });
    poll->start();
}

bool MenuHolds(const QMenu* menu, UINT command)
{
    for (QAction* action : menu->actions())
        if (action->data().isValid() && action->data().toUInt() == command)
            return true;
    return false;
}

// The command is picked in the first popup menu that shows holding it.
void PickInMenuHolding(UINT command, PopupItemStates* states)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, command, states]
                     {
                         auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                         if (!popup || !popup->isVisible() || !MenuHolds(popup, command))
                             return;
                         poll->stop();
                         poll->deleteLater();
                         ChooseFromNextPopup(command, states);
                     });
    poll->start();
}

class ReportListHostTest : public ReportWindowHostSuite
{
protected:
    // The jobs-by-CPU report of the running collection, loaded in the active frame.
    CVantrelDataView* OpenJobsByCPU()
    {
        CVantrelDataViewerFrm* frame = HandOver("3");
        if (!frame)
            return nullptr;
        CVantrelSQLChildWnd* window = LoadedWindow(*frame);
        if (!window || !PumpUntil([&] { return QApplication::activeWindow() == frame->GetWidget(); }))
            return nullptr;
        m_pFrame = frame;
        return window->GetDataView();
    }

    static QString Cell(CVantrelDataView& view, int row, const char* field)
    {
        QAbstractItemModel* model = Model(view);
        const int column = view.GetManager()->FindColumn(field);
        return model && column >= 0 ? model->data(model->index(row, column)).toString().trimmed() : QString();
    }

    static std::set<QString> Values(CVantrelDataView& view, const char* field)
    {
        std::set<QString> values;
        for (int row = 0; row < view.GetListCtrl().GetItemCount(); ++row)
            values.insert(Cell(view, row, field));
        return values;
    }

    // A right click on the heading of the field's column, then the command picked.
    static void ChooseFromHeaderMenu(CVantrelDataView& view, const char* field, UINT command)
    {
        QHeaderView* header = Table(view)->horizontalHeader();
        const int column = view.GetManager()->FindColumn(field);
        ASSERT_GE(column, 0) << field;
        PickWhenMenuShows(command);
        RightClickThroughWindow(header->viewport(),
                                QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }

    // A right click on the first row, then the command picked.
    static void ChooseFromRowMenu(CVantrelDataView& view, UINT command, PopupItemStates* states = nullptr)
    {
        ListCtrlView* table = Table(view);
        const QPoint row = table->visualRect(table->model()->index(0, 0)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row);
        PickWhenMenuShows(command, states);
        RightClickThroughWindow(table->viewport(), row);
    }

    static bool Idle(CVantrelDataView& view, int rows = -1)
    {
        return PumpUntil([&] { return !view.IsListBusy() && (rows < 0 || view.GetListCtrl().GetItemCount() == rows); },
                         20000);
    }

    CVantrelDataViewerFrm* m_pFrame = nullptr;
};
} // namespace

TEST_F(ReportListHostTest, TheRowMenuCopiesTheRowAndTheHeadingsFilterDialogReRunsTheReportOnTheHost)
{
    CVantrelDataView* view = OpenJobsByCPU();
    ASSERT_NE(view, nullptr);
    const int rows = view->GetListCtrl().GetItemCount();
    const QString job = Cell(*view, 0, "JBNAME");
    const QString user = Cell(*view, 0, "JBUSER");
    ASSERT_FALSE(job.isEmpty());
    ASSERT_GT(Values(*view, "JBUSER").size(), 1u) << "the demo jobs run under several users";

    QApplication::clipboard()->clear();
    ChooseFromRowMenu(*view, ID_EDIT_COPY);
    EXPECT_TRUE(PumpUntil([&] { return QApplication::clipboard()->text().contains(job); }))
        << QApplication::clipboard()->text().toStdString();

    // The heading's filter command opens the dialog on that field; a click on a cell picks
    // its value; Add and Apply run the report again with only that user's jobs.
    ASSERT_NO_FATAL_FAILURE(ChooseFromHeaderMenu(*view, "JBUSER", ID_LIST_COLUMN_FILTER));
    CVantrelFilterDlg* dialog = view->GetFilterDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(PumpUntil([dialog] { return dialog->m_bInitDone != FALSE; }, 10000));
    CString field;
    dialog->GetDlgItemText(static_cast<int>(IDC_FILTER_FIELD), field);
    EXPECT_THAT(field.ToStdString(), ::testing::StartsWith("JBUSER"));
    ListCtrlView* table = Table(*view);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(0, view->GetManager()->FindColumn("JBUSER"))).center());
    EXPECT_EQ(dialog->m_strValue.Trim(), "'" + CString(user) + "'");
    ClickControl(*dialog, IDC_FILTER_ADD);
    ASSERT_EQ(view->GetDefinition()->GetFilterCount(), 1);
    ClickControl(*dialog, IDC_FILTER_APPLY);
    ASSERT_TRUE(PumpUntil([&] { return !view->IsListBusy() && view->GetListCtrl().GetItemCount() < rows; }, 20000))
        << view->GetManager()->GetMessageLog().ToStdString();
    EXPECT_THAT(view->GetDefinition()->m_strSQL.ToStdString(), ::testing::HasSubstr("GUI_FILTER"));
    EXPECT_EQ(Values(*view, "JBUSER"), std::set<QString>{user});

    // The heading's "remove all filters" brings every row back.
    ASSERT_NO_FATAL_FAILURE(ChooseFromHeaderMenu(*view, "JBUSER", ID_LIST_CLEAR_ALL_FILTERS));
    EXPECT_EQ(view->GetDefinition()->GetFilterCount(), 0);
    EXPECT_TRUE(Idle(*view, rows)) << view->GetListCtrl().GetItemCount();
}

TEST_F(ReportListHostTest, ANonNumberTypedForANumericFieldStaysOneLiteralAndGetsTheHostsSqlError)
{
    CVantrelDataView* view = OpenJobsByCPU();
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(ChooseFromHeaderMenu(*view, "JBCPU", ID_LIST_COLUMN_FILTER));
    CVantrelFilterDlg* dialog = view->GetFilterDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(PumpUntil([dialog] { return dialog->m_bInitDone != FALSE; }, 10000));

    // The typed text stays one literal; the host refuses to compare it with a number.
    TypeValue(*dialog, "abc");
    ClickControl(*dialog, IDC_FILTER_ADD);
    ASSERT_EQ(view->GetDefinition()->GetFilterCount(), 1);
    ClickControl(*dialog, IDC_FILTER_APPLY);
    // The host's error is the list's own status line (and the frame's too with the message
    // bar's detail preference on).
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            view->GetListCtrl().Invalidate();
            return view->GetLastStatusMessage().Find("SQL0420") >= 0;
        },
        20000))
        << view->GetLastStatusMessage().ToStdString();
    EXPECT_THAT(view->GetDefinition()->m_strSQL.ToStdString(), ::testing::HasSubstr("JBCPU = 'abc'"));
    // The worker's end and the list's row count arrive apart: wait for the count.
    EXPECT_TRUE(PumpUntil([&] { return !view->IsListBusy() && view->GetListCtrl().GetItemCount() == 0; }, 20000))
        << "no rows came back, yet the list holds " << view->GetListCtrl().GetItemCount();

    // Typed statement text compares as text too: it cannot widen the filter.
    TypeValue(*dialog, "5 OR 1=1");
    ClickControl(*dialog, IDC_FILTER_ADD);
    ASSERT_EQ(view->GetDefinition()->GetFilterCount(), 1) << "the field's one filter is updated";
    EXPECT_EQ(view->GetDefinition()->GetFilter(0).GetSQL(nullptr), "JBCPU = '5 OR 1=1'");
    ClickControl(*dialog, IDC_FILTER_APPLY);
    EXPECT_EQ(view->GetDefinition()->GetFilterCount(), 1) << "the literal's OR is no connector";
    EXPECT_THAT(view->GetDefinition()->m_strSQL.ToStdString(), ::testing::HasSubstr("WHERE JBCPU = '5 OR 1=1'"));
    EXPECT_TRUE(PumpUntil([&] { return !view->IsListBusy() && view->GetListCtrl().GetItemCount() == 0; }, 20000))
        << view->GetListCtrl().GetItemCount();
}

TEST_F(ReportListHostTest, TheHeadingsColumnStatisticsMenuSetsTheStatisticTheSelectedRowsTipShows)
{
    CVantrelDataView* view = OpenJobsByCPU();
    ASSERT_NE(view, nullptr);
    ASSERT_GE(view->GetListCtrl().GetItemCount(), 2);
    const int column = view->GetManager()->FindColumn("JBCPU");
    ASSERT_GE(column, 0);
    ListCtrlView* table = Table(*view);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, column)).center());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      table->visualRect(table->model()->index(1, column)).center());
    ASSERT_EQ(view->GetListCtrl().GetSelectedCount(), 2u);
    const double sum = Cell(*view, 0, "JBCPU").toDouble() + Cell(*view, 1, "JBCPU").toDouble();
    ASSERT_GT(sum, 0);

    // Heading menu, then the statistics menu it opens: "Sum".
    PopupItemStates states;
    PickInMenuHolding(ID_COLUMN_STATISTIC_FIRST + 1, &states);
    ASSERT_NO_FATAL_FAILURE(ChooseFromHeaderMenu(*view, "JBCPU", ID_COLUMN_STATISTICS));
    ASSERT_TRUE(PumpUntil([&] { return view->m_nCalcMode == 1; })) << view->m_nCalcMode;
    EXPECT_EQ(states.enabled.size(), 7u);
    EXPECT_EQ(states.defaultItem, ID_COLUMN_STATISTIC_FIRST) << "None, the statistic before";
    // The list may group thousands; the value is the sum.
    EXPECT_EQ(QString(view->GetColumnCalcText(0, column).Q()).remove(','), QString::number(sum, 'f', 3));

    // The row menu offers it too; "Min and Max" is now chosen with "Sum" as the default.
    PopupItemStates second;
    PickInMenuHolding(ID_COLUMN_STATISTIC_FIRST + 3, &second);
    PickWhenMenuShows(ID_COLUMN_STATISTICS);
    RightClickThroughWindow(table->viewport(), table->visualRect(table->model()->index(1, column)).center());
    ASSERT_TRUE(PumpUntil([&] { return view->m_nCalcMode == 3; })) << view->m_nCalcMode;
    EXPECT_EQ(second.defaultItem, ID_COLUMN_STATISTIC_FIRST + 1);
    EXPECT_EQ(view->GetListCtrl().GetSelectedCount(), 2u) << "a right click on a selected row keeps the block";
}

TEST_F(ReportListHostTest, TheDataViewersHtmlReportOfTheActiveWindowHoldsTheTablesPages)
{
    CVantrelDataView* view = OpenJobsByCPU();
    ASSERT_NE(view, nullptr);
    ASSERT_GT(view->GetListCtrl().GetItemCount(), 0);
    // File, Report of windows, HTML of the active window with its full content.
    const CString opened = ActiveWindowHtmlReport(*m_pFrame);
    ASSERT_FALSE(opened.IsEmpty()) << m_pFrame->m_strReportStatus.ToStdString();
    QFile report(opened.Q());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly)) << opened.ToStdString();
    const QString html = QString::fromUtf8(report.readAll());
    const QString base = QFileInfo(report.fileName()).completeBaseName();
    EXPECT_TRUE(html.contains("<div class = \"capture\" style=\"zoom:")) << html.toStdString();
    EXPECT_TRUE(html.contains("<img src=\"" + base + "_0_0.jpg\"><BR>")) << html.toStdString();
    EXPECT_TRUE(QFileInfo(report).dir().exists(base + "_0_0.JPG"));
    EXPECT_FALSE(view->IsBusy());
}

TEST_F(ReportListHostTest, EditFieldsFromTheRowMenuRunsTheReportWithoutTheUntickedField)
{
    CVantrelDataView* view = OpenJobsByCPU();
    ASSERT_NE(view, nullptr);
    ASSERT_GE(view->GetManager()->FindColumn("JBDBR"), 0);
    const int rows = view->GetListCtrl().GetItemCount();

    CString unticked;
    OnNextQuerySheet(
        [&](CQueryDefSheet& sheet)
        {
            CVirtualCheckBoxListCtrl& list = sheet.GetFieldPage().m_list;
            for (int row = 0; row < list.GetItemCount(); ++row)
                if (list.GetItemText(row, CQueryDefFieldSelectionPage::kFieldColumn) == "JBDBR")
                {
                    unticked = "JBDBR";
                    ClickBox(list, row);
                }
            ClickButton(sheet, IDOK);
        });
    ChooseFromRowMenu(*view, ID_LIST_EDIT_FIELDS);
    ASSERT_EQ(unticked, "JBDBR") << "the sheet lists the report's fields";
    ASSERT_TRUE(PumpUntil([&] { return !view->IsListBusy() && view->GetManager()->FindColumn("JBDBR") < 0; }, 20000))
        << view->GetDefinition()->m_strSQL.ToStdString() << view->GetManager()->GetMessageLog().ToStdString();
    EXPECT_EQ(view->GetListCtrl().GetItemCount(), rows);
    EXPECT_GE(view->GetManager()->FindColumn("JBCPU"), 0);
    EXPECT_THAT(view->GetDefinition()->m_strHiddenFieldList.ToStdString(), ::testing::HasSubstr("JBDBR"));
}

TEST_F(ReportListHostTest, TheQuerySheetHeldOpenOverTheRowsLeavesThemAndTheirCountInSight)
{
    CVantrelDataView* view = OpenJobsByCPU();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Idle(*view));
    const int rows = view->GetListCtrl().GetItemCount();
    ASSERT_GT(rows, 0);
    // "1 - n of rows", n the last row in sight (the window's height decides it).
    const auto countsRows = [&](const std::string& text)
    {
        const std::string tail = " of " + std::to_string(rows);
        return text.rfind("1 - ", 0) == 0 && text.size() > tail.size() &&
               text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    const auto range = [&] { return view->GetPaneText(ID_INDICATOR_LINE_POS).ToStdString(); };
    ASSERT_TRUE(countsRows(range())) << range();
    // What the list paints over its rows when it paints now; "" when only rows.
    const auto painted = [&]
    {
        Table(*view)->viewport()->repaint();
        return view->GetLastStatusMessage().ToStdString();
    };
    ASSERT_EQ(painted(), "");

    std::string during, rangeDuring;
    bool busyDuring = false;
    OnNextQuerySheet(
        [&](CQueryDefSheet& sheet)
        {
            busyDuring = view->IsBusy() != FALSE;
            during = painted();
            rangeDuring = range();
            ClickButton(sheet, IDCANCEL);
        });
    ChooseFromRowMenu(*view, ID_LIST_EDIT_FIELDS);
    ASSERT_TRUE(busyDuring) << "the sheet was held open by the command";
    EXPECT_EQ(during, "") << "over " << rows << " rows";
    EXPECT_TRUE(countsRows(rangeDuring)) << rangeDuring;

    ASSERT_TRUE(Idle(*view, rows));
    EXPECT_EQ(painted(), "");
    EXPECT_TRUE(countsRows(range())) << range();
}

TEST_F(ReportListHostTest, ARefreshAfterTheHostEndedTheListsServerJobReconnectsAndShowsTheRows)
{
    CVantrelDataView* view = OpenJobsByCPU();
    ASSERT_NE(view, nullptr);
    const int rows = view->GetListCtrl().GetItemCount();
    CODBCDataManager* manager = dynamic_cast<CODBCDataManager*>(view->GetManager());
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->HasConnection());

    // On a sound link the row menu offers no reconnect.
    PopupItemStates states;
    ChooseFromRowMenu(*view, ID_LIST_RECONNECT, &states);
    ASSERT_EQ(states.enabled.count(ID_LIST_RECONNECT), 1u);
    EXPECT_FALSE(states.enabled[ID_LIST_RECONNECT]);
    EXPECT_TRUE(states.enabled[ID_LIST_REFRESH]);

    const CString job = manager->GetConnection()->m_strJobName;
    ASSERT_EQ(job.GetLength(), 26);
    ASSERT_EQ(Control("endjob " + job.ToStdString()), "ok");
    ChooseFromRowMenu(*view, ID_LIST_REFRESH);
    ASSERT_TRUE(PumpUntil([&] { return !view->IsListBusy() && manager->HasConnection() &&
                                       manager->GetConnection()->m_strJobName != job; },
                          30000))
        << manager->GetMessageLog().ToStdString();
    EXPECT_TRUE(Idle(*view, rows)) << manager->GetMessageLog().ToStdString();
    EXPECT_FALSE(Cell(*view, 0, "JBNAME").isEmpty());
}


TEST_F(ReportListHostTest, WhenTheRetryCannotSignOnReconnectIsOfferedAndBringsTheRowsBack)
{
    CVantrelDataView* view = OpenJobsByCPU();
    ASSERT_NE(view, nullptr);
    const int rows = view->GetListCtrl().GetItemCount();
    CODBCDataManager* manager = dynamic_cast<CODBCDataManager*>(view->GetManager());
    ASSERT_NE(manager, nullptr);
    const CString job = manager->GetConnection()->m_strJobName;

    // The server job ends while the profile is disabled: the refresh's retry cannot sign on.
    ASSERT_EQ(Control("disable TESTUSER"), "ok");
    const std::shared_ptr<void> enable(nullptr, [this](void*) { Control("enable TESTUSER"); });
    ASSERT_EQ(Control("endjob " + job.ToStdString()), "ok");
    ChooseFromRowMenu(*view, ID_LIST_REFRESH);
    ASSERT_TRUE(PumpUntil([&] { return !view->IsListBusy() && !manager->HasConnection(); }, 60000))
        << manager->GetMessageLog().ToStdString();

    ASSERT_EQ(Control("enable TESTUSER"), "ok");
    PopupItemStates states;
    ChooseFromRowMenu(*view, ID_LIST_RECONNECT, &states);
    ASSERT_EQ(states.enabled.count(ID_LIST_RECONNECT), 1u);
    EXPECT_TRUE(states.enabled[ID_LIST_RECONNECT]) << "a lost link offers reconnect";
    ASSERT_TRUE(PumpUntil([&] { return !view->IsListBusy() && manager->HasConnection(); }, 60000))
        << manager->GetMessageLog().ToStdString();
    EXPECT_NE(manager->GetConnection()->m_strJobName, job);
    EXPECT_TRUE(Idle(*view, rows)) << view->GetListCtrl().GetItemCount();
    EXPECT_FALSE(Cell(*view, 0, "JBNAME").isEmpty());
}

TEST_F(ReportListHostTest, TheRowMenusListFontOpensTheFontDialogAndTheRowsTakeTheChosenFace)
{
    if (!QFontDatabase::families().contains("DejaVu Serif"))
        GTEST_SKIP() << "the face is not installed";
    CVantrelDataView* view = OpenJobsByCPU();
    ASSERT_NE(view, nullptr);
    InstallFontDialog();
    const std::shared_ptr<void> uninstall(nullptr, [](void*) { CVantrelFont::SetFontDialog({}); });
    const auto face = [view]
    {
        LOGFONT font{};
        CFont* shown = view->GetListCtrl().GetFont();
        return shown && shown->GetLogFont(&font) ? CString(font.lfFaceName) : CString();
    };
    ASSERT_NE(face(), "DejaVu Serif");
    bool chosen = false;
    OnNextModal<CVantrelFontDlg>([](CVantrelFontDlg& dialog) { return dialog.GetDlgItem(IDC_FONT_FACE) != nullptr; },
                                 [&chosen](CVantrelFontDlg& dialog)
                                 {
                                     auto* faces = dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_FONT_FACE));
                                     faces->SetCurSel(faces->FindStringExact(-1, "DejaVu Serif"));
                                     QTest::mouseClick(dialog.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
                                     chosen = true;
                                 });
    ChooseFromRowMenu(*view, ID_LIST_CHOOSE_FONT);
    ASSERT_TRUE(PumpUntil([&] { return chosen; }, 10000)) << "the font dialog showed";
    EXPECT_TRUE(PumpUntil([&] { return face() == "DejaVu Serif"; }, 10000)) << face().ToStdString();
    EXPECT_EQ(CVantrelPreferences::GetInt("OverrideFont", 0), 1);
}

namespace
{
// The report definitions' services with a catalogue save that records what it was given.
struct RecordingQuerySave : CReportDefinitionServices
{
    BOOL SaveQueryDefinition(IVantrelWindow*, CVantrelQueryDefinition& definition, bool replace, bool) override
    {
        m_vecSaved.push_back(definition.m_strDescription);
        m_vecReplace.push_back(replace);
        return TRUE;
    }
    std::vector<CString> m_vecSaved;
    std::vector<BOOL> m_vecReplace;
};

// The report definitions' services with the link's own save, which has no catalogue.
struct NoCatalogueSave : CReportDefinitionServices
{
    BOOL SaveQueryDefinition(IVantrelWindow* parent, CVantrelQueryDefinition& definition, bool replace,
                             bool summary) override
    {
        return ReportDefinitionLink::SaveQueryDefinition(parent, definition, replace, summary);
    }
};

// Runs the step on the save-query dialog once it is up (inside its modal loop).
void OnNextSaveQueryDialog(std::function<void(CVantrelSaveQueryDlg&)> step)
{
    OnNextModal<CVantrelSaveQueryDlg>([](CVantrelSaveQueryDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                      std::move(step));
}
} // namespace

TEST_F(ReportListHostTest, SaveQueryAsFromTheRowMenuSavesTheReportUnderTheTypedNameWithoutApostrophes)
{
    CVantrelDataView* view = OpenJobsByCPU();
    ASSERT_NE(view, nullptr);
    CVantrelQueryDefinition* definition = view->GetDefinition();
    const CString title = definition->m_strReportDesc;
    ASSERT_FALSE(definition->m_strReportID.IsEmpty());

    // Without a catalogue that stores user-defined reports the dialog says so and stays.
    SetReportDefinitionLink(std::make_shared<NoCatalogueSave>());
    bool refused = false;
    OnNextSaveQueryDialog(
        [&](CVantrelSaveQueryDlg& dialog)
        {
            ClickDialogControl(dialog, IDOK);
            refused = dialog.IsWindowVisible() && dialog.m_strLastError == kQuerySaveUnavailable;
            ClickDialogControl(dialog, IDCANCEL);
        });
    ChooseFromRowMenu(*view, ID_LIST_SAVE_QUERY_AS);
    EXPECT_TRUE(refused);

    auto save = std::make_shared<RecordingQuerySave>();
    SetReportDefinitionLink(save);
    CString startName;
    std::vector<CString> components;
    CString chosen;
    bool replaceShown = false;
    OnNextSaveQueryDialog(
        [&](CVantrelSaveQueryDlg& dialog)
        {
            dialog.GetDlgItemText(static_cast<int>(IDC_SAVE_QUERY_NAME), startName);
            for (int index = 0; index < dialog.m_wndComponent.GetCount(); ++index)
            {
                CString text;
                dialog.m_wndComponent.GetLBText(index, text);
                components.push_back(text);
            }
            dialog.m_wndComponent.GetLBText(dialog.m_wndComponent.GetCurSel(), chosen);
            replaceShown = dialog.GetDlgItem(static_cast<int>(IDC_SAVE_QUERY_REPLACE))->IsWindowVisible();
            QWidget* name = dialog.GetDlgItem(static_cast<int>(IDC_SAVE_QUERY_NAME))->GetWidget();
            name->setFocus();
            QTest::keySequence(name, QKeySequence::SelectAll);
            QTest::keyClicks(name, "Busy 'night' jobs");
            ClickDialogControl(dialog, IDC_SAVE_QUERY_REPLACE);
            ClickDialogControl(dialog, IDOK);
        });
    ChooseFromRowMenu(*view, ID_LIST_SAVE_QUERY_AS);
    EXPECT_EQ(startName, title);
    EXPECT_EQ(components.size(), 7u) << "outside internal mode";
    EXPECT_EQ(chosen, GetComponentName(definition->m_iComponentType));
    EXPECT_TRUE(replaceShown) << "the report came from the catalogue";
    ASSERT_EQ(save->m_vecSaved, std::vector<CString>{"Busy night jobs"});
    EXPECT_EQ(save->m_vecReplace, std::vector<BOOL>{TRUE});
    EXPECT_EQ(definition->m_strDescription, "Busy night jobs");
    EXPECT_FALSE(definition->GetReportVRM().IsEmpty()) << "the release of the report's system";
}

TEST(SaveQueryDlgRules, TheStartNameIsCutTo250CharactersAndInternalModeAddsTwoComponents)
{
    CVantrelQueryDefinition definition("simhost", "", "", "");
    definition.m_strDescription = "From the catalogue";
    EXPECT_EQ(CVantrelSaveQueryDlg::StartName(definition), "From the catalogue");
    definition.SetReportDesc(CString(QString(300, 'R')));
    EXPECT_EQ(CVantrelSaveQueryDlg::StartName(definition), CString(QString(250, 'R')));
    EXPECT_EQ(CVantrelSaveQueryDlg::ComponentTypes(false), (std::vector<int>{1, 0, 5, 7, 9, 4, 11}));
    EXPECT_EQ(CVantrelSaveQueryDlg::ComponentTypes(true), (std::vector<int>{1, 0, 5, 7, 9, 4, 11, 6, 8}));
}

TEST_F(ReportListHostTest, EndJobImmediatelyOnARowOfTheMainWindowsSQLStatusEndsThatStatementsHostJob)
{
    ASSERT_TRUE(PumpUntil(
        []
        {
            CRemoteCommandQueue::Install().Clear();
            CRemoteDBCommand::Clear();
            return CRemoteCommand::GetCommandCount() == 0 && CRemoteDBCommand::GetCommandCount() == 0;
        },
        60000));
    ASSERT_TRUE(ClickMenuBarCommand(*m_window, "&View", ID_VIEW_DB_COMMANDS));
    // The view's frame may come a turn of the loop after the click on a loaded machine.
    CFrameWnd* frame = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(m_window->GetDBCommandViewFrame()));
            return frame != nullptr;
        },
        30000));
    auto* view = dynamic_cast<CVantrelDBCommandView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    CRemoteDBCommand::AddCommand(kSystem, "SELECT 1 FROM SYSKVD/SYSDUMMY1", "Completed successfully", 0, FALSE);
    CRemoteDBCommand::StartThread();
    const auto cell = [&](int column) { return view->GetListCtrl().GetItemText(0, column); };
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return !CRemoteDBCommand::m_bRunning && view->GetListCtrl().GetItemCount() == 1 &&
                   cell(CVantrelCommandStatusView::kStatus).Find("Completed successfully") == 0;
        },
        60000))
        << cell(CVantrelCommandStatusView::kStatus).ToStdString();
    CString name, user, number;
    CommandStatusText::SplitQualifiedJob(cell(CVantrelCommandStatusView::kJob), name, user, number);
    ASSERT_EQ(GetJobStatus(Session(), name, user, number), "*ACTIVE");

    // The question goes to the main window; No leaves the job running, Yes queues the end.
    ListRowMouse::ClickRow(view->GetListCtrl(), 0);
    m_window->m_iAnswer = IDNO;
    ListRowMouse::ChooseOnRow(view->GetListCtrl(), 0, ID_LIST_END_JOB_IMMEDIATE);
    ASSERT_EQ(m_window->m_questions.size(), 1u);
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    m_window->m_iAnswer = IDYES;
    ListRowMouse::ClickRow(view->GetListCtrl(), 0);
    ListRowMouse::ChooseOnRow(view->GetListCtrl(), 0, ID_LIST_END_JOB_IMMEDIATE);
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 1);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand,
              "QSYS/ENDJOB JOB(" + number + "/" + user.Trim() + "/" + name.Trim() + ") OPTION(*IMMED) ");
    EXPECT_TRUE(PumpUntil([&] { return GetJobStatus(Session(), name, user, number) != "*ACTIVE"; }, 30000));
    EXPECT_TRUE(PumpUntil([] { return !CRemoteCommand::m_bRunning && !CRemoteDBCommand::m_bRunning; }, 60000));
    for (HANDLE thread : {CRemoteCommandQueue::Install().GetThreadHandle(), CRemoteDBCommand::GetThreadHandle()})
        if (thread)
            WaitForSingleObject(thread, 30000);
}
