// Wheel scrolling by the list's own rules: longer lists move more rows per notch, and a
// key or a click stops a long scroll at once.
#include "VirtualList.h"

#include "CListCtrl.h"
#include "Clock.h"
#include "Screen.h"
#include "VantrelPreferences.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>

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

BOOL CVirtualList::OnMouseWheelHelper(UINT, short zDelta, CPoint)
{
    CListCtrl* list = GetListWindow();
    auto* view = list ? qobject_cast<QTableView*>(list->GetWidget()) : nullptr;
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
    const auto interrupt = [this]
    {
        m_bWheelInterrupted = TRUE;
        m_nWheelInterruptTime = GetTickCount64();
    };
    if (pageMode)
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
