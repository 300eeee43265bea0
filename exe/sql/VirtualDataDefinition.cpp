#include "VirtualDataDefinition.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "ComponentTypes.h"
#include "MainFrameLink.h"
#include "MessageCore.h"
#include "NumberReleaseText.h"
#include "ReportCatalogLink.h"
#include "VantrelWindow.h"
#include "WindowRouting.h"
#include "WindowStyles.h"

namespace
{
const char* const kParensMessage = "Number of left and right parentheses does not match.  Please correct this using "
                                   "'Parens ()' and/or 'Remove' buttons and try again.";
const char* const kDefinitionMessageCaption = "KVD Vantrel for Halvos";
} // namespace

IMPLEMENT_DYNCREATE(CVirtualDataDefinition, CGraphDoc)

CVirtualDataDefinition::~CVirtualDataDefinition()
{
    m_dwSignature = kDeadSignature;
}

bool CVirtualDataDefinition::IsValidDefinition(const CVirtualDataDefinition* definition)
{
    return definition && definition->m_dwSignature == kSignature;
}

void CVirtualDataDefinition::SetOwnerWnd(IVantrelWindow* window)
{
    const HWND handle = window ? window->GetWindowHandle() : nullptr;
    if (handle && IsWindow(handle))
    {
        m_pOwnerWnd = window;
        m_hOwnerWnd = handle;
    }
    else
    {
        m_pOwnerWnd = nullptr;
        m_hOwnerWnd = nullptr;
    }
}

IVantrelWindow* CVirtualDataDefinition::GetValidOwnerWnd() const
{
    return GetValidWnd(m_pOwnerWnd, m_hOwnerWnd, TRUE);
}

CFieldDefCriteria CVirtualDataDefinition::GetFieldDef(int index) const
{
    std::lock_guard<std::recursive_mutex> guard(m_fieldDefsLock);
    if (index < 0 || index >= GetFieldDefCount())
        return {};
    return m_vecFieldDefs[static_cast<size_t>(index)];
}

CString CVirtualDataDefinition::GetFieldName(int index) const
{
    std::lock_guard<std::recursive_mutex> guard(m_fieldDefsLock);
    if (index < 0 || index >= GetFieldDefCount())
        return CString();
    return m_vecFieldDefs[static_cast<size_t>(index)].m_strFieldName;
}

CFieldDefCriteria CVirtualDataDefinition::FindFieldDef(const CString& name, int* index) const
{
    std::lock_guard<std::recursive_mutex> guard(m_fieldDefsLock);
    CFieldDefCriteria result;
    const CString delimited = "\"" + name + "\"";
    for (size_t i = 0; i < m_vecFieldDefs.size(); ++i)
    {
        result = m_vecFieldDefs[i];
        if (result.m_strFieldName == name || result.m_strFieldName == delimited)
        {
            if (index)
                *index = static_cast<int>(i);
            return result;
        }
    }
    if (index)
        *index = -1;
    // Callers judge the result by the index; these members say "nothing found".
    result.m_strExpression.Empty();
    result.m_bHidden = 0;
    result.m_bNumeric = 0;
    result.m_bTimestamp = 0;
    result.m_bHex = 0;
    result.m_strDataType.Empty();
    result.m_strFieldName.Empty();
    result.m_strDescription.Empty();
    return result;
}

void CVirtualDataDefinition::SetFieldDef(int index, const CFieldDefCriteria& definition)
{
    std::lock_guard<std::recursive_mutex> guard(m_fieldDefsLock);
    if (index >= 0 && index < GetFieldDefCount())
        m_vecFieldDefs[static_cast<size_t>(index)] = definition;
}

void CVirtualDataDefinition::ReplaceFieldDef(const CString& name, const CFieldDefCriteria& definition)
{
    std::lock_guard<std::recursive_mutex> guard(m_fieldDefsLock);
    for (CFieldDefCriteria& existing : m_vecFieldDefs)
    {
        if (existing.m_strFieldName == name)
        {
            existing = definition;
            return;
        }
    }
}

int CVirtualDataDefinition::IsFieldNumeric(int index) const
{
    return index >= 0 && index < GetFieldDefCount() ? m_vecFieldDefs[static_cast<size_t>(index)].m_bNumeric : 0;
}

int CVirtualDataDefinition::IsFieldTimestamp(int index) const
{
    return index >= 0 && index < GetFieldDefCount() ? m_vecFieldDefs[static_cast<size_t>(index)].m_bTimestamp : 0;
}

void CVirtualDataDefinition::AddFilter(CFilterCriteria filter)
{
    IVantrelWindow* window = GetValidOwnerWnd();
    for (CFilterCriteria& existing : m_vecFilters)
    {
        if (existing.GetSQL(window) == filter.GetSQL(window))
            return;
    }
    m_vecFilters.push_back(filter);
}

void CVirtualDataDefinition::SetFilter(int index, const CFilterCriteria& filter)
{
    if (index >= 0 && index < GetFilterCount())
        m_vecFilters[static_cast<size_t>(index)] = filter;
}

void CVirtualDataDefinition::RemoveFilter(int index)
{
    if (index >= 0 && index < GetFilterCount())
        m_vecFilters.erase(m_vecFilters.begin() + index);
}

void CVirtualDataDefinition::ReplaceSort(const CString& name, const CSortCriteria& sort)
{
    for (CSortCriteria& existing : m_vecSorts)
    {
        if (existing.m_strFieldName == name)
        {
            existing = sort;
            return;
        }
    }
}

void CVirtualDataDefinition::ClearSorts()
{
    m_vecSorts.clear();
    m_strOrderByClause.Empty();
}

void CVirtualDataDefinition::AddTableRef(const CTableRef& reference)
{
    if (reference.m_strTable == "SELECT" || reference.m_strTable.Find('(') >= 0)
        return;
    for (const CTableRef& existing : m_vecTableRefs)
    {
        if (existing.m_strTableLibrary == reference.m_strTableLibrary && existing.m_strTable == reference.m_strTable)
            return;
    }
    m_vecTableRefs.push_back(reference);
}

CString CVirtualDataDefinition::BuildWhereText()
{
    IVantrelWindow* window = GetValidOwnerWnd();
    if (m_vecFilters.empty())
        return CString();
    CString result;
    int open = 0;
    int close = 0;
    bool oneCondition = true;
    for (size_t i = 0; i < m_vecFilters.size(); ++i)
    {
        CFilterCriteria& filter = m_vecFilters[i];
        const CString text = filter.GetSQL(window);
        // The data manager splits scripts at ";": a filter must stay one condition.
        if (HoldsStatementBreak(text))
            oneCondition = false;
        result += i == 0 ? text : " " + m_vecFilters[i - 1].m_strAndOr + " " + text;
        open += filter.m_strOpenParens.GetLength();
        close += filter.m_strCloseParens.GetLength();
    }
    if (!oneCondition)
    {
        MsgBox(window, "A filter must be one condition.", MB_OK | MB_ICONINFORMATION, kDefinitionMessageCaption);
        return "ERROR";
    }
    if (open != close)
    {
        MsgBox(window, kParensMessage, MB_OK | MB_ICONINFORMATION, kDefinitionMessageCaption);
        return "ERROR";
    }
    result.Trim();
    return result;
}

CString CVirtualDataDefinition::BuildOrderByText()
{
    IVantrelWindow* window = GetValidOwnerWnd();
    if (!window)
        window = GetAppWnd();
    CString result;
    for (CSortCriteria& sort : m_vecSorts)
    {
        if (!result.IsEmpty())
            result += ", ";
        result += sort.GetSQL(window);
    }
    return result;
}

void CVirtualDataDefinition::SetColumnDesc(const CString& name, const CString& caption, bool thisDefinitionOnly)
{
    if (name.IsEmpty())
        return;
    if (thisDefinitionOnly)
        m_mapColumnDescs[name] = caption;
    else
        SetCachedColumnDescription("LOCAL_VANTREL_" + GetComponentCode(m_iComponentType), name, caption, CString());
}

CString CVirtualDataDefinition::GetColumnDesc(const CString& name)
{
    const CString& own = m_mapColumnDescs[name];
    if (!own.IsEmpty())
        return own;
    if (name == "OBJNAME")
        return CString();
    return LookupCachedColumnDescription("LOCAL_VANTREL_" + GetComponentCode(m_iComponentType), name, CString());
}

void CVirtualDataDefinition::HandleError(const CString& text)
{
    IVantrelWindow* window = GetValidWnd(m_pOwnerWnd, m_hOwnerWnd, TRUE);
    if (window && window->GetWindowKind() == WindowKind::MainFrame)
    {
        static_cast<CMainFrameLink*>(window)->SetError(text, 0, 0, 0, FALSE, FALSE);
        return;
    }
    CVantrelLog::AddToLog(text, LOG_DEBUG, "virtualDataDefinition", 720, "CVirtualDataDefinition::HandleError");
}

CString CVirtualDataDefinition::ReportOpenError(const CReportCatalogEntry* entry, int reason, const CString& text)
{
    CString message = text;
    if (reason == 0)
        message = text + "Unable to open the following report because the expected SQL statement was not found or is "
                         "blank:\r\n";
    else if (reason == 1)
        message = "Unable to open report because required field " + text +
                  " was blank or not found in the current query: \r\n";
    if (entry)
    {
        message += entry->m_strTitle + "  (" + entry->m_strMenuText + ")\r\n";
        message += "Category: " + entry->m_strReportCategory + "\r\n";
        message += "Graph ID: " + entry->m_strGraphID + "\r\n";
        message += "Report ID: " + entry->m_strReportID + "\r\n";
    }
    if (!g_bGeneratingReports)
        MsgBox(GetAppWnd(), message, MB_OK, "Unable to open report");
    return message;
}

void CVirtualDataDefinition::ResetCriteria()
{
    m_bIsSelectStatement = 0;
    m_vecFieldDefs.clear();
    m_strOrderByClause.Empty();
    m_vecSorts.clear();
    m_vecFilters.clear();
}
