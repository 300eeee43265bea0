#include "HostActions.h"

#include "VantrelEditSQLTableComment.h"
#include "VantrelNewLibDlg.h"
#include "WizSBMJOBOptionsDlg.h"

void InstallHostActions()
{
    CVantrelNewLibDlg::Install();
    CVantrelEditSQLTableComment::Install();
    CWizSBMJOBOptionsDlg::Install();
}
