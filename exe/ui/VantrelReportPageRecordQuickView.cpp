#include "VantrelReportPageRecordQuickView.h"

#include "ODBCDataManager.h"
#include "SheetResourceIds.h"
#include "VantrelQueryDefinition.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVantrelReportPageRecordQuickView, CVantrelReportPage)

CVantrelReportPageRecordQuickView::CVantrelReportPageRecordQuickView(CODBCDataManager* pDataManager,
                                                                     CWnd* pOwnerList)
    : CVantrelReportPage(pDataManager, IDD_REPORT_PAGE_RECORDS, "CVantrelReportPageRecordQuickView"),
      m_pOwnerList(pOwnerList), m_hOwnerList(pOwnerList ? pOwnerList->GetSafeHwnd() : nullptr),
      m_pLastManager(pDataManager)
{
}

BOOL CVantrelReportPageRecordQuickView::DoInit()
{
    return SetRecords(m_vecRows, m_pLastManager, nullptr);
}

BOOL CVantrelReportPageRecordQuickView::Refresh()
{
    SaveChanges();
    return SetRecords(m_vecRows, m_pLastManager, m_pLastManager ? nullptr : m_pOwnerList);
}

void CVantrelReportPageRecordQuickView::AddOwnerListRecord(CListCtrl& owner, int row, BOOL bFirst)
{
    CListCtrl& list = *m_pRecordList;
    const int columns = owner.GetColumnCount();
    if (bFirst)
    {
        while (list.GetColumnCount() > 0)
            list.DeleteColumn(0);
        list.InsertColumn(0, "Description", LVCFMT_LEFT, 160);
        list.InsertColumn(1, "Record 1", LVCFMT_LEFT, 120);
        for (int column = 0; column < columns; ++column)
        {
            CString heading = owner.GetColumnHeading(column);
            heading.Replace("\r\n", " ");
            heading.Replace("\n", " ");
            heading.Replace("\r", " ");
            list.InsertItem(column, heading.GetString());
        }
    }
    else
    {
        const int count = list.GetColumnCount();
        list.InsertColumn(count, CString::Formatted("Record %d", count).GetString(), LVCFMT_LEFT, 120);
    }
    const int recordColumn = list.GetColumnCount() - 1;
    for (int column = 0; column < columns && column < list.GetItemCount(); ++column)
        list.SetItemText(column, recordColumn, owner.GetItemText(row, column).GetString());
}

BOOL CVantrelReportPageRecordQuickView::SetRecords(const std::vector<int>& rows, CODBCDataManager* pManager,
                                                   CWnd* pList)
{
    std::vector<int> chosen = rows;
    if (chosen.empty() && pManager && pManager->m_pDefinition)
        chosen = pManager->m_pDefinition->m_vecSelectedRows;
    if (chosen.size() > kMaxRecords)
        chosen.resize(kMaxRecords);
    if (pManager && pManager->m_pDefinition)
        pManager->m_pDefinition->SetSelectedRows(&chosen);
    m_vecRows = chosen;
    if (pList)
    {
        m_pOwnerList = pList;
        m_hOwnerList = pList->GetSafeHwnd();
    }
    if (!GetSafeHwnd() || !m_pRecordList)
        return TRUE;
    ReadOptions();
    SetLayoutForRecords(static_cast<int>(chosen.size()));
    CListCtrl& list = *m_pRecordList;
    {
        CListFillScope scope(list);
        list.DeleteAllItems();
        while (list.GetColumnCount() > 0)
            list.DeleteColumn(0);
        auto* owner = m_hOwnerList && IsWindow(m_hOwnerList) ? dynamic_cast<CListCtrl*>(m_pOwnerList) : nullptr;
        const bool fromOwner = !pManager || pList;
        for (size_t i = 0; i < chosen.size(); ++i)
        {
            if (fromOwner)
            {
                if (owner)
                    AddOwnerListRecord(*owner, chosen[i], i == 0);
                continue;
            }
            const BOOL addColumn = pManager == m_pLastManager && list.GetColumnCount() > 0;
            pManager->FillRecordView(&list, chosen[i], addColumn);
            m_pLastManager = pManager;
        }
        if (m_iOptions[OptionHideZeros])
            HideZeroRows(FirstRecordColumn(list), FALSE);
    }
    WriteOptions();
    ComputeStatistics();
    return TRUE;
}
