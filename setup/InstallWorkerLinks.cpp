#include "InstallWorkerLinks.h"

#include "KernelObjects.h"

InstallWorkerControl::~InstallWorkerControl()
{
    if (thread)
        CloseHandle(thread);
}
