#include "GraphViewsTestSupport.h"

DisplayChart::DisplayChart(CVantrelSRGraphDisplay* shown, CRect plot, int w, int h)
    : display(shown), width(w), height(h)
{
    display->ModifyDisplayStyle(0, SRG_DS_NO_ADJUST | SRG_DS_NO_AXIS);
    display->SetPlotRect(plot);
    graph.AddComponent(display);
}

void DisplayChart::Fill(const std::vector<std::vector<double>>& values)
{
    for (size_t group = 0; group < values.size(); ++group)
        for (size_t index = 0; index < values[group].size(); ++index)
            graph.SetValue(static_cast<int>(index), static_cast<int>(group), values[group][index]);
}

void DisplayChart::GroupColor(int group, COLORREF fill)
{
    SRGraphStyle style;
    style.SetFillKind(2);
    style.SetFillColor(fill);
    style.SetFrameKind(0);
    graph.SetStyle(group, group, -1, -1, &style);
}

QImage DisplayChart::Draw()
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(kWhite);
    QPainter painter(&image);
    CDC dc(&painter);
    graph.Draw(&dc, CRect(0, 0, width, height));
    xPrinterRatio = display->GetXScreenToPrinterRatio();
    painter.end();
    return image;
}

QRgb Rgb(COLORREF color)
{
    return qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}
