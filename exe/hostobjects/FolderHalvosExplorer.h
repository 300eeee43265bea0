#pragma once
// "Halvos Explorer": the root of the host object explorer under a component root (or at
// the top of its own tree). Its fixed children decide which explorer folders a host has.
#include "FolderRoot.h"

#include <vector>

class CFolderHalvosExplorer : public CFolderRoot
{
    DECLARE_DYNAMIC(CFolderHalvosExplorer)
public:
    static constexpr int kComponentType = 11;
    static constexpr int kFolderType = 8;
    // The FTP definitions need this release and a server code of this date or later.
    static constexpr int kFTPDefinitionsRelease = 730;
    static constexpr const char* kFTPDefinitionsServerDate = "2023-07-17";
    // The system folder needs this release.
    static constexpr int kSystemRelease = 720;

    CFolderHalvosExplorer(CFolder* parent, const CString& system);

    BOOL BuildList() override;
    UINT GetMenuId() override;
    // At the top of its own window: the window's bookmark, with its view word when it has
    // one; under another root, the root's.
    CString GetViewInfo(CString& title) override;
    // The bookmark of a host explorer window of the system with that view word ("GRAPHS",
    // "WRKSPLF"; empty: none), and its title.
    static CString WindowViewInfo(const CString& system, const CString& view, const CString& rootTitle,
                                  CString& title);

    // The children the root makes, in order. The graph search, the integrated file system's
    // root and the find-collection results come from the makers their subsystems register:
    // without one, that place stays empty.
    enum class Child
    {
        Library,
        System,
        Tables,
        Indexes,
        GraphSearch,
        FileSystemRoot,
        Libraries,
        Objects,
        WorkManagement,
        Monitors,
        FTPDefinitions,
        HalvosDatabase,
        FindCollectionResults,
        SavedCollections
    };
    // What the list depends on: the library a view or link names (then it is the only
    // child), whether the root tops its tree, the component code, the host release (0 when
    // unknown) and the server code's build stamp (none: no record).
    struct Facts
    {
        CString library;
        bool top = false;
        CString componentCode;
        int release = 0;
        const CString* serverBuildStamp = nullptr;
    };
    static std::vector<Child> PlanChildren(const Facts& facts);
};
