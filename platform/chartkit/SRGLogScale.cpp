#include "SRGLogScale.h"

#include <cmath>
#include <cstdio>

CString SRGLogScale::FormatValue(double value) const
{
    // The scale holds exponents; the label shows the value.
    char text[64];
    std::snprintf(text, sizeof text, m_strFormat.IsEmpty() ? "%g" : m_strFormat.GetString(), std::pow(10.0, value));
    return CString(text);
}
