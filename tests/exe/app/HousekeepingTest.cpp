#include "ClientAccessInstall.h"
#include "ConfirmPrompt.h"
#include "GDIUsageLog.h"
#include "Globals.h"
#include "VantrelAppWnd.h"

#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelReg.h"
#include "Registry.h"
#include "Workstation.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <ctime>
#include <sys/stat.h>

namespace
{
QString Path(const CString& folder, const QString& name)
{
    return CVantrelPaths::JoinPath(folder, CString(name)).Q();
}

void WriteFile(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Names(const CString& folder, const QString& mask)
{
    QStringList names = QDir(folder.Q()).entryList({mask}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Another program's file, a link to a file outside and a folder named like a dump.
void AddForeignEntries(const CString& folder, const QString& like)
{
    WriteFile(Path(folder, "Other.exe.1.dmp"));
    WriteFile(Path(folder, "Zkmother.log"));
    const QString outside = Path(CVantrelPaths::TempDir(), "outside.bin");
    WriteFile(outside, "keep me");
    ASSERT_TRUE(QFile::link(outside, Path(folder, like.arg("link"))));
    ASSERT_TRUE(QDir().mkpath(Path(folder, like.arg("dir"))));
}

void ExpectForeignEntriesUntouched(const CString& folder, const QString& like)
{
    EXPECT_TRUE(QFile::exists(Path(folder, "Other.exe.1.dmp")));
    EXPECT_TRUE(QFile::exists(Path(folder, "Zkmother.log")));
    EXPECT_TRUE(QFileInfo(Path(folder, like.arg("link"))).isSymLink());
    EXPECT_TRUE(QFileInfo(Path(folder, like.arg("dir"))).isDir());
    EXPECT_EQ(ReadFile(Path(CVantrelPaths::TempDir(), "outside.bin")), "keep me");
}

// Every case starts as in a new process: empty data, runtime and settings folders, and
// no cached preference or registry fact.
class HousekeepingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::SetRegistryFile(""); // the store's connection closes with its folder gone
        const QString root = qEnvironmentVariable("VANTREL_TEST_ROOT");
        ASSERT_FALSE(root.isEmpty());
        for (const char* sub : {"config", "data", "runtime"})
        {
            const QString folder = root + "/" + sub;
            ASSERT_TRUE(QDir(folder).removeRecursively());
            ASSERT_EQ(::mkdir(folder.toLocal8Bit().constData(), 0700), 0);
        }
        CVantrelPreferences::Cleanup();
        ResetWorkstationRegistryFacts();
    }
};
class CrashDumps : public HousekeepingTest
{
};
class OldLogs : public HousekeepingTest
{
};
class TempFiles : public HousekeepingTest
{
};
class GDIUsageLog : public HousekeepingTest
{
};
class DotNetCheck : public HousekeepingTest
{
};

CString MarkerPath()
{
    return CVantrelPaths::JoinPath(CVantrelPaths::AppDataDir(), "buildnbr.txt");
}

void AddDumps(int count)
{
    for (int i = 1; i <= count; ++i)
        WriteFile(Path(CVantrelAppWnd::GetCrashDumpSourceDir(), QString("Vantrel.exe.%1.dmp").arg(i)),
                  QByteArray::number(i));
}
} // namespace

TEST_F(CrashDumps, SwitchedOffTouchesNothing)
{
    CVantrelPreferences::SetInt("CrashCopy", 0, TRUE);
    AddDumps(2);
    EXPECT_FALSE(CVantrelAppWnd::CopyCrashDumps());
    EXPECT_FALSE(CVantrelAppWnd::HadPreviousCrash());
    EXPECT_FALSE(QFileInfo::exists(CVantrelAppWnd::GetCrashDumpDir().Q()));
    EXPECT_EQ(Names(CVantrelAppWnd::GetCrashDumpSourceDir(), "*").size(), 2);
    EXPECT_FALSE(QFile::exists(MarkerPath().Q()));
}

TEST_F(CrashDumps, ThreeNewDumpsAreCollectedWithOnlyTheNewestNamedByBuildAndUser)
{
    const CString source = CVantrelAppWnd::GetCrashDumpSourceDir();
    WriteFile(MarkerPath().Q(), "C01234\r\n");
    AddDumps(3);
    AddForeignEntries(source, "Vantrel.exe.%1.dmp");
    EXPECT_TRUE(CVantrelAppWnd::CopyCrashDumps());
    EXPECT_TRUE(CVantrelAppWnd::HadPreviousCrash());
    const CString target = CVantrelAppWnd::GetCrashDumpDir();
    const QString newest = "Vantrel.exe.3C01234" + GetWindowsUserName().Q() + ".dmp";
    EXPECT_EQ(Names(target, "*"), (QStringList{"Vantrel.exe.1.dmp", "Vantrel.exe.2.dmp", newest}));
    EXPECT_EQ(ReadFile(Path(target, newest)), "3");
    EXPECT_EQ(Names(source, "Vantrel.exe.?.dmp"), QStringList());
    ExpectForeignEntriesUntouched(source, "Vantrel.exe.%1.dmp");
    EXPECT_EQ(ReadFile(MarkerPath().Q()), GetClientBuild().Q().toUtf8());
}

TEST_F(CrashDumps, FiveDumpsLoseTheTwoOldestBeforeTheCopy)
{
    AddDumps(5);
    EXPECT_TRUE(CVantrelAppWnd::CopyCrashDumps());
    const QStringList copied = Names(CVantrelAppWnd::GetCrashDumpDir(), "*");
    ASSERT_EQ(copied.size(), 3);
    EXPECT_EQ(copied[0], "Vantrel.exe.3.dmp");
    EXPECT_EQ(copied[1], "Vantrel.exe.4.dmp");
    // No marker yet: the newest carries only the user.
    EXPECT_EQ(copied[2], "Vantrel.exe.5" + GetWindowsUserName().Q() + ".dmp");
    EXPECT_EQ(Names(CVantrelAppWnd::GetCrashDumpSourceDir(), "*"), QStringList());
}

TEST_F(CrashDumps, NoDumpsLeavesTheFlagClearAndStillWritesTheMarker)
{
    EXPECT_FALSE(CVantrelAppWnd::CopyCrashDumps());
    EXPECT_FALSE(CVantrelAppWnd::HadPreviousCrash());
    EXPECT_EQ(ReadFile(MarkerPath().Q()), GetClientBuild().Q().toUtf8());
}

TEST_F(OldLogs, OwnLogsMoveReplacingTheDataFolderCopyAndTheMoveEndsOnceTheFolderIsEmpty)
{
    const CString old = CVantrelAppWnd::GetOldLogDir();
    const CString data = CVantrelPaths::AppDataDir();
    WriteFile(Path(old, "Zkmdebug_C0100.log"), "from temp");
    WriteFile(Path(data, "Zkmdebug_C0100.log"), "stale");
    AddForeignEntries(old, "Zkmdebug_%1.log");
    CVantrelAppWnd::MoveOldLogFiles();
    EXPECT_EQ(ReadFile(Path(data, "Zkmdebug_C0100.log")), "from temp");
    EXPECT_FALSE(QFile::exists(Path(old, "Zkmdebug_C0100.log")));
    ExpectForeignEntriesUntouched(old, "Zkmdebug_%1.log");
    EXPECT_FALSE(QFile::exists(Path(data, "Zkmother.log")));
    EXPECT_EQ(CVantrelPreferences::GetInt("CopyQTEMPLogs", 1), 1);
    CVantrelAppWnd::MoveOldLogFiles();
    EXPECT_EQ(CVantrelPreferences::GetInt("CopyQTEMPLogs", 1), 0);
}

TEST_F(OldLogs, DataFolderKeepsTheNewestHundred)
{
    const CString data = CVantrelPaths::AppDataDir();
    for (int i = 0; i < 105; ++i)
        WriteFile(Path(data, QString("Zkmdebug_%1.log").arg(i, 3, 10, QChar('0'))));
    CVantrelAppWnd::MoveOldLogFiles();
    const QStringList left = Names(data, "Zkmdebug_*.log");
    ASSERT_EQ(left.size(), 100);
    EXPECT_EQ(left.front(), "Zkmdebug_005.log");
}

TEST_F(TempFiles, KeepCountLeavesTheNewestPreviewsAndFiftyReportPdfs)
{
    const CString data = CVantrelPaths::AppDataDir();
    for (int i = 0; i < 8; ++i)
        WriteFile(Path(data, QString("TabPreview_S%1_1_Main.bmp").arg(i)));
    for (int i = 0; i < 60; ++i)
        WriteFile(Path(data, QString("VantrelReport%1.PDF").arg(i, 2, 10, QChar('0'))));
    WriteFile(Path(data, "VantrelReport1.HTML"));
    WriteFile(Path(data, "VantrelReport1.JPG"));
    WriteFile(Path(data, "Notes.PDF"));
    const QString outside = Path(CVantrelPaths::TempDir(), "outside.bmp");
    WriteFile(outside);
    ASSERT_TRUE(QFile::link(outside, Path(data, "TabPreview_link.bmp")));

    CVantrelAppWnd::CleanTempFiles(FALSE, 3, CString());
    QStringList previews = QDir(data.Q()).entryList({"TabPreview*"}, QDir::Files | QDir::NoSymLinks);
    previews.sort();
    EXPECT_EQ(previews,
              (QStringList{"TabPreview_S5_1_Main.bmp", "TabPreview_S6_1_Main.bmp", "TabPreview_S7_1_Main.bmp"}));
    const QStringList pdfs = Names(data, "VantrelReport*.PDF");
    ASSERT_EQ(pdfs.size(), 50);
    EXPECT_EQ(pdfs.front(), "VantrelReport10.PDF");
    EXPECT_EQ(Names(data, "VantrelReport*.HTML"), QStringList());
    EXPECT_EQ(Names(data, "VantrelReport*.JPG"), QStringList());
    EXPECT_TRUE(QFile::exists(Path(data, "Notes.PDF")));
    EXPECT_TRUE(QFileInfo(Path(data, "TabPreview_link.bmp")).isSymLink());
    EXPECT_TRUE(QFile::exists(outside));
}

TEST_F(TempFiles, ANamedSessionLosesItsPreviewsAndAllLosesEvery)
{
    const CString data = CVantrelPaths::AppDataDir();
    WriteFile(Path(data, "TabPreview_A_1.bmp"));
    WriteFile(Path(data, "TabPreview_A_2.bmp"));
    WriteFile(Path(data, "TabPreview_B_1.bmp"));
    WriteFile(Path(CVantrelPaths::KvdDataDir(), "TabPreview_x.bmp"));
    // A name that would lead to another folder deletes nothing there.
    CVantrelAppWnd::CleanTempFiles(FALSE, 10, "../TabPreview_");
    EXPECT_TRUE(QFile::exists(Path(CVantrelPaths::KvdDataDir(), "TabPreview_x.bmp")));
    CVantrelAppWnd::CleanTempFiles(FALSE, 10, "A");
    EXPECT_EQ(Names(data, "TabPreview*"), QStringList{"TabPreview_B_1.bmp"});
    CVantrelAppWnd::CleanTempFiles(TRUE, 10, CString());
    EXPECT_EQ(Names(data, "TabPreview*"), QStringList());
}

namespace
{
// The local time "days" before now, to the second, as the log writes it.
QByteArray Stamp(std::time_t now, std::int64_t secondsBack)
{
    std::tm local{};
    localtime_r(&now, &local);
    const std::time_t shifted = timegm(&local) - static_cast<std::time_t>(secondsBack);
    std::tm fields{};
    gmtime_r(&shifted, &fields);
    char text[96];
    std::snprintf(text, sizeof text, "[%04d-%02d-%02d %02d:%02d:%02d]", fields.tm_year + 1900, fields.tm_mon + 1,
                  fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec);
    return text;
}

QString UsageLog()
{
    return CGDIUsageLog::GetGDIUsageLogName().Q();
}
} // namespace

TEST_F(GDIUsageLog, PruneKeepsExactlyFourteenDaysAndDropsOlderAndUnparsableLines)
{
    const std::time_t now = 1767225600; // a fixed clock
    constexpr std::int64_t kDays14 = 14 * 86400;
    const QByteArray body = Stamp(now, kDays14 + 1) + " PID=1 older\r\n" + Stamp(now, kDays14) + " PID=2 edge\r\n" +
                            "[not a date at all] PID=3\r\n" + "[2026-02-30 10:00:00] PID=4\r\n" + Stamp(now, 60) +
                            " PID=5 recent\r\n" + "\r\n";
    WriteFile(UsageLog(), body);
    CGDIUsageLog::PruneGDIUsageLog(now);
    EXPECT_EQ(ReadFile(UsageLog()), Stamp(now, kDays14) + " PID=2 edge\r\n" + Stamp(now, 60) + " PID=5 recent\r\n");
}

TEST_F(GDIUsageLog, PruneDuringShutDownLeavesTheFile)
{
    WriteFile(UsageLog(), "[garbage]\r\n");
    g_bAppShuttingDown = true;
    CGDIUsageLog::PruneGDIUsageLog(std::time(nullptr));
    g_bAppShuttingDown = false;
    EXPECT_EQ(ReadFile(UsageLog()), "[garbage]\r\n");
}

TEST_F(GDIUsageLog, StampsParseByFixedPositionsOnly)
{
    struct Case
    {
        const char* line;
        bool ok;
    };
    const Case cases[] = {{"[2026-01-31 23:59:59] PID=1", true}, {"[2026-1-31 23:59:59]", false},
                          {"[2026-01-31T23:59:59]", false},      {"[2026-13-01 00:00:00]", false},
                          {"[2025-02-29 00:00:00]", false},      {"[2024-02-29 00:00:00]", true},
                          {"[2026-01-31 24:00:00]", false},      {"2026-01-31 23:59:59", false}};
    for (const Case& c : cases)
    {
        std::int64_t seconds = 0;
        EXPECT_EQ(CGDIUsageLog::ParseStamp(c.line, seconds) != FALSE, c.ok) << c.line;
    }
}

TEST_F(GDIUsageLog, FirstLineHasZeroChangesAndEachLineTheFixedFields)
{
    const CString folder = CVantrelAppWnd::GetCrashDumpDir();
    CGDIUsageLog::ResetPrevious();
    // Without the folder nothing is written and nothing created.
    CGDIUsageLog::WriteGDIUsageRecord();
    EXPECT_FALSE(QFileInfo::exists(folder.Q()));
    ASSERT_TRUE(QDir().mkpath(folder.Q()));
    WriteFile(UsageLog(), "[2000-01-01 00:00:00] PID=9 GDI=5\r\n");
    CGDIUsageLog::ResetPrevious();
    CGDIUsageLog::WriteGDIUsageRecord();
    std::vector<char> grow(64 * 1024 * 1024, 1); // touched pages raise the working set
    CGDIUsageLog::WriteGDIUsageRecord();
    const QStringList lines = QString::fromUtf8(ReadFile(UsageLog())).split("\r\n");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3], "");
    const QRegularExpression shape(
        "^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\] PID=(\\d+) GDI=0 GDIDELTA=0 USER=0 USERDELTA=0 WS=(\\d+) "
        "WSDELTA=(-?\\d+) PRV=(\\d+) PRVDELTA=(-?\\d+) PFUSE=(\\d+) PFUSEDELTA=(-?\\d+) PF=(\\d+) PFDELTA=(-?\\d+)$");
    const QRegularExpressionMatch first = shape.match(lines[1]);
    const QRegularExpressionMatch second = shape.match(lines[2]);
    ASSERT_TRUE(first.hasMatch()) << lines[1].toStdString();
    ASSERT_TRUE(second.hasMatch()) << lines[2].toStdString();
    EXPECT_EQ(first.captured(1).toLongLong(), static_cast<long long>(::getpid()));
    EXPECT_GT(first.captured(2).toLongLong(), 0);
    for (int field : {3, 5, 7, 9})
        EXPECT_EQ(first.captured(field), "0");
    EXPECT_GT(second.captured(3).toLongLong(), 32 * 1024) << lines[2].toStdString();
    EXPECT_GT(second.captured(9).toLongLong(), 0);
    EXPECT_EQ(grow[grow.size() / 2], 1);
}

TEST_F(DotNetCheck, AsksOnlyWhileTheFrameworkIsMissing)
{
    std::vector<ConfirmRequest> asked;
    SetConfirmPrompt(
        [&](const ConfirmRequest& request)
        {
            asked.push_back(request);
            return IDCANCEL;
        });
    CVantrelAppWnd window;
    EXPECT_TRUE(window.CheckDotNetFramework());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].m_strPrefKey, "ConfirmInstallDotNet");
    EXPECT_EQ(asked[0].m_strTitle, "Install Microsoft .NET Framework?");
    EXPECT_FALSE(asked[0].m_bDefaultYes);
    EXPECT_TRUE(asked[0].m_strMessage.Find("Microsoft .NET Framework 4.0 or higher is NOT installed.  ") == 0);
    SetConfirmPrompt(nullptr);
}

TEST_F(DotNetCheck, AnInstalledFrameworkFourAsksNothing)
{
    // The framework's values are read once per run: they are in place before the first check.
    LONG status = 0;
    ASSERT_TRUE(CVantrelReg::WriteDWORD(HKEY_LOCAL_MACHINE, kDotNet4Key, "Install", 1, status));
    ASSERT_TRUE(CVantrelReg::WriteString(HKEY_LOCAL_MACHINE, kDotNet4Key, "Version", "4.0.30319", status));
    int asked = 0;
    SetConfirmPrompt(
        [&](const ConfirmRequest&)
        {
            ++asked;
            return IDCANCEL;
        });
    CVantrelAppWnd window;
    EXPECT_TRUE(window.CheckDotNetFramework());
    EXPECT_EQ(asked, 0);
    SetConfirmPrompt(nullptr);
}
