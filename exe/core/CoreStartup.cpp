#include "CoreStartup.h"

#include "AppLog.h"
#include "MessageRouting.h"
#include "VantrelPreferences.h"
#include "VantrelReg.h"

#include "MessageCore.h"
#include "PlatformLog.h"

void InitializeCore()
{
    platform::InitializeMessageCore();
    InstallMessageRouting();
    platform::SetLogSink(
        [](platform::LogLevel level, const std::string& text, const char* file, int line, const char* function)
        { CVantrelLog::AddToLog(CString(text), static_cast<int>(level), file, line, function); });
    DWORD debugLog = 0;
    CVantrelReg::ReadDWORD(HKEY_CURRENT_USER, CVantrelPreferences::ProductKeyPath(), "DebugLog", debugLog);
    CVantrelLog::SetDebugLog(debugLog != 0);
}
