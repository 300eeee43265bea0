// Tilted pies with depth, drawn back to front, and their value and percentage labels.
#include "SRGraph.h"
#include "VantrelSRGraphDisplay.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr double kPi = 3.1415926;
constexpr double kTwoPi = 6.2831852;
constexpr double kStep = 0.08726646111111111;

int ExplodePercent(int explode)
{
    switch (explode)
    {
    case 1:
    case 3:
        return 10;
    case 2:
        return 5;
    case 4:
        return 20;
    default:
        return 0;
    }
}

double LabelDistance(int explode)
{
    switch (explode)
    {
    case 1:
    case 3:
        return 1.2;
    case 2:
        return 1.15;
    case 4:
        return 1.3;
    default:
        return 1.1;
    }
}
} // namespace

CVantrelSRGraphDisplay::PieGeometry CVantrelSRGraphDisplay::PieLayout(bool forLabels) const
{
    PieGeometry pie;
    pie.r = std::min(m_rcPlot.Width() * 0.8 * 0.5, m_rcPlot.Height() * 0.8 * 0.5);
    const bool flat = GetChartSubtype() == 4;
    const double tilt = (flat ? 90 : GetPieTilt()) * kPi / 180;
    pie.ry = forLabels && GetChartSubtype() != 13 ? pie.r : std::sin(tilt) * pie.r;
    pie.d = std::cos(tilt) * (HasStyle(SRG_DS_POINTS) ? GetDepth() : pie.ry * 0.5);
    if (forLabels && GetChartSubtype() != 13)
        pie.d = 0;
    pie.cx = m_rcPlot.left + m_rcPlot.Width() / 2;
    pie.cy = static_cast<int>(m_rcPlot.Height() / 2.0 - pie.d / 2 + m_rcPlot.top);
    SRGScope scope;
    scope.minIndex = GetMinIndex();
    scope.maxIndex = GetMaxIndex();
    scope.minGroup = GetMinGroup();
    scope.maxGroup = GetMaxGroup();
    pie.total = m_pParent ? m_pParent->GetScopeSum(scope) : 0;
    double angle = 0;
    for (int group = GetMinGroup(); m_pParent && pie.total != 0 && group <= GetMaxGroup(); ++group)
        for (int index = GetMinIndex(); index <= GetMaxIndex(); ++index)
        {
            bool isNull = false;
            const double value = m_pParent->GetValue(index, group, &isNull);
            if (isNull)
                continue;
            PieSlice slice;
            slice.group = group;
            slice.index = index;
            slice.value = value;
            slice.start = angle;
            angle += kTwoPi * value / pie.total;
            slice.end = angle;
            const SRGraphStyle* style = m_pParent->GetItemStyle(index, group);
            slice.explode = style ? style->GetExplode() : 0;
            const double mid = (slice.start + slice.end) / 2;
            const int percent = ExplodePercent(slice.explode);
            slice.dx = std::cos(mid) * pie.r * percent / 100;
            slice.dy = std::sin(mid) * pie.ry * percent / 100;
            pie.slices.push_back(slice);
        }
    return pie;
}

void CVantrelSRGraphDisplay::DrawPieSlices()
{
    if (!m_pParent)
        return;
    // The data's own values decide: a scale widened round a lone value of 0 holds no
    // negative value.
    bool negative = false;
    for (int group = GetMinGroup(); group <= GetMaxGroup() && !negative; ++group)
        for (int index = GetMinIndex(); index <= GetMaxIndex() && !negative; ++index)
        {
            bool isNull = false;
            negative = m_pParent->GetValue(index, group, &isNull) < 0 && !isNull;
        }
    if (negative)
    {
        // Negative values cannot make a pie: grouped bars from the next paint on.
        SetChartType(2, 3);
        SetPrepared(FALSE);
        m_pParent->SetRedrawNeeded(TRUE);
        return;
    }
    const PieGeometry pie = PieLayout(false);
    if (pie.total == 0 || pie.slices.empty())
    {
        DrawEmptyGraph();
        return;
    }
    auto rim = [&](double angle, const PieSlice& slice, double down = 0)
    {
        return POINT{static_cast<LONG>(pie.cx + std::cos(angle) * pie.r + slice.dx),
                     static_cast<LONG>(pie.cy + std::sin(angle) * pie.ry + slice.dy + down)};
    };
    const int count = static_cast<int>(pie.slices.size());
    if (pie.ry != pie.r)
    {
        // Radial side faces, back to front by their rim point.
        std::vector<std::pair<double, int>> faces;
        for (int k = 0; k < count; ++k)
            faces.push_back({pie.cy + std::sin(pie.slices[k].start) * pie.ry, k});
        std::stable_sort(faces.begin(), faces.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& face : faces)
        {
            const double angle = pie.slices[face.second].start;
            const bool right = std::cos(angle) > 0;
            const PieSlice& owner = pie.slices[right ? (face.second + count - 1) % count : face.second];
            const POINT centre{static_cast<LONG>(pie.cx + owner.dx), static_cast<LONG>(pie.cy + owner.dy)};
            const POINT edge = rim(angle, owner);
            POINT points[5] = {centre, edge, {edge.x, static_cast<LONG>(edge.y + pie.d)},
                               {centre.x, static_cast<LONG>(centre.y + pie.d)}, centre};
            SRGraphStyle* style = ItemStyle(owner.index, owner.group);
            SetCurrentGroup(owner.group);
            FillPoly(points, 5, style);
            FramePoly(points, 5, style);
        }
        // Front rim bands, back to front by their middle rim point.
        std::vector<std::pair<double, int>> bands;
        for (int k = 0; k < count; ++k)
            bands.push_back({std::sin((pie.slices[k].start + pie.slices[k].end) / 2) * pie.ry, k});
        std::stable_sort(bands.begin(), bands.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& band : bands)
        {
            const PieSlice& slice = pie.slices[band.second];
            std::vector<POINT> upper;
            for (double angle = slice.end; angle > slice.start; angle -= kStep)
                if (std::sin(angle) >= 0)
                    upper.push_back(rim(angle, slice));
            if (upper.empty())
                continue;
            upper.push_back(rim(slice.start, slice));
            std::vector<POINT> points = upper;
            for (auto it = upper.rbegin(); it != upper.rend(); ++it)
                points.push_back({it->x, static_cast<LONG>(it->y + pie.d)});
            points.push_back(points.front());
            SRGraphStyle* style = ItemStyle(slice.index, slice.group);
            SetCurrentGroup(slice.group);
            m_pParent->RegisterPolygon(slice.group, slice.index, points.data(), static_cast<int>(points.size()), this);
            FillPoly(points.data(), static_cast<int>(points.size()), style);
            FramePoly(points.data(), static_cast<int>(points.size()), style);
        }
    }
    for (int k = 0; k < count; ++k)
    {
        const PieSlice& slice = pie.slices[k];
        const POINT centre{static_cast<LONG>(pie.cx + slice.dx), static_cast<LONG>(pie.cy + slice.dy)};
        std::vector<POINT> points;
        if (count > 1)
            points.push_back(centre);
        for (double angle = slice.end; angle > slice.start; angle -= kStep)
            points.push_back(rim(angle, slice));
        points.push_back(rim(slice.start, slice));
        points.push_back(count > 1 ? centre : points.front());
        SRGraphStyle* style = ItemStyle(slice.index, slice.group);
        SetCurrentGroup(GetMinGroup() + k);
        m_pParent->RegisterPolygon(slice.group, slice.index, points.data(), static_cast<int>(points.size()), this);
        FillPoly(points.data(), static_cast<int>(points.size()), style);
        FramePoly(points.data(), static_cast<int>(points.size()), style);
    }
}

CString CVantrelSRGraphDisplay::PieLabelText(int mode, const CString& text, double value, double percent)
{
    CString label;
    switch (mode)
    {
    case 0:
        break;
    case 2:
        label.Format("%f", value);
        break;
    case 3:
        label.Format("%.2f%%", percent);
        break;
    case 5:
        label = text;
        break;
    case 6:
        label.Format("%s (%f)", text.GetString(), value);
        break;
    case 7:
        label.Format("%s=%f (%.2f%%)", text.GetString(), value, percent);
        break;
    case 8:
        label.Format("%s (%.2f%%)", text.GetString(), percent);
        break;
    default:
        label.Format("%g (%.2f%%)", value, percent);
        break;
    }
    return label;
}

std::vector<CVantrelSRGraphDisplay::PieLabelPlace> CVantrelSRGraphDisplay::PieLabelPlaces() const
{
    std::vector<PieLabelPlace> places;
    if (!m_pParent || (GetLabelSetting() & 0xF0) == 0 || GetChartMajor() != 1)
        return places;
    const PieGeometry pie = PieLayout(true);
    if (pie.total == 0)
        return places;
    for (const PieSlice& slice : pie.slices)
    {
        const double percent = 100 / pie.total * slice.value;
        if (percent < 1)
            continue;
        const SRGraphStyle* style = m_pParent->GetItemStyle(slice.index, slice.group);
        const double mid = (slice.start + slice.end) / 2;
        const double f = LabelDistance(slice.explode);
        double y = pie.cy + std::sin(mid) * (f * pie.ry + 3);
        if (GetChartSubtype() == 13 && std::sin(mid) > 0)
            y += pie.d;
        PieLabelPlace place;
        place.text = PieLabelText(style ? style->GetLabelMode() : 1, m_pParent->GetLabelText(slice.index, slice.group),
                                  slice.value, percent);
        place.position = CPoint(static_cast<int>(pie.cx + std::cos(mid) * (f * pie.r + 3)), static_cast<int>(y));
        place.degrees = mid * 180 / kPi;
        if (place.degrees < 0)
            place.degrees += 360;
        place.sector = static_cast<int>(place.degrees / 45) % 8;
        places.push_back(place);
    }
    return places;
}

void CVantrelSRGraphDisplay::DrawPieLabels()
{
    const std::vector<PieLabelPlace> places = PieLabelPlaces();
    if (places.empty())
        return;
    // The labels in the display's own font and text colour.
    SRGraphLabelBlock block;
    block.SetParent(m_pParent);
    block.SetOverlapCheck(TRUE);
    block.SetFaceName(m_strFace);
    block.SetFontSize(m_nFontSize);
    block.SetFontStyle(m_nFontStyle);
    block.SetTextColor(m_crText);
    block.GetStyle()->SetColorSet(HasStyle(SRG_DS_SECOND_VALUE_COLORS) ? kSecondColourSet : kFirstColourSet);
    for (const PieLabelPlace& place : places)
    {
        auto* label = new SRGraphLabel;
        label->SetParent(m_pParent);
        label->SetFaceName(m_strFace);
        label->SetFontSize(m_nFontSize);
        label->SetFontStyle(m_nFontStyle);
        label->SetTextColor(m_crText);
        label->GetStyle()->SetColorSet(block.GetStyle()->GetColorSet());
        label->SetAnnotation(place.text);
        label->SetTextPosition(place.position.x, place.position.y);
        label->SetSector(place.sector);
        label->SetVector(place.degrees);
        block.AddLabel(label);
    }
    block.Draw(m_pDC, m_pWnd);
}
