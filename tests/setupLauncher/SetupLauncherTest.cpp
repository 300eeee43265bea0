#include "SetupLauncherApp.h"

#include "PumpUntil.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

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
