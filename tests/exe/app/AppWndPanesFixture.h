#pragma once
// The main window on a real frame whose docking panes are made from registered pane
// classes: doubles of the pane subsystems' panes that keep what the main window asks.
#include "AppWndTestSupport.h"

#include "DockingPaneClasses.h"
#include "DrawingObjects.h"
#include "FrameSettings.h"
#include "Globals.h"
#include "PaneDouble.h"
#include "SystemPane.h"
#include "VantrelPane.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace
{
// A search pane as the pane subsystems make one: it keeps what the main window asks.
class PanesTestPane : public CVantrelPane, public ISystemPane, public ILibFilterPane
{
public:
    void SetSystem(const CString& system) override
    {
        m_strSystem = system;
        m_vecCalls.push_back("system " + system);
    }
    BOOL IsWorking() const override { return m_bWorking; }
    void SetField(SystemPaneField field, const CString& text) override { m_mapFields[field] = text; }
    void SetChoice(SystemPaneChoice choice, int value) override { m_mapChoices[choice] = value; }
    void SetNewWindow(BOOL newWindow) override { m_nNewWindow = newWindow ? 1 : 0; }
    BOOL UpdateData(BOOL) override
    {
        ++m_nUpdates;
        return TRUE;
    }
    void Search() override { m_vecCalls.push_back("search " + m_strSystem); }
    void ReloadSystems() override { m_vecCalls.push_back("reload systems"); }
    void SetComponent(const CString& name) override { m_strComponent = name; }
    void SyncWithSelection() override { ++m_nSyncs; }
    void SetRememberedTexts(const CString& first, const CString& second) override
    {
        m_strRemembered1 = first;
        m_strRemembered2 = second;
    }
    BOOL Apply(BOOL) override
    {
        ++m_nApplies;
        return m_bApplies;
    }

    CString Field(SystemPaneField field) const
    {
        const auto found = m_mapFields.find(field);
        return found == m_mapFields.end() ? CString("<unset>") : found->second;
    }
    int Searches() const
    {
        int count = 0;
        for (const CString& call : m_vecCalls)
            count += call.Find("search ") == 0 ? 1 : 0;
        return count;
    }

    CString m_strClass;
    CString m_strSystem;
    std::vector<CString> m_vecCalls;
    std::map<SystemPaneField, CString> m_mapFields;
    std::map<SystemPaneChoice, int> m_mapChoices;
    int m_nNewWindow = -1;
    int m_nUpdates = 0;
    BOOL m_bWorking = FALSE;
    CString m_strComponent;
    int m_nSyncs = 0;
    CString m_strRemembered1 = "<unset>";
    CString m_strRemembered2 = "<unset>";
    int m_nApplies = 0;
    BOOL m_bApplies = TRUE;
};

constexpr const char* kPanesTestClasses[] = {"CVantrelLibFilterPane", "CVantrelWRKLNKPane",    "CVantrelWRKACTJOBPane",
                                             "CVantrelFindPane",      "CVantrelWRKUSRPRFPane", "CVantrelWRKOUTQPane",
                                             "CVantrelWRKSPLFPane",   "CVantrelGRAPHSPane",    "CVantrelTABLESPane",
                                             "CVantrelIndexesPane",   "CVantrelWRKOBJ2Pane",   "CVantrelWRKOBJLCKPane"};

class AppWndPanesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_bMainWndClosing = false;
        g_bAppShuttingDown = false;
        FrameSettings() = CFrameSettings();
        // The layout preferences some cases change start each case at the program's defaults.
        CVantrelPreferences::SetInt("WRKACTJOBPane", 0, TRUE);
        CVantrelPreferences::SetInt("AutoHide", 0, TRUE);
        CVantrelPreferences::SetInt("Grippers", 0, TRUE);
        CVantrelPreferences::SetInt("PaneMsgBar", 0, TRUE);
        for (const char* paneClass : kPanesTestClasses)
            RegisterDockingPaneClass(paneClass,
                                     [this, paneClass](const DockingPaneRequest& request) -> CVantrelPane*
                                     {
                                         auto* pane = CreatePaneDouble<PanesTestPane>(request);
                                         if (!pane)
                                             return nullptr;
                                         pane->m_strClass = paneClass;
                                         pane->m_strSystem = request.strSystem;
                                         m_vecMade.push_back(paneClass);
                                         return pane;
                                     });
    }
    void TearDown() override
    {
        m_window.reset();
        for (const char* paneClass : kPanesTestClasses)
            RegisterDockingPaneClass(paneClass, nullptr);
        SetScreenDPI(96);
        g_bMainWndClosing = false;
        g_bAppShuttingDown = false;
    }
    void Open()
    {
        m_window = std::make_unique<CVantrelAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
    }
    static PanesTestPane* Pane(const CMainFrame::CFramePanePair& pair)
    {
        return dynamic_cast<PanesTestPane*>(pair.Get());
    }
    bool Shown(const CString& text) const
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown.Find(text) >= 0)
                return true;
        return false;
    }

    std::unique_ptr<CVantrelAppWnd> m_window;
    std::vector<CString> m_vecMade;
};
} // namespace
