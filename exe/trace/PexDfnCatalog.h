#pragma once
// The event catalogue of the host's trace facility: per category its catalogue slot and
// its events with their descriptions, each with the lowest release that offers it.
#include <vector>

struct PexCatalogEvent
{
    const char* keyword;
    const char* description;
    int minRelease; // 0: every release
};

struct PexCatalogCategory
{
    const char* keyword;     // as the category list and the catalogue name it
    const char* description; // in the category list
    int slot;                // the catalogue slot of the definition record
    std::vector<PexCatalogEvent> events;
};

namespace PexDfnCatalog
{
// The 21 categories in the order of the category list.
const std::vector<PexCatalogCategory>& Categories();
// The numbered MI events of OSEVT run up to this number.
constexpr int kLastNumberedMIEvent = 62;
} // namespace PexDfnCatalog
