#include "SetupLauncherApp.h"

#include "ChildProcess.h"
#include "PumpUntil.h"
#include "Registry.h"
#include "UserFolders.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{
class SetupLauncherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_app.m_strFolder = m_dir.filePath(QStringLiteral("image"));
        QDir().mkpath(m_app.m_strFolder);
        // Every box the launcher shows is read and answered with a real click.
        m_answerer.setInterval(20);
        QObject::connect(&m_answerer, &QTimer::timeout,
                         [this]
                         {
                             auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                             if (!box || !box->isVisible())
                                 return;
                             m_boxes << box->text();
                             QAbstractButton* button = box->button(m_answer);
                             if (!button)
                                 button = box->buttons().value(0);
                             QTest::mouseClick(button, Qt::LeftButton);
                         });
        m_answerer.start();
        Register(true);
    }
    void TearDown() override { Register(false); }
    // A registered client-access package, or none.
    static void Register(bool registered)
    {
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, CSetuplauncherApp::kClientAccessKey);
        if (!registered)
            return;
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, CSetuplauncherApp::kClientAccessKey, 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueExA(key, "InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>("/opt/ferrolink"), 15);
        RegCloseKey(key);
    }
    // A shell script the launcher may start: it leaves a mark naming itself.
    void Script(const QString& path, const QString& mark)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("#!/bin/sh\necho %1 >> '%2'\n").arg(mark, Marks()).toUtf8());
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    void Packages(const QByteArray& text)
    {
        QFile file(m_app.m_strFolder + QStringLiteral("/KelvSetup.packages"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString Marks() const { return m_dir.filePath(QStringLiteral("marks")); }
    QString ReadMarks() const
    {
        QFile file(Marks());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }

    QTemporaryDir m_dir;
    CSetuplauncherApp m_app;
    QTimer m_answerer;
    QStringList m_boxes;
    QMessageBox::StandardButton m_answer = QMessageBox::Yes;
};
} // namespace

TEST(SetupLauncherPackages, TheFileNamesEachPackageOnceWithItsLowestVersion)
{
    using Requirement = CSetuplauncherApp::Requirement;
    const std::vector<Requirement> read = CSetuplauncherApp::ReadRequirements(
        QStringLiteral("# the runtime\n\nlibqt6widgets6 6.4  # widgets\nxdg-utils\n  libcurl4:amd64   7.88.1 \n"
                       "xdg-utils 1.1\n"));
    const std::vector<Requirement> expected = {{QStringLiteral("libqt6widgets6"), QStringLiteral("6.4")},
                                               {QStringLiteral("xdg-utils"), QString()},
                                               {QStringLiteral("libcurl4:amd64"), QStringLiteral("7.88.1")}};
    EXPECT_EQ(read, expected);

    // dpkg is on every machine this runs on; its version is far below 999.
    const std::vector<Requirement> asked = {{QStringLiteral("dpkg"), QStringLiteral("1.0")},
                                            {QStringLiteral("dpkg"), QStringLiteral("999")},
                                            {QStringLiteral("dpkg:amd64"), QString()},
                                            {QStringLiteral("no-such-package-vantrel"), QString()}};
    const std::vector<Requirement> unmet = CSetuplauncherApp::UnmetRequirements(asked);
    // Only an installed package has a version.
    const std::pair<const char*, const char*> answers[] = {{"installed 1.21.22", "1.21.22"},
                                                           {"config-files 1.21.22", ""},
                                                           {"half-installed 1.21.22", ""},
                                                           {"not-installed ", ""},
                                                           {"", ""}};
    for (const auto& [answer, version] : answers)
        EXPECT_EQ(CSetuplauncherApp::InstalledVersion(QString::fromLatin1(answer)), QString::fromLatin1(version))
            << answer;
    const std::vector<Requirement> missing = {{QStringLiteral("dpkg"), QStringLiteral("999")},
                                              {QStringLiteral("no-such-package-vantrel"), QString()}};
    EXPECT_EQ(unmet, missing);
}

TEST_F(SetupLauncherTest, MissingOrOlderPackagesAreNamedAndNoInstallerStarts)
{
    Script(m_app.m_strFolder + QStringLiteral("/InstallVantrel"), QStringLiteral("installer"));
    Packages("dpkg 999\nno-such-package-vantrel\n# fine\ndpkg 1.0\n");
    EXPECT_FALSE(m_app.InitInstance());
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes[0], QStringLiteral("The required packages dpkg (999 or newer), no-such-package-vantrel were not "
                                         "found on this PC.\r\n\r\nTo install them run:\r\napt-get install dpkg "
                                         "no-such-package-vantrel"));
    EXPECT_EQ(ReadMarks(), QString());
}

TEST_F(SetupLauncherTest, TheInstallerBesideTheLauncherStartsNotOneOnThePath)
{
    Script(m_app.m_strFolder + QStringLiteral("/InstallVantrel"), QStringLiteral("beside"));
    const QString elsewhere = m_dir.filePath(QStringLiteral("path"));
    Script(elsewhere + QStringLiteral("/InstallVantrel"), QStringLiteral("path"));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", elsewhere.toUtf8() + ":" + path);
    Packages("dpkg 1.0\n");
    EXPECT_FALSE(m_app.InitInstance());
    qputenv("PATH", path);
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ReadMarks(), QStringLiteral("beside"));
}

TEST_F(SetupLauncherTest, ARunningInstallerOfTheImageIsEndedOnYesAndKeptOnNo)
{
    const QString installer = m_app.m_strFolder + QStringLiteral("/InstallVantrel");
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), installer));
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes})
    {
        m_boxes.clear();
        m_answer = answer;
        QProcess running;
        running.start(installer, {QStringLiteral("60")});
        ASSERT_TRUE(running.waitForStarted());
        EXPECT_EQ(m_app.CheckInstallerNotRunning(), answer == QMessageBox::Yes);
        ASSERT_EQ(m_boxes.size(), 1);
        EXPECT_EQ(m_boxes[0], QStringLiteral("An existing instance of the install program is already running.  Do you "
                                             "want to end it now?"));
        if (answer == QMessageBox::Yes)
        {
            EXPECT_TRUE(PumpUntil([&] { return running.state() == QProcess::NotRunning; }));
        }
        else
        {
            EXPECT_EQ(running.state(), QProcess::Running);
            running.kill();
            running.waitForFinished();
        }
    }
}

// Without a client-access package the launcher offers the image's; Yes installs it for
// this user and the installer starts, No ends the launcher. Its removal leaves nothing.
TEST_F(SetupLauncherTest, AMissingClientAccessPackageIsInstalledFromTheImageOnYes)
{
    Script(m_app.m_strFolder + QStringLiteral("/InstallVantrel"), QStringLiteral("installer"));
    const QString package = m_app.m_strFolder + QStringLiteral("/Ferrolink");
    QDir().mkpath(package);
    ASSERT_TRUE(QFile::copy(ProgramPath(QStringLiteral("fklinstall")), package + QStringLiteral("/fklinstall")));
    ASSERT_TRUE(QFile::copy(ProgramPath(QStringLiteral("fklnltbl")), package + QStringLiteral("/fklnltbl")));
    const QString installed = QString::fromStdString(UserDataFolder()) + QStringLiteral("/Ferrolink");
    const QString question = QStringLiteral("The client-access package was not found on this PC.  Install it now?");

    Register(false);
    m_answer = QMessageBox::No;
    EXPECT_FALSE(m_app.InitInstance());
    EXPECT_EQ(m_boxes, QStringList{question});
    EXPECT_EQ(ReadMarks(), QString());
    EXPECT_FALSE(QFileInfo::exists(installed));

    m_boxes.clear();
    m_answer = QMessageBox::Yes;
    EXPECT_FALSE(m_app.InitInstance());
    EXPECT_EQ(m_boxes, QStringList{question});
    EXPECT_EQ(ReadMarks(), QStringLiteral("installer"));
    EXPECT_TRUE(QFileInfo::exists(installed + QStringLiteral("/fklinstall")));
    EXPECT_TRUE(QFileInfo::exists(installed + QStringLiteral("/fklnltbl")));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, CSetuplauncherApp::kClientAccessKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    char value[4096] = {};
    DWORD size = sizeof value;
    ASSERT_EQ(RegQueryValueExA(key, "InstallPath", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(QString::fromUtf8(value), installed);
    size = sizeof value;
    ASSERT_EQ(RegQueryValueExA(key, "ProductId", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(value, "4163-RW5");
    RegCloseKey(key);

    const ChildResult removed = RunChild(installed + QStringLiteral("/fklinstall"), {QStringLiteral("--remove")});
    EXPECT_EQ(removed.exitCode, 0) << removed.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(installed));
    EXPECT_NE(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\KVD\\Ferrolink", 0, KEY_READ, &key), ERROR_SUCCESS);
}

namespace
{
QString RunText(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

// Every library the image's programs load comes with a package the launcher asks for, or
// with one of their dependencies, or with the base system.
TEST(SetupLauncherPackages, TheListCoversTheLibrariesTheProgramsLoad)
{
    QFile list(QStringLiteral(VANTREL_LAUNCHER_PACKAGES));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const auto required = CSetuplauncherApp::ReadRequirements(QString::fromUtf8(list.readAll()));
    // Package -> what it depends on, for every installed package, in one query.
    std::map<QString, QStringList> depends;
    QStringList base;
    for (const QString& line :
         RunText(QStringLiteral("dpkg-query"),
                 {QStringLiteral("-W"), QStringLiteral("-f=${Package}\t${Priority}\t${Depends}, ${Pre-Depends}\n")})
             .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 3)
            continue;
        if (fields[1] == QStringLiteral("required") || fields[1] == QStringLiteral("important"))
            base << fields[0];
        for (const QString& alternative : fields[2].split(QRegularExpression(QStringLiteral("[,|]"))))
        {
            const QString name = alternative.trimmed().section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 0, 0);
            if (!name.isEmpty())
                depends[fields[0]] << name;
        }
    }
    std::set<QString> covered(base.begin(), base.end());
    QStringList pending;
    for (const auto& requirement : required)
        pending << requirement.package.section(QLatin1Char(':'), 0, 0);
    while (!pending.isEmpty())
    {
        const QString package = pending.takeLast();
        if (!covered.insert(package).second)
            continue;
        pending << depends[package];
    }
    // The libraries of every program, then their packages in one query.
    std::map<QString, QString> loadedBy;
    for (const char* program : {"InstallVantrel", "KelvSetup", "VantrelUninstall", "fklinstall"})
        for (const QString& line :
             RunText(QStringLiteral("ldd"), {ProgramPath(QString::fromLatin1(program))}).split(QLatin1Char('\n')))
        {
            const QString library = line.section(QStringLiteral("=> "), 1).section(QLatin1Char(' '), 0, 0);
            if (library.startsWith(QLatin1Char('/')))
                loadedBy.emplace(QFileInfo(library).canonicalFilePath(), QString::fromLatin1(program));
        }
    ASSERT_FALSE(loadedBy.empty());
    QStringList libraries;
    for (const auto& [library, program] : loadedBy)
        libraries << library;
    // A library of our own build belongs to no package and is not listed.
    for (const QString& line : RunText(QStringLiteral("dpkg"), QStringList{QStringLiteral("-S")} + libraries)
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    {
        const QString owner = line.section(QLatin1Char(':'), 0, 0).trimmed();
        const QString library = line.section(QStringLiteral(": "), 1).trimmed();
        // A sanitizer build's runtime is no package of the shipped programs.
        if (owner.startsWith(QLatin1String("libasan")) || owner.startsWith(QLatin1String("libubsan")) ||
            owner.startsWith(QLatin1String("liblsan")) || owner.startsWith(QLatin1String("libtsan")))
            continue;
        EXPECT_TRUE(covered.count(owner))
            << loadedBy[library].toStdString() << " loads " << library.toStdString() << " of " << owner.toStdString();
    }
}
