// Property sheets: pages built on first activation, tabs in normal mode, and the
// wizard mode's Back, Next, Finish and Cancel shown and enabled as the pages set them.
#include "CButton.h"
#include "CPropertySheet.h"
#include "CTabCtrl.h"
#include "ResourceLibrary.h"
#include "SampleResourceIds.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtGui/QImage>
#include <QtWidgets/QTabBar>

#include <gmock/gmock.h>

namespace
{
class CSamplePage : public CPropertyPage
{
public:
    CSamplePage(UINT templateId, DWORD buttons) : CPropertyPage(templateId), m_dwButtons(buttons) {}
    int m_iActivations = 0;
    bool m_bRefuseLeave = false;
    int m_iValue = 0;

    BOOL OnSetActive() override
    {
        ++m_iActivations;
        if (GetSheet()->IsWizard())
            GetSheet()->SetWizardButtons(m_dwButtons);
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override { return m_bRefuseLeave ? FALSE : CPropertyPage::OnKillActive(); }

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        if (m_nIDTemplate == IDD_SAMPLE_PAGE2)
            DDX_Text(dx, IDC_PAGE_VALUE, m_iValue);
    }

private:
    DWORD m_dwButtons;
};

// A page whose OK or Cancel closes its modeless sheet, as an application's pages do.
class CClosingPage : public CSamplePage
{
public:
    using CSamplePage::CSamplePage;
    int m_iCancels = 0;
    int m_iOKs = 0;
    void OnCancel() override
    {
        ++m_iCancels;
        GetSheet()->DestroyWindow();
    }
    void OnOK() override
    {
        ++m_iOKs;
        GetSheet()->DestroyWindow();
    }
};

// A modeless sheet that deletes itself when its window goes.
class CSelfDeletingSheet : public CPropertySheet
{
public:
    CSelfDeletingSheet(bool& deleted) : CPropertySheet("Modeless"), m_bDeleted(deleted) {}

protected:
    void PostNcDestroy() override
    {
        m_bDeleted = true;
        delete this;
    }

private:
    bool& m_bDeleted;
};

struct ButtonState
{
    bool backShown, backEnabled, nextShown, nextEnabled, finishShown, finishEnabled;
    bool operator==(const ButtonState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ButtonState& s)
{
    return out << "back " << s.backShown << s.backEnabled << " next " << s.nextShown << s.nextEnabled << " finish "
               << s.finishShown << s.finishEnabled;
}

ButtonState Buttons(CPropertySheet& sheet)
{
    auto shown = [&sheet](UINT id) { return sheet.GetButton(id)->IsWindowVisible() != FALSE; };
    auto enabled = [&sheet](UINT id) { return sheet.GetButton(id)->IsWindowEnabled() != FALSE; };
    return ButtonState{shown(ID_WIZBACK), enabled(ID_WIZBACK),     shown(ID_WIZNEXT),
                       enabled(ID_WIZNEXT), shown(ID_WIZFINISH), enabled(ID_WIZFINISH)};
}

void Click(CPropertySheet& sheet, UINT id) { QTest::mouseClick(sheet.GetButton(id)->GetWidget(), Qt::LeftButton); }

struct PropertySheetTest : ::testing::Test
{
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(resources::LoadResourceLibrary(
            QCoreApplication::applicationDirPath() + "/libVantrelSampleMRI.so", error));
    }
    static void TearDownTestSuite() { resources::UnloadResourceLibrary(); }

    CSamplePage first{IDD_SAMPLE_PAGE1, PSWIZB_NEXT};
    CSamplePage second{IDD_SAMPLE_PAGE2, PSWIZB_BACK | PSWIZB_NEXT};
    CSamplePage third{IDD_SAMPLE_PAGE3, PSWIZB_BACK | PSWIZB_FINISH};
};
} // namespace

TEST_F(PropertySheetTest, WizardGoesNextAndBackThroughThreePagesWithTheButtonsAsSet)
{
    CPropertySheet sheet("Wizard");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.AddPage(&third);
    sheet.SetWizardMode();
    std::vector<ButtonState> seen;
    std::vector<int> pages;
    bool thirdBuiltEarly = true;
    QTimer::singleShot(0, [&] {
        auto note = [&] {
            seen.push_back(Buttons(sheet));
            pages.push_back(sheet.GetActiveIndex());
        };
        EXPECT_FALSE(sheet.GetTabControl()->IsWindowVisible()) << "a wizard shows no tabs";
        thirdBuiltEarly = third.GetSafeHwnd() != nullptr;
        note();
        Click(sheet, ID_WIZNEXT);
        note();
        Click(sheet, ID_WIZNEXT);
        note();
        Click(sheet, ID_WIZBACK);
        note();
        Click(sheet, ID_WIZNEXT);
        note();
        Click(sheet, ID_WIZFINISH);
    });
    EXPECT_EQ(sheet.DoModal(), static_cast<INT_PTR>(ID_WIZFINISH));
    EXPECT_FALSE(thirdBuiltEarly) << "pages are built on first activation";
    EXPECT_THAT(pages, ::testing::ElementsAre(0, 1, 2, 1, 2));
    const ButtonState firstPage{true, false, true, true, false, false};
    const ButtonState middlePage{true, true, true, true, false, false};
    const ButtonState lastPage{true, true, false, false, true, true};
    EXPECT_THAT(seen, ::testing::ElementsAre(firstPage, middlePage, lastPage, middlePage, lastPage));
    EXPECT_EQ(third.m_iActivations, 2);
    EXPECT_EQ(first.m_iActivations, 1);
}

TEST_F(PropertySheetTest, PagesThatRefuseToLeaveKeepTheSheetOnThemAndCancelEnds)
{
    CPropertySheet sheet("Wizard");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.AddPage(&third);
    sheet.SetWizardMode();
    std::vector<int> pages;
    QTimer::singleShot(0, [&] {
        Click(sheet, ID_WIZNEXT);
        second.SetDlgItemText(IDC_PAGE_VALUE, "x1");
        Click(sheet, ID_WIZNEXT);
        pages.push_back(sheet.GetActiveIndex()) ;
        second.SetDlgItemText(IDC_PAGE_VALUE, "41");
        second.m_bRefuseLeave = true;
        Click(sheet, ID_WIZNEXT);
        pages.push_back(sheet.GetActiveIndex());
        second.m_bRefuseLeave = false;
        Click(sheet, ID_WIZNEXT);
        pages.push_back(sheet.GetActiveIndex());
        QTest::keyClick(sheet.GetButton(IDCANCEL)->GetWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_THAT(pages, ::testing::ElementsAre(1, 1, 2)) << "a bad number and a refusal keep the page";
    EXPECT_EQ(second.m_iValue, 41);
    EXPECT_EQ(second.GetSafeHwnd(), nullptr);
}

TEST_F(PropertySheetTest, NormalSheetShowsTabsAndSwitchesPagesByTab)
{
    CPropertySheet sheet("Options");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    ASSERT_TRUE(sheet.Create());
    CTabCtrl* tabs = sheet.GetTabControl();
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->IsWindowVisible());
    EXPECT_EQ(tabs->GetItemCount(), 2);
    EXPECT_EQ(tabs->GetItemText(0), "First");
    EXPECT_EQ(second.GetSafeHwnd(), nullptr);
    qobject_cast<QTabBar*>(tabs->GetWidget())->setCurrentIndex(1);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_NE(second.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(second.IsWindowVisible());
    EXPECT_FALSE(first.IsWindowVisible());
    EXPECT_NE(sheet.GetButton(IDOK), nullptr);
    EXPECT_EQ(sheet.GetButton(ID_WIZNEXT), nullptr);
    sheet.DestroyWindow();
    EXPECT_EQ(first.GetSafeHwnd(), nullptr);
}

TEST_F(PropertySheetTest, AChildSheetPaintsItsOwnBackgroundOverItsParent)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 700), nullptr, 0));
    QWidget* hostWidget = host.GetWidget();
    // A red window below the sheet, as another frame lies below a sheet's frame.
    auto* below = new QWidget(hostWidget);
    QPalette palette = below->palette();
    palette.setColor(QPalette::Window, Qt::red);
    below->setPalette(palette);
    below->setAutoFillBackground(true);
    below->setGeometry(hostWidget->rect());
    CPropertySheet sheet("Options");
    sheet.AddPage(&first);
    ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE));
    host.ShowWindow(SW_SHOW);
    CRect area;
    sheet.GetClientRect(&area);
    // Below the buttons' row, at the sheet's right edge: no control covers it.
    const QImage image = hostWidget->grab().toImage();
    const QPoint blank(area.right - 2, area.bottom - 2);
    ASSERT_TRUE(image.rect().contains(blank));
    EXPECT_NE(image.pixelColor(blank), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(blank), sheet.GetWidget()->palette().color(QPalette::Window));
    sheet.DestroyWindow();
    host.DestroyWindow();
}

// A modeless sheet that owns its pages, as the program's sheets do: the first page's OK closes
// it, which frees both pages with it.
struct OwnedPageCounts
{
    int oks = 0;
    int applies = 0;
    bool deleted = false;
};

class CCountingPage : public CSamplePage
{
public:
    CCountingPage(UINT templateId, OwnedPageCounts& counts, bool closes)
        : CSamplePage(templateId, 0), m_counts(counts), m_bCloses(closes)
    {
    }
    void OnOK() override
    {
        ++m_counts.oks;
        if (m_bCloses)
            GetSheet()->DestroyWindow();
    }
    BOOL OnApply() override
    {
        ++m_counts.applies;
        return TRUE;
    }

private:
    OwnedPageCounts& m_counts;
    bool m_bCloses;
};

class COwningSheet : public CPropertySheet
{
public:
    explicit COwningSheet(OwnedPageCounts& counts)
        : CPropertySheet("Owning"), m_closing(IDD_SAMPLE_PAGE1, counts, true), m_after(IDD_SAMPLE_PAGE2, counts, false),
          m_counts(counts)
    {
        AddPage(&m_closing);
        AddPage(&m_after);
    }

protected:
    void PostNcDestroy() override
    {
        m_counts.deleted = true;
        delete this;
    }

private:
    CCountingPage m_closing;
    CCountingPage m_after;
    OwnedPageCounts& m_counts;
};

// OK on a sheet whose page closes it in its OK: the round ends there, and neither the closing
// page's Apply nor the other page is reached after they were freed.
TEST_F(PropertySheetTest, APageThatClosesItsOwningSheetOnOKIsNotAppliedAfterItIsFreed)
{
    OwnedPageCounts counts;
    auto* sheet = new COwningSheet(counts);
    ASSERT_TRUE(sheet->Create());
    qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget())->setCurrentIndex(1);
    qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget())->setCurrentIndex(0);
    Click(*sheet, IDOK);
    EXPECT_TRUE(counts.deleted);
    EXPECT_EQ(counts.oks, 1);
    EXPECT_EQ(counts.applies, 0);
}

// OK and Cancel go to every built page; a page that closes the sheet ends the round there,
// and nothing of the deleted sheet is touched after it (the sanitizer stage sees any).
TEST_F(PropertySheetTest, APageThatClosesItsModelessSheetOnOKOrCancelEndsTheRound)
{
    for (const UINT button : {IDOK, IDCANCEL})
    {
        SCOPED_TRACE(button == IDOK ? "OK" : "Cancel");
        CClosingPage closing{IDD_SAMPLE_PAGE1, 0};
        CSamplePage after{IDD_SAMPLE_PAGE2, 0};
        bool deleted = false;
        auto* sheet = new CSelfDeletingSheet(deleted);
        sheet->AddPage(&closing);
        sheet->AddPage(&after);
        ASSERT_TRUE(sheet->Create());
        // Both pages built: the second by its tab.
        qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget())->setCurrentIndex(1);
        ASSERT_NE(after.GetSafeHwnd(), nullptr);
        qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget())->setCurrentIndex(0);
        Click(*sheet, button);
        EXPECT_TRUE(deleted);
        EXPECT_EQ(button == IDOK ? closing.m_iOKs : closing.m_iCancels, 1);
        EXPECT_EQ(closing.GetSafeHwnd(), nullptr);
        EXPECT_EQ(after.GetSafeHwnd(), nullptr);
    }
}
