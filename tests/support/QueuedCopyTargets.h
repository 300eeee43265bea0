#pragma once
// The target library (TOLIB) of every command in the remote command queue, in queue order;
// a command without one stands as it is.
#include "RemoteCommand.h"

#include <vector>

inline std::vector<CString> QueuedCopyTargets()
{
    std::vector<CString> targets;
    for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
    {
        const CString command = CRemoteCommand::GetCommandInfoAt(i).m_strCommand;
        const int at = command.Find("TOLIB(");
        targets.push_back(at < 0 ? command : command.Mid(at + 6, command.Find(")", at) - at - 6));
    }
    return targets;
}
