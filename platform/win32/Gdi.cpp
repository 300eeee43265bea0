#include "Gdi.h"
#include "SysColorIndexes.h"

#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>
#include <variant>

namespace
{
using Description = std::variant<LOGFONT, COLORREF, LOGPEN, std::shared_ptr<platform::GdiPayload>>;

struct GdiObjectTable
{
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, Description> objects;
    std::uintptr_t next = 0x40000;
    platform::SysColorProvider provider;
    std::map<int, HBRUSH> sysBrushes;
    std::set<std::uintptr_t> permanent;
};

// Never destroyed: GDI wrappers with static storage may be destroyed after any
// other static object at exit and still delete their handles.
GdiObjectTable& GdiTable()
{
    static GdiObjectTable* table = new GdiObjectTable;
    return *table;
}

HGDIOBJ Add(Description description)
{
    GdiObjectTable& table = GdiTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    const std::uintptr_t id = table.next;
    table.next += 4;
    table.objects.emplace(id, std::move(description));
    return reinterpret_cast<HGDIOBJ>(id);
}

template <typename T> bool Get(HGDIOBJ object, T& out)
{
    GdiObjectTable& table = GdiTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(object));
    if (it == table.objects.end() || !std::holds_alternative<T>(it->second))
        return false;
    out = std::get<T>(it->second);
    return true;
}

// The colours of a standard Windows desktop.
bool DefaultSysColor(int index, COLORREF& color)
{
    switch (index)
    {
    case COLOR_WINDOW:
        color = 0xFFFFFF;
        return true;
    case COLOR_WINDOWTEXT:
    case COLOR_INFOTEXT:
    case COLOR_BTNTEXT:
        color = 0x000000;
        return true;
    case COLOR_BTNFACE:
        color = 0xF0F0F0;
        return true;
    case COLOR_BTNSHADOW:
        color = 0xA0A0A0;
        return true;
    case COLOR_HIGHLIGHT:
        color = 0xD77800;
        return true;
    case COLOR_HIGHLIGHTTEXT:
        color = 0xFFFFFF;
        return true;
    case COLOR_GRAYTEXT:
        color = 0x6D6D6D;
        return true;
    case COLOR_INFOBK:
        color = 0xE1FFFF;
        return true;
    case COLOR_ACTIVEBORDER:
        color = 0xB4B4B4;
        return true;
    case COLOR_BTNHIGHLIGHT:
        color = 0xFFFFFF;
        return true;
    case COLOR_3DDKSHADOW:
        color = 0x696969;
        return true;
    case COLOR_HOTLIGHT:
        color = 0xCC6600;
        return true;
    case COLOR_SCROLLBAR:
        color = 0xC8C8C8;
        return true;
    default:
        return false;
    }
}

bool SysColor(int index, COLORREF& color)
{
    platform::SysColorProvider provider;
    {
        GdiObjectTable& table = GdiTable();
        std::lock_guard<std::mutex> lock(table.mutex);
        provider = table.provider;
    }
    return provider ? provider(index, color) : DefaultSysColor(index, color);
}
} // namespace

HFONT CreateFontIndirect(const LOGFONT* font)
{
    if (!font)
        return nullptr;
    LOGFONT copy = *font;
    copy.lfFaceName[LF_FACESIZE - 1] = '\0';
    return reinterpret_cast<HFONT>(Add(copy));
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    return reinterpret_cast<HBRUSH>(Add(color & 0xFFFFFF));
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    LOGPEN pen;
    pen.lopnStyle = static_cast<UINT>(style);
    pen.lopnWidth.x = width;
    pen.lopnColor = color & 0xFFFFFF;
    return reinterpret_cast<HPEN>(Add(pen));
}

BOOL DeleteObject(HGDIOBJ object)
{
    GdiObjectTable& table = GdiTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    for (const auto& [index, brush] : table.sysBrushes)
        if (reinterpret_cast<HGDIOBJ>(brush) == object)
            return TRUE; // system brushes are never deleted
    if (table.permanent.count(reinterpret_cast<std::uintptr_t>(object)))
        return TRUE;
    auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(object));
    if (it != table.objects.end() && std::holds_alternative<std::shared_ptr<platform::GdiPayload>>(it->second) &&
        std::get<3>(it->second)->Kind() == platform::GdiKind::Icon)
        return FALSE;
    return table.objects.erase(reinterpret_cast<std::uintptr_t>(object)) ? TRUE : FALSE;
}

int GetObject(HGDIOBJ object, int size, LPVOID buffer)
{
    LOGFONT font;
    COLORREF color = 0;
    LOGPEN pen;
    if (Get(object, font) && size >= static_cast<int>(sizeof font) && buffer)
    {
        std::memcpy(buffer, &font, sizeof font);
        return static_cast<int>(sizeof font);
    }
    if (Get(object, color) && size >= static_cast<int>(sizeof(LOGBRUSH)) && buffer)
    {
        LOGBRUSH brush;
        brush.lbStyle = BS_SOLID;
        brush.lbColor = color;
        std::memcpy(buffer, &brush, sizeof brush);
        return static_cast<int>(sizeof brush);
    }
    if (Get(object, pen) && size >= static_cast<int>(sizeof pen) && buffer)
    {
        std::memcpy(buffer, &pen, sizeof pen);
        return static_cast<int>(sizeof pen);
    }
    if (auto payload = platform::GetGdiPayload(object); payload && buffer)
        return payload->Describe(size, buffer);
    return 0;
}

COLORREF GetSysColor(int index)
{
    COLORREF color = 0;
    return SysColor(index, color) ? color : 0;
}

HBRUSH GetSysColorBrush(int index)
{
    COLORREF color = 0;
    if (!SysColor(index, color))
        return nullptr;
    GdiObjectTable& table = GdiTable();
    {
        std::lock_guard<std::mutex> lock(table.mutex);
        auto it = table.sysBrushes.find(index);
        if (it != table.sysBrushes.end())
        {
            COLORREF current = 0;
            auto object = table.objects.find(reinterpret_cast<std::uintptr_t>(it->second));
            if (object != table.objects.end() && std::holds_alternative<COLORREF>(object->second))
                current = std::get<COLORREF>(object->second);
            if (current == color)
                return it->second;
        }
    }
    HBRUSH brush = CreateSolidBrush(color);
    std::lock_guard<std::mutex> lock(table.mutex);
    table.sysBrushes[index] = brush;
    return brush;
}

namespace platform
{
GdiKind GdiObjectKind(HGDIOBJ object)
{
    GdiObjectTable& table = GdiTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(object));
    if (it == table.objects.end())
        return GdiKind::None;
    switch (it->second.index())
    {
    case 0:
        return GdiKind::Font;
    case 1:
        return GdiKind::Brush;
    case 2:
        return GdiKind::Pen;
    default:
        return std::get<3>(it->second)->Kind();
    }
}

size_t GdiObjectCount()
{
    GdiObjectTable& table = GdiTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    return table.objects.size() - table.permanent.size();
}

HGDIOBJ AddGdiPayload(std::shared_ptr<GdiPayload> payload)
{
    if (!payload)
        return nullptr;
    return Add(Description(std::move(payload)));
}

std::shared_ptr<GdiPayload> GetGdiPayload(HGDIOBJ object)
{
    std::shared_ptr<GdiPayload> payload;
    return Get(object, payload) ? payload : nullptr;
}

bool ReplaceGdiPayload(HGDIOBJ object, std::shared_ptr<GdiPayload> payload)
{
    if (!payload)
        return false;
    GdiObjectTable& table = GdiTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(object));
    if (it == table.objects.end() || !std::holds_alternative<std::shared_ptr<GdiPayload>>(it->second) ||
        std::get<3>(it->second)->Kind() != payload->Kind())
        return false;
    it->second = std::move(payload);
    return true;
}

bool RemoveGdiObject(HGDIOBJ object, GdiKind kind)
{
    GdiObjectTable& table = GdiTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(object));
    if (it == table.objects.end() || !std::holds_alternative<std::shared_ptr<GdiPayload>>(it->second) ||
        std::get<3>(it->second)->Kind() != kind || table.permanent.count(it->first))
        return false;
    table.objects.erase(it);
    return true;
}

void MakeGdiObjectPermanent(HGDIOBJ object)
{
    GdiObjectTable& table = GdiTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    if (table.objects.count(reinterpret_cast<std::uintptr_t>(object)))
        table.permanent.insert(reinterpret_cast<std::uintptr_t>(object));
}

bool GetFontDescription(HFONT font, LOGFONT& description)
{
    return Get(ToGdiObject(font), description);
}
bool GetBrushColor(HBRUSH brush, COLORREF& color)
{
    return Get(ToGdiObject(brush), color);
}
bool GetPenDescription(HPEN pen, LOGPEN& description)
{
    return Get(ToGdiObject(pen), description);
}

void SetSysColorProvider(SysColorProvider provider)
{
    GdiObjectTable& table = GdiTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.provider = std::move(provider);
}
} // namespace platform
