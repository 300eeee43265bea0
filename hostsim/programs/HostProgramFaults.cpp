#include "HostProgramFaults.h"

#include <mutex>
#include <set>
#include <utility>

namespace
{
std::mutex g_lock;
std::set<std::pair<std::string, std::string>> g_refused;

std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}
} // namespace

namespace HostProgramFaults
{
void Refuse(const std::string& program, const std::string& format)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_refused.emplace(Upper(program), Upper(format));
}

void Clear()
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_refused.clear();
}

bool Refuses(const std::string& program, const std::string& format)
{
    std::lock_guard<std::mutex> guard(g_lock);
    return !g_refused.empty() && g_refused.count({Upper(program), Upper(format)}) > 0;
}
} // namespace HostProgramFaults
