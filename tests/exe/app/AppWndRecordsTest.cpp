// Forgetting a system's connection record also ends what the program holds open to it:
// a Halvos system's program-call session, any other system's partition SSH link.
#include "RecordingZebrunHelper.h"
#include "VantrelAppWnd.h"
#include "VantrelRPCMgr.h"

#include <gtest/gtest.h>

TEST(ConnectionRecordRemoval, EachKindOfSystemLosesItsOwnSessionOnly)
{
    struct Case
    {
        const char* name;
        bool record;
        BYTE halvos;
        size_t sshCloses;
    } cases[] = {
        {"Halvos system", true, 1, 0},
        {"partition", true, 0, 1},
        {"no record", false, 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CZebrunRecorder recorder;
        const CString system = "SysRm";
        CVantrelAppWnd window;
        if (c.record)
            window.GetConnectionInfo(system)->m_bIsHalvos = c.halvos;
        ASSERT_NE(CVantrelRPCMgr::FindConnection(system, 0, TRUE), nullptr);

        CVantrelAppWnd::RemoveConnectionInfo(system);

        for (const CString& name : CVantrelAppWnd::GetRecordSystems())
            EXPECT_NE(name, CString("sysrm"));
        const std::vector<ZebrunCall> calls = recorder.Calls();
        ASSERT_EQ(calls.size(), c.sshCloses);
        if (c.sshCloses > 0)
        {
            EXPECT_EQ(calls[0].m_strOperation, CString("CloseSSHConnection"));
            EXPECT_EQ(calls[0].m_strSystem, system);
            EXPECT_EQ(calls[0].m_iConnectionKind, -1);
        }
        // The program-call session goes only with a Halvos system's record.
        EXPECT_EQ(CVantrelRPCMgr::FindConnection(system, 0, FALSE) == nullptr, c.record && c.halvos != 0);
        CVantrelRPCMgr::Disconnect(system, 0, FALSE);
    }
}
