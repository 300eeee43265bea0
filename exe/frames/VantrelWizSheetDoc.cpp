#include "VantrelWizSheetDoc.h"

IMPLEMENT_DYNCREATE(CVantrelWizSheetDoc, CDocument)
