#include "ZYVCollectionSheet.h"

#include "SheetFactories.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CZYVCollectionSheet, CZYVPropertiesSheet)

CZYVCollectionSheet::CZYVCollectionSheet(CWnd* pParent, CVantrelQueryDefinition* pDefinition)
    : CZYVPropertiesSheet(pParent, pDefinition),
      m_colInfo(nullptr, m_pDefinition->GetSystemName(), m_pDefinition->GetLibraryName(),
                m_pDefinition->GetMemberName()),
      m_pageSystem(m_pDefinition.get())
{
    AddPages();
}

CZYVCollectionSheet::~CZYVCollectionSheet()
{
    // The page is a member: it leaves the sheet before either goes.
    if (GetSafeHwnd())
    {
        m_bClosing = TRUE;
        CPropertySheet::DestroyWindow();
    }
    if (const int index = GetPageIndex(&m_pageSystem); index >= 0)
        RemovePage(index);
}

void CZYVCollectionSheet::AddPages()
{
    CZYVPropertiesSheet::AddPages();
    if (GetPageIndex(&m_pageSystem) < 0)
        AddPropertyPage(&m_pageSystem, 0, "System");
}

CZYVColInfo* CZYVCollectionSheet::GetColInfo()
{
    if (!m_bRecordRead)
    {
        m_bRecordRead = true;
        m_colInfo.Load(CString(), CString(), CString(), CString(), CString(), CString(), true);
    }
    return &m_colInfo;
}

void CZYVCollectionSheet::Install()
{
    RegisterTypedSheetFactory("CZYVPropertiesSheet", [](CWnd* owner, const SheetRequest& request)
                              { return new CZYVCollectionSheet(owner, request.m_pDefinition); });
}
