// The framed protocol: frames cut anywhere come out whole, caps hold, messages round-trip.
#include "WireProtocol.h"
#include "FrameDecoder.h"

#include <gtest/gtest.h>

namespace
{
TEST(WireProtocolTest, FramesSplitAtEveryByteComeOutWhole)
{
    std::vector<uint8_t> stream;
    for (uint8_t n = 1; n <= 3; ++n)
    {
        const std::vector<uint8_t> frame = EncodeFrame(std::vector<uint8_t>(n * 100u, n));
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    FrameDecoder decoder;
    std::vector<std::vector<uint8_t>> frames;
    for (uint8_t byte : stream)
    {
        decoder.Feed(&byte, 1);
        while (auto frame = decoder.Next())
            frames.push_back(*frame);
    }
    ASSERT_EQ(frames.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(frames[i], std::vector<uint8_t>((i + 1) * 100, static_cast<uint8_t>(i + 1)));
    EXPECT_EQ(decoder.Buffered(), 0u);
}

TEST(WireProtocolTest, LengthOverTheCapOrZeroPoisonsTheDecoder)
{
    for (const std::vector<uint8_t>& head : {std::vector<uint8_t>{0, 0, 4, 1}, std::vector<uint8_t>{0, 0, 0, 0}})
    {
        FrameDecoder decoder(1024);
        decoder.Feed(head.data(), head.size());
        EXPECT_FALSE(decoder.Next());
        EXPECT_TRUE(decoder.Failed());
        const std::vector<uint8_t> good = EncodeFrame({1, 2, 3});
        decoder.Feed(good.data(), good.size());
        EXPECT_FALSE(decoder.Next()) << "a poisoned link stays poisoned";
    }
}

TEST(WireProtocolTest, ResultRoundTripsAndForgedCountsFail)
{
    wire::ResultReply result;
    result.affectedRows = 7;
    result.hasResultSet = true;
    result.columns = {{"N", "N", 4, 10, 0, 1, 37, "N", "T", "QGPL"},
                      {"DATA", "DATA", -4, 500000, 0, 1, 65535, {}, {}, {}}};
    result.totalRows = 123456789012;
    result.outValues = {
        {wire::kNull, 0, 0, {}}, {wire::kInteger, -42, 0, {}}, {wire::kBinary, 0, 0, std::string("\0\1", 2)}};
    result.warnings = {{"01004", 0, "cut", -1}};
    WireWriter writer;
    wire::PutResult(writer, result);
    WireReader reader(writer.Bytes());
    const wire::ResultReply back = wire::GetResult(reader);
    ASSERT_FALSE(reader.Failed());
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(back.affectedRows, 7);
    EXPECT_EQ(back.totalRows, 123456789012);
    ASSERT_EQ(back.columns.size(), 2u);
    EXPECT_EQ(back.columns[1].sqlType, -4);
    EXPECT_EQ(back.columns[1].ccsid, 65535u);
    ASSERT_EQ(back.outValues.size(), 3u);
    EXPECT_EQ(back.outValues[1].integer, -42);
    EXPECT_EQ(back.outValues[2].bytes, std::string("\0\1", 2));
    ASSERT_EQ(back.warnings.size(), 1u);
    EXPECT_EQ(back.warnings[0].sqlState, "01004");

    // A parameter set whose counts do not match its values.
    WireWriter forged;
    forged.PutU32(2);
    forged.PutU8(1);
    forged.PutU8(1);
    forged.PutU32(1000000);
    forged.PutU32(2);
    WireReader forgedReader(forged.Bytes());
    const wire::ParameterSet parameters = wire::GetParameters(forgedReader);
    EXPECT_TRUE(forgedReader.Failed());
    EXPECT_TRUE(parameters.values.empty());
}
} // namespace
