#include "JobWait.h"

void InstallJobWait()
{
}
