#include "WaitBuckets.h"

#include "CodeLookups.h"
#include "TextHelpers.h"
#include "VantrelPaths.h"
#include "WaitBucketTables.h"

#include <cstdlib>
#include <map>
#include <memory>

namespace
{
// The lists live until FreeWaitBucketCache; callers hold pointers into it.
std::map<CString, std::unique_ptr<CWaitBucketList>>& Cache()
{
    static std::map<CString, std::unique_ptr<CWaitBucketList>> cache;
    return cache;
}

constexpr const char* kWaitsOfInterestKey = "WAITSOFINTEREST";

// The number of the column's last two characters, commas removed.
int TrailingBucketNumber(const CString& column)
{
    CString digits = column.Right(2);
    digits.Remove(',');
    return TextToInt(digits);
}

// Last matching override wins; the override's release is not compared.
void ApplyColourOverrides(CWaitBucketList& list, IVantrelWindow* owner)
{
    std::vector<CWaitBucket> overrides;
    if (!CWaitBucketTables(owner).LoadAllBuckets(overrides))
        return;
    for (CWaitBucket& bucket : list)
    {
        if (bucket.m_strDescription.IsEmpty())
            continue;
        for (const CWaitBucket& row : overrides)
            if (row.m_strDescription == bucket.m_strDescription)
            {
                bucket.m_strColor = row.m_strColor;
                bucket.m_iPattern = row.m_iPattern;
            }
    }
}

// The same sequence of calls gives the same colours in every run.
CString MadeUpColour()
{
    static unsigned counter = 1;
    std::srand(counter++);
    const int first = std::rand() % 255;
    const int second = std::rand() % 255;
    const int third = std::rand() % 255;
    return CString::Formatted("%d,%d,%d", third, second, first);
}
} // namespace

CString GetUserWorkbenchDataSource()
{
    return LocalFileExists(CWaitBucketTables::UserDatabasePath()) ? "LOCAL_VANTREL_USER_WB" : "LOCAL_VANTREL_WB";
}

const CWaitBucketList* GetWaitBuckets(const CString& releaseText, IVantrelWindow* owner)
{
    const CString release = releaseText.IsEmpty() ? CString("720") : releaseText;
    CString key = "VK_" + release;
    key.MakeUpper();
    auto& cache = Cache();
    if (auto found = cache.find(key); found != cache.end())
        return found->second.get();
    LookupRows rows;
    if (!RunLookupQuery("LOCAL_VANTREL_UI", "SELECT * FROM BUCKETS WHERE OSVRM = ? ORDER BY BUCKETNUM", {release},
                        10000, owner, rows))
        return nullptr;
    auto list = std::make_unique<CWaitBucketList>();
    list->emplace_back();
    for (size_t i = 0; i < rows.rows.size(); ++i)
    {
        const CString description = rows.Value(i, "BUCKETDESC");
        if (description.IsEmpty())
            continue;
        CWaitBucket bucket;
        bucket.m_strDescription = description;
        bucket.m_strColor = rows.Value(i, "COLOR");
        bucket.m_strNumber = CString::Formatted("%d", static_cast<int>(i + 1));
        bucket.m_iPattern = std::atoi(rows.Value(i, "PATTERNNUM").Q().toLatin1().constData());
        list->push_back(bucket);
    }
    ApplyColourOverrides(*list, owner);
    return (cache[key] = std::move(list)).get();
}

CString GetWaitBucketName(const CString& release, const CString& bucketCode, IVantrelWindow* owner)
{
    const CWaitBucketList* list = GetWaitBuckets(release, owner);
    if (bucketCode.GetLength() >= 3)
    {
        static const std::pair<const char*, const char*> kCpuParts[] = {
            {"01T", "Transferred CPU"},
            {"01E", "Dispatched CPU active"},
            {"02A", "CPU queueing - remainder"},
            {"02D", "CPU queueing - workload capping delay"}};
        for (const auto& [code, text] : kCpuParts)
            if (bucketCode == code)
                return text;
        return "Dispatched CPU";
    }
    const CWaitBucket* bucket = list ? list->Bucket(TextToInt(bucketCode)) : nullptr;
    return bucket ? bucket->m_strDescription : CString("Dispatched CPU");
}

CString GetBucketColumnCaption(const CString& column, const CWaitBucketList* buckets, int& bucketNumber)
{
    if (!buckets)
        return CString();
    bucketNumber = 0;
    if (column.GetLength() <= 2)
        return CString();
    struct FixedCaption
    {
        bool exact;
        const char* name;
        const char* caption;
    };
    static const FixedCaption kFixed[] = {
        {true, "TIME01E", "Dispatched CPU active (seconds)"},
        {true, "QTIME01E", "Dispatched CPU active (us)"},
        {true, "TVPDLY_SEC", "Dispatched CPU wait (seconds)"},
        {true, "JBVPDLY_SEC", "Dispatched CPU wait (seconds)"},
        {false, "TIME02A", "CPU queueing - remainder (seconds)"},
        {false, "TIME02D", "CPU queueing - workload capping delay (seconds)"},
        {true, "TIME01T", "Transferred CPU (seconds)"},
        {true, "WBSEC01T", "Transferred CPU (seconds)"},
        {true, "QTIME01T", "Transferred CPU (us)"},
        {true, "TMIN01T", "Transferred CPU (minutes)"},
    };
    for (const FixedCaption& fixed : kFixed)
        if (fixed.exact ? column == fixed.name : column.Find(fixed.name) >= 0)
            return fixed.caption;

    CString name = column;
    name.Remove(')');
    const int n = TrailingBucketNumber(name);
    bucketNumber = n;
    if (n < 1 || n > 32 || n >= static_cast<int>(buckets->size()))
        return CString();

    static const std::pair<const char*, const char*> kSuffixes[] = {
        {"TOTQCOUNT", " count"},
        {"AVGQCOUNT", " avg count"},
        {"COUNTR", " counts per second"},
        {"COUNTK", " counts (thousands)"},
        {"COUNT", " counts"},
        {"WBCNT", " counts"},
        {"WBCJ", " contributing jobs"},
        {"VKJC", " contributing jobs"},
        {"WBAVGSEC", " avg (seconds)"},
        {"TOTQTIME", " time (seconds)"},
        {"QCURTIME", " current wait time (us)"},
        {"AVGTIMEUS", " avg time (us)"},
        {"AVGTIMEMS", " avg time (ms)"},
        {"AVGTIME", " avg time (seconds)"},
        {"QTIME", " (us)"},
        {"TMIN", " (minutes)"},
        {"TIME", " (seconds)"},
        {"WBSEC", " (seconds)"},
        {"WBNSEC", " normalized (seconds)"},
    };
    CString suffix;
    for (const auto& [part, text] : kSuffixes)
        if (name.Find(part) >= 0)
        {
            suffix = text;
            break;
        }
    if (suffix.IsEmpty())
    {
        if (name.Find("PCT") >= 0 && name.Find("VPPCT") < 0)
            suffix = " percent";
        else if (name.Find("JOBS") >= 0)
            suffix = " average jobs per interval";
        else
            return CString();
    }
    CString description = (*buckets)[n].m_strDescription;
    description.TrimRight();
    if (description.IsEmpty())
        description = "Unused bucket";
    return description + suffix;
}

CString GetBucketColumnColor(const CString& column, const CString& release, IVantrelWindow* owner)
{
    if (column == "TIME01E")
        return "255,0,0";
    if (column == "TVPDLY_SEC" || column == "JBVPDLY_SEC")
        return "255,255,175";
    static const std::pair<const char*, const char*> kParts[] = {
        {"TIME01T", "128,128,128-21"}, {"TIME02A", "0,128,0"}, {"TIME02D", "136,217,255"}};
    for (const auto& [part, colour] : kParts)
        if (column.Find(part) >= 0)
            return colour;
    for (const char* metric : {"TIME", "WBSEC", "WBNSEC", "COUNT", "WBCNT", "WBCJ", "PCT"})
        if (column.Find(metric) >= 0)
        {
            const CWaitBucketList* list = GetWaitBuckets(release, owner);
            // A measure without a bucket number (WAITTIME) has no bucket colour of its own.
            const CWaitBucket* bucket = list ? list->Bucket(TrailingBucketNumber(column)) : nullptr;
            if (bucket && !bucket->m_strColor.IsEmpty())
                return bucket->m_strColor;
            break;
        }
    return MadeUpColour();
}

const CWaitBucketList* GetWaitsOfInterest(IVantrelWindow* owner)
{
    auto& cache = Cache();
    if (auto found = cache.find(kWaitsOfInterestKey); found != cache.end())
        return found->second.get();
    auto list = std::make_unique<CWaitBucketList>();
    LookupRows rows;
    if (RunLookupQuery(GetUserWorkbenchDataSource(), "SELECT * FROM BUCKETS_INT ORDER BY SEQ", {}, 10000, owner, rows))
        for (size_t i = 0; i < rows.rows.size(); ++i)
        {
            CWaitBucket wait;
            wait.m_strDescription = rows.Value(i, "BUCKETDESC");
            list->push_back(wait);
        }
    return (cache[kWaitsOfInterestKey] = std::move(list)).get();
}

void FreeWaitBucketCache()
{
    Cache().clear();
}
