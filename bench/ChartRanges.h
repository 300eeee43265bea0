#pragma once
// The 60 visible ranges of the line benchmarks over n points: 20 frames of the full
// range, a 10 % window panning across in 20, then 20 zooming in to 0.1 % of the points.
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
