#include "GraphPalettes.h"

#include "AppWndLink.h"
#include "GraphQueries.h"
#include "ProgramCaches.h"

#include <map>
#include <random>
#include <vector>

namespace
{
struct PaletteEntry
{
    size_t next = 0;
    std::vector<CString> colors;
};

// A name stored without an entry marks a load that found nothing.
std::map<CString, std::unique_ptr<PaletteEntry>> g_palettes;
std::minstd_rand g_random(1);
} // namespace

void LoadPalettes()
{
    if (!g_palettes.empty())
        return;
    CProgramCaches::Register("Graph palettes", &FreePalettes);
    LookupRows rows;
    if (RunGraphQuery("LOCAL_VANTREL_UI", "select * from PALETTES ORDER BY PALETTE, SORDER", 10000, GetAppWnd(),
                      rows))
    {
        CString name;
        std::unique_ptr<PaletteEntry> entry;
        for (size_t row = 0; row < rows.rows.size(); ++row)
        {
            const CString palette = rows.Value(row, "PALETTE");
            if (!entry || palette != name)
            {
                if (entry)
                    g_palettes[name] = std::move(entry);
                entry = std::make_unique<PaletteEntry>();
                name = palette;
            }
            entry->colors.push_back(rows.Value(row, "COLOR"));
        }
        if (entry)
            g_palettes[name] = std::move(entry);
    }
    if (g_palettes.empty())
        g_palettes["TEST"] = nullptr;
}

bool NextPaletteColor(const CString& palette, CString& color)
{
    auto found = g_palettes.find(palette);
    if (found == g_palettes.end() || !found->second || found->second->colors.empty())
        return false;
    PaletteEntry& entry = *found->second;
    color = entry.colors[entry.next];
    entry.next = (entry.next + 1) % entry.colors.size();
    return true;
}

void ResetPaletteRotation()
{
    for (auto& [name, entry] : g_palettes)
        if (entry)
            entry->next = 0;
}

void FreePalettes()
{
    g_palettes.clear();
}

CString GetBorderColorText(int code)
{
    switch (code)
    {
    case 0:
        return "0,0,0";
    case 2:
        return "255,0,0";
    case 3:
        return "0,0,255";
    case 4:
        return "0,128,0";
    case 5:
        return "255,255,255";
    default:
        return CString();
    }
}

int RandomGraphColorNumber(int bound)
{
    return bound <= 0 ? 0 : static_cast<int>(g_random() % static_cast<unsigned>(bound));
}

void ReseedGraphColors()
{
    g_random.seed(static_cast<unsigned>(g_random() % 1000) + 1);
}

void SetGraphColorSeed(unsigned seed)
{
    g_random.seed(seed);
}
