#include "ColPage.h"

#include "CDataExchange.h"
#include "ComponentTypes.h"
#include "SheetIds.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CColPage, CAppPropertyPage)

CColPage::CColPage(CVantrelQueryDefinition* pDefinition)
    : CAppPropertyPage(nullptr, kPlaceholderTemplate, pDefinition ? pDefinition->GetSystemName() : CString(),
                       "CColPage", "Halvos")
{
    if (!pDefinition)
        return;
    m_strLibrary = pDefinition->GetLibraryName();
    m_strCollection = pDefinition->GetMemberName();
    m_strComponentCode = GetComponentCode(pDefinition->m_iComponentType);
}

void CColPage::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    if (!GetDlgItem(IDC_HEADER_TEXT))
        return;
    // The control only shows the text; what may be typed there is not kept.
    CString header = GetHeaderText();
    DDX_Text(pDX, IDC_HEADER_TEXT, header);
}

void CColPage::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    const double top = row * m_grid.m_dRowFraction;
    const double bottom = (row + 1) * m_grid.m_dRowFraction;
    // A two-pane template's header row is the base's already.
    const auto place = [&](int id, double left, double right)
    {
        if (GetDlgItem(id) && !(bFirstPass && FindControlEntry(id)))
            PlaceControl(id, left, top, right, bottom, bFirstPass, row);
    };
    place(IDC_HEADER_LABEL, 0, Break(2));
    place(IDC_HEADER_TEXT, Break(2), Break(5));
}
