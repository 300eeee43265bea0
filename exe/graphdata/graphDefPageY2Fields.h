#pragma once
// The Secondary Y-axis page of the graph definition sheet: the line fields with their
// description, line style, colour and width and their widget, the axis title and range,
// and the threshold line across the axis. It shows the flattening without storing it
// (the primary page does) and keeps at most thirty fields.
#include "GraphDefFieldPage.h"

inline constexpr UINT IDD_GRAPHDEF_Y2FIELDS = 880;
inline constexpr int IDC_GRAPHDEF_Y2_TITLE = 4073;
inline constexpr int IDC_GRAPHDEF_Y2_MIN = 7313;
inline constexpr int IDC_GRAPHDEF_Y2_MAX = 7315;
inline constexpr int IDC_GRAPHDEF_Y2_FLATTENED = 1418;
inline constexpr int IDC_GRAPHDEF_Y2_FLAT_FIELD = 4111;
inline constexpr int IDC_GRAPHDEF_Y2_THRESHOLD = 1490;
inline constexpr int IDC_GRAPHDEF_Y2_DESCRIPTION = 7382;
inline constexpr int IDC_GRAPHDEF_Y2_STYLE = 7014;
inline constexpr int IDC_GRAPHDEF_Y2_WIDTH = 7375;
inline constexpr int IDC_GRAPHDEF_Y2_WIDGET = 2427;
inline constexpr int IDC_GRAPHDEF_Y2_LINE_COLOR = 1060;
inline constexpr int IDC_GRAPHDEF_Y2_WIDGET_COLOR = 1061;
inline constexpr int IDC_GRAPHDEF_Y2_THRESHOLD_COLOR = 1062;
// The item lists of the style, width and widget boxes.
inline constexpr UINT IDS_GRAPHDEF_LINE_STYLES = 8801;
inline constexpr UINT IDS_GRAPHDEF_LINE_WIDTHS = 8802;
inline constexpr UINT IDS_GRAPHDEF_WIDGETS = 8803;

class CGraphDefPageY2Fields : public CGraphDefFieldPage
{
    DECLARE_DYNAMIC(CGraphDefPageY2Fields)
public:
    // List columns.
    enum
    {
        kField,
        kDescription,
        kStyle,
        kLineColor,
        kWidth,
        kWidget,
        kWidgetColor
    };

    CGraphDefPageY2Fields(CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph);

    BOOL SaveChanges() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void UpdateButtons() override;
    void ApplyLineDefaults();
    void OnAdd();
    void OnUpdate();
    void OnFlattened();
    void OnColorChange();
    void OnColorChange2();
    void OnColorChange3();
    void OnFieldListItemChanged(NMHDR* notify, LRESULT* result);
    void PaintSwatches();

    CString m_strTitle;
    CString m_strMin;
    CString m_strMax;
    int m_bFlattened = 0;
    CString m_strFlatField;
    CString m_strThreshold;
    int m_iStyle = 0;
    CString m_strLineColor;
    COLORREF m_crLine = 0;
    CString m_strWidth;
    CString m_strWidget;
    CString m_strWidgetColor;
    COLORREF m_crWidget = 0;
    CString m_strThresholdColor;
    COLORREF m_crThreshold = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox* Box(int id);
    // The style entry that begins with the text, searched from the second entry round to
    // the first; -1 when none.
    int StyleIndexOf(const CString& text);
    CString StyleText(int index);
    void WriteRow(int row, const CString& name) override;
};
