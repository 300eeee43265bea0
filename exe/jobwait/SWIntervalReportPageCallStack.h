#pragma once
// The "Call stack" page of the interval detail sheet: the general-information block of the
// thread in the current interval above the thread's call stack.
#include "SWIntervalReportPage.h"

class CSWIntervalReportPageCallStack : public CSWIntervalReportPage
{
    DECLARE_DYNAMIC(CSWIntervalReportPageCallStack)
public:
    static constexpr UINT kTemplateID = 845;

    explicit CSWIntervalReportPageCallStack(CVantrelQueryDefinition* pDefinition);
    explicit CSWIntervalReportPageCallStack(CODBCDataManager* pDataManager);

    BOOL GotoNextActiveInterval() override { return FindActiveInterval(true, true, false); }
    BOOL GotoPreviousActiveInterval() override { return FindActiveInterval(false, true, false); }

    // The stack of Java frames is shown (the collection's Java-stack flag).
    bool m_bJavaFlag = false;
};
