#pragma once
// The daemon's log: platform log lines with source file, line and "Class::Method".
#include "PlatformLog.h"

#define HOSTSIM_LOG(level, text, function) platform::Log(platform::LogLevel::level, (text), __FILE__, __LINE__, function)
