#include "ZYVPageSystem.h"

#include "AppPropertySheet.h"
#include "CDataExchange.h"
#include "DocumentOpener.h"
#include "MessageMap.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "ZYVColInfo.h"
#include "ZYVColInfoSheet.h"

IMPLEMENT_DYNAMIC(CZYVPageSystem, CColPage)

BEGIN_MESSAGE_MAP(CZYVPageSystem, CColPage)
ON_BN_CLICKED(IDC_ZYV_QAPMCONF_DOC, OnQAPMCONFDocumentation)
END_MESSAGE_MAP()

CZYVPageSystem::CZYVPageSystem(CVantrelQueryDefinition* pDefinition) : CColPage(pDefinition)
{
    m_nTemplateID = kTemplate;
}

void CZYVPageSystem::DoDataExchange(CDataExchange* pDX)
{
    CColPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZYV_SYSTEM_LIST, m_list);
}

CZYVColInfo* CZYVPageSystem::GetColInfo() const
{
    auto* sheet = dynamic_cast<IZYVColInfoSheet*>(GetPropertySheet());
    return sheet ? sheet->GetColInfo() : nullptr;
}

BOOL CZYVPageSystem::Refresh()
{
    if (const BOOL result = CColPage::Refresh(); !result)
        return result;
    FillFromRecord();
    return TRUE;
}

BOOL CZYVPageSystem::DoInit()
{
    FillFromRecord();
    return CColPage::DoInit();
}

void CZYVPageSystem::FillFromRecord()
{
    if (CZYVColInfo* info = GetColInfo())
        info->FillConfigurationList(&m_list);
    else
        SetError(kNoColInfo, 0, 0, 0, FALSE, FALSE);
}

CString CZYVPageSystem::DocumentationAddress(const CString& release)
{
    CString version = "7.4";
    if (release.GetLength() == 3)
    {
        const CString digits = TextToInt(release) > 750 ? CString("750") : release;
        version = digits.Left(1) + "." + digits.Mid(1, 1);
    }
    return CVantrelPreferences::GetString(kDocumentationSetting, kDefaultDocumentation) + version +
           "?topic=files-collection-services-data-qapmconf";
}

void CZYVPageSystem::OnQAPMCONFDocumentation()
{
    CZYVColInfo* info = GetColInfo();
    if (!info)
    {
        SetError(kNoColInfo, 0, 0, 0, FALSE, FALSE);
        return;
    }
    OpenURLOrFile(this, DocumentationAddress(info->m_strRelease));
}

void CZYVPageSystem::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlaceInRows(IDC_ZYV_QAPMCONF_DOC, Break(6), 1, row, row + 1, bFirstPass);
    PlaceInRows(IDC_ZYV_SYSTEM_LIST, 0, 1, row + 1, m_grid.m_dRows, bFirstPass);
}
