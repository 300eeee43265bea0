#include "Cursor.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

#include <mutex>

namespace
{
std::mutex g_cursorMutex;
platform::WaitCursorSwitch g_switch;
HCURSOR g_current = nullptr;
unsigned g_generation = 0;

HCURSOR CursorOf(LPCSTR id)
{
    return reinterpret_cast<HCURSOR>(const_cast<char*>(id));
}
bool IsWait(HCURSOR cursor)
{
    return cursor == CursorOf(IDC_WAIT) || cursor == CursorOf(IDC_APPSTARTING);
}

void Switch(bool on)
{
    platform::WaitCursorSwitch waitSwitch;
    {
        std::lock_guard<std::mutex> lock(g_cursorMutex);
        waitSwitch = g_switch;
    }
    if (waitSwitch)
    {
        waitSwitch(on);
        return;
    }
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}
} // namespace

HCURSOR LoadCursor(HINSTANCE, LPCSTR name)
{
    return CursorOf(name);
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR previous;
    {
        std::lock_guard<std::mutex> lock(g_cursorMutex);
        previous = g_current ? g_current : CursorOf(IDC_ARROW);
        g_current = cursor;
        ++g_generation;
    }
    if (IsWait(cursor) && !IsWait(previous))
        Switch(true);
    else if (!IsWait(cursor) && IsWait(previous))
        Switch(false);
    return previous;
}

HCURSOR GetCursor()
{
    std::lock_guard<std::mutex> lock(g_cursorMutex);
    return g_current ? g_current : CursorOf(IDC_ARROW);
}

BOOL GetCursorPos(LPPOINT point)
{
    if (!point)
        return FALSE;
    const QPoint position = QCursor::pos();
    *point = POINT{position.x(), position.y()};
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    QCursor::setPos(x, y);
    return TRUE;
}

namespace platform
{
unsigned CursorGeneration()
{
    std::lock_guard<std::mutex> lock(g_cursorMutex);
    return g_generation;
}

void SetWaitCursorSwitch(WaitCursorSwitch waitSwitch)
{
    std::lock_guard<std::mutex> lock(g_cursorMutex);
    g_switch = std::move(waitSwitch);
}

bool IsWaitCursorShown()
{
    return IsWait(GetCursor());
}
} // namespace platform
