#pragma once
// A document: the data its views show. UpdateAllViews tells every view but the sender
// of a change, with the hint the views' OnUpdate receives.
#include "CCmdTarget.h"
#include "CString.h"

#include <vector>

class CView;
class CDocTemplate;

class CDocument : public CCmdTarget
{
    DECLARE_DYNCREATE(CDocument)
public:
    ~CDocument() override;

    virtual BOOL OnNewDocument() { return TRUE; }
    virtual void OnCloseDocument();
    void AddView(CView* view);
    void RemoveView(CView* view);
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& position) const;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const char* title) { m_strTitle = title; }
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(const char* path) { m_strPathName = path; }
    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    CDocTemplate* m_pDocTemplate = nullptr;

private:
    std::vector<CView*> m_views;
    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;
};
