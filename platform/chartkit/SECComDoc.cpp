#include "SECComDoc.h"

IMPLEMENT_DYNCREATE(SECComDoc, CDocument)
