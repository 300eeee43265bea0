#include "HostActions.h"

#include "VantrelNewLibDlg.h"
#include "VantrelSaveLibDlg.h"

void InstallHostActions()
{
    CVantrelNewLibDlg::Install();
    CVantrelSaveLibDlg::Install();
}
