#pragma once
// The one-line message bar of the main window and the data-viewer frames: the message
// in the colour of its kind, inline Yes and No buttons for a question, a time-stamped
// history that drops down under the bar while the mouse rests on it, and a menu that
// copies, exports or clears that history. The installer's form shows messages as given,
// with its own Yes/No ids and no history.
#include "CMFCCaptionBar.h"
#include "CaptionElement.h"
#include "Gdi.h"
#include "MessageHistory.h"

class CVirtualListCtrl;
class CVantrelResizer;

class CVantrelMsgBar : public CMFCCaptionBar
{
    DECLARE_DYNAMIC(CVantrelMsgBar)
public:
    using Element = CCaptionElement;

    static constexpr UINT kHistoryListId = 2001;
    static constexpr UINT kHoverTimer = 32;
    static constexpr int kMaxListRows = 20;
    static constexpr int kMaxListHeight = 600;

    explicit CVantrelMsgBar(BOOL bInstaller = FALSE);
    ~CVantrelMsgBar() override;

    // The parent must be a frame or a dialog (else CInvalidArgException).
    BOOL CreateMessageBar(DWORD style, CWnd* pParent, UINT nID, int nHeight, BOOL bMessageBarMode);
    // Element 0 is the library button; a command of 0 removes the element at the next layout.
    void SetMessageButton(int nElement, const CString& strLabel, UINT nCommand, BarElementAlignment alignment);
    void SetInfoMode(BOOL bOn, int nStyle);
    void SetMessage(const CString& strText, BarElementAlignment alignment, int nKind);
    void RecalcLayout() override;
    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    // The height the layout gives the bar with its font, icon and buttons.
    int ComputeHeight();

    // The background of a message by its style and kind.
    static COLORREF KindBackground(int nKind, int nStyle);
    static BOOL KindIsBold(int nKind) { return nKind != 1; }

    CString GetMessageText() const { return m_strMessage; }
    int GetKind() const { return m_nKind; }
    // The colour of the info area's brush.
    COLORREF GetInfoBackground() const { return m_crInfoBackground; }
    int GetStyle() const { return m_nStyle; }
    const CMessageHistory& GetHistory() const { return m_history; }
    // Element 0 reads the library button's fields.
    Element GetElement(int nElement) const;
    CVirtualListCtrl* GetHistoryList() const;
    BOOL IsHistoryListShown() const { return m_bListShown; }
    BOOL IsInstallerForm() const { return m_bInstaller; }
    UINT GetYesCommand() const { return m_bInstaller ? kInstallerYes : kYes; }
    UINT GetNoCommand() const { return m_bInstaller ? kInstallerNo : kNo; }

    virtual void DrawMessageButton(CDC* pDC, CRect rect, const CString& strLabel, BOOL bEnabled, int nElement);
    void OnDrawBackground(CDC* dc, CRect rect) override;
    void OnDrawBorder(CDC* dc, CRect rect) override;
    void OnDrawText(CDC* dc, CRect rect, const CString& text) override;
    void OnDrawButton(CDC* dc, CRect rect, const CString& label, BOOL enabled) override;
    CSize GetTextSize(CDC* pDC, const CString& strText);

    int OnCreate(LPCREATESTRUCT create);
    void OnPaint();
    void OnSize(UINT type, int cx, int cy);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    void OnCopyHistory();
    void OnExportHistory();
    void OnClearHistory();
    // The history as CSV into the file; its result reaches the bar as a message.
    BOOL ExportHistory(const CString& strPath);

    int m_nCurrentElement = 0;

protected:
    DECLARE_MESSAGE_MAP()

private:
    static constexpr UINT kYes = 1169;
    static constexpr UINT kNo = 1129;
    static constexpr UINT kInstallerYes = 2496;
    static constexpr UINT kInstallerNo = 2497;

    // The frame or wizard whose question the buttons answer.
    CVantrelResizer* GetAnswerTarget() const;
    // The parent when it is one of the program's main frames.
    CWnd* GetMainFrameParent() const;
    CFont* KindFont() const;
    void ShowHistoryList();
    void HideHistoryList();
    void UpdateHover(Element& element, CRect rect, CPoint point, UINT flags);
    void UpdateHighlights(CPoint point, UINT flags);
    // The pointer is on an enabled button or element.
    bool IsOverButton() const;
    BOOL& Pressed(int nElement);
    void RepaintElement(int nElement);

    BOOL m_bInstaller;
    int m_nKind = 1;
    int m_nStyle = 0;
    int m_nRequestedHeight = -1;
    CString m_strMessage;
    Element m_element1;
    Element m_element2;
    COLORREF m_crInfoBackground;
    CMessageHistory m_history;
    CVirtualListCtrl* m_pHistoryList = nullptr;
    HWND m_hHistoryList = nullptr;
    BOOL m_bListShown = FALSE;
    int m_nListHeight = kMaxListHeight;
    BOOL m_bLeaveTracked = FALSE;

    // What the last layout was made from: a layout from the same inputs is skipped.
    struct LayoutInputs
    {
        CRect client;
        int margin = 0;
        int borderSize = 0;
        int elementOffset = 0;
        int requestedHeight = 0;
        HICON icon = nullptr;
        LOGFONT font{};
        CString text;
        BarElementAlignment textAlignment = ALIGN_LEFT;
        CString buttonText;
        CString label1;
        CString label2;
        UINT command1 = 0;
        UINT command2 = 0;
        BOOL messageBarMode = FALSE;
        bool SameAs(const LayoutInputs& other) const;
    };
    LayoutInputs CurrentLayoutInputs();
    LayoutInputs m_laidOut;
    bool m_bLaidOut = false;
};
