#include "CodeTextLookups.h"

#include <atomic>

namespace
{
CCodeTextLookups g_builtIn;
std::atomic<CCodeTextLookups*> g_registered{nullptr};
} // namespace

CString CCodeTextLookups::LookupJobTypeText(const CString& code)
{
    static const struct
    {
        const char* code;
        const char* text;
    } types[] = {{"A", "Autostart"},         {"B", "Batch"},        {"I", "Interactive"},
                 {"M", "Subsystem monitor"}, {"R", "Spool reader"}, {"S", "System"},
                 {"V", "SLIC task"},         {"W", "Spool writer"}, {"X", "SCPF job"}};
    CString key = code;
    key.Trim();
    for (const auto& type : types)
    {
        if (key == type.code)
            return type.text;
    }
    return CString();
}

CCodeTextLookups& GetCodeTextLookups()
{
    CCodeTextLookups* registered = g_registered.load();
    return registered ? *registered : g_builtIn;
}

void SetCodeTextLookups(CCodeTextLookups* lookups)
{
    g_registered = lookups;
}
