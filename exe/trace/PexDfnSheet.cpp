#include "PexDfnSheet.h"

#include "PexDfnData.h"
#include "PexFtrData.h"
#include "TraceResourceIds.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CPexDfnSheet, CAppPropertySheet)

CPexDfnSheet::CPexDfnSheet(CPexDfnData* pDefinition, CWnd* pParent)
    : CAppPropertySheet("PEX Definition " + pDefinition->m_strName + " Properties", pParent, nullptr, 0, nullptr,
                        CString(), nullptr),
      m_pageGeneral(pDefinition), m_pDefinition(pDefinition)
{
    SetTitleWithSystem(Title("Definition", pDefinition->m_strName, pDefinition->m_strSystem));
    AddPages();
}

CPexDfnSheet::CPexDfnSheet(CPexFtrData* pFilter, CWnd* pParent)
    : CAppPropertySheet("PEX Filter " + pFilter->m_strFilterName + " Properties", pParent, nullptr, 0, nullptr,
                        CString(), nullptr),
      m_pageGeneral(pFilter), m_pFilter(pFilter)
{
    SetTitleWithSystem(Title("Filter", pFilter->m_strFilterName, pFilter->m_strSystemName));
    AddPages();
}

CPexDfnSheet::~CPexDfnSheet()
{
    DestroyWithMemberPages();
}

CString CPexDfnSheet::Title(const CString& kind, const CString& name, const CString& system)
{
    const CString title = "PEX " + kind + " " + name + " Properties";
    return CVantrelPreferences::GetInt("ExcludeSystemNames", 0) == 0 ? system + ": " + title : title;
}

void CPexDfnSheet::AddPages()
{
    m_bPagesAdded = TRUE;
    AddPropertyPage(&m_pageGeneral, IDS_PEX_DFN_PAGE_GEN, "General");
}
