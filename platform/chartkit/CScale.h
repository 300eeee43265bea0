#pragma once
// A value range: minimum, maximum and an empty flag; values widen it.
#include <algorithm>

class CScale
{
public:
    CScale() = default;
    CScale(double minimum, double maximum) : m_dMin(minimum), m_dMax(maximum), m_bEmpty(false) {}

    void Empty()
    {
        m_dMin = m_dMax = 0;
        m_bEmpty = true;
    }
    bool IsEmpty() const { return m_bEmpty; }
    void SetEmpty(bool empty) { m_bEmpty = empty; }
    // Widens the range to hold the value (the first value sets both ends).
    void Range(double value)
    {
        if (m_bEmpty)
        {
            m_dMin = m_dMax = value;
            m_bEmpty = false;
            return;
        }
        m_dMin = std::min(m_dMin, value);
        m_dMax = std::max(m_dMax, value);
    }
    void Set(double minimum, double maximum)
    {
        m_dMin = minimum;
        m_dMax = maximum;
        m_bEmpty = false;
    }
    double GetMin() const { return m_dMin; }
    double GetMax() const { return m_dMax; }
    void SetMin(double value) { m_dMin = value; }
    void SetMax(double value) { m_dMax = value; }
    double Span() const { return m_dMax - m_dMin; }
    bool operator==(const CScale& other) const = default;

private:
    double m_dMin = 0;
    double m_dMax = 0;
    bool m_bEmpty = true;
};
