#pragma once
// One simulated host on disk: the host's state file (system values, user profiles), the
// libraries database (every library's files as tables keyed by library and file, with
// the catalogue built from its metadata) and the integrated file system folder.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;
class HostJobControl;

enum class SignOnCheck
{
    Ok,
    WrongPassword, // also an unknown user: the host does not tell them apart
    Expired,
    Disabled,
};

struct HostCreateOptions
{
    std::string directory;
    std::string systemName;
    std::string user;
    std::string password;
    std::string release = "V7R5M0";
    // An IANA zone name for the host's clock; empty: the daemon's own zone.
    std::string timeZone = std::string();
    // Light hashing (libsodium's minimum cost) keeps test hosts quick; the stored hashes
    // are still salted Argon2 strings.
    bool lightHashing = false;
    // The user may use the product's collector functions, commands and files, as ADDZKMUSR grants.
    bool userCollects = false;
    // The system's header library QSYSINC, which the product's install requires.
    bool headerLibrary = false;
    // With a seed the host is filled with the demo data of that seed.
    std::optional<uint32_t> demoSeed = std::nullopt;
    // From 1: the running demo collection's job file holds exactly this many rows.
    int64_t demoRows = 0;
    // From 1 both: the newest job-wait demo collection's intervals and threads.
    int demoJobWaitIntervals = 0;
    int demoJobWaitThreads = 0;
    // The demo data's clock, seconds since 1970; 0: now.
    int64_t demoNow = 0;
    // From 1: this many more libraries, each with one cached system collection.
    int demoCachedLibraries = 0;
    // From 1: library CSMANY holds this many system collections.
    int demoSystemCollections = 0;
    // From 1: library QXMANY holds this many disk collections.
    int demoDiskCollections = 0;
    // From 1: library VKMANY holds this many job-wait collections.
    int demoJobWaitCollections = 0;
    int demoTraceCollections = 0;
    // From 1: this many more plan-cache snapshots recorded in the monitor catalogue.
    int demoPlanCacheSnapshots = 0;
    // From 1: library TBLMANY holds this many tables with their statistics.
    int demoMetricTables = 0;
    // From 1: library JVMMANY holds this many JVM collection tables.
    int demoJvmCollections = 0;
    // From 1: library TBLSNAPS holds this many table snapshots, each changed at a time of its own.
    int demoSnapshotTables = 0;
    // From 1: library ANLMANY holds this many situation-analysis tables with their long comments.
    int demoAnalysisTables = 0;
    // From 1: library SRCHMANY holds this many find-collections result tables.
    int demoSearchTables = 0;
    // From 1: library OBJMANY holds this many data areas.
    int demoObjects = 0;
    // Active batch jobs generated beside the demo's own.
    int demoJobs = 0;
    // From 1: this many more knowledge-base documents beside the demo's own.
    int demoKbDocuments = 0;
    int demoRequests = 0;
    // The demo monitors' own collections: M006 and M007 (and MX01, not M's) in VKDATA1,
    // QXMON004 and QXMON005 in QXDISK, and the management collections GVMON001 and GVMON002.
    bool demoMonitorCollections = false;
    // Job start and end messages of the last hour written to the history log.
    int historyMessages = 0;
    // From 1: the events of the demo trace TRACE1 of PEXLAB (0: its default 3,000).
    int64_t demoTraceEvents = 0;
    // The job-wait and trace server libraries (ROVADEZ, QZKMGV) are installed beside
    // QZKMGUI, each with its code's release data area.
    bool allServerLibraries = false;
    // A host before any install: no server library, subsystem or data area of the
    // product (QSYSINC present).
    bool noServerLibraries = false;
};

class HostStore
{
public:
    // Before the daemon opens any database: the storage keeps no global count of its
    // memory, whose one mutex every allocation of every job would take, and its files are
    // opened through the layer that keeps the log index's locks in the process.
    static void ConfigureStorage();
    static bool Create(const HostCreateOptions& options, std::string& error);
    bool Open(const std::string& directory, std::string& error);

    SignOnCheck CheckSignOn(const std::string& user, const std::string& password);
    // A known profile's sign-on: a right password moves its last sign-on to the previous and
    // notes now; a wrong one counts an invalid attempt.
    void RecordSignOn(const std::string& user, bool right);
    // An Argon2 hash string at the cost the host was created with; false when out of memory.
    bool HashPassword(const std::string& password, std::string& hash) const;
    // Sets a profile's flags; false when the user does not exist.
    bool SetProfileFlag(const std::string& user, const char* flag, bool on);
    // Replaces the password of a profile whose old password is right and clears its
    // expired flag; the check's result otherwise (a disabled profile keeps its password).
    SignOnCheck ChangePassword(const std::string& user, const std::string& oldPassword, const std::string& newPassword);

    bool ProfileExists(const std::string& user);
    // A new profile that signs on with the password of an existing one; false when the
    // name is taken or the other profile does not exist.
    bool AddProfileLike(const std::string& user, const std::string& like);
    // Profiles PREFIX0001 … PREFIXnnnn (a prefix of at most six characters, up to 9999 of
    // them) with the password of an existing one, in one change; false when any is not made.
    bool AddProfilesLike(const std::string& prefix, int count, const std::string& like);
    // A system value of the state file ("QCCSID", "RELEASE"); empty when not set.
    std::string SystemValue(const std::string& name);
    bool SetSystemValue(const std::string& name, const std::string& value);
    // Runs work on the state file, one caller at a time; false when the file cannot be
    // opened or the work says so.
    bool WithState(bool write, const std::function<bool(sqlite3* db)>& work);
    // A count of what may have changed the host since the daemon started: each write of the
    // state file, each command or program call and each statement that is not a query adds
    // one. Equal counts mean nothing of the host changed in between.
    static uint64_t Changes() { return s_changes.load(std::memory_order_acquire); }
    static void NoteChange() { s_changes.fetch_add(1, std::memory_order_acq_rel); }

    // A new connection to the libraries database with the catalogue in place.
    sqlite3* OpenLibraries(std::string& error) const;
    // host_zone_time and CURRENT TIMESTAMP, DATE and TIME on the host's clock in its zone.
    void RegisterHostClock(sqlite3* db) const;
    std::string SystemName() const { return m_systemName; }
    std::string Release() const { return m_release; }
    // The release as three digits: "750" of "V7R5M0"; another form as it stands.
    std::string ReleaseDigits() const
    {
        const std::string& r = m_release;
        if (r.size() == 6 && r[0] == 'V' && r[2] == 'R' && r[4] == 'M')
            return {r[1], r[3], r[5]};
        return r;
    }
    std::string IfsRoot() const { return m_directory + "/ifs"; }
    // The IFS folder of the host whose libraries database the connection has open as main.
    static std::string IfsRootOf(sqlite3* libraries);

    // What ends server jobs and runs batch jobs: the daemon's server while it serves.
    void SetJobControl(HostJobControl* control) { m_jobControl = control; }
    HostJobControl* JobControl() const { return m_jobControl; }
    // The count of private *EXCLUDE authorities to files and programs the object directory
    // keeps; -1 until counted.
    std::atomic<int>& Exclusions() { return m_exclusions; }

    static std::string StatePath(const std::string& directory) { return directory + "/host.state"; }
    static std::string LibrariesPath(const std::string& directory) { return directory + "/libraries.db"; }

private:
    static inline std::atomic<uint64_t> s_changes{0};
    std::string m_directory;
    std::string m_systemName;
    std::string m_release;
    bool m_lightHashing = false;
    std::mutex m_stateLock;
    std::atomic<HostJobControl*> m_jobControl{nullptr};
    std::atomic<int> m_exclusions{-1};
};
