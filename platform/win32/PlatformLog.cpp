#include "PlatformLog.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace platform
{
std::mutex& SinkMutex()
{
    static std::mutex m;
    return m;
}
std::function<void(const std::string&)>& DebugSink()
{
    static std::function<void(const std::string&)> sink;
    return sink;
}
namespace
{
LogSink& Sink()
{
    static LogSink sink;
    return sink;
}
} // namespace

void SetLogSink(LogSink sink)
{
    std::lock_guard<std::mutex> lock(SinkMutex());
    Sink() = std::move(sink);
}

void Log(LogLevel level, const std::string& text, const char* file, int line, const char* function)
{
    LogSink sink;
    {
        std::lock_guard<std::mutex> lock(SinkMutex());
        sink = Sink();
    }
    if (sink)
        sink(level, text, file, line, function);
}
} // namespace platform

namespace platform
{
void SetDebugOutputSink(std::function<void(const std::string&)> sink)
{
    std::lock_guard<std::mutex> lock(SinkMutex());
    DebugSink() = std::move(sink);
}
} // namespace platform

void OutputDebugString(const char* text)
{
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard<std::mutex> lock(platform::SinkMutex());
        sink = platform::DebugSink();
    }
    if (sink)
    {
        sink(text ? text : "");
        return;
    }
    static const bool toStderr = [] {
        const char* v = std::getenv("VANTREL_DEBUG_OUTPUT");
        return v && std::string(v) == "1";
    }();
    if (toStderr && text)
        std::fputs(text, stderr);
}
