#include "SysColl.h"

void InstallSysColl()
{
}
