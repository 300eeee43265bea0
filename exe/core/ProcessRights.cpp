#include "ProcessRights.h"

#include <mutex>

namespace
{
std::mutex g_lock;
std::function<bool()> g_check;
} // namespace

BOOL CanScheduleAndPrintPdf()
{
    std::function<bool()> check;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        check = g_check;
    }
    return !check || check() ? TRUE : FALSE;
}

void SetCanScheduleAndPrintPdfCheck(std::function<bool()> check)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_check = std::move(check);
}
