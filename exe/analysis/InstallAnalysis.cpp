#include "InstallAnalysis.h"

#include "ServerRoutineMgr.h"

void InstallAnalysis()
{
    CServerRoutineMgr::Install();
}
