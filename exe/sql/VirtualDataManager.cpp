#include "VirtualDataManager.h"

#include "CopyOptions.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

CVirtualDataManager::CVirtualDataManager(CVantrelQueryDefinition* definition, int dataSourceKind)
    : m_pDefinition(definition), m_iDataSourceKind(dataSourceKind)
{
    CString rows;
    if (dataSourceKind == 0)
        rows = CVantrelPreferences::GetString("SQLRowSetSizeHalvos3", "200");
    else if (dataSourceKind == 5)
        rows = CVantrelPreferences::GetString("SQLRowSetSizeAccess2", "500");
    else if (dataSourceKind == 6)
        rows = CVantrelPreferences::GetString("SQLRowSetSizeNotes", "100");
    if (!rows.IsEmpty())
        m_iRowSetSize = TextToInt(rows);
    m_lRowsPerPage = m_iRowSetSize;
    m_iMaxCacheSize = CVantrelPreferences::GetInt("MaxCacheSize", 2000);
    if (definition)
        m_strSystemName = definition->m_strSystemName;
}

CVirtualDataManager::~CVirtualDataManager()
{
    m_dwSignature = 0xDEADBEEF;
}

bool CVirtualDataManager::IsValidDataManager() const
{
    return m_dwSignature == kSignature && m_pDefinition && m_pDefinition->IsValid();
}

void CVirtualDataManager::SetSystem(const CString& system)
{
    if (m_dwSignature != kSignature)
        return;
    m_strSystemName = system;
    m_strLogPrefix = system + " (" + CString::Formatted("%d", m_iConnectionIndex) + ")";
}

void CVirtualDataManager::Reset()
{
    TrimCacheToWindow(-1, -1);
    m_bConnected = false;
    m_bInvalidCursor = false;
    m_bHandlesRecreated = false;
    m_bFetching = false;
    m_bFilling = false;
}

BOOL CVirtualDataManager::IsBusy() const
{
    return m_bRunning || m_bCancelWorkerActive || m_bCancelRequested || m_bFetching || m_bFilling || m_bReconnecting;
}

void CVirtualDataManager::ResetRowCounters(long first, long last)
{
    // The record count stays: it is counted before the rows are fetched.
    TrimCacheToWindow(first, last);
    m_lCurrentRow = 0;
    m_lTotalFetched = 0;
}

void CVirtualDataManager::TrimCacheToWindow(long first, long last)
{
    if (first == -1 && last == -1)
    {
        m_mapRowCache.clear();
        return;
    }
    for (auto it = m_mapRowCache.begin(); it != m_mapRowCache.end();)
    {
        if (it->first == -1 || it->first < first || it->first > last)
            it = m_mapRowCache.erase(it);
        else
            ++it;
    }
}

BOOL CVirtualDataManager::IsRowInCache(long row) const
{
    auto found = m_mapRowCache.find(row);
    return found != m_mapRowCache.end() && !found->second.empty();
}

long CVirtualDataManager::GetRecordCount() const
{
    if (m_lTotalFetched > 0 && m_lTotalFetched < m_lRecordCount)
        return m_lTotalFetched;
    return m_lRecordCount;
}

BOOL CVirtualDataManager::IsEOF() const
{
    if (IsCanceled())
        return TRUE;
    if (m_mapRowCache.empty())
        return TRUE;
    return m_lCurrentRow > m_mapRowCache.rbegin()->first;
}

void CVirtualDataManager::MoveNextRow()
{
    if (!IsEOF())
        ++m_lCurrentRow;
}

BOOL CVirtualDataManager::GetFieldValue(const CString& column, CString& value, long row, int)
{
    value.Empty();
    for (size_t i = 0; i < m_vecColumnNames.size(); ++i)
    {
        if (m_vecColumnNames[i].CompareNoCase(column) == 0)
        {
            GetCachedText(static_cast<int>(i), value, row < 0 ? m_lCurrentRow : row);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CVirtualDataManager::GetCellText(int column, CString& text, long row, int)
{
    if (column < 0 || column >= m_iColumnCount)
        return FALSE;
    return GetCachedText(column, text, row < 0 ? m_lCurrentRow : row);
}

BOOL CVirtualDataManager::GetCachedText(int column, CString& text, long row)
{
    text.Empty();
    auto found = m_mapRowCache.find(row);
    if (found == m_mapRowCache.end() || column < 0 || static_cast<size_t>(column) >= found->second.size())
        return FALSE;
    text = found->second[static_cast<size_t>(column)];
    return TRUE;
}

void CVirtualDataManager::SetPlaceholderCount()
{
    m_lRecordCount = m_lRecordCountCopy = kPlaceholderCount;
    m_bPlaceholderCount = TRUE;
}

void CVirtualDataManager::SetKnownRecordCount(long count)
{
    m_lRecordCount = m_lRecordCountCopy = count;
    m_bPlaceholderCount = FALSE;
}

void CVirtualDataManager::SetCopyOptions(const CCopyOptions* options)
{
    if (options)
        m_copyFormat = CRowCopyFormat(*options);
}

CString CVirtualDataManager::GetColumnCaption(int column, BOOL withName) const
{
    CString name = column >= 0 && static_cast<size_t>(column) < m_vecColumnNames.size()
                       ? m_vecColumnNames[static_cast<size_t>(column)]
                       : CString();
    const CFieldDefCriteria* field = m_pDefinition ? m_pDefinition->FieldDefAt(column) : nullptr;
    CString caption = field && !field->m_strDescription.IsEmpty() ? field->m_strDescription : name;
    if (field && name.IsEmpty())
        name = field->m_strFieldName;
    if (caption.IsEmpty())
        caption = name;
    if (withName && !name.IsEmpty() && caption != name)
        caption += " (" + name + ")";
    return caption;
}

CString CVirtualDataManager::GetHeaderText(int first, int last) const
{
    if (first < 0 || last < 0)
    {
        first = 0;
        last = m_iColumnCount - 1;
    }
    std::vector<CString> captions;
    for (int column = first; column <= last && column < m_iColumnCount; ++column)
        captions.push_back(GetColumnCaption(column, FALSE));
    return m_copyFormat.FormatHeader(captions);
}

CString CVirtualDataManager::GetRowText(long row, int first, int last) const
{
    auto found = m_mapRowCache.find(row);
    if (found == m_mapRowCache.end())
        return CString();
    if (first < 0 || last < 0)
    {
        first = 0;
        last = m_iColumnCount - 1;
    }
    const std::vector<CString>& cells = found->second;
    std::vector<CString> values;
    for (int column = first; column <= last && column < m_iColumnCount; ++column)
        values.push_back(static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : CString());
    return m_copyFormat.FormatRow(values);
}

int CVirtualDataManager::GetHeadingType(int)
{
    return CVantrelPreferences::GetInt("HeadingType", 2);
}
