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
// A command session on the host, signed on as its user.
FKLHANDLE StartCommands(HostSimFixture& host)
{
    FKLHANDLE system = 0;
    FKLHANDLE request = 0;
    fklCO_CreateSystem(host.Settings().systemName.toStdString().c_str(), &system);
    fklCO_SetUserIDEx(system, host.User().c_str());
    fklCO_SetPassword(system, host.Password().c_str());
    const bool started = fklRC_StartSysEx(system, &request) == FKL_RC_OK;
    fklCO_DeleteSystem(system);
    return started ? request : 0;
}

// A database server job signed on under the commitment mode, system naming, QGPL.
bool SignOnSql(HostSimFixture& host, WireSocket& socket, uint8_t commitMode)
{
    std::string error;
    if (!socket.Connect("127.0.0.1", host.Port(), error))
        return false;
    WireWriter signOn;
    signOn.PutU8(wire::kSignOn);
    wire::PutSignOn(signOn, {host.User(), host.Password(), 1, "QGPL", commitMode});
    const std::vector<uint8_t> reply = Request(socket, signOn.Take());
    return !reply.empty() && reply[0] == wire::kSignedOn;
}

TEST(HostLoadCommandLockTest, CommandsBehindAHeldLockEndInAllocationMessages)
{
    HostSimFixture host;
    QString startError;
    ASSERT_TRUE(host.Start(&startError)) << startError.toStdString();
    ASSERT_EQ(host.Control("lockwait 1500"), "ok");

    // A job under commitment control writes and keeps its unit open.
    WireSocket sleeper;
    ASSERT_TRUE(SignOnSql(host, sleeper, 2));
    std::vector<uint8_t> reply;
    for (const char* sql : {"CREATE TABLE QGPL/HELD (N INTEGER)", "INSERT INTO QGPL/HELD VALUES (1)"})
    {
        reply = Request(sleeper, ExecPayload(1, sql));
        ASSERT_FALSE(reply.empty());
        ASSERT_EQ(reply[0], wire::kResult) << sql << ": " << AnswerText(reply);
    }

    const FKLHANDLE request = StartCommands(host);
    ASSERT_NE(request, 0u);
    FKLHANDLE messages = 0;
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

// A member another job allocated: the SQL job's changes to it end in SQL0913 and change
// nothing, its reads go on, other members too unless the whole file is allocated, and DLCOBJ
// lets the changes in again; a lock that lets others update keeps nothing out, and a lock
// not held is CPF1005.
TEST(HostLoadCommandLockTest, AnAllocatedMemberRefusesChangesUntilItIsDeallocated)
{
    HostSimFixture host;
    QString startError;
    ASSERT_TRUE(host.Start(&startError)) << startError.toStdString();
    const FKLHANDLE request = StartCommands(host);
    ASSERT_NE(request, 0u);
    FKLHANDLE messages = 0;
    ASSERT_EQ(fklSV_CreateErrHandle(&messages), FKL_SV_OK);
    const auto run = [&](const std::string& command)
    {
        if (fklRC_RunCmd(request, command.c_str(), messages) == FKL_RC_OK)
            return std::string("ok");
        ULONG count = 0;
        fklSV_GetErrCount(messages, &count);
        std::string said;
        for (ULONG i = 1; i <= count; ++i)
        {
            char text[kFklMessageTextSize] = {};
            fklSV_GetErrText(messages, i, text, sizeof text, nullptr);
            said += (said.empty() ? "" : " | ") + std::string(text);
        }
        return said;
    };
    ASSERT_EQ(run("CRTPF FILE(QGPL/LCKF) RCDLEN(20) MAXMBRS(*NOMAX)"), "ok");
    ASSERT_EQ(run("ADDPFM FILE(QGPL/LCKF) MBR(OTHER)"), "ok");

    WireSocket sql;
    ASSERT_TRUE(SignOnSql(host, sql, 0));
    uint32_t statement = 1;
    const auto exec = [&](const std::string& text)
    {
        const std::vector<uint8_t> answer = Request(sql, ExecPayload(statement++, text));
        return !answer.empty() && answer[0] == wire::kResult ? std::string("ok") : AnswerText(answer);
    };
    ASSERT_EQ(exec("CREATE OR REPLACE ALIAS QTEMP/LCKO FOR QGPL/LCKF(OTHER)"), "ok");
    ASSERT_EQ(exec("INSERT INTO QGPL/LCKF VALUES('kept')"), "ok");
    const std::string inUse = "57033 SQL0913 - Row or object LCKF in QGPL type *FILE in use.";

    const struct
    {
        const char* allocate;
        bool keepsOut;
        bool member; // of the first member only
    } locks[] = {
        {"ALCOBJ OBJ((QGPL/LCKF *FILE *EXCLRD LCKF))", true, true},
        {"ALCOBJ OBJ((QGPL/LCKF *FILE *SHRNUP))", true, false},
        {"ALCOBJ OBJ((QGPL/LCKF *FILE *SHRUPD LCKF))", false, true},
    };
    for (const auto& lock : locks)
    {
        ASSERT_EQ(run(lock.allocate), "ok") << lock.allocate;
        const std::string refused = lock.keepsOut ? inUse : "ok";
        EXPECT_EQ(exec("INSERT INTO QGPL/LCKF VALUES('new')"), refused) << lock.allocate;
        EXPECT_EQ(exec("UPDATE QGPL/LCKF SET LCKF = 'changed' WHERE LCKF = 'new'"), refused) << lock.allocate;
        EXPECT_EQ(exec("DELETE FROM QGPL/LCKF WHERE LCKF <> 'kept'"), refused) << lock.allocate;
        EXPECT_EQ(FirstValue(sql, statement++, "SELECT COUNT(*) FROM QGPL/LCKF"), "1") << lock.allocate;
        EXPECT_EQ(exec("INSERT INTO QTEMP/LCKO VALUES('other')"), lock.member ? "ok" : refused) << lock.allocate;
        std::string release = lock.allocate;
        release.replace(0, 2, "DL");
        EXPECT_EQ(run(release), "ok") << release;
        EXPECT_EQ(exec("INSERT INTO QGPL/LCKF VALUES('after')"), "ok") << release;
        EXPECT_EQ(exec("DELETE FROM QGPL/LCKF WHERE LCKF = 'after'"), "ok") << release;
    }
    EXPECT_EQ(FirstValue(sql, statement++, "SELECT COUNT(*) FROM QTEMP/LCKO"), "2");
    EXPECT_EQ(run("DLCOBJ OBJ((QGPL/LCKF *FILE *EXCL))"),
              "CPF1040 - Lock on object LCKF not held. | CPF1005 - Object(s) not deallocated.");
    EXPECT_EQ(run("DLCOBJ OBJ((QGPL/NOSUCH *FILE *EXCL))").substr(0, 7), "CPF9801");
    fklSV_DeleteErrHandle(messages);
    fklRC_StopSys(request);
}
} // namespace
