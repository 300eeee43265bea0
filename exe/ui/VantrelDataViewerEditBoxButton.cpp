#include "VantrelDataViewerEditBoxButton.h"

#include "CToolTipCtrl.h"
#include "VantrelDataViewerEditCtrl.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNCREATE(CVantrelDataViewerEditBoxButton, CMFCToolBarEditBoxButton)

CVantrelDataViewerEditBoxButton::CVantrelDataViewerEditBoxButton()
    : m_bHideToolbarTips(CVantrelPreferences::GetInt("HideToolbarTips", 0))
{
    m_bText = TRUE;
}

CVantrelDataViewerEditBoxButton::CVantrelDataViewerEditBoxButton(UINT id, int image, DWORD style, int width)
    : CMFCToolBarEditBoxButton(id, image, style, width),
      m_bHideToolbarTips(CVantrelPreferences::GetInt("HideToolbarTips", 0))
{
    m_bText = TRUE;
}

CEdit* CVantrelDataViewerEditBoxButton::CreateEdit(CWnd* parent, const CRect& rect)
{
    auto* edit = new CVantrelDataViewerEditCtrl(*this);
    m_pRecordEdit = edit;
    edit->SetFrame(parent ? parent->GetParentFrame() : nullptr);
    if (!edit->Create(nullptr, "", m_dwStyle | WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, parent, m_nID))
    {
        delete edit;
        m_pRecordEdit = nullptr;
        return nullptr;
    }
    return edit;
}

void CVantrelDataViewerEditBoxButton::OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages* images, BOOL horizontal,
                                             BOOL customizeMode, BOOL highlight, BOOL drawBorder,
                                             BOOL grayDisabledButtons)
{
    m_bText = TRUE;
    // An ordinary button under the edit, not the edit-box frame; the edit paints itself.
    CMFCToolBarButton::OnDraw(dc, rect, images, horizontal, customizeMode, highlight, drawBorder, grayDisabledButtons);
}

BOOL CVantrelDataViewerEditBoxButton::OnUpdateToolTip(CWnd*, int, CToolTipCtrl&, CString& text)
{
    text.Empty();
    return TRUE;
}

void CVantrelDataViewerEditBoxButton::SetContents(const CString& text)
{
    CMFCToolBarEditBoxButton::SetContents(text);
    m_strText = text;
    if (CEdit* edit = GetEditBox(); edit && edit->GetSafeHwnd())
    {
        edit->SetWindowText(text);
        edit->Invalidate();
    }
}
