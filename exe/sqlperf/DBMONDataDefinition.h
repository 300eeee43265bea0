#pragma once
// The report definition of SQL monitor collections (component 8): the plan-cache
// definition over a monitor table, which its reports may also name as "<<DBMONTABLE>>",
// with the "Work with SQL Statement(s)" entries at the top of its row menu.
#include "PlanCacheDataDefinition.h"

class CDBMONDataDefinition : public CPlanCacheDataDefinition
{
    DECLARE_DYNCREATE(CDBMONDataDefinition)
public:
    static constexpr int kComponentType = SqlPerfIds::kMonitorComponentType;

    CDBMONDataDefinition();
    // Only the browse dialog makes one this way; it keeps the plan cache's component type.
    CDBMONDataDefinition(const CString& system, const CString& library, const CString& file, const CString& member);
    explicit CDBMONDataDefinition(CPlanCacheDataDefinition* source);
    ~CDBMONDataDefinition() override = default;

    CDBMONDataDefinition* Clone() override;

    BOOL PrepareDefinition() override;
    void AddComponentMenus(HMENU menu, CVirtualDataManager* manager) override;
};
