#pragma once
// The knowledge base's list: documents, links and users of the folder the tree selects.
#include "VantrelListView.h"

class CKBListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CKBListView)
protected:
    // Commands wait while the list runs its statement or the tree refills it.
    bool IsReadyForCommand() const;
    void OnNewDocument();
    void OnCopy();
    void OnMove();
    void OnNewFolder();
    void OnEditFolder();
    void OnNewUser();
    // The tree lists its selected folder again, and this list with it.
    void RefreshFromTree();
    DECLARE_MESSAGE_MAP()
};
