#include "DimmingPanel.h"

#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

IMPLEMENT_DYNAMIC(CDimmingPanel, CWnd)

BOOL CDimmingPanel::ShowOver(CWnd* window)
{
    if (!window || !window->GetSafeHwnd())
        return FALSE;
    CRect client;
    window->GetClientRect(&client);
    if (!GetSafeHwnd())
    {
        if (!Create(nullptr, "", WS_CHILD, client, window, 0))
            return FALSE;
        if (QWidget* widget = GetWidget())
        {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Window, QColor(0, 0, 0, 96));
            widget->setPalette(palette);
            widget->setAutoFillBackground(true);
        }
    }
    MoveWindow(&client, FALSE);
    ShowWindow(SW_SHOW);
    BringWindowToTop();
    return TRUE;
}

void CDimmingPanel::HidePanel()
{
    if (GetSafeHwnd())
        ShowWindow(SW_HIDE);
}
