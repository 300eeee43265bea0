#include "VantrelReportPageSQLStmt.h"

#include "AppWndLink.h"
#include "CDataExchange.h"
#include "MessageRouting.h"
#include "ODBCDataManager.h"
#include "RunSQLScripts.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CVantrelReportPageSQLStmt, CAppPropertyPage)

BEGIN_MESSAGE_MAP(CVantrelReportPageSQLStmt, CAppPropertyPage)
ON_BN_CLICKED(CVantrelReportPageSQLStmt::kShowValuesID, OnShowValues)
ON_BN_CLICKED(CVantrelReportPageSQLStmt::kOpenInDataViewerID, OnOpenInDataViewer)
ON_BN_CLICKED(CVantrelReportPageSQLStmt::kRunSQLScriptsID, OnRunSQLScripts)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kStatementTemplate = 4704;
constexpr UINT kLabelID = 3787;
} // namespace

CVantrelReportPageSQLStmt::CVantrelReportPageSQLStmt(CODBCDataManager* pDataManager, bool showValues)
    : CAppPropertyPage(pDataManager, kStatementTemplate, CString(), "CVantrelReportPageSQLStmt", "Halvos"),
      m_bShowValues(showValues ? TRUE : FALSE)
{
}

void CVantrelReportPageSQLStmt::SetStatementTexts(const CString& withValues, const CString& captured)
{
    m_strWithValues = withValues;
    m_strCaptured = captured;
    m_strSQL = m_bShowValues ? m_strWithValues : m_strCaptured;
}

void CVantrelReportPageSQLStmt::DoDataExchange(CDataExchange* dx)
{
    CAppPropertyPage::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(kStatementID), m_strSQL);
    DDX_Check(dx, static_cast<int>(kShowValuesID), m_bShowValues);
}

void CVantrelReportPageSQLStmt::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dColumns = 10;
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const double f = m_grid.m_dRowFraction;
    const std::pair<UINT, std::pair<double, double>> row[] = {{kLabelID, {0, 0.3}},
                                                              {kShowValuesID, {0.3, 0.6}},
                                                              {kOpenInDataViewerID, {0.6, 0.8}},
                                                              {kRunSQLScriptsID, {0.8, 1}}};
    for (const auto& [id, span] : row)
        PlaceControl(static_cast<int>(id), span.first, r * f, span.second, (r + 1) * f, bFirstPass, r);
    PlaceControl(static_cast<int>(kStatementID), 0, (r + 1) * f, 1, 1, bFirstPass, r + 1);
}

BOOL CVantrelReportPageSQLStmt::DoInit()
{
    OnShowValues();
    return CAppPropertyPage::DoInit();
}

void CVantrelReportPageSQLStmt::OnShowValues()
{
    UpdateData(TRUE);
    m_strSQL = m_bShowValues ? m_strWithValues : m_strCaptured;
    UpdateData(FALSE);
}

void CVantrelReportPageSQLStmt::OnOpenInDataViewer()
{
    UpdateData(TRUE);
    if (m_strSystemName.IsEmpty() || m_strSQL.IsEmpty())
        return;
    CVantrelAppWndLink* app = GetAppWnd();
    CMainFrameLink* viewer =
        app ? app->GetDataViewerForReport(m_strSystemName, 0, CString(), CString(), CString(), 1) : nullptr;
    CVantrelQueryDefinition* copy = viewer && m_pSourceManager ? m_pSourceManager->CloneDefinition() : nullptr;
    if (!copy)
    {
        SetError("Unable to create report because a Data Viewer window could not be created", 0, 0, 0, FALSE, TRUE);
        return;
    }
    copy->SetSQL(m_strSQL);
    copy->m_bGraphMode = false;
    copy->m_bParseSQL = false;
    copy->m_bIsEditMode = true;
    if (!PostOpenReportWindow(viewer->GetWindowHandle(), GetSafeHwnd(), copy))
        delete copy;
}

void CVantrelReportPageSQLStmt::OnRunSQLScripts()
{
    UpdateData(TRUE);
    if (m_strSystemName.IsEmpty() || m_strSQL.IsEmpty())
        return;
    CRunSQLScripts(this, m_strSystemName, m_strSQL).Launch();
}
