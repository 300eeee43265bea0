#include "LiveWork.h"

#include "VantrelTABLESPane.h"
#include "VantrelWRKLNKPane.h"
#include "VantrelWRKOBJ2Pane.h"
#include "VantrelWRKOBJLCKPane.h"
#include "VantrelWRKOUTQPane.h"
#include "VantrelWRKSPLFPane.h"
#include "VantrelWRKUSRPRFPane.h"

void InstallLiveWork()
{
    RegisterObjectLocksPaneClass();
    RegisterOutputQueuesPaneClass();
    RegisterUserProfilesPaneClass();
    RegisterSpoolFilesPaneClass();
    RegisterTablesPaneClass();
    RegisterObjectsPaneClass();
    RegisterLinksPaneClass();
}
