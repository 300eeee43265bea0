#include "HostActions.h"

#include "LibraryCleaner.h"
#include "SaveFileDlg.h"
#include "SpoolFileEditView.h"
#include "VantrelCSConfigDlg.h"
#include "VantrelBrowseLibrariesDlg.h"
#include "VantrelCopyLibDlg.h"
#include "VantrelEditSQLTableComment.h"
#include "VantrelNewLibDlg.h"
#include "VantrelObjectPropertiesSheet.h"
#include "VantrelRenameDlg.h"
#include "VantrelSaveLibDlg.h"
#include "WizSBMJOBOptionsDlg.h"

void InstallHostActions()
{
    CVantrelNewLibDlg::Install();
    CVantrelEditSQLTableComment::Install();
    CWizSBMJOBOptionsDlg::Install();
    CVantrelCopyLibDlg::Install();
    CVantrelRenameDlg::Install();
    CVantrelSaveLibDlg::Install();
    CVantrelBrowseLibrariesDlg::Install();
    CLibraryCleaner::Install();
    CSpoolFileEditView::Install();
    CSaveFileDlg::Install();
    CVantrelCSConfigDlg::Install();
    CVantrelObjectPropertiesSheet::Install();
}
