// The main window's own windows as real frames: the remembered pairs, the data viewers
// it reconnects and forgets, the update history, its destroy step and the reset of the
// cached registry values.
#include "AppCommandIds.h"
#include "AppWndTestSupport.h"
#include "DocumentOpener.h"
#include "FrameTestSupport.h"

#include "FramesResourceIds.h"
#include "Globals.h"
#include "PumpUntil.h"
#include "Registry.h"
#include "VantrelApp.h"
#include "VantrelPreferences.h"
#include "VantrelUpdateHistorySheet.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr const char* kWindowsProductKey = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX";

// The program's application object, so that the data viewer registry is the program's.
CVantrelApp& WindowsApp()
{
    static CVantrelApp* const app = []
    {
        auto* made = new CVantrelApp;
        made->SetRegistryKey("KVD.Vantrel");
        return made;
    }();
    return *app;
}

// A data viewer frame that counts the reconnects it is asked for.
class ViewerFrame : public TestMainFrame
{
public:
    ViewerFrame() : TestMainFrame(0) {}
    BOOL Reconnect(const CString& system) override
    {
        m_vecReconnects.push_back(system);
        return TestMainFrame::Reconnect(system);
    }
    std::vector<CString> m_vecReconnects;
};

void WriteProductText(const CString& path, const char* name)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.GetString(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2);
    RegCloseKey(key);
}

bool HasProductValue(const CString& path, const char* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.GetString(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    const bool found = RegQueryValueExA(key, name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    RegCloseKey(key);
    return found;
}

class AppWndWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WindowsApp();
        g_bMainWndClosing = false;
        g_bAppShuttingDown = false;
        m_window = std::make_unique<CVantrelAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
    }
    void TearDown() override
    {
        for (ViewerFrame* frame : m_viewers)
            if (WindowsApp().GetDataViewers().count(frame->GetSafeHwnd()))
            {
                WindowsApp().RemoveDataViewerEntry(frame->GetSafeHwnd());
                delete frame;
            }
        m_window.reset();
        CVantrelAppWnd::SetLostConnection(CString());
        g_bMainWndClosing = false;
        g_bAppShuttingDown = false;
    }
    ViewerFrame* OpenViewer(const CString& key)
    {
        auto* frame = new ViewerFrame;
        if (!frame->LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW))
        {
            delete frame;
            return nullptr;
        }
        frame->m_strDataViewerKey = key;
        WindowsApp().AddDataViewer(frame);
        m_viewers.push_back(frame);
        return frame;
    }

    std::unique_ptr<CVantrelAppWnd> m_window;
    std::vector<ViewerFrame*> m_viewers;
};
} // namespace

TEST_F(AppWndWindowsTest, OnlyTheLostSystemIsReconnectedEverywhereAndItsMarkThenGoes)
{
    ViewerFrame* viewer = OpenViewer("K1");
    ASSERT_TRUE(viewer);
    CVantrelAppWnd::SetLostConnection("Sys1");
    EXPECT_TRUE(m_window->Reconnect("OTHER"));
    EXPECT_TRUE(viewer->m_vecReconnects.empty());
    EXPECT_EQ(CVantrelAppWnd::GetLostConnection(), "Sys1");

    EXPECT_TRUE(m_window->Reconnect(" sys1 "));
    ASSERT_EQ(viewer->m_vecReconnects.size(), 1u);
    EXPECT_EQ(viewer->m_vecReconnects[0], " sys1 ");
    EXPECT_TRUE(CVantrelAppWnd::GetLostConnection().IsEmpty());
}

TEST_F(AppWndWindowsTest, RemovingADataViewerTakesTheFirstWithThatContextOnly)
{
    ViewerFrame* first = OpenViewer("Same");
    ViewerFrame* second = OpenViewer("Same");
    ViewerFrame* other = OpenViewer("Other");
    ASSERT_TRUE(first && second && other);
    ASSERT_LT(first->GetSafeHwnd(), second->GetSafeHwnd());
    const HWND firstHandle = first->GetSafeHwnd();
    const HWND secondHandle = second->GetSafeHwnd();

    // Not while the program shuts down.
    g_bAppShuttingDown = true;
    m_window->RemoveDataViewer("Same");
    EXPECT_EQ(WindowsApp().GetDataViewers().size(), 3u);
    g_bAppShuttingDown = false;

    m_window->RemoveDataViewer("Same");
    EXPECT_FALSE(IsWindow(firstHandle));
    EXPECT_EQ(WindowsApp().GetDataViewers().count(firstHandle), 0u);
    EXPECT_TRUE(IsWindow(secondHandle));
    EXPECT_EQ(WindowsApp().GetDataViewers().size(), 2u);
    m_viewers.erase(m_viewers.begin());

    m_window->RemoveDataViewer("None");
    EXPECT_EQ(WindowsApp().GetDataViewers().size(), 2u);
}

TEST_F(AppWndWindowsTest, ARememberedWindowThatDiedReadsAsAbsent)
{
    TestChildFrame* list = TestChildFrame::Open(*m_window, "List");
    TestChildFrame* tree = TestChildFrame::Open(*m_window, "Tree");
    ASSERT_TRUE(list && tree);
    m_window->SetActiveListView(list);
    m_window->SetActiveTreeView(tree);
    m_window->SetTasksFrame(tree);
    EXPECT_EQ(m_window->GetActiveListView(), list);
    EXPECT_EQ(m_window->GetActiveTreeView(), tree);

    tree->DestroyWindow();
    EXPECT_EQ(m_window->GetActiveTreeView(), nullptr);
    EXPECT_EQ(m_window->GetTasksFrame(), nullptr);
    EXPECT_EQ(m_window->GetActiveListView(), list);

    // Clearing the list view clears the tree view with it.
    TestChildFrame* tree2 = TestChildFrame::Open(*m_window, "Tree 2");
    m_window->SetActiveTreeView(tree2);
    m_window->SetActiveListView(nullptr);
    EXPECT_EQ(m_window->GetActiveListView(), nullptr);
    EXPECT_EQ(m_window->GetActiveTreeView(), nullptr);
}

TEST_F(AppWndWindowsTest, TheUpdateHistoryOpensOnceAndIsActivatedAfterwards)
{
    const auto sheets = [this]
    {
        int count = 0;
        for (const auto& [handle, sheet] : m_window->GetOpenSheets())
            count += IsWindow(handle) && dynamic_cast<CVantrelUpdateHistorySheet*>(sheet) ? 1 : 0;
        return count;
    };
    m_window->OpenUpdateHistory();
    ASSERT_EQ(sheets(), 1);
    TestChildFrame* other = TestChildFrame::Open(*m_window, "Other");
    ASSERT_TRUE(other);
    m_window->OpenUpdateHistory();
    EXPECT_EQ(sheets(), 1);
    CWnd* active = m_window->MDIGetActive();
    ASSERT_TRUE(active);
    EXPECT_NE(active, other) << "the open history came to the front";
}

TEST_F(AppWndWindowsTest, DestroyingTheMainWindowMarksTheCloseAndEndsItsChildren)
{
    TestChildFrame* child = TestChildFrame::Open(*m_window, "Child");
    ASSERT_TRUE(child);
    const HWND childHandle = child->GetSafeHwnd();
    m_window->DestroyWindow();
    EXPECT_TRUE(g_bMainWndClosing);
    EXPECT_FALSE(IsWindow(childHandle));
}

TEST_F(AppWndWindowsTest, TheResetDropsOldReleaseValuesAndEmptiesTheReportKeys)
{
    const CString product = kWindowsProductKey;
    WriteProductText(product, "BA540PTFs");
    WriteProductText(product, "PEXVersionCheck");
    WriteProductText(product, "BA710PTFs");
    WriteProductText(product + "\\Base", "One");
    WriteProductText(product + "\\Graphs\\Inner", "Two");
    m_window->ResetRegistryValues();
    EXPECT_FALSE(HasProductValue(product, "BA540PTFs"));
    EXPECT_FALSE(HasProductValue(product, "PEXVersionCheck"));
    EXPECT_TRUE(HasProductValue(product, "BA710PTFs")) << "newer releases are not this reset's";
    EXPECT_FALSE(HasProductValue(product + "\\Base", "One"));
    EXPECT_FALSE(HasProductValue(product + "\\Graphs\\Inner", "Two"));
    // A second reset finds nothing and goes through.
    m_window->ResetRegistryValues();
    EXPECT_TRUE(HasProductValue(product, "BA710PTFs"));
}

TEST_F(AppWndWindowsTest, ComponentTitlesNameTheirSystemUnlessTheSettingLeavesItOut)
{
    EXPECT_EQ(CVantrelAppWnd::MakeWindowTitle("SYS1", "Active jobs"), "SYS1:  Active jobs");
    CVantrelPreferences::SetInt("ExcludeSystemNames", 1, TRUE);
    EXPECT_EQ(CVantrelAppWnd::MakeWindowTitle("SYS1", "Active jobs"), "Active jobs");
    CVantrelPreferences::SetInt("ExcludeSystemNames", 0, TRUE);
}

TEST_F(AppWndWindowsTest, TheUpdateHistoryCommandMarksItWantedAndShowsIt)
{
    CVantrelPreferences::SetInt("ShowUpdateHistory", 0, TRUE);
    m_window->SendMessage(WM_COMMAND, ID_APP_UPDATE_HISTORY, 0);
    EXPECT_EQ(CVantrelPreferences::GetInt("ShowUpdateHistory", 0), 1);
    int count = 0;
    for (const auto& [handle, sheet] : m_window->GetOpenSheets())
        count += IsWindow(handle) && dynamic_cast<CVantrelUpdateHistorySheet*>(sheet) ? 1 : 0;
    EXPECT_EQ(count, 1);
}

TEST_F(AppWndWindowsTest, TheClientDownloadOpensThePackageAndLeavesTheProgramRunning)
{
    std::vector<CString> opened;
    DWORD answer = 0;
    SetDocumentOpener(
        [&](const CString& target)
        {
            opened.push_back(target);
            return answer;
        });
    CVantrelPreferences::SetString("ClientPackageURL", "https://downloads.example/vantrel-client.zip", TRUE);
    EXPECT_EQ(CVantrelAppWnd::ClientDownloadProc(nullptr), 0u);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://downloads.example/vantrel-client.zip");
    QCoreApplication::processEvents();
    EXPECT_TRUE(IsWindow(m_window->GetSafeHwnd())) << "nothing closes the program";

    answer = ERROR_FILE_NOT_FOUND;
    EXPECT_EQ(CVantrelAppWnd::ClientDownloadProc(nullptr), 1u);
    g_bAppShuttingDown = true;
    EXPECT_EQ(CVantrelAppWnd::ClientDownloadProc(nullptr), 1u);
    g_bAppShuttingDown = false;
    EXPECT_EQ(opened.size(), 2u) << "nothing opens while the program shuts down";
    SetDocumentOpener(nullptr);
}
