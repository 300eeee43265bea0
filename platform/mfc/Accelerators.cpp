#include "Accelerators.h"

#include "MessageCore.h"
#include "ResourceLibrary.h"
#include "WinApp.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeySequence>

#include <map>
#include <mutex>

namespace
{
struct Entry
{
    UINT key;
    Qt::KeyboardModifiers modifiers;
    UINT command;
};
using Table = std::vector<Entry>;

std::mutex g_mutex;
std::map<UINT, std::unique_ptr<Table>>& Tables()
{
    static auto* tables = new std::map<UINT, std::unique_ptr<Table>>;
    return *tables;
}
} // namespace

HACCEL LoadAccelerators(HINSTANCE, UINT id)
{
    const auto set = resources::CurrentResources();
    if (!set)
        return nullptr;
    auto found = set->accelerators.find(id);
    if (found == set->accelerators.end())
        return nullptr;
    auto table = std::make_unique<Table>();
    for (const resources::AcceleratorEntry& entry : found->second)
    {
        const QKeySequence sequence(entry.keys);
        if (sequence.isEmpty())
            continue;
        const QKeyCombination combination = sequence[0];
        table->push_back(Entry{VirtualKeyFromQtKey(combination.key()), combination.keyboardModifiers(), entry.command});
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    auto& slot = Tables()[id];
    slot = std::move(table);
    return reinterpret_cast<HACCEL>(slot.get());
}

int TranslateAccelerator(HWND hWnd, HACCEL handle, MSG* message)
{
    if (!handle || !message || message->message != WM_KEYDOWN)
        return 0;
    const auto* table = reinterpret_cast<const Table*>(handle);
    const Qt::KeyboardModifiers modifiers =
        QGuiApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    for (const Entry& entry : *table)
        if (entry.key == message->wParam && entry.modifiers == modifiers)
        {
            ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(entry.command), 1), 0);
            return 1;
        }
    return 0;
}
