#include "DemoTraceDefinitions.h"

#include "PexDefinitionLayout.h"
#include "PexStoredMembers.h"

#include <vector>

namespace
{
using PexDefinitionLayout::Body;
using PexDefinitionLayout::Image;

constexpr int kCodePage = 37;
constexpr int kSectionJob = 50;
constexpr int kSectionProgram = 70;
constexpr int kSectionEvents = 100;

struct StoredEvent
{
    const char* keyword;
    int formatCode;
};

size_t JobSection(Image& image, size_t at, size_t next, const char* name, const char* user, const char* number,
                  std::vector<int32_t> threads, const char* subsystem)
{
    image.Binary(at + 4, kSectionJob);
    image.Binary(at + 8, static_cast<int32_t>(next));
    size_t position = image.Token(at + 36, name);
    position = image.Token(position, user);
    position = image.Token(position, number);
    threads.resize(20, 0);
    for (const int32_t thread : threads)
    {
        image.Binary(position, thread);
        position += 4;
    }
    image.Text(position, subsystem);
    return next;
}

size_t EventSection(Image& image, size_t at, size_t next, const char* group, const std::vector<StoredEvent>& events,
                    bool formats)
{
    image.Binary(at + 4, kSectionEvents);
    image.Binary(at + 8, static_cast<int32_t>(next));
    size_t position = image.Token(at + 36, group);
    image.Binary(position, static_cast<int32_t>(events.size()));
    for (const StoredEvent& event : events)
    {
        position = image.Token(position + 40, event.keyword);
        if (!formats)
            continue;
        position += 2;
        image.Binary(position, event.formatCode);
    }
    return next;
}

// APPPGM of APPLIB: module MODA with main and calc, then module MODB.
void ProgramSection(Image& image, size_t at)
{
    image.Binary(at + 4, kSectionProgram);
    image.Binary(at + 8, 0);
    size_t position = image.Token(at + 36, "APPPGM");
    position = image.Token(position, "APPLIB");
    position = image.Token(position, "*PGM");
    image.Binary(position, 2);
    position = image.Token(position + 40, "MODA");
    image.Binary(position, 2);
    position = image.Token(position + 40, "main");
    image.Binary(position, 4);
    image.Binary(position + 8, 110);
    position = image.Token(position + 40, "calc");
    image.Binary(position, 8);
    image.Binary(position + 8, 60);
    position += 40;
    image.Text(position, "MODB");
    position = image.Token(position + 4 + 41, "*ALL");
    image.Binary(position, 16);
    image.Binary(position + 8, 0);
}

std::vector<std::string> OldBinaryMember(bool formats)
{
    Image image(kCodePage);
    // The short header: byte 36 is zero, the name at 38.
    image.Text(38, "OLDBIN");
    size_t position = image.Token(38 + 6 + 6, "QAPEXDFN");
    position = image.Token(position, "ANALYST");
    image.Token(position, "Old release trace");
    const size_t root = 160;
    image.Binary(32, static_cast<int32_t>(root));
    Body body;
    body.type = 2;
    body.wrap = true;
    body.maxStorage = 64000;
    body.addThreads = 1;
    body.intervalMicroseconds = 5000;
    body.listAllJobs = 1;
    body.jobs = 2;
    body.tasks = 2;
    body.instructions = 3;
    body.eventCounts = {3, 2, 0, 0, 0, 0, 0, 0};
    const size_t firstSection = 800;
    const size_t at = image.Fixed(root, body, static_cast<int32_t>(firstSection));
    position = image.Token(at + 231, "SMPOL001");
    position = image.Token(position, "DBL3CMP");
    position = image.Token(position, "CRTS");
    position = image.Token(position, "MATPRATR");
    image.Token(position, "RSLVSP");
    size_t section = JobSection(image, firstSection, 1000, "ORDENTRY", "ANALYST", "100200", {255, 4096}, "QBATCH");
    section = JobSection(image, section, 1200, "QZDASOINIT", "QUSER", "123456", {}, "QUSRWRK");
    section = EventSection(image, section, 1600, "BASEVT", {{"PMCO", 143}, {"*TASKSWTIN", 127}, {"USER", 175}}, formats);
    section = EventSection(image, section, 1900, "OSEVT", {{"MIEV1", 159}, {"*MIEV12", 0}}, formats);
    ProgramSection(image, section);
    return image.Records();
}
} // namespace

namespace DemoTraceDefinitions
{
int ReleaseNumber(const std::string& release)
{
    int number = 0;
    for (const char c : release)
        if (c >= '0' && c <= '9')
            number = number * 10 + (c - '0');
    return number;
}

bool Add(sqlite3* db, const std::string& release, std::string& error)
{
    using PexStoredMembers::FilterRow;
    Body statistics;
    statistics.type = 0;
    Body trace;
    trace.wrap = true;
    trace.maxStorage = 100000;
    trace.intervalMicroseconds = 0;
    const std::string statisticsCommand =
        "ADDPEXDFN DFN(PGMSTATS) TYPE(*STATS) TEXT('Program statistics trace') DTAORG(*FLAT) "
        "PGMBKTEVT(*MIENTRYEXIT) JOB(*) TASK() SLTEVT(*YES) BASEVT((*PMCO 1) (*TASKSWTIN 2)) "
        "PGMEVT(*MIENTRY *MIEXIT)";
    const std::string traceCommand =
        "ADDPEXDFN DFN(TASKSWITCH) TYPE(*TRACE) TEXT('Task switch trace') INTERVAL(*NONE) MAXSTG(100000) "
        "TRCFULL(*WRAP) TRCTYPE(*TASKSWT) JOB((*ALL/*ALL/*ALL *ALL *ALLSBS)) TASK(*ALL) SLTEVT(*YES) MCHINST(*NONE) "
        "BASEVT((*TASKSWTIN *NONE *FORMAT2) (*TASKSWTOUT *NONE *FORMAT2))";
    const std::vector<FilterRow> mixed = {
        {{"QFTFTRTYP", "PTR"}, {"QFTCMF", "*EQ"}, {"QFTPLB", "APPLIB"}, {"QFTPPG", "START"}, {"QFTPMO", "MODS"},
         {"QFTCF1", "init"}, {"QFTPTY", "*PGM"}, {"QFTTRGTYP", "*ENTRY"}},
        {{"QFTFTRTYP", "JVA"}, {"QFTCMF", "*EQ"}, {"QFTJVP", "com.app"}, {"QFTJVC", "Order"}, {"QFTCF1", "run"}},
        {{"QFTFTRTYP", "IFS"}, {"QFTCMF", "*EQ"}, {"QFTCF1", "/home/app/orders"}},
        {{"QFTFTRTYP", "MEM"}, {"QFTCMF", "*EQ"}, {"QFTCF1", "2"}},
        {{"QFTFTRTYP", "DSK"}, {"QFTCMF", "*NE"}, {"QFTCF1", "3"}},
        {{"QFTFTRTYP", "ASP"}, {"QFTCMF", "*EQ"}, {"QFTCF1", "1"}},
    };
    return PexStoredMembers::AddDefinition(
               db, "PGMSTATS", "Program statistics trace",
               PexDefinitionLayout::TextMember(statisticsCommand, "PGMSTATS", "ANALYST", "Program statistics trace",
                                               statistics, kCodePage),
               error) &&
           PexStoredMembers::AddDefinition(db, "TASKSWITCH", "Task switch trace",
                                           PexDefinitionLayout::TextMember(traceCommand, "TASKSWITCH", "ANALYST",
                                                                           "Task switch trace", trace, kCodePage),
                                           error) &&
           PexStoredMembers::AddDefinition(db, "OLDBIN", "Old release trace",
                                           OldBinaryMember(ReleaseNumber(release) >= 530), error) &&
           PexStoredMembers::AddFilter(
               db, "PGMFLT", "Order entry programs",
               {{{"QFTFTRTYP", "PGM"}, {"QFTCMF", "*EQ"}, {"QFTPLB", "APPLIB"}, {"QFTPPG", "ORDENTRY"},
                 {"QFTPMO", ""}, {"QFTCF1", "main"}, {"QFTPTY", "*PGM"}},
                {{"QFTFTRTYP", "PGM"}, {"QFTCMF", "*NE"}, {"QFTPLB", "APPLIB"}, {"QFTPPG", "PRICING"},
                 {"QFTPMO", "PRC"}, {"QFTCF1", "calc"}, {"QFTPTY", "*SRVPGM"}}},
               error) &&
           PexStoredMembers::AddFilter(
               db, "IPFLT", "Web traffic",
               {{{"QFTFTRTYP", "IP"}, {"QFTCMF", "*EQ"}, {"QFTIAF", "24"}, {"QFTICT", "1"}, {"QFTILI", " ::1 "},
                 {"QFTIRI", "fe80::1"}, {"QFTILP", "0"}, {"QFTIRP", "0"}}},
               error) &&
           PexStoredMembers::AddFilter(db, "MIXFLT", "Mixed criteria", mixed, error);
}
} // namespace DemoTraceDefinitions
