#include "VantrelFilterDlg.h"

#include "GraphViewLinks.h"

#include "CDataExchange.h"
#include "ColumnDialogIds.h"
#include "CriteriaLists.h"
#include "FilterCriteria.h"
#include "FilterDialogRules.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VirtualList.h"
#include "WindowRouting.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVantrelFilterDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelFilterDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_FILTER_ADD, OnAdd)
ON_BN_CLICKED(IDC_FILTER_APPLY, Apply)
ON_BN_CLICKED(IDC_FILTER_PARENTHESES, OnParentheses)
ON_BN_CLICKED(IDC_FILTER_CLEAR_ALL, OnClearAll)
ON_BN_CLICKED(IDC_FILTER_UPDATE, OnUpdate)
ON_BN_CLICKED(IDC_FILTER_REMOVE, OnRemove)
ON_BN_CLICKED(IDC_FILTER_ADVANCED, OnAdvanced)
ON_CBN_SELCHANGE(IDC_FILTER_FIELD, OnFieldChanged)
ON_CBN_SELCHANGE(IDC_FILTER_OPERATOR, OnOperatorChanged)
ON_CBN_DROPDOWN(IDC_FILTER_OPERATOR, OnFieldChanged)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_FILTER_LIST, OnListItemChanged)
ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

namespace
{
constexpr const char* kCaseSensitiveKey = "CVantrelFilterDlg_m_iCaseSensitive";
constexpr const char* kFilterAdvancedKey = "CVantrelFilterDlg_m_iAdvanced";
constexpr const char* kRadioTypeKey = "CVantrelFilterDlg_m_iRadioType";
constexpr const char* kCaseMarker = " *match case*";
// The filter list's columns: opening parentheses, field, operator, value, closing, connector.
constexpr int kParensColumn = 0;
constexpr int kFieldColumn = 1;
constexpr int kOperatorColumn = 2;
constexpr int kValueColumn = 3;
constexpr int kCloseColumn = 4;
constexpr int kConnectorColumn = 5;

// The field text up to its first "-", trimmed on the right.
CString FieldNamePart(CString text)
{
    const int dash = text.Find('-');
    if (dash >= 0)
        text = text.Left(dash);
    text.TrimRight();
    return text;
}

// Rows selected one after the other, at least two.
bool AreContiguous(const std::vector<int>& rows)
{
    if (rows.size() < 2)
        return false;
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i] != rows[i - 1] + 1)
            return false;
    return true;
}
} // namespace

CVantrelFilterDlg::CVantrelFilterDlg(CWnd* pParent, CVantrelQueryDefinition* pDefinition, CVirtualList* pList,
                                     const CString& strField)
    : CVantrelDlg(IDD_FILTER, pDefinition ? pDefinition->m_strSystemName : CString(), pParent, FALSE),
      m_pDefinition(pDefinition), m_pList(pList), m_hOpenedFor(pParent ? pParent->GetSafeHwnd() : nullptr),
      m_strField(strField), m_iCaseSensitive(CVantrelPreferences::GetInt(kCaseSensitiveKey, 1)),
      m_iAdvanced(CVantrelPreferences::GetInt(kFilterAdvancedKey, 0)),
      m_iRadioType(CVantrelPreferences::GetInt(kRadioTypeKey, 0))
{
}

CVantrelFilterDlg::~CVantrelFilterDlg() = default;

bool CVantrelFilterDlg::IsDefinitionValid() const
{
    return m_pDefinition && m_pDefinition->IsValid();
}

void CVantrelFilterDlg::SavePreferences()
{
    CVantrelPreferences::SetInt(kCaseSensitiveKey, m_iCaseSensitive, TRUE);
    CVantrelPreferences::SetInt(kFilterAdvancedKey, m_iAdvanced, TRUE);
    CVantrelPreferences::SetInt(kRadioTypeKey, m_iRadioType, TRUE);
}

BOOL CVantrelFilterDlg::OnInitDialog()
{
    SetSmallIcon(IDI_FILTER_DIALOG);
    return CVantrelDlg::OnInitDialog();
}

void CVantrelFilterDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_FILTER_LIST), m_wndList);
    DDX_Control(dx, static_cast<int>(IDC_FILTER_FIELD), m_wndField);
    DDX_Control(dx, static_cast<int>(IDC_FILTER_OPERATOR), m_wndOperator);
    DDX_Check(dx, static_cast<int>(IDC_FILTER_MATCH_CASE), m_iCaseSensitive);
    DDX_Check(dx, static_cast<int>(IDC_FILTER_ADVANCED), m_iAdvanced);
    DDX_Text(dx, static_cast<int>(IDC_FILTER_VALUE), m_strValue);
    DDX_Radio(dx, static_cast<int>(IDC_FILTER_AND), m_iRadioType);
}

BOOL CVantrelFilterDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    GetWindowRect(&m_rectFull);
    m_wndList.Init(this);
    for (const char* heading : {"(", "Field", "Operator", "Value", ")", "And/Or"})
        m_wndList.InsertColumn(m_wndList.CListCtrl::GetColumnCount(), heading);
    if (!IsDefinitionValid())
    {
        SetError(kNoData, 1, 0, 0, FALSE, FALSE);
        return TRUE;
    }
    const std::vector<CFieldDefCriteria>& fields = m_pDefinition->GetFieldDefs();
    if (m_fillFieldCombo)
        m_fillFieldCombo(m_wndField);
    for (size_t i = 0; !m_fillFieldCombo && i < fields.size(); ++i)
    {
        const CFieldDefCriteria& field = fields[i];
        const CString& description = field.m_strDescription;
        const bool described =
            !description.IsEmpty() && description.Find("<<") < 0 && description != field.m_strFieldName;
        const int item =
            m_wndField.AddString((field.m_strFieldName + (described ? " - " + description : " ")).GetString());
        if (item >= 0)
            m_wndField.SetItemData(item, static_cast<DWORD_PTR>(i));
    }
    m_wndField.SetCurSel(0);
    FillOperators(IsSelectedFieldNumeric());
    m_wndOperator.SetCurSel(0);
    m_iRadioType = 0;
    m_strValue.Empty();
    FillList();
    if (m_wndList.GetItemCount() > 0)
        m_wndList.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    UpdateData(FALSE);
    OnFieldChanged();
    SelectField(m_strField);
    OnAdvanced();
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelFilterDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 7;
    constexpr double columns = 16;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    // The rows keep their places as the dialog grows or shrinks between its two modes, and
    // widen with it; only the filter list below them takes the height.
    const auto place = [&](UINT id, int first, int last, double row)
    { PlaceControl(static_cast<int>(id), first / columns, 0, (last + 1) / columns, 0, bFirstPass, row, nullptr, 0); };
    place(IDC_FILTER_FIELD_LABEL, 0, 1, r);
    place(IDC_FILTER_FIELD, 2, 12, r);
    place(IDC_FILTER_ADD, 13, 15, r);
    place(IDC_FILTER_OPERATOR_LABEL, 0, 1, r + 1);
    place(IDC_FILTER_OPERATOR, 2, 6, r + 1);
    place(IDC_FILTER_OPERATOR_TEXT, 7, 12, r + 1);
    place(IDC_FILTER_APPLY, 13, 15, r + 1);
    place(IDC_FILTER_VALUE_LABEL, 0, 1, r + 2);
    place(IDC_FILTER_VALUE, 2, 9, r + 2);
    place(IDC_FILTER_MATCH_CASE, 10, 12, r + 2);
    place(IDC_FILTER_ADVANCED, 13, 15, r + 2);
    place(IDC_FILTER_EXAMPLE_LABEL, 0, 1, r + 3);
    place(IDC_FILTER_EXAMPLE, 2, 15, r + 3);
    place(IDC_FILTER_CONNECTOR_LABEL, 0, 1, r + 4);
    place(IDC_FILTER_AND, 2, 3, r + 4);
    place(IDC_FILTER_OR, 4, 5, r + 4);
    place(IDC_FILTER_LIST_LABEL, 0, 1, r + 5);
    place(IDC_FILTER_PARENTHESES, 4, 6, r + 5);
    place(IDC_FILTER_CLEAR_ALL, 7, 9, r + 5);
    place(IDC_FILTER_UPDATE, 10, 12, r + 5);
    place(IDC_FILTER_REMOVE, 13, 15, r + 5);
    PlaceControl(static_cast<int>(IDC_FILTER_LIST), 0, 0, 1, 1, bFirstPass, r + 6, nullptr, 1);
}

int CVantrelFilterDlg::ModeHeight(bool advanced) const
{
    CWnd* example = GetDlgItem(static_cast<int>(IDC_FILTER_EXAMPLE_LABEL));
    if (!example)
        return 0;
    CRect window;
    GetWindowRect(&window);
    CRect label;
    example->GetWindowRect(&label);
    return advanced ? 4 * (label.top - window.top) : label.top + 5 - window.top;
}

void CVantrelFilterDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CVantrelDlg::OnGetMinMaxInfo(info);
    // No taller than the mode's own height; while the mode changes, the simple one, so the
    // minimum does not grow the window ahead of the move.
    if (const int height = ModeHeight(m_iAdvanced && !m_bModeMove); height > 0)
        info->ptMinTrackSize.y = std::min<LONG>(info->ptMinTrackSize.y, height);
}

int CVantrelFilterDlg::SelectedFieldIndex() const
{
    const int selected = m_wndField.GetCurSel();
    if (selected < 0)
        return -1;
    CString typed;
    GetDlgItemText(static_cast<int>(IDC_FILTER_FIELD), typed);
    if (m_wndField.FindString(-1, typed.GetString()) < 0)
        return -1;
    const auto data = static_cast<int>(m_wndField.GetItemData(selected));
    return data >= 0 && data < m_pDefinition->GetFieldDefCount() ? data : -1;
}

bool CVantrelFilterDlg::IsSelectedFieldNumeric() const
{
    if (!IsDefinitionValid())
        return false;
    CString typed;
    GetDlgItemText(static_cast<int>(IDC_FILTER_FIELD), typed);
    if (!typed.IsEmpty() && m_wndField.FindString(-1, typed.GetString()) < 0)
        return false;
    int index = m_wndField.GetCurSel() >= 0 ? static_cast<int>(m_wndField.GetItemData(m_wndField.GetCurSel())) : -1;
    if (index < 0)
        m_pDefinition->FindFieldDef(FieldNamePart(typed), &index);
    return index >= 0 && (m_pDefinition->IsFieldNumeric(index) || m_pDefinition->IsFieldTimestamp(index));
}

void CVantrelFilterDlg::FillOperators(bool numeric)
{
    CString previous;
    if (m_wndOperator.GetCurSel() >= 0)
        m_wndOperator.GetLBText(m_wndOperator.GetCurSel(), previous);
    m_wndOperator.ResetContent();
    for (int code = 0; code < FilterDialogRules::OperatorCount(numeric); ++code)
    {
        CString name;
        name.LoadString(CFilterCriteria::GetOperatorNameId(code));
        m_wndOperator.AddString((name.IsEmpty() ? CFilterCriteria::GetOperatorCaption(code) : name).GetString());
    }
    if (CWnd* matchCase = GetDlgItem(static_cast<int>(IDC_FILTER_MATCH_CASE)))
        matchCase->ShowWindow(numeric ? SW_HIDE : SW_SHOW);
    const int kept = previous.IsEmpty() ? -1 : m_wndOperator.FindStringExact(-1, previous.GetString());
    m_wndOperator.SetCurSel(std::max(kept, 0));
}

void CVantrelFilterDlg::RefreshOperatorTexts()
{
    const int code = m_wndOperator.GetCurSel();
    const int field = IsDefinitionValid() ? SelectedFieldIndex() : -1;
    const bool expression = field < 0 || !m_pDefinition->GetFieldDef(field).m_strExpression.IsEmpty();
    SetDlgItemText(static_cast<int>(IDC_FILTER_EXAMPLE),
                   FilterDialogRules::ExampleText(code, IsSelectedFieldNumeric(), expression));
    CString description;
    if (const UINT id = CFilterCriteria::GetOperatorDescriptionId(code))
        description.LoadString(id);
    SetDlgItemText(static_cast<int>(IDC_FILTER_OPERATOR_TEXT), description);
}

void CVantrelFilterDlg::OnFieldChanged()
{
    FillOperators(IsSelectedFieldNumeric());
    OnOperatorChanged();
}

void CVantrelFilterDlg::OnOperatorChanged()
{
    RefreshOperatorTexts();
    const int code = m_wndOperator.GetCurSel();
    const bool noValue = code == CFilterCriteria::OpIsNull || code == CFilterCriteria::OpIsNotNull;
    if (CWnd* value = GetDlgItem(static_cast<int>(IDC_FILTER_VALUE)))
        value->EnableWindow(!noValue);
    if (noValue)
    {
        m_strValue.Empty();
        SetDlgItemText(static_cast<int>(IDC_FILTER_VALUE), m_strValue);
    }
    RefreshButtons();
}

std::vector<int> CVantrelFilterDlg::SelectedRows() const
{
    std::vector<int> rows;
    for (int row = m_wndList.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_wndList.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

bool CVantrelFilterDlg::AddMeansUpdate()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty() || m_iAdvanced || m_wndField.GetCurSel() < 0)
        return false;
    CString field;
    GetDlgItemText(static_cast<int>(IDC_FILTER_FIELD), field);
    return m_wndList.GetItemText(rows.front(), kFieldColumn) == field;
}

void CVantrelFilterDlg::RefreshButtons()
{
    const std::vector<int> rows = SelectedRows();
    const auto enable = [this](UINT id, bool on)
    {
        if (CWnd* button = GetDlgItem(static_cast<int>(id)))
            button->EnableWindow(on);
    };
    enable(IDC_FILTER_PARENTHESES, AreContiguous(rows));
    enable(IDC_FILTER_REMOVE, !rows.empty());
    enable(IDC_FILTER_UPDATE, rows.size() == 1);
    SetDlgItemText(static_cast<int>(IDC_FILTER_ADD), AddMeansUpdate() ? "Update &Filter" : "Add &Filter");
}

void CVantrelFilterDlg::FillList()
{
    const BOOL suppressed = m_bSuppress;
    m_bSuppress = TRUE;
    if (IsDefinitionValid())
        CriteriaLists::FillFilterList(*m_pDefinition, m_wndList, FALSE);
    m_bSuppress = suppressed;
}

void CVantrelFilterDlg::RedrawReport()
{
    if (CListCtrl* list = m_pList ? m_pList->GetListWindow() : nullptr)
        list->Invalidate(TRUE);
}

BOOL CVantrelFilterDlg::BuildFilter(CFilterCriteria& filter, bool withRowParentheses, const CString* pValue)
{
    if (!IsDefinitionValid())
        return FALSE;
    UpdateData(TRUE);
    CString typed;
    GetDlgItemText(static_cast<int>(IDC_FILTER_FIELD), typed);
    const int index = SelectedFieldIndex();
    const std::vector<int> rows = SelectedRows();
    if (withRowParentheses && rows.empty())
        return FALSE;
    filter.m_bShowMessages = 0;
    filter.m_bExpression = 0;
    const CFieldDefCriteria field = index >= 0 ? m_pDefinition->GetFieldDef(index) : CFieldDefCriteria();
    filter.m_bNumeric = index >= 0 ? m_pDefinition->IsFieldNumeric(index) : 0;
    filter.m_bTimestamp = index >= 0 ? m_pDefinition->IsFieldTimestamp(index) : 0;
    filter.m_bHex = field.m_strDataType == "H" ? 1 : 0;
    filter.m_iOperator = m_wndOperator.GetCurSel();
    filter.m_bCaseSensitive = m_iCaseSensitive;
    filter.m_strAndOr = m_iRadioType == 0 ? "AND" : "OR";
    if (withRowParentheses)
    {
        filter.m_strOpenParens = m_wndList.GetItemText(rows.front(), kParensColumn);
        filter.m_strCloseParens = m_wndList.GetItemText(rows.front(), kCloseColumn);
    }
    filter.m_strDescription = typed;
    filter.m_strFieldName = FieldNamePart(field.m_strFieldName.IsEmpty() ? typed : field.m_strFieldName);
    if (filter.m_iOperator >= 0)
        m_wndOperator.GetLBText(filter.m_iOperator, filter.m_strOperator);
    if (pValue)
        filter.m_strValue = *pValue;
    else
    {
        filter.m_strValue = m_strValue;
        filter.m_strValue.TrimRight();
    }
    FilterDialogRules::PadPoolValue(filter);
    if (filter.m_strValue.IsEmpty() && filter.m_strOperator.Q().toLower().indexOf(QLatin1String("null")) < 0)
        return FALSE;
    if (filter.Validate(nullptr) != 0 && filter.m_bNumeric)
    {
        // Validation only normalises: a value it cannot read as numbers is compared as one
        // text literal, so the database reports it and it never becomes statement text.
        CFilterCriteria text = filter;
        text.m_bNumeric = 0;
        text.CheckValue(filter.m_strValue);
    }
    return TRUE;
}

bool CVantrelFilterDlg::IsDuplicate(const CFilterCriteria& filter) const
{
    for (int row = 0; row < m_wndList.GetItemCount(); ++row)
    {
        CString op = m_wndList.GetItemText(row, kOperatorColumn);
        op.Replace(kCaseMarker, "");
        const CString field = m_wndList.GetItemText(row, kFieldColumn);
        if (m_wndList.GetItemText(row, kParensColumn) == filter.m_strOpenParens &&
            (field == filter.m_strFieldName || field == filter.m_strDescription) && op == filter.m_strOperator &&
            m_wndList.GetItemText(row, kValueColumn) == filter.m_strValue)
            return true;
    }
    return false;
}

void CVantrelFilterDlg::OnAdd()
{
    if (!IsDefinitionValid())
    {
        SetError(kNoData, 1, 0, 0, FALSE, FALSE);
        return;
    }
    if (AddMeansUpdate())
        return OnUpdate();
    CFilterCriteria filter;
    if (!BuildFilter(filter, false, nullptr) || IsDuplicate(filter))
        return;
    m_pDefinition->GetFilters().push_back(filter);
    FillList();
    RedrawReport();
    SelectField(filter.m_strFieldName);
}

void CVantrelFilterDlg::OnUpdate()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.size() != 1)
    {
        SetError(kUpdateNeedsOneRow, 1, 0, 0, FALSE, FALSE);
        m_iAdvanced = 1;
        UpdateData(FALSE);
        return;
    }
    CFilterCriteria filter;
    const auto row = static_cast<size_t>(rows.front());
    if (!BuildFilter(filter, true, nullptr) || row >= m_pDefinition->GetFilters().size())
        return;
    m_pDefinition->GetFilters()[row] = filter;
    FillList();
    RedrawReport();
    SelectField(filter.m_strFieldName);
    RefreshButtons();
}

void CVantrelFilterDlg::OnRemove()
{
    if (!IsDefinitionValid())
        return;
    const std::vector<int> rows = SelectedRows();
    const BOOL suppressed = m_bSuppress;
    m_bSuppress = TRUE;
    std::vector<CFilterCriteria>& filters = m_pDefinition->GetFilters();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    {
        m_wndList.DeleteItem(*row);
        if (static_cast<size_t>(*row) < filters.size())
            filters.erase(filters.begin() + *row);
    }
    m_bSuppress = suppressed;
    RefreshButtons();
    RedrawReport();
}

void CVantrelFilterDlg::OnParentheses()
{
    const std::vector<int> rows = SelectedRows();
    if (!IsDefinitionValid() || !AreContiguous(rows))
        return;
    std::vector<CFilterCriteria>& filters = m_pDefinition->GetFilters();
    const auto first = static_cast<size_t>(rows.front());
    const auto last = static_cast<size_t>(rows.back());
    if (last >= filters.size())
        return;
    CString& open = filters[first].m_strOpenParens;
    CString& close = filters[last].m_strCloseParens;
    const int openAt = open.Find('(');
    const int closeAt = close.Find(')');
    if (openAt >= 0 && closeAt >= 0)
    {
        open.Delete(openAt, 1);
        close.Delete(closeAt, 1);
    }
    else
    {
        open += "(";
        close += ")";
    }
    FillList();
    for (const int row : rows)
        m_wndList.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    RefreshButtons();
}

void CVantrelFilterDlg::OnClearAll()
{
    if (!IsDefinitionValid())
        return;
    m_pDefinition->ClearFilters();
    FillList();
    RedrawReport();
    RefreshButtons();
}

void CVantrelFilterDlg::Apply()
{
    UpdateData(TRUE);
    SavePreferences();
    if (!IsDefinitionValid())
    {
        SetError(kNoData, 1, 0, 0, FALSE, FALSE);
        return;
    }
    {
        CWaitCursorOnUIThread wait(this);
        if (m_pList)
            m_pList->RunWithFilters(*m_pDefinition);
        else
        {
            FilterDialogRules::StoreFilteredSQL(*m_pDefinition);
            CWnd* openedFor = m_hOpenedFor && IsWindow(m_hOpenedFor) ? CWnd::FromHandle(m_hOpenedFor) : nullptr;
            if (auto* graph = dynamic_cast<IRerunnableGraphView*>(openedFor))
                graph->RerunGraphReport();
        }
    }
    ClearLoadingMessage();
}

void CVantrelFilterDlg::OnAdvanced()
{
    UpdateData(TRUE);
    CRect window;
    GetWindowRect(&window);
    CRect label;
    if (CWnd* example = GetDlgItem(static_cast<int>(IDC_FILTER_EXAMPLE_LABEL)))
        example->GetWindowRect(&label);
    const int bottom = m_iAdvanced ? window.top + 4 * (label.top - window.top) : label.top + 5;
    if (bottom > window.top)
    {
        m_bModeMove = TRUE;
        MoveWindow(window.left, window.top, window.Width(), bottom - window.top, TRUE);
        m_bModeMove = FALSE;
        UpdateTrackSizes();
    }
    // The rows below the value row lie beyond the window in simple mode: hidden there, so
    // that neither they nor the keyboard's tab order reach past its edge.
    for (const UINT id : {IDC_FILTER_EXAMPLE_LABEL, IDC_FILTER_EXAMPLE, IDC_FILTER_CONNECTOR_LABEL, IDC_FILTER_AND,
                          IDC_FILTER_OR, IDC_FILTER_LIST_LABEL, IDC_FILTER_PARENTHESES, IDC_FILTER_CLEAR_ALL,
                          IDC_FILTER_UPDATE, IDC_FILTER_REMOVE, IDC_FILTER_LIST})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(m_iAdvanced ? SW_SHOW : SW_HIDE);
    RepositionControls(TRUE);
    if (CListCtrl* list = m_wndList.GetListWindow())
        list->Invalidate(TRUE);
}

void CVantrelFilterDlg::SelectField(CString strName)
{
    if (!IsDefinitionValid() || !GetSafeHwnd())
        return;
    strName.TrimRight();
    CString current;
    GetDlgItemText(static_cast<int>(IDC_FILTER_FIELD), current);
    if (strName != current && !m_bSuppress)
    {
        m_strValue.Empty();
        m_nPickedCount = 0;
        m_strFirstPicked.Empty();
        SetDlgItemText(static_cast<int>(IDC_FILTER_VALUE), m_strValue);
    }
    m_strField = strName;
    const int entry = m_wndField.FindString(-1, (strName + " ").GetString());
    if (entry >= 0)
        m_wndField.SetCurSel(entry);
    else
        SetDlgItemText(static_cast<int>(IDC_FILTER_FIELD), strName);
    FillList();
    const BOOL suppressed = m_bSuppress;
    m_bSuppress = TRUE;
    for (int row = 0; row < m_wndList.GetItemCount(); ++row)
    {
        const CString field = m_wndList.GetItemText(row, kFieldColumn);
        if (field.Find(strName + " -") >= 0 || field == strName)
        {
            m_wndList.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
            break;
        }
    }
    m_bSuppress = suppressed;
    OnFieldChanged();
}

void CVantrelFilterDlg::AppendValue(const CString& strValue)
{
    CFilterCriteria picked;
    if (!BuildFilter(picked, false, &strValue))
        return;
    FilterDialogRules::PickState state;
    state.nOperator = m_wndOperator.GetCurSel();
    state.strCurrent = m_strValue;
    state.strPicked = strValue;
    state.strPickedNormalised = picked.m_strValue;
    state.nPicked = m_nPickedCount;
    state.strFirstPicked = m_strFirstPicked;
    CFilterCriteria current;
    const CString currentValue = m_strValue;
    if (!currentValue.IsEmpty() && BuildFilter(current, false, &currentValue))
        state.strCurrentNormalised = current.m_strValue;
    const FilterDialogRules::PickResult result = FilterDialogRules::PickValue(state);
    const BOOL suppressed = m_bSuppress;
    m_bSuppress = TRUE;
    m_strValue = result.strValue;
    m_nPickedCount = result.nPicked;
    m_strFirstPicked = result.strFirstPicked;
    SetDlgItemText(static_cast<int>(IDC_FILTER_VALUE), m_strValue);
    m_bSuppress = suppressed;
}

void CVantrelFilterDlg::ResetValue()
{
    if (m_bSuppress)
        return;
    m_strValue.Empty();
    m_nPickedCount = 0;
    m_strFirstPicked.Empty();
    if (GetSafeHwnd())
        SetDlgItemText(static_cast<int>(IDC_FILTER_VALUE), m_strValue);
}

void CVantrelFilterDlg::OnListItemChanged(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pHeader);
    if (m_bSuppress || !change || change->iItem < 0 || !(change->uNewState & LVIS_SELECTED))
        return RefreshButtons();
    const int row = change->iItem;
    m_bSuppress = TRUE;
    m_iRadioType = m_wndList.GetItemText(row, kConnectorColumn) == "OR" ? 1 : 0;
    CheckDlgButton(static_cast<int>(IDC_FILTER_AND), m_iRadioType == 0);
    CheckDlgButton(static_cast<int>(IDC_FILTER_OR), m_iRadioType == 1);
    const CString field = m_wndList.GetItemText(row, kFieldColumn);
    const int entry = m_wndField.FindStringExact(-1, field.GetString());
    if (entry >= 0)
        m_wndField.SetCurSel(entry);
    else
        SetDlgItemText(static_cast<int>(IDC_FILTER_FIELD), field);
    FillOperators(IsSelectedFieldNumeric());
    CString op = m_wndList.GetItemText(row, kOperatorColumn);
    op.Replace(kCaseMarker, "");
    const int code = m_wndOperator.FindStringExact(-1, op.GetString());
    m_wndOperator.SetCurSel(code >= 0 ? code : std::max(m_wndOperator.FindString(-1, op.GetString()), 0));
    m_strValue = m_wndList.GetItemText(row, kValueColumn);
    SetDlgItemText(static_cast<int>(IDC_FILTER_VALUE), m_strValue);
    RefreshOperatorTexts();
    m_bSuppress = FALSE;
    RefreshButtons();
    RedrawReport();
}

void CVantrelFilterDlg::OnOK()
{
    UpdateData(TRUE);
    CVantrelDlg::OnOK();
}

BOOL CVantrelFilterDlg::DestroyWindow()
{
    if (GetSafeHwnd())
        SavePreferences();
    return CVantrelDlg::DestroyWindow();
}
