#pragma once
// The "General" page of the definition properties sheet: a heading and, in a read-only
// fixed-pitch text, the summary of a trace definition or the description of a filter.
#include "AppPropertyPage.h"
#include "VantrelEditCtrl.h"

class CPexDfnData;
class CPexFtrData;

class CPexDfnPageGen : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CPexDfnPageGen)
public:
    explicit CPexDfnPageGen(CPexDfnData* pDefinition);
    explicit CPexDfnPageGen(CPexFtrData* pFilter);

    void InitResizeLayout(BOOL bFirstPass) override;

    CPexDfnData* m_pDefinition = nullptr;
    CPexFtrData* m_pFilter = nullptr;
    CVantrelEditCtrl m_editInfo;
    CString m_strInfo;
    CString m_strHeading;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
