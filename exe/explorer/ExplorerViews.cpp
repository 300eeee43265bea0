#include "ExplorerViews.h"

void InstallExplorerViews()
{
}
