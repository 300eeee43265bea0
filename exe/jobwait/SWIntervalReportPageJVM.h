#pragma once
// The interval detail sheet's "JVM" page: the Java virtual machine of the thread's job and the
// Java thread itself in the interval (versions, garbage collection, heap and memory sizes).
#include "SWIntervalReportValuesPage.h"

class CSWIntervalReportPageJVM : public CSWIntervalReportValuesPage
{
    DECLARE_DYNAMIC(CSWIntervalReportPageJVM)
public:
    static constexpr UINT kJobWaitTemplateID = 3316;
    static constexpr UINT kSystemTemplateID = 843;
    // The collector's maximum heap size when the heap has none.
    static constexpr const char* kNoMaximum = "240000000";

    explicit CSWIntervalReportPageJVM(CODBCDataManager* pDataManager);

    UINT GetTemplateID() const override;
    BOOL Refresh() override;

    // The statement of the thread's task count.
    static CString BuildStatement(const CString& taskCount);
    // A size of kilobytes as megabytes; 0 and texts that are no number stay as they are.
    static CString SizeText(const CString& kilobytes);
    // The maximum heap size: "No max" for the collector's mark, else as any size.
    static CString MaximumHeapText(const CString& kilobytes);

    CVirtualListCtrl m_listCtrl;

protected:
    CVirtualListCtrl& ValueList() override { return m_listCtrl; }
};
