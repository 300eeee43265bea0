#include "PexColPageDefinition.h"

#include "CDataExchange.h"
#include "CEdit.h"
#include "PexDataDefinition.h"
#include "PexDfnData.h"
#include "TraceResourceIds.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CPexColPageDefinition, CColPage)

CPexColPageDefinition::CPexColPageDefinition(const CPexColData& record, CPexDataDefinition* pDefinition)
    : CColPage(pDefinition), m_record(record)
{
    m_nTemplateID = IDD_PEX_COL_PAGE_DEFINITION;
    m_strLibrary = record.m_strLibraryName;
    m_strCollection = record.m_strCollectionName;
}

UINT CPexColPageDefinition::GetTemplateID() const
{
    return IDD_PEX_COL_PAGE_DEFINITION;
}

UINT CPexColPageDefinition::GetHelpTopicID() const
{
    return IDS_PEX_HELP_DEFINITION;
}

void CPexColPageDefinition::DoDataExchange(CDataExchange* pDX)
{
    CColPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PEX_DFN_INFO, m_strText);
}

BOOL CPexColPageDefinition::OnInitDialog()
{
    CColPage::OnInitDialog();
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_PEX_DFN_INFO)))
    {
        edit->SetSel(0, 0);
    }
    return TRUE;
}

BOOL CPexColPageDefinition::DoInit()
{
    if (!GetSafeHwnd() || !GetPropertySheet())
        return FALSE;
    CPexDfnData definition(this, m_record.m_strSystemName);
    if (definition.CreateFromCollection(m_record))
        m_strText = definition.GetSummary();
    else
    {
        m_strText = kUnableToLoad;
        ShowPageError(kUnableToLoad);
    }
    UpdateData(FALSE);
    // The summary's columns line up only in the fixed-pitch font, as on the definition sheet.
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_PEX_DFN_INFO)); edit && CAppPropertyPage::m_pFont)
        edit->SetFont(CVantrelPreferences::GetFixedFont(), TRUE);
    return TRUE;
}

void CPexColPageDefinition::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    PlaceInRows(IDC_PEX_DFN_INFO, 0, 1, m_dCurrentRow, m_grid.m_dRows, bFirstPass);
}
