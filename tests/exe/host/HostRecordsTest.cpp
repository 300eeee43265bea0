// The host layer's pure logic over hand-made byte fixtures: receiver readers, the host
// message text of an API error, the collector's and management collections' attributes,
// the open lists' sort and selection records and the code texts. The fixtures take the
// offsets from the host formats as the APIs document them, not from the shared layout
// headers, so that a wrong offset on both sides does not cancel out.
#include "CollectionAttributes.h"
#include "HostApi.h"
#include "HostListAPI.h"
#include "HostReceivers.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// A buffer whose texts are PC bytes and whose numbers are big-endian: it serves as both
// views of a receiver.
struct Fixture
{
    explicit Fixture(size_t size) : bytes(size, 0) {}
    Fixture& Text(size_t offset, const std::string& text)
    {
        std::memcpy(bytes.data() + offset, text.data(), text.size());
        return *this;
    }
    Fixture& Int(size_t offset, int32_t value)
    {
        WriteBinary4(bytes.data() + offset, value);
        return *this;
    }
    Fixture& Short(size_t offset, int value)
    {
        WriteBinary2(bytes.data() + offset, value);
        return *this;
    }
    const BYTE* Data() const { return bytes.data(); }
    std::vector<BYTE> bytes;
};

TEST(HostReceivers, ReadFieldsByTheirRules)
{
    const BYTE allSet[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const BYTE numbers[] = {0x00, 0x00, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFE};
    EXPECT_EQ(ReadBinary4(allSet, 0), 0);
    EXPECT_EQ(ReadBinary2(allSet, 0), 0);
    EXPECT_EQ(ReadBinary8(allSet, 0), 0);
    EXPECT_EQ(ReadBinary4(numbers, 0), 256);
    EXPECT_EQ(ReadBinary4(numbers, 4), -2);
    EXPECT_EQ(ReadBinary2(numbers, 2), 256);
    EXPECT_EQ(ReadBinary8(numbers, 0), 0x00000100FFFFFFFELL);
    EXPECT_EQ(ReadBinary4(nullptr, 0), 0);
    EXPECT_EQ(ReadBinary4(numbers, -1), 0);
    EXPECT_EQ(ReadBinary4AsText(nullptr, 0), "0");
    EXPECT_EQ(ReadBinary2AsText(numbers, 2), "256");

    Fixture text(1300);
    text.Text(0, "AB  ").Text(10, std::string("A\0B", 3)).Text(100, std::string(1200, ' ')).Text(100, "LONG");
    EXPECT_EQ(ReadFixedText(text.Data(), 0, 4), "AB");
    EXPECT_EQ(ReadFixedText(text.Data(), 10, 3), "A");
    EXPECT_EQ(ReadFixedText(text.Data(), 100, 1200), "LONG");
    EXPECT_EQ(ReadLongFixedText(text.Data(), 0, 65001), "");

    struct DateCase
    {
        const char* field;
        const char* timestamp;
    };
    const DateCase dates[] = {{"1240315123456", "2024-03-15-12.34.56.000000"},
                              {"0990315123456", "1999-03-15-12.34.56.000000"},
                              {"124031512345 ", ""}};
    for (const DateCase& c : dates)
    {
        Fixture field(13);
        field.Text(0, c.field);
        EXPECT_EQ(ReadDateTimeAsTimestamp(field.Data(), 0), c.timestamp) << c.field;
    }
    EXPECT_EQ(ReadDateTimeAsTimestamp(nullptr, 0), "");
    EXPECT_EQ(ReadDateAsText(Fixture(7).Text(0, "1240315").Data(), 0), "03/15/24");

    const BYTE flags[] = {0x81};
    EXPECT_EQ(ReadBitFlag(flags, 0, 1), 1);
    EXPECT_EQ(ReadBitFlag(flags, 0, 7), 0);
    EXPECT_EQ(ReadBitFlag(flags, 0, 8), 1);
    EXPECT_EQ(ReadBitFlag(flags, 0, 9), 0);
    const BYTE packed[] = {0x12, 0x34, 0x5F, 0x00, 0x5D};
    EXPECT_DOUBLE_EQ(ReadPackedDecimal(packed, 0, 3, 2), 123.45);
    EXPECT_DOUBLE_EQ(ReadPackedDecimal(packed, 3, 2, 0), -5);
    EXPECT_EQ(ReadPackedDecimalAsText(packed, 0, 3, 2), "123.45");
    const BYTE zoned[] = {0xF1, 0xF2, 0xD3};
    EXPECT_DOUBLE_EQ(ReadZonedDecimal(zoned, 0, 3, 1), -12.3);
    EXPECT_EQ(ReadHexField(packed, 0, 2), "1234");
    EXPECT_EQ(ReadHexField(packed, 0, 501), "");

    EXPECT_EQ(FormatYesNoValue("0"), "*NO");
    EXPECT_EQ(FormatYesNoValue("Y"), "*YES");
    EXPECT_EQ(FormatYesNoValue("*SAME"), "*SAME");
    EXPECT_EQ(YesNoText(TRUE), "Yes");
}

TEST(HostReceivers, TimeBasedNamesKeepThePrefixAndTheLastDigits)
{
    const QDateTime early(QDate(2024, 3, 3), QTime(9, 5, 7, 42), Qt::UTC);
    EXPECT_EQ(MakeTimeBasedObjectName("T", FALSE, early), "T395742");
    const QDateTime late(QDate(2024, 3, 23), QTime(23, 59, 59, 999), Qt::UTC);
    EXPECT_EQ(MakeTimeBasedObjectName("T", FALSE, late), "T235959999");
    EXPECT_EQ(MakeTimeBasedObjectName("T", TRUE, late), "T23235959999");
    EXPECT_EQ(MakeTimeBasedObjectName("ZK", FALSE, late), "ZK35959999");
}

// A message description in format RTVM0300 with its texts and variables.
struct Description
{
    Description(const std::string& text, const std::string& help,
                const std::vector<std::pair<int, std::string>>& variables)
        : record(5000)
    {
        record.Int(36, static_cast<int32_t>(variables.size()));
        record.Int(64, 200).Int(68, static_cast<int32_t>(text.size())).Text(200, text);
        record.Int(76, 1000).Int(80, static_cast<int32_t>(help.size())).Text(1000, help);
        record.Int(88, 2000).Int(100, 20);
        for (size_t i = 0; i < variables.size(); ++i)
        {
            record.Int(2000 + 20 * i, variables[i].first);
            record.Text(2000 + 20 * i + 8, (variables[i].second + "          ").substr(0, 10));
        }
    }
    Fixture record;
};

CString Build(const Description& description, const Fixture& data, bool hex = true)
{
    return BuildAPIErrorText("CPF1234", data.Data(), data.Data(), description.record.Data(), description.record.Data(),
                             hex);
}

TEST(HostApiErrors, MessageTextTakesItsVariablesFromTheExceptionData)
{
    const CString tail = "\r\n\r\nMessage ID:  CPF1234\r\nHelp.";
    Fixture data(234);
    data.Short(0, 7).Int(2, -1).Text(6, "LIB1  ").Text(12, "Q'X'").Text(16, "ABCD");
    const Description all("&1 &2 &3 &4 &5.", "Help.",
                          {{2, "*BIN"}, {4, "*BIN"}, {6, "*CHAR"}, {4, "*QTDCHAR"}, {4, "*HEX"}});
    EXPECT_EQ(Build(all, data), "7 0 LIB1 Q'X' ABCD." + tail);
    // The procedure calls' check knows no *HEX: the substitution ends there.
    EXPECT_EQ(Build(all, data, false), "7 0 LIB1 Q'X' &5." + tail);

    const Description eight("&1 &2 &3.", "Help.", {{2, "*BIN"}, {8, "*BIN"}, {4, "*CHAR"}});
    EXPECT_EQ(Build(eight, data), "7 &2 &3." + tail);

    std::vector<std::pair<int, std::string>> fifty(50, {1, "*CHAR"});
    const Description tooMany("&1 and &50.", "Help.", fifty);
    EXPECT_EQ(Build(tooMany, data), "&1 and &50." + tail);

    // Ten variables: the tenth's marker is not taken for the first's.
    Fixture letters(234);
    letters.Text(0, "ABCDEFGHIJ");
    const Description ten("&1-&10", "Help.", std::vector<std::pair<int, std::string>>(10, {1, "*CHAR"}));
    EXPECT_EQ(Build(ten, letters), "A-J" + tail);

    // Variables beyond the 234 bytes of data stay markers.
    const Description beyond("&1 &2", "Help.", {{230, "*CHAR"}, {8, "*CHAR"}});
    EXPECT_EQ(Build(beyond, letters), "ABCDEFGHIJ &2" + tail);

    const Description codes("Text.", "Cause&NRecovery&PStep&Bend", {});
    EXPECT_EQ(Build(codes, data), "Text.\r\n\r\nMessage ID:  CPF1234\r\nCause\r\nRecovery\r\n     Step\r\n   end");
}

// A collector receiver in format SCAI1000 with the sections at the offsets given.
Fixture CollectorReceiver(const std::vector<std::pair<std::string, int>>& categories)
{
    Fixture record(1000);
    const char* const names[] = {"SCAI0010", "SCAI0100", "SCAI0200", "SCAI0300", "SCAI0400"};
    const int offsets[] = {100, 200, 300, 400, 500};
    record.Int(8, 5);
    for (int i = 0; i < 5; ++i)
        record.Text(16 + 12 * i, names[i]).Int(16 + 12 * i + 8, offsets[i]);
    record.Int(100 + 8, 1).Text(100 + 12, "20260101000000").Text(100 + 26, "*STANDARDP").Text(100 + 36, "Q026010000");
    record.Text(100 + 46, "QPFRDATA  ");
    record.Int(200 + 8, 900).Int(200 + 12, 2).Int(200 + 16, 24).Int(200 + 20, 12).Int(200 + 24, 1);
    record.Text(200 + 28, "NEXTLIB   ").Text(200 + 38, "*MINIMUM").Int(200 + 48, 16).Int(200 + 52, 13);
    record.Int(300 + 8, 15).Int(300 + 12, 12).Int(300 + 16, 17);
    record.Int(400 + 8, 18).Int(400 + 12, 19).Int(400 + 16, 20).Int(400 + 20, 21);
    record.Int(500 + 8, 22).Int(500 + 12, 40).Int(500 + 16, static_cast<int32_t>(categories.size())).Int(500 + 20, 16);
    for (size_t k = 0; k < categories.size(); ++k)
        record.Text(540 + 16 * k, (categories[k].first + "          ").substr(0, 10))
            .Int(540 + 16 * k + 10, categories[k].second);
    return record;
}

const std::vector<std::pair<std::string, int>> kStandard = {
    {"*SYSLVL", 60}, {"*POOL", 60}, {"*DISK", 60}, {"*JOBMI", 60}, {"*JOBOS", 60}, {"*CMNBASE", 60}, {"QHTTP", 60}};

TEST(CollectionAttributes, SectionsAreTakenApartByTheirFormatNames)
{
    const Fixture receiver = CollectorReceiver(kStandard);
    CColSrvAttributes attributes;
    attributes.m_iField13 = attributes.m_iField16 = attributes.m_iField17 = -7;
    ParseCollectionServicesAttributes(receiver.Data(), receiver.Data(), 710, attributes);
    EXPECT_EQ(attributes.m_strField1, "Q026010000");
    EXPECT_EQ(attributes.m_strCurrentLibrary, "QPFRDATA");
    EXPECT_EQ(attributes.m_strNextLibrary, "NEXTLIB");
    EXPECT_EQ(attributes.m_strDefaultProfile, "*MINIMUM");
    EXPECT_EQ(attributes.m_strProfile, "*STANDARDP");
    EXPECT_EQ(attributes.m_strCollectionStart, "20260101000000");
    EXPECT_EQ(attributes.m_iField7, 1);
    EXPECT_EQ(attributes.m_iDefaultInterval, 900);
    EXPECT_EQ(attributes.m_iField9, 24);
    EXPECT_EQ(attributes.m_iField10, 12);
    EXPECT_EQ(attributes.m_iField11, 1);
    EXPECT_EQ(attributes.m_iField12, 12);
    EXPECT_EQ(attributes.m_iField14, 2);
    EXPECT_EQ(attributes.m_iField15, 15);
    EXPECT_EQ(attributes.m_iFields18To21[3], 21);
    EXPECT_EQ(attributes.m_iField22, 22);
    // Release 710 has none of fields 13, 16 and 17.
    EXPECT_EQ(attributes.m_iField13, -7);
    EXPECT_EQ(attributes.m_iField16, -7);
    EXPECT_EQ(attributes.m_iField17, -7);
    EXPECT_TRUE(attributes.m_bStandardCategories);
    EXPECT_EQ(attributes.m_vecCategories.size(), 7u);

    ParseCollectionServicesAttributes(receiver.Data(), receiver.Data(), 750, attributes);
    EXPECT_EQ(attributes.m_iField13, 13);
    EXPECT_EQ(attributes.m_iField16, 16);
    EXPECT_EQ(attributes.m_iField17, 17);
}

TEST(CollectionAttributes, StandardCategoriesNeedTheSevenInOrderAtSixty)
{
    auto slower = kStandard;
    slower[2].second = 300;
    auto reordered = kStandard;
    std::swap(reordered[0], reordered[1]);
    auto fewer = kStandard;
    fewer.pop_back();
    for (const auto& categories : {slower, reordered, fewer})
    {
        const Fixture receiver = CollectorReceiver(categories);
        CColSrvAttributes attributes;
        attributes.m_bStandardCategories = TRUE;
        ParseCollectionServicesAttributes(receiver.Data(), receiver.Data(), 750, attributes);
        EXPECT_FALSE(attributes.m_bStandardCategories);
        EXPECT_EQ(attributes.m_vecCategories.size(), categories.size());
    }
}

TEST(CollectionAttributes, ManagementCollectionRecords)
{
    Fixture first(100);
    first.Int(8, 0).Int(12, 18432).Int(16, 24).Int(20, 900).Int(24, 2);
    first.Text(28, "20240315083000").Text(42, "              ").Text(56, "*PFR   ");
    first.bytes[66] = 1;
    const CMgtColAttributes basic(first.Data(), first.Data(), "MCOA0100");
    EXPECT_EQ(basic.m_iFormat, 100);
    EXPECT_EQ(basic.m_llSize, 18432000);
    EXPECT_EQ(basic.m_iRetention, 24);
    EXPECT_EQ(basic.m_iInterval, 900);
    EXPECT_EQ(basic.m_iValue24, 2);
    EXPECT_EQ(basic.m_strFirstTimestamp, "2024-03-15-08.30.00.000000");
    EXPECT_EQ(basic.m_strSecondTimestamp, "");
    EXPECT_EQ(basic.m_strName56, "*PFR");
    EXPECT_TRUE(basic.m_bFlag1);
    EXPECT_FALSE(basic.m_bFlag2);
    EXPECT_TRUE(basic.m_vecRepositories.empty());

    Fixture second(4000);
    second.Int(72, 2).Int(80, 200).Int(88, 400);
    second.Text(200, "*SYSLVL   *PFR      ").Int(220, 2);
    second.Int(232, 36).Text(236, "20240315080000").Text(250, "20240315081500").Int(264, 1);
    second.Int(268, 36).Text(272, "20240315081500").Text(286, "20240315083000").Int(300, 7);
    second.Text(400, "*JOBMI    *PFR      ").Int(420, 0);
    const CMgtColAttributes detailed(second.Data(), second.Data(), "MCOA0200");
    ASSERT_EQ(detailed.m_vecRepositories.size(), 2u);
    EXPECT_EQ(detailed.m_vecRepositories[0].m_strFirstName, "*SYSLVL");
    EXPECT_EQ(detailed.m_vecRepositories[0].m_strSecondName, "*PFR");
    ASSERT_EQ(detailed.m_vecRepositories[0].m_vecIntervals.size(), 2u);
    EXPECT_EQ(detailed.m_vecRepositories[0].m_vecIntervals[1].m_strEnd, "2024-03-15-08.30.00.000000");
    EXPECT_EQ(detailed.m_vecRepositories[0].m_vecIntervals[1].m_iValue, 7);
    EXPECT_TRUE(detailed.m_vecRepositories[1].m_vecIntervals.empty());
    Fixture none(4000);
    EXPECT_TRUE(CMgtColAttributes(none.Data(), none.Data(), "MCOA0200").m_vecRepositories.empty());
}

// A session with its converters and no host: enough to write host text.
class OfflineSession : public ::testing::Test
{
protected:
    void SetUp() override { m_session.Initialize("offline"); }
    CVantrelRPC m_session;
};

TEST_F(OfflineSession, SortInformationTakesTheFirstColumnOrTheDefaultKey)
{
    struct Case
    {
        std::vector<CListSortColumn> columns;
        bool given;
        int start, length, type;
        BYTE order;
    };
    const std::vector<Case> cases = {
        {{}, false, 1, 4, 9, 0xF1},
        {{{0, 8, "CUSTOM", TRUE}}, true, 1, 4, 9, 0xF1},
        {{{10, 4, "B", FALSE}, {0, 10, "", TRUE}}, true, 11, 4, 9, 0xF2},
        {{{20, 13, "DATE13", TRUE}}, true, 21, 13, 17, 0xF1},
        {{{0, 10, "", TRUE}}, true, 1, 10, 5, 0xF1},
    };
    for (const Case& c : cases)
    {
        const std::vector<BYTE> sort =
            CHostListAPI::MakeSortInformation(&m_session, c.given ? &c.columns : nullptr, 4, 9);
        ASSERT_EQ(sort.size(), 16u);
        EXPECT_EQ(ReadBinary4(sort.data(), 0), 1);
        EXPECT_EQ(ReadBinary4(sort.data(), 4), c.start);
        EXPECT_EQ(ReadBinary4(sort.data(), 8), c.length);
        EXPECT_EQ(ReadBinary2(sort.data(), 12), c.type);
        EXPECT_EQ(sort[14], c.order);
        EXPECT_EQ(sort[15], 0);
    }
}

TEST_F(OfflineSession, JobSelectionPlacesItsArraysAfterTheFixedPart)
{
    bool extended = false;
    std::vector<BYTE> active =
        CHostListAPI::MakeJobSelection(&m_session, "*ALL", "OLJB0200", "*ACTIVE", "", "", "QUSRWRK", "*ALL", extended);
    EXPECT_TRUE(extended);
    EXPECT_EQ(ReadBinary4(active.data(), 28), 110);
    EXPECT_EQ(ReadBinary4(active.data(), 32), 1);
    EXPECT_EQ(ReadBinary4(active.data(), 36), 0); // no active statuses
    EXPECT_EQ(ReadBinary4(active.data(), 60), 0); // "*ALL" users count as none
    EXPECT_EQ(ReadBinary4(active.data(), 76), 120);
    EXPECT_EQ(ReadBinary4(active.data(), 80), 1);
    EXPECT_EQ(active[110], 0x5C); // "*" in EBCDIC
    EXPECT_EQ(active[26], 0x5C);

    std::vector<BYTE> queued = CHostListAPI::MakeJobSelection(&m_session, "*ALL", "OLJB0200", "*JOBQ", "RUN",
                                                              "QBATCH    QSYS      ", "QUSRWRK", "", extended);
    EXPECT_FALSE(extended);
    EXPECT_EQ(ReadBinary4(queued.data(), 36), 0); // active statuses only with *ACTIVE
    EXPECT_EQ(ReadBinary4(queued.data(), 52), 120);
    EXPECT_EQ(ReadBinary4(queued.data(), 56), 1);
    EXPECT_EQ(ReadBinary4(queued.data(), 76), 0); // subsystems only in the extended format

    std::vector<BYTE> fast = CHostListAPI::MakeJobSelection(&m_session, "*ALL", "OLJB0300", "*JOBQ", "",
                                                            "QBATCH    QSYS      ", "", "", extended);
    for (int offset = 28; offset < 36; ++offset)
        EXPECT_EQ(fast[offset], 0) << offset;
    for (int offset = 44; offset < 60; ++offset)
        EXPECT_EQ(fast[offset], 0) << offset;
}

TEST(HostCodeTexts, CodesReadAsTheTablesSay)
{
    EXPECT_EQ(GetJobTypeText("B"), "batch");
    EXPECT_EQ(GetJobTypeText("J"), "prestart");
    EXPECT_EQ(GetJobTypeText("Q"), "Q");
    EXPECT_EQ(GetFunctionTypeText("L "), "QHST LOG");
    EXPECT_EQ(GetFunctionTypeText("P"), "PGM");
    EXPECT_EQ(GetJobEndCodeText("4"), "Job ending normally");
    EXPECT_EQ(GetJobEndCodeText("14"), "Unhandled error");
    EXPECT_EQ(GetJobEndCodeText("15"), "15");
}
} // namespace
