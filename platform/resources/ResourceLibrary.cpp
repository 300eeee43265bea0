#include "ResourceLibrary.h"

#include "ResourceScript.h"

#include <QtCore/QDir>

#include <atomic>
#include <dlfcn.h>
#include <mutex>

namespace resources
{
namespace
{
struct Loaded
{
    std::shared_ptr<const ResourceSet> set;
    QString path;
    void* handle = nullptr;
};

std::mutex g_mutex;
std::atomic<unsigned> g_generation{0};
Loaded& Current()
{
    static Loaded* loaded = new Loaded;
    return *loaded;
}
} // namespace

bool LoadResourceLibrary(const QString& absolutePath, QString& error)
{
    if (!QDir::isAbsolutePath(absolutePath))
    {
        error = QStringLiteral("not an absolute path: ") + absolutePath;
        return false;
    }
    void* handle = ::dlopen(absolutePath.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
    {
        const char* message = ::dlerror();
        error = QString::fromLocal8Bit(message ? message : "cannot load the library");
        return false;
    }
    const auto* script = static_cast<const char*>(::dlsym(handle, "vantrel_resource_script"));
    const auto* size = static_cast<const unsigned*>(::dlsym(handle, "vantrel_resource_script_size"));
    if (!script || !size)
    {
        error = QStringLiteral("the library holds no resources: ") + absolutePath;
        ::dlclose(handle);
        return false;
    }
    auto set = std::make_shared<ResourceSet>();
    QString parseError;
    if (!ParseResourceScript(QString::fromUtf8(script, static_cast<qsizetype>(*size)), nullptr, *set, parseError))
    {
        error = QStringLiteral("the library's resources are damaged: ") + parseError;
        ::dlclose(handle);
        return false;
    }
    void* previous = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        Loaded& current = Current();
        previous = current.handle;
        current.set = std::move(set);
        current.path = absolutePath;
        current.handle = handle;
        ++g_generation;
    }
    // The text was copied out; the library can go.
    if (previous)
        ::dlclose(previous);
    return true;
}

void SetResources(std::shared_ptr<const ResourceSet> set, const QString& path)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Current().set = std::move(set);
    Current().path = path;
    ++g_generation;
}

void UnloadResourceLibrary()
{
    void* handle = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        Loaded& current = Current();
        handle = current.handle;
        current = Loaded{};
        ++g_generation;
    }
    if (handle)
        ::dlclose(handle);
}

std::shared_ptr<const ResourceSet> CurrentResources()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return Current().set;
}

unsigned ResourcesGeneration()
{
    return g_generation.load();
}

QString CurrentResourcePath()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return Current().path;
}

const DialogTemplate* FindDialog(const ResourceSet& set, UINT id)
{
    auto it = set.dialogs.find(id);
    return it == set.dialogs.end() ? nullptr : &it->second;
}

const MenuTemplate* FindMenu(const ResourceSet& set, UINT id)
{
    auto it = set.menus.find(id);
    return it == set.menus.end() ? nullptr : &it->second;
}
} // namespace resources
