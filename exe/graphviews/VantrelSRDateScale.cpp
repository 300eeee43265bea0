#include "CDC.h"
#include "VantrelPreferences.h"
#include "VantrelSRGraphScales.h"
#include "VantrelTimestamp.h"

#include <QFontMetrics>

#include <array>
#include <cmath>

namespace
{
constexpr std::array<double, 33> kSteps = {1.157407407407e-14,
                                           1.157407407407e-13,
                                           1.157407407407e-12,
                                           1.157407407407e-11,
                                           1.157407407407e-10,
                                           1.157407407407e-09,
                                           1.157407407407e-08,
                                           1.157407407407e-07,
                                           1.157407407407e-06,
                                           1.157407407407e-05,
                                           2.314814814814e-05,
                                           5.787037037035e-05,
                                           0.0001157407407407,
                                           0.0003472222222221,
                                           0.0006944444444444,
                                           0.001388888888889,
                                           0.003472222222222,
                                           0.006944444444444,
                                           0.02083333333333,
                                           0.04166666666667,
                                           0.083333333332,
                                           0.125,
                                           0.166666666664,
                                           0.25,
                                           0.333333333333,
                                           1,
                                           7,
                                           14,
                                           30,
                                           365,
                                           730,
                                           1825,
                                           3650};
constexpr double kSecond = 1.157407407407e-05;
constexpr double kMillisecond = 1.157407407407e-08;
constexpr double kMicrosecond = 1.157407407407e-11;
// A resolution far below the span would make labels without end.
constexpr int kMaxLabels = 100000;

// The formats end in " -" and blanks, a mark for labels turned along a vertical axis; the
// labels drawn across the axis show the date alone.
CString WithoutTrailingMark(CString text)
{
    text.TrimRight();
    if (text.Right(2) == " -")
        text = text.Left(text.GetLength() - 2);
    text.TrimRight();
    return text;
}
} // namespace

CVantrelSRDateScale::CVantrelSRDateScale(IGraphLabelHost* view) : m_pView(view)
{
    m_bXAxisDates = CVantrelPreferences::GetInt("XAxisDates", 1);
}

void CVantrelSRDateScale::SetMaxDate(const CVantrelTimestamp& timestamp)
{
    SetMaxDate(timestamp.GetDate());
}

void CVantrelSRDateScale::SetMinDate(const CVantrelTimestamp& timestamp)
{
    SetMinDate(timestamp.GetDate());
}

SRGraphLabel* CVantrelSRDateScale::MakeLabel()
{
    return new CVantrelSRGraphLabel(m_pView);
}

double CVantrelSRDateScale::ChooseStep(double span, int places, double resolution)
{
    if (resolution != 0 && resolution != 0.1)
        return resolution;
    const double wanted = std::max(kSteps.front(), places > 0 ? span / places : span);
    for (double step : kSteps)
        if (step >= wanted)
            return step;
    return 3650;
}

CString CVantrelSRDateScale::ChooseFormat(double step) const
{
    if (!GetFormatString().IsEmpty())
        return GetFormatString();
    if (step >= 365)
        return "  %m - %Y -     ";
    if (step >= 1)
        return "  %x -     ";
    if (step >= 0.125)
        return "  %b %d %I:%M %p -  ";
    return m_bXAxisDates ? "  %b %d %I:%M:%S %p -  " : "  %I:%M:%S %p -  ";
}

CString CVantrelSRDateScale::TimeText(double date, const CString& format, double step)
{
    CString text = FormatDate(date, format);
    if (step >= kSecond)
        return text;
    const double fraction = FieldsFromDate(date).fraction;
    const int digits = step < kMicrosecond ? 9 : step < kMillisecond ? 6 : 3;
    const long long scaled = std::llround(fraction * std::pow(10.0, digits));
    CString part;
    part.Format(".%0*lld", digits, std::min(scaled, static_cast<long long>(std::pow(10.0, digits)) - 1));
    int at = text.Find(" PM");
    if (at < 0)
        at = text.Find(" AM");
    if (at >= 0)
        text.Insert(at, part);
    return text;
}

int CVantrelSRDateScale::LineHeight()
{
    if (!m_pDC)
        return 1;
    UpdateFont();
    if (m_pDC->Painter())
        return std::max(1, QFontMetrics(QtFont()).height());
    TEXTMETRIC metrics;
    CFont* old = m_pDC->SelectObject(GetFont());
    m_pDC->GetTextMetrics(&metrics);
    m_pDC->SelectObject(old);
    return std::max(1, static_cast<int>(metrics.tmHeight));
}

CVantrelSRDateScale::Inputs CVantrelSRDateScale::LabelInputs(int height) const
{
    Inputs inputs;
    inputs.minimum = GetMinValue();
    inputs.maximum = GetMaxValue();
    inputs.resolution = GetResolution();
    inputs.start = GetStartPos();
    inputs.end = GetEndPos();
    inputs.offset = GetOffset();
    inputs.height = height;
    inputs.side = GetLabelSide();
    inputs.tickSize = GetTickSize();
    inputs.fontSize = m_nFontSize;
    inputs.fontStyle = m_nFontStyle;
    inputs.color = m_crText;
    inputs.face = m_strFace;
    inputs.format = GetFormatString();
    inputs.parent = m_pParent;
    inputs.ticks = m_pTicks;
    inputs.count = GetLabelCount();
    return inputs;
}

void CVantrelSRDateScale::CreateLabels()
{
    SetAscending(TRUE);
    const double minimum = GetMinValue();
    const double maximum = GetMaxValue();
    // No range yet, or an end that is no date: the labels stay as they are.
    if (minimum <= 0 || maximum <= 0 || !std::isfinite(minimum) || !std::isfinite(maximum))
        return;
    if (!m_pDC)
        return;
    const int height = LineHeight();
    // A layout and the drawing that follows it ask for the same labels.
    if (LabelInputs(height) == m_made)
        return;
    const CPoint start = GetStartPos();
    const CPoint end = GetEndPos();
    const double length = std::hypot(double(end.x - start.x), double(end.y - start.y));
    const int places = static_cast<int>(length) / std::max(1, height);
    const double span = maximum - minimum;
    const double step = ChooseStep(span, places, GetResolution());
    const CString format = ChooseFormat(step);
    const double dx = span > 0 ? (end.x - start.x) / span : 0;
    const double dy = span > 0 ? (end.y - start.y) / span : 0;
    const CPoint offset = GetOffset();
    int count = 0;
    // The same range, step and format give the same texts: only the places move.
    const Texts texts{minimum, maximum, step, format, GetLabelCount()};
    const bool sameTexts = texts == m_texts;
    auto place = [&](double value, auto text, bool withOffset)
    {
        SRGraphLabel* label = LabelAt(count++);
        label->SetLabelStandard(TRUE);
        if (!sameTexts)
            label->SetAnnotation(WithoutTrailingMark(text()));
        label->SetTextPosition(static_cast<int>((value - minimum) * dx + start.x + (withOffset ? offset.x : 0)),
                               static_cast<int>((value - minimum) * dy + start.y + (withOffset ? offset.y : 0)));
    };
    if (step > 29.999999)
    {
        SRGDateFields fields = FieldsFromDate(minimum);
        const int years = step == 730 ? 2 : step == 1825 ? 5 : step == 3650 ? 10 : 1;
        double value = minimum;
        int replaced = 0;
        while (count < kMaxLabels)
        {
            if (value >= maximum)
            {
                value = maximum;
                if (++replaced == 2)
                    break;
            }
            place(
                value, [&] { return FormatDate(value, format); }, false);
            if (step == 30)
                ++fields.month;
            else
                fields.year += years;
            if (fields.month > 12)
            {
                fields.month = 1;
                ++fields.year;
            }
            SRGDateFields first;
            first.year = fields.year;
            first.month = fields.month;
            first.day = 1;
            value = DateFromFields(first);
        }
    }
    else
    {
        int reached = 0;
        for (int n = 0; count < kMaxLabels; ++n)
        {
            double value = minimum + n * step;
            if (value >= maximum)
            {
                value = maximum;
                if (++reached == 2)
                    break;
            }
            place(
                value, [&] { return TimeText(value, format, step); }, true);
        }
    }
    TruncateLabels(count);
    SetRTAngles();
    UpdateTickList(CPoint(-offset.x, -offset.y));
    m_made = LabelInputs(height);
    m_texts = Texts{minimum, maximum, step, format, count};
}
