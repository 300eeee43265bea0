// spool_view: a spooled file of many lines (SPOOL_VIEW_LINES, 20,000 unless set), the listing
// of a RUNSQLSTM of that many statements. The spooled-file viewer opens it in a data viewer
// and shows its text; the baseline is a plain loop of the same QSPOPNSP, QSPGETSP and QUSRTVUS
// calls over the same session that converts each read's bytes into text. Viewer and plain runs
// alternate, three each after an untimed run of each; the best of each counts. Prints
// "ratio <x>" (viewer / plain).
#include "BenchSizes.h"
#include "HostActionsUserPath.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "SpoolFileEditView.h"
#include "SystemFormats.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace
{
int Lines()
{
    return BenchSize("SPOOL_VIEW_LINES", 20000);
}

// The plain loop: every read of the file's buffers and its bytes as PC text; the text's length.
long PlainRead(CVantrelRPC* session, const CString& job)
{
    int handle = 0;
    if (!OpenSpooledFile_QSPOPNSP(session, job, "QSYSPRT", -1, CSpoolFileEditView::kBuffersPerRead, handle))
        return -1;
    BYTE* attributes = nullptr;
    BYTE* attributesRaw = nullptr;
    long characters = 0;
    if (RetrieveSpooledFileAttributes_QUSRSPLA(session, job, "QSYSPRT", -1, &attributes, &attributesRaw))
    {
        const int reads =
            ReadBinary4(attributesRaw, static_cast<int>(hostfmt::SPLA0200::BufferCount.offset)) /
                CSpoolFileEditView::kBuffersPerRead +
            1;
        UserSpaceList space;
        for (int read = 0; read < reads; ++read)
        {
            BYTE* header = nullptr;
            if (!GetSpooledFileData_QSPGETSP(session, space, handle, -1) ||
                !RetrieveUserSpace_QUSRTVUS(session, space.m_strSpace, 1,
                                            static_cast<int>(hostfmt::SPFR0300::kHeaderSize), nullptr, &header))
                break;
            const int offset = ReadBinary4(header, static_cast<int>(hostfmt::SPFR0300::PrintDataOffset.offset));
            const int length = ReadBinary4(header, static_cast<int>(hostfmt::SPFR0300::PrintDataSize.offset));
            BYTE* text = nullptr;
            BYTE* raw = nullptr;
            if (length < 1 || !RetrieveUserSpace_QUSRTVUS(session, space.m_strSpace, offset + 1, length, &text, &raw))
                continue;
            characters += AnsiBytesToText(text, static_cast<size_t>(length)).GetLength();
        }
    }
    CloseSpooledFile_QSPCLOSP(session, handle);
    return characters;
}

class SpoolViewBench : public HostActionsUserPath
{
protected:
    static CSpoolFileEditView* ShownView(CMDIChildWnd** window)
    {
        for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
            for (CMDIChildWnd* child : viewer->m_wndClientArea.GetChildrenInTabOrder())
                if (auto* view = dynamic_cast<CSpoolFileEditView*>(child->GetActiveView()))
                {
                    *window = child;
                    return view;
                }
        return nullptr;
    }
};
} // namespace

TEST_F(SpoolViewBench, AManyLineSpooledFileShownByTheViewer)
{
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_window->GetSafeHwnd(), error, 0);
    ASSERT_NE(session, nullptr) << error.GetString();
    // The listing: a heading, one line a statement and the count at the end.
    QFile script(s_host->IfsDirectory() + "/spoolview.sql");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    for (int i = 0; i < Lines() - 2; ++i)
        script.write("VALUES 1;\n");
    script.close();
    ASSERT_EQ(session->RunCommand(kSystem, "QSYS/RUNSQLSTM SRCSTMF('/spoolview.sql') COMMIT(*NONE)"), 0)
        << session->GetHostMessages().GetString();
    const CString job = session->m_strJob;

    CString shown;
    const auto viewerRun = [&]
    {
        QElapsedTimer timer;
        timer.start();
        if (!m_window->OpenSpooledFileView(m_window.get(), kSystem, "QSYSPRT", job, -1))
            return -1.0;
        CMDIChildWnd* window = nullptr;
        CSpoolFileEditView* view = ShownView(&window);
        if (!view)
            return -1.0;
        view->GetEditCtrl().GetWindowText(shown);
        const double seconds = timer.nsecsElapsed() / 1e9;
        window->SendMessage(WM_CLOSE);
        PumpUntil([&] { return ShownView(&window) == nullptr; }, 30000);
        return shown.IsEmpty() ? -1.0 : seconds;
    };
    const auto plainRun = [&]
    {
        QElapsedTimer timer;
        timer.start();
        if (PlainRead(session, job) <= 0)
            return -1.0;
        return timer.nsecsElapsed() / 1e9;
    };
    ASSERT_GE(viewerRun(), 0) << Logged().right(2000).toStdString();
    ASSERT_GE(plainRun(), 0);
    double viewerSeconds = 1e9;
    double plainSeconds = 1e9;
    for (int run = 0; run < 3; ++run)
    {
        const double viewed = viewerRun();
        ASSERT_GE(viewed, 0);
        viewerSeconds = std::min(viewerSeconds, viewed);
        const double plain = plainRun();
        ASSERT_GE(plain, 0);
        plainSeconds = std::min(plainSeconds, plain);
    }
    int lines = 0;
    for (int at = shown.Find("\r\n"); at >= 0; at = shown.Find("\r\n", at + 2))
        ++lines;
    EXPECT_GE(lines, Lines() - 1) << "every line shown";

    std::printf("spool_view: %d lines, viewer %.3f s, plain read %.3f s\n", Lines(), viewerSeconds, plainSeconds);
    std::printf("ratio %.3f\n", viewerSeconds / plainSeconds);
}
