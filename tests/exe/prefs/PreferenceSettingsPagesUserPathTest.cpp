// The confirm, miscellaneous, support-upload, partition and knowledge-base pages on the
// real main window: what OK writes, what it corrects or refuses, and what takes effect.
#include "PreferencesSheetFixture.h"

#include "ComboDropDown.h"
#include "CoreMessages.h"
#include "ConfirmDialogPrompt.h"
#include "DocumentOpener.h"
#include "KnowledgeBaseLink.h"
#include "NextModalDialog.h"
#include "Globals.h"
#include "HttpServerFixture.h"
#include "ODBCDataManager.h"
#include "PreferencesIds.h"
#include "PuttyLocation.h"
#include "ReportCatalog.h"
#include "SendToKVDPassword.h"
#include "TextVariables.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelQueryDefinition.h"
#include "VantrelPreferencesPageConfirm.h"
#include "VantrelPreferencesPageDQ.h"
#include "VantrelPreferencesPageKB.h"
#include "VantrelPreferencesPageMisc.h"
#include "VantrelPreferencesPageSQL.h"
#include "VantrelPreferencesPageSendToKVD.h"
#include "VantrelPreferencesSQLConfigureDlg.h"
#include "VantrelApp.h"
#include "VantrelPreferences.h"
#include "VantrelReg.h"
#include "VirtualDataManager.h"
#include "Workstation.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace PreferencesIds;

namespace
{
class PreferenceSettingsPagesUserPathTest : public PreferencesSheetFixture
{
protected:
    void TearDown() override
    {
        SetDocumentOpener(nullptr);
        SetKnowledgeBaseUserPicker(nullptr);
        CReportCatalog::SetDeveloperMode(0);
        PreferencesSheetFixture::TearDown();
    }
    UINT KeepAlivePeriod() const
    {
        return platform::GetTimerElapse(m_window->GetSafeHwnd(), CVantrelAppWnd::kKeepAliveTimer);
    }
    // Keys of any character, each as the keyboard sends its text, into the emptied field.
    static void TypeTextInto(CWnd& page, int id, const QString& text)
    {
        TypeKeysInto(page, id, "");
        QWidget* edit = page.GetDlgItem(id)->GetWidget();
        for (const QChar ch : text)
        {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &release);
        }
    }
};
} // namespace

// All eighteen pages in the table's order, each under its caption.
TEST_F(PreferenceSettingsPagesUserPathTest, TheSheetHoldsEveryPageInTableOrder)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = ChoosePreferences();
    ASSERT_NE(sheet, nullptr) << m_window->GetErrorText().GetString();
    const char* const captions[] = {"Display",    "Display - Advanced", "Graph Flyovers",    "Resize",
                                    "Fonts/Colors", "Copy/Export",     "Scheduling",        "Confirm",
                                    "SQL",        "Data Viewer",        "Misc.",             "Send to KVD",
                                    "Terminal sessions", "Frestel",     "Tips",              "MDI tabs",
                                    "Generate Reports",  "KB"};
    CTabCtrl* tabs = sheet->GetTabControl();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetItemCount(), 18);
    for (int row = 0; row < 18; ++row)
    {
        EXPECT_EQ(sheet->TabOfPageIndex(row), row);
        EXPECT_NE(sheet->GetPageOfRow(row), nullptr) << row;
        EXPECT_EQ(tabs->GetItemText(row), captions[row]) << row;
    }
}

// A question turned off on the page is not asked again: closing the main window goes ahead
// with the real confirmation dialog showing nothing. Other boxes keep what they held.
TEST_F(PreferenceSettingsPagesUserPathTest, AQuestionTurnedOffClosesTheMainWindowWithoutAsking)
{
    InstallConfirmDialog();
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageConfirm>(sheet, kConfirmPageIndex);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(IsChecked(*page, kConfirmVantrelShutdown), 1);
    ClickControl(*page, kConfirmVantrelShutdown);
    ClickControl(*page, kCheckForUpdates);
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    ExpectStored({{"ConfirmVantrelShutdown", "0"},
                  {"ConfirmVantrelShutdownYesNo", "1"},
                  {"CheckForUpdates", "0"},
                  {"CheckForUpdatesYesNo", "<none>"},
                  {"ConfirmDataViewerShutdown", "1"},
                  {"ConfirmMultipleColections", "1"}});

    // The next start asks the web for no newer build; with the check back on, it does ask.
    const CString productFolder = CVantrelPreferences::GetString("ProductWebFolder", "");
    const CString toolsFolder = CVantrelPreferences::GetString("SupportToolsWebFolder", "");
    HttpServerFixture web;
    QString error;
    ASSERT_TRUE(web.Start(&error)) << error.toStdString();
    CVantrelPreferences::SetString("ProductWebFolder", CString(web.BaseUrl().c_str()) + "/checks", FALSE);
    CVantrelPreferences::SetString("SupportToolsWebFolder", CString(web.BaseUrl().c_str()) + "/zg/", FALSE);
    const auto nextStart = [&]
    {
        CVantrelApp& app = ProgramTestApp();
        const BOOL plain = app.m_bPlainStart;
        app.m_bPlainStart = TRUE;
        app.StartPTFListThread(m_window->GetSafeHwnd());
        app.StartWebChecks(m_window->GetSafeHwnd());
        // Each check runs to its end before the start is shut down.
        for (HANDLE thread : g_vecStartupThreads)
            EXPECT_NE(WaitForSingleObject(thread, 30000), WAIT_TIMEOUT);
        app.JoinStartupThreads();
        g_bAppShuttingDown = false;
        app.m_bPlainStart = plain;
        const std::vector<std::string> asked = web.Requests();
        return std::count_if(asked.begin(), asked.end(),
                             [](const std::string& path) { return path.find("lientCheck") != std::string::npos; });
    };
    EXPECT_EQ(nextStart(), 0);
    EXPECT_FALSE(web.Requests().empty());
    CVantrelPreferences::SetInt("CheckForUpdates", 1, FALSE);
    EXPECT_EQ(nextStart(), 1);
    web.Stop();
    CVantrelPreferences::SetString("ProductWebFolder", productFolder, FALSE);
    CVantrelPreferences::SetString("SupportToolsWebFolder", toolsFolder, FALSE);

    // Any modal window shown during the close is recorded and dismissed.
    int modals = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout,
                     [&]
                     {
                         if (QWidget* modal = QApplication::activeModalWidget())
                         {
                             ++modals;
                             modal->close();
                         }
                     });
    watch.start(20);
    const HWND self = m_window->GetSafeHwnd();
    m_window->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(self); }, 10000));
    EXPECT_EQ(modals, 0);
}

// The page's corrections, round by round: each field typed, then what the store holds.
TEST_F(PreferenceSettingsPagesUserPathTest, MiscNumbersOutOfRangeAreStoredAsTheirFallBacks)
{
    struct Field
    {
        int control;
        const char* key;
        const char* typed;
        const char* stored;
    };
    const std::vector<std::vector<Field>> rounds = {
        {{kMaxCollectionsCS, "MaxCollectionsCS", "900", "500"},
         {kMaxCollectionsVK, "MaxCollectionsVK", "0", "500"},
         {kMaxCollectionsGV, "MaxCollectionsGV", "abc", "500"},
         {kMaxCollectionsQX, "MaxCollectionsQX", "900", "900"},
         {kLimitCollections, "LimitCollections2", "999999999999", "999999999999"},
         {kKeepAliveN, "KeepAliveN", "abc", "15"},
         {kKeepAlive2N, "KeepAlive2N", "20", "30"},
         {kTimeout, "Timeout", "1e3", "1e3"},
         {kPreCreate, "PreCreate", "25", "3"},
         {kCrashCopyN, "CrashCopyN", "-5", "-5"}},
        {{kMaxCollectionsVK, "MaxCollectionsVK", "999999999999", "500"},
         {kMaxCollectionsCS, "MaxCollectionsCS", "1", "1"},
         {kMaxCollectionsGV, "MaxCollectionsGV", "500", "500"},
         {kKeepAliveN, "KeepAliveN", "0", "15"},
         {kKeepAlive2N, "KeepAlive2N", "30", "30"},
         {kTimeout, "Timeout", "-5", "30"},
         {kPreCreate, "PreCreate", "0", "3"}},
        {{kKeepAliveN, "KeepAliveN", "-5", "15"},
         {kTimeout, "Timeout", "0", "30"},
         {kPreCreate, "PreCreate", "20", "20"}},
    };
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    for (const std::vector<Field>& round : rounds)
    {
        CVantrelPreferencesSheet* sheet = nullptr;
        auto* page = OpenPage<CVantrelPreferencesPageMisc>(sheet, kMiscPageIndex);
        ASSERT_NE(page, nullptr);
        for (const Field& field : round)
            TypeKeysInto(*page, field.control, field.typed);
        ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
        for (const Field& field : round)
            EXPECT_EQ(StoredInChild(field.key), field.stored) << field.key << " typed " << field.typed;
        if (&round == &rounds.front())
        {
            // A new connection's idle limit is the corrected value.
            CVantrelQueryDefinition definition("LOCAL_VANTREL_UI", CString(), CString(), CString());
            CODBCDataManager manager(&definition, nullptr, FALSE, 5, CString(), FALSE, FALSE, nullptr, nullptr,
                                     FALSE);
            manager.CreateConnectionHandles(TRUE);
            EXPECT_EQ(manager.m_iIdleMinutes, 30);
        }
    }
}

// The debug log box rules the SQL logging boxes; the log switch goes to the product key,
// developer mode takes effect at once, and the keep-alive timer follows the page after OK.
TEST_F(PreferenceSettingsPagesUserPathTest, MiscSwitchesTakeEffectWhenSaved)
{
    CVantrelPreferences::SetInt("KeepAlive", 1, FALSE);
    CVantrelPreferences::SetString("KeepAliveN", "15", FALSE);
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    ASSERT_EQ(KeepAlivePeriod(), 15u * 60000u);
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageMisc>(sheet, kMiscPageIndex);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->GetDlgItem(kDebugLogSQL)->IsWindowEnabled());
    ClickControl(*page, kDebugLog);
    EXPECT_TRUE(page->GetDlgItem(kDebugLogSQL)->IsWindowEnabled());
    EXPECT_FALSE(page->GetDlgItem(kDebugLogLocalSQL)->IsWindowEnabled());
    ClickControl(*page, kDebugLogSQL);
    ClickControl(*page, kDebugLogLocalSQL);
    EXPECT_EQ(IsChecked(*page, kDebugLogLocalSQL), 1);
    // Off again: both SQL boxes cleared and greyed at once.
    ClickControl(*page, kDebugLog);
    EXPECT_EQ(IsChecked(*page, kDebugLogSQL), 0);
    EXPECT_EQ(IsChecked(*page, kDebugLogLocalSQL), 0);
    EXPECT_FALSE(page->GetDlgItem(kDebugLogSQL)->IsWindowEnabled());
    EXPECT_FALSE(page->GetDlgItem(kDebugLogLocalSQL)->IsWindowEnabled());
    ClickControl(*page, kDebugLog);
    ClickControl(*page, kDeveloperMode);
    TypeKeysInto(*page, kKeepAliveN, "9");
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    DWORD debugLog = 0;
    EXPECT_TRUE(CVantrelReg::ReadDWORD(HKEY_CURRENT_USER, CVantrelPreferences::ProductKeyPath(), "DebugLog", debugLog));
    EXPECT_EQ(debugLog, 1u);
    EXPECT_EQ(StoredInChild("DebugLog"), "<none>") << "not a general setting";
    ExpectStored({{"DebugLogSQL", "0"}, {"DeveloperMode", "1"}, {"KeepAliveN", "9"}});
    EXPECT_EQ(CReportCatalog::GetDeveloperMode(), 1);
    EXPECT_EQ(KeepAlivePeriod(), 9u * 60000u);

    page = OpenPage<CVantrelPreferencesPageMisc>(sheet, kMiscPageIndex);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(IsChecked(*page, kDebugLog), 1);
    ClickControl(*page, kKeepAlive);
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    EXPECT_EQ(StoredInChild("KeepAlive"), "0");
    EXPECT_EQ(KeepAlivePeriod(), 0u) << "keep-alive off kills timer 1";
}

// The folder button hands the data folder to the desktop's opener; a refusal is reported
// in the page's line with the folder.
TEST_F(PreferenceSettingsPagesUserPathTest, TheFolderButtonOpensTheDataFolder)
{
    std::vector<CString> opened;
    DWORD answer = 0;
    SetDocumentOpener(
        [&](const CString& target)
        {
            opened.push_back(target);
            return answer;
        });
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageMisc>(sheet, kMiscPageIndex);
    ASSERT_NE(page, nullptr);
    ClickControl(*page, kOpenLogFolder);
    ASSERT_TRUE(PumpUntil([&] { return opened.size() == 1; }, 10000));
    EXPECT_EQ(opened[0], GetAppDataDir());

    answer = ERROR_FILE_NOT_FOUND;
    ClickControl(*page, kOpenLogFolder);
    ASSERT_TRUE(PumpUntil([&] { return page->m_strLastMessage.Find("in File Explorer.") != -1; }, 10000));
    EXPECT_EQ(page->m_strLastMessage.Find("Unable to open " + GetAppDataDir() + " in File Explorer.  \r\n\r\n"), 0)
        << page->m_strLastMessage.GetString();
}

TEST(SendToKVDCaseNumber, ElevenCharactersTSOrSFAndNineDigits)
{
    const struct
    {
        const char* text;
        bool valid;
    } cases[] = {{"SF418103547", true},  {"TS418103547", true},   {"SF41810354", false}, {"TS4181035A7", false},
                 {"ts418103547", false}, {" SF418103547", false}, {"ABCDEFGHIJK", false}, {"XY418103547", false},
                 {"SF4181035470", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(CVantrelPreferencesPageSendToKVD::IsValidCaseNumber(c.text), c.valid) << c.text;
}

TEST(SendToKVDPassword, StoredProtectedAndReadBackOnlyFromItsOwnBlob)
{
    const CString long200(QString(200, QLatin1Char('p')));
    for (const CString& password : {CString("secret"), CString("pässwörd ☃"), long200})
    {
        const CString stored = ProtectSendToKVDPassword(password);
        EXPECT_FALSE(stored.IsEmpty());
        EXPECT_EQ(stored.Find(password), -1);
        EXPECT_EQ(UnprotectSendToKVDPassword(stored), password);
    }
    EXPECT_EQ(ProtectSendToKVDPassword(""), "");
    // Not Base64, Base64 of no blob, and a damaged blob all read as no password.
    const CString damaged = ProtectSendToKVDPassword("secret").Left(20) + "AAAA";
    for (const char* stored : {"", "not base64!", "c2VjcmV0", damaged.GetString()})
        EXPECT_EQ(UnprotectSendToKVDPassword(stored), "") << stored;
}

// Refusals write nothing of the page; a good OK stores the password only protected.
TEST_F(PreferenceSettingsPagesUserPathTest, SendToKVDRefusesBadValuesAndNeverStoresThePasswordInTheClear)
{
    CVantrelPreferences::SetString("SendToKVDIDPwd", "not base64!", TRUE);
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageSendToKVD>(sheet, kSendToKVDPageIndex);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ControlText(*page, kSendToKVDCase), "SF418103547");
    EXPECT_EQ(ControlText(*page, kSendToKVDID), "*STORED");
    EXPECT_EQ(ControlText(*page, kSendToKVDIDPwd), "") << "a value that does not unprotect shows empty";

    const QString password = QStringLiteral("Zäh-Geheim-4711");
    TypeTextInto(*page, kSendToKVDIDPwd, password);
    ASSERT_EQ(ControlText(*page, kSendToKVDIDPwd), CString(password));
    const struct
    {
        const char* caseNumber;
        const char* id;
        const char* message;
    } refusals[] = {
        // Alternating, so that each refusal changes the line.
        {"SF41810354", "KVDUSER", "The KVD Support Case number must be 11 characters"},
        {"SF418103547", "   ", "The KVD ID cannot be blank"},
        {"TS4181035A7", "KVDUSER", "The KVD Support Case number must be 11 characters"},
        {"SF418103547", "", "The KVD ID cannot be blank"},
        {" SF418103547", "KVDUSER", "The KVD Support Case number must be 11 characters"},
    };
    for (const auto& refusal : refusals)
    {
        TypeKeysInto(*page, kSendToKVDCase, refusal.caseNumber);
        TypeKeysInto(*page, kSendToKVDID, refusal.id);
        ASSERT_NO_FATAL_FAILURE(ClickPageOK(*page));
        ASSERT_TRUE(PumpUntil([&] { return page->m_strLastMessage.Find(refusal.message) == 0; }, 10000))
            << refusal.caseNumber << ": " << page->m_strLastMessage.GetString();
        EXPECT_TRUE(IsWindow(sheet->GetSafeHwnd()));
        for (const char* key : {"SendToKVDCase", "SendToKVDID"})
            EXPECT_EQ(StoredInChild(key), "<none>") << key;
        EXPECT_EQ(StoredInChild("SendToKVDIDPwd"), "not base64!");
    }

    // The default number followed by a blank is accepted without the blank.
    TypeKeysInto(*page, kSendToKVDCase, "SF418103547 ");
    TypeKeysInto(*page, kSendToKVDID, "KVDUSER");
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    ExpectStored({{"SendToKVDCase", "SF418103547"}, {"SendToKVDID", "KVDUSER"}});
    const CString stored = StoredInChild("SendToKVDIDPwd");
    EXPECT_NE(stored, CString(password));
    EXPECT_EQ(UnprotectSendToKVDPassword(stored), CString(password));
    QFile store(QString::fromStdString(platform::RegistryFilePath()));
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    const QByteArray bytes = store.readAll();
    EXPECT_FALSE(bytes.contains(password.toUtf8())) << "the store file holds no clear password";
    EXPECT_FALSE(bytes.contains(QByteArray(reinterpret_cast<const char*>(password.utf16()), password.size() * 2)));

    // Shown again unprotected; emptied, it is stored empty.
    page = OpenPage<CVantrelPreferencesPageSendToKVD>(sheet, kSendToKVDPageIndex);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ControlText(*page, kSendToKVDIDPwd), CString(password));
    TypeKeysInto(*page, kSendToKVDIDPwd, "");
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    EXPECT_EQ(StoredInChild("SendToKVDIDPwd"), "");
}

// With every page shown, a refused case number stops OK on its page: the pages before it
// are written, those after it only by a later good OK.
TEST_F(PreferenceSettingsPagesUserPathTest, ARefusedCaseNumberStopsOKAfterThePagesBeforeIt)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = ChoosePreferences();
    ASSERT_NE(sheet, nullptr);
    for (int row = 0; row < 18; ++row)
        ASSERT_NE(ClickPageTab<CVantrelPreferencesPage>(*sheet, row), nullptr) << row;
    auto* misc = ClickPageTab<CVantrelPreferencesPageMisc>(*sheet, kMiscPageIndex);
    TypeKeysInto(*misc, kMaxCollectionsQX, "77");
    auto* kb = ClickPageTab<CVantrelPreferencesPageKB>(*sheet, kKBPageIndex);
    TypeKeysInto(*kb, kKBOwner, "owner@example.com");
    auto* send = ClickPageTab<CVantrelPreferencesPageSendToKVD>(*sheet, kSendToKVDPageIndex);
    TypeKeysInto(*send, kSendToKVDCase, "SF41810354");
    auto* kbAgain = ClickPageTab<CVantrelPreferencesPageKB>(*sheet, kKBPageIndex);
    ASSERT_NO_FATAL_FAILURE(ClickPageOK(*kbAgain));
    ASSERT_TRUE(PumpUntil([&] { return sheet->GetActivePageNumber() == kSendToKVDPageIndex; }, 10000));
    ASSERT_TRUE(PumpUntil([&] { return send->m_strLastMessage.Find("The KVD Support Case") == 0; }, 10000));
    EXPECT_TRUE(IsWindow(sheet->GetSafeHwnd()));
    ExpectStored({{"MaxCollectionsQX", "77"}, {"ConfirmVantrelShutdown", "1"}, {"SendToKVDCase", "<none>"},
                  {"KBOwner", "<none>"}, {"DQScriptDir", "<none>"}, {"TipInitialDelay", "<none>"}});

    TypeKeysInto(*send, kSendToKVDCase, "TS418103547");
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *send));
    ExpectStored({{"SendToKVDCase", "TS418103547"}, {"KBOwner", "owner@example.com"}, {"DQScriptDir", "/tmp/vantrel/"}});
}

// Every key of the partition page round trips; with no stored PuTTY folder the field
// shows the one found.
TEST_F(PreferenceSettingsPagesUserPathTest, PartitionDataKeysRoundTrip)
{
    ResetPuttyDirCache();
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageDQ>(sheet, kDQPageIndex);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ControlText(*page, kDQPuttyDir), GetPuttyDir());
    EXPECT_EQ(ControlText(*page, kDQJavaOptions), "-Djava.net.preferIPv4Stack=true");
    EXPECT_EQ(IsChecked(*page, kDQHideInactiveDisks), 1);
    for (int box : {kVerboseDiskMapping, kPellorFilterASPs, kDQShowHiddenFiles, kDQShowJava, kDQHideInactiveDisks})
        ClickControl(*page, box);
    ComboDropDown::Pick(*page, kHDiskFilter, "All disks");
    TypeKeysInto(*page, kDQPuttyDir, "/opt/putty/");
    TypeKeysInto(*page, kDQJavaOptions, "-Xmx512m");
    TypeKeysInto(*page, kDQScriptDir, "/home/v/scripts/");
    TypeKeysInto(*page, kDQDataDir, "");
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    ExpectStored({{"IncludeVerboseDiskMappingMessages", "1"},
                  {"PellorFilterASPs", "1"},
                  {"HDiskFilter", "2"},
                  {"DQShowHiddenFiles", "1"},
                  {"DQShowJava", "1"},
                  {"DQPuttyDir", "/opt/putty/"},
                  {"DQJavaOptions", "-Xmx512m"},
                  {"DQScriptDir", "/home/v/scripts/"},
                  {"DQDataDir", ""},
                  {"DQHideInactiveDisks", "0"}});

    page = OpenPage<CVantrelPreferencesPageDQ>(sheet, kDQPageIndex);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ControlText(*page, kHDiskFilter), "All disks");
    EXPECT_EQ(ControlText(*page, kDQJavaOptions), "-Xmx512m");
    EXPECT_EQ(IsChecked(*page, kDQShowJava), 1);
}

// The user pickers get the field's typed text and fill it with their choice; a cancelled
// picker keeps the text. Without a picker the buttons are greyed.
TEST_F(PreferenceSettingsPagesUserPathTest, KnowledgeBasePickersFillTheirFields)
{
    CVantrelPreferences::SetString("VantrelKBPath", "/x/", TRUE);
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageKB>(sheet, kKBPageIndex);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->GetDlgItem(kBrowseKBOwner)->IsWindowEnabled());
    EXPECT_FALSE(page->GetDlgItem(kBrowseKBParties)->IsWindowEnabled());
    EXPECT_EQ(ControlText(*page, kKBPath), "/x");
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    EXPECT_EQ(StoredInChild("VantrelKBPath"), "/x");

    struct Call
    {
        bool several;
        CString current;
    };
    std::vector<Call> calls;
    std::optional<CString> answer;
    SetKnowledgeBaseUserPicker(
        [&](const CString&, bool several, const CString& current, CWnd* parent) -> std::optional<CString>
        {
            EXPECT_NE(parent, nullptr);
            calls.push_back({several, current});
            return answer;
        });
    page = OpenPage<CVantrelPreferencesPageKB>(sheet, kKBPageIndex);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->GetDlgItem(kBrowseKBOwner)->IsWindowEnabled());
    TypeKeysInto(*page, kKBOwner, "typed");
    answer = "a";
    ClickControl(*page, kBrowseKBOwner);
    ASSERT_TRUE(PumpUntil([&] { return calls.size() == 1; }, 10000));
    EXPECT_FALSE(calls[0].several);
    EXPECT_EQ(calls[0].current, "typed");
    EXPECT_EQ(ControlText(*page, kKBOwner), "a");
    answer = "a; b";
    ClickControl(*page, kBrowseKBParties);
    ASSERT_TRUE(PumpUntil([&] { return calls.size() == 2; }, 10000));
    EXPECT_TRUE(calls[1].several);
    EXPECT_EQ(ControlText(*page, kKBParties), "a; b");
    TypeKeysInto(*page, kKBParties, "kept");
    answer.reset();
    ClickControl(*page, kBrowseKBParties);
    ASSERT_TRUE(PumpUntil([&] { return calls.size() == 3; }, 10000));
    EXPECT_EQ(calls[2].current, "kept");
    EXPECT_EQ(ControlText(*page, kKBParties), "kept");
    ASSERT_NO_FATAL_FAILURE(ClickOKAndWaitForClose(*sheet, *page));
    ExpectStored({{"KBOwner", "a"}, {"KBParties", "kept"}, {"KBIncludePDF", "1"}, {"KBLabelColor", "#000080"}});
}

// The SQL page's checks in their order, at their bounds; the fetch-size question is a
// refusal only while it is not accepted.
TEST(SQLPageChecks, TheFirstFailingCheckNamesItsControlAndMessage)
{
    struct Case
    {
        const char* fetch = "200";
        const char* halvos = "200";
        const char* access = "500";
        const char* bytes = "265";
        const char* time = "Default";
        const char* storage = "Default";
        const char* degree = "Default";
        const char* cache = "2000";
        const char* lib = "Default";
        int control = 0;
        const char* message = "";
        bool question = false;
    };
    using P = CVantrelPreferencesPageSQL;
    const Case cases[] = {
        {},
        {.fetch = "29", .control = kSQLFetchSize, .message = "Thie minimum rows per fetch must be"},
        {.fetch = "2,000", .control = kSQLFetchSize, .message = "Thie minimum rows per fetch must be"},
        {.fetch = "abc", .control = kSQLFetchSize, .message = "Thie minimum rows per fetch must be"},
        {.fetch = "2001", .halvos = "3000", .access = "3000", .control = kSQLFetchSize,
         .message = "Thie minimum rows per fetch must be"},
        {.fetch = "300", .halvos = "400", .access = "250", .control = kSQLFetchSize,
         .message = "Thie minimum rows per fetch cannot be greater than the MS Access"},
        {.fetch = "150", .halvos = "100", .control = kSQLFetchSize,
         .message = "Thie minimum rows per fetch cannot be greater than the maximum rows per fetch."},
        {.fetch = "30", .halvos = "201", .message = "Due to a bug in the FRK ODBC driver", .question = true},
        {.access = "512", .bytes = "1024", .control = kSQLRowSetSizeAccess,
         .message = "The max field bytes to retrieve multiplied by MS Access"},
        {.access = "511", .bytes = "1024"},
        {.fetch = "30", .halvos = "200", .access = "100", .bytes = "2622", .control = kSQLRowSetSizeHalvos,
         .message = "The max field bytes to retrieve multiplied by Halvos"},
        {.fetch = "30", .halvos = "200", .access = "100", .bytes = "2621"},
        {.access = "200", .bytes = "999999999999", .control = kSQLRowSetSizeAccess,
         .message = "The max field bytes to retrieve multiplied by MS Access"},
        {.bytes = "264", .control = kSQLMaxFieldBytes, .message = "The maximum text field bytes"},
        // 32768 bytes pass their own range but no row count of at least 30 fits them in 512K.
        {.fetch = "30", .halvos = "30", .access = "30", .bytes = "32768", .control = kSQLRowSetSizeAccess,
         .message = "The max field bytes to retrieve multiplied by MS Access"},
        {.time = "0", .message = "The query estimated time limit value is invalid."},
        {.time = "no max", .message = "The query estimated time limit value is invalid."},
        {.time = "2147352579", .message = "The query estimated time limit value is greater than 2147352578."},
        {.time = "30"},
        {.time = "No max"},
        {.time = "*SYSVAL"},
        {.storage = "*SYSVAL", .message = "The query estimated temp storage limit value is invalid."},
        {.storage = "99999999999", .message = "The query estimated temp storage limit value is greater"},
        {.degree = "Optimize"},
        {.degree = "4"},
        {.degree = "Auto", .message = "The parallel processing degree value is invalid."},
        {.degree = "optimize", .message = "The parallel processing degree value is invalid."},
        {.cache = "1999", .message = "The maximum rows cached must be between 2000 and 100000."},
        {.cache = "100001", .message = "The maximum rows cached must be between 2000 and 100000."},
        {.cache = "100000"},
        {.lib = " qgpl "},
        {.lib = "1LIB", .message = "The query options file library is invalid."},
        {.lib = "", .message = "The query options file library is invalid."},
        {.lib = "   ", .message = "The query options file library is invalid."},
    };
    for (const Case& c : cases)
    {
        CString lib = c.lib;
        const P::Refusal refusal = P::FirstRefusal(c.fetch, c.halvos, c.access, c.bytes, c.time, c.storage, c.degree,
                                                   c.cache, lib, false);
        const std::string name = std::string(c.fetch) + "/" + c.halvos + "/" + c.access + "/" + c.bytes + "/" +
                                 c.time + "/" + c.storage + "/" + c.degree + "/" + c.cache + "/'" + c.lib + "'";
        if (*c.message)
            EXPECT_EQ(refusal.message.Find(c.message), 0) << name << ": " << refusal.message.GetString();
        else
            EXPECT_TRUE(refusal.message.IsEmpty()) << name << ": " << refusal.message.GetString();
        EXPECT_EQ(refusal.control, c.control) << name;
        EXPECT_EQ(refusal.askFetchSize, c.question) << name;
    }
    // Accepted, the question gives way to the later checks.
    CString lib = "Default";
    EXPECT_TRUE(P::FirstRefusal("30", "201", "500", "265", "Default", "Default", "Default", "2000", lib, true)
                    .message.IsEmpty());
    lib = " qgpl ";
    EXPECT_TRUE(P::FirstRefusal("200", "200", "500", "265", "Default", "Default", "Default", "2000", lib, false)
                    .message.IsEmpty());
    EXPECT_EQ(lib, "QGPL");
}

TEST(SQLOptionsText, EveryLineHoldsANameASemicolonAndAValue)
{
    const struct
    {
        const char* text;
        bool valid;
    } cases[] = {{"", true},
                 {"   \r\n  ", true},
                 {"A;1\r\nB;2", true},
                 {"a;b;c", true},
                 {"A;1\r\n\r\nB;2", false},
                 {";", false},
                 {"a;", false},
                 {";b", false},
                 {" a ; ", false},
                 {"A 1", false},
                 {"A;1\r\nB", false}};
    for (const auto& c : cases)
        EXPECT_EQ(CVantrelPreferencesSQLConfigureDlg::IsValidOptionsText(c.text), c.valid) << c.text;
}

// The page on the main window: its boxes enable their fields at once; a declined fetch-size
// question writes nothing, an accepted one writes every key and makes the cache limit, the
// CCSID override and the connection options current.
TEST_F(PreferenceSettingsPagesUserPathTest, SQLPageAsksAboutLargeFetchesAndPutsItsOptionsIntoEffect)
{
    const int cacheBefore = CVirtualDataManager::MaxCacheSize;
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageSQL>(sheet, kSQLPageIndex);
    ASSERT_NE(page, nullptr);
    const struct
    {
        int control;
        const char* shown;
    } defaults[] = {{kSQLFetchSize, "200"},  {kSQLRowSetSizeHalvos, "200"}, {kSQLRowSetSizeAccess, "500"},
                    {kSQLMaxFieldBytes, "265"}, {kMaxCacheSize, "2000"},   {kSQLTimeLimit, "Default"},
                    {kSQLOptionsLib, "Default"}, {kSQLCCSID, "0"}};
    for (const auto& d : defaults)
        EXPECT_EQ(ControlText(*page, d.control), d.shown) << d.control;
    EXPECT_FALSE(page->GetDlgItem(kSQLCCSID)->IsWindowEnabled());
    EXPECT_FALSE(page->GetDlgItem(kSQLConfigure)->IsWindowEnabled());
    ClickControl(*page, kSQLOptionsReplace);
    EXPECT_TRUE(page->GetDlgItem(kSQLConfigure)->IsWindowEnabled());
    ClickControl(*page, kSQLOverrideCCSID);
    EXPECT_TRUE(page->GetDlgItem(kSQLCCSID)->IsWindowEnabled());
    TypeKeysInto(*page, kSQLCCSID, "1252");
    TypeKeysInto(*page, kSQLFetchSize, "30");
    TypeKeysInto(*page, kSQLRowSetSizeHalvos, "201");
    RetypeInto(*page, kSQLTimeLimit, "30");
    RetypeInto(*page, kSQLDegree, "Optimize");
    RetypeInto(*page, kSQLOptionsLib, " qgpl ");
    TypeKeysInto(*page, kMaxCacheSize, "5000");
    TypeKeysInto(*page, kODBCConnectOptions, ";BLOCKSIZE=64");

    // OK asks in the page's line and waits there: the answer is clicked from a poll.
    const auto answer = [&](int button)
    {
        page->m_strLastMessage.Empty();
        CString asked;
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, poll,
                         [poll, page, button, &asked]
                         {
                             CWnd* shown = page->GetSafeHwnd() ? page->GetDlgItem(button) : nullptr;
                             if (!shown || !shown->IsWindowVisible())
                                 return;
                             poll->stop();
                             poll->deleteLater();
                             asked = page->m_strLastMessage;
                             QTest::mouseClick(shown->GetWidget(), Qt::LeftButton);
                         });
        poll->start(20);
        QTest::mouseClick(page->GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
        EXPECT_TRUE(PumpUntil([&] { return !asked.IsEmpty(); }, 10000));
        EXPECT_EQ(asked.Find("Due to a bug in the FRK ODBC driver"), 0) << asked.GetString();
    };
    answer(ID_MESSAGE_BAR_NO);
    ASSERT_TRUE(PumpUntil([&] { return !page->IsWaitingForAnswer(); }, 10000));
    EXPECT_TRUE(IsWindow(sheet->GetSafeHwnd()));
    for (const char* key : {"SQLRowSetSizeHalvos3", "SQLCompViewFetchSize2", "SQLOptionsLib", "MaxCacheSize"})
        EXPECT_EQ(StoredInChild(key), "<none>") << key;

    const HWND handle = sheet->GetSafeHwnd();
    answer(ID_MESSAGE_BAR_YES);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 10000)) << page->m_strLastMessage.GetString();
    ExpectStored({{"SQLRowSetSizeHalvos3", "201"},
                  {"SQLCompViewFetchSize2", "30"},
                  {"SQLOverrideCCSID", "1"},
                  {"SQLCCSID", "1252"},
                  {"SQLTimeLimit", "30"},
                  {"SQLStorageLimit", "Default"},
                  {"SQLDegree", "Optimize"},
                  {"SQLOptionsLib", "QGPL"},
                  {"SQLOptionsReplace", "1"},
                  {"MaxCacheSize", "5000"},
                  {"SQLODBCConnectOptions", ";BLOCKSIZE=64"}});
    EXPECT_EQ(CVirtualDataManager::MaxCacheSize, 5000);
    EXPECT_EQ(g_strSqlCcsid, "1252");
    CString source;
    const CString connection = CVantrelDBConnectionMap::BuildConnectionString(nullptr, source, "SYS1", 0, "U", "");
    EXPECT_EQ(connection.Right(22), ";NAMING=1;BLOCKSIZE=64") << connection.GetString();
    CVirtualDataManager::SetMaxCacheSize(cacheBefore);
    g_strSqlCcsid = "0";
}

// The options dialog from the page's Configure button: the shipped lines until the user's
// own exist, a refused line keeps it open, OK writes the lines with LF ends.
TEST_F(PreferenceSettingsPagesUserPathTest, TheOptionsDialogEditsTheCustomisedFile)
{
    QFile::remove(CVantrelPreferencesSQLConfigureDlg::CustomizedPath().Q());
    QFile shipped(CVantrelPreferencesSQLConfigureDlg::ShippedPath().Q());
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << "QAQQINI.txt is beside the program";
    const QString shippedText = QString::fromUtf8(shipped.readAll());
    CVantrelPreferences::SetInt("SQLOptionsReplace", 1, TRUE);
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = nullptr;
    auto* page = OpenPage<CVantrelPreferencesPageSQL>(sheet, kSQLPageIndex);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->GetDlgItem(kSQLConfigure)->IsWindowEnabled());

    struct Seen
    {
        CString shown;
        CString refusal;
        bool done = false;
    } seen;
    const auto ready = [](CVantrelPreferencesSQLConfigureDlg& dialog)
    { return dialog.GetSafeHwnd() && dialog.m_bInitDone && !dialog.IsBusy(); };
    OnNextModal<CVantrelPreferencesSQLConfigureDlg>(
        ready,
        [&](CVantrelPreferencesSQLConfigureDlg& dialog)
        {
            seen.shown = ControlText(dialog, kSQLConfigureText);
            QWidget* edit = dialog.GetDlgItem(kSQLConfigureText)->GetWidget();
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, "QUERY_TIME_LIMIT;30");
            QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClicks(edit, "NO_SEMICOLON");
            QTest::mouseClick(dialog.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
            seen.refusal = dialog.m_strLastError;
            QTest::keyClick(edit, Qt::Key_Backspace);
            for (int i = 1; i < 12; ++i)
                QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, "MESSAGES_DEBUG;*YES;x");
            QTest::mouseClick(dialog.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
            seen.done = true;
        });
    ClickControl(*page, kSQLConfigure);
    ASSERT_TRUE(PumpUntil([&] { return seen.done; }, 10000));
    QString expectedShown = shippedText;
    expectedShown.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    EXPECT_EQ(seen.shown, CString(expectedShown)) << "bare line feeds shown as lines";
    EXPECT_EQ(seen.refusal, "Each line must contain a parameter name, a semicolon and a value.");
    QFile written(CVantrelPreferencesSQLConfigureDlg::CustomizedPath().Q());
    ASSERT_TRUE(PumpUntil([&] { return written.exists(); }, 10000));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("QUERY_TIME_LIMIT;30\nMESSAGES_DEBUG;*YES;x"));
    QFile::remove(CVantrelPreferencesSQLConfigureDlg::CustomizedPath().Q());
}
