// live_callstack: a job whose stack has many levels (LIVE_CALLSTACK_LEVELS, 5,000 unless set).
// The live-job sheet's call-stack page reads it through its worker and shows it as its list
// when the worker's data arrives (to the last row shown); the baseline is a plain loop calling
// the host's call-stack API over the same session and walking the same fields of every entry.
// Page and plain runs alternate, three each after an untimed run of each; the best of each
// counts. Prints "ratio <x>" (page / plain).
#include "ActiveJobPageIds.h"
#include "ActiveJobSheet.h"
#include "AppHostSuite.h"
#include "BenchSizes.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "PumpUntil.h"
#include "TimedTryLock.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
int Levels()
{
    return BenchSize("LIVE_CALLSTACK_LEVELS", 5000);
}

// The plain loop: one call, then every entry's format, program, library, module, its library,
// model, boundary, procedure and statements read as the page reads them.
long PlainWalk(CVantrelRPC* session, const CString& job)
{
    CTimedTryLock use(&session->m_useLock, 120000, 100, "live_callstack");
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!use.m_bLocked || !RetrieveCallStack_QWVRCSTK(session, job, {}, &text, &raw) || !text || !raw)
        return -1;
    const int size = ReadBinary4(raw, 0);
    const int count = ReadBinary4(raw, 16);
    long walked = 0;
    long characters = 0;
    for (int i = 0, at = ReadBinary4(raw, 12); i < count && at > 0 && at < size; ++i)
    {
        const int length = ReadBinary4(raw, at);
        if (length <= 0)
            break;
        const int data = at + ReadBinary4(raw, at + 4);
        characters += ReadFixedText(text, at + 8, 8).GetLength();
        for (const int offset : {20, 30, 40, 50})
            characters += ReadFixedText(text, data + offset, 10).GetLength();
        characters += ReadBinary4(raw, data + 60) + ReadFixedText(text, data + 82, 1).GetLength();
        characters += ReadLongFixedText(text, at + ReadBinary4(raw, data + 8), ReadBinary4(raw, data + 12)).GetLength();
        for (int s = 0; s < ReadBinary4(raw, data + 4); ++s)
            characters += ReadFixedText(text, at + ReadBinary4(raw, data) + s * 10, 10).GetLength();
        at += length;
        ++walked;
    }
    return characters > 0 ? walked : -1;
}

class LiveCallStackBench : public AppHostSuite
{
};
} // namespace

TEST_F(LiveCallStackBench, AManyLevelStackReadAndShownByThePage)
{
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_window->GetSafeHwnd(), error, 0);
    ASSERT_NE(session, nullptr) << error.GetString();
    const CString job = session->m_strJob;
    const CString number = CString(job.Mid(20)).Trim();
    ASSERT_EQ(Control("callstack " + number.ToStdString() + " deep " + std::to_string(Levels())), "ok");

    CActiveJobRecord record =
        CActiveJobSheet::RecordOf(CString(job.Left(10)).Trim(), CString(job.Mid(10, 10)).Trim(), number, FALSE);
    auto owned = std::make_unique<CActiveJobSheet>(nullptr, kSystem, record, m_window.get(), 0, 0, CString());
    SheetMap sheets;
    ASSERT_TRUE(owned->OpenPropertySheet(m_window.get(), &sheets));
    CActiveJobSheet* sheet = owned.release();
    CActiveJobPageCallStack& page = sheet->m_pageCallStack;
    const auto shown = [&]
    { return page.m_bInitDone && !page.IsWorkerRunning() && page.m_list.GetItemCount() >= Levels(); };
    ASSERT_TRUE(PumpUntil(shown, 120000));
    // Once as the user refreshes it (its general information again, then the worker).
    CWnd* refresh = page.GetDlgItem(ActiveJobIds::kRefresh);
    ASSERT_NE(refresh, nullptr);
    QTest::mouseClick(refresh->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(page.IsWorkerRunning());
    ASSERT_TRUE(PumpUntil(shown, 120000));
    // Timed: the page's worker reads the stack, its data-ready handler shows it.
    const auto pageRun = [&]
    {
        page.m_list.DeleteAllItems();
        QElapsedTimer timer;
        timer.start();
        if (!page.StartWorker(*sheet, session))
            return -1.0;
        // Pumped in slices of 1 ms: the time is the page's, not a multiple of a longer wait.
        while (!shown())
        {
            if (timer.elapsed() >= 120000)
                return -1.0;
            platform::PumpEvents(nullptr, 1);
        }
        return timer.nsecsElapsed() / 1e9;
    };
    const auto plainRun = [&]
    {
        QElapsedTimer timer;
        timer.start();
        if (PlainWalk(session, job) < Levels())
            return -1.0;
        return timer.nsecsElapsed() / 1e9;
    };
    ASSERT_GE(pageRun(), 0);
    ASSERT_GE(plainRun(), 0);
    double pageSeconds = 1e9;
    double plainSeconds = 1e9;
    for (int run = 0; run < 3; ++run)
    {
        const double paged = pageRun();
        ASSERT_GE(paged, 0);
        pageSeconds = std::min(pageSeconds, paged);
        const double plain = plainRun();
        ASSERT_GE(plain, 0);
        plainSeconds = std::min(plainSeconds, plain);
    }
    EXPECT_EQ(page.m_list.GetItemCount(), Levels());

    std::printf("live_callstack: %d levels, page %.3f s, plain walk %.3f s\n", Levels(), pageSeconds, plainSeconds);
    std::printf("ratio %.3f\n", pageSeconds / plainSeconds);
    sheet->DestroyWindow();
    Control("callstack " + number.ToStdString() + " none");
}
