#pragma once
// The launcher the user starts to install the product: it checks that this PC has the
// packages the image's programs need, makes sure no installer of its image still runs,
// starts the installer beside it and waits for it to end. It has no window of its own.
#include "WinApp.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <vector>

class CSetuplauncherApp : public CWinApp
{
public:
    static constexpr const char* kCaption = "KVD Vantrel for Halvos";
    static constexpr const char* kPackagesFile = "KelvSetup.packages";
    static constexpr const char* kInstaller = "InstallVantrel";
    static constexpr const char* kClientAccessKey = "SOFTWARE\\KVD\\Ferrolink\\CurrentVersion";

    // Always FALSE: the launcher ends without a message loop.
    BOOL InitInstance() override;

    // One line of the packages file: a package and the lowest version it may have.
    struct Requirement
    {
        QString package;
        QString minimumVersion;
        bool operator==(const Requirement&) const = default;
    };
    // Comments (from "#"), blank lines and a package named twice are left out.
    static std::vector<Requirement> ReadRequirements(const QString& text);
    // The requirements this PC does not meet: not installed ("installed" is the only
    // status that counts) or older than their version.
    static std::vector<Requirement> UnmetRequirements(const std::vector<Requirement>& required);
    // The installed version from dpkg-query's "<status> <version>" answer; "" unless the
    // status is "installed" (config-files, half-installed and the like count as missing).
    static QString InstalledVersion(const QString& answer);
    // In the place of the runtime check: true when every package is there.
    bool CheckPackages();
    // True when a client-access package is registered, or once the image's fklinstall
    // installed one on the user's Yes.
    bool CheckClientAccess();
    // True when no installer of this folder is left running; each one found is ended
    // (SIGTERM, SIGKILL after 5 s) when the user says so.
    bool CheckInstallerNotRunning();
    // The button the user pressed (QMessageBox's standard buttons).
    static int LauncherMessageBox(const QString& text, bool question);

    // How the checked launcher starts its installer (given by its full path) and waits for
    // it: a process of its own unless a starter is set, as a test sets one that runs the
    // installer's wizard in its own process, where real events reach the wizard's windows.
    using InstallerStarter = std::function<void(const QString& installer)>;
    static void SetInstallerStarter(InstallerStarter starter);

    // The folder of the launcher, its packages file and its installer.
    QString m_strFolder;

private:
    static InstallerStarter s_installerStarter;
};
