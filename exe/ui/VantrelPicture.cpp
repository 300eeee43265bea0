#include "VantrelPicture.h"

#include "CDC.h"
#include "CImage.h"

IMPLEMENT_DYNAMIC(CVantrelPicture, CStatic)

BEGIN_MESSAGE_MAP(CVantrelPicture, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

CVantrelPicture::~CVantrelPicture()
{
    m_bitmap.DeleteObject();
}

void CVantrelPicture::SetImage(const CString& path)
{
    m_strPath = path;
    CImage image;
    const BOOL loaded = image.Load(path) == S_OK && !image.IsNull();
    m_bitmap.DeleteObject();
    m_bm = BITMAP();
    m_nImageWidth = 0;
    m_nImageHeight = 0;
    if (loaded)
    {
        m_nImageWidth = image.GetWidth();
        m_nImageHeight = image.GetHeight();
        if (HBITMAP section = image.Detach())
        {
            m_bitmap.Attach(ToGdiObject(section));
            m_bitmap.GetObject(sizeof(BITMAP), &m_bm);
        }
    }
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

void CVantrelPicture::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    client.NormalizeRect();
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    if (m_strPath.IsEmpty() || !m_bitmap.GetSafeHandle() || m_bm.bmWidth <= 0 || m_bm.bmHeight <= 0)
        return;
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc))
        return;
    CGdiObject* old = memory.SelectObject(&m_bitmap);
    dc.StretchBlt(client.left, client.top, client.Width(), client.Height(), &memory, 0, 0, m_bm.bmWidth, m_bm.bmHeight,
                  SRCCOPY);
    memory.SelectObject(old);
}
