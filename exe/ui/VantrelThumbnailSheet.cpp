#include "VantrelThumbnailSheet.h"

#include "VantrelThumbnailPage.h"

IMPLEMENT_DYNAMIC(CVantrelThumbnailSheet, CAppPropertySheet)

CVantrelThumbnailSheet::CVantrelThumbnailSheet(CWnd* pParent, const std::vector<ReportImageRecord>* pImages)
    : CAppPropertySheet("Thumbnail", pParent, nullptr, 0, nullptr, CString(), nullptr)
{
    SetNoTabPreview(TRUE);
    if (pImages && !pImages->empty())
    {
        SetTitleWithSystem(pImages->front().GetFileName());
        m_vecReportImages = *pImages;
    }
    AddPages();
}

CVantrelThumbnailSheet::CVantrelThumbnailSheet(CWnd* pParent, const SessionImageRecord& record,
                                               const std::vector<SessionImageRecord>* pImages)
    : CAppPropertySheet("Thumbnail", pParent, nullptr, 0, nullptr, CString(), nullptr)
{
    SetNoTabPreview(TRUE);
    SetTitleWithSystem(record.GetSheetTitle());
    if (pImages)
        m_vecSessionImages = *pImages;
    AddPages();
}

CVantrelThumbnailSheet::~CVantrelThumbnailSheet()
{
    DestroyWithMemberPages();
    for (CVantrelThumbnailPage* page : m_vecPages)
        delete page;
}

void CVantrelThumbnailSheet::AddPages()
{
    if (!m_vecReportImages.empty())
    {
        for (const ReportImageRecord& record : m_vecReportImages)
        {
            auto* page = new CVantrelThumbnailPage(this, record, record.GetFileName());
            m_vecPages.push_back(page);
            AddPropertyPage(page, 0, record.GetCaption());
        }
        CAppPropertySheet::AddPages();
        return;
    }
    if (!m_vecSessionImages.empty())
    {
        for (const SessionImageRecord& record : m_vecSessionImages)
        {
            auto* page = new CVantrelThumbnailPage(this, record, record.GetFileName());
            m_vecPages.push_back(page);
            AddPropertyPage(page, 0, record.GetPageTitle());
        }
        CAppPropertySheet::AddPages();
        return;
    }
    auto* page = new CVantrelThumbnailPage(this, ReportImageRecord(), CString());
    m_vecPages.push_back(page);
    AddPropertyPage(page, 0, "Screenshot 1");
}

CVantrelThumbnailPage* CVantrelThumbnailSheet::GetActiveThumbnailPage() const
{
    return dynamic_cast<CVantrelThumbnailPage*>(GetActivePage());
}

void CVantrelThumbnailSheet::ShowPictureOnActivePage(const CString& path)
{
    if (CVantrelThumbnailPage* page = GetActiveThumbnailPage())
        page->ShowPicture(path);
}

void CVantrelThumbnailSheet::ShowTextOnActivePage(const CString& file, int line)
{
    if (CVantrelThumbnailPage* page = GetActiveThumbnailPage())
        page->ShowText(file, line);
}
