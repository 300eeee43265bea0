#include "CDocTemplate.h"

#include "CDocument.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "PlatformLog.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                           const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(documentClass), m_pFrameClass(frameClass), m_pViewClass(viewClass)
{
}

CDocTemplate::~CDocTemplate()
{
    for (CDocument* document : m_documents)
        delete document;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CObject* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    auto* document = dynamic_cast<CDocument*>(object);
    if (!document)
    {
        delete object;
        return nullptr;
    }
    document->m_pDocTemplate = this;
    m_documents.push_back(document);
    return document;
}

void CDocTemplate::RemoveDocument(CDocument* document)
{
    m_documents.erase(std::remove(m_documents.begin(), m_documents.end(), document), m_documents.end());
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* document, CFrameWnd*)
{
    CObject* frameObject = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(frameObject);
    CObject* viewObject = m_pViewClass ? m_pViewClass->CreateObject() : nullptr;
    auto* view = dynamic_cast<CView*>(viewObject);
    if (!frame || !view)
    {
        delete frameObject;
        delete viewObject;
        return nullptr;
    }
    frame->m_bDeleteWithWindow = TRUE;
    if (!frame->CreateEx(0, nullptr, document ? document->GetTitle().GetString() : "", WS_OVERLAPPEDWINDOW,
                         CRect(0, 0, 640, 480), nullptr, m_nIDResource))
    {
        delete frame;
        delete view;
        return nullptr;
    }
    if (document)
        document->AddView(view);
    CRect client;
    frame->GetClientRect(client);
    if (!view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, client, frame, AFX_IDW_PANE_FIRST))
    {
        delete view;
        frame->DestroyWindow();
        return nullptr;
    }
    view->SetDeleteWithWindow(true);
    frame->SetActiveView(view, FALSE);
    return frame;
}

CDocument* CDocTemplate::OpenDocumentFile(const char* pathName, BOOL makeVisible)
{
    CDocument* document = CreateNewDocument();
    if (!document)
        return nullptr;
    if (pathName)
        document->SetPathName(pathName);
    CFrameWnd* frame = CreateNewFrame(document, nullptr);
    if (!frame || !document->OnNewDocument())
    {
        if (frame)
            frame->DestroyWindow();
        RemoveDocument(document);
        delete document;
        platform::Log(platform::LogLevel::Error, "the document or its frame could not be created", __FILE__, __LINE__,
                      "CDocTemplate::OpenDocumentFile");
        return nullptr;
    }
    frame->InitialUpdateFrame(document, makeVisible);
    return document;
}
