// The workstation watcher on the real main window over the demo host: its ten-second
// timer (here faster) takes this machine's snapshots, the Tools menu's watcher commands
// open the CSV graph window over them and view the cache, a refresh shows the snapshots
// taken since, and the options switch from the same menu.
#include "FileDialogAnswer.h"
#include "ReportWindowHostSuite.h"

#include "CButton.h"
#include "CSVGraphDoc.h"
#include "ComponentTypes.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "Hoskel.h"
#include "HoskelDetails.h"
#include "MainFrm.h"
#include "MenuBarClick.h"
#include "MinorIds.h"
#include "NumberText.h"
#include "ODBCConnection.h"
#include "PCStatsImportLink.h"
#include "PumpUntil.h"
#include "SRGraph.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "TextVariables.h"
#include "TimedTryLock.h"
#include "UiResourceIds.h"
#include "VantrelAppWnd.h"
#include "VantrelCSVGraphView.h"
#include "VantrelCSVGraphWnd.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphWnd.h"
#include "VantrelInputDlg.h"
#include "VantrelLegendView.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "fklco.h"

#include <algorithm>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace
{
// The automatic import's worker as the watcher starts it: it only records its parameter.
std::atomic<void*> g_pAutoImportParameter{nullptr};
UINT RecordAutoImport(LPVOID parameter)
{
    g_pAutoImportParameter = parameter;
    return 0;
}

class WatcherUserPathTest : public ReportWindowHostSuite
{
protected:
    void SetUp() override
    {
        // The frame's sampling timer starts at the window's creation with this period.
        CMainFrame::SetLoadSamplePeriod(SamplePeriod());
        // The cache view's editor: a program that starts and ends at once.
        CVantrelPreferences::SetString("TextEditorPath", "true", FALSE);
        // The watcher reads whether the workbench is elevated when it is made.
        if (Elevated())
            CMainFrame::SetElevatedCheck([] { return true; });
        m_watcher = std::make_unique<CHoskel>();
        SetProcessWatcher(m_watcher.get());
        ReportWindowHostSuite::SetUp();
        InstallGraphDefinitions();
        RegisterGraphWindowClasses();
        InstallGraphViews();
    }
    // Whether the bar showed the text since the window opened: the frame's sampling may
    // already have put a later text in its place.
    bool WasShown(const CString& text) const
    {
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    void TearDown() override
    {
        if (m_window)
        {
            std::vector<CVantrelMDIChildWndEx*> children;
            m_window->GetChildWnds(&children);
            for (CVantrelMDIChildWndEx* child : children)
                if (dynamic_cast<CVantrelCSVGraphWnd*>(child))
                {
                    const HWND handle = child->GetSafeHwnd();
                    child->SendMessage(WM_CLOSE, 0, 0);
                    PumpUntil([handle] { return !IsWindow(handle); });
                }
        }
        ReportWindowHostSuite::TearDown();
        SetProcessWatcher(nullptr);
        m_watcher.reset();
        CMainFrame::SetLoadSamplePeriod(0);
        CMainFrame::SetElevatedCheck(nullptr);
    }
    // An elevated workbench measures every process it can read each minute and writes the
    // detail cache and import texts; a plain one reads what an elevated one wrote.
    virtual bool Elevated() const { return false; }
    // Fast enough that the per-minute run, every sixth tick, measures under a second and does nothing.
    virtual int SamplePeriod() const { return 50; }
    // Tools, Workstation watcher, then the command.
    bool ChooseWatcherCommand(UINT command)
    {
        return ClickMenuBarSubmenuCommand(*m_window, "&Tools", "Workstation watcher", command);
    }
    CVantrelCSVGraphWnd* CSVWindow()
    {
        std::vector<CVantrelMDIChildWndEx*> children;
        m_window->GetChildWnds(&children);
        for (CVantrelMDIChildWndEx* child : children)
            if (auto* window = dynamic_cast<CVantrelCSVGraphWnd*>(child))
                return window;
        return nullptr;
    }
    // A command of a submenu of the menu a right click on the view opens.
    static bool ChooseInView(CVantrelCSVGraphView* view, const QString& submenu, UINT command)
    {
        bool clicked = false;
        const PopupClickGuard submenuClick = ClickSubmenuCommandWhenShown(submenu, command, &clicked);
        QWidget* widget = view->GetWidget();
        QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          widget->mapTo(widget->window(), widget->rect().center()));
        const bool chosen = PumpUntil([&] { return clicked; }, 15000);
        PumpUntil([] { return !QApplication::activePopupWidget(); }, 5000);
        return chosen;
    }
    // The view's four lines read the snapshots' CPU, commit, memory load and disk busy.
    static void ExpectSeriesOf(CVantrelCSVGraphView& view, const std::vector<HoskelSnapshotRow>& rows)
    {
        SRGraph* chart = view.GetGraph();
        ASSERT_EQ(chart->GetGroupCount(), 4);
        ASSERT_LE(static_cast<size_t>(view.GetRowCount()), rows.size());
        for (int row = 0; row < view.GetRowCount(); ++row)
        {
            const HoskelSnapshotRow& snapshot = rows[static_cast<size_t>(row)];
            EXPECT_EQ(view.GetXLabel(row + 1), snapshot.m_strTimestamp);
            const double expected[] = {snapshot.m_dCPUPercent, snapshot.m_dCommitPercent, snapshot.m_dMemoryLoadPercent,
                                       snapshot.m_dDiskBusyPercent};
            for (int s = 0; s < 4; ++s)
                EXPECT_DOUBLE_EQ(chart->GetValue(row, s), expected[s]) << row << " " << s;
        }
    }
    // The test's own connection to the demo host.
    CODBCConnection* HostConnection()
    {
        CString error;
        CODBCConnection* connection =
            CVantrelDBConnectionMap::ODBCConnectMulti(m_window->GetSafeHwnd(), m_window->GetSafeHwnd(), kSystem, error,
                                                      0, CString(), CString(), 9, CString(), FALSE);
        return connection && connection->IsConnected() ? connection : nullptr;
    }
    // The integers of the first row the query answers (-1 each when it fails), then the table dropped.
    std::vector<int> ReadAndDrop(CODBCConnection& connection, const QString& query, int columns, const QString& table)
    {
        std::vector<int> values(static_cast<size_t>(columns), -1);
        SQLHSTMT statement = SQL_NULL_HSTMT;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection.m_conHandle, &statement)))
            return values;
        const QByteArray text = query.toUtf8();
        if (SQL_SUCCEEDED(SQLExecDirect(statement, (SQLCHAR*)text.constData(), SQL_NTS)) &&
            SQL_SUCCEEDED(SQLFetch(statement)))
            for (int c = 0; c < columns; ++c)
            {
                SQLINTEGER value = -1;
                SQLLEN indicator = 0;
                SQLGetData(statement, static_cast<SQLUSMALLINT>(c + 1), SQL_C_SLONG, &value, 0, &indicator);
                values[static_cast<size_t>(c)] = value;
            }
        SQLFreeStmt(statement, SQL_CLOSE);
        const QByteArray drop = ("DROP TABLE " + table).toUtf8();
        SQLExecDirect(statement, (SQLCHAR*)drop.constData(), SQL_NTS);
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
        return values;
    }
    // The message bar's texts, one a line, for failure messages.
    std::string MessageBarTexts()
    {
        std::string texts;
        for (const CString& text : m_window->GetMessageBarTexts())
            texts += text.ToStdString() + "\n";
        return texts;
    }
    std::unique_ptr<CHoskel> m_watcher;
};

// Ticks of a quarter second: every sixth one, the per-minute run, measures a second and a half.
class WatcherRunsUserPathTest : public WatcherUserPathTest
{
protected:
    int SamplePeriod() const override { return 250; }
    // Elevated, whatever the test's own process is: the per-minute runs read this machine's
    // /proc for every process they may, and count the others as unreadable.
    bool Elevated() const override { return true; }
};
} // namespace

TEST_F(WatcherUserPathTest, TheWatcherMenuOpensItsSnapshotsGraphAndARefreshShowsTheNewOnes)
{
    // The frame's timer takes the snapshots from the window's creation on.
    ASSERT_TRUE(PumpUntil([&] { return m_watcher->GetSnapshotRows().size() >= 3; }, 30000));

    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherGraph1));
    CVantrelCSVGraphWnd* window = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            window = CSVWindow();
            return window && window->GetGraphView() && window->GetGraphView()->m_bReady;
        },
        30000));
    CVantrelCSVGraphView* view = window->GetGraphView();
    const int shown = view->GetRowCount();
    EXPECT_GE(shown, 3);
    CString title;
    window->GetWindowText(title);
    EXPECT_TRUE(title.Find("Workstation CPU, commit, memory and disk") >= 0) << title.GetString();
    ExpectSeriesOf(*view, m_watcher->GetSnapshotRows());
    // The legend beside it lists the four lines under the primary axis, each with a swatch in
    // its line's colour, one swatch a row in the fields' order.
    auto* legend = dynamic_cast<CVantrelLegendView*>(window->GetLegendView());
    ASSERT_NE(legend, nullptr);
    legend->Invalidate(TRUE);
    QApplication::processEvents();
    const QImage drawn = legend->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::vector<CGraphField>& series = view->GetGraphDefinition()->m_vecY1Fields;
    ASSERT_EQ(series.size(), 4u);
    int previousRow = -1;
    for (const CGraphField& field : series)
    {
        EXPECT_GE(legend->m_strDrawnFields.Find(", " + field.m_strName + ", "), 0) << field.m_strName.ToStdString();
        const COLORREF colour = RGBFromText(field.m_strColor);
        const QRgb wanted = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
        int row = -1;
        for (int y = 0; y < drawn.height() && row < 0; ++y)
            for (int x = 0; x < drawn.width() / 3 && row < 0; ++x)
                if (drawn.pixel(x, y) == wanted)
                    row = y;
        EXPECT_GT(row, previousRow) << field.m_strName.ToStdString() << " in " << field.m_strColor.ToStdString();
        previousRow = std::max(previousRow, row);
    }
    EXPECT_GE(legend->m_strDrawnFields.Find(", " + view->GetGraphDefinition()->m_vecXFields.front().m_strName + ", "),
              0);

    // The cache view writes the snapshot rows' data lines: the graph's points are theirs.
    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherViewSnapshots));
    QFile cache(CVantrelPaths::JoinPath(CVantrelPaths::TempDir(), "tempSnapshots.txt").Q());
    ASSERT_TRUE(PumpUntil([&] { return cache.exists(); }, 15000));
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(cache.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), shown);
    SRGraph* chart = view->GetGraph();
    for (int row = 0; row < shown; ++row)
    {
        // SYSTEM, CURTIME, INTERVAL, CPUPCT, MEMPCT (the commit), COMMITPCT (the memory load), DISKPCT.
        const QStringList fields = lines[row].split(',');
        ASSERT_EQ(fields.size(), 10) << lines[row].toStdString();
        EXPECT_EQ(fields[1], view->GetXLabel(row + 1).Q());
        for (int s = 0; s < 4; ++s)
            EXPECT_NEAR(fields[3 + s].toDouble(), chart->GetValue(row, s), 0.005) << row << " " << s;
    }

    // More snapshots come; the view's Refresh takes them.
    ASSERT_TRUE(
        PumpUntil([&] { return m_watcher->GetSnapshotRows().size() >= static_cast<size_t>(shown) + 3; }, 30000));
    ASSERT_TRUE(ChooseInView(view, "View", 37344));
    ASSERT_TRUE(PumpUntil([&] { return view->m_bReady && view->GetRowCount() >= shown + 3; }, 30000));
    ExpectSeriesOf(*view, m_watcher->GetSnapshotRows());
    EXPECT_EQ(chart->GetPointCount(0), view->GetRowCount());

    // The view's commands work on the watcher's graph: the format toggle turns its lines into
    // bars and keeps the state under the graph's catalogue category and subcategory.
    const CString key = "ToggleFormat_" + GetComponentCode(0) + "_SUM_SNAP_";
    ASSERT_TRUE(ChooseInView(view, "Graph type", 37152));
    EXPECT_EQ(view->GetGraphDefinition()->m_strGraphType, "STRATAVBAR");
    EXPECT_EQ(CVantrelPreferences::GetString(key, ""), "1");
    ASSERT_TRUE(ChooseInView(view, "Graph type", 37152));
    EXPECT_EQ(view->GetGraphDefinition()->m_strGraphType, "LINE");
    EXPECT_EQ(CVantrelPreferences::GetString(key, ""), "0");
}

TEST_F(WatcherUserPathTest, TheOptionsSwitchFromTheMenuAndTheDetailGraphsSayTheirCacheIsEmpty)
{
    const bool saving = m_watcher->IsSavingSnapshots();
    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherSaveSnapshots));
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return WasShown(saving
                                                     ? "Hoskel snapshot data will NOT be saved to "
                                                       "C:\\CrashDumps\\Vantrel"
                                                     : "Hoskel snapshot data will be saved to C:\\CrashDumps\\Vantrel");
        },
        15000));
    EXPECT_NE(m_watcher->IsSavingSnapshots(), saving);
    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherSaveSnapshots));
    // The chosen command runs once the menu has closed.
    EXPECT_TRUE(PumpUntil([&] { return m_watcher->IsSavingSnapshots() == saving; }, 15000));

    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherGraph10));
    ASSERT_TRUE(PumpUntil([&] { return WasShown("Hoskel details cache is empty"); }, 15000));
    EXPECT_EQ(CSVWindow(), nullptr);
}

TEST_F(WatcherRunsUserPathTest, SavedSnapshotsGoToTheCacheFileOnceAMinuteOfTicks)
{
    if (!m_watcher->IsElevated())
        GTEST_SKIP() << "the per-minute run writes the cache only for an elevated workbench";
    const QString path = m_watcher->GetSnapshotFilePath().Q();
    QFile::remove(path);
    CVantrelPaths::EnsureFolder(CVantrelPaths::FolderPart(CString(path)));
    // Every tick runs the per-minute count in capture mode; each sixth writes the rows.
    if (!m_watcher->IsSavingSnapshots())
    {
        ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherSaveSnapshots));
    }
    if (!m_watcher->IsCaptureMode())
    {
        ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherCollectEveryMinute));
    }
    QFile file(path);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const int lines = QString::fromUtf8(file.readAll()).count('\n');
            file.close();
            return lines >= 7 + 12;
        },
        60000));
    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherCollectEveryMinute));
    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherSaveSnapshots));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    // One header block, then data lines numbered on from 1.
    ASSERT_GE(lines.size(), 19);
    EXPECT_EQ(lines[0], "#TYPE=SNAP");
    EXPECT_EQ(lines.filter("#TYPE=").size(), 1);
    EXPECT_EQ(lines[6].left(9), "#CREATED=");
    unsigned int previous = 0;
    for (int i = 7; i < lines.size(); ++i)
    {
        const QStringList fields = lines[i].split(',');
        ASSERT_EQ(fields.size(), 10) << lines[i].toStdString();
        EXPECT_EQ(fields[0], m_watcher->GetSystemName().Q());
        EXPECT_GT(fields[2].toUInt(), previous);
        previous = fields[2].toUInt();
    }
    QFile::remove(path);
}

TEST_F(WatcherRunsUserPathTest, TheAutomaticImportsFirstTextCreatesTheMonthsTableAndInsertsTheSnapshots)
{
    SetPCStatsImportWorkers(&RecordAutoImport, GetPCStatsManualImportWorker());
    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherStartAutoImport));
    ASSERT_TRUE(PumpUntil([&] { return g_pAutoImportParameter.load() != nullptr; }, 15000));
    EXPECT_EQ(g_pAutoImportParameter.load(), static_cast<IProcessWatcher*>(m_watcher.get()));
    // The launch text is posted to the main window: it shows once the window has taken it.
    const char* launching =
        m_watcher->IsElevated()
            ? "Launching Start auto import.  Snapshots and PID details will be collected."
            : "Launching Start auto import.  Snapshots only.  PID details are only available if running Vantrel as "
              "the administrator.";
    EXPECT_TRUE(PumpUntil([&] { return WasShown(launching); }, 15000));
    // Its handle stays set: a second start only says so.
    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherStartAutoImport));
    EXPECT_TRUE(PumpUntil([&] { return WasShown("Start auto import already running"); }, 15000));
    SetPCStatsImportWorkers(&CVantrelAppWnd::RunHalvosAutoImport, GetPCStatsManualImportWorker());
    if (!m_watcher->IsElevated())
        GTEST_SKIP() << "the per-minute run builds the import text only for an elevated workbench";

    // Capture mode runs the per-minute count on every tick; the sixth call builds the text.
    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherCollectEveryMinute));
    CString text;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            CTimedTryLock lock(m_watcher->GetLock(), 3000, 1000, "WatcherUserPathTest");
            if (lock.m_bLocked && text.IsEmpty())
                text = m_watcher->TakeSnapshotBatch();
            return !text.IsEmpty();
        },
        30000));
    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherCollectEveryMinute));
    const CString month = hoskel::MonthOf(FormatLocalTimestamp());
    const CString table = "QUSRSYS/HSKLSUM_" + month;
    EXPECT_TRUE(text.Q().startsWith("CREATE TABLE " + table.Q() + " (SYSTEM CHAR(255), CURTIME TIMESTAMP"))
        << text.ToStdString();
    EXPECT_TRUE(text.Find(";INSERT INTO " + table + " (SYSTEM, CURTIME, INTERVAL, CPUPCT") > 0);
    EXPECT_EQ(text.Right(1), ")") << "no separator after the last row";
    EXPECT_TRUE(m_watcher->TakeSnapshotBatch().IsEmpty()) << "taking the text empties it";

    // The text runs on the default host as the import worker runs it: its rows are the table's.
    CODBCConnection* connection = HostConnection();
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(CVantrelAppWnd::ExecuteSQLBatch(connection, text, "snapshots auto import"));
    const int rows = text.Q().count(QStringLiteral("),\n('")) + 1;
    EXPECT_EQ(ReadAndDrop(*connection, "SELECT COUNT(*) FROM " + table.Q(), 1, table.Q()).front(), rows);
}

TEST_F(WatcherUserPathTest, TheImportLibraryTypedInItsDialogIsStoredTrimmedInUpperCase)
{
    const CString before = g_strHoskelImportLib;
    CString title;
    CString note;
    QString typed;
    CString refusal;
    QTimer typist;
    typist.setInterval(20);
    QObject::connect(&typist, &QTimer::timeout,
                     [&]
                     {
                         auto* dialog =
                             dynamic_cast<CVantrelInputDlg*>(CWnd::FromWidget(QApplication::activeModalWidget()));
                         CWnd* edit = dialog && dialog->m_bInitDone ? dialog->GetDlgItem(IDC_VALUE) : nullptr;
                         auto* ok = dialog ? dynamic_cast<CButton*>(dialog->GetDlgItem(IDOK)) : nullptr;
                         if (!edit || !ok || !edit->GetWidget())
                             return;
                         title = dialog->m_strTitle;
                         note = dialog->m_strNote;
                         // First a name that would carry SQL: the dialog keeps it open with its error.
                         const bool first = typed.isEmpty();
                         typed = first ? "my;lib" : "mylib ";
                         if (!first)
                         {
                             typist.stop();
                             refusal = dialog->m_strLastError;
                         }
                         QTest::keyClick(edit->GetWidget(), Qt::Key_A, Qt::ControlModifier);
                         QTest::keyClicks(edit->GetWidget(), typed);
                         ok->Click();
                     });
    typist.start();
    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherSetImportLibrary));
    ASSERT_TRUE(PumpUntil([&] { return g_strHoskelImportLib == "MYLIB"; }, 15000)) << g_strHoskelImportLib.GetString();
    EXPECT_EQ(refusal, "The value is invalid.");
    EXPECT_EQ(title, "Set import library");
    EXPECT_TRUE(note.Find("This library is used to store Hoskel (" + m_watcher->GetSystemName() + " statistics)") == 0)
        << note.GetString();
    EXPECT_EQ(CVantrelPreferences::GetString("AutoImportLib", ""), "MYLIB");
    const CString system = CSystemCache::GetDefaultSystem(FALSE);
    EXPECT_TRUE(PumpUntil([&] { return WasShown("Set auto import library to MYLIB on " + system); }, 15000));
    EXPECT_EQ(m_watcher->GetImportLibrary(), "MYLIB");
    g_strHoskelImportLib = before;
    CVantrelPreferences::SetString("AutoImportLib", before, TRUE);
}

TEST_F(WatcherUserPathTest, ImportFilesSendsEachChosenCacheFileToItsMonthsTableInInsertsOf250Rows)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A snapshot cache of 600 data lines created in May 2026, and a file of no known type.
    const CString good = CString(folder.filePath("Snapshots6_OTHERPC.txt"));
    {
        HoskelSnapshotRow row;
        CString text = hoskel::FileHeader(true, "OTHERPC", "2026-05-04-10.00.00.000");
        for (unsigned int n = 1; n <= 600; ++n)
        {
            row.m_strTimestamp = CString::Formatted("2026-05-04-10.%02u.%02u.000", n / 60, n % 60);
            row.m_nSnapshot = n;
            row.m_dCPUPercent = n % 100;
            text += hoskel::SnapshotDataLine("OTHERPC", row);
        }
        QFile file(good.Q());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.ToUtf8());
    }
    const CString bad = CString(folder.filePath("notes.txt"));
    {
        QFile file(bad.Q());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("just some notes\n");
    }
    // A header that would carry more statements into the import's SQL.
    const CString crafted = CString(folder.filePath("Snapshots6_CRAFTED.txt"));
    {
        QFile file(crafted.Q());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#TYPE=SNAP\n#SYSTEM=X\n#COLUMNS=A\n#CREATETABLE=A INT); DROP TABLE QGPL/G350; CREATE TABLE "
                   "QGPL/GX (A INT\n#KEYS=A\n#CREATED=2026-05-04-10.00.00.000\n1\n");
    }
    // The answer holds until the test ends: the command may run only once the menu has closed.
    FileDialogAnswer answer(std::vector<CString>(11, good));
    // Eleven files are too many: nothing is imported.
    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherImportFiles));
    ASSERT_TRUE(PumpUntil(
        [&] { return WasShown("Maximum number of files you can import at once is 10"); }, 15000));
    EXPECT_EQ(answer.Filter(), "Text Files (*.txt)");

    // The import goes to the default system of the client-access environment.
    CSystemCache::SetDefaultSystem(kSystem, CString(kFerrolinkDefaultEnvironment));
    answer.Choose({bad, crafted, good});
    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherImportFiles));
    const QString table = QString::fromLatin1("%1/HSKLSUM_2026_05").arg(m_watcher->GetImportLibrary().Q());
    const auto shownStartingWith = [&](const QString& start)
    {
        for (const CString& text : m_window->GetMessageBarTexts())
            if (text.Q().startsWith(start))
                return true;
        return false;
    };
    ASSERT_TRUE(PumpUntil([&] { return shownStartingWith("Imported file " + good.Q() + " OK to "); }, 60000))
        << MessageBarTexts();
    EXPECT_TRUE(shownStartingWith("File " + bad.Q() +
                                  " must contain either TYPE=SNAP or TYPE=PID on the 1st "
                                  "line to identify the type of Hoskel data"))
        << MessageBarTexts();
    EXPECT_TRUE(shownStartingWith("File " + crafted.Q() + " has a header whose columns are not plain names and types"))
        << MessageBarTexts();
    EXPECT_EQ(Logged().count(QRegularExpression("manual import create table took")), 1) << "the good file's alone";
    // 250, 250 and the 100 left.
    EXPECT_EQ(Logged().count(QRegularExpression("\\(8\\) - manual import took")), 2);
    EXPECT_EQ(Logged().count(QRegularExpression("\\(8\\) - manual import remainder took")), 1);
    CODBCConnection* connection = HostConnection();
    ASSERT_NE(connection, nullptr);
    const std::vector<int> found =
        ReadAndDrop(*connection, "SELECT COUNT(*), MIN(INTERVAL), MAX(INTERVAL) FROM " + table, 3, table);
    EXPECT_EQ(found[0], 600);
    EXPECT_EQ(found[1], 1) << "the first data line after the header is imported";
    EXPECT_EQ(found[2], 600);
}

// Names with a comma, double quotes or an apostrophe and an empty user: the detail cache
// the watcher writes imports every one of its lines, each name read back whole.
TEST_F(WatcherUserPathTest, ADetailCacheOfAnyNamesImportsEveryLine)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = CString(folder.filePath("PIDDetailsCPU6_OTHERPC.txt"));
    const char* const applications[] = {"a,b \"c\"", "it's", "plain", "\""};
    constexpr int kLines = 40;
    {
        CString text = hoskel::FileHeader(false, "OTHERPC", "2026-06-04-10.00.00.000");
        for (int n = 0; n < kLines; ++n)
        {
            HoskelDetailRow row;
            row.m_strTimestamp = CString::Formatted("2026-06-04-10.%02d.00.000", n);
            row.m_nInterval = static_cast<unsigned int>(n);
            row.m_nPID = 100;
            row.m_strApplication = applications[n % 4];
            row.m_strUser = n % 2 ? "" : "DUSER";
            text += hoskel::DetailDataLine("OTHERPC", row);
        }
        QFile file(path.Q());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.ToUtf8());
    }
    // The answer holds until the test ends: the command may run only once the menu has closed.
    FileDialogAnswer answer({path});
    CSystemCache::SetDefaultSystem(kSystem, CString(kFerrolinkDefaultEnvironment));
    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherImportFiles));
    const auto shownStartingWith = [&](const QString& start)
    {
        for (const CString& text : m_window->GetMessageBarTexts())
            if (text.Q().startsWith(start))
                return true;
        return false;
    };
    ASSERT_TRUE(PumpUntil([&] { return shownStartingWith("Imported file " + path.Q() + " OK to "); }, 60000))
        << MessageBarTexts();
    CODBCConnection* connection = HostConnection();
    ASSERT_NE(connection, nullptr);
    const QString table = QString::fromLatin1("%1/HSKLDTL_2026_06").arg(m_watcher->GetImportLibrary().Q());
    const std::vector<int> found = ReadAndDrop(
        *connection,
        "SELECT COUNT(*), SUM(CASE WHEN TRIM(APPNAME) = 'a,b \"c\"' THEN 1 ELSE 0 END), SUM(CASE WHEN "
        "TRIM(APPNAME) = 'it''s' THEN 1 ELSE 0 END), SUM(CASE WHEN TRIM(USERNAME) = '' THEN 1 ELSE 0 END) FROM " +
            table,
        4, table);
    EXPECT_EQ(found[0], kLines) << "every line is a row";
    EXPECT_EQ(found[1], kLines / 4);
    EXPECT_EQ(found[2], kLines / 4);
    EXPECT_EQ(found[3], kLines / 2);
}

TEST_F(WatcherRunsUserPathTest, TheApplicationsGraphDrawsThisMachinesProcessesFromTheDetailCache)
{
    if (!m_watcher->IsElevated())
        GTEST_SKIP() << "the processes are measured only by an elevated workbench";
    ASSERT_FALSE(m_watcher->IsCaptureMode());
    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherCollectEveryMinute));
    ASSERT_TRUE(PumpUntil([&] { return WasShown("Hoskel PID details will collect every minute"); },
                          15000));
    // The first run records each process; from the second on the busy ones give rows, this test's own among them.
    const DWORD self = static_cast<DWORD>(QCoreApplication::applicationPid());
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const HoskelDetailRow& row : m_watcher->GetSavedDetailRows())
                if (row.m_nPID == self)
                    return true;
            return false;
        },
        60000));
    // The caption bar's fly-over text names this test's user and its busiest process.
    EXPECT_TRUE(m_watcher->GetUserDetail().Find("CPU details: \n") == 0) << m_watcher->GetUserDetail().GetString();

    // The users' and I/O graphs are not available yet: their text, and no window.
    for (const char* graph : {"11", "12"})
    {
        ASSERT_TRUE(
            ChooseWatcherCommand(CString(graph) == "11" ? MinorIds::kWatcherGraph11 : MinorIds::kWatcherGraph12));
        ASSERT_TRUE(PumpUntil(
            [&] { return WasShown(CString("Hoskel graph #") + graph + " is not yet available"); },
            15000))
            << MessageBarTexts();
        EXPECT_EQ(CSVWindow(), nullptr);
    }

    {
        ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherGraph10)) << MessageBarTexts();
        CVantrelCSVGraphWnd* window = nullptr;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                window = CSVWindow();
                return window && window->GetGraphView() && window->GetGraphView()->m_bReady;
            },
            30000))
            << MessageBarTexts();
        CVantrelCSVGraphView* view = window->GetGraphView();
        auto* document = dynamic_cast<CCSVGraphDoc*>(view->GetCSVDocument());
        ASSERT_NE(document, nullptr);
        // The document copied the cache as it stood: the runs up to its last timestamp.
        std::vector<HoskelDetailRow> rows;
        for (const HoskelDetailRow& row : m_watcher->GetSavedDetailRows())
            if (row.m_strTimestamp <= document->m_strMaxTime)
                rows.push_back(row);
        const std::vector<hoskel::DetailGraphRow> expected = hoskel::AggregateDetailsByApp(rows);
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(view->GetRowCount(), static_cast<int>(expected.size()));
        SRGraph* chart = view->GetGraph();
        ASSERT_EQ(chart->GetGroupCount(), 1);
        for (int row = 0; row < view->GetRowCount(); ++row)
        {
            const hoskel::DetailGraphRow& point = expected[static_cast<size_t>(row)];
            EXPECT_EQ(view->GetXLabel(row + 1), point.label) << row;
            EXPECT_DOUBLE_EQ(chart->GetValue(row, 0), point.average) << row;
        }
        const HWND handle = window->GetSafeHwnd();
        window->SendMessage(WM_CLOSE, 0, 0);
        ASSERT_TRUE(PumpUntil([handle] { return !IsWindow(handle); }));
    }

    // The detail cache's view writes one data line per cached row.
    const size_t cached = m_watcher->GetSavedDetailRows().size();
    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherViewDetails));
    QFile file(CVantrelPaths::JoinPath(CVantrelPaths::TempDir(), "tempDetails.txt").Q());
    ASSERT_TRUE(PumpUntil([&] { return file.exists(); }, 15000));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_GE(static_cast<size_t>(lines.size()), cached);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front().split(',').size(), 22) << lines.front().toStdString();
}
