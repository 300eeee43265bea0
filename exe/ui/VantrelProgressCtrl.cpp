#include "VantrelProgressCtrl.h"

#include "AppWndLink.h"

IMPLEMENT_DYNAMIC(CVantrelProgressCtrl, CProgressCtrl)

int CVantrelProgressCtrl::SetPos(int position)
{
    const int previous = CProgressCtrl::SetPos(position);
    MirrorOnTaskbar();
    return previous;
}

int CVantrelProgressCtrl::StepIt()
{
    const int previous = CProgressCtrl::StepIt();
    MirrorOnTaskbar();
    return previous;
}

void CVantrelProgressCtrl::MirrorOnTaskbar()
{
    if (!m_bTaskbar || !GetSafeHwnd())
        return;
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return;
    int lower = 0;
    int upper = 0;
    GetRange(lower, upper);
    app->SetTaskbarProgress(TBPF_NORMAL, lower, upper, GetPos());
}
