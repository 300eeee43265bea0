#include "BucketGraphFields.h"

#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VirtualDataManager.h"
#include "WaitBuckets.h"

#include <cstdlib>

namespace
{
constexpr int kReportModeAdvanced = 2;

bool Contains(const CString& text, const char* part)
{
    return text.Find(part) >= 0;
}

// A field of one bucket: at least four characters, a bucket number of 1 or more at its
// end and none of the CPU parts.
bool IsBucketColumn(const CString& name)
{
    if (name.GetLength() <= 3 || TextToInt(name.Right(2)) < 1)
        return false;
    const CString tail = name.Right(3);
    return tail != "01T" && tail != "01E" && tail != "02A" && tail != "02D";
}

// Every field starts from a fresh record, so no member leaks from the field built before.
CGraphField Field(const CString& name, const char* colour = "")
{
    CGraphField field;
    field.m_strName = name;
    field.m_strColor = colour;
    return field;
}

CGraphField PaletteField(const CString& name)
{
    CGraphField field = Field(name);
    field.m_strPalette = name;
    return field;
}

CString Two(int n)
{
    return CString::Formatted("%02d", n);
}

CString CpuWaitField(bool jobWait)
{
    return jobWait ? "TVPDLY_SEC" : "JBVPDLY_SEC";
}

struct Flags
{
    bool cpuSplit = false;
    bool queueSplit = false;
};

Flags SplitFlags(const CVantrelQueryDefinition& definition, const CVantrelGraphDefinition& graph)
{
    const CString& title = graph.m_strGraphDesc;
    const int type = definition.m_iComponentType;
    Flags flags;
    flags.cpuSplit = CVantrelPreferences::GetInt("ReportMode", kReportModeAdvanced) == kReportModeAdvanced &&
                     !Contains(title, "counts") && definition.m_strReportCategory != "CPS" &&
                     (type == 5 || type == 1) && title.Left(37) != "Collection overview contributing jobs";
    const CString versions = definition.m_strCategoryVersionSQL + ", ";
    flags.queueSplit =
        !Contains(title, "t counts") && ((type == 5 && (Contains(versions, " 85,") || Contains(versions, " 64,"))) ||
                                         (type == 1 && (Contains(versions, " 24,") || Contains(versions, " 26,"))));
    return flags;
}

// Step 3: the column prefix, or bucket mode off.
bool FindPrefix(std::vector<CGraphField>& fields, CString& prefix)
{
    size_t i = 0;
    for (; i < fields.size(); ++i)
    {
        const CString& name = fields[i].m_strName;
        if (!Contains(name, "<<WBINT") || !Contains(name, "_"))
            break;
        prefix = name.Mid(name.Find('_') + 1);
    }
    if (i == fields.size())
        return true;
    const CString& name = fields[i].m_strName;
    if ((name.GetLength() > 4 && name.Left(4) == "TIME") || name == "TVPDLY_SEC")
    {
        prefix = "TIME";
        return true;
    }
    if (!IsBucketColumn(name))
        return false;
    prefix = name.Left(name.GetLength() - 2);
    CString& first = fields.front().m_strName;
    if (Contains(first, "<<WBINT") && !Contains(first, "_"))
        first += "_" + prefix;
    return true;
}

// Step 8 with the rebuild flag: one field per bucket of the list, the CPU parts split.
void RebuildBucketFields(std::vector<CGraphField>& fields, const CWaitBucketList& buckets, const CString& prefix,
                         const Flags& flags, bool jobWait)
{
    fields.clear();
    for (int n = 1; n <= 32 && n < static_cast<int>(buckets.size()); ++n)
    {
        if (n == 1)
        {
            if (flags.cpuSplit && prefix == "TIME")
            {
                fields.push_back(Field(prefix + "01E", "255,0,0"));
                fields.push_back(Field(CpuWaitField(jobWait), "255,255,175"));
            }
            else
                fields.push_back(PaletteField(prefix + "01"));
            if (prefix == "TIME")
                fields.push_back(Field(prefix + "01T", "128,128,128"));
        }
        else if (n == 2 && flags.queueSplit)
        {
            fields.push_back(Field(prefix + "02A", "0,128,0"));
            fields.push_back(Field(prefix + "02D", "136,217,255"));
        }
        else if (!buckets[n].m_strDescription.IsEmpty())
            fields.push_back(PaletteField(prefix + Two(n)));
    }
}

// Step 9 with bucket mode on: captions, colours and patterns from the buckets; reserved
// buckets and "all waits" leave the list. Each field is updated in its own list.
void ApplyBucketLooks(std::vector<CGraphField>& fields, const CWaitBucketList* buckets)
{
    for (size_t i = fields.size(); i-- > 0;)
    {
        CGraphField& field = fields[i];
        int n = 0;
        const CString caption = GetBucketColumnCaption(field.m_strName, buckets, n);
        if (!caption.IsEmpty())
            field.m_strDesc = caption;
        CString upper = field.m_strDesc;
        TrimUpper(upper);
        if (Contains(upper, "RESERVED") || Contains(upper, "ALL WAITS") || Contains(field.m_strName, "<<Y1FIELD"))
        {
            fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const CWaitBucket* bucket = buckets && n > 0 ? buckets->Bucket(n) : nullptr;
        if (field.m_iPattern == 0 && bucket)
            field.m_iPattern = bucket->m_iPattern;
        if (bucket && !bucket->m_strColor.IsEmpty())
            field.m_strColor = bucket->m_strColor;
    }
}

std::vector<CString> HistogramLabels(const CString& mapVersion)
{
    if (mapVersion == "00")
        return {"<1 us", "1 - <10 us", "10 us - <1 ms", "1 ms - <10 ms", "10 ms - <100 ms", "> 100 ms"};
    if (mapVersion == "01")
        return {"<1 us", "1 - <2 us", "2 - <5 us", "5 - <10 us", "10 - <100 us", "> 100 us"};
    return {};
}

// Steps 10 and 11 with bucket mode off: the labels of the response-time buckets. The disk
// response buckets have no label source in this program, so "<<DBKT" tokens stay.
void ApplyHistogramLabels(std::vector<CGraphField>& fields, const CString& mapVersion)
{
    CString last = fields.back().m_strDesc;
    TrimUpper(last);
    if (!Contains(last, "<<TLBIEBKT"))
        return;
    const std::vector<CString> labels = HistogramLabels(mapVersion);
    if (labels.empty())
        return;
    for (CGraphField& field : fields)
        for (size_t k = 1; k <= labels.size(); ++k)
        {
            const CString number = CString::Formatted("%d", static_cast<int>(k));
            ReplaceText(field.m_strDesc, "<<DBKT" + number + ">>", labels[k - 1]);
            ReplaceText(field.m_strDesc, "<<TLBIEBKT" + number + ">>", labels[k - 1]);
        }
}
} // namespace

BOOL ExpandBucketGraphFields(CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph, bool rebuild,
                             const CString& /*bucketCode*/, const CString& mapVersion)
{
    if (!graph || !definition)
        return FALSE;
    ExpandBucketFieldList(graph->m_vecY1Fields, *definition, *graph, rebuild, mapVersion);
    ExpandBucketFieldList(graph->m_vecY2Fields, *definition, *graph, rebuild, mapVersion);
    ExpandBucketFieldList(graph->m_vecFlyoverFields, *definition, *graph, rebuild, mapVersion);
    return TRUE;
}

bool ExpandBucketFieldList(std::vector<CGraphField>& fields, CVantrelQueryDefinition& definition,
                           CVantrelGraphDefinition& graph, bool rebuild, const CString& mapVersion)
{
    if (fields.empty())
        return false;
    const Flags flags = SplitFlags(definition, graph);
    CString prefix;
    const bool bucketMode = FindPrefix(fields, prefix);
    if (prefix == "MAXCUR_TIME" && rebuild)
        return false;
    if (!bucketMode)
    {
        ApplyHistogramLabels(fields, mapVersion);
        return true;
    }
    if (Contains(fields.front().m_strName, "<<WBINT"))
    {
        const CString release = !definition.m_ReportRecord.m_strReportCreatedOnVRM.IsEmpty()
                                    ? definition.m_ReportRecord.m_strReportCreatedOnVRM
                                    : definition.m_ReportRecord.m_strReportOSVRM;
        AddWaitsOfInterestFields(definition.GetValidOwnerWnd(), graph,
                                 GetWaitBuckets(release, definition.GetValidOwnerWnd()), flags.cpuSplit,
                                 flags.queueSplit, definition.m_strBucketID, definition.IsVorskerComponent());
        if (fields.empty())
            return true;
    }
    if (prefix.IsEmpty())
        for (size_t i = 1; i < fields.size(); ++i)
            if (IsBucketColumn(fields[i].m_strName))
            {
                prefix = fields[i].m_strName.Left(fields[i].m_strName.GetLength() - 2);
                break;
            }
    const CWaitBucketList* buckets = definition.GetWaitBucketTable();
    if (!buckets)
        return false;
    if (rebuild)
        RebuildBucketFields(fields, *buckets, prefix, flags, definition.IsVorskerComponent());
    ApplyBucketLooks(fields, buckets);
    return true;
}

void AddWaitsOfInterestFields(IVantrelWindow* owner, CVantrelGraphDefinition& graph, const CWaitBucketList* buckets,
                              bool cpuSplit, bool queueSplit, const CString& bucketNumber, bool jobWaitDefinition)
{
    std::vector<CGraphField>& fields = graph.m_vecY1Fields;
    if (fields.empty())
        return;
    CString templateName = fields.front().m_strName;
    if (Contains(templateName, "AVGTIME"))
        cpuSplit = queueSplit = false;
    CString prefix = "TIME";
    if (const int cut = templateName.Find('_'); cut >= 0)
    {
        prefix = templateName.Mid(cut + 1);
        templateName = templateName.Left(cut);
    }
    fields.clear();
    const CWaitBucketList* waits = GetWaitsOfInterest(owner);
    const int bucketCount = buckets ? static_cast<int>(buckets->size()) : 0;
    for (const CWaitBucket& wait : waits ? *waits : CWaitBucketList())
    {
        const CWaitBucket* match = nullptr;
        for (int n = 0; n < bucketCount && !match; ++n)
        {
            const CWaitBucket& bucket = (*buckets)[n];
            if (bucket.m_strDescription == wait.m_strDescription &&
                !(templateName == "<<WBINTW>>" && TextToInt(bucket.m_strNumber) < 5))
                match = &bucket;
        }
        if (!match)
            continue;
        if (match->m_strNumber == "1" && (templateName == "<<WBINTD>>" || cpuSplit))
        {
            fields.push_back(Field(prefix + "01E", "255,0,0"));
            fields.push_back(Field(CpuWaitField(jobWaitDefinition), "255,255,175"));
        }
        else if (match->m_strNumber == "2" && (templateName == "<<WBINTQ>>" || queueSplit))
        {
            CGraphField remainder = Field(prefix + "02A", "0, 128, 0");
            remainder.m_strDesc = "CPU queueing - remainder (seconds)";
            fields.push_back(remainder);
            CGraphField capping = Field(prefix + "02D", "136, 217, 255");
            capping.m_strDesc = "CPU queueing - workload capping delay (seconds)";
            fields.push_back(capping);
        }
        else
            fields.push_back(Field(prefix + PadLeftZeros(match->m_strNumber, 2)));
    }
    if (prefix == "TIME")
        fields.push_back(Field(prefix + "01T", "128,128,128"));

    const int n = TextToInt(bucketNumber);
    if (n <= 0)
        return;
    auto named = [&fields](const CString& name)
    {
        for (const CGraphField& field : fields)
            if (field.m_strName == name)
                return true;
        return false;
    };
    if (named(prefix + bucketNumber) || (bucketNumber == "01" && (named(prefix + "01E") || named(prefix + "01T"))) ||
        (bucketNumber == "02" && (named(prefix + "02A") || named(prefix + "02D"))))
        return;
    if (n < bucketCount)
    {
        CGraphField selected = Field(prefix + bucketNumber);
        selected.m_strDesc = (*buckets)[n].m_strDescription;
        selected.m_strColor = (*buckets)[n].m_strColor;
        selected.m_iPattern = (*buckets)[n].m_iPattern;
        selected.m_bEmphasis = 1;
        fields.push_back(selected);
    }
}

BOOL SetBucketSeriesCaptions(const CWaitBucketList* buckets, CVirtualDataManager* manager)
{
    if (!manager)
        return FALSE;
    CVantrelQueryDefinition* definition = manager->m_pDefinition;
    const std::vector<CString>& columns = manager->m_vecColumnNames;
    const bool sameCount = definition && definition->GetFieldDefCount() == static_cast<int>(columns.size());
    for (size_t i = 0; i < columns.size(); ++i)
    {
        int n = 0;
        const CString caption = GetBucketColumnCaption(columns[i], buckets, n);
        if (caption.IsEmpty() || !sameCount)
            continue;
        definition->GetFieldDefs()[i].m_strDescription = caption;
    }
    return TRUE;
}
