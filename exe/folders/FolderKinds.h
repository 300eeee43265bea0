#pragma once
// Folder kinds of higher subsystems that lower ones act on, each as the one interface the
// actions need; the subsystem's folder class implements it next to CFolder.
#include "CString.h"
#include "Win32Types.h"

#include <vector>

// A row of a live job list.
class IJobFolder
{
public:
    virtual ~IJobFolder() = default;
    // "name / user / number", each part trimmed: the form job selections of the collector
    // definitions take.
    virtual CString GetJobText() const = 0;
    // Queues the job's ENDJOB ... OPTION(*IMMED); TRUE when queued.
    virtual BOOL EndJobImmediately() = 0;
    // A socket row of the job queues the ENDTCPCNN of its connection; TRUE when queued.
    // A row that holds no connection queues nothing.
    virtual BOOL EndTCPConnection() { return FALSE; }
    // Asks for an output library and queues the server program that writes the garbage
    // collection tables of the job's JVM into it; FALSE when nothing was queued.
    virtual BOOL AnalyzeJVM() { return FALSE; }
};

// A qualified job (name, user and number in 10, 10 and 6 characters) as the wizards'
// job selections take it, "name / user / number"; empty for any other text.
inline CString QualifiedJobText(const CString& job)
{
    constexpr int kQualifiedJobLength = 26;
    if (job.GetLength() != kQualifiedJobLength)
        return CString();
    CString name = job.Left(10);
    CString user = job.Mid(10, 10);
    CString number = job.Mid(20, 6);
    return name.Trim() + " / " + user.Trim() + " / " + number.Trim();
}

// A pool or a disk unit of the host's storage, which a new disk collection definition can
// name; its list column 0 is its number.
class IStorageUnitFolder
{
public:
    virtual ~IStorageUnitFolder() = default;
    // True for a pool, false for a disk unit.
    virtual bool IsStoragePool() const = 0;
};

// A subsystem of the host.
class ISubsystemFolder
{
public:
    virtual ~ISubsystemFolder() = default;
    virtual CString GetSubsystemName() = 0;
    // Queues the subsystem's STRSBS; TRUE when queued.
    virtual BOOL StartSubsystem() = 0;
};

// A job queue of the host.
class IJobQueueFolder
{
public:
    virtual ~IJobQueueFolder() = default;
    // Queue the job queue's HLDJOBQ or RLSJOBQ; TRUE when queued.
    virtual BOOL HoldJobQueue() = 0;
    virtual BOOL ReleaseJobQueue() = 0;
};

// The SQL performance services folder of a host.
class IIndexAdvisorFolder
{
public:
    virtual ~IIndexAdvisorFolder() = default;
    // Queues the delete of the index advisor's rows of QSYS2/SYSIXADV (a library's only,
    // or every row for an empty one) and starts the SQL worker.
    virtual void ClearAdvisedIndexes(const CString& library) = 0;
};

// A job-wait collection of a collection library.
class IJobWaitCollectionFolder
{
public:
    virtual ~IJobWaitCollectionFolder() = default;
    virtual bool IsCollecting() const = 0;
    virtual void SetCollecting(bool collecting) = 0;
    virtual CString GetCollectionLibrary() = 0;
    virtual CString GetCollectionName() = 0;
    // The collection job: name (10), user (10) and number (6).
    virtual CString GetCollectionJob() = 0;
};

// A disk-wait collection of a collection library.
class IDiskCollectionFolder
{
public:
    virtual ~IDiskCollectionFolder() = default;
    // Queues the collection's ENDQX; TRUE when queued.
    virtual BOOL EndCollection() = 0;
    // Makes the host's summary routines when missing and queues their calls over the
    // collection, then starts the SQL worker; FALSE at the first step that fails.
    virtual BOOL CreateSummaryTables() = 0;
};

// A directory or file of a host's integrated file system, or a partition's.
class IFileSystemFolder
{
public:
    virtual ~IFileSystemFolder() = default;
    // The object's own path, and the directory that holds it (ending in "/").
    virtual CString GetFullPath() = 0;
    virtual CString GetDirectoryPath() = 0;
    // What a symbolic link points to; "" for anything else or a link without a target.
    virtual CString GetLinkTarget() { return CString(); }
    // The ".." row that leads up to the parent directory (its path is the parent's).
    virtual bool IsParentLink() { return false; }
    // The root folder of a file system (its path is the directory it shows), and among
    // roots the one reached by FTP, whose ".." row leads nowhere.
    virtual bool IsFileSystemRoot() { return false; }
    virtual bool IsFtpRoot() { return false; }
    // A root or directory shows the directory at the path from now on, as a plain path;
    // a file row has no directory to change.
    virtual void SetPath(const CString& path) { (void)path; }
    // Asks for the path of a new directory and creates it; TRUE when the list is to refresh.
    virtual BOOL CreateDirectory() { return FALSE; }
};

// A partition data collection kept in host tables: which tables a save of it takes.
class INmonCollectionFolder
{
public:
    virtual ~INmonCollectionFolder() = default;
    // Blank-separated table names; with includeAll those of every collection of its library.
    virtual CString GetSaveObjectList(BOOL includeAll) = 0;
};

// A plan-cache snapshot or a database monitor collection: the file that holds it.
class ISqlSnapshotFolder
{
public:
    virtual ~ISqlSnapshotFolder() = default;
    virtual CString GetSnapshotLibrary() = 0;
    virtual CString GetSnapshotFile() = 0;
    // The system the data was collected on, empty when its summary record does not say.
    virtual CString GetCollectedOnSystem() { return CString(); }
};

// An object of a host library as the host object lists show it.
class IHostObjectFolder
{
public:
    virtual ~IHostObjectFolder() = default;
    virtual CString GetObjectLibrary() = 0;
    virtual CString GetObjectName() = 0;
    // "*FILE", "*PGM", ...
    virtual CString GetObjectType() = 0;
    // Queue the object's CRTDUPOBJ into the library (a new name, or empty for its own) or
    // its MOVOBJ; TRUE when queued.
    virtual BOOL CopyObject(const CString& library, const CString& newName) = 0;
    virtual BOOL MoveObject(const CString& library) = 0;
    // Asks for a member and adds it to the physical file on the host at once; TRUE when
    // the host added it.
    virtual BOOL AddMember() = 0;
    // A graph over the file's data, edited before it opens.
    virtual void CreateGraph() = 0;
};

// A user profile of the host.
class IUserProfileFolder
{
public:
    virtual ~IUserProfileFolder() = default;
    virtual CString GetUserName() = 0;
};

// A row of the graph catalogue's search list.
class IGraphSearchFolder
{
public:
    virtual ~IGraphSearchFolder() = default;
    // Adds the adjustment to the id of every catalogue row of the graph's category and id;
    // FALSE when the catalogue was not changed.
    virtual BOOL AdjustGraphID(int adjustment) = 0;
};

// A table or a member of the table-metrics lists.
class ITableStorageFolder
{
public:
    virtual ~ITableStorageFolder() = default;
    // Queues the CHGPF or CHGPFM of the storage media preference: "*SSD" or "*ANY".
    virtual void SetStoragePreference(const CString& unit) = 0;
};

// A folder that stands for one database file of the host and opens as the statement that
// shows the whole file; its system and component are the folder's own.
class ISqlViewableFolder
{
public:
    virtual ~ISqlViewableFolder() = default;
    // The file's schema and its (SQL) name.
    virtual CString GetViewLibrary() = 0;
    virtual CString GetViewName() = 0;
    // "SELECT * FROM " + schema + "/" + name.
    virtual CString GetViewSQL() = 0;
};

// A collector's *MGTCOL collection: the explorer list creates its database file
// collections from every selected one of the same collector.
class IManagementCollectionFolder
{
public:
    enum Collector
    {
        kSystemCollector,
        kTraceCollector
    };
    virtual ~IManagementCollectionFolder() = default;
    virtual Collector GetCollector() const = 0;
    // False for the collector's rows that hold no management collection.
    virtual bool IsManagementCollection() const { return true; }
    // The library, then the collection name, 10 characters each.
    virtual CString GetManagementEntry() = 0;
    // Queues the creation for the entries; one entry shows the folder's own dialog.
    virtual void CreateCollectionsFrom(const std::vector<CString>& entries) = 0;
};

// A trace session's operations on the host; each answers whether it did its work.
class ITraceSessionFolder
{
public:
    virtual ~ITraceSessionFolder() = default;
    virtual bool IsActiveSession() const = 0;
    virtual BOOL RestartCollection() = 0;
    virtual BOOL ResumeCollection() = 0;
    virtual BOOL CreatePexFiles() = 0;
    virtual BOOL CreateServiceFile() = 0;
};

// A collection library whose files' character columns can be given CCSID 37.
class ICcsidRepairFolder
{
public:
    virtual ~ICcsidRepairFolder() = default;
    virtual BOOL FixCCSIDs() = 0;
};

// A monitored directory of the host's nmon directory monitor: its removal (queued) and
// its nmon files in the IFS links pane.
class IMonitoredDirectoryFolder
{
public:
    virtual ~IMonitoredDirectoryFolder() = default;
    virtual BOOL RemoveMonitor() = 0;
    virtual void WorkWithFiles() = 0;
};

// A Pellor-to-host disk mapping table: made the default, its building job ended.
class IDiskMappingFolder
{
public:
    virtual ~IDiskMappingFolder() = default;
    virtual bool SetDefaultMapping() = 0;
    virtual bool EndMappingJob() = 0;
};
