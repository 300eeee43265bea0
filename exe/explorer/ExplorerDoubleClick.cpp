#include "ExplorerDoubleClick.h"

#include "Folder.h"

namespace
{
struct DoubleClickRule
{
    bool (*applies)(const DoubleClickTraits&);
    DoubleClickAction action;
};

const DoubleClickRule kDoubleClickRules[] = {
    {[](const DoubleClickTraits& t) { return t.explorable; }, DoubleClickAction::OpenFolder},
    {[](const DoubleClickTraits& t) { return t.opensGraph && t.hasSystem; }, DoubleClickAction::OpenGraph},
    {[](const DoubleClickTraits& t) { return t.opensTable && t.hasSystem; }, DoubleClickAction::OpenTable},
    {[](const DoubleClickTraits& t) { return t.opensWithProperties; }, DoubleClickAction::Properties},
    {[](const DoubleClickTraits& t) { return t.opensWithDisplay; }, DoubleClickAction::Display},
    {[](const DoubleClickTraits& t) { return t.showsRowProperties; }, DoubleClickAction::RowProperties},
};
} // namespace

DoubleClickAction ChooseDoubleClickAction(const DoubleClickTraits& traits)
{
    for (const DoubleClickRule& rule : kDoubleClickRules)
        if (rule.applies(traits))
            return rule.action;
    return DoubleClickAction::None;
}

DoubleClickTraits DoubleClickTraitsOf(CFolder& folder, bool tablesOpen)
{
    DoubleClickTraits traits;
    traits.explorable = folder.IsExplorable();
    traits.opensGraph = tablesOpen && folder.OpensGraph();
    traits.opensTable = tablesOpen && folder.OpensReport();
    traits.hasSystem = !folder.GetSystem().IsEmpty();
    traits.opensWithProperties = folder.IsPropertiesDefault();
    traits.opensWithDisplay = folder.CanDisplayDefault();
    traits.showsRowProperties = folder.OpensOnDoubleClick();
    return traits;
}
