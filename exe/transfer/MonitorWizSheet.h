#pragma once
// The monitor wizard: starts a new monitor from a collector definition or starts one again
// from its record, on the current system or on a list of partitions, now or scheduled. It
// owns the wizard data and remembers whether the last wizard ran on several partitions.
#include "VantrelWizSheet.h"

class CMonitorWizData;

class CMonitorWizSheet : public CVantrelWizSheet
{
    DECLARE_DYNAMIC(CMonitorWizSheet)
public:
    static constexpr const char* kTitle = "Monitor Wizard";
    static constexpr const char* kPartitionCountPreference = "CMonitorWizSheet_strLPARCount";

    CMonitorWizSheet(CWnd* parent, const CString& system, const CString& monitor, const CString& library,
                     const CString& vkDefinition, const CString& qxDefinition, const CString& gvDefinition,
                     int componentType, const CString& dataOption, CString partitionCount, const CString& buildStamp,
                     CString ftpDefinition);
    ~CMonitorWizSheet() override;

    // The sheet over the caller's values in a view window of the main frame, when its
    // checks pass; null when it did not open.
    static CMonitorWizSheet* Open(CWnd* parent, const CString& system, const CString& monitor,
                                  const CString& library, const CString& vkDefinition, const CString& qxDefinition,
                                  const CString& gvDefinition, int componentType, const CString& dataOption,
                                  const CString& partitionCount, const CString& buildStamp,
                                  const CString& ftpDefinition);
    // Whether a build of that date ("YYYY-MM-DD…") on that release supports the active
    // summary (from 2023-01-16) or the transfer (from 2023-07-17).
    static BOOL IsSupported(const CString& buildStamp, int release, const char* since);

    virtual BOOL CanFinish();
    void AddPages() override;
    CMonitorWizData* GetMonitorData() const;

    int m_iComponentType = 1;
    BYTE m_bActiveSummarySupported = FALSE;
    BYTE m_bTransferSupported = FALSE;
};
