#include "VantrelMsgBar.h"

#include "CDC.h"
#include "CDialog.h"
#include "CException.h"
#include "CFileDialogEx.h"
#include "CFrameWnd.h"
#include "CMFCVisualManager.h"
#include "CMenu.h"
#include "DrawingObjects.h"
#include "MessageRouting.h"
#include "ResourceIds.h"
#include "Screen.h"
#include "VantrelClipboard.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelResizer.h"
#include "VantrelWindow.h"
#include "VirtualListCtrl.h"
#include "WindowRouting.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CVantrelMsgBar, CMFCCaptionBar)

BEGIN_MESSAGE_MAP(CVantrelMsgBar, CMFCCaptionBar)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_TIMER()
ON_COMMAND(ID_MESSAGE_HISTORY_COPY, OnCopyHistory)
ON_COMMAND(ID_MESSAGE_HISTORY_EXPORT, OnExportHistory)
ON_COMMAND(ID_MESSAGE_HISTORY_CLEAR, OnClearHistory)
END_MESSAGE_MAP()

namespace
{
constexpr DWORD kTopAlignedPane = 0x2000;
constexpr int kInfoInset = 4;
constexpr int kTextOverhang = 100;
constexpr int kHoverDelayMs = 100;
constexpr int kIconSize = 16;
} // namespace

CVantrelMsgBar::CVantrelMsgBar(BOOL bInstaller) : m_bInstaller(bInstaller)
{
    m_uiBtnID = GetYesCommand();
    m_element1.m_nCommand = GetNoCommand();
    m_clrBarText = g_crWindowText;
    m_clrBarBackground = g_crWindow;
    m_bFlatBorder = TRUE;
    m_crInfoBackground = GetSysColor(COLOR_INFOBK);
}

CVantrelMsgBar::~CVantrelMsgBar()
{
    if (m_pHistoryList)
    {
        if (m_pHistoryList->GetSafeHwnd())
            m_pHistoryList->DestroyWindow();
        delete m_pHistoryList;
    }
    m_history.Clear();
}

BOOL CVantrelMsgBar::CreateMessageBar(DWORD style, CWnd* pParent, UINT nID, int nHeight, BOOL bMessageBarMode)
{
    if (!dynamic_cast<CFrameWnd*>(pParent) && !dynamic_cast<CDialog*>(pParent))
        throw CInvalidArgException();
    m_dwBarStyle |= kTopAlignedPane;
    m_nRequestedHeight = nHeight;
    if (!CWnd::Create(nullptr, "", (style & ~CBRS_ALIGN_ANY) | WS_CHILD, CRect(0, 0, 0, 0), pParent, nID))
        return FALSE;
    GetWidget()->setMouseTracking(true);
    if (auto* frame = dynamic_cast<CFrameWnd*>(pParent))
        frame->RecalcLayout();
    m_bIsMessageBarMode = bMessageBarMode;
    m_nBorderSize = 1;
    return TRUE;
}

int CVantrelMsgBar::OnCreate(LPCREATESTRUCT)
{
    if (CFont* font = KindFont())
        SetFont(font);
    return 0;
}

CFont* CVantrelMsgBar::KindFont() const
{
    return KindIsBold(m_nKind) ? static_cast<CFont*>(CVantrelPreferences::GetBoldFont())
                               : static_cast<CFont*>(CVantrelPreferences::GetFont());
}

COLORREF CVantrelMsgBar::KindBackground(int nKind, int nStyle)
{
    if (IsYesNoQuestion(static_cast<UINT>(nStyle)))
        return g_crHighlight;
    switch (nKind)
    {
    case 0:
        return g_crHighlight2;
    case 2:
        return GetSysColor(COLOR_INFOBK);
    case 4:
        return g_crHighlight;
    default:
        return g_crWindow;
    }
}

void CVantrelMsgBar::SetMessageButton(int nElement, const CString& strLabel, UINT nCommand,
                                      BarElementAlignment alignment)
{
    Element* element = nElement == 1 ? &m_element1 : nElement == 2 ? &m_element2 : nullptr;
    if (nElement == 0)
    {
        m_strBtnText = strLabel;
        m_uiBtnID = nCommand;
        m_btnAlignment = alignment;
        m_bBtnHasDropDownArrow = FALSE;
        if (!nCommand)
            m_rectButton.SetRectEmpty();
    }
    else if (element)
    {
        element->m_strLabel = strLabel;
        element->m_nCommand = nCommand;
        if (!nCommand)
            element->m_rect.SetRectEmpty();
    }
}

void CVantrelMsgBar::SetInfoMode(BOOL bOn, int nStyle)
{
    m_bIsMessageBarMode = bOn;
    m_nBorderSize = 1;
    m_nStyle = nStyle;
}

void CVantrelMsgBar::SetMessage(const CString& strText, BarElementAlignment alignment, int nKind)
{
    m_strMessage = strText;
    const COLORREF background = KindBackground(nKind, m_nStyle);
    m_clrBarBackground = background;
    if (nKind != m_nKind)
    {
        m_crInfoBackground = background;
        m_nKind = nKind;
        if (GetSafeHwnd())
            if (CFont* font = KindFont())
                SetFont(font);
    }
    if (strText.IsEmpty() || m_bInstaller)
    {
        SetText(strText, alignment);
        return;
    }
    SetText(m_history.Add(strText, QDateTime::currentDateTime()), alignment);
    if (m_bListShown)
        ShowHistoryList();
}

CSize CVantrelMsgBar::GetTextSize(CDC* pDC, const CString& strText)
{
    if (CFont* font = KindFont())
        pDC->SelectObject(font);
    return pDC->GetTextExtent(strText);
}

int CVantrelMsgBar::ComputeHeight()
{
    if (m_nRequestedHeight != -1)
        return m_nRequestedHeight;
    CClientDC dc(this);
    if (CFont* font = KindFont())
        dc.SelectObject(font);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    const int margin = GetSystemMetrics(SM_CXEDGE);
    const int iconHeight = m_hIcon ? kIconSize : 0;
    const int textHeight = metrics.tmHeight + (!m_strBtnText.IsEmpty() && m_bIsMessageBarMode ? 12 : 2);
    return std::max(iconHeight, textHeight) + m_nBorderSize + 2 * margin;
}

CSize CVantrelMsgBar::CalcFixedLayout(BOOL, BOOL)
{
    m_nCurrentHeight = ComputeHeight();
    return CSize(m_nCurrentHeight, m_nCurrentHeight);
}

bool CVantrelMsgBar::LayoutInputs::SameAs(const LayoutInputs& other) const
{
    return client == other.client && margin == other.margin && borderSize == other.borderSize &&
           elementOffset == other.elementOffset && requestedHeight == other.requestedHeight && icon == other.icon &&
           std::memcmp(&font, &other.font, sizeof(LOGFONT)) == 0 && textAlignment == other.textAlignment &&
           command1 == other.command1 && command2 == other.command2 && messageBarMode == other.messageBarMode &&
           text == other.text && buttonText == other.buttonText && label1 == other.label1 && label2 == other.label2;
}

CVantrelMsgBar::LayoutInputs CVantrelMsgBar::CurrentLayoutInputs()
{
    LayoutInputs inputs;
    GetClientRect(inputs.client);
    inputs.margin = GetSystemMetrics(SM_CXEDGE);
    inputs.borderSize = m_nBorderSize;
    inputs.elementOffset = m_nHorzElementOffset;
    inputs.requestedHeight = m_nRequestedHeight;
    inputs.icon = m_hIcon;
    if (CFont* font = KindFont())
        font->GetLogFont(&inputs.font);
    inputs.text = m_strText;
    inputs.textAlignment = m_textAlignment;
    inputs.buttonText = m_strBtnText;
    inputs.label1 = m_element1.m_strLabel;
    inputs.label2 = m_element2.m_strLabel;
    inputs.command1 = m_element1.m_nCommand;
    inputs.command2 = m_element2.m_nCommand;
    inputs.messageBarMode = m_bIsMessageBarMode;
    return inputs;
}

void CVantrelMsgBar::RecalcLayout()
{
    if (!GetSafeHwnd())
        return;
    LayoutInputs inputs = CurrentLayoutInputs();
    if (m_bLaidOut && inputs.SameAs(m_laidOut))
    {
        Invalidate();
        return;
    }
    m_laidOut = std::move(inputs);
    m_bLaidOut = true;
    m_nMargin = m_laidOut.margin;
    m_nCurrentHeight = ComputeHeight();
    CClientDC dc(this);
    const CRect client = m_laidOut.client;
    m_rectImage.SetRectEmpty();
    m_rectButton.SetRectEmpty();
    m_element1.m_rect.SetRectEmpty();
    m_element2.m_rect.SetRectEmpty();
    m_rectText.SetRectEmpty();
    if (client.IsRectEmpty())
        return;
    // A button is as wide as its label and a little room each side.
    const auto buttonWidth = [&](const CString& label)
    { return std::max<int>(GetSystemMetrics(SM_CXSIZE), GetTextSize(&dc, label).cx + 4 * m_nMargin + 6); };
    int x = client.left + m_nMargin;
    const int middle = client.top + client.Height() / 2;
    if (m_hIcon && m_nMargin * 2 + kIconSize <= client.Width())
    {
        m_rectImage = CRect(x, middle - kIconSize / 2, x + kIconSize, middle - kIconSize / 2 + kIconSize);
        x = m_rectImage.right;
    }
    int leftBound = x;
    if (!m_strBtnText.IsEmpty() && x + buttonWidth(m_strBtnText) + m_nMargin <= client.right)
    {
        m_rectButton = CRect(x, client.top, x + buttonWidth(m_strBtnText), client.bottom);
        x = m_rectButton.right;
        leftBound = x;
        for (Element* element : {&m_element1, &m_element2})
        {
            if (!element->m_nCommand)
                continue;
            element->m_rect = CRect(x + m_nHorzElementOffset, client.top,
                                    x + m_nHorzElementOffset + buttonWidth(element->m_strLabel), client.bottom);
            x = element->m_rect.right;
        }
    }
    const int start = x + m_nHorzElementOffset;
    const CSize size = GetTextSize(&dc, m_strText);
    int left = start;
    if (m_textAlignment == ALIGN_RIGHT)
        left = client.right - m_nMargin - size.cx;
    else if (m_textAlignment == ALIGN_CENTER)
        left = client.left + (client.Width() - size.cx) / 2;
    left = std::max({left, client.left + m_nMargin, leftBound});
    const int right = std::max(left, std::min<int>(left + size.cx, client.right - m_nMargin));
    m_rectText = CRect(left, middle - size.cy / 2, right, middle - size.cy / 2 + size.cy);
    m_rectInfo = m_bIsMessageBarMode ? client : CRect();
    Invalidate();
}

void CVantrelMsgBar::OnSize(UINT, int, int)
{
    RecalcLayout();
}

CVantrelMsgBar::Element CVantrelMsgBar::GetElement(int nElement) const
{
    if (nElement == 1)
        return m_element1;
    if (nElement == 2)
        return m_element2;
    Element button;
    button.m_strLabel = m_strBtnText;
    button.m_nCommand = m_uiBtnID;
    button.m_rect = m_rectButton;
    button.m_bEnabled = m_bBtnEnabled;
    button.m_bHighlighted = m_bIsBtnHighlighted;
    button.m_bPressed = m_bIsBtnPressed;
    return button;
}

void CVantrelMsgBar::OnDrawBackground(CDC* dc, CRect rect)
{
    dc->FillSolidRect(&rect, m_clrBarBackground);
    if (m_bIsMessageBarMode && !m_rectInfo.IsRectEmpty())
    {
        CRect info = m_rectInfo;
        info.DeflateRect(kInfoInset, kInfoInset);
        dc->FillSolidRect(&info, m_crInfoBackground);
    }
}

void CVantrelMsgBar::OnDrawBorder(CDC* dc, CRect rect)
{
    m_clrBarBorder = g_crWindow;
    rect.InflateRect(2, 2);
    if (!m_bFlatBorder)
        dc->Draw3dRect(&rect, m_clrBarBorder, m_clrBarBorder);
}

void CVantrelMsgBar::OnDrawText(CDC* dc, CRect rect, const CString& text)
{
    rect.right += kTextOverhang;
    dc->DrawText(text, &rect, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void CVantrelMsgBar::OnDrawButton(CDC* dc, CRect rect, const CString& label, BOOL enabled)
{
    DrawMessageButton(dc, rect, label, enabled, 0);
}

void CVantrelMsgBar::DrawMessageButton(CDC* pDC, CRect rect, const CString& strLabel, BOOL bEnabled, int nElement)
{
    m_nCurrentElement = nElement;
    const Element element = GetElement(nElement);
    CMFCVisualManager* manager = CMFCVisualManager::GetInstance();
    const COLORREF text = manager->OnFillCaptionBarButton(pDC, this, rect, element.m_bPressed, element.m_bHighlighted,
                                                          !bEnabled, FALSE, FALSE);
    CRect label = rect;
    label.DeflateRect(m_nHorzElementOffset, 0);
    pDC->SetTextColor(text != static_cast<COLORREF>(-1) ? text : m_clrBarText);
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(strLabel, &label, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    if (element.m_nCommand && bEnabled)
        manager->OnDrawCaptionBarButtonBorder(pDC, this, rect, element.m_bPressed, element.m_bHighlighted, !bEnabled,
                                              FALSE, FALSE);
}

void CVantrelMsgBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    OnDrawBackground(&dc, client);
    OnDrawBorder(&dc, client);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_clrBarText != static_cast<COLORREF>(-1) ? m_clrBarText : GetSysColor(COLOR_BTNTEXT));
    if (CFont* font = KindFont())
        dc.SelectObject(font);
    OnDrawImage(&dc, m_rectImage);
    OnDrawText(&dc, m_rectText, m_strText);
    if (!m_rectButton.IsRectEmpty())
        DrawMessageButton(&dc, m_rectButton, m_strBtnText, m_bBtnEnabled, 0);
    if (!m_element1.m_rect.IsRectEmpty())
        DrawMessageButton(&dc, m_element1.m_rect, m_element1.m_strLabel, m_element1.m_bEnabled, 1);
    if (!m_element2.m_rect.IsRectEmpty())
        DrawMessageButton(&dc, m_element2.m_rect, m_element2.m_strLabel, m_element2.m_bEnabled, 2);
}

BOOL& CVantrelMsgBar::Pressed(int nElement)
{
    return nElement == 1 ? m_element1.m_bPressed : nElement == 2 ? m_element2.m_bPressed : m_bIsBtnPressed;
}

void CVantrelMsgBar::RepaintElement(int nElement)
{
    const CRect rect = GetElement(nElement).m_rect;
    if (!rect.IsRectEmpty())
        InvalidateRect(&rect);
}

void CVantrelMsgBar::UpdateHover(Element& element, CRect rect, CPoint point, UINT flags)
{
    if (!element.m_nCommand || !element.m_bEnabled)
        return;
    const BOOL over = rect.PtInRect(point);
    if (over == element.m_bHighlighted)
        return;
    element.m_bHighlighted = over;
    element.m_bPressed = over && (flags & MK_LBUTTON);
    InvalidateRect(&rect);
}

void CVantrelMsgBar::UpdateHighlights(CPoint point, UINT flags)
{
    Element button = GetElement(0);
    UpdateHover(button, m_rectButton, point, flags);
    m_bIsBtnHighlighted = button.m_bHighlighted;
    m_bIsBtnPressed = button.m_bPressed;
    UpdateHover(m_element1, m_element1.m_rect, point, flags);
    UpdateHover(m_element2, m_element2.m_rect, point, flags);
}

void CVantrelMsgBar::OnMouseMove(UINT flags, CPoint point)
{
    UpdateHighlights(point, flags);
    if (!m_bLeaveTracked)
    {
        TRACKMOUSEEVENT track{};
        track.cbSize = sizeof(track);
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = GetSafeHwnd();
        m_bLeaveTracked = TrackMouseEvent(&track);
    }
    // The history drops down over the text, never over a button the pointer is on: a
    // click there answers only the button.
    if (IsOverButton())
    {
        KillTimer(kHoverTimer);
        HideHistoryList();
    }
    else if (!m_bListShown && !m_bInstaller)
        SetTimer(kHoverTimer, kHoverDelayMs, nullptr);
}

bool CVantrelMsgBar::IsOverButton() const
{
    return m_bIsBtnHighlighted || m_element1.m_bHighlighted || m_element2.m_bHighlighted;
}

void CVantrelMsgBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kHoverTimer)
    {
        Default();
        return;
    }
    KillTimer(kHoverTimer);
    ShowHistoryList();
}

void CVantrelMsgBar::OnMouseLeave()
{
    m_bLeaveTracked = FALSE;
    for (int element = 0; element < 3; ++element)
    {
        const Element state = GetElement(element);
        if (!state.m_bHighlighted && !state.m_bPressed)
            continue;
        if (element == 0)
            m_bIsBtnHighlighted = m_bIsBtnPressed = FALSE;
        else
        {
            Element& own = element == 1 ? m_element1 : m_element2;
            own.m_bHighlighted = own.m_bPressed = FALSE;
        }
        RepaintElement(element);
    }
    HideHistoryList();
    KillTimer(kHoverTimer);
}

void CVantrelMsgBar::OnLButtonDown(UINT, CPoint point)
{
    CloseActivePopupMenu();
    if (!GetParent())
        return;
    // A press without a move before it (the first click after the bar appeared).
    UpdateHighlights(point, 0);
    for (const int element : {1, 2, 0})
    {
        const Element state = GetElement(element);
        if (state.m_nCommand && state.m_bEnabled && state.m_bHighlighted)
        {
            KillTimer(kHoverTimer);
            HideHistoryList();
            Pressed(element) = TRUE;
            RepaintElement(element);
            return;
        }
    }
}

CVantrelResizer* CVantrelMsgBar::GetAnswerTarget() const
{
    return dynamic_cast<CVantrelResizer*>(GetParent());
}

void CVantrelMsgBar::OnLButtonUp(UINT, CPoint point)
{
    if (!GetParent())
        return;
    if (!m_rectImage.IsRectEmpty() && m_rectImage.PtInRect(point))
        InvalidateRect(&m_rectImage);
    // A release outside the pressed button answers nothing; a press on Yes without a
    // question must not leave an answer for the next question to take.
    const bool question = IsYesNoQuestion(static_cast<UINT>(m_nStyle));
    if (m_element2.m_bPressed)
    {
        m_element2.m_bPressed = FALSE;
        RepaintElement(2);
    }
    else if (m_element1.m_bPressed)
    {
        m_element1.m_bPressed = FALSE;
        RepaintElement(1);
        if (question && m_element1.m_rect.PtInRect(point))
            if (CVantrelResizer* target = GetAnswerTarget())
                target->OnNo();
    }
    else if (m_bIsBtnPressed)
    {
        m_bIsBtnPressed = FALSE;
        RepaintElement(0);
        if (question && m_rectButton.PtInRect(point))
            if (CVantrelResizer* target = GetAnswerTarget())
                target->OnYes();
    }
}

void CVantrelMsgBar::OnLButtonDblClk(UINT, CPoint)
{
    CloseActivePopupMenu();
}

CWnd* CVantrelMsgBar::GetMainFrameParent() const
{
    CWnd* parent = GetParent();
    auto* window = dynamic_cast<IVantrelWindow*>(parent);
    return window && window->GetWindowKind() == WindowKind::MainFrame ? parent : nullptr;
}

CVirtualListCtrl* CVantrelMsgBar::GetHistoryList() const
{
    return m_pHistoryList && IsWindow(m_hHistoryList) ? m_pHistoryList : nullptr;
}

void CVantrelMsgBar::ShowHistoryList()
{
    if (m_bInstaller)
        return;
    CWnd* frame = GetMainFrameParent();
    if (!GetHistoryList() && frame)
    {
        if (!m_pHistoryList)
            m_pHistoryList = new CVirtualListCtrl;
        if (m_pHistoryList->Create(nullptr, "", WS_CHILD | WS_BORDER | LVS_REPORT | LVS_SINGLESEL,
                                   CRect(0, 0, 300, 300), frame, kHistoryListId))
        {
            m_hHistoryList = m_pHistoryList->GetSafeHwnd();
            m_pHistoryList->Init(frame);
            m_pHistoryList->InsertColumn(0, "Time", LVCFMT_LEFT);
            m_pHistoryList->InsertColumn(1, "Message", LVCFMT_LEFT);
        }
    }
    CVirtualListCtrl* list = GetHistoryList();
    if (!list)
        return;
    list->DeleteAllItems();
    const auto& entries = m_history.Entries();
    if (entries.size() < 2)
        return;
    int row = 0;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry, ++row)
    {
        list->InsertItem(row, entry->Left(CMessageHistory::kStampChars).GetString());
        list->SetItemText(row, 1, entry->Mid(CMessageHistory::kStampChars).GetString());
    }
    CRect first;
    list->GetItemRect(0, &first, 0);
    const int shown = std::min<int>(static_cast<int>(entries.size()), kMaxListRows);
    m_nListHeight = std::min(first.top + first.Height() * shown + 2, kMaxListHeight);
    list->AutoSizeColumns(TRUE, TRUE);
    if (!frame)
        return;
    CRect bar;
    GetWindowRect(&bar);
    frame->ScreenToClient(&bar);
    list->SetWindowPos(nullptr, bar.left, bar.bottom, bar.Width(), m_nListHeight, SWP_SHOWWINDOW);
    list->BringWindowToTop();
    m_bListShown = TRUE;
}

void CVantrelMsgBar::HideHistoryList()
{
    if (CVirtualListCtrl* list = GetHistoryList())
        list->ShowWindow(SW_HIDE);
    m_bListShown = FALSE;
}

void CVantrelMsgBar::OnRButtonDown(UINT, CPoint point)
{
    Default();
    if (m_bInstaller)
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_MESSAGE_BAR_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    ClientToScreen(&point);
    TrackContextMenuCommand(popup, this, point.x, point.y, TRUE, FALSE);
}

void CVantrelMsgBar::OnCopyHistory()
{
    CWnd* frame = GetMainFrameParent();
    if (!frame || !GetSafeHwnd())
        return;
    if (m_history.IsEmpty())
    {
        SetMessage("No messages to copy.", ALIGN_LEFT, 0);
        return;
    }
    CopyFormattedTextToClipboard(frame->GetSafeHwnd(), m_history.CopyText());
}

void CVantrelMsgBar::OnExportHistory()
{
    if (m_history.IsEmpty())
    {
        SetMessage("No messages to export.", ALIGN_LEFT, 0);
        return;
    }
    CFileDialogEx dialog(FALSE, ".csv", "MessageHistory.csv", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         "CSV Files (*.csv)|*.csv|Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    ExportHistory(dialog.GetPathName());
}

BOOL CVantrelMsgBar::ExportHistory(const CString& strPath)
{
    CString error;
    const int count = static_cast<int>(m_history.GetCount());
    if (!m_history.ExportCsv(strPath, error))
    {
        SetMessage(CString::Formatted("Export failed: %s", error), ALIGN_LEFT, 0);
        return FALSE;
    }
    SetMessage(CString::Formatted("Successfully exported %d messages to %s", count, strPath), ALIGN_LEFT, 1);
    return TRUE;
}

void CVantrelMsgBar::OnClearHistory()
{
    m_history.Clear();
    SetMessage("Message history cleared", ALIGN_LEFT, 0);
}
