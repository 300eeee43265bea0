#pragma once
// A document template: the document, frame and view classes of one kind of window and
// the resource id of its menu and icon. OpenDocumentFile makes the three and connects
// them: the view is the frame's first pane (AFX_IDW_PANE_FIRST).
#include "CCmdTarget.h"
#include "CString.h"

#include <vector>

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocTemplate)
public:
    CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                 const CRuntimeClass* viewClass);
    ~CDocTemplate() override;

    // A new document in a new frame; null when a class cannot be created or refuses.
    virtual CDocument* OpenDocumentFile(const char* pathName, BOOL makeVisible = TRUE);
    virtual CDocument* CreateNewDocument();
    virtual CFrameWnd* CreateNewFrame(CDocument* document, CFrameWnd* other);
    void RemoveDocument(CDocument* document);
    const std::vector<CDocument*>& GetDocuments() const { return m_documents; }
    UINT GetResourceId() const { return m_nIDResource; }

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;

private:
    std::vector<CDocument*> m_documents;
};

// A template of MDI children: its menu (the resource menu of its id, when there is one)
// is shared by all its children, and the frame's menu bar shows it while one of them is
// active.
class CMultiDocTemplate : public CDocTemplate
{
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    CMultiDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                      const CRuntimeClass* viewClass);
    ~CMultiDocTemplate() override;
    HMENU m_hMenuShared = nullptr;
};
