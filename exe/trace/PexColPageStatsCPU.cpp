#include "PexColPageStatsCPU.h"

#include "PexDataDefinition.h"
#include "SheetIds.h"

IMPLEMENT_DYNAMIC(CPexColPageStatsCPU, CColPage)

CPexColPageStatsCPU::CPexColPageStatsCPU(const CPexColData& record, CPexDataDefinition* pDefinition)
    : CColPage(pDefinition)
{
    m_nTemplateID = IDD_TWO_PANE_PAGE;
    m_queries.SetCollection(record);
}

UINT CPexColPageStatsCPU::GetTemplateID() const
{
    return IDD_TWO_PANE_PAGE;
}
