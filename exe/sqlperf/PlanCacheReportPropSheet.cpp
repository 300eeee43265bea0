#include "PlanCacheReportPropSheet.h"

#include "ODBCDataManager.h"
#include "PlanCacheDataDefinition.h"
#include "VantrelGraphCacheView.h"
#include "VantrelReportPageQuickView.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CPlanCacheReportPropSheet, CAppPropertySheet)

CPlanCacheReportPropSheet::CPlanCacheReportPropSheet(CWnd* parent, CODBCDataManager* manager, int startPage,
                                                     const std::vector<int>* selectedRows, const CString& system,
                                                     const CString& startPageTitle, HWND mainFrame)
    : CAppPropertySheet(kCaption, parent, manager, startPage, selectedRows, startPageTitle, mainFrame),
      m_pageStatement(manager, true)
{
    if (!system.IsEmpty())
        m_strSystemName = system;
    m_pPlanDefinition = manager ? dynamic_cast<CPlanCacheDataDefinition*>(manager->m_pDefinition) : nullptr;
    const std::vector<int> rows = selectedRows ? *selectedRows : std::vector<int>();
    if (m_pPlanDefinition)
    {
        m_strDefinitionSystem = m_pPlanDefinition->m_strSystemName;
        m_strLibrary = m_pPlanDefinition->GetLibraryName();
        m_strCollection = m_pPlanDefinition->GetCollectionName();
        m_strStatementWithValues = m_pPlanDefinition->GetStatementText(rows, manager, true);
        m_strStatement = m_pPlanDefinition->GetStatementText(rows, manager, false);
        m_pageStatement.SetStatementTexts(m_strStatementWithValues, m_strStatement);
        SetTitleWithSystem(MakeTitle(m_strDefinitionSystem, m_strLibrary, m_strCollection,
                                     m_pPlanDefinition->m_strReportDesc,
                                     CVantrelPreferences::GetInt("ExcludeSystemNames", 0) != 0));
    }
    if (!rows.empty() && manager)
    {
        manager->GetFieldValue("PLAN_ID", m_strPlanID, rows.front());
        m_strPlanID.Trim();
    }
    AddPages();
    // A row that names a plan opens on its statement, unless another page was asked for.
    const bool plan = !m_strPlanID.IsEmpty() && m_pPlanDefinition && !m_pPlanDefinition->m_bLivePlanCache;
    m_nStartPage = startPage == 0 && plan ? 1 : startPage;
}

CPlanCacheReportPropSheet::~CPlanCacheReportPropSheet()
{
    DestroyWithMemberPages();
}

CString CPlanCacheReportPropSheet::MakeTitle(const CString& system, const CString& library,
                                             const CString& collection, const CString& description,
                                             bool excludeSystemNames)
{
    const CString title = "NQR " + library + "/" + collection + " " + description + " Properties";
    return excludeSystemNames ? title : system + ": " + title;
}

void CPlanCacheReportPropSheet::AddPages()
{
    if (!m_pPlanDefinition)
    {
        CAppPropertySheet::AddPages();
        return;
    }
    CWnd* owner = GetOwnerWindow();
    if (m_pPlanDefinition->m_bGraphMode && !dynamic_cast<CVantrelGraphCacheView*>(owner))
    {
        if (m_pQuickViewPage)
            AddPropertyPage(m_pQuickViewPage, 0, "Quick View");
    }
    else
        AddRecordQuickViewPage();
    m_bStatementPage = !m_strStatement.IsEmpty();
    if (m_bStatementPage)
        AddPropertyPage(&m_pageStatement, 0, "SQL Statement");
    CAppPropertySheet::AddPages();
}
