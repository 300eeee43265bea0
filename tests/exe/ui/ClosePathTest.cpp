// Closing windows the way the desktop does (QWidget::close, QWindow::close): modal
// dialogs, sheets and the font dialog end with IDCANCEL; a busy dialog, a page that
// refuses and a disabled Cancel keep the window; the progress window is cancelled.
#include "CButton.h"
#include "CaptionCloseClick.h"
#include "CPropertySheet.h"
#include "DialogTestSupport.h"
#include "UiResourceIds.h"
#include "VantrelDlg.h"
#include "VantrelFontDlg.h"
#include "VantrelProgressWnd.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

namespace
{
using Closer = std::function<void(CWnd&)>;

struct NamedCloser
{
    const char* name;
    Closer close;
};

const NamedCloser kClosers[] = {
    {"QWidget::close", [](CWnd& window) { window.GetWidget()->close(); }},
    {"QWindow::close",
     [](CWnd& window)
     {
         QWindow* handle = window.GetWidget()->windowHandle();
         ASSERT_NE(handle, nullptr);
         handle->close();
     }},
};

class CCountingDlg : public CDialogEx
{
public:
    CCountingDlg() : CDialogEx(IDD_INPUT_SINGLE_LINE) {}
    void OnCancel() override
    {
        ++m_nCancels;
        CDialogEx::OnCancel();
    }
    int m_nCancels = 0;
};

class CRefusingPage : public CPropertyPage
{
public:
    CRefusingPage() : CPropertyPage(IDD_INPUT_SINGLE_LINE) {}
    BOOL OnQueryCancel() override { return m_bAllow ? TRUE : FALSE; }
    bool m_bAllow = true;
};

struct ClosePathTest : DialogFixture
{
    // Runs the modal loop with the step applied once it runs; a window still open after
    // 3 s is ended with -2 so that a failure cannot hang the suite.
    template <typename Window>
    static INT_PTR Run(Window& window, const std::function<INT_PTR()>& doModal, const std::function<void()>& step,
                       qint64* elapsed = nullptr)
    {
        QElapsedTimer timer;
        QTimer::singleShot(0,
                           [&]
                           {
                               timer.start();
                               step();
                           });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout,
                         [&]
                         {
                             if (window.GetSafeHwnd())
                                 window.EndDialog(-2);
                         });
        watchdog.start(3000);
        const INT_PTR result = doModal();
        if (elapsed)
            *elapsed = timer.elapsed();
        return result;
    }
};
} // namespace

TEST_F(ClosePathTest, ModalWindowsEndWithCancelWhenClosed)
{
    for (const NamedCloser& closer : kClosers)
    {
        SCOPED_TRACE(closer.name);
        qint64 elapsed = 0;
        {
            CCountingDlg dialog;
            EXPECT_EQ(Run(
                          dialog, [&] { return dialog.DoModal(); },
                          [&]
                          {
                              closer.close(dialog);
                              // A second close of a dialog already ending does nothing.
                              closer.close(dialog);
                          },
                          &elapsed),
                      IDCANCEL);
            EXPECT_EQ(dialog.m_nCancels, 1);
            EXPECT_LT(elapsed, 1000);
        }
        {
            CVantrelDlg dialog(IDD_INPUT_SINGLE_LINE);
            EXPECT_EQ(Run(
                          dialog, [&] { return dialog.DoModal(); }, [&] { closer.close(dialog); }, &elapsed),
                      IDCANCEL);
            EXPECT_LT(elapsed, 1000);
        }
        {
            CPropertySheet sheet("Sheet");
            CPropertyPage page(IDD_INPUT_SINGLE_LINE);
            sheet.AddPage(&page);
            EXPECT_EQ(Run(
                          sheet, [&] { return sheet.DoModal(); }, [&] { closer.close(sheet); }, &elapsed),
                      IDCANCEL);
            EXPECT_LT(elapsed, 1000);
        }
        {
            LOGFONT font{};
            std::strcpy(font.lfFaceName, "DejaVu Sans");
            font.lfHeight = -13;
            CVantrelFontDlg dialog(&font, nullptr, FALSE);
            EXPECT_EQ(Run(
                          dialog, [&] { return dialog.DoModal(); }, [&] { closer.close(dialog); }, &elapsed),
                      IDCANCEL);
            EXPECT_LT(elapsed, 1000);
        }
    }
}

TEST_F(ClosePathTest, BusyDialogRefusedPageAndDisabledCancelKeepTheWindow)
{
    for (const NamedCloser& closer : kClosers)
    {
        SCOPED_TRACE(closer.name);
        {
            CVantrelDlg dialog(IDD_INPUT_SINGLE_LINE);
            bool stayed = false;
            CString refusal;
            EXPECT_EQ(Run(
                          dialog, [&] { return dialog.DoModal(); },
                          [&]
                          {
                              // The refusal shows in the message bar, there once the deferred
                              // initialisation ran.
                              EXPECT_TRUE(WaitFor([&] { return dialog.m_bInitDone != FALSE; }));
                              dialog.SetBusy(TRUE, FALSE);
                              closer.close(dialog);
                              refusal = dialog.m_strLastError;
                              stayed = IsWindow(dialog.GetSafeHwnd()) && dialog.IsWindowVisible();
                              dialog.SetBusy(FALSE, FALSE);
                              closer.close(dialog);
                          }),
                      IDCANCEL);
            EXPECT_TRUE(stayed);
            EXPECT_EQ(refusal, "Interface already in use.CVantrelDlg::OnSysCommand");
        }
        {
            CPropertySheet sheet("Sheet");
            CRefusingPage page;
            page.m_bAllow = false;
            sheet.AddPage(&page);
            bool stayed = false;
            EXPECT_EQ(Run(
                          sheet, [&] { return sheet.DoModal(); },
                          [&]
                          {
                              closer.close(sheet);
                              stayed = sheet.IsWindowVisible() != FALSE;
                              page.m_bAllow = true;
                              closer.close(sheet);
                          }),
                      IDCANCEL);
            EXPECT_TRUE(stayed);
        }
        {
            CCountingDlg dialog;
            bool stayed = false;
            EXPECT_EQ(Run(
                          dialog, [&] { return dialog.DoModal(); },
                          [&]
                          {
                              dialog.GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
                              closer.close(dialog);
                              stayed = dialog.IsWindowVisible() && dialog.m_nCancels == 0;
                              dialog.GetDlgItem(IDCANCEL)->EnableWindow(TRUE);
                              closer.close(dialog);
                          }),
                      IDCANCEL);
            EXPECT_TRUE(stayed);
        }
        {
            CVantrelProgressWnd progress(nullptr);
            ASSERT_NE(progress.GetSafeHwnd(), nullptr);
            progress.ShowOnTop();
            closer.close(progress);
            EXPECT_TRUE(progress.IsCancelled());
        }
    }
}

TEST_F(ClosePathTest, ModalDialogDestroyedDuringItsLoopEndsIt)
{
    CCountingDlg dialog;
    qint64 elapsed = 0;
    EXPECT_EQ(Run(
                  dialog, [&] { return dialog.DoModal(); }, [&] { dialog.DestroyWindow(); }, &elapsed),
              IDCANCEL);
    EXPECT_LT(elapsed, 1000);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

// A user's click on the caption bar's X: the move, press and release the desktop delivers.
TEST_F(ClosePathTest, TheCaptionBarsCloseButtonClosesTheDialogOnAClick)
{
    const auto clickClose = [](CVantrelDlg& dialog)
    {
        ASSERT_TRUE(WaitFor([&] { return dialog.m_bInitDone == TRUE; }));
        ASSERT_TRUE(ClickCaptionClose(dialog));
    };
    {
        CVantrelDlg dialog(IDD_INPUT_SINGLE_LINE);
        EXPECT_EQ(Run(
                      dialog, [&] { return dialog.DoModal(); }, [&] { clickClose(dialog); }),
                  IDCANCEL);
    }
    auto modeless = std::make_unique<CVantrelDlg>(IDD_INPUT_SINGLE_LINE);
    ASSERT_TRUE(modeless->DoModeless());
    const HWND handle = modeless->GetSafeHwnd();
    clickClose(*modeless);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(handle); }));
}

// The caption bar is the dialog's whole caption: the window shows no button of its own
// beside it, in the program's dialogs and in the font dialog.
TEST_F(ClosePathTest, BesideTheCaptionBarIsNoSecondCloseButton)
{
    auto dialog = std::make_unique<CVantrelDlg>(IDD_INPUT_SINGLE_LINE);
    ASSERT_TRUE(dialog->DoModeless());
    ASSERT_TRUE(WaitFor([&] { return dialog->m_bInitDone == TRUE; }));
    EXPECT_TRUE(NothingBesideTheCaptionBar(*dialog, dialog->m_wndCaptionBar));
    dialog->DestroyWindow();

    LOGFONT font{};
    std::strcpy(font.lfFaceName, "DejaVu Sans");
    font.lfHeight = -13;
    CVantrelFontDlg fonts(&font, nullptr, FALSE);
    bool clean = false;
    Run(
        fonts, [&] { return fonts.DoModal(); },
        [&]
        {
            clean = NothingBesideTheCaptionBar(fonts, fonts.m_wndCaptionBar);
            if (fonts.GetSafeHwnd())
                fonts.EndDialog(IDCANCEL);
        });
    EXPECT_TRUE(clean);
}
