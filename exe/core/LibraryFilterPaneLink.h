#pragma once
// The main window's library filter pane as the component windows reach it: the pane
// registers itself while it exists and clears the link when it goes. User-interface
// thread only.
class ILibraryFilterPane
{
public:
    virtual ~ILibraryFilterPane() = default;
    virtual bool IsPaneVisible() = 0;
    // Takes the values from the pane's controls, checks them, stores them as preferences
    // and applies them to the active explorer.
    virtual void ApplyFilter() = 0;
};

void SetLibraryFilterPane(ILibraryFilterPane* pane);
ILibraryFilterPane* GetLibraryFilterPane();
