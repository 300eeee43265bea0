#include "FTPTreeView.h"

#include "FolderMakers.h"
#include "FolderRoot.h"

IMPLEMENT_DYNCREATE(CFTPTreeView, CVantrelDQTreeView)
IMPLEMENT_DYNCREATE(CFTPListView, CVantrelDQListView)

CString CFTPTreeView::RootTitle(const CString& system, const CString& view)
{
    if (view.IsEmpty())
        return system;
    return view == "GRAPHS" ? CString("Graph search") : view + " Results";
}

void CFTPTreeView::OnInitialUpdate()
{
    const auto* document = dynamic_cast<CVantrelComponentDoc*>(GetDocument());
    const CString system = document ? document->m_strSystemName : CString();
    const CString view = document ? document->m_strWorkWithKind : CString();
    const CString title = RootTitle(system, view);
    InitialUpdateWithRoot(
        [&]() -> CFolder*
        {
            FolderMakeArgs args;
            args.system = system;
            args.componentType = kComponentType;
            CFolder* root = CFolderMakers::Make(view == "GRAPHS" ? FolderRole::GraphSearch : FolderRole::HostExplorer,
                                                CString(), args);
            if (!root)
                root = new CFolderRoot(nullptr, system, kComponentType);
            root->EditDocument().m_strWorkWithKind = view;
            root->SetValue(0, title);
            return root;
        },
        title);
    AfterInitialUpdate();
}
