#include "FolderLib.h"

#include "AppLog.h"
#include "ComponentTypes.h"
#include "FolderCollection.h"
#include "FolderMakers.h"
#include "HostTimestamps.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "ReportCatalogEntry.h"
#include "StoredProcedureMgrLink.h"
#include "SummaryMenuParts.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "FolderLinks.h"
#include "VantrelPreferences.h"

#include <iterator>
#include <memory>

IMPLEMENT_DYNAMIC(CFolderLib, CFolder)

namespace
{
constexpr char kColumnSetSuffix[] = "_2024_10_10";

// The list values a library row gives, by column name and 0-based record field.
const struct
{
    const char* column;
    int field;
} kRowValues[] = {{"DESC", 3},     {"OWNER", 4},      {"CREATEDBY", 16}, {"ASP", 18},     {"COLCOUNT", 5},
                  {"TYPES", 6},    {"SYSNAME", 7},    {"SYSOSVRM", 8},   {"STARTTIME", 9}, {"ENDTIME", 10},
                  {"COLDESC", 11}, {"STATUS", 12},    {"ANALYSES", 15},  {"LIBSTATUS", 1}, {"AGE", 2}};

// Zone-free microseconds since 1970 of a full host timestamp, on the calendar fields as
// TimestampDiffMicroseconds counts them.
constexpr char kEpoch[] = "1970-01-01-00.00.00.000000";

std::int64_t MicrosSinceEpoch(const CString& timestamp)
{
    return TimestampDiffMicrosecondsRaw(kEpoch, timestamp);
}

// The settings every library folder starts with, read again only after the settings changed.
struct LibrarySettings
{
    unsigned readAt = ~0u;
    BOOL noCache = FALSE;
    double monthsOldSeconds = 0;
};

const LibrarySettings& CurrentLibrarySettings()
{
    thread_local LibrarySettings settings;
    const unsigned changes = CVantrelPreferences::GetChangeCount();
    if (settings.readAt != changes)
    {
        settings.noCache = CVantrelPreferences::GetInt("NoCache", 0) != 0 ? TRUE : FALSE;
        settings.monthsOldSeconds = TextToDouble(CVantrelPreferences::GetString("MonthsOld", "12")) * 2592000.0;
        settings.readAt = changes;
    }
    return settings;
}

thread_local CFolderLib::Fill* t_fill = nullptr;

std::int64_t ClockMicros(CString now)
{
    if (now.GetLength() == 23)
        now += "000";
    return now.GetLength() < 26 ? 0 : MicrosSinceEpoch(now);
}
} // namespace

CFolderLib::Fill::Fill() : Fill(FormatLocalTimestamp())
{
}

CFolderLib::Fill::Fill(const CString& now) : m_nowMicros(ClockMicros(now)), m_outer(t_fill)
{
    t_fill = this;
}

CFolderLib::Fill::~Fill()
{
    t_fill = m_outer;
}

void CFolderLib::FindRowValuePlaces(std::array<int, kRowValueCount>& places) const
{
    Fill* fill = t_fill;
    const CFolder* parent = GetParent();
    if (fill && parent && parent->m_pFieldIndex && fill->m_parent == parent && fill->m_index == parent->m_pFieldIndex)
    {
        places = fill->m_places;
        return;
    }
    for (size_t i = 0; i < kRowValueCount; ++i)
        places[i] = GetColumnIndex(kRowValues[i].column);
    // Only a registry index is known to stay what it is while the parent holds it.
    if (fill && parent && parent->m_pFieldIndex)
    {
        fill->m_parent = parent;
        fill->m_index = parent->m_pFieldIndex;
        fill->m_places = places;
    }
}

void CFolderLib::InitCommon(const CString& library, const CString& description)
{
    m_strLibName = library;
    m_strLibDesc = description;
    const LibrarySettings& settings = CurrentLibrarySettings();
    m_bNoCache = settings.noCache;
    SetFolderType(kFolderType);
    m_dMonthsOldSeconds = settings.monthsOldSeconds;
}

CFolderLib::CFolderLib(CFolder* parent, LibraryListEntry row) : CFolder(parent, CString()), m_row(std::move(row))
{
    InitCommon(m_row.m_strTexts[LibraryListEntry::Library], m_row.m_strTexts[LibraryListEntry::Description]);
    SetValue(0, CapitalizeFirst(m_strLibName));
    std::array<int, kRowValueCount> places;
    FindRowValuePlaces(places);
    for (size_t i = 0; i < kRowValueCount; ++i)
        if (places[i] >= 0)
            SetValue(places[i], m_row.m_strTexts[static_cast<size_t>(kRowValues[i].field)]);
    ApplyAge(m_row.m_strTexts[10]);
}

CFolderLib::CFolderLib(CFolder* parent, const CString& library, const CString& description)
    : CFolder(parent, CString())
{
    InitCommon(library, description);
    SetValue(0, CapitalizeFirst(library));
}

CFolderLib::~CFolderLib() = default;

void CFolderLib::ApplyAge(const CString& end)
{
    m_strEndTime = end;
    // A missing or short end counts as ended now.
    CString full = end;
    if (full.GetLength() == 23)
        full += "000";
    const std::int64_t now = t_fill ? t_fill->m_nowMicros : ClockMicros(FormatLocalTimestamp());
    const double age = full.GetLength() < 26 ? 0.0 : static_cast<double>(now - MicrosSinceEpoch(full));
    m_bOld = age >= m_dMonthsOldSeconds * 1000000.0;
    SetFolderType(m_bOld ? kOldFolderType : kFolderType);
}

std::shared_ptr<FolderFieldList> CFolderLib::MakeCollectionFields(std::initializer_list<CollectionColumn> columns)
{
    auto fields = std::make_shared<FolderFieldList>();
    for (const CollectionColumn& c : columns)
        fields->emplace_back(c.column, c.caption, c.number ? TRUE : FALSE, CString(), c.shown ? TRUE : FALSE);
    return fields;
}

std::shared_ptr<FolderFieldIndex> CFolderLib::MakeCollectionFieldIndex(const FolderFieldList& fields,
                                                                      const char* extraColumn)
{
    auto places = std::make_shared<FolderFieldIndex>();
    for (size_t i = 0; i < fields.size(); ++i)
        (*places)[fields[i].m_strColumn] = static_cast<int>(i) + 1;
    if (extraColumn)
        (*places)[extraColumn] = static_cast<int>(fields.size()) + 1;
    return places;
}

bool CFolderLib::PassesMemberFilter(const CString& member, const CString& filter)
{
    if (filter == "*ALL" || filter.Left(1) == "*")
        return true;
    const int star = filter.Find('*');
    if (star > 0)
        return member.Left(star) == filter.Left(star);
    return member == filter;
}

void CFolderLib::EndCollectionsList(CODBCDataManager* manager, int limit, int leadingChildren)
{
    if (limit > 0 && GetChildCount() - leadingChildren >= limit)
        ShowLimitInName(limit);
    manager->CloseCursor();
    if (m_bOld)
        manager->LogMsg(CString::Formatted("Library %s contains old data", m_strLibName.GetString()), 0, 2);
}

bool CFolderLib::IsVirtualList() const
{
    return TextToInt(const_cast<CFolderLib*>(this)->GetServerVRM()) >= 720;
}

CString CFolderLib::GetColumnSetVersion() const
{
    if (m_iFolderType == kFolderType || m_iFolderType == kOldFolderType)
        return CString::Formatted("%d", kFolderType) + kColumnSetSuffix;
    return CFolder::GetColumnSetVersion() + kColumnSetSuffix;
}

BOOL CFolderLib::BuildList()
{
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = FALSE;
        SetSortColumn("STARTTOD");
    }
    return TRUE;
}

int CFolderLib::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    const int result = CFolder::EnableMenuItems(menu, fromTree);
    // The resource's menu holds the popup as its first submenu.
    if (result)
        BuildAnalysesMenu(menu->GetSubMenu(0) ? menu->GetSubMenu(0) : menu, 2);
    if (TextToInt(GetLibraryVRM()) > 0)
        m_iLibGraphsMaxCollections = TextToInt(CVantrelPreferences::GetString("LibGraphsMaxCollections", "10"));
    return result;
}

void CFolderLib::BuildAnalysesMenu(CMenu* menu, int position)
{
    if (!IsLiveMenu(menu) || m_doc->m_strComponentCode.IsEmpty())
        return;
    CMenu popup;
    if (!popup.CreatePopupMenu())
        return;
    if (std::unique_ptr<IStoredProcedureMgr> manager =
            CreateProcedureMgr(CString(), static_cast<int>(m_doc->m_iComponentType), 2))
        manager->AppendAnalysesMenu(&popup, " AND TYPE = 11 ", TRUE, FALSE);
    if (popup.GetMenuItemCount() > 1)
        menu->InsertMenu(static_cast<UINT>(position), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&popup),
                         "Analyses");
    popup.DestroyMenu();
}

CString CFolderLib::GetViewInfo(CString& title)
{
    const int type = static_cast<int>(m_doc->m_iComponentType);
    title = GetComponentName(type) + " Library - " + GetComponentCode(type) + ", " + m_strSystem + " " + m_strLibName;
    return "type=CFolderLib,sys=" + m_strSystem + ",lib=" + m_strLibName + ",comp=" + m_doc->m_strComponentCode;
}

int CFolderLib::DisplayProperties(IVantrelWindow* window)
{
    (void)window;
    if (m_strLibName.IsEmpty())
        return 0;
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderLib::DisplayProperties");
    if (const auto open = LibraryPropertiesSheetLink().Get())
        open(*this, m_strLibName, m_strLibDesc, static_cast<int>(m_doc->m_iComponentType), 0);
    return 0;
}

CString CFolderLib::GetLibraryName() const
{
    return !m_strLibName.IsEmpty() ? m_strLibName : m_row.m_strTexts[LibraryListEntry::Library];
}

CString CFolderLib::GetLibraryVRM()
{
    if (m_strLibVRM.IsEmpty())
        m_strLibVRM = CSystemCache::GetLibVRM(static_cast<int>(m_doc->m_iComponentType), m_strSystem, m_strLibName,
                                              GetOwnerWindow());
    return m_strLibVRM;
}

CString CFolderLib::GetCatalogCacheKey()
{
    return m_doc->m_strComponentCode + "_" + m_strCategory + "_" + GetLibraryVRM() + "_" + m_strReportVersionFilter;
}

CReportCatalogFilter CFolderLib::GetReportCatalogFilter(CReportCatalogFilter /*filter*/, bool flag)
{
    CReportCatalogFilter result;
    result.m_bExtraFlag = flag ? 1 : 0;
    result.m_iDatabaseType = m_iConnectionType;
    result.m_strVersionCondition = GetReportVersionFilter();
    result.m_strCategory = m_strCategory;
    // Library-wide graphs only while the library holds few enough collections.
    if (!result.m_strVersionCondition.IsEmpty() &&
        m_iLibGraphsMaxCollections >= static_cast<int>(BuildCollectionNameList()->size()))
        result.m_strComponentCode = m_doc->m_strComponentCode;
    result.m_strRelease = GetLibraryVRM();
    return result;
}

template <typename Visit> void CFolderLib::ForEachCollection(Visit visit) const
{
    if (!m_pChildren)
        return;
    for (CFolder* child : *m_pChildren)
        if (CFolder::IsValidFolder(child) && child->IsKindOf(RUNTIME_CLASS(CFolderCollection)))
            visit(static_cast<CFolderCollection*>(child));
}

std::vector<CString>* CFolderLib::BuildCollectionNameList()
{
    m_vecCollectionNames.clear();
    ForEachCollection([this](CFolderCollection* collection)
                      { m_vecCollectionNames.push_back(collection->m_strLibrary + "/" + collection->m_strCollection); });
    return &m_vecCollectionNames;
}

CFolder* CFolderLib::GetFirstCollection()
{
    if (!m_pChildren)
        m_pChildren = new std::vector<CFolder*>();
    if (m_pChildren->empty())
    {
        FolderMakeArgs args;
        args.parent = this;
        args.system = m_strSystem;
        args.componentType = kTableStatisticsComponent;
        args.library = m_strLibName;
        CFolder* collection = CFolderMakers::Make(FolderRole::TableStatisticsCollection, "SQ", args);
        if (!collection)
            return nullptr;
        collection->EditDocument().SetComponentType(kTableStatisticsComponent, m_doc->m_strSystemType);
        AddChild(collection, -1);
        return collection;
    }
    CFolder* first = nullptr;
    ForEachCollection(
        [&first](CFolderCollection* collection)
        {
            if (!first)
                first = collection;
        });
    return first;
}

CString CFolderLib::GetLastEndTime() const
{
    CString last;
    ForEachCollection(
        [&last](CFolderCollection* collection)
        {
            if (last.IsEmpty() || last < collection->m_strCollectionEnd)
                last = collection->m_strCollectionEnd;
        });
    return last;
}

CString CFolderLib::GetFirstStartTime() const
{
    CString first;
    ForEachCollection(
        [&first](CFolderCollection* collection)
        {
            if (first.IsEmpty() || first > collection->m_strCollectionStart)
                first = collection->m_strCollectionStart;
        });
    return first;
}

CFolder* CFolderLib::CreateSectionFolder(CFolder* parent)
{
    FolderMakeArgs args;
    args.parent = parent;
    args.system = m_strSystem;
    args.componentType = kTableStatisticsComponent;
    args.folderType = kSectionFolderType;
    args.library = m_strLibName;
    args.collection = CString::Formatted("%d", kSectionTableSet);
    return CFolderMakers::Make(FolderRole::TableStatisticsSection, "SQ", args);
}
