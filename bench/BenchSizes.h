#pragma once
// What several benchmarks share: the size they work on, from an environment variable unless
// it is unset or not a positive number, and the seconds since a start.
#include <chrono>
#include <cstdlib>

inline int BenchSize(const char* variable, int fallback)
{
    const char* text = std::getenv(variable);
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : fallback;
}

inline double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
