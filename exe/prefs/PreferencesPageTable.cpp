#include "PreferencesPageTable.h"

#include "VantrelPreferencesPageAdvanced.h"
#include "VantrelPreferencesPageClipboard.h"
#include "VantrelPreferencesPageConfirm.h"
#include "VantrelPreferencesPageDQ.h"
#include "VantrelPreferencesPageDV.h"
#include "VantrelPreferencesPageFK.h"
#include "VantrelPreferencesPageFlyovers.h"
#include "VantrelPreferencesPageFonts.h"
#include "VantrelPreferencesPageGen.h"
#include "VantrelPreferencesPageKB.h"
#include "VantrelPreferencesPageMisc.h"
#include "VantrelPreferencesPageReport.h"
#include "VantrelPreferencesPageResize.h"
#include "VantrelPreferencesPageSched.h"
#include "VantrelPreferencesPageSQL.h"
#include "VantrelPreferencesPageSendToKVD.h"
#include "VantrelPreferencesPageTabs.h"
#include "VantrelPreferencesPageTips.h"

namespace
{
template <class Page> CVantrelPreferencesPage* Make()
{
    return new Page;
}
} // namespace

const std::array<PreferencesPageRow, PreferencesPageTable::kPageCount>& PreferencesPageTable::Rows()
{
    static const std::array<PreferencesPageRow, kPageCount> rows{{
        {"Display", "CVantrelPreferencesPageGen", 4471, &Make<CVantrelPreferencesPageGen>},
        {"Display - Advanced", "CVantrelPreferencesPageAdvanced", 4663, &Make<CVantrelPreferencesPageAdvanced>},
        {"Graph Flyovers", "CVantrelPreferencesPageFlyovers", 4738, &Make<CVantrelPreferencesPageFlyovers>},
        {"Resize", "CVantrelPreferencesPageResize", 4733, &Make<CVantrelPreferencesPageResize>},
        {"Fonts/Colors", "CVantrelPreferencesPageFonts", 4715, &Make<CVantrelPreferencesPageFonts>},
        {"Copy/Export", "CVantrelPreferencesPageClipboard", 4469, &Make<CVantrelPreferencesPageClipboard>},
        {"Scheduling", "CVantrelPreferencesPageSched", 3370, &Make<CVantrelPreferencesPageSched>},
        {"Confirm", "CVantrelPreferencesPageConfirm", 931, &Make<CVantrelPreferencesPageConfirm>},
        {"SQL", "CVantrelPreferencesPageSQL", 4478, &Make<CVantrelPreferencesPageSQL>},
        {"Data Viewer", "CVantrelPreferencesPageDV", 4470, &Make<CVantrelPreferencesPageDV>},
        {"Misc.", "CVantrelPreferencesPageMisc", 3294, &Make<CVantrelPreferencesPageMisc>},
        {"Send to KVD", "CVantrelPreferencesPageSendToKVD", 4473, &Make<CVantrelPreferencesPageSendToKVD>},
        {"Terminal sessions", "CVantrelPreferencesPageFK", 4468, &Make<CVantrelPreferencesPageFK>},
        {"Frestel", "CVantrelPreferencesPageDQ", 4475, &Make<CVantrelPreferencesPageDQ>},
        {"Tips", "CVantrelPreferencesPageTips", 4479, &Make<CVantrelPreferencesPageTips>},
        {"MDI tabs", "CVantrelPreferencesPageTabs", 4585, &Make<CVantrelPreferencesPageTabs>},
        {"Generate Reports", "CVantrelPreferencesPageReport", 4598, &Make<CVantrelPreferencesPageReport>},
        {"KB", "CVantrelPreferencesPageKB", 4697, &Make<CVantrelPreferencesPageKB>},
    }};
    return rows;
}
