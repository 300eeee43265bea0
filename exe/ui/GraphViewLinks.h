#pragma once
// The graph view that follows a list: the list hands it the rows it is about to show,
// stretched to the manager's page length in the scrolling direction.
class ILinkedGraphView
{
public:
    virtual ~ILinkedGraphView() = default;
    virtual void OnListRowsHinted(long first, long last, bool backward) = 0;
};
