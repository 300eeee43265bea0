#pragma once
// Taking a client install back: the running workbenches of its folder ended, what its
// manifest records undone in reverse, and the folder removed; the last install of the
// product also takes the product's own keys, data folder and driver folder.
#include <QtCore/QString>
#include <QtCore/QStringList>

struct UninstallResult
{
    // What could not be removed; empty when everything went.
    QStringList stayed;
    bool lastInstall = false;
};

UninstallResult UninstallClient(const QString& folder);
