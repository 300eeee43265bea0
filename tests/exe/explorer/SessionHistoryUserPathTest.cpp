// The session history on the real main window and the demo host, by real events only: a
// collection's report opened by clicks leaves its tab preview and the log line naming it,
// View → Session history lists the running session as "Active", a double click opens its
// entries, a click previews an entry's picture in the window's sheet and a double click
// shows it in the screenshot viewer. The root's menu copies the history, points the
// history at the copy and changes the tab-preview capture. A second run of the workbench,
// a child process, writes its own session beside the running one's.
#include "ComponentWindowUserPath.h"

#include "AppLog.h"
#include "ChildProcess.h"
#include "DeleteObjectDlg.h"
#include "FolderCollection.h"
#include "FolderSessionImage.h"
#include "FolderSessionSubRoot.h"
#include "Globals.h"
#include "InputDialogAnswer.h"
#include "LocalFileHelpers.h"
#include "MenuBarClick.h"
#include "SessionHistoryIds.h"
#include "SessionHistoryRules.h"
#include "SessionListView.h"
#include "SessionTreeView.h"
#include "Shell.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "TextHelpers.h"
#include "TextVariables.h"
#include "TreeCommandIds.h"
#include "VantrelListView.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelSessionHistoryWnd.h"
#include "VantrelThumbnailPage.h"
#include "VantrelThumbnailSheet.h"
#include "VantrelTreeView.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QCursor>

#include <atomic>

namespace
{
constexpr UINT kViewSessionHistory = 38139;
// The component whose collections' reports are opened.
constexpr int kSysCollType = 5;
const char* const kBuild = "C00042";
// The build of the other run, which writes its session beside the running one.
const char* const kOtherBuild = "C00043";

class SessionHistoryUserPathTest : public ComponentWindowUserPath<CVantrelTreeView, CVantrelListView>
{
protected:
    SessionHistoryUserPathTest() : ComponentWindowUserPath(kSysCollType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSysColl();
        ResetSysCollFilters(kSystem);
        CFolderCollection::FreeMenuCache();
        CVantrelPreferences::SetString("SessionAppData", "", TRUE);
        CVantrelPreferences::SetString("CFolderSession_Filter", "", TRUE);
        CVantrelPreferences::SetInt("IncludeGraphs", 1, TRUE);
        // As the program's start names the session and its log in the data folder.
        m_dataFolder = GetAppDataDir();
        QDir().mkpath(m_dataFolder.Q());
        m_savedStamp = g_strSessionStamp;
        m_savedLog = g_strLogFilePath;
        VANTREL_LOG("InitInstance - start " + CVantrelLog::StartSession(m_dataFolder, kBuild), LOG_DEBUG,
                    "CVantrelApp::InitInstance");
    }
    void TearDown() override
    {
        // A picture asked of a window (the viewer's, as it showed) arrives before the window
        // goes, or its request would be lost with it.
        PumpUntil(
            [&]
            {
                std::vector<CMainFrame*> frames{m_window.get()};
                for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                    frames.push_back(viewer);
                for (CMainFrame* frame : frames)
                {
                    std::vector<CVantrelMDIChildWndEx*> children;
                    frame->GetChildWnds(&children);
                    for (CVantrelMDIChildWndEx* child : children)
                        if (child->m_bPreviewPending)
                            return false;
                }
                return true;
            },
            30000);
        // The history windows go first: their lists close the viewers they opened, which
        // would otherwise be gone before the base reaches them.
        if (m_list && IsWindow(m_list->GetSafeHwnd()))
            PumpUntil([this] { return !m_list->IsListBusy(); }, 60000);
        m_list = nullptr;
        m_tree = nullptr;
        std::vector<CVantrelMDIChildWndEx*> children;
        m_window->GetChildWnds(&children);
        std::vector<HWND> histories;
        for (CVantrelMDIChildWndEx* child : children)
            if (dynamic_cast<CVantrelSessionHistoryWnd*>(child))
                histories.push_back(child->GetSafeHwnd());
        for (HWND history : histories)
            if (IsWindow(history))
                CWnd::FromHandle(history)->DestroyWindow();
        ComponentWindowUserPath::TearDown();
        CVantrelLog::Close();
        g_strSessionStamp = m_savedStamp;
        g_strLogFilePath = m_savedLog;
        CVantrelPreferences::SetString("SessionAppData", "", TRUE);
    }
    // The window the View menu opens, its tree and list, the sessions listed.
    void OpenHistory()
    {
        // Each command opens a new window.
        CVantrelSessionHistoryWnd* earlier = m_history;
        m_history = nullptr;
        ASSERT_TRUE(ClickMenuBarCommand(*m_window, "&View", kViewSessionHistory));
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                std::vector<CVantrelMDIChildWndEx*> children;
                m_window->GetChildWnds(&children);
                for (CVantrelMDIChildWndEx* child : children)
                    if (auto* frame = dynamic_cast<CVantrelSessionHistoryWnd*>(child); frame && frame != earlier)
                        m_history = frame;
                return m_history != nullptr;
            }));
        m_tree = dynamic_cast<CSessionTreeView*>(m_history->GetLeftPane());
        m_list = dynamic_cast<CSessionListView*>(m_history->GetRightPane());
        ASSERT_NE(m_tree, nullptr) << "the history's own tree";
        ASSERT_NE(m_list, nullptr) << "the history's own list";
        m_history->MoveWindow(0, 0, 1200, 800);
        ASSERT_TRUE(PumpUntil([&] { return TreeWidget()->topLevelItemCount() > 0; }));
        EXPECT_EQ(TreeWidget()->topLevelItem(0)->text(0), "Session History");
        OpenRoot();
        ASSERT_TRUE(PumpUntil([&] { return Row(m_ownName) >= 0; }))
            << "rows: " << RowNames().join(",").toStdString() << "\n"
            << LogText().Right(3000).GetString();
    }
    // The tree's root clicked and opened with Enter, as a user opens it: its sessions listed.
    void OpenRoot()
    {
        QTreeWidget* tree = TreeWidget();
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                QTreeWidgetItem* root = tree->topLevelItem(0);
                if (root && tree->currentItem() != root)
                    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                                      tree->visualItemRect(root).center(), 50);
                return root && tree->currentItem() == root;
            }));
        QTest::keyClick(tree, Qt::Key_Return);
    }
    QStringList RowNames()
    {
        QStringList names;
        for (CFolder* row : m_list->GetFolderArray())
            names << (CFolder::IsValidFolder(row) ? row->GetValue(0).Q() : QString("?"));
        return names;
    }
    int Row(const CString& name) { return static_cast<int>(RowNames().indexOf(name.Q())); }
    void DoubleClickRow(int row)
    {
        QTest::mouseDClick(ListRowMouse::Table(m_list->GetListCtrl())->viewport(), Qt::LeftButton, {},
                           ListRowMouse::RowCenter(m_list->GetListCtrl(), row));
    }
    // The command chosen from the tree root's menu, opened by a right click on the root.
    void ChooseOnRoot(UINT command)
    {
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        QTreeWidgetItem* root = TreeWidget()->topLevelItem(0);
        ASSERT_NE(root, nullptr);
        QWidget* viewport = TreeWidget()->viewport();
        const QPoint at = TreeWidget()->visualItemRect(root).center();
        QCursor::setPos(viewport->mapToGlobal(at));
        QTest::mouseClick(viewport->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          viewport->mapTo(viewport->window(), at));
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }, 60000)) << command;
        EXPECT_TRUE(states.enabled[command]) << command;
    }
    bool Shown(const CString& text)
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown.Find(text) >= 0)
                return true;
        return false;
    }
    std::string AllShown()
    {
        std::string texts;
        for (const CString& shown : m_window->GetMessageBarTexts())
            texts += shown.GetString() + std::string("\n");
        return texts;
    }
    int CountShown(const CString& text)
    {
        int count = 0;
        for (const CString& shown : m_window->GetMessageBarTexts())
            count += shown == text ? 1 : 0;
        return count;
    }
    // The screenshot viewers the list opened.
    std::vector<CVantrelThumbnailSheet*> Viewers()
    {
        std::vector<CVantrelThumbnailSheet*> viewers;
        for (const auto& [handle, sheet] : m_list->m_mapSheets)
            if (auto* viewer = dynamic_cast<CVantrelThumbnailSheet*>(sheet); viewer && IsWindow(handle))
                viewers.push_back(viewer);
        return viewers;
    }
    // A second run of the workbench beside this one, writing its own session: a tab preview
    // of a 420 x 260 window per title. Its session id.
    CString RunOtherSession(const QStringList& titles)
    {
        const ChildResult run =
            RunChild(ProgramPath("vantrel_session_writer"), QStringList{kOtherBuild, "420", "260"} + titles);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return CString(run.out.trimmed());
    }
    // The history opened from the View menu, once it lists the other run's session, whose
    // row name is given back.
    void OpenHistoryListing(const CString& other, CString& name)
    {
        OpenHistory();
        if (HasFatalFailure())
            return;
        name = CString(kOtherBuild) + " " + other.Mid(6);
        ASSERT_TRUE(PumpUntil([&] { return Row(name) >= 0 && !m_list->IsListBusy(); }))
            << "rows: " << RowNames().join(",").toStdString();
    }
    // The data folder's tab previews of the session, by name.
    QStringList PreviewsOf(const CString& session) const
    {
        return QDir(m_dataFolder.Q()).entryList({("TabPreview_" + session + "*").Q()}, QDir::Files, QDir::Name);
    }
    static QStringList FilesIn(const CString& folder) { return QDir(folder.Q()).entryList(QDir::Files, QDir::Name); }
    CString LogText() const
    {
        QFile file(g_strLogFilePath.Q());
        return file.open(QIODevice::ReadOnly) ? CString(QString::fromUtf8(file.readAll())) : CString();
    }

    CVantrelSessionHistoryWnd* m_history = nullptr;
    CString m_dataFolder;
    CString m_ownName = "Active";
    CString m_savedStamp;
    CString m_savedLog;
};

TEST_F(SessionHistoryUserPathTest, AnOpenedReportIsAnEntryOfTheActiveSessionWhosePictureTheViewerShows)
{
    // The history's root menu turns the tab-preview capture on for every window.
    OpenHistory();
    if (HasFatalFailure())
        return;
    ChooseOnRoot(SessionHistoryIds::kIncludeAllCaptures);
    ASSERT_TRUE(PumpUntil([&] { return Shown("Tab Previews and session history will include all interfaces"); }))
        << AllShown();
    // A report of the running collection opened by clicks: its window saves its tab preview.
    m_tree = nullptr;
    m_list = nullptr;
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"});
    std::vector<CFolderCollection*> collections;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            collections.clear();
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* collection = dynamic_cast<CFolderCollection*>(folder))
                    collections.push_back(collection);
            return !collections.empty() && !m_list->IsListBusy();
        },
        60000));
    UINT report = 0;
    CVantrelSQLChildWnd* reportWindow = OpenFirstCatalogueReport(collections.front(), report);
    ASSERT_NE(reportWindow, nullptr);
    // The loaded window resized, as the analyst sizes it: the frame takes its picture.
    PumpUntil([&] { return !reportWindow->IsBusy(); }, 30000);
    QWidget* widget = reportWindow->GetWidget();
    widget->resize(widget->width() - 20, widget->height() - 20);
    const CString previews = "TabPreview_" + g_strSessionStamp + "*";
    ASSERT_TRUE(
        PumpUntil([&] { return !QDir(m_dataFolder.Q()).entryList({previews.Q()}, QDir::Files).isEmpty(); }, 30000))
        << "no tab preview in " << m_dataFolder.GetString();
    ASSERT_TRUE(PumpUntil([&] { return LogText().Find("CopyScreen - " + m_dataFolder) >= 0; }));
    PumpUntil([&] { return !m_list->IsListBusy(); }, 30000);

    // The history opened again reads the session's files as they are now; a double click on
    // the running session's row lists its log lines.
    OpenHistory();
    if (HasFatalFailure())
        return;
    DoubleClickRow(Row("Active"));
    int shot = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const auto& rows = m_list->GetFolderArray();
            for (int i = 0; i < static_cast<int>(rows.size()); ++i)
                if (auto* entry = dynamic_cast<CFolderSessionImage*>(rows[i]);
                    entry && entry->GetValue(3).Find("TabPreview_" + g_strSessionStamp) == 0)
                    shot = i;
            return shot >= 0 && !m_list->IsListBusy();
        },
        30000))
        << "rows: " << RowNames().join("|").left(2000).toStdString() << "\n"
        << AllShown() << LogText().Right(2000).GetString();
    auto* entry = dynamic_cast<CFolderSessionImage*>(m_list->GetFolderArray()[shot]);
    const CString picture = entry->GetValue(3);
    EXPECT_EQ(entry->GetValue(1), "DEBUG");
    EXPECT_TRUE(QFile::exists(entry->GetImagePath().Q())) << entry->GetImagePath().GetString();

    // A click shows the entry's picture in the window's sheet.
    auto* preview = dynamic_cast<CVantrelThumbnailSheet*>(m_history->m_pSheet);
    ASSERT_NE(preview, nullptr);
    auto* page = dynamic_cast<CVantrelThumbnailPage*>(preview->GetActivePage());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->m_wndPicture.HasPicture());
    ListRowMouse::ClickRow(m_list->GetListCtrl(), shot);
    ASSERT_TRUE(PumpUntil([&] { return page->m_wndPicture.HasPicture(); })) << "the preview shows the picture";

    // A double click shows it in the screenshot viewer.
    ASSERT_TRUE(Viewers().empty());
    DoubleClickRow(shot);
    ASSERT_TRUE(PumpUntil([&] { return !Viewers().empty(); })) << AllShown();
    CVantrelThumbnailSheet* viewer = Viewers().front();
    ASSERT_EQ(viewer->m_vecSessionImages.size(), 1u);
    EXPECT_EQ(SessionHistoryRules::File(viewer->m_vecSessionImages.front()), picture);
    EXPECT_EQ(viewer->GetPageCount(), 1);
}

TEST_F(SessionHistoryUserPathTest, TheRootsMenuCopiesTheHistoryPointsItAtTheCopyAndTogglesTheCapture)
{
    OpenHistory();
    if (HasFatalFailure())
        return;
    // Another session in the same folder, as an earlier run left it.
    const CString earlier = "C000412026-12-01-10.30.00.000";
    {
        QFile log(CVantrelPaths::JoinPath(m_dataFolder, "Zkmdebug_" + earlier + ".log").Q());
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("2026-12-01-10.30.00.000 DEBUG InitInstance - start\r\n");
    }

    // Copy the whole history to a folder typed into the question.
    // At most 50 characters: a folder as the analyst types it.
    const CString target = "C:\\KelvHistory";
    const CString copy = CVantrelPaths::MapWindowsPath(target);
    QDir(copy.Q()).removeRecursively();
    CString title;
    AnswerInputDialogThen(target + "\\", false, {}, &title);
    ChooseOnRoot(SessionHistoryIds::kCopy);
    ASSERT_TRUE(PumpUntil([&] { return Shown("Copied location to " + target); })) << AllShown();
    EXPECT_EQ(title, "Set Location");
    EXPECT_TRUE(QFile::exists(CVantrelPaths::JoinPath(copy, "Zkmdebug_" + earlier + ".log").Q()));
    EXPECT_TRUE(QFile::exists(CVantrelPaths::JoinPath(copy, CVantrelPaths::FileNamePart(g_strLogFilePath)).Q()));
    EXPECT_EQ(CVantrelPreferences::GetString("SessionTarget", ""), target);

    // Set Location to the copy: the running session's copy reads build and start time.
    CString caption;
    m_history->GetWindowText(caption);
    AnswerInputDialogThen(copy + "//", false, {}, &title);
    ChooseOnRoot(SessionHistoryIds::kSetLocation);
    const CString ownName = CString(kBuild) + " " + g_strSessionStamp.Mid(6);
    ASSERT_TRUE(PumpUntil([&] { return Row(ownName) >= 0 && Row("Active") < 0; }))
        << "rows: " << RowNames().join(",").toStdString() << " busy " << m_list->IsBusy() << m_list->IsListBusy()
        << LogText().Right(2500).GetString();
    EXPECT_GE(Row("C00041 2026-12-01-10.30.00.000"), 0);
    EXPECT_EQ(CVantrelPreferences::GetString("SessionAppData", ""), copy) << "without its trailing separators";
    CString moved;
    m_history->GetWindowText(moved);
    EXPECT_TRUE(moved.Find("- " + copy) > 0) << moved.GetString() << " from " << caption.GetString();

    // The capture settings go to the main window: graphs off, then on again.
    ChooseOnRoot(SessionHistoryIds::kFirstCaptureSetting);
    ASSERT_TRUE(PumpUntil([&] { return Shown("Tab Previews and session history will NOT include graphs"); }))
        << AllShown();
    EXPECT_EQ(CVantrelPreferences::GetInt("IncludeGraphs", 1), 0);
    ChooseOnRoot(SessionHistoryIds::kFirstCaptureSetting);
    ASSERT_TRUE(PumpUntil([&] { return Shown("Tab Previews and session history will include graphs"); })) << AllShown();
    EXPECT_EQ(CountShown("Tab Previews and session history will NOT include graphs"), 1);
    EXPECT_EQ(CVantrelPreferences::GetInt("IncludeGraphs", 0), 1);

    // Reset: back to the data folder, where the running session is "Active" again.
    ChooseOnRoot(SessionHistoryIds::kResetLocation);
    ASSERT_TRUE(PumpUntil([&] { return Row("Active") >= 0; })) << "rows: " << RowNames().join(",").toStdString();
    QDir(copy.Q()).removeRecursively();
    QFile::remove(CVantrelPaths::JoinPath(m_dataFolder, "Zkmdebug_" + earlier + ".log").Q());
}
TEST_F(SessionHistoryUserPathTest, TheViewerTakesTwentyEntriesTheShellFiftyAndSessionCopiesAskAgainAfterACancel)
{
    // A history copied from elsewhere: three earlier sessions, the first with 60 pictures.
    const CString folder = CString(std::string(std::getenv("VANTREL_TEST_ROOT")) + "/other-history");
    QDir(folder.Q()).removeRecursively();
    QDir().mkpath(folder.Q());
    const char* const ids[] = {"C000412026-12-03-10.30.00.000", "C000412026-12-02-10.30.00.000",
                               "C000412026-12-01-10.30.00.000"};
    for (const char* id : ids)
    {
        QByteArray lines;
        for (int i = 0; i < 60; ++i)
        {
            const CString name = CString::Formatted("TabPreview_%s%d_Jobs.bmp", id, i);
            QFile picture(CVantrelPaths::JoinPath(folder, name).Q());
            ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
            picture.write("picture");
            lines += CString::Formatted("2026-12-03-10.30.%02d.000 DEBUG CopyScreen - ", i % 60).ToUtf8() +
                     CVantrelPaths::JoinPath(folder, name).ToUtf8() + "\r\n";
        }
        QFile log(CVantrelPaths::JoinPath(folder, CString("Zkmdebug_") + id + ".log").Q());
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write(lines);
    }
    CVantrelPreferences::SetString("SessionAppData", folder, TRUE);
    m_ownName = "C00041 2026-12-03-10.30.00.000";
    OpenHistory();
    if (HasFatalFailure())
        return;
    DoubleClickRow(Row(m_ownName));
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetFolderArray().size() == 60 && !m_list->IsListBusy(); }))
        << "rows: " << RowNames().size();

    // Twenty-five entries selected: the viewer shows the first 20.
    CListCtrl& rows = m_list->GetListCtrl();
    ListRowMouse::ClickRow(rows, 0);
    ListRowMouse::ClickRow(rows, 24, Qt::ShiftModifier);
    ASSERT_EQ(rows.GetSelectedCount(), 25u);
    PopupItemStates states;
    ChooseFromPopupWhenShown(32778, &states);
    RightClickRow(0);
    ASSERT_TRUE(PumpUntil([&] { return !Viewers().empty(); })) << AllShown();
    EXPECT_EQ(Viewers().front()->GetPageCount(), 20);
    EXPECT_EQ(Viewers().front()->m_vecSessionImages.size(), 20u);
    // The viewer's window closed by the analyst brings the history back to the front.
    CWnd* host = Viewers().front()->GetHostWindow();
    CWnd* viewerFrame = host ? host->GetParentFrame() : nullptr;
    ASSERT_NE(viewerFrame, nullptr);
    viewerFrame->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return Viewers().empty() && m_history->IsWindowVisible(); })) << Viewers().size();

    // Fifty-five selected: the shell opens the first 50.
    std::atomic<int> opened{0};
    platform::SetDesktopOpener(
        [&opened](const std::string&) -> DWORD
        {
            ++opened;
            return 0;
        });
    ListRowMouse::ClickRow(rows, 0);
    ListRowMouse::Table(rows)->scrollTo(ListRowMouse::Table(rows)->model()->index(54, 0));
    ListRowMouse::ClickRow(rows, 54, Qt::ShiftModifier);
    ASSERT_EQ(rows.GetSelectedCount(), 55u);
    PopupItemStates shellStates;
    ChooseFromPopupWhenShown(SessionHistoryIds::kOpenImages, &shellStates);
    RightClickRow(54);
    ASSERT_TRUE(PumpUntil([&] { return Shown("Opened 50 image(s) successfully"); }))
        << AllShown() << " offered " << shellStates.enabled[SessionHistoryIds::kOpenImages];
    EXPECT_EQ(opened.load(), 50);
    platform::SetDesktopOpener(nullptr);

    // Three sessions copied with the first question cancelled: the second asks again, the
    // third uses its answer.
    OpenRoot();
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetFolderArray().size() == 3 && !m_list->IsListBusy(); }))
        << "rows: " << RowNames().join(",").toStdString();
    ListRowMouse::ClickRow(rows, 0);
    ListRowMouse::ClickRow(rows, 2, Qt::ShiftModifier);
    const CString target = "C:\\KelvViews";
    QDir(CVantrelPaths::MapWindowsPath(target).Q()).removeRecursively();
    int asked = 1;
    AnswerInputDialogThen(CString(), true, [&] { AnswerInputDialogThen(target, false, [&] { ++asked; }); });
    PopupItemStates copyStates;
    ChooseFromPopupWhenShown(SessionHistoryIds::kCopy, &copyStates);
    RightClickRow(0);
    ASSERT_TRUE(PumpUntil([&] { return Shown("Copied 2/3 session(s) to " + target); })) << AllShown();
    EXPECT_EQ(asked, 2) << "two questions for three sessions";
    EXPECT_EQ(QDir(CVantrelPaths::MapWindowsPath(target).Q()).entryList(QDir::Files).size(), 120)
        << "the two sessions' pictures, no log";
    QDir(CVantrelPaths::MapWindowsPath(target).Q()).removeRecursively();
}

TEST_F(SessionHistoryUserPathTest, AnotherRunsSessionListsItsOwnScreenshotsAndADoubleClickShowsOne)
{
    const CString other = RunOtherSession({"Jobs by CPU", "Pool faults"});
    ASSERT_EQ(other.Left(6), kOtherBuild) << other.GetString();
    ASSERT_EQ(other.GetLength(), 29) << other.GetString();
    const QStringList shots = PreviewsOf(other);
    ASSERT_EQ(shots.size(), 2) << FilesIn(m_dataFolder).join(",").toStdString();

    // Both sessions in the one folder: the running one "Active", the other by its build and
    // start time.
    CString otherName;
    OpenHistoryListing(other, otherName);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Row(CString(kBuild) + " " + g_strSessionStamp.Mid(6)), -1) << "the running session reads Active";

    // Its entries are its own log's lines, its screenshots named by their "CopyScreen - " lines.
    DoubleClickRow(Row(otherName));
    QStringList named;
    QStringList texts;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            named.clear();
            texts.clear();
            for (CFolder* row : m_list->GetFolderArray())
                if (auto* entry = dynamic_cast<CFolderSessionImage*>(row))
                {
                    texts << entry->GetValue(0).Q();
                    if (!entry->GetValue(3).IsEmpty())
                        named << entry->GetValue(3).Q();
                }
            return texts.size() == 4 && !m_list->IsListBusy();
        },
        30000))
        << "rows: " << RowNames().join("|").toStdString();
    EXPECT_EQ(named, shots);
    EXPECT_TRUE(texts.front().startsWith("InitInstance - start ")) << texts.front().toStdString();
    EXPECT_TRUE(texts.front().contains(("Zkmdebug_" + other + ".log").Q())) << texts.front().toStdString();
    EXPECT_TRUE(texts[1].startsWith("CopyScreen - ")) << texts[1].toStdString();
    EXPECT_EQ(texts.back(), "ExitInstance");
    EXPECT_FALSE(texts.join("|").contains(g_strSessionStamp.Q())) << "nothing of the running session";

    // A click on the second screenshot's entry shows it in the window's lower row, a double
    // click in the screenshot viewer.
    int shot = -1;
    for (int i = 0; i < static_cast<int>(m_list->GetFolderArray().size()); ++i)
        if (auto* entry = dynamic_cast<CFolderSessionImage*>(m_list->GetFolderArray()[i]);
            entry && entry->GetValue(3) == CString(shots[1]))
            shot = i;
    ASSERT_GE(shot, 0);
    auto* preview = dynamic_cast<CVantrelThumbnailSheet*>(m_history->m_pSheet);
    ASSERT_NE(preview, nullptr);
    auto* page = dynamic_cast<CVantrelThumbnailPage*>(preview->GetActivePage());
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->m_wndPicture.HasPicture());
    ListRowMouse::ClickRow(m_list->GetListCtrl(), shot);
    ASSERT_TRUE(PumpUntil([&] { return page->m_wndPicture.HasPicture() != FALSE; }));
    EXPECT_EQ(QFileInfo(page->m_wndPicture.m_strPath.Q()).canonicalFilePath(),
              QFileInfo(QDir(m_dataFolder.Q()).filePath(shots[1])).canonicalFilePath());
    EXPECT_EQ(page->m_wndPicture.m_nImageWidth, 210) << "the other run's window at half its size";
    EXPECT_EQ(page->m_wndPicture.m_nImageHeight, 130);
    ASSERT_TRUE(Viewers().empty());
    DoubleClickRow(shot);
    ASSERT_TRUE(PumpUntil([&] { return !Viewers().empty(); })) << AllShown();
    CVantrelThumbnailSheet* viewer = Viewers().front();
    ASSERT_EQ(viewer->m_vecSessionImages.size(), 1u);
    EXPECT_EQ(SessionHistoryRules::File(viewer->m_vecSessionImages.front()), CString(shots[1]));
}

TEST_F(SessionHistoryUserPathTest,
       ACopyOfAnotherRunsSessionTakesOnlyItsScreenshotsAndDeletingTheHistoryKeepsTheRunningLog)
{
    // The running session's own tab preview, as its windows save them, and the other run's.
    ASSERT_TRUE(SaveTabPreview(m_window->GetSafeHwnd(), "Main Window", 1));
    ASSERT_EQ(PreviewsOf(g_strSessionStamp).size(), 1);
    const CString other = RunOtherSession({"Jobs by CPU", "Pool faults"});
    const QStringList shots = PreviewsOf(other);
    ASSERT_EQ(shots.size(), 2);
    const CString otherLog = CVantrelPaths::JoinPath(m_dataFolder, "Zkmdebug_" + other + ".log");
    ASSERT_TRUE(QFile::exists(otherLog.Q()));
    CString otherName;
    OpenHistoryListing(other, otherName);
    if (HasFatalFailure())
        return;

    // The other session copied from its row's menu: its two screenshots, no log and nothing
    // of the running session.
    const CString target = "C:\\KelvOtherRun";
    const CString copy = CVantrelPaths::MapWindowsPath(target);
    QDir(copy.Q()).removeRecursively();
    ListRowMouse::ClickRow(m_list->GetListCtrl(), Row(otherName));
    AnswerInputDialogThen(target, false, {});
    PopupItemStates states;
    ChooseFromPopupWhenShown(SessionHistoryIds::kCopy, &states);
    RightClickRow(Row(otherName));
    ASSERT_TRUE(PumpUntil([&] { return Shown("Copied 1 session(s) to " + target); })) << AllShown();
    EXPECT_EQ(FilesIn(copy), shots);

    // The whole history copied and the history pointed at the copy: the running session
    // reads its build and start time there, the other run its own.
    const CString whole = "C:\\KelvBothRuns";
    const CString wholeCopy = CVantrelPaths::MapWindowsPath(whole);
    QDir(wholeCopy.Q()).removeRecursively();
    AnswerInputDialogThen(whole, false, {});
    ChooseOnRoot(SessionHistoryIds::kCopy);
    ASSERT_TRUE(PumpUntil([&] { return Shown("Copied location to " + whole); })) << AllShown();
    AnswerInputDialogThen(wholeCopy, false, {});
    ChooseOnRoot(SessionHistoryIds::kSetLocation);
    const CString runningName = CString(kBuild) + " " + g_strSessionStamp.Mid(6);
    ASSERT_TRUE(PumpUntil([&] { return Row(runningName) >= 0 && Row(otherName) >= 0 && Row("Active") < 0; }))
        << "rows: " << RowNames().join(",").toStdString();
    ChooseOnRoot(SessionHistoryIds::kResetLocation);
    ASSERT_TRUE(PumpUntil([&] { return Row("Active") >= 0 && !m_list->IsListBusy(); }))
        << "rows: " << RowNames().join(",").toStdString();

    // Delete history, confirmed: the other run's log and every screenshot go, the running
    // session's log stays and it is still listed.
    bool answered = false;
    EXPECT_TRUE(AnswerModalDuring<CDeleteObjectDlg>(
        [&](CDeleteObjectDlg& dialog)
        {
            answered = true;
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            ChooseOnRoot(ID_TREE_FOLDER_DELETE);
            PumpUntil([&] { return answered; }, 15000);
        }));
    ASSERT_TRUE(answered);
    ASSERT_TRUE(PumpUntil([&] { return Row(otherName) < 0 && Row("Active") >= 0 && !m_list->IsListBusy(); }))
        << "rows: " << RowNames().join(",").toStdString();
    EXPECT_FALSE(QFile::exists(otherLog.Q()));
    EXPECT_TRUE(QFile::exists(g_strLogFilePath.Q()));
    EXPECT_TRUE(QDir(m_dataFolder.Q()).entryList({"TabPreview*"}, QDir::Files).isEmpty());
    QDir(copy.Q()).removeRecursively();
    QDir(wholeCopy.Q()).removeRecursively();
}
} // namespace
