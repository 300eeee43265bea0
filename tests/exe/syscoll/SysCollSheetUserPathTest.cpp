// A system collection's properties sheet reached by a user's clicks on the real main window
// and the demo host: the connection row opens the components dialog, the system collections
// are launched, the collector's library is opened, and a collection row's right click ->
// Properties opens the sheet whose General page shows the host's values of that collection;
// "Graph job intervals" from the same menu draws the collection's job graph in a graph window;
// "Search..." asks for a job name and opens the jobs found in a report window; its
// "Browse..." lists the collection's jobs and the one picked is searched; a job the
// collection finds is drawn in the job-pair dialog's graph; "Launch the sizing service..."
// opens the collection's sizing page; its Situations tab counts the host's situations of the
// collection and its editor saves an analyst's name.
#include "ComponentWindowUserPath.h"
#include "DrawnGraphView.h"

#include "AppPropertySheet.h"
#include "AppWndLink.h"
#include "BrowseRowPick.h"
#include "CComboBox.h"
#include "CSSearchBrowseDlg.h"
#include "CSSearchCollectionDlg.h"
#include "CodeLookups.h"
#include "DocumentOpener.h"
#include "FolderCollection.h"
#include "FolderZYVCol.h"
#include "FolderZYVLib.h"
#include "FoldersResourceIds.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "ListCtrlView.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "NextModalDialog.h"
#include "NumberText.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "SituationCatalog.h"
#include "SysColl.h"
#include "SysCollResourceIds.h"
#include "SysCollTestSupport.h"
#include "TextHelpers.h"
#include "UiResourceIds.h"
#include "VantrelAppWnd.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelGraphWnd.h"
#include "VantrelInputDlg.h"
#include "VantrelJobPairDlg.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelSituationsEditorDlg.h"
#include "VantrelSRGraphView.h"
#include "VantrelSplitterChildWnd.h"
#include "ZYVColInfo.h"
#include "ZYVCollectionSheet.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabBar>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// The graph's window caption and its definition's titles keep no "<<...>>" substitution.
void ExpectGraphTitlesResolved(CVantrelSRGraphView* view)
{
    std::vector<CString> titles;
    if (CWnd* frame = view->GetParentFrame())
    {
        CString caption;
        frame->GetWindowText(caption);
        titles.push_back(caption);
    }
    if (CVantrelGraphDefinition* graph = view->GetGraphDefinition())
        titles.insert(titles.end(), {graph->m_strTitle, graph->m_strXTitle, graph->m_strY1Title, graph->m_strY2Title});
    ASSERT_GE(titles.size(), 2u);
    EXPECT_FALSE(titles[1].IsEmpty()) << "the graph has a title";
    for (const CString& title : titles)
        EXPECT_EQ(title.Find("<<"), -1) << title.ToStdString();
}

class SysCollSheetUserPathTest : public ComponentWindowUserPath<CZYVTreeView, CZYVListView>
{
protected:
    SysCollSheetUserPathTest() : ComponentWindowUserPath(5) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSysColl();
        ResetSysCollFilters(kSystem);
        CFolderCollection::FreeMenuCache();
    }
    void TearDown() override
    {
        for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
            sheet->DestroyWindow();
        QCoreApplication::processEvents();
        ComponentWindowUserPath::TearDown();
    }
    // The collector's library opened in the list; the list row of its first collection.
    CFolderZYVCol* OpenCollectorLibrary(int& listRow)
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return nullptr;
        Open({"Zyvanth"});
        Open({"Zyvanth", "Libraries"});
        Open({"Zyvanth", "Libraries", "Qpfrdata"});
        CFolderZYVCol* collection = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                if (!dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size() && !collection; ++i)
                    if ((collection = dynamic_cast<CFolderZYVCol*>(shown[i])))
                        listRow = static_cast<int>(i);
                return collection != nullptr;
            },
            60000));
        return collection;
    }
    // The sheet that Properties from a row's menu opens, once its General page is filled.
    CZYVCollectionSheet* OpenPropertiesOfRow(int listRow)
    {
        ChooseFromRowMenu(listRow, ID_FOLDER_PROPERTIES);
        if (HasFatalFailure())
            return nullptr;
        CZYVCollectionSheet* sheet = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                    if (auto* found = dynamic_cast<CZYVCollectionSheet*>(open))
                        sheet = found;
                return sheet && sheet->m_pageGeneral.m_bInitDone;
            },
            30000))
            << Logged().right(2000).toStdString();
        return sheet;
    }
    // A click on the sheet's tab of that caption.
    static void ClickTab(CZYVCollectionSheet* sheet, const CString& caption)
    {
        auto* bar = qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget());
        ASSERT_NE(bar, nullptr);
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i) == caption.Q())
            {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                return;
            }
        FAIL() << "no tab " << caption.ToStdString();
    }
    // The split of a demo collection of QPFRDATA, which keeps no *MGTCOL of its name: the
    // message bar says so.
    void ExpectSplitRefused()
    {
        const CString expected = "Split function requires a *MGTCOL which could not be found in library QPFRDATA";
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                auto* app = dynamic_cast<CVantrelAppWnd*>(GetAppWnd());
                const std::vector<CString> texts = app ? app->GetMessageBarTexts() : std::vector<CString>();
                // A later text (the status pulse's) may already have followed it.
                return std::any_of(texts.begin(), texts.end(),
                                   [&](const CString& text) { return text.Find(expected) >= 0; });
            },
            60000))
            << Logged().right(2000).toStdString();
    }
    // The command chosen from the row's menu, which offers it enabled.
    void ChooseFromRowMenu(int listRow, UINT command)
    {
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        RightClickRow(listRow);
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }, 60000));
        EXPECT_TRUE(states.enabled[command]);
    }
    static CString ControlText(CWnd& page, int id)
    {
        CString text;
        if (CWnd* control = page.GetDlgItem(id))
            control->GetWindowText(text);
        return text;
    }
};

TEST_F(SysCollSheetUserPathTest, PropertiesFromACollectionsRightClickShowTheHostsValuesOnItsGeneralPage)
{
    int listRow = -1;
    CFolderZYVCol* collection = OpenCollectorLibrary(listRow);
    ASSERT_NE(collection, nullptr);
    const CString name = collection->m_strCollectionName;
    CZYVCollectionSheet* sheet = OpenPropertiesOfRow(listRow);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_pZYVDefinition->GetMemberName(), name);
    EXPECT_NE(sheet->GetCaptionText().Find("/" + name + " Properties"), -1);

    // The host's own record of the collection, read apart from the sheet.
    CZYVColInfo host(m_window.get(), kSystem, "QPFRDATA", name);
    ASSERT_TRUE(host.Load(CString(), CString(), CString(), CString(), CString(), CString(), true));
    CZYVPageGen& general = sheet->m_pageGeneral;
    EXPECT_EQ(ControlText(general, IDC_ZYV_GEN_SYSTEM), host.m_strSystemName);
    EXPECT_EQ(ControlText(general, IDC_ZYV_GEN_VERSION), host.m_strVersion);
    EXPECT_EQ(ControlText(general, IDC_ZYV_GEN_START), host.m_strStart);
    EXPECT_EQ(ControlText(general, IDC_ZYV_GEN_INTERVAL), host.m_strIntervalMinutes);
    EXPECT_FALSE(host.m_strSystemName.IsEmpty());

    // A click on the Disk units tab lists the collection's disk units.
    auto* bar = qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget());
    ASSERT_NE(bar, nullptr);
    int disks = -1;
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) == "Disk units")
            disks = i;
    ASSERT_GE(disks, 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(disks).center());
    ASSERT_TRUE(PumpUntil([&] { return sheet->m_pageDisks.m_list.GetItemCount() > 0; }, 30000));

    // The next tab lists the wait buckets of the collection's release with their enums.
    ASSERT_LT(disks + 1, bar->count());
    EXPECT_EQ(bar->tabText(disks + 1), "Wait buckets");
    EXPECT_EQ(sheet->m_pageEnumMappings.m_strReportVRM, sheet->m_pZYVDefinition->GetReportVRM());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(disks + 1).center());
    CVirtualListCtrl& buckets = sheet->m_pageEnumMappings.m_list;
    ASSERT_TRUE(PumpUntil([&] { return buckets.GetItemCount() > 0; }, 30000))
        << sheet->m_pageEnumMappings.m_strLastMessage.ToStdString();
    EXPECT_EQ(buckets.GetItemText(0, 0), "1");
    EXPECT_EQ(buckets.GetItemText(0, 1), "Dispatched CPU");
    EXPECT_FALSE(buckets.GetItemText(0, 3).IsEmpty());

    // The page's OK saves the General page and closes the sheet.
    const HWND handle = sheet->GetSafeHwnd();
    ASSERT_NE(sheet->GetActivePage(), nullptr);
    CWnd* ok = sheet->GetActivePage()->GetDlgItem(IDOK);
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(ok->IsWindowVisible());
    QTest::mouseClick(ok->GetWidget(), Qt::LeftButton, {}, ok->GetWidget()->rect().center());
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(handle) || !IsWindowVisible(handle); }, 15000));
}

TEST_F(SysCollSheetUserPathTest, TheRunningCollectionsGeneralPageShowsTheTextOfItsMembers)
{
    int listRow = -1;
    ASSERT_NE(OpenCollectorLibrary(listRow), nullptr);
    CFolderZYVCol* running = nullptr;
    const auto& shown = m_list->GetFolderArray();
    for (size_t i = 0; i < shown.size() && !running; ++i)
        if ((running = dynamic_cast<CFolderZYVCol*>(shown[i])) && running->IsActive())
            listRow = static_cast<int>(i);
        else
            running = nullptr;
    ASSERT_NE(running, nullptr) << "the collector's library holds the running collection";
    const CString name = running->m_strCollectionName;
    LookupRows text;
    RunLookupQueryOnDataManager(kSystem,
                                "SELECT PARTITION_TEXT FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'QPFRDATA' "
                                "AND TABLE_NAME = 'QAPMCONF' AND TABLE_PARTITION = '" +
                                    name + "'",
                                {}, 10, nullptr, text);
    ASSERT_EQ(text.rows.size(), 1u);
    const CString description = CString(text.Value(0, "PARTITION_TEXT")).TrimRight();
    ASSERT_FALSE(description.IsEmpty());

    CZYVCollectionSheet* sheet = OpenPropertiesOfRow(listRow);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_pZYVDefinition->GetMemberName(), name);
    EXPECT_EQ(ControlText(sheet->m_pageGeneral, IDC_ZYV_GEN_DESCRIPTION), description);
}

// The rows in view fit their columns.
TEST_F(SysCollSheetUserPathTest, TheSystemPagesColumnsFitTheirTextsAndItsButtonOpensTheReleasesDocumentation)
{
    int listRow = -1;
    ASSERT_NE(OpenCollectorLibrary(listRow), nullptr);
    CZYVCollectionSheet* sheet = OpenPropertiesOfRow(listRow);
    ASSERT_NE(sheet, nullptr);
    ClickTab(sheet, "System");
    if (HasFatalFailure())
        return;
    CVirtualListCtrl& list = sheet->m_pageSystem.m_list;
    ASSERT_TRUE(PumpUntil([&] { return list.GetItemCount() > 10 && list.IsWindowVisible(); }, 30000));
    QCoreApplication::processEvents();

    const QFontMetrics metrics(list.GetWidget()->font());
    ASSERT_EQ(list.CListCtrl::GetColumnCount(), 3);
    for (int column = 0; column < 3; ++column)
    {
        CString widest;
        int widestPixels = 0;
        const int top = list.CListCtrl::GetTopIndex();
        for (int row = top; row < std::min(list.GetItemCount(), top + list.GetCountPerPage()); ++row)
        {
            const CString cell = list.GetItemText(row, column);
            if (const int pixels = metrics.horizontalAdvance(cell.Q()); pixels > widestPixels)
            {
                widest = cell;
                widestPixels = pixels;
            }
        }
        EXPECT_GE(list.GetColumnWidth(column), widestPixels)
            << "column " << column << " cuts off \"" << widest.ToStdString() << "\"";
    }

    // The page's documentation button opens the configuration file's page of the
    // collection's release.
    std::vector<CString> opened;
    SetDocumentOpener(
        [&opened](const CString& target)
        {
            opened.push_back(target);
            return DWORD(0);
        });
    struct ResetOpener
    {
        ~ResetOpener() { SetDocumentOpener(nullptr); }
    } resetOpener;
    CWnd* button = sheet->m_pageSystem.GetDlgItem(IDC_ZYV_QAPMCONF_DOC);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button->GetWidget(), Qt::LeftButton, {}, button->GetWidget()->rect().center());
    ASSERT_TRUE(PumpUntil([&] { return !opened.empty(); }, 10000));
    const CString expected = CString(CZYVPageSystem::kDefaultDocumentation) + "7.5";
    EXPECT_EQ(opened.front().Left(expected.GetLength()), expected) << opened.front().ToStdString();
}

// A collection's menu in the tree offers the commands of one collection: a new description
// chosen there reaches the host's member.
TEST_F(SysCollSheetUserPathTest, ChangeDescriptionFromACollectionsMenuInTheTreeGivesTheHostItsNewText)
{
    int listRow = -1;
    ASSERT_NE(OpenCollectorLibrary(listRow), nullptr);
    CFolderZYVCol* ended = nullptr;
    for (CFolder* shown : m_list->GetFolderArray())
        if (auto* collection = dynamic_cast<CFolderZYVCol*>(shown); collection && !collection->IsActive())
            ended = collection;
    ASSERT_NE(ended, nullptr);
    const CString name = ended->m_strCollectionName;
    const CString textSql = "SELECT PARTITION_TEXT FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'QPFRDATA' AND "
                            "TABLE_NAME = 'QAPMCONF' AND TABLE_PARTITION = '" +
                            name + "'";
    ASSERT_NE(HostValue(textSql, "PARTITION_TEXT"), "Tree description");

    // The description dialog is answered from its own loop: a timer types the text and clicks OK.
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout,
                     [&]
                     {
                         for (QWidget* widget : QApplication::topLevelWidgets())
                             if (auto* dialog = dynamic_cast<CVantrelInputDlg*>(CWnd::FromWidget(widget));
                                 dialog && widget->isVisible() && dialog->m_bInitDone)
                             {
                                 answer.stop();
                                 QWidget* edit = dialog->GetDlgItem(IDC_VALUE)->GetWidget();
                                 QTest::mouseClick(edit, Qt::LeftButton);
                                 QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                                 QTest::keyClick(edit, Qt::Key_Delete);
                                 QTest::keyClicks(edit, "Tree description");
                                 QWidget* ok = dialog->GetDlgItem(IDOK)->GetWidget();
                                 QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
                                 return;
                             }
                     });
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_COLLECTION_CHANGE_DESCRIPTION, &states);
    answer.start();
    RightClickTreeItem({"Zyvanth", "Libraries", "Qpfrdata", name.Q()});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_COLLECTION_CHANGE_DESCRIPTION) > 0; }, 60000));
    ASSERT_TRUE(states.enabled[ID_COLLECTION_CHANGE_DESCRIPTION]);
    EXPECT_TRUE(PumpUntil([&] { return HostValue(textSql, "PARTITION_TEXT") == "Tree description"; }, 30000))
        << Logged().right(2000).toStdString();
}

TEST_F(SysCollSheetUserPathTest, GraphJobIntervalsFromACollectionsRightClickDrawsItsJobsInAGraphWindow)
{
    // As the program's start installs them.
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    CVantrelJobPairDlg::Install();
    int listRow = -1;
    CFolderZYVCol* collection = OpenCollectorLibrary(listRow);
    ASSERT_NE(collection, nullptr);
    const CString name = collection->m_strCollectionName;
    ChooseFromRowMenu(listRow, ID_ZYV_GRAPH_JOB_INTERVALS);
    if (HasFatalFailure())
        return;

    // The job-pair dialog takes the preset graph at once; a graph window of a data viewer
    // draws the collection's job rows.
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
            {
                std::vector<CVantrelMDIChildWndEx*> children;
                viewer->GetChildWnds(&children);
                for (CVantrelMDIChildWndEx* child : children)
                    if (auto* found = dynamic_cast<CVantrelGraphWnd*>(child))
                        window = found;
            }
            view = window ? dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0)) : nullptr;
            return view && view->m_bResultReady && !view->IsSQLRunning();
        },
        60000))
        << Logged().right(3000).toStdString();
    CVantrelQueryDefinition* definition = view->GetReportDefinition();
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->GetMemberName(), name);
    EXPECT_NE(definition->m_strSQL.Find("QAPMJOBMI"), -1) << definition->m_strSQL.ToStdString();
    // As many points as the collection has intervals with job rows on the host.
    LookupRows intervals;
    RunLookupQueryOnDataManager(kSystem, "SELECT COUNT(DISTINCT INTNUM) AS N FROM QPFRDATA/QAPMJOBMI (" + name + ")",
                                {}, 10, nullptr, intervals);
    ASSERT_EQ(intervals.rows.size(), 1u);
    ASSERT_NE(view->GetDataManager(), nullptr);
    EXPECT_EQ(view->GetDataManager()->GetRecordCount(), TextToInt(CString(intervals.Value(0, "N")).Trim()));
    ExpectGraphTitlesResolved(view);
}

TEST_F(SysCollSheetUserPathTest, SearchFromACollectionsRightClickOpensTheJobsWhoseNamesHoldTheTypedValue)
{
    int listRow = -1;
    CFolderZYVCol* collection = OpenCollectorLibrary(listRow);
    ASSERT_NE(collection, nullptr);
    const CString name = collection->m_strCollectionName;
    LookupRows names;
    RunLookupQueryOnDataManager(kSystem, "SELECT DISTINCT JBNAME FROM QPFRDATA/QAPMJOBMI (" + name + ")", {}, 1000,
                                nullptr, names);
    ASSERT_FALSE(names.rows.empty());
    // Typed in lower case: the search looks for it in upper case.
    const CString value = CString(names.Value(0, "JBNAME")).Trim().Left(3);
    CString typed = value;
    typed.MakeLower();

    bool answered = false;
    CString shownTime;
    OnNextModal<CCSSearchCollectionDlg>(
        // The data viewer targets are filled at the end of the set-up.
        [](CCSSearchCollectionDlg& dialog) { return dialog.m_bInitDone && dialog.m_cbDataViewer.GetCount() > 0; },
        [&](CCSSearchCollectionDlg& dialog)
        {
            answered = true;
            shownTime = dialog.m_strStartTime;
            QTest::mouseClick(dialog.GetDlgItem(IDC_CSS_KIND_FIRST)->GetWidget(), Qt::LeftButton);
            auto* combo = qobject_cast<QComboBox*>(dialog.m_cbSearch.GetWidget());
            QWidget* edit =
                combo && combo->lineEdit() ? static_cast<QWidget*>(combo->lineEdit()) : dialog.m_cbSearch.GetWidget();
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClicks(edit, "*" + typed.Q() + "*");
            QWidget* ok = dialog.GetDlgItem(IDOK)->GetWidget();
            QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
            // A dialog that refused the value would hold the test: it is cancelled, and the
            // report's wait below fails.
            const HWND handle = dialog.GetSafeHwnd();
            QTimer::singleShot(20000,
                               [handle]
                               {
                                   if (IsWindow(handle))
                                       if (auto* open = dynamic_cast<CCSSearchCollectionDlg*>(CWnd::FromHandle(handle)))
                                           open->EndDialog(IDCANCEL);
                               });
        });
    ChooseFromRowMenu(listRow, ID_ZYV_SEARCH_COLLECTION);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return answered; }, 30000));
    EXPECT_FALSE(shownTime.IsEmpty()) << "the dialog shows the collection's time span";

    CVantrelSQLChildWnd* window = LoadedViewerWindow(60000);
    ASSERT_NE(window, nullptr)
        << Logged().right(3000).toStdString();
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDefinition()->m_strCollectionName, name);
    QAbstractItemModel* model = Model(*view);
    ASSERT_GT(model->rowCount(), 0);
    EXPECT_NE(view->GetDefinition()->m_strSQL.Find("UPPER('%" + value + "%')"), -1)
        << view->GetDefinition()->m_strSQL.ToStdString();
}
// The collection's interval numbers and times in the search dialog stand each behind a caption
// on their row.
TEST_F(SysCollSheetUserPathTest, TheSearchDialogCaptionsTheCollectionsIntervalsAndTimes)
{
    int listRow = -1;
    ASSERT_NE(OpenCollectorLibrary(listRow), nullptr);
    struct Row
    {
        UINT value;
        QString caption;
        QRect valueRect;
        QRect captionRect;
        bool captionShown = false;
    };
    std::vector<Row> rows{{IDC_CSS_INTERVALS, {}, {}, {}}, {IDC_CSS_START_TIME, {}, {}, {}}};
    bool answered = false;
    CString intervals;
    OnNextModal<CCSSearchCollectionDlg>(
        [](CCSSearchCollectionDlg& dialog) { return dialog.m_bInitDone && dialog.m_cbDataViewer.GetCount() > 0; },
        [&](CCSSearchCollectionDlg& dialog)
        {
            answered = true;
            intervals = ControlText(dialog, IDC_CSS_INTERVALS);
            QWidget* window = dialog.GetWidget();
            for (Row& row : rows)
            {
                QWidget* value = dialog.GetDlgItem(static_cast<int>(row.value))->GetWidget();
                row.valueRect = QRect(value->mapTo(window, QPoint(0, 0)), value->size());
                // The static control whose box lies on the value's row, to its left.
                for (CWnd* child = dialog.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
                {
                    QWidget* widget = child->GetWidget();
                    const QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
                    const int middle = rect.center().y();
                    if (widget->isVisible() && rect.right() < row.valueRect.left() && middle >= row.valueRect.top() &&
                        middle <= row.valueRect.bottom())
                    {
                        CString text;
                        child->GetWindowText(text);
                        row.caption = text.Q();
                        row.captionRect = rect;
                        row.captionShown = true;
                    }
                }
            }
            QWidget* cancel = dialog.GetDlgItem(IDCANCEL)->GetWidget();
            QTest::mouseClick(cancel, Qt::LeftButton, Qt::NoModifier, cancel->rect().center());
        });
    ChooseFromRowMenu(listRow, ID_ZYV_SEARCH_COLLECTION);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return answered; }, 30000));
    EXPECT_FALSE(intervals.IsEmpty()) << "the collection's intervals are shown";
    for (const Row& row : rows)
    {
        EXPECT_TRUE(row.captionShown) << "value " << row.value << " has no caption on its row";
        EXPECT_FALSE(row.caption.trimmed().isEmpty()) << row.value;
    }
}

TEST_F(SysCollSheetUserPathTest, TheSearchsDataViewerChoiceSendsItsReportToThatViewerOrANewOne)
{
    int listRow = -1;
    CFolderZYVCol* collection = OpenCollectorLibrary(listRow);
    ASSERT_NE(collection, nullptr);
    LookupRows names;
    RunLookupQueryOnDataManager(
        kSystem, "SELECT DISTINCT JBNAME FROM QPFRDATA/QAPMJOBMI (" + collection->m_strCollectionName + ")", {}, 1,
        nullptr, names);
    ASSERT_FALSE(names.rows.empty());
    const QString typed = CString(names.Value(0, "JBNAME")).Trim().Left(3).Q();
    CVantrelPreferences::SetInt("JobUseExistingDataViewer", 1, TRUE);
    struct Restore
    {
        ~Restore() { CVantrelPreferences::SetInt("JobUseExistingDataViewer", 0, TRUE); }
    } restore;

    auto viewers = [] { return static_cast<int>(ProgramTestApp().GetDataViewers().size()); };
    auto reports = []
    {
        int count = 0;
        for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
            count += static_cast<int>(SQLWindows(*viewer).size());
        return count;
    };
    // One search whose target is the entry of that text, chosen with the keyboard.
    auto search = [&](const QString& target, QStringList* offered)
    {
        bool answered = false;
        OnNextModal<CCSSearchCollectionDlg>(
            [](CCSSearchCollectionDlg& dialog) { return dialog.m_bInitDone && dialog.m_cbDataViewer.GetCount() > 0; },
            [&](CCSSearchCollectionDlg& dialog)
            {
                answered = true;
                QTest::mouseClick(dialog.GetDlgItem(IDC_CSS_KIND_FIRST)->GetWidget(), Qt::LeftButton);
                auto* combo = qobject_cast<QComboBox*>(dialog.m_cbSearch.GetWidget());
                QWidget* edit = combo && combo->lineEdit() ? static_cast<QWidget*>(combo->lineEdit())
                                                           : dialog.m_cbSearch.GetWidget();
                QTest::mouseClick(edit, Qt::LeftButton);
                QTest::keyClicks(edit, typed);
                auto* targets = qobject_cast<QComboBox*>(dialog.m_cbDataViewer.GetWidget());
                if (targets)
                {
                    for (int i = 0; offered && i < targets->count(); ++i)
                        *offered << targets->itemText(i);
                    targets->setFocus();
                    QTest::keyClick(targets, Qt::Key_Home);
                    for (int i = 0; i < targets->count() && targets->currentText() != target; ++i)
                        QTest::keyClick(targets, Qt::Key_Down);
                }
                QWidget* ok = dialog.GetDlgItem(IDOK)->GetWidget();
                QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
                const HWND handle = dialog.GetSafeHwnd();
                QTimer::singleShot(20000,
                                   [handle]
                                   {
                                       if (IsWindow(handle))
                                           if (auto* open =
                                                   dynamic_cast<CCSSearchCollectionDlg*>(CWnd::FromHandle(handle)))
                                               open->EndDialog(IDCANCEL);
                                   });
            });
        ChooseFromRowMenu(listRow, ID_ZYV_SEARCH_COLLECTION);
        ASSERT_TRUE(PumpUntil([&] { return answered; }, 30000));
    };

    // A first search makes a viewer; the next dialog offers it by its number.
    search("Use Preferences", nullptr);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return reports() == 1; }, 60000)) << Logged().right(3000).toStdString();
    ASSERT_EQ(viewers(), 1);
    const int number = ProgramTestApp().GetDataViewers().begin()->second->m_nFrameNumber;
    const QString own = QString::number(number);

    // "New Data Viewer" makes a second one even though the preferences would reuse the first.
    QStringList offered;
    search("New Data Viewer", &offered);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(offered, (QStringList{"Use Preferences", "New Data Viewer", own}));
    ASSERT_TRUE(PumpUntil([&] { return reports() == 2; }, 60000)) << Logged().right(3000).toStdString();
    EXPECT_EQ(viewers(), 2);

    // The first viewer chosen by its number takes the third report.
    search(own, nullptr);
    if (HasFatalFailure())
        return;
    // Every report has ended its run: the windows close with the test, and a statement still
    // running would lose its handle under its worker.
    auto settled = []
    {
        for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
            for (CVantrelSQLChildWnd* window : SQLWindows(*viewer))
            {
                CVantrelDataView* view = window->GetDataView();
                if (!view || !view->GetManager() || view->GetManager()->IsRunning() || view->IsListBusy())
                    return false;
            }
        return true;
    };
    ASSERT_TRUE(PumpUntil([&] { return reports() == 3 && settled(); }, 60000)) << Logged().right(3000).toStdString();
    EXPECT_EQ(viewers(), 2);
    for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
        EXPECT_EQ(SQLWindows(*viewer).size(), viewer->m_nFrameNumber == number ? 2u : 1u) << viewer->m_nFrameNumber;
}

TEST_F(SysCollSheetUserPathTest, SearchBrowsePicksAJobOfTheCollectionAndTheSearchFindsThatJob)
{
    int listRow = -1;
    CFolderZYVCol* collection = OpenCollectorLibrary(listRow);
    ASSERT_NE(collection, nullptr);
    const CString name = collection->m_strCollectionName;
    LookupRows threads;
    RunLookupQueryOnDataManager(kSystem,
                                "SELECT COUNT(*) AS N FROM (SELECT DISTINCT JBNAME, JBUSER, JBNBR, JBTHID, JBTDE FROM "
                                "QPFRDATA/QAPMJOBMI (" +
                                    name + ") WHERE JBTYPE = 'V' OR JBTDE = JBPTDE) X",
                                {}, 10, nullptr, threads);
    ASSERT_EQ(threads.rows.size(), 1u);

    int listed = -1;
    CString picked;
    CString searched;
    OnNextModal<CCSSearchCollectionDlg>(
        // The data viewer targets are filled at the end of the set-up.
        [](CCSSearchCollectionDlg& dialog) { return dialog.m_bInitDone && dialog.m_cbDataViewer.GetCount() > 0; },
        [&](CCSSearchCollectionDlg& dialog)
        {
            QTest::mouseClick(dialog.GetDlgItem(IDC_CSS_KIND_FIRST)->GetWidget(), Qt::LeftButton);
            // The browse dialog lists the collection's jobs; once its rows are in, a real click
            // picks one and OK returns it.
            QWidget* browseButton = dialog.GetDlgItem(IDC_CSS_BROWSE)->GetWidget();
            const BrowseRowPick pick = PickBrowseRowDuring<CCSSearchBrowseDlg>(
                [](int rows) { return rows / 2; },
                [&] { QTest::mouseClick(browseButton, Qt::LeftButton, Qt::NoModifier, browseButton->rect().center()); },
                20000);
            listed = pick.listed;
            picked = pick.cells.empty() ? CString() : pick.cells.front();
            searched = dialog.m_strSearchText;
            QWidget* ok = dialog.GetDlgItem(IDOK)->GetWidget();
            QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
            const HWND handle = dialog.GetSafeHwnd();
            QTimer::singleShot(20000,
                               [handle]
                               {
                                   if (IsWindow(handle))
                                       if (auto* open = dynamic_cast<CCSSearchCollectionDlg*>(CWnd::FromHandle(handle)))
                                           open->EndDialog(IDCANCEL);
                               });
        });
    ChooseFromRowMenu(listRow, ID_ZYV_SEARCH_COLLECTION);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return !searched.IsEmpty() || !picked.IsEmpty(); }, 30000));
    // The browse lists every primary thread and task of the collection, as the host counts them.
    EXPECT_EQ(listed, TextToInt(CString(threads.Value(0, "N")).Trim()));
    ASSERT_FALSE(picked.IsEmpty());
    EXPECT_EQ(searched, picked) << "the picked job becomes the search value";

    CVantrelSQLChildWnd* window = LoadedViewerWindow(60000);
    ASSERT_NE(window, nullptr)
        << Logged().right(3000).toStdString();
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = Model(*view);
    ASSERT_EQ(model->rowCount(), 1) << "the search finds the one job and thread picked";
    EXPECT_EQ(model->index(0, 0).data().toString().trimmed(), picked.Q());
}
TEST_F(SysCollSheetUserPathTest, AFoundJobsGraphIsDrawnFromItsRowsOfTheCollection)
{
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    CVantrelJobPairDlg::Install();
    int listRow = -1;
    CFolderZYVCol* collection = OpenCollectorLibrary(listRow);
    ASSERT_NE(collection, nullptr);
    const CString name = collection->m_strCollectionName;
    LookupRows jobs;
    RunLookupQueryOnDataManager(
        kSystem,
        "SELECT JBNAME, JBUSER, JBNBR, CHAR(HEX(JBTDE)) AS TDE, COUNT(DISTINCT INTNUM) AS N FROM "
        "QPFRDATA/QAPMJOBMI (" +
            name +
            ") WHERE JBTYPE <> 'V' AND JBTDE = JBPTDE "
            "GROUP BY JBNAME, JBUSER, JBNBR, JBTDE ORDER BY 5 DESC",
        {}, 10, nullptr, jobs);
    ASSERT_FALSE(jobs.rows.empty());
    auto padded = [](CString text, int width)
    {
        text.Trim();
        while (text.GetLength() < width)
            text += ' ';
        return text;
    };
    const CString job = padded(jobs.Value(0, "JBNAME"), 10) + padded(jobs.Value(0, "JBUSER"), 10) +
                        CString(jobs.Value(0, "JBNBR")).Trim();
    // The running collection's "graph job" of a work-management row asks the collection for it.
    collection->GraphJob(job);

    CVantrelSRGraphView* view = DrawnGraphView();
    ASSERT_NE(view, nullptr) << Logged().right(3000).toStdString();
    CVantrelQueryDefinition* definition = view->GetReportDefinition();
    ASSERT_NE(definition, nullptr);
    const CString tde = CString(jobs.Value(0, "TDE")).Trim();
    EXPECT_NE(definition->m_strSQL.Find(tde), -1) << definition->m_strSQL.ToStdString();
    ASSERT_NE(view->GetDataManager(), nullptr);
    EXPECT_EQ(view->GetDataManager()->GetRecordCount(), TextToInt(CString(jobs.Value(0, "N")).Trim()))
        << "one point for every interval the job ran in";
    ExpectGraphTitlesResolved(view);
}
// The task-count search chosen in the search dialog by clicks draws its thread: one point per
// interval the thread ran in, the statement the host ran filled with the collection's values.
TEST_F(SysCollSheetUserPathTest, ATaskCountSearchFromACollectionsRightClickDrawsItsThreadOverTheIntervals)
{
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    int listRow = -1;
    CFolderZYVCol* collection = OpenCollectorLibrary(listRow);
    ASSERT_NE(collection, nullptr);
    const CString name = collection->m_strCollectionName;
    LookupRows busiest;
    RunLookupQueryOnDataManager(kSystem,
                                "SELECT CHAR(HEX(JBTDE)) AS TDE, COUNT(*) AS N FROM QPFRDATA/QAPMJOBMI (" + name +
                                    ") WHERE JBTYPE <> 'V' AND JBTDE = JBPTDE GROUP BY JBTDE ORDER BY 2 DESC",
                                {}, 1, nullptr, busiest);
    ASSERT_FALSE(busiest.rows.empty());
    const CString tde = CString(busiest.Value(0, "TDE")).Trim();

    bool answered = false;
    OnNextModal<CCSSearchCollectionDlg>(
        [](CCSSearchCollectionDlg& dialog) { return dialog.m_bInitDone && dialog.m_cbDataViewer.GetCount() > 0; },
        [&](CCSSearchCollectionDlg& dialog)
        {
            answered = true;
            QTest::mouseClick(dialog.GetDlgItem(IDC_CSS_KIND_FIRST + 5)->GetWidget(), Qt::LeftButton);
            auto* combo = qobject_cast<QComboBox*>(dialog.m_cbSearch.GetWidget());
            QWidget* edit =
                combo && combo->lineEdit() ? static_cast<QWidget*>(combo->lineEdit()) : dialog.m_cbSearch.GetWidget();
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClicks(edit, tde.Q());
            QWidget* ok = dialog.GetDlgItem(IDOK)->GetWidget();
            QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
            const HWND handle = dialog.GetSafeHwnd();
            QTimer::singleShot(20000,
                               [handle]
                               {
                                   if (IsWindow(handle))
                                       if (auto* open = dynamic_cast<CCSSearchCollectionDlg*>(CWnd::FromHandle(handle)))
                                           open->EndDialog(IDCANCEL);
                               });
        });
    ChooseFromRowMenu(listRow, ID_ZYV_SEARCH_COLLECTION);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return answered; }, 30000));

    CVantrelSRGraphView* view = DrawnGraphView();
    ASSERT_NE(view, nullptr) << Logged().right(3000).toStdString();
    CVantrelQueryDefinition* definition = view->GetReportDefinition();
    ASSERT_NE(definition, nullptr);
    const CString sql = definition->m_strSQL;
    EXPECT_NE(sql.Find("'" + tde + "'"), -1) << sql.ToStdString();
    EXPECT_NE(sql.Find("QZKMGUI/QAZKMVKENM"), -1) << sql.ToStdString();
    EXPECT_NE(sql.Find("NULLIF(" + IntToString(TextToInt(definition->m_strDuration) * 60000) + " * " +
                       collection->GetCollectionInfo().m_strAssignedCores + ", 0)"),
              -1)
        << sql.ToStdString();
    EXPECT_EQ(sql.Find("<<"), -1) << sql.ToStdString();
    ASSERT_NE(view->GetDataManager(), nullptr);
    EXPECT_EQ(view->GetDataManager()->GetRecordCount(), TextToInt(CString(busiest.Value(0, "N")).Trim()))
        << "one point for every interval the thread ran in";
    ExpectGraphTitlesResolved(view);
}

TEST_F(SysCollSheetUserPathTest, LaunchTheSizingServiceFromACollectionsRightClickOpensItsPageWithTheHostsFigures)
{
    std::vector<CString> opened;
    SetDocumentOpener(
        [&](const CString& target)
        {
            opened.push_back(target);
            return DWORD{0};
        });
    int listRow = -1;
    CFolderZYVCol* collection = OpenCollectorLibrary(listRow);
    ASSERT_NE(collection, nullptr);
    const CString name = collection->m_strCollectionName;
    ChooseFromRowMenu(listRow, ID_ZYV_LAUNCH_SIZING);
    const bool shown = PumpUntil([&] { return !opened.empty(); }, 30000);
    SetDocumentOpener({});
    ASSERT_TRUE(shown) << Logged().right(3000).toStdString();
    ASSERT_EQ(opened.front().Left(8), "file:///");
    QFile file(opened.front().Mid(8).Q());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(page.contains("<TR><TD>Collection:</TD><TD>" + name.Q() + "</TD></TR>"));
    LookupRows groups;
    RunLookupQueryOnDataManager(kSystem,
                                "SELECT COUNT(*) AS N FROM (SELECT DISTINCT DMFLAG, DSRDT, DSPS, DSTYPE FROM "
                                "QPFRDATA/QAPMDISK (" +
                                    name + ")) X",
                                {}, 10, nullptr, groups);
    ASSERT_EQ(groups.rows.size(), 1u);
    EXPECT_EQ(page.count("&lt;DiskConfig name=&quot;Group "), TextToInt(CString(groups.Value(0, "N")).Trim()));
}
TEST_F(SysCollSheetUserPathTest, SplitFromACollectionsRightClickAsksTheHostForItsManagementCollection)
{
    int listRow = -1;
    CFolderZYVCol* collection = OpenCollectorLibrary(listRow);
    ASSERT_NE(collection, nullptr);
    // An ended collection: the running one is not split.
    const auto& shown = m_list->GetFolderArray();
    for (size_t i = 0; i < shown.size(); ++i)
        if (auto* ended = dynamic_cast<CFolderZYVCol*>(shown[i]); ended && !ended->IsActive())
        {
            listRow = static_cast<int>(i);
            break;
        }
    ASSERT_FALSE(dynamic_cast<CFolderZYVCol*>(shown[static_cast<size_t>(listRow)])->IsActive());
    // The demo's database collections of QPFRDATA keep no *MGTCOL of their name: the split
    // says so and queues nothing.
    ChooseFromRowMenu(listRow, ID_COLLECTION_SPLIT);
    ExpectSplitRefused();
}

TEST_F(SysCollSheetUserPathTest, SplitFromACollectionsMenuInTheTreeAsksTheHostForItsManagementCollection)
{
    int listRow = -1;
    ASSERT_NE(OpenCollectorLibrary(listRow), nullptr);
    CFolderZYVCol* ended = nullptr;
    for (CFolder* shown : m_list->GetFolderArray())
        if (auto* collection = dynamic_cast<CFolderZYVCol*>(shown); collection && !collection->IsActive())
            ended = collection;
    ASSERT_NE(ended, nullptr);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_COLLECTION_SPLIT, &states);
    RightClickTreeItem({"Zyvanth", "Libraries", "Qpfrdata", ended->m_strCollectionName.Q()});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_COLLECTION_SPLIT) > 0; }, 60000));
    ASSERT_TRUE(states.enabled[ID_COLLECTION_SPLIT]);
    ExpectSplitRefused();
}
} // namespace

// The sheet's Situations tab counts each situation the demo planted in the newest collection
// as the host's analysis table holds it; Edit opens the situations editor, whose saved name
// the tab shows as changed, and Properties opened again still shows it.
TEST_F(SysCollSheetUserPathTest, TheSituationsTabCountsTheHostsSituationsAndItsEditorSavesAnAnalystsName)
{
    using Page = CVantrelPageSituations;
    const CString folder = CString(QDir::tempPath()) + "/syscoll-situations-" +
                           CString::Formatted("%lld", QCoreApplication::applicationPid()) + "/";
    QDir(folder.Q()).removeRecursively();
    QDir().mkpath(folder.Q());
    const CString savedPath = CVantrelPreferences::GetString("SituationPath", "");
    CVantrelPreferences::SetString("SituationPath", folder, TRUE);
    CVantrelDBConnectionMap::DisconnectAll(kUserSituations);
    ClearSituations();
    struct Restore
    {
        CString path;
        CString folder;
        ~Restore()
        {
            CVantrelDBConnectionMap::DisconnectAll(kUserSituations);
            ClearSituations();
            CVantrelPreferences::SetString("SituationPath", path, TRUE);
            QDir(folder.Q()).removeRecursively();
        }
    } restore{savedPath, folder};

    // The collection the demo planted its situations in, and how often each occurs there; the
    // summarised collection's analysis found none.
    LookupRows tables;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QPFRDATA' "
                                            "AND TABLE_NAME LIKE 'QAZKMCSANL_%'",
                                            {}, 10, nullptr, tables));
    CString member;
    CString quiet;
    std::map<CString, CString> planted;
    for (size_t t = 0; t < tables.rows.size(); ++t)
    {
        const CString name = CString(tables.Value(t, "TABLE_NAME")).Trim().Mid(11);
        LookupRows counts;
        ASSERT_TRUE(RunLookupQueryOnDataManager(
            kSystem, "SELECT ID, COUNT(*) AS N FROM QPFRDATA/QAZKMCSANL_" + name + " GROUP BY ID", {}, 100, nullptr,
            counts));
        if (counts.rows.empty())
            quiet = name;
        else
        {
            ASSERT_TRUE(member.IsEmpty()) << "one planted collection in QPFRDATA";
            member = name;
            for (size_t i = 0; i < counts.rows.size(); ++i)
                planted[CString(counts.Value(i, "ID")).Trim()] = CString(counts.Value(i, "N")).Trim();
        }
    }
    ASSERT_FALSE(planted.empty());
    ASSERT_FALSE(quiet.IsEmpty()) << "the summarised collection's analysis table";

    int listRow = -1;
    ASSERT_NE(OpenCollectorLibrary(listRow), nullptr);
    auto rowOf = [&](const CString& name)
    {
        const auto& shown = m_list->GetFolderArray();
        for (size_t i = 0; i < shown.size(); ++i)
            if (auto* collection = dynamic_cast<CFolderZYVCol*>(shown[i]);
                collection && collection->m_strCollectionName == name)
                return static_cast<int>(i);
        return -1;
    };
    listRow = rowOf(member);
    ASSERT_GE(listRow, 0) << member.ToStdString();
    auto openTab = [&](CZYVCollectionSheet*& sheet) -> Page*
    {
        sheet = OpenPropertiesOfRow(listRow);
        if (!sheet)
            return nullptr;
        ClickTab(sheet, "Situations");
        Page* page = &sheet->m_pageSituations;
        EXPECT_TRUE(PumpUntil([&] { return page->m_bInitDone && page->m_list.GetItemCount() > 0; }, 30000))
            << Logged().right(2000).toStdString();
        return page->m_list.GetItemCount() > 0 ? page : nullptr;
    };
    CZYVCollectionSheet* sheet = nullptr;
    Page* page = openTab(sheet);
    ASSERT_NE(page, nullptr);
    CListCtrl& list = page->m_list;
    // Every situation of the collection's release, each counted as often as the host's table
    // holds it; one the release does not know is not listed, planted or not.
    CSituationCatalog catalog(5, sheet->m_pZYVDefinition->GetReportVRM());
    ASSERT_TRUE(catalog.Load(m_window.get()));
    ASSERT_EQ(list.GetItemCount(), static_cast<int>(catalog.m_mapSituations.size()));
    int counted = 0;
    for (int row = 0; row < list.GetItemCount(); ++row)
    {
        const CString id = list.GetItemText(row, Page::kID);
        EXPECT_EQ(list.GetItemText(row, Page::kTotal), planted.count(id) ? planted[id] : CString("0"))
            << id.ToStdString();
        counted += planted.count(id) ? 1 : 0;
    }
    const auto known = std::count_if(planted.begin(), planted.end(), [&](const auto& entry)
                                     { return catalog.m_mapSituations.count("CS" + entry.first) > 0; });
    EXPECT_GT(known, 0);
    EXPECT_EQ(counted, known) << "the planted situations of the release are listed";

    // A click on the first row, then Edit: the editor's saved name is the row's, changed.
    const CString id = list.GetItemText(0, Page::kID);
    auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
    CWnd* edit = page->GetDlgItem(1092);
    ASSERT_NE(edit, nullptr);
    const bool answered = AnswerModalDuring<CVantrelSituationsEditorDlg>(
        [](CVantrelSituationsEditorDlg& editor)
        {
            editor.GetDlgItem(4073)->SetWindowText("Analyst's name");
            ClickDialogControl(editor, IDOK);
        },
        [&] { QTest::mouseClick(edit->GetWidget(), Qt::LeftButton, {}, edit->GetWidget()->rect().center()); });
    ASSERT_TRUE(answered);
    auto rowOfId = [](CListCtrl& shown, const CString& wanted)
    {
        for (int row = 0; row < shown.GetItemCount(); ++row)
            if (shown.GetItemText(row, Page::kID) == wanted)
                return row;
        return -1;
    };
    int edited = rowOfId(list, id);
    ASSERT_GE(edited, 0);
    EXPECT_EQ(list.GetItemText(edited, Page::kName), "Analyst's name");
    EXPECT_EQ(list.GetItemText(edited, Page::kChanged), "Yes");
    EXPECT_TRUE(QFile::exists((folder + "Situations.mdb").Q())) << "the analyst's row went to the user database";

    // The sheet closed by its button and opened again reads the saved row.
    auto closeSheet = [&]
    {
        // The active page's own button, as the hosted sheet shows it.
        CWnd* button = nullptr;
        for (const UINT id : {IDCANCEL, IDOK})
            if (CWnd* shown = sheet->GetActivePage()->GetDlgItem(id); shown && shown->IsWindowVisible())
                button = shown;
        ASSERT_NE(button, nullptr) << "the page shows its OK or Cancel";
        QTest::mouseClick(button->GetWidget(), Qt::LeftButton, {}, button->GetWidget()->rect().center());
        ASSERT_TRUE(PumpUntil([] { return CAppPropertySheet::GetModelessSheets().empty(); }, 15000));
    };
    closeSheet();
    page = openTab(sheet);
    ASSERT_NE(page, nullptr);
    edited = rowOfId(page->m_list, id);
    ASSERT_GE(edited, 0);
    EXPECT_EQ(page->m_list.GetItemText(edited, Page::kName), "Analyst's name");
    EXPECT_EQ(page->m_list.GetItemText(edited, Page::kChanged), "Yes");

    // The summarised collection's tab counts none of them, and its count ran.
    closeSheet();
    listRow = rowOf(quiet);
    ASSERT_GE(listRow, 0) << quiet.ToStdString();
    page = openTab(sheet);
    ASSERT_NE(page, nullptr);
    for (int row = 0; row < page->m_list.GetItemCount(); ++row)
        EXPECT_EQ(page->m_list.GetItemText(row, Page::kTotal), "0");
    for (const QString& line : Logged().split('\n'))
        EXPECT_FALSE(line.contains("QAZKMCSANL_" + quiet.Q()) && line.contains("fail", Qt::CaseInsensitive))
            << line.toStdString();
}
