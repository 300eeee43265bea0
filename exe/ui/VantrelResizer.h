#pragma once
// The layout mixin of the program's dialogs, pages, sheets, panes and frames: it keeps
// the owner's controls with their anchoring fractions and lays them out again in one
// batch when the client size, the font or the resize mode changes.
#include "CRect.h"
#include "CString.h"
#include "ResizeControl.h"
#include "ResizeLayout.h"
#include "VantrelWindow.h"
#include "WindowStyles.h"

#include <QtGui/QImage>

#include <atomic>
#include <map>
#include <vector>

class CButton;
class CComboBox;
class CCopyOptions;
class CDC;
class CEdit;
class CListCtrl;
class CRichEditCtrl;
class CVantrelFont;
class CWnd;
class QEventLoop;

class CVantrelResizer : public IErrorLine
{
public:
    CVantrelResizer(CWnd* pOwner, int);
    ~CVantrelResizer() override;
    CVantrelResizer(const CVantrelResizer&) = delete;
    CVantrelResizer& operator=(const CVantrelResizer&) = delete;

    // Once the owner's controls exist; -1 keeps the desktop as the largest client size.
    void InitResizer(int nMaxWidth = -1, int nMaxHeight = -1);
    // The base sets up the grid; overrides then place their controls.
    virtual void InitResizeLayout(BOOL bFirstPass);
    void PlaceControl(int nID, double dLeft, double dTop, double dRight, double dBottom, BOOL bFirstPass,
                      double dRow = -1, CWnd* pWnd = nullptr, int nOption = 0);
    void AddControl(int nID, double dLeft, double dTop, double dRight, double dBottom, double dRow = -1,
                    CWnd* pWnd = nullptr, int nOption = 0);
    void AddChildWindow(CWnd* pWnd, const RECT& rect, double dRow);
    // Places a control from one grid row to another (rows of the current grid).
    void PlaceInRows(int nID, double dLeft, double dRight, double dTopRow, double dBottomRow, BOOL bFirstPass,
                     int nOption = 0);
    // Places a control over grid columns first to last of one grid row.
    void PlaceInCells(UINT nID, int nFirstColumn, int nLastColumn, double dRow, BOOL bFirstPass);
    // Column break k (1 …) of the current grid.
    double Break(int k) const { return m_grid.m_dColumnBreak[k - 1]; }
    BOOL RepositionControls(BOOL bRedraw);
    // Shifts the owner's children down by dy (up for a negative dy) and lays out.
    BOOL MoveControls(int dy);
    // Makes room for a bar of height dy over the template's client area: the owner grows
    // by dy, its controls keep their places relative to the area, then move down by dy.
    BOOL MoveControlsBelowBar(int dy);
    int ComputeResizeScale();

    CWnd* GetControl(int nID) const;
    // The registered control of the id when it is of the class, else null.
    CComboBox* GetComboBox(int nID) const;
    CEdit* GetEdit(int nID) const;
    CListCtrl* GetListCtrl(int nID) const;
    CRichEditCtrl* GetRichEdit(int nID) const;
    // The number of items a drop-down list shows (preference "DropDownListItems"; values
    // below 5 and texts that are no number give 30).
    static int DropDownListItems();
    // Read-only edits among the controls get the grey background and its brush; null
    // for any other control.
    HBRUSH OnCtlColorReadOnlyEdit(CDC* pDC, CWnd* pWnd);
    // Drops the selection of every registered edit, combo edit and rich edit.
    void ClearEditSelections();
    // {0, 0, widest right, lowest bottom} of the controls, lists counted with every item.
    void GetLayoutExtent(RECT* rect) const;
    CResizeControl* FindControlEntry(int nID) const;
    int GetControlAt(POINT point) const;
    int GetRowCount() const;
    BOOL IsOwnControl(CWnd* pWnd) const;
    CWnd* GetOwnerWnd() const;
    void SetOwnerWnd(CWnd* pOwner);
    void GetMinTrackSize(MINMAXINFO* info) const;

    // The owner's window rectangle per window name and screen DPI.
    virtual void SaveWindowPosition();
    virtual void RestoreWindowPosition();
    // The section the positions are kept in.
    CString GetPositionSection() const;
    // Whether a restore centres the owner instead of moving it to the saved rectangle.
    static bool MustCentreOnRestore(const RECT& saved, const RECT& savedDesktop, const RECT& desktop,
                                    const CSize& currentSize, const RECT* monitor);

    // The error line: the base stores the text and forwards it to the owning main
    // frame's message history; the window bases show it in their message bar.
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;
    int ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind, int value,
                       BOOL flag) override;
    virtual BOOL ResetMessageBar();
    virtual void OnYes();
    virtual void OnNo();
    virtual BOOL IsWaitingForAnswer() const { return m_bWaitingForAnswer != 0; }
    // Asks inline with Yes and No buttons under the message bar; with wait it runs a
    // nested loop until the answer, the parent's destruction or the time-out.
    int CreateYesNoButtons(CWnd* pParent, BOOL bWait);
    void SetMessageBar(CWnd* pMessageBar);
    CWnd* GetMessageBar() const;
    // The longest wait for an answer; tests shorten it.
    static void SetAnswerTimeout(int milliseconds);

    // One registered list takes the whole window, or everything comes back (F9).
    void ToggleMaximizedList(CWnd* pList);
    BOOL IsMaximizedList() const { return m_bMaximizedList; }
    // The registered controls row by row: CF_TEXT gives plain text, the registered
    // "HTML Format" HTML; any other format the empty text.
    CString GetDialogAsHTML(UINT nFormat);
    // The text that reopens the window, and its caption; empty in the base. The text is
    // the bookmark half of GetBookmarkInfo, which windows with a bookmark override.
    virtual CString GetBookmarkText();
    virtual void GetBookmarkInfo(CString& strTitle, CString& strBookmark);
    virtual CString GetCaptionText();

    // The balloon of a control's tip: title (with the information icon), body and size.
    struct CTipBalloon
    {
        CString m_strTitle;
        CString m_strBody;
        CSize m_size;
    };

    // Per-control tooltips: two blanks in a text start a new line.
    int AddToolTip(int nID, CString text, int nOption);
    // The same with the text of a string resource.
    int AddResourceToolTip(int nID, UINT nStringId, int nOption);
    // Fills the balloon of the control's tip as it is about to show: option -1 gives
    // the program's title alone; otherwise the source control (the option when at
    // least 1, else the id) gives the title and its registered text the body, and the
    // size is measured with the tip's font. FALSE when no balloon is set (owner gone,
    // a popup menu open, HideGUITips 1, the program closing).
    BOOL ShowToolTipFor(int nID, CTipBalloon& balloon);
    // A notification that a control's tip is about to show (TTN_SHOW) fills its balloon;
    // false for every other notification.
    bool ShowToolTipOnShow(LPARAM lParam);
    void RemoveToolTip(int nID);
    CString GetToolTipText(int nID) const;
    // The caption the tip shows as its title: the control's own, or that of the control
    // its option names; empty for the id that never has one.
    CString GetToolTipTitle(int nID) const;
    void DestroyToolTips();
    // Takes a new program font; the owners give it to their controls and lay out again.
    virtual void ApplyFont(CVantrelFont* pFont);
    CVantrelFont* GetResizerFont() const { return m_pFont; }

    // The owner's small icon, a resource id: remembered, and set on the owner's window
    // (16 × 16, WM_SETICON) once it exists.
    void SetSmallIcon(UINT nIconId);
    UINT GetSmallIcon() const { return m_nSmallIconId; }

    virtual BOOL IsInitialised() const { return m_bInitialised; }
    virtual BOOL IsSizing() const { return m_bSizing; }
    // The window's current image, shown in place of the controls while it is sized
    // interactively; FALSE when there is no window to take it from.
    BOOL TakeSnapshot();
    void DeleteSnapshot() { m_imgSnapshot = QImage(); }
    const QImage& GetSnapshot() const { return m_imgSnapshot; }
    virtual BOOL IsFirstLayoutPending() const { return m_bFirstLayoutPending; }
    virtual BOOL HasMissingControl() const { return m_bMissingControl; }

    // The process-wide resize mode (0 … 4) and the frame reference size.
    static void SetResizeMode(int mode);
    static int GetResizeMode();
    static void SetFrameReferenceSize(int width, int height);
    // While a window is dragged its controls are laid out at most once per this many
    // milliseconds (0: at every move), and once when the drag ends.
    static constexpr int kDefaultRedrawRate = 500;
    static void SetRedrawRate(int milliseconds);
    static int GetRedrawRate();
    // The largest share (0 … 1] of a sheet's or dialog's client height that a list control
    // takes; a share outside that range keeps the default.
    static constexpr double kDefaultListMaxShare = 0.97;
    static void SetListMaxShare(double share);
    static double GetListMaxShare();

    int m_nMinWidth = 0;
    int m_nMinHeight = 0;
    int m_nMaxWidth = -1;
    int m_nMaxHeight = -1;
    BOOL m_bMissingControl = FALSE;
    CRect m_rectDesign;
    CRect m_rectReference;
    CRect m_rectClient;
    std::vector<CResizeControl*> m_vecControls;
    BOOL m_bFrameLayout = FALSE;
    BOOL m_bIsSheet = FALSE;
    BOOL m_bInitialised = FALSE;
    BOOL m_bRestoreSnapshotRects = FALSE;
    BOOL m_bScaleChanged = FALSE;
    BOOL m_bFirstLayoutPending = TRUE;
    BOOL m_bSizing = FALSE;
    QImage m_imgSnapshot;
    BOOL m_bMaximizedList = FALSE;
    BOOL m_bComboWidthsDone = FALSE;
    BOOL m_bUseFixedFont = FALSE;
    std::map<int, int> m_mapTipOption;
    std::map<int, CString> m_mapTipText;
    // While set, the windows' message bars show nothing.
    BOOL m_bSuppressErrors = FALSE;
    // Rows, columns, breaks and the scale of the last grid set-up.
    ResizeGrid m_grid;
    double m_dCurrentRow = 0;
    double m_dPreviousScale = 1;
    int m_nOriginalFontPoints = 0;

    CString m_strLastError;
    int m_nErrorKind = -1;
    int m_nErrorCode = 0;
    int m_nErrorType = 0;
    BOOL m_bShowingLoadingText = FALSE;
    int m_nLineHeight = 23;
    std::atomic<int> m_bYesPressed{0};
    std::atomic<int> m_bNoPressed{0};
    std::atomic<int> m_bWaitingForAnswer{0};

protected:
    // The point size of the program font, which decides the scale.
    virtual int GetFontPoints() const;
    // The owner's name in the position section: its run-time class name.
    virtual CString GetPositionName() const;
    // The nested loop of a question: it ends at Yes, No, EndWait, the parent's end or
    // the time-out; ID_MESSAGE_BAR_YES only when Yes was pressed and the parent lives.
    int WaitForAnswer(CWnd* pParent);
    void EndWait();

private:
    // The widest item of each combo box as its drop-down width, once per font.
    void SetComboDropWidths();
    CString TextCell(const CResizeControl& control, CWnd* window, const CCopyOptions& options);
    CString HtmlCell(const CResizeControl& control, CWnd* window, const CCopyOptions& options);
    void DeleteYesNoButtons();
    CWnd* FindOwner() const;
    CWnd* FindControlWindow(const CResizeControl& control) const;

    CWnd* m_pOwner = nullptr;
    HWND m_hOwner = nullptr;
    HWND m_hMessageBar = nullptr;
    CButton* m_pYesButton = nullptr;
    CButton* m_pNoButton = nullptr;
    QEventLoop* m_pAnswerLoop = nullptr;
    CVantrelFont* m_pFont = nullptr;
    UINT m_nSmallIconId = 0;
};
