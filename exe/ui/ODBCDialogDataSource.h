#pragma once
// A dialog's data manager as the dialog's end-of-run fill sees it.
#include "DialogDataSource.h"

class CODBCDataManager;

class CODBCDialogDataSource : public IDialogDataSource
{
public:
    explicit CODBCDialogDataSource(CODBCDataManager* manager) : m_pManager(manager) {}

    CString GetName() const override;
    bool IsRunning() const override;
    bool IsCanceling() const override;
    void CancelSQL() override;
    int GetRowCount() const override;
    bool IsReSort() const override;
    bool IsRedraw() const override;
    void SetUpColumns(CListCtrl* list) override;
    void PrepareCache(int firstRow, int rowCount) override;
    void EndRun() override;
    void FinishFill(CListCtrl* list) override;

private:
    CODBCDataManager* m_pManager;
};
