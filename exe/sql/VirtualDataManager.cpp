#include "VirtualDataManager.h"

#include "AppWndLink.h"
#include "CComboBox.h"
#include "CHeaderCtrl.h"
#include "CListCtrl.h"
#include "ControlMessages.h"
#include "CopyOptions.h"
#include "MainFrameLink.h"
#include "MessageCore.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <map>
#include <mutex>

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
    if (MaxCacheSize == 0)
        MaxCacheSize = CVantrelPreferences::GetInt("MaxCacheSize", 2000);
    if (definition)
        m_strSystemName = definition->m_strSystemName;
}

int CVirtualDataManager::MaxCacheSize = 0;

namespace
{
std::mutex g_resolverMutex;
std::map<WindowKind, CVirtualDataManager::ListWindowResolver>& Resolvers()
{
    static std::map<WindowKind, CVirtualDataManager::ListWindowResolver> resolvers;
    return resolvers;
}
} // namespace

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
    // Assigned only when they change: the statement's worker reads both while the window
    // names its system again on every busy check, and a reassignment frees the text the
    // worker may be copying.
    if (m_strSystemName != system)
        m_strSystemName = system;
    const CString prefix = system + " (" + CString::Formatted("%d", m_iConnectionIndex) + ")";
    if (m_strLogPrefix != prefix)
        m_strLogPrefix = prefix;
}

void CVirtualDataManager::Reset()
{
    FreeCacheRows(-1, -1);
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
    FreeCacheRows(first, last);
    m_lCurrentRow = 0;
    m_lTotalFetched = 0;
}

void CVirtualDataManager::FreeCacheRows(long first, long last)
{
    if (m_dwSignature != kSignature)
        return;
    m_nCacheRowsFreed.fetch_add(1, std::memory_order_relaxed);
    if (first == -1 && last == -1)
    {
        ReleaseCachedRows(m_mapRowCache.begin(), m_mapRowCache.end());
        m_mapRowCache.clear();
        // The pool's memory goes back with the rows.
        m_rowCachePool.release();
        return;
    }
    const auto keepBegin = m_mapRowCache.lower_bound(first);
    const auto keepEnd = last < first ? keepBegin : m_mapRowCache.upper_bound(last);
    const auto kept = static_cast<size_t>(std::distance(keepBegin, keepEnd));
    if (kept * 4 < m_mapRowCache.size())
    {
        // A trim keeps a window of a much larger cache: the window's nodes are taken out
        // and the rest freed at once, without rebalancing the tree node by node.
        std::vector<CRowCacheMap::node_type> window;
        window.reserve(kept);
        for (auto it = keepBegin; it != keepEnd;)
        {
            const auto node = it++;
            if (node->first != -1)
                window.push_back(m_mapRowCache.extract(node));
        }
        ReleaseCachedRows(m_mapRowCache.begin(), m_mapRowCache.end());
        m_mapRowCache.clear();
        for (CRowCacheMap::node_type& node : window)
            m_mapRowCache.insert(m_mapRowCache.end(), std::move(node));
        return;
    }
    ReleaseCachedRows(m_mapRowCache.begin(), keepBegin);
    ReleaseCachedRows(keepEnd, m_mapRowCache.end());
    m_mapRowCache.erase(m_mapRowCache.begin(), keepBegin);
    m_mapRowCache.erase(keepEnd, m_mapRowCache.end());
    m_mapRowCache.erase(-1);
}

void CVirtualDataManager::TrimCacheBeforeFetch(long first, long last)
{
    if (GetCachedRowCount() > MaxCacheSize)
        FreeCacheRows(first, last);
}

void CVirtualDataManager::FindRowsToFill(long first, long last, bool refill, std::vector<CRowCachePlace>& places)
{
    places.clear();
    if (last <= first)
        return;
    places.reserve(static_cast<size_t>(last - first));
    auto next = m_mapRowCache.lower_bound(first);
    for (long row = first; row < last; ++row)
    {
        while (next != m_mapRowCache.end() && next->first < row)
            ++next;
        const bool entry = next != m_mapRowCache.end() && next->first == row;
        if (!refill && entry && !next->second.empty())
            continue;
        places.push_back({row, next, entry});
    }
}

void CVirtualDataManager::StoreFilledRows(const std::vector<CRowCachePlace>& places, std::vector<CCachedRow>& built)
{
    const size_t count = std::min(places.size(), built.size());
    for (size_t k = 0; k < count; ++k)
    {
        const CRowCachePlace& place = places[k];
        if (place.entry)
            place.place->second = std::move(built[k]);
        else
            m_mapRowCache.emplace_hint(place.place, place.row, std::move(built[k]));
    }
}

BOOL CVirtualDataManager::IsRowInCache(long row) const
{
    auto found = m_mapRowCache.find(row);
    return found != m_mapRowCache.end() && !found->second.empty();
}

long CVirtualDataManager::GetRecordCount() const
{
    long count = m_lRecordCount;
    if (m_lTotalFetched > 0 && m_lTotalFetched < count)
        count = m_lTotalFetched;
    return m_lRowLimit != -1 && m_lRowLimit < count ? m_lRowLimit : count;
}

BOOL CVirtualDataManager::IsEOF() const
{
    // A failed statement ends every walk at once.
    if (IsCanceled())
        return TRUE;
    if (m_lCurrentRow >= GetListItemCount())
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

namespace
{
// Whether two names of one length are the same without case: ASCII characters compared
// directly, any other by the full case rules.
bool SameNameNoCase(const CString& name, const CString& column)
{
    const QString& a = name.Q();
    const QString& b = column.Q();
    for (qsizetype i = 0; i < a.size(); ++i)
    {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if (x >= 0x80 || y >= 0x80)
            return name.CompareNoCase(column) == 0;
        const char16_t lower = x | 0x20;
        if (lower != (y | 0x20) || lower < u'a' || lower > u'z')
            return false;
    }
    return true;
}
} // namespace

int CVirtualDataManager::FindColumnName(const CString& column) const
{
    const int length = column.GetLength();
    for (size_t i = 0; i < m_vecColumnNames.size(); ++i)
        // Names that match without case have the same length: the length test skips most.
        if (m_vecColumnNames[i].GetLength() == length && SameNameNoCase(m_vecColumnNames[i], column))
            return static_cast<int>(i);
    return -1;
}

BOOL CVirtualDataManager::GetFieldValue(const CString& column, CString& value, long row, int)
{
    value.Empty();
    const int found = FindColumnName(column);
    if (found < 0)
        return FALSE;
    GetCachedText(found, value, row < 0 ? m_lCurrentRow : row);
    return TRUE;
}

BOOL CVirtualDataManager::GetCellText(int column, CString& text, long row, int)
{
    if (column < 0 || column >= m_iColumnCount)
        return FALSE;
    return GetCachedText(column, text, row < 0 ? m_lCurrentRow : row);
}

namespace
{
// The row a thread's last GetCachedText found.
thread_local CRowCacheHint t_cachedTextHint;
std::atomic<unsigned long long> g_nextManagerSerial{1};
} // namespace

unsigned long long CVirtualDataManager::NextSerial()
{
    return g_nextManagerSerial.fetch_add(1, std::memory_order_relaxed);
}

const CCachedRow* CVirtualDataManager::CachedRowAt(long row)
{
    CRowCacheHint& hint = t_cachedTextHint;
    const bool holds = HintHolds(hint);
    auto found = m_mapRowCache.end();
    if (holds && hint.row == row)
        found = hint.entry;
    else if (holds && hint.row + 1 == row && std::next(hint.entry) != m_mapRowCache.end() &&
             std::next(hint.entry)->first == row)
        found = std::next(hint.entry);
    else
        found = m_mapRowCache.find(row);
    if (found == m_mapRowCache.end())
        return nullptr;
    hint = HintFor(row, found);
    return &found->second;
}

BOOL CVirtualDataManager::GetCachedText(int column, CString& text, long row)
{
    const CCachedRow* cached = CachedRowAt(row);
    if (!cached || column < 0 || static_cast<size_t>(column) >= cached->size())
    {
        text.Empty();
        return FALSE;
    }
    text.SetText(cached->View(static_cast<size_t>(column)));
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

int CVirtualDataManager::GetHeadingType(int)
{
    return CVantrelPreferences::GetInt("HeadingType", 2);
}

long CVirtualDataManager::GetListItemCount() const
{
    const long count = GetRecordCount();
    return count > kMaxListItems ? kMaxListItems : count;
}

void CVirtualDataManager::SetOwner(IVantrelWindow* owner)
{
    if (owner && IsWindow(owner->GetWindowHandle()))
    {
        m_pOwnerWnd = owner;
        m_hOwnerWnd = owner->GetWindowHandle();
        if (IsWindowVisible(m_hOwnerWnd))
            SetListWnd(ResolveListWnd(owner));
        if (CMainFrameLink* frame = GetOwningMainFrame(owner))
        {
            m_pOwnerFrame = frame;
            m_hOwnerFrame = frame->GetWindowHandle();
        }
        return;
    }
    CVantrelAppWndLink* app = GetAppWnd();
    m_pOwnerWnd = app;
    m_hOwnerWnd = app ? app->GetWindowHandle() : nullptr;
}

void CVirtualDataManager::SetListWnd(IVantrelWindow* list)
{
    if (list && IsWindow(list->GetWindowHandle()))
    {
        m_pListWnd = list;
        m_hListWnd = list->GetWindowHandle();
    }
    else
    {
        m_pListWnd = nullptr;
        m_hListWnd = nullptr;
    }
}

void CVirtualDataManager::RegisterListWindowResolver(WindowKind kind, ListWindowResolver resolver)
{
    std::lock_guard<std::mutex> guard(g_resolverMutex);
    Resolvers()[kind] = resolver;
}

IVantrelWindow* CVirtualDataManager::ResolveListWnd(IVantrelWindow* window)
{
    if (!window || !IsWindow(window->GetWindowHandle()))
        return nullptr;
    const WindowKind kind = window->GetWindowKind();
    // The lists themselves.
    if (kind == WindowKind::VirtualListCtrl || kind == WindowKind::VirtualListView)
        return window;
    ListWindowResolver resolver = nullptr;
    {
        std::lock_guard<std::mutex> guard(g_resolverMutex);
        auto found = Resolvers().find(kind);
        if (found != Resolvers().end())
            resolver = found->second;
    }
    return resolver ? resolver(window) : nullptr;
}

CString CVirtualDataManager::GetCachedValue(long row, int column)
{
    if (row == -1 || column == -1)
        return CString();
    // A row asked for gets an entry, empty until it is fetched.
    const CCachedRow& values = m_mapRowCache[row];
    if (column < 0 || static_cast<size_t>(column) >= values.size())
        return CString();
    return values[static_cast<size_t>(column)];
}

void CVirtualDataManager::FillDispInfo(LVITEM* item)
{
    if (!item || !(item->mask & LVIF_TEXT) || !item->pszText || item->cchTextMax <= 0)
        return;
    const CCachedRow& values = m_mapRowCache[item->iItem];
    if (item->iSubItem < 0 || static_cast<size_t>(item->iSubItem) >= values.size())
        return;
    const QByteArray text = values.View(static_cast<size_t>(item->iSubItem)).toUtf8();
    const int size = item->cchTextMax;
    const int copied = std::min<int>(static_cast<int>(text.size()), size - 1);
    std::memcpy(item->pszText, text.constData(), static_cast<size_t>(copied));
    item->pszText[copied] = '\0';
    if (text.size() > size && size >= 4)
        std::memcpy(item->pszText + size - 4, "...", 3);
}

int CVirtualDataManager::FindColumn(CString name) const
{
    if (name.IsEmpty() || !m_pDefinition)
        return -1;
    const int dot = name.Find('.');
    const CString shortName = dot >= 0 ? name.Mid(dot + 1) : name;
    const std::vector<CFieldDefCriteria>& fields = m_pDefinition->GetFieldDefs();
    auto matches = [&](const CFieldDefCriteria& field, const CString& qualified)
    {
        if (field.m_bHidden)
            return false;
        return (!qualified.IsEmpty() && field.m_strFieldName == qualified) || field.m_strFieldName == name ||
               field.m_strFieldName == shortName;
    };
    const std::vector<CTableRef>& tables = m_pDefinition->GetTableRefs();
    if (!tables.empty())
    {
        for (const CTableRef& table : tables)
        {
            for (size_t i = 0; i < fields.size(); ++i)
            {
                if (matches(fields[i], table.m_strCorrelation + "." + name))
                    return static_cast<int>(i);
            }
        }
        return -1;
    }
    for (size_t i = 0; i < fields.size(); ++i)
    {
        if (matches(fields[i], CString()))
            return static_cast<int>(i);
    }
    return -1;
}

int CVirtualDataManager::GetSortState(int column) const
{
    if (!m_pDefinition)
        return 0;
    const CString name = m_pDefinition->GetFieldName(column);
    const CString position = CString::Formatted("%d", column + 1);
    for (const CSortCriteria& sort : m_pDefinition->GetSorts())
    {
        if (sort.m_strFieldName == name || sort.m_strFieldName == position)
            return sort.GetDirection().Left(1) == "A" ? 1 : 2;
    }
    return 0;
}

BOOL CVirtualDataManager::FillColumnCombo(CComboBox* combo, bool all) const
{
    if (!combo || !m_pDefinition)
        return TRUE;
    for (const CFieldDefCriteria& field : m_pDefinition->GetFieldDefs())
    {
        if (all || field.m_strShortName.IsEmpty())
            combo->AddString((field.m_strDescription + "  (" + field.m_strFieldName + ")").ToUtf8().constData());
    }
    return TRUE;
}

CString CVirtualDataManager::GetColumnCaptionByName(const CString& name) const
{
    if (name.IsEmpty() || !m_pDefinition)
        return CString();
    const int column = FindColumn(name);
    if (column < 0)
        return CString();
    const CString caption = m_pDefinition->GetColumnDesc(name);
    return caption.IsEmpty() ? m_pDefinition->GetFieldDef(column).m_strDescription : caption;
}

void CVirtualDataManager::SetColumnMarked(int column, bool marked)
{
    if (column < 0)
        return;
    if (column >= static_cast<int>(m_vecColumnMarks.size()))
        m_vecColumnMarks.resize(static_cast<size_t>(column) + 1, false);
    m_vecColumnMarks[static_cast<size_t>(column)] = marked;
}

BOOL CVirtualDataManager::IsColumnMarked(int column) const
{
    return column >= 0 && column < static_cast<int>(m_vecColumnMarks.size()) &&
           m_vecColumnMarks[static_cast<size_t>(column)];
}

int CVirtualDataManager::InsertListColumns(CListCtrl* list)
{
    if (!m_pDefinition)
        return 0;
    const int built = m_pDefinition->BuildListColumns(list, CVantrelPreferences::GetInt("HeadingType", 2) > 0);
    // The builder leaves redrawing off.
    if (built && list && list->GetSafeHwnd())
    {
        ResumeRedraw(list->GetHeaderCtrl());
        ResumeRedraw(list);
    }
    return built;
}
