#include "graphDefPageGen.h"

#include "AppWndLink.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "ComponentTypes.h"
#include "DocumentOpener.h"
#include "GraphDefPageRules.h"
#include "GraphDefSheet.h"
#include "HostNames.h"
#include "MessageRouting.h"
#include "NumberText.h"
#include "ReportDefinitionLookup.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CGraphDefPageGen, CGraphDefPage)

BEGIN_MESSAGE_MAP(CGraphDefPageGen, CGraphDefPage)
ON_BN_CLICKED(IDC_GRAPHDEF_LOOKUP, OnReportDefinitionLookup)
ON_CBN_SELCHANGE(IDC_GRAPHDEF_TYPE, OnGraphTypeChange)
END_MESSAGE_MAP()

namespace
{
constexpr int kPieTypeIndex = 4;
const CGraphDefTip kGeneralTips[] = {
    {3341, IDC_GRAPHDEF_TITLE, "The graph title that appears at the top."},
    {3889, IDC_GRAPHDEF_TYPE, "The type of graph"},
    {IDC_GRAPHDEF_PIE_LABEL, IDC_GRAPHDEF_PIE_STYLE, "This customizes the look of Pie graphs."},
    {2127, IDC_GRAPHDEF_BARS, "This overrides the Bars per page preference."},
    {1806, IDC_GRAPHDEF_MIN_VRM, "This identifies the minimum OS VRM where this graph appears."},
    {1807, IDC_GRAPHDEF_MAX_VRM, "This identifies the maximum OS VRM where this graph appears."},
    {7115, IDC_GRAPHDEF_LOCATION,
     "This identifies the location of the graph definition and SQL statement in the .mdb database."},
};

} // namespace

CGraphDefPageGen::CGraphDefPageGen(CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph)
    : CGraphDefPage(definition, graph, IDD_GRAPHDEF_GENERAL, "CGraphDefPageGen"),
      m_strLocation(definition ? definition->GetDefinitionSourceText() : CString())
{
}

void CGraphDefPageGen::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_GRAPHDEF_TITLE, m_strTitle);
    DDX_CBIndex(pDX, IDC_GRAPHDEF_TYPE, m_iGraphType);
    DDX_CBIndex(pDX, IDC_GRAPHDEF_PIE_STYLE, m_iPieStyle);
    DDX_Text(pDX, IDC_GRAPHDEF_BARS, m_strBarsPerPage);
    DDX_Text(pDX, IDC_GRAPHDEF_MIN_VRM, m_strMinVRM);
    DDX_Text(pDX, IDC_GRAPHDEF_MAX_VRM, m_strMaxVRM);
    DDX_Text(pDX, IDC_GRAPHDEF_LOCATION, m_strLocation);
}

void CGraphDefPageGen::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    // The title three rows high, then one row each, the location three rows high.
    PlaceCells({{3341, 0, 0.25, 0, 1},
                {IDC_GRAPHDEF_TITLE, 0.25, 1, 0, 3},
                {3889, 0, 0.25, 3, 1},
                {IDC_GRAPHDEF_TYPE, 0.25, 0.6, 3, 1},
                {IDC_GRAPHDEF_PIE_LABEL, 0, 0.25, 4, 1},
                {IDC_GRAPHDEF_PIE_STYLE, 0.25, 0.6, 4, 1},
                {2127, 0, 0.25, 5, 1},
                {IDC_GRAPHDEF_BARS, 0.25, 0.4, 5, 1},
                {1806, 0, 0.25, 6, 1},
                {IDC_GRAPHDEF_MIN_VRM, 0.25, 0.4, 6, 1},
                {1807, 0, 0.25, 7, 1},
                {IDC_GRAPHDEF_MAX_VRM, 0.25, 0.4, 7, 1},
                {2207, 0.42, 1, 7, 1},
                {7115, 0, 0.25, 8, 1},
                {IDC_GRAPHDEF_LOCATION, 0.25, 0.85, 8, 3},
                {IDC_GRAPHDEF_LOOKUP, 0.87, 1, 8, 1}},
               bFirstPass);
}

BOOL CGraphDefPageGen::OnInitDialog()
{
    FillComboFromString(dynamic_cast<CComboBox*>(GetDlgItem(IDC_GRAPHDEF_TYPE)), IDS_GRAPHDEF_TYPES);
    FillComboFromString(dynamic_cast<CComboBox*>(GetDlgItem(IDC_GRAPHDEF_PIE_STYLE)), IDS_GRAPHDEF_PIE_STYLES);
    if (auto* title = dynamic_cast<CEdit*>(GetDlgItem(IDC_GRAPHDEF_TITLE)))
        title->LimitText(250);
    return CAppPropertyPage::OnInitDialog();
}

BOOL CGraphDefPageGen::DoInit()
{
    m_bShown = TRUE;
    if (!m_pGraphDef || !m_pQueryDef)
        return TRUE;
    m_strTitle = m_pGraphDef->m_strTitle;
    if (m_strTitle.Find("\r\n") < 0 && m_strTitle.Find("\n") >= 0)
        m_strTitle.Replace("\n", "\r\n");
    m_iGraphType = m_pGraphDef->m_iGraphType;
    m_iPieStyle = m_pGraphDef->m_iPieStyle;
    m_strBarsPerPage = m_pGraphDef->m_iBarsPerPage == -1 ? CString() : IntToString(m_pGraphDef->m_iBarsPerPage);
    m_strMinVRM = m_pQueryDef->m_ReportRecord.m_strMinVRM;
    m_strMaxVRM = m_pQueryDef->m_ReportRecord.m_strMaxVRM;

    const bool userDefined = m_pQueryDef->m_bIsUserDefined != 0;
    for (int id : {IDC_GRAPHDEF_MIN_VRM, IDC_GRAPHDEF_MAX_VRM})
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)); edit && !userDefined)
            edit->SetReadOnly(TRUE);
    // The maker's own lookup: on for their definitions, for user-defined ones only in
    // internal mode.
    if (CWnd* lookup = GetDlgItem(IDC_GRAPHDEF_LOOKUP))
        lookup->ShowWindow(!userDefined || IsInternalMode() ? SW_SHOW : SW_HIDE);
    if (IsReadOnlySheet())
    {
        if (CWnd* type = GetDlgItem(IDC_GRAPHDEF_TYPE))
            type->EnableWindow(FALSE);
        for (int id : {IDC_GRAPHDEF_TITLE, IDC_GRAPHDEF_BARS, IDC_GRAPHDEF_MIN_VRM, IDC_GRAPHDEF_MAX_VRM})
            if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
                edit->SetReadOnly(TRUE);
    }
    AddTips(kGeneralTips);
    UpdateData(FALSE);
    UpdateData(TRUE);
    ShowPieStyle();
    return TRUE;
}

void CGraphDefPageGen::ShowPieStyle()
{
    const int show = m_iGraphType == kPieTypeIndex ? SW_SHOW : SW_HIDE;
    for (int id : {IDC_GRAPHDEF_PIE_LABEL, IDC_GRAPHDEF_PIE_STYLE})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(show);
}

void CGraphDefPageGen::OnGraphTypeChange()
{
    UpdateData(TRUE);
    ShowPieStyle();
}

BOOL CGraphDefPageGen::SaveChanges()
{
    if (!m_bShown || !GetSafeHwnd() || !m_pGraphDef || !m_pQueryDef)
        return TRUE;
    UpdateData(TRUE);
    const auto refuse = [this](const CGraphDefRefusal& refusal)
    {
        if (CGraphDefSheet* sheet = GraphDefSheetOf(this))
            sheet->SetActivePageIndex(CGraphDefSheet::kGeneralPage);
        ShowMessageBox(GetSafeHwnd(), refusal.strText, MB_OK, refusal.strCaption, 0, refusal.nControl, FALSE);
        if (CWnd* control = GetDlgItem(refusal.nControl))
            control->SetFocus();
        return FALSE;
    };
    if (const CGraphDefRefusal lines = CheckGraphTitleLines(m_strTitle); lines.IsRefused())
        return refuse(lines);
    if (m_pQueryDef->m_bIsUserDefined)
        if (const CGraphDefRefusal releases = CheckUserReleaseRange(m_strMinVRM, m_strMaxVRM); releases.IsRefused())
            return refuse(releases);
    int bars = -1;
    if (const CGraphDefRefusal barsRefusal = ParseBarsPerPage(m_strBarsPerPage, bars); barsRefusal.IsRefused())
        return refuse(barsRefusal);
    m_pGraphDef->m_iBarsPerPage = bars;
    m_pQueryDef->m_ReportRecord.m_strMinVRM = m_strMinVRM;
    m_pQueryDef->m_ReportRecord.m_strMaxVRM = m_strMaxVRM;
    m_pQueryDef->m_strParameterizedTitle2 = m_strTitle;
    m_pGraphDef->m_strTitle = m_strTitle;
    m_pGraphDef->m_strGraphDesc = m_strTitle;
    m_pGraphDef->m_iGraphType = m_iGraphType;
    m_pGraphDef->m_iPieStyle = m_iPieStyle;
    m_pGraphDef->m_strGraphType = GraphTypeKeyword(m_iGraphType);
    if (m_iGraphType == 0 || m_iGraphType == 1)
        for (CString* scale : {&m_pGraphDef->m_strY1ScaleMax, &m_pGraphDef->m_strY1ScaleMin})
            if (TextToInt(*scale) < 0)
                scale->Empty();
    return TRUE;
}

void CGraphDefPageGen::OnReportDefinitionLookup()
{
    if (!m_pQueryDef)
        return;
    UpdateData(TRUE);
    OpenReportDefinitionLookup(*this, m_strLocation, *m_pQueryDef, m_pGraphDef ? m_pGraphDef->m_lGraphID : -1,
                               m_pGraphDef != nullptr);
}
