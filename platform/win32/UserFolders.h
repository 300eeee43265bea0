#pragma once
// The per-user folder of the product's own files ("<XDG config>/KVD"): the registry
// store, the data-protection key and the sign-on cache lie in it.
#include <string>

// $XDG_CONFIG_HOME/KVD, else $HOME/.config/KVD, else /tmp/KVD-<uid>.
std::string UserConfigFolder();

// $XDG_DATA_HOME/KVD, else $HOME/.local/share/KVD, else /tmp/KVD-data-<uid>: what the
// PC keeps for the user beyond settings (the scheduled tasks).
std::string UserDataFolder();

#include <functional>

// A Windows path of the product turned into its Linux place: "C:\Temp\..." below the
// temporary folder, "C:\users\U\..." below /home/U, any other path of a drive below the
// data folder (the folder functions are asked only when needed). Other texts pass with
// their backslashes turned into slashes.
std::string MapWindowsPath(const std::string& windowsPath, const std::function<std::string()>& dataFolder,
                           const std::function<std::string()>& tempFolder);
