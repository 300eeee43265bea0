#include "ActiveJobPageLibList.h"

#include "ActiveJobPageIds.h"
#include "ActiveJobPageRows.h"
#include "ActiveJobSheet.h"
#include "AppLog.h"
#include "BusyGuard.h"
#include "ConnectionListHost.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "ObjectSheetOpener.h"

IMPLEMENT_DYNAMIC(CActiveJobPageLibList, CActiveJobPage)

BEGIN_MESSAGE_MAP(CActiveJobPageLibList, CActiveJobPage)
ON_BN_CLICKED(CActiveJobPageLibList::kWorkWithObjects, OnWorkWithObjects)
ON_BN_CLICKED(CActiveJobPageLibList::kLibraryProperties, OnLibProperties)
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
    return RunWorker<CLibraryListRow>(parameter, "CActiveJobPageLibList::WorkerProc",
                                      [](const CActiveJobWorkerParams& params)
                                      {
                                          BYTE* text = nullptr;
                                          BYTE* raw = nullptr;
                                          if (!RetrieveJobInformation_QUSRJOBI(params.m_pConnection,
                                                                               params.m_strQualifiedJob, "JOBI0750",
                                                                               kLibraryReceiverLength, &text, &raw,
                                                                               TRUE) ||
                                              !text || !raw)
                                              return std::vector<CLibraryListRow>();
                                          return DecodeLibraryList(
                                              text, raw, std::min(ReadBinary4(raw, 0), kLibraryReceiverLength));
                                      });
}

BOOL CActiveJobPageLibList::OnInitDialog()
{
    return InitDialogWithList(
        m_list,
        {{"Library", LVCFMT_LEFT}, {"Type", LVCFMT_LEFT}, {"ASP device", LVCFMT_LEFT}, {"Description", LVCFMT_LEFT}});
}

LRESULT CActiveJobPageLibList::OnDataReady(WPARAM wParam, LPARAM lParam)
{
    return ShowPayloadRows<CLibraryListRow>(wParam, lParam, m_list, "CActiveJobPageLibList::OnDataReady",
                                            [](const CLibraryListRow& row)
                                            { return std::vector<CString>(row.begin(), row.end()); });
}

void CActiveJobPageLibList::UpdateControlVisibility()
{
    UpdateData(TRUE);
    CActiveJobPage::UpdateControlVisibility();
    const BOOL one = m_list.GetSafeHwnd() && m_list.GetSelectedCount() == 1;
    for (UINT id : {kWorkWithObjects, kLibraryProperties})
        if (CWnd* button = GetDlgItem(static_cast<int>(id)))
            button->EnableWindow(one);
}

void CActiveJobPageLibList::OnListChanged(NMHDR*, LRESULT* result)
{
    OnListSelectionNotify(result, "CActiveJobPageLibList::OnListSelectionChanged");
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

void CActiveJobPageLibList::OnLibProperties()
{
    const int row = IsBusy_GetSelection();
    if (row < 0)
        return;
    CBusyGuard<CAppPropertyPage> busy(this, FALSE);
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CActiveJobPageLibList::OnLibProperties");
    OpenLibraryPropertiesSheet(this, GetMainFrame(), &m_mapSheets, m_strSystemName, m_list.GetItemText(row, 0));
}

void CActiveJobPageLibList::InitResizeLayout(BOOL bFirstPass)
{
    CActiveJobPage::InitResizeLayout(bFirstPass);
    if (GetDlgItem(kWorkWithObjects))
        PlaceInCells(kWorkWithObjects, 6, 6, m_dCurrentRow, bFirstPass);
    if (GetDlgItem(kLibraryProperties))
        PlaceInCells(kLibraryProperties, 7, 7, m_dCurrentRow, bFirstPass);
    PlaceInRows(ActiveJobIds::kList, 0, 1, m_dCurrentRow + 1, m_grid.m_dRows, bFirstPass);
}
