#pragma once
// Milliseconds since a start, as the data manager's timing messages show them.
#include <chrono>

inline long long MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}
