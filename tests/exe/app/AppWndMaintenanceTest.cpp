// The main window's maintenance commands on a real frame: the reset of every preference
// answered in its message bar by real clicks, what a later start of the program reads
// back, the default time grouping, the help documents and the connection list toggle.
#include "AppCommandIds.h"
#include "AppWndTestSupport.h"

#include "CMenu.h"
#include "ClientAccessInstall.h"
#include "ConfirmPrompt.h"
#include "DocumentOpener.h"
#include "Globals.h"
#include "PumpUntil.h"
#include "Registry.h"
#include "TimeRangeGroupNames.h"
#include "VantrelPreferences.h"

#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr const char* kProductKey = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX";
const CString kGeneralSettings = CString(kProductKey) + "\\General Settings";

void WriteText(const CString& path, const char* name, const char* value)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.GetString(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), static_cast<DWORD>(strlen(value) + 1));
    RegCloseKey(key);
}

bool HasValue(const CString& path, const char* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.GetString(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    const bool found = RegQueryValueExA(key, name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    RegCloseKey(key);
    return found;
}

// The value as another process of the build reads it from the store; "" when absent.
QString ReadInOtherProcess(const CString& path, const char* name)
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vantrel_regtool"),
                  {QStringLiteral("get-string"), path.Q(), QString::fromLatin1(name)});
    if (!process.waitForFinished(30000))
        return QStringLiteral("<no answer>");
    return process.exitCode() == 0 ? QString::fromUtf8(process.readAllStandardOutput()).trimmed() : QString();
}

class AppWndMaintenanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_bMainWndClosing = false;
        CVantrelPreferences::m_bFrozen = false;
        SetConfirmPrompt([](const ConfirmRequest&) { return IDOK; });
        m_window = std::make_unique<CVantrelAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
    }
    void TearDown() override
    {
        m_window.reset();
        SetConfirmPrompt(nullptr);
        CVantrelPreferences::m_bFrozen = false;
        g_bMainWndClosing = false;
    }

    // Clicks Yes (element 0) or No (element 1) of each question in turn, as the user would;
    // the questions seen are kept.
    void AnswerQuestions(std::vector<bool> answers)
    {
        m_answers = std::move(answers);
        auto* timer = new QTimer(m_window->GetWidget());
        QObject::connect(timer, &QTimer::timeout,
                         [this, timer]
                         {
                             if (!m_window->IsWaitingForAnswer() || m_answers.empty())
                                 return;
                             const CString question = m_window->GetMsgBar().GetMessageText();
                             if (!m_questions.empty() && m_questions.back() == question && m_bClicked)
                                 return;
                             m_questions.push_back(question);
                             const CRect button = m_window->GetMsgBar().GetElement(m_answers.front() ? 0 : 1).m_rect;
                             m_answers.erase(m_answers.begin());
                             QTest::mouseClick(m_window->GetMsgBar().GetWidget(), Qt::LeftButton, Qt::NoModifier,
                                               QPoint(button.CenterPoint().x, button.CenterPoint().y));
                             m_bClicked = true;
                             if (m_answers.empty())
                                 timer->stop();
                         });
        timer->start(20);
    }

    std::unique_ptr<CVantrelAppWnd> m_window;
    std::vector<bool> m_answers;
    std::vector<CString> m_questions;
    bool m_bClicked = false;
};
} // namespace

TEST_F(AppWndMaintenanceTest, NoToTheResetQuestionChangesNothing)
{
    CVantrelPreferences::SetInt("VKTimeRangeGroupBy", 5, TRUE);
    WriteText(kProductKey, "BA710PTFs", "SI12345");
    WriteText(kProductKey, "DebugLog", "1");
    AnswerQuestions({false});
    m_window->SendMessage(WM_COMMAND, ID_RESET_ALL_PREFERENCES, 0);
    ASSERT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(m_questions[0], "Reset all preferences?\r\nNote: After using it is best to restart the GUI.");
    EXPECT_TRUE(HasValue(kProductKey, "BA710PTFs"));
    EXPECT_TRUE(HasValue(kProductKey, "DebugLog"));
    EXPECT_EQ(ReadInOtherProcess(kGeneralSettings, "VKTimeRangeGroupBy"), "5");
    EXPECT_TRUE(IsWindow(m_window->GetSafeHwnd()));
}

TEST_F(AppWndMaintenanceTest, AfterAResetAndNoToClosingTheNextStartHasDefaultPreferences)
{
    // Values read and set before the reset sit in the preference cache.
    CVantrelPreferences::SetInt("VKTimeRangeGroupBy", 5, TRUE);
    CVantrelPreferences::SetString("ColorWindow", "123,45,67", TRUE);
    EXPECT_EQ(CVantrelPreferences::GetInt("VKTimeRangeGroupBy", 0), 5);
    for (const char* name : {"BASEMinimumV7R1Server710BuildNumber", "PEXMinimumV7R6Server760BuildReason",
                             "Perf730GroupLevel", "ZGHIPER750PTFs", "JOBVersionCheck", "StartupDebugLogging"})
        WriteText(kProductKey, name, "x");
    WriteText(CString(kProductKey) + "\\DataViewer\\SYS1", "Port", "8471");
    WriteText(CString(kProductKey) + "\\folders", "Open", "1");
    WriteText(kProductKey, "KeptValue", "stays");

    AnswerQuestions({true, false});
    m_window->SendMessage(WM_COMMAND, ID_RESET_ALL_PREFERENCES, 0);
    ASSERT_EQ(m_questions.size(), 2u);
    EXPECT_EQ(m_questions[1], "All preferences have been reset.  However, already open interfaces may retain old "
                              "settings.  Shut down the GUI now?");
    EXPECT_TRUE(IsWindow(m_window->GetSafeHwnd())) << "No leaves the program running";
    EXPECT_FALSE(CVantrelPreferences::m_bFrozen) << "writing stays allowed";
    for (const char* name : {"BASEMinimumV7R1Server710BuildNumber", "PEXMinimumV7R6Server760BuildReason",
                             "Perf730GroupLevel", "ZGHIPER750PTFs", "JOBVersionCheck", "StartupDebugLogging"})
        EXPECT_FALSE(HasValue(kProductKey, name)) << name;
    EXPECT_FALSE(HasValue(CString(kProductKey) + "\\DataViewer\\SYS1", "Port"));
    EXPECT_FALSE(HasValue(CString(kProductKey) + "\\folders", "Open"));
    EXPECT_TRUE(HasValue(kProductKey, "KeptValue"));

    // The program's exit flush, then a later start of another process reads the defaults.
    CVantrelPreferences::WriteBackAtExit();
    EXPECT_EQ(ReadInOtherProcess(kGeneralSettings, "VKTimeRangeGroupBy"), "");
    EXPECT_EQ(ReadInOtherProcess(kGeneralSettings, "ColorWindow"), "");
    EXPECT_EQ(CVantrelPreferences::GetInt("VKTimeRangeGroupBy", 0), 0);
}

TEST_F(AppWndMaintenanceTest, YesToClosingFreezesThePreferencesAndClosesTheWindow)
{
    const HWND self = m_window->GetSafeHwnd();
    AnswerQuestions({true, true});
    m_window->SendMessage(WM_COMMAND, ID_RESET_ALL_PREFERENCES, 0);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(self); }));
    EXPECT_TRUE(CVantrelPreferences::m_bFrozen);
    // Nothing reaches the store any more.
    CVantrelPreferences::SetInt("VKTimeRangeGroupBy", 7, TRUE);
    EXPECT_FALSE(HasValue(kGeneralSettings, "VKTimeRangeGroupBy"));
}

TEST_F(AppWndMaintenanceTest, AGroupingCommandStoresItsNumberAndNamesIt)
{
    struct Case
    {
        UINT id;
        int stored;
    } cases[] = {{57105, 5}, {57100, 0}, {57120, 20}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        m_window->SendMessage(WM_COMMAND, c.id, 0);
        EXPECT_EQ(ReadInOtherProcess(kGeneralSettings, "VKTimeRangeGroupBy").toInt(), c.stored);
        EXPECT_EQ(m_window->GetErrorText(), "Default time grouping set to " + GetTimeRangeGroupName(c.stored));
    }
    EXPECT_FALSE(GetTimeRangeGroupName(5).IsEmpty());
    EXPECT_EQ(m_window->GetErrorText(), "Default time grouping set to ") << "grouping 20 has no name";

    // The menu offers every grouping and marks the stored default.
    m_window->SendMessage(WM_COMMAND, 57103, 0);
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    EXPECT_EQ(CVantrelAppWnd::BuildDefaultTimeGroupingMenu(menu), kTimeRangeGroupCount);
    EXPECT_EQ(menu.GetMenuDefaultItem(0), 57103u);
    menu.DestroyMenu();
}

TEST_F(AppWndMaintenanceTest, TheHelpDocumentsOpenBesideTheProgram)
{
    std::vector<CString> opened;
    SetDocumentOpener(
        [&](const CString& target)
        {
            opened.push_back(target);
            return DWORD(0);
        });
    m_window->SendMessage(WM_COMMAND, ID_HELP_FAQ, 0);
    m_window->SendMessage(WM_COMMAND, ID_HELP_UPDATES_SUMMARY, 0);
    SetDocumentOpener(nullptr);
    ASSERT_EQ(opened.size(), 2u);
    const CString folder = CString(QUrl::fromLocalFile(QCoreApplication::applicationDirPath()).toString());
    EXPECT_EQ(opened[0], folder + "/VantrelFAQs.PDF");
    EXPECT_EQ(opened[1], folder + "/VantrelUpdatesSummary.PDF");

    m_window->SendMessage(WM_COMMAND, ID_NO_LONGER_AVAILABLE, 0);
    EXPECT_EQ(m_window->GetErrorText(), "This option is no longer available");
}

TEST_F(AppWndMaintenanceTest, TheConnectionListToggleClosesAnOpenListAndMakesAMissingOne)
{
    ASSERT_TRUE(RegisterClientAccessInstall(QCoreApplication::applicationDirPath() + "/"));
    if (CWnd* frame = m_window->GetHalvosConnectionsFrame())
    {
        frame->DestroyWindow();
        ASSERT_TRUE(PumpUntil([&] { return m_window->GetHalvosConnectionsFrame() == nullptr; }));
    }
    m_window->ToggleConnectionList();
    CWnd* made = m_window->GetHalvosConnectionsFrame();
    ASSERT_TRUE(made);
    const HWND handle = made->GetSafeHwnd();
    EXPECT_TRUE(made->IsWindowVisible());
    m_window->ToggleConnectionList();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(handle); }));
    EXPECT_EQ(m_window->GetHalvosConnectionsFrame(), nullptr);
    m_window->ToggleConnectionList();
    EXPECT_TRUE(m_window->GetHalvosConnectionsFrame());
}
