#include "Search.h"

#include "VantrelFindPane.h"
#include "VantrelLibFilterPane.h"

void InstallSearch()
{
    RegisterLibFilterPaneClass();
    RegisterFindPaneClass();
}
