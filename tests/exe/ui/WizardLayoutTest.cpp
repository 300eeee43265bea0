// The wizard's two window layouts, measured on pictures of the offscreen windows: the
// hosted band at the top with the page below it, and the modal buttons at the lower
// right beside the size grip.
#include "Screen.h"
#include "WizIds.h"
#include "WizardTestSupport.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <cstdlib>

namespace
{
using WizardLayoutTest = WizardFixture;

CRect WizChildRect(CWnd& parent, CWnd* child)
{
    CRect rect;
    child->GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}

// Pixels of the area that differ from its first pixel.
int WizInkPixels(const QImage& image, const CRect& area)
{
    const QRect bounded = QRect(area.left, area.top, area.Width(), area.Height()).intersected(image.rect());
    if (bounded.isEmpty())
        return 0;
    const QRgb background = image.pixel(bounded.topLeft());
    int count = 0;
    for (int y = bounded.top(); y <= bounded.bottom(); ++y)
        for (int x = bounded.left(); x <= bounded.right(); ++x)
            count += image.pixel(x, y) != background ? 1 : 0;
    return count;
}

QImage WizSaveShot(CWnd& window, const char* name)
{
    const QImage image = window.GetWidget()->grab().toImage();
    image.save(QDir(qEnvironmentVariable("VANTREL_TEST_ROOT")).filePath(name));
    return QImage(QDir(qEnvironmentVariable("VANTREL_TEST_ROOT")).filePath(name));
}
} // namespace

TEST_F(WizardLayoutTest, AHostedWizardHasItsTitleAndButtonsInABandAboveThePage)
{
    WizTestSheet* sheet = OpenHosted();
    ASSERT_TRUE(sheet);
    Click(*sheet, ID_WIZNEXT);
    ASSERT_TRUE(WaitFor([&] { return Initialised(sheet->Active()) && sheet->Active() == sheet->m_pTwo; }));
    const QImage shot = WizSaveShot(*sheet, "wizard_hosted.png");
    ASSERT_FALSE(shot.isNull());
    const CRect back = WizChildRect(*sheet, sheet->GetButton(ID_WIZBACK));
    const CRect next = WizChildRect(*sheet, sheet->GetButton(ID_WIZNEXT));
    const CRect finish = WizChildRect(*sheet, sheet->GetButton(ID_WIZFINISH));
    const CRect cancel = WizChildRect(*sheet, sheet->GetButton(IDCANCEL));
    const CRect title = WizChildRect(*sheet, sheet->GetDlgItem(IDC_WIZ_TITLE));
    const int h = back.Height();
    EXPECT_EQ(title, CRect(0, 0, 300, h));
    EXPECT_GT(WizInkPixels(shot, title), 0) << "the title static shows the page's caption";
    EXPECT_EQ(CPoint(back.left, back.top), CPoint(300, 0));
    EXPECT_EQ(CPoint(next.left, next.top), CPoint(300 + back.Width() + 10, 0));
    EXPECT_EQ(CPoint(cancel.left, cancel.top), CPoint(next.left + finish.Width() + 10, 0));
    for (const CRect& button : {next, finish, cancel})
        EXPECT_EQ(button.Height(), h);
    EXPECT_GT(WizInkPixels(shot, back), 0);
    EXPECT_GT(WizInkPixels(shot, cancel), 0);
    const CRect page = WizChildRect(*sheet, sheet->m_pTwo);
    EXPECT_GE(page.top, h);
    EXPECT_FALSE(sheet->GetDlgItem(IDC_WIZ_DIVIDER)->IsWindowVisible());
    EXPECT_FALSE(sheet->GetDlgItem(IDC_WIZ_MESSAGE_BAR)->IsWindowVisible());
}

TEST_F(WizardLayoutTest, AModalWizardKeepsItsButtonsAtTheLowerRightBesideTheSizeGrip)
{
    WizTestSheet sheet(&m_sheetFrame, true);
    sheet.AddPages();
    QImage small;
    QImage large;
    CRect cancelSmall;
    CRect cancelLarge;
    CRect client;
    RunWizModal(
        sheet, [&] { return Initialised(sheet.Active()); },
        [&]
        {
            small = WizSaveShot(sheet, "wizard_modal.png");
            cancelSmall = WizChildRect(sheet, sheet.GetButton(IDCANCEL));
            CRect window;
            sheet.GetWindowRect(&window);
            sheet.GetWidget()->resize(sheet.GetWidget()->width() + 120, sheet.GetWidget()->height() + 80);
            WaitFor([&] { return WizChildRect(sheet, sheet.GetButton(IDCANCEL)) != cancelSmall; }, 3000);
            WaitFor([] { return false; }, 200);
            large = WizSaveShot(sheet, "wizard_modal_grown.png");
            cancelLarge = WizChildRect(sheet, sheet.GetButton(IDCANCEL));
            sheet.GetClientRect(&client);
            sheet.EndDialog(IDCANCEL);
        });
    ASSERT_FALSE(large.isNull());
    // Cancel follows the lower right corner as the sheet grows.
    EXPECT_EQ(cancelLarge.left - cancelSmall.left, 120);
    EXPECT_EQ(cancelLarge.top - cancelSmall.top, 80);
    EXPECT_GT(cancelLarge.left, client.Width() / 2);
    EXPECT_GT(cancelLarge.top, client.Height() / 2);
    EXPECT_GT(WizInkPixels(large, cancelLarge), 0);
    const CRect grip(client.right - GetSystemMetrics(SM_CXHSCROLL), client.bottom - GetSystemMetrics(SM_CYVSCROLL),
                     client.right, client.bottom);
    EXPECT_EQ(sheet.GetSizeGripRect(), grip);
    const QRgb shadow = QColor(GetRValue(GetSysColor(COLOR_BTNSHADOW)), GetGValue(GetSysColor(COLOR_BTNSHADOW)),
                               GetBValue(GetSysColor(COLOR_BTNSHADOW)))
                            .rgb();
    int ridges = 0;
    for (int y = grip.top; y < grip.bottom; ++y)
        for (int x = grip.left; x < grip.right; ++x)
            ridges += large.pixel(x, y) == shadow ? 1 : 0;
    EXPECT_GT(ridges, 0) << "the grip's ridges are in the corner";
}
