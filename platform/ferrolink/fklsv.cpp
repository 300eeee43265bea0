#include "fklsv.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace
{
struct MessageList
{
    std::mutex mutex;
    std::vector<FklHostMessage> messages;
};

FklHandleTable<MessageList>& Handles()
{
    static FklHandleTable<MessageList> table;
    return table;
}
} // namespace

UINT fklSV_CreateErrHandle(FKLHANDLE* handle)
{
    if (!handle)
        return FKL_SV_INVALID_POINTER;
    *handle = Handles().Add(std::make_shared<MessageList>());
    return FKL_SV_OK;
}

UINT fklSV_DeleteErrHandle(FKLHANDLE handle)
{
    return Handles().Remove(handle) ? FKL_SV_OK : FKL_SV_INVALID_HANDLE;
}

UINT fklSV_GetErrCount(FKLHANDLE handle, ULONG* count)
{
    if (!count)
        return FKL_SV_INVALID_POINTER;
    const auto list = Handles().Find(handle);
    if (!list)
        return FKL_SV_INVALID_HANDLE;
    std::lock_guard<std::mutex> guard(list->mutex);
    *count = static_cast<ULONG>(list->messages.size());
    return FKL_SV_OK;
}

UINT fklSV_GetErrText(FKLHANDLE handle, ULONG index, char* buffer, ULONG length, ULONG* needed)
{
    if (!buffer || length == 0)
        return FKL_SV_INVALID_POINTER;
    const auto list = Handles().Find(handle);
    if (!list)
        return FKL_SV_INVALID_HANDLE;
    std::lock_guard<std::mutex> guard(list->mutex);
    if (index == 0 || index > list->messages.size())
        return FKL_SV_NO_MESSAGE;
    const FklHostMessage& message = list->messages[index - 1];
    const std::string text = message.id.empty() ? message.text : message.id + " - " + message.text;
    const size_t copied = std::min<size_t>(text.size(), length - 1);
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    if (needed)
        *needed = static_cast<ULONG>(text.size() + 1);
    return copied < text.size() ? FKL_SV_BUFFER_OVERFLOW : FKL_SV_OK;
}

UINT fklSV_GetErrSubstText(FKLHANDLE handle, ULONG index, BYTE* buffer, ULONG length, ULONG* returned, ULONG* needed)
{
    if (!buffer || !returned)
        return FKL_SV_INVALID_POINTER;
    const auto list = Handles().Find(handle);
    if (!list)
        return FKL_SV_INVALID_HANDLE;
    std::lock_guard<std::mutex> guard(list->mutex);
    if (index == 0 || index > list->messages.size())
        return FKL_SV_NO_MESSAGE;
    const std::string& data = list->messages[index - 1].data;
    const size_t copied = std::min<size_t>(data.size(), length);
    std::memcpy(buffer, data.data(), copied);
    *returned = static_cast<ULONG>(copied);
    if (needed)
        *needed = static_cast<ULONG>(data.size());
    return copied < data.size() ? FKL_SV_BUFFER_OVERFLOW : FKL_SV_OK;
}

UINT fklSV_ClearMessages(FKLHANDLE handle)
{
    const auto list = Handles().Find(handle);
    if (!list)
        return FKL_SV_INVALID_HANDLE;
    std::lock_guard<std::mutex> guard(list->mutex);
    list->messages.clear();
    return FKL_SV_OK;
}

UINT fklSV_AddMessage(FKLHANDLE handle, const FklHostMessage& message)
{
    const auto list = Handles().Find(handle);
    if (!list)
        return FKL_SV_INVALID_HANDLE;
    std::lock_guard<std::mutex> guard(list->mutex);
    list->messages.push_back(message);
    return FKL_SV_OK;
}
