#include "CodeTextLookups.h"

#include <atomic>

namespace
{
CCodeTextLookups g_none;
std::atomic<CCodeTextLookups*> g_registered{nullptr};
} // namespace

CCodeTextLookups& GetCodeTextLookups()
{
    CCodeTextLookups* registered = g_registered.load();
    return registered ? *registered : g_none;
}

void SetCodeTextLookups(CCodeTextLookups* lookups)
{
    g_registered = lookups;
}
