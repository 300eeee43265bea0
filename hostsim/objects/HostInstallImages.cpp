#include "HostInstallImages.h"

#include "CommandInterpreter.h"
#include "HostJob.h"
#include "HostSaveFiles.h"
#include "HostSetupLibraries.h"
#include "HostStore.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
// The component codes and the libraries their images save.
const std::pair<const char*, const char*> kImages[] = {
    {"BA", "QZKMSBA"}, {"VK", "QZKMSVK"}, {"GV", "QZKMSGV"}, {"ZG", "QZGTOOLS"}};

class ScratchHost
{
public:
    ~ScratchHost()
    {
        if (m_job.db)
            sqlite3_close(m_job.db);
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder);
    }
    bool Make(const std::string& parent, const std::string& release, std::string& error)
    {
        std::string pattern = parent + "/.image-host-XXXXXX";
        if (!::mkdtemp(pattern.data()))
        {
            error = "no scratch folder in " + parent;
            return false;
        }
        m_folder = pattern;
        HostCreateOptions options;
        options.directory = m_folder + "/host";
        options.systemName = "IMAGES";
        options.user = "IMAGEMAKER";
        options.password = "unused-" + std::to_string(std::rand());
        options.release = release;
        options.lightHashing = true;
        if (!HostStore::Create(options, error) || !m_store.Open(options.directory, error))
            return false;
        m_job.store = &m_store;
        m_job.name = "QIMAGES   ";
        m_job.user = "IMAGEMAKER";
        m_job.number = "000001";
        m_job.db = m_store.OpenLibraries(error);
        return m_job.db != nullptr;
    }
    bool Run(const std::string& command, std::string& error)
    {
        CommandInterpreter commands(m_job);
        const CommandOutcome outcome = commands.Run(command);
        if (!outcome.ok)
            error = command + ": " + outcome.messageId + " " + outcome.text;
        return outcome.ok;
    }
    // The stream of QGPL/IMAGE after a save into it.
    QByteArray Stream() { return ReadAll(HostSaveFiles::PathOf(m_store, "QGPL", "IMAGE")); }
    HostStore& Store() { return m_store; }

    static QByteArray ReadAll(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    std::string m_folder;
    HostStore m_store;
    HostJob m_job;
};

bool Save(ScratchHost& host, const std::string& library, const std::string& path, QByteArray& sums,
          std::string& error)
{
    if (!host.Run("QSYS/CLRSAVF FILE(QGPL/IMAGE)", error) ||
        !host.Run("QSYS/SAVLIB LIB(" + library + ") DEV(*SAVF) SAVF(QGPL/IMAGE)", error))
        return false;
    const QByteArray stream = host.Stream();
    QFile file(QString::fromStdString(path));
    if (stream.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(stream) != stream.size())
    {
        error = "cannot write " + path;
        return false;
    }
    sums += QCryptographicHash::hash(stream, QCryptographicHash::Sha256).toHex() + "  " +
            QByteArray::fromStdString(std::filesystem::path(path).filename().string()) + "\n";
    return true;
}
} // namespace

namespace HostInstallImages
{
bool Make(const std::string& folder, std::string& error)
{
    if (!QDir().mkpath(QString::fromStdString(folder)))
    {
        error = "cannot make " + folder;
        return false;
    }
    QByteArray sums;
    for (int release = 2; release <= 6; ++release)
    {
        const std::string vr = "V7R" + std::to_string(release);
        ScratchHost host;
        if (!host.Make(folder, vr + "M0", error))
            return false;
        for (const char* setup : {"QZKMSBA", "QZKMSVK", "QZKMSGV"})
            if (!HostSetupLibraries::Make(host.Store(), setup, error))
                return false;
        // The support tools: QGETVER is the host's own program; the library's release is
        // its data area.
        if (!host.Run("QSYS/CRTLIB QZGTOOLS", error) ||
            !host.Run("QSYS/CRTDTAARA DTAARA(QZGTOOLS/QZGVRM) TYPE(*CHAR) LEN(10) VALUE('" + vr + "M0')", error) ||
            !host.Run("QSYS/CRTSAVF FILE(QGPL/IMAGE)", error))
            return false;
        for (const auto& [code, library] : kImages)
            if (!Save(host, library, folder + "/" + code + vr + ".savf", sums, error))
                return false;
        if (release == 5 &&
            (!host.Run("QSYS/CRTLIB FTPTEST", error) ||
             !host.Run("QSYS/CRTDTAARA DTAARA(FTPTEST/FTPTEST) TYPE(*CHAR) LEN(10) VALUE('FTPTEST')", error) ||
             !Save(host, "FTPTEST", folder + "/FTPTEST.SAVF", sums, error)))
            return false;
    }
    QFile file(QString::fromStdString(folder + "/SHA256SUMS"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(sums) != sums.size())
    {
        error = "cannot write the image's SHA256SUMS";
        return false;
    }
    return true;
}
} // namespace HostInstallImages
