#pragma once
// The Pools page of a system collection's properties: catalogue report 1004.
#include "ZYVPageCatalogReport.h"

class CZYVPagePool : public CZYVPageCatalogReport
{
public:
    static constexpr const char* kReportID = "1004";
    explicit CZYVPagePool(CVantrelQueryDefinition* pDefinition) : CZYVPageCatalogReport(pDefinition, kReportID, false)
    {
    }
};
