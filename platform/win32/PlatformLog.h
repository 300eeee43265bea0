#pragma once
// The platform layer reports through a sink that the program registers at start
// (the application log); without one, reports go nowhere.
#include <functional>
#include <string>

namespace platform
{
// Levels are the application log's: 0 INFO, 1 WARN, 2 DEBUG, 3 ERROR.
enum class LogLevel
{
    Info = 0,
    Warn = 1,
    Debug = 2,
    Error = 3
};

using LogSink = std::function<void(LogLevel, const std::string& text, const char* file, int line, const char* function)>;

void SetLogSink(LogSink sink);
void Log(LogLevel level, const std::string& text, const char* file, int line, const char* function);
} // namespace platform

namespace platform
{
// Where OutputDebugString goes: the sink when one is set, else standard error when
// VANTREL_DEBUG_OUTPUT=1, else nowhere.
void SetDebugOutputSink(std::function<void(const std::string&)> sink);
} // namespace platform

void OutputDebugString(const char* text);
