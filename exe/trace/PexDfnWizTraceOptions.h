#pragma once
// The options of a trace definition: name, text, the trace types or single events, the
// data limit and what happens when it is reached, threads and the sampling interval.
#include "PexDfnWizPage.h"

class CPexDfnWizTraceOptions : public CPexDfnWizPage
{
    DECLARE_DYNAMIC(CPexDfnWizTraceOptions)
public:
    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    LRESULT OnWizardNext() override;
    void SaveToWizData() override;

    static constexpr const char* kInvalidName = "Provide a valid definition name.";
    static constexpr const char* kNoGroup =
        "If not specifying specific events, then at least one event group must be checked.";
    static constexpr const char* kInvalidMaxStg =
        "Provide a valid maximum data to collect value.  1024 - 250000000 KB.";

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSpecificEvents();
    DECLARE_MESSAGE_MAP()
};
