#include "HostActions.h"

#include "VantrelNewLibDlg.h"

void InstallHostActions()
{
    CVantrelNewLibDlg::Install();
}
