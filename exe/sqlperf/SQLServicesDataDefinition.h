#pragma once
// The report definition of reports over the host's SQL services (component 13): rows of a
// live job open the live-job sheet from the properties command, and a list that shows jobs
// gets a submenu of job actions ("Active job options" or "OUTQ job options").
#include "VantrelQueryDefinition.h"

class CSQLServicesDataDefinition : public CVantrelQueryDefinition
{
    DECLARE_DYNCREATE(CSQLServicesDataDefinition)
public:
    static constexpr int kComponentType = 13;
    static constexpr UINT kActiveJobMenu = 5266;
    static constexpr UINT kOutputQueueJobMenu = 5267;

    CSQLServicesDataDefinition();
    CSQLServicesDataDefinition(const CString& system, const CString& library, const CString& file,
                               const CString& member);
    explicit CSQLServicesDataDefinition(CVantrelQueryDefinition* source);

    virtual CSQLServicesDataDefinition* Clone();
    CVantrelQueryDefinition* CreateNewDefinition() override { return Clone(); }

    CPropertySheet* CreateReportPropSheet(CWnd* pParent, CODBCDataManager* pManager, int nStartPage,
                                          const CString& strRecordKey, const std::vector<int>* pSelectedRows,
                                          const CString& strStartPageTitle, HWND hMainFrame) override;
    void AddComponentMenus(HMENU menu, CVirtualDataManager* manager) override;

    // The job of a JOB_NAME "number/user/name": the slash at 6 and another after it.
    struct QualifiedJob
    {
        CString number;
        CString user;
        CString name;
    };
    static bool SplitJobName(const CString& jobName, QualifiedJob& job);
};
