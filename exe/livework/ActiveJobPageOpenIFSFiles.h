#pragma once
// The open-IFS-objects page of a live job's sheet: the integrated-file-system objects the job
// references, with how it uses each and their identifiers, read by a worker; from an object
// the links pane at its path.
#include "ActiveJobPage.h"
#include "VirtualListCtrl.h"

#include <array>
#include <vector>

// Object, usage, file system type, file system ID, file ID, file ID number, generation ID.
using COpenIFSFileRow = std::array<CString, 7>;

class CActiveJobPageOpenIFSFiles : public CActiveJobPage
{
    DECLARE_DYNAMIC(CActiveJobPageOpenIFSFiles)
public:
    static constexpr UINT kTemplate = 4640;
    static constexpr UINT kWorkWithLink = 7159;

    CActiveJobPageOpenIFSFiles(const CString& system, const CActiveJobRecord* record);

    BOOL Refresh() override { return RefreshViaWorker(); }
    AFX_THREADPROC GetWorkerProc() override { return &WorkerProc; }
    LRESULT OnDataReady(WPARAM wParam, LPARAM lParam) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    // The button follows the selection: exactly one row that names an object.
    void UpdateControlVisibility() override;

    // The rows of an RROO0100 receiver of the given bytes; an entry past them is left out.
    static std::vector<COpenIFSFileRow> DecodeReferences(const BYTE* text, const BYTE* raw, int size);
    // The usage text of an entry's flags, which hold flagsLength bytes.
    static CString UsageText(const BYTE* text, const BYTE* raw, int flagsLength);

    CVirtualListCtrl m_list;

protected:
    BOOL OnInitDialog() override;
    void OnWorkWithLink();
    void OnListChanged(NMHDR*, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    static UINT WorkerProc(LPVOID parameter);
};
