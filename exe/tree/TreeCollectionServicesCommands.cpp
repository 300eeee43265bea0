// The always-on collector's control from the tree: its configuration, and start, end, forced
// end and cycle on the view's current system, each of those only after the user's explicit Yes.
#include "TreeCommandFamilies.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "RemoteCommand.h"
#include "TreeLinks.h"
#include "VantrelTreeView.h"

#include <iterator>

namespace
{
struct CollectorCommand
{
    UINT id;
    const char* handler;
    const char* caption;
    const char* question;
    const char* command;
    const char* completion;
};

// The question texts keep their two blanks after each full stop.
const CollectorCommand kCollectorCommands[] = {
    {33539, "CVantrelTreeView::OnStartCS", "Start Collection Services?",
     "If Collection Services is not active, it will be started.  Continue?", "STRPFRCOL COLPRF(*CFG) CYCCOL(*NO)",
     "Collection services started"},
    {33540, "CVantrelTreeView::OnEndCS", "End Collection Services?",
     "If Collection Services is running the current collection will end and no new data will be collected.  "
     "Continue?",
     "ENDPFRCOL FRCCOLEND(*NO)", "Collection services ended"},
    {37574, "CVantrelTreeView::OnEndCS2", "End Collection Services?",
     "If Collection Services is running the current collection will end (FORCED) and no new data will be "
     "collected.  Continue?",
     "ENDPFRCOL FRCCOLEND(*YES)", "Collection services ended"},
    {33537, "CVantrelTreeView::OnCycleCS", "Cycle Collection Services?",
     "If Collection Services is running the current collection will end and a new collection will be started.  "
     "Continue?",
     "STRPFRCOL COLPRF(*CFG) CYCCOL(*YES)", "Collection services cycled"},
};

const CollectorCommand* FindCollectorCommand(UINT id)
{
    for (const CollectorCommand& command : kCollectorCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}

const TreeFamilyCommand kCollectorRows[] = {
    {33535, 33535, [](CVantrelTreeView& tree, UINT) { tree.OnConfigureCS(); }},
    {33539, 33539, [](CVantrelTreeView& tree, UINT) { tree.OnStartCS(); }},
    {33540, 33540, [](CVantrelTreeView& tree, UINT) { tree.OnEndCS(); }},
    {37574, 37574, [](CVantrelTreeView& tree, UINT) { tree.OnEndCS2(); }},
    {33537, 33537, [](CVantrelTreeView& tree, UINT) { tree.OnCycleCS(); }},
};
} // namespace

std::span<const TreeFamilyCommand> CollectionServicesCommands()
{
    return kCollectorRows;
}

void CVantrelTreeView::RunCollectorCommand(UINT id)
{
    const CollectorCommand* command = FindCollectorCommand(id);
    if (!command || !BeginCommand(command->handler))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    // The collector's end and cycle lose data: nothing runs without a Yes, also when no
    // question could be shown.
    if (!TreeCommands::Consents(*this, command->question, command->caption))
        return;
    GetSelectedFolder();
    CRemoteCommand::AddCommand(m_strSystemName, command->command, command->completion);
    TreeCommands::StartRemoteCommands(*this);
}

void CVantrelTreeView::OnStartCS()
{
    RunCollectorCommand(33539);
}

void CVantrelTreeView::OnEndCS()
{
    RunCollectorCommand(33540);
}

void CVantrelTreeView::OnEndCS2()
{
    RunCollectorCommand(37574);
}

void CVantrelTreeView::OnCycleCS()
{
    RunCollectorCommand(33537);
}

void CVantrelTreeView::OnConfigureCS()
{
    const char* const handler = "CVantrelTreeView::OnConfigureCS";
    if (!BeginCommand(handler))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    GetSelectedFolder();
    const auto dialog = CollectorConfigDialogLink().Get();
    if (!dialog)
        return;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, handler);
    dialog(this, m_strSystemName);
}
