#pragma once
// The legend beside a graph: a self-drawn scroll view listing the graph's fields in
// sections (situations, X-axis, primary and secondary Y-axes, flyover and the report's
// other fields), each change made on the graph definition and shown by the graph view.
// Painting rebuilds the rows, their texts and the section geometry that every hit test
// uses. User-interface thread only.
#include "COleDropTarget.h"
#include "CView.h"
#include "ChildFrameView.h"
#include "GdiObjects.h"
#include "GraphField.h"
#include "GraphLegend.h"
#include "ReportCatalogEntry.h"
#include "VantrelToolTipCtrl.h"
#include "VantrelView.h"
#include "VantrelWindow.h"

#include <functional>
#include <map>
#include <vector>

class CCmdUI;
class CComboBox;
class CDC;
class CFieldDefCriteria;
class CMenu;
class CVantrelEditColumnDlg;
class CVantrelFilterDlg;
class CVantrelGraphDefinition;
class CVantrelQueryDefinition;
class IGraphViewHost;

class CVantrelLegendView : public CScrollView,
                           public CVantrelView,
                           public IGraphLegend,
                           public IChildFrameView,
                           public IVantrelWindow
{
    DECLARE_DYNCREATE(CVantrelLegendView)
public:
    static constexpr UINT_PTR kTipDelayTimer = 3860;
    static constexpr UINT_PTR kTipVisibleTimer = 3862;
    static constexpr int kTextLeft = 40;

    CVantrelLegendView();
    ~CVantrelLegendView() override;

    // IVantrelWindow
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::LegendView; }
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor);

    // IGraphLegend
    COLORREF GetSelOrderColor(int) const override { return RGB(0, 0, 0); }
    void RedrawLegend() override;
    IGraphViewHost* GetGraphViewHost() override;
    void ClearFilterValues() override;
    BOOL IsInitialized() const override { return m_bInitialized; }
    void FillAltViewCombos(CComboBox* graphs, CComboBox* groupings) override;
    void OnAlternateView(UINT commandId) override;

    // IChildFrameView
    CVirtualDataManager* GetCloseDataManager(CWnd*& cancelTarget) override;
    CString GetViewInfoText(const CString&) override;

    // The error line of the main frame that hosts the legend.
    virtual void ReportError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor);
    virtual void ResetFind(BOOL redraw);
    virtual CString GetViewInfo(CString& title);
    virtual BOOL GetDragImageSize(int y, SIZE& size, SIZE& sizeImage);
    virtual void CloseChildWindows();

    // The view overrides.
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
    BOOL IsBusy() const override;
    virtual DROPEFFECT OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* data, DWORD keyState, CPoint point);
    virtual void OnDragLeave();

    // Neighbours.
    CWnd* GetGraphView();
    CWnd* GetGraphWindow();
    BOOL IsGraphRunning();
    // The definitions of every graph view that shares the legend (the own one alone
    // outside a graph window).
    std::vector<CVantrelQueryDefinition*> GetSharedDataDefs();
    std::vector<CVantrelGraphDefinition*> GetSharedGraphDefs();

    // Selection.
    void SelectRow(std::vector<int>& selection, int row);
    void ClearSelection();
    CGraphField MakeGraphFieldFromFieldDef(const CFieldDefCriteria& definition, int fieldDef);
    void AddAvailFieldsToAxis(std::vector<CGraphField>& axis, int position);
    void ScrollToFindHit(int hit);

    // Tips.
    void ShowTip();
    void HideTip();
    CString GetTipText(CPoint point);
    // The column of the X, primary, secondary or flyover row under the client point.
    CString GetFieldNameAt(CPoint point);

    // Texts.
    CString GetXRowText(int index);
    CString GetY1RowText(int index);
    CString GetY2RowText(int index);
    CString GetFlyoverRowText(int index);
    CString GetCurrentFieldName() override;
    CGraphField GetCurrentField();
    CString GetSelectedFieldNames();
    BOOL FillFieldCombo(CComboBox* combo);
    int GetRowTextCount() const { return static_cast<int>(m_vecRowTexts.size()); }
    CString GetRowText(int index) const;

    // Sections as the field commands number them.
    static constexpr int kSectionX = 0, kSectionY1 = 1, kSectionY2 = 2, kSectionFlyover = 3;

    // Field moves (VantrelLegendFields.cpp).
    // The size of the first non-empty selection (X, Y1, Y2, flyover, Available).
    int GetSelectionCount() const;
    void SortSelections();
    void OnMoveToY1();
    void OnMoveToY2();
    void OnMoveToFlyover();
    void OnMoveToX();
    void MoveGraphField(std::vector<CGraphField>& from, std::vector<CGraphField>& to, int index, int position);
    // Moves the field so that it ends just above the row that stood at to.
    void MoveFieldWithin(std::vector<CGraphField>& fields, int from, int to);
    void ReorderSelectedFields(std::vector<CGraphField>& fields, const std::vector<int>& selection, int row);
    // Marks or unmarks the shared graphs' titles, then rebuilds or redraws them.
    void RefreshSharedGraphs(BOOL rebuild);

    // Drag and drop (VantrelLegendDrag.cpp).
    // Sets the five drop rows from the client point; FALSE before the first paint.
    BOOL HitTestDropTarget(CPoint point);
    BOOL OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point);
    // The field index of a drawn primary or secondary row; the list's size below the last.
    static bool IsDrawnField(const CGraphField& field);
    static int DrawnRowToFieldIndex(const std::vector<CGraphField>& fields, int row);

    // Clicks and keys (VantrelLegendMouse.cpp).
    void SelectAtPoint(CPoint point, BOOL clear);
    BOOL StepFocusX(BOOL down, int row);
    BOOL StepFocusY1(BOOL down, int row);
    BOOL StepFocusY2(BOOL down, int row);
    BOOL StepFocusFlyover(BOOL down, int row);
    BOOL StepFocusAvail(BOOL down, int row);
    void ResetSituationRow(int code);
    void SetCurrentFindHit(int hit);

    // The context menu and its field commands (VantrelLegendMenu.cpp).
    // The menu id for the selection: situations, primary, secondary, flyover, Available,
    // X, else none selected.
    UINT ContextMenuId() const;
    void OnColumnOptions();
    void OnRemoveFields();
    void OnKeepSelectedFields();
    void OnLineStyle(UINT id);
    void OnLineWidth(UINT id);
    void OnWidget(UINT id);
    void OnToggleBorder();
    void OnGraphType(UINT id);
    void OnHideLegend();
    void OnSearchKnowledgeBase(UINT id);
    void OnSearchWeb(UINT id);

    // Sort, filter and the passed-on commands (VantrelLegendSort.cpp).
    void OnSortAsc();
    void OnSortDesc();
    void SortBySelection(BOOL ascending);
    void OnFilter();
    void SelectFieldByName(const CString& name);
    // The column options dialog stored the column's options (wParam: its column): the
    // sharing reports and graphs take the stored record; -1 when a report lacks the column.
    LRESULT OnColumnOptionsApplied(WPARAM wParam, LPARAM lParam);
    // Hands the command to the graph view.
    void OnGraphCommand(UINT id);
    // The graph view's update handler sets the item's state.
    // The passed-on graph commands and their update handlers after the legend's own.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    // The graph view's time-grouping commands reach the legend too; it ignores them.
    void OnTimeGroupingCommand(UINT) {}

    // Alternate views (VantrelLegendAltViews.cpp).
    // The catalogue's graphs over the report's statement, whatever their subtype; null
    // without a graph view.
    CReportCatalogListPtr GetAltViewCatalog();
    // Whether an alternate graph of the catalogue takes the command id.
    bool IsAltViewCommand(UINT commandId);
    // Fills the empty popup with the alternate views; with a context menu, puts the popup
    // ("Alternate views") and "Reset" at the top of its first submenu.
    void BuildAltViewsMenu(CMenu* menu, CMenu* contextMenu);
    // The popup the graph view's menu takes, made once.
    void BuildAltViewsPopup();
    // The command of the report's own graph.
    UINT GetResetCommandId() const;

    // Colours (VantrelLegendColors.cpp).
    void OnChangeColor();
    void OnChangePattern();
    void OnChangeWidgetColor();

    // Commands.
    void OnRemoveFieldFilter();
    void OnRemoveAllFilters();
    void OnChangeSQLParms();
    void OnAutoResizeColumns();
    LRESULT OnProgressMessage(WPARAM wParam, LPARAM lParam) { return CVantrelView::OnProgress(wParam, lParam); }
    // The view mixin's messages, as every view of the program takes them.
    LRESULT OnForwardLinkedMsg(WPARAM wParam, LPARAM lParam) { return ForwardToLinkedWindow(wParam, lParam); }
    LRESULT OnPostedMsgBoxMsg(WPARAM wParam, LPARAM lParam) { return OnPostedMsgBox(wParam, lParam); }
    LRESULT OnMessageBarTextMsg(WPARAM wParam, LPARAM lParam) { return OnMessageBarText(wParam, lParam); }
    LRESULT OnViewClassNameMsg(WPARAM wParam, LPARAM lParam) { return OnGetViewClassName(wParam, lParam); }
    LRESULT OnOwningFrameMsg(WPARAM wParam, LPARAM lParam) { return OnGetOwningFrameHwnd(wParam, lParam); }

    // The painters.
    void DrawHeading(CDC* dc, int& y, const CString& text, COLORREF pen, COLORREF textColor, COLORREF back);
    void DrawXRow(CDC* dc, int& y, int row);
    void DrawY1Row(CDC* dc, int& y, int row);
    void DrawY2Row(CDC* dc, int& y, int row);
    void DrawFlyoverRow(CDC* dc, int& y, int row);
    void DrawAvailRows(CDC* dc, int& y);
    void DrawSituationRow(CDC* dc, int& y, int row, const CString& key);
    void FillRowBackground(CDC* dc, int& y);
    void DisplaySituation();
    // Records a drawn line's text for the find pane.
    void AddRowText(CDC* dc, const CString& text);

    CVantrelQueryDefinition* m_pQueryDef = nullptr;
    CVantrelGraphDefinition* m_pGraphDef = nullptr;
    CVantrelFilterDlg* m_pFilterDlg = nullptr;
    CVantrelEditColumnDlg* m_pEditColumnDlg = nullptr;
    CString m_strDrawnFields;
    std::vector<CGraphField> m_vecRemovedFields;
    std::vector<unsigned int> m_arrAvailFieldDefs;
    // The alternate-views popup the graph view's menu takes (BuildAltViewsPopup).
    CMenu* m_pAltViewsMenu = nullptr;
    int m_iHeadingType = 2;
    int m_cxMax = 0;
    int m_cyRow = 0;
    int m_cxClient = 0, m_cyClient = 0;
    std::vector<int> m_vecSelX, m_vecSelY1, m_vecSelY2, m_vecSelFlyover, m_vecSelAvail;
    bool m_bSituationClicked = false;
    int m_iCurSituation = -1;
    int m_iCurX = -1, m_iCurY1 = -1, m_iCurY2 = -1, m_iCurFlyover = -1, m_iCurAvail = -1;
    int m_iDropX = 0, m_iDropY1 = 0, m_iDropY2 = 0, m_iDropFlyover = 0, m_iDropAvail = 0;
    int m_nSituationRows = 0, m_nXRows = 0, m_nY1Rows = 0, m_nY2Rows = 0, m_nFlyoverRows = 0, m_nAvailRows = 0;
    int m_ySituations = 0, m_yX = 0, m_yY1 = 0, m_yY2 = 0, m_yFlyover = 0, m_yAvail = 0;
    int m_iUseHatchings = 0;
    int m_iDragScroll = -1;
    std::vector<int> m_vecSituationIDs;
    CFont* m_pFont = nullptr;
    BOOL m_bInitialized = FALSE;
    BOOL m_bDragged = FALSE;
    POINT m_ptDragRect{};
    SIZE m_sizeDragRect{}, m_sizeDragOffset{};
    BOOL m_bDragRectShown = FALSE;
    CPoint m_ptMouse;
    CString m_strClickedText, m_strClickedField;
    CString m_strComponent;
    CVantrelToolTipCtrl m_tip;
    CString m_szTipText;
    int m_iTipMaxChars = 2500;
    int m_iTipInitialDelay = 1000;
    int m_iTipVisibleDelay = 10000;
    int m_iTipReshowDelay = 400;
    int m_bHideLegendTips = 0;
    int m_nHiddenFields = 0;
    std::vector<int> m_vecFindHits;
    std::vector<CString> m_vecRowTexts;
    bool m_bXChanged = false, m_bY1Changed = false, m_bY2Changed = false;
    bool m_bBusy = false;
    CPen m_penBlack;

protected:
    DECLARE_MESSAGE_MAP()
    // The tip follows the mouse without a button down.
    void OnWidgetCreated() override;
    int OnCreate(LPCREATESTRUCT create);
    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    void OnTimer(UINT_PTR id);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKeyUp(UINT key, UINT repeat, UINT flags);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);

private:
    class CLegendDropTarget : public COleDropTarget
    {
    public:
        explicit CLegendDropTarget(CVantrelLegendView* view) : m_pView(view) {}
        DROPEFFECT OnDragEnter(CWnd*, COleDataObject* data, DWORD keyState, CPoint point) override
        {
            return m_pView->OnDragEnter(data, keyState, point);
        }
        DROPEFFECT OnDragOver(CWnd*, COleDataObject* data, DWORD keyState, CPoint point) override
        {
            return m_pView->OnDragOver(data, keyState, point);
        }
        void OnDragLeave(CWnd*) override { m_pView->OnDragLeave(); }
        BOOL OnDrop(CWnd*, COleDataObject* data, DROPEFFECT effect, CPoint point) override
        {
            return m_pView->OnDrop(data, effect, point);
        }

    private:
        CVantrelLegendView* m_pView;
    };

    IGraphViewHost* Host();
    void ShowInformation(const CString& text);
    // The first refusal of a move to the section, empty when it may run.
    CString MoveRefusal(int destination);
    void MoveSelectedFields(int destination);
    void MarkChanged(int section);
    // A drag of this legend's own selection is running and the data is its own.
    bool IsOwnDrag(COleDataObject* data) const;
    CString DropRefusal();
    // The field index under document y in the section, -1 when none.
    int FieldAt(int y, int top, int rows, const std::vector<CGraphField>* drawnFrom) const;
    // Moves the focus with Down or Up as the keyboard does.
    void MoveFocus(UINT key);
    BOOL m_bOwnDrag = FALSE;
    // The closing steps of remove and keep: re-sort by value, clear, rebuild.
    void FinishFieldCommand();
    // Sets a member of every selected secondary field of the shared graphs.
    void SetSecondaryMember(const std::function<void(CGraphField&)>& set);
    // The row colours of the common steps: selection, emphasis, filter.
    void SetRowColors(CDC* dc, int y, bool selected, bool emphasis, const CString& column, bool highlightText);
    // Writes the text at the row and moves y and the layout members on.
    void FinishRow(CDC* dc, int& y, const CString& text);
    void WriteBackY1(int row, const CGraphField& field);
    void WriteBackY2(int row, const CGraphField& field);
    void DrawTimeBrackets(CDC* dc);
    // Draws the drawn fields of an axis list; each field not drawn lowers the row count.
    void DrawAxisRows(CDC* dc, int& y, const std::vector<CGraphField>& fields, int& rows,
                      void (CVantrelLegendView::*draw)(CDC*, int&, int));
    // The graph views sharing the legend, in pane order.
    std::vector<IGraphViewHost*> SharedHosts();
    void DrawFocusRect(const POINT& topLeft, const SIZE& size);
    bool IsSelected(const std::vector<int>& selection, int row) const;
    void RedrawNow();
    void RebuildReport();

    CLegendDropTarget m_dropTarget{this};
    // The situation list's colours by key, read at initial update: the list comes from
    // the local databases, which a paint must not wait for.
    std::map<CString, CString> m_mapSituationColors;
    CWnd* m_pCachedGraphView = nullptr;
    HWND m_hCachedGraphView = nullptr;
};

// The legend paired with the graph view, through its graph window or its merged
// window; null when none.
CVantrelLegendView* GetGraphLegendView(CWnd* graphView);
