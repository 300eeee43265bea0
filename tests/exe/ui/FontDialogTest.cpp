// The program's font dialog on its template: the face filter, the sample, the size
// check at OK, and the font object that runs it.
#include "CComboBox.h"
#include "DialogTestSupport.h"
#include "PumpUntil.h"
#include "UiIds.h"
#include "UiResourceIds.h"
#include "VantrelCStatic.h"
#include "VantrelFont.h"
#include "VantrelFontDlg.h"
#include "VantrelPreferences.h"

#include "Screen.h"

#include <QtCore/QTimer>
#include <QtGui/QFontDatabase>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <functional>

namespace
{
// One 1024 x 768 monitor whose work area leaves 40 px to a panel at the bottom.
class FontDialogDesktop : public platform::IScreenService
{
public:
    RECT Desktop() override { return RECT{0, 0, 1024, 768}; }
    RECT WorkArea() override { return RECT{0, 0, 1024, 728}; }
    std::vector<platform::MonitorInfo> Monitors() override { return {{Desktop(), WorkArea(), true}}; }
    int LogicalDpiX() override { return 96; }
    int LogicalDpiY() override { return 96; }
};

struct FontDialogTest : DialogFixture
{
    void TearDown() override { CVantrelFont::SetFontDialog({}); }

    // Runs the dialog with the step applied once its loop runs; the dialog's result.
    static INT_PTR Run(CVantrelFontDlg& dialog, const std::function<void(CVantrelFontDlg&)>& step)
    {
        QTimer::singleShot(0,
                           [&dialog, step]
                           {
                               step(dialog);
                               if (dialog.GetSafeHwnd() && dialog.IsWindowVisible())
                                   dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
                           });
        return dialog.DoModal();
    }
    static CComboBox* Box(CVantrelFontDlg& dialog, int id) { return dynamic_cast<CComboBox*>(dialog.GetDlgItem(id)); }
    static std::vector<CString> Faces(CVantrelFontDlg& dialog)
    {
        std::vector<CString> faces;
        CComboBox* box = Box(dialog, IDC_FONT_FACE);
        for (int i = 0; box && i < box->GetCount(); ++i)
        {
            CString face;
            box->GetLBText(i, face);
            faces.push_back(face);
        }
        return faces;
    }
    static void Choose(CVantrelFontDlg& dialog, const char* face, const char* size)
    {
        CComboBox* faces = Box(dialog, IDC_FONT_FACE);
        faces->SetCurSel(faces->FindStringExact(-1, face));
        dialog.GetDlgItem(IDC_FONT_SIZE)->SetWindowText(size);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
    }
    // The font dialog on show.
    static CVantrelFontDlg* ShownDialog()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<CVantrelFontDlg*>(CWnd::FromWidget(widget)); dialog && widget->isVisible())
                return dialog;
        return nullptr;
    }
    // Applies the step to the font dialog once it shows.
    static void WhenShown(std::function<void(CVantrelFontDlg&)> step)
    {
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout,
                         [timer, step]
                         {
                             if (CVantrelFontDlg* dialog = ShownDialog())
                             {
                                 timer->stop();
                                 timer->deleteLater();
                                 step(*dialog);
                             }
                         });
        timer->start();
    }
    static bool HasFamilies()
    {
        const QStringList families = QFontDatabase::families();
        return families.contains("DejaVu Sans") && families.contains("DejaVu Sans Mono");
    }
    static CString MessageBarText(CVantrelFontDlg& dialog)
    {
        auto* bar = dynamic_cast<CVantrelCStatic*>(dialog.GetDlgItem(ID_MESSAGE_BAR));
        return bar && bar->IsWindowVisible() ? bar->GetText() : CString();
    }

    LOGFONT initial = []
    {
        LOGFONT font;
        font.lfHeight = -12;
        font.lfWeight = FW_NORMAL;
        std::strcpy(font.lfFaceName, "DejaVu Sans");
        return font;
    }();
};
} // namespace

TEST_F(FontDialogTest, CaptionBarReplacesTheSystemCaptionAndMaximisedFillsTheWorkArea)
{
    FontDialogDesktop desktop;
    platform::SetScreenService(&desktop);
    CVantrelFontDlg dialog(&initial, nullptr, FALSE);
    CRect maximised;
    Run(dialog,
        [&](CVantrelFontDlg& shown)
        {
            EXPECT_FALSE(shown.GetStyle() & WS_CAPTION);
            CVantrelMFCCaptionBar& bar = shown.m_wndCaptionBar;
            ASSERT_TRUE(bar.GetSafeHwnd());
            EXPECT_EQ(shown.GetDlgItem(static_cast<int>(CVantrelMFCCaptionBar::kBarId)), &bar);
            EXPECT_EQ(bar.GetText(), "Set Font");
            EXPECT_EQ(bar.GetCaptionButtonCommand(0), static_cast<UINT>(IDCANCEL));
            EXPECT_EQ(bar.GetCaptionButtonCommand(1), CVantrelMFCCaptionBar::kMaximizeCommand);
            EXPECT_EQ(bar.GetCaptionButtonCommand(2), CVantrelMFCCaptionBar::kMinimizeCommand);
            CRect window;
            shown.GetWindowRect(&window);
            CRect barRect;
            bar.GetWindowRect(&barRect);
            EXPECT_EQ(barRect.Width(), window.Width() - 16);
            CRect face;
            shown.GetDlgItem(IDC_FONT_FACE)->GetWindowRect(&face);
            EXPECT_GE(face.top, barRect.bottom) << "the controls sit below the caption bar";

            // The maximise button, clicked as the mouse does.
            const CRect button = bar.GetCaptionElement(1).m_rect;
            const QPoint at(button.CenterPoint().x, button.CenterPoint().y);
            QTest::mouseMove(bar.GetWidget(), at);
            QTest::mouseClick(bar.GetWidget(), Qt::LeftButton, Qt::NoModifier, at);
            WaitFor(
                [&]
                {
                    shown.GetWindowRect(&maximised);
                    return maximised == CRect(0, 0, 1024, 726);
                });
            shown.GetWindowRect(&maximised);
            bar.GetWindowRect(&barRect);
            EXPECT_EQ(barRect.Width(), 1024 - 16) << "the bar follows the new width";
        });
    platform::SetScreenService(nullptr);
    EXPECT_EQ(maximised, CRect(0, 0, 1024, 726)) << "the work area less 2 px at the bottom";
}

TEST_F(FontDialogTest, AClickOnTheDialogClearsTheMessageBar)
{
    if (!HasFamilies())
        GTEST_SKIP() << "the DejaVu faces are not installed";
    CVantrelFontDlg dialog(&initial, nullptr, FALSE);
    CString before;
    CString after;
    Run(dialog,
        [&](CVantrelFontDlg& shown)
        {
            Choose(shown, "DejaVu Sans", "abc");
            before = MessageBarText(shown);
            // Just left of the face box, where no control is.
            CRect window;
            shown.GetWindowRect(&window);
            CRect face;
            shown.GetDlgItem(IDC_FONT_FACE)->GetWindowRect(&face);
            QTest::mouseClick(shown.GetWidget()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(face.left - window.left - 3, face.CenterPoint().y - window.top));
            QCoreApplication::processEvents();
            after = MessageBarText(shown);
        });
    EXPECT_EQ(before, "Size must be between 6 - 20");
    EXPECT_EQ(after, "");
}

TEST_F(FontDialogTest, OkTakesOnlyWholeSizesFromSixToTwenty)
{
    if (!HasFamilies())
        GTEST_SKIP() << "the DejaVu faces are not installed";
    struct Case
    {
        const char* size;
        bool accepted;
    };
    for (const Case c : {Case{"21", false}, Case{"10.5", false}, Case{"5", false}, Case{"size", false}, Case{"", false},
                         Case{"2147483648", false}, Case{"4294967302", false}, Case{"6", true}, Case{"20", true}})
    {
        CVantrelFontDlg dialog(&initial, nullptr, FALSE);
        CString message;
        const INT_PTR result = Run(dialog,
                                   [&](CVantrelFontDlg& shown)
                                   {
                                       Choose(shown, "DejaVu Sans", c.size);
                                       if (shown.GetSafeHwnd())
                                           message = MessageBarText(shown);
                                   });
        if (c.accepted)
        {
            EXPECT_EQ(result, IDOK) << c.size;
            EXPECT_EQ(dialog.GetSize(), std::atoi(c.size) * 10);
            LOGFONT chosen;
            dialog.GetCurrentFont(&chosen);
            EXPECT_STREQ(chosen.lfFaceName, "DejaVu Sans");
            EXPECT_GT(dialog.m_nHeight, 0) << "measured at OK";
            EXPECT_EQ(dialog.m_bFixedPitch, 0);
        }
        else
        {
            EXPECT_EQ(result, IDCANCEL) << c.size << ": the dialog stayed open";
            EXPECT_EQ(message, "Size must be between 6 - 20") << c.size;
        }
    }
}

TEST_F(FontDialogTest, FaceListHoldsOneKindOfFaceAndTheSampleFollows)
{
    if (!HasFamilies())
        GTEST_SKIP() << "the DejaVu faces are not installed";
    for (const BOOL fixedPitch : {TRUE, FALSE})
    {
        CVantrelFontDlg dialog(&initial, nullptr, fixedPitch);
        std::vector<CString> faces;
        CString title;
        CString sample;
        QColor noteColor;
        Run(dialog,
            [&](CVantrelFontDlg& shown)
            {
                faces = Faces(shown);
                shown.GetWindowText(title);
                QWidget* note = shown.GetDlgItem(static_cast<int>(IDC_FONT_NOTE))->GetWidget();
                note->grab();
                noteColor = note->palette().color(QPalette::WindowText);
                CWnd* box = shown.GetDlgItem(IDC_FONT_SAMPLE);
                PumpUntil(
                    [&]
                    {
                        box->GetWindowText(sample);
                        return !sample.IsEmpty();
                    });
            });
        const bool hasMono = std::find(faces.begin(), faces.end(), CString("DejaVu Sans Mono")) != faces.end();
        const bool hasSans = std::find(faces.begin(), faces.end(), CString("DejaVu Sans")) != faces.end();
        EXPECT_EQ(hasMono, fixedPitch != FALSE);
        EXPECT_EQ(hasSans, fixedPitch == FALSE);
        EXPECT_EQ(title, "Set Font");
        EXPECT_EQ(sample, "AaBbCcZz 0123456789");
        EXPECT_EQ(noteColor, QColor(0, 0, 255)) << "the note beside the face box is blue";
    }
}

TEST_F(FontDialogTest, FontObjectTakesTheConfirmedFont)
{
    if (!HasFamilies())
        GTEST_SKIP() << "the DejaVu faces are not installed";
    InstallFontDialog();
    CVantrelFont font;
    font.Load("FixedFont", FALSE, 96);
    font.m_clrFont = 0x00FF00;
    WhenShown([](CVantrelFontDlg& dialog) { Choose(dialog, "DejaVu Sans Mono", "14"); });
    ASSERT_TRUE(font.ChangeFontUsingDialog(nullptr, TRUE));
    EXPECT_STREQ(font.m_logFont.lfFaceName, "DejaVu Sans Mono");
    EXPECT_EQ(font.m_nPointSize, 14);
    EXPECT_EQ(font.m_clrFont, 0x00FF00u) << "the template has no colour box: the colour stays";
    EXPECT_EQ(CVantrelPreferences::GetInt("OverrideFont", 0), 1);
    EXPECT_EQ(CVantrelPreferences::GetString("FixedFontSize", ""), "14");

    WhenShown([](CVantrelFontDlg& dialog) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED)); });
    EXPECT_FALSE(font.ChangeFontUsingDialog(nullptr, TRUE));
    EXPECT_EQ(font.m_nPointSize, 14) << "cancelled: unchanged";
}

TEST_F(FontDialogTest, ScriptNamesGiveTheirCharacterSets)
{
    EXPECT_EQ(CFontDialog::CharSetOfScript("Western"), 0);
    EXPECT_EQ(CFontDialog::CharSetOfScript("greek"), 161);
    EXPECT_EQ(CFontDialog::CharSetOfScript("Eastern Europe"), 238);
    EXPECT_EQ(CFontDialog::CharSetOfScript("OEM/DOS"), 255);
    EXPECT_EQ(CFontDialog::CharSetOfScript("Klingon"), DEFAULT_CHARSET);
}
