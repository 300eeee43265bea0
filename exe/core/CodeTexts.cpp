#include "CodeTexts.h"

#include <initializer_list>
#include <utility>

namespace
{
using Table = std::initializer_list<std::pair<const char*, const char*>>;

CString Lookup(const CString& code, Table table, const char* otherwise = "")
{
    for (const auto& [key, text] : table)
    {
        if (code == key)
            return text;
    }
    return otherwise;
}

const char* const kNotMirrored = "Not mirroed";
} // namespace

CString JobTypeCodeText(const CString& code)
{
    return Lookup(code, {{"A", "Autostart"},
                         {"B", "Batch"},
                         {"I", "Interactive"},
                         {"M", "Subsystem monitor"},
                         {"R", "Spool reader"},
                         {"S", "System"},
                         {"V", "SLIC task"},
                         {"W", "Spool writer"},
                         {"X", "SCPF job"}});
}

CString JobSubtypeText(const CString& code)
{
    return Lookup(code, {{"T", "MRT(System / 36 environment only)"},
                         {"E", "Evoke(communications batch)"},
                         {"P", "Print driver job"},
                         {"J", "Prestart job"},
                         {"F", "M36(Advanced / 36 server job)"},
                         {"D", "Batch immediate job"},
                         {"U", "Alternative spool user"}});
}

CString JobIntervalStatusText(const CString& code)
{
    return Lookup(
        code, {{"0", "Normal interval"}, {"1", "Job started"}, {"2", "Job ended"}, {"3", "Job started and ended."}});
}

CString TaskTypeText(const CString& code)
{
    return Lookup(code, {{"01", "Resident"}, {"02", "Supervisor"}, {"03", "MI process"}, {"04", "S36 emulation"}});
}

CString JvmStateText(const CString& code)
{
    return Lookup(code, {{"0", "No"}, {"1", "Yes"}, {"2", "JVM active"}});
}

CString MirrorUnitText(const CString& code)
{
    return Lookup(code, {{"A", "First unit of mirroed pair"}, {"B", "Second unit of mirroed pair"}}, kNotMirrored);
}

CString MirrorStatusText(const CString& code)
{
    return Lookup(code, {{"1", "Active"}, {"2", "Resuming"}, {"3", "Suspended"}}, kNotMirrored);
}

CString RaidTypeText(const CString& code)
{
    return Lookup(code, {{"0", "RAID 5"}, {"1", "RAID 6"}, {"2", "RAID 10"}});
}

CString WebRequestTypeText(const CString& code)
{
    return Lookup(code, {{"SR", "Internal"},
                         {"SL", "All types received via SSL"},
                         {"PX", "Proxy"},
                         {"CG", "CGI"},
                         {"WS", "Teskvar®"},
                         {"JV", "KVD® Java™ Servlet Engine"},
                         {"UM", "User modules"},
                         {"FS", "Static requests served from the fast response cache"},
                         {"FX", "Requests proxied through the fast response cache"}});
}
