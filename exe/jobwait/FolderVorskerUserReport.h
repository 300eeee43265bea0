#pragma once
// One user-defined report or graph under a job-wait collection. A statement that asks for
// a watched job (and its thread) lets the user choose one before it opens.
#include "FolderUserDefinedReport.h"
#include "FoldersResourceIds.h"

class CVorskDataDefinition;

class CFolderVorskerUserReport : public CFolderUserDefinedReport
{
    DECLARE_DYNAMIC(CFolderVorskerUserReport)
public:
    static constexpr int kIcon = IDI_FOLDER_VK_USER_REPORT;

    CFolderVorskerUserReport(CFolder* parent, CReportCatalogEntry* entry);

    int GetImageIndex() const override { return kIcon; }
    CVantrelQueryDefinition* CreateDefinition() override;
    // TRUE when the definition is ready to run; FALSE also when the job choice was cancelled.
    virtual BOOL SetupDefinition(CVorskDataDefinition* definition);

    // The select-job template the statement asks for: 671 for a job and its thread, 669 for
    // a job, 0 for none.
    static unsigned int JobChoiceTemplate(const CString& sql);
};
