// folder: the collection a collector's monitor writes now on the folder's system, and
// the commands carried out on it through a temporary collection folder.
#include "Folder.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CodeLookups.h"
#include "ComponentTypes.h"
#include "FolderCollection.h"
#include "FolderCollectionFlags.h"
#include "FolderMakers.h"
#include "HostApiWrappers.h"
#include "NumberText.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VantrelComponentDoc.h"
#include "VantrelPreferences.h"

#include <QtCore/QDateTime>

#include <chrono>
#include <memory>

namespace
{
const char* const kActiveFunction = "CFolder::SetActiveCollection";
constexpr int kActiveProcessWatcher = 24;
constexpr int kActiveSystemCollector = 5;
constexpr int kActiveMinimumRelease = 730;
// Server libraries built on or after this day keep the active member in data areas.
const char* const kActiveDataAreaBuild = "2023-01-13";

CString ActiveTableFunction(const CString& code)
{
    if (code == "VK")
        return "QZKMVKTF";
    if (code == "QX")
        return "QZKMQXTF2";
    return "QZKMGVTF2";
}

CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

// One of the active-job commands, carried out on the collection for the job.
void RunActiveJobAction(CFolderCollection& collection, int action, const CString& job, IVantrelWindow* owner)
{
    switch (action)
    {
    case 0:
        collection.GraphJob(job);
        break;
    case 1:
        collection.GraphJobSummary(job);
        break;
    case 2:
        collection.GraphAllJobs();
        break;
    case 3:
        collection.ShowJobProperties(job);
        break;
    case 4:
        collection.GraphJobs(nullptr, owner, "ODG", CString());
        break;
    case 5:
        collection.SearchCollection(CString(), 0, job);
        break;
    case 6:
        // The run is over this collection alone.
        collection.GenerateReports(FALSE, CString(), FALSE);
        break;
    default:
        break;
    }
}
} // namespace

bool CFolder::SetActiveCollection(int componentType)
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return true;
    const CString code = GetComponentCode(componentType);
    Rare().activeCollection.Empty();
    Rare().activeLibrary.Empty();
    if (!GetAppWnd() || !GetDataManager() || IsSQLRunning())
        return false;
    const int maxRows = TextToInt(CVantrelPreferences::GetString("MaxCollectionsVK", "500"));
    const auto started = std::chrono::steady_clock::now();
    const CString label = "Find active " + code + " monitor's collection";
    const CString lineBreak = "\r\n";
    IVantrelWindow* owner = dynamic_cast<IVantrelWindow*>(GetAppWnd());
    auto run = [&](const CString& sql, int rows, LookupRows& result)
    {
        if (RunLookupQueryOnDataManager(m_strSystem, sql, {}, rows, owner, result))
            return true;
        VANTREL_LOG(m_strSystem + " - " + label + " failed", LOG_SQLER, kActiveFunction);
        return false;
    };
    auto took = [&]
    {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
        VANTREL_LOG(CString::Formatted("%s - %s took %llu ms", m_strSystem.GetString(), label.GetString(),
                                       static_cast<unsigned long long>(elapsed)),
                    LOG_SQLIF, kActiveFunction);
    };

    if (componentType == kActiveProcessWatcher)
    {
        CString system = m_strSystem;
        system.MakeUpper();
        if (CSystemCache::GetDefaultSystem(FALSE).CompareNoCase(system) != 0)
            return false;
        const QDate today = QDate::currentDate();
        Rare().activeCollection = CString::Formatted("%04d_%02d", today.year(), today.month());
        Rare().activeLibrary = "QUSRSYS";
        if (!LibraryExists(session, Rare().activeLibrary))
            return false;
        LookupRows rows;
        if (!run("select COUNT(*) AS TOT from qsys2 / systables where system_table_schema = '" + Rare().activeLibrary +
                     "' and TABLE_NAME = 'HSKLDTL_" + Rare().activeCollection + "'",
                 1, rows))
            return false;
        took();
        return rows.rows.empty() || TextToInt(Trimmed(rows.Value(0, "TOT"))) != 0;
    }
    if (componentType == kActiveSystemCollector)
    {
        LookupRows rows;
        if (!run("SELECT CURCOL_LIB AS CSLIB, CURCOL AS CSCOL FROM qsys2/collection_services_info", 1, rows))
            return false;
        if (!rows.rows.empty())
        {
            Rare().activeLibrary = Trimmed(rows.Value(0, "CSLIB"));
            Rare().activeCollection = Trimmed(rows.Value(0, "CSCOL"));
        }
        took();
        return !Rare().activeLibrary.IsEmpty() && !Rare().activeCollection.IsEmpty();
    }

    const CString release = GetServerVRM();
    const ServerLevelRecord* level = EditDocument().GetServerVRM(FALSE);
    const bool monitorList = TextToInt(release) < kActiveMinimumRelease || !level ||
                             level->m_strBuildStamp.Left(10) < CString(kActiveDataAreaBuild);
    LookupRows rows;
    if (!monitorList)
    {
        if (!run("WITH COLINFO AS " + lineBreak +
                     "(SELECT TRIM(REPLACE(LEFT(DATA_AREA_VALUE, 10), ' ', '')) AS MBR, RIGHT(DATA_AREA_VALUE, 10) AS "
                     "LIB FROM QSYS2/DATA_AREA_INFO " +
                     lineBreak + "where data_area_library = 'QZKMGUI' AND DATA_AREA_NAME = 'ACT" + code + "MON') " +
                     lineBreak + "--ENDWITH " + lineBreak + "SELECT LIB, MBR, JOBSTATUS FROM COLINFO A INNER JOIN TABLE(" +
                     ActiveTableFunction(code) + "(TRIM(LIB), TRIM(MBR))) X ON 1=1",
                 1, rows))
            return false;
        if (!rows.rows.empty() && !Trimmed(rows.Value(0, "JOBSTATUS")).IsEmpty())
        {
            Rare().activeLibrary = Trimmed(rows.Value(0, "LIB"));
            Rare().activeCollection = Trimmed(rows.Value(0, "MBR"));
        }
        took();
        return !Rare().activeCollection.IsEmpty();
    }
    if (!run("CALL QZKMGUI" + m_strQualifier + "QZKMVKGMN3(' ', " + release + ", '')", maxRows, rows))
        return false;
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        const CString jobStatus = Trimmed(rows.Value(row, "V_JOB_STATUS"));
        const CString status =
            jobStatus == "*COMPLETE" || jobStatus == "*OUTQ" ? CString("C") : Trimmed(rows.Value(row, "STATUS"));
        // A monitor whose job waits on a message writes nothing now.
        if (status == "A" && Trimmed(rows.Value(row, "COLTYPE")) == code &&
            Trimmed(rows.Value(row, "V_ACTIVE_JOB_STATUS")) != "MSGW")
        {
            Rare().activeCollection = Trimmed(rows.Value(row, "MONITOR")) + Trimmed(rows.Value(row, "ACTIVEIDX"));
            Rare().activeLibrary = Trimmed(rows.Value(row, "LIB"));
            break;
        }
    }
    took();
    return !Rare().activeCollection.IsEmpty();
}

bool CFolder::FindActiveJobCommand(UINT id, int& componentType, int& action)
{
    struct ActiveJobCommand
    {
        UINT id;
        int component;
        int action;
    };
    static constexpr ActiveJobCommand kCommands[] = {
        {37507, 1, 0},  {37508, 1, 1},  {37517, 1, 2},  {37516, 1, 3},  {37509, 1, 4},  {37510, 1, 5},
        {37519, 1, 6},  {37511, 5, 0},  {37512, 5, 1},  {37518, 5, 2},  {37513, 5, 4},  {37514, 5, 5},
        {37520, 5, 6},  {38394, 24, 1}, {38395, 24, 2}, {38396, 24, 4}, {38397, 24, 5}, {38398, 24, 6},
    };
    for (const ActiveJobCommand& row : kCommands)
        if (row.id == id)
        {
            componentType = row.component;
            action = row.action;
            return true;
        }
    return false;
}

bool CFolder::OpenActiveCollection(int componentType, int action)
{
    if (!IsValid())
        return false;
    // A collection of the component is itself the one the command works on.
    if (auto* own = dynamic_cast<CFolderCollection*>(this);
        own && static_cast<int>(own->m_doc->m_iComponentType) == componentType)
    {
        RunActiveJobAction(*own, action, GetJobName(), GetOwnerWindow());
        return true;
    }
    if (!SetActiveCollection(componentType))
    {
        SetMessage("An active " + GetComponentName(componentType) + " collection was not detected on this system.", 0);
        return true;
    }
    const CString release = GetServerVRM();
    if (TextToInt(release) < kActiveMinimumRelease)
    {
        SetMessage("This feature requires Halvos 7.3 or higher.", 0);
        return false;
    }
    const CString job = GetJobName();
    FolderMakeArgs args;
    args.parent = this;
    args.system = m_strSystem;
    args.componentType = componentType;
    args.library = Rare().activeLibrary;
    args.collection = Rare().activeCollection;
    std::unique_ptr<CFolder> made(CFolderMakers::Make(FolderRole::ActiveCollection, GetComponentCode(componentType), args));
    auto* collection = dynamic_cast<CFolderCollection*>(made.get());
    if (!collection)
    {
        SetMessage("This function not yet implemented.", 0);
        return false;
    }
    collection->SetReleaseLevels(release, release);
    // The collector's flags object, as a listed collection has it: without one the
    // catalogue offers none of the collector's report versions.
    if (!CFolderCollectionFlags::IsValidFlags(collection->GetFlags()))
        collection->SetFlagsObject(CFolderMakers::MakeFlags(GetComponentCode(componentType)).release());
    collection->m_bTemporary = true;
    collection->RefreshFlags(CString());
    collection->LocateJob(job);
    RunActiveJobAction(*collection, action, job, GetOwnerWindow());
    // A sheet the command opened shows the folder's data: the folder stays while it is open.
    if (!collection->GetOpenSheets()->empty())
    {
        made.release();
        CFolderCollection::KeepWhileSheetsOpen(std::unique_ptr<CFolderCollection>(collection));
    }
    return true;
}
