#pragma once

// Registers the disk collections' definitions, folders and views.
void InstallDisk();
