#include "SRGTickMarks.h"

#include "CDC.h"

void SRGTickMarks::SetSettings(int orientation, int side, int major, int minor, int minorCount, int size, const double*,
                               const double*)
{
    m_nOrientation = orientation;
    m_nSide = side;
    m_bMajor = major;
    m_bMinor = minor;
    m_nMinorCount = minorCount;
    m_nSize = size;
}

void SRGTickMarks::DrawForeground()
{
    if (!m_pDC || !m_pTicks || !m_bMajor)
        return;
    CPen* pen = GetPen(PS_SOLID, 1, m_crTicks);
    CPen* old = m_pDC->SelectObject(pen);
    const bool vertical = std::abs(m_ptEnd.y - m_ptStart.y) > std::abs(m_ptEnd.x - m_ptStart.x);
    const int direction = m_nSide ? 1 : -1;
    auto tick = [&](int at, int size)
    {
        if (vertical)
        {
            m_pDC->MoveTo(m_ptStart.x, at);
            m_pDC->LineTo(m_ptStart.x - direction * size, at);
        }
        else
        {
            m_pDC->MoveTo(at, m_ptStart.y);
            m_pDC->LineTo(at, m_ptStart.y + direction * size);
        }
    };
    for (size_t i = 0; i < m_pTicks->size(); ++i)
    {
        tick((*m_pTicks)[i], m_nSize);
        if (m_bMinor && m_nMinorCount > 0 && i + 1 < m_pTicks->size())
            for (int k = 1; k <= m_nMinorCount; ++k)
                tick((*m_pTicks)[i] + ((*m_pTicks)[i + 1] - (*m_pTicks)[i]) * k / (m_nMinorCount + 1), m_nSize / 2);
    }
    m_pDC->SelectObject(old);
}
