#pragma once
// The rows a detail page reads of its thread: one catalogue-style statement of one row per
// interval, read once and kept until the statement changes (another thread or task).
#include "CString.h"

#include <memory>

class CODBCDataManager;
class CVantrelQueryDefinition;
class IVantrelWindow;

class CIntervalPageRows
{
public:
    CIntervalPageRows();
    ~CIntervalPageRows();
    CIntervalPageRows(const CIntervalPageRows&) = delete;
    CIntervalPageRows& operator=(const CIntervalPageRows&) = delete;

    // Runs the statement over a copy of the parent definition unless it already holds its
    // rows; FALSE when it failed or was cancelled (the manager's message log says why).
    BOOL Read(CVantrelQueryDefinition& parent, IVantrelWindow* owner, const CString& statement);
    // Makes the row of the interval current; FALSE when the thread has none.
    BOOL MoveToInterval(const CString& interval);
    // A column of the current row, trimmed; empty when the statement has no such column.
    CString Field(const char* column) const;
    CString LastError() const;
    // The statement as sent and the system it ran on.
    CString SentStatement() const;
    CString SystemName() const;
    CODBCDataManager* GetDataManager() const { return m_pDM; }
    BOOL IsBusy() const;

private:
    void Release();

    CVantrelQueryDefinition* m_pQD = nullptr;
    CODBCDataManager* m_pDM = nullptr;
    CString m_strStatement;
};
