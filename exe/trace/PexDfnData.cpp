#include "PexDfnData.h"

#include "AppWndLink.h"
#include "HostNames.h"
#include "PexDfnCatalog.h"
#include "NumberText.h"
#include "TextHelpers.h"

namespace
{
constexpr int kMIEventsSkippedFrom = 520;
constexpr int kFirstSkippedMIEvent = 31;
constexpr int kLastSkippedMIEvent = 34;
} // namespace

const std::vector<CPexDfnData::Category>& CPexDfnData::Categories()
{
    // clang-format off
    static const std::vector<Category> categories = {
        {"BASEVT", kSlotBasEvt, "BASEVT", 27, "Base events", " - Base Events"},
        {"PGMEVT", kSlotPgmEvt, "PGMEVT", 28, "Program events", " - Program Events"},
        {"STGEVT", kSlotStgEvt, "STGEVT", 29, "Storage events", " - Auxiliary Storage Management Events"},
        {"DSKEVT", kSlotDskEvt, "DSKEVT", 30, "Disk events", " - Direct Access Storage Device Events"},
        {"FAULTEVT", kSlotFaultEvt, "FAULTEVT", 31, "Fault events", " - Page Fault Events"},
        {"JOBEVT", kSlotJobEvt, "JOBEVT", 32, "Job events", " - Resource Management Process Management Events"},
        {"LCKEVT", kSlotLckEvt, "LCKEVT", 33, "Lock events", " - Resource Management Seize Lock Events"},
        {"SAREVT", kSlotSarEvt, "SAREVT", 34, "SAR events", " - Segment Address Register Events"},
        {"DSKSVREVT", kSlotDskSvrEvt, "DSKSVREVT", 35, "Disk server events", " - Dasd Server Events"},
        {"OSEVT", kSlotOsEvt, "OSEVT", 36, "Operating system events", " - Machine Interface Events"},
        {"JVAEVT", kSlotJvaEvt, "JVAEVT", 37, "Java events", " - Java Events"},
        {"CMNEVT", kSlotCmnEvt, "CMNEVT", kSlotCatalogCmnEvt, "Communication events", " - Communications Events"},
        {"MIUSREVT", kSlotMiUsrEvt, "", -1, "Machine interface events", " - Machine Interface Events"},
        {"APPEVT", kSlotAppEvt, "APPEVT", kSlotCatalogAppEvt, "Application events", " - Application Events"},
        {"PASEEVT", kSlotPaseEvt, "PASEEVT", 42, "PASE events", " - PASE Events"},
        {"SYNCEVT", kSlotSyncEvt, "SYNCEVT", 43, "Synchronization events", " - Synchronization Events"},
        {"JRNEVT", kSlotJrnEvt, "JRNEVT", 44, "Journal events", " - Journal Events"},
        {"FILSVREVT", kSlotFilSvrEvt, "FILSVREVT", 45, "File server events", " - File Server Events"},
        {"EXPCCHEVT", kSlotExpCchEvt, "EXPCACHE", 46, "Expert cache events", " - Expert Cache Events"},
        {"RSCAFNEVT", kSlotRscAfnEvt, "RSCAFNEVT", kSlotCatalogRscAfnEvt, "Resources affinity events",
         " - Resources Affinity Events"},
        {"DBEVT", kSlotDbEvt, "DBEVT", kSlotCatalogDbEvt, "Database events", " - Database Events"},
        {"VRTIOEVT", kSlotVrtIoEvt, "VRTIOEVT", kSlotCatalogVrtIoEvt, "Virtual I/O events", " - Virtual I/O Events"},
    };
    // clang-format on
    return categories;
}

const CPexDfnData::Category* CPexDfnData::FindCategory(const CString& keyword)
{
    for (const Category& category : Categories())
        if (keyword == category.keyword)
            return &category;
    return nullptr;
}

CPexDfnData::CPexDfnData(CWnd* pOwner, const CString& strSystem)
    : CVantrelWizData(pOwner, strSystem, CString(), CString(), "GV")
{
}

CPexDfnData::~CPexDfnData() = default;

int CPexDfnData::HostRelease() const
{
    return TextToInt(m_strHostVRM);
}

CString CPexDfnData::AddThreadOptionKeyword(int option)
{
    if (option == 0)
        return "*ALL";
    return option == 1 ? "*NEW" : "*CURRENT";
}

void CPexDfnData::BuildEventTable()
{
    m_strHostVRM = GetServerVRM(GetRPCConnection());
    FillEventTable();
}

void CPexDfnData::FillEventTable()
{
    const int release = HostRelease();
    for (const PexCatalogCategory& category : PexDfnCatalog::Categories())
        AddEvent(m_arrEvents[kSlotCategory], "CATEGORY", category.description, category.keyword);
    for (const PexCatalogCategory& category : PexDfnCatalog::Categories())
    {
        CEventInfoArray& list = m_arrEvents[static_cast<size_t>(category.slot)];
        for (const PexCatalogEvent& event : category.events)
            if (release >= event.minRelease)
                AddEvent(list, category.keyword, event.description, event.keyword);
        if (CString(category.keyword) != "OSEVT")
            continue;
        // The numbered MI events follow the named ones; their numbers start after the
        // entries held, so a second call adds none.
        for (int n = static_cast<int>(list.size()) + 1; n <= PexDfnCatalog::kLastNumberedMIEvent; ++n)
        {
            if (release >= kMIEventsSkippedFrom && n >= kFirstSkippedMIEvent && n <= kLastSkippedMIEvent)
                continue;
            AddEvent(list, "OSEVT", "MI event " + IntToString(n), "*MIEV" + IntToString(n));
        }
    }
}

void CPexDfnData::AddEvent(CEventInfoArray& list, const CString& group, const CString& description,
                           const CString& keyword)
{
    CEventInfo event;
    event.m_strCategory = group;
    event.m_strEvent = keyword;
    event.m_strDescription = description;
    list.push_back(event);
    m_mapEventDesc[group + "_" + keyword] = description;
}

CString CPexDfnData::GetEventDescription(const CString& group, const CString& keyword) const
{
    const auto found = m_mapEventDesc.find(group + "_" + keyword);
    return found == m_mapEventDesc.end() ? CString() : found->second;
}

void CPexDfnData::ShowReadError(const CString& text) const
{
    if (CVantrelAppWndLink* app = GetAppWnd())
        app->SetError(text, 0, 0, 0, FALSE, TRUE);
}
