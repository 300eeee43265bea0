#include "FolderLiveness.h"

#include <unordered_set>

namespace
{
std::unordered_set<const void*>& LiveObjects()
{
    static std::unordered_set<const void*> objects;
    return objects;
}
} // namespace

void CFolderLiveness::Enter(const void* object)
{
    if (object)
        LiveObjects().insert(object);
}

void CFolderLiveness::Leave(const void* object)
{
    LiveObjects().erase(object);
}

bool CFolderLiveness::IsAlive(const void* object)
{
    return object && LiveObjects().count(object) != 0;
}
