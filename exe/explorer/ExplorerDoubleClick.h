#pragma once
// What a double click on an explorer list row does, decided from the row folder's
// capabilities in a fixed order: the first that applies wins.
class CFolder;

enum class DoubleClickAction
{
    OpenFolder,
    OpenGraph,
    OpenTable,
    Properties,
    Display,
    RowProperties,
    None
};

struct DoubleClickTraits
{
    bool explorable = false;
    bool opensGraph = false;
    bool opensTable = false;
    // A graph or table row without a system falls through to the rows below.
    bool hasSystem = false;
    bool opensWithProperties = false;
    bool opensWithDisplay = false;
    bool showsRowProperties = false;
};

DoubleClickAction ChooseDoubleClickAction(const DoubleClickTraits& traits);
// The folder's capabilities; graphs and tables count only while something opens them.
DoubleClickTraits DoubleClickTraitsOf(CFolder& folder, bool tablesOpen);
