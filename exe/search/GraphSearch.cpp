#include "GraphSearch.h"

#include "ComponentTypes.h"
#include "FolderGraphSearch.h"
#include "ReportCatalog.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <QtCore/QString>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

namespace
{
// The sixteen columns of a row.
enum Column
{
    kLocation = 0,
    kHidden = 1,
    kLayout = 2,
    kName = 3,
    kComments = 4,
    kFiles = 5,
    kAnalyses = 6,
    kCategory = 7,
    kSubCategory = 8,
    kGraphID = 9,
    kGraphMin = 10,
    kGraphMax = 11,
    kSQLID = 12,
    kSQLMin = 13,
    kSQLMax = 14,
    kRequirement = 15,
    kColumnCount = 16
};

const char* const kComponentKeys[6] = {"CVantrelGRAPHSPane_m_iVK", "CVantrelGRAPHSPane_m_iCS",
                                       "CVantrelGRAPHSPane_m_iGV", "CVantrelGRAPHSPane_m_iQX",
                                       "CVantrelGRAPHSPane_m_iPC", "CVantrelGRAPHSPane_m_iZR"};
constexpr int kComponentDefaults[6] = {1, 1, 0, 0, 0, 0};

struct CategoryLabel
{
    int type;
    const char* code;
    const char* label;
};
const CategoryLabel kCategoryLabels[] = {
    {1, "SUM", "Collection"},
    {1, "DTL", "Detail reports"},
    {1, "DTA", "Detail reports -> Selected activation group"},
    {1, "DTS", "Detail reports/Rankings -> Selected situation"},
    {1, "GEN", "Generic job for selected job grouping"},
    {1, "KCG", "Collection/Rankings -> Selected generic task name"},
    {1, "ODC", "Selected client"},
    {1, "ODW", "Selected worker"},
    {1, "ODG", "Selection over time"},
    {1, "SCK", "Selected socket"},
    {1, "JFD", "Call stack search"},
    {1, "JFB", "Call stack search (browse window)"},
    {1, "CS0", "Interval details -> wait object -> Call stack filter"},
    {5, "CPS", "Graph History"},
    {5, "CDG", "Graph History - Selection over time"},
    {5, "SUM", "Collection"},
    {5, "DTL", "Detail reports"},
    {5, "GEN", "Generic job for selected job grouping"},
    {5, "ODG", "Selection over time"},
    {5, "ODF", "Selection over time flattened"},
    {5, "DDG", "Selected disk over time"},
    {5, "EDG", "Selected ext stg disk over time"},
    {5, "LPA", "Selected LPAR over time"},
    {5, "SUF", "External storage -> Rankings for selection"},
    {0, "SUM", "Collection"},
    {0, "ASM", "Netsize"},
    {0, "DT2", "Selection over time"},
    {0, "DTG", "Selection over time"},
    {0, "DT3", "Program lookup"},
    {0, "DT4", "Module lookup"},
    {0, "DT5", "Hits by thread/job for selected procedure"},
    {0, "XXX", "Taskswitch"},
};

// One rule of a requirement table: the numbers from..to set the non-null columns.
struct RequirementRule
{
    int from;
    int to;
    const char* location;
    const char* comments;
    const char* files;
    const char* analyses;
};

// The rules whose comments are a setting: the host fixes each release needs.
struct FixSetting
{
    int number;
    const char* key;
    const char* fallback;
};
const FixSetting kFixSettings[] = {
    {54, "GraphSearchFixes54", "7.3: interrupt data fixes; 7.4: interrupt data fixes"},
    {71, "GraphSearchFixes71", "7.3: disk response fixes; 7.4: disk response fixes"},
    {82, "GraphSearchFixes82", "7.4: interrupt detail fixes; 7.5: interrupt detail fixes"},
    {98, "GraphSearchFixes98", "Storage virtualisation disks (7.5+)"},
};

const RequirementRule kZYVRules[] = {
    {2, 2, nullptr, nullptr, "QAPMISUM", "Collection summary NOT ran"},
    {38, 38, nullptr, nullptr, "QAPMISUM", "Collection summary NOT ran"},
    {4, 5, nullptr, nullptr, "QAZKMCSISUM_<COL>", "Collection summary"},
    {37, 37, nullptr, nullptr, "QAZKMCSISUM_<COL>", "Collection summary"},
    {10, 10, nullptr, nullptr, "QAPMXSTGV", nullptr},
    {11, 11, nullptr, nullptr, "QAPMDISKRB", nullptr},
    {12, 12, nullptr, nullptr, "QAZKMCSEXT_<COL>", "External storage cache statistics"},
    {13, 13, nullptr, nullptr, "QAPMDISK", nullptr},
    {14, 14, nullptr, nullptr, "QAPMXSTGD", nullptr},
    {15, 15, nullptr, nullptr, "QAPMLPAR", nullptr},
    {17, 17, nullptr, nullptr, "QAZKMCSTL_<COL>, QAZKMCSGAP_<COL>", "Collection summary"},
    {18, 18, nullptr, nullptr, "QAPMLPARH", nullptr},
    {19, 19, nullptr, nullptr, "QAPMISUM", nullptr},
    {102, 102, nullptr, nullptr, "QAPMISUM", nullptr},
    {20, 20, "CS SQL tables", "Thread totals", nullptr, "Job summary"},
    {21, 21, "CS SQL tables", "Job totals", nullptr, "Job summary"},
    {22, 22, "CS SQL tables", nullptr, nullptr, "System Configuration"},
    {23, 23, "CS SQL tables", "Thread totals by collection", nullptr, "Job summary"},
    {24, 24, "CS SQL tables", "Job totals by collection", nullptr, "Job summary"},
    {25, 25, nullptr, nullptr, "QAPMSHRMP", nullptr},
    {26, 26, nullptr, nullptr, nullptr, "IASP Bandwidth"},
    {32, 32, nullptr, nullptr, "QAPMJOBWTG", "Collection summary NOT ran"},
    {33, 33, nullptr, nullptr, "QAPMJVM", nullptr},
    {34, 34, nullptr, nullptr, "QAPMIOPD", nullptr},
    {35, 35, nullptr, nullptr, "QAPMBUSINT", nullptr},
    {36, 36, nullptr, nullptr, "QAPMSYSPRC", nullptr},
    {39, 39, nullptr, nullptr, "QAPMSYSAFN", nullptr},
    {50, 50, nullptr, nullptr, "QAPMPOOLB", nullptr},
    {52, 52, nullptr, nullptr, "QAPMSYSWLC", "Collection summary"},
    {54, 54, nullptr, nullptr, "QAPMSYSINT", nullptr},
    {71, 71, nullptr, nullptr, "QAPMDISK", nullptr},
    {82, 82, nullptr, nullptr, "QAPMSYSINT", nullptr},
    {55, 55, nullptr, nullptr, "QAPMTAPE", nullptr},
    {56, 56, nullptr, nullptr, "QAPMTCP", nullptr},
    {57, 57, nullptr, nullptr, "QAPMJOBSR", nullptr},
    {58, 58, nullptr, nullptr, "QAPMTCPIFC", nullptr},
    {59, 59, nullptr, nullptr, "QAPMTKVCFG", nullptr},
    {60, 60, nullptr, nullptr, "QAPMLISVAN", nullptr},
    {61, 61, nullptr, nullptr, "QAPMHTTPD", nullptr},
    {62, 62, nullptr, nullptr, "QAZKMCSLRLINKD_<COL>", "Ext stg links and ranks"},
    {64, 64, nullptr, nullptr, "QAPMSYSWLC", "Collection summary"},
    {69, 69, nullptr, nullptr, "2107 disk types exist", nullptr},
    {70, 70, nullptr, nullptr, "2145 disk types exist", nullptr},
    {72, 72, "CS SQL tables", "Generic job totals", nullptr, "Job summary"},
    {73, 73, "CS SQL tables", "Generic job totals by collection", nullptr, "Job summary"},
    {74, 74, nullptr, nullptr, "QAPMSYSCPU", nullptr},
    {75, 75, nullptr, nullptr, "QAPMSYSVP", nullptr},
    {76, 76, nullptr, nullptr, "QAPMSQLPC", nullptr},
    {77, 77, nullptr, nullptr, "QAPMETH", nullptr},
    {78, 78, nullptr, nullptr, "QAPMMIOP", nullptr},
    {79, 79, nullptr, nullptr, "QAPMSQLPC DOES NOT EXIST", nullptr},
    {83, 83, nullptr, "No workload capping", nullptr, "Collection summary NOT ran"},
    {84, 84, nullptr, "No workload capping", nullptr, "Collection summary"},
    {85, 85, nullptr, nullptr, "QAPMSYSWLC", "Collection summary NOT ran"},
    {86, 86, nullptr, nullptr, "QAPMHDWR, QAPMXSTGD, QAPMXSTGV", nullptr},
    {87, 87, nullptr, nullptr, "QAPMHDWR", nullptr},
    {88, 88, nullptr, nullptr, "QAPMJOBSR", "Collection summary"},
    {89, 89, nullptr, "CPU -> Frestel 8 or higher", nullptr, nullptr},
    {90, 90, nullptr, "Disk -> External storage (7.4+)", "QAPMXSTGVC", nullptr},
    {91, 91, nullptr, nullptr, "QAPMETHP", nullptr},
    {93, 93, nullptr, "System -> Interrupts", "QAPMSYSINT", "Collection summary"},
    {94, 94, nullptr, "CPU", "QAPMSYSTEM", "Collection summary"},
    {95, 95, nullptr, "Disk -> External storage (< 7.4)", "QAPMXSTGD, QAPMXSTGV",
     "Ext stg cache statistics, links and ranks"},
    {96, 96, nullptr, "Disk -> External storage (7.4+)", "QAPMXSTGDL, QAPMXSTGDR, QAPMXSTGDZ", nullptr},
    {97, 97, nullptr, "Jovane mirror", "QAPMLINK", nullptr},
    {98, 98, nullptr, nullptr, "QAPMXSCACH", nullptr},
    {99, 99, nullptr, "Jovane mirror details", "QAPMTOPO", nullptr},
    {100, 100, nullptr, nullptr, "QAPMHTTPB", nullptr},
    {101, 101, nullptr, nullptr, "QAPMETH, QAPMTCPIFC", nullptr},
};

const RequirementRule kVKRules[] = {
    {0, 0, nullptr, nullptr, nullptr, "Collection summary NOT ran"},
    {1, 1, nullptr, nullptr, nullptr, "Collection summary"},
    {5, 5, "JVM", nullptr, "QAPYVKIJVM", nullptr},
    {10, 10, "VK SQL tables -> Thread totals", nullptr, nullptr, "Job summary"},
    {11, 11, "VK SQL tables -> Job totals", nullptr, nullptr, "Job summary"},
    {14, 14, nullptr, nullptr, nullptr, "Long transactions"},
    {15, 15, nullptr, "By procedure", nullptr, "Call stack summary"},
    {16, 16, "VK SQL tables -> Thread totals by collection", nullptr, nullptr, "Job summary"},
    {17, 17, "VK SQL tables -> Job totals by collection", nullptr, nullptr, "Job summary"},
    {18, 18, "System task explorer", nullptr, nullptr, "Collection summary by TDE type"},
    {19, 19, "VK SQL tables -> Generic job totals by collection", nullptr, nullptr, "Job summary"},
    {20, 20, "Communications", nullptr, "QAPYVKSKTC", nullptr},
    {21, 21, "Waits", nullptr, nullptr, "Clients + Workers"},
    {22, 22, "VK SQL tables -> Generic job totals", nullptr, nullptr, "Job summary"},
    {23, 23, nullptr, nullptr, nullptr, "Situational analysis"},
    {24, 24, "Waits", "Has workload capping", nullptr, "Collection summary"},
    {28, 28, "Waits", "Has workload capping", nullptr, "Collection summary"},
    {25, 25, "Waits", "No workload capping", nullptr, "Collection summary"},
    {26, 26, "Waits", "Has workload capping", nullptr, "Collection summary NOT ran"},
    {27, 27, "Waits", "No workload capping", nullptr, "Collection summary NOT ran"},
    {29, 29, nullptr, "By procedure, job", nullptr, "Call stack summary"},
    {30, 30, nullptr, "By procedure, generic job", nullptr, "Call stack summary"},
    {31, 31, nullptr, "By instruction", nullptr, "Call stack summary"},
    {32, 32, nullptr, "By instruction, job", nullptr, "Call stack summary"},
    {33, 33, nullptr, "By instruction, generic job", nullptr, "Call stack summary"},
    {34, 34, nullptr, nullptr, nullptr, "Call stack summary"},
    {35, 35, nullptr, "Has QRO hash", nullptr, "Collection summary"},
    {36, 36, nullptr, "No QRO hash", nullptr, "Collection summary"},
    {37, 37, nullptr, "No QRO hash", "QAPYVKSQL", "Collection summary"},
    {38, 38, nullptr, "Has QRO hash", "QAPYVKSQL", "Collection summary"},
    {39, 39, nullptr, nullptr, "QAPYVKSQLO", nullptr},
    {40, 40, nullptr, nullptr, "QAPYVKSQLP", nullptr},
    {41, 41, nullptr, nullptr, "QAPYVKSQLH", nullptr},
    {42, 42, nullptr, "Nesquor link", "QAZKMVKPC_<COL>", nullptr},
    {43, 43, nullptr, nullptr, "QAPYVKSQL", nullptr},
    {44, 44, nullptr, "Has Q7 call stacks", "QAZKMVKSTKJVASTACHK0_<COL>", "Call stack summary"},
    {45, 45, nullptr, nullptr, "QAPYVKIJVT", nullptr},
    {46, 46, nullptr, nullptr, "QAZKMVKCHS_<COL>", "Holder chase"},
};

const RequirementRule kGVRules[] = {
    {1, 1, "Trace", nullptr, nullptr, nullptr},
    {2, 2, "Trace", nullptr, nullptr, "Events"},
    {3, 3, "Taskswitch events", nullptr, nullptr, nullptr},
    {4, 4, "Heap events", nullptr, nullptr, nullptr},
    {5, 5, "Heap events", nullptr, nullptr, "Heap storage"},
    {6, 6, "PMCO events", nullptr, nullptr, nullptr},
    {7, 7, "PDIO events", nullptr, nullptr, nullptr},
    {8, 8, "PDIO/Remote IO events", nullptr, nullptr, nullptr},
    {9, 9, "Data area events", nullptr, nullptr, nullptr},
    {10, 10, "LDIO events", nullptr, nullptr, nullptr},
    {11, 11, "Data queue events", nullptr, nullptr, nullptr},
    {12, 12, "DB open events", nullptr, nullptr, nullptr},
    {13, 13, "IFS events", nullptr, nullptr, nullptr},
    {14, 14, "Call stack (fmt2) events", nullptr, nullptr, nullptr},
    {15, 15, "Netsize events", nullptr, nullptr, nullptr},
    {16, 16, "Save/restore events", nullptr, nullptr, nullptr},
    {17, 17, "Stats flat events", nullptr, nullptr, nullptr},
    {18, 18, "Stats hier events", nullptr, nullptr, nullptr},
    {19, 19, "Page fault events", nullptr, nullptr, nullptr},
    {20, 20, "Communication events", nullptr, nullptr, nullptr},
    {25, 25, nullptr, nullptr, nullptr, "CPU profile"},
    {26, 26, nullptr, nullptr, nullptr, "TPROF"},
    {27, 27, nullptr, nullptr, nullptr, "PDIO"},
    {28, 28, nullptr, nullptr, nullptr, "Hot sectors"},
    {29, 29, nullptr, nullptr, nullptr, "Data areas"},
    {30, 30, nullptr, nullptr, nullptr, "LDIO"},
    {31, 31, nullptr, nullptr, nullptr, "Data queues"},
    {32, 32, nullptr, nullptr, nullptr, "DB opens"},
    {40, 40, nullptr, nullptr, nullptr, "Call stacks"},
    {41, 41, nullptr, nullptr, nullptr, "Netsize"},
    {42, 42, nullptr, nullptr, nullptr, "Save/restore"},
    {43, 43, nullptr, nullptr, nullptr, "Taskswitch"},
    {44, 44, nullptr, nullptr, nullptr, "Stats hier"},
    {45, 45, nullptr, nullptr, nullptr, "Stats flat"},
    {46, 46, nullptr, nullptr, nullptr, "Trace details"},
    {47, 47, "MCLI trace", nullptr, nullptr, nullptr},
    {48, 48, nullptr, nullptr, nullptr, "Stats hier with n level"},
    {49, 49, nullptr, nullptr, nullptr, "Call stacks by job"},
    {50, 50, nullptr, nullptr, nullptr, "Call stack trees enablement"},
    {51, 51, nullptr, nullptr, nullptr, "TCP/IP communications"},
    {52, 74, nullptr, nullptr, nullptr, "Events"},
    {82, 82, "*MGTC events", nullptr, nullptr, nullptr},
    {83, 83, "Activation group create events", nullptr, nullptr, nullptr},
    {84, 84, nullptr, nullptr, nullptr, "Activation groups"},
    {85, 85, "Call stacks", nullptr, nullptr, "Call stacks (with generic job option)"},
    {86, 86, "Mutex cleanup events", nullptr, nullptr, nullptr},
    {87, 87, nullptr, nullptr, nullptr, "Mutex cleanup"},
    {88, 88, nullptr, nullptr, nullptr, "TCP/IP format2"},
    {89, 89, "Activation info and MI entry/exit events", nullptr, nullptr, nullptr},
    {90, 90, "Seize lock events", nullptr, nullptr, nullptr},
    {91, 91, nullptr, nullptr, nullptr, "Seize lock"},
};

template <size_t N> const RequirementRule* FindRule(const RequirementRule (&rules)[N], int number)
{
    for (const RequirementRule& rule : rules)
        if (number >= rule.from && number <= rule.to)
            return &rule;
    return nullptr;
}

// The text of one of the tables' literals, made once per thread and shared by the rows.
const CString& Shared(const char* text)
{
    thread_local std::unordered_map<const char*, CString> made;
    auto found = made.find(text);
    if (found == made.end())
        found = made.emplace(text, CString(text)).first;
    return found->second;
}

void ApplyRule(const RequirementRule& rule, std::vector<CString>& values)
{
    if (rule.location)
        values[kLocation] = Shared(rule.location);
    if (rule.comments)
        values[kComments] = Shared(rule.comments);
    if (rule.files)
        values[kFiles] = Shared(rule.files);
    if (rule.analyses)
        values[kAnalyses] = Shared(rule.analyses);
}

bool AllDigits(const CString& text)
{
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

CString Normalised(CString text)
{
    text.Trim();
    text.MakeUpper();
    return text;
}

// Whether the text holds the trimmed, upper-cased filter, in any case.
bool HoldsText(const CString& text, const CString& filter)
{
    return text.Q().contains(filter.Q(), Qt::CaseInsensitive);
}

// The view without the blanks CString::Trim takes off.
QStringView Trimmed(QStringView text)
{
    const auto blank = [](QChar c)
    {
        const char16_t u = c.unicode();
        return u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r';
    };
    while (!text.isEmpty() && blank(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && blank(text.back()))
        text.chop(1);
    return text;
}

// "0" as the highest release means no upper bound.
CString HighestRelease(CString text)
{
    text.Trim();
    return text == "0" || text.IsEmpty() ? CString("999") : text;
}
} // namespace

GraphSearchCriteria GraphSearchCriteria::LoadStored()
{
    GraphSearchCriteria c;
    c.m_strGraph = CVantrelPreferences::GetString("CVantrelGRAPHSPane_m_strGraph", "");
    c.m_strSQLSearch = CVantrelPreferences::GetString("CVantrelGRAPHSPane_m_strSQLSearch", "");
    c.m_iGraphs = CVantrelPreferences::GetInt("CVantrelGRAPHSPane_m_iGraphs", 1);
    c.m_iAllVRMs = CVantrelPreferences::GetInt("CVantrelGRAPHSPane_m_iAllVRMs", 0);
    c.m_iSUMOnly = CVantrelPreferences::GetInt("CVantrelGRAPHSPane_m_iSUMOnly", 1);
    c.m_iTables = CVantrelPreferences::GetInt("CVantrelGRAPHSPane_m_iTables", 0);
    for (int i = 0; i < 6; ++i)
        c.m_iComponents[i] = CVantrelPreferences::GetInt(kComponentKeys[i], kComponentDefaults[i]);
    c.m_iHidden = CVantrelPreferences::GetInt("CVantrelGRAPHSPane_m_iHidden", 0);
    c.m_strSQRYCAT = CVantrelPreferences::GetString("CVantrelGRAPHSPane_m_strSQRYCAT", "");
    c.m_strSQRYVER = CVantrelPreferences::GetString("CVantrelGRAPHSPane_m_strSQRYVER", "");
    return c;
}

GraphSearchCriteria GraphSearchCriteria::Load(const CString& system)
{
    GraphSearchCriteria c = LoadStored();
    if (c.m_iAllVRMs == 0)
        c.m_strRelease = CSystemCache::GetOSVRMForSystem(system, nullptr);
    return c;
}

void GraphSearchCriteria::Save() const
{
    CVantrelPreferences::SetString("CVantrelGRAPHSPane_m_strGraph", m_strGraph, TRUE);
    CVantrelPreferences::SetString("CVantrelGRAPHSPane_m_strSQLSearch", m_strSQLSearch, TRUE);
    CVantrelPreferences::SetString("CVantrelGRAPHSPane_m_strSQRYCAT", m_strSQRYCAT, TRUE);
    CVantrelPreferences::SetString("CVantrelGRAPHSPane_m_strSQRYVER", m_strSQRYVER, TRUE);
    CVantrelPreferences::SetInt("CVantrelGRAPHSPane_m_iSUMOnly", m_iSUMOnly, TRUE);
    CVantrelPreferences::SetInt("CVantrelGRAPHSPane_m_iAllVRMs", m_iAllVRMs, TRUE);
    CVantrelPreferences::SetInt("CVantrelGRAPHSPane_m_iGraphs", m_iGraphs, TRUE);
    CVantrelPreferences::SetInt("CVantrelGRAPHSPane_m_iTables", m_iTables, TRUE);
    for (int i = 0; i < 6; ++i)
        CVantrelPreferences::SetInt(kComponentKeys[i], m_iComponents[i], TRUE);
    CVantrelPreferences::SetInt("CVantrelGRAPHSPane_m_iHidden", m_iHidden, TRUE);
}

CReportCatalogFilter CGraphSearch::LookupFor(const GraphSearchCriteria& c, int componentType)
{
    CReportCatalogFilter filter;
    filter.m_strComponentCode = GetComponentCode(componentType);
    // The component's own local catalogue database.
    filter.m_strDataSource = "LOCAL_VANTREL_" + filter.m_strComponentCode;
    filter.m_iDatabaseType = 5;
    if (c.m_iSUMOnly)
        filter.m_strCategory = "SUM";
    else
    {
        CString code = c.m_strSQRYCAT;
        code.Trim();
        filter.m_strCategory = code.Left(3);
        filter.m_strSubType = code.GetLength() > 3 ? code.Mid(3) : CString();
    }
    // A requirement number that is not all digits would enter the statement as it stands.
    CString number = c.m_strSQRYVER;
    number.Trim();
    if (AllDigits(number))
        filter.m_strVersionCondition = " AND (A.SQRYVER = " + number + " OR B.SQRYVER = " + number + ") ";
    if (TextToInt(c.m_strRelease) > 609)
        filter.m_strRelease = c.m_strRelease;
    filter.m_strBrowse = "1";
    filter.m_strHiddenOnly = c.m_iHidden ? "1" : "0";
    return filter;
}

std::vector<GraphSearchRow> CGraphSearch::SelectRows(const GraphSearchCriteria& c, int componentType,
                                                     const CReportCatalogList* graphs,
                                                     const CReportCatalogList* reports)
{
    const CString code = GetComponentCode(componentType);
    const CString title = Normalised(c.m_strGraph);
    const CString sqlText = Normalised(c.m_strSQLSearch);
    std::vector<const CReportCatalogEntry*> candidates;
    const auto take = [&](const CReportCatalogList* list, int wanted)
    {
        if (!list || !wanted)
            return;
        for (const auto& entry : *list)
            if (title.IsEmpty() || HoldsText(entry->m_strTitle, title))
                candidates.push_back(entry.get());
    };
    take(graphs, c.m_iGraphs);
    take(reports, c.m_iTables);

    std::vector<GraphSearchRow> rows;
    // Neighbouring entries mostly share their category and layout: each made once for them.
    CString locationCategory, locationSubType, location;
    CString layoutParent, layoutCategory, layout;
    bool haveLocation = false;
    bool haveLayout = false;
    for (const CReportCatalogEntry* entry : candidates)
    {
        const bool graph = !CString(entry->m_strGraphID).Trim().IsEmpty();
        const CString entryVersion = CString(entry->m_strReportVersion).Trim();
        const bool hidden = entry->m_strCategoryName.IsEmpty() || entryVersion == "9999";
        const int entryLow = TextToInt(entry->m_strMinVRM);
        const int entryHigh = TextToInt(HighestRelease(entry->m_strMaxVRM));
        for (const auto& [key, sql] : entry->m_mapSQLByRelease)
        {
            if (sql.IsEmpty())
                continue;
            if (!sqlText.IsEmpty() && !HoldsText(sql, sqlText))
                continue;
            // The key's parts as views: texts are made only for a row that is kept.
            const QStringView keyView(key.Q());
            const qsizetype first = keyView.indexOf(u'_');
            if (first < 0)
                continue;
            const qsizetype second = keyView.indexOf(u'_', first + 1);
            const QStringView lowView = keyView.left(first);
            const QStringView highText =
                Trimmed(second < 0 ? keyView.mid(first + 1) : keyView.mid(first + 1, second - first - 1));
            // "0" as the highest release means no upper bound.
            const bool highOpen = highText.isEmpty() || highText == u"0";
            const QStringView versionView = second < 0 ? QStringView() : keyView.mid(second + 1);
            if (entryLow > TextViewToInt(lowView) || entryHigh < (highOpen ? 999 : TextViewToInt(highText)))
                continue;
            if (!entryVersion.IsEmpty() && versionView != entryVersion.Q())
                continue;
            if (!graph && CString(entry->m_strGraphRef).Trim() == "1")
                continue;
            const bool accepted = entryVersion == "9999" || (c.m_iHidden ? entry->m_strCategoryName.IsEmpty()
                                                                         : !entry->m_strCategoryName.IsEmpty());
            if (!accepted)
                continue;
            const CString version = versionView.toString();
            const CString ruleNumber = version.IsEmpty() ? CString(componentType == 1 ? "3" : "0") : version;
            GraphSearchRow row;
            row.entry = entry;
            row.graph = graph ? TRUE : FALSE;
            std::vector<CString>& v = row.values;
            v.resize(kColumnCount);
            if (!haveLocation || locationCategory != entry->m_strReportCategory ||
                locationSubType != entry->m_strReportSubType)
            {
                locationCategory = entry->m_strReportCategory;
                locationSubType = entry->m_strReportSubType;
                location = code + " " + GetCategoryLabel(componentType, locationCategory, locationSubType);
                haveLocation = true;
            }
            v[kLocation] = location;
            if (hidden)
                v[kHidden] = Shared("X");
            v[kName] = entry->m_strTitle;
            if (!haveLayout || layoutParent != entry->m_strParentCategoryName ||
                layoutCategory != entry->m_strCategoryName)
            {
                layoutParent = entry->m_strParentCategoryName;
                layoutCategory = entry->m_strCategoryName;
                layout = layoutParent.IsEmpty() ? layoutCategory : layoutParent + " -> " + layoutCategory;
                haveLayout = true;
            }
            v[kLayout] = layout;
            v[kGraphMin] = entry->m_strMinVRM;
            v[kGraphMax] = entry->m_strMaxVRM;
            v[kSQLMin] = lowView.toString();
            v[kSQLMax] = highOpen ? Shared("999") : CString(highText.toString());
            v[kCategory] = entry->m_strReportCategory;
            v[kSubCategory] = entry->m_strReportSubType;
            v[kRequirement] = entryVersion;
            v[kGraphID] = entry->m_strGraphID;
            v[kSQLID] = entry->m_strReportID;
            if (!entry->m_strDescription.IsEmpty())
                v[kComments] = entry->m_strDescription;
            SetRequirementColumns(componentType, v, ruleNumber, entry->m_strReportCategory, entry->m_strReportSubType);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

BOOL CGraphSearch::BuildResults(CFolderGraphSearch* parent)
{
    if (!parent)
        return FALSE;
    const GraphSearchCriteria criteria = GraphSearchCriteria::Load(m_strSystemName);
    for (int i = 0; i < 6; ++i)
    {
        if (!criteria.m_iComponents[i])
            continue;
        const int type = kComponentTypes[i];
        const CReportCatalogFilter filter = LookupFor(criteria, type);
        const CReportCatalogListPtr graphs =
            criteria.m_iGraphs ? CReportCatalog::GetGraphCatalog(filter) : CReportCatalogListPtr();
        const CReportCatalogListPtr reports =
            criteria.m_iTables ? CReportCatalog::GetReportCatalog(filter) : CReportCatalogListPtr();
        for (GraphSearchRow& row : SelectRows(criteria, type, graphs.get(), reports.get()))
            parent->AddFound(*row.entry, row.graph, std::move(row.values));
    }
    return TRUE;
}

bool CGraphSearch::IsRequirementNumber(const CString& text)
{
    return AllDigits(CString(text).Trim());
}

CString CGraphSearch::GetCategoryLabel(int componentType, const CString& category, const CString& subCategory)
{
    if (componentType == 1 && category == "CS1")
        return subCategory == "0" ? "Interval details -> call stack -> call stack search on single call level"
                                  : "Interval details -> call stack -> call stack search on multiple call levels";
    for (const CategoryLabel& label : kCategoryLabels)
        if (label.type == componentType && category == label.code)
            return Shared(label.label);
    return CString();
}

void CGraphSearch::SetRequirementColumns(int componentType, std::vector<CString>& values, const CString& number,
                                         const CString& category, const CString& subCategory)
{
    if (values.size() < kColumnCount)
        values.resize(kColumnCount);
    // A number that is not all digits names no rule.
    const int n = AllDigits(CString(number).Trim()) ? TextToInt(number) : -1;
    switch (componentType)
    {
    case 1:
        SetVKRequirements(values, n, category, subCategory);
        break;
    case 5:
        SetZYVRequirements(values, n);
        break;
    case 0:
        SetGVRequirements(values, n);
        break;
    default:
        break;
    }
}

void CGraphSearch::SetVKRequirements(std::vector<CString>& values, int number, const CString& category,
                                     const CString& subCategory)
{
    if (const RequirementRule* rule = FindRule(kVKRules, number))
        ApplyRule(*rule, values);
    if ((category == "SUM" && subCategory == "CALLSTACKRPT") || (category == "DTL" && subCategory == "50STACKQ7"))
        values[kAnalyses] = Shared("Call stack summary");
    else if (category == "JSM")
    {
        values[kLocation] = Shared("VK SQL tables");
        values[kAnalyses] = Shared("Job summary");
    }
    else if (category == "DTL" && subCategory == "PRCACTGRP")
        values[kFiles] = Shared("QAPYVKAIGP, QAPYVKAIHP, QAPYVKAIPA");
    else if (category == "DTA" && subCategory == "PGM")
        values[kFiles] = Shared("QAPYVKAIPA");
    if (subCategory.Find("Q7") >= 0)
        values[kFiles] = Shared("QAPYVKIJVM");
}

void CGraphSearch::SetZYVRequirements(std::vector<CString>& values, int number)
{
    const RequirementRule* rule = FindRule(kZYVRules, number);
    if (!rule)
    {
        values[kFiles] = Shared("QAPMSYSTEM");
        return;
    }
    ApplyRule(*rule, values);
    for (const FixSetting& fix : kFixSettings)
        if (fix.number == number)
            values[kComments] = CVantrelPreferences::GetString(fix.key, fix.fallback);
}

void CGraphSearch::SetGVRequirements(std::vector<CString>& values, int number)
{
    if (const RequirementRule* rule = FindRule(kGVRules, number))
        ApplyRule(*rule, values);
}

void InstallGraphSearch()
{
    GraphSearchLink().Set([](const CString& system) { return std::unique_ptr<IGraphSearch>(new CGraphSearch(system)); });
}
