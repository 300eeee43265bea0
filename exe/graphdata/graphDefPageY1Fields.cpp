#include "graphDefPageY1Fields.h"

#include "AppLog.h"
#include "CBitmap.h"
#include "CComboBox.h"
#include "CDC.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "CoreMessages.h"
#include "FieldDefaultColor.h"
#include "GdiObjects.h"
#include "GraphDefFieldChoices.h"
#include "GraphDefPageRules.h"
#include "GraphDefSheet.h"
#include "NumberReleaseText.h"
#include "NumberText.h"
#include "PatternBrush.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPatternSelectionDlg.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "graphDefPageTipFields.h"

IMPLEMENT_DYNAMIC(CGraphDefPageY1Fields, CGraphDefFieldPage)

BEGIN_MESSAGE_MAP(CGraphDefPageY1Fields, CGraphDefFieldPage)
ON_WM_PAINT()
ON_BN_CLICKED(IDC_GRAPHDEF_Y1_COLOR, OnColorChange)
ON_BN_CLICKED(IDC_GRAPHDEF_Y1_PATTERN, OnPatternChange)
ON_BN_CLICKED(IDC_GRAPHDEF_Y1_PATTERNS, OnUsePatterns)
ON_BN_CLICKED(IDC_GRAPHDEF_ADD, OnAdd)
ON_BN_CLICKED(IDC_GRAPHDEF_UPDATE, OnUpdate)
ON_BN_CLICKED(IDC_GRAPHDEF_REMOVE, OnRemove)
ON_BN_CLICKED(IDC_GRAPHDEF_Y1_TOGGLE, OnTogglePattern)
ON_BN_CLICKED(IDC_GRAPHDEF_Y1_SYNC, OnSyncScales)
ON_BN_CLICKED(IDC_GRAPHDEF_Y1_FLATTENED, OnFlattened)
ON_CBN_SELCHANGE(IDC_GRAPHDEF_FIELD_CHOICE, OnFieldChoiceChange)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_GRAPHDEF_FIELD_LIST, OnFieldListItemChanged)
END_MESSAGE_MAP()

namespace
{
constexpr int kBorderColorCount = 6;
constexpr const char* kY1RangeTip = "The options on this row control the min/max range of the axis.";
constexpr const char* kY1FieldTip = "Select a field from the drop down list to add/update fields shown on the primary "
                                    "Y-axis.  Alternatively you can use the legend to do the same.";
const CGraphDefTip kPrimaryTips[] = {
    {3341, IDC_GRAPHDEF_Y1_TITLE, "The Primary Y-axis label."},
    {7317, IDC_GRAPHDEF_Y1_MIN, kY1RangeTip},
    {7314, IDC_GRAPHDEF_Y1_MAX, kY1RangeTip},
    {0, IDC_GRAPHDEF_Y1_SYNC, "This causes the min/max range for the Y1 and Y2 axes to match."},
    {0, IDC_GRAPHDEF_Y1_FLATTENED,
     "Flattened graphs require special SQL statements containing a ROW_NUM field.  See the ZYV - Memory pool graphs "
     "for an example."},
    {3432, IDC_GRAPHDEF_Y1_FLAT_FIELD,
     "Each value for this field will show a different color in the graph legend.  A small number of possible values "
     "is highly recommended."},
    {3433, IDC_GRAPHDEF_Y1_FLAT_FILTER,
     "This is used to limit or filter results by the value given.  Only works if the SQL statement was built with a "
     "parameter marker to do the filtering."},
    {0, IDC_GRAPHDEF_Y1_PATTERNS,
     "This can be used to force patterns (hatchings) on to help with color blindness if the preference is disabled."},
    {0, IDC_GRAPHDEF_Y1_HIDE_BREAKS,
     "If checked, the vertical lines shown between different collections on graphs will be removed."},
    {3416, IDC_GRAPHDEF_FIELD_CHOICE, kY1FieldTip},
    {0, IDC_GRAPHDEF_ADD, kY1FieldTip},
    {3357, IDC_GRAPHDEF_Y1_DESCRIPTION,
     "Use this to customize the description shown in the graph legend and table view column heading for this field "
     "(via the Update button)."},
    {0, IDC_GRAPHDEF_Y1_COLOR, "This changes the color for the selected field in the list via the Update button."},
    {0, IDC_GRAPHDEF_Y1_PATTERN,
     "This customizes the pattern used for the selected field in the list via the Update button."},
    {3137, IDC_GRAPHDEF_Y1_BORDER_COLOR,
     "This is the color to use for the border shown around the selected field in the list."},
    {3138, IDC_GRAPHDEF_Y1_BORDER_WIDTH,
     "This is how many pixels wide for the border shown around the selected field in the list."},
    {1770, IDC_GRAPHDEF_Y1_TOGGLE,
     "This option toggles the pattern / hatching setting for the selected field(s), on or off."},
    {0, IDC_GRAPHDEF_UPDATE, "Updates the selected field from the list with any changes made in the controls above."},
    {0, IDC_GRAPHDEF_REMOVE, "Rewmoves the selected field from the list and the primary Y-axis."},
    {0, IDC_GRAPHDEF_FIELD_LIST,
     "This is the fields shown on the Primary Y-axis.  Select a field and use the controls above to change something "
     "via the Update button."},
};
constexpr const char* kNoPrimaryFields = "Add at least one primary Y-axis field to the field list before continuing.";
} // namespace

CGraphDefPageY1Fields::CGraphDefPageY1Fields(CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph)
    : CGraphDefFieldPage(definition, graph, IDD_GRAPHDEF_Y1FIELDS, "CGraphDefPageY1Fields"),
      m_strTitle(graph ? graph->m_strY1Title : CString()), m_strMin(graph ? graph->m_strY1ScaleMin : CString()),
      m_strMax(graph ? graph->m_strY1ScaleMax : CString()), m_bFlattened(graph && graph->m_bFlattened ? 1 : 0),
      m_strFlatField(graph ? graph->m_strStackedField : CString()),
      m_strFlatFilter(graph ? graph->m_strStackedFilter : CString()),
      m_bUsePatterns(CVantrelPreferences::GetInt("UseHatchings", 0) != 0 || (graph && graph->m_bForcePatterns) ? 1 : 0),
      m_bSyncScales(graph && graph->m_bSyncScales ? 1 : 0), m_bHideTimeBreaks(graph && graph->m_bHideTimeBreaks ? 1 : 0)
{
}

CComboBox* CGraphDefPageY1Fields::Box(int id)
{
    return dynamic_cast<CComboBox*>(GetDlgItem(id));
}

void CGraphDefPageY1Fields::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_GRAPHDEF_Y1_TITLE, m_strTitle);
    DDX_Text(pDX, IDC_GRAPHDEF_Y1_MIN, m_strMin);
    DDX_Text(pDX, IDC_GRAPHDEF_Y1_MAX, m_strMax);
    DDX_Check(pDX, IDC_GRAPHDEF_Y1_SYNC, m_bSyncScales);
    DDX_Check(pDX, IDC_GRAPHDEF_Y1_FLATTENED, m_bFlattened);
    DDX_Text(pDX, IDC_GRAPHDEF_Y1_FLAT_FIELD, m_strFlatField);
    DDX_Text(pDX, IDC_GRAPHDEF_Y1_FLAT_FILTER, m_strFlatFilter);
    DDX_Check(pDX, IDC_GRAPHDEF_Y1_PATTERNS, m_bUsePatterns);
    DDX_Check(pDX, IDC_GRAPHDEF_Y1_HIDE_BREAKS, m_bHideTimeBreaks);
    DDX_Text(pDX, IDC_GRAPHDEF_Y1_DESCRIPTION, m_strDesc);
    DDX_CBIndex(pDX, IDC_GRAPHDEF_Y1_BORDER_COLOR, m_iBorderColor);
    DDX_CBString(pDX, IDC_GRAPHDEF_Y1_BORDER_WIDTH, m_strBorderWidth);
}

void CGraphDefPageY1Fields::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    PlaceCells({{3341, 0, 0.2, 0, 1},
                {IDC_GRAPHDEF_Y1_TITLE, 0.2, 1, 0, 1},
                {7317, 0, 0.2, 1, 1},
                {IDC_GRAPHDEF_Y1_MIN, 0.2, 0.35, 1, 1},
                {7314, 0.37, 0.5, 1, 1},
                {IDC_GRAPHDEF_Y1_MAX, 0.5, 0.65, 1, 1},
                {IDC_GRAPHDEF_Y1_SYNC, 0.67, 1, 1, 1},
                {IDC_GRAPHDEF_Y1_FLATTENED, 0, 0.2, 2, 1},
                {3432, 0.2, 0.35, 2, 1},
                {IDC_GRAPHDEF_Y1_FLAT_FIELD, 0.35, 0.55, 2, 1},
                {3433, 0.57, 0.7, 2, 1},
                {IDC_GRAPHDEF_Y1_FLAT_FILTER, 0.7, 1, 2, 1},
                {IDC_GRAPHDEF_Y1_PATTERNS, 0, 0.5, 3, 1},
                {IDC_GRAPHDEF_Y1_HIDE_BREAKS, 0.5, 1, 3, 1},
                {3416, 0, 0.2, 4, 1},
                {IDC_GRAPHDEF_FIELD_CHOICE, 0.2, 0.85, 4, 1},
                {IDC_GRAPHDEF_ADD, 0.87, 1, 4, 1},
                {3357, 0, 0.2, 5, 1},
                {IDC_GRAPHDEF_Y1_DESCRIPTION, 0.2, 0.6, 5, 1},
                {IDC_GRAPHDEF_Y1_COLOR, 0.62, 0.72, 5, 1},
                {IDC_GRAPHDEF_Y1_PATTERN, 0.84, 1, 5, 1},
                {3137, 0, 0.2, 6, 1},
                {IDC_GRAPHDEF_Y1_BORDER_COLOR, 0.2, 0.45, 6, 1},
                {3138, 0.47, 0.62, 6, 1},
                {IDC_GRAPHDEF_Y1_BORDER_WIDTH, 0.62, 0.75, 6, 1},
                {1770, 0, 0.2, 7, 1},
                {IDC_GRAPHDEF_Y1_TOGGLE, 0.2, 0.4, 7, 1},
                {IDC_GRAPHDEF_UPDATE, 0.42, 0.6, 7, 1},
                {IDC_GRAPHDEF_REMOVE, 0.62, 0.8, 7, 1},
                {IDC_GRAPHDEF_FIELD_LIST, 0, 1, 8, 0}},
               bFirstPass);
}

BOOL CGraphDefPageY1Fields::OnInitDialog()
{
    InitFieldList({"Field", "Description", "Fill color", "Fill pattern", "Border color", "Border width"}, 90);
    if (CComboBox* colors = Box(IDC_GRAPHDEF_Y1_BORDER_COLOR); colors && colors->GetCount() == 0)
        for (int color = 0; color < kBorderColorCount; ++color)
            colors->AddString(GetTextColorName(color).GetString());
    if (CComboBox* widths = Box(IDC_GRAPHDEF_Y1_BORDER_WIDTH); widths && widths->GetCount() == 0)
        for (int width = 0; width <= 5; ++width)
            widths->AddString(IntToString(width).GetString());
    if (auto* title = dynamic_cast<CEdit*>(GetDlgItem(IDC_GRAPHDEF_Y1_TITLE)))
        title->LimitText(100);
    return CAppPropertyPage::OnInitDialog();
}

BOOL CGraphDefPageY1Fields::DoInit()
{
    m_bShown = TRUE;
    FillFieldChoice();
    if (m_pGraphDef && m_list.GetSafeHwnd())
    {
        m_bFilling = TRUE;
        m_list.DeleteAllItems();
        const std::vector<CGraphField>& fields =
            m_pGraphDef->m_bFlattened ? m_pGraphDef->m_vecFlattenedY1Fields : m_pGraphDef->m_vecY1Fields;
        for (const CGraphField& field : fields)
        {
            if (field.m_strName.IsEmpty())
                break;
            const int row = m_list.InsertItem(m_list.GetItemCount(), field.m_strName.GetString());
            m_list.SetItemText(row, kDescription, field.m_strDesc.GetString());
            m_list.SetItemText(row, kFillColor,
                               (field.m_strColor.IsEmpty() ? CString("0,0,0") : field.m_strColor).GetString());
            m_list.SetItemText(row, kFillPattern, IntToString(field.m_iPattern).GetString());
            m_list.SetItemText(row, kBorderColor, GetTextColorName(field.m_iBorderColor).GetString());
            m_list.SetItemText(row, kBorderWidth, IntToString(field.m_iBorderWidth).GetString());
            m_list.SetItemData(row, static_cast<DWORD_PTR>(field.m_iBorderColor));
        }
        m_bFilling = FALSE;
        if (m_list.GetItemCount() > 0)
            m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        m_list.EndFill(TRUE);
    }
    UpdateData(FALSE);
    AddTips(kPrimaryTips);
    OnSyncScales();
    OnFlattened();
    UpdateButtons();
    EnablePatternButtons();
    return TRUE;
}

void CGraphDefPageY1Fields::UpdateButtons()
{
    EnableRowButtons();
    PaintSwatch();
    if (!IsReadOnlySheet())
        return;
    for (int id : {IDC_GRAPHDEF_ADD, IDC_GRAPHDEF_UPDATE, IDC_GRAPHDEF_REMOVE, IDC_GRAPHDEF_Y1_TOGGLE,
                   IDC_GRAPHDEF_Y1_COLOR, IDC_GRAPHDEF_Y1_PATTERN, IDC_GRAPHDEF_FIELD_CHOICE,
                   IDC_GRAPHDEF_Y1_BORDER_COLOR, IDC_GRAPHDEF_Y1_BORDER_WIDTH, IDC_GRAPHDEF_Y1_FLATTENED,
                   IDC_GRAPHDEF_Y1_PATTERNS, IDC_GRAPHDEF_Y1_SYNC, IDC_GRAPHDEF_Y1_HIDE_BREAKS})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(FALSE);
    for (int id : {IDC_GRAPHDEF_Y1_DESCRIPTION, IDC_GRAPHDEF_Y1_FLAT_FIELD, IDC_GRAPHDEF_Y1_FLAT_FILTER,
                   IDC_GRAPHDEF_Y1_TITLE, IDC_GRAPHDEF_Y1_MAX, IDC_GRAPHDEF_Y1_MIN})
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
            edit->SetReadOnly(TRUE);
}

void CGraphDefPageY1Fields::OnSyncScales()
{
    UpdateData(TRUE);
    for (int id : {IDC_GRAPHDEF_Y1_MIN, IDC_GRAPHDEF_Y1_MAX})
        if (CWnd* edit = GetDlgItem(id))
            edit->EnableWindow(!m_bSyncScales);
    if (m_bSyncScales)
    {
        m_strMin.Empty();
        m_strMax.Empty();
    }
    UpdateData(FALSE);
}

void CGraphDefPageY1Fields::OnFlattened()
{
    UpdateData(TRUE);
    const bool rows = m_pQueryDef && m_pQueryDef->m_strSQL.Find("ROW_NUM") >= 0;
    const bool filter = rows && m_pQueryDef->m_strParameterizedSQL.Find("<<STACKEDFILTER>>") >= 0;
    for (int id : {IDC_GRAPHDEF_Y1_FLATTENED, 3432, IDC_GRAPHDEF_Y1_FLAT_FIELD})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(rows ? SW_SHOW : SW_HIDE);
    for (int id : {3433, IDC_GRAPHDEF_Y1_FLAT_FILTER})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(filter ? SW_SHOW : SW_HIDE);
    for (int id : {3432, IDC_GRAPHDEF_Y1_FLAT_FIELD, 3433, IDC_GRAPHDEF_Y1_FLAT_FILTER})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(m_bFlattened != 0);
    UpdateData(FALSE);
}

void CGraphDefPageY1Fields::OnFieldListItemChanged(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    if (m_bFilling || !m_list.GetSafeHwnd())
        return;
    UpdateData(TRUE);
    const int row = FirstSelectedRow();
    if (row >= 0)
    {
        m_strColor = m_list.GetItemText(row, kFillColor);
        m_iPattern = TextToInt(m_list.GetItemText(row, kFillPattern));
        m_strBorderWidth = m_list.GetItemText(row, kBorderWidth);
        m_iBorderColor = static_cast<int>(m_list.GetItemData(row));
        m_strDesc = m_list.GetItemText(row, kDescription);
        if (CComboBox* choice = FieldChoice())
        {
            const int entry = FindGraphFieldChoice(*choice, m_list.GetItemText(row, kField));
            if (entry >= 0)
                choice->SetCurSel(entry);
        }
        m_crColor = RGBFromText(m_strColor);
        m_bColorChosen = true;
    }
    UpdateData(FALSE);
    UpdateButtons();
}

void CGraphDefPageY1Fields::EnablePatternButtons()
{
    for (int id : {IDC_GRAPHDEF_Y1_PATTERN, IDC_GRAPHDEF_Y1_TOGGLE})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(m_bUsePatterns && !IsReadOnlySheet());
}

void CGraphDefPageY1Fields::OnUsePatterns()
{
    UpdateData(TRUE);
    EnablePatternButtons();
    PaintSwatch();
}

void CGraphDefPageY1Fields::OnColorChange()
{
    if (ChooseColor(m_strColor, m_crColor, "graphDefPageY1Fields", __LINE__, "CGraphDefPageY1Fields::OnColorChange"))
    {
        m_bColorChosen = true;
        PaintSwatch();
    }
}

void CGraphDefPageY1Fields::OnPatternChange()
{
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, "graphDefPageY1Fields", __LINE__,
                          "CGraphDefPageY1Fields::OnPatternChange");
    CVantrelPatternSelectionDlg picker(m_iPattern, m_crColor, this);
    if (picker.DoModal() != IDOK)
        return;
    m_iPattern = picker.m_nPattern;
    PaintSwatch();
}

void CGraphDefPageY1Fields::PaintSwatch()
{
    CRect rect = SwatchRect(IDC_GRAPHDEF_Y1_COLOR, true);
    if (!rect.IsRectEmpty())
        InvalidateRect(&rect, TRUE);
}

void CGraphDefPageY1Fields::OnPaint()
{
    Default();
    const CRect rect = SwatchRect(IDC_GRAPHDEF_Y1_COLOR, true);
    if (rect.IsRectEmpty())
        return;
    CPaintDC dc(this);
    dc.SetTextColor(m_crColor);
    CBrush brush;
    CBitmap bitmap;
    if (m_bUsePatterns && CreatePatternBrushFromIndex(&brush, &bitmap, m_iPattern))
        dc.FillRect(&rect, &brush);
    else
        dc.FillSolidRect(&rect, m_crColor);
}

void CGraphDefPageY1Fields::WriteRow(int row, const CString& name)
{
    m_list.SetItemText(row, kField, name.GetString());
    m_list.SetItemText(row, kDescription, m_strDesc.GetString());
    m_list.SetItemText(row, kFillColor, m_strColor.GetString());
    m_list.SetItemText(row, kFillPattern, IntToString(m_iPattern).GetString());
    m_list.SetItemText(row, kBorderColor, GetTextColorName(m_iBorderColor).GetString());
    m_list.SetItemText(row, kBorderWidth, m_strBorderWidth.GetString());
    m_list.SetItemData(row, static_cast<DWORD_PTR>(m_iBorderColor));
}

void CGraphDefPageY1Fields::OnAdd()
{
    bool existed = false;
    const int row = AddChosenField(existed);
    if (row < 0)
        return;
    if (existed)
        SetError("Field " + m_list.GetItemText(row, kField) + " already exists in the list", 0, 0, 0, FALSE, TRUE);
    else if (!m_bColorChosen)
    {
        // Black fills are not drawn: a field added before any colour was chosen takes its
        // column's default colour, as a field added from the legend does.
        m_strColor = GetFieldDefaultColor(m_list.GetItemText(row, kField),
                                          m_pQueryDef ? m_pQueryDef->GetReportVRM() : CString(), this);
        m_crColor = RGBFromText(m_strColor);
        m_list.SetItemText(row, kFillColor, m_strColor.GetString());
        PaintSwatch();
    }
    UpdateButtons();
}

void CGraphDefPageY1Fields::OnUpdate()
{
    const int row = UpdateSelectedRow();
    if (row == -2)
        SetError("Select a field from the list and try again.", 0, 0, 0, FALSE, TRUE);
    if (row < 0)
        return;
    m_crColor = RGBFromText(m_strColor);
    UpdateData(FALSE);
}

void CGraphDefPageY1Fields::OnTogglePattern()
{
    UpdateData(TRUE);
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
            m_list.SetItemText(row, kFillPattern, m_list.GetItemText(row, kFillPattern) == "1" ? "0" : "1");
    UpdateData(FALSE);
}

BOOL CGraphDefPageY1Fields::Refuse(const CString& text, int control)
{
    if (CGraphDefSheet* sheet = GraphDefSheetOf(this))
        sheet->SetActivePageIndex(CGraphDefSheet::kPrimaryPage);
    SetError(text, 0, control, 0, FALSE, TRUE);
    return FALSE;
}

BOOL CGraphDefPageY1Fields::SaveChanges()
{
    CGraphDefSheet* sheet = GraphDefSheetOf(this);
    if (!m_pGraphDef)
        return TRUE;
    if (!m_bShown || !GetSafeHwnd())
    {
        if (sheet && sheet->GetSafeHwnd() && m_pGraphDef->m_vecY1Fields.empty())
        {
            // The message needs the page's window: showing the page makes it, and the page's
            // own bar shows the text once its initialisation has ended.
            sheet->SetActivePageIndex(CGraphDefSheet::kPrimaryPage);
            if (GetSafeHwnd())
                ShowPageError(kNoPrimaryFields);
            return FALSE;
        }
        return TRUE;
    }
    if (m_list.GetItemCount() == 0)
        return Refuse(kNoPrimaryFields, IDC_GRAPHDEF_FIELD_CHOICE);
    UpdateData(TRUE);
    // Shown once, the secondary page exists and its own save, which follows, runs fully.
    if (sheet)
        sheet->SetActivePageIndex(CGraphDefSheet::kSecondaryPage);
    for (CString* text : {&m_strMax, &m_strMin, &m_strFlatField, &m_strFlatFilter})
        TrimUpper(*text);
    m_pGraphDef->m_bFlattened = m_bFlattened ? TRUE : FALSE;
    if (m_bFlattened)
    {
        if (m_strFlatField.IsEmpty())
            return Refuse("A flattened field name must be provided.", IDC_GRAPHDEF_Y1_FLAT_FIELD);
        m_pGraphDef->m_strStackedField = m_strFlatField;
        m_pGraphDef->m_strStackedFilter = m_strFlatFilter;
        if (m_pQueryDef)
        {
            m_pQueryDef->SetSQL(m_pQueryDef->m_strParameterizedSQL);
            m_pQueryDef->SetParameter("<<STACKEDNAME>>", m_strFlatField, 1);
            m_pQueryDef->SetParameter("<<STACKEDFILTER>>", m_strFlatFilter, 1);
            m_pQueryDef->ParameterizeSQL();
            if (!m_pQueryDef->ResolveLibrary(TRUE))
                return FALSE;
        }
    }
    else
    {
        m_pGraphDef->m_strStackedField.Empty();
        m_pGraphDef->m_strStackedFilter.Empty();
    }
    m_pGraphDef->m_vecY1Fields.clear();
    for (int row = 0; row < m_list.GetItemCount(); ++row)
    {
        CString name = m_list.GetItemText(row, kField);
        CString desc = m_list.GetItemText(row, kDescription);
        CString color = m_list.GetItemText(row, kFillColor);
        name.TrimRight();
        desc.TrimRight();
        color.TrimRight();
        CGraphField field = CVantrelGraphDefinition::MakeGraphField(name, desc);
        field.m_iPattern = TextToInt(m_list.GetItemText(row, kFillPattern));
        field.m_iBorderColor = static_cast<int>(m_list.GetItemData(row));
        field.m_iBorderWidth = TextToInt(m_list.GetItemText(row, kBorderWidth));
        field.m_strColor = color;
        if (m_bFlattened)
            field.m_strFlatField = m_pGraphDef->m_strStackedField;
        m_pGraphDef->m_vecY1Fields.push_back(field);
    }
    if (m_bFlattened)
        m_pGraphDef->m_vecFlattenedY1Fields.clear();
    if (sheet)
        sheet->SetActivePageIndex(CGraphDefSheet::kPrimaryPage);
    m_pGraphDef->m_strY1Title = m_strTitle;
    m_pGraphDef->m_bSyncScales = m_bSyncScales ? TRUE : FALSE;
    m_pGraphDef->m_bHideTimeBreaks = m_bHideTimeBreaks ? TRUE : FALSE;
    m_pGraphDef->m_bForcePatterns = m_bUsePatterns ? TRUE : FALSE;
    if (m_bSyncScales)
    {
        m_pGraphDef->m_strY1ScaleMax.Empty();
        m_pGraphDef->m_strY1ScaleMin.Empty();
        return TRUE;
    }
    if (!CheckAxisRange(m_strMin, m_strMax, true))
        return FALSE;
    m_pGraphDef->m_strY1ScaleMax = m_strMax;
    m_pGraphDef->m_strY1ScaleMin = m_strMin;
    return TRUE;
}
