#pragma once
// The session history window: the session tree and the session list side by side above
// a collapsed row that hosts a thumbnail sheet in a property-sheet view. The list holds
// the window open while it cancels, runs, is busy or still loads; a close during the
// load closes the window once the load has ended.
#include "VantrelMDIChildWndEx.h"
#include "VantrelSplitterWnd.h"

class CVantrelSessionHistoryWnd : public CVantrelMDIChildWndEx
{
    DECLARE_DYNAMIC(CVantrelSessionHistoryWnd)
public:
    CVantrelSessionHistoryWnd(int componentType, const CString& folderText);

    WindowKind GetWindowKind() const override { return WindowKind::SessionHistoryWnd; }
    CWnd* GetFrameView(FrameViewRole role) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCreateClient(LPCREATESTRUCT create, CCreateContext* context) override;
    // Both panes get their first update; the tree is the active view.
    void InitialUpdateFrame(CDocument* document, BOOL makeVisible) override;

    // The session tree and the session list; null while the inner splitter has no window.
    CWnd* GetLeftPane() const;
    CWnd* GetRightPane() const;

    void SetWindowTitle(const char* title) override;
    void SetTreeIndent(int pixels) override;
    BOOL Reconnect(CString system) override;
    void RefreshViews() override;
    void SetHeadingType(int kind) override;
    BOOL OwnsView(CView* view) override;

    void OnClose();
    // While the sheet row is collapsed the tree and list row keeps the whole height.
    void OnSize(UINT type, int cx, int cy);

    CVantrelSplitterWnd m_wndOuterSplitter{6};
    CVantrelSplitterWnd m_wndSplitter{CVantrelSplitterWnd::kTreeListStyle};
    int m_nComponentType;
    CString m_strTitle;
    CString m_strFolderText;
    CString m_strText2;
    CString m_strText3;
    // Set while the sheet row is shown; 0 keeps it collapsed.
    int m_nRowFlag = 0;

protected:
    DECLARE_MESSAGE_MAP()
};

// Registers the frame under "CVantrelSessionHistoryWnd" for the main window; its panes
// are the explorer views of its component.
void RegisterSessionHistoryWindowClass();
