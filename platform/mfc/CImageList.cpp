#include "CImageList.h"

#include "CDC.h"

#include <QtGui/QPainter>

BOOL CImageList::Create(int cx, int cy, UINT, int initial, int)
{
    if (cx <= 0 || cy <= 0 || cx > platform::kMaxImageSide || cy > platform::kMaxImageSide)
        return FALSE;
    m_nWidth = cx;
    m_nHeight = cy;
    m_vecImages.clear();
    m_vecImages.reserve(static_cast<size_t>(std::max(0, initial)));
    m_bCreated = true;
    return TRUE;
}

BOOL CImageList::DeleteImageList()
{
    const bool was = m_bCreated;
    m_vecImages.clear();
    m_bCreated = false;
    return was ? TRUE : FALSE;
}

int CImageList::Add(const QImage& image)
{
    if (!m_bCreated || image.isNull())
        return -1;
    QImage cell = image.convertToFormat(QImage::Format_ARGB32);
    if (cell.size() != QSize(m_nWidth, m_nHeight))
        cell = cell.scaled(m_nWidth, m_nHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_vecImages.push_back(cell);
    return GetImageCount() - 1;
}

int CImageList::Add(HICON icon)
{
    QImage image;
    return platform::GetIconImage(icon, image) ? Add(image) : -1;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask)
{
    if (!m_bCreated || !bitmap)
        return -1;
    QImage strip = bitmap->GetImage().convertToFormat(QImage::Format_ARGB32);
    if (strip.isNull() || strip.width() < m_nWidth || strip.height() < m_nHeight)
        return -1;
    const QRgb transparent = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
    for (int y = 0; y < strip.height(); ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (transparent & 0xFFFFFF))
                line[x] = 0;
    }
    const int first = GetImageCount();
    for (int x = 0; x + m_nWidth <= strip.width(); x += m_nWidth)
        m_vecImages.push_back(strip.copy(x, 0, m_nWidth, m_nHeight));
    return first;
}

QImage CImageList::GetImage(int index) const
{
    return index >= 0 && index < GetImageCount() ? m_vecImages[static_cast<size_t>(index)] : QImage();
}

BOOL CImageList::Draw(CDC* dc, int index, POINT point, UINT) const
{
    QPainter* painter = dc ? dc->Painter() : nullptr;
    if (!painter || index < 0 || index >= GetImageCount())
        return FALSE;
    // The painter already carries the viewport origin.
    painter->drawImage(QPoint(point.x, point.y), m_vecImages[static_cast<size_t>(index)]);
    return TRUE;
}

HICON CImageList::ExtractIcon(int index) const
{
    const QImage image = GetImage(index);
    return image.isNull() ? nullptr : platform::CreateIconFromImage(image);
}
