#pragma once
// The client-jobs page of the system properties sheet: the workstation's settings for the
// server jobs the program starts on a host (run priority, time slice, CCSID, CL logging and
// the removal of libraries above QSYS), saved by the sheet's OK.
#include "AppPropertyPage.h"

class CAppPropertiesPageClientJobs : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CAppPropertiesPageClientJobs)
public:
    static constexpr UINT kTemplate = 437;
    static constexpr UINT kExplanation = 4144;
    static constexpr UINT kPriority = 4268;
    static constexpr UINT kTimeSlice = 1928;
    static constexpr UINT kCcsid = 4008;
    static constexpr UINT kLogCL = 1242;
    static constexpr UINT kRemoveLibs = 3020;
    static constexpr const char* kRestartText =
        "The client job settings have changed.  You must restart the GUI in order for changes to take effect.";

    explicit CAppPropertiesPageClientJobs(const CString& system);
    ~CAppPropertiesPageClientJobs() override;

    UINT GetTemplateID() const override { return kTemplate; }
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL DoInit() override;
    BOOL SaveChanges() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    CString m_strExplanation;
    CString m_strPriority;
    CString m_strTimeSlice;
    CString m_strCCSID;
    CString m_strLogCL;
    int m_bRemoveLibsAboveQSYS = 0;
    CString m_strPriorityLoaded;
    CString m_strTimeSliceLoaded;
    CString m_strCCSIDLoaded;
    CString m_strLogCLLoaded;

protected:
    BOOL OnInitDialog() override;
};
