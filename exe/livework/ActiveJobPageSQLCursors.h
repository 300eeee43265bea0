#pragma once
// The open-cursors page of a live job's sheet: the SQL cursors the job has open, with their
// statements and objects, and the job's current statement beside them, as the host's job
// information gives them, read by a worker.
#include "ActiveJobPage.h"
#include "VirtualListCtrl.h"

#include <array>
#include <vector>

// Statement text, cursor name, statement name, object name, object library, object type.
using CSQLCursorRow = std::array<CString, 6>;

class CActiveJobPageSQLCursors : public CActiveJobPage
{
    DECLARE_DYNAMIC(CActiveJobPageSQLCursors)
public:
    static constexpr UINT kTemplate = 4636;
    static constexpr UINT kStatementText = 4333;

    CActiveJobPageSQLCursors(const CString& system, const CActiveJobRecord* record);

    BOOL Refresh() override { return RefreshViaWorker(); }
    AFX_THREADPROC GetWorkerProc() override { return &WorkerProc; }
    LRESULT OnDataReady(WPARAM wParam, LPARAM lParam) override;
    void InitResizeLayout(BOOL bFirstPass) override;

    // The rows of a JOBI0900 receiver of the given bytes: none unless every cursor entry lies
    // within them.
    static std::vector<CSQLCursorRow> DecodeCursors(const BYTE* text, const BYTE* raw, int size);

    CString m_strStatement;
    CVirtualListCtrl m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    static UINT WorkerProc(LPVOID parameter);
};
