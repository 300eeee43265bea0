#include "GraphDefPage.h"

#include "AppLog.h"
#include "CColorDialog.h"
#include "CComboBox.h"
#include "GraphDefSheet.h"
#include "NumberText.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CGraphDefPage, CAppPropertyPage)

void FillComboFromString(CComboBox* box, UINT stringId)
{
    if (!box || box->GetCount() > 0)
        return;
    CString items;
    items.LoadString(stringId);
    for (const QString& item : items.Q().split('\n', Qt::SkipEmptyParts))
        box->AddString(CString(item).GetString());
}

CGraphDefPage::CGraphDefPage(CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph, UINT templateId,
                             const CString& className)
    : CAppPropertyPage(nullptr, templateId, definition ? definition->m_strSystemName : CString(), className, "Halvos"),
      m_pQueryDef(definition), m_pGraphDef(graph)
{
}

void CGraphDefPage::PlaceCells(std::initializer_list<CGraphDefCell> cells, BOOL bFirstPass)
{
    const double row = m_dCurrentRow + 1;
    const double fraction = m_grid.m_dRowFraction;
    for (const CGraphDefCell& cell : cells)
    {
        const double top = (row + cell.top) * fraction;
        const double bottom = cell.height > 0 ? (row + cell.top + cell.height) * fraction : 1;
        PlaceControl(cell.id, cell.left, top, cell.right, bottom, bFirstPass, row + cell.top);
    }
}

BOOL CGraphDefPage::IsReadOnlySheet() const
{
    const CGraphDefSheet* sheet = GraphDefSheetOf(this);
    return sheet && sheet->IsReadOnly();
}

BOOL CGraphDefPage::ChooseColor(CString& text, COLORREF& value, const char* source, int line, const char* function)
{
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, source, line, function);
    CColorDialog dialog(RGBFromText(text), CC_RGBINIT | CC_FULLOPEN, this);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    value = dialog.GetColor();
    text = CString::Formatted("%d,%d,%d", GetRValue(value), GetGValue(value), GetBValue(value));
    return TRUE;
}

CRect CGraphDefPage::SwatchRect(int buttonId, bool rightOfButton)
{
    CWnd* button = GetDlgItem(buttonId);
    if (!button)
        return CRect();
    CRect rect;
    button->GetWindowRect(&rect);
    ScreenToClient(&rect);
    rect.OffsetRect(rightOfButton ? rect.Width() : -rect.Width(), 0);
    return rect;
}
