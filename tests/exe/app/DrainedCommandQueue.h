#pragma once
// The queue of remote commands as the program's start installs it: emptied when made, and
// emptied again once its worker has ended when the test ends.
#include "RemoteCommandQueue.h"

struct DrainedCommandQueue
{
    CRemoteCommandQueue& queue = CRemoteCommandQueue::Install();
    DrainedCommandQueue() { queue.Clear(); }
    ~DrainedCommandQueue()
    {
        if (HANDLE thread = queue.GetThreadHandle())
            WaitForSingleObject(thread, 30000);
        queue.Clear();
    }
};
