// The user's way through the trace component on the real main window and the demo host, by
// real events only: the connection list's row opens the components dialog, the trace
// component is launched, the tree is opened down to the trace library, whose list shows
// the collections of its files and its running sessions, a catalogue report chosen from a
// collection's menu opens in a data viewer with the host's rows, and a stored definition's
// properties open from its row in the definitions folder.
#include "ComponentWindowUserPath.h"

#include "CButton.h"
#include "CTabCtrl.h"
#include "CodeLookups.h"
#include "ComboDropDown.h"
#include "ConvertPexDataDlg.h"
#include "FolderAnalysisOutput.h"
#include "FolderPexDfn.h"
#include "FolderPexLib.h"
#include "FolderPexSubRoot.h"
#include "FolderSection.h"
#include "DeleteObjectDlg.h"
#include "FoldersResourceIds.h"
#include "FontConversion.h"
#include "GavrexListView.h"
#include "GavrexTreeView.h"
#include "GraphBarPoint.h"
#include "GraphCommandIds.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "HostApi.h"
#include "SystemCache.h"
#include "HostApiWrappers.h"
#include "JobWait.h"
#include "JobWaitLinks.h"
#include "LibraryCleaner.h"
#include "LineEditFit.h"
#include "ListCommandIds.h"
#include "MessageBarYes.h"
#include "ModalDialogRun.h"
#include "NumberReleaseText.h"
#include "ODBCDataManager.h"
#include "VantrelMDIChildWndEx.h"
#include "PexAnalysisParameters.h"
#include "PexCollection.h"
#include "PexCollectionSheet.h"
#include "PexDataDefinition.h"
#include "PexDfnData.h"
#include "PexDfnSheet.h"
#include "PexBrowseJobsDlg.h"
#include "PexEndPEXDlg.h"
#include "PexFtrData.h"
#include "PexGenerateCallStacksDlg.h"
#include "PexGenerateHotDataReportsDlg.h"
#include "PexGeneratePDIOReportsDlg.h"
#include "PexGeneratePDIOReportsEditDlg.h"
#include "PexGenerateStatsDlg.h"
#include "PexGenerateTCPIPReportsDlg.h"
#include "PexGenerateTPROFReportsDlg.h"
#include "PexReportPropSheet.h"
#include "RecordingProcedureMgr.h"
#include "PexTimeFilteringDlg.h"
#include "PopupChooser.h"
#include "RemoteCommand.h"
#include "DrainedCommandQueue.h"
#include "RemoteCommandQueue.h"
#include "RemoteDBCommand.h"
#include "SummaryPrompterSteps.h"
#include "TextHelpers.h"
#include "Trace.h"
#include "TraceLinks.h"
#include "TraceResourceIds.h"
#include "UiResourceIds.h"
#include "VantrelMsgBar.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelFont.h"
#include "VantrelGVGraphView.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelGraphWnd.h"
#include "VantrelInputDlg.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelSplitCollectionDlg.h"
#include "ViewerDialogSteps.h"
#include "VorskPageEnumMappings.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

namespace
{
constexpr int kTraceType = 0;

class TraceUserPathTest : public ComponentWindowUserPath<CGavrexTreeView, CGavrexListView>
{
protected:
    TraceUserPathTest() : ComponentWindowUserPath(kTraceType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        // As the program does: the job-wait install registers collection management's split dialog.
        InstallJobWait();
        InstallTrace();
        CVantrelPreferences::SetString(CString("CVantrelLibFilterPane_m_strColn_GV_") + kSystem, "*ALL", TRUE);
        CFolderCollection::FreeMenuCache();
    }
    // The list's folders of the type once the list shows the folder and is idle.
    template <class Folder, class Shown> std::vector<Folder*> ListedOnce(const std::string& what)
    {
        std::vector<Folder*> found;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                found.clear();
                if (!dynamic_cast<Shown*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                    return false;
                for (CFolder* folder : m_list->GetFolderArray())
                    if (auto* own = dynamic_cast<Folder*>(folder))
                        found.push_back(own);
                return !found.empty();
            },
            60000))
            << what << "\n"
            << Logged().right(3000).toStdString();
        return found;
    }
    // The host's session of the name in the active collections list; null when not listed.
    CPexCollection* ActiveSession(const char* name)
    {
        for (CPexCollection* listed :
             ListedOnce<CPexCollection, CFolderPexSubRoot>("the active collections list the host's sessions"))
            if (listed->GetCollectionName() == name)
                return listed;
        return nullptr;
    }
    // Gavrex's libraries opened in the tree; the listed library of the name, null when not listed.
    CFolderPexLib* ListedLibrary(const char* name)
    {
        Open({"Gavrex"});
        Open({"Gavrex", "Libraries"});
        for (CFolderPexLib* listed : ListedOnce<CFolderPexLib, CFolderPexSubRoot>("the libraries are listed"))
            if (listed->GetValue(0).CompareNoCase(name) == 0)
                return listed;
        return nullptr;
    }
    int ListRowOf(CFolder* folder)
    {
        const auto& shown = m_list->GetFolderArray();
        return static_cast<int>(std::find(shown.begin(), shown.end(), folder) - shown.begin());
    }
    // The component window launched, and the trace library's row's "Delete all collections..."
    // answered Yes on the message bar.
    void DeleteAllCollectionsOf(const char* name)
    {
        LaunchComponentWindow();
        ASSERT_FALSE(HasFatalFailure());
        CFolderPexLib* library = ListedLibrary(name);
        ASSERT_NE(library, nullptr);
        const int listRow = ListRowOf(library);
        ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
        ASSERT_TRUE(PumpUntil([] { return !CVantrelAppWnd::IsPrecreatingConnections(); }, 60000));
        QCoreApplication::sendPostedEvents();
        m_window->m_bAskInMessageBar = true;
        MessageBarYes yes(m_window->GetMsgBar(), "This option will delete all PEX collections and analyses from "
                                                 "library " + CString(name) + ".  Continue?");
        PopupItemStates states;
        ChooseFromPopupWhenShown(ID_PEX_DELETE_ALL_COLLECTIONS, &states);
        RightClickRow(listRow);
        ASSERT_TRUE(PumpUntil([&] { return yes.Clicked(); }, 15000))
            << "offered " << states.enabled[ID_PEX_DELETE_ALL_COLLECTIONS] << ", bar "
            << m_window->GetMsgBar().GetMessageText().GetString();
    }
    // Pexlab's SQL tables (the library's first row, named by the library) → the analysis, by
    // clicks in the tree; the trace collections its list shows once they are in.
    std::vector<CPexCollection*> PexlabAnalysisRows(const QString& analysis)
    {
        std::vector<CPexCollection*> tables;
        const std::vector<QString> library = {"Gavrex", "Libraries", "Pexlab"};
        Open({"Gavrex"});
        Open({"Gavrex", "Libraries"});
        EXPECT_TRUE(PumpUntil([&] { return Find(library) != nullptr; }, 30000));
        Open(library);
        std::vector<QString> path = library;
        path.push_back("PEXLAB");
        EXPECT_TRUE(PumpUntil([&] { return Find(path) != nullptr; }, 30000));
        Open(path);
        path.push_back(analysis);
        EXPECT_TRUE(PumpUntil([&] { return Find(path) != nullptr; }, 30000)) << Logged().right(2000).toStdString();
        Open(path, false);
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                tables.clear();
                if (!dynamic_cast<CFolderAnalysisOutput*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                    return false;
                for (CFolder* folder : m_list->GetFolderArray())
                    if (auto* table = dynamic_cast<CPexCollection*>(folder))
                        tables.push_back(table);
                return !tables.empty();
            },
            30000))
            << Logged().right(3000).toStdString();
        return tables;
    }
    // The trace library Pexlab opened from the tree, and its collection of the name in the list.
    CPexCollection* PexlabCollection(const char* name)
    {
        Open({"Gavrex"});
        Open({"Gavrex", "Libraries"});
        EXPECT_TRUE(PumpUntil([&] { return Find({"Gavrex", "Libraries", "Pexlab"}) != nullptr; }, 30000));
        Open({"Gavrex", "Libraries", "Pexlab"});
        CPexCollection* found = nullptr;
        for (CPexCollection* listed :
             ListedOnce<CPexCollection, CFolderPexLib>("the trace library lists its collections"))
            if (listed->GetCollectionName() == name)
                found = listed;
        return found;
    }
    // The modeless sheet of the class once it is ready; null after the wait.
    template <class Sheet, class Ready> Sheet* ModelessSheetWhen(Ready ready, int milliseconds)
    {
        Sheet* sheet = nullptr;
        PumpUntil(
            [&]
            {
                for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                    if (auto* found = dynamic_cast<Sheet*>(open))
                        sheet = found;
                return sheet && ready(*sheet);
            },
            milliseconds);
        return sheet && ready(*sheet) ? sheet : nullptr;
    }
    // The collection's properties from its row menu in Pexlab's list, once the General page is filled.
    CPexCollectionSheet* OpenProperties(const char* name, CPexCollection*& collection)
    {
        collection = PexlabCollection(name);
        if (!collection)
        {
            ADD_FAILURE() << name << " is not listed";
            return nullptr;
        }
        const int listRow = ListRowOf(collection);
        ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
        PopupItemStates states;
        ChooseFromPopupWhenShown(ID_FOLDER_PROPERTIES, &states);
        RightClickRow(listRow);
        EXPECT_TRUE(PumpUntil([&] { return states.enabled.count(ID_FOLDER_PROPERTIES) > 0; }, 60000));
        CPexCollectionSheet* sheet = nullptr;
        CPexCollection* owner = collection;
        if (!PumpUntil(
                [&]
                {
                    for (const auto& [handle, open] : *owner->GetOpenSheets())
                        if (IsWindow(handle))
                            sheet = dynamic_cast<CPexCollectionSheet*>(open);
                    return sheet && sheet->m_pageGen.m_bInitDone;
                },
                30000))
        {
            ADD_FAILURE() << "no properties of " << name << Logged().right(3000).toStdString();
            return nullptr;
        }
        m_sheets.push_back(sheet->GetSafeHwnd());
        return sheet;
    }
    // Sheets a test left open go before the component window takes their folders with it.
    void TearDown() override
    {
        for (HWND handle : m_sheets)
            if (IsWindow(handle))
                if (CWnd* sheet = CWnd::FromHandlePermanent(handle))
                    sheet->DestroyWindow();
        ComponentWindowUserPath::TearDown();
    }
    std::vector<HWND> m_sheets;
    using DrainedQueue = DrainedCommandQueue;
    // The row's menu command chosen by a right click; the dialog it opens is answered by the
    // step. Whether the step ran.
    template <class Dialog>
    bool AnswerRowCommand(int listRow, UINT command, PopupItemStates& states, const std::function<void(Dialog&)>& step)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
        ChooseFromPopupWhenShown(command, &states);
        bool answered = false;
        AnswerModalDuring<Dialog>(
            [&](Dialog& dialog)
            {
                step(dialog);
                answered = true;
            },
            [&]
            {
                RightClickRow(listRow);
                PumpUntil([&] { return answered; }, 30000);
            });
        return answered;
    }
    // The remote-command queue has run count commands, and each of them succeeded.
    bool QueueRanEach(int count)
    {
        const bool ran = PumpUntil(
            [&]
            {
                return !CRemoteCommand::m_bRunning && CRemoteCommand::GetCommandCount() == count &&
                       !CRemoteCommand::GetCommandInfoAt(count - 1).m_strCompleted.IsEmpty();
            },
            60000);
        EXPECT_TRUE(ran) << CRemoteCommand::GetCommandCount();
        for (int i = 0; ran && i < count; ++i)
        {
            const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
            EXPECT_EQ(info.m_bSucceeded, 1) << info.m_strCommand.GetString() << ": " << info.m_strErrorText.GetString();
        }
        return ran;
    }
    // The run information of PEXLAB's collection, through an alias over its member.
    static LookupRows RunInformation(const CString& member, const CString& columns)
    {
        LookupRows rows;
        const CString alias = "QGPL/H87" + member;
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
        EXPECT_TRUE(RunStatementOnDataManager(
            kSystem, "CREATE ALIAS " + alias + " FOR PEXLAB/QAYPERUNI(" + member + ")", nullptr));
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT " + columns + " FROM " + alias, {}, 1, nullptr, rows));
        return rows;
    }
    // The trace library's list, refreshed by F5 until it shows the collection (or, with
    // listed false, no longer shows it).
    bool ShownAfterRefresh(const CString& name, bool listed = true)
    {
        return PumpUntil(
            [&]
            {
                if (!dynamic_cast<CFolderPexLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                    return false;
                bool found = false;
                for (CFolder* folder : m_list->GetFolderArray())
                    if (auto* collection = dynamic_cast<CPexCollection*>(folder))
                        found = found || collection->GetCollectionName() == name;
                if (found != listed)
                    QTest::keyClick(m_list->GetListCtrl().GetWidget(), Qt::Key_F5);
                return found == listed;
            },
            60000);
    }
    // A real click on the sheet's tab of the page.
    // A tab beyond the strip's width is reached by arrow keys from the first one.
    static void ClickTab(CPexCollectionSheet& sheet, CPropertyPage& page)
    {
        CTabCtrl* tabs = sheet.GetTabControl();
        CRect tab;
        ASSERT_TRUE(tabs && tabs->GetItemRect(0, &tab));
        QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
        for (int i = 0; i < sheet.GetPageIndex(&page); ++i)
            QTest::keyClick(tabs->GetWidget(), Qt::Key_Right);
    }
};
} // namespace

TEST_F(TraceUserPathTest, TheTraceLibraryListsItsCollectionsAndAReportOpensWithTheHostsRows)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;

    // The root's children in their order.
    ASSERT_NE(Find({"Gavrex"}), nullptr);
    Open({"Gavrex"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Gavrex", "PEX objects"}) != nullptr; }, 30000));
    QTreeWidgetItem* root = Find({"Gavrex"});
    QStringList children;
    for (int i = 0; i < root->childCount(); ++i)
        children << root->child(i)->text(0);
    ASSERT_GE(children.size(), 5);
    EXPECT_TRUE(children[0].startsWith("Libraries")) << children.join('|').toStdString();
    EXPECT_EQ(children[1], "Definitions");
    EXPECT_EQ(children[2], "Filters");
    EXPECT_EQ(children[3], "Active collections");
    EXPECT_TRUE(children[4].startsWith("PEX objects"));

    // The libraries that hold trace data, and the trace laboratory's collections.
    Open({"Gavrex", "Libraries"});
    ASSERT_TRUE(PumpUntil(
        [&] {
            return Find({"Gavrex", "Libraries", "Pexlab"}) != nullptr;
        },
        30000))
        << Logged().right(3000).toStdString();
    QTreeWidgetItem* libraries = Find({"Gavrex", "Libraries"});
    QStringList names;
    for (int i = 0; i < libraries->childCount(); ++i)
        names << libraries->child(i)->text(0);
    EXPECT_EQ(names, QStringList({"Pexdata", "Pexlab", "Pexold"}));
    Open({"Gavrex", "Libraries", "Pexlab"});
    const std::vector<CPexCollection*> collections =
        ListedOnce<CPexCollection, CFolderPexLib>("the trace library lists its collections");
    std::map<CString, CPexCollection*> byName;
    for (CPexCollection* collection : collections)
        byName[collection->GetCollectionName()] = collection;
    for (const char* name : {"TRACE1", "PROFILE1", "LIVE1", "ERRCOL"})
        EXPECT_EQ(byName.count(name), 1u) << name;
    // A completed session row is not a collection of its own.
    EXPECT_EQ(byName.count("MGTROW"), 0u);
    ASSERT_EQ(byName.count("TRACE1"), 1u);
    ASSERT_EQ(byName.count("LIVE1"), 1u);
    EXPECT_TRUE(byName["LIVE1"]->IsActive());
    EXPECT_FALSE(byName["TRACE1"]->IsActive());
    EXPECT_EQ(byName["TRACE1"]->GetValueByName("DBVRM"), "7.5");
    EXPECT_FALSE(byName["TRACE1"]->GetValueByName("STARTTOD").IsEmpty());
    // Ended traces never suspended run from their start to their end; a blank text shows blank.
    const auto expectRunsAndText = [](const std::vector<CPexCollection*>& listed)
    {
        for (CPexCollection* collection : listed)
        {
            SCOPED_TRACE(collection->GetCollectionName().ToStdString());
            if (!collection->IsActive() && !collection->GetValueByName("ENDTOD").IsEmpty())
            {
                EXPECT_LT(collection->GetValueByName("STARTTOD"), collection->GetValueByName("ENDTOD"));
            }
            EXPECT_NE(collection->GetValueByName("COLLDESC"), "*BLANK");
        }
    };
    expectRunsAndText(collections);

    // A catalogue report from TRACE1's menu in the list.
    CPexCollection* trace = byName["TRACE1"];
    UINT report = 0;
    CVantrelSQLChildWnd* window = OpenFirstCatalogueReport(trace, report);
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDefinition()->m_iComponentType, kTraceType);
    EXPECT_EQ(view->GetDefinition()->m_strCollectionName, "TRACE1");
    EXPECT_GT(Model(*view)->rowCount(), 0);

    // The demo's own trace library.
    Open({"Gavrex", "Libraries", "Pexdata"});
    std::vector<CPexCollection*> demoTraces;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            demoTraces = ListedOnce<CPexCollection, CFolderPexLib>("the demo's trace library lists its collections");
            auto* shown = dynamic_cast<CFolderPexLib*>(m_list->GetCurrentFolder());
            return shown && shown->m_strLibName.CompareNoCase("PEXDATA") == 0 && !demoTraces.empty() &&
                   demoTraces.front()->m_strLib.CompareNoCase("PEXDATA") == 0;
        },
        60000));
    expectRunsAndText(demoTraces);
}

// Each catalogue section of a trace lists reports or graphs: none is an empty folder.
TEST_F(TraceUserPathTest, EveryCatalogueSectionOfATraceListsItsEntries)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Gavrex"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Gavrex", "PEX objects"}) != nullptr; }, 30000));
    Open({"Gavrex", "Libraries"});
    Open({"Gavrex", "Libraries", "Pexlab"});
    Open({"Gavrex", "Libraries", "Pexlab", "Trace1"});
    std::vector<CString> names;
    for (CFolderSection* section : ListedOnce<CFolderSection, CPexCollection>("the trace lists its sections"))
        // The user's own reports may be none.
        if (section->GetValue(0).Left(13) != "User defined ")
            names.push_back(section->GetValue(0));
    ASSERT_GE(names.size(), 3u);
    for (const CString& name : names)
    {
        SCOPED_TRACE(name.ToStdString());
        Open({"Gavrex", "Libraries", "Pexlab", "Trace1", name.GetString()}, false);
        size_t entries = 0;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                auto* shown = dynamic_cast<CFolderSection*>(m_list->GetCurrentFolder());
                if (!shown || shown->GetValue(0) != name || m_list->IsListBusy())
                    return false;
                entries = m_list->GetFolderArray().size();
                return entries > 0;
            },
            20000));
        EXPECT_GT(entries, 0u);
    }
}

// The component opens without a routine left unmade, and a trace lists, around its catalogue
// sections, the library's analyses of it, its server-side output files (the host's trace
// files of its member) and the user's reports.
TEST_F(TraceUserPathTest, ATraceListsItsAnalysesAndOutputFilesBesideItsSections)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(Logged().contains(QStringLiteral("could not be created"))) << Logged().right(3000).toStdString();
    EXPECT_FALSE(Logged().contains(QStringLiteral("is neither on the host"))) << Logged().right(3000).toStdString();
    Open({"Gavrex"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Gavrex", "PEX objects"}) != nullptr; }, 30000));
    Open({"Gavrex", "Libraries"});
    Open({"Gavrex", "Libraries", "Pexlab"});
    Open({"Gavrex", "Libraries", "Pexlab", "Trace1"});
    ListedOnce<CFolder, CPexCollection>("the trace lists its children");
    const auto& children = m_list->GetFolderArray();
    ASSERT_GE(children.size(), 4u);
    auto* analyses = dynamic_cast<CFolderPexSubRoot*>(children.front());
    ASSERT_NE(analyses, nullptr) << children.front()->GetValue(0).ToStdString();
    EXPECT_EQ(analyses->GetValue(0), "PEXLAB");
    EXPECT_EQ(analyses->GetCollection(), "TRACE1");
    EXPECT_EQ(children.back()->GetValue(0), "User defined reports");
    CFolder* output = children[children.size() - 2];
    ASSERT_EQ(output->GetValue(0), "Server side output files");
    EXPECT_EQ(output->GetValue(1), "PEX collection and Gavrex supplemental files containing data");

    Open({"Gavrex", "Libraries", "Pexlab", "Trace1", "Server side output files"}, false);
    std::set<CString> files;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            auto* shown = dynamic_cast<CFolderSection*>(m_list->GetCurrentFolder());
            if (!shown || shown->GetValue(0) != "Server side output files" || m_list->IsListBusy())
                return false;
            files.clear();
            for (CFolder* file : m_list->GetFolderArray())
                if (file)
                    files.insert(file->GetValue(0));
            return !files.empty();
        },
        30000))
        << Logged().right(3000).toStdString();
    std::string names;
    for (const CString& file : files)
        names += file.ToStdString() + " ";
    EXPECT_TRUE(files.count("Qayperuni") && files.count("Qaypeevent")) << names;

    // A catalogue section's list names its reports.
    Open({"Gavrex", "Libraries", "Pexlab", "Trace1", "Collection reports"}, false);
    ListedOnce<CFolder, CFolderSection>("the section lists its reports");
    std::vector<CString> headings;
    for (int column = 0; column < m_list->GetListCtrl().GetColumnCount(); ++column)
    {
        // The header wraps long captions.
        CString heading = m_list->GetListCtrl().GetColumnHeading(column);
        heading.Replace("\n", " ");
        headings.push_back(heading);
    }
    EXPECT_EQ(headings, (std::vector<CString>{"Report", "Description", "Tree table"}));
}

// A stored definition's and a stored filter's properties open from their row, by the row
// menu's Properties (its default item) and by a double click; the sheet shows the host's
// member and its OK closes it.
TEST_F(TraceUserPathTest, AStoredDefinitionsAndFiltersPropertiesOpenFromTheirRow)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Gavrex"});
    CPexDfnData definition(nullptr, CString());
    ASSERT_TRUE(definition.ReadDefinition(kSystem, "PGMSTATS"));
    CPexFtrData filter;
    filter.m_strFilterName = "PGMFLT";
    ASSERT_TRUE(filter.ReadFilter(kSystem, "PGMFLT", nullptr));
    const struct
    {
        const char* folder;
        const char* member;
        bool byDoubleClick;
        CString shows;
        const char* caption;
    } cases[] = {
        {"Definitions", "PGMSTATS", false, definition.GetSummary(), ": PEX Definition PGMSTATS Properties"},
        {"Definitions", "PGMSTATS", true, definition.GetSummary(), ": PEX Definition PGMSTATS Properties"},
        {"Filters", "PGMFLT", false, filter.GetDescription(), ": PEX Filter PGMFLT Properties"},
        {"Filters", "PGMFLT", true, filter.GetDescription(), ": PEX Filter PGMFLT Properties"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.member) + (c.byDoubleClick ? " by a double click" : " by its menu"));
        Open({"Gavrex", c.folder}, false);
        int listRow = -1;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                listRow = -1;
                if (m_list->IsListBusy() || m_list->GetCurrentFolder() == nullptr ||
                    m_list->GetCurrentFolder()->GetValue(0) != c.folder)
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size(); ++i)
                    if (shown[i]->GetValue(0) == c.member)
                        listRow = static_cast<int>(i);
                return listRow >= 0;
            },
            60000))
            << c.member << " is listed\n"
            << Logged().right(3000).toStdString();
        EXPECT_FALSE(m_list->GetFolderArray()[listRow]->GetValue(2).IsEmpty()) << "its creation time";

        // The sheet is modal over the main window.
        CString shown;
        CString caption;
        bool fixedPitch = false;
        bool clicked = false;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout,
                         [&]
                         {
                             auto* sheet =
                                 dynamic_cast<CPexDfnSheet*>(CWnd::FromWidget(QApplication::activeModalWidget()));
                             if (clicked || !sheet || !sheet->m_pageGeneral.m_bInitDone)
                                 return;
                             sheet->m_pageGeneral.GetDlgItemText(IDC_PEX_DFN_INFO, shown);
                             caption = sheet->GetCaptionText();
                             fixedPitch = sheet->m_pageGeneral.m_editInfo.GetWidget()->font() ==
                                          QFontFromHandle(static_cast<HFONT>(*CVantrelPreferences::GetFixedFont()));
                             CButton* ok = sheet->m_pageGeneral.m_pOKButton;
                             if (!ok || !ok->GetSafeHwnd() || !ok->IsWindowVisible())
                                 return;
                             clicked = true;
                             QTest::mouseClick(ok->GetWidget(), Qt::LeftButton);
                         });
        timer.start();
        CListCtrl& list = m_list->GetListCtrl();
        ListRowMouse::ClickRow(list, listRow);
        PopupItemStates states;
        if (c.byDoubleClick)
        {
            QTest::mouseDClick(ListRowMouse::Table(list)->viewport(), Qt::LeftButton, Qt::NoModifier,
                               ListRowMouse::RowCenter(list, listRow));
        }
        else
        {
            ChooseFromPopupWhenShown(ID_FOLDER_PROPERTIES, &states);
            RightClickRow(listRow);
        }
        ASSERT_TRUE(PumpUntil([&] { return clicked && !QApplication::activeModalWidget(); }, 30000))
            << Logged().right(3000).toStdString();
        timer.stop();
        if (!c.byDoubleClick)
        {
            EXPECT_EQ(states.defaultItem, ID_FOLDER_PROPERTIES) << "Properties is the menu's default";
        }
        EXPECT_EQ(shown, c.shows);
        EXPECT_TRUE(fixedPitch && CVantrelPreferences::GetFixedFont()->GetSafeHandle())
            << "the text's columns line up in the main window's fixed-pitch font";
        EXPECT_EQ(caption.CompareNoCase(CString(kSystem) + c.caption), 0) << caption.GetString();
    }
}

TEST_F(TraceUserPathTest, ASuspendedSessionIsResumedFromItsRowAndTheListShowsTheHostsStatus)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Gavrex"});
    Open({"Gavrex", "Active collections"}, false);
    CPexCollection* suspended = ActiveSession("HOSTSSN");
    ASSERT_NE(suspended, nullptr);
    ASSERT_EQ(suspended->GetValueByName("STATUS"), "Suspended (Wrapped)");
    const int listRow = ListRowOf(suspended);
    // Its row shows the start time the host converted.
    const CString start = m_list->GetListCtrl().GetItemText(listRow, 6);
    EXPECT_EQ(start.GetLength(), 26) << start.GetString();
    EXPECT_EQ(start, suspended->GetValueByName("STARTTIME"));
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_PEX_RESUME, &states);
    RightClickRow(listRow);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_PEX_RESUME) > 0; }, 60000));
    EXPECT_TRUE(states.enabled[ID_PEX_RESUME]) << "a suspended session offers Resume";
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            CPexCollection* resumed = m_list->IsListBusy() ? nullptr : ActiveSession("HOSTSSN");
            return resumed && resumed->GetValueByName("STATUS") == "In Progress";
        },
        30000))
        << Logged().right(3000).toStdString();
}

// The collector's running session opened from the active collections list: its General page
// shows the description its user space's text holds.
TEST_F(TraceUserPathTest, ARunningSessionsPropertiesShowItsUserSpacesDescription)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Gavrex"});
    Open({"Gavrex", "Active collections"}, false);
    CPexCollection* live = ActiveSession("LIVE1");
    ASSERT_NE(live, nullptr);
    const int listRow = ListRowOf(live);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_FOLDER_PROPERTIES, &states);
    RightClickRow(listRow);
    CPexCollectionSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, open] : *live->GetOpenSheets())
                if (IsWindow(handle))
                    sheet = dynamic_cast<CPexCollectionSheet*>(open);
            return sheet && sheet->m_pageGen.m_bInitDone;
        },
        30000))
        << Logged().right(3000).toStdString();
    m_sheets.push_back(sheet->GetSafeHwnd());
    CString shown;
    sheet->m_pageGen.GetDlgItemText(IDC_PEX_COL_DESCRIPTION, shown);
    EXPECT_EQ(shown, "Order entry, live");
}

// The collector's running collection stopped from its row menu in its library: the
// collector suspends it on the host and the list, refreshed as a user does, shows it
// suspended; Resume from the same menu runs it again.
TEST_F(TraceUserPathTest, ACollectorsRunningCollectionStoppedFromItsRowIsListedSuspendedAndResumes)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const DrainedQueue drained;
    CPexCollection* live = PexlabCollection("LIVE1");
    ASSERT_NE(live, nullptr);
    ASSERT_TRUE(live->IsProductCollector());
    ASSERT_EQ(live->GetValueByName("STATUS").Left(11), "In Progress");
    const auto listed = [&]() -> CPexCollection*
    {
        if (m_list->IsListBusy() || !dynamic_cast<CFolderPexLib*>(m_list->GetCurrentFolder()))
            return nullptr;
        for (CFolder* folder : m_list->GetFolderArray())
            if (auto* session = dynamic_cast<CPexCollection*>(folder);
                session && session->GetCollectionName() == "LIVE1")
                return session;
        return nullptr;
    };
    const auto choose = [&](UINT command)
    {
        CPexCollection* row = listed();
        ASSERT_NE(row, nullptr);
        const int listRow = ListRowOf(row);
        // The session is the list's last row: the list is scrolled to its end, as a user
        // brings a row into view.
        ListRowMouse::Table(m_list->GetListCtrl())->scrollToBottom();
        QCoreApplication::processEvents();
        ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        RightClickRow(listRow);
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }, 60000));
        EXPECT_TRUE(states.enabled[command]);
    };
    // The status as the list shows it, refreshed by F5 until it begins with the text.
    const auto shownWhenRefreshed = [&](const char* begins)
    {
        CString status;
        const bool shown = PumpUntil(
            [&]
            {
                CPexCollection* row = listed();
                status = row ? row->GetValueByName("STATUS") : CString();
                if (status.Find(begins) == 0)
                    return true;
                if (row)
                    QTest::keyClick(ListRowMouse::Table(m_list->GetListCtrl()), Qt::Key_F5);
                return false;
            },
            60000);
        EXPECT_TRUE(shown) << status.GetString() << "\n" << Logged().right(3000).toStdString();
        return shown;
    };
    // The queue has run the given number of session-text updates, and no command in it failed.
    const auto queueRanWithoutFailure = [&](int textUpdates)
    {
        const auto updates = []
        {
            int count = 0;
            for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
                count += CRemoteCommand::GetCommandInfoAt(i).m_strCommand.Find("CHGOBJD OBJ(QUSRSYS/LIVE1)") != -1;
            return count;
        };
        const bool ran = PumpUntil(
            [&]
            {
                if (CRemoteCommand::m_bRunning || updates() < textUpdates)
                    return false;
                for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
                    if (CRemoteCommand::GetCommandInfoAt(i).m_strCompleted.IsEmpty())
                        return false;
                return true;
            },
            60000);
        EXPECT_TRUE(ran) << CRemoteCommand::GetCommandCount();
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
        {
            const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
            EXPECT_EQ(info.m_bSucceeded, 1) << info.m_strCommand.GetString() << ": " << info.m_strErrorText.GetString();
        }
        return ran;
    };
    choose(ID_PEX_STOP);
    // The list's stop goes through the remote-command queue, which runs it on its worker,
    // and the session's user space takes the library's name as its text.
    ASSERT_TRUE(queueRanWithoutFailure(1));
    const CommandInfo stopped = CRemoteCommand::GetCommandInfoAt(0);
    EXPECT_NE(stopped.m_strCommand.Find("ENDGVCOL DATALIB(PEXLAB) DATAOPT(*STOP) COLNAME(LIVE1)"), -1)
        << stopped.m_strCommand.GetString();
    if (HasFatalFailure() || !shownWhenRefreshed("Suspended - Events:  "))
        return;
    choose(ID_PEX_RESUME);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(queueRanWithoutFailure(2));
    shownWhenRefreshed("In Progress - Events:  ");
}

// A trace collection's Properties from its row menu: the modeless sheet shows the pages of a
// ready trace, its General page the record's rows, the Fetch button the host's first and last
// event times, and the System page (its tab clicked) the collection's run information.
TEST_F(TraceUserPathTest, ACollectionsPropertiesShowTheHostsValues)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    CPexCollection* trace = nullptr;
    CPexCollectionSheet* sheet = OpenProperties("TRACE1", trace);
    if (HasFatalFailure())
        return;
    std::vector<CString> captions;
    for (int i = 0; i < sheet->GetPageCount(); ++i)
        captions.push_back(static_cast<CAppPropertyPage*>(sheet->GetPage(i))->m_strTitle);
    const std::vector<CString> expected = {"General",          "Definition", "Events",     "Collection jobs",
                                           "Collection tasks", "System",     "CPU totals", "Wait buckets"};
    ASSERT_GE(captions.size(), expected.size());
    EXPECT_TRUE(std::search(captions.begin(), captions.end(), expected.begin(), expected.end()) != captions.end());
    EXPECT_EQ(std::count(captions.begin(), captions.end(), CString("Library information")), 0);
    // The collection's job is gone: its check hides the job-log button and reports nothing.
    QCoreApplication::processEvents();
    for (const CString& text : m_window->GetMessageBarTexts())
        EXPECT_EQ(text.Find("RetrieveJobInformation"), -1) << text.GetString();

    std::map<CString, CString> rows;
    CPexColPageGen& general = sheet->m_pageGen;
    for (int i = 0; i < general.m_list.GetItemCount(); ++i)
        rows[general.m_list.GetItemText(i, 0)] = general.m_list.GetItemText(i, 1);
    const CPexColData record = trace->GetColData();
    EXPECT_EQ(rows["Definition"], record.m_strDefinitionName);
    EXPECT_EQ(rows["Events"], FormatNumberText(record.m_strTotalEvents, TRUE));
    EXPECT_FALSE(rows["Events"].IsEmpty());
    EXPECT_EQ(rows.count("Collected on"), 0u)
        << "viewed on the system that collected it: " << rows["Collected on"].GetString() << " "
        << rows["System"].GetString();

    // Fetch: the host's MIN and MAX of the event index.
    CWnd* fetch = general.GetDlgItem(IDC_PEX_COL_FETCH_TIMES);
    ASSERT_NE(fetch, nullptr);
    QTest::mouseClick(fetch->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return !general.m_strLastTime.IsEmpty(); }, 30000))
        << general.m_strFirstTime.GetString() << " " << Logged().right(2000).toStdString();
    LookupRows span;
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85SPAN", nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/H85SPAN FOR PEXLAB/QAYPETIDX(TRACE1)", nullptr));
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT MIN(QTITSP) AS F, MAX(QTITSP) AS L FROM QGPL/H85SPAN", {},
                                            1, nullptr, span));
    EXPECT_EQ(general.m_strFirstTime, span.Value(0, "F").Trim());
    EXPECT_EQ(general.m_strLastTime, span.Value(0, "L").Trim());
    CString shown;
    general.GetDlgItemText(IDC_PEX_COL_FIRST_EVENT, shown);
    EXPECT_EQ(shown, general.m_strFirstTime);

    // The fetch again after the page's database link was dropped: it reconnects once and reads
    // the same times on a new server job.
    ASSERT_NE(general.m_pDataManager, nullptr);
    ASSERT_NE(general.m_pDataManager->GetConnection(), nullptr);
    const CString job = general.m_pDataManager->GetConnection()->m_strJobName;
    ASSERT_EQ(Control("drop " + job.ToStdString()), "ok");
    general.m_strLastTime.Empty();
    QTest::mouseClick(fetch->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return !general.IsBusy() && !general.m_strLastTime.IsEmpty(); }, 30000))
        << general.m_strFirstTime.GetString() << " " << Logged().right(2000).toStdString();
    EXPECT_EQ(general.m_strFirstTime, span.Value(0, "F").Trim());
    EXPECT_EQ(general.m_strLastTime, span.Value(0, "L").Trim());
    ASSERT_NE(general.m_pDataManager->GetConnection(), nullptr);
    EXPECT_NE(general.m_pDataManager->GetConnection()->m_strJobName, job);

    // The link lost again on the manager's own rerun: the page's first attempt fails with the
    // lost link, and its own reconnect reads the times on the host.
    ASSERT_EQ(Control("dropstatement 2 min(qtitsp) AS FIRSTTIME"), "ok");
    general.m_strFirstTime.Empty();
    general.m_strLastTime.Empty();
    general.m_strLastMessage.Empty();
    QTest::mouseClick(fetch->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return !general.IsBusy() && !general.m_strLastTime.IsEmpty(); }, 30000))
        << "busy " << general.IsBusy() << " first [" << general.m_strFirstTime.GetString() << "] message ["
        << general.m_strLastMessage.GetString() << "] " << Logged().right(3000).toStdString();
    EXPECT_EQ(general.m_strFirstTime, span.Value(0, "F").Trim());
    EXPECT_EQ(general.m_strLastTime, span.Value(0, "L").Trim());
    EXPECT_GE(general.m_strLastMessage.Find("FKLCO1047"), 0) << "the first attempt's lost link was shown";
    EXPECT_EQ(Control("dropstatement 0 min(qtitsp) AS FIRSTTIME"), "ok");

    // The System page by a click on its tab: the record's rows and the run row's processor mode.
    const int systemIndex = sheet->GetPageIndex(&sheet->m_pageSystem);
    ASSERT_GE(systemIndex, 0);
    CTabCtrl* tabs = sheet->GetTabControl();
    ASSERT_NE(tabs, nullptr);
    CRect tab;
    ASSERT_TRUE(tabs->GetItemRect(systemIndex, &tab));
    QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
    CPexColPageSystem& system = sheet->m_pageSystem;
    ASSERT_TRUE(PumpUntil([&] { return system.m_bInitDone && system.m_list.GetItemCount() > 0; }, 30000))
        << Logged().right(2000).toStdString();
    std::map<CString, CString> systemRows;
    for (int i = 0; i < system.m_list.GetItemCount(); ++i)
        systemRows[system.m_list.GetItemText(i, 0)] = system.m_list.GetItemText(i, 1);
    EXPECT_EQ(systemRows.count("System information:"), 1u);
    EXPECT_EQ(systemRows["  Partition collected on"], CapitalizeFirst(record.m_strSysCollectedOn));
    EXPECT_EQ(systemRows.count("Feature codes:"), 1u) << "the run row was read";

    // The Events page: the host's events of the trace by type.
    const int eventsIndex = sheet->GetPageIndex(&sheet->m_pageEvents);
    ASSERT_TRUE(tabs->GetItemRect(eventsIndex, &tab));
    QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
    ASSERT_TRUE(PumpUntil(
        [&] { return sheet->m_pageEvents.m_bInitDone && sheet->m_pageEvents.m_list.GetItemCount() > 0; }, 30000))
        << sheet->m_pageEvents.m_strLastMessage.GetString() << Logged().right(2000).toStdString();
    EXPECT_EQ(sheet->m_pageEvents.GetReportDefinition()->m_strCollectionName, "TRACE1");
    LookupRows types;
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85SPAN", nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/H85SPAN FOR PEXLAB/QAYPETIDX(TRACE1)", nullptr));
    ASSERT_TRUE(
        RunLookupQueryOnDataManager(kSystem, "SELECT DISTINCT QTITY, QTISTY FROM QGPL/H85SPAN", {}, 0, nullptr, types));
    EXPECT_EQ(sheet->m_pageEvents.m_list.GetItemCount(), static_cast<int>(types.rows.size()));
    EXPECT_EQ(sheet->m_pageEvents.m_strEvents, FormatNumberText(record.m_strTotalEvents, TRUE));

    // The Definition page: the definition rebuilt from the collection's files.
    const int definitionIndex = sheet->GetPageIndex(&sheet->m_pageDefinition);
    ASSERT_TRUE(tabs->GetItemRect(definitionIndex, &tab));
    QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
    ASSERT_TRUE(PumpUntil([&] { return sheet->m_pageDefinition.m_bInitDone; }, 30000));
    CPexDfnData rebuilt(nullptr, CString(kSystem));
    ASSERT_TRUE(rebuilt.CreateFromCollection(record));
    CString definitionText;
    sheet->m_pageDefinition.GetDlgItemText(IDC_PEX_DFN_INFO, definitionText);
    EXPECT_EQ(definitionText, rebuilt.GetSummary());
    EXPECT_NE(definitionText, CPexColPageDefinition::kUnableToLoad);
    // Its columns line up: the text stands in the main window's fixed-pitch font.
    ASSERT_NE(CVantrelPreferences::GetFixedFont()->GetSafeHandle(), nullptr);
    EXPECT_EQ(sheet->m_pageDefinition.GetDlgItem(IDC_PEX_DFN_INFO)->GetWidget()->font(),
              QFontFromHandle(static_cast<HFONT>(*CVantrelPreferences::GetFixedFont())));

    // The Wait buckets page: the 32 buckets of the trace's release, by the tab strip's keys.
    CVorskPageEnumMappings& buckets = sheet->m_pageWaitBuckets;
    ClickTab(*sheet, buckets);
    ASSERT_TRUE(PumpUntil([&] { return buckets.m_bInitDone && buckets.m_list.GetItemCount() > 0; }, 30000))
        << buckets.m_strLastMessage.GetString() << Logged().right(2000).toStdString();
    EXPECT_EQ(sheet->GetActiveIndex(), sheet->GetPageIndex(&buckets));
    std::map<CString, CString> bucketNames;
    for (int i = 0; i < buckets.m_list.GetItemCount(); ++i)
        bucketNames[buckets.m_list.GetItemText(i, 0)] = buckets.m_list.GetItemText(i, 1);
    EXPECT_EQ(bucketNames.size(), 32u);
    ASSERT_EQ(record.m_strCollectionVRM, "750");
    EXPECT_EQ(bucketNames["11"], "Journaling (including commitment control)") << "the 7.3-on text of the bucket";
    sheet->DestroyWindow();
}

// Without the host's bucket table the disk I/O options say so and end cancelled.
TEST_F(TraceUserPathTest, TheDiskIOOptionsWithoutTheBucketTableEndCancelled)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    CPexGeneratePDIOReportsDlg dialog(kSystem, "", "", m_window.get());
    // The step would wait for a list that never comes: the dialog ends by itself.
    bool shown = false;
    EXPECT_EQ(RunModalWithStep<CPexGeneratePDIOReportsDlg>(
                  dialog, [&](auto&) { shown = true; }, [](auto& d) { return !d.m_vecMappings.empty(); }),
              IDCANCEL);
    EXPECT_FALSE(shown);
    EXPECT_EQ(dialog.m_strLastError, CPexGeneratePDIOReportsDlg::kNoTable);
}

// The disk I/O analysis options over the demo host: the mappings are listed, New opens the editor with the
// default thresholds, and its OK writes the row the host then lists and reads back.
TEST_F(TraceUserPathTest, TheDiskIOOptionsListTheHostsMappingsAndTheEditorWritesOne)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    CWnd* parent = m_window.get();
    // The server library's routine builds the table with its default mapping; a library
    // that does not exist is refused.
    EXPECT_FALSE(RunStatementOnDataManager(kSystem, "CALL QZKMGUI/QZKMCDBKT('NOSUCHLIB')", nullptr));
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CALL QZKMGUI/QZKMCDBKT('QUSRSYS')", nullptr));
    LookupRows defaults;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT D1, D9, G1, GA FROM QUSRSYS/QAZKMDBKT WHERE DKEY = 'DFT'",
                                            {}, 1, nullptr, defaults));
    ASSERT_EQ(defaults.rows.size(), 1u);
    EXPECT_EQ(TextToDouble(defaults.Value(0, "D1")), 0.015);
    EXPECT_EQ(TextToDouble(defaults.Value(0, "D9")), 500.0);
    EXPECT_EQ(defaults.Value(0, "G1").Trim(), "15");
    EXPECT_EQ(defaults.Value(0, "GA").Trim(), "1024000");
    CVantrelPreferences::SetString("PDIODBKT", "GONE", FALSE);
    CVantrelPreferences::SetString("PEXTimeFiltering", "1", FALSE);
    CPexGeneratePDIOReportsDlg dialog(kSystem, "", "", parent);
    std::vector<CString> before;
    std::vector<CString> shownDefaults;
    const INT_PTR result = RunModalWithStep<CPexGeneratePDIOReportsDlg>(
        dialog,
        [&](CPexGeneratePDIOReportsDlg& shown)
        {
            before = shown.m_vecMappings;
            AnswerModalDuring<CPexGeneratePDIOReportsEditDlg>(
                [&](CPexGeneratePDIOReportsEditDlg& editor)
                {
                    for (int i = 0; i < 10; ++i)
                    {
                        CString value;
                        editor.GetDlgItemText(CPexGeneratePDIOReportsEditDlg::kFirstThreshold + i, value);
                        shownDefaults.push_back(value);
                    }
                    QTest::keyClicks(editor.GetDlgItem(CPexGeneratePDIOReportsEditDlg::kName)->GetWidget(), "fast");
                    CWnd* g1 = editor.GetDlgItem(CPexGeneratePDIOReportsEditDlg::kFirstThreshold);
                    g1->SetWindowText("");
                    QTest::keyClicks(g1->GetWidget(), "20");
                    ClickDialogControl(editor, IDOK);
                },
                [&] { ClickDialogControl(shown, CPexGeneratePDIOReportsDlg::kNew); });
            ClickDialogControl(shown, IDOK);
        },
        [](CPexGeneratePDIOReportsDlg& d) { return !d.m_vecMappings.empty(); });
    EXPECT_EQ(result, IDOK) << dialog.m_strLastError.GetString() << Logged().right(2000).toStdString();
    EXPECT_EQ(before, std::vector<CString>({"DFT"})) << "a remembered mapping that is gone selects the first";
    EXPECT_EQ(shownDefaults, std::vector<CString>({"15", "250", "1000", "4000", "8000", "16000", "64000", "256000",
                                                   "500000", "1024000"}));
    EXPECT_EQ(dialog.m_vecMappings, std::vector<CString>({"DFT", "FAST"})) << "listed again after the editor";
    LookupRows row;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT D1, G1, G2 FROM QUSRSYS/QAZKMDBKT WHERE DKEY = 'FAST'", {},
                                            1, nullptr, row));
    ASSERT_EQ(row.rows.size(), 1u);
    EXPECT_EQ(TextToDouble(row.Value(0, "D1")), 0.02);
    EXPECT_EQ(row.Value(0, "G1").Trim(), "20");
    EXPECT_EQ(row.Value(0, "G2").Trim(), "250");
    EXPECT_EQ(PexAnalysisParameters::DiskIO(dialog).Right(10), "'DFT', '1'")
        << PexAnalysisParameters::DiskIO(dialog).GetString();

    // The editor over the new row reads it back; a threshold that is not a whole number is refused.
    CPexGeneratePDIOReportsEditDlg editor(kSystem, "FAST", parent);
    CString refusal;
    CString readBack;
    EXPECT_EQ(RunModalWithStep<CPexGeneratePDIOReportsEditDlg>(
                  editor,
                  [&](CPexGeneratePDIOReportsEditDlg& shown)
                  {
                      shown.GetDlgItemText(7081, readBack);
                      CWnd* g2 = shown.GetDlgItem(7082);
                      g2->SetWindowText("");
                      QTest::keyClicks(g2->GetWidget(), "12abc");
                      ClickDialogControl(shown, IDOK);
                      refusal = shown.m_strLastError;
                  },
                  [](CPexGeneratePDIOReportsEditDlg& shown) { return shown.m_bRead; }),
              IDCANCEL);
    EXPECT_EQ(refusal, "G2 value is not valid");
    EXPECT_TRUE(editor.m_bRead);
    EXPECT_EQ(readBack, "20");
    RunStatementOnDataManager(kSystem, "DROP TABLE QUSRSYS/QAZKMDBKT", nullptr);
}

// A bookmark of a trace collection's properties opens the sheet over the collection's row of
// the host's list, at the bookmarked page.
TEST_F(TraceUserPathTest, ACollectionSheetsBookmarkOpensItAtItsPage)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const CString link = "vantrel:///viewinfo1[type=CPexCollectionSheet,sys=" + CString(kSystem) +
                         ",comp=GV,lib=PEXLAB,col=TRACE1,page=5,vrm=750]";
    ProgramTestApp().m_pMainWnd = m_window.get();
    ASSERT_TRUE(ProgramTestApp().OpenBookmarkLink(link, "Trace collection properties"));
    CPexCollectionSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            sheet = dynamic_cast<CPexCollectionSheet*>(m_window->FindOpenSheet("CPexCollectionSheet"));
            return sheet && sheet->m_pageSystem.m_bInitDone;
        },
        30000))
        << (sheet ? CString::Formatted("sheet at %d of %d", sheet->GetActiveIndex(), sheet->GetPageCount()).GetString()
                  : "no sheet")
        << " " << m_window->GetOpenSheets().size() << Logged().right(1500).toStdString();
    EXPECT_EQ(sheet->GetActiveIndex(), 5);
    EXPECT_EQ(sheet->GetActivePage(), &sheet->m_pageSystem);
    EXPECT_EQ(sheet->m_record.m_strStatus.Find("Ready") >= 0, true) << sheet->m_record.m_strStatus.GetString();
    EXPECT_FALSE(sheet->m_record.m_strTotalEvents.IsEmpty());
    EXPECT_EQ(sheet->GetBookmarkText(), link);
    sheet->DestroyWindow();
    ProgramTestApp().m_pMainWnd = nullptr;
}

// A collection whose event file is gone shows its General page only.
TEST_F(TraceUserPathTest, ACollectionWithoutItsEventFileShowsGeneralOnly)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    CPexCollection* collection = nullptr;
    // Its files are not ready: General alone.
    CPexCollectionSheet* sheet = OpenProperties("NOEVENT", collection);
    if (HasFatalFailure() || !sheet)
        return;
    EXPECT_EQ(sheet->GetPageCount(), 1) << sheet->m_record.m_strStatus.GetString();
    EXPECT_EQ(sheet->m_pageGen.m_strStatusText, sheet->m_record.m_strStatus);
    sheet->DestroyWindow();
}

// The flat statistics collection's Library information tab lists the trace files the host
// holds in its library.
TEST_F(TraceUserPathTest, AStatisticsCollectionsLibraryInformationListsTheLibrarysTraceFiles)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    CPexCollection* collection = nullptr;
    CPexCollectionSheet* sheet = OpenProperties("STATFLAT", collection);
    if (HasFatalFailure() || !sheet)
        return;
    CPexColPageLibrary& library = sheet->m_pageLibrary;
    ASSERT_GE(sheet->GetPageIndex(&library), 0) << sheet->m_record.m_strType.GetString();
    ClickTab(*sheet, library);
    ASSERT_TRUE(PumpUntil([&] { return library.m_bInitDone && library.m_list.GetItemCount() > 0; }, 30000))
        << library.m_strLastMessage.GetString() << Logged().right(2000).toStdString();
    EXPECT_EQ(sheet->GetActiveIndex(), sheet->GetPageIndex(&library));
    LookupRows files;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'PEXLAB' AND "
                                            "TABLE_NAME LIKE 'QAYPE%' ORDER BY TABLE_NAME",
                                            {}, 0, nullptr, files));
    ASSERT_FALSE(files.rows.empty());
    ASSERT_EQ(library.m_list.GetItemCount(), static_cast<int>(files.rows.size()));
    for (int i = 0; i < library.m_list.GetItemCount(); ++i)
        EXPECT_EQ(library.m_list.GetItemText(i, 0).Trim(), files.Value(i, "TABLE_NAME").Trim()) << i;
    sheet->DestroyWindow();
}

// The demo's Pexdata, whose collections lack their configuration file: its row's menu opens, and
// the library takes the host's release with a log line, no failed statement.
TEST_F(TraceUserPathTest, ALibraryWithoutItsConfigurationFileTakesTheHostsReleaseWithALogLineOnly)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    ASSERT_NE(Run("QSYS/CHKOBJ OBJ(PEXDATA/QAYPECFGI) OBJTYPE(*FILE)"), 0) << "the demo's Pexdata has no such file";
    CFolderPexLib* library = ListedLibrary("Pexdata");
    ASSERT_NE(library, nullptr);
    const int logStart = Logged().size();
    const int listRow = ListRowOf(library);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    std::vector<std::pair<UINT, QString>> items;
    ReadRowMenu(listRow, 1, 65535, items);
    EXPECT_FALSE(items.empty()) << "the library's menu opens";
    const QString logged = Logged().mid(logStart);
    EXPECT_FALSE(logged.contains("SQL failed")) << logged.toStdString();
    EXPECT_TRUE(logged.contains("PEXDATA/QAYPECFGI not found - the host's release")) << logged.toStdString();
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy(); }, 30000));
    for (CFolder* folder : m_list->GetFolderArray())
    {
        if (auto* found = dynamic_cast<CFolderPexLib*>(folder); found && found->GetLibraryName() == "PEXDATA")
        {
            EXPECT_EQ(found->GetLibraryVRM(), CSystemCache::GetOSVRMForSystem(kSystem, m_window.get()));
        }
    }
}

// A report row's properties: the events-with-stacks report of TRACE1 from the collection's
// menu, its first row's menu Properties, the Call stack page with the host's stack of that
// event, and the walk through the events of its task.
TEST_F(TraceUserPathTest, AReportRowsCallStackShowsTheHostsStackAndWalksItsTask)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    CPexCollection* trace = PexlabCollection("TRACE1");
    ASSERT_NE(trace, nullptr);
    const int listRow = ListRowOf(trace);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    std::vector<std::pair<UINT, QString>> reports;
    ReadRowMenu(listRow, 49000, 55999, reports);
    UINT report = 0;
    for (const auto& [id, text] : reports)
        if (text.contains("Events with call stacks"))
            report = id;
    QStringList offered;
    for (const auto& entry : reports)
        offered << entry.second;
    ASSERT_NE(report, 0u) << "the menu offers the call stack report: " << offered.join('|').toStdString();
    PopupItemStates states;
    ChooseFromPopupWhenShown(report, &states);
    RightClickRow(listRow);
    CVantrelSQLChildWnd* window = LoadedReportWindow();
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    ASSERT_GT(Model(*view)->rowCount(), 0);

    // The first row is event 5, the first with a stack.
    ListRowMouse::ClickRow(view->GetListCtrl(), 0);
    PopupItemStates rowStates;
    ChooseFromPopupWhenShown(ID_LIST_ROW_PROPERTIES, &rowStates);
    ListRowMouse::RightClickRow(view->GetListCtrl(), 0);
    CPexReportPropSheet* sheet = ModelessSheetWhen<CPexReportPropSheet>(
        [](CPexReportPropSheet& shown) { return shown.m_pageCallStack.m_bInitDone; }, 60000);
    ASSERT_NE(sheet, nullptr) << Logged().right(3000).toStdString();
    m_sheets.push_back(sheet->GetSafeHwnd());
    EXPECT_EQ(sheet->m_strQRECN, "5");
    ASSERT_TRUE(sheet->m_bCallStackPage);
    CTabCtrl* tabs = sheet->GetTabControl();
    ASSERT_NE(tabs, nullptr);
    CRect tab;
    const int index = sheet->GetPageIndex(&sheet->m_pageCallStack);
    ASSERT_TRUE(tabs->GetItemRect(index, &tab));
    QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
    CPexReportPageCallStack& page = sheet->m_pageCallStack;
    ASSERT_TRUE(PumpUntil([&] { return page.m_listStack.GetItemCount() > 0; }, 60000))
        << Logged().right(3000).toStdString();

    // The host's stack of event 5: QSYS's QCMD without its library, the order entry, the
    // pricing rules with the long module name, LIC code at offset 1A.
    ASSERT_EQ(page.m_listStack.GetItemCount(), 4);
    auto cell = [&](int row, int column) { return CString(page.m_listStack.GetItemText(row, column)); };
    EXPECT_EQ(cell(0, 0), "001");
    EXPECT_EQ(cell(0, 1), "ILE");
    EXPECT_EQ(cell(0, 2), "QCMD");
    EXPECT_EQ(cell(0, 3), "QCMD");
    EXPECT_EQ(cell(0, 4), "main");
    EXPECT_EQ(cell(1, 2), "APPLIB/ORDENTRY");
    EXPECT_EQ(cell(1, 1), "OPM");
    EXPECT_EQ(cell(1, 6), "");
    EXPECT_EQ(cell(2, 2), "APPLIB/PRICINGPRCRULES");
    EXPECT_EQ(cell(2, 3), "APPLIB/PRICING_RULES_FOR_SPECIAL_CUSTOMERS");
    EXPECT_EQ(cell(3, 1), "LIC");
    EXPECT_EQ(cell(3, 5), "0000001A");
    EXPECT_EQ(cell(3, 6), "26");
    EXPECT_EQ(cell(3, 7), "800000000020001A");
    // The 300-character name is whole in the name table; the list keeps its first 256.
    ASSERT_EQ(page.m_arrProcNames.size(), 5u);
    EXPECT_EQ(page.m_arrProcNames[3].GetLength(), 300);
    EXPECT_EQ(cell(2, 4).GetLength(), 256);
    EXPECT_EQ(page.m_strThread, "ORDENTRY / ANALYST / 012345: 0000002A");
    for (const UINT button : {CPexReportPageCallStack::kRefreshButton, CPexReportPageCallStack::kJumpForwardButton,
                              CPexReportPageCallStack::kJumpBackButton})
    {
        auto* shown = qobject_cast<QAbstractButton*>(page.GetDlgItem(button)->GetWidget());
        ASSERT_NE(shown, nullptr) << button;
        EXPECT_FALSE(shown->icon().isNull()) << "the button carries its image: " << button;
    }
    EXPECT_EQ(page.m_strInterval, "1");
    EXPECT_EQ(page.m_strFirstInterval, "1");

    // The page refuses its buttons while its event query is still finishing: each click waits
    // for the page to be idle, as a user waits for "Loading" to go.
    const auto idle = [&] { return PumpUntil([&] { return !page.IsBusy(); }, 60000); };
    const auto clickWhenIdle = [&](UINT id)
    {
        ASSERT_TRUE(idle()) << page.m_strLastMessage.GetString();
        ClickDialogControl(page, id);
    };

    // The host's space with a call level of 0 at its second entry: the rows end before it.
    ASSERT_EQ(Control("stackspace zerolevel 2"), "ok");
    clickWhenIdle(CPexReportPageCallStack::kRefreshButton);
    ASSERT_TRUE(PumpUntil([&] { return !page.IsBusy() && page.m_listStack.GetItemCount() == 1; }, 60000))
        << page.m_listStack.GetItemCount() << " " << Logged().right(2000).toStdString();
    EXPECT_EQ(cell(0, 2), "QCMD");
    EXPECT_EQ(page.m_arrProcNames[1], "main");
    EXPECT_TRUE(page.m_arrProcNames[2].IsEmpty()) << page.m_arrProcNames[2].GetString();
    // A space that ends before the long names its header counts: the host refuses the read,
    // the rows read stay and the page says so.
    const CString unreadable = "Unable to retrieve one or more long procedure names from this call stack.";
    ASSERT_EQ(Control("stackspace cutlongnames"), "ok");
    clickWhenIdle(CPexReportPageCallStack::kRefreshButton);
    ASSERT_TRUE(PumpUntil([&] { return !page.IsBusy() && page.m_strLastMessage == unreadable; }, 60000))
        << page.m_strLastMessage.GetString();
    EXPECT_EQ(page.m_listStack.GetItemCount(), 4);
    ASSERT_EQ(page.m_arrProcNames.size(), 5u);
    EXPECT_EQ(page.m_arrProcNames[3].GetLength(), 256);
    // Each fault was the host's once: the next refresh reads the whole stack.
    clickWhenIdle(CPexReportPageCallStack::kRefreshButton);
    ASSERT_TRUE(PumpUntil(
        [&] { return !page.IsBusy() && page.m_arrProcNames.size() == 5 && page.m_arrProcNames[3].GetLength() == 300; },
        30000));
    EXPECT_EQ(page.m_listStack.GetItemCount(), 4);
    EXPECT_NE(page.m_strLastMessage, unreadable);

    // The jumps start from the first mode, whatever an earlier run left in the preferences.
    QWidget* jumps = page.GetDlgItem(CPexReportPageCallStack::kSkipMode)->GetWidget();
    jumps->setFocus();
    QTest::keyClick(jumps, Qt::Key_Home);

    // The jump to the next different stack: the ten events of the first run, then event 55.
    clickWhenIdle(CPexReportPageCallStack::kJumpForwardButton);
    ASSERT_TRUE(PumpUntil([&] { return page.m_strInterval == "11"; }, 60000)) << page.m_strInterval.GetString();
    EXPECT_EQ(page.m_strQRECN, "55");
    EXPECT_EQ(cell(2, 4), "get_key");
    // Back again by the other button.
    clickWhenIdle(CPexReportPageCallStack::kJumpBackButton);
    ASSERT_TRUE(PumpUntil([&] { return page.m_strInterval == "10"; }, 60000)) << page.m_strInterval.GetString();
    EXPECT_EQ(page.m_strQRECN, "50");

    // Jumps of 100 events: from 30 to 130, and from 550 no further than 599 of the 600.
    auto typeInto = [&](UINT id, const char* text)
    {
        QWidget* edit = page.GetDlgItem(id)->GetWidget();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    };
    jumps->setFocus();
    QTest::keyClick(jumps, Qt::Key_Down);
    QTest::keyClick(jumps, Qt::Key_Down);
    for (const auto& [from, to] : {std::pair{"30", "130"}, std::pair{"550", "599"}})
    {
        typeInto(CPexReportPageCallStack::kInterval, from);
        clickWhenIdle(CPexReportPageCallStack::kJumpForwardButton);
        EXPECT_TRUE(PumpUntil([&, to = to] { return page.m_strInterval == to; }, 60000))
            << from << " went to " << page.m_strInterval.GetString();
        EXPECT_EQ(page.m_iSkipMode, 2);
    }
    EXPECT_EQ(page.m_strQRECN, "2995");

    // The first mode shows programs and procedures only.
    QWidget* modes = page.GetDlgItem(CPexReportPageCallStack::kMode)->GetWidget();
    modes->setFocus();
    QTest::keyClick(modes, Qt::Key_Home);
    ASSERT_TRUE(PumpUntil([&] { return page.m_iMode == 0; }, 10000));
    for (int column = 0; column < CPexReportPageCallStack::kColumnCount; ++column)
        EXPECT_EQ(page.m_listStack.GetColumnWidth(column) == 0, column >= 5) << column;
    QTest::keyClick(modes, Qt::Key_End);
    ASSERT_TRUE(PumpUntil([&] { return page.m_iMode == 2; }, 10000));
    for (int column = 0; column < CPexReportPageCallStack::kColumnCount; ++column)
        EXPECT_GT(page.m_listStack.GetColumnWidth(column), 0) << column;

    // A typed record number is queried anew: event 7 recorded no stack, so the host's text
    // is the only row; event 100 is the twentieth of the task.
    typeInto(CPexReportPageCallStack::kRecord, "7");
    clickWhenIdle(CPexReportPageCallStack::kRefreshButton);
    ASSERT_TRUE(PumpUntil([&] { return page.m_listStack.GetItemCount() == 1 && !page.m_bRequery; }, 60000));
    EXPECT_EQ(cell(0, 0), "No call stack for record 7");
    typeInto(CPexReportPageCallStack::kRecord, "100");
    clickWhenIdle(CPexReportPageCallStack::kRefreshButton);
    ASSERT_TRUE(PumpUntil([&] { return page.m_strInterval == "20" && page.m_listStack.GetItemCount() == 4; }, 60000))
        << page.m_strInterval.GetString();
    EXPECT_EQ(page.m_strQRECN, "100");
    EXPECT_EQ(cell(2, 4), "get_key") << "the second run's stack";

    // The spinner steps one event, onto the last one too; beyond it there is no more data.
    QToolButton* up = page.GetDlgItem(CPexReportPageCallStack::kSpin)->GetWidget()->findChild<QToolButton*>("up");
    ASSERT_NE(up, nullptr);
    ASSERT_TRUE(idle());
    QTest::mouseClick(up, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return page.m_strInterval == "21"; }, 60000)) << page.m_strInterval.GetString();
    EXPECT_EQ(page.m_strQRECN, "105");
    typeInto(CPexReportPageCallStack::kInterval, "599");
    ASSERT_TRUE(idle());
    QTest::mouseClick(up, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return page.m_strInterval == "600"; }, 60000)) << page.m_strInterval.GetString();
    EXPECT_EQ(page.m_strQRECN, "3000");
    ASSERT_TRUE(idle());
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_TRUE(PumpUntil([&] { return page.m_strLastMessage == CPexReportPageCallStack::kNoMoreData; }, 10000))
        << page.m_strLastMessage.GetString();
    EXPECT_EQ(page.m_strInterval, "600");
    // And back onto the first event; before it there is no more data either.
    QToolButton* down = page.GetDlgItem(CPexReportPageCallStack::kSpin)->GetWidget()->findChild<QToolButton*>("down");
    ASSERT_NE(down, nullptr);
    typeInto(CPexReportPageCallStack::kInterval, "2");
    ASSERT_TRUE(idle());
    QTest::mouseClick(down, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return page.m_strInterval == "1"; }, 60000)) << page.m_strInterval.GetString();
    EXPECT_EQ(page.m_strQRECN, "5");
    ASSERT_TRUE(idle());
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_TRUE(PumpUntil([&] { return page.m_strLastMessage == CPexReportPageCallStack::kNoMoreData; }, 10000))
        << page.m_strLastMessage.GetString();
    EXPECT_EQ(page.m_strInterval, "1");
}

namespace
{
// What keeps a sheet's frame from closing, for a failure's text.
std::string CloseStateText(CWnd* frame, CAppPropertySheet* sheet)
{
    std::ostringstream out;
    if (auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(frame); child && IsWindow(child->GetSafeHwnd()))
        out << "busy " << child->IsBusy() << " sql " << child->IsSQLRunning() << " answer "
            << child->IsWaitingForAnswer();
    if (sheet && IsWindow(sheet->GetSafeHwnd()))
    {
        out << " sheet busy " << sheet->IsHostedBusy() << " sql " << sheet->IsHostedSQLRunning();
        if (CODBCDataManager* running = sheet->GetRunningPageDataManager())
            out << " page statement running " << running->IsRunning() << " canceling " << running->IsCanceling();
        if (CODBCDataManager* own = sheet->GetHostedDataManager())
            out << " sheet statement running " << own->IsRunning() << " canceling " << own->IsCanceling();
    }
    return out.str();
}
} // namespace

// TRACE1 → "Events with call stacks over time": the graph window makes the trace view, the
// flyover of an event's bar ends with that event's call stack from the host, and the bar's
// menu offers "Display call stack", which opens the record's sheet at the event's stack.
TEST_F(TraceUserPathTest, ATraceGraphsFlyoverEndsWithTheEventsStackAndItsMenuOpensTheStack)
{
    // As the program's start installs them.
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    CPexCollection* trace = PexlabCollection("TRACE1");
    ASSERT_NE(trace, nullptr);
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* shown = nullptr;
    OpenRowGraph(trace, "Events with call stacks over time", true, window, shown);
    if (HasFatalFailure())
        return;
    auto* view = dynamic_cast<CVantrelGVGraphView*>(shown);
    ASSERT_NE(view, nullptr) << shown->GetRuntimeClass()->m_lpszClassName;
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_GT(manager->m_lRecordCount, 0);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            view->GetWidget()->repaint();
            return view->m_strStateText.IsEmpty() && GraphBarPoint(*view, 0).x >= 0;
        },
        15000))
        << view->m_strStateText.ToStdString();
    ASSERT_TRUE(PumpUntil([&] { return !view->IsBusy() && !view->IsSQLRunning(); }, 30000));

    // The last tall job bar of the page (the first events' bars are too low to point at): a
    // job event with a stack, whose flyover ends with the host's stack of its record, QSYS's
    // program without its library.
    CVantrelPreferences::SetString("TipInitialDelay", "100", TRUE);
    CPoint bar(-1, -1);
    int index = -1;
    for (int i = manager->GetPageBarCount() - 1; i >= 0 && index < 0; --i)
    {
        const CPoint at = GraphBarPoint(*view, i);
        std::unique_ptr<SRGraphPosition> hit(at.x >= 0 ? view->GetGraph()->GetPosition(at) : nullptr);
        if (hit && hit->hit && hit->group == 0 && hit->index == i)
            bar = at, index = i;
    }
    ASSERT_GE(index, 0) << "a job bar of the page";
    CString record;
    manager->GetFieldValue("QRECN", record, manager->BarToRecord(index + 1));
    record.Trim();
    ASSERT_GT(TextToInt(record), 0);
    QWidget* widget = view->GetWidget();
    QMouseEvent move(QEvent::MouseMove, QPointF(bar.x, bar.y), widget->mapToGlobal(QPointF(bar.x, bar.y)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    ASSERT_TRUE(PumpUntil([&] { return view->m_toolTip.IsTipShown() != FALSE; }, 30000))
        << view->m_strHoverText.ToStdString() << Logged().right(2000).toStdString();
    EXPECT_EQ(view->m_strEventType, "JOB");
    EXPECT_EQ(view->m_strRecordNumber, record);
    EXPECT_TRUE(view->m_bCallStackAvailable);
    const CString tip = view->m_strTipText;
    const CString stack = tip.Mid(tip.Find("\r\n001  "));
    EXPECT_EQ(stack.Find("\r\n001  QCMD::QCMD::main\r\n002  "), 0) << stack.ToStdString();
    EXPECT_GE(stack.Find("\r\n002  APPLIB/ORDENTRY::"), 0) << stack.ToStdString();
    EXPECT_LT(stack.Find("QSYS/"), 0) << stack.ToStdString();
    EXPECT_EQ(stack.Right(2), "\r\n");
    int lines = 0;
    for (const QString& line : QString(stack.GetString()).split("\r\n", Qt::SkipEmptyParts))
    {
        ++lines;
        EXPECT_LE(line.size(), 90) << line.toStdString();
        EXPECT_TRUE(line.startsWith(QString("%1  ").arg(lines, 3, 10, QChar('0')))) << line.toStdString();
    }
    EXPECT_EQ(lines, 4) << "the host's four levels of record " << record.ToStdString();

    // A right click on the bar: the trace definition's menu offers the call stack, which
    // opens the record's sheet at the event's stack.
    PopupItemStates states;
    ChooseFromPopupWhenShown(CVantrelGVGraphView::kDisplayCallStack, &states);
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      widget->mapTo(widget->window(), QPoint(bar.x, bar.y)));
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(CVantrelGVGraphView::kDisplayCallStack) > 0; }, 60000))
        << Logged().right(2000).toStdString();
    EXPECT_TRUE(states.enabled[CVantrelGVGraphView::kDisplayCallStack]);
    auto* definition = dynamic_cast<CPexDataDefinition*>(view->GetReportDefinition());
    ASSERT_NE(definition, nullptr);
    EXPECT_TRUE(definition->m_bCallStackAvailable);
    EXPECT_EQ(definition->m_strQTITY, "JOB");
    CPexReportPropSheet* sheet = ModelessSheetWhen<CPexReportPropSheet>(
        [](CPexReportPropSheet& open) { return open.m_bCallStackPage && open.GetSafeHwnd(); }, 60000);
    ASSERT_NE(sheet, nullptr) << Logged().right(3000).toStdString();
    m_sheets.push_back(sheet->GetSafeHwnd());
    EXPECT_EQ(sheet->m_strQRECN, record);
    EXPECT_FALSE(view->IsBusy()) << "the guards clear the busy mark";

    // Properties, Collection from the same menu: the trace collection's own sheet, read
    // from the host.
    // The record's sheet stands in a frame of its own over the graph: it closes first.
    const HWND sheetHandle = sheet->GetSafeHwnd();
    CWnd* host = sheet->GetHostWindow();
    CWnd* hostFrame = host ? host->GetParentFrame() : nullptr;
    if (hostFrame && hostFrame != window)
    {
        // A close while the sheet's statement runs only cancels it: close again, as a user
        // would, once the cancelled statement has had its time, until the frame goes.
        const HWND frameHandle = hostFrame->GetSafeHwnd();
        QElapsedTimer sinceClose;
        sinceClose.start();
        ::SendMessage(frameHandle, WM_CLOSE, 0, 0);
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                if (!IsWindow(sheetHandle))
                    return true;
                if (IsWindow(frameHandle) && sinceClose.elapsed() > 3000)
                {
                    sinceClose.restart();
                    ::SendMessage(frameHandle, WM_CLOSE, 0, 0);
                }
                return false;
            },
            120000))
            << "frame " << IsWindow(frameHandle) << " " << CloseStateText(hostFrame, sheet) << "\n"
            << Logged().right(3000).toStdString();
    }
    else
    {
        sheet->DestroyWindow();
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(sheetHandle); }, 15000));
    }
    window->MDIActivate();
    ASSERT_TRUE(PumpUntil([&] { return !view->IsBusy() && !QApplication::activePopupWidget(); }, 15000));
    PopupItemStates collectionStates;
    ChooseFromPopupWhenShown(ID_GRAPH_COLLECTION, &collectionStates);
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      widget->mapTo(widget->window(), QPoint(bar.x, bar.y)));
    ASSERT_TRUE(PumpUntil([&] { return collectionStates.enabled.count(ID_GRAPH_COLLECTION) > 0; }, 15000))
        << collectionStates.enabled.size() << " items " << Logged().right(2000).toStdString();
    CPexCollectionSheet* collectionSheet = ModelessSheetWhen<CPexCollectionSheet>(
        [](CPexCollectionSheet& open) { return open.GetSafeHwnd() && open.m_pageGen.m_bInitDone; }, 60000);
    ASSERT_NE(collectionSheet, nullptr) << Logged().right(3000).toStdString();
    m_sheets.push_back(collectionSheet->GetSafeHwnd());
    EXPECT_EQ(collectionSheet->m_record.m_strCollectionName, "TRACE1");
    EXPECT_EQ(collectionSheet->m_record.m_strLibraryName, "PEXLAB");
}

// Gavrex → PEX objects: the host's trace management collections, newest first, with the
// values of their object descriptions; the server library's own object is not listed.
TEST_F(TraceUserPathTest, ThePexObjectsListTheHostsTraceManagementCollectionsNewestFirst)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Gavrex"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Gavrex", "PEX objects"}) != nullptr; }, 30000));
    Open({"Gavrex", "PEX objects"}, false);
    const std::vector<CPexCollection*> listed =
        ListedOnce<CPexCollection, CFolderPexSubRoot>("the PEX objects list the host's management collections");
    QStringList names;
    for (CPexCollection* object : listed)
        names << QString::fromUtf8(object->GetCollectionName().GetString());
    EXPECT_EQ(names, QStringList({"MGTPEX2", "MGTPEX1"})) << Logged().right(3000).toStdString();
    ASSERT_EQ(listed.size(), 2u);
    // The rows as the list shows them.
    auto& rows = m_list->GetListCtrl();
    const int row = ListRowOf(listed[1]);
    EXPECT_EQ(rows.GetItemText(row, 0), "MGTPEX1");
    EXPECT_EQ(rows.GetItemText(row, 1), "PEXLAB");
    EXPECT_EQ(rows.GetItemText(row, 2), "50");
    EXPECT_EQ(rows.GetItemText(row, 6), "Overnight batch trace");
    EXPECT_LT(ListRowOf(listed[0]), row) << "newest first";
}

// A trace report's row menu, Properties then Collection: the properties sheet of the
// report's own collection opens over the data viewer with the host's values.
TEST_F(TraceUserPathTest, AReportsCollectionCommandOpensTheCollectionsProperties)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    CPexCollection* trace = PexlabCollection("TRACE1");
    ASSERT_NE(trace, nullptr);
    UINT report = 0;
    CVantrelSQLChildWnd* window = OpenFirstCatalogueReport(trace, report);
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Model(*view)->rowCount() > 0 && !view->IsListBusy(); }, 30000));

    ListRowMouse::ClickRow(view->GetListCtrl(), 0);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_PEX_PROPERTIES_COLLECTION, &states);
    ListRowMouse::RightClickRow(view->GetListCtrl(), 0);
    CPexCollectionSheet* sheet = ModelessSheetWhen<CPexCollectionSheet>(
        [](CPexCollectionSheet& shown) { return shown.m_pageGen.m_bInitDone != FALSE; }, 30000);
    ASSERT_NE(sheet, nullptr) << "Collection offered: " << states.enabled.count(ID_PEX_PROPERTIES_COLLECTION) << " "
        << Logged().right(3000).toStdString();
    m_sheets.push_back(sheet->GetSafeHwnd());
    EXPECT_TRUE(states.enabled[ID_PEX_PROPERTIES_COLLECTION]);
    EXPECT_EQ(sheet->m_record.m_strLibraryName, "PEXLAB");
    EXPECT_EQ(sheet->m_record.m_strCollectionName, "TRACE1");
    EXPECT_EQ(sheet->m_record.m_strTotalEvents, trace->GetColData().m_strTotalEvents);
    EXPECT_FALSE(sheet->m_record.m_strTotalEvents.IsEmpty());
    std::vector<CString> captions;
    for (int i = 0; i < sheet->GetPageCount(); ++i)
        captions.push_back(static_cast<CAppPropertyPage*>(sheet->GetPage(i))->m_strTitle);
    EXPECT_NE(std::find(captions.begin(), captions.end(), CString("Events")), captions.end())
        << "the pages of a ready trace";
}

// "Split collection..." from a trace collection's row menu opens the split dialog over the
// host's run information. A name or library the host could not take is answered in the
// dialog, which stays open; the range shortened on the end picker by keys then becomes a
// collection of the host with that range's events, and the refreshed list shows it.
TEST_F(TraceUserPathTest, ACollectionSplitFromItsRowMenuMakesTheNewCollectionOnTheHost)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    CPexCollection* trace = PexlabCollection("TRACE1");
    ASSERT_NE(trace, nullptr);
    const int listRow = ListRowOf(trace);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    using Dlg = CVantrelSplitCollectionDlg;
    const auto type = [](Dlg& dialog, int id, const QString& text)
    {
        QWidget* edit = dialog.GetDlgItem(id)->GetWidget();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    };
    CString total, seriesEnabled, nameRefusal, libraryRefusal, rangeStart, rangeEnd;
    std::map<int, int> spareWidth;
    bool stayedOpen = false;
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_COLLECTION_SPLIT, &states);
    const bool shown = AnswerModalDuring<Dlg>(
        [&](Dlg& dialog)
        {
            total = ControlText(dialog, Dlg::IDC_SPLIT_TOTAL);
            for (int id : {Dlg::IDC_SPLIT_FROM, Dlg::IDC_SPLIT_TO})
                if (auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id)->GetWidget()))
                    spareWidth[id] = SpareTextWidth(*edit);
            seriesEnabled = dialog.GetDlgItem(Dlg::IDC_SPLIT_SERIES)->IsWindowEnabled() ? "yes" : "no";
            type(dialog, Dlg::IDC_SPLIT_NAME, "1PART");
            ClickDialogControl(dialog, IDOK);
            nameRefusal = DialogMessage(dialog);
            type(dialog, Dlg::IDC_SPLIT_NAME, "t1part");
            type(dialog, Dlg::IDC_SPLIT_TARGET, "PEX LAB");
            ClickDialogControl(dialog, IDOK);
            libraryRefusal = DialogMessage(dialog);
            stayedOpen = dialog.IsWindowVisible() != FALSE;
            type(dialog, Dlg::IDC_SPLIT_TARGET, "pexlab");
            // Ten seconds off the end and ten on the start: the seconds are each picker's last
            // field, and a field stops at its end (an end at :00 or a start at :59 would not move).
            for (const auto& [id, key] : {std::pair{Dlg::IDC_SPLIT_END_PICKER, Qt::Key_Down},
                                          std::pair{Dlg::IDC_SPLIT_START_PICKER, Qt::Key_Up}})
            {
                QWidget* picker = dialog.GetDlgItem(id)->GetWidget();
                picker->setFocus();
                QTest::keyClick(picker, Qt::Key_End);
                for (int i = 0; i < 10; ++i)
                    QTest::keyClick(picker, key);
            }
            ClickDialogControl(dialog, IDOK);
            rangeStart = dialog.m_strRangeStart;
            rangeEnd = dialog.m_strRangeEnd;
        },
        [&] { RightClickRow(listRow); });
    ASSERT_TRUE(shown) << "Split offered: " << states.enabled[ID_COLLECTION_SPLIT]
                       << Logged().right(3000).toStdString();
    EXPECT_EQ(total, trace->GetColData().m_strTotalEvents);
    EXPECT_EQ(total, "3000");
    EXPECT_EQ(seriesEnabled, "no") << "a trace is cut by one range only";
    // The range's read-only fields show their whole 26-character timestamps at the dialog's own size.
    ASSERT_EQ(spareWidth.size(), 2u);
    for (const auto& [id, spare] : spareWidth)
        EXPECT_GE(spare, 0) << "field " << id;
    EXPECT_EQ(nameRefusal, "The collection name is invalid.  It must be 10 characters or less.");
    EXPECT_EQ(libraryRefusal, CVantrelSplitCollectionDlg::kBadLibraryText);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(rangeStart.GetLength(), 26) << rangeStart.ToStdString();
    EXPECT_TRUE(rangeStart.Right(7) == ".000000" && rangeEnd.Right(7) == ".999999")
        << rangeStart.ToStdString() << " " << rangeEnd.ToStdString();

    const auto made = [&]
    {
        LookupRows rows;
        return RunLookupQueryOnDataManager(kSystem,
                                           "SELECT FLAGS FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'GV' AND LIBNAME = "
                                           "'PEXLAB' AND COLNAME = 'T1PART'",
                                           {}, 1, nullptr, rows) &&
               !rows.rows.empty();
    };
    ASSERT_TRUE(PumpUntil(made, 60000)) << Logged().right(3000).toStdString();
    const auto count = [&](const char* member, const CString& where)
    {
        LookupRows rows;
        RunStatementOnDataManager(kSystem, CString("DROP ALIAS QGPL/H82") + member, nullptr);
        EXPECT_TRUE(RunStatementOnDataManager(
            kSystem, CString("CREATE ALIAS QGPL/H82") + member + " FOR PEXLAB/QAYPETIDX(" + member + ")", nullptr));
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, CString("SELECT COUNT(*) AS N FROM QGPL/H82") + member + where,
                                                {}, 1, nullptr, rows));
        return rows.rows.empty() ? CString() : CString(rows.Value(0, "N")).Trim();
    };
    const CString inRange = count("TRACE1", " WHERE QTITSP BETWEEN '" + rangeStart + "' AND '" + rangeEnd + "'");
    EXPECT_EQ(count("T1PART", CString()), inRange);
    EXPECT_GT(TextToInt(inRange), 0);
    EXPECT_LT(TextToInt(inRange), 3000) << "the pickers shortened the range";
    EXPECT_TRUE(Logged().contains("Split of collection successful")) << Logged().right(2000).toStdString();

    EXPECT_TRUE(ShownAfterRefresh("T1PART")) << "the refreshed list shows the new collection";
}

// The host's own running session ended from its row menu in its library: "End and create
// database files..." opens the end-trace dialog, whose choice goes to the host as a batch
// job; the host writes the member chosen and the refreshed list shows the new collection.
TEST_F(TraceUserPathTest, AHostSessionEndedFromItsRowMenuIntoDatabaseFilesIsListedAsACollection)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const DrainedQueue drained;
    CPexCollection* session = PexlabCollection("HOSTSSN");
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(session->GetFolderType(), CPexCollection::kActive);
    ASSERT_FALSE(session->IsProductCollector());

    PopupItemStates states;
    CString offered;
    ASSERT_TRUE(AnswerRowCommand<CPexEndPEXDlg>(ListRowOf(session), ID_PEX_END_CREATE_DB_FILES, states,
                                                [&](CPexEndPEXDlg& dialog)
                                                {
                                                    dialog.GetDlgItem(IDC_PEX_END_LIBRARY)->GetWindowText(offered);
                                                    TypeKeysInto(dialog, IDC_PEX_END_COLLECTION, "uprun");
                                                    TypeKeysInto(dialog, IDC_PEX_END_TEXT, "Ended by hand");
                                                    ClickDialogControl(dialog, IDOK);
                                                }))
        << Logged().right(3000).toStdString();
    EXPECT_TRUE(states.enabled[ID_PEX_END_CREATE_DB_FILES]);
    EXPECT_EQ(offered, "PEXLAB") << "the session's own library";
    ASSERT_TRUE(QueueRanEach(1));
    const CommandInfo submitted = CRemoteCommand::GetCommandInfoAt(0);
    EXPECT_NE(submitted.m_strCommand.Find("JOB(QENDPEX)"), -1) << submitted.m_strCommand.GetString();

    // The batch job ends the session into PEXLAB's files: F5 until the list shows UPRUN.
    EXPECT_TRUE(ShownAfterRefresh("UPRUN")) << "the refreshed list shows the ended session's collection";
    const LookupRows rows = RunInformation("UPRUN", "QRNDSC, QRNDFN");
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(CString(rows.Value(0, "QRNDSC")).Trim(), "ENDED BY HAND") << "the description as the command had it";
    EXPECT_EQ(CString(rows.Value(0, "QRNDFN")).Trim(), "HOSTDFN");
}

// The collector's running collection deleted from its row menu in its library: the
// question comes in the main window's message bar, Yes ends the collection without its
// data and removes its rows on the host, and the refreshed list no longer shows it.
TEST_F(TraceUserPathTest, ARunningCollectionDeletedFromItsRowMenuIsEndedOnTheHostAfterItsQuestion)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const DrainedQueue drained;
    CPexCollection* live = PexlabCollection("LIVE1");
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(live->GetFolderType(), CPexCollection::kActive);
    const int listRow = ListRowOf(live);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    ASSERT_TRUE(PumpUntil([] { return !CVantrelAppWnd::IsPrecreatingConnections(); }, 60000));
    QCoreApplication::sendPostedEvents();
    m_window->m_bAskInMessageBar = true;
    MessageBarYes yes(m_window->GetMsgBar(),
                      "PEX collection LIVE1 will be permanently deleted and the data gathered will be lost!  Are you "
                      "sure?");
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_FOLDER_DELETE, &states);
    RightClickRow(listRow);
    ASSERT_TRUE(PumpUntil([&] { return yes.Clicked() && CRemoteCommand::GetCommandCount() == 2; }, 15000))
        << "offered " << states.enabled[ID_FOLDER_DELETE] << ", clicked " << yes.Clicked() << ", queued "
        << CRemoteCommand::GetCommandCount() << ", bar " << m_window->GetMsgBar().GetMessageText().GetString()
        << ", asked " << m_window->m_questions.size();
    ASSERT_TRUE(QueueRanEach(2));
    EXPECT_NE(CRemoteCommand::GetCommandInfoAt(0).m_strCommand.Find("DATAOPT(*DELETE) COLNAME(LIVE1)"), -1);
    LookupRows rows;
    EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT PACSTS FROM PEXLAB/QAZKMGVCI WHERE PACNAM = 'LIVE1'", {},
                                            1, nullptr, rows));
    EXPECT_TRUE(rows.rows.empty()) << "the session's row is gone";
    EXPECT_TRUE(ShownAfterRefresh("LIVE1", false)) << "the refreshed list no longer shows LIVE1";
}

// A trace management collection object from the PEX objects list: its row menu's "Create
// PEX database files..." opens the convert dialog with the object's values, and on OK the
// host writes the member and deletes the command's user space; the library lists it.
TEST_F(TraceUserPathTest, AManagementCollectionObjectsRowMenuCreatesItsDatabaseFilesOnTheHost)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const DrainedQueue drained;
    Open({"Gavrex"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Gavrex", "PEX objects"}) != nullptr; }, 30000));
    Open({"Gavrex", "PEX objects"}, false);
    CPexCollection* object = nullptr;
    for (CPexCollection* listed :
         ListedOnce<CPexCollection, CFolderPexSubRoot>("the PEX objects list the host's management collections"))
        if (listed->GetCollectionName() == "MGTPEX1")
            object = listed;
    ASSERT_NE(object, nullptr);
    PopupItemStates states;
    CString library;
    CString description;
    ASSERT_TRUE(
        AnswerRowCommand<CConvertPexDataDlg>(ListRowOf(object), ID_PEX_CREATE_COLLECTION, states,
                                             [&](CConvertPexDataDlg& dialog)
                                             {
                                                 dialog.GetDlgItem(IDC_PEX_CONVERT_LIBRARY)->GetWindowText(library);
                                                 dialog.GetDlgItem(IDC_PEX_CONVERT_TEXT)->GetWindowText(description);
                                                 TypeKeysInto(dialog, IDC_PEX_CONVERT_MEMBER, "objrun");
                                                 ClickDialogControl(dialog, IDOK);
                                             }))
        << Logged().right(3000).toStdString();
    EXPECT_TRUE(states.enabled[ID_PEX_CREATE_COLLECTION]);
    EXPECT_EQ(library, "PEXLAB");
    EXPECT_EQ(description, "Overnight batch trace");
    ASSERT_TRUE(QueueRanEach(2));
    LookupRows rows = RunInformation("OBJRUN", "QRNDSC");
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(CString(rows.Value(0, "QRNDSC")).Trim(), "Overnight batch trace");
    EXPECT_TRUE(
        RunLookupQueryOnDataManager(kSystem,
                                    "SELECT OBJNAME FROM TABLE(QSYS2.OBJECT_STATISTICS('QUSRSYS', '*USRSPC')) X "
                                    "WHERE OBJNAME = 'OBJRUN'",
                                    {}, 1, nullptr, rows));
    EXPECT_TRUE(rows.rows.empty()) << "the command's user space was deleted";
}

// A trace analysis from a collection's row menu: Analyses → "Events by type in a time range"
// asks the time filter for the range; the start moved on by keys reaches the host, whose
// analysis counts the events of that range only.
TEST_F(TraceUserPathTest, ARowsTimeFilteredAnalysisCountsTheHostsEventsOfThePickedRange)
{
    CVantrelPreferences::SetString("PEXTimeFiltering", "1", FALSE);
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVEVT", nullptr);
    CPexCollection* trace = PexlabCollection("TRACE1");
    ASSERT_NE(trace, nullptr);
    const int listRow = ListRowOf(trace);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    constexpr UINT kEventsInRange = 39120 + 40;
    PopupItemStates states;
    ChooseFromPopupWhenShown(kEventsInRange, &states);
    CString start, end, passedStart, passedEnd;
    bool answered = false;
    const bool shown = AnswerModalDuring<CPexTimeFilteringDlg>(
        [&](CPexTimeFilteringDlg& dialog)
        {
            // Ten seconds on from the start and off the end: a seconds field stops at its end,
            // and the two cannot both be there for a 31-second trace.
            for (const auto& [id, key] : {std::pair{2477, Qt::Key_Up}, std::pair{2478, Qt::Key_Down}})
            {
                QWidget* picker = dialog.GetDlgItem(id)->GetWidget();
                picker->setFocus();
                QTest::keyClick(picker, Qt::Key_End);
                for (int i = 0; i < 10; ++i)
                    QTest::keyClick(picker, key);
            }
            ClickDialogControl(dialog, IDOK);
            start = dialog.m_strNewStartTime;
            end = dialog.m_strNewEndTime;
            passedStart = dialog.m_strStartTime;
            passedEnd = dialog.m_strEndTime;
            answered = true;
        },
        [&]
        {
            RightClickRow(listRow);
            PumpUntil([&] { return answered; }, 30000);
        });
    ASSERT_TRUE(shown) << "offered: " << states.enabled.count(kEventsInRange) << Logged().right(3000).toStdString();
    // The filter opens on the collection's own run, the range of its row.
    EXPECT_EQ(passedStart, trace->m_strCollectionStart);
    EXPECT_LT(passedStart, passedEnd) << "a trace that was never suspended keeps its run's end";
    ASSERT_EQ(start.Right(7), ".000000");
    ASSERT_EQ(end.Right(7), ".999999");

    LookupRows counted;
    const auto analysed = [&]
    {
        return RunLookupQueryOnDataManager(kSystem,
                                           "SELECT QTITY, QTISTY, EVENTS, STARTTS, ENDTS FROM PEXLAB/QAZKMGVEVT "
                                           "WHERE COLNAME = 'TRACE1' ORDER BY QTITY, QTISTY",
                                           {}, 0, nullptr, counted) &&
               !counted.rows.empty();
    };
    const auto callLines = [&]
    {
        QString lines;
        for (const QString& line : Logged().split('\n'))
            if (line.contains("QZKMGVEVTS") || line.contains("QAZKMDBKT"))
                lines += line.left(400) + "\n";
        return lines.toStdString();
    };
    ASSERT_TRUE(PumpUntil(analysed, 60000)) << callLines();
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85RANGE", nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/H85RANGE FOR PEXLAB/QAYPETIDX(TRACE1)", nullptr));
    LookupRows expected, all;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT QTITY, QTISTY, COUNT(*) AS N FROM QGPL/H85RANGE WHERE QTITSP "
                                            "BETWEEN ? AND ? GROUP BY QTITY, QTISTY ORDER BY QTITY, QTISTY",
                                            {start, end}, 0, nullptr, expected));
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT COUNT(*) AS N FROM QGPL/H85RANGE", {}, 1, nullptr, all));
    ASSERT_EQ(counted.rows.size(), expected.rows.size());
    int inRange = 0;
    for (size_t i = 0; i < expected.rows.size(); ++i)
    {
        EXPECT_EQ(counted.Value(i, "QTITY").Trim(), expected.Value(i, "QTITY").Trim()) << i;
        EXPECT_EQ(counted.Value(i, "EVENTS").Trim(), expected.Value(i, "N").Trim()) << i;
        EXPECT_EQ(counted.Value(i, "STARTTS").Trim(), start);
        EXPECT_EQ(counted.Value(i, "ENDTS").Trim(), end);
        inRange += TextToInt(expected.Value(i, "N"));
    }
    EXPECT_LT(inRange, TextToInt(all.Value(0, "N"))) << "the shortened range leaves events out";
    EXPECT_GT(inRange, 0);
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85RANGE", nullptr);
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVEVT", nullptr);
}

// The analyses chooser of a collection's row menu runs the trace summary ticked in it: the
// host's table of the trace's events by job and program holds every event of the trace, and
// its system index the trace with the same count.
TEST_F(TraceUserPathTest, TraceSummariesChosenFromTheRowsAnalysesCountTheHostsEventsByJobAndProgram)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVS_TRACE1", nullptr);
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVX", nullptr);
    CPexCollection* trace = PexlabCollection("TRACE1");
    ASSERT_NE(trace, nullptr);
    const int listRow = ListRowOf(trace);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    constexpr UINT kAnalyzeCollection = 33831;
    auto answer = std::make_shared<SummaryPrompterAnswer>();
    AnswerNextSummaryPrompter({"QZKMSUMGV", "QZKMSYSGV"}, false, true, answer);
    PopupItemStates states;
    ChooseFromPopupWhenShown(kAnalyzeCollection, &states);
    RightClickRow(listRow);
    ASSERT_TRUE(PumpUntil([&] { return answer->shown; }, 30000))
        << "the menu offered Analyze Collection: " << states.enabled.count(kAnalyzeCollection) << "\n"
        << Logged().right(1500).toStdString();

    LookupRows summary;
    LookupRows index;
    const auto made = [&]
    {
        return RunLookupQueryOnDataManager(kSystem,
                                           "SELECT JOBNAME, PGMNAME, EVENTS FROM PEXLAB/QAZKMGVS_TRACE1 "
                                           "ORDER BY EVENTS DESC",
                                           {}, 0, nullptr, summary) &&
               !summary.rows.empty() &&
               RunLookupQueryOnDataManager(kSystem,
                                           "SELECT EVENTS FROM PEXLAB/QAZKMGVX WHERE LIBNAME = 'PEXLAB' AND "
                                           "COLNAME = 'TRACE1'",
                                           {}, 0, nullptr, index) &&
               !index.rows.empty();
    };
    ASSERT_TRUE(PumpUntil(made, 60000)) << Logged().right(3000).toStdString();
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85SUMIDX", nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/H85SUMIDX FOR PEXLAB/QAYPETIDX(TRACE1)", nullptr));
    const int events = TextToInt(HostValue("SELECT COUNT(*) AS N FROM QGPL/H85SUMIDX", "N"));
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85SUMIDX", nullptr);
    ASSERT_GT(events, 0);
    int summed = 0;
    int withProgram = 0;
    for (size_t i = 0; i < summary.rows.size(); ++i)
    {
        EXPECT_EQ(CString(summary.Value(i, "JOBNAME")).Trim(), "ORDENTRY") << i;
        summed += TextToInt(summary.Value(i, "EVENTS"));
        if (!CString(summary.Value(i, "PGMNAME")).Trim().IsEmpty())
            withProgram += TextToInt(summary.Value(i, "EVENTS"));
    }
    EXPECT_EQ(summed, events);
    EXPECT_GT(withProgram, 0) << "the events with call stacks are counted by their program";
    EXPECT_LT(withProgram, events);
    EXPECT_EQ(TextToInt(index.Value(0, "EVENTS")), events);
    QCoreApplication::processEvents();
    for (const CString& text : m_window->GetMessageBarTexts())
        EXPECT_EQ(text.Find("holds no text"), -1) << text.GetString();
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVS_TRACE1", nullptr);
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVX", nullptr);
}

// A trace's "Events by type" graph from its row menu draws a bar of each event type and
// subtype the host holds, as high as the host's count of them.
TEST_F(TraceUserPathTest, ATracesEventsByTypeGraphDrawsTheHostsCountOfEachTypeAndSubtype)
{
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    CPexCollection* trace = PexlabCollection("TRACE1");
    ASSERT_NE(trace, nullptr);
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    OpenRowGraph(trace, "Events by type", true, window, view);
    if (HasFatalFailure())
        return;
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !view->IsBusy() && !view->IsSQLRunning(); }, 30000));

    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85TYPES", nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/H85TYPES FOR PEXLAB/QAYPETIDX(TRACE1)", nullptr));
    LookupRows expected;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT QTITY, QTISTY, COUNT(*) AS N FROM QGPL/H85TYPES GROUP BY QTITY, "
                                            "QTISTY ORDER BY QTITY, QTISTY",
                                            {}, 0, nullptr, expected));
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85TYPES", nullptr);
    ASSERT_GT(expected.rows.size(), 1u);
    std::map<std::pair<int, int>, int> hosts;
    for (size_t i = 0; i < expected.rows.size(); ++i)
        hosts[{TextToInt(expected.Value(i, "QTITY")), TextToInt(expected.Value(i, "QTISTY"))}] =
            TextToInt(expected.Value(i, "N"));
    ASSERT_EQ(manager->GetPageBarCount(), static_cast<int>(hosts.size()));
    std::map<std::pair<int, int>, int> drawn;
    for (int bar = 0; bar < manager->GetPageBarCount(); ++bar)
    {
        CString type, subtype, events;
        const long record = manager->BarToRecord(bar + 1);
        manager->GetFieldValue("QTITY", type, record);
        manager->GetFieldValue("QTISTY", subtype, record);
        manager->GetFieldValue("EVENTS", events, record);
        drawn[{TextToInt(type), TextToInt(subtype)}] = TextToInt(events);
    }
    EXPECT_EQ(drawn, hosts);
    window->DestroyWindow();
}

// A library's SQL tables list each analysis's output tables as the host's catalogue holds
// them: the trace summary of a collection is a row of "Trace summary", and its double click
// opens the table's rows in a data viewer.
TEST_F(TraceUserPathTest, ALibrarysTraceSummaryListsTheHostsTableAndItsRowOpensTheTable)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    if (HostValue("SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'PEXLAB' AND TABLE_NAME = "
                  "'QAZKMGVS_TRACE1'",
                  "TABLE_NAME")
            .IsEmpty())
    {
        ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CALL QZKMGUI/QZKMSUMGV('PEXLAB', 'TRACE1')", nullptr));
    }
    const CString text = HostValue("SELECT TABLE_TEXT FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'PEXLAB' AND "
                                   "TABLE_NAME = 'QAZKMGVS_TRACE1'",
                                   "TABLE_TEXT");
    const int rows = TextToInt(HostValue("SELECT COUNT(*) AS N FROM PEXLAB/QAZKMGVS_TRACE1", "N"));
    ASSERT_GT(rows, 0);
    const CString name = text.IsEmpty() ? CString("QAZKMGVS_TRACE1") : CString(text).TrimLeft();

    const std::vector<CPexCollection*> tables = PexlabAnalysisRows("Trace summary");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables.front()->GetValue(0), name);
    EXPECT_TRUE(tables.front()->m_bSQLTable);
    EXPECT_EQ(tables.front()->m_strSQLObjectName, "QAZKMGVS_TRACE1");

    CVantrelSQLChildWnd* window = OpenListedReport(name);
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->GetDefinition()->m_strSQL.Find("PEXLAB/QAZKMGVS_TRACE1"), -1)
        << view->GetDefinition()->m_strSQL.GetString();
    EXPECT_EQ(Model(*view)->rowCount(), rows);
    window->DestroyWindow();
}

// A library's Statistics hierarchy lists the host's statistics report of the hierarchical
// statistics trace: the row is that trace's collection over the report's table, with the
// reported job and hierarchy taken from the table's comment.
TEST_F(TraceUserPathTest, ALibrarysStatisticsHierarchyListsTheStatisticsTraceOverItsReportTable)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const int rows = TextToInt(HostValue("SELECT COUNT(*) AS N FROM PEXLAB/PEXSTATSHIER_STATHIER_PGM", "N"));
    ASSERT_GT(rows, 0);
    const std::vector<CPexCollection*> tables = PexlabAnalysisRows("Statistics hierarchy");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(tables.size(), 1u);
    CPexCollection& table = *tables.front();
    EXPECT_EQ(table.GetCollectionName(), "STATHIER");
    EXPECT_TRUE(table.m_bSQLTable);
    EXPECT_EQ(table.m_strSQLObjectName, "PEXSTATSHIER_STATHIER_PGM");
    EXPECT_EQ(table.GetValueByName("COL"), "STATHIER");
    EXPECT_EQ(table.GetValueByName("JOB"), "ORDENTRY/QPGMR/123456: Order programs");
    EXPECT_EQ(table.GetValue(0), "Statistics hierarchy of ORDENTRY");

    CVantrelSQLChildWnd* window = OpenListedReport("Statistics hierarchy of ORDENTRY");
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Model(*view)->rowCount(), rows);
    window->DestroyWindow();

    // The same analysis kept to the trace's own collection: its row knows the hierarchy's part.
    CPexCollection* statistics = PexlabCollection("STATHIER");
    ASSERT_NE(statistics, nullptr);
    CFolderAnalysisOutput own(statistics, "Statistics hierarchy", "", "TABLE_NAME LIKE 'PEXSTATSHIER%'", true, false);
    own.m_strLibrary = "PEXLAB";
    own.m_strCollection = "STATHIER";
    own.Populate();
    ASSERT_EQ(own.GetChildCount(), 1) << Logged().right(2000).toStdString();
    auto* row = dynamic_cast<CPexCollection*>(own.GetChild(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_strStatsHierarchy, "PGM");
    EXPECT_EQ(row->GetCollectionName(), "STATHIER");
}

// "Clean up ended collections" from the row menu of three sessions chosen in Pexlab's list:
// each selected session's row leaves the host's session table and the refreshed list no
// longer shows them. A collection's retired command says it is no longer available.
TEST_F(TraceUserPathTest, SessionsCleanedUpFromTheirRowMenuLeaveTheSessionTableAndARetiredCommandSaysSo)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    // Sessions of its own: the suite's other cases end the demo's.
    const char* const names[] = {"ENDED1", "ENDED2", "ENDED3"};
    for (const char* name : names)
        ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                              CString("INSERT INTO PEXLAB/QAZKMGVCI(PACNAM, PACSTS, PACJOB, EPOUTFMT) "
                                                      "VALUES('") +
                                                  name + "', 'A', '', '0')",
                                              nullptr));
    CPexCollection* first = PexlabCollection("ENDED1");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->GetFolderType(), CPexCollection::kActive);
    ASSERT_TRUE(PumpUntil([] { return !CVantrelAppWnd::IsPrecreatingConnections(); }, 60000));
    // The three rows chosen with Ctrl, the menu of the last.
    std::vector<int> rows;
    for (CFolder* folder : m_list->GetFolderArray())
        if (auto* session = dynamic_cast<CPexCollection*>(folder);
            session && CString(session->GetCollectionName()).Left(5) == "ENDED")
            rows.push_back(ListRowOf(session));
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i)
        ListRowMouse::ClickRow(m_list->GetListCtrl(), rows[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    ASSERT_EQ(Control("counter reset"), "ok");
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_PEX_CLEAN_UP_ENDED, &states);
    RightClickRow(rows.back());
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_PEX_CLEAN_UP_ENDED) > 0; }, 60000));
    EXPECT_TRUE(states.enabled[ID_PEX_CLEAN_UP_ENDED]);
    // The command refreshes the list itself: no F5 here.
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            if (!dynamic_cast<CFolderPexLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* session = dynamic_cast<CPexCollection*>(folder);
                    session && CString(session->GetCollectionName()).Left(5) == "ENDED")
                    return false;
            return true;
        },
        30000))
        << "the list is refreshed after the clean-up";
    // What reached the host: one DELETE per session, then one read of the list.
    std::vector<std::string> deletes;
    int listReads = 0;
    {
        std::istringstream log(Control("statements"));
        for (std::string sql; std::getline(log, sql);)
        {
            if (sql.find("DELETE FROM PEXLAB/QAZKMGVCI WHERE PACNAM = ") != std::string::npos)
                deletes.push_back(sql);
            if (sql.find("FROM PEXLAB/QAZKMGVCI ORDER BY PACNAM") != std::string::npos)
            {
                EXPECT_EQ(deletes.size(), 3u) << "the list is read again only after every session's delete";
                ++listReads;
            }
        }
    }
    EXPECT_EQ(deletes.size(), 3u);
    for (const char* name : names)
        EXPECT_EQ(std::count_if(deletes.begin(), deletes.end(),
                                [name](const std::string& sql)
                                { return sql.find(std::string("'") + name + "'") != std::string::npos; }),
                  1)
            << name;
    EXPECT_EQ(listReads, 1) << "the list is refreshed once";
    LookupRows left;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT PACNAM FROM PEXLAB/QAZKMGVCI WHERE PACNAM LIKE 'ENDED%'",
                                            {}, 3, nullptr, left));
    EXPECT_TRUE(left.rows.empty()) << "every selected session's row is gone from the session table";
    for (const char* name : names)
        EXPECT_TRUE(ShownAfterRefresh(name, false)) << name;

    CPexCollection* trace = nullptr;
    for (CFolder* folder : m_list->GetFolderArray())
        if (auto* collection = dynamic_cast<CPexCollection*>(folder);
            collection && collection->GetCollectionName() == "TRACE1")
            trace = collection;
    ASSERT_NE(trace, nullptr);
    const int traceRow = ListRowOf(trace);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), traceRow);
    PopupItemStates retired;
    ChooseFromPopupWhenShown(ID_PEX_RETIRED_SUMMARY, &retired);
    RightClickRow(traceRow);
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            for (const CString& entry : m_window->GetMsgBar().GetHistory().Entries())
                if (entry.Find("This option is no longer available") >= 0)
                    return true;
            return false;
        },
        15000))
        << "offered " << retired.enabled[ID_PEX_RETIRED_SUMMARY] << ", bar "
        << m_window->GetMsgBar().GetMessageText().GetString();
}

// "Events of selected jobs" from TRACE1's row menu opens the job browser over the trace's
// jobs; the thread chosen there is the one the host's analysis counts the events of.
TEST_F(TraceUserPathTest, TheSelectedJobsAnalysisCountsTheEventsOfTheThreadChosenInTheJobBrowser)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVSHJ", nullptr);
    CPexCollection* trace = PexlabCollection("TRACE1");
    ASSERT_NE(trace, nullptr);
    const int listRow = ListRowOf(trace);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    constexpr UINT kSelectedJobs = 39120 + 41;
    PopupItemStates states;
    ChooseFromPopupWhenShown(kSelectedJobs, &states);
    int listed = 0;
    bool answered = false;
    const bool shown = AnswerModalDuring<CPexBrowseJobsDlg>(
        [&](CPexBrowseJobsDlg& dialog)
        {
            EXPECT_TRUE(PumpUntil([&] { return !dialog.IsSQLRunning() && dialog.m_list.GetItemCount() > 0; }, 30000));
            listed = dialog.m_list.GetItemCount();
            ListRowMouse::ClickRow(dialog.m_list, 0);
            ClickDialogControl(dialog, IDOK);
            answered = true;
        },
        [&]
        {
            RightClickRow(listRow);
            PumpUntil([&] { return answered; }, 30000);
        });
    ASSERT_TRUE(shown) << "offered: " << states.enabled.count(kSelectedJobs) << Logged().right(3000).toStdString();
    EXPECT_EQ(listed, 4) << "the trace's three job threads and its task of no job";

    LookupRows counted;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return RunLookupQueryOnDataManager(kSystem,
                                               "SELECT TASKCOUNT, JOBKEY, QTITY, QTISTY, EVENTS FROM PEXLAB/QAZKMGVSHJ "
                                               "WHERE COLNAME = 'TRACE1' ORDER BY QTITY, QTISTY",
                                               {}, 0, nullptr, counted) &&
                   !counted.rows.empty();
        },
        60000))
        << Logged().right(3000).toStdString();
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H84TASK", nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/H84TASK FOR PEXLAB/QAYPETIDX(TRACE1)", nullptr));
    LookupRows expected;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT QTITY, QTISTY, COUNT(*) AS N FROM QGPL/H84TASK "
                                            "GROUP BY QTITY, QTISTY ORDER BY QTITY, QTISTY",
                                            {}, 0, nullptr, expected));
    ASSERT_EQ(counted.rows.size(), expected.rows.size());
    for (size_t i = 0; i < expected.rows.size(); ++i)
    {
        EXPECT_EQ(CString(counted.Value(i, "TASKCOUNT")).Trim(), "0000000000000000") << i;
        EXPECT_EQ(CString(counted.Value(i, "JOBKEY")).Left(26), "ORDENTRY  ANALYST   012345") << i;
        EXPECT_EQ(CString(counted.Value(i, "QTITY")).Trim(), CString(expected.Value(i, "QTITY")).Trim()) << i;
        EXPECT_EQ(CString(counted.Value(i, "EVENTS")).Trim(), CString(expected.Value(i, "N")).Trim()) << i;
    }
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H84TASK", nullptr);
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVSHJ", nullptr);
}

// "Change description..." from TRACE1's row menu: the text typed in the description dialog
// becomes the collection's run information description on the host, as the base keeps it
// (without its apostrophe), and the member's text.
TEST_F(TraceUserPathTest, ACollectionsDescriptionChangedFromItsRowMenuIsTheRunInformationsOnTheHost)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    CPexCollection* trace = PexlabCollection("TRACE1");
    ASSERT_NE(trace, nullptr);
    ASSERT_TRUE(PumpUntil([] { return !CVantrelAppWnd::IsPrecreatingConnections(); }, 60000));
    const int listRow = ListRowOf(trace);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    bool typed = false;
    const bool shown = AnswerModalDuring<CVantrelInputDlg>(
        [&](CVantrelInputDlg& dialog)
        {
            QWidget* edit = dialog.GetDlgItem(IDC_VALUE)->GetWidget();
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, "Night's run");
            ClickDialogControl(dialog, IDOK);
            typed = true;
        },
        [&]
        {
            PopupItemStates states;
            ChooseFromPopupWhenShown(ID_COLLECTION_CHANGE_DESCRIPTION, &states);
            RightClickRow(listRow);
            PumpUntil([&] { return typed; }, 30000);
        });
    ASSERT_TRUE(shown && typed);
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const LookupRows rows = RunInformation("TRACE1", "QRNDSC");
            return !rows.rows.empty() && CString(rows.Value(0, "QRNDSC")).Trim() == "Nights run";
        },
        30000))
        << Logged().right(2000).toStdString();
    LookupRows member;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT PARTITION_TEXT FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = "
                                            "'PEXLAB' AND TABLE_NAME = 'QAYPERUNI' AND TABLE_PARTITION = 'TRACE1'",
                                            {}, 1, nullptr, member));
    ASSERT_FALSE(member.rows.empty());
    EXPECT_EQ(CString(member.Value(0, "PARTITION_TEXT")).Trim(), "Nights run");
    // The demo's description back for the cases after.
    EXPECT_EQ(Run("QSYS/CHGPFM FILE(PEXLAB/QAYPERUNI) MBR(TRACE1) TEXT('Order entry trace')"), 0);
    EXPECT_TRUE(RunStatementOnDataManager(kSystem, "UPDATE QGPL/H87TRACE1 SET QRNDSC = 'Order entry trace'", nullptr));
}

namespace
{
// The demo host with library PEXMANY of 500 trace collections.
class TraceLibraryLimitUserPathTest : public TraceUserPathTest
{
protected:
    static constexpr int kCollections = 500;
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        options.demoTraceCollections = kCollections;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
};
} // namespace

// A trace library of 500 collections opened in the tree with the default limit of 500:
// the list holds them all and the tree names the library "(500 only)".
TEST_F(TraceLibraryLimitUserPathTest, ALibraryAtTheLimitListsItsCollectionsAndSaysSoInItsName)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Gavrex"});
    Open({"Gavrex", "Libraries"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Gavrex", "Libraries", "Pexmany"}) != nullptr; }, 30000));
    Open({"Gavrex", "Libraries", "Pexmany"});
    std::vector<CPexCollection*> listed;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            listed = ListedOnce<CPexCollection, CFolderPexLib>("the library lists its collections");
            return static_cast<int>(listed.size()) >= kCollections;
        },
        120000));
    EXPECT_EQ(static_cast<int>(listed.size()), kCollections);
    auto* library = dynamic_cast<CFolderPexLib*>(m_list->GetCurrentFolder());
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return library->GetValue(0).Find(" (500 only)") > 0; }, 15000))
        << library->GetValue(0).GetString();
}

// Delete on a trace library's row is the list's own delete: its confirmation dialog, whose
// Cancel leaves the library listed.
TEST_F(TraceUserPathTest, DeleteOnALibraryRowIsTheListsOwnDelete)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    CFolderPexLib* pexlab = ListedLibrary("PEXLAB");
    ASSERT_NE(pexlab, nullptr);
    const int listRow = ListRowOf(pexlab);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    bool asked = false;
    const bool shown = AnswerModalDuring<CDeleteObjectDlg>([&](CDeleteObjectDlg&) { asked = true; },
                                                           [&]
                                                           {
                                                               PopupItemStates states;
                                                               ChooseFromPopupWhenShown(ID_FOLDER_DELETE, &states);
                                                               RightClickRow(listRow);
                                                               PumpUntil([&] { return asked; }, 30000);
                                                           });
    EXPECT_TRUE(shown && asked) << Logged().right(2000).toStdString();
    LookupRows library;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT SCHEMA_NAME FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = 'PEXLAB'", {}, 1, nullptr, library));
    EXPECT_EQ(library.rows.size(), 1u) << "Cancel deleted nothing";
}

// Each queued host command with its status and error, for a failure's message.
// The log's lines of errors and of the cleaner's host calls.
static std::string LoggedFailures(const QString& log)
{
    std::string text;
    for (const QString& line : log.split('\n'))
        if (line.contains("ERROR") || line.contains("CPF") || line.contains("SQL0") || line.contains("QZKMDRPTBL") ||
            line.contains("DLTF"))
            text += line.left(300).toStdString() + "\n";
    return text;
}

// The trace catalogue's analysis filters of every release, in the order of their analyses.
static bool CatalogueDropFilters(LookupRows& filters)
{
    return RunLookupQueryOnDataManager("LOCAL_VANTREL_GV",
                                       "SELECT FILTER FROM PROCEDURES WHERE TYPE IN(1,11) AND FILTER <> '' AND FILTER "
                                       "IS NOT NULL AND DBTYPE = 0 ORDER BY ANALNAME",
                                       {}, 100, nullptr, filters) != FALSE;
}

static std::string QueuedCommandStates()
{
    std::string text;
    for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
    {
        const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
        text += (info.m_strCommand + " | " + info.m_strStatus + " | " + info.m_strErrorText + "\n").ToStdString();
    }
    return text;
}

// "Delete all collections..." from a trace library's row menu, answered Yes on the message
// bar: the host deletes the library's collection files, a logical file before the file it
// is over, each once, and drops its analysis tables; the files of another library stay.
TEST_F(TraceUserPathTest, DeleteAllCollectionsFromALibrarysRowEmptiesItOnTheHost)
{
    CLibraryCleaner::Install();
    const DrainedQueue drained;
    const CString tables =
        "SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'PEXCLEAN' ORDER BY TABLE_NAME";
    for (const char* statement :
         {"CREATE TABLE PEXCLEAN/QAZKMGVCI (PACNAM CHAR(10), PACSTS CHAR(1), PACJOB CHAR(26), EPOUTFMT CHAR(1))",
          "CREATE TABLE PEXCLEAN/QAYPEEVENT (QEVTY INTEGER)", "CREATE VIEW PEXCLEAN/EVTVIEW AS SELECT QEVTY FROM "
          "PEXCLEAN/QAYPEEVENT", "CREATE TABLE PEXCLEAN/QAZKMPACI (N INTEGER)",
          "CREATE TABLE PEXCLEAN/QAZKMGVS_OLD (N INTEGER)", "CREATE TABLE PEXCLEAN/KEEPME (N INTEGER)"})
    {
        if (CString(statement).Find("QAZKMGVCI") > 0)
        {
            ASSERT_TRUE(RunStatementOnDataManager(
                kSystem, CRemoteDBCommand::BuildQcmdexcStatement("QSYS/CRTLIB LIB(PEXCLEAN)"), nullptr));
        }
        ASSERT_TRUE(RunStatementOnDataManager(kSystem, statement, nullptr)) << statement;
    }
    DeleteAllCollectionsOf("PEXCLEAN");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            LookupRows left;
            // The trace's own index of collections is not among the collection files.
            return RunLookupQueryOnDataManager(kSystem, tables, {}, 10, nullptr, left) && left.rows.size() == 2u &&
                   CString(left.Value(0, "TABLE_NAME")).Trim() == "KEEPME" &&
                   CString(left.Value(1, "TABLE_NAME")).Trim() == "QAZKMGVCI";
        },
        60000))
        << QueuedCommandStates() << LoggedFailures(Logged());
    EXPECT_TRUE(PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 30000));
    const std::vector<CString> commands = {"QSYS/DLTF FILE(PEXCLEAN/EVTVIEW) RMVCST(*REMOVE)",
                                           "QSYS/DLTF FILE(PEXCLEAN/QAYPEEVENT) RMVCST(*REMOVE)",
                                           "QSYS/DLTF FILE(PEXCLEAN/QAZKMPACI) RMVCST(*REMOVE)"};
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), static_cast<int>(commands.size())) << QueuedCommandStates();
    for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
        EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(i).m_strCommand, commands[static_cast<size_t>(i)]);
    bool reported = false;
    for (const CString& entry : m_window->GetMsgBar().GetHistory().Entries())
        reported = reported || entry.Find("SQL objects deleted successfully") >= 0;
    EXPECT_TRUE(reported) << m_window->GetMsgBar().GetMessageText().GetString();
    LookupRows pexlab;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'PEXLAB' AND TABLE_NAME = 'QAYPERUNI'",
        {}, 1, nullptr, pexlab));
    EXPECT_EQ(pexlab.rows.size(), 1u) << "another library keeps its files";
    RunStatementOnDataManager(kSystem, CRemoteDBCommand::BuildQcmdexcStatement("QSYS/DLTLIB LIB(PEXCLEAN)"), nullptr);
    GetTraceLinks().deleteAnalyses = nullptr;
    GetTraceLinks().deleteCollectionFiles = nullptr;
}

// The demo's library of old trace work, walked as a user does: its row's "Delete all
// collections..." answered Yes deletes the SMTR files, PAGEOUTS, TASKINFO and the QAYPE files,
// the logical file over PAGEOUTS first, each once, and drops the analyses' tables; the
// session table and the user's own file stay.
TEST_F(TraceUserPathTest, DeleteAllCollectionsOfTheDemosOldTraceLibraryLeavesOnlyWhatIsNoTraceData)
{
    CLibraryCleaner::Install();
    const DrainedQueue drained;
    const CString tables = "SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'PEXOLD' ORDER BY TABLE_NAME";
    const auto names = [&]
    {
        LookupRows rows;
        QStringList listed;
        if (RunLookupQueryOnDataManager(kSystem, tables, {}, 100, nullptr, rows))
            for (size_t i = 0; i < rows.rows.size(); ++i)
                listed << CString(rows.Value(i, "TABLE_NAME")).Trim().Q();
        return listed;
    };
    ASSERT_EQ(names(), QStringList({"NOTES", "PAGEOUTL", "PAGEOUTS", "QAYPERUNI", "QAYPETIDX", "QAZKMGVCI",
                                    "QAZKMGVSOT", "QAZKMGVX01", "SMTRMOD", "SMTRSUM", "TASKINFO"}));
    Control("counter reset");
    DeleteAllCollectionsOf("PEXOLD");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return names() == QStringList({"NOTES", "QAZKMGVCI"}); }, 60000))
        << names().join(' ').toStdString() << QueuedCommandStates() << LoggedFailures(Logged());
    EXPECT_TRUE(PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 30000));
    std::vector<CString> deleted;
    for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
        deleted.push_back(CRemoteCommand::GetCommandInfoAt(i).m_strCommand);
    const auto file = [](const char* name)
    { return CString("QSYS/DLTF FILE(PEXOLD/") + name + ") RMVCST(*REMOVE)"; };
    EXPECT_EQ(deleted, std::vector<CString>({file("SMTRMOD"), file("SMTRSUM"), file("PAGEOUTL"), file("PAGEOUTS"),
                                             file("TASKINFO"), file("QAYPERUNI"), file("QAYPETIDX")}))
        << QueuedCommandStates();
    // Each catalogue filter reaches the host's drop routine as one literal, its quotes doubled.
    LookupRows filters;
    ASSERT_TRUE(CatalogueDropFilters(filters));
    const QString log = QString::fromStdString(Control("statements"));
    QStringList calls;
    for (const QString& line : log.split('\n'))
        if (line.startsWith("CALL ") && line.contains("QZKMDRPTBL"))
            calls << line;
    ASSERT_FALSE(filters.rows.empty());
    bool quoted = false;
    for (size_t i = 0; i < filters.rows.size(); ++i)
    {
        const QString filter = CString(filters.Value(i, "FILTER")).Q();
        quoted = quoted || filter.contains('\'');
        const QString literal = "'PEXOLD', '" + QString(filter).replace("'", "''") + "'";
        EXPECT_EQ(calls.filter(literal, Qt::CaseSensitive).size(), 1) << literal.toStdString();
    }
    EXPECT_TRUE(quoted) << "a filter holds a quote";
    EXPECT_EQ(calls.size(), static_cast<qsizetype>(filters.rows.size())) << calls.join('\n').toStdString();
    GetTraceLinks().deleteAnalyses = nullptr;
    GetTraceLinks().deleteCollectionFiles = nullptr;
}

// A system whose release is not known lists every filter of the catalogue, none left out by a
// release, and the drop routine gets each with its quotes doubled.
TEST_F(TraceUserPathTest, AnAnalysisDropWithoutAReleaseTakesEveryFilter)
{
    RecordedRun run;
    RecordAnalysesInto(run);
    CLibraryCleaner cleaner("NOSUCHSYS", nullptr);
    EXPECT_TRUE(cleaner.DeleteAnalyses("PEXOLD"));
    SetStoredProcedureMgrFactory(nullptr);
    EXPECT_TRUE(run.release.IsEmpty()) << run.release.GetString();
    LookupRows filters;
    ASSERT_TRUE(CatalogueDropFilters(filters));
    std::vector<CString> expected;
    for (size_t i = 0; i < filters.rows.size(); ++i)
    {
        CString filter = filters.Value(i, "FILTER");
        filter.Replace("'", "''");
        expected.push_back("QZKMDRPTBL('PEXOLD', '" + filter + "')");
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(run.calls, expected);
}

// "Clean up ended collections" from a session's menu in the tree: the tree offers it on an
// active session of the library and, unlike the list, leaves the session's row in place.
TEST_F(TraceUserPathTest, TheTreesCleanUpOfASessionKeepsItsSessionRow)
{
    // Called by a job that still runs and has spooled files: the session did not end
    // abnormally, so they stay.
    const CString callingJob = "QPADEV0001QSECOFR   000007";
    ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                          "INSERT INTO PEXLAB/QAZKMGVCI(PACNAM, PACSTS, PACJOB, EPOUTFMT) "
                                          "VALUES('TREEEND', 'A', '" +
                                              callingJob + "', '0')",
                                          nullptr));
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const auto spooledFiles = [this, &callingJob]
    {
        UserSpaceList list;
        const BOOL listed = ListJobSpooledFiles_QUSLSPL(Session(), list, "SPLF0300", CString(), CString(),
                                                        CString(), callingJob, TRUE);
        DeleteUserSpace_DLTUSRSPC(Session(), list.m_strSpace);
        return listed ? list.m_iCount : -1;
    };
    const int spooled = spooledFiles();
    ASSERT_GT(spooled, 0);
    Open({"Gavrex"});
    Open({"Gavrex", "Libraries"});
    Open({"Gavrex", "Libraries", "Pexlab"});
    const QString session = ChildNamed({"Gavrex", "Libraries", "Pexlab"}, "TREEEND");
    ASSERT_FALSE(session.isEmpty()) << "the session shows in the tree: " << [&]
    {
        QStringList names;
        QTreeWidgetItem* pexlab = Find({"Gavrex", "Libraries", "Pexlab"});
        for (int i = 0; pexlab && i < pexlab->childCount(); ++i)
            names << pexlab->child(i)->text(0);
        return names.join(", ").toStdString();
    }();
    ASSERT_TRUE(PumpUntil([] { return !CVantrelAppWnd::IsPrecreatingConnections(); }, 60000));
    Open({"Gavrex", "Libraries", "Pexlab", session}, false);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_PEX_CLEAN_UP_ENDED, &states);
    RightClickTreeItem({"Gavrex", "Libraries", "Pexlab", session});
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_PEX_CLEAN_UP_ENDED) > 0; }, 60000));
    EXPECT_TRUE(states.enabled[ID_PEX_CLEAN_UP_ENDED]);
    // The tree is refreshed and shows the session again.
    EXPECT_FALSE(ChildNamed({"Gavrex", "Libraries", "Pexlab"}, "TREEEND").isEmpty());
    LookupRows kept;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT PACNAM FROM PEXLAB/QAZKMGVCI WHERE PACNAM = 'TREEEND'",
                                            {}, 1, nullptr, kept));
    EXPECT_EQ(kept.rows.size(), 1u) << "the tree's clean-up leaves the session's row";
    EXPECT_EQ(spooledFiles(), spooled) << "a session still running keeps its calling job's spooled files";
    RunStatementOnDataManager(kSystem, "DELETE FROM PEXLAB/QAZKMGVCI WHERE PACNAM = 'TREEEND'", nullptr);
}

namespace
{
// The sheets' and analyses' paths on a demo host of their own, as the program starts with it:
// the suite above ends, moves and deletes some of its collections.
class TraceSheetUserPathTest : public TraceUserPathTest
{
};
} // namespace

// The disk I/O analysis from a trace's row menu: its options list the host's bucket mappings,
// New makes one through the editor, the mapping, range size and a shortened range picked in
// the options reach the host's analysis, whose buckets count the trace's disk operations of
// that range by the new thresholds.
TEST_F(TraceSheetUserPathTest, TheDiskIOAnalysisFromARowCountsTheHostsOperationsByTheMappingMadeInItsOptions)
{
    CVantrelPreferences::SetString("PEXTimeFiltering", "1", FALSE);
    CVantrelPreferences::SetString(CPexGeneratePDIOReportsDlg::kMappingPreference, "DFT", FALSE);
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    // The server library's routine makes the bucket table with its default mapping.
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CALL QZKMGUI/QZKMCDBKT('QUSRSYS')", nullptr));
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVPIO", nullptr);
    // The analysis reads the trace's call-stack keys, which it builds when they are missing.
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/PEXMIKEYS_TRACE1", nullptr);
    CPexCollection* trace = PexlabCollection("TRACE1");
    ASSERT_NE(trace, nullptr);
    constexpr UINT kDiskIO = 39120 + 42;
    PopupItemStates states;
    std::vector<CString> listed, relisted;
    CString start, end;
    QString pickedStart, pickedEnd;
    const int listRow = ListRowOf(trace);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    ChooseFromPopupWhenShown(kDiskIO, &states);
    bool answered = false;
    AnswerModalDuring<CPexGeneratePDIOReportsDlg>(
        [&](CPexGeneratePDIOReportsDlg& dialog)
        {
            answered = true;
            listed = dialog.m_vecMappings;
            AnswerModalDuring<CPexGeneratePDIOReportsEditDlg>(
                [&](CPexGeneratePDIOReportsEditDlg& editor)
                {
                    QTest::keyClicks(editor.GetDlgItem(CPexGeneratePDIOReportsEditDlg::kName)->GetWidget(), "h85fast");
                    for (const auto& [offset, value] : {std::pair{0, "400"}, std::pair{1, "800"}})
                    {
                        CWnd* field = editor.GetDlgItem(CPexGeneratePDIOReportsEditDlg::kFirstThreshold + offset);
                        field->SetWindowText("");
                        QTest::keyClicks(field->GetWidget(), value);
                    }
                    ClickDialogControl(editor, IDOK);
                },
                [&] { ClickDialogControl(dialog, CPexGeneratePDIOReportsDlg::kNew); });
            relisted = dialog.m_vecMappings;
            ComboDropDown::Pick(dialog, CPexGeneratePDIOReportsDlg::kMappingList, "H85FAST");
            ComboDropDown::Pick(dialog, CPexGeneratePDIOReportsDlg::kRangeSize,
                                ComboDropDown::DropDown(dialog, CPexGeneratePDIOReportsDlg::kRangeSize).at(2));
            // Up to ten seconds off the range: the end's seconds step down. The demo's end
            // follows the clock, and on a whole minute its seconds cannot step down (the
            // picker does not wrap); a minute off the end would end the range before the
            // trace's start, which the host refuses, so the start's seconds step up instead.
            const auto pickerEdit = [&dialog](int id)
            { return qobject_cast<QDateTimeEdit*>(dialog.GetDlgItem(id)->GetWidget()); };
            QDateTimeEdit* startEdit = pickerEdit(CPexTimeRange::kStartPicker);
            QDateTimeEdit* endEdit = pickerEdit(CPexTimeRange::kEndPicker);
            ASSERT_NE(startEdit, nullptr);
            ASSERT_NE(endEdit, nullptr);
            const auto stepSeconds = [](QDateTimeEdit* edit, Qt::Key key)
            {
                edit->setFocus();
                QTest::keyClick(edit, Qt::Key_End);
                for (int i = 0; i < 10; ++i)
                    QTest::keyClick(edit, key);
            };
            const QDateTime endBefore = endEdit->dateTime();
            stepSeconds(endEdit, Qt::Key_Down);
            if (endEdit->dateTime() == endBefore)
                stepSeconds(startEdit, Qt::Key_Up);
            pickedStart = startEdit->dateTime().toString("yyyy-MM-dd-HH.mm.ss");
            pickedEnd = endEdit->dateTime().toString("yyyy-MM-dd-HH.mm.ss");
            ClickDialogControl(dialog, IDOK);
            start = dialog.m_strNewStartTime;
            end = dialog.m_strNewEndTime;
        },
        [&]
        {
            RightClickRow(listRow);
            PumpUntil([&] { return answered; }, 30000);
        },
        [](CPexGeneratePDIOReportsDlg& dialog) { return !dialog.m_vecMappings.empty(); });
    ASSERT_TRUE(answered) << "offered: " << states.enabled.count(kDiskIO) << Logged().right(3000).toStdString();
    EXPECT_EQ(listed, std::vector<CString>({"DFT"}));
    EXPECT_EQ(relisted, std::vector<CString>({"DFT", "H85FAST"}));
    ASSERT_NE(pickedStart + pickedEnd, (trace->m_strCollectionStart.Left(19) + trace->m_strCollectionEnd.Left(19)).Q())
        << "one picker moved";
    EXPECT_LT(pickedStart, pickedEnd) << "the picked range ends after it starts";
    ASSERT_EQ(end, CString(pickedEnd) + ".999999") << "the picked range is handed back, its last second whole";
    EXPECT_EQ(start, CString(pickedStart) + ".000000") << "a moved picker hands back both";

    // The analysis's table is looked for twice a second, so the looks do not crowd the host
    // that runs it.
    LookupRows buckets;
    QElapsedTimer sinceLook;
    bool found = false;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (found || (sinceLook.isValid() && sinceLook.elapsed() < 500))
                return found;
            sinceLook.start();
            found = RunLookupQueryOnDataManager(kSystem,
                                                "SELECT DKEY, BUCKET, UPPERBOUND, IOS, STARTTS, ENDTS, RANGESIZE FROM "
                                                "PEXLAB/QAZKMGVPIO WHERE COLNAME = 'TRACE1' ORDER BY BUCKET",
                                                {}, 0, nullptr, buckets) &&
                    !buckets.rows.empty();
            return found;
        },
        180000))
        << Logged().right(3000).toStdString();
    ASSERT_EQ(buckets.rows.size(), 11u);
    LookupRows keys;
    EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT COUNT(*) AS N FROM PEXLAB/PEXMIKEYS_TRACE1", {}, 1,
                                            nullptr, keys) &&
                !keys.rows.empty() && CString(keys.Value(0, "N")).Trim() != "0")
        << "the call-stack keys built before the analysis";
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85DASD", nullptr);
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85TIDX", nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/H85DASD FOR PEXLAB/QAYPEDASD(TRACE1)", nullptr));
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/H85TIDX FOR PEXLAB/QAYPETIDX(TRACE1)", nullptr));
    // The trace's operations of the range, bucketed by the new thresholds here.
    LookupRows operations;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT QDDRSP FROM QGPL/H85DASD WHERE QRECN IN (SELECT QRECN FROM "
                                            "QGPL/H85TIDX WHERE QTITSP BETWEEN '" + start + "' AND '" + end + "')",
                                            {}, 0, nullptr, operations));
    std::map<int, int> byBucket;
    for (size_t i = 0; i < operations.rows.size(); ++i)
    {
        const int response = TextToInt(operations.Value(i, "QDDRSP"));
        byBucket[response < 400 ? 1 : response < 800 ? 2 : response < 1000 ? 3 : response < 4000 ? 4 : 5]++;
    }
    int counted = 0;
    for (size_t b = 0; b < buckets.rows.size(); ++b)
    {
        EXPECT_EQ(buckets.Value(b, "DKEY").Trim(), "H85FAST");
        EXPECT_EQ(buckets.Value(b, "STARTTS").Trim(), start);
        EXPECT_EQ(buckets.Value(b, "ENDTS").Trim(), end);
        EXPECT_EQ(buckets.Value(b, "RANGESIZE").Trim(), "3");
        if (b < 4)
        {
            EXPECT_EQ(TextToInt(buckets.Value(b, "IOS")), byBucket[static_cast<int>(b) + 1]) << b;
        }
        counted += TextToInt(buckets.Value(b, "IOS"));
    }
    EXPECT_EQ(buckets.Value(1, "UPPERBOUND").Trim(), "800");
    EXPECT_EQ(counted, static_cast<int>(operations.rows.size()));
    EXPECT_GT(byBucket[1], 0) << "the new thresholds split the operations";
    EXPECT_GT(byBucket[2], 0);
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85DASD", nullptr);
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85TIDX", nullptr);
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVPIO", nullptr);
    RunStatementOnDataManager(kSystem, "DROP TABLE QUSRSYS/QAZKMDBKT", nullptr);
}

// The host's sessions and the collections that are not ready open the General page their
// state asks for: the session's rows on the session template, and the record in error on
// the template without a list or event times, alone.
TEST_F(TraceSheetUserPathTest, ASessionAndAFailedCollectionOpenTheGeneralPageOfTheirState)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    // The record of the failed collection as listed.
    std::map<CString, CPexColData> records;
    ASSERT_NE(PexlabCollection("LIVE1"), nullptr);
    for (CFolder* folder : m_list->GetFolderArray())
        if (auto* listed = dynamic_cast<CPexCollection*>(folder))
            records[listed->GetCollectionName()] = listed->GetColData();
    ASSERT_EQ(records.count("ERRCOL"), 1u);
    CPexCollection* collection = nullptr;
    CPexCollectionSheet* live = OpenProperties("LIVE1", collection);
    if (HasFatalFailure() || !live)
        return;
    const CPexColData session = collection->GetColData();
    EXPECT_EQ(live->m_pageGen.GetTemplateID(), IDD_PEX_COL_PAGE_GEN_SESSION);
    std::map<CString, CString> rows;
    for (int i = 0; i < live->m_pageGen.m_list.GetItemCount(); ++i)
        rows[live->m_pageGen.m_list.GetItemText(i, 0)] = live->m_pageGen.m_list.GetItemText(i, 1);
    EXPECT_EQ(rows["Requested collection duration"], session.m_strColDuration);
    EXPECT_FALSE(rows["Collection start time"].IsEmpty());
    EXPECT_EQ(rows["Collection start time"], session.m_strStrKelvStartTime);
    EXPECT_EQ(rows["User ended collection prematurely?"], "No");
    EXPECT_EQ(rows.count("Definition"), 0u) << "a session has no record rows";
    EXPECT_EQ(live->m_pageGen.GetDlgItem(IDC_PEX_COL_FETCH_TIMES), nullptr);
    live->DestroyWindow();

    SheetMap map;
    auto* sheet = new CPexCollectionSheet(records["ERRCOL"], m_window.get(), new CPexDataDefinition(), nullptr, 0);
    sheet->m_bOwnsDefinition = TRUE;
    ASSERT_TRUE(sheet->OpenPropertySheet(m_window.get(), &map));
    ASSERT_TRUE(PumpUntil([&] { return sheet->m_pageGen.m_bInitDone; }, 30000));
    EXPECT_EQ(sheet->GetPageCount(), 1) << sheet->m_record.m_strStatus.GetString();
    EXPECT_EQ(sheet->m_pageGen.m_strStatusText, sheet->m_record.m_strStatus);
    EXPECT_EQ(sheet->m_pageGen.GetTemplateID(), IDD_PEX_COL_PAGE_GEN_ERROR);
    EXPECT_EQ(sheet->m_pageGen.GetDlgItem(IDC_PEX_COL_FIRST_EVENT), nullptr);
    EXPECT_EQ(sheet->m_pageGen.m_list.GetItemCount(), 0) << "the list is not bound on this template";
    CAppPropertySheet::CleanupMap(&map);
}

// The General page's fetch over an event index without rows says so, and over a collection
// whose index is missing shows the host's error in the field and the error line instead of
// the running text; the Definition page of a trace whose configuration files are gone says
// it cannot load the definition.
TEST_F(TraceSheetUserPathTest, TheFetchAndDefinitionOfCollectionsWithoutTheirFilesSaySo)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    CPexCollection* trace = PexlabCollection("TRACE1");
    ASSERT_NE(trace, nullptr);
    // A collection of a run row and an event index without rows.
    for (const char* file : {"QAYPERUNI", "QAYPETIDX"})
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem, "CALL QSYS2.QCMDEXC('ADDPFM FILE(PEXLAB/" + CString(file) + ") MBR(H85EMPTY)')", nullptr));
    const auto open = [&](const char* name)
    {
        CPexColData record = trace->GetColData();
        record.m_strCollectionName = name;
        auto* sheet = new CPexCollectionSheet(record, m_window.get(), new CPexDataDefinition(), nullptr, 0);
        sheet->m_bOwnsDefinition = TRUE;
        return sheet;
    };
    const auto fetch = [&](CPexCollectionSheet& sheet)
    {
        CPexColPageGen& general = sheet.m_pageGen;
        EXPECT_TRUE(PumpUntil([&] { return general.m_bInitDone; }, 30000));
        CWnd* button = general.GetDlgItem(IDC_PEX_COL_FETCH_TIMES);
        EXPECT_NE(button, nullptr);
        if (!button)
            return;
        QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
        EXPECT_TRUE(PumpUntil([&] { return !general.IsBusy() && general.m_strFirstTime != general.kRunning; }, 30000))
            << general.m_strFirstTime.GetString();
    };
    SheetMap map;
    CPexCollectionSheet* empty = open("H85EMPTY");
    ASSERT_TRUE(empty->OpenPropertySheet(m_window.get(), &map));
    fetch(*empty);
    EXPECT_EQ(empty->m_pageGen.m_strFirstTime, CPexColPageGen::kNoEvents);
    EXPECT_EQ(empty->m_pageGen.m_strLastTime, "");
    CString shown;
    empty->m_pageGen.GetDlgItemText(IDC_PEX_COL_FIRST_EVENT, shown);
    EXPECT_EQ(shown, CPexColPageGen::kNoEvents);

    CPexCollectionSheet* missing = open("H85NONE");
    ASSERT_TRUE(missing->OpenPropertySheet(m_window.get(), &map));
    fetch(*missing);
    EXPECT_NE(missing->m_pageGen.m_strFirstTime, CPexColPageGen::kRunning);
    EXPECT_FALSE(missing->m_pageGen.m_strFirstTime.IsEmpty());
    EXPECT_EQ(missing->m_pageGen.m_strLastMessage, missing->m_pageGen.m_strFirstTime)
        << "the error line shows the host's error";

    // NOEVENT's configuration files are gone: its Definition tab cannot rebuild the definition.
    CPexColData noEvent = trace->GetColData();
    noEvent.m_strCollectionName = "NOEVENT";
    auto* definitionSheet = new CPexCollectionSheet(noEvent, m_window.get(), new CPexDataDefinition(), nullptr, 0);
    definitionSheet->m_bOwnsDefinition = TRUE;
    ASSERT_TRUE(definitionSheet->OpenPropertySheet(m_window.get(), &map));
    CPexColPageDefinition& definition = definitionSheet->m_pageDefinition;
    ASSERT_GE(definitionSheet->GetPageIndex(&definition), 0);
    ClickTab(*definitionSheet, definition);
    ASSERT_TRUE(PumpUntil([&] { return definition.m_bInitDone; }, 30000));
    CString text;
    definition.GetDlgItemText(IDC_PEX_DFN_INFO, text);
    EXPECT_EQ(text, CPexColPageDefinition::kUnableToLoad);
    EXPECT_EQ(definition.m_strLastMessage, CPexColPageDefinition::kUnableToLoad);
    CAppPropertySheet::CleanupMap(&map);
    for (const char* file : {"QAYPERUNI", "QAYPETIDX"})
        RunStatementOnDataManager(
            kSystem, "CALL QSYS2.QCMDEXC('RMVM FILE(PEXLAB/" + CString(file) + ") MBR(H85EMPTY)')", nullptr);
}

// The mapping editor replaces a row in one unit of work: when the host refuses the insert
// (here a table of another layout), the mapping's previous row stays and the editor stays open.
TEST_F(TraceSheetUserPathTest, AMappingWhoseInsertTheHostRefusesKeepsItsPreviousRow)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    RunStatementOnDataManager(kSystem, "DROP TABLE QUSRSYS/QAZKMDBKT", nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                          "CREATE TABLE QUSRSYS/QAZKMDBKT (DKEY CHAR(10) NOT NULL, G1 INTEGER, "
                                          "G2 INTEGER, G3 INTEGER, G4 INTEGER, G5 INTEGER, G6 INTEGER, G7 INTEGER, "
                                          "G8 INTEGER, G9 INTEGER, GA INTEGER)",
                                          nullptr));
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "INSERT INTO QUSRSYS/QAZKMDBKT VALUES('KEEP', 5, 6, 7, 8, 9, 10, 11, 12, 13, 14)", nullptr));
    CPexGeneratePDIOReportsEditDlg editor(kSystem, "KEEP", m_window.get());
    CString read, refusal;
    bool closed = true;
    RunModalWithStep<CPexGeneratePDIOReportsEditDlg>(
        editor,
        [&](CPexGeneratePDIOReportsEditDlg& shown)
        {
            shown.GetDlgItemText(CPexGeneratePDIOReportsEditDlg::kFirstThreshold, read);
            CWnd* g1 = shown.GetDlgItem(CPexGeneratePDIOReportsEditDlg::kFirstThreshold);
            g1->SetWindowText("");
            QTest::keyClicks(g1->GetWidget(), "50");
            ClickDialogControl(shown, IDOK);
            closed = !shown.GetSafeHwnd() || !shown.IsWindowVisible();
            refusal = shown.m_strLastError;
        },
        [](CPexGeneratePDIOReportsEditDlg& shown) { return shown.m_bRead; });
    EXPECT_EQ(read, "5") << "the editor read the row";
    EXPECT_FALSE(closed) << "a refused insert keeps the editor open";
    EXPECT_NE(refusal.Find("SQL0117"), -1) << "the editor shows the host's error: " << refusal.GetString();
    LookupRows kept;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT G1, GA FROM QUSRSYS/QAZKMDBKT WHERE DKEY = 'KEEP'", {}, 0,
                                            nullptr, kept));
    ASSERT_EQ(kept.rows.size(), 1u) << "the delete went back with the refused insert";
    EXPECT_EQ(kept.Value(0, "G1").Trim(), "5");
    RunStatementOnDataManager(kSystem, "DROP TABLE QUSRSYS/QAZKMDBKT", nullptr);
}

// The call stacks analysis from a trace's row menu: the options ticked and the grouping picked
// in its dialog reach the host's analysis, which counts the trace's events with a stack by stack.
TEST_F(TraceSheetUserPathTest, TheCallStacksAnalysisFromARowCountsTheHostsStacksWithTheOptionsPicked)
{
    CVantrelPreferences::SetString("PEXTimeFiltering", "1", FALSE);
    CVantrelPreferences::SetInt("CPexGenerateCallStacksDlg_m_iIncludeJobsTable", 0, FALSE);
    CVantrelPreferences::SetInt("CPexGenerateCallStacksDlg_m_iIncludeJobsTable2", 0, FALSE);
    CVantrelPreferences::SetInt(CPexGenerateCallStacksDlg::kGroupingPreference, 0, FALSE);
    CVantrelPreferences::SetInt("CPexGenerateCallStacksDlg_m_iGrpByLevel0", 1, FALSE);
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVSTK", nullptr);
    CPexCollection* trace = PexlabCollection("TRACE1");
    ASSERT_NE(trace, nullptr);
    constexpr UINT kCallStacks = 39120 + 43;
    PopupItemStates states;
    CString options, start, end;
    const bool answered = AnswerRowCommand<CPexGenerateCallStacksDlg>(
        ListRowOf(trace), kCallStacks, states,
        [&](CPexGenerateCallStacksDlg& dialog)
        {
            QWidget* jobsTable = dialog.GetDlgItem(2980)->GetWidget();
            jobsTable->setFocus();
            QTest::keyClick(jobsTable, Qt::Key_Space);
            ComboDropDown::Pick(dialog, 1216, ComboDropDown::DropDown(dialog, 1216).at(3));
            ClickDialogControl(dialog, IDOK);
            options = dialog.GetOptionsText();
            start = dialog.m_strNewStartTime;
            end = dialog.m_strNewEndTime;
        });
    ASSERT_TRUE(answered) << "offered: " << states.enabled.count(kCallStacks) << Logged().right(3000).toStdString();
    EXPECT_EQ(options, "Y3YYYNY");

    LookupRows stacks;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return RunLookupQueryOnDataManager(kSystem,
                                               "SELECT STACKKEY, DEPTH, EVENTS, OPTIONS FROM PEXLAB/QAZKMGVSTK WHERE "
                                               "COLNAME = 'TRACE1' ORDER BY EVENTS DESC, FIRSTREC",
                                               {}, 0, nullptr, stacks) &&
                   !stacks.rows.empty();
        },
        60000))
        << Logged().right(3000).toStdString();
    for (const char* file : {"QAYPEIAD", "QAYPETIDX"})
    {
        RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85" + CString(file).Mid(5), nullptr);
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem, "CREATE ALIAS QGPL/H85" + CString(file).Mid(5) + " FOR PEXLAB/" + file + "(TRACE1)", nullptr));
    }
    LookupRows all;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT COUNT(*) AS N FROM QGPL/H85IAD WHERE QRECN IN (SELECT QRECN FROM "
                                            "QGPL/H85TIDX WHERE QTITSP BETWEEN '" + start + "' AND '" + end + "')",
                                            {}, 1, nullptr, all));
    ASSERT_GT(TextToInt(all.Value(0, "N")), 0);
    int counted = 0;
    for (size_t i = 0; i < stacks.rows.size(); ++i)
    {
        EXPECT_EQ(stacks.Value(i, "OPTIONS").Trim(), "Y3YYYNY");
        EXPECT_EQ(stacks.Value(i, "DEPTH").Trim(), "4") << "the demo's stacks have four levels";
        counted += TextToInt(stacks.Value(i, "EVENTS"));
    }
    EXPECT_EQ(stacks.rows.size(), 4u) << "the four application procedures in turn";
    EXPECT_EQ(counted, TextToInt(all.Value(0, "N"))) << "the stacked events of the run's range";
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85IAD", nullptr);
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85TIDX", nullptr);
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVSTK", nullptr);
}

namespace
{
// The rows of a host table once an analysis has filled them, or none after a minute.
LookupRows RowsOnceAnalysed(const CString& system, const CString& sql)
{
    LookupRows rows;
    PumpUntil([&] { return RunLookupQueryOnDataManager(system, sql, {}, 0, nullptr, rows) && !rows.rows.empty(); },
              60000);
    return rows;
}

// Types text into a dialog's edit or editable drop-down in place of what it holds.
void ReplaceTypedText(CWnd& dialog, int id, const char* text)
{
    QWidget* edit = dialog.GetDlgItem(id)->GetWidget();
    if (auto* combo = qobject_cast<QComboBox*>(edit); combo && combo->lineEdit())
        edit = combo->lineEdit();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    // A drop-down completes what was typed inline from its entries ("2" to "256").
    QTest::keyClick(edit, Qt::Key_Delete);
}
} // namespace

// The hot-data analysis from a trace's row menu: the number of units typed in its options
// reaches the host, whose table holds that many of the trace's busiest disk units.
TEST_F(TraceSheetUserPathTest, TheHotDataAnalysisFromARowListsTheHostsBusiestDiskUnits)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVHOT", nullptr);
    CPexCollection* trace = PexlabCollection("TRACE1");
    ASSERT_NE(trace, nullptr);
    constexpr UINT kHotData = 39120 + 44;
    PopupItemStates states;
    CString value;
    const bool answered = AnswerRowCommand<CPexGenerateHotDataReportsDlg>(
        ListRowOf(trace), kHotData, states,
        [&](CPexGenerateHotDataReportsDlg& dialog)
        {
            ReplaceTypedText(dialog, 1181, "2");
            ClickDialogControl(dialog, IDOK);
            value = dialog.m_strValue;
        });
    ASSERT_TRUE(answered) << "offered: " << states.enabled.count(kHotData) << Logged().right(3000).toStdString();
    EXPECT_EQ(value, "2");
    const LookupRows hot = RowsOnceAnalysed(kSystem, "SELECT RANK, QDDASP, QDDUNB, IOS, READS, WRITES, MOSTUNITS FROM "
                                            "PEXLAB/QAZKMGVHOT WHERE COLNAME = 'TRACE1' ORDER BY RANK");
    ASSERT_FALSE(hot.rows.empty()) << Logged().right(3000).toStdString();
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85DASD", nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/H85DASD FOR PEXLAB/QAYPEDASD(TRACE1)", nullptr));
    LookupRows expected;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT QDDASP, QDDUNB, COUNT(*) AS N FROM QGPL/H85DASD GROUP BY QDDASP, "
                                            "QDDUNB ORDER BY 3 DESC, 1, 2",
                                            {}, 0, nullptr, expected));
    ASSERT_GT(expected.rows.size(), 2u) << "the trace has more units than were asked for";
    ASSERT_EQ(hot.rows.size(), 2u);
    for (size_t i = 0; i < hot.rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(hot.Value(i, "QDDUNB").Trim(), expected.Value(i, "QDDUNB").Trim());
        EXPECT_EQ(hot.Value(i, "IOS").Trim(), expected.Value(i, "N").Trim());
        EXPECT_EQ(TextToInt(hot.Value(i, "READS")) + TextToInt(hot.Value(i, "WRITES")), TextToInt(hot.Value(i, "IOS")));
        EXPECT_EQ(hot.Value(i, "MOSTUNITS").Trim(), "2");
    }
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85DASD", nullptr);
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVHOT", nullptr);
}

// The statistics analysis from a statistics collection's row menu: call levels above 90
// become 90 in the dialog, and the host's table holds the collection's programs with them.
TEST_F(TraceSheetUserPathTest, TheStatisticsAnalysisFromARowSummarisesTheHostsProgramsToTheCallLevelsGiven)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVSDF", nullptr);
    CPexCollection* statistics = PexlabCollection("STATFLAT");
    ASSERT_NE(statistics, nullptr);
    constexpr UINT kStatistics = 39120 + 45;
    PopupItemStates states;
    CString levels;
    const bool answered = AnswerRowCommand<CPexGenerateStatsDlg>(
        ListRowOf(statistics), kStatistics, states,
        [&](CPexGenerateStatsDlg& dialog)
        {
            ReplaceTypedText(dialog, 4175, "95");
            ClickDialogControl(dialog, IDOK);
            levels = dialog.m_strCallLevels;
        });
    ASSERT_TRUE(answered) << "offered: " << states.enabled.count(kStatistics) << Logged().right(3000).toStdString();
    EXPECT_EQ(levels, "90");
    const LookupRows programs = RowsOnceAnalysed(kSystem, "SELECT PROGRAM, INVOCATIONS, CPU, CALLLEVELS FROM PEXLAB/QAZKMGVSDF "
                                                 "WHERE COLNAME = 'STATFLAT' ORDER BY CPU DESC");
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85STATS", nullptr);
    ASSERT_TRUE(
        RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/H85STATS FOR PEXLAB/QAYPESTATS(STATFLAT)", nullptr));
    LookupRows expected;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT QSTPGM, QSTINV, QSTCPU FROM QGPL/H85STATS ORDER BY QSTCPU DESC", {}, 0, nullptr, expected));
    ASSERT_FALSE(expected.rows.empty());
    ASSERT_EQ(programs.rows.size(), expected.rows.size()) << Logged().right(3000).toStdString();
    for (size_t i = 0; i < programs.rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(programs.Value(i, "PROGRAM").Trim(), expected.Value(i, "QSTPGM").Trim());
        EXPECT_EQ(programs.Value(i, "INVOCATIONS").Trim(), expected.Value(i, "QSTINV").Trim());
        EXPECT_EQ(programs.Value(i, "CPU").Trim(), expected.Value(i, "QSTCPU").Trim());
        EXPECT_EQ(programs.Value(i, "CALLLEVELS").Trim(), "90");
    }
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85STATS", nullptr);
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVSDF", nullptr);
}

// The profile analysis from a trace's row menu: the value typed is the fewest hits a
// procedure needs, and the host counts the trace's sampled stacks of the range: the outermost
// procedure is on every one, the LIC procedure last on every one.
TEST_F(TraceSheetUserPathTest, TheProfileAnalysisFromARowCountsTheHostsSampledProceduresAboveTheValue)
{
    CVantrelPreferences::SetString("PEXTimeFiltering", "1", FALSE);
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVTPR", nullptr);
    CPexCollection* trace = PexlabCollection("TRACE1");
    ASSERT_NE(trace, nullptr);
    constexpr UINT kProfile = 39120 + 47;
    PopupItemStates states;
    CString start, end;
    const bool answered = AnswerRowCommand<CPexGenerateTPROFReportsDlg>(
        ListRowOf(trace), kProfile, states,
        [&](CPexGenerateTPROFReportsDlg& dialog)
        {
            ReplaceTypedText(dialog, 4106, "200");
            ClickDialogControl(dialog, IDOK);
            start = dialog.m_strNewStartTime;
            end = dialog.m_strNewEndTime;
        });
    ASSERT_TRUE(answered) << "offered: " << states.enabled.count(kProfile) << Logged().right(3000).toStdString();
    const LookupRows profile = RowsOnceAnalysed(kSystem, "SELECT PROGRAM, PROCEDURE, HITS, LEAFHITS, SAMPLES, FEWEST FROM "
                                                "PEXLAB/QAZKMGVTPR WHERE COLNAME = 'TRACE1' ORDER BY HITS DESC, "
                                                "PROCEDURE");
    for (const char* file : {"QAYPEIAD", "QAYPETIDX"})
    {
        RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85" + CString(file).Mid(5), nullptr);
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem, "CREATE ALIAS QGPL/H85" + CString(file).Mid(5) + " FOR PEXLAB/" + file + "(TRACE1)", nullptr));
    }
    LookupRows sampled;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT COUNT(*) AS N FROM QGPL/H85IAD WHERE QRECN IN (SELECT QRECN FROM "
                                            "QGPL/H85TIDX WHERE QTITSP BETWEEN '" + start + "' AND '" + end + "')",
                                            {}, 1, nullptr, sampled));
    const CString samples = sampled.Value(0, "N").Trim();
    ASSERT_GT(TextToInt(samples), 200);
    // The four application procedures share the samples and fall under the value.
    ASSERT_EQ(profile.rows.size(), 3u) << Logged().right(3000).toStdString();
    std::map<CString, size_t> byProcedure;
    for (size_t i = 0; i < profile.rows.size(); ++i)
    {
        byProcedure[profile.Value(i, "PROCEDURE").Trim()] = i;
        EXPECT_EQ(profile.Value(i, "SAMPLES").Trim(), samples);
        EXPECT_EQ(profile.Value(i, "HITS").Trim(), samples) << i;
        EXPECT_EQ(profile.Value(i, "FEWEST").Trim(), "200");
    }
    ASSERT_EQ(byProcedure.count("main"), 1u);
    ASSERT_EQ(byProcedure.count("dispatch_task"), 1u);
    ASSERT_EQ(byProcedure.count("ORDENTRY"), 1u);
    EXPECT_EQ(profile.Value(byProcedure["main"], "PROGRAM").Trim(), "QCMD");
    EXPECT_EQ(profile.Value(byProcedure["main"], "LEAFHITS").Trim(), "0");
    EXPECT_EQ(profile.Value(byProcedure["dispatch_task"], "LEAFHITS").Trim(), samples);
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85IAD", nullptr);
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85TIDX", nullptr);
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVTPR", nullptr);
}

// The TCP/IP analysis from the TCP/IP trace's row menu: the switches ticked reach the host,
// which counts the trace's own communications events of the range by operation, by
// connection and one row each, and leaves out the ports it was not asked for.
TEST_F(TraceSheetUserPathTest, TheTcpIpAnalysisFromARowCountsTheTracesCommunicationsEventsByTheOptionsTicked)
{
    CVantrelPreferences::SetString("PEXTimeFiltering", "1", FALSE);
    for (int option = 2; option <= 5; ++option)
        CVantrelPreferences::SetInt(CString::Formatted("CPexGenerateTCPIPReportsDlg_Option%d", option), option < 5,
                                    FALSE);
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVCMN", nullptr);
    CPexCollection* trace = PexlabCollection("TCPIP1");
    ASSERT_NE(trace, nullptr);
    constexpr UINT kTcpIp = 39120 + 46;
    PopupItemStates states;
    CString options, start, end;
    const bool answered = AnswerRowCommand<CPexGenerateTCPIPReportsDlg>(
        ListRowOf(trace), kTcpIp, states,
        [&](CPexGenerateTCPIPReportsDlg& dialog)
        {
            // Ports off, detail on.
            for (const int id : {1421, 1422})
            {
                QWidget* box = dialog.GetDlgItem(id)->GetWidget();
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            }
            ClickDialogControl(dialog, IDOK);
            options = dialog.GetOptionsText();
            start = dialog.m_strNewStartTime;
            end = dialog.m_strNewEndTime;
        });
    ASSERT_TRUE(answered) << "offered: " << states.enabled.count(kTcpIp) << Logged().right(3000).toStdString();
    EXPECT_EQ(options, "11101");
    const LookupRows counted = RowsOnceAnalysed(kSystem, "SELECT SECTION, ITEM, EVENTS, BYTESSENT, BYTESRECEIVED, "
                                                "OPTIONS FROM PEXLAB/QAZKMGVCMN WHERE COLNAME = 'TCPIP1' ORDER BY "
                                                "SECTION, ITEM");
    ASSERT_FALSE(counted.rows.empty()) << Logged().right(3000).toStdString();
    for (const char* file : {"QAYPECMN", "QAYPETIDX"})
    {
        RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85" + CString(file).Mid(5), nullptr);
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem, "CREATE ALIAS QGPL/H85" + CString(file).Mid(5) + " FOR PEXLAB/" + file + "(TCPIP1)", nullptr));
    }
    const CString inRange = " FROM QGPL/H85CMN C WHERE C.QRECN IN (SELECT QRECN FROM QGPL/H85TIDX WHERE QTITSP "
                            "BETWEEN '" + start + "' AND '" + end + "')";
    LookupRows operations, connections, events;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT TRIM(QCMOPR) AS OPR, COUNT(*) AS N, SUM(QCMBYT) AS B" + inRange +
                                                " GROUP BY TRIM(QCMOPR) ORDER BY 1",
                                            {}, 0, nullptr, operations));
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT COUNT(*) AS N FROM (SELECT QCMRAD, QCMRPT" + inRange +
                                                " GROUP BY QCMRAD, QCMRPT) X",
                                            {}, 1, nullptr, connections));
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT COUNT(*) AS N" + inRange, {}, 1, nullptr, events));
    ASSERT_EQ(operations.rows.size(), 4u) << "connect, send, receive and close";
    std::map<CString, std::vector<size_t>> bySection;
    for (size_t i = 0; i < counted.rows.size(); ++i)
    {
        bySection[counted.Value(i, "SECTION").Trim()].push_back(i);
        EXPECT_EQ(counted.Value(i, "OPTIONS").Trim(), "11101");
    }
    EXPECT_EQ(bySection.count("PORT"), 0u) << "ports were not asked for";
    EXPECT_EQ(bySection["SOCKET"].size(), 5u) << "five descriptors in turn";
    EXPECT_EQ(bySection["CONNECTION"].size(), static_cast<size_t>(TextToInt(connections.Value(0, "N"))));
    EXPECT_EQ(bySection["DETAIL"].size(), static_cast<size_t>(TextToInt(events.Value(0, "N"))));
    ASSERT_EQ(bySection["OPERATION"].size(), operations.rows.size());
    for (size_t i = 0; i < operations.rows.size(); ++i)
    {
        const size_t row = bySection["OPERATION"][i];
        const CString operation = operations.Value(i, "OPR").Trim();
        SCOPED_TRACE(operation.ToStdString());
        EXPECT_EQ(counted.Value(row, "ITEM").Trim(), operation);
        EXPECT_EQ(counted.Value(row, "EVENTS").Trim(), operations.Value(i, "N").Trim());
        const int bytes = TextToInt(counted.Value(row, "BYTESSENT")) + TextToInt(counted.Value(row, "BYTESRECEIVED"));
        EXPECT_EQ(bytes, TextToInt(operations.Value(i, "B")));
    }
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85CMN", nullptr);
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85TIDX", nullptr);
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVCMN", nullptr);
}

namespace
{
std::vector<std::pair<CString, CString>> ListRows(CVirtualListCtrl& list)
{
    std::vector<std::pair<CString, CString>> rows;
    for (int i = 0; i < list.GetItemCount(); ++i)
        rows.emplace_back(list.GetItemText(i, 0), list.GetItemText(i, 1));
    return rows;
}
} // namespace

// The System page of TRACE1 (release 750) by a click on its tab: after the record's rows,
// every row of the run information of the three release levels, each with the host's value
// or its decoded word, then the feature codes.
TEST_F(TraceSheetUserPathTest, TheSystemPageShowsEveryRunInformationRowOfTheTracesReleaseWithItsWords)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    CPexCollection* trace = nullptr;
    CPexCollectionSheet* sheet = OpenProperties("TRACE1", trace);
    if (HasFatalFailure() || !sheet)
        return;
    ASSERT_EQ(sheet->m_record.m_strCollectionVRM, "750");
    CPexColPageSystem& system = sheet->m_pageSystem;
    ClickTab(*sheet, system);
    ASSERT_TRUE(PumpUntil([&] { return system.m_bInitDone && system.m_list.GetItemCount() > 0; }, 30000))
        << Logged().right(2000).toStdString();
    const std::vector<std::pair<CString, CString>> rows = ListRows(system.m_list);
    const auto memory = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.first == "  Memory"; });
    ASSERT_NE(memory, rows.end());
    EXPECT_EQ(rows.front().first, "System information:");
    // The demo partition's run information: QRNTHD holds the host's secondary threads.
    const std::vector<std::pair<CString, CString>> expected = {
        {"  Partition ID", "3"},
        {"  User who started collection", "ANALYST"},
        {"  Maximum processors during collection", "8"},
        {"  Active processors at collection start", "6"},
        {"  Active processors at collection end", "7"},
        {"  Configured ASPs", "2"},
        {"  Configured logical DASD", "12"},
        {"  Processor mode", "Shared"},
        {"  Processor multithreading", "On"},
        {"  FrestelPC MMCR0 register", "00000400"},
        {"  FrestelPC MMCR1 register", "1E000000"},
        {"  FrestelPC MMCRA register", "00002001"},
        {"  FrestelPC IMR or IMC register", "00000000"},
        {"  Calibration state", "Complete"},
        {"  Affinity balancer state", "VFY"},
        {"  Effective processor version", "FP10"},
        {"  Effective processor compatibility", "FP9"},
        {"  Current partition index", "3"},
        {"  Partitions active ", "4"},
        {"  Mobility action ", "0"},
        {"  Processor folding action", "1"},
        {"  Processors at start", "6"},
        {"  Processors at end ", "7"},
        {"  Processor folding status at start", "Enabled"},
        {"  Processor folding status at end", "Disabled"},
        {"  Processor folding switch at start", "System controlled"},
        {"  Processor folding switch at end", "On"},
        {"  Power save mode at start", "0"},
        {"  Power save mode at end  ", "1"},
        {"  Power draw limit at start ", "*NOMAX"},
        {"  Power draw limit at end  ", "1500"},
        {"", ""},
        {"Feature codes:", ""},
        {"  Processor feature", "EP2A"},
        {"  Processor order feature", "4710"},
        {"  Interactive order feature", "4970"},
    };
    const std::vector<std::pair<CString, CString>> run(memory + 1, rows.end());
    EXPECT_EQ(run, expected);
}

// The Collection jobs, Collection tasks and CPU totals pages of TRACE1 by clicks on their
// tabs: each list holds the rows of its report's statement over the host's file.
TEST_F(TraceSheetUserPathTest, TheJobsTasksAndCPUTotalsPagesListTheHostsRowsOfTheirReports)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    CPexCollection* trace = nullptr;
    CPexCollectionSheet* sheet = OpenProperties("TRACE1", trace);
    if (HasFatalFailure() || !sheet)
        return;
    const struct
    {
        const char* what;
        CPexColReportPage* page;
        const char* file;
        const char* select; // the page's column of the rows, as V
        int column;
    } pages[] = {
        {"jobs", &sheet->m_pageJobs, "QAYPETASKI",
         "SELECT QTSNM AS V FROM QGPL/H85PAGE ORDER BY QTSMI DESC, QTSJNM, QTSJUS, QTSJNB, QTSTHI", 6},
        {"tasks", &sheet->m_pageTasks, "QAYPELNAMT", "SELECT QLTTNM AS V FROM QGPL/H85PAGE ORDER BY QLTTNM", 0},
        {"CPU totals", &sheet->m_pageCPU, "QAYPETIDX",
         "SELECT COUNT(*) AS V FROM QGPL/H85PAGE GROUP BY QTIPRN ORDER BY QTIPRN", 1},
    };
    for (const auto& p : pages)
    {
        SCOPED_TRACE(p.what);
        ClickTab(*sheet, *p.page);
        ASSERT_TRUE(PumpUntil([&] { return p.page->m_bInitDone && p.page->m_list.GetItemCount() > 0; }, 30000))
            << p.page->m_strLastMessage.GetString() << Logged().right(2000).toStdString();
        RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85PAGE", nullptr);
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem, CString("CREATE ALIAS QGPL/H85PAGE FOR PEXLAB/") + p.file + "(TRACE1)", nullptr));
        LookupRows host;
        ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, p.select, {}, 0, nullptr, host));
        ASSERT_GT(host.rows.size(), 1u);
        ASSERT_EQ(p.page->m_list.GetItemCount(), static_cast<int>(host.rows.size()));
        for (size_t i = 0; i < host.rows.size(); ++i)
            EXPECT_EQ(p.page->m_list.GetItemText(static_cast<int>(i), p.column).Trim(), host.Value(i, "V").Trim())
                << i;
    }
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85PAGE", nullptr);
}

// The General page's job check: the job-log button shows only for the running job of a
// collection viewed on the system that collected it (a 26-character qualified job); its
// click opens that job's log in the main window.
TEST_F(TraceSheetUserPathTest, TheGeneralPagesJobLogShowsOnlyForTheCollectionsRunningJobAndOpensItsLog)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    CPexCollection* live = PexlabCollection("LIVE1");
    ASSERT_NE(live, nullptr);
    const CPexColData record = live->GetColData();
    const CString job = record.m_strCollectionJob;
    ASSERT_EQ(job.GetLength(), 26) << job.GetString();
    const struct
    {
        const char* what;
        CString job;
        CString collectedOn;
        bool shown;
    } cases[] = {
        {"its running job", job, record.m_strSysCollectedOn, true},
        {"a 25-character job", job.Left(25), record.m_strSysCollectedOn, false},
        {"a job the host does not have", job.Left(20) + "999999", record.m_strSysCollectedOn, false},
        {"collected on another system", job, "OTHERSYS", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CPexColData changed = record;
        changed.m_strCollectionJob = c.job;
        changed.m_strSysCollectedOn = c.collectedOn;
        SheetMap map;
        auto* sheet = new CPexCollectionSheet(changed, m_window.get(), new CPexDataDefinition(), nullptr, 0);
        sheet->m_bOwnsDefinition = TRUE;
        ASSERT_TRUE(sheet->OpenPropertySheet(m_window.get(), &map));
        ASSERT_TRUE(PumpUntil([&] { return sheet->m_pageGen.m_bInitDone; }, 30000));
        CWnd* button = sheet->m_pageGen.GetDlgItem(IDC_PEX_COL_JOB_LOG);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->IsWindowVisible() != FALSE, c.shown);
        if (c.shown)
        {
            QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
            CVantrelSQLChildWnd* report = LoadedWindow(*m_window);
            ASSERT_NE(report, nullptr) << Logged().right(2000).toStdString();
            const CVantrelQueryDefinition* definition = report->GetDataView()->GetDefinition();
            ASSERT_NE(definition, nullptr);
            EXPECT_EQ(definition->m_strReportDesc, "Job log of " + job.Left(10).Trim() + "/" +
                                                       job.Mid(10, 10).Trim() + "/" + job.Right(6));
        }
        CAppPropertySheet::CleanupMap(&map);
    }
}
