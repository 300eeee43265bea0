#include "HostActions.h"

#include "VantrelCopyLibDlg.h"
#include "VantrelNewLibDlg.h"
#include "VantrelRenameDlg.h"

void InstallHostActions()
{
    CVantrelNewLibDlg::Install();
    CVantrelCopyLibDlg::Install();
    CVantrelRenameDlg::Install();
}
