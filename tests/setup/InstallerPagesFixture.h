#pragma once
// The installer's real wizard with its own pages in the page table, the desktop opener
// recording what it is handed, and the client-access product as a test sets it.
#include "InstallerWizardFixture.h"

#include "CButton.h"
#include "ConnectionRecords.h"
#include "HostSimFixture.h"
#include "InstallLicenseAgreementPage.h"
#include "InstallPageIds.h"
#include "InstallerPages.h"
#include "Shell.h"
#include "VantrelDlg.h"
#include "VantrelPreferences.h"
#include "VantrelWizData.h"
#include "fklco.h"
#include "globals.h"

#include <QtCore/QFile>

#include <QtWidgets/QLineEdit>

#include <functional>
#include <string>
#include <vector>

// A file beside the program (the installer's image folder) for one test; the tests that
// write there share the program-folder lock.
class ProgramFolderFile
{
public:
    ProgramFolderFile(const char* name, const QByteArray& bytes) : m_path((GetModuleDirectory() + name).Q())
    {
        QFile file(m_path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ~ProgramFolderFile() { QFile::remove(m_path); }
    ProgramFolderFile(const ProgramFolderFile&) = delete;
    ProgramFolderFile& operator=(const ProgramFolderFile&) = delete;
    const QString& Path() const { return m_path; }

private:
    QString m_path;
};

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

// A suite's pages over one simulated host: no connection records or sign-ons between
// tests, and the host's user with the install's special authorities.
template <typename Base> class WithSuiteHost : public Base
{
protected:
    static void SetUpTestSuite() { StartSuiteHost(s_host); }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        Base::SetUp();
        CConnectionRecords::RemoveAll();
        CVantrelPreferences::SetInt("VerifyConnections", 0, TRUE);
        s_host->Control("special " + s_host->User() + " *ALLOBJ *SECADM");
    }
    void TearDown() override
    {
        ConnectionInfo record;
        if (CConnectionRecords::Find(System(), record) && record.systemHandle)
            fklCO_DeleteSystem(record.systemHandle);
        CConnectionRecords::RemoveAll();
        installer_links::SetConnectionInfoRunner({});
        installer_links::SetConnectionFailedRunner({});
        installer_links::SetSignOnRunner({});
        s_host->Control("special " + s_host->User() + " *ALLOBJ *SECADM");
        Base::TearDown();
    }
    static CString System() { return CString(s_host->Settings().systemName).MakeUpper(); }

    static inline HostSimFixture* s_host = nullptr;
};
