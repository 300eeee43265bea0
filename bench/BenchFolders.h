#pragma once
// The settings, data and registry store of one benchmark run stay in a folder of its
// own under /tmp, removed when the run ends. Made first thing in main.
#include <QtCore/QDir>
#include <QtCore/QString>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

class BenchFolders
{
public:
    BenchFolders() : m_root("/tmp/vantrel-bench-XXXXXX")
    {
        if (!::mkdtemp(m_root.data()))
        {
            m_root.clear();
            return;
        }
        for (const char* sub : {"config", "data", "runtime"})
            ::mkdir((m_root + "/" + sub).c_str(), 0700);
        ::setenv("XDG_CONFIG_HOME", (m_root + "/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (m_root + "/data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (m_root + "/runtime").c_str(), 1);
    }
    ~BenchFolders()
    {
        if (!m_root.empty())
            QDir(QString::fromStdString(m_root)).removeRecursively();
    }
    BenchFolders(const BenchFolders&) = delete;
    BenchFolders& operator=(const BenchFolders&) = delete;

    bool IsReady() const { return !m_root.empty(); }

private:
    std::string m_root;
};
