#include "Transfer.h"

#include "ASPSelection.h"
#include "CopyMonitorRecDlg.h"
#include "FolderLinks.h"
#include "JobScheduleOptions.h"
#include "VantrelSelectASPsDlg.h"

#include <memory>

void InstallTransfer()
{
    JobScheduleOptionsLink().Set([]() -> std::unique_ptr<IJobScheduleOptions>
                                 { return std::make_unique<CJobScheduleOptions>(); });
    CCopyMonitorRecDlg::Install();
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
    CopyMonitorRecordDialogLink().Set(nullptr);
    SetASPSelectionDialog(nullptr);
}
