#pragma once
// What a dialog asks of the data manager that fills its owner-data list: its run state,
// its cancel, and the steps of the fill once the worker has finished.
#include "CString.h"

class CListCtrl;

class IDialogDataSource
{
public:
    virtual ~IDialogDataSource() = default;
    virtual CString GetName() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsCanceling() const = 0;
    virtual void CancelSQL() = 0;
    // The rows the list shows: the row count within the row limit.
    virtual int GetRowCount() const = 0;
    virtual bool IsReSort() const = 0;
    virtual bool IsRedraw() const = 0;
    virtual void SetUpColumns(CListCtrl* list) = 0;
    virtual void PrepareCache(int firstRow, int rowCount) = 0;
    // Clears the running flag (atomically) and the re-sort flag.
    virtual void EndRun() = 0;
    // Timing text, column widths, totals and row range of the filled list.
    virtual void FinishFill(CListCtrl* list) = 0;
};
