#include "SignonFiles.h"

#include "AppLog.h"
#include "DataProtection.h"
#include "VantrelPaths.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSaveFile>

namespace
{
CString FileName(CString system, CString user)
{
    system.MakeLower();
    user.MakeLower();
    return system + "_" + user + ".info";
}

bool ReadFile(const CString& path, std::string& bytes)
{
    QFile file(path.Q());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    bytes.assign(data.constData(), static_cast<size_t>(data.size()));
    return true;
}
} // namespace

CString CSignonFiles::GetPath(const CString& system, const CString& user)
{
    return CVantrelPaths::AppDataDir() + "/" + FileName(system, user);
}

CString CSignonFiles::GetDefaultPath(const CString& user)
{
    return GetPath("default_vantrel_signon", user);
}

BOOL CSignonFiles::Save(const CString& system, const CString& user, const CString& password)
{
    const CString path = GetPath(system, user);
    QFile::remove(path.Q());
    std::string plain = password.ToStdString();
    plain.push_back('\0');
    std::string blob;
    if (!platform::ProtectData(plain, blob))
    {
        VANTREL_LOG("the password of " + FileName(system, user) + " cannot be protected", LOG_ERROR,
                    "CSignonFiles::Save");
        return FALSE;
    }
    QSaveFile file(path.Q());
    if (!file.open(QIODevice::WriteOnly))
        return FALSE;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(blob.data(), static_cast<qint64>(blob.size()));
    return file.commit() ? TRUE : FALSE;
}

BOOL CSignonFiles::Load(const CString& system, const CString& user, CString& password, BOOL* found)
{
    password.Empty();
    CString path = GetPath(system, user);
    if (!QFile::exists(path.Q()))
        path = GetDefaultPath(user);
    if (found)
        *found = QFile::exists(path.Q()) ? TRUE : FALSE;
    std::string blob;
    if (!ReadFile(path, blob))
        return FALSE;
    std::string plain;
    if (!platform::UnprotectData(blob, plain))
        return FALSE;
    const size_t end = plain.find('\0');
    password = CString(plain.substr(0, end).c_str());
    return TRUE;
}

void CSignonFiles::Delete(const CString& system, const CString& user)
{
    QFile::remove(GetPath(system, user).Q());
}

CString CSignonFiles::DeleteSystemFiles(const CString& system)
{
    QDir folder(CVantrelPaths::AppDataDir().Q());
    QString pattern = QStringLiteral("*.info");
    if (!system.IsEmpty())
        pattern = system.Q().trimmed().toLower() + QStringLiteral("_*.info");
    CString errors;
    for (const QString& name : folder.entryList({pattern}, QDir::Files))
    {
        QFile file(folder.filePath(name));
        if (!file.remove())
            errors += CString(folder.filePath(name)) + ": error " + CString(file.errorString()) + "\r\n";
    }
    return errors;
}

void CSignonFiles::DeleteAll()
{
    QDir folder(CVantrelPaths::AppDataDir().Q());
    for (const QString& name : folder.entryList({QStringLiteral("*.info")}, QDir::Files))
        folder.remove(name);
}

BOOL CSignonFiles::ClearClientAccessCache(const CString& system)
{
    const CString program = GetClientAccessInstallPath() + "fkllogon";
    QProcess process;
    QStringList arguments{QStringLiteral("/c")};
    if (!system.IsEmpty())
        arguments.prepend(system.Q());
    process.start(program.Q(), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    {
        VANTREL_LOG("fkllogon " + system + " /c failed: " + CString(process.errorString()), LOG_ERROR,
                    "CSignonFiles::ClearClientAccessCache");
        return FALSE;
    }
    return TRUE;
}
