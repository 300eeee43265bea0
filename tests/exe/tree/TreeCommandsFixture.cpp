#include "TreeCommandsFixture.h"

IMPLEMENT_DYNCREATE(CommandsFolderList, CVirtualListView)

std::ostream& operator<<(std::ostream& out, const Queued& queued)
{
    return out << "[" << queued.command.GetString() << " | " << queued.completion.GetString() << "]";
}
