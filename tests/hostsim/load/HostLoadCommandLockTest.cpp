// A command job's commands wait for the storage's lock as its SQL does, and end in the
// host's allocation messages with nothing done when another job holds the lock too long.
#include "HostSimFixture.h"
#include "WireRequests.h"
#include "fklco.h"
#include "fklrc.h"
#include "fklsv.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace
{
TEST(HostLoadCommandLockTest, CommandsBehindAHeldLockEndInAllocationMessages)
{
    HostSimFixture host;
    QString startError;
    ASSERT_TRUE(host.Start(&startError)) << startError.toStdString();
    ASSERT_EQ(host.Control("lockwait 1500"), "ok");

    // A job under commitment control writes and keeps its unit open.
    WireSocket sleeper;
    std::string error;
    ASSERT_TRUE(sleeper.Connect("127.0.0.1", host.Port(), error)) << error;
    WireWriter signOn;
    signOn.PutU8(wire::kSignOn);
    wire::PutSignOn(signOn, {host.User(), host.Password(), 1, "QGPL", 2});
    std::vector<uint8_t> reply = Request(sleeper, signOn.Take());
    ASSERT_FALSE(reply.empty());
    ASSERT_EQ(reply[0], wire::kSignedOn);
    for (const char* sql : {"CREATE TABLE QGPL/HELD (N INTEGER)", "INSERT INTO QGPL/HELD VALUES (1)"})
    {
        reply = Request(sleeper, ExecPayload(1, sql));
        ASSERT_FALSE(reply.empty());
        ASSERT_EQ(reply[0], wire::kResult) << sql << ": " << AnswerText(reply);
    }

    FKLHANDLE system = 0;
    FKLHANDLE request = 0;
    FKLHANDLE messages = 0;
    fklCO_CreateSystem(host.Settings().systemName.toStdString().c_str(), &system);
    fklCO_SetUserIDEx(system, host.User().c_str());
    fklCO_SetPassword(system, host.Password().c_str());
    ASSERT_EQ(fklRC_StartSysEx(system, &request), FKL_RC_OK);
    fklCO_DeleteSystem(system);
    ASSERT_EQ(fklSV_CreateErrHandle(&messages), FKL_SV_OK);
    const std::pair<const char*, const char*> commands[] = {
        {"CRTLIB LIB(NEVERLIB)", "CPF1002 - Cannot allocate object NEVERLIB."},
        {"CRTPF FILE(QGPL/NEVER) RCDLEN(20)", "CPF3202 - File NEVER in library QGPL in use."},
    };
    for (const auto& [command, message] : commands)
    {
        EXPECT_EQ(fklRC_RunCmd(request, command, messages), FKL_RC_COMMAND_FAILED) << command;
        ULONG count = 0;
        fklSV_GetErrCount(messages, &count);
        char text[kFklMessageTextSize] = {};
        fklSV_GetErrText(messages, count, text, sizeof text, nullptr);
        EXPECT_EQ(std::string(text), message) << command;
    }

    // The sleeper commits: its work is whole, the refused commands left nothing, and the
    // same commands now run.
    reply = Request(sleeper, ExecPayload(1, "COMMIT"));
    ASSERT_FALSE(reply.empty());
    EXPECT_EQ(reply[0], wire::kResult) << AnswerText(reply);
    EXPECT_EQ(FirstValue(sleeper, 2, "SELECT COUNT(*) FROM QGPL/HELD"), "1");
    EXPECT_EQ(FirstValue(sleeper, 3, "SELECT COUNT(*) FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = 'NEVERLIB'"), "0");
    EXPECT_EQ(FirstValue(sleeper, 4,
                         "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = 'NEVER'"),
              "0");
    for (const auto& [command, message] : commands)
        EXPECT_EQ(fklRC_RunCmd(request, command, messages), FKL_RC_OK) << command;
    fklSV_DeleteErrHandle(messages);
    fklRC_StopSys(request);
}
} // namespace
