#include "TopLevelWindows.h"

#include "CWnd.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace platform
{
std::vector<CWnd*> TopLevelWindows()
{
    std::vector<CWnd*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (CWnd* window = CWnd::FromWidget(widget); window && window->GetWidget() == widget && window->GetSafeHwnd())
            windows.push_back(window);
    return windows;
}
} // namespace platform
