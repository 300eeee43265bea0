#include "VantrelThumbnailPage.h"

#include "LocalFileHelpers.h"
#include "ThumbnailPageIds.h"
#include "UiResourceIds.h"
#include "VantrelThumbnail.h"

#include "CDataExchange.h"
#include "ControlMessages.h"
#include "EditCaretMessages.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVantrelThumbnailPage, CAppPropertyPage)

namespace
{
// Lines above the one asked for that are scrolled into view first.
constexpr int kThumbnailTextLinesAbove = 10;
} // namespace

CVantrelThumbnailPage::CVantrelThumbnailPage(CWnd*, const ReportImageRecord& record, const CString& fileName)
    : CAppPropertyPage(nullptr, IDD_THUMBNAIL_PAGE, CString(), CString(), CString()),
      m_strPath(record.GetFolder() + "/" + fileName)
{
    SetNoTabPreview(TRUE);
}

CVantrelThumbnailPage::CVantrelThumbnailPage(CWnd*, const SessionImageRecord& record, const CString& fileName)
    : CAppPropertyPage(nullptr, IDD_THUMBNAIL_PAGE, CString(), CString(), CString()),
      m_strPath(record.GetFolder() + "/" + fileName)
{
    SetNoTabPreview(TRUE);
}

void CVantrelThumbnailPage::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    if (!m_wndPicture.GetSafeHwnd())
        DDX_Control(pDX, static_cast<int>(IDC_THUMBNAIL_PICTURE), m_wndPicture);
    if (!m_wndText.GetSafeHwnd())
        DDX_Control(pDX, static_cast<int>(IDC_THUMBNAIL_TEXT), m_wndText);
}

BOOL CVantrelThumbnailPage::OnInitDialog()
{
    if (!m_wndPicture.GetSafeHwnd())
        m_wndPicture.SubclassDlgItem(IDC_THUMBNAIL_PICTURE, this);
    if (!m_wndText.GetSafeHwnd())
        m_wndText.SubclassDlgItem(IDC_THUMBNAIL_TEXT, this);
    CAppPropertyPage::OnInitDialog();
    ShowPicture(m_strPath);
    return TRUE;
}

void CVantrelThumbnailPage::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    if (GetDlgItem(static_cast<int>(IDC_THUMBNAIL_TEXT)))
        PlaceControl(static_cast<int>(IDC_THUMBNAIL_TEXT), 0, m_dCurrentRow * m_grid.m_dRowFraction, 1, 1, bFirstPass,
                     m_dCurrentRow, nullptr, 1);
}

void CVantrelThumbnailPage::ShowPicture(const CString& path)
{
    if (m_wndText.GetSafeHwnd())
        m_wndText.ShowWindow(SW_HIDE);
    if (!GetMainFrame())
        return;
    const double fraction = ThumbnailSizeFraction(m_strPreviewSize, m_strSizeText);
    if (!m_wndPicture.GetSafeHwnd() || path.IsEmpty())
        return;
    m_wndPicture.SetImage(path);
    const double width = m_wndPicture.m_nImageWidth * fraction;
    const double height = m_wndPicture.m_nImageHeight * fraction;
    CRect rect;
    m_wndPicture.GetWindowRect(rect);
    ScreenToClient(rect);
    m_wndPicture.MoveWindow(rect.left, rect.top, static_cast<int>(width), static_cast<int>(height), TRUE);
    ShowWindow(SW_SHOW);
    m_wndPicture.ShowWindow(SW_SHOW);
}

void CVantrelThumbnailPage::ShowText(const CString& file, int line)
{
    if (m_wndPicture.GetSafeHwnd())
        m_wndPicture.ShowWindow(SW_HIDE);
    if (!m_wndText.GetSafeHwnd())
        return;
    m_wndText.ShowWindow(SW_SHOW);
    m_wndText.SetWindowText(ReadLocalTextFile(file));
    m_wndText.UpdateWindow();
    m_wndText.SendMessage(EM_REQUESTRESIZE, 0, 0);
    // Line numbers count from 1: no line before the first is asked for (the control would
    // take -1 for the caret's line).
    if (line < 1)
        return;
    const int first = static_cast<int>(
        m_wndText.SendMessage(EM_LINEINDEX, static_cast<WPARAM>(std::max(line - kThumbnailTextLinesAbove, 0)), 0));
    const int start = static_cast<int>(m_wndText.SendMessage(EM_LINEINDEX, static_cast<WPARAM>(line - 1), 0));
    if (first < 0 || start < 0)
        return;
    const int length = static_cast<int>(m_wndText.SendMessage(EM_LINELENGTH, static_cast<WPARAM>(start), 0));
    m_wndText.SetRedraw(FALSE);
    m_wndText.SetSel(first, first);
    m_wndText.SendMessage(EM_SCROLLCARET, 0, 0);
    m_wndText.SetSel(start, start + length);
    m_wndText.SetRedraw(TRUE);
    m_wndText.Invalidate(TRUE);
}
