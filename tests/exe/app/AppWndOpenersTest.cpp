// Bookmark links opened by the application object on a real main window: the command a
// link sends, the all-systems rules, where the processing of a link list ends, and what
// outside links cannot make it send.
#include "AppWndTestSupport.h"

#include "Globals.h"
#include "ReportWindowClasses.h"
#include "VantrelApp.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
CVantrelApp& OpenersApp()
{
    static CVantrelApp* const app = []
    {
        auto* made = new CVantrelApp;
        made->SetRegistryKey("KVD.Vantrel");
        return made;
    }();
    return *app;
}

// The commands the window receives and the panes it is asked to open.
class LinkTestAppWnd : public CVantrelAppWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            m_commands.push_back(static_cast<UINT>(LOWORD(wParam)));
        return CVantrelAppWnd::WindowProc(message, wParam, lParam);
    }
    BOOL OpenLinkPane(const CCmdLineViewInfo& record) override
    {
        m_panes.push_back(record.m_strType);
        return m_bPaneOpens;
    }
    std::vector<UINT> m_commands;
    std::vector<CString> m_panes;
    BOOL m_bPaneOpens = TRUE;
};

class AppWndOpenersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OpenersApp();
        g_bMainWndClosing = false;
        g_bAppShuttingDown = false;
        m_window = std::make_unique<LinkTestAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
        OpenersApp().m_pMainWnd = m_window.get();
        m_window->m_commands.clear();
        m_window->ClearMessageBarTexts();
    }
    void TearDown() override
    {
        SetSystemSelectionPrompt({});
        for (const auto& [handle, frame] : std::map<HWND, CMainFrame*>(OpenersApp().GetDataViewers()))
        {
            OpenersApp().RemoveDataViewerEntry(handle);
            delete frame;
        }
        OpenersApp().m_pMainWnd = nullptr;
        m_window.reset();
    }
    void Open(const char* link) { EXPECT_TRUE(OpenersApp().OpenBookmarkLink(link, "Bookmark")); }
    size_t Viewers() const { return OpenersApp().GetDataViewers().size(); }
    bool Shown(const char* text) const
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown == text)
                return true;
        return false;
    }
    std::unique_ptr<LinkTestAppWnd> m_window;
};

constexpr const char* kAllSystemsText =
    "This bookmark applies to all systems.  Right-click a tab or folder within an already open interface associated "
    "with it.";
} // namespace

TEST_F(AppWndOpenersTest, AMainWindowLinkSendsItsIdOnlyWhenItIsACommand)
{
    struct Case
    {
        const char* link;
        std::vector<UINT> sent;
    } cases[] = {
        {"vantrel:///viewinfo1%5Btype=CVantrelAppWnd,id=57600%5D", {57600}},
        {"vantrel:///viewinfo1[type=CVantrelAppWnd,id=0]", {}},
        {"vantrel:///viewinfo1[type=CVantrelAppWnd,id=-57600]", {}},
        {"vantrel:///viewinfo1[type=CVantrelAppWnd,id=123456]", {}},
        {"vantrel:///viewinfo1[type=CVantrelAppWnd,id=65536]", {}},
        {"vantrel:///viewinfo1[type=CVantrelAppWnd,id=x57600]", {}},
        // The first link ends the processing: the second sends nothing.
        {"vantrel:///viewinfo1[type=CVantrelAppWnd,id=57600]viewinfo2[type=CVantrelAppWnd,id=57601]", {57600}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.link);
        m_window->m_commands.clear();
        Open(c.link);
        EXPECT_EQ(m_window->m_commands, c.sent);
    }
    EXPECT_EQ(Viewers(), 0u);
}

TEST_F(AppWndOpenersTest, AllSystemsLinksShowTheirTextOrAskForASystem)
{
    Open("vantrel:///viewinfo1[type=CVantrelAppWnd,sys=@,lib=@,id=57600]");
    EXPECT_TRUE(Shown(kAllSystemsText));
    EXPECT_TRUE(m_window->m_commands.empty());
    Open("vantrel:///viewinfo1[type=CVantrelOverviewReport,sys=@,lib=@,col=@]");
    EXPECT_EQ(Viewers(), 0u);

    // Any system with a library and a collection: the user picks one, or nothing opens.
    std::vector<CString> asked;
    CString answer;
    SetSystemSelectionPrompt(
        [&](CWnd*, CString& system, const CString& prompt, const CString& title, int, const CString& kind)
        {
            asked.push_back(title + "|" + kind + "|" + prompt);
            if (answer.IsEmpty())
                return FALSE;
            system = answer;
            return TRUE;
        });
    const char* const link = "vantrel:///viewinfo1[type=CVantrelOverviewReport,sys=@,lib=LIB1,col=C1]"
                             "viewinfo2[type=CVantrelAppWnd,id=57600]";
    Open(link);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "System selection|Halvos|This bookmark applies to all systems.  You must select one in order "
                        "to open it from here, or right-click a tab within an already open interface associated "
                        "with it.");
    EXPECT_EQ(Viewers(), 0u);
    EXPECT_TRUE(m_window->m_commands.empty()) << "the cancel ends every link";

    answer = "SYS2";
    Open(link);
    ASSERT_EQ(Viewers(), 1u);
    EXPECT_EQ(OpenersApp().GetDataViewers().begin()->second->m_strSystem, "SYS2");
    EXPECT_EQ(m_window->m_commands, std::vector<UINT>{57600});

    // Any system with a library and any collection goes on with "@" as the system, unasked.
    asked.clear();
    Open("vantrel:///viewinfo1[type=CVantrelOverviewReport,sys=@,lib=LIB1,col=@]");
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Viewers(), 2u);
}

TEST_F(AppWndOpenersTest, APaneEndsTheLinksAReportDoesNot)
{
    Open("vantrel:///viewinfo1[type=CVantrelWRKACTJOBPane,sys=SYS1,job=QZKMVKSUM]"
         "viewinfo2[type=CVantrelOverviewReport,sys=SYS1,lib=LIB1,col=C1]");
    EXPECT_EQ(m_window->m_panes, std::vector<CString>{"CVantrelWRKACTJOBPane"});
    EXPECT_EQ(Viewers(), 0u);

    m_window->m_panes.clear();
    Open("vantrel:///viewinfo1[type=CVantrelOverviewReport,sys=SYS1,lib=LIB1,col=C1]"
         "viewinfo2[type=CVantrelLibFilterPane,sys=SYS1,lib=LIB1]");
    EXPECT_EQ(Viewers(), 1u);
    EXPECT_EQ(m_window->m_panes, std::vector<CString>{"CVantrelLibFilterPane"});

    // An unknown type is a report of the generic definition: the next link still opens.
    m_window->m_panes.clear();
    Open("vantrel:///viewinfo1[type=NoSuchClass';DROP,sys=SYS1,lib=LIB1]"
         "viewinfo2[type=CVantrelAppWnd,id=57600]");
    EXPECT_EQ(Viewers(), 2u);
    EXPECT_EQ(m_window->m_commands, std::vector<UINT>{57600});

    // A pane that cannot be had fails the bookmark.
    m_window->m_bPaneOpens = FALSE;
    Open("vantrel:///viewinfo1[type=CVantrelWRKSPLFPane,sys=SYS1,user=U1]");
    EXPECT_TRUE(Shown("Bookmark failed to open"));
}
