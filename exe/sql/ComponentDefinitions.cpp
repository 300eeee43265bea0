#include "ComponentDefinitions.h"

#include "VantrelQueryDefinition.h"

#include <map>
#include <mutex>

namespace
{
std::mutex g_definitionMakersMutex;

std::map<int, ComponentDefinitionMaker>& DefinitionMakers()
{
    static std::map<int, ComponentDefinitionMaker> makers;
    return makers;
}
} // namespace

void RegisterComponentDefinition(int componentType, ComponentDefinitionMaker maker)
{
    std::lock_guard<std::mutex> lock(g_definitionMakersMutex);
    if (maker)
        DefinitionMakers()[componentType] = std::move(maker);
    else
        DefinitionMakers().erase(componentType);
}

CVantrelQueryDefinition* CreateComponentDefinition(int componentType)
{
    ComponentDefinitionMaker maker;
    {
        std::lock_guard<std::mutex> lock(g_definitionMakersMutex);
        const auto found = DefinitionMakers().find(componentType);
        if (found != DefinitionMakers().end())
            maker = found->second;
    }
    if (maker)
        if (CVantrelQueryDefinition* definition = maker())
            return definition;
    return new CVantrelQueryDefinition();
}
