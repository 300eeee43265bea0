#include "FolderCollection.h"

#include "ComponentTypes.h"
#include "FolderCollectionFlags.h"
#include "FolderLinks.h"
#include "AppLog.h"
#include "FoldersResourceIds.h"
#include "HostTimestamps.h"
#include "NumberReleaseText.h"
#include "ReportCatalogEntry.h"
#include "TextHelpers.h"
#include "TimeRangeGroupNames.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VirtualList.h"

#include <QtCore/QTimer>

#include <algorithm>

IMPLEMENT_DYNAMIC(CFolderCollection, CFolder)

namespace
{
constexpr char kNotImplemented[] = "This function not yet implemented.";
constexpr char kConvertedStatus[] = "WARNING: CONVERTED DATA - ";

// Interval sizes in seconds of the time-range groupings 1 to 17; the others have none.
constexpr double kGroupingSeconds[] = {0.01, 0.1,  1,    5,     10,    15,    30,    60,   300,
                                       600,  900,  1800, 3600,  14400, 28800, 43200, 86400};

// The preferences every collection folder starts from, read again only after a preference
// changed: a library lists thousands of collections at once.
struct CollectionPreferences
{
    unsigned changes = ~0u;
    CString timeRangeGroup;
    bool reportGenDebug = false;
};

const CollectionPreferences& CurrentCollectionPreferences()
{
    thread_local CollectionPreferences read;
    const unsigned changes = CVantrelPreferences::GetChangeCount();
    if (read.changes != changes)
    {
        read.timeRangeGroup = GetTimeRangeGroupName(CVantrelPreferences::GetInt("VKTimeRangeGroupBy", 0));
        read.reportGenDebug =
            CVantrelPreferences::GetInt("RGDebug", 0) != 0 && CVantrelPreferences::GetInt("RGDebug2", 0) != 0;
        // The reads themselves may note a change; the count after them is the one they match.
        read.changes = CVantrelPreferences::GetChangeCount();
    }
    return read;
}

// "V7R5M0" as "750"; any other text unchanged.
CString ThreeDigitRelease(const CString& release)
{
    return release.GetLength() == 6 ? release.Mid(1, 1) + release.Mid(3, 1) + release.Mid(5, 1) : release;
}

// "750" as "V7R5M0"; "" for "".
CString ReleaseLevelForm(const CString& release)
{
    const CString text = "V" + release.Mid(0, 1) + "R" + release.Mid(1, 1) + "M" + release.Mid(2, 1);
    return text == "VRM" ? CString() : text;
}

// The texts of a release and the release a collection was made on: the collections of a
// library share one pair, so the last pair's texts are kept.
struct ReleaseTexts
{
    bool made = false;
    CString release;
    CString createdOn;
    CString threeDigits;
    CString createdOnThreeDigits;
    CString levelForm;
    CString createdOnText;
    CString releaseText;
};

const ReleaseTexts& TextsOfReleases(const CString& release, const CString& createdOn)
{
    thread_local ReleaseTexts last;
    if (last.made && last.release == release && last.createdOn == createdOn)
        return last;
    last.made = true;
    last.release = release;
    last.createdOn = createdOn;
    last.threeDigits = ThreeDigitRelease(release);
    last.createdOnThreeDigits = ThreeDigitRelease(createdOn);
    if (last.createdOnThreeDigits.IsEmpty())
        last.createdOnThreeDigits = last.threeDigits;
    last.levelForm = ReleaseLevelForm(last.threeDigits);
    last.createdOnText = FormatReleaseText(ReleaseLevelForm(last.createdOnThreeDigits));
    last.releaseText = FormatReleaseText(last.levelForm);
    return last;
}

CString TitleCase(CString text)
{
    text.TrimRight();
    return CapitalizeFirst(text);
}
} // namespace

const CString& CFolderCollection::DefaultText(DefaultTextKind kind)
{
    static const CString sum("SUM"), description("COLLDESC");
    return kind == kSumCategory ? sum : description;
}

CFolderCollection::CFolderCollection(CFolder* parent, const CString& library, const CString& collection)
    : CFolder(parent, CString()), m_strCollectionLib(library)
{
    const CollectionPreferences& preferences = CurrentCollectionPreferences();
    m_strTimeRangeGroup = preferences.timeRangeGroup;
    const int slash = collection.Find('/');
    const CString name = slash >= 0 ? collection.Mid(slash + 1) : collection;
    SetValue(0, name);
    m_strCollectionName = name;
    m_strCollectionName.Trim();
    m_strCollectionName.MakeUpper();
    // The node's own library and collection, as selections and name lists read them.
    m_strLibrary = library;
    m_strCollection = m_strCollectionName;
    m_bReportGenDebug = preferences.reportGenDebug;
    if (parent)
        m_strVRM = CCollectionListRelease::Of(*parent);
}

namespace
{
thread_local CCollectionListRelease* t_pListRelease = nullptr;
} // namespace

CCollectionListRelease::CCollectionListRelease(CFolder& library)
    : m_library(library), m_strRelease(library.GetServerVRM()), m_pOuter(t_pListRelease)
{
    t_pListRelease = this;
}

CCollectionListRelease::CCollectionListRelease(CFolder& library, const CString& release)
    : m_library(library), m_strRelease(release), m_pOuter(t_pListRelease)
{
    t_pListRelease = this;
}

CCollectionListRelease::~CCollectionListRelease()
{
    t_pListRelease = m_pOuter;
}

CString CCollectionListRelease::Of(CFolder& parent)
{
    for (const CCollectionListRelease* listing = t_pListRelease; listing; listing = listing->m_pOuter)
        if (&listing->m_library == &parent)
            return listing->m_strRelease;
    return parent.GetServerVRM();
}

CFolderCollection::CFolderCollection(const CFolderCollection& other)
    : CFolder(other), m_strCollectionLib(other.m_strCollectionLib), m_strCollectionName(other.m_strCollectionName),
      m_strSQLObjectName(other.m_strSQLObjectName), m_strVRM(other.m_strVRM), m_strVRMText(other.m_strVRMText),
      m_strCreatedOnVRM(other.m_strCreatedOnVRM), m_strCategory(other.m_strCategory),
      m_iPartitionCount(other.m_iPartitionCount), m_strMonitor(other.m_strMonitor), m_bTypeMarker(other.m_bTypeMarker),
      m_strCollectionStart(other.m_strCollectionStart), m_strCollectionEnd(other.m_strCollectionEnd),
      m_strCollectionSystem(other.m_strCollectionSystem), m_strSQLTableComment(other.m_strSQLTableComment),
      m_strSQLTableCollections(other.m_strSQLTableCollections), m_strDuration(other.m_strDuration),
      m_strFlagsText(other.m_strFlagsText), m_bMgtColObject(other.m_bMgtColObject), m_bActive(other.IsActive()),
      m_bSQLTable(other.m_bSQLTable), m_bSQLIndex(other.m_bSQLIndex), m_bTypeFlag(other.m_bTypeFlag),
      m_bAnalysesAllowed(other.m_bAnalysesAllowed), m_bConverted(other.m_bConverted)
{
    if (!other.GetExtras().m_strReportText.IsEmpty())
        EditExtras().m_strReportText = other.GetExtras().m_strReportText;
    m_strTimeRangeGroup = CurrentCollectionPreferences().timeRangeGroup;
    const CFolderCollectionFlags* flags =
        CFolderCollectionFlags::IsValidFlags(other.m_pFlags) ? other.m_pFlags : nullptr;
    m_bSummarized = flags ? flags->m_bSummarized != FALSE : other.m_bSummarized;
    m_bSanitized = flags ? flags->m_bSanitized != FALSE : other.m_bSanitized;
    m_bFilesMissing = flags ? flags->m_bFilesMissing != FALSE : other.m_bFilesMissing;
}

CFolderCollection::Extras& CFolderCollection::EditExtras()
{
    if (!m_pExtras)
        m_pExtras = std::make_unique<Extras>();
    return *m_pExtras;
}

const CFolderCollection::Extras& CFolderCollection::GetExtras() const
{
    static const Extras none;
    return m_pExtras ? *m_pExtras : none;
}

CFolderCollection::~CFolderCollection()
{
    SetFlagsObject(nullptr);
}

namespace
{
// Never destroyed: a folder still kept at exit goes with the process.
std::vector<std::unique_ptr<CFolderCollection>>& KeptFolders()
{
    static auto* kept = new std::vector<std::unique_ptr<CFolderCollection>>;
    return *kept;
}
} // namespace

void CFolderCollection::KeepWhileSheetsOpen(std::unique_ptr<CFolderCollection> folder)
{
    if (!folder)
        return;
    folder->m_bKeptForSheets = true;
    KeptFolders().push_back(std::move(folder));
}

void CFolderCollection::RemoveOpenedSheet(HWND sheet)
{
    CFolder::RemoveOpenedSheet(sheet);
    if (!m_bKeptForSheets || !GetOpenSheets()->empty())
        return;
    m_bKeptForSheets = false;
    // The sheet is still being destroyed: the folder whose data it shows goes after it.
    QTimer::singleShot(0,
                       [this]
                       {
                           auto& kept = KeptFolders();
                           const auto found = std::find_if(kept.begin(), kept.end(),
                                                           [this](const auto& folder) { return folder.get() == this; });
                           if (found != kept.end())
                               kept.erase(found);
                       });
}

void CFolderCollection::SetFlagsObject(CFolderCollectionFlags* flags)
{
    // A flags object that is no longer signed was destroyed elsewhere: it is not freed twice.
    if (m_pFlags && m_pFlags != flags && CFolderCollectionFlags::IsValidFlags(m_pFlags))
        delete m_pFlags;
    m_pFlags = flags;
}

CString CFolderCollection::GetMessagePrefix()
{
    return CString::Formatted("%s (%s) %s/%s - ", m_strSystemName.GetString(),
                              GetComponentCode(static_cast<int>(m_doc->m_iComponentType)).GetString(),
                              m_strCollectionLib.GetString(), m_strCollectionName.GetString());
}

void CFolderCollection::SetupListColumns(CVirtualList* list)
{
    if (!IsValid() || !list)
        return;
    list->AddColumnById(IDS_FOLDER_COLLECTION_NAME, LVCFMT_LEFT);
    list->AddColumnById(IDS_FOLDER_COLLECTION_TYPE, LVCFMT_LEFT);
}

CString CFolderCollection::GetViewInfo(CString& title)
{
    if (m_bSQLTable || m_bSQLIndex || m_bMgtColObject)
        return CString();
    const int type = static_cast<int>(m_doc->m_iComponentType);
    title = GetComponentName(type) + " Collection - " + m_strSystem + " " + m_strCollectionLib + " " +
            m_strCollectionName;
    return "type=CFolderCollection,sys=" + m_strSystem + ",lib=" + m_strCollectionLib + ",col=" +
           m_strCollectionName + ",comp=" + m_doc->m_strComponentCode;
}

CString CFolderCollection::GetStatusText(const CString&, const CString&, int, const CString&)
{
    return CString();
}

void CFolderCollection::NotImplemented()
{
    SetMessage(kNotImplemented, 0);
}

void CFolderCollection::SearchCollection(const CString&, int, const CString&) {}

void CFolderCollection::SearchCollections(const CString& connection, const std::vector<CString>*,
                                          const CString& text)
{
    SearchCollection(connection, 0, text);
}

void CFolderCollection::SplitCollection()
{
    std::unique_ptr<CVantrelQueryDefinition> definition(CreateDefinition());
    if (definition)
        definition->SplitCollection();
}
void CFolderCollection::CopyCollection(const CString&, const CString&, int, int) {}
void CFolderCollection::ShowJobProperties(const CString&)
{
    NotImplemented();
}
void CFolderCollection::GraphJob(const CString&)
{
    NotImplemented();
}
bool CFolderCollection::GraphJobs(const std::vector<CString>* collections, IVantrelWindow* owner,
                                  const CString& category, const CString& graphID)
{
    std::vector<CString> own;
    if (!collections)
    {
        own.push_back(m_strCollectionLib + "/" + m_strCollectionName);
        collections = &own;
    }
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderCollection::GraphJobs");
    const auto& run = JobPairLinks().runDialog;
    if (!run)
        return false;
    run(this, collections, owner, category, graphID);
    return true;
}
void CFolderCollection::GraphJobSummary(const CString&)
{
    NotImplemented();
}
void CFolderCollection::GraphAllJobs()
{
    NotImplemented();
}

bool CFolderCollection::IsOlderThanMonthsOld(const CString& end)
{
    const double months = TextToDouble(CVantrelPreferences::GetString("MonthsOld", "12"));
    const double limit = months * kSecondsPerMonth * 1000000.0;
    return static_cast<double>(TimestampDiffMicroseconds(end, FormatLocalTimestamp())) >= limit;
}

void CFolderCollection::SetCollectionEnd(const CString& end)
{
    m_strCollectionEnd = end;
    m_bOld = IsOlderThanMonthsOld(end);
}

void CFolderCollection::SetCollectionSystem(const CString& system)
{
    m_strCollectionSystem = system;
    SetValueByName("SYSTNAME", system);
}

void CFolderCollection::SetActive(bool active)
{
    m_bActive = active;
    const int type = GetActiveFolderType(active);
    if (type >= 0)
        SetFolderType(type);
}

void CFolderCollection::SetReleaseLevels(const CString& release, const CString& createdOn)
{
    const ReleaseTexts& texts = TextsOfReleases(release, createdOn);
    if (texts.threeDigits.GetLength() != 3 && TextToInt(texts.threeDigits) > 610)
        return;
    m_strVRM = texts.threeDigits;
    m_strCreatedOnVRM = texts.createdOnThreeDigits;
    m_strVRMText = texts.levelForm;
    // The column names made once, not for every collection of a list.
    static const CString createdOnColumn("OSVRM"), releaseColumn("DBVRM"), statusColumn("STATUS");
    const int createdOnPlace = GetColumnIndex(createdOnColumn);
    const int releasePlace = GetColumnIndex(releaseColumn);
    if (createdOnPlace >= 0)
        SetValue(createdOnPlace, texts.createdOnText);
    if (releasePlace >= 0)
        SetValue(releasePlace, texts.releaseText);
    // As the row now reads them: a column the list lacks reads empty.
    const CString& createdOnShown = createdOnPlace >= 0 ? texts.createdOnText : EmptyText();
    const CString& releaseShown = releasePlace >= 0 ? texts.releaseText : EmptyText();
    if (createdOnShown != releaseShown)
    {
        m_bConverted = true;
        SetValueByName(statusColumn, kConvertedStatus);
    }
}

void CFolderCollection::SetRunValues(const CString& endReason, const CString& start, const CString& end,
                                     const CString& callingJob, const CString& size, const CString& description,
                                     const CString& /*unused*/, const CString& system, const CString& serialNumber)
{
    m_strCollectionStart = start;
    SetCollectionEnd(end);
    m_strCollectionSystem = system;
    SetValueByName("SYSTNAME", system);
    SetValueByName("SRLNBR", serialNumber);
    const CString sizeText = CString::Formatted("%.2f", TextToDouble(size) / 1024.0);
    CString job = callingJob;
    if (job.GetLength() == 26)
        job = TitleCase(job.Left(10)) + " / " + TitleCase(job.Mid(10, 10)) + " / " + job.Mid(20, 6);
    SetValueByName("ENDRSN", endReason);
    SetValueByName("CALLJOB", job);
    SetValueByName("STARTTOD", start);
    SetValueByName("ENDTOD", end);
    SetValueByName("COLLDESC", description == "*BLANK" ? CString() : description);
    SetValueByName("COLLSIZE", sizeText);
}

void CFolderCollection::RefreshFlags(const CString& flags)
{
    m_strFlagsText = flags;
    if (m_strFlagsText.GetLength() < kFlagsTextLength)
        m_strFlagsText += CString(' ', kFlagsTextLength - m_strFlagsText.GetLength());
    if (!CFolderCollectionFlags::IsValidFlags(m_pFlags))
        return;
    m_pFlags->SetFlags(m_strFlagsText, m_strVRM, m_strCollectionName);
    m_bAnalysesAllowed = m_pFlags->m_bReady && !IsActive();
    m_bSanitized = m_pFlags->m_bSanitized != FALSE;
    m_bConverted = m_pFlags->m_bConverted != FALSE;
    m_bSummarized = m_pFlags->m_bSummarized != FALSE;
    m_bFilesMissing = m_pFlags->m_bFilesMissing != FALSE;
}

bool CFolderCollection::IsSummarized() const
{
    return CFolderCollectionFlags::IsValidFlags(m_pFlags) ? m_pFlags->m_bSummarized != FALSE : m_bSummarized;
}

int CFolderCollection::GroupedRowCount(int rows) const
{
    const int grouping = CVantrelPreferences::GetInt("VKTimeRangeGroupBy", 0);
    if (grouping < 1 || grouping > static_cast<int>(std::size(kGroupingSeconds)))
        return rows;
    const double size = kGroupingSeconds[grouping - 1];
    const double duration =
        static_cast<double>(TimestampDiffMicroseconds(m_strCollectionStart, m_strCollectionEnd)) / 1000000.0;
    // Too many rows for the interval size: one row per interval instead.
    if (duration / static_cast<double>(rows) < size)
        return static_cast<int>(duration / size + 1);
    return rows;
}

void CFolderCollection::ApplyTimeRangeGrouping(int rows, CVantrelQueryDefinition* definition) const
{
    if (definition)
        definition->SetNumberOfRows(GroupedRowCount(rows));
}

CReportCatalogEntry* CFolderCollection::FindCatalogEntry(const CString& commandId) const
{
    const int id = TextToInt(commandId);
    for (const CatalogEntryList* list : {GetExtras().m_pGraphList, GetExtras().m_pReportList})
        if (list)
            for (CReportCatalogEntry* entry : *list)
                if (entry && entry->m_iEntryTag == id)
                    return entry;
    return nullptr;
}

CString CFolderCollection::GetStatusWarnings()
{
    const CString status = GetValueByName("STATUS");
    CString text;
    if (status.Find("CONVERTED DATA") >= 0)
        text = "The files in this collection have been converted from the original release to a newer release.  "
               "In some cases this can cause problems and is NOT guaranteed to work properly in all situations.\n\n";
    if (status.Find("SANITIZED") >= 0)
        text += "This collection has been modified by the Change sensitive user data analysis and does NOT match "
                "the data originally collected.  Typically this is done to hide sensitive data like job names or "
                "user names.\n\n";
    return text;
}
