#include "FolderPexColFlags.h"

#include "TraceResourceIds.h"

namespace
{
const char* const kOptionCodes[] = {"ACTG", "ACTD", "ASM",  "STK",  "CPU", "DBOPEN", "HEAP", "HOT", "IFS",
                                    "LDIO", "LCK",  "MTX",  "NET",  "FLT", "PDIO",   "SAR",  "SR",  "FLAT",
                                    "HIER", "TSW",  "TCP",  "TCP2", "BURN", "TRC",   "TPROF"};
const char* const kOptionTexts[] = {"ACTG - Activation groups",
                                    "ACTD - Activation data",
                                    "ASM - Auxiliary storage management",
                                    "STK - Call stacks",
                                    "CPU - CPU profile",
                                    "DBOPEN - Database opens",
                                    "HEAP - Heap storage",
                                    "HOT - Hot sectors",
                                    "IFS - IFS",
                                    "LDIO - Logical database IO",
                                    "LCK - Locks",
                                    "MTX - Mutex cleanup",
                                    "NET - Net size changes",
                                    "FLT - Page faults ",
                                    "PDIO - Physical disk I/Os",
                                    "SAR - SARs",
                                    "SR - Save/restore",
                                    "FLAT - Statistical flat",
                                    "HIER - Statistical hierarchical",
                                    "TSW - Taskswitch",
                                    "TCP - TCP/IP communications",
                                    "TCP2 - TCP/IP communications (format 2)",
                                    "BURN - Top CPU burners",
                                    "TRC - Trace details",
                                    "TPROF - TPROF (CPU profile summary)"};
static_assert(sizeof kOptionCodes / sizeof *kOptionCodes == CFolderPexColFlags::kOptionCount);
static_assert(sizeof kOptionTexts / sizeof *kOptionTexts == CFolderPexColFlags::kOptionCount);

// Positions 0 to 45: the option it sets (or -1), whether it needs the detail flag, its report version (or 0).
struct FlagPosition
{
    int position;
    int option;
    bool needsDetail;
    int version;
};
using O = CFolderPexColFlags;
const FlagPosition kPositions[] = {
    {4, -1, true, 2},          {5, O::kSTK, false, 40},   {6, O::kCPU, true, 25},    {7, O::kTPROF, false, 26},
    {8, -1, true, 29},         {9, O::kPDIO, true, 27},   {10, O::kLDIO, true, 30},  {11, -1, true, 31},
    {12, O::kDBOPEN, true, 32}, {13, O::kIFS, false, 33}, {14, O::kNET, true, 41},   {15, O::kSR, false, 42},
    {16, O::kTSW, false, 43},  {17, O::kFLAT, false, 44}, {18, O::kHOT, false, 28},  {19, O::kHIER, false, 45},
    {20, O::kHEAP, true, 5},   {21, O::kTRC, false, 46},  {22, O::kHIER, false, 48}, {23, -1, false, 49},
    {24, -1, false, 50},       {25, O::kTCP, false, 51},  {26, O::kACTG, true, 84},  {27, -1, false, 85},
    {28, O::kMTX, false, 87},  {29, O::kTCP2, false, 88}, {30, O::kLCK, true, 91},   {32, O::kFLT, true, 95},
    {33, O::kSAR, true, 97},   {34, O::kBURN, true, 98},  {36, -1, false, 100},      {37, -1, false, 101},
    {39, -1, false, 14},       {41, -1, false, 107},      {42, -1, false, 108},      {43, O::kACTD, true, 109},
    {44, -1, false, 89}};

// The trace-only positions 91 to 114 that also name an event type.
struct TraceEventPosition
{
    int position;
    const char* type;
};
const TraceEventPosition kTraceEvents[] = {{92, "PGM"},     {97, "JOB"},      {98, "LCK"},   {100, "EXPCCH"},
                                           {101, "DSKSVR"}, {102, "OS"},      {104, "COM"},  {107, "PASE"},
                                           {108, "FILESVR"}, {109, "SYNC"},   {110, "JRN"},  {111, "DB"},
                                           {112, "RESAFN"}, {113, "VIO"},     {114, "BAS2"}};

// From position p on (115 for traces, 46 for the others): event type and report version.
struct TailPosition
{
    const char* type;
    int version;
};
const TailPosition kTail[] = {{nullptr, 6},    {"PMCO2", 0},     {"PMCO4", 47},   {"DTAA", 9},    {"DTAQ", 11},
                              {"LDIO", 10},    {"MGTC", 82},     {"DBOPEN", 12},  {"IFS", 13},    {"SR", 16},
                              {"TSKSWT", 3},   {"CPUSWT", 96},   {"WRKCAP", 22},  {"HEAP", 4},    {"ASM", 15},
                              {"PDIO", 7},     {"RMTPDIO", 8},   {"FLT", 19},     {"TCP", 20},    {nullptr, 90},
                              {"SAR", 21},     {"ACTG", 83},     {"MTXCLNUP", 86}, {"MIEE", 111}};

const char* const kEventTexts[][2] = {
    {"PGM", "PGM - Program events"},
    {"BAS", "BAS - Base events"},
    {"STG", "STG - Storage events"},
    {"DASD", "DASD - Disk events"},
    {"JOB", "JOB - Job events"},
    {"LCK", "LCK - Lock events"},
    {"EXPCCH", "EXPCCH - Expert cache events"},
    {"DSKSVR", "DSKSVR - Disk server events"},
    {"OS", "OS - OS events"},
    {"COM", "COM - Communications events"},
    {"PASE", "PASE - PASE events"},
    {"FILESVR", "FILESVR - File server events"},
    {"SYNC", "SYNC - Synchronization events"},
    {"JRN", "JRN - Journal events"},
    {"RESAFN", "RESAFN - Resource affinity events"},
    {"VIO", "VIO - Virtual I/O events"},
    {"BAS2", "BAS2 - Base (group 2) events"},
    {"PMCO2", "PMCO2 - CPU Profile, TPROF, Call stacks and more"},
    {"PMCO4", "PMCO4 - TPROF - cacheline breakouts"},
    {"DTAA", "DTAA - Data areas"},
    {"DTAQ", "DTAQ - Data queues"},
    {"LDIO", "LDIO - Logical datbase I/Os"},
    {"MGTC", "MGTC - Management collection objects"},
    {"DBOPEN", nullptr}, // database opens or database events, below
    {"IFS", "IFS - IFS"},
    {"SR", "SR - Save/restore"},
    {"TSKSWT", "TSKSWT - Taskswitch"},
    {"CPUSWT", "CPUSWT - CPU switch"},
    {"WRKCAP", "WRKCAP - Workload capping"},
    {"HEAP", "HEAP - Heap"},
    {"ASM", "ASM - Auxiliary storage management"},
    {"RMTPDIO", "RMTPDIO - Remote physical disk I/O"},
    {"PDIO", "PDIO - Physical disk I/O"},
    {"FLT", "FLT - Page faults"},
    {"TCP", "TCP - TCP/IP communications"},
    {"SAR", "SAR - SARs"},
    {"ACTG", "ACTG - Activation groups"},
    {"ACTD", "ACTD - Activation data"},
    {"MTXCLNUP", "MTXCLNUP - Mutex cleanup"},
    {"MIEE", "MIEE - MI entry/exit"},
    {"ACTDTA", "ACTDTA - Activation data"}};
} // namespace

void CFolderPexColFlags::AddVersion(int version)
{
    m_strReportVersions += CString::Formatted(", %d", version);
}

void CFolderPexColFlags::AddEventType(const char* code)
{
    m_strEventTypes += CString(code) + ", ";
}

void CFolderPexColFlags::ParseFlags(const CString& flags, const CString& release, const CString& collection, int type)
{
    CFolderCollectionFlags::SetFlags(flags, release, collection);
    m_strReportVersions = "0";
    m_strEventTypes.Empty();
    std::fill(std::begin(m_bOptions), std::end(m_bOptions), false);
    auto set = [this](int position) { return IsFlagSet(position); };

    m_bTrace = type == 0 || (type == -1 && set(1));
    m_bType1 = type == 1;
    m_bStats = type == 2 || type == 3;
    m_bType4 = type == 4;
    const CString scale = flags.Left(1);
    if (scale == "2")
        m_strScale = ".1";
    else if (scale == "3")
        m_strScale = ".01";
    m_bDetail = set(31);
    m_bDumpedTwice = set(45);

    m_bTIDX = m_bTrace && set(1);
    if (m_bTIDX)
        AddVersion(1);
    m_bEVENT = set(2);
    m_bLMET = set(3);
    for (const FlagPosition& entry : kPositions)
    {
        if (!set(entry.position) || (entry.needsDetail && !m_bDetail))
            continue;
        if (entry.option >= 0)
            m_bOptions[entry.option] = true;
        if (entry.version)
            AddVersion(entry.version);
    }
    if (set(35))
    {
        AddVersion(99);
        AddVersion(102);
    }
    else if (m_bOptions[kSTK])
        AddVersion(102);
    m_bSTATS = set(38);
    if (m_bSTATS && (m_bStats || m_bType4))
        AddVersion(17);
    if (m_bSTATS && m_bType4)
        AddVersion(18);
    m_bIAD = set(39);
    if (set(40) && m_bOptions[kTRC])
    {
        m_bOptions[kASM] = true;
        AddVersion(106);
    }
    m_bBASE = set(41);
    m_bPROCI = set(42);
    if (set(44))
        AddEventType("ACTD");

    if (m_bTrace)
        for (int position = 91; position <= 114; ++position)
        {
            if (!set(position))
                continue;
            AddVersion(position - 40);
            if (position == 101)
                AddVersion(110);
            for (const TraceEventPosition& event : kTraceEvents)
                if (event.position == position)
                    AddEventType(event.type);
        }
    const int p = m_bTrace ? 115 : 46;
    for (int k = 0; k < static_cast<int>(sizeof kTail / sizeof *kTail); ++k)
    {
        if (!set(p + k))
            continue;
        if (kTail[k].type)
            AddEventType(kTail[k].type);
        if (kTail[k].version)
            AddVersion(kTail[k].version);
    }
    if (set(p + 1) || set(p + 2))
        AddVersion(103);
    if (type == 0)
    {
        if (m_strLevel == "6")
            AddVersion(92);
        else if (m_strLevel == "7")
            AddVersion(93);
        else if (m_strLevel == "8")
            AddVersion(94);
        else if (m_strLevel == "9")
        {
            AddVersion(94);
            AddVersion(105);
        }
    }
    if (type == 1)
        AddVersion(104);
    if (m_strEventTypes.Right(2) == ", ")
        m_strEventTypes = m_strEventTypes.Left(m_strEventTypes.GetLength() - 2);
    GetStatusText();
}

CString CFolderPexColFlags::GetStatusText()
{
    if (m_bUnavailable)
    {
        CString text;
        if (!text.LoadString(IDS_PEX_COLLECTION_UNAVAILABLE) || text.IsEmpty())
            text = "Unavailable - the trace holds no events";
        return text;
    }
    if (m_bDumpedTwice)
    {
        m_bReady = FALSE;
        return "Error: Data dumped twice.  RUNI has 2 or more records.";
    }
    m_strMissingFiles.Empty();
    if (m_bTrace)
    {
        if (!m_bTIDX)
            m_strMissingFiles += "TIDX, ";
        if (!m_bEVENT)
            m_strMissingFiles += "EVENT, ";
        if (!m_bLMET)
            m_strMissingFiles += "LMET, ";
        m_bReady = m_bTIDX && m_bEVENT && m_bLMET ? TRUE : FALSE;
        if (m_bReady)
        {
            if (!m_bIAD)
                m_strMissingFiles += "IAD, ";
            if (!m_bPROCI)
                m_strMissingFiles += "PROCI, ";
            if (!m_bBASE)
                m_strMissingFiles += "BASE, ";
        }
    }
    else if (m_bStats || m_bType4)
    {
        m_bReady = m_bSTATS ? TRUE : FALSE;
        if (!m_bSTATS)
            m_strMissingFiles += "STATS, ";
    }
    else
        m_bReady = TRUE;
    CString text = CFolderCollectionFlags::GetStatusText();
    if (!m_strEventTypes.IsEmpty())
        text += " - Contains: " + m_strEventTypes;
    return text;
}

CString CFolderPexColFlags::GetMissingFilesText()
{
    CString text = CFolderCollectionFlags::GetStatusExplanation();
    CString files;
    if (m_bTrace)
    {
        if (!m_bTIDX)
            files += "QAYPETIDX - trace index - CRITICAL FILE\n";
        if (!m_bEVENT)
            files += "QAYPEEVENT - trace events - CRITICAL FILE\n";
        if (!m_bLMET)
            files += "QAYPELMET - trace metric list - CRITICAL FILE\n";
        if (!m_bIAD)
            files += "QAYPEIAD - call stacks\n";
        if (!m_bPROCI)
            files += "QAYPEPROCI - call stacks procedure resolution\n";
        if (!m_bBASE)
            files += "QAYPEBASE - call stack level 0, taskswitch, PMCO, activation groups, CPU Switch, workload "
                     "capping and more\n";
    }
    else if ((m_bStats || m_bType4) && !m_bSTATS)
        files += "QAYPESTATS - stats metrics - CRITICAL FILE\n";
    if (text.IsEmpty() && !files.IsEmpty())
        text = "The optional files listed below are missing or empty and related graphs/reports will not appear.\n";
    text += files;
    if (!m_strEventTypes.IsEmpty())
    {
        if (!text.IsEmpty())
            text += "\n";
        text += "Event types include: " + GetEventTypeDescriptions();
    }
    return text;
}

CString CFolderPexColFlags::GetOptionLetters()
{
    CString text;
    for (int option = 0; option < kOptionCount; ++option)
        if (m_bOptions[option])
            text += (text.IsEmpty() ? CString() : CString(", ")) + kOptionCodes[option];
    return text;
}

CString CFolderPexColFlags::GetOptionDescriptions()
{
    CString text;
    for (int option = 0; option < kOptionCount; ++option)
        if (m_bOptions[option])
            text += CString(kOptionTexts[option]) + "\n";
    return text;
}

CString CFolderPexColFlags::GetEventTypeDescriptions()
{
    CString text;
    for (const auto& entry : kEventTexts)
    {
        const CString code = entry[0];
        if (!entry[1])
        {
            if (m_strEventTypes.Find("DBOPEN") >= 0)
                text += "DBOPEN - Database opens\n";
            else if (m_strEventTypes.Find("DB") >= 0)
                text += "DB - Database events\n";
            continue;
        }
        if (m_strEventTypes.Find(code) >= 0)
            text += CString(entry[1]) + "\n";
    }
    return text;
}
