#include "Transfer.h"

#include "ASPSelection.h"
#include "FolderFTPDefinitions.h"
#include "FolderMakers.h"
#include "JobScheduleOptions.h"
#include "TreeLinks.h"
#include "VantrelSelectASPsDlg.h"
#include "VantrelShowFTPDefinitionDlg.h"

#include <memory>

void InstallTransfer()
{
    CVantrelShowFTPDefinitionDlg::Install();
    CFolderFTPDefinitions::Install();
    JobScheduleOptionsLink().Set([]() -> std::unique_ptr<IJobScheduleOptions>
                                 { return std::make_unique<CJobScheduleOptions>(); });
    SetASPSelectionDialog(
        [](IVantrelWindow* owner, CVantrelQueryDefinition& definition, bool generatingReports, CASPChoice& choice)
        {
            CVantrelSelectASPsDlg dialog(dynamic_cast<CWnd*>(owner), definition, generatingReports);
            if (dialog.DoModal() != IDOK)
                return false;
            for (int i = 0; i < CVantrelSelectASPsDlg::kLists; ++i)
                choice.m_strASP[i] = dialog.m_strASP[i];
            choice.m_strDiskType = dialog.m_strDiskTypes;
            choice.m_strDiskModel = dialog.m_strDiskModels;
            return true;
        });
}

void UninstallTransfer()
{
    JobScheduleOptionsLink().Set(nullptr);
    SetASPSelectionDialog(nullptr);
    FTPDefinitionDialogLink().Set(nullptr);
    CFolderMakers::Register(FolderRole::FTPDefinitions, CString(), nullptr);
}
