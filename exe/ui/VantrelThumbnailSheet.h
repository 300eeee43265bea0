#pragma once
// The sheet "Thumbnail": one page per picture of saved reports or of the session
// history, or a single empty page "Screenshot 1" for none. It owns its pages.
#include "AppPropertySheet.h"
#include "ThumbnailImageRecords.h"

#include <vector>

class CVantrelThumbnailPage;

class CVantrelThumbnailSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVantrelThumbnailSheet)
public:
    CVantrelThumbnailSheet(CWnd* pParent, const std::vector<ReportImageRecord>* pImages);
    CVantrelThumbnailSheet(CWnd* pParent, const SessionImageRecord& record,
                           const std::vector<SessionImageRecord>* pImages);
    ~CVantrelThumbnailSheet() override;

    void AddPages() override;
    void ShowPictureOnActivePage(const CString& path);
    void ShowTextOnActivePage(const CString& file, int line);

    std::vector<SessionImageRecord> m_vecSessionImages;
    std::vector<CVantrelThumbnailPage*> m_vecPages;
    std::vector<ReportImageRecord> m_vecReportImages;

private:
    CVantrelThumbnailPage* GetActiveThumbnailPage() const;
};
