#include "CControlBar.h"

#include <QtWidgets/QWidget>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BOOL CControlBar::PreCreateWindow(CREATESTRUCT& cs)
{
    // The alignment is the bar's, not the window's: it would collide with control styles.
    m_dwBarStyle |= static_cast<DWORD>(cs.style) & CBRS_ALIGN_ANY;
    cs.style &= ~static_cast<LONG>(CBRS_ALIGN_ANY);
    return CWnd::PreCreateWindow(cs);
}

DWORD CControlBar::GetCurrentAlignment() const
{
    for (DWORD bit : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT})
        if (m_dwBarStyle & bit)
            return bit;
    return DefaultAlignment();
}

CSize CControlBar::CalcFixedLayout(BOOL, BOOL horizontal)
{
    QWidget* widget = GetWidget();
    if (!widget)
        return CSize(0, 0);
    const QSize hint = widget->sizeHint().expandedTo(widget->minimumSize());
    return horizontal ? CSize(hint.width(), std::max(0, hint.height()))
                      : CSize(std::max(0, hint.width()), hint.height());
}
