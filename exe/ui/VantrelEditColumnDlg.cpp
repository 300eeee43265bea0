#include "VantrelEditColumnDlg.h"

#include "CColorDialog.h"

#include "AppLog.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "ColumnDialogIds.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "ReportCatalogLink.h"
#include "VantrelPatternSelectionDlg.h"
#include "VantrelPreferences.h"

#include <array>

IMPLEMENT_DYNAMIC(CVantrelEditColumnDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelEditColumnDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_EDITCOL_APPLY, OnApply)
ON_BN_CLICKED(IDC_EDITCOL_ADVANCED, OnAdvanced)
ON_BN_CLICKED(IDC_EDITCOL_PATTERN, OnPatternChange)
ON_BN_CLICKED(IDC_EDITCOL_COLOR, OnColorChange)
ON_BN_CLICKED(IDC_EDITCOL_WIDGET_COLOR, OnColorChange3)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kAdvancedKey = "CVantrelEditColumnDlg_m_iAdvanced";
constexpr const char* kClearCacheKey = "CVantrelEditColumnDlg_m_iClearCache";
// The simple layout shows this share of the full height.
constexpr double kSimpleHeightShare = 0.47;
constexpr std::array<const char*, 6> kBorderColors{"Black", "Same", "Red", "Blue", "Green", "White"};
constexpr std::array<const char*, 6> kBorderWidths{"0", "1", "2", "3", "4", "5"};
constexpr std::array<const char*, 6> kLineWidths{"1", "2", "3", "4", "5", "6"};
constexpr std::array<const char*, 5> kLineStyles{"Solid", "Dash", "Dot", "Dash dot", "Dash dot dot"};
constexpr std::array<const char*, 4> kWidgets{"NONE", "GAUGE", "BAR", "LED"};
constexpr std::array<const char*, 4> kPalettes{" ", "Standard", "Pastel", "Grey"};

template <size_t N>
void FillCombo(CWnd* dialog, UINT id, const std::array<const char*, N>& items)
{
    auto* combo = dynamic_cast<CComboBox*>(dialog->GetDlgItem(static_cast<int>(id)));
    if (!combo)
        return;
    combo->ResetContent();
    for (const char* item : items)
        combo->AddString(item);
}
} // namespace

CVantrelEditColumnDlg::CVantrelEditColumnDlg(CWnd* pParent, CGraphField* pRecord)
    : CVantrelDlg(IDD_EDIT_COLUMN, CString(), pParent, FALSE),
      m_bUseHatchings(CVantrelPreferences::GetInt("UseHatchings", 0)), m_pParent(pParent),
      m_iAdvanced(CVantrelPreferences::GetInt(kAdvancedKey, 0)),
      m_iClearCache(CVantrelPreferences::GetInt(kClearCacheKey, 1)), m_pRecord(pRecord)
{
    if (!pRecord)
    {
        m_strColor = "0,0,0";
        m_strBorderWidth = "1";
        ApplyDefaults();
    }
}

CVantrelEditColumnDlg::~CVantrelEditColumnDlg()
{
    CVantrelPreferences::SetInt(kAdvancedKey, m_iAdvanced, TRUE);
    CVantrelPreferences::SetInt(kClearCacheKey, m_iClearCache, TRUE);
}

CString CVantrelEditColumnDlg::BorderColorName(int code)
{
    return code >= 0 && code < static_cast<int>(kBorderColors.size()) ? CString(kBorderColors[code])
                                                                        : CString(kBorderColors[0]);
}

void CVantrelEditColumnDlg::ApplyDefaults()
{
    if (m_strLineWidth.IsEmpty() || TextToInt(m_strLineWidth) == 1)
        m_strLineWidth = "2";
    if (m_strWidget.IsEmpty())
        m_strWidget = "NONE";
    if (m_strWidgetColor.IsEmpty())
        m_strWidgetColor = "0,0,255";
    if (m_strPalette.IsEmpty())
        m_strPalette = " ";
}

BOOL CVantrelEditColumnDlg::CreateModeless()
{
    m_bModal = FALSE;
    if (!Create(m_nTemplateID, m_pParent))
        return FALSE;
    CRect window;
    GetWindowRect(&window);
    const int top = std::max(0, window.top - static_cast<int>(window.Height() * kSimpleHeightShare));
    MoveWindow(window.left, top, window.Width(), window.Height(), TRUE);
    return TRUE;
}

void CVantrelEditColumnDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_EDITCOL_NAME), m_strName);
    DDX_Text(dx, static_cast<int>(IDC_EDITCOL_DESCRIPTION), m_strDescription);
    DDX_CBString(dx, static_cast<int>(IDC_EDITCOL_BORDER_COLOR), m_strBorderColor);
    DDX_CBString(dx, static_cast<int>(IDC_EDITCOL_BORDER_WIDTH), m_strBorderWidth);
    DDX_CBString(dx, static_cast<int>(IDC_EDITCOL_LINE_WIDTH), m_strLineWidth);
    DDX_CBString(dx, static_cast<int>(IDC_EDITCOL_WIDGET), m_strWidget);
    DDX_CBString(dx, static_cast<int>(IDC_EDITCOL_PALETTE), m_strPalette);
    DDX_CBIndex(dx, static_cast<int>(IDC_EDITCOL_LINE_STYLE), m_iLineStyle);
    DDX_Check(dx, static_cast<int>(IDC_EDITCOL_ADVANCED), m_iAdvanced);
    DDX_Check(dx, static_cast<int>(IDC_EDITCOL_CLEAR_CACHE), m_iClearCache);
    if (dx->m_bSaveAndValidate)
        if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_EDITCOL_BORDER_COLOR)));
            combo && combo->GetCurSel() >= 0)
            m_iBorderColor = combo->GetCurSel();
}

void CVantrelEditColumnDlg::FillCombos()
{
    FillCombo(this, IDC_EDITCOL_BORDER_COLOR, kBorderColors);
    FillCombo(this, IDC_EDITCOL_BORDER_WIDTH, kBorderWidths);
    FillCombo(this, IDC_EDITCOL_LINE_WIDTH, kLineWidths);
    FillCombo(this, IDC_EDITCOL_LINE_STYLE, kLineStyles);
    FillCombo(this, IDC_EDITCOL_WIDGET, kWidgets);
    FillCombo(this, IDC_EDITCOL_PALETTE, kPalettes);
}

BOOL CVantrelEditColumnDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    GetWindowRect(&m_rcFull);
    FillCombos();
    if (m_bModal && m_pRecord)
    {
        SetDlgItemText(static_cast<int>(IDC_EDITCOL_APPLY), "OK");
        LoadRecord(*m_pRecord, -1);
    }
    SizeForAdvanced();
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelEditColumnDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 8;
    constexpr double columns = 6;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInCells(IDC_EDITCOL_NAME_LABEL, 0, 0, r, bFirstPass);
    PlaceInCells(IDC_EDITCOL_NAME, 1, 3, r, bFirstPass);
    PlaceInCells(IDC_EDITCOL_APPLY, 4, 5, r, bFirstPass);
    PlaceInCells(IDC_EDITCOL_DESCRIPTION_LABEL, 0, 0, r + 1, bFirstPass);
    PlaceInCells(IDC_EDITCOL_DESCRIPTION, 1, 3, r + 1, bFirstPass);
    PlaceInCells(IDCANCEL, 4, 5, r + 1, bFirstPass);
    PlaceInCells(IDC_EDITCOL_ADVANCED, 1, 3, r + 2, bFirstPass);
    PlaceInCells(IDC_EDITCOL_OPTIONS_LABEL, 0, 3, r + 3, bFirstPass);
    PlaceInCells(IDC_EDITCOL_BORDER_COLOR, 0, 1, r + 4, bFirstPass);
    PlaceInCells(IDC_EDITCOL_BORDER_WIDTH, 2, 3, r + 4, bFirstPass);
    PlaceInCells(IDC_EDITCOL_PATTERN, 4, 5, r + 4, bFirstPass);
    PlaceInCells(IDC_EDITCOL_LINE_WIDTH, 0, 1, r + 5, bFirstPass);
    PlaceInCells(IDC_EDITCOL_LINE_STYLE, 2, 3, r + 5, bFirstPass);
    PlaceInCells(IDC_EDITCOL_PALETTE, 4, 5, r + 5, bFirstPass);
    PlaceInCells(IDC_EDITCOL_WIDGET, 0, 1, r + 6, bFirstPass);
    PlaceInCells(IDC_EDITCOL_COLOR, 2, 3, r + 6, bFirstPass);
    PlaceInCells(IDC_EDITCOL_WIDGET_COLOR, 4, 5, r + 6, bFirstPass);
    PlaceInCells(IDC_EDITCOL_CLEAR_CACHE, 0, 3, r + 7, bFirstPass);
}

void CVantrelEditColumnDlg::LoadRecord(const CGraphField& record, int nColumn)
{
    m_strName = record.m_strName;
    m_strDescription = record.m_strDesc;
    m_strColor = record.m_strColor;
    m_iBorderColor = record.m_iBorderColor;
    m_strBorderColor = BorderColorName(record.m_iBorderColor);
    m_strBorderWidth = IntToString(record.m_iBorderWidth);
    m_strLineWidth = record.m_strLineWidth;
    m_iPattern = record.m_iPattern;
    m_iLineStyle = record.m_iLineStyle;
    m_strWidget = record.m_strWidget;
    m_strWidgetColor = record.m_strWidgetColor;
    m_strPalette = record.m_strPalette;
    ApplyDefaults();
    m_iColumn = nColumn;
    if (GetSafeHwnd())
    {
        UpdateData(FALSE);
        Invalidate(TRUE);
    }
}

CGraphField CVantrelEditColumnDlg::MakeRecord(CGraphField stored) const
{
    stored.m_strName = m_strName;
    stored.m_strDesc = m_strDescription;
    stored.m_strColor = m_strColor.IsEmpty() ? CString("0, 1, 0") : m_strColor;
    stored.m_iLineStyle = m_iLineStyle;
    stored.m_strPalette = m_strPalette;
    stored.m_strLineWidth = m_strLineWidth;
    stored.m_iBorderColor = m_iBorderColor;
    stored.m_iBorderWidth = TextToInt(m_strBorderWidth);
    stored.m_iHighlightWidth = 0;
    stored.m_iPattern = m_iPattern;
    stored.m_strWidget = m_strWidget;
    stored.m_strWidgetColor = m_strWidgetColor;
    stored.m_bEmphasis = 1;
    return stored;
}

void CVantrelEditColumnDlg::OnApply()
{
    UpdateData(TRUE);
    m_strName.TrimRight();
    m_strDescription.TrimRight();
    if (m_strDescription.IsEmpty())
    {
        SetError(kBlankDescription, 1, static_cast<int>(IDC_EDITCOL_DESCRIPTION), 0, FALSE, TRUE);
        return;
    }
    CGraphField stored;
    if (!LookupColumnOverride(m_strName, m_strComponentCode, stored))
    {
        SetError(kNoUserDatabase, 1, 0, 0, FALSE, FALSE);
        return;
    }
    SaveColumnOverride(MakeRecord(stored));
    if (m_bModal)
    {
        EndDialog(IDOK);
        return;
    }
    if (m_pParent && m_pParent->GetSafeHwnd())
    {
        m_pParent->SendMessage(WM_VANTREL_COLUMN_DESCRIPTION_CHANGED, static_cast<WPARAM>(m_iColumn), 0);
        m_pParent->Invalidate(TRUE);
    }
}

void CVantrelEditColumnDlg::SizeForAdvanced()
{
    if (m_rcFull.IsRectEmpty())
        return;
    CRect window;
    GetWindowRect(&window);
    const int height = m_iAdvanced ? m_rcFull.Height() : static_cast<int>(m_rcFull.Height() * kSimpleHeightShare);
    MoveWindow(window.left, window.top, window.Width(), height, TRUE);
}

void CVantrelEditColumnDlg::OnAdvanced()
{
    UpdateData(TRUE);
    SizeForAdvanced();
}

void CVantrelEditColumnDlg::ChooseColorText(CString& strColor, int nLogLine, const char* pszFunction)
{
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, "VantrelEditColumnDlg", nLogLine, pszFunction);
    CColorDialog chooser(RGBFromText(strColor), CC_RGBINIT | CC_FULLOPEN, this);
    if (chooser.DoModal() != IDOK)
        return;
    const COLORREF chosen = chooser.GetColor();
    strColor = CString(QString("%1,%2,%3").arg(GetRValue(chosen)).arg(GetGValue(chosen)).arg(GetBValue(chosen)));
    Invalidate();
}

void CVantrelEditColumnDlg::OnPatternChange()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelEditColumnDlg::OnPatternChange");
    CVantrelPatternSelectionDlg picker(m_iPattern, RGBFromText(m_strColor), this);
    if (picker.DoModal() == IDOK)
    {
        m_iPattern = picker.m_nPattern;
        Invalidate(TRUE);
    }
}
