// A spooled file of an ended job on the real main window and the demo host: the disk
// monitor QXMON ended, its job's log waits on QEZJOBLOG; "Display job log" on the monitor's
// row opens a data viewer window "Spool File: ..." that shows the log's text as the host's
// spooled-file APIs give it. The APIs against the host's state; a log the host no longer has
// gives the host's message.
#include "HostActionsUserPath.h"

#include "CProgressCtrl.h"
#include "CodeLookups.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "MenuBarClick.h"
#include "MonitorResourceIds.h"
#include "NumberText.h"
#include "ScsTextDecoder.h"
#include "SpoolFileEditView.h"
#include "SystemFormats.h"
#include "TextHelpers.h"
#include "UiResourceIds.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelFont.h"
#include "VantrelMsgBar.h"
#include "VantrelPreferences.h"
#include "VantrelProgressWnd.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <cstring>

namespace
{
// The ended monitor's job: name 10, user 10, number 6.
constexpr const char* kEndedJob = "QZKMQXMON QSECOFR   000104";
constexpr const char* kEndedJobNumbered = "000104/QSECOFR/QZKMQXMON";

class SpoolFileUserPathTest : public HostActionsUserPath
{
protected:
    // The monitors of the Zyvanth window's Monitors folder, and QXMON's row.
    int OpenMonitors()
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return -1;
        Open({"Zyvanth"});
        Open({"Zyvanth", "Monitors"});
        int row = -1;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                row = static_cast<int>(ListedNames().indexOf("QXMON"));
                return row >= 0;
            },
            60000))
            << "the monitors: " << ListedNames().join(" | ").toStdString();
        return row;
    }

    // "Display job log" chosen on QXMON's row; the spooled-file view and its window once the
    // data viewer shows them.
    CSpoolFileEditView* OpenMonitorJobLog(CMDIChildWnd*& window)
    {
        const int row = OpenMonitors();
        EXPECT_GE(row, 0);
        if (row < 0)
            return nullptr;
        ChooseFromRowMenu(row, ID_MONITOR_JOB_LOG);
        CSpoolFileEditView* view = nullptr;
        EXPECT_TRUE(PumpUntil([&] { return (view = ShownSpoolFileView(&window)) != nullptr; }, 60000))
            << Logged().right(3000).toStdString();
        return view;
    }

    // The spooled-file view of a data viewer, once one is there.
    static CSpoolFileEditView* ShownSpoolFileView(CMDIChildWnd** window = nullptr)
    {
        for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
            for (CMDIChildWnd* child : viewer->m_wndClientArea.GetChildrenInTabOrder())
                if (auto* view = dynamic_cast<CSpoolFileEditView*>(child->GetActiveView()))
                {
                    if (window)
                        *window = child;
                    return view;
                }
        return nullptr;
    }

    // The entry of the main window's or the viewer's bar history that holds the part; empty
    // while none does.
    CString BarEntry(const char* part, CMainFrame* viewer) const
    {
        CString shown;
        for (CMainFrame* frame : {static_cast<CMainFrame*>(m_window.get()), viewer})
            for (const CString& entry : frame->GetMsgBar().GetHistory().Entries())
                if (entry.Find(part) >= 0)
                    shown = entry;
        return shown;
    }

    // The texts of the job's log messages, as the host's job log function gives them.
    std::vector<CString> LoggedMessages(const CString& numberedJob)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                                "SELECT MESSAGE_TEXT FROM TABLE(QSYS2.JOBLOG_INFO('" + numberedJob +
                                                    "')) A ORDER BY ORDINAL_POSITION",
                                                {}, 1000, m_window.get(), rows));
        std::vector<CString> texts;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            texts.push_back(rows.Value(i, "MESSAGE_TEXT").Trim());
        return texts;
    }
};

// The same on a host of its own, whose log of QXMON the test deletes.
class SpoolFileGoneUserPathTest : public SpoolFileUserPathTest
{
};
} // namespace

TEST_F(SpoolFileUserPathTest, AnEndedMonitorsJobLogOpensAsASpoolFileWindowWithTheLogsText)
{
    CMDIChildWnd* window = nullptr;
    CSpoolFileEditView* view = OpenMonitorJobLog(window);
    ASSERT_NE(view, nullptr);
    CString title;
    window->GetWindowText(title);
    EXPECT_NE(title.Find(" Spool File:  Qpjoblog for job Qzkmqxmon/Qsecofr/000104"), -1) << title.ToStdString();
    EXPECT_EQ(view->GetPrinterDeviceType(), "*SCS");
    EXPECT_EQ(view->GetNumberOfReads(), 1) << "two pages are two buffers, one read of 32";
    EXPECT_NE(view->GetSpooledFileHandle(), 0);

    CString text;
    view->GetEditCtrl().GetWindowText(text);
    // Every message of the log, as the host's job log function reads the same spooled file,
    // in the log's order.
    const std::vector<CString> messages = LoggedMessages(kEndedJobNumbered);
    ASSERT_GT(messages.size(), 66u) << "the log fills more than a page";
    int at = 0;
    for (const CString& message : messages)
    {
        const int found = text.Find(message, at);
        ASSERT_GE(found, 0) << message.ToStdString() << " after " << at;
        at = found + message.GetLength();
    }
    EXPECT_EQ(text.Find("Job name . . . . . . . . . . :   QZKMQXMON"), 0) << text.Left(200).ToStdString();
    // The indented second-level line starts its line; the page break is a line feed of its own.
    EXPECT_NE(text.Find("\r\nThe job was ended by the operator with OPTION(*CNTRLD).\r\n"), -1);
    // The form feed between the pages is the log's only empty line.
    const int pageBreak = text.Find("\r\n\r\n");
    EXPECT_GT(pageBreak, 0);
    EXPECT_EQ(text.Find("\r\n\r\n", pageBreak + 1), -1);
    for (int i = 0; i < text.GetLength(); ++i)
        ASSERT_TRUE(text[i] >= QChar(' ') || text[i] == QChar('\r') || text[i] == QChar('\n'))
            << "a control byte at " << i;
    EXPECT_EQ(text.Find('?'), -1) << "no control shows as an unknown character";
    EXPECT_TRUE(view->GetEditCtrl().GetStyle() & ES_READONLY);

    // The viewer's Font... goes to the view: the fixed-pitch font the user picks is the text's.
    struct FontRestore
    {
        CString font = CVantrelPreferences::GetString("FixedFont", "");
        CString size = CVantrelPreferences::GetString("FixedFontSize", "");
        int overrideFont = CVantrelPreferences::GetInt("OverrideFont", 0);
        ~FontRestore()
        {
            CVantrelFont::SetFontDialog({});
            CVantrelPreferences::SetString("FixedFont", font, TRUE);
            CVantrelPreferences::SetString("FixedFontSize", size, TRUE);
            CVantrelPreferences::SetInt("OverrideFont", overrideFont, TRUE);
            CVantrelPreferences::UpdateFonts(96);
        }
    } restore;
    std::vector<std::pair<CWnd*, BOOL>> asked;
    CVantrelFont::SetFontDialog(
        [&asked](CWnd* owner, BOOL fixedPitchOnly, LOGFONT& font, int& tenths, COLORREF&) -> BOOL
        {
            asked.emplace_back(owner, fixedPitchOnly);
            std::strcpy(font.lfFaceName, "DejaVu Sans Mono");
            font.lfHeight = -16;
            tenths = 120;
            return TRUE;
        });
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(window->GetParentFrame());
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(ClickMenuBarCommand(*viewer, "&View", CVantrelDataViewerFrm::kChooseFontCommand));
    ASSERT_TRUE(PumpUntil([&] { return !asked.empty(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, static_cast<CWnd*>(view)) << "asked over the view that took the command";
    EXPECT_TRUE(asked[0].second) << "fixed-pitch faces only";
    EXPECT_EQ(CVantrelPreferences::GetInt("OverrideFont", 0), 1);
    EXPECT_EQ(view->GetEditCtrl().GetWidget()->font().family(), QStringLiteral("DejaVu Sans Mono"));

    // The window's close ends the file's reading on the host: its handle is no longer open.
    const int handle = view->GetSpooledFileHandle();
    const HWND closed = window->GetSafeHwnd();
    window->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(closed); }));
    CVantrelRPC* session = Session();
    UserSpaceList space;
    EXPECT_FALSE(GetSpooledFileData_QSPGETSP(session, space, handle, -1));
    EXPECT_GE(session->m_strPendingError.Find("Spooled file handle " + IntToString(handle) + " not valid."), 0)
        << session->m_strPendingError.ToStdString();
    DeleteUserSpace_DLTUSRSPC(session, space.m_strSpace);
}

// The spooled-file APIs over the host's state: the log's buffers are its pages, read in
// turn or by number, the second page starting with a form feed; past the end a read has no
// data; the job and the file must be the host's.
TEST_F(SpoolFileUserPathTest, TheSpooledFileAPIsReadTheLogsPagesAndRefuseWhatTheHostLacks)
{
    CVantrelRPC* session = Session();
    ASSERT_NE(session, nullptr);
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    ASSERT_TRUE(RetrieveSpooledFileAttributes_QUSRSPLA(session, kEndedJob, "QPJOBLOG", -1, &text, &raw));
    EXPECT_EQ(ReadText(text, hostfmt::SPLA0200::PrinterDeviceType), "*SCS");
    EXPECT_EQ(ReadBinary4(raw, static_cast<int>(hostfmt::SPLA0200::BufferCount.offset)), 2);
    EXPECT_EQ(ReadBinary4(raw, static_cast<int>(hostfmt::SPLA0200::TotalPages.offset)), 2);

    int handle = 0;
    ASSERT_TRUE(OpenSpooledFile_QSPOPNSP(session, kEndedJob, "qpjoblog", -1, 1, handle));
    ASSERT_GT(handle, 0);
    UserSpaceList space;
    // Reads of one buffer each: the pages, then nothing.
    std::vector<std::vector<BYTE>> pages;
    for (int read = 0; read < 3; ++read)
    {
        ASSERT_TRUE(GetSpooledFileData_QSPGETSP(session, space, handle, -1)) << read;
        BYTE* header = nullptr;
        ASSERT_TRUE(RetrieveUserSpace_QUSRTVUS(session, space.m_strSpace, 1, 132, nullptr, &header));
        const int offset = ReadBinary4(header, 92);
        const int length = ReadBinary4(header, 96);
        if (read == 2)
        {
            EXPECT_EQ(length, 0) << "past the last page";
            break;
        }
        ASSERT_GT(length, 0);
        ASSERT_TRUE(RetrieveUserSpace_QUSRTVUS(session, space.m_strSpace, offset + 1, length, nullptr, &raw));
        pages.emplace_back(raw, raw + length);
    }
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0].front(), 0x0C);
    EXPECT_EQ(pages[1].front(), 0x0C) << "a form feed starts the second page";
    // The pages hold the log's 66 lines and its rest, each ending with a null and a new line.
    const auto lineEnds = [](const std::vector<BYTE>& page)
    {
        int ends = 0;
        for (size_t i = 0; i + 1 < page.size(); ++i)
            ends += page[i] == 0x00 && page[i + 1] == 0x15 ? 1 : 0;
        return ends;
    };
    EXPECT_EQ(lineEnds(pages[0]), 66);
    EXPECT_GT(lineEnds(pages[1]), 0);
    // The second buffer by its number is the second page again.
    ASSERT_TRUE(GetSpooledFileData_QSPGETSP(session, space, handle, 2));
    BYTE* header = nullptr;
    ASSERT_TRUE(RetrieveUserSpace_QUSRTVUS(session, space.m_strSpace, 1, 132, nullptr, &header));
    EXPECT_EQ(ReadBinary4(header, 96), static_cast<int>(pages[1].size()));
    EXPECT_TRUE(CloseSpooledFile_QSPCLOSP(session, handle));

    const struct
    {
        const char* what;
        const char* job;
        const char* file;
        const char* message;
    } refused[] = {
        {"a job the host does not have", "QZKMQXMON QSECOFR   999999", "QPJOBLOG", "CPF3C53"},
        {"a file the job does not have", kEndedJob, "QSYSPRT", "CPF3303"},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.what);
        int none = 0;
        EXPECT_FALSE(OpenSpooledFile_QSPOPNSP(session, c.job, c.file, -1, 32, none));
        EXPECT_GE(session->m_strPendingError.Find(c.message), 0) << session->m_strPendingError.ToStdString();
    }
    // A closed handle is no longer the job's.
    EXPECT_FALSE(CloseSpooledFile_QSPCLOSP(session, handle));
    EXPECT_GE(session->m_strPendingError.Find("CPF3C2B"), 0) << session->m_strPendingError.ToStdString();
    DeleteUserSpace_DLTUSRSPC(session, space.m_strSpace);
}

// The log deleted on the host while the job keeps its other spooled file: the user is shown
// the host's message naming the missing file, and the window reads nothing.
TEST_F(SpoolFileGoneUserPathTest, AJobLogTheHostNoLongerHasGivesTheHostsMessage)
{
    ASSERT_EQ(Run("QSYS/DLTSPLF FILE(QPJOBLOG) JOB(" + CString(kEndedJobNumbered) + ") SPLNBR(*LAST)"), 0);
    CMDIChildWnd* window = nullptr;
    CSpoolFileEditView* view = OpenMonitorJobLog(window);
    ASSERT_NE(view, nullptr);
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(window->GetParentFrame());
    ASSERT_NE(viewer, nullptr);
    // The bar of the window that asked for the log shows it (and keeps it in its history
    // once later texts replace it).
    CString shown;
    ASSERT_TRUE(PumpUntil([&] { return !(shown = BarEntry("(QUSRSPLA)", viewer)).IsEmpty(); }, 15000))
        << m_window->GetMsgBar().GetMessageText().ToStdString();
    EXPECT_NE(shown.Find("Retrieve spooled file attributes (QUSRSPLA) failed."), -1) << shown.ToStdString();
    EXPECT_NE(shown.Find("File QPJOBLOG not found in job QZKMQXMON."), -1) << shown.ToStdString();
    EXPECT_NE(shown.Find("CPF3303"), -1) << shown.ToStdString();
    EXPECT_TRUE(view->HasFailed());
    EXPECT_EQ(view->GetSpooledFileHandle(), 0) << "nothing was opened on the host";
    CString text;
    view->GetEditCtrl().GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty());
}

// A log of more than 32 pages is read in two reads; Cancel during the second leaves the
// first read's text in the window, with the cancel message.
TEST_F(SpoolFileUserPathTest, CancelDuringTheSecondReadKeepsTheFirstReadsText)
{
    // A command session's job that logs each command it ran, then ends: its log is 34 pages.
    CString error;
    CVantrelRPC* other = CVantrelRPCMgr::GetConnection(kSystem, m_window->GetSafeHwnd(), error, 7);
    ASSERT_NE(other, nullptr) << error.ToStdString();
    const CString job = other->m_strJob;
    for (int i = 0; i < 2200; ++i)
        ASSERT_EQ(other->RunCommand(kSystem, "QSYS/CHKOBJ OBJ(QSYS/QGPL) OBJTYPE(*LIB)"), 0);
    ASSERT_EQ(Control("endjob " + job.ToStdString()), "ok");
    CVantrelRPCMgr::Disconnect(kSystem, 7, FALSE);
    CVantrelRPC* session = Session();
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&] { return RetrieveSpooledFileAttributes_QUSRSPLA(session, job, "QPJOBLOG", -1, &text, &raw) != FALSE; },
        15000));
    const int buffers = ReadBinary4(raw, static_cast<int>(hostfmt::SPLA0200::BufferCount.offset));
    ASSERT_GE(buffers, 33);
    ASSERT_LT(buffers, 64) << "two reads";

    // The progress window's Cancel clicked once the second read has begun: the timer runs at
    // every pass of the progress window's pumping, so the click lands in the pass right after
    // the second step, whatever the machine's load.
    bool clicked = false;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         for (QWidget* top : QApplication::topLevelWidgets())
                             if (auto* progress = dynamic_cast<CVantrelProgressWnd*>(CWnd::FromWidget(top));
                                 progress && !clicked && progress->GetProgressCtrl() &&
                                 progress->GetProgressCtrl()->GetPos() >= 2)
                             {
                                 clicked = true;
                                 QWidget* cancel = progress->GetDlgItem(IDC_PROGRESS_CANCEL)->GetWidget();
                                 QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
                             }
                     });
    timer.start();
    ASSERT_TRUE(m_window->OpenSpooledFileView(m_window.get(), kSystem, "QPJOBLOG", job, -1));
    timer.stop();
    ASSERT_TRUE(clicked);
    CMDIChildWnd* window = nullptr;
    CSpoolFileEditView* view = ShownSpoolFileView(&window);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetNumberOfReads(), 2);
    CString shown;
    view->GetEditCtrl().GetWindowText(shown);
    // The first read's 32 pages of 66 lines each, and a part of the next page at the most.
    int lines = 0;
    for (int at = shown.Find("\r\n"); at >= 0; at = shown.Find("\r\n", at + 2))
        ++lines;
    EXPECT_GE(lines, 32 * 66) << "the first read stays";
    EXPECT_LT(lines, 33 * 66) << "the rest was not read";
    EXPECT_NE(shown.Find("Job " + job.Right(6)), -1) << shown.Left(300).ToStdString();
    auto* viewer = dynamic_cast<CMainFrame*>(window->GetParentFrame());
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(PumpUntil(
        [&] {
            return !BarEntry("Retrieve of spool file canceled.  The entire spool file was not retrieved.", viewer)
                        .IsEmpty();
        },
        15000));
}

// A spooled file of an Advanced Function Printing printer file is not shown: the message names
// its device type and the window stays empty.
TEST_F(SpoolFileUserPathTest, AnAFPSpooledFileNamesItsDeviceTypeAndShowsNoText)
{
    ASSERT_TRUE(m_window->OpenSpooledFileView(m_window.get(), kSystem, "QPRINT", kEndedJob, -1));
    CMDIChildWnd* window = nullptr;
    CSpoolFileEditView* view = ShownSpoolFileView(&window);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetPrinterDeviceType(), "*AFPDS");
    auto* viewer = dynamic_cast<CMainFrame*>(window->GetParentFrame());
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(
        PumpUntil([&] { return !BarEntry("Print device type *AFPDS not yet supported.", viewer).IsEmpty(); }, 15000));
    CString text;
    view->GetEditCtrl().GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty()) << text.Left(200).ToStdString();
}
