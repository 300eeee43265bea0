#pragma once
// What the frames read of a CSV graph document, the graphs of data sampled on the
// workstation: the document class of the process watcher derives from it and fills
// these members. Before its window's first update has run the frame deletes it on
// every failure.
#include "CDocument.h"
#include "CString.h"

class CVantrelGraphDefinition;

class CCSVGraphDocLink : public CDocument
{
public:
    // The document's component type: 0 for a CSV graph.
    virtual int GetComponentType() const { return 0; }
    // The title text with the document's parameters substituted.
    virtual CString FormatTitle(const CString& title) { return title; }

    CString m_strTitleText;
    CString m_strCategory;
    CString m_strSubType;
    CString m_strReportID;
    CVantrelGraphDefinition* m_pGraphDefinition = nullptr;
    // Set while the document's window is being built.
    bool m_bCreatingWindow = false;
};
