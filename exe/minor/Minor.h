#pragma once
// The JVM analysis and temporary-storage components: their roots and folders; the
// workstation watcher, registered as the process watcher, whose critical dot follows the
// main window's blink phase when one is given.
#include <functional>

void InstallMinor(std::function<bool()> blinkPhase = {});
