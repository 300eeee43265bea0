// The resizer's per-control tooltips and the program font it lays out with.
#include "CComboBox.h"
#include "CMFCPopupMenu.h"
#include "ControlMessages.h"
#include "DrawingObjects.h"
#include "ThreadHelpers.h"
#include "UiIds.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelResizer.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidget>

int CVantrelResizer::AddToolTip(int nID, CString text, int nOption)
{
    CWnd* owner = GetOwnerWnd();
    CWnd* control = owner ? owner->GetDlgItem(nID) : nullptr;
    if (!control)
        return 0;
    text.Replace("  ", "\n");
    m_mapTipOption[nID] = nOption;
    m_mapTipText[nID] = text;
    if (QWidget* widget = control->GetWidget())
        widget->setToolTip(text.Q());
    return 0;
}

int CVantrelResizer::AddResourceToolTip(int nID, UINT nStringId, int nOption)
{
    CString text;
    text.LoadString(nStringId);
    return AddToolTip(nID, text, nOption);
}

bool CVantrelResizer::ShowToolTipOnShow(LPARAM lParam)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header || header->code != TTN_SHOW)
        return false;
    CTipBalloon balloon;
    ShowToolTipFor(static_cast<int>(header->idFrom), balloon);
    return true;
}

BOOL CVantrelResizer::ShowToolTipFor(int nID, CTipBalloon& balloon)
{
    CWnd* owner = GetOwnerWnd();
    if (!owner || CMFCPopupMenu::GetActiveMenu() || CVantrelPreferences::GetInt("HideGUITips", 0) == 1 ||
        IsClosingOrInvalidWindow(owner->GetSafeHwnd()))
        return FALSE;
    const int option = m_mapTipOption[nID];
    if (option == -1)
    {
        balloon = CTipBalloon();
        balloon.m_strTitle = "KVD Vantrel for Halvos";
        return TRUE;
    }
    const int source = option >= 1 ? option : nID;
    CString title;
    if (CWnd* control = owner->GetDlgItem(source))
        control->GetWindowText(title);
    title.Remove('&');
    title.Replace("\r\n", " ");
    title.Replace("\n", " ");
    balloon.m_strTitle = title;
    balloon.m_strBody = m_mapTipText[source];
    // Measured with the tip's font: the title on one line, the body wrapped.
    const QFontMetrics metrics(QToolTip::font());
    const QRect titleRect = metrics.boundingRect(QRect(), Qt::TextSingleLine, title.Q());
    const QRect bodyRect = metrics.boundingRect(QRect(), Qt::TextWordWrap, balloon.m_strBody.Q());
    const int dpi = GetScreenDPI();
    balloon.m_size = CSize(std::max(titleRect.width(), bodyRect.width()) + 2 * MulDiv(6, dpi, 96),
                           titleRect.height() + bodyRect.height() + 2 * MulDiv(4, dpi, 96));
    return TRUE;
}

void CVantrelResizer::RemoveToolTip(int nID)
{
    CWnd* owner = GetOwnerWnd();
    CWnd* control = owner ? owner->GetDlgItem(nID) : nullptr;
    if (!control)
        return;
    m_mapTipOption.erase(nID);
    m_mapTipText.erase(nID);
    if (QWidget* widget = control->GetWidget())
        widget->setToolTip(QString());
}

CString CVantrelResizer::GetToolTipText(int nID) const
{
    const auto found = m_mapTipText.find(nID);
    return found == m_mapTipText.end() ? CString() : found->second;
}

CString CVantrelResizer::GetToolTipTitle(int nID) const
{
    CWnd* owner = GetOwnerWnd();
    if (!owner || nID == ID_NO_TIP_TITLE)
        return CString();
    int source = nID;
    if (const auto found = m_mapTipOption.find(nID); found != m_mapTipOption.end() && found->second != 0)
        source = found->second;
    CWnd* control = owner->GetDlgItem(source);
    CString title;
    if (control)
        control->GetWindowText(title);
    return title;
}

void CVantrelResizer::DestroyToolTips()
{
    CWnd* owner = GetOwnerWnd();
    for (const auto& [id, text] : m_mapTipText)
        if (CWnd* control = owner ? owner->GetDlgItem(id) : nullptr; control && control->GetWidget())
            control->GetWidget()->setToolTip(QString());
    m_mapTipText.clear();
    m_mapTipOption.clear();
}

void CVantrelResizer::ApplyFont(CVantrelFont* pFont)
{
    m_pFont = pFont;
    if (pFont && pFont->m_nPointSize == m_nOriginalFontPoints && !m_bFirstLayoutPending)
        m_bRestoreSnapshotRects = TRUE;
    m_bComboWidthsDone = FALSE;
}

void CVantrelResizer::SetComboDropWidths()
{
    if (m_bComboWidthsDone)
        return;
    bool anySet = false;
    for (const CResizeControl* control : m_vecControls)
    {
        if (control->m_strClass != "ComboBox")
            continue;
        auto* combo = dynamic_cast<CComboBox*>(FindControlWindow(*control));
        if (!combo || !combo->GetWidget())
            continue;
        const QFontMetrics metrics(combo->GetWidget()->font());
        int widest = 0;
        for (int i = 0; i < combo->GetCount(); ++i)
        {
            CString item;
            combo->GetLBText(i, item);
            widest = std::max(widest, metrics.horizontalAdvance(item.Q()));
        }
        if (widest > 0)
        {
            combo->SetDroppedWidth(static_cast<UINT>(widest));
            anySet = true;
        }
    }
    if (anySet)
        m_bComboWidthsDone = TRUE;
}
