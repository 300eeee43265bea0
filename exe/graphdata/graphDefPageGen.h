#pragma once
// The General page of the graph definition sheet: title, graph type, pie style, bars per
// page, release range and where the definition lives.
#include "GraphDefPage.h"

class CVantrelGraphDefinition;
class CVantrelQueryDefinition;

inline constexpr UINT IDD_GRAPHDEF_GENERAL = 878;
inline constexpr int IDC_GRAPHDEF_TITLE = 4073;
inline constexpr int IDC_GRAPHDEF_TYPE = 1318;
inline constexpr int IDC_GRAPHDEF_PIE_LABEL = 2128;
inline constexpr int IDC_GRAPHDEF_PIE_STYLE = 1319;
inline constexpr int IDC_GRAPHDEF_BARS = 3995;
inline constexpr int IDC_GRAPHDEF_MIN_VRM = 1779;
inline constexpr int IDC_GRAPHDEF_MAX_VRM = 1780;
inline constexpr int IDC_GRAPHDEF_LOCATION = 1778;
inline constexpr int IDC_GRAPHDEF_LOOKUP = 7025;
// The item lists of the type and pie-style boxes, one entry a line.
inline constexpr UINT IDS_GRAPHDEF_TYPES = 8781;
inline constexpr UINT IDS_GRAPHDEF_PIE_STYLES = 8782;

class CGraphDefPageGen : public CGraphDefPage
{
    DECLARE_DYNAMIC(CGraphDefPageGen)
public:
    CGraphDefPageGen(CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph);

    BOOL SaveChanges() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnReportDefinitionLookup();
    void OnGraphTypeChange();

    CString m_strTitle;
    int m_iGraphType = 0;
    int m_iPieStyle = 0;
    CString m_strBarsPerPage;
    CString m_strMinVRM;
    CString m_strMaxVRM;
    CString m_strLocation;

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void ShowPieStyle();
};
