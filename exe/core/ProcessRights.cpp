#include "ProcessRights.h"

#include <mutex>

namespace
{
std::mutex g_lock;
std::function<bool()> g_rightsCheck;
} // namespace

BOOL CanScheduleAndPrintPdf()
{
    std::function<bool()> check;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        check = g_rightsCheck;
    }
    return !check || check() ? TRUE : FALSE;
}

void SetCanScheduleAndPrintPdfCheck(std::function<bool()> check)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_rightsCheck = std::move(check);
}
