#include "ActiveJobPageLibList.h"

#include "ActiveJobPageIds.h"
#include "ActiveJobSheet.h"
#include "BusyGuard.h"
#include "ConnectionListHost.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "ListCtrlRow.h"
#include "RedrawLock.h"
#include "TimedTryLock.h"
#include "VantrelRPC.h"

#include <memory>

IMPLEMENT_DYNAMIC(CActiveJobPageLibList, CActiveJobPage)

BEGIN_MESSAGE_MAP(CActiveJobPageLibList, CActiveJobPage)
ON_BN_CLICKED(CActiveJobPageLibList::kWorkWithObjects, OnWorkWithObjects)
ON_NOTIFY(LVN_ITEMCHANGED, ActiveJobIds::kList, OnListChanged)
ON_NOTIFY(NM_CLICK, ActiveJobIds::kList, OnListChanged)
END_MESSAGE_MAP()

namespace
{
constexpr int kLibraryReceiverLength = 10000;
constexpr int kEntryLengthAt = 96;

struct LibraryPart
{
    int offsetAt;
    int countAt;
    const char* type;
};

constexpr LibraryPart kParts[] = {
    {64, 68, "System"},
    {72, 76, "Product"},
    {80, 84, "Current"},
    {88, 92, "User"},
};
} // namespace

CActiveJobPageLibList::CActiveJobPageLibList(const CString& system, const CActiveJobRecord* record)
    : CActiveJobPage(nullptr, system, record, FALSE, kTemplate)
{
}

std::vector<CLibraryListRow> CActiveJobPageLibList::DecodeLibraryList(const BYTE* text, const BYTE* raw, int size)
{
    std::vector<CLibraryListRow> rows;
    if (!text || !raw || size < kEntryLengthAt + 4)
        return rows;
    const int length = ReadBinary4Signed(raw, kEntryLengthAt);
    if (length < 74)
        return rows;
    for (const LibraryPart& part : kParts)
    {
        const int first = ReadBinary4Signed(raw, part.offsetAt);
        const int count = ReadBinary4Signed(raw, part.countAt);
        for (int i = 0; first > 0 && i < count; ++i)
        {
            const int at = first + i * length;
            // An entry that does not end within the bytes returned ends its part.
            if (at + length > size)
                break;
            rows.push_back({ReadFixedText(text, at, 10), part.type, ReadFixedText(text, at + 64, 10),
                            ReadFixedText(text, at + 10, 50)});
        }
    }
    return rows;
}

UINT CActiveJobPageLibList::WorkerProc(LPVOID parameter)
{
    std::unique_ptr<CActiveJobWorkerParams> params(static_cast<CActiveJobWorkerParams*>(parameter));
    if (IsShuttingDown())
        return 1;
    auto payload = std::make_unique<std::vector<CLibraryListRow>>();
    {
        // The receiver is the session's until its next call: decoded before another thread calls.
        CTimedTryLock use(&params->m_pConnection->m_useLock, 120000, 100, "CActiveJobPageLibList::WorkerProc");
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        if (use.m_bLocked &&
            RetrieveJobInformation_QUSRJOBI(params->m_pConnection, params->m_strQualifiedJob, "JOBI0750",
                                            kLibraryReceiverLength, &text, &raw, TRUE) &&
            text && raw)
            *payload = DecodeLibraryList(text, raw, std::min(ReadBinary4(raw, 0), kLibraryReceiverLength));
    }
    if (PostPayload(*params, payload.get()))
        payload.release();
    return 0;
}

BOOL CActiveJobPageLibList::OnInitDialog()
{
    return InitDialogWithList(
        m_list,
        {{"Library", LVCFMT_LEFT}, {"Type", LVCFMT_LEFT}, {"ASP device", LVCFMT_LEFT}, {"Description", LVCFMT_LEFT}});
}

LRESULT CActiveJobPageLibList::OnDataReady(WPARAM wParam, LPARAM lParam)
{
    CActiveJobPage::OnDataReady(wParam, lParam);
    std::unique_ptr<std::vector<CLibraryListRow>> payload(reinterpret_cast<std::vector<CLibraryListRow>*>(lParam));
    if (!payload || RefuseWhenBusy("CActiveJobPageLibList::OnDataReady"))
        return -1;
    CBusyGuard<CAppPropertyPage> busy(this, FALSE);
    CRedrawLock redraw(&m_list);
    m_list.DeleteAllItems();
    std::vector<ListCtrlRow> rows(payload->size());
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].texts.assign((*payload)[i].begin(), (*payload)[i].end());
    m_list.InsertItems(0, std::move(rows));
    return 0;
}

void CActiveJobPageLibList::UpdateControlVisibility()
{
    UpdateData(TRUE);
    CActiveJobPage::UpdateControlVisibility();
    if (CWnd* button = GetDlgItem(kWorkWithObjects))
        button->EnableWindow(m_list.GetSafeHwnd() && m_list.GetSelectedCount() == 1);
}

void CActiveJobPageLibList::OnListChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (!GetSafeHwnd())
        return;
    const char* name = "CActiveJobPageLibList::OnListSelectionChanged";
    if (RefuseWhenBusy(name))
        return;
    CBusyGuard<CAppPropertyPage> busy(this, FALSE);
    UpdateControlVisibility();
}

void CActiveJobPageLibList::OnWorkWithObjects()
{
    const int row = IsBusy_GetSelection();
    if (row < 0)
        return;
    CBusyGuard<CAppPropertyPage> busy(this, FALSE);
    SystemPaneRequest request;
    request.m_kind = SystemPaneKind::Objects;
    request.m_strSystem = m_strSystemName;
    request.m_strLibrary = m_list.GetItemText(row, 0);
    request.m_strObject = "*ALL";
    request.m_strType = "*ALL";
    GetConnectionListHost().OpenSystemPane(request);
}

void CActiveJobPageLibList::InitResizeLayout(BOOL bFirstPass)
{
    CActiveJobPage::InitResizeLayout(bFirstPass);
    if (GetDlgItem(kWorkWithObjects))
        PlaceInCells(kWorkWithObjects, 6, 7, m_dCurrentRow, bFirstPass);
    PlaceInRows(ActiveJobIds::kList, 0, 1, m_dCurrentRow + 1, m_grid.m_dRows, bFirstPass);
}
