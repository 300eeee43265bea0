// program_lists: a host of many libraries (PROGRAM_LISTS_LIBRARIES, 20,000 unless set).
// The add-programs dialog's library list (every library of QSYS, read in slices of whole
// entries of at most 50,000 bytes) against one plain retrieve of the whole list and a loop
// over its entries, both from the same list call. Each side runs three times, alternating;
// the best run of each counts. Prints "ratio <x>" (dialog list / plain).
#include "BenchSizes.h"
#include "AppHostSuite.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "PexWizProgramLookups.h"
#include "ProgramListFormats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace
{
int Libraries()
{
    return BenchSize("PROGRAM_LISTS_LIBRARIES", 20000);
}

class ProgramListsBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        options.demoCachedLibraries = Libraries();
        StartHost(options);
    }
};
} // namespace

TEST_F(ProgramListsBench, TheLibraryListAgainstOnePlainRetrieve)
{
    CVantrelRPC* session = Session();
    ASSERT_NE(session, nullptr);
    const CString qualified = PadOrTruncate("*ALL", 10) + PadOrTruncate("QSYS", 10);
    double best = 1e9;
    double bestPlain = 1e9;
    size_t listed = 0;
    size_t plainListed = 0;
    for (int run = 0; run < 3; ++run)
    {
        auto started = std::chrono::steady_clock::now();
        std::vector<CString> items;
        ASSERT_TRUE(PexWizProgramLookups::Libraries(session, "*ALL", false, items));
        best = std::min(best, SecondsSince(started));
        listed = items.size();

        started = std::chrono::steady_clock::now();
        UserSpaceList list;
        ASSERT_TRUE(ListObjects_QUSLOBJ(session, list, qualified, "*LIB", "OBJL0100"));
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        ASSERT_TRUE(
            RetrieveUserSpace_QUSRTVUS(session, list.m_strSpace, list.m_iStart, list.m_iCount * list.m_iSize, &text, &raw));
        std::vector<CString> names;
        for (int i = 0; i < list.m_iCount; ++i)
        {
            CString name = ReadFixedText(text, i * list.m_iSize, 10);
            if (!name.IsEmpty())
                names.push_back(name);
        }
        DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        bestPlain = std::min(bestPlain, SecondsSince(started));
        plainListed = names.size();
    }
    ASSERT_EQ(listed, plainListed);
    ASSERT_GE(listed, static_cast<size_t>(Libraries()));
    std::printf("libraries %zu dialog %.3f s plain %.3f s\n", listed, best, bestPlain);
    ASSERT_GT(bestPlain, 0) << "the plain listing took no time";
    std::printf("ratio %.3f\n", best / bestPlain);
}
