#pragma once
// The host's CL commands, as the command server and the database server's QCMDEXC run
// them in a job. Each handler reads or changes the host's state and answers with host
// messages; a command that ends with an escape message failed. A command the host does
// not have ends with the host's messages for that.
#include "ClCommand.h"
#include "CommandProtocol.h"
#include "HostCatalog.h"
#include "HostJob.h"
#include "QueuedMessages.h"

#include <optional>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

struct HostScheduleEntry;
struct HostLock;

struct CommandOutcome
{
    bool ok = true;
    std::string messageId; // the escape message when !ok
    std::string text;
    std::vector<wire::HostMessageRecord> messages;
};

struct HostMember;

class CommandInterpreter
{
public:
    explicit CommandInterpreter(HostJob& job) : m_job(job) {}
    CommandOutcome Run(const std::string& command);

    // Where an object is: its library, resolving *LIBL and *CURLIB; empty when not found.
    // Types: those of IsKnownObjectType.
    std::string FindObject(const ClQualifiedName& name, const std::string& type) const;
    // The programs the host can call, by library.
    static bool IsHostProgram(const std::string& library, const std::string& program);
    // The object directory's types.
    static bool IsKnownObjectType(const std::string& type);
    // CALL's PARM as CL passes literals: character values in at least 32 bytes, numbers
    // as packed (15,5); invalid names a number with too many digits.
    static std::vector<wire::CallParameter> CallParameters(const ClValue& value, int codePage, std::string& invalid);

    // Whether the interpreter has the command.
    static bool IsCommand(const std::string& name);
    // Every command the interpreter has.
    static std::vector<std::string> Commands();

private:
    using Handler = CommandOutcome (CommandInterpreter::*)(const ClCommand&);
    // CPF2182 or CPF2189 when the job's user may not work on what the command names
    // (CommandAuthority.cpp); nothing for commands that name no library's objects.
    std::optional<CommandOutcome> RefuseUnauthorized(const ClCommand& command) const;
    // The command's handler; with all, every command's name goes there instead.
    static Handler HandlerOf(const std::string& name, std::vector<std::string>* all = nullptr);

    CommandOutcome Crtlib(const ClCommand& command);
    std::optional<CommandOutcome> CrtlibAttributes(const ClCommand& command,
                                                   std::optional<HostCatalog::LibraryAttributes>& out);
    CommandOutcome Dltlib(const ClCommand& command);
    // The objects the state file keeps of a library (save files, data areas ...) forgotten.
    void ForgetLibraryObjects(const std::string& library);
    // A library emptied, and one copied with its objects (LibraryCommands.cpp).
    CommandOutcome Clrlib(const ClCommand& command);
    CommandOutcome Cpylib(const ClCommand& command);
    // IFS links and archive files (ArchiveCommands.cpp).
    CommandOutcome Rmvlnk(const ClCommand& command);
    CommandOutcome Cpytoarcf(const ClCommand& command);
    CommandOutcome Chkobj(const ClCommand& command);
    CommandOutcome Rmvlible(const ClCommand& command);
    CommandOutcome Call(const ClCommand& command);
    CommandOutcome Qsh(const ClCommand& command);
    CommandOutcome Sndpgmmsg(const ClCommand& command);
    CommandOutcome Sndmsg(const ClCommand& command);
    // The message on the user's queue (*SYSOPR: the operator's) or the named queue, from this job.
    CommandOutcome PutOnMessageQueue(QueuedMessage message, const std::string& user, const std::string& queueText);
    CommandOutcome Dltusrspc(const ClCommand& command);
    CommandOutcome Dspjob(const ClCommand& command);
    // PRTJVMJOB: the report of the job's JVM for one option, as QPJVAWRKVM (JvmCommands.cpp).
    CommandOutcome Prtjvmjob(const ClCommand& command);
    // The text as a spooled file of the running job, owned by its current user.
    bool PrintJobListing(const std::string& file, const std::string& data);
    // DSPOBJD into an outfile (DisplayObjectDescriptionCommand.cpp).
    CommandOutcome Dspobjd(const ClCommand& command);
    // Spooled files (SpooledFileCommands.cpp); FILE(*SELECT): every file of the job's user.
    CommandOutcome Dltsplf(const ClCommand& command);
    CommandOutcome DltsplfSelected(const ClCommand& command);
    CommandOutcome Strsbs(const ClCommand& command);
    CommandOutcome Crtdtaara(const ClCommand& command);
    CommandOutcome Chgdtaara(const ClCommand& command);
    CommandOutcome Dltdtaara(const ClCommand& command);
    // Links and database files (FileCommands.cpp).
    CommandOutcome Dsplnk(const ClCommand& command);
    CommandOutcome Crtpf(const ClCommand& command);
    CommandOutcome Crtsrcpf(const ClCommand& command);
    CommandOutcome CreatePhysicalFile(const ClCommand& command, bool source);
    CommandOutcome Cpysplf(const ClCommand& command);
    CommandOutcome Cpytoimpf(const ClCommand& command);
    CommandOutcome Dltf(const ClCommand& command);
    // Members of physical files (MemberCommands.cpp).
    struct MemberFile
    {
        HostObjectEntry entry;
        std::string library;
    };
    // The command's FILE when it is a physical file; else the escape message failure with
    // the file's message before it.
    std::optional<CommandOutcome> PhysicalFile(const ClCommand& command, const std::string& failure,
                                               const std::string& member, MemberFile& found);
    CommandOutcome Addpfm(const ClCommand& command);
    CommandOutcome Rmvm(const ClCommand& command);
    CommandOutcome Rnmm(const ClCommand& command);
    CommandOutcome Chgpfm(const ClCommand& command);
    // The storage preference of a whole physical file (TableStorageCommands.cpp).
    CommandOutcome Chgpf(const ClCommand& command);
    // Batch jobs, job queues and job attributes (JobCommands.cpp).
    CommandOutcome Sbmjob(const ClCommand& command);
    // SBMJOB's work; submitted: the new job's qualified name.
    CommandOutcome SubmitJob(const ClCommand& command, std::string* submitted);
    CommandOutcome Endjob(const ClCommand& command);
    // The job-wait server library's end of a system-collector monitor (ROVADEZ/ENDCSMON).
    CommandOutcome Endcsmon(const ClCommand& command);
    // Collection Services data (PerformanceDataCommands.cpp).
    CommandOutcome Chgsysval(const ClCommand& command);
    CommandOutcome Crtpfrdta(const ClCommand& command);
    CommandOutcome Cpypfrcol(const ClCommand& command);
    CommandOutcome Dltmgtcol(const ClCommand& command);
    // ROVADEZ's CPYCSCOL, MOVCSCOL and DLTCSCOL.
    CommandOutcome ProductCollectionCommand(const ClCommand& command);
    // The members of a system collection copied to another library or name; the refusal
    // when that cannot be done.
    // Files: the collector's files to copy, the system collector's when null.
    std::optional<CommandOutcome> CopyCollectionMembers(const std::string& fromLibrary, const std::string& collection,
                                                        const std::string& toLibrary, const std::string& newName,
                                                        const std::vector<std::string>* files = nullptr);
    bool RemoveSystemCollection(const std::string& library, const std::string& collection, bool tables, bool summary,
                                std::string& error);
    CommandOutcome Chgjob(const ClCommand& command);
    CommandOutcome Hldjobq(const ClCommand& command);
    CommandOutcome Rlsjobq(const ClCommand& command);
    CommandOutcome Clrjobq(const ClCommand& command);
    // Refused while jobs are on the queue or an active subsystem has it allocated.
    CommandOutcome Dltjobq(const ClCommand& command);
    CommandOutcome Dlyjob(const ClCommand& command);
    // The job's ASP group: a configured primary pool, or *NONE.
    CommandOutcome Setaspgrp(const ClCommand& command);
    // User profiles, environment variables and TCP/IP servers (ProfileCommands.cpp).
    CommandOutcome Chgusrprf(const ClCommand& command);
    CommandOutcome Dltusrprf(const ClCommand& command);
    // The product's command that lets a profile run its collectors.
    CommandOutcome Addzkmusr(const ClCommand& command);
    // ROVADEZ/ADDFTPDFN and ROVADEZ/RMVFTPDFN over QUSRSYS/QAZKMXDFN.
    CommandOutcome FtpDefinitionCommand(const ClCommand& command);
    // QZKMGUI/FTPFILE and QZGTOOLS/SNDSUPFIL: a file put by the host's FTP client (FtpFileCommands.cpp).
    CommandOutcome FtpFileCommand(const ClCommand& command);
    CommandOutcome SupportFileCommand(const ClCommand& command);
    CommandOutcome Addenvvar(const ClCommand& command);
    // ADDENVVAR and RMVENVVAR with LEVEL(*SYS); a null value removes (ProfileCommands.cpp).
    CommandOutcome SystemEnvironmentVariable(const std::string& name, const std::string* value, bool replace);
    CommandOutcome Rmvenvvar(const ClCommand& command);
    CommandOutcome Strtcpsvr(const ClCommand& command);
    CommandOutcome Endtcpsvr(const ClCommand& command);
    CommandOutcome TcpServer(const ClCommand& command, bool start);
    // The end of one TCP connection of a job (TcpConnectionCommands.cpp).
    CommandOutcome Endtcpcnn(const ClCommand& command);
    // The spooled files of an output queue removed (OutputQueueCommands.cpp).
    CommandOutcome Clroutq(const ClCommand& command);
    CommandOutcome Clrmsgq(const ClCommand& command);
    // Work-management objects deleted unless in use (WorkObjectDeleteCommands.cpp).
    CommandOutcome Dltsbsd(const ClCommand& command);
    CommandOutcome Dltjobd(const ClCommand& command);
    CommandOutcome Dltoutq(const ClCommand& command);
    CommandOutcome Dltmsgq(const ClCommand& command);
    // Data queues, user indexes, message files and authorization lists deleted with what they
    // hold (ViewedObjectCommands.cpp).
    CommandOutcome Dltdtaq(const ClCommand& command);
    CommandOutcome Dltusridx(const ClCommand& command);
    CommandOutcome Dltmsgf(const ClCommand& command);
    CommandOutcome Dltautl(const ClCommand& command);
    CommandOutcome Dltjrnrcv(const ClCommand& command);
    CommandOutcome Chglib(const ClCommand& command);
    // A job class's run priority (ClassCommands.cpp).
    CommandOutcome Chgcls(const ClCommand& command);
    // Objects of the object directory (ObjectCommands.cpp).
    CommandOutcome Crtdupobj(const ClCommand& command);
    CommandOutcome Dltpgm(const ClCommand& command);
    // The compilers: CRTBNDRPG, CRTBNDCL, CRTCLPGM, CRTSQLRPGI, CRTPNLGRP and CRTCMD.
    CommandOutcome Compile(const ClCommand& command);
    // The member a program object was made from; empty for a bound program.
    struct ProgramSource
    {
        std::string library;
        std::string file;
        std::string member;
    };
    // The program object of that type, a copy of the host's first program of type copyOf: in
    // QTEMP among the job's own, elsewhere in the state with the job's user as its owner.
    bool MakeProgramObject(const std::string& library, const std::string& name, const std::string& type,
                           const std::string& copyOf, const ProgramSource& source);
    // CRTPGM and CRTSRVPGM over existing modules (BindCommands.cpp).
    CommandOutcome CreateBoundProgram(const ClCommand& command);
    bool RecordIleProgram(const std::string& command, const std::string& library, const std::string& name,
                          const std::string& type, const HostMember& member, const std::string& sourceType);
    CommandOutcome Dltsrvpgm(const ClCommand& command);
    CommandOutcome Dltmod(const ClCommand& command);
    CommandOutcome Dltpnlgrp(const ClCommand& command);
    CommandOutcome Dltcmd(const ClCommand& command);
    CommandOutcome DeleteProgramObject(const ClCommand& command, const std::string& keyword, const std::string& type);
    CommandOutcome Movobj(const ClCommand& command);
    CommandOutcome Rnmobj(const ClCommand& command);
    CommandOutcome Chgobjd(const ClCommand& command);
    CommandOutcome RenameLibrary(const std::string& library, const std::string& newName);
    CommandOutcome Grtobjaut(const ClCommand& command);
    CommandOutcome Rvkobjaut(const ClCommand& command);
    CommandOutcome ObjectAuthority(const ClCommand& command, bool grant);
    CommandOutcome Chgobjown(const ClCommand& command);
    // Save files, saves and restores (SaveCommands.cpp).
    CommandOutcome Crtsavf(const ClCommand& command);
    CommandOutcome Alcobj(const ClCommand& command);
    CommandOutcome Dlcobj(const ClCommand& command);
    // OBJ's elements as the job's locks (AllocateCommands.cpp).
    CommandOutcome AllocationList(const ClCommand& command, std::vector<HostLock>& locks);
    // A library's command object: the program it runs, as LIB/NAME.
    std::optional<std::string> LibraryCommandProgram(const std::string& library, const std::string& name) const;
    CommandOutcome RunLibraryCommand(const ClCommand& command, const std::string& program);
    CommandOutcome Crtjobq(const ClCommand& command);
    CommandOutcome Crtsbsd(const ClCommand& command);
    CommandOutcome Chgsbsd(const ClCommand& command);
    CommandOutcome Addrtge(const ClCommand& command);
    CommandOutcome Clrsavf(const ClCommand& command);
    CommandOutcome Savlib(const ClCommand& command);
    CommandOutcome Savobj(const ClCommand& command);
    CommandOutcome Save(const ClCommand& command, bool wholeLibrary);
    CommandOutcome Rstlib(const ClCommand& command);
    CommandOutcome Rstobj(const ClCommand& command);
    CommandOutcome Restore(const ClCommand& command, bool wholeLibrary);
    // The save file a parameter names; else the command's answer (CPF9812, or CPF3793 for a
    // database file).
    std::optional<CommandOutcome> SaveFileOf(const ClCommand& command, const std::string& keyword, int position,
                                             ClQualifiedName& found);
    // A directory of the integrated file system (DirectoryCommands.cpp).
    CommandOutcome Mkdir(const ClCommand& command);
    CommandOutcome Rmvdir(const ClCommand& command);
    // Job schedule entries (ScheduleCommands.cpp).
    CommandOutcome Addjobscde(const ClCommand& command);
    CommandOutcome Rmvjobscde(const ClCommand& command);
    CommandOutcome Chgjobscde(const ClCommand& command);
    CommandOutcome Ovrdbf(const ClCommand& command);
    CommandOutcome Dltovr(const ClCommand& command);
    CommandOutcome Hldjobscde(const ClCommand& command) { return HoldScheduleEntry(command, true); }
    CommandOutcome Rlsjobscde(const ClCommand& command) { return HoldScheduleEntry(command, false); }
    CommandOutcome HoldScheduleEntry(const ClCommand& command, bool hold);
    std::optional<CommandOutcome> ChangeableScheduleEntry(const ClCommand& command, HostScheduleEntry& found);
    // The always-on collector, and the monitor commands of the product's library
    // (CollectorCommands.cpp).
    CommandOutcome Strpfrcol(const ClCommand& command);
    CommandOutcome Endpfrcol(const ClCommand& command);
    CommandOutcome MonitorHold(const ClCommand& command, const std::string& collector, bool hold);
    // STRVKMON, STRQXMON and STRGVMON of ROVADEZ, in the batch job they keep (MonitorStartCommands.cpp).
    CommandOutcome MonitorStart(const ClCommand& command, const std::string& collector);
    // END<code>MON of ROVADEZ (ENDCSMON too): the monitor's end, as its QZKM<code>ENDM routine ends it.
    CommandOutcome MonitorEnd(const ClCommand& command, const std::string& collector);
    // STRCSMON of ROVADEZ: the Collection Services monitor of an FTP definition.
    CommandOutcome CsMonitorStart(const ClCommand& command);
    CommandOutcome Endsbs(const ClCommand& command);
    // ENDVK and ENDQX: the job-wait or disk collection's end, and its collection job's.
    CommandOutcome EndCollection(const ClCommand& command, const std::string& collector);
    CommandOutcome Endvk(const ClCommand& command) { return EndCollection(command, "VK"); }
    // A running job-wait collection ends with its collection job, named after it.
    void EndCollectionOfJob(const std::string& jobName);
    CommandOutcome Endqx(const ClCommand& command) { return EndCollection(command, "QX"); }
    // The job-wait collector's definitions and collection start (JobWaitCollectorCommands.cpp).
    CommandOutcome Addvkdfn(const ClCommand& command);
    CommandOutcome Rmvvkdfn(const ClCommand& command);
    CommandOutcome Strvk(const ClCommand& command);
    // ROVADEZ's CPYVKCOL, MOVVKCOL and DLTVKCOL (JobWaitCollectionCommands.cpp).
    CommandOutcome JobWaitCollectionCommand(const ClCommand& command);
    bool RemoveJobWaitCollection(const std::string& library, const std::string& collection, std::string& error);
    // ROVADEZ's CPYQXCOL, MOVQXCOL and DLTQXCOL (DiskCollectorCommands.cpp).
    CommandOutcome DiskCollectionCommand(const ClCommand& command);
    CommandOutcome TraceCollectionCommand(const ClCommand& command);
    CommandOutcome TraceCollectorCommand(const ClCommand& command);
    std::optional<CommandOutcome> SubmitCollectorJob(const ClCommand& command, std::string& collector);
    // QZKMGV/ENDGVCOL and RSMGVCOL on a collection the collector runs (TraceCollectorEndCommands.cpp).
    CommandOutcome TraceCollectorEndCommand(const ClCommand& command);
    // QZKMGUI/RTVSTKDTA MODTYPE(GV): a trace event's call stack into QTEMP/QCALLSTACK
    // (TraceCallStackCommand.cpp).
    CommandOutcome TraceCallStackCommand(const ClCommand& command);
    // The server library's RTVSTKDTA of a job-wait collection's thread (JobWaitStackCommand.cpp).
    CommandOutcome JobWaitStackCommand(const ClCommand& command);
    bool RemoveDiskCollection(const std::string& library, const std::string& collection, std::string& error);
    // The disk collector's saved definitions (DiskCollectorCommands.cpp).
    CommandOutcome Addqxdfn(const ClCommand& command);
    // STRQX, run by a submitted job: the collection's members, then one interval per
    // collection interval until ENDQX or its first end limit (DiskCollectorStart.cpp).
    CommandOutcome Strqx(const ClCommand& command);
    CommandOutcome Rmvqxdfn(const ClCommand& command);
    // A disk collection's run information follows its end: status E with the reason.
    void EndDiskCollection(const std::string& library, const std::string& collection, const std::string& reason,
                           const std::string& end);
    // HLD<code>MON, RLS<code>MON and STR<code>MON of ROVADEZ while that library exists; else nothing.
    std::optional<CommandOutcome> RunProductCommand(const ClCommand& command);
    // Performance Explorer sessions of the host (PexCommands.cpp).
    CommandOutcome Strpex(const ClCommand& command);
    CommandOutcome Endpex(const ClCommand& command);
    CommandOutcome Crtpexdta(const ClCommand& command);
    CommandOutcome SuspendPex(const std::string& session);
    CommandOutcome ResumePex(const std::string& session);
    CommandOutcome EndPexIntoObject(const ClCommand& command, const std::string& session);
    CommandOutcome EndPexIntoFiles(const ClCommand& command, const std::string& session);
    CommandOutcome ChangePexStatus(const std::string& session, int64_t from, int64_t to, const char* refused);
    CommandOutcome Addpexdfn(const ClCommand& command);
    CommandOutcome Rmvpexdfn(const ClCommand& command);
    CommandOutcome Addpexftr(const ClCommand& command);
    CommandOutcome Rmvpexftr(const ClCommand& command);
    // A script of SQL statements (RunSqlStatements.cpp).
    CommandOutcome Runsqlstm(const ClCommand& command);
    // RUNSQL SQL() COMMIT() NAMING(): one statement in a database connection of the job's own.
    CommandOutcome Runsql(const ClCommand& command);
    // The product library's QZKMGUI/RUNMYSQL STMT(...): one statement in the job.
    CommandOutcome Runmysql(const ClCommand& command);
    // QZKMGUI/QRUNSQL SQL(...): one statement in the job's own SQL session, so that what it
    // puts in QTEMP stays for the job's next statements.
    CommandOutcome Qrunsql(const ClCommand& command);
    // The server library's memory collection, sampled while the job runs (FenzorMemoryCommand.cpp).
    CommandOutcome Wchmem(const ClCommand& command);
    CommandOutcome Strzkmsum(const ClCommand& command);
    // QZKMGUI/STRDIRMON (submits the monitor's batch job, which runs it) and ENDDIRMON
    // (DirectoryMonitorJob.cpp).
    CommandOutcome DirectoryMonitorStart(const ClCommand& command);
    CommandOutcome DirectoryMonitorEnd(const ClCommand& command);
    // QZKMGUI/ADDDIRMON and RMVDIRMON: the nmon directory monitor's entries.
    CommandOutcome DirectoryMonitorCommand(const ClCommand& command);
    // The job queue a command names (*LIBL searches the list); empty library when none.
    ClQualifiedName FindJobQueue(const std::string& element) const;
    // A command object of a server library that this host answers, while the library exists.
    bool IsServerLibraryCommand(const std::string& library, const std::string& name) const;
    bool ObjectInLibrary(const std::string& library, const std::string& name, const std::string& type) const;
    // "number/user/name", "name" (of the caller's user) or "*": the job's qualified name.
    std::string QualifiedJob(const std::string& text) const;

    HostJob& m_job;
};

// An outcome that ends with the escape message id and its values, after the diagnostics.
CommandOutcome EscapeOutcome(const std::string& id, const std::vector<std::string>& values,
                             std::vector<wire::HostMessageRecord> diagnostics = {});
// The libraries every host needs; they are never deleted nor renamed.
bool IsSystemLibrary(const std::string& library);
// A host object name: 1 to 10 characters, a letter, $, # or @ first.
bool IsValidName(const std::string& name);
// The host's system-level environment variable, when set (ProfileCommands.cpp).
std::optional<std::string> SystemEnvironmentValue(HostStore& store, const std::string& name);
std::string SystemEnvironmentKey(const std::string& name);
wire::HostMessageRecord Diagnostic(const std::string& id, const std::vector<std::string>& values);
struct sqlite3;
// A collection's SQL table (a summary, an analysis) copied under a new library and name;
// true when there is no such table.
bool CopyCollectionTable(sqlite3* db, const std::string& fromLibrary, const std::string& name,
                         const std::string& toLibrary, const std::string& newName, std::string& error);
// A command that ran, with its completion message.
CommandOutcome Completed(const std::string& id, const std::vector<std::string>& values);
// The host's answer to a command whose parameters are wrong: the diagnostic, then CPF0006.
CommandOutcome ParameterError(const std::string& id, const std::vector<std::string>& values);
// The checks every object command makes first: each required parameter given (CPD0074),
// then the object type one the host knows (CPD0071); nothing when they pass (ObjectCommands.cpp).
std::optional<CommandOutcome> RefuseParameters(std::initializer_list<std::pair<const char*, std::string>> required,
                                               const std::optional<std::string>& type);
// CPD0043 for a keyword the command does not apply, for the commands whose keywords are listed.
std::optional<CommandOutcome> RefuseUnappliedKeywords(const ClCommand& command);
// Whether the command's keywords are listed.
bool HasKeywordRules(const std::string& command);
