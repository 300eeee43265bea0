// The wizard's Advanced Options page on the real host dialog and sheet: one checked row
// per image, the selection it leaves, and the ASP limit.
#include "InstallerPagesFixture.h"

#include "CListCtrl.h"
#include "InstallServerComponentsPage.h"
#include "VirtualCheckBoxListCtrl.h"
#include "globals.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>

namespace
{
class CAdvancedTestStartPage : public CTestWizardPage
{
    DECLARE_DYNAMIC(CAdvancedTestStartPage)
public:
    explicit CAdvancedTestStartPage(CVantrelWizData* data)
        : CTestWizardPage(data, "Start", RUNTIME_CLASS(CInstallServerComponentsPage), true)
    {
    }
};
IMPLEMENT_DYNAMIC(CAdvancedTestStartPage, CVantrelWizPage)

class InstallerAdvancedTest : public InstallerPagesFixture
{
protected:
    void SetUp() override
    {
        InstallerPagesFixture::SetUp();
        AddTestPageTemplate(kStartTemplate, 200, 120);
        CInstallWizardSheet::RegisterPage(
            1, [](CVantrelWizData* data) { return new CAdvancedTestStartPage(data); }, kStartTemplate);
    }
    static void ToAdvanced(CInstallWizardSheetDlg& host)
    {
        CVantrelWizData& data = *host.GetSheet()->GetWizData();
        data.m_vecAvailableImages = {"730VK250612", "730BA250101", "740VK250612", "740BA250101"};
        data.m_vecSystems = {"nohost.invalid"};
        data.m_strASPLimit = "90";
        Next(host);
        ASSERT_EQ(ActiveTitle(host), "Advanced Options");
    }
    // The page's check-box list, whose ticks the checks read.
    static CVirtualCheckBoxListCtrl& Rows(CInstallWizardSheetDlg& host)
    {
        auto* rows = dynamic_cast<CVirtualCheckBoxListCtrl*>(Active(host)->GetDlgItem(IDC_COMPONENTS_LIST));
        EXPECT_NE(rows, nullptr);
        return *rows;
    }
    static int Checked(CInstallWizardSheetDlg& host)
    {
        return static_cast<int>(Rows(host).GetCheckedRows().size());
    }
    // A click on the row's box.
    static void ToggleRow(CInstallWizardSheetDlg& host, int row)
    {
        auto* view = qobject_cast<QAbstractItemView*>(Control(*Active(host), IDC_COMPONENTS_LIST));
        ASSERT_NE(view, nullptr);
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        QStyleOptionButton option;
        const int indicator = view->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, view);
        const QPoint box(cell.left() + indicator / 2 + 4, cell.center().y());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box);
    }
};

TEST_F(InstallerAdvancedTest, EveryImageIsACheckedRowAndTheCheckedRowsAreTheSelection)
{
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ToAdvanced(host);
                  CVantrelWizData& data = *host.GetSheet()->GetWizData();
                  ASSERT_EQ(Rows(host).GetItemCount(), 4);
                  EXPECT_EQ(Checked(host), 4);
                  EXPECT_EQ(Rows(host).GetItemText(2, 0), CString("V7R4M0"));
                  EXPECT_EQ(Rows(host).GetItemText(3, 1), GetComponentName(GetComponentType("BA")));
                  CString label;
                  Active(host)->GetDlgItem(IDC_INSTALL_PAGE_LABEL)->GetWindowText(label);
                  EXPECT_EQ(label.Find("Select below the desired components to install."), 0);

                  Click(*Active(host), IDC_COMPONENTS_UNCHECK_ALL);
                  EXPECT_EQ(Checked(host), 0);
                  Next(host);
                  EXPECT_EQ(host.GetMessageText(),
                            CString("At least one component in the list must be checked in order to continue."));
                  EXPECT_EQ(ActiveTitle(host), "Advanced Options");
                  Click(*Active(host), IDC_COMPONENTS_CHECK_ALL);
                  EXPECT_EQ(Checked(host), 4);

                  ToggleRow(host, 1);
                  EXPECT_EQ(Checked(host), 3);
                  // The space key ticks the current row as a click on its box does.
                  auto* view = qobject_cast<QAbstractItemView*>(Control(*Active(host), IDC_COMPONENTS_LIST));
                  ASSERT_NE(view, nullptr);
                  view->setFocus();
                  view->setCurrentIndex(view->model()->index(0, 0));
                  QTest::keyClick(view, Qt::Key_Space);
                  EXPECT_EQ(Checked(host), 2);
                  QTest::keyClick(view, Qt::Key_Space);
                  EXPECT_EQ(Checked(host), 3);
                  Next(host);
                  EXPECT_EQ(ActiveTitle(host), "Transfer Options");
                  EXPECT_EQ(data.m_vecComponents, (std::vector<CString>{"730VK250612", "740VK250612", "740BA250101"}));
                  // Coming back keeps the rows and their marks; the catalogue is not read again.
                  data.m_vecAvailableImages = {"750VK250612"};
                  Back(host);
                  EXPECT_EQ(Rows(host).GetItemCount(), 4);
                  EXPECT_EQ(Checked(host), 3);
              });
}

TEST_F(InstallerAdvancedTest, TheAspLimitMustBeFromFiftyToNinetyNine)
{
    struct Case
    {
        const char* typed;
        bool accepted;
    };
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ToAdvanced(host);
                  for (const Case& c : {Case{"49", false}, Case{"100", false}, Case{"", false}, Case{"x", false},
                                        Case{"50", true}, Case{"99", true}, Case{"7x", false}, Case{"75x", true}})
                  {
                      host.SetError("", 0);
                      Type(*Active(host), IDC_COMPONENTS_ASP_LIMIT, c.typed);
                      Next(host);
                      if (!c.accepted)
                      {
                          EXPECT_EQ(host.GetMessageText(), CString("The ASP limit value must be between 50 and 99.")) << c.typed;
                          EXPECT_EQ(ActiveTitle(host), "Advanced Options") << c.typed;
                          continue;
                      }
                      EXPECT_EQ(ActiveTitle(host), "Transfer Options") << c.typed;
                      Back(host);
                      ASSERT_EQ(ActiveTitle(host), "Advanced Options");
                  }
              });
}
} // namespace
