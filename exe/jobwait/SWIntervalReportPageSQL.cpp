#include "SWIntervalReportPageSQL.h"

#include "AppLog.h"
#include "IntervalPageRows.h"
#include "fklco.h"
#include "CDataExchange.h"
#include "CollectionPageEntry.h"
#include "ODBCDataManager.h"
#include "RunSQLScripts.h"
#include "SWIntervalReportPropSheet.h"
#include "TextHelpers.h"
#include "UiIds.h"
#include "VantrelPreferences.h"
#include "VorskDataDefinition.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSWIntervalReportPageSQL, CSWIntervalReportPage)

BEGIN_MESSAGE_MAP(CSWIntervalReportPageSQL, CSWIntervalReportPage)
ON_BN_CLICKED(CSWIntervalReportPageSQL::kShowHostVars, OnShowHostVars)
ON_CBN_SELCHANGE(CSWIntervalReportPageSQL::kOtherInfoMode, OnOtherInfoModeChanged)
ON_BN_CLICKED(CSWIntervalReportPageSQL::kLaunch, OnLaunchSQL)
// Before the base page's entry: the button and the client menu copy the metrics list's hash.
ON_COMMAND(CSWIntervalReportPageSQL::kCopyHash, OnCopyMetricsQROHash)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kShowHostVarsPreference = "VKShowHostVars";
constexpr const char* kOtherInfoModePreference = "VKSQLOtherInfoMode";

// The metrics of the interval: row name and column.
const std::pair<const char*, const char*> kSQLMetrics[] = {
    {"QRO hash", "QRO_HASH"},
    {"Plan ID", "PLANID"},
    {"Client accounting string", "PRCAS"},
    {"Client application name", "PRCAN"},
    {"Client program ID", "PRCPI"},
    {"Client user ID", "PRCUI"},
    {"Client workstation name", "PRCWN"},
    {"Client interface name", "PRITFN"},
    {"Client interface type", "PRITFT"},
    {"Client interface level", "PRITFL"},
    {"Client IP address", "PRIPSJ"},
    {"SQL statements executed", "JBSQLSTMT"},
    {"SQL statements in progress (at snapshot)", "SQLINTHRD"},
    {"SQL logical reads", "JBLRDSQL"},
    {"SQL logical reads per second", "JBLRDSQLRATE"},
    {"SQL logical writes", "JBLWTSQL"},
    {"SQL logical writes per second", "JBLWTSQLRATE"},
    {"SQL logical updates and deletes", "JBDBUSQL"},
    {"SQL logical updates and deletes per second", "JBDBUSQLRATE"},
    {"SQL-file full opens", "SQLOPENS"},
    {"SQL-file full opens per second", "SQLOPENSRATE"},
    {"SQL-file pseudo opens", "SQLPOPENS"},
    {"SQL-file pseudo opens per second", "SQLPOPENSRATE"},
    {"Native DB file full opens", "NSQLOPENS"},
    {"Native DB file full opens per second", "NSQLOPENSRATE"},
    {"Fully opened SQL cursors", "OPENCURSOR"},
    {"Psuedo closed SQL cursors", "PSUCLOCURS"},
    {"SQL PAS compressions", "JBPASCMP"},
    {"SQL package compressions", "JBPKGCMP"},
    {"Host variables", "HOSTREAL"},
    {"Remote DBS name", "RDBSNAME"},
    {"Package library", "PKGLIB"},
    {"Package name", "PKGNAME"},
    {"Package source library", "SRCLIB"},
    {"Package source file", "SRCFILE"},
    {"Package source member", "SRCMBR"},
    {"Package source date", "SRCDATE"},
    {"VK SQL retrieval error code?", "SQRESERVE3"},
    {"SQL file reserved #2", "SQRESERVE2"},
    {"SQL file reserved #1", "SQRESERVE1"},
};

CString Column(CODBCDataManager& manager, const char* column)
{
    CString value;
    if (manager.FindColumn(column) >= 0)
        manager.GetFieldValue(column, value);
    return value.Trim();
}
} // namespace

CSWIntervalReportPageSQL::CSWIntervalReportPageSQL(CODBCDataManager* pDataManager)
    : CSWIntervalReportPage(pDataManager, kTemplateID, "CSWIntervalReportPageSQL"),
      m_editStatement(1, this)
{
    m_bShowHostVars = CVantrelPreferences::GetInt(kShowHostVarsPreference, 1);
    m_iOtherInfoMode = CVantrelPreferences::GetInt(kOtherInfoModePreference, 1);
    m_bShowHostVarsAtStart = m_bShowHostVars;
    m_iOtherInfoModeAtStart = m_iOtherInfoMode;
}

CSWIntervalReportPageSQL::~CSWIntervalReportPageSQL()
{
    if (m_bShowHostVars != m_bShowHostVarsAtStart)
        CVantrelPreferences::SetInt(kShowHostVarsPreference, m_bShowHostVars, TRUE);
    if (m_iOtherInfoMode != m_iOtherInfoModeAtStart)
        CVantrelPreferences::SetInt(kOtherInfoModePreference, m_iOtherInfoMode, TRUE);
    // Each manager reads its definition while it goes: it goes first.
    if (m_pOtherInfoDM && m_listOtherInfo.GetSafeHwnd())
        m_listOtherInfo.DetachListWindow();
    delete m_pOtherInfoDM;
    delete m_pOtherInfoQD;
    delete m_pStatementDM;
    delete m_pStatementQD;
    delete m_pHostVarDM;
    delete m_pHostVarQD;
}

CString CSWIntervalReportPageSQL::GetSystemName() const
{
    return m_pParentQD ? m_pParentQD->m_strSystemName : CString();
}

CString CSWIntervalReportPageSQL::GetCollectionName() const
{
    return m_pParentQD ? m_pParentQD->GetCollectionName() : CString();
}

CString CSWIntervalReportPageSQL::GetLibraryName() const
{
    return m_pParentQD ? m_pParentQD->GetLibraryName() : CString();
}

void CSWIntervalReportPageSQL::DoDataExchange(CDataExchange* pDX)
{
    CSWIntervalReportPage::DoDataExchange(pDX);
    if (GetDlgItem(kMetrics) && !m_listMetrics.GetSafeHwnd())
        DDX_Control(pDX, kMetrics, m_listMetrics);
    if (GetDlgItem(kStatement) && !m_editStatement.GetSafeHwnd())
        DDX_Control(pDX, kStatement, m_editStatement);
    if (GetDlgItem(kStatement))
        DDX_Text(pDX, kStatement, m_strStatement);
    if (GetDlgItem(kShowHostVars))
        DDX_Check(pDX, kShowHostVars, m_bShowHostVars);
    if (GetDlgItem(kOtherInfoMode) && !m_comboOtherInfo.GetSafeHwnd())
        DDX_Control(pDX, kOtherInfoMode, m_comboOtherInfo);
    if (GetDlgItem(kOtherInfo) && !m_listOtherInfo.GetSafeHwnd())
        DDX_Control(pDX, kOtherInfo, m_listOtherInfo);
}

void CSWIntervalReportPageSQL::InitResizeLayout(BOOL bFirstPass)
{
    CSWIntervalReportPage::InitResizeLayout(bFirstPass);
    if (!m_bJobWaitData)
        return;
    // The page's column stops are tenths of its width.
    const auto stop = [](int k) { return k / 10.0; };
    const double band = m_dCurrentRow + GeneralInfoRows();
    const struct
    {
        UINT id;
        int first;
        int last;
    } bandControls[] = {{kLaunch, 0, 1}, {kShortenedNote, 1, 2}, {kShowHostVars, 2, 6}, {kOtherInfoMode, 6, 8},
                        {kCopyHash, 8, 10}};
    for (const auto& control : bandControls)
        PlaceInRows(static_cast<int>(control.id), stop(control.first), stop(control.last), band, band + 1,
                    bFirstPass);
    for (UINT id : {kStatement, kMetrics, kOtherInfo})
        PlaceInRows(static_cast<int>(id), id == kStatement ? 0 : stop(4), id == kStatement ? stop(4) : 1, band + 1,
                    m_grid.m_dRows, bFirstPass);
}

BOOL CSWIntervalReportPageSQL::OnInitDialog()
{
    if (!CSWIntervalReportPage::OnInitDialog() || !GetIntervalSheet())
        return FALSE;
    UpdatePageData(FALSE);
    if (m_listMetrics.GetSafeHwnd())
    {
        m_listMetrics.Init(this);
        m_listMetrics.AddColumn("Description", LVCFMT_LEFT);
        m_listMetrics.AddColumn("Value", LVCFMT_LEFT);
    }
    if (auto* vorsk = dynamic_cast<CVorskDataDefinition*>(m_pParentQD))
    {
        m_bHasHostVariables = vorsk->HasHostVariables();
        m_bHasOpenCursors = vorsk->HasOpenCursors();
        m_bHasPreparedStatementAreas = vorsk->m_strCategoryVersionSQL.Find(", 40") >= 0;
    }
    if (m_comboOtherInfo.GetSafeHwnd())
    {
        const std::pair<const char*, bool> modes[] = {{"SQL related metrics", true},
                                                      {"SQL related metrics + host variables", m_bHasHostVariables},
                                                      {"Open cursor lists", m_bHasOpenCursors},
                                                      {"Prepared statement areas", m_bHasPreparedStatementAreas}};
        int selected = -1;
        for (int mode = 0; mode < 4; ++mode)
            if (modes[mode].second)
            {
                const int index = m_comboOtherInfo.AddString(modes[mode].first);
                m_comboOtherInfo.SetItemData(index, static_cast<DWORD_PTR>(mode));
                if (mode == m_iOtherInfoMode)
                    selected = index;
            }
        m_comboOtherInfo.SetCurSel(selected >= 0 ? selected : 0);
    }
    UpdatePageData(FALSE);
    return TRUE;
}

BOOL CSWIntervalReportPageSQL::DoInit()
{
    if (!CSWIntervalReportPage::DoInit())
        return FALSE;
    return m_bJobWaitData ? Refresh() : FALSE;
}

BOOL CSWIntervalReportPageSQL::IsSQLRunning()
{
    return CSWIntervalReportPage::IsSQLRunning() || (m_pHostVarDM && m_pHostVarDM->IsBusy()) ||
           (m_pStatementDM && m_pStatementDM->IsBusy()) || (m_pOtherInfoDM && m_pOtherInfoDM->IsBusy());
}

void CSWIntervalReportPageSQL::ClearPageData()
{
    m_arrHostVars.clear();
    m_arrStatementParts.clear();
    m_strHostVarCount.Empty();
    m_strStatement.Empty();
}

CString CSWIntervalReportPageSQL::CatalogStatement(const CString& strReportID)
{
    const CCollectionPageEntry found = FindCollectionPageEntry(*m_pParentQD, strReportID);
    const CReportCatalogEntry* entry = found.m_pEntry;
    if (!entry)
    {
        VANTREL_LOG("Unable to load SQL statement: Category COL, ID " + strReportID, LOG_ERROR,
                    "CSWIntervalReportPageSQL::Refresh");
        return CString();
    }
    return entry->m_strSQL;
}

void CSWIntervalReportPageSQL::AddMetricRow(const CString& name, const CString& value, bool force)
{
    if (!m_listMetrics.GetSafeHwnd() || (!force && (value.IsEmpty() || value == "0")))
        return;
    const int row = m_listMetrics.InsertItem(m_listMetrics.GetItemCount(), name.GetString());
    m_listMetrics.SetItemText(row, 1, value.GetString());
}

BOOL CSWIntervalReportPageSQL::Refresh()
{
    if (!CSWIntervalReportPage::Refresh() || !GetIntervalSheet() || !m_pParentQD)
        return FALSE;
    ClearPageData();
    CString statement = CatalogStatement("10");
    if (statement.IsEmpty())
        return FALSE;
    if (m_strPageTaskCount.IsEmpty() && !m_strPageStackRRN.IsEmpty())
        m_strPageTaskCount = " (SELECT TASKCOUNT FROM QTEMP/QAPYVKSTK_<<LIBNAME>>_<<MBRNAME>> STK WHERE RRN(STK) = " +
                             m_strPageStackRRN + ") ";
    statement.Replace("<<TASKCOUNT>>", m_strPageTaskCount);
    // One row per interval of the thread, read once per thread.
    if (!m_pStatementDM || m_strStatementTask != m_strPageTaskCount)
    {
        delete m_pStatementDM;
        m_pStatementDM = nullptr;
        delete m_pStatementQD;
        m_pStatementQD = m_pParentQD->CreateNewDefinition();
        m_pStatementQD->m_strReportCategory = "COL";
        m_pStatementQD->SetParameterizedSQL(statement);
        m_pStatementQD->SetSQL(statement);
        m_pStatementQD->PrepareDefinition();
        m_pStatementDM = new CODBCDataManager(m_pStatementQD, this, FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr,
                                              TRUE);
        m_pStatementDM->RetrieveAllRecordsIntoCache(FALSE, 1000000, FALSE, FALSE, FALSE, -1);
        m_pStatementDM->m_bRunning.exchange(false);
        m_strStatementTask = m_strPageTaskCount;
        if (m_pStatementDM->IsCanceled())
        {
            ShowStatementError("SQL statement in Interval Details failed", m_pStatementDM->GetLastErrorText(),
                               m_pStatementQD->m_strSQL, m_pStatementDM->GetSystemName());
            m_strStatementTask.Empty();
            VANTREL_LOG("CSWIntervalReportPageSQL::Refresh() failed - InitializePageDM return FALSE", LOG_ERROR,
                        "CSWIntervalReportPageSQL::Refresh");
            return FALSE;
        }
    }
    if (m_listMetrics.GetSafeHwnd())
        m_listMetrics.DeleteAllItems();
    long row = -1;
    for (long i = 0; i < m_pStatementDM->GetRecordCount(); ++i)
    {
        CString interval;
        m_pStatementDM->GetFieldValue("INTERVAL", interval, i);
        if (interval.Trim() == m_strInterval)
            row = i;
    }
    if (row < 0)
    {
        VANTREL_LOG("No data found", LOG_ERROR, "CSWIntervalReportPageSQL::Refresh");
        RenderStatement(CString());
        return FALSE;
    }
    m_pStatementDM->m_lCurrentRow = row;
    CODBCDataManager& data = *m_pStatementDM;
    m_iStatementLength = std::max(TextToInt(Column(data, "SQLSTMTLEN")), TextToInt(Column(data, "SQLSTMTLEN2")));
    if (m_iStatementLength < 1)
        m_iStatementLength = kDefaultStatementLength;
    CString first;
    data.GetFieldValue("SQLSTMT", first);
    m_arrStatementParts.push_back(first);
    if (CString second = Column(data, "SQLSTMT2"); !second.IsEmpty())
        m_arrStatementParts.push_back(second);
    const bool shortened = TextToInt(data.m_strMaxFieldBytes) > 0 && TextToInt(data.m_strMaxFieldBytes) < m_iStatementLength;
    m_editStatement.m_bStatementShortened = shortened;
    if (CWnd* note = GetDlgItem(kShortenedNote))
        note->ShowWindow(shortened ? SW_SHOW : SW_HIDE);
    for (const auto& [name, column] : kSQLMetrics)
        AddMetricRow(name, Column(data, column), false);
    CString hostCount = Column(data, "HOSTREAL");
    if (hostCount.IsEmpty())
        hostCount = "0";
    if (TextToInt(hostCount) >= TextToInt(m_strHostVarCount))
        m_strHostVarCount = hostCount;
    if (m_bShowHostVars && m_bHasHostVariables && TextToInt(m_strHostVarCount) > 0 && !ReadHostVariables())
        return FALSE;
    if (!ShowOtherInfo())
        return FALSE;
    RenderStatement(CString());
    UpdatePageData(FALSE);
    return TRUE;
}

BOOL CSWIntervalReportPageSQL::ReadHostVariables()
{
    CString statement = CatalogStatement("11");
    if (statement.IsEmpty())
        return FALSE;
    statement.Replace("<<TASKCOUNT>>", m_strPageTaskCount);
    statement.Replace("<<INTERVAL>>", m_strInterval);
    if (!m_pHostVarQD)
        m_pHostVarQD = m_pParentQD->CreateNewDefinition();
    m_pHostVarQD->SetParameterizedSQL(statement);
    m_pHostVarQD->SetSQL(statement);
    m_pHostVarQD->m_strReportCategory = "COL";
    m_pHostVarQD->PrepareDefinition();
    delete m_pHostVarDM;
    m_pHostVarDM = new CODBCDataManager(m_pHostVarQD, this, FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr, TRUE);
    const BOOL read = m_pHostVarDM->RetrieveAllRecordsIntoCache(FALSE, 100, FALSE, FALSE, FALSE, -1);
    m_pHostVarDM->m_bRunning.exchange(false);
    if (!m_pHostVarDM->HasConnection())
        return FALSE;
    const CString operation = "Retrieve host variables for taskcount " + m_strPageTaskCount + ", interval " + m_strInterval;
    if (!read || m_pHostVarDM->IsCanceled())
    {
        VANTREL_LOG(operation + " failed: " + m_pHostVarDM->GetLastErrorText(), LOG_ERROR,
                    "CSWIntervalReportPageSQL::Refresh");
        m_pHostVarDM->CloseCursor();
        ClearPageData();
        return TRUE;
    }
    for (m_pHostVarDM->MoveFirstRow(); !m_pHostVarDM->IsEOF(); m_pHostVarDM->MoveNextRow())
    {
        const CString number = Column(*m_pHostVarDM, "HDATANUM");
        CString value;
        m_pHostVarDM->GetFieldValue("HDATA", value);
        if (m_iOtherInfoMode == 1 && !number.IsEmpty())
            AddMetricRow("Host variable " + number + ", " + Column(*m_pHostVarDM, "HTYPEDESC"), value, true);
        SQLHostVariable variable;
        variable.m_dNumber = TextToDouble(number);
        variable.m_dType = TextToDouble(Column(*m_pHostVarDM, "HVARTYPE"));
        variable.m_strValue = value;
        if (variable.m_dNumber != 0)
            m_arrHostVars.push_back(variable);
    }
    return TRUE;
}

BOOL CSWIntervalReportPageSQL::ShowOtherInfo()
{
    const bool report = (m_iOtherInfoMode == 2 && m_bHasOpenCursors) ||
                        (m_iOtherInfoMode == 3 && m_bHasPreparedStatementAreas);
    if (report && m_listOtherInfo.GetSafeHwnd())
    {
        const CString id = m_iOtherInfoMode == 2 ? "12" : "13";
        CString statement = CatalogStatement(id);
        if (statement.IsEmpty())
            return FALSE;
        statement.Replace("<<TASKCOUNT>>", m_strPageTaskCount);
        statement.Replace("<<INTERVAL>>", m_strInterval);
        if (!m_pOtherInfoQD)
        {
            m_pOtherInfoQD = m_pParentQD->CreateNewDefinition();
            m_pOtherInfoQD->m_strReportCategory = "COL";
        }
        m_pOtherInfoQD->ResetSQL();
        m_pOtherInfoQD->SetSQL(statement);
        m_pOtherInfoQD->PrepareDefinition();
        if (!m_pOtherInfoDM)
            m_pOtherInfoDM = new CODBCDataManager(m_pOtherInfoQD, this, TRUE, 0, CString(), FALSE, FALSE, nullptr,
                                                  nullptr, FALSE);
        else
            m_listOtherInfo.DetachListWindow();
        m_listMetrics.ShowWindow(SW_HIDE);
        m_listOtherInfo.AttachDataManager(m_pOtherInfoDM, &m_listOtherInfo, this);
        m_listOtherInfo.ShowWindow(SW_SHOW);
    }
    else if (m_iOtherInfoMode < 2 && m_listMetrics.GetSafeHwnd())
    {
        m_listMetrics.ShowWindow(SW_SHOW);
        if (m_listOtherInfo.GetSafeHwnd())
            m_listOtherInfo.ShowWindow(SW_HIDE);
        m_listMetrics.AutoSizeColumns(TRUE, TRUE);
    }
    return TRUE;
}

LRESULT CSWIntervalReportPageSQL::OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam)
{
    if (m_listOtherInfo.GetSafeHwnd())
        m_listOtherInfo.PostMessage(WM_VANTREL_RUN_SQL_FINISHED, wParam, lParam);
    if (m_pOtherInfoDM)
        m_pOtherInfoDM->m_bRunning.exchange(false);
    return 0;
}

void CSWIntervalReportPageSQL::OnCopyMetricsQROHash()
{
    if (IsBusy())
    {
        SetError("Loading interface, please wait...", 2, 0, 0, FALSE, TRUE);
        return;
    }
    if (!m_listMetrics.GetSafeHwnd())
        return;
    for (int row = 0; row < m_listMetrics.GetItemCount(); ++row)
    {
        if (CString(m_listMetrics.GetItemText(row, 0)) != "QRO hash")
            continue;
        // Only a whole hash is copied.
        const CString hash = m_listMetrics.GetItemText(row, 1);
        if (hash.GetLength() == 16)
            CopyToClipboard(QROHashCopyText(hash));
        return;
    }
}

void CSWIntervalReportPageSQL::RenderStatement(const CString& strNewText)
{
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    if (!sheet || !sheet->GetSafeHwnd())
        return;
    if (!strNewText.IsEmpty())
        m_arrStatementParts = {strNewText};
    m_strStatement.Empty();
    const CString year = sheet->m_strStartTime.Mid(2, 2);
    for (const CString& part : m_arrStatementParts)
        m_strStatement += (m_bShowHostVars ? RenderStatementPart(part, m_arrHostVars, year) : part) + "\r\n\r\n";
    if (m_editStatement.GetSafeHwnd())
        m_editStatement.SetWindowText(m_strStatement);
    UpdatePageData(FALSE);
}

void CSWIntervalReportPageSQL::OnShowHostVars()
{
    if (IsBusy())
    {
        SetError("Loading interface, please wait...", 2, 0, 0, FALSE, TRUE);
        return;
    }
    UpdatePageData(TRUE);
    RenderStatement(CString());
}

void CSWIntervalReportPageSQL::OnOtherInfoModeChanged()
{
    UpdatePageData(TRUE);
    const int selected = m_comboOtherInfo.GetCurSel();
    if (selected < 0)
        return;
    m_iOtherInfoMode = static_cast<int>(m_comboOtherInfo.GetItemData(selected));
    if (CSWIntervalReportPropSheet* sheet = GetIntervalSheet())
        sheet->DoRefresh(this);
}

void CSWIntervalReportPageSQL::OnLaunchSQL()
{
    if (!IsValid())
        return;
    if (IsBusy())
    {
        const CString text = CString("Interface already in use.") + "CSWIntervalReportPageSQL::OnLaunchSQL";
        SetError(text, 0, 0, 0, FALSE, TRUE);
        VANTREL_LOG(text, LOG_ERROR, "CSWIntervalReportPageSQL::OnLaunchSQL");
        return;
    }
    SetBusy(TRUE, FALSE);
    const HWND window = GetSafeHwnd();
    if (m_editStatement.m_bStatementShortened)
    {
        m_editStatement.LoadFullStatement();
        RenderStatement(CString());
    }
    // The systems of the client's active environment.
    std::vector<CString> known;
    FKLHANDLE list = 0;
    ULONG size = 0;
    if (fklCO_CreateSysListHandleEnv(&list, 0, nullptr) == FKL_OK && fklCO_GetSysListSize(list, &size) == FKL_OK)
        for (ULONG i = 0; i < size; ++i)
        {
            char name[256] = {};
            ULONG length = sizeof name;
            if (fklCO_GetNextSysName(list, name, &length) != FKL_OK)
                break;
            known.emplace_back(name);
        }
    if (list)
        fklCO_DeleteSysListHandle(list);
    CRunSQLScripts launcher(this, ChooseLaunchSystem(CollectionSystem(), GetSystemName(), known), m_strStatement);
    launcher.Launch();
    if (::IsWindow(window))
        SetBusy(FALSE, FALSE);
}

CString CSWIntervalReportPageSQL::ChooseLaunchSystem(const CString& collectionSystem, const CString& pageSystem,
                                                     const std::vector<CString>& knownSystems)
{
    const CString collection = CString(collectionSystem).Trim();
    if (collection.IsEmpty() || collection.CompareNoCase(pageSystem) == 0)
        return pageSystem;
    for (const CString& known : knownSystems)
        if (collection.CompareNoCase(known) == 0)
            return known;
    return pageSystem;
}

CString CSWIntervalReportPageSQL::CollectionSystem()
{
    if (!m_pParentQD)
        return CString();
    CIntervalPageRows run;
    if (!run.Read(*m_pParentQD, this, "SELECT SYSTNAME FROM QTEMP/QAPYVKRUNI_<<LIBNAME>>_<<MBRNAME>>") ||
        !run.GetDataManager() || run.GetDataManager()->GetRecordCount() == 0)
        return CString();
    return run.Field("SYSTNAME");
}
