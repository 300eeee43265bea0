#include "ZYVColInfo.h"

#include "ConfMemberWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// One QAPMCONF record as the copy holds it: 4 reserved bytes, the key, 10 data bytes. The
// text view carries the data as PC text, the raw view as the host's bytes.
struct Record
{
    std::string key;
    std::string text;
    std::string raw;
};

using ConfMember::Binary;
using ConfMember::Packed;
using ConfMember::Zoned;

Record Text(const std::string& key, const std::string& text)
{
    return {key, text, text};
}

Record Raw(const std::string& key, const std::string& raw)
{
    return {key, std::string(), raw};
}

Record ReleaseRecord(int version, int release)
{
    return Raw("R", Packed(std::to_string(version), 2) + Packed(std::to_string(release) + "0", 2));
}

// Both views of the records, each record padded to 16 bytes.
void Apply(CZYVColInfo& info, const std::vector<Record>& records, int count = -1)
{
    std::string text;
    std::string raw;
    for (const Record& record : records)
    {
        std::string head = "    " + record.key;
        head.resize(6, ' ');
        std::string textData = record.text;
        textData.resize(10, ' ');
        std::string rawData = record.raw;
        rawData.resize(10, '\0');
        text += head + textData;
        raw += head + rawData;
    }
    info.ReadRecords(reinterpret_cast<const BYTE*>(text.data()), reinterpret_cast<const BYTE*>(raw.data()),
                     count < 0 ? static_cast<int>(records.size()) : count, static_cast<int>(text.size()));
    info.FinishTimes();
}

CZYVColInfo Info()
{
    return CZYVColInfo(nullptr, "SIMHOST", "QPFRDATA", "Q001000000");
}
} // namespace

TEST(ZYVColInfoRecords, ConstructorSplitsALibraryQualifiedCollection)
{
    const CZYVColInfo info(nullptr, "SIMHOST", "IGNORED", "MYLIB/Q123");
    EXPECT_EQ(info.m_strLibrary, "MYLIB");
    EXPECT_EQ(info.m_strMember, "Q123");
    EXPECT_EQ(info.m_strFile, "QAPMCONF");
    EXPECT_EQ(info.m_iFileLevel, 0);
}

TEST(ZYVColInfoRecords, TypicalMemberFillsTheRecord)
{
    CZYVColInfo info = Info();
    Apply(info, {Text("1", "2603011"), Text("2", "081500"), Text("ED", "2603011"), Text("ET", "091500"),
                 Text("3", "9009"
                           "41G "),
                 Text("S", "SIMHOST"), Text("6", "78ABC12"), ReleaseRecord(7, 4), Raw("IS", Packed("900", 3)),
                 Raw("F", Packed("38", 2)), Raw("PU", Binary(400, 4)), Raw("PC", Zoned(0, 2) + Binary(3, 4)),
                 Text("SP", "10"), Raw("DP", Binary(8, 2) + Binary(2, 2)), Raw("NF", Binary(3900, 4)),
                 Text("S1", "2"), Text("S2", "0"), Text("MT", "2"), Text("CP", "X")});
    EXPECT_EQ(info.m_strStart, "2026-03-01-08.15.00.000000");
    EXPECT_EQ(info.m_strEnd, "2026-03-01-09.15.00.000000");
    EXPECT_EQ(info.m_strDuration, "00-01.00.00.000000");
    EXPECT_EQ(info.m_strModel, "9009");
    EXPECT_EQ(info.m_strType, "41G");
    EXPECT_EQ(info.m_strSystemName, "SIMHOST");
    EXPECT_EQ(info.m_strSerialNumber, "78ABC12");
    EXPECT_EQ(info.m_strRelease, "740");
    EXPECT_EQ(info.m_strVersion, "V7R4M0");
    EXPECT_EQ(info.m_strIntervalSeconds, "900");
    EXPECT_EQ(info.m_strIntervalMinutes, "15");
    EXPECT_EQ(info.m_iFileLevel, 38);
    EXPECT_EQ(info.m_strAssignedCores, "4");
    EXPECT_EQ(info.m_strPartitionCount, "3");
    EXPECT_EQ(info.m_strSharedProcessors, "Yes");
    EXPECT_EQ(info.m_strCapped, "Yes");
    EXPECT_EQ(info.m_strVariableSpeed, "No");
    EXPECT_EQ(info.m_dOnDemandCoresMaximum, 8);
    EXPECT_EQ(info.m_dOnDemandCoresAvailable, 2);
    EXPECT_EQ(info.m_strNominalFrequency, "3.900");
    EXPECT_EQ(info.m_strPerformanceAdjustment, "Adjustment at IPL and automatic adjustment");
    EXPECT_EQ(info.m_strDynamicPriorityScheduler, "Off");
    EXPECT_EQ(info.m_strMultitasking, "System controlled");
    EXPECT_EQ(info.m_strOtherLparCollection, "X");
}

TEST(ZYVColInfoRecords, EdgeCasesOfTheKeys)
{
    struct Case
    {
        const char* name;
        std::vector<Record> records;
        CString CZYVColInfo::*member;
        const char* expected;
    } cases[] = {
        {"6-character start date is not rearranged", {Text("1", "260301"), Text("2", "081500")},
         &CZYVColInfo::m_strStart, ""},
        {"8-character start date is not rearranged", {Text("1", "26030112"), Text("2", "081500")},
         &CZYVColInfo::m_strEnd, ""},
        {"no end date: start plus one day", {Text("1", "2603011"), Text("2", "235900")}, &CZYVColInfo::m_strEnd,
         "2026-03-02-23.59.00.000000"},
        {"13 before R: active count unknown", {Raw("13", Packed("8", 2) + Binary(16, 2) + Binary(12, 2)),
                                               ReleaseRecord(7, 4)},
         &CZYVColInfo::m_strActiveProcessors, ""},
        {"13 after R", {ReleaseRecord(7, 4), Raw("13", Packed("8", 2) + Binary(16, 2) + Binary(12, 2))},
         &CZYVColInfo::m_strActiveProcessors, "12"},
        {"PM after 4 replaces", {Raw("4", Zoned(1048576, 10)), Raw("PM", Zoned(2048, 10))},
         &CZYVColInfo::m_strPartitionMemory, "2 GB"},
        {"4 after PM does not", {Raw("PM", Zoned(2048, 10)), Raw("4", Zoned(1048576, 10))},
         &CZYVColInfo::m_strPartitionMemory, "2 GB"},
        {"R version 0", {ReleaseRecord(0, 4)}, &CZYVColInfo::m_strRelease, ""},
        {"R version 10", {ReleaseRecord(10, 4)}, &CZYVColInfo::m_strVersion, ""},
        {"HM 0 stays empty", {Raw("HM", Binary(0, 4))}, &CZYVColInfo::m_strHypervisorMemory, ""},
        {"HM 512", {Raw("HM", Binary(512, 4))}, &CZYVColInfo::m_strHypervisorMemory, "512"},
        {"IL with zero four-byte part", {Raw("IL", Binary(255, 2) + Binary(0, 4))},
         &CZYVColInfo::m_strInteractiveLimit, "25.50%"},
        {"IL four-byte part", {Raw("IL", Binary(255, 2) + Binary(1234, 4))}, &CZYVColInfo::m_strInteractiveLimit,
         "12.34%"},
        {"unknown and repeated keys", {Text("ZZ", "junk"), Text("6", "FIRST"), Text("6", "SECOND")},
         &CZYVColInfo::m_strSerialNumber, "SECOND"},
        {"zoned field without digits", {Raw("11", std::string(10, '\x40'))}, &CZYVColInfo::m_strSystemASPCapacity,
         "0 bytes"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CZYVColInfo info = Info();
        Apply(info, c.records);
        EXPECT_EQ(info.*c.member, c.expected);
    }
}

TEST(ZYVColInfoRecords, ACountBeyondTheCopyReadsOnlyTheRecordsPresent)
{
    CZYVColInfo info = Info();
    Apply(info, {Text("6", "78ABC12"), Text("S", "SIMHOST")}, 500);
    EXPECT_EQ(info.m_strSerialNumber, "78ABC12");
    EXPECT_EQ(info.m_strSystemName, "SIMHOST");
}
