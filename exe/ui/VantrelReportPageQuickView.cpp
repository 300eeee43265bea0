#include "VantrelReportPageQuickView.h"

#include "SheetResourceIds.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CVantrelReportPageQuickView, CVantrelReportPage)

namespace
{
const struct
{
    UINT id;
    const char* key;
} kFieldKinds[CVantrelReportPageQuickView::FieldKindCount] = {
    {IDC_QUICK_VIEW_X, "CVantrelReportPageQuickView_m_iX"},
    {IDC_QUICK_VIEW_Y1, "CVantrelReportPageQuickView_m_iY1"},
    {IDC_QUICK_VIEW_Y2, "CVantrelReportPageQuickView_m_iY2"},
    {IDC_QUICK_VIEW_FLYOVER, "CVantrelReportPageQuickView_m_iFlyover"},
    {IDC_QUICK_VIEW_OTHER, "CVantrelReportPageQuickView_m_iOther"},
};
} // namespace

CVantrelReportPageQuickView::CVantrelReportPageQuickView(CODBCDataManager* pDataManager)
    : CVantrelReportPage(pDataManager, IDD_REPORT_PAGE_GRAPH_POINT, "CVantrelReportPageQuickView")
{
    for (int i = 0; i < FieldKindCount; ++i)
        m_iStartFieldKinds[i] = m_iFieldKinds[i] = CVantrelPreferences::GetInt(kFieldKinds[i].key, 1) ? 1 : 0;
}

CVantrelReportPageQuickView::~CVantrelReportPageQuickView()
{
    for (int i = 0; i < FieldKindCount; ++i)
        if (m_iFieldKinds[i] != m_iStartFieldKinds[i])
            CVantrelPreferences::SetInt(kFieldKinds[i].key, m_iFieldKinds[i], TRUE);
}

BOOL CVantrelReportPageQuickView::OnInitDialog()
{
    const BOOL result = CVantrelReportPage::OnInitDialog();
    for (int i = 0; i < FieldKindCount; ++i)
        CheckDlgButton(kFieldKinds[i].id, m_iFieldKinds[i] ? BST_CHECKED : BST_UNCHECKED);
    return result;
}

BOOL CVantrelReportPageQuickView::IsOptionControl(UINT nID) const
{
    for (const auto& kind : kFieldKinds)
        if (kind.id == nID)
            return TRUE;
    return CVantrelReportPage::IsOptionControl(nID);
}

void CVantrelReportPageQuickView::ReadOptions()
{
    CVantrelReportPage::ReadOptions();
    for (int i = 0; i < FieldKindCount; ++i)
        if (GetDlgItem(kFieldKinds[i].id))
            m_iFieldKinds[i] = IsDlgButtonChecked(kFieldKinds[i].id) == BST_CHECKED ? 1 : 0;
}
