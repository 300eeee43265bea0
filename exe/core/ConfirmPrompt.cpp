#include "ConfirmPrompt.h"

#include "Hook.h"
#include "WindowStyles.h"

namespace
{
platform::HookOf<ConfirmPrompt>::type g_prompt;
} // namespace

void SetConfirmPrompt(ConfirmPrompt prompt)
{
    g_prompt.Set(std::move(prompt));
}

int AskConfirm(const ConfirmRequest& request)
{
    const ConfirmPrompt prompt = g_prompt.Get();
    return prompt && prompt(request) == IDOK ? IDOK : IDCANCEL;
}
