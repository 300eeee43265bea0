#include "VantrelTimeSpan.h"

CVantrelTimeSpan::CVantrelTimeSpan(int days, int hours, int minutes, double seconds)
{
    m_dSpan = ((hours / 24.0 + days) + minutes / 1440.0) + seconds / 86400.0;
    m_iStatus = m_dSpan < -kLimitDays || m_dSpan > kLimitDays ? 1 : 0;
}
