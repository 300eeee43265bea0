#pragma once
// Finds a picture inside a grab: the first offset where every fully opaque pixel of the
// needle has exactly its colour in the haystack (edges blended with the background are
// left out). (-1, -1) when it is nowhere, or when the needle has no opaque pixel.
#include <QtGui/QImage>

#include <cstdlib>

#include <utility>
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

// How many times the ink of a needle (its pixels other than the background colour)
// stands in the haystack with exactly its colours.
inline int CountInkMatches(const QImage& haystackImage, const QImage& needleImage, QRgb background = 0xFFFFFFFF)
{
    const QImage haystack = haystackImage.convertToFormat(QImage::Format_RGB32);
    const QImage needle = needleImage.convertToFormat(QImage::Format_RGB32);
    std::vector<std::pair<QPoint, QRgb>> ink;
    for (int y = 0; y < needle.height(); ++y)
        for (int x = 0; x < needle.width(); ++x)
            if ((needle.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF))
                ink.emplace_back(QPoint(x, y), needle.pixel(x, y) & 0xFFFFFF);
    if (ink.empty())
        return 0;
    int count = 0;
    for (int oy = 0; oy + needle.height() <= haystack.height(); ++oy)
        for (int ox = 0; ox + needle.width() <= haystack.width(); ++ox)
        {
            bool all = true;
            for (const auto& [p, colour] : ink)
                if ((haystack.pixel(ox + p.x(), oy + p.y()) & 0xFFFFFF) != colour)
                {
                    all = false;
                    break;
                }
            count += all ? 1 : 0;
        }
    return count;
}

// The part of an image that is not the background colour (an empty image when none).
inline QImage CropToInk(const QImage& image, QRgb background = 0xFFFFFFFF)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box.isEmpty() ? QImage() : image.copy(box);
}

// The mean difference of two pictures of one size, per pixel, averaged over red, green and
// blue (0 to 255): how far a saved JPEG is from the picture it was taken of.
inline double MeanPixelDifference(const QImage& firstImage, const QImage& secondImage)
{
    const QImage first = firstImage.convertToFormat(QImage::Format_RGB32);
    const QImage second = secondImage.convertToFormat(QImage::Format_RGB32);
    if (first.size() != second.size() || first.isNull())
        return 255.0;
    double difference = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
        {
            const QRgb a = first.pixel(x, y);
            const QRgb b = second.pixel(x, y);
            difference += (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b))) / 3.0;
        }
    return difference / (static_cast<double>(first.width()) * first.height());
}

// The pixels of exactly that colour.
inline int CountColourPixels(const QImage& imageIn, QRgb colour)
{
    const QImage image = imageIn.convertToFormat(QImage::Format_RGB32);
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    return pixels;
}
