#pragma once
// An owner-data list that writes its own rows when the window around it is copied.
#include "CString.h"

class CCopyOptions;

class ICopyableList
{
public:
    virtual ~ICopyableList() = default;
    // Every row in the markup of the options; with headings for the HTML form.
    virtual CString CopyRows(const CCopyOptions& options, bool withHeadings) = 0;
};
