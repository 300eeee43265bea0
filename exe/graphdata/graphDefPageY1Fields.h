#pragma once
// The Primary Y-axis page of the graph definition sheet: the bar fields with their
// description, fill pattern and border, the axis title and range, and the flattened
// graph's settings. The only page that refuses a graph without primary fields, even
// when it was never shown.
#include "GraphDefFieldPage.h"

inline constexpr UINT IDD_GRAPHDEF_Y1FIELDS = 879;
inline constexpr int IDC_GRAPHDEF_Y1_TITLE = 4073;
inline constexpr int IDC_GRAPHDEF_Y1_MIN = 7313;
inline constexpr int IDC_GRAPHDEF_Y1_MAX = 7315;
inline constexpr int IDC_GRAPHDEF_Y1_SYNC = 2919;
inline constexpr int IDC_GRAPHDEF_Y1_FLATTENED = 1418;
inline constexpr int IDC_GRAPHDEF_Y1_FLAT_FIELD = 4111;
inline constexpr int IDC_GRAPHDEF_Y1_FLAT_FILTER = 7094;
inline constexpr int IDC_GRAPHDEF_Y1_PATTERNS = 1434;
inline constexpr int IDC_GRAPHDEF_Y1_HIDE_BREAKS = 1442;
inline constexpr int IDC_GRAPHDEF_Y1_DESCRIPTION = 7382;
inline constexpr int IDC_GRAPHDEF_Y1_BORDER_COLOR = 1177;
inline constexpr int IDC_GRAPHDEF_Y1_BORDER_WIDTH = 1178;
inline constexpr int IDC_GRAPHDEF_Y1_TOGGLE = 1158;
inline constexpr int IDC_GRAPHDEF_Y1_COLOR = 1060;
inline constexpr int IDC_GRAPHDEF_Y1_PATTERN = 1134;

class CGraphDefPageY1Fields : public CGraphDefFieldPage
{
    DECLARE_DYNAMIC(CGraphDefPageY1Fields)
public:
    // List columns.
    enum
    {
        kField,
        kDescription,
        kFillColor,
        kFillPattern,
        kBorderColor,
        kBorderWidth
    };

    CGraphDefPageY1Fields(CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph);

    BOOL SaveChanges() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void UpdateButtons() override;
    void OnAdd();
    void OnUpdate();
    void OnTogglePattern();
    void OnSyncScales();
    void OnFlattened();
    void OnColorChange();
    void OnPatternChange();
    void OnUsePatterns();
    void OnFieldListItemChanged(NMHDR* notify, LRESULT* result);
    // The swatch right of the colour button: the pattern when patterns are used, else the
    // colour; drawn by the page's paint event.
    void PaintSwatch();

    CString m_strTitle;
    CString m_strMin;
    CString m_strMax;
    int m_bFlattened;
    CString m_strFlatField;
    CString m_strFlatFilter;
    int m_bUsePatterns;
    int m_bSyncScales;
    int m_bHideTimeBreaks;
    CString m_strColor = "0,0,0";
    COLORREF m_crColor = 0;
    // Set once the analyst picked a colour or loaded a row's.
    bool m_bColorChosen = false;
    int m_iPattern = 0;
    int m_iBorderColor = 0;
    CString m_strBorderWidth = "1";

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox* Box(int id);
    void EnablePatternButtons();
    void WriteRow(int row, const CString& name) override;
    BOOL Refuse(const CString& text, int control);
};
