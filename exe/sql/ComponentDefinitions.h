#pragma once
// The report definition a folder makes for a report of a component: the subsystem of a
// component with a definition class of its own registers a maker under the component type;
// any other report gets a CVantrelQueryDefinition.
#include <functional>

class CVantrelQueryDefinition;

using ComponentDefinitionMaker = std::function<CVantrelQueryDefinition*()>;

// Registers (or, with an empty maker, forgets) the maker of the component type.
void RegisterComponentDefinition(int componentType, ComponentDefinitionMaker maker);
// A new definition for the component; the caller owns it.
CVantrelQueryDefinition* CreateComponentDefinition(int componentType);

// Registers the component's definition class, made empty.
template <class Definition> void RegisterComponentDefinitionClass(int componentType)
{
    RegisterComponentDefinition(componentType, []() -> CVantrelQueryDefinition* { return new Definition(); });
}
