#include "Trace.h"

void InstallTrace()
{
}
