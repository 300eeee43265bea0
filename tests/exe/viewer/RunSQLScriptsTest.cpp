// The Run SQL Scripts launcher with stand-in launchers on disk: the newer package's
// registered command first, else the older package's program under the install folder,
// else the text that names the folder searched. The script goes out with CR LF lines.
#include "AppHostSuite.h"

#include "ClientAccessInstall.h"
#include "PumpUntil.h"
#include "RunSQLScripts.h"
#include "VantrelPreferences.h"
#include "VantrelReg.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
constexpr const char* kOpenCommandKey = "Software\\Classes\\FrkFile\\Shell\\Open\\Command";
constexpr const char* kClientAccessKey32 = "SOFTWARE\\Wow6432Node\\KVD\\Ferrolink\\CurrentVersion";

class RunSQLScriptsTest : public AppHostSuite
{
protected:
    void SetUp() override
    {
        AppHostSuite::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        SetOpenCommand("");
        SetInstallPath("");
    }
    void TearDown() override
    {
        SetOpenCommand("");
        ASSERT_TRUE(RegisterClientAccessInstall(QCoreApplication::applicationDirPath() + "/"));
        ResetWorkstationRegistryFacts();
        AppHostSuite::TearDown();
    }
    static void SetOpenCommand(const CString& command)
    {
        LONG status = 0;
        CVantrelReg::WriteString(HKEY_CURRENT_USER, kOpenCommandKey, "", command, status);
        ResetWorkstationRegistryFacts();
    }
    static void SetInstallPath(const CString& path)
    {
        LONG status = 0;
        CVantrelReg::WriteString(HKEY_LOCAL_MACHINE, kClientAccessKey32, "InstallPath", path, status);
        CVantrelReg::WriteString(HKEY_LOCAL_MACHINE, kClientAccessKey, "InstallPath", path, status);
        CVantrelPreferences::Cleanup();
        ResetWorkstationRegistryFacts();
    }
    // A launcher that writes its working folder, its arguments (one a line) and a copy of
    // the script it names into the output file's folder.
    CString Launcher(const QString& path, const QString& output)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"$a\"; done; } > '" + output + ".tmp'\n"
                    "for a in \"$@\"; do case \"$a\" in /FILE=*) cp \"${a#/FILE=}\" '" + output + ".sql';; "
                    "*KelvTemp.sql) cp \"$a\" '" + output + ".sql';; esac; done\n"
                    "mv '" + output + ".tmp' '" + output + "'\n")
                       .toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return CString(path);
    }
    static QStringList Arguments(const QString& output)
    {
        if (!PumpUntil([&] { return QFile::exists(output); }, 15000))
            return {};
        QFile file(output);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A text of the main window's message bar holds the part.
    bool Shown(const QString& part) const
    {
        for (const CString& text : m_window->GetMessageBarTexts())
            if (text.Q().contains(part))
                return true;
        return false;
    }
    QTemporaryDir m_folder;
};

TEST_F(RunSQLScriptsTest, TheRegisteredLauncherGetsTheSystemAndTheScriptWrittenWithCRLF)
{
    const QString newer = m_folder.path() + "/newer.out";
    const QString older = m_folder.path() + "/older.out";
    SetOpenCommand("\"" + Launcher(m_folder.path() + "/client launcher", newer) + "\" \"%1\"");
    // The older package is there too, and is not looked at.
    SetInstallPath(CString(m_folder.path() + "/old/"));
    Launcher(m_folder.path() + "/old/Shared/fklundbs.exe", older);

    CRunSQLScripts launch(m_window.get(), kSystem, "SELECT 1\nFROM SYSIBM/SYSDUMMY1");
    EXPECT_TRUE(launch.Launch());
    const QStringList arguments = Arguments(newer);
    ASSERT_EQ(arguments.size(), 4) << arguments.join('|').toStdString();
    EXPECT_EQ(arguments[1], "rss");
    EXPECT_EQ(arguments[2], QString("/SYSTEM=") + kSystem);
    EXPECT_EQ(arguments[3], "/FILE=" + CRunSQLScripts::ScriptPath().Q());
    EXPECT_EQ(Bytes(newer + ".sql"), QByteArray("SELECT 1\r\nFROM SYSIBM/SYSDUMMY1"));
    EXPECT_FALSE(QFile::exists(older));

    // A second launch writes the same file anew.
    QFile::remove(newer);
    CRunSQLScripts empty(m_window.get(), kSystem, "");
    EXPECT_TRUE(empty.Launch());
    ASSERT_EQ(Arguments(newer).size(), 4);
    EXPECT_EQ(Bytes(CRunSQLScripts::ScriptPath().Q()), QByteArray());
}

TEST_F(RunSQLScriptsTest, WithoutTheNewerPackageTheOlderProgramStartsInItsSharedFolder)
{
    const QString older = m_folder.path() + "/older.out";
    SetInstallPath(CString(m_folder.path() + "/old/"));
    Launcher(m_folder.path() + "/old/Shared/fklundbs.exe", older);
    CRunSQLScripts launch(m_window.get(), kSystem, "VALUES 1");
    EXPECT_TRUE(launch.Launch());
    const QStringList lines = Arguments(older);
    ASSERT_EQ(lines.size(), 4) << lines.join('|').toStdString();
    EXPECT_EQ(QDir(lines[0]).canonicalPath(), QDir(m_folder.path() + "/old/Shared").canonicalPath());
    EXPECT_EQ(lines[1], CRunSQLScripts::ScriptPath().Q());
    EXPECT_EQ(lines[2], QString("/s=") + kSystem);
    EXPECT_EQ(lines[3], "/c=Vantrel.exe");
}

TEST_F(RunSQLScriptsTest, WithNeitherPackageTheMessageNamesTheFolderSearched)
{
    CRunSQLScripts launch(m_window.get(), kSystem, "VALUES 1");
    EXPECT_FALSE(launch.Launch());
    EXPECT_TRUE(Shown("Unable to locate the required program at the following path: \r\nShared\r\n"));

    SetInstallPath(CString(m_folder.path() + "/missing/"));
    EXPECT_FALSE(launch.Launch());
    EXPECT_TRUE(Shown("following path: \r\n" + m_folder.path() + "/missing/Shared\r\n"))
        << "no second separator before Shared";
    // The script is written all the same.
    EXPECT_EQ(Bytes(CRunSQLScripts::ScriptPath().Q()), QByteArray("VALUES 1"));
}
} // namespace
