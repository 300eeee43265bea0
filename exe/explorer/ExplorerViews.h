#pragma once

// Registers the explorer list views of the component windows.
void InstallExplorerViews();
