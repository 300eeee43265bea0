#include "FrkLaunchString.h"

#include "VantrelPreferences.h"

#include <mutex>

namespace
{
const char* const kCommandKey = "Software\\Classes\\FrkFile\\Shell\\Open\\Command";

struct LaunchCommand
{
    std::mutex lock;
    bool read = false;
    CString text;
};

LaunchCommand& Kept()
{
    static LaunchCommand kept;
    return kept;
}
} // namespace

CString GetFRKLaunchString()
{
    LaunchCommand& kept = Kept();
    std::lock_guard<std::mutex> guard(kept.lock);
    if (!kept.read)
    {
        kept.text = CVantrelPreferences::GetString(CString(), CString(), HKEY_CURRENT_USER, kCommandKey);
        kept.read = true;
    }
    return kept.text;
}

void SetFRKLaunchString(const CString& text)
{
    if (text.IsEmpty())
        return;
    CVantrelPreferences::SetString(CString(), text, TRUE, HKEY_CURRENT_USER, kCommandKey);
    LaunchCommand& kept = Kept();
    std::lock_guard<std::mutex> guard(kept.lock);
    kept.text = text;
    kept.read = true;
}
