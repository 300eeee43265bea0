#pragma once
// The processor totals page of a profile collection. The sheet keeps one, but its CPU
// totals page serves every kind of collection, so it is never shown.
#include "ColPage.h"
#include "PexQueries.h"

class CPexDataDefinition;

class CPexColPageProfileCPU : public CColPage
{
    DECLARE_DYNAMIC(CPexColPageProfileCPU)
public:
    CPexColPageProfileCPU(const CPexColData& record, CPexDataDefinition* pDefinition);

    UINT GetTemplateID() const override;

    CPexCPUTotalsQueries m_queries;
};
