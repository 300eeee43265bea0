#include "Search.h"

#include "VantrelDATAPane.h"
#include "VantrelFindPane.h"
#include "VantrelIndexesPane.h"
#include "VantrelLibFilterPane.h"

void InstallSearch()
{
    RegisterLibFilterPaneClass();
    RegisterFindPaneClass();
    RegisterDataPaneClass();
    RegisterIndexesPaneClass();
}
