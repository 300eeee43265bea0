#include "ChildFrameView.h"

#include "VirtualDataManager.h"

BOOL IChildFrameView::IsViewSQLRunning()
{
    CWnd* target = nullptr;
    const CVirtualDataManager* manager = GetCloseDataManager(target);
    return manager && manager->IsRunning();
}
