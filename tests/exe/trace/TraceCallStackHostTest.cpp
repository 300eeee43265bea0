// The host's RTVSTKDTA for trace events over the real program-call connection: the
// refusals of bad operands, of a missing library and of a collection without call
// stacks, and the header of a record without a stack.
#include "HostApi.h"
#include "HostReceivers.h"
#include "PexReportPageCallStack.h"
#include "TraceHostSuite.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

#include <gtest/gtest.h>

namespace
{
class TraceCallStackHostTest : public TraceHostSuite
{
protected:
    CVantrelRPC* Session()
    {
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_window.get(), error, 0);
        EXPECT_NE(session, nullptr) << error.GetString();
        return session;
    }
};
} // namespace

TEST_F(TraceCallStackHostTest, TheHostRefusesBadOperandsAndCollectionsWithoutStacks)
{
    CVantrelRPC* session = Session();
    ASSERT_NE(session, nullptr);
    const struct
    {
        const char* command;
        const char* message;
    } refused[] = {
        {"QZKMGUI/RTVSTKDTA WCHMBR(TRACE1) WCHLIB(PEXLAB) MODTYPE(GV) RCOUNT(ABC) ", "CPD0071"},
        {"QZKMGUI/RTVSTKDTA WCHLIB(PEXLAB) MODTYPE(GV) RCOUNT(0000000006) ", "CPD0074"},
        {"QZKMGUI/RTVSTKDTA WCHMBR(TRACE1) WCHLIB(NOSUCHLIB) MODTYPE(GV) RCOUNT(0000000006) ", "CPF2110"},
        {"QZKMGUI/RTVSTKDTA WCHMBR(TCPIP1) WCHLIB(PEXLAB) MODTYPE(GV) RCOUNT(0000000006) ", "CPF9898"},
    };
    for (const auto& r : refused)
    {
        EXPECT_NE(session->RunCommand(kSystem, r.command), 0) << r.command;
        EXPECT_NE(session->GetHostMessages().Find(r.message), -1)
            << r.command << ": " << session->GetHostMessages().GetString();
    }

    // A record without a stack: no entries, the header's error text.
    ASSERT_EQ(session->RunCommand(kSystem, CPexReportPageCallStack::RetrieveCommand("TRACE1", "PEXLAB", "7")), 0)
        << session->GetHostMessages().GetString();
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    ASSERT_TRUE(RetrieveUserSpace_QUSRTVUS(session, "QCALLSTACKQTEMP", 1, CPexReportPageCallStack::kHeaderSize, &text,
                                           &raw));
    EXPECT_EQ(ReadFixedText(text, 0, 6), "000000");
    EXPECT_EQ(ReadFixedText(text, 60, 50).TrimRight(), "No call stack for record 7");
    EXPECT_EQ(ReadFixedText(text, 10, 10).TrimRight(), "TRACE1");
}
