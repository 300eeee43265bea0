#include "ColumnSearchDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CodeLookups.h"
#include "GridPlacement.h"
#include "Quoting.h"
#include "SheetFactories.h"
#include "TextHelpers.h"
#include "WindowRouting.h"
#include "WritableCatalogue.h"

IMPLEMENT_DYNAMIC(CColumnSearchDlg, CVantrelDlg)

namespace
{
enum : int
{
    IDC_CS_TEXT = 1770,
    IDC_CS_NAME = 4179,
    IDC_CS_DESCRIPTION = 4073,
    IDC_CS_NAME_LABEL = 3573,
    IDC_CS_DESCRIPTION_LABEL = 3574,
    IDC_CS_LIST = 2348,
    IDC_CS_SEARCH = 7058,
    IDC_CS_MOVE = 7061,
    IDC_CS_DELETE = 1071,
};
constexpr const char* kSourcePrefix = "LOCAL_VANTREL_";
// The data source suffix of the dialog's own writable connections.
constexpr const char* kColumnsSuffix = "_COLUMNS";
// The list's columns; after "DB" they are the table's, COLOR shown as "RCCOLOR".
const char* const kHeadings[] = {"DB",          "RCNAM",       "RCDESC",    "RCCOLOR",      "PALETTE",
                                 "BORDERCOLOR", "BORDERWIDTH", "LINEWIDTH", "PATTERNINDEX", "LINESTYLE",
                                 "WIDGET",      "WIDGETCOLOR", "WIDGETSIZE"};
const char* const kFields[] = {"RCNAM",     "RCDESC",       "COLOR",     "PALETTE", "BORDERCOLOR", "BORDERWIDTH",
                               "LINEWIDTH", "PATTERNINDEX", "LINESTYLE", "WIDGET",  "WIDGETCOLOR", "WIDGETSIZE"};
enum Cell
{
    kDB,
    kName,
    kDescription,
    kColor,
    kPalette,
    kBorderColor,
    kBorderWidth,
    kLineWidth,
    kPattern,
    kLineStyle,
    kWidget,
    kWidgetColor
};

CString LineWidth(const CString& value)
{
    return value.IsEmpty() || value == "1" ? CString("2") : value;
}

// A number cell as the statement takes it: the text when it is a number, else the default.
CString NumberOr(const CString& value, const char* fallback)
{
    if (value.IsEmpty())
        return fallback;
    bool ok = false;
    value.Q().toDouble(&ok);
    return ok ? value : CString(fallback);
}

// The text as a LIKE pattern that holds it anywhere: its own %, _ and \ escaped.
CString ContainsPattern(const CString& text)
{
    CString escaped = text;
    escaped.Replace("\\", "\\\\");
    escaped.Replace("%", "\\%");
    escaped.Replace("_", "\\_");
    return "%" + escaped + "%";
}
} // namespace

BEGIN_MESSAGE_MAP(CColumnSearchDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_CS_SEARCH, OnSearch)
ON_BN_CLICKED(IDC_CS_MOVE, OnMoveToUI)
ON_BN_CLICKED(IDC_CS_DELETE, OnDeleteRows)
END_MESSAGE_MAP()

CColumnSearchDlg::CColumnSearchDlg(CWnd* parent) : CVantrelDlg(kTemplate, parent) {}

void CColumnSearchDlg::Install()
{
    RegisterDialogFactory("CColumnSearchDlg",
                          [](CWnd* owner)
                          {
                              CColumnSearchDlg dialog(owner);
                              return static_cast<int>(dialog.DoModal());
                          });
}

const std::vector<CString>& CColumnSearchDlg::DataSources()
{
    static const std::vector<CString> sources = []
    {
        std::vector<CString> names;
        for (const char* code : {"UI", "ZR", "BC", "CS", "DB", "QX", "VK", "ZG", "FZ", "GV", "PC", "SQ"})
            names.push_back(CString(kSourcePrefix) + code);
        return names;
    }();
    return sources;
}

CString CColumnSearchDlg::SearchCondition(const CString& name, const CString& description)
{
    CString condition;
    if (!name.IsEmpty())
        condition = " WHERE RCNAM = " + SqlLiteral(name);
    if (!description.IsEmpty())
        condition += CString(condition.IsEmpty() ? " WHERE " : " AND ") + "RCDESC LIKE " +
                     SqlLiteral(ContainsPattern(description)) + " ESCAPE '\\'";
    return condition;
}

BOOL CColumnSearchDlg::OnInitDialog()
{
    SetSmallIcon(kIcon);
    return CVantrelDlg::OnInitDialog();
}

void CColumnSearchDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CS_LIST, m_listCtrl);
    DDX_Text(pDX, IDC_CS_NAME, m_strName);
    DDX_Text(pDX, IDC_CS_DESCRIPTION, m_strDescription);
}

BOOL CColumnSearchDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    m_listCtrl.Init(this);
    for (const char* heading : kHeadings)
        m_listCtrl.AddColumn(heading, LVCFMT_LEFT);
    m_listCtrl.EndFill(TRUE);
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CColumnSearchDlg::OnSearch()
{
    UpdateData(TRUE);
    TrimUpper(m_strName);
    m_strDescription.TrimRight();
    if (m_strName.IsEmpty() && m_strDescription.IsEmpty())
        return;
    CWaitCursorOnUIThread wait(this);
    m_listCtrl.SetRedraw(FALSE);
    m_listCtrl.DeleteAllItems();
    const CString sql = "SELECT * FROM COLUMNDESCS" + SearchCondition(m_strName, m_strDescription);
    int row = 0;
    for (const CString& source : DataSources())
    {
        LookupRows rows;
        if (!CWritableCatalogue(GetSafeHwnd(), source.Right(2), kColumnsSuffix).Query(sql, this, rows))
            continue;
        for (size_t record = 0; record < rows.rows.size(); ++record)
        {
            if (rows.Value(record, "RCNAM").IsEmpty() && rows.Value(record, "RCDESC").IsEmpty())
                break;
            const int inserted = m_listCtrl.InsertItem(row, source.Right(2).GetString());
            if (inserted < 0)
                continue;
            int column = 1;
            for (const char* field : kFields)
            {
                const CString value = rows.Value(record, field);
                m_listCtrl.SetItemText(inserted, column, (column == kLineWidth ? LineWidth(value) : value).GetString());
                ++column;
            }
            ++row;
        }
    }
    m_listCtrl.EndFill(TRUE);
    m_listCtrl.SetRedraw(TRUE);
}

void CColumnSearchDlg::OnMoveToUI()
{
    std::vector<int> rows;
    m_listCtrl.GetSelectedRows(rows);
    for (const int row : rows)
    {
        const auto cell = [&](int column) { return m_listCtrl.GetItemText(row, column); };
        if (cell(kDB) == "UI")
            continue;
        // The UI database's table has no WIDGETSIZE; its columns are named, so their order does not matter.
        const CString insert =
            "INSERT INTO COLUMNDESCS (RCNAM, RCDESC, COLOR, PALETTE, BORDERCOLOR, BORDERWIDTH, LINEWIDTH, "
            "PATTERNINDEX, LINESTYLE, WIDGET, WIDGETCOLOR) VALUES(" +
            SqlLiteral(cell(kName)) + ", " + SqlLiteral(cell(kDescription)) + ", " + SqlLiteral(cell(kColor)) + ", " +
            SqlLiteral(cell(kPalette)) + ", " + NumberOr(cell(kBorderColor), "0") + ", " +
            NumberOr(cell(kBorderWidth), "1") + ", " + NumberOr(LineWidth(cell(kLineWidth)), "2") + ", " +
            NumberOr(cell(kPattern), "NULL") + ", " + NumberOr(cell(kLineStyle), "0") + ", " +
            SqlLiteral(cell(kWidget)) + ", " + SqlLiteral(cell(kWidgetColor)) + ")";
        if (!CWritableCatalogue(GetSafeHwnd(), "UI", kColumnsSuffix).Execute(insert, this, false))
            return;
    }
    OnDeleteRows();
}

void CColumnSearchDlg::OnDeleteRows()
{
    std::vector<int> rows;
    m_listCtrl.GetSelectedRows(rows);
    for (const int row : rows)
    {
        const CString code = m_listCtrl.GetItemText(row, kDB);
        if (code == "UI")
            continue;
        CWritableCatalogue(GetSafeHwnd(), code, kColumnsSuffix)
            .Execute("DELETE FROM COLUMNDESCS WHERE RCNAM = " + SqlLiteral(m_listCtrl.GetItemText(row, kName)), this,
                     true);
    }
    OnSearch();
}

void CColumnSearchDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 12;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = 10;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](int id, double first, double last, double row, double height = 1)
    { PlaceInColumns(*this, id, first, last, r + row, bFirstPass, height); };
    place(IDC_CS_TEXT, 0, 10, 0);
    place(IDC_CS_NAME_LABEL, 0, 2, 1);
    place(IDC_CS_NAME, 2, 7, 1);
    place(IDC_CS_SEARCH, 8, 10, 1);
    place(IDC_CS_DESCRIPTION_LABEL, 0, 2, 2);
    place(IDC_CS_DESCRIPTION, 2, 7, 2);
    place(IDC_CS_LIST, 0, 10, 3, 8);
    place(IDC_CS_MOVE, 4, 6, 11);
    place(IDC_CS_DELETE, 6, 8, 11);
    place(IDCANCEL, 8, 10, 11);
}
