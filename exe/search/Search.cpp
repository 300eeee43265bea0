#include "Search.h"

#include "VantrelLibFilterPane.h"

void InstallSearch()
{
    RegisterLibFilterPaneClass();
}
