#include "HostActions.h"

#include "VantrelEditSQLTableComment.h"
#include "VantrelNewLibDlg.h"

void InstallHostActions()
{
    CVantrelNewLibDlg::Install();
    CVantrelEditSQLTableComment::Install();
}
