#pragma once
// The groups and indexes a component shows; -1 asks for all.
struct SRGScope
{
    double minIndex = -1;
    double maxIndex = -1;
    double minGroup = -1;
    double maxGroup = -1;
    bool operator==(const SRGScope& other) const = default;
};
