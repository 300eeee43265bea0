// The command service's messages survive the wire, and forged counts do not make the
// reader allocate or read past the frame.
#include "CommandProtocol.h"

#include <gtest/gtest.h>

namespace
{
TEST(CommandProtocolTest, CallsAndResultsRoundTrip)
{
    wire::CallRequest call{"QUSRJOBI", "QSYS", {{3, std::string("\x00\x01\xF0", 3)}, {1, "JOBI0400"}}};
    WireWriter writer;
    wire::PutCallRequest(writer, call);
    WireReader reader(writer.Bytes());
    const wire::CallRequest read = wire::GetCallRequest(reader);
    ASSERT_FALSE(reader.Failed());
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read.program, "QUSRJOBI");
    ASSERT_EQ(read.parameters.size(), 2u);
    EXPECT_EQ(read.parameters[0].bytes, std::string("\x00\x01\xF0", 3));
    EXPECT_EQ(read.parameters[1].usage, 1);

    wire::CommandResult result;
    result.code = wire::kCommandFailed;
    result.messages.push_back({"CPF2111", wire::kMessageEscape, "Library X already exists.", "\xE7\x40"});
    result.outputs = {"a", ""};
    WireWriter resultWriter;
    wire::PutCommandResult(resultWriter, result);
    WireReader resultReader(resultWriter.Bytes());
    const wire::CommandResult back = wire::GetCommandResult(resultReader);
    ASSERT_FALSE(resultReader.Failed());
    EXPECT_EQ(back.code, wire::kCommandFailed);
    ASSERT_EQ(back.messages.size(), 1u);
    EXPECT_EQ(back.messages[0].data, "\xE7\x40");
    EXPECT_EQ(back.outputs, result.outputs);
}

TEST(CommandProtocolTest, ForgedCountsFailTheReader)
{
    for (const bool callRequest : {true, false})
    {
        WireWriter writer;
        if (callRequest)
        {
            writer.PutText("P");
            writer.PutText("L");
        }
        else
            writer.PutU32(0);
        writer.PutU32(0x7FFFFFFF); // entries the frame cannot hold
        WireReader reader(writer.Bytes());
        if (callRequest)
            EXPECT_TRUE(wire::GetCallRequest(reader).parameters.empty());
        else
            EXPECT_TRUE(wire::GetCommandResult(reader).messages.empty());
        EXPECT_TRUE(reader.Failed());
    }
}
} // namespace
