#include "QXColPropertiesSheet.h"

#include "DiskResourceIds.h"
#include "ODBCDataManager.h"
#include "QuexilDataDefinition.h"
#include "SheetFactories.h"

IMPLEMENT_DYNAMIC(CQXColPropertiesSheet, CAppPropertySheet)

namespace
{
// The definition the sheet keeps: the disk definition's copy with its wizard record,
// any other definition's collection in a disk definition.
CQuexilDataDefinition* CopyOf(CQuexilDataDefinition* source)
{
    return source ? new CQuexilDataDefinition(source) : new CQuexilDataDefinition();
}
} // namespace

CQXColPropertiesSheet::CQXColPropertiesSheet(CWnd* pParent, CQuexilDataDefinition* pDefinition,
                                             CODBCDataManager* pDataManager, bool active)
    : CAppPropertySheet("Quexil Collection Properties", pParent, pDataManager, 0, nullptr, CString(), nullptr),
      m_pCollectionDefinition(CopyOf(pDefinition)), m_bActive(active),
      m_pageGen(m_pCollectionDefinition.get(), &m_pCollectionDefinition->WizData(), active),
      m_pageCreation(m_pCollectionDefinition.get()), m_pageSystem(m_pCollectionDefinition.get())
{
    CQuexilDataDefinition& definition = *m_pCollectionDefinition;
    CQXStrWizData& data = definition.WizData();
    m_strSystemName = definition.GetSystemName();
    data.m_strSystem = definition.GetSystemName();
    data.m_strLibrary = definition.GetLibraryName();
    data.m_strCollectionName = definition.GetCollectionName();
    SetTitleWithSystem("QX " + data.m_strLibrary + "/" + data.m_strCollectionName + " Properties");
    AddPages();
}

CQXColPropertiesSheet::~CQXColPropertiesSheet()
{
    // The pages are members: they leave the sheet before either goes.
    if (GetSafeHwnd())
    {
        m_bClosing = TRUE;
        CPropertySheet::DestroyWindow();
    }
    for (CAppPropertyPage* page : {static_cast<CAppPropertyPage*>(&m_pageSystem),
                                   static_cast<CAppPropertyPage*>(&m_pageCreation),
                                   static_cast<CAppPropertyPage*>(&m_pageGen)})
        if (const int index = GetPageIndex(page); index >= 0)
            RemovePage(index);
}

CQXStrWizData* CQXColPropertiesSheet::WizData() const
{
    return m_pCollectionDefinition ? &m_pCollectionDefinition->WizData() : nullptr;
}

void CQXColPropertiesSheet::AddPages()
{
    if (GetPageIndex(&m_pageGen) >= 0)
        return;
    AddPropertyPage(&m_pageGen, 0, "General");
    AddPropertyPage(&m_pageCreation, 0, "Creation settings");
    AddPropertyPage(&m_pageSystem, 0, "System");
    CAppPropertySheet::AddPages();
}

BOOL CQXColPropertiesSheet::OnInitDialog()
{
    SetSmallIcon(m_bActive ? IDI_QX_ACTIVE_COLLECTION : IDI_QX_COLLECTION);
    CAppPropertySheet::OnInitDialog();
    return TRUE;
}

void CQXColPropertiesSheet::ApplyAndClose()
{
    if (m_pageGen.SaveChanges())
        CAppPropertySheet::ApplyAndClose();
}

CString CQXColPropertiesSheet::DumpViewInfo()
{
    return CString(kClassName) + "\r\n" + CString::Formatted("<page=%d>*;\r\n", GetActiveIndex());
}

void CQXColPropertiesSheet::Install()
{
    RegisterTypedSheetFactory(kClassName,
                              [](CWnd* owner, const SheetRequest& request) -> CAppPropertySheet*
                              {
                                  // The row flag says the collection is active.
                                  auto* disk = dynamic_cast<CQuexilDataDefinition*>(request.m_pDefinition);
                                  std::unique_ptr<CQuexilDataDefinition> converted;
                                  if (!disk && request.m_pDefinition)
                                  {
                                      converted = std::make_unique<CQuexilDataDefinition>(request.m_pDefinition);
                                      disk = converted.get();
                                  }
                                  return new CQXColPropertiesSheet(
                                      owner, disk, dynamic_cast<CODBCDataManager*>(request.m_pDataManager),
                                      request.m_bRowFlag != FALSE);
                              });
}
