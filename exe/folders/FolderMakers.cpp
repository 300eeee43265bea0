#include "FolderMakers.h"

#include "Folder.h"
#include "FolderCollectionFlags.h"

#include <map>
#include <utility>

namespace
{
std::map<std::pair<FolderRole, CString>, CFolderMakers::Maker>& Makers()
{
    static std::map<std::pair<FolderRole, CString>, CFolderMakers::Maker> makers;
    return makers;
}
std::map<CString, CFolderMakers::FlagsMaker>& FlagsMakers()
{
    static std::map<CString, CFolderMakers::FlagsMaker> makers;
    return makers;
}
} // namespace

void CFolderMakers::Register(FolderRole role, const CString& componentCode, Maker maker)
{
    if (maker)
        Makers()[{role, componentCode}] = std::move(maker);
    else
        Makers().erase({role, componentCode});
}

bool CFolderMakers::IsRegistered(FolderRole role, const CString& componentCode)
{
    return Makers().count({role, componentCode}) != 0;
}

CString FolderMakeArgs::SystemOrParents() const
{
    return !system.IsEmpty() || !parent ? system : parent->GetSystem();
}

CFolder* CFolderMakers::Make(FolderRole role, const CString& componentCode, const FolderMakeArgs& args)
{
    auto found = Makers().find({role, componentCode});
    return found != Makers().end() ? found->second(args) : nullptr;
}

void CFolderMakers::RegisterFlags(const CString& componentCode, FlagsMaker maker)
{
    if (maker)
        FlagsMakers()[componentCode] = std::move(maker);
    else
        FlagsMakers().erase(componentCode);
}

std::unique_ptr<CFolderCollectionFlags> CFolderMakers::MakeFlags(const CString& componentCode)
{
    auto found = FlagsMakers().find(componentCode);
    return found != FlagsMakers().end() ? found->second() : nullptr;
}
