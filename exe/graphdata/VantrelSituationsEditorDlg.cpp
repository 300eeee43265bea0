#include "VantrelSituationsEditorDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "CRichEditCtrl.h"
#include "ComponentTypes.h"
#include "GraphPalettes.h"
#include "GraphQueries.h"
#include "HostNames.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "SituationCatalog.h"
#include "SituationsEditorIds.h"
#include "SqlMessages.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <QtWidgets/QColorDialog>

IMPLEMENT_DYNAMIC(CVantrelSituationsEditorDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelSituationsEditorDlg, CVantrelDlg)
ON_BN_CLICKED(1047, OnColorChange)
ON_BN_CLICKED(1157, OnShowHits)
ON_CBN_SELCHANGE(1204, OnExampleChanged)
ON_MESSAGE(WM_VANTREL_SQL_FINISHED, OnHitsFinished)
END_MESSAGE_MAP()

namespace
{
constexpr int kFirstUserID = 75;
constexpr int kLastUserID = 150;

std::function<bool(COLORREF&)> g_chooser;

// Digits only, blanks around allowed; the number or -1.
int SituationWholeNumber(CString text)
{
    text.Trim();
    if (text.IsEmpty() || text.GetLength() > 9)
        return -1;
    for (int i = 0; i < text.GetLength(); ++i)
        if (!text[i].isDigit())
            return -1;
    return TextToInt(text);
}

CString RandomColor()
{
    const int red = RandomGraphColorNumber(255);
    const int green = RandomGraphColorNumber(255);
    return CString::Formatted("%d, %d, %d", red, green, RandomGraphColorNumber(255));
}

} // namespace

CString CVantrelSituationsEditorDlg::ThreadsStatement(const CString& sql)
{
    return "SELECT A.*, (SELECT DISTINCT CASE WHEN TDETYPE = 'T' THEN CONCAT(TRIM(strip(TRIM(substr(TDEJOBNAME, 1, "
           "16)), t, X'00')), CONCAT(': ', CHAR(TASKCOUNT))) "
           // A 32-character key holds the name in 16; the older 26-character key in 10.
           "WHEN LENGTH(TDEJOBNAME) = 32 THEN CONCAT(TRIM(SUBSTR(TDEJOBNAME, 1, 16)), CONCAT(' / "
           "', CONCAT(TRIM(SUBSTR(TDEJOBNAME, 17, 10)), CONCAT(' / ', CONCAT(TRIM(SUBSTR(TDEJOBNAME, 27, 6)), "
           "CONCAT(': ', SUBSTR(CHAR(HEX(THREADID)), 9, 8))))))) "
           "ELSE CONCAT(TRIM(SUBSTR(TDEJOBNAME, 1, 10)), CONCAT(' / "
           "', CONCAT(TRIM(SUBSTR(TDEJOBNAME, 11, 10)), CONCAT(' / ', CONCAT(TRIM(SUBSTR(TDEJOBNAME, 21, 6)), "
           "CONCAT(': ', SUBSTR(CHAR(HEX(THREADID)), 9, 8))))))) END AS JTTHREAD FROM "
           "QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> WHERE A.TASKCOUNT = TASKCOUNT) AS JTTHREAD FROM (" +
           sql + ") A";
}

void CVantrelSituationsEditorDlg::SetColorChooser(std::function<bool(COLORREF& color)> chooser)
{
    g_chooser = std::move(chooser);
}

CVantrelSituationsEditorDlg::CVantrelSituationsEditorDlg(const CString& systemName, const CString& library,
                                                         const CString& collection, const CString& release,
                                                         int componentType, CWnd* parent, const CString& situationID)
    : CVantrelDlg(IDD_SITUATIONS_EDITOR, systemName, parent, FALSE), m_strLibrary(library),
      m_strCollection(collection), m_strRelease(release), m_iComponentType(componentType),
      m_strComponentCode(GetComponentCode(componentType)), m_strID(situationID), m_strColor(RandomColor()),
      m_strUserIDRange(CString::Formatted("%d - %d", kFirstUserID, kLastUserID))
{
}

CVantrelSituationsEditorDlg::~CVantrelSituationsEditorDlg()
{
    // The manager refers to the definition.
    m_pHitsDataManager.reset();
    m_pHitsDefinition.reset();
}

void CVantrelSituationsEditorDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, 1204, m_cbExamples);
    DDX_Control(dx, 2348, m_lstHits);
    DDX_Text(dx, 4141, m_strID);
    DDX_Check(dx, 7168, m_bHide);
    DDX_Text(dx, 1773, m_strColor);
    DDX_Text(dx, 4073, m_strName);
    DDX_Text(dx, 4074, m_strProblem);
    DDX_Text(dx, 4075, m_strResolution);
    DDX_Text(dx, 4106, m_strFilterValue);
    DDX_Text(dx, 4107, m_strFilterDesc);
    DDX_Text(dx, 4333, m_strSQL);
    DDX_Check(dx, 2854, m_bShowThreads);
}

BOOL CVantrelSituationsEditorDlg::DoInit()
{
    // The statements pump events while they run: the dialog counts as initialised only
    // once the members they fill are in the controls.
    if (!m_strID.IsEmpty())
        LoadSituation(m_strID);
    LoadExamples();
    if (m_strID.IsEmpty())
        ProposeNewID();
    ShowColorSample();
    return CVantrelDlg::DoInit();
}

void CVantrelSituationsEditorDlg::LoadSituation(CString strID)
{
    const int id = SituationWholeNumber(strID);
    if (id < 0)
        return;
    auto strip = [this]
    {
        m_strProblem = RemoveAllText(m_strProblem, "  Problem:  ");
        m_strResolution = RemoveAllText(m_strResolution, "  Resolution:  ");
    };
    LookupRows rows;
    if (id <= kFirstUserID &&
        RunGraphQuery("LOCAL_VANTREL_" + m_strComponentCode,
                      CString::Formatted("select * from SITUATIONS WHERE ID = %d", id), 1, this, rows) &&
        !rows.rows.empty())
    {
        m_strID = rows.Value(0, "ID");
        m_strName = rows.Value(0, "NAME");
        m_strKVDDefined = rows.Value(0, "KVDDEFINED");
        m_strProblem = rows.Value(0, "PROBDESC");
        m_strResolution = rows.Value(0, "RESOLDESC");
        m_strFilterValue = rows.Value(0, "FILTERDFT");
        m_strFilterDesc = rows.Value(0, "FILTERDESC");
        m_strColor = rows.Value(0, "COLOR");
        m_strSQL = rows.Value(0, "SQLSTMT");
        strip();
    }
    if (RunGraphQuery(kUserSituations,
                      CString::Formatted("select * from SITUATIONS WHERE ID = %d AND COMPID = ", id) +
                          SqlLiteral(m_strComponentCode),
                      1, this, rows) &&
        !rows.rows.empty())
    {
        auto take = [&rows](const char* column, CString& member)
        {
            const CString value = rows.Value(0, column);
            if (!value.IsEmpty())
                member = value;
        };
        if (!rows.Value(0, "HIDE").IsEmpty())
            m_bHide = TextToInt(rows.Value(0, "HIDE")) != 0;
        m_strID = CString::Formatted("%d", id);
        take("NAME", m_strName);
        take("PROBDESC", m_strProblem);
        take("RESOLDESC", m_strResolution);
        take("FILTERDFT", m_strFilterValue);
        take("FILTERDESC", m_strFilterDesc);
        take("COLOR", m_strColor);
        take("SQLSTMT", m_strSQL);
        strip();
    }
    if (GetSafeHwnd() && m_bInitDone)
    {
        ShowColorSample();
        UpdateData(FALSE);
    }
}

BOOL CVantrelSituationsEditorDlg::OnInitDialog()
{
    SetSmallIcon(IDI_SITUATIONS_EDITOR);
    const BOOL result = CVantrelDlg::OnInitDialog();
    SetWindowText(GetComponentName(m_iComponentType) + " Situations Editor");
    m_lstHits.Init(this);
    m_lstHits.m_nListKind = 18;
    const CString idTip = "Unique identifier for the situation (per component).  Use " + m_strUserIDRange +
                          " for user-defined situations.";
    const std::pair<int, CString> tips[] = {
        {3466, idTip},
        {4141, idTip},
        {1770, idTip},
        {7168, "Check this option to disable the situation from running."},
        {3001, "The graph background color for the situation."},
        {4025, "The graph background color for the situation."},
        {3341, "The name of the situation."},
        {4073, "The name of the situation."},
        {7420, "Describes the problem the situation addresses"},
        {4074, "Describes the problem the situation addresses"},
        {7421, "The recommended steps to resolve the problem."},
        {4075, "The recommended steps to resolve the problem."},
        {3426, "If defining a filter, then a <<FIILTER>> parameter marker must exist in the SQL statement or "
               "setting a value here will do nothing."},
        {4106, "If defining a filter, then a <<FIILTER>> parameter marker must exist in the SQL statement or "
               "setting a value here will do nothing."},
        {3427, "Filter description"},
        {4107, "Filter description"},
        {3413, "This option loads example SQL statements."},
        {1204, "This option loads example SQL statements."},
        {3542, "The SQL statement that runs via Situational Analysis."},
        {4333, "The SQL statement that runs via Situational Analysis."},
        {1772, "This option will show any hits in the current collection if the SQL statement is ran."},
        {2348, "This option will show any hits in the current collection if the SQL statement is ran."},
    };
    for (const auto& [id, text] : tips)
        AddToolTip(id, text, 0);
    if (m_iComponentType == 5)
    {
        if (CWnd* threads = GetDlgItem(2854))
            threads->ShowWindow(SW_HIDE);
        m_bShowThreads = FALSE;
    }
    return result;
}

void CVantrelSituationsEditorDlg::LoadExamples()
{
    m_cbExamples.ResetContent();
    m_arrExampleSQL.clear();
    if (m_strKVDDefined == "1")
    {
        if (auto* id = dynamic_cast<CEdit*>(GetDlgItem(4141)))
            id->SetReadOnly(TRUE);
        m_cbExamples.EnableWindow(FALSE);
    }
    CString sql = "select ID, NAME, SQLSTMT from SITUATIONS WHERE HIDE = 0 AND KVDDEFINED = 1 ";
    if (SituationWholeNumber(m_strRelease) >= 0)
    {
        const CString release = CString::Formatted("%d", SituationWholeNumber(m_strRelease));
        sql += " AND (MINVRM = 0 OR MINVRM <= " + release + ") " + " AND (MAXVRM = 0 OR MAXVRM >= " + release + ") ";
    }
    sql += "ORDER BY ID";
    LookupRows rows;
    if (!RunGraphQuery("LOCAL_VANTREL_" + m_strComponentCode, sql, 99, this, rows))
        return;
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        m_cbExamples.AddString(rows.Value(row, "NAME").ToUtf8().constData());
        m_arrExampleSQL.push_back(rows.Value(row, "SQLSTMT"));
    }
    if (!m_arrExampleSQL.empty())
    {
        m_bFillingExamples = true;
        m_cbExamples.SetCurSel(0);
        m_bFillingExamples = false;
    }
}

void CVantrelSituationsEditorDlg::ProposeNewID()
{
    LookupRows rows;
    int next = 0;
    if (RunGraphQuery(kUserSituations,
                      "select MAX(ID) + 1 AS NEXTID from SITUATIONS WHERE COMPID = " + SqlLiteral(m_strComponentCode),
                      1, this, rows) &&
        !rows.rows.empty())
        next = TextToInt(rows.Value(0, "NEXTID"));
    m_strID = CString::Formatted("%d", next < kFirstUserID ? kFirstUserID : next);
}

void CVantrelSituationsEditorDlg::ShowColorSample()
{
    if (auto* sample = dynamic_cast<CRichEditCtrl*>(GetDlgItem(4025)))
        sample->SetBackgroundColor(FALSE, RGBFromText(m_strColor));
}

void CVantrelSituationsEditorDlg::OnColorChange()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelSituationsEditorDlg::OnColorChange");
    UpdateData(TRUE);
    COLORREF color = RGBFromText(m_strColor);
    bool chosen = false;
    if (g_chooser)
        chosen = g_chooser(color);
    else
    {
        const QColor picked = QColorDialog::getColor(QColor(GetRValue(color), GetGValue(color), GetBValue(color)),
                                                     GetWidget());
        chosen = picked.isValid();
        if (chosen)
            color = RGB(picked.red(), picked.green(), picked.blue());
    }
    if (!chosen)
        return;
    m_strColor = CString::Formatted("%d,%d,%d", GetRValue(color), GetGValue(color), GetBValue(color));
    ShowColorSample();
    UpdateData(FALSE);
}

void CVantrelSituationsEditorDlg::OnExampleChanged()
{
    if (m_bFillingExamples)
        return;
    UpdateData(TRUE);
    const int selected = m_cbExamples.GetCurSel();
    if (selected >= 0 && static_cast<size_t>(selected) < m_arrExampleSQL.size())
        m_strSQL = m_arrExampleSQL[static_cast<size_t>(selected)];
    UpdateData(FALSE);
}

void CVantrelSituationsEditorDlg::OnShowHits()
{
    UpdateData(TRUE);
    if (m_strSQL.Find("<<FILTER>>") >= 0 && m_strFilterValue.IsEmpty())
    {
        ShowMessageBox(GetSafeHwnd(),
                       "The SQL statement contains a <<FILTER>> parameter but the filter value field is blank.  A "
                       "value must be given in order to continue.",
                       MB_ICONINFORMATION, CString(), 0, 0, FALSE);
        return;
    }
    CWaitCursorOnUIThread wait(this);
    m_pHitsDataManager.reset();
    m_pHitsDefinition.reset();
    m_pHitsDefinition = std::make_unique<CVantrelQueryDefinition>(m_strSystemName, m_strLibrary, CString(),
                                                                  m_strCollection);
    m_pHitsDefinition->SetOwnerWnd(this);
    m_pHitsDefinition->m_iComponentType = m_iComponentType;
    CString sql = m_strSQL;
    sql.Replace("<<FILTER>>", m_strFilterValue);
    if (m_bShowThreads && sql.Find("0 AS TASKCOUNT") < 0)
        sql = ThreadsStatement(sql);
    m_pHitsDefinition->SetSQL(sql);
    m_pHitsDefinition->m_ReportRecord.m_strReportCategory = "SUM";
    m_pHitsDefinition->SetCollectionAndLibrary(m_strCollection, m_strLibrary);
    // The collection's names go into the statement and its aliases are made on the run.
    m_pHitsDefinition->PrepareDefinition();
    m_pHitsDataManager = std::make_unique<CODBCDataManager>(m_pHitsDefinition.get(), this, TRUE, 0, CString(), FALSE,
                                                            FALSE, nullptr, nullptr, FALSE);
    m_lstHits.AttachDataManager(m_pHitsDataManager.get(), &m_lstHits, this);
    ClearLoadingMessage();
}

LRESULT CVantrelSituationsEditorDlg::OnHitsFinished(WPARAM wParam, LPARAM lParam)
{
    // The hits' manager belongs to the dialog; its rows are the list's.
    return m_pHitsDataManager && m_lstHits.GetSafeHwnd() ? m_lstHits.OnRunSQLThreadFinished(wParam, lParam) : 0;
}

CString CVantrelSituationsEditorDlg::CheckSituation(int& control) const
{
    control = 0;
    const int id = SituationWholeNumber(m_strID);
    if (id < 1 || id > kLastUserID)
    {
        control = 4141;
        return CString::Formatted("The ID must be between %d and %d for for user-defined situations", kFirstUserID,
                                  kLastUserID);
    }
    const std::pair<const CString*, std::pair<int, const char*>> blanks[] = {
        {&m_strName, {4073, "Name cannot be blank"}},
        {&m_strProblem, {4074, "Problem description cannot be blank"}},
        {&m_strResolution, {4075, "Resolution description cannot be blank"}},
    };
    for (const auto& [text, check] : blanks)
        if (text->IsEmpty())
        {
            control = check.first;
            return check.second;
        }
    CString select = StripSQLComments(m_strSQL);
    select.MakeUpper();
    if (const int from = select.Find("FROM "); from >= 0)
        select = select.Left(from);
    auto lacks = [&select](std::initializer_list<const char*> columns)
    {
        for (const char* column : columns)
            if (select.Find(column) < 0)
                return true;
        return false;
    };
    if (m_strComponentCode == "VK")
    {
        if (lacks({"ID", "TASKCOUNT", "TOTAL", "INTERVAL"}))
        {
            control = 4333;
            return "The SQL statement must return columns: ID, TASKCOUNT, TOTAL, INTERVAL.";
        }
    }
    else if (m_strComponentCode == "CS")
    {
        if (lacks({"ID", "OBJID", "VALUE", "OBJIDTYPE", "TOTAL", "INTERVAL"}))
        {
            control = 4333;
            return "The SQL statement must return columns: ID, INTERVAL, OBJID, OBJIDTYPE, VALUE, TOTAL.";
        }
    }
    else
        return "This option not supported for " + GetComponentName(m_iComponentType);
    if (m_strSQL.Find(m_strID + " AS ID") < 0)
    {
        control = 4333;
        return "The 1st column in the SQL statement must be '" + m_strID + " AS ID'.";
    }
    CString name = m_strName;
    name.Trim();
    if (name.IsEmpty() || name.GetLength() > 255)
    {
        control = 4073;
        return "The name cannot be blank or greater than 255 characters long.";
    }
    return CString();
}

BOOL CVantrelSituationsEditorDlg::SaveSituation()
{
    const CString id = CString::Formatted("%d", SituationWholeNumber(m_strID));
    const CString component = SqlLiteral(m_strComponentCode);
    const CString insert =
        "INSERT INTO SITUATIONS(ID, COMPID, HIDE, KVDDEFINED, NAME, PROBDESC, RESOLDESC, COLOR, PATTERN, FILTERABLE, "
        "FILTERDESC, FILTERDFT, SQLSTMT, RESERVED1, RESERVED2, RESERVED3, RESERVED4, RESERVED5) VALUES (" +
        id + ", " + component + ", " + (m_bHide ? "1" : "0") + ", 0, " + SqlLiteral(m_strName) + ", " +
        SqlLiteral(RemoveApostrophes(m_strProblem)) + ", " + SqlLiteral(RemoveApostrophes(m_strResolution)) + ", " +
        SqlLiteral(m_strColor) + ", ' ', " + (m_strFilterValue.IsEmpty() ? "0" : "1") + ", " +
        SqlLiteral(m_strFilterDesc) + ", " + SqlLiteral(m_strFilterValue) + ", " + SqlLiteral(m_strSQL) +
        ", ' ', ' ', ' ', ' ', ' ')";
    // Every earlier row of the ID goes with the insert, or nothing changes.
    CVantrelQueryDefinition definition(kUserSituations, CString(), CString(), CString());
    CODBCDataManager manager(&definition, this, FALSE, 5, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    return manager.ExecuteInOneUnitOfWork(
        {"DELETE FROM SITUATIONS WHERE ID = " + id + " AND COMPID = " + component, insert}, TRUE);
}

void CVantrelSituationsEditorDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    TrimUpper(m_strID);
    for (CString* text : {&m_strName, &m_strProblem, &m_strResolution, &m_strFilterValue, &m_strFilterDesc})
        text->Trim();
    int control = 0;
    const CString error = CheckSituation(control);
    if (!error.IsEmpty())
    {
        SetError(error, 0, control, 0, FALSE, FALSE);
        if (CWnd* field = control ? GetDlgItem(control) : nullptr)
            field->SetFocus();
        return;
    }
    if (!SaveSituation())
    {
        SetError("Unable to save the situation to Situations.mdb", 0, 0, 0, FALSE, FALSE);
        return;
    }
    CVantrelDlg::OnOK();
}

void CVantrelSituationsEditorDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 28;
    constexpr double columns = 8;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](int id, double firstColumn, double lastColumn, double row, double height = 1)
    {
        PlaceControl(id, firstColumn / columns, (r + row) / rows, (lastColumn + 1) / columns,
                     (r + row + height) / rows, bFirstPass, r + row);
    };
    place(3466, 0, 0, 0);
    place(4141, 1, 1, 0);
    place(1770, 2, 3, 0);
    place(7168, 4, 5, 0);
    place(IDOK, 7, 7, 0);
    place(3001, 0, 0, 1);
    place(4025, 1, 1, 1);
    place(1047, 2, 2, 1);
    place(1773, 3, 5, 1);
    place(IDCANCEL, 7, 7, 1);
    place(3341, 0, 0, 2);
    place(4073, 1, 7, 2);
    place(7420, 0, 7, 3);
    place(4074, 0, 7, 4, 3);
    place(7421, 0, 7, 7);
    place(4075, 0, 7, 8, 3);
    place(3426, 0, 0, 11);
    place(4106, 1, 2, 11);
    place(3427, 3, 3, 11);
    place(4107, 4, 7, 11);
    place(3413, 0, 0, 12);
    place(1204, 1, 7, 12);
    place(3542, 0, 3, 13);
    place(1771, 4, 7, 13);
    place(4333, 0, 7, 14, 6);
    place(1772, 0, 3, 20);
    place(2854, 4, 5, 20);
    place(1157, 6, 7, 20);
    PlaceControl(2348, 0, (r + 21) / rows, 1, 1, bFirstPass, r + 21, nullptr, 1);
}
