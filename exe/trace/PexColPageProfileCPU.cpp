#include "PexColPageProfileCPU.h"

#include "PexDataDefinition.h"
#include "SheetIds.h"

IMPLEMENT_DYNAMIC(CPexColPageProfileCPU, CColPage)

CPexColPageProfileCPU::CPexColPageProfileCPU(const CPexColData& record, CPexDataDefinition* pDefinition)
    : CColPage(pDefinition)
{
    m_nTemplateID = IDD_TWO_PANE_PAGE;
    m_queries.SetCollection(record);
}

UINT CPexColPageProfileCPU::GetTemplateID() const
{
    return IDD_TWO_PANE_PAGE;
}
