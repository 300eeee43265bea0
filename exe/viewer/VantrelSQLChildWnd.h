#pragma once
// The SQL window of a data viewer: a child frame split into the statement's editor
// above the table of its rows. The window owns the report definition both views show;
// opened for editing (or without a statement) its editor shows, otherwise only the
// table does until the editor pane is asked for.
#include "FrameCommandHooks.h"
#include "SQLWindowLink.h"
#include "VantrelDataView.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelSplitterWnd.h"

class CVantrelQueryDefinition;
class CVantrelSQLView;

class CVantrelSQLChildWnd : public CVantrelMDIChildWndEx,
                            public SQLWindowLink,
                            public IBookmarkPlaceholderSource,
                            public IWindowSetSource
{
    DECLARE_DYNAMIC(CVantrelSQLChildWnd)
public:
    static constexpr int kEditorHeight = 120;

    explicit CVantrelSQLChildWnd(BOOL editPane, BOOL treeTable = FALSE);
    ~CVantrelSQLChildWnd() override;
    CVantrelSQLChildWnd(const CVantrelSQLChildWnd&) = delete;
    CVantrelSQLChildWnd& operator=(const CVantrelSQLChildWnd&) = delete;

    WindowKind GetWindowKind() const override { return WindowKind::SQLChildWnd; }
    BOOL OnCreateClient(LPCREATESTRUCT create, CCreateContext* context) override;
    CWnd* GetFrameView(FrameViewRole role) override;
    BOOL Reconnect(CString system) override;
    BOOL OwnsView(CView* view) override;
    void RefreshViews() override;
    // The caption again from the frame's report title format.
    void ApplyTitleFormat() override;
    void GetBookmarkPlaceholders(CString& system, CString& library, CString& collection) override;
    // The table's report definition as bookmark text, ending its last line; empty
    // without a valid definition.
    CString GetWindowSetBlock() override;

    void ShowSQLPane(BOOL show) override;
    BOOL IsSQLPaneShown() const override { return m_bEditorShown; }
    CVantrelDataView* GetDataView() override;
    // The lower pane: the data view, or the tree-table view of a tree-table report.
    CView* GetTableView();
    BOOL IsTreeTable() const { return m_bTreeTable; }
    CString GetEditorText() override;
    void HighlightErrorPosition(int position, int length) override;
    CVantrelSQLView* GetSQLView();

    // The window takes the definition; it goes with the window.
    void TakeDefinition(CVantrelQueryDefinition* definition);
    CVantrelQueryDefinition* GetDefinition() const { return m_pDefinition; }

    CVantrelSplitterWnd m_wndSplitter;

    // While the table's statement runs a close cancels it and the window stays; while
    // rows are fetched or the statement is being cancelled, nothing; else it closes.
    void OnClose();

protected:
    DECLARE_MESSAGE_MAP()

private:
    CVantrelQueryDefinition* m_pDefinition = nullptr;
    BOOL m_bEditorShown;
    BOOL m_bTreeTable;
};

// Registers this class as the report window class "CVantrelSQLChildWnd".
void RegisterSQLChildWindowClass();
// The view class of the lower pane of tree-table reports (the tree subsystem's); null:
// they open as lists.
void RegisterTreeTableViewClass(const CRuntimeClass* viewClass);
const CRuntimeClass* GetTreeTableViewClass();
