#include "SECJpeg.h"

BOOL SECJpeg::SaveImage(const CString& path)
{
    if (m_image.isNull())
        return FALSE;
    return m_image.convertToFormat(QImage::Format_RGB32).save(path.Q(), "JPEG", m_nQuality) ? TRUE : FALSE;
}
