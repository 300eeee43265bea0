#pragma once
// A signed length of time in days, fractions for the time of day.

class CVantrelTimeSpan
{
public:
    static constexpr double kLimitDays = 3615897.0;

    CVantrelTimeSpan() = default;
    // Invalid beyond 3615897 days either way.
    CVantrelTimeSpan(int days, int hours, int minutes, double seconds);

    double GetDays() const { return m_dSpan; }
    bool IsValid() const { return m_iStatus == 0; }

    double m_dSpan = 0.0;
    int m_iStatus = 0;
};
