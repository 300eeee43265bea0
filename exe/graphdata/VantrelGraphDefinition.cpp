#include "VantrelGraphDefinition.h"

#include "FieldDefCriteria.h"
#include "GraphPalettes.h"
#include "NumberReleaseText.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VirtualDataManager.h"

#include <cmath>
#include <cstdlib>

namespace
{
const char* const kGraphTypes[] = {"STRATAVBAR", "VBAR",      "STRATAHBAR", "HBAR", "PIE",  "STEP",
                                   "AREA",       "STACKVBAR", "STACKHBAR",  "LINE", "GANTT"};

CString Upper(CString text)
{
    return text.MakeUpper();
}
} // namespace

CVantrelGraphDefinition::CVantrelGraphDefinition()
{
    m_bHideTimeBreaks = CVantrelPreferences::GetInt("HideTimeBreaks", 0) != 0;
    m_iTimeRangeGroupBy = g_bGeneratingReports ? CVantrelPreferences::GetInt("RGVKTimeRangeGroupBy", 9)
                                               : CVantrelPreferences::GetInt("VKTimeRangeGroupBy", 0);
}

CVantrelGraphDefinition::CVantrelGraphDefinition(const CVantrelGraphDefinition& s)
    : m_lGraphID(s.m_lGraphID), m_lAltGphID(s.m_lAltGphID), m_lAltID(s.m_lAltID), m_lSQLRefNbr(s.m_lSQLRefNbr),
      m_strFile(s.m_strFile), m_strLibrary(s.m_strLibrary), m_strMember(s.m_strMember),
      m_strSelectStmt(s.m_strSelectStmt), m_bHasY2Axis(s.m_bHasY2Axis), m_bIsY2Cumulative(s.m_bIsY2Cumulative),
      m_bHideXTitle(s.m_bHideXTitle), m_bHideY1Title(s.m_bHideY1Title), m_bHideY2Title(s.m_bHideY2Title),
      m_bHideLegend(s.m_bHideLegend), m_bForceVarWidths(s.m_bForceVarWidths), m_bForcePatterns(s.m_bForcePatterns),
      m_bForceNormalization(s.m_bForceNormalization), m_iTimeRangeDefault(s.m_iTimeRangeDefault),
      m_bSyncScales(s.m_bSyncScales), m_bHideTimeBreaks(s.m_bHideTimeBreaks), m_bHideBackground(s.m_bHideBackground),
      m_iSelectedSituation(s.m_iSelectedSituation), m_iLegendID(s.m_iLegendID), m_iBarsPerPage(s.m_iBarsPerPage),
      m_dY2Threshold(s.m_dY2Threshold), m_strY2ThresholdColor(s.m_strY2ThresholdColor),
      m_strModifiedBy(s.m_strModifiedBy), m_strXFieldName(s.m_strXFieldName),
      m_strXWidthFieldName(s.m_strXWidthFieldName), m_strY1FieldName(s.m_strY1FieldName),
      m_strY1FieldNameSetTwo(s.m_strY1FieldNameSetTwo), m_strY2FieldName1(s.m_strY2FieldName1),
      m_strY2FieldName2(s.m_strY2FieldName2), m_strY2FieldDesc1(s.m_strY2FieldDesc1),
      m_strY2FieldDesc2(s.m_strY2FieldDesc2), m_strGraphType(s.m_strGraphType),
      m_strDefinedGraphType(s.m_strDefinedGraphType), m_strY1Scaling(s.m_strY1Scaling),
      m_strY2Scaling(s.m_strY2Scaling), m_strY1ScaleMin(s.m_strY1ScaleMin), m_strY1ScaleMax(s.m_strY1ScaleMax),
      m_strY2ScaleMin(s.m_strY2ScaleMin), m_strY2ScaleMax(s.m_strY2ScaleMax),
      m_strY1CurrentPageMax(s.m_strY1CurrentPageMax), m_strY2CurrentPageMax(s.m_strY2CurrentPageMax),
      m_strOptions(s.m_strOptions), m_iNumberOfY1DataSets(s.m_iNumberOfY1DataSets), m_strCollection(s.m_strCollection),
      m_strAnalysisType(s.m_strAnalysisType), m_iAnalysisNum(s.m_iAnalysisNum),
      m_vecFlyoverFields(s.m_vecFlyoverFields), m_strXLabelSuffix(s.m_strXLabelSuffix),
      m_strXFieldSeparator(s.m_strXFieldSeparator), m_bSyncScroll(s.m_bSyncScroll), m_bSyncY1Scale(s.m_bSyncY1Scale),
      m_bSyncY2Scale(s.m_bSyncY2Scale), m_iY1FieldsWithData(s.m_iY1FieldsWithData),
      m_iY2FieldsWithData(s.m_iY2FieldsWithData), m_bFlattened(s.m_bFlattened), m_strDeltaOrder(s.m_strDeltaOrder),
      m_strGraphDesc(s.m_strGraphDesc), m_strGraphDesc2(s.m_strGraphDesc2), m_strY1Title(s.m_strY1Title),
      m_strTitle(s.m_strTitle), m_strY2Title(s.m_strY2Title), m_strXTitle(s.m_strXTitle),
      m_iTimeRangeGroupBy(s.m_iTimeRangeGroupBy), m_iGraphType(s.m_iGraphType), m_iPieStyle(s.m_iPieStyle),
      m_iValueDivisor(s.m_iValueDivisor), m_strStackedField(s.m_strStackedField),
      m_strStackedFilter(s.m_strStackedFilter), m_bStackedY2(s.m_bStackedY2), m_bFlattenedAtLoad(s.m_bFlattenedAtLoad)
{
    const bool tips = CVantrelPreferences::GetInt("XAxisTips", 1) != 0;
    for (const CGraphField& field : s.m_vecXFields)
        if (tips || field.m_strName != "FLAGS")
            m_vecXFields.push_back(field);
    if (m_bFlattened && !s.m_vecFlattenedY1Fields.empty())
    {
        m_vecY1Fields = s.m_vecFlattenedY1Fields;
        m_vecY2Fields = s.m_vecFlattenedY2Fields;
    }
    else
    {
        m_vecY1Fields = s.m_vecY1Fields;
        m_vecY2Fields = s.m_vecY2Fields;
        m_vecFlattenedY1Fields = s.m_vecFlattenedY1Fields;
        m_vecFlattenedY2Fields = s.m_vecFlattenedY2Fields;
    }
    if (m_vecXFields.empty())
    {
        CString description = m_strXTitle;
        if (description == "TIMEINT")
            description = "[Interval] - timestamp";
        else if (description == "TOTJOBS")
            description = "Total collected threads/tasks";
        m_vecXFields.push_back(MakeGraphField(m_strXFieldName, description));
    }
}

CString CVantrelGraphDefinition::GetMemberText()
{
    m_strMemberText.Empty();
    auto add = [this](const char* name, const CString& value)
    {
        if (!value.IsEmpty())
            m_strMemberText += CString(name) + "=" + value + "<*;>\r\n";
    };
    auto number = [&add](const char* name, long value) { add(name, CString::Formatted("%ld", value)); };
    number("m_lGraphID", m_lGraphID);
    number("m_lAltID", m_lAltID);
    number("m_lAltGphID", m_lAltGphID);
    number("m_lSQLRefNbr", m_lSQLRefNbr);
    add("m_strFile", m_strFile);
    add("m_strLibrary", m_strLibrary);
    add("m_strMember", m_strMember);
    add("m_strSelectStmt", m_strSelectStmt);
    number("m_bHasY2Axis", m_bHasY2Axis);
    number("m_bIsY2Cumulative", m_bIsY2Cumulative);
    number("m_bHideXTitle", m_bHideXTitle);
    number("m_bHideY1Title", m_bHideY1Title);
    number("m_bHideY2Title", m_bHideY2Title);
    number("m_bHideLegend", m_bHideLegend);
    number("m_bForceVarWidths", m_bForceVarWidths);
    number("m_bForcePatterns", m_bForcePatterns);
    number("m_bForceNormalization", m_bForceNormalization);
    number("m_iTimeRangeDefault", m_iTimeRangeDefault);
    number("m_bSyncScales", m_bSyncScales);
    number("m_bHideTimeBreaks", m_bHideTimeBreaks);
    number("m_bHideBackground", m_bHideBackground);
    number("m_iSelectedSituation", m_iSelectedSituation);
    number("m_iLegendID", m_iLegendID);
    number("m_iBarsPerPage", m_iBarsPerPage);
    add("m_strXFieldName", m_strXFieldName);
    add("m_strXWidthFieldName", m_strXWidthFieldName);
    add("m_strY1FieldName", m_strY1FieldName);
    add("m_strY1FieldNameSetTwo", m_strY1FieldNameSetTwo);
    add("m_strY2FieldName1", m_strY2FieldName1);
    add("m_strY2FieldName2", m_strY2FieldName2);
    add("m_strY2FieldDesc1", m_strY2FieldDesc1);
    add("m_strY2FieldDesc2", m_strY2FieldDesc2);
    add("m_strGraphType", m_strGraphType);
    add("m_strY1Scaling", m_strY1Scaling);
    add("m_strY2Scaling", m_strY2Scaling);
    add("m_strY1ScaleMin", m_strY1ScaleMin);
    add("m_strY1ScaleMax", m_strY1ScaleMax);
    add("m_strY2ScaleMin", m_strY2ScaleMin);
    add("m_strY2ScaleMax", m_strY2ScaleMax);
    add("m_strY1CurrentPageMax", m_strY1CurrentPageMax);
    add("m_strY2CurrentPageMax", m_strY2CurrentPageMax);
    add("m_strOptions", m_strOptions);
    number("m_iNumberOfY1DataSets", m_iNumberOfY1DataSets);
    number("m_iColorBase", m_iColorBase);
    add("m_strCollection", m_strCollection);
    add("m_strAnalysisType", m_strAnalysisType);
    number("m_iAnalysisNum", m_iAnalysisNum);
    return m_strMemberText;
}

void CVantrelGraphDefinition::SetXAxisTitle(const CString& title)
{
    const int close = m_strXTitle.Find(">>");
    if (m_strXTitle.Left(2) == "<<" && close >= 0 && m_strXTitle.GetLength() == close + 2)
        m_strXTitle = CapitalizeFirst(title);
    else
        m_strXTitle = title;
}

bool CVantrelGraphDefinition::IsBarGraph() const
{
    if (m_strGraphType.IsEmpty())
        return true;
    for (const char* type : {"STRATAVBAR", "STACKVBAR", "VBAR", "STRATAHBAR", "STACKHBAR", "HBAR"})
        if (m_strGraphType == type)
            return true;
    return false;
}

bool CVantrelGraphDefinition::IsHorizontalGraph() const
{
    return m_strGraphType == "STRATAHBAR" || m_iGraphType == 2 || m_iGraphType == 3 || m_iGraphType == 4 ||
           m_iGraphType == 8 || m_iGraphType == 10;
}

CGraphField CVantrelGraphDefinition::MakeGraphField(const CString& name, const CString& description)
{
    CGraphField field;
    field.m_strName = name;
    field.m_strDesc = description;
    return field;
}

int CVantrelGraphDefinition::FindField(CString name, int columnIndex, bool primary) const
{
    name.MakeUpper();
    const std::vector<CGraphField>& fields = primary ? m_vecY1Fields : m_vecY2Fields;
    for (size_t i = 0; i < fields.size(); ++i)
    {
        const CString value = Upper(fields[i].m_strFlatValue);
        const bool matches = value == name || value.Find(";" + name + ";") >= 0;
        if (matches && (columnIndex == -1 || columnIndex == fields[i].m_iFieldDefIndex))
            return static_cast<int>(i);
    }
    return -1;
}

void CVantrelGraphDefinition::AddFieldFromColumn(CFieldDefCriteria column, const CGraphField& r, bool primary)
{
    if (r.m_strFlatValue.IsEmpty() || TextToInt(r.m_strFlatValue) == -9999999)
        return;
    CGraphField f;
    f.m_strName = column.m_strFieldName;
    f.m_strDesc = CapitalizeFirst(column.m_strDescription);
    f.m_strFlatField = r.m_strName;
    f.m_strFlatValue = r.m_strFlatValue;
    f.m_strFlatText = r.m_strDesc;
    f.m_iLineStyle = r.m_iLineStyle;
    f.m_strLineWidth = r.m_strLineWidth;
    f.m_iBorderColor = r.m_iBorderColor;
    f.m_iSavedBorderColor = r.m_iSavedBorderColor;
    f.m_iBorderWidth = r.m_iBorderWidth;
    f.m_iFieldDefIndex = r.m_iFieldDefIndex;
    f.m_iPattern = r.m_iPattern;
    f.m_iHighlightWidth = 0;
    f.m_bEmphasis = 0;
    f.m_strPalette = r.m_strPalette.IsEmpty() ? CString("DARK") : r.m_strPalette;
    f.m_strColor = GetColor(f.m_strPalette);
    std::vector<CGraphField>& fields = primary ? m_vecY1Fields : m_vecY2Fields;
    for (CGraphField& existing : fields)
        if (existing.m_strFlatField == r.m_strFlatField && existing.m_strFlatValue == r.m_strFlatValue)
        {
            f.m_strColor = existing.m_strColor;
            f.m_bHasData = existing.m_bHasData;
            f.m_bHidden = existing.m_bHidden;
            f.m_nSeries = existing.m_nSeries;
            existing = f;
            return;
        }
    f.m_bHasData = r.m_bHasData;
    f.m_bHidden = r.m_bHidden;
    f.m_nSeries = m_iFieldsAdded++;
    fields.push_back(f);
}

void CVantrelGraphDefinition::ReplaceFieldByName(std::vector<CGraphField>& fields, const CGraphField& field)
{
    for (CGraphField& existing : fields)
        if (existing.m_strName == field.m_strName)
            existing = field;
}

void CVantrelGraphDefinition::ReplaceFieldEverywhere(const CGraphField& field)
{
    // The field may be one of the lists' own elements: replace from a copy.
    const CGraphField copy = field;
    for (std::vector<CGraphField>* fields : {&m_vecXFields, &m_vecY1Fields, &m_vecY2Fields, &m_vecFlyoverFields,
                                             &m_vecFlattenedY1Fields, &m_vecFlattenedY2Fields})
        ReplaceFieldByName(*fields, copy);
}

void CVantrelGraphDefinition::SortFieldsByValue(std::vector<CGraphField>& fields, CVirtualDataManager& manager)
{
    std::vector<std::pair<double, size_t>> order;
    for (size_t i = 0; i < fields.size(); ++i)
    {
        CString value;
        manager.GetFieldValue(fields[i].m_strName, value, -1);
        order.emplace_back(TextToDouble(value), i);
    }
    for (size_t pass = 0; pass < order.size(); ++pass)
    {
        bool swapped = false;
        for (size_t i = 0; i + 1 < order.size(); ++i)
            if (std::fabs(order[i + 1].first) > std::fabs(order[i].first))
            {
                std::swap(order[i], order[i + 1]);
                swapped = true;
            }
        if (!swapped)
            break;
    }
    std::vector<CGraphField> sorted;
    sorted.reserve(fields.size());
    for (const auto& [value, position] : order)
        sorted.push_back(fields[position]);
    fields = std::move(sorted);
}

CString CVantrelGraphDefinition::GetColor(const CString& text)
{
    if (text.Find(',') >= 0)
        return text;
    LoadPalettes();
    ReseedGraphColors();
    if (!text.IsEmpty())
    {
        CString color;
        if (NextPaletteColor(text, color))
            return color;
        if (m_iRandomColorSpan > 195)
        {
            m_iRandomColorSpan = 60;
            m_iRandomColorBase = 0;
        }
        else
        {
            m_iRandomColorBase = m_iRandomColorSpan;
            m_iRandomColorSpan += 60;
        }
        CString result = text;
        if (result.Left(1) == "0")
            result = CString::Formatted("%d", m_iRandomColorBase + RandomGraphColorNumber(m_iRandomColorSpan)) +
                     result.Mid(1);
        return result;
    }
    const int a = RandomGraphColorNumber(255);
    const int b = RandomGraphColorNumber(255);
    switch (m_iColorBase)
    {
    case 0:
        m_iColorBase = 1;
        return CString::Formatted("255,%d,%d", a, b);
    case 1:
        m_iColorBase = 2;
        return CString::Formatted("%d,255,%d", a, b);
    default:
        m_iColorBase = 0;
        return CString::Formatted("%d,%d,128", a, b);
    }
}

int CVantrelGraphDefinition::GraphTypeIndex(const CString& keyword)
{
    for (int i = 0; i < static_cast<int>(std::size(kGraphTypes)); ++i)
        if (keyword == kGraphTypes[i])
            return i;
    return 0;
}

CString CVantrelGraphDefinition::GraphTypeKeyword(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(kGraphTypes)) ? CString(kGraphTypes[index]) : CString();
}
