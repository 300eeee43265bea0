#include "CommandFaults.h"

#include <map>
#include <mutex>
#include <utility>

namespace
{
std::mutex s_lock;
// Runs still to go before the failing one, by host and command.
std::map<std::pair<const HostStore*, std::string>, int> s_countdowns;
} // namespace

namespace CommandFaults
{
void FailNth(HostStore& store, const std::string& command, int n)
{
    std::lock_guard<std::mutex> guard(s_lock);
    if (n <= 0)
        s_countdowns.erase({&store, command});
    else
        s_countdowns[{&store, command}] = n;
}

bool TakeFailure(HostStore& store, const std::string& command)
{
    std::lock_guard<std::mutex> guard(s_lock);
    const auto found = s_countdowns.find({&store, command});
    if (found == s_countdowns.end())
        return false;
    if (--found->second > 0)
        return false;
    s_countdowns.erase(found);
    return true;
}
} // namespace CommandFaults
