#pragma once
// The open-files page of a live job's sheet: the database files and devices the job has open,
// as the host's list of open files gives them, read by a worker; from a file the object-locks
// pane, the tables pane or the file's properties.
#include "ActiveJobPage.h"
#include "ConnectionListHost.h"
#include "VirtualListCtrl.h"

#include <array>
#include <vector>

struct COpenFileRow
{
    // File, library, member or device, type, record format, open option, scope, activation group.
    std::array<CString, 8> m_texts;
    // Activation group number, relative record number, reads, writes, other I/Os, shared opens.
    std::array<int, 6> m_numbers = {};
};

class CActiveJobPageOpenFiles : public CActiveJobPage
{
    DECLARE_DYNAMIC(CActiveJobPageOpenFiles)
public:
    static constexpr UINT kTemplate = 4639;
    static constexpr UINT kWorkWithObjectLocks = 1768;
    static constexpr UINT kWorkWithTable = 7158;
    static constexpr UINT kFileProperties = 7157;

    CActiveJobPageOpenFiles(const CString& system, const CActiveJobRecord* record);

    BOOL Refresh() override { return RefreshViaWorker(); }
    AFX_THREADPROC GetWorkerProc() override { return &WorkerProc; }
    LRESULT OnDataReady(WPARAM wParam, LPARAM lParam) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    // The three buttons follow the selection: exactly one row.
    void UpdateControlVisibility() override;

    // The rows of an OPNF0100 receiver of the given bytes; an entry past them is left out.
    static std::vector<COpenFileRow> DecodeOpenFiles(const BYTE* text, const BYTE* raw, int size);

    CVirtualListCtrl m_list;

protected:
    BOOL OnInitDialog() override;
    void OnWorkWithObjectLocks();
    void OnWorkWithTable();
    void OnFileProperties();
    void OnListChanged(NMHDR*, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // The selected row's file and library; FALSE when the page is busy or none is selected.
    BOOL SelectedFile(CString& file, CString& library);
    void OpenPaneOnSelectedFile(SystemPaneKind kind);
    static UINT WorkerProc(LPVOID parameter);
};
