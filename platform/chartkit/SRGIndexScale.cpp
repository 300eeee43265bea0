#include "SRGIndexScale.h"

#include "SRGraph.h"

#include <cmath>

int SRGIndexScale::IndexStep(int count, int places)
{
    places = std::max(1, places);
    static const int kSteps[] = {1, 2, 5};
    for (long long power = 1;; power *= 10)
        for (int factor : kSteps)
        {
            const long long step = factor * power;
            if (count / step <= places || step > count)
                return static_cast<int>(std::max<long long>(1, step));
        }
}

void SRGIndexScale::LabelScope(int& first, int& last, int& group) const
{
    first = m_scope.minIndex < 0 ? 0 : static_cast<int>(m_scope.minIndex);
    last =
        m_scope.maxIndex < 0 ? (m_pParent ? m_pParent->GetIndexCount() - 1 : -1) : static_cast<int>(m_scope.maxIndex);
    group = m_scope.minGroup < 0 ? 0 : static_cast<int>(m_scope.minGroup);
}

void SRGIndexScale::CreateLabels()
{
    int first = 0;
    int last = -1;
    int group = 0;
    LabelScope(first, last, group);
    const int count = last - first + 1;
    if (count <= 0)
    {
        TruncateLabels(0);
        return;
    }
    CPoint start = m_ptStart;
    CPoint end = m_ptEnd;
    if (!m_bNodeAdjust)
    {
        // Labels in the middle of their places.
        const int dx = static_cast<int>(std::trunc((end.x - start.x) / static_cast<double>(count) * 0.5 + 0.5));
        const int dy = static_cast<int>(std::trunc((end.y - start.y) / static_cast<double>(count) * 0.5 + 0.5));
        start = CPoint(start.x + dx, start.y + dy);
        end = CPoint(end.x - dx, end.y - dy);
    }
    if (count == 1)
    {
        // One index stands in the middle, where the display draws its point.
        CString text = m_pParent ? m_pParent->GetLabelText(first, group) : CString();
        if (text.IsEmpty())
            text = CString(QString::number(first));
        SRGraphLabel* label = LabelAt(0);
        label->SetAnnotation(text);
        label->SetTextPosition((start.x + end.x) / 2 + m_ptOffset.x, (start.y + end.y) / 2 + m_ptOffset.y);
        TruncateLabels(1);
        SetRTAngles();
        UpdateTickList(CPoint(-m_ptOffset.x, -m_ptOffset.y));
        return;
    }
    int step = static_cast<int>(m_dResolution);
    if (step <= 0)
        step = IndexStep(count, Slots());
    const int span = count - 1;
    int labels = span / step + 1;
    if (labels < 2)
    {
        step = std::max(1, span);
        labels = 2;
    }
    for (int a = 0; a < labels; ++a)
    {
        const int index = std::min(first + a * step, last);
        CString text = m_pParent ? m_pParent->GetLabelText(index, group) : CString();
        if (text.IsEmpty())
            text = CString(QString::number(index));
        SRGraphLabel* label = LabelAt(a);
        label->SetAnnotation(text);
        const double fraction = span > 0 ? static_cast<double>(a) * step / span : 0.0;
        label->SetTextPosition(static_cast<int>(start.x + fraction * (end.x - start.x)) + m_ptOffset.x,
                               static_cast<int>(start.y + fraction * (end.y - start.y)) + m_ptOffset.y);
    }
    TruncateLabels(labels);
    SetRTAngles();
    UpdateTickList(CPoint(-m_ptOffset.x, -m_ptOffset.y));
}
