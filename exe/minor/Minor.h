#pragma once
// The JVM analysis and temporary-storage components: their roots and folders.
void InstallMinor();
