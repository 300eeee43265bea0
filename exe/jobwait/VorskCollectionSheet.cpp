#include "VorskCollectionSheet.h"

#include "ComponentTypes.h"
#include "JobWaitResourceIds.h"
#include "ODBCDataManager.h"
#include "SheetFactories.h"
#include "VorskDataDefinition.h"

IMPLEMENT_DYNAMIC(CVorskCollectionSheet, CAppPropertySheet)

namespace
{
CString Caption()
{
    return GetComponentName(CVorskDataDefinition::kComponentType) + " Collection Properties";
}
} // namespace

CVorskCollectionSheet::CVorskCollectionSheet(CWnd* pParent, CODBCDataManager* pDataManager,
                                             CVorskDataDefinition* pDefinition, int nStartPage)
    : CAppPropertySheet(Caption(), pParent, pDataManager, nStartPage, nullptr, CString(), nullptr),
      m_pCollectionDefinition(pDefinition), m_pageGen(pDefinition), m_pageEnumMappings(pDefinition),
      m_pageSituations(pDefinition), m_pageCreation(pDefinition), m_pageDefinition(pDefinition),
      m_pageCPU(pDefinition)
{
    CString title = Caption() + " - ";
    if (pDefinition)
    {
        m_strSystemName = pDefinition->GetSystemName();
        title += pDefinition->GetLibraryName() + " " + pDefinition->GetMemberName();
    }
    SetTitleWithSystem(title);
    AddPages();
}

CVorskCollectionSheet::~CVorskCollectionSheet()
{
    // The pages are members: they leave the sheet before either goes.
    if (GetSafeHwnd())
    {
        m_bClosing = TRUE;
        CPropertySheet::DestroyWindow();
    }
    for (CAppPropertyPage* page :
         {static_cast<CAppPropertyPage*>(&m_pageCPU), static_cast<CAppPropertyPage*>(&m_pageDefinition),
          static_cast<CAppPropertyPage*>(&m_pageCreation), static_cast<CAppPropertyPage*>(&m_pageSituations),
          static_cast<CAppPropertyPage*>(&m_pageEnumMappings), static_cast<CAppPropertyPage*>(&m_pageGen)})
        if (const int index = GetPageIndex(page); index >= 0)
            RemovePage(index);
    if (m_bOwnsDefinition && m_pCollectionDefinition && m_pCollectionDefinition->IsValid())
        delete m_pCollectionDefinition;
    m_pCollectionDefinition = nullptr;
}

void CVorskCollectionSheet::AddPages()
{
    if (GetPageIndex(&m_pageGen) >= 0)
        return;
    AddRecordQuickViewPage();
    AddPropertyPage(&m_pageGen, 0, "General");
    AddPropertyPage(&m_pageCreation, 0, "Creation settings");
    AddPropertyPage(&m_pageDefinition, 0, "Definition");
    AddPropertyPage(&m_pageEnumMappings, 0, "Wait buckets");
    AddPropertyPage(&m_pageSituations, 0, "Situations");
    AddPropertyPage(&m_pageCPU, 0, "LPAR CPU");
    CAppPropertySheet::AddPages();
}

BOOL CVorskCollectionSheet::OnInitDialog()
{
    const bool running = m_pCollectionDefinition && m_pCollectionDefinition->m_bIsRunning;
    SetSmallIcon(running ? IDI_VK_ACTIVE_COLLECTION : IDI_VK_COLLECTION);
    CAppPropertySheet::OnInitDialog();
    return TRUE;
}

void CVorskCollectionSheet::ApplyAndClose()
{
    if (m_pageGen.SaveChanges())
        CAppPropertySheet::ApplyAndClose();
}

CString CVorskCollectionSheet::GetBookmarkText()
{
    CVorskDataDefinition* d = m_pCollectionDefinition;
    if (!d)
        return CString();
    CString description = d->m_strCollectionDesc;
    description.Replace(",", ";");
    return "vantrel:///viewinfo1[type=" + CString(kClassName) + ",sys=" + d->m_strSystemName + ",comp=VK" +
           ",lib=" + d->GetLibraryName() + ",col=" + d->GetMemberName() +
           CString::Formatted(",page=%d", GetActiveIndex()) +
           CString::Formatted(",summarized=%d", d->m_bSummarized ? 1 : 0) + ",desc=" + description +
           ",coljob=" + d->m_strCollectingJob + ",vrm=" + d->GetReportVRM() + "]";
}

CString CVorskCollectionSheet::DumpViewInfo()
{
    CString text = CString(kClassName) + "\r\n";
    if (m_pCollectionDefinition)
        text += m_pCollectionDefinition->DumpViewInfo();
    return text + CString::Formatted("<page=%d>*;\r\n", GetActiveIndex());
}

void CVorskCollectionSheet::Install()
{
    RegisterTypedSheetFactory(kClassName,
                              [](CWnd* owner, const SheetRequest& request) -> CAppPropertySheet*
                              {
                                  auto* source = dynamic_cast<CVorskDataDefinition*>(request.m_pDefinition);
                                  auto* definition = source ? new CVorskDataDefinition(*source)
                                                            : new CVorskDataDefinition();
                                  if (!source && request.m_pDefinition)
                                      definition->CopyDefinition(request.m_pDefinition);
                                  auto* sheet = new CVorskCollectionSheet(
                                      owner, dynamic_cast<CODBCDataManager*>(request.m_pDataManager), definition,
                                      request.m_nStartPage);
                                  sheet->m_bOwnsDefinition = TRUE;
                                  return sheet;
                              });
}
