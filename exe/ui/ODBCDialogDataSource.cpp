#include "ODBCDialogDataSource.h"

#include "ODBCDataManager.h"
#include "VirtualListCtrl.h"

CString CODBCDialogDataSource::GetName() const
{
    return m_pManager ? m_pManager->GetSystemName() : CString();
}

bool CODBCDialogDataSource::IsRunning() const
{
    return m_pManager && m_pManager->IsRunning();
}

bool CODBCDialogDataSource::IsCanceling() const
{
    return m_pManager && m_pManager->IsCanceling();
}

void CODBCDialogDataSource::CancelSQL()
{
    if (m_pManager)
        m_pManager->CancelSQL(TRUE);
}

int CODBCDialogDataSource::GetRowCount() const
{
    return m_pManager ? static_cast<int>(m_pManager->GetListItemCount()) : 0;
}

bool CODBCDialogDataSource::IsReSort() const
{
    return m_pManager && m_pManager->m_bResorting;
}

bool CODBCDialogDataSource::IsRedraw() const
{
    return m_pManager && (m_pManager->IsCanceled() || m_pManager->GetCachedRowCount() == 0);
}

void CODBCDialogDataSource::SetUpColumns(CListCtrl* list)
{
    if (m_pManager && list)
        InsertResultColumns(*m_pManager, *list);
}

void CODBCDialogDataSource::PrepareCache(int firstRow, int rowCount)
{
    if (m_pManager && rowCount > 0)
        m_pManager->PrepareCache(firstRow, firstRow + rowCount);
}

void CODBCDialogDataSource::EndRun()
{
    if (!m_pManager)
        return;
    m_pManager->m_bRunning.exchange(false);
    m_pManager->m_bResorting = FALSE;
}

void CODBCDialogDataSource::FinishFill(CListCtrl* list)
{
    if (auto* virtualList = dynamic_cast<CVirtualListCtrl*>(list))
        virtualList->EndFill(TRUE);
    else if (list)
        for (int column = 0; column < list->GetColumnCount(); ++column)
            list->SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
}
