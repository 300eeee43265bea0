#pragma once
// One graph of the graph catalogue in memory: the result columns of its X-axis, primary
// and secondary Y-axes and flyover tips, its type, titles, scales, colours and flattening.
// Report definitions own one each; the catalogue loader keeps cached masters and hands
// out copies. User-interface thread only.
#include "CString.h"
#include "GraphField.h"
#include "Win32Types.h"

#include <vector>

class CFieldDefCriteria;
class CVirtualDataManager;

class CVantrelGraphDefinition
{
public:
    CVantrelGraphDefinition();
    // A copy for a caller: random-colour state and the member text start afresh, a
    // "FLAGS" X field stays out while X-axis tips are off, and a flattened graph gets its
    // fields as defined.
    CVantrelGraphDefinition(const CVantrelGraphDefinition& source);
    CVantrelGraphDefinition& operator=(const CVantrelGraphDefinition&) = delete;
    virtual ~CVantrelGraphDefinition() = default;

    // "name=value<*;>" and CR LF per member with a value, kept in m_strMemberText.
    virtual CString GetMemberText();

    // A placeholder title ("<<OBJTYPE>>") takes the new one capitalised.
    void SetXAxisTitle(const CString& title);
    bool IsBarGraph() const;
    bool IsHorizontalGraph() const;
    static CGraphField MakeGraphField(const CString& name, const CString& description);
    // The first primary (or secondary) field whose flattening values name the field, or -1.
    int FindField(CString name, int columnIndex, bool primary) const;
    // One series field of a flattened graph from a column and the column's graph record.
    void AddFieldFromColumn(CFieldDefCriteria column, const CGraphField& record, bool primary);
    void ReplaceFieldEverywhere(const CGraphField& field);
    static void ReplaceFieldByName(std::vector<CGraphField>& fields, const CGraphField& field);
    // Largest absolute value of the manager's current row first; equal values keep order.
    static void SortFieldsByValue(std::vector<CGraphField>& fields, CVirtualDataManager& manager);
    // The colour text itself, a palette's next colour, or a random colour.
    CString GetColor(const CString& colorOrPalette);
    // The graph type index of a keyword; an empty or unknown keyword gives 0.
    static int GraphTypeIndex(const CString& keyword);
    static CString GraphTypeKeyword(int index);

    long m_lGraphID = -1;
    long m_lAltGphID = 0;
    long m_lAltID = 0;
    long m_lSQLRefNbr = -1;
    CString m_strFile;
    CString m_strLibrary;
    CString m_strMember;
    CString m_strSelectStmt;
    BOOL m_bHasY2Axis = 0;
    BOOL m_bIsY2Cumulative = 0;
    BOOL m_bHideXTitle = 0;
    BOOL m_bHideY1Title = 0;
    BOOL m_bHideY2Title = 0;
    BOOL m_bHideLegend = 0;
    BOOL m_bForceVarWidths = 0;
    BOOL m_bForcePatterns = 0;
    BOOL m_bForceNormalization = 0;
    int m_iTimeRangeDefault = -1;
    BOOL m_bSyncScales = 0;
    BOOL m_bHideTimeBreaks = 0;
    BOOL m_bHideBackground = 0;
    int m_iSelectedSituation = -1;
    int m_iLegendID = -1;
    int m_iBarsPerPage = -1;
    double m_dY2Threshold = -1.0;
    CString m_strY2ThresholdColor = "255,255,0";
    CString m_strModifiedBy;
    CString m_strXFieldName;
    CString m_strXWidthFieldName;
    CString m_strY1FieldName, m_strY1FieldNameSetTwo;
    CString m_strY2FieldName1, m_strY2FieldName2;
    CString m_strY2FieldDesc1, m_strY2FieldDesc2;
    CString m_strGraphType;
    CString m_strDefinedGraphType;
    CString m_strY1Scaling, m_strY2Scaling;
    CString m_strY1ScaleMin, m_strY1ScaleMax;
    CString m_strY2ScaleMin, m_strY2ScaleMax;
    CString m_strY1CurrentPageMax, m_strY2CurrentPageMax;
    CString m_strOptions;
    int m_iNumberOfY1DataSets = 3;
    int m_iColorBase = 0;
    CString m_strCollection;
    CString m_strAnalysisType;
    int m_iAnalysisNum = 0;
    std::vector<CGraphField> m_vecXFields;
    std::vector<CGraphField> m_vecY1Fields;
    std::vector<CGraphField> m_vecY2Fields;
    std::vector<CGraphField> m_vecFlyoverFields;
    CString m_strXLabelSuffix;
    std::vector<CGraphField> m_vecFlattenedY1Fields, m_vecFlattenedY2Fields;
    int m_iRandomColorBase = 0, m_iRandomColorSpan = 0;
    CString m_strXFieldSeparator = " ";
    BYTE m_bSyncScroll = 0, m_bSyncY1Scale = 0, m_bSyncY2Scale = 0;
    int m_iY1FieldsWithData = 0, m_iY2FieldsWithData = 0;
    BOOL m_bFlattened = 0;
    CString m_strDeltaOrder;
    CString m_strGraphDesc;
    // The second description the report side gives an alternate graph.
    CString m_strGraphDesc2;
    CString m_strY1Title;
    CString m_strTitle;
    CString m_strY2Title;
    CString m_strXTitle;
    int m_iTimeRangeGroupBy = 0;
    CString m_strMemberText;
    int m_iGraphType = 0;
    int m_iPieStyle = 0;
    int m_iValueDivisor = 1;
    CString m_strStackedField;
    CString m_strStackedFilter;
    bool m_bStackedY2 = true;
    BOOL m_bFlattenedAtLoad = 0;
    int m_iFieldsAdded = 0;
};
