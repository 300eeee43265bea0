#include "SECImage.h"

#include "GdiImages.h"

BOOL SECImage::LoadImage(const CString& path)
{
    QImage image;
    if (!image.load(path.Q(), Format()))
        return FALSE;
    m_image = image;
    return TRUE;
}

BOOL SECImage::SaveImage(const CString& path)
{
    if (m_image.isNull())
        return FALSE;
    return m_image.save(path.Q(), Format()) ? TRUE : FALSE;
}

HBITMAP SECImage::MakeBitmap(CDC*) const
{
    if (m_image.isNull())
        return nullptr;
    return platform::CreateBitmapFromImage(m_image);
}
