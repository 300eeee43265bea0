#include "InstallerTemplates.h"

#include "ResourceLibrary.h"

#include <memory>
#include <mutex>

void AddInstallerDialogTemplate(UINT id, const resources::DialogTemplate& dialog)
{
    static std::mutex lock;
    const std::lock_guard<std::mutex> guard(lock);
    const auto current = resources::CurrentResources();
    if (current && resources::FindDialog(*current, id))
        return;
    auto set = current ? std::make_shared<resources::ResourceSet>(*current) : std::make_shared<resources::ResourceSet>();
    set->dialogs[id] = dialog;
    resources::SetResources(set, resources::CurrentResourcePath());
}
