#include "InstallerRunFixture.h"

#include "ChildProcess.h"
#include "ClientDesktop.h"
#include "InstalledUserState.h"
#include "Registry.h"

#include <QtCore/QDirIterator>
#include <QtCore/QProcess>

namespace
{
constexpr const char* kMachineKey = "SOFTWARE\\Classes\\KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX";

CString ReadValue(HKEY root, const CString& key, const CString& name)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExA(root, key.GetString(), 0, KEY_READ | KEY_WOW64_64KEY, &opened) != ERROR_SUCCESS)
        return "<no key>";
    char data[2048] = {};
    DWORD size = sizeof data;
    DWORD type = 0;
    const LSTATUS rc = RegQueryValueExA(opened, name.IsEmpty() ? nullptr : name.GetString(), nullptr, &type,
                                        reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(opened);
    if (rc != ERROR_SUCCESS)
        return "<no value>";
    if (type == REG_DWORD)
        return CString::Formatted("%u", *reinterpret_cast<DWORD*>(data));
    return CString(data);
}

std::vector<CString> SubKeys(HKEY root, const CString& key)
{
    std::vector<CString> names;
    HKEY opened = nullptr;
    if (RegOpenKeyExA(root, key.GetString(), 0, KEY_READ | KEY_WOW64_64KEY, &opened) != ERROR_SUCCESS)
        return names;
    for (DWORD index = 0;; ++index)
    {
        char name[256] = {};
        DWORD length = sizeof name;
        if (RegEnumKeyExA(opened, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.emplace_back(name);
    }
    RegCloseKey(opened);
    return names;
}

class InstallerClientTest : public InstallerRunFixture
{
protected:
    void Put(const QString& relative, const QByteArray& content = "data")
    {
        const QString path = m_dir.filePath(QStringLiteral("image/") + relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray VersionBlock(const char* version)
    {
        return QByteArray("ELF...VANTREL-VERSION-BLOCK;FileVersion=") + version + ";ProductVersion=" + version +
               ";Build=C00042;END...";
    }
    std::vector<QString> InstalledFiles() const
    {
        std::vector<QString> files;
        const QDir root(m_dir.filePath(QStringLiteral("client")));
        QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.push_back(root.relativeFilePath(it.next()));
        std::sort(files.begin(), files.end());
        return files;
    }
    std::vector<Row> RunClientOnly()
    {
        std::vector<Row> rows;
        RunInstall([&](CInstallWizardSheet&, CVantrelWizData& settings) { Prepare(settings, 2); },
                   [&](CInstallStatusDlg& dialog, CInstallWizardSheet&) { rows = Rows(dialog); });
        return rows;
    }
};
} // namespace

TEST_F(InstallerClientTest, AClientOnlyRunCopiesTheImagesFileSetsAndWritesTheValuesTheWorkbenchReads)
{
    Put("AppFiles/Vantrel", VersionBlock("7.1.0.42"));
    Put("AppFiles/VantrelUninstall");
    Put("AppFiles/VK/vk.dat");
    Put("AppFiles/CS/cs.dat");
    Put("AppFiles/skipped/deeper.dat");
    Put("MRIFiles/libVantrelMRI.so", VersionBlock("7.2.0.42"));
    Put("VantrelAdmin.reg",
        "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\KVD\\Preset]\r\n\"DebugLog\"=dword:00000000\r\n");
    Put("ServerUpdates/740/QZKMGUI/QZKMGUI.savf");
    Put("ServerUpdates/Zebrun/zebrun.jar");
    Put("license/BA/en.txt");
    Put("unlisted.txt");
    // A running workbench of this user is ended first.
    const QString running = m_dir.filePath(QStringLiteral("client/Vantrel"));
    QDir().mkpath(QFileInfo(running).path());
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), running));
    QProcess workbench;
    workbench.start(running, {QStringLiteral("60")});
    ASSERT_TRUE(workbench.waitForStarted());

    const size_t earlier = SubKeys(HKEY_CLASSES_ROOT, "KVD.Vantrel").size();
    const std::vector<Row> rows = RunClientOnly();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].system, CString("LOCALPC"));
    EXPECT_EQ(rows[0].status, CString("Installed successfully"));
    EXPECT_EQ(rows[0].state, 1);
    EXPECT_EQ(m_workers.StartedCount(), 0u);
    EXPECT_EQ(CInstallWizardSheet::GetRunExitCode(), 0);
    EXPECT_TRUE(PumpUntil([&] { return workbench.state() == QProcess::NotRunning; }));
    EXPECT_EQ(workbench.exitStatus(), QProcess::CrashExit);

    const std::vector<QString> expected = {
        "CS/cs.dat",
        "ServerUpdates/740/QZKMGUI/QZKMGUI.savf",
        "ServerUpdates/Zebrun/zebrun.jar",
        "VK/vk.dat",
        "Vantrel",
        "VantrelAdmin.reg",
        "VantrelInstall.manifest",
        "VantrelUninstall",
        "libVantrelMRI.so",
        "license/BA/en.txt",
    };
    EXPECT_EQ(InstalledFiles(), expected);
    const CString folder = Folder("client");
    const struct
    {
        HKEY root;
        const char* key;
        const char* name;
        CString value;
    } values[] = {
        {HKEY_LOCAL_MACHINE, kMachineKey, "InstallDirectoryLast", folder},
        {HKEY_LOCAL_MACHINE, kMachineKey, "InstallStatus", "1"},
        {HKEY_CLASSES_ROOT, "vantrel", "", "URL:Vantrel Protocol"},
        {HKEY_CLASSES_ROOT, "vantrel", "URL Protocol", " "},
        {HKEY_CLASSES_ROOT, "vantrel\\shell\\open\\command", "", "\"" + folder + "/Vantrel\", -s \"%1\""},
        {HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\KVD Vantrel for Halvos Client",
         "UninstallString", folder + "/VantrelUninstall"},
        {HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\KVD Vantrel for Halvos Client",
         "EstimatedSize", "64512"},
    };
    for (const auto& value : values)
        EXPECT_EQ(ReadValue(value.root, value.key, value.name), value.value) << value.key << " " << value.name;
    const std::vector<CString> history = SubKeys(HKEY_CLASSES_ROOT, "KVD.Vantrel");
    ASSERT_EQ(history.size(), earlier + 1);
    int here = 0;
    for (const CString& key : history)
        here += ReadValue(HKEY_CLASSES_ROOT, "KVD.Vantrel\\" + key, "InstallLocation") == folder ? 1 : 0;
    EXPECT_EQ(here, 1);
    const CString log = ReadLocalTextFile(Folder("logs") + "/setupLOCALPC_CLIENT.log");
    EXPECT_NE(log.Find("*********** CLIENT SIDE INSTALL ***********\n"), -1);
    EXPECT_NE(log.Find("Successfully copied "), -1);
    // The shipped registry file is applied; the second is missing from this image.
    EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, "Software\\KVD\\Preset", "DebugLog"), CString("0"));
    EXPECT_NE(log.Find("Applied client registry entries.\n"), -1);
    EXPECT_NE(log.Find("Unable to apply registry entries from " + Folder("client") + "/Vantrel.reg"), -1);
    EXPECT_NE(log.Find("*********** END CLIENT SIDE INSTALL ***********\n"), -1);

    // Each install adds its own history key.
    RunClientOnly();
    EXPECT_EQ(SubKeys(HKEY_CLASSES_ROOT, "KVD.Vantrel").size(), earlier + 2);

    // A resource library of another version stops the install before any value is written.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kMachineKey);
    Put("MRIFiles/libVantrelMRI.so", VersionBlock("8.0.0.42"));
    const std::vector<Row> mismatch = RunClientOnly();
    ASSERT_EQ(mismatch.size(), 1u);
    EXPECT_EQ(mismatch[0].status, CString("The installation failed."));
    EXPECT_EQ(mismatch[0].state, 2);
    EXPECT_EQ(CInstallWizardSheet::GetRunExitCode(), 1);
    EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, kMachineKey, "InstallDirectoryLast"), CString("<no key>"));
    EXPECT_EQ(SubKeys(HKEY_CLASSES_ROOT, "KVD.Vantrel").size(), earlier + 2);
    EXPECT_NE(
        ReadLocalTextFile(Folder("logs") + "/setupLOCALPC_CLIENT.log")
            .Find("ERROR: The Vantrel version '7' does not match the libVantrelMRI.so version '8' in " + folder + "/"),
        -1);
}

TEST_F(InstallerClientTest, AFolderOfFilesCopiesItsFilesOnlyAndAMissingOneCopiesNothing)
{
    Put("AppFiles/one.dat");
    Put("AppFiles/two.txt");
    Put("AppFiles/sub/three.dat");
    RunInstall([&](CInstallWizardSheet&, CVantrelWizData& settings) { Prepare(settings, 1); },
               [&](CInstallStatusDlg& dialog, CInstallWizardSheet& sheet)
               {
                   dialog.AddRow("LOCALPC", "", "CLIENT");
                   sheet.m_strCurSystem = "LOCALPC";
                   sheet.m_strCurComponent = "CLIENT";
                   const CString target = Folder("copy") + "/";
                   const struct
                   {
                       const char* source;
                       std::vector<QString> files;
                   } cases[] = {
                       {"AppFiles", {"one.dat", "two.txt"}},
                       {"AppFiles/*.dat", {"one.dat"}},
                       {"AppFiles/two.txt", {"two.txt"}},
                       {"NoSuchFolder", {}},
                   };
                   for (const auto& test : cases)
                   {
                       QDir(target.Q()).removeRecursively();
                       EXPECT_TRUE(sheet.CopyFolderFiles(test.source, target)) << test.source;
                       QStringList copied = QDir(target.Q()).entryList(QDir::Files);
                       copied.sort();
                       EXPECT_EQ(std::vector<QString>(copied.begin(), copied.end()), test.files) << test.source;
                   }
                   EXPECT_EQ(dialog.GetRowText(0, 3), "CreateDirectory " + target + " OK");
                   EXPECT_TRUE(
                       CInstallWizardSheet::IsSameFileTime(Folder("image/AppFiles/one.dat"), Folder("image/missing")));
                   EXPECT_EQ(CInstallWizardSheet::TerminateProcessesByName("NO-SUCH-PROGRAM", Folder("client")), 1);
               });
}

// Unattended runs of the program: a clean client-only run ends with 0; a hidden one whose
// row failed ends too, with 1.
TEST(InstallerSilentProgram, EndsWithTheLastRunsResult)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QStringList environment = {QStringLiteral("XDG_DATA_HOME=") + root.filePath(QStringLiteral("data")),
                                     QStringLiteral("XDG_CONFIG_HOME=") + root.filePath(QStringLiteral("config")),
                                     QStringLiteral("XDG_RUNTIME_DIR=") + root.filePath(QStringLiteral("run")),
                                     // The desktop folder under the child's own home, not the user's.
                                     QStringLiteral("HOME=") + root.path()};
    const QString program = ProgramPath(QStringLiteral("InstallVantrel"));
    const QString client = root.filePath(QStringLiteral("client"));
    const QString logs = root.filePath(QStringLiteral("logs"));
    const QStringList folders = {QStringLiteral("installdir=") + client, QStringLiteral("logdir=") + logs};
    const ChildResult clean = RunChild(program, QStringList{"-SILENT"} + folders, 60000, environment);
    EXPECT_EQ(clean.exitCode, 0) << clean.err.toStdString();
    EXPECT_TRUE(QFile::exists(logs + QStringLiteral("/setupLOCALPC_CLIENT.log")));

    // The client's log cannot be made: its row fails.
    QFile::remove(logs + QStringLiteral("/setupLOCALPC_CLIENT.log"));
    ASSERT_TRUE(QDir().mkpath(logs + QStringLiteral("/setupLOCALPC_CLIENT.log")));
    const ChildResult failed = RunChild(program, QStringList{"-SILENT", "hidegui"} + folders, 60000, environment);
    EXPECT_EQ(failed.exitCode, 1) << failed.err.toStdString();
    // Hidden, the rows go to standard output: system, component and text.
    EXPECT_TRUE(failed.out.contains("LOCALPC | GUI | ")) << failed.out.toStdString();
    EXPECT_FALSE(failed.out.contains("Installed successfully")) << failed.out.toStdString();
}

namespace
{
class InstallerUninstallTest : public InstallerClientTest
{
protected:
    // The demo's host: its data, libraries and FTP server with TLS, which the installed
    // workbench's checks reach.
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        options.userCollects = true;
        options.demoMonitorCollections = true;
        options.ftpServer = true;
        options.ftpTls = true;
        StartSuiteHost(s_host, options);
    }
    // The system in this user's connection list as scripts/demo adds it, the client-access
    // package registered in the folder.
    static void AddSystem(const QString& package)
    {
        const QString tool = ProgramPath(QStringLiteral("vantrel_regtool"));
        const QString system = System().Q();
        const QList<QStringList> calls = {
            {QStringLiteral("add-system"), system, QString::number(s_host->Port()), User().Q(), package},
            {QStringLiteral("connection-set"), system, QStringLiteral("FTPPort"), QString::number(s_host->FtpPort())},
            {QStringLiteral("connection-set"), system, QStringLiteral("SSLTrustedCertificates"),
             s_host->FtpCertificateFile()},
            {QStringLiteral("connection-set"), system, QStringLiteral("SkipPTFListCheck"), QStringLiteral("1")},
            {QStringLiteral("pref-set"), QStringLiteral("ShowUpdateHistory"), QStringLiteral("0")}};
        for (const QStringList& call : calls)
            ASSERT_EQ(RunChild(tool, call).exitCode, 0) << call.join(QLatin1Char(' ')).toStdString();
    }
    static std::vector<QString> UserFiles() { return InstalledUserFiles(); }
    static std::vector<CString> ProductKeys()
    {
        std::vector<CString> keys;
        for (const char* key : {"vantrel", ".zkm", "KVD.Vantrel"})
            keys.push_back(ReadValue(HKEY_CLASSES_ROOT, key, ""));
        keys.push_back(ReadValue(HKEY_LOCAL_MACHINE, kMachineKey, "InstallDirectoryLast"));
        keys.push_back(ReadValue(
            HKEY_LOCAL_MACHINE,
            "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\KVD Vantrel for Halvos Client", "DisplayName"));
        return keys;
    }
    static QString Run(const QString& program, const QStringList& arguments, int* code = nullptr)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(60000);
        if (code)
            *code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()).trimmed();
    }
};
} // namespace

// An install into a folder whose name needs quoting, with its entries, started from its
// entry, and its uninstall, which leaves this user's folders and keys as they were.
TEST_F(InstallerUninstallTest, TheEntriesStartTheProgramAndTheUninstallerTakesEverythingBack)
{
    // The image as install_image lays it out: the built workbench, its resource library
    // and catalogues, the uninstaller.
    ASSERT_TRUE(LayWorkbenchImage(m_dir.filePath(QStringLiteral("image"))));
    const QDir bin(QFileInfo(ProgramPath(QStringLiteral("Vantrel"))).path());
    // The client-access package put in place by its own installer, and the demo's system.
    const std::vector<QString> filesBeforeThePackage = UserFiles();
    const QString packageImage = m_dir.filePath(QStringLiteral("ferrolink"));
    QDir().mkpath(packageImage);
    for (const QString& name : {QStringLiteral("fklinstall"), QStringLiteral("libfklodbc.so")})
        ASSERT_TRUE(QFile::copy(bin.filePath(name), packageImage + QLatin1Char('/') + name));
    ASSERT_EQ(RunChild(packageImage + QStringLiteral("/fklinstall"), {}).exitCode, 0);
    const QString package = client_desktop::DataHome() + QStringLiteral("/KVD/Ferrolink");
    ASSERT_TRUE(QFile::exists(package + QStringLiteral("/libfklodbc.so")));
    AddSystem(package);
    const std::vector<QString> filesBefore = UserFiles();
    const std::vector<CString> keysBefore = ProductKeys();
    const QString folder = m_dir.filePath(QStringLiteral("My \"Q\" 100% Vantrél $x"));
    std::vector<Row> rows;
    RunInstall(
        [&](CInstallWizardSheet&, CVantrelWizData& settings)
        {
            Prepare(settings, 2);
            settings.m_strClientDir = CString(folder);
            settings.m_bCreateShortcuts = 1;
        },
        [&](CInstallStatusDlg& dialog, CInstallWizardSheet&) { rows = Rows(dialog); });
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].status, CString("Installed successfully"));

    const QString applications = client_desktop::DataHome() + QStringLiteral("/applications/");
    const QString entry = applications + QString::fromLatin1(client_desktop::kEntryName);
    for (const QString& path :
         {entry, applications + QString::fromLatin1(client_desktop::kUninstallEntryName),
          client_desktop::DesktopFolder() + QLatin1Char('/') + QString::fromLatin1(client_desktop::kEntryName)})
    {
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        int code = -1;
        const QString said = Run(QStringLiteral("desktop-file-validate"), {path}, &code);
        EXPECT_EQ(code, 0) << said.toStdString();
    }
    EXPECT_EQ(Run(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                               QString::fromLatin1(client_desktop::kSchemeType)}),
              QString::fromLatin1(client_desktop::kEntryName));
    EXPECT_TRUE(
        QFile::exists(client_desktop::DataHome() + QStringLiteral("/icons/hicolor/48x48/apps/kvd-vantrel.png")));

    // The entry's Exec line, split as a desktop does, starts the installed program.
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString exec;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Exec=")))
            exec = line.mid(5);
    const QString drivers = client_desktop::DriverFolder();
    QStringList arguments = client_desktop::SplitExecLine(exec);
    ASSERT_EQ(arguments.size(), 5) << exec.toStdString();
    EXPECT_EQ(arguments.mid(0, 3), (QStringList{QStringLiteral("env"), QStringLiteral("ODBCSYSINI=") + drivers,
                                                folder + QStringLiteral("/Vantrel")}));
    EXPECT_EQ(arguments.mid(3), (QStringList{QStringLiteral("-s"), QStringLiteral("%u")}));
    // Started from the menu, with no link for %u, and the sign-on's password file as
    // scripts/demo passes it, without a display: the workbench runs its connection checks.
    const QString passwordFile = m_dir.filePath(QStringLiteral("signon-password"));
    {
        QFile secret(passwordFile);
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        secret.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        secret.write(QByteArray::fromStdString(s_host->Password()) + '\n');
    }
    QProcess workbench;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    workbench.setProcessEnvironment(environment);
    workbench.start(arguments[0], arguments.mid(1, 3) + QStringList{QStringLiteral("--system"), System().Q(),
                                                                    QStringLiteral("--password-file"), passwordFile});
    ASSERT_TRUE(workbench.waitForFinished(120000));
    const QString checks = QString::fromUtf8(workbench.readAllStandardOutput());
    EXPECT_EQ(workbench.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(workbench.exitCode(), 0) << checks.toStdString() << workbench.readAllStandardError().toStdString();
    for (const char* check : {"Sign-on: OK ", "Host release: OK ", "Remote-command job: OK ",
                              "ODBC connection 0 server job: OK ", "Pulse response time: OK ", "File transfer: OK "})
        EXPECT_TRUE(checks.contains(QLatin1String(check))) << check << "\n" << checks.toStdString();
    EXPECT_TRUE(checks.contains(QStringLiteral("Vantrel started; log file ")));
    EXPECT_FALSE(QFileInfo::exists(passwordFile));
    // The driver is registered at the package's path, beside the system's drivers.
    QString driver;
    EXPECT_EQ(client_desktop::RunOdbcinst({QStringLiteral("-q"), QStringLiteral("-d"), QStringLiteral("-n"),
                                           QString::fromLatin1(client_desktop::kDriverName)},
                                          drivers, &driver),
              0);
    EXPECT_TRUE(driver.contains(QStringLiteral("Driver=") + package + QStringLiteral("/libfklodbc.so")))
        << driver.toStdString();
    EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, kMachineKey, "InstallDirectoryLast"), CString(folder));

    int code = -1;
    const QString said = Run(folder + QStringLiteral("/VantrelUninstall"), {QStringLiteral("-y")}, &code);
    EXPECT_EQ(code, 0) << said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder));
    // What stays is the client-access package's sign-on cache, which the workbench's
    // sign-on filled, and this user's protection key; the package's removal takes its part.
    const QString config = client_desktop::ConfigHome() + QStringLiteral("/KVD/");
    const QString cache = config + QStringLiteral("Ferrolink/signon.cache");
    const QString key = config + QStringLiteral("protect.key");
    const auto left = [](const std::vector<QString>& before)
    {
        const std::vector<QString> after = UserFiles();
        std::vector<QString> changed;
        std::set_symmetric_difference(after.begin(), after.end(), before.begin(), before.end(),
                                      std::back_inserter(changed));
        return QStringList(changed.begin(), changed.end());
    };
    EXPECT_EQ(left(filesBefore), (QStringList{cache, cache + QStringLiteral(".lock"), key}));
    EXPECT_EQ(ProductKeys(), keysBefore);
    EXPECT_FALSE(QFileInfo::exists(drivers));
    EXPECT_EQ(RunChild(package + QStringLiteral("/fklinstall"), {QStringLiteral("--remove")}).exitCode, 0);
    EXPECT_EQ(left(filesBeforeThePackage), QStringList{key});
    EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\KVD\\Ferrolink\\CurrentVersion", "InstallPath"),
              CString("<no key>"));
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, "SOFTWARE\\KVD\\Ferrolink");
}

// With two installs, removing one keeps the product's keys for the other; removing the
// last takes them too.
TEST_F(InstallerUninstallTest, TheProductsOwnKeysGoWithTheLastInstallOnly)
{
    QDir().mkpath(m_dir.filePath(QStringLiteral("image/AppFiles")));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/true"), m_dir.filePath(QStringLiteral("image/AppFiles/Vantrel"))));
    ASSERT_TRUE(QFile::copy(ProgramPath(QStringLiteral("VantrelUninstall")),
                            m_dir.filePath(QStringLiteral("image/AppFiles/VantrelUninstall"))));
    const std::vector<CString> keysBefore = ProductKeys();
    const QString first = m_dir.filePath(QStringLiteral("first"));
    const QString second = m_dir.filePath(QStringLiteral("second"));
    for (const QString& folder : {first, second})
        RunInstall(
            [&](CInstallWizardSheet&, CVantrelWizData& settings)
            {
                Prepare(settings, 2);
                settings.m_strClientDir = CString(folder);
            },
            [&](CInstallStatusDlg&, CInstallWizardSheet&) {});
    ASSERT_EQ(SubKeys(HKEY_CLASSES_ROOT, "KVD.Vantrel").size(), 2u);

    int code = -1;
    Run(first + QStringLiteral("/VantrelUninstall"), {QStringLiteral("-y")}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(QFileInfo::exists(first));
    const std::vector<CString> left = SubKeys(HKEY_CLASSES_ROOT, "KVD.Vantrel");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(ReadValue(HKEY_CLASSES_ROOT, "KVD.Vantrel\\" + left[0], "InstallLocation"), CString(second));
    EXPECT_EQ(ReadValue(HKEY_CLASSES_ROOT, "vantrel", ""), CString("URL:Vantrel Protocol"));

    Run(second + QStringLiteral("/VantrelUninstall"), {QStringLiteral("-y")}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ProductKeys(), keysBefore);
}
