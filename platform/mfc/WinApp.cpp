#include "WinApp.h"

#include "CWnd.h"
#include "MessageCore.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>

#include <atomic>

namespace
{
std::atomic<CWinApp*> g_app{nullptr};
}

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

CWinApp::CWinApp()
{
    g_app.store(this);
}

CWinApp::~CWinApp()
{
    CWinApp* self = this;
    if (g_app.compare_exchange_strong(self, nullptr))
        platform::SetPreTranslateHook(nullptr);
}

BOOL CWinApp::PreTranslateMessage(MSG*)
{
    return FALSE;
}
BOOL CWinApp::OnIdle(LONG)
{
    return FALSE;
}

BOOL CWinApp::PumpMessage()
{
    platform::ProcessPendingEvents();
    return !QCoreApplication::closingDown();
}

void CWinApp::AttachToEventLoop()
{
    platform::InitializeMessageCore();
    AfxInstallPreTranslateHook();
}

CWinApp* AfxGetApp()
{
    return g_app.load();
}

CWnd* AfxGetMainWnd()
{
    CWinApp* app = AfxGetApp();
    CWnd* main = app ? app->m_pMainWnd : nullptr;
    return main && main->GetSafeHwnd() && IsWindow(main->GetSafeHwnd()) ? main : nullptr;
}

UINT VirtualKeyFromQtKey(int qtKey, bool keypad)
{
    if (keypad)
        switch (qtKey)
        {
        case Qt::Key_Asterisk:
            return VK_MULTIPLY;
        case Qt::Key_Plus:
            return VK_ADD;
        case Qt::Key_Minus:
            return VK_SUBTRACT;
        case Qt::Key_Slash:
            return VK_DIVIDE;
        default:
            break;
        }
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<UINT>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(qtKey - Qt::Key_F1);
    switch (qtKey)
    {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        return 0;
    }
}
