#include "CoreTestSupport.h"

#include "AppLog.h"
#include "Globals.h"
#include "Registry.h"
#include "TextVariables.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QFile>

#include <cstring>

void CoreTest::SetUp()
{
    const std::string root = std::getenv("VANTREL_TEST_ROOT");
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    platform::SetRegistryFile(root + "/reg-" + name + ".db");
    CVantrelPreferences::Cleanup();
    CVantrelPreferences::m_bFrozen = false;
    // A case's registry holds its own client-access product, or none.
    ResetWorkstationRegistryFacts();
    CVantrelLog::Close();
    m_logPath = CString(root + "/log-" + name + ".log");
    g_strLogFilePath = m_logPath;
    g_strInternalMode.Empty();
    g_bStartupComplete = true;
    g_bMainWndClosing = false;
    g_bAppShuttingDown = false;
    CVantrelLog::SetDebugLog(false);
    CVantrelLog::SetMessageBarSink(nullptr);
}

void CoreTest::TearDown()
{
    CVantrelLog::Close();
    CVantrelLog::SetMessageBarSink(nullptr);
    g_bMainWndClosing = false;
    g_bAppShuttingDown = false;
    platform::SetRegistryFile("");
}

QString CoreTest::LogText() const
{
    QFile file(m_logPath.Q());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QStringList CoreTest::LogLines() const
{
    QStringList lines = LogText().split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void WriteRegText(const char* path, const char* name, const char* text)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), ERROR_SUCCESS);
    RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), static_cast<DWORD>(std::strlen(text) + 1));
    RegCloseKey(key);
}

void WriteRegDword(const char* path, const char* name, DWORD value)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), ERROR_SUCCESS);
    RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
    RegCloseKey(key);
}

CString ReadRegText(const char* path, const char* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "<no key>";
    char buffer[512] = {};
    DWORD size = sizeof buffer - 1;
    const LSTATUS rc = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS ? CString(buffer) : CString("<missing>");
}

SectionHolder::SectionHolder(CCriticalSection& section)
    : m_thread(
          [this, &section]
          {
              section.Lock();
              m_held = true;
              while (!m_release)
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              section.Unlock();
          })
{
    while (!m_held)
        std::this_thread::yield();
}

SectionHolder::~SectionHolder()
{
    Release();
}

void SectionHolder::Release()
{
    LetGo();
    if (m_thread.joinable())
        m_thread.join();
}
