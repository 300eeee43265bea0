#include "NotAvailable.h"

CString NotAvailableText(const CString& what)
{
    return what + " is not available in this build";
}
