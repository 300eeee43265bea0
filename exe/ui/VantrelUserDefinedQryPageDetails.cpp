#include "VantrelUserDefinedQryPageDetails.h"

#include "AppPropertySheet.h"
#include "CDataExchange.h"
#include "ReportCatalogEntry.h"
#include "ReportDefinitionLink.h"
#include "ReportDefinitionLookup.h"
#include "VantrelQueryDefinition.h"
#include "VantrelUserDefinedQryPageSQL.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CVantrelUserDefinedQryPageDetails, CAppPropertyPage)

BEGIN_MESSAGE_MAP(CVantrelUserDefinedQryPageDetails, CAppPropertyPage)
ON_BN_CLICKED(IDC_USER_REPORT_LOOKUP, OnReportDefinitionLookup)
ON_EN_CHANGE(IDC_USER_REPORT_DESCRIPTION, OnBoxChanged)
ON_EN_CHANGE(IDC_USER_REPORT_MIN_VRM, OnBoxChanged)
ON_EN_CHANGE(IDC_USER_REPORT_MAX_VRM, OnBoxChanged)
ON_EN_CHANGE(IDC_USER_REPORT_LOCATION, OnBoxChanged)
END_MESSAGE_MAP()

namespace
{
// The leading decimal number of a text; 0 when it does not begin with a digit.
long LeadingNumber(const CString& text)
{
    const QByteArray bytes = text.Q().toLatin1();
    long value = 0;
    for (char c : bytes)
    {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > 1000000)
            break;
    }
    return value;
}
} // namespace

CUserReportReleaseRefusal CheckUserReportReleases(const CString& minimum, const CString& maximum)
{
    const long low = LeadingNumber(minimum);
    const long high = LeadingNumber(maximum);
    if (minimum.IsEmpty() || low < 540 || low > 9999)
        return {"Minimum VRM value incorrect", "The minimum VRM value must be between 540 and 9999",
                IDC_USER_REPORT_MIN_VRM};
    if (maximum.IsEmpty() || high < 0 || high > 9999)
        return {"Maximum VRM value incorrect", "The maximum VRM value must be between 0 and 9999",
                IDC_USER_REPORT_MAX_VRM};
    if (high < low && maximum != "0")
        return {"Maximum VRM value incorrect",
                "The maximum VRM value must be either 0 (= no max) or >= the minimum VRM value",
                IDC_USER_REPORT_MAX_VRM};
    return {};
}

CVantrelUserDefinedQryPageDetails::CVantrelUserDefinedQryPageDetails(CVantrelQueryDefinition* definition)
    : CAppPropertyPage(nullptr, IDD_USER_REPORT_PAGE_DETAILS, definition ? definition->m_strSystemName : CString(),
                       "CVantrelUserDefinedQryPageDetails", "Halvos"),
      m_pQueryDef(definition)
{
}

void CVantrelUserDefinedQryPageDetails::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_USER_REPORT_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_USER_REPORT_MIN_VRM, m_strMinVRM);
    DDX_Text(pDX, IDC_USER_REPORT_MAX_VRM, m_strMaxVRM);
    DDX_Text(pDX, IDC_USER_REPORT_LOCATION, m_strLocation);
}

void CVantrelUserDefinedQryPageDetails::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    // One row each; the location three rows high beside its look-up.
    const struct
    {
        int id;
        double left, right;
        int top, height;
    } cells[] = {{3341, 0, 0.25, 0, 1},
                 {IDC_USER_REPORT_DESCRIPTION, 0.25, 1, 0, 1},
                 {1806, 0, 0.25, 1, 1},
                 {IDC_USER_REPORT_MIN_VRM, 0.25, 0.4, 1, 1},
                 {1807, 0, 0.25, 2, 1},
                 {IDC_USER_REPORT_MAX_VRM, 0.25, 0.4, 2, 1},
                 {2207, 0.42, 1, 2, 1},
                 {7115, 0, 0.25, 3, 1},
                 {IDC_USER_REPORT_LOCATION, 0.25, 0.85, 3, 3},
                 {IDC_USER_REPORT_LOOKUP, 0.87, 1, 3, 1}};
    const double row = m_dCurrentRow + 1;
    const double fraction = m_grid.m_dRowFraction;
    for (const auto& cell : cells)
        if (GetDlgItem(cell.id))
            PlaceControl(cell.id, cell.left, (row + cell.top) * fraction, cell.right,
                         (row + cell.top + cell.height) * fraction, bFirstPass, row + cell.top);
}

BOOL CVantrelUserDefinedQryPageDetails::OnInitDialog()
{
    SetSmallIcon(IDI_USER_REPORT_PAGE);
    return CAppPropertyPage::OnInitDialog();
}

BOOL CVantrelUserDefinedQryPageDetails::DoInit()
{
    if (m_pQueryDef)
    {
        m_strDescription = m_pQueryDef->m_strReportDesc;
        m_strMinVRM = m_pQueryDef->m_ReportRecord.m_strMinVRM;
        m_strMaxVRM = m_pQueryDef->m_ReportRecord.m_strMaxVRM;
        m_strLocation = m_pQueryDef->GetDefinitionSourceText();
    }
    UpdateData(FALSE);
    // Filling the boxes is no change of the user's.
    SetModified(FALSE);
    return TRUE;
}

BOOL CVantrelUserDefinedQryPageDetails::SaveChanges()
{
    if (!IsModified() || !GetSafeHwnd() || !m_pQueryDef)
        return TRUE;
    UpdateData(TRUE);
    const CUserReportReleaseRefusal refusal = CheckUserReportReleases(m_strMinVRM, m_strMaxVRM);
    if (!refusal.strText.IsEmpty())
    {
        if (CAppPropertySheet* sheet = GetPropertySheet())
            sheet->SetActivePageIndex(sheet->GetPageIndex(this));
        ShowMessageBox(GetSafeHwnd(), refusal.strText, MB_OK, refusal.strCaption, 0, refusal.nControl, FALSE);
        if (CWnd* control = GetDlgItem(refusal.nControl))
            control->SetFocus();
        return FALSE;
    }
    m_pQueryDef->SetReportDesc(m_strDescription);
    m_pQueryDef->m_ReportRecord.m_strMinVRM = m_strMinVRM;
    m_pQueryDef->m_ReportRecord.m_strMaxVRM = m_strMaxVRM;
    return TRUE;
}

void CVantrelUserDefinedQryPageDetails::OnReportDefinitionLookup()
{
    if (!m_pQueryDef)
        return;
    UpdateData(TRUE);
    long graphId = -1;
    if (m_pQueryDef->m_pGraphDefinition)
        if (const std::shared_ptr<GraphDefinitionLink> graphs = GetGraphDefinitionLink())
            graphId = graphs->GetIds(m_pQueryDef->m_pGraphDefinition).graphID;
    OpenReportDefinitionLookup(*this, m_strLocation, *m_pQueryDef, graphId, m_pQueryDef->m_pGraphDefinition != nullptr);
}
