#include "LibraryBrowseLink.h"

namespace
{
LibraryBrowser& Browser()
{
    static LibraryBrowser browser;
    return browser;
}
} // namespace

void SetLibraryBrowser(LibraryBrowser browser)
{
    Browser() = std::move(browser);
}

LibraryBrowser GetLibraryBrowser()
{
    return Browser();
}
