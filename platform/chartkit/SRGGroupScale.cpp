#include "SRGGroupScale.h"

#include "SRGraph.h"

void SRGGroupScale::CreateLabels()
{
    const int first = m_scope.minGroup < 0 ? 0 : static_cast<int>(m_scope.minGroup);
    const int last =
        m_scope.maxGroup < 0 ? (m_pParent ? m_pParent->GetGroupCount() - 1 : -1) : static_cast<int>(m_scope.maxGroup);
    const int count = (last - first + m_nGroupsPerLabel) / m_nGroupsPerLabel;
    if (count <= 0)
    {
        TruncateLabels(0);
        return;
    }
    // Each group (or run of groups) in the middle of its slot.
    for (int g = 0; g < count; ++g)
    {
        SRGraphLabel* label = LabelAt(g);
        const int group = first + g * m_nGroupsPerLabel;
        CString text = m_pParent ? m_pParent->GetHeader(group) : CString();
        if (text.IsEmpty())
            text.Format("%d", group);
        label->SetAnnotation(text);
        const CPoint anchor = AnchorAt((g + 0.5) / count);
        label->SetTextPosition(anchor.x + m_ptOffset.x, anchor.y + m_ptOffset.y);
    }
    TruncateLabels(count);
    SetRTAngles();
    UpdateTickList(CPoint(-m_ptOffset.x, -m_ptOffset.y));
}
