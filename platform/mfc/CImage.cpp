#include "CImage.h"

#include <QtCore/QFile>

HRESULT CImage::Load(const CString& path)
{
    Destroy();
    QFile file(path.Q());
    if (path.IsEmpty() || file.size() <= 0 || file.size() > kMaxImageFileBytes || !file.open(QIODevice::ReadOnly))
        return E_FAIL;
    const QImage image = platform::DecodeImage(file.readAll());
    if (image.isNull())
        return E_FAIL;
    m_hBitmap = platform::CreateBitmapFromImage(image);
    if (!m_hBitmap)
        return E_FAIL;
    m_nWidth = image.width();
    m_nHeight = image.height();
    return S_OK;
}

HBITMAP CImage::Detach()
{
    HBITMAP bitmap = m_hBitmap;
    m_hBitmap = nullptr;
    m_nWidth = 0;
    m_nHeight = 0;
    return bitmap;
}

void CImage::Destroy()
{
    if (m_hBitmap)
        DeleteObject(ToGdiObject(m_hBitmap));
    m_hBitmap = nullptr;
    m_nWidth = 0;
    m_nHeight = 0;
}

BOOL CImage::Attach(HBITMAP bitmap)
{
    Destroy();
    QImage image;
    if (!bitmap || !platform::GetBitmapImage(bitmap, image) || image.isNull())
        return FALSE;
    m_hBitmap = platform::CreateBitmapFromImage(image);
    if (!m_hBitmap)
        return FALSE;
    m_nWidth = image.width();
    m_nHeight = image.height();
    return TRUE;
}

HRESULT CImage::Save(const CString& path) const
{
    QImage image;
    if (!m_hBitmap || !platform::GetBitmapImage(m_hBitmap, image) || image.isNull())
        return E_FAIL;
    return image.save(path.Q(), "BMP") ? S_OK : E_FAIL;
}
