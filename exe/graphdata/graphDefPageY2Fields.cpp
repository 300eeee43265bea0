#include "graphDefPageY2Fields.h"

#include "CComboBox.h"
#include "CDC.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "CoreMessages.h"
#include "GraphDefFieldChoices.h"
#include "GraphDefPageRules.h"
#include "GraphDefSheet.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CGraphDefPageY2Fields, CGraphDefFieldPage)

BEGIN_MESSAGE_MAP(CGraphDefPageY2Fields, CGraphDefFieldPage)
ON_WM_PAINT()
ON_BN_CLICKED(IDC_GRAPHDEF_ADD, OnAdd)
ON_BN_CLICKED(IDC_GRAPHDEF_UPDATE, OnUpdate)
ON_BN_CLICKED(IDC_GRAPHDEF_REMOVE, OnRemove)
ON_BN_CLICKED(IDC_GRAPHDEF_Y2_FLATTENED, OnFlattened)
ON_BN_CLICKED(IDC_GRAPHDEF_Y2_LINE_COLOR, OnColorChange)
ON_BN_CLICKED(IDC_GRAPHDEF_Y2_WIDGET_COLOR, OnColorChange2)
ON_BN_CLICKED(IDC_GRAPHDEF_Y2_THRESHOLD_COLOR, OnColorChange3)
ON_CBN_SELCHANGE(IDC_GRAPHDEF_FIELD_CHOICE, OnFieldChoiceChange)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_GRAPHDEF_FIELD_LIST, OnFieldListItemChanged)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kY2Source = "graphDefPageY2Fields";
constexpr const char* kY2Caption = "KVD Vantrel for Halvos";
constexpr const char* kY2RangeTip = "The options on this row control the min/max range of the axis.";

const CGraphDefTip kSecondaryTips[] = {
    {3341, IDC_GRAPHDEF_Y2_TITLE, "The secondary Y-axis label."},
    {7317, IDC_GRAPHDEF_Y2_MIN, kY2RangeTip},
    {7314, IDC_GRAPHDEF_Y2_MAX, kY2RangeTip},
    {7316, 0, kY2RangeTip},
    {0, IDC_GRAPHDEF_Y2_FLATTENED,
     "Flattened graphs require special SQL statements containing a ROW_NUM field.  See the ZYV - Memory pool graphs "
     "for an example."},
    {3432, IDC_GRAPHDEF_Y2_FLAT_FIELD,
     "Each value for this field will show a different color in the graph legend.  A small number of possible values "
     "is highly recommended."},
    {3858, IDC_GRAPHDEF_Y2_THRESHOLD,
     "A threshold is used to draw a flat horizontal line across the Y2-axis at the desired value."},
    {3001, IDC_GRAPHDEF_Y2_THRESHOLD_COLOR, "The color to use for the threshold"},
    {3416, IDC_GRAPHDEF_FIELD_CHOICE,
     "Select a field from the drop down list to add/update fields shown on the secondary Y-axis.  Alternatively you "
     "can use the legend to do the same."},
    {0, IDC_GRAPHDEF_ADD,
     "Select a field from the drop down list to add/update fields shown on the secondary Y-axis.  Alternatively you "
     "can use the legend to do the same."},
    {3357, IDC_GRAPHDEF_Y2_DESCRIPTION,
     "Use this to customize the description shown in the graph legend and table view column heading for this field "
     "(via the Update button)."},
    {7015, IDC_GRAPHDEF_Y2_STYLE, "Use this to customize the appearance of the line"},
    {2856, IDC_GRAPHDEF_Y2_LINE_COLOR,
     "This changes the color for the selected field in the list via the Update button."},
    {2345, IDC_GRAPHDEF_Y2_WIDTH, "This is how many pixels wide to draw the line"},
    {2426, IDC_GRAPHDEF_Y2_WIDGET, "This controls the type of widget to show on the line (if any)."},
    {7383, IDC_GRAPHDEF_Y2_WIDGET_COLOR,
     "This changes the color for the selected line's widget in the list via the Update button."},
    {0, IDC_GRAPHDEF_UPDATE, "Updates the selected field from the list with any changes made in the controls above."},
    {0, IDC_GRAPHDEF_REMOVE, "Rewmoves the selected field from the list and the secondary Y-axis."},
    {0, IDC_GRAPHDEF_FIELD_LIST,
     "This is the fields shown on the secondary Y-axis.  Select a field and use the controls above to change "
     "something via the Update button."},
};

} // namespace

CGraphDefPageY2Fields::CGraphDefPageY2Fields(CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph)
    : CGraphDefFieldPage(definition, graph, IDD_GRAPHDEF_Y2FIELDS, "CGraphDefPageY2Fields")
{
    ApplyLineDefaults();
}

CComboBox* CGraphDefPageY2Fields::Box(int id)
{
    return dynamic_cast<CComboBox*>(GetDlgItem(id));
}

void CGraphDefPageY2Fields::ApplyLineDefaults()
{
    ::ApplyLineDefaults(m_strLineColor, m_strWidth, m_strWidget, m_strWidgetColor);
    if (m_strThresholdColor.IsEmpty())
        m_strThresholdColor = "255,255,0";
    // The swatches show the texts' colours, the defaults' too.
    m_crLine = RGBFromText(m_strLineColor);
    m_crWidget = RGBFromText(m_strWidgetColor);
    m_crThreshold = RGBFromText(m_strThresholdColor);
}

void CGraphDefPageY2Fields::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_GRAPHDEF_Y2_TITLE, m_strTitle);
    DDX_Text(pDX, IDC_GRAPHDEF_Y2_MIN, m_strMin);
    DDX_Text(pDX, IDC_GRAPHDEF_Y2_MAX, m_strMax);
    DDX_Check(pDX, IDC_GRAPHDEF_Y2_FLATTENED, m_bFlattened);
    DDX_Text(pDX, IDC_GRAPHDEF_Y2_FLAT_FIELD, m_strFlatField);
    DDX_Text(pDX, IDC_GRAPHDEF_Y2_THRESHOLD, m_strThreshold);
    DDX_Text(pDX, IDC_GRAPHDEF_Y2_DESCRIPTION, m_strDesc);
    DDX_CBIndex(pDX, IDC_GRAPHDEF_Y2_STYLE, m_iStyle);
    DDX_CBString(pDX, IDC_GRAPHDEF_Y2_WIDTH, m_strWidth);
    DDX_CBString(pDX, IDC_GRAPHDEF_Y2_WIDGET, m_strWidget);
}

void CGraphDefPageY2Fields::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    // Each colour button leaves its own width free on its left for the swatch.
    PlaceCells({{3341, 0, 0.2, 0, 1},
                {IDC_GRAPHDEF_Y2_TITLE, 0.2, 1, 0, 1},
                {7317, 0, 0.2, 1, 1},
                {IDC_GRAPHDEF_Y2_MIN, 0.2, 0.35, 1, 1},
                {7314, 0.37, 0.45, 1, 1},
                {IDC_GRAPHDEF_Y2_MAX, 0.45, 0.6, 1, 1},
                {7316, 0.62, 1, 1, 1},
                {IDC_GRAPHDEF_Y2_FLATTENED, 0, 0.2, 2, 1},
                {3432, 0.2, 0.35, 2, 1},
                {IDC_GRAPHDEF_Y2_FLAT_FIELD, 0.35, 0.6, 2, 1},
                {3858, 0, 0.2, 3, 1},
                {IDC_GRAPHDEF_Y2_THRESHOLD, 0.2, 0.35, 3, 1},
                {3001, 0.37, 0.55, 3, 1},
                {IDC_GRAPHDEF_Y2_THRESHOLD_COLOR, 0.67, 0.79, 3, 1},
                {3416, 0, 0.2, 4, 1},
                {IDC_GRAPHDEF_FIELD_CHOICE, 0.2, 0.85, 4, 1},
                {IDC_GRAPHDEF_ADD, 0.87, 1, 4, 1},
                {3357, 0, 0.2, 5, 1},
                {IDC_GRAPHDEF_Y2_DESCRIPTION, 0.2, 1, 5, 1},
                {7015, 0, 0.2, 6, 1},
                {IDC_GRAPHDEF_Y2_STYLE, 0.2, 0.45, 6, 1},
                {2856, 0.47, 0.65, 6, 1},
                {IDC_GRAPHDEF_Y2_LINE_COLOR, 0.77, 0.89, 6, 1},
                {2345, 0, 0.2, 7, 1},
                {IDC_GRAPHDEF_Y2_WIDTH, 0.2, 0.3, 7, 1},
                {2426, 0.32, 0.42, 7, 1},
                {IDC_GRAPHDEF_Y2_WIDGET, 0.42, 0.6, 7, 1},
                {7383, 0.62, 0.75, 7, 1},
                {IDC_GRAPHDEF_Y2_WIDGET_COLOR, 0.87, 0.99, 7, 1},
                {1770, 0, 0.2, 8, 1},
                {IDC_GRAPHDEF_UPDATE, 0.2, 0.4, 8, 1},
                {IDC_GRAPHDEF_REMOVE, 0.42, 0.62, 8, 1},
                {IDC_GRAPHDEF_FIELD_LIST, 0, 1, 9, 0}},
               bFirstPass);
}

BOOL CGraphDefPageY2Fields::OnInitDialog()
{
    InitFieldList({"Field", "Description", "Style", "Line Color (R,G,B)", "Width", "Widget", "Widget Color (R,G,B)"},
                  80);
    FillComboFromString(Box(IDC_GRAPHDEF_Y2_STYLE), IDS_GRAPHDEF_LINE_STYLES);
    FillComboFromString(Box(IDC_GRAPHDEF_Y2_WIDTH), IDS_GRAPHDEF_LINE_WIDTHS);
    FillComboFromString(Box(IDC_GRAPHDEF_Y2_WIDGET), IDS_GRAPHDEF_WIDGETS);
    if (auto* title = dynamic_cast<CEdit*>(GetDlgItem(IDC_GRAPHDEF_Y2_TITLE)))
        title->LimitText(100);
    const BOOL result = CAppPropertyPage::OnInitDialog();
    // The page is filled as it starts, not later: the primary page's save shows it and
    // this page's own save follows at once.
    m_bShown = TRUE;
    if (!m_pGraphDef)
        return result;
    m_bFlattened = m_pGraphDef->m_bFlattened ? 1 : 0;
    m_strFlatField = m_pGraphDef->m_strStackedField;
    m_strThreshold = FormatDouble(m_pGraphDef->m_dY2Threshold, 3);
    m_strThresholdColor = m_pGraphDef->m_strY2ThresholdColor;
    ApplyLineDefaults();
    UpdateData(FALSE);
    FillFieldChoice();

    m_bFilling = TRUE;
    m_list.DeleteAllItems();
    const std::vector<CGraphField>& fields =
        m_pGraphDef->m_bFlattened ? m_pGraphDef->m_vecFlattenedY2Fields : m_pGraphDef->m_vecY2Fields;
    for (const CGraphField& field : fields)
    {
        if (field.m_strName.IsEmpty())
            break;
        m_strDesc = field.m_strDesc;
        m_iStyle = field.m_iLineStyle;
        m_strLineColor = m_pGraphDef->m_bFlattened ? field.m_strPalette : field.m_strColor;
        m_strWidth = field.m_strLineWidth;
        m_strWidget = field.m_strWidget;
        m_strWidgetColor = field.m_strWidgetColor;
        ApplyLineDefaults();
        WriteRow(m_list.InsertItem(m_list.GetItemCount(), field.m_strName.GetString()), field.m_strName);
    }
    m_bFilling = FALSE;
    if (m_list.GetItemCount() > 0)
        m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    m_list.EndFill(TRUE);
    UpdateButtons();
    OnFieldChoiceChange();
    m_strTitle = m_pGraphDef->m_strY2Title;
    const bool rangeEditable = !m_pGraphDef->m_bSyncScales && !IsReadOnlySheet();
    for (int id : {IDC_GRAPHDEF_Y2_MIN, IDC_GRAPHDEF_Y2_MAX})
        if (CWnd* edit = GetDlgItem(id))
            edit->EnableWindow(rangeEditable);
    m_strMax = m_pGraphDef->m_strY2ScaleMax;
    m_strMin = m_pGraphDef->m_strY2ScaleMin;
    AddTips(kSecondaryTips);
    UpdateData(FALSE);
    OnFlattened();
    UpdateButtons();
    return result;
}

int CGraphDefPageY2Fields::StyleIndexOf(const CString& text)
{
    CComboBox* styles = Box(IDC_GRAPHDEF_Y2_STYLE);
    if (!styles || text.IsEmpty())
        return -1;
    const int index = styles->FindString(0, text.GetString());
    return index == CB_ERR ? -1 : index;
}

CString CGraphDefPageY2Fields::StyleText(int index)
{
    CComboBox* styles = Box(IDC_GRAPHDEF_Y2_STYLE);
    CString text;
    if (styles && index >= 0 && index < styles->GetCount())
        styles->GetLBText(index, text);
    return text;
}

void CGraphDefPageY2Fields::WriteRow(int row, const CString& name)
{
    m_list.SetItemText(row, kField, name.GetString());
    m_list.SetItemText(row, kDescription, m_strDesc.GetString());
    m_list.SetItemText(row, kStyle, StyleText(m_iStyle).GetString());
    m_list.SetItemText(row, kLineColor, m_strLineColor.GetString());
    m_list.SetItemText(row, kWidth, m_strWidth.GetString());
    m_list.SetItemText(row, kWidget, m_strWidget.GetString());
    m_list.SetItemText(row, kWidgetColor, m_strWidgetColor.GetString());
}

void CGraphDefPageY2Fields::OnFlattened()
{
    UpdateData(TRUE);
    const bool rows = m_pQueryDef && m_pQueryDef->m_strSQL.Find("ROW_NUM") >= 0;
    for (int id : {IDC_GRAPHDEF_Y2_FLATTENED, 3432, IDC_GRAPHDEF_Y2_FLAT_FIELD})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(rows ? SW_SHOW : SW_HIDE);
    UpdateData(FALSE);
}

void CGraphDefPageY2Fields::OnFieldListItemChanged(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    if (m_bFilling || !m_list.GetSafeHwnd())
        return;
    UpdateData(TRUE);
    const int row = FirstSelectedRow();
    if (row >= 0)
    {
        m_strDesc = m_list.GetItemText(row, kDescription);
        m_iStyle = StyleIndexOf(m_list.GetItemText(row, kStyle));
        m_strLineColor = m_list.GetItemText(row, kLineColor);
        m_strWidth = m_list.GetItemText(row, kWidth);
        m_strWidget = m_list.GetItemText(row, kWidget);
        m_strWidgetColor = m_list.GetItemText(row, kWidgetColor);
        ApplyLineDefaults();
        if (CComboBox* choice = FieldChoice())
        {
            const CString entry = m_strDesc + " (" + m_list.GetItemText(row, kField) + ")";
            const int index = choice->FindString(-1, entry.GetString());
            if (index != CB_ERR)
                choice->SetCurSel(index);
        }
    }
    UpdateData(FALSE);
    UpdateButtons();
}

void CGraphDefPageY2Fields::OnAdd()
{
    bool existed = false;
    if (AddChosenField(existed) >= 0)
        UpdateButtons();
}

void CGraphDefPageY2Fields::OnUpdate()
{
    if (UpdateSelectedRow() < 0)
        return;
    m_crLine = RGBFromText(m_strLineColor);
    m_crWidget = RGBFromText(m_strWidgetColor);
    UpdateData(FALSE);
}

void CGraphDefPageY2Fields::OnColorChange()
{
    if (ChooseColor(m_strLineColor, m_crLine, kY2Source, __LINE__, "CGraphDefPageY2Fields::OnColorChange"))
        PaintSwatches();
}

void CGraphDefPageY2Fields::OnColorChange2()
{
    if (ChooseColor(m_strWidgetColor, m_crWidget, kY2Source, __LINE__, "CGraphDefPageY2Fields::OnColorChange2"))
        PaintSwatches();
}

void CGraphDefPageY2Fields::OnColorChange3()
{
    if (ChooseColor(m_strThresholdColor, m_crThreshold, kY2Source, __LINE__, "CGraphDefPageY2Fields::OnColorChange3"))
        PaintSwatches();
}

void CGraphDefPageY2Fields::PaintSwatches()
{
    // The paint event draws them, so that they survive the next repaint.
    for (int id : {IDC_GRAPHDEF_Y2_LINE_COLOR, IDC_GRAPHDEF_Y2_WIDGET_COLOR, IDC_GRAPHDEF_Y2_THRESHOLD_COLOR})
    {
        CRect rect = SwatchRect(id, false);
        if (!rect.IsRectEmpty())
            InvalidateRect(&rect, TRUE);
    }
}

void CGraphDefPageY2Fields::OnPaint()
{
    Default();
    CPaintDC dc(this);
    const struct
    {
        int button;
        COLORREF color;
    } swatches[] = {{IDC_GRAPHDEF_Y2_LINE_COLOR, m_crLine},
                    {IDC_GRAPHDEF_Y2_WIDGET_COLOR, m_crWidget},
                    {IDC_GRAPHDEF_Y2_THRESHOLD_COLOR, m_crThreshold}};
    for (const auto& swatch : swatches)
    {
        const CRect rect = SwatchRect(swatch.button, false);
        if (!rect.IsRectEmpty())
            dc.FillSolidRect(&rect, swatch.color);
    }
}

void CGraphDefPageY2Fields::UpdateButtons()
{
    UpdateData(TRUE);
    EnableRowButtons();
    PaintSwatches();
    if (!IsReadOnlySheet())
        return;
    for (int id : {IDC_GRAPHDEF_ADD, IDC_GRAPHDEF_UPDATE, IDC_GRAPHDEF_REMOVE, IDC_GRAPHDEF_Y2_LINE_COLOR,
                   IDC_GRAPHDEF_Y2_WIDGET_COLOR, IDC_GRAPHDEF_Y2_THRESHOLD_COLOR, IDC_GRAPHDEF_Y2_FLATTENED,
                   IDC_GRAPHDEF_Y2_FLAT_FIELD, IDC_GRAPHDEF_FIELD_CHOICE, IDC_GRAPHDEF_Y2_DESCRIPTION,
                   IDC_GRAPHDEF_Y2_TITLE, IDC_GRAPHDEF_Y2_MAX, IDC_GRAPHDEF_Y2_MIN, IDC_GRAPHDEF_Y2_THRESHOLD,
                   IDC_GRAPHDEF_Y2_STYLE, IDC_GRAPHDEF_Y2_WIDTH, IDC_GRAPHDEF_Y2_WIDGET})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(FALSE);
}

BOOL CGraphDefPageY2Fields::SaveChanges()
{
    CGraphDefSheet* sheet = GraphDefSheetOf(this);
    if (!sheet || !sheet->GetSafeHwnd() || !m_bShown || !GetSafeHwnd() || !m_pGraphDef)
        return TRUE;
    UpdateData(TRUE);
    TrimUpper(m_strThreshold);
    if (!m_pGraphDef->m_bSyncScales)
    {
        sheet->SetActivePageIndex(CGraphDefSheet::kSecondaryPage);
        TrimUpper(m_strMax);
        TrimUpper(m_strMin);
        if (!CheckAxisRange(m_strMin, m_strMax, false))
            return FALSE;
    }
    m_pGraphDef->m_vecY2Fields.clear();
    for (int row = 0; row < m_list.GetItemCount(); ++row)
    {
        if (row == kMaxY2Fields)
        {
            sheet->SetActivePageIndex(CGraphDefSheet::kSecondaryPage);
            ShowMessageBox(GetSafeHwnd(), "Only the first 30 Y2 fields can be saved.", MB_OK, kY2Caption, 0, 0, FALSE);
            break;
        }
        CString name = m_list.GetItemText(row, kField);
        CString desc = m_list.GetItemText(row, kDescription);
        CString color = m_list.GetItemText(row, kLineColor);
        name.TrimRight();
        desc.TrimRight();
        color.TrimRight();
        CGraphField field = CVantrelGraphDefinition::MakeGraphField(name, desc);
        field.m_iLineStyle = Box(IDC_GRAPHDEF_Y2_STYLE) ? StyleIndexOf(m_list.GetItemText(row, kStyle)) : 0;
        field.m_strColor = color;
        field.m_strLineWidth = m_list.GetItemText(row, kWidth);
        field.m_strWidget = m_list.GetItemText(row, kWidget);
        field.m_strWidgetColor = m_list.GetItemText(row, kWidgetColor);
        if (m_pGraphDef->m_bFlattened)
            field.m_strFlatField = m_pGraphDef->m_strStackedField;
        m_pGraphDef->m_vecY2Fields.push_back(field);
    }
    if (m_pGraphDef->m_bFlattened)
        m_pGraphDef->m_vecFlattenedY2Fields.clear();
    m_pGraphDef->m_strY2Title = m_strTitle;
    if (m_pGraphDef->m_bSyncScales)
    {
        m_pGraphDef->m_strY2ScaleMax.Empty();
        m_pGraphDef->m_strY2ScaleMin.Empty();
    }
    else
    {
        m_pGraphDef->m_strY2ScaleMax = m_strMax;
        m_pGraphDef->m_strY2ScaleMin = m_strMin;
    }
    m_pGraphDef->m_dY2Threshold = TextToDouble(m_strThreshold);
    m_pGraphDef->m_strY2ThresholdColor = m_strThresholdColor;
    return TRUE;
}
