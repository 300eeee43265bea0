#include "VantrelPropSheetDoc.h"

IMPLEMENT_DYNCREATE(CVantrelPropSheetDoc, CDocument)
