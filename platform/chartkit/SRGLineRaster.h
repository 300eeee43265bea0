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
#include <vector>

class QPainter;

class SRGLineRaster
{
public:
    // Rows [from, to) of column x.
    struct Span
    {
        int x = 0;
        int from = 0;
        int to = 0;
    };
    // The pixels of the polyline on a surface of 32-bit pixels (stride in pixels),
    // only those inside clip. caps: the pen's cap style is not flat.
    static void Rasterize(const POINT* points, int count, bool caps, const QRect& clip, uint32_t* bits,
                          qsizetype stride, QRgb color);
    // Draws the polyline on the painter's image when its state allows; false when the
    // caller must draw it through the painter.
    static bool Draw(QPainter& painter, const POINT* points, int count);
    // The pixels Rasterize sets for the polyline with no clip, as column spans: a line
    // traced on another thread before the painter is free to take it. False for points
    // too far out to trace.
    static bool Trace(const POINT* points, int count, bool caps, std::vector<Span>& spans);
    // The stepping state between two segments: the last pixel set, its direction and
    // whether it ran along an axis.
    struct TraceState
    {
        int x = 0;
        int y = 0;
        int direction = 0;
        bool axisAligned = false;
        bool operator==(const TraceState&) const = default;
    };
    // A part of a longer polyline traced on its own: its first lead segments only set
    // the state, the others are kept; capBegin and capEnd cap the part's first and last
    // segment. start is the state before the first kept segment, end the state after
    // the last. Where a part's start is the end of the part before it, the parts'
    // spans together are the whole line's.
    static bool TracePart(const POINT* points, int count, int lead, bool capBegin, bool capEnd,
                          std::vector<Span>& spans, TraceState& start, TraceState& end);
    // Draw's pixels from the polyline's trace, made with caps as given.
    static bool DrawTraced(QPainter& painter, const POINT* points, int count, bool caps,
                           const std::vector<Span>& spans);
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
    // Prepare, for an open polyline within the engine's margin.
    static bool Accepts(QPainter& painter, const POINT* points, int count, Target& target);
};
