#pragma once
// Draws a polyline of whole-pixel points with a one-pixel solid pen straight into the
// scan lines of the image a painter paints on, setting the pixels Qt's raster engine
// sets for the same polyline without antialiasing: each segment is stepped along its
// major axis in 26.6 fixed point, with the engine's caps at the ends and at reversals
// and its gap and duplicate rules at the joins. Used for the kit's decimated lines,
// whose thousands of short segments cost the engine more than the pixels they set.
//
// The painter is used only when its state allows the same pixels: an image in a
// 32-bit format, an opaque solid pen at most one pixel wide, source-over at full
// opacity, no antialiasing, a whole-pixel translation at most, and a rectangular
// clip. Points must lie inside the engine's own clip margin (one pixel round the
// clip, two on the right and bottom) and the line must be open; otherwise Draw
// declines and the caller draws through the painter.
#include "Win32Types.h"

#include <QtCore/QRect>
#include <QtGui/QRgb>

#include <cstdint>

class QPainter;

class SRGLineRaster
{
public:
    // The pixels of the polyline on a surface of 32-bit pixels (stride in pixels),
    // only those inside clip. caps: the pen's cap style is not flat.
    static void Rasterize(const POINT* points, int count, bool caps, const QRect& clip, uint32_t* bits,
                          qsizetype stride, QRgb color);
    // Draws the polyline on the painter's image when its state allows; false when the
    // caller must draw it through the painter.
    static bool Draw(QPainter& painter, const POINT* points, int count);
    // The outline QPainter::drawRect(x, y, width, height) draws with no brush: the edge
    // pixels of columns x to x + width and rows y to y + height. False when the caller
    // must draw it through the painter.
    static bool DrawFrame(QPainter& painter, int x, int y, int width, int height);

private:
    struct Target
    {
        uint32_t* bits = nullptr;
        qsizetype stride = 0;
        QRect device;
        QRect clip;
        int dx = 0;
        int dy = 0;
    };
    // The image, clip and translation when the painter's state allows direct pixels.
    static bool Prepare(QPainter& painter, Target& target);
};
