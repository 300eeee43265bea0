#pragma once
// The session history's tree: "Session History" over one folder per session, with the
// commands that choose the session folder, copy the history or a session, put the folder
// on the clipboard and hand the tab-preview capture settings to the main window.
#include "VantrelTreeView.h"

class CFolderSession;

class CSessionTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CSessionTreeView)
public:
    static constexpr const char* kRootText = "Session History";

    void OnInitialUpdate() override;
    CFolderSession* GetSessionRoot() const;

    // Asks for the session folder; it becomes the preference, the root's and the caption's.
    void OnSetLocation();
    void OnResetLocation();
    // The whole history (root selected) or the selected session to a folder the user names.
    void OnCopy();
    void OnCopyLocation();
    void OnCaptureSetting(UINT id);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void UseLocation(const CString& folder);
};
