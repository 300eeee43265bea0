#include "SWIntervalReportPageCallStack.h"

IMPLEMENT_DYNAMIC(CSWIntervalReportPageCallStack, CSWIntervalReportPage)

CSWIntervalReportPageCallStack::CSWIntervalReportPageCallStack(CVantrelQueryDefinition* pDefinition)
    : CSWIntervalReportPage(pDefinition, kTemplateID, "CSWIntervalReportPageCallStack")
{
}

CSWIntervalReportPageCallStack::CSWIntervalReportPageCallStack(CODBCDataManager* pDataManager)
    : CSWIntervalReportPage(pDataManager, kTemplateID, "CSWIntervalReportPageCallStack")
{
}
