#include "ReportsListView.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "FolderSavedReports.h"
#include "MainFrameLink.h"
#include "VantrelThumbnailSheet.h"

#include <memory>

IMPLEMENT_DYNCREATE(CReportsListView, CVantrelListView)

namespace ReportsListIds
{
constexpr UINT kNewDataViewer = 38142;
constexpr UINT kCopyLocation = 38143;
constexpr UINT kCopyTo = 38171;
constexpr UINT kCopyFiles = 38174;
} // namespace ReportsListIds

namespace
{
ReportImageRecord ImageRecordOf(const SavedReportRecord& report)
{
    ReportImageRecord record;
    record.strTexts[0] = report.m_strDirectory;
    record.strTexts[1] = report.m_strFileName;
    record.strTexts[2] = report.m_strDescription;
    record.strTexts[3] = report.m_strCapturedOn;
    record.strTexts[4] = report.m_strScreenshot;
    record.nValues[0] = report.m_iIndex;
    return record;
}
} // namespace

BEGIN_MESSAGE_MAP(CReportsListView, CVantrelListView)
ON_WM_LBUTTONDBLCLK()
ON_COMMAND(ReportsListIds::kNewDataViewer, OnNewDataViewer)
ON_COMMAND(ReportsListIds::kCopyLocation, OnIgnored)
ON_COMMAND(ReportsListIds::kCopyTo, OnIgnored)
ON_COMMAND(ReportsListIds::kCopyFiles, OnIgnored)
END_MESSAGE_MAP()

std::vector<ReportImageRecord> CReportsListView::SelectedImages() const
{
    std::vector<ReportImageRecord> records;
    const std::vector<int> rows = GetSelectedRowsInOrder();
    auto* self = const_cast<CReportsListView*>(this);
    if (rows.empty() || !dynamic_cast<CFolderReportsImage*>(self->GetFolderAt(rows.front())))
        return records;
    for (const int row : rows)
    {
        if (static_cast<int>(records.size()) >= kMostThumbnails)
            break;
        if (auto* image = dynamic_cast<CFolderReportsImage*>(self->GetFolderAt(row)))
            records.push_back(ImageRecordOf(image->m_record));
    }
    return records;
}

void CReportsListView::ShowThumbnails()
{
    const std::vector<ReportImageRecord> records = SelectedImages();
    if (records.empty())
        return;
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CReportsListView::ShowThumbnails");
    auto sheet = std::make_unique<CVantrelThumbnailSheet>(this, &records);
    sheet->m_pOwnerFolder = this;
    sheet->m_bOwnerManaged = TRUE;
    if (sheet->OpenPropertySheet(GetParentFrame(), &m_mapSheets))
        sheet.release();
}

void CReportsListView::OnLButtonDblClk(UINT flags, CPoint point)
{
    if (!IsValid() || RefuseWhenBusy("CReportsListView::OnLButtonDblClk"))
        return;
    const int row = GetListCtrl().HitTest(point);
    CFolder* folder = row >= 0 && row < GetListCtrl().GetItemCount() ? GetFolderAt(row) : nullptr;
    if (!dynamic_cast<CFolderReportsImage*>(folder))
    {
        // Reports and their folders open as in any explorer list.
        CVantrelListView::OnLButtonDblClk(flags, point);
        return;
    }
    CBusyGuard<CVantrelListView> guard(this, TRUE);
    ShowThumbnails();
}

void CReportsListView::OnNewDataViewer()
{
    if (!IsValid() || IsBusy())
        return;
    if (!GetDataViewerForReport(GetListSystemName(), 0, GetConnectionText(), GetListSystemName(), CString(),
                                GetComponentType()))
        SetMainMessage("Unable to create Data Viewer!");
}
