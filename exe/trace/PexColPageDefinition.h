#pragma once
// The Definition page of a trace collection's properties: the trace definition the
// collection ran with, rebuilt from its configuration files, as readable text.
#include "ColPage.h"
#include "PexColData.h"

class CPexDataDefinition;

class CPexColPageDefinition : public CColPage
{
    DECLARE_DYNAMIC(CPexColPageDefinition)
public:
    static constexpr const char* kUnableToLoad = "Unable to load PEX definition";

    CPexColPageDefinition(const CPexColData& record, CPexDataDefinition* pDefinition);

    UINT GetTemplateID() const override;
    UINT GetHelpTopicID() const override;
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    CPexColData m_record;
    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
