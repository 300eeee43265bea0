// QYPERPEX receivers as the host may fill them, well or badly: the session list keeps the
// entries that lie inside the receiver, the status text needs a whole entry.
#include "HostReceivers.h"
#include "PexSessionInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
constexpr int kEntryLength = 104;

struct Header
{
    int returned;
    int first;
    int count;
    int length;
};

// A receiver of the size with the header and, from offset 24, `entries` sessions "SSN0", "SSN1", …
std::vector<BYTE> Receiver(int size, const Header& header, int entries)
{
    std::vector<BYTE> bytes(static_cast<size_t>(size), ' ');
    WriteBinary4(bytes.data(), header.returned);
    WriteBinary4(bytes.data() + 4, size);
    WriteBinary4(bytes.data() + 8, header.first);
    WriteBinary4(bytes.data() + 12, header.count);
    WriteBinary4(bytes.data() + 16, header.length);
    for (int i = 0; i < entries; ++i)
    {
        BYTE* entry = bytes.data() + 24 + i * kEntryLength;
        const std::string name = "SSN" + std::to_string(i);
        std::memcpy(entry, name.data(), name.size());
        WriteBinary4(entry + 16, 1);
        WriteBinary4(entry + 24, 100 * (i + 1));
        std::memcpy(entry + 78, "DFN", 3);
        WriteBinary4(entry + 100, 10 + i);
    }
    return bytes;
}

// A PEXI0100 receiver of 300 bytes whose entry at the offset holds status, reason and events.
std::vector<BYTE> StatusReceiver(int returned, int entry, int status, int reason, int events)
{
    std::vector<BYTE> bytes(300, 0);
    WriteBinary4(bytes.data(), returned);
    WriteBinary4(bytes.data() + 8, entry);
    if (entry >= 0 && entry + 28 <= 300)
    {
        WriteBinary4(bytes.data() + entry + 16, status);
        WriteBinary4(bytes.data() + entry + 20, reason);
        WriteBinary4(bytes.data() + entry + 24, events);
    }
    return bytes;
}
} // namespace

TEST(PexSessionReceiverTest, OnlyTheEntriesInsideTheReceiverAreSessions)
{
    struct Case
    {
        const char* what;
        int size;
        Header header;
        size_t sessions;
    };
    const int two = 24 + 2 * kEntryLength;
    for (const Case& c : {Case{"two whole entries", two, {two, 24, 2, kEntryLength}, 2},
                          Case{"a count beyond the data", two, {two, 24, 7, kEntryLength}, 2},
                          Case{"a last entry cut off", two - 1, {two, 24, 2, kEntryLength}, 1},
                          Case{"entry offset 0", two, {two, 0, 2, kEntryLength}, 0},
                          Case{"entry offset past the receiver", two, {two, two + 8, 2, kEntryLength}, 0},
                          Case{"no bytes returned", two, {0, 24, 2, kEntryLength}, 0},
                          Case{"an entry length of 0", two, {two, 24, 2, 0}, 0},
                          Case{"a negative count", two, {two, 24, -1, kEntryLength}, 0},
                          Case{"a receiver shorter than its header", 12, {12, 24, 2, kEntryLength}, 0}})
    {
        // The buffer always holds both entries; the size passed says how much is the receiver.
        std::vector<BYTE> bytes = Receiver(two, c.header, 2);
        const std::vector<CPexSessionInfo> sessions = ReadPexSessions("PEXI0200", bytes.data(), bytes.data(), c.size);
        ASSERT_EQ(sessions.size(), c.sessions) << c.what;
        for (size_t i = 0; i < sessions.size(); ++i)
        {
            EXPECT_EQ(sessions[i].m_strSessionId, CString::Formatted("SSN%d", static_cast<int>(i))) << c.what;
            EXPECT_EQ(sessions[i].m_iStatus, 1) << c.what;
            EXPECT_EQ(sessions[i].m_iValue24, 100 * static_cast<int>(i + 1)) << c.what;
            EXPECT_EQ(sessions[i].m_strDefinitionName, "DFN") << c.what;
            EXPECT_EQ(sessions[i].m_iPMCOInterval, 10 + static_cast<int>(i)) << c.what;
        }
    }
    // PEXI0100 has no definition, second name or PMCO interval.
    std::vector<BYTE> bytes = Receiver(two, {two, 24, 2, kEntryLength}, 2);
    const std::vector<CPexSessionInfo> short0100 = ReadPexSessions("PEXI0100", bytes.data(), bytes.data(), two);
    ASSERT_EQ(short0100.size(), 2u);
    EXPECT_TRUE(short0100[1].m_strDefinitionName.IsEmpty());
    EXPECT_EQ(short0100[1].m_iPMCOInterval, 0);
    EXPECT_EQ(short0100[1].m_iValue24, 200);
}

TEST(PexSessionReceiverTest, TheStatusTextNeedsAWholeEntryAndNamesOnlyKnownCodes)
{
    struct Case
    {
        int returned;
        int entry;
        int status;
        int reason;
        int events;
        const char* text;
    };
    for (const Case& c : {Case{1, 24, 1, 2, 1234, "In Progress (Wrapped) - Events:  1234"},
                          Case{1, 24, 2, 8194, 0, "Suspended (Damage encountered) - Events:  0"},
                          Case{1, 24, 4, 4096, 7, "Stopped (Storage limit reached) - Events:  7"},
                          Case{1, 24, 1, 3, 5, "In Progress - Events:  5"},
                          Case{1, 24, 9, 77, 5, " - Events:  5"},
                          Case{1, 24, -1, 2, 5, " (Wrapped) - Events:  5"},
                          Case{1, 272, 6, 0, 3, "Starting - Events:  3"},
                          Case{1, 273, 6, 0, 3, ""},
                          Case{1, 300, 1, 0, 3, ""},
                          Case{1, 0, 1, 0, 3, ""},
                          Case{0, 24, 1, 0, 3, ""}})
    {
        const std::vector<BYTE> bytes = StatusReceiver(c.returned, c.entry, c.status, c.reason, c.events);
        EXPECT_EQ(PexReceiverStatusText(bytes.data(), 300), c.text) << c.entry << " " << c.status << " " << c.reason;
    }
    EXPECT_EQ(PexReceiverStatusText(nullptr, 300), "");
}
