// The colour, pattern and widget-colour commands of the legend: they change the field
// record of the legend's own graph definition and redraw the graphs with their data.
#include "VantrelLegendView.h"

#include "AppLog.h"
#include "CColorDialog.h"
#include "NumberText.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPatternSelectionDlg.h"

namespace
{
CString ColorText(COLORREF color)
{
    return CString::Formatted("%d,%d,%d", GetRValue(color), GetGValue(color), GetBValue(color));
}

CGraphField* FieldOfIndex(std::vector<CGraphField>& fields, int index)
{
    return index >= 0 && index < static_cast<int>(fields.size()) ? &fields[static_cast<size_t>(index)] : nullptr;
}
} // namespace

void CVantrelLegendView::OnChangeColor()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelLegendView::OnChangeColor");
    CColorDialog dialog(RGB(0, 0, 0), CC_FULLOPEN, this);
    if (dialog.DoModal() == IDOK && m_pGraphDef)
    {
        if (CGraphField* field = FieldOfIndex(m_pGraphDef->m_vecY1Fields, m_iCurY1))
        {
            field->m_strColor = ColorText(dialog.GetColor());
            m_bY1Changed = true;
        }
        else if (CGraphField* secondary = FieldOfIndex(m_pGraphDef->m_vecY2Fields, m_iCurY2))
        {
            secondary->m_strColor = ColorText(dialog.GetColor());
            m_bY2Changed = true;
        }
        else
            return;
    }
    RefreshSharedGraphs(FALSE);
}

void CVantrelLegendView::OnChangePattern()
{
    if (!m_pGraphDef || m_vecSelY1.empty())
        return;
    CGraphField* field = FieldOfIndex(m_pGraphDef->m_vecY1Fields, m_vecSelY1.front());
    if (!field)
        return;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelLegendView::OnChangePattern");
    CVantrelPatternSelectionDlg dialog(field->m_iPattern, RGBFromText(field->m_strColor), this);
    if (dialog.DoModal() == IDOK)
    {
        m_bY1Changed = true;
        field->m_iPattern = dialog.m_nPattern;
    }
    RefreshSharedGraphs(FALSE);
}

void CVantrelLegendView::OnChangeWidgetColor()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelLegendView::OnChangeWidgetColor");
    CColorDialog dialog(RGB(0, 0, 0), CC_FULLOPEN, this);
    if (dialog.DoModal() != IDOK)
    {
        RefreshSharedGraphs(FALSE);
        return;
    }
    if (CGraphField* field = m_pGraphDef ? FieldOfIndex(m_pGraphDef->m_vecY2Fields, m_iCurY2) : nullptr)
    {
        field->m_strWidgetColor = ColorText(dialog.GetColor());
        m_bY2Changed = true;
        RefreshSharedGraphs(FALSE);
    }
}
