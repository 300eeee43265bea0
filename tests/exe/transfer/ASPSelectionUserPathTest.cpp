// A graph over one ASP of a system collection, chosen from the collection's menu on the real
// main window and the demo host: the ASP selection dialog lists the collection's ASPs from its
// disk data, one ASP draws one graph of that ASP's units, two draw the compare window, and
// Cancel opens nothing.
#include "ComponentWindowUserPath.h"

#include "ASPSelection.h"
#include "CButton.h"
#include "CodeLookups.h"
#include "ComboDropDown.h"
#include "FolderCollection.h"
#include "FolderZYVLib.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "ListRowMouse.h"
#include "NextModalDialog.h"
#include "NumberText.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "SelectASPsIds.h"
#include "ServerRoutineMgr.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "TextHelpers.h"
#include "Transfer.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelGraphWnd.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSRGraphView.h"
#include "VantrelSelectASPsDlg.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace
{
constexpr int kSysCollType = 5;
const QString kGraph = "Disk operations of one ASP";

class ASPSelectionUserPathTest : public ComponentWindowUserPath<CZYVTreeView, CZYVListView>
{
protected:
    ASPSelectionUserPathTest() : ComponentWindowUserPath(kSysCollType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSysColl();
        ResetSysCollFilters(kSystem);
        CFolderCollection::FreeMenuCache();
        // As the program's start installs them.
        InstallGraphDefinitions();
        RegisterGraphWindowClasses();
        InstallGraphViews();
        InstallTransfer();
        CVantrelPreferences::SetInt("ConfirmASPSelection", 1, TRUE);
        CVantrelPreferences::SetInt("GraphCompareMode", 0, TRUE);
        // Each graph in a Data Viewer of its own, so that every graph window starts where a
        // new window starts.
        CVantrelPreferences::SetInt("JobUseExistingDataViewer", 0, TRUE);
        CVantrelPreferences::SetString("SelectASP1", "1", TRUE);
        for (const char* key : {"SelectASP2", "SelectASP3", "SelectASP4"})
            CVantrelPreferences::SetString(key, "", TRUE);
    }
    void TearDown() override
    {
        CancelPendingModalSteps();
        SetASPSelectionDialog(nullptr);
        ComponentWindowUserPath::TearDown();
    }

    // An ended collection's row of the collector's library in the list: its data stays.
    CFolderCollection* EndedCollection()
    {
        LaunchComponentWindow();
        if (::testing::Test::HasFatalFailure())
            return nullptr;
        Open({"Zyvanth"});
        Open({"Zyvanth", "Libraries"});
        Open({"Zyvanth", "Libraries", "Qpfrdata"});
        CFolderCollection* collection = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                if (!dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                    return false;
                for (CFolder* folder : m_list->GetFolderArray())
                    if (auto* found = dynamic_cast<CFolderCollection*>(folder); found && !found->IsActive())
                        collection = found;
                return collection != nullptr;
            },
            60000));
        return collection;
    }

    // The ASP graph chosen from the row's menu by a right click; true once the menu took it.
    bool ChooseASPGraph(CFolder* folder)
    {
        const auto& shown = m_list->GetFolderArray();
        const int listRow = static_cast<int>(std::find(shown.begin(), shown.end(), folder) - shown.begin());
        if (listRow >= static_cast<int>(shown.size()))
            return false;
        ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
        std::vector<std::pair<UINT, QString>> graphs;
        ReadRowMenu(listRow, 40000, 48999, graphs);
        UINT graph = 0;
        for (const auto& [id, text] : graphs)
            if (!graph && QString(text).remove(QChar('&')) == kGraph)
                graph = id;
        EXPECT_NE(graph, 0u) << "the menu offers the ASP graph";
        if (!graph)
            return false;
        PopupItemStates states;
        ChooseFromPopupWhenShown(graph, &states);
        RightClickRow(listRow);
        return PumpUntil([&] { return states.enabled.count(graph) > 0; }, 60000);
    }

    // The data viewers' graph windows.
    std::vector<CVantrelGraphWnd*> GraphWindows()
    {
        std::vector<CVantrelGraphWnd*> windows;
        for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
        {
            std::vector<CVantrelMDIChildWndEx*> children;
            viewer->GetChildWnds(&children);
            for (CVantrelMDIChildWndEx* child : children)
                if (auto* window = dynamic_cast<CVantrelGraphWnd*>(child))
                    windows.push_back(window);
        }
        return windows;
    }

    // A graph window not among those known, once every graph of it has the host's rows.
    CVantrelGraphWnd* NewGraphWindow(const std::set<HWND>& known)
    {
        CVantrelGraphWnd* found = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                found = nullptr;
                for (CVantrelGraphWnd* window : GraphWindows())
                    if (!known.count(window->GetSafeHwnd()))
                        found = window;
                if (!found)
                    return false;
                for (int i = 0; i < found->GetPaneDefinitionCount(); ++i)
                {
                    auto* view = dynamic_cast<CVantrelSRGraphView*>(found->GetGraphView(i));
                    if (!view || !view->m_bResultReady || view->IsSQLRunning() || !view->m_strStateText.IsEmpty())
                        return false;
                }
                return true;
            },
            60000))
            << Logged().right(3000).toStdString();
        return found;
    }

    // The dialog's choices as a user makes them: the drop-downs picked by clicks, then OK.
    static void Choose(CVantrelSelectASPsDlg& dialog, const std::vector<CString>& asps)
    {
        for (size_t i = 0; i < asps.size(); ++i)
            ComboDropDown::Pick(dialog, static_cast<int>(IDC_SELECT_ASPS_FIRST + i), asps[i]);
        QTest::mouseClick(dialog.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
    }

    static bool Ready(CVantrelSelectASPsDlg& dialog) { return dialog.m_bInitDone != FALSE; }

    // The reads of the ASP's units over the collection, as the host sums them.
    // Empty: every ASP's.
    CString HostReads(const CFolderCollection& collection, const CString& asp)
    {
        return HostValue("SELECT SUM(DSRDS) AS N FROM " + CString(collection.m_strCollectionLib).Trim() +
                             "/QAPMDISK (" + CString(collection.m_strCollectionName).Trim() + ")" +
                             (asp.IsEmpty() ? CString() : " WHERE TRIM(DSASP) = '" + asp + "'"),
                         "N");
    }
    // The report's ASP test, as its statement holds it once the ASP is put in.
    static CString ASPTest(const CString& asp) { return "', " + asp + ", ' LIKE"; }
};

// The frames graph windows took, in their parents' coordinates, as they moved or resized.
class FrameSizes : public QObject
{
public:
    std::map<HWND, std::vector<QRect>> m_frames;

protected:
    // A frame resized while hidden gets its resize event only when it shows, with the size
    // it has by then: its geometry is also taken as each child window goes into it (its panes
    // go in right after it sizes itself), once it has been given one.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Resize || type == QEvent::Move || type == QEvent::ChildAdded)
            if (auto* widget = qobject_cast<QWidget*>(watched);
                widget && (type != QEvent::ChildAdded || widget->testAttribute(Qt::WA_Resized)))
                if (auto* window = dynamic_cast<CVantrelGraphWnd*>(CWnd::FromWidget(widget));
                    window && window->GetWidget() == widget)
                {
                    std::vector<QRect>& frames = m_frames[window->GetSafeHwnd()];
                    if (frames.empty() || frames.back() != widget->geometry())
                        frames.push_back(widget->geometry());
                }
        return QObject::eventFilter(watched, event);
    }
};

// The graph's reads summed over its bars (numbered from 1).
double GraphReads(CVantrelSRGraphView& view)
{
    CVantrelGraphNewDataManager* manager = view.GetDataManager();
    double sum = 0;
    for (int bar = 1; bar <= static_cast<int>(manager->GetGraphRecordCount()); ++bar)
        sum += manager->GetY1Value(0, bar);
    return sum;
}
} // namespace

// The dialog lists the collection's ASPs, the one chosen is the graph's; two make the compare
// window of two rows with one legend, 1.4 times as tall as the single graph's frame, at the top.
TEST_F(ASPSelectionUserPathTest, OneASPDrawsItsUnitsAndTwoDrawTheCompareWindowOnTheCollectionsASPs)
{
    CFolderCollection* collection = EndedCollection();
    ASSERT_NE(collection, nullptr);
    LookupRows asps;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT DISTINCT TRIM(DSASP) AS ASP FROM " +
                                                CString(collection->m_strCollectionLib).Trim() + "/QAPMDISK (" +
                                                CString(collection->m_strCollectionName).Trim() + ") ORDER BY 1",
                                            {}, 100, m_window.get(), asps));
    ASSERT_EQ(asps.rows.size(), 2u) << "the demo's collections have units in two ASPs";
    const CString first = asps.Value(0, "ASP");
    const CString second = asps.Value(1, "ASP");

    FrameSizes sizes;
    qApp->installEventFilter(&sizes);

    // One ASP: the second, so that the graph is not the default's.
    std::vector<std::vector<CString>> items(CVantrelSelectASPsDlg::kLists);
    CString information;
    bool asked = false;
    OnNextModal<CVantrelSelectASPsDlg>(Ready,
                                       [&](CVantrelSelectASPsDlg& dialog)
                                       {
                                           asked = true;
                                           dialog.GetDlgItemText(IDC_SELECT_ASPS_INFO, information);
                                           for (int i = 0; i < CVantrelSelectASPsDlg::kLists; ++i)
                                           {
                                               items[static_cast<size_t>(i)] =
                                                   ComboDropDown::DropDown(dialog, IDC_SELECT_ASPS_FIRST + i);
                                               ComboDropDown::CloseDropDown(dialog, IDC_SELECT_ASPS_FIRST + i);
                                           }
                                           Choose(dialog, {second});
                                       });
    ASSERT_TRUE(ChooseASPGraph(collection));
    CVantrelGraphWnd* single = NewGraphWindow({});
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(asked);
    EXPECT_EQ(information, CVantrelSelectASPsDlg::kInformation);
    const CString all = first + ", " + second;
    EXPECT_EQ(items[0], (std::vector<CString>{first, second, all}));
    for (size_t i = 1; i < items.size(); ++i)
        EXPECT_EQ(items[i], (std::vector<CString>{"", first, second, all})) << "list " << i + 1;
    EXPECT_FALSE(single->m_bCompareMode);
    auto* view = dynamic_cast<CVantrelSRGraphView*>(single->GetGraphView(0));
    ASSERT_NE(view, nullptr);
    CVantrelQueryDefinition* definition = view->GetReportDefinition();
    ASSERT_NE(definition, nullptr);
    EXPECT_NE(definition->m_strSQL.Find(ASPTest(second)), -1) << definition->m_strSQL.ToStdString();
    EXPECT_EQ(GraphReads(*view), TextToDouble(HostReads(*collection, second)));
    EXPECT_EQ(CVantrelPreferences::GetString("SelectASP1", ""), second);

    // Two ASPs: the compare window.
    asked = false;
    OnNextModal<CVantrelSelectASPsDlg>(Ready,
                                       [&](CVantrelSelectASPsDlg& dialog)
                                       {
                                           asked = true;
                                           Choose(dialog, {first, second});
                                       });
    ASSERT_TRUE(ChooseASPGraph(collection));
    CVantrelGraphWnd* compare = NewGraphWindow({single->GetSafeHwnd()});
    ASSERT_NE(compare, nullptr);
    EXPECT_TRUE(asked);
    ASSERT_TRUE(compare->m_bCompareMode);
    EXPECT_EQ(compare->m_wndMainSplitter.GetRowCount(), 2);
    EXPECT_EQ(compare->m_wndMainSplitter.GetColumnCount(), 1);
    ASSERT_EQ(compare->GetPaneDefinitionCount(), 2);
    EXPECT_EQ(compare->GetLegendView(1), compare->GetLegendView(0)) << "one shared legend";
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const CString asp = i == 0 ? first : second;
        auto* pane = dynamic_cast<CVantrelSRGraphView*>(compare->GetGraphView(i));
        ASSERT_NE(pane, nullptr);
        const CString sql = compare->GetPaneDefinition(i)->m_strSQL;
        EXPECT_NE(sql.Find(ASPTest(asp)), -1) << sql.ToStdString();
        EXPECT_EQ(GraphReads(*pane), TextToDouble(HostReads(*collection, asp)));
    }
    // The frame made itself 1.4 times as tall as a new window's at the top of its area, before
    // the data viewer's tabs laid it out to their area as they do every window.
    const std::vector<QRect>& singleFrames = sizes.m_frames[single->GetSafeHwnd()];
    const std::vector<QRect>& frames = sizes.m_frames[compare->GetSafeHwnd()];
    ASSERT_FALSE(singleFrames.empty());
    ASSERT_FALSE(frames.empty());
    std::string seen;
    for (const auto* list : {&singleFrames, &frames})
    {
        for (const QRect& frame : *list)
            seen += std::to_string(frame.top()) + "+" + std::to_string(frame.height()) + " ";
        seen += "| ";
    }
    // The first size it took after the new window's (which it may show or not, as it gets
    // its panes before or after it sizes itself).
    const QRect created = singleFrames.front();
    const auto resized = std::find_if(frames.begin(), frames.end(),
                                      [&](const QRect& frame) { return frame.height() != created.height(); });
    ASSERT_NE(resized, frames.end()) << seen;
    EXPECT_TRUE(std::all_of(frames.begin(), resized, [&](const QRect& frame) { return frame == created; })) << seen;
    EXPECT_NEAR(resized->height(), created.height() * 1.4, 1.0) << seen;
    // At the area's top, where a new window starts.
    EXPECT_EQ(resized->top(), created.top()) << seen;
}

// The last item, every ASP of the collection, draws one graph of all their units together.
TEST_F(ASPSelectionUserPathTest, TheItemOfEveryASPDrawsOneGraphOfAllTheirUnits)
{
    CFolderCollection* collection = EndedCollection();
    ASSERT_NE(collection, nullptr);
    CString all;
    OnNextModal<CVantrelSelectASPsDlg>(Ready,
                                       [&](CVantrelSelectASPsDlg& dialog)
                                       {
                                           all = dialog.m_strAllASPs;
                                           Choose(dialog, {all});
                                       });
    ASSERT_TRUE(ChooseASPGraph(collection));
    CVantrelGraphWnd* window = NewGraphWindow({});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(all, "1, 33");
    EXPECT_FALSE(window->m_bCompareMode);
    auto* view = dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0));
    ASSERT_NE(view, nullptr);
    const double every = TextToDouble(HostReads(*collection, ""));
    EXPECT_GT(every, TextToDouble(HostReads(*collection, "33")));
    EXPECT_EQ(GraphReads(*view), every);
}

// Cancel opens no window; the do-not-ask box makes the next opening take the same ASP at once.
TEST_F(ASPSelectionUserPathTest, CancelOpensNothingAndDoNotAskTakesTheSameASPsAtOnce)
{
    CFolderCollection* collection = EndedCollection();
    ASSERT_NE(collection, nullptr);
    bool asked = false;
    CString shownFirst;
    // A saved ASP the collection lacks is not offered: the collection's first is.
    CVantrelPreferences::SetString("SelectASP1", "7", TRUE);
    OnNextModal<CVantrelSelectASPsDlg>(Ready,
                                       [&](CVantrelSelectASPsDlg& dialog)
                                       {
                                           asked = true;
                                           dialog.GetDlgItemText(IDC_SELECT_ASPS_FIRST, shownFirst);
                                           QTest::mouseClick(dialog.GetDlgItem(IDCANCEL)->GetWidget(), Qt::LeftButton);
                                       });
    ASSERT_TRUE(ChooseASPGraph(collection));
    ASSERT_TRUE(PumpUntil([&] { return asked && !QApplication::activeModalWidget(); }, 30000));
    EXPECT_EQ(shownFirst, "1");
    // Whatever the menu started has ended: no graph window came.
    PumpUntil([] { return false; }, 1500);
    EXPECT_TRUE(GraphWindows().empty());

    asked = false;
    OnNextModal<CVantrelSelectASPsDlg>(Ready,
                                       [&](CVantrelSelectASPsDlg& dialog)
                                       {
                                           asked = true;
                                           ComboDropDown::Pick(dialog, IDC_SELECT_ASPS_FIRST, "33");
                                           QTest::mouseClick(dialog.GetDlgItem(IDC_SELECT_ASPS_DONT_ASK)->GetWidget(),
                                                             Qt::LeftButton, {}, QPoint(6, 6));
                                           QTest::mouseClick(dialog.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
                                       });
    ASSERT_TRUE(ChooseASPGraph(collection));
    CVantrelGraphWnd* window = NewGraphWindow({});
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(asked);
    EXPECT_EQ(CVantrelPreferences::GetInt("ConfirmASPSelection", 1), 0);

    // Not asked again: the same ASP.
    asked = false;
    OnNextModal<CVantrelSelectASPsDlg>(Ready,
                                       [&](CVantrelSelectASPsDlg& dialog)
                                       {
                                           asked = true;
                                           dialog.EndDialog(IDCANCEL);
                                       });
    ASSERT_TRUE(ChooseASPGraph(collection));
    CVantrelGraphWnd* again = NewGraphWindow({window->GetSafeHwnd()});
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(asked);
    auto* view = dynamic_cast<CVantrelSRGraphView*>(again->GetGraphView(0));
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->GetReportDefinition()->m_strSQL.Find(ASPTest("33")), -1);
    EXPECT_EQ(GraphReads(*view), TextToDouble(HostReads(*collection, "33")));
}

// A partition collection's statement names its library and member as they stand: names
// that are no host object names make no statement, so the dialog asks nothing.
TEST(ASPSelectionStatement, APartitionCollectionsNamesMustBeObjectNames)
{
    const struct
    {
        const char* library;
        const char* member;
        const char* statement;
    } cases[] = {
        {"NMONLIB", "M1", "SELECT DSASP AS ASP, DSTYPE FROM NMONLIB/NMCOR_M1 GROUP BY DSASP, DSTYPE ORDER BY 1"},
        {"A'B", "M1", ""},
        {"NMONLIB", "M1 UNION SELECT", ""},
        {"NMONLIB", "M1/X", ""},
    };
    for (const auto& c : cases)
    {
        CVantrelQueryDefinition definition("SYS1", c.library, "NMCOR", c.member);
        definition.m_iComponentType = 22;
        CString file;
        bool hasMember = false;
        EXPECT_EQ(CVantrelSelectASPsDlg::BuildASPStatement(definition, file, hasMember), c.statement)
            << c.library << " " << c.member;
        EXPECT_EQ(file.IsEmpty(), *c.statement == '\0');
    }
}

namespace
{
// The dialog on its own over the demo host's collections.
class ASPSelectionDialogHostTest : public ReportWindowHostSuite
{
protected:
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        CServerRoutineMgr::Install();
        CVantrelPreferences::SetInt("ConfirmASPSelection", 1, TRUE);
        CVantrelPreferences::SetString("SelectASP1", "33", TRUE);
        for (const char* key : {"SelectASP2", "SelectASP3", "SelectASP4"})
            CVantrelPreferences::SetString(key, "", TRUE);
    }
    LookupRows Query(const CString& sql)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 1000, m_window.get(), rows)) << sql.GetString();
        return rows;
    }
};
} // namespace

// Unattended, the dialog reads the collection's ASPs, disk types and models and accepts at once
// with the saved choices; a missing member, a component without ASPs or no library ask nothing;
// a query the host refuses leaves the ASP list empty and accepts with the saved choices.
TEST_F(ASPSelectionDialogHostTest, TheDialogReadsTheCollectionsDiskDataOrAcceptsOrCancelsAtOnce)
{
    const LookupRows collections = Query("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'CS' AND LIBNAME = "
                                         "'QPFRDATA' ORDER BY 1");
    ASSERT_FALSE(collections.rows.empty());
    const CString member = CString(collections.Value(0, "COLNAME")).Trim();
    const LookupRows host = Query("SELECT TRIM(DSASP) AS ASP, TRIM(DSTYPE) AS DSTYPE, TRIM(DSMDLN) AS DSMDLN FROM "
                                  "QPFRDATA/QAPMDISK (" +
                                  member + ") GROUP BY DSASP, DSTYPE, DSMDLN ORDER BY 1");
    ASSERT_GT(host.rows.size(), 1u);
    std::vector<CString> asps;
    CString types;
    CString models;
    std::set<CString> seenTypes;
    std::set<CString> seenModels;
    for (size_t r = 0; r < host.rows.size(); ++r)
    {
        asps.push_back(host.Value(r, "ASP"));
        if (seenTypes.insert(host.Value(r, "DSTYPE")).second)
            types += CString(types.IsEmpty() ? "" : ", ") + "'" + host.Value(r, "DSTYPE") + "'";
        if (seenModels.insert(host.Value(r, "DSMDLN")).second)
            models += CString(models.IsEmpty() ? "" : ", ") + "'" + host.Value(r, "DSMDLN") + "'";
    }

    struct Case
    {
        const char* name;
        const char* library;
        CString member;
        int component;
        INT_PTR result;
        // What the definition's ASP list holds after.
        enum
        {
            Read,
            Untouched,
            Emptied
        } list;
    };
    // The demo's disk collections keep no ASP number in their statistics, so their query
    // fails on the host.
    const LookupRows disks =
        Query("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'QX' AND LIBNAME = 'QXDISK' ORDER BY 1");
    ASSERT_FALSE(disks.rows.empty());
    const CString disk = CString(disks.Value(0, "COLNAME")).Trim();
    ASSERT_FALSE(Query("SELECT COUNT(*) AS N FROM QXDISK/QAPYQXSTAT (" + disk + ")").rows.empty());
    const Case cases[] = {
        {"a collection", "QPFRDATA", member, 5, IDOK, Case::Read},
        {"a missing member", "QPFRDATA", "NOSUCHMBR", 5, IDOK, Case::Untouched},
        {"a disk collection whose statistics member is missing", "QXDISK", "NOSUCHMBR", 7, IDOK, Case::Untouched},
        {"a disk collection whose query fails", "QXDISK", disk, 7, IDOK, Case::Emptied},
        {"a component without ASPs", "QPFRDATA", member, 1, IDOK, Case::Untouched},
        // A partition collection's names enter the statement only as object names.
        {"a partition library that is no object name", "A'B", "M1", 22, IDOK, Case::Untouched},
        {"no library", "", "", 5, IDCANCEL, Case::Untouched},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVantrelQueryDefinition definition(kSystem, c.library, "QAPMDISK", c.member);
        definition.m_iComponentType = c.component;
        definition.SetOwnerWnd(m_window.get());
        definition.m_vecASPSelection = {"left over"};
        CVantrelSelectASPsDlg dialog(m_window.get(), definition, true);
        EXPECT_EQ(dialog.DoModal(), c.result);
        if (c.list == Case::Read)
        {
            EXPECT_EQ(definition.m_vecASPSelection, asps) << "one value a row";
            EXPECT_EQ(dialog.m_strAllASPs, "1, 33");
            EXPECT_EQ(dialog.m_strDiskTypes, types);
            EXPECT_EQ(dialog.m_strDiskModels, models);
        }
        else if (c.list == Case::Emptied)
        {
            EXPECT_TRUE(definition.m_vecASPSelection.empty()) << "asked, and nothing found";
            EXPECT_EQ(dialog.m_strAllASPs, "");
        }
        else
        {
            EXPECT_EQ(definition.m_vecASPSelection, std::vector<CString>{"left over"}) << "nothing asked";
        }
        if (c.result == IDOK)
        {
            EXPECT_EQ(dialog.m_strASP[0], "33") << "the saved choice";
        }
    }

    // In graph compare mode the analyst is not asked either: the collection's ASPs are read
    // and the saved choices taken.
    struct CompareModeRestore
    {
        int mode = CVantrelPreferences::GetInt("GraphCompareMode", 0);
        ~CompareModeRestore() { CVantrelPreferences::SetInt("GraphCompareMode", mode, TRUE); }
    } restore;
    CVantrelPreferences::SetInt("GraphCompareMode", 1, TRUE);
    CVantrelQueryDefinition definition(kSystem, "QPFRDATA", "QAPMDISK", member);
    definition.m_iComponentType = 5;
    definition.SetOwnerWnd(m_window.get());
    CVantrelSelectASPsDlg dialog(m_window.get(), definition, false);
    // A dialog that waits for the analyst shows itself; this test then closes it.
    bool shown = false;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout,
                     [&]
                     {
                         if (!shown && dialog.GetSafeHwnd() && dialog.IsWindowVisible())
                         {
                             shown = true;
                             dialog.EndDialog(IDCANCEL);
                         }
                     });
    watch.start();
    EXPECT_EQ(dialog.DoModal(), IDOK);
    watch.stop();
    EXPECT_FALSE(shown);
    EXPECT_EQ(definition.m_vecASPSelection, asps);
    EXPECT_EQ(dialog.m_strASP[0], "33");
}

// A disk type holding an apostrophe: the dialog's list of disk types doubles it inside its
// quotes, so the graph statement it goes into stays one literal per type and runs.
TEST_F(ASPSelectionDialogHostTest, ADiskTypeWithAnApostropheReachesTheStatementDoubledAndTheStatementRuns)
{
    const auto Cl = [](const CString& command)
    { return "CALL QSYS/QCMDEXC('" + command + "', " + CString::Formatted("%010d.00000", command.GetLength()) + ")"; };
    RunStatementOnDataManager(kSystem, Cl("DLTLIB LIB(ASPQUOTE)"), m_window.get());
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, Cl("CRTLIB LIB(ASPQUOTE)"),
                                          m_window.get()));
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "CREATE TABLE ASPQUOTE/QAPMDISK (DSASP CHAR(3), DSTYPE CHAR(4), DSMDLN CHAR(4))", m_window.get()));
    // The collection's members, as a collection's disk data is one.
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE TABLE ASPQUOTE/QAPMCONF (GKEY CHAR(2), GDES CHAR(10))",
                                          m_window.get()));
    for (const char* file : {"QAPMDISK", "QAPMCONF"})
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem, Cl("ADDPFM FILE(ASPQUOTE/" + CString(file) + ") MBR(Q001000001)"), m_window.get()));
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS ASPQUOTE/DISKDATA FOR ASPQUOTE/QAPMDISK(Q001000001)",
                                          m_window.get()));
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "INSERT INTO ASPQUOTE/DISKDATA VALUES('1', 'A''B', '050'), ('1', '6B22', '050'), ('2', 'A''B', 'X''Y')",
        m_window.get()));
    CVantrelQueryDefinition definition(kSystem, "ASPQUOTE", "QAPMDISK", "Q001000001");
    definition.m_iComponentType = 5;
    definition.SetOwnerWnd(m_window.get());
    CVantrelSelectASPsDlg dialog(m_window.get(), definition, true);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strDiskTypes, "'A''B', '6B22'") << Logged().right(3000).toStdString();
    EXPECT_EQ(dialog.m_strDiskModels, "'050', 'X''Y'");

    CVantrelQueryDefinition graph(kSystem, "ASPQUOTE", "QAPMDISK", "Q001000001");
    graph.SetSQL("SELECT COUNT(*) AS N FROM ASPQUOTE/DISKDATA WHERE DSTYPE IN (<<DSTYPE>>) AND DSMDLN IN (<<DSMDLN>>)");
    graph.SetParameter("<<DSTYPE>>", dialog.m_strDiskTypes, 1);
    graph.SetParameter("<<DSMDLN>>", dialog.m_strDiskModels, 1);
    EXPECT_NE(graph.m_strSQL.Find("IN ('A''B', '6B22') AND DSMDLN IN ('050', 'X''Y')"), -1) << graph.m_strSQL.GetString();
    const LookupRows counted = Query(graph.m_strSQL);
    ASSERT_EQ(counted.rows.size(), 1u);
    EXPECT_EQ(counted.Value(0, "N"), "3");
    RunStatementOnDataManager(kSystem, Cl("DLTLIB LIB(ASPQUOTE)"), m_window.get());
}
