// The helper object's library lists: the collection library statement run on its own
// data manager, one entry per library, and the shortcuts that fill in its arguments.
#include "Util.h"

#include "ComponentTypes.h"
#include "HostNames.h"
#include "LibraryFilters.h"
#include "PathTemplates.h"
#include "SystemCache.h"
#include "WindowRouting.h"

#include <unordered_set>
#include <vector>

namespace
{
constexpr int kSystemCollectionsComponent = 5;
constexpr int kMaximumLibraryRows = 10000;

struct ColumnPosition
{
    const char* column;
    LibraryListEntry::Position position;
};

const ColumnPosition kColumns[] = {
    {"DESC", LibraryListEntry::Description},  {"OWNER", LibraryListEntry::Owner},
    {"CREATEDBY", LibraryListEntry::Creator}, {"ASP", LibraryListEntry::DiskPool},
    {"LIBSTATUS", LibraryListEntry::Status},  {"AGE", LibraryListEntry::AgeInMonths},
};

void FillCollectionTexts(CUtil& util)
{
    const ComponentFileInfo files = CSystemCache::GetComponentFileInfo(util.m_iComponentType);
    util.m_strKeyTable = files.m_strRunFile;
    util.m_strReleaseExpr = files.m_strReleaseExpression;
    util.m_strFilePrefix = files.m_strFilePattern;
    util.m_strTableCondition = files.m_strCatalogueFilter;
}
} // namespace

void CUtil::ListLibraries(std::vector<LibraryListEntry>* list, const CString& fileName, BOOL skipProductLibraries,
                          BOOL skipSystemLibraries, const CString& libraryList, BOOL viaWorker)
{
    if (!IsValid())
        return;
    ListLibrariesFromCatalog(list, fileName, skipProductLibraries, skipSystemLibraries, libraryList, viaWorker);
}

void CUtil::ListLibrariesFromCatalog(std::vector<LibraryListEntry>* list, const CString& fileName,
                                     BOOL skipProductLibraries, BOOL skipSystemLibraries, const CString& libraryList,
                                     BOOL viaWorker)
{
    if (!IsValid() || !list || IsSQLRunning())
        return;
    ILibraryListHost* host = GetLibraryListHost();
    CVantrelRPC* session =
        host ? host->GetConnection(m_strSystemName, GetValidWnd(m_pOwnerWnd, m_hOwnerWnd, FALSE)) : nullptr;
    if (!session)
        return;
    const CString collectionServicesLibrary = m_iComponentType == kSystemCollectionsComponent && libraryList.IsEmpty()
                                                  ? host->GetCollectionServicesLibrary(session)
                                                  : CString();
    const CString sql = BuildCollectionLibsSQL(fileName, libraryList);
    IDataManagerLink* manager = GetODBCDataManager();
    if (sql.IsEmpty() || !manager || !m_pAdHocQuery)
        return;
    m_pAdHocQuery->SetSQL(sql);
    if (!m_pAdHocQuery->RetrieveAllRecordsIntoCache(kMaximumLibraryRows, viaWorker) || m_pAdHocQuery->IsEOF())
        return;

    // The names already listed, so that each row is checked once, not against the whole list.
    std::unordered_set<QString> listed(list->size() * 2 + 64);
    for (const LibraryListEntry& entry : *list)
        listed.insert(entry.Text(LibraryListEntry::Library).Q());
    // The column names are made once, not for every value read.
    static const CString libraryColumn("LIB");
    static const std::vector<CString> columnNames = []
    {
        std::vector<CString> names;
        for (const ColumnPosition& column : kColumns)
            names.emplace_back(column.column);
        return names;
    }();
    CString library;
    for (; !m_pAdHocQuery->IsEOF() && !manager->IsCanceling(); m_pAdHocQuery->MoveNextRow())
    {
        m_pAdHocQuery->GetFieldValue(libraryColumn, library);
        // A row without a name is skipped; the rows after it still count.
        if (library.IsEmpty())
            continue;
        // The name decides whether the row is listed: the entry is built only for a new one.
        if ((skipProductLibraries && IsProductLibrary(library)) || (skipSystemLibraries && IsSystemLibrary(library)))
            continue;
        if (!listed.insert(library.Q()).second)
            continue;
        LibraryListEntry& entry = list->emplace_back(library);
        entry.m_strTexts[LibraryListEntry::CollectionServicesLibrary] = collectionServicesLibrary;
        for (size_t c = 0; c < std::size(kColumns); ++c)
            m_pAdHocQuery->GetFieldValue(columnNames[c], entry.m_strTexts[kColumns[c].position]);
    }
}

void CUtil::ListFilteredLibraries(std::vector<LibraryListEntry>* list, const CString& libraryList, BOOL viaWorker,
                                  BOOL skipProductLibraries, BOOL skipSystemLibraries)
{
    if (!IsValid() || IsSQLRunning() || !list)
        return;
    ListLibraries(list, CString(), skipProductLibraries, skipSystemLibraries,
                  libraryList == "*ALL" ? CString() : libraryList, viaWorker);
}

void CUtil::ListCollectionLibraries(std::vector<LibraryListEntry>* list, const CString& libraryList, BOOL viaWorker)
{
    if (!IsValid() || IsSQLRunning() || !list)
        return;
    FillCollectionTexts(*this);
    ListLibraries(list, m_strKeyTable, TRUE, TRUE, libraryList, viaWorker);
}

CString CUtil::GetCollectionLibrariesSQL(const CString& libraryList, BOOL)
{
    if (!IsValid())
        return CString();
    FillCollectionTexts(*this);
    return BuildCollectionLibsSQL(m_strKeyTable, libraryList);
}

CString CUtil::GetFirstFilterLibrary()
{
    if (!IsValid())
        return CString();
    CString text = ReadLibraryFilterFile(GetComponentCode(m_iComponentType));
    if (text.IsEmpty())
        text = "1*ALL";
    bool selected = false;
    const CString value = GetSelectedLibraryFilter(text, selected);
    if (!selected)
        return CString();
    const std::vector<CString> items = SplitFilterItems(value);
    // A selected filter that names no library restricts nothing.
    return items.empty() ? CString("*ALL") : items.front();
}
