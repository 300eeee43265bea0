#pragma once
// The program's progress bar; with m_bTaskbar it mirrors each new position on the main
// application window's taskbar button.
#include "CProgressCtrl.h"

class CVantrelProgressCtrl : public CProgressCtrl
{
    DECLARE_DYNAMIC(CVantrelProgressCtrl)
public:
    // The previous position, as the control's own operations.
    int SetPos(int position);
    int StepIt();

    BOOL m_bTaskbar = FALSE;

private:
    void MirrorOnTaskbar();
};
