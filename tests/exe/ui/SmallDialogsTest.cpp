// The framework's small dialogs: error, input, progress, splash and pattern selection.
#include "CBitmap.h"
#include "CButton.h"
#include "CListCtrl.h"
#include "DialogTestSupport.h"
#include "FillPatterns.h"
#include "GdiObjects.h"
#include "PatternBrush.h"
#include "UiResourceIds.h"
#include "VantrelCaptionBar.h"
#include "VantrelErrorDlg.h"
#include "VantrelInputDlg.h"
#include "VantrelLogo.h"
#include "VantrelPatternSelectionDlg.h"
#include "VantrelProgressWnd.h"
#include "WindowRouting.h"

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

namespace
{
struct SmallDialogsTest : DialogFixture
{
    void TearDown() override { CVantrelErrorDlg::SetJobLogViewer({}); }
    static void Open(CVantrelDlg& dialog)
    {
        ASSERT_TRUE(dialog.DoModeless());
        QCoreApplication::processEvents();
        ASSERT_TRUE(dialog.m_bInitDone);
        EXPECT_FALSE(dialog.HasMissingControl()) << "every laid-out control is in the template";
    }
};

const CString kJob = "QZDASOINI QUSER     123456"; // name, user and number: 26 characters
} // namespace

TEST_F(SmallDialogsTest, ErrorDialogNamesItsSystemOnce)
{
    const struct
    {
        const char* message;
        const char* system;
        CString expected;
    } cases[] = {
        {"File not found", "SYSA", "File not found\r\nSystem: SYSA"},
        {"File not found", "LOCAL_CAT", "File not found\r\nODBC data source: LOCAL_CAT"},
        {"SYSA refused the call", "SYSA", "SYSA refused the call"},
        {"File not found", "", "File not found"},
    };
    for (const auto& c : cases)
    {
        CVantrelErrorDlg dialog(c.message, "CPF9812", IDI_HOST_ERROR, nullptr, c.system, "");
        Open(dialog);
        CString shown;
        dialog.GetDlgItemText(static_cast<int>(IDC_MESSAGE_TEXT), shown);
        EXPECT_EQ(shown, c.expected) << c.message << " / " << c.system;
        EXPECT_FALSE(dialog.GetDlgItem(IDC_JOB_LOG)->IsWindowVisible()) << "no job";
        EXPECT_FALSE(dialog.GetDlgItem(IDCANCEL)->IsWindowVisible());
        dialog.DestroyWindow();
    }
}

TEST_F(SmallDialogsTest, ErrorDialogJobLogNeedsAWholeJobAndAConnection)
{
    CVantrelErrorDlg shortJob("Failed", "", IDI_HOST_ERROR, nullptr, "SYSA", kJob.Left(25));
    Open(shortJob);
    EXPECT_TRUE(shortJob.GetDlgItem(IDC_JOB_LOG)->IsWindowVisible());
    static_cast<CButton*>(shortJob.GetDlgItem(IDC_JOB_LOG))->Click();
    EXPECT_EQ(shortJob.m_strLastError, "Unable to determine active job information");
    shortJob.DestroyWindow();

    CVantrelErrorDlg dialog("Failed", "", IDI_HOST_ERROR, nullptr, "SYSA", kJob);
    Open(dialog);
    static_cast<CButton*>(dialog.GetDlgItem(IDC_JOB_LOG))->Click();
    EXPECT_EQ(dialog.m_strLastError, "No connection");
    CString viewed;
    CVantrelErrorDlg::SetJobLogViewer(
        [&viewed](const CString& system, const CString& job, CWnd*)
        {
            viewed = system + " " + job;
            return TRUE;
        });
    dialog.ResetMessageBar();
    static_cast<CButton*>(dialog.GetDlgItem(IDC_JOB_LOG))->Click();
    EXPECT_EQ(viewed, "SYSA " + kJob);
    dialog.DestroyWindow();
}

TEST_F(SmallDialogsTest, ErrorCopyStartsWithTheTitleLine)
{
    CVantrelErrorDlg dialog("Failed", "details", IDI_HOST_ERROR, nullptr, "", kJob);
    EXPECT_EQ(dialog.GetCopyText(), "\r\n" + kJob + "\r\nFailed\r\ndetails\r\n");
}

TEST_F(SmallDialogsTest, ObjectNamesFollowTheHostRule)
{
    const struct
    {
        const char* name;
        BOOL lower;
        BOOL valid;
    } cases[] = {{"#LIB_1.A", FALSE, TRUE},    {"1LIB", FALSE, FALSE}, {"lib", FALSE, FALSE}, {"lib", TRUE, TRUE},
                 {"ABCDEFGHIJK", FALSE, TRUE}, {"", TRUE, FALSE},      {"A B", FALSE, FALSE}};
    for (const auto& c : cases)
        EXPECT_EQ(CVantrelInputDlg::IsValidObjectName(c.name, c.lower), c.valid) << c.name;
}

TEST_F(SmallDialogsTest, InputDialogTrimsUpperCasesOrRejectsTheName)
{
    CVantrelInputDlg dialog("Library", "Name of the library:", "", "", nullptr, 0, TRUE, TRUE, 10);
    QString rejected;
    int code = 0;
    QTimer::singleShot(20,
                       [&]
                       {
                           dialog.SetDlgItemText(static_cast<int>(IDC_VALUE), " 1lib ");
                           dialog.SendMessage(WM_COMMAND, IDOK);
                           rejected = dialog.m_strLastError.Q();
                           code = dialog.m_nErrorCode;
                           dialog.SetDlgItemText(static_cast<int>(IDC_VALUE), "  mylib ");
                           dialog.SendMessage(WM_COMMAND, IDOK);
                       });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(rejected, "The value is invalid.");
    EXPECT_EQ(code, static_cast<int>(IDC_VALUE));
    EXPECT_EQ(dialog.m_strValue, "MYLIB");
}

TEST_F(SmallDialogsTest, ProgressWindowIsCancelledByItsButton)
{
    CVantrelProgressWnd progress(nullptr);
    ASSERT_NE(progress.GetSafeHwnd(), nullptr);
    progress.SetRange(0, 1000);
    progress.SetText("Copying");
    QTimer::singleShot(30, [&] { static_cast<CButton*>(progress.GetDlgItem(IDC_PROGRESS_CANCEL))->Click(); });
    QElapsedTimer timer;
    timer.start();
    int steps = 0;
    while (!progress.IsCancelled() && timer.elapsed() < 3000)
    {
        progress.StepIt();
        ++steps;
        progress.PumpMessages();
    }
    EXPECT_TRUE(progress.IsCancelled());
    EXPECT_GT(steps, 0);
    EXPECT_EQ(progress.GetSafeHwnd(), nullptr) << "cancel closes the modeless window";

    CVantrelProgressWnd closed(nullptr);
    closed.GetWidget()->close();
    EXPECT_TRUE(closed.IsCancelled());
}

TEST_F(SmallDialogsTest, SplashClosesWhenItsTimeRunsOut)
{
    CSize size;
    EXPECT_EQ(CVantrelLogo::PictureFor(96, 1920, size), IDB_LOGO);
    EXPECT_EQ(size, CSize(450, 350));
    EXPECT_EQ(CVantrelLogo::PictureFor(168, 1920, size), IDB_LOGO_LARGE);
    EXPECT_EQ(size, CSize(1365, 1064));
    EXPECT_EQ(CVantrelLogo::PictureFor(96, 3841, size), IDB_LOGO_LARGE);

    CVantrelLogo logo;
    logo.m_nDuration = 300;
    ASSERT_TRUE(logo.Create());
    logo.ShowWindow(SW_SHOW);
    EXPECT_TRUE(WaitFor([&logo] { return !logo.IsWindowVisible(); }, 3000)) << "the timer runs";
    EXPECT_GE(logo.m_nElapsed, 300);
    logo.DestroyWindow();
}

TEST_F(SmallDialogsTest, SplashShowsBitmap401AndDialogsShowTheirSmallIcons)
{
    CVantrelLogo logo;
    logo.m_nDuration = 60000;
    ASSERT_TRUE(logo.Create());
    logo.ShowWindow(SW_SHOW);
    CRect rect;
    logo.GetClientRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(450, 350));
    CBitmap picture;
    ASSERT_TRUE(picture.LoadBitmap(IDB_LOGO));
    const QImage expected = picture.GetImage().convertToFormat(QImage::Format_ARGB32);
    const QImage grab = logo.GetWidget()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(grab.size(), expected.size());
    for (int y = 5; y < 350; y += 57)
        for (int x = 3; x < 450; x += 61)
            EXPECT_EQ(grab.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    logo.DestroyWindow();

    CVantrelProgressWnd progress(nullptr);
    HICON icon = progress.GetIcon(FALSE);
    EXPECT_NE(icon, nullptr);
    EXPECT_EQ(icon, LoadSmallIcon(IDI_PROGRESS)) << "the shared 16 x 16 icon";
    auto* caption = dynamic_cast<CVantrelMFCCaptionBar*>(progress.GetDlgItem(CVantrelMFCCaptionBar::kBarId));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->m_hIcon, icon) << "the caption bar shows the dialog's icon, not the program's";
    EXPECT_NE(LoadSmallIcon(IDI_PROGRESS, TRUE), icon) << "the standard size is another image";
    EXPECT_EQ(LoadSmallIcon(4855), nullptr);
    progress.DestroyWindow();
}

TEST_F(SmallDialogsTest, PatternDialogSelectsAValidPatternAndPaintsItsPreview)
{
    for (int given : {40, -3})
    {
        CVantrelPatternSelectionDlg dialog(given, RGB(255, 0, 0));
        Open(dialog);
        EXPECT_EQ(dialog.m_nPattern, 0) << given;
        EXPECT_EQ(dialog.GetPatternList()->GetNextItem(-1, LVNI_SELECTED), 0);
        EXPECT_EQ(dialog.GetPatternList()->GetItemCount(), 33);
        dialog.DestroyWindow();
    }

    CVantrelPatternSelectionDlg dialog(8, RGB(255, 0, 0));
    Open(dialog);
    CListCtrl* list = dialog.GetPatternList();
    list->SetItemState(8, 0, LVIS_SELECTED);
    dialog.UpdatePreview();
    EXPECT_EQ(dialog.m_nPattern, 8) << "nothing selected keeps the pattern";

    // Pattern 8 (0x77 in every row) has a line in the colour at every fourth column.
    CRect preview;
    dialog.GetDlgItem(IDC_PATTERN_PREVIEW)->GetWindowRect(&preview);
    dialog.ScreenToClient(&preview);
    for (int paint = 0; paint < 2; ++paint)
    {
        const QImage image = dialog.GetWidget()->grab().toImage();
        int red = 0;
        const int y = preview.top + preview.Height() / 2;
        for (int x = preview.left + 2; x < preview.right - 2; ++x)
            red += image.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
        EXPECT_GE(red, (preview.Width() - 4) / 4 - 1) << "paint " << paint;
        EXPECT_LE(red, (preview.Width() - 4) / 4 + 1) << "paint " << paint;
    }
    dialog.DestroyWindow();
}

TEST(PatternBrushTest, PatternNumbersWrapAndTheBitmapHoldsThePatternRows)
{
    const std::pair<int, int> cases[] = {{33, 0}, {34, 1}, {-5, 0}, {8, 8}};
    for (const auto& [given, pattern] : cases)
    {
        CBrush brush;
        CBitmap bitmap;
        ASSERT_TRUE(CreatePatternBrushFromIndex(&brush, &bitmap, given)) << given;
        EXPECT_NE(static_cast<HBRUSH>(brush), nullptr);
        const QImage image = bitmap.GetImage();
        ASSERT_EQ(image.size(), QSize(8, 8));
        const auto rows = fill_patterns::PatternRows(pattern);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(qGray(image.pixel(x, y)) > 127, (rows[static_cast<size_t>(y)] & (0x80 >> x)) != 0)
                    << given << " at " << x << "," << y;
    }
}
