#pragma once
// The document of a wizard-sheet view: nothing of its own, it completes the template.
#include "CDocument.h"

class CVantrelWizSheetDoc : public CDocument
{
    DECLARE_DYNCREATE(CVantrelWizSheetDoc)
};
