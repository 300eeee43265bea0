#pragma once
// A graphs pane search that finds the entries it was given, as the pane's search adds what it
// finds to the Graphs folder, installed for the life of the object.
#include "FolderGraphSearch.h"
#include "HostObjectLinks.h"

#include <utility>
#include <vector>

class GraphSearchDouble : public IGraphSearch
{
public:
    struct Found
    {
        CReportCatalogEntry entry;
        BOOL graph = FALSE;
        std::vector<CString> values;
    };

    explicit GraphSearchDouble(std::vector<Found> found) : m_found(std::move(found)) {}
    BOOL Run(CFolderGraphSearch& target) override
    {
        for (const Found& found : m_found)
            target.AddFound(found.entry, found.graph, found.values);
        return TRUE;
    }

    // Every Graphs folder's search finds these entries until the guard goes.
    struct Installed
    {
        explicit Installed(std::vector<Found> found)
        {
            GraphSearchLink().Set([found](const CString&)
                                  { return std::unique_ptr<IGraphSearch>(new GraphSearchDouble(found)); });
        }
        ~Installed() { GraphSearchLink().Set(nullptr); }
        Installed(const Installed&) = delete;
        Installed& operator=(const Installed&) = delete;
    };

private:
    std::vector<Found> m_found;
};
