#pragma once
// The Disk units page of a system collection's properties: catalogue report 1003.
#include "ZYVPageCatalogReport.h"

class CZYVPageDisks : public CZYVPageCatalogReport
{
public:
    static constexpr const char* kReportID = "1003";
    explicit CZYVPageDisks(CVantrelQueryDefinition* pDefinition)
        : CZYVPageCatalogReport(pDefinition, kReportID, true)
    {
    }
};
