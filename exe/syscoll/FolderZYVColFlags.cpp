#include "FolderZYVColFlags.h"

#include "TextHelpers.h"

#include <algorithm>
#include <iterator>

namespace
{
using Flags = CFolderZYVColFlags;

// Positions whose "1" adds its versions to the list, in the list's order (first block).
struct VersionRow
{
    int position;
    const char* versions;
};
const VersionRow kLeadingVersions[] = {
    {Flags::kXstgV, "10"}, {Flags::kXstgD, "14"}, {Flags::kCacheStats73, "12"}, {52, "12, 90"},
};
const VersionRow kMiddleVersions[] = {
    {Flags::kLparH, "18"}, {Flags::kSysPrc, "36"}, {Flags::kSysAfn, "39"}, {22, "25"}, {Flags::kIaspBandwidth, "26"},
    {Flags::kJvm, "33"},   {21, "34"},             {23, "35"},             {Flags::kPoolB, "50"}, {Flags::kISum, "102"},
};
const VersionRow kTrailingVersionsA[] = {
    {Flags::kTlbies, "54, 82"}, {29, "55"}, {30, "56"}, {31, "57"}, {32, "58"},
    {33, "59"},                 {34, "60"}, {35, "61"},
};
const VersionRow kTrailingVersionsB[] = {
    {39, "69"}, {40, "70"}, {Flags::kSysCpu, "74"}, {Flags::kSysVp, "75"}, {44, "77"}, {45, "78"},
};
const VersionRow kTrailingVersionsC[] = {
    {55, "91"},          {Flags::kInterrupts, "93"},      {Flags::kSharedPools, "94"}, {Flags::kMirroring, "97"},
    {Flags::kSvCache, "98"}, {Flags::kMirrorTopology, "99"}, {65, "100"},
};

// The optional lines an R-named collection leaves out: (position, release test, text).
enum class ReleaseTest
{
    Any,
    Above719,
    Below740
};
struct OptionalFileLine
{
    int position;
    ReleaseTest test;
    const char* text;
};
const OptionalFileLine kOptionalFileLines[] = {
    {Flags::kLparH, ReleaseTest::Any, "QAPMLPARH - System -> multiple LPARs"},
    {Flags::kSysPrc, ReleaseTest::Any, "QAPMSYSPRC - System -> CPU related graphs"},
    {Flags::kSysAfn, ReleaseTest::Any, "QAPMSYSAFN - Waits -> Collection overview graph affinity score"},
    {Flags::kTlbies, ReleaseTest::Any, "QAPMSYSINT - System -> TLBIEs"},
    {Flags::kSysCpu, ReleaseTest::Any, "QAPMSYSCPU - CPU"},
    {Flags::kSysVp, ReleaseTest::Above719, "QAPMSYSVP - CPU"},
    {Flags::kPlanCache, ReleaseTest::Above719, "QAPMSQLPC - Plan cache.   Temp storage overviews SQE info (7.4)"},
    {Flags::kInterrupts, ReleaseTest::Any, "QAPMSYSINT - System -> Interrupts"},
    {Flags::kJvm, ReleaseTest::Any, "QAPMJVM - JVM"},
    {Flags::kXstgV, ReleaseTest::Below740, "QAPMXSTGV - Disk -> DS cache statistcs "},
    {Flags::kXstgD, ReleaseTest::Below740, "QAPMXSTGD - Disk -> SCSI links, PPRC links, DS ranks"},
};

bool Passes(ReleaseTest test, int release)
{
    switch (test)
    {
    case ReleaseTest::Above719:
        return release > 719;
    case ReleaseTest::Below740:
        return release < 740;
    default:
        return true;
    }
}
} // namespace

const char* CFolderZYVColFlags::StorageVirtualisationNames()
{
    return "Velstor SVC, Velstor FlashArray";
}

CFolderZYVColFlags::CFolderZYVColFlags(const CFolderZYVColFlags& other)
    : CFolderCollectionFlags(other), m_iDiskDigit(other.m_iDiskDigit), m_bLinksRanksNew(other.m_bLinksRanksNew)
{
    m_strFlags = other.m_strFlags;
    m_strVRM = other.m_strVRM;
    m_strCollectionName = other.m_strCollectionName;
    m_strExtraReportVersions = other.m_strExtraReportVersions;
    std::copy(std::begin(other.m_bFlags), std::end(other.m_bFlags), std::begin(m_bFlags));
}

int CFolderZYVColFlags::Release() const
{
    return TextToInt(m_strVRM);
}

void CFolderZYVColFlags::SetFlags(const CString& flags, const CString& release, const CString& collection)
{
    CFolderCollectionFlags::SetFlags(flags, release, collection);
    for (int position = 0; position < kSystemFlagsLength; ++position)
        m_bFlags[position] = IsFlagSet(position);
    const CString digit = m_strFlags.Mid(kDiskDigit, 1);
    m_iDiskDigit = digit.GetLength() == 1 && digit[0] >= '0' && digit[0] <= '9' ? digit[0].unicode() - '0' : 0;
    m_bFlags[kDiskDigit] = false;
    m_bLinksRanksNew = Has(58) && Has(59) && Has(60);
    m_bSanitized = Has(kSanitized) ? TRUE : FALSE;
    bool summarised = Has(14) && Has(15) && Has(16) && Has(kSituations);
    if (Release() >= 720)
        summarised = summarised && Has(kSummary72First) && Has(kSummary72Second);
    m_bSummarized = summarised ? TRUE : FALSE;
    GetStatusText();
}

CString CFolderZYVColFlags::GetStatusText()
{
    m_bReady = Has(kSystem) && Has(kConf) && Has(kJobWT) && Has(kJobWTG) && Has(kJobMI) && Has(kJobOS) ? TRUE : FALSE;
    m_strMissingFiles.Empty();
    const std::pair<int, const char*> critical[] = {{kSystem, "SYSTEM, "}, {kConf, "CONF, "},   {kJobWT, "JOBWT, "},
                                                    {kJobWTG, "JOBWTG, "}, {kJobMI, "JOBMI, "}, {kJobOS, "JOBOS, "}};
    for (const auto& [position, name] : critical)
        if (!Has(position))
            m_strMissingFiles += name;
    if (m_bReady)
    {
        if (!Has(kISum))
            m_strMissingFiles += "ISUM, ";
        if (!HasDisk())
            m_strMissingFiles += "DISK, ";
        if (!Has(kDiskRB))
            m_strMissingFiles += "DISKRB, ";
        if (!Has(kPoolB))
            m_strMissingFiles += "POOLB, ";
    }
    CString text = CFolderCollectionFlags::GetStatusText();
    if (Has(kSystemMissingIntervals))
        text += " - QAPMSYSTEM is missing intervals";
    return text;
}

CString CFolderZYVColFlags::GetStatusExplanation()
{
    const CString warnings = CFolderCollectionFlags::GetStatusExplanation();
    const int release = Release();
    CString lines;
    auto line = [&lines](bool when, const CString& text)
    {
        if (when)
            lines += text + "\n";
    };
    line(!Has(kSystem), "QAPMSYSTEM - Most graphs and reports - CRITICAL FILE");
    line(!Has(kConf), "QAPMCONF - Several graphs and reports - CRITICAL FILE");
    line(!Has(kJobMI), "QAPMJOBMI - Job statistics - CRITICAL FILE");
    line(!Has(kJobOS), "QAPMJOBOS - Job statistics - CRITICAL FILE");
    line(!Has(kJobWT), "QAPMJOBWT - Wait buckets (CPU using) statistics - CRITICAL FILE");
    line(!Has(kJobWTG), "QAPMJOBWTG - Wait buckets (idle) statistics - CRITICAL FILE");
    line(!Has(kISum), "QAPMISUM - Waits  (Tip: Collection Summary must be ran or Waits folder won't appear.)");
    line(!HasDisk() || !Has(kDiskRB), "QAPMDISK/DISKRB - Disk");
    line(!HasFreeSpaceMap() && release > 719 && release < 740, "QAPMDISK - Disk -> free space map columns missing");
    line(!Has(kPoolB), "QAPMPOOLB - Memory pools");
    if (!m_bNameStartsWithR)
        for (const auto& optional : kOptionalFileLines)
            line(!Has(optional.position) && Passes(optional.test, release), optional.text);
    line(!Has(kSvCache) && release > 749, CString("QAPMXSCACH - Disk -> ") + StorageVirtualisationNames());
    if (warnings.IsEmpty() && !lines.IsEmpty())
        return "The optional files listed below are missing or empty and related graphs/reports will not appear.\n" +
               lines;
    return warnings + lines;
}

std::vector<std::pair<CString, CString>> CFolderZYVColFlags::Analyses() const
{
    const int release = Release();
    std::vector<std::pair<CString, CString>> found;
    // A description becomes text only when its analysis is there.
    auto add = [&found](bool when, const char* code, const auto& description)
    {
        if (when)
            found.emplace_back(code, CString(description));
    };
    add(m_bSummarized, "SUM", "SUM - Collection summary");
    add(Has(kSituations), "SIT", "SIT - Situational analysis");
    add(Has(kWorkloadCapping), "WLC", "WLC - Workload capping");
    add(Has(kIaspBandwidth), "IA", "IA - IASP bandwidth");
    add(Has(kSharedPools), "SP", "SP - CPU -> CPU shared pools");
    add(Has(kSysVp), "VP", "VP - CPU -> Virtual processor graphs");
    add(HasFreeSpaceMap() && release > 719 && release < 740, "FS", "FS - Disk -> free space map");
    const bool cache73 = Has(kCacheStats73);
    const bool links73 = Has(kLinksRanks73);
    const bool cacheNew = Has(52);
    if ((cache73 && links73) || (cacheNew && m_bLinksRanksNew))
        add(true, "XA", "XA - Disk -> DS cache statistics and SCSI links, DS ranks");
    else
    {
        if (cache73)
            add(true, "XCS", "XCS - Disk -> DS cache statistics (7.3 - 7.1)");
        else
            add(Has(kXstgV) && release < 740, "XSTGV",
                "XSTGV - Disk -> DS cache statistcs (must run External Storage Cache Statistics analysis!)");
        if (links73)
            add(true, "XLR", "XLR - Disk -> SCSI links, PPRC links, DS ranks (7.3 - 7.1)");
        else
            add(Has(kXstgD) && release < 740, "XSTGD",
                "XSTGD - Disk -> SCSI links, PPRC links, DS ranks (must run External Storage Links and Ranks "
                "analysis!)");
        add(cacheNew, "XCSN", "XCSN - Disk -> DS cache statistics");
        add(m_bLinksRanksNew, "XLRN", "XLRN - Disk -> SCSI links, PPRC links, DS ranks");
    }
    add(Has(kSvCache), "XC", CString("XC - Disk -> ") + StorageVirtualisationNames());
    const bool lpars = Has(kLparH);
    const bool tlbies = Has(kTlbies);
    const bool processors = Has(kSysPrc);
    if (Has(kInterrupts) && lpars && tlbies && processors)
        add(true, "SA", "SA - System -> Interrupts, LPARs, TLBIEs, physical processors ");
    else
    {
        add(Has(kInterrupts), "IT", "IT - System -> Interrupts");
        add(lpars, "LH", "LH - System -> multiple LPARs");
        add(tlbies, "TL", "TL - System -> TLBIEs");
        add(processors, "PP", "PP - System -> physical processor graphs");
    }
    const bool mirror = Has(kMirroring);
    const bool topology = Has(kMirrorTopology);
    if (mirror && topology)
        add(true, "DM", "DM - Jovane mirror link and topology data");
    else if (topology)
        add(true, "TP", "TP - Jovane mirror details (JovaneM topology)");
    else
        add(mirror, "LK", "LK - Jovane mirror");
    add(Has(kPlanCache), "PC", "PC - SQL plan cache");
    add(Has(kJvm), "Q7", "Q7 - JVMs");
    return found;
}

CString CFolderZYVColFlags::GetAnalysesRun()
{
    CString codes;
    for (const auto& [code, description] : Analyses())
        codes += code + ", ";
    if (codes.Right(2) == ", ")
        codes = codes.Left(codes.GetLength() - 2);
    return codes;
}

CString CFolderZYVColFlags::GetAnalysesDescription()
{
    CString text;
    for (const auto& [code, description] : Analyses())
        text += description + "\n";
    return text;
}

CString CFolderZYVColFlags::GetReportVersions()
{
    CString list;
    auto add = [&list](bool when, const char* versions)
    {
        if (when)
            list += CString(", ") + versions;
    };
    auto addRows = [&](const auto& rows)
    {
        for (const auto& row : rows)
            add(Has(row.position), row.versions);
    };
    const bool summarised = m_bSummarized != FALSE;
    addRows(kLeadingVersions);
    add(HasDisk(), "13");
    add(Has(kDiskRB), "11");
    add(HasFreeSpaceMap(), "71");
    add(Has(49), "86, 87");
    add(Has(31) && summarised, "88");
    addRows(kMiddleVersions);
    if (Has(kWorkloadCapping))
    {
        add(true, "51, 52");
        add(summarised, "64");
    }
    else if (Has(51))
    {
        add(true, "51");
        add(true, summarised || !Has(kISum) ? "84" : "85");
    }
    else if (summarised)
        add(true, "84");
    else
        add(Has(kISum), "83");
    add(Has(kTlbies) || Has(kLparH) || Has(kSysAfn), "53");
    addRows(kTrailingVersionsA);
    add(Has(kLinksRanks73) || m_bLinksRanksNew, "62");
    add(Has(kLinksRanks73) && Has(kCacheStats73), "95");
    addRows(kTrailingVersionsB);
    add(true, Has(kPlanCache) ? "76" : "79");
    addRows(kTrailingVersionsC);
    add(Has(44) && Has(32), "101");
    add(Has(66), "103");
    add(Has(68), "104");
    if (!m_strExtraReportVersions.IsEmpty())
        list += ", " + m_strExtraReportVersions;
    return list;
}
