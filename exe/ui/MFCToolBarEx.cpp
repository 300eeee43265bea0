#include "MFCToolBarEx.h"

#include "MainFrameLink.h"
#include "ThreadHelpers.h"
#include "UiIds.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelToolTipCtrl.h"
#include "WindowRouting.h"

#include "CCmdUI.h"
#include "Cursor.h"
#include "ResourceStrings.h"

IMPLEMENT_DYNAMIC(CMFCToolBarEx, CMFCToolBar)

BEGIN_MESSAGE_MAP(CMFCToolBarEx, CMFCToolBar)
ON_WM_CREATE()
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFF, OnNeedTipText)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_CLOSE()
ON_UPDATE_COMMAND_UI(ID_INDICATOR_PROMPT, OnUpdatePrompt)
END_MESSAGE_MAP()

namespace
{
CString CommandString(UINT id)
{
    QString text;
    resources::LoadStringText(id, text);
    return CString(text);
}
} // namespace

CMFCToolBarEx::CMFCToolBarEx() : m_bHideTips(CVantrelPreferences::GetInt("HideToolbarTips", 0) == 1 ? TRUE : FALSE) {}

CVantrelToolTipCtrl* CMFCToolBarEx::GetVantrelToolTip() const
{
    return dynamic_cast<CVantrelToolTipCtrl*>(m_pToolTip);
}

void CMFCToolBarEx::ApplyTipLimits()
{
    if (!m_pToolTip || !m_pToolTip->GetSafeHwnd())
        return;
    m_pToolTip->SetMaxTipWidth(CVantrelPreferences::GetTipMaxWidth());
    CVantrelToolTipCtrl::ApplyDelays(*m_pToolTip);
}

BOOL CMFCToolBarEx::CreateEx(CWnd* parent, DWORD controlStyle, DWORD style, CRect borders, UINT id)
{
    if (!GetApp())
        return FALSE;
    if (!CMFCToolBar::CreateEx(parent, controlStyle, style, borders, id))
        return FALSE;
    if (!m_pToolTip || !m_pToolTip->GetSafeHwnd())
        return TRUE;
    ApplyTipLimits();
    m_pToolTip->SetTipBkColor(RGB(255, 255, 255));
    if (CVantrelPreferences::GetInt("TipUseVantrelFont", 0) == 1)
    {
        CVantrelFont* font = CVantrelPreferences::GetFont();
        m_pToolTip->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font->GetSafeHandle()), TRUE);
        m_pToolTip->SetTipTextColor(font->m_clrFont);
    }
    else
        m_pToolTip->SetTipTextColor(0);
    return TRUE;
}

int CMFCToolBarEx::OnCreate(LPCREATESTRUCT)
{
    if (!GetApp())
        return -1;
    Default();
    PrepareButtons();
    // The toolbar speaks through the program's tooltip instead of the library's.
    DeleteToolTip();
    auto* tip = new CVantrelToolTipCtrl;
    m_pToolTip = tip;
    if (tip->Create(this, TTS_ALWAYSTIP | TTS_NOPREFIX))
    {
        tip->Activate(TRUE);
        tip->SetMaxTipWidth(GetMaxToolTipWidth());
    }
    JoinToolbarList();
    return 0;
}

BOOL CMFCToolBarEx::OnNeedTipText(UINT id, NMHDR* header, LRESULT* result)
{
    if (IsClosingOrInvalidWindow(GetSafeHwnd()))
        return FALSE;
    CWnd* focus = CWnd::GetFocus();
    if (m_bHideTips || !focus || GetParent() != focus->GetTopLevelParent())
        return FALSE;
    ApplyTipLimits();
    POINT cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    const int index = HitTest(CPoint(cursor));
    if (index < 0 || GetItemID(index) == 0)
        return FALSE;
    const CString command = CommandString(GetItemID(index));
    const int lineBreak = command.Find('\n');
    if (lineBreak >= 0)
    {
        const CString tip = command.Mid(lineBreak + 1);
        if (CVantrelToolTipCtrl* rich = GetVantrelToolTip(); rich && !tip.IsEmpty())
            rich->SetLabel(tip);
    }
    return CMFCToolBar::OnNeedTipText(id, header, result);
}

void CMFCToolBarEx::OnMouseMove(UINT flags, CPoint point)
{
    CMFCToolBar::OnMouseMove(flags, point);
    const int index = HitTest(point);
    if (index >= 0 && GetItemID(index) != 0 && index != m_nLastHotButton)
    {
        m_nLastHotButton = index;
        m_strHotPrompt = CommandString(GetItemID(index));
        if (auto* frame = dynamic_cast<CMainFrameLink*>(GetParentFrame()))
            frame->SetStatusBarText(m_strHotPrompt, 0, TRUE);
    }
    HideTabPreviews();
}

void CMFCToolBarEx::OnLButtonDown(UINT flags, CPoint point)
{
    CMFCToolBar::OnLButtonDown(flags, point);
    CloseActivePopupMenu();
    HideTabPreviews();
}

void CMFCToolBarEx::OnClose()
{
    if (CVantrelToolTipCtrl* tip = GetVantrelToolTip(); tip && tip->GetSafeHwnd())
        tip->RemoveAllTools(FALSE);
    Default();
}

void CMFCToolBarEx::OnUpdatePrompt(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetText(m_strHotPrompt.GetString());
}

int CMFCToolBarEx::ReplaceButton(UINT commandId, const CMFCToolBarButton& button, BOOL all)
{
    int replaced = 0;
    for (int i = 0; i < GetCount(); ++i)
    {
        if (GetItemID(i) != commandId)
            continue;
        RemoveButton(i);
        if (InsertButton(button, i) < 0)
            return 0;
        ++replaced;
        if (!all)
            break;
    }
    return replaced;
}
