#pragma once
// Plain root folders standing in for the subsystems of some component types, as their
// start-up would register them, so that the components dialog lists those components as
// available; removed again with the object. A type whose root is already registered keeps it.
#include "ComponentTypes.h"
#include "FolderMakers.h"
#include "FolderRoot.h"

#include <vector>

class ComponentRootDoubles
{
public:
    explicit ComponentRootDoubles(const std::vector<int>& types)
    {
        for (const int type : types)
        {
            const CString code = GetComponentCode(type);
            if (CFolderMakers::IsRegistered(FolderRole::ComponentRoot, code))
                continue;
            CFolderMakers::Register(FolderRole::ComponentRoot, code, [](const FolderMakeArgs& args) -> CFolder*
                                    { return new CFolderRoot(nullptr, args.system, args.componentType); });
            m_codes.push_back(code);
        }
    }
    ~ComponentRootDoubles()
    {
        for (const CString& code : m_codes)
            CFolderMakers::Register(FolderRole::ComponentRoot, code, {});
    }
    ComponentRootDoubles(const ComponentRootDoubles&) = delete;
    ComponentRootDoubles& operator=(const ComponentRootDoubles&) = delete;

private:
    std::vector<CString> m_codes;
};

// The component types whose subsystems the program's start-up registers.
inline const std::vector<int> kLandedComponentTypes = {0, 1, 5, 6, 7, 9, 11, 15, 16};
