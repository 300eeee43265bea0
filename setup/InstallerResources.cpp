#include "InstallerResources.h"

#include "ResourceLibrary.h"
#include "ResourceScript.h"

#include <memory>
#include <mutex>

// The compiled setup/InstallVantrel.vrc (renamed from the resource compiler's names).
extern "C" const unsigned installer_resource_script_size;
extern "C" const char installer_resource_script[];

bool LoadInstallerResources(CString* error)
{
    static std::mutex lock;
    const std::lock_guard<std::mutex> guard(lock);
    resources::ResourceSet own;
    QString parseError;
    if (!resources::ParseResourceScript(
            QString::fromUtf8(installer_resource_script, static_cast<qsizetype>(installer_resource_script_size)), nullptr,
            own, parseError))
    {
        if (error)
            *error = CString(parseError);
        return false;
    }
    const auto current = resources::CurrentResources();
    auto set = current ? std::make_shared<resources::ResourceSet>(*current) : std::make_shared<resources::ResourceSet>();
    set->dialogs.insert(own.dialogs.begin(), own.dialogs.end());
    set->strings.insert(own.strings.begin(), own.strings.end());
    set->bitmaps.insert(own.bitmaps.begin(), own.bitmaps.end());
    resources::SetResources(set, resources::CurrentResourcePath());
    return true;
}

CString LoadInstallerString(UINT id)
{
    const auto current = resources::CurrentResources();
    if (!current)
        return CString();
    const auto found = current->strings.find(id);
    return found == current->strings.end() ? CString() : CString(found->second);
}
