// The legend's paint: information lines, sections and their rows, top to bottom.
#include "VantrelLegendView.h"

#include "CBitmap.h"
#include "CDC.h"
#include "DrawingObjects.h"
#include "GraphViewHost.h"
#include "LegendRules.h"
#include "NumberText.h"
#include "PatternBrush.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr COLORREF kChangedHeading = RGB(255, 128, 255);

int TextHeight(CDC* dc)
{
    TEXTMETRIC metrics{};
    dc->GetTextMetrics(&metrics);
    return metrics.tmHeight;
}

int SituationNumber(const CString& key)
{
    return std::atoi(key.Mid(2).ToStdString().c_str());
}

COLORREF FilteredColor(bool emphasis)
{
    return emphasis ? RGBFromText("200, 200, 0") : RGBFromText("255, 0, 0");
}
} // namespace

void CVantrelLegendView::AddRowText(CDC* dc, const CString& text)
{
    const int line = static_cast<int>(m_vecRowTexts.size());
    m_vecRowTexts.push_back(text);
    const auto hit = std::find(m_vecFindHits.begin(), m_vecFindHits.end(), line);
    if (hit != m_vecFindHits.end())
    {
        // The current hit in orange, the others in yellow.
        const bool current = hit - m_vecFindHits.begin() == GetFindIndex();
        dc->SelectObject(current ? &g_brOrange : &g_brYellow);
        dc->SetBkColor(current ? g_crOrange : g_crYellow);
    }
}

void CVantrelLegendView::FillRowBackground(CDC* dc, int& y)
{
    CBrush* oldBrush = dc->SelectObject(CVantrelPreferences::GetHighlightBrush(GetSafeHwnd()));
    CGdiObject* oldPen = dc->SelectStockObject(NULL_PEN);
    dc->Rectangle(0, y, 9999, y + m_cyRow);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

void CVantrelLegendView::SetRowColors(CDC* dc, int y, bool selected, bool emphasis, const CString& column,
                                      bool highlightText)
{
    if (selected)
    {
        FillRowBackground(dc, y);
        dc->SetBkColor(CVantrelPreferences::GetHighlightColor(GetSafeHwnd()));
        dc->SetTextColor(highlightText ? g_crHighlightText : g_crWindowText);
    }
    else
    {
        dc->SetTextColor(g_crWindowText);
        dc->SetBkColor(g_crWindow);
    }
    if (m_pFont)
        dc->SelectObject(m_pFont);
    if (emphasis)
        dc->SetTextColor(RGBFromText("0, 0, 255"));
    if (m_pQueryDef && legend_rules::HasFilter(m_pQueryDef->GetFilters(), column))
        dc->SetTextColor(FilteredColor(emphasis));
}

void CVantrelLegendView::FinishRow(CDC* dc, int& y, const CString& text)
{
    const CSize extent = dc->GetTextExtent(text);
    AddRowText(dc, text);
    dc->TextOut(kTextLeft, y, text);
    // A line's measured height is the font's: one height for rows and hit tests.
    m_cyRow = TextHeight(dc);
    y += m_cyRow;
    m_cxMax = std::max(m_cxMax, static_cast<int>(extent.cx) + kTextLeft);
}

void CVantrelLegendView::DrawHeading(CDC* dc, int& y, const CString& text, COLORREF pen, COLORREF textColor,
                                     COLORREF back)
{
    CPen headingPen(PS_SOLID, 1, pen);
    CPen* oldPen = dc->SelectObject(&headingPen);
    CBrush* oldBrush = dc->SelectObject(&g_brHighlight2);
    dc->SelectObject(CVantrelPreferences::GetBoldFont());
    dc->Rectangle(kTextLeft, y, 10000, y + (m_cyRow > 0 ? m_cyRow : TextHeight(dc)));
    dc->SetTextColor(text.Find("filter(s)") >= 0 ? RGBFromText("255, 0, 0") : textColor);
    dc->SetBkColor(back);
    FinishRow(dc, y, text);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    dc->SelectObject(&m_penBlack);
}

void CVantrelLegendView::DrawXRow(CDC* dc, int& y, int row)
{
    const CGraphField& field = m_pGraphDef->m_vecXFields[static_cast<size_t>(row)];
    SetRowColors(dc, y, IsSelected(m_vecSelX, row), field.m_bEmphasis != 0, field.m_strName, true);
    FinishRow(dc, y, GetXRowText(row));
    m_strDrawnFields += ", " + field.m_strName + ", ";
}

void CVantrelLegendView::WriteBackY1(int row, const CGraphField& field)
{
    for (CVantrelGraphDefinition* graph : GetSharedGraphDefs())
        if (row < static_cast<int>(graph->m_vecY1Fields.size()))
            graph->m_vecY1Fields[static_cast<size_t>(row)] = field;
}

void CVantrelLegendView::WriteBackY2(int row, const CGraphField& field)
{
    for (CVantrelGraphDefinition* graph : GetSharedGraphDefs())
        if (row < static_cast<int>(graph->m_vecY2Fields.size()))
            graph->m_vecY2Fields[static_cast<size_t>(row)] = field;
}

void CVantrelLegendView::DrawY1Row(CDC* dc, int& y, int row)
{
    CGraphField field = m_pGraphDef->m_vecY1Fields[static_cast<size_t>(row)];
    const CString text = GetY1RowText(row);
    const COLORREF fill = RGBFromText(field.m_strColor);
    COLORREF border = RGBFromText(legend_rules::BorderColorText(field.m_iBorderColor, field.m_strColor));
    CBrush brush;
    CBitmap pattern;
    IGraphViewHost* host = Host();
    CVantrelGraphDefinition* viewGraph = host ? host->GetGraphDefinition() : nullptr;
    if (m_iUseHatchings == 1 || (viewGraph && viewGraph->m_bForcePatterns))
        CreatePatternBrushFromIndex(&brush, &pattern, legend_rules::SwatchPattern(field.m_iPattern, field.m_nSeries));
    else
        brush.CreateSolidBrush(fill);

    if (IsSelected(m_vecSelY1, row))
    {
        FillRowBackground(dc, y);
        dc->SetBkColor(CVantrelPreferences::GetHighlightColor(GetSafeHwnd()));
        if (field.m_strSelOrder.IsEmpty())
        {
            field.m_strSelOrder = IntToString(static_cast<int>(m_vecSelY1.size()));
            if (m_pGraphDef->m_bFlattened)
                for (CGraphField& line : m_pGraphDef->m_vecY2Fields)
                    if (line.m_strFlatValue == field.m_strFlatValue)
                    {
                        line.m_strSelOrder = field.m_strSelOrder;
                        line.m_iHighlightWidth = 4;
                    }
        }
        field.m_iHighlightWidth = 4;
        if (std::atoi(field.m_strSelOrder.ToStdString().c_str()) > 0)
            border = RGBFromText("0,0,0");
    }
    else
    {
        dc->SetBkColor(g_crWindow);
        field.m_strSelOrder.Empty();
        field.m_iHighlightWidth = 0;
    }
    dc->SetTextColor(field.m_bEmphasis ? RGBFromText("0, 0, 255") : g_crWindowText);
    WriteBackY1(row, field);

    if (m_pFont)
        dc->SelectObject(m_pFont);
    if (m_pQueryDef && legend_rules::HasFilter(m_pQueryDef->GetFilters(), field.m_strName))
        dc->SetTextColor(FilteredColor(field.m_bEmphasis != 0));
    const int height = TextHeight(dc);
    const COLORREF textColor = dc->GetTextColor();
    const CString graphType = viewGraph ? viewGraph->m_strGraphType : m_pGraphDef->m_strGraphType;
    const int top = y;
    FinishRow(dc, y, text);
    if (!field.m_strColor.IsEmpty())
    {
        if (graphType != "LINE")
        {
            dc->SetTextColor(fill);
            CBrush* oldBrush = dc->SelectObject(&brush);
            CGdiObject* oldPen = dc->SelectStockObject(NULL_PEN);
            dc->Rectangle(2, top + 2, 30, top + height - 2);
            dc->SelectObject(oldPen);
            dc->SelectObject(oldBrush);
            CBrush frame(border);
            CRect rect(2, top + 2, 30, top + height - 2);
            for (int i = 0; i < std::min(field.m_iBorderWidth, 6); ++i)
            {
                dc->FrameRect(rect, &frame);
                rect.DeflateRect(1, 1);
            }
        }
        else
        {
            const int style = legend_rules::CorrectLineStyle(field.m_iLineStyle);
            const int width = style == PS_SOLID
                                  ? std::atoi(legend_rules::CorrectLineWidth(field.m_strLineWidth).ToStdString().c_str())
                                  : 1;
            CPen line(style, width, fill);
            dc->SelectObject(&line);
            dc->MoveTo(2, top + 6);
            dc->LineTo(30, top + 6);
            dc->SelectObject(&m_penBlack);
        }
    }
    dc->SetTextColor(textColor);
    m_strDrawnFields += ", " + field.m_strName + ", ";
}

void CVantrelLegendView::DrawY2Row(CDC* dc, int& y, int row)
{
    CGraphField field = m_pGraphDef->m_vecY2Fields[static_cast<size_t>(row)];
    CString name = field.m_strName;
    CString text = field.m_strDesc;
    if (text.IsEmpty() && !name.IsEmpty() && m_pGraphDef->m_vecY2Fields.size() == 1)
        text = m_pGraphDef->m_strY2Title;
    const CString flat = legend_rules::FlatPrefix(field.m_strFlatValue, field.m_strFlatText);
    if (!flat.IsEmpty())
        text = flat;
    if (!field.m_strFlatField.IsEmpty())
        name = field.m_strFlatField;
    if (!text.IsEmpty() && m_iHeadingType != 0)
        text = legend_rules::FieldRowText(text, name, m_iHeadingType);
    else
        text = flat.IsEmpty() ? name : "[" + field.m_strFlatValue + "] " + name;
    if (text.Find("<<") >= 0 && m_pQueryDef)
        text = m_pQueryDef->FormatTitle(text, nullptr);
    if (text.IsEmpty())
        return;

    const bool selected = IsSelected(m_vecSelY2, row);
    if (selected)
    {
        FillRowBackground(dc, y);
        dc->SetTextColor(g_crHighlightText);
        dc->SetBkColor(CVantrelPreferences::GetHighlightColor(GetSafeHwnd()));
        if (field.m_strSelOrder.IsEmpty())
            field.m_strSelOrder = IntToString(static_cast<int>(m_vecSelY2.size()));
    }
    else
    {
        dc->SetTextColor(g_crWindowText);
        dc->SetBkColor(g_crWindow);
        field.m_strSelOrder.Empty();
    }
    const COLORREF colour = RGBFromText(field.m_strColor);
    field.m_iLineStyle = legend_rules::CorrectLineStyle(field.m_iLineStyle);
    field.m_strLineWidth = legend_rules::CorrectLineWidth(field.m_strLineWidth);
    const int width = field.m_iLineStyle == PS_SOLID ? std::atoi(field.m_strLineWidth.ToStdString().c_str()) : 1;
    CPen line(field.m_iLineStyle, width, colour);
    CBrush lineBrush(colour);
    WriteBackY2(row, field);

    if (m_pFont)
        dc->SelectObject(m_pFont);
    if (field.m_bEmphasis)
        dc->SetTextColor(RGBFromText("0, 0, 255"));
    if (m_pQueryDef && legend_rules::HasFilter(m_pQueryDef->GetFilters(), field.m_strName))
    {
        dc->SetTextColor(FilteredColor(field.m_bEmphasis != 0));
        text += legend_rules::FilterMark(m_pQueryDef->GetFilters(), field.m_strName);
    }
    const int height = TextHeight(dc);
    const int top = y;
    FinishRow(dc, y, text);

    CBrush* oldBrush = dc->SelectObject(&lineBrush);
    dc->SelectObject(&line);
    const int centre = top + height / 2;
    dc->MoveTo(2, centre);
    dc->LineTo(30, centre);
    const legend_rules::WidgetShape shape = legend_rules::GetWidgetShape(field.m_strWidget, top, height);
    if (shape.kind != legend_rules::WidgetShape::None)
    {
        CBrush widgetBrush(RGBFromText(field.m_strWidgetColor));
        dc->SelectObject(&widgetBrush);
        if (shape.kind == legend_rules::WidgetShape::Polygon)
            dc->Polygon(shape.points.data(), static_cast<int>(shape.points.size()));
        else if (shape.kind == legend_rules::WidgetShape::Rectangle)
            dc->Rectangle(&shape.rect);
        else
            dc->Ellipse(&shape.rect);
        dc->SelectObject(&lineBrush);
    }
    dc->SelectObject(oldBrush);
    dc->SelectObject(&m_penBlack);
    m_strDrawnFields += ", " + m_pGraphDef->m_vecY2Fields[static_cast<size_t>(row)].m_strName + ", ";
}

void CVantrelLegendView::DrawFlyoverRow(CDC* dc, int& y, int row)
{
    CGraphField field = m_pGraphDef->m_vecFlyoverFields[static_cast<size_t>(row)];
    const CString name = field.m_strName;
    if (field.m_strDesc.IsEmpty() && !name.IsEmpty() && name[0] != '"' && m_pQueryDef)
    {
        int index = -1;
        const CFieldDefCriteria definition = m_pQueryDef->FindFieldDef(name, &index);
        if (index < 0)
        {
            // The report no longer has the column.
            m_pGraphDef->m_vecFlyoverFields.erase(m_pGraphDef->m_vecFlyoverFields.begin() + row);
            return;
        }
        field.m_strDesc = definition.m_strDescription;
        for (CVantrelGraphDefinition* graph : GetSharedGraphDefs())
            if (row < static_cast<int>(graph->m_vecFlyoverFields.size()))
                graph->m_vecFlyoverFields[static_cast<size_t>(row)] = field;
    }
    SetRowColors(dc, y, IsSelected(m_vecSelFlyover, row), field.m_bEmphasis != 0, name, true);
    FinishRow(dc, y, GetFlyoverRowText(row));
    m_strDrawnFields += ", " + name + ", ";
}

void CVantrelLegendView::DrawAvailRows(CDC* dc, int& y)
{
    if (!m_pGraphDef || !m_pQueryDef || !GetSafeHwnd())
        return;
    m_arrAvailFieldDefs.clear();
    m_nHiddenFields = 0;
    CString barNames, lineNames;
    for (const CGraphField& field : m_pGraphDef->m_vecY1Fields)
        barNames += ", " + field.m_strName + ", ";
    for (const CGraphField& field : m_pGraphDef->m_vecY2Fields)
        lineNames += ", " + field.m_strName + ", ";
    // The report's worker replaces the list while its statement runs.
    const std::vector<CFieldDefCriteria> definitions = m_pQueryDef->CopyFieldDefs();
    for (size_t i = 0; i < definitions.size(); ++i)
    {
        const CFieldDefCriteria& definition = definitions[i];
        const CString name = definition.m_strFieldName;
        CString description = definition.m_strDescription;
        description.TrimRight();
        CString text = legend_rules::FieldRowText(description, name, m_iHeadingType);
        if (definition.m_bHidden || text.IsEmpty())
        {
            ++m_nHiddenFields;
            continue;
        }
        if (m_strDrawnFields.Find(", " + name + ", ") >= 0)
            continue;
        const int row = static_cast<int>(m_arrAvailFieldDefs.size());
        const bool selected = IsSelected(m_vecSelAvail, row);
        CString mark;
        if (barNames.Find(", " + name + ", ") >= 0)
            mark = "Y1:";
        else if (lineNames.Find(", " + name + ", ") >= 0)
            mark = "Y2:";
        const bool emphasis = definition.m_bEmphasis != 0;
        if (selected)
            SetRowColors(dc, y, true, false, CString(), true);
        else
        {
            dc->SetBkColor(g_crWindow);
            dc->SetTextColor(!mark.IsEmpty() ? GetSysColorSafe(COLOR_GRAYTEXT)
                                             : emphasis ? RGBFromText("0, 0, 255") : g_crWindowText);
            if (m_pFont)
                dc->SelectObject(m_pFont);
        }
        if (legend_rules::HasFilter(m_pQueryDef->GetFilters(), name))
        {
            dc->SetTextColor(FilteredColor(emphasis));
            text += legend_rules::FilterMark(m_pQueryDef->GetFilters(), name);
        }
        const int top = y;
        FinishRow(dc, y, text);
        if (!mark.IsEmpty())
            dc->TextOut(20, top, mark);
        ++m_nAvailRows;
        m_arrAvailFieldDefs.push_back(static_cast<unsigned int>(i));
    }
}

void CVantrelLegendView::DrawSituationRow(CDC* dc, int& y, int row, const CString& key)
{
    IGraphViewHost* host = Host();
    std::map<CString, CSituationRecord> situations;
    if (!host || !host->GetSituations(situations) || key.GetLength() <= 2)
        return;
    const int number = SituationNumber(key);
    CString text;
    if (number == 0)
        text = "None";
    else if (number < 0)
        text = "All situations";
    else
    {
        if (m_pQueryDef && m_pQueryDef->m_strReportCategory == "SUM")
            text = "(" + IntToString(host->GetSituationOccurrenceCount(host->GetComponentCode() + IntToString(number))) +
                   ") ";
        const auto found = situations.find(key);
        if (found != situations.end())
            text += found->second.m_strName;
    }
    const bool selected = row == m_iCurSituation;
    if (selected)
        FillRowBackground(dc, y);
    if (m_pFont)
        dc->SelectObject(m_pFont);
    const int height = TextHeight(dc);
    if (number != 0)
    {
        CString colour;
        if (number < 0)
            colour = "255,0,0";
        else if (const auto found = m_mapSituationColors.find(key); found != m_mapSituationColors.end())
            colour = found->second;
        CRect swatch(2, y + 2, 30, y + height - 2);
        dc->FillSolidRect(swatch, RGBFromText(colour));
    }
    // The swatch's fill leaves its colour as the text background: the row's own colours come after it.
    if (selected)
    {
        dc->SetTextColor(g_crHighlightText);
        dc->SetBkColor(CVantrelPreferences::GetHighlightColor(GetSafeHwnd()));
    }
    else
    {
        dc->SetTextColor(g_crWindowText);
        dc->SetBkColor(g_crWindow);
    }
    FinishRow(dc, y, text);
}

void CVantrelLegendView::DrawTimeBrackets(CDC* dc)
{
    std::vector<CString> names;
    std::vector<bool> hasData, drawn;
    for (const CGraphField& field : m_pGraphDef->m_vecY1Fields)
    {
        names.push_back(field.m_strName);
        hasData.push_back(field.m_bHasData != 0);
        drawn.push_back(legend_rules::IsDrawnAxisField(field.m_bHasData != 0, field.m_bHidden));
    }
    const legend_rules::TimeBrackets brackets = legend_rules::FindTimeBrackets(names, hasData, drawn);
    const int h = TextHeight(dc);
    const int top = m_yY1;
    const auto bracket = [&](int first, int second, const char* colour, int firstOffset)
    {
        if (first < 0)
            return;
        CPen pen(PS_SOLID, 1, RGBFromText(colour));
        dc->SelectObject(&pen);
        dc->Rectangle(43, top + h * first + firstOffset, 10000, top + h * first + firstOffset + 2);
        dc->Rectangle(43, top + h * (second + 1), 10000, top + h * (second + 1) + 2);
        dc->Rectangle(43, top + h * first, 45, top + h * (second + 1) + 2);
        dc->SelectObject(&m_penBlack);
    };
    bracket(brackets.firstA, brackets.secondA, "255,0,0", 0);
    bracket(brackets.firstB, brackets.secondB, "0,128,0", 1);
}

void CVantrelLegendView::DrawAxisRows(CDC* dc, int& y, const std::vector<CGraphField>& fields, int& rows,
                                      void (CVantrelLegendView::*draw)(CDC*, int&, int))
{
    for (int i = 0; i < static_cast<int>(fields.size()); ++i)
    {
        if (legend_rules::IsDrawnAxisField(fields[static_cast<size_t>(i)].m_bHasData != 0,
                                           fields[static_cast<size_t>(i)].m_bHidden))
            (this->*draw)(dc, y, i);
        else
            --rows;
    }
}

void CVantrelLegendView::OnDraw(CDC* dc)
{
    IGraphViewHost* host = Host();
    if (!m_bInitialized || !m_pGraphDef || !host)
        return;
    m_iHeadingType = CVantrelPreferences::GetInt("HeadingType", 2);
    m_vecRowTexts.clear();
    m_nSituationRows = host->GetSituationCount();
    m_nXRows = static_cast<int>(m_pGraphDef->m_vecXFields.size());
    m_nY1Rows = static_cast<int>(m_pGraphDef->m_vecY1Fields.size());
    m_nY2Rows = static_cast<int>(m_pGraphDef->m_vecY2Fields.size());
    m_nFlyoverRows = static_cast<int>(m_pGraphDef->m_vecFlyoverFields.size());
    m_nAvailRows = 0;
    m_strDrawnFields.Empty();
    dc->SetBkMode(OPAQUE);
    dc->SelectObject(&m_penBlack);
    int y = 0;
    const COLORREF black = RGB(0, 0, 0);
    const COLORREF windowText = GetSysColorSafe(COLOR_WINDOWTEXT);

    if (m_pQueryDef)
    {
        CString order = m_pQueryDef->GetOrderByClause();
        if (!order.IsEmpty())
        {
            order.Replace("ORDER BY ", "");
            DrawHeading(dc, y, "Sorted on: " + order, black, windowText, g_crHighlight2);
        }
        const std::vector<CFilterCriteria>& filters = m_pQueryDef->GetFilters();
        if (!filters.empty())
        {
            CString names;
            for (const CFilterCriteria& filter : filters)
                names += filter.m_strFieldName + ", ";
            names = names.Left(names.GetLength() - 2);
            DrawHeading(dc, y, IntToString(static_cast<int>(filters.size())) + " filter(s) set on: " + names, black,
                        windowText, g_crHighlight2);
        }
    }

    std::map<CString, CSituationRecord> situations;
    if (host->GetSituations(situations))
    {
        m_vecSituationIDs.clear();
        int row = 0;
        for (const auto& [key, record] : situations)
        {
            if (row == 0)
            {
                DrawHeading(dc, y, "Situations (Background)", black, windowText, g_crHighlight2);
                m_ySituations = y;
            }
            DrawSituationRow(dc, y, row++, key);
            m_vecSituationIDs.push_back(SituationNumber(key));
        }
    }

    DrawHeading(dc, y, "X-axis (Labels)", black, windowText, m_bXChanged ? kChangedHeading : g_crHighlight2);
    m_yX = y;
    for (int i = 0; i < static_cast<int>(m_pGraphDef->m_vecXFields.size()); ++i)
        DrawXRow(dc, y, i);

    CVantrelGraphDefinition* viewGraph = host->GetGraphDefinition();
    const CString graphType = viewGraph ? viewGraph->m_strGraphType : m_pGraphDef->m_strGraphType;
    const CString word = legend_rules::PrimaryHeadingWord(graphType);
    const bool overlapping = word == "OVERLAPPING Bars";
    DrawHeading(dc, y, "Primary Y-axis (" + word + ")", overlapping ? RGB(255, 0, 0) : black,
                overlapping ? RGB(255, 128, 0) : g_crWindowText, m_bY1Changed ? kChangedHeading : g_crHighlight2);
    m_yY1 = y;
    DrawAxisRows(dc, y, m_pGraphDef->m_vecY1Fields, m_nY1Rows, &CVantrelLegendView::DrawY1Row);
    DrawTimeBrackets(dc);

    if (m_pGraphDef->m_bHasY2Axis && m_pGraphDef->m_iGraphType != 10 && m_pGraphDef->m_iGraphType != 4)
    {
        DrawHeading(dc, y, "Secondary Y-axis (Lines)", black, windowText,
                    m_bY2Changed ? kChangedHeading : g_crHighlight2);
        m_yY2 = y;
        DrawAxisRows(dc, y, m_pGraphDef->m_vecY2Fields, m_nY2Rows, &CVantrelLegendView::DrawY2Row);
    }
    else
        // No section, no rows to hit: the old top would catch clicks above the X rows.
        m_nY2Rows = 0;

    DrawHeading(dc, y, "Flyover Fields", black, windowText, g_crHighlight2);
    m_yFlyover = y;
    for (int i = 0; i < static_cast<int>(m_pGraphDef->m_vecFlyoverFields.size()); ++i)
    {
        int index = -1;
        if (m_pQueryDef)
            m_pQueryDef->FindFieldDef(m_pGraphDef->m_vecFlyoverFields[static_cast<size_t>(i)].m_strName, &index);
        if (index >= 0)
            DrawFlyoverRow(dc, y, i);
    }

    DrawHeading(dc, y, "Available Fields", black, windowText, g_crHighlight2);
    m_yAvail = y;
    DrawAvailRows(dc, y);

    if (m_bDragRectShown)
    {
        // The focus rectangle of a drag over the legend, in client coordinates.
        const CPoint scroll = GetScrollPosition();
        CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
        dc->SelectObject(&dotted);
        CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
        dc->Rectangle(m_ptDragRect.x + scroll.x, m_ptDragRect.y + scroll.y,
                      m_ptDragRect.x + scroll.x + m_sizeDragRect.cx, m_ptDragRect.y + scroll.y + m_sizeDragRect.cy);
        dc->SelectObject(oldBrush);
        dc->SelectObject(&m_penBlack);
    }

    const bool unchanged = m_sizeTotal == CSize(m_cxMax, y) && m_sizePage == CSize(m_cxClient, m_cyClient) &&
                           m_sizeLine == CSize(m_cxClient / 2, m_cyRow);
    if (std::abs(m_cxMax - m_cxClient) > 10 && !unchanged)
    {
        // The bars cannot change inside the paint: the sizes follow right after it.
        const SIZE total{m_cxMax, y}, page{m_cxClient, m_cyClient}, line{m_cxClient / 2, m_cyRow};
        // The widget can outlive its view: the handle says whether this view still stands.
        QPointer<QWidget> widget = GetWidget();
        const HWND hwnd = GetSafeHwnd();
        QMetaObject::invokeMethod(
            widget,
            [this, widget, hwnd, total, page, line]()
            {
                if (widget && CWnd::FromHandle(hwnd) == this)
                    SetScrollSizes(MM_TEXT, total, page, line);
            },
            Qt::QueuedConnection);
    }
}
