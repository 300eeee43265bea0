#include "LibFilterRules.h"

#include "ComponentTypes.h"
#include "HostNames.h"
#include "LibFilterPaneIds.h"
#include "VantrelPreferences.h"
#include "TextHelpers.h"

namespace
{
struct ComponentEntry
{
    const char* name;
    const char* code;
};

const ComponentEntry kComponents[] = {
    {"Vorsker", "VK"},        {"Zyvanth", "CS"},          {"Nesquor", "PC"},  {"Quexil", "QX"},
    {"Gavrex", "GV"},         {"Halvos Explorer", "BA"},  {"Bookmarks Manager", "BM"},
    {"Reports", "RS"},        {"JVM Analysis", "JV"},     {"Tamrisk", "TS"},  {"Nmon", "ZR"},
    {"Vantrel Requests", "RQ"}, {"Knowledge Base", "KB"}, {"Session History", "SH"},
};
constexpr const char* kRequestsCode = "RQ";
constexpr const char* kSessionCode = "SH";
constexpr size_t kHistoryEntries = 22;
constexpr int kMaxLibraryText = 2500;

bool IsOneOf(const CString& code, std::initializer_list<const char*> codes)
{
    for (const char* one : codes)
        if (code == one)
            return true;
    return false;
}

// A specific or generic host name: with every "*" removed a valid name in upper case.
bool IsNameOrGeneric(CString name)
{
    name.Replace("*", "");
    return IsValidObjectName(name, false);
}

CString TrimmedUpper(CString text)
{
    text.Trim();
    text.MakeUpper();
    return text;
}
} // namespace

namespace LibFilterRules
{
using namespace LibFilterPaneIds;

bool IsInternalRequestsHost(const CString& system)
{
    const CString name = TrimmedUpper(CVantrelPreferences::GetString("RequestsHostName", ""));
    const CString address = TrimmedUpper(CVantrelPreferences::GetString("RequestsHostAddress", ""));
    const CString wanted = TrimmedUpper(system);
    return !wanted.IsEmpty() && ((!name.IsEmpty() && wanted.Find(name) == 0) || (!address.IsEmpty() && wanted == address));
}

std::vector<CString> ComponentEntries(bool requestsHost)
{
    std::vector<CString> entries;
    for (const ComponentEntry& entry : kComponents)
    {
        // The session history joins the box only through SetComponent.
        if (CString(entry.code) == kSessionCode || (CString(entry.code) == kRequestsCode && !requestsHost))
            continue;
        entries.push_back(CString(entry.name) + " (" + entry.code + ")");
    }
    return entries;
}

CString CodeOf(const CString& caption)
{
    const int open = caption.ReverseFind('(');
    const int close = caption.ReverseFind(')');
    if (open >= 0 && close > open)
        return caption.Mid(open + 1, close - open - 1);
    for (const ComponentEntry& entry : kComponents)
        if (caption.Find(entry.name) == 0)
            return entry.code;
    // A component the box does not list by default (the watcher's tables, the session history).
    const CString code = GetComponentCodeFromName(caption);
    return code.IsEmpty() ? CString("VK") : code;
}

CString EntryOf(const CString& name)
{
    return name.Find('(') >= 0 ? name : name + " (" + CodeOf(name) + ")";
}

bool IsCollectionCode(const CString& code)
{
    return IsOneOf(code, {"VK", "CS", "QX", "GV"});
}

bool IsDocumentCode(const CString& code)
{
    return IsOneOf(code, {"KB", "RQ"});
}

bool IsLocalCode(const CString& code)
{
    return IsOneOf(code, {"SH", "BM", "RS"});
}

bool UsesLibraries(const CString& code)
{
    return IsOneOf(code, {"GV", "VK", "ZR", "CS", "QX", "DB", "PC", "BA", "JV", "TS"});
}

bool SharesLibraryFilter(const CString& code)
{
    return IsOneOf(code, {"VK", "CS", "QX", "GV", "PC"});
}

std::vector<CString> HistoryEntries(const CString& fileText, const CString& code, bool& selectFirst)
{
    const CString text = fileText.IsEmpty() ? CString("1*ALL") : fileText;
    const std::vector<CString> lines = SplitDelimitedString(text, '\n');
    std::vector<CString> entries;
    for (const CString& line : lines)
    {
        CString entry = line.Mid(1);
        entry.Trim();
        if (!IsDocumentCode(code))
            entry.MakeUpper();
        if (entry != kAll && !entry.IsEmpty())
            entries.push_back(entry);
    }
    selectFirst = !entries.empty() && !lines.empty() && lines.front() != "1*ALL";
    return entries;
}

CString HistoryText(const CString& current, const std::vector<CString>& boxEntries)
{
    CString text = "1" + current + "\n";
    for (size_t i = 0; i < boxEntries.size() && i < kHistoryEntries; ++i)
        if (boxEntries[i] != current)
            text += "0" + boxEntries[i] + "\n";
    return text;
}

Refusal CheckValues(CLibFilterState& state, const CString& code)
{
    state.m_strLib.Trim();
    if (!IsDocumentCode(code))
        state.m_strLib.MakeUpper();
    state.m_strColn = TrimmedUpper(state.m_strColn);
    state.m_strOwner = TrimmedUpper(state.m_strOwner);
    state.m_strLPAR = TrimmedUpper(state.m_strLPAR);
    for (CString* value : {&state.m_strLib, &state.m_strColn, &state.m_strDesc, &state.m_strOwner, &state.m_strLPAR})
        if (value->IsEmpty())
            *value = kAll;
    if (!UsesLibraries(code))
        return {};
    if (state.m_strLib != kAll && state.m_strLib.GetLength() > kMaxLibraryText)
        return {"Libraries value cannot exceed 2500 characters.", kLibrariesBox};
    if (state.m_strLib != kAll)
        for (const CString& entry : SplitDelimitedString(state.m_strLib, ','))
            if (!IsNameOrGeneric(entry))
                return {"Libraries value contains an invalid name.  It must be blank (*ALL), or a comma separated "
                        "list of specific or generic names.",
                        kLibrariesBox};
    if (state.m_strColn != kAll && !IsNameOrGeneric(state.m_strColn))
        return {"Collection name is invalid.  It must be blank (*ALL), or a specific or generic name.",
                kCollectionEdit};
    if (state.m_strOwner != kAll && !IsNameOrGeneric(state.m_strOwner))
        return {"Owner is invalid.  It must be blank (*ALL), or a specific or generic name.", kOwnerEdit};
    if (state.m_strLPAR != kAll && !IsNameOrGeneric(state.m_strLPAR))
        return {"The partition collected on value " + state.m_strLPAR +
                    " is not valid.   It must be *ALL, or a specific or generic name.",
                kPartitionEdit};
    return {};
}

CString Bookmark(const CLibFilterState& state, const std::vector<CString>& statusEntries, CString& description)
{
    const CString code = CodeOf(state.m_strComponent);
    CString text = "type=CVantrelLibFilterPane";
    description = "Filter Pane - " + code;
    if (!IsLocalCode(code))
    {
        text += ",sys=" + state.m_strSystemName;
        description += ", " + state.m_strSystemName;
    }
    text += ",comp=" + code + ",lib=" + state.m_strLib + ",col=" + state.m_strColn + ",desc=" + state.m_strDesc +
            ",owner=" + state.m_strOwner + ",lpar=" + state.m_strLPAR +
            CString::Formatted(",olddata=%d", state.m_iOldData);
    const struct
    {
        const char* label;
        const CString& value;
        bool emptyCounts;
    } described[] = {{", lib=", state.m_strLib, true},
                     {", col=", state.m_strColn, false},
                     {", libdesc=", state.m_strDesc, true},
                     {", owner=", state.m_strOwner, true},
                     {", lpar=", state.m_strLPAR, true}};
    for (const auto& part : described)
        if (part.value != kAll && (part.emptyCounts || !part.value.IsEmpty()))
            description += part.label + part.value;
    if (IsDocumentCode(code))
    {
        bool number = !state.m_strView.IsEmpty();
        for (int i = 0; i < state.m_strView.GetLength(); ++i)
            number = number && state.m_strView[i] >= '0' && state.m_strView[i] <= '9';
        const int view = number ? TextToInt(state.m_strView) : -1;
        if (view >= 0 && view < static_cast<int>(statusEntries.size()))
        {
            text += CString::Formatted(",view=%d", view);
            description += ", " + statusEntries[static_cast<size_t>(view)];
        }
    }
    return text;
}

CString FillPlaceholders(CString link, const CString& system, const CString& library, const CString& collection)
{
    link.Replace("sys=@", "sys=" + system);
    const bool specific = !library.IsEmpty() && !collection.IsEmpty() && library.Find('*') < 0 &&
                          collection.Find('*') < 0;
    if (specific)
        link.Replace("lib=@,col=@", "lib=" + library + ",col=" + collection);
    return link;
}
} // namespace LibFilterRules
