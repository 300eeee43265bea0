#include "VantrelLogo.h"

#include "DrawingObjects.h"
#include "ResourceImages.h"
#include "Screen.h"
#include "ThreadHelpers.h"
#include "UiResourceIds.h"

BEGIN_MESSAGE_MAP(CVantrelLogo, CDialog)
ON_WM_TIMER()
ON_WM_LBUTTONDOWN()
ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace
{
constexpr int kHighDpi = 167;
constexpr int kWideDesktop = 3840;
} // namespace

CVantrelLogo::CVantrelLogo(CWnd* parent) : CDialog(IDD_LOGO, parent) {}

BOOL CVantrelLogo::Create()
{
    return CDialog::Create(IDD_LOGO, nullptr);
}

UINT CVantrelLogo::PictureFor(int dpi, int desktopWidth, CSize& size)
{
    if (dpi > kHighDpi || desktopWidth > kWideDesktop)
    {
        size = CSize(1365, 1064);
        return IDB_LOGO_LARGE;
    }
    size = CSize(450, 350);
    return IDB_LOGO;
}

BOOL CVantrelLogo::OnInitDialog()
{
    CDialog::OnInitDialog();
    const RECT desktop = platform::Screen().Desktop();
    CSize size;
    const UINT bitmapId = PictureFor(GetScreenDPI(), desktop.right - desktop.left, size);
    MoveWindow(0, 0, size.cx, size.cy, FALSE);
    if (CWnd* picture = GetDlgItem(IDC_LOGO_PICTURE))
    {
        picture->MoveWindow(0, 0, size.cx, size.cy, FALSE);
        m_bmpPicture.DeleteObject();
        m_bmpPicture.Attach(reinterpret_cast<HGDIOBJ>(
            LoadImage(nullptr, MAKEINTRESOURCE(bitmapId), IMAGE_BITMAP, size.cx, size.cy, 0)));
        picture->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_bmpPicture.m_hObject));
    }
    CenterWindow();
    UpdateData(FALSE);
    // Without the timer the splash would stay until clicked.
    m_nElapsed = 0;
    SetTimer(kTimerId, kTickMs, nullptr);
    return TRUE;
}

void CVantrelLogo::OnTimer(UINT_PTR id)
{
    if (id != kTimerId)
        return;
    KillTimer(kTimerId);
    m_nElapsed += static_cast<int>(kTickMs);
    if (m_nElapsed >= m_nDuration || IsClosingOrInvalidWindow(GetSafeHwnd()))
    {
        OnOK();
        return;
    }
    SetTimer(kTimerId, kTickMs, nullptr);
}

void CVantrelLogo::OnLButtonDown(UINT, CPoint)
{
    Default();
    OnOK();
}

void CVantrelLogo::OnClose()
{
    KillTimer(kTimerId);
    Default();
}
