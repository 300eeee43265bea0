#pragma once
// The document of a property-sheet view: nothing of its own, it completes the template.
#include "CDocument.h"

class CVantrelPropSheetDoc : public CDocument
{
    DECLARE_DYNCREATE(CVantrelPropSheetDoc)
};
