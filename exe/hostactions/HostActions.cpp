#include "HostActions.h"

#include "ExplorerLinks.h"
#include "Folder.h"
#include "LibraryCleaner.h"
#include "SaveFileDlg.h"
#include "SpoolFileEditView.h"
#include "VantrelCRTCLPGMDlg.h"
#include "VantrelCSConfigDlg.h"
#include "VantrelCSConfigSysMonDlg.h"
#include "VantrelLibFilterDlg.h"
#include "VantrelLibPropertiesSheet.h"
#include "VantrelBrowseLibrariesDlg.h"
#include "VantrelCopyLibDlg.h"
#include "VantrelCopyObjectsDlg.h"
#include "VantrelCopySpoolFileDlg.h"
#include "VantrelEditSQLTableComment.h"
#include "VantrelEndSubsystemDlg.h"
#include "VantrelMoveObjectsDlg.h"
#include "VantrelMbrPropertiesSheet.h"
#include "VantrelMemberPropertiesSheet.h"
#include "VantrelNewLibDlg.h"
#include "VantrelObjectPropertiesSheet.h"
#include "VantrelRenameDlg.h"
#include "VantrelRestoreLibDlg.h"
#include "VantrelRestoreObjectDlg.h"
#include "VantrelSaveLibDlg.h"
#include "VantrelSaveMemberDlg.h"
#include "VantrelSaveObjectDlg.h"
#include "VantrelSelectASPDlg.h"
#include "VantrelSpoolPropertiesSheet.h"
#include "WizSBMJOBOptionsDlg.h"

namespace
{
// The explorer list's copy and move of host objects: the target library, and for a copy of
// one object a new name, from the objects dialog.
template <class Dialog> bool AskObjectTarget(CWnd* parent, const CString& system, const std::vector<CFolder*>& objects,
                                             ObjectTarget& target)
{
    Dialog dialog(system, std::vector<IFolderListItem*>(objects.begin(), objects.end()), nullptr, parent);
    if (dialog.DoModal() != IDOK)
        return false;
    target.library = dialog.m_strTargetLibrary;
    target.newName = dialog.m_strNewName;
    return true;
}
} // namespace

void InstallHostActions()
{
    CopyObjectsDialogLink().Set(AskObjectTarget<CVantrelCopyObjectsDlg>);
    MoveObjectsDialogLink().Set(AskObjectTarget<CVantrelMoveObjectsDlg>);
    CVantrelNewLibDlg::Install();
    CVantrelEditSQLTableComment::Install();
    CVantrelEndSubsystemDlg::Install();
    CWizSBMJOBOptionsDlg::Install();
    CVantrelCopyLibDlg::Install();
    CVantrelRenameDlg::Install();
    CVantrelSaveLibDlg::Install();
    CVantrelSaveObjectDlg::Install();
    CVantrelSaveMemberDlg::Install();
    CVantrelRestoreLibDlg::Install();
    CVantrelRestoreObjectDlg::Install();
    CVantrelCRTCLPGMDlg::Install();
    CVantrelBrowseLibrariesDlg::Install();
    CLibraryCleaner::Install();
    CSpoolFileEditView::Install();
    CSaveFileDlg::Install();
    CVantrelCSConfigDlg::Install();
    CVantrelCSConfigSysMonDlg::Install();
    CVantrelLibFilterDlg::Install();
    CVantrelObjectPropertiesSheet::Install();
    CVantrelMbrPropertiesSheet::Install();
    CVantrelMemberPropertiesSheet::Install();
    CVantrelLibPropertiesSheet::Install();
    CVantrelSpoolPropertiesSheet::Install();
    CVantrelCopySpoolFileDlg::Install();
    CVantrelSelectASPDlg::Install();
}
