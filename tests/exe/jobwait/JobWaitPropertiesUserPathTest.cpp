// A job-wait collection's properties and actions on the real main window and the demo host,
// by real events only: the connection list's row opens the components dialog, the job-wait
// component is launched, the tree is opened down to VKDATA1, and a running collection's
// row menu opens its properties sheet (the host's run information), changes its
// description (the host's run information has it) and ends it (the host's collector job ends).
#include "ComponentWindowUserPath.h"
#include "SecondHost.h"
#include "ComboDropDown.h"
#include "TypeIntoControl.h"
#include "QueueRuns.h"
#include "VantrelRPCMgr.h"
#include "VantrelTransferCollectionDlg.h"
#include "VantrelTransferValidationDlg.h"

#include "AppPropertyPage.h"
#include "BrowseRowPick.h"
#include "BusyGuard.h"
#include "CatalogueCodeTexts.h"
#include "CodeLookups.h"
#include "FolderVorsk.h"
#include "FolderVorskLib.h"
#include "FolderVorskerDefinitions.h"
#include "FolderSubRoot.h"
#include "FoldersResourceIds.h"
#include "GraphBarPoint.h"
#include "GraphCommandIds.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "InputDialogAnswer.h"
#include "JobHelpers.h"
#include "JobWait.h"
#include "JobWaitAnalysisPrompts.h"
#include "JobWaitIds.h"
#include "FolderLinks.h"
#include "JobWaitLinks.h"
#include "JobWaitResourceIds.h"
#include "TreeLinks.h"
#include "CButton.h"
#include "VKWizPageSteps.h"
#include "VantrelWizSheetView.h"
#include "VKWizV6Data.h"
#include "VKJobSearchBrowseDlg.h"
#include "ModalDialogRun.h"
#include "JobWaitDoubles.h"
#include "PopupChooser.h"
#include "RecordingProcedureMgr.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "RemoteDBCommand.h"
#include "ReportCatalog.h"
#include "SWIntervalReportPropSheet.h"
#include "SheetClosing.h"
#include "ServerRoutineMgr.h"
#include "StoredProcedureMgrLink.h"
#include "NextModalDialog.h"
#include "VantrelJobSummaryDlg.h"
#include "SqlPerf.h"
#include "TextHelpers.h"
#include "VantrelGraphCacheView.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelGraphWnd.h"
#include "VantrelInputDlg.h"
#include "VantrelJobPairDlg.h"
#include "VantrelListView.h"
#include "VantrelRPC.h"
#include "VantrelSplitCollectionDlg.h"
#include "LineEditFit.h"
#include "VantrelVKGraphView.h"
#include "VantrelDataView.h"
#include "VantrelDBConnectionMap.h"
#include "WaitBucketTables.h"
#include "WaitBuckets.h"
#include "VorskCollectionSheet.h"
#include "VorskDataDefinition.h"
#include "VorskTreeView.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QTabBar>

#include <algorithm>
#include <memory>


namespace
{
constexpr int kJobWaitType = 1;
constexpr UINT kGraphJobPairs = 37203;
constexpr int kGrouping1 = 1300;
constexpr int kSearch1 = 1778;
constexpr int kGraph1 = 7163;
constexpr int kBrowse1 = 4;

class JobWaitPropertiesUserPathTest : public ComponentWindowUserPath<CVorskTreeView, CVantrelListView>
{
protected:
    JobWaitPropertiesUserPathTest() : ComponentWindowUserPath(kJobWaitType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallJobWait();
        // As the program's start installs them: the texts of the catalogues' codes.
        CCatalogueCodeTexts::Install();
        CVantrelJobPairDlg::Install();
        CRemoteCommandQueue::Install().Clear();
        CFolderCollection::FreeMenuCache();
    }
    void TearDown() override
    {
        SetStoredProcedureMgrFactory(nullptr);
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);
        CRemoteCommandQueue::Install().Clear();
        SetCodeTextLookups(nullptr);
        ComponentWindowUserPath::TearDown();
    }

    // One run-information column of the collection, read through an alias over its member;
    // empty while the collector's job has not made the member yet (callers poll or compare).
    CString RunInfo(const CString& member, const char* column)
    {
        const CString alias = "QGPL/H80P" + member.Right(6);
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
        LookupRows rows;
        if (!RunStatementOnDataManager(kSystem, "CREATE ALIAS " + alias + " FOR VKDATA1/QAPYVKRUNI(" + member + ")",
                                       nullptr) ||
            !RunLookupQueryOnDataManager(kSystem, "SELECT " + CString(column) + " FROM " + alias, {}, 1, nullptr, rows))
            return CString();
        CString value = rows.Value(0, column);
        return value.Trim();
    }
    // Launches the component and opens its Definitions folder in the list by clicks.
    bool OpenDefinitionsFolder()
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return false;
        Open({"Vorsker"});
        EXPECT_TRUE(PumpUntil([&] { return Find({"Vorsker", "Definitions"}) != nullptr; }, 30000));
        Open({"Vorsker", "Definitions"}, false);
        return !HasFatalFailure();
    }
    // The definition rows the list shows once it is idle on the Definitions folder.
    std::vector<CFolderVorskerDfn*> ListedDefinitions()
    {
        std::vector<CFolderVorskerDfn*> rows;
        if (!dynamic_cast<CFolderVorskerDefinitions*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
            return rows;
        for (CFolder* folder : m_list->GetFolderArray())
            if (auto* definition = CFolder::IsValidFolder(folder) ? dynamic_cast<CFolderVorskerDfn*>(folder) : nullptr)
                rows.push_back(definition);
        return rows;
    }
    // Launches the component and opens its tree down to the library by clicks; the root's
    // and the library's item texts.
    bool OpenLibrary(const QString& libraryName, QString* rootText = nullptr, QString* libraryText = nullptr)
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return false;
        EXPECT_TRUE(PumpUntil([&] { return TreeWidget()->topLevelItemCount() > 0; }));
        if (TreeWidget()->topLevelItemCount() == 0)
            return false;
        const QString root = TreeWidget()->topLevelItem(0)->text(0);
        Open({root});
        Open({root, "Libraries"});
        QString library;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                QTreeWidgetItem* libraries = Find({root, "Libraries"});
                for (int i = 0; libraries && i < libraries->childCount(); ++i)
                    if (libraries->child(i)->text(0).toUpper().startsWith(libraryName))
                        library = libraries->child(i)->text(0);
                return !library.isEmpty();
            },
            30000));
        if (library.isEmpty())
            return false;
        Open({root, "Libraries", library}, false);
        if (rootText)
            *rootText = root;
        if (libraryText)
            *libraryText = library;
        return true;
    }
    // The name of a finished collection of the data type that the library's list shows
    // ("" when none).
    CString OpenLibraryListing(const QString& libraryName, const CString& dataType)
    {
        if (!OpenLibrary(libraryName))
            return CString();
        CString name;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                CFolder* current = m_list->GetCurrentFolder();
                if (m_list->IsListBusy() || !CFolder::IsValidFolder(current) ||
                    !dynamic_cast<CFolderVorskLib*>(current))
                    return false;
                for (CFolder* shown : m_list->GetFolderArray())
                    if (auto* found = CFolder::IsValidFolder(shown) ? dynamic_cast<CFolderVorsk*>(shown) : nullptr;
                        found && !found->IsActive() && found->GetValueByName("DATATYPE") == dataType)
                        name = found->m_strCollectionName;
                return !name.IsEmpty();
            },
            60000))
            << dataType.ToStdString();
        return name;
    }
    // The list's row of the collection, once the list shows it.
    // A value of VKDATA1's collection row in the collections cache, as the host computes it.
    static CString CachedValue(const CString& name, const CString& expression)
    {
        const CString where =
            " FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK' AND COLNAME = " + SqlLiteral(name);
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(kSystem, "SELECT " + expression + " AS V" + where, {}, 1, nullptr, rows))
            return CString("<failed>");
        return CString(rows.Value(0, "V")).Trim();
    }
    // The row's cached flags spoilt, as a copy from another host leaves them.
    static bool SpoilCachedFlags(const CString& name)
    {
        return RunStatementOnDataManager(
                   kSystem,
                   "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = 'X' WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK' AND "
                   "COLNAME = " +
                       SqlLiteral(name),
                   nullptr) &&
               CachedValue(name, "FLAGS") == "X";
    }
    // The queued refresh leaves the row's flags as the host computes them.
    static void ExpectFlagsRecomputed(const CString& name, const CString& computed)
    {
        EXPECT_TRUE(PumpUntil([&] { return CachedValue(name, "FLAGS") == computed; }, 60000))
            << CachedValue(name, "FLAGS").ToStdString();
        ASSERT_GE(CRemoteDBCommand::GetCommandCount(), 1);
        EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strExpectedResult, "Updated status flags successfully");
        PumpUntil([] { return !CRemoteDBCommand::m_bRunning; }, 60000);
        CRemoteDBCommand::Clear();
    }
    int RowOf(const CString& name, CFolderVorsk*& folder)
    {
        int row = -1;
        folder = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                // A refresh replaces the folders: only live ones are looked at.
                CFolder* current = m_list->GetCurrentFolder();
                if (m_list->IsListBusy() || !CFolder::IsValidFolder(current) || !dynamic_cast<CFolderVorskLib*>(current))
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size(); ++i)
                    if (auto* found = CFolder::IsValidFolder(shown[i]) ? dynamic_cast<CFolderVorsk*>(shown[i]) : nullptr;
                        found && found->m_strCollectionName == name)
                    {
                        folder = found;
                        row = static_cast<int>(i);
                    }
                return folder != nullptr;
            },
            60000))
            << name.ToStdString() << " is listed";
        return row;
    }
    // The row's menu command chosen after a real right click on the row.
    void Choose(int row, UINT command, const std::function<void()>& beforeClick = nullptr)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states, 6000);
        if (beforeClick)
            beforeClick();
        RightClickRow(row);
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }, 60000))
            << command << " row " << row << " " << Logged().right(2500).toStdString();
        EXPECT_TRUE(states.enabled[command]) << command;
    }
    // The sheet's window closed as its frame's close does, and the component window in front again.
    void CloseSheet(CAppPropertySheet* sheet)
    {
        if (!sheet)
            return;
        EXPECT_TRUE(CloseSheetWindow(sheet, m_window.get()));
        m_frame->MDIActivate();
        QCoreApplication::processEvents();
    }
    // The General page of the folder's open properties sheet, once it lists the host's rows.
    std::map<CString, CString> GeneralRows(CFolderVorsk& folder, CVorskCollectionSheet*& sheet)
    {
        std::map<CString, CString> rows;
        sheet = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                for (const auto& [handle, open] : *folder.GetOpenSheets())
                    if (IsWindow(handle))
                        sheet = dynamic_cast<CVorskCollectionSheet*>(open);
                return sheet && sheet->m_pageGen.m_bInitDone && sheet->m_pageGen.m_list.GetItemCount() > 0;
            },
            30000))
            << (sheet ? sheet->m_pageGen.m_strLastMessage.ToStdString() : std::string("no sheet"));
        if (!sheet)
            return rows;
        for (int i = 0; i < sheet->m_pageGen.m_list.GetItemCount(); ++i)
            rows[sheet->m_pageGen.m_list.GetItemText(i, 0)] = sheet->m_pageGen.m_list.GetItemText(i, 1);
        return rows;
    }

    // The host's rows of the graphs' statement over the member in their order, the condition
    // added, read apart from the graphs through the test's own alias.
    LookupRows LongestWaits(const CString& member, const CString& condition, int limit)
    {
        LookupRows waits;
        const CString alias = "QGPL/H80G" + member.Right(6);
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
        EXPECT_TRUE(RunStatementOnDataManager(
            kSystem, "CREATE ALIAS " + alias + " FOR VKDATA1/QAPYVKTDE(" + member + ")", nullptr));
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                                "SELECT INTERVAL, TASKCOUNT, HTASKCNT FROM " + alias +
                                                    " WHERE CURRWTDUR > 0" + condition +
                                                    " ORDER BY CURRWTDUR DESC, INTERVAL, TASKCOUNT",
                                                {}, limit, nullptr, waits));
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
        return waits;
    }
    // By clicks: the graph of that title of the first VKDATA1 collection whose threads waited
    // on held objects, in the job-wait graph view and drawn; the host's rows of its first page.
    // Null when the way failed.
    CVantrelVKGraphView* OpenWaitsGraph(const QString& title, const CString& condition, LookupRows& waits,
                                        CString* collection = nullptr)
    {
        InstallGraphWindows();
        LookupRows members;
        EXPECT_TRUE(RunLookupQueryOnDataManager(
            kSystem, "SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK' ORDER BY COLNAME",
            {}, 100, nullptr, members));
        CString member;
        for (size_t i = 0; i < members.rows.size() && member.IsEmpty(); ++i)
            if (const CString name = CString(members.Value(i, "COLNAME")).Trim();
                !LongestWaits(name, " AND HTASKCNT > 0", 1).rows.empty())
                member = name;
        EXPECT_FALSE(member.IsEmpty()) << "a collection of the demo host has held waits";
        CFolderVorsk* folder = nullptr;
        if (member.IsEmpty() || !OpenLibrary("VKDATA1") || (RowOf(member, folder), !folder))
            return nullptr;
        CVantrelGraphWnd* window = nullptr;
        CVantrelVKGraphView* view = nullptr;
        OpenRowGraph(folder, title, true, window, view);
        EXPECT_NE(view, nullptr) << "the job-wait graph opens in the job-wait graph view";
        if (!view)
            return nullptr;
        EXPECT_TRUE(PumpUntil([&] { return GraphBarPoint(*view, 0).x >= 0; }));
        waits = LongestWaits(member, condition, view->GetDataManager()->GetPageBarCount());
        if (collection)
            *collection = member;
        return view;
    }
    // The mouse over the bar, a real right click on it and the command from the view's menu;
    // the menu's item states when asked for.
    void ChooseOnBar(CVantrelVKGraphView& view, int bar, UINT command, PopupItemStates* seen = nullptr)
    {
        const CPoint at = GraphBarPoint(view, bar);
        ASSERT_GE(at.x, 0);
        QWidget* widget = view.GetWidget();
        QTest::mouseMove(widget, QPoint(at.x, at.y));
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          widget->mapTo(widget->window(), QPoint(at.x, at.y)));
        // A loaded machine under the sanitizer can take many seconds to show it.
        const bool shown = PumpUntil([&] { return states.enabled.count(command) > 0; }, 60000);
        QString offered;
        for (const auto& [id, on] : states.enabled)
            offered += QString::number(id) + (on ? " " : "(grey) ");
        ASSERT_TRUE(shown) << command << " among " << offered.toStdString() << Logged().right(2000).toStdString();
        EXPECT_TRUE(states.enabled[command]) << command;
        if (seen)
            *seen = states;
    }
    // By clicks: MIXEDLIB's job signature collection listed, its row's signature command and
    // the graph it draws; null when the way failed.
    CVantrelVKGraphView* DrawLongestSeenSignature(CString& name, CFolderVorsk*& folder)
    {
        InstallGraphWindows();
        name = OpenLibraryListing("MIXEDLIB", "Job signature");
        const int row = name.IsEmpty() ? -1 : RowOf(name, folder);
        EXPECT_NE(folder, nullptr) << name.ToStdString();
        if (!folder)
            return nullptr;
        Choose(row, ID_VK_JOB_SIGNATURE);
        return HasFatalFailure() ? nullptr : DrawnSignatureGraph();
    }
    // The graph windows' job-wait view once it has drawn the host's rows.
    CVantrelVKGraphView* DrawnSignatureGraph()
    {
        CVantrelVKGraphView* view = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                view = nullptr;
                for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                {
                    std::vector<CVantrelMDIChildWndEx*> children;
                    viewer->GetChildWnds(&children);
                    for (CVantrelMDIChildWndEx* child : children)
                        if (auto* window = dynamic_cast<CVantrelGraphWnd*>(child))
                            if (auto* found = dynamic_cast<CVantrelVKGraphView*>(window->GetGraphView(0)))
                                view = found;
                }
                return view && view->m_bResultReady && !view->IsSQLRunning();
            },
            60000))
            << Logged().right(3000).toStdString();
        return view;
    }
    // A column of every record the graph drew, in order.
    static std::vector<CString> GraphColumn(CVantrelVKGraphView& view, const char* column)
    {
        std::vector<CString> values;
        CVantrelGraphNewDataManager* manager = view.GetDataManager();
        for (long record = 0; manager && record < manager->GetRecordCount(); ++record)
        {
            CString value;
            manager->GetFieldValue(column, value, record);
            values.push_back(value.Trim());
        }
        return values;
    }
    // The test's alias over a collection file's member.
    CString Alias(const CString& library, const CString& file, const CString& member)
    {
        const CString alias = "QGPL/H8" + file.Right(3) + member.Right(5);
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
        EXPECT_TRUE(RunStatementOnDataManager(
            kSystem, "CREATE ALIAS " + alias + " FOR " + library + "/" + file + "(" + member + ")", nullptr));
        return alias;
    }
    CString First(const CString& sql, const char* column)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 1, nullptr, rows)) << sql.ToStdString();
        return rows.rows.empty() ? CString() : CString(rows.Value(0, column));
    }
    // The intervals in which the selected tasks have wait and thread rows, read apart from the graph.
    std::vector<CString> SignatureIntervals(const CString& library, const CString& member, const CString& selection)
    {
        const CString sql = "SELECT DISTINCT GAP.INTERVAL FROM " + Alias(library, "QAPYVKSTS", member) + " GAP JOIN " +
                            Alias(library, "QAPYVKTDE", member) +
                            " T ON T.INTERVAL = GAP.INTERVAL AND T.TASKCOUNT = GAP.TASKCOUNT WHERE " + selection +
                            " ORDER BY 1";
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 1000, nullptr, rows)) << sql.ToStdString();
        std::vector<CString> intervals;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            intervals.push_back(CString(rows.Value(i, "INTERVAL")).Trim());
        return intervals;
    }
    static CString SelectedComboText(CComboBox& combo)
    {
        CString text;
        if (combo.GetCurSel() >= 0)
            combo.GetLBText(combo.GetCurSel(), text);
        return text;
    }
    static int FirstStartingWith(const std::vector<CString>& texts, const CString& start)
    {
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i].Left(start.GetLength()) == start)
                return static_cast<int>(i);
        return -1;
    }
    static CString Trimmed(CString text) { return text.Trim(); }
    // As the program's start installs the graph windows.
    static void InstallGraphWindows()
    {
        InstallGraphDefinitions();
        RegisterGraphWindowClasses();
        InstallGraphViews();
    }
    // A right click on the tree item and the command from its menu.
    void ChooseFromTreeMenu(QTreeWidgetItem* item, UINT command)
    {
        QTreeWidget* tree = TreeWidget();
        tree->scrollToItem(item);
        QWidget* viewport = tree->viewport();
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        QCursor::setPos(viewport->mapToGlobal(tree->visualItemRect(item).center()));
        QTest::mouseClick(viewport->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          viewport->mapTo(viewport->window(), tree->visualItemRect(item).center()));
        EXPECT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }, 60000));
        EXPECT_TRUE(states.enabled[command]) << command;
    }
    // The interval detail sheet the command opened.
    CSWIntervalReportPropSheet* OpenedIntervalSheet()
    {
        CSWIntervalReportPropSheet* sheet = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                    if (auto* found = dynamic_cast<CSWIntervalReportPropSheet*>(open); found && found->GetSafeHwnd())
                        sheet = found;
                // Once its first page has shown the host's values (a busy sheet does not close).
                auto* page = sheet ? dynamic_cast<CAppPropertyPage*>(sheet->GetActivePage()) : nullptr;
                return page && page->m_bInitDone && !page->IsBusy();
            },
            30000))
            << Logged().right(2500).toStdString();
        return sheet;
    }
};
} // namespace

TEST_F(JobWaitPropertiesUserPathTest, ARunningCollectionsPropertiesDescriptionAndEndReachTheHost)
{
    // A collection the collector's own job runs in VKDATA1.
    ASSERT_EQ(Run("QSYS/ADDVKDFN DFN(H80DEF) TEXT('Properties path') COLITV(15)"), 0)
        << Session()->GetHostMessages().GetString();
    ASSERT_EQ(Run("QSYS/SBMJOB CMD(QSYS/STRVK DFN(H80DEF) COL(H80COL) LIB(VKDATA1) TEXT('Path start') COLITV(15)) "
                  "JOB(QPYVKCOL) CNTRYID(US) CCSID(37)"),
              0)
        << Session()->GetHostMessages().GetString();
    const QRegularExpressionMatch submitted =
        QRegularExpression("Job (\\d+)/TESTUSER/QPYVKCOL submitted").match(Session()->GetHostMessages().GetString());
    ASSERT_TRUE(submitted.hasMatch()) << Session()->GetHostMessages().GetString();
    const CString number = CString(submitted.captured(1));
    ASSERT_TRUE(PumpUntil([&] { return RunInfo("H80COL", "COLLSTAT") == "R"; }, 60000));

    QString root, library;
    ASSERT_TRUE(OpenLibrary("VKDATA1", &root, &library));

    // Properties from the running collection's menu: the host's run information.
    CFolderVorsk* folder = nullptr;
    int row = RowOf("H80COL", folder);
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->IsActive());
    Choose(row, ID_FOLDER_PROPERTIES);
    if (HasFatalFailure())
        return;
    CVorskCollectionSheet* sheet = nullptr;
    std::map<CString, CString> shown = GeneralRows(*folder, sheet);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(shown["Description"], "Path start");
    EXPECT_GE(shown["Status"].Find("Active"), 0) << shown["Status"].ToStdString();
    EXPECT_EQ(shown["Collection job"], "QPYVKCOL / TESTUSER / " + number);
    for (const char* column : {"SYSTNAME", "OSVRM", "SYSTSERIAL", "NUMPROC", "COLLSTAT"})
        EXPECT_FALSE(RunInfo("H80COL", column).IsEmpty()) << column;
    EXPECT_EQ(shown["Collection system"], RunInfo("H80COL", "SYSTNAME"));
    EXPECT_EQ(shown["Collection system VRM"], RunInfo("H80COL", "OSVRM"));
    EXPECT_EQ(shown["System serial"], RunInfo("H80COL", "SYSTSERIAL"));
    EXPECT_EQ(shown["Number of processors"], RunInfo("H80COL", "NUMPROC"));
    EXPECT_EQ(shown["Collector status"], "R");
    EXPECT_EQ(shown["Intervals"], "1");
    EXPECT_TRUE(sheet->m_pageGen.GetDlgItem(IDC_VK_JOB_LOG)->IsWindowVisible());

    // The job log button, clicked: the collector's job is active, so its log opens as the job
    // log report over that job, its messages the host's own.
    const CString qualified = number + "/TESTUSER/QPYVKCOL";
    const CString firstId = HostValue(
        "SELECT MESSAGE_ID FROM TABLE(QSYS2.JOBLOG_INFO('" + qualified + "')) A ORDER BY ORDINAL_POSITION", "MESSAGE_ID");
    ASSERT_FALSE(firstId.IsEmpty()) << "the collector's job has logged its start";
    QWidget* logButton = sheet->m_pageGen.GetDlgItem(IDC_VK_JOB_LOG)->GetWidget();
    QTest::mouseClick(logButton, Qt::LeftButton, {}, logButton->rect().center());
    CVantrelSQLChildWnd* jobLog = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            jobLog = LoadedWindow(*m_window);
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                if (!jobLog)
                    jobLog = LoadedWindow(*viewer);
            return jobLog != nullptr;
        },
        30000))
        << sheet->m_pageGen.m_strLastMessage.ToStdString() << Logged().right(2000).toStdString();
    const CVantrelQueryDefinition* logDefinition = jobLog->GetDataView()->GetDefinition();
    ASSERT_NE(logDefinition, nullptr);
    EXPECT_EQ(logDefinition->m_strReportCategory, "JLG");
    EXPECT_NE(logDefinition->m_strSQL.Find("JOBLOG_INFO('" + qualified + "')"), -1)
        << logDefinition->m_strSQL.ToStdString();
    QAbstractItemModel* logRows = Model(*jobLog->GetDataView());
    const int idColumn = jobLog->GetDataView()->GetManager()->FindColumn("MESSAGE_ID");
    ASSERT_GE(idColumn, 0);
    ASSERT_GT(logRows->rowCount(), 0);
    EXPECT_EQ(CString(logRows->data(logRows->index(0, idColumn)).toString().trimmed()), firstId);

    // The next pages, each by a click on its tab: the command STRVK stored and the definition
    // it ran with, as the host's run information has them, and the release's wait buckets.
    auto* bar = qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget());
    ASSERT_NE(bar, nullptr);
    ASSERT_GE(bar->count(), 6);
    EXPECT_EQ(bar->tabText(1), "Creation settings");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ASSERT_TRUE(PumpUntil([&] { return sheet->m_pageCreation.m_bInitDone; }, 30000));
    CString text;
    sheet->m_pageCreation.GetDlgItem(IDC_VK_CREATION_TEXT)->GetWindowText(text);
    const CString heading = "\r\nRemote Command String:\r\n\r\n";
    ASSERT_GT(text.Find(heading), 0) << text.ToStdString();
    EXPECT_EQ(text.Mid(text.Find(heading) + heading.GetLength()), RunInfo("H80COL", "STRCMD"));
    EXPECT_EQ(text.Find("Definition name:  H80DEF\r\n"), 0) << text.ToStdString();
    EXPECT_GE(text.Find("Library name:  VKDATA1\r\n"), 0) << text.ToStdString();
    EXPECT_GE(text.Find("Description:  Path start\r\n"), 0) << text.ToStdString();
    EXPECT_GE(text.Find("Interval duration:  15 seconds"), 0) << text.ToStdString();
    EXPECT_EQ(bar->tabText(2), "Definition");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    ASSERT_TRUE(PumpUntil([&] { return sheet->m_pageDefinition.m_bInitDone; }, 30000));
    sheet->m_pageDefinition.GetDlgItem(IDC_VK_DEFINITION_TEXT)->GetWindowText(text);
    EXPECT_EQ(text.Find("Definition name:  H80DEF\r\nDescription:  Properties path\r\n"), 0) << text.ToStdString();
    EXPECT_GE(text.Find(heading + "QSYS/ADDVKDFN DFN(H80DEF) TEXT('Properties path') COLITV(15) "), 0)
        << text.ToStdString();
    EXPECT_EQ(bar->tabText(3), "Wait buckets");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
    ASSERT_TRUE(PumpUntil([&] { return sheet->m_pageEnumMappings.m_list.GetItemCount() > 0; }, 30000))
        << sheet->m_pageEnumMappings.m_strLastMessage.ToStdString();
    EXPECT_EQ(sheet->m_pageEnumMappings.m_list.GetItemText(0, 1), "Dispatched CPU");
    EXPECT_EQ(sheet->m_pageEnumMappings.m_list.GetItemText(0, 4), "Dispatched to a processor");
    CloseSheet(sheet);

    // A new description from the row's menu: the host's run information and cache take it,
    // and the sheet opened again shows it.
    row = RowOf("H80COL", folder);
    CString title;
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
                                 dialog->GetWindowText(title);
                                 QWidget* edit = dialog->GetDlgItem(IDC_VALUE)->GetWidget();
                                 QTest::mouseClick(edit, Qt::LeftButton);
                                 QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                                 QTest::keyClick(edit, Qt::Key_Delete);
                                 QTest::keyClicks(edit, "Path description");
                                 QWidget* ok = dialog->GetDlgItem(IDOK)->GetWidget();
                                 QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
                                 return;
                             }
                     });
    Choose(row, ID_COLLECTION_CHANGE_DESCRIPTION, [&] { answer.start(); });
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return RunInfo("H80COL", "COLLDESC") == "Path description"; }, 30000))
        << title.ToStdString();
    EXPECT_NE(title.Find("Collection Description"), -1) << title.ToStdString();
    // The library opened again from the tree lists the collection with its new description.
    m_frame->MDIActivate();
    QTest::mouseClick(TreeWidget()->viewport(), Qt::LeftButton, {},
                      TreeWidget()->visualItemRect(Find({root, "Libraries"})).center());
    Open({root, "Libraries", library}, false);
    row = RowOf("H80COL", folder);
    ASSERT_NE(folder, nullptr);
    Choose(row, ID_FOLDER_PROPERTIES);
    if (HasFatalFailure())
        return;
    shown = GeneralRows(*folder, sheet);
    EXPECT_EQ(shown["Description"], "Path description");
    CloseSheet(sheet);

    // End collection from the row's menu: the host ends the collection and its job.
    row = RowOf("H80COL", folder);
    ASSERT_EQ(GetJobStatus(Session(), "QPYVKCOL", "TESTUSER", number), "*ACTIVE");
    Choose(row, ID_COLLECTION_STOP);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(PumpUntil([&] { return GetJobStatus(Session(), "QPYVKCOL", "TESTUSER", number) != "*ACTIVE"; }, 60000))
        << Logged().right(2000).toStdString();
    LookupRows ended;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT ENDTOD FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND "
                                            "LIBNAME = 'VKDATA1' AND COLNAME = 'H80COL'",
                                            {}, 1, nullptr, ended));
    EXPECT_FALSE(CString(ended.Value(0, "ENDTOD")).Trim().IsEmpty());
}

// Properties from a collection's item in the tree opens the same sheet as from its row.
TEST_F(JobWaitPropertiesUserPathTest, ACollectionsTreeItemMenuOpensItsPropertiesWithTheHostsRunInformation)
{
    QString root, library;
    ASSERT_TRUE(OpenLibrary("VKDATA1", &root, &library));
    CString name;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy() || !dynamic_cast<CFolderVorskLib*>(m_list->GetCurrentFolder()))
                return false;
            for (CFolder* shown : m_list->GetFolderArray())
                if (auto* found = CFolder::IsValidFolder(shown) ? dynamic_cast<CFolderVorsk*>(shown) : nullptr)
                    name = found->m_strCollectionName;
            return !name.IsEmpty();
        },
        60000));
    const std::vector<QString> path{root, "Libraries", library, name.GetString()};
    ASSERT_TRUE(PumpUntil([&] { return Find(path) != nullptr; }, 30000)) << name.ToStdString();
    Open(path, false);
    auto* folder = dynamic_cast<CFolderVorsk*>(m_tree->GetSelectedFolder());
    ASSERT_NE(folder, nullptr);
    ASSERT_EQ(folder->m_strCollectionName, name);

    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_FOLDER_PROPERTIES, &states, 6000);
    RightClickTreeItem(path);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_FOLDER_PROPERTIES) > 0; }, 60000));
    EXPECT_TRUE(states.enabled[ID_FOLDER_PROPERTIES]);
    CVorskCollectionSheet* sheet = nullptr;
    std::map<CString, CString> shown = GeneralRows(*folder, sheet);
    ASSERT_NE(sheet, nullptr) << Logged().right(1500).toStdString();
    EXPECT_FALSE(RunInfo(name, "SYSTNAME").IsEmpty());
    EXPECT_EQ(shown["Collection system"], RunInfo(name, "SYSTNAME"));
    EXPECT_EQ(shown["Collector status"], RunInfo(name, "COLLSTAT"));
    CloseSheet(sheet);
}

TEST_F(JobWaitPropertiesUserPathTest, ACallStackCollectionsMenuOpensItsLongestSeenTaskWithTheHostsValues)
{
    const CString name = OpenLibraryListing("VKDATA1", "Call stack");
    ASSERT_FALSE(name.IsEmpty());
    CFolderVorsk* folder = nullptr;
    const int row = RowOf(name, folder);
    ASSERT_NE(folder, nullptr);

    // The host's longest-seen task of the collection, read apart from the client's lookup.
    const CString alias = "QGPL/H80T" + name.Right(6);
    RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "CREATE ALIAS " + alias + " FOR VKDATA1/QAPYVKTDE(" + name + ")", nullptr));
    LookupRows top;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT TASKCOUNT, MAX(INTERVAL) AS LAST, COUNT(*) AS SEEN FROM " + alias +
                                                " GROUP BY TASKCOUNT ORDER BY 3 DESC, 1",
                                            {}, 1, nullptr, top));
    const CString taskCount = top.Value(0, "TASKCOUNT").Trim();
    ASSERT_FALSE(taskCount.IsEmpty());

    Choose(row, ID_VK_DISPLAY_CALL_STACK);
    if (HasFatalFailure())
        return;
    CAppPropertySheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, open] : *folder->GetOpenSheets())
                if (IsWindow(handle))
                    sheet = dynamic_cast<CAppPropertySheet*>(open);
            return sheet != nullptr;
        },
        30000))
        << Logged().right(2500).toStdString();
    ASSERT_FALSE(folder->m_vecTaskCounts.empty());
    EXPECT_EQ(folder->m_vecTaskCounts.front(), taskCount);
    EXPECT_EQ(folder->m_strMatchedInterval, CString(top.Value(0, "LAST")).Trim());
    EXPECT_GE(folder->m_vecObjectNames.front().Find(": "), 0) << folder->m_vecObjectNames.front().ToStdString();
    EXPECT_GT(sheet->GetPageCount(), 0);
    CloseSheet(sheet);
    RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
}

// The signature collection's row menu opens the job-pair dialog's signature graph of the
// collection's longest seen task at once: the graph shows that task's intervals on the host.
TEST_F(JobWaitPropertiesUserPathTest, ASignatureCollectionsMenuDrawsItsLongestSeenTasksSignature)
{
    CString name;
    CFolderVorsk* folder = nullptr;
    CVantrelVKGraphView* view = DrawLongestSeenSignature(name, folder);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(folder->IsSummarized());
    ASSERT_FALSE(folder->m_vecTaskCounts.empty());
    const CString task = folder->m_vecTaskCounts.front();
    ASSERT_NE(view->GetVorskDefinition(), nullptr);
    EXPECT_EQ(view->GetVorskDefinition()->m_strTaskCount, task);
    EXPECT_EQ(view->GetVorskDefinition()->GetGroupValue(), task);
    EXPECT_EQ(GraphColumn(*view, "INTERVAL"), SignatureIntervals("MIXEDLIB", name, "GAP.TASKCOUNT = " + task));
    EXPECT_EQ(GraphColumn(*view, "TASKCOUNT"),
              std::vector<CString>(GraphColumn(*view, "TASKCOUNT").size(), task));
}

// The analyst's bucket colour, saved as the wait-bucket sheet saves it, is the one a
// job-wait signature graph opened in the next run draws its disk page faults in.
TEST_F(JobWaitPropertiesUserPathTest, ASavedBucketColourIsTheOneTheNextSignatureGraphDrawsTheBucketIn)
{
    struct UserBuckets
    {
        ~UserBuckets()
        {
            FreeWaitBucketCache();
            CVantrelDBConnectionMap::DisconnectAll(CString());
            QFile::remove(CWaitBucketTables::UserDatabasePath().Q());
        }
    } restore;
    CString error;
    ASSERT_TRUE(CWaitBucketTables(nullptr).SaveAllBuckets({[] {
                                                              CWaitBucket bucket;
                                                              bucket.m_strRelease = "720";
                                                              bucket.m_strDescription = "Disk page faults";
                                                              bucket.m_strColor = "0,200,220";
                                                              return bucket;
                                                          }()},
                                                          error))
        << error.GetString();
    // As a restart reads it.
    FreeWaitBucketCache();
    CVantrelDBConnectionMap::DisconnectAll(CString());

    CString name;
    CFolderVorsk* folder = nullptr;
    CVantrelVKGraphView* view = DrawLongestSeenSignature(name, folder);
    ASSERT_NE(view, nullptr);
    CVantrelGraphDefinition* graph = view->GetGraphDefinition();
    ASSERT_NE(graph, nullptr);
    const auto field = std::find_if(graph->m_vecY1Fields.begin(), graph->m_vecY1Fields.end(),
                                    [](const CGraphField& f) { return f.m_strName == "TIME05"; });
    ASSERT_NE(field, graph->m_vecY1Fields.end());
    EXPECT_EQ(field->m_strColor, CString("0,200,220")) << field->m_strDesc.GetString();
    EXPECT_GE(field->m_strDesc.Find("Disk page faults"), 0) << field->m_strDesc.GetString();
    // Drawn: the bars' shading keeps the hue, which no other series of the graph has (the
    // bucket's own colour is blue).
    const auto cyanPixels = [&]
    {
        const QImage image = view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
            {
                const QRgb pixel = image.pixel(x, y);
                count += qRed(pixel) < 90 && qGreen(pixel) > 120 && qBlue(pixel) > 140 ? 1 : 0;
            }
        return count;
    };
    EXPECT_TRUE(PumpUntil([&] { return cyanPixels() > 20; }, 15000))
        << "the signature's disk page faults are drawn in the saved colour: " << cyanPixels() << " "
        << view->GetDataManager()->m_strBuildError.GetString();
}

// The tree's "Graph job pairs" of a collection: the dialog lists the library's collections
// and its signature graph; the user's grouping by current user with a typed user draws the
// graph of that user's threads.
TEST_F(JobWaitPropertiesUserPathTest, TheJobPairDialogListsTheLibrarysCollectionsAndDrawsAUsersSignature)
{
    InstallGraphWindows();
    const CString name = OpenLibraryListing("MIXEDLIB", "Job signature");
    ASSERT_FALSE(name.IsEmpty());
    std::vector<CString> listed;
    for (CFolder* shown : m_list->GetFolderArray())
        if (auto* collection = CFolder::IsValidFolder(shown) ? dynamic_cast<CFolderVorsk*>(shown) : nullptr)
            listed.push_back(collection->m_strCollectionName);
    std::sort(listed.begin(), listed.end());
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    QString library;
    QTreeWidgetItem* libraries = Find({root, "Libraries"});
    for (int i = 0; libraries && i < libraries->childCount(); ++i)
        if (libraries->child(i)->text(0).toUpper().startsWith("MIXEDLIB"))
            library = libraries->child(i)->text(0);
    Open({root, "Libraries", library});
    QTreeWidgetItem* item = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (item = Find({root, "Libraries", library, name.GetString()})) != nullptr; }, 30000))
        << name.ToStdString() << " shows in the tree";
    const CString user = Trimmed(First("SELECT MAX(CURRUP) AS U FROM " + Alias("MIXEDLIB", "QAPYVKTDE", name) +
                                           " WHERE TDETYPE <> 'T'",
                                       "U"));
    ASSERT_FALSE(user.IsEmpty());

    std::vector<CString> collections;
    std::vector<CString> graphs;
    CString selected;
    const bool shown = AnswerModalDuring<CVantrelJobPairDlg>(
        [&](CVantrelJobPairDlg& dialog)
        {
            selected = SelectedComboText(dialog.m_cbCollection1);
            for (int i = 0; i < dialog.m_cbCollection1.GetCount(); ++i)
            {
                CString text;
                dialog.m_cbCollection1.GetLBText(i, text);
                collections.push_back(text);
            }
            for (int i = 0; i < dialog.m_cbGraph1.GetCount(); ++i)
            {
                CString text;
                dialog.m_cbGraph1.GetLBText(i, text);
                graphs.push_back(text);
            }
            // "Current user" by keys on the grouping combo, the user typed, the signature chosen.
            QWidget* grouping = dialog.GetDlgItem(kGrouping1)->GetWidget();
            grouping->setFocus();
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(grouping, Qt::Key_Down);
            ASSERT_TRUE(PumpUntil([&] { return dialog.m_cbGrouping1.GetCurSel() == 3; }, 10000));
            QWidget* search = dialog.GetDlgItem(kSearch1)->GetWidget();
            search->setFocus();
            QTest::keyClicks(search, user.GetString());
            const int signature = FirstStartingWith(graphs, "Thread wait time signature");
            ASSERT_GE(signature, 0);
            QWidget* graph = dialog.GetDlgItem(kGraph1)->GetWidget();
            graph->setFocus();
            for (int i = 0; i < signature; ++i)
                QTest::keyClick(graph, Qt::Key_Down);
            ClickDialogControl(dialog, IDOK);
        },
        [&] { ChooseFromTreeMenu(item, kGraphJobPairs); });
    ASSERT_TRUE(shown) << Logged().right(2500).toStdString();
    std::sort(collections.begin(), collections.end());
    EXPECT_EQ(collections, listed) << "the dialog lists the library's collections";
    EXPECT_EQ(selected, name);
    ASSERT_GE(FirstStartingWith(graphs, "Thread wait time signature"), 0) << graphs.size();

    CVantrelVKGraphView* view = DrawnSignatureGraph();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetVorskDefinition(), nullptr);
    EXPECT_EQ(view->GetVorskDefinition()->GetGroupValue(), user);
    EXPECT_EQ(GraphColumn(*view, "INTERVAL"),
              SignatureIntervals("MIXEDLIB", name, "T.TDETYPE <> 'T' AND T.CURRUP = '" + user + "'"));
}

// The list's row menu of a collection opens the job-pair dialog; Browse lists the
// collection's threads for the typed part of a job name, a click picks one, and OK draws that
// thread's signature with its intervals on the host.
TEST_F(JobWaitPropertiesUserPathTest, TheListsJobPairDialogBrowsesAThreadAndDrawsItsSignature)
{
    InstallGraphWindows();
    const CString name = OpenLibraryListing("MIXEDLIB", "Job signature");
    ASSERT_FALSE(name.IsEmpty());
    CFolderVorsk* folder = nullptr;
    const int row = RowOf(name, folder);
    ASSERT_NE(folder, nullptr);
    // A part of a job name the collection holds, typed as the search value.
    const CString job = Trimmed(First("SELECT MAX(SUBSTR(TDEJOBNAME, 1, 16)) AS J FROM " +
                                          Alias("MIXEDLIB", "QAPYVKTDE", name) + " WHERE TDETYPE <> 'T'",
                                      "J"));
    ASSERT_GE(job.GetLength(), 3);
    const CString part = job.Mid(1, 2);
    LookupRows threads;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT COUNT(DISTINCT TASKCOUNT) AS N FROM " +
                                                Alias("MIXEDLIB", "QAPYVKTDE", name) + " WHERE TDEJOBNAME LIKE '%" +
                                                part + "%'",
                                            {}, 1, nullptr, threads));

    BrowseRowPick pick;
    CString filter;
    CString jobKey;
    const bool shown = AnswerModalDuring<CVantrelJobPairDlg>(
        [&](CVantrelJobPairDlg& dialog)
        {
            QWidget* search = dialog.GetDlgItem(kSearch1)->GetWidget();
            search->setFocus();
            QTest::keyClicks(search, part.GetString());
            pick = PickBrowseRowDuring<CVKJobSearchBrowseDlg>([](int rows) { return rows - 1; },
                                                              [&] { ClickDialogControl(dialog, kBrowse1); });
            filter = dialog.m_strFilter1;
            jobKey = dialog.m_strJobKey1;
            std::vector<CString> graphs;
            for (int i = 0; i < dialog.m_cbGraph1.GetCount(); ++i)
            {
                CString text;
                dialog.m_cbGraph1.GetLBText(i, text);
                graphs.push_back(text);
            }
            const int signature = FirstStartingWith(graphs, "Thread wait time signature");
            ASSERT_GE(signature, 0);
            QWidget* graph = dialog.GetDlgItem(kGraph1)->GetWidget();
            graph->setFocus();
            for (int i = 0; i < signature; ++i)
                QTest::keyClick(graph, Qt::Key_Down);
            ClickDialogControl(dialog, IDOK);
        },
        [&] { Choose(row, kGraphJobPairs); });
    ASSERT_TRUE(shown) << Logged().right(2500).toStdString();
    ASSERT_TRUE(pick.shown) << "Browse opens the job-wait browse";
    // Every thread whose job name holds the typed part, one row each.
    EXPECT_EQ(pick.listed, TextToInt(CString(threads.Value(0, "N")).Trim()));
    ASSERT_EQ(pick.cells.size(), 3u);
    EXPECT_NE(pick.cells[1].Find(part), -1) << pick.cells[1].ToStdString();
    EXPECT_EQ(filter, pick.cells[0]) << "the picked task count is the filter";
    EXPECT_EQ(jobKey, pick.cells[2]);

    CVantrelVKGraphView* view = DrawnSignatureGraph();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetVorskDefinition(), nullptr);
    EXPECT_EQ(view->GetVorskDefinition()->m_strTaskCount, pick.cells[0]);
    EXPECT_EQ(GraphColumn(*view, "INTERVAL"),
              SignatureIntervals("MIXEDLIB", name, "GAP.TASKCOUNT = " + pick.cells[0]));
}

// The collection's "Longest waits" graph opens in the job-wait graph view; a right click on a
// bar and "Display call stack" open that thread's interval details at the bar's interval, on
// the call-stack page. A bar without a holder offers no holder's call stack.
TEST_F(JobWaitPropertiesUserPathTest, ALongestWaitsBarOpensTheIntervalDetailsOfItsThread)
{
    LookupRows waits;
    CVantrelVKGraphView* view = OpenWaitsGraph("Longest waits", CString(), waits);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(waits.rows.empty());
    auto value = [&](size_t row, const char* column) { return CString(waits.Value(row, column)).Trim(); };
    ChooseOnBar(*view, 0, ID_VK_DISPLAY_CALL_STACK);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(view->m_strCurTaskCount, value(0, "TASKCOUNT"));
    // The menu handed the clicked bar's range to the report's definition.
    ASSERT_NE(view->GetVorskDefinition(), nullptr);
    EXPECT_EQ(view->GetVorskDefinition()->m_strFixedRangeStart, value(0, "INTERVAL"));
    EXPECT_EQ(view->GetVorskDefinition()->m_strFixedRangeEnd, value(0, "INTERVAL"));
    CSWIntervalReportPropSheet* sheet = OpenedIntervalSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_strTaskCount, value(0, "TASKCOUNT"));
    EXPECT_EQ(sheet->m_strInterval, value(0, "INTERVAL"));
    EXPECT_EQ(sheet->GetActivePage(), &sheet->m_pageCallStack) << "the sheet opens at its call stack";
    // The thread's wait is one its bucket counts on the host, shown with its description.
    ASSERT_GT(sheet->m_iWaitEnum, 0) << sheet->m_strCurrentWait.ToStdString();
    EXPECT_FALSE(sheet->m_strWaitEnumDesc.IsEmpty()) << sheet->m_strCurrentWait.ToStdString();
    EXPECT_EQ(sheet->m_strCurrentWait.Right(sheet->m_strWaitEnumDesc.GetLength() + 2), ") " + sheet->m_strWaitEnumDesc);
    const CString member = view->GetVorskDefinition()->GetMemberName();
    const CString alias = "QGPL/H80B" + member.Right(6);
    RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "CREATE ALIAS " + alias + " FOR " + view->GetVorskDefinition()->GetLibraryName() + "/QAPYVKBKT(" +
                     member + ")",
        nullptr));
    LookupRows counted;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem,
        CString::Formatted("SELECT COUNT(*) AS N FROM %s WHERE BUCKETNUM = %d AND ENUM = %d", alias.GetString(),
                           sheet->m_iBucketNumber, sheet->m_iWaitEnum),
        {}, 1, nullptr, counted));
    EXPECT_EQ(CString(counted.Value(0, "N")).Trim(), "1") << "bucket " << sheet->m_iBucketNumber;
    CloseSheet(sheet);

    // A bar of a wait nobody held: the holder's command stays grey.
    size_t free = 0;
    while (free < waits.rows.size() && TextToInt(value(free, "HTASKCNT")) > 0)
        ++free;
    ASSERT_LT(free, waits.rows.size());
    PopupItemStates states;
    const CPoint at = GraphBarPoint(*view, static_cast<int>(free));
    QWidget* widget = view->GetWidget();
    QTest::mouseMove(widget, QPoint(at.x, at.y));
    ChooseFromPopupWhenShown(ID_VK_HOLDER_CALL_STACK, &states);
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      widget->mapTo(widget->window(), QPoint(at.x, at.y)));
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_VK_HOLDER_CALL_STACK) > 0; }, 60000));
    EXPECT_FALSE(states.enabled[ID_VK_HOLDER_CALL_STACK]);
}

// The graph's menu shows its data table, which lists every row the host has for the graph.
TEST_F(JobWaitPropertiesUserPathTest, TheGraphMenusDataTableListsTheHostsRowsOfTheGraph)
{
    LookupRows page;
    CString member;
    CVantrelVKGraphView* view = OpenWaitsGraph("Longest waits", CString(), page, &member);
    ASSERT_NE(view, nullptr);
    auto* window = dynamic_cast<CVantrelGraphWnd*>(view->GetParentFrame());
    ASSERT_NE(window, nullptr);
    auto* table = dynamic_cast<CVantrelGraphCacheView*>(window->GetDataView());
    ASSERT_NE(table, nullptr);
    // The graph's statement keeps its longest waits; the host's rows under the same cut.
    const long records = view->GetDataManager()->GetRecordCount();
    ASSERT_GT(records, 1);
    const LookupRows waits = LongestWaits(member, CString(), static_cast<int>(records) + 1);
    ASSERT_GE(static_cast<long>(waits.rows.size()), records);

    ChooseOnBar(*view, 0, ID_GRAPH_DATA_TABLE);
    if (HasFatalFailure())
        return;
    CListCtrl& list = table->GetListCtrl();
    ASSERT_TRUE(PumpUntil([&] { return table->IsTablePaneVisible() && list.GetItemCount() > 0; }, 15000))
        << "rows in the table: " << list.GetItemCount();
    EXPECT_EQ(list.GetItemCount(), static_cast<int>(records));
    const int interval = view->GetDataManager()->FindColumn("INTERVAL");
    const int tasks = view->GetDataManager()->FindColumn("TASKCOUNT");
    ASSERT_GE(interval, 0);
    ASSERT_GE(tasks, 0);
    for (int row : {0, static_cast<int>(records) - 1})
    {
        EXPECT_EQ(CString(list.GetItemText(row, interval)).Trim(), CString(waits.Value(row, "INTERVAL")).Trim())
            << "row " << row;
        EXPECT_EQ(CString(list.GetItemText(row, tasks)).Trim(), CString(waits.Value(row, "TASKCOUNT")).Trim())
            << "row " << row;
    }
}

// "Waits on held objects": the holder's call stack of a bar opens the holder's interval
// details at the bar's interval; the bar's own call stack afterwards is its thread's again.
TEST_F(JobWaitPropertiesUserPathTest, AHeldWaitsBarOpensTheIntervalDetailsOfItsHolderThenOfItsThread)
{
    LookupRows waits;
    CVantrelVKGraphView* view = OpenWaitsGraph("Waits on held objects", " AND HTASKCNT > 0", waits);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(waits.rows.empty()) << "the demo host's collection has held waits";
    auto value = [&](size_t row, const char* column) { return CString(waits.Value(row, column)).Trim(); };
    ChooseOnBar(*view, 0, ID_VK_HOLDER_CALL_STACK);
    if (HasFatalFailure())
        return;
    CSWIntervalReportPropSheet* sheet = OpenedIntervalSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_strTaskCount, value(0, "HTASKCNT"));
    EXPECT_EQ(sheet->m_strInterval, value(0, "INTERVAL"));
    EXPECT_FALSE(view->m_bShowHolder);
    CloseSheet(sheet);

    ChooseOnBar(*view, 0, ID_VK_DISPLAY_CALL_STACK);
    if (HasFatalFailure())
        return;
    sheet = OpenedIntervalSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_strTaskCount, value(0, "TASKCOUNT"));
    EXPECT_EQ(sheet->m_strInterval, value(0, "INTERVAL"));
    CloseSheet(sheet);
}

// A held wait's bar offers the graphs of its thread and of its holder: each opens the
// thread's wait time signature for the task count the bar names.
TEST_F(JobWaitPropertiesUserPathTest, AHeldWaitsBarMenuOpensTheSignatureOfItsThreadAndOfItsHolder)
{
    LookupRows waits;
    CVantrelVKGraphView* view = OpenWaitsGraph("Waits on held objects", " AND HTASKCNT > 0", waits);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(waits.rows.empty());
    auto value = [&](const char* column) { return CString(waits.Value(0, column)).Trim(); };
    constexpr UINT kSignatureGraph = 6;
    struct Case
    {
        UINT command;
        const char* taskCountColumn;
    };
    for (const Case& c : {Case{kThreadGraphBase + kSignatureGraph, "TASKCOUNT"},
                          Case{kHolderGraphBase + kSignatureGraph, "HTASKCNT"}})
    {
        SCOPED_TRACE(c.command);
        RecordingReportOpener opener;
        PopupItemStates states;
        ChooseOnBar(*view, 0, c.command, &states);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(states.texts[c.command], "Thread wait time signature");
        ASSERT_TRUE(PumpUntil([&] { return !opener.m_opened.empty(); }, 15000)) << Logged().right(2000).toStdString();
        ASSERT_EQ(opener.m_opened.size(), 1u);
        const CVorskDataDefinition& opened = *opener.m_opened.front();
        EXPECT_EQ(opened.m_strTaskCount, value(c.taskCountColumn));
        EXPECT_EQ(opened.GetGroupValue(), value(c.taskCountColumn));
        EXPECT_EQ(opened.m_strSelectedInterval, value("INTERVAL"));
        EXPECT_NE(opened.m_pGraphDefinition, nullptr);
    }
}

// While the view is busy (a load or another command of it running), a right click on a bar
// opens no menu: the view names itself in the busy text of the message line and the log.
TEST_F(JobWaitPropertiesUserPathTest, ABusyGraphViewOpensNoMenuAndSaysTheInterfaceIsInUse)
{
    LookupRows waits;
    CVantrelVKGraphView* view = OpenWaitsGraph("Longest waits", CString(), waits);
    ASSERT_NE(view, nullptr);
    const CPoint at = GraphBarPoint(*view, 0);
    ASSERT_GE(at.x, 0);
    QWidget* widget = view->GetWidget();
    QTest::mouseMove(widget, QPoint(at.x, at.y));
    const CString busyText = "Interface already in use.CVantrelVKGraphView::OnContextMenu";
    PopupItemStates states;
    {
        CBusyGuard<CVantrelSRGraphView> busy(view, FALSE);
        ChooseFromPopupWhenShown(ID_VK_DISPLAY_CALL_STACK, &states, 100);
        QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          widget->mapTo(widget->window(), QPoint(at.x, at.y)));
        ASSERT_TRUE(PumpUntil([&] { return Logged().contains(busyText.GetString()); }, 15000))
            << Logged().right(2000).toStdString();
    }
    // The chooser looks for a menu a while longer: none comes.
    PumpUntil([&] { return !states.enabled.empty(); }, 1500);
    EXPECT_TRUE(states.enabled.empty());

    // Idle again, the same click opens the menu with the bar.
    ChooseOnBar(*view, 0, ID_GRAPH_DATA_TABLE);
}

// Each bar command of a busy view does nothing but name itself in the busy text.
TEST_F(JobWaitPropertiesUserPathTest, EveryBarCommandOfABusyViewNamesItselfInTheBusyTextAndDoesNothing)
{
    LookupRows waits;
    CVantrelVKGraphView* view = OpenWaitsGraph("Waits on held objects", " AND HTASKCNT > 0", waits);
    ASSERT_NE(view, nullptr);
    ChooseOnBar(*view, 0, ID_GRAPH_DATA_TABLE);
    if (HasFatalFailure())
        return;
    RecordingReportOpener opener;
    RecordedRun run;
    RecordAnalysesInto(run);
    struct Unrecord
    {
        ~Unrecord() { SetStoredProcedureMgrFactory(nullptr); }
    } unrecord;
    SplitDialogDouble split;
    struct Command
    {
        const char* method;
        std::function<void()> run;
    };
    const Command commands[] = {
        {"OnDisplayCallStack", [view] { view->OnDisplayCallStack(); }},
        {"OnDisplayHolderCallStack", [view] { view->OnDisplayHolderCallStack(); }},
        {"OnSplitCollection", [view] { view->OnSplitCollection(); }},
        {"OnCreateJobSummary", [view] { view->OnCreateJobSummary(); }},
        {"OnOpenDetailReport", [view] { view->OnOpenDetailReport(kThreadGraphBase + 6); }},
    };
    {
        CBusyGuard<CVantrelSRGraphView> busy(view, FALSE);
        for (const Command& command : commands)
        {
            SCOPED_TRACE(command.method);
            command.run();
            EXPECT_TRUE(Logged().contains(
                QString("Interface already in use.CVantrelVKGraphView::") + command.method));
        }
    }
    PumpUntil([&] { return !opener.m_opened.empty() || run.submitted || !split.m_requests.empty(); }, 1000);
    EXPECT_TRUE(opener.m_opened.empty());
    EXPECT_FALSE(run.submitted);
    EXPECT_TRUE(split.m_requests.empty());
    for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
        EXPECT_EQ(dynamic_cast<CSWIntervalReportPropSheet*>(open), nullptr) << "no interval sheet opened";
}

// "Create job summary..." from a bar's menu runs the job summary of the graph's collection
// alone, over the bar's interval.
TEST_F(JobWaitPropertiesUserPathTest, ABarsJobSummaryRunsForItsCollectionOverItsInterval)
{
    LookupRows waits;
    CVantrelVKGraphView* view = OpenWaitsGraph("Longest waits", CString(), waits);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(waits.rows.empty());
    // The graph's own routines ran; the analysis's are recorded.
    RecordedRun run;
    run.parmList = "'<<LIBRARYXYZ>>', '<<COLLECTION>>'";
    RecordAnalysesInto(run);
    ASSERT_NE(view->GetVorskDefinition(), nullptr);
    const CString member = view->GetVorskDefinition()->GetCollectionName();
    PopupItemStates menu;
    ChooseOnBar(*view, 0, ID_VK_CREATE_JOB_SUMMARY, &menu);
    if (HasFatalFailure())
        return;
    // The bar's interval times also offer the split.
    EXPECT_TRUE(menu.enabled[ID_VK_SPLIT_COLLECTION]);
    ASSERT_TRUE(PumpUntil([&] { return run.submitted; }, 30000)) << Logged().right(2500).toStdString();
    SetStoredProcedureMgrFactory(nullptr);
    EXPECT_EQ(run.componentType, kJobWaitType);
    ASSERT_EQ(run.entries.size(), 1u) << "the graph's collection only";
    EXPECT_EQ(Trimmed(run.entries.front().Left(10)), "VKDATA1");
    EXPECT_EQ(Trimmed(run.entries.front().Mid(10, 10)), member);
    EXPECT_EQ(run.calls, std::vector<CString>{"QZKMA201('VKDATA1', '" + member + "')"});
    // The bar's interval bounds the summary.
    const CString interval = Trimmed(waits.Value(0, "INTERVAL"));
    const CString times = Alias("VKDATA1", "QAPYVKINTI", member);
    const CString start = Trimmed(First("SELECT CHAR(INTSTART) AS T FROM " + times + " WHERE INTERVAL = " + interval, "T"));
    const CString end = Trimmed(First("SELECT CHAR(INTEND) AS T FROM " + times + " WHERE INTERVAL = " + interval, "T"));
    ASSERT_FALSE(start.IsEmpty());
    EXPECT_EQ(run.rangeStart.Left(19), start.Left(19)) << run.rangeStart.ToStdString();
    EXPECT_EQ(run.rangeEnd.Left(19), end.Left(19)) << run.rangeEnd.ToStdString();
}

// With the real analysis manager, a bar's "Create job summary..." asks for the summary's
// parameters in the job summary dialog: the graph's collection chosen, the bar's interval as
// the range; Cancel runs nothing.
TEST_F(JobWaitPropertiesUserPathTest, ABarsJobSummaryAsksInTheJobSummaryDialogWithTheBarsCollectionAndRange)
{
    LookupRows waits;
    CVantrelVKGraphView* view = OpenWaitsGraph("Longest waits", CString(), waits);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(waits.rows.empty());
    CServerRoutineMgr::Install();
    JobWaitAnalysisPrompts::Install();
    struct Uninstall
    {
        ~Uninstall()
        {
            AnalysisPromptHook().Set(nullptr);
            SetStoredProcedureMgrFactory(nullptr);
        }
    } uninstall;
    ASSERT_NE(view->GetVorskDefinition(), nullptr);
    const CString member = view->GetVorskDefinition()->GetCollectionName();
    bool shown = false;
    CString presetStart;
    CString presetEnd;
    std::vector<CString> keys;
    OnNextModal<CVantrelJobSummaryDlg>(
        [](CVantrelJobSummaryDlg& dialog) { return dialog.m_bInitDone != FALSE; },
        [&](CVantrelJobSummaryDlg& dialog)
        {
            shown = true;
            presetStart = dialog.m_strInitialStart;
            presetEnd = dialog.m_strInitialEnd;
            keys = dialog.GetCollectionKeys();
            QWidget* button = dialog.GetDlgItem(IDCANCEL)->GetWidget();
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        });
    ChooseOnBar(*view, 0, ID_VK_CREATE_JOB_SUMMARY);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return shown; }, 30000)) << Logged().right(2500).toStdString();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(Trimmed(keys.front().Left(10)), "VKDATA1");
    EXPECT_EQ(Trimmed(keys.front().Mid(10, 10)), member);
    const CString interval = Trimmed(waits.Value(0, "INTERVAL"));
    const CString times = Alias("VKDATA1", "QAPYVKINTI", member);
    const CString start = Trimmed(First("SELECT CHAR(INTSTART) AS T FROM " + times + " WHERE INTERVAL = " + interval, "T"));
    const CString end = Trimmed(First("SELECT CHAR(INTEND) AS T FROM " + times + " WHERE INTERVAL = " + interval, "T"));
    ASSERT_FALSE(start.IsEmpty());
    EXPECT_EQ(presetStart.Left(19), start.Left(19));
    EXPECT_EQ(presetEnd.Left(19), end.Left(19));
}

// The collection's "Thread waits over time" Gantt graph: a real click on the top bar (the
// thread that waited longest) selects it, naming its thread and its first and last
// interval's times as the host has them; its menu's "Split collection..." is enabled and
// opens the split dialog over that range, which is cancelled.
TEST_F(JobWaitPropertiesUserPathTest, AThreadWaitsGanttBarIsSelectedByAClickAndSplitsItsRange)
{
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    LookupRows members;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK' ORDER BY COLNAME",
        {}, 1, nullptr, members));
    ASSERT_FALSE(members.rows.empty());
    const CString member = CString(members.Value(0, "COLNAME")).Trim();

    // The host's threads in the graph's order, from the catalogue's statement over the
    // member's files under the test's own aliases.
    LookupRows report;
    ASSERT_TRUE(CReportCatalog::RunCatalogQuery("LOCAL_VANTREL_VK", "SELECT SQLSTMT FROM QAZKMSQL WHERE SREFNO = 43", 1,
                                                report));
    ASSERT_EQ(report.rows.size(), 1u);
    CString sql = report.Value(0, "SQLSTMT");
    for (const char* file : {"QAPYVKSTS", "QAPYVKINTI", "QAPYVKTDE"})
    {
        const CString alias = "QGPL/H73" + CString(file).Right(4);
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem, "CREATE ALIAS " + alias + " FOR VKDATA1/" + file + "(" + member + ")", nullptr));
        sql.Replace("QTEMP/" + CString(file) + "_<<LIBNAME>>_<<MBRNAME>>", alias);
    }
    LookupRows threads;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 20, nullptr, threads));
    ASSERT_GT(threads.rows.size(), 1u);
    auto longest = [&](const char* column) { return CString(threads.Value(0, column)).Trim(); };

    CFolderVorsk* folder = nullptr;
    ASSERT_TRUE(OpenLibrary("VKDATA1"));
    RowOf(member, folder);
    ASSERT_NE(folder, nullptr);
    CVantrelGraphWnd* window = nullptr;
    CVantrelVKGraphView* view = nullptr;
    OpenRowGraph(folder, "Thread waits over time", true, window, view);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetGraphDefinition()->m_strGraphType, "GANTT");
    const int bars = view->GetDataManager()->GetPageBarCount();
    ASSERT_EQ(bars, static_cast<int>(threads.rows.size()));

    // The top row's widest drawn part: some series of a thread may have no time.
    CPoint at(-1, -1);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            view->GetWidget()->repaint();
            for (int series = 0; series < 4 && at.x < 0; ++series)
                at = GanttBarPoint(*view, bars - 1, series);
            return at.x >= 0;
        }))
        << view->GetDataManager()->m_strBuildError.ToStdString();
    QWidget* widget = view->GetWidget();
    QTest::mouseMove(widget, QPoint(at.x, at.y));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(at.x, at.y));
    ASSERT_TRUE(view->m_bPointSelected);
    EXPECT_EQ(view->m_iSelPoint, bars);
    EXPECT_EQ(view->m_strCurTaskCount, longest("TASKCOUNT"));
    EXPECT_TRUE(longest("TDEJOBNAME").Find(CString(view->m_strSelXLabel).Trim()) == 0)
        << view->m_strSelXLabel.ToStdString() << " of " << longest("TDEJOBNAME").ToStdString();
    EXPECT_EQ(view->m_strSelMinTime, longest("MINDTETIM"));
    EXPECT_EQ(view->m_strSelMaxTime, longest("MAXDTETIM"));
    EXPECT_EQ(view->m_strSelectionText.Left(8), "Sel: 1  ");

    // The bar's menu: the split is enabled and its dialog asks for that range of the collection.
    CString collection, from, to;
    std::vector<int> spareWidths;
    const bool asked = AnswerModalDuring<CVantrelSplitCollectionDlg>(
        [&](CVantrelSplitCollectionDlg& dialog)
        {
            for (int id : {CVantrelSplitCollectionDlg::IDC_SPLIT_FROM, CVantrelSplitCollectionDlg::IDC_SPLIT_TO})
                if (auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id)->GetWidget()))
                    spareWidths.push_back(SpareTextWidth(*edit));
            collection = dialog.m_strCollection;
            from = dialog.m_strFromTime;
            to = dialog.m_strToTime;
        },
        [&]
        {
            PopupItemStates states;
            ChooseFromPopupWhenShown(ID_VK_SPLIT_COLLECTION, &states);
            QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                              widget->mapTo(widget->window(), QPoint(at.x, at.y)));
            ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_VK_SPLIT_COLLECTION) > 0; }, 60000));
            EXPECT_TRUE(states.enabled[ID_VK_SPLIT_COLLECTION]);
            PumpUntil([&] { return !collection.IsEmpty(); }, 15000);
        });
    ASSERT_TRUE(asked) << "the split dialog opened" << Logged().right(2000).toStdString();
    EXPECT_EQ(collection, member);
    EXPECT_EQ(from, longest("MINDTETIM"));
    EXPECT_EQ(to, longest("MAXDTETIM"));
    // The range's read-only fields show the whole timestamps at the dialog's own size.
    EXPECT_EQ(spareWidths.size(), 2u);
    for (int spare : spareWidths)
        EXPECT_GE(spare, 0);
    // The click's selection stays after the cancelled split.
    EXPECT_TRUE(view->m_bPointSelected);
}

// A summarised collection's "Graph job pairs" offers its summary's thread signature alone, not
// the detail collections'; a browsed thread's signature draws the bucket times of that task's
// summary samples, interval by interval, as the host holds them.
TEST_F(JobWaitPropertiesUserPathTest, ASummarisedCollectionsJobPairDialogDrawsItsSummarysSignature)
{
    InstallGraphWindows();
    ASSERT_TRUE(OpenLibrary("VKDATA1"));
    CString name;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            CFolder* current = m_list->GetCurrentFolder();
            if (m_list->IsListBusy() || !CFolder::IsValidFolder(current) || !dynamic_cast<CFolderVorskLib*>(current))
                return false;
            for (CFolder* shown : m_list->GetFolderArray())
                if (auto* found = CFolder::IsValidFolder(shown) ? dynamic_cast<CFolderVorsk*>(shown) : nullptr;
                    found && found->IsSummarized())
                    name = found->m_strCollectionName;
            return !name.IsEmpty();
        },
        60000));
    CFolderVorsk* folder = nullptr;
    const int row = RowOf(name, folder);
    ASSERT_NE(folder, nullptr);
    const CString job = Trimmed(First("SELECT MAX(SUBSTR(TDEJOBNAME, 1, 16)) AS J FROM " +
                                          Alias("VKDATA1", "QAPYVKTDE", name) + " WHERE TDETYPE <> 'T'",
                                      "J"));
    ASSERT_GE(job.GetLength(), 3);

    BrowseRowPick pick;
    std::vector<CString> graphs;
    const bool shown = AnswerModalDuring<CVantrelJobPairDlg>(
        [&](CVantrelJobPairDlg& dialog)
        {
            for (int i = 0; i < dialog.m_cbGraph1.GetCount(); ++i)
            {
                CString text;
                dialog.m_cbGraph1.GetLBText(i, text);
                graphs.push_back(text);
            }
            QWidget* search = dialog.GetDlgItem(kSearch1)->GetWidget();
            search->setFocus();
            QTest::keyClicks(search, job.Mid(1, 2).GetString());
            pick = PickBrowseRowDuring<CVKJobSearchBrowseDlg>([](int rows) { return rows - 1; },
                                                              [&] { ClickDialogControl(dialog, kBrowse1); });
            const int signature = FirstStartingWith(graphs, "Thread wait time signature");
            ASSERT_GE(signature, 0);
            QWidget* graph = dialog.GetDlgItem(kGraph1)->GetWidget();
            graph->setFocus();
            for (int i = 0; i < signature; ++i)
                QTest::keyClick(graph, Qt::Key_Down);
            ClickDialogControl(dialog, IDOK);
        },
        [&] { Choose(row, kGraphJobPairs); });
    ASSERT_TRUE(shown) << Logged().right(2500).toStdString();
    EXPECT_EQ(std::count_if(graphs.begin(), graphs.end(),
                            [](const CString& text) { return text.Left(26) == "Thread wait time signature"; }),
              1)
        << "one signature graph: the summary's";
    ASSERT_TRUE(pick.shown);
    ASSERT_EQ(pick.cells.size(), 3u);

    CVantrelVKGraphView* view = DrawnSignatureGraph();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetVorskDefinition(), nullptr);
    EXPECT_NE(view->GetVorskDefinition()->m_strSQL.Find("QAZKMVKGAP_" + name), -1)
        << view->GetVorskDefinition()->m_strSQL.ToStdString();
    // The task's summary samples and the wait rows they point at, read apart from the graph.
    LookupRows expected;
    const CString sql = "SELECT GAP.INTERVAL, SUM(S.QTIME01) AS T1, SUM(S.QTIME05) AS T5 FROM VKDATA1/QAZKMVKGAP_" +
                        name + " GAP JOIN " + Alias("VKDATA1", "QAPYVKSTS", name) +
                        " S ON S.INTERVAL = GAP.TDEINT AND S.TASKCOUNT = GAP.TASKCOUNT WHERE GAP.TASKCOUNT = " +
                        pick.cells[0] + " GROUP BY GAP.INTERVAL ORDER BY 1";
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 1000, nullptr, expected)) << sql.ToStdString();
    ASSERT_FALSE(expected.rows.empty());
    const std::vector<CString> intervals = GraphColumn(*view, "INTERVAL");
    const std::vector<CString> cpu = GraphColumn(*view, "TIME01");
    const std::vector<CString> faults = GraphColumn(*view, "TIME05");
    ASSERT_EQ(intervals.size(), expected.rows.size());
    ASSERT_EQ(cpu.size(), expected.rows.size());
    ASSERT_EQ(faults.size(), expected.rows.size());
    for (size_t i = 0; i < expected.rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(intervals[i], CString(expected.Value(i, "INTERVAL")).Trim());
        EXPECT_NEAR(std::atof(cpu[i].GetString()), std::atof(expected.Value(i, "T1").GetString()) / 1000000.0, 1e-6);
        EXPECT_NEAR(std::atof(faults[i].GetString()), std::atof(expected.Value(i, "T5").GetString()) / 1000000.0,
                    1e-6);
    }
}

class JobWaitCollectionUserPathTest : public JobWaitPropertiesUserPathTest
{
protected:
    // The plan-cache folders the linked snapshot is made of, as the program's start installs them.
    void SetUp() override
    {
        JobWaitPropertiesUserPathTest::SetUp();
        InstallSqlPerf();
    }
    // The collection of VKDATA1 opened from the tree by clicks; the list's rows once they
    // are the collection's (empty when the way failed), and the tree's path to it.
    std::vector<CFolder*> OpenCollection(const CString& member, std::vector<QString>& path)
    {
        QString root;
        QString library;
        if (!OpenLibrary("VKDATA1", &root, &library))
            return {};
        CFolderVorsk* folder = nullptr;
        RowOf(member, folder);
        if (!folder)
            return {};
        QString item;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                QTreeWidgetItem* parent = Find({root, "Libraries", library});
                for (int i = 0; parent && i < parent->childCount(); ++i)
                    if (parent->child(i)->text(0).toUpper() == member.Q())
                        item = parent->child(i)->text(0);
                return !item.isEmpty();
            },
            30000));
        path = {root, "Libraries", library, item};
        Open(path);
        if (HasFatalFailure())
            return {};
        std::vector<CFolder*> rows;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                CFolder* current = m_list->GetCurrentFolder();
                if (m_list->IsListBusy() || !CFolder::IsValidFolder(current) || !dynamic_cast<CFolderVorsk*>(current))
                    return false;
                rows = m_list->GetFolderArray();
                return !rows.empty() && std::all_of(rows.begin(), rows.end(), CFolder::IsValidFolder);
            },
            30000))
            << Logged().right(2000).toStdString();
        return rows;
    }
};

// A collection opened from the tree lists its analysis tables under "SQL tables", as the
// library does, and that folder keeps to the collection's own tables.
TEST_F(JobWaitCollectionUserPathTest, ACollectionsSQLTablesRowIsNamedSoAndKeepsToTheCollection)
{
    const CString member = HostValue("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK' "
                                     "AND ENDTOD IS NOT NULL ORDER BY COLNAME",
                                     "COLNAME");
    ASSERT_FALSE(member.IsEmpty());
    std::vector<QString> path;
    const std::vector<CFolder*> rows = OpenCollection(member, path);
    ASSERT_FALSE(rows.empty());
    auto* tables = dynamic_cast<CFolderSubRoot*>(rows.front());
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->GetFolderType(), CFolderSubRoot::kSQLTables);
    EXPECT_EQ(tables->GetValue(0), "SQL tables");
    EXPECT_EQ(tables->m_strCollection, member) << "its list keeps to the collection's tables";
    path.push_back("SQL tables");
    EXPECT_NE(Find(path), nullptr) << "the tree names it so too";
}

// The collection linked to a plan-cache snapshot lists the snapshot after its report
// sections, named by its table with the host's snapshot name.
TEST_F(JobWaitCollectionUserPathTest, ALinkedCollectionListsItsPlanCacheSnapshot)
{
    const CString link = HostValue("SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'VKDATA1' AND "
                                   "TABLE_NAME LIKE 'QAZKMVKPC_%' ORDER BY TABLE_NAME",
                                   "TABLE_NAME");
    ASSERT_TRUE(link.Left(10) == "QAZKMVKPC_") << "the demo host links a collection: " << link.ToStdString();
    const CString member = link.Mid(10);
    const CString table = HostValue("SELECT TBL FROM VKDATA1/" + link, "TBL");
    const CString snapshot = HostValue("SELECT SNAPSHOT FROM VKDATA1/" + link, "SNAPSHOT");
    ASSERT_FALSE(table.IsEmpty());
    std::vector<QString> path;
    const std::vector<CFolder*> rows = OpenCollection(member, path);
    ASSERT_GE(rows.size(), 3u);
    int linked = -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->GetValue(0) == table)
            linked = static_cast<int>(i);
    ASSERT_GE(linked, 0) << "the snapshot " << table.ToStdString() << " is listed";
    EXPECT_EQ(rows[static_cast<size_t>(linked)]->GetValue(1), "Linked Plan Cache snapshot " + snapshot);
    EXPECT_EQ(static_cast<int>(rows[static_cast<size_t>(linked)]->GetDocument().m_iComponentType), 9)
        << "its reports are the plan cache's";
    EXPECT_EQ(rows[static_cast<size_t>(linked) + 1]->GetValue(0), "Server side output files");
}

// A thread graph's bars stand on zero: the bar of the smallest value is drawn with the
// height its value gives, not flat on a scale that starts at that value.
TEST_F(JobWaitPropertiesUserPathTest, TheSmallestBarOfAThreadGraphIsDrawnWithItsHeight)
{
    InstallGraphWindows();
    const CString member = HostValue("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK' "
                                 "AND ENDTOD IS NOT NULL ORDER BY COLNAME",
                                 "COLNAME");
    ASSERT_FALSE(member.IsEmpty());
    ASSERT_TRUE(OpenLibrary("VKDATA1"));
    CFolderVorsk* folder = nullptr;
    RowOf(member, folder);
    ASSERT_NE(folder, nullptr);
    CVantrelGraphWnd* window = nullptr;
    CVantrelVKGraphView* view = nullptr;
    OpenRowGraph(folder, "Current users", true, window, view);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return GraphBarPoint(*view, 0).x >= 0; }));
    auto* display = dynamic_cast<SRGDisplayBase*>(view->GetPrimaryDisplay());
    ASSERT_NE(display, nullptr);
    SRGraph* chart = view->GetGraph();
    const int bars = display->GetIndexCount();
    ASSERT_GT(bars, 1);
    int smallest = -1;
    double low = 0;
    double high = 0;
    for (int i = 0; i < bars; ++i)
    {
        bool isNull = false;
        const double value = chart->GetValue(i, 0, &isNull);
        if (isNull || value <= 0)
            continue;
        if (smallest < 0 || value < low)
            smallest = i, low = value;
        high = std::max(high, value);
    }
    ASSERT_GE(smallest, 0);
    ASSERT_LT(low, high) << "the users' wait times differ";
    EXPECT_LE(display->ValueScale().GetMin(), 0.0);

    // The rows of the plot where the kit finds the bar, in its middle column.
    const CPoint at = GraphBarPoint(*view, smallest);
    ASSERT_GE(at.x, 0);
    const CRect plot = display->GetPlotRect();
    int height = 0;
    for (int y = plot.bottom; y > plot.top; --y)
    {
        std::unique_ptr<SRGraphPosition> position(chart->GetPosition(CPoint(at.x, y)));
        height += position->hit && position->index == smallest && position->group == 0;
    }
    const double expected = low / display->ValueScale().GetMax() * plot.Height();
    EXPECT_GE(height, 3);
    EXPECT_GE(height, expected * 0.8) << "value " << low << " of " << high;
}

// The root's Definitions folder by clicks: its list shows the host's definitions of
// QUSRSYS/QAPYVKDFN in name order, "*BLANK" as no description; a row's Properties reaches
// the definition sheet with its name, and its Remove, after the question, takes the
// definition off the host and out of the refreshed list.
TEST_F(JobWaitPropertiesUserPathTest, TheDefinitionsFolderListsTheHostsDefinitionsAndRemovesOneFromItsRowMenu)
{
    struct Opened
    {
        CString system;
        int kind = 0;
        CString name;
    } opened;
    int sheets = 0;
    DefinitionSheetLink().Set(
        [&](CWnd*, const CString& system, int kind, const CString& name, CFolder*)
        {
            ++sheets;
            opened = {system, kind, name};
            return true;
        });
    struct Unregister
    {
        ~Unregister() { DefinitionSheetLink().Set(nullptr); }
    } unregister;

    if (!OpenDefinitionsFolder())
        return;
    ASSERT_TRUE(PumpUntil([&] { return !ListedDefinitions().empty(); }, 60000)) << Logged().right(2000).toStdString();

    LookupRows host;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT VKDFNNAME, VKDFNDESCR FROM QUSRSYS/QAPYVKDFN ORDER BY VKDFNNAME", {}, 1000, nullptr, host));
    const std::vector<CFolderVorskerDfn*> rows = ListedDefinitions();
    ASSERT_EQ(rows.size(), host.rows.size());
    int blank = -1;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const CString description = CString(host.Value(i, "VKDFNDESCR")).Trim();
        EXPECT_EQ(rows[i]->m_strDefinitionName, CString(host.Value(i, "VKDFNNAME")).Trim());
        EXPECT_EQ(rows[i]->GetValueByName("VKDFNDESCR"), description == "*BLANK" ? CString() : description);
        EXPECT_EQ(rows[i]->GetValueByName("VKDFNCMD").Find("ADDVKDFN DFN(" + rows[i]->m_strDefinitionName + ")"), 5);
        if (description == "*BLANK")
            blank = static_cast<int>(i);
    }
    ASSERT_GE(blank, 0) << "the demo keeps a definition without text";
    const CString removed = rows[static_cast<size_t>(blank)]->m_strDefinitionName;

    // Properties of the first row.
    ListRowMouse::ClickRow(m_list->GetListCtrl(), 0);
    PopupItemStates properties;
    ChooseFromPopupWhenShown(ID_FOLDER_PROPERTIES, &properties);
    RightClickRow(0);
    ASSERT_TRUE(PumpUntil([&] { return sheets == 1; }, 15000));
    EXPECT_TRUE(properties.enabled[ID_FOLDER_PROPERTIES]);
    EXPECT_EQ(opened.system.MakeUpper(), CString(kSystem).MakeUpper());
    EXPECT_EQ(opened.kind, kJobWaitType);
    EXPECT_EQ(opened.name, rows[0]->m_strDefinitionName);

    // Remove of the definition without text, answered Delete.
    EXPECT_TRUE(RemoveRowAnsweringDelete(blank));
    LookupRows left;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT COUNT(*) AS N FROM QUSRSYS/QAPYVKDFN WHERE VKDFNNAME = '" + removed + "'", {}, 1, nullptr,
        left));
    EXPECT_EQ(CString(left.Value(0, "N")).Trim(), "0") << "the host no longer keeps " << removed.ToStdString();
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const std::vector<CFolderVorskerDfn*> now = ListedDefinitions();
            return now.size() + 1 == rows.size() &&
                   std::none_of(now.begin(), now.end(),
                                [&](CFolderVorskerDfn* row) { return row->m_strDefinitionName == removed; });
        },
        30000))
        << "the refreshed list no longer shows " << removed.ToStdString();
}

// The add-definition wizard from the Definitions folder by clicks: its menu's New
// definition opens it empty, a row's Change opens it over that row's stored definition; a
// jobs text of the list's selected jobs makes them the selection and names the definition.
TEST_F(JobWaitPropertiesUserPathTest, TheDefinitionsMenusOpenTheAddWizardNewAndOverARowsDefinition)
{
    constexpr UINT kNewDefinition = 33200;
    constexpr UINT kChangeDefinition = 33258;
    // As the program's start installs them: the windows that host wizards.
    InstallWizSheetWindows();
    if (!OpenDefinitionsFolder())
        return;
    ASSERT_TRUE(PumpUntil([&] { return !ListedDefinitions().empty(); }, 60000));
    const CString firstName = ListedDefinitions().front()->m_strDefinitionName;

    PopupItemStates added;
    ChooseFromPopupWhenShown(kNewDefinition, &added);
    RightClickTreeItem({"Vorsker", "Definitions"});
    CVKWizSheet* empty = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return (empty = HostedVKWizardWhere(*m_window, [](CVKWizSheet& s) { return s.m_bAddDefinition != 0; }));
        },
        30000));
    EXPECT_TRUE(added.enabled[kNewDefinition]);
    EXPECT_TRUE(empty->GetVKData()->m_strName.IsEmpty());
    EXPECT_FALSE(empty->GetVKData()->m_bParsed);
    // Cancel closes it, and the component window is in front again.
    ClickControl(empty->GetButton(IDCANCEL));
    ASSERT_TRUE(PumpUntil([&] { return HostedVKWizard(*m_window) == nullptr; }, 30000));

    ListRowMouse::ClickRow(m_list->GetListCtrl(), 0);
    PopupItemStates changed;
    ChooseFromPopupWhenShown(kChangeDefinition, &changed);
    RightClickRow(0);
    CVKWizSheet* over = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return (over = HostedVKWizardWhere(*m_window, [&](CVKWizSheet& s)
                                               { return s.m_bAddDefinition && s.GetVKData()->m_strName == firstName; }));
        },
        30000))
        << firstName.GetString();
    EXPECT_TRUE(changed.enabled[kChangeDefinition]);
    EXPECT_TRUE(over->GetVKData()->m_bParsed) << "the stored definition was read into the wizard";

    CString jobs;
    for (int job = 1; job <= 20; ++job)
        jobs += CString::Formatted(job == 1 ? "QZDASOINIT / QUSER / %06d, " : "QPADEV%04d, ", job);
    ASSERT_TRUE(AddVKDefinitionWizardLink().Get()(m_list, kSystem, CString(), jobs));
    CVKWizSheet* selected = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return (selected = HostedVKWizardWhere(*m_window, [](CVKWizSheet& s)
                                                   { return s.GetVKData()->m_arrJobSelections.size() == 20; }));
        },
        30000));
    EXPECT_EQ(selected->GetVKData()->m_iJobOption, 3);
    EXPECT_EQ(selected->GetVKData()->m_strName, "JBQZDASOIN");
    EXPECT_EQ(selected->GetVKData()->m_arrJobSelections[0].m_strValue, "QZDASOINIT / QUSER / 000001");
}

// "Refresh collection status" on a collection's row recomputes its flags in the host's
// collections cache: flags spoilt on the host are the host's own again after the SQL worker.
TEST_F(JobWaitPropertiesUserPathTest, ACollectionsRefreshStatusRecomputesItsCachedFlagsOnTheHost)
{
    constexpr UINT kRefreshCollectionStatus = 37377;
    const CString name = OpenLibraryListing("VKDATA1", "Call stack");
    ASSERT_FALSE(name.IsEmpty());
    CFolderVorsk* folder = nullptr;
    const int row = RowOf(name, folder);
    ASSERT_NE(folder, nullptr);
    const CString computed = CachedValue(name, "QZKMCNVKF4(LIBNAME, COLNAME)");
    ASSERT_FALSE(computed.IsEmpty());
    ASSERT_TRUE(SpoilCachedFlags(name));

    CRemoteDBCommand::Clear();
    Choose(row, kRefreshCollectionStatus);
    if (HasFatalFailure())
        return;
    ExpectFlagsRecomputed(name, computed);
}

TEST_F(JobWaitPropertiesUserPathTest, ACollectionsRefreshStatusFromItsTreeMenuRecomputesItsCachedFlagsOnTheHost)
{
    constexpr UINT kRefreshCollectionStatus = 37377;
    const CString name = OpenLibraryListing("VKDATA1", "Call stack");
    ASSERT_FALSE(name.IsEmpty());
    CFolderVorsk* folder = nullptr;
    RowOf(name, folder);
    ASSERT_NE(folder, nullptr);
    // The collection's item in the tree, by the texts from the root down.
    std::vector<QString> path;
    CTreeCtrl& tree = m_tree->GetTreeCtrl();
    for (HTREEITEM item = folder->GetTreeItem(); item; item = tree.GetParentItem(item))
        path.insert(path.begin(), tree.GetItemText(item).Q());
    ASSERT_GE(path.size(), 4u);
    const CString computed = CachedValue(name, "QZKMCNVKF4(LIBNAME, COLNAME)");
    ASSERT_FALSE(computed.IsEmpty());
    ASSERT_TRUE(SpoilCachedFlags(name));

    CRemoteDBCommand::Clear();
    Open(path, false);
    ChooseFromPopupWhenShown(kRefreshCollectionStatus);
    RightClickTreeItem(path);
    ExpectFlagsRecomputed(name, computed);
}

// The job-wait graph's menu item "Collection properties" (32860) opens the collection's own
// properties sheet over the graph's collection: its pages in order and its General page with
// the host's run information; its OK closes it.
TEST_F(JobWaitPropertiesUserPathTest, AJobWaitGraphsCollectionPropertiesOpensTheGraphsCollectionsSheet)
{
    LookupRows waits;
    CString member;
    CVantrelVKGraphView* view = OpenWaitsGraph("Longest waits", CString(), waits, &member);
    ASSERT_NE(view, nullptr);
    ChooseOnBar(*view, 0, ID_GRAPH_COLLECTION);
    if (HasFatalFailure())
        return;
    CVorskCollectionSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, open] : view->m_mapSheets)
                if (IsWindow(handle))
                    sheet = dynamic_cast<CVorskCollectionSheet*>(open);
            return sheet && sheet->m_pageGen.m_bInitDone && sheet->m_pageGen.m_list.GetItemCount() > 0;
        },
        30000))
        << Logged().right(2500).toStdString();
    ASSERT_NE(sheet->m_pCollectionDefinition, nullptr);
    EXPECT_EQ(sheet->m_pCollectionDefinition->GetMemberName(), member);
    EXPECT_EQ(sheet->m_pCollectionDefinition->GetLibraryName(), "VKDATA1");
    auto* bar = qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget());
    ASSERT_NE(bar, nullptr);
    QStringList tabs;
    for (int i = 0; i < bar->count(); ++i)
        tabs << bar->tabText(i);
    ASSERT_GE(tabs.size(), 6) << tabs.join(", ").toStdString();
    EXPECT_EQ(tabs.mid(0, 6), (QStringList{"General", "Creation settings", "Definition", "Wait buckets", "Situations",
                                           "LPAR CPU"}));
    std::map<CString, CString> rows;
    for (int i = 0; i < sheet->m_pageGen.m_list.GetItemCount(); ++i)
        rows[sheet->m_pageGen.m_list.GetItemText(i, 0)] = sheet->m_pageGen.m_list.GetItemText(i, 1);
    EXPECT_EQ(rows["Collection system"], RunInfo(member, "SYSTNAME"));
    EXPECT_EQ(rows["Collector status"], RunInfo(member, "COLLSTAT"));
    // OK: the General page lets the sheet apply, and the sheet closes.
    const HWND handle = sheet->GetSafeHwnd();
    CWnd* ok = sheet->GetDlgItem(IDOK);
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok->GetWidget(), Qt::LeftButton, {}, ok->GetWidget()->rect().center());
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 15000)) << "OK closes the sheet";
    if (IsWindow(handle))
        CloseSheet(sheet);
}

namespace
{
// A job-wait collection sent from its row's menu into a library of a second host, which its
// FTP server takes; the second host resolves through the source's host table.
class JobWaitTransferUserPathTest : public WithOldHost<JobWaitPropertiesUserPathTest, 710, true>
{
protected:
    static constexpr UINT kSendCollection = 33040;
    static std::vector<CString> MemberRows(const CString& system, const CString& file, const CString& member)
    {
        const CString alias = "QGPL/JT" + file.Right(8);
        RunStatementOnDataManager(system, "DROP ALIAS " + alias, nullptr);
        if (!RunStatementOnDataManager(system, "CREATE ALIAS " + alias + " FOR VKDATA1/" + file + "(" + member + ")",
                                       nullptr))
            return {"no member"};
        LookupRows rows;
        std::vector<CString> joined;
        if (!RunLookupQueryOnDataManager(system, "SELECT * FROM " + alias, {}, 100000, nullptr, rows))
            joined.push_back("failed");
        for (const auto& row : rows.rows)
        {
            CString text;
            for (const CString& cell : row)
                text += cell + "|";
            joined.push_back(text);
        }
        RunStatementOnDataManager(system, "DROP ALIAS " + alias, nullptr);
        std::sort(joined.begin(), joined.end());
        return joined;
    }
};
} // namespace

TEST_F(JobWaitTransferUserPathTest, AJobWaitCollectionGoesIntoALibraryOfTheOtherHostRowForRow)
{
    ASSERT_EQ(Control("hosttable " + std::string(kOldSystem) + " " + s_old->Address().toStdString()), "ok");
    {
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kOldSystem, static_cast<CWnd*>(nullptr), error, 0);
        ASSERT_NE(session, nullptr) << error.GetString();
        session->RunCommand(kOldSystem, "DLTLIB VKDATA1");
        ASSERT_EQ(session->RunCommand(kOldSystem, "CRTLIB VKDATA1"), 0);
    }
    const CString member = HostValue("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK' "
                                     "AND ENDTOD IS NOT NULL ORDER BY COLNAME",
                                     "COLNAME");
    ASSERT_FALSE(member.IsEmpty());
    LookupRows fileRows;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT TABLE_NAME FROM QSYS2.SYSPARTITIONSTAT WHERE TABLE_SCHEMA = "
                                            "'VKDATA1' AND TABLE_PARTITION = '" + member + "' ORDER BY 1",
                                            {}, 1000, nullptr, fileRows));
    ASSERT_GE(fileRows.rows.size(), 3u);
    ASSERT_TRUE(OpenLibrary("VKDATA1"));
    CFolderVorsk* folder = nullptr;
    const int row = RowOf(member, folder);
    ASSERT_GE(row, 0);

    bool shown = false;
    bool validationShown = false;
    shown = AnswerModalDuring<CVantrelTransferCollectionDlg>(
        [&](CVantrelTransferCollectionDlg& dialog)
        {
            // Action 1, into a library of another host.
            QComboBox* actions = ComboDropDown::Box(dialog, 1273);
            ASSERT_NE(actions, nullptr);
            ASSERT_GT(actions->count(), 1);
            ComboDropDown::Pick(dialog, 1273, CString(actions->itemText(1).toUtf8().constData()));
            ASSERT_EQ(dialog.m_iAction, 1);
            TypeIntoControl(dialog, 2408, kOldSystem);
            TypeIntoControl(dialog, 4299, "vkdata1");
            TypeIntoControl(dialog, 4287, "1");
            TypeIntoControl(dialog, 1267, QString::number(s_old->FtpPort()));
            validationShown = AnswerModalDuring<CVantrelTransferValidationDlg>(
                [&](CVantrelTransferValidationDlg& validation) { ClickDialogControl(validation, IDOK); },
                [&] { ClickDialogControl(dialog, IDOK); });
        },
        [&] { Choose(row, kSendCollection); });
    ASSERT_TRUE(shown) << Logged().right(3000).toStdString();
    EXPECT_FALSE(validationShown) << "a sending that works warns of nothing";
    ASSERT_GT(CRemoteCommand::GetCommandCount(), 0);
    ASSERT_TRUE(PumpUntil([] { return AllQueuedRan<CRemoteCommand>(); }, 120000)) << Logged().right(3000).toStdString();
    bool restored = false;
    for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
    {
        const CommandInfo ran = CRemoteCommand::GetCommandInfoAt(i);
        EXPECT_TRUE(ran.m_bSucceeded) << ran.m_strCommand.GetString() << ": " << ran.m_strStatus.GetString();
        restored = restored || (ran.m_strCommand.Find("QSYS/RSTOBJ ") == 0 && ran.m_strSystem.CompareNoCase(kOldSystem) == 0);
    }
    EXPECT_TRUE(restored) << "restored on the second host";

    size_t compared = 0;
    for (const auto& cells : fileRows.rows)
    {
        const CString file = CString(cells.front()).Trim();
        SCOPED_TRACE(file.GetString());
        const std::vector<CString> source = MemberRows(kSystem, file, member);
        EXPECT_EQ(MemberRows(kOldSystem, file, member), source);
        compared += source.size();
    }
    EXPECT_GT(compared, 10u) << "the collection's rows were compared";
    // The simulated host keeps a QTEMP save file past the job: this one goes again.
    CString error;
    CVantrelRPC* source = CVantrelRPCMgr::GetConnection(kSystem, static_cast<CWnd*>(nullptr), error, 0);
    ASSERT_NE(source, nullptr) << error.GetString();
    for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
    {
        if (const CString command = CRemoteCommand::GetCommandInfoAt(i).m_strCommand;
            command.Find("QSYS/CRTSAVF FILE(QTEMP/") == 0)
        {
            EXPECT_EQ(source->RunCommand(kSystem, "QSYS/DLTF FILE(" + command.Mid(18).SpanExcluding(")") + ")"), 0);
        }
    }
}
