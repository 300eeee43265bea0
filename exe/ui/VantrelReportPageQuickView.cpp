#include "VantrelReportPageQuickView.h"

#include "AppPropertySheet.h"
#include "GraphQuickViewLink.h"
#include "ODBCDataManager.h"
#include "SheetResourceIds.h"
#include "VantrelQueryDefinition.h"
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

constexpr int kMaxGraphSet = 500;
constexpr int kMaxGraphPoint = 5000;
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

BOOL CVantrelReportPageQuickView::DoInit()
{
    // A point that cannot be shown leaves its reason on the error line; the page still opens.
    Refresh();
    return TRUE;
}

BOOL CVantrelReportPageQuickView::Refresh()
{
    CAppPropertySheet* sheet = GetPropertySheet();
    if (!sheet || !GetSafeHwnd())
        return FALSE;
    CODBCDataManager* manager = sheet->m_pDataManager;
    const auto count = GraphSelectionCount().Get();
    const int selected = manager && count ? count(manager) : -1;
    if (!manager || selected < 0)
    {
        SetError("Graph data manager is NULL", 2, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    if (!manager->IsValidDataManager() || !manager->m_pDefinition)
    {
        SetError("Cannot load Record Quick View data.", 2, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    if (selected == 0)
    {
        SetError("CVantrelReportPageQuickView::Refresh() failed - nothing selected", 2, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    ReadOptions();
    SetLayoutForRecords(selected);
    CListCtrl& list = *m_pRecordList;
    {
        CListFillScope scope(list);
        list.DeleteAllItems();
        while (list.GetColumnCount() > 0)
            list.DeleteColumn(0);
        const int set = sheet->m_nGraphSet;
        const int point = sheet->m_nGraphPoint;
        if (set < 0 || set > kMaxGraphSet || point < 0 || point > kMaxGraphPoint)
        {
            manager->AddMessage(CString::Formatted("%s failed to load.  Set %lu, point %lu ", m_strTitle.GetString(),
                                                   static_cast<unsigned long>(set),
                                                   static_cast<unsigned long>(point)));
            return TRUE;
        }
        if (const auto fill = GraphQuickViewFill().Get())
            fill(manager, &list, set, point, sheet->m_bGraphFlag, m_iFieldKinds);
        if (m_iOptions[OptionHideZeros])
            HideZeroRows(1, TRUE);
        manager->AddMessage(CString::Formatted("%s loaded", m_strTitle.GetString()));
    }
    m_bPointLoaded = TRUE;
    ComputeStatistics();
    return TRUE;
}
