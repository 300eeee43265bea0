#pragma once
// The processor totals page of a statistics collection. The sheet keeps one, but its CPU
// totals page serves every kind of collection, so it is never shown.
#include "ColPage.h"
#include "PexQueries.h"

class CPexDataDefinition;

class CPexColPageStatsCPU : public CColPage
{
    DECLARE_DYNAMIC(CPexColPageStatsCPU)
public:
    CPexColPageStatsCPU(const CPexColData& record, CPexDataDefinition* pDefinition);

    UINT GetTemplateID() const override;

    CPexCPUTotalsQueries m_queries;
};
