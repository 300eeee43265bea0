#include "ResourceImages.h"

#include "PlatformLog.h"
#include "ResourceLibrary.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>

namespace
{
using SharedKey = std::tuple<UINT, UINT, int, int>;

struct SharedImages
{
    std::mutex mutex;
    std::map<SharedKey, HANDLE> handles;
};

SharedImages& Shared()
{
    static SharedImages* shared = new SharedImages;
    return *shared;
}

QImage ResourceImage(UINT type, UINT id, int cx, int cy)
{
    const auto set = resources::CurrentResources();
    if (!set)
        return QImage();
    const auto& entries = type == IMAGE_ICON ? set->icons : set->bitmaps;
    auto it = entries.find(id);
    if (it == entries.end())
    {
        platform::Log(platform::LogLevel::Error, "no image " + std::to_string(id), __FILE__, __LINE__, "LoadImage");
        return QImage();
    }
    const QSize wanted = cx > 0 && cy > 0 ? QSize(cx, cy) : QSize();
    QImage image = platform::DecodeImage(it->second, wanted);
    if (!image.isNull() && wanted.isValid() && image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}
} // namespace

UINT ResourceIdOfName(LPCSTR name)
{
    const auto value = reinterpret_cast<ULONG_PTR>(name);
    if (value && value <= 0xFFFF)
        return static_cast<UINT>(value);
    if (!name || name[0] != '#')
        return 0;
    char* end = nullptr;
    const unsigned long id = std::strtoul(name + 1, &end, 10);
    return end != name + 1 && *end == '\0' && id <= 0xFFFF ? static_cast<UINT>(id) : 0;
}

HANDLE LoadImage(HINSTANCE, LPCSTR name, UINT type, int cx, int cy, UINT flags)
{
    const UINT id = ResourceIdOfName(name);
    if (!id || (type != IMAGE_ICON && type != IMAGE_BITMAP))
        return nullptr;
    if (type == IMAGE_ICON && (flags & LR_DEFAULTSIZE) && cx <= 0 && cy <= 0)
        cx = cy = 32;
    const SharedKey key{type, id, cx, cy};
    if (flags & LR_SHARED)
    {
        std::lock_guard<std::mutex> lock(Shared().mutex);
        if (auto it = Shared().handles.find(key); it != Shared().handles.end())
            return it->second;
    }
    const QImage image = ResourceImage(type, id, cx, cy);
    if (image.isNull())
        return nullptr;
    HANDLE handle = type == IMAGE_ICON ? reinterpret_cast<HANDLE>(platform::CreateIconFromImage(image))
                                       : reinterpret_cast<HANDLE>(platform::CreateBitmapFromImage(image));
    if (flags & LR_SHARED)
    {
        std::lock_guard<std::mutex> lock(Shared().mutex);
        // Another thread may have loaded it meanwhile: its handle is the shared one.
        auto [it, inserted] = Shared().handles.emplace(key, handle);
        if (!inserted)
        {
            if (type == IMAGE_ICON)
                DestroyIcon(reinterpret_cast<HICON>(handle));
            else
                DeleteObject(reinterpret_cast<HGDIOBJ>(handle));
        }
        return it->second;
    }
    return handle;
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name)
{
    return reinterpret_cast<HICON>(LoadImage(instance, name, IMAGE_ICON, 32, 32, LR_SHARED));
}

HICON LoadIcon(UINT id)
{
    return LoadIcon(nullptr, MAKEINTRESOURCE(id));
}
