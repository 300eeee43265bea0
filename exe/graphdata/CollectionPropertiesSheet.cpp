#include "CollectionPropertiesSheet.h"

#include "SheetFactories.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CCollectionPropertiesSheet, CAppPropertySheet)
IMPLEMENT_DYNAMIC(CVorskPropertiesSheet, CCollectionPropertiesSheet)
IMPLEMENT_DYNAMIC(CZYVPropertiesSheet, CCollectionPropertiesSheet)

namespace
{
constexpr int kJobWaitComponent = 1;
constexpr int kSystemComponent = 5;

std::unique_ptr<CVantrelQueryDefinition> CopyOf(CVantrelQueryDefinition* source, int componentType)
{
    auto copy = std::make_unique<CVantrelQueryDefinition>();
    if (source)
        copy->CopyDefinition(source);
    copy->m_iComponentType = componentType;
    return copy;
}
} // namespace

CCollectionPropertiesSheet::CCollectionPropertiesSheet(const CString& caption, CWnd* pParent,
                                                       CVantrelQueryDefinition* pDefinition, int componentType)
    : CAppPropertySheet(caption, pParent, nullptr, 0, nullptr, CString(), nullptr),
      m_pDefinition(CopyOf(pDefinition, componentType)), m_pageSituations(m_pDefinition.get())
{
    m_strSystemName = m_pDefinition->GetSystemName();
    SetTitleWithSystem(caption);
    AddPages();
}

CCollectionPropertiesSheet::~CCollectionPropertiesSheet()
{
    // The page is a member: it leaves the sheet before either goes.
    if (GetSafeHwnd())
    {
        m_bClosing = TRUE;
        CPropertySheet::DestroyWindow();
    }
    if (const int index = GetPageIndex(&m_pageSituations); index >= 0)
        RemovePage(index);
}

void CCollectionPropertiesSheet::AddPages()
{
    if (GetPageIndex(&m_pageSituations) < 0)
        AddPropertyPage(&m_pageSituations, 0, "Situations");
    CAppPropertySheet::AddPages();
}

CVorskPropertiesSheet::CVorskPropertiesSheet(CWnd* pParent, CVantrelQueryDefinition* pDefinition)
    : CCollectionPropertiesSheet("Job Wait Collection Properties", pParent, pDefinition, kJobWaitComponent)
{
}

CZYVPropertiesSheet::CZYVPropertiesSheet(CWnd* pParent, CVantrelQueryDefinition* pDefinition)
    : CCollectionPropertiesSheet("System Collection Properties", pParent, pDefinition, kSystemComponent)
{
}

void CCollectionPropertiesSheet::Install()
{
    RegisterTypedSheetFactory("CVorskPropertiesSheet", [](CWnd* owner, const SheetRequest& request)
                              { return new CVorskPropertiesSheet(owner, request.m_pDefinition); });
    RegisterTypedSheetFactory("CZYVPropertiesSheet", [](CWnd* owner, const SheetRequest& request)
                              { return new CZYVPropertiesSheet(owner, request.m_pDefinition); });
}
