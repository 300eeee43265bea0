// Wheel scrolling by the list's own rules: longer lists move more rows per notch, and a
// key or a click stops a long scroll at once.
#include "VirtualList.h"

#include "CListCtrl.h"
#include "Clock.h"
#include "ListCtrlView.h"
#include "Screen.h"
#include "VantrelPreferences.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int kListWheelDelta = 120;
constexpr ULONGLONG kWheelHoldMs = 1000;
constexpr DWORD kWheelLinePauseMs = 2;

// Rows per line of the wheel by the list's size, largest first.
struct WheelScale
{
    int rows;
    int factor;
};
constexpr WheelScale kWheelScales[] = {{500000, 10}, {250000, 5}, {75000, 3}, {5000, 2}};
// Pixels per sideways step by the number of columns, largest first.
constexpr WheelScale kWheelColumnScales[] = {{200, 10}, {100, 5}, {50, 3}, {20, 2}};
constexpr int kWheelNarrowWidth = 410;
constexpr int kWheelNarrowStep = 40;

// The bar's new value after scrolling by the distance, within its range.
void WheelScrollSideways(QScrollBar* bar, int distance)
{
    bar->setValue(std::clamp(bar->value() + distance, bar->minimum(), bar->maximum()));
}

// Watches the events dispatched while a long scroll pumps: Escape or a mouse button.
class WheelInputWatch final : public QObject
{
public:
    bool m_bSeen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress ||
            (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape))
            m_bSeen = true;
        return false;
    }
};
} // namespace

int CVirtualList::WheelLineCount(int nDelta, int nRows, int nSystemLines, BOOL bAuto, int nSpeed)
{
    int lines = nSystemLines > 0 ? nSystemLines : 3;
    if (bAuto)
    {
        for (const WheelScale& scale : kWheelScales)
        {
            if (nRows >= scale.rows)
            {
                lines *= scale.factor;
                break;
            }
        }
    }
    const int notches = std::abs(nDelta) / kListWheelDelta;
    int count = lines * notches;
    count = count < 6 ? 1 : count / 3;
    if (!bAuto)
        count *= nSpeed;
    return count;
}

BOOL CVirtualList::PumpUntilUserInput()
{
    WheelInputWatch watch;
    QCoreApplication* app = QCoreApplication::instance();
    if (app)
    {
        app->installEventFilter(&watch);
        QCoreApplication::processEvents();
        app->removeEventFilter(&watch);
    }
    if (!IsValid() || watch.m_bSeen)
        return TRUE;
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    return (buttons & (Qt::LeftButton | Qt::RightButton)) ? TRUE : FALSE;
}

BOOL CVirtualList::OnMouseWheelHelper(UINT, short zDelta, CPoint point)
{
    CListCtrl* list = GetListWindow();
    auto* view = list ? dynamic_cast<ListCtrlView*>(list->GetWidget()) : nullptr;
    if (!IsValid() || !view)
        return FALSE;
    if (m_bWheelInterrupted && GetTickCount64() - m_nWheelInterruptTime < kWheelHoldMs)
        return TRUE;
    m_bWheelBusy = TRUE;
    m_bWheelInterrupted = FALSE;
    const bool up = zDelta > 0;
    const int rows = list->GetItemCount();
    const int topBefore = GetTopRow();
    const int bottomBefore = GetBottomRow();
    UINT systemLines = 3;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &systemLines, 0);
    const BOOL automatic = CVantrelPreferences::GetInt("MouseWheelAuto", 1) != 0;
    const int speed = CVantrelPreferences::GetInt("MouseWheel", 1);
    const bool pageMode = static_cast<int>(systemLines) == -1 ||
                          QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    QScrollBar* bar = view->verticalScrollBar();
    QScrollBar* sideways = view->horizontalScrollBar();
    const auto interrupt = [this]
    {
        m_bWheelInterrupted = TRUE;
        m_nWheelInterruptTime = GetTickCount64();
    };
    // Over the horizontal bar, or with only that bar shown, the wheel scrolls sideways.
    const bool horizontal =
        sideways->isVisible() && (sideways->rect().contains(sideways->mapFromGlobal(QPoint(point.x, point.y))) ||
                                  !bar->isVisible());
    const int width = view->viewport()->width();
    if (horizontal && pageMode)
    {
        if (PumpUntilUserInput())
            interrupt();
        else
            WheelScrollSideways(sideways, up ? -width : width);
    }
    else if (horizontal)
    {
        UINT characters = 1;
        SystemParametersInfo(SPI_GETWHEELSCROLLCHARS, 0, &characters, 0);
        const BOOL automaticH = CVantrelPreferences::GetInt("MouseWheelAutoH", 1) != 0;
        const int speedH = CVantrelPreferences::GetInt("MouseWheelHorz", 1);
        const int count =
            WheelLineCount(zDelta, 0, std::max(1, static_cast<int>(characters)), automaticH, speedH);
        int step = width < kWheelNarrowWidth ? kWheelNarrowStep : width / 10;
        if (automaticH)
        {
            for (const WheelScale& scale : kWheelColumnScales)
            {
                if (list->GetColumnCount() >= scale.rows)
                {
                    step *= scale.factor;
                    break;
                }
            }
        }
        WheelScrollSideways(sideways, (up ? -1 : 1) * count * step);
    }
    else if (pageMode)
    {
        if (PumpUntilUserInput())
            interrupt();
        else
            ListVScroll(up ? SB_PAGEUP : SB_PAGEDOWN);
    }
    else
    {
        const int count = WheelLineCount(zDelta, rows, static_cast<int>(systemLines), automatic, speed);
        for (int line = 0; line < count; ++line)
        {
            if (PumpUntilUserInput())
            {
                interrupt();
                break;
            }
            const int before = bar->value();
            ListVScroll(up ? SB_LINEUP : SB_LINEDOWN);
            if (bar->value() == before)
            {
                interrupt();
                break;
            }
            Sleep(kWheelLinePauseMs);
        }
    }
    const int top = GetTopRow();
    const int bottom = GetBottomRow();
    if (top != topBefore || bottom != bottomBefore)
        UpdateRowRangeText();
    m_bWheelBusy = FALSE;
    return TRUE;
}
