// The user's way to a disk-collection report on the real main window and the demo host, by
// real events only: the connection list's row opens the components dialog, its disk
// collections row is launched, the tree is opened down to the collector's library, whose
// list shows the running collection active, and a catalogue report chosen from a
// collection's menu in the list opens in a data viewer with the host's rows.
#include "ComponentWindowUserPath.h"

#include "Disk.h"
#include "FolderQuexilCol.h"
#include "FolderQuexilDefinitions.h"
#include "FolderQuexilLib.h"
#include "PopupChooser.h"
#include "QuexilListView.h"
#include "QuexilTreeView.h"
#include "QXColPropertiesSheet.h"
#include "QuexilDataDefinition.h"
#include "QXStrWizData.h"
#include "DiskResourceIds.h"
#include "FoldersResourceIds.h"
#include "ListRowMouse.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "AppPropertySheet.h"
#include "GraphCommandIds.h"
#include "GraphDefinitions.h"
#include "KBDocumentLink.h"
#include "KnowledgeBaseLink.h"
#include "UiIds.h"
#include "VantrelDBConnectionMap.h"
#include "CodeLookups.h"
#include "GraphViews.h"
#include "ImageMatch.h"
#include "SheetFactories.h"
#include "VantrelGraphWnd.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelQXGraphView.h"

#include "CFileDialogEx.h"
#include "CMFCToolBarMenuButton.h"
#include "DocumentOpener.h"
#include "OpenedDocuments.h"
#include "VantrelGraphDefinition.h"
#include "MainFrm.h"
#include "MenuBarClick.h"
#include "NumberText.h"
#include "SRGDisplayBase.h"
#include "SRGraph.h"
#include "SheetViewIds.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <set>

namespace
{
constexpr int kDiskType = 7;

QRgb Opaque(COLORREF colour)
{
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

class DiskUserPathTest : public ComponentWindowUserPath<CQuexilTreeView, CQuexilListView>
{
protected:
    DiskUserPathTest() : ComponentWindowUserPath(kDiskType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallDisk();
        CVantrelPreferences::SetString(CString("CVantrelLibFilterPane_m_strColn_QX_") + kSystem, "*ALL", TRUE);
        CFolderCollection::FreeMenuCache();
    }
    // The component window opened by clicks down to the root's Definitions folder in the list.
    void OpenDefinitionsFolder()
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return;
        Open({"Quexil"});
        ASSERT_TRUE(PumpUntil([&] { return Find({"Quexil", "Definitions"}) != nullptr; }, 30000));
        Open({"Quexil", "Definitions"}, false);
    }
    // The definition rows the list shows; none while it loads or shows another folder.
    std::vector<CFolderQuexilDfn*> ListedDefinitions() const
    {
        std::vector<CFolderQuexilDfn*> rows;
        if (!dynamic_cast<CFolderQuexilDefinitions*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
            return rows;
        for (CFolder* folder : m_list->GetFolderArray())
            if (auto* definition = CFolder::IsValidFolder(folder) ? dynamic_cast<CFolderQuexilDfn*>(folder) : nullptr)
                rows.push_back(definition);
        return rows;
    }
    // The log's lines that name the text.
    QString LoggedLines(const QString& text) const
    {
        QStringList lines;
        for (const QString& line : Logged().split(QLatin1Char('\n')))
            if (line.contains(text))
                lines << line;
        return lines.join(QLatin1Char('\n')).right(3000);
    }
    // A command chosen from the graph's menu, opened by a right click on the graph.
    static void ChooseInGraph(CVantrelSRGraphView* view, UINT command)
    {
        QWidget* graphWidget = view->GetWidget();
        PopupItemStates chosen;
        ChooseFromPopupWhenShown(command, &chosen);
        QTest::mouseClick(graphWidget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          graphWidget->mapTo(graphWidget->window(), graphWidget->rect().center()));
        EXPECT_TRUE(PumpUntil([&] { return chosen.enabled.count(command) > 0 && !QApplication::activePopupWidget(); },
                              15000))
            << command;
        QApplication::processEvents();
    }
    // The running collection's "Operations by disk unit" graph, chosen from its row's menu,
    // drawn in a graph window of a data viewer.
    void OpenUnitsGraph(CFolderQuexilCol*& running, CVantrelGraphWnd*& window, CVantrelSRGraphView*& view)
    {
        // As the program's start installs them.
        InstallGraphDefinitions();
        RegisterGraphWindowClasses();
        InstallGraphViews();
        LaunchComponentWindow();
        if (::testing::Test::HasFatalFailure())
            return;
        Open({"Quexil"});
        ASSERT_TRUE(PumpUntil([&] { return Find({"Quexil", "Definitions"}) != nullptr; }, 30000));
        Open({"Quexil", "Libraries"});
        Open({"Quexil", "Libraries", "Qxdisk"});
        running = nullptr;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                if (!dynamic_cast<CFolderQuexilLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                    return false;
                for (CFolder* folder : m_list->GetFolderArray())
                    if (auto* collection = dynamic_cast<CFolderQuexilCol*>(folder); collection && collection->IsActive())
                        running = collection;
                return running != nullptr;
            },
            60000));
        // The graph window makes the disk-wait view, which draws the host's rows.
        OpenRowGraph(running, "Operations by disk unit", true, window, view);
    }
    // The units' graph drawn with or without patterns: its lower band is the smaller
    // series' and its upper band the larger series', each in its legend colour.
    void ExpectUnitsGraphBandsInSeriesColours(bool patterns)
    {
        SCOPED_TRACE(patterns ? "patterns" : "solid");
        CVantrelPreferences::SetInt("UseHatchings", patterns ? 1 : 0, TRUE);
        CFolderQuexilCol* running = nullptr;
        CVantrelGraphWnd* window = nullptr;
        CVantrelSRGraphView* view = nullptr;
        OpenUnitsGraph(running, window, view);
        CVantrelPreferences::SetInt("UseHatchings", 0, TRUE);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                view->GetWidget()->repaint();
                return view->m_strStateText.IsEmpty() && !view->IsSQLRunning();
            },
            15000));
        QApplication::processEvents();
        auto* bars = dynamic_cast<SRGDisplayBase*>(view->GetPrimaryDisplay());
        ASSERT_NE(bars, nullptr);
        SRGraph* chart = view->GetGraph();
        ASSERT_NE(chart, nullptr);
        const auto& fields = view->GetGraphDefinition()->m_vecY1Fields;
        ASSERT_EQ(fields.size(), 2u);
        ASSERT_NE(fields[0].m_strColor, fields[1].m_strColor);

        // The bar whose smaller value is largest shows both bands tallest.
        const int indexes = bars->GetIndexCount();
        ASSERT_GT(indexes, 0);
        int bar = 0;
        double best = -1;
        for (int i = 0; i < indexes; ++i)
        {
            const double low = std::min(chart->GetValue(bars->GetMinIndex() + i, fields[0].m_nSeries),
                                        chart->GetValue(bars->GetMinIndex() + i, fields[1].m_nSeries));
            if (low > best)
                best = low, bar = i;
        }
        const int index = bars->GetMinIndex() + bar;
        const bool firstBelow =
            chart->GetValue(index, fields[0].m_nSeries) < chart->GetValue(index, fields[1].m_nSeries);
        const QRgb lowColour = Opaque(RGBFromText(fields[firstBelow ? 0 : 1].m_strColor));
        const QRgb highColour = Opaque(RGBFromText(fields[firstBelow ? 1 : 0].m_strColor));

        const CRect plot = bars->GetPlotRect();
        const QImage image = view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double slot = static_cast<double>(plot.Width()) / indexes;
        const int x = plot.left + static_cast<int>(slot * bar + slot / 2);
        const QRgb background = image.pixel(plot.left + 1, plot.top + 1);
        // The colours of a block of the band whose lower edge is at y.
        const auto colours = [&](int y)
        {
            std::set<QRgb> seen;
            for (int dy = 0; dy < 8; ++dy)
                for (int dx = -4; dx < 4; ++dx)
                    seen.insert(image.pixel(x + dx, y - dy));
            return seen;
        };
        if (!patterns)
        {
            int top = plot.bottom - 3;
            while (top > plot.top && image.pixel(x, top - 1) != background)
                --top;
            ASSERT_LT(top, plot.bottom - 12) << "a bar stands at " << x;
            EXPECT_EQ(image.pixel(x, plot.bottom - 4), lowColour) << std::hex << image.pixel(x, plot.bottom - 4);
            EXPECT_EQ(image.pixel(x, top + 4), highColour) << std::hex << image.pixel(x, top + 4);
        }
        else
        {
            const std::set<QRgb> low = colours(plot.bottom - 4);
            EXPECT_TRUE(low.count(lowColour)) << "the band is drawn in its series' colour";
            EXPECT_LE(low.size(), 2u) << "a pattern of the colour over its ground, not a gradient";
        }
    }
};
} // namespace

TEST_F(DiskUserPathTest, ACatalogueReportOfTheRunningDiskCollectionOpensWithTheHostsRows)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    // Every routine the component needs was made as it opened.
    EXPECT_FALSE(Logged().contains(QStringLiteral("could not be created"))) << Logged().right(3000).toStdString();
    EXPECT_FALSE(Logged().contains(QStringLiteral("is neither on the host"))) << Logged().right(3000).toStdString();

    // Quexil, its libraries and definitions, the collector's library.
    ASSERT_NE(Find({"Quexil"}), nullptr);
    Open({"Quexil"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Quexil", "Definitions"}) != nullptr; }, 30000));
    Open({"Quexil", "Libraries"});
    Open({"Quexil", "Libraries", "Qxdisk"});

    std::vector<CFolderQuexilCol*> collections;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            collections.clear();
            if (!dynamic_cast<CFolderQuexilLib*>(m_list->GetCurrentFolder()))
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* collection = dynamic_cast<CFolderQuexilCol*>(folder))
                    collections.push_back(collection);
            return !collections.empty() && !m_list->IsListBusy();
        },
        60000))
        << "list folder "
        << (m_list->GetCurrentFolder() ? m_list->GetCurrentFolder()->GetValue(0).ToStdString() : "none") << "\n"
        << LoggedLines("QZKMQXGRI9").toStdString();
    CFolderQuexilCol* running = nullptr;
    for (CFolderQuexilCol* collection : collections)
        if (collection->IsActive())
            running = collection;
    ASSERT_NE(running, nullptr) << "the demo's running disk collection is listed active";
    EXPECT_EQ(running->GetValueByName("STATUS").Left(15), "Active (RUN) - ");
    EXPECT_EQ(running->GetValueByName("CALLJOB").Left(14), "Qpyqxcol/Qsys/");

    // A catalogue report from the running collection's menu in the list.
    UINT report = 0;
    CVantrelSQLChildWnd* window = OpenFirstCatalogueReport(running, report);
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDefinition()->m_iComponentType, kDiskType);
    EXPECT_EQ(view->GetDefinition()->m_strCollectionName, running->m_strCollectionName);
    EXPECT_GT(Model(*view)->rowCount(), 0);
}

// Summarize from a collection's tree item makes that collection's two summary tables on the
// host; from the list's menu over two selected rows, both collections'.
TEST_F(DiskUserPathTest, SummarizeMakesTheSummaryTablesOfTheSelectedCollectionsOnTheHost)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Quexil"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Quexil", "Definitions"}) != nullptr; }, 30000));
    Open({"Quexil", "Libraries"});
    Open({"Quexil", "Libraries", "Qxdisk"});
    // The collections' rows and names, in the list's order.
    std::vector<std::pair<int, CString>> listed;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            listed.clear();
            if (!dynamic_cast<CFolderQuexilLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (auto* collection = dynamic_cast<CFolderQuexilCol*>(shown[i]))
                    listed.emplace_back(static_cast<int>(i), collection->m_strCollectionName);
            return listed.size() >= 2;
        },
        60000));
    // How many of the collection's two summary tables the host holds.
    const auto summaries = [](const CString& name)
    {
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(kSystem,
                                         "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QXDISK' AND "
                                         "TABLE_NAME IN ('QAZKMQXINTI_" +
                                             name + "', 'QAZKMQXTSUM_" + name + "')",
                                         {}, 1, nullptr, rows) ||
            rows.rows.empty())
            return -1;
        return std::atoi(rows.Value(0, "N").GetString());
    };
    const CString first = listed[0].second;
    const CString second = listed[1].second;
    ASSERT_EQ(summaries(first), 0);
    ASSERT_EQ(summaries(second), 0);

    const QString item = ChildNamed({"Quexil", "Libraries", "Qxdisk"}, first);
    ASSERT_FALSE(item.isEmpty());
    // The collection's menu shows once its reports are read.
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_QX_SUMMARIZE, &states);
    RightClickTreeItem({"Quexil", "Libraries", "Qxdisk", item});
    EXPECT_TRUE(states.enabled[ID_QX_SUMMARIZE]);
    EXPECT_TRUE(PumpUntil([&] { return summaries(first) == 2; }, 60000)) << Logged().right(3000).toStdString();
    EXPECT_EQ(summaries(second), 0) << "a collection not selected";

    // The list walks every selected row: the first collection's tables are made again.
    for (const char* prefix : {"QAZKMQXINTI_", "QAZKMQXTSUM_"})
        RunStatementOnDataManager(kSystem, "DROP TABLE QXDISK/" + CString(prefix) + first, nullptr);
    ASSERT_EQ(summaries(first), 0);
    Open({"Quexil", "Libraries", "Qxdisk"});
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && m_list->GetFolderArray().size() > 1; }, 30000));
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listed[0].first);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listed[1].first, Qt::ControlModifier);
    PopupItemStates rowStates;
    ChooseFromPopupWhenShown(ID_QX_SUMMARIZE, &rowStates);
    ListRowMouse::RightClickRow(m_list->GetListCtrl(), listed[1].first);
    EXPECT_TRUE(PumpUntil([&] { return summaries(first) == 2 && summaries(second) == 2; }, 60000))
        << Logged().right(3000).toStdString();
    EXPECT_TRUE(rowStates.enabled[ID_QX_SUMMARIZE]);
}

TEST_F(DiskUserPathTest, TheRunningCollectionsPropertiesFromItsRowMenuShowTheHostsValues)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Quexil"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Quexil", "Definitions"}) != nullptr; }, 30000));
    Open({"Quexil", "Libraries"});
    Open({"Quexil", "Libraries", "Qxdisk"});
    CFolderQuexilCol* running = nullptr;
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (!dynamic_cast<CFolderQuexilLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (auto* collection = dynamic_cast<CFolderQuexilCol*>(shown[i]); collection && collection->IsActive())
                {
                    running = collection;
                    row = static_cast<int>(i);
                }
            return running != nullptr;
        },
        60000));

    // Properties from the row's menu, after a real right click on the row.
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_FOLDER_PROPERTIES, &states, 6000);
    RightClickRow(row);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_FOLDER_PROPERTIES) > 0; }, 60000));
    EXPECT_TRUE(states.enabled[ID_FOLDER_PROPERTIES]);
    CQXColPropertiesSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, open] : *running->GetOpenSheets())
                if (IsWindow(handle))
                    sheet = dynamic_cast<CQXColPropertiesSheet*>(open);
            return sheet && sheet->m_pageGen.m_bInitDone && sheet->m_pageGen.m_list.GetItemCount() > 0;
        },
        30000))
        << (sheet ? sheet->m_pageGen.m_strLastMessage.ToStdString() : Logged().right(2000).toStdString());
    std::map<CString, CString> rows;
    for (int i = 0; i < sheet->m_pageGen.m_list.GetItemCount(); ++i)
        rows[sheet->m_pageGen.m_list.GetItemText(i, 0)] = sheet->m_pageGen.m_list.GetItemText(i, 1);
    // The demo's running collection: 2048 kilobytes so far, no end.
    EXPECT_EQ(rows["Size"], "2.00 megabytes");
    EXPECT_EQ(rows.count("Total time"), 0u);
    EXPECT_EQ(rows["Description"], running->GetValueByName("COLLDESC"));
    EXPECT_EQ(rows["Collection job"], running->GetValueByName("CALLJOB"));
    EXPECT_TRUE(sheet->m_pageGen.GetDlgItem(IDC_QX_REFRESH)->IsWindowVisible());
    EXPECT_TRUE(Logged().contains("OpenPropertySheet"));

    // The job-log button opens the running collector job's log in a report window of the
    // main window, which the sheet belongs to.
    CWnd* jobLog = sheet->m_pageGen.GetDlgItem(IDC_QX_JOB_LOG);
    ASSERT_TRUE(jobLog->IsWindowVisible());
    QTest::mouseClick(jobLog->GetWidget(), Qt::LeftButton);
    CVantrelSQLChildWnd* log = LoadedWindow(*m_window);
    ASSERT_NE(log, nullptr) << Logged().right(3000).toStdString();
    ASSERT_NE(running->GetWizData(), nullptr);
    const CQXStrWizData& job = *running->GetWizData();
    const CString numbered = job.m_strJobNumber + "/" + job.m_strJobUser + "/" + job.m_strJobName;
    EXPECT_NE(log->GetDataView()->GetDefinition()->m_strSQL.Find(numbered), -1)
        << log->GetDataView()->GetDefinition()->m_strSQL.GetString();
    log->DestroyWindow();

    const HWND handle = sheet->GetSafeHwnd();
    sheet->DestroyWindow();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 15000));
}

// The root's Definitions folder by clicks: its list shows the host's definitions of
// QUSRSYS/QAPYQXDFN in name order, "*BLANK" as no description and each command cut to the
// list's length; a row's Remove, after the question, takes the definition off the host and
// out of the refreshed list.
TEST_F(DiskUserPathTest, TheDefinitionsFolderListsTheHostsDefinitionsAndRemovesOneFromItsRowMenu)
{
    OpenDefinitionsFolder();
    if (HasFatalFailure())
        return;
    auto listed = [this] { return ListedDefinitions(); };
    ASSERT_TRUE(PumpUntil([&] { return !listed().empty(); }, 60000)) << Logged().right(2000).toStdString();

    LookupRows host;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT QXDFNNAME, QXDFNDESCR, QXDFNCMD FROM QUSRSYS/QAPYQXDFN ORDER BY QXDFNNAME", {}, 1000, nullptr,
        host, {0, "32000"}));
    const std::vector<CFolderQuexilDfn*> rows = listed();
    ASSERT_EQ(rows.size(), host.rows.size());
    int blank = -1;
    bool cut = false;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const CString description = CString(host.Value(i, "QXDFNDESCR")).Trim();
        const CString command = CString(host.Value(i, "QXDFNCMD")).Trim();
        EXPECT_EQ(rows[i]->m_strDefinitionName, CString(host.Value(i, "QXDFNNAME")).Trim());
        EXPECT_EQ(rows[i]->GetValueByName("QXDFNDESCR"), description == "*BLANK" ? CString() : description);
        // The list's field holds at most the cut length, terminator included.
        const CString shown = rows[i]->GetValueByName("QXDFNCMD");
        if (command.GetLength() < 265)
            EXPECT_EQ(shown, command);
        else
        {
            cut = true;
            EXPECT_GE(shown.GetLength(), 200);
            EXPECT_LT(shown.GetLength(), 265);
            EXPECT_EQ(command.Find(shown), 0) << shown.ToStdString();
        }
        if (description == "*BLANK")
            blank = static_cast<int>(i);
    }
    EXPECT_TRUE(cut) << "the demo keeps a definition whose command is longer than the list shows";
    ASSERT_GE(blank, 0) << "the demo keeps a definition without text";
    const CString removed = rows[static_cast<size_t>(blank)]->m_strDefinitionName;

    // Remove of the definition without text, answered Delete.
    EXPECT_TRUE(RemoveRowAnsweringDelete(blank));
    LookupRows left;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT COUNT(*) AS N FROM QUSRSYS/QAPYQXDFN WHERE QXDFNNAME = '" + removed + "'", {}, 1, nullptr,
        left));
    EXPECT_EQ(CString(left.Value(0, "N")).Trim(), "0") << "the host no longer keeps " << removed.ToStdString();
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const std::vector<CFolderQuexilDfn*> now = listed();
            return now.size() + 1 == rows.size() &&
                   std::none_of(now.begin(), now.end(),
                                [&](CFolderQuexilDfn* row) { return row->m_strDefinitionName == removed; });
        },
        30000))
        << "the refreshed list no longer shows " << removed.ToStdString();
}

TEST_F(DiskUserPathTest, ReloadFromTheDefinitionsMenuPutsTheSuppliedDefinitionsOnTheHostAndInTheList)
{
    OpenDefinitionsFolder();
    if (HasFatalFailure())
        return;
    const auto supplied = []
    {
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(kSystem,
                                         "SELECT COUNT(*) AS N FROM QUSRSYS/QAPYQXDFN WHERE QXDFNNAME IN ('QDSKSTATS', "
                                         "'QDSKRESP')",
                                         {}, 1, nullptr, rows) ||
            rows.rows.empty())
            return -1;
        return std::atoi(rows.Value(0, "N").GetString());
    };
    ASSERT_EQ(supplied(), 0);
    PopupItemStates states;
    ChooseFromNextPopup(33273, &states);
    RightClickTreeItem({"Quexil", "Definitions"});
    EXPECT_TRUE(states.enabled[33273]);
    EXPECT_TRUE(PumpUntil([&] { return supplied() == 2; }, 60000));
    // The queue's end lists the folder afresh: the supplied definitions are among its rows.
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const std::vector<CFolderQuexilDfn*> rows = ListedDefinitions();
            return std::any_of(rows.begin(), rows.end(),
                               [](CFolderQuexilDfn* row) { return row->m_strDefinitionName == "QDSKSTATS"; });
        },
        60000));
}

TEST_F(DiskUserPathTest, ReloadFromTheDefinitionsRowsMenuInTheListPutsTheSuppliedDefinitionsOnTheHost)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const CString supplied = "QUSRSYS/QAPYQXDFN WHERE QXDFNNAME IN ('QDSKSTATS', 'QDSKRESP')";
    RunStatementOnDataManager(kSystem, "DELETE FROM " + supplied, nullptr);
    const auto count = [&supplied]
    {
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(kSystem, "SELECT COUNT(*) AS N FROM " + supplied, {}, 1, nullptr, rows) ||
            rows.rows.empty())
            return -1;
        return std::atoi(rows.Value(0, "N").GetString());
    };
    ASSERT_EQ(count(), 0);
    // The root lists its Definitions folder as a row; its menu reloads through the list.
    Open({"Quexil"});
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (dynamic_cast<CFolderQuexilDefinitions*>(shown[i]))
                    row = static_cast<int>(i);
            return row >= 0;
        },
        30000));
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ListRowMouse::ChooseOnRow(m_list->GetListCtrl(), row, 33273);
    EXPECT_TRUE(PumpUntil([&] { return count() == 2; }, 60000));
}

TEST_F(DiskUserPathTest, AGraphOfTheRunningDiskCollectionOpensInTheDiskWaitViewAndItsCollectionCommandReachesTheSheet)
{
    // The disk-wait collection's sheet is a double that notes what it was opened with.
    CWnd* sheetOwner = nullptr;
    CVantrelQueryDefinition* sheetDefinition = nullptr;
    int sheetCalls = 0;
    RegisterTypedSheetFactory("CQXColPropertiesSheet",
                              [&](CWnd* owner, const SheetRequest& request) -> CAppPropertySheet*
                              {
                                  ++sheetCalls;
                                  sheetOwner = owner;
                                  sheetDefinition = request.m_pDefinition;
                                  return nullptr;
                              });
    CFolderQuexilCol* running = nullptr;
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    OpenUnitsGraph(running, window, view);
    if (HasFatalFailure())
        return;
    ASSERT_NE(dynamic_cast<CVantrelQXGraphView*>(view), nullptr)
        << view->GetRuntimeClass()->m_lpszClassName;
    EXPECT_EQ(view->GetReportDefinition()->m_strCollectionName, running->m_strCollectionName);
    ASSERT_NE(view->GetDataManager(), nullptr);
    EXPECT_GT(view->GetDataManager()->m_lRecordCount, 0);
    // Once painted after the run the view shows the graph, not its load state.
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            view->GetWidget()->repaint();
            return view->m_strStateText.IsEmpty();
        },
        15000))
        << view->m_strStateText.ToStdString();
    ASSERT_NE(view->GetPrimaryDisplay(), nullptr);

    // Its bookmark names the graph and the report it shows.
    CString description;
    const CString bookmark = view->GetBookmarkText(description);
    CVantrelQueryDefinition* report = view->GetReportDefinition();
    EXPECT_EQ(bookmark, "type=CVantrelSRGraphView,sys=" + view->GetDataManager()->GetSystemName() +
                            ",comp=QX,lib=QXDISK,col=" + running->m_strCollectionName +
                            ",GRAPHID=1,SQRYCAT=SUM,SQRYCATSUB=UNITS,SREFNO=" + report->m_strReportID);
    EXPECT_FALSE(report->m_strReportID.IsEmpty());
    EXPECT_EQ(description, "Quexil Graph - Operations by disk unit");

    // The graph's menu: Properties, Collection.
    ChooseInGraph(view, ID_GRAPH_COLLECTION);
    ASSERT_TRUE(PumpUntil([&] { return sheetCalls > 0; }, 10000)) << Logged().right(2000).toStdString();
    EXPECT_EQ(sheetCalls, 1);
    EXPECT_EQ(sheetOwner, view);
    EXPECT_EQ(sheetDefinition, view->GetReportDefinition());
    EXPECT_FALSE(view->IsBusy()) << "the guard clears the busy mark";
    EXPECT_TRUE(Logged().contains("OpenPropertySheet"));
    EXPECT_TRUE(Logged().contains("CQXColPropertiesSheet not available")) << "a sheet that does not come is said so";

    // While the view is busy (its menu is refused then) the command, as the frame routes
    // it, is refused by name and opens nothing.
    view->SetBusy(TRUE, FALSE);
    view->SendMessage(WM_COMMAND, ID_GRAPH_COLLECTION, 0);
    view->SetBusy(FALSE, FALSE);
    EXPECT_EQ(sheetCalls, 1);
    EXPECT_TRUE(Logged().contains("Interface already in use.CVantrelQXGraphView::OnCollectionProperties"));
    RegisterTypedSheetFactory("CQXColPropertiesSheet", TypedSheetFactory());
}

// The graph's Collection command opens the disk collection's own sheet on the collection
// the graph shows.
TEST_F(DiskUserPathTest, TheGraphsCollectionCommandOpensTheDiskCollectionsSheet)
{
    // As the program's start registers it.
    CQXColPropertiesSheet::Install();
    CFolderQuexilCol* running = nullptr;
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    OpenUnitsGraph(running, window, view);
    if (HasFatalFailure())
        return;
    ChooseInGraph(view, ID_GRAPH_COLLECTION);
    CQXColPropertiesSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, open] : view->m_mapSheets)
                if (IsWindow(handle))
                    sheet = dynamic_cast<CQXColPropertiesSheet*>(open);
            return sheet && sheet->IsWindowVisible();
        },
        30000))
        << Logged().right(2000).toStdString();
    ASSERT_NE(sheet->m_pCollectionDefinition, nullptr);
    EXPECT_EQ(sheet->m_pCollectionDefinition->GetCollectionName(), running->m_strCollectionName);
    sheet->DestroyWindow();
}

// The units' reads and writes are strata bars: each band of a bar is drawn in the colour
// its series has in the legend, the smaller series below, whichever series that is.
TEST_F(DiskUserPathTest, EachBandOfTheUnitsGraphHasItsSeriesLegendColour)
{
    ExpectUnitsGraphBandsInSeriesColours(false);
}

// With patterns on a band is its series' hatch pattern in that colour, not a gradient.
TEST_F(DiskUserPathTest, WithPatternsEachBandIsAPatternInItsSeriesColour)
{
    ExpectUnitsGraphBandsInSeriesColours(true);
}

TEST_F(DiskUserPathTest, DuplicateAsGraphCopiesTheReportIntoAHostTableAndOpensAGraphOverIt)
{
    CFolderQuexilCol* running = nullptr;
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    OpenUnitsGraph(running, window, view);
    if (HasFatalFailure())
        return;
    CVantrelQueryDefinition* report = view->GetDataManager()->m_pDefinition;
    const CString sql = report->m_strSQL;
    const long rows = view->GetDataManager()->m_lRecordCount;
    auto* viewer = dynamic_cast<CMainFrame*>(view->GetMainFrame());
    ASSERT_NE(viewer, nullptr);

    // Two statements are refused.
    report->SetSQL(sql + "; SELECT 1 FROM SYSIBM/SYSDUMMY1");
    ChooseInGraph(view, ID_GRAPH_DUPLICATE_GRAPH);
    EXPECT_TRUE(
        viewer->ShowsMessageBarText("The Duplicate option is NOT allowed for graphs built from multiple SQL statements."));
    report->SetSQL(sql);

    // Duplicate, as Graph: a new graph window over the host's new table, in the report's order.
    ChooseInGraph(view, ID_GRAPH_DUPLICATE_GRAPH);
    CVantrelSRGraphView* copy = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            std::vector<CVantrelMDIChildWndEx*> children;
            viewer->GetChildWnds(&children);
            for (CVantrelMDIChildWndEx* child : children)
                if (auto* found = dynamic_cast<CVantrelGraphWnd*>(child); found && found != window)
                    copy = dynamic_cast<CVantrelSRGraphView*>(found->GetGraphView(0));
            return copy && copy->m_bResultReady && !copy->IsSQLRunning();
        },
        60000))
        << Logged().right(2000).toStdString();
    const CString copied = copy->GetReportDefinition()->m_strSQL;
    const CString prefix = "SELECT * FROM QXDISK/QAZKMQXDUP_D";
    EXPECT_EQ(copied.Left(prefix.GetLength()), prefix) << copied.ToStdString();
    EXPECT_GE(copied.Find("_" + running->m_strCollectionName + " "), 0) << copied.ToStdString();
    EXPECT_EQ(copied.Right(report->GetOrderByClause().GetLength()), report->GetOrderByClause());
    EXPECT_EQ(copy->GetDataManager()->m_lRecordCount, rows);
    EXPECT_EQ(report->m_strSQL, sql) << "the report keeps its statement";
    EXPECT_TRUE(Logged().contains("Duplicate table QXDISK/QAZKMQXDUP_D"));
}

TEST_F(DiskUserPathTest, TheViewersFullHtmlReportOfAGraphWindowHoldsAPictureOfEachPage)
{
    CFolderQuexilCol* running = nullptr;
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    OpenUnitsGraph(running, window, view);
    if (HasFatalFailure())
        return;
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    ASSERT_NE(manager, nullptr);
    // One bar a page, from the graph's menu: a page for each unit.
    ChooseInGraph(view, ID_GRAPH_BARS_1);
    ASSERT_TRUE(PumpUntil([&] { return manager->GetPageBarCount() == 1 && !view->IsSQLRunning(); }, 15000));
    const long bars = manager->GetGraphRecordCount();
    const int perPage = manager->GetPageBarCount();
    ASSERT_GT(bars, 2) << "the demo's disk units";
    ASSERT_EQ(perPage, 1);
    const int pages = static_cast<int>((bars + perPage - 1) / perPage);
    OpenedDocuments documents;
    std::vector<CString>& opened = documents.m_vecOpened;

    // The viewer's File menu, Report of windows, HTML of the active window with its full content.
    auto* viewer = dynamic_cast<CMainFrame*>(view->GetMainFrame());
    ASSERT_NE(viewer, nullptr);
    CMFCMenuBar* bar = viewer->m_Impl.GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetItemText(0), "&File");
    bool clicked = false;
    const PopupClickGuard submenuClick = ClickSubmenuCommandWhenShown("Report of windows", ID_REPORT_HTML_ACTIVE_FULL, &clicked);
    const CRect file = bar->GetMenuItem(0)->Rect();
    QTest::mouseClick(bar->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(file.CenterPoint().x, file.CenterPoint().y));
    ASSERT_TRUE(PumpUntil([&] { return !opened.empty(); }, 30000))
        << clicked << " " << viewer->m_strReportStatus.ToStdString() << Logged().right(1500).toStdString();
    QFile report(opened.front().Q());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly)) << opened.front().ToStdString();
    const QString html = QString::fromUtf8(report.readAll());
    const QString base = QFileInfo(report.fileName()).completeBaseName();
    const QDir folder = QFileInfo(report).dir();

    // One div at the window's zoom, the graph's bold title, then each page's image line.
    CRect frame;
    window->GetWindowRect(&frame);
    const QString key = "QX" + QString::number(view->GetGraphDefinition()->m_lGraphID);
    QString expected = "<div class = \"capture\" style=\"zoom:" + QString(GraphCaptureZoomText(frame.Width()).Q()) +
                       "%\">\r\n<B>" + view->GetGraphTitle(100).Q() + "</B><BR>";
    QStringList names{base + key};
    for (int page = 1; page < pages; ++page)
        names << base + key + "_" + QString::number(page);
    for (const QString& name : names)
        expected += "<img src=\"" + name + ".jpg\"><BR><BR>";
    expected += "</div>";
    EXPECT_TRUE(html.contains(expected)) << html.toStdString() << "\nwanted " << expected.toStdString();
    EXPECT_EQ(html.count("<div class = \"capture\""), 1);

    // Every image the mark-up names is a JPEG of the window; the last is the page it shows now.
    QApplication::processEvents();
    const QImage now = window->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QString& name : names)
    {
        QImage image(folder.filePath(name + ".jpg"), "JPG");
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_EQ(image.size(), now.size()) << name.toStdString();
    }
    const QImage last = QImage(folder.filePath(names.back() + ".jpg"), "JPG").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(last.size(), now.size());
    EXPECT_LT(MeanPixelDifference(now, last), 8.0);
    EXPECT_FALSE(view->IsBusy());

    // Save as: the JPEG is written at the name chosen, and a name without an extension gets ".jpg".
    for (const QString& chosen : {QString("cpu.jpg"), QString("cpu")})
    {
        const QString path = folder.filePath(base + chosen);
        CString offered;
        CFileDialogEx::SetHandler(
            [&](CFileDialogEx& dialog)
            {
                offered = dialog.m_strFileName;
                dialog.SetResult({CString(path)});
                return INT_PTR{IDOK};
            });
        view->SendMessage(WM_COMMAND, ID_GRAPH_SAVE_IMAGE, 0);
        CFileDialogEx::SetHandler(nullptr);
        CString title;
        window->GetWindowText(title);
        EXPECT_EQ(offered, FileSafeTitle(title)) << "the dialog offers the window's title as a file name";
        EXPECT_LT(offered.Find('/'), 0);
        const QString written = chosen.endsWith(".jpg") ? path : path + ".jpg";
        QImage saved(written, "JPG");
        EXPECT_FALSE(saved.isNull()) << written.toStdString();
        EXPECT_EQ(saved.size(), now.size());
    }
}

TEST_F(DiskUserPathTest, TheGraphsMenuSavesItsDefinitionAndAKnowledgeBaseDocumentAndCopiesItsScreen)
{
    CFolderQuexilCol* running = nullptr;
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    OpenUnitsGraph(running, window, view);
    if (HasFatalFailure())
        return;
    CVantrelQueryDefinition* report = view->GetDataManager()->m_pDefinition;
    report->m_ReportRecord.m_strReportOSVRM.Empty();
    report->m_ReportRecord.m_strReportCreatedOnVRM.Empty();

    // The save-graph dialog runs for the view once the report carries the host's release.
    CWnd* dialogOwner = nullptr;
    CString releaseSeen;
    RegisterDialogFactory("CVantrelSaveGraphDlg",
                          [&](CWnd* owner)
                          {
                              dialogOwner = owner;
                              releaseSeen = report->GetReportVRM();
                              return IDCANCEL;
                          });
    ChooseInGraph(view, ID_GRAPH_SAVE_DEFINITION);
    EXPECT_EQ(dialogOwner, view);
    EXPECT_EQ(releaseSeen, "750");
    EXPECT_EQ(report->m_ReportRecord.m_strReportCreatedOnVRM, "750");
    RegisterDialogFactory("CVantrelSaveGraphDlg", DialogFactory());

    // Without a knowledge base the command is greyed; with one its dialog gets the report's record.
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_SAVE_TO_KB, &states);
    QWidget* widget = view->GetWidget();
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      widget->mapTo(widget->window(), widget->rect().center()));
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_SAVE_TO_KB) > 0; }, 60000));
    EXPECT_FALSE(states.enabled[ID_SAVE_TO_KB]);
    PumpUntil([] { return !QApplication::activePopupWidget(); }, 5000);
    CKBDocInfo saved;
    CWnd* kbOwner = nullptr;
    RegisterKBDocumentOpener(
        [&](CWnd* owner, const CKBDocInfo& info, int)
        {
            kbOwner = owner;
            saved = info;
        });
    SetKnowledgeBaseAvailable(true);
    QApplication::clipboard()->clear();
    ChooseInGraph(view, ID_SAVE_TO_KB);
    EXPECT_TRUE(PumpUntil([] { return !QApplication::clipboard()->image().isNull(); }))
        << "the graph's picture is on the clipboard for the document";
    SetKnowledgeBaseAvailable(false);
    RegisterKBDocumentOpener(KBDocumentOpener());
    EXPECT_EQ(kbOwner, view);
    EXPECT_EQ(saved.m_strDescription, report->m_strReportDesc);
    EXPECT_FALSE(saved.m_strDescription.IsEmpty());
    EXPECT_EQ(saved.m_strSystemName, report->GetSystemName());
    EXPECT_EQ(saved.m_strCollection, running->m_strCollectionName);
    EXPECT_EQ(saved.m_strLibrary, "QXDISK");
    EXPECT_EQ(saved.m_iComponentType, kDiskType);
    EXPECT_EQ(saved.m_strCreatedOnVRM, "750");

    // Copy screen: the graph window's picture on the clipboard.
    QApplication::clipboard()->clear();
    ChooseInGraph(view, ID_COPY_SCREEN);
    ASSERT_TRUE(PumpUntil([] { return !QApplication::clipboard()->image().isNull(); }));
    const QImage copied = QApplication::clipboard()->image();
    const QImage shown = window->GetWidget()->grab().toImage();
    EXPECT_NEAR(copied.width(), shown.width(), 16);
    EXPECT_NEAR(copied.height(), shown.height(), 40);
}

namespace
{
// A host of its own: the test deletes the definitions file.
class DiskWithoutDefinitionsFileUserPathTest : public DiskUserPathTest
{
};
} // namespace

// Without QUSRSYS/QAPYQXDFN the root's Definitions folder, opened by clicks, lists no rows.
TEST_F(DiskWithoutDefinitionsFileUserPathTest, TheDefinitionsFolderOfAHostWithoutTheFileListsNoRows)
{
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, CVantrelDBConnectionMap::BuildQcmdexcCall("DLTF FILE(QUSRSYS/QAPYQXDFN)", "/", FALSE), nullptr));
    LookupRows left;
    EXPECT_FALSE(RunLookupQueryOnDataManager(kSystem, "SELECT COUNT(*) AS N FROM QUSRSYS/QAPYQXDFN", {}, 1, nullptr,
                                             left))
        << "the file is gone";
    OpenDefinitionsFolder();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return dynamic_cast<CFolderQuexilDefinitions*>(m_list->GetCurrentFolder()) && !m_list->IsListBusy();
        },
        60000));
    EXPECT_TRUE(ListedDefinitions().empty());
    EXPECT_EQ(m_list->GetListCtrl().GetItemCount(), 0);
}
