#include "VantrelThumbnail.h"

#include "CDataExchange.h"
#include "NonClientMessages.h"
#include "UiResourceIds.h"
#include "VantrelPreferences.h"

#include <QtWidgets/QWidget>

#include <cstdlib>

IMPLEMENT_DYNAMIC(CVantrelThumbnail, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelThumbnail, CVantrelDlg)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_GETMINMAXINFO()
ON_MESSAGE(WM_NCCALCSIZE, OnThumbnailNcCalcSize)
END_MESSAGE_MAP()

namespace
{
// Gaps between the point and the popup.
constexpr int kThumbnailGapAbove = 25;
constexpr int kThumbnailFlipOffset = 100;
} // namespace

double ThumbnailSizeFraction(CString& previewSize, const CString& sizeText)
{
    previewSize = CVantrelPreferences::GetString("PreviewSize", "25");
    if (!sizeText.IsEmpty())
        previewSize = sizeText;
    const double value = std::atof(previewSize.GetString());
    return value >= 10 && value <= 100 ? value / 100 : 0.2;
}

CRect ThumbnailWindowRect(double width, double height, int x, int y)
{
    int top = static_cast<int>(y - height - kThumbnailGapAbove);
    if (top < 0)
        top = y + kThumbnailFlipOffset;
    int left = static_cast<int>(x - width * 0.5);
    if (left < 0)
        left = x + kThumbnailFlipOffset;
    return CRect(left, top, static_cast<int>(left + width), static_cast<int>(top + height));
}

CVantrelThumbnail::CVantrelThumbnail(CWnd* pParent, const CString& sizeText)
    : CVantrelDlg(sizeText == "100" ? IDD_THUMBNAIL_FULL : IDD_THUMBNAIL, CString(), pParent, FALSE),
      m_strSizeText(sizeText)
{
    m_bSuppressErrors = TRUE;
    SetNoTabPreview(TRUE);
}

void CVantrelThumbnail::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_THUMBNAIL_PICTURE), m_wndPicture);
}

BOOL CVantrelThumbnail::OnInitDialog()
{
    // The templates carry a caption so that the base, which takes it away, makes the
    // window frameless.
    CVantrelDlg::OnInitDialog();
    // The picture is the whole popup: no caption band over it.
    if (m_wndCaptionBar.GetSafeHwnd())
        m_wndCaptionBar.ShowWindow(SW_HIDE);
    // Moves over the picture reach the popup, as over a static that takes no mouse input.
    if (QWidget* widget = GetWidget())
    {
        widget->setMouseTracking(true);
        // A preview leaves the focus where the mouse rests.
        widget->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    if (QWidget* picture = m_wndPicture.GetWidget())
        picture->setMouseTracking(true);
    return TRUE;
}

BOOL CVantrelThumbnail::DoInit()
{
    UpdateData(FALSE);
    return TRUE;
}

void CVantrelThumbnail::ShowPreview(const CString& path, int x, int y)
{
    if (!GetMainFrame())
        return;
    const double fraction = ThumbnailSizeFraction(m_strPreviewSize, m_strSizeText);
    if (!m_wndPicture.GetSafeHwnd() || path.IsEmpty())
        return;
    m_wndPicture.SetImage(path);
    const double width = m_wndPicture.m_nImageWidth * fraction;
    const double height = m_wndPicture.m_nImageHeight * fraction;
    const CRect place = ThumbnailWindowRect(width, height, x, y);
    MoveWindow(place.left, place.top, place.Width(), place.Height(), TRUE);
    m_wndPicture.MoveWindow(0, 0, static_cast<int>(width), static_cast<int>(height), TRUE);
    ShowWindowAndNotify(SW_SHOW);
    m_wndPicture.ShowWindow(SW_SHOW);
}

void CVantrelThumbnail::OnLButtonDown(UINT, CPoint)
{
    if (!IsFullSize())
        ShowWindowAndNotify(SW_HIDE);
}

void CVantrelThumbnail::OnMouseMove(UINT, CPoint)
{
    if (!IsFullSize())
        ShowWindowAndNotify(SW_HIDE);
}

void CVantrelThumbnail::OnGetMinMaxInfo(MINMAXINFO*) {}

LRESULT CVantrelThumbnail::OnThumbnailNcCalcSize(WPARAM, LPARAM)
{
    return 0;
}
