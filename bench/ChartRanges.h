#pragma once
// The 60 visible ranges of the line benchmarks over n points: 20 frames of the full
// range, a 10 % window panning across in 20, then 20 zooming in to 0.1 % of the points;
// and the check that a frame drew its line.
#include <QtGui/QImage>

#include <algorithm>
#include <cmath>
#include <vector>

struct ChartRange
{
    double first;
    double last;
};

inline std::vector<ChartRange> ChartRanges(int points)
{
    std::vector<ChartRange> ranges;
    const double n = points - 1;
    for (int i = 0; i < 20; ++i)
        ranges.push_back({0, n});
    for (int i = 0; i < 20; ++i)
    {
        const double first = std::floor(n * 0.9 * i / 19.0);
        ranges.push_back({first, first + std::floor(n * 0.1)});
    }
    for (int i = 0; i < 20; ++i)
    {
        const double span = std::floor(n * 0.1 * std::pow(0.01, i / 19.0));
        const double centre = n * 0.5;
        ranges.push_back({std::floor(centre - span / 2), std::floor(centre - span / 2) + span});
    }
    return ranges;
}

// The share of the plot's columns (inside its frame) that hold a pixel of the series.
inline double ChartCoveredColumns(const QImage& image, const QRect& plot, QRgb series)
{
    const QRect inside = plot.adjusted(1, 1, -1, -1) & image.rect();
    int covered = 0;
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] == series)
            {
                ++covered;
                break;
            }
    return covered / static_cast<double>(std::max(1, plot.width() - 2));
}
