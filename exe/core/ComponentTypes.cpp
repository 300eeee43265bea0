#include "ComponentTypes.h"

#include "ModuleTexts.h"

#include <array>
#include <iterator>

namespace
{
struct ComponentRow
{
    int type;
    const char* code;
    const CString& name;
    int iconId;
    bool usesLibraries;
    bool searchable;
    bool local;
};

const CString kQzgtools = "QZGTOOLS";
const CString kRazov = "RAZOV";
const CString kSshExplorer = "SSH Explorer";
const CString kVantrel = "Vantrel";

const ComponentRow kComponents[] = {
    {0, "GV", g_strGavrex, 4813, true, true, false},
    {1, "VK", g_strVorsker, 4774, true, true, false},
    {2, "VK", kQzgtools, 4846, false, false, false},
    {3, "ZR", g_strFrestelConnections, 4846, false, false, false},
    {4, "ZR", g_strNmon, 4846, true, true, false},
    {5, "CS", g_strZyvanth, 4629, true, true, false},
    {6, "FZ", g_strFenzor, 4774, false, false, false},
    {7, "QX", g_strQuexil, 4660, true, true, false},
    {8, "DB", kRazov, 4820, true, true, false},
    {9, "PC", g_strNesquor, 4820, true, true, false},
    {10, "ZR", g_strTirvane, 5888, false, false, false},
    {11, "BA", g_strHalvosExplorer, 4774, true, true, false},
    {12, "SH", kSshExplorer, 4846, false, false, false},
    {13, "SQ", g_strTableMetrics, 4846, false, false, false},
    {14, "ZR", g_strNmon, 4846, false, false, false},
    {15, "JV", g_strJvmAnalysis, 4846, true, true, false},
    {16, "TS", g_strTamrisk, 4650, true, true, false},
    {18, "RQ", g_strVantrelRequests, 4603, false, true, false},
    {19, "KB", g_strKnowledgeBase, 5879, false, true, false},
    {20, "SH", g_strSessionHistory, 5879, false, true, true},
    {21, "BM", g_strBookmarksManager, 4846, false, true, true},
    {22, "ZR", g_strNmon, 5879, true, true, false},
    {23, "RS", g_strReports, 5879, false, true, true},
    {24, "CM", g_strHoskel, 6411, false, false, false},
};

// Types outside the table.
const ComponentRow kOther = {-1, "VK", kVantrel, 4846, false, false, false};

const ComponentRow& Row(int type)
{
    for (const ComponentRow& row : kComponents)
        if (row.type == type)
            return row;
    return kOther;
}

struct TypeMatch
{
    const char* code;
    const CString* name;
    int type;
};

// The order decides where several types share a code or a name.
const TypeMatch kTypeMatches[] = {
    {"BA", &g_strHalvosExplorer, 11},
    {"DE", nullptr, 11},
    {"VK", &g_strVorsker, 1},
    {"GV", &g_strGavrex, 0},
    {"CS", &g_strZyvanth, 5},
    {"FZ", &g_strFenzor, 6},
    {"QX", &g_strQuexil, 7},
    {"PC", &g_strNesquor, 9},
    {"DB", &kRazov, 8},
    {"SQ", &g_strTableMetrics, 13},
    {"TS", &g_strTamrisk, 16},
    {"JV", &g_strJvmAnalysis, 15},
    {"RQ", &g_strVantrelRequests, 18},
    {"KB", &g_strKnowledgeBase, 19},
    {"ZR", &g_strNmon, 22},
    {"SH", &g_strSessionHistory, 20},
    {"RS", &g_strReports, 23},
    {"BM", &g_strBookmarksManager, 21},
    {"CM", &g_strHoskel, 24},
    {nullptr, &g_strFrestelConnections, 4},
};

struct NamePrefix
{
    const CString& name;
    const char* code;
};

const NamePrefix kNamePrefixes[] = {
    {g_strVorsker, "VK"},
    {g_strGavrex, "GV"},
    {g_strQuexil, "QX"},
    {g_strHalvosExplorer, "BA"},
    {g_strZyvanth, "CS"},
    {g_strFenzor, "FZ"},
    {g_strNesquor, "PC"},
    {g_strJvmAnalysis, "JV"},
    {g_strVantrelRequests, "RQ"},
    {g_strNmon, "ZR"},
    {g_strFrestelConnections, "ZR"},
    {g_strKnowledgeBase, "KB"},
    {g_strBookmarksManager, "BM"},
    {g_strSessionHistory, "SH"},
    {g_strTamrisk, "TS"},
    {g_strReports, "RS"},
    {g_strHoskel, "CM"},
};
} // namespace

CString GetComponentCode(int type)
{
    // Every folder asks for its code: the texts are made once and shared.
    static const auto codes = []
    {
        std::array<CString, std::size(kComponents) + 1> texts;
        for (size_t i = 0; i < std::size(kComponents); ++i)
            texts[i] = kComponents[i].code;
        texts.back() = kOther.code;
        return texts;
    }();
    const ComponentRow& row = Row(type);
    return &row == &kOther ? codes.back() : codes[static_cast<size_t>(&row - kComponents)];
}
CString GetComponentName(int type)
{
    return Row(type).name;
}
int GetComponentIconID(int type)
{
    return Row(type).iconId;
}
bool ComponentUsesLibraries(int type)
{
    return Row(type).usesLibraries;
}
bool IsSearchableComponent(int type)
{
    return Row(type).searchable;
}
bool IsLocalComponent(int type)
{
    return Row(type).local;
}

int GetComponentType(const CString& codeOrName)
{
    for (const TypeMatch& match : kTypeMatches)
    {
        if ((match.code && codeOrName == match.code) || (match.name && codeOrName == *match.name))
            return match.type;
    }
    return 1;
}

CString GetComponentCodeFromName(const CString& text)
{
    if (text.IsEmpty())
        return "VK";
    for (const NamePrefix& prefix : kNamePrefixes)
        if (text.Find(prefix.name) == 0)
            return prefix.code;
    return CString();
}
