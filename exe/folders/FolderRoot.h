#pragma once
// The top folder of one component's tree for one system: it names the component, loads
// its column descriptions, adds the children every component root shares and writes the
// root's bookmark keys. The component roots derive from it.
#include "Folder.h"

class CFolderRoot : public CFolder
{
    DECLARE_DYNAMIC(CFolderRoot)
public:
    CFolderRoot(CFolder* parent, const CString& name, int componentType);

    void SetupListColumns(CVirtualList* list) override;
    CString GetViewInfo(CString& title) override;
    bool IsTopLevel() const override { return true; }
    bool IsExplorable() override { return true; }
    bool HasProperties() override { return true; }
    // The connected system's properties sheet; without it in the program the bar says so.
    int DisplayProperties(IVantrelWindow* window) override;
    bool CanEditFields() override;
    CString GetNameColumnCaption() const override { return "Library"; }
    BOOL BuildList() override { return TRUE; }
    // Adds the "Updates" submenu of the server library's update routines, then enables.
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;

    // Runs the update routine at the position of the "Updates" submenu; TRUE when the
    // routine was made and its run started.
    BOOL CheckServerLibrary(int position);
    static constexpr UINT kFirstUpdateCommand = 39120;

    // The analysis-output, monitors, transfer-definitions and host-explorer children.
    BOOL AddStandardChildren();
};
