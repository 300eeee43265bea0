#include "LibraryFilterPaneLink.h"

namespace
{
ILibraryFilterPane* g_pLibraryFilterPane = nullptr;
} // namespace

void SetLibraryFilterPane(ILibraryFilterPane* pane)
{
    g_pLibraryFilterPane = pane;
}

ILibraryFilterPane* GetLibraryFilterPane()
{
    return g_pLibraryFilterPane;
}
