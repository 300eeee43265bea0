#pragma once
// The collection wizard's question whether CPU hot spots are looked for in named programs.
#include "PexWizCollectionPage.h"

class CPexWizCollectionCPUHotspots : public CPexWizCollectionPage
{
    DECLARE_DYNAMIC(CPexWizCollectionCPUHotspots)
public:
    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    static constexpr const char* kText =
        "Excessive CPU utilization:  Identify 'hot spots'\r\n\r\nYou have the option to either collect data from all "
        "programs being executed within the selected jobs or you may identify up to 16 different programs to collect "
        "information about.\r\n\r\nDo you wish to specify individual programs / service programs to collect "
        "information for?";

    CString m_strText = kText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
