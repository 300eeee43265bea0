#include "ZYVCollectionSheet.h"

#include "FolderZYVColFlags.h"
#include "SheetFactories.h"
#include "SysCollResourceIds.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CZYVCollectionSheet, CZYVPropertiesSheet)

namespace
{
std::unique_ptr<CZYVDataDefinition> ZYVCopyOf(CVantrelQueryDefinition* source)
{
    if (auto* own = dynamic_cast<CZYVDataDefinition*>(source))
        return std::make_unique<CZYVDataDefinition>(own);
    if (source)
        return std::make_unique<CZYVDataDefinition>(source);
    return std::make_unique<CZYVDataDefinition>();
}
} // namespace

CZYVCollectionSheet::CZYVCollectionSheet(CWnd* pParent, CVantrelQueryDefinition* pDefinition)
    : CZYVPropertiesSheet(pParent, pDefinition), m_pZYVDefinition(ZYVCopyOf(pDefinition)),
      m_colInfo(nullptr, m_pZYVDefinition->GetSystemName(), m_pZYVDefinition->GetLibraryName(),
                m_pZYVDefinition->GetMemberName()),
      m_pageMgtCol(m_pZYVDefinition.get()), m_pageGeneral(m_pZYVDefinition.get()), m_pageSystem(m_pZYVDefinition.get()),
      m_pagePool(m_pZYVDefinition.get()), m_pageDisks(m_pZYVDefinition.get()),
      m_pageEnumMappings(m_pZYVDefinition.get())
{
    const CString collection = m_pZYVDefinition->GetMemberName();
    SetTitleWithSystem("CS " + m_pZYVDefinition->GetCollectionLibrary(collection) + "/" + collection + " Properties");
    AddPages();
}

CZYVCollectionSheet::~CZYVCollectionSheet()
{
    // The pages are members: they leave the sheet before either goes.
    if (GetSafeHwnd())
    {
        m_bClosing = TRUE;
        CPropertySheet::DestroyWindow();
    }
    for (CAppPropertyPage* page : MemberPages())
        if (const int index = GetPageIndex(page); index >= 0)
            RemovePage(index);
}

std::vector<CAppPropertyPage*> CZYVCollectionSheet::MemberPages()
{
    return {&m_pageMgtCol, &m_pageGeneral, &m_pageSystem, &m_pagePool, &m_pageDisks, &m_pageEnumMappings};
}

bool CZYVCollectionSheet::IsManagementMode() const
{
    return m_pZYVDefinition->m_bMgtCol && !m_pZYVDefinition->IsRealTime();
}

bool CZYVCollectionSheet::HasDiskUnits() const
{
    const CString digit = m_pZYVDefinition->m_strCollectionText.Mid(CFolderZYVColFlags::kDiskDigit, 1);
    return digit.GetLength() == 1 && digit[0] > '0' && digit[0] <= '9';
}

void CZYVCollectionSheet::AddPages()
{
    // The base's constructor added the situations before these members existed; the pages
    // are laid out again in their order, the situations last.
    if (!m_pZYVDefinition)
    {
        CZYVPropertiesSheet::AddPages();
        return;
    }
    for (CAppPropertyPage* page : MemberPages())
        if (const int index = GetPageIndex(page); index >= 0)
            RemovePage(index);
    if (const int index = GetPageIndex(&m_pageSituations); index >= 0)
        RemovePage(index);
    if (IsManagementMode())
        AddPropertyPage(&m_pageMgtCol, 0, "Management collection");
    AddPropertyPage(&m_pageGeneral, 0, "General");
    // A collection whose record holds no start yet is read again on every activation.
    m_bRefreshOnActivate = GetColInfo()->m_strStart.IsEmpty() ? TRUE : FALSE;
    AddPropertyPage(&m_pageSystem, 0, "System");
    if (!IsManagementMode())
    {
        if (TextToInt(m_pZYVDefinition->GetReportVRM()) >= kPoolsRelease && !m_pZYVDefinition->m_bRMember)
            AddPropertyPage(&m_pagePool, 0, "Pools");
        if (HasDiskUnits())
            AddPropertyPage(&m_pageDisks, 0, "Disk units");
        // Its caption is its template's.
        AddPropertyPage(&m_pageEnumMappings, 0, CString());
    }
    // Outside management mode the situations; then the report pages the preference asks for.
    if (IsManagementMode())
        CAppPropertySheet::AddPages();
    else
        CZYVPropertiesSheet::AddPages();
}

BOOL CZYVCollectionSheet::OnInitDialog()
{
    SetSmallIcon(IDI_ZYV_PROPERTIES);
    return CZYVPropertiesSheet::OnInitDialog();
}

void CZYVCollectionSheet::ApplyAndClose()
{
    if (m_pageGeneral.GetSafeHwnd())
        m_pageGeneral.SaveChanges();
    CZYVPropertiesSheet::ApplyAndClose();
}

CString CZYVCollectionSheet::DumpViewInfo()
{
    return "CZYVPropertiesSheet\r\n" + m_pZYVDefinition->DumpViewInfo() + "<page=" + IntToString(GetActiveIndex()) +
           ">*;\r\n";
}

CString CZYVCollectionSheet::GetBookmarkText()
{
    return "vantrel:///viewinfo1[type=CZYVPropertiesSheet,sys=" + m_pZYVDefinition->GetSystemName() +
           ",comp=CS,lib=" + m_pZYVDefinition->GetLibraryName() + ",col=" + m_pZYVDefinition->GetMemberName() +
           ",page=" + IntToString(GetActiveIndex()) + ",summarized=" +
           (m_pZYVDefinition->m_bSummarized ? "1" : "0") + ",vrm=" + m_pZYVDefinition->GetReportVRM() + "]";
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
