#include "VantrelReportPropSheet.h"

#include "ComponentTypes.h"
#include "ODBCDataManager.h"
#include "ReportPropSheetLink.h"
#include "VantrelQueryDefinition.h"
#include "VantrelReportPageQuickView.h"
#include "VantrelWindow.h"

IMPLEMENT_DYNAMIC(CVantrelReportPropSheet, CAppPropertySheet)

namespace
{
const char* const kReportPropSheetCaption = "Quick View Properties";

// "<component code> <library>/<collection> Quick View Properties" for a report.
CString ReportSheetTitle(CODBCDataManager* pDataManager)
{
    const CVantrelQueryDefinition* definition = pDataManager ? pDataManager->m_pDefinition : nullptr;
    if (!definition)
        return kReportPropSheetCaption;
    return GetComponentCode(definition->m_iComponentType) + " " + definition->m_strLibraryName + "/" +
           definition->m_strCollectionName + " " + kReportPropSheetCaption;
}
} // namespace

CVantrelReportPropSheet::CVantrelReportPropSheet(CWnd* pParent, CODBCDataManager* pDataManager, int nStartPage,
                                                 const std::vector<int>* pSelectedRows,
                                                 const CString& strStartPageTitle, HWND hMainFrame)
    : CAppPropertySheet(kReportPropSheetCaption, pParent, pDataManager, nStartPage, pSelectedRows, strStartPageTitle,
                        hMainFrame)
{
    SetTitleWithSystem(ReportSheetTitle(pDataManager));
    AddPages();
}

CVantrelReportPropSheet::~CVantrelReportPropSheet() = default;

void CVantrelReportPropSheet::AddPages()
{
    if (!m_pDataManager)
    {
        AddRecordQuickViewPage();
        return;
    }
    const CVantrelQueryDefinition* definition = m_pDataManager->m_pDefinition;
    auto* owner = dynamic_cast<IVantrelWindow*>(GetOwnerWindow());
    if (definition && definition->m_bGraphMode && owner && owner->IsWindowKind(WindowKind::GraphView))
        AddPropertyPage(m_pQuickViewPage, 0, "Quick View");
    else if (definition && !definition->m_vecSelectedRows.empty() && m_pRecordQuickViewPage)
        AddRecordQuickViewPage();
    CAppPropertySheet::AddPages();
}

void CVantrelReportPropSheet::Install()
{
    ReportPropSheetFactory().Set(
        [](CWnd* pParent, CODBCDataManager* pManager, int nStartPage, const std::vector<int>* pRows,
           const CString& strTitle, HWND hFrame) -> CPropertySheet*
        { return new CVantrelReportPropSheet(pParent, pManager, nStartPage, pRows, strTitle, hFrame); });
}
