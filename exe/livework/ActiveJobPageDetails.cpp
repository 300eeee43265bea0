#include "ActiveJobPageDetails.h"

#include "ActiveJobPageIds.h"
#include "ActiveJobSheet.h"
#include "BusyGuard.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "RedrawLock.h"
#include "TimedTryLock.h"
#include "VantrelRPC.h"

#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(CActiveJobPageDetails, CActiveJobPage)

BEGIN_MESSAGE_MAP(CActiveJobPageDetails, CActiveJobPage)
ON_NOTIFY(LVN_ITEMCHANGED, ActiveJobIds::kList, OnListChanged)
ON_NOTIFY(NM_CLICK, ActiveJobIds::kList, OnListChanged)
END_MESSAGE_MAP()

namespace
{
constexpr int kDetailsReceiverLength = 100000;

// A row of a format: a text of the given length, or a 4-byte integer (length 0).
struct DetailField
{
    const char* name;
    int offset;
    int length;
};

struct DetailFormat
{
    const char* format;
    std::vector<DetailField> fields;
};

const std::vector<DetailFormat>& Formats()
{
    static const std::vector<DetailFormat> formats = {
        {"JOBI0400",
         {{"Status of job", 50, 10},
          {"Type of job", 60, 1},
          {"Date and time job entered system", 62, 13},
          {"Date and time job became active", 75, 13},
          {"Job accounting code", 88, 15},
          {"Job description", 103, 10},
          {"Job description library", 113, 10},
          {"Job description library ASP device name", 540, 0},
          {"Logging of CL programs", 165, 10},
          {"Job log output", 554, 10},
          {"Date format", 219, 4},
          {"Date separator", 218, 1},
          {"Time separator", 299, 1},
          {"Time zone description name", 544, 10},
          {"Decimal format", 456, 1},
          {"Job switches", 349, 8},
          {"Inquiry message reply", 155, 10},
          {"Print text", 223, 30},
          {"DDM conversation", 208, 10},
          {"Break message handling", 175, 10},
          {"Status message handling", 185, 10},
          {"Device recovery action", 195, 13},
          {"Print key format", 312, 10},
          {"Sort sequence table name", 322, 10},
          {"Sort sequence library", 332, 10},
          {"Language Identifier", 342, 3},
          {"Country or region identifier", 345, 2},
          {"Current CCSID", 300, 0},
          {"Default CCSID", 372, 0},
          {"Character identifier control", 457, 10},
          {"Job message queue maximum size", 368, 0},
          {"Job message queue full action", 357, 10},
          {"Allow multiple threads", 497, 1},
          {"Spooled file action", 522, 10}}},
        {"JOBI0300", {{"Printer Device name", 106, 10}, {"Default Output Queue", 84, 10}, {"Job Date", 180, 7}}},
        {"JOBI0500", {{"Logging level", 72, 1}, {"Logging severity", 68, 0}, {"Logging text", 73, 10}}},
        {"JOBI0100",
         {{"Run priority", 64, 0},
          {"Time slice in milliseconds", 68, 0},
          {"Eligible for purge", 76, 10},
          {"Default wait time in seconds", 72, 0}}},
        {"JOBI0150",
         {{"Maximum CPU time in milliseconds", 104, 0},
          {"CPU time used", 96, 0},
          {"Maximum temporary storage in megabytes", 112, 0},
          {"Temporary storage used", 108, 0},
          {"Peak temporary storage used", 132, 0},
          {"CPU time used", 136, 0},
          {"Maximum threads", 120, 0},
          {"Threads count", 116, 0}}},
    };
    return formats;
}
} // namespace

CActiveJobPageDetails::CActiveJobPageDetails(const CString& system, const CActiveJobRecord* record)
    : CActiveJobPage(nullptr, system, record, FALSE)
{
}

BOOL CActiveJobPageDetails::OnInitDialog()
{
    return InitDialogWithList(m_list, {{"Description", LVCFMT_LEFT}, {"Value", LVCFMT_LEFT}});
}

void CActiveJobPageDetails::InitResizeLayout(BOOL bFirstPass)
{
    CActiveJobPage::InitResizeLayout(bFirstPass);
    PlaceInRows(ActiveJobIds::kList, 0, 1, m_dCurrentRow, m_grid.m_dRows, bFirstPass);
}

void CActiveJobPageDetails::OnListChanged(NMHDR*, LRESULT* result)
{
    UpdateControlVisibility();
    *result = 0;
}

CActiveJobPageDetails::Rows CActiveJobPageDetails::ReadRows(CVantrelRPC* connection, const CString& qualifiedJob)
{
    Rows rows;
    std::vector<BYTE> text;
    std::vector<BYTE> raw;
    for (const DetailFormat& format : Formats())
    {
        {
            // The receiver is the session's until the next call: copied before another thread calls.
            CTimedTryLock use(&connection->m_useLock, 120000, 100, "CActiveJobPageDetails::Worker");
            if (!use.m_bLocked)
                break;
            BYTE* textView = nullptr;
            BYTE* rawView = nullptr;
            if (!RetrieveJobInformation_QUSRJOBI(connection, qualifiedJob, format.format, kDetailsReceiverLength,
                                                 &textView, &rawView, TRUE) ||
                !textView || !rawView)
                continue;
            const int returned = std::min(ReadBinary4(rawView, 0), kDetailsReceiverLength);
            text.assign(textView, textView + std::max(returned, 0));
            raw.assign(rawView, rawView + std::max(returned, 0));
        }
        const int size = static_cast<int>(text.size());
        for (const DetailField& field : format.fields)
        {
            // A field beyond the bytes the host returned has no value.
            const int end = field.offset + (field.length ? field.length : 4);
            CString value;
            if (end <= size)
                value = field.length ? ReadFixedText(text.data(), field.offset, field.length)
                                     : IntToString(ReadBinary4(raw.data(), field.offset));
            rows.emplace_back(field.name, value);
        }
    }
    return rows;
}

UINT CActiveJobPageDetails::Worker(LPVOID parameter)
{
    std::unique_ptr<CActiveJobWorkerParams> params(static_cast<CActiveJobWorkerParams*>(parameter));
    if (IsShuttingDown())
        return 1;
    auto payload = std::make_unique<Rows>(ReadRows(params->m_pConnection, params->m_strQualifiedJob));
    if (PostPayload(*params, payload.get()))
        payload.release();
    return 0;
}

LRESULT CActiveJobPageDetails::OnDataReady(WPARAM wParam, LPARAM lParam)
{
    CActiveJobPage::OnDataReady(wParam, lParam);
    std::unique_ptr<Rows> payload(reinterpret_cast<Rows*>(lParam));
    CActiveJobSheet* sheet = GetJobSheet();
    if (!payload || !sheet || RefuseWhenBusy("CActiveJobPageDetails::OnDataReady"))
        return 0;
    CBusyGuard<CAppPropertyPage> busy(this, FALSE);
    {
        CRedrawLock redraw(&m_list);
        m_list.DeleteAllItems();
        const CActiveJobGeneralInfo& info = sheet->m_info;
        AddNameValueRow("Job entered system", info.m_strEntered);
        for (const auto& [name, value] : info.Jobi0600Rows())
            AddNameValueRow(name, value);
        for (const auto& [name, value] : *payload)
            AddNameValueRow(name, value);
        m_list.EndFill(TRUE);
    }
    return 0;
}
