#include "CDC.h"
#include "DrawingObjects.h"
#include "SRGraph.h"
#include "VantrelSRGraphScales.h"

#include <algorithm>

void CVantrelSRGraphLabel::Draw(CDC* dc, CWnd* window)
{
    if (!dc || (m_pView && !m_pView->IsWindowReady()))
        return;
    m_pDC = dc;
    m_pWnd = window;
    m_bDrawing = TRUE;
    const CRect rect = CalcPos();
    if (m_pParent)
    {
        const POINT outline[5] = {{rect.left, rect.top},
                                  {rect.right, rect.top},
                                  {rect.right, rect.bottom},
                                  {rect.left, rect.bottom},
                                  {rect.left, rect.top}};
        m_pParent->RegisterPolygon(m_iOutlineKind, m_iLabelNumber, outline, 5, this);
    }
    DrawFill();
    DrawBorder();
    DrawForeground();
    DrawShadow();
    m_bDrawing = FALSE;
}

void CVantrelSRGraphLabel::DrawForeground()
{
    if (!IsDrawing() || !m_pDC)
        return;
    const CString text = GetAnnotation();
    CalcPos();
    const CPoint origin = GetTextOrigin();
    bool marked = false;
    COLORREF background = 0;
    if (m_pView)
    {
        // The drawing index is the number of texts this drawing of the view showed before.
        const std::vector<int>& found = m_pView->GetFoundLabels();
        const int index = m_pView->GetDrawnLabelCount();
        auto at = std::find(found.begin(), found.end(), index);
        if (at != found.end())
        {
            marked = true;
            background = static_cast<int>(at - found.begin()) == m_pView->GetFindPosition() ? g_crOrange : g_crYellow;
        }
        m_pView->AddDrawnLabelText(index, text);
    }
    const int firstBreak = text.Find('\n');
    // A plain line is the kit's: drawn from the graph's laid-out texts.
    if (!marked && firstBreak < 0)
    {
        SRGraphLabel::DrawForeground();
        return;
    }
    CFont* oldFont = m_pDC->SelectObject(GetFont());
    const COLORREF oldColor = m_pDC->SetTextColor(GetTextColor());
    const int oldMode = m_pDC->SetBkMode(marked ? OPAQUE : TRANSPARENT);
    const COLORREF oldBack = m_pDC->SetBkColor(marked ? background : m_pDC->GetBkColor());
    if (firstBreak < 0)
        m_pDC->TextOut(origin.x, origin.y, text);
    else
    {
        std::vector<CString> lines;
        lines.push_back(text.Left(firstBreak));
        const CString rest = text.Mid(firstBreak + 1);
        const int secondBreak = rest.Find('\n');
        lines.push_back(secondBreak < 0 ? rest : rest.Left(secondBreak));
        if (secondBreak >= 0)
            lines.push_back(rest.Mid(secondBreak + 1));
        const int middle = (m_pParent ? m_pParent->GetWindowRect().Width() : 0) / 2;
        int top = origin.y;
        for (const CString& line : lines)
        {
            const CSize size = m_pDC->GetTextExtent(line);
            CRect box(middle - size.cx / 2, top, middle - size.cx / 2 + size.cx, top + size.cy);
            m_pDC->DrawText(line, &box, DT_CENTER);
            top = box.bottom + 1;
        }
    }
    m_pDC->SetBkColor(oldBack);
    m_pDC->SetBkMode(oldMode);
    m_pDC->SetTextColor(oldColor);
    m_pDC->SelectObject(oldFont);
}

void CVantrelSRIndexScale::CreateLabels()
{
    int first = 0;
    int last = -1;
    int group = 0;
    LabelScope(first, last, group);
    if (last == first)
    {
        // One point: two labels with its text at the axis start.
        CPoint start = m_ptStart;
        if (!m_bNodeAdjust)
        {
            start.x += static_cast<int>((m_ptEnd.x - m_ptStart.x) * 0.5 + 0.5);
            start.y += static_cast<int>((m_ptEnd.y - m_ptStart.y) * 0.5 + 0.5);
        }
        CString text = m_pParent ? m_pParent->GetLabelText(first, group) : CString();
        if (text.IsEmpty())
            text.Format("%d", first);
        for (int a = 0; a < 2; ++a)
        {
            SRGraphLabel* label = LabelAt(a);
            label->SetAnnotation(text);
            label->SetTextPosition(start.x + m_ptOffset.x, start.y + m_ptOffset.y);
        }
        TruncateLabels(2);
        SetRTAngles();
        UpdateTickList(CPoint(-m_ptOffset.x, -m_ptOffset.y));
    }
    else
        SRGIndexScale::CreateLabels();
    for (int a = 0; a < GetLabelCount(); ++a)
        if (auto* label = dynamic_cast<CVantrelSRGraphLabel*>(GetLabel(a)))
        {
            label->SetOutlineKind(CVantrelSRGraphLabel::kIndexOutlineKind);
            label->SetLabelNumber(a);
        }
}
