#include "WindowScrollBars.h"

#include "CWnd.h"
#include "WinMessages.h"

#include <QtCore/QEvent>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>

#include <algorithm>

WindowScrollBars::WindowScrollBars(CWnd* window, QWidget* widget) : m_pWindow(window), m_pWidget(widget)
{
    for (int bar = SB_HORZ; bar <= SB_VERT; ++bar)
    {
        auto* scrollBar = new QScrollBar(bar == SB_HORZ ? Qt::Horizontal : Qt::Vertical, widget);
        scrollBar->setFocusPolicy(Qt::NoFocus);
        scrollBar->hide();
        m_bars[static_cast<size_t>(bar)] = scrollBar;
        connect(scrollBar, &QScrollBar::actionTriggered, this,
                [this, bar](int action)
                {
                    if (m_bSyncing)
                        return;
                    UINT code = SB_ENDSCROLL;
                    switch (action)
                    {
                    case QAbstractSlider::SliderSingleStepSub:
                        code = SB_LINEUP;
                        break;
                    case QAbstractSlider::SliderSingleStepAdd:
                        code = SB_LINEDOWN;
                        break;
                    case QAbstractSlider::SliderPageStepSub:
                        code = SB_PAGEUP;
                        break;
                    case QAbstractSlider::SliderPageStepAdd:
                        code = SB_PAGEDOWN;
                        break;
                    case QAbstractSlider::SliderToMinimum:
                        code = SB_TOP;
                        break;
                    case QAbstractSlider::SliderToMaximum:
                        code = SB_BOTTOM;
                        break;
                    default:
                        return;
                    }
                    Notify(bar, code, m_state[static_cast<size_t>(bar)].info.nPos);
                    // The position stays where the window put it until it sets a new one.
                    Sync(bar);
                });
        connect(scrollBar, &QScrollBar::sliderMoved, this,
                [this, bar](int position)
                {
                    State& state = m_state[static_cast<size_t>(bar)];
                    state.tracking = true;
                    state.info.nTrackPos = position;
                    Notify(bar, SB_THUMBTRACK, position);
                });
        connect(scrollBar, &QScrollBar::sliderReleased, this,
                [this, bar]
                {
                    State& state = m_state[static_cast<size_t>(bar)];
                    state.tracking = false;
                    Notify(bar, SB_THUMBPOSITION, state.info.nTrackPos);
                    Notify(bar, SB_ENDSCROLL, state.info.nPos);
                    Sync(bar);
                });
    }
    widget->installEventFilter(this);
}

WindowScrollBars::~WindowScrollBars()
{
    if (m_pWidget)
        m_pWidget->removeEventFilter(this);
}

QScrollBar* WindowScrollBars::Bar(int bar) const
{
    return bar == SB_HORZ || bar == SB_VERT ? m_bars[static_cast<size_t>(bar)].data() : nullptr;
}

void WindowScrollBars::Notify(int bar, UINT code, int position)
{
    if (m_pWindow && m_pWindow->GetSafeHwnd())
        m_pWindow->SendMessage(bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL,
                               MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(position)), 0);
}

BOOL WindowScrollBars::SetInfo(int bar, const SCROLLINFO& info)
{
    if (bar != SB_HORZ && bar != SB_VERT)
        return FALSE;
    State& state = m_state[static_cast<size_t>(bar)];
    if (info.fMask & SIF_RANGE)
    {
        state.info.nMin = info.nMin;
        state.info.nMax = std::max(info.nMin, info.nMax);
    }
    if (info.fMask & SIF_PAGE)
        state.info.nPage = info.nPage;
    const int range = state.info.nMax - state.info.nMin + 1;
    state.info.nPage = std::min<UINT>(state.info.nPage, static_cast<UINT>(std::max(0, range)));
    if (info.fMask & SIF_POS)
        state.info.nPos = info.nPos;
    // The position runs from the minimum to the maximum less the page, less one.
    const int highest = state.info.nMax - std::max(0, static_cast<int>(state.info.nPage) - 1);
    state.info.nPos = std::clamp(state.info.nPos, state.info.nMin, std::max(state.info.nMin, highest));
    state.disableNoScroll = (info.fMask & SIF_DISABLENOSCROLL) != 0;
    if (!state.tracking)
        state.info.nTrackPos = state.info.nPos;
    Sync(bar);
    return TRUE;
}

BOOL WindowScrollBars::GetInfo(int bar, SCROLLINFO& info) const
{
    if (bar != SB_HORZ && bar != SB_VERT)
        return FALSE;
    const State& state = m_state[static_cast<size_t>(bar)];
    const UINT mask = info.fMask;
    if (mask & SIF_RANGE)
    {
        info.nMin = state.info.nMin;
        info.nMax = state.info.nMax;
    }
    if (mask & SIF_PAGE)
        info.nPage = state.info.nPage;
    if (mask & SIF_POS)
        info.nPos = state.info.nPos;
    if (mask & SIF_TRACKPOS)
        info.nTrackPos = state.info.nTrackPos;
    return TRUE;
}

void WindowScrollBars::Show(int bar, bool show)
{
    for (int which : {SB_HORZ, SB_VERT})
        if (bar == which || bar == SB_BOTH)
        {
            m_state[static_cast<size_t>(which)].hidden = !show;
            Sync(which);
        }
}

void WindowScrollBars::Sync(int bar)
{
    QScrollBar* scrollBar = Bar(bar);
    if (!scrollBar)
        return;
    const State& state = m_state[static_cast<size_t>(bar)];
    const int range = state.info.nMax - state.info.nMin + 1;
    const bool needed =
        state.info.nPage == 0 ? state.info.nMax > state.info.nMin : range > static_cast<int>(state.info.nPage);
    m_bSyncing = true;
    scrollBar->setRange(
        state.info.nMin,
        std::max(state.info.nMin, state.info.nMax - std::max(0, static_cast<int>(state.info.nPage) - 1)));
    scrollBar->setPageStep(std::max(1, static_cast<int>(state.info.nPage)));
    if (!state.tracking)
        scrollBar->setValue(state.info.nPos);
    scrollBar->setEnabled(needed);
    scrollBar->setVisible(!state.hidden && (needed || state.disableNoScroll));
    m_bSyncing = false;
    Place();
}

int WindowScrollBars::VerticalWidth() const
{
    QScrollBar* bar = m_bars[SB_VERT].data();
    return bar && !bar->isHidden() ? bar->sizeHint().width() : 0;
}

int WindowScrollBars::HorizontalHeight() const
{
    QScrollBar* bar = m_bars[SB_HORZ].data();
    return bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
}

void WindowScrollBars::Place()
{
    if (!m_pWidget)
        return;
    const int width = m_pWidget->width();
    const int height = m_pWidget->height();
    const int vertical = VerticalWidth();
    const int horizontal = HorizontalHeight();
    if (QScrollBar* bar = m_bars[SB_VERT].data())
        bar->setGeometry(width - vertical, 0, vertical, height - horizontal);
    if (QScrollBar* bar = m_bars[SB_HORZ].data())
        bar->setGeometry(0, height - horizontal, width - vertical, horizontal);
}

bool WindowScrollBars::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pWidget && event->type() == QEvent::Resize)
        Place();
    return QObject::eventFilter(watched, event);
}
