// Stored definitions of the binary layout, read from hand-built member bytes: where the
// section walk starts and ends, the sections it skips or cuts short, and a field that
// lies outside the data.
#include "PexDfnBytes.h"
#include "PexDfnData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// A member's two views: texts as PC text, binaries big-endian in both.
class Member
{
public:
    void Text(size_t at, const std::string& text)
    {
        Grow(at + text.size());
        for (size_t i = 0; i < text.size(); ++i)
            m_text[at + i] = m_raw[at + i] = static_cast<BYTE>(text[i]);
    }
    size_t Token(size_t at, const std::string& text)
    {
        Text(at, text);
        return at + text.size() + 1;
    }
    void Binary(size_t at, int32_t value)
    {
        Grow(at + 4);
        for (size_t i = 0; i < 4; ++i)
            m_text[at + i] = m_raw[at + i] = static_cast<BYTE>(static_cast<uint32_t>(value) >> (24 - 8 * i));
    }
    CPexDfnBytes Bytes()
    {
        Grow((m_text.size() + 79) / 80 * 80);
        return CPexDfnBytes(m_text.data(), m_raw.data(), static_cast<int>(m_text.size()));
    }

private:
    void Grow(size_t size)
    {
        if (m_text.size() < size)
        {
            m_text.resize(size, 0);
            m_raw.resize(size, 0);
        }
    }
    std::vector<BYTE> m_text;
    std::vector<BYTE> m_raw;
};

constexpr size_t kRoot = 160;
constexpr size_t kBody = kRoot + 121; // a trace

// A trace OLD1 with one task and one MI instruction; the sections come from the case.
Member Base(int firstSection, int jobs, int events)
{
    Member member;
    member.Text(38, "OLD1");
    size_t at = member.Token(50, "QAPEXDFN");
    at = member.Token(at, "ANALYST");
    member.Token(at, "Old");
    member.Binary(32, kRoot);
    member.Binary(kBody, firstSection);
    member.Text(kBody + 4, "*TRACE");
    member.Binary(kBody + 101, jobs);
    member.Binary(kBody + 105, 1);
    member.Binary(kBody + 121, 1);
    member.Binary(kBody + 127, events);
    at = member.Token(kBody + 231, "SMPOL001");
    member.Token(at, "CRTS");
    return member;
}

// After the task and the instruction.
constexpr size_t kAfterLists = kBody + 231 + 9 + 5;

void Job(Member& member, size_t at, int next, const std::string& name)
{
    member.Binary(at + 4, 50);
    member.Binary(at + 8, next);
    size_t position = member.Token(at + 36, name);
    position = member.Token(position, "U");
    position = member.Token(position, "1");
    member.Binary(position, 7);
    member.Text(position + 80, "SBS");
}

void Events(Member& member, size_t at, int next, const std::string& group, int count,
            const std::vector<std::string>& events, const std::vector<int>& codes = {})
{
    member.Binary(at + 4, 100);
    member.Binary(at + 8, next);
    size_t position = member.Token(at + 36, group);
    member.Binary(position, count);
    for (size_t i = 0; i < events.size(); ++i)
    {
        position = member.Token(position + 40, events[i]) + 2;
        member.Binary(position, i < codes.size() ? codes[i] : 143);
    }
}

struct Outcome
{
    BOOL read;
    bool failed;
    std::string jobs;
    std::string events;
};

Outcome Read(Member member, const CString& release = "750")
{
    CPexDfnData record(nullptr, CString());
    record.m_strHostVRM = release;
    CPexDfnBytes bytes = member.Bytes();
    Outcome outcome{record.ReadStoredBytes(bytes), bytes.Failed(), {}, {}};
    for (const CJobData& job : record.m_arrJobs)
        outcome.jobs += job.m_strJobName.ToStdString() + " ";
    for (const CEventInfo& event : record.m_arrEvents[CPexDfnData::kSlotBasEvt])
        outcome.events += event.m_strEvent.ToStdString() + " ";
    return outcome;
}
} // namespace

TEST(PexDfnStoredBytesTest, TheSectionWalkStartsWhereTheMemberSaysAndEnds)
{
    struct Case
    {
        const char* what;
        std::function<Member()> member;
        BOOL read;
        bool failed;
        const char* jobs;
        const char* events;
    };
    const Case cases[] = {
        {"two jobs from F",
         [] {
             Member m = Base(600, 2, 0);
             Job(m, 600, 800, "JOBA");
             Job(m, 800, 0, "JOBB");
             return m;
         },
         TRUE, false, "JOBA JOBB ", ""},
        {"F of 99 starts after the lists",
         [] {
             Member m = Base(99, 1, 0);
             Job(m, kAfterLists, 0, "NEAR");
             return m;
         },
         TRUE, false, "NEAR ", ""},
        {"F of 100001 starts after the lists",
         [] {
             Member m = Base(100001, 1, 0);
             Job(m, kAfterLists, 0, "NEAR");
             return m;
         },
         TRUE, false, "NEAR ", ""},
        {"a chain pointing back ends",
         [] {
             Member m = Base(600, 1, 0);
             Job(m, 600, 600, "LOOP");
             return m;
         },
         TRUE, false, "LOOP ", ""},
        {"50 stored jobs are ignored",
         [] {
             Member m = Base(600, 50, 0);
             Job(m, 600, 0, "JOBA");
             return m;
         },
         TRUE, false, "", ""},
        {"events in reverse order",
         [] {
             Member m = Base(600, 0, 2);
             Events(m, 600, 0, "BASEVT", 2, {"PMCO", "TASKCRT"});
             return m;
         },
         TRUE, false, "", "*TASKCRT *PMCO "},
        {"a count of 0",
         [] {
             Member m = Base(600, 0, 1);
             Events(m, 600, 0, "BASEVT", 0, {"PMCO"});
             return m;
         },
         TRUE, false, "", ""},
        {"a count of 1001",
         [] {
             Member m = Base(600, 0, 1);
             Events(m, 600, 0, "BASEVT", 1001, {"PMCO"});
             return m;
         },
         TRUE, false, "", ""},
        {"an event of lower case ends its section",
         [] {
             Member m = Base(600, 0, 3);
             Events(m, 600, 900, "BASEVT", 3, {"PMCO", "pm-co", "TASKCRT"});
             Job(m, 900, 0, "AFTER");
             return m;
         },
         TRUE, false, "AFTER ", "*PMCO "},
        {"a section past the data",
         [] {
             Member m = Base(600, 1, 0);
             Job(m, 600, 5000, "JOBA");
             return m;
         },
         TRUE, false, "JOBA ", ""},
        {"a next position inside the last record",
         [] {
             Member m = Base(600, 1, 0);
             Job(m, 600, 0, "JOBA");
             m.Binary(608, 797);
             return m;
         },
         FALSE, true, "JOBA ", ""},
        {"a body outside the data",
         [] {
             Member m = Base(600, 0, 0);
             m.Binary(32, 90000);
             return m;
         },
         FALSE, true, "", ""},
    };
    for (const Case& c : cases)
    {
        const Outcome outcome = Read(c.member());
        EXPECT_EQ(outcome.read, c.read) << c.what;
        EXPECT_EQ(outcome.failed, c.failed) << c.what;
        EXPECT_EQ(outcome.jobs, c.jobs) << c.what;
        EXPECT_EQ(outcome.events, c.events) << c.what;
    }
}

TEST(PexDfnStoredBytesTest, TheTypeDecidesWhereTheBodyLies)
{
    // A statistics definition whose character at R + 84 is "*" has its body at R + 80.
    Member statistics;
    statistics.Text(38, "STAT1");
    statistics.Binary(32, kRoot);
    statistics.Binary(kRoot + 40, 1);
    statistics.Text(kRoot + 84, "*STATS");
    statistics.Binary(kRoot + 80 + 51, 2500);
    statistics.Binary(kRoot + 80 + 59, 1);
    statistics.Binary(kRoot + 400, 0);
    CPexDfnData record(nullptr, CString());
    CPexDfnBytes bytes = statistics.Bytes();
    ASSERT_TRUE(record.ReadStoredBytes(bytes));
    EXPECT_EQ(record.m_iType, CPexDfnData::kTypeStats);
    EXPECT_EQ(record.m_strType, "STATISTICAL");
    EXPECT_EQ(record.m_strDtaOrg, "HIER");
    EXPECT_EQ(record.m_strInterval, "2.5");
    EXPECT_TRUE(record.m_bLstAllJob);

    // The text layout goes to the command parser although binary fields are there too.
    Member text;
    const std::string command = "ADDPEXDFN DFN(FROMTEXT) TYPE(*PROFILE) TASK(T1)";
    text.Text(36, command + "</DFN>");
    const size_t name = 36 + command.size() + 14;
    text.Text(name, "FROMTEXT");
    size_t at = text.Token(name + 8 + 6, "QAPEXDFN");
    at = text.Token(at, "ANALYST");
    text.Token(at, "By text");
    text.Binary(32, 400);
    text.Text(400 + 132, "*STATS");
    text.Binary(700, 0);
    CPexDfnData parsed(nullptr, CString());
    CPexDfnBytes textBytes = text.Bytes();
    ASSERT_TRUE(parsed.ReadStoredBytes(textBytes));
    EXPECT_EQ(parsed.m_strName, "FROMTEXT");
    EXPECT_EQ(parsed.m_iType, CPexDfnData::kTypeProfile) << "the command's type wins";
    EXPECT_EQ(parsed.m_strDefinedBy, "ANALYST");
    ASSERT_EQ(parsed.m_arrTasks.size(), 1u);
    EXPECT_EQ(parsed.m_arrTasks[0].m_strTaskName, "T1");
}

TEST(PexDfnStoredBytesTest, AJobListTextNamesTheDefinitionAfterItsFirstJob)
{
    CPexDfnData record(nullptr, CString());
    record.SetJobsFromList("QZDASOINIT/ QUSER/ 123456, qpadev0001/ bob/ 000007, broken, ");
    EXPECT_EQ(record.m_strName, "JBQZDASOIN");
    EXPECT_EQ(record.m_iJobOption, 1);
    ASSERT_EQ(record.m_arrJobs.size(), 2u);
    EXPECT_EQ(record.m_arrJobs[0].m_strJobUser, "QUSER");
    EXPECT_EQ(record.m_arrJobs[0].m_strJobNumber, "123456");
    EXPECT_EQ(record.m_arrJobs[1].m_strJobName, "QPADEV0001");
    EXPECT_EQ(record.m_arrJobs[1].m_strJobUser, "BOB");
    EXPECT_EQ(record.m_arrJobs[1].m_strJobNumber, "000007");
}

TEST(PexDfnStoredBytesTest, TheCountTextMustBeANumberOfRecordsTheSpaceHolds)
{
    const struct
    {
        const char* text;
        int count;
    } cases[] = {
        {"0000000012", 12}, {"12        ", 12}, {"0000001874", 1874}, {"0000001875", -1}, {"9999999999", -1},
        {"0000000000", -1}, {"", -1},           {"abc", -1},          {"12x", -1},        {"-5", -1},
        {"1 2", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPexDfnData::StoredRecordCount(c.text), c.count) << c.text;
}

TEST(PexDfnStoredBytesTest, FormatCodesGiveTheirFormatsAndAnyOtherCodeNone)
{
    Member member = Base(600, 0, 5);
    Events(member, 600, 0, "BASEVT", 5, {"PMCO", "TASKCRT", "TASKSWTIN", "USER", "PRCCRT"}, {127, 143, 159, 175, 200});
    CPexDfnData record(nullptr, CString());
    record.m_strHostVRM = "750";
    CPexDfnBytes bytes = member.Bytes();
    ASSERT_TRUE(record.ReadStoredBytes(bytes));
    CString read;
    for (const CEventInfo& event : record.m_arrEvents[CPexDfnData::kSlotBasEvt])
        read += event.m_strEvent + CString::Formatted("/%d ", event.m_iFormat);
    EXPECT_EQ(read, "*PRCCRT/0 *SERVICE/4 *TASKSWTIN/3 *TASKCRT/2 *PMCO/1 ")
        << "stored order reversed, *USER read as *SERVICE";
}
