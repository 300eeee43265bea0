#include "LiveWork.h"

#include "VantrelWRKOBJLCKPane.h"

void InstallLiveWork()
{
    RegisterObjectLocksPaneClass();
}
