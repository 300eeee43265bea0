#include "TransferMethods.h"

namespace
{
const char* const kMethodNames[] = {"WININET (unsecure)", "SSL (passive)", "SSL (active)", "SSH",
                                    "DISABLED",           "SSH (pscp)"};
}

CString GetTransferMethodName(int method)
{
    if (method < 0 || method > 5)
        return CString();
    return CString(kMethodNames[method]);
}

int GetTransferMethodNumber(const CString& name)
{
    for (int method = 0; method <= 5; ++method)
        if (GetTransferMethodName(method) == name)
            return method;
    return 0;
}

bool IsFtpTransferMethod(int method)
{
    return method == TRANSFER_WININET || method == TRANSFER_SSL_PASSIVE || method == TRANSFER_SSL_ACTIVE;
}
