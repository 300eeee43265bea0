#pragma once
// The program's tab strip: MDI tabs, MDI tab groups and tabbed panes. The class
// library's control over records of its own, with the program's fonts, the colour of a
// hidden window's tab, activation that unhides, maximises or restores the child frames
// as the frame's MDI mode asks, and after a rest on a tab a popup with the last picture
// its window saved.
#include "CMFCTabCtrl.h"
#include "VantrelResizer.h"

#include "Hook.h"

class CMainFrame;
class CView;
class CVantrelThumbnail;

class CVantrelMFCTabInfo : public CMFCTabInfo
{
};

class CVantrelMFCTabCtrl : public CMFCTabCtrl, public CVantrelResizer
{
    DECLARE_DYNCREATE(CVantrelMFCTabCtrl)
public:
    static constexpr UINT_PTR kHoverTimer = 1;
    // The background of the tab of a hidden window: red 245, green 200, blue 200.
    static constexpr COLORREF kHiddenTabColor = 0xC8C8F5;

    explicit CVantrelMFCTabCtrl(CWnd* pOwner = nullptr);
    ~CVantrelMFCTabCtrl() override;

    BOOL Create(Style style, const RECT& rect, CWnd* parent, UINT id, Location location = LOCATION_BOTTOM,
                BOOL closeButton = FALSE) override;

    // Shows the saved picture of the tab's window; -1 is the active tab, for its view.
    void ShowTabPreview(int nTab, int nViewKind);
    void HidePreview();
    // Every frame's previews (through the application window) and this strip's.
    void HideAllPreviews();
    BOOL SetActiveTab(int tab) override;
    // The rename box takes the program font.
    BOOL StartRenameTab(int tab) override;
    COLORREF GetTabBkColor(int tab) const override;
    int GetTabsHeight() const override;
    void RecalcLayout() override;
    void CleanUp() override;
    BOOL PreTranslateMessage(MSG* message) override;
    void ApplyFont(CVantrelFont* pFont) override;
    // The file the tab's window saved its picture to; empty when it has none to show.
    CString GetTabPreviewFile(int nTab) const;
    CVantrelThumbnail* GetPreview() const { return m_pPreview; }

    // Higher folders' parts: the data viewer's data and alternate-views panes take the
    // views of a hovered tab's window (the flag: the call is for the active view), and
    // an explorer window whose tab is clicked tells its frame the system it shows.
    using PreviewPanesHook = platform::Hook<void(CMainFrame* frame, CView* view, bool forActiveView)>;
    using ExplorerTabHook = platform::Hook<void(CWnd* explorerWindow)>;
    static PreviewPanesHook& PreviewPanes();
    static ExplorerTabHook& ExplorerTabClicked();

    CPoint m_ptHover;
    int m_nHoverTab = 0;
    CVantrelThumbnail* m_pPreview = nullptr;
    int m_nHoverDelay = 1000;
    int m_nReshowDelay = 400;
    int m_nViewKind = -1;
    bool m_bActivateMaximized = false;

    void OnClose();
    void OnSize(UINT type, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void OnTimer(UINT_PTR nIDEvent);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()
    std::vector<CMFCTabInfo*>& TabRecords() override { return m_arTabInfo; }
    CMFCTabInfo* CreateTabInfo() override { return new CVantrelMFCTabInfo; }
    // The program font on the control, so tabs are measured and drawn with it.
    void TakeProgramFont();
    CMainFrame* GetOwningFrame() const;

private:
    std::vector<CMFCTabInfo*> m_arTabInfo;
    CWnd* m_pOwner = nullptr;
};
