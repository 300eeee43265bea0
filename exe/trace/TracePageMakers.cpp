#include "TracePageMakers.h"

#include <map>

namespace
{
std::map<CString, TracePageMaker>& Makers()
{
    static std::map<CString, TracePageMaker> makers;
    return makers;
}
} // namespace

void RegisterTracePageMaker(const CString& className, TracePageMaker maker)
{
    Makers()[className] = std::move(maker);
}

void RemoveTracePageMaker(const CString& className)
{
    Makers().erase(className);
}

const TracePageMaker* FindTracePageMaker(const CString& className)
{
    const auto found = Makers().find(className);
    return found == Makers().end() || !found->second.make ? nullptr : &found->second;
}
