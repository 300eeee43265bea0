// The client's uninstaller: it takes back the install of the folder it lies in.
#include "Uninstall.h"

#include <QtCore/QTextStream>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    const bool yes = QCoreApplication::arguments().contains(QStringLiteral("-y"));
    const QString question = QStringLiteral("Remove KVD Vantrel for Halvos from %1?").arg(folder);
    if (!yes && QMessageBox::question(nullptr, QStringLiteral("KVD Vantrel for Halvos"), question) != QMessageBox::Yes)
        return 1;
    const UninstallResult result = UninstallClient(folder);
    QTextStream err(stderr);
    for (const QString& stayed : result.stayed)
        err << "Not removed: " << stayed << "\n";
    return result.stayed.isEmpty() ? 0 : 1;
}
