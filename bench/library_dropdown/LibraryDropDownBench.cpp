// library_dropdown: a host of many libraries (LIBRARY_DROPDOWN_LIBRARIES, 20,000 unless set).
// The copy-library dialog's to-library drop-down loaded from the host (the list of QSYS's
// libraries, read in slices of whole entries of at most 50,000 bytes, each name added to the
// box) against a plain loop of the same list call and the same slices reading the names
// into a vector. Each side runs three times, alternating; the best run of each counts.
// Prints "ratio <x>" (drop-down / plain).
#include "BenchSizes.h"
#include "AppHostSuite.h"
#include "CComboBox.h"
#include "CopyRenameIds.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "LibraryDropDown.h"
#include "NumberText.h"
#include "VantrelCopyLibDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace
{
int Libraries()
{
    return BenchSize("LIBRARY_DROPDOWN_LIBRARIES", 20000);
}

class LibraryDropDownBench : public AppHostSuite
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

TEST_F(LibraryDropDownBench, TheDropDownAgainstAPlainReadOfTheSameSlices)
{
    CVantrelRPC* session = Session();
    ASSERT_NE(session, nullptr);
    CVantrelCopyLibDlg dialog(kSystem, "QGPL", m_window.get());
    ASSERT_TRUE(dialog.DoModeless());
    ASSERT_TRUE(dialog.GetRPCConnection() != nullptr);
    auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(static_cast<int>(IDC_CPYLIB_TO)));
    ASSERT_NE(combo, nullptr);
    const CString qualified = PadOrTruncate("*ALL", 10) + PadOrTruncate("QSYS", 10);
    double best = 1e9;
    double bestPlain = 1e9;
    int listed = 0;
    size_t plainListed = 0;
    CString firstShown;
    CString firstPlain;
    for (int run = 0; run < 3; ++run)
    {
        combo->ResetContent();
        combo->SetWindowText("");
        CLibraryDropDown dropDown;
        auto started = std::chrono::steady_clock::now();
        dropDown.Load(dialog, *combo);
        best = std::min(best, SecondsSince(started));
        listed = combo->GetCount();
        ASSERT_EQ(dropDown.GetLoadCount(), 1);
        if (listed > 0)
            combo->GetLBText(0, firstShown);

        started = std::chrono::steady_clock::now();
        UserSpaceList list;
        ASSERT_TRUE(ListObjects_QUSLOBJ(session, list, qualified, "*LIB", "OBJL0100"));
        std::vector<CString> names;
        ASSERT_TRUE(ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                                      [&](const BYTE* text, const BYTE*)
                                      {
                                          CString name = ReadFixedText(text, 0, 10);
                                          if (!name.IsEmpty())
                                              names.push_back(name);
                                          return true;
                                      }));
        DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        bestPlain = std::min(bestPlain, SecondsSince(started));
        plainListed = names.size();
        if (!names.empty())
            firstPlain = names.front();
    }
    dialog.DestroyWindow();
    ASSERT_EQ(static_cast<size_t>(listed), plainListed);
    ASSERT_GE(listed, Libraries());
    ASSERT_EQ(firstShown, firstPlain);
    std::printf("libraries %d drop-down %.3f s plain %.3f s\n", listed, best, bestPlain);
    ASSERT_GT(bestPlain, 0) << "the plain listing took no time";
    std::printf("ratio %.3f\n", best / bestPlain);
}
