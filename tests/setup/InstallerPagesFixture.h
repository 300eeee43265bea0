#pragma once
// The installer's real wizard with its own pages in the page table, the desktop opener
// recording what it is handed, and the client-access product as a test sets it.
#include "InstallerWizardFixture.h"

#include "CButton.h"
#include "InstallLicenseAgreementPage.h"
#include "InstallPageIds.h"
#include "InstallerPages.h"
#include "Shell.h"
#include "VantrelDlg.h"
#include "VantrelPreferences.h"
#include "VantrelWizData.h"

#include <QtWidgets/QLineEdit>

#include <functional>
#include <string>
#include <vector>

// The page before the licence agreements for the tests that start there.
class CPagesTestStartPage : public CTestWizardPage
{
    DECLARE_DYNAMIC(CPagesTestStartPage)
public:
    explicit CPagesTestStartPage(CVantrelWizData* data)
        : CTestWizardPage(data, "Start", RUNTIME_CLASS(CInstallLicenseAgreementPage), true)
    {
    }
};

class InstallerPagesFixture : public InstallerWizardFixture
{
protected:
    static constexpr UINT kStartTemplate = 9111;
    static constexpr const char* kClientAccessKey = "SOFTWARE\\KVD\\Ferrolink\\CurrentVersion";

    void SetUp() override
    {
        InstallerWizardFixture::SetUp();
        CInstallWizardSheet::ClearPages();
        RegisterInstallerPages();
        platform::SetDesktopOpener(
            [this](const std::string& target)
            {
                m_opened.push_back(target);
                return DWORD{0};
            });
        SetClientAccessProduct("");
    }
    void TearDown() override
    {
        platform::SetDesktopOpener(nullptr);
        SetClientAccessProduct("");
        InstallerWizardFixture::TearDown();
    }
    // The test page in the Welcome page's place.
    static void UseStartPage()
    {
        AddTestPageTemplate(kStartTemplate, 200, 120);
        CInstallWizardSheet::RegisterPage(
            1, [](CVantrelWizData* data) { return new CPagesTestStartPage(data); }, kStartTemplate);
    }
    static void SetClientAccessProduct(const CString& product)
    {
        CVantrelPreferences::SetString("ProductId", product, TRUE, HKEY_LOCAL_MACHINE, kClientAccessKey);
        CVantrelPreferences::ClearCaches();
    }
    static CVantrelWizPage* Active(CInstallWizardSheetDlg& dialog) { return dialog.GetSheet()->GetActivatedPage(); }
    static int CheckOf(CWnd& page, UINT id)
    {
        auto* button = dynamic_cast<CButton*>(page.GetDlgItem(static_cast<int>(id)));
        return button ? button->GetCheck() : -1;
    }
    // Next or Back, then the wait for the page shown to end its deferred first fill.
    static void Next(CInstallWizardSheetDlg& dialog)
    {
        Click(*dialog.GetSheet(), ID_WIZNEXT);
        WaitForActivePage(dialog);
    }
    static void Back(CInstallWizardSheetDlg& dialog)
    {
        Click(*dialog.GetSheet(), ID_WIZBACK);
        WaitForActivePage(dialog);
    }
    static void WaitForActivePage(CInstallWizardSheetDlg& dialog)
    {
        EXPECT_TRUE(PumpUntil([&] { return Active(dialog) && Active(dialog)->IsInitDone(); }));
    }
    static void ToLicense(CInstallWizardSheetDlg& dialog)
    {
        Next(dialog);
        ASSERT_EQ(ActiveTitle(dialog), "License Agreements");
    }
    static void AcceptAll(CInstallWizardSheetDlg& dialog) { Click(*Active(dialog), IDC_LICENSE_ACCEPT_ALL); }
    // The step runs while the question it raises in the host's message line is answered
    // by a click on Yes or No.
    static void Answering(CInstallWizardSheetDlg& dialog, UINT answer, const std::function<void()>& step)
    {
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout,
                         [&]
                         {
                             QWidget* button = Control(dialog, answer);
                             if (button && button->isVisible())
                             {
                                 timer.stop();
                                 QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                             }
                         });
        timer.start();
        step();
    }
    static void NextAnswering(CInstallWizardSheetDlg& dialog, UINT answer)
    {
        Answering(dialog, answer, [&] { Next(dialog); });
    }
    // The edit's text replaced by typing.
    static void TypeInto(QLineEdit* edit, const QString& text)
    {
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    static void Type(CWnd& page, UINT id, const QString& text) { TypeInto(qobject_cast<QLineEdit*>(Control(page, id)), text); }

    CVantrelCmdLineInfo m_commandLine;
    std::vector<std::string> m_opened;
};
