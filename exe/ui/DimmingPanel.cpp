#include "DimmingPanel.h"

#include "CDC.h"

#include "MainFrameLink.h"
#include "VantrelPreferences.h"
#include "VantrelWindow.h"

#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <algorithm>

IMPLEMENT_DYNAMIC(CDimmingPanel, CWnd)

BEGIN_MESSAGE_MAP(CDimmingPanel, CWnd)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{
constexpr int kGrey = 128;
}

CDimmingPanel::~CDimmingPanel()
{
    Hide();
}

int CDimmingPanel::DimAlpha(const CString& percent)
{
    bool number = false;
    const int value = percent.Q().trimmed().toInt(&number);
    if (!number)
        return 0;
    return std::clamp(value, 0, 100) * 255 / 100;
}

CRect CDimmingPanel::DimArea(CWnd* pOwner)
{
    CRect area;
    pOwner->GetWindowRect(&area);
    CRect client;
    pOwner->GetClientRect(&client);
    const int border = (area.Width() - client.Width()) / 2;
    area.left += border;
    area.right -= border;
    auto* window = dynamic_cast<IVantrelWindow*>(pOwner);
    auto* frame = window && window->GetWindowKind() == WindowKind::MainFrame ? window->GetOwnerFrame() : nullptr;
    if (frame)
    {
        if (frame->GetBottomBarHeight() != -1)
            area.bottom -= frame->GetBottomBarHeight() + border;
        if (frame->GetMDIClientTop() != -1)
            area.top = frame->GetMDIClientTop();
    }
    return area;
}

CWnd* CDimmingPanel::Show(CWnd* pOwner, CWnd* pModal)
{
    if (!pOwner || !pModal || m_bShown)
        return nullptr;
    if (!CVantrelPreferences::GetInt("DimBackgrounds", 1) || !pOwner->GetSafeHwnd() || !pOwner->IsWindowVisible())
        return nullptr;
    CRect area = DimArea(pOwner);
    pOwner->ScreenToClient(&area);
    m_pModalWnd = pModal;
    // A child of the owner stands in for the layered pop-up: it covers the area and
    // takes the clicks that would reach the owner.
    if (!Create(nullptr, "", WS_CHILD, area, pOwner, 0))
        return nullptr;
    m_nAlpha = DimAlpha(CVantrelPreferences::GetString("DimPct", "30"));
    GetWidget()->setAttribute(Qt::WA_NoSystemBackground);
    ShowWindow(SW_SHOWNOACTIVATE);
    BringWindowToTop();
    m_bShown = TRUE;
    return this;
}

void CDimmingPanel::Hide()
{
    if (!m_bShown)
        return;
    m_bShown = FALSE;
    if (GetSafeHwnd())
        DestroyWindow();
    m_pModalWnd = nullptr;
}

void CDimmingPanel::OnPaint()
{
    CPaintDC dc(this);
    if (QPainter* painter = dc.Painter())
        painter->fillRect(0, 0, 10000, 10000, QColor(kGrey, kGrey, kGrey, m_nAlpha));
}

void CDimmingPanel::RepaintModal()
{
    if (m_pModalWnd && m_pModalWnd->GetSafeHwnd())
    {
        m_pModalWnd->Invalidate();
        m_pModalWnd->UpdateWindow();
        ++m_nBlinks;
    }
}

void CDimmingPanel::OnLButtonDown(UINT, CPoint)
{
    if (!m_pModalWnd || !m_pModalWnd->GetSafeHwnd())
        return;
    // Two repaints 100 ms apart, on the timer: the user-interface thread never sleeps.
    RepaintModal();
    SetTimer(kBlinkTimer, kBlinkStepMs, nullptr);
}

void CDimmingPanel::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kBlinkTimer)
        return;
    KillTimer(kBlinkTimer);
    RepaintModal();
}
