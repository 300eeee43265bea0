#pragma once
// The resource library of the process: loaded once at start from an absolute path
// (libVantrelMRI.so beside the executable); every menu, dialog, string and icon is read
// from it afterwards. Readers on any thread get a consistent snapshot.
#include "ResourceSet.h"

#include <memory>

namespace resources
{
// Loads the library and makes it the process's resources; false with the loader's or the
// parser's message when the path is not absolute, the file does not load or holds no
// valid resources (the current resources stay).
bool LoadResourceLibrary(const QString& absolutePath, QString& error);
// Makes an already parsed set the process's resources (the tests' own sets).
void SetResources(std::shared_ptr<const ResourceSet> set, const QString& path = QString());
void UnloadResourceLibrary();
std::shared_ptr<const ResourceSet> CurrentResources();
// Changes whenever the current resources are set, loaded or unloaded.
unsigned ResourcesGeneration();
// The path the resources were loaded from ("" when none).
QString CurrentResourcePath();

// The library's entries, null when the library or the entry is missing; the pointers
// stay valid while the snapshot is held.
const DialogTemplate* FindDialog(const ResourceSet& set, UINT id);
const MenuTemplate* FindMenu(const ResourceSet& set, UINT id);
} // namespace resources
