#pragma once
// Empties a library of a component's collection data on the host: its collection files
// through the remote-command queue, its analysis tables through the server routine that
// drops them by each analysis filter of the component's local catalogue.
#include "CString.h"
#include "Win32Types.h"

#include <set>
#include <vector>

class IVantrelWindow;

class CLibraryCleaner
{
public:
    // The trace component (code "GV", type 0) unless another is named.
    CLibraryCleaner(const CString& system, IVantrelWindow* owner, const CString& componentCode = "GV",
                    int componentType = 0);

    // Appends the library's physical and logical files whose names match the pattern.
    BOOL ListFiles(std::vector<CString>& files, const CString& pattern, const CString& library);
    // Queues the delete of the file after those of the files that depend on it, each once.
    BOOL DeleteFile(const CString& file, const CString& library);
    // Queues the deletes of the library's collection files; FALSE, nothing queued, when
    // the library is no host object name.
    BOOL DeleteCollectionFiles(const CString& library);
    // The collection files, then the analyses.
    BOOL DeleteCollections(const CString& library);
    // Drops the library's analysis tables; FALSE when the library is no host object name,
    // the catalogue's filters cannot be read or the routine cannot be made.
    BOOL DeleteAnalyses(const CString& library);

    // Makes the cleaner the trace library folders' deletes of all analyses and collections.
    static void Install();

    // The files whose deletes were queued, in queue order.
    const std::vector<CString>& QueuedFiles() const { return m_vecQueued; }

private:
    CString m_strSystem;
    IVantrelWindow* m_pOwner;
    CString m_strComponentCode;
    int m_iComponentType;
    std::set<CString> m_setVisited;
    std::vector<CString> m_vecQueued;
};
