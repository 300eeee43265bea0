#pragma once
// The windows manager: a modeless dialog, one per process, that lists the MDI children
// of its owner frame by title and state and acts on the selected ones (activate, tile,
// maximise, restore, close, reorder, copy or move to another data viewer). It also keeps
// the frame's compare-mode options as preferences. Frames hand it from one to another.
#include "VantrelDlg.h"
#include "VirtualCheckBoxListCtrl.h"

#include <functional>
#include <vector>

class CMainFrame;
class CVantrelMDIChildWndEx;
class CVantrelWindowsManagerDlg;

// The one dialog of the process, and the flag that keeps its list still while a walk
// over the frame's windows runs.
extern CVantrelWindowsManagerDlg* g_pWindowsManagerDlg;
extern HWND g_hWindowsManagerDlg;
extern bool g_bSuppressManagerUpdates;

// The process's dialog while its window exists, else null.
CVantrelWindowsManagerDlg* GetWindowsManager();

class CVantrelWindowsManagerDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelWindowsManagerDlg)
public:
    CVantrelWindowsManagerDlg(CMainFrame* pFrame, int nOption, BOOL bHidden);
    ~CVantrelWindowsManagerDlg() override;

    void AddWindowRow(const CString& title, const CString& state);
    void RemoveWindowRow(const CString& title);
    void UpdateWindowState(const CString& title, const CString& state);
    void SetOwnerFrame(CWnd* pFrame);
    void SelectWindowRow(const CString& title);
    // Selects exactly the rows of these titles, without activating.
    void SelectWindowRows(const std::vector<CString>& titles);
    void RefillList();
    void GetSelectedWindows(std::vector<CVantrelMDIChildWndEx*>* pWindows, std::vector<HWND>* pHandles);
    void SetCompareCheck(int value, bool bApply);
    void SetScrollSync(int value);
    void SetY1Sync(int value);
    void SetY2Sync(int value);
    void NotifyTabbedMode(bool bStandard);
    void TileSelected(bool bHorizontal);
    void UpdateControls();
    void ApplyCompareOptions();
    // The owner frame's single tab strip follows the list order.
    void ReorderTabs();
    // The owner frame's tab of the window of that title becomes the active one.
    void ActivateTabOf(const CString& title);

    // The live owner frame, else null.
    CMainFrame* GetOwnerFrame() const;
    CMainFrameLink* GetMainFrame() override;
    CListCtrl& GetList() { return m_wndList; }
    std::vector<CString> GetRowTitles() const;
    std::vector<int> GetSelectedRows() const;

    CMainFrame* m_pFrame = nullptr;
    HWND m_hFrame = nullptr;
    // Re-sorted by a heading click; rows are not dragged here.
    CVirtualCheckBoxListCtrl m_wndList;
    bool m_bTileHorz;
    int m_iSideBySide;
    int m_iFreezeLayout;
    int m_iScroll;
    int m_iY1;
    int m_iY2;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void PostNcDestroy() override;
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnActivate();
    void OnMoveUp();
    void OnMoveDown();
    void OnCloseSelected() { CloseRows(true); }
    void OnCloseUnselected() { CloseRows(false); }
    void OnCascade();
    void OnTileHorz() { TileSelected(true); }
    void OnTileVert() { TileSelected(false); }
    void OnMaximizeSelected();
    void OnRestoreSelected();
    void OnMinimizeDialog();
    void OnSelectAll();
    void OnShowMenu();
    void OnCompareOption() { ApplyCompareOptions(); }
    void OnListItemChanged(NMHDR* header, LRESULT* result);
    void OnListClick(NMHDR* header, LRESULT* result);
    void OnListDoubleClick(NMHDR* header, LRESULT* result);
    // The copy and move commands of the menu go to the owner frame.
    void OnFrameCommand(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    // The owner frame, or "Mainframe not set!" in the message bar and null.
    CMainFrame* RequireFrame();
    void SetFrameTitle(CMainFrame& frame);
    // The owner's child of that title when it is a live window, else null.
    CVantrelMDIChildWndEx* LiveChild(const CString& title) const;
    void CloseRows(bool bSelected);
    // Applies a state change to each live selected child, updating its row when the change
    // returns true, and keeps the active child active; refused in grouped mode.
    void ChangeSelectedStates(const char* groupedError,
                              const std::function<bool(CVantrelMDIChildWndEx&)>& change);
    void MoveRows(bool bUp);
    void WritePreferences();
};
