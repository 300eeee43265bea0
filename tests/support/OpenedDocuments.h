#pragma once
// While it lives, the documents the program would hand to the desktop (a report it wrote,
// a file) are noted instead of opened.
#include "DocumentOpener.h"

#include <vector>

class OpenedDocuments
{
public:
    OpenedDocuments()
    {
        SetDocumentOpener(
            [this](const CString& target)
            {
                m_vecOpened.push_back(target);
                return DWORD{0};
            });
    }
    ~OpenedDocuments() { SetDocumentOpener(nullptr); }
    OpenedDocuments(const OpenedDocuments&) = delete;
    OpenedDocuments& operator=(const OpenedDocuments&) = delete;

    std::vector<CString> m_vecOpened;
};
