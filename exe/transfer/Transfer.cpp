#include "Transfer.h"

#include "ASPSelection.h"
#include "CopyMonitorRecDlg.h"
#include "FTPReportPropSheet.h"
#include "FTPTransferEngine.h"
#include "FolderFTPDefinitions.h"
#include "FolderLinks.h"
#include "FolderMakers.h"
#include "JobScheduleOptions.h"
#include "MonitorWizSheet.h"
#include "SheetFactories.h"
#include "TreeLinks.h"
#include "VantrelSelectASPsDlg.h"
#include "VantrelShowDfnSheet.h"
#include "VantrelShowFTPDefinitionDlg.h"

#include <memory>

void InstallTransfer()
{
    CFTPTransferEngine::Install();
    CVantrelShowFTPDefinitionDlg::Install();
    CVantrelShowDfnSheet::Install();
    CFTPReportPropSheet::Install();
    CFolderFTPDefinitions::Install();
    JobScheduleOptionsLink().Set([]() -> std::unique_ptr<IJobScheduleOptions>
                                 { return std::make_unique<CJobScheduleOptions>(); });
    CCopyMonitorRecDlg::Install();
    MonitorWizardLink().Set(
        [](CWnd* view, const MonitorWizardArgs& args)
        {
            return CMonitorWizSheet::Open(view, args.system, args.monitor, args.library, args.vkDefinition,
                                          args.qxDefinition, args.gvDefinition, args.componentType, args.dataOption,
                                          args.partitionCount, args.buildStamp, args.ftpDefinition) != nullptr;
        });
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
    CFTPTransferEngine::Uninstall();
    JobScheduleOptionsLink().Set(nullptr);
    CopyMonitorRecordDialogLink().Set(nullptr);
    DefinitionSheetLink().Set(nullptr);
    RegisterTypedSheetFactory("CFTPReportPropSheet", nullptr);
    MonitorWizardLink().Set(nullptr);
    SetASPSelectionDialog(nullptr);
    FTPDefinitionDialogLink().Set(nullptr);
    CFolderMakers::Register(FolderRole::FTPDefinitions, CString(), nullptr);
}
