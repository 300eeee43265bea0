// ALCOBJ: locks held by the job until it ends, the object goes or DLCOBJ gives them up; a
// lock another job holds keeps the request waiting up to WAIT seconds, then CPF1002.
#include "CommandInterpreter.h"
#include "HostCatalog.h"
#include "HostJob.h"
#include "HostLocks.h"

#include <chrono>
#include <set>
#include <sstream>
#include <thread>

namespace
{
// The longest WAIT the host waits for a lock.
constexpr int kMaximumWaitSeconds = 60;

std::vector<std::string> Words(std::string element)
{
    if (!element.empty() && element.front() == '(')
        element.erase(0, 1);
    if (!element.empty() && element.back() == ')')
        element.pop_back();
    std::vector<std::string> words;
    std::istringstream stream(element);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}
} // namespace

CommandOutcome CommandInterpreter::AllocationList(const ClCommand& command, std::vector<HostLock>& wanted)
{
    const ClValue* objects = command.Find("OBJ");
    if (!objects && !command.positional.empty())
        objects = &command.positional.front();
    if (!objects || objects->elements.empty())
        return ParameterError("CPD0074", {"OBJ"});
    const std::string scope = command.Value("SCOPE");
    if (!scope.empty() && scope != "*JOB" && scope != "*THREAD" && scope != "*LCKSPC")
        return ParameterError("CPD0071", {scope, "SCOPE"});
    static const std::set<std::string> kStates = {"*SHRRD", "*SHRUPD", "*SHRNUP", "*EXCLRD", "*EXCL"};
    for (const std::string& element : objects->elements)
    {
        const std::vector<std::string> words = Words(element);
        if (words.size() < 3 || words.size() > 4 || !kStates.count(words[2]))
            return ParameterError("CPD0071", {element, "OBJ"});
        const ClQualifiedName name = ParseQualifiedName(words[0]);
        if (!IsValidName(name.name))
            return ParameterError("CPD0071", {words[0], "OBJ"});
        HostLock lock;
        lock.type = words[1];
        lock.state = words[2];
        lock.member = words.size() == 4 ? words[3] : std::string();
        lock.name = name.name;
        if (lock.type == "*LIB")
        {
            lock.library = "QSYS";
            if (!HostCatalog::LibraryExists(m_job.db, name.name))
                return EscapeOutcome("CPF1085", {name.name}, {Diagnostic("CPF9810", {name.name})});
        }
        else
        {
            lock.library = FindObject(name, lock.type);
            if (lock.library.empty())
                return EscapeOutcome("CPF1085", {name.name}, {Diagnostic("CPF9801", {name.name, name.library})});
        }
        lock.scope = scope == "*THREAD" ? "1" : scope == "*LCKSPC" ? "2" : "0";
        lock.jobName = m_job.name;
        lock.jobUser = m_job.user;
        lock.jobNumber = m_job.number;
        wanted.push_back(lock);
    }
    return {};
}

CommandOutcome CommandInterpreter::Alcobj(const ClCommand& command)
{
    std::string waitText = command.Value("WAIT");
    int waitSeconds = 0;
    if (!waitText.empty() && waitText != "*CLS")
    {
        if (waitText.size() > 5 || waitText.find_first_not_of("0123456789") != std::string::npos)
            return ParameterError("CPD0071", {waitText, "WAIT"});
        waitSeconds = std::min(std::atoi(waitText.c_str()), kMaximumWaitSeconds);
    }
    std::vector<HostLock> wanted;
    if (CommandOutcome refused = AllocationList(command, wanted); !refused.ok)
        return refused;
    if (!m_job.store)
        return EscapeOutcome("CPF1002", {wanted.front().name});
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(waitSeconds);
    for (const HostLock& lock : wanted)
        while (!HostLocks::TryHold(*m_job.store, lock))
        {
            if (std::chrono::steady_clock::now() >= until)
                return EscapeOutcome("CPF1002", {lock.name});
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    return {};
}

// DLCOBJ: gives up locks the job holds; one it does not hold is CPF1005's diagnostic, the
// others are still given up.
CommandOutcome CommandInterpreter::Dlcobj(const ClCommand& command)
{
    std::vector<HostLock> held;
    if (CommandOutcome refused = AllocationList(command, held); !refused.ok)
        return refused;
    std::vector<wire::HostMessageRecord> missing;
    for (const HostLock& lock : held)
        if (!m_job.store || !HostLocks::Release(*m_job.store, lock))
            missing.push_back(Diagnostic("CPF1040", {lock.name}));
    if (!missing.empty())
        return EscapeOutcome("CPF1005", {}, missing);
    return {};
}
