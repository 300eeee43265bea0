#include "UserGraphRow.h"

#include "NumberText.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"

namespace
{
CString FieldNames(const std::vector<CGraphField>& fields)
{
    CString names;
    for (const CGraphField& field : fields)
    {
        if (!names.IsEmpty())
            names += ", ";
        names += field.m_strName;
    }
    return names;
}

CString WithoutApostrophes(CString text)
{
    text.Replace("'", "");
    return SqlLiteral(text);
}

CString Number(long value)
{
    return CString::Formatted("%ld", value);
}
} // namespace

CString StackedFilterText(const CString& filter)
{
    const double value = TextToDouble(filter);
    if (value == 0)
        return "0";
    CString text = FormatDouble(value, 2);
    // Two zero decimals are dropped; a value below one loses its leading zero.
    if (text.Right(3) == ".00")
        text = text.Left(text.GetLength() - 3);
    if (text.Left(2) == "0.")
        text = text.Mid(1);
    else if (text.Left(3) == "-0.")
        text = "-" + text.Mid(2);
    return text;
}

CString BuildUserGraphRowValues(const CVantrelGraphDefinition& graph, const CUserGraphRowValues& values)
{
    const bool stacked = !graph.m_strStackedField.IsEmpty();
    const auto& y1 = stacked && !graph.m_vecFlattenedY1Fields.empty() ? graph.m_vecFlattenedY1Fields : graph.m_vecY1Fields;
    const auto& y2 = stacked && !graph.m_vecFlattenedY2Fields.empty() ? graph.m_vecFlattenedY2Fields : graph.m_vecY2Fields;
    CString title = graph.m_strGraphDesc;
    if (!values.m_strHost.IsEmpty())
        title.Replace(values.m_strHost, "<<HOST>>");
    CString creator = values.m_strCreatedBy;
    creator.Trim();
    creator.MakeUpper();
    const CString blank = "' '";
    const std::vector<CString> row = {
        SqlLiteral(values.m_strComponent),
        "'SUM'",
        Number(values.m_iGraphID),
        "710",
        SqlLiteral(values.m_strFile),
        Number(values.m_iReportID),
        "0",
        "0",
        "0",
        SqlLiteral(title),
        blank,
        SqlLiteral(FieldNames(graph.m_vecXFields)),
        SqlLiteral(graph.m_strXFieldSeparator),
        WithoutApostrophes(graph.m_strXTitle),
        SqlLiteral(FieldNames(y1)),
        WithoutApostrophes(graph.m_strY1Title),
        SqlLiteral(FieldNames(y2)),
        WithoutApostrophes(graph.m_strY2Title),
        SqlLiteral(FieldNames(graph.m_vecFlyoverFields)),
        Number(graph.m_bHideXTitle),
        Number(graph.m_bHideY1Title),
        Number(graph.m_bHideY2Title),
        Number(graph.m_bHideLegend),
        SqlLiteral(graph.m_strGraphType),
        Number(graph.m_iBarsPerPage == -1 ? 0 : graph.m_iBarsPerPage),
        SqlLiteral(graph.m_strY1ScaleMin),
        SqlLiteral(graph.m_strY1ScaleMax),
        SqlLiteral(graph.m_strY2ScaleMin),
        SqlLiteral(graph.m_strY2ScaleMax),
        "0",
        blank,
        Number(graph.m_bForceVarWidths),
        Number(graph.m_bSyncScales),
        "0",
        Number(graph.m_bForceNormalization),
        Number(graph.m_bForcePatterns),
        Number(graph.m_iTimeRangeDefault),
        "0",
        SqlLiteral(graph.m_strStackedField),
        StackedFilterText(graph.m_strStackedFilter),
        values.m_strTimestampSQL,
        creator.IsEmpty() ? blank : SqlLiteral(creator),
        blank,
        blank,
        blank,
        blank,
    };
    CString joined;
    for (const CString& value : row)
    {
        if (!joined.IsEmpty())
            joined += ", ";
        joined += value;
    }
    return joined;
}
