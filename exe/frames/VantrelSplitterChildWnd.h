#pragma once
// The explorer window of a component: a child frame split into the component's tree view
// on the left and its list view on the right (the classes its subsystem registered for
// the component type; none gives an empty splitter). The list holds the window open
// while it cancels, runs, is busy or loads. Its system, library and collection fill a
// bookmark's placeholders.
#include "FrameCommandHooks.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelSplitterWnd.h"

#include <memory>

class CVantrelSplitterChildWnd : public CVantrelMDIChildWndEx, public IBookmarkPlaceholderSource
{
    DECLARE_DYNAMIC(CVantrelSplitterChildWnd)
public:
    CVantrelSplitterChildWnd(int componentType, const CString& system);

    WindowKind GetWindowKind() const override { return WindowKind::SplitterChildWnd; }
    CWnd* GetFrameView(FrameViewRole role) override;
    BOOL OnCreateClient(LPCREATESTRUCT create, CCreateContext* context) override;
    // Both panes get their first update; the tree is the active view.
    void InitialUpdateFrame(CDocument* document, BOOL makeVisible) override;

    // Pane (0, 0) and (0, 1); null while the splitter has no window.
    CWnd* GetLeftPane() const;
    CWnd* GetRightPane() const;
    BOOL SelectFirstTreeItem();

    void SetWindowTitle(const char* title) override;
    void SetTreeIndent(int pixels) override;
    BOOL Reconnect(CString system) override;
    void RefreshViews() override;
    void SetHeadingType(int kind) override;
    BOOL OwnsView(CView* view) override;
    void GetBookmarkPlaceholders(CString& system, CString& library, CString& collection) override;

    void OnClose();
    void OnGetMinMaxInfo(MINMAXINFO* info);

    // The search pane that opened the window, remembered only while the pane's window lives;
    // the owner is null once that window is gone.
    void SetOwnerPane(CWnd* pane);
    CWnd* GetOwnerPane() const;

    CVantrelSplitterWnd m_wndSplitter{CVantrelSplitterWnd::kTreeListStyle};
    int m_nComponentType;
    CString m_strWindowTitle;
    CString m_strSystem;
    CString m_strLibrary;
    CString m_strCollection;
    // The component document the views show, which goes with the window.
    std::unique_ptr<CDocument> m_pDocument;

protected:
    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pOwnerPane = nullptr;
    HWND m_hOwnerPane = nullptr;
};

// Registers this class as the window class "CVantrelSplitterChildWnd" that component
// windows are made of.
void RegisterSplitterChildWindowClass();
