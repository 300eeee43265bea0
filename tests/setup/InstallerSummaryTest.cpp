// The wizard's Summary page on the real host dialog and sheet: what it shows for each
// install type, the thread limit and the hosts' release check at Finish.
#include "InstallerPagesFixture.h"

#include "CListCtrl.h"
#include "InstallSummaryPage.h"
#include "PumpUntil.h"
#include "VantrelSetupApp.h"
#include "globals.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolTip>

namespace
{
class InstallerSummaryTest : public InstallerPagesFixture
{
protected:
    void SetUp() override
    {
        InstallerPagesFixture::SetUp();
        UseStartPage();
        CInstallWizardSheet::SetStatusDialogRunner([this](CInstallWizardSheet&) { ++m_finishes; });
        ASSERT_TRUE(m_dir.isValid());
    }
    // From the agreements through the client folder to the summary, with the settings a
    // test gives.
    void ToSummary(CInstallWizardSheetDlg& host)
    {
        ToLicense(host);
        AcceptAll(host);
        Next(host);
        ASSERT_EQ(ActiveTitle(host), "Client Options");
        host.GetSheet()->GetWizData()->m_strClientDir = CString(m_dir.filePath("client"));
        Next(host);
        ASSERT_EQ(ActiveTitle(host), "Summary");
    }
    // To the summary of a server and client install of one image.
    void ToServerSummary(CInstallWizardSheetDlg& host)
    {
        CVantrelWizData& data = *host.GetSheet()->GetWizData();
        data.m_vecComponents = {"740VK250612"};
        data.m_nInstallType = 0;
        ToSummary(host);
    }
    static CString TextOf(CWnd& page, UINT id)
    {
        CString text;
        page.GetDlgItem(static_cast<int>(id))->GetWindowText(text);
        return text;
    }
    static void Finish(CInstallWizardSheetDlg& host) { Click(*host.GetSheet(), ID_WIZFINISH); }
    static void FinishAnswering(CInstallWizardSheetDlg& host, UINT answer)
    {
        Answering(host, answer, [&] { Finish(host); });
    }

    QTemporaryDir m_dir;
    int m_finishes = 0;
};

TEST_F(InstallerSummaryTest, EachInstallTypeShowsWhatGoesWhere)
{
    struct Case
    {
        int type;
        bool images;
        const char* text1;
        const char* client;
        bool lists;
    };
    const Case cases[] = {
        {2, true, "No server images have been selected to be installed", "Client C01020 will be installed", false},
        {0, false, "No server images have been selected to be installed", "Client C01020 will be installed", false},
        {1, true, "Components to install:", "", true},
        {0, true, "Components to install:", "Client C01020 will be installed", true},
    };
    for (const Case& c : cases)
    {
        CInstallWizardSheetDlg dialog(&m_commandLine);
        RunWizard(dialog,
                  [&](CInstallWizardSheetDlg& host)
                  {
                      CVantrelWizData& data = *host.GetSheet()->GetWizData();
                      data.m_strBuildText = "C01020";
                      if (c.images)
                          data.m_vecComponents = {"740VK250612", "740BA250101"};
                      data.m_vecSystems = {"HOSTA (Alpha)"};
                      ToSummary(host);
                      data.m_nInstallType = c.type;
                      Back(host);
                      Next(host);
                      CVantrelWizPage& page = *Active(host);
                      EXPECT_EQ(TextOf(page, IDC_SUMMARY_TEXT1), CString(c.text1)) << c.type;
                      EXPECT_EQ(TextOf(page, IDC_SUMMARY_CLIENT), CString(c.client)) << c.type;
                      for (UINT id : {IDC_SUMMARY_COMPONENTS, IDC_SUMMARY_SYSTEMS, IDC_SUMMARY_THREADS})
                          EXPECT_EQ(Control(page, id)->isVisible(), c.lists) << c.type << " " << id;
                      auto& components = *dynamic_cast<CListCtrl*>(page.GetDlgItem(IDC_SUMMARY_COMPONENTS));
                      auto& systems = *dynamic_cast<CListCtrl*>(page.GetDlgItem(IDC_SUMMARY_SYSTEMS));
                      EXPECT_EQ(systems.GetItemCount(), 1);
                      EXPECT_EQ(systems.GetItemText(0, 0), CString("HOSTA (Alpha)"));
                      if (!c.lists)
                          return;
                      ASSERT_EQ(components.GetItemCount(), 2);
                      EXPECT_EQ(components.GetItemText(1, 0), CString("V7R4M0"));
                      EXPECT_EQ(components.GetItemText(1, 1), GetComponentName(GetComponentType("BA")));
                      EXPECT_EQ(components.GetItemText(1, 2), CString("250101"));
                  });
    }
}

TEST_F(InstallerSummaryTest, TheThreadLimitMustBeFromOneToFifty)
{
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ToServerSummary(host);
                  struct Case
                  {
                      const char* typed;
                      bool accepted;
                  };
                  int finishes = 0;
                  for (const Case& c : {Case{"0", false}, Case{"51", false}, Case{"", false}, Case{"x5", false},
                                        Case{"1", true}, Case{"50", true}, Case{"7x", true}})
                  {
                      host.SetError("", 0);
                      Type(*Active(host), IDC_SUMMARY_THREADS, c.typed);
                      Finish(host);
                      finishes += c.accepted ? 1 : 0;
                      EXPECT_EQ(m_finishes, finishes) << c.typed;
                      EXPECT_EQ(host.GetMessageText() ==
                                    CString("The maximum threads to use value must be between 1 and 50."),
                                !c.accepted)
                          << c.typed;
                      EXPECT_EQ(ActiveTitle(host), "Summary");
                  }
                  Type(*Active(host), IDC_SUMMARY_LOG_DIR, m_dir.filePath("logs/deeper"));
                  Finish(host);
                  EXPECT_TRUE(QFileInfo(m_dir.filePath("logs/deeper")).isDir());
              });
}

TEST_F(InstallerSummaryTest, ThePageLaysItsControlsOutInSeventeenRowsAtEverySize)
{
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ToServerSummary(host);
                  CWnd& page = *Active(host);
                  QWidget* window = page.GetWidget()->window();
                  for (const QSize grow : {QSize(0, 0), QSize(200, 170)})
                  {
                      const QSize before = page.GetWidget()->size();
                      window->resize(window->size() + grow);
                      ASSERT_TRUE(PumpUntil([&] { return page.GetWidget()->size() == before + grow; }));
                      QCoreApplication::processEvents();
                      const QRect area = page.GetWidget()->rect();
                      const auto place = [&](UINT id) { return Control(page, id)->geometry(); };
                      // The lists take six rows and four of the seventeen.
                      const double unit = (area.height() - 16) / 17.0;
                      EXPECT_NEAR(place(IDC_SUMMARY_COMPONENTS).height(), 6 * unit - 2, 2.0);
                      EXPECT_NEAR(place(IDC_SUMMARY_SYSTEMS).height(), 4 * unit - 2, 2.0);
                      EXPECT_NEAR(place(IDC_SUMMARY_SYSTEMS).top(), 8 + 10 * unit, 2.0);
                      // Alone on its row a control spans the page; the shared rows split it.
                      for (UINT id : {IDC_INSTALL_PAGE_LABEL, IDC_SUMMARY_COMPONENTS, IDC_SUMMARY_SYSTEMS,
                                      IDC_SUMMARY_CLIENT, IDC_SUMMARY_LOG_DIR})
                          EXPECT_NEAR(place(id).right(), area.width() - 9, 1.0) << id;
                      EXPECT_EQ(place(IDC_SUMMARY_THREADS).top(), place(IDC_SUMMARY_THREADS_LABEL).top());
                      EXPECT_LT(place(IDC_SUMMARY_THREADS_LABEL).right(), place(IDC_SUMMARY_THREADS).left());
                      EXPECT_LT(place(IDC_SUMMARY_TEXT2).right(), place(IDC_SUMMARY_THREADS_LABEL).left());
                      EXPECT_EQ(place(IDC_SUMMARY_LOG_DIR).top(), place(IDC_SUMMARY_LOG_DIR_LABEL).top());
                  }
              });
}

// Counts the tip requests a control gets; installed after the page's own filter, it sees
// them first.
class TipRequests : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_count += event->type() == QEvent::ToolTip ? 1 : 0;
        return false;
    }
    int m_count = 0;
};

TEST_F(InstallerSummaryTest, ATipShowsOnHoverWithItsLineBreaksUnlessTheProgramHidesTips)
{
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ToServerSummary(host);
                  auto& page = dynamic_cast<CInstallSummaryPage&>(*Active(host));
                  // Tips show over the active window only.
                  QWidget* window = page.GetWidget()->window();
                  window->activateWindow();
                  ASSERT_TRUE(PumpUntil([&] { return window->isActiveWindow(); }));
                  const auto hover = [&](UINT id)
                  {
                      QToolTip::hideText();
                      PumpUntil([] { return !QToolTip::isVisible(); });
                      QWidget* control = Control(page, id);
                      const QPoint at = control->mapTo(window, control->rect().center());
                      QTest::mouseMove(window->windowHandle(), at + QPoint(1, 0));
                      QTest::mouseMove(window->windowHandle(), at);
                      return control;
                  };
                  hover(IDC_SUMMARY_THREADS);
                  ASSERT_TRUE(PumpUntil([] { return QToolTip::isVisible(); }));
                  EXPECT_EQ(QToolTip::text(), QStringLiteral("This is the maximum number of threads the installer will "
                                                             "use when installing the Vantrel server builds."));
                  // Two blanks break the tip's line.
                  page.AddToolTip(IDC_SUMMARY_LOG_DIR, "Where the logs go.  One file per system and component.");
                  hover(IDC_SUMMARY_LOG_DIR);
                  ASSERT_TRUE(PumpUntil([] { return QToolTip::isVisible(); }));
                  EXPECT_EQ(QToolTip::text(), QStringLiteral("Where the logs go.\nOne file per system and component."));
                  // Hidden tips: the request comes and no tip shows.
                  g_bHideGUITips = 1;
                  TipRequests requests;
                  Control(page, IDC_SUMMARY_THREADS)->installEventFilter(&requests);
                  hover(IDC_SUMMARY_THREADS);
                  EXPECT_TRUE(PumpUntil([&] { return requests.m_count > 0; }));
                  QCoreApplication::processEvents();
                  EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
                  Control(page, IDC_SUMMARY_THREADS)->removeEventFilter(&requests);
                  g_bHideGUITips = 0;
              });
    g_bHideGUITips = 0;
}

TEST_F(InstallerSummaryTest, HostsThatCannotTakeTheImagesAreNamedOnceAndNoKeepsThePage)
{
    SetClientAccessProduct("4163-RW5");
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  CVantrelWizData& data = *host.GetSheet()->GetWizData();
                  data.m_vecAvailableImages = {"740VK250612"};
                  data.m_vecComponents = {"740VK250612", "740BA250101"};
                  data.m_vecSystems = {"nohost-a.invalid", "nohost-b.invalid (Beta)"};
                  ToLicense(host);
                  AcceptAll(host);
                  Next(host);
                  ASSERT_EQ(ActiveTitle(host), "Options");
                  Click(*Active(host), IDC_OPTIONS_CLIENT_ONLY);
                  Next(host);
                  data.m_strClientDir = CString(m_dir.filePath("client"));
                  Next(host);
                  ASSERT_EQ(ActiveTitle(host), "Summary");
                  // Client only lists no images, yet the systems are checked.
                  data.m_nInstallType = 0;
                  Back(host);
                  Next(host);
                  FinishAnswering(host, CVantrelDlg::kNoId);
                  EXPECT_EQ(m_finishes, 0);
                  EXPECT_EQ(ActiveTitle(host), "Summary");
                  const CString text = host.GetMessageText();
                  EXPECT_EQ(text.Find("The following system(s) either are at an unsuppported Vantrel release"), 0);
                  EXPECT_GT(text.Find("\r\n\r\nnohost-a.invalid (), \r\nnohost-b.invalid (Beta) (), \r\n\r\n\r\nDo you "
                                      "wish to continue anyway?"),
                            0)
                      << text.ToStdString();
                  FinishAnswering(host, CVantrelDlg::kYesId);
                  EXPECT_EQ(m_finishes, 1);
              });
}
} // namespace
