// The report context menu the main window builds from the program's menu resources, with
// and without open data viewers, and its two data-viewer commands.
#include "AppWndTestSupport.h"

#include "CMenu.h"
#include "Globals.h"
#include "ReportMenuIds.h"
#include "VantrelApp.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
CVantrelApp& ReportMenuApp()
{
    static CVantrelApp* const app = []
    {
        auto* made = new CVantrelApp;
        made->SetRegistryKey("KVD.Vantrel");
        return made;
    }();
    return *app;
}

struct MenuItem
{
    UINT id = 0; // (UINT)-1 a popup, 0 a separator
    CString text;
};

std::vector<MenuItem> Items(const CMenu* menu)
{
    std::vector<MenuItem> items;
    for (int i = 0; menu && i < menu->GetMenuItemCount(); ++i)
    {
        MenuItem item;
        item.id = menu->GetMenuItemID(i);
        menu->GetMenuString(static_cast<UINT>(i), item.text, MF_BYPOSITION);
        items.push_back(item);
    }
    return items;
}

bool HasId(const CMenu* menu, UINT id)
{
    for (const MenuItem& item : Items(menu))
        if (item.id == id)
            return true;
    return false;
}

// The popup under the label, or null.
CMenu* Popup(CMenu* menu, const char* label)
{
    for (int i = 0; menu && i < menu->GetMenuItemCount(); ++i)
    {
        CString text;
        menu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        if (text == label)
            return menu->GetSubMenu(i);
    }
    return nullptr;
}

class AppWndReportMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReportMenuApp();
        g_bMainWndClosing = false;
        g_bAppShuttingDown = false;
        m_window = std::make_unique<CVantrelAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
    }
    void TearDown() override
    {
        for (const auto& [handle, frame] : std::map<HWND, CMainFrame*>(ReportMenuApp().GetDataViewers()))
        {
            ReportMenuApp().RemoveDataViewerEntry(handle);
            delete frame;
        }
        m_window.reset();
        g_bMainWndClosing = false;
        g_bAppShuttingDown = false;
    }
    CVantrelDataViewerFrm* OpenViewer(int number)
    {
        auto* frame =
            dynamic_cast<CVantrelDataViewerFrm*>(m_window->CreateNewDataViewer("SYS1", "Ctx", "LIB1", CString(), 1, 0));
        if (frame)
            frame->SetNumber(number);
        return frame;
    }
    CMenu* Build(CMenu& menu, UINT viewersMenu, BOOL graphs, BOOL tablesOff, BOOL plain, BOOL deleteAllowed)
    {
        return m_window->BuildReportContextMenu(menu, IDR_REPORT_MENU, viewersMenu, graphs, m_window.get(), tablesOff,
                                                FALSE, FALSE, plain, deleteAllowed);
    }
    std::unique_ptr<CVantrelAppWnd> m_window;
};
} // namespace

TEST_F(AppWndReportMenuTest, WithoutViewersThePlainMenuLosesWhatTheFlagsTakeAway)
{
    struct Case
    {
        BOOL graphs;
        BOOL plain;
        BOOL deleteAllowed;
        std::vector<UINT> kept;
        std::vector<UINT> removed;
    } cases[] = {
        {TRUE, FALSE, TRUE, {33836, 33374, 33837, 33838, 33839, 37713}, {}},
        {FALSE, FALSE, TRUE, {33836, 33374, 33839, 37713}, {33837, 33838}},
        {TRUE, FALSE, FALSE, {33836, 33837, 33838, 33839}, {37713}},
        {TRUE, TRUE, TRUE, {33374, 33839, 37713}, {33836, 33837, 33838}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.graphs << c.plain << c.deleteAllowed);
        CMenu menu;
        CMenu* submenu = Build(menu, IDR_REPORT_MENU_VIEWERS, c.graphs, FALSE, c.plain, c.deleteAllowed);
        ASSERT_NE(submenu, nullptr);
        for (UINT id : c.kept)
            EXPECT_TRUE(HasId(submenu, id)) << id;
        for (UINT id : c.removed)
            EXPECT_FALSE(HasId(submenu, id)) << id;
        // No submenus are added to the plain form.
        for (const MenuItem& item : Items(submenu))
            EXPECT_NE(item.id, static_cast<UINT>(-1)) << item.text;
    }
}

TEST_F(AppWndReportMenuTest, OpenViewersGetAnEntryEachUnderEveryAction)
{
    CVantrelDataViewerFrm* first = OpenViewer(1);
    CVantrelDataViewerFrm* third = OpenViewer(3);
    ASSERT_TRUE(first && third);
    CString firstTitle;
    CString thirdTitle;
    first->GetWindowText(firstTitle);
    third->GetWindowText(thirdTitle);

    CMenu menu;
    CMenu* submenu = Build(menu, IDR_REPORT_MENU_VIEWERS, TRUE, FALSE, FALSE, TRUE);
    ASSERT_NE(submenu, nullptr);
    const std::vector<MenuItem> items = Items(submenu);
    const std::vector<CString> labels = {
        "Edit", "Open Table(s) And Graph(s)", "Open Graph(s)", "Open Merged Table", "Open Table(s)", "Delete...", ""};
    ASSERT_GE(items.size(), labels.size());
    for (size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(items[i].text, labels[i]) << i;
    EXPECT_EQ(items[5].id, ID_REPORT_DELETE);
    EXPECT_EQ(items[6].id, 0u) << "Delete... goes before the first separator";

    struct Expected
    {
        const char* label;
        UINT newId;
        UINT base;
    } expected[] = {{"Open Table(s)", 33836, 36100},
                    {"Open Merged Table", 33374, 36500},
                    {"Open Graph(s)", 33837, 36200},
                    {"Open Table(s) And Graph(s)", 33838, 36300},
                    {"Edit", 33839, 36400}};
    for (const Expected& e : expected)
    {
        SCOPED_TRACE(e.label);
        const std::vector<MenuItem> entries = Items(Popup(submenu, e.label));
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[0].id, e.newId);
        EXPECT_EQ(entries[0].text, "Into New Data Viewer");
        EXPECT_EQ(entries[1].id, e.base + 1);
        EXPECT_EQ(entries[1].text, "Into '" + firstTitle + "'");
        EXPECT_EQ(entries[2].id, e.base + 3);
        EXPECT_EQ(entries[2].text, "Into '" + thirdTitle + "'");
    }

    // A frame whose window is gone is skipped.
    third->DestroyWindow();
    CMenu again;
    CMenu* rebuilt = Build(again, IDR_REPORT_MENU_VIEWERS, TRUE, FALSE, FALSE, TRUE);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(Items(Popup(rebuilt, "Open Table(s)")).size(), 2u);
}

TEST_F(AppWndReportMenuTest, TheFlagsChooseWhichActionsAreOffered)
{
    ASSERT_TRUE(OpenViewer(1));
    struct Case
    {
        const char* name;
        BOOL graphs;
        BOOL tablesOff;
        BOOL graphEntriesOff;
        BOOL singleOpen;
        std::vector<CString> popups;
    } cases[] = {
        {"graphs on, tables off", TRUE, TRUE, FALSE, FALSE, {"Edit", "Open Graph(s)"}},
        {"no graphs", FALSE, FALSE, FALSE, FALSE, {"Edit", "Open Merged Table", "Open Table(s)"}},
        {"graph entries off", TRUE, FALSE, TRUE, FALSE, {"Edit", "Open Merged Table", "Open Table(s)"}},
        {"single open", FALSE, FALSE, FALSE, TRUE, {"Edit", "Open Merged Table", "Open"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CMenu menu;
        CMenu* submenu =
            m_window->BuildReportContextMenu(menu, IDR_REPORT_MENU, IDR_REPORT_MENU_VIEWERS, c.graphs, nullptr,
                                             c.tablesOff, c.graphEntriesOff, c.singleOpen, FALSE, FALSE);
        ASSERT_NE(submenu, nullptr);
        std::vector<CString> popups;
        for (const MenuItem& item : Items(submenu))
            if (item.id == static_cast<UINT>(-1))
                popups.push_back(item.text);
        EXPECT_EQ(popups, c.popups);
        EXPECT_FALSE(HasId(submenu, ID_REPORT_DELETE));
    }
    // Another menu for no open viewer offers no merged table.
    CMenu menu;
    CMenu* submenu = m_window->BuildReportContextMenu(menu, IDR_REPORT_MENU_SHORT, IDR_REPORT_MENU_VIEWERS, FALSE,
                                                      nullptr, FALSE, FALSE, FALSE, FALSE, FALSE);
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(Popup(submenu, "Open Merged Table"), nullptr);
    EXPECT_NE(Popup(submenu, "Open Table(s)"), nullptr);
}

TEST_F(AppWndReportMenuTest, AMenuWithoutASeparatorGetsNoDeleteAndAMissingOneGivesNull)
{
    ASSERT_TRUE(OpenViewer(1));
    CMenu menu;
    CMenu* submenu = Build(menu, IDR_REPORT_MENU_SHORT, TRUE, FALSE, FALSE, TRUE);
    ASSERT_NE(submenu, nullptr);
    EXPECT_FALSE(HasId(submenu, ID_REPORT_DELETE));
    EXPECT_NE(Popup(submenu, "Edit"), nullptr);

    CMenu missing;
    EXPECT_EQ(Build(missing, 4242, TRUE, FALSE, FALSE, TRUE), nullptr);
    g_bAppShuttingDown = true;
    CMenu closing;
    EXPECT_EQ(Build(closing, IDR_REPORT_MENU_VIEWERS, TRUE, FALSE, FALSE, TRUE), nullptr);
}

TEST_F(AppWndReportMenuTest, TheOpenCommandMakesAnEmptyFrameForTheCurrentSystem)
{
    m_window->m_strSystem = "SYS1";
    m_window->SendMessage(WM_COMMAND, ID_OPEN_DATA_VIEWER, 0);
    ASSERT_EQ(ReportMenuApp().GetDataViewers().size(), 1u);
    CMainFrame* frame = ReportMenuApp().GetDataViewers().begin()->second;
    EXPECT_EQ(frame->m_strSystem, "SYS1");

    // A busy main window refuses both.
    m_window->SetBusy(TRUE, FALSE);
    m_window->SendMessage(WM_COMMAND, ID_OPEN_DATA_VIEWER, 0);
    m_window->SetBusy(FALSE, FALSE);
    EXPECT_EQ(ReportMenuApp().GetDataViewers().size(), 1u);
    const std::vector<CString> texts = m_window->GetMessageBarTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Interface already in use.CVantrelAppWnd::OnOpenDataViewer");
}
