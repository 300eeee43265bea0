#pragma once
// Where the program keeps its files on Linux:
// application data $XDG_DATA_HOME/KVD/Vantrel (~/.local/share when unset),
// temporary files $XDG_RUNTIME_DIR/Vantrel or /tmp/Vantrel-$USER,
// the program folder is the executable's folder (/proc/self/exe).
// The program's fixed Windows folders ("C:\CrashDumps\Vantrel\", "C:\temp\") map
// below the KVD data folder and the temporary folder. Joins use "/".
#include "CString.h"

class CVantrelPaths
{
public:
    // Each folder is created (mode 0700) when missing; no trailing "/".
    static CString AppDataDir();
    static CString KvdDataDir();
    static CString TempDir();
    static CString ProgramDir();
    // A Windows path of the program turned into its Linux place; other texts pass
    // with their backslashes turned into slashes.
    static CString MapWindowsPath(const CString& windowsPath);
    static CString JoinPath(const CString& folder, const CString& name);
    // The name after the last "/" or "\", and the folder before it.
    static CString FileNamePart(const CString& path);
    static CString FolderPart(const CString& path);
    static bool EnsureFolder(const CString& folder);
};
