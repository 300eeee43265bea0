#pragma once
// The library-list page of a live job's sheet: the job's library list in its four parts, as
// the host's job information gives it, read by a worker.
#include "ActiveJobPage.h"
#include "VirtualListCtrl.h"

#include <array>
#include <vector>

// Library, type ("System", "Product", "Current", "User"), ASP device, description.
using CLibraryListRow = std::array<CString, 4>;

class CActiveJobPageLibList : public CActiveJobPage
{
    DECLARE_DYNAMIC(CActiveJobPageLibList)
public:
    static constexpr UINT kTemplate = 4637;
    static constexpr UINT kWorkWithObjects = 7155;
    static constexpr UINT kLibraryProperties = 7156;

    CActiveJobPageLibList(const CString& system, const CActiveJobRecord* record);

    BOOL Refresh() override { return RefreshViaWorker(); }
    AFX_THREADPROC GetWorkerProc() override { return &WorkerProc; }
    LRESULT OnDataReady(WPARAM wParam, LPARAM lParam) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    // The work-with and properties buttons follow the selection: exactly one row.
    void UpdateControlVisibility() override;

    // The rows of a JOBI0750 receiver of the given bytes; entries past them are left out.
    static std::vector<CLibraryListRow> DecodeLibraryList(const BYTE* text, const BYTE* raw, int size);

    CVirtualListCtrl m_list;

protected:
    BOOL OnInitDialog() override;
    void OnWorkWithObjects();
    void OnLibProperties();
    void OnListChanged(NMHDR*, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    static UINT WorkerProc(LPVOID parameter);
};
