#include "DataViewCollectionProperties.h"

#include <map>

namespace
{
std::map<int, CollectionPropertiesOpener>& Openers()
{
    static std::map<int, CollectionPropertiesOpener> openers;
    return openers;
}
} // namespace

void SetCollectionPropertiesOpener(int componentType, CollectionPropertiesOpener opener)
{
    if (opener)
        Openers()[componentType] = std::move(opener);
    else
        Openers().erase(componentType);
}

CollectionPropertiesOpener GetCollectionPropertiesOpener(int componentType)
{
    const auto found = Openers().find(componentType);
    return found == Openers().end() ? CollectionPropertiesOpener() : found->second;
}
