#pragma once
// Finds a picture inside a grab: the first offset where every fully opaque pixel of the
// needle has exactly its colour in the haystack (edges blended with the background are
// left out). (-1, -1) when it is nowhere, or when the needle has no opaque pixel.
#include <QtGui/QImage>

#include <vector>

inline QPoint FindOpaqueImage(const QImage& haystackImage, const QImage& needleImage)
{
    const QImage haystack = haystackImage.convertToFormat(QImage::Format_ARGB32);
    const QImage needle = needleImage.convertToFormat(QImage::Format_ARGB32);
    std::vector<QPoint> opaque;
    for (int y = 0; y < needle.height(); ++y)
        for (int x = 0; x < needle.width(); ++x)
            if (qAlpha(needle.pixel(x, y)) == 255)
                opaque.emplace_back(x, y);
    if (opaque.empty())
        return QPoint(-1, -1);
    for (int oy = 0; oy + needle.height() <= haystack.height(); ++oy)
        for (int ox = 0; ox + needle.width() <= haystack.width(); ++ox)
        {
            bool all = true;
            for (const QPoint& p : opaque)
                if ((haystack.pixel(ox + p.x(), oy + p.y()) & 0xFFFFFF) != (needle.pixel(p.x(), p.y()) & 0xFFFFFF))
                {
                    all = false;
                    break;
                }
            if (all)
                return QPoint(ox, oy);
        }
    return QPoint(-1, -1);
}
