#include "SRGDecimalScale.h"

#include "CDC.h"
#include "SRGraph.h"

#include <QtGui/QFontMetrics>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

double SRGDecimalScale::NiceStep(double span, int places)
{
    if (span <= 0)
        return 1;
    const double raw = span / std::max(1, places);
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (;;)
    {
        for (double factor : {1.0, 2.0, 5.0})
            if (factor * power >= raw * (1 - 1e-12))
                return factor * power;
        power *= 10;
    }
}

int SRGDecimalScale::StepDecimals(double step)
{
    if (!(step > 0) || !std::isfinite(step))
        return 0;
    for (int decimals = 0; decimals < 6; ++decimals)
    {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
            return decimals;
    }
    return 6;
}

CString SRGDecimalScale::FormatValue(double value) const
{
    if (!m_strFormat.IsEmpty())
        return SRGraphLabelBlock::FormatValue(value);
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", m_nDecimals, value);
    const char point = *std::localeconv()->decimal_point;
    const char separator = point == ',' ? '.' : ',';
    // Groups of three digits in the whole part, counted from the point.
    const char* digits = text[0] == '-' ? text + 1 : text;
    const char* end = std::strchr(digits, point);
    const size_t whole = end ? static_cast<size_t>(end - digits) : std::strlen(digits);
    std::string grouped(text, static_cast<size_t>(digits - text));
    for (size_t i = 0; i < whole; ++i)
    {
        if (i > 0 && (whole - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    grouped += digits + whole;
    return CString(grouped.c_str());
}

int SRGDecimalScale::Slots() const
{
    TEXTMETRIC metrics;
    int height = 1;
    // On a painter the context measures in the painter's font: the block's own.
    if (m_pDC && m_pDC->Painter())
    {
        const QFont& font = const_cast<SRGDecimalScale*>(this)->QtFont();
        height = m_pParent ? m_pParent->TextCache().Height(font) : QFontMetrics(font).height();
    }
    else if (m_pDC)
    {
        CFont* old = m_pDC->SelectObject(const_cast<SRGDecimalScale*>(this)->GetFont());
        m_pDC->GetTextMetrics(&metrics);
        m_pDC->SelectObject(old);
        height = metrics.tmHeight;
    }
    // A text height of at least one pixel; horizontal axes need room for the texts' width.
    const double length = std::hypot(double(m_ptEnd.x - m_ptStart.x), double(m_ptEnd.y - m_ptStart.y));
    const int unit = IsVertical() ? std::max(1, height) * 2 : std::max(1, height) * 4;
    return std::max(1, static_cast<int>(length) / unit);
}

double SRGDecimalScale::Fraction(double value) const
{
    const double span = m_dMax - m_dMin;
    return span > 0 ? (value - m_dMin) / span : 0.0;
}

void SRGDecimalScale::CreateLabels()
{
    double minimum = std::min(m_dMin, m_dMax);
    double maximum = std::max(m_dMin, m_dMax);
    if (!std::isfinite(minimum) || !std::isfinite(maximum))
    {
        TruncateLabels(0);
        return;
    }
    const double step = m_dResolution > 0 ? m_dResolution : NiceStep(maximum - minimum, Slots());
    int count = 0;
    // Texts made with another format or decimal point are made again.
    const char point = *std::localeconv()->decimal_point;
    m_nDecimals = StepDecimals(step);
    if (m_strShownFormat != m_strFormat || m_cShownPoint != point || m_nShownDecimals != m_nDecimals)
    {
        m_nShownDecimals = m_nDecimals;
        m_shownValues.clear();
        m_shownTexts.clear();
        m_strShownFormat = m_strFormat;
        m_cShownPoint = point;
    }
    if (maximum > minimum)
    {
        const double first = std::ceil(minimum / step - 1e-9) * step;
        for (double value = first; value <= maximum + step * 1e-9 && count < 1000; value = first + step * count)
        {
            SRGraphLabel* label = LabelAt(count++);
            // A value a rounding step off zero reads as zero.
            const double shown = std::abs(value) < step * 1e-9 ? 0.0 : value;
            const size_t slot = static_cast<size_t>(count - 1);
            if (slot >= m_shownValues.size())
            {
                m_shownValues.resize(slot + 1, std::nan(""));
                m_shownTexts.resize(slot + 1);
            }
            // The same value shown by the same text, unless the label's text was changed.
            if (!(m_shownValues[slot] == shown && label->GetAnnotation() == m_shownTexts[slot]))
            {
                label->SetAnnotation(FormatValue(shown));
                m_shownValues[slot] = shown;
                m_shownTexts[slot] = label->GetAnnotation();
            }
            const double fraction = m_bAscending ? Fraction(value) : 1.0 - Fraction(value);
            const CPoint anchor = AnchorAt(fraction);
            label->SetTextPosition(anchor.x + m_ptOffset.x, anchor.y + m_ptOffset.y);
        }
    }
    TruncateLabels(count);
    SetRTAngles();
    UpdateTickList(CPoint(-m_ptOffset.x, -m_ptOffset.y));
}
