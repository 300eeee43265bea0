// The query definition sheet: its statement wrap and field texts as rules, and the sheet
// itself opened from a report list's menu over a simulated host, answered by real clicks.
#include "OwnerDataViewFixture.h"

#include "FieldDefCriteria.h"
#include "ListCellDelegate.h"
#include "ListCommandIds.h"
#include "PopupChooser.h"
#include "QueryDefRules.h"
#include "QueryDefSheet.h"
#include "QueryDefSheetIds.h"
#include "QuerySheetClicks.h"
#include "ReportDefinitionServices.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <functional>

namespace
{
struct QuerySheetWrapsInstalled
{
    QuerySheetWrapsInstalled() { SetReportDefinitionLink(std::make_shared<CReportDefinitionServices>()); }
    ~QuerySheetWrapsInstalled() { SetReportDefinitionLink(nullptr); }
};

struct FieldState
{
    CString name;
    int hidden;
    bool operator==(const FieldState&) const = default;
};

std::vector<FieldState> Fields(const CVantrelQueryDefinition& definition)
{
    std::vector<FieldState> fields;
    for (const CFieldDefCriteria& field : definition.GetFieldDefs())
        fields.push_back({field.m_strFieldName, field.m_bHidden});
    return fields;
}
} // namespace

TEST(QueryDefRules, TheStatementIsWrappedOnceUnderTheFilterMarker)
{
    const struct
    {
        const char* sql;
        const char* where;
        const char* wrapped;
    } cases[] = {
        {"SELECT A, B FROM T ORDER BY A", " B > 5 ",
         "SELECT * FROM (SELECT A, B FROM T ORDER BY A)  GUI_FILTER WHERE B > 5  ORDER BY A"},
        {"SELECT A FROM T", "", "SELECT * FROM (SELECT A FROM T)  GUI_FILTER  "},
        // A common-table prefix stays in front.
        {"WITH X AS (SELECT A FROM T) --ENDWITH SELECT A FROM X", "",
         "WITH X AS (SELECT A FROM T) \r\n--ENDWITH\r\nSELECT * FROM ( SELECT A FROM X)  GUI_FILTER  "},
        // Unbalanced filters come back as "ERROR": the host refuses the statement.
        {"SELECT A FROM T", "ERROR", "SELECT * FROM (SELECT A FROM T)  GUI_FILTER WHERE ERROR "},
        {"SELECT * FROM (SELECT A FROM T)  GUI_FILTER WHERE A > 1", "A > 2",
         "SELECT * FROM (SELECT A FROM T)  GUI_FILTER WHERE A > 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QueryDefRules::WrapForFilters(c.sql, c.where), c.wrapped) << c.sql;
}

TEST(QueryDefRules, TheFieldColumnIsQualifiedAndANumberNameShowsTheDescription)
{
    CFieldDefCriteria plain("JOBNAME", "Job name");
    EXPECT_EQ(QueryDefRules::FieldColumnText(plain), "JOBNAME");
    plain.m_strQualifier = "A";
    EXPECT_EQ(QueryDefRules::FieldColumnText(plain), "A.JOBNAME");
    CFieldDefCriteria number("-1.25", "Ratio");
    EXPECT_EQ(QueryDefRules::FieldColumnText(number), "\"Ratio\"");
    CFieldDefCriteria longer("123456", "Count");
    EXPECT_EQ(QueryDefRules::FieldColumnText(longer), "123456");
}

TEST_F(OwnerDataViewTest, EditFieldsUntickingTwoFieldsRunsTheReportWithoutThem)
{
    ASSERT_NO_FATAL_FAILURE(LoadProgramResources());
    QuerySheetWrapsInstalled wraps;
    const CString sql = "SELECT N, N * 2 AS M, N + 1 AS P FROM QGPL/BIG WHERE N < 50";
    std::unique_ptr<CVantrelQueryDefinition> definition = Definition(sql);
    for (const char* name : {"N", "M", "P"})
        definition->AddFieldDef(CFieldDefCriteria(name, CString(name) + " value"));
    auto* manager = Start(sql, false, std::move(definition));
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    ASSERT_EQ(manager->GetColumns().size(), 3u);

    std::vector<CString> rowsShown;
    OnNextQuerySheet(
        [&rowsShown](CQueryDefSheet& sheet)
        {
            CVirtualCheckBoxListCtrl& list = sheet.GetFieldPage().m_list;
            for (int row = 0; row < list.GetItemCount(); ++row)
                rowsShown.push_back(list.GetItemText(row, CQueryDefFieldSelectionPage::kFieldColumn) +
                                    (list.GetCheck(row) ? "+" : "-"));
            ClickBox(list, 1);
            ClickBox(list, 2);
            ClickButton(sheet, IDOK);
        });
    ChooseFromNextPopup(ID_LIST_EDIT_FIELDS);
    RightClickThroughWindow(Table()->viewport(), Table()->visualRect(Table()->model()->index(0, 0)).center());
    EXPECT_EQ(rowsShown, (std::vector<CString>{"N+", "M+", "P+"}));
    ASSERT_TRUE(WaitForRuns(2)) << "OK ran the report again";
    EXPECT_EQ(manager->GetColumns().size(), 1u) << m_pDefinition->m_strSQL.ToStdString();
    EXPECT_EQ(m_pDefinition->m_strFieldList, "N");
    EXPECT_EQ(m_pDefinition->m_strHiddenFieldList, "M, P");
    EXPECT_THAT(m_pDefinition->m_strSQL.ToStdString(), ::testing::HasSubstr("GUI_FILTER"));
}

TEST_F(OwnerDataViewTest, CancelAndAnUnchangedOkLeaveTheReportsDefinitionAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(LoadProgramResources());
    QuerySheetWrapsInstalled wraps;
    const CString sql = "WITH T AS (SELECT N FROM QGPL/BIG WHERE N < 20)\r\n--ENDWITH\r\nSELECT N, N * 2 AS M FROM T";
    std::unique_ptr<CVantrelQueryDefinition> definition = Definition(sql);
    for (const char* name : {"N", "M"})
        definition->AddFieldDef(CFieldDefCriteria(name, name));
    auto* manager = Start(sql, false, std::move(definition));
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    const CString before = m_pDefinition->m_strSQL;
    const CString fieldList = m_pDefinition->m_strFieldList;
    const std::vector<FieldState> fields = Fields(*m_pDefinition);

    CString editedSql;
    OnNextQuerySheet(
        [&editedSql](CQueryDefSheet& sheet)
        {
            editedSql = sheet.GetEditedDefinition()->m_strSQL;
            ClickBox(sheet.GetFieldPage().m_list, 0);
            ClickButton(sheet, IDCANCEL);
        });
    m_pView->ShowQueryDefinitionSheet(0);
    EXPECT_THAT(editedSql.ToStdString(), ::testing::StartsWith("WITH T AS"));
    EXPECT_THAT(editedSql.ToStdString(), ::testing::HasSubstr("\r\n--ENDWITH\r\nSELECT * FROM ("));
    EXPECT_EQ(m_pDefinition->m_strSQL, before);
    EXPECT_EQ(m_pDefinition->m_strFieldList, fieldList);
    EXPECT_EQ(Fields(*m_pDefinition), fields);

    // OK without a change ends the sheet without running the report again.
    OnNextQuerySheet([](CQueryDefSheet& sheet) { ClickButton(sheet, IDOK); });
    m_pView->ShowQueryDefinitionSheet(0);
    EXPECT_EQ(m_pDefinition->m_strSQL, before);
    QCoreApplication::processEvents();
    EXPECT_EQ(Finished(), 1u);
}

namespace
{
// The report definitions' wraps with the detail reports they were asked to open.
class DetailRecordingServices : public CReportDefinitionServices
{
public:
    BOOL InstantiateReport(CVantrelQueryDefinition&, int reportId, const std::vector<int>& rows,
                           CVirtualDataManager* manager) override
    {
        m_vecCalls.push_back({reportId, rows, manager});
        return TRUE;
    }
    struct Call
    {
        int id;
        std::vector<int> rows;
        CVirtualDataManager* manager;
    };
    std::vector<Call> m_vecCalls;
};
} // namespace

TEST_F(OwnerDataViewTest, ADrillDownCommandThroughTheFrameOpensTheDetailReportOfTheSelectedRows)
{
    auto services = std::make_shared<DetailRecordingServices>();
    SetReportDefinitionLink(services);
    auto* manager = Start("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 10", true);
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    m_pChild->SendMessage(WM_COMMAND, 40123, 0);
    EXPECT_TRUE(services->m_vecCalls.empty()) << "nothing without a selection";

    QWidget* viewport = Table()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, Table()->visualRect(Table()->model()->index(1, 0)).center());
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier,
                      Table()->visualRect(Table()->model()->index(3, 0)).center());
    m_pChild->SendMessage(WM_COMMAND, 40123, 0);
    SetReportDefinitionLink(nullptr);
    ASSERT_EQ(services->m_vecCalls.size(), 1u);
    EXPECT_EQ(services->m_vecCalls[0].id, 40123);
    EXPECT_EQ(services->m_vecCalls[0].rows, (std::vector<int>{1, 3}));
    EXPECT_EQ(services->m_vecCalls[0].manager, manager);
}
