#include "KeyState.h"

#include "WinMessages.h"

#include <QtGui/QGuiApplication>

SHORT GetKeyState(int virtualKey)
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    bool down = false;
    switch (static_cast<UINT>(virtualKey))
    {
    case VK_SHIFT:
        down = modifiers & Qt::ShiftModifier;
        break;
    case VK_CONTROL:
        down = modifiers & Qt::ControlModifier;
        break;
    case VK_MENU:
        down = modifiers & Qt::AltModifier;
        break;
    default:
        break;
    }
    return static_cast<SHORT>(down ? 0x8000 : 0);
}
