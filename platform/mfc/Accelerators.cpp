#include "Accelerators.h"

#include "MessageCore.h"
#include "ResourceLibrary.h"
#include "WinApp.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeySequence>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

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
// Every table loaded stays: each frame that loaded one keeps its handle for its lifetime,
// also when a later frame loads the same id again.
std::vector<std::unique_ptr<Table>>& Tables()
{
    static auto* tables = new std::vector<std::unique_ptr<Table>>;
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
    for (const std::unique_ptr<Table>& kept : Tables())
        if (kept->size() == table->size() &&
            std::equal(kept->begin(), kept->end(), table->begin(),
                       [](const Entry& a, const Entry& b)
                       { return a.key == b.key && a.modifiers == b.modifiers && a.command == b.command; }))
            return reinterpret_cast<HACCEL>(kept.get());
    Tables().push_back(std::move(table));
    return reinterpret_cast<HACCEL>(Tables().back().get());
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
