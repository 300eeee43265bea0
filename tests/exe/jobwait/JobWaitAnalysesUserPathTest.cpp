// A job-wait collection's analyses and collection commands on the real main window and the
// demo host, by real events: the row menu of VKDATA1's collection of ordinary data type
// offers the Analyses submenu, whose call-stack and job-summary entries ask in their dialogs
// and run the host's routines; the call-stack and signature commands act on collection rows
// only, and not while the list fills or the tree is busy.
#include "JobWaitReportUserPath.h"

#include "AnalysisPromptLink.h"
#include "AppPropertyPage.h"
#include "CodeLookups.h"
#include "DeleteObjectDlg.h"
#include "FolderAnalysisOutput.h"
#include "FolderVorsk.h"
#include "FolderVorskLib.h"
#include "FoldersResourceIds.h"
#include "HostApiWrappers.h"
#include "JobWaitAnalysisPrompts.h"
#include "JobWaitIds.h"
#include "ListRowMouse.h"
#include "NextModalDialog.h"
#include "PopupChooser.h"
#include "RemoteCommand.h"
#include "DrainedCommandQueue.h"
#include "Quoting.h"
#include "SheetClosing.h"
#include "StoredProcedureMgrLink.h"
#include "TextHelpers.h"
#include "VKGenerateCallStacksDlg.h"
#include "VantrelJobSummaryDlg.h"
#include "VantrelPreferences.h"
#include "ViewerDialogSteps.h"

#include <algorithm>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

namespace
{
// The Analyses submenu's commands are the first analysis command plus the routine's position.
constexpr UINT kFirstAnalysisCommand = 39120;
constexpr UINT kCallStackAnalysis = kFirstAnalysisCommand + 33;
constexpr UINT kJobSummaryAnalysis = kFirstAnalysisCommand + 201;
constexpr UINT kCombinedJobSummaryAnalysis = kFirstAnalysisCommand + 202;
// The demo's collection of ordinary data type.
const char* const kOrdinary = "VKWORK1";

class JobWaitAnalysesUserPathTest : public JobWaitReportUserPath
{
protected:
    void SetUp() override
    {
        JobWaitReportUserPath::SetUp();
        // As the program's start installs them.
        JobWaitAnalysisPrompts::Install();
        CVantrelPreferences::SetString("CVKGenerateCallStacksDlg_m_strCallLevels", "16", TRUE);
        for (const char* name : {"CVKGenerateCallStacksDlg_m_iIncludeJobsTable",
                                 "CVKGenerateCallStacksDlg_m_iIncludeJobsTable2", "KelvStackGrpDefault",
                                 "CVKGenerateCallStacksDlg_m_iIncludeIntWaits"})
            CVantrelPreferences::SetInt(name, 0, TRUE);
    }
    void TearDown() override
    {
        CancelPendingModalSteps();
        AnalysisPromptHook().Set(nullptr);
        JobWaitReportUserPath::TearDown();
    }
    // By clicks: the component, its libraries and the library (VKDATA1 unless named) in the
    // list; the tree's path to the library.
    std::vector<QString> OpenLibrary(const CString& name = "VKDATA1")
    {
        LaunchComponentWindow();
        if (HasFatalFailure() || !PumpUntil([&] { return TreeWidget()->topLevelItemCount() > 0; }))
            return {};
        std::vector<QString> path{TreeWidget()->topLevelItem(0)->text(0)};
        Open(path);
        path.push_back("Libraries");
        Open(path);
        const QString library = ChildNamed(path, name);
        if (library.isEmpty())
            return {};
        path.push_back(library);
        Open(path, false);
        return path;
    }
    // The list's row of the collection once the library's list shows it; -1 when it does not.
    int RowOf(const CString& name, CFolderVorsk** folder = nullptr)
    {
        int row = -1;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                if (m_list->IsListBusy() || !dynamic_cast<CFolderVorskLib*>(m_list->GetCurrentFolder()))
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size(); ++i)
                    if (auto* found = CFolder::IsValidFolder(shown[i]) ? dynamic_cast<CFolderVorsk*>(shown[i]) : nullptr;
                        found && found->m_strCollectionName == name)
                    {
                        row = static_cast<int>(i);
                        if (folder)
                            *folder = found;
                    }
                return row >= 0;
            },
            60000))
            << name.ToStdString() << " is listed";
        return row;
    }
    // The row's command chosen from its menu (a submenu's too) after a click and a right click.
    void ChooseOnRow(int row, UINT command, PopupItemStates& states)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        ChooseFromPopupWhenShown(command, &states, 6000);
        RightClickRow(row);
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }, 60000))
            << command << " offered\n"
            << Logged().right(2500).toStdString();
        EXPECT_TRUE(states.enabled[command]) << command;
    }
    // A library of its own holding copies of the ordinary collection under the names, its
    // cache rows gone with an earlier one of the name.
    static void MakeLibraryOfCopies(const CString& library, const std::vector<CString>& names)
    {
        RunStatementOnDataManager(kSystem, "CALL QSYS2.QCMDEXC('DLTLIB LIB(" + library + ")')", nullptr);
        RunStatementOnDataManager(kSystem, "DELETE FROM QUSRSYS/QAZKMLIBS WHERE LIBNAME = '" + library + "'", nullptr);
        RunStatementOnDataManager(kSystem, "DELETE FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = '" + library + "'", nullptr);
        ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CALL QSYS2.QCMDEXC('CRTLIB LIB(" + library + ")')", nullptr));
        for (const CString& name : names)
            ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                                  "CALL QSYS2.QCMDEXC('ROVADEZ/CPYVKCOL FROMLIB(VKDATA1) FROMCOL(" +
                                                      CString(kOrdinary) + ") TOLIB(" + library + ") TOCOL(" + name +
                                                      ")')",
                                                  nullptr))
                << name.ToStdString();
    }
    // Each queued host command with its status, for a failure's message.
    static std::string Queued()
    {
        std::string text;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
        {
            const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
            text += (info.m_strCommand + " | " + info.m_strStatus + " | " + info.m_strErrorText + "\n").ToStdString();
        }
        return text;
    }
    // The collections the library's list shows once it is filled.
    std::vector<CString> ListedCollections(const CString& library)
    {
        std::vector<CString> names;
        for (CFolder* shown : m_list->GetFolderArray())
            if (auto* found = CFolder::IsValidFolder(shown) ? dynamic_cast<CFolderVorsk*>(shown) : nullptr;
                found && !found->m_bSQLTable && !found->m_bSQLIndex && found->m_strCollectionLib == library)
                names.push_back(found->m_strCollectionName);
        std::sort(names.begin(), names.end());
        return names;
    }
    // The collections cache's rows of the library: "VK" collection names, sorted.
    std::vector<CString> CachedCollections(const CString& library)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(
            kSystem, "SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = ? ORDER BY COLNAME",
            {library}, 100, nullptr, rows));
        std::vector<CString> names;
        for (size_t row = 0; row < rows.rows.size(); ++row)
            names.push_back(CString(rows.Value(row, "COLNAME")).Trim());
        return names;
    }
    CString Value(const CString& sql)
    {
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(kSystem, sql, {}, 1, nullptr, rows) || rows.rows.empty())
            return CString("<none>");
        return CString(rows.Value(0, "N")).Trim();
    }
    // The test's alias over the ordinary collection's member of a file.
    CString Alias(const char* file)
    {
        const CString alias = "QGPL/H80A" + CString(file).Right(4);
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
        EXPECT_TRUE(RunStatementOnDataManager(
            kSystem, "CREATE ALIAS " + alias + " FOR VKDATA1/" + file + "(" + kOrdinary + ")", nullptr));
        m_aliases.push_back(alias);
        return alias;
    }
    void DropAliases()
    {
        for (const CString& alias : m_aliases)
            RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
        m_aliases.clear();
    }
    // No sheet of the folder is open and no lookup of its jobs ran.
    static void ExpectNothingOpened(CFolderVorsk& folder, const char* when)
    {
        EXPECT_TRUE(folder.m_vecTaskCounts.empty()) << when;
        for (const auto& [handle, open] : *folder.GetOpenSheets())
            EXPECT_FALSE(IsWindow(handle)) << when;
    }
    // The folder's open sheet, once the command opened one and its first page shows the
    // host's values (a busy sheet does not close).
    static CAppPropertySheet* OpenedSheet(CFolderVorsk& folder)
    {
        CAppPropertySheet* sheet = nullptr;
        PumpUntil(
            [&]
            {
                for (const auto& [handle, open] : *folder.GetOpenSheets())
                    if (IsWindow(handle))
                        sheet = dynamic_cast<CAppPropertySheet*>(open);
                auto* page = sheet ? dynamic_cast<CAppPropertyPage*>(sheet->GetActivePage()) : nullptr;
                return page && page->m_bInitDone && !page->IsBusy();
            },
            30000);
        return sheet;
    }
    // The name of a listed call-stack collection of the library, once the list shows one.
    CString CallStackCollection()
    {
        CString name;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                if (m_list->IsListBusy() || !dynamic_cast<CFolderVorskLib*>(m_list->GetCurrentFolder()))
                    return false;
                for (CFolder* shown : m_list->GetFolderArray())
                    if (auto* found = CFolder::IsValidFolder(shown) ? dynamic_cast<CFolderVorsk*>(shown) : nullptr;
                        found && !found->IsActive() && found->GetValueByName("DATATYPE") == "Call stack")
                        name = found->m_strCollectionName;
                return !name.IsEmpty();
            },
            60000));
        return name;
    }

    std::vector<CString> m_aliases;
};

// Analyses → Call stack reports: the dialog's levels and options reach the host, whose table
// counts every stack of the collection's range once, cut to those levels; the log names the
// routine's success.
TEST_F(JobWaitAnalysesUserPathTest, TheCallStackAnalysisFromTheRowsMenuCountsTheHostsStacksToTheLevelsAsked)
{
    RunStatementOnDataManager(kSystem, "DROP TABLE VKDATA1/QAZKMVKSTK", nullptr);
    ASSERT_FALSE(OpenLibrary().empty());
    CFolderVorsk* folder = nullptr;
    const int row = RowOf(kOrdinary, &folder);
    ASSERT_GE(row, 0);
    bool asked = false;
    CString start, end, options;
    OnNextModal<CVKGenerateCallStacksDlg>([](CVKGenerateCallStacksDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                          [&](CVKGenerateCallStacksDlg& dialog)
                                          {
                                              asked = true;
                                              RetypeInto(dialog, 1217, "3");
                                              ClickDialogControl(dialog, IDOK);
                                              start = dialog.m_strStart;
                                              end = dialog.m_strEnd;
                                              options = dialog.GetOptions();
                                          });
    PopupItemStates states;
    ChooseOnRow(row, kCallStackAnalysis, states);
    if (HasFatalFailure())
        return;
    // No data type: the Analyses submenu stands in place of a data type's own command.
    EXPECT_EQ(folder->GetValueByName("DATATYPE"), "");
    EXPECT_EQ(states.texts[kCallStackAnalysis], "Call stack reports");
    EXPECT_EQ(states.texts[kJobSummaryAnalysis], "Job summary");
    EXPECT_EQ(states.enabled.count(ID_VK_DISPLAY_CALL_STACK) + states.enabled.count(ID_VK_JOB_SIGNATURE), 0u);
    ASSERT_TRUE(PumpUntil([&] { return asked; }, 30000)) << Logged().right(2500).toStdString();
    EXPECT_EQ(options, "NN00000000");
    // The range the dialog was given is the collection's.
    EXPECT_EQ(start.Left(19), folder->m_strCollectionStart.Left(19));
    const CString where = " FROM VKDATA1/QAZKMVKSTK WHERE COLNAME = '" + CString(kOrdinary) + "'";
    ASSERT_TRUE(PumpUntil([&] { return TextToInt(Value("SELECT COUNT(*) AS N" + where)) > 0; }, 60000))
        << Logged().right(2500).toStdString();

    // Read apart from the routine: the collection's stacks in the intervals of the range.
    const CString stacks = Alias("QAPYVKSTK");
    const CString intervals = Alias("QAPYVKINTI");
    const CString expected = Value("SELECT COUNT(*) AS N FROM " + stacks + " S JOIN " + intervals +
                                   " I ON I.INTERVAL = S.INTERVAL WHERE I.INTEND >= " + SqlLiteral(start) +
                                   " AND I.INTSTART <= " + SqlLiteral(end));
    ASSERT_GT(TextToInt(expected), 0);
    EXPECT_EQ(Value("SELECT SUM(STACKS) AS N" + where), expected);
    EXPECT_EQ(Value("SELECT COUNT(*) AS N" + where + " AND (LEVELS > 3 OR OPTIONS <> 'NN00000000')"), "0");
    EXPECT_EQ(Value("SELECT MAX(LEVELS) AS N" + where), "3");
    EXPECT_TRUE(Logged().contains("Call stack reports of VKDATA1/" + CString(kOrdinary).Q() + " made"))
        << Logged().right(2500).toStdString();
    DropAliases();
    RunStatementOnDataManager(kSystem, "DROP TABLE VKDATA1/QAZKMVKSTK", nullptr);
}

// Analyses → Job summary: the dialog comes with the row's collection chosen and its range;
// a typed user and a new output library in lower case reach the host, which makes the
// library after the dialog's question and totals that user's jobs of the collection into it.
TEST_F(JobWaitAnalysesUserPathTest, TheJobSummaryFromTheRowsMenuTotalsTheTypedUsersJobsIntoTheNewLibrary)
{
    const CString tde = Alias("QAPYVKTDE");
    const CString threads = " FROM " + tde + " WHERE TDETYPE <> 'T'";
    const CString user = Value("SELECT MIN(CURRUP) AS N" + threads + " AND CURRUP <> ''");
    ASSERT_NE(user, "<none>");
    const CString jobs = Value("SELECT COUNT(DISTINCT TDEJOBNAME) AS N" + threads + " AND CURRUP = " + SqlLiteral(user));
    const CString cpu = Value("SELECT SUM(DELTACPU) AS N" + threads + " AND CURRUP = " + SqlLiteral(user));
    ASSERT_GT(TextToInt(jobs), 0);
    ASSERT_LT(TextToInt(jobs), TextToInt(Value("SELECT COUNT(DISTINCT TDEJOBNAME) AS N" + threads)))
        << "the user filter leaves some jobs out";
    ASSERT_FALSE(LibraryExists(Session(), "H80_JSUM"));

    ASSERT_FALSE(OpenLibrary().empty());
    CFolderVorsk* folder = nullptr;
    const int row = RowOf(kOrdinary, &folder);
    ASSERT_GE(row, 0);
    bool asked = false;
    std::vector<CString> chosen;
    CString presetStart, question, output;
    OnNextModal<CVantrelJobSummaryDlg>(
        [](CVantrelJobSummaryDlg& dialog) { return dialog.m_bInitDone != FALSE; },
        [&](CVantrelJobSummaryDlg& dialog)
        {
            asked = true;
            presetStart = dialog.m_strInitialStart;
            for (int i = 0; i < dialog.m_listChosen.GetItemCount(); ++i)
                chosen.push_back(dialog.m_listChosen.GetItemText(i, 0));
            CString typed = user;
            RetypeInto(dialog, 4053, typed.MakeLower().Q());
            RetypeInto(dialog, 1235, "h80_jsum");
            // The library's question comes in the dialog's message bar: Yes.
            auto* yes = new QTimer(&PendingModalSteps());
            yes->setInterval(20);
            const HWND handle = dialog.GetSafeHwnd();
            QObject::connect(yes, &QTimer::timeout, yes,
                             [&, yes, handle]
                             {
                                 auto* open = IsWindow(handle) ? dynamic_cast<CVantrelJobSummaryDlg*>(
                                                                     CWnd::FromHandle(handle))
                                                               : nullptr;
                                 CWnd* button = open ? open->GetDlgItem(ID_MESSAGE_BAR_YES) : nullptr;
                                 if (!open || !open->m_bWaitingForAnswer || !button || !button->IsWindowVisible())
                                     return;
                                 yes->stop();
                                 question = open->m_strLastError;
                                 ClickDialogControl(*open, ID_MESSAGE_BAR_YES);
                             });
            yes->start();
            ClickDialogControl(dialog, IDOK);
            output = dialog.GetOutputLibrary();
        });
    PopupItemStates states;
    ChooseOnRow(row, kJobSummaryAnalysis, states);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return asked; }, 30000)) << Logged().right(2500).toStdString();
    EXPECT_EQ(chosen, std::vector<CString>{"VKDATA1/" + CString(kOrdinary) + "(750)"});
    EXPECT_EQ(presetStart.Left(19), folder->m_strCollectionStart.Left(19));
    EXPECT_EQ(output, "H80_JSUM");
    EXPECT_EQ(question, "Library H80_JSUM does not exist on the host.  Create it now?");
    EXPECT_TRUE(LibraryExists(Session(), "H80_JSUM"));

    const CString where = " FROM H80_JSUM/QAZKMVKJSM WHERE LIBNAME = 'VKDATA1' AND COLNAME = '" + CString(kOrdinary) + "'";
    ASSERT_TRUE(PumpUntil([&] { return TextToInt(Value("SELECT COUNT(*) AS N" + where)) > 0; }, 60000))
        << Logged().right(2500).toStdString();
    EXPECT_EQ(Value("SELECT COUNT(*) AS N" + where), jobs);
    EXPECT_EQ(Value("SELECT SUM(CPUUSEC) AS N" + where), cpu);
    EXPECT_EQ(Value("SELECT COUNT(*) AS N" + where + " AND CURRUP <> " + SqlLiteral(user)), "0");
    EXPECT_TRUE(Logged().contains("Job summary made in the output library")) << Logged().right(2500).toStdString();
    DropAliases();
}

// Delete on a collection's row, OK in its dialog: the host deletes the collection, and the
// collections cache keeps what the library's refreshed list shows: the other collection's
// row with the flags the host computes for it, and once the last collection is gone no row
// of the library at all.
TEST_F(JobWaitAnalysesUserPathTest, ACollectionDeletedFromItsRowLeavesTheCacheAsTheLibrarysListShowsIt)
{
    const CString library = "H118DEL";
    // The host commands of the delete run on the program's command queue.
    const DrainedCommandQueue drained;
    CVantrelPreferences::SetInt("RefreshCCA", 0, TRUE);
    const std::vector<CString> both{"GONE1", "KEPT1"};
    MakeLibraryOfCopies(library, both);
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(OpenLibrary(library).empty());
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return !m_list->IsListBusy() && dynamic_cast<CFolderVorskLib*>(m_list->GetCurrentFolder()) &&
                   ListedCollections(library) == both;
        },
        60000));
    EXPECT_EQ(CachedCollections(library), both);
    const CString libraryRows = "SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMLIBS WHERE COLTYPE = 'VK' AND LIBNAME = '" +
                                library + "'";
    EXPECT_EQ(Value(libraryRows), "1") << "a library the host lists has its cache row";

    const auto deleteRow = [&](const CString& name, const std::vector<CString>& left)
    {
        const int row = RowOf(name);
        ASSERT_GE(row, 0);
        bool asked = false;
        OnNextModal<CDeleteObjectDlg>([](CDeleteObjectDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                      [&](CDeleteObjectDlg& dialog)
                                      {
                                          asked = true;
                                          ClickDialogControl(dialog, IDOK);
                                      });
        PopupItemStates states;
        ChooseOnRow(row, ID_FOLDER_DELETE, states);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(PumpUntil([&] { return asked; }, 30000)) << Logged().right(2500).toStdString();
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                return !m_list->IsListBusy() && dynamic_cast<CFolderVorskLib*>(m_list->GetCurrentFolder()) &&
                       ListedCollections(library) == left;
            },
            60000))
            << name.ToStdString() << " deleted\n"
            << Queued() << Logged().right(2500).toStdString();
        EXPECT_EQ(CachedCollections(library), left) << "after " << name.ToStdString();
    };
    deleteRow("GONE1", {"KEPT1"});
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Value("SELECT FLAGS AS N FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = '" + library +
                    "' AND COLNAME = 'KEPT1'"),
              Value("SELECT QZKMCNVKF4('" + library + "', 'KEPT1') AS N FROM SYSKVD/SYSDUMMY1"));
    EXPECT_EQ(Value(libraryRows), "1");
    deleteRow("KEPT1", {});
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Value(libraryRows), "0") << "a library without collections has no cache row";
    RunStatementOnDataManager(kSystem, "CALL QSYS2.QCMDEXC('DLTLIB LIB(" + library + ")')", nullptr);
}

// Analyses -> Combined job summary on two selected rows: both collections are chosen in the
// dialog, and the host totals each job once over both into the output library.
TEST_F(JobWaitAnalysesUserPathTest, TheCombinedJobSummaryOfTwoSelectedRowsTotalsEachJobOnceOverBoth)
{
    const CString tde = Alias("QAPYVKTDE");
    const CString threads = " FROM " + tde + " WHERE TDETYPE <> 'T'";
    const CString jobs = Value("SELECT COUNT(DISTINCT TDEJOBNAME) AS N" + threads);
    const CString cpu = Value("SELECT SUM(DELTACPU) AS N" + threads);
    DropAliases();
    ASSERT_GT(TextToInt(jobs), 0);
    const CString library = "H118CJS";
    MakeLibraryOfCopies(library, {"COPYA", "COPYB"});
    if (HasFatalFailure())
        return;
    RunStatementOnDataManager(kSystem, "DROP TABLE QGPL/QAZKMVKCJS", nullptr);
    ASSERT_FALSE(OpenLibrary(library).empty());
    const int first = RowOf("COPYA");
    const int second = RowOf("COPYB");
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);

    std::vector<CString> chosen;
    bool asked = false;
    OnNextModal<CVantrelJobSummaryDlg>([](CVantrelJobSummaryDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                       [&](CVantrelJobSummaryDlg& dialog)
                                       {
                                           asked = true;
                                           for (int i = 0; i < dialog.m_listChosen.GetItemCount(); ++i)
                                               chosen.push_back(dialog.m_listChosen.GetItemText(i, 0));
                                           RetypeInto(dialog, 1235, "qgpl");
                                           ClickDialogControl(dialog, IDOK);
                                       });
    ListRowMouse::ClickRow(m_list->GetListCtrl(), first);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), second, Qt::ControlModifier);
    PopupItemStates states;
    ChooseFromPopupWhenShown(kCombinedJobSummaryAnalysis, &states, 6000);
    RightClickRow(second);
    ASSERT_TRUE(PumpUntil([&] { return asked; }, 30000)) << Logged().right(2500).toStdString();
    EXPECT_EQ(states.texts[kCombinedJobSummaryAnalysis], "Combined job summary");
    EXPECT_EQ(chosen, (std::vector<CString>{library + "/COPYA(750)", library + "/COPYB(750)"}));

    const CString table = " FROM QGPL/QAZKMVKCJS";
    ASSERT_TRUE(PumpUntil([&] { return TextToInt(Value("SELECT COUNT(*) AS N" + table)) > 0; }, 60000))
        << Logged().right(2500).toStdString();
    EXPECT_EQ(Value("SELECT COUNT(*) AS N" + table), jobs);
    EXPECT_EQ(Value("SELECT MIN(COLLECTIONS) AS N" + table), "2") << "every job ran in both copies";
    EXPECT_EQ(std::stoll(Value("SELECT SUM(CPUUSEC) AS N" + table).ToStdString()), 2 * std::stoll(cpu.ToStdString()));
    RunStatementOnDataManager(kSystem, "DROP TABLE QGPL/QAZKMVKCJS", nullptr);
    RunStatementOnDataManager(kSystem, "CALL QSYS2.QCMDEXC('DLTLIB LIB(" + library + ")')", nullptr);
}

// 32945 and 32944 act on the collection of the list's first selected row or the tree's
// selected item: on the library's item or its "SQL tables" row they do nothing, nor while the
// list fills or the tree is busy; on the collection the same command opens its job's
// interval sheet.
TEST_F(JobWaitAnalysesUserPathTest, TheCollectionCommandsActOnCollectionsOnlyAndNotWhileTheListFills)
{
    const std::vector<QString> path = OpenLibrary();
    ASSERT_FALSE(path.empty());
    const CString name = CallStackCollection();
    ASSERT_FALSE(name.IsEmpty());
    const auto openSheets = []
    {
        int open = 0;
        for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
            open += sheet && IsWindow(sheet->GetSafeHwnd()) ? 1 : 0;
        return open;
    };
    const auto viewers = [] { return ProgramTestApp().GetDataViewers().size(); };
    const size_t viewersBefore = viewers();

    // The tree's selected item is the library.
    ASSERT_TRUE(dynamic_cast<CFolderVorskLib*>(m_tree->GetSelectedFolder()));
    for (const UINT command : {ID_VK_DISPLAY_CALL_STACK, ID_VK_JOB_SIGNATURE})
        m_tree->SendMessage(WM_COMMAND, command, 0);
    // The list's first row, "SQL tables", selected by a click.
    CFolderVorsk* folder = nullptr;
    ASSERT_GE(RowOf(name, &folder), 0);
    ASSERT_NE(m_list->GetFolderAt(0), nullptr);
    ASSERT_EQ(dynamic_cast<CFolderVorsk*>(m_list->GetFolderAt(0)), nullptr) << "the first row is no collection";
    ListRowMouse::ClickRow(m_list->GetListCtrl(), 0);
    ASSERT_EQ(m_list->GetFolderAt(-1), m_list->GetFolderAt(0));
    for (const UINT command : {ID_VK_DISPLAY_CALL_STACK, ID_VK_JOB_SIGNATURE})
        m_list->SendMessage(WM_COMMAND, command, 0);
    PumpUntil([&] { return openSheets() > 0 || viewers() > viewersBefore; }, 1000);
    EXPECT_EQ(openSheets(), 0) << "no sheet for a library or a row that is no collection";
    EXPECT_EQ(viewers(), viewersBefore) << "no graph either";
    ExpectNothingOpened(*folder, "other rows");

    // The collection's row menu is open when the list begins to fill (as a refresh makes it):
    // the command chosen then does nothing.
    int row = RowOf(name, &folder);
    ASSERT_GE(row, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ASSERT_EQ(m_list->GetFolderAt(-1), folder);
    PopupItemStates states;
    bool filling = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         if (!qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                             return;
                         poll.stop();
                         m_list->SetFilling(TRUE);
                         filling = true;
                         ChooseFromNextPopup(ID_VK_DISPLAY_CALL_STACK, &states);
                     });
    poll.start();
    RightClickRow(row);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_VK_DISPLAY_CALL_STACK) > 0; }, 30000));
    EXPECT_TRUE(states.enabled[ID_VK_DISPLAY_CALL_STACK]);
    ASSERT_TRUE(filling);
    PumpUntil([&] { return openSheets() > 0; }, 1000);
    m_list->SetFilling(FALSE);
    EXPECT_EQ(openSheets(), 0) << "nothing opened while the list filled";
    ExpectNothingOpened(*folder, "while the list filled");

    // Filled, the collection's row: the command opens its job's interval sheet.
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ASSERT_EQ(m_list->GetFolderAt(-1), folder);
    m_list->SendMessage(WM_COMMAND, ID_VK_DISPLAY_CALL_STACK, 0);
    CAppPropertySheet* sheet = OpenedSheet(*folder);
    EXPECT_NE(sheet, nullptr) << Logged().right(2500).toStdString();
    EXPECT_FALSE(folder->m_vecTaskCounts.empty());
    EXPECT_TRUE(CloseSheetWindow(sheet, m_window.get()));

    // The tree's item of the collection: its menu's command opens the sheet too.
    std::vector<QString> item = path;
    item.push_back(ChildNamed(path, name));
    Open(item, false);
    auto* selected = dynamic_cast<CFolderVorsk*>(m_tree->GetSelectedFolder());
    ASSERT_NE(selected, nullptr);
    // While the tree is busy, the command as its menu sends it does nothing.
    m_tree->SetBusy(TRUE, FALSE);
    m_tree->SendMessage(WM_COMMAND, ID_VK_DISPLAY_CALL_STACK, 0);
    m_tree->SetBusy(FALSE, FALSE);
    PumpUntil([&] { return openSheets() > 0; }, 1000);
    EXPECT_EQ(openSheets(), 0) << "nothing opened while the tree was busy";
    ExpectNothingOpened(*selected, "while the tree was busy");
    PopupItemStates treeStates;
    ChooseFromPopupWhenShown(ID_VK_DISPLAY_CALL_STACK, &treeStates, 6000);
    RightClickTreeItem(item);
    ASSERT_TRUE(PumpUntil([&] { return treeStates.enabled.count(ID_VK_DISPLAY_CALL_STACK) > 0; }, 60000));
    sheet = OpenedSheet(*selected);
    EXPECT_NE(sheet, nullptr) << Logged().right(2500).toStdString();
    EXPECT_TRUE(CloseSheetWindow(sheet, m_window.get()));
}
} // namespace

// VKDATA1's SQL tables → Wait situations: each situation table of the library is a row, a
// job-wait collection over that table with the collection's cache values, and its double
// click opens the table's rows.
TEST_F(JobWaitAnalysesUserPathTest, TheWaitSituationsOfALibraryAreItsCollectionsSituationTables)
{
    LookupRows host;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem,
        "SELECT T.TABLE_NAME, C.COLNAME, C.COLDESC FROM QSYS2/SYSTABLES T JOIN QUSRSYS/QAZKMCOLS C ON C.LIBNAME = "
        "T.TABLE_SCHEMA AND C.COLTYPE = 'VK' AND T.TABLE_NAME = 'QAZKMVKANL_DTL_' CONCAT C.COLNAME WHERE "
        "T.TABLE_SCHEMA = 'VKDATA1' ORDER BY T.LAST_ALTERED_TIMESTAMP DESC",
        {}, 100, m_window.get(), host));
    ASSERT_GE(host.rows.size(), 1u) << "the demo analysed a collection of VKDATA1";
    std::vector<CString> tables;
    for (size_t i = 0; i < host.rows.size(); ++i)
        tables.push_back(CString(host.Value(i, "TABLE_NAME")).Trim());

    std::vector<QString> path = OpenLibrary();
    ASSERT_FALSE(path.empty());
    Open(path);
    path.push_back(ChildNamed(path, "SQL TABLES"));
    ASSERT_FALSE(path.back().isEmpty());
    Open(path);
    path.push_back(ChildNamed(path, "WAIT SITUATIONS"));
    ASSERT_FALSE(path.back().isEmpty());
    Open(path, false);
    std::vector<CFolderVorsk*> rows;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            rows.clear();
            if (!dynamic_cast<CFolderAnalysisOutput*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* collection = dynamic_cast<CFolderVorsk*>(folder))
                    rows.push_back(collection);
            return rows.size() == tables.size();
        },
        30000))
        << rows.size() << "\n"
        << Logged().right(3000).toStdString();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(tables[i].GetString());
        CFolderVorsk& row = *rows[i];
        EXPECT_TRUE(row.m_bSQLTable);
        EXPECT_EQ(row.m_strSQLObjectName, tables[i]);
        EXPECT_EQ(row.m_strCollectionName, CString(host.Value(i, "COLNAME")).Trim());
        EXPECT_EQ(row.GetValueByName("COLLIB"), "VKDATA1");
        EXPECT_EQ(row.GetValueByName("COL"), row.m_strCollectionName);
        EXPECT_EQ(row.GetValueByName("SQLTBL"), tables[i]);
        EXPECT_FALSE(row.GetValueByName("STATUS").IsEmpty()) << "the collection's status from its cache flags";
    }
    // A table that holds situations opens its rows (the summarised collection's is empty).
    size_t filled = rows.size();
    CString count;
    for (size_t i = 0; i < rows.size() && filled == rows.size(); ++i)
    {
        LookupRows counted;
        ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT COUNT(*) AS N FROM VKDATA1/" + tables[i], {}, 10,
                                                m_window.get(), counted));
        count = CString(counted.Value(0, "N")).Trim();
        if (count != "0")
            filled = i;
    }
    ASSERT_LT(filled, rows.size()) << "a situation table holds rows";
    CVantrelSQLChildWnd* window = OpenListedReport(rows[filled]->GetValue(0));
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->GetDefinition()->m_strSQL.Find("VKDATA1/" + tables[filled]), -1)
        << view->GetDefinition()->m_strSQL.GetString();
    EXPECT_EQ(QString::number(Model(*view)->rowCount()), count.Q());
    window->DestroyWindow();
}
