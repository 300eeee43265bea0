// Batch jobs and the commands over jobs and job queues: SBMJOB, ENDJOB, CHGJOB, HLDJOBQ,
// RLSJOBQ, CLRJOBQ, DLTJOBQ and DLYJOB.
#include "CommandInterpreter.h"
#include "HostBatchJobs.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostClock.h"
#include "HostJobControl.h"
#include "HostJobTable.h"
#include "HostObjectDirectory.h"
#include "HostSql.h"
#include "HostStore.h"
#include "MessageQueues.h"

#include <QtCore/QTimeZone>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace
{
// Jobs one user may have waiting on job queues: a job that submits itself stops here.
constexpr int kMaxQueuedJobsPerUser = 64;
// The longest DLYJOB.
constexpr int kMaxDelaySeconds = 3600;

CommandOutcome SubmitFailed(const std::string& id, const std::vector<std::string>& values)
{
    return EscapeOutcome("CPF1338", {}, {Diagnostic(id, values)});
}

bool AllDigits(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number of the configured disk pool whose device is named; -1 when none is.
int AspNumberOf(HostStore& store, const std::string& device)
{
    int number = -1;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT number FROM asps WHERE device = ?");
                        row.Bind(1, device);
                        if (row.Step())
                            number = static_cast<int>(row.Int(0));
                        return true;
                    });
    return number;
}

// SCDDATE: *CURRENT, YYYY-MM-DD, YYYYMMDD or MMDDYY.
bool ParseDate(const std::string& text, const QDate& today, QDate& date)
{
    if (text.empty() || text == "*CURRENT")
        date = today;
    else if (text.size() == 10 && text[4] == '-' && text[7] == '-')
        date = QDate::fromString(QString::fromStdString(text), QStringLiteral("yyyy-MM-dd"));
    else if (text.size() == 8 && AllDigits(text))
        date = QDate::fromString(QString::fromStdString(text), QStringLiteral("yyyyMMdd"));
    else if (text.size() == 6 && AllDigits(text))
        date = QDate(2000 + std::atoi(text.substr(4, 2).c_str()), std::atoi(text.substr(0, 2).c_str()),
                     std::atoi(text.substr(2, 2).c_str()));
    else
        return false;
    return date.isValid();
}

// SCDTIME: *CURRENT, HHMMSS, HHMM or HH:MM:SS.
bool ParseTime(const std::string& text, const QTime& now, QTime& time)
{
    std::string digits = text;
    digits.erase(std::remove(digits.begin(), digits.end(), ':'), digits.end());
    if (text.empty() || text == "*CURRENT")
        time = now;
    else if ((digits.size() == 6 || digits.size() == 4) && AllDigits(digits))
        time = QTime(std::atoi(digits.substr(0, 2).c_str()), std::atoi(digits.substr(2, 2).c_str()),
                     digits.size() == 6 ? std::atoi(digits.substr(4, 2).c_str()) : 0);
    else
        return false;
    return time.isValid();
}

bool OneOf(const std::string& value, std::initializer_list<const char*> values)
{
    return std::any_of(values.begin(), values.end(), [&](const char* candidate) { return value == candidate; });
}

// LOG(level severity text) of SBMJOB and CHGJOB; keep ("*JOBD", "*SAME") leaves an element
// as it is. False when an element is not valid.
bool ParseLog(const ClValue& log, const char* keep, HostJobChange& change)
{
    const auto& e = log.elements;
    auto valid = [](const std::string& value, int low, int high)
    { return AllDigits(value) && std::atoi(value.c_str()) >= low && std::atoi(value.c_str()) <= high; };
    if (e.size() != 3 || !(e[0] == keep || valid(e[0], 0, 4)) || !(e[1] == keep || valid(e[1], 0, 99)) ||
        !(e[2] == keep || OneOf(e[2], {"*MSG", "*SECLVL", "*NOLIST"})))
        return false;
    if (e[0] != keep)
        change.logLevel = std::atoi(e[0].c_str());
    if (e[1] != keep)
        change.logSeverity = std::atoi(e[1].c_str());
    if (e[2] != keep)
        change.logText = e[2];
    return true;
}
} // namespace

ClQualifiedName CommandInterpreter::FindJobQueue(const std::string& element) const
{
    const ClQualifiedName name = ParseQualifiedName(element);
    if (!m_job.store || name.name.empty())
        return {};
    std::vector<std::string> libraries;
    if (name.library == "*LIBL" || name.library == "*CURLIB")
        libraries = m_job.libraryList;
    else
        libraries.push_back(name.library);
    for (const std::string& library : libraries)
        if (HostObjectDirectory::FindJobQueue(*m_job.store, library, name.name))
            return {library, name.name};
    return {std::string(), name.name};
}

CommandOutcome CommandInterpreter::Sbmjob(const ClCommand& command)
{
    return SubmitJob(command, nullptr);
}

CommandOutcome CommandInterpreter::SubmitJob(const ClCommand& command, std::string* submitted)
{
    if (!m_job.store)
        return EscapeOutcome("CPF1338", {});
    HostStore& store = *m_job.store;
    const ClValue* cmd = command.Find("CMD");
    if (!cmd && !command.positional.empty())
        cmd = &command.positional.front();
    const std::string text = cmd ? (cmd->raw.empty() ? cmd->First() : cmd->raw) : std::string();
    if (text.find_first_not_of(' ') == std::string::npos)
        return ParameterError("CPD0074", {"CMD"});
    // The command is checked when it is submitted, not when it runs.
    ClCommand inner;
    std::string error;
    if (!ParseClCommand(text, inner, error))
        return SubmitFailed("CPD0071", {text.substr(0, 32), "CMD"});
    // The product's monitor commands of its installed command library, checked when they run.
    const bool productMonitor = inner.library == "ROVADEZ" && inner.name.size() == 8 &&
                                inner.name.compare(5, 3, "MON") == 0 && HostCatalog::LibraryExists(m_job.db, "ROVADEZ");
    // The memory collection, the statement runner, the directory monitor and the default
    // analyses of the server library, likewise.
    const bool memoryCollection =
        (inner.name == "WCHMEM" || inner.name == "QRUNSQL" || inner.name == "STRDIRMON" || inner.name == "STRZKMSUM") &&
        IsServerLibraryCommand(inner.library, inner.name);
    if (!productMonitor && !memoryCollection &&
        ((!inner.library.empty() && inner.library != "QSYS" && inner.library != "*LIBL") || !IsCommand(inner.name)))
        return SubmitFailed("CPD0030", {inner.name, inner.library.empty() ? "*LIBL" : inner.library});

    // The job description gives what the other parameters leave to it.
    const ClQualifiedName jobdName =
        ParseQualifiedName(command.Value("JOBD").empty() ? std::string("QGPL/QDFTJOBD") : command.Value("JOBD"));
    std::optional<HostJobDescription> jobd;
    for (const std::string& library : jobdName.library == "*LIBL" || jobdName.library == "*CURLIB"
                                          ? m_job.libraryList
                                          : std::vector<std::string>{jobdName.library})
        if ((jobd = HostObjectDirectory::FindJobDescription(store, library, jobdName.name)))
            break;
    if (jobdName.name == "*USRPRF")
        jobd = HostObjectDirectory::FindJobDescription(store, "QGPL", "QDFTJOBD");
    if (!jobd)
        return SubmitFailed("CPF1629", {jobdName.name, jobdName.library});

    HostBatchJob job;
    std::string name = command.Value("JOB");
    if (name.empty() || name == "*JOBD")
        name = jobd->name;
    if (!IsValidName(name))
        return ParameterError("CPD0071", {name, "JOB"});
    job.name = name;

    std::string user = command.Value("USER");
    if (user.empty() || user == "*CURRENT" || (user == "*JOBD" && jobd->user == "*RQD"))
        user = HostBytes::TrimRight(m_job.ActingUser());
    else if (user == "*JOBD")
        user = jobd->user;
    if (!store.ProfileExists(user))
        return SubmitFailed("CPF2204", {user});
    job.user = user;

    std::string queue = command.Value("JOBQ");
    if (queue.empty() || queue == "*JOBD")
        queue = jobd->jobQueueLibrary + "/" + jobd->jobQueue;
    const ClQualifiedName jobq = FindJobQueue(queue);
    if (jobq.library.empty())
    {
        const ClQualifiedName given = ParseQualifiedName(queue);
        return SubmitFailed("CPF3307", {given.name, given.library});
    }
    const auto queueInfo = HostObjectDirectory::FindJobQueue(store, jobq.library, jobq.name);
    job.jobQueueLibrary = jobq.library;
    job.jobQueue = jobq.name;
    job.subsystem = HostBytes::TrimRight(queueInfo->subsystem);
    job.subsystem.resize(10, ' ');
    job.subsystem += queueInfo->subsystemLibrary;

    // The initial library list: the submitter's user part, the job description's or the given one.
    const ClValue* inllibl = command.Find("INLLIBL");
    const std::string inl = inllibl ? inllibl->First() : std::string("*CURRENT");
    if (inl == "*CURRENT")
    {
        for (const std::string& library : m_job.libraryList)
            if (library != "QSYS" && library != "QSYS2" && library != "QTEMP")
                job.libraryList.push_back(library);
    }
    else if (inl == "*JOBD" || inl == "*SYSVAL")
    {
        const std::string list = inl == "*JOBD" && !jobd->libraryList.empty() ? jobd->libraryList : "QGPL";
        for (size_t start = 0; start < list.size();)
        {
            const size_t blank = list.find(' ', start);
            const std::string library =
                list.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
            if (!library.empty())
                job.libraryList.push_back(library);
            start = blank == std::string::npos ? list.size() : blank + 1;
        }
    }
    else if (inl == "*NONE")
    {
    }
    else
        for (const std::string& library : inllibl->elements)
        {
            if (!IsValidName(library))
                return ParameterError("CPD0071", {library, "INLLIBL"});
            if (!HostCatalog::LibraryExists(m_job.db, library))
                return SubmitFailed("CPF2110", {library});
            job.libraryList.push_back(library);
        }
    const std::string curlib = command.Value("CURLIB");
    if (!curlib.empty() && !OneOf(curlib, {"*CURRENT", "*USRPRF", "*CRTDFT"}))
    {
        if (!IsValidName(curlib))
            return ParameterError("CPD0071", {curlib, "CURLIB"});
        if (!HostCatalog::LibraryExists(m_job.db, curlib))
            return SubmitFailed("CPF2110", {curlib});
        job.currentLibrary = curlib;
    }
    const std::string syslibl = command.Value("SYSLIBL");
    if (!syslibl.empty() && !OneOf(syslibl, {"*CURRENT", "*SYSVAL"}))
        return ParameterError("CPD0071", {syslibl, "SYSLIBL"});
    const std::string threads = command.Value("ALWMLTTHD");
    if (!threads.empty() && !OneOf(threads, {"*JOBD", "*YES", "*NO"}))
        return ParameterError("CPD0071", {threads, "ALWMLTTHD"});
    // Spooled files kept with the job on its output queue, or detached so that the job leaves
    // the system when it ends; the submitter's, the description's and the system's are *KEEP.
    const std::string splfacn = command.Value("SPLFACN");
    if (!splfacn.empty() && !OneOf(splfacn, {"*CURRENT", "*JOBD", "*SYSVAL", "*KEEP", "*DETACH"}))
        return ParameterError("CPD0071", {splfacn, "SPLFACN"});
    job.detachSpooledFiles = splfacn == "*DETACH";
    const std::string aspGroup = command.Value("INLASPGRP");
    // *CURRENT: the submitting job's own group.
    if (aspGroup.empty() || aspGroup == "*CURRENT")
        job.aspGroup = m_job.aspGroup;
    if (!aspGroup.empty() && !OneOf(aspGroup, {"*CURRENT", "*JOBD", "*NONE"}))
    {
        if (!IsValidName(aspGroup))
            return ParameterError("CPD0071", {aspGroup, "INLASPGRP"});
        // A device the host has, and the primary disk pool of an ASP group.
        const int number = AspNumberOf(store, aspGroup);
        if (number < 0)
            return SubmitFailed("CPF9814", {aspGroup});
        if (number <= 32)
            return ParameterError("CPD0071", {aspGroup, "INLASPGRP"});
        job.aspGroup = aspGroup;
    }
    const std::string outq = command.Value("OUTQ");
    if (!outq.empty() && !OneOf(outq, {"*CURRENT", "*USRPRF", "*DEV", "*JOBD"}))
    {
        const ClQualifiedName queueName = ParseQualifiedName(outq);
        if (!IsValidName(queueName.name))
            return ParameterError("CPD0071", {outq, "OUTQ"});
        const std::string library = FindObject(queueName, "*OUTQ");
        if (library.empty())
            return SubmitFailed("CPF3357", {queueName.name, queueName.library});
        job.outputQueue = queueName.name;
        job.outputQueueLibrary = library;
    }
    const std::string msgq = command.Value("MSGQ");
    if (!msgq.empty() && !OneOf(msgq, {"*USRPRF", "*NONE", "*WRKSTN"}))
    {
        const ClQualifiedName queue = ParseQualifiedName(msgq);
        if (!IsValidName(queue.name))
            return ParameterError("CPD0071", {msgq, "MSGQ"});
        if (!MessageQueueExists(store, queue))
            return SubmitFailed("CPF2403", {queue.name, queue.library});
    }
    const std::string routing = command.Value("RTGDTA");
    job.routingData = routing.empty() || routing == "*JOBD" ? jobd->routingData : routing;
    job.logLevel = jobd->logLevel;
    job.logSeverity = jobd->logSeverity;
    job.logText = jobd->logText;
    if (const ClValue* log = command.Find("LOG"); log && !(log->elements.size() == 1 && log->First() == "*JOBD"))
    {
        HostJobChange given;
        if (!ParseLog(*log, "*JOBD", given))
            return ParameterError("CPD0071", {log->raw, "LOG"});
        job.logLevel = given.logLevel.value_or(job.logLevel);
        job.logSeverity = given.logSeverity.value_or(job.logSeverity);
        job.logText = given.logText.value_or(job.logText);
    }
    job.logClPrograms = jobd->logClPrograms;
    job.inquiryReply = jobd->inquiryReply;
    job.jobPriority = jobd->jobPriority;

    // A job scheduled later waits on its queue until the host's clock reaches the time.
    const std::string date = command.Value("SCDDATE");
    const std::string time = command.Value("SCDTIME");
    if ((!date.empty() && date != "*CURRENT") || (!time.empty() && time != "*CURRENT"))
    {
        const QDateTime now = HostClock::Now(store);
        QDate day;
        QTime at;
        if (!ParseDate(date, now.date(), day))
            return ParameterError("CPD0071", {date, "SCDDATE"});
        if (!ParseTime(time, now.time(), at))
            return ParameterError("CPD0071", {time, "SCDTIME"});
        job.scheduled = QDateTime(day, at, now.timeZone()).toSecsSinceEpoch();
    }

    if (HostBatchJobs::QueuedOf(store, job.user) >= kMaxQueuedJobsPerUser)
        return SubmitFailed("CPD1338", {std::to_string(kMaxQueuedJobsPerUser), job.user});
    HostJobControl* control = store.JobControl();
    const unsigned number = control ? control->NextJobNumber() : HostJobTable::HighestNumber(store) + 1;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06u", number % 1000000);
    job.number = digits;
    job.command = text;
    job.submitter = m_job.Qualified();
    if (!HostBatchJobs::Submit(store, job))
        return EscapeOutcome("CPF1338", {});
    if (submitted)
        *submitted = job.Qualified();
    if (control)
        control->WakeBatchJobs();
    return Completed("CPC1221", {job.name, job.user, job.number, job.jobQueue, job.jobQueueLibrary});
}

CommandOutcome CommandInterpreter::Endcsmon(const ClCommand& command)
{
    return MonitorEnd(command, "CS");
}

CommandOutcome CommandInterpreter::Endjob(const ClCommand& command)
{
    const std::string text = command.Value("JOB", 0);
    if (text.empty())
        return ParameterError("CPD0074", {"JOB"});
    const std::string qualified = QualifiedJob(text);
    if (qualified.empty())
        return ParameterError("CPD0071", {text, "JOB"});
    std::string option = command.Value("OPTION", 1);
    if (option.empty())
        option = "*CNTRLD";
    if (option != "*CNTRLD" && option != "*IMMED")
        return ParameterError("CPD0071", {option, "OPTION"});
    const std::string delayText = command.Value("DELAY", 2);
    const int delay = delayText.empty() ? 30 : std::atoi(delayText.c_str());
    if (!delayText.empty() && (!AllDigits(delayText) || delay < 1 || delay > 999999))
        return ParameterError("CPD0071", {delayText, "DELAY"});
    std::string name, user, number;
    HostJobTable::SplitQualified(qualified, name, user, number);
    if (qualified == m_job.Qualified())
        return EscapeOutcome("CPF1362", {name, user, number});
    auto record = m_job.store ? HostJobTable::Find(*m_job.store, name, user, number) : std::nullopt;
    if (!record)
        return EscapeOutcome("CPF1321", {name, user, number});
    HostStore& store = *m_job.store;
    const std::string ender = HostBytes::TrimRight(m_job.ActingUser());
    if (record->status == "*JOBQ")
    {
        if (HostBatchJobs::RemoveFromQueue(store, qualified,
                                           "Job " + number + "/" + user + "/" + name + " was ended by user " + ender +
                                               " while on its job queue.\n"))
            return Completed("CPC1125", {name, user, number, ender});
        // Started meanwhile: it ends as a running job does.
        record = HostJobTable::Find(store, name, user, number);
        if (!record)
            return EscapeOutcome("CPF1321", {name, user, number});
    }
    HostJobControl* control = store.JobControl();
    if (record->status != "*ACTIVE" || !control)
        return EscapeOutcome("CPF1343", {name, user, number});
    // An interactive job has no runner here: its session ends in the table.
    if (record->type == "I")
    {
        HostJobTable::End(store, qualified, 0, "Job ended by ENDJOB from " + ender + ".\n");
        return Completed("CPC1125", {name, user, number, ender});
    }
    bool ended = record->type == "B" ? control->EndBatchJob(qualified, option == "*IMMED", delay)
                                     : control->EndServerJob(qualified, "ended by ENDJOB from " + ender);
    // A batch job the host itself runs (a collector's) has no runner: it ends in the table.
    if (!ended && record->type == "B")
    {
        HostJobTable::End(store, qualified, 0, "Job ended by ENDJOB from " + ender + ".\n");
        ended = true;
        EndCollectionOfJob(name);
    }
    if (!ended)
        return EscapeOutcome("CPF1343", {name, user, number});
    return Completed("CPC1125", {name, user, number, ender});
}

CommandOutcome CommandInterpreter::Chgjob(const ClCommand& command)
{
    const std::string text = command.Value("JOB", 0);
    const std::string qualified = QualifiedJob(text.empty() ? "*" : text);
    if (qualified.empty())
        return ParameterError("CPD0071", {text, "JOB"});
    std::string name, user, number;
    HostJobTable::SplitQualified(qualified, name, user, number);
    if (!m_job.store || !HostJobTable::Find(*m_job.store, name, user, number))
        return EscapeOutcome("CPF1321", {name, user, number});
    HostJobChange change;
    if (const ClValue* log = command.Find("LOG"); log && !ParseLog(*log, "*SAME", change))
        return ParameterError("CPD0071", {log->raw, "LOG"});
    const std::string logcl = command.Value("LOGCLPGM");
    if (!logcl.empty() && !OneOf(logcl, {"*SAME", "*YES", "*NO"}))
        return ParameterError("CPD0071", {logcl, "LOGCLPGM"});
    if (!logcl.empty() && logcl != "*SAME")
        change.logClPrograms = logcl;
    const std::string reply = command.Value("INQMSGRPY");
    if (!reply.empty() && !OneOf(reply, {"*SAME", "*RQD", "*DFT", "*SYSRPYL"}))
        return ParameterError("CPD0071", {reply, "INQMSGRPY"});
    if (!reply.empty() && reply != "*SAME")
        change.inquiryReply = reply;
    const std::string runpty = command.Value("RUNPTY");
    if (!runpty.empty() && runpty != "*SAME")
    {
        if (!AllDigits(runpty) || std::atoi(runpty.c_str()) < 1 || std::atoi(runpty.c_str()) > 99)
            return ParameterError("CPD0071", {runpty, "RUNPTY"});
        change.runPriority = std::atoi(runpty.c_str());
    }
    const std::string jobpty = command.Value("JOBPTY");
    if (!jobpty.empty() && jobpty != "*SAME")
    {
        if (jobpty.size() != 1 || jobpty[0] < '1' || jobpty[0] > '9')
            return ParameterError("CPD0071", {jobpty, "JOBPTY"});
        change.jobPriority = jobpty;
    }
    const std::string outq = command.Value("OUTQ");
    if (!outq.empty() && outq != "*SAME")
    {
        const ClQualifiedName queue = ParseQualifiedName(outq);
        if (!IsValidName(queue.name))
            return ParameterError("CPD0071", {outq, "OUTQ"});
        const std::string library = FindObject(queue, "*OUTQ");
        if (library.empty())
            return EscapeOutcome("CPF3357", {queue.name, queue.library});
        change.outputQueue = queue.name;
        change.outputQueueLibrary = library;
    }
    if (!HostBatchJobs::Change(*m_job.store, qualified, change))
        return EscapeOutcome("CPF1321", {name, user, number});
    return {};
}

CommandOutcome CommandInterpreter::Hldjobq(const ClCommand& command)
{
    const std::string text = command.Value("JOBQ", 0);
    if (text.empty())
        return ParameterError("CPD0074", {"JOBQ"});
    const ClQualifiedName queue = FindJobQueue(text);
    if (queue.library.empty())
        return EscapeOutcome("CPF3307", {queue.name, ParseQualifiedName(text).library});
    if (HostObjectDirectory::FindJobQueue(*m_job.store, queue.library, queue.name)->held)
        return EscapeOutcome("CPF3423", {queue.name, queue.library});
    HostObjectDirectory::SetJobQueueHeld(*m_job.store, queue.library, queue.name, true);
    return Completed("CPC3420", {queue.name, queue.library});
}

CommandOutcome CommandInterpreter::Rlsjobq(const ClCommand& command)
{
    const std::string text = command.Value("JOBQ", 0);
    if (text.empty())
        return ParameterError("CPD0074", {"JOBQ"});
    const ClQualifiedName queue = FindJobQueue(text);
    if (queue.library.empty())
        return EscapeOutcome("CPF3307", {queue.name, ParseQualifiedName(text).library});
    if (!HostObjectDirectory::FindJobQueue(*m_job.store, queue.library, queue.name)->held)
        return EscapeOutcome("CPF3425", {queue.name, queue.library});
    HostObjectDirectory::SetJobQueueHeld(*m_job.store, queue.library, queue.name, false);
    if (HostJobControl* control = m_job.store->JobControl())
        control->WakeBatchJobs();
    return Completed("CPC3421", {queue.name, queue.library});
}

CommandOutcome CommandInterpreter::Clrjobq(const ClCommand& command)
{
    const std::string text = command.Value("JOBQ", 0);
    if (text.empty())
        return ParameterError("CPD0074", {"JOBQ"});
    const ClQualifiedName queue = FindJobQueue(text);
    if (queue.library.empty())
        return EscapeOutcome("CPF3307", {queue.name, ParseQualifiedName(text).library});
    HostBatchJobs::ClearQueue(*m_job.store, queue.library, queue.name);
    return Completed("CPC2420", {queue.name, queue.library});
}

CommandOutcome CommandInterpreter::Dltjobq(const ClCommand& command)
{
    const std::string text = command.Value("JOBQ", 0);
    if (text.empty())
        return ParameterError("CPD0074", {"JOBQ"});
    const ClQualifiedName queue = FindJobQueue(text);
    if (queue.library.empty())
    {
        const ClQualifiedName given = ParseQualifiedName(text);
        return EscapeOutcome("CPF2105", {given.name, given.library.empty() ? "*LIBL" : given.library, "JOBQ"});
    }
    const auto found = HostObjectDirectory::FindJobQueue(*m_job.store, queue.library, queue.name);
    switch (HostObjectDirectory::DeleteJobQueue(*m_job.store, queue.library, queue.name))
    {
    case HostObjectDirectory::JobQueueDeletion::Deleted:
        break;
    case HostObjectDirectory::JobQueueDeletion::SubsystemActive:
        return EscapeOutcome("CPF3463", {queue.name, queue.library, found ? found->subsystem : std::string()});
    case HostObjectDirectory::JobQueueDeletion::HasJobs:
        return EscapeOutcome("CPF3462", {queue.name, queue.library});
    case HostObjectDirectory::JobQueueDeletion::NotFound:
        return EscapeOutcome("CPF2105", {queue.name, queue.library, "JOBQ"});
    }
    return Completed("CPC2191", {queue.name, queue.library, "JOBQ"});
}

CommandOutcome CommandInterpreter::Dlyjob(const ClCommand& command)
{
    const std::string text = command.Value("DLY", 0);
    if (text.empty())
        return ParameterError("CPD0074", {"DLY"});
    if (!AllDigits(text) || std::atoi(text.c_str()) < 1 || std::atoi(text.c_str()) > kMaxDelaySeconds)
        return ParameterError("CPD0071", {text, "DLY"});
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(text.c_str()));
    while (std::chrono::steady_clock::now() < until && !(m_job.ending && *m_job.ending))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return {};
}

CommandOutcome CommandInterpreter::Setaspgrp(const ClCommand& command)
{
    const std::string group = command.Value("ASPGRP", 0);
    if (group.empty())
        return ParameterError("CPD0074", {"ASPGRP"});
    if (group == "*CURRENT")
        return {};
    if (group == "*NONE")
    {
        m_job.aspGroup.clear();
        return {};
    }
    if (!IsValidName(group))
        return ParameterError("CPD0071", {group, "ASPGRP"});
    // The primary disk pool of a configured group: a device above the basic pools.
    const int number = m_job.store ? AspNumberOf(*m_job.store, group) : -1;
    if (number < 0)
        return EscapeOutcome("CPF9814", {group});
    if (number <= 32)
        return ParameterError("CPD0071", {group, "ASPGRP"});
    m_job.aspGroup = group;
    return {};
}
