#include "SRGLineRaster.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace
{
enum Direction
{
    kNoDirection = 0,
    kTopToBottom = 0x1,
    kBottomToTop = 0x2,
    kLeftToRight = 0x4,
    kRightToLeft = 0x8,
    kVerticalMask = 0x3,
    kHorizontalMask = 0xC,
};

constexpr int kCapBegin = 0x1;
constexpr int kCapEnd = 0x2;

struct Pixel
{
    int x = INT_MIN;
    int y = INT_MIN;
    bool operator==(const Pixel&) const = default;
};

int SwapCaps(int caps)
{
    return ((caps & kCapBegin) << 1) | ((caps & kCapEnd) >> 1);
}

// 16.16 quotient of two 26.6 differences.
int FixedDiv(int x, int y)
{
    // Most segments of a decimated line are upright or one pixel long: no division.
    if (x == 0)
        return 0;
    if (y == 64 || y == -64)
        return y > 0 ? x * 1024 : -x * 1024;
    return static_cast<int>(static_cast<int64_t>(x) * (1 << 16) / y);
}

// A half pixel more at a capped end along the major axis.
void CapAdjust(int caps, int& from, int& to, int& minor, int step)
{
    if (caps & kCapBegin)
    {
        from -= 32;
        minor -= step >> 1;
    }
    if (caps & kCapEnd)
        to += 32;
}

// How far a traced line may reach: the clip of a trace, which sets nothing.
constexpr int kTraceReach = 1 << 28;

// One polyline's stepping state: the last pixel set and the direction it went in.
class Stepper
{
public:
    Stepper(const QRect& clip, uint32_t* bits, qsizetype stride, uint32_t color)
        : m_nLeft(clip.left()), m_nTop(clip.top()), m_nRight(clip.right()), m_nBottom(clip.bottom()), m_bits(bits),
          m_stride(stride), m_color(color)
    {
    }
    // Keeps the pixels as column spans instead of setting them.
    explicit Stepper(std::vector<SRGLineRaster::Span>& spans)
        : m_nLeft(-kTraceReach), m_nTop(-kTraceReach), m_nRight(kTraceReach), m_nBottom(kTraceReach), m_bits(nullptr),
          m_stride(0), m_color(0), m_pSpans(&spans)
    {
    }
    // Steps without keeping any pixel until Record.
    void Dry()
    {
        m_nLeft = 1;
        m_nRight = 0;
    }
    void Record()
    {
        m_bPending = false;
        m_nLeft = -kTraceReach;
        m_nRight = kTraceReach;
    }
    SRGLineRaster::TraceState State() const
    {
        return SRGLineRaster::TraceState{m_last.x, m_last.y, m_lastDir, m_bLastAxisAligned};
    }

    // Sets the joined column run still held back.
    void Flush()
    {
        if (!m_bPending)
            return;
        m_bPending = false;
        const int from = std::max(m_nPendingFrom, m_nTop);
        const int to = std::min(m_nPendingTo, m_nBottom + 1);
        if (from >= to)
            return;
        if (m_pSpans)
        {
            m_pSpans->push_back(SRGLineRaster::Span{m_nPendingX, from, to});
            return;
        }
        uint32_t* pixel = m_bits + static_cast<qsizetype>(from) * m_stride + m_nPendingX;
        for (int y = from; y < to; ++y, pixel += m_stride)
            *pixel = m_color;
    }

    void Segment(int px1, int py1, int px2, int py2, int caps)
    {
        int x1 = px1 * 64;
        int y1 = py1 * 64;
        int x2 = px2 * 64;
        int y2 = py2 * 64;
        const int dx = std::abs(x2 - x1);
        const int dy = std::abs(y2 - y1);
        Pixel last = m_last;
        if (dx == 0 && dy == 0)
            return;
        if (dx == 0)
        {
            Upright(px1, py1, py2, caps);
            return;
        }
        if (dx < dy)
            Run<true>(x1, y1, x2, y2, caps, last);
        else
            Run<false>(x1, y1, x2, y2, caps, last);
        m_last = last;
    }

private:
    // Run's steps for a segment within one column, where the minor axis does not move:
    // most of a decimated line's segments.
    void Upright(int x, int y1, int y2, int caps)
    {
        int major1 = y1 * 64;
        int major2 = y2 * 64;
        int dir = kTopToBottom;
        const bool swapped = major1 > major2;
        if (swapped)
        {
            std::swap(major1, major2);
            caps = SwapCaps(caps);
            dir = kBottomToTop;
        }
        if ((m_lastDir ^ kVerticalMask) == dir)
            caps |= swapped ? kCapEnd : kCapBegin;
        if (caps & kCapBegin)
            major1 -= 32;
        if (caps & kCapEnd)
            major2 += 32;
        int major = (major1 + 32) >> 6;
        int end = (major2 + 32) >> 6;
        if ((caps & kCapBegin) && m_last.y == major + 1)
            ++major;
        if (major == end)
            return;
        Pixel first{x, major};
        Pixel last{x, end - 1};
        if (swapped)
            std::swap(first, last);
        // A half-step move of the minor axis is none here.
        switch (Join(first, dir, true, true))
        {
        case 1:
            if (swapped)
                --end;
            else
                ++major;
            break;
        case -1:
            if (swapped)
                ++end;
            else
                --major;
            break;
        default:
            break;
        }
        m_lastDir = dir;
        m_bLastAxisAligned = true;
        Column(x, major, std::max(end, major + 1));
        m_last = last;
    }

    void Set(int x, int y)
    {
        if (x < m_nLeft || x > m_nRight || y < m_nTop || y > m_nBottom)
            return;
        if (m_pSpans)
            m_pSpans->push_back(SRGLineRaster::Span{x, y, y + 1});
        else
            m_bits[static_cast<qsizetype>(y) * m_stride + x] = m_color;
    }

    // Rows [from, to) of one column. Overlapping runs of the same column are joined and
    // set once: a decimated column is stepped over up to twice.
    void Column(int x, int from, int to)
    {
        if (x < m_nLeft || x > m_nRight)
            return;
        if (m_bPending && x == m_nPendingX && from <= m_nPendingTo && to >= m_nPendingFrom)
        {
            m_nPendingFrom = std::min(m_nPendingFrom, from);
            m_nPendingTo = std::max(m_nPendingTo, to);
            return;
        }
        Flush();
        m_bPending = true;
        m_nPendingX = x;
        m_nPendingFrom = from;
        m_nPendingTo = to;
    }

    // The join rules: a pixel the last segment set is not set twice, a diagonal gap at a
    // turn is filled, and a same-direction step over a row (column) is smoothed.
    // Returns 1 to drop the first pixel, -1 to add one before it, 2 to move the minor
    // axis half a step on, 0 otherwise.
    int Join(const Pixel& first, int dir, bool axisAligned, bool steep) const
    {
        if (m_last.x == INT_MIN)
            return 0;
        if (first == m_last)
            return 1;
        const int gapX = std::abs(m_last.x - first.x);
        const int gapY = std::abs(m_last.y - first.y);
        if (m_lastDir != dir &&
            ((axisAligned && m_bLastAxisAligned && m_last.x != first.x && m_last.y != first.y) || gapX > 1 || gapY > 1))
            return -1;
        if (m_lastDir == dir && (steep ? gapX <= 1 && gapY > 1 : gapX > 1 && gapY <= 1))
            return 2;
        return 0;
    }

    // Moves the run [major, end) and its minor position by the join rule; a half-step
    // move takes the last pixel's minor coordinate again.
    static void ApplyJoin(int join, bool swapped, int& major, int& end, int& minor, int step, int& lastMinor)
    {
        switch (join)
        {
        case 1:
            if (swapped)
                --end;
            else
            {
                ++major;
                minor += step;
            }
            break;
        case -1:
            if (swapped)
                ++end;
            else
            {
                --major;
                minor -= step;
            }
            break;
        case 2:
            minor += step >> 1;
            lastMinor = swapped ? minor >> 16 : (minor + (end - major - 1) * step) >> 16;
            break;
        default:
            break;
        }
    }

    // One segment stepped along its major axis: y for a steep segment, x otherwise;
    // the minor axis moves in 16.16 fixed point. Coordinates in 26.6.
    template <bool steep> void Run(int x1, int y1, int x2, int y2, int caps, Pixel& last)
    {
        int major1 = steep ? y1 : x1;
        int major2 = steep ? y2 : x2;
        int minor1 = steep ? x1 : y1;
        int minor2 = steep ? x2 : y2;
        int dir = steep ? kTopToBottom : kLeftToRight;
        const bool swapped = major1 > major2;
        if (swapped)
        {
            std::swap(major1, major2);
            std::swap(minor1, minor2);
            caps = SwapCaps(caps);
            dir = steep ? kBottomToTop : kRightToLeft;
        }
        const int step = FixedDiv(minor2 - minor1, major2 - major1);
        int minor = minor1 * (1 << 10);
        if ((m_lastDir ^ (steep ? kVerticalMask : kHorizontalMask)) == dir)
            caps |= swapped ? kCapEnd : kCapBegin;
        CapAdjust(caps, major1, major2, minor, step);
        int major = (major1 + 32) >> 6;
        int end = (major2 + 32) >> 6;
        const int round = step > 0 ? 32 : 0;
        // A begin cap does not reach back over the row (column) the last segment ended on.
        if ((caps & kCapBegin) && (steep ? m_last.y : m_last.x) == major + 1)
            ++major;
        if (major == end)
            return;
        minor += ((major * (1 << 6)) + round - major1) * step >> 6;
        auto pixel = [](int along, int across) { return steep ? Pixel{across, along} : Pixel{along, across}; };
        Pixel first = pixel(major, minor >> 16);
        last = pixel(end - 1, (minor + (end - major - 1) * step) >> 16);
        if (swapped)
            std::swap(first, last);
        const bool axisAligned = std::abs(step) < (1 << 14);
        ApplyJoin(Join(first, dir, axisAligned, steep), swapped, major, end, minor, step, steep ? last.x : last.y);
        m_lastDir = dir;
        m_bLastAxisAligned = axisAligned;
        if (steep && step == 0)
        {
            Column(minor >> 16, major, std::max(end, major + 1));
            return;
        }
        do
        {
            if (steep)
                Set(minor >> 16, major);
            else
                Set(major, minor >> 16);
            minor += step;
        } while (++major < end);
    }

    int m_nLeft;
    int m_nTop;
    int m_nRight;
    int m_nBottom;
    uint32_t* m_bits;
    qsizetype m_stride;
    uint32_t m_color;
    std::vector<SRGLineRaster::Span>* m_pSpans = nullptr;
    Pixel m_last;
    int m_lastDir = kNoDirection;
    bool m_bLastAxisAligned = false;
    bool m_bPending = false;
    int m_nPendingX = 0;
    int m_nPendingFrom = 0;
    int m_nPendingTo = 0;
};
} // namespace

namespace
{
void Step(Stepper& stepper, const POINT* points, int count, bool caps)
{
    int cap = caps ? kCapBegin : 0;
    for (int i = 1; i < count; ++i)
    {
        if (i == count - 1 && caps)
            cap |= kCapEnd;
        stepper.Segment(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, cap);
        cap = 0;
    }
    stepper.Flush();
}
} // namespace

void SRGLineRaster::Rasterize(const POINT* points, int count, bool caps, const QRect& clip, uint32_t* bits,
                              qsizetype stride, QRgb color)
{
    if (!points || count < 2)
        return;
    Stepper stepper(clip, bits, stride, color);
    Step(stepper, points, count, caps);
}

bool SRGLineRaster::Trace(const POINT* points, int count, bool caps, std::vector<Span>& spans)
{
    TraceState start;
    TraceState end;
    return TracePart(points, count, 0, caps, caps, spans, start, end);
}

bool SRGLineRaster::TracePart(const POINT* points, int count, int lead, bool capBegin, bool capEnd,
                              std::vector<Span>& spans, TraceState& start, TraceState& end)
{
    spans.clear();
    if (!points || count < 2 || lead < 0 || lead >= count - 1)
        return false;
    // Far points are for the painter to cut (and would leave the stepper's fixed point).
    for (int i = 0; i < count; ++i)
        if (std::abs(points[i].x) > kTraceReach >> 14 || std::abs(points[i].y) > kTraceReach >> 14)
            return false;
    Stepper stepper(spans);
    if (lead)
        stepper.Dry();
    for (int i = 1; i < count; ++i)
    {
        if (i == lead + 1)
        {
            stepper.Record();
            start = stepper.State();
        }
        int cap = i == 1 && capBegin ? kCapBegin : 0;
        if (i == count - 1 && capEnd)
            cap |= kCapEnd;
        stepper.Segment(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, cap);
    }
    stepper.Flush();
    end = stepper.State();
    return true;
}

bool SRGLineRaster::Prepare(QPainter& painter, Target& target)
{
    if (!painter.isActive() || !painter.device() || painter.device()->devType() != QInternal::Image)
        return false;
    auto* image = static_cast<QImage*>(painter.device());
    if (image->format() != QImage::Format_ARGB32_Premultiplied && image->format() != QImage::Format_RGB32)
        return false;
    const QPen& pen = painter.pen();
    if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern || pen.widthF() > 1 ||
        pen.color().alpha() != 255)
        return false;
    if (painter.testRenderHint(QPainter::Antialiasing) || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::trunc(transform.dx()) ||
        transform.dy() != std::trunc(transform.dy()))
        return false;
    target.dx = static_cast<int>(transform.dx());
    target.dy = static_cast<int>(transform.dy());
    target.device = image->rect();
    target.clip = target.device;
    if (painter.hasClipping())
    {
        const QRegion region = painter.clipRegion();
        if (region.rectCount() > 1)
            return false;
        target.clip &= region.boundingRect().translated(target.dx, target.dy);
    }
    target.bits = reinterpret_cast<uint32_t*>(image->bits());
    target.stride = image->bytesPerLine() / 4;
    return true;
}

bool SRGLineRaster::Accepts(QPainter& painter, const POINT* points, int count, Target& target)
{
    // A closed line is joined round by the engine.
    if (!points || count < 2 || (points[0].x == points[count - 1].x && points[0].y == points[count - 1].y))
        return false;
    if (!Prepare(painter, target))
        return false;
    // Points outside the engine's margin round the device are cut to it.
    const QRect& device = target.device;
    LONG left = points[0].x;
    LONG right = left;
    LONG top = points[0].y;
    LONG bottom = top;
    for (int i = 1; i < count; ++i)
    {
        left = std::min(left, points[i].x);
        right = std::max(right, points[i].x);
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    return qint64(left) + target.dx >= device.left() - 1 && qint64(right) + target.dx <= device.right() + 2 &&
           qint64(top) + target.dy >= device.top() - 1 && qint64(bottom) + target.dy <= device.bottom() + 2;
}

bool SRGLineRaster::Draw(QPainter& painter, const POINT* points, int count)
{
    Target target;
    if (!Accepts(painter, points, count, target))
        return false;
    if (target.clip.isEmpty())
        return true;
    std::vector<POINT> moved;
    const POINT* devicePoints = points;
    if (target.dx || target.dy)
    {
        moved.assign(points, points + count);
        for (POINT& point : moved)
        {
            point.x += target.dx;
            point.y += target.dy;
        }
        devicePoints = moved.data();
    }
    const QPen& pen = painter.pen();
    Rasterize(devicePoints, count, pen.capStyle() != Qt::FlatCap, target.clip, target.bits, target.stride,
              pen.color().rgba());
    return true;
}

bool SRGLineRaster::DrawTraced(QPainter& painter, const POINT* points, int count, bool caps,
                               const std::vector<Span>& spans)
{
    Target target;
    if (!Accepts(painter, points, count, target))
        return false;
    if (caps != (painter.pen().capStyle() != Qt::FlatCap))
        return Draw(painter, points, count);
    const QRect& clip = target.clip;
    if (clip.isEmpty())
        return true;
    const uint32_t color = painter.pen().color().rgba();
    for (const Span& span : spans)
    {
        const int x = span.x + target.dx;
        if (x < clip.left() || x > clip.right())
            continue;
        const int from = std::max(span.from + target.dy, clip.top());
        const int to = std::min(span.to + target.dy, clip.bottom() + 1);
        uint32_t* pixel = target.bits + static_cast<qsizetype>(from) * target.stride + x;
        for (int y = from; y < to; ++y, pixel += target.stride)
            *pixel = color;
    }
    return true;
}

bool SRGLineRaster::DrawFrame(QPainter& painter, int x, int y, int width, int height)
{
    if (width < 1 || height < 1 || painter.brush().style() != Qt::NoBrush)
        return false;
    Target target;
    if (!Prepare(painter, target))
        return false;
    const QRect frame(x + target.dx, y + target.dy, width + 1, height + 1);
    const QRect margin = target.device.adjusted(-1, -1, 2, 2);
    if (!margin.contains(frame))
        return false;
    const QRect& clip = target.clip;
    const uint32_t color = painter.pen().color().rgba();
    auto row = [&](int row)
    {
        if (row < clip.top() || row > clip.bottom())
            return;
        const int from = std::max(frame.left(), clip.left());
        const int to = std::min(frame.right(), clip.right());
        uint32_t* pixel = target.bits + static_cast<qsizetype>(row) * target.stride;
        for (int column = from; column <= to; ++column)
            pixel[column] = color;
    };
    auto column = [&](int column)
    {
        if (column < clip.left() || column > clip.right())
            return;
        const int from = std::max(frame.top(), clip.top());
        const int to = std::min(frame.bottom(), clip.bottom());
        for (int row = from; row <= to; ++row)
            target.bits[static_cast<qsizetype>(row) * target.stride + column] = color;
    };
    row(frame.top());
    row(frame.bottom());
    column(frame.left());
    column(frame.right());
    return true;
}
