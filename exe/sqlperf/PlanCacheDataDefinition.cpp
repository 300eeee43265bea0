#include "PlanCacheDataDefinition.h"

#include "AppLog.h"
#include "CMenu.h"
#include "ClipboardFormats.h"
#include "HostApi.h"
#include "HostNames.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PlanCacheReportPropSheet.h"
#include "PlanCacheStatements.h"
#include "RunSQLScripts.h"
#include "TextHelpers.h"
#include "VantrelClipboard.h"
#include "VirtualDataManager.h"
#include "WindowRouting.h"

#include <new>

IMPLEMENT_DYNCREATE(CPlanCacheDataDefinition, CVantrelQueryDefinition)

namespace
{
const char kUserNameMarker[] = "<<\"User Name\">>";
const CString kUnableToRetrieve = "Unable to retrieve SQL statement(s)";

// The remembered value of the marker: when set, the filter token goes and the marker takes
// the value; else the filter token comments out the rest of its template line.
void ApplyOptionalFilter(CPlanCacheDataDefinition& definition, const CString& marker, const CString& filterToken)
{
    const CString value = definition.GetParameterValue(marker);
    if (!value.IsEmpty())
    {
        definition.m_strSQL.Replace(filterToken, "");
        definition.SetParameter(marker, value, TRUE);
    }
    else
        definition.m_strSQL.Replace(filterToken, "--");
}

CString RowValue(CVirtualDataManager* manager, const char* column, long row)
{
    CString value;
    if (!manager->GetFieldValue(column, value, row))
        return CString();
    value.TrimRight();
    return value;
}
} // namespace

CPlanCacheDataDefinition::CPlanCacheDataDefinition()
{
    Initialise();
}

CPlanCacheDataDefinition::CPlanCacheDataDefinition(const CString& system, const CString& library, const CString& file,
                                                   const CString& member)
    : CVantrelQueryDefinition(system, library, file, member)
{
    Initialise();
}

CPlanCacheDataDefinition::CPlanCacheDataDefinition(CPlanCacheDataDefinition* source)
    : CVantrelQueryDefinition(source)
{
    Initialise();
    if (!IsValidDefinition(source))
        return;
    m_bSnapshotCollection = source->m_bSnapshotCollection;
    m_bLivePlanCache = source->m_bLivePlanCache;
    m_strName = source->m_strName;
    m_strPlanHash = source->m_strPlanHash;
}

void CPlanCacheDataDefinition::Initialise()
{
    m_iComponentType = kComponentType;
}

CPlanCacheDataDefinition* CPlanCacheDataDefinition::Clone()
{
    return new (std::nothrow) CPlanCacheDataDefinition(this);
}

CString CPlanCacheDataDefinition::StatementFilter(const CString& planHash, int release)
{
    if (planHash.IsEmpty())
        return "1=1";
    CString hash = planHash;
    hash.Replace("'", "''");
    return "TRIM(CHAR(c." + GetQQCColumnForVRM(release) + ")) = TRIM('" + hash + "')";
}

BOOL CPlanCacheDataDefinition::PrepareDefinition()
{
    // The statement filter follows the plan hash of this preparation: a filter kept from
    // an earlier one (a copy's parent, a report run before a bar gave its hash) would
    // replace it.
    ForgetParameter("<<STMTFILTER>>");
    if (m_bLivePlanCache)
        SetParameter("<<RANDOMFILE>>", MakeTimeBasedObjectName("T", FALSE), TRUE);
    if (!CVantrelQueryDefinition::PrepareDefinition())
        return FALSE;
    if (m_bLivePlanCache)
        return TRUE;
    SetParameter("<<PCSNAPSHOT>>", m_strName, FALSE);
    ApplyOptionalFilter(*this, kUserNameMarker, "<<USERFILTER>>");
    ApplyOptionalFilter(*this, "<<JOBINFO>>", "<<JOBFILTER>>");
    SetParameter("<<STMTFILTER>>", StatementFilter(m_strPlanHash, TextToInt(m_ReportRecord.m_strReportOSVRM)),
                 FALSE);
    m_strSQL.Replace("<<PLANHASH>>", "");
    m_strSQL.Replace("<<PCTABLE>>", m_strFileName);
    return TRUE;
}

CString CPlanCacheDataDefinition::FormatTitle(const CString& format, CVirtualDataManager* manager)
{
    CString own = format;
    own.Replace("<<STMTFILTER>>", m_strPlanHash.IsEmpty() ? CString() : "for QRO hash " + m_strPlanHash);
    CString title = CVantrelQueryDefinition::FormatTitle(own, manager);
    for (const char* token : {"<<STASPNUM>>", "<<STUNITNUM>>", "<<DEVRNAM>>"})
        title.Replace(token, m_strObjValue);
    return title;
}

CString CPlanCacheDataDefinition::DumpViewInfo()
{
    m_strViewInfo = CVantrelQueryDefinition::DumpViewInfo();
    AddViewInfoField("m_strName", m_strName);
    AddViewInfoField("m_strPlanHash", m_strPlanHash);
    return m_strViewInfo;
}

BOOL CPlanCacheDataDefinition::RestoreViewInfo(CString text)
{
    m_strViewInfo = text;
    m_strName = GetViewInfoField("m_strName");
    m_strPlanHash = GetViewInfoField("m_strPlanHash");
    return CVantrelQueryDefinition::RestoreViewInfo(text);
}

PlanCacheStatements::CommandStates CPlanCacheDataDefinition::RowStatementStates(CVirtualDataManager* manager,
                                                                                long row, bool active)
{
    return PlanCacheStatements::StatementCommandStates(RowValue(manager, "SQLSTMT", row),
                                                       RowValue(manager, "HOSTVARS", row),
                                                       RowValue(manager, "QQUCNT", row), active);
}

void CPlanCacheDataDefinition::EnableStatementCommands(HMENU menu, CVirtualDataManager* manager,
                                                       const std::vector<int>* rows, int listFlag)
{
    const PlanCacheStatements::CommandStates states = RowStatementStates(manager, rows->front(), listFlag == 0);
    EnableMenuItemIfMenu(menu, SqlPerfIds::kCopyStatementWithValues, states.copyWithValues);
    EnableMenuItemIfMenu(menu, SqlPerfIds::kRunStatementWithValues, states.runWithValues);
    EnableMenuItemIfMenu(menu, SqlPerfIds::kCopyStatement, states.copy);
    EnableMenuItemIfMenu(menu, SqlPerfIds::kRunStatement, states.run);
}

int CPlanCacheDataDefinition::PrepareContextMenu(HMENU menu, HWND list, int listFlag, CVirtualDataManager* manager,
                                                 const std::vector<int>* rows, bool menuFlag)
{
    if (manager && rows && !rows->empty())
        EnableStatementCommands(menu, manager, rows, listFlag);
    return CVantrelQueryDefinition::PrepareContextMenu(menu, list, listFlag, manager, rows, menuFlag);
}

void CPlanCacheDataDefinition::AddComponentMenus(HMENU menu, CVirtualDataManager* manager)
{
    AddReportMenuAndSeparator(menu, manager);
}

CString CPlanCacheDataDefinition::GetStatementText(const std::vector<int>& selection, CVirtualDataManager* manager,
                                                   bool substitute)
{
    if (selection.size() != 1 || !manager)
        return CString();
    const long row = selection.front();
    CString statement = RowValue(manager, "SQLSTMT", row);
    const CString number = RowValue(manager, "QQUCNT", row);
    const CString hostVariables = RowValue(manager, "HOSTVARS", row);
    if (statement.IsEmpty() || number.IsEmpty())
        return statement;
    const CVantrelQueryDefinition* source = manager->m_pDefinition ? manager->m_pDefinition : this;
    const CString sql = PlanCacheStatements::BuildLookupSQL(source->m_strLibraryName, source->m_strFileName, number,
                                                            !hostVariables.IsEmpty());
    if (sql.IsEmpty())
        return statement;

    CVantrelQueryDefinition lookup(m_strSystemName, CString(), CString(), CString());
    lookup.SetOwnerWnd(GetValidOwnerWnd());
    lookup.SetSQL(sql);
    CODBCDataManager fetch(&lookup, GetValidOwnerWnd(), FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr, TRUE);
    fetch.m_strMaxFieldBytes = "32000";
    const BOOL ran = fetch.RetrieveAllRecordsIntoCache(TRUE, -1, FALSE, FALSE, FALSE, -1);
    if (!fetch.HasConnection())
        return CString();
    if (!ran || fetch.m_mapRowCache.empty())
        return statement;
    CString values;
    const std::vector<CString> cells = fetch.m_mapRowCache.begin()->second.Cells();
    for (size_t i = 0; i < cells.size() && i < fetch.m_vecColumnNames.size(); ++i)
    {
        CString column = fetch.m_vecColumnNames[i];
        column = column.Mid(column.ReverseFind('.') + 1).MakeUpper();
        CString cell = cells[i];
        cell.TrimRight();
        if (column == "SQLSTMT")
            statement = cell;
        else if (column == "HOSTVARS")
            values = cell;
    }
    if (substitute && !values.IsEmpty())
        statement = PlanCacheStatements::SubstituteValues(statement, values);
    return statement;
}

BOOL CPlanCacheDataDefinition::CopyStatementText(const std::vector<int>& selection, CVirtualDataManager* manager,
                                                 bool substitute, CString& errorText)
{
    const CString text = GetStatementText(selection, manager, substitute);
    if (text.IsEmpty())
    {
        errorText = kUnableToRetrieve;
        return FALSE;
    }
    errorText.Empty();
    return CopyTextToClipboard(GetOwnerHwnd(), text, CF_TEXT);
}

BOOL CPlanCacheDataDefinition::OpenInRunSQLScripts(const std::vector<int>& selection, CVirtualDataManager* manager,
                                                   bool substitute)
{
    CRunSQLScripts scripts(GetValidOwnerWnd(), m_strSystemName, GetStatementText(selection, manager, substitute));
    return scripts.Launch() ? TRUE : FALSE;
}

CPropertySheet* CPlanCacheDataDefinition::CreateReportPropSheet(CWnd* pParent, CODBCDataManager* pManager,
                                                                int nStartPage, const CString&,
                                                                const std::vector<int>* pSelectedRows,
                                                                const CString& strStartPageTitle, HWND hMainFrame)
{
    return new CPlanCacheReportPropSheet(pParent, pManager, nStartPage, pSelectedRows,
                                         pManager ? pManager->GetSystemName() : m_strSystemName, strStartPageTitle,
                                         hMainFrame);
}
