// The frame's settings block and the setters that change one setting and show it.
#include "MainFrm.h"

#include "AppPropertySheet.h"
#include "AppWndLink.h"
#include "CDockablePane.h"
#include "CTabbedPane.h"
#include "DrawingObjects.h"
#include "FramesResourceIds.h"
#include "MainFrmCommandTables.h"
#include "ResourceImages.h"
#include "TextVariables.h"
#include "TitleFormats.h"
#include "VantrelFont.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelSheetViewBase.h"
#include "VantrelView.h"
#include "VirtualListCtrl.h"
#include "VirtualListView.h"
#include "WindowFont.h"
#include "WindowRouting.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// Above this many dots per inch the icons are large in the automatic choice.
constexpr int kHighDpiAbove = 167;

void RelayoutFirstTabbedPane(const CFrameWnd& frame)
{
    // The first visible pane that sits in a tabbed pane; its tab row takes the new font
    // by activating another tab and then its own again.
    for (CControlBar* bar : frame.GetPaneList())
    {
        auto* pane = dynamic_cast<CDockablePane*>(bar);
        CTabbedPane* tabbed = pane && pane->IsWindowVisible() ? pane->GetParentTabbedPane() : nullptr;
        CMFCTabCtrl* tabs = tabbed ? tabbed->GetUnderlyingWindow() : nullptr;
        const int tab = tabs ? tabs->GetTabFromHwnd(pane->GetSafeHwnd()) : -1;
        if (tab < 0)
            continue;
        SuspendRedraw(tabs);
        tabs->SetActiveTab(tab + 1 < tabs->GetTabsNum() ? tab + 1 : 0);
        tabs->SetActiveTab(tab);
        tabs->EnsureVisible(tab);
        tabs->RecalcLayout();
        ResumeRedraw(tabs);
        return;
    }
}
} // namespace

void CMainFrame::LoadSettings()
{
    CFrameSettings& global = FrameSettings();
    const FramePaneChanges changes = LoadFrameSettings(m_settings, global);
    // The first frame is made before the application window: it loads without applying.
    if (GetAppWnd())
    {
        if (changes.captions || changes.floating || changes.msgBars)
            ApplyPaneStyle(changes.captions, changes.floating, changes.msgBars);
        if (changes.captions || changes.msgBars || changes.height)
            SetMinPaneHeight(global.nMinPaneHeight, TRUE);
    }
    global.nPaneHeight = global.nMinPaneHeight;
}

void CMainFrame::OnPreferencesChanged()
{
    LoadSettings();
    if (m_wndClientArea.GetSafeHwnd())
        m_wndClientArea.UpdateTabs(FALSE);
    std::vector<CVantrelMDIChildWndEx*> children;
    GetChildWnds(&children);
    for (CVantrelMDIChildWndEx* child : children)
        child->OnPreferencesChanged();
    RecalcLayout();
}

void CMainFrame::ResetRegistryValues()
{
    std::vector<CMainFrame*> frames{this};
    for (CMainFrame* viewer : LiveDataViewerFrames())
        if (viewer != this)
            frames.push_back(viewer);
    for (CMainFrame* frame : frames)
    {
        frame->LoadSettings();
        frame->RecalcLayout();
        frame->RedrawTitle();
    }
}

void CMainFrame::RefreshActiveList(int mode)
{
    CView* view = GetActiveView();
    if (!view || !IsWindow(view->GetSafeHwnd()))
        return;
    auto* sheetView = dynamic_cast<CVantrelSheetViewBase*>(view);
    auto* frameView = dynamic_cast<IChildFrameView*>(view);
    CVirtualList* list = nullptr;
    if (sheetView)
        list = sheetView->GetActivePageList();
    else if (auto* listView = dynamic_cast<CVirtualListView*>(view))
        list = listView;
    else if (frameView)
        list = frameView->GetRefreshList();
    CListCtrl* window = list ? list->GetListWindow() : nullptr;
    if (window && !list->IsBusy())
    {
        if (mode == 0)
            window->Invalidate(TRUE);
        else if (mode == 1)
            window->RedrawItems(list->GetTopRow(), list->GetBottomRow());
        else if (sheetView)
            list->OnViewRefresh();
        else
            list->ViewRefresh();
    }
    // The list of a sheet page gets nothing more.
    if (!sheetView && frameView)
        frameView->RefreshViewGraph(mode);
}

void CMainFrame::SetHeadingType(int kind)
{
    m_settings.nHeadingType = kind;
    std::vector<CVantrelMDIChildWndEx*> children;
    GetChildWnds(&children);
    for (CVantrelMDIChildWndEx* child : children)
        child->SetHeadingType(kind);
    RefreshActiveList(2);
    SetError("Column labels set to " + HeadingTypeName(kind), 1, 0, 0, FALSE, FALSE);
}

void CMainFrame::SetMaxColumnWidth(int percent)
{
    FrameSettings().nMaxWidth = percent;
    CVantrelPreferences::SetString("MaxWidth", CString::Formatted("%d", percent), TRUE);
    SetError(CString::Formatted("Table column max width set to %d%%", percent), 1, 0, 0, FALSE, FALSE);
    RefreshActiveList(1);
}

void CMainFrame::SetMouseWheelSpeed(int speed, BOOL bHorizontal)
{
    if (bHorizontal)
    {
        FrameSettings().nMouseWheelHorz = speed;
        CVantrelPreferences::SetInt("MouseWheelHorz", speed, TRUE);
        SetError(CString::Formatted("Mouse-wheel horizontal scroll speed set to %dx", speed), 1, 0, 0, FALSE, FALSE);
        return;
    }
    FrameSettings().nMouseWheel = speed;
    CVantrelPreferences::SetInt("MouseWheel", speed, TRUE);
    SetError(CString::Formatted("Mouse-wheel vertical scroll speed set to %dx", speed), 1, 0, 0, FALSE, FALSE);
}

void CMainFrame::SetRetainScreenshots(int count)
{
    FrameSettings().nRetain = count;
    CVantrelPreferences::SetInt("Retain", count, TRUE);
    SetError(CString::Formatted("%d screenshots will be kept.  WARNING: These only get cleared at GUI startup.", count),
             1, 0, 0, FALSE, FALSE);
}

void CMainFrame::SetPreviewSize(int percent)
{
    FrameSettings().nPreviewSize = percent;
    CVantrelPreferences::SetString("PreviewSize", CString::Formatted("%d", percent), TRUE);
    SetError(CString::Formatted("Tab Previews %% set to %d", percent), 1, 0, 0, FALSE, FALSE);
}

void CMainFrame::SetTabbedMaxJoin(int count)
{
    g_strTabbedMaxJoin = CString::Formatted("%d", count);
    CVantrelPreferences::SetString("TabbedMaxJoin", g_strTabbedMaxJoin, TRUE);
    SetError("Max Tabs to Join set to " + g_strTabbedMaxJoin, 1, 0, 0, FALSE, FALSE);
}

void CMainFrame::SetTabbedMaxTile(int count)
{
    g_strTabbedMaxTile = CString::Formatted("%d", count);
    CVantrelPreferences::SetString("TabbedMaxTile", g_strTabbedMaxTile, TRUE);
    SetError("Max Tabs to Tile set to " + g_strTabbedMaxTile, 1, 0, 0, FALSE, FALSE);
}

void CMainFrame::SetJobTitleFormat(int number)
{
    m_settings.nJobTitleFormat = number;
    m_settings.strJobTitleFormat = GetTitleFormatText(number);
    CVantrelPreferences::SetString("JobTitleFormat2", m_settings.strJobTitleFormat, TRUE);
    std::vector<CVantrelMDIChildWndEx*> children;
    GetChildWnds(&children);
    for (CVantrelMDIChildWndEx* child : children)
        child->ApplyTitleFormat();
    SetError("Tab/Report Title Format set to " + m_settings.strJobTitleFormat, 1, 0, 0, FALSE, FALSE);
}

int CMainFrame::GetActiveGraphKind()
{
    CVantrelMDIChildWndEx* child = GetActiveChild();
    return child ? child->GetGraphKind() : -1;
}

void CMainFrame::SetGraphTitleFormat(int number)
{
    if (number == -1)
    {
        m_settings.bTitleFormatYY = m_settings.bTitleFormatYY == 1 ? FALSE : TRUE;
        CVantrelPreferences::SetInt("TitleFormatYY", m_settings.bTitleFormatYY, TRUE);
    }
    const int kind = GetActiveGraphKind();
    const CString text = GetTitleFormatText(number);
    if (kind >= 0)
    {
        m_settings.nGraphKind = kind;
        if (number != -1)
        {
            const int slot = std::clamp(kind, 0, 2);
            m_settings.nGraphTitleFormat[slot] = number;
            CString* stored[] = {&m_settings.strGraphTitleFormat, &m_settings.strGraphRankingsTitleFormat,
                                 &m_settings.strGraphSelectionTitleFormat};
            *stored[slot] = text;
            // The graph views read the first key; the next load reads the second.
            CVantrelPreferences::SetString(GraphTitleFormatKey(slot), text, TRUE);
            if (CString(GraphTitleFormatLoadKey(slot)) != GraphTitleFormatKey(slot))
                CVantrelPreferences::SetString(GraphTitleFormatLoadKey(slot), text, TRUE);
        }
        std::vector<CVantrelMDIChildWndEx*> children;
        GetChildWnds(&children);
        for (CVantrelMDIChildWndEx* child : children)
            child->ApplyGraphTitleFormat();
    }
    if (number == -1)
        SetError(CString("Include Year (YY) when showing dates ") + (m_settings.bTitleFormatYY ? "on" : "off"), 1, 0, 0,
                 FALSE, FALSE);
    else
        SetError(GraphKindName(m_settings.nGraphKind) + " Graph Title Format set to " + text, 1, 0, 0, FALSE, FALSE);
}

void CMainFrame::SetTreeIndent(BOOL bLarge)
{
    CFrameSettings& global = FrameSettings();
    CString name;
    const int pixels = TreeIndentPixels(bLarge, global.nIndent, name);
    CVantrelPreferences::SetString("TreeWidth", FormatTreeWidth(global.dTreeWidth), TRUE);
    std::vector<CVantrelMDIChildWndEx*> children;
    GetChildWnds(&children);
    for (CVantrelMDIChildWndEx* child : children)
        child->SetTreeIndent(pixels);
    SetError(CString::Formatted("Tree indent set to %s.  Initial width is %.0f%%", name.GetString(),
                                global.dTreeWidth * 100),
             1, 0, 0, FALSE, FALSE);
}

void CMainFrame::SetResizeMode(int mode)
{
    if (mode == -1)
    {
        FrameSettings().bResizeModeAvailable = TRUE;
        return;
    }
    CVantrelResizer::SetResizeMode(mode);
    CVantrelPreferences::SetInt("ResizeMode2", mode, TRUE);
    SetError("Resize controls mode set to " + ResizeModeName(mode), 1, 0, 0, FALSE, FALSE);
}

void CMainFrame::ApplyIconSize()
{
    const int icons = CVantrelPreferences::GetInt("Icons", 0);
    const bool large = icons == 1 || (icons == 0 && GetScreenDPI() > kHighDpiAbove);
    for (UINT id : {IDI_PANE_ACTIVE_JOBS, IDI_PANE_FIND, IDI_PANE_ALTERNATE_VIEWS})
    {
        CWnd* pane = GetIconPane(id);
        if (!pane || !pane->GetSafeHwnd())
            continue;
        if (HICON icon = large ? LoadIcon(id) : LoadSmallIcon(id))
            pane->SetIcon(icon, large ? TRUE : FALSE);
        if (auto* docked = dynamic_cast<CDockablePane*>(pane))
            if (CTabbedPane* tabbed = docked->GetParentTabbedPane(); tabbed && tabbed->GetUnderlyingWindow())
                tabbed->GetUnderlyingWindow()->RecalcLayout();
    }
    m_wndClientArea.UpdateMDITabbedBarsIcons();
}

void CMainFrame::ApplyFont(CVantrelFont* pFont)
{
    if (!pFont)
        return;
    CVantrelResizer::ApplyFont(pFont);
    if (CVantrelPreferences::GetInt("OverrideFont", 0) == 0)
        CVantrelPreferences::SetInt("OverrideFont", 1, TRUE);
    SendFontToWindowTree(this, pFont);
    for (CControlBar* bar : GetPaneList())
        if (auto* resizer = dynamic_cast<CVantrelResizer*>(bar))
            resizer->ApplyFont(pFont);
    for (const auto& [hWnd, dialog] : m_mapOpenDialogs)
        if (IsWindow(hWnd) && dialog)
            dialog->ApplyFont(pFont);
    for (const auto& [hWnd, sheet] : m_mapOpenSheets)
        if (IsWindow(hWnd) && sheet)
            sheet->ApplyFont(pFont);
    if (m_wndClientArea.IsMDITabbedGroup())
        m_wndClientArea.SetClientFont(pFont);
    std::vector<CVantrelMDIChildWndEx*> children;
    GetChildWnds(&children);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        (*child)->ApplyFont(pFont);
    RelayoutFirstTabbedPane(*this);
    Invalidate(TRUE);
}

void CMainFrame::ApplyFontToBars(CVantrelFont* pFont)
{
    if (!pFont || !IsValidFrame())
        return;
    for (CWnd* bar : std::initializer_list<CWnd*>{&m_wndMenuBar, &m_wndToolBar, &m_wndCaptionBar, &m_wndStatusBar})
        SendFontToWindowTree(bar, pFont);
    RecalcLayout();
}

void CMainFrame::SetTitleTemplate(const CString& text)
{
    m_strTitleTemplate = text + " <<ACTIVEVIEW>>";
    RedrawTitle();
}

void CMainFrame::SetSystemName(const CString& text)
{
    m_strSystem = text;
}
