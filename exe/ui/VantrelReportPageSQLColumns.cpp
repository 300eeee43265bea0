#include "VantrelReportPageSQLColumns.h"

#include "CDataExchange.h"
#include "ODBCDataManager.h"
#include "SheetResourceIds.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CVantrelReportPageSQLColumns, CAppPropertyPage)

namespace
{
constexpr UINT kTextID = 1770;
constexpr UINT kDescriptionID = 4075;
constexpr UINT kSourceID = 4057;
constexpr UINT kServerJobLabelID = 1914;
constexpr UINT kServerJobID = 1787;
constexpr UINT kConnectionLabelID = 2317;
constexpr UINT kConnectionID = 2316;

struct ColumnHeading
{
    const char* text;
    int format;
    int width;
};
constexpr ColumnHeading kHeadings[] = {
    {"Column", LVCFMT_LEFT, 120},          {"Index", LVCFMT_RIGHT, 50},
    {"Data type", LVCFMT_LEFT, 90},        {"C data type", LVCFMT_LEFT, 110},
    {"Data type (numeric)", LVCFMT_RIGHT, 60}, {"SQL data type (numeric)", LVCFMT_RIGHT, 60},
    {"Description", LVCFMT_LEFT, 160},     {"Buffer length", LVCFMT_RIGHT, 60},
    {"Display size", LVCFMT_RIGHT, 60},
};

CString Number(int value)
{
    return CString::Formatted("%d", value);
}
} // namespace

CVantrelReportPageSQLColumns::CVantrelReportPageSQLColumns(CODBCDataManager* pDataManager)
    : CAppPropertyPage(pDataManager, IDD_REPORT_PAGE_COLUMNS, CString(), "CVantrelReportPageSQLColumns", "Halvos")
{
}

void CVantrelReportPageSQLColumns::DoDataExchange(CDataExchange* dx)
{
    CAppPropertyPage::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(kDescriptionID), m_strReportDesc);
    DDX_Text(dx, static_cast<int>(kSourceID), m_strSourceText);
    DDX_Text(dx, static_cast<int>(kServerJobID), m_strServerJob);
    DDX_Text(dx, static_cast<int>(kConnectionID), m_strConnectionIndex);
}

BOOL CVantrelReportPageSQLColumns::OnInitDialog()
{
    if (!m_lstColumns.GetSafeHwnd())
        m_lstColumns.SubclassDlgItem(kListID, this);
    return CAppPropertyPage::OnInitDialog();
}

void CVantrelReportPageSQLColumns::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dColumns = 10;
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const double f = m_grid.m_dRowFraction;
    const auto row = [&](UINT id, double left, double right, double top)
    { PlaceControl(static_cast<int>(id), left, top * f, right, (top + 1) * f, bFirstPass, top); };
    row(kTextID, 0, 1, r);
    row(kDescriptionID, 0, 1, r + 1);
    row(kSourceID, 0, 1, r + 2);
    row(kServerJobLabelID, 0, 0.15, r + 3);
    row(kServerJobID, 0.15, 0.6, r + 3);
    row(kConnectionLabelID, 0.6, 0.8, r + 3);
    row(kConnectionID, 0.8, 1, r + 3);
    if (m_lstColumns.GetSafeHwnd())
        PlaceControl(static_cast<int>(kListID), 0, (r + 4) * f, 1, 1, bFirstPass, r + 4, &m_lstColumns);
}

CString CVantrelReportPageSQLColumns::SourceAndTablesText(const CVantrelQueryDefinition& definition)
{
    CString text;
    const CString source = definition.GetDefinitionSourceText();
    if (!source.IsEmpty())
        text = source + "\r\n";
    const std::vector<CTableRef>& tables = definition.GetTableRefs();
    if (tables.empty())
        return text;
    text += "SQL tables and/or physical file members:\r\n";
    for (const CTableRef& table : tables)
    {
        text += "  " + table.m_strTableLibrary + "/" + table.m_strTable;
        if (!table.m_strAltTableName.IsEmpty() && table.m_iNameKind != 2 && table.m_strTable.GetLength() <= 10)
            text += " (" + table.m_strAltTableName + ")";
        text += "\r\n";
    }
    return text;
}

BOOL CVantrelReportPageSQLColumns::Refresh()
{
    // The report's own manager, whose run the page describes.
    CODBCDataManager* manager = m_pSourceManager && m_pSourceManager->IsValidDataManager() ? m_pSourceManager : nullptr;
    CVantrelQueryDefinition* definition = manager ? manager->m_pQueryDefinition : nullptr;
    if (!GetSafeHwnd() || !manager || !definition || !definition->IsValid())
        return CAppPropertyPage::Refresh();
    UpdateData(TRUE);
    if (m_strReportDesc.IsEmpty())
        m_strReportDesc = definition->m_strReportDesc;
    m_strServerJob = manager->m_strJobName;
    m_strConnectionIndex = Number(manager->m_iConnectionIndex);
    m_strSourceText = SourceAndTablesText(*definition);

    m_lstColumns.Init(this);
    m_lstColumns.DeleteAllItems();
    while (m_lstColumns.DeleteColumn(0))
    {
    }
    for (int i = 0; i < static_cast<int>(std::size(kHeadings)); ++i)
        m_lstColumns.InsertColumn(i, kHeadings[i].text, kHeadings[i].format, kHeadings[i].width);
    const std::vector<ColumnInfo>& columns = manager->GetColumns();
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
    {
        const ColumnInfo& column = columns[static_cast<size_t>(i)];
        CString description = manager->GetColumnCaption(i, FALSE);
        if (description == column.m_strName)
            description.Empty();
        const CString cells[] = {column.m_strName,
                                 Number(i),
                                 column.m_strTypeName,
                                 column.m_strCTypeName,
                                 Number(column.m_nConciseType),
                                 Number(column.m_nSQLType),
                                 description,
                                 Number(column.m_iLength),
                                 Number(column.m_nDisplaySize)};
        m_lstColumns.InsertItem(i, cells[0].GetString());
        for (int c = 1; c < static_cast<int>(std::size(cells)); ++c)
            m_lstColumns.SetItemText(i, c, cells[c].GetString());
    }
    m_lstColumns.EndFill(FALSE);
    UpdateData(FALSE);
    return CAppPropertyPage::Refresh();
}
