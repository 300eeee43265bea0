#pragma once
// The unattended report generation as the application object reaches it: the report
// generator registers itself at start; the application hands it one collection and the
// report list of a "reportgen[" run. User-interface thread only.
#include "CString.h"
#include "Win32Types.h"

struct ReportGenerationRequest
{
    CString m_strSystem;
    int m_iComponentType = 1;
    CString m_strLibrary;
    // The collection as the host names it ("<newest>" already resolved).
    CString m_strCollection;
    CString m_strReportList;
    int m_iGraphHistory = 0;
};

class IReportGenerator
{
public:
    virtual ~IReportGenerator() = default;
    // TRUE when the reports of the list were generated.
    virtual BOOL GenerateReports(const ReportGenerationRequest& request) = 0;
};

void SetReportGenerator(IReportGenerator* generator);
// Null while no generator is registered.
IReportGenerator* GetReportGenerator();
